#include "common/text/Kurzname.h"
#include "common/text/Namensform.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <QSet>

namespace Kurzname {

namespace {

const QString Auslassung = QStringLiteral("…");
// Between the cells of a name with a first-name column, where two names are
// compared; no name holds it.
const QChar Zellgrenze(0x1f);

// What of a name is shown: the first a and the last b letters of the
// surname (whole when a + b reaches its length and there is no window),
// with m letters from p between them where the surname differs from
// another in its middle; the first v letters of the first name (whole when
// v + w reaches its length, else ending in "." or, with w, in "…" and its
// last w letters).
struct Schnitt {
    int a = 0;
    int b = 0;
    int v = 0;
    int p = 0;
    int m = 0;
    int w = 0;
};

bool geteilt(const Eintrag &e) { return e.breiteVorname >= 0; }

QString nachTeil(const Eintrag &e, const Schnitt &s)
{
    const QString &n = e.nachname;
    if (s.m == 0 && s.a + s.b >= n.size())
        return n;
    QString t = n.left(s.a);
    if (s.m > 0)
        t += Auslassung + n.mid(s.p, s.m);
    return t + Auslassung + n.right(s.b);
}

QString vorTeil(const Eintrag &e, const Schnitt &s)
{
    const QString &v = e.vorname;
    if (s.v + s.w >= v.size())
        return v;
    return v.left(s.v) + (s.w > 0 ? Auslassung + v.right(s.w) : QStringLiteral("."));
}

QString zusammen(const Eintrag &e, const Schnitt &s)
{
    const QString nach = nachTeil(e, s);
    return e.vorname.isEmpty() ? nach : nach + QStringLiteral(", ") + vorTeil(e, s);
}

// What two names must not share: the text, or both cells.
QString schluessel(const Eintrag &e, const Schnitt &s)
{
    return geteilt(e) ? nachTeil(e, s) + Zellgrenze + vorTeil(e, s) : zusammen(e, s);
}

QString vollSchluessel(const Eintrag &e)
{
    return geteilt(e) ? e.nachname + Zellgrenze + e.vorname : voll(e.nachname, e.vorname);
}

// Whether some cut of the name `name` (a vollSchluessel) could read as
// `text` (a schluessel): the letters between the marks of a cut ("…", a
// last ".") stand in the name in this order, the first at its start, the
// last at its end. Says yes to every text a cut of the name gives.
bool koennteSein(QStringView text, QStringView name)
{
    const QChar aus = Auslassung.at(0);
    const bool offen = text.endsWith(QLatin1Char('.'));
    if (offen)
        text.chop(1);
    const qsizetype erste = text.indexOf(aus);
    if (erste < 0 && !offen)
        return text == name;
    const QStringView anfang = erste < 0 ? text : text.left(erste);
    if (!name.startsWith(anfang))
        return false;
    if (erste < 0)
        return true;
    qsizetype von = anfang.size();
    qsizetype bis = name.size();
    qsizetype ende = text.size();
    if (!offen) {
        const qsizetype letzte = text.lastIndexOf(aus);
        const QStringView schluss = text.mid(letzte + 1);
        if (!name.endsWith(schluss) || name.size() - schluss.size() < von)
            return false;
        bis = name.size() - schluss.size();
        ende = letzte;
    }
    for (qsizetype pos = erste + 1; pos <= ende;) {
        qsizetype naechste = text.indexOf(aus, pos);
        if (naechste < 0 || naechste > ende)
            naechste = ende;
        const QStringView teil = text.mid(pos, naechste - pos);
        const qsizetype bei = name.indexOf(teil, von);
        if (bei < 0 || bei + teil.size() > bis)
            return false;
        von = bei + teil.size();
        pos = naechste + 1;
    }
    return true;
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

    bool passtNach(const Schnitt &s) const { return m_mass(nachTeil(m_e, s), m_e) <= m_e.breite; }
    bool passtVor(const Schnitt &s) const
    {
        return m_e.vorname.isEmpty() || m_mass(vorTeil(m_e, s), m_e) <= m_e.breiteVorname;
    }
    bool passt(const Schnitt &s) const
    {
        if (geteilt(m_e))
            return passtNach(s) && passtVor(s);
        return m_mass(zusammen(m_e, s), m_e) <= m_e.breite;
    }
    // How far the cut's text goes past its room, measured whole (0 when it
    // fits); in two cells the sum of both.
    double zuViel(const Schnitt &s) const
    {
        if (!geteilt(m_e))
            return std::max(0.0, m_mass(zusammen(m_e, s), m_e) - m_e.breite);
        return std::max(0.0, m_mass(nachTeil(m_e, s), m_e) - m_e.breite)
               + (m_e.vorname.isEmpty() ? 0.0 : std::max(0.0, m_mass(vorTeil(m_e, s), m_e) - m_e.breiteVorname));
    }

    // Rules 1 to 3 with at least k letters of the first name. In two cells
    // each part takes what its own cell holds.
    Schnitt schneide(int k) const
    {
        const int n = int(m_e.nachname.size());
        const int vn = int(m_e.vorname.size());
        if (geteilt(m_e)) {
            Schnitt s {n, 0, vn};
            for (int t = n - 1; t >= 2 && !passtNach(s); --t)
                s = mitte(t, vn);
            if (!passtNach(s))
                s = mitte(2, vn);
            while (s.v > 1 && !passtVor(s))
                --s.v;
            return s;
        }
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

    // Rule 5: the cut, among those that fit, that no rival's name could read
    // as; the one that shows most, the forms of the rules before first,
    // then a first name cut in its middle, then a window into the surname
    // where it differs from a rival. Without room for any, the narrowest.
    Schnitt unterscheide(const Schnitt &jetzt, const QStringList &rivalen) const
    {
        const QString &n = m_e.nachname;
        const QString &vn = m_e.vorname;
        const int nl = int(n.size());
        const int vl = int(vn.size());
        // The widths of the pieces, added up to judge a cut before it is
        // measured whole. What a measure gives any text (the empty one's
        // width) counts once a text, not once a piece; kerning makes the sum
        // differ from the whole by less than a narrow letter (toleranz).
        const double leer = m_mass(QString(), m_e);
        const auto breite = [&](const QString &s) { return m_mass(s, m_e) - leer; };
        const auto breiten = [&](const QString &s, bool rechts) {
            std::vector<double> out(std::size_t(s.size()) + 1, 0);
            for (qsizetype i = 1; i <= s.size(); ++i)
                out[std::size_t(i)] = breite(rechts ? s.right(i) : s.left(i));
            return out;
        };
        const std::vector<double> nL = breiten(n, false), nR = breiten(n, true), vL = breiten(vn, false),
                                  vR = breiten(vn, true);
        const double aus = breite(Auslassung), punkt = breite(QStringLiteral(".")),
                     komma = breite(QStringLiteral(", "));
        const double toleranz = punkt;

        struct Teil {
            Schnitt s;
            int zeichen;
            double breite;
        };
        std::vector<Teil> nachGanz, nachFenster, vorVorn, vorHinten;
        nachGanz.push_back({{nl, 0, 0}, nl, nL.back()});
        for (int a = 1; a < nl; ++a)
            for (int b = 0; a + b < nl; ++b)
                nachGanz.push_back({{a, b, 0}, a + b, nL[std::size_t(a)] + aus + nR[std::size_t(b)]});
        // Windows over where the surname differs from a rival's, from the
        // front or from the back.
        std::set<int> stellen;
        for (const QString &r : rivalen) {
            const QString rn = geteilt(m_e) ? r.section(Zellgrenze, 0, 0) : r.section(QStringLiteral(", "), 0, 0);
            stellen.insert(gemeinsamVorn(n, rn));
            stellen.insert(nl - 1 - gemeinsamHinten(n, rn));
        }
        for (int d : stellen)
            for (int m = 1; m <= 4; ++m)
                for (int p = d - m + 1; p <= d; ++p)
                    for (int a = 1; a <= 3 && a < p; ++a)
                        for (int b = 0; b <= 3 && p + m < nl - b; ++b)
                            nachFenster.push_back({{a, b, 0, p, m},
                                                   a + m + b,
                                                   nL[std::size_t(a)] + aus + nL[std::size_t(p + m)] - nL[std::size_t(p)]
                                                       + aus + nR[std::size_t(b)]});
        vorVorn.push_back({{0, 0, vl}, vl, vL.back()});
        for (int v = 1; v < vl; ++v)
            vorVorn.push_back({{0, 0, v}, v, vL[std::size_t(v)] + punkt});
        for (int v = 1; v < vl; ++v)
            for (int w = 1; v + w < vl; ++w)
                vorHinten.push_back({{0, 0, v, 0, 0, w}, v + w, vL[std::size_t(v)] + aus + vR[std::size_t(w)]});

        struct Kandidat {
            Schnitt s;
            int zeichen;
            int vor;
            double zuViel;
        };
        const auto kandidaten = [&](const std::vector<Teil> &nach, const std::vector<Teil> &vor) {
            std::vector<Kandidat> out;
            for (const Teil &x : nach)
                for (const Teil &y : vor) {
                    double zuViel;
                    if (geteilt(m_e))
                        zuViel = std::max(0.0, x.breite + leer - m_e.breite)
                                 + (vl > 0 ? std::max(0.0, y.breite + leer - m_e.breiteVorname) : 0.0);
                    else
                        zuViel = std::max(0.0, x.breite + (vl > 0 ? komma + y.breite : 0.0) + leer - m_e.breite);
                    Schnitt s = x.s;
                    s.v = y.s.v;
                    s.w = y.s.w;
                    out.push_back({s, x.zeichen + y.zeichen, y.zeichen, zuViel});
                }
            return out;
        };
        const auto eindeutig = [&](const Schnitt &s) {
            const QString text = schluessel(m_e, s);
            return std::none_of(rivalen.begin(), rivalen.end(), [&](const QString &r) { return koennteSein(text, r); });
        };
        const std::vector<std::pair<const std::vector<Teil> *, std::vector<const std::vector<Teil> *>>> klassen {
            {&nachGanz, {&vorVorn}}, {&nachGanz, {&vorHinten}}, {&nachFenster, {&vorVorn, &vorHinten}}};
        for (const auto &[nach, vors] : klassen) {
            std::vector<Kandidat> passende;
            for (const std::vector<Teil> *vor : vors)
                for (const Kandidat &k : kandidaten(*nach, *vor))
                    if (k.zuViel <= toleranz)
                        passende.push_back(k);
            // Ties: the surname as the rules before cut it, then the most of
            // the surname, then of the first name's front.
            const auto wieVorher = [&](const Kandidat &k) {
                return k.s.a == jetzt.a && k.s.b == jetzt.b && k.s.m == jetzt.m;
            };
            std::stable_sort(passende.begin(), passende.end(), [&](const Kandidat &x, const Kandidat &y) {
                if (x.zeichen != y.zeichen)
                    return x.zeichen > y.zeichen;
                if (wieVorher(x) != wieVorher(y))
                    return wieVorher(x);
                if (x.vor != y.vor)
                    return x.vor < y.vor;
                return x.s.v > y.s.v;
            });
            for (const Kandidat &k : passende)
                if (passt(k.s) && eindeutig(k.s))
                    return k.s;
        }
        // No room for a text that tells the name apart: the narrowest that
        // does, as measured whole, looked for among a bounded number in the
        // order of the sums; the whole name at last.
        std::vector<Kandidat> alle;
        for (const auto &[nach, vors] : klassen)
            for (const std::vector<Teil> *vor : vors)
                for (const Kandidat &k : kandidaten(*nach, *vor))
                    alle.push_back(k);
        std::stable_sort(alle.begin(), alle.end(), [](const Kandidat &x, const Kandidat &y) {
            return x.zuViel != y.zuViel ? x.zuViel < y.zuViel : x.zeichen > y.zeichen;
        });
        constexpr std::size_t Hoechstens = 20000;
        std::optional<Schnitt> best;
        double bestZuViel = 0;
        for (std::size_t i = 0; i < std::min(alle.size(), Hoechstens); ++i) {
            if (best && alle[i].zuViel - toleranz > bestZuViel)
                break;
            if (!eindeutig(alle[i].s))
                continue;
            const double z = zuViel(alle[i].s);
            if (!best || z < bestZuViel) {
                best = alle[i].s;
                bestZuViel = z;
            }
        }
        return best ? *best : Schnitt {nl, 0, vl};
    }

private:
    const Eintrag &m_e;
    const Mass &m_mass;
};

std::vector<Schnitt> schnitte(const std::vector<Eintrag> &eintraege, const Mass &mass)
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
        out << schluessel(e, schnitte[i]);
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
                    out[int(i)] = schluessel(e, *neu);
                    geaendert = true;
                }
            }
        }
        if (!geaendert)
            break;
    }

    // Rule 5 for every name that still reads like a different one; the
    // same surname included. A text no other name could read as differs
    // from every other text, whatever those become.
    std::map<QString, std::vector<std::size_t>> gleich;
    for (std::size_t i = 0; i < anzahl; ++i)
        gleich[out.at(int(i))].push_back(i);
    for (const auto &[text, gruppe] : gleich) {
        QSet<QString> namen;
        for (std::size_t i : gruppe)
            namen.insert(vollSchluessel(eintraege[i]));
        if (namen.size() < 2)
            continue;
        for (std::size_t i : gruppe) {
            const Eintrag &e = eintraege[i];
            const QString eigen = vollSchluessel(e);
            // Every text of a cut begins with the surname's first letter.
            const QString anfang = e.nachname.startsWith(Auslassung) ? QString() : e.nachname.left(1);
            QSet<QString> rivalen;
            for (const Eintrag &f : eintraege) {
                const QString r = vollSchluessel(f);
                if (geteilt(f) == geteilt(e) && r != eigen && r.startsWith(anfang))
                    rivalen.insert(r);
            }
            QStringList liste(rivalen.begin(), rivalen.end());
            liste.sort();
            schnitte[i] = Kuerzer(e, mass).unterscheide(schnitte[i], liste);
        }
    }
    return schnitte;
}

} // namespace

