// Inserting unplaced students into the placed courses of their subject,
// through the exchange-chain search, and balancing afterwards.
#include "blocking/Modell.h"

namespace BlockungsMethoden {

namespace {
// Each student of the list into the courses kurse[1..n], counted.
void fuegeEin(Modell &m, const std::vector<int> &schueler, const std::vector<int> &kurse, int n, Einfuegung &bericht)
{
    for (int s : schueler) {
        if (s < 1 || s > m.SchZahl())
            continue;
        if (m.SchuelerEinfuegen(s, kurse, n, bericht.meldungen))
            ++bericht.eingefuegt;
        else
            ++bericht.offen;
    }
}
} // namespace

bool Modell::SchuelerEinfuegen(int s, const std::vector<int> &kurse, int n, QStringList &meldungen)
{
    for (int i = 1; i <= n && std::size_t(i) < kurse.size(); ++i) {
        const int k = kurse[std::size_t(i)];
        // Only a placed course can take a student; an unplaced one would
        // hold him in no block.
        if (k < 1 || k > m_kursZahl || kurs(k).block < 1)
            continue;
        int st = s;
        bool ausfuehren = true;
        const Ergebnis e = SchWechselPruefExtrem(st, k, 0, ausfuehren);
        if (!e.meldung.isEmpty())
            meldungen << e.meldung;
        // A chain whose last move was refused is no success: go on.
        if (e.erfolg && ausfuehren)
            return true;
    }
    return false;
}

Einfuegung Modell::EinfuegAlle(const QStringList &faecher)
{
    Einfuegung bericht;
    std::vector<int> kurse(std::size_t(m_kursZahl) + 2, 0);
    std::vector<int> schue(std::size_t(m_schZahl) + 2, 0);
    for (const QString &code : faecher) {
        bool allePlatziert = true;
        for (int k = 1; k <= m_kursZahl && allePlatziert; ++k) {
            const Kurs &c = kurs(k);
            if (!istBasis(c.label) && c.block == 0
                && c.label.left(3).compare(code.left(3), Qt::CaseInsensitive) == 0)
                allePlatziert = false;
        }
        if (!allePlatziert)
            continue;
        SucheSchuelerUmwahl(code, schue, kurse);
        const int anzahl = schue[0];
        if (anzahl == 0)
            continue;
        int n = 0;
        SucheAlleKurseFach(code, kurse, n);
        // The list is read before the first insert changes the pools.
        fuegeEin(*this, std::vector<int>(schue.begin() + 1, schue.begin() + 1 + anzahl), kurse, n, bericht);
    }
    AusgleichAlle();
    return bericht;
}

Einfuegung Modell::SchuelerEinfuegen(const QString &code, const std::vector<int> &schueler)
{
    Einfuegung bericht;
    if (!code.isEmpty()) {
        std::vector<int> kurse(std::size_t(m_kursZahl) + 2, 0);
        int n = 0;
        SucheAlleKurseFach(code, kurse, n);
        fuegeEin(*this, schueler, kurse, n, bericht);
    }
    AusgleichAlle();
    return bericht;
}

} // namespace BlockungsMethoden
