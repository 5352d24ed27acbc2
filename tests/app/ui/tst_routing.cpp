/*
 * Checks how a button or menu item is turned into a window and a working area. Two table-driven
 * tests look only at the Route returned by buttonRoute() and menuRoute(); the others let bringUp()
 * or MenuCommands::run() open real windows. The lookup depends on the global stage (SEKI, vorstuf,
 * Stufe), so setStage() comes before it, and opening a window passes the area on through the
 * global art. Windows opened here are found again through existing() or a second bringUp(), so the
 * tests delete the last one they hold.
 */
#include "support/TestEnv.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "choices/ui/WahlenI.h"
#include "common/db/globalsModule.h"
#include "reports/ui/AuswertungOSt.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QtTest>

using namespace globalsModule;

// The three slots ending in _data supply the rows for the tests of the same name. The remaining
// tests have no table and run once.
class TestRouting : public QObject {
    Q_OBJECT
private slots:
    void buttons_data();
    void buttons();
    void menuCommands_data();
    void menuCommands();
    void unboundWindowDoesNothing();
    void startWindowCommandBringsBackAClosedWindow();
    void openWindowKeepsItsOwnArea();
    void choiceEntryOpensForItsArea_data();
    void choiceEntryOpensForItsArea();
    void upperSecondaryEvaluationOpens();
    void upperSecondaryWindowIsBound();
};

namespace {
// The stage of the current year group, as the year-group choice leaves it.
void setStage(const QString &stage)
{
    // At most one of the two flags is true. "main" has no test of its own: it is what remains when
    // both are false, with Stufe "St". A misspelt stage would therefore run as "main" without
    // notice.
    SEKI = stage == QLatin1String("lower");
    vorstuf = stage == QLatin1String("vorstufe");
    Stufe = SEKI ? QStringLiteral("08") : vorstuf ? QStringLiteral("Vo") : QStringLiteral("St");
}

// The defaults stand for values a route leaves unset: -1 for hide and 0 for blocks. The row is
// named after its first three arguments, for example "Wahlein 3 main", so that combination should
// stay unique to keep failures easy to place.
void addCase(const char *array, int index, const char *stage, const char *window, int area, int hide = -1, int blocks = 0)
{
    // The values must follow the order and types of the addColumn() calls in buttons_data(), as
    // QtTest assigns them to the columns by position.
    QTest::addRow("%s %d %s", array, index, stage) << QString::fromLatin1(array) << index << QString::fromLatin1(stage)
                                                   << QString::fromLatin1(window) << area << hide << blocks;
}
} // namespace

