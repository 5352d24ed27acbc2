// A backup put back into service, on temporary files: whatever is chosen
// and whatever fails, the database in use stays intact and open.
#include "support/Dateigrenze.h"
#include "support/TestEnv.h"

#include "app/Backup.h"
#include "app/DatabaseStage.h"
#include "app/Schema.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "yeargroups/Reaktivierung.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <optional>

using namespace globalsModule;

class TestReaktivierung : public QObject {
    Q_OBJECT
private slots:
    void erfolg();
    void abgelehnt_data();
    void abgelehnt();
    void sicherungMisslungen();
    void sicherungImWalModus();
    void sicherungVorDerLetztenAenderung();
    void sicherungNichtEinzurichten_data();
    void sicherungNichtEinzurichten();
    void austauschtabellenKommenMit_data();
    void austauschtabellenKommenMit();
    void handgemachteKopie_data();
    void handgemachteKopie();
    void guteKopieOhneSpur();
    void vollerDatentraeger();
    void abgebrochenerLauf_data();
    void abgebrochenerLauf();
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
            // The program's tables as an older version made them, before
            // BlockZahlMax4 and JahrgKennung.
            for (const QString &sql : Schema::createStatements()
                                          + Fixture::alterAufbau())
                if (!q.exec(sql))
                    qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
            q.exec(QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, Stufe) VALUES (1, '%1', 'Studienstufe')")
                       .arg(jahrgang));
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

// Runs statements on another database file through a connection of its own.
void ausfuehren(const QString &pfad, const QStringList &sql)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("hand"));
        db.setDatabaseName(pfad);
        if (!db.open())
            qFatal("fixture database");
        QSqlQuery q(db);
        for (const QString &s : sql)
            if (!q.exec(s))
                qFatal("%s: %s", qPrintable(s), qPrintable(q.lastError().text()));
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("hand"));
}

// Every file of the folder with its bytes, but the lock the database
// opened again takes.
QMap<QString, QByteArray> ordner(const QString &pfad)
{
    QMap<QString, QByteArray> out;
    for (const QString &name : QDir(pfad).entryList(QDir::Files | QDir::Hidden))
        if (!name.endsWith(QLatin1String(".lock")))
            out.insert(name, inhalt(QDir(pfad).filePath(name)));
    return out;
}

void schreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(pfad));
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

void TestReaktivierung::sicherungVorDerLetztenAenderung()
{
    // A backup an older version wrote (before BlockZahlMax4, JahrgKennung
    // and Fachvorlage), with rows a start clears and repairs: put back
    // during a run, it goes through the start's migration before anything
    // reads it.
    TestEnv env;
    backupOrdner(env);
    const QString gewaehlt = sicherungsdatei(QDir(env.root()).filePath("alt.rbd"), "NEU");
    ausfuehren(gewaehlt, {"INSERT INTO Klassen (KlasseKurz, Jahrgang) VALUES ('5a', ''), ('5b', 'NEU')",
                          "INSERT INTO Faecher (FachKuerzel, Art) VALUES ('Deu', NULL)"});
    QCOMPARE(int(Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); }).ausgang),
             int(Reaktivierung::Ausgang::Reaktiviert));
    QVERIFY(env.dialogs.texts().filter("Datenbankfehler").isEmpty());
    QCOMPARE(Db::scalar("SELECT group_concat(name, ' ') FROM pragma_table_info('Jahrgaenge')").toString(),
             QStringLiteral("JahrgNummer Jahrgang JahrgFaecher JahrgProfile JahrgVS JahrgSport JahrgWP12 JahrgWP34 "
                            "JahrgWPA1 JahrgWPA2 BlockZahl BlockZahl4 Stufe NichtProfil BlockZahlMax4 JahrgKennung"));
    const auto rows = Fixture::rows("SELECT Jahrgang, BlockZahlMax4, JahrgKennung FROM Jahrgaenge");
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0][1].isNull());
    QVERIFY(!rows[0][2].toString().isEmpty());
    Jahrgang j;
    QVERIFY(Db::read([&] { j = Jahrgang::laden("NEU"); }));
    QVERIFY(j.vorhanden);
    QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen"), (QList<QVariantList> {{"5b"}}));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Art FROM Faecher"), (QList<QVariantList> {{"Deu", 3}}));
    QCOMPARE(Db::scalar("SELECT COUNT(DISTINCT Liste) FROM Fachvorlage").toInt(), 2);
}

