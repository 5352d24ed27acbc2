#include "common/text/Kurzname.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Kurzname {

namespace {

const QString Auslassung = QStringLiteral("…");

// What of a name is shown: the first a and the last b letters of the
// surname (whole when a + b reaches its length), the first v letters of
// the first name (whole when v reaches its length, else ending in ".").
struct Schnitt {
    int a = 0;
    int b = 0;
    int v = 0;
};

QString zusammen(const Eintrag &e, const Schnitt &s)
{
    const QString &n = e.nachname;
    const QString nach = s.a + s.b >= n.size() ? n : n.left(s.a) + Auslassung + n.right(s.b);
    if (e.vorname.isEmpty())
        return nach;
    const QString vor = s.v >= e.vorname.size() ? e.vorname : e.vorname.left(s.v) + QLatin1Char('.');
    return nach + QStringLiteral(", ") + vor;
}

int gemeinsamVorn(const QString &x, const QString &y)
{
    const int n = int(std::min(x.size(), y.size()));
    int i = 0;
    while (i < n && x.at(i) == y.at(i))
        ++i;
    return i;
}

int gemeinsamHinten(const QString &x, const QString &y)
{
    const int n = int(std::min(x.size(), y.size()));
    int i = 0;
    while (i < n && x.at(x.size() - 1 - i) == y.at(y.size() - 1 - i))
        ++i;
    return i;
}

// The surname cut to t letters, half from each end (the front gets the odd
// one), at least one at each end.
Schnitt mitte(int t, int v)
{
    t = std::max(t, 2);
    return {(t + 1) / 2, t / 2, v};
}

class Kuerzer {
public:
    Kuerzer(const Eintrag &e, const Mass &mass) : m_e(e), m_mass(mass) {}

    bool passt(const Schnitt &s) const { return m_mass(zusammen(m_e, s), m_e) <= m_e.breite; }

    // Rules 1 to 3 with at least k letters of the first name.
    Schnitt schneide(int k) const
    {
        const int n = int(m_e.nachname.size());
        const int vn = int(m_e.vorname.size());
        k = std::clamp(k, std::min(1, vn), vn);
        for (int v = vn; v >= k; --v)
            if (passt({n, 0, v}))
                return {n, 0, v};
        for (int t = n - 1; t >= 2; --t)
            if (passt(mitte(t, k)))
                return mitte(t, k);
        for (int v = k - 1; v >= std::min(1, vn); --v)
            if (passt(mitte(2, v)))
                return mitte(2, v);
        return mitte(2, std::min(1, vn));
    }

    // Rule 4: the cut moved so that the first `vorn` letters of the surname
    // stay (the end giving letters up until the text fits), or the last
    // `hinten` (the front giving them up); the one that keeps more. Nothing
    // when neither fits.
    std::optional<Schnitt> verschiebe(const Schnitt &s, int vorn, int hinten) const
    {
        const int n = int(m_e.nachname.size());
        const int t = s.a + s.b;
        std::optional<Schnitt> best;
        const auto nimm = [&](const Schnitt &c) {
            if (c.a + c.b < n && passt(c) && (!best || c.a + c.b > best->a + best->b))
                best = c;
        };
        if (vorn < n) {
            Schnitt c {std::max(s.a, vorn), 0, s.v};
            c.b = std::max(0, t - c.a);
            while (c.b > 0 && !passt(c))
                --c.b;
            nimm(c);
        }
        if (hinten < n) {
            Schnitt c {0, std::max(s.b, hinten), s.v};
            c.a = std::max(1, t - c.b);
            while (c.a > 1 && !passt(c))
                --c.a;
            nimm(c);
        }
        return best;
    }

private:
    const Eintrag &m_e;
    const Mass &m_mass;
};

} // namespace

QString voll(const QString &nachname, const QString &vorname)
{
    return vorname.isEmpty() ? nachname : nachname + QStringLiteral(", ") + vorname;
}

QStringList texte(const std::vector<Eintrag> &eintraege, const Mass &mass)
{
    const std::size_t anzahl = eintraege.size();
    // The first-name letters that tell a name from the others with its
    // surname.
    std::map<QString, std::vector<std::size_t>> nachNachname;
    for (std::size_t i = 0; i < anzahl; ++i)
        nachNachname[eintraege[i].nachname].push_back(i);
    std::vector<Schnitt> schnitte(anzahl);
    QStringList out;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Eintrag &e = eintraege[i];
        int k = 1;
        for (std::size_t j : nachNachname[e.nachname])
            if (eintraege[j].vorname != e.vorname)
                k = std::max(k, gemeinsamVorn(e.vorname, eintraege[j].vorname) + 1);
        schnitte[i] = Kuerzer(e, mass).schneide(k);
        out << zusammen(e, schnitte[i]);
    }

    // Different names that still read alike: the cut surnames move their
    // cuts to where the surnames differ. A few rounds settle what a move
    // may newly make alike.
    for (int runde = 0; runde < 3; ++runde) {
        std::map<QString, std::vector<std::size_t>> gleich;
        for (std::size_t i = 0; i < anzahl; ++i)
            gleich[out.at(int(i))].push_back(i);
        bool geaendert = false;
        for (const auto &[text, gruppe] : gleich) {
            for (std::size_t i : gruppe) {
                const Eintrag &e = eintraege[i];
                const Schnitt &s = schnitte[i];
                if (s.a + s.b >= e.nachname.size())
                    continue;
                int vorn = 0, hinten = 0;
                bool anderer = false;
                for (std::size_t j : gruppe) {
                    const Eintrag &f = eintraege[j];
                    if (f.nachname == e.nachname)
                        continue;
                    anderer = true;
                    vorn = std::max(vorn, gemeinsamVorn(e.nachname, f.nachname) + 1);
                    hinten = std::max(hinten, gemeinsamHinten(e.nachname, f.nachname) + 1);
                }
                if (!anderer)
                    continue;
                if (const auto neu = Kuerzer(e, mass).verschiebe(s, vorn, hinten)) {
                    schnitte[i] = *neu;
                    out[int(i)] = zusammen(e, *neu);
                    geaendert = true;
                }
            }
        }
        if (!geaendert)
            break;
    }
    return out;
}

} // namespace Kurzname
