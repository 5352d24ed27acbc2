#pragma once
// The printed block overview of a blocking: every block with its courses
// (subject name, course number, teacher, students) and its total, blocks
// side by side in rows, then subject by subject the students not yet in a
// course. Load (from the model), plan (pure) and draw, as every report.
#include "blocking/Modell.h"
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

namespace BlockUebersicht {

using BlockungsMethoden::Modell;

struct Block {
    QString name;            // "1", "1a", "13"
    int schueler = 0;        // students of its courses
    QStringList kurse;       // "Deutsch 2 [MUE](23)", "Mathematik 1   (20)"
};

struct Fach {
    QString titel;      // subject name
    // "A. Meier, " per unplaced student; "Anna Meier, " where two students
    // of the printout would read alike so ("Anna Meier (Nr. 12), " for two
    // of one name).
    QStringList namen;
};

struct Daten {
    QString jahrgang;
    QDate datum;
    std::vector<Block> bloecke; // in print order
    std::vector<Fach> nichtGesetzt; // subjects with unplaced students
    bool ohneKurse = false;         // the blocking holds no course at all
};

// Subject name of a three-character code (FachnameBl by the blocking's
// year group and area in the program).
using Fachname = std::function<QString(const QString &code)>;

// The blocks in print order: each double block 1..BlockZahl4 with its two
// halves, then the blocks BlockZahl4 + 1 .. BlockZahl, at most BlockZahl +
// 2 BlockZahl4 entries.
std::vector<int> blockFolge(int BlockZahl, int BlockZahl4);
// The overview's data: blocks from the model, unplaced students for each
// subject code (the subject list's rows).
Daten sammle(const Modell &m, const QStringList &fachCodes, const Fachname &fachname, const QDate &datum);
// The same with the catalogue's subject names by the model's year group
// and area, each code looked up once. Throws Db::Error.
Daten lade(const Modell &m, const QStringList &fachCodes);

// Blocks side by side, line step and column width by print size.
struct Raster {
    int spalten = 3;
    int zeilenhoehe = 14;
    int breite = 170;
    qint64 links(int c) const { return 20 + qint64(breite + 10) * c; } // column c from 0
    qint64 rechts(int c) const { return links(c) + breite; }
    qint64 y(qint64 zeile) const { return 20 + zeile * zeilenhoehe; }
};
Raster rasterFuer(int fontSize);

// The drawing steps on pages of the given geometry.
Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite);

// The report: sets up the page and draws the plan.
void DruckBloecke(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const Daten &d);

} // namespace BlockUebersicht