void TestReaktivierung::sicherungNichtEinzurichten_data()
{
    QTest::addColumn<bool>("beschaedigt"); // the database in use
    QTest::addColumn<QStringList>("sql");  // what makes the copy refuse its migration
    QTest::addColumn<QString>("grund");
    const QStringList kennung {"ALTER TABLE Jahrgaenge ADD COLUMN JahrgKennung VarChar CONSTRAINT gesperrt CHECK "
                               "(JahrgKennung IS NULL)"};
    QTest::newRow("database intact") << false << kennung << "gesperrt";
    QTest::newRow("database damaged") << true << kennung << "gesperrt";
    // The start's repair of a subject's kind refused.
    QTest::newRow("the repair refused")
        << false
        << QStringList {"DROP TABLE Faecher",
                        "CREATE TABLE Faecher (FachNummer Integer, FachKuerzel VarChar, Fachname VarChar, Art Integer "
                        "CONSTRAINT ohneArt CHECK (Art IS NULL OR Art <> 3), BewFeld Integer)",
                        "INSERT INTO Faecher (FachKuerzel) VALUES ('Deu')"}
        << "ohneArt";
}

void TestReaktivierung::sicherungNichtEinzurichten()
{
    // A backup that takes no step of the start's migration (a constraint of
    // its own refuses the new JahrgKennung or the repair of a subject's
    // kind, as a file that cannot be written does): it does not take the
    // database's place unmigrated. The database in use
    // stays open as it was, its damage included; the chosen file as it was;
    // the reason told once, by the caller.
    QFETCH(bool, beschaedigt);
    QFETCH(QStringList, sql);
    QFETCH(QString, grund);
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
    ausfuehren(gewaehlt, sql);
    const QByteArray kopie = inhalt(gewaehlt);
    const QByteArray datenbank = inhalt(env.dbPath());

    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Zurueck));
    QCOMPARE(r.meldung, QStringLiteral("Die gewählte Datei ließ sich nicht für dieses Programm einrichten (Datenbankfehler: "
                                       "CHECK constraint failed: %1). Die bisherige Datenbank bleibt in Gebrauch.")
                            .arg(grund));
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
    // One line of what was done: which copy is in service.
    QCOMPARE(r.meldung, QStringLiteral("Die Sicherungskopie Ordalis(01.02. 10.30).rbd ist jetzt als Ordalis.rbd in Gebrauch."));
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
                                   "INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, Stufe) SELECT i, 'J' || i, "
                                   "'Studienstufe' FROM n";
        // As an older version made the file.
        const QStringList schritte = QStringList {QStringLiteral("PRAGMA journal_mode = WAL"),
                                                  QStringLiteral("PRAGMA wal_autocheckpoint = 0")}
                                + Schema::createStatements()
                                + Fixture::alterAufbau()
                                + QStringList {jahrgaenge.arg(1).arg(200), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"),
                                               jahrgaenge.arg(201).arg(400)};
        for (const QString &sql : schritte)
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

enum class Fehlschlag { Keiner, Leeren, Ersetzen, Entfernen };
Q_DECLARE_METATYPE(Fehlschlag)

void TestReaktivierung::austauschtabellenKommenMit_data()
{
    QTest::addColumn<Fehlschlag>("fehlschlag");
    QTest::newRow("put back") << Fehlschlag::Keiner;
    QTest::newRow("a full disk keeps the former state whole") << Fehlschlag::Leeren;
    QTest::newRow("a file that cannot take its place puts back the one before") << Fehlschlag::Ersetzen;
    QTest::newRow("a file that cannot go puts back those in place") << Fehlschlag::Entfernen;
}

