/*
 * Checks the menu bar of a newly built App, from the structure of its menus to the effect of its
 * commands. The tests look entries up by name and index through Menus and set them off through
 * MenuCommands::run or QAction::trigger. Results are read back from captions, from global settings
 * such as FontSize and vorschau, from the preferences file and from the dialogs recorded in
 * env.dialogs. TestEnv is built before App in each test and therefore outlives it. The font and
 * size menus start with one entry each, so a test that needs the full lists calls
 * MenuBar1::fillFontAndSizeMenus first.
 */
#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "app/ui/MenuBar1.h"
#include "app/ui/MenuCommands.h"
#include "app/Menus.h"
#include "app/Preferences.h"
#include "common/dialogs/Oeffner.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "support/ui/Bedienung.h"
#include "support/StandInOpener.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

using namespace globalsModule;

// QtTest runs the private slots in the order of declaration. The slot ending in _data is not a
// test of its own: it fills the table from which the slot of the same name is run once per row.
class TestMenuBar : public QObject {
    Q_OBJECT
private slots:
    void menusEntriesAndShortcuts();
    void onlyBoundEntriesAreEnabled();
    void fontAndSizeMenusAreFilled();
    void fontMenuScrolls();
    void sizeAndFontCommandsSetCaptions();
    void previewAndUpdateCaptionsToggle();
    void manualIsOpenedOrTheFailureSaid_data();
    void manualIsOpenedOrTheFailureSaid();
    void pageFormatShowsInCaptionAndIsStored();
    void closeWindowClosesTheFrontWindow();
    void firstMenuNamesTheCurrentYearGroup();
};

namespace {
// Every entry below the bar, depth first, submenus included.
void collect(const QList<QAction *> &actions, QList<QAction *> &out)
{
    // An entry is appended before its children, so "FontGroesse" comes directly before its
    // "FSize", as in the expected table. A menu on the bar is itself an action with a menu, so the
    // same recursion serves the bar and its submenus.
    for (QAction *a : actions) {
        out << a;
        if (a->menu())
            collect(a->menu()->actions(), out);
    }
}
} // namespace

