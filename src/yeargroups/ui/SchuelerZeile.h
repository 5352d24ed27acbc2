#pragma once
// The rows of the student lists (year-group, choice-entry and evaluation
// windows): column 0 the student number (hidden), 1 the surname, 2 the
// first name (Namenspalte: the cells may show them shortened); sorted by the students' name key whatever column was clicked,
// rows with equal keys in the order they were added. And the tint of those
// lists: even rows that are not selected pale red, the others white.
#include "yeargroups/SchuelerDaten.h"

#include <QStyledItemDelegate>
#include <QTreeWidgetItem>

class QComboBox;
class QTableWidget;

class SchuelerZeile : public QTreeWidgetItem {
public:
    explicit SchuelerZeile(const SchuelerDaten::Schueler &s);
    bool operator<(const QTreeWidgetItem &o) const override;
};

// The names of a choice window's student list shortened to their cells
// (Namenspalte), so that two students never read alike; the full name is
// the tool tip.
void schuelerNamenKuerzen(QTreeWidget *liste);

// Sets a student list up: column 0 (the number) hidden, the surname 80
// wide, the first name the rest; a click on any heading sorts by the key.
void schuelerListeEinrichten(QTreeWidget *liste);

// Asks before the year group's students of these numbers are deleted,
// naming them (SchuelerDaten::loeschObjekt): true for "Löschen". False
// without a stored student to name (none chosen, a failed read, said).
bool schuelerLoeschenFragen(const QString &jahrgang, const QList<qint64> &nummern);

// The letter bar's mark: the rows whose surname (column 1) begins with the
// letter (case ignored) get column `spalte` in bold, the others not; the
// list scrolls so that the first of them is the third row shown (a first
// match in row 0 leaves it). Returns that row, or -1.
int buchstabenMarkieren(QTreeWidget *liste, QChar buchstabe, int spalte);

class SchListZeilenfarbe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &idx) const override;
};

// The letter bar under a student list: "A" to "M" in row 0, "N" to "Z" in
// row 1, one letter a cell.
void buchstabenleisteFuellen(QTableWidget *alpha);
// A letter of the bar clicked: the surnames (column 1) beginning with it,
// letter case ignored, become bold, all others normal; the first of them
// comes into view as the third row from the top (not scrolled when it is
// the first row). The selection stays.
void buchstabeMarkieren(QTreeWidget *liste, int row, int column);
// Moves the selection from row alt to row neu without the list's change
// signal, makes neu current and brings it into view; the window then shows
// the new student itself.
void zeileWechseln(QTreeWidget *liste, int neu, int alt);

// The filter pop-up of a choice window's student list: "alle Schüler",
// "eigene Schüler", "Schüler koop. Schulen" (SchuelerDaten::Filter), the
// first chosen, without a change signal.
void filterEinrichten(QComboBox *filter);
// Fills the list with the year group's students that pass the filter, in
// the name order, the names shortened to their cells; the letter bar shows
// with more than 52 of them. No row is selected afterwards and no change
// signal is sent.
void schuelerListeFuellen(QTreeWidget *liste, const QComboBox *filter, QWidget *buchstabenleiste, const QString &jahrgang);
// The first selected row, or -1; the student number of a row (0 outside).
int ersteAusgewaehlte(const QTreeWidget *liste);
qint64 schuelerNummer(const QTreeWidget *liste, int zeile);
// The row one step (+1 next, -1 previous) from the first selected one, or
// -1 without a selection or at the end of the list.
int schrittZiel(const QTreeWidget *liste, int richtung);
