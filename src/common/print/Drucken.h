#pragma once
// Print support of every report. A report is one function that draws its
// pages in report units (points of the page) through the primitives below;
// Drucken::factor turns report units into pixels of the surface. The same
// function draws the preview pages (globalsModule::gPrintOkay false), the
// printer's pages (true), a PDF or pictures in tests.
//
// The drawing side lives in the core library; the printer side (marked
// below) in the UI library (common/ui/DruckenDrucker.cpp), because QPrinter
// and its dialogs need QtWidgets. The core never calls the printer side.
#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace Drucken {

// Pixels of the surface per report unit: 2 while a double-resolution
// preview is drawn, 1 otherwise (always 1 on the printer).
extern double factor;
// Pages of the current preview run; a null image marks the end.
extern std::vector<QImage> p;
// Page being drawn during a run, and page shown in the preview.
extern int bild;
extern int Seitenzahl;
// Left and top margin of the reports that leave one (report units).
extern qint64 RaLi;
extern qint64 RaOb;

// Back to the start state (tests).
void reset();
// No pages: p holds only empty entries, bild and Seitenzahl 0. Every report
// run starts so, so that a run that begins no page shows no earlier pages.
void seitenLeeren();

// Hooks the program connects at start-up; the print module knows neither
// the menu bar nor the preferences file. The page-format menu entry shows
// this caption from now on:
extern std::function<void(const QString &caption)> seitenformatAnzeigen;
// The chosen page set-up is to be written to the preferences file:
extern std::function<void()> einstellungenSpeichern;

// ---- Page set-up (printer side) ----
// Page set-up dialog for the stored set-up; stores the choice with the margin
// rule applied. True when a set-up is stored afterwards.
bool waehleSeitenformat();
// The same; then the menu caption follows, or the user is told that no
// set-up is chosen. Does not write the preferences file.
void PageSetup();
// Page set-up dialog on a fresh set-up (the stored one is unusable);
// writes the preferences file.
void PageSetup3();
// Printer set-up of a report run from the stored set-up; false (and the
// reference left as it was) when no set-up is chosen. Sets gPrintOkay false.
bool printsettings(std::unique_ptr<QPrinter> &setup);
// The same for a document that prints itself (no page-height check).
bool DruckerSetup(std::unique_ptr<QPrinter> &setup);
// Printable page width and height of a printer set-up in report units.
qint64 seitenBreite(const QPrinter &printer);
qint64 seitenHoehe(const QPrinter &printer);

// ---- Page operations ----
// First call of every report: keeps the printer's painter (gPrintOkay) or
// starts a new preview run and points g at page 0. False: draw nothing.
// On a printer or PDF run (druckeAuf, zeichnePdf) the job itself begins
// here, so a report that begins no page prints nothing.
bool SeiteEinrichten(QPainter *&g, qint64 pageWidth, qint64 pageHeight);
// Next printer page, or a new preview page that g then points at.
void neueSeite(QPainter *&g, qint64 pageWidth, qint64 pageHeight);
// Print font and size, black, pen 1.
void Texteigenschaft(QPainter *g);
// Ends drawing into the preview pages (the preview calls it when it opens).
void SeitenAbschliessen();

// ---- Drawing primitives (positions and widths in report units) ----
// Each further line of a text with line breaks (CR LF, LF or CR) is drawn
// one text line lower, at the same x.
void drawstring1(QPainter *g, const QString &text, qint64 x, qint64 y);
void drawstring2(QPainter *g, const QString &text, qint64 x, qint64 y, qint64 width, bool condense);
void drawline1(QPainter *g, qint64 x1, qint64 y1, qint64 x2, qint64 y2);
void CntrPrinting1(QPainter *g, qint64 left, qint64 right, qint64 y, const QString &text);
void RightPrinting1(QPainter *g, qint64 x, qint64 y, const QString &text);
// Drawn smaller (not below 7 points) until it fits the width; with kuerzen
// a text still too wide at 7 points is cut there, ending in "…", instead of
// running on.
void SpacePrinting1(QPainter *g, qint64 x, qint64 y, qint64 width, const QString &text, bool kuerzen = false);

