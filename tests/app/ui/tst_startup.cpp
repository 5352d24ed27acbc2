#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "app/ui/FrontWindow.h"
#include "app/ui/MenuBar1.h"
#include "app/ui/MenuCommands.h"
#include "app/Backup.h"
#include "app/DatabaseStage.h"
#include "app/Menus.h"
#include "app/Preferences.h"
#include "app/Schema.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/ui/ProgramWindow.h"
#include "start/ui/Startfenster.h"
#include "support/ui/Bedienung.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QSysInfo>
#include <QWindow>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace globalsModule;

namespace {
// The session of a user as the program sees it: the runtime folder
// (XDG_RUNTIME_DIR), the home and the temporary folder. Puts the caller's
// back at the end.
class Sitzung {
public:
    Sitzung()
    {
        for (const char *name : {"XDG_RUNTIME_DIR", "HOME", "XDG_CACHE_HOME", "TMPDIR"})
            m_vorher.append({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        qunsetenv("XDG_CACHE_HOME");
    }
    ~Sitzung()
    {
        for (const Variable &v : std::as_const(m_vorher)) {
            if (v.gesetzt)
                qputenv(v.name, v.wert);
            else
                qunsetenv(v.name);
        }
    }
    // A user whose folders lie in ordner (a folder only this test reaches).
    // Without a runtime folder when laufzeitordner is false (no login
    // session); the temporary folder is then in ordner too, where Qt makes
    // the user's stand-in for it.
    void benutzer(const QString &ordner, bool laufzeitordner = true)
    {
        QDir(ordner).mkpath(QStringLiteral("home"));
        qputenv("HOME", QDir(ordner).filePath(QStringLiteral("home")).toLocal8Bit());
        if (laufzeitordner) {
            qputenv("XDG_RUNTIME_DIR", ordner.toLocal8Bit());
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
            QDir(ordner).mkpath(QStringLiteral("tmp"));
            qputenv("TMPDIR", QDir(ordner).filePath(QStringLiteral("tmp")).toLocal8Bit());
        }
    }

private:
    struct Variable {
        const char *name;
        bool gesetzt;
        QByteArray wert;
    };
    QList<Variable> m_vorher;
};

QByteArray dateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kLaeuftSchon = QStringLiteral("Das Programm läuft schon. Es kann nicht noch einmal gestartet werden!");

// The preferences of a program that has run before, naming the database.
void schreibePrefs(const TestEnv &env)
{
    QFile pref(Preferences::filePath());
    if (!pref.open(QIODevice::WriteOnly))
        qFatal("preferences");
    pref.write("#DB " + QDir::toNativeSeparators(env.dbPath()).toUtf8() + "\n");
}
} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void schoolYear_data();
    void schoolYear();
    void singleInstanceGuard();
    void firstStartCreatesDatabase();
    void refusedCreationEndsWithoutBackupQuestion();
    void storedPathMissingAsksForFile();
    void fileThatIsNoDatabaseOffersTheWayBack_data();
    void fileThatIsNoDatabaseOffersTheWayBack();
    void damagedDatabaseAtStartShowsOneBox();
    void migrationThatCannotWriteOffersTheWayBack_data();
    void migrationThatCannotWriteOffersTheWayBack();
    void damagedTableWayBackThroughTheFirstMenu();
    void incompleteDatabaseOffersTheWayBack_data();
    void incompleteDatabaseOffersTheWayBack();
    void theChosenBackupStays_data();
    void theChosenBackupStays();
    void fileWithoutProgramTablesCountsAsNoDatabase_data();
    void fileWithoutProgramTablesCountsAsNoDatabase();
    void failedCreationEndsWithTheBackupQuestion();
    void databaseFileLockedByAnotherRun_data();
    void databaseFileLockedByAnotherRun();
    void secondInstanceStops();
    void eachUserHasOneRun();
    void withoutLoginSessionTheLockIsTheUsersOwn();
    void lockOfADeadRunIsTakenOver();
    void lockThatNamesNoRunHereIsTakenOver_data();
    void lockThatNamesNoRunHereIsTakenOver();
    void fullStartAndQuitWithBackup();
    void quitWithBackupSaysAllBeforeTheWindowsGo();
    void startWindowComesBeforeTheFrame();
};

void TestStartup::schoolYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("year");
    QTest::newRow("last day of August") << QDate(2026, 8, 31) << "2025/2026";
    QTest::newRow("first of September") << QDate(2026, 9, 1) << "2026/2027";
    QTest::newRow("January") << QDate(2027, 1, 15) << "2026/2027";
    QTest::newRow("December") << QDate(2026, 12, 16) << "2026/2027";
}

void TestStartup::schoolYear()
{
    QFETCH(QDate, date);
    QFETCH(QString, year);
    QCOMPARE(App::schoolYear(date), year);
}

void TestStartup::singleInstanceGuard()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("MutexOrdalis.lock");
    auto first = App::acquireInstanceLock(path);
    QVERIFY(first);
    QVERIFY(!App::acquireInstanceLock(path)); // held: the second attempt fails at once
    first.reset();
    QVERIFY(App::acquireInstanceLock(path)); // released with the first run
}

static QStringList tables()
{
    QStringList out;
    QSqlQuery q = Db::exec("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid");
    while (q.next())
        out << q.value(0).toString();
    return out;
}

void TestStartup::firstStartCreatesDatabase()
{
    TestEnv env(false);
    Preferences::load();
    env.dialogs.clear();
    env.dialogs.answers << "" << "Einrichten"; // cancel the open dialog, then create
    QVERIFY(DatabaseStage::run());
    QCOMPARE(env.dialogs.shown.size(), 2);
    QCOMPARE(env.dialogs.shown[0].kind, QStringLiteral("open"));
    QCOMPARE(env.dialogs.shown[0].text, QStringLiteral("Wählen Sie die Datenbank (Ordalis.rbd) oder 'Abbrechen'"));
    QCOMPARE(env.dialogs.shown[1].text, QStringLiteral("Soll eine neue Datenbank eingerichtet werden?"));
    QCOMPARE(env.dialogs.shown[1].buttons, QStringList({"Einrichten", "Abbruch"}));
    QVERIFY(QFile::exists(env.dbPath()));
    QCOMPARE(tables(), Schema::tableNames());
    QFile pref(QDir(env.programFolder()).filePath("Ordalis.pref"));
    QVERIFY(pref.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(pref.readAll()).contains("#DB " + QDir::toNativeSeparators(env.dbPath())));

    // The next start opens the stored database without any dialog.
    DatabaseStage::closeConnection();
    reset();
    env.dialogs.clear();
    Preferences::load();
    QVERIFY(DatabaseStage::run());
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(tables(), Schema::tableNames());
}

