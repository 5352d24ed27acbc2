#include "support/TestEnv.h"

#include "common/print/CourseOverview.h"
#include "common/print/Drucken.h"
#include "common/db/globalsModule.h"

#include <QPainter>
#include <QtTest>

using namespace globalsModule;
using namespace KursUebersicht;

class TestCourseOverview : public QObject {
    Q_OBJECT
private slots:
    void init();
    void layoutBySize_data();
    void layoutBySize();
    void normalisesTheCode_data();
    void normalisesTheCode();
    void rowsAndColumns();
    void rowThatDoesNotFitStartsANewPage();
    void longColumnContinuesOnTheNextPage();
    void loadsCoursesOfYearGroupAndArea();
    void drawsPagesAndPdf();
    void staysOnThePrintableArea_data();
    void staysOnThePrintableArea();

private:
    std::unique_ptr<TestEnv> env;
};

void TestCourseOverview::init()
{
    env.reset(); // the old environment closes its connection first
    env = std::make_unique<TestEnv>();
    Drucken::reset();
    // Another year group and area are chosen: the overview goes by the
    // ones it is given.
    Jhrg = QStringLiteral("2023");
    art = 2;
    FontName = QStringLiteral("Arial");
    FontSize = 10;
}

void TestCourseOverview::layoutBySize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("10") << 10 << 4 << 12 << 125 << QList<int> {145, 280, 415, 550};
    QTest::newRow("9") << 9 << 5 << 10 << 98 << QList<int> {118, 226, 334, 442, 550};
    QTest::newRow("12") << 12 << 3 << 14 << 170 << QList<int> {190, 370, 550};
    QTest::newRow("11") << 11 << 3 << 14 << 170 << QList<int> {190, 370, 550};
    // Larger sizes get a line as tall as their font.
    QTest::newRow("14") << 14 << 3 << 16 << 170 << QList<int> {190, 370, 550};
    QTest::newRow("24") << 24 << 3 << 28 << 170 << QList<int> {190, 370, 550};
}

void TestCourseOverview::layoutBySize()
{
    QFETCH(int, size);
    QFETCH(int, columns);
    QFETCH(int, line);
    QFETCH(int, width);
    QFETCH(QList<int>, ends);
    const Masse m = masseFuer(size);
    QCOMPARE(m.spalten, columns);
    QCOMPARE(m.zeilenhoehe, line);
    QCOMPARE(m.spaltenbreite, width);
    for (int j = 1; j <= columns; ++j) {
        QCOMPARE(m.spaltenEnde(j), qint64(ends[j - 1]));
        QCOMPARE(m.spaltenAnfang(j), qint64(ends[j - 1] - width));
    }
    QCOMPARE(m.spaltenAnfang(1), qint64(20));
}

void TestCourseOverview::normalisesTheCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("result");
    QTest::newRow("capitals") << "DEU" << "Deu";
    QTest::newRow("catalogue form") << "Deu" << "Deu";
    QTest::newRow("DSP kept") << "DSP" << "DSP";
    QTest::newRow("dsp kept") << "dsp" << "dsp";
    QTest::newRow("small first") << "mAT" << "mat";
}

void TestCourseOverview::normalisesTheCode()
{
    QFETCH(QString, code);
    QFETCH(QString, result);
    QCOMPARE(normalisiere(code), result);
}

static std::vector<Kurs> courses(const QList<int> &sizes)
{
    std::vector<Kurs> out;
    int n = 0;
    for (int s : sizes) {
        Kurs k;
        k.label = QStringLiteral("Deu %1 (L%1)").arg(++n);
        for (int i = 0; i < s; ++i)
            k.members << QStringLiteral("Name%1, Vor(7a)").arg(i + 1);
        out.push_back(k);
    }
    return out;
}

