#include "support/Dateigrenze.h"
#include "support/TestEnv.h"
#include "support/ui/PdfDialogs.h"

#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QtTest>

using namespace globalsModule;

// The printer side of the print module: printer set-ups from the stored
// page format and the preview-then-print protocol.
class TestDruckenDrucker : public QObject {
    Q_OBJECT
private slots:
    void init();
    void printsettingsWithoutSetup();
    void previewThenPrintProtocol_data();
    void previewThenPrintProtocol();
    void everyRunStartsWithoutPages_data();
    void everyRunStartsWithoutPages();
    void pdfOnAFullDiskKeepsTheOldFile();

private:
    std::unique_ptr<TestEnv> env;
};

void TestDruckenDrucker::init()
{
    env.reset(); // the old environment closes its connection first
    env = std::make_unique<TestEnv>(false);
    Drucken::reset();
    Drucken::zeigeVorschau = [] {};
    FontName = QStringLiteral("Arial");
    FontSize = 10;
}

void TestDruckenDrucker::printsettingsWithoutSetup()
{
    gThePrintSettings.clear();
    env->dialogs.printAnswer = false; // the page set-up dialog is cancelled
    gPrintOkay = true;
    std::unique_ptr<QPrinter> setup;
    QVERIFY(!Drucken::printsettings(setup));
    QVERIFY(!setup);
    QCOMPARE(env->dialogs.texts(), QStringList({"Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern."}));
    QVERIFY(gPrintOkay); // left as it was

    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=1000;MarginTop=1000;MarginRight=1000;MarginBottom=1000");
    env->dialogs.clear();
    QVERIFY(Drucken::printsettings(setup));
    QVERIFY(setup);
    QVERIFY(!gPrintOkay);
    QVERIFY(env->dialogs.shown.isEmpty());
    // A4 less 10 mm on each side, in points.
    QVERIFY(qAbs(Drucken::seitenBreite(*setup) - 538.6) < 1);
    QVERIFY(qAbs(Drucken::seitenHoehe(*setup) - 785.2) < 1);
}

void TestDruckenDrucker::previewThenPrintProtocol_data()
{
    QTest::addColumn<int>("choice"); // 0 exit, 1 print
    QTest::addColumn<bool>("dialogOk");
    QTest::addColumn<int>("printerRuns");
    QTest::newRow("exit") << 0 << true << 0;
    QTest::newRow("print, dialog cancelled") << 1 << false << 0;
    QTest::newRow("print") << 1 << true << 1;
}

void TestDruckenDrucker::previewThenPrintProtocol()
{
    QFETCH(int, choice);
    QFETCH(bool, dialogOk);
    QFETCH(int, printerRuns);
    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + QStringLiteral("/druck.pdf");
    dialogs.printAnswer = dialogOk;
    Dialogs::setService(&dialogs);
    int previewRuns = 0, onPrinter = 0;
    double previewFactor = 0;
    Drucken::Report report = [&](QPainter *&g, qint64 w, qint64 h) {
        if (gPrintOkay)
            ++onPrinter;
        else
            ++previewRuns;
        QVERIFY(!gPrintOkay || Drucken::factor == 1.0);
        Drucken::SeiteEinrichten(g, w, h);
        if (!gPrintOkay)
            previewFactor = Drucken::factor;
    };
    Drucken::zeigeVorschau = [&] {
        QVERIFY(!gPrintOkay);
        QCOMPARE(Drucken::p[0].width(), 1190);
        gPrintOkay = choice == 1;
        Drucken::factor = 1.0;
    };
    gPrintOkay = true; // a left-over value does not reach the preview run
    Drucken::drucke(report, true, 2.0);
    QCOMPARE(previewRuns, 1);
    QCOMPARE(previewFactor, 2.0);
    QCOMPARE(onPrinter, printerRuns);
    QCOMPARE(QFile::exists(dialogs.pdfPath), printerRuns == 1);
    const int printDialogs = int(std::count_if(dialogs.shown.begin(), dialogs.shown.end(),
                                               [](const ScriptedDialogs::Shown &s) { return s.kind == "print"; }));
    QCOMPARE(printDialogs, choice);
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);
    Dialogs::setService(&env->dialogs);
}

// A run never shows or prints the pages of an earlier report: the pages are
// emptied first, a preview run that began no page opens no preview, a
// printer run that begins no page prints nothing, and every way out leaves
// gPrintOkay false and the factor 1.
void TestDruckenDrucker::everyRunStartsWithoutPages_data()
{
    QTest::addColumn<bool>("speichertest"); // druckeMitSpeichertest, else drucke
    QTest::addColumn<bool>("setup");        // a page set-up is stored
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("beginsPage");   // the report calls SeiteEinrichten
    QTest::addColumn<bool>("previewShown");
    QTest::addColumn<bool>("printed");
    for (bool speichertest : {false, true}) {
        const char *f = speichertest ? "druckeMitSpeichertest" : "drucke";
        auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", f, name) << speichertest; };
        row("no page set-up") << false << true << true << false << false;
        row("preview, report begins no page") << true << true << false << false << false;
        row("preview, printed") << true << true << true << true << true;
        row("no preview, report begins no page") << true << false << false << false << false;
        row("no preview, printed") << true << false << true << false << true;
    }
}

