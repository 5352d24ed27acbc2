#pragma once
// A small lower-secondary year group for the A1/A2 choice tests: 07 with
// the classes 7a and 7b, four students (Abel and Conrad in 7a, Brandt and
// Dietz in 7b), the A1 subjects Frz, Lat, Inf, Tec and the A2 subjects
// Mus, Kun, Dar.
#include "support/TestEnv.h"

#include "common/db/Db.h"

#include <QStringList>
#include <QVariant>

namespace WahlenATest {

struct Jahrgang {
    qint64 abel = 0, brandt = 0, conrad = 0, dietz = 0;
};

inline Jahrgang aufbauen(const QString &jg = QStringLiteral("07"))
{
    Jahrgang j;
    Fixture::yearGroup(jg, "07", {{"JahrgWPA1", "Frz, Lat, Inf, Tec"}, {"JahrgWPA2", "Mus, Kun, Dar"}});
    Fixture::klasse(jg, "7a", "a");
    Fixture::klasse(jg, "7b", "b");
    const QStringList codes {"Frz", "Lat", "Inf", "Tec", "Mus", "Kun", "Dar"};
    const QStringList namen {"Französisch", "Latein", "Informatik", "Technik", "Musik", "Kunst", "Darstellendes Spiel"};
    if (Fixture::count("Faecher") == 0)
        for (int i = 0; i < codes.size(); ++i)
            Fixture::subject(codes.at(i), namen.at(i));
    j.abel = Fixture::student(jg, "Abel", "Anna", "7a");
    j.brandt = Fixture::student(jg, "Brandt", "Ben", "7b");
    j.conrad = Fixture::student(jg, "Conrad", "Clara", "7a");
    j.dietz = Fixture::student(jg, "Dietz", "Dora", "7b");
    return j;
}

// A stored choice row of the student (Fach1 only; A1/A2 carry nothing else).
inline void wahl(qint64 nr, int area, const QString &fach, const QString &jg = QStringLiteral("07"))
{
    Db::exec(QStringLiteral("INSERT INTO SchWahl_I (Jahrgang, SchNummer, Art, Fach1) VALUES (?, ?, ?, ?)"),
             {jg, nr, area, fach});
}

// The student's rows of the area as their Fach1 joined by "|", "-" without
// a row: so a second row shows.
inline QString fach(qint64 nr, int area, const QString &jg = QStringLiteral("07"))
{
    const QList<QVariantList> r = Fixture::rows(QStringLiteral("SELECT Fach1 FROM SchWahl_I WHERE SchNummer = ? AND Art = ? "
                                                               "AND Jahrgang = ? ORDER BY rowid"),
                                                {nr, area, jg});
    if (r.isEmpty())
        return QStringLiteral("-");
    QStringList out;
    for (const QVariantList &z : r)
        out << z.first().toString();
    return out.join(QLatin1Char('|'));
}

// The area's list as the fixture stores it (A1 4, A2 5).
inline QStringList liste(int area)
{
    return area == 4 ? QStringList {"Frz", "Lat", "Inf", "Tec"} : QStringList {"Mus", "Kun", "Dar"};
}

// Writes to the student's choice rows fail from now on.
inline void sperren(qint64 nr)
{
    for (const char *wann : {"INSERT", "UPDATE"})
        Db::exec(QStringLiteral("CREATE TRIGGER sperre_%1_%2 BEFORE %1 ON SchWahl_I WHEN NEW.SchNummer = %2 "
                                "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                     .arg(QLatin1String(wann))
                     .arg(nr));
}

} // namespace WahlenATest
