#pragma once
// A year group "Q1" of the upper secondary (area 3) as the blocking window
// meets it before any course is placed: 14 subject groups (two of them at
// raised level with 4 weekly hours, one single course), 2 to 4 courses
// each, every student waiting in the base courses of the subjects he chose.
// The choices come from a seeded draw, so a test sees the same year group
// every time.
#include "BlockungsTestHilfe.h"

#include <random>

namespace BlockTest {

struct Gruppe {
    const char *fach;
    const char *name;
    int kurse;
    bool eA;
    int stunden;
};

inline const Gruppe Q1Gruppen[] = {
    {"Deu", "Deutsch", 3, false, 2},     {"Deu", "Deutsch", 2, true, 4},       {"Mat", "Mathematik", 3, false, 2},
    {"Mat", "Mathematik", 2, true, 4},   {"Eng", "Englisch", 3, false, 2},     {"Bio", "Biologie", 2, false, 2},
    {"Che", "Chemie", 2, false, 2},      {"Phy", "Physik", 2, false, 2},       {"Ges", "Geschichte", 3, false, 2},
    {"Geo", "Geographie", 2, false, 2},  {"Kun", "Kunst", 2, false, 2},        {"Inf", "Informatik", 1, false, 2},
    {"Rel", "Religion", 2, false, 2},    {"Spo", "Sport", 4, false, 2},
};

// Writes "Q1" with its courses and students, its subject list and block
// counts (13 blocks, 2 double blocks), and loads it. Returns the builder.
inline Aufbau q1Jahrgang(int schueler = 60, unsigned seed = 7)
{
    Aufbau a(3, QStringLiteral("Q1"));
    QStringList faecher;
    for (const Gruppe &g : Q1Gruppen) {
        const QString fach = QString::fromLatin1(g.fach);
        if (!faecher.contains(fach)) {
            faecher << fach;
            Fixture::subject(fach, QString::fromUtf8(g.name), 3);
        }
        const QString eA = g.eA ? QStringLiteral("eA:") : QString();
        a.kurs(eA + fach + QStringLiteral("0h%1").arg(g.stunden));
        for (int i = 1; i <= g.kurse; ++i)
            a.kurs(eA + fach + QStringLiteral("%1h%2").arg(i).arg(g.stunden),
                   QStringLiteral("L%1").arg(a.m_kurse.size(), 2, 10, QLatin1Char('0')));
    }
    static const char *const nachnamen[] = {"Albers", "Becker", "Cordes", "Dietz",  "Ebert",  "Fuchs",
                                            "Graf",   "Haas",   "Irmer",  "Jansen", "Keller", "Lorenz"};
    static const char *const vornamen[] = {"Anna", "Ben", "Clara", "David", "Emma"};
    std::mt19937 rng(seed);
    const QStringList wahlfaecher = {"Bio0", "Che0", "Phy0", "Ges0", "Geo0", "Kun0", "Inf0", "Rel0"};
    for (int i = 0; i < schueler; ++i) {
        const qint64 nr = Fixture::student(QStringLiteral("Q1"),
                                           QString::fromLatin1(nachnamen[i % 12]) + QString::number(i / 12 + 1),
                                           QString::fromLatin1(vornamen[i % 5]), QStringLiteral("Q1"));
        QStringList wahl = {(i % 3 == 0) ? "DEU0" : "Deu0", (i % 4 == 1) ? "MAT0" : "Mat0", "Eng0", "Spo0"};
        QStringList rest = wahlfaecher;
        std::shuffle(rest.begin(), rest.end(), rng);
        wahl += rest.mid(0, 4);
        for (const QString &k : wahl)
            Fixture::membership(nr, a.m_kurse.value(k), QStringLiteral("Q1"), 3);
    }
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = ?, BlockZahl = 13, BlockZahl4 = 2, "
                            "BlockZahlMax4 = 0 WHERE Jahrgang = 'Q1'"),
             {faecher.join(QLatin1Char(','))});
    a.m_faecher = faecher;
    a.lade(13, 2);
    return a;
}

} // namespace BlockTest