// Flattens the bar into one line of text per action and compares the result with a table, so that
// a renamed, moved, added or dropped entry shows up. The bar is read before any filling, which is
// why the table holds a single font and a single size.
void TestMenuBar::menusEntriesAndShortcuts()
{
    TestEnv env(false);
    App app;
    QMenuBar *bar = app.frame()->menuBar();

    // The seven menus and their 56 entries in bar order (submenu entries
    // right after their submenu): name, kind, caption, shortcut.
    struct Row {
        // The shortcut is written in Qt's portable form, such as "Ctrl+Q", and is empty for an
        // entry without one. The caption keeps its ampersand, since QAction::text() returns it
        // too.
        const char *name, *kind, *caption, *shortcut;
    };
    // Adding or moving a menu entry means changing this table at the same position and, if the
    // number changes, the total checked below. Separators have object names as well and take part
    // in the comparison like other entries.
    const Row expected[] = {
        {"FileMenu", "menu", "Jahrgang, Dateien", ""},
        {"AblageJahrgangsdaten0", "entry", "Startfenster", ""},
        {"UntitledSeparator30", "separator", "", ""},
        {"JgKlassen", "entry", "Klassen", ""},
        {"JahrgangLehrer", "entry", "Lehrer", ""},
        {"UntitledSeparator3", "separator", "", ""},
        {"Faecher", "entry", "Fächer, Profile", ""},
        {"UntitledSeparator4", "separator", "", ""},
        {"SicherungReaktivieren", "entry", "Sicherungskopie reaktivieren", ""},
        {"FileQuit", "entry", "&Ende", "Ctrl+Q"},
        {"AppleAboutWahlen", "entry", "Über \"Ordalis\"", ""},
        {"Ordalis", "menu", "Wahlen I: Bereiche 1, 2", ""},
        {"SchWahl_I", "entry", "Eingabe der Wahl 1", ""},
        {"Schwahl34", "entry", "Eingabe der Wahl 2", ""},
        {"UntitledSeparator9", "separator", "", ""},
        {"KurseFaecher12", "entry", "Fächer / Kurse", ""},
        {"Ersatz12", "entry", "Ersatzwahlen", ""},
        {"Blockung12", "entry", "Blockung", "Ctrl+B"},
        {"UntitledSeparator1", "separator", "", ""},
        {"Auswertung12", "entry", "Auswertung / Drucken", "Ctrl+A"},
        {"MndlAbitur", "menu", "Alternativw.: Bereich A1/A2", ""},
        {"SchwahlA", "entry", "Fächerwahl", ""},
        {"UntitledSeparator7", "separator", "", ""},
        {"KuKlaA1", "entry", "Kurse und Klassen: A1", ""},
        {"KuKlaA2", "entry", "Kurse und Klassen: A2", ""},
        {"Kurslist", "entry", "Kurse - Schüler", ""},
        {"UntitledSeparator", "separator", "", ""},
        {"AuswertungA", "entry", "Auswertung / Drucken", ""},
        {"BereichIIMenu", "menu", "Wahlen II", ""},
        {"SchWahl_II", "entry", "Eingabe der Wahl", ""},
        {"UntitledSeparator8", "separator", "", ""},
        {"KurseFaecher14", "entry", "Fächer / Kurse", ""},
        {"Blockung14", "entry", "Blockung", ""},
        {"UntitledSeparator0", "separator", "", ""},
        {"Auswertung14", "entry", "Auswertung / Drucken", ""},
        {"TauschTab", "entry", "Blocktauschtabelle", ""},
        {"Wahlpflichbereich34Menu", "menu", "Sportwahl", ""},
        {"Sport", "entry", "Eingabe der Sportwahl", ""},
        {"UntitledSeparator10", "separator", "", ""},
        {"KurseFaecher34", "entry", "Fächer / Kurse", ""},
        {"Ersatz34", "entry", "Ersatzwahlen", ""},
        {"Blockung34", "entry", "Blockung", ""},
        {"UntitledSeparator11", "separator", "", ""},
        {"Auswertung34", "entry", "Wahlauswertung / Drucken", ""},
        {"Schrift", "menu", "Einstellungen ...", ""},
        {"VorschauMenu", "entry", "Druck mit Voransicht", ""},
        {"SchriftFonts", "submenu", "Fonts", ""},
        {"FontsFont", "entry", "Font", ""},
        {"FontGroesse", "submenu", "Fontgröße", ""},
        {"FSize", "entry", "9", ""},
        {"DruckPageSetup", "entry", "Papierformat", ""},
        {"UntitledSeparator5", "separator", "", ""},
        {"PrefsSpeichern", "entry", "Druckeinstellungen speichern", ""},
        {"UntitledSeparator6", "separator", "", ""},
        {"BildschSpeichern", "entry", "Fenster speichern", ""},
        {"BildschDruck", "entry", "Fenster drucken", ""},
        {"Fenster", "entry", "Fenster schließen", "Ctrl+W"},
        {"UntitledSeparator2", "separator", "", ""},
        {"Updatesuche", "entry", "", ""}, // blank until start-up names it
        {"HilfeMenu", "menu", "Hilfe", ""},
        {"HilfeAnleitung", "entry", "Bedienungsanleitung", ""},
        {"HilfenachUpdatesuchen", "entry", "nach Update suchen", ""},
        {"Neues", "entry", "Neues vom Programm", ""},
    };
    QStringList want;
    // Joining the four fields gives lines such as "FileQuit | entry | &Ende | Ctrl+Q", so a failed
    // comparison prints the whole entry and not just one field. The caption is decoded as UTF-8
    // because of its umlauts.
    for (const Row &r : expected)
        want << QStringList {r.name, r.kind, QString::fromUtf8(r.caption), r.shortcut}.join(" | ");

    QStringList have;
    QList<QAction *> all;
    collect(bar->actions(), all);
    for (QAction *a : all) {
        // The bar has to be asked first: its actions own a menu too and would otherwise be taken
        // for submenus. What is left after the tests for separator and menu is a plain entry.
        const QString kind = bar->actions().contains(a) ? "menu" : a->isSeparator() ? "separator" : a->menu() ? "submenu" : "entry";
        have << QStringList {a->objectName(), kind, a->text(), a->shortcut().toString()}.join(" | ");
        QVERIFY(a->isVisible());
        // On/off settings show their state in the caption, not by a check mark, as
        // previewAndUpdateCaptionsToggle() shows for the preview and the update search.
        QVERIFY(!a->isCheckable());
    }
    QCOMPARE(have, want);
    // 7 menus plus 56 entries make 63. Submenus and separators count among the 56.
    QCOMPARE(all.size(), 63);

    // Before the size menu is filled, index 0 is its one entry, so index 1 already lies beyond the
    // end and gives a null pointer.
    QCOMPARE(Menus::item("FSize", 1), nullptr);
    // Captions set by name show in the bar at once.
    Menus::setCaption("FileMenu", "Jahrgang 09a");
    // The first action of the bar is "FileMenu", as the table above has just established, so the
    // new caption must be found there.
    QCOMPARE(bar->actions().first()->text(), QStringLiteral("Jahrgang 09a"));
}