void TestReaktivierung::austauschtabellenKommenMit()
{
    // The backup holds the exchange tables of its year groups as they
    // were: they come back, and one made since for a year group of the
    // database in service is gone. A step that fails leaves the former
    // database with its files.
    QFETCH(Fehlschlag, fehlschlag);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("Q3", "Studienstufe");
    const QString ordner = backupOrdner(env);
    const QDir prog(env.programFolder());
    const auto schreib = [&](const char *name, const QByteArray &text) {
        QCOMPARE(Dateischreiber::schreibe(prog.filePath(name), text), QString());
    };
    schreib("Blocknummern Q1.txt", "alt\n");
    schreib("Blocknummern Q3.txt", "drei\n");
    QVERIFY(Sicherungskopie());
    const QString kopie = QDir(ordner).filePath(QDir(ordner).entryList(QDir::Files).value(0));
    const QString gewaehlt = QDir(env.root()).filePath("gewaehlt.rbd");
    QVERIFY(QFile::copy(kopie, gewaehlt));
    Fixture::yearGroup("Q2", "Studienstufe");
    schreib("Blocknummern Q1.txt", "neu\n");
    schreib("Blocknummern Q2.txt", "zwei\n");
    QVERIFY(QFile::remove(prog.filePath("Blocknummern Q3.txt")));
    const QByteArray datenbank = inhalt(env.dbPath());

    if (fehlschlag == Fehlschlag::Leeren)
        Dateischreiber::testing::leerenScheitert = [](const QString &p) { return p.endsWith("Q3.txt"); };
    if (fehlschlag == Fehlschlag::Ersetzen)
        Dateischreiber::testing::ersetzenScheitert = [](const QString &p) { return p.endsWith("Q3.txt"); };
    // The exchange table of a year group made since goes with the put-back.
    if (fehlschlag == Fehlschlag::Entfernen)
        Dateischreiber::testing::entfernenScheitert = [](const QString &p) { return p.endsWith("Q2.txt"); };
    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    Dateischreiber::testing::leerenScheitert = nullptr;
    Dateischreiber::testing::ersetzenScheitert = nullptr;
    Dateischreiber::testing::entfernenScheitert = nullptr;
    QVERIFY(WahlenDB.isOpen());
    const QStringList dateien = prog.entryList({"Blocknummern*"}, QDir::Files | QDir::Hidden);
    if (fehlschlag != Fehlschlag::Keiner) {
        QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Zurueck));
        QCOMPARE(r.meldung, fehlschlag == Fehlschlag::Leeren
                                ? QStringLiteral("Die Datei \"Blocknummern Q3.txt\" kann nicht geschrieben werden (auf dem "
                                                 "Datenträger ist kein Platz mehr frei). Die bisherige Datenbank bleibt in "
                                                 "Gebrauch.")
                            : fehlschlag == Fehlschlag::Ersetzen
                                ? QStringLiteral("Die Datei \"Blocknummern Q3.txt\" kann nicht geschrieben werden "
                                                 "(Ein-/Ausgabefehler des Datenträgers). Die bisherige Datenbank bleibt in "
                                                 "Gebrauch.")
                                : QStringLiteral("Die Datei \"Blocknummern Q2.txt\" kann nicht entfernt werden (keine "
                                                 "Schreibberechtigung für die Datei oder ihren Ordner). Die bisherige "
                                                 "Datenbank bleibt in Gebrauch."));
        QCOMPARE(jahrgaenge(), (QStringList {"Q1", "Q2", "Q3"}));
        QCOMPARE(inhalt(env.dbPath()), datenbank);
        QCOMPARE(dateien, (QStringList {"Blocknummern Q1.txt", "Blocknummern Q2.txt"}));
        QCOMPARE(inhalt(prog.filePath("Blocknummern Q1.txt")), QByteArray("neu\n"));
        QCOMPARE(inhalt(prog.filePath("Blocknummern Q2.txt")), QByteArray("zwei\n"));
        QCOMPARE(prog.entryList({"Ordalis.rbd.neu*", "Ordalis.rbd.alt*"}, QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    QCOMPARE(r.meldung, QStringLiteral("Die Sicherungskopie gewaehlt.rbd ist jetzt als Ordalis.rbd in Gebrauch."));
    QCOMPARE(jahrgaenge(), (QStringList {"Q1", "Q3"}));
    QCOMPARE(dateien, (QStringList {"Blocknummern Q1.txt", "Blocknummern Q3.txt"}));
    QCOMPARE(inhalt(prog.filePath("Blocknummern Q1.txt")), QByteArray("alt\n"));
    QCOMPARE(inhalt(prog.filePath("Blocknummern Q3.txt")), QByteArray("drei\n"));
    // The database in service holds no copy of the files: a copy of it
    // would bring these back one day.
    QVERIFY(!Db::scalar("SELECT 1 FROM sqlite_master WHERE name = 'Sicherung_Dateien'").isValid());
    // The state replaced is in a backup of its own.
    QCOMPARE(QDir(ordner).entryList(QDir::Files).size(), 2);
}

void TestReaktivierung::handgemachteKopie_data()
{
    // A copy of the program's own backup, changed by hand: the statements
    // run on it, and why it is refused.
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QString>("grund");
    const QString einfuegen = "INSERT INTO Sicherung_Dateien VALUES (%1, x'41')";
    const QString keinName = "\"%1\" ist kein Name einer Austauschtabelle (\"Blocknummern <Jahrgang>.txt\").";
    QTest::newRow("another letter case")
        << QStringList {"UPDATE Sicherung_Dateien SET Name = 'blocknummern Q1.txt' WHERE Name = 'Blocknummern Q1.txt'"} << keinName.arg("blocknummern Q1.txt");
    QTest::newRow("the ending in capitals") << QStringList {einfuegen.arg("'Blocknummern Q1.TXT'")}
                                            << keinName.arg("Blocknummern Q1.TXT");
    QTest::newRow("without the prefix") << QStringList {einfuegen.arg("'Q2.TXT'")} << keinName.arg("Q2.TXT");
    QTest::newRow("the ending alone") << QStringList {einfuegen.arg("'.txt'")} << keinName.arg(".txt");
    QTest::newRow("the prefix and the ending alone") << QStringList {einfuegen.arg("'Blocknummern .txt'")}
                                                     << keinName.arg("Blocknummern .txt");
    QTest::newRow("empty") << QStringList {einfuegen.arg("''")} << "Eine der Austauschtabellen hat keinen Namen.";
    QTest::newRow("no name") << QStringList {einfuegen.arg("NULL")} << "Eine der Austauschtabellen hat keinen Namen.";
    QTest::newRow("a NUL byte") << QStringList {einfuegen.arg("'Blocknummern Q1' || char(0) || '.txt'")}
                                << "Der Name \"Blocknummern Q1?.txt\" enthält Steuerzeichen.";
    QTest::newRow("a path") << QStringList {einfuegen.arg("'Blocknummern ../Q1.txt'")}
                            << "Der Name \"Blocknummern ../Q1.txt\" enthält einen Pfad; Austauschtabellen liegen im "
                               "Ordner des Programms.";
    QTest::newRow("a Windows path") << QStringList {einfuegen.arg("'Blocknummern ..\\Q1.txt'")}
                                    << "Der Name \"Blocknummern ..\\Q1.txt\" enthält einen Pfad; Austauschtabellen liegen "
                                       "im Ordner des Programms.";
    QTest::newRow("a year group the copy does not hold")
        << QStringList {einfuegen.arg("'Blocknummern Q9.txt'")}
        << "Die Austauschtabelle \"Blocknummern Q9.txt\" gehört zu keinem Jahrgang der Sicherungskopie.";
    QTest::newRow("a year group only the database in service holds")
        << QStringList {"DELETE FROM Jahrgaenge WHERE Jahrgang = 'Q2'"}
        << "Die Austauschtabelle \"Blocknummern Q2.txt\" gehört zu keinem Jahrgang der Sicherungskopie.";
    QTest::newRow("twice") << QStringList {"ALTER TABLE Sicherung_Dateien RENAME TO alt",
                                           "CREATE TABLE Sicherung_Dateien (Name TEXT, Inhalt BLOB)",
                                           "INSERT INTO Sicherung_Dateien SELECT * FROM alt", "DROP TABLE alt",
                                           einfuegen.arg("'Blocknummern Q1.txt'")}
                           << "Die Austauschtabelle \"Blocknummern Q1.txt\" steht mehrmals in der Sicherungskopie.";
    QTest::newRow("other columns") << QStringList {"ALTER TABLE Sicherung_Dateien RENAME COLUMN Inhalt TO Daten"}
                                   << "Die Tabelle Sicherung_Dateien hat nicht genau die Spalten Name und Inhalt.";
    QTest::newRow("one column more") << QStringList {"ALTER TABLE Sicherung_Dateien ADD COLUMN Pfad TEXT"}
                                     << "Die Tabelle Sicherung_Dateien hat nicht genau die Spalten Name und Inhalt.";
    QTest::newRow("a view") << QStringList {"DROP TABLE Sicherung_Dateien",
                                            "CREATE VIEW Sicherung_Dateien AS SELECT 'Blocknummern Q1.txt' AS Name, "
                                            "x'41' AS Inhalt"}
                            << "Die Datei \"gewaehlt.rbd\" wird nicht als Datenbank übernommen: Sie enthält, was das "
                               "Programm nicht anlegt: die Sicht „Sicherung_Dateien“. Es wurde nichts geändert.";
    QTest::newRow("text for the bytes") << QStringList {"UPDATE Sicherung_Dateien SET Inhalt = 'abc' WHERE Name = 'Blocknummern Q1.txt'"}
                                        << "Der Inhalt der Austauschtabelle \"Blocknummern Q1.txt\" ist kein Dateiinhalt.";
    // The rest of the copy as a start checks it: a trigger would run with
    // the next ordinary change (this one deletes every student at a
    // rename), a missing table fails the first window that reads it.
    const QString alsDatenbank = "Die Datei \"gewaehlt.rbd\" wird nicht als Datenbank übernommen: %1 Es wurde nichts "
                                 "geändert.";
    const QString fremd = "Sie enthält, was das Programm nicht anlegt: %1.";
    QTest::newRow("a trigger")
        << QStringList {"CREATE TRIGGER leeren AFTER UPDATE ON Faecher BEGIN DELETE FROM Schueler; END"}
        << alsDatenbank.arg(fremd.arg("den Trigger „leeren“"));
    QTest::newRow("a view of its own") << QStringList {"CREATE VIEW Alle AS SELECT * FROM Schueler"}
                            << alsDatenbank.arg(fremd.arg("die Sicht „Alle“"));
    QTest::newRow("an index") << QStringList {"CREATE UNIQUE INDEX einmal ON Schueler (Name)"}
                              << alsDatenbank.arg(fremd.arg("den Index „einmal“"));
    QTest::newRow("without the table Faecher") << QStringList {"DROP TABLE Faecher"}
                                               << alsDatenbank.arg("Ihr fehlt die Tabelle Faecher.");
    QTest::newRow("a view for two tables")
        << QStringList {"DROP TABLE Faecher", "DROP TABLE Lehrer", "CREATE VIEW Faecher AS SELECT * FROM Kurse"}
        << alsDatenbank.arg("Ihr fehlen die Tabellen Faecher, Lehrer. " + fremd.arg("die Sicht „Faecher“"));
    // A column the migration does not add: every read of its table would
    // fail once the copy is in service; with the columns it adds missing
    // too, only the others are named.
    QTest::newRow("without a column") << QStringList {"ALTER TABLE Kurse DROP COLUMN Ort"}
                                      << alsDatenbank.arg("Ihrer Tabelle Kurse fehlt die Spalte Ort.");
    QTest::newRow("older, without two columns more")
        << (Fixture::alterAufbau()
            + QStringList {"ALTER TABLE Jahrgaenge DROP COLUMN Stufe", "ALTER TABLE Jahrgaenge DROP COLUMN NichtProfil"})
        << alsDatenbank.arg("Ihrer Tabelle Jahrgaenge fehlen die Spalten Stufe, NichtProfil.");
    QTest::newRow("a table and a column")
        << QStringList {"DROP TABLE Lehrer", "ALTER TABLE SchWahl_I DROP COLUMN R4"}
        << alsDatenbank.arg("Ihr fehlt die Tabelle Lehrer. Ihrer Tabelle SchWahl_I fehlt die Spalte R4.");
    QTest::newRow("a huge entry")
        << QStringList {"UPDATE Sicherung_Dateien SET Inhalt = zeroblob(2097152) WHERE Name = 'Blocknummern Q2.txt'"}
        << "Die Austauschtabelle \"Blocknummern Q2.txt\" ist mit 2097152 Bytes größer, als eine Austauschtabelle sein "
           "kann (höchstens 1048576 Bytes).";
}

void TestReaktivierung::handgemachteKopie()
{
    // A file the user picks may hold anything: whatever its table of files
    // holds beyond what the program writes, nothing is replaced, neither
    // the database nor a file of the folder, and the user hears why.
    QFETCH(QStringList, sql);
    QFETCH(QString, grund);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("Q2", "Studienstufe");
    const QString sicherungen = backupOrdner(env);
    const QDir prog(env.programFolder());
    schreiben(prog.filePath("Blocknummern Q1.txt"), "eins\n");
    schreiben(prog.filePath("Blocknummern Q2.txt"), "zwei\n");
    schreiben(prog.filePath("Q2.TXT"), "eigene Datei\n");
    QVERIFY(Sicherungskopie());
    const QString gewaehlt = QDir(env.root()).filePath("gewaehlt.rbd");
    QVERIFY(QFile::copy(QDir(sicherungen).filePath(QDir(sicherungen).entryList(QDir::Files).value(0)), gewaehlt));
    ausfuehren(gewaehlt, sql);
    schreiben(prog.filePath("Blocknummern Q1.txt"), "seitdem\n");
    const QMap<QString, QByteArray> vorher = ordner(env.programFolder());
    const QByteArray kopie = inhalt(gewaehlt);
    env.dialogs.clear();

    int gesichert = 0;
    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [&] {
        ++gesichert;
        return Sicherungskopie();
    });
    QCOMPARE(r.meldung, grund.startsWith("Die Datei")
                            ? grund
                            : QStringLiteral("Die Austauschtabellen der Datei \"gewaehlt.rbd\" werden nicht übernommen: "
                                             "%1 Es wurde nichts geändert.")
                                  .arg(grund));
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Abgelehnt));
    QCOMPARE(gesichert, 0);
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(WahlenDB.isOpen());
    QCOMPARE(jahrgaenge(), (QStringList {"Q1", "Q2"}));
    QCOMPARE(ordner(env.programFolder()), vorher);
    QCOMPARE(inhalt(gewaehlt), kopie);
    QCOMPARE(QDir(sicherungen).entryList(QDir::Files).size(), 1);
}

