// A backup put back into service, on temporary files: whatever is chosen
// and whatever fails, the database in use stays intact and open.
#include "support/TestEnv.h"

#include "app/Backup.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "yeargroups/Reaktivierung.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace globalsModule;

class TestReaktivierung : public QObject {
    Q_OBJECT
private slots:
    void erfolg();
    void abgelehnt_data();
    void abgelehnt();
    void sicherungMisslungen();
    void sicherungImWalModus();
    void sicherungOhneJahrgKennung();
    void sicherungNichtEinzurichten_data();
    void sicherungNichtEinzurichten();
    void austauschtabellenKommenMit_data();
    void austauschtabellenKommenMit();
};

namespace {
// A database file with the table Jahrgaenge and one year group.
QString sicherungsdatei(const QString &pfad, const QString &jahrgang, bool mitJahrgaengen = true)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(pfad);
        if (!db.open())
            qFatal("fixture database");
        QSqlQuery q(db);
        if (mitJahrgaengen) {
            q.exec(QStringLiteral("CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar, Stufe VarChar)"));
            q.exec(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, '%1', 'Studienstufe')").arg(jahrgang));
        } else {
            q.exec(QStringLiteral("CREATE TABLE Andere (x)"));
        }
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return pfad;
}

QString backupOrdner(const TestEnv &env)
{
    const QString ordner = QDir(env.root()).filePath(QStringLiteral("Sicherungskopien"));
    QDir().mkpath(ordner);
    SicherungsPfad = ordner;
    return ordner;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The year groups of another database file, through a connection of its own.
QStringList jahrgaengeIn(const QString &pfad)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lesen"));
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY Jahrgang")))
            while (q.next())
                out << q.value(0).toString();
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lesen"));
    return out;
}

// The year groups of the open database, read through the program's connection.
QStringList jahrgaenge()
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY Jahrgang")))
        out << r.value(0).toString();
    return out;
}
} // namespace

void TestReaktivierung::sicherungOhneJahrgKennung()
{
    // A backup from before JahrgKennung: put back during a run, its year
    // groups get one, as at a start.
    TestEnv env;
    backupOrdner(env);
    const QString gewaehlt = sicherungsdatei(QDir(env.root()).filePath("alt.rbd"), "NEU");
    QCOMPARE(int(Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); }).ausgang),
             int(Reaktivierung::Ausgang::Reaktiviert));
    const auto rows = Fixture::rows("SELECT Jahrgang, JahrgKennung FROM Jahrgaenge");
    QCOMPARE(rows.size(), 1);
    QVERIFY(!rows[0][1].toString().isEmpty());
    QVERIFY(env.dialogs.texts().filter("Datenbankfehler").isEmpty());
}

void TestReaktivierung::sicherungNichtEinzurichten_data()
{
    QTest::addColumn<bool>("beschaedigt"); // the database in use
    QTest::newRow("database intact") << false;
    QTest::newRow("database damaged") << true;
}

void TestReaktivierung::sicherungNichtEinzurichten()
{
    // A backup from before JahrgKennung whose year groups take no change (a
    // trigger refuses the write, as a file that cannot be written does): it
    // does not take the database's place unmigrated. The database in use
    // stays open as it was, its damage included; the chosen file as it was;
    // the reason told once, by the caller.
    QFETCH(bool, beschaedigt);
    TestEnv env;
    Fixture::yearGroup("ALT", "Studienstufe");
    if (beschaedigt) {
        env.closeDatabase();
        Fixture::zeroCellPointers(env.dbPath(), "Jahrgaenge");
        env.openDatabase(env.dbPath(), false);
        Db::read([] { Fixture::rows("SELECT * FROM Jahrgaenge"); });
        QVERIFY(Db::beschaedigt());
        env.dialogs.clear();
    }
    backupOrdner(env);
    const QString gewaehlt = sicherungsdatei(QDir(env.root()).filePath("alt.rbd"), "NEU");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sperre"));
        db.setDatabaseName(gewaehlt);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("CREATE TRIGGER nein BEFORE UPDATE ON Jahrgaenge BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sperre"));
    const QByteArray kopie = inhalt(gewaehlt);
    const QByteArray datenbank = inhalt(env.dbPath());

    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Zurueck));
    QCOMPARE(r.meldung, QStringLiteral("Die gewählte Datei ließ sich nicht für dieses Programm einrichten (Datenbankfehler: "
                                       "gesperrt). Die bisherige Datenbank bleibt in Gebrauch."));
    QVERIFY(WahlenDB.isOpen());
    QCOMPARE(WahlenDB.databaseName(), env.dbPath());
    QCOMPARE(inhalt(env.dbPath()), datenbank);
    QCOMPARE(inhalt(gewaehlt), kopie);
    QCOMPARE(QDir(env.programFolder()).entryList({"Ordalis.rbd.neu*", "Ordalis.rbd.alt*"}, QDir::Files), QStringList());
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().startsWith("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."),
             qPrintable(env.dialogs.lastText()));
    // A damaged database still takes no change; an intact one does.
    QCOMPARE(Db::beschaedigt(), beschaedigt);
    env.dialogs.clear();
    QCOMPARE(Db::transaction([] { Fixture::yearGroup("NOCH", "Vorstufe"); }), !beschaedigt);
}

