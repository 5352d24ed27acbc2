#pragma once
// The alternative choices A1 (area 4) and A2 (area 5) of a lower-secondary
// year group without the window: one SchWahl_I row per student, year group
// and area with the subject in Fach1; an empty Fach1 is no choice, and a
// cleared choice keeps its row. Storing a choice never touches courses or
// memberships: students come into A1/A2 courses through the course grid.
//
// Every routine takes the year group the window holds; none reads the
// start window's choice.
#include "choices/Wahlstand.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace WahlenADaten {

constexpr int A1 = 4;
constexpr int A2 = 5;
// Subject buttons per area; codes after the fourth have none.
constexpr int Knoepfe = 4;

// Fach1 of the student's first row of the area (empty for a cleared
// choice), or nothing without a row. Throws Db::Error.
std::optional<QString> wahl(const QString &jahrgang, int area, qint64 schNr);

// Makes the code the student's choice in the area: the first row found
// gets Fach1, else a row with SchNummer, Jahrgang, Art and Fach1 is
// inserted. One transaction (a savepoint inside an action); false when
// nothing was committed (the user has been told).
bool Wahleintrag(const QString &jahrgang, qint64 schNr, const QString &code, int area);
// Empties Fach1 of the student's row of the area when it holds the code
// (letter case ignored); the row stays. Without a row nothing happens.
// False when nothing was committed (the user has been told).
bool WahlLoeschen(const QString &jahrgang, qint64 schNr, const QString &code, int area);

// What the window's store button does for one student: the A1 code, then
// the A2 code, each only when given (a button is on), in one transaction:
// a failed write leaves both as they were. The window passes what it loaded
// of the student (his A1 and A2 rows, speicherUmfang()): changed since,
// nothing is written. False when nothing was stored (the user has been
// told).
bool speichern(const QString &jahrgang, qint64 schNr, const QString &codeA1, const QString &codeA2,
               const Wahlstand &stand = {});
// What the store of a student writes over (for Wahlstand).
Wahlstand::Umfang speicherUmfang();

// The subject of a bulk button: the code of the chosen button (index 0..3,
// -1 none) in the area's list, or the message that stops the action.
// Without a chosen button the first subject is used, unless
// `ohneKnopfVerweigern` ("Bitte ein Fach wählen.").
struct Fachwahl {
    QString code;
    QString fehler; // empty: the code holds
};
Fachwahl fachFuerSammelaktion(const QStringList &faecher, int knopf, bool ohneKnopfVerweigern);

// The bulk actions, each one transaction: a failure changes nothing.
// Enters the code for every given student (replacing another subject).
bool eintragen(const QString &jahrgang, int area, const QString &code, const QList<qint64> &schueler);
// Clears the code from every given student who has it (case ignored).
bool loeschen(const QString &jahrgang, int area, const QString &code, const QList<qint64> &schueler);
// Enters the code for every given student without a choice in the area
// (no row, or an empty Fach1, which is filled); the others keep theirs.
bool eintragenOhneWahl(const QString &jahrgang, int area, const QString &code, const QList<qint64> &schueler);

} // namespace WahlenADaten