void TestStartup::refusedCreationEndsWithoutBackupQuestion()
{
    TestEnv env(false);
    Preferences::load();
    env.dialogs.clear();
    env.dialogs.answers << "" << "Abbruch";
    QVERIFY(!DatabaseStage::run());
    QVERIFY(ok_ende);
    QVERIFY(!QFile::exists(env.dbPath()));
}

void TestStartup::storedPathMissingAsksForFile()
{
    TestEnv env(false);
    // A database elsewhere, and preferences pointing at a file that was moved.
    const QString other = QDir(env.root()).filePath("Schule.rbd");
    env.openDatabase(other);
    env.closeDatabase();
    QFile pref(QDir(env.programFolder()).filePath("Ordalis.pref"));
    QVERIFY(pref.open(QIODevice::WriteOnly));
    pref.write("#DB /moved/away/Ordalis.rbd\n");
    pref.close();
    reset();
    Preferences::load();
    env.dialogs.clear();
    env.dialogs.answers << other;
    QVERIFY(DatabaseStage::run());
    QCOMPARE(DBPfad, QDir::toNativeSeparators(other));
    QVERIFY(pref.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(pref.readAll()).contains("#DB " + QDir::toNativeSeparators(other)));
    QCOMPARE(tables(), Schema::tableNames());
}

void TestStartup::fileThatIsNoDatabaseOffersTheWayBack_data()
{
    QTest::addColumn<bool>("leer");           // a 0-byte file, else random bytes
    QTest::addColumn<QStringList>("answers"); // after the question, in order
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("questions");
    QTest::newRow("Beenden") << false << QStringList {"Beenden"} << false << 1;
    QTest::newRow("a backup put in its place") << false << QStringList {"Sicherungskopie reaktivieren", "@backup"}
                                               << true << 1;
    // A cancelled choice asks again; a file that is no backup is said and
    // asks again.
    QTest::newRow("cancelled, then Beenden") << false << QStringList {"Sicherungskopie reaktivieren", "", "Beenden"}
                                             << false << 2;
    QTest::newRow("no backup chosen, then one")
        << false << QStringList {"Sicherungskopie reaktivieren", "@noise", "Sicherungskopie reaktivieren", "@backup"}
        << true << 2;
    // An empty file where the database was expected is met the same way.
    QTest::newRow("empty file, Beenden") << true << QStringList {"Beenden"} << false << 1;
    QTest::newRow("empty file, a backup put in its place")
        << true << QStringList {"Sicherungskopie reaktivieren", "@backup"} << true << 1;
}

void TestStartup::fileThatIsNoDatabaseOffersTheWayBack()
{
    // The school database is random bytes: SQLite calls it "file is not a
    // database". The start says so in German with the file and the backup
    // folder, and offers to put a backup in its place.
    QFETCH(bool, leer);
    QFETCH(QStringList, answers);
    QFETCH(bool, started);
    QFETCH(int, questions);
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    QByteArray rauschen(leer ? 0 : 8192, '\0');
    for (int i = 0; i < rauschen.size(); ++i)
        rauschen[i] = char((i * 7919 + 13) % 251);
    QFile f(env.dbPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(rauschen);
    f.close();
    const QString ordner = QDir(env.root()).filePath("Sicherungskopien");
    QVERIFY(QDir().mkpath(ordner));
    const QString sicherung = QDir(ordner).filePath("Ordalis(01.03. 10.00).rbd");
    env.openDatabase(sicherung);
    Fixture::yearGroup("11", "Studienstufe");
    env.closeDatabase();
    const QByteArray sicherungVorher = dateiInhalt(sicherung);
    const QString keine = env.datei("Notizen.rbd", "keine Datenbank");
    for (QString &a : answers)
        a = a == "@backup" ? sicherung : a == "@noise" ? keine : a;
    reset(); // a new run: its database is the one of its preferences
    schreibePrefs(env);

    App app;
    env.dialogs.answers = answers;
    const bool gestartet = app.Event_Open();
    QVERIFY2(gestartet == started, qPrintable(env.dialogs.texts().join("\n----\n")));
    const QString frage = QStringLiteral("Die Datenbank „%1“ ist beschädigt oder keine Datenbank; das Programm kann sie "
                                         "nicht öffnen.")
                              .arg(QDir::toNativeSeparators(env.dbPath()));
    QCOMPARE(env.dialogs.texts().count(frage), questions);
    const ScriptedDialogs::Shown &erste = env.dialogs.shown.first();
    QCOMPARE(erste.text, frage);
    QVERIFY2(erste.explanation.contains(QStringLiteral("Die Sicherungskopien liegen im Ordner %1.")
                                            .arg(QDir::toNativeSeparators(ordner))),
             qPrintable(erste.explanation));
    QCOMPARE(erste.buttons, QStringList({"Sicherungskopie reaktivieren", "Beenden"}));
    for (const QString &t : env.dialogs.texts())
        QVERIFY2(!t.contains("file is not a database"), qPrintable(t));
    if (started) {
        // The backup is the database now, under the database's name, and
        // takes changes; the random bytes are kept as they were.
        QCOMPARE(DBPfad, QDir::toNativeSeparators(env.dbPath()));
        QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Jahrgaenge"), (QList<QVariantList> {{"11"}}));
        QVERIFY(!Db::beschaedigt());
        QVERIFY(Db::transaction([] { Fixture::yearGroup("12", "Vorstufe"); }));
        // The chosen copy stays as it was.
        QCOMPARE(dateiInhalt(sicherung), sicherungVorher);
        const QStringList beschaedigt = QDir(ordner).entryList({"* beschädigt.rbd"}, QDir::Files);
        QCOMPARE(beschaedigt.size(), 1);
        QCOMPARE(dateiInhalt(QDir(ordner).filePath(beschaedigt.first())), rauschen);
        const QStringList texte = env.dialogs.texts();
        QVERIFY2(texte.value(texte.size() - 2).startsWith("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert. Die "
                                                          "Datenbank")
                     && texte.value(texte.size() - 2).contains(beschaedigt.first()),
                 qPrintable(texte.join('\n')));
        QCOMPARE(texte.last(), QStringLiteral("Die Sicherungskopie %1 ist jetzt als Ordalis.rbd in Gebrauch.")
                                   .arg(QFileInfo(sicherung).fileName()));
        env.dialogs.answers = QStringList {"Ende"};
    } else {
        QVERIFY(ok_ende); // nothing to back up: the closing event asks nothing
        QVERIFY(!WahlenDB.isOpen());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), rauschen); // the file is left as it was
        f.close();
        QVERIFY(QFile::exists(sicherung));
        // Not held: the next start finds it free.
        QLockFile frei(env.dbPath() + ".lock");
        QVERIFY(frei.tryLock(0));
        env.dialogs.clear();
    }
    app.Event_Close();
    if (!started)
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join("\n----\n")));
}

