#pragma once
// The alternative choice file of A1 or A2: one student per line, fields at
// ";": surname; first name; subject code. Fields keep their places (an
// empty first name stays empty, so the program's own export of such a
// student reads back as what it is); fields after the third are not read,
// and a line taken that holds any has them named.
// The import reads the lines Textdatei::lies gave (encoding, byte order
// mark and line ends handled there), the export writes UTF-8 with a line
// end after every line.
#include "common/text/Textdatei.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace WahlenADatei {

struct Importergebnis {
    bool ok = false; // false: rolled back, the user has been told
    Textdatei::Bilanz bilanz;
};

// Takes the lines into the area in one transaction: per line the student
// found by surname and first name in the year group (a line that fits two
// students of one name is stored for neither, counted apart and named:
// Wahldatei::liesZeilen) gets the code as his or her choice (Fach1 of the row, or a new row), as
// the area's list `codes` spells it (letter case aside).
// Blank lines are passed over; a line whose surname, first name or code is
// empty, or whose student is not in the year group, is skipped and counted
// with its reason; a line whose code is not in the list is skipped and the
// code named with its lines. A student named twice keeps the later code.
Importergebnis importiere(const QString &jahrgang, int area, const QStringList &codes, const QStringList &zeilen);

// The export's lines for the students in this order: surname;first name
// and, with a choice row of the area, ;Fach1 (empty for a cleared choice);
// a number of no student gives an empty line. Throws Db::Error.
QStringList exportZeilen(const QString &jahrgang, int area, const QList<qint64> &schueler);
// "Wahlen A1.txt", "Wahlen A2.txt".
QString dateiname(int area);
// Writes the export into the folder, replacing a file of that name once
// all of it is read. Empty result, or the German message of the writer; a
// failed read throws Db::Error and leaves the file alone.
QString exportiere(const QString &jahrgang, int area, const QList<qint64> &schueler, const QString &ordner);

} // namespace WahlenADatei
