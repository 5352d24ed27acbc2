// The subject blocking: candidate blocks, the search for block
// combinations, the ranking and evaluation of the proposals, the subject
// selection and applying a proposal.
//
// The search runs hundreds of times in one automatic setting, so it works
// on a snapshot it takes once: the subject's pool as a bit set over its
// students, for every candidate block the set of pool students free there,
// and the exchange-chain answers per (student, block), asked only when a
// combination needs them and then kept. Nothing changes the model while it
// runs, so these answers are the ones the step-by-step algorithm would get,
// and the proposals are the same; a level's pool is one AND over a few
// machine words.
#include "blocking/Modell.h"

#include "common/text/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace BlockungsMethoden {

// ---- The proposal list ----

namespace {

// A row beyond the kept ones: free, with this count.
constexpr int FreieZeile = 100;
// Rows the evaluation looks at; rows past it are never read.
constexpr int BewertungsGrenze = 250;
// Completions kept per short proposal.
constexpr int MaxErgaenzungen = 44;
// Block names of a proposal that are read.
constexpr int MaxNamen = 8;
const QString ZuVieleKurse = QStringLiteral("Zu viele Kurse!");
const QString Marke = QStringLiteral(" ?");

// The first fields of text at "-" (at most MaxNamen looked at), trimmed,
// empty ones skipped.
QStringList namenVon(const QString &text)
{
    std::vector<QString> felder(MaxNamen + 1);
    int n = 0;
    globalsModule::zerlege(text, QStringLiteral("-"), felder, n);
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << felder[std::size_t(i)];
    return out;
}

} // namespace

bool Vorschlag::sauber() const
{
    const QString t = text.trimmed();
    return probleme == 0 && !t.isEmpty() && !t.endsWith(QLatin1Char('?'));
}

bool kommtInRangliste(int probleme, const Rangliste &rang)
{
    const int n = int(rang.size());
    for (int r = 0; r < RanglisteGroesse - 1; ++r) {
        const int dort = r < n ? rang[std::size_t(r)].probleme : FreieZeile;
        if (probleme < dort)
            return true;
    }
    return false;
}

bool SuchBloeckeFertig(const QString &text, int probleme, Rangliste &rang)
{
    const int n = int(rang.size());
    for (int r = 0; r < RanglisteGroesse - 1; ++r) {
        const int dort = r < n ? rang[std::size_t(r)].probleme : FreieZeile;
        if (probleme < dort) {
            // r <= n: the first free row follows the kept ones.
            rang.insert(rang.begin() + std::min(r, n), Vorschlag {text, probleme});
            if (int(rang.size()) > RanglisteGroesse)
                rang.pop_back();
            return true;
        }
    }
    return false;
}

Rangliste FachVorschlag(const Rangliste &rang)
{
    const std::size_t grenze = std::min<std::size_t>(rang.size(), AnzeigeGrenze);
    Rangliste out;
    std::vector<bool> gezeigt(grenze, false);
    for (std::size_t i = 0; i < grenze; ++i) {
        const Vorschlag &v = rang[i];
        if (!v.text.trimmed().isEmpty() && v.probleme == 0 && !v.text.endsWith(QLatin1Char('?'))) {
            out.push_back(v);
            gezeigt[i] = true;
        }
    }
    for (std::size_t i = 0; i < grenze; ++i)
        if (!gezeigt[i] && !rang[i].text.trimmed().isEmpty())
            out.push_back(rang[i]);
    return out;
}

QStringList saubereVorschlaege(const Rangliste &rang)
{
    const std::size_t grenze = std::min<std::size_t>(rang.size(), AnzeigeGrenze);
    QStringList out;
    for (std::size_t i = 0; i < grenze; ++i)
        if (rang[i].sauber())
            out << rang[i].text;
    return out;
}

QStringList vorschlagBloecke(const QString &text)
{
    QString t = text;
    for (;;) {
        int ende = int(t.size());
        while (ende > 0 && t.at(ende - 1).isSpace())
            --ende;
        if (ende == 0 || t.at(ende - 1) != QLatin1Char('?'))
            break;
        --ende;
        while (ende > 0 && t.at(ende - 1).isSpace())
            --ende;
        t.truncate(ende);
    }
    return namenVon(t);
}

