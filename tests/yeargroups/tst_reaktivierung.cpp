// A backup put back into service, on temporary files: whatever is chosen
// and whatever fails, the database in use stays intact and open.
#include "support/TestEnv.h"

#include "app/Backup.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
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

// The year groups of the open database, read through the program's connection.
QStringList jahrgaenge()
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY Jahrgang")))
        out << r.value(0).toString();
    return out;
}
} // namespace

void TestReaktivierung::erfolg()
{
    TestEnv env;
    Fixture::yearGroup("ALT", "Studienstufe");
    const QString ordner = backupOrdner(env);
    const QByteArray alt = inhalt(env.dbPath());
    // A backup copy named by date and time, somewhere else.
    const QString gewaehlt = sicherungsdatei(QDir(env.root()).filePath("Ordalis(01.02. 10.30).rbd"), "NEU");

    const Reaktivierung::Ergebnis r =
        Reaktivierung::reaktiviere(gewaehlt, env.dbPath(), [] { return Sicherungskopie(); });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    QCOMPARE(r.meldung, QString());
    QVERIFY(WahlenDB.isOpen());
    QCOMPARE(WahlenDB.databaseName(), env.dbPath());
    QCOMPARE(jahrgaenge(), QStringList {"NEU"});
    // The former database is in the backup folder; the picked file is gone,
    // and nothing is left over beside the database.
    const QStringList kopien = QDir(ordner).entryList(QDir::Files);
    QCOMPARE(kopien.size(), 1);
    QCOMPARE(inhalt(QDir(ordner).filePath(kopien.first())), alt);
    QVERIFY(!QFileInfo::exists(gewaehlt));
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

QTEST_MAIN(TestReaktivierung)
#include "tst_reaktivierung.moc"