// Lists the expected route for button arrays, indexes and stages. The index is usually the area
// too, with two exceptions: index 3 becomes area 6 outside "main" in most arrays, and the
// evaluation button 8 becomes 6 in "vorstufe".
void TestRouting::buttons_data()
{
    QTest::addColumn<QString>("array");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("hide");
    QTest::addColumn<int>("blocks");

    addCase("faecherDef", 1, "main", "JahrgLadenSEKI", 1);
    addCase("faecherDef", 2, "lower", "JahrgLadenSEKI", 2);
    addCase("faecherDef", 3, "lower", "JahrgLadenSEKI", 3);
    // For this array the stage chooses the window but not the area: index 3 keeps area 3 in all
    // three stages.
    addCase("faecherDef", 3, "vorstufe", "JahrgLadenOSt", 3);
    addCase("faecherDef", 3, "main", "JahrgLadenOSt", 3);
    addCase("faecherDef", 4, "lower", "JahrgLadenSEKI", 4);
    addCase("faecherDef", 7, "main", "JahrgLadenOSt", 7);
    addCase("faecherDef", 8, "main", "JahrgLadenOSt", 8);

    addCase("Wahlein", 1, "lower", "WahlenI", 1);
    addCase("Wahlein", 2, "main", "WahlenI", 2);
    // Here the stage changes the area and not the window: "lower" and "vorstufe" give 6, "main"
    // gives 3.
    addCase("Wahlein", 3, "lower", "WahlOSt", 6);
    addCase("Wahlein", 3, "vorstufe", "WahlOSt", 6);
    addCase("Wahlein", 3, "main", "WahlOSt", 3);
    addCase("Wahlein", 4, "lower", "WahlenA", 4);
    addCase("Wahlein", 7, "main", "WahlenI", 7);
    addCase("Wahlein", 8, "main", "ProfilWahl", 8);

    // The last argument is the hide value for KurseF. Index 3 leads to KurseFach and indexes 4 and
    // 5 to KurseA, where it stays at -1.
    addCase("KurseEinr", 1, "lower", "KurseF", 1, 1);
    addCase("KurseEinr", 2, "main", "KurseF", 2, 1);
    addCase("KurseEinr", 3, "lower", "KurseFach", 6);
    addCase("KurseEinr", 3, "vorstufe", "KurseFach", 6);
    addCase("KurseEinr", 3, "main", "KurseFach", 3);
    addCase("KurseEinr", 4, "lower", "KurseA", 4);
    addCase("KurseEinr", 5, "lower", "KurseA", 5);
    addCase("KurseEinr", 7, "main", "KurseF", 7, 1);

    // The -1 only fills the place of hide so that 2 can be given for blocks. Areas 1, 2 and 7
    // carry this 2, while 3 and 6 keep 0.
    addCase("Blocke", 1, "lower", "BlockungI_II", 1, -1, 2);
    addCase("Blocke", 2, "main", "BlockungI_II", 2, -1, 2);
    addCase("Blocke", 3, "lower", "BlockungI_II", 6);
    addCase("Blocke", 3, "vorstufe", "BlockungI_II", 6);
    addCase("Blocke", 3, "main", "BlockungI_II", 3);
    addCase("Blocke", 7, "main", "BlockungI_II", 7, -1, 2);

    // Shares its window and values with "Blocke" for indexes 1, 3 and 7, but 4 and 8 branch off to
    // other windows.
    addCase("SchKurs", 1, "main", "BlockungI_II", 1, -1, 2);
    addCase("SchKurs", 3, "vorstufe", "BlockungI_II", 6);
    addCase("SchKurs", 3, "main", "BlockungI_II", 3);
    addCase("SchKurs", 4, "lower", "KurslistenA", 4);
    addCase("SchKurs", 7, "main", "BlockungI_II", 7, -1, 2);
    addCase("SchKurs", 8, "main", "Ersatzwahlen", 8);

    addCase("Ersatz", 1, "lower", "Ersatzwahlen", 1);
    addCase("Ersatz", 2, "main", "Ersatzwahlen", 2);
    addCase("Ersatz", 7, "main", "Ersatzwahlen", 7);
    addCase("Ersatz", 8, "vorstufe", "Ersatzwahlen", 8);

    addCase("Auswe", 1, "lower", "AuswertungSEKI", 1);
    addCase("Auswe", 2, "main", "AuswertungSEKI", 2);
    // Stage and area are decided separately here: "lower" and "vorstufe" both give area 6 but open
    // different windows.
    addCase("Auswe", 3, "lower", "AuswertungSEKI", 6);
    addCase("Auswe", 3, "vorstufe", "AuswertungOSt", 6);
    addCase("Auswe", 3, "main", "AuswertungOSt", 3);
    addCase("Auswe", 4, "lower", "AuswertungSEKI", 4);
    addCase("Auswe", 7, "main", "AuswertungSport", 7);
    addCase("Auswe", 8, "vorstufe", "AuswertungOSt", 6);
    addCase("Auswe", 8, "main", "AuswertungOSt", 8);

    // The year-group buttons set no area.
    addCase("JahrgNeu", 0, "main", "JahrgLadenOSt", -1);
    addCase("JahrgNeu1", 0, "lower", "JahrgLadenSEKI", -1);
    // Cells without a button lead nowhere.
    addCase("Blocke", 4, "lower", "", -1);
    // An empty window name together with area -1 is the route for "nothing to open".
    addCase("Ersatz", 3, "main", "", -1);
}

