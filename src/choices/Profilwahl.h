#pragma once
// The profile choices (area 8) of a year group without the window: a
// student's stored choice, storing it with his profile course and weekly
// hours, the import of a choice file, and the rebuild of every course
// membership of the year group from the stored subject choices.
//
// The year group passed in is the window's. Every writing routine is one
// transaction (joining a caller's) and returns true when its work was
// stored; a failure has been shown to the user.
#include "choices/ProfilRaster.h"
#include "choices/Wahlstand.h"

#include <QString>
#include <QStringList>

#include <optional>

struct Jahrgang;

namespace Profilwahl {

using ProfilRaster::Wahl;

// The student's profile choice row (the first stored), if any. Throws
// Db::Error.
std::optional<Wahl> gespeichert(const QString &jahrgang, qint64 sch);

// Stores the student's choice and recomputes his weekly hours (every
// area, OberstufenWahl::AlleBereiche).
// - The marks equal the stored codes (exactly): the row and its roles stay
//   as they are (a substitute taken into account keeps its role 1), and so
//   do his memberships; only when he sits in no course of the profile with
//   role 1 does he join its base course.
// - Otherwise (or without a row): Fach1..Fach3 take the codes with the
//   roles 1, 2, 3 (a row is added when there is none); he leaves every
//   profile course but those of the new first choice and joins its base
//   course unless he sits in one of its courses (an imported profile
//   course stays).
// - Nothing marked: no row is written and the hours stay; a stored row
//   is deleted, and he leaves every profile course.
// The window passes what it loaded of the student (his profile row and
// profile memberships, speicherUmfang()): changed since, nothing is
// written.
bool speichern(const QString &jahrgang, qint64 sch, const Wahl &w, const Wahlstand &stand = {});
// What the store of a student writes over (for Wahlstand).
Wahlstand::Umfang speicherUmfang();

// Fields of an import line that count: surname; first name; the codes of
// the 1st, 2nd and 3rd choice. Later fields are not read; a line taken
// that holds any has them named.
constexpr int Felder = 5;

struct Importergebnis {
    bool ok = false; // stored (false: rolled back and reported)
    int uebernommen = 0;
    int uebersprungen = 0;
    int uebergangen = 0; // lines that fit two students of one name: stored for neither
    QString meldung;     // the closing message
};
// Imports the lines (fields at their places) into the year group, each
// student found by surname and first name exactly (a line that fits two
// students of one name is stored for neither, counted apart and named:
// Namenssuche::fuerZeile), all in one transaction: a code is taken in the spelling of the profile list
// (`codes`, letter case ignored); a line naming no student is skipped
// with its reason, a line naming a code outside the list is skipped and
// the message names each such code with its lines; empty lines are passed
// over. Each line is stored as speichern() stores, so the same student
// twice ends with the later line.
Importergebnis importiere(const QStringList &zeilen, const QString &jahrgang, const QStringList &codes);

// "Wahl rekonstruieren": every membership of the year group goes and every
// course size becomes 0; unless the year group has no students, each
// student is put back into the base course of every subject chosen
// (SchWahl_II, rows of any area) in the year group's large area (area 6 at
// level "K" in the introductory phase), the row read last deciding a
// subject's level; then no course of kind "K" or "eA" lies in a block. One
// transaction.
bool rekonstruieren(const Jahrgang &jahrgang);

// What the window says when the profile list is longer than the grid:
// empty for at most 17 codes.
QString zuVieleMeldung(const QStringList &codes);

} // namespace Profilwahl
