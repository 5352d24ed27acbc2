// The printer side of Drucken: page set-up and print dialogs, printer
// set-ups from the stored page format, the preview-then-print protocol.
// Declared in common/print/Drucken.h; the core never calls these.
#include "common/print/Drucken.h"

#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/PageSetupString.h"
#include "common/text/Lookups.h"
#include "common/ui/PrintPreview.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace Drucken {

namespace {

const QString kNoSetup = QStringLiteral("Bitte Seitenformat und Zeichensatz wählen");
const QString kNoMemory = QStringLiteral("Es ist nicht genügend Speicher vorhanden.");

void zeigeSeitenformat(const QString &caption)
{
    if (seitenformatAnzeigen)
        seitenformatAnzeigen(caption);
}

void noSetupMessage()
{
    zeigeSeitenformat(QStringLiteral("Seitenformat"));
    globalsModule::MsgBox(kNoSetup + QStringLiteral("\nund die Einstellungen sichern."));
}

std::unique_ptr<QPrinter> printerFromStored(bool limit72)
{
    auto printer = std::make_unique<QPrinter>(limit72 ? QPrinter::ScreenResolution : QPrinter::HighResolution);
    printer->setPageLayout(PageSetupString::toLayout(globalsModule::gThePrintSettings));
    return printer;
}

} // namespace

// ---- Page set-up ----

bool waehleSeitenformat()
{
    using namespace globalsModule;
    QPrinter printer;
    if (!gThePrintSettings.isEmpty()) {
        gThePrintSettings = PageSetupString::applyMarginRule(gThePrintSettings);
        printer.setPageLayout(PageSetupString::toLayout(gThePrintSettings));
    }
    if (Dialogs::service().pageSetupDialog(printer))
        gThePrintSettings = PageSetupString::applyMarginRule(PageSetupString::fromLayout(printer.pageLayout()));
    return !gThePrintSettings.isEmpty();
}

void PageSetup()
{
    using namespace globalsModule;
    if (!waehleSeitenformat()) {
        noSetupMessage();
        return;
    }
    zeigeSeitenformat(PageSetupString::menuCaption(gThePrintSettings));
}

void PageSetup3()
{
    using namespace globalsModule;
    QPrinter printer(QPrinter::ScreenResolution);
    if (Dialogs::service().pageSetupDialog(printer))
        gThePrintSettings = PageSetupString::applyMarginRule(PageSetupString::fromLayout(printer.pageLayout()));
    if (gThePrintSettings.isEmpty()) {
        noSetupMessage();
        return;
    }
    if (einstellungenSpeichern)
        einstellungenSpeichern();
    zeigeSeitenformat(PageSetupString::menuCaption(gThePrintSettings));
}

qint64 seitenBreite(const QPrinter &printer)
{
    return qint64(std::trunc(printer.pageLayout().paintRect(QPageLayout::Point).width()));
}

qint64 seitenHoehe(const QPrinter &printer)
{
    return qint64(std::trunc(printer.pageLayout().paintRect(QPageLayout::Point).height()));
}

namespace {
// A stored page set-up, asked for once when there is none. When the user
// leaves the dialog without one, PageSetup has said so: one message.
bool seitenformatGespeichert()
{
    using namespace globalsModule;
    if (gThePrintSettings.isEmpty())
        PageSetup();
    return !gThePrintSettings.isEmpty();
}
} // namespace

bool printsettings(std::unique_ptr<QPrinter> &setup)
{
    using namespace globalsModule;
    if (!seitenformatGespeichert())
        return false;
    setup = printerFromStored(true);
    if (seitenHoehe(*setup) < 10) {
        PageSetup3();
        setup = printerFromStored(true);
    }
    gPrintOkay = false;
    return true;
}

bool DruckerSetup(std::unique_ptr<QPrinter> &setup)
{
    using namespace globalsModule;
    if (!seitenformatGespeichert())
        return false;
    setup = printerFromStored(false);
    gPrintOkay = false;
    return true;
}

// ---- Report runs ----

