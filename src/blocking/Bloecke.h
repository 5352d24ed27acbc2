#pragma once
// Block numbers of the blocking: 0 = not placed (waiting), 1..13 whole
// blocks, 14..21 the half blocks "1a" .. "4b". The whole blocks 1 to 4 are
// double blocks: each is split into two half blocks, and a course in double
// block b also takes its students' time in both halves.
#include <QString>

#include <array>

namespace BlockungsMethoden {

constexpr int MaxBlock = 21;
constexpr int MaxDoppelblock = 4;
constexpr int ErsterHalbblock = 14;

constexpr bool istDoppelblock(int b) { return b >= 1 && b <= MaxDoppelblock; }
constexpr bool istHalbblock(int b) { return b >= ErsterHalbblock && b <= MaxBlock; }
// The halves of double block b ("1a" = 14, "1b" = 15 for b = 1).
constexpr int halbblockA(int b) { return 2 * b + 12; }
constexpr int halbblockB(int b) { return 2 * b + 13; }
// The double block of half block h; 0 for any other block.
constexpr int doppelblockVon(int h) { return istHalbblock(h) ? (h - 12) / 2 : 0; }

// Do blocks a and b take the same time? Equal blocks do, and so do a double
// block and either of its halves; the two halves of one block do not.
constexpr bool ueberlappen(int a, int b)
{
    return a == b || (istDoppelblock(a) && doppelblockVon(b) == a) || (istDoppelblock(b) && doppelblockVon(a) == b);
}

// The block planes that a student's mark in a course of block b sets: b
// itself and, for a double block, its two halves. Iterable.
struct Ebenen {
    std::array<int, 3> b;
    int n;
    const int *begin() const { return b.data(); }
    const int *end() const { return b.data() + n; }
};
inline Ebenen ebenen(int b)
{
    if (istDoppelblock(b))
        return {{b, halbblockA(b), halbblockB(b)}, 3};
    return {{b, 0, 0}, 1};
}

// Name of block b: "7", "1a", "4b" (numbers above 21 continue the pattern).
QString nameBlo(int b);
// Block number of a name; inverse of nameBlo for 0..21, "" and "x" give 0.
int nrBlo(const QString &name);

// Leading whole number of a text, as block names, course numbers and stored
// numbers are read: "12a" 12, " 7" 7, "x" 0, "" 0. Whole over the 64-bit
// range; a number beyond it gives the nearest end, and *ganz (when given)
// false.
qint64 zahlwert(const QString &text, bool *ganz = nullptr);

} // namespace BlockungsMethoden
