/*
 * Builds the whole year group from one table of areas and one seeded random engine. The area table
 * drives both halves of the work: first it yields subject lists, subjects and courses, then each
 * student's choices and memberships. The order matters, because memberships look up course numbers
 * collected while the courses were created. All rows are written inside one transaction, and the
 * year group is made current only afterwards.
 */
#pragma once
// Generator of a lower-secondary year group for the evaluation reports:
// students in classes with choices in all five areas, 2 to 4 courses per
// subject (the A1/A2 courses by class, with class masks), every course in a
// block, 6 to 8 memberships per student. Everything goes into the open
// database through the program's tables; then the year group is made
// current as the start window does (subject lists, classes).
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"
#include "common/text/Lookups.h"
#include "support/TestEnv.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace SekIGenerator {

// klassen must be at least 1, since students are dealt out by remainder, and must stay below 64,
// since each class takes one bit of a qint64 mask. The defaults give 300 / 12 = 25 students per
// class.
struct Umfang {
    int schueler = 300;
    int klassen = 12;
    unsigned seed = 7;
};

struct Bereich {
    int art;
    const char *kursArt;
    const char *spalte; // list column of Jahrgaenge
    QStringList faecher;
    int ersterBlock, bloecke; // the area's blocks; parallel courses of a subject in different ones
};

// The block ranges 1-3, 4-6, 7-12, 13 and 14-15 do not overlap, so courses of different areas
// never share a block. The order of areas and subjects also fixes the order of the random draws;
// rearranging them changes the data a seed produces.
inline std::vector<Bereich> bereiche()
{
    return {{1, "WP12", "JahrgWP12", {"Fra", "Spa", "Lat", "Inf"}, 1, 3},
            {2, "WP34", "JahrgWP34", {"Tec", "Kun", "Mus", "The", "Wir"}, 4, 3},
            {6, "K", "JahrgVS", {"Deu", "Mat", "Eng", "Bio", "Ges", "Geo"}, 7, 6},
            {4, "WP4", "JahrgWPA1", {"Rel", "Eth", "Phi"}, 13, 1},
            {5, "WP5", "JahrgWPA2", {"Spo", "Tan", "Sch", "Chr"}, 14, 2}};
}

inline const char *const Nachnamen[] = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner",
                                        "Becker", "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter",
                                        "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun",
                                        "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Krause",
                                        "Meier", "Lehmann", "von der Heide", "von Ahn", "Özdemir", "Yılmaz"};
inline const char *const Vornamen[] = {"Anna", "Ben", "Clara", "David", "Emma", "Finn", "Greta", "Hannes", "Ida",
                                       "Jonas", "Kira", "Leon", "Mia", "Noah", "Olivia", "Paul", "Quentin", "Rosa",
                                       "Samuel", "Tilda", "Ümit", "Vincent", "Wiebke", "Xaver", "Yara", "Zoe"};

// A code without an entry serves as its own name, so a subject added to the area table works
// without one here.
inline QString fachname(const QString &code)
{
    static const std::map<QString, QString> namen = {
        {"Fra", "Französisch"}, {"Spa", "Spanisch"}, {"Lat", "Latein"}, {"Inf", "Informatik"},
        {"Tec", "Technik"}, {"Kun", "Kunst"}, {"Mus", "Musik"}, {"The", "Theater"}, {"Wir", "Wirtschaft"},
        {"Deu", "Deutsch"}, {"Mat", "Mathematik"}, {"Eng", "Englisch"}, {"Bio", "Biologie"},
        {"Ges", "Geschichte"}, {"Geo", "Geographie"}, {"Rel", "Religion"}, {"Eth", "Ethik"},
        {"Phi", "Philosophie"}, {"Spo", "Sport"}, {"Tan", "Tanz"}, {"Sch", "Schach"}, {"Chr", "Chor"}};
    const auto it = namen.find(code);
    return it == namen.end() ? code : it->second;
}