void TestStartup::damagedDatabaseAtStartShowsOneBox()
{
    // A damaged page in the year-group table: the start's clean-up meets it
    // and the start window reads that table. The user is told once, with
    // the way back.
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    env.openDatabase(env.dbPath());
    Fixture::yearGroup("11", "Studienstufe");
    Fixture::yearGroup("07", "07");
    env.closeDatabase();
    Fixture::zeroCellPointers(env.dbPath(), "Jahrgaenge");
    reset();
    schreibePrefs(env);
    {
        App app(App::Rahmen::BeimStart);
        QVERIFY(app.Event_Open());
        app.makeDefaultView();
        QTRY_VERIFY(app.frame()->isVisible());
        QCoreApplication::processEvents();
        QVERIFY(Db::beschaedigt());
        QVERIFY2(env.dialogs.texts().size() == 1, qPrintable(env.dialogs.texts().join("\n----\n")));
        QVERIFY2(env.dialogs.lastText().contains(Db::schadenMeldung()), qPrintable(env.dialogs.lastText()));
        env.dialogs.answers << "Ende";
        app.Event_Close();
    }
}

void TestStartup::incompleteDatabaseOffersTheWayBack_data()
{
    QTest::addColumn<QString>("sql");   // run on the database before the start
    QTest::addColumn<QString>("grund"); // what the start says of it
    QTest::addColumn<bool>("zurueck");  // a backup put in its place, else Beenden
    const QString trigger = "CREATE TRIGGER leeren AFTER UPDATE ON Faecher BEGIN DELETE FROM Schueler; END";
    const QString fremd = "Sie enthält, was das Programm nicht anlegt: den Trigger „leeren“.";
    QTest::newRow("a trigger, Beenden") << trigger << fremd << false;
    QTest::newRow("a trigger, a backup put in its place") << trigger << fremd << true;
    QTest::newRow("without the table Faecher, Beenden") << "DROP TABLE Faecher" << "Ihr fehlt die Tabelle Faecher."
                                                        << false;
    // A column the start's migration does not add.
    QTest::newRow("without a column, a backup put in its place")
        << "ALTER TABLE Schueler DROP COLUMN Klasse" << "Ihrer Tabelle Schueler fehlt die Spalte Klasse." << true;
}

void TestStartup::incompleteDatabaseOffersTheWayBack()
{
    // A file that lacks a table or a column of the program or brings a
    // trigger it does not make is not worked on: the start says why, in German, and
    // offers the way back, as for a damaged file.
    QFETCH(QString, sql);
    QFETCH(QString, grund);
    QFETCH(bool, zurueck);
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    env.openDatabase(env.dbPath());
    Fixture::yearGroup("11", "Studienstufe");
    Db::exec(sql);
    env.closeDatabase();
    const QByteArray vorher = dateiInhalt(env.dbPath());
    const QString ordner = QDir(env.root()).filePath("Sicherungskopien");
    QVERIFY(QDir().mkpath(ordner));
    const QString sicherung = QDir(ordner).filePath("Ordalis(01.03. 10.00).rbd");
    env.openDatabase(sicherung);
    Fixture::yearGroup("12", "Vorstufe");
    env.closeDatabase();
    reset();
    schreibePrefs(env);

    App app;
    env.dialogs.answers = zurueck ? QStringList {"Sicherungskopie reaktivieren", sicherung} : QStringList {"Beenden"};
    const bool gestartet = app.Event_Open();
    QVERIFY2(gestartet == zurueck, qPrintable(env.dialogs.texts().join("\n----\n")));
    QVERIFY(!env.dialogs.shown.isEmpty());
    const ScriptedDialogs::Shown &erste = env.dialogs.shown.first();
    QCOMPARE(erste.text, QStringLiteral("Die Datenbank „%1“ ist keine vollständige Wahl-Datenbank dieses Programms; das "
                                        "Programm arbeitet nicht mit ihr.")
                             .arg(QDir::toNativeSeparators(env.dbPath())));
    QVERIFY2(erste.explanation.startsWith(grund), qPrintable(erste.explanation));
    QCOMPARE(erste.buttons, QStringList({"Sicherungskopie reaktivieren", "Beenden"}));
    for (const QString &t : env.dialogs.texts())
        QVERIFY2(!t.contains("no such table"), qPrintable(t));
    if (zurueck) {
        QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Jahrgaenge"), (QList<QVariantList> {{"12"}}));
        QVERIFY(!Db::scalar("SELECT 1 FROM sqlite_master WHERE type = 'trigger'").isValid());
        env.dialogs.answers = QStringList {"Ende"};
    } else {
        // Left as it was, nothing run on it.
        QVERIFY(ok_ende);
        QVERIFY(!WahlenDB.isOpen());
        QCOMPARE(dateiInhalt(env.dbPath()), vorher);
        env.dialogs.clear();
    }
    app.Event_Close();
}

