// The A1/A2 choices without the window: one student's entry and deletion,
// the store button's two writes, the subject of a bulk button and the bulk
// actions as one transaction each.
#include "choices/wahlena_fixture.h"

#include "choices/WahlenADaten.h"

#include <QtTest>

using namespace WahlenADaten;
using WahlenATest::fach;
using WahlenATest::wahl;

// The tests go from the single write up to the bulk actions, which take a list of students and
// must either change them all or none. Throughout, fach gives "-" for a student without a row and
// an empty string for a row whose choice was cleared; the difference matters, since deleting
// leaves the row.
class TestWahlenADaten : public QObject {
    Q_OBJECT
private slots:
    void eintragUndLoeschen_data();
    void eintragUndLoeschen();
    void speichernSchreibtNurGewaehlteBereiche();
    void fachFuerSammelaktion_data();
    void fachFuerSammelaktion();
    void eintragenErsetzt();
    void geloeschteWahlWirdVonOhneWahlGefuellt();
    void ohneWahlLaesstGewaehlteUndAndereBereiche();
    void fehlerMittendrinAendertNichts_data();
    void fehlerMittendrinAendertNichts();
};

// The rows cover both actions over the three states a student can be in: no row, an empty row and
// a row with a subject. The result column tells "-" and "" apart.
void TestWahlenADaten::eintragUndLoeschen_data()
{
    QTest::addColumn<QString>("vorher"); // "-": no row
    QTest::addColumn<bool>("eintragen");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("fehler");
    QTest::addColumn<QString>("nachher");

    QTest::newRow("eintragen ohne Zeile") << "-" << true << "Frz" << false << "Frz";
    // An empty row is filled, so entering has to update here where the row before it has to
    // insert.
    QTest::newRow("eintragen in leere Zeile") << "" << true << "Frz" << false << "Frz";
    QTest::newRow("eintragen ersetzt") << "Lat" << true << "Frz" << false << "Frz";
    // The code is stored as it was handed over and not matched against a list; unlike the file
    // import, this function leaves the spelling to its caller.
    QTest::newRow("eintragen wie übergeben") << "-" << true << "frz" << false << "frz";
    // Two failing entries are needed: with a row the update is refused, without one the insert. In
    // both the state from before remains.
    QTest::newRow("eintragen schlägt fehl") << "Lat" << true << "Frz" << true << "Lat";
    QTest::newRow("einfügen schlägt fehl") << "-" << true << "Frz" << true << "-";
    // Deleting compares without regard to letter case and empties the subject, but keeps the row.
    QTest::newRow("löschen, andere Schreibung") << "Frz" << false << "frz" << false << "";
    // The subject to delete is a condition: Lat stays when Frz is to be deleted. That is no error,
    // so the call still reports success.
    QTest::newRow("löschen, anderes Fach") << "Lat" << false << "Frz" << false << "Lat";
    QTest::newRow("löschen ohne Zeile") << "-" << false << "Frz" << false << "-";
    // The stored subject matches here, so a write is really tried and can be refused.
    QTest::newRow("löschen schlägt fehl") << "Frz" << false << "Frz" << true << "Frz";
}

