/*
 * Plans where the columns and blocks of a report land on its pages, adding steps to a Plan without
 * painting. Callers choose a grid, cut their columns into bands and pass these to the band
 * planner, which hands a line counter from band to band and lets the grid turn lines into
 * baselines. The counter is the last line taken, gaps included, so what follows starts one below
 * it. Block rows count the same way but leave their entries to a callback.
 */
#include "common/print/Spaltenband.h"

#include <algorithm>
#include <cmath>

namespace Drucken {

Spaltenraster spaltenrasterFuer(int fontSize)
{
    Spaltenraster r;
    if (fontSize == 10) {
        r.spalten = 4;
        r.zeilenhoehe = 12;
    } else if (fontSize == 9) {
        r.spalten = 5;
        r.zeilenhoehe = 10;
    } else {
        r.spalten = 3;
        r.zeilenhoehe = 14;
    }
    // A line as tall as the font's own, so large print sizes do not overlap.
    r.zeilenhoehe = std::max(r.zeilenhoehe, int(std::lround(1.15 * fontSize)));
    // Size 10 gives 540 / 4 - 10 = 125, and column 4 then ends at 135 × 4 + 10 = 550. The line
    // height above first exceeds 14 at size 13, where 14.95 rounds to 15.
    r.spaltenbreite = 540 / r.spalten - 10;
    return r;
}

std::vector<Band> inBaender(const std::vector<Spalte> &spalten, int proBand, bool auffuellen)
{
    const std::size_t n = std::size_t(std::max(proBand, 1));
    std::vector<Band> out;
    for (const Spalte &s : spalten) {
        // Only the column just before is compared, so a key that returns later opens a new band:
        // keys a, a, b, a with proBand 4 give three bands. A band gets its first column as soon as
        // it is made, which keeps back() valid here.
        if (out.empty() || out.back().spalten.size() >= n
            || out.back().spalten.back().band.compare(s.band, Qt::CaseInsensitive) != 0)
            out.emplace_back();
        out.back().spalten.push_back(s);
    }
    // No band holds more than n columns, so resize only appends; the appended columns are visible
    // but empty and draw just their rule.
    if (auffuellen)
        for (Band &b : out)
            b.spalten.resize(n);
    return out;
}

Bandsatz Bandsatz::fuer(const Spaltenraster &raster, const Seite &seite)
{
    Bandsatz b;
    b.raster = raster;
    b.start = 0;
    b.neueSeiteZeile = 1;
    b.letzteZeile = std::min(seite.zeilen(raster.zeilenhoehe) - 3, seite.letzteZeile(raster.zeilenhoehe));
    b.letzteZeileGeteilt = b.letzteZeile;
    b.mitgliedBreite = raster.spaltenbreite - 15;
    return b;
}

namespace {

class Bandplaner {
public:
    Bandplaner(Plan &plan, const Bandsatz &satz) : m_plan(plan), m_satz(satz), m_r(satz.raster) {}

    qint64 plane(const Band &band, qint64 zeile)
    {
        std::size_t most = 0;
        for (const Spalte &s : band.spalten)
            most = std::max(most, s.zeilen.size());
        const qint64 kopfzeilen = (band.kopf.leer() ? 0 : 2) + obenZeilen(band);
        const qint64 hoehe = kopfzeilen + qint64(most);

        qint64 erste = zeile + 1;
        // A band that stays whole on its page runs to its end; one that goes
        // on over pages breaks at the last line of a divided column.
        qint64 bis = m_satz.letzteZeile;
        if (erste + hoehe > m_satz.letzteZeile) {
            // Too tall for any page: it starts here when a few members fit
            // below its heading and goes on over the next pages.
            const bool zuHoch = m_satz.neueSeiteZeile + hoehe > m_satz.letzteZeileGeteilt;
            if (!(zuHoch && erste + kopfzeilen + m_satz.mindestZeilen <= m_satz.letzteZeileGeteilt)) {
                neueSeite();
                erste = m_satz.neueSeiteZeile;
            }
            if (erste + hoehe > m_satz.letzteZeile)
                bis = m_satz.letzteZeileGeteilt;
        }
        qint64 z = kopf(band, erste);
        for (std::size_t k = 0; k < most; ++k) {
            ++z;
            if (z > bis) {
                bis = m_satz.letzteZeileGeteilt;
                neueSeite();
                // The member of this round is still to be drawn, so it takes the line right below
                // the repeated heading.
                z = kopf(band, m_satz.neueSeiteZeile) + 1;
            }
            for (std::size_t j = 0; j < band.spalten.size(); ++j)
                if (band.spalten[j].sichtbar && k < band.spalten[j].zeilen.size())
                    mitglied(int(j) + 1, z, band.spalten[j].zeilen[k]);
        }
        return z + m_satz.leerzeilen;
    }

private:
    void neueSeite()
    {
        m_plan.neueSeite();
        if (m_satz.seitenkopf)
            m_satz.seitenkopf(m_plan);
    }

    static qint64 obenZeilen(const Band &band)
    {
        std::size_t n = 0;
        for (const Spalte &s : band.spalten)
            if (s.sichtbar)
                n = std::max(n, s.oben.size());
        return qint64(n);
    }

