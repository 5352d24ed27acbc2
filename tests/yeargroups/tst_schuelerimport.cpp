// Students from a text file of names: the three encodings give the same
// rows, a file in the wrong one is refused, and the lines that are skipped
// are counted.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/SchuelerImport.h"

#include <QtTest>

using namespace globalsModule;

class TestSchuelerImport : public QObject {
    Q_OBJECT
private slots:
    void kodierungen_data();
    void kodierungen();
    void falscheKodierung();
    void zeilen();
    void jahrgangAnlegen();
    void listeNurMitKuerzelnDesKatalogs();
    void nachGeloeschtemJahrgangNichtsUebernommen();
    void nummernReichenNicht();
};

namespace {
QString datei(const TestEnv &env, const QByteArray &inhalt)
{
    const QString pfad = QDir(env.root()).filePath("schueler.txt");
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("test file");
    f.write(inhalt);
    return pfad;
}
} // namespace

void TestSchuelerImport::kodierungen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("popup");
    // "Müller;Jörg" and "Weiß;Ute"
    QTest::newRow("CP1252, CR LF") << QByteArray("M\xFCller;J\xF6rg\r\nWei\xDF;Ute\r\n") << "WindowsLatin";
    QTest::newRow("Mac Roman, CR") << QByteArray("M\x9Fller;J\x9Arg\rWei\xA7;Ute\r") << "MacRoman";
    QTest::newRow("UTF-8 mit BOM") << QByteArray("\xEF\xBB\xBFM\xC3\xBCller;J\xC3\xB6rg\nWei\xC3\x9F;Ute") << "UTF-8";
}

void TestSchuelerImport::kodierungen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, popup);
    TestEnv env;
    const Textdatei::Inhalt d = Textdatei::lies(datei(env, inhalt), popup);
    QVERIFY(d.ok());
    QVERIFY(SchuelerImport::importiere("Q1", d.zeilen).ok);
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name, Vorname, Tutor, Jahrgang FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{1, "Müller", "Jörg", "", "Q1"}, {2, "Weiß", "Ute", "", "Q1"}}));
}

void TestSchuelerImport::falscheKodierung()
{
    TestEnv env;
    const Textdatei::Inhalt d = Textdatei::lies(datei(env, "M\xFCller;J\xF6rg\r\n"), QStringLiteral("UTF-8"));
    QVERIFY(!d.ok());
    QVERIFY(d.fehler.contains("schueler.txt"));
}

void TestSchuelerImport::zeilen()
{
    TestEnv env;
    Fixture::student("Q1", "Abel", "Anna");
    Fixture::student("Q2", "Berg", "Ben");
    Db::exec("UPDATE Schueler SET SchNummer = 40 WHERE Name = 'Berg'");
    const QStringList zeilen = {"Abel;Anna", "Berg;Ben;MEI", "Cohn;Carl", "Cohn;Carl", "Dorn", "", ";Ernst;Emil",
                                "Abel;An"};
    const SchuelerImport::Ergebnis e = SchuelerImport::importiere("Q1", zeilen);
    QVERIFY(e.ok);
    QCOMPARE(e.bilanz.uebernommen(), 4);
    QCOMPARE(e.bilanz.uebersprungen(), 4);
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name, Vorname FROM Schueler WHERE Jahrgang = 'Q1' ORDER BY SchNummer"),
             (QList<QVariantList> {{1, "Abel", "Anna"}, {41, "Berg", "Ben"}, {42, "Cohn", "Carl"}, {43, "Ernst", "Emil"},
                                   {44, "Abel", "An"}}));
    QCOMPARE(e.bilanz.meldung(QStringLiteral("Schüler")),
             QStringLiteral("4 Schüler übernommen, 4 Zeilen übersprungen:\nZeile 1: Schüler schon vorhanden\nZeile 4: "
                            "Schüler schon vorhanden\nZeile 5: weniger als zwei Felder\nZeile 6: weniger als zwei Felder"));
}

void TestSchuelerImport::jahrgangAnlegen()
{
    TestEnv env;
    Fixture::vorlagenImKatalog();
    QCOMPARE(SchuelerImport::jahrgangAnlegen("Q1"), std::optional<bool>(true));
    const QString kennung = Jahrgang::laden("Q1").kennung;
    QCOMPARE(SchuelerImport::jahrgangAnlegen("Q1"), std::optional<bool>(false));
    QCOMPARE(Fixture::rows("SELECT JahrgNummer, BlockZahl, JahrgFaecher, Stufe, JahrgKennung FROM Jahrgaenge"),
             (QList<QVariantList> {{1, 13, SchuelerImport::standardFaecher(), "Studienstufe", kennung}}));
    // Deleted and made again: the same number, another JahrgKennung.
    QVERIFY(!kennung.isEmpty());
    Db::exec("DELETE FROM Jahrgaenge");
    QCOMPARE(SchuelerImport::jahrgangAnlegen("Q1"), std::optional<bool>(true));
    QCOMPARE(Jahrgang::laden("Q1").nummer, 1);
    QVERIFY(!Jahrgang::laden("Q1").kennung.isEmpty() && Jahrgang::laden("Q1").kennung != kennung);
    QVERIFY(SchuelerImport::standardFaecher().contains(", Dsp, "));
}

