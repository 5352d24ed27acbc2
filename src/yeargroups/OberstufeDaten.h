#pragma once
// Upper-secondary year groups without the window: what the window shows of
// a chosen year group, the subject, sport and profile code lists and their
// files, the phase changes, creating a year group, its base courses and the
// check of the student file. Nothing here makes a year group current (the
// window does, start/YearGroupChoice.h) or opens a dialog in the middle of
// its work: messages that announce a change come after the commit, refusals
// through Db::Refused.
#include "common/db/Jahrgang.h"
#include "common/db/Stand.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace OberstufeDaten {

// The subject list of a year group created in the window, as stored
// (Fachvorlage). Throws Db::Error.
QString standardFaecher();

// What the window shows of a chosen year group.
struct Auswahl {
    Jahrgang wert; // as loaded; the window makes it current
    QString jahrgang;
    qint64 nummer = 0;
    QString stufe;         // as stored, whole
    bool seki = false;     // lower-secondary year group: the stage begins with a digit
    bool vorstufe = false; // introductory phase: the stage begins with "V" (any case)
    int art = 3;           // the large area: 6 or 3 (JahrgangDaten::grosserBereich)
    QString faecher;       // JahrgVS in area 6, else JahrgFaecher
    QString sport, profile;
};

// Reads the year group and what the window shows of it; shows nothing and
// changes no choice. Nothing when the year group has no row (or cannot be
// read).
std::optional<Auswahl> lesen(const QString &name);

// The block counts of the blocking model from a chosen year group: the
// double blocks always, the whole blocks only for an upper-secondary one.
void blockZahlenUebernehmen(const Jahrgang &j);

// A list as it is stored: trimmed, without leading commas.
QString normalisiert(const QString &text);

// The three code lists of the window.
struct Listen {
    QString faecher, sport, profile;
};
// Stores the lists of the year group: an upper-secondary one gets its phase
// ("Vorstufe" or "Studienstufe"), the subject list in JahrgVS (vorstufe) or
// JahrgFaecher with the profile list, and the sport list; a lower-secondary
// one only its JahrgVS. A code a list drops takes its courses, memberships
// and choices in that area along, in the same transaction; one that has
// courses is asked about first, and kept in its list on "Abbruch". A code
// of the subject and sport lists is stored as the catalogue spells it, a
// profile code as the year group's profile (Bereichslisten::wieImKatalog);
// the year group's rows under another spelling follow in the same
// transaction (Kuerzelregel::angleichen). The lists come back normalised, as
// stored (with the kept codes). A year group without a
// row is refused, and so is a subject list with a code that Fachkuerzel
// refuses (the message is shown, nothing is stored).
// geladen: what the window loaded of the rows the save writes over
// (listenStand with FaecherListen::jahrgangStand); when they changed
// elsewhere since, the save stops with Db::Veraltet before it asks or
// writes anything.
bool listenSpeichern(const QString &jahrgang, bool seki, bool vorstufe, Listen &listen, const Db::Stand &geladen);
// The lists the window shows and its save may write, read now: for an
// upper-secondary year group both subject columns (the phase box decides
// which one the save writes), the sports and the profiles; for a
// lower-secondary one its large area's.
Db::Stand listenStand(const QString &jahrgang, bool seki);

// Code-list files: one line of UTF-8, the kind of list given by the name.
enum class Liste { Faecher, Sport, Profile };
// "Sport" in the file name (any case) before "Profil", else subjects.
Liste listeDerDatei(const QString &pfad);
// Writes the text of a list field as it stands (one line unless it holds
// line breaks); empty, or a German message.
QString dateiSchreiben(const QString &pfad, const QString &text);
// The text of a code-list file for its field: its lines as dateiSchreiben
// wrote them (a list field may hold line breaks; no line is left out), or
// why it could not be read.
struct Listendatei {
    QString text;
    QString fehler;
};
Listendatei listendatei(const QString &pfad);

// The phase changes of a year group, each one transaction; true after the
// commit, and the course windows are told. Courses that go take their
// memberships along. (A stage changed is announced by the window, with
// the year groups.)
// Areas 6 become 3, replacing the area-3 rows, and the codes of JahrgVS
// that JahrgFaecher lacks are appended to it; refused (with a message) for
// a year group that is in the main phase already or has no row.
bool zurStudienstufe(const QString &jahrgang);
// Deletes the area-6 courses, memberships and choices.
bool vorstufeLoeschen(const QString &jahrgang);
// Back to the introductory phase: the unplaced numbered courses of areas 3
// and 1 go, areas 3 and 1 become 6, higher-level ("eA") and "VS" courses go;
// a subject a student then holds twice in area 6 keeps its first row; the
// codes of JahrgFaecher that JahrgVS lacks are appended to it.
bool vorstufeKorrigieren(const QString &jahrgang);
// The explanation of the question before vorstufeKorrigieren: how many
// courses and memberships it deletes. Throws Db::Error.
QString korrigierenErklaerung(const QString &jahrgang);
// The same before vorstufeLoeschen: the choices, the courses (those placed
// in blocks among them) and the memberships it deletes. Throws Db::Error.
QString vorstufeLoeschenErklaerung(const QString &jahrgang);

// Creates the year group anew (its old rows of that name go first, in the
// same transaction): number, name, phase, 13 blocks and the default subject
// list in JahrgVS (vorstufe) or JahrgFaecher, with the codes the catalogue
// holds (Fachvorlage::imKatalog; those it lacks go to ohneKatalog). The
// start window's choice stays as it was: the user chooses the new year
// group in a list.
bool neuerJahrgang(const QString &name, bool vorstufe, QStringList *ohneKatalog = nullptr);

// Creates the missing base courses of the year group: for each subject an
// "eA" and a basic-level course (area 3), for each sport a sport course
// (area 7). Each new course is announced after the commit.
bool basiskursePruefen(const QString &jahrgang, const QStringList &faecher, const QStringList &sportarten);

// Removes choice rows of the year group's student numbers that no student
// has any more, and the students without a surname (in every year group)
// with their memberships and choices.
bool schuelerdateiPruefen(const QString &jahrgang);

} // namespace OberstufeDaten
