/*
 * Checks the drawing helpers of Drucken against worked numbers and painted pixels: placement and
 * size arithmetic first, then text and lines on a QImage, then whole reports run into preview
 * pages and a PDF. The reports come from pagesReport, which hands back a function that sets up a
 * page, picks the font and draws. The helpers share state in the Drucken namespace and the font
 * globals, so init() sets both again before each test and data row.
 */
#include "support/TestEnv.h"

#include "common/print/Drucken.h"
#include "common/db/globalsModule.h"

#include <QFile>
#include <QPainter>
#include <QtTest>

using namespace globalsModule;

class TestDrucken : public QObject {
    Q_OBJECT
private slots:
    void init();
    void placementArithmetic_data();
    void placementArithmetic();
    void fitSizeLowersByOnePoint_data();
    void fitSizeLowersByOnePoint();
    void spacePrintingResetsTheSize();
    void drawstring2StaysInItsWidth();
    void previewRunsReplaceEarlierPages();
    void pagesAtFactorTwo();
    void noPageHeightDrawsNothing();
    void reportDrawsIntoPdf();

private:
    std::unique_ptr<TestEnv> env;
};

void TestDrucken::init()
{
    env.reset(); // the old environment closes its connection first
    env = std::make_unique<TestEnv>(false);
    Drucken::reset();
    FontName = QStringLiteral("Arial");
    FontSize = 10;
}

void TestDrucken::placementArithmetic_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<double>("w");
    QTest::addColumn<qint64>("x");
    // Half of what is left around the text: (20 + 550 - 100) / 2 = 235, whichever position comes
    // first.
    QTest::newRow("centre") << "C" << qint64(20) << qint64(550) << 100.0 << qint64(235);
    QTest::newRow("centre, positions swapped") << "C" << qint64(550) << qint64(20) << 100.0 << qint64(235);
    // A text wider than the span may start left of both positions, even below 0; it is not held at
    // the left one.
    QTest::newRow("centre, text wider than the span") << "C" << qint64(20) << qint64(30) << 100.0 << qint64(-24);
    // 550 - 30.5 is 519.5 and the fraction is dropped. b plays no part in the right-aligned rows.
    QTest::newRow("right") << "R" << qint64(550) << qint64(0) << 30.5 << qint64(519);
    QTest::newRow("right, whole width") << "R" << qint64(100) << qint64(0) << 40.0 << qint64(60);
}

void TestDrucken::placementArithmetic()
{
    QFETCH(QString, kind);
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(double, w);
    QFETCH(qint64, x);
    QCOMPARE(kind == "C" ? Drucken::centredX(a, b, w) : Drucken::rightX(a, w), x);
}

void TestDrucken::fitSizeLowersByOnePoint_data()
{
    // A text 10 units wide per point of size, into a width.
    QTest::addColumn<double>("size");
    QTest::addColumn<qint64>("width");
    QTest::addColumn<double>("fac");
    QTest::addColumn<double>("perPoint"); // text width per pixel of size
    QTest::addColumn<double>("reached");
    QTest::newRow("fits") << 10.0 << qint64(100) << 1.0 << 10.0 << 10.0;
    // 100.5 against a width of 100 still counts as fitting, so a tiny overrun does not cost a
    // whole point.
    QTest::newRow("half a unit too wide") << 10.0 << qint64(100) << 1.0 << 10.05 << 10.0;
    // At 12, 11 and 10 the text is 120, 110 and 100 wide; only 9 brings it to 90, under 95.
    QTest::newRow("shrinks to fit") << 12.0 << qint64(95) << 1.0 << 10.0 << 9.0;
    QTest::newRow("floor at 7") << 10.0 << qint64(20) << 1.0 << 10.0 << 7.0;
    // The floor ends the shrinking but does not raise a size that is already smaller.
    QTest::newRow("already below 7") << 6.0 << qint64(20) << 1.0 << 10.0 << 6.0;
    // Sizes are surface sizes, so one point is a step of 2: 20 gives 100, 18 gives 90, 16 gives
    // exactly 80.
    QTest::newRow("factor 2 steps of 2") << 20.0 << qint64(80) << 2.0 << 10.0 << 16.0;
    QTest::newRow("factor 2 floor at 14") << 20.0 << qint64(10) << 2.0 << 5.0 << 14.0;
}

void TestDrucken::fitSizeLowersByOnePoint()
{
    QFETCH(double, size);
    QFETCH(qint64, width);
    QFETCH(double, fac);
    QFETCH(double, perPoint);
    QFETCH(double, reached);
    // Width in report units of a text at a surface size s.
    auto widthAt = [&](double s) { return perPoint * s / fac; };
    QCOMPARE(Drucken::fitSize(size, width, fac, widthAt), reached);
}