// ---- Subject selection and candidates ----

bool Modell::PruefeSt4(const QString &code) const
{
    for (int k = 0; k <= m_kursZahl; ++k) {
        const Kurs &c = kurs(k);
        if (c.label.startsWith(code))
            return c.stunden > 2;
    }
    return false;
}

void Modell::SucheNgeblKurseFach(const QString &code, const QString &ohneFach, std::vector<int> &list,
                                 int &count) const
{
    count = 0;
    if (ohneFach.contains(code, Qt::CaseInsensitive))
        return;
    for (int i = 0; i <= m_kursZahl; ++i) {
        const Kurs &c = kurs(i);
        if (c.pool == i || c.pool < 1 || c.block != 0 || !gleichesFach(c.label, code))
            continue;
        if (std::size_t(count) + 1 < list.size())
            list[std::size_t(++count)] = i;
    }
}

std::vector<int> Modell::BloeckeFach(const Fachmodus &modus) const
{
    const int Z = BlockZahl, Z4 = BlockZahl4, M = modus.BlockZahlMax4;
    std::vector<int> out;
    auto bis = [&out](int n) {
        for (int b = 1; b <= n; ++b)
            out.push_back(b);
    };
    auto zweiStunden = [&] {
        for (int b = Z4 + 1; b <= Z; ++b)
            out.push_back(b);
        if (Z4 > 0)
            for (int b = ErsterHalbblock; b <= halbblockB(Z4); ++b)
                out.push_back(b);
    };
    if (modus.st4 == 1) {
        if (Z4 > 0 && M <= Z4)
            bis(Z4);
        else if (M > 0 && Z4 < M)
            bis(M);
        else
            bis(Z);
    } else if (modus.st4 == 0 && modus.st4Fach) {
        bis(M > 0 ? M : Z);
    } else {
        zweiStunden();
    }
    // Blocks beyond the model's planes cannot hold a course.
    out.erase(std::remove_if(out.begin(), out.end(), [](int b) { return b < 1 || b > MaxBlock; }), out.end());
    return out;
}

// ---- The search ----

