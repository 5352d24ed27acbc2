// A damaged page of the school database file ends writing for the run:
// every later try of an action is refused as the first was, nothing reaches
// the file, reading goes on, and a backup put back into service lifts the
// refusal. And a save waits for another program's write lock the same way
// whatever it does first.
#include "support/TestEnv.h"

#include "app/Backup.h"
#include "app/DatabaseStage.h"
#include "choices/Profilwahl.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/Counting.h"
#include "yeargroups/Reaktivierung.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

using namespace globalsModule;

class TestDamage : public QObject {
    Q_OBJECT
private slots:
    void actionTwiceRefusedTwice_data();
    void actionTwiceRefusedTwice();
    void statementOutsideTransactionRefused();
    void damagedPageNeverReadAsRows();
    void backupPutBackLiftsTheRefusal();
    void lockedDatabaseWaitsWhateverComesFirst_data();
    void lockedDatabaseWaitsWhateverComesFirst();
};

struct Aufbau {
    qint64 anna = 0;
    qint64 ben = 0;
};
using Aktion = std::function<bool(const Aufbau &)>;
Q_DECLARE_METATYPE(Aktion)

namespace {

// Year group 11 (main phase): two students, their large-area choices, base
// courses, a placed course and a profile course, memberships.
Aufbau aufbauen()
{
    Aufbau a;
    Fixture::yearGroup("11", "Studienstufe", {{"JahrgFaecher", "Deu, Eng"}, {"JahrgProfile", "PA1"}});
    a.anna = Fixture::student("11", "Arndt", "Anna");
    a.ben = Fixture::student("11", "Brandt", "Ben");
    const qint64 deu0 = Fixture::course("11", 3, "Deu", "0", "K");
    const qint64 deu1 = Fixture::course("11", 3, "Deu", "1", "K", 3);
    const qint64 eng0 = Fixture::course("11", 3, "Eng", "0", "K");
    Fixture::course("11", 8, "PA1", "0", "P");
    Fixture::choiceII("11", a.anna, "Deu", "3", "K");
    Fixture::choiceII("11", a.ben, "Deu", "3", "K");
    Fixture::choiceII("11", a.ben, "Eng", "3", "K");
    Fixture::membership(a.anna, deu1, "11", 3);
    Fixture::membership(a.ben, deu0, "11", 3);
    Fixture::membership(a.ben, eng0, "11", 3);
    Fixture::choiceI("11", a.anna, 1, {"Bio", "Che", "", ""});
    Fixture::teacher("MUE", "Frau", "Müller");
    return a;
}

// Every table but the damaged one.
QStringList stand(const QString &ohne = QStringLiteral("Kurse"))
{
    QStringList s;
    for (const char *t : {"Jahrgaenge", "Schueler", "Lehrer", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        if (ohne != QLatin1String(t))
            s << QString::fromLatin1(t) << Fixture::snapshot(QString::fromLatin1(t));
    return s;
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Garbage in the table's page of the closed file, then the file opened
// again as the program opens it.
void beschaedigen(TestEnv &env, const QString &tabelle)
{
    env.closeDatabase();
    Fixture::zeroCellPointers(env.dbPath(), tabelle);
    env.openDatabase(env.dbPath(), false);
}

// The refusal: it names the database and the way back to a sound one.
bool verweigert(const QString &text, const TestEnv &env)
{
    return text.contains(QStringLiteral("Die Datenbank %1 ist beschädigt.").arg(QDir::toNativeSeparators(env.dbPath())))
           && text.contains(QStringLiteral("Sicherungskopie reaktivieren"));
}

QString backupOrdner(const TestEnv &env)
{
    const QString ordner = QDir(env.root()).filePath(QStringLiteral("Sicherungskopien"));
    QDir().mkpath(ordner);
    SicherungsPfad = QDir::toNativeSeparators(ordner);
    return ordner;
}

// The program's actions of the profile choice window: its save reads the
// student's row first, its rebuild ("Wahl rekonstruieren") deletes first.
bool profilSpeichern(const Aufbau &a) { return Profilwahl::speichern("11", a.anna, {"PA1", "", ""}); }
bool rekonstruieren(const Aufbau &) { return Profilwahl::rekonstruieren(Jahrgang::laden("11")); }

} // namespace

void TestDamage::actionTwiceRefusedTwice_data()
{
    QTest::addColumn<Aktion>("aktion");
    QTest::addColumn<QString>("tabelle");
    QTest::newRow("rebuild of the memberships, memberships damaged") << Aktion(rekonstruieren) << "SchKurse";
    QTest::newRow("rebuild of the memberships, courses damaged") << Aktion(rekonstruieren) << "Kurse";
    QTest::newRow("profile choice saved, courses damaged") << Aktion(profilSpeichern) << "Kurse";
}

void TestDamage::actionTwiceRefusedTwice()
{
    QFETCH(Aktion, aktion);
    QFETCH(QString, tabelle);
    TestEnv env;
    const Aufbau a = aufbauen();
    const QStringList vorher = stand(tabelle);
    beschaedigen(env, tabelle);
    const QByteArray datei = inhalt(env.dbPath());

    const bool erster = aktion(a);
    const bool zweiter = aktion(a);
    // Reading goes on, through a connection that waits as long as before.
    QCOMPARE(stand(tabelle), vorher);
    QCOMPARE(inhalt(env.dbPath()), datei);
    QVERIFY(!erster);
    QVERIFY(!zweiter);
    const QStringList texte = env.dialogs.texts();
    QCOMPARE(texte.size(), 2);
    QVERIFY2(texte[0].startsWith("Datenbankfehler: Die Datenbank ") && texte[0].endsWith(" (Fehler 11)") && verweigert(texte[0], env), qPrintable(texte[0]));
    // The second try is refused before it starts: the refusal alone.
    QVERIFY2(verweigert(texte[1], env), qPrintable(texte[1]));
    QCOMPARE(texte[1], Db::schadenMeldung());
    QCOMPARE(Db::scalar("PRAGMA busy_timeout").toInt(), 3000);
}

void TestDamage::statementOutsideTransactionRefused()
{
    TestEnv env;
    aufbauen();
    beschaedigen(env, "Kurse");
    QVERIFY(!Profilwahl::rekonstruieren(Jahrgang::laden("11")));
    const QByteArray datei = inhalt(env.dbPath());
    env.dialogs.clear();
    try {
        Db::exec("INSERT INTO Lehrer (LehrerKuerzel, LehrerName) VALUES ('NEU', 'Neu')");
        QFAIL("a change outside the transaction helper reached the damaged file");
    } catch (const Db::Error &e) {
        QVERIFY2(verweigert(e.message, env), qPrintable(e.message));
    }
    QVERIFY_THROWS_EXCEPTION(Db::Error, Db::exec("DELETE FROM SchKurse"));
    QCOMPARE(inhalt(env.dbPath()), datei);
    QCOMPARE(Fixture::count("Lehrer"), 1);
    QCOMPARE(Fixture::count("SchKurse"), 3);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestDamage::damagedPageNeverReadAsRows()
{
    // The counts of a course window over a page whose cell pointers are
    // overwritten: without the cell check SQLite reads the rows as NULLs
    // and the count is 0; after a failure the same connection would read
    // the page from its cache that way.
    TestEnv env;
    const Aufbau a = aufbauen();
    QCOMPARE(FachSummeR(1, "Jahrgang = ? AND Art = ? AND Fach1 = ?", {"11", 1, "Bio"}), 1);
    beschaedigen(env, "SchWahl_I");
    for (int versuch = 1; versuch <= 2; ++versuch) {
        try {
            const int n = FachSummeR(1, "Jahrgang = ? AND Art = ? AND Fach1 = ?", {"11", 1, "Bio"});
            QFAIL(qPrintable(QStringLiteral("try %1 read the damaged page as rows: %2").arg(versuch).arg(n)));
        } catch (const Db::Error &e) {
            QCOMPARE(e.code.toInt() & 0xFF, 11);
        }
    }
    QVERIFY(InklusionsSchueler(a.anna) == false); // other tables read on
}

void TestDamage::backupPutBackLiftsTheRefusal()
{
    TestEnv env;
    const QString ordner = backupOrdner(env);
    const Aufbau a = aufbauen();
    QVERIFY(Sicherungskopie());
    const QStringList sicherungen = QDir(ordner).entryList({"*.rbd"}, QDir::Files);
    QCOMPARE(sicherungen.size(), 1);
    const QString sicherung = QDir(ordner).filePath(sicherungen[0]);
    beschaedigen(env, "Kurse");
    QVERIFY(!Profilwahl::rekonstruieren(Jahrgang::laden("11")));

    // A failed replacement opens the damaged file again: still refused.
    Reaktivierung::Ergebnis r = Reaktivierung::reaktiviere(sicherung, env.dbPath(), [] { return false; });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Zurueck));
    env.dialogs.clear();
    QVERIFY(!Profilwahl::rekonstruieren(Jahrgang::laden("11")));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(verweigert(env.dialogs.lastText(), env), qPrintable(env.dialogs.lastText()));
    QVERIFY_THROWS_EXCEPTION(Db::Error, Db::exec("DELETE FROM SchKurse"));

    // The program's own backup first, of the damaged file as it is; then the
    // sound backup takes its place and takes changes again.
    env.dialogs.clear();
    r = Reaktivierung::reaktiviere(sicherung, env.dbPath(), [] { return Sicherungskopie(); });
    QVERIFY2(r.ausgang == Reaktivierung::Ausgang::Reaktiviert, qPrintable(r.meldung));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().startsWith("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert. Die Datenbank "
                                               "ist beschädigt"),
             qPrintable(env.dialogs.lastText()));
    const QStringList beschaedigte = QDir(ordner).entryList({"* beschädigt.rbd"}, QDir::Files);
    QCOMPARE(beschaedigte.size(), 1);
    QVERIFY(env.dialogs.lastText().contains(beschaedigte[0]));

    env.dialogs.clear();
    QVERIFY(Profilwahl::speichern("11", a.ben, {"PA1", "", ""}));
    QVERIFY(Profilwahl::rekonstruieren(Jahrgang::laden("11")));
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(Fixture::rows("SELECT SchNummer FROM SchKurse ORDER BY SchNummer"),
             (QList<QVariantList> {{a.anna}, {a.ben}, {a.ben}}));
    QCOMPARE(Fixture::count("SchWahl_I", "SchNummer = ? AND Art = 8", {a.ben}), 1);
}

void TestDamage::lockedDatabaseWaitsWhateverComesFirst_data()
{
    QTest::addColumn<Aktion>("aktion");
    QTest::newRow("reads first") << Aktion(profilSpeichern);
    QTest::newRow("writes first") << Aktion(rekonstruieren);
}

void TestDamage::lockedDatabaseWaitsWhateverComesFirst()
{
    QFETCH(Aktion, aktion);
    TestEnv env;
    const Aufbau a = aufbauen();
    const QStringList vorher = stand() + Fixture::snapshot("Kurse");
    QCOMPARE(Db::scalar("PRAGMA busy_timeout").toInt(), 3000);
    // The program's busy time, shortened for the test.
    constexpr int warten = 400;
    WahlenDB.close();
    WahlenDB.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(warten));
    QVERIFY(WahlenDB.open() && Db::einrichten(WahlenDB));
    // Another program in the middle of a change.
    const QString andere = QStringLiteral("anderes_Programm");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), andere);
        db.setDatabaseName(env.dbPath());
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
        QElapsedTimer uhr;
        uhr.start();
        QVERIFY(!aktion(a));
        const qint64 gewartet = uhr.elapsed();
        QVERIFY2(gewartet >= warten - 20, qPrintable(QStringLiteral("gave up after %1 ms").arg(gewartet)));
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(andere);
    QCOMPARE(env.dialogs.texts(),
             QStringList {QStringLiteral("Datenbankfehler: Die Datenbank %1 wird gerade von einem anderen Programm "
                                         "benutzt, das sie gesperrt hält. Bitte warten, bis es fertig ist (oder es "
                                         "beenden), und es dann noch einmal versuchen. (Fehler 5)")
                              .arg(QDir::toNativeSeparators(env.dbPath()))});
    QCOMPARE(stand() + Fixture::snapshot("Kurse"), vorher);
    // The lock gone, the same action is stored.
    QVERIFY(aktion(a));
}

QTEST_MAIN(TestDamage)
#include "tst_damage.moc"
