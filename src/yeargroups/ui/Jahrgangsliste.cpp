#include "yeargroups/ui/Jahrgangsliste.h"

#include "common/ui/ScopeGuard.h"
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

bool weiter(ScopeGuard &guard, QTreeWidget *liste, const QString &gezeigt, int spalte)
{
    if (!liste->selectedItems().isEmpty())
        return guard.weiter(liste, gezeigt, spalte);
    if (guard.weiter())
        return true;
    const QSignalBlocker block(liste);
    const QList<QTreeWidgetItem *> z = liste->findItems(gezeigt, Qt::MatchExactly, spalte);
    if (!gezeigt.isEmpty() && !z.isEmpty()) {
        liste->setCurrentItem(z.first());
        z.first()->setSelected(true);
    }
    return false;
}

void stufeFolgen(ScopeGuard &guard, bool eigen, const std::function<void()> &zeigen)
{
    // The window's own action showed what it did.
    if (eigen)
        return;
    if (const std::optional<QString> stufe = JahrgangDaten::neueStufe(guard.wert()))
        guard.folgenOderBehalten(QStringLiteral("die Stufe des Jahrgangs %1 (jetzt „%2“)").arg(guard.jahrgang(), *stufe),
                                 zeigen);
}

void wegFolgen(ScopeGuard &guard, const QString &gewaehlt, bool eigen, const std::function<void()> &zeigen)
{
    if (eigen)
        zeigen();
    else
        guard.folgenOderBehalten(QStringLiteral("der Jahrgang %1 (gelöscht)").arg(gewaehlt), zeigen);
}

} // namespace Jahrgangsliste
