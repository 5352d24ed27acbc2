#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "app/ui/MenuBar1.h"
#include "app/ui/MenuCommands.h"
#include "app/Menus.h"
#include "app/Preferences.h"
#include "common/db/globalsModule.h"

#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace globalsModule;

class TestMenuBar : public QObject {
    Q_OBJECT
private slots:
    void menusEntriesAndShortcuts();
    void onlyBoundEntriesAreEnabled();
    void fontAndSizeMenusAreFilled();
    void fontMenuScrolls();
    void sizeAndFontCommandsSetCaptions();
    void previewAndUpdateCaptionsToggle();
    void manualMissingIsReported();
    void pageFormatShowsInCaptionAndIsStored();
    void closeWindowClosesTheFrontWindow();
};

namespace {
// Every entry below the bar, depth first, submenus included.
void collect(const QList<QAction *> &actions, QList<QAction *> &out)
{
    for (QAction *a : actions) {
        out << a;
        if (a->menu())
            collect(a->menu()->actions(), out);
    }
}
} // namespace

void TestMenuBar::menusEntriesAndShortcuts()
{
    TestEnv env(false);
    App app;
    QMenuBar *bar = app.frame()->menuBar();
    QStringList captions;
    for (QAction *a : bar->actions())
        captions << a->text();
    QCOMPARE(captions, QStringList({"Jahrgang, Dateien", "Wahlen I: Bereiche 1, 2", "Alternativw.: Bereich A1/A2",
                                    "Wahlen II", "Sportwahl", "Einstellungen ...", "Hilfe"}));
    QList<QAction *> all;
    collect(bar->actions(), all);
    QCOMPARE(all.size(), 62);
    int separators = 0;
    QStringList shortcuts;
    for (QAction *a : all) {
        separators += a->isSeparator();
        if (!a->shortcut().isEmpty())
            shortcuts << a->objectName() + QLatin1Char('=') + a->shortcut().toString();
        QVERIFY(a->isVisible());
    }
    QCOMPARE(separators, 14);
    QCOMPARE(shortcuts, QStringList({"FileQuit=Ctrl+Q", "Blockung12=Ctrl+B", "Auswertung12=Ctrl+A", "Fenster=Ctrl+W"}));

    QStringList fileMenu;
    for (QAction *a : Menus::item("FileMenu")->menu()->actions())
        fileMenu << a->text();
    QCOMPARE(fileMenu, QStringList({"Startfenster", "", "Klassen", "Lehrer", "", "Fächer, Profile", "", "&Ende",
                                    "Über \"Ordalis\""}));
    // The update item is blank until start-up names it.
    QCOMPARE(Menus::caption("Updatesuche"), QString());
    QCOMPARE(Menus::item("FontsFont", 0)->text(), QStringLiteral("Font"));
    QCOMPARE(Menus::item("FSize", 0)->text(), QStringLiteral("9"));
    QCOMPARE(Menus::item("FSize", 1), nullptr);
    // Captions set by name show in the bar at once.
    Menus::setCaption("FileMenu", "Jahrgang 09a");
    QCOMPARE(bar->actions().first()->text(), QStringLiteral("Jahrgang 09a"));
}

void TestMenuBar::onlyBoundEntriesAreEnabled()
{
    TestEnv env(false);
    App app;
    MenuBar1::updateEnabled();
    const QStringList enabled = {"AblageJahrgangsdaten0", "FileQuit", "VorschauMenu", "FontsFont", "FSize",
                                 "DruckPageSetup", "PrefsSpeichern", "BildschSpeichern", "BildschDruck",
                                 "Fenster", "Updatesuche", "HilfeAnleitung", "JgKlassen"};
    const QStringList disabled = {"SchWahl_I", "Blockung12", "Blockung14", "TauschTab", "Sport",
                                  "AppleAboutWahlen", "HilfenachUpdatesuchen", "Neues"};
    for (const QString &name : enabled)
        QVERIFY2(Menus::item(name)->isEnabled(), qPrintable(name));
    for (const QString &name : disabled)
        QVERIFY2(!Menus::item(name)->isEnabled(), qPrintable(name));
}

