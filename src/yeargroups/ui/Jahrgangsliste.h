#pragma once
// The year-group list of the two year-group windows: one row per stored
// year group, its name in the only column.
#include <QString>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class ScopeGuard;

namespace Jahrgangsliste {
// The row of the name; nullptr for none or an empty name.
QTreeWidgetItem *zeile(const QTreeWidget *liste, const QString &jahrgang);
// Fills the list anew in name order. The year group chosen before stays
// chosen while it is listed; the list sends no change signal. The name
// chosen before (empty: none).
QString neuFuellen(QTreeWidget *liste);
// A click on the row chosen already counts as choosing it again (the way on
// that the windows' refusals name): waehlen runs as on another selection.
// A click that changed the selection runs nothing more.
void erneutWaehlbar(QTreeWidget *liste, std::function<void()> waehlen);
// Before a year-group window shows what another selection of one of its
// lists (year groups, students) chose: ScopeGuard::weiter for the list,
// also when the selection was cleared (a click beside the rows), where
// "Abbruch" selects the row shown (gezeigt, in column spalte) again.
bool weiter(ScopeGuard &guard, QTreeWidget *liste, const QString &gezeigt, int spalte = 0);
// Year groups were changed: the one the guard holds has another stage now
// (a phase change), or the one chosen in the list (gewaehlt) is gone.
// zeigen shows what is stored: at once after the window's own action
// (eigen) or a deletion the user made (ScopeGuard::geloeschtZeigen), else
// as ScopeGuard::folgenOderBehalten decides (at once, or when the user lets
// the input go).
void stufeFolgen(ScopeGuard &guard, bool eigen, const std::function<void()> &zeigen);
void wegFolgen(ScopeGuard &guard, const QString &gewaehlt, bool eigen, const std::function<void()> &zeigen);
} // namespace Jahrgangsliste