void TestReaktivierung::guteKopieOhneSpur()
{
    // The program's own backup comes back whole; the database in service
    // then has no table of the files and not the space it took. A file of
    // the folder that is no exchange table of a year group here or there
    // stays as it is, however like one its name looks.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("Q2", "Studienstufe");
    const QString sicherungen = backupOrdner(env);
    const QDir prog(env.programFolder());
    const QByteArray q1(60 * 1024, 'a'), q2(60 * 1024, 'b');
    schreiben(prog.filePath("Blocknummern Q1.txt"), q1);
    schreiben(prog.filePath("Blocknummern Q2.txt"), q2);
    const QMap<QString, QByteArray> fremde {{"Q2.TXT", "eigene Datei\n"},
                                            {"Blocknummern Q1.TXT", "groß geschrieben\n"},
                                            {"Blocknummern Alt.txt", "kein Jahrgang\n"},
                                            {"Notizen.txt", "Notizen\n"}};
    for (auto f = fremde.cbegin(); f != fremde.cend(); ++f)
        schreiben(prog.filePath(f.key()), f.value());
    QVERIFY(Sicherungskopie());
    const QString gewaehlt = QDir(env.root()).filePath("gewaehlt.rbd");
    QVERIFY(QFile::copy(QDir(sicherungen).filePath(QDir(sicherungen).entryList(QDir::Files).value(0)), gewaehlt));
    // Since then: one file changed, one gone, a new year group with its own.
    schreiben(prog.filePath("Blocknummern Q1.txt"), "neu\n");
    QVERIFY(QFile::remove(prog.filePath("Blocknummern Q2.txt")));
    Fixture::yearGroup("Q3", "Studienstufe");
    schreiben(prog.filePath("Blocknummern Q3.txt"), "drei\n");

    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    QCOMPARE(r.meldung, QStringLiteral("Die Sicherungskopie gewaehlt.rbd ist jetzt als Ordalis.rbd in Gebrauch."));
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    QCOMPARE(jahrgaenge(), (QStringList {"Q1", "Q2"}));
    QMap<QString, QByteArray> erwartet = fremde;
    erwartet.insert("Blocknummern Q1.txt", q1);
    erwartet.insert("Blocknummern Q2.txt", q2);
    QMap<QString, QByteArray> jetzt = ordner(env.programFolder());
    jetzt.remove("Ordalis.rbd");
    QCOMPARE(jetzt, erwartet);
    QVERIFY(!Db::scalar("SELECT 1 FROM sqlite_master WHERE name = 'Sicherung_Dateien'").isValid());
    QCOMPARE(Db::scalar("PRAGMA freelist_count").toInt(), 0);
    QCOMPARE(QFileInfo(env.dbPath()).size(),
             Db::scalar("PRAGMA page_count").toLongLong() * Db::scalar("PRAGMA page_size").toLongLong());
}

