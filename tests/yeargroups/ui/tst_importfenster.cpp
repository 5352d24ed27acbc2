// The imports driven through the two year-group windows: a lower-secondary
// year group from an encrypted sibling file at its default place, the
// upper-secondary full import with a semester's courses, the student list
// from a Mac Roman text file, and what a cancel or a file that does not
// open leave (nothing).
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/GeschwisterFixture.h"
#include "support/ui/Bedienung.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "yeargroups/ui/KlassenJg.h"
#include "start/YearGroupChoice.h"
#include "app/ui/Routing.h"
#include "choices/ui/WahlOSt.h"

#include <QLabel>
#include <QtTest>

using namespace globalsModule;
using namespace Bedienung;

class TestImportFenster : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void sekIAusVerschluesselterDatei();
    void sekIOhneDatei_data();
    void sekIOhneDatei();
    void oberstufeVollstaendig();
    void oberstufeAbgebrochenAendertNichts();
    void textdateiImport();
    void klassenOhneSekIProgramm();
    void wahlenBleibenNachTextimport_data();
    void wahlenBleibenNachTextimport();
};

namespace {
QStringList alles()
{
    QStringList out;
    for (const char *t : {"Jahrgaenge", "Schueler", "Klassen", "Kurse", "SchKurse", "Faecher", "Lehrer"})
        out << Fixture::snapshot(QString::fromLatin1(t));
    return out;
}

// No shown text carries the passphrase.
bool ohneSchluessel(const ScriptedDialogs &d)
{
    for (const ScriptedDialogs::Shown &s : d.shown)
        if (s.text.contains(Geschwisterschluessel) || s.explanation.contains(Geschwisterschluessel))
            return false;
    return true;
}
} // namespace

void TestImportFenster::cleanup()
{
    for (QWidget *w : {static_cast<QWidget *>(JahrgLadenSEKI::existing()), static_cast<QWidget *>(JahrgLadenOSt::existing()),
                       static_cast<QWidget *>(Startfenster::existing()), static_cast<QWidget *>(WahlOSt::existing()),
                       static_cast<QWidget *>(KlassenJg::existing())})
        delete w;
}