// y positions of the course headings (texts at a column start ending in a blank).
static QList<qint64> headingYs(const std::vector<Schritt> &steps, int page = -1)
{
    QList<qint64> ys;
    for (const Schritt &s : steps)
        if (s.art == Schritt::Text && s.text.startsWith("Deu ") && (page < 0 || s.seite == page) && !ys.contains(s.y))
            ys << s.y;
    return ys;
}

static int pages(const std::vector<Schritt> &steps)
{
    return 1 + int(std::count_if(steps.begin(), steps.end(), [](const Schritt &s) { return s.art == Schritt::NeueSeite; }));
}

void TestCourseOverview::rowsAndColumns()
{
    const auto steps = plane(courses({3, 0, 7, 2, 1}), "Deu", "2024", "01.02.2025", 10, 800);
    QCOMPARE(pages(steps), 1);
    QCOMPARE(headingYs(steps), QList<qint64>({44, 176}));
    // Header on line -1 (y 8): title at 20, year group centred, date right.
    QCOMPARE(steps[0].text, QStringLiteral("Kursübersicht - Deu"));
    QCOMPARE(steps[0].y, qint64(8));
    QCOMPARE(steps[1].art, Schritt::Mitte);
    QCOMPARE(steps[1].text, QStringLiteral("Jahrgang 2024"));
    QCOMPARE(steps[2].art, Schritt::Rechts);
    QCOMPARE(steps[2].x, qint64(550));
    QCOMPARE(steps[2].text, QStringLiteral("Stand: 01.02.2025"));
    // The 7 members of course 3 on lines 3 to 9, in column 3 (290..415).
    QList<qint64> ys;
    for (const Schritt &s : steps)
        if (s.art == Schritt::Passend && s.x == 290)
            ys << s.y;
    QCOMPARE(ys, QList<qint64>({56, 68, 80, 92, 104, 116, 128}));
    // Member text: number, point, name part; class right-aligned at the end.
    auto first = std::find_if(steps.begin(), steps.end(), [](const Schritt &s) { return s.art == Schritt::Passend; });
    QCOMPARE(first->text, QStringLiteral("1.Name1, Vor"));
    QCOMPARE(first->breite, qint64(110));
    QCOMPARE((first + 1)->art, Schritt::Rechts);
    QCOMPARE((first + 1)->text, QStringLiteral("7a"));
    QCOMPARE((first + 1)->x, qint64(145));
    // Teacher right-aligned in the heading; every column of the second row
    // has its heading line, also the three without a course.
    int lines176 = 0;
    for (const Schritt &s : steps)
        if (s.art == Schritt::Linie && s.y == 13 * 12 + 22)
            ++lines176;
    QCOMPARE(lines176, 4);
    QVERIFY(std::any_of(steps.begin(), steps.end(),
                        [](const Schritt &s) { return s.art == Schritt::Rechts && s.text == "(L3)" && s.x == 415; }));
}

void TestCourseOverview::rowThatDoesNotFitStartsANewPage()
{
    // Page of 300 units at 12 per line: L = 25. First row of 15 members fits
    // (n 1 + 2 + 16 <= 25); the second row (R 11) does not and moves on.
    const auto steps = plane(courses({15, 0, 0, 0, 10}), "Deu", "2024", "x", 10, 300);
    QCOMPARE(pages(steps), 2);
    QCOMPARE(headingYs(steps, 0), QList<qint64>({44}));
    QCOMPARE(headingYs(steps, 1), QList<qint64>({20}));
    // 62 members fit on the first page of 800 units, 63 do not.
    QCOMPARE(pages(plane(courses({62}), "Deu", "2024", "x", 10, 800)), 1);
    QCOMPARE(headingYs(plane(courses({63}), "Deu", "2024", "x", 10, 800), 1), QList<qint64>({20}));
}

