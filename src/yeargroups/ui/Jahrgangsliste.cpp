/*
 * Keeps the list of year groups in step with the stored ones and with what a window's guard allows
 * to be shown. A refill rebuilds the rows without change signals and returns the name chosen
 * before, so a caller can tell with the row lookup whether it is gone. Selection changes ask the
 * guard first. Changes to stored year groups either show at once or are left to the guard, which
 * gets the same callback.
 */
#include "yeargroups/ui/Jahrgangsliste.h"

#include "common/ui/ScopeGuard.h"
#include "yeargroups/JahrgangDaten.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace Jahrgangsliste {

namespace {
// Remembers the row chosen when a press reaches the list, before the list
// moves its selection.
class ErneutWaehlen : public QObject {
public:
    // The list is the parent, so this object lives as long as the list does.
    ErneutWaehlen(QTreeWidget *liste, std::function<void()> waehlen)
        : QObject(liste), m_liste(liste), m_waehlen(std::move(waehlen))
    {
        liste->viewport()->installEventFilter(this);
        connect(liste, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
            // The click arrives after the selection has moved, so only the name noted at the press
            // tells the cases apart: with 7a chosen, a click on 7b finds 7a noted and runs
            // nothing, while a click on 7a runs the callback.
            if (it && it->isSelected() && !m_vorher.isEmpty() && it->text(0) == m_vorher)
                m_waehlen();
        });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            const QList<QTreeWidgetItem *> sel = m_liste->selectedItems();
            // Several chosen rows count as none, and an empty name never triggers the callback.
            m_vorher = sel.size() == 1 ? sel.first()->text(0) : QString();
        }
        return QObject::eventFilter(o, e);
    }

private:
    QTreeWidget *m_liste;
    std::function<void()> m_waehlen;
    QString m_vorher;
};
} // namespace

void erneutWaehlbar(QTreeWidget *liste, std::function<void()> waehlen) { new ErneutWaehlen(liste, std::move(waehlen)); }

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
    // Copied as text because clearing the list deletes its items.
    const QString gewaehlt = vorher.isEmpty() ? QString() : vorher.first()->text(0);
    QSignalBlocker block(liste);
    liste->clear();
    for (const QString &n : JahrgangDaten::namen())
        liste->addTopLevelItem(new QTreeWidgetItem(QStringList {n}));
    if (QTreeWidgetItem *it = zeile(liste, gewaehlt))
        liste->setCurrentItem(it);
    // Returned even when no row carries this name any more.
    return gewaehlt;
}

bool weiter(ScopeGuard &guard, QTreeWidget *liste, const QString &gezeigt, int spalte)
{
    if (!liste->selectedItems().isEmpty())
        return guard.weiter(liste, gezeigt, spalte);
    if (guard.weiter())
        return true;
    // Putting the old row back must not run the change handler again.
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
    // No value means there is no new stage to follow, and nothing happens.
    if (const std::optional<QString> stufe = JahrgangDaten::neueStufe(guard.wert()))
        guard.folgenOderBehalten(QStringLiteral("die Stufe des Jahrgangs %1 (jetzt „%2“)").arg(guard.jahrgang(), *stufe),
                                 zeigen);
}

void wegFolgen(ScopeGuard &guard, const QString &gewaehlt, bool eigen, const std::function<void()> &zeigen)
{
    // Deleted by the user, here or in the other year-group window: none is
    // shown at once.
    if (eigen || guard.geloeschtZeigen())
        zeigen();
    else
        guard.folgenOderBehalten(QStringLiteral("der Jahrgang %1 (gelöscht)").arg(gewaehlt), zeigen);
}

} // namespace Jahrgangsliste
