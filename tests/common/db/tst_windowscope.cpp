// The year group and area a window was opened for, and its guard.
#include "support/TestEnv.h"

#include "common/db/WindowScope.h"
#include "common/db/globalsModule.h"

#include <QtTest>

using namespace globalsModule;

// The tests play two windows through the globals Jhrg and art: they set them, construct a
// ScopeGuard, which captures both, then change them as another window would and ask the guard.
// check() is the question before an action and reports a mismatch, while broughtUp() adapts
// without a message.
class TestWindowScope : public QObject {
    Q_OBJECT
private slots:
    void capturesAtOpening();
    void changedYearGroup_data();
    void changedYearGroup();
    void anotherAreaIsNoMismatch();
    void broughtUpAgain_data();
    void broughtUpAgain();
    void windowChoosesItsOwnYearGroup();
};

void TestWindowScope::capturesAtOpening()
{
    TestEnv env(false);
    // The globals have to be set before the guard is constructed, because its constructor takes
    // the values.
    Jhrg = "07";
    art = 2;
    QObject window;
    ScopeGuard guard(&window, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea);
    Jhrg = "08";
    art = 4;
    QCOMPARE(guard.jahrgang(), QStringLiteral("07"));
    QCOMPARE(guard.art(), 2);
    QCOMPARE(guard.scope(), WindowScope("07", 2));
    // The guard can be found again from its window alone; a null window gives null instead of
    // failing.
    QCOMPARE(ScopeGuard::of(&window), &guard);
    QCOMPARE(ScopeGuard::of(nullptr), nullptr);
}

void TestWindowScope::changedYearGroup_data()
{
    // The mode travels through the table as an int and is cast back to the enum in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("now"); // the current year group at the action
    QTest::addColumn<QString>("message");
    // The year group the guard holds after the failed check: still 07 when it refuses, the current
    // one when it reloads, which may be empty.
    QTest::addColumn<QString>("shownAfter");
    const QString head = QStringLiteral("Inzwischen ist ein anderer Jahrgang gewählt worden: Dieses Fenster ");
    QTest::newRow("refuse") << int(ScopeGuard::Refuse) << "08"
                            << head + "zeigt den Jahrgang 07, gewählt ist der Jahrgang 08. Bitte das Fenster "
                                      "schließen und neu öffnen."
                            << "07";
    QTest::newRow("refuse, none chosen now") << int(ScopeGuard::Refuse) << ""
                                             << head + "zeigt den Jahrgang 07, es ist kein Jahrgang gewählt. Bitte "
                                                       "das Fenster schließen und neu öffnen."
                                             << "07";
    QTest::newRow("reload") << int(ScopeGuard::Reload) << "08"
                            << head + "zeigte den Jahrgang 07, gewählt ist der Jahrgang 08. Es wurde nichts "
                                      "geändert; das Fenster zeigt jetzt den Jahrgang 08."
                            << "08";
    QTest::newRow("reload, none chosen now") << int(ScopeGuard::Reload) << ""
                                             << head + "zeigte den Jahrgang 07, es ist kein Jahrgang gewählt. Es "
                                                       "wurde nichts geändert; das Fenster zeigt jetzt keinen "
                                                       "Jahrgang."
                                             << "";
}

void TestWindowScope::changedYearGroup()
{
    QFETCH(int, mode);
    QFETCH(QString, now);
    QFETCH(QString, message);
    QFETCH(QString, shownAfter);
    TestEnv env(false);
    Jhrg = "07";
    QObject window;
    QStringList reloadedFor;
    // The callback needs the guard that is still being constructed, so it goes through this
    // pointer, which is filled in afterwards. It would be null if the constructor itself ran the
    // callback.
    ScopeGuard *guard = nullptr;
    ScopeGuard g(&window, ScopeGuard::Mode(mode), ScopeGuard::YearGroupAndArea, [&] { reloadedFor << guard->jahrgang(); });
    guard = &g;
    QVERIFY(g.check());
    QVERIFY(env.dialogs.shown.isEmpty());

    Jhrg = now;
    // False in both modes: even when the window reloads, the action that asked must not go on,
    // because it was started on the old year group.
    QVERIFY(!g.check());
    QCOMPARE(env.dialogs.texts(), QStringList {message});
    QCOMPARE(g.jahrgang(), shownAfter);
    // The reload runs after the new year group was captured, once.
    QCOMPARE(reloadedFor, mode == ScopeGuard::Reload ? QStringList {now} : QStringList {});
    // A reloaded window goes on; a refusing one refuses again.
    env.dialogs.clear();
    // With Jhrg at 08, a reloaded guard holds 08 and passes silently; a refusing one still holds
    // 07 and reports again.
    QCOMPARE(g.check(), mode == ScopeGuard::Reload);
    QCOMPARE(env.dialogs.shown.size(), mode == ScopeGuard::Reload ? 0 : 1);
}

