/*
 * Provides the pages and the drawing primitives for reports, either as preview pictures in p or on
 * a printer or PDF device; globalsModule::gPrintOkay decides which. A run begins with
 * SeiteEinrichten, goes on with neueSeite and, for a preview, ends with SeitenAbschliessen.
 * zeichneAuf and zeichneSeiten wrap such a run and set the shared state it needs. Reports give
 * positions in layout units, which the primitives multiply by factor; on a device factor is 1 and
 * the painter itself is scaled.
 */
#include "common/print/Drucken.h"

#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/PageSetupString.h"
#include "common/text/Dateischreiber.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <cmath>

namespace Drucken {

double factor = 1.0;
std::vector<QImage> p(6);
// bild counts from 0 and Seitenzahl from 1: on the second preview page they are 1 and 2, and p
// holds three entries, the last one null as end mark.
int bild = 0;
int Seitenzahl = 0;
qint64 RaLi = 0;
qint64 RaOb = 0;
std::function<void(const QString &caption)> seitenformatAnzeigen;
std::function<void()> einstellungenSpeichern;

namespace {

// The painter of the preview page being drawn; it belongs to this module.
std::unique_ptr<QPainter> g_pagePainter;
// A scratch surface for pages that could not be made, so a report never
// draws on memory it does not own.
QImage g_scratch;
// Declared after g_scratch so that it is destroyed first; a painter must not outlive the picture
// it draws on. The same holds for g_pagePainter and p.
std::unique_ptr<QPainter> g_scratchPainter;

const QString kNoMemory = QStringLiteral("Es ist nicht genügend Speicher vorhanden.");

// The printer or PDF run waiting for the report's first page.
QPainter *g_zielPainter = nullptr;
// Neither pointer owns anything. zeichneAuf sets them to its local painter and device and clears
// them after the report.
QPagedPaintDevice *g_zielDevice = nullptr;

QImage newPage(qint64 pageWidth, qint64 pageHeight)
{
    const double w = std::trunc(double(pageWidth) * factor);
    const double h = std::trunc(double(pageHeight) * factor);
    // Checked while still double, before the conversion to int. A null picture means an unusable
    // size or a failed allocation, and callers test for just that.
    if (w < 1 || h < 1 || w > 32767 || h > 32767)
        return QImage();
    QImage img(int(w), int(h), QImage::Format_RGB32);
    if (!img.isNull())
        img.fill(Qt::white);
    return img;
}

// Made on first use and then kept, so drawing code gets an active painter even when a page has no
// picture.
QPainter *scratchPainter()
{
    if (!g_scratchPainter) {
        g_scratch = QImage(8, 8, QImage::Format_RGB32);
        g_scratchPainter = std::make_unique<QPainter>(&g_scratch);
    }
    return g_scratchPainter.get();
}

// Opens the module's painter on entry `index` of p.
QPainter *beginPage(int index)
{
    // The painter works directly on an element of p. Whoever resizes or reassigns p has to end it
    // first.
    g_pagePainter.reset();
    if (p[std::size_t(index)].isNull())
        return scratchPainter();
    g_pagePainter = std::make_unique<QPainter>(&p[std::size_t(index)]);
    g_pagePainter->setRenderHint(QPainter::Antialiasing, false);
    g_pagePainter->setRenderHint(QPainter::TextAntialiasing, true);
    return g_pagePainter.get();
}

double basePixelSize()
{
    // A font size of 10 at factor 1.5 gives 15 pixels; a FontSize of 0 or less counts as 10.
    return double(globalsModule::FontSize > 0 ? globalsModule::FontSize : 10) * factor;
}

} // namespace

void beginOnDevice(QPainter &painter, QPagedPaintDevice &device)
{
    // Makes one layout unit a point, 1/72 inch: at 300 dpi the scale is about 4.17.
    painter.scale(double(device.logicalDpiX()) / 72.0, double(device.logicalDpiY()) / 72.0);
}

void setzeDruckziel(QPainter *painter, QPagedPaintDevice *device)
{
    // Only remembers the target. The painter is begun in SeiteEinrichten, so a report that starts
    // no page leaves it inactive, and zeichneAuf can tell.
    g_zielPainter = painter;
    g_zielDevice = device;
}

namespace {
QStringList &gesagt()
{
    static QStringList s;
    return s;
}
} // namespace

void einmalSagen(const QString &text)
{
    if (text.isEmpty() || gesagt().contains(text))
        return;
    // Noted before the box opens, so a call that arrives while it is showing stays silent. The
    // list lasts until seitenLeeren, which zeichneAuf does not call; a print after the preview
    // therefore does not repeat the message.
    gesagt() << text;
    globalsModule::MsgBox(text);
}

void seitenLeeren()
{
    gesagt().clear();
    // Must precede the assign, which destroys the picture the painter may still be using.
    g_pagePainter.reset();
    p.assign(6, QImage());
    bild = 0;
    Seitenzahl = 0;
}

void reset()
{
    seitenLeeren();
    factor = 1.0;
    RaLi = 0;
    RaOb = 0;
}

// ---- Page operations ----

bool SeiteEinrichten(QPainter *&g, qint64 pageWidth, qint64 pageHeight)
{
    if (globalsModule::gPrintOkay) {
        // Without a registered target the caller's g is kept and counts as ready to draw on.
        if (!g_zielPainter || !g_zielDevice)
            return true;
        // A painter already active is used further, so a second call in the same run neither
        // begins again nor starts a new page.
        if (!g_zielPainter->isActive()) {
            if (!g_zielPainter->begin(g_zielDevice)) {
                globalsModule::MsgBox(QStringLiteral("Der Druck konnte nicht begonnen werden."));
                return false;
            }
            beginOnDevice(*g_zielPainter, *g_zielDevice);
        }
        g = g_zielPainter;
        return true;
    }
    if (pageHeight == 0) {
        globalsModule::MsgBox(QStringLiteral("Bitte den Drucker in 'Druckereinstellungen' auswählen und bestätigen."));
        return false;
    }
    g_pagePainter.reset();
    // Made before p is replaced, so the old preview pictures survive when this fails.
    QImage first = newPage(pageWidth, pageHeight);
    if (first.isNull()) {
        globalsModule::MsgBox(kNoMemory);
        return false;
    }
    // One entry for the page and a null one after it, where zeichneSeiten stops.
    p.assign(2, QImage());
    p[0] = std::move(first);
    Seitenzahl = 1;
    bild = 0;
    g = beginPage(0);
    return true;
}

void neueSeite(QPainter *&g, qint64 pageWidth, qint64 pageHeight)
{
    if (globalsModule::gPrintOkay) {
        // The device comes from the painter itself; on one that has no pages nothing happens. The
        // painter goes on with its font and pen, so they are not set again here.
        if (g)
            if (auto *device = dynamic_cast<QPagedPaintDevice *>(g->device()))
                device->newPage();
        return;
    }
    // The painter must end before the page list moves its pictures.
    g_pagePainter.reset();
    ++bild;
    ++Seitenzahl;
    // For the second page p grows to three entries: p[1] takes the new picture and p[2] is the
    // null end mark. If the picture cannot be made, p[1] stays null, drawing goes to the scratch
    // surface and zeichneSeiten returns only the first page.
    p.resize(std::size_t(Seitenzahl) + 1);
    p[std::size_t(Seitenzahl)] = QImage();
    p[std::size_t(bild)] = newPage(pageWidth, pageHeight);
    if (p[std::size_t(bild)].isNull())
        globalsModule::MsgBox(kNoMemory);
    g = beginPage(bild);
    // The preview has a new painter per page, which starts with default font and pen.
    Texteigenschaft(g);
}

void Texteigenschaft(QPainter *g)
{
    if (!g)
        return;
    QFont font(globalsModule::FontName.isEmpty() ? QStringLiteral("Arial") : globalsModule::FontName);
    font.setPixelSize(std::max(1, int(std::lround(basePixelSize()))));
    g->setFont(font);
    QPen pen(Qt::black);
    pen.setWidth(1);
    g->setPen(pen);
}

void SeitenAbschliessen() { g_pagePainter.reset(); }

// ---- Drawing primitives ----

QStringList textZeilen(const QString &text)
{
    // "\r\n" stands first so that it counts as one break and not as two. Empty lines are kept.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    return text.split(umbruch);
}

namespace {
bool mehrzeilig(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

void aendereSchrift(QPainter *g, const std::function<void(QFont &)> &aendern)
{
    if (!g)
        return;
    QFont f = g->font();
    aendern(f);
    g->setFont(f);
}
} // namespace

void drawstring1(QPainter *g, const QString &text, qint64 x, qint64 y)
{
    if (!g)
        return;
    const QPointF punkt(double(x) * factor, double(y) * factor);
    if (!mehrzeilig(text)) {
        g->drawText(punkt, text);
        return;
    }
    // drawText at a point does not break lines, so each is placed by itself. y is the baseline of
    // the first.
    const double zeile = QFontMetricsF(g->font(), g->device()).lineSpacing();
    const QStringList zeilen = textZeilen(text);
    for (int i = 0; i < zeilen.size(); ++i)
        g->drawText(punkt + QPointF(0, zeile * i), zeilen.at(i));
}

void drawstring2(QPainter *g, const QString &text, qint64 x, qint64 y, qint64 width, bool condense)
{
    if (!g)
        return;
    const double w = double(width) * factor;
    const QFontMetricsF fm(g->font(), g->device());
    if (condense) {
        g->drawText(QPointF(double(x) * factor, double(y) * factor), fm.elidedText(text, Qt::ElideRight, w));
        return;
    }
    // The box starts one ascent above y, so the first line has the same baseline as in
    // drawstring1. The huge height leaves room for any number of wrapped lines.
    const QRectF box(double(x) * factor, double(y) * factor - fm.ascent(), w, 1e6);
    g->drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

void drawline1(QPainter *g, qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    if (g)
        g->drawLine(QPointF(double(x1) * factor, double(y1) * factor), QPointF(double(x2) * factor, double(y2) * factor));
}

qint64 centredX(qint64 left, qint64 right, double w)
{
    // From 20 to 550 with a text 100 wide: (571 - 100) / 2 = 235.5, cut to 235.
    return qint64(std::trunc((double(left + right + 1) - w) / 2.0));
}

qint64 rightX(qint64 x, double w) { return qint64(std::trunc(double(x) - w)); }

double fitSize(double size, qint64 width, double fac, const std::function<double(double)> &widthAt)
{
    // size is in pixels and goes down in steps of fac, which must be above 0; width is in layout
    // units. If the text takes 10 units per pixel of size, size 10 with width 85 and fac 1 tries
    // 100 and 90 and stops at 8 with 80. The loop accepts less than one unit too much, and it ends
    // at 7 * fac even if the text is still too wide.
    if (widthAt(size) <= double(width))
        return size;
    for (;;) {
        if (widthAt(size) < double(width) + 1)
            break;
        if (size <= 7 * fac)
            break;
        size -= fac;
    }
    return size;
}

void CntrPrinting1(QPainter *g, qint64 left, qint64 right, qint64 y, const QString &text)
{
    if (!g)
        return;
    // textWidth measures in pixels; dividing by factor brings it back to layout units, which
    // drawstring1 multiplies again.
    drawstring1(g, text, centredX(left, right, textWidth(g, text) / factor), y);
}

void RightPrinting1(QPainter *g, qint64 x, qint64 y, const QString &text)
{
    if (!g)
        return;
    drawstring1(g, text, rightX(x, textWidth(g, text) / factor), y);
}

void SpacePrinting1(QPainter *g, qint64 x, qint64 y, qint64 width, const QString &text, bool kuerzen)
{
    if (!g)
        return;
    // Measuring changes the painter's font at every try, so the size found is set explicitly
    // afterwards.
    const double size = fitSize(textSize(g), width, factor, [&](double s) {
        setTextSize(g, s);
        return textWidth(g, text) / factor;
    });
    setTextSize(g, size);
    // Reached when even the smallest size is too wide; without kuerzen the text runs past width.
    if (kuerzen && textWidth(g, text) / factor > double(width))
        drawstring2(g, text, x, y, width, true);
    else
        drawstring1(g, text, x, y);
    // Returns to the base size, not to the one before the call. A caller with a size of his own
    // has to set it again.
    setTextSize(g, basePixelSize());
}

void setTextSize(QPainter *g, double size)
{
    aendereSchrift(g, [&](QFont &f) { f.setPixelSize(std::max(1, int(std::lround(size)))); });
}

double textSize(QPainter *g)
{
    if (!g)
        return 0;
    const QFont &f = g->font();
    // pixelSize is -1 for a font that was set in points; then the point size is given.
    return f.pixelSize() > 0 ? double(f.pixelSize()) : f.pointSizeF();
}

double textWidth(QPainter *g, const QString &text)
{
    if (!g)
        return 0;
    const QFontMetricsF fm(g->font(), g->device());
    if (!mehrzeilig(text))
        return fm.horizontalAdvance(text);
    double breiteste = 0;
    for (const QString &zeile : textZeilen(text))
        breiteste = std::max(breiteste, fm.horizontalAdvance(zeile));
    return breiteste;
}

void setBold(QPainter *g, bool bold)
{
    aendereSchrift(g, [&](QFont &f) { f.setBold(bold); });
}

void setUnderline(QPainter *g, bool underline)
{
    aendereSchrift(g, [&](QFont &f) { f.setUnderline(underline); });
}

// ---- Report runs ----

QString pdfSchreiben(const QString &pfad, const QPageLayout &layout, int dpi, const QString &titel,
                     const std::function<Zeichnung(QPagedPaintDevice &device)> &zeichnen, bool *begonnen)
{
    if (begonnen)
        *begonnen = false;
    QByteArray daten;
    Zeichnung z = Zeichnung::Keine;
    {
        // The block ends the writer and then the buffer before daten is examined, so the document
        // is complete by then.
        QBuffer puffer(&daten);
        if (!puffer.open(QIODevice::WriteOnly))
            return Dateischreiber::meldung(pfad, QStringLiteral("das Dokument ließ sich nicht anlegen"));
        QPdfWriter writer(&puffer);
        writer.setPageLayout(layout);
        writer.setResolution(dpi);
        writer.setTitle(titel);
        z = zeichnen(writer);
    }
    // Nothing was drawn: no error text, begonnen stays false and an existing file is left alone.
    if (z == Zeichnung::Keine)
        return QString();
    if (begonnen)
        *begonnen = true;
    // A document the engine did not finish never replaces the old file.
    if (z != Zeichnung::Fertig || !daten.trimmed().endsWith("%%EOF"))
        return Dateischreiber::meldung(pfad, QStringLiteral("das Dokument wurde nicht vollständig erzeugt"));
    return Dateischreiber::schreibe(pfad, daten);
}

Zeichnung zeichneAuf(QPagedPaintDevice &device, const Report &report)
{
    const bool before = globalsModule::gPrintOkay;
    const double factorBefore = factor;
    globalsModule::gPrintOkay = true;
    // beginOnDevice scales the painter, so a preview factor left in place would enlarge the page
    // twice.
    factor = 1.0;
    // Measured in points, the unit beginOnDevice sets up, so the report's width and height match
    // its coordinates.
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    QPainter painter;
    setzeDruckziel(&painter, &device);
    QPainter *g = nullptr;
    report(g, qint64(area.width()), qint64(area.height()));
    setzeDruckziel(nullptr, nullptr);
    Zeichnung z = Zeichnung::Keine;
    // Active only if SeiteEinrichten began a page. Otherwise the result stays Keine, which is no
    // failure.
    if (painter.isActive())
        z = painter.end() ? Zeichnung::Fertig : Zeichnung::Unvollstaendig;
    globalsModule::gPrintOkay = before;
    factor = factorBefore;
    return z;
}

bool zeichnePdf(const Report &report, const QString &path, const QString &setup)
{
    bool begonnen = false;
    const QString fehler = pdfSchreiben(path, PageSetupString::toLayout(setup), 300, QString(),
                                        [&](QPagedPaintDevice &d) { return zeichneAuf(d, report); }, &begonnen);
    if (!fehler.isEmpty())
        globalsModule::MsgBox(fehler);
    // An empty error text alone is not enough, as a report with nothing to print gives one too.
    return begonnen && fehler.isEmpty();
}

std::vector<QImage> zeichneSeiten(const Report &report, qint64 pageWidth, qint64 pageHeight, double fac)
{
    // Also forgets the messages already said, so every preview run may say them once more.
    // gPrintOkay and factor keep the values set here after the return.
    seitenLeeren();
    globalsModule::gPrintOkay = false;
    factor = fac;
    QPainter *g = nullptr;
    report(g, pageWidth, pageHeight);
    // Ends the painter before the pictures are copied. A report that began no page leaves p all
    // null, and the result is empty.
    SeitenAbschliessen();
    std::vector<QImage> pages;
    for (const QImage &img : p) {
        if (img.isNull())
            break;
        pages.push_back(img);
    }
    return pages;
}

} // namespace Drucken