void TestStartup::migrationThatCannotWriteOffersTheWayBack_data()
{
    QTest::addColumn<bool>("gesperrt"); // else read only
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("grund"); // what the database says
    const QString benutzt = QStringLiteral("wird gerade von einem anderen Programm benutzt, das sie gesperrt hält");
    QTest::newRow("held by another program, Beenden") << true << QStringList {"Beenden"} << false << benutzt;
    QTest::newRow("held by another program, a backup put in its place")
        << true << QStringList {"Sicherungskopie reaktivieren", "@backup"} << true << benutzt;
    QTest::newRow("read only, Beenden") << false << QStringList {"Beenden"} << false << "ist schreibgeschützt";
}

void TestStartup::migrationThatCannotWriteOffersTheWayBack()
{
    // A file from before JahrgKennung that the start cannot write: another
    // program holds it, or it is read only. The start does not go on with
    // it unmigrated (every year group would fail on the missing column); it
    // says why in German with the file and offers the way back.
    QFETCH(bool, gesperrt);
    QFETCH(QStringList, answers);
    QFETCH(bool, started);
    QFETCH(QString, grund);
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    env.openDatabase(env.dbPath());
    Fixture::yearGroup("11", "Studienstufe");
    Db::exec("ALTER TABLE Jahrgaenge DROP COLUMN JahrgKennung");
    env.closeDatabase();
    const QString ordner = QDir(env.root()).filePath("Sicherungskopien");
    QVERIFY(QDir().mkpath(ordner));
    const QString sicherung = QDir(ordner).filePath("Ordalis(01.03. 10.00).rbd");
    env.openDatabase(sicherung);
    Fixture::yearGroup("12", "Vorstufe");
    env.closeDatabase();
    for (QString &a : answers)
        a = a == "@backup" ? sicherung : a;
    reset();
    schreibePrefs(env);
    const auto spalten = [&] {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pruefen"));
        db.setDatabaseName(env.dbPath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        const bool ok = db.open() && q.exec("SELECT count(*) FROM pragma_table_info('Jahrgaenge') WHERE name = 'JahrgKennung'")
                        && q.next();
        const int n = ok ? q.value(0).toInt() : -1;
        q = QSqlQuery();
        db.close();
        return n;
    };

    {
        QSqlDatabase fremd = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fremd"));
        fremd.setDatabaseName(env.dbPath());
        if (gesperrt)
            QVERIFY(fremd.open() && QSqlQuery(fremd).exec("BEGIN IMMEDIATE"));
        else
            QVERIFY(QFile::setPermissions(env.dbPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // Root writes a read-only file: SQLite is made to open it as it
        // opens one it may not write.
        if (!gesperrt && geteuid() == 0)
            DatabaseStage::testing::nurLesen = [&](const QString &p) { return p == env.dbPath(); };
        const auto lesenZurueck = qScopeGuard([] { DatabaseStage::testing::nurLesen = nullptr; });

        App app;
        env.dialogs.answers = answers;
        const bool gestartet = app.Event_Open();
        QVERIFY2(gestartet == started, qPrintable(env.dialogs.texts().join("\n----\n")));
        const ScriptedDialogs::Shown &erste = env.dialogs.shown.first();
        QCOMPARE(erste.text, QStringLiteral("Die Datenbank „%1“ kann beim Start nicht für dieses Programm eingerichtet "
                                            "werden; das Programm kann mit ihr nicht arbeiten.")
                                 .arg(QDir::toNativeSeparators(env.dbPath())));
        QVERIFY2(erste.explanation.contains(grund), qPrintable(erste.explanation));
        QVERIFY2(erste.explanation.contains(QStringLiteral("Die Sicherungskopien liegen im Ordner %1.")
                                                .arg(QDir::toNativeSeparators(ordner))),
                 qPrintable(erste.explanation));
        QCOMPARE(erste.buttons, QStringList({"Sicherungskopie reaktivieren", "Beenden"}));
        for (const QString &t : env.dialogs.texts())
            QVERIFY2(!t.startsWith("Datenbankfehler") && !t.contains("no such column"), qPrintable(t));
        if (started) {
            // The backup is the database now, migrated.
            const auto rows = Fixture::rows("SELECT Jahrgang, JahrgKennung FROM Jahrgaenge");
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0][0].toString(), QStringLiteral("12"));
            QVERIFY(!rows[0][1].toString().isEmpty());
            env.dialogs.answers = QStringList {"Ende"};
        } else {
            QVERIFY(ok_ende);
            QVERIFY(!WahlenDB.isOpen());
            env.dialogs.clear();
        }
        app.Event_Close();
        if (!started)
            QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join("\n----\n")));
        if (fremd.isOpen())
            QSqlQuery(fremd).exec("ROLLBACK");
        fremd.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fremd"));
    if (!started)
        QCOMPARE(spalten(), 0); // the file as it was
    QSqlDatabase::removeDatabase(QStringLiteral("pruefen"));
}

