#pragma once
// The band planner of the course-column reports (course overview, course
// lists, courses by block or class): columns of a heading and member lines,
// side by side in bands across the page, one band under the other. A band
// that does not fit on the page starts a new page; a band too tall for any
// page starts where it is (when a few member lines fit below its heading)
// and its columns go on over the next pages under their repeated heading.
// Pure: it only adds steps to a Plan.
//
//     Drucken::Plan plan(seite.massstab);
//     Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(FontSize), seite);
//     std::vector<Drucken::Band> baender = Drucken::inBaender(spalten, satz.raster.spalten, true);
//     for (Drucken::Band &b : baender)
//         b.kopf = {"Block 3", "Jahrgang 2024", Drucken::stand(heute)};
//     Drucken::planeBaender(plan, baender, satz, 0);
#include "common/print/Schritte.h"

#include <QString>

#include <functional>
#include <vector>

namespace Drucken {

// Column grid by print size: 4 columns on a 12-unit line at size 10, 5 on a
// 10-unit line at size 9, 3 on a 14-unit line at any other size; the line
// never falls below the font's own (1.15 × size, rounded), so large sizes
// get a taller line. Column width trunc(540 / columns − 10); the columns
// stand 10 apart from x 20 and the last ends at 550.
struct Spaltenraster {
    int spalten = 3;
    int zeilenhoehe = 14;
    int spaltenbreite = 170;
    // Column j, counted from 1.
    qint64 spaltenEnde(int j) const { return qint64(spaltenbreite + 10) * j + 10; }
    qint64 spaltenAnfang(int j) const { return spaltenEnde(j) - spaltenbreite; }
    // Baseline of line n.
    qint64 y(qint64 zeile) const { return zeile * zeilenhoehe + 20; }
};
Spaltenraster spaltenrasterFuer(int fontSize);

// One line of a column: a left part and a part right-aligned at the
// column's end (teacher, class); either may be empty.
// A member line with a student's name: links stands before the name (its
// number), danach after it; the name is fitted as Plan::name fits it.
struct Spaltenzeile {
    QString links;
    QString rechts;
    Name name {};
    QString danach {};
};

// A column: its heading (ruled below) and its member lines, already
// numbered as the report wants them. A column with an empty heading and no
// lines draws only the rule; a column that is not sichtbar keeps its place
// in the band and draws nothing at all. Lines in oben stand above the
// heading, unruled (a course's name above its timetable line); the
// headings of a band then stand as far down as its tallest such part.
struct Spalte {
    Spaltenzeile kopf;
    std::vector<Spaltenzeile> zeilen;
    QString band; // a new band begins where this key changes (case ignored)
    bool sichtbar = true;
    std::vector<Spaltenzeile> oben {};
};

// The head line of a band (as a page head: left, centred, right-aligned);
// empty: the band has none.
struct Bandkopf {
    QString links;
    QString mitte;
    QString rechts;
    bool leer() const { return links.isEmpty() && mitte.isEmpty() && rechts.isEmpty(); }
};

struct Band {
    Bandkopf kopf;
    std::vector<Spalte> spalten; // column j of the grid shows spalten[j - 1]
};

// Columns cut into bands of at most proBand, a new band wherever the key
// changes; with auffuellen each band is filled with bare columns to proBand.
std::vector<Band> inBaender(const std::vector<Spalte> &spalten, int proBand, bool auffuellen);

// How a report lays out its bands. Lines are counted as the Parts count
// them: line n has its baseline at n × line step + 20.
struct Bandsatz {
    Spaltenraster raster;
    // Line counter at the start: the first band begins on line start + 1.
    qint64 start = 0;
    // First line of a band that begins a new page.
    qint64 neueSeiteZeile = 0;
    // Last line a band may reach and still stay on its page whole.
    qint64 letzteZeile = 0;
    // Last line of a column that goes on over pages (and the test whether a
    // band fits on any page at all).
    qint64 letzteZeileGeteilt = 0;
    // Empty lines between a band's last line and the next band.
    int leerzeilen = 2;
    // A band too tall for any page starts on the current page only when
    // this many member lines fit below its heading.
    int mindestZeilen = 5;
    // Member lines: shrunk to fit (SpacePrinting1) or cut with an ellipsis
    // (drawstring2), into mitgliedBreite; a line with a name as Plan::name
    // fits it.
    bool gekuerzt = false;
    qint64 mitgliedBreite = 0;
    // Drawn on every page the planner begins, before the band goes on
    // there (a report's page head); neueSeiteZeile then lies below it.
    std::function<void(Plan &plan)> seitenkopf;

    // Defaults for a page: both last lines L − 3 (L lines per page), never
    // past the page's foot; members shrunk into column width − 15.
    static Bandsatz fuer(const Spaltenraster &raster, const Seite &seite);
};

// Adds the bands to the plan from line counter `zeile` on (the counter
// after what the report drew before) and returns the counter after the last
// band. The band head stands on the band's first line and the column
// headings two lines below (below the lines above them); without a head
// the headings take the first line. A continuation page repeats both.
qint64 planeBaender(Plan &plan, const std::vector<Band> &baender, const Bandsatz &satz, qint64 zeile);

// The block overviews: blocks two to a row, each under its title "Block n"
// (ruled below) with its entries on the lines below, one a line. Line n has
// its baseline at n × zeilenhoehe + 20.
struct Blocktitel {
    QString nummer;
    qsizetype eintraege = 0; // a block without entries draws no title
};
struct Blockpaare {
    qint64 letzteZeile = 0; // last line on a page
    qint64 zeilenhoehe = 14;
    std::function<qint64(int spalte)> links;     // column 1 or 2
    std::function<qint64(int spalte)> titelEnde; // where a title's rule ends
    // Draws entry k (from 0) of block `block` in column `spalte` at y.
    std::function<void(std::size_t block, int spalte, qsizetype k, qint64 y)> eintrag;
};
// Adds the rows from line counter `zeile` on and returns the counter after
// the last (two lines below it). A row that does not fit begins a new page
// unless it stands at a page's top; a row taller than any page starts
// where a few of its entries fit and goes on over the next pages under its
// repeated titles.
qint64 planeBlockpaare(Plan &plan, const std::vector<Blocktitel> &bloecke, const Blockpaare &satz, qint64 zeile);

} // namespace Drucken
