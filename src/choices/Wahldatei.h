#pragma once
// What the choice files of the A1/A2 and elective windows share: reading
// their lines (fields at their places, the student found by surname and
// first name) and the name part of their export lines.
#include "common/text/Textdatei.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace Wahldatei {

// The list the codes of a line must be in: the fields from index `ab` on.
struct Codes {
    QStringList liste; // the area's codes as stored
    int ab = 2;
};

// A line's choice goes in whole or not at all: a code outside the list (a
// file written before a rename) would stand in no list of the year group
// and get no course. Replaces the codes of f from codes.ab on by the list's
// spelling (letter case aside); false when one is outside the list: each
// such code is named with line zeile (Bilanz::fremdesKuerzel) and the line
// is counted as skipped.
bool inDieListe(QStringList &f, const Codes &codes, int zeile, Textdatei::Bilanz &bilanz);

// Reads the lines, each cut into its first `felder` fields at their places.
// A line without any field is passed over; a reason from `pruefe` skips the
// line; a line naming no student of the year group by its first two fields
// is skipped as "Schüler/in Name, Vorname nicht im Jahrgang …", one naming
// more than one (two students of one name) is passed over and named
// (Namenssuche::fuerZeile): it is stored for neither.
// Its codes are then taken as the list spells them (inDieListe). Else the
// student gets the line through `nimm`: a reason from it skips the line, an empty one counts
// it as taken, and fields the line holds after the first `felder` are named
// as not taken (Bilanz::felderDanach).
void liesZeilen(const QStringList &zeilen, int felder, const QString &jahrgang, const Codes &codes,
                Textdatei::Bilanz &bilanz, const std::function<QString(const QStringList &f)> &pruefe,
                const std::function<QString(qint64 schueler, const QStringList &f)> &nimm);

// The export lines for the students in this order: "Name;Vorname" of the
// number's first row, then each field `wahl` gives after a ";"; a number
// of no student gives an empty line. Throws Db::Error.
QStringList exportZeilen(const QList<qint64> &schueler, const std::function<QStringList(qint64 schueler)> &wahl);

} // namespace Wahldatei
