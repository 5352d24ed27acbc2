#pragma once
// The module of the blocking model: the one current model that the blocking
// window and the course lists share, and the names under which the program
// reaches it: BlockungsMethoden::Blo, SchPasstInBlock, SchWechsel, ... and
// globalsModule::ku, KuNam, SchNam, KursZahl, SchZahl. Each name is a thin
// accessor onto modell(); the work is done by the Modell class
// (blocking/Modell.h), which can also be used on its own, for example on a
// copy that a search tries out.
#include "blocking/Modell.h"

namespace BlockungsMethoden {

// The current model. Assign a loaded or saved model to it to make that one
// current; copy it to keep a state to return to.
Modell &modell();
// Program start and tests: an empty model and no blocking open.
void reset();

// A loaded blocking is open in the blocking window and may be saved.
extern bool blowindow;

bool Blo(int b, int k, int s);
int &BlockZahl();
int &BlockZahl4();
const QString &Folge();

// ---- Loading ----
// Loads area art of the year group (a window's own) along the area's
// subject list into the current model. Shows nothing: the caller shows the
// report with zeigeBericht().
Ladebericht leseKurse(const Jahrgang &jahrgang, int art);
// Shows what a load has to tell: the database error, or each notice in a
// message box.
void zeigeBericht(const Ladebericht &bericht);
int SchuelerZeile(qint64 schNummer);

// ---- Student placement ----
bool SchPasstInBlock(int s, int b);
void SchInKurSetz(int b, int k, int s, int r);
// frage: usually globalsModule::ConfirmEintrag.
void SchInKur(int s, int k, bool &placed, const Frage &frage);
void SchAusKur(int s, int k);
Ergebnis SchWechsel(int s, int t, int f);

// ---- Course placement ----
void KursInBlock(int k, int b);
void KursAusBlock(int k, int b);
void KursZurueck(int k);
void FachZurueck(const QString &code);
void LeseSchuelerAusKurs(int b, int k, std::vector<int> &list);

// ---- Balancing ----
void KursAusgleich(qint64 n, Array2<qint64> &list, const Frage &frage);
void AusgleichAlle();

// ---- Course locks of the course lists ----
void KursSperren(int k);
bool KursFreigeben(int k);

// ---- Searches of a subject ----
void SucheAlleKurseFach(const QString &code, std::vector<int> &list, int &count);
void SucheGeblKurseFach(const QString &code, std::vector<int> &list, int &count);
void SucheSchuelerUmwahl(const QString &code, std::vector<int> &list, std::vector<int> &courses);
void SucheWechselkurseZuFach(const QString &code, const std::vector<int> &excluded, std::vector<int> &list, int &count);
void SucheProblemkurs(int s, int block, const std::vector<int> &excluded, std::vector<int> &list, int &count);

// ---- Subject blocking (blocking/Fachblockung.h) ----
bool PruefeSt4(const QString &code);
void SucheNgeblKurseFach(const QString &code, const QString &ohneFach, std::vector<int> &list, int &count);
std::vector<int> BloeckeFach(const Fachmodus &modus);
Fachsuche SuchBloeckeFuerFach(int basisKurs, int kursAnzahl, const Fachmodus &modus);
Fachwahl FachlistChange(const QString &code, int schuelerOhneKurs, const QString &ohneFach, Fachmodus &modus);
std::vector<int> KombinSetzen(const QString &code, const QString &ohneFach, const QString &vorschlag);

// ---- Exchange-chain search ----
Ergebnis SchWechselPruefExtrem(int &student, int target, int source, bool &perform);

} // namespace BlockungsMethoden

namespace globalsModule {

// The course table of the current model: ku(k, c) is column c (0..8) of
// course row k, KuNam(k, 0) its label and KuNam(k, 1) its teacher.
qint64 &ku(int k, int c);
QString &KuNam(int k, int c);
// The student table: SchNam(s, 0..4) = SchNummer, Name, Vorname, Klasse,
// protection mark ("2" = protected).
QString &SchNam(int s, int c);
int KursZahl();
int SchZahl();
bool stund4();
bool &wechsel();

} // namespace globalsModule
