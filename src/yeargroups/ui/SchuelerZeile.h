#pragma once
// The rows of the student lists (year-group, choice-entry and evaluation
// windows): column 0 the student number (hidden), 1 the surname, 2 the
// first name; sorted by the students' name key whatever column was clicked,
// rows with equal keys in the order they were added. And the tint of those
// lists: even rows that are not selected pale red, the others white.
#include "yeargroups/SchuelerDaten.h"

#include <QStyledItemDelegate>
#include <QTreeWidgetItem>

class SchuelerZeile : public QTreeWidgetItem {
public:
    explicit SchuelerZeile(const SchuelerDaten::Schueler &s);
    bool operator<(const QTreeWidgetItem &o) const override;
};

// Sets a student list up: column 0 (the number) hidden, the surname 80
// wide, the first name the rest; a click on any heading sorts by the key.
void schuelerListeEinrichten(QTreeWidget *liste);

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
