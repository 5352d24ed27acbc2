#include "yeargroups/ui/Jahrgangsliste.h"

#include "yeargroups/JahrgangDaten.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace Jahrgangsliste {

QTreeWidgetItem *zeile(const QTreeWidget *liste, const QString &jahrgang)
{
    if (jahrgang.isEmpty())
        return nullptr;
    const QList<QTreeWidgetItem *> z = liste->findItems(jahrgang, Qt::MatchExactly);
    return z.isEmpty() ? nullptr : z.first();
}

QString neuFuellen(QTreeWidget *liste)
{
    const QList<QTreeWidgetItem *> vorher = liste->selectedItems();
    const QString gewaehlt = vorher.isEmpty() ? QString() : vorher.first()->text(0);
    QSignalBlocker block(liste);
    liste->clear();
    for (const QString &n : JahrgangDaten::namen())
        liste->addTopLevelItem(new QTreeWidgetItem(QStringList {n}));
    if (QTreeWidgetItem *it = zeile(liste, gewaehlt))
        liste->setCurrentItem(it);
    return gewaehlt;
}

} // namespace Jahrgangsliste