void TestCourseOverview::longColumnContinuesOnTheNextPage()
{
    // L = 25: a row of 50 members fits no page. It starts under the header
    // (members on lines 3..22), goes on at the top of pages 2 and 3
    // (lines 1..22, the last line of a divided column being L - 3);
    // nobody is lost.
    const auto steps = plane(courses({50, 2}), "Deu", "2024", "x", 10, 300);
    QCOMPARE(pages(steps), 3);
    QCOMPARE(headingYs(steps, 0), QList<qint64>({44}));
    QStringList names;
    QMap<int, qint64> lowest;
    for (const Schritt &s : steps)
        if (s.art == Schritt::Passend && s.x == 20) {
            names << s.text;
            lowest[s.seite] = std::max(lowest.value(s.seite), s.y);
        }
    QCOMPARE(lowest.value(0), qint64(22 * 12 + 20));
    QCOMPARE(lowest.value(1), qint64(22 * 12 + 20));
    QCOMPARE(names.size(), 50);
    QCOMPARE(names.last(), QStringLiteral("50.Name50, Vor"));
    // The heading is repeated on each continuation page.
    for (int page = 1; page <= 2; ++page)
        QCOMPARE(headingYs(steps, page), QList<qint64>({20}));
    // Too little room left under an earlier row: the long row starts on a
    // new page instead.
    const auto late = plane(courses({18, 0, 0, 0, 50}), "Deu", "2024", "x", 10, 300);
    QCOMPARE(headingYs(late, 0), QList<qint64>({44}));
    QCOMPARE(headingYs(late, 1), QList<qint64>({20}));
}

void TestCourseOverview::loadsCoursesOfYearGroupAndArea()
{
    const qint64 k0 = Fixture::course("2024", 1, "Deu", "0", "", 0, 2, {{"LehrerKuerzel", ""}});
    const qint64 k1 = Fixture::course("2024", 1, "Deu", "1", "", 0, 2, {{"LehrerKuerzel", "MUE"}});
    Fixture::course("2024", 2, "Deu", "1", "", 0, 2, {{"LehrerKuerzel", "X"}}); // other area
    Fixture::course("2023", 1, "Deu", "1", "", 0, 2, {{"LehrerKuerzel", "Y"}}); // other year group
    const qint64 z = Fixture::student("2024", "Zorn", "Anna", "7a");
    const qint64 a = Fixture::student("2024", "von der Au", "Ben", "7b");
    const qint64 e = Fixture::student("2024", "Ernst", "Cleo", "");
    Fixture::membership(z, k1, "2024", 1);
    Fixture::membership(a, k1, "2024", 1);
    Fixture::membership(e, k1, "2024", 1);
    const auto kurse = lade("2024", "Deu", 1);
    QCOMPARE(int(kurse.size()), 2);
    QCOMPARE(kurse[0].nummer, k0);
    QCOMPARE(kurse[0].label, QStringLiteral("Deu 0 ()"));
    QVERIFY(kurse[0].members.isEmpty());
    QCOMPARE(kurse[1].label, QStringLiteral("Deu 1 (MUE)"));
    QCOMPARE(kurse[1].members, QStringList({"v.d.Au, Ben(7b)", "Ernst, Cleo()", "Zorn, Anna(7a)"}));
    QVERIFY(lade("2024", "Mat", 1).empty());
    // A higher-level course has its code in capitals, so the two levels'
    // course 1 stay apart.
    Fixture::course("2024", 3, "Deu", "1", "K");
    Fixture::course("2024", 3, "Deu", "1", "eA", 0, 2, {{"LehrerKuerzel", "HOC"}});
    const auto oberstufe = lade("2024", "Deu", 3);
    QCOMPARE(int(oberstufe.size()), 2);
    QCOMPARE(oberstufe[0].label, QStringLiteral("Deu 1 ()"));
    QCOMPARE(oberstufe[1].label, QStringLiteral("DEU 1 (HOC)"));

    // A course without teacher shows an empty pair of brackets; a member
    // without class part keeps only number and name.
    const auto steps = plane(kurse, "Deu", "2024", "x", 10, 800);
    QVERIFY(std::any_of(steps.begin(), steps.end(), [](const Schritt &s) { return s.art == Schritt::Rechts && s.text == "()"; }));
}

