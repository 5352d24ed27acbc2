#include "support/TestEnv.h"

#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/print/Schritte.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>

using namespace Drucken;
using namespace globalsModule;

// Drawing the steps of a plan, and the primitives they rest on.
class TestSchritte : public QObject {
    Q_OBJECT
private slots:
    void init();
    void stepsDrawAsTheirPrimitives();
    void styleAndScaleCarryOverPageBreaks();
    void lineBreaksDrawOneTextLineLower();
    void groupSize_data();
    void groupSize();
    void linePartsShrinkOnlyWhenTheyWouldTouch();

private:
    std::unique_ptr<TestEnv> env;
};

void TestSchritte::init()
{
    env.reset();
    env = std::make_unique<TestEnv>(false);
    Drucken::reset();
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    gPrintOkay = false;
}

static QImage leer(int w = 600, int h = 300)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Draws onto a picture as a report does: print font first.
static QImage male(const std::function<void(QPainter *&g)> &was, int w = 600, int h = 300)
{
    QImage img = leer(w, h);
    QPainter painter(&img);
    QPainter *g = &painter;
    Texteigenschaft(g);
    was(g);
    painter.end();
    return img;
}

void TestSchritte::stepsDrawAsTheirPrimitives()
{
    const QString lang = QStringLiteral("Ein recht langer Name, Vorname");
    Plan plan;
    plan.text(20, 40, QStringLiteral("Links"));
    plan.rechts(550, 40, QStringLiteral("Rechts"));
    plan.mitte(20, 550, 60, QStringLiteral("Mitte"));
    plan.linie(20, 70, 550, 90);
    plan.passend(20, 110, 60, lang);
    plan.rechts(300, 110, QStringLiteral("7a")); // at the print size again
    plan.gekuerzt(20, 130, 60, lang);
    plan.rechteck(300, 150, 40, 20, QColor(100, 200, 255));
    const QImage steps = male([&](QPainter *&g) { zeichne(g, 600, 300, plan); });
    const QImage direct = male([&](QPainter *&g) {
        drawstring1(g, QStringLiteral("Links"), 20, 40);
        RightPrinting1(g, 550, 40, QStringLiteral("Rechts"));
        CntrPrinting1(g, 20, 550, 60, QStringLiteral("Mitte"));
        drawline1(g, 20, 70, 550, 90);
        SpacePrinting1(g, 20, 110, 60, lang);
        RightPrinting1(g, 300, 110, QStringLiteral("7a"));
        drawstring2(g, lang, 20, 130, 60, true);
        g->fillRect(QRectF(300, 150, 40, 20), QColor(100, 200, 255));
    });
    QCOMPARE(steps, direct);
    QCOMPARE(QColor(steps.pixel(320, 160)), QColor(100, 200, 255));
}

void TestSchritte::styleAndScaleCarryOverPageBreaks()
{
    // Bold, size and the scale of a narrow page hold on the second preview
    // page as on the first.
    const Report report = [](QPainter *&g, qint64 w, qint64 h) {
        if (!SeiteEinrichten(g, w, h))
            return;
        Texteigenschaft(g);
        Plan plan(0.5);
        plan.fett(true);
        plan.groesse(14);
        for (int page = 0; page < 2; ++page) {
            if (page > 0)
                plan.neueSeite();
            plan.text(20, 40, QStringLiteral("Seite"));
            plan.linie(20, 60, 550, 60);
        }
        zeichne(g, w, h, plan);
    };
    const std::vector<QImage> pages = zeichneSeiten(report, 300, 200);
    QCOMPARE(int(pages.size()), 2);
    QCOMPARE(pages[1], pages[0]);
    // The line from 20 to 550 ends at 275.
    QVERIFY(qGray(pages[0].pixel(272, 30)) < 200);
    QCOMPARE(QColor(pages[0].pixel(278, 30)), QColor(Qt::white));
    // The same text drawn bold at 14 points at half scale by hand.
    QImage byHand = leer(300, 200);
    QPainter painter(&byHand);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Texteigenschaft(&painter);
    painter.scale(0.5, 0.5);
    setTextSize(&painter, 14);
    setBold(&painter, true);
    drawstring1(&painter, QStringLiteral("Seite"), 20, 40);
    drawline1(&painter, 20, 60, 550, 60);
    painter.end();
    QCOMPARE(pages[1], byHand);
}

