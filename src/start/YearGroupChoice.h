#pragma once
// The start window's year-group list and what choosing a year group sets,
// without the window: the list of names, making a year group current and
// which area buttons each stage enables.
#include <QList>
#include <QString>
#include <QStringList>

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

// Names of all year groups in the order they were created; empty when the
// table cannot be read.
QStringList yearGroupNames();

// Makes the year group current and loads its stage and subject lists.
// Returns whether it is a lower-secondary year group.
bool makeCurrent(const QString &name);
// After the buttons are enabled: the large-area choices of a lower-secondary
// year group that still carry area "3" become "6"; the class list is loaded.
void finishChoice(const QString &name);
// Turns area "3" into "6" in SchWahl_II for the year group, in one
// transaction. False when the database refused (the user was told).
bool convertLargeAreaChoices(const QString &name);

} // namespace YearGroupChoice
