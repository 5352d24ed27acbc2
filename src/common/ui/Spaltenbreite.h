#pragma once
// Columns of a list that show their texts whole. One column takes the width
// the other columns leave, but never less than its texts need; what then
// goes past the list's right edge is reached with the horizontal scroll
// bar, which the list shows as needed. Columns named as tight are kept as
// wide as their texts. The widths follow the rows (added, removed, changed),
// the user's changes to the other columns and the list's width (a vertical
// scroll bar coming or going); a change of rows takes effect once the
// events in hand are handled.
#include <QList>

class QTreeView;

namespace Spaltenbreite {

// The width a column needs for its heading and the text of each row, in the
// fonts the rows are drawn with (a bold name included).
int noetig(const QTreeView *liste, int spalte);

// Sets up the list: column rest takes what the others leave, the columns
// in eng are as wide as their texts. The list's last column no longer
// stretches by itself. Owned by the list.
void einrichten(QTreeView *liste, int rest, const QList<int> &eng = {});

} // namespace Spaltenbreite
