#pragma once
// The profiles of the upper secondary (table Profile) without the window:
// the list of a year group, one profile, the stored codes offered as
// templates, the checks on a typed profile code, saving a new or changed
// profile, deleting profiles and their duplicates, changing a profile code
// throughout a year group and copying another year group's profiles.
//
// A stored profile code also stands in the catalogue (Faecher, kind 8) and
// in its year group's profile list (Jahrgaenge.JahrgProfile). Every change
// runs as one Db::transaction; the caller reloads its year group value
// after the commit (the in-memory list never runs ahead of the stored one).
// No routine shows a dialog but the transaction's own report: a refused or
// failed change has been told and undone when it returns false / nothing.
#include "common/db/Formular.h"
#include "masterdata/Kuerzelregel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct Jahrgang;

namespace ProfilDaten {

constexpr int Faecher = 5; // subject 5 is the seminar

// One subject of a profile.
struct Fach {
    QString code; // empty: no subject in this place
    QString lehrer;
    int stunden = 0;
    bool operator==(const Fach &o) const { return code == o.code && lehrer == o.lehrer && stunden == o.stunden; }
};

struct Profil {
    qint64 nummer = 0; // ProfilNummer; 0: not stored yet
    QString jahrgang;
    QString name;
    QString kuerzel;
    std::array<Fach, Faecher> faecher;
    // The sum of the five weekly hours.
    int summe() const;
};

// A row of the page's profile list.
struct Zeile {
    qint64 nummer = 0;
    QString name;
};

// The messages of the code checks.
extern const QString FesterCode;   // one of the fixed subject codes
extern const QString Schraegstrich; // holds "/"
extern const QString Dreistellig;   // not three characters
extern const QString SchonDa;       // the letters are in use

// A typed code in the program's case form (Rechtschr), or why it cannot be
// a profile code: a fixed subject code (also a piece of one, "Ma"), "/",
// not three characters. Pure.
struct Kuerzel {
    QString code;
    QString meldung; // empty: the code passes
    bool ok() const { return meldung.isEmpty(); }
};
Kuerzel pruefeKuerzel(const QString &getippt);
// Whether a subject of the catalogue (kind 3) has the code, letter case
// ignored. Throws Db::Error.
bool istFachKuerzel(const QString &code);

// The profiles of the year group ordered by name in the database's byte
// order. A read action of its own: a failed read gives an empty list and
// is reported.
QList<Zeile> liste(const QString &jahrgang);
// The profile with the number, whatever its year group. Throws Db::Error.
std::optional<Profil> laden(qint64 nummer);
// The template menu: every distinct stored code of any year group, as the
// database yields them (empty and NULL codes give one empty entry). A read
// action of its own.
QStringList vorlagen();
// The template of a code: the profile stored first with exactly that code,
// of any year group. Throws Db::Error.
std::optional<Profil> vorlage(const QString &kuerzel);

// A kind-8 catalogue row (named name) for a code that no catalogue row of
// any kind has, letter case aside; an empty code gets none. Inside the
// caller's transaction; throws Db::Error.
void katalogEintrag(const QString &code, const QString &name);
// The kind-8 catalogue rows of the code (letter case aside) take the name.
// Inside the caller's transaction; throws Db::Error.
void katalogName(const QString &code, const QString &name);

// Inserts p as a new profile of the year group, as saving a new profile,
// copying and doubling a profile do: the next ProfilNummer of the whole
// table; subject n with its teacher and hours only when it has a code
// (else the three columns stay NULL); a catalogue row (kind 8, named
// katalogName, else the profile's name) when no Faecher row of any kind has
// the code; the code in front of the year group's profile list unless it
// is an entry there. p.kuerzel is stored as given (no checks). Its own
// transaction, or a savepoint of the caller's (then a failure throws). The
// new number, or nothing after a failure.
std::optional<qint64> einfuegen(const QString &jahrgang, const Profil &p, const QString &katalogName = QString());

// The stored row of the profile with the number, as the editor loads it:
// what a save of its changes writes over. A read error is thrown.
Db::Formular formular(qint64 nummer);
// What the editor loaded of a stored profile: its row (formular()), and the
// profile as the editor reads it back untouched.
struct Geladen {
    Db::Formular zeile;
    Profil profil;
};

// The code field of the profile editor for a profile of the year group: a
// new code for the profile loaded is the profile code's change in its year
// group, as kuerzelAendern does.
Kuerzelregel::Editor kuerzelfeld(const QString &jahrgang);
// Saves the editor's profile: p.kuerzel as typed (checked and put into the
// program's case form here), p.nummer 0 a new profile of the year group
// (refused when a subject of the catalogue or a profile of the year group
// has the code, letter case ignored), else a change of the stored profile
// with that number, which the editor loaded as geladen: the fields in
// which p differs from geladen.profil, each over the value loaded
// (Db::Veraltet when the profile is gone or such a field was changed
// elsewhere too), so a teacher or subject code renamed elsewhere is not
// put back. A teacher typed anew is stored as Lehrercodes::imRegister
// gives it (refused when the register lacks him). A code changed is the
// profile code's change in the profile's own year group (Kuerzelfeld, as
// kuerzelAendern); the stored code goes into its profile list and the
// catalogue when they lack it. The profile's number, or nothing when
// refused or failed.
std::optional<qint64> speichern(const QString &jahrgang, const Profil &p, const Geladen &geladen = {});

// How the question before a delete names the year group's profiles of
// these numbers (globalsModule::ConfirmDelete): " das Profil Nat
// (Naturwissenschaften) des Jahrgangs Q1", "en die 2 Profile Nat (…) und
// Spr (…) des Jahrgangs Q1". Throws Db::Error.
QString loeschObjekt(const QString &jahrgang, const QList<qint64> &nummern);
// Deletes the profiles with the numbers; the code of each leaves its year
// group's profile list unless another profile of that year group still
// carries it. No numbers: nothing changes.
bool loeschen(const QList<qint64> &nummern);

// Of the year group's profiles of each code of its profile list, keeps the
// one stored first and deletes the others.
bool bereinigen(const Jahrgang &jahrgang);

// Gives the year group's profile code alt (in any letter case) the typed
// code neu (checked as a new profile's code, and refused when a subject or
// another profile code of the year group has it): Kuerzelregel::aendern in
// the year group, so its courses, profiles, profile choices and profile
// list; the catalogue row of kind 8 is renamed, or a row added while
// another year group still uses the old code. Refused when alt is no
// profile code of the year group.
bool kuerzelAendern(const QString &jahrgang, const QString &alt, const QString &neuGetippt);

// Copies every profile of the year group quelle (exact name) into the year
// group ziel as new profiles: name, code, subjects and hours, no teachers.
bool kopieren(const QString &ziel, const QString &quelle);

} // namespace ProfilDaten
