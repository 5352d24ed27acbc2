#pragma once
// The course lists after blocking, without a window: what the course-list
// window shows of the blocking model (the subjects with their unplaced
// students, the placed courses of a subject with their students), the fit
// test of a move, and the changes it makes to the model (moves, placing
// unplaced students, balancing, locks). Everything works on the model it is
// given, which in the program is the one current model of the blocking
// window (BlockungsMethoden::modell()); nothing here reads the database or
// opens a dialog. Messages the model returns are handed back to the window.
#include "blocking/Modell.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Listen {

using BlockungsMethoden::Frage;
using BlockungsMethoden::Modell;

// ---- What the window shows ----

// One row of the subject list: a subject of the blocking (a pool row with
// at least one numbered course) and the number of its students in none of
// its courses.
struct FachZeile {
    QString code;
    int unplatziert = 0;
};
// In the order of the pool rows of the model.
std::vector<FachZeile> faecher(const Modell &m);

// The subject's numbered courses that lie in a block, ascending rows. The
// subject code is compared exactly (Deu and DEU are two subjects).
std::vector<int> geblKurse(const Modell &m, const QString &code);
// The students sitting in course k in its block, ascending rows.
std::vector<int> schuelerImKurs(const Modell &m, int k);
// The same in the German name order: surname, then first name.
std::vector<int> nachNamen(const Modell &m, std::vector<int> schueler);
// The subject's students in none of its courses: those waiting in the pool
// first, then those a course keeps for itself, each group by row.
std::vector<int> unplatzierte(const Modell &m, const QString &code);

// "Deu1 Mei (Bl 3)": label, teacher, block number (half blocks 14..21).
QString kursKopf(const Modell &m, int k);
// "Meier, A." ("Meier, ." without a first name); the whole name where
// another student of the model would read the same ("Krüger, Jana"), with
// the twin's mark where the whole name is shared too.
QString kurzname(const Modell &m, int s);
// An open course takes part in moves, marks and balancing; any other
// status (locked, the only course of its group, ...) is closed.
bool offen(const Modell &m, int k);
// Whether s is a student row of the model.
bool gueltigerSchueler(const Modell &m, int s);

// ---- Moves ----

// Fit test of a move from course `von` to course `nach`: both courses in the
// same block, or the student free in the target course's block. Leaving the
// source is not counted (a student of a double block never fits into one
// of its halves).
bool SchWechselPruef(const Modell &m, int s, int nach, int von);

// Moves each student from `von` to `nach` in the given order, each tested
// against the model as the moves before him left it: a protected student
// or a row that is no student stays; a student who fits moves directly;
// otherwise, with mitKette, his courses in other subjects may change to
// free the target block. Returns the students moved.
std::vector<int> verschiebe(Modell &m, const std::vector<int> &schueler, int nach, int von, bool mitKette);

// The checks of the marked move: for each student whether he may move,
// directly ("einfach") or with the help of other subjects. Protected
// students never. The model stays as it is.
std::vector<bool> pruefeEinfach(const Modell &m, const std::vector<int> &schueler, int nach, int von);
std::vector<bool> pruefeMitHilfe(Modell &m, const std::vector<int> &schueler, int nach, int von);

// The single test of one student: the text the window shows, naming the
// student and the chain found (BlockungsMethoden::Folge) or that there is
// none. The model stays as it is.
QString einzelpruefung(Modell &m, int s, int nach, int von);

// ---- Placing unplaced students ----

// At most this many unplaced students are tried per press.
constexpr int MaxEinfuegen = 19;

// Puts the students into course `ziel` of their subject, each independently:
// with mitKette as a move from the pool that may change his courses in other
// subjects, otherwise only when free in the course's block (a locked course
// asks `frage` for each student). Sets the change flag. Returns the model's
// messages to show.
QStringList einfuegen(Modell &m, const std::vector<int> &schueler, int ziel, bool mitKette, const Frage &frage);

// ---- Balancing ----

// What a balancing did: per subject (its code as the labels write it) the
// students who now sit in another of its courses, and whether afterwards
// every subject's open placed courses differ by at most one student.
struct Ausgleich {
    std::vector<std::pair<QString, int>> verschoben;
    bool ausgeglichen = true;
    int schueler() const;
    // One line: who changed course, or that the courses were balanced
    // already, or that nobody could move.
    QString meldung() const;
};

// Evens out the sizes of the subject's open placed courses (code compared
// exactly), moving only students free in the other course's block (no
// exchange in other subjects); sets the change flag.
Ausgleich ausgleichFach(Modell &m, const QString &code);
// The same for every subject of the blocking.
Ausgleich ausgleichAlle(Modell &m);

// ---- Locks ----

// Locks or unlocks a student against every move, in every subject.
void sperreSchueler(Modell &m, int s, bool gesperrt);
bool gesperrt(const Modell &m, int s);

// What the lock button of a shown course did.
enum class Sperrwirkung {
    Gesperrt,    // the open course is locked now
    Freigegeben, // the locked course is open again, its waiting students in the pool
    Keine,       // another status (or no pool for its waiting students): nothing changed
};
// The lock button of course k: an open course is locked, a locked one
// (status 2) released. Sets the change flag in every case.
Sperrwirkung sperreKurs(Modell &m, int k);

} // namespace Listen
