#pragma once
// The start window's year-group list and what choosing a year group sets,
// without the window: the list of names, making a year group current and
// which area buttons each stage enables.
#include <QList>
#include <QString>
#include <QStringList>

struct Jahrgang;

namespace YearGroupChoice {

// One area button of the start window: its array, its index (the area)
// and the stage modes in which it can be pressed.
struct AreaButton {
    const char *array;
    int index;
    bool lower; // lower-secondary year group
    bool upper; // upper-secondary year group
};
// All 38 area buttons.
const QList<AreaButton> &areaButtons();
// The seven button arrays, in the order of the rows.
QStringList arrays();

// Makes the year group the start window's choice (globalsModule::Jhrg and
// its stage; an introductory-phase year group sets area 6, a main-phase one
// area 3) and tells what is wrong with its lists (hinweiseZeigen). Returns
// whether it is a lower-secondary year group. A name without a row is
// chosen with no stage. Tells the windows (currentYearGroupChosen).
bool makeCurrent(const QString &name);
// The same for a loaded year group, without the notes: what a window hands
// back that was chosen in its own list and shown there already.
void uebernehmen(const Jahrgang &j);
// What the choice tells of a loaded year group, one box each: classes
// missing (lower secondary), codes beyond the bound, equal codes in a list,
// more than 4 subjects in A1 or A2.
void hinweiseZeigen(const Jahrgang &j);
// After the buttons are enabled: the large-area choices of a lower-secondary
// year group that still carry area "3" become "6".
void finishChoice(const QString &name);
// Turns area "3" into "6" in SchWahl_II for the year group, in one
// transaction; a subject a student then holds twice keeps its first row.
// False when the database refused (the user was told).
bool convertLargeAreaChoices(const QString &name);

} // namespace YearGroupChoice

namespace globalsModule {

// Makes the year group the start window's choice: Jhrg, Stufe (the whole
// stage text), SEKI and vorstuf. The area is the caller's. The second form
// loads it first (Jahrgang::laden) and returns it. Each of these setters
// tells the first menu and the start window (jahrgangGewaehlt), which then
// show the choice, whoever made it.
void JahrgangWaehlen(const Jahrgang &j);
Jahrgang JahrgangWaehlen(const QString &name);
// Names the start window's choice without loading it: a year group whose
// stage the caller has set, one not stored yet, or none (empty name).
void JahrgangBenennen(const QString &name);
// Takes the choice back when it names this year group (it was deleted).
void JahrgangAbwaehlen(const QString &name);

} // namespace globalsModule