QString voll(const QString &nachname, const QString &vorname)
{
    return vorname.isEmpty() ? nachname : nachname + QStringLiteral(", ") + vorname;
}

namespace {

// The cell of an entry that holds its mark, and its room.
bool amVornamen(const Eintrag &e) { return !e.vorname.isEmpty(); }
double &raumDesZusatzes(Eintrag &e) { return geteilt(e) && amVornamen(e) ? e.breiteVorname : e.breite; }
QString textDesZusatzes(const Eintrag &e, const Schnitt &s)
{
    return !geteilt(e) ? zusammen(e, s) : amVornamen(e) ? vorTeil(e, s) : nachTeil(e, s);
}

// The cuts of the names with their marks. Twins are one name to the cuts
// and their marks after them tell them apart (ganz): a mark takes its room
// from the name's (and what the name with its mark, measured whole, needs
// beyond the sum of the two). Where the name cut does not fit what is
// left, its mark is cut as a part of the first name instead, so that the
// names shown together still read apart. e: the entries as cut.
std::vector<Schnitt> schnitteMitZusatz(const std::vector<Eintrag> &eintraege, const Mass &mass, std::vector<Eintrag> &e,
                                       std::vector<bool> &ganz)
{
    const std::size_t n = eintraege.size();
    ganz.assign(n, false);
    std::vector<double> mehr(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        ganz[i] = !eintraege[i].zusatz.isEmpty();
    std::vector<Schnitt> s;
    for (int runde = 0;; ++runde) {
        e = eintraege;
        for (std::size_t i = 0; i < n; ++i) {
            if (e[i].zusatz.isEmpty())
                continue;
            if (ganz[i]) {
                double &raum = raumDesZusatzes(e[i]);
                raum = std::max(0.0, raum - (mass(e[i].zusatz, e[i]) - mass(QString(), e[i])) - mehr[i]);
            } else {
                (amVornamen(e[i]) ? e[i].vorname : e[i].nachname) += e[i].zusatz;
            }
            e[i].zusatz.clear();
        }
        s = schnitte(e, mass);
        if (runde == 3)
            return s;
        bool geaendert = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (!ganz[i])
                continue;
            Eintrag voll = eintraege[i];
            const double ueber = mass(textDesZusatzes(e[i], s[i]) + voll.zusatz, voll) - raumDesZusatzes(voll);
            if (ueber <= 0)
                continue;
            if (mehr[i] == 0 && runde < 2)
                mehr[i] = ueber;
            else
                ganz[i] = false;
            geaendert = true;
        }
        if (!geaendert)
            return s;
    }
}

} // namespace

