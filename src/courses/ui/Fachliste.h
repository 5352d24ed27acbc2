#pragma once
// The subject list of the course windows: a hidden column 0 with the code,
// column 1 with the subject's name under "Fächer".
#include <QString>
#include <QStringList>

class QTreeWidget;
struct Jahrgang;

namespace Fachliste {
// Column 0 of width 0, fixed columns, no sorting or moving.
void einrichten(QTreeWidget *liste);
// One row per code of the area's list of the year group, names as that
// area names them; none selected, no change signal.
void fuellen(QTreeWidget *liste, const Jahrgang &jahrgang, int area);
// The codes of the rows, in order.
QStringList codes(const QTreeWidget *liste);
// Code of the selected row; empty when none is selected.
QString gewaehlt(const QTreeWidget *liste);
// Selects the row of the code (its change signal shows it); nothing when
// the list does not hold it.
void waehlen(QTreeWidget *liste, const QString &code);
} // namespace Fachliste