// Calls updateEnabled() and then checks entries by name from two lists. An entry whose command
// gets bound to a window is covered once its name is added to the list of enabled ones.
void TestMenuBar::onlyBoundEntriesAreEnabled()
{
    TestEnv env(false);
    App app;
    MenuBar1::updateEnabled();
    const QStringList enabled = {"AblageJahrgangsdaten0", "FileQuit", "VorschauMenu", "FontsFont", "FSize",
                                 "DruckPageSetup", "PrefsSpeichern", "BildschSpeichern", "BildschDruck",
                                 "Fenster", "Updatesuche", "HilfeAnleitung", "JgKlassen", "SchWahl_I", "Schwahl34", "SchwahlA",
                                 "Sport", "Ersatz12", "Ersatz34", "Blockung12", "Blockung14", "Blockung34", "SchWahl_II", "TauschTab",
                                 "AppleAboutWahlen", "HilfenachUpdatesuchen", "Neues", "KuKlaA1", "KuKlaA2", "Kurslist"};
    // The way back from a damaged database, while none is.
    const QStringList disabled = {"SicherungReaktivieren"};
    // The name is passed as the failure message, because the loop would otherwise not tell which
    // entry failed.
    for (const QString &name : enabled)
        QVERIFY2(Menus::item(name)->isEnabled(), qPrintable(name));
    for (const QString &name : disabled)
        QVERIFY2(!Menus::item(name)->isEnabled(), qPrintable(name));
}

// The font menu must hold the families in the order of QFontDatabase, because the index of an
// entry is what the font command receives. The expected list is taken from the running system, so
// the test does not depend on particular fonts.
void TestMenuBar::fontAndSizeMenusAreFilled()
{
    TestEnv env(false);
    App app;
    MenuBar1::fillFontAndSizeMenus();
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    QMenu *fonts = Menus::item("SchriftFonts")->menu();
    QCOMPARE(fonts->actions().size(), families.size());
    // Entries that share one name are told apart by their index, which starts at 0 and follows the
    // position in the submenu.
    for (int i = 0; i < families.size(); ++i)
        QCOMPARE(Menus::caption("FontsFont", i), families.at(i));
    QStringList sizes;
    for (QAction *a : Menus::item("FontGroesse")->menu()->actions())
        sizes << a->text();
    QCOMPARE(sizes, QStringList({"9", "10", "11", "12", "14", "24"}));
    // Six sizes take the indexes 0 to 5, so 6 is the first one without an entry.
    QCOMPARE(Menus::item("FSize", 6), nullptr);
    // The last family stands for the entries added by the filling: they must be usable without a
    // further call of updateEnabled().
    QVERIFY(Menus::item("FontsFont", families.size() - 1)->isEnabled());
}

