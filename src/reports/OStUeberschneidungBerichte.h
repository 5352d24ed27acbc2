#pragma once
// The three overlap reports of the upper-secondary evaluation window: the
// overlap matrix (W(8), DruckM), the possible subject combinations (W(9),
// DruckKombi, with the window's minimum number of students) and the
// students who take both of two subjects (W(16), DruckPruefListe). Each
// loads its data, plans its steps (pure) and draws them; line heights come
// from the print font size, so the preview is spaced as the print.
#include "common/print/Schritte.h"
#include "reports/OStUeberschneidung.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace OStAuswertung::Ueberschneidung {

// ---- Loading (a failed read throws Db::Error) ----

// Every membership row of the year group with its course's subject code,
// in one query (SchKurse joined to Kurse, both of the year group).
std::vector<Belegung> ladeBelegungen(const QString &jahrgang);
bool hatSchueler(const QString &jahrgang);
// The matrix of `faecher` (the area's codes, then the sports) for the
// year group.
Matrix ladeMatrix(const QString &jahrgang, const QStringList &faecher);
// The student numbers of the membership rows of the code's courses (code
// exact, any area, level and course number): the courses in the order they
// are stored, in each course its rows in their stored order.
std::vector<qint64> FachSchuelerListe(const QString &jahrgang, const QString &code);

// ---- W(8): the overlap matrix ----

// One row and one column per subject with students; the diagonal bold.
// Columns that do not fit across go on on further pages with the row names
// repeated, rows that do not fit down with the column heads repeated.
Drucken::Plan planeM(const Matrix &m, const QDate &heute, int schriftgroesse, const Drucken::Seite &seite);

// ---- W(9): the possible subject combinations ----

// Search and removal: what DruckKombi lists.
Kombinationen kombinationen(const Matrix &m, const QString &mindest);
// The date and the title; then, when anything was found, one section per
// size with its underlined heading. A line that would pass the page's foot
// goes on a new page; the three-subject section starts on a new page when
// more than 40 lines are used before it.
Drucken::Plan planeKombi(const Kombinationen &k, const QDate &heute, int schriftgroesse, const Drucken::Seite &seite);

// ---- W(16): the students who take both subjects ----

struct PruefListe {
    QString fach1, fach2;
    QString jahrgang;
    QDate heute;
    // One label per pair of equal entries of the two member lists, in the
    // student order: "Name, Vorname(Klasse)".
    QStringList namen;
};
PruefListe ladePruefListe(const QString &jahrgang, const QString &fach1, const QString &fach2);
// The head on every page; the names as one block of lines below the count,
// fitted into 300 units, going on on the next page where the page ends.
Drucken::Plan planePruefListe(const PruefListe &d, int schriftgroesse, const Drucken::Seite &seite);

} // namespace OStAuswertung::Ueberschneidung
