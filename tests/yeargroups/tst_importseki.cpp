// The lower-secondary import from a sibling database the test builds:
// replace and add, the lists, and what a failure leaves (nothing).
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/ImportSekI.h"
#include "reports/Fachnamen.h"

#include <QtTest>

using namespace globalsModule;

class TestImportSekI : public QObject {
    Q_OBJECT
private slots:
    void ersetzen();
    void ersetzenFehlschlagBehaeltAlles_data();
    void ersetzenFehlschlagBehaeltAlles();
    void zweimalHinzufuegen();
    void hinzufuegenNurInVorhandenen();
    void nummern_data();
    void nummern();
    void listen_data();
    void listen();
    void listenWieImKatalog();
};

namespace {
QStringList alles()
{
    QStringList out;
    for (const char *t : {"Jahrgaenge", "Schueler", "Klassen", "Faecher", "Lehrer", "Kurse", "SchKurse", "SchWahl_I"})
        out << QString::fromLatin1(t) << Fixture::snapshot(QString::fromLatin1(t));
    return out;
}

// The sibling at its default place.
QString sibling(const TestEnv &env, const QString &wp4 = "Kun, Mus, Tex, Spo", const QString &wp5 = "A, B")
{
    return GeschwisterFixture::seki(QDir(env.root()).filePath("SEKI/Lunaris.rbd"), wp4, wp5);
}
} // namespace