// Works on the returned Route alone and opens no window, which makes a full table of combinations
// cheap to run.
void TestRouting::buttons()
{
    QFETCH(QString, array);
    QFETCH(int, index);
    QFETCH(QString, stage);
    QFETCH(QString, window);
    QFETCH(int, area);
    QFETCH(int, hide);
    QFETCH(int, blocks);
    TestEnv env(false);
    setStage(stage);
    // The stage has to be set by now: the route is worked out from the globals at the moment of
    // the call.
    const Routing::Route r = Routing::buttonRoute(array, index);
    QCOMPARE(r.window, window);
    QCOMPARE(r.area, area);
    QCOMPARE(r.kurseFHide, hide);
    QCOMPARE(r.blockZahl, blocks);
}

// Same idea as buttons_data(), for menu items and with a column for the page of a tabbed window.
// Menu and button may differ for the same subject: "SchwahlA" sets no area, while the button
// "Wahlein" 4 opens the same window with area 4.
void TestRouting::menuCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("hide");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("blocks");

    // The optional values are given by position, so "Blockung12" needs -1 for hide and for tab
    // before its 2 lands in blocks.
    auto add = [](const char *item, const char *stage, const char *window, int area, int hide = -1, int tab = -1,
                  int blocks = 0) {
        QTest::addRow("%s %s", item, stage) << QString::fromLatin1(item) << QString::fromLatin1(stage)
                                            << QString::fromLatin1(window) << area << hide << tab << blocks;
    };
    add("AblageJahrgangsdaten0", "main", "Startfenster", -1);
    add("JgKlassen", "lower", "KlassenJg", -1);
    // The master-data window on its teacher or subject page; the area stays.
    add("JahrgangLehrer", "main", "LehrerFaecher", -1, -1, 0);
    // Page 0 is the one for teachers and page 1 the one for subjects; both items open the same
    // window.
    add("Faecher", "lower", "LehrerFaecher", -1, -1, 1);
    add("AppleAboutWahlen", "main", "AboutWindow", -1);
    add("SchWahl_I", "main", "WahlenI", 1);
    add("Schwahl34", "main", "WahlenI", 2);
    add("KurseFaecher12", "lower", "KurseF", 1, 1);
    add("Blockung12", "main", "BlockungI_II", 1, -1, -1, 2);
    add("SchwahlA", "lower", "WahlenA", -1);
    add("KuKlaA1", "lower", "KurseA", 4);
    add("KuKlaA2", "lower", "KurseA", 5);
    add("Kurslist", "lower", "KurslistenA", -1);
    add("TauschTab", "main", "AustauschTab", -1);
    // The large area of "Wahlen II" follows the start window's 3/6 rule.
    add("Blockung14", "main", "BlockungI_II", 3);
    add("Blockung14", "lower", "BlockungI_II", 6);
    add("Blockung14", "vorstufe", "BlockungI_II", 6);
    // The menu item opens KurseF with hide 0 for the large area, whereas the button "KurseEinr" 3
    // opens KurseFach. Areas 1 and 2 use hide 1, so 0 must remain distinct from the unset -1.
    add("KurseFaecher14", "main", "KurseF", 3, 0);
    add("KurseFaecher14", "lower", "KurseF", 6, 0);
    add("KurseFaecher14", "vorstufe", "KurseF", 6, 0);
    add("SchWahl_II", "vorstufe", "WahlOSt", 6);
    add("Auswertung12", "lower", "AuswertungSEKI", 1);
    add("Auswertung34", "main", "AuswertungSEKI", 2);
    add("AuswertungA", "lower", "AuswertungSEKI", 4);
    add("SchWahl_II", "lower", "WahlOSt", 6);
    add("SchWahl_II", "main", "WahlOSt", 3);
    // In "lower" the item leads to the window otherwise used for areas 1, 2 and 4; the other two
    // stages get AuswertungOSt.
    add("Auswertung14", "lower", "AuswertungSEKI", 6);
    add("Auswertung14", "main", "AuswertungOSt", 3);
    add("Auswertung14", "vorstufe", "AuswertungOSt", 6);
    // "Sportwahl" works on area 2, its choice entry on sport.
    add("KurseFaecher34", "main", "KurseF", 2, 1);
    // Repeated in "lower" to show that the 3/6 rule does not touch this item: it stays on area 2.
    add("KurseFaecher34", "lower", "KurseF", 2, 1);
    add("Blockung34", "main", "BlockungI_II", 2, -1, -1, 2);
    add("Ersatz34", "main", "Ersatzwahlen", 2);
    add("Sport", "main", "WahlenI", 7);
    // Settings items open no window.
    add("VorschauMenu", "main", "", -1);
}

