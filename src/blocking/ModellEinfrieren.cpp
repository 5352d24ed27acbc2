// Freezing courses (they keep their students together) and unfreezing them.
#include "blocking/Modell.h"

namespace BlockungsMethoden {

bool Modell::KursEinfrieren(int k)
{
    if (k < 1 || k > m_kursZahl)
        return false;
    Kurs &c = kurs(k);
    if (c.status == 1 || c.block < 1 || istBasis(c.label))
        return false;
    c.status = 2;
    return true;
}

int Modell::FachEinfrieren(const QString &code)
{
    std::vector<int> kurse(std::size_t(m_kursZahl) + 2, 0);
    int n = 0;
    SucheAlleKurseFach(code, kurse, n);
    for (int i = 1; i <= n; ++i)
        KursEinfrieren(kurse[std::size_t(i)]);
    // Counts the courses listed for the subject, including those KursEinfrieren refused.
    return n;
}

void Modell::KursAuftauen(int k)
{
    if (k < 1 || k > m_kursZahl)
        return;
    Kurs &c = kurs(k);
    if (c.parallel < 2 || istBasis(c.label))
        return;
    // The status is reset before the pool check, so a course with nobody waiting is unfrozen too.
    c.status = 0;
    const int p = int(c.pool);
    // With p == k the move below would zero the count and clear the flags it had just set.
    if (c.wartend <= 0 || p < 1 || p == k)
        return;
    // Count and flags move together: 3 waiting here and 5 in the pool become 0 and 8.
    kurs(p).wartend += c.wartend;
    c.wartend = 0;
    for (int s = 1; s <= m_schZahl; ++s)
        if (m_blo(0, k, s)) {
            m_blo.set(0, p, s, true);
            m_blo.set(0, k, s, false);
        }
}

void Modell::FachAuftauen(const QString &code)
{
    for (int k = 1; k <= m_kursZahl; ++k) {
        const Kurs &c = kurs(k);
        // KursAuftauen does not check the status itself, so status 1 must be kept out here.
        if (!istBasis(c.label) && gleichesFach(c.label, code) && c.status == 2)
            KursAuftauen(k);
    }
}

} // namespace BlockungsMethoden
