// A year group loaded as one value, and the start window's choice of it:
// stage flags, the lists of every area, classes and block counts, and what
// the choice tells of the lists.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"

#include <QtTest>

using namespace globalsModule;

// Rows are written through Fixture, read back with Jahrgang::laden and then, in most tests, handed
// to YearGroupChoice::makeCurrent. Loading must stay silent and return the findings as part of the
// value; the choice copies them into the globals and turns them into dialogs. Those globals
// outlive a single test, so a test that looks at them first sets a known state, either by hand or
// by choosing another year group. Recorded dialogs pile up within one TestEnv, which is why they
// are cleared between two choices.
class TestJahrgang : public QObject {
    Q_OBJECT
private slots:
    void stufe_data();
    void stufe();
    void listenUndMeldungen();
    void klassenUndBlockzahlen();
    void mehrAls76Kuerzel();
    void leereSpalteUndUnbekannterJahrgang();
};

// Separates the large area a stage has (gross) from the area the choice leaves current (art). The
// two agree for the upper stages, but "07" has large area 6 and still keeps area 1.
void TestJahrgang::stufe_data()
{
    QTest::addColumn<QVariant>("stufe");
    QTest::addColumn<bool>("seki");
    QTest::addColumn<bool>("vorstufe");
    QTest::addColumn<bool>("studienstufe");
    QTest::addColumn<int>("gross");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("klassenMeldung");

    // The area starts at 1 so that "left alone" shows.
    QTest::newRow("Vorstufe") << QVariant("Vorstufe") << false << true << false << 6 << 6 << false;
    QTest::newRow("vorstufe klein") << QVariant("vorstufe") << false << true << false << 6 << 6 << false;
    QTest::newRow("Studienstufe") << QVariant("Studienstufe") << false << false << true << 3 << 3 << false;
    QTest::newRow("07 ohne Klassen") << QVariant("07") << true << false << false << 6 << 1 << true;
    // An empty stage sets no flag at all: its large area falls back to 3, yet the current area is
    // left at 1. The NULL row below expects the same.
    QTest::newRow("leer") << QVariant("") << false << false << false << 3 << 1 << false;
    QTest::newRow("NULL") << QVariant() << false << false << false << 3 << 1 << false;
}

// Runs once per data row, checking first the loaded value and then the globals after the choice.
void TestJahrgang::stufe()
{
    QFETCH(QVariant, stufe);
    QFETCH(bool, seki);
    QFETCH(bool, vorstufe);
    QFETCH(bool, studienstufe);
    QFETCH(int, gross);
    QFETCH(int, art);
    QFETCH(bool, klassenMeldung);

    TestEnv env;
    Fixture::yearGroup("2024", stufe.toString());
    // The fixture takes the stage as a string, so a null QVariant has been stored as empty text by
    // now. NULL has to be written afterwards; without a WHERE this is enough, as the test creates
    // a single year group.
    if (stufe.isNull())
        Db::exec("UPDATE Jahrgaenge SET Stufe = NULL");
    const Jahrgang j = Jahrgang::laden("2024");
    QVERIFY(j.vorhanden);
    // For the NULL row both sides are empty strings, so NULL and empty text look alike from here
    // on.
    QCOMPARE(j.stufe, stufe.toString());
    QCOMPARE(j.seki, seki);
    QCOMPARE(j.vorstufe, vorstufe);
    QCOMPARE(j.studienstufe, studienstufe);
    QCOMPARE(j.grosserBereich(), gross);
    QVERIFY(env.dialogs.shown.isEmpty()); // loading tells nothing

    // Chosen in the start window after an introductory-phase year group.
    SEKI = true;
    // Both flags start as true, so a choice that merely sets flags and never resets them fails,
    // for instance on "Studienstufe", where both must end up false.
    vorstuf = true;
    globalsModule::art = 1;
    // The return value tells whether the year group is lower secondary, the same answer as SEKI.
    QCOMPARE(YearGroupChoice::makeCurrent("2024"), seki);
    QCOMPARE(Jhrg, QStringLiteral("2024"));
    QCOMPARE(Stufe, stufe.toString()); // whole
    QCOMPARE(SEKI, seki);
    QCOMPARE(vorstuf, vorstufe);
    QCOMPARE(globalsModule::art, art);
    QCOMPARE(env.dialogs.texts(), klassenMeldung ? QStringList {"Die Klassen müssen noch eingerichtet werden."} : QStringList {});

    // With a class the lower-secondary year group is chosen silently.
    if (seki) {
        // The message of the first choice is still recorded and would hide whether the second one
        // is silent.
        env.dialogs.clear();
        Fixture::klasse("2024", "7a", "a");
        YearGroupChoice::makeCurrent("2024");
        QVERIFY(env.dialogs.shown.isEmpty());
    }
}

