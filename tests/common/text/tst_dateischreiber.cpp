/*
 * Checks that files are replaced whole or left as they were, for one file and for a set that
 * changes together. Bytes go into a draft first and take the old file's place in a second step;
 * the hooks in Dateischreiber::testing make the flush or the replacing fail for a chosen path.
 * Each test then compares the message, the bytes and the folder listing with what stood there
 * before. The hooks are global, so cleanup() takes them out after every test and data row.
 */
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
    void cleanup()
    {
        // The hooks hold references to locals of the test that set them. Left in place, the next
        // write would call into variables that no longer exist; cleanup() also runs when a test
        // stops at a failed check.
        Dateischreiber::testing::leerenScheitert = nullptr;
        Dateischreiber::testing::ersetzenScheitert = nullptr;
    }
    void schreibtGanz();
    void scheitertOhneSchaden_data();
    void scheitertOhneSchaden();
    void entwurfErstBeimErsetzen();
    void satzGanzOderZurueck_data();
    void satzGanzOderZurueck();
};

namespace {
QByteArray lies(const QString &pfad)
{
    QFile f(pfad);
    // A file that cannot be opened gives a marker instead of empty bytes, so a missing file is not
    // mistaken for an empty one. A folder at the path gives the marker too.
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
    // On Unix, Qt also reports the rights of the current user beside those of the owner. These
    // bits are masked out, so only owner, group and others are compared.
    QCOMPARE(QFile::permissions(pfad) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), nurNutzer);
    // Two writes leave exactly one file; hidden entries are listed so that a forgotten draft would
    // show up.
    QCOMPARE(QDir(env.root()).entryList(QDir::Files | QDir::Hidden), QStringList {"Ordalis.pref"});
}

