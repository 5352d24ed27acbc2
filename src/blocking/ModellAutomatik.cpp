// The automatic setting: subject by subject from random clean proposals of
// the subject search, and the single courses with block exchanges: each
// waiting single course of the mode goes at random into a block without
// problem students; one that finds none starts a block exchange, which moves
// single courses this run placed to other free blocks and tries the waiting
// ones again. Both change only the model; the window shows what they return.
#include "blocking/Automatik.h"
#include "blocking/BlockFenster.h"
#include "blocking/Modell.h"

#include "common/db/globalsModule.h"

namespace BlockungsMethoden {

namespace {

// A single course fits the setting mode by its hours or level.
bool passtZumModus(const Kurs &c, int st4)
{
    switch (st4) {
    case 1: return c.stunden > 2;
    case 2: return c.stunden < 3;
    case 3: return c.erhoeht == 1;
    default: return true;
    }
}

// A proposal names at most this many blocks.
constexpr int MaxNamen = 8;

// The subject's unplaced courses of status 0, the ones the search places.
std::vector<int> offeneNormalkurse(const Modell &m, const QString &code, const QString &ohneFach)
{
    std::vector<int> out;
    for (int k : BlockFenster::offeneKurse(m, code, ohneFach))
        if (m.kurs(k).status == 0)
            out.push_back(k);
    return out;
}


} // namespace

QStringList blockListe(const QStringList &vorschlaege, int p, int u)
{
    QStringList liste = vorschlagBloecke(vorschlaege.at(p));
    u -= int(liste.size());
    for (int x = 0; x < vorschlaege.size() && u > 0; ++x) {
        if (x == p)
            continue;
        for (const QString &name : vorschlagBloecke(vorschlaege.at(x))) {
            if (u <= 0)
                break;
            if (!liste.contains(name, Qt::CaseInsensitive) && liste.size() < MaxNamen) {
                liste << name;
                --u;
            }
        }
    }
    // Still short: two courses of the subject share a block.
    for (int j = 0; u > 0 && !liste.isEmpty() && liste.size() < MaxNamen; ++j, --u)
        liste << liste.at(j);
    return liste;
}

Fachautomatik Modell::FachPruefSetz(bool alleFaecher, const QString &ohneFach, Fachmodus modus,
                                    const Laufumgebung &lauf)
{
    Fachautomatik r;
    r.ohneFach = ohneFach;
    bool pruefEnde = false;

    // Preparation: which subjects this run sets (marke > 0: the number of
    // its unplaced courses). A code in the box names its subject in either
    // case, as everywhere in the window ("Mat" names MAT too); subjects the
    // box names are left out. One with unplaced students that the run cannot
    // set goes into the box, unless its code would also name a subject the
    // run sets (MAT beside Mat): the box would keep that one from the run,
    // which would then report it as not settable. Such a code is only
    // passed over.
    const std::vector<BlockFenster::FachZeile> zeilen = BlockFenster::fachListe(*this, QString());
    std::vector<int> marke(zeilen.size(), 0);
    std::vector<bool> offen(zeilen.size(), false);
    int markiert = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const QString &code = zeilen[i].code;
        if (!StundenzahlPasst(code, modus.st4) || BlockFenster::ausgeschlossen(r.ohneFach, code)
            || zeilen[i].unplatziert <= 0)
            continue;
        offen[i] = true;
        const int n = int(offeneNormalkurse(*this, code, r.ohneFach).size());
        if (n > 1 && n <= MaxFachKurse) {
            marke[i] = n;
            ++markiert;
        }
    }
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (!offen[i] || marke[i] > 0)
            continue;
        const QString mit = r.ohneFach + QLatin1Char(',') + zeilen[i].code;
        bool nimmtFach = false;
        for (std::size_t j = 0; j < zeilen.size(); ++j)
            nimmtFach = nimmtFach || (marke[j] > 0 && BlockFenster::ausgeschlossen(mit, zeilen[j].code));
        if (!nimmtFach)
            r.ohneFach = mit;
    }
    const QString tex3 = QStringLiteral("Noch zu prüfen (%1) :").arg(markiert);
    QString tex2 = QStringLiteral("gesetzt: ");

    for (;;) {
        // Search every subject still marked, on the model as it is now.
        std::vector<QStringList> vorschlaege(zeilen.size());
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (marke[i] == 0)
                continue;
            const QString &code = zeilen[i].code;
            if (lauf.fortschritt)
                lauf.fortschritt(tex3, code, tex2);
            const std::vector<int> kurse = offeneNormalkurse(*this, code, r.ohneFach);
            const int n = int(kurse.size());
            if (n > 1 && n <= MaxFachKurse) {
                // The candidate blocks follow the subject's hours, as when
                // the user chooses it.
                modus.st4Fach = PruefeSt4(code);
                const int basis = int(kurs(kurse.front()).pool);
                vorschlaege[i] = lauf.fachsuche ? lauf.fachsuche(*this, basis, n, modus)
                                                : SuchBloeckeFuerFach(basis, n, modus).sauber();
            }
        }
        // The subject with the fewest clean proposals, the upper one of
        // equals; one without any stops the run.
        int gewaehlt = -1;
        int grenze = 250;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (marke[i] <= 1)
                continue;
            const int v = int(vorschlaege[i].size());
            if (v == 0 && zeilen[i].unplatziert > 0) {
                r.abbruchFach = zeilen[i].code;
                r.meldung = QStringLiteral("Das Fach ") + zeilen[i].code
                            + QStringLiteral(" kann nicht vollständig gesetzt werden!  Abbruch.");
                if (!modus.CheckExtrem)
                    r.meldung += QStringLiteral("\nVersuchen Sie es mit 'Blockung mit Kurstausch'.");
                gewaehlt = -1;
                break;
            }
            if (v > 0 && v < grenze) {
                gewaehlt = int(i);
                grenze = v;
            }
        }
        if (gewaehlt >= 0) {
            const std::size_t g = std::size_t(gewaehlt);
            const QString &code = zeilen[g].code;
            tex2 += code + QLatin1Char(',');
            if (lauf.fortschritt)
                lauf.fortschritt(tex3, code, tex2);
            const QStringList &sauber = vorschlaege[g];
            if (alleFaecher) {
                const int p = lauf.ziehe(int(sauber.size())) - 1;
                const int u = marke[g];
                marke[g] = 0;
                // Only the subject's status-0 courses are placed and
                // balanced, as the search counted them.
                KombinSetzen(code, r.ohneFach, blockListe(sauber, p, u).join(QLatin1Char('-')));
                r.gesetzt << code;
                if (lauf.nachFach)
                    lauf.nachFach();
            } else {
                r.code = code;
                r.kursAnzahl = marke[g];
                r.schueler = zeilen[g].unplatziert;
                r.vorschlaege = sauber;
            }
        }
        if (lauf.stop()) {
            pruefEnde = true;
            r.gestoppt = true;
        }
        if (gewaehlt < 0 || !alleFaecher || pruefEnde)
            break;
    }
    if (lauf.ende)
        lauf.ende();
    return r;
}

