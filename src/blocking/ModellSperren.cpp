// Locking and releasing a course from the course lists.
#include "blocking/Modell.h"

namespace BlockungsMethoden {

void Modell::KursSperren(int k) { kurs(k).status = 2; }

bool Modell::KursFreigeben(int k)
{
    Kurs &c = kurs(k);
    if (c.status != 2)
        return false;
    // An open course keeps nobody of its own: its waiting students join the
    // group's pool, where the open course takes its students from. Without
    // a pool they would be lost from sight, so the course stays locked.
    const int p = int(c.pool);
    const bool ohnePool = p < 1 || p == k || p > m_kursZahl;
    if (ohnePool && c.wartend > 0)
        return false;
    c.status = 0;
    if (ohnePool)
        return true;
    for (int s = 1; s <= m_schZahl; ++s) {
        if (!m_blo(0, k, s))
            continue;
        m_blo.set(0, k, s, false);
        m_blo.set(0, p, s, true);
        c.wartend -= 1;
        kurs(p).wartend += 1;
    }
    return true;
}

} // namespace BlockungsMethoden
