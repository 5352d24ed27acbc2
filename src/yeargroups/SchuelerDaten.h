#pragma once
// Students of a year group without the window: list and sort key, save,
// delete, and the class order letters checked when the window closes.
#include "common/db/Formular.h"

#include <QList>
#include <QString>

#include <optional>

namespace SchuelerDaten {

struct Schueler {
    qint64 nummer = 0;
    QString name, vorname, klasse, tutor;
    bool status = false; // special educational needs ("I")
    // What tells him from a twin of the year group (liste() fills it).
    QString zusatz = {};
};

// The order of the student lists: by surname (without its first
// "von der " and then its first "von ", umlauts and ß spelt out), then by
// first name, without regard to case (globalsModule::schuelerLess).
bool kleiner(const Schueler &a, const Schueler &b);

// Which students of a year group a list shows. A Tutor beginning with "*"
// marks a student of a cooperating school; a student without any Tutor
// value (NULL) is neither own nor cooperating and shows only under Alle.
enum class Filter { Alle, Eigene, Koop };

// The students of the year group in name order; empty for a blank name.
QList<Schueler> liste(const QString &jahrgang, Filter filter = Filter::Alle);
std::optional<Schueler> finde(qint64 nummer, const QString &jahrgang);

// Before the form's save: when another student of the year group has the
// name typed, compared as names are (a new student, s.nummer 0; or a
// student whose name or first name the user changed from what geladen
// holds), says so with that
// student's number and class and asks whether a second student of this
// name is meant ("Anlegen" / "Speichern", or "Abbruch"). True: the save may
// go on (no such student, or the answer); false after "Abbruch" or a failed
// read (said).
bool gleichnamigeFragen(const QString &jahrgang, const Schueler &s, const Db::Formular *geladen = nullptr);
// Inserts a new student into the year group, his names and class as names
// are stored (Namensform); returns the new number, or nothing when the save
// failed.
std::optional<qint64> neu(const QString &jahrgang, const Schueler &s);
// The student a form shows, as loaded ("der Schüler Arndt, Anna"): what
// its save writes over. A failed read throws Db::Error.
Db::Formular formular(const QString &jahrgang, qint64 nummer);
// What the form's field spalte ("Name", "Vorname", "Klasse") holding text
// saves over the student loaded: the value loaded where text is that name
// (Namensform::ueber), else text as names are stored.
QVariant namensfeld(const Db::Formular &geladen, const QString &spalte, const QString &text);
// Changes the student the form loaded (geladen): the fields the user
// changed (namensfeld for the names and the class), each over the value
// loaded. When the student is gone, such a
// field was changed elsewhere too, or the database was replaced, nothing is
// written (Db::Veraltet, which the window says with Speicherstand) and
// false comes back, as on a database error.
bool aendern(const QString &jahrgang, const Schueler &s, const Db::Formular &geladen);
// The same for the upper secondary, which keeps Status out of its editor:
// name, first name, class and tutor change, Status stays.
bool aendernOhneStatus(const QString &jahrgang, const Schueler &s, const Db::Formular &geladen);
// The object of the question before students of the year group are
// deleted (globalsModule::ConfirmDelete), each with his number and class
// (Namenssuche::kennung): " der Schüler Berg, Bernd (Nr. 2, Klasse 7a) aus
// dem Jahrgang 7"; for several "en die 3 Schüler Abel, Anna (Nr. 1, Klasse
// 7a); Berg, Bernd (Nr. 2, Klasse 7a) und Cramer, Carl (Nr. 3) aus dem
// Jahrgang 7", the first ten by name and then how many more.
QString loeschObjekt(const QString &jahrgang, const QList<Schueler> &schueler);
// Deletes the students with their memberships and choices; the sizes of
// their courses go down in the same transaction. With a year group only its
// rows of those numbers go.
bool loeschen(const QList<qint64> &nummern, const QString &jahrgang = QString());

// Gives classes of the year group without an order letter the letter of
// their place in name order, then warns when the letters are not distinct.
void klassID(const QString &jahrgang);

} // namespace SchuelerDaten
