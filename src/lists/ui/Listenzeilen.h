#pragma once
// The rows of the course lists that both course-list windows show (the
// blocking's and the A1/A2 one): the hidden number column, every other row
// tinted from the first, a student with a special status in bold green.
#include <QColor>
#include <QStringList>

#include <vector>

class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace Listenzeilen {

// The tint of the first, third, ... row, and the text of a student with a
// special status.
inline const QColor Getoent {0xE5, 0xFC, 0xFF};
inline const QColor Inklusion {0x00, 0x75, 0x3A};

// Column 0 (the student's number) hidden, headings not movable, the
// second-last column stretching and the last one letzteBreite wide (0:
// the last column stretches).
void bereiteListeVor(QTreeWidget *liste, int letzteBreite);

// The class column (the last) as wide as its widest class, at least 24
// pixels, or hidden when no row has a class; the name column beside it
// takes the rest. After every filling.
void klassenspalteAnpassen(QTreeWidget *liste);

// The splitter's room: the widget at `fest` gets festBreite, the others
// (the course lists) equal shares of the rest.
void gleichVerteilen(QSplitter *teiler, int fest, int festBreite);

// Appends a row with the texts, tinted or white.
QTreeWidgetItem *zeile(QTreeWidget *liste, const QStringList &texte, bool getoent);

// Tints the rows anew by their places (after a sort).
void toenen(QTreeWidget *liste);

// A student with a special status: the name (column 1) bold, the whole row
// green.
void inklusion(QTreeWidgetItem *zeile);

// The student numbers (column 0) of the first `hoechstens` rows, all of
// them or the selected ones.
std::vector<qint64> schuelerVon(const QTreeWidget *liste, bool nurAusgewaehlte, int hoechstens);

} // namespace Listenzeilen