enum class Fehler { Leeren, Dateigrenze, OrdnerFehlt, OrdnerStattDatei, Ersetzen };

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
    // The last step, the written file taking the old one's place.
    QTest::newRow("the file cannot take its place")
        << Fehler::Ersetzen
        << "Die Datei \"x.txt\" kann nicht geschrieben werden (Ein-/Ausgabefehler des Datenträgers). Die bisherige Datei "
           "bleibt unverändert.";
    // In this row and the next there is no earlier file, so the message leaves out the sentence
    // about it staying unchanged.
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
    // An old file with known bytes is needed to prove that it survives, except where the case
    // itself is a missing folder or a folder at the path.
    if (fehler == Fehler::OrdnerStattDatei)
        QVERIFY(QDir().mkdir(pfad));
    else if (fehler != Fehler::OrdnerFehlt)
        QCOMPARE(Textdatei::schreibe(pfad, {"alt"}), QString());
    const QByteArray vorher = lies(pfad);
    const QStringList dateienVorher = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    const QByteArray neu(200, 'n');
    QString meldung;
    if (fehler == Fehler::Dateigrenze) {
        // 200 bytes against a limit of 50. The limit is kept to this block, and gesetzt() is
        // checked because without a limit in force the write would simply succeed.
        Dateigrenze grenze(50);
        QVERIFY(grenze.gesetzt());
        meldung = Dateischreiber::schreibe(pfad, neu);
    } else {
        // A hook gets the path and returns true to make its step fail. Both are set for the
        // remaining cases but answer true only for their own, so the two folder cases fail by
        // themselves.
        Dateischreiber::testing::leerenScheitert = [&](const QString &p) { return fehler == Fehler::Leeren && p == pfad; };
        Dateischreiber::testing::ersetzenScheitert = [&](const QString &p) { return fehler == Fehler::Ersetzen && p == pfad; };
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
        // This draft goes out of scope without ersetzen(), which is how a draft is dropped: the
        // old bytes stay and the folder holds no second file.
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

enum class Satzfall { Ganz, ZweiteScheitert, ZurueckScheitert, SpaeterZurueck };

void TestDateischreiber::satzGanzOderZurueck_data()
{
    // Three files change together: a.txt gets new bytes, b.txt is made,
    // c.txt goes.
    QTest::addColumn<Satzfall>("fall");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QStringList>("danach"); // name=bytes of the folder afterwards
    QTest::newRow("all in place") << Satzfall::Ganz << QString() << QStringList {"a.txt=neu a", "b.txt=neu b"};
    QTest::newRow("the second fails: the first is put back")
        << Satzfall::ZweiteScheitert << "Die Datei \"b.txt\" kann nicht geschrieben werden (Ein-/Ausgabefehler des Datenträgers)."
        << QStringList {"a.txt=alt a", "c.txt=alt c"};
    // The message names both files, since a.txt now holds new bytes while b.txt was never made.
    // c.txt is still there in this case.
    QTest::newRow("putting the first back fails too: not said to be unchanged")
        << Satzfall::ZurueckScheitert
        << "Die Datei \"b.txt\" kann nicht geschrieben werden (Ein-/Ausgabefehler des Datenträgers). Die Datei \"a.txt\" "
           "konnte nicht auf ihren bisherigen Stand zurückgesetzt werden (auf dem Datenträger ist kein Platz mehr frei)."
        << QStringList {"a.txt=neu a", "c.txt=alt c"};
    QTest::newRow("a later failure puts all back") << Satzfall::SpaeterZurueck << QString()
                                                  << QStringList {"a.txt=alt a", "c.txt=alt c"};
}

void TestDateischreiber::satzGanzOderZurueck()
{
    QFETCH(Satzfall, fall);
    QFETCH(QString, meldung);
    QFETCH(QStringList, danach);
    TestEnv env(false);
    const QDir ordner(env.root());
    QCOMPARE(Dateischreiber::schreibe(ordner.filePath("a.txt"), "alt a"), QString());
    QCOMPARE(Dateischreiber::schreibe(ordner.filePath("c.txt"), "alt c"), QString());
    Dateischreiber::Satz satz;
    QCOMPARE(satz.schreiben(ordner.filePath("a.txt"), "neu a"), QString());
    QCOMPARE(satz.schreiben(ordner.filePath("b.txt"), "neu b"), QString());
    QCOMPARE(satz.entfernen(ordner.filePath("c.txt")), QString());
    // Nothing is in place before einsetzen().
    QCOMPARE(lies(ordner.filePath("a.txt")), QByteArray("alt a"));
    QVERIFY(!QFileInfo::exists(ordner.filePath("b.txt")));

    int schreibenA = 0;
    // Set only after the drafts are written, so the steps up to here run undisturbed and the hooks
    // act on einsetzen() alone.
    Dateischreiber::testing::ersetzenScheitert = [&](const QString &p) {
        return fall != Satzfall::Ganz && fall != Satzfall::SpaeterZurueck && p.endsWith("b.txt");
    };
    Dateischreiber::testing::leerenScheitert = [&](const QString &p) {
        // The draft of a.txt has already been flushed, so the first flush counted here is the one
        // that puts its old bytes back. Were the hook set before satz.schreiben(), the draft
        // itself would fail instead.
        return fall == Satzfall::ZurueckScheitert && p.endsWith("a.txt") && ++schreibenA == 1;
    };
    const Dateischreiber::Satz::Ergebnis e = satz.einsetzen();
    QCOMPARE(e.meldung, meldung);
    // This is also true when the whole set went in, so it says that nothing was left half-changed
    // only together with a message; by itself it does not mean that the files hold their old
    // bytes.
    QCOMPARE(e.unveraendert, fall != Satzfall::ZurueckScheitert);
    // The set can still be taken back after a successful einsetzen(): a.txt gets its old bytes,
    // b.txt goes and c.txt returns.
    if (fall == Satzfall::SpaeterZurueck)
        QCOMPARE(satz.zuruecksetzen(), QString());
    QStringList jetzt;
    // entryList sorts by name, which the order in the danach column relies on; a leftover draft
    // would appear as an extra entry.
    for (const QString &name : ordner.entryList(QDir::Files | QDir::Hidden))
        jetzt << name + "=" + QString::fromUtf8(lies(ordner.filePath(name)));
    QCOMPARE(jetzt, danach);
}

QTEST_MAIN(TestDateischreiber)
#include "tst_dateischreiber.moc"
