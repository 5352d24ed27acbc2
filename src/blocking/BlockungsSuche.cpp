// Course and student searches of a subject, and the exchange-chain search.
#include "BlockungsIntern.h"
#include "BlockungsMethoden.h"

#include "common/db/globalsModule.h"

#include <array>

using globalsModule::KuNam;
using globalsModule::KursZahl;
using globalsModule::ku;
using globalsModule::SchZahl;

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

void SucheAlleKurseFach(const QString &code, std::vector<int> &list, int &count)
{
    count = 0;
    const QStringView c(code);
    for (int k = 1; k <= KursZahl; ++k) {
        const QString &lab = KuNam(k, 0);
        if (!intern::istBasis(lab) && intern::gleichesFach(lab, c))
            anhaengen(list, count, k);
    }
}

void SucheGeblKurseFach(const QString &code, std::vector<int> &list, int &count)
{
    count = 0;
    const QStringView c(code);
    for (int i = 1; i <= KursZahl; ++i) {
        const int p = ku(i, 3);
        if (p >= 1 && p != i && intern::gleichesFach(KuNam(i, 0), c) && ku(i, 1) > 0)
            anhaengen(list, count, i);
    }
    if (!list.empty())
        list[0] = count;
}

void SucheSchuelerUmwahl(const QString &code, std::vector<int> &list, std::vector<int> &courses)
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
        if (r < 1 || ku(r, 5) <= 0)
            return;
        for (int s = 1; s <= SchZahl; ++s)
            if (Blo(0, r, s))
                anhaengen(list, count, s);
    };
    sammle(ku(courses[1], 3));
    for (int i = 1; i <= n; ++i)
        sammle(courses[std::size_t(i)]);
    list[0] = count;
}

void SucheWechselkurseZuFach(const QString &code, std::vector<int> excluded, std::vector<int> &list, int &count)
{
    count = 0;
    if (list.empty())
        return;
    const int problem = list[0];
    const QStringView c(code);
    for (int k = 1; k <= KursZahl; ++k) {
        const QString &lab = KuNam(k, 0);
        if (!intern::gleichesFach(lab, c) || intern::istBasis(lab))
            continue;
        if (k == problem || ku(k, 2) != 0 || ausgeschlossen(excluded, ku(k, 1)))
            continue;
        if (count < 15)
            anhaengen(list, count, k);
    }
}

void SucheProblemkurs(int s, int block, std::vector<int> excluded, std::vector<int> &list, int &count)
{
    count = 0;
    if (block < 0 || block > MaxBlock || list.empty())
        return;
    // A double block is also taken by a course in either of its halves.
    const bool doppel = block >= 1 && block < 5;
    const int h1 = 2 * block + 12, h2 = 2 * block + 13;
    if (Blo.belegt(block, s) == 0 && (!doppel || (Blo.belegt(h1, s) == 0 && Blo.belegt(h2, s) == 0)))
        return;
    int gefunden = 0;
    for (int i = 1; i <= KursZahl && !gefunden; ++i)
        if (Blo(block, i, s) || (doppel && (Blo(h1, i, s) || Blo(h2, i, s))))
            gefunden = i;
    if (!gefunden)
        return;
    list[0] = gefunden;
    if (ku(gefunden, 2) == 2)
        return;
    SucheWechselkurseZuFach(KuNam(gefunden, 0).left(3), std::move(excluded), list, count);
}

// ---- Exchange-chain search ----

