#pragma once
// Overlaps of the subjects of an upper-secondary year group, on plain data:
// the overlap matrix of the subject list (the area's subjects, then the
// sports) from the year group's membership rows, the sets of three to six
// subjects of which no two share a student, and the removal of every set
// that a larger set found contains. No database, no window, no globals:
// the reports (OStUeberschneidungBerichte.h) load the rows and call these.
#include "common/db/Array2.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace OStAuswertung::Ueberschneidung {

// One membership row of the year group: the subject code of the course and
// the student. A student in two courses of a subject gives two rows.
struct Belegung {
    QString fach;
    qint64 schueler = 0;
};

// Places 1..n: the subject list as passed; places 0 and n + 1 stay empty.
struct Matrix {
    int n = 0;
    // The codes at their places; "" for a subject without students.
    QStringList namen;
    // Rows and columns 0..n + 1; row and column 0 and n + 1 stay 0.
    // Cell (i, i): the subject's membership rows; cell (i, j): the pairs of
    // a row of i and a row of j with the same student.
    Array2<qint64> zellen;

    // The cell, 0 outside the matrix.
    qint64 operator()(int i, int j) const { return zellen.inBounds(i, j) ? zellen(i, j) : 0; }
    bool operator==(const Matrix &o) const;
};

// The overlap matrix of `faecher` (places 1..n, codes in any letter case) from
// the year group's membership rows. Without students the matrix is all
// zeros. A code at two places (subject and sport) counts at both. Counts
// each student's rows per place, c_i(s), and sums c_i(s) for the diagonal
// and c_i(s) × c_j(s) for the other cells: the number of equal pairs of the
// two member lists, repeated rows included.
Matrix BerechneMatrix(const QStringList &faecher, const std::vector<Belegung> &belegungen, bool hatSchueler);

// The threshold of the minimum number of students: the number at the start
// of `mindest` (0 when there is none) less one, cut toward zero. A subject
// is a candidate when it has more students than this.
qint64 Schwelle(const QString &mindest);

// The sets found, one list per size: the codes in place order joined by ","
// and the lists in the order of the places. A removed set is "" and keeps
// its index.
struct Kombinationen {
    QStringList sechs, fuenf, vier, drei;
    bool gefunden = false;

    // The list of sets of `groesse` subjects (3..6).
    QStringList &liste(int groesse);
    const QStringList &liste(int groesse) const;
    bool operator==(const Kombinationen &o) const
    {
        return sechs == o.sechs && fuenf == o.fuenf && vier == o.vier && drei == o.drei && gefunden == o.gefunden;
    }
};

// Every set of three to six candidates (cell (x, x) above the threshold) of
// which no two overlap (cell 0), each once, in place order. Each place keeps
// the mask of the later candidates it does not overlap; a set grows only by
// places in the intersection of its members' masks.
Kombinationen suche(const Matrix &m, qint64 schwelle);

// Blanks every set of three, four and five subjects that a set of a larger
// list, as it stood on entry, contains; codes compare whole, ignoring case.
// The six-subject list is only read; no list changes its length.
void Bereinige(Kombinationen &k);
// The two ways Bereinige chooses from. With the codes of every set distinct
// (ignoring case) and each set of its list's size, containment is a subset
// test: every 3-, 4- and 5-subset of the larger sets goes into a hash set
// and each smaller set takes one look-up. False, and nothing changed, when
// some set does not qualify (for example empty names under a minimum of 0).
bool bereinigeMitTeilmengen(Kombinationen &k);
// The count test: a smaller set of n codes is contained in a larger one when
// n pairs of equal codes are found between them.
void bereinigeDurchZaehlen(Kombinationen &k);

} // namespace OStAuswertung::Ueberschneidung