void TestImportFenster::sekIAusVerschluesselterDatei()
{
    TestEnv env;
    const QString klar = GeschwisterFixture::seki(QDir(env.root()).filePath("klar.rbd"));
    {
        GeschwisterFixture::Datei d(klar);
        d.sql("INSERT INTO Jahrgaenge (Jahrgang) VALUES ('8')");
    }
    QVERIFY(GeschwisterFixture::verschluesseln(klar, QDir(env.root()).filePath("SEKI/Lunaris.rbd"), Geschwisterschluessel));
    // The lists' codes the sibling's catalogue lacks are the school's.
    for (const char *c : {"Spa", "Inf", "Kun", "Mus", "Tex", "Spo", "A", "B"})
        Fixture::subject(c, c);
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    klick(ctl<QWidget>(w, "JgNeu"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "7");
    ctl<QComboBox>(w, "KlasseStufe")->setCurrentText("07");
    env.dialogs.answers = QStringList {"Import", "Weiter"};
    klick(ctl<QWidget>(w, "SchImport"));
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Sollen Jahrgangsdaten wirklich in den Jahrgang 7 importiert werden?",
                           "Vorhandene Jahrgangsdaten werden ggf. gelöscht. Weiter?", "2 Schüler übernommen."}));
    QVERIFY(ohneSchluessel(env.dialogs));
    QCOMPARE(Jhrg, QStringLiteral("7"));
    // The window holds the imported year group as stored.
    QCOMPARE(w->scope().wert().folge[4], QStringLiteral("Kun, Mus, Tex, Spo"));
    QCOMPARE(w->scope().wert().anzahl(1), 2);
    QCOMPARE(ctl<QPlainTextEdit>(w, "WP12")->toPlainText(), QStringLiteral("Fra,Spa"));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), QStringList {"7"});
    // The list shows it chosen with its students; "neuer Jahrgang" is left,
    // so its name is not offered for a second import.
    QCOMPARE(ausgewaehlt(ctl<QTreeWidget>(w, "JgList")), QList<int> {0});
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), QStringLiteral("7"));
    QVERIFY(!ctl<QWidget>(w, "SchImport")->isVisible() && !ctl<QComboBox>(w, "KlasseStufe")->isVisible());
    QVERIFY(ctl<QWidget>(w, "SchNeu")->isVisible() && ctl<QWidget>(w, "FaecherSpeichern")->isVisible());
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList {"Abel", "Berg"}));
    QCOMPARE(ctl<QLabel>(w, "SEK_IText_3")->text(),
             QStringLiteral("Genau eine Wahl pro Schüler ohne Ersatzwahl aus jeweils höchstens 4 Fächern."));
    QCOMPARE(ctl<QLabel>(w, "StaticText81311")->text(),
             QStringLiteral("Maximal 68 Fächer ohne Ersatzwahlen, Verteilung auf bis zu 13 Stundenplanschienen."));
    // The hint names the menu entry as the menu bar shows it, whatever
    // the first menu's caption reads now.
    QCOMPARE(ctl<QLabel>(w, "Label2")->text(),
             QStringLiteral("Eine vereinfachte Eingabe der Kürzellisten ist auch im ersten Menü unter 'Fächer, Profile' möglich."));
    bild(w, "import-1-sek1");

    // Adding the students of another sibling year group into the shown one.
    tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "8");
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Import", QDir(env.root()).filePath("SEKI/Lunaris.rbd"), "Weiter"};
    klick(ctl<QWidget>(w, "SchImport1"));
    QCOMPARE(env.dialogs.shown[0].text, QStringLiteral("Sollen Schülerdaten wirklich in den Jahrgang 7 importiert werden?"));
    QCOMPARE(env.dialogs.shown[1].text, QStringLiteral("Wählen Sie die Datenbank: Lunaris.rbd"));
    QVERIFY(env.dialogs.lastText().endsWith("lassen Sie die Kennbuchstaben neu eintragen."));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList {"Abel", "Berg", "Cohn"}));

    // Its name typed after "neuer Jahrgang": the question names the year
    // group and what it holds, and "Abbruch" keeps every row.
    Fixture::choiceI("7", Fixture::rows("SELECT SchNummer FROM Schueler WHERE Name = 'Abel'").value(0).value(0).toLongLong(),
                     1, {"Fra"});
    const QStringList vorher = alles() + Fixture::snapshot("SchWahl_I");
    klick(ctl<QWidget>(w, "JgNeu"));
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), QString());
    // The class level is the new one's too, not the one imported before.
    QCOMPARE(ctl<QComboBox>(w, "KlasseStufe")->currentText(), QString());
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "7");
    ctl<QComboBox>(w, "KlasseStufe")->setCurrentText("07");
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Import", "Abbruch"};
    klick(ctl<QWidget>(w, "SchImport"));
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Sollen Jahrgangsdaten wirklich in den Jahrgang 7 importiert werden?",
                           "Den Jahrgang 7 gibt es schon. Er wird mit allen seinen Daten gelöscht und neu angelegt. "
                           "Weiter?"}));
    QCOMPARE(env.dialogs.shown.last().explanation,
             QStringLiteral("Gelöscht werden 3 Schüler, 0 Kurse und 1 Wahl. Dieser Vorgang kann nicht rückgängig gemacht "
                            "werden."));
    QCOMPARE(alles() + Fixture::snapshot("SchWahl_I"), vorher);
}

void TestImportFenster::sekIOhneDatei_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("meldung");
    // A cancel is no failure: the file dialog is the last thing shown.
    QTest::newRow("Dialog abgebrochen") << "" << "Wählen Sie die Datenbank: Lunaris.rbd";
    QTest::newRow("ein Ordner") << "ordner.rbd"
                                << "Die Datei \"ordner.rbd\" kann nicht gelesen werden (an ihrer Stelle steht ein Ordner). "
                                   "Es wurde nichts übernommen.";
    QTest::newRow("Textdatei") << "text.rbd" << "Konnte Datenbank nicht öffnen.";
    QTest::newRow("anderer Schlüssel") << "Lunaris.rbd" << "Konnte Datenbank nicht öffnen.";
    QTest::newRow("die Schuldatenbank") << "prog/Ordalis.rbd"
                                        << "Die gewählte Datei ist die Datenbank dieses Programms, keine Datenbank des "
                                           "Schwesterprogramms.";
}

