#include "support/Dateigrenze.h"
#include "support/TestEnv.h"

#include "common/text/Dateischreiber.h"
#include "common/text/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The one writer of the program's files: whole or not at all.
class TestDateischreiber : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Dateischreiber::testing::leerenScheitert = nullptr; }
    void schreibtGanz();
    void scheitertOhneSchaden_data();
    void scheitertOhneSchaden();
    void entwurfErstBeimErsetzen();
};

namespace {
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}
} // namespace

void TestDateischreiber::schreibtGanz()
{
    TestEnv env(false);
    const QString pfad = QDir(env.root()).filePath("Ordalis.pref");
    const QFileDevice::Permissions nurNutzer = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QCOMPARE(Dateischreiber::schreibe(pfad, "eins\n", nurNutzer), QString());
    QCOMPARE(Dateischreiber::schreibe(pfad, "zwei\n", nurNutzer), QString());
    QCOMPARE(lies(pfad), QByteArray("zwei\n"));
    QCOMPARE(QFile::permissions(pfad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), nurNutzer);
    QCOMPARE(QDir(env.root()).entryList(QDir::Files | QDir::Hidden), QStringList {"Ordalis.pref"});
}

enum class Fehler { Leeren, Dateigrenze, OrdnerFehlt, OrdnerStattDatei };

void TestDateischreiber::scheitertOhneSchaden_data()
{
    QTest::addColumn<Fehler>("fehler");
    QTest::addColumn<QString>("text");
    // The flush failing is the case of a full disk: the write itself only
    // fills the buffer and succeeds.
    QTest::newRow("flush fails") << Fehler::Leeren
                                 << "Die Datei \"x.txt\" kann nicht geschrieben werden (auf dem Datenträger ist kein "
                                    "Platz mehr frei). Die bisherige Datei bleibt unverändert.";
    QTest::newRow("the disk is full at the flush")
        << Fehler::Dateigrenze
        << "Die Datei \"x.txt\" kann nicht geschrieben werden (die Datei wird zu groß für den Datenträger). Die "
           "bisherige Datei bleibt unverändert.";
    QTest::newRow("no folder") << Fehler::OrdnerFehlt
                               << "Die Datei \"x.txt\" kann nicht geschrieben werden (den Ordner gibt es nicht).";
    QTest::newRow("a folder in the file's place")
        << Fehler::OrdnerStattDatei << "Die Datei \"x.txt\" kann nicht geschrieben werden (an ihrer Stelle steht ein Ordner).";
}

void TestDateischreiber::scheitertOhneSchaden()
{
    QFETCH(Fehler, fehler);
    QFETCH(QString, text);
    TestEnv env(false);
    const QString ordner = fehler == Fehler::OrdnerFehlt ? QDir(env.root()).filePath("fehlt") : env.root();
    const QString pfad = QDir(ordner).filePath("x.txt");
    if (fehler == Fehler::OrdnerStattDatei)
        QVERIFY(QDir().mkdir(pfad));
    else if (fehler != Fehler::OrdnerFehlt)
        QCOMPARE(Textdatei::schreibe(pfad, {"alt"}), QString());
    const QByteArray vorher = lies(pfad);
    const QStringList dateienVorher = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const QByteArray neu(200, 'n');
    QString meldung;
    if (fehler == Fehler::Dateigrenze) {
        Dateigrenze grenze(50);
        QVERIFY(grenze.gesetzt());
        meldung = Dateischreiber::schreibe(pfad, neu);
    } else {
        Dateischreiber::testing::leerenScheitert = [&](const QString &p) { return fehler == Fehler::Leeren && p == pfad; };
        meldung = Dateischreiber::schreibe(pfad, neu);
    }
    QCOMPARE(meldung, text);
    QCOMPARE(lies(pfad), vorher);
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), dateienVorher);
    // The exports' writer is this one.
    if (fehler == Fehler::Dateigrenze) {
        Dateigrenze grenze(50);
        QCOMPARE(Textdatei::schreibe(pfad, {QString(200, 'n')}), text);
        QCOMPARE(lies(pfad), vorher);
    }
}

void TestDateischreiber::entwurfErstBeimErsetzen()
{
    // Written and on the disk, the old file stays in service until the
    // draft takes its place; a draft dropped leaves nothing.
    TestEnv env(false);
    const QString pfad = QDir(env.root()).filePath("x.txt");
    QCOMPARE(Dateischreiber::schreibe(pfad, "alt"), QString());
    {
        Dateischreiber::Entwurf e(pfad);
        QCOMPARE(e.schreiben("neu"), QString());
        QCOMPARE(lies(pfad), QByteArray("alt"));
    }
    QCOMPARE(lies(pfad), QByteArray("alt"));
    QCOMPARE(QDir(env.root()).entryList(QDir::Files | QDir::Hidden), QStringList {"x.txt"});
    Dateischreiber::Entwurf e(pfad);
    QCOMPARE(e.schreiben("neu"), QString());
    QCOMPARE(e.ersetzen(), QString());
    QCOMPARE(lies(pfad), QByteArray("neu"));
}

QTEST_MAIN(TestDateischreiber)
#include "tst_dateischreiber.moc"
