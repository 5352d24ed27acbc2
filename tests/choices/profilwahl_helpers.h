#pragma once
// A main-phase year group with profiles for the profile choice tests, and
// readers of a student's profile choice row.
#include "choices/wahlost_helpers.h"

namespace ProfilTest {

using WahlOStTest::J;

// The year group J with the profile list `codes`: a Profile row (name
// "<code>-Profil", hours `stunden` on its first two subjects) and a
// catalogue row of kind 8 for each, current as the start window leaves it.
inline void jahrgang(const QStringList &codes, int stunden = 4)
{
    WahlOStTest::jahrgang({"Deu", "Mat", "Eng"});
    KurseTest::liste(8, codes);
    for (const QString &c : codes) {
        WahlOStTest::profil(c, {"Deu", "Mat"}, {stunden, stunden});
        Fixture::subject(c, c + QStringLiteral("-Katalog"), 8);
    }
}

// The student's profile choice rows as "Fach1/R1,Fach2/R2,Fach3/R3", one
// entry per row.
inline QStringList zeilen(qint64 sch)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT Fach1, R1, Fach2, R2, Fach3, R3 FROM SchWahl_I "
                                                              "WHERE SchNummer = ? AND Art = 8 ORDER BY rowid"),
                                               {sch}))
        out << QStringLiteral("%1/%2,%3/%4,%5/%6")
                   .arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString(), r.at(4).toString(),
                        r.at(5).toString());
    return out;
}

inline int wostu(qint64 sch)
{
    return Db::scalar(QStringLiteral("SELECT Wostu FROM Schueler WHERE SchNummer = ?"), {sch}).toInt();
}

} // namespace ProfilTest