void TestMenuBar::fontAndSizeMenusAreFilled()
{
    TestEnv env(false);
    App app;
    MenuBar1::fillFontAndSizeMenus();
    const QStringList families = QFontDatabase::families();
    QVERIFY(!families.isEmpty());
    QMenu *fonts = Menus::item("SchriftFonts")->menu();
    QCOMPARE(fonts->actions().size(), families.size());
    for (int i = 0; i < families.size(); ++i)
        QCOMPARE(Menus::caption("FontsFont", i), families.at(i));
    QStringList sizes;
    for (QAction *a : Menus::item("FontGroesse")->menu()->actions())
        sizes << a->text();
    QCOMPARE(sizes, QStringList({"9", "10", "11", "12", "14", "24"}));
    QCOMPARE(Menus::item("FSize", 6), nullptr);
    QVERIFY(Menus::item("FontsFont", families.size() - 1)->isEnabled());
}

void TestMenuBar::fontMenuScrolls()
{
    TestEnv env(false);
    App app;
    QMenu *fonts = Menus::item("SchriftFonts")->menu();
    QVERIFY(fonts->style()->styleHint(QStyle::SH_Menu_Scrollable, nullptr, fonts));
    // Hundreds of entries stay in one column no higher than the screen.
    for (int i = 1; i < 400; ++i)
        fonts->addAction(QStringLiteral("Schrift %1").arg(i));
    fonts->popup(QPoint(0, 0));
    const QRect screen = fonts->screen()->availableGeometry();
    QVERIFY(fonts->height() <= screen.height());
    QVERIFY(fonts->width() < screen.width() / 2);
    fonts->hide();
}

void TestMenuBar::sizeAndFontCommandsSetCaptions()
{
    TestEnv env(false);
    App app;
    MenuBar1::fillFontAndSizeMenus();
    QVERIFY(MenuCommands::run("FSize", 5));
    QCOMPARE(FontSize, 24);
    QCOMPARE(Menus::caption("FontGroesse"), QStringLiteral("Größe 24"));
    const QString font = Menus::caption("FontsFont", 0);
    QVERIFY(MenuCommands::run("FontsFont", 0));
    QCOMPARE(FontName, font);
    QCOMPARE(Menus::caption("SchriftFonts"), font);
    // Choosing an entry through the menu passes its own index.
    Menus::item("FSize", 2)->trigger();
    QCOMPARE(FontSize, 11);
    QCOMPARE(Menus::caption("FontGroesse"), QStringLiteral("Größe 11"));
    // No file is written by these choices.
    QVERIFY(!QFile::exists(Preferences::filePath()));
}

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
    updatesuchen = false;
    MenuCommands::run("Updatesuche");
    QCOMPARE(updatesuchen, false);
    QCOMPARE(Menus::caption("Updatesuche"), QStringLiteral("keine Updatesuche"));
    QVERIFY(QFile::remove(Preferences::filePath()));
    MenuCommands::run("UPDATESUCHE");
    QCOMPARE(updatesuchen, true);
    QCOMPARE(Menus::caption("Updatesuche"), QStringLiteral("Beim Start nach Update suchen"));
    QFile f(Preferences::filePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("#Update ja"));
}

void TestMenuBar::manualMissingIsReported()
{
    TestEnv env(false);
    QVERIFY(MenuCommands::run("HilfeAnleitung"));
    QCOMPARE(env.dialogs.texts(),
             QStringList({"Die Bedienungsanleitung (WP-Ordalis.pdf) konnte nicht geladen werden."}));
}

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

void TestMenuBar::closeWindowClosesTheFrontWindow()
{
    TestEnv env(false);
    App app;
    app.frame()->show();
    // Only the frame: nothing to close.
    MenuCommands::run("Fenster");
    QVERIFY(app.frame()->isVisible());

    QWidget back(app.frame(), Qt::Window), front(app.frame(), Qt::Window);
    back.show();
    front.show();
    back.activateWindow();
    QApplication::setActiveWindow(&back);
    MenuCommands::run("Fenster");
    QVERIFY(!back.isVisible());
    QVERIFY(front.isVisible());
    MenuCommands::run("Fenster");
    QVERIFY(!front.isVisible());
    QVERIFY(app.frame()->isVisible());
}

QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