namespace {

using Wort = std::uint64_t;

// Block occupancy as the count captions show it, for blocks 1..MaxBlock.
std::array<int, MaxBlock + 1> belegtJeBlock(const Modell &m)
{
    std::array<int, MaxBlock + 1> out {};
    for (int b = 1; b <= MaxBlock; ++b)
        out[std::size_t(b)] = m.SchBlVonBlock(b);
    return out;
}

// The evaluation, given the occupancy.
void bewerte(const Modell &m, const std::array<int, MaxBlock + 1> &belegt, Rangliste &rang,
             const std::vector<int> &schue, int kursAnzahl, const std::vector<int> &leere)
{
    const int anzahl = schue.empty() ? 0 : std::min(schue[0], int(schue.size()) - 1);
    const int n = kursAnzahl;
    if (n < 1)
        return;
    // The minimum of pool students that must be free in a rated block.
    int L = int(double(anzahl) * 0.8 / double(n));
    if (double(anzahl) / double(n) < 15)
        L = 2;
    const int e = leere.empty() ? 0 : std::min(leere[0], int(leere.size()) - 1);

    // Free pool students per block, counted when first needed.
    std::array<int, MaxBlock + 1> frei;
    frei.fill(-1);
    auto freieIn = [&](int b) {
        int &f = frei[std::size_t(b)];
        if (f < 0) {
            f = 0;
            for (int i = 1; i <= anzahl; ++i)
                f += m.SchPasstInBlock(schue[std::size_t(i)], b) ? 1 : 0;
        }
        return f;
    };

    for (int i = 0; i < BewertungsGrenze && i < int(rang.size()) && rang[std::size_t(i)].probleme <= 2; ++i) {
        const QString t = rang[std::size_t(i)].text;
        const QStringList namen = namenVon(t);
        const int k = int(namen.size());
        const int erste = i;
        const int d = n - k;
        if (rang[std::size_t(i)].probleme == 0 && d >= 1 && d <= 6 && e >= 1 && k >= 1) {
            // Every choice of d empty blocks in list order that leaves out
            // the proposal's last block; the first 44 become rows.
            const int z = nrBlo(namen.last());
            QStringList endungen;
            std::array<int, 6> p {};
            for (int j = 0; j < d; ++j)
                p[std::size_t(j)] = j + 1;
            while (d <= e && endungen.size() < MaxErgaenzungen) {
                bool mitZ = false;
                QString endung;
                for (int j = 0; j < d; ++j) {
                    const int b = leere[std::size_t(p[std::size_t(j)])];
                    mitZ = mitZ || b == z;
                    endung += QLatin1Char('-') + nameBlo(b);
                }
                if (!mitZ)
                    endungen << endung;
                // Next choice: raise the last position that can still rise.
                int j = d - 1;
                while (j >= 0 && p[std::size_t(j)] == e - d + j + 1)
                    --j;
                if (j < 0)
                    break;
                ++p[std::size_t(j)];
                for (int x = j + 1; x < d; ++x)
                    p[std::size_t(x)] = p[std::size_t(x - 1)] + 1;
            }
            if (!endungen.isEmpty()) {
                rang[std::size_t(i)].text = t + endungen.first();
                for (int j = 1; j < endungen.size(); ++j) {
                    ++i;
                    if (i < BewertungsGrenze)
                        rang.insert(rang.begin() + i, Vorschlag {t + endungen.at(j), 0});
                }
                if (int(rang.size()) > BewertungsGrenze)
                    rang.resize(BewertungsGrenze);
            }
        }
        // Rating: the proposal's own blocks, not those the completion added;
        // every row of a completed group has the same ones.
        for (const QString &name : namen) {
            const int b = nrBlo(name);
            if (b < 1 || b > MaxBlock || belegt[std::size_t(b)] <= 0)
                continue;
            if (freieIn(b) < L)
                for (int r = erste; r <= i && r < int(rang.size()); ++r)
                    rang[std::size_t(r)].text += Marke;
        }
    }
}

class Suchlauf {
public:
    Suchlauf(const Modell &m, const Fachmodus &modus, int kursAnzahl, Fachsuche &out)
        : m_m(m), m_modus(modus), m_K(kursAnzahl), m_out(out)
    {
    }

    void lauf(int basisKurs)
    {
        // The pool: the students waiting in the base course.
        std::vector<int> &schue = m_out.schue;
        schue.assign(1, 0);
        if (basisKurs >= 1 && basisKurs <= m_m.KursZahl())
            for (int s = 1; s <= m_m.SchZahl(); ++s)
                if (m_m.Blo(0, basisKurs, s))
                    schue.push_back(s);
        const int n = int(schue.size()) - 1;
        schue[0] = n;
        m_pool.assign(schue.begin() + 1, schue.end());
        m_W = (n + 63) / 64;

        // Admitted are blocks in which more than m students are free.
        m_schwelle = n * 75 / (m_K * 100);
        m_belegt = belegtJeBlock(m_m);
        const std::vector<int> kandidaten = m_m.BloeckeFach(m_modus);
        for (int b : kandidaten)
            m_kandidaten.push_back(kandidat(b));

        m_ebenen.assign(std::size_t(m_K + 1) * std::size_t(std::max(m_W, 1)), 0);
        for (int i = 0; i < n; ++i)
            m_ebenen[std::size_t(i / 64)] |= Wort(1) << (i % 64);
        if (int(m_kandidaten.size()) >= m_K)
            ebene(1, 0, m_ebenen.data());

        std::vector<int> leere(1, 0);
        for (int b : kandidaten)
            if (m_belegt[std::size_t(b)] <= 0)
                leere.push_back(b);
        leere[0] = int(leere.size()) - 1;
        bewerte(m_m, m_belegt, m_out.rang, schue, m_K, leere);
    }

private:
    struct Kandidat {
        int b = 0;
        int belegt = 0;
        bool zulaessig = false;
        bool kette = false;         // the exchange test applies in this block
        QString name;
        std::vector<Wort> frei;     // pool students free in b, at once or by a known chain
        std::vector<Wort> bekannt;  // pool students whose answer is known
    };