// Writes the year group into the open database and makes it current.
inline void erzeuge(const QString &jahrgang, const Umfang &u)
{
    // Every draw and shuffle uses this one engine, so an added or removed draw shifts all the data
    // after it.
    std::mt19937 rng(u.seed);
    auto zufall = [&rng](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const std::vector<Bereich> liste = bereiche();
    Db::transaction([&] {
        QVariantMap spalten;
        for (const Bereich &b : liste)
            spalten.insert(QString::fromLatin1(b.spalte), b.faecher.join(QStringLiteral(", ")));
        Fixture::yearGroup(jahrgang, QStringLiteral("08"), spalten);
        QStringList klassen;
        for (int k = 0; k < u.klassen; ++k) {
            klassen << QStringLiteral("8") + QChar('a' + k);
            Fixture::klasse(jahrgang, klassen.last(), QString(QChar('a' + k)));
        }
        for (const Bereich &b : liste)
            for (const QString &f : b.faecher)
                Fixture::subject(f, fachname(f));
        // The codes run from L00 to L29; the courses below draw their teacher from the same range.
        for (int t = 0; t < 30; ++t)
            Fixture::teacher(QStringLiteral("L%1").arg(t, 2, 10, QLatin1Char('0')), t % 2 ? "Frau" : "Herr",
                             QStringLiteral("Lehrkraft%1").arg(t));

        // Courses: 2 to 4 per subject, each in a block of its area. A1/A2
        // courses take a few neighbouring classes each (bit j: class "a"+j).
        struct KursInfo {
            qint64 nummer;
            qint64 maske;
        };
        // Keyed by area and subject code; the student loop picks its courses from here.
        std::map<std::pair<int, QString>, std::vector<KursInfo>> kurse;
        for (const Bereich &b : liste) {
            int block = 0;
            for (const QString &f : b.faecher) {
                const int n = zufall(2, 4);
                for (int i = 1; i <= n; ++i) {
                    qint64 maske = 0;
                    if (b.art == 4 || b.art == 5) {
                        // Integer division splits the classes into adjoining ranges without gap or
                        // overlap: 10 classes in 3 courses give 0-2, 3-5 and 6-9. With fewer
                        // classes than courses some ranges are empty and their mask stays 0.
                        const int erste = (i - 1) * u.klassen / n;
                        const int letzte = i * u.klassen / n - 1;
                        for (int k = erste; k <= letzte; ++k)
                            maske |= qint64(1) << k;
                    }
                    const QVariantMap mehr {{QStringLiteral("LehrerKuerzel"), QStringLiteral("L%1").arg(zufall(0, 29), 2, 10, QLatin1Char('0'))},
                                            {QStringLiteral("KursKlassen"), maske}};
                    // The counter runs on across the area's subjects, so blocks are filled in
                    // turn: in area 2 the fifth course has counter 4 and gets block 4 + 4 % 3 = 5.
                    // A subject with more courses than its area has blocks reuses one.
                    const qint64 nr = Fixture::course(jahrgang, b.art, f, QString::number(i), QString::fromLatin1(b.kursArt),
                                                      b.ersterBlock + block % b.bloecke, 2, mehr);
                    kurse[{b.art, f}].push_back({nr, maske});
                    ++block;
                }
            }
        }

        // Students with their choices and memberships.
        for (int s = 0; s < u.schueler; ++s) {
            // Also the bit tested in the course masks further down.
            const int k = s % u.klassen;
            const QString name = QString::fromUtf8(Nachnamen[zufall(0, int(std::size(Nachnamen)) - 1)]);
            const QString vorname = QString::fromUtf8(Vornamen[zufall(0, int(std::size(Vornamen)) - 1)]);
            const qint64 sch = Fixture::student(jahrgang, name, vorname, klassen.at(k),
                                                zufall(0, 30) == 0 ? QStringLiteral("I") : QString());
            for (const Bereich &b : liste) {
                QStringList faecher = b.faecher;
                // Shuffling a copy makes any leading part of it a random choice without
                // duplicates.
                std::shuffle(faecher.begin(), faecher.end(), rng);
                QStringList belegt;
                if (b.art == 1 || b.art == 2) {
                    // Four ranked choices are stored, but only the first becomes a membership.
                    Fixture::choiceI(jahrgang, sch, b.art, faecher.mid(0, 4));
                    belegt << faecher.at(0);
                } else if (b.art == 6) {
                    // These 2 to 4 subjects plus one from each of the other four areas make the 6
                    // to 8 memberships.
                    belegt = faecher.mid(0, zufall(2, 4));
                    for (const QString &f : belegt)
                        Fixture::choiceII(jahrgang, sch, f, QStringLiteral("6"), QStringLiteral("K"));
                } else {
                    Fixture::choiceI(jahrgang, sch, b.art, {faecher.at(0)}, {1});
                    belegt << faecher.at(0);
                }
                for (const QString &f : belegt) {
                    const std::vector<KursInfo> &ks = kurse[{b.art, f}];
                    qint64 kurs = ks.at(std::size_t(zufall(0, int(ks.size()) - 1))).nummer;
                    // The ranges do not overlap, so at most one course matches. In the other areas
                    // all masks are 0 and the random pick stands.
                    for (const KursInfo &ki : ks)
                        if ((ki.maske >> k) & 1)
                            kurs = ki.nummer; // A1/A2: the course of the student's class
                    Fixture::membership(sch, kurs, jahrgang, b.art);
                }
            }
        }
    });
    YearGroupChoice::makeCurrent(jahrgang);
}

} // namespace SekIGenerator