Problemzahlen Modell::einzelZahlen(int k, const Fachmodus &modus) const
{
    return suchBloeckeFuerKurs(k, modus, [this](int s, int b) { return SchPruefExtrem(s, b); }).blfr;
}

bool Modell::TauschBlockZugelassen(int b, const Fachmodus &modus, int BloZ) const
{
    switch (modus.st4) {
    case 1: return b >= 1 && b <= BlockZahl4;
    case 2: return b > BlockZahl4 && b <= BlockZahl;
    // Raised level: the exchange moves nothing.
    case 3: return false;
    default: return b >= 1 && b <= BloZ;
    }
}

int Modell::freierTauschBlock(int c, const Fachmodus &modus, int BloZ) const
{
    const Problemzahlen blfr = einzelZahlen(c, modus);
    for (int b = 1; b <= BloZ && b <= MaxBlock; ++b)
        if (TauschBlockZugelassen(b, modus, BloZ) && blfr[std::size_t(b)] == 0)
            return b;
    return 0;
}

bool Modell::tauschLauf(std::vector<int> &kurse, int n, int &fehler, const Fachmodus &modus, int BloZ, int &tausche,
                        int nur, int durchgaenge)
{
    const int von = nur > 0 ? nur : 1, bis = nur > 0 ? nur : n;
    for (int pass = 0; pass < durchgaenge && fehler != 0; ++pass)
        for (int a = 1; a <= n; ++a) {
            if (kurse[std::size_t(a)] >= 0)
                continue;
            const int c = -kurse[std::size_t(a)];
            const int b = freierTauschBlock(c, modus, BloZ);
            if (b == 0)
                continue;
            KursAusBlock(c, int(kurs(c).block));
            KursInBlock(c, b);
            ++tausche;
            for (int d = von; d <= bis; ++d) {
                const int w = kurse[std::size_t(d)];
                if (w <= 0)
                    continue;
                const int z = freierTauschBlock(w, modus, BloZ);
                if (z == 0)
                    continue;
                KursInBlock(w, z);
                kurse[std::size_t(d)] = -w;
                --fehler;
                if (nur > 0)
                    return true;
            }
        }
    return false;
}