    Kandidat kandidat(int b)
    {
        Kandidat c;
        c.b = b;
        c.belegt = m_belegt[std::size_t(b)];
        c.zulaessig = m_schwelle < m_m.SchZahl() - c.belegt;
        c.kette = m_modus.CheckExtrem && b > m_m.BlockZahl4 && m_modus.st4 != 1;
        c.name = nameBlo(b);
        c.frei.assign(std::size_t(m_W), 0);
        c.bekannt.assign(std::size_t(m_W), 0);
        for (int i = 0; i < int(m_pool.size()); ++i) {
            const int s = m_pool[std::size_t(i)];
            const Wort bit = Wort(1) << (i % 64);
            // A protected student is never free and never freed by a chain.
            const bool direkt = m_m.SchPasstInBlock(s, b);
            if (direkt)
                c.frei[std::size_t(i / 64)] |= bit;
            if (!c.kette || direkt || m_m.geschuetzt(s))
                c.bekannt[std::size_t(i / 64)] |= bit;
        }
        return c;
    }

    // Asks the exchange chains the pool 'rest' still needs in c.
    void ketten(Kandidat &c, const Wort *rest)
    {
        for (int w = 0; w < m_W; ++w) {
            Wort offen = rest[w] & ~c.bekannt[std::size_t(w)];
            while (offen) {
                const int bit = __builtin_ctzll(offen);
                offen &= offen - 1;
                const int s = m_pool[std::size_t(w * 64 + bit)];
                ++m_out.kettentests;
                if (m_m.kannFreiwerden(s, c.b))
                    c.frei[std::size_t(w)] |= Wort(1) << bit;
                c.bekannt[std::size_t(w)] |= Wort(1) << bit;
            }
        }
    }

    // Level k chooses the block of course k among the candidates from
    // position 'ab' on, leaving room for the courses below.
    void ebene(int k, int ab, const Wort *vorher)
    {
        const int c = int(m_kandidaten.size());
        Wort *jetzt = m_ebenen.data() + std::size_t(k) * std::size_t(std::max(m_W, 1));
        for (int p = ab; p <= c - m_K + k - 1; ++p) {
            ++m_out.knoten;
            Kandidat &kd = m_kandidaten[std::size_t(p)];
            if (!kd.zulaessig)
                continue;
            m_wahl[std::size_t(k)] = p;
            int r = 0;
            if (kd.belegt >= 1) {
                if (kd.kette)
                    ketten(kd, vorher);
                for (int w = 0; w < m_W; ++w) {
                    jetzt[w] = vorher[w] & ~kd.frei[std::size_t(w)];
                    r += __builtin_popcountll(jetzt[w]);
                }
            }
            // An empty block takes the whole rest.
            if (r > 0 && k < m_K)
                ebene(k + 1, p + 1, jetzt);
            else if (k < MaxFachKurse || r == 0)
                aufnehmen(k, r);
        }
    }

    void aufnehmen(int k, int r)
    {
        if (!kommtInRangliste(r, m_out.rang))
            return;
        QString text = m_kandidaten[std::size_t(m_wahl[1])].name;
        for (int i = 2; i <= k; ++i)
            text += QLatin1Char('-') + m_kandidaten[std::size_t(m_wahl[std::size_t(i)])].name;
        SuchBloeckeFertig(text, r, m_out.rang);
    }

    const Modell &m_m;
    const Fachmodus m_modus;
    const int m_K;
    Fachsuche &m_out;
    std::vector<int> m_pool;
    int m_W = 0;
    int m_schwelle = 0;
    std::array<int, MaxBlock + 1> m_belegt {};
    std::vector<Kandidat> m_kandidaten;
    std::vector<Wort> m_ebenen; // the pool left after levels 0..K, m_W words each
    std::array<int, MaxFachKurse + 1> m_wahl {};
};

} // namespace

Fachsuche Modell::SuchBloeckeFuerFach(int basisKurs, int kursAnzahl, const Fachmodus &modus) const
{
    Fachsuche out;
    if (kursAnzahl > MaxFachKurse) {
        out.meldung = QStringLiteral("Automatische Fachblockung nur für maximal 7 Kurse eines Faches.");
        return out;
    }
    if (kursAnzahl < 1)
        return out;
    Suchlauf(*this, modus, kursAnzahl, out).lauf(basisKurs);
    return out;
}

