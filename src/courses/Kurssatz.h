#pragma once
// A course set: the Kurse rows of one year group, area, subject and course
// kind, a base course (KursNr "0") and the numbered courses "1" upward. Both
// course windows (the areas 1/2, 3/4 and sport, and the large area per
// level) read and change their subjects' courses only through these
// routines, so every rule below holds in both.
//
// The routines take the year group explicitly (never globalsModule::Jhrg)
// and throw Db::Error on a failed statement: run them inside one
// Db::transaction per user action, which reports and rolls back. A set
// without subject code or course kind reads as empty and is never written.
// A routine that changes courses sends ProgramSignals::kurseGeaendert for
// the set's year group and area once the action is committed.
#include "common/db/Formular.h"
#include "common/db/Stand.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace Kurssatz {

// A set holds at most this many courses, its base course among them (the
// course-table repair keeps no more).
constexpr int MaxKurse = 24;

struct Satz {
    QString jahrgang;
    int area = 0;
    QString fach;
    QString kursArt;
};

struct Kurs {
    qint64 nummer = 0;  // KursNummer
    QString kursNr;     // as stored
    int nr = 0;         // its leading number; 0 for the base course
    QString kursArt;
    QString lehrer;
    qint64 block = 0;
    QVariant stunden;   // KursStunden as stored (may be empty)
    qint64 groesse = 0; // memberships counted in SchKurse
};

// The number a KursNr text or a typed number stands for: its leading whole
// number ("2.9" 2, "-0.5" 0, "" and "x" 0).
int zahl(const QString &text);

// The set's courses in storage order, each with its counted size; `arten`
// widens the kinds read (default: the set's kind). A stored size that
// differs from the count is corrected.
std::vector<Kurs> lesen(const Satz &s, const QStringList &arten = {});

// What a change of the number of courses did.
struct Einrichtung {
    int geloescht = 0;
    int angefuegt = 0;
    bool basiskursAngelegt = false;
    // The course that still holds students and stopped the removal, as the
    // user is told; empty when none did. belegt: that course's number.
    QString meldung;
    int belegt = 0;
};

// What new courses of a set are like.
struct Neuanlage {
    bool basiskurs = true;         // the set keeps a base course ("0")
    int hoechstens = MaxKurse - 1; // numbered courses the set may hold
    QVariant stunden;              // KursStunden of new rows (invalid: unset)
    QVariant klassen;              // KursKlassen of new rows (invalid: unset)
};

// Brings the set to `gewuenscht` numbered courses: removes empty courses
// from the highest number down until a course with members is met
// (KursLoesch), appends courses after the highest number present
// (KursEinfueg), creates the base course when the set has none, and clears
// the single-course mark once there are two or more (Statuskorrektur).
// `stunden`: KursStunden of new rows (invalid: left unset). Throws
// Db::Refused for more courses than a set may hold.
Einrichtung einrichten(const Satz &s, int gewuenscht, const QVariant &stunden = {});

// The single steps.
Einrichtung KursLoesch(const Satz &s, int gewuenscht);
Einrichtung KursEinfueg(const Satz &s, int gewuenscht, const QVariant &stunden = {});
// Sets without a base course (the alternative areas) and other bounds.
// Throws Db::Refused above n.hoechstens.
Einrichtung KursEinfueg(const Satz &s, int gewuenscht, const Neuanlage &n);
void Statuskorrektur(const Satz &s);
// KursStunden of the set's first stored row (its base course) := the
// leading number of the text; nothing when the set has no row.
void StundenEintrag(const Satz &s, const QString &stundenText);

// The course a window's row shows, as loaded, with its teacher
// ("der Kurs Deu1 (Lehrer)").
Db::Formular zeile(const Satz &s, const Kurs &k);
// The teacher typed into a window's course row.
struct Lehrer {
    Db::Formular kurs;
    QString kuerzel;
};
// The weekly hours field of one level: the text shown when the courses were
// read, the set's hours then (stundenStand), and the text now.
struct Stunden {
    QString geladen;
    Db::Stand stand;
    QString eingabe;
    // Typed anew: written only while the set's hours are those loaded. Hours
    // whose read failed count so too: their check refuses every save.
    bool neu() const { return eingabe != geladen || !stand.gelesen(); }
};
Db::Stand stundenStand(const Satz &s);
// Whether a row holds a teacher other than the one it loaded.
bool geaendert(const std::vector<Lehrer> &lehrer);
// A form's save: each course named in `lehrer` gets the teacher typed when
// it differs from the one loaded, over that one, spelt as the teacher
// register spells him; a code the register does not hold is refused
// (Db::Refused naming it, nothing written). Courses not named (the base
// course) keep theirs. With `stunden` typed anew, every course of the
// set's own kind (base course included) gets the hours of the text, when
// the set's hours are still those loaded. A course gone, a teacher or the
// hours changed elsewhere: Db::Veraltet, nothing written. Returns whether
// anything was written.
bool speichern(const Satz &s, const std::vector<Lehrer> &lehrer, const Stunden *stunden = nullptr);

// Every course of the set leaves its block (Blocknummer 0).
void bloeckeLoeschen(const Satz &s);

// The rows of a window's course table: the numbered courses (number 1 and
// up) that exist, in the order of their numbers (equal numbers in storage
// order), at most `zeilen`. Each row is labelled with its course's own
// number, so courses 1, 2 and 5 fill three rows: 1, 2, 5.
std::vector<Kurs> tabellenzeilen(const std::vector<Kurs> &kurse, int zeilen);
// The labels (subject code and number) of the numbered courses after the
// first `zeilen` rows, which have no row in a window's table.
QStringList ohneZeile(const QString &fach, const std::vector<Kurs> &kurse, int zeilen);
// The sentence that names them ("Der Kurs Deu11 hat keine Zeile in der
// Tabelle."); the higher-level ones separately. Empty when there are none.
QString ohneZeileSatz(const QStringList &kurse, const QStringList &eAKurse = {});

} // namespace Kurssatz
