/*
 * Reads and updates choice rows in SchWahl_I. lesen and alle share one column list and one row
 * reader, and the rowid they put into a Zeile is what both write functions use to find the row
 * again.
 */
#include "common/membership/Wahlzeile.h"

#include "common/db/Db.h"

#include <QSqlQuery>

namespace Wahlzeile {

namespace {

// zeileVon reads by position, so this order must match its indexes: slot s (from 0) has its code
// at 2 + 2s and its role at 3 + 2s, the third slot at 6 and 7.
const QString kSpalten = QStringLiteral("rowid, SchNummer, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4");

Zeile zeileVon(const QSqlQuery &q)
{
    Zeile z;
    z.rowid = q.value(0).toLongLong();
    z.schNr = q.value(1).toLongLong();
    for (int s = 0; s < 4; ++s) {
        z.wahl.fach[std::size_t(s)] = q.value(2 + 2 * s).toString();
        z.wahl.rolle[std::size_t(s)] = q.value(3 + 2 * s).toInt(); // empty reads as 0
    }
    return z;
}

} // namespace

std::optional<Zeile> lesen(const QString &jahrgang, int art, qint64 schNr)
{
    // The values follow the question marks, with schNr before art, unlike the parameters.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT ") + kSpalten
                               + QStringLiteral(" FROM SchWahl_I WHERE Jahrgang = ? AND SchNummer = ? AND Art = ? "
                                                "ORDER BY rowid LIMIT 1"),
                           {jahrgang, schNr, art});
    if (!Db::next(q))
        return std::nullopt;
    return zeileVon(q);
}

QList<Zeile> alle(const QString &jahrgang, int art)
{
    QList<Zeile> out;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT ") + kSpalten
                               + QStringLiteral(" FROM SchWahl_I WHERE Jahrgang = ? AND Art = ? ORDER BY rowid"),
                           {jahrgang, art});
    while (Db::next(q))
        out << zeileVon(q);
    return out;
}

void rollenSchreiben(const Zeile &z)
{
    const auto &r = z.wahl.rolle;
    // A Zeile that was not read from the table has rowid 0 and normally matches no row, which
    // raises no error.
    Db::exec(QStringLiteral("UPDATE SchWahl_I SET R1 = ?, R2 = ?, R3 = ?, R4 = ? WHERE rowid = ?"),
             {r[0], r[1], r[2], r[3], z.rowid});
}

void schreiben(const Zeile &z)
{
    const auto &f = z.wahl.fach;
    const auto &r = z.wahl.rolle;
    Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = ?, R1 = ?, Fach2 = ?, R2 = ?, Fach3 = ?, R3 = ?, Fach4 = ?, R4 = ? "
                            "WHERE rowid = ?"),
             {f[0], r[0], f[1], r[1], f[2], r[2], f[3], r[3], z.rowid});
}

} // namespace Wahlzeile
