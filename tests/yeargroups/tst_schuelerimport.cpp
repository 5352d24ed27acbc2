// Students from a text file of names: the three encodings give the same
// rows, a file in the wrong one is refused, and the lines that are skipped
// are counted.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/SchuelerImport.h"
#include "support/Zufallsdatei.h"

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
    void korrigierteDateiNenntNeueUndFehlende();
    void mehrfachInDerDatei();
    void mehrfachFragen();
    void zufallsdateien_data();
    void zufallsdateien();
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
                            "Schüler schon vorhanden\nZeile 5: weniger als zwei Felder\nZeile 6: weniger als zwei Felder\n"
                            "Nicht übernommen:\nFelder nach Feld 2 (Zeile 2)"));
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

void TestSchuelerImport::korrigierteDateiNenntNeueUndFehlende()
{
    // A corrected file imported again: the corrected names come in beside
    // the old ones, and the message names both.
    TestEnv env;
    Fixture::student("Q1", "Abel", "Anna");
    Fixture::student("Q1", "Meier", "Ana");
    Fixture::student("Q1", "Kruger", "Jan-Ole");
    Fixture::student("Q2", "Zorn", "Zoe"); // another year group's
    const SchuelerImport::Ergebnis e = SchuelerImport::importiere("Q1", {"Abel;Anna", "Krüger;Jan-Ole", "Meyer;Anna"});
    QVERIFY(e.ok);
    QCOMPARE(e.neu, (QStringList {"Krüger, Jan-Ole", "Meyer, Anna"}));
    QCOMPARE(e.nichtInDerDatei, (QStringList {"Kruger, Jan-Ole", "Meier, Ana"}));
    QCOMPARE(e.meldung(), QStringLiteral("2 Schüler übernommen, 1 Zeile übersprungen:\n"
                                         "Zeile 1: Schüler schon vorhanden\n"
                                         "Neu im Jahrgang: Krüger, Jan-Ole; Meyer, Anna.\n"
                                         "Im Jahrgang, aber nicht in der Datei: Kruger, Jan-Ole; Meier, Ana. Gehört ein "
                                         "Schüler nicht mehr zum Jahrgang (etwa ein Name, den die Datei jetzt anders "
                                         "schreibt), löschen Sie ihn in der Schülerliste."));
    // The same file again: nothing new, the old names still named.
    const SchuelerImport::Ergebnis wieder = SchuelerImport::importiere("Q1", {"Abel;Anna", "Krüger;Jan-Ole", "Meyer;Anna"});
    QVERIFY(wieder.neu.isEmpty());
    QCOMPARE(wieder.nichtInDerDatei, (QStringList {"Kruger, Jan-Ole", "Meier, Ana"}));

    // A first import names every student it adds, the first 20 and how
    // many more; a year group without students misses none.
    QStringList zeilen;
    for (int i = 0; i < 25; ++i)
        zeilen << QStringLiteral("Neu%1;Nina").arg(i, 2, 10, QLatin1Char('0'));
    const SchuelerImport::Ergebnis erst = SchuelerImport::importiere("Q3", zeilen);
    QCOMPARE(erst.neu.size(), 25);
    QVERIFY(erst.nichtInDerDatei.isEmpty());
    QVERIFY(erst.meldung().startsWith("25 Schüler übernommen.\nNeu im Jahrgang: Neu00, Nina; Neu01, Nina;"));
    QVERIFY(erst.meldung().endsWith("Neu19, Nina … und 5 weitere."));
}