void TestImportSekI::ersetzen()
{
    // The year group is in the school database already: its rows go,
    // catalogue and register only gain what they lack, letter case aside
    // (the sibling's "deu" is the stored "Deu", its "MEI" the stored "Mei").
    TestEnv env;
    Fixture::yearGroup("7", "07", {{"JahrgWP12", "Alt"}});
    Fixture::student("7", "Alt", "Otto");
    Fixture::klasse("7", "7x", "a");
    Fixture::subject("Deu", "Deutsch");
    // The lists' codes the sibling's catalogue lacks are the school's.
    for (const char *c : {"Spa", "Inf", "Kun", "Mus", "Tex", "Spo", "A", "B"})
        Fixture::subject(c, c);
    Fixture::teacher("Mei", "Frau", "Meier");
    Fixture::student("5", "Fünf", "Fritz"); // takes number 3
    Db::exec("UPDATE Schueler SET SchNummer = 11 WHERE Name = 'Fünf'"); // the sibling's 11 is taken
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);

    const ImportSekI::Ergebnis e = ImportSekI::importiere(*q, "7", "7", true, "07");
    QVERIFY(e.ok);
    QCOMPARE(e.schueler, 2);
    QCOMPARE(e.neuNummeriert, 1);
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name, Vorname, Status, Klasse FROM Schueler WHERE Jahrgang = '7' "
                           "ORDER BY SchNummer"),
             (QList<QVariantList> {{13, "Berg", "", "I", "7b"}, {14, "Abel", "Anna", "", "7a"}}));
    QCOMPARE(Fixture::rows("SELECT KlassNummer, KlasseID, KlasseKurz, Tutor1, Tutor2 FROM Klassen ORDER BY KlassNummer"),
             (QList<QVariantList> {{1, "b", "7b", "NEU", ""}, {2, "a", "7a", "MEI", "NEU"}}));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Fachname, Art FROM Faecher WHERE FachKuerzel IN ('Deu', 'deu', 'Fra') "
                           "ORDER BY FachKuerzel"),
             (QList<QVariantList> {{"Deu", "Deutsch", 3}, {"Fra", "Französisch", 3}}));
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel, LehrerName FROM Lehrer ORDER BY LehrerKuerzel"),
             (QList<QVariantList> {{"Mei", "Meier"}, {"NEU", "Neumann"}}));
    QCOMPARE(Fixture::rows("SELECT JahrgNummer, Stufe, JahrgWP12, JahrgWP34, JahrgWPA1, JahrgWPA2 FROM Jahrgaenge"),
             (QList<QVariantList> {{1, "07", "Fra,Spa", "Inf,Kun, Mus, Tex, Spo", "Kun, Mus, Tex, Spo", "A, B"}}));
    QVERIFY(e.listen && e.listen->wp12 == QLatin1String("Fra,Spa"));
    QCOMPARE(e.hinweise, (QStringList {"2 Schüler übernommen.",
                                       "1 Schüler bekamen eine neue Schülernummer, weil ihre Nummer in der Datenbank "
                                       "schon vergeben war: Abel, Anna (11 → 14)."}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestImportSekI::ersetzenFehlschlagBehaeltAlles_data()
{
    QTest::addColumn<QString>("fehler");
    QTest::newRow("Schreiben der Jahrgangszeile") << "schule";
    QTest::newRow("Lesen des Geschwisters") << "geschwister";
    QTest::newRow("fehlende Spalte") << "spalte";
}

void TestImportSekI::ersetzenFehlschlagBehaeltAlles()
{
    // A failure at the end, a failing read of the sibling, a column the
    // sibling lacks: the former year group is there whole, nothing is new.
    QFETCH(QString, fehler);
    TestEnv env;
    Fixture::yearGroup("7", "07", {{"JahrgWP12", "Alt"}});
    Fixture::student("7", "Alt", "Otto");
    Fixture::klasse("7", "7x", "a");
    const QString pfad = sibling(env);
    if (fehler == "schule") {
        Db::exec("CREATE TRIGGER kaputt BEFORE INSERT ON Jahrgaenge BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    } else {
        GeschwisterFixture::Datei d(pfad);
        d.sql("ALTER TABLE Schueler RENAME TO Schueler_alt");
        // A view that fails at its first row, or lacks a column.
        d.sql(fehler == "geschwister"
                  ? "CREATE VIEW Schueler AS SELECT * FROM Schueler_alt WHERE abs(-9223372036854775807 - 1) > 0"
                  : "CREATE VIEW Schueler AS SELECT Jahrgang, SchNummer, Name, Vorname, Klasse FROM Schueler_alt");
    }
    const QStringList vorher = alles();
    const auto q = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(q);
    const ImportSekI::Ergebnis e = ImportSekI::importiere(*q, "7", "7", true, "07");
    QVERIFY(!e.ok);
    QCOMPARE(alles(), vorher);
    if (fehler == "spalte") {
        QCOMPARE(e.meldung, QStringLiteral("In der Datenbank Lunaris.rbd fehlt in der Tabelle Schueler die Spalte "
                                           "Status. Es wurde nichts übernommen."));
        QVERIFY(env.dialogs.shown.isEmpty());
    } else {
        QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    }
}

void TestImportSekI::zweimalHinzufuegen()
{
    // The same sibling year group twice: the second time every number is
    // taken, so the students get new ones; the classes come again.
    TestEnv env;
    Fixture::yearGroup("7neu", "07");
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);
    QVERIFY(ImportSekI::importiere(*q, "7neu", "7", false, "").ok);
    const ImportSekI::Ergebnis e = ImportSekI::importiere(*q, "7neu", "7", false, "");
    QVERIFY(e.ok);
    QCOMPARE(e.neuNummeriert, 2);
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{11, "Abel"}, {13, "Berg"}, {14, "Abel"}, {15, "Berg"}}));
    // The message names the students added and says that the year group
    // now holds each name twice.
    QCOMPARE(e.hinweise.mid(0, 3),
             (QStringList {"2 Schüler übernommen.", "Neu im Jahrgang: Abel, Anna; Berg.",
                           "Schüler gleichen Namens, jetzt mehrmals im Jahrgang: Abel, Anna (Nr. 11, Klasse 7a; Nr. 14, "
                           "Klasse 7a); Berg (Nr. 13, Klasse 7b; Nr. 15, Klasse 7b). Wahldateien tragen für sie nichts "
                           "ein; ihre Wahlen bitte von Hand eintragen."}));
    QCOMPARE(Fixture::count("Klassen", "Jahrgang = '7neu'"), 4);
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Stufe FROM Jahrgaenge"), (QList<QVariantList> {{"7neu", "07"}}));
}

