#include "support/Dateigrenze.h"
#include "support/TestEnv.h"

#include "app/Backup.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace globalsModule;

class TestBackup : public QObject {
    Q_OBJECT
private slots:
    void nameFromDateAndTime();
    void copiesUnderTheBackupName();
    void sameMinuteGetsAFreeName();
    void missingFolderOrDatabase();
    void readOnlyFolder();
    void walRowsAreInTheCopy();
    void exchangeTablesTravelInside();
    void fullDiskSaysWhy_data();
    void fullDiskSaysWhy();
};

// A query's first value in another database file, read through a
// connection of its own.
static QVariant wertIn(const QString &pfad, const QString &sql)
{
    QVariant v;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kopie"));
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(sql) && q.next())
            v = q.value(0);
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kopie"));
    return v;
}

void TestBackup::nameFromDateAndTime()
{
    QCOMPARE(Backup::backupName(QDateTime(QDate(2026, 3, 2), QTime(14, 5))), QStringLiteral("Ordalis(02.03. 14.05).rbd"));
    QCOMPARE(Backup::backupName(QDateTime(QDate(2026, 12, 31), QTime(0, 0))), QStringLiteral("Ordalis(31.12. 00.00).rbd"));
}

static QString makeBackupFolder(const TestEnv &env)
{
    const QString folder = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(folder);
    SicherungsPfad = folder;
    return folder;
}

void TestBackup::copiesUnderTheBackupName()
{
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    // A database file of another name: the copy still bears the backup name.
    const QString other = QDir(env.root()).filePath("Schule.db");
    QVERIFY(QFile::copy(env.dbPath(), other));
    DBPfad = other;
    QVERIFY(Sicherungskopie());
    QCOMPARE(env.dialogs.texts(), QStringList {"Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."});
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(files[0].startsWith("Ordalis(") && files[0].endsWith(").rbd"));
    // The copy's own table holds the files beside the database.
    const QString tabellen = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name <> 'Sicherung_Dateien'";
    QCOMPARE(wertIn(QDir(folder).filePath(files[0]), tabellen), wertIn(other, tabellen));
    QVERIFY(wertIn(other, "SELECT count(*) FROM sqlite_master WHERE type = 'table'").toInt() > 5);
}

void TestBackup::walRowsAreInTheCopy()
{
    // The database in WAL mode with 200 of its 400 students still in its
    // "-wal" file while the program runs: the copy holds all 400, as one
    // file without a "-wal" beside it.
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    Db::exec("PRAGMA journal_mode = WAL");
    Db::exec("PRAGMA wal_autocheckpoint = 0");
    const QString schueler = "WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                             "INSERT INTO Schueler (SchNummer, Jahrgang, Name) SELECT i, 'Q1', 'S' || i FROM n";
    Db::exec(schueler.arg(1).arg(200));
    Db::exec("PRAGMA wal_checkpoint(TRUNCATE)");
    Db::exec(schueler.arg(201).arg(400));
    QVERIFY(QFileInfo(env.dbPath() + "-wal").size() > 0);
    DBPfad = env.dbPath();
    QVERIFY(Sicherungskopie());
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QCOMPARE(wertIn(QDir(folder).filePath(files[0]), "SELECT count(*) FROM Schueler").toInt(), 400);
    QCOMPARE(wertIn(QDir(folder).filePath(files[0]), "PRAGMA journal_mode").toString(), QStringLiteral("delete"));
}

void TestBackup::sameMinuteGetsAFreeName()
{
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    const QDateTime when(QDate(2026, 3, 2), QTime(14, 5));
    const QString first = Backup::freeBackupPath(folder, when);
    QVERIFY(QFile::copy(env.dbPath(), first));
    const QString second = Backup::freeBackupPath(folder, when);
    QVERIFY(second != first);
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("Ordalis(02.03. 14.05) 2.rbd"));
    // Two backups in a row both land.
    Sicherungskopie();
    Sicherungskopie();
    QCOMPARE(QDir(folder).entryList({"Ordalis(*.rbd"}).size(), 3);
}

void TestBackup::missingFolderOrDatabase()
{
    TestEnv env;
    SicherungsPfad = QDir(env.root()).filePath("gone");
    DBPfad = env.dbPath();
    QVERIFY(!Sicherungskopie());
    QCOMPARE(env.dialogs.lastText(),
             QStringLiteral("Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum Ordner "
                            "Sicherungskopien in den Schuldaten."));
    makeBackupFolder(env);
    DBPfad = QDir(env.root()).filePath("missing.rbd");
    QVERIFY(!Sicherungskopie());
    QCOMPARE(env.dialogs.texts().size(), 2);
    QVERIFY(env.dialogs.lastText().startsWith("Fehler beim Versuch"));
}

