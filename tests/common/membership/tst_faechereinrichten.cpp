// Loading a year group's stage and area lists into memory.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/membership/FaecherEinrichten.h"
#include "common/db/globalsModule.h"

#include <QtTest>

using namespace globalsModule;

// Loads year groups with FaecherEinrichten and checks what ends up in the globals: the short stage
// name, the phase flags, the area number and the subject list of each area. The function returns
// false for an unknown year group and reports problems in the data through dialogs, so the tests
// compare the collected dialog texts as well as the globals. These globals outlive a single call,
// which is why the tests set them to known values or load two year groups in a row to show what a
// load resets.
class TestFaecherEinrichten : public QObject {
    Q_OBJECT
private slots:
    void stufe_data();
    void stufe();
    void listenUndMeldungen();
    void leereSpalteUndUnbekannterJahrgang();
};

// Reads from index 1 up to and including FaecherAnz[area], so entries behind the count do not show
// and a count of 0 gives an empty list.
static QStringList codes(int area)
{
    QStringList out;
    for (int i = 1; i <= FaecherAnz[area]; ++i)
        out << Faechernam(area, i);
    return out;
}

void TestFaecherEinrichten::stufe_data()
{
    QTest::addColumn<QVariant>("stufe");
    QTest::addColumn<QString>("kurz");
    QTest::addColumn<bool>("seki");
    QTest::addColumn<bool>("vorstufe");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("klassenMeldung");

    // The area starts at 1 so that "left alone" shows.
    QTest::newRow("Vorstufe") << QVariant("Vorstufe") << "Vo" << false << true << 6 << false;
    // The stage is recognised without regard to case, but its short form is cut from the stored
    // text: "vorstufe" gives "vo", not "Vo".
    QTest::newRow("vorstufe klein") << QVariant("vorstufe") << "vo" << false << true << 6 << false;
    QTest::newRow("Studienstufe") << QVariant("Studienstufe") << "St" << false << false << 3 << false;
    // This stage turns SEKI on and leaves the area at 1. No class is stored yet, so the message
    // about missing classes is due.
    QTest::newRow("07 ohne Klassen") << QVariant("07") << "07" << true << false << 1 << true;
    QTest::newRow("leer") << QVariant("") << "" << false << false << 1 << false;
    QTest::newRow("NULL") << QVariant() << "" << false << false << 1 << false;
}

void TestFaecherEinrichten::stufe()
{
    QFETCH(QVariant, stufe);
    QFETCH(QString, kurz);
    QFETCH(bool, seki);
    QFETCH(bool, vorstufe);
    QFETCH(int, art);
    QFETCH(bool, klassenMeldung);

    TestEnv env;
    Fixture::yearGroup("2024", stufe.toString());
    // yearGroup was given a string, in which a null QVariant becomes empty, so the NULL has to be
    // written afterwards.
    if (stufe.isNull())
        Db::exec("UPDATE Jahrgaenge SET Stufe = NULL");
    // A previous choice of an introductory-phase year group.
    SEKI = true;
    // Both flags start as true, so a row that expects false fails unless the load resets them.
    vorstuf = true;
    globalsModule::art = 1;
    Jhrg = "2024";
    QVERIFY(FaecherEinrichten("2024"));
    QCOMPARE(Stufe, kurz);
    QCOMPARE(SEKI, seki);
    QCOMPARE(vorstuf, vorstufe);
    QCOMPARE(globalsModule::art, art);
    QCOMPARE(env.dialogs.texts(), klassenMeldung ? QStringList {"Die Klassen müssen noch eingerichtet werden."} : QStringList {});

    // With a class the lower-secondary year group loads silently.
    if (seki) {
        // Drops the message of the first load, which would otherwise still be in the list when the
        // second load is checked.
        env.dialogs.clear();
        Fixture::klasse("2024", "7a", "a");
        QVERIFY(FaecherEinrichten("2024"));
        QVERIFY(env.dialogs.shown.isEmpty());
    }
}

