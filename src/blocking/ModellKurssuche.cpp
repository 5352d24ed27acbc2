// The hour modes (which block a course may take) and the course search: the
// problem students of one course in every block, and the best blocks.
#include "blocking/Modell.h"

#include <cmath>

namespace BlockungsMethoden {

namespace {
// A two-hour block: a whole block above the double blocks, or a half block
// of a double block in use.
bool zweiStundenBlock(int b, int blockZahl, int blockZahl4)
{
    return (b > blockZahl4 && b <= blockZahl) || (blockZahl4 > 0 && b >= ErsterHalbblock && b <= 2 * blockZahl4 + 13);
}
} // namespace

bool Modell::KursPasstZuBock(int k, int b, const Fachmodus &modus) const
{
    if (k < 1 || k > m_kursZahl || b < 1 || b > MaxBlock)
        return false;
    const bool vier = kurs(k).stunden > 2;
    switch (modus.st4) {
    case 1:
        return vier && b <= BlockZahl;
    case 2:
        return !vier && zweiStundenBlock(b, BlockZahl, BlockZahl4);
    default:
        if (!vier)
            return zweiStundenBlock(b, BlockZahl, BlockZahl4);
        // The limit never reaches past the blocks in use: a course there
        // would lie in a block the window does not show.
        return b <= (modus.BlockZahlMax4 > 0 ? std::min(modus.BlockZahlMax4, BlockZahl) : BlockZahl);
    }
}

bool Modell::StundenzahlPasst(const QString &gruppe, int st4) const
{
    for (int r = 0; r <= m_kursZahl; ++r) {
        const Kurs &c = kurs(r);
        if (c.label.left(3) != gruppe)
            continue;
        switch (st4) {
        case 0:
            return true;
        case 1:
            return c.stunden > 2;
        case 2:
            return c.stunden <= 2;
        case 3:
            return c.erhoeht == 1;
        default:
            return false;
        }
    }
    return false;
}

Kurssuche Modell::suchBloeckeFuerKurs(int k, const Fachmodus &modus, const Freitest &pruefExtrem) const
{
    Kurssuche e;
    if (k < 1 || k > m_kursZahl)
        return e;
    const Kurs &c = kurs(k);
    e.schue.assign(std::size_t(m_schZahl) + 2, 0);
    // The candidates: those still waiting for the course (the group's pool,
    // or the own row of a course that keeps its students), else the
    // course's own placed students.
    const int warteReihe = c.status > 0 ? k : int(c.pool);
    if (warteReihe >= 1 && warteReihe <= m_kursZahl && kurs(warteReihe).wartend > 0) {
        e.n = int(kurs(warteReihe).wartend);
        LeseSchuelerAusKurs(0, warteReihe, e.schue);
    } else {
        e.n = int(c.platziert);
        LeseSchuelerAusKurs(int(c.block), k, e.schue);
    }
    const int anzahl = e.schue[0];

    for (int b = 1; b <= MaxBlock; ++b) {
        if (!KursPasstZuBock(k, b, modus))
            continue;
        int probleme = 0;
        const bool doppel = b <= MaxDoppelblock;
        for (int i = 1; i <= anzahl; ++i) {
            const int s = e.schue[std::size_t(i)];
            // Most candidates sit in no course of b: the occupancy count
            // settles them without a scan.
            const bool inB = m_blo.belegt(b, s) > 0;
            const bool inHaelfte = doppel && (m_blo.belegt(halbblockA(b), s) > 0 || m_blo.belegt(halbblockB(b), s) > 0);
            if (!inB && (modus.CheckExtrem || !inHaelfte))
                continue;
            // One count per course row that holds him there.
            for (int j = 1; j <= m_kursZahl; ++j) {
                if (!modus.CheckExtrem) {
                    if (m_blo(b, j, s) || (doppel && (m_blo(halbblockA(b), j, s) || m_blo(halbblockB(b), j, s))))
                        ++probleme;
                    continue;
                }
                if (!m_blo(b, j, s))
                    continue;
                const auto frei = [&](int block) { return pruefExtrem && pruefExtrem(s, block); };
                if (geschuetzt(s) || !frei(b) || (doppel && (!frei(halbblockA(b)) || !frei(halbblockB(b)))))
                    ++probleme;
            }
        }
        e.blfr[std::size_t(b)] = probleme;
    }
    return e;
}

int Modell::kursgroesse(const QString &label, qint64 &groesse) const
{
    groesse = 0;
    int zeilen = 0;
    const QString gruppe = label.left(3);
    for (int r = 0; r <= m_kursZahl; ++r)
        if (kurs(r).label.left(3) == gruppe) {
            groesse += kurs(r).platziert + kurs(r).wartend;
            ++zeilen;
        }
    // Base course and at least one course; a lone row has no average.
    if (zeilen < 2)
        return 0;
    return int(std::lround(double(groesse) / double(zeilen - 1)));
}

std::array<BlockVorschlag, 12> ZeigeBesteBloeckeKurs(int n, int schnitt, Problemzahlen &blfr)
{
    std::array<BlockVorschlag, 12> knoepfe;
    for (BlockVorschlag &v : knoepfe) {
        int best = 0;
        for (int b = 1; b <= MaxBlock; ++b)
            if (blfr[std::size_t(b)] < (best ? blfr[std::size_t(best)] : KeineZahl))
                best = b;
        if (best == 0)
            break;
        v.name = nameBlo(best);
        v.probleme = blfr[std::size_t(best)];
        v.rot = v.probleme > n - schnitt;
        blfr[std::size_t(best)] = KeineZahl;
    }
    return knoepfe;
}

} // namespace BlockungsMethoden
