// The block exchange table window driven as a user would: opened from the
// menu, typed into, checked, saved, opened again and printed.
#include "support/Dateigrenze.h"
#include "support/ExternalTools.h"
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/PdfDialogs.h"

#include "app/ui/MenuCommands.h"
#include "blocking/ui/AustauschTab.h"
#include "app/Backup.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/text/Dateischreiber.h"
#include "common/text/Textdatei.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/ui/JahrgLadenOSt.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QtTest>

#include <optional>

using namespace Bedienung;

class TestAustauschTab : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnetLeer();
    void menueHoltFensterNachVorn();
    void speichertDenJahrgangDesFensters();
    void dateiBeimOeffnen_data();
    void dateiBeimOeffnen();
    void zeilenNachDerTabelleGenannt();
    void halbbloeckeAendernNurIhrenDoppelblock();
    void fachzeilenUeberZweiSpeicherungen();
    void langeBezeichnungZeigtIhrenAnfang();
    void dateiFehler();
    void vollerDatentraeger_data();
    void vollerDatentraeger();
    void sicherungBringtDieTabelleZurueck();
    void stufeGewechselt();
    void pruefen();
    void drucken();
    void bildschirmfoto();
    void fixtureDatei();
};

namespace {

AustauschTab *oeffne()
{
    MenuCommands::run(QStringLiteral("TauschTab"));
    AustauschTab *w = AustauschTab::existing();
    if (!w)
        qFatal("window not opened");
    return w;
}

void schliesse(AustauschTab *w)
{
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!AustauschTab::existing());
}

QLineEdit *feld(QWidget *w, const char *array, int i)
{
    return ctl<QLineEdit>(w, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i));
}

QComboBox *popup(QWidget *w, int i) { return ctl<QComboBox>(w, QStringLiteral("FachBl_%1").arg(i)); }

QStringList bloecke(QWidget *w)
{
    QStringList out;
    for (int r = 0; r < 21; ++r)
        out << feld(w, "BlocNeu", r)->text();
    return out;
}

QString datei(const TestEnv &env, const QString &jahrgang)
{
    return QDir(env.programFolder()).filePath(QStringLiteral("Blocknummern %1.txt").arg(jahrgang));
}

QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of 21 block lines with the given designations, then subject lines.
void schreibeDatei(const QString &pfad, const QMap<int, QString> &bloecke, const QStringList &faecher = {})
{
    QStringList zeilen;
    const char *namen[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "1a", "1b",
                           "2a", "2b", "3a", "3b", "4a", "4b"};
    for (int r = 0; r < 21; ++r)
        zeilen << QString::fromLatin1(namen[r]) + QLatin1Char(';') + bloecke.value(r);
    QCOMPARE(Textdatei::schreibe(pfad, zeilen + faecher), QString());
}

void jahrgang(const QString &name, const QString &faecher)
{
    Fixture::yearGroup(name, QStringLiteral("Studienstufe"), {{QStringLiteral("JahrgFaecher"), faecher}});
}

} // namespace

void TestAustauschTab::cleanup()
{
    Dateischreiber::testing::leerenScheitert = nullptr;
    delete LehrerFaecher::existing();
    delete JahrgLadenOSt::existing();
    delete AustauschTab::existing();
    delete Startfenster::existing();
}