void TestReaktivierung::vollerDatentraeger()
{
    // The disk full once the program's own backup is made: the message
    // names the file and the reason; the database and its files stay as
    // they were, and the database takes changes again once there is room.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    const QString sicherungen = backupOrdner(env);
    const QDir prog(env.programFolder());
    schreiben(prog.filePath("Blocknummern Q1.txt"), "vorher\n");
    QVERIFY(Sicherungskopie());
    const QString gewaehlt = QDir(env.root()).filePath("gewaehlt.rbd");
    QVERIFY(QFile::copy(QDir(sicherungen).filePath(QDir(sicherungen).entryList(QDir::Files).value(0)), gewaehlt));
    schreiben(prog.filePath("Blocknummern Q1.txt"), "seitdem\n");
    const QMap<QString, QByteArray> vorher = ordner(env.programFolder());
    const qint64 grenze = QFileInfo(env.dbPath()).size() / 2;

    std::optional<Dateigrenze> voll;
    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [&] {
        const bool ok = Sicherungskopie();
        voll.emplace(grenze);
        return ok && voll->gesetzt();
    });
    voll.reset();
    // The system refuses the write for the file's size: SQLite says "full"
    // only for a full file system.
    QCOMPARE(r.meldung, QStringLiteral("Die gewählte Datei gewaehlt.rbd konnte nicht in den Ordner der Datenbank kopiert "
                                       "werden (der Datenträger ist voll, oder die Datei wird zu groß für ihn). Die "
                                       "bisherige Datenbank bleibt in Gebrauch."));
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Zurueck));
    QVERIFY(WahlenDB.isOpen());
    QCOMPARE(ordner(env.programFolder()), vorher);
    QVERIFY(Db::transaction([] { Fixture::yearGroup("Q2", "Studienstufe"); }));
}

