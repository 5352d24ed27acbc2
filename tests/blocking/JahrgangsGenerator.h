#pragma once
// Generator of realistic year groups for the blocking model: students with
// 10 to 12 subject choices by popularity (or another range), 2 to 6 (or up
// to 7, the most a subject search takes) parallel courses per subject in
// proportion to its choosers, courses placed in blocks by a
// seeded random draw (optionally four-hour subjects in four double blocks),
// and each student put into a parallel course where he is free, else left
// waiting in the base course. Everything goes into the database through the
// program's tables, so the normal load reads it.
#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace Generator {

struct Jahrgang {
    const char *name;
    int schueler;
    int faecher;    // at most 24
    int kurse;      // numbered courses wanted, about
    bool doppel;    // 4 double blocks with four-hour courses
    unsigned seed;
    int wahlMin = 10, wahlMax = 12; // subject choices per student
    int bloecke = 13;               // whole blocks used (without double blocks)
    int kurseMax = 6;               // parallel courses of a subject, at most (up to 7)
    // Filled by erzeuge():
    int gesetzt = 0, wartend = 0, kursZahl = 0;
};

inline const char *const Kuerzel[] = {"Deu", "Mat", "Eng", "Fra", "Spa", "Lat", "Bio", "Che", "Phy", "Inf", "Ges", "Geo",
                                      "Pol", "Wir", "Rel", "Eth", "Phi", "Kun", "Mus", "The", "Spo", "Psy", "Pad", "Tec"};

// The area's subject list of the year group "Q1" stored, the year group
// current and the block counts set, as choosing the year group and opening
// the blocking would leave them; returns the year group as the blocking
// window loads it.
inline ::Jahrgang erzeugeListe(const Jahrgang &j)
{
    QStringList liste;
    for (int f = 0; f < j.faecher; ++f)
        liste << QString::fromLatin1(Kuerzel[f]);
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = ? WHERE Jahrgang = 'Q1'"), {liste.join(QStringLiteral(", "))});
    globalsModule::Jhrg = QStringLiteral("Q1");
    globalsModule::art = 3;
    BlockungsMethoden::BlockZahl() = j.bloecke;
    BlockungsMethoden::BlockZahl4() = j.doppel ? 4 : 0;
    return ::Jahrgang::laden(QStringLiteral("Q1"));
}