void TestImportSekI::hinzufuegenNurInVorhandenen()
{
    // Adding into a year group the school database lacks is refused.
    TestEnv env;
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);
    const QStringList vorher = alles();
    QVERIFY(!ImportSekI::importiere(*q, "", "7", false, "").ok);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Den Jahrgang  gibt es nicht. Bitte zuerst den Jahrgang auswählen, in "
                                                    "den die Schüler geladen werden sollen."));
    QCOMPARE(alles(), vorher);
}

void TestImportSekI::nummern_data()
{
    QTest::addColumn<QVariant>("vergeben"); // the number a student of year group 5 has
    QTest::addColumn<QVariant>("abel");     // Anna Abel's number in the sibling
    QTest::addColumn<QList<QVariantList>>("schueler");
    QTest::addColumn<QStringList>("hinweise"); // empty: refused, nothing changed
    const QString ungueltig = "Nicht übernommen, weil ihre Schülernummer keine positive ganze Zahl ist: Dorn, Dora "
                              "(-3); Ernst, Emil (x); Fink, Fia (1.5); Gans, Gert (leer); Holz, Hans (0).";
    // 11, 12, 13 with 11 taken: only 11 gets a new number, above all of them.
    QTest::newRow("nur die vergebene") << QVariant(11) << QVariant(11)
                                       << QList<QVariantList> {{12, "Cohn"}, {13, "Berg"}, {14, "Abel"}}
                                       << QStringList {"3 Schüler übernommen.", "Neu im Jahrgang: Abel, Anna; Cohn, Cem; Berg.",
                                                       "1 Schüler bekamen eine neue Schülernummer, weil ihre Nummer in "
                                                       "der Datenbank schon vergeben war: Abel, Anna (11 → 14).",
                                                       ungueltig};
    QTest::newRow("keine vergeben") << QVariant(99) << QVariant(11)
                                    << QList<QVariantList> {{11, "Abel"}, {12, "Cohn"}, {13, "Berg"}}
                                    << QStringList {"3 Schüler übernommen.", "Neu im Jahrgang: Abel, Anna; Cohn, Cem; Berg.",
                                                    ungueltig};
    // Berg's 13 is taken, and no number above Anna's is left: refused as a whole.
    QTest::newRow("keine Nummer mehr frei") << QVariant(13) << QVariant(std::numeric_limits<qint64>::max())
                                            << QList<QVariantList>() << QStringList();
}

void TestImportSekI::nummern()
{
    // Adding students: a sibling number the school database has gets a new
    // one, the others keep theirs; rows without a valid number are skipped
    // and named.
    QFETCH(QVariant, vergeben);
    QFETCH(QVariant, abel);
    QFETCH(QList<QVariantList>, schueler);
    QFETCH(QStringList, hinweise);
    TestEnv env;
    Fixture::yearGroup("7neu", "07");
    const qint64 fuenf = Fixture::student("5", "Fünf", "Fritz");
    Db::exec("UPDATE Schueler SET SchNummer = ? WHERE SchNummer = ?", {vergeben, fuenf});
    const QString pfad = sibling(env);
    {
        GeschwisterFixture::Datei d(pfad);
        d.sql("UPDATE Schueler SET Name = 'Cohn', Vorname = 'Cem' WHERE SchNummer = 12");
        d.sql("INSERT INTO Schueler VALUES ('7', -3, 'Dorn', 'Dora', '', '7a'), ('7', 'x', 'Ernst', 'Emil', '', '7a'), "
              "('7', 1.5, 'Fink', 'Fia', '', '7a'), ('7', NULL, 'Gans', 'Gert', '', '7a'), "
              "('7', 0, 'Holz', 'Hans', '', '7a')");
        d.sql("UPDATE Schueler SET SchNummer = ? WHERE SchNummer = 11", {abel});
    }
    const QStringList vorher = alles();
    const auto q = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(q);
    const ImportSekI::Ergebnis e = ImportSekI::importiere(*q, "7neu", "7", false, "");
    if (hinweise.isEmpty()) {
        QVERIFY(!e.ok);
        QCOMPARE(alles(), vorher);
        QCOMPARE(env.dialogs.texts().size(), 1);
        QVERIFY2(env.dialogs.lastText().contains("(SchNummer)") && env.dialogs.lastText().contains("zu groß"),
                 qPrintable(env.dialogs.lastText()));
        return;
    }
    QVERIFY(e.ok);
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name FROM Schueler WHERE Jahrgang = '7neu' ORDER BY SchNummer"), schueler);
    QCOMPARE(e.hinweise, hinweise);
}