using Schritt = Reaktivierung::testing::Schritt;
Q_DECLARE_METATYPE(Schritt)

void TestReaktivierung::abgebrochenerLauf_data()
{
    QTest::addColumn<Schritt>("schritt");        // the kill after it
    QTest::addColumn<bool>("abgeschlossen");     // the next start finishes, else undoes
    QTest::addColumn<bool>("ohneJournal");       // the journal lost as well
    QTest::addColumn<QByteArray>("q1BeimAbbruch"); // the exchange table of Q1 as the kill left it (empty: as it was)
    QTest::addColumn<QString>("meldung");
    const QString unterbrochen =
        "Das Reaktivieren der Sicherungskopie „gewaehlt.rbd“ wurde beim letzten Lauf unterbrochen. ";
    const QString rueckgaengig = unterbrochen + "Es ist jetzt rückgängig gemacht: Die bisherige Datenbank ist wieder in "
                                                "Gebrauch.";
    const QString fertig = unterbrochen + "Es ist jetzt abgeschlossen: Die Sicherungskopie ist die Datenbank.";
    QTest::newRow("the copy beside the database") << Schritt::JournalAngelegt << false << false << QByteArray()
                                                  << rueckgaengig;
    QTest::newRow("between the two renames") << Schritt::DatenbankBeiseite << false << false << QByteArray()
                                             << rueckgaengig;
    QTest::newRow("the copy in place, not opened") << Schritt::KopieAnDerStelle << false << false << QByteArray()
                                                   << rueckgaengig;
    QTest::newRow("the copy brought up to date") << Schritt::Eingerichtet << false << false << QByteArray()
                                                 << rueckgaengig;
    QTest::newRow("one exchange table in place")
        << Schritt::Eingerichtet << false << false << QByteArray("eins\n")
        << rueckgaengig + " Die Austauschtabelle \"Blocknummern Q1.txt\" wurde auf den Stand der Datenbank zurückgesetzt.";
    QTest::newRow("the exchange tables in place") << Schritt::DateienEingesetzt << true << false << QByteArray()
                                                  << fertig;
    QTest::newRow("the former file gone") << Schritt::AltEntfernt << true << false << QByteArray() << fertig;
    // Without the journal the database beside its name is named and taken
    // back, never hidden behind a new database.
    QTest::newRow("between the renames, the journal lost")
        << Schritt::DatenbankBeiseite << false << true << QByteArray()
        << "Die Datenbank „%1“ fehlt. Daneben liegt „Ordalis.rbd.alt“ (geändert am %2), „Ordalis.rbd.neu“ (geändert am "
           "%3): wohl die Datenbank eines abgebrochenen Reaktivierens einer Sicherungskopie.";
}