// Each list column belongs to an area number, and the lists differ so that a swapped column shows.
// Faulty lists are loaded as they are: duplicates and a fifth A1 subject stay in, and complaints
// come only with the choice.
void TestJahrgang::listenUndMeldungen()
{
    TestEnv env;
    Fixture::yearGroup("2024", "07",
                       {{"JahrgFaecher", "Deu, Eng,, Mat ,DEU"},
                        {"JahrgWP12", "Bio,Che"},
                        {"JahrgWP34", "Frz,frz"},
                        {"JahrgProfile", "P1"},
                        {"JahrgSport", "Fus"},
                        {"JahrgVS", "Kun,Kun"},
                        {"JahrgWPA1", "A,B,C,D,E"},
                        {"JahrgWPA2", "X,Y"}});
    const Jahrgang j = Jahrgang::laden("2024");
    // Entries are trimmed and empty ones dropped, while case and duplicates are kept: five
    // comma-separated parts give four codes.
    QCOMPARE(j.liste(3), (QStringList {"Deu", "Eng", "Mat", "DEU"}));
    QCOMPARE(j.liste(1), (QStringList {"Bio", "Che"}));
    QCOMPARE(j.liste(2), (QStringList {"Frz", "frz"}));
    QCOMPARE(j.liste(8), QStringList {"P1"});
    QCOMPARE(j.liste(7), QStringList {"Fus"});
    QCOMPARE(j.liste(6), (QStringList {"Kun", "Kun"}));
    QCOMPARE(j.liste(4), (QStringList {"A", "B", "C", "D", "E"}));
    QCOMPARE(j.liste(5), (QStringList {"X", "Y"}));
    // Positions count from 1, after the empty entry is gone, so Mat is third. Position 5 lies past
    // the four codes and yields an empty string, as an unknown area yields an empty list.
    QCOMPARE(j.code(3, 3), QStringLiteral("Mat"));
    QCOMPARE(j.code(3, 5), QString());
    QCOMPARE(j.liste(9), QStringList {});
    // folge holds the column's text untouched, with its blanks and the double comma.
    QCOMPARE(j.folge[3], QStringLiteral("Deu, Eng,, Mat ,DEU"));
    QCOMPARE(j.folge[4], QStringLiteral("A,B,C,D,E"));
    QVERIFY(env.dialogs.shown.isEmpty());

    // The start window's choice tells: the class message first, then each
    // list's messages in load order.
    YearGroupChoice::makeCurrent("2024");
    // Duplicates are found regardless of case (Deu and DEU, Frz and frz). Kun twice in area 6
    // brings no message, nor do the two A2 subjects.
    QCOMPARE(env.dialogs.texts(), (QStringList {"Die Klassen müssen noch eingerichtet werden.",
                                                "Identische Fachkürzel Deu in den Fächern: Bitte löschen.",
                                                "Identische Fachkürzel in WP3/4: Bitte löschen.",
                                                "Es sind zu viele Fächer im WP-Bereich A1. Höchstens 4 Fächer sind möglich."}));

    // A code three times: one message per pair.
    env.dialogs.clear();
    // Three spellings of one code form the pairs 1-2, 1-3 and 2-3, hence wp12 three times below.
    // A1 is emptied and A2 gets five entries, so the limit message changes sides.
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = 'Bio,bio,BIO', JahrgWPA1 = '', JahrgWPA2 = 'a,b,c,d,e'");
    Fixture::klasse("2024", "7a", "a");
    YearGroupChoice::makeCurrent("2024");
    const QString wp12 = QStringLiteral("Identische Fachkürzel in WP1/2: Bitte löschen.");
    QCOMPARE(env.dialogs.texts(), (QStringList {"Identische Fachkürzel Deu in den Fächern: Bitte löschen.", wp12, wp12, wp12,
                                                "Identische Fachkürzel in WP3/4: Bitte löschen.",
                                                "Es sind zu viele Fächer im Bereich A2. Höchstens 4 Fächer sind möglich."}));
}