// A menu that cannot scroll breaks its entries into further columns when it gets too long. The
// test therefore checks the style hint and then the real size of an overfull menu.
void TestMenuBar::fontMenuScrolls()
{
    TestEnv env(false);
    App app;
    QMenu *fonts = Menus::item("SchriftFonts")->menu();
    QVERIFY(fonts->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, fonts));
    // Hundreds of entries stay in one column no higher than the screen.
    for (int i = 1; i < 400; ++i)
        fonts->addAction(QStringLiteral("Schrift %1").arg(i));
    // popup() returns at once, whereas exec() would block the test until the menu is closed. The
    // size can be measured only after the menu has been laid out for showing.
    fonts->popup(QPoint(0, 0));
    const QRect screen = fonts->screen()->availableGeometry();
    QVERIFY(fonts->height() <= screen.height());
    // Width is the sign of a second column: the height alone would also stay within the screen if
    // the entries were spread over several columns.
    QVERIFY(fonts->width() < screen.width() / 2);
    fonts->hide();
}

// Runs the size and font commands by index and checks that the global value and the caption of the
// submenu change together. For example, index 5 in 9, 10, 11, 12, 14, 24 sets FontSize to 24 and
// the caption to "Größe 24".
void TestMenuBar::sizeAndFontCommandsSetCaptions()
{
    TestEnv env(false);
    App app;
    MenuBar1::fillFontAndSizeMenus();
    QVERIFY(MenuCommands::run("FSize", 5));
    QCOMPARE(FontSize, 24);
    QCOMPARE(Menus::caption("FontGroesse"), QStringLiteral("Größe 24"));
    // Read before the command runs, so the expected name comes from the entry and not from the
    // result under test.
    const QString font = Menus::caption("FontsFont", 0);
    QVERIFY(MenuCommands::run("FontsFont", 0));
    QCOMPARE(FontName, font);
    QCOMPARE(Menus::caption("SchriftFonts"), font);
    // Choosing an entry through the menu passes its own index.
    Menus::item("FSize", 2)->trigger();
    // Index 2 is the size 11. It replaces the 24 set above, so a trigger that always passed index
    // 0 would be noticed, as that would give 9.
    QCOMPARE(FontSize, 11);
    QCOMPARE(Menus::caption("FontGroesse"), QStringLiteral("Größe 11"));
    // No file is written by these choices.
    QVERIFY(!QFile::exists(Preferences::filePath()));
}

// Both commands switch between two captions, but they start from different facts. The preview runs
// from a matching flag and caption, while the update search is started with the two in
// disagreement to find out which one counts.
void TestMenuBar::previewAndUpdateCaptionsToggle()
{
    TestEnv env(false);
    App app;
    Menus::setCaption("VorschauMenu", "Druck mit Voransicht");
    vorschau = true;
    MenuCommands::run("VorschauMenu");
    QCOMPARE(vorschau, false);
    QCOMPARE(Menus::caption("VorschauMenu"), QStringLiteral("Druck ohne Voransicht"));
    MenuCommands::run("VorschauMenu");
    QCOMPARE(vorschau, true);
    QCOMPARE(Menus::caption("VorschauMenu"), QStringLiteral("Druck mit Voransicht"));

    // The caption decides, not the flag.
    Menus::setCaption("Updatesuche", "Beim Start nach Update suchen");
    // The flag is already false while the caption still says that updates are searched for.
    // Flipping the flag would give true; going by the caption gives false, which is what the next
    // check expects.
    updatesuchen = false;
    MenuCommands::run("Updatesuche");
    QCOMPARE(updatesuchen, false);
    QCOMPARE(Menus::caption("Updatesuche"), QStringLiteral("keine Updatesuche"));
    // Does two things: remove() fails if the first run wrote no file, and with the file gone, the
    // text read below must come from the second run.
    QVERIFY(QFile::remove(Preferences::filePath()));
    // The upper-case name checks in passing that commands are found without regard to case.
    MenuCommands::run("UPDATESUCHE");
    QCOMPARE(updatesuchen, true);
    QCOMPARE(Menus::caption("Updatesuche"), QStringLiteral("Beim Start nach Update suchen"));
    QFile f(Preferences::filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("#Update ja"));
}

