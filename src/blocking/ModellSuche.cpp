// Course and student searches of a subject, and the exchange-chain search.
#include "blocking/Modell.h"

#include <array>
#include <charconv>

namespace BlockungsMethoden {

namespace {

// Appends v at position count + 1 when the list has room; a result that
// does not fit is dropped and not counted.
inline void anhaengen(std::vector<int> &list, int &count, int v)
{
    if (std::size_t(count) + 1 < list.size()) {
        ++count;
        list[std::size_t(count)] = v;
    }
}

bool ausgeschlossen(const std::vector<int> &excluded, int b)
{
    if (excluded.empty())
        return false;
    const int n = excluded[0];
    for (int i = 1; i <= n && std::size_t(i) < excluded.size(); ++i)
        if (excluded[std::size_t(i)] == b)
            return true;
    return false;
}

} // namespace

void Modell::SucheAlleKurseFach(const QString &code, std::vector<int> &list, int &count) const
{
    count = 0;
    for (int k = 1; k <= m_kursZahl; ++k) {
        const QString &lab = kurs(k).label;
        if (!istBasis(lab) && gleichesFach(lab, code))
            anhaengen(list, count, k);
    }
}

void Modell::SucheGeblKurseFach(const QString &code, std::vector<int> &list, int &count) const
{
    count = 0;
    for (int i = 1; i <= m_kursZahl; ++i) {
        const Kurs &c = kurs(i);
        if (c.pool >= 1 && c.pool != i && gleichesFach(c.label, code) && c.block > 0)
            anhaengen(list, count, i);
    }
    if (!list.empty())
        list[0] = count;
}

void Modell::SucheSchuelerUmwahl(const QString &code, std::vector<int> &list, std::vector<int> &courses) const
{
    std::fill(list.begin(), list.end(), 0);
    if (list.empty())
        return;
    int n = 0;
    SucheAlleKurseFach(code, courses, n);
    if (n == 0)
        return; // no numbered course, so no pool to read
    int count = 0;
    auto sammle = [&](int r) {
        if (r < 1 || kurs(r).wartend <= 0)
            return;
        for (int s = 1; s <= m_schZahl; ++s)
            if (m_blo(0, r, s))
                anhaengen(list, count, s);
    };
    sammle(int(kurs(courses[1]).pool));
    for (int i = 1; i <= n; ++i)
        sammle(courses[std::size_t(i)]);
    list[0] = count;
}

void Modell::SucheWechselkurseZuFach(const QString &code, const std::vector<int> &excluded, std::vector<int> &list,
                                     int &count) const
{
    count = 0;
    if (list.empty())
        return;
    const int problem = list[0];
    for (int k = 1; k <= m_kursZahl; ++k) {
        const Kurs &c = kurs(k);
        if (!gleichesFach(c.label, code) || istBasis(c.label))
            continue;
        if (k == problem || c.status != 0 || ausgeschlossen(excluded, int(c.block)))
            continue;
        if (count < 15)
            anhaengen(list, count, k);
    }
}

void Modell::SucheProblemkurs(int s, int block, const std::vector<int> &excluded, std::vector<int> &list,
                              int &count) const
{
    count = 0;
    if (block < 0 || block > MaxBlock || list.empty())
        return;
    // A double block is also taken by a course in either of its halves.
    const Ebenen e = ebenen(block);
    bool belegt = false;
    for (int x : e)
        belegt = belegt || m_blo.belegt(x, s) != 0;
    if (!belegt)
        return;
    int gefunden = 0;
    for (int x : e) {
        const BloTabelle::Spalte marke = m_blo.spalte(x, s);
        const int bis = gefunden ? gefunden - 1 : m_kursZahl;
        for (int i = 1; i <= bis; ++i)
            if (marke[i]) {
                gefunden = i;
                break;
            }
    }
    if (!gefunden)
        return;
    list[0] = gefunden;
    if (kurs(gefunden).status == 2)
        return;
    SucheWechselkurseZuFach(kurs(gefunden).label.left(3), excluded, list, count);
}

// ---- Exchange-chain search ----

namespace {

constexpr int Tiefe = 5;
constexpr int Listengroesse = 23; // elements 0..22
const QString KeinWechsel = QStringLiteral(" (kein Wechsel möglich !!)");

// Adds block b to the excluded blocks, with every block that shares its
// time: the halves of a double block, the double block of a half.
void schliesseAus(std::vector<int> &excluded, int b)
{
    auto add = [&](int x) {
        if (std::size_t(excluded[0]) + 1 < excluded.size()) {
            excluded[0] += 1;
            excluded[std::size_t(excluded[0])] = x;
        }
    };
    add(b);
    if (istDoppelblock(b)) {
        add(halbblockA(b));
        add(halbblockB(b));
    } else if (istHalbblock(b)) {
        add(doppelblockVon(b));
    }
}

} // namespace

bool Modell::freiNach(int s, int b, const int *weg, int n, int quellBlock) const
{
    if (b < 1 || b > MaxBlock)
        return false;
    if (geschuetzt(s) && b != quellBlock)
        return false;
    for (int e : ebenen(b)) {
        int belegt = m_blo.belegt(e, s);
        for (int i = 0; i < n; ++i)
            if (weg[i] > 0 && m_blo(e, weg[i], s))
                --belegt;
        if (belegt != 0)
            return false;
    }
    return true;
}

// Checks a whole chain against the model before anything moves: every
// course left holds the student at that moment, every course joined is
// placed and, once all moves are done, shares no block with another course
// of the student; a block to be freed is free at the end.
bool Modell::kettePasst(int s, const Zug *zuege, int anzahl, int freiBlock) const
{
    std::array<int, MaxBlock + 1> belegt {};
    for (int b = 0; b <= MaxBlock; ++b)
        belegt[std::size_t(b)] = m_blo.belegt(b, s);
    auto ebenenZaehlen = [&](int b, int delta) {
        for (int e : ebenen(b))
            belegt[std::size_t(e)] += delta;
    };
    std::array<int, Tiefe + 2> weg {}, dazu {};
    int nWeg = 0, nDazu = 0;
    auto enthaelt = [](const std::array<int, Tiefe + 2> &a, int n, int k) {
        for (int i = 0; i < n; ++i)
            if (a[std::size_t(i)] == k)
                return true;
        return false;
    };
    auto sitztIn = [&](int k) {
        const int b = int(kurs(k).block);
        const bool real = b >= 1 && m_blo(b, k, s) && !enthaelt(weg, nWeg, k);
        return real || (enthaelt(dazu, nDazu, k) && !enthaelt(weg, nWeg, k));
    };
    for (int i = 0; i < anzahl; ++i) {
        const Zug &z = zuege[i];
        const int bt = int(kurs(z.nach).block);
        if (bt < 1 || sitztIn(z.nach))
            return false;
        if (z.von != 0) {
            if (!sitztIn(z.von))
                return false;
            ebenenZaehlen(int(kurs(z.von).block), -1);
            weg[std::size_t(nWeg++)] = z.von;
        } else if (kurs(z.nach).status == 2 || !m_blo(0, warteZeile(z.nach), s)) {
            return false;
        }
        ebenenZaehlen(bt, +1);
        dazu[std::size_t(nDazu++)] = z.nach;
    }
    for (int i = 0; i < nDazu; ++i)
        for (int e : ebenen(int(kurs(dazu[std::size_t(i)]).block)))
            if (belegt[std::size_t(e)] != 1)
                return false;
    if (freiBlock > 0)
        for (int e : ebenen(freiBlock))
            if (belegt[std::size_t(e)] != 0)
                return false;
    return true;
}

void Modell::beschreibeFolge(const int *kurse, int n, bool gefunden)
{
    m_folge.resize(0);
    for (int i = 0; i < n; ++i) {
        const Kurs &c = kurs(kurse[i]);
        char zahl[24];
        const auto ende = std::to_chars(zahl, zahl + sizeof zahl, c.platziert).ptr;
        if (i > 0)
            m_folge += QLatin1String(" > ");
        m_folge += c.label;
        m_folge += QLatin1Char('(');
        m_folge += QLatin1String(zahl, int(ende - zahl));
        m_folge += QLatin1Char(')');
    }
    if (!gefunden)
        m_folge += KeinWechsel;
}

// The search below the target: at each level the course that keeps the
// student busy in the block to be freed (the problem course) and its
// parallel courses as candidates. A candidate is free when the student is
// free in its block once the chain has taken him out of the source course
// and out of the problem course of every level down to this one.
class Modell::Kettensuche {
public:
    Kettensuche(const Modell &m, int s, int ziel, int quelle, int zielBlock, int quellBlock)
        : m_m(m), m_s(s), m_ziel(ziel), m_quelle(quelle), m_zielBlock(zielBlock), m_quellBlock(quellBlock)
    {
        for (auto &l : m_listen)
            l.assign(Listengroesse, 0);
        m_ausschluss.assign(Listengroesse, 0);
    }

