#pragma once
// The change list as pages: page size and margins, the document laid out
// in pages of 72 units per inch, one page drawn at a scale, and the footer
// "Seite n" that the viewer draws on every page, on screen and on paper.
#include <QPointF>
#include <QString>

class QPainter;
class QTextDocument;

namespace Aenderungsliste {

// Page size and margins in inches; by default a letter page with margins
// of one inch.
struct Seitenmass {
    double breite = 8.5;
    double hoehe = 11.0;
    double links = 1.0;
    double rechts = 1.0;
    double oben = 1.0;
    double unten = 1.0;

    double textBreite() const { return breite - links - rechts; }
    double textHoehe() const { return hoehe - oben - unten; }
    bool operator==(const Seitenmass &o) const;
    bool operator!=(const Seitenmass &o) const { return !(*this == o); }
};

constexpr double punkteJeZoll = 72.0;

// Characters of RTF text the viewer reads and lays out in one part, from
// the event loop (Rtf::Schrittleser): a part takes some milliseconds
// (bench_aenderungsliste), so the window keeps taking input.
constexpr qsizetype zeichenJeSchritt = 8000;

// Left end and baseline of the footer at scale s in page coordinates:
// 0.75 inch left of the right margin's line, 0.15 inch below the bottom
// margin's line.
QPointF seitenfussPosition(const Seitenmass &m, double s);
// "Seite " and the page number counted from 1; absoluteSeite counts from 0.
QString seitenfussText(int absoluteSeite);
// Draws the footer of a page in the report font, 12 points at scale s,
// black; the painter's origin is the page's top-left corner.
void seitenfussZeichnen(QPainter *g, const Seitenmass &m, int absoluteSeite, double s, const QString &schrift);

// A layout unit of the change list is a point (72 per inch) on screen and
// on paper. Lengths of formats are taken as they are without a paint
// device, but font sizes in points would follow the screen's resolution;
// so fonts are sized in pixels of that unit (whole points).
int schriftPixel(double punkte);
// Lays the document out in pages of m: page size and margins in points.
void seitenEinrichten(QTextDocument &doc, const Seitenmass &m);
// Draws page absoluteSeite (from 0) of a document laid out by
// seitenEinrichten at scale s; the painter's origin is the page's corner.
void seiteZeichnen(QPainter &g, QTextDocument &doc, int absoluteSeite, double s);

} // namespace Aenderungsliste
