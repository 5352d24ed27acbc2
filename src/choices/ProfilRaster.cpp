/*
 * Holds the marking rules of the profile grid as functions that take a grid by value or reference
 * and return a new one, without shared state. zeigen() builds the grid from a stored choice, the
 * click functions derive the next grid from the current one, and wahl() reads the choice back.
 */
#include "choices/ProfilRaster.h"

#include <algorithm>

namespace ProfilRaster {

int inGebrauch(int n) { return std::clamp(n, 0, Zeilen); }

Raster geloescht()
{
    Raster r;
    for (Zeile &z : r)
        z = {0, false, Farbe::Weiss};
    return r;
}

Raster zeigen(const QStringList &codes, const Wahl &gespeichert)
{
    Raster r = geloescht();
    // Indexed by the rank itself, so slot 0 stays unused.
    std::array<bool, 4> vergeben {};
    const int n = inGebrauch(int(codes.size()));
    for (int i = 0; i < n; ++i) {
        for (int rang = 1; rang <= 3; ++rang) {
            if (codes.at(i).compare(gespeichert.rang(rang), Qt::CaseInsensitive) != 0)
                continue;
            // With codes "A", "B", "a" and first choice "A", row 0 gets rank 1. Row 2 matches as
            // well but stays without rank, even if "a" were also the second choice.
            if (!vergeben[std::size_t(rang)]) {
                vergeben[std::size_t(rang)] = true;
                r[std::size_t(i)].rang = rang;
                if (rang == 1)
                    r[std::size_t(i)].farbe = Farbe::Rot;
            }
            break; // the first matching rank decides the row
        }
    }
    return r;
}

Raster profilGeklickt(Raster r, int zeile, bool gedrueckt)
{
    if (zeile < 0 || zeile >= Zeilen)
        return r;
    r[std::size_t(zeile)].gedrueckt = gedrueckt;
    r[std::size_t(zeile)].farbe = gedrueckt ? Farbe::Rosa : Farbe::Weiss;
    return r;
}

Raster rangGewaehlt(Raster r, int zeile, int rang)
{
    if (zeile < 0 || zeile >= Zeilen || rang < 1 || rang > 3)
        return r;
    for (int i = 0; i < Zeilen; ++i) {
        Zeile &z = r[std::size_t(i)];
        if (i == zeile) {
            z.rang = rang;
            // Choosing rank 2 in the red row turns it white, while a red row elsewhere keeps its
            // colour.
            z.farbe = rang == 1 ? Farbe::Rot : Farbe::Weiss;
        } else {
            if (z.rang == rang)
                z.rang = 0;
            if (rang == 1)
                z.farbe = Farbe::Weiss;
        }
    }
    return r;
}

Raster umordnen(const Raster &r, const QStringList &alt, const QStringList &neu)
{
    Raster out = geloescht();
    for (int j = 0; j < inGebrauch(int(neu.size())); ++j)
        for (int i = 0; i < inGebrauch(int(alt.size())); ++i)
            if (alt.at(i).compare(neu.at(j), Qt::CaseInsensitive) == 0) {
                out[std::size_t(j)] = r[std::size_t(i)];
                break;
            }
    return out;
}

Wahl wahl(const Raster &r, const QStringList &codes)
{
    Wahl w;
    // The null entry lets the rank serve as index; the range check below keeps it from being
    // dereferenced.
    QString *ziel[] = {nullptr, &w.erste, &w.zweite, &w.dritte};
    const int n = inGebrauch(int(codes.size()));
    for (int i = 0; i < n; ++i) {
        const int rang = r[std::size_t(i)].rang;
        if (rang >= 1 && rang <= 3 && ziel[rang]->isEmpty())
            *ziel[rang] = codes.at(i);
    }
    return w;
}

} // namespace ProfilRaster
