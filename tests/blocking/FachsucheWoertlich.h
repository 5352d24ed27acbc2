/*
 * Finds sets of blocks in which the students waiting in a base course could be placed, one block
 * for each parallel course of the subject. SuchBloeckeFuerFach lists the candidate blocks and
 * descends one level per course, each level passing on the students still without a place.
 * Finished sets go into a list sorted by the number of students left over. After the search,
 * BewerteVorschlag fills up short sets with empty blocks and marks doubtful ones. Lists count from
 * 1; in schue and leer element 0 holds the length. The model is held by reference and must outlive
 * the Suche object.
 */
#pragma once
// The subject blocking search written out step by step as the program's
// description gives it, for comparison only (tests and benchmark): every
// free test scans the course rows, every level copies its pool into an
// array and walks it from the end, every exchange test runs the chain
// search anew, the ranking and the evaluation work on the fixed arrays of
// rows 0..251. Slow on purpose; the program's search must give the same
// proposals.
#include "blocking/Modell.h"
#include "common/text/TextUtil.h"

#include <functional>
#include <vector>

namespace Woertlich {

using namespace BlockungsMethoden;

// texte and probleme run in parallel, row by row. When the search refuses, only meldung is set and
// both stay empty, which rangliste() turns into an empty ranking.
struct Ergebnis {
    QString meldung;
    std::vector<int> schue;
    // Rows 0..251 (and more when the evaluation inserted rows).
    std::vector<QString> texte;
    std::vector<int> probleme;

    // Rows 1..150 that hold a combination, as a ranking.
    Rangliste rangliste() const
    {
        Rangliste out;
        for (std::size_t i = 1; i <= 150 && i < texte.size(); ++i)
            if (!texte[i].isEmpty())
                out.push_back({texte[i], probleme[i]});
        return out;
    }
};

class Suche {
public:
    Suche(Modell &m, const Fachmodus &modus) : m(m), modus(modus) {}

    // A student counts as free only if no course holds him in b. A double block also needs both of
    // its halves free: for b = 1 these are 14 and 15, for b = 4 they are 20 and 21. Protection
    // status "2" rules a student out for every block.
    bool SchPasstInBlock(int s, int b) const
    {
        if (m.schueler(s).schutz == QLatin1String("2"))
            return false;
        for (int k = 1; k <= m.KursZahl(); ++k) {
            if (m.Blo(b, k, s))
                return false;
            if (b <= 4 && (m.Blo(2 * b + 12, k, s) || m.Blo(2 * b + 13, k, s)))
                return false;
        }
        return true;
    }

    // The count captions as the block lists write them.
    int caption(int b) const
    {
        auto S = [&](int x) {
            int sum = 0;
            for (int k = 1; k <= m.KursZahl(); ++k)
                if (m.kurs(k).block == x)
                    sum += int(m.kurs(k).platziert);
            return sum;
        };
        // An even half block is counted as its double block: 14 becomes 1, 20 becomes 4. Both then
        // give the sum of the double block and its even half.
        if (b >= 14 && b % 2 == 0)
            b = (b - 14) / 2 + 1;
        if (b <= 4)
            return S(b) + S(2 * b + 12);
        if (b <= 13)
            return S(b);
        // Here b is an odd half block, whose double block is added: 15 gives S(15) + S(1), 21
        // gives S(21) + S(4).
        return S(b) + S((b - 13) / 2);
    }

    void BloeckeFach(std::vector<int> &kand, int &c) const
    {
        const int Z = m.BlockZahl, Z4 = m.BlockZahl4, M = modus.BlockZahlMax4;
        c = 0;
        auto add = [&](int b) { kand[std::size_t(++c)] = b; };
        // Whole blocks beyond the double ones, then all halves of the double blocks; with Z4 = 4
        // the halves are 14 to 21.
        auto zwei = [&] {
            for (int b = Z4 + 1; b <= Z; ++b)
                add(b);
            if (Z4 > 0)
                for (int b = 14; b <= 2 * Z4 + 13; ++b)
                    add(b);
        };
        if (modus.st4 == 1) {
            if (Z4 > 0 && M <= Z4)
                for (int b = 1; b <= Z4; ++b)
                    add(b);
            else if (M > 0 && Z4 < M)
                for (int b = 1; b <= M; ++b)
                    add(b);
            else
                for (int b = 1; b <= Z; ++b)
                    add(b);
        } else if (modus.st4 == 0 && modus.st4Fach) {
            for (int b = 1; b <= (M > 0 ? M : Z); ++b)
                add(b);
        } else {
            zwei();
        }
    }

