// Choice counts per subject of an area and the average course size.
#include "support/TestEnv.h"

#include "courses/Wahlzahlen.h"

#include <QtTest>

// Checks the choice counts and average course size that Wahlzahlen computes, against small data
// sets built by Fixture. The counting tests write choice rows, call zaehlen for one subject and
// compare the total and its split by slot. The tests of bereich and schnitt need no stored rows
// and compare return values with a table. Expected totals depend on exactly which students are set
// up, so adding a choice row means recounting them.
class TestWahlzahlen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its _data slot by name and runs the test once per row, so both
    // names must change together.
    void bereich_data();
    void bereich();
    void wahlenI();
    void wahlenII_data();
    void wahlenII();
    void schnitt_data();
    void schnitt();
};

namespace {
const QString J = QStringLiteral("2024");
}

void TestWahlzahlen::bereich_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("kursArt");
    QTest::newRow("1") << 1 << "SchWahl_I" << "WP12";
    QTest::newRow("2") << 2 << "SchWahl_I" << "WP34";
    QTest::newRow("3") << 3 << "SchWahl_II" << "K";
    QTest::newRow("6") << 6 << "SchWahl_II" << "K";
    QTest::newRow("7") << 7 << "SchWahl_I" << "S";
    // An area without a choice table gives empty strings for both fields.
    QTest::newRow("4") << 4 << "" << "";
}

void TestWahlzahlen::bereich()
{
    QFETCH(int, area);
    QFETCH(QString, tabelle);
    QFETCH(QString, kursArt);
    QCOMPARE(Wahlzahlen::bereich(area).tabelle, tabelle);
    QCOMPARE(Wahlzahlen::bereich(area).kursArt, kursArt);
}

void TestWahlzahlen::wahlenI()
{
    // Slots decide, not the roles; a student counts once, under his first
    // slot naming the subject, in any letter case.
    TestEnv env;
    auto s = [](const char *name) { return Fixture::student(J, QString::fromLatin1(name), QStringLiteral("X")); };
    Fixture::choiceI(J, s("A"), 1, {"Deu", "Mat", "Bio", "Che"});
    Fixture::choiceI(J, s("B"), 1, {"Mat", "deu"});
    Fixture::choiceI(J, s("C"), 1, {"Mat", "Bio", "Deu"});
    Fixture::choiceI(J, s("D"), 1, {"Mat", "Bio", "Che", "DEU"});
    Fixture::choiceI(J, s("E"), 1, {"Deu", "Mat", "Deu"});
    // F's role list puts 1 at the third slot, yet the expected count is ersatz1, not erst.
    Fixture::choiceI(J, s("F"), 1, {"Che", "Mat", "Deu"}, {3, 2, 1, 4});
    Fixture::choiceI(J, s("I"), 1, {"Mat", "Deu"}, {2, 1, 3, 4});
    // Not counted: another area, another year group, a student who is not
    // in the year group, a student's second choice row.
    const qint64 g = s("G");
    Fixture::choiceI(J, g, 2, {"Deu"});
    // Order matters: this Mat row must come before the Deu row, which makes the latter G's second
    // row in area 1.
    Fixture::choiceI(J, g, 1, {"Mat"});
    Fixture::choiceI(J, g, 1, {"Deu"});
    Fixture::choiceI("2023", Fixture::student("2023", "H", "X"), 1, {"Deu"});
    Fixture::choiceI(J, 999, 1, {"Deu"});
    s("ohne Wahl");

    const Wahlzahlen::Zahlen z = Wahlzahlen::zaehlen(J, 1, "Deu", "WP12");
    QCOMPARE(z.erst, 2);
    QCOMPARE(z.zweit, 2);
    QCOMPARE(z.ersatz1, 2);
    QCOMPARE(z.ersatz2, 1);
    QCOMPARE(z.gesamt, 7);

    const Wahlzahlen::Zahlen keiner = Wahlzahlen::zaehlen(J, 1, "Phy", "WP12");
    QCOMPARE(keiner.gesamt + keiner.erst + keiner.zweit + keiner.ersatz1 + keiner.ersatz2, 0);
}

void TestWahlzahlen::wahlenII_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("kursArt");
    QTest::addColumn<int>("gesamt");
    // P: Deu on his second row; Q: DEU at the higher level; R: deu basic;
    // S: the introductory phase, one higher-level row that counts as basic.
    QTest::newRow("3 K") << 3 << "K" << 2;
    QTest::newRow("3 eA") << 3 << "eA" << 1;
    QTest::newRow("6 K") << 6 << "K" << 2;
}

// The local TestEnv and all choices are set up again for each data row; only the query differs.
void TestWahlzahlen::wahlenII()
{
    QFETCH(int, area);
    QFETCH(QString, kursArt);
    QFETCH(int, gesamt);
    TestEnv env;
    const qint64 p = Fixture::student(J, "P", "X");
    Fixture::choiceII(J, p, "Mat", "3", "K");
    Fixture::choiceII(J, p, "Deu", "3", "K");
    Fixture::choiceII(J, Fixture::student(J, "Q", "X"), "DEU", "3", "eA");
    Fixture::choiceII(J, Fixture::student(J, "R", "X"), "deu", "3", "K");
    const qint64 s = Fixture::student(J, "S", "X");
    Fixture::choiceII(J, s, "Deu", "6", "K");
    // T's eA row is counted under K in area 6, so S and T make 2; in area 3, eA is counted apart
    // from K.
    Fixture::choiceII(J, Fixture::student(J, "T", "X"), "Deu", "6", "eA");
    Fixture::choiceII(J, s, "Deu", "6", "K"); // twice: once
    Fixture::choiceII("2023", Fixture::student("2023", "U", "X"), "Deu", "3", "K");

    const Wahlzahlen::Zahlen z = Wahlzahlen::zaehlen(J, area, "Deu", kursArt);
    QCOMPARE(z.gesamt, gesamt);
    // These choices have no ranked slots, so the whole total is expected in erst.
    QCOMPARE(z.erst, gesamt);
    QCOMPARE(z.zweit + z.ersatz1 + z.ersatz2, 0);
}

void TestWahlzahlen::schnitt_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<int>("kurse");
    QTest::addColumn<QString>("text");
    // 25 / 2 = 12.5 rounds up to 13, while 7 / 3 = 2.33 below rounds down to 2.
    QTest::newRow("25 auf 2") << 25 << 2 << "13";
    QTest::newRow("halb nach oben") << 5 << 2 << "3";
    QTest::newRow("unter halb") << 7 << 3 << "2";
    QTest::newRow("niemand") << 0 << 3 << "0";
    // With zero or negative courses the result is empty text, distinct from the "0" for no
    // students.
    QTest::newRow("nur Basiskurs") << 5 << 0 << "";
    QTest::newRow("kein Kurs") << 5 << -1 << "";
}

void TestWahlzahlen::schnitt()
{
    QFETCH(int, schueler);
    QFETCH(int, kurse);
    QFETCH(QString, text);
    QCOMPARE(Wahlzahlen::schnitt(schueler, kurse), text);
}

QTEST_MAIN(TestWahlzahlen)
#include "tst_wahlzahlen.moc"
