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
// Code of the selected row; empty when none is selected.
QString gewaehlt(const QTreeWidget *liste);
// Selects the row of the code (its change signal shows it); nothing when
// the list does not hold it.
void waehlen(QTreeWidget *liste, const QString &code);
// A stored list taken in while the rows of the subject shown hold input:
// the list shows it, the subject stays chosen (no change signal). False,
// and nothing changed, when the list no longer holds the code.
bool uebernehmen(QTreeWidget *liste, const Jahrgang &jahrgang, int area, const QString &code);

// Teachers the user typed into course rows and has not saved, by the
// course name of their row, each with the form it was typed over.
using Getippt = QHash<QString, Kurssatz::Lehrer>;
Getippt getippt(const std::vector<Kurssatz::Lehrer> &lehrer, const std::function<QLineEdit *(int)> &kursname);
// A teacher typed before his teacher got another code on the teacher page
// (vorher: the register as the rows were read before, jetzt: as they are
// read now) stands for that teacher: saved as typed, it would name no one.
void umbenennen(Getippt &getippt, const Lehrercodes::Register &vorher, const Lehrercodes::Register &jetzt);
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
// input, as does the subject gone from the stored list of the area (a
// rename: its rows would be read under a code they no longer have); when
// neither does (and the read went through), zeigen shows the subject anew
// with the input. While the guard keeps a change back already, the window
// shows all on "Neu laden": nothing to do now. True when taken in.
bool aenderungUebernehmen(const ScopeGuard &guard, const QString &fach, const std::function<bool()> &beruehrt,
                          const std::function<void()> &zeigen);

// Texts typed into fields of the subject shown (numbers of courses, hours),
// each with the text the field showed when the subject was read; those
// that differ go back into their fields after the subject is read anew.
using Felder = std::vector<std::pair<QLineEdit *, QString>>;
Felder getippteFelder(const Felder &geladen);
void zuruecksetzen(const Felder &getippt);
} // namespace Fachliste