void TestAustauschTab::oeffnetLeer()
{
    TestEnv env;
    jahrgang("Q1", "Deu, Mat,Eng");
    globalsModule::Jhrg = "Q1";
    AustauschTab *w = oeffne();
    QCOMPARE(w->windowTitle(), QStringLiteral("Tabelle der Block- und Fachbezeichnungen"));
    QCOMPARE(w->size(), QSize(839, 421));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    const QStringList namen {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                             "12", "13", "1a", "1b", "2a", "2b", "3a", "3b", "4a", "4b"};
    const int ohneGrenze = QLineEdit().maxLength();
    for (int r = 0; r < 21; ++r) {
        QCOMPARE(feld(w, "Bloc", r)->text(), namen.at(r));
        QCOMPARE(feld(w, "BlocInt", r)->text(), QString::number(r + 1));
        QVERIFY(feld(w, "Bloc", r)->isReadOnly() && feld(w, "BlocInt", r)->isReadOnly());
        QCOMPARE(feld(w, "BlocNeu", r)->text(), QString());
        QCOMPARE(feld(w, "BlocNeu", r)->maxLength(), ohneGrenze);
    }
    for (int k = 0; k < 9; ++k) {
        QStringList eintraege;
        for (int i = 0; i < popup(w, k)->count(); ++i)
            eintraege << popup(w, k)->itemText(i);
        QCOMPARE(eintraege, QStringList({"", "Deu", "Mat", "Eng"}));
        QCOMPARE(popup(w, k)->currentIndex(), 0);
        QCOMPARE(feld(w, "Fach1", k)->text(), QString());
        // Subject designations of any length, the first row's too.
        QCOMPARE(feld(w, "Fach1", k)->maxLength(), ohneGrenze);
    }
    QVERIFY(!w->findChild<QLabel *>("GKBl_0"));
    for (int i = 1; i <= 51; ++i)
        QVERIFY(ctl<QLabel>(w, QStringLiteral("GKBl_%1").arg(i)));
    // Keyboard focus runs in the order of the layout's creation.
    QStringList fokus;
    for (QWidget *f = w->nextInFocusChain(); f != w; f = f->nextInFocusChain())
        if (f->focusPolicy() & Qt::TabFocus)
            fokus << f->objectName();
    QStringList erwartet {"Bloc_0", "BlocNeu_0"};
    for (int r = 1; r < 21; ++r)
        erwartet << QStringLiteral("Bloc_%1").arg(r);
    for (int r = 1; r < 21; ++r)
        erwartet << QStringLiteral("BlocNeu_%1").arg(r);
    erwartet << "PushButton1";
    for (int r : {0, 1, 13, 14, 15, 16, 2, 3, 17, 18, 19, 20, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        erwartet << QStringLiteral("BlocInt_%1").arg(r);
    for (const char *f : {"Fach1_0", "FachBl_0", "Fach1_1", "FachBl_1", "FachBl_2", "Fach1_2", "Fach1_3", "FachBl_3",
                          "FachBl_4", "Fach1_4", "Fach1_5", "FachBl_5", "FachBl_6", "Fach1_6", "Fach1_7", "FachBl_7",
                          "Fach1_8", "FachBl_8"})
        erwartet << f;
    QCOMPARE(fokus, erwartet);
    // A read-only field refuses typing.
    QTest::keyClicks(feld(w, "Bloc", 3), "9");
    QCOMPARE(feld(w, "Bloc", 3)->text(), QStringLiteral("4"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestAustauschTab::menueHoltFensterNachVorn()
{
    TestEnv env;
    globalsModule::Jhrg = "Q1";
    AustauschTab *w = oeffne();
    tippen(feld(w, "BlocNeu", 4), "K5");
    // The file changes meanwhile: the open window does not read it again.
    schreibeDatei(datei(env, "Q1"), {{4, "aus Datei"}});
    QCOMPARE(oeffne(), w);
    QCOMPARE(feld(w, "BlocNeu", 4)->text(), QStringLiteral("K5"));
    // Closed and opened again, dropping what was not saved: the file shows.
    env.dialogs.answers = QStringList {QStringLiteral("Verwerfen")};
    schliesse(w);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Die Eingaben (die Bezeichnungen der Block-Tauschtabelle von Q1) sind noch nicht gespeichert."});
    env.dialogs.clear();
    w = oeffne();
    QCOMPARE(feld(w, "BlocNeu", 4)->text(), QStringLiteral("aus Datei"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestAustauschTab::speichertDenJahrgangDesFensters()
{
    TestEnv env;
    jahrgang("A", "Deu");
    jahrgang("B", "Mat");
    waehleImStartfenster("A");
    AustauschTab *w = oeffne();
    QCOMPARE(w->jahrgang(), QStringLiteral("A"));
    tippen(feld(w, "BlocNeu", 4), "Z");
    popup(w, 0)->setCurrentIndex(1);
    tippen(feld(w, "Fach1", 0), "D");
    waehleImStartfenster("B");
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "speichern"));
    const QByteArray erwartet = "1;\n2;\n3;\n4;\n5;Z\n6;\n7;\n8;\n9;\n10;\n11;\n12;\n13;\n"
                                "1a;\n1b;\n2a;\n2b;\n3a;\n3b;\n4a;\n4b;\nDeu;D\n";
    QCOMPARE(inhalt(datei(env, "A")), erwartet);
    QVERIFY(!QFile::exists(datei(env, "B")));
    // Saving again without changes leaves the same file; nothing is said.
    klick(ctl<QWidget>(w, "speichern"));
    QCOMPARE(inhalt(datei(env, "A")), erwartet);
    QVERIFY(env.dialogs.shown.isEmpty());
    // Kept on A meanwhile, the title names it; the menu item, with B
    // chosen, shows B (nothing is unsaved: nothing is asked).
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" – Jahrgang A")));
    QCOMPARE(oeffne(), w);
    QCOMPARE(w->jahrgang(), QStringLiteral("B"));
    QCOMPARE(feld(w, "BlocNeu", 4)->text(), QString());
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(!w->windowTitle().contains(QStringLiteral(" – Jahrgang ")));
}

void TestAustauschTab::dateiBeimOeffnen_data()
{
    // Block 1, "1a" and "1b" as stored, and block 1 as the window shows it:
    // each half block read is evaluated against the stored double block.
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("gezeigt");
    QTest::newRow("as stored") << "AB/X" << "AB" << "X" << "AB/X";
    QTest::newRow("Z, AB, empty") << "Z" << "AB" << "" << "AB";
    QTest::newRow("Z, AB, X") << "Z" << "AB" << "X" << "AB/X";
    QTest::newRow("Z, both empty") << "Z" << "" << "" << "Z";
}

void TestAustauschTab::dateiBeimOeffnen()
{
    QFETCH(QString, d);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, gezeigt);
    TestEnv env;
    globalsModule::Jhrg = "Q1";
    schreibeDatei(datei(env, "Q1"), {{0, d}, {13, a}, {14, b}});
    AustauschTab *w = oeffne();
    QCOMPARE(feld(w, "BlocNeu", 0)->text(), gezeigt);
    QCOMPARE(feld(w, "BlocNeu", 13)->text(), a);
    QCOMPARE(feld(w, "BlocNeu", 14)->text(), b);
}

void TestAustauschTab::zeilenNachDerTabelleGenannt()
{
    // A file longer than the table: what the window cannot show is said
    // once when it opens, with the subject it no longer lists.
    TestEnv env;
    jahrgang("Q1", "Deu, Mat");
    globalsModule::Jhrg = "Q1";
    QStringList faecher {"Bio;b"};
    for (int s = 1; s < 9; ++s)
        faecher << QStringLiteral("Mat;%1").arg(s);
    schreibeDatei(datei(env, "Q1"), {{4, "K5"}}, faecher + QStringList {"Deu;zehn", "", "Mat;elf"});
    AustauschTab *w = oeffne();
    QCOMPARE(feld(w, "BlocNeu", 4)->text(), QStringLiteral("K5"));
    QCOMPARE(feld(w, "Fach1", 8)->text(), QStringLiteral("8"));
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Nicht mehr in der Fächerliste des Jahrgangs Q1: Bio. Die Zeilen dieser Fächer in der "
                          "Block-Tauschtabelle bleiben leer.\nDie Datei \"Blocknummern Q1.txt\" hat mehr Zeilen, als die "
                          "Block-Tauschtabelle fasst (21 Blöcke, 9 Fächer). Nicht gelesen: Zeilen 31, 33. Beim nächsten "
                          "Sichern fehlen sie in der Datei."});
}

