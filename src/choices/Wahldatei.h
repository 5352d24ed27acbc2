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

// Reads the lines, each cut into its first `felder` fields at their places.
// A line without any field is passed over; a reason from `pruefe` skips the
// line; the student of the year group named by the first two fields
// (SucheSch) gets the line through `nimm`, and a line naming none is
// skipped as "Schüler/in Name, Vorname nicht im Jahrgang …". A reason
// from `nimm` skips the line, an empty one counts it as taken.
void liesZeilen(const QStringList &zeilen, int felder, const QString &jahrgang, Textdatei::Bilanz &bilanz,
                const std::function<QString(const QStringList &f)> &pruefe,
                const std::function<QString(qint64 schueler, const QStringList &f)> &nimm);

// The export lines for the students in this order: "Name;Vorname" of the
// number's first row, then each field `wahl` gives after a ";"; a number
// of no student gives an empty line. Throws Db::Error.
QStringList exportZeilen(const QList<qint64> &schueler, const std::function<QStringList(qint64 schueler)> &wahl);

} // namespace Wahldatei