void TestWahlenADaten::eintragUndLoeschen()
{
    QFETCH(QString, vorher);
    QFETCH(bool, eintragen);
    QFETCH(QString, code);
    QFETCH(bool, fehler);
    QFETCH(QString, nachher);
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    if (vorher != "-")
        wahl(j.abel, A1, vorher);
    // Both choices are entered before the lock, since the lock is meant to refuse writes for this
    // very student.
    wahl(j.abel, A2, "Kun");
    if (fehler)
        WahlenATest::sperren(j.abel);

    // The result says whether the database went along, not whether anything changed: deleting
    // without a row also gives true.
    const bool ok = eintragen ? Wahleintrag("07", j.abel, code, A1) : WahlLoeschen("07", j.abel, code, A1);
    QCOMPARE(ok, !fehler);
    QCOMPARE(fach(j.abel, A1), nachher);
    // Only Fach1 of the area's row: the other area and the other columns
    // stay as they were.
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Kun"));
    QCOMPARE(Fixture::count("SchWahl_I", "Fach2 IS NOT NULL OR R1 IS NOT NULL"), 0);
    // The functions show the database error themselves, once. A caller that gets false must not
    // show another message.
    QCOMPARE(env.dialogs.texts().size(), fehler ? 1 : 0);
    if (fehler)
        QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

// The two codes go in as A1, then A2. A null string means that no button is on in that area, and
// the area is then left alone instead of being cleared.
void TestWahlenADaten::speichernSchreibtNurGewaehlteBereiche()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();

    // No button on: no empty rows come into being.
    QVERIFY(speichern("07", j.abel, QString(), QString()));
    QCOMPARE(Fixture::count("SchWahl_I"), 0);
    // One area alone may be stored: A2 gets its row, and A1 still has none, not even an empty one.
    QVERIFY(speichern("07", j.abel, QString(), "Dar"));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("-"));
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Dar"));

    // A failed A1 write skips A2; the user is told once.
    Db::exec("CREATE TRIGGER nein BEFORE INSERT ON SchWahl_I WHEN NEW.Art = 4 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    // The trigger refuses only the rows of A1, so Mus could have been written. That Brandt has no
    // A2 row either shows that the second write depends on the first.
    QVERIFY(!speichern("07", j.brandt, "Lat", "Mus"));
    QCOMPARE(fach(j.brandt, A1), QStringLiteral("-"));
    QCOMPARE(fach(j.brandt, A2), QStringLiteral("-"));
    QCOMPARE(env.dialogs.texts().size(), 1);
}

// knopf is the index of the chosen button, counted from 0, with -1 for none. verweigern decides
// what happens without a button: a request to choose, or the first subject of the list.
void TestWahlenADaten::fachFuerSammelaktion_data()
{
    QTest::addColumn<QStringList>("faecher");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<bool>("verweigern");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fehler");

    const QStringList zwei {"Frz", "Lat"};
    // Index 1 of Frz, Lat is Lat. With a button chosen, verweigern has no effect.
    QTest::newRow("gewählter Knopf") << zwei << 1 << true << "Lat" << "";
    QTest::newRow("ohne Knopf das erste Fach") << zwei << -1 << false << "Frz" << "";
    QTest::newRow("ohne Knopf verweigert") << zwei << -1 << true << "" << "Bitte ein Fach wählen.";
    // Falling back to the first subject finds none in an empty list, and the code stays empty. The
    // message then names that empty code instead of a subject being entered.
    QTest::newRow("leere Liste") << QStringList() << -1 << false << "" << "Fachkürzel '' unbekannt.";
    // Index 3 lies behind a list of two. It must end in a message too and not in an access outside
    // the list.
    QTest::newRow("Knopf hinter der Liste") << zwei << 3 << true << "" << "Fachkürzel '' unbekannt.";
}

// Needs no database, as the function works on its arguments alone. The code is compared only when
// no error is expected; after an error the caller has nothing to use.
void TestWahlenADaten::fachFuerSammelaktion()
{
    QFETCH(QStringList, faecher);
    QFETCH(int, knopf);
    QFETCH(bool, verweigern);
    QFETCH(QString, code);
    QFETCH(QString, fehler);
    const Fachwahl w = WahlenADaten::fachFuerSammelaktion(faecher, knopf, verweigern);
    QCOMPARE(w.fehler, fehler);
    if (fehler.isEmpty())
        QCOMPARE(w.code, code);
}

void TestWahlenADaten::eintragenErsetzt()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A2, "Kun");
    wahl(j.abel, A1, "Frz");

    // Abel has an A2 subject and it is replaced; Brandt has none and gets a row. Conrad is not in
    // the list and stays without, and Abel's A1 subject is not touched.
    QVERIFY(eintragen("07", A2, "Mus", {j.abel, j.brandt}));
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Mus"));
    QCOMPARE(fach(j.brandt, A2), QStringLiteral("Mus"));
    QCOMPARE(fach(j.conrad, A2), QStringLiteral("-"));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Frz"));

    // Deleting a subject the student does not have leaves his or her own.
    QVERIFY(loeschen("07", A2, "Dar", {j.abel}));
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Mus"));
}

