// Opening a sibling program's database: plain, encrypted with the
// passphrase of the settings, or not at all; nothing of it is written, no
// plain copy outlives the connection, the passphrase is never shown.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/Geschwister.h"
#include "yeargroups/GeschwisterFixture.h"

#include <QtTest>

#include <optional>

using namespace globalsModule;

// The data-driven slot runs one opening for each kind of file and checks access, reason and what
// is left on disk. The other slots check the report on missing tables and columns, the failure on
// an unreadable table, and the default paths.
class TestGeschwister : public QObject {
    Q_OBJECT
private slots:
    void oeffnen_data();
    void oeffnen();
    void fehlendeSpalte();
    void standardPfad();
};

namespace {
// Returns an empty array if the file cannot be opened, so for the missing file the later
// comparison is empty against empty.
QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

void TestGeschwister::oeffnen_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<int>("zugang"); // -1: does not open
    QTest::addColumn<QString>("grund");
    QTest::newRow("klar") << "klar" << int(Geschwister::Datenbank::Zugang::Klar) << "";
    QTest::newRow("verschlüsselt") << "schluessel" << int(Geschwister::Datenbank::Zugang::MitSchluessel) << "";
    QTest::newRow("anderer Schlüssel") << "anders" << -1 << "";
    QTest::newRow("Textdatei") << "text" << -1 << "";
    QTest::newRow("fehlt") << "fehlt" << -1 << "Die Datei";
    QTest::newRow("die Schuldatenbank") << "schule" << -1 << "Die gewählte Datei ist die Datenbank dieses Programms";
    QTest::newRow("beschädigt") << "beschaedigt" << -1 << "Die Datenbank klar.rbd ist beschädigt (";
    QTest::newRow("gesperrt") << "gesperrt" << -1
                              << "Die Datenbank klar.rbd ist gesperrt: Ein anderes Programm (wohl das Schwesterprogramm) "
                                 "schreibt gerade darin.";
}

void TestGeschwister::oeffnen()
{
    QFETCH(QString, fall);
    QFETCH(int, zugang);
    QFETCH(QString, grund);
    TestEnv env;
    const QString klar = QDir(env.root()).filePath("klar.rbd");
    {
        GeschwisterFixture::Datei d(klar);
        d.sql("CREATE TABLE Jahrgaenge (Jahrgang)");
        d.sql("INSERT INTO Jahrgaenge VALUES ('7a')");
    }
    QString pfad = klar;
    if (fall == "schluessel" || fall == "anders") {
        pfad = QDir(env.root()).filePath("Lunaris.rbd");
        // Both cases encrypt the file; "anders" uses a passphrase other than the one handed to
        // oeffne below.
        QVERIFY(GeschwisterFixture::verschluesseln(klar, pfad, fall == "schluessel" ? Geschwisterschluessel : "andere"));
    } else if (fall == "text") {
        pfad = QDir(env.root()).filePath("text.rbd");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Name;Vorname\n");
    } else if (fall == "fehlt") {
        pfad = QDir(env.root()).filePath("fehlt.rbd");
    } else if (fall == "schule") {
        pfad = env.dbPath();
    } else if (fall == "beschaedigt") {
        Fixture::zeroCellPointers(klar, "Jahrgaenge");
    }
    // The sibling program in the middle of writing.
    std::optional<GeschwisterFixture::Datei> schreibend;
    if (fall == "gesperrt") {
        schreibend.emplace(klar);
        // The exclusive lock lasts until the ROLLBACK further down. That comes before the bytes
        // are compared.
        schreibend->sql("BEGIN EXCLUSIVE");
    }
    const QByteArray vorher = inhalt(pfad);
    const QStringList schule = Fixture::snapshot("Jahrgaenge");
    // Preset with a text no case expects: where the reason must be empty, the test passes only if
    // oeffne clears it.
    QString warum = "unverändert";
    QString kopie;
    {
        const auto db = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel, &warum);
        QCOMPARE(db ? int(db->zugang()) : -1, zugang);
        if (db) {
            QVERIFY(db->hatJahrgang("7a"));
            QVERIFY(!db->hatJahrgang("7b"));
            kopie = db->kopie();
            // Only an encrypted file has a plain copy; a plain one is opened without it and
            // returns an empty path.
            QCOMPARE(kopie.isEmpty(), zugang == int(Geschwister::Datenbank::Zugang::Klar));
            QVERIFY(kopie.isEmpty() || QFileInfo::exists(kopie));
        } else {
            // An empty grund asks for an empty reason. Otherwise the beginning is enough, because
            // some messages go on with details.
            QVERIFY2(grund.isEmpty() ? warum.isEmpty() : warum.startsWith(grund), qPrintable(warum));
        }
    }
    // The plain copy goes with the connection; the file is as it was.
    QVERIFY(kopie.isEmpty() || !QFileInfo::exists(QFileInfo(kopie).path()));
    if (schreibend)
        schreibend->sql("ROLLBACK");
    QCOMPARE(inhalt(pfad), vorher);
    QCOMPARE(Fixture::snapshot("Jahrgaenge"), schule);
    QVERIFY(!warum.contains(Geschwisterschluessel));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestGeschwister::fehlendeSpalte()
{
    TestEnv env(false);
    const QString pfad = QDir(env.root()).filePath("Tavelor.rbd");
    {
        GeschwisterFixture::Datei d(pfad);
        d.sql("CREATE TABLE Lehrer (lehrerkuerzel, LehrerName)");
    }
    const auto db = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(db);
    // Table columns are matched without regard to letter case, lehrerkuerzel against
    // LehrerKuerzel, and an empty string means nothing is missing.
    QCOMPARE(db->fehlt({{"Lehrer", {"LehrerKuerzel", "LEHRERNAME"}}}), QString());
    QCOMPARE(db->fehlt({{"Lehrer", {"LehrerKuerzel", "LehrerAnrede"}}}),
             QStringLiteral("In der Datenbank Tavelor.rbd fehlt in der Tabelle Lehrer die Spalte LehrerAnrede. Es wurde "
                            "nichts übernommen."));
    QCOMPARE(db->fehlt({{"Faecher", {"FachKuerzel"}}}),
             QStringLiteral("In der Datenbank Tavelor.rbd fehlt die Tabelle Faecher. Es wurde nichts übernommen."));
    // A table that is not there does not hold the year group; one that
    // cannot be read is a failure, not an answer.
    QVERIFY(!db->hatJahrgang("7a"));
    {
        GeschwisterFixture::Datei d(pfad);
        d.sql("CREATE TABLE heil (Jahrgang)");
        d.sql("INSERT INTO heil VALUES ('7a')");
        // The expression yields the smallest 64-bit integer, whose absolute value does not fit, so
        // SQLite's abs raises an error. Creating the view succeeds, because the condition is
        // evaluated only when the view is read.
        d.sql("CREATE VIEW Jahrgaenge AS SELECT Jahrgang FROM heil WHERE abs(-9223372036854775807 - 1) > 0");
    }
    QVERIFY_THROWS_EXCEPTION(Db::Error, db->hatJahrgang("7a"));
}

void TestGeschwister::standardPfad()
{
    TestEnv env(false);
    QCOMPARE(Geschwister::standardPfad(Geschwister::Programm::SEKI), QDir(env.root()).filePath("SEKI/Lunaris.rbd"));
    QCOMPARE(Geschwister::standardPfad(Geschwister::Programm::Oberstufe),
             QDir(env.root()).filePath("Oberstufe/Tavelor.rbd"));
}

QTEST_MAIN(TestGeschwister)
#include "tst_geschwister.moc"
