#include "reports/OStUeberschneidung.h"

#include "common/text/TextUtil.h"

#include <QHash>
#include <QSet>
#include <QtAlgorithms>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace OStAuswertung::Ueberschneidung {

bool Matrix::operator==(const Matrix &o) const
{
    if (n != o.n || namen != o.namen || zellen.ub1() != o.zellen.ub1() || zellen.ub2() != o.zellen.ub2())
        return false;
    for (int i = 0; i <= zellen.ub1(); ++i)
        for (int j = 0; j <= zellen.ub2(); ++j)
            if (zellen(i, j) != o.zellen(i, j))
                return false;
    return true;
}

Matrix BerechneMatrix(const QStringList &faecher, const std::vector<Belegung> &belegungen, bool hatSchueler)
{
    Matrix m;
    m.n = int(faecher.size());
    m.namen = QStringList() << QString() << faecher << QString();
    m.zellen.resize(m.n + 1, m.n + 1);

    if (hatSchueler && m.n > 0) {
        // The places of each code, in any letter case; a code of both
        // lists has two.
        QHash<QString, std::vector<int>> stellen;
        for (int p = 1; p <= m.n; ++p)
            stellen[globalsModule::kuerzelSchluessel(faecher.at(p - 1))].push_back(p);

        // Each student's places, once per membership row.
        QHash<qint64, std::vector<int>> proSchueler;
        for (const Belegung &b : belegungen) {
            const auto it = stellen.constFind(globalsModule::kuerzelSchluessel(b.fach));
            if (it == stellen.cend())
                continue;
            std::vector<int> &orte = proSchueler[b.schueler];
            orte.insert(orte.end(), it->begin(), it->end());
        }

        std::vector<std::pair<int, qint64>> zaehler; // place, c_p(s)
        for (std::vector<int> &orte : proSchueler) {
            std::sort(orte.begin(), orte.end());
            zaehler.clear();
            for (int p : orte) {
                if (!zaehler.empty() && zaehler.back().first == p)
                    ++zaehler.back().second;
                else
                    zaehler.emplace_back(p, 1);
            }
            for (std::size_t a = 0; a < zaehler.size(); ++a) {
                const auto [pa, ca] = zaehler[a];
                m.zellen(pa, pa) += ca;
                for (std::size_t b = a + 1; b < zaehler.size(); ++b) {
                    const auto [pb, cb] = zaehler[b];
                    m.zellen(pa, pb) += ca * cb;
                    m.zellen(pb, pa) += ca * cb;
                }
            }
        }
    }
    for (int p = 1; p <= m.n; ++p)
        if (m.zellen(p, p) == 0)
            m.namen[p] = QString();
    return m;
}

qint64 Schwelle(const QString &mindest)
{
    // Far beyond any number of students; keeps the cut inside qint64.
    constexpr double Grenze = 1e15;
    return qint64(std::trunc(std::clamp(globalsModule::zahlAmAnfang(mindest) - 1.0, -Grenze, Grenze)));
}

QStringList &Kombinationen::liste(int groesse)
{
    switch (groesse) {
    case 6: return sechs;
    case 5: return fuenf;
    case 4: return vier;
    default: return drei;
    }
}

const QStringList &Kombinationen::liste(int groesse) const
{
    return const_cast<Kombinationen *>(this)->liste(groesse);
}

namespace {

// A set of places 0..n + 1 as bits.
class Maske {
public:
    explicit Maske(int stellen = 0) : m_w(std::size_t(stellen / 64 + 1), 0) {}
    void setze(int p) { m_w[std::size_t(p / 64)] |= quint64(1) << (p % 64); }
    Maske und(const Maske &o) const
    {
        Maske r = *this;
        for (std::size_t i = 0; i < m_w.size(); ++i)
            r.m_w[i] &= o.m_w[i];
        return r;
    }
    int anzahl() const
    {
        int z = 0;
        for (quint64 w : m_w)
            z += qPopulationCount(w);
        return z;
    }
    // The places in ascending order.
    template <class F>
    void fuerJede(F f) const
    {
        for (std::size_t i = 0; i < m_w.size(); ++i)
            for (quint64 w = m_w[i]; w; w &= w - 1)
                f(int(i * 64 + qCountTrailingZeroBits(w)));
    }

private:
    std::vector<quint64> m_w;
};

} // namespace