    // Removes from liste the students who can take block b and lowers r by one for each. n is a
    // copy, so the caller may pass the same variable for both without changing the loop's start.
    void PruefeSchuelerFuerBlock(int b, int n, int &r, std::vector<int> &liste)
    {
        // Walking from the end keeps the indexes valid: erase only shifts entries that were
        // already visited. The appended 0 keeps the array length.
        for (int i = n; i >= 1; --i) {
            const int s = liste[std::size_t(i)];
            bool weg = SchPasstInBlock(s, b);
            if (!weg && modus.CheckExtrem && m.schueler(s).schutz != QLatin1String("2") && b > m.BlockZahl4
                && modus.st4 != 1) {
                // The chain search signals success by setting its argument to 0, so it gets a copy
                // and s stays intact.
                int kopie = s;
                bool perform = false;
                m.SchWechselPruefExtrem(kopie, -b, 0, perform);
                weg = kopie == 0;
            }
            if (weg) {
                liste.erase(liste.begin() + i);
                liste.push_back(0);
                --r;
            }
            if (r == 0)
                return;
        }
    }

    // Inserts into an ascending list. The strict comparison puts a new set behind those with the
    // same count: with 0, 1, 1, 100 a further 1 lands in row 4. Rows start at 100, so a set with
    // 100 or more leftover students is not entered, and what is pushed beyond row 80 is dropped.
    void SuchBloeckeFertig(const QString &text, int a, std::vector<int> &p, std::vector<QString> &t)
    {
        for (int r = 1; r <= 79; ++r)
            if (a < p[std::size_t(r)]) {
                for (int j = 80; j >= r + 1; --j) {
                    p[std::size_t(j)] = p[std::size_t(j - 1)];
                    t[std::size_t(j)] = t[std::size_t(j - 1)];
                }
                p[std::size_t(r)] = a;
                t[std::size_t(r)] = text;
                return;
            }
    }

    void BewerteVorschlag(std::vector<QString> &t, std::vector<int> &p, const std::vector<int> &pool, int n,
                          const std::vector<int> &leer)
    {
        const int mm = pool[0];
        // L is the least number of free students a used block needs to stay unmarked: 80 students
        // in 4 courses give 64 / 4 = 16. Below 15 students per course it is fixed at 2.
        int L = int(mm * 0.8 / n);
        if (double(mm) / n < 15)
            L = 2;
        int i = 1;
        for (;;) {
            // The rows ascend by problem count, so the first one above 2 ends the evaluation.
            if (i > 250 || p[std::size_t(i)] > 2)
                break;
            std::vector<QString> namen(9);
            int k = 0;
            globalsModule::zerlege(t[std::size_t(i)], QStringLiteral("-"), namen, k);
            const int erste = i;
            const int d = n - k;
            // A set is short when its pool emptied before each course had a block; d is the number
            // of blocks still to add.
            if (p[std::size_t(i)] == 0 && d >= 1 && leer[0] >= 1) {
                const QString tt = t[std::size_t(i)];
                // Only the last block of a short set can be an empty one, because an empty block
                // ends the descent at once. Checking the endings against z is therefore enough to
                // avoid naming a block twice.
                const int z = nrBlo(namen[std::size_t(k)]);
                std::vector<QString> endung(45);
                int zaehler = 0;
                if (d <= 6) {
                    std::vector<int> pos(std::size_t(d) + 1);
                    // every rising choice of d positions of the list
                    std::function<void(int, int)> waehle = [&](int tiefe, int ab) {
                        if (tiefe > d) {
                            bool mitZ = false;
                            for (int j = 1; j <= d; ++j)
                                mitZ = mitZ || leer[std::size_t(pos[std::size_t(j)])] == z;
                            if (mitZ)
                                return;
                            ++zaehler;
                            if (zaehler <= 44) {
                                QString e;
                                for (int j = 1; j <= d; ++j)
                                    e += QStringLiteral("-") + nameBlo(leer[std::size_t(pos[std::size_t(j)])]);
                                endung[std::size_t(zaehler)] = e;
                            }
                            return;
                        }
                        for (int x = ab; x <= leer[0]; ++x) {
                            pos[std::size_t(tiefe)] = x;
                            waehle(tiefe + 1, x + 1);
                        }
                    };
                    waehle(1, 1);
                }
                if (zaehler > 0) {
                    // The first ending completes the row itself, the others become new rows below
                    // it. i moves along, so erste to i covers the whole group and the inserted
                    // rows are not evaluated again.
                    t[std::size_t(i)] = tt + endung[1];
                    for (int j = 2; j <= std::min(zaehler, 44); ++j) {
                        ++i;
                        t.insert(t.begin() + i, tt + endung[std::size_t(j)]);
                        p.insert(p.begin() + i, 0);
                    }
                }
            }
            for (int x = 1; x <= k; ++x) {
                const int b = nrBlo(namen[std::size_t(x)]);
                if (caption(b) <= 0)
                    continue;
                int frei = 0;
                for (int j = 1; j <= mm; ++j)
                    if (SchPasstInBlock(pool[std::size_t(j)], b))
                        ++frei;
                // Each weak block adds its own mark to every row of the group, so a row can carry
                // several. The count uses direct freedom only, even when the exchange option
                // emptied the pool.
                if (frei < L)
                    for (int r = erste; r <= i; ++r)
                        t[std::size_t(r)] += QStringLiteral(" ?");
            }
            ++i;
        }
    }