void TestSchuelerImport::mehrfachInDerDatei()
{
    // Twins: a file that names one name twice. The year group holds one
    // "Krüger, Jan-Ole" and two "Weiß, Ute".
    TestEnv env;
    Fixture::student("Q1", "Krüger", "Jan-Ole");
    Fixture::student("Q1", "Weiß", "Ute");
    Fixture::student("Q1", "Weiß", "Ute");
    const QStringList zeilen {"Krüger;Jan-Ole", "Cohn;Carl", "Krüger;Jan-Ole", "Cohn;Carl", "Weiß;Ute", "Weiß;Ute",
                              "Abel;Anna", "Dorn"};
    QList<SchuelerImport::Mehrfach> m;
    QVERIFY(Db::read([&] { m = SchuelerImport::mehrfach("Q1", zeilen); }));
    // Weiß stands in the file as often as in the year group: no question.
    QCOMPARE(m.size(), 2);
    QCOMPARE(m.at(0).name, QStringLiteral("Krüger"));
    QCOMPARE(m.at(0).zeilen, (QList<int> {1, 3}));
    QCOMPARE(m.at(0).imJahrgang, 1);
    QCOMPARE(m.at(1).name, QStringLiteral("Cohn"));
    QCOMPARE(m.at(1).zeilen, (QList<int> {2, 4}));
    QCOMPARE(m.at(1).imJahrgang, 0);

    // "Alle anlegen": as many of each name as the file names.
    const SchuelerImport::Ergebnis e = SchuelerImport::importiere("Q1", zeilen, true);
    QVERIFY(e.ok);
    QCOMPARE(e.neu, (QStringList {"Cohn, Carl", "Krüger, Jan-Ole", "Cohn, Carl", "Abel, Anna"}));
    QCOMPARE(Fixture::count("Schueler", "Jahrgang = 'Q1'"), 7);
    QCOMPARE(e.bilanz.meldung("Schüler").split('\n').mid(1),
             (QStringList {"Zeile 1: Schüler schon vorhanden", "Zeile 5: Schüler schon vorhanden",
                           "Zeile 6: Schüler schon vorhanden", "Zeile 8: weniger als zwei Felder"}));
    // Again: the year group holds each as often as the file; nothing new.
    QVERIFY(Db::read([&] { m = SchuelerImport::mehrfach("Q1", zeilen); }));
    QVERIFY(m.isEmpty());
    QVERIFY(SchuelerImport::importiere("Q1", zeilen, true).neu.isEmpty());

    // A file that holds a name fewer times than the year group says so.
    const SchuelerImport::Ergebnis weniger = SchuelerImport::importiere("Q1", {"Weiß;Ute", "Krüger;Jan-Ole", "Cohn;Carl",
                                                                              "Cohn;Carl", "Abel;Anna"});
    QCOMPARE(weniger.nichtInDerDatei,
             (QStringList {"Krüger, Jan-Ole (zweimal im Jahrgang, einmal in der Datei)",
                           "Weiß, Ute (zweimal im Jahrgang, einmal in der Datei)"}));
}

void TestSchuelerImport::mehrfachFragen()
{
    TestEnv env;
    // Nothing named twice: no question, each name once.
    QCOMPARE(SchuelerImport::mehrfachFragen({}), std::optional<bool>(false));
    QVERIFY(env.dialogs.shown.isEmpty());
    const QList<SchuelerImport::Mehrfach> m {{"Krüger", "Jan-Ole", {4, 9}, 1}, {"Cohn", "", {2, 3, 7}, 0}};
    env.dialogs.answers = QStringList {"Alle anlegen", "Je einmal", "Abbruch"};
    QCOMPARE(SchuelerImport::mehrfachFragen(m), std::optional<bool>(true));
    QCOMPARE(SchuelerImport::mehrfachFragen(m), std::optional<bool>(false));
    QCOMPARE(SchuelerImport::mehrfachFragen(m), std::optional<bool>());
    QCOMPARE(SchuelerImport::mehrfachFragen(m), std::optional<bool>()); // the box closed
    QCOMPARE(env.dialogs.shown.size(), 4);
    QCOMPARE(env.dialogs.shown.first().text,
             QStringLiteral("Die Datei nennt Schüler gleichen Namens mehrmals: Krüger, Jan-Ole (Zeilen 4, 9; im Jahrgang "
                            "schon einmal); Cohn (Zeilen 2, 3, 7). Sind es verschiedene Schüler?"));
    QCOMPARE(env.dialogs.shown.first().buttons, (QStringList {"Alle anlegen", "Je einmal", "Abbruch"}));
}