namespace {

constexpr int Tiefe = 5;
constexpr int Listengroesse = 23; // elements 0..22

// Blocks that share time with b: b itself, the halves of a double block,
// the double block of a half.
void schliesseAus(std::vector<int> &excluded, int b)
{
    auto add = [&](int x) {
        if (std::size_t(excluded[0]) + 1 < excluded.size()) {
            excluded[0] += 1;
            excluded[std::size_t(excluded[0])] = x;
        }
    };
    add(b);
    if (b >= 1 && b < 5) {
        add(2 * b + 12);
        add(2 * b + 13);
    } else if (b >= 14 && b <= MaxBlock) {
        add((b - 12) / 2);
    }
}

struct Zug {
    int nach; // course to join
    int von;  // course to leave, 0 = from the waiting row
};

// Checks a whole chain against the model before anything moves: every
// course left holds the student at that moment, every course joined is
// placed and, once all moves are done, shares no block with another course
// of the student; a block to be freed is free at the end.
bool kettePasst(int s, const Zug *zuege, int anzahl, int freiBlock)
{
    std::array<int, MaxBlock + 1> belegt {};
    for (int b = 0; b <= MaxBlock; ++b)
        belegt[std::size_t(b)] = Blo.belegt(b, s);
    auto ebenen = [&](int b, int delta) {
        belegt[std::size_t(b)] += delta;
        if (b >= 1 && b < 5) {
            belegt[std::size_t(2 * b + 12)] += delta;
            belegt[std::size_t(2 * b + 13)] += delta;
        }
    };
    std::array<int, 8> weg {}, dazu {};
    int nWeg = 0, nDazu = 0;
    auto enthaelt = [](const std::array<int, 8> &a, int n, int k) {
        for (int i = 0; i < n; ++i)
            if (a[std::size_t(i)] == k)
                return true;
        return false;
    };
    auto sitztIn = [&](int k) {
        const int b = ku(k, 1);
        const bool real = b >= 1 && Blo(b, k, s) && !enthaelt(weg, nWeg, k);
        return real || (enthaelt(dazu, nDazu, k) && !enthaelt(weg, nWeg, k));
    };
    for (int i = 0; i < anzahl; ++i) {
        const Zug &z = zuege[i];
        const int bt = ku(z.nach, 1);
        if (bt < 1 || sitztIn(z.nach))
            return false;
        if (z.von != 0) {
            if (!sitztIn(z.von))
                return false;
            ebenen(ku(z.von, 1), -1);
            weg[std::size_t(nWeg++)] = z.von;
        } else {
            if (ku(z.nach, 2) == 2 || !Blo(0, intern::warteZeile(z.nach), s))
                return false;
        }
        ebenen(bt, +1);
        dazu[std::size_t(nDazu++)] = z.nach;
    }
    for (int i = 0; i < nDazu; ++i) {
        const int k = dazu[std::size_t(i)];
        const int b = ku(k, 1);
        if (belegt[std::size_t(b)] != 1)
            return false;
        if (b < 5 && (belegt[std::size_t(2 * b + 12)] != 1 || belegt[std::size_t(2 * b + 13)] != 1))
            return false;
    }
    if (freiBlock > 0) {
        if (belegt[std::size_t(freiBlock)] != 0)
            return false;
        if (freiBlock < 5 && (belegt[std::size_t(2 * freiBlock + 12)] != 0 || belegt[std::size_t(2 * freiBlock + 13)] != 0))
            return false;
    }
    return true;
}

class Kettensuche {
public:
    Kettensuche(int s, int ziel, int quelle, int zielBlock, int quellBlock)
        : m_s(s), m_ziel(ziel), m_quelle(quelle), m_zielBlock(zielBlock), m_quellBlock(quellBlock)
    {
        for (auto &l : m_listen)
            l.assign(Listengroesse, 0);
    }

    // Depth of the chain found, 0 when none.
    int suche()
    {
        m_pfad[0] = m_zielBlock;
        SucheProblemkurs(m_s, m_zielBlock, ausschluss(0), m_listen[1], m_anzahl[1]);
        return knoten(1) ? m_tiefe : 0;
    }

    // The moves, deepest first, ending with the move into the target.
    int zuege(Zug *out) const
    {
        int n = 0;
        for (int d = m_tiefe; d >= 1; --d)
            out[n++] = {kandidat(d), m_listen[std::size_t(d)][0]};
        if (m_ziel > 0)
            out[n++] = {m_ziel, m_quelle};
        return n;
    }

private:
    int kandidat(int d) const { return m_listen[std::size_t(d)][std::size_t(m_wahl[std::size_t(d)])]; }

    // Excluded blocks: the target block and the blocks of the path down to
    // level d, each with the blocks that share its time.
    std::vector<int> ausschluss(int d) const
    {
        std::vector<int> ex(Listengroesse, 0);
        for (int i = 0; i <= d; ++i)
            schliesseAus(ex, m_pfad[std::size_t(i)]);
        return ex;
    }