void TestImportFenster::sekIOhneDatei()
{
    // No file at the default place: the dialog; what is chosen does not open.
    QFETCH(QString, datei);
    QFETCH(QString, meldung);
    TestEnv env;
    Fixture::yearGroup("7", "07");
    Fixture::student("7", "Alt", "Otto");
    const QString klar = GeschwisterFixture::seki(QDir(env.root()).filePath("klar.rbd"));
    QVERIFY(GeschwisterFixture::verschluesseln(klar, QDir(env.root()).filePath("Lunaris.rbd"), "anders"));
    QFile text(QDir(env.root()).filePath("text.rbd"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("Abel;Anna\n") > 0);
    text.close();
    QVERIFY(QDir(env.root()).mkdir("ordner.rbd"));
    const QStringList vorher = alles();
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    klick(ctl<QWidget>(w, "JgNeu"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "7");
    ctl<QComboBox>(w, "KlasseStufe")->setCurrentText("07");
    env.dialogs.answers = QStringList {"Import", datei.isEmpty() ? QString() : QDir(env.root()).filePath(datei)};
    klick(ctl<QWidget>(w, "SchImport"));
    QCOMPARE(env.dialogs.lastText(), meldung);
    QCOMPARE(alles(), vorher);
    QVERIFY(ohneSchluessel(env.dialogs));
}

void TestImportFenster::oberstufeVollstaendig()
{
    TestEnv env;
    GeschwisterFixture::oberstufe(QDir(env.root()).filePath("Oberstufe/Tavelor.rbd"));
    Fixture::yearGroup("Q0", "Studienstufe");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    QCOMPARE(ctl<QLabel>(w, "s_47")->text(),
             QStringLiteral("Eine vereinfachte Eingabe der Kürzellisten ist auch im ersten Menü unter 'Fächer, Profile' möglich."));
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    klick(ctl<QWidget>(w, "JgNeu"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Q1");
    klick(ctl<QWidget>(w, "MitProfil1"));
    klick(ctl<QWidget>(w, "MitKursen"));
    klick(ctl<QWidget>(w, "MitSport"));
    klick(ctl<QWidget>(w, "sem2"));
    env.dialogs.answers = QStringList {"Import", "Weiter"};
    klick(ctl<QWidget>(w, "SchImport"));
    // The closing message names the code of the sibling's list that the
    // catalogue lacks, left out of the list.
    QCOMPARE(env.dialogs.texts().mid(0, 2),
             (QStringList {"Sollen Jahrgangsdaten wirklich in den Jahrgang Q1 importiert werden?",
                           "Vorhandene Jahrgangsdaten werden ggf. gelöscht. Weiter?"}));
    QCOMPARE(env.dialogs.texts().size(), 3);
    QVERIFY2(env.dialogs.lastText().startsWith("4 Schüler übernommen.\nNicht im Fächerkatalog, daher in keine "
                                               "Fächerliste übernommen: Eng. Die Fachnamen werden im ersten Menü"),
             qPrintable(env.dialogs.lastText()));
    QCOMPARE(Jhrg, QStringLiteral("Q1"));
    QCOMPARE(art, 3);
    // The window holds the year group as stored (the profile list with the
    // latest first, as the profile courses wrote it).
    const Jahrgang &q1 = w->scope().wert();
    QCOMPARE(q1.folge[3], QStringLiteral("Deu, mat"));
    QCOMPARE(q1.liste(8), (QStringList {"pge", "Pnw"}));
    QCOMPARE(q1.folge[7], QStringLiteral("Vol"));
    QCOMPARE(ctl<QPlainTextEdit>(w, "Sportkuerzel")->toPlainText(), QStringLiteral("Vol"));
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), QStringLiteral("Q1"));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), (QStringList {"Q0", "Q1"}));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'Q1'"), 14);
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 1);
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList {"Abel", "Berg", "Cohn", "Dorn"}));
    // The choice hides and clears the import options, their note too.
    QVERIFY(!ctl<QCheckBox>(w, "MitProfil1")->isChecked() && !ctl<QWidget>(w, "StaticText91")->isVisible());
    bild(w, "import-2-oberstufe");

    // Adding students names the year group shown, which they go into.
    tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "Q0");
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Abbruch"};
    klick(ctl<QWidget>(w, "SchImport1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Sollen Schülerdaten wirklich in den Jahrgang Q1 importiert werden?"});
}

