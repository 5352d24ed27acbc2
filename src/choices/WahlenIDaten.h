#pragma once
// The elective choices of areas 1/2, 3/4 and sport (table SchWahl_I) without
// the window: what the choice entry window WahlenI reads and writes. A
// student's row holds a first and a second choice and two substitutes
// (Fach1..Fach4) with the role each slot plays now (R1..R4: 1 and 2 count,
// 3 and 4 are substitutes not taken into account, 0 an emptied slot).
//
// Every routine works on the year group, area and codes the window took
// when it opened (Bereich), never on the globals of the moment.
#include "choices/Wahlstand.h"
#include "common/membership/Wahlzeile.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Jahrgang;

#include <array>
#include <optional>

namespace WahlenIDaten {

// The window's subject rows; codes after the 32nd have no row.
constexpr int Zeilen = 32;

// The choice table of these areas.
inline QString Tabelle() { return QStringLiteral("SchWahl_I"); }

// What a choice entry window works on, taken once when it opens.
struct Bereich {
    QString jahrgang;
    int art = 0;
    QString kursArt;     // KuA: the kind of the base courses ("WP12", "WP34", "S")
    QStringList faecher; // the area's codes in list order
    QStringList klassen; // the year group's classes in the order of their letters

    // The area of the year group with the area's list and the classes.
    static Bereich von(const Jahrgang &jahrgang, int art);
    // The codes that have a subject row (the first 32) and those that have none.
    QStringList zeilenFaecher() const { return faecher.mid(0, Zeilen); }
    QStringList ohneZeile() const { return faecher.mid(Zeilen); }
};

using Plaetze = Wahlzeile::Plaetze; // slots 1..4 at 0..3
// A stored choice row.
using Wahl = Wahlzeile::Wahl;

struct Schueler {
    qint64 nummer = 0;
    QString name;
    QString vorname;
    QString klasse;
    bool inklusion = false; // Status not empty
    QString zusatz = {};    // what tells him from a twin of the year group
};

// The students of the year group whose class is `klasse` (case ignored;
// empty: every student), in the name order of the student lists. A read
// action of its own: a failed read is reported and gives no students.
QList<Schueler> schueler(const QString &jahrgang, const QString &klasse = QString());

// The student's first choice row of the year group and area. Throws Db::Error.
std::optional<Wahl> wahl(const QString &jahrgang, int art, qint64 schNr);

// What saving the marked choices of one student would do.
struct Speicherplan {
    bool unveraendert = false;  // the stored row says the same: nothing to write
    Plaetze fach;               // the slots to write
    QStringList verloreneKurse; // numbered courses the student would leave
};
// Compares the marked slots with the stored row. A stored slot whose code
// has no subject row (an area of more than 32 codes) is kept when its role
// is not marked. Only reads; throws Db::Error.
Speicherplan planen(const Bereich &b, qint64 schNr, const Plaetze &markiert);
// Writes the plan in one transaction: the choice row (an existing row gets
// the roles 1, 2, 3, 4, a new one the slot's number or 0 for an empty
// slot), then the student's memberships of the area: the courses of
// subjects that no longer count are left, the counted choices keep their
// courses or go into their base courses. The window passes what it loaded
// of the student (his row and memberships of the area, speicherUmfang()):
// changed since, nothing is written. False when nothing was stored (the
// user has been told).
bool speichern(const Bereich &b, qint64 schNr, const Speicherplan &plan, const Wahlstand &stand = {});
// What the store of a student writes over (for Wahlstand).
Wahlstand::Umfang speicherUmfang(int art);

// Takes the code out of the choices of the given students in one
// transaction: the first slot holding it (case ignored) is emptied with
// role 0, the other slots stay where they are; where no slot counts the
// subject any more the student leaves its courses.
bool fachBeiAllenLoeschen(const Bereich &b, const QString &code, const QList<qint64> &schueler);

// Inside a transaction, as the import does it for each line: writes the
// slots into the student's row like speichern(), then the student leaves
// every course of the area and joins the base courses of slots 1 and 2.
void ersetzen(const Bereich &b, qint64 schNr, const Plaetze &fach);

// Whether the student is in a course of the subject (of the area's kind).
bool hatKursImFach(const Bereich &b, qint64 schNr, const QString &fach);

} // namespace WahlenIDaten