void TestAustauschTab::halbbloeckeAendernNurIhrenDoppelblock()
{
    TestEnv env;
    AustauschTab *w = oeffne();
    // Half block h belongs to the double block in row (h - 13) / 2.
    for (int r = 0; r < 21; ++r) {
        const QStringList vorher = bloecke(w);
        tippen(feld(w, "BlocNeu", r), QStringLiteral("n%1").arg(r));
        QStringList erwartet = vorher;
        erwartet[r] = QStringLiteral("n%1").arg(r);
        if (r >= 13) {
            const int d = (r - 13) / 2;
            erwartet[d] = r % 2 == 1 ? erwartet[r] + "/" + erwartet[r + 1] : erwartet[r - 1] + "/" + erwartet[r];
            if (erwartet[d].startsWith('/') || erwartet[d].endsWith('/'))
                erwartet[d].remove('/');
        }
        QCOMPARE(bloecke(w), erwartet);
        QCOMPARE(bloecke(w).at(r), QStringLiteral("n%1").arg(r));
    }
    QCOMPARE(bloecke(w).mid(0, 4), QStringList({"n13/n14", "n15/n16", "n17/n18", "n19/n20"}));
    // Subject fields change no other field.
    const QStringList vorher = bloecke(w);
    tippen(feld(w, "Fach1", 2), "Xyz");
    QCOMPARE(bloecke(w), vorher);
}