// The rows combine a present or absent manual with the way the opener ends. An empty message means
// that no dialog may appear.
void TestMenuBar::manualIsOpenedOrTheFailureSaid_data()
{
    QTest::addColumn<bool>("handbuch");
    QTest::addColumn<int>("oeffner"); // exit code of the stand-in xdg-open
    QTest::addColumn<QString>("meldung"); // %1: the manual's path
    QTest::newRow("no manual") << false << 0
                               << "Die Bedienungsanleitung (WP-Ordalis.pdf) konnte nicht geladen werden.";
    // As xdg-open ends on a machine without a PDF viewer.
    QTest::newRow("no viewer") << true << 3
                               << "Die Bedienungsanleitung (WP-Ordalis.pdf) konnte nicht geöffnet werden. Bitte ein "
                                  "Programm zum Anzeigen von PDF-Dateien einrichten. Die Datei liegt unter „%1“.";
    QTest::newRow("no xdg-open") << true << StandInOpener::Keiner
                                 << "Die Bedienungsanleitung (WP-Ordalis.pdf) konnte nicht geöffnet werden. Zum "
                                    "Öffnen von Dokumenten fehlt das Programm xdg-open: bitte das Paket xdg-utils "
                                    "installieren. Die Datei liegt unter „%1“.";
    QTest::newRow("shown") << true << 0 << "";
}

void TestMenuBar::manualIsOpenedOrTheFailureSaid()
{
    QFETCH(bool, handbuch);
    QFETCH(int, oeffner);
    QFETCH(QString, meldung);
    TestEnv env(false);
    App app;
    const QString pfad = QDir(env.programFolder()).filePath("WP-Ordalis.pdf");
    if (handbuch) {
        QFile manual(pfad);
        QVERIFY(manual.open(QIODevice::WriteOnly));
    }
    StandInOpener stellvertreter(oeffner);
    // "Hilfe" › "Bedienungsanleitung"
    Menus::item("HilfeAnleitung")->trigger();
    // The opener runs beside the test, so its end is awaited while events are processed. Checking
    // the dialogs straight away could miss a message that depends on the exit code.
    QTRY_COMPARE(Oeffner::laufende(), 0);
    // The text for a missing manual contains no %1, so arg() leaves it as it is; the other two
    // messages get the full path.
    const QStringList erwartet = meldung.isEmpty() ? QStringList() : QStringList {meldung.arg(pfad)};
    QTRY_COMPARE(env.dialogs.texts(), erwartet);
    // A viewer that fails with code 3 has still been given the path. Nothing is handed over if the
    // manual is absent or there is no opener to start.
    if (handbuch && oeffner != StandInOpener::Keiner)
        QCOMPARE(stellvertreter.geoeffnet(), QStringList {pfad});
    else
        QVERIFY(stellvertreter.geoeffnet().isEmpty());
}

// Runs the page setup twice. With printAnswer false, one dialog is shown and a preferences file
// exists afterwards; after the run with printAnswer true, the print settings are filled, the
// caption names a DIN A format and the file holds a "#Seitenformat " entry.
void TestMenuBar::pageFormatShowsInCaptionAndIsStored()
{
    TestEnv env(false);
    App app;
    env.dialogs.printAnswer = false;
    MenuCommands::run("DruckPageSetup");
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.first().kind, QStringLiteral("pageSetup"));
    QVERIFY(QFile::exists(Preferences::filePath()));
    env.dialogs.printAnswer = true;
    MenuCommands::run("DruckPageSetup");
    QVERIFY(!gThePrintSettings.isEmpty());
    QVERIFY(Menus::caption("DruckPageSetup").startsWith(QStringLiteral("DIN A")));
    QFile f(Preferences::filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("#Seitenformat "));
}