void TestSchuelerImport::listeNurMitKuerzelnDesKatalogs()
{
    // A small catalogue, one code in small letters, Dsp a sport only: the
    // list takes the catalogue's subjects in its spelling and names the
    // others once, in the template's order.
    TestEnv env;
    Fixture::subject("deu", "Deutsch");
    Fixture::subject("Mat", "Mathematik");
    Fixture::subject("Dsp", "Darstellendes Spiel", 7);
    QStringList ohneKatalog;
    QCOMPARE(SchuelerImport::jahrgangAnlegen("Q1", &ohneKatalog), std::optional<bool>(true));
    QCOMPARE(Db::scalar("SELECT JahrgFaecher FROM Jahrgaenge").toString(), QStringLiteral("deu, Mat"));
    QStringList erwartet = SchuelerImport::standardFaecher().split(", ");
    erwartet.removeAll("Deu");
    erwartet.removeAll("Mat");
    QCOMPARE(ohneKatalog, erwartet);
    QVERIFY(ohneKatalog.contains("Dsp"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestSchuelerImport::nachGeloeschtemJahrgangNichtsUebernommen()
{
    // Q1 was deleted while a window held it open, and that window wrote
    // rows under the name afterwards. Imported again, Q1's new students get
    // the old numbers: they take over none of those rows.
    TestEnv env;
    Fixture::student("Q2", "Berg", "Ben"); // another year group's student stays
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::klasse("Q1", "a", "Q1a");
    const qint64 alt = Fixture::student("Q1", "Alt", "Anna");
    QVERIFY(JahrgangDaten::loeschen("Q1", JahrgangDaten::tabellenOberstufe()));
    const qint64 kurs = Fixture::course("Q1", 3, "Deu", "1", "K", 2);
    Fixture::membership(alt, kurs, "Q1", 3);
    Fixture::choiceII("Q1", alt, "Deu", "3", "K");
    Fixture::choiceI("Q1", alt, 8, {"P1"});

    QCOMPARE(SchuelerImport::jahrgangAnlegen("Q1"), std::optional<bool>(true));
    QVERIFY(SchuelerImport::importiere("Q1", {"Neu;Nina", "Alt;Anna"}).ok);
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name FROM Schueler WHERE Jahrgang = 'Q1' ORDER BY SchNummer"),
             (QList<QVariantList> {{alt, "Neu"}, {alt + 1, "Alt"}}));
    for (const char *t : {"Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        QVERIFY2(Fixture::snapshot(t).isEmpty(), t);
    // The classes stay for the year group, as when the window makes one.
    QCOMPARE(Fixture::count("Klassen", "Jahrgang = 'Q1'"), 1);
    QCOMPARE(Fixture::count("Schueler", "Jahrgang = 'Q2'"), 1);

    // A year group that is there keeps its rows.
    Fixture::membership(alt, Fixture::course("Q1", 3, "Deu", "0", "K"), "Q1", 3);
    const QStringList vorher = Fixture::snapshot("Schueler") + Fixture::snapshot("SchKurse");
    QCOMPARE(SchuelerImport::jahrgangAnlegen("Q1"), std::optional<bool>(false));
    QCOMPARE(Fixture::snapshot("Schueler") + Fixture::snapshot("SchKurse"), vorher);
}

void TestSchuelerImport::nummernReichenNicht()
{
    // Three new students, two numbers left below the largest 64-bit
    // number: the whole import is refused, no student wraps around.
    TestEnv env;
    Fixture::student("Q2", "Berg", "Ben");
    Db::exec("UPDATE Schueler SET SchNummer = ?", {std::numeric_limits<qint64>::max() - 2});
    const QStringList vorher = Fixture::snapshot("Schueler");
    const SchuelerImport::Ergebnis e = SchuelerImport::importiere("Q1", {"Abel;Anna", "Cohn;Carl", "Dorn;Dora"});
    QVERIFY(!e.ok);
    QCOMPARE(Fixture::snapshot("Schueler"), vorher);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Für die neuen Einträge reichen die Nummern (SchNummer) in der Tabelle Schueler nicht: Die "
                          "höchste gespeicherte Nummer ist zu groß. Es wurde nichts geändert. Bitte die Daten prüfen."});
    // Two fit.
    QVERIFY(SchuelerImport::importiere("Q1", {"Abel;Anna", "Cohn;Carl"}).ok);
    QCOMPARE(Fixture::rows("SELECT SchNummer FROM Schueler WHERE Jahrgang = 'Q1' ORDER BY SchNummer"),
             (QList<QVariantList> {{std::numeric_limits<qint64>::max() - 1}, {std::numeric_limits<qint64>::max()}}));
}

QTEST_MAIN(TestSchuelerImport)
#include "tst_schuelerimport.moc"
