#pragma once
// Choice files of areas 1/2, 3/4 and sport: one student per line, fields
// at ";": surname; first name; first choice; second choice; substitute 1;
// substitute 2. The import reads them in the encoding the window's pop-up
// names (through Textdatei), the export writes UTF-8.
#include "choices/WahlenIDaten.h"
#include "common/text/Textdatei.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace WahlenIDatei {

struct Importergebnis {
    bool ok = false; // false: rolled back, the user has been told
    Textdatei::Bilanz bilanz;
};

// Takes the lines of a choice file into the area in one transaction. Per
// line: fields trimmed and kept at their places (an empty field is an empty
// slot, as the export writes it), fields after the sixth not read (named
// for a line taken: Wahldatei::liesZeilen); the
// student found by surname and first name in the year group (a line that
// fits two students of one name is stored for neither, counted apart and
// named: Wahldatei::liesZeilen); slots 1..4 from fields 3..6. The
// student's row gets the slots (an existing row the roles 1, 2, 3, 4, a new
// one the slot's number or 0), then he or she leaves every course of the
// area and joins the base courses of the first and the second choice.
// Blank lines are passed over; lines without a known student or without a
// code are counted as skipped.
Importergebnis importiere(const WahlenIDaten::Bereich &b, const QStringList &zeilen);

// The export's lines for the students in this order: surname;first name and,
// with a choice row of the area, ;Fach1;Fach2;Fach3;Fach4; a number of no
// student gives an empty line. Throws Db::Error.
QStringList exportZeilen(const WahlenIDaten::Bereich &b, const QList<qint64> &schueler);
// "Wahlen " + course kind + ".txt".
QString dateiname(const WahlenIDaten::Bereich &b);
// Writes the export into the folder, replacing a file of that name once all
// of it is read and written. Empty result, or the German message of the
// writer; a failed read throws Db::Error and leaves the file alone.
QString exportiere(const WahlenIDaten::Bereich &b, const QList<qint64> &schueler, const QString &ordner);

} // namespace WahlenIDatei