void TestAustauschTab::fachzeilenUeberZweiSpeicherungen()
{
    // A designation of five characters saved from the fifth subject row
    // comes back in the first row, and survives a second save and opening.
    TestEnv env;
    jahrgang("Q1", "Deu,Mat,Eng,Phy");
    globalsModule::Jhrg = "Q1";
    AustauschTab *w = oeffne();
    popup(w, 1)->setCurrentIndex(2);
    tippen(feld(w, "Fach1", 1), "M");
    popup(w, 4)->setCurrentIndex(3);
    tippen(feld(w, "Fach1", 4), "ENGLI");
    tippen(feld(w, "Fach1", 6), "ohne Fach");
    klick(ctl<QWidget>(w, "speichern"));
    for (int runde = 0; runde < 2; ++runde) {
        schliesse(w);
        w = oeffne();
        QCOMPARE(popup(w, 0)->currentText(), QStringLiteral("Mat"));
        QCOMPARE(feld(w, "Fach1", 0)->text(), QStringLiteral("M"));
        QCOMPARE(popup(w, 1)->currentText(), QStringLiteral("Eng"));
        QCOMPARE(feld(w, "Fach1", 1)->text(), QStringLiteral("ENGLI"));
        for (int k = 2; k < 9; ++k) {
            QCOMPARE(popup(w, k)->currentIndex(), 0);
            QCOMPARE(feld(w, "Fach1", k)->text(), QString());
        }
        klick(ctl<QWidget>(w, "speichern"));
    }
    QVERIFY(inhalt(datei(env, "Q1")).endsWith("4b;\nMat;M\nEng;ENGLI\n"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestAustauschTab::langeBezeichnungZeigtIhrenAnfang()
{
    // Designations longer than their fields, saved by a click on the
    // caption "sichern" beside the symbol: opened again, each field shows
    // the start of its text, not its end.
    TestEnv env;
    jahrgang("Q1", "Deu,Mat");
    globalsModule::Jhrg = "Q1";
    AustauschTab *w = oeffne();
    const QString schiene = QStringLiteral("Schiene Nachmittag Sporthalle");
    tippen(feld(w, "BlocNeu", 5), schiene);
    // Half block 1a also names double block 1.
    tippen(feld(w, "BlocNeu", 13), QStringLiteral("Anfang der Doppelschiene"));
    popup(w, 0)->setCurrentIndex(1);
    tippen(feld(w, "Fach1", 0), QStringLiteral("Deutsch gemeinsam"));
    klick(ctl<QLabel>(w, "StaticText39"));
    QVERIFY(inhalt(datei(env, "Q1")).contains("6;" + schiene.toUtf8() + "\n"));
    schliesse(w);

    w = oeffne();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    bild(w, "austauschtab-lange-bezeichnung");
    for (QLineEdit *f : {feld(w, "BlocNeu", 5), feld(w, "BlocNeu", 13), feld(w, "BlocNeu", 0), feld(w, "Fach1", 0)}) {
        QVERIFY2(f->fontMetrics().horizontalAdvance(f->text()) > f->width(), qPrintable(f->objectName()));
        f->grab();
        QVERIFY2(f->cursorPosition() == 0 && f->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < f->width() / 2, qPrintable(f->objectName()));
    }
    QCOMPARE(feld(w, "BlocNeu", 0)->text(), QStringLiteral("Anfang der Doppelschiene"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestAustauschTab::dateiFehler()
{
    // A folder in the file's place: neither read nor written, and said so;
    // the fields stay as they are.
    TestEnv env;
    globalsModule::Jhrg = "Q1";
    QVERIFY(QDir().mkdir(datei(env, "Q1")));
    AustauschTab *w = oeffne();
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().contains("Blocknummern Q1.txt"));
    QCOMPARE(bloecke(w), QStringList(21, QString()));
    env.dialogs.clear();
    tippen(feld(w, "BlocNeu", 5), "S6");
    klick(ctl<QWidget>(w, "speichern"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Datei \"Blocknummern Q1.txt\" kann nicht geschrieben werden (an "
                                               "ihrer Stelle steht ein Ordner)."});
    QCOMPARE(feld(w, "BlocNeu", 5)->text(), QStringLiteral("S6"));
}

void TestAustauschTab::vollerDatentraeger_data()
{
    QTest::addColumn<bool>("grenze");
    QTest::addColumn<QString>("grund");
    QTest::newRow("the flush fails") << false << "auf dem Datenträger ist kein Platz mehr frei";
    QTest::newRow("the file system takes no more bytes") << true << "die Datei wird zu groß für den Datenträger";
}

void TestAustauschTab::vollerDatentraeger()
{
    // The buffered write succeeds on a full disk; the save is refused at
    // the flush, the file keeps its bytes and the window its input.
    QFETCH(bool, grenze);
    QFETCH(QString, grund);
    TestEnv env;
    jahrgang("Q1", "Deu, Mat");
    globalsModule::Jhrg = "Q1";
    schreibeDatei(datei(env, "Q1"), {{4, "K5"}}, {"Mat;Mathe"});
    const QByteArray vorher = inhalt(datei(env, "Q1"));
    AustauschTab *w = oeffne();
    tippen(feld(w, "BlocNeu", 5), "S6");
    QTRY_VERIFY(w->isWindowModified());
    env.dialogs.clear();
    {
        std::optional<Dateigrenze> voll;
        if (grenze)
            voll.emplace(10);
        else
            Dateischreiber::testing::leerenScheitert = [](const QString &) { return true; };
        klick(ctl<QWidget>(w, "speichern"));
        Dateischreiber::testing::leerenScheitert = nullptr;
    }
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Datei \"Blocknummern Q1.txt\" kann nicht geschrieben werden (" + grund
                                               + "). Die bisherige Datei bleibt unverändert."});
    QCOMPARE(inhalt(datei(env, "Q1")), vorher);
    QCOMPARE(QDir(env.programFolder()).entryList({"Blocknummern*"}, QDir::Files | QDir::Hidden),
             QStringList {"Blocknummern Q1.txt"});
    QCOMPARE(feld(w, "BlocNeu", 5)->text(), QStringLiteral("S6"));
    QCoreApplication::processEvents();
    QVERIFY(w->isWindowModified());
    // With room again the same save stores it.
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "speichern"));
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(inhalt(datei(env, "Q1")).contains("\n6;S6\n"));
    QTRY_VERIFY(!w->isWindowModified());
}

namespace {
// "Ändern" of the catalogue: the code everywhere.
void umbenennen(TestEnv &env, const char *alt, const char *neu)
{
    MenuCommands::run(QStringLiteral("Faecher"));
    LehrerFaecher *w = LehrerFaecher::existing();
    QVERIFY(w);
    ctl<QTabWidget>(w, "TabPanel1")->setCurrentIndex(2);
    tippen(ctl<QLineEdit>(w, "Fach1"), alt);
    tippen(ctl<QLineEdit>(w, "Fach2"), neu);
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(w, "aendern1"));
    delete w;
}

// The backup put back with the year-group window's button.
void zurueckholen(TestEnv &env, const QString &kopie)
{
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    env.dialogs.answers << "Aktivieren" << kopie;
    klick(ctl<QWidget>(w, "Archivladen1"));
    delete w;
}

QString liste() { return Db::scalar("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString(); }
} // namespace

void TestAustauschTab::sicherungBringtDieTabelleZurueck()
{
    // The exchange table holds Mat; a backup is made, Mat is renamed Mtx in
    // the database and the file. The backup put back brings both back as
    // they were, and the same rename runs again. The window stays open
    // throughout and shows each file in service.
    TestEnv env;
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Mat", "Mathematik");
    jahrgang("Q1", "Deu, Mat");
    globalsModule::Jhrg = "Q1";
    globalsModule::SicherungsPfad = QDir(env.root()).filePath("Sicherungskopien");
    QVERIFY(QDir().mkpath(globalsModule::SicherungsPfad));
    schreibeDatei(datei(env, "Q1"), {{4, "K5"}}, {"Mat;Mathe"});
    const QByteArray mitMat = inhalt(datei(env, "Q1"));
    // A copy as backups were made before they took the files along.
    const QString alteArt = QDir(env.root()).filePath("alte Art.rbd");
    QVERIFY(QFile::copy(env.dbPath(), alteArt));
    QVERIFY(globalsModule::Sicherungskopie());
    const QStringList kopien = QDir(globalsModule::SicherungsPfad).entryList({"*.rbd"}, QDir::Files);
    QCOMPARE(kopien.size(), 1);
    const QString kopie = QDir(globalsModule::SicherungsPfad).filePath(kopien.first());
    const QString umbenannt = "Soll das Fachkürzel Mat überall in Mtx geändert werden?";
    const auto zeigt = [](QWidget *w) {
        return popup(w, 0)->currentText() + '/' + feld(w, "Fach1", 0)->text() + '/' + feld(w, "BlocNeu", 4)->text();
    };
    const auto nichtsUngespeichert = [](AustauschTab *w) {
        QVERIFY(ScopeGuard::of(w)->ungespeichert().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(!w->isWindowModified());
    };
    QPointer<AustauschTab> w = oeffne();
    QCOMPARE(zeigt(w), QStringLiteral("Mat/Mathe/K5"));

    umbenennen(env, "Mat", "Mtx");
    QVERIFY2(env.dialogs.texts().contains(umbenannt), qPrintable(env.dialogs.texts().join(" | ")));
    QCOMPARE(liste(), QStringLiteral("Deu, Mtx"));
    QVERIFY(inhalt(datei(env, "Q1")).contains("\nMtx;Mathe"));
    QVERIFY(w);
    QCOMPARE(zeigt(w), QStringLiteral("Mtx/Mathe/K5"));
    nichtsUngespeichert(w);

    // The open window shows the file put back at once, with nothing said
    // of its rows or of input.
    env.dialogs.clear();
    zurueckholen(env, kopie);
    QCOMPARE(liste(), QStringLiteral("Deu, Mat"));
    QCOMPARE(inhalt(datei(env, "Q1")), mitMat);
    QVERIFY(w);
    QCOMPARE(zeigt(w), QStringLiteral("Mat/Mathe/K5"));
    QCOMPARE(popup(w, 0)->count(), 3);
    nichtsUngespeichert(w);
    for (const QString &text : env.dialogs.texts())
        QVERIFY2(!text.contains("Fächerliste") && !text.contains("ersetzt worden"), qPrintable(text));
    // Its save goes through and writes the file as shown.
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "speichern"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));
    QCOMPARE(inhalt(datei(env, "Q1")), mitMat);
    // Opened anew it shows the same.
    schliesse(w);
    w = oeffne();
    QCOMPARE(zeigt(w), QStringLiteral("Mat/Mathe/K5"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));

    // The same rename reaches the file and the open window.
    umbenennen(env, "Mat", "Mtx");
    QCOMPARE(env.dialogs.texts().first(), umbenannt);
    QCOMPARE(liste(), QStringLiteral("Deu, Mtx"));
    QVERIFY(inhalt(datei(env, "Q1")).contains("\nMtx;Mathe"));
    QVERIFY(w);
    QCOMPARE(zeigt(w), QStringLiteral("Mtx/Mathe/K5"));
    nichtsUngespeichert(w);
    schliesse(w);

    // A backup of the former kind leaves the files as they are: the file
    // says Mtx, the database Mat, and the rename is not refused for it.
    env.dialogs.clear();
    zurueckholen(env, alteArt);
    QCOMPARE(liste(), QStringLiteral("Deu, Mat"));
    QVERIFY(inhalt(datei(env, "Q1")).contains("\nMtx;Mathe"));
    env.dialogs.clear();
    umbenennen(env, "Mat", "Mtx");
    QCOMPARE(env.dialogs.texts().first(), umbenannt);
    QCOMPARE(liste(), QStringLiteral("Deu, Mtx"));
}

void TestAustauschTab::stufeGewechselt()
{
    // Its year group turned to another stage with the window open and
    // nothing typed: it shows its file on the stage's list, and its save
    // goes through.
    TestEnv env;
    Fixture::yearGroup("Q1", "Vorstufe", {{"JahrgFaecher", "Deu, Mat"}});
    globalsModule::Jhrg = "Q1";
    schreibeDatei(datei(env, "Q1"), {{4, "K5"}}, {"Mat;Mathe"});
    AustauschTab *w = oeffne();
    QCOMPARE(popup(w, 0)->currentText(), QStringLiteral("Mat"));
    env.dialogs.clear();
    Db::exec("UPDATE Jahrgaenge SET Stufe = 'Studienstufe', JahrgFaecher = 'Mat, Deu' WHERE Jahrgang = 'Q1'");
    emit ProgramSignals::instance().yearGroupsChanged();
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));
    QCOMPARE(popup(w, 0)->currentText(), QStringLiteral("Mat"));
    QCOMPARE(popup(w, 0)->currentIndex(), 1);
    QCOMPARE(feld(w, "BlocNeu", 4)->text(), QStringLiteral("K5"));
    tippen(feld(w, "BlocNeu", 5), "S6");
    klick(ctl<QWidget>(w, "speichern"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));
    QVERIFY(inhalt(datei(env, "Q1")).contains("\n6;S6\n"));
}

