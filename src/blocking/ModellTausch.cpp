// The swap check (can a busy student be freed in a block by changing into
// parallel courses of his other subjects?) and the block exchange search
// (where else could a placed course go, and how many of its students would
// be in the way?). Both only read the model.
#include "blocking/Modell.h"

#include <array>

namespace BlockungsMethoden {

namespace {

// Room of an alternatives list: the problem course and 15 alternatives.
constexpr int Alternativen = 16;
// Entries of a path: its length and up to five blocks.
constexpr int PfadLaenge = 6;

} // namespace

bool Modell::SchPruefExtrem(int s, int b) const
{
    if (s < 1 || s > m_schZahl || b < 1 || b > MaxBlock)
        return false;
    // Depth limit by the number of whole blocks: 2 changes for up to two
    // blocks, 3 for three, 5 from four on.
    const int tiefe = BlockZahl <= 2 ? 2 : (BlockZahl == 3 ? 3 : 5);
    std::array<std::vector<int>, 6> listen;
    std::array<int, 6> anzahl {};
    for (auto &l : listen)
        l.assign(Alternativen, 0);
    std::vector<int> pfad(PfadLaenge, 0);

    // An alternative that lies in no block frees nobody: the student would
    // only wait again. The chains the searches rely on run through placed
    // courses.
    auto frei = [&](int c) {
        const int x = int(kurs(c).block);
        return x >= 1 && SchPasstInBlock(s, x);
    };
    // Level d (1..tiefe): the alternatives of s in block x with the path
    // pfad[1..d]; true when one of them, or a chain below it, frees s.
    std::function<bool(int, int)> ebene = [&](int d, int x) {
        pfad[0] = d;
        pfad[std::size_t(d)] = x;
        std::vector<int> &l = listen[std::size_t(d)];
        SucheProblemkurs(s, x, pfad, l, anzahl[std::size_t(d)]);
        const int n = anzahl[std::size_t(d)];
        for (int i = 1; i <= n; ++i)
            if (frei(l[std::size_t(i)]))
                return true;
        if (d >= tiefe)
            return false;
        for (int i = 1; i <= n; ++i) {
            const int weiter = int(kurs(l[std::size_t(i)]).block);
            if (weiter >= 1 && ebene(d + 1, weiter))
                return true;
            // The deeper level overwrote the path beyond this one.
            pfad[0] = d;
        }
        return false;
    };
    return ebene(1, b);
}

void Modell::suchBloeckeFuerTausch(int k, Problemzahlen &blfr, std::vector<int> &schue, const Fachmodus &modus) const
{
    for (int b = 0; b <= BlockZahl && b <= MaxBlock; ++b)
        blfr[std::size_t(b)] = KeineZahl;
    if (k < 1 || k > m_kursZahl)
        return;
    const Kurs &c = kurs(k);
    if (c.platziert <= 0)
        return;
    const int e = int(c.block);
    if (schue.size() < std::size_t(m_schZahl) + 2)
        schue.resize(std::size_t(m_schZahl) + 2, 0);
    LeseSchuelerAusKurs(e, k, schue);
    const int m = schue[0];
    for (int j = 1; j <= MaxBlock; ++j) {
        if (j == e || !KursPasstZuBock(k, j, modus)) {
            blfr[std::size_t(j)] = m;
            continue;
        }
        int n = 0;
        for (int i = 1; i <= m; ++i) {
            const int st = schue[std::size_t(i)];
            if (!modus.CheckExtrem) {
                // One count per course row that marks the student in the
                // block or, for a double block, in one of its halves.
                if (!istDoppelblock(j)) {
                    n += m_blo.belegt(j, st);
                    continue;
                }
                const BloTabelle::Spalte a = m_blo.spalte(j, st), h1 = m_blo.spalte(halbblockA(j), st),
                                         h2 = m_blo.spalte(halbblockB(j), st);
                for (int r = 1; r <= m_kursZahl; ++r)
                    if (a[r] || h1[r] || h2[r])
                        ++n;
                continue;
            }
            const int hier = m_blo.belegt(j, st);
            if (hier == 0)
                continue;
            bool problem = geschuetzt(st) || !SchPruefExtrem(st, j);
            if (!problem && istDoppelblock(j))
                problem = !SchPruefExtrem(st, halbblockA(j)) || !SchPruefExtrem(st, halbblockB(j));
            if (problem)
                n += hier;
        }
        blfr[std::size_t(j)] = n;
    }
    blfr[0] = KeineZahl;
}

bool Modell::kannBlockWechseln(int k, const Fachmodus &modus) const
{
    Problemzahlen blfr = keineZahlen();
    std::vector<int> schue;
    suchBloeckeFuerTausch(k, blfr, schue, modus);
    for (int b = 1; b <= BlockZahl && b <= 13; ++b)
        if (blfr[std::size_t(b)] == 0)
            return true;
    return false;
}

} // namespace BlockungsMethoden
