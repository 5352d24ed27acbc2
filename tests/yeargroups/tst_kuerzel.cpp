// What a typed code list and a typed tutor code take from a rename made
// elsewhere while they were not saved.
#include "yeargroups/Kuerzel.h"
#include "yeargroups/Tutoren.h"

#include <QtTest>

#include <optional>

class TestKuerzel : public QObject {
    Q_OBJECT
private slots:
    void umbenennungenUebernehmen_data();
    void umbenennungenUebernehmen();
    void tutorUmbenannt_data();
    void tutorUmbenannt();
};

Q_DECLARE_METATYPE(std::optional<QString>)

void TestKuerzel::umbenennungenUebernehmen_data()
{
    QTest::addColumn<QString>("geladen");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<std::optional<QString>>("ergebnis");
    QTest::newRow("nichts geändert") << "Deu, Mat" << "Deu, Mat" << "Deu, Mat, Inf" << std::optional<QString>("Deu, Mat, Inf");
    QTest::newRow("umbenannt, die Leerzeichen bleiben")
        << "Deu, Mat" << "Deu, Mth" << "Deu,  Mat ,Inf" << std::optional<QString>("Deu,  Mth ,Inf");
    QTest::newRow("umbenannt, getippt in anderer Schreibung")
        << "Deu, Mat" << "Deu, Mth" << "deu, MAT" << std::optional<QString>("deu, Mth");
    QTest::newRow("umbenannt, aus der getippten Liste gestrichen")
        << "Deu, Mat" << "Deu, Mth" << "Deu, Inf" << std::optional<QString>("Deu, Inf");
    QTest::newRow("zwei umbenannt") << "Deu, Mat, Bio" << "Dtsch, Mat, Bil" << "Bio, Deu"
                                    << std::optional<QString>("Bil, Dtsch");
    QTest::newRow("angehängt") << "Deu, Mat" << "Deu, Mat, Bio" << "Deu, Mat, Inf" << std::optional<QString>();
    QTest::newRow("gestrichen") << "Deu, Mat" << "Deu" << "Deu, Mat, Inf" << std::optional<QString>();
    QTest::newRow("vertauscht") << "Deu, Mat" << "Mat, Deu" << "Deu, Mat, Inf" << std::optional<QString>();
}

void TestKuerzel::umbenennungenUebernehmen()
{
    QFETCH(QString, geladen);
    QFETCH(QString, gespeichert);
    QFETCH(QString, getippt);
    QFETCH(std::optional<QString>, ergebnis);
    QCOMPARE(Kuerzel::umbenennungenUebernehmen(geladen, gespeichert, getippt), ergebnis);
}

void TestKuerzel::tutorUmbenannt_data()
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

void TestKuerzel::tutorUmbenannt()
{
    QFETCH(QString, getippt);
    QFETCH(QString, ergebnis);
    const Tutoren::Register vorher {{1, "BRA"}, {2, "ALT"}, {3, "DEL"}};
    const Tutoren::Register jetzt {{1, "BRN"}, {2, "ALT"}, {4, "NEU"}};
    QCOMPARE(Tutoren::umbenannt(vorher, jetzt, getippt), ergebnis);
}

QTEST_MAIN(TestKuerzel)
#include "tst_kuerzel.moc"
