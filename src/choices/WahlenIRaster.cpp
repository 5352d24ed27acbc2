/*
 * Keeps the button state of the choice grid in memory and touches no database. zeige() paints a
 * stored row into it, the two click methods change it, and rollen() reads the slots back in the
 * form WahlenIDaten::planen() takes. Clicks leave the indicator colour alone, so it goes on
 * showing the stored choice while the user edits.
 */
#include "choices/WahlenIRaster.h"

#include <algorithm>

namespace WahlenIRaster {

namespace {
const Knopf weiss {false, Farbe::Weiss};
const Knopf rot {true, Farbe::Rot};
const Knopf rosa {true, Farbe::Rosa};
} // namespace

// Clamped before the conversion to size_t, where a negative count would become a huge one; 40 rows
// become 32.
Raster::Raster(int zeilen) : m_zeilen(std::size_t(std::clamp(zeilen, 0, WahlenIDaten::Zeilen))) {}

void Raster::klickRolle(Spalte rolle, int r)
{
    if (rolle == Fach || r < 0 || r >= zeilen())
        return;
    if (!knopf(r, rolle).gedrueckt) {
        for (const Spalte s : {W1, W2, E1, E2})
            knopf(r, s) = weiss;
        knopf(r, rolle) = rot;
        knopf(r, Fach) = (rolle == W1 || rolle == W2) ? rosa : weiss;
    } else {
        knopf(r, rolle) = weiss;
        knopf(r, Fach) = weiss;
    }
    // Another row that loses the role here keeps its pink subject button. That does not affect
    // what is stored, as rollen() reads the toggles alone.
    for (int z = 0; z < zeilen(); ++z)
        if (z != r)
            knopf(z, rolle) = weiss;
}

void Raster::klickFach(int r)
{
    if (r < 0 || r >= zeilen())
        return;
    if (!knopf(r, Fach).gedrueckt) {
        for (const Spalte s : {W2, E1, E2})
            knopf(r, s) = weiss;
        knopf(r, W1) = rot;
        knopf(r, Fach) = rosa;
    } else {
        // A second choice of this row stays.
        knopf(r, W1) = weiss;
        knopf(r, Fach) = weiss;
    }
    for (int z = 0; z < zeilen(); ++z)
        if (z != r)
            knopf(z, W1) = weiss;
}

Raster Raster::umordnen(const QStringList &alt, const QStringList &neu) const
{
    Raster out(int(neu.size()));
    for (int j = 0; j < out.zeilen(); ++j)
        for (int i = 0; i < zeilen() && i < alt.size(); ++i)
            if (alt.at(i).compare(neu.at(j), Qt::CaseInsensitive) == 0) {
                // Takes the whole row along, indicator included, so marks not yet saved survive a
                // new list.
                out.m_zeilen[std::size_t(j)] = m_zeilen[std::size_t(i)];
                break;
            }
    return out;
}

void Raster::leeren()
{
    for (Zeile &z : m_zeilen) {
        z.knopf.fill(weiss);
        z.real = Farbe::Weiss;
    }
}

void Raster::zeige(const WahlenIDaten::Wahl &w, const QStringList &codes)
{
    leeren();
    const int n = std::min(zeilen(), int(codes.size()));
    for (int s = 0; s < 4; ++s) {
        const QString &code = w.fach[s];
        if (code.isEmpty())
            continue;
        const int rolle = w.rolle[s];
        // Slot 1 counts with role 1 only, slot 2 with role 2 only. Slot 3 with role 1 is a
        // substitute that has moved up and turns green too.
        const bool zaehlt = s < 2 ? rolle == s + 1 : (rolle == 1 || rolle == 2);
        const Spalte spalte = Spalte(s + 1);
        for (int r = 0; r < n; ++r) {
            if (codes.at(r).compare(code, Qt::CaseInsensitive) != 0)
                continue;
            // Only presses and paints, so two slots of one row both show.
            if (zaehlt)
                m_zeilen[std::size_t(r)].real = Farbe::Gruen;
            if (s < 2)
                knopf(r, Fach) = rosa;
            knopf(r, spalte) = rot;
        }
    }
}

WahlenIDaten::Plaetze Raster::rollen(const QStringList &codes) const
{
    WahlenIDaten::Plaetze fach;
    const int n = std::min(zeilen(), int(codes.size()));
    for (int r = 0; r < n; ++r)
        for (const Spalte s : {W1, W2, E1, E2})
            if (zeile(r).knopf[s].gedrueckt) {
                // Column W1 = 1 fills index 0. A code stored in slots 1 and 2 shows two pressed
                // toggles in its row; the break returns it for slot 1 alone.
                fach[s - 1] = codes.at(r);
                break;
            }
    return fach;
}

} // namespace WahlenIRaster