void TestReaktivierung::erfolg()
{
    TestEnv env;
    Fixture::yearGroup("ALT", "Studienstufe");
    const QString ordner = backupOrdner(env);
    // A backup copy named by date and time, somewhere else.
    const QString gewaehlt = sicherungsdatei(QDir(env.root()).filePath("Ordalis(01.02. 10.30).rbd"), "NEU");
    const QByteArray kopie = inhalt(gewaehlt);

    const Reaktivierung::Ergebnis r =
        Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    QCOMPARE(r.meldung, QString());
    QVERIFY(WahlenDB.isOpen());
    QCOMPARE(WahlenDB.databaseName(), env.dbPath());
    QCOMPARE(jahrgaenge(), QStringList {"NEU"});
    // The former database is in the backup folder; the picked file stays
    // as it was, and nothing is left over beside the database.
    const QStringList kopien = QDir(ordner).entryList(QDir::Files);
    QCOMPARE(kopien.size(), 1);
    QCOMPARE(jahrgaengeIn(QDir(ordner).filePath(kopien.first())), QStringList {"ALT"});
    QCOMPARE(inhalt(gewaehlt), kopie);
    QCOMPARE(QDir(env.programFolder()).entryList({"Ordalis.rbd.neu*", "Ordalis.rbd.alt*"}, QDir::Files), QStringList());
    QCOMPARE(env.dialogs.texts(), QStringList {"Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."});
}

void TestReaktivierung::abgelehnt_data()
{
    QTest::addColumn<QString>("fall");
    QTest::newRow("keine Datenbank") << "text";
    QTest::newRow("ohne Jahrgaenge") << "fremd";
    QTest::newRow("die Datenbank selbst") << "selbst";
    QTest::newRow("fehlt") << "fehlt";
}

void TestReaktivierung::abgelehnt()
{
    QFETCH(QString, fall);
    TestEnv env;
    Fixture::yearGroup("ALT", "Studienstufe");
    backupOrdner(env);
    QString gewaehlt = QDir(env.root()).filePath("gewaehlt.rbd");
    if (fall == "text") {
        QFile f(gewaehlt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Deu;Eng\n");
    } else if (fall == "fremd") {
        sicherungsdatei(gewaehlt, "X", false);
    } else if (fall == "selbst") {
        // Reached through another spelling of the path.
        gewaehlt = QDir(env.root()).filePath("prog/../prog/Ordalis.rbd");
    }
    const QByteArray vorherGewaehlt = inhalt(gewaehlt);
    const QByteArray vorher = inhalt(env.dbPath());
    bool gesichert = false;
    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [&] {
        gesichert = true;
        return true;
    });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Abgelehnt));
    QVERIFY(!r.meldung.isEmpty());
    QVERIFY(!gesichert);
    QVERIFY(WahlenDB.isOpen());
    QCOMPARE(jahrgaenge(), QStringList {"ALT"});
    QCOMPARE(inhalt(env.dbPath()), vorher);
    QCOMPARE(inhalt(gewaehlt), vorherGewaehlt);
}

void TestReaktivierung::sicherungMisslungen()
{
    // Without a backup the database is not replaced; it is open again.
    TestEnv env;
    Fixture::yearGroup("ALT", "Studienstufe");
    SicherungsPfad = QDir(env.root()).filePath("fehlt");
    const QString gewaehlt = sicherungsdatei(QDir(env.root()).filePath("kopie.rbd"), "NEU");
    const QByteArray vorher = inhalt(env.dbPath());
    const Reaktivierung::Ergebnis r =
        Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Zurueck));
    QCOMPARE(r.meldung, QStringLiteral("Ohne Sicherungskopie wird die Datenbank nicht ersetzt. Die bisherige Datenbank "
                                       "bleibt in Gebrauch."));
    QVERIFY(env.dialogs.lastText().startsWith("Fehler beim Versuch, eine Sicherungskopie anzulegen."));
    QVERIFY(WahlenDB.isOpen());
    QCOMPARE(jahrgaenge(), QStringList {"ALT"});
    QCOMPARE(inhalt(env.dbPath()), vorher);
    QVERIFY(QFileInfo::exists(gewaehlt));
    // It keeps working: a change is written.
    QVERIFY(Db::transaction([] { Db::exec("UPDATE Jahrgaenge SET Stufe = 'Vorstufe'"); }));
}