void TestAustauschTab::pruefen()
{
    TestEnv env;
    AustauschTab *w = oeffne();
    tippen(feld(w, "BlocNeu", 4), "16");
    tippen(feld(w, "BlocNeu", 1), "6");
    const QStringList vorher = bloecke(w);
    klick(ctl<QWidget>(w, "PushButton1"));
    QCOMPARE(env.dialogs.texts(),
             QStringList({"Blocknummer 6 ist doppelt vorhanden.\nIst der Block 6 leer?",
                          "Blocknummer 16 ist doppelt vorhanden.\nIst der Block 16 leer?"}));
    QCOMPARE(env.dialogs.shown.first().kind, QStringLiteral("msgBox"));
    QCOMPARE(bloecke(w), vorher);
    QVERIFY(!QFile::exists(datei(env, "")));
}

void TestAustauschTab::drucken()
{
    TestEnv env;
    PdfDialogs dialoge;
    dialoge.pdfPath = QDir(env.root()).filePath("tausch.pdf");
    Dialogs::setService(&dialoge);
    globalsModule::Jhrg = "Q1";
    AustauschTab *w = oeffne();
    tippen(feld(w, "BlocNeu", 13), "A1");

    // No page set-up, and none chosen: the set-up's message, no print dialog.
    klick(ctl<QWidget>(w, "Druck"));
    QCOMPARE(dialoge.shown.size(), 2);
    QCOMPARE(dialoge.shown.at(0).kind, QStringLiteral("pageSetup"));
    QCOMPARE(dialoge.shown.at(1).text, QStringLiteral("Bitte Seitenformat und Zeichensatz wählen\nund die Einstellungen sichern."));
    dialoge.clear();

    // Print dialog cancelled: nothing printed, nothing said.
    globalsModule::gThePrintSettings = QStringLiteral(
        "Paper=A4;Orientation=Portrait;MarginLeft=1000;MarginTop=1000;MarginRight=1000;MarginBottom=1000");
    klick(ctl<QWidget>(w, "Druck"));
    QCOMPARE(dialoge.shown.size(), 1);
    QCOMPARE(dialoge.shown.at(0).kind, QStringLiteral("print"));
    QVERIFY(!QFile::exists(dialoge.pdfPath));

    // Printed: one page at the printer's scale, even after a preview left 2.
    dialoge.clear();
    dialoge.printAnswer = true;
    Drucken::factor = 2;
    klick(ctl<QWidget>(w, "Druck"));
    Dialogs::setService(nullptr);
    QCOMPARE(dialoge.shown.size(), 1);
    QCOMPARE(Drucken::factor, 1.0);
    QVERIFY(!globalsModule::gPrintOkay);
    const QString seiten = QDir(env.root()).filePath("seite");
    QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "30", dialoge.pdfPath, seiten}).ok);
    QCOMPARE(QDir(env.root()).entryList({"seite*.png"}), QStringList {"seite-1.png"});
}

