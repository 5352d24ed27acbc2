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
// The teacher stored first under the code when he is not the one the
// editor loaded (geladen): a save of that code would write over him, so
// the editor asks first and then saves with his form (formular()).
std::optional<Lehrer> anderer(const QString &kuerzel, const Db::Formular &geladen);
// Saves the teacher. With the code of the teacher the form holds
// (geladen, formular()): the fields the user changed, each over the value
// loaded (Db::Veraltet when that teacher is gone or such a field was
// changed elsewhere too). With another code, or none loaded: a new row
// (the form of address then as anredeAusListe names it, or as typed when
// it names none); refused with a message naming the code when a row has
// it, since nothing loaded it.
bool speichern(const Lehrer &lehrer, const Db::Formular &geladen = {});
// Deletes every row of each code.
bool loeschen(const QStringList &kuerzel);

// Order of the list when a heading is clicked: by name, umlauts and ß
// spelt out, without regard to case. Equal names compare equal.
bool kleiner(const QString &nameA, const QString &nameB);

// Why the code change cannot run (empty old or new code), or empty.
QString pruefeKuerzelAenderung(const QString &alt, const QString &neu);
// Why alt may not become neu (Kuerzelregel): a code that stands nowhere, or
// one another teacher has anywhere (letter case ignored); else empty.
// Throws Db::Error.
QString kuerzelAenderungVerweigert(const QString &alt, const QString &neu);
// Gives the code alt the code neu everywhere, in one transaction: the
// register and the courses (exact match), the class teachers, the profile
// teachers and the students' tutors (matched without regard to case).
// Refuses empty codes (false, nothing shown: check first), and with the
// message of kuerzelAenderungVerweigert.
bool kuerzelAendern(const QString &alt, const QString &neu);

// Keeps the row stored first of every code and deletes the others.
bool bereinigen();

// One new row per line that has a field: code, form of address (field 2,
// anredeAusListe), name (field 4); field 3 is not stored. Nothing when the
// transaction failed.
std::optional<Textdatei::Bilanz> importieren(const QStringList &zeilen);

} // namespace LehrerDaten