    Ergebnis SuchBloeckeFuerFach(int basisKurs, int kursAnzahl)
    {
        Ergebnis e;
        if (kursAnzahl > 7) {
            e.meldung = QStringLiteral("Automatische Fachblockung nur für maximal 7 Kurse eines Faches.");
            return e;
        }
        // LeseSchuelerAusKurs(0, basisKurs, schue)
        e.schue.assign(std::size_t(m.SchZahl()) + 2, 0);
        int n = 0;
        for (int s = 1; s <= m.SchZahl(); ++s)
            if (m.Blo(0, basisKurs, s))
                e.schue[std::size_t(++n)] = s;
        e.schue[0] = n;
        // Three quarters of the average course size, rounded down: 60 students in 3 courses give
        // 15. A block is admitted only if more students than this are not busy in it.
        const int mm = int(double(n) * 75 / (double(kursAnzahl) * 100));
        std::vector<std::vector<int>> ebene(8, std::vector<int>(std::size_t(n) + 2, 0));
        for (int i = 1; i <= n; ++i)
            ebene[0][std::size_t(i)] = e.schue[std::size_t(i)];
        e.probleme.assign(252, 0);
        e.texte.assign(252, QString());
        for (int i = 1; i <= 250; ++i)
            e.probleme[std::size_t(i)] = 100;
        std::vector<int> kand(23, 0);
        int c = 0;
        BloeckeFach(kand, c);
        std::vector<int> anzahl(8, 0), wahl(8, 0);
        anzahl[0] = n;
        std::function<void(int, int)> stufe = [&](int k, int ab) {
            // The upper bound leaves enough candidates for the deeper levels: with 6 candidates
            // and 2 courses, level 1 stops at the fifth.
            for (int p = ab; p <= c - kursAnzahl + k; ++p) {
                const int b = kand[std::size_t(p)];
                const int busy = caption(b);
                if (!(mm < m.SchZahl() - busy))
                    continue;
                wahl[std::size_t(k)] = b;
                // Each level works on its own copy, so the next candidate at this level starts
                // again from the unreduced pool of the level above.
                ebene[std::size_t(k)] = ebene[std::size_t(k - 1)];
                int r = anzahl[std::size_t(k - 1)];
                if (busy < 1)
                    r = 0;
                else
                    PruefeSchuelerFuerBlock(b, r, r, ebene[std::size_t(k)]);
                anzahl[std::size_t(k)] = r;
                if (r > 0 && k < kursAnzahl) {
                    // Starting at p + 1 keeps the blocks in list order, so no combination turns up
                    // twice in another order.
                    stufe(k + 1, p + 1);
                } else if (k < 7 || r == 0) {
                    // Reached when the pool is empty or all courses have a block. At level 7 a set
                    // is recorded only with an empty pool.
                    QString text = nameBlo(wahl[1]);
                    for (int i = 2; i <= k; ++i)
                        text += QStringLiteral("-") + nameBlo(wahl[std::size_t(i)]);
                    SuchBloeckeFertig(text, r, e.probleme, e.texte);
                }
            }
        };
        if (c >= kursAnzahl)
            stufe(1, 1);
        std::vector<int> leer(23, 0);
        for (int p = 1; p <= c; ++p)
            if (caption(kand[std::size_t(p)]) == 0)
                leer[std::size_t(++leer[0])] = kand[std::size_t(p)];
        BewerteVorschlag(e.texte, e.probleme, e.schue, kursAnzahl, leer);
        return e;
    }

private:
    Modell &m;
    Fachmodus modus;
};

} // namespace Woertlich