void TestFaecherEinrichten::listenUndMeldungen()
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
    Jhrg = "2024";
    QVERIFY(FaecherEinrichten("2024"));
    // Blanks around a code are cut and the empty entry is dropped, but "DEU" stays beside "Deu": a
    // duplicate is reported, not removed.
    QCOMPARE(codes(3), (QStringList {"Deu", "Eng", "Mat", "DEU"}));
    QCOMPARE(codes(1), (QStringList {"Bio", "Che"}));
    QCOMPARE(codes(2), (QStringList {"Frz", "frz"}));
    QCOMPARE(codes(8), QStringList {"P1"});
    QCOMPARE(codes(7), QStringList {"Fus"});
    // A repeated code in this list draws no message, unlike those in areas 1 to 3.
    QCOMPARE(codes(6), (QStringList {"Kun", "Kun"}));
    // All five codes are loaded although the message below allows four; the limit leads to a
    // report and does not shorten the list.
    QCOMPARE(codes(4), (QStringList {"A", "B", "C", "D", "E"}));
    QCOMPARE(codes(5), (QStringList {"X", "Y"}));
    // Fachfolge keeps the column text as stored, with its blanks and the empty entry.
    QCOMPARE(Fachfolge, QStringLiteral("Deu, Eng,, Mat ,DEU"));
    QCOMPARE(FachfolgeA1, QStringLiteral("A,B,C,D,E"));
    // Class message first, then each list's messages in load order.
    QCOMPARE(env.dialogs.texts(), (QStringList {"Die Klassen müssen noch eingerichtet werden.",
                                                "Identische Fachkürzel Deu in den Fächern: Bitte löschen.",
                                                "Identische Fachkürzel in WP3/4: Bitte löschen.",
                                                "Es sind zu viele Fächer im WP-Bereich A1. Höchstens 4 Fächer sind möglich."}));

    // A code three times: one message per pair.
    env.dialogs.clear();
    // The pairs are Bio/bio, Bio/BIO and bio/BIO, hence wp12 three times below. The emptied A1
    // list no longer exceeds its limit, while A2 now does with five codes.
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = 'Bio,bio,BIO', JahrgWPA1 = '', JahrgWPA2 = 'a,b,c,d,e'");
    Fixture::klasse("2024", "7a", "a");
    QVERIFY(FaecherEinrichten("2024"));
    const QString wp12 = QStringLiteral("Identische Fachkürzel in WP1/2: Bitte löschen.");
    QCOMPARE(env.dialogs.texts(), (QStringList {"Identische Fachkürzel Deu in den Fächern: Bitte löschen.", wp12, wp12, wp12,
                                                "Identische Fachkürzel in WP3/4: Bitte löschen.",
                                                "Es sind zu viele Fächer im Bereich A2. Höchstens 4 Fächer sind möglich."}));
}

void TestFaecherEinrichten::leereSpalteUndUnbekannterJahrgang()
{
    TestEnv env;
    Fixture::yearGroup("2024", "Vorstufe", {{"JahrgFaecher", "Deu,Eng"}, {"JahrgSport", "Fus,Hand"}});
    Fixture::yearGroup("2025", "Studienstufe", {{"JahrgFaecher", "Mat"}});
    Jhrg = "2024";
    QVERIFY(FaecherEinrichten("2024"));
    QCOMPARE(FaecherAnz[7], 2);

    // The next year group's empty column empties the area; the phase flag
    // is set anew.
    Jhrg = "2025";
    // The load of 2024 left the Vorstufe flag and area behind, so the values checked below have to
    // come from this call.
    QVERIFY(FaecherEinrichten("2025"));
    QCOMPARE(FaecherAnz[7], 0);
    // QString() compares equal to an empty string, so this asks for empty text, not for a null
    // string.
    QCOMPARE(FachfolgeSport, QString());
    QCOMPARE(codes(3), QStringList {"Mat"});
    QCOMPARE(vorstuf, false);
    QCOMPARE(globalsModule::art, 3);

    // An unknown name changes nothing and shows nothing.
    QVERIFY(!FaecherEinrichten("1999"));
    // The lists and the stage still describe 2025: an unknown year group has to be turned down
    // before anything is reset.
    QCOMPARE(codes(3), QStringList {"Mat"});
    QCOMPARE(Stufe, QStringLiteral("St"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestFaecherEinrichten)
#include "tst_faechereinrichten.moc"
