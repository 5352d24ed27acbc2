#pragma once
// The class register of a year group without the window: list, editing,
// saving, deleting, renaming, classes taken from the student data and the
// numbering of the order letters.
#include "common/db/Formular.h"

#include <QList>
#include <QString>

#include <optional>

namespace KlassenDaten {

struct Klasse {
    qint64 nummer = -1; // KlassNummer; -1 when the stored class has none
    QString kurz;       // KlasseKurz
    QString id;         // order letter
    QString tutor1, tutor2, tutor3;
};

// Classes of the year group in name order (database byte order).
QList<Klasse> liste(const QString &jahrgang);
// The teacher column of the class list: Tutor1, then ", " Tutor2 and,
// only after a Tutor2, ", " Tutor3.
QString tutoren(const Klasse &k);
// First stored class of that name in the year group.
std::optional<Klasse> finde(const QString &jahrgang, const QString &kurz);

// The stored class the editor shows, as loaded ("die Klasse 5a"): by its
// number, or by its name when it has none. A failed read throws Db::Error.
Db::Formular formular(const QString &jahrgang, const Klasse &k);

// What the editor's name field holding kurz saves over the class loaded
// (Namensform::ueber): a new name as names are stored.
QVariant namensfeld(const Db::Formular &geladen, const QString &kurz);
// Saves the editor's class, its name as names are stored. editorNummer: empty for a new class, else the
// number shown (negative: stored class without a number, which gets one).
// A stored class (geladen, formular()) gets the fields the user changed,
// each over the value loaded; when the class is gone, such a field was
// changed elsewhere too, or the database was replaced, nothing is written
// (Db::Veraltet, which the window says with Speicherstand). Returns the
// class's number after the save, or nothing when refused or failed.
std::optional<qint64> speichern(const QString &jahrgang, const QString &editorNummer, const Klasse &k,
                                const Db::Formular &geladen);
// Deletes every class of that name in the year group.
bool loeschen(const QString &jahrgang, const QString &kurz);

// Replaces the first occurrence of von (any case) by nach, both as names
// are stored, in the class names and in the students' classes of the year
// group; a name renamed is stored as names are. A rename for what
// windows hold typed too: ProgramSignals::klassenUmbenannt, after the
// commit, before the students' notice.
bool umbenennen(const QString &jahrgang, const QString &von, const QString &nach);
// One renaming of umbenennen().
struct Umbenennung {
    QString von, nach;
};
// The class name after the renamings, each in turn, as umbenennen() renames
// a stored one.
QString umbenannt(QString klasse, const QList<Umbenennung> &umbenennungen);
// Adds a class for every non-empty class value of the year group's
// students that the register lacks.
bool ausSchuelerdaten(const QString &jahrgang);
// Gives the classes the letters a, b, c ... in name order.
bool buchstabenEintragen(const QString &jahrgang);

// Number of class columns of the A1/A2 course grid.
constexpr int GridKlassen = 12;

} // namespace KlassenDaten
