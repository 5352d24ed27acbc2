#pragma once
// What the blocking window shows, computed from the blocking model without
// a widget: the block counts it opens with, the rows of its subject list,
// course list and block lists, the unplaced students of a subject, the
// settings fields' values, the setting modes and the help texts. The window
// (blocking/ui/BlockungI_II) only puts these into its controls, so every
// rule here is tested without a window.
#include "blocking/Modell.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace BlockFenster {

using BlockungsMethoden::Modell;

// ---- Opening ----

// The year group's stored block counts (Jahrgaenge, as the year group's
// value holds them); NULL reads as 0, and as nothing for the last block of
// 4-hour courses, where 0 means all blocks.
struct Gespeichert {
    qint64 BlockZahl = 0;
    qint64 BlockZahl4 = 0;
    std::optional<qint64> BlockZahlMax4;
};

// The counts a blocking of area art opens with: whole blocks, double
// blocks, the last block for 4-hour courses, and BloZ, the highest block
// the automatic setting of single courses tries.
struct Blockzahlen {
    int BlockZahl = 0;
    int BlockZahl4 = 0;
    int BlockZahlMax4 = 0;
    int BloZ = 0;
};
Blockzahlen beimOeffnen(int art, const Gespeichert &g);

// The large choice areas (3, and 6 for the lower secondary and the
// introductory phase) open the wide window with all settings.
inline bool grosserBereich(int art) { return art == 3 || art == 6; }

// Subjects of the area (in list order) that have choices but no courses: at
// one level exactly one Kurse row, and that row holds students. Every
// subject is examined. Throws Db::Error.
QStringList faecherOhneKurse(const QString &jahrgang, int art, const QStringList &faecher);
// The warning that refuses the save; empty for no subject.
QString meldungOhneKurse(const QStringList &codes, int art);

// ---- Subject list ----

// A subject named in the exclusion box: the code occurs in the text,
// without regard to case.
bool ausgeschlossen(const QString &ohneFach, const QString &code);
// The subject's numbered courses that are not placed, in row order (none
// for an excluded subject).
std::vector<int> offeneKurse(const Modell &m, const QString &code, const QString &ohneFach);
// The subject's unplaced students: those waiting in its pool, then those
// waiting in its courses' own rows, course by course.
std::vector<int> unplatzierte(const Modell &m, const QString &code);
// The students "nicht gesetzt:" lists for the subject: its unplaced
// students once none of its courses waits for a block (or the exclusion box
// names it); none while courses of it are still to be placed, since those
// students go with them.
std::vector<int> nichtGesetzt(const Modell &m, const QString &code, const QString &ohneFach);

struct FachZeile {
    QString code;         // first three characters of the base course's label
    int offeneKurse = 0;  // numbered courses not placed; 0 when excluded
    int unplatziert = 0;  // students not in a course of the subject
};
// One row per subject group (base course of a subject with courses), in
// course order.
std::vector<FachZeile> fachListe(const Modell &m, const QString &ohneFach);

// ---- Course list ----

// Filters of the course list, the item indexes of its pop-up.
enum Filter { Alle, Einzelkurse, Geblockt, NichtGeblockt, VierStunden, ZweiStunden, Erhoeht };
// The pop-up's items; the last three only in the upper secondary.
QStringList filterNamen(bool seki);

struct KursZeile {
    int k = 0;
    QString label;
    bool platziert = false; // shown bold and grey, else red
    qint64 schueler = 0;
    QString lehrer;
    QString marke; // "x" frozen, "o" single course
};
// The real courses (numbered, of a subject with courses) that pass the
// filter, in course order; an unknown filter lists none.
std::vector<KursZeile> kursListe(const Modell &m, int filter);

// ---- Block lists ----

// Row of a block list: course row and label.
struct BlockZeile {
    int k = 0;
    QString label;
};
// List i (0..20) shows block i + 1: its numbered courses in course order.
std::array<std::vector<BlockZeile>, BlockungsMethoden::MaxBlock> blockListen(const Modell &m);
// The count labels that exist: 0..12 and 14, 16, 18, 20.
const std::vector<int> &zaehlerIndizes();

// ---- Students ----

// First name, surname (a twin with what tells him apart), a line feed, then
// " Deu" for each course the student belongs to (waiting or placed), in
// course order.
QString schuelerWahl(const Modell &m, int s);

// ---- Settings ----

// Value of a block-count field: its leading whole number, capped at
// hoechstens. Refused (nullopt) when the text holds no number, is negative
// or below mindestens: the field then keeps its last valid value.
std::optional<int> feldWert(const QString &text, int mindestens, int hoechstens);

// The setting mode a switch sets (wal index 0..3).
struct Modus {
    int st4 = 0;      // 0 all, 1 4-hour, 2 2-hour, 3 raised level
    int BloZ = 0;
    int filter = 0;   // course filter of the mode
    bool rahmen4a = false; // the "bis Block" box is shown
};
Modus modus(int schalter, int art, int BlockZahl, int BlockZahl4, int BlockZahlMax4);
// The highest block of the single-course setting ("Einzelkurse"): in the
// 4-hour and the raised-level mode (st4 1, 3) the double blocks, raised to
// the 4-hour limit when that is higher, all blocks when both are 0; in the
// other modes the mode's BloZ.
int einzelkursBloZ(int st4, int BloZ, int BlockZahl, int BlockZahl4, int BlockZahlMax4);
// What a run of "Einzelkurse" left unplaced and why: the subjects the
// exclusion box kept out, the courses no block took. Empty when it left
// nothing out.
QString einzelkurseMeldung(const Modell &m, const BlockungsMethoden::Einzelautomatik &r);
// The block of each course row (index k, 0 unused), taken before an
// automatic run for its closing line.
std::vector<qint64> kursBloecke(const Modell &m);
// The one line an automatic run ("alle Fächer", "Einzelkurse") ends with:
// how many numbered courses it put into blocks (unplaced before, placed
// now) and how many choices still have no course (the students waiting
// in the subjects' lists), "Angehalten." first when the user stopped it.
QString automatikBilanz(const std::vector<qint64> &vorher, const Modell &m, bool gestoppt);
// The switch (wal index) that shows a setting mode: the window shows the
// mode it works in, whatever set it (its switch, the choice of a subject,
// the opening).
int schalterFuerModus(int st4);
// The course filter that belongs to a setting mode.
int filterFuerModus(int st4);

// The exclusion box after a click with these course labels selected (in
// list order): the distinct subject codes joined by ", "; unchanged when
// none is selected.
QString ohneFachAusAuswahl(const QString &bisher, const QStringList &labels);

// ---- Taking in a change made elsewhere ----

// What the refusal of a save says "Übernehmen" does.
QString uebernehmenErklaerung();
// What the window says after taking in: how many placements it kept, and
// each one it could not keep.
QString uebernahmeMeldung(const BlockungsMethoden::Uebernahme &u);

// ---- Help texts ----
QString hilfeKursliste();
QString hilfeBloecke();

} // namespace BlockFenster
