#pragma once
// Reports in three parts: load the data, plan the drawing steps, draw the
// steps. The plan is a pure function of the data and the page geometry, so
// a test checks a report's layout without painting; the drawing turns the
// steps into Drucken primitives on any QPainter (preview pages, the
// printer, a PDF) and pages only through Drucken::neueSeite.
//
//     void Bericht(QPainter *&g, qint64 w, qint64 h) {
//         if (!Drucken::SeiteEinrichten(g, w, h)) return;
//         Drucken::Texteigenschaft(g);
//         const Daten d = lade();                     // the database
//         const Drucken::Seite seite = Drucken::Seite::fuer(w, h);
//         Drucken::zeichne(g, w, h, plane(d, seite)); // plane: pure
//     }
#include <QColor>
#include <QDate>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QPainter;

namespace Drucken {

// One drawing step. Positions and widths in layout units (report units
// divided by the plan's scale, see Seite).
struct Schritt {
    enum Art {
        Text,          // drawstring1 at (x, y); further lines one text line lower
        Rechts,        // RightPrinting1: ends at x
        Mitte,         // CntrPrinting1 between x and x2
        Linie,         // drawline1 from (x, y) to (x2, y2)
        Passend,       // SpacePrinting1: shrunk (not below 7 points) into breite;
                       // with kuerzen then cut to breite, ending in "…"
        Gekuerzt,      // drawstring2 condensed: cut to breite, ending in "…"
        Rechteck,      // filled rectangle at (x, y), breite × hoehe, in farbe
        Groesse,       // text size groesse points (0: the print size)
        Fett,          // bold on (an) or off
        Unterstrichen, // underline on (an) or off
        NeueSeite      // next page
    } art = Text;
    qint64 x = 0, y = 0, x2 = 0, y2 = 0, breite = 0, hoehe = 0;
    QString text;
    double groesse = 0;
    bool an = false;
    QRgb farbe = 0xff000000;
    // Text steps sharing a group number (not 0) are one line: when two of
    // them would touch, all of them are drawn smaller (one point at a time,
    // not below 7 points) until none does. A fitted or shortened text
    // counts with at most its width.
    int gruppe = 0;
    int seite = 0; // page index of the step, from 0
    bool kuerzen = false;
};

// A student's name as a report prints it (Plan::name).
struct Name {
    QString nachname;
    QString vorname;
    // What tells him from a twin of his year group (" (7a)", " (Nr. 12)"):
    // the loader takes it from the year group's Kurzname::Zwillinge, so a
    // page that shows one twin alone still says which.
    QString zusatz = {};
    bool leer() const { return nachname.isEmpty() && vorname.isEmpty(); }
};

// Page geometry of a report laid out for a fixed right edge (x up to 550,
// as the Parts place every report). On a narrower printable area the whole
// drawing, text included, is scaled down to fit; the layout then sees a
// taller page (hoehe / massstab).
struct Seite {
    qint64 breite = 595, hoehe = 842; // printable area, report units
    double massstab = 1.0;            // report units per layout unit, at most 1
    double oberlaenge = 0;            // height of the print font's tallest letters
    double unterlaenge = 0;           // descent of the print font, layout units
    // Distance between the lines of a text with line breaks (drawstring1),
    // layout units; the larger of the printer's and the preview's.
    double zeilenabstand = 0;

    // The printable area of a run: the scale for a layout that reaches x
    // rechterRand (lines half a pen further), the font's heights measured
    // on the print font and size.
    static Seite fuer(qint64 breite, qint64 hoehe, qint64 rechterRand = 550);
    // Page height in layout units.
    qint64 layoutHoehe() const;
    // Lines of zeilenhoehe per page, trunc(layout height / zeilenhoehe).
    qint64 zeilen(int zeilenhoehe) const;
    // Last line n whose text (baseline n × zeilenhoehe + oben, plus the
    // descent) stays on the page.
    qint64 letzteZeile(int zeilenhoehe, qint64 oben = 20) const;
    // Smallest baseline whose text stays on the page (its top at y >= 0).
    qint64 ersteBasislinie() const;
};

// The common page head: title left-aligned at `links`, `mitte` centred
// between `links` and `rechts`, the date part right-aligned at `rechts`,
// all on one baseline and fitted together so they never overlap.
struct Kopf {
    QString titel;
    QString mitte; // "Jahrgang: 2024", "Studienstufe - Jahrgang 2024", ...
    QString stand; // stand(datum), or empty
    qint64 links = 20;
    qint64 rechts = 550;
};

// "Stand: " and the date in German form (dd.MM.yyyy), whatever the locale.
QString stand(const QDate &datum);

// Builds the steps of a report. Every adder returns the step it added, for
// the rare field an adder does not take.
class Plan {
public:
    explicit Plan(double massstab = 1.0) : m_massstab(massstab) {}

