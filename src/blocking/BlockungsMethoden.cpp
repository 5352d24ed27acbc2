/*
 * Keeps a single Modell for the whole program and offers it through free functions that pass their
 * arguments straight on, so callers share one blocking without handing a model around. leseKurse
 * loads it and returns a report, which zeigeBericht turns into messages. The functions in
 * globalsModule open the same model by row and column, several of them as references, so a write
 * there changes the blocking at once, without passing through operations such as SchInKur or
 * KursInBlock.
 */
#include "blocking/BlockungsMethoden.h"

#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"

namespace BlockungsMethoden {

namespace {
// Visible in this namespace block only; other code reaches it through modell() or the functions
// below.
Modell g_modell;
} // namespace

bool blowindow = false;

Modell &modell() { return g_modell; }

// Assigns a fresh model to the same object, so a reference taken from modell() stays valid and
// sees the new state.
void reset()
{
    g_modell = Modell();
    blowindow = false;
}

bool Blo(int b, int k, int s) { return g_modell.Blo(b, k, s); }
// Returned by reference: BlockZahl() = 12 changes the model itself.
int &BlockZahl() { return g_modell.BlockZahl; }
int &BlockZahl4() { return g_modell.BlockZahl4; }
const QString &Folge() { return g_modell.Folge(); }

// Shows nothing itself; a load error or notice reaches the user only if the caller hands the
// report to zeigeBericht.
Ladebericht leseKurse(const Jahrgang &jahrgang, int art) { return g_modell.leseKurse(jahrgang, art); }

// The error comes first, then each notice in a box of its own. An error does not suppress the
// notices, and a report with neither shows nothing.
void zeigeBericht(const Ladebericht &bericht)
{
    if (bericht.fehler)
        Db::showError(*bericht.fehler);
    for (const QString &m : bericht.meldungen)
        globalsModule::MsgBox(m);
}

int SchuelerZeile(qint64 schNummer) { return g_modell.SchuelerZeile(schNummer); }

bool SchPasstInBlock(int s, int b) { return g_modell.SchPasstInBlock(s, b); }
void SchInKurSetz(int b, int k, int s, int r) { g_modell.SchInKurSetz(b, k, s, r); }
void SchInKur(int s, int k, bool &placed, const Frage &frage) { g_modell.SchInKur(s, k, placed, frage); }
void SchAusKur(int s, int k) { g_modell.SchAusKur(s, k); }
Ergebnis SchWechsel(int s, int t, int f) { return g_modell.SchWechsel(s, t, f); }

void KursInBlock(int k, int b) { g_modell.KursInBlock(k, b); }
void KursAusBlock(int k, int b) { g_modell.KursAusBlock(k, b); }
void KursZurueck(int k) { g_modell.KursZurueck(k); }
void FachZurueck(const QString &code) { g_modell.FachZurueck(code); }
void LeseSchuelerAusKurs(int b, int k, std::vector<int> &list) { g_modell.LeseSchuelerAusKurs(b, k, list); }

void KursAusgleich(qint64 n, Array2<qint64> &list, const Frage &frage) { g_modell.KursAusgleich(n, list, frage); }
void AusgleichAlle() { g_modell.AusgleichAlle(); }

void KursSperren(int k) { g_modell.KursSperren(k); }
bool KursFreigeben(int k) { return g_modell.KursFreigeben(k); }

void SucheAlleKurseFach(const QString &code, std::vector<int> &list, int &count)
{
    g_modell.SucheAlleKurseFach(code, list, count);
}

void SucheGeblKurseFach(const QString &code, std::vector<int> &list, int &count)
{
    g_modell.SucheGeblKurseFach(code, list, count);
}

void SucheSchuelerUmwahl(const QString &code, std::vector<int> &list, std::vector<int> &courses)
{
    g_modell.SucheSchuelerUmwahl(code, list, courses);
}

void SucheWechselkurseZuFach(const QString &code, const std::vector<int> &excluded, std::vector<int> &list, int &count)
{
    g_modell.SucheWechselkurseZuFach(code, excluded, list, count);
}

void SucheProblemkurs(int s, int block, const std::vector<int> &excluded, std::vector<int> &list, int &count)
{
    g_modell.SucheProblemkurs(s, block, excluded, list, count);
}

bool PruefeSt4(const QString &code) { return g_modell.PruefeSt4(code); }

void SucheNgeblKurseFach(const QString &code, const QString &ohneFach, std::vector<int> &list, int &count)
{
    g_modell.SucheNgeblKurseFach(code, ohneFach, list, count);
}

std::vector<int> BloeckeFach(const Fachmodus &modus) { return g_modell.BloeckeFach(modus); }

Fachsuche SuchBloeckeFuerFach(int basisKurs, int kursAnzahl, const Fachmodus &modus)
{
    return g_modell.SuchBloeckeFuerFach(basisKurs, kursAnzahl, modus);
}

// modus is passed on as a changeable reference, unlike in BloeckeFach and SuchBloeckeFuerFach, so
// the model can alter the caller's object.
Fachwahl FachlistChange(const QString &code, int schuelerOhneKurs, const QString &ohneFach, Fachmodus &modus)
{
    return g_modell.FachlistChange(code, schuelerOhneKurs, ohneFach, modus);
}

std::vector<int> KombinSetzen(const QString &code, const QString &ohneFach, const QString &vorschlag)
{
    return g_modell.KombinSetzen(code, ohneFach, vorschlag);
}

// student and perform are references, so what the model writes to them arrives in the caller's
// variables.
Ergebnis SchWechselPruefExtrem(int &student, int target, int source, bool &perform)
{
    return g_modell.SchWechselPruefExtrem(student, target, source, perform);
}

} // namespace BlockungsMethoden

namespace globalsModule {

using BlockungsMethoden::modell;

// Also serves as the target of an assignment: ku(k, 1) = 5 writes into the course's own field, and
// nothing else is brought into line with it.
qint64 &ku(int k, int c) { return modell().kurs(k).spalte(c); }

// Column 0 is the label, column 1 the teacher; any other column throws instead of returning a
// reference to nothing.
QString &KuNam(int k, int c)
{
    BlockungsMethoden::Kurs &kurs = modell().kurs(k);
    switch (c) {
    case 0: return kurs.label;
    case 1: return kurs.lehrer;
    default: throw std::out_of_range("KuNam: column out of bounds");
    }
}

QString &SchNam(int s, int c) { return modell().schueler(s).spalte(c); }
// The two counts and stund4 come back as values and can only be read here, while wechsel is a
// reference and can be set.
int KursZahl() { return modell().KursZahl(); }
int SchZahl() { return modell().SchZahl(); }
bool stund4() { return modell().stund4(); }
bool &wechsel() { return modell().wechsel; }

} // namespace globalsModule