void TestSchuelerImport::zufallsdateien_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("alleAnlegen");
    for (const unsigned seed : {1u, 2u, 3u}) {
        QTest::addRow("seed %u, Je einmal", seed) << seed << false;
        QTest::addRow("seed %u, Alle anlegen", seed) << seed << true;
    }
}

void TestSchuelerImport::zufallsdateien()
{
    // Surname; first name, empty fields moved up (before, between and
    // after the names), blanks around them, a ";" at the end or not, now
    // and then a class after the names or a line of one name; names the
    // year group holds already (one or two students), names the file gives
    // twice. Each line adds a student or is skipped with its reason.
    QFETCH(unsigned, seed);
    QFETCH(bool, alleAnlegen);
    using namespace Zufallsdatei;
    TestEnv env;
    Zufall z(seed);
    const QList<Name> namen = Zufallsdatei::namen(z, 150);
    std::map<std::pair<QString, QString>, int> vorher, inDerDatei, danach;
    QStringList zeilen, neu;
    Erwartet soll;
    soll.was = QStringLiteral("Schüler");
    for (const Name &n : namen) {
        const int schon = z.eines({"0", "0", "0", "1", "2"}).toInt();
        for (int k = 0; k < schon; ++k)
            Fixture::student("Q1", n.name, n.vorname);
        vorher[{n.name, n.vorname}] = danach[{n.name, n.vorname}] = schon;
        for (int mal = z.ja(15) ? 2 : 1; mal > 0; --mal) {
            const int nr = int(zeilen.size()) + 1;
            const bool einFeld = z.ja(4);
            QStringList f {n.name};
            if (!einFeld)
                f << n.vorname;
            const bool mehr = !einFeld && z.ja(15);
            if (mehr)
                f << z.eines({"10a", "01.02.2008"});
            for (int leer = z.zahl(0, 2); leer > 0; --leer)
                f.insert(z.zahl(0, int(f.size())), QString());
            zeilen << z.zeile(f, z.ja(40));
            if (einFeld) {
                soll.uebersprungen << nr;
                continue;
            }
            const int kte = ++inDerDatei[{n.name, n.vorname}];
            if (alleAnlegen ? kte > schon : kte == 1 && schon == 0) {
                ++soll.uebernommen;
                ++danach[{n.name, n.vorname}];
                neu << n.name + QStringLiteral(", ") + n.vorname;
                if (mehr)
                    soll.nichtUebernommen(nr, QStringLiteral("Felder nach Feld 2"));
            } else {
                soll.uebersprungen << nr;
            }
        }
    }
    const QStringList gelesen = durchDieDatei(z, env.root() + QStringLiteral("/schueler.txt"), zeilen);
    QCOMPARE(gelesen, zeilen);
    const SchuelerImport::Ergebnis e = SchuelerImport::importiere("Q1", gelesen, alleAnlegen);
    QVERIFY(e.ok);
    const QString anders =
        abweichung(e.bilanz.uebernommen(), e.bilanz.uebersprungen(), e.bilanz.uebergangen(), e.meldung(), soll);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));
    QCOMPARE(e.neu, neu);
    std::map<std::pair<QString, QString>, int> gespeichert;
    for (const QVariantList &r : Fixture::rows("SELECT Name, Vorname FROM Schueler WHERE Jahrgang = 'Q1'"))
        ++gespeichert[{r.at(0).toString(), r.at(1).toString()}];
    for (auto it = danach.begin(); it != danach.end();)
        it = it->second == 0 ? danach.erase(it) : std::next(it);
    QCOMPARE(gespeichert, danach);
}

QTEST_MAIN(TestSchuelerImport)
#include "tst_schuelerimport.moc"
