/*
 * Pins down the table layout of a new database and what the clean-up at program start does to an
 * existing one. Each test works on a TestEnv of its own and reads the resulting state back with
 * plain SQL. The first two look into sqlite_master. The others put broken, old or damaged data in
 * place first, then call Schema::cleanUpAndMigrate() and check its return value, the rows left and
 * the dialogs recorded in env.dialogs.
 */
#include "support/TestEnv.h"

#include "app/Schema.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QSqlQuery>
#include <QtTest>

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with tables() by the suffix _data and runs tables() once for each
    // row added here.
    void tables_data();
    void tables();
    void creationOrderAndNothingElse();
    void cleanUpRemovesBrokenRowsAndRepairsKinds();
    void migrationAddsBlockZahlMax4AndJahrgKennungOnce();
    void damagedYearGroupTableIsReportedAsDamage();
};

void TestSchema::tables_data()
{
    // One statement per table, in creation order: exactly the columns with
    // their declared types ("integer" in small letters where it is so
    // declared), no key, index, constraint or default.
    QTest::addColumn<QString>("create");
    const char *const rows[][2] = {
        {"Jahrgaenge", "CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar, JahrgFaecher VarChar, "
                       "JahrgProfile VarChar, JahrgVS VarChar, JahrgSport VarChar, JahrgWP12 VarChar, JahrgWP34 VarChar, "
                       "JahrgWPA1 VarChar, JahrgWPA2 VarChar, BlockZahl Integer, BlockZahl4 Integer, BlockZahlMax4 Integer, "
                       "Stufe VarChar, NichtProfil integer, JahrgKennung VarChar)"},
        {"Schueler", "CREATE TABLE Schueler (SchNummer Integer, Vorname VarChar, Name VarChar, Jahrgang VarChar, "
                     "Tutor VarChar, WostuProfil Integer, Wostu Integer, Klasse VarChar, BewFeld VarChar, Status VarChar)"},
        {"Faecher", "CREATE TABLE Faecher (FachNummer Integer, FachKuerzel VarChar, Fachname VarChar, Art Integer, "
                    "BewFeld Integer)"},
        {"Lehrer", "CREATE TABLE Lehrer (LehrerNummer Integer, LehrerKuerzel VarChar, LehrerAnrede VarChar, "
                   "LehrerTitel VarChar, LehrerName VarChar, LehrerVorname VarChar)"},
        {"Klassen", "CREATE TABLE Klassen (KlassNummer Integer, KlasseKurz VarChar, KlasseID VarChar, Jahrgang VarChar, "
                    "Tutor1 VarChar, Tutor2 VarChar, Tutor3 VarChar)"},
        {"Profile", "CREATE TABLE Profile (ProfilNummer Integer, Jahrgang VarChar, ProfilName VarChar, "
                    "ProfilKuerzel VarChar, ProfilFach1 VarChar, Pro1Stdn Integer, PF1Lehrer VarChar, ProfilFach2 VarChar, "
                    "Pro2Stdn Integer, PF2Lehrer VarChar, ProfilFach3 VarChar, Pro3Stdn Integer, PF3Lehrer VarChar, "
                    "ProfilFach4 VarChar, Pro4Stdn Integer, PF4Lehrer VarChar, ProfilFach5 VarChar, Pro5Stdn Integer, "
                    "PF5Lehrer VarChar)"},
        {"SchWahl_II", "CREATE TABLE SchWahl_II (Jahrgang VarChar, SchNummer integer, Fach VarChar, Art VarChar, "
                       "Kursart VarChar)"},
        {"SchWahl_I", "CREATE TABLE SchWahl_I (Jahrgang VarChar, SchNummer Integer, Art integer, Fach1 VarChar, "
                      "R1 Integer, Fach2 VarChar, R2 Integer, Fach3 VarChar, R3 Integer, Fach4 VarChar, R4 Integer, "
                      "BewFeld Integer)"},
        {"SchKurse", "CREATE TABLE SchKurse (SchNummer Integer, KursNummer Integer, Jahrgang VarChar, Status Integer, "
                     "Art Integer)"},
        {"Kurse", "CREATE TABLE Kurse (KursNummer Integer, Jahrgang VarChar, KursKlassen Integer, Art Integer, "
                  "KursArt VarChar, FachKuerzel VarChar, KursNr VarChar, LehrerKuerzel VarChar, Blocknummer Integer, "
                  "KursStunden Integer, KursStatus Integer, WPNr VarChar, BewFeld Integer, KursSchZ Integer, "
                  "StuPla VarChar, Ort VarChar, Status Integer)"},
        {"Fachvorlage", "CREATE TABLE Fachvorlage (Liste Integer, FachKuerzel VarChar)"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[1]);
}

void TestSchema::tables()
{
    QFETCH(QString, create);
    TestEnv env;
    // The row's tag doubles as the table name looked up, so a tag must be spelled exactly like its
    // table.
    const QString table = QString::fromLatin1(QTest::currentDataTag());
    // SQLite keeps the text of a CREATE TABLE statement, so this compares text: a changed space or
    // "Integer" for "integer" fails although the table would behave the same.
    QCOMPARE(Db::scalar("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).toString(), create);
}

void TestSchema::creationOrderAndNothingElse()
{
    TestEnv env;
    QStringList order;
    // Rows of sqlite_master get rising rowids as tables are made, which turns the rowid order into
    // the creation order.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"));
    while (q.next())
        order << q.value(0).toString();
    QCOMPARE(order, QStringList({"Jahrgaenge", "Schueler", "Faecher", "Lehrer", "Klassen", "Profile", "SchWahl_II",
                                 "SchWahl_I", "SchKurse", "Kurse", "Fachvorlage"}));
    // Indexes, triggers and views would be counted here, including the automatic index SQLite
    // makes for a UNIQUE constraint.
    QCOMPARE(Db::scalar("SELECT count(*) FROM sqlite_master WHERE type <> 'table'").toInt(), 0);
}

void TestSchema::cleanUpRemovesBrokenRowsAndRepairsKinds()
{
    TestEnv env;
    // One of these three classes has to go; the check below is on the number left, two.
    Db::exec("INSERT INTO Klassen (KlasseKurz, Jahrgang) VALUES ('5a', ''), ('5b', NULL), ('5c', '05')");
    // Only course 5 survives: the first row has KursNummer 0, the second Art 0 and the third no
    // Art.
    Db::exec("INSERT INTO SchKurse (SchNummer, KursNummer, Art) VALUES (1, 0, 1), (1, 3, 0), (1, 4, NULL), (1, 5, 2)");
    Db::exec("INSERT INTO SchWahl_I (SchNummer, Art) VALUES (1, 0), (2, NULL), (3, 1)");
    // Subjects are repaired, not deleted: Art 0 and NULL both become 3, while 7 and 8 stay as they
    // are.
    Db::exec("INSERT INTO Faecher (FachKuerzel, Art) VALUES ('Deu', 0), ('Eng', NULL), ('Fus', 7), ('P01', 8)");
    QVERIFY(Schema::cleanUpAndMigrate());
    QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen ORDER BY KlasseKurz").size(), 2);
    QCOMPARE(Fixture::rows("SELECT KursNummer FROM SchKurse"), QList<QVariantList>({{5}}));
    QCOMPARE(Fixture::rows("SELECT SchNummer FROM SchWahl_I"), QList<QVariantList>({{3}}));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Art FROM Faecher ORDER BY rowid"),
             QList<QVariantList>({{"Deu", 3}, {"Eng", 3}, {"Fus", 7}, {"P01", 8}}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestSchema::migrationAddsBlockZahlMax4AndJahrgKennungOnce()
{
    TestEnv env(false);
    // Opened without the program's tables, or the plain CREATE TABLE statements below would fail
    // on existing names.
    env.openDatabase(env.dbPath(), false);
    // An older file: Jahrgaenge without BlockZahlMax4, with one row.
    Db::exec("CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar, BlockZahl Integer, Stufe VarChar)");
    // The clean-up also works on these four tables, so the old file needs them. Fachvorlage is not
    // created here but is read further down: the migration has to make and fill it.
    Db::exec("CREATE TABLE Klassen (KlassNummer Integer, KlasseKurz VarChar, KlasseID VarChar, Jahrgang VarChar)");
    Db::exec("CREATE TABLE SchKurse (SchNummer Integer, KursNummer Integer, Jahrgang VarChar, Status Integer, Art Integer)");
    Db::exec("CREATE TABLE SchWahl_I (Jahrgang VarChar, SchNummer Integer, Art integer)");
    Db::exec("CREATE TABLE Faecher (FachNummer Integer, FachKuerzel VarChar, Art Integer)");
    Db::exec("INSERT INTO Jahrgaenge VALUES (1, '2026', 13, 'Studienstufe'), (2, '2027', 13, 'Vorstufe')");
    QVERIFY(Schema::cleanUpAndMigrate());
    const auto rows = Fixture::rows("SELECT Jahrgang, BlockZahlMax4, JahrgKennung FROM Jahrgaenge");
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0][0].toString(), QStringLiteral("2026"));
    // The added column has no default, so rows from before the migration hold NULL in it.
    QVERIFY(rows[0][1].isNull());
    // Every year group gets a JahrgKennung of its own.
    QVERIFY(!rows[0][2].toString().isEmpty() && !rows[1][2].toString().isEmpty());
    QVERIFY(rows[0][2] != rows[1][2]);
    // The lists new year groups start with, once each.
    const QString vorlage = QStringLiteral("SELECT Liste, group_concat(FachKuerzel, ', ') FROM Fachvorlage GROUP BY Liste");
    const QList<QVariantList> listen = Fixture::rows(vorlage);
    QCOMPARE(listen.size(), 2);
    // The separators on both sides make this match a whole code, not part of a longer one.
    QVERIFY(listen[0][1].toString().contains(", The, ") && listen[1][1].toString().contains(", Dsp, "));
    QVERIFY(Schema::cleanUpAndMigrate()); // second start: nothing to do
    // Whole rows are compared, so a JahrgKennung assigned anew on the second run would show.
    QCOMPARE(Fixture::rows("SELECT Jahrgang, BlockZahlMax4, JahrgKennung FROM Jahrgaenge"), rows);
    // Filling the lists a second time would repeat codes within the joined text.
    QCOMPARE(Fixture::rows(vorlage), listen);
    // Four columns from the old file plus the two added make six; other columns of the current
    // layout are not added.
    QCOMPARE(Db::scalar("SELECT count(*) FROM pragma_table_info('Jahrgaenge')").toInt(), 6);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestSchema::damagedYearGroupTableIsReportedAsDamage()
{
    TestEnv env;
    Fixture::yearGroup("2026", "Studienstufe");
    // Art 0 is a value the clean-up would turn into 3, so it can show at the end whether a change
    // was kept.
    Fixture::subject("Deu", "Deutsch", 0);
    // Both numbers must be read before the damage is done, while the database is still open.
    const int page = Db::scalar("SELECT rootpage FROM sqlite_master WHERE name = 'Jahrgaenge'").toInt();
    const int pageSize = Db::scalar("PRAGMA page_size").toInt();
    // Closed before the file is overwritten, so that no open connection goes on using a cached
    // copy of the page.
    env.closeDatabase();
    {
        // Garbage over the table's first page.
        QFile f(env.dbPath());
        // ReadWrite keeps the existing content; WriteOnly alone would empty the file.
        QVERIFY(f.open(QIODevice::ReadWrite));
        // SQLite counts pages from 1: with 4096-byte pages, page 2 starts at byte 4096. The cast
        // makes the product 64 bits wide.
        QVERIFY(f.seek(qint64(page - 1) * pageSize));
        // The first byte of a table's page gives its type, and this value is no valid type, so
        // SQLite reports corruption on reading it. Page 1 with sqlite_master stays intact, which
        // leaves the other tables readable.
        f.write(QByteArray(pageSize, char(0x5A)));
    }
    env.openDatabase(env.dbPath());
    QVERIFY(!Schema::cleanUpAndMigrate());
    // The damage in German alone, the error's number after it.
    QCOMPARE(env.dialogs.texts().size(), 1);
    // 11 is SQLite's result code SQLITE_CORRUPT.
    QCOMPARE(env.dialogs.lastText(), "Datenbankfehler: " + Db::schadenMeldung() + " (Fehler 11)");
    // The whole clean-up was rolled back.
    QCOMPARE(Db::scalar("SELECT Art FROM Faecher").toInt(), 0);
}

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
