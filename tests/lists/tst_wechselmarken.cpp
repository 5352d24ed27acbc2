// The course panels: the proposal of start and target course when the lists
// are filled, and the transitions of the lock and mark buttons.
#include "lists/Wechselmarken.h"

#include <QtTest>

using Listen::Marke;
using Listen::Wechselmarken;

namespace {

// A panel state written as one letter per shown list: "-" no mark, "S"
// start (with its check button), "Z" target, lower case for a locked
// course (which only ever shows "-": "x").
QString bild(const Wechselmarken &w)
{
    QString out;
    const int m = std::min(w.kurszahl(), Listen::Spalten);
    for (int i = 0; i < m; ++i) {
        const Listen::Tafel &t = w.tafel(i);
        QChar c = t.marke == Marke::Start ? QLatin1Char('S') : t.marke == Marke::Ziel ? QLatin1Char('Z') : QLatin1Char('-');
        if (!t.offen)
            c = t.marke == Marke::Keine ? QLatin1Char('x') : c.toLower();
        out += c;
    }
    return out;
}

// The invariants of the panels that show a course.
void pruefeInvarianten(const Wechselmarken &w)
{
    int starts = 0, ziele = 0;
    for (int i = 0; i < Listen::Spalten; ++i) {
        const Listen::Tafel &t = w.tafel(i);
        if (!t.zeigtKurs) {
            QCOMPARE(t.marke, Marke::Keine);
            continue;
        }
        starts += t.marke == Marke::Start ? 1 : 0;
        ziele += t.marke == Marke::Ziel ? 1 : 0;
        QCOMPARE(t.pruefen, t.marke == Marke::Start);
        if (!t.offen && t.knoepfe)
            QCOMPARE(t.marke, Marke::Keine);
    }
    QVERIFY(starts <= 1);
    QVERIFY(ziele <= 1);
}

// Panels from a description: one letter per course, "o" open, "x" locked;
// sizes as given.
Wechselmarken gefuellt(int kurszahl, const QString &offen, const QList<int> &groesse)
{
    std::array<bool, Listen::Spalten> o {};
    std::array<int, Listen::Spalten> g {};
    for (int i = 0; i < offen.size() && i < Listen::Spalten; ++i) {
        o[std::size_t(i)] = offen.at(i) == QLatin1Char('o');
        g[std::size_t(i)] = groesse.value(i);
    }
    Wechselmarken w;
    w.fuelle(kurszahl, o, g);
    return w;
}

} // namespace

class TestWechselmarken : public QObject {
    Q_OBJECT
private slots:
    void vorschlag_data();
    void vorschlag();
    void uebergaenge_data();
    void uebergaenge();
    void nachDemOeffnen();
};

void TestWechselmarken::vorschlag_data()
{
    QTest::addColumn<int>("kurszahl");
    QTest::addColumn<QString>("offen");
    QTest::addColumn<QList<int>>("groesse");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("largest gives, smallest takes") << 3 << "ooo" << QList<int> {20, 25, 18} << "-SZ";
    QTest::newRow("equal sizes: first start, last target") << 3 << "ooo" << QList<int> {20, 20, 20} << "S-Z";
    QTest::newRow("empty course never start, may be target") << 2 << "oo" << QList<int> {0, 0} << "-Z";
    QTest::newRow("one open course ends as target") << 3 << "xox" << QList<int> {30, 10, 5} << "xZx";
    QTest::newRow("all locked") << 3 << "xxx" << QList<int> {30, 10, 5} << "xxx";
    QTest::newRow("100 or more never target") << 2 << "oo" << QList<int> {100, 120} << "-S";
    QTest::newRow("locked courses left out") << 4 << "xoox" << QList<int> {40, 12, 22, 1} << "xZSx";
    QTest::newRow("seven courses: among the six shown") << 7 << "oooooo" << QList<int> {5, 6, 7, 8, 9, 4} << "----SZ";
}

void TestWechselmarken::vorschlag()
{
    QFETCH(int, kurszahl);
    QFETCH(QString, offen);
    QFETCH(QList<int>, groesse);
    QFETCH(QString, erwartet);
    const Wechselmarken w = gefuellt(kurszahl, offen, groesse);
    QCOMPARE(bild(w), erwartet);
    pruefeInvarianten(w);
    for (int i = 0; i < Listen::Spalten; ++i)
        QCOMPARE(w.tafel(i).zeigtKurs, i < std::min(kurszahl, 6));
}