QStringList texte(const std::vector<Eintrag> &eintraege, const Mass &mass)
{
    std::vector<Eintrag> e;
    std::vector<bool> ganz;
    const std::vector<Schnitt> s = schnitteMitZusatz(eintraege, mass, e, ganz);
    QStringList out;
    for (std::size_t i = 0; i < e.size(); ++i)
        out << zusammen(e[i], s[i]) + (ganz[i] ? eintraege[i].zusatz : QString());
    return out;
}

std::vector<Zellen> zellen(const std::vector<Eintrag> &eintraege, const Mass &mass)
{
    std::vector<Eintrag> e;
    std::vector<bool> ganz;
    const std::vector<Schnitt> s = schnitteMitZusatz(eintraege, mass, e, ganz);
    std::vector<Zellen> out;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const QString zusatz = ganz[i] ? eintraege[i].zusatz : QString();
        if (geteilt(e[i]) && amVornamen(eintraege[i]))
            out.push_back({nachTeil(e[i], s[i]), vorTeil(e[i], s[i]) + zusatz});
        else if (geteilt(e[i]))
            out.push_back({nachTeil(e[i], s[i]) + zusatz, vorTeil(e[i], s[i])});
        else
            out.push_back({zusammen(e[i], s[i]) + zusatz, QString()});
    }
    return out;
}