void TestReaktivierung::abgebrochenerLauf()
{
    // The program killed after each step of a put-back: the next start
    // finds the folder as the kill left it and finishes the put-back or
    // undoes it, and says which.
    QFETCH(Schritt, schritt);
    QFETCH(bool, abgeschlossen);
    QFETCH(bool, ohneJournal);
    QFETCH(QByteArray, q1BeimAbbruch);
    QFETCH(QString, meldung);
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("Q2", "Studienstufe");
    const QString sicherungen = backupOrdner(env);
    const QDir prog(env.programFolder());
    schreiben(prog.filePath("Blocknummern Q1.txt"), "eins\n");
    schreiben(prog.filePath("Blocknummern Q2.txt"), "zwei\n");
    QVERIFY(Sicherungskopie());
    const QString gewaehlt = QDir(env.root()).filePath("gewaehlt.rbd");
    QVERIFY(QFile::copy(QDir(sicherungen).filePath(QDir(sicherungen).entryList(QDir::Files).value(0)), gewaehlt));
    // Since then: one file changed, a year group with its own.
    schreiben(prog.filePath("Blocknummern Q1.txt"), "seitdem\n");
    Fixture::yearGroup("Q3", "Studienstufe");
    schreiben(prog.filePath("Blocknummern Q3.txt"), "drei\n");

    QMap<QString, QByteArray> beimAbbruch;
    Reaktivierung::testing::nachSchritt = [&](Schritt s) {
        if (s == schritt)
            beimAbbruch = ordner(env.programFolder());
    };
    const Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    Reaktivierung::testing::nachSchritt = nullptr;
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    QVERIFY(!beimAbbruch.isEmpty());
    QCOMPARE(beimAbbruch.contains("Ordalis.journal"), true);
    if (ohneJournal)
        beimAbbruch.remove("Ordalis.journal");
    if (!q1BeimAbbruch.isEmpty())
        beimAbbruch.insert("Blocknummern Q1.txt", q1BeimAbbruch);

    // The kill: the folder as it was then.
    env.closeDatabase();
    for (const QString &name : QDir(env.programFolder()).entryList(QDir::Files | QDir::Hidden))
        if (!beimAbbruch.contains(name))
            QVERIFY(QFile::remove(prog.filePath(name)));
    for (auto d = beimAbbruch.cbegin(); d != beimAbbruch.cend(); ++d) {
        QFile::remove(prog.filePath(d.key()));
        schreiben(prog.filePath(d.key()), d.value());
    }
    const auto geaendert = [&](const char *name) {
        return QFileInfo(prog.filePath(name)).lastModified().toString("dd.MM.yyyy HH:mm");
    };
    if (ohneJournal) {
        meldung = meldung.arg(QDir::toNativeSeparators(env.dbPath()), geaendert("Ordalis.rbd.alt"),
                              geaendert("Ordalis.rbd.neu"));
    }

    env.dialogs.clear();
    if (ohneJournal)
        env.dialogs.answers << "Verwenden";
    QVERIFY(DatabaseStage::run());
    QCOMPARE(env.dialogs.texts().value(0), meldung);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(WahlenDB.isOpen());
    QVERIFY(!QFileInfo::exists(prog.filePath("Ordalis.journal")));
    QMap<QString, QByteArray> dateien;
    for (const QString &name : prog.entryList({"Blocknummern*"}, QDir::Files))
        dateien.insert(name, inhalt(prog.filePath(name)));
    if (abgeschlossen) {
        QCOMPARE(jahrgaenge(), (QStringList {"Q1", "Q2"}));
        QCOMPARE(dateien, (QMap<QString, QByteArray> {{"Blocknummern Q1.txt", "eins\n"}, {"Blocknummern Q2.txt", "zwei\n"}}));
    } else {
        QCOMPARE(jahrgaenge(), (QStringList {"Q1", "Q2", "Q3"}));
        QCOMPARE(dateien, (QMap<QString, QByteArray> {{"Blocknummern Q1.txt", "seitdem\n"},
                                                      {"Blocknummern Q2.txt", "zwei\n"},
                                                      {"Blocknummern Q3.txt", "drei\n"}}));
    }
    // Nothing left beside the database but, without the journal, the copy
    // that was on its way in (named at the start).
    QCOMPARE(prog.entryList({"Ordalis.rbd.*"}, QDir::Files),
             (ohneJournal ? QStringList {"Ordalis.rbd.lock", "Ordalis.rbd.neu"} : QStringList {"Ordalis.rbd.lock"}));
    // The database works on: a change is stored.
    QVERIFY(Db::transaction([] { Fixture::yearGroup("Q4", "Vorstufe"); }));
}

QTEST_MAIN(TestReaktivierung)
#include "tst_reaktivierung.moc"