void TestStartup::damagedTableWayBackThroughTheFirstMenu()
{
    // A school with lower-secondary year groups only: the upper-secondary
    // window's button is never offered. The year-group table gets damaged
    // during the run; the message names the way back, the user follows it,
    // puts a backup back and works on.
    TestEnv env;
    SicherungsPfad = QDir::toNativeSeparators(QDir(env.root()).filePath("Sicherungskopien"));
    QVERIFY(QDir().mkpath(SicherungsPfad));
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Fra"}});
    Fixture::klasse("07", "7a", "a");
    QVERIFY(Sicherungskopie());
    const QStringList sicherungen = QDir(SicherungsPfad).entryList({"*.rbd"}, QDir::Files);
    QCOMPARE(sicherungen.size(), 1);
    const QString sicherung = QDir(SicherungsPfad).filePath(sicherungen.first());
    env.closeDatabase();
    Fixture::zeroCellPointers(env.dbPath(), "Jahrgaenge");
    env.openDatabase(env.dbPath(), false);
    env.dialogs.clear();

    App app;
    QAction *weg = Menus::item("SicherungReaktivieren");
    QVERIFY(weg);
    auto *erstesMenue = app.frame()->menuBar()->actions().first()->menu();
    QVERIFY(erstesMenue->actions().contains(weg));
    MenuBar1::updateEnabled();
    QVERIFY(!weg->isEnabled()); // nothing damaged yet

    // The start window reads the year groups: the damage is found and said
    // with the way back.
    auto *start = qobject_cast<Startfenster *>(MenuBar1::openStartWindow());
    QVERIFY(start);
    QCOMPARE(start->JgList->topLevelItemCount(), 0);
    QCOMPARE(env.dialogs.texts().size(), 1);
    const QString meldung = env.dialogs.lastText();
    QVERIFY2(meldung.contains(QStringLiteral("im ersten Menü unter „%1“").arg(weg->text())), qPrintable(meldung));
    QVERIFY(Db::beschaedigt());
    QMetaObject::invokeMethod(erstesMenue, "aboutToShow");
    QVERIFY(weg->isEnabled());

    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Aktivieren", sicherung};
    weg->trigger();
    QCOMPARE(env.dialogs.shown.at(0).text, QStringLiteral("Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?"));
    QCOMPARE(env.dialogs.shown.at(1).kind, QStringLiteral("open"));
    const QStringList texte = env.dialogs.texts();
    QVERIFY2(texte.value(texte.size() - 2).startsWith("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert. Die "
                                                      "Datenbank ist beschädigt"),
             qPrintable(texte.join('\n')));
    QCOMPARE(texte.last(), QStringLiteral("Die Sicherungskopie %1 ist jetzt als Ordalis.rbd in Gebrauch.")
                               .arg(QFileInfo(sicherung).fileName()));
    QVERIFY(!Db::beschaedigt());
    QMetaObject::invokeMethod(erstesMenue, "aboutToShow");
    QVERIFY(!weg->isEnabled());
    QCOMPARE(Bedienung::spalte(start->JgList, 0), QStringList {"07"});

    // Work goes on: a class of the year group is stored.
    env.dialogs.clear();
    Bedienung::waehleImStartfenster("07");
    QVERIFY(MenuCommands::run("JgKlassen"));
    KlassenJg *k = KlassenJg::existing();
    QVERIFY(k);
    Bedienung::klick(Bedienung::ctl<QWidget>(k, "KlasNeu"));
    Bedienung::tippen(Bedienung::ctl<QLineEdit>(k, "KlasNam"), "7b");
    Bedienung::klick(Bedienung::ctl<QWidget>(k, "KlasSpeichern"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));
    QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = '07' ORDER BY KlasseKurz"),
             (QList<QVariantList> {{"7a"}, {"7b"}}));
    delete k;
    delete start;
}

void TestStartup::theChosenBackupStays_data()
{
    QTest::addColumn<bool>("beimStart"); // else from the first menu
    QTest::newRow("from the first menu, the database damaged") << false;
    QTest::newRow("at start, the file no database") << true;
}

void TestStartup::theChosenBackupStays()
{
    // A coordinator puts an older copy back, works on, and puts the same
    // copy back again: it is still there, as it was, and brings its state.
    QFETCH(bool, beimStart);
    TestEnv env;
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    const QString ordner = QDir(env.root()).filePath("Sicherungskopien");
    QVERIFY(QDir().mkpath(ordner));
    SicherungsPfad = QDir::toNativeSeparators(ordner);
    Fixture::yearGroup("07", "07");
    QVERIFY(Sicherungskopie());
    const QStringList kopien = QDir(ordner).entryList({"*.rbd"}, QDir::Files);
    QCOMPARE(kopien.size(), 1);
    const QString kopie = QDir(ordner).filePath(kopien.first());
    const QByteArray kopieVorher = dateiInhalt(kopie);
    Fixture::yearGroup("08", "08");

    auto zurueck = [&] {
        env.dialogs.clear();
        if (beimStart) {
            env.closeDatabase();
            QFile f(env.dbPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, char(0x5A)));
            f.close();
            reset();
            schreibePrefs(env);
            App app;
            env.dialogs.answers = QStringList {"Sicherungskopie reaktivieren", kopie};
            QVERIFY2(app.Event_Open(), qPrintable(env.dialogs.texts().join("\n----\n")));
            env.dialogs.answers = QStringList {"Ende"};
            app.Event_Close();
            env.openDatabase(env.dbPath(), false);
        } else {
            env.closeDatabase();
            Fixture::zeroCellPointers(env.dbPath(), "Jahrgaenge");
            env.openDatabase(env.dbPath(), false);
            App app;
            Db::read([] {
                QSqlQuery q = Db::exec("SELECT Jahrgang FROM Jahrgaenge");
                while (Db::next(q)) {
                }
            });
            QVERIFY(Db::beschaedigt());
            MenuBar1::updateEnabled();
            QAction *weg = Menus::item("SicherungReaktivieren");
            QVERIFY(weg && weg->isEnabled());
            env.dialogs.answers = QStringList {"Aktivieren", kopie};
            weg->trigger();
            QVERIFY(!Db::beschaedigt());
        }
        QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Jahrgaenge ORDER BY Jahrgang"), (QList<QVariantList> {{"07"}}));
        QCOMPARE(dateiInhalt(kopie), kopieVorher);
    };
    zurueck();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(Db::transaction([] { Fixture::yearGroup("09", "09"); }));
    zurueck();
}

void TestStartup::fileWithoutProgramTablesCountsAsNoDatabase_data()
{
    QTest::addColumn<QString>("file");    // below the test root
    QTest::addColumn<bool>("foreign");    // another program's tables in it
    QTest::addColumn<bool>("created");    // the school database is there afterwards
    QTest::newRow("a database without any table") << "prog/Ordalis.rbd" << false << true;
    QTest::newRow("other program's database elsewhere") << "fremd.rbd" << true << true;
    // Einrichten must not write the program's tables into a foreign file.
    QTest::newRow("other program's database in its place") << "prog/Ordalis.rbd" << true << false;
}