void TestDrucken::spacePrintingResetsTheSize()
{
    QImage img(600, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    QPainter *g = &painter;
    Drucken::Texteigenschaft(g);
    QCOMPARE(Drucken::textSize(g), 10.0);
    // A size set by the report before the call is not restored.
    Drucken::setTextSize(g, 14);
    // Whether the text has to shrink, as here, or fits, as below, the painter ends at FontSize; a
    // caller that wants another size must set it again.
    Drucken::SpacePrinting1(g, 10, 50, 30, QStringLiteral("Ein recht langer Name, Vorname"));
    QCOMPARE(Drucken::textSize(g), 10.0);
    Drucken::SpacePrinting1(g, 10, 50, 500, QStringLiteral("kurz"));
    QCOMPARE(Drucken::textSize(g), 10.0);
}

// Rightmost column with a dark pixel, or -1.
static int rightmostInk(const QImage &img)
{
    // Grey below 128 counts as ink, so the faint edge pixels of smoothed text do not widen the
    // result.
    for (int x = img.width() - 1; x >= 0; --x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128)
                return x;
    return -1;
}

void TestDrucken::drawstring2StaysInItsWidth()
{
    const QString text = QStringLiteral("Ein sehr langer Text, der nicht in die Breite passt");
    for (bool condense : {true, false}) {
        QImage img(600, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        Drucken::Texteigenschaft(&painter);
        Drucken::drawstring2(&painter, text, 10, 20, 100, condense);
        painter.end();
        // Without this lower bound an empty picture, which gives -1, would pass the next check.
        // 110 is the start at 10 plus the width of 100.
        QVERIFY(rightmostInk(img) > 50);
        QVERIFY(rightmostInk(img) <= 110);
    }
    // drawstring1 does not wrap: the same text runs past 110.
    QImage img(600, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    Drucken::Texteigenschaft(&painter);
    Drucken::drawstring1(&painter, text, 10, 20);
    painter.end();
    QVERIFY(rightmostInk(img) > 200);
}

static Drucken::Report pagesReport(int pages)
{
    // The count is captured by value because the report runs after this function has returned.
    return [pages](QPainter *&g, qint64 w, qint64 h) {
        // When the page is refused, g may still be null, so the report has to stop before it
        // draws.
        if (!Drucken::SeiteEinrichten(g, w, h))
            return;
        Drucken::Texteigenschaft(g);
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                Drucken::neueSeite(g, w, h);
            Drucken::drawstring1(g, QStringLiteral("Seite %1").arg(i + 1), 20, 40);
            Drucken::drawline1(g, 20, 50, 200, 50);
        }
    };
}

void TestDrucken::previewRunsReplaceEarlierPages()
{
    auto pages = Drucken::zeichneSeiten(pagesReport(3), 595, 842);
    QCOMPARE(pages.size(), std::size_t(3));
    // p keeps one null image behind the last page, hence 3 + 1 entries, while bild is the index of
    // the last page, 2.
    QCOMPARE(Drucken::p.size(), std::size_t(4));
    QVERIFY(Drucken::p[3].isNull());
    QCOMPARE(Drucken::bild, 2);
    QCOMPARE(Drucken::Seitenzahl, 3);
    // Every page got its own drawing.
    QVERIFY(pages[0] != pages[1]);

    pages = Drucken::zeichneSeiten(pagesReport(1), 595, 842);
    QCOMPARE(pages.size(), std::size_t(1));
    QCOMPARE(Drucken::p.size(), std::size_t(2));
    QVERIFY(Drucken::p[1].isNull());
    QCOMPARE(Drucken::Seitenzahl, 1);
    QCOMPARE(Drucken::bild, 0);
}

void TestDrucken::pagesAtFactorTwo()
{
    auto pages = Drucken::zeichneSeiten(pagesReport(1), 595, 842, 2.0);
    QCOMPARE(pages[0].size(), QSize(1190, 1684));
    QCOMPARE(pages[0].depth(), 32);
    // The line from (20,50) to (200,50) lies at pixel row 100 and is one
    // pixel wide.
    QCOMPARE(QColor(pages[0].pixel(200, 100)), QColor(Qt::black));
    QCOMPARE(QColor(pages[0].pixel(200, 101)), QColor(Qt::white));
    QCOMPARE(QColor(pages[0].pixel(200, 99)), QColor(Qt::white));
    // Text is set at FontSize x factor.
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter painter(&img);
    Drucken::Texteigenschaft(&painter);
    // A painter made after the run still gets 10 x 2: the factor stays in force when zeichneSeiten
    // has returned.
    QCOMPARE(Drucken::textSize(&painter), 20.0);
}

void TestDrucken::noPageHeightDrawsNothing()
{
    // Two pages to begin with, so the refused set-up below has something it could destroy.
    Drucken::zeichneSeiten(pagesReport(2), 595, 842);
    const QImage before = Drucken::p[0];
    QPainter *g = nullptr;
    QVERIFY(!Drucken::SeiteEinrichten(g, 595, 0));
    QCOMPARE(env->dialogs.lastText(), QStringLiteral("Bitte den Drucker in 'Druckereinstellungen' auswählen und bestätigen."));
    QVERIFY(g == nullptr);
    QCOMPARE(Drucken::p.size(), std::size_t(3));
    QVERIFY(Drucken::p[0] == before);
}

void TestDrucken::reportDrawsIntoPdf()
{
    const QString path = env->root() + QStringLiteral("/bericht.pdf");
    QVERIFY(Drucken::zeichnePdf(pagesReport(3), path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // The character after the name keeps the page tree's "/Type /Pages" out of the count.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
    // Neither the print flag nor another factor may stay behind for the next report.
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);
}

QTEST_MAIN(TestDrucken)
#include "tst_drucken.moc"