    // Depth of the chain found, 0 when none.
    int suche()
    {
        m_pfad[0] = m_zielBlock;
        ausschliessen(0);
        m_m.SucheProblemkurs(m_s, m_zielBlock, m_ausschluss, m_listen[1], m_anzahl[1]);
        return knoten(1) ? m_tiefe : 0;
    }

    // The moves, deepest first, ending with the move into the target.
    int zuege(Zug *out) const
    {
        int n = 0;
        for (int d = m_tiefe; d >= 1; --d)
            out[n++] = {kandidat(d), problem(d)};
        if (m_ziel > 0)
            out[n++] = {m_ziel, m_quelle};
        return n;
    }

    // Appends the courses of the chain from the top, problem course and
    // candidate of each level, to kurse[n..]; returns the new n.
    int pfad(int *kurse, int n) const
    {
        for (int d = 1; d <= m_tiefe; ++d) {
            kurse[n++] = problem(d);
            kurse[n++] = kandidat(d);
        }
        return n;
    }

    // The course that keeps the student busy in the target block, 0 when
    // there is none (the list starts empty).
    int ersterProblemkurs() const { return problem(1); }

private:
    int kandidat(int d) const { return m_listen[std::size_t(d)][std::size_t(m_wahl[std::size_t(d)])]; }
    int problem(int d) const { return m_listen[std::size_t(d)][0]; }