void TestStartup::fileWithoutProgramTablesCountsAsNoDatabase()
{
    QFETCH(QString, file);
    QFETCH(bool, foreign);
    QFETCH(bool, created);
    TestEnv env(false);
    const QString path = QDir(env.root()).filePath(file);
    if (foreign) {
        env.openDatabase(path, false);
        Db::exec("CREATE TABLE Adressen (Name VarChar)");
        env.closeDatabase();
    } else {
        env.openDatabase(path, false);
        Db::exec("CREATE TABLE Weg (x)");
        Db::exec("DROP TABLE Weg");
        env.closeDatabase();
        QVERIFY(QFileInfo(path).size() > 0);
    }
    DBPfad = QDir::toNativeSeparators(path);
    env.dialogs.answers << "" << "Einrichten";
    QCOMPARE(DatabaseStage::run(), created);
    QCOMPARE(env.dialogs.shown.size(), created ? 2 : 3);
    QCOMPARE(env.dialogs.shown[0].kind, QStringLiteral("open"));
    QCOMPARE(env.dialogs.shown[1].text, QStringLiteral("Soll eine neue Datenbank eingerichtet werden?"));
    if (created) {
        QCOMPARE(DBPfad, QDir::toNativeSeparators(env.dbPath()));
        QCOMPARE(tables(), Schema::tableNames());
    } else {
        QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler\n\nFehler beim Einrichten der Datenbank."));
        QVERIFY(!ok_ende); // the closing event still asks its question
    }
    DatabaseStage::closeConnection();
    if (foreign) {
        // The foreign file is left as it was.
        env.openDatabase(path, false);
        QCOMPARE(tables(), QStringList {"Adressen"});
    }
}

void TestStartup::failedCreationEndsWithTheBackupQuestion()
{
    TestEnv env(false);
    // Something that is not a file stands where the new database must go.
    QVERIFY(QDir().mkpath(env.dbPath()));
    Preferences::load();
    env.dialogs.clear();
    env.dialogs.answers << "" << "Einrichten";
    QVERIFY(!DatabaseStage::run());
    QCOMPARE(env.dialogs.texts(), QStringList({"Soll eine neue Datenbank eingerichtet werden?",
                                               "Datenbankfehler\n\nFehler beim Einrichten der Datenbank."}));
    QVERIFY(!ok_ende);
    QVERIFY(!WahlenDB.isOpen());
    // The new path was stored before the creation was tried.
    QFile pref(Preferences::filePath());
    QVERIFY(pref.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(pref.readAll()).contains("#DB " + QDir::toNativeSeparators(env.dbPath())));
}

void TestStartup::databaseFileLockedByAnotherRun_data()
{
    // What the lock file holds; the sentence that names who holds it.
    QTest::addColumn<QByteArray>("sperre"); // "lauf": another run of this computer holds it
    QTest::addColumn<QString>("wer");
    QTest::newRow("another run here") << QByteArray("lauf")
                                      << QStringLiteral("Es läuft auf diesem Rechner („%1“), vielleicht für einen "
                                                        "anderen Benutzer.")
                                             .arg(QSysInfo::machineHostName());
    // The file may lie on a shared drive: a lock that names no run of this
    // computer may be held elsewhere, so it keeps refusing.
    QTest::newRow("a run on another computer") << QByteArray("4711\nOrdalis\nschulrechner7\n")
                                               << QStringLiteral("Es läuft auf dem Rechner „schulrechner7“.");
    QTest::newRow("an empty lock file") << QByteArray() << QStringLiteral("Ihre Sperrdatei nennt keinen Rechner.");
}