void TestImportSekI::listen_data()
{
    QTest::addColumn<QString>("wp4");
    QTest::addColumn<QString>("a1");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("fünf mit Blanks") << "Aaa, Bbb, Ccc, Ddd, Eee" << "Aaa, Bbb, Ccc, Ddd"
                                     << "Im Bereich A1 sind höchstens vier Fächer möglich; nicht übernommen: Eee.";
    QTest::newRow("fünf ohne Blanks") << "Aaa,Bbb,Ccc,Ddd,Eee" << "Aaa, Bbb, Ccc, Ddd"
                                      << "Im Bereich A1 sind höchstens vier Fächer möglich; nicht übernommen: Eee.";
    QTest::newRow("vier") << "Aaa, Bbb, Ccc, Ddd" << "Aaa, Bbb, Ccc, Ddd" << "";
    QTest::newRow("leer") << "" << "" << "";
}

void TestImportSekI::listen()
{
    QFETCH(QString, wp4);
    QFETCH(QString, a1);
    QFETCH(QString, hinweis);
    TestEnv env;
    for (const QString &c : wp4.split(','))
        if (!c.trimmed().isEmpty())
            Fixture::subject(c.trimmed(), c.trimmed());
    const QString pfad = sibling(env, wp4);
    {
        // Both lists of area 1/2 empty.
        GeschwisterFixture::Datei d(pfad);
        d.sql("UPDATE Jahrgaenge SET JgWP1_07 = '', JgWP2_07 = NULL");
    }
    const auto q = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(q);
    const ImportSekI::Ergebnis e = ImportSekI::importiere(*q, "7", "7", true, "07");
    QVERIFY(e.ok);
    QCOMPARE(Fixture::rows("SELECT JahrgWP12, JahrgWPA1 FROM Jahrgaenge"), (QList<QVariantList> {{",", a1}}));
    QCOMPARE(e.hinweise.contains(hinweis), !hinweis.isEmpty());
}

void TestImportSekI::listenWieImKatalog()
{
    // The sibling's lists spell the catalogue's codes in other letter cases
    // and name one it lacks in two lists: the lists hold the catalogue's
    // spellings, no second catalogue entry comes in, and the code it lacks
    // is left out, named once in the closing message.
    TestEnv env;
    for (const char *c : {"Deu", "Mus", "Kun"})
        Fixture::subject(c, c);
    const QString pfad = sibling(env, "Mus, xyz, kun", "KuN");
    {
        GeschwisterFixture::Datei d(pfad);
        d.sql("UPDATE Jahrgaenge SET JgWP1_07 = 'fra, deu', JgWP2_07 = 'Xyz', JgWP3_07 = 'mus'");
    }
    const auto q = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(q);
    const ImportSekI::Ergebnis e = ImportSekI::importiere(*q, "7", "7", true, "07");
    QVERIFY(e.ok);
    QCOMPARE(Fixture::rows("SELECT JahrgWP12, JahrgWP34, JahrgWPA1, JahrgWPA2 FROM Jahrgaenge"),
             (QList<QVariantList> {{"Fra, Deu,", "Mus,Mus, Kun", "Mus, Kun", "Kun"}}));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel FROM Faecher ORDER BY FachKuerzel"),
             (QList<QVariantList> {{"Deu"}, {"Fra"}, {"Kun"}, {"Mus"}}));
    QCOMPARE(e.hinweise.mid(1), QStringList {"Nicht im Fächerkatalog, daher in keine Fächerliste übernommen: Xyz. "
                                             + Berichte::Fachnamen::eintragHinweis()});
}

QTEST_MAIN(TestImportSekI)
#include "tst_importseki.moc"