bool aufDrucker(QPrinter &printer, const std::function<Zeichnung(QPagedPaintDevice &device)> &zeichnen)
{
    const QString pfad = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (pfad.isEmpty())
        return zeichnen(printer) != Zeichnung::Keine;
    bool begonnen = false;
    const QString fehler = pdfSchreiben(pfad, printer.pageLayout(), printer.resolution(), printer.docName(), zeichnen, &begonnen);
    if (!fehler.isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("Der Druck konnte nicht gespeichert werden:\n") + pfad + QStringLiteral("\n\n") + fehler);
        return false;
    }
    return begonnen;
}

void druckeAuf(QPrinter &printer, const Report &report)
{
    // The job begins with the report's first page (SeiteEinrichten).
    aufDrucker(printer, [&](QPagedPaintDevice &d) { return zeichneAuf(d, report); });
    globalsModule::gPrintOkay = false;
    factor = 1.0;
}

namespace {

void showPreview()
{
    SeitenAbschliessen();
    PrintPreview *w = PrintPreview::instance();
    w->exec();
}

// Start of every run: no pages of an earlier report, nothing decided.
void laufBeginnen(double vorschauFaktor)
{
    seitenLeeren();
    globalsModule::gPrintOkay = false;
    factor = vorschauFaktor;
}

void laufBeenden()
{
    globalsModule::gPrintOkay = false;
    factor = 1.0;
}

// Preview (when asked for) and then the print dialog when the user chose
// to print. A preview run that began no page ends without either.
void vorschauUndDruck(QPrinter &printer, const Report &report, bool mitVorschau)
{
    if (mitVorschau) {
        QPainter *g = nullptr;
        report(g, seitenBreite(printer), seitenHoehe(printer));
        SeitenAbschliessen();
        factor = 1.0;
        if (p.empty() || p[0].isNull()) {
            laufBeenden();
            return;
        }
        zeigeVorschau();
        factor = 1.0;
    } else {
        // A report with nothing to print says so before the print dialog:
        // it is drawn once into memory first, as on paper.
        QByteArray probe;
        QBuffer puffer(&probe);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter probeDruck(&puffer);
        probeDruck.setPageLayout(printer.pageLayout());
        probeDruck.setResolution(72);
        if (zeichneAuf(probeDruck, report) == Zeichnung::Keine) {
            laufBeenden();
            return;
        }
        globalsModule::gPrintOkay = true;
    }
    if (globalsModule::gPrintOkay && Dialogs::service().printDialog(printer))
        druckeAuf(printer, report);
    laufBeenden();
}

} // namespace

std::function<void()> zeigeVorschau = showPreview;

void drucke(const Report &report, bool mitVorschau, double vorschauFaktor)
{
    // Names the report misses are said once, after the run: not between
    // the preview and the print dialog, not for the preview and again for
    // the print.
    globalsModule::FehlendeNamen sammeln;
    laufBeginnen(mitVorschau ? vorschauFaktor : 1.0);
    std::unique_ptr<QPrinter> printer;
    if (!printsettings(printer)) {
        laufBeenden();
        return;
    }
    vorschauUndDruck(*printer, report, mitVorschau);
}

void druckeMitSpeichertest(const Report &report, bool mitVorschau, double vorschauFaktor)
{
    using namespace globalsModule;
    // As in drucke.
    FehlendeNamen sammeln;
    laufBeginnen(mitVorschau ? vorschauFaktor : 1.0);
    if (gThePrintSettings.isEmpty())
        PageSetup();
    if (gThePrintSettings.isEmpty()) {
        laufBeenden();
        return;
    }
    std::unique_ptr<QPrinter> printer = printerFromStored(false);
    if (mitVorschau) {
        const QImage test(int(seitenBreite(*printer)), int(seitenHoehe(*printer)), QImage::Format_RGB16);
        if (test.isNull()) {
            MsgBox(kNoMemory);
            laufBeenden();
            return;
        }
    }
    vorschauUndDruck(*printer, report, mitVorschau);
}

} // namespace Drucken
