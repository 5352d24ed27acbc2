/*
 * Fills the database with one fixed set of rows, written through Fixture and Db in an order where
 * later rows build on earlier ones: subjects, profiles and teachers, then the year group, its
 * courses, and last the students with their memberships and choices. The courses' numbers are kept
 * in a map by subject and level, and the student loop picks from it. Nothing is random: every
 * value follows from a loop index or a running counter, so the same call on an empty database
 * describes the same school.
 */
#pragma once
// A whole upper-secondary year group "Q1" as a school would have it after
// choices, course set-up and blocking: 60 students, nine subjects at two
// levels, four sports, three profiles, courses with teachers and blocks,
// memberships, choices and profile choices. The evaluation tests draw
// every report from it; with ORDALIS_SHOTS set they leave the PDFs and the
// database there to be looked at.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"

#include <QStringList>

namespace OStBeispiel {

// The order counts: aufbauen pairs these codes with their names by position.
inline const QStringList &faecher()
{
    static const QStringList f {"Deu", "Mat", "Eng", "Frz", "Bio", "Phy", "Ges", "Kun", "Inf"};
    return f;
}

// A smaller number gives the first students of the same sequence; subjects, profiles and courses
// do not depend on it.
inline void aufbauen(int anzahlSchueler = 60)
{
    using namespace globalsModule;
    const QString jg = QStringLiteral("Q1");
    // The first entry is no subject's name, hence the i + 1 below: code 0, Deu, takes entry 1,
    // Deutsch.
    const QStringList namen {"Fachname", "Deutsch", "Mathematik", "Englisch", "Französisch", "Biologie", "Physik",
                             "Geschichte", "Kunst", "Informatik"};
    for (int i = 0; i < faecher().size(); ++i)
        Fixture::subject(faecher()[i], namen[i + 1], 3);
    const QStringList sport {"Fus", "Sch", "Vol", "Tur"};
    const QStringList sportNamen {"Fußball", "Schwimmen", "Volleyball", "Turnen an Geräten und am Boden"};
    for (int i = 0; i < sport.size(); ++i)
        Fixture::subject(sport[i], sportNamen[i], 7);
    // fach and lehrer run in parallel, so each subject needs a teacher at the same position.
    struct P {
        const char *code, *name;
        QStringList fach, lehrer;
    };
    const QList<P> profile {{"PrN", "Naturwissenschaften", {"Bio", "Phy", "Inf"}, {"MUE", "SCH", "KLE"}},
                            {"PrS", "Sprachen und Kulturen", {"Eng", "Frz"}, {"BRA", "DUP"}},
                            {"PrG", "Gesellschaft", {"Ges", "Kun", "Deu"}, {"HAR", "LIN", "WEB"}}};
    QStringList profilCodes;
    for (int i = 0; i < profile.size(); ++i) {
        const P &p = profile[i];
        profilCodes << p.code;
        Fixture::subject(p.code, p.name, 8);
        QVariantList werte {i + 1, jg, p.name, p.code};
        // The column list grows with the profile's subjects, three columns each. PrS with two
        // subjects gives 4 + 2 * 3 = 10 values and as many question marks; PrN with three gives
        // 13.
        QString sql = QStringLiteral("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel");
        for (int f = 0; f < p.fach.size(); ++f) {
            sql += QStringLiteral(", ProfilFach%1, Pro%1Stdn, PF%1Lehrer").arg(f + 1);
            werte << p.fach[f] << 2 << p.lehrer[f];
        }
        QStringList marken;
        for (int k = 0; k < werte.size(); ++k)
            marken << QStringLiteral("?");
        Db::exec(sql + QStringLiteral(") VALUES (") + marken.join(',') + QLatin1Char(')'), werte);
    }
    // SCW and FRI are missing from the list lehrer below, so they get neither a course nor a tutor
    // group.
    for (const char *t : {"MUE", "SCH", "KLE", "BRA", "DUP", "HAR", "LIN", "WEB", "ROT", "GRU", "BLA", "WEI", "SCW", "FRI"})
        Fixture::teacher(t, "Frau", QString::fromLatin1(t).toLower());
    Fixture::yearGroup(jg, QStringLiteral("St"),
                       {{"JahrgFaecher", faecher().join(',')},
                        {"JahrgSport", sport.join(',')},
                        {"JahrgProfile", profilCodes.join(',')},
                        {"BlockZahl", 10},
                        {"BlockZahl4", 4}});

    // Courses: a base course and numbered courses per subject and level,
    // placed into blocks (double blocks 1-4 with their half blocks).
    const QStringList lehrer {"MUE", "SCH", "KLE", "BRA", "DUP", "HAR", "LIN", "WEB", "ROT", "GRU", "BLA", "WEI"};
    QMap<QString, QList<qint64>> kurse; // "Deu/K" -> [base, 1, 2, ...]
    int l = 0, block = 0;
    // Entry 0 of each list is the base course, in block 0 and without a teacher; the numbered ones
    // follow. The two counters run on across calls, so neighbouring courses get different teachers
    // and blocks.
    auto anlegen = [&](const QString &fach, const QString &kind, int area, int anzahl, int stunden) {
        QList<qint64> &liste = kurse[fach + QLatin1Char('/') + kind];
        liste << Fixture::course(jg, area, fach, QStringLiteral("0"), kind, 0, stunden);
        for (int n = 1; n <= anzahl; ++n) {
            static const int bloecke[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 20, 21};
            // Sports stay in blocks 2 and 1 and do not advance the block counter. The other 36
            // numbered courses go round the 18 blocks exactly twice.
            const int b = area == 7 ? 1 + n % 2 : bloecke[block++ % 18];
            liste << Fixture::course(jg, area, fach, QString::number(n), kind, b, stunden,
                                     {{"LehrerKuerzel", lehrer[l++ % lehrer.size()]}});
        }
    };
    for (const QString &f : faecher()) {
        const bool kern = f == "Deu" || f == "Mat" || f == "Eng";
        anlegen(f, QStringLiteral("K"), 3, kern ? 3 : 2, 3);
        anlegen(f, QStringLiteral("eA"), 3, kern ? 2 : 1, 5);
    }
    for (const QString &s : sport)
        anlegen(s, QStringLiteral("S"), 7, 2, 2);
    for (const QString &p : profilCodes)
        anlegen(p, QStringLiteral("P"), 8, 1, 4);

    const QStringList nach {"Adler", "Becker", "von Berg", "Cramer", "Dietrich", "Ebert", "Özdemir", "Fischer", "Graf",
                            "Hoffmann", "Ibrahim", "Jäger", "Keller", "Lorenz", "Müller", "Neumann", "Otto", "Peters",
                            "Quast", "Richter-Schönfeld"};
    const QStringList vor {"Anna", "Ben", "Clara", "David", "Emma", "Finn", "Greta", "Hannes", "Ida", "Jonas"};
    // Names repeat after 20 students: 0, 20 and 40 are all Anna Adler, told apart by S1, S3 and
    // S2.
    for (int i = 0; i < anzahlSchueler; ++i) {
        const qint64 s = Fixture::student(jg, nach[i % nach.size()], vor[(i * 7) % vor.size()],
                                          QStringLiteral("S%1").arg(1 + i % 3));
        Db::exec(QStringLiteral("UPDATE Schueler SET Tutor = ?, Wostu = ? WHERE SchNummer = ?"),
                 {i % 4 == 0 ? QString() : lehrer[i % lehrer.size()], 34, s});
        // Profile i % 3; higher level in two of the three core subjects.
        const int p = i % 3;
        const QString profil = profilCodes[p];
        // Spreads students over the numbered courses: with three of them, i = 4 gives 1 + 4 % 3 =
        // 2. The key must have been set up by anlegen, as an unknown one yields an empty list.
        auto nimm = [&](const QString &fach, const QString &kind, int area) {
            const QList<qint64> &liste = kurse[fach + QLatin1Char('/') + kind];
            const qint64 k = liste.size() > 1 ? liste[1 + i % (liste.size() - 1)] : liste[0];
            Fixture::membership(s, k, jg, area);
            if (area == 3)
                Fixture::choiceII(jg, s, fach, QStringLiteral("3"), kind);
        };
        nimm(profil, QStringLiteral("P"), 8);
        const QStringList kern {"Deu", "Mat", "Eng"};
        // Student 0 takes Deu at K and Mat and Eng at eA; for student 1 it is Mat at K.
        for (int k = 0; k < 3; ++k)
            nimm(kern[k], k == i % 3 ? QStringLiteral("K") : QStringLiteral("eA"), 3);
        // Every tenth student has fewer courses (a short confirmation sheet).
        QStringList weitere {QStringLiteral("Bio"), i % 2 ? QStringLiteral("Kun") : QStringLiteral("Inf"),
                             i % 5 == 0 ? QStringLiteral("Frz") : QStringLiteral("Phy")};
        if (i % 10 != 0)
            weitere << QStringLiteral("Ges");
        for (const QString &f : weitere)
            nimm(f, QStringLiteral("K"), 3);
        // Left out for students 0, 10, 20, while the sports choice below is left out for 9, 19,
        // 29. So there are choices without a course and courses without a choice.
        if (i % 10 != 0)
            nimm(sport[i % 4], QStringLiteral("S"), 7);
        // The first wish is the profile whose course the student already attends. Students 14, 29,
        // 44 and 59 keep that course without a choice.
        if (i % 15 != 14) // a few without a profile choice
            Fixture::choiceI(jg, s, 8, {profil, profilCodes[(p + 1) % 3], profilCodes[(p + 2) % 3]}, {1, 2, 3, 0});
        if (i % 10 != 9) // a few without a sports choice
            Fixture::choiceI(jg, s, 7, {sport[i % 4], sport[(i + 1) % 4], sport[(i + 2) % 4]}, {1, 2, 3, 0});
    }
    // Program-wide state, not rows of the year group: it stays set after the call.
    Schuljahr = QStringLiteral("2024/25");
    YearGroupChoice::makeCurrent(jg);
}

} // namespace OStBeispiel
