#pragma once
// The year-group list of the two year-group windows: one row per stored
// year group, its name in the only column.
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace Jahrgangsliste {
// The row of the name; nullptr for none or an empty name.
QTreeWidgetItem *zeile(const QTreeWidget *liste, const QString &jahrgang);
// Fills the list anew in name order. The year group chosen before stays
// chosen while it is listed; the list sends no change signal. The name
// chosen before (empty: none).
QString neuFuellen(QTreeWidget *liste);
} // namespace Jahrgangsliste
