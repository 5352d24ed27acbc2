#pragma once
// "Blockung": the stored blocking of the year group's area, block by block
// (each double block followed by its halves, then the further whole
// blocks), every course with subject name, number, teacher and size, and
// the block's total; three or four blocks side by side.
#include "common/print/Spaltenband.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace OStAuswertung::Blockung {

// A course as the block list reads it.
struct Kurs {
    QVariant block; // Blocknummer as stored
    QString name;   // subject (or profile) name, capitals on the higher level
    QString kursNr;
    QString lehrer;
    qint64 groesse = 0;
};

// One block of the list: its courses' lines and the sum of their sizes.
struct Eintrag {
    int block = 0;
    QStringList zeilen; // " Deutsch 1 (MUE) 20"
    qint64 summe = 0;
};

struct Daten {
    QString jahrgang;
    QString stufe;
    QDate heute;
    bool kurseGefunden = false; // the area has courses, placed or not
    std::vector<Eintrag> eintraege;
};

// A stored block number as a block: the text read as a number and cut to a
// whole one; not a number, 0 or less, or above 21: not placed (0).
int blockVon(const QVariant &gespeichert);
// The double-block count as the list uses it: 0 to 4.
int doppelbloecke(const QVariant &blockZahl4);
// The blocks to print in order: for each double block 1..Z the block and
// its halves a and b (also when empty), then the whole blocks above Z and
// the halves of double blocks above Z that hold courses, each with every
// one of its courses.
std::vector<Eintrag> tabelle(int doppelbloecke, const std::vector<Kurs> &kurse);

// Reads BlockZahl4 and the courses of the year group and area (names by
// the area's catalogue kind). A failed read throws Db::Error.
Daten lade(const QString &jahrgang, int art, const QString &stufe);
// Whether some course of the area is in a block (an entry holds a line).
bool imBlock(const Daten &d);

// Blocks per row and line step by print size (4 and 10 at size 9, 3 and 12
// at size 10, 3 and 14 otherwise); the column width from the page width.
Drucken::Spaltenraster raster(int fontSize, qint64 seitenbreite);

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite);

} // namespace OStAuswertung::Blockung