std::vector<QString> unterscheidung(const std::vector<Person> &personen)
{
    std::vector<QString> out(personen.size());
    auto schluessel = [](const Person &p) {
        return p.nachname.trimmed().toCaseFolded() + Zellgrenze + p.vorname.trimmed().toCaseFolded();
    };
    std::map<QString, std::vector<std::size_t>> gleich;
    for (std::size_t i = 0; i < personen.size(); ++i)
        gleich[schluessel(personen[i])].push_back(i);
    for (const auto &[name, wer] : gleich) {
        std::set<qint64> nummern;
        std::map<QString, std::set<qint64>> klassen; // class -> numbers in it
        for (std::size_t i : wer) {
            nummern.insert(personen[i].nummer);
            klassen[personen[i].klasse.trimmed()].insert(personen[i].nummer);
        }
        if (nummern.size() < 2)
            continue;
        for (std::size_t i : wer) {
            const QString klasse = personen[i].klasse.trimmed();
            out[i] = !klasse.isEmpty() && klassen[klasse].size() == 1
                ? QStringLiteral(" (") + klasse + QLatin1Char(')')
                : QStringLiteral(" (Nr. ") + QString::number(personen[i].nummer) + QLatin1Char(')');
        }
    }
    return out;
}

bool gleicheKurzform(const QString &nachnameA, const QString &vornameA, const QString &nachnameB, const QString &vornameB)
{
    return Namensform::gleich(nachnameA, nachnameB)
        && Namensform::bereinigt(vornameA).left(1).compare(Namensform::bereinigt(vornameB).left(1), Qt::CaseInsensitive) == 0;
}

Zwillinge::Zwillinge(const std::vector<Person> &jahrgang)
{
    const std::vector<QString> zusatz = unterscheidung(jahrgang);
    for (std::size_t i = 0; i < jahrgang.size(); ++i)
        if (!zusatz[i].isEmpty())
            m_zusatz.emplace(jahrgang[i].nummer, zusatz[i]);
}

QString Zwillinge::zusatz(qint64 nummer) const
{
    const auto it = m_zusatz.find(nummer);
    return it == m_zusatz.end() ? QString() : it->second;
}

QString Zwillinge::nummer(qint64 nummer) const
{
    return m_zusatz.count(nummer) ? QStringLiteral(" (Nr. %1)").arg(nummer) : QString();
}

} // namespace Kurzname