// Writes the year group "Q1" of area 3 into the open database and sets the
// area's subject list and the block counts for its load; returns the year
// group as the blocking window loads it.
inline ::Jahrgang erzeuge(Jahrgang &j)
{
    std::mt19937 rng(j.seed);
    const QString jhrg = QStringLiteral("Q1");
    const int F = j.faecher;

    // Choices: wahlMin to wahlMax different subjects per student, by
    // popularity.
    std::vector<double> beliebt(static_cast<std::size_t>(F));
    for (double &b : beliebt)
        b = std::uniform_real_distribution<double>(0.3, 1.7)(rng);
    std::vector<std::vector<int>> wahl(static_cast<std::size_t>(j.schueler));
    std::vector<int> waehler(static_cast<std::size_t>(F), 0);
    int gesamt = 0;
    for (auto &w : wahl) {
        const int n = std::uniform_int_distribution<int>(j.wahlMin, std::min(j.wahlMax, F))(rng);
        std::vector<double> g = beliebt;
        while (int(w.size()) < n) {
            std::discrete_distribution<int> d(g.begin(), g.end());
            const int f = d(rng);
            w.push_back(f);
            g[std::size_t(f)] = 0;
            ++waehler[std::size_t(f)];
            ++gesamt;
        }
    }

    // Parallel courses in proportion to the choosers, 2 to kurseMax per subject;
    // in the double-block variant the first four subjects are four-hour
    // subjects in the double blocks 1 to 4, the others use 5 to 13 and the
    // half blocks.
    const double proKurs = double(gesamt) / j.kurse;
    std::vector<std::vector<int>> bloecke(static_cast<std::size_t>(F));
    for (int f = 0; f < F; ++f) {
        const bool vier = j.doppel && f < 4;
        int p = std::clamp(int(std::lround(waehler[std::size_t(f)] / proKurs)), 2, vier ? 4 : j.kurseMax);
        std::vector<int> frei;
        if (vier)
            frei = {1, 2, 3, 4};
        else if (j.doppel)
            for (int b : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
                frei.push_back(b);
        else
            for (int b = 1; b <= j.bloecke; ++b)
                frei.push_back(b);
        std::shuffle(frei.begin(), frei.end(), rng);
        bloecke[std::size_t(f)].assign(frei.begin(), frei.begin() + p);
    }

    Db::transaction([&] {
        Db::exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, Stufe, BlockZahl, BlockZahl4) "
                                "VALUES (1, ?, 'Studienstufe', ?, ?)"),
                 {jhrg, j.bloecke, j.doppel ? 4 : 0});
        for (int s = 1; s <= j.schueler; ++s)
            Db::exec(QStringLiteral("INSERT INTO Schueler (SchNummer, Name, Vorname, Jahrgang, Klasse) VALUES (?, ?, ?, ?, ?)"),
                     {s, QStringLiteral("Name%1").arg(s), QStringLiteral("Vorname%1").arg(s), jhrg,
                      QStringLiteral("Q1%1").arg(QChar('a' + s % 5))});
        int kursNummer = 0;
        std::vector<std::vector<int>> kursNr(static_cast<std::size_t>(F)); // [0] base, then numbered
        for (int f = 0; f < F; ++f) {
            const int stunden = j.doppel && f < 4 ? 4 : 2;
            for (int i = 0; i <= int(bloecke[std::size_t(f)].size()); ++i) {
                ++kursNummer;
                kursNr[std::size_t(f)].push_back(kursNummer);
                Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr, "
                                        "LehrerKuerzel, Blocknummer, KursStunden, KursStatus, KursSchZ, Status) "
                                        "VALUES (?, ?, 3, 'K', ?, ?, ?, ?, ?, 0, 0, 0)"),
                         {kursNummer, jhrg, QString::fromLatin1(Kuerzel[f]), QString::number(i),
                          i ? QStringLiteral("L%1").arg(kursNummer % 37) : QString(),
                          i ? bloecke[std::size_t(f)][std::size_t(i - 1)] : 0, stunden});
            }
        }
        // Each student into a parallel course where he is free, else waiting.
        std::vector<int> belegt(22);
        for (int s = 1; s <= j.schueler; ++s) {
            std::fill(belegt.begin(), belegt.end(), 0);
            std::vector<int> w = wahl[std::size_t(s - 1)];
            std::shuffle(w.begin(), w.end(), rng);
            for (int f : w) {
                std::vector<int> reihe(bloecke[std::size_t(f)].size());
                for (std::size_t i = 0; i < reihe.size(); ++i)
                    reihe[i] = int(i);
                std::shuffle(reihe.begin(), reihe.end(), rng);
                int kurs = 0;
                for (int i : reihe) {
                    const int b = bloecke[std::size_t(f)][std::size_t(i)];
                    const bool frei = belegt[std::size_t(b)] == 0
                        && (b >= 5 || (belegt[std::size_t(2 * b + 12)] == 0 && belegt[std::size_t(2 * b + 13)] == 0));
                    if (frei) {
                        ++belegt[std::size_t(b)];
                        if (b < 5) {
                            ++belegt[std::size_t(2 * b + 12)];
                            ++belegt[std::size_t(2 * b + 13)];
                        }
                        kurs = kursNr[std::size_t(f)][std::size_t(i + 1)];
                        break;
                    }
                }
                if (kurs)
                    ++j.gesetzt;
                else
                    ++j.wartend;
                // A few students are protected against exchange.
                const int status = (kurs && s % 50 == 7) ? 2 : 0;
                Db::exec(QStringLiteral("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Status, Art) VALUES (?, ?, ?, ?, 3)"),
                         {s, kurs ? kurs : kursNr[std::size_t(f)][0], jhrg, status});
            }
        }
        j.kursZahl = kursNummer - F;
    });
    return erzeugeListe(j);
}

} // namespace Generator
