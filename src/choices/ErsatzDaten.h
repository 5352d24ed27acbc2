#pragma once
// The database work of the substitute-choice window: the area's choice rows
// with their students, read once per refresh; the lists the six columns and
// the working list show; taking substitutes into account for the students
// of one drop; converting counting substitutes into first choices; doubling
// a profile. Every routine works on the year group and area it is given
// (the window's own). A change runs as one transaction: a failure rolls the
// whole action back and is shown once as "Datenbankfehler: ...".
#include "choices/ErsatzRegeln.h"
#include "common/db/Stand.h"

#include <QList>
#include <QString>

struct Jahrgang;

namespace Ersatz {

// A choice row of the area with its student.
struct Schuelerzeile {
    Wahlzeile::Zeile zeile;
    QString label;  // "Name, Vorname(Klasse)"; empty without a student of the year group
    QString klasse;
    bool inklusion = false; // Status not empty
};
// Every choice row of the year group and area in the table's order, the
// student's name, class and status joined. Throws Db::Error.
QList<Schuelerzeile> lesen(const QString &jahrgang, int art);
QList<Wahl> wahlen(const QList<Schuelerzeile> &zeilen);
// The area's choice rows as the window read them with lesen(), for the
// check of the writes that act on what it shows. Throws Db::Error.
Db::Stand stand(const QString &jahrgang, int art);

// A row of one of the lists.
struct Listenzeile {
    qint64 schNr = 0;
    QString label;
    QString klasse;
    bool ersatz = false;    // the subject counts through a substitute taken into account
    bool inklusion = false;
};
// The subject's own list: the rows of the counting rule, in the order read.
QList<Listenzeile> eigeneListe(const QList<Schuelerzeile> &zeilen, const QString &code, int art);
// What the column of subject code shows: its own list while no subject is
// in work (inArbeit empty) or when it shows the subject in work, else the
// candidates for the subject in work. A column without a subject (empty or
// keinFach()) shows nobody.
QList<Listenzeile> spalte(const QList<Schuelerzeile> &zeilen, const QString &code, const QString &inArbeit, int art);
// Name order (sortKey, nameKeyLess); rows with equal keys keep their order.
void sortieren(QList<Listenzeile> &liste);

// ---- Taking substitutes into account ----

enum class Wechsel {
    KeineZeile, // the student has no choice row in the area
    KeinTausch, // a code is missing from the row: nothing written
    Getauscht,  // roles exchanged, memberships moved
};
// Inside a transaction: exchanges the roles of quelle (counting) and ziel
// (a substitute not taken into account) in the student's choice row as
// stored and, only then, takes the student out of the courses of quelle
// and into the base course of ziel (of the area's course kind, created
// when missing) unless he is in a course of ziel already; in the profile
// area his weekly hours follow. Throws Db::Error.
Wechsel fachWechsel(const QString &jahrgang, int art, qint64 schNr, const QString &ziel, const QString &quelle);
// The students of one drop, one after the other, in one transaction. The
// window passes the Stand of what it showed: changed since, or a student
// not in the year group (Wahlstand::schuelerPruefen), nothing is written.
// False when nothing was stored (the user has been told).
bool ablegen(const QString &jahrgang, int art, const QList<qint64> &schueler, const QString &ziel, const QString &quelle,
             const Db::Stand &stand = {});

// ---- Converting substitutes into first choices ----

// Every choice row of the year group and area, in one transaction; the
// number of rows changed in *geaendert. Course memberships stay: the
// subject that counts does not change.
bool umwandeln(const QString &jahrgang, int art, int *geaendert = nullptr);

// ---- Doubling a profile ----

// The code of the double: the first two characters and "x" (Bio: Bix).
QString verdoppeltesKuerzel(const QString &code);
enum class Verdopplung {
    Fertig,    // stored
    Abgelehnt, // refused before anything was written (the user has been told)
    Fehler,    // rolled back (the user has been told)
};
// Doubles the profile code of the year group through the profile insert of
// the profile definitions (ProfilDaten::einfuegen): a new profile (subjects
// and hours of the source, no teachers, name + " 2"), its catalogue row
// unless the catalogue has the code, the new code in front of the year
// group's profile list unless it is there; and for every student of
// schueler for whom the profile counts through slot 1 the new profile as
// third choice, a substitute not taken into account. Refused without a
// code, without the source's profile row and when the year group has a
// profile of the new code. The students' rows are checked against stand
// (what the window showed) before anything is written. j, the caller's year
// group, is loaded anew after the commit only.
Verdopplung verdoppeln(Jahrgang &j, const QString &code, const QList<qint64> &schueler, const Db::Stand &stand = {});

} // namespace Ersatz
