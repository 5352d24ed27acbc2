#pragma once
// The course lists of the evaluation window, in columns of course members
// side by side (the band planner): the courses of one subject by kind
// ("Kurs-/Fachlisten") and the courses block by block ("Blöcke - Kurse -
// Schülernamen").
#include "common/print/CourseOverview.h"
#include "common/print/Spaltenband.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace OStAuswertung::Kurslisten {

// ---- Course lists of a subject ----

struct FachDaten {
    QString fachname; // "Fach " follows it in the row heading
    QString stufe;
    QString jahrgang;
    QDate heute;
    std::vector<KursUebersicht::Kurs> kurse; // kinds K, eA, P, S in this order
};

// The courses of the code with members, of every area, kind by kind;
// members in the German name order. A failed read throws Db::Error.
FachDaten ladeFach(const QString &jahrgang, const QString &code, const QString &stufe, const QStringList &sportCodes);
Drucken::Plan planeFach(const FachDaten &d, int fontSize, const Drucken::Seite &seite);

// ---- Courses block by block ----

// The range of blocks from the two fields: each read as a number from its
// start, its absolute value cut to a whole number; From at least 1, To 13
// when 0; both at most 21; swapped when To is below From.
struct Bereich {
    int von = 1;
    int bis = 13;
    bool operator==(const Bereich &o) const { return von == o.von && bis == o.bis; }
};
Bereich bereich(const QString &von, const QString &bis);
// The blocks to print: every whole block of the range, each double block
// 1..4 followed by those of its halves that hold courses, each number once.
std::vector<int> bloecke(const Bereich &b, const std::function<bool(int block)> &hatKurse);
// The name in the heading: 01 .. 13, then 1a .. 4b.
QString blockname(int block);

struct BlockDaten {
    QString stufe;
    QString jahrgang;
    QDate heute;
    std::vector<KursUebersicht::Kurs> kurse; // in block order
    bool kurseGefunden = false; // the year group has courses of these areas, placed or not
};

// The courses of the blocks in the range, every area but sport (a sports
// course's block number is its half-year). A failed read throws Db::Error.
BlockDaten ladeBloecke(const QString &jahrgang, const Bereich &b, const QString &stufe);
Drucken::Plan planeBloecke(const BlockDaten &d, int fontSize, const Drucken::Seite &seite);

} // namespace OStAuswertung::Kurslisten