// Compares all five parts of the route, so a value set by mistake for an item that should leave it
// unset is found as well.
void TestRouting::menuCommands()
{
    QFETCH(QString, item);
    QFETCH(QString, stage);
    QFETCH(QString, window);
    QFETCH(int, area);
    QFETCH(int, hide);
    QFETCH(int, tab);
    QFETCH(int, blocks);
    TestEnv env(false);
    setStage(stage);
    const Routing::Route r = Routing::menuRoute(item);
    QCOMPARE(r.window, window);
    QCOMPARE(r.area, area);
    QCOMPARE(r.kurseFHide, hide);
    QCOMPARE(r.tabPage, tab);
    QCOMPARE(r.blockZahl, blocks);
    // Names are compared without regard to case.
    QCOMPARE(Routing::menuRoute(item.toUpper()).window, window);
}

// A route to an unknown window must be turned down before it has any effect.
void TestRouting::unboundWindowDoesNothing()
{
    TestEnv env(false);
    // 9 differs from the area 4 in the route. If bringUp() set the area before looking for the
    // window, art would be 4 afterwards and the check below would fail.
    art = 9;
    Routing::Route r;
    r.window = QStringLiteral("GibtEsNicht");
    r.area = 4;
    QVERIFY(!Routing::isBound(r.window));
    QCOMPARE(Routing::bringUp(r), nullptr);
    QCOMPARE(art, 9);
    QVERIFY(!MenuCommands::isBound(QStringLiteral("GibtEsNicht")));
    // The command layer reports the same refusal by returning false, without needing a Route.
    QVERIFY(!MenuCommands::run(QStringLiteral("GibtEsNicht")));
}

// Closing the start window must not leave the command pointing at the old object: the next run has
// to build and show a new window.
void TestRouting::startWindowCommandBringsBackAClosedWindow()
{
    TestEnv env;
    QVERIFY(MenuCommands::isBound(QStringLiteral("AblageJahrgangsdaten0")));
    QVERIFY(MenuCommands::run(QStringLiteral("AblageJahrgangsdaten0")));
    QPointer<Startfenster> first = Startfenster::existing();
    QVERIFY(first && first->isVisible());
    // instance() must hand out the window the command has opened and not create a second one
    // beside it.
    QCOMPARE(Startfenster::instance(), first.data());

    first->close();
    QCOMPARE(Startfenster::existing(), nullptr);
    QVERIFY(MenuCommands::run(QStringLiteral("ablagejahrgangsdaten0")));
    Startfenster *second = Startfenster::existing();
    // "first" may have been deleted by now, in which case its QPointer gives null; if it still
    // exists, the new window must be a different object. Both cases pass the comparison only with
    // a newly made window.
    QVERIFY(second && second != first.data() && second->isVisible());
    delete second;
}

// Separates two things that start out equal: the global art, which follows each route, and the
// scope a window took over when it was opened.
void TestRouting::openWindowKeepsItsOwnArea()
{
    // The year-group window is open for area 1/2; the button of area 3/4
    // brings the same window to the front, which goes on with its own
    // area, while the area for the next window is 2.
    TestEnv env;
    setStage("lower");
    QWidget *w = Routing::bringUp(Routing::buttonRoute("faecherDef", 1));
    auto *j = qobject_cast<JahrgLadenSEKI *>(w);
    QVERIFY(j);
    QCOMPARE(j->scope().art(), 1);
    // In "lower" both buttons lead to JahrgLadenSEKI, so the second call must return the same
    // pointer. Afterwards art is 2 while the scope of the window is still 1.
    QCOMPARE(Routing::bringUp(Routing::buttonRoute("faecherDef", 2)), w);
    QCOMPARE(art, 2);
    QCOMPARE(j->scope().art(), 1);
    // The window goes to the front without asking or telling the user anything about the different
    // area.
    QVERIFY(env.dialogs.shown.isEmpty());
    delete w;
}