void TestStartup::databaseFileLockedByAnotherRun()
{
    QFETCH(QByteArray, sperre);
    QFETCH(QString, wer);
    TestEnv env(false);
    env.openDatabase(env.dbPath());
    env.closeDatabase();
    DBPfad = env.dbPath();
    const QString sperrdatei = env.dbPath() + ".lock";
    {
        // Another run holds the database (its single-instance lock lay in
        // another temporary folder), or left this lock file.
        QLockFile other(sperrdatei);
        if (sperre == "lauf") {
            QVERIFY(other.tryLock(0));
        } else {
            QFile f(sperrdatei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(sperre);
        }
        QVERIFY(!DatabaseStage::run());
        QCOMPARE(env.dialogs.texts(),
                 QStringList {QStringLiteral("Die Datenbank „%1“ ist schon in einem anderen Programm geöffnet. %2 Sie kann "
                                             "nur in einem Programm zur Zeit benutzt werden.\n\nIst das Programm dort "
                                             "abgestürzt, ist die Datenbank frei, sobald die Sperrdatei „%3“ gelöscht "
                                             "ist. Bitte vorher sicherstellen, dass es auf keinem Rechner mehr mit dieser "
                                             "Datenbank läuft.")
                                  .arg(QDir::toNativeSeparators(env.dbPath()), wer,
                                       QDir::toNativeSeparators(sperrdatei))});
        QVERIFY(ok_ende);
        QVERIFY(!WahlenDB.isOpen());
        QVERIFY(QFile::exists(sperrdatei));
    }
    // Once the lock file is gone, the run holds it from the start until the
    // connection closes.
    QFile::remove(sperrdatei);
    ok_ende = false;
    QVERIFY(DatabaseStage::run());
    QLockFile second(sperrdatei);
    QVERIFY(!second.tryLock(0));
    DatabaseStage::closeConnection();
    QVERIFY(second.tryLock(0));
}

void TestStartup::secondInstanceStops()
{
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    QLockFile other(App::instanceLockPath());
    QVERIFY(other.tryLock(0));
    {
        App app;
        QVERIFY(!app.Event_Open());
        QCOMPARE(env.dialogs.texts(),
                 QStringList {"Das Programm läuft schon. Es kann nicht noch einmal gestartet werden!"});
        QVERIFY(ok_ende);
        app.Event_Close();
    }
    // No preferences read or written, no database touched, no backup question.
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(!QFile::exists(QDir(env.programFolder()).filePath("Ordalis.pref")));
}

void TestStartup::eachUserHasOneRun()
{
    // Two users of one computer (a school's terminal server): each starts
    // the program once; a second start of the same user is refused.
    TestEnv env(false);
    Sitzung sitzung;
    QTemporaryDir anna, ben;
    sitzung.benutzer(anna.path());
    auto annasLauf = App::acquireInstanceLock(App::instanceLockPath());
    QVERIFY(annasLauf);

    sitzung.benutzer(ben.path());
    {
        App app;
        env.dialogs.answers << "" << "Einrichten";
        QVERIFY(app.Event_Open());
        QVERIFY(!env.dialogs.texts().contains(kLaeuftSchon));
        QVERIFY(!ok_ende);
        QVERIFY2(App::instanceLockPath().startsWith(ben.path() + QLatin1Char('/')),
                 qPrintable(App::instanceLockPath()));
        // Ben's second start, and Anna's, find their own run.
        QVERIFY(!App::acquireInstanceLock(App::instanceLockPath()));
        sitzung.benutzer(anna.path());
        QVERIFY(!App::acquireInstanceLock(App::instanceLockPath()));
        env.dialogs.clear();
        env.dialogs.answers << "Ende";
        app.Event_Close();
    }
}

void TestStartup::withoutLoginSessionTheLockIsTheUsersOwn()
{
    // No runtime folder (su, cron): the lock still lies where no other user
    // meets it, not in the temporary folder that all users share.
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root(), false);
    const QString pfad = App::instanceLockPath();
    const QFileInfo ordner(QFileInfo(pfad).absolutePath());
    QVERIFY2(ordner.absoluteFilePath() != QFileInfo(QDir::tempPath()).absoluteFilePath(),
             qPrintable(ordner.absoluteFilePath()));
    QVERIFY(ordner.isDir());
    QCOMPARE(ordner.ownerId(), uint(getuid()));
    QCOMPARE(ordner.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                     | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QVERIFY(App::acquireInstanceLock(pfad));
}

void TestStartup::lockOfADeadRunIsTakenOver()
{
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    const QString pfad = App::instanceLockPath();
    QByteArray inhalt;
    {
        auto lauf = App::acquireInstanceLock(pfad);
        QVERIFY(lauf);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        inhalt = f.readAll();
        // A run of many hours keeps its lock.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-5 * 3600), QFileDevice::FileModificationTime));
        QVERIFY(!App::acquireInstanceLock(pfad));
    }
    QVERIFY(!QFile::exists(pfad));

    // A run that crashed left its lock file behind, naming its process.
    const pid_t lauf = fork();
    if (lauf == 0)
        _exit(0);
    QVERIFY(lauf > 0);
    QCOMPARE(waitpid(lauf, nullptr, 0), lauf);
    QVERIFY(inhalt.contains('\n'));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::number(lauf) + inhalt.mid(inhalt.indexOf('\n')));
    f.close();

    App app;
    env.dialogs.answers << "" << "Einrichten";
    QVERIFY(app.Event_Open());
    QVERIFY(!env.dialogs.texts().contains(kLaeuftSchon));
    QVERIFY(!App::acquireInstanceLock(pfad));
    env.dialogs.answers << "Ende";
    app.Event_Close();
}

void TestStartup::lockThatNamesNoRunHereIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("lesbar");   // the file may be read (as root it always may)
    QTest::addColumn<int>("alterSek"); // age of the file
    QTest::addColumn<bool>("uebernommen");
    QTest::newRow("empty") << QByteArray() << true << 60 << true;
    QTest::newRow("unreadable") << QByteArray("x") << false << 60 << true;
    QTest::newRow("written on another computer")
        << (QByteArray::number(QCoreApplication::applicationPid()) + "\nOrdalis\nanderer-rechner\n") << true << 60 << true;
    // A run that is starting has made its lock file and writes it at once.
    QTest::newRow("empty, made a moment ago") << QByteArray() << true << 0 << false;
}

void TestStartup::lockThatNamesNoRunHereIsTakenOver()
{
    // The runtime folder is this user's on this computer: a lock in it that
    // names no process here holds no run.
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, lesbar);
    QFETCH(int, alterSek);
    QFETCH(bool, uebernommen);
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    const QString pfad = App::instanceLockPath();
    QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-alterSek), QFileDevice::FileModificationTime));
        f.close();
        if (!lesbar)
            QVERIFY(f.setPermissions(QFileDevice::Permissions()));
    }
    App app;
    env.dialogs.answers << "" << "Einrichten";
    QCOMPARE(app.Event_Open(), uebernommen);
    QCOMPARE(env.dialogs.texts().contains(kLaeuftSchon), !uebernommen);
    if (uebernommen) {
        // Held by this run now, as a lock of its own.
        QVERIFY(!App::acquireInstanceLock(pfad));
        qint64 pid = 0;
        QString rechner, programm;
        QVERIFY(QLockFile(pfad).getLockInfo(&pid, &rechner, &programm));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QCOMPARE(rechner, QSysInfo::machineHostName());
        env.dialogs.answers << "Ende";
    }
    app.Event_Close();
}

void TestStartup::fullStartAndQuitWithBackup()
{
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    {
        // As the program makes it: the frame when it is first needed.
        App app(App::Rahmen::BeimStart);
        env.dialogs.answers << "" << "Einrichten";
        QVERIFY(app.Event_Open());
        QCOMPARE(app.frame()->windowTitle(), QStringLiteral("Velmora"));
        // The questions about the database had the frame behind them.
        QVERIFY(app.frame()->isVisible());
        QCOMPARE(Sem, QDate::currentDate().month());
        QCOMPARE(Schuljahr, App::schoolYear(QDate::currentDate()));
        env.dialogs.clear();
        env.dialogs.answers << "Speichern";
        app.Event_Close();
    }
    QCOMPARE(env.dialogs.texts(), QStringList({"Soll eine Sicherungskopie der Wahl-Datenbank gespeichert werden?",
                                               "Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."}));
    QCOMPARE(env.dialogs.shown[0].buttons, QStringList({"Speichern", "Ende"}));
    const QStringList copies = QDir(QDir(env.root()).filePath("Sicherungskopien")).entryList({"Ordalis(*).rbd"});
    QCOMPARE(copies.size(), 1);
    QVERIFY(ok_ende);
}

