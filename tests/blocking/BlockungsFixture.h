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

// Both levels of a subject side by side, as the walk through the window
// met them: "11" of the main phase, 30 students, 13 blocks, no double
// blocks, 4-hour courses up to block 4. Deu (three courses) and Eng (two)
// for everybody; mathematics at two levels, Mat (23 students, two courses)
// and MAT (7, its one course of 4 hours); so Bio (12) and BIO (6), Che (7)
// and CHE (1); Ges (22, two courses) and Inf (6, one course of 2 hours).
// With deuEngGesetzt Deu lies in blocks 1 to 3 and Eng in 4, each student
// in one course of each: nobody is free in all of the blocks 1 to 4.
inline void zweiNiveaus(bool deuEngGesetzt = false)
{
    Aufbau a;
    // "Deu1" or, placed, "Deu1@1".
    const auto im = [deuEngGesetzt](const char *kurs, int block) {
        return QString::fromLatin1(kurs) + (deuEngGesetzt ? QStringLiteral("@%1").arg(block) : QString());
    };
    const QStringList kurse = {"Deu0", im("Deu1", 1), im("Deu2", 2), im("Deu3", 3), "Mat0", "Mat1", "Mat2",
                               "eA:Mat0h4", "eA:Mat1h4", "Eng0", im("Eng1", 4), im("Eng2", 4), "Bio0", "Bio1",
                               "Bio2", "eA:Bio0h4", "eA:Bio1h4", "Che0", "Che1", "Che2", "eA:Che0h4", "eA:Che1h4",
                               "Ges0", "Ges1", "Ges2", "Inf0", "Inf1"};
    for (const QString &c : kurse)
        a.kurs(c, QStringLiteral("L%1").arg(a.m_kurse.size() + 1));
    static const char *const namen[] = {"Albers", "Becker", "Cordes", "Dietz", "Ebert", "Fuchs", "Graf", "Haas",
                                        "Irmer", "Jansen", "Keller", "Lorenz", "Meyer", "Nolte", "Otto"};
    for (int i = 0; i < 30; ++i) {
        QStringList w;
        w << (deuEngGesetzt ? QStringLiteral("Deu%1").arg(i % 3 + 1) : QStringLiteral("Deu0"))
          << (deuEngGesetzt ? QStringLiteral("Eng%1").arg(i % 2 + 1) : QStringLiteral("Eng0"))
          << (i < 23 ? "Mat0" : "MAT0");
        if (i % 5 == 0)
            w << "BIO0";
        else if (i % 2 == 1)
            w << "Bio0";
        w << (i == 1 ? "CHE0" : i % 4 == 2 ? "Che0" : "Ges0");
        if (i % 5 == 3)
            w << "Inf0";
        a.schueler(QString::fromLatin1(namen[i % 15]) + QString::number(i / 15 + 1), w, false,
                   QStringLiteral("V%1").arg(i));
    }
    a.lade(13, 0);
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET BlockZahl = 13, BlockZahl4 = 0, BlockZahlMax4 = 4 WHERE Jahrgang = '11'"));
}

} // namespace BlockTest