void TestAustauschTab::bildschirmfoto()
{
    // With ORDALIS_SHOTS set: the window with double- and half-block
    // designations and two subject rows, and its print as PDF and picture.
    const QString dir = qEnvironmentVariable("ORDALIS_SHOTS");
    if (dir.isEmpty())
        QSKIP("ORDALIS_SHOTS not set");
    TestEnv env;
    jahrgang("Q1", "Deu,Mat,Eng,Phy,Bio");
    globalsModule::Jhrg = "Q1";
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    schreibeDatei(datei(env, "Q1"), {{0, ""}, {4, "5"}, {5, "6"}, {13, "1A"}, {14, "1B"}, {15, "2A"}, {12, "X"}},
                  {"Mat;MA", "Eng;EN"});
    AustauschTab *w = oeffne();
    tippen(feld(w, "BlocNeu", 17), "3A");
    bild(w, "austauschtab");
    PdfDialogs dialoge;
    dialoge.printAnswer = true;
    dialoge.pdfPath = dir + "/austauschtab-druck.pdf";
    Dialogs::setService(&dialoge);
    globalsModule::gThePrintSettings = QStringLiteral(
        "Paper=A4;Orientation=Portrait;MarginLeft=1000;MarginTop=1000;MarginRight=1000;MarginBottom=1000");
    klick(ctl<QWidget>(w, "Druck"));
    Dialogs::setService(nullptr);
    QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "60", dialoge.pdfPath, dir + "/austauschtab-druck"}).ok);
}

void TestAustauschTab::fixtureDatei()
{
    // For screenshots of the running program: the year group "Q1" with its
    // subject list goes into the database file that ORDALIS_FIXTURE_DB names.
    const QString ziel = qEnvironmentVariable("ORDALIS_FIXTURE_DB");
    if (ziel.isEmpty())
        QSKIP("ORDALIS_FIXTURE_DB not set");
    TestEnv env;
    jahrgang("Q1", "Deu,Mat,Eng,Phy,Bio");
    QFile::remove(ziel);
    Db::exec("VACUUM INTO ?", {ziel});
    QVERIFY(QFile::exists(ziel));
}

QTEST_MAIN(TestAustauschTab)
#include "tst_austauschtab.moc"