void Modell::BewerteVorschlag(Rangliste &rang, const std::vector<int> &schue, int kursAnzahl,
                              const std::vector<int> &leereBloecke) const
{
    bewerte(*this, belegtJeBlock(*this), rang, schue, kursAnzahl, leereBloecke);
}

// ---- Choosing a subject ----

Fachwahl Modell::FachlistChange(const QString &code, int schuelerOhneKurs, const QString &ohneFach,
                                Fachmodus &modus) const
{
    Fachwahl w;
    // The 4-hour and the 2-hour mode follow the subject's hours; the window
    // applies the mode as its switch does, BloZ included, so a run works in
    // the mode shown. A 4-hour subject in mode "alle" leaves BloZ alone: the
    // 4-hour limit bounds such courses there already, and cutting BloZ to
    // it would keep the 2-hour single courses out of the blocks above.
    modus.st4Fach = PruefeSt4(code);
    if (modus.st4Fach && modus.st4 == 2)
        modus.st4 = 1;
    else if (!modus.st4Fach && modus.st4 == 1)
        modus.st4 = 2;

    std::vector<int> list(std::size_t(kursUb()) + 2, 0);
    int n = 0;
    SucheNgeblKurseFach(code, ohneFach, list, n);
    if (schuelerOhneKurs < 1)
        return w;
    w.gewaehlt = true;

    if (n <= 1) {
        w.umwahl = n == 1 ? Fachwahl::Leeren : Fachwahl::Zeigen;
        if (n == 1) {
            w.KursNr = list[1];
        } else {
            std::vector<int> alle(std::size_t(kursUb()) + 2, 0);
            int a = 0;
            SucheAlleKurseFach(code, alle, a);
            w.KursNr = a > 0 ? alle[1] : 0;
        }
        return w;
    }

    for (int i = 1; i <= n; ++i)
        if (kurs(list[std::size_t(i)]).status == 0)
            w.kurse.push_back(list[std::size_t(i)]);
    const int n0 = int(w.kurse.size());
    w.KursNr = n0 > 0 ? w.kurse.front() : list[1];
    if (n0 == 1)
        w.umwahl = Fachwahl::Leeren;
    if (n0 >= 2 && n0 <= MaxFachKurse) {
        w.KombiFach = QString::number(n0) + QStringLiteral("x ") + code;
        w.KombiFachSch = QString::number(schuelerOhneKurs);
        w.suche = SuchBloeckeFuerFach(int(kurs(list[1]).pool), n0, modus);
        w.liste = w.suche.liste();
    } else if (n0 > MaxFachKurse) {
        w.liste = FachVorschlag({Vorschlag {ZuVieleKurse, 0}});
    }
    return w;
}

// ---- Applying a proposal ----

std::vector<int> Modell::KombinSetzen(const QString &code, const QString &ohneFach, const QString &vorschlag)
{
    const QStringList namen = vorschlagBloecke(vorschlag);
    std::vector<int> list(std::size_t(kursUb()) + 2, 0);
    int n = 0;
    SucheNgeblKurseFach(code, ohneFach, list, n);
    std::vector<int> gesetzt;
    int i = 0;
    for (int j = 1; j <= n; ++j) {
        const int k = list[std::size_t(j)];
        if (kurs(k).status != 0)
            continue;
        // A course the proposal names no block for stays unplaced and
        // takes no part in the balancing.
        const int b = i < namen.size() ? nrBlo(namen.at(i)) : 0;
        ++i;
        if (b < 1 || b > MaxBlock)
            continue;
        KursInBlock(k, b);
        gesetzt.push_back(k);
    }
    Array2<qint64> tabelle(std::max<int>(1, int(gesetzt.size())), 3);
    for (std::size_t x = 0; x < gesetzt.size(); ++x) {
        tabelle(int(x) + 1, 1) = gesetzt[x];
        tabelle(int(x) + 1, 2) = kurs(gesetzt[x]).platziert;
    }
    // Status-0 courses never ask.
    KursAusgleich(qint64(gesetzt.size()), tabelle, Frage());
    return gesetzt;
}

} // namespace BlockungsMethoden
