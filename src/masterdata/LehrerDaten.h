#pragma once
// The teacher register (table Lehrer), shared by all year groups, without
// the window: list, lookup, save, deletion, a new code everywhere, the
// clean-up of repeated codes and the import of a teacher list. No routine
// shows a dialog; a failed change has been reported as "Datenbankfehler: ..."
// and undone when it returns false. A routine that deletes teachers or
// changes a code or name sends ProgramSignals::lehrerGeaendert once its
// action is committed.
#include "common/db/Formular.h"
#include "common/text/Textdatei.h"
#include "masterdata/Kuerzelregel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace LehrerDaten {

struct Lehrer {
    QString kuerzel;
    QString anrede;
    QString name;
};

// Every row, ordered by LehrerName in the database's text order. A read
// action of its own: a failed read gives an empty list and is reported.
QList<Lehrer> liste();
// The row of the code stored first (exact, letter case included).
std::optional<Lehrer> finde(const QString &kuerzel);

// The form of address a teacher-list line gives: by its first character,
// without regard to case, H "Herr", F "Frau", S "Schule", else empty.
QString anredeAusListe(const QString &feld);
// The row of the code stored first as the teacher page's editor loads it
// ("der Lehrer Mül"): what its save writes over. Without a row the form
// holds none. A read error is thrown.
Db::Formular formular(const QString &kuerzel);
// The code field of the teacher editor: a new code for the teacher loaded
// is a rename of that code everywhere, as kuerzelAendern does, under the
// same rule.
extern const Kuerzelregel::Editor Kuerzelfeld;
// Saves the teacher. With a teacher loaded (geladen, formular()): the
// fields the user changed, each over the value loaded (Db::Veraltet when
// that teacher is gone or such a field was changed elsewhere too); a new
// code through Kuerzelfeld, so another teacher's code is refused. None
// loaded: a new row (the form of address then as anredeAusListe names it,
// or as typed when it names none); refused with a message naming the code
// when a teacher has it, letter case ignored.
bool speichern(const Lehrer &lehrer, const Db::Formular &geladen = {});
// Deletes every row of each code.
bool loeschen(const QStringList &kuerzel);

// Order of the list when a heading is clicked: by name, umlauts and ß
// spelt out, without regard to case. Equal names compare equal.
bool kleiner(const QString &nameA, const QString &nameB);

// Why the code change cannot run (empty old or new code), or empty.
QString pruefeKuerzelAenderung(const QString &alt, const QString &neu);
// Gives the code alt (in any letter case) the code neu everywhere, in one
// transaction (Kuerzelregel::aendern): the register, the courses, the class
// teachers, the profile teachers and the students' tutors. Refuses empty
// codes (false, nothing shown: check first), and with the rule's message.
bool kuerzelAendern(const QString &alt, const QString &neu);

// Keeps the row stored first of every code and deletes the others.
bool bereinigen();

// One new row per line that has a field: code, form of address (field 2,
// anredeAusListe), name (field 4); field 3 is not stored (fields packed:
// Einlesen::Felder::Gepackt). A line whose field 3 stands without a name
// after it, and one with fields after the fourth, is named for what was
// not stored. Nothing when the transaction failed.
std::optional<Textdatei::Bilanz> importieren(const QStringList &zeilen);

} // namespace LehrerDaten
