#pragma once
// The subject list of the course windows: a hidden column 0 with the code,
// column 1 with the subject's name under "Fächer".
#include <QString>

class QTreeWidget;

namespace Fachliste {
// Column 0 of width 0, fixed columns, no sorting or moving.
void einrichten(QTreeWidget *liste);
// One row per code of the area's list of the current year group, names
// as that area names them; none selected, no change signal.
void fuellen(QTreeWidget *liste, int area);
// Code of the selected row; empty when none is selected.
QString gewaehlt(const QTreeWidget *liste);
} // namespace Fachliste