void TestDruckenDrucker::everyRunStartsWithoutPages()
{
    QFETCH(bool, speichertest);
    QFETCH(bool, setup);
    QFETCH(bool, preview);
    QFETCH(bool, beginsPage);
    QFETCH(bool, previewShown);
    QFETCH(bool, printed);
    gThePrintSettings = setup ? QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0")
                              : QString();
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + QStringLiteral("/druck.pdf");
    dialogs.printAnswer = setup; // with no set-up, the page set-up dialog is cancelled
    Dialogs::setService(&dialogs);

    // An earlier report left three pages, and a run left its state behind.
    Drucken::zeichneSeiten(
        [](QPainter *&g, qint64 w, qint64 h) {
            Drucken::SeiteEinrichten(g, w, h);
            Drucken::neueSeite(g, w, h);
            Drucken::neueSeite(g, w, h);
        },
        595, 842);
    QVERIFY(!Drucken::p[2].isNull());
    Drucken::factor = 2.0;
    gPrintOkay = true;

    bool shown = false;
    Drucken::zeigeVorschau = [&] {
        shown = true;
        QVERIFY(!Drucken::p[0].isNull());
        QVERIFY(Drucken::p[1].isNull()); // only this report's page
        gPrintOkay = true;               // the preview's print button
        Drucken::factor = 1.0;
    };
    Drucken::Report report = [&](QPainter *&g, qint64 w, qint64 h) {
        if (!beginsPage)
            return;
        if (!Drucken::SeiteEinrichten(g, w, h))
            return;
        Drucken::Texteigenschaft(g);
        Drucken::drawstring1(g, QStringLiteral("Bericht"), 20, 40);
    };
    if (speichertest)
        Drucken::druckeMitSpeichertest(report, preview);
    else
        Drucken::drucke(report, preview);

    QCOMPARE(shown, previewShown);
    QCOMPARE(QFile::exists(dialogs.pdfPath), printed);
    if (!beginsPage || !setup)
        QVERIFY(Drucken::p.empty() || Drucken::p[0].isNull());
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);
    Dialogs::setService(&env->dialogs);
}

namespace {
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TestDruckenDrucker::pdfOnAFullDiskKeepsTheOldFile()
{
    // A print into a PDF file is a file write: on a full disk the old PDF
    // stays as it was, nothing half-written is left beside it, and the
    // message names the file and the reason.
    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + QStringLiteral("/druck.pdf");
    dialogs.printAnswer = true;
    Dialogs::setService(&dialogs);
    int zeilen = 1;
    Drucken::Report report = [&](QPainter *&g, qint64 w, qint64 h) {
        if (!Drucken::SeiteEinrichten(g, w, h))
            return;
        Drucken::Texteigenschaft(g);
        for (int i = 0; i < zeilen; ++i)
            Drucken::drawstring1(g, QStringLiteral("Zeile %1 des Berichts mit etwas Text").arg(i), 20, 20 + 12 * (i % 60));
    };
    Drucken::drucke(report, false);
    QVERIFY(dialogs.texts().isEmpty());
    const QByteArray alt = lies(dialogs.pdfPath);
    QVERIFY(alt.startsWith("%PDF") && alt.trimmed().endsWith("%%EOF"));

    zeilen = 400; // far more than the limit below
    dialogs.clear();
    {
        Dateigrenze voll(alt.size() + 100);
        QVERIFY(voll.gesetzt());
        Drucken::drucke(report, false);
    }
    QCOMPARE(lies(dialogs.pdfPath), alt);
    QCOMPARE(QDir(env->root()).entryList({"druck*"}, QDir::Files | QDir::Hidden), QStringList {"druck.pdf"});
    QCOMPARE(dialogs.texts(),
             QStringList {"Der Druck konnte nicht gespeichert werden:\n" + dialogs.pdfPath
                          + "\n\nDie Datei \"druck.pdf\" kann nicht geschrieben werden (die Datei wird zu groß für den "
                            "Datenträger). Die bisherige Datei bleibt unverändert."});
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);

    // With room on the disk the new PDF takes the old one's place.
    dialogs.clear();
    Drucken::drucke(report, false);
    QVERIFY(dialogs.texts().isEmpty());
    const QByteArray neu = lies(dialogs.pdfPath);
    QVERIFY(neu.size() > alt.size() + 100 && neu.trimmed().endsWith("%%EOF"));
    Dialogs::setService(&env->dialogs);
}

QTEST_MAIN(TestDruckenDrucker)
#include "tst_druckendrucker.moc"
