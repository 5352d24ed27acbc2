// Placing courses into blocks and taking them out again, and the block
// occupancy that the window's count captions show and the searches read.
#include "blocking/Modell.h"

#include <stdexcept>

namespace BlockungsMethoden {

void Modell::KursInBlock(int k, int b)
{
    if (k < 1 || k > m_kursZahl || b < 1 || b > MaxBlock)
        return;
    Kurs &c = kurs(k);
    if (c.pool == k || istBasis(c.label) || c.block == b)
        return;
    // One block per course: a placed course leaves its block first.
    if (c.block > 0)
        KursAusBlock(k, int(c.block));
    c.block = b;
    const int q = c.status == 0 ? int(c.pool) : k;
    for (int s = 1; s <= m_schZahl; ++s) {
        if (!m_blo(0, q, s) || !SchPasstInBlock(s, b))
            continue;
        markiere(b, k, s, true);
        m_blo.set(b, k, 0, true);
        m_blo.set(b, 0, 0, true);
        m_blo.set(0, q, s, false);
        c.platziert += 1;
        kurs(q).wartend -= 1;
    }
}

void Modell::KursAusBlock(int k, int b)
{
    if (k < 1 || k > m_kursZahl || b < 1 || b > MaxBlock)
        return;
    Kurs &c = kurs(k);
    // Only the block the course lies in holds its students; another block
    // would leave the counts out of step with the marks.
    if (c.block != b)
        return;
    const int q = c.status == 0 ? int(c.pool) : k;
    for (int s = 1; s <= m_schZahl; ++s) {
        if (!m_blo(b, k, s))
            continue;
        markiere(b, k, s, false);
        m_blo.set(0, q, s, true);
        kurs(q).wartend += 1;
        Schueler &x = schueler(s);
        if (x.schutz == QLatin1String("2"))
            x.schutz = QStringLiteral("0");
    }
    c.platziert = 0;
    m_blo.set(b, k, 0, false);
    c.block = 0;
}

void Modell::KursZurueck(int k)
{
    if (k >= 1 && k <= m_kursZahl && kurs(k).block > 0)
        KursAusBlock(k, int(kurs(k).block));
}

void Modell::FachZurueck(const QString &code)
{
    for (int k = 1; k <= m_kursZahl; ++k) {
        const Kurs &c = kurs(k);
        if (!istBasis(c.label) && gleichesFach(c.label, code) && c.block > 0)
            KursZurueck(k);
    }
}

void Modell::LeseSchuelerAusKurs(int b, int k, std::vector<int> &list) const
{
    if (list.empty())
        return;
    int n = 0;
    for (int s = 1; s <= m_schZahl; ++s)
        if (m_blo(b, k, s) && std::size_t(n) + 1 < list.size())
            list[std::size_t(++n)] = s;
    list[0] = n;
}

int Modell::blockLast(int b) const
{
    int summe = 0;
    for (int k = 1; k <= m_kursZahl; ++k)
        if (kurs(k).block == b)
            summe += int(kurs(k).platziert);
    return summe;
}

int Modell::SchBl(int index) const
{
    if (index >= 0 && index <= 12) {
        const int b = index + 1;
        return istDoppelblock(b) ? blockLast(b) + blockLast(halbblockA(b)) : blockLast(b);
    }
    if (index >= 14 && index <= 20 && index % 2 == 0) {
        const int d = (index - 12) / 2;
        return blockLast(halbblockB(d)) + blockLast(d);
    }
    throw std::out_of_range("SchBl: no count label with this index");
}

int Modell::SchBlVonBlock(int n) const
{
    if (istHalbblock(n) && n % 2 == 0)
        return SchBl((n - ErsterHalbblock) / 2);
    return SchBl(n - 1);
}

} // namespace BlockungsMethoden