void TestJahrgang::klassenUndBlockzahlen()
{
    TestEnv env;
    Fixture::yearGroup("07", "07", {{"BlockZahl", 11}, {"BlockZahl4", 3}});
    Fixture::yearGroup("08", "08");
    // Stored out of order, and with a class of 08 in between, so that neither storage order nor a
    // missing filter on the year group could pass.
    Fixture::klasse("07", "7c", "c");
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("08", "8a", "a");
    Fixture::klasse("07", "7x", "");
    const Jahrgang j = Jahrgang::laden("07");
    // By the order letter; a class without one comes first.
    QCOMPARE(j.klassen, (QStringList {"7x", "7a", "7c"}));
    QCOMPARE(j.blockZahl, qint64(11));
    QCOMPARE(j.blockZahl4, qint64(3));
    QVERIFY(!j.blockZahlMax4); // NULL
    QCOMPARE(j.nummer, qint64(1));
    QVERIFY(!j.klassenFehlen());
    // Equal when loaded again; a changed class makes another value.
    QVERIFY(Jahrgang::laden("07") == j);
    // The value j was loaded before this class existed and does not follow the table; the
    // comparison shows that the class list counts towards equality.
    Fixture::klasse("07", "7b", "b");
    QVERIFY(Jahrgang::laden("07") != j);
}

void TestJahrgang::mehrAls76Kuerzel()
{
    TestEnv env;
    QStringList codes;
    for (int i = 1; i <= 80; ++i)
        codes << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    // Area 3 gets 80 codes, four over the limit of 76, and area 7 exactly 76, so both sides of the
    // limit are covered.
    Fixture::yearGroup("Q1", "Studienstufe",
                       {{"JahrgFaecher", codes.join(", ")}, {"JahrgSport", codes.mid(0, 76).join(",")}});
    const Jahrgang j = Jahrgang::laden("Q1");
    QCOMPARE(j.anzahl(3), 76);
    QCOMPARE(j.code(3, 76), QStringLiteral("F76"));
    QCOMPARE(j.abgeschnitten(3), 4);
    QCOMPARE(j.anzahl(7), 76); // exactly 76 fit without a word
    QCOMPARE(j.abgeschnittenMeldung(7), QString());
    // The choice says it once, in the message window.
    YearGroupChoice::makeCurrent("Q1");
    // A single dialog also proves that the full sport list stays unmentioned.
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.first().kind, QStringLiteral("message"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Die Fächerliste des Bereichs K enthält 80 Kürzel, es werden aber höchstens 76 "
                                                    "verwaltet. Die letzten 4 Kürzel wurden nicht übernommen."));
}

void TestJahrgang::leereSpalteUndUnbekannterJahrgang()
{
    TestEnv env;
    Fixture::yearGroup("2024", "Vorstufe", {{"JahrgFaecher", "Deu,Eng"}, {"JahrgSport", "Fus,Hand"}});
    Fixture::yearGroup("2025", "Studienstufe", {{"JahrgFaecher", "Mat"}});
    // The year group with a sport list is loaded first, so that entries carried over into the next
    // load would show in 2025, whose column is unset.
    QCOMPARE(Jahrgang::laden("2024").anzahl(7), 2);
    const Jahrgang j = Jahrgang::laden("2025");
    QCOMPARE(j.anzahl(7), 0);
    QCOMPARE(j.folge[7], QString());
    QCOMPARE(j.liste(3), QStringList {"Mat"});

    // An unknown name is the name alone; chosen, it has no stage.
    const Jahrgang unbekannt = Jahrgang::laden("1999");
    QVERIFY(!unbekannt.vorhanden);
    QCOMPARE(unbekannt.name, QStringLiteral("1999"));
    QVERIFY(unbekannt.liste(3).isEmpty() && unbekannt.klassen.isEmpty());
    // Choosing an introductory-phase year group first makes vorstuf true; otherwise its being
    // false after the unknown name would prove nothing.
    YearGroupChoice::makeCurrent("2024");
    QVERIFY(vorstuf);
    QVERIFY(!YearGroupChoice::makeCurrent("1999"));
    QCOMPARE(Jhrg, QStringLiteral("1999"));
    QCOMPARE(Stufe, QString());
    QVERIFY(!vorstuf);
    QVERIFY(env.dialogs.shown.isEmpty());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestJahrgang)
#include "tst_jahrgang.moc"