void TestSchritte::lineBreaksDrawOneTextLineLower()
{
    QImage img = leer();
    QPainter painter(&img);
    Texteigenschaft(&painter);
    const double zeile = QFontMetricsF(painter.font(), painter.device()).lineSpacing();
    painter.end();
    const QImage byHand = male([&](QPainter *&g) {
        g->drawText(QPointF(20, 40), QStringLiteral("Oben"));
        g->drawText(QPointF(20, 40 + zeile), QStringLiteral("Unten"));
        g->drawText(QPointF(20, 40 + 2 * zeile), QStringLiteral("Ende"));
    });
    for (const QString &text : {QStringLiteral("Oben\nUnten\nEnde"), QStringLiteral("Oben\rUnten\r\nEnde")})
        QCOMPARE(male([&](QPainter *&g) { drawstring1(g, text, 20, 40); }), byHand);

    // A text of several lines is measured by its widest line: it fits a
    // width the lines together would overrun, and is drawn unshrunk.
    const QString lang = QStringLiteral("Ein recht langer Text");
    const QString zwei = QStringLiteral("kurz\n") + lang;
    qint64 breite = 0;
    male([&](QPainter *&g) {
        QCOMPARE(textWidth(g, zwei), textWidth(g, lang));
        breite = qint64(std::ceil(textWidth(g, lang)));
    });
    QCOMPARE(male([&](QPainter *&g) { SpacePrinting1(g, 20, 40, breite, zwei); }),
             male([&](QPainter *&g) { drawstring1(g, zwei, 20, 40); }));
}

void TestSchritte::groupSize_data()
{
    // Parts of a line with widths per point of size; a right-aligned part
    // ends at 550, a left one starts at 20. The gap wanted is size / 4.
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("fac");
    QTest::addColumn<double>("left");  // width of the left part per point
    QTest::addColumn<double>("right"); // width of the right part per point
    QTest::addColumn<double>("reached");
    QTest::newRow("apart") << 10.0 << 1.0 << 5.0 << 5.0 << 10.0;
    QTest::newRow("touching shrinks") << 10.0 << 1.0 << 30.0 << 30.0 << 8.0;
    QTest::newRow("not below 7 points") << 24.0 << 1.0 << 100.0 << 100.0 << 7.0;
    QTest::newRow("factor 2 steps of 2") << 20.0 << 2.0 << 30.0 << 30.0 << 16.0;
    QTest::newRow("a lone part never shrinks") << 24.0 << 1.0 << 100.0 << 0.0 << 24.0;
}

void TestSchritte::groupSize()
{
    QFETCH(double, size);
    QFETCH(double, fac);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, reached);
    const double got = gruppenGroesse(size, fac, [&](double s) {
        const double pt = s / fac;
        Ausdehnungen a {{20, 20 + left * pt}};
        if (right > 0)
            a.emplace_back(550 - right * pt, 550);
        return a;
    });
    QCOMPARE(got, reached);
}

void TestSchritte::linePartsShrinkOnlyWhenTheyWouldTouch()
{
    // A page head, and a member line: the name fitted into 110, the class
    // right-aligned at 125.
    const Kopf kopf {QStringLiteral("Kursübersicht - Deu"), QStringLiteral("Jahrgang 2024"),
                     stand(QDate(2025, 2, 1))};
    QCOMPARE(kopf.stand, QStringLiteral("Stand: 01.02.2025"));
    auto zeile = [&](bool together) {
        return male([&](QPainter *&g) {
            Plan plan;
            if (together) {
                plan.kopf(kopf, 30);
            } else {
                plan.text(20, 30, kopf.titel);
                plan.mitte(20, 550, 30, kopf.mitte);
                plan.rechts(550, 30, kopf.stand);
            }
            const std::size_t ab = plan.anzahl();
            plan.passend(20, 80, 110, QStringLiteral("1.Müller, Jörg"));
            plan.rechts(145, 80, QStringLiteral("7a"));
            if (together)
                plan.zusammen(ab);
            zeichne(g, 600, 300, plan);
        });
    };
    // At size 10 the parts stand apart: drawn as they are.
    QCOMPARE(zeile(true), zeile(false));
    // At size 24 they would overlap; fitted together they are smaller and
    // stay between their edges.
    FontSize = 24;
    QImage probe = leer();
    QPainter painter(&probe);
    Texteigenschaft(&painter);
    QVERIFY(20 + textWidth(&painter, kopf.titel) > centredX(20, 550, textWidth(&painter, kopf.mitte)));
    QVERIFY(20 + 110 > rightX(145, textWidth(&painter, QStringLiteral("7a"))));
    painter.end();
    const QImage apart = zeile(false), fitted = zeile(true);
    for (int y = 0; y < 100; ++y) {
        QCOMPARE(QColor(fitted.pixel(18, y)), QColor(Qt::white));
        QCOMPARE(QColor(fitted.pixel(553, y)), QColor(Qt::white));
        if (y > 45) // right of the member line's class
            QCOMPARE(QColor(fitted.pixel(147, y)), QColor(Qt::white));
    }
    QVERIFY(apart.copy(0, 0, 600, 40) != fitted.copy(0, 0, 600, 40));
    QVERIFY(apart.copy(0, 40, 600, 60) != fitted.copy(0, 40, 600, 60));
}

QTEST_MAIN(TestSchritte)
#include "tst_schritte.moc"
