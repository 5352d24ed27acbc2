#pragma once
// The course search of the blocking window: for one course the number of
// problem students in every block it may take, and the best blocks shown on
// the twelve buttons of the course panel. Types and the pure display step;
// the search itself is Modell::suchBloeckeFuerKurs.
#include "blocking/Bloecke.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace BlockungsMethoden {

// A count of 1000 marks a block the course may not take (or one already
// shown).
constexpr int KeineZahl = 1000;
// Problem counts per block 0..MaxBlock; element 0 is not used.
using Problemzahlen = std::array<int, MaxBlock + 1>;

inline Problemzahlen keineZahlen()
{
    Problemzahlen z;
    z.fill(KeineZahl);
    return z;
}

// Can student s be freed in block b by moving him within his other
// subjects? The window supplies the swap check.
using Freitest = std::function<bool(int s, int b)>;

// What the course search found.
struct Kurssuche {
    Problemzahlen blfr = keineZahlen();
    int n = 0;              // candidates: the students who would take the course
    std::vector<int> schue; // [0] = n, [1..n] their rows ascending
};

// One button of the course panel: the block's name, its problem count and
// whether the count shows red. An empty name leaves the button empty.
struct BlockVorschlag {
    QString name;
    int probleme = 0;
    bool rot = false;
};

// The twelve buttons: the admissible blocks with the fewest problem
// students first (ties in block order); a count is red when it is above
// n - schnitt. Every block shown gets KeineZahl in blfr.
std::array<BlockVorschlag, 12> ZeigeBesteBloeckeKurs(int n, int schnitt, Problemzahlen &blfr);

} // namespace BlockungsMethoden
