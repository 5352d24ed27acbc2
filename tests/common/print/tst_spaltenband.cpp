#include "common/print/Spaltenband.h"

#include <QtTest>

using namespace Drucken;

// The band planner on its own: pure, no painting.
class TestSpaltenband : public QObject {
    Q_OBJECT
private slots:
    void cutsIntoBands_data();
    void cutsIntoBands();
    void bandHeadAboveTheHeadings();
    void bandThatDoesNotFitStartsANewPage_data();
    void bandThatDoesNotFitStartsANewPage();
    void tallBandGoesOnUnderItsHeadings();
    void hiddenColumnAndPageHead();
    void pageGeometry();
};

static Spalte spalte(const QString &kopf, int zeilen, const QString &band = QString())
{
    Spalte s;
    s.kopf.links = kopf + QLatin1Char(' ');
    s.kopf.rechts = QStringLiteral("(ABC)");
    for (int i = 1; i <= zeilen; ++i)
        s.zeilen.push_back({QStringLiteral("%1.%2 %3").arg(i).arg(kopf).arg(i), QStringLiteral("7a")});
    s.band = band;
    return s;
}

void TestSpaltenband::cutsIntoBands_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("four to a band") << QStringList(5, QString()) << false << QList<int> {4, 1};
    QTest::newRow("filled to four") << QStringList(5, QString()) << true << QList<int> {4, 4};
    QTest::newRow("a new key starts a band") << QStringList {"1", "1", "2", "2", "2"} << false << QList<int> {2, 3};
    QTest::newRow("keys compared ignoring case") << QStringList {"a", "A", "b"} << false << QList<int> {2, 1};
    QTest::newRow("one key over two bands") << QStringList(6, "3") << false << QList<int> {4, 2};
    QTest::newRow("no columns") << QStringList() << true << QList<int>();
}

void TestSpaltenband::cutsIntoBands()
{
    QFETCH(QStringList, keys);
    QFETCH(bool, fill);
    QFETCH(QList<int>, sizes);
    std::vector<Spalte> spalten;
    for (const QString &k : keys)
        spalten.push_back(spalte(QStringLiteral("K"), 1, k));
    QList<int> got;
    for (const Band &b : inBaender(spalten, 4, fill))
        got << int(b.spalten.size());
    QCOMPARE(got, sizes);
}

static Bandsatz satzFuer(int fontSize, qint64 hoehe)
{
    Seite seite;
    seite.hoehe = hoehe;
    return Bandsatz::fuer(spaltenrasterFuer(fontSize), seite);
}

static QList<qint64> ysOf(const Plan &plan, const QString &text, int page = -1)
{
    QList<qint64> ys;
    for (const Schritt &s : plan.schritte())
        if (s.text == text && (page < 0 || s.seite == page))
            ys << s.y;
    return ys;
}

void TestSpaltenband::bandHeadAboveTheHeadings()
{
    // Size 10 on a fresh page: head at y 32, course headings at y 56 with
    // their rule at 58, the first members at y 68; two empty lines before
    // the next band's head.
    const Bandsatz satz = satzFuer(10, 842);
    Band eins;
    eins.kopf = {QStringLiteral("Block 1"), QStringLiteral("Jahrgang 2024"), QStringLiteral("Stand: 01.02.2025")};
    eins.spalten = {spalte(QStringLiteral("Deu"), 3), spalte(QStringLiteral("Eng"), 1)};
    Band zwei = eins;
    zwei.kopf.links = QStringLiteral("Block 2");
    Plan plan;
    QCOMPARE(planeBaender(plan, {eins, zwei}, satz, 0), qint64(6 + 2 + 8));
    QCOMPARE(ysOf(plan, "Block 1"), QList<qint64> {32});
    QCOMPARE(ysOf(plan, "Block 2"), QList<qint64> {9 * 12 + 20});
    QCOMPARE(ysOf(plan, "Deu "), (QList<qint64> {56, 11 * 12 + 20}));
    QCOMPARE(ysOf(plan, "1.Deu 1"), (QList<qint64> {68, 12 * 12 + 20}));
    // Columns at 20 and 155, the teacher and the class right-aligned at the
    // column's end, the rule over the whole column, the head across 20..550.
    const std::vector<Schritt> &s = plan.schritte();
    auto find = [&](Schritt::Art art, const QString &text, qint64 y) {
        return std::find_if(s.begin(), s.end(),
                            [&](const Schritt &x) { return x.art == art && x.text == text && x.y == y; });
    };
    QCOMPARE(find(Schritt::Text, "Eng ", 56)->x, qint64(155));
    QCOMPARE(find(Schritt::Rechts, "(ABC)", 56)->x, qint64(145));
    QCOMPARE(find(Schritt::Mitte, "Jahrgang 2024", 32)->x2, qint64(550));
    QCOMPARE(find(Schritt::Rechts, "Stand: 01.02.2025", 32)->x, qint64(550));
    const auto passend = find(Schritt::Passend, "1.Eng 1", 68);
    QCOMPARE(passend->x, qint64(155));
    QCOMPARE(passend->breite, qint64(110));
    QList<qint64> klassen;
    for (const Schritt &x : s)
        if (x.art == Schritt::Rechts && x.text == "7a" && x.y == 68)
            klassen << x.x;
    QCOMPARE(klassen, (QList<qint64> {145, 280}));
    const auto rule = std::find_if(s.begin(), s.end(), [](const Schritt &x) { return x.art == Schritt::Linie; });
    QCOMPARE(QList<qint64>({rule->x, rule->y, rule->x2, rule->y2}), QList<qint64>({20, 58, 145, 58}));
    // The three head parts and each heading's two parts are fitted together.
    QVERIFY(s[0].gruppe != 0 && s[0].gruppe == s[2].gruppe);
    QVERIFY(find(Schritt::Text, "Deu ", 56)->gruppe == find(Schritt::Rechts, "(ABC)", 56)->gruppe);
}