    Schritt &text(qint64 x, qint64 y, const QString &text);
    Schritt &rechts(qint64 x, qint64 y, const QString &text);
    Schritt &mitte(qint64 links, qint64 rechts, qint64 y, const QString &text);
    Schritt &linie(qint64 x1, qint64 y1, qint64 x2, qint64 y2);
    Schritt &passend(qint64 x, qint64 y, qint64 breite, const QString &text);
    // passend, and what does not fit at 7 points is cut, ending in "…".
    Schritt &passendGekuerzt(qint64 x, qint64 y, qint64 breite, const QString &text);
    Schritt &gekuerzt(qint64 x, qint64 y, qint64 breite, const QString &text);
    // A student's name between davor and danach (number, class, mark) in
    // breite: drawn smaller (not below 7 points) until it fits; a name too
    // wide even then is cut as the lists on screen cut it (Kurzname: the
    // surname's start and end and the first name kept), all names of the
    // plan together, so that no two students print alike; the mark of a
    // twin (Name::zusatz) stays whole after it. A text right of it in its
    // group (zusammen) is kept clear of, so the name never runs into the
    // class column.
    Schritt &name(qint64 x, qint64 y, qint64 breite, const Name &name, const QString &davor = QString(),
                  const QString &danach = QString());
    Schritt &rechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor &farbe);
    // Text style until changed; groesse in points, 0 for the print size.
    void groesse(double punkte);
    void fett(bool an);
    void unterstrichen(bool an);
    void neueSeite();
    // The page head (see Kopf) on baseline y.
    void kopf(const Kopf &k, qint64 y);
    // Fits the steps from index `ab` to the end together as one line.
    void zusammen(std::size_t ab);

    std::size_t anzahl() const { return m_schritte.size(); }
    int seite() const { return m_seite; }
    double massstab() const { return m_massstab; }
    // The steps, the names fitted (see name).
    const std::vector<Schritt> &schritte() const;

private:
    Schritt &add(Schritt::Art art, qint64 x, qint64 y, const QString &text = QString(), qint64 breite = 0);
    void namenEinpassen() const;
    struct NamensSchritt {
        std::size_t schritt = 0;
        Name name;
        QString davor, danach;
        bool fett = false;
    };
    // The names are fitted together once all are known: when the steps
    // are first read.
    mutable std::vector<Schritt> m_schritte;
    std::vector<NamensSchritt> m_namen;
    mutable bool m_namenOffen = false;
    bool m_fett = false;
    double m_massstab = 1.0;
    int m_seite = 0;
    int m_gruppen = 0;
};

// Draws steps onto a page that SeiteEinrichten and Texteigenschaft have set
// up; massstab scales the drawing (Seite). Text size, bold and underline
// carry over a page break on the printer and in the preview alike, and a
// fitted or shrunk text leaves the size as the steps set it.
void zeichneSchritte(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const std::vector<Schritt> &schritte,
                     double massstab = 1.0);
void zeichne(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const Plan &plan);

// Text size reached when the parts of one line are fitted together: lowered
// by fac (one point at report scale) while two of the parts' extents (left
// and right end in report units, at a surface size) are less than a quarter
// of the size apart, and while above 7 points.
using Ausdehnungen = std::vector<std::pair<double, double>>;
double gruppenGroesse(double size, double fac, const std::function<Ausdehnungen(double size)> &ausdehnungen);

} // namespace Drucken