void Modell::BlockTausch(std::vector<int> &kurse, int n, int &fehler, const Fachmodus &modus, int BloZ,
                         int &tausche)
{
    tauschLauf(kurse, n, fehler, modus, BloZ, tausche, 0, 2);
}

void Modell::BlockTauschKurs(int i, std::vector<int> &kurse, int n, int &fehler, bool &found, const Fachmodus &modus,
                             int BloZ, int &tausche)
{
    if (i >= 1 && i <= n && tauschLauf(kurse, n, fehler, modus, BloZ, tausche, i, 3))
        found = true;
}

Einzelautomatik Modell::EinzelSetz(const QString &ohneFach, const Fachmodus &modus, int BloZ,
                                   const Laufumgebung &lauf)
{
    Einzelautomatik r;
    r.kurse.push_back(0);
    for (int i = 1; i <= m_kursZahl; ++i) {
        const Kurs &c = kurs(i);
        if (!passtZumModus(c, modus.st4) || c.nummer <= 0 || istBasis(c.label) || c.block != 0
            || (c.status != 1 && c.status != 2))
            continue;
        if (ohneFach.contains(c.label.left(3), Qt::CaseInsensitive)) {
            // Said afterwards: a box filled by "alle Fächer" silently kept
            // these out before.
            if (!r.ausgeschlossen.contains(c.label.left(3)))
                r.ausgeschlossen << c.label.left(3);
            continue;
        }
        r.kurse.push_back(i);
    }
    const int n = int(r.kurse.size()) - 1;
    if (n > BloZ && lauf.geduld)
        lauf.geduld();
    std::vector<int> kandidaten;
    int fehler = 0;
    for (int pass = 0; pass < 4 && n > 0 && !r.gestoppt; ++pass)
        for (int a = 1; a <= n && !r.gestoppt; ++a) {
            const int c = r.kurse[std::size_t(a)];
            if (c <= 0)
                continue;
            const Problemzahlen blfr = einzelZahlen(c, modus);
            kandidaten.clear();
            const int ab = modus.st4 == 2 ? BlockZahl4 + 1 : 1;
            for (int j = 1; j <= BloZ && j <= MaxBlock; ++j) {
                if (lauf.stop())
                    r.gestoppt = true;
                if (r.gestoppt)
                    break;
                if (j >= ab && blfr[std::size_t(j)] == 0)
                    kandidaten.push_back(j);
            }
            if (!kandidaten.empty()) {
                KursInBlock(c, kandidaten[std::size_t(lauf.ziehe(int(kandidaten.size())) - 1)]);
                r.kurse[std::size_t(a)] = -c;
            } else {
                ++fehler;
                BlockTausch(r.kurse, n, fehler, modus, BloZ, r.tausche);
            }
        }
    if (lauf.ende)
        lauf.ende();
    r.kurse.erase(r.kurse.begin());
    return r;
}


} // namespace BlockungsMethoden