void TestSpaltenband::bandThatDoesNotFitStartsANewPage_data()
{
    // Page 300 high at size 10: 25 lines, the last one a band may fill is 22.
    // A band of head, heading and 5 members fills 8 lines.
    QTest::addColumn<qint64>("counter");
    QTest::addColumn<int>("page");
    QTest::newRow("last line 22 fits") << qint64(14) << 0;
    QTest::newRow("last line 23 does not") << qint64(15) << 1;
}

void TestSpaltenband::bandThatDoesNotFitStartsANewPage()
{
    QFETCH(qint64, counter);
    QFETCH(int, page);
    Band band;
    band.kopf.links = QStringLiteral("Fach Deutsch");
    band.spalten = {spalte(QStringLiteral("Deu"), 5)};
    Plan plan;
    planeBaender(plan, {band}, satzFuer(10, 300), counter);
    QCOMPARE(plan.seite(), page);
    QCOMPARE(ysOf(plan, "Fach Deutsch", page), QList<qint64> {page == 0 ? (counter + 1) * 12 + 20 : qint64(32)});
}

void TestSpaltenband::tallBandGoesOnUnderItsHeadings()
{
    // 60 members at 25 lines a page: the band starts where it is, each page
    // takes members up to line 22 and repeats the band head and headings.
    Bandsatz satz = satzFuer(10, 300);
    satz.gekuerzt = true;
    satz.mitgliedBreite = 125;
    Band band;
    band.kopf.links = QStringLiteral("Block 3");
    band.spalten = {spalte(QStringLiteral("Deu"), 60), spalte(QStringLiteral("Eng"), 3)};
    Plan plan;
    const qint64 ende = planeBaender(plan, {band}, satz, 0);
    QCOMPARE(plan.seite(), 3);
    QStringList deu, eng;
    for (const Schritt &s : plan.schritte()) {
        if (s.art != Schritt::Gekuerzt)
            continue;
        QCOMPARE(s.breite, qint64(125));
        QVERIFY2(s.y <= 22 * 12 + 20, qPrintable(s.text));
        (s.x == 20 ? deu : eng) << s.text;
        if (s.x != 20)
            QCOMPARE(s.seite, 0);
    }
    QCOMPARE(deu.size(), 60);
    QCOMPARE(deu.first(), QStringLiteral("1.Deu 1"));
    QCOMPARE(deu.last(), QStringLiteral("60.Deu 60"));
    QCOMPARE(eng.size(), 3);
    for (int page = 0; page <= 3; ++page) {
        QCOMPARE(ysOf(plan, "Block 3", page), QList<qint64> {32});
        QCOMPARE(ysOf(plan, "Deu ", page), QList<qint64> {56});
        QCOMPARE(ysOf(plan, "Eng ", page), QList<qint64> {56});
    }
    // 19 members on each of pages 0 to 2, the last 3 on lines 4 to 6.
    QCOMPARE(ysOf(plan, "60.Deu 60"), QList<qint64> {6 * 12 + 20});
    QCOMPARE(ende, qint64(6 + 2));
}

void TestSpaltenband::hiddenColumnAndPageHead()
{
    // A column that is not shown keeps its place: the next one stays in
    // column 3, and nothing of the hidden one is drawn, not even its rule.
    // Every page the planner begins gets the report's page head first.
    Bandsatz satz = satzFuer(10, 300);
    satz.neueSeiteZeile = 3;
    int koepfe = 0;
    satz.seitenkopf = [&](Plan &plan) {
        ++koepfe;
        plan.text(20, 20, QStringLiteral("Blockung"));
    };
    Spalte leer = spalte(QStringLiteral("Leer"), 2);
    leer.sichtbar = false;
    Band band;
    band.spalten = {spalte(QStringLiteral("Deu"), 2), leer, spalte(QStringLiteral("Eng"), 30)};
    Plan plan;
    planeBaender(plan, {band}, satz, 0);
    QCOMPARE(plan.seite(), 1);
    QCOMPARE(koepfe, 1);
    QCOMPARE(ysOf(plan, "Blockung", 1), QList<qint64> {20});
    QCOMPARE(ysOf(plan, "Eng ", 1), QList<qint64> {3 * 12 + 20});
    int regeln = 0;
    for (const Schritt &x : plan.schritte()) {
        QVERIFY(!x.text.contains(QStringLiteral("Leer")));
        if (x.art == Schritt::Linie && x.seite == 0) {
            ++regeln;
            QVERIFY(x.x == 20 || x.x == 290);
        }
    }
    QCOMPARE(regeln, 2);
}

void TestSpaltenband::pageGeometry()
{
    // A4 with 10 mm margins is narrower than the layout (to 550 and half a
    // pen): scaled to fit, so the layout sees a taller page.
    const Seite schmal = Seite::fuer(538, 785);
    QCOMPARE(schmal.massstab, 538.0 / 551.0);
    QCOMPARE(schmal.layoutHoehe(), qint64(803));
    QCOMPARE(Seite::fuer(595, 842).massstab, 1.0);
    // The last line keeps the descent on the paper: at a 10-unit line on a
    // page of 800 the line at y 800 only without descent.
    Seite s;
    s.hoehe = 800;
    QCOMPARE(s.zeilen(10), qint64(80));
    QCOMPARE(s.letzteZeile(10), qint64(78));
    s.unterlaenge = 1.9;
    QCOMPARE(s.letzteZeile(10), qint64(77));
    QCOMPARE(satzFuer(9, 800).letzteZeile, qint64(77));
}

QTEST_MAIN(TestSpaltenband)
#include "tst_spaltenband.moc"
