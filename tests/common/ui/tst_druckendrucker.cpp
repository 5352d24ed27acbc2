#include "support/TestEnv.h"

#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"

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

// Scripted dialogs whose print dialog sends the pages into a PDF file.
class PdfDialogs : public ScriptedDialogs {
public:
    QString pdfPath;
    bool printDialog(QPrinter &printer) override
    {
        ScriptedDialogs::printDialog(printer);
        if (printAnswer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        return printAnswer;
    }
};

void TestDruckenDrucker::printsettingsWithoutSetup()
{
    gThePrintSettings.clear();
    env->dialogs.printAnswer = false; // the page set-up dialog is cancelled
    gPrintOkay = true;
    std::unique_ptr<QPrinter> setup;
    QVERIFY(!Drucken::printsettings(setup));
    QVERIFY(!setup);
    QCOMPARE(env->dialogs.texts(), QStringList({"Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern.",
                                                "Bitte Seitenformat und Zeichensatz wählen."}));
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

QTEST_MAIN(TestDruckenDrucker)
#include "tst_druckendrucker.moc"