// Text size of the surface in pixels (points × factor), and the width of a
// text in pixels at the current font (of its widest line).
void setTextSize(QPainter *g, double size);
double textSize(QPainter *g);
double textWidth(QPainter *g, const QString &text);
void setBold(QPainter *g, bool bold);
void setUnderline(QPainter *g, bool underline);
// The lines of a text, split at CR LF, LF or CR.
QStringList textZeilen(const QString &text);

// Placement arithmetic of the primitives; w is a text width in report units.
qint64 centredX(qint64 left, qint64 right, double w);
qint64 rightX(qint64 x, double w);
// Text size reached by SpacePrinting1: lowered by factor (one point) while
// the text is at least one unit too wide and above 7 points.
double fitSize(double size, qint64 width, double fac, const std::function<double(double size)> &widthAt);

// ---- Report runs ----
using Report = std::function<void(QPainter *&g, qint64 pageWidth, qint64 pageHeight)>;

// Lays the report's coordinate system onto a paged device: one unit is one
// point, the origin the top-left corner of the printable area.
void beginOnDevice(QPainter &painter, QPagedPaintDevice &device);

// The printer (or PDF) run that SeiteEinrichten begins on the device when
// the report begins its first page; nullptrs end it. Its painter is then
// the report's surface.
void setzeDruckziel(QPainter *painter, QPagedPaintDevice *device);

// What a drawing on a paged device did: began no page, or ended its
// painter, with or without success.
enum class Zeichnung { Keine, Fertig, Unvollstaendig };
// A print into a PDF file is a file write: the pages are drawn into memory
// (layout and resolution as given), and only a whole document goes to the
// disk, through the one file writer (Dateischreiber): the old file stays
// unless the new one is whole. A drawing that begins no page writes
// nothing. Empty, or the German message naming the file and the reason.
QString pdfSchreiben(const QString &pfad, const QPageLayout &layout, int dpi, const QString &titel,
                     const std::function<Zeichnung(QPagedPaintDevice &device)> &zeichnen, bool *begonnen = nullptr);
// Draws the report on the device and ends its painter when it began a
// page (gPrintOkay true and factor 1 during it).
Zeichnung zeichneAuf(QPagedPaintDevice &device, const Report &report);

// Draws the report into a PDF file (tests, export); page layout from a
// stored set-up string (empty: A4 portrait). False when the report began no
// page (no file then) or the file could not be written (said).
bool zeichnePdf(const Report &report, const QString &path, const QString &setup = QString());
// Says the text unless it was said already in this run (since the last
// seitenLeeren): a report run twice, for the preview and for the print,
// says what it left out once.
void einmalSagen(const QString &text);

// Draws the report into preview pages and returns them (tests); none when
// the report began no page.
std::vector<QImage> zeichneSeiten(const Report &report, qint64 pageWidth, qint64 pageHeight, double fac = 1.0);

// ---- Report runs on the printer (printer side) ----
// Shows the preview pages modally (PrintPreview); tests put their own in.
extern std::function<void()> zeigeVorschau;

// Every run starts with no pages (seitenLeeren) and ends with gPrintOkay
// false and factor 1, whichever way it ends. A preview run that began no
// page shows no preview and prints nothing; a printer run that begins no
// page prints nothing. Names the report misses are said once, at the
// run's end (globalsModule::FehlendeNamen).
//
// Report with preview as the evaluation windows run it: preview at
// vorschauFaktor, then the print dialog when the user chose to print.
void drucke(const Report &report, bool mitVorschau, double vorschauFaktor = 1.0);
// The same after a memory test (course windows): the preview is drawn (at
// vorschauFaktor) only when a page-sized test picture can be made.
void druckeMitSpeichertest(const Report &report, bool mitVorschau, double vorschauFaktor = 1.0);
// Draws the report onto the printer's pages (gPrintOkay true during it).
void druckeAuf(QPrinter &printer, const Report &report);
// Every drawing on a printer goes through here: a printer that prints into
// a file (PDF) writes it through pdfSchreiben, and a failure is said
// ("Der Druck konnte nicht gespeichert werden:" with the path and the
// reason). False when nothing was printed.
bool aufDrucker(QPrinter &printer, const std::function<Zeichnung(QPagedPaintDevice &device)> &zeichnen);

} // namespace Drucken