// The command closes the active window but spares the frame, even if the frame is the last one
// visible.
void TestMenuBar::closeWindowClosesTheFrontWindow()
{
    TestEnv env(false);
    App app;
    app.frame()->show();
    // Only the frame: nothing to close.
    MenuCommands::run("Fenster");
    QVERIFY(app.frame()->isVisible());

    // Qt::Window makes them separate windows although the frame is their parent. They are declared
    // after app, so they are destroyed first; if the frame went first, it would try to delete
    // these stack objects as its children.
    QWidget back(app.frame(), Qt::Window), front(app.frame(), Qt::Window);
    back.show();
    front.show();
    back.activateWindow();
    // "front" was shown last, so "back" is made active explicitly. Closing "back" then proves that
    // the command goes by activation and not by the order of showing.
    QApplication::setActiveWindow(&back);
    MenuCommands::run("Fenster");
    QVERIFY(!back.isVisible());
    QVERIFY(front.isVisible());
    MenuCommands::run("Fenster");
    QVERIFY(!front.isVisible());
    QVERIFY(app.frame()->isVisible());
}

void TestMenuBar::firstMenuNamesTheCurrentYearGroup()
{
    // The caption follows every choice of the current year group (the start
    // window's too), never a name typed into a field.
    TestEnv env;
    App app;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("V1", "Vorstufe");
    Fixture::yearGroup("9", "09");
    Fixture::klasse("9", "9a", "1");
    const auto titel = [] { return Menus::caption("FileMenu"); };
    QCOMPARE(titel(), QStringLiteral("Jahrgang, Dateien"));
    // The cases build on each other, since each choice replaces the one before. A stage may appear
    // shortened in brackets or, as for "9", not at all; "Q9" comes last to show that an unknown
    // name brings back the neutral caption.
    const QList<QPair<QString, QString>> faelle {{"Q1", "Jahrgang Q1 (Studienst.)"},
                                                  {"V1", "Jahrgang V1 (Vorstufe)"},
                                                  {"9", "Jahrgang 9"},
                                                  {"Q9", "Jahrgang, Dateien"}}; // no such year group
    for (const auto &[name, caption] : faelle) {
        YearGroupChoice::makeCurrent(name);
        QCOMPARE(titel(), caption);
    }

    // Either year-group window closed after "neuer Jahrgang" and a name
    // typed but not stored leaves the caption on the current one.
    YearGroupChoice::makeCurrent("Q1");
    // QPointer turns null when its window is deleted, which lets the loop below wait for the
    // deletion without touching a dead object.
    const QList<QPair<QPointer<QWidget>, QString>> fenster {{JahrgLadenSEKI::instance(), "19"},
                                                            {JahrgLadenOSt::instance(), "Q9"}};
    for (const auto &[w, name] : fenster) {
        Bedienung::klick(Bedienung::ctl<QWidget>(w, "JgNeu"));
        Bedienung::tippen(Bedienung::ctl<QLineEdit>(w, "JgBezeichnung"), name);
        w->close();
        // The deletion may come later than close(), so the check waits for it. Only then is it
        // certain that nothing done during closing has changed the caption or Jhrg.
        QTRY_VERIFY(!w);
        QCOMPARE(titel(), QStringLiteral("Jahrgang Q1 (Studienst.)"));
        QCOMPARE(Jhrg, QStringLiteral("Q1"));
    }
}

// The test class is declared in a .cpp file, so its moc output has to be included after it;
// without that, the meta-object code for Q_OBJECT would be absent at link time.
QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