    // Excluded blocks: the target block and the blocks of the path down to
    // level d, each with the blocks that share its time.
    void ausschliessen(int d)
    {
        m_ausschluss[0] = 0;
        for (int i = 0; i <= d; ++i)
            schliesseAus(m_ausschluss, m_pfad[std::size_t(i)]);
    }

    bool knoten(int d)
    {
        const std::vector<int> &liste = m_listen[std::size_t(d)];
        const int n = m_anzahl[std::size_t(d)];
        // Courses the chain leaves by this level: the source and the problem
        // course of each level, each once.
        std::array<int, Tiefe + 1> weg {};
        int nWeg = 0;
        auto verlassen = [&](int k) {
            for (int i = 0; i < nWeg; ++i)
                if (weg[std::size_t(i)] == k)
                    return;
            weg[std::size_t(nWeg++)] = k;
        };
        if (m_quelle > 0)
            verlassen(m_quelle);
        for (int i = 1; i <= d; ++i)
            verlassen(problem(i));

        std::array<bool, Listengroesse> frei {};
        for (int i = 1; i <= n; ++i) {
            const int B = int(m_m.kurs(liste[std::size_t(i)]).block);
            if (B == 0)
                continue; // never into a course that lies in no block
            if (m_m.freiNach(m_s, B, weg.data(), nWeg, m_quellBlock)) {
                frei[std::size_t(i)] = true;
                m_wahl[std::size_t(d)] = i;
                m_tiefe = d;
                Zug z[Tiefe + 1];
                const int nz = zuege(z);
                if (m_m.kettePasst(m_s, z, nz, m_ziel < 0 ? m_zielBlock : 0))
                    return true;
            }
        }
        if (d == Tiefe)
            return false;
        for (int i = 1; i <= n; ++i) {
            const int B = int(m_m.kurs(liste[std::size_t(i)]).block);
            if (B == 0 || frei[std::size_t(i)])
                continue;
            m_wahl[std::size_t(d)] = i;
            m_pfad[std::size_t(d)] = B;
            ausschliessen(d);
            m_m.SucheProblemkurs(m_s, B, m_ausschluss, m_listen[std::size_t(d + 1)], m_anzahl[std::size_t(d + 1)]);
            if (knoten(d + 1))
                return true;
        }
        return false;
    }

