#pragma once
// Course memberships kept in step with the stored choices: base courses,
// placing students into and out of a subject's courses, emptying courses
// and restoring choices. Every routine works on the year group it is given
// (a window's own) and runs as one transaction; called while another
// action's transaction is open it joins it (savepoint), so a failure undoes
// the caller's whole action. The result is true when the work was stored;
// an outermost failure has already been shown to the user. An empty
// subject code creates and places nothing.
#include <QString>
#include <QStringList>

struct Jahrgang;

namespace KurseSchueler {

// Inserts a base course (KursNr "0") of the subject, kind and area as the
// level routines and the repair create it (hours and single-course status
// 0), without asking whether one exists; returns its number.
qint64 neuerBasiskurs(const QString &jahrgang, const QString &fach, const QString &kursArt, int area);

// Creates the base course (KursNr "0") of the subject in the area unless
// the area has one of any course kind.
bool BasiskursEinrichten(const QString &jahrgang, const QString &kursArt, const QString &fach, int area);
// Adds the student to the subject's base course of that kind (created when
// missing) and raises its size. Tells the user when the area's base course
// of the subject has another kind and the student cannot be placed.
bool SchInBasiskurs(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area);
// Removes the student's memberships in the area / in the subject's courses
// and lowers the sizes of the courses concerned.
bool SchKursZuordnLoeschAlle(const QString &jahrgang, qint64 schNr, int area);
bool SchKursZuordnLoeschFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area);
// Removes the student's memberships in the area except those in courses of
// the subject and kind (all of them for an empty code), lowering the sizes.
bool SchKursZuordnLoeschAusser(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area);

// Makes sure the student is in some course of the subject and kind; else
// puts him or her into the base course (created when missing).
bool SchInKursFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area);
// Whether the student belongs to a course of the subject, kind and area.
// Throws Db::Error.
bool hatKursImFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area);
// Takes the student out of every course of the subject and kind in the
// area and in area 8, lowering each course's size.
bool SchAusKursFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area);

// Asks first, then empties the subject's courses of the area (every
// subject of the area's list in the year group for "alle") and puts every student of the year
// group whose choice of it counts into its base course, once; the sizes
// are counted anew.
bool ResetKurseFach_I(const Jahrgang &jahrgang, const QString &fach, int area);
// Asks first, then gives the choices of the subject (or of all subjects)
// their entered roles back and rebuilds the memberships from them.
bool ResetWahlFach_I(const Jahrgang &jahrgang, const QString &fach, const QString &kursArt, int area);

// Areas 3 and 6: puts every student of the year group with a stored choice
// (SchWahl_II) back into the base course of the level chosen ("eA" only in
// area 3), out of the subject's other courses of both levels; a subject
// stored at both levels follows the row read last. Then the courses lie in
// no block. Asks nothing; one transaction.
// fach empty: the whole area. Every membership of the area goes first, so a
// student without choices ends in no course; every course of the area
// leaves its block. With a code: only that subject (letter case ignored);
// students without a choice of it keep their memberships, and only its
// courses leave their blocks.
// A year group without students: only the whole-area clearing is done.
// zeilen: the stored choices of the area, or of every area (the rebuild of
// the profile window, which also takes the rows a main-phase year group
// kept from its introductory phase).
enum class Wahlen { DesBereichs, JedesBereichs };
bool BasiskurseAusWahlen(const QString &jahrgang, int area, const QString &fach = QString(),
                         Wahlen zeilen = Wahlen::DesBereichs);

// Course kind of the courses of an area whose choices live in SchWahl_I
// ("WP12", "WP34", "S", "P"); empty for the other areas.
QString kursArtDesBereichs(int area);
// Course kind of an upper-secondary choice (SchWahl_II.Kursart) in area 3
// or 6: "eA" for a higher-level choice of the main phase, else "K" (the
// introductory phase has basic-level courses only).
QString oberstufenKursArt(const QString &kursart, int area);

} // namespace KurseSchueler

namespace globalsModule {

// Removes invalid memberships of the database and, for the students of the
// year group, doubled memberships and all but one course of a subject (the
// last numbered course, else the first base course).
bool PruefSchKurse(const QString &jahrgang);
// Stores the true size of every course of the kind among the subjects of
// the area's list of the year group.
bool PruefSchZahl(const Jahrgang &jahrgang, int area, const QString &kursArt);
// Repairs the course table of the kind in the year group's area: at most
// 24 rows per subject, one base course, numbers 1..n without doubles or
// gaps.
bool PruefeKurse(const Jahrgang &jahrgang, int area, const QString &kursArt);

} // namespace globalsModule