void TestReaktivierung::sicherungImWalModus()
{
    // A backup in WAL mode: 200 year groups in the file, 200 more still in
    // its "-wal" file beside it. All 400 come back, and the picked file
    // keeps its "-wal" file.
    TestEnv env;
    backupOrdner(env);
    const QString quelle = QDir(env.root()).filePath("wal.rbd");
    const QString gewaehlt = QDir(env.root()).filePath("Ordalis(01.02. 10.30).rbd");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wal"));
        db.setDatabaseName(quelle);
        QVERIFY(db.open());
        QSqlQuery q(db);
        const QString jahrgaenge = "WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                   "INSERT INTO Jahrgaenge SELECT i, 'J' || i, 'Studienstufe' FROM n";
        for (const QString &sql : {QStringLiteral("PRAGMA journal_mode = WAL"), QStringLiteral("PRAGMA wal_autocheckpoint = 0"),
                                   QStringLiteral("CREATE TABLE Jahrgaenge (JahrgNummer Integer, Jahrgang VarChar, Stufe VarChar)"),
                                   jahrgaenge.arg(1).arg(200), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"),
                                   jahrgaenge.arg(201).arg(400)})
            QVERIFY2(q.exec(sql), qPrintable(sql));
        // The files as they lie on disk while the program that wrote them runs.
        QVERIFY(QFile::copy(quelle, gewaehlt) && QFile::copy(quelle + "-wal", gewaehlt + "-wal"));
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wal"));
    QVERIFY(QFileInfo(gewaehlt + "-wal").size() > 0);

    const Reaktivierung::Ergebnis r =
        Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    QCOMPARE(Db::scalar("SELECT count(*) FROM Jahrgaenge").toInt(), 400);
    QCOMPARE(jahrgaengeIn(gewaehlt).size(), 400);
    QVERIFY(!QFileInfo::exists(env.dbPath() + "-wal"));
}

void TestReaktivierung::austauschtabellenKommenMit_data()
{
    QTest::addColumn<bool>("voll");
    QTest::newRow("put back") << false;
    QTest::newRow("a full disk keeps the former state whole") << true;
}

void TestReaktivierung::austauschtabellenKommenMit()
{
    // The backup holds the exchange tables as they were: they come back,
    // and one made since is gone. A name that would lie elsewhere is not
    // taken from the backup.
    QFETCH(bool, voll);
    TestEnv env;
    Fixture::yearGroup("ALT", "Studienstufe");
    const QString ordner = backupOrdner(env);
    const QDir prog(env.programFolder());
    const auto schreib = [&](const char *name, const QByteArray &text) {
        QCOMPARE(Dateischreiber::schreibe(prog.filePath(name), text), QString());
    };
    schreib("Blocknummern Q1.txt", "alt\n");
    schreib("Blocknummern Q3.txt", "drei\n");
    QVERIFY(Sicherungskopie());
    const QString kopie = QDir(ordner).filePath(QDir(ordner).entryList(QDir::Files).value(0));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("boese"));
        db.setDatabaseName(kopie);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec("INSERT INTO Sicherung_Dateien VALUES ('Blocknummern /../../boese.txt', 'x')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("boese"));
    const QString gewaehlt = QDir(env.root()).filePath("gewaehlt.rbd");
    QVERIFY(QFile::copy(kopie, gewaehlt));
    Db::exec("UPDATE Jahrgaenge SET Jahrgang = 'NEU'");
    schreib("Blocknummern Q1.txt", "neu\n");
    schreib("Blocknummern Q2.txt", "zwei\n");
    QVERIFY(QFile::remove(prog.filePath("Blocknummern Q3.txt")));

    if (voll)
        Dateischreiber::testing::leerenScheitert = [](const QString &p) { return p.endsWith("Q3.txt"); };
    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    Dateischreiber::testing::leerenScheitert = nullptr;
    QVERIFY(WahlenDB.isOpen());
    const QStringList dateien = prog.entryList({"Blocknummern*"}, QDir::Files | QDir::Hidden);
    if (voll) {
        QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Zurueck));
        QCOMPARE(r.meldung, QStringLiteral("Die Datei \"Blocknummern Q3.txt\" kann nicht geschrieben werden (auf dem "
                                           "Datenträger ist kein Platz mehr frei). Die bisherige Datenbank bleibt in "
                                           "Gebrauch."));
        QCOMPARE(jahrgaenge(), QStringList {"NEU"});
        QCOMPARE(dateien, (QStringList {"Blocknummern Q1.txt", "Blocknummern Q2.txt"}));
        QCOMPARE(inhalt(prog.filePath("Blocknummern Q1.txt")), QByteArray("neu\n"));
        return;
    }
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    QCOMPARE(r.meldung, QString());
    QCOMPARE(jahrgaenge(), QStringList {"ALT"});
    QCOMPARE(dateien, (QStringList {"Blocknummern Q1.txt", "Blocknummern Q3.txt"}));
    QCOMPARE(inhalt(prog.filePath("Blocknummern Q1.txt")), QByteArray("alt\n"));
    QCOMPARE(inhalt(prog.filePath("Blocknummern Q3.txt")), QByteArray("drei\n"));
    QVERIFY(!QFileInfo::exists(QDir(env.root()).filePath("boese.txt")));
    // The database in service holds no copy of the files: a copy of it
    // would bring these back one day.
    QVERIFY(!Db::scalar("SELECT 1 FROM sqlite_master WHERE name = 'Sicherung_Dateien'").isValid());
    // The state replaced is in a backup of its own.
    QCOMPARE(QDir(ordner).entryList(QDir::Files).size(), 2);
}

QTEST_MAIN(TestReaktivierung)
#include "tst_reaktivierung.moc"