void TestWindowScope::anotherAreaIsNoMismatch()
{
    // Another window set the area for itself: this window keeps its own.
    TestEnv env(false);
    Jhrg = "07";
    art = 1;
    QObject window;
    ScopeGuard g(&window, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea);
    art = 2;
    // The guard depends on the area as well, yet check() compares only the year group: art went
    // from 1 to 2 and the action may continue with the captured 1.
    QVERIFY(g.check());
    QCOMPARE(g.art(), 1);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWindowScope::broughtUpAgain_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("depends");
    QTest::addColumn<QString>("jahrgang"); // globals when it is brought up
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("reloads");
    // The area the guard holds afterwards. In the row for a window without area it becomes 2
    // although nothing is reloaded: the guard takes over the new area while the window keeps its
    // content.
    QTest::addColumn<int>("areaAfter");
    // Plain int constants, since a value streamed into a row must have the type of its column.
    const int reload = ScopeGuard::Reload, refuse = ScopeGuard::Refuse;
    const int withArea = ScopeGuard::YearGroupAndArea, noArea = ScopeGuard::YearGroup;
    QTest::newRow("reload, same") << reload << withArea << "07" << 1 << 0 << 1;
    // Captured were 07 and 1, the globals now say 07 and 2: a differing area alone is enough for
    // one reload here, unlike in check().
    QTest::newRow("reload, other area") << reload << withArea << "07" << 2 << 1 << 2;
    QTest::newRow("reload, other year group") << reload << withArea << "08" << 1 << 1 << 1;
    // A window without an area keeps what it shows (an unsaved editor too).
    QTest::newRow("reload, other area, window without area") << reload << noArea << "07" << 2 << 0 << 2;
    // Both values differ, but a refusing guard neither reloads nor captures, so it still holds
    // area 1.
    QTest::newRow("refuse keeps its own") << refuse << withArea << "08" << 2 << 0 << 1;
}

void TestWindowScope::broughtUpAgain()
{
    QFETCH(int, mode);
    QFETCH(int, depends);
    QFETCH(QString, jahrgang);
    QFETCH(int, area);
    QFETCH(int, reloads);
    QFETCH(int, areaAfter);
    TestEnv env(false);
    Jhrg = "07";
    art = 1;
    QObject window;
    int reloaded = 0;
    ScopeGuard g(&window, ScopeGuard::Mode(mode), ScopeGuard::Depends(depends), [&] { ++reloaded; });
    Jhrg = jahrgang;
    art = area;
    g.broughtUp();
    QCOMPARE(reloaded, reloads);
    QCOMPARE(g.art(), areaAfter);
    // Brought up without a message: the user asked for this window.
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWindowScope::windowChoosesItsOwnYearGroup()
{
    TestEnv env(false);
    QObject window;
    // No reload callback is needed for a guard that refuses. The last argument replaces the usual
    // closing request to close and reopen the window.
    ScopeGuard g(&window, ScopeGuard::Refuse, ScopeGuard::YearGroup, {}, "Bitte den Jahrgang in der Liste erneut auswählen.");
    Jhrg = "07"; // chosen in the window's own list
    // Has to follow the window's own choice. Without it the guard would keep the year group from
    // its construction and take that choice for a change made elsewhere.
    g.recapture();
    QVERIFY(g.check());
    Jhrg = "08"; // chosen in another window
    QVERIFY(!g.check());
    QVERIFY(env.dialogs.lastText().endsWith("gewählt ist der Jahrgang 08. Bitte den Jahrgang in der Liste erneut "
                                            "auswählen."));
}

QTEST_MAIN(TestWindowScope)
#include "tst_windowscope.moc"