void TestBackup::readOnlyFolder()
{
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    // A read-only folder as the system reports it; chmod alone would not
    // stop a test that runs as root.
    QString asked;
    const auto real = Backup::folderWritable;
    Backup::folderWritable = [&](const QFileInfo &f) {
        asked = f.absoluteFilePath();
        return false;
    };
    const bool kopiert = Sicherungskopie();
    Backup::folderWritable = real;
    QVERIFY(!kopiert);
    QCOMPARE(asked, QFileInfo(folder).absoluteFilePath());
    // The folder and the file are named, with the reason.
    QCOMPARE(env.dialogs.lastText(),
             QStringLiteral("Datei oder Ordner ist schreibgeschützt! In den Ordner für Sicherungskopien %1 kann keine "
                            "Kopie von Ordalis.rbd geschrieben werden (keine Schreibberechtigung für die Datei oder ihren "
                            "Ordner).")
                 .arg(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())));
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    // The real check sees a folder the test may write to.
    QVERIFY(Backup::folderWritable(QFileInfo(folder)));
}

void TestBackup::exchangeTablesTravelInside()
{
    // The exchange tables are the school's data beside the database: the
    // backup holds those of its year groups byte for byte, and nothing
    // else of the folder, also no name that only looks like one.
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("Q2", "Studienstufe");
    const QDir prog(env.programFolder());
    const QByteArray q1 = "1;Schiene \xc3\xa4\n2;\nMat;Mathe\n";
    for (const auto &[name, bytes] :
         {std::pair {"Blocknummern Q1.txt", q1}, std::pair {"Blocknummern Q2.txt", QByteArray()},
          std::pair {"Notizen.txt", QByteArray("nicht dabei")}, std::pair {"Blocknummern Q1.TXT", QByteArray("Groß")},
          std::pair {"blocknummern Q2.txt", QByteArray("klein")}, std::pair {"Blocknummern Q3.txt", QByteArray("kein Jahrgang")}}) {
        QFile f(prog.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QVERIFY2(Sicherungskopie(), qPrintable(env.dialogs.texts().join(" | ")));
    const QString kopie = QDir(folder).filePath(QDir(folder).entryList(QDir::Files).value(0));
    QCOMPARE(wertIn(kopie, "SELECT group_concat(Name, '|') FROM (SELECT Name FROM Sicherung_Dateien ORDER BY Name)").toString(),
             QStringLiteral("Blocknummern Q1.txt|Blocknummern Q2.txt"));
    QCOMPARE(wertIn(kopie, "SELECT Inhalt FROM Sicherung_Dateien WHERE Name = 'Blocknummern Q1.txt'").toByteArray(), q1);
    QCOMPARE(wertIn(kopie, "SELECT length(Inhalt) FROM Sicherung_Dateien WHERE Name = 'Blocknummern Q2.txt'").toInt(), 0);
    // The database in service is not changed by it.
    QVERIFY(!Db::scalar("SELECT 1 FROM sqlite_master WHERE name = 'Sicherung_Dateien'").isValid());
}

void TestBackup::fullDiskSaysWhy_data()
{
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<QString>("meldung"); // after "Fehler bei der Sicherungskopie: ", the copy's name as K
    // The system refuses the write for the file's size: SQLite says "full"
    // only for a full file system.
    const QString voll = "der Datenträger ist voll, oder die Datei wird zu groß für ihn";
    QTest::newRow("the copy of the database") << "kopie" << "Die Datei \"K\" kann nicht geschrieben werden (" + voll + ").";
    QTest::newRow("the exchange tables into the copy")
        << "einpacken"
        << "Die Austauschtabellen können nicht in die Kopie \"K\" aufgenommen werden (" + voll + ").";
    QTest::newRow("the bytes of a damaged database")
        << "beschaedigt" << "Die Datei \"K\" kann nicht geschrieben werden (die Datei wird zu groß für den Datenträger).";
}

void TestBackup::fullDiskSaysWhy()
{
    // The disk full at each step of a backup: the message says which file
    // and why; no part of a copy is left in the folder, and the database
    // and its exchange table are as they were.
    QFETCH(QString, schritt);
    QFETCH(QString, meldung);
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    Fixture::yearGroup("Q1", "Studienstufe");
    const QString tabelle = QDir(env.programFolder()).filePath("Blocknummern Q1.txt");
    {
        QFile f(tabelle);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(schritt == "einpacken" ? 600 * 1024 : 100, 'x'));
    }
    if (schritt == "beschaedigt") {
        env.closeDatabase();
        Fixture::zeroCellPointers(env.dbPath(), "Jahrgaenge");
        env.openDatabase(env.dbPath(), false);
    }
    const auto bytes = [](const QString &pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray db = bytes(env.dbPath()), tab = bytes(tabelle);
    const qint64 groesse = db.size();
    bool kopiert = true;
    {
        Dateigrenze grenze(schritt == "einpacken" ? groesse + 100 * 1024 : groesse / 2);
        QVERIFY(grenze.gesetzt());
        kopiert = Sicherungskopie();
    }
    QVERIFY(!kopiert);
    QCOMPARE(env.dialogs.texts().size(), 1);
    const QString text = env.dialogs.lastText();
    const QRegularExpression name(QStringLiteral("Ordalis\\(\\d\\d\\.\\d\\d\\. \\d\\d\\.\\d\\d\\)( beschädigt)?\\.rbd"));
    QCOMPARE(QString(text).replace(name, QStringLiteral("K")), QStringLiteral("Fehler bei der Sicherungskopie: ") + meldung);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(bytes(env.dbPath()), db);
    QCOMPARE(bytes(tabelle), tab);
}

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"