// The two bulk actions work together: a cleared choice counts as no choice, so the action for
// students without one fills it again.
void TestWahlenADaten::geloeschteWahlWirdVonOhneWahlGefuellt()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A1, "Frz");
    wahl(j.brandt, A1, "Lat");

    // Letter case does not count here either. Brandt is in the list as well but has Lat, so the
    // action passes him by.
    QVERIFY(loeschen("07", A1, "FRZ", {j.abel, j.brandt}));
    QCOMPARE(fach(j.abel, A1), QString()); // the row stays, empty
    QCOMPARE(fach(j.brandt, A1), QStringLiteral("Lat"));

    // Three cases in one call: Abel's empty row is filled, Brandt's Lat is kept, and Conrad, who
    // has no row, gets a new one.
    QVERIFY(eintragenOhneWahl("07", A1, "Tec", {j.abel, j.brandt, j.conrad}));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Tec")); // filled, no second row
    QCOMPARE(fach(j.brandt, A1), QStringLiteral("Lat"));
    QCOMPARE(fach(j.conrad, A1), QStringLiteral("Tec"));
}

void TestWahlenADaten::ohneWahlLaesstGewaehlteUndAndereBereiche()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    // The second year group repeats the students, so a number alone does not say whose row it is;
    // the year group has to be part of each condition.
    WahlenATest::aufbauen("08");
    wahl(j.abel, A1, "Frz");
    wahl(j.conrad, A1, "Inf");
    // The same number in another year group is another student's row.
    wahl(j.dietz, A2, "Kun", "08");

    // The class filter on 7a hands over Abel and Conrad only.
    QVERIFY(eintragenOhneWahl("07", A1, "Lat", {j.abel, j.conrad}));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Frz"));
    QCOMPARE(fach(j.conrad, A1), QStringLiteral("Inf"));
    QCOMPARE(fach(j.brandt, A1), QStringLiteral("-"));

    // A2 looks at A2 rows only: a student with an A1 subject gets an A2 row.
    QVERIFY(eintragenOhneWahl("07", A2, "Mus", {j.abel, j.dietz}));
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Mus"));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Frz"));
    // Dietz has an A2 subject in 08 under the same number. If the search for a choice left out the
    // year group, he would count as provided for and get nothing in 07.
    QCOMPARE(fach(j.dietz, A2), QStringLiteral("Mus"));
    QCOMPARE(fach(j.dietz, A2, "08"), QStringLiteral("Kun"));
}

void TestWahlenADaten::fehlerMittendrinAendertNichts_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::newRow("eintragen") << "eintragen";
    QTest::newRow("löschen") << "löschen";
    QTest::newRow("ohne Wahl") << "ohne Wahl";
}

// In each action at least one student before the locked one would be changed, so a missing
// rollback shows. Deleting clears Abel before it reaches Conrad; filling those without a choice
// fills Brandt's empty row before Dietz, as Abel and Conrad have Inf and are not written at all.
void TestWahlenADaten::fehlerMittendrinAendertNichts()
{
    QFETCH(QString, aktion);
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A1, "Inf");
    wahl(j.brandt, A1, "");
    wahl(j.conrad, A1, "Inf");
    // The last student of each action cannot be written.
    WahlenATest::sperren(aktion == "ohne Wahl" ? j.dietz : j.conrad);
    // Taken after the lock, right before the action, so the comparison covers just what the action
    // does.
    const QStringList vorher = Fixture::snapshot("SchWahl_I");

    bool ok = true;
    if (aktion == "eintragen")
        ok = eintragen("07", A1, "Lat", {j.abel, j.brandt, j.conrad});
    else if (aktion == "löschen")
        ok = loeschen("07", A1, "Inf", {j.abel, j.conrad});
    else
        ok = eintragenOhneWahl("07", A1, "Lat", {j.abel, j.brandt, j.conrad, j.dietz});
    QVERIFY(!ok);
    QCOMPARE(Fixture::snapshot("SchWahl_I"), vorher);
    QCOMPARE(env.dialogs.texts().size(), 1);
    // The message carries the text of the database's own refusal, which shows that the lock caused
    // the failure and not some other error.
    QVERIFY(env.dialogs.lastText().contains("gesperrt"));
}

// Makes this a test program of its own, apart from that of the choice file.
QTEST_MAIN(TestWahlenADaten)
#include "tst_wahlenadaten.moc"
