// What a typed code list takes from a rename made elsewhere while it was
// not saved.
#include "yeargroups/Kuerzel.h"

#include <QtTest>

#include <optional>

// Feeds Kuerzel::umbenennungenUebernehmen with a list as loaded, as stored now and as typed, and
// compares the optional result. A code replaced at its position counts as a rename and is carried
// into the typed text, while an added, removed or moved code gives an empty optional.
class TestKuerzel : public QObject {
    Q_OBJECT
private slots:
    void umbenennungenUebernehmen_data();
    void umbenennungenUebernehmen();
};

// Lets QTest keep the optional in a column and fetch it again.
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
    // MAT is found regardless of case and becomes Mth; deu was not renamed and keeps its typed
    // spelling.
    QTest::newRow("umbenannt, getippt in anderer Schreibung")
        << "Deu, Mat" << "Deu, Mth" << "deu, MAT" << std::optional<QString>("deu, Mth");
    QTest::newRow("umbenannt, aus der getippten Liste gestrichen")
        << "Deu, Mat" << "Deu, Mth" << "Deu, Inf" << std::optional<QString>("Deu, Inf");
    QTest::newRow("zwei umbenannt") << "Deu, Mat, Bio" << "Dtsch, Mat, Bil" << "Bio, Deu"
                                    << std::optional<QString>("Bil, Dtsch");
    QTest::newRow("angehängt") << "Deu, Mat" << "Deu, Mat, Bio" << "Deu, Mat, Inf" << std::optional<QString>();
    QTest::newRow("gestrichen") << "Deu, Mat" << "Deu" << "Deu, Mat, Inf" << std::optional<QString>();
    // The length is unchanged, yet this is no pair of renames, as both codes exist before and
    // after.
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

QTEST_MAIN(TestKuerzel)
#include "tst_kuerzel.moc"
