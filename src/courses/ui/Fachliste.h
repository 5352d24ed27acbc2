#pragma once
// The subject list of the course windows: a hidden column 0 with the code,
// column 1 with the subject's name under "Fächer".
#include "courses/Kurssatz.h"
#include "masterdata/Lehrercodes.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLineEdit;
class QTreeWidget;
class ScopeGuard;
struct Jahrgang;

namespace Fachliste {
// Column 0 of width 0, fixed columns, no sorting or moving.
void einrichten(QTreeWidget *liste);
// One row per code of the area's list of the year group, names as that
// area names them; none selected, no change signal.
void fuellen(QTreeWidget *liste, const Jahrgang &jahrgang, int area);
// The codes of the rows, in order.
QStringList codes(const QTreeWidget *liste);
// Whether the subject shown for the year group and area (jahrgang, art)
// stays shown when the window reloads for the guard's: the same year group,
// in the same area or in the large area of its new stage (a year turn
// moves its courses from 6 to 3 or back). The list must still hold it.
bool bleibtGezeigt(const QString &jahrgang, int art, const ScopeGuard &guard);
// Code of the selected row; empty when none is selected.
QString gewaehlt(const QTreeWidget *liste);
// Selects the row of the code (its change signal shows it); nothing when
// the list does not hold it.
void waehlen(QTreeWidget *liste, const QString &code);
// A stored list (the guard's, as stored now) taken in while the rows of
// the subject shown (fach) hold input: the list shows it and the subject
// stays chosen (no change signal); after a rename of the subject (its
// place in a list as long holds a code the list did not) under its new
// code, and mitEingaben then shows its rows under that code with the
// input. False, and nothing changed, when the list no longer holds the
// subject, or when it was renamed while the guard keeps a change back
// (its "Neu laden" shows both).
bool uebernehmen(QTreeWidget *liste, const ScopeGuard &guard, const QString &fach, const std::function<void()> &mitEingaben);

// Teachers the user typed into course rows and has not saved, by the
// course name of their row, each with the form it was typed over.
using Getippt = QHash<QString, Kurssatz::Lehrer>;
Getippt getippt(const std::vector<Kurssatz::Lehrer> &lehrer, const std::function<QLineEdit *(int)> &kursname);
// A teacher typed before his teacher got another code on the teacher page
// (vorher: the register as the rows were read before, jetzt: as they are
// read now) stands for that teacher: saved as typed, it would name no one.
void umbenennen(Getippt &getippt, const Lehrercodes::Register &vorher, const Lehrercodes::Register &jetzt);
// The subject shown got another code: the teachers typed stand under the
// course names with the new code.
void umbenennen(Getippt &getippt, const QString &alt, const QString &neu);
// After the rows were loaded anew: a row of a course typed for before
// shows the teacher typed and keeps the form it was typed over, so its
// save still writes only over what was loaded then (unless the row now
// shows the teacher typed: stored so, nothing is left to save).
void zuruecksetzen(const Getippt &getippt, std::vector<Db::Formular> &zeilen, const std::function<QLineEdit *(int)> &kursname,
                   const std::function<QLineEdit *(int)> &lehrer);
// Whether a change stored elsewhere touches the teachers typed: a course
// of theirs is gone, or its teacher was stored as another than the one
// loaded and the one typed. Reads; throws Db::Error.
bool beruehrt(const Getippt &getippt);
// A change of courses stored elsewhere taken in while the subject shown
// (fach) holds input: beruehrt (run in a read) says whether it touches the
// input, as does the subject gone from the stored list of the area; when
// neither does (and the read went through), zeigen shows the subject anew
// with the input. A rename of the subject is taken in by the list's own
// notice (uebernehmen), and while the guard keeps a change back already,
// the window shows all on "Neu laden": nothing to do now. True when taken
// in.
bool aenderungUebernehmen(const ScopeGuard &guard, const QString &fach, const std::function<bool()> &beruehrt,
                          const std::function<void()> &zeigen);

// Texts typed into fields of the subject shown (numbers of courses, hours),
// each with the text the field showed when the subject was read; those
// that differ go back into their fields after the subject is read anew.
using Felder = std::vector<std::pair<QLineEdit *, QString>>;
Felder getippteFelder(const Felder &geladen);
void zuruecksetzen(const Felder &getippt);
} // namespace Fachliste