Kombinationen suche(const Matrix &m, qint64 schwelle)
{
    Kombinationen k;
    const int n = m.n;
    std::vector<bool> kandidat(std::size_t(n + 2), false);
    Maske alle(n + 2);
    for (int x = 1; x <= n; ++x)
        if (m(x, x) > schwelle) {
            kandidat[std::size_t(x)] = true;
            alle.setze(x);
        }
    // frei[x]: the later candidates that share no student with x.
    std::vector<Maske> frei(std::size_t(n + 2), Maske(n + 2));
    for (int x = 1; x <= n; ++x)
        for (int y = x + 1; y <= n; ++y)
            if (kandidat[std::size_t(x)] && kandidat[std::size_t(y)] && m(x, y) == 0 && m(y, x) == 0)
                frei[std::size_t(x)].setze(y);

    std::vector<int> satz;
    auto eintragen = [&] {
        QStringList codes;
        for (int p : satz)
            codes << m.namen.value(p);
        k.liste(int(satz.size())) << codes.join(QLatin1Char(','));
        k.gefunden = true;
    };
    // Depth first in ascending places: the sets of each size come in the
    // order of their places.
    std::function<void(const Maske &)> erweitere = [&](const Maske &moeglich) {
        if (int(satz.size()) + moeglich.anzahl() < 3)
            return;
        moeglich.fuerJede([&](int y) {
            satz.push_back(y);
            if (satz.size() >= 3)
                eintragen();
            if (satz.size() < 6) {
                // Only later places: bits at or below y are not in frei[y].
                erweitere(moeglich.und(frei[std::size_t(y)]));
            }
            satz.pop_back();
        });
    };
    erweitere(alle);
    return k;
}

namespace {

// A set of at most six code numbers (1..1023), sorted, packed ten bits
// each: equal keys, equal sets.
constexpr int BitsJeCode = 10;
constexpr int HoechsteNummer = (1 << BitsJeCode) - 1;

quint64 schluessel(const int *nummern, int anzahl)
{
    quint64 k = 0;
    for (int i = 0; i < anzahl; ++i)
        k = (k << BitsJeCode) | quint64(nummern[i]);
    return k;
}

} // namespace

bool bereinigeMitTeilmengen(Kombinationen &k)
{
    // Every code, ignoring letter case, gets a number; a set becomes its
    // sorted numbers. A set with two equal codes or the wrong number of
    // codes leaves the subset test, and nothing has changed yet.
    QHash<QString, int> nummer;
    using Satz = std::array<int, 6>;
    std::array<std::vector<Satz>, 7> saetze; // by size 3..6
    for (int g = 3; g <= 6; ++g)
        for (const QString &text : k.liste(g)) {
            const QStringList codes = text.split(QLatin1Char(','));
            if (codes.size() != g)
                return false;
            Satz satz {};
            for (int i = 0; i < g; ++i) {
                const QString code = codes.at(i).toCaseFolded();
                auto it = nummer.constFind(code);
                if (it == nummer.cend()) {
                    if (nummer.size() >= HoechsteNummer)
                        return false;
                    it = nummer.insert(code, int(nummer.size()) + 1);
                }
                satz[std::size_t(i)] = *it;
            }
            std::sort(satz.begin(), satz.begin() + g);
            if (std::adjacent_find(satz.begin(), satz.begin() + g) != satz.begin() + g)
                return false;
            saetze[std::size_t(g)].push_back(satz);
        }
    // enthalten[g]: every g-subset of a larger set, as it stood on entry.
    std::array<QSet<quint64>, 6> enthalten;
    for (int gross = 4; gross <= 6; ++gross)
        for (const Satz &satz : saetze[std::size_t(gross)])
            for (unsigned wahl = 1; wahl < (1u << gross); ++wahl) {
                const int g = qPopulationCount(wahl);
                if (g < 3 || g >= gross)
                    continue;
                int teil[6];
                int t = 0;
                for (int i = 0; i < gross; ++i)
                    if (wahl & (1u << i))
                        teil[t++] = satz[std::size_t(i)];
                enthalten[std::size_t(g)].insert(schluessel(teil, g));
            }
    for (int g = 3; g <= 5; ++g) {
        QStringList &liste = k.liste(g);
        for (int i = 0; i < liste.size(); ++i)
            if (enthalten[std::size_t(g)].contains(schluessel(saetze[std::size_t(g)][std::size_t(i)].data(), g)))
                liste[i] = QString();
    }
    return true;
}

void bereinigeDurchZaehlen(Kombinationen &k)
{
    // Stage by stage, smallest list first: a list is read as a larger list
    // only before its own stage changes it.
    for (int klein = 3; klein <= 5; ++klein) {
        QStringList &liste = k.liste(klein);
        for (int i = 0; i < liste.size(); ++i) {
            const QStringList e = liste.at(i).split(QLatin1Char(','));
            for (int gross = klein + 1; gross <= 6; ++gross)
                for (const QString &satz : k.liste(gross)) {
                    const QStringList f = satz.split(QLatin1Char(','));
                    int gleich = 0;
                    for (const QString &a : e)
                        for (const QString &b : f)
                            if (a.compare(b, Qt::CaseInsensitive) == 0)
                                ++gleich;
                    if (gleich == klein)
                        liste[i] = QString();
                }
        }
    }
}

void Bereinige(Kombinationen &k)
{
    if (!bereinigeMitTeilmengen(k))
        bereinigeDurchZaehlen(k);
}

} // namespace OStAuswertung::Ueberschneidung
