/*
 * Rebuilds a combo box from a code list, reading the old codes before clearing it so that the
 * former choice can be carried over.
 */
#include "reports/ui/Kuerzelmenue.h"

#include "yeargroups/Kuerzel.h"

#include <QComboBox>

namespace Kuerzelmenue {

void fuellen(QComboBox *menu, const QStringList &codes, bool behalten, const std::function<QString(const QString &)> &text)
{
    if (!menu)
        return;
    QStringList vorher;
    for (int i = 1; i < menu->count(); ++i)
        vorher << menu->itemData(i).toString();
    const QString gewaehlt = behalten && menu->currentIndex() > 0 ? menu->currentData().toString() : QString();
    menu->clear();
    menu->addItem(QString());
    for (const QString &code : codes)
        menu->addItem(text ? text(code) : code, code);
    const QString neu = gewaehlt.isEmpty() ? QString() : Kuerzel::anStelle(vorher, codes, gewaehlt);
    // The empty entry takes index 0, so the code at list position 2 is menu index 3.
    menu->setCurrentIndex(neu.isEmpty() ? 0 : int(codes.indexOf(neu)) + 1);
}

} // namespace Kuerzelmenue