    // The left part of a line at the column's start, the right part ending
    // at its end, fitted together.
    void teile(int j, qint64 y, const Spaltenzeile &z)
    {
        // zusammen() groups every step from ab to the end, so no other step may be added in
        // between. A single part has no neighbour to touch and stays ungrouped.
        const std::size_t ab = m_plan.anzahl();
        if (!z.links.isEmpty())
            m_plan.text(m_r.spaltenAnfang(j), y, z.links);
        if (!z.rechts.isEmpty())
            m_plan.rechts(m_r.spaltenEnde(j), y, z.rechts);
        if (m_plan.anzahl() - ab > 1)
            m_plan.zusammen(ab);
    }

    // Band head on line `zeile`, column headings below it; returns the
    // heading line.
    qint64 kopf(const Band &band, qint64 zeile)
    {
        const qint64 links = m_r.spaltenAnfang(1), rechts = m_r.spaltenEnde(m_r.spalten);
        if (!band.kopf.leer()) {
            const qint64 y = m_r.y(zeile);
            const std::size_t ab = m_plan.anzahl();
            m_plan.text(links, y, band.kopf.links);
            m_plan.mitte(links, rechts, y, band.kopf.mitte);
            m_plan.rechts(rechts, y, band.kopf.rechts);
            m_plan.zusammen(ab);
            zeile += 2;
        }
        // Each column's upper lines start at the top, while all headings share one line: with
        // upper parts of 1 and 2 lines, the headings of both columns stand two lines down.
        const qint64 oben = obenZeilen(band);
        for (std::size_t j = 0; j < band.spalten.size(); ++j)
            if (band.spalten[j].sichtbar)
                for (std::size_t k = 0; k < band.spalten[j].oben.size(); ++k)
                    teile(int(j) + 1, m_r.y(zeile + qint64(k)), band.spalten[j].oben[k]);
        zeile += oben;
        const qint64 y = m_r.y(zeile);
        for (std::size_t j = 0; j < band.spalten.size(); ++j) {
            if (!band.spalten[j].sichtbar)
                continue;
            teile(int(j) + 1, y, band.spalten[j].kopf);
            m_plan.linie(m_r.spaltenAnfang(int(j) + 1), y + 2, m_r.spaltenEnde(int(j) + 1), y + 2);
        }
        return zeile;
    }

    void mitglied(int j, qint64 zeile, const Spaltenzeile &m)
    {
        const qint64 y = m_r.y(zeile);
        const qint64 breite = m_satz.mitgliedBreite > 0 ? m_satz.mitgliedBreite : m_r.spaltenbreite - 15;
        const std::size_t ab = m_plan.anzahl();
        if (!m.name.leer()) {
            m_plan.name(m_r.spaltenAnfang(j), y, breite, m.name, m.links, m.danach);
        } else if (!m.links.isEmpty()) {
            if (m_satz.gekuerzt)
                m_plan.gekuerzt(m_r.spaltenAnfang(j), y, breite, m.links);
            else
                m_plan.passend(m_r.spaltenAnfang(j), y, breite, m.links);
        }
        if (!m.rechts.isEmpty())
            m_plan.rechts(m_r.spaltenEnde(j), y, m.rechts);
        // Name and class never run into each other.
        if (m_plan.anzahl() - ab > 1)
            m_plan.zusammen(ab);
    }

    // Only references are held, m_r pointing into satz, so plan and satz must outlive the planner.
    Plan &m_plan;
    const Bandsatz &m_satz;
    const Spaltenraster &m_r;
};

} // namespace

qint64 planeBaender(Plan &plan, const std::vector<Band> &baender, const Bandsatz &satz, qint64 zeile)
{
    Bandplaner planer(plan, satz);
    for (const Band &band : baender)
        zeile = planer.plane(band, zeile);
    return zeile;
}

qint64 planeBlockpaare(Plan &plan, const std::vector<Blocktitel> &bloecke, const Blockpaare &satz, qint64 n)
{
    auto y = [&](qint64 zeile) { return satz.zeilenhoehe * zeile + 20; };
    for (std::size_t b = 0; b < bloecke.size(); b += 2) {
        const int spalten = b + 1 < bloecke.size() ? 2 : 1;
        qsizetype m = 0;
        for (int c = 0; c < spalten; ++c)
            m = std::max(m, bloecke[b + std::size_t(c)].eintraege);
        // A row that does not fit goes to the next page; one too tall for
        // any page starts here when a few of its entries fit.
        const bool passtAufNeue = 1 + m <= satz.letzteZeile;
        if (n + 1 + m > satz.letzteZeile && n > 0 && (passtAufNeue || n + 1 + 5 > satz.letzteZeile)) {
            plan.neueSeite();
            n = 0;
        }
        auto titel = [&](qint64 zeile) {
            for (int c = 1; c <= spalten; ++c) {
                const Blocktitel &t = bloecke[b + std::size_t(c - 1)];
                // The test is whether the block has entries at all, not whether some are left, so
                // a continuation page repeats the title of a column that is already finished.
                if (t.eintraege > 0) {
                    plan.text(satz.links(c), y(zeile), QStringLiteral("Block ") + t.nummer);
                    plan.linie(satz.links(c), y(zeile) + 2, satz.titelEnde(c), y(zeile) + 2);
                }
            }
        };
        titel(++n);
        for (qsizetype k = 0; k < m; ++k) {
            if (++n > satz.letzteZeile) {
                // Goes on on the next page under its titles.
                plan.neueSeite();
                n = 1;
                titel(n++);
            }
            for (int c = 1; c <= spalten; ++c)
                if (k < bloecke[b + std::size_t(c - 1)].eintraege)
                    satz.eintrag(b + std::size_t(c - 1), c, k, y(n));
        }
        n += 2;
    }
    return n;
}

} // namespace Drucken