namespace {
// The titles of the program's windows on the display.
QStringList sichtbar()
{
    QStringList titel;
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            titel << w->windowTitle();
    titel.sort();
    return titel;
}

// In front of the test's dialogs: at each box, the windows then on the
// display.
class SichtbareFenster : public DialogWeiterleitung {
public:
    explicit SichtbareFenster(DialogService &dialoge) : DialogWeiterleitung(dialoge), m_dialoge(dialoge)
    {
        Dialogs::setService(this);
    }
    ~SichtbareFenster() override { Dialogs::setService(&m_dialoge); }
    SichtbareFenster(const SichtbareFenster &) = delete;
    SichtbareFenster &operator=(const SichtbareFenster &) = delete;
    QList<QStringList> bei;

    QString ask(const MessageBoxSpec &anfrage) override
    {
        merken();
        return DialogWeiterleitung::ask(anfrage);
    }
    void msgBox(const QString &text) override
    {
        merken();
        DialogWeiterleitung::msgBox(text);
    }

private:
    void merken() { bei << sichtbar(); }
    DialogService &m_dialoge;
};

} // namespace

void TestStartup::quitWithBackupSaysAllBeforeTheWindowsGo()
{
    // "Ende" of the menu, "Speichern" on the backup question: the question
    // and the copy's message come over the windows; once they are gone,
    // nothing more is asked, and a start then is not refused.
    TestEnv env(false);
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    {
        App app(App::Rahmen::BeimStart);
        env.dialogs.answers << "" << "Einrichten";
        QVERIFY(app.Event_Open());
        app.makeDefaultView();
        QTRY_VERIFY(app.frame()->isVisible());
        const QStringList fenster {QStringLiteral("Velmora"), QStringLiteral("Was ist wo?")};
        QCOMPARE(sichtbar(), fenster);
        env.dialogs.clear();
        env.dialogs.answers << "Speichern";
        {
            SichtbareFenster boxen(env.dialogs);
            MenuCommands::quitProgram();
            QCOMPARE(env.dialogs.texts(), QStringList({"Soll eine Sicherungskopie der Wahl-Datenbank gespeichert werden?",
                                                       "Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."}));
            QCOMPARE(boxen.bei, (QList<QStringList> {fenster, fenster}));
        }
        QCOMPARE(sichtbar(), QStringList());
        auto naechsterStart = App::acquireInstanceLock(App::instanceLockPath());
        QVERIFY(naechsterStart);
        QLockFile datenbank(env.dbPath() + ".lock");
        QVERIFY(datenbank.tryLock(0));
        datenbank.unlock();
        env.dialogs.clear();
        app.Event_Close();
        QVERIFY(env.dialogs.shown.isEmpty());
    }
    QCOMPARE(QDir(QDir(env.root()).filePath("Sicherungskopien")).entryList({"Ordalis(*).rbd"}).size(), 1);
}

void TestStartup::startWindowComesBeforeTheFrame()
{
    // With a database to open and nothing to ask, the start window is put
    // on the display first; the frame follows behind it.
    TestEnv env(false);
    env.openDatabase(env.dbPath());
    env.closeDatabase();
    QFile pref(Preferences::filePath());
    QVERIFY(pref.open(QIODevice::WriteOnly));
    pref.write("#DB " + QDir::toNativeSeparators(env.dbPath()).toUtf8() + "\n");
    pref.close();
    reset();
    Sitzung sitzung;
    sitzung.benutzer(env.root());
    {
        App app(App::Rahmen::BeimStart);
        // The frame comes after the database is open, its menus only once
        // the start window is on the display.
        QVERIFY(!ProgramWindow::frame());
        QVERIFY(app.Event_Open());
        QVERIFY(ProgramWindow::frame());
        QVERIFY(env.dialogs.shown.isEmpty());
        QVERIFY(!app.frame()->isVisible());
        QVERIFY(app.frame()->menuBar()->actions().isEmpty());
        // Captions set from the preferences before the menus existed.
        QCOMPARE(Menus::caption(QStringLiteral("Updatesuche")), QStringLiteral("keine Updatesuche"));
        QCOMPARE(Menus::caption(QStringLiteral("VorschauMenu")), QStringLiteral("Druck ohne Voransicht"));
        app.makeDefaultView();
        QWidget *start = FrontWindow::front();
        QVERIFY(start && start->isVisible());
        QCOMPARE(start->windowTitle(), QStringLiteral("Was ist wo?"));
        QCOMPARE(start->parentWidget(), app.frame());
        QVERIFY(!app.frame()->isVisible());
        QVERIFY(app.frame()->menuBar()->actions().isEmpty());
        QTRY_VERIFY(app.frame()->isVisible());
        QVERIFY(app.frame()->isMaximized());
        QCOMPARE(FrontWindow::front(), start);
        QCOMPARE(start->windowHandle()->transientParent(), app.frame()->windowHandle());
        // Made before the frame was shown, with what the start had set:
        // the font and size lists and the captions.
        QCOMPARE(app.frame()->menuBar()->actions().first()->text(), Menus::jahrgangsTitel());
        QCOMPARE(Menus::caption(QStringLiteral("FSize"), 5), QStringLiteral("24"));
        QVERIFY(Menus::item(QStringLiteral("FontsFont"), 0)->text() != QStringLiteral("Font"));
        QCOMPARE(Menus::item(QStringLiteral("Updatesuche"))->text(), QStringLiteral("keine Updatesuche"));
        env.dialogs.answers << "Ende";
        app.Event_Close();
    }
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
