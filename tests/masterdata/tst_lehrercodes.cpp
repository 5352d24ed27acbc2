// What a typed teacher code takes from a rename made elsewhere while it was
// not saved.
#include "masterdata/Lehrercodes.h"

#include <QtTest>

class TestLehrercodes : public QObject {
    Q_OBJECT
private slots:
    void umbenannt_data();
    void umbenannt();
};

void TestLehrercodes::umbenannt_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("ergebnis");
    // Rows 1 BRA -> BRN, 2 ALT kept, 3 DEL deleted, 4 NEU added.
    QTest::newRow("umbenannt") << "BRA" << "BRN";
    QTest::newRow("umbenannt, getippt in anderer Schreibung") << "bra" << "BRN";
    QTest::newRow("nicht umbenannt") << "ALT" << "ALT";
    QTest::newRow("gelöscht") << "DEL" << "DEL";
    QTest::newRow("kein Lehrer") << "XYZ" << "XYZ";
    QTest::newRow("leer") << "" << "";
}

void TestLehrercodes::umbenannt()
{
    QFETCH(QString, getippt);
    QFETCH(QString, ergebnis);
    const Lehrercodes::Register vorher {{1, "BRA"}, {2, "ALT"}, {3, "DEL"}};
    const Lehrercodes::Register jetzt {{1, "BRN"}, {2, "ALT"}, {4, "NEU"}};
    QCOMPARE(Lehrercodes::umbenannt(vorher, jetzt, getippt), ergebnis);
}

QTEST_MAIN(TestLehrercodes)
#include "tst_lehrercodes.moc"
