#include "support/TestEnv.h"

#include "app/Schema.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QSqlQuery>
#include <QtTest>

class TestSchema : public QObject {
    Q_OBJECT
private slots:
    void tablesMatchColumnByColumn();
    void cleanUpRemovesBrokenRowsAndRepairsKinds();
    void migrationAddsBlockZahlMax4Once();
};

// Column names with their declared types (lower case: SQLite reports them so).
static QStringList columns(const QString &table)
{
    QStringList out;
    QSqlQuery q = Db::exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (q.next())
        out << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString().toLower();
    return out;
}

void TestSchema::tablesMatchColumnByColumn()
{
    TestEnv env;
    QStringList tables;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid"));
    while (q.next())
        tables << q.value(0).toString();
    QCOMPARE(tables, Schema::tableNames());
    QCOMPARE(columns("Jahrgaenge"),
             QStringList({"JahrgNummer integer", "Jahrgang varchar", "JahrgFaecher varchar", "JahrgProfile varchar",
                          "JahrgVS varchar", "JahrgSport varchar", "JahrgWP12 varchar", "JahrgWP34 varchar",
                          "JahrgWPA1 varchar", "JahrgWPA2 varchar", "BlockZahl integer", "BlockZahl4 integer",
                          "BlockZahlMax4 integer", "Stufe varchar", "NichtProfil integer"}));
    QCOMPARE(columns("Schueler"),
             QStringList({"SchNummer integer", "Vorname varchar", "Name varchar", "Jahrgang varchar", "Tutor varchar",
                          "WostuProfil integer", "Wostu integer", "Klasse varchar", "BewFeld varchar", "Status varchar"}));
    QCOMPARE(columns("Faecher"), QStringList({"FachNummer integer", "FachKuerzel varchar", "Fachname varchar",
                                              "Art integer", "BewFeld integer"}));
    QCOMPARE(columns("Lehrer"), QStringList({"LehrerNummer integer", "LehrerKuerzel varchar", "LehrerAnrede varchar",
                                             "LehrerTitel varchar", "LehrerName varchar", "LehrerVorname varchar"}));
    QCOMPARE(columns("Klassen"), QStringList({"KlassNummer integer", "KlasseKurz varchar", "KlasseID varchar",
                                              "Jahrgang varchar", "Tutor1 varchar", "Tutor2 varchar", "Tutor3 varchar"}));
    QCOMPARE(columns("Profile").size(), 19);
    QCOMPARE(columns("Profile").at(18), QStringLiteral("PF5Lehrer varchar"));
    QCOMPARE(columns("SchWahl_II"), QStringList({"Jahrgang varchar", "SchNummer integer", "Fach varchar",
                                                 "Art varchar", "Kursart varchar"}));
    QCOMPARE(columns("SchWahl_I"),
             QStringList({"Jahrgang varchar", "SchNummer integer", "Art integer", "Fach1 varchar", "R1 integer",
                          "Fach2 varchar", "R2 integer", "Fach3 varchar", "R3 integer", "Fach4 varchar", "R4 integer",
                          "BewFeld integer"}));
    QCOMPARE(columns("SchKurse"), QStringList({"SchNummer integer", "KursNummer integer", "Jahrgang varchar",
                                               "Status integer", "Art integer"}));
    QCOMPARE(columns("Kurse"),
             QStringList({"KursNummer integer", "Jahrgang varchar", "KursKlassen integer", "Art integer",
                          "KursArt varchar", "FachKuerzel varchar", "KursNr varchar", "LehrerKuerzel varchar",
                          "Blocknummer integer", "KursStunden integer", "KursStatus integer", "WPNr varchar",
                          "BewFeld integer", "KursSchZ integer", "StuPla varchar", "Ort varchar", "Status integer"}));
    // The statements as written, declared types in their original spelling.
    QCOMPARE(Db::scalar("SELECT sql FROM sqlite_master WHERE name='SchWahl_II'").toString(),
             Schema::createStatements().at(6));
    // No keys, indexes or constraints.
    QCOMPARE(Db::scalar("SELECT count(*) FROM sqlite_master WHERE type='index'").toInt(), 0);
}

void TestSchema::cleanUpRemovesBrokenRowsAndRepairsKinds()
{
    TestEnv env;
    Db::exec("INSERT INTO Klassen (KlasseKurz, Jahrgang) VALUES ('5a', ''), ('5b', NULL), ('5c', '05')");
    Db::exec("INSERT INTO SchKurse (SchNummer, KursNummer, Art) VALUES (1, 0, 1), (1, 3, 0), (1, 4, NULL), (1, 5, 2)");
    Db::exec("INSERT INTO SchWahl_I (SchNummer, Art) VALUES (1, 0), (2, NULL), (3, 1)");
    Db::exec("INSERT INTO Faecher (FachKuerzel, Art) VALUES ('Deu', 0), ('Eng', NULL), ('Fus', 7), ('P01', 8)");
    QVERIFY(Schema::cleanUpAndMigrate());
    QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen ORDER BY KlasseKurz").size(), 2);
    QCOMPARE(Fixture::rows("SELECT KursNummer FROM SchKurse"), QList<QVariantList>({{5}}));
    QCOMPARE(Fixture::rows("SELECT SchNummer FROM SchWahl_I"), QList<QVariantList>({{3}}));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Art FROM Faecher ORDER BY rowid"),
             QList<QVariantList>({{"Deu", 3}, {"Eng", 3}, {"Fus", 7}, {"P01", 8}}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestSchema::migrationAddsBlockZahlMax4Once()
{
    TestEnv env(false);
    env.openDatabase(env.dbPath(), false);
    // An older file: Jahrgaenge without BlockZahlMax4, with one row.
    Db::exec("CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar, BlockZahl Integer, Stufe VarChar)");
    Db::exec("CREATE TABLE Klassen (KlassNummer Integer, KlasseKurz VarChar, KlasseID VarChar, Jahrgang VarChar)");
    Db::exec("CREATE TABLE SchKurse (SchNummer Integer, KursNummer Integer, Jahrgang VarChar, Status Integer, Art Integer)");
    Db::exec("CREATE TABLE SchWahl_I (Jahrgang VarChar, SchNummer Integer, Art integer)");
    Db::exec("CREATE TABLE Faecher (FachNummer Integer, FachKuerzel VarChar, Art Integer)");
    Db::exec("INSERT INTO Jahrgaenge VALUES (1, '2026', 13, 'Studienstufe')");
    QVERIFY(Schema::cleanUpAndMigrate());
    const auto rows = Fixture::rows("SELECT Jahrgang, BlockZahlMax4 FROM Jahrgaenge");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), QStringLiteral("2026"));
    QVERIFY(rows[0][1].isNull());
    QVERIFY(Schema::cleanUpAndMigrate()); // second start: nothing to do
    QCOMPARE(columns("Jahrgaenge").size(), 5);
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