void TestRouting::choiceEntryOpensForItsArea_data()
{
    QTest::addColumn<QString>("array"); // empty: a menu item
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("area");
    // For a button, the item column holds the index as text, which the test turns back into a
    // number. The areas 1, 2 and 7 each appear twice, once by button and once by menu item.
    QTest::newRow("Wahlein 1") << "Wahlein" << "1" << 1;
    QTest::newRow("Wahlein 2") << "Wahlein" << "2" << 2;
    QTest::newRow("Wahlein 7") << "Wahlein" << "7" << 7;
    QTest::newRow("SchWahl_I") << "" << "SchWahl_I" << 1;
    QTest::newRow("Schwahl34") << "" << "Schwahl34" << 2;
    QTest::newRow("Sport") << "" << "Sport" << 7;
}

// Both ways in must end with a visible WahlenI whose scope and KuA() fit the requested area.
void TestRouting::choiceEntryOpensForItsArea()
{
    QFETCH(QString, array);
    QFETCH(QString, item);
    QFETCH(int, area);
    TestEnv env;
    setStage("main");
    if (array.isEmpty()) {
        QVERIFY(MenuCommands::isBound(item));
        QVERIFY(MenuCommands::run(item));
    } else {
        Routing::bringUp(Routing::buttonRoute(array, item.toInt()));
    }
    WahlenI *w = WahlenI::existing();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->scope().art(), area);
    // KuA() is compared with what BerKuA() yields for the area, so the test holds no copy of that
    // mapping.
    QCOMPARE(w->KuA(), globalsModule::BerKuA(area));
    // Without this, existing() could find the window of this row in the next one and the check
    // would not prove that a new one was opened.
    delete w;
}

// Unlike the year-group window above, this one takes over the new area when it is brought up
// again: its scope goes from 8 to 3 while the object stays the same.
void TestRouting::upperSecondaryEvaluationOpens()
{
    // Both evaluation buttons and the menu command reach the window, which
    // works on the area the route set.
    TestEnv env;
    setStage("main");
    QVERIFY(Routing::isBound(QStringLiteral("AuswertungOSt")));
    QWidget *w = Routing::bringUp(Routing::buttonRoute("Auswe", 8));
    auto *a = qobject_cast<AuswertungOSt *>(w);
    QVERIFY(a);
    QCOMPARE(a->windowType(), Qt::Dialog); // kept above the frame
    QCOMPARE(a->scope().art(), 8);
    // In "main" this item has the route to area 3, as listed in menuCommands_data().
    QVERIFY(MenuCommands::run(QStringLiteral("Auswertung14")));
    QCOMPARE(AuswertungOSt::existing(), a);
    QCOMPARE(a->scope().art(), 3);
    delete a;
}

// Three buttons in turn must return one and the same window, with art following the buttons that
// carry an area.
void TestRouting::upperSecondaryWindowIsBound()
{
    // "Oberstufe" and the sport and profile lists reach the window; with no
    // current year group it keeps the area the button set.
    TestEnv env;
    setStage("main");
    QVERIFY(Routing::isBound(QStringLiteral("JahrgLadenOSt")));
    QWidget *w = Routing::bringUp(Routing::buttonRoute("faecherDef", 7));
    // The null test has to come first, as metaObject() is called through the pointer. Comparing
    // the class name avoids including the header of the window.
    QVERIFY(w && QByteArray(w->metaObject()->className()) == "JahrgLadenOSt");
    QCOMPARE(art, 7);
    // This route carries area -1, so it serves only to show that the open window is used again;
    // the step to area 8 follows with the next button.
    QCOMPARE(Routing::bringUp(Routing::buttonRoute("JahrgNeu", 0)), w);
    QCOMPARE(Routing::bringUp(Routing::buttonRoute("faecherDef", 8)), w);
    QCOMPARE(art, 8);
    delete w;
}

// The moc output is included last because it refers to the class declared in this same .cpp file.
QTEST_MAIN(TestRouting)
#include "tst_routing.moc"