void TestCourseOverview::drawsPagesAndPdf()
{
    const qint64 k1 = Fixture::course("2024", 1, "Deu", "1", "", 0, 2, {{"LehrerKuerzel", "MUE"}});
    for (int i = 0; i < 70; ++i)
        Fixture::membership(Fixture::student("2024", QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), "Vor", "7a"),
                            k1, "2024", 1);
    Fixture::course("2024", 1, "Deu", "2", "", 0, 2, {{"LehrerKuerzel", "SCH"}});
    Drucken::Report report = [](QPainter *&g, qint64 w, qint64 h) { KursUeb(g, w, h, "2024", QStringLiteral("DEU"), 1); };
    const auto pages = Drucken::zeichneSeiten(report, 595, 842);
    // L = 70 lines: the row of 70 members fits no page; page 1 takes 66 of
    // them under the header, page 2 the rest.
    QCOMPARE(int(pages.size()), 2);
    QVERIFY(env->dialogs.shown.isEmpty());

    // No course at all: no page, and it is said.
    Drucken::Report none = [](QPainter *&g, qint64 w, qint64 h) { KursUeb(g, w, h, "2024", QStringLiteral("Mat"), 1); };
    QVERIFY(Drucken::zeichneSeiten(none, 595, 842).empty());
    QCOMPARE(env->dialogs.texts(),
             QStringList {"Im Jahrgang 2024 hat das Fach Mat in diesem Bereich keine Kurse; es wurde nichts gedruckt."});
    env->dialogs.clear();

    QVERIFY(Drucken::zeichnePdf(report, env->root() + "/kurse.pdf"));
}

void TestCourseOverview::staysOnThePrintableArea_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (int size : {9, 10, 11, 12, 14, 24}) {
        QTest::addRow("%d, A4 with 10 mm margins", size) << size << 538 << 785;
        QTest::addRow("%d, A4 without margins", size) << size << 595 << 842;
        QTest::addRow("%d, page of 800", size) << size << 595 << 800;
    }
}

// Every page of the printer run drawn onto one sheet with a white border
// around the printable area: nothing may reach the border, and the layout
// reaches the printable area's right edge (scaled to it when narrower).
void TestCourseOverview::staysOnThePrintableArea()
{
    QFETCH(int, size);
    QFETCH(int, width);
    QFETCH(int, height);
    FontSize = size;
    int n = 0;
    for (int members : {3, 90, 7, 12, 2, 160}) {
        const qint64 k = Fixture::course("2024", 1, "Deu", QString::number(++n), "", 0, 2, {{"LehrerKuerzel", "MUE"}});
        for (int i = 0; i < members; ++i)
            Fixture::membership(Fixture::student("2024", QStringLiteral("Müller%1").arg(i), "Jörg", "10b"), k, "2024", 1);
    }
    const int rand = 100;
    QImage sheet(width + 2 * rand, height + 2 * rand, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.translate(rand, rand);
    QPainter *g = &painter;
    gPrintOkay = true;
    KursUeb(g, width, height, "2024", QStringLiteral("Deu"), 1);
    gPrintOkay = false;
    painter.end();
    const QRect area(rand, rand, width, height);
    int rightmost = -1;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (qGray(sheet.pixel(x, y)) < 160) {
                QVERIFY2(area.contains(x, y), qPrintable(QStringLiteral("ink at %1, %2").arg(x - rand).arg(y - rand)));
                rightmost = std::max(rightmost, x - rand);
            }
    QVERIFY2(rightmost >= std::min(width, 550) - 4, qPrintable(QString::number(rightmost)));
}

QTEST_MAIN(TestCourseOverview)
#include "tst_courseoverview.moc"