void TestImportFenster::oberstufeAbgebrochenAendertNichts()
{
    // "Abbruch" at the import's own question, or the semester missing:
    // neither the data nor the current year group change.
    TestEnv env;
    GeschwisterFixture::oberstufe(QDir(env.root()).filePath("Oberstufe/Tavelor.rbd"));
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Alt"}});
    Jhrg = "Q1";
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    const QStringList vorher = alles();
    art = 8;
    env.dialogs.answers = QStringList {"Import", "Abbruch"};
    klick(ctl<QWidget>(w, "SchImport"));
    QCOMPARE(alles(), vorher);
    QCOMPARE(art, 8);
    QCOMPARE(w->scope().wert().folge[3], QStringLiteral("Alt"));

    klick(ctl<QWidget>(w, "JgNeu"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Q1");
    klick(ctl<QWidget>(w, "MitKursen"));
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Import"};
    klick(ctl<QWidget>(w, "SchImport"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Für die Datenübernahme bitte ein Semester mit einer Kursedatei "
                                                    "auswählen."));
    QCOMPARE(alles(), vorher);
}

void TestImportFenster::textdateiImport()
{
    TestEnv env;
    SicherungsPfad = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(SicherungsPfad);
    const QString pfad = QDir(env.root()).filePath("namen.txt");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("M\x9Fller;J\x9Arg\rWei\xA7;Ute;MEI\rWei\xA7;Ute\r\r");
    f.close();
    Fixture::yearGroup("Q0", "Studienstufe");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Q5");
    ctl<QComboBox>(w, "PopCode1")->setCurrentText("MacRoman");
    // The file names "Weiß, Ute" twice: one student, the question says.
    env.dialogs.answers = QStringList {"Import", pfad, "Je einmal"};
    klick(ctl<QWidget>(w, "SchImport2"));
    QCOMPARE(env.dialogs.shown[0].text, QStringLiteral("Sollen Schülerdaten wirklich in den Jahrgang Q5 importiert werden?"));
    QCOMPARE(env.dialogs.texts().mid(env.dialogs.texts().size() - 2),
             (QStringList {"Die Datei nennt Schüler gleichen Namens mehrmals: Weiß, Ute (Zeilen 2, 3). Sind es "
                           "verschiedene Schüler?",
                           "2 Schüler übernommen, 2 Zeilen übersprungen:\nZeile 3: Schüler schon vorhanden\nZeile 4: "
                           "weniger als zwei Felder\nNicht übernommen:\nFelder nach Feld 2 (Zeile 2)\nNeu im Jahrgang: "
                           "Müller, Jörg; Weiß, Ute."}));
    QCOMPARE(Fixture::rows("SELECT Name, Vorname, Jahrgang FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{"Müller", "Jörg", "Q5"}, {"Weiß", "Ute", "Q5"}}));
    QCOMPARE(Fixture::rows("SELECT Stufe, BlockZahl FROM Jahrgaenge WHERE Jahrgang = 'Q5'"),
             (QList<QVariantList> {{"Studienstufe", 13}}));
    QCOMPARE(QDir(SicherungsPfad).entryList(QDir::Files).size(), 1);
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 1);
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList {"Müller", "Weiß"}));
    bild(w, "import-3-textdatei");
}

void TestImportFenster::klassenOhneSekIProgramm()
{
    // An upper-secondary year group stands in for a lower-secondary one:
    // the text import takes no class, so the classes window reads none from
    // the student data until each student's class is typed in the form.
    TestEnv env;
    SicherungsPfad = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(SicherungsPfad);
    const QString pfad = env.datei("namen.txt", "Abel;Anna;10a\nBerg;Ben;10b\n");
    Fixture::yearGroup("J10", "Studienstufe");
    YearGroupChoice::makeCurrent("J10");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    env.dialogs.answers = QStringList {"Import", pfad};
    klick(ctl<QWidget>(w, "SchImport2"));
    QCOMPARE(Fixture::rows("SELECT Name, Klasse FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{"Abel", ""}, {"Berg", ""}}));
    KlassenJg *k = KlassenJg::instance();
    klick(ctl<QWidget>(k, "KlLesen"));
    QCOMPARE(ctl<QTreeWidget>(k, "KlassLibo")->topLevelItemCount(), 0);

    auto *schueler = ctl<QTreeWidget>(w, "SchList");
    for (const auto &[zeile, klasse] : {std::pair {0, "10a"}, std::pair {1, "10b"}}) {
        zeileKlicken(schueler, zeile);
        tippen(ctl<QLineEdit>(w, "SchKlasse1"), QString::fromLatin1(klasse));
        klick(ctl<QWidget>(w, "SchSpeichern"));
    }
    QCOMPARE(Fixture::rows("SELECT Name, Klasse FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{"Abel", "10a"}, {"Berg", "10b"}}));
    env.dialogs.clear();
    klick(ctl<QWidget>(k, "KlLesen"));
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), (QStringList {"10a", "10b"}));
    env.dialogs.answers = QStringList {"Eintragen"};
    klick(ctl<QWidget>(k, "PushButton1"));
    QCOMPARE(Fixture::rows("SELECT KlasseKurz, KlasseID FROM Klassen ORDER BY KlasseKurz"),
             (QList<QVariantList> {{"10a", "a"}, {"10b", "b"}}));
}

void TestImportFenster::wahlenBleibenNachTextimport_data()
{
    QTest::addColumn<int>("gewaehlt"); // row of the year-group list chosen first
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("mitDatei");
    QTest::newRow("in einen vorhandenen Jahrgang") << 1 << "Q1" << true;
    QTest::newRow("neuer Jahrgang, Datei abgebrochen") << 0 << "Q5" << false;
}

void TestImportFenster::wahlenBleibenNachTextimport()
{
    // A student text import names another year group than the one chosen
    // in the list. The choice window opened next works on its year group's
    // own subject list: "a" keeps the student's choices.
    QFETCH(int, gewaehlt);
    QFETCH(QString, ziel);
    QFETCH(bool, mitDatei);
    TestEnv env;
    SicherungsPfad = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(SicherungsPfad);
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Lat, Deu"}});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}});
    for (const char *c : {"Lat", "Deu", "Bio", "Che"})
        Fixture::subject(c, QString::fromLatin1(c) + "-Kurs");
    const qint64 abel = Fixture::student("Q1", "Abel", "Anna");
    Fixture::choiceII("Q1", abel, "Lat", "3", "K");
    Fixture::choiceII("Q1", abel, "Deu", "3", "eA");
    const QString pfad = QDir(env.root()).filePath("namen.txt");
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Berg;Bernd\n");
    f.close();

    JahrgLadenOSt *j = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(j, "JgList"), gewaehlt);
    tippen(ctl<QLineEdit>(j, "JgBezeichnung"), ziel);
    env.dialogs.answers = QStringList {"Import"};
    if (mitDatei)
        env.dialogs.answers << pfad;
    klick(ctl<QWidget>(j, "SchImport2"));
    QCOMPARE(Jhrg, QStringLiteral("Q1"));

    auto *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute("Wahlein", 3)));
    QVERIFY(w);
    QCOMPARE(w->bereich(), 3);
    QCOMPARE(w->Fach(0)->text(), QStringLiteral("Lat-Kurs"));
    QTreeWidget *liste = ctl<QTreeWidget>(w, "SchList");
    QCOMPARE(spalte(liste, 1).first(), QStringLiteral("Abel"));
    zeileKlicken(liste, 0);
    QTest::keyClick(liste, 'a');
    QCOMPARE(Fixture::rows("SELECT Fach, Kursart FROM SchWahl_II WHERE SchNummer = ? ORDER BY Fach", {abel}),
             (QList<QVariantList> {{"Deu", "eA"}, {"Lat", "K"}}));
}

QTEST_MAIN(TestImportFenster)
#include "tst_importfenster.moc"