// The transitions of the lock and mark buttons, from the marks the filling
// proposes. Actions: "m<i>" the mark button of list i, "l<i>" the course of
// list i locked, "f<i>" released; a refused mark click (locked course) adds
// "!" to the result.
void TestWechselmarken::uebergaenge_data()
{
    QTest::addColumn<QString>("offen");
    QTest::addColumn<QList<int>>("groesse");
    QTest::addColumn<QString>("vorgeschlagen");
    QTest::addColumn<QString>("aktionen");
    QTest::addColumn<QString>("erwartet");

    // Three or more courses: none -> start -> target -> none; a new start or
    // target takes the mark from the old one.
    const QList<int> g3 {20, 25, 18};
    QTest::newRow("target clicked loses its mark") << "ooo" << g3 << "-SZ" << "m2" << "-S-";
    QTest::newRow("new start takes the start mark") << "ooo" << g3 << "-SZ" << "m0" << "S-Z";
    QTest::newRow("start becomes target, old target goes") << "ooo" << g3 << "-SZ" << "m1" << "-Z-";
    QTest::newRow("full cycle") << "ooo" << g3 << "-SZ" << "m0 m0 m0" << "---";
    QTest::newRow("mark of a locked course refused") << "oxo" << QList<int> {30, 10, 5} << "SxZ" << "m1" << "!SxZ";
    const QList<int> s3 {25, 20, 18};
    QTest::newRow("locking the start course") << "ooo" << s3 << "S-Z" << "l0" << "x-Z";
    QTest::newRow("release keeps no mark") << "ooo" << s3 << "S-Z" << "l0 f0" << "--Z";
    QTest::newRow("released course can be marked") << "ooo" << s3 << "S-Z" << "l0 f0 m0" << "S-Z";
    // Two courses: the marks form a pair.
    const QList<int> g2 {25, 18};
    QTest::newRow("pair: start clicked swaps") << "oo" << g2 << "SZ" << "m0" << "ZS";
    QTest::newRow("pair: target clicked swaps") << "oo" << g2 << "SZ" << "m1" << "ZS";
    QTest::newRow("pair: locked partner keeps no mark") << "ox" << g2 << "Zx" << "m0" << "Sx";
    QTest::newRow("pair: and back to target") << "ox" << g2 << "Zx" << "m0 m0" << "Zx";
    QTest::newRow("pair: locking the target clears both") << "oo" << g2 << "SZ" << "l1" << "-x";
    QTest::newRow("pair: locking the start clears both") << "oo" << g2 << "SZ" << "l0" << "x-";
    QTest::newRow("pair: released and marked anew") << "oo" << g2 << "SZ" << "l0 f0 m1" << "-S";
}

void TestWechselmarken::uebergaenge()
{
    QFETCH(QString, offen);
    QFETCH(QList<int>, groesse);
    QFETCH(QString, vorgeschlagen);
    QFETCH(QString, aktionen);
    QFETCH(QString, erwartet);
    Wechselmarken w = gefuellt(int(offen.size()), offen, groesse);
    QCOMPARE(bild(w), vorgeschlagen);
    QString ergebnis;
    for (const QString &a : aktionen.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int i = a.mid(1).toInt();
        if (a.at(0) == QLatin1Char('m') && !w.klickMarke(i))
            ergebnis += QLatin1Char('!');
        else if (a.at(0) == QLatin1Char('l'))
            w.gesperrt(i);
        else if (a.at(0) == QLatin1Char('f'))
            w.freigegeben(i);
        pruefeInvarianten(w);
    }
    QCOMPARE(ergebnis + bild(w), erwartet);
}

// After the window opens no panel shows a course and nothing is marked; a
// single placed course is the target of placing, with its buttons hidden.
void TestWechselmarken::nachDemOeffnen()
{
    Wechselmarken w;
    QCOMPARE(w.start(), -1);
    QCOMPARE(w.ziel(), -1);
    for (int i = 0; i < Listen::Spalten; ++i)
        QVERIFY(!w.tafel(i).zeigtKurs);

    w = gefuellt(1, QStringLiteral("x"), {12});
    QCOMPARE(w.ziel(), 0);
    QCOMPARE(w.start(), -1);
    QVERIFY(!w.tafel(0).knoepfe);
    QVERIFY(w.klickMarke(0)); // hidden: nothing happens
    QCOMPARE(w.ziel(), 0);

    w = gefuellt(0, QString(), {});
    QCOMPARE(w.ziel(), -1);
    // Start and target are found only among the lists that show a course.
    w = gefuellt(3, QStringLiteral("ooo"), {30, 20, 10});
    QCOMPARE(w.start(), 0);
    QCOMPARE(w.ziel(), 2);
}

QTEST_MAIN(TestWechselmarken)
#include "tst_wechselmarken.moc"