    bool knoten(int d)
    {
        const std::vector<int> &liste = m_listen[std::size_t(d)];
        const int n = m_anzahl[std::size_t(d)];
        std::array<bool, Listengroesse> frei {};
        for (int i = 1; i <= n; ++i) {
            const int B = ku(liste[std::size_t(i)], 1);
            if (B == 0)
                continue; // never into a course that lies in no block
            if (B == m_quellBlock || SchPasstInBlock(m_s, B)) {
                frei[std::size_t(i)] = true;
                m_wahl[std::size_t(d)] = i;
                m_tiefe = d;
                Zug z[Tiefe + 1];
                const int nz = zuege(z);
                if (kettePasst(m_s, z, nz, m_ziel < 0 ? m_zielBlock : 0))
                    return true;
            }
        }
        if (d == Tiefe)
            return false;
        for (int i = 1; i <= n; ++i) {
            const int B = ku(liste[std::size_t(i)], 1);
            if (B == 0 || frei[std::size_t(i)])
                continue;
            m_wahl[std::size_t(d)] = i;
            m_pfad[std::size_t(d)] = B;
            SucheProblemkurs(m_s, B, ausschluss(d), m_listen[std::size_t(d + 1)], m_anzahl[std::size_t(d + 1)]);
            if (knoten(d + 1))
                return true;
        }
        return false;
    }

    int m_s, m_ziel, m_quelle, m_zielBlock, m_quellBlock;
    std::array<std::vector<int>, Tiefe + 2> m_listen;
    std::array<int, Tiefe + 2> m_anzahl {};
    std::array<int, Tiefe + 2> m_wahl {};
    std::array<int, Tiefe + 2> m_pfad {};
    int m_tiefe = 0;
};

QString beschreibe(int s, const Zug *zuege, int n)
{
    QStringList teile;
    for (int i = 0; i < n; ++i) {
        const QString von = zuege[i].von ? KuNam(zuege[i].von, 0) : QStringLiteral("-");
        teile << von + QStringLiteral(" > ") + KuNam(zuege[i].nach, 0);
    }
    return globalsModule::SchNam(s, 1) + QStringLiteral(": ") + teile.join(QStringLiteral(", "));
}

} // namespace

void SchWechselPruefExtrem(int &student, int target, int source, bool &perform)
{
    Folge.clear();
    const bool ausfuehren = perform && target > 0;
    perform = false;
    const int s = student;
    if (s < 1 || s > SchZahl || target == 0 || target > KursZahl || source < 0 || source > KursZahl)
        return;
    const int quellBlock = source > 0 ? ku(source, 1) : 0;
    const int zielBlock = target < 0 ? -target : ku(target, 1);
    // A move needs a placed target and a placed source.
    if (zielBlock < 1 || zielBlock > MaxBlock || (source > 0 && quellBlock < 1))
        return;

    Zug zuege[Tiefe + 1];
    int nz = 0;
    if (SchPasstInBlock(s, zielBlock) || zielBlock == quellBlock) {
        if (target > 0) {
            zuege[nz++] = {target, source};
            if (ausfuehren) {
                // Through SchWechsel, so a student who is not waiting in the
                // right row gets its message; a refused move is no success.
                if (!intern::wechsle(s, target, source))
                    return;
            } else if (!intern::zugMoeglich(s, target, source)) {
                return;
            }
        }
        if (!ausfuehren)
            student = 0;
        Folge = nz ? beschreibe(s, zuege, nz) : QString();
        perform = true;
        return;
    }

    Kettensuche suche(s, target, source, zielBlock, quellBlock);
    if (suche.suche() == 0)
        return;
    nz = suche.zuege(zuege);
    Folge = beschreibe(s, zuege, nz);
    if (ausfuehren) {
        for (int i = 0; i < nz; ++i)
            intern::wechsle(s, zuege[i].nach, zuege[i].von);
    } else {
        student = 0;
    }
    perform = true;
}

} // namespace BlockungsMethoden