    const Modell &m_m;
    int m_s, m_ziel, m_quelle, m_zielBlock, m_quellBlock;
    std::array<std::vector<int>, Tiefe + 2> m_listen;
    std::vector<int> m_ausschluss;
    std::array<int, Tiefe + 2> m_anzahl {};
    std::array<int, Tiefe + 2> m_wahl {};
    std::array<int, Tiefe + 2> m_pfad {};
    int m_tiefe = 0;
};

bool Modell::kannFreiwerden(int s, int b) const
{
    // The test mode of SchWechselPruefExtrem for target -b and no source.
    if (s < 1 || s > m_schZahl || b < 1 || b > MaxBlock)
        return false;
    const int keineQuelle = 0;
    if (freiNach(s, b, &keineQuelle, 1, 0))
        return true;
    Kettensuche suche(*this, s, -b, 0, b, 0);
    return suche.suche() != 0;
}

Ergebnis Modell::SchWechselPruefExtrem(int &student, int target, int source, bool &perform)
{
    beschreibeFolge(nullptr, 0, false);
    const bool ausfuehren = perform && target > 0;
    perform = false;
    const int s = student;
    if (s < 1 || s > m_schZahl || target == 0 || target > m_kursZahl || source < 0 || source > m_kursZahl)
        return {};
    const int quellBlock = source > 0 ? int(kurs(source).block) : 0;
    const int zielBlock = target < 0 ? -target : int(kurs(target).block);
    // A move needs a placed target and a placed source.
    if (zielBlock < 1 || zielBlock > MaxBlock || (source > 0 && quellBlock < 1))
        return {};

    // The courses Folge names: the source, the target, then the chain.
    std::array<int, 2 * Tiefe + 3> folge {};
    int nf = 0;
    if (source > 0)
        folge[std::size_t(nf++)] = source;
    if (target > 0)
        folge[std::size_t(nf++)] = target;

    Zug zuege[Tiefe + 1];
    int nz = 0;
    if (freiNach(s, zielBlock, &source, 1, quellBlock)) {
        if (target > 0) {
            zuege[nz++] = {target, source};
            if (ausfuehren) {
                // A student who is not waiting in the right row is refused
                // with a message; a refused move is no success.
                const Ergebnis e = SchWechsel(s, target, source);
                if (!e.erfolg) {
                    beschreibeFolge(folge.data(), nf, false);
                    return e;
                }
            } else if (!zugMoeglich(s, target, source)) {
                beschreibeFolge(folge.data(), nf, false);
                return {};
            }
        }
        if (!ausfuehren)
            student = 0;
        beschreibeFolge(folge.data(), nf, true);
        perform = true;
        return {true, {}};
    }

    Kettensuche suche(*this, s, target, source, zielBlock, quellBlock);
    if (suche.suche() == 0) {
        if (suche.ersterProblemkurs() > 0)
            folge[std::size_t(nf++)] = suche.ersterProblemkurs();
        beschreibeFolge(folge.data(), nf, false);
        return {};
    }
    nz = suche.zuege(zuege);
    beschreibeFolge(folge.data(), suche.pfad(folge.data(), nf), true);
    if (ausfuehren) {
        for (int i = 0; i < nz; ++i)
            SchWechsel(s, zuege[i].nach, zuege[i].von);
    } else {
        student = 0;
    }
    perform = true;
    return {true, {}};
}

} // namespace BlockungsMethoden
