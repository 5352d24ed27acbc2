// The year group and area a window was opened for, and its guard.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/ScopeGuard.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"

#include <QWidget>
#include <QtTest>

using namespace globalsModule;

class TestWindowScope : public QObject {
    Q_OBJECT
private slots:
    void capturesAtOpening();
    void holdsTheLoadedYearGroup();
    void changedYearGroup_data();
    void changedYearGroup();
    void anotherAreaIsNoMismatch();
    void verworfenZeigtDasZurueckgehaltene();
    void broughtUpAgain_data();
    void broughtUpAgain();
    void windowChoosesItsOwnYearGroup();
    void backupPutBack_data();
    void backupPutBack();
    void madeAnewIsTakenOn_data();
    void madeAnewIsTakenOn();
    void ownSaveAsksNothing_data();
    void ownSaveAsksNothing();
};

void TestWindowScope::capturesAtOpening()
{
    TestEnv env;
    Jhrg = "07";
    art = 2;
    QObject window;
    ScopeGuard guard(&window, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea, ScopeGuard::Eingaben::keine());
    Jhrg = "08";
    art = 4;
    QCOMPARE(guard.jahrgang(), QStringLiteral("07"));
    QCOMPARE(guard.art(), 2);
    QCOMPARE(guard.scope(), WindowScope("07", 2));
    QCOMPARE(ScopeGuard::of(&window), &guard);
    QCOMPARE(ScopeGuard::of(nullptr), nullptr);
}

void TestWindowScope::holdsTheLoadedYearGroup()
{
    TestEnv env;
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Bio, Che"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::yearGroup("08", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    Jhrg = "07";
    art = 1;
    QObject window;
    ScopeGuard g(&window, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea, ScopeGuard::Eingaben::keine());
    QCOMPARE(g.wert().liste(1), (QStringList {"Bio", "Che"}));
    QCOMPARE(g.wert().klassen, QStringList {"7a"});
    QVERIFY(g.wert().seki);

    // Another year group chosen, the stored list changed: the window keeps
    // the year group it was opened for, as it was loaded.
    Jhrg = "08";
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = 'Phy' WHERE Jahrgang = '07'");
    QCOMPARE(g.wert().liste(1), (QStringList {"Bio", "Che"}));
    QVERIFY(g.wert().seki);
    // Captured anew after an action of its own: its own year group as
    // stored now, whatever is chosen.
    g.recapture();
    QCOMPARE(g.jahrgang(), QStringLiteral("07"));
    QCOMPARE(g.wert().liste(1), QStringList {"Phy"});
    // Made current by the window itself: the chosen one, loaded.
    g.recaptureChosen();
    QCOMPARE(g.jahrgang(), QStringLiteral("08"));
    QCOMPARE(g.wert().liste(3), QStringList {"Deu"});
    QVERIFY(!g.wert().seki);
    // A name without a row: the name alone.
    Jhrg = "09";
    g.recaptureChosen();
    QCOMPARE(g.jahrgang(), QStringLiteral("09"));
    QVERIFY(!g.wert().vorhanden);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWindowScope::changedYearGroup_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("now"); // the current year group at the action
    QTest::newRow("refuse") << int(ScopeGuard::Refuse) << "08";
    QTest::newRow("refuse, none chosen now") << int(ScopeGuard::Refuse) << "";
    QTest::newRow("reload") << int(ScopeGuard::Reload) << "08";
    QTest::newRow("reload, none chosen now") << int(ScopeGuard::Reload) << "";
}

void TestWindowScope::changedYearGroup()
{
    // Another year group chosen is the user's own step: the action goes on,
    // on the year group the window shows, without a word; the title names
    // that one while another is chosen.
    QFETCH(int, mode);
    QFETCH(QString, now);
    TestEnv env;
    Jhrg = "07";
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fenster"));
    QStringList reloadedFor;
    ScopeGuard *guard = nullptr;
    ScopeGuard g(&window, ScopeGuard::Mode(mode), ScopeGuard::YearGroupAndArea, ScopeGuard::Eingaben::keine(), [&] { reloadedFor << guard->jahrgang(); });
    guard = &g;
    QVERIFY(g.check());
    QVERIFY(env.dialogs.shown.isEmpty());

    Jhrg = now;
    emit ProgramSignals::instance().jahrgangGewaehlt();
    QCOMPARE(window.windowTitle(), QStringLiteral("Fenster – Jahrgang 07"));
    QVERIFY(g.check());
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(g.jahrgang(), QStringLiteral("07"));
    QVERIFY(reloadedFor.isEmpty());
    // A title the window sets anew keeps the name; chosen again, it goes.
    window.setWindowTitle(QStringLiteral("Fenster 2"));
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Fenster 2 – Jahrgang 07"));
    Jhrg = "07";
    emit ProgramSignals::instance().jahrgangGewaehlt();
    QCOMPARE(window.windowTitle(), QStringLiteral("Fenster 2"));
}

void TestWindowScope::verworfenZeigtDasZurueckgehaltene()
{
    // A change elsewhere kept back for the input is shown once the user
    // moves on dropping the input ("Verwerfen"), not while he keeps it.
    TestEnv env;
    Fixture::yearGroup("07", "07");
    Jhrg = "07";
    QObject window;
    QString getippt = QStringLiteral("MEI");
    int gezeigt = 0;
    ScopeGuard g(&window, ScopeGuard::Reload, ScopeGuard::YearGroupAndArea,
                 ScopeGuard::Eingaben([&] { return getippt.isEmpty() ? QString() : QStringLiteral("der Tutor"); }, [] {}),
                 [] {});
    g.folgenOderBehalten(QStringLiteral("die Lehrerliste"), [&] { ++gezeigt; });
    QCOMPARE(gezeigt, 0);
    QVERIFY(g.behaelt());
    QCOMPARE(env.dialogs.texts().size(), 1);

    env.dialogs.answers << "Abbruch";
    QVERIFY(!g.weiter());
    QCoreApplication::processEvents();
    QCOMPARE(gezeigt, 0);
    QVERIFY(g.behaelt());

    env.dialogs.answers << "Verwerfen";
    QVERIFY(g.weiter());
    getippt.clear(); // the window moves on without the input
    QCoreApplication::processEvents();
    QCOMPARE(gezeigt, 1);
    QVERIFY(!g.behaelt());
    env.dialogs.clear();
    QVERIFY(g.check());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWindowScope::anotherAreaIsNoMismatch()
{
    // Another window set the area for itself: this window keeps its own.
    TestEnv env;
    Jhrg = "07";
    art = 1;
    QObject window;
    ScopeGuard g(&window, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea, ScopeGuard::Eingaben::keine());
    art = 2;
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
    QTest::addColumn<bool>("geaendert"); // the year group's lists were changed meanwhile
    QTest::addColumn<int>("reloads");
    QTest::addColumn<int>("areaAfter");
    const int reload = ScopeGuard::Reload, refuse = ScopeGuard::Refuse;
    const int withArea = ScopeGuard::YearGroupAndArea, noArea = ScopeGuard::YearGroup;
    QTest::newRow("reload, same") << reload << withArea << "07" << 1 << false << 0 << 1;
    QTest::newRow("reload, other area") << reload << withArea << "07" << 2 << false << 1 << 2;
    QTest::newRow("reload, other year group") << reload << withArea << "08" << 1 << false << 1 << 1;
    // A window without an area keeps what it shows (an unsaved editor too).
    QTest::newRow("reload, other area, window without area") << reload << noArea << "07" << 2 << false << 0 << 2;
    QTest::newRow("refuse keeps its own") << refuse << withArea << "08" << 2 << false << 0 << 1;
    // The same year group with other lists is shown anew.
    QTest::newRow("reload, same, lists changed") << reload << withArea << "07" << 1 << true << 1 << 1;
    QTest::newRow("reload, window without area, lists changed") << reload << noArea << "07" << 2 << true << 1 << 2;
    QTest::newRow("refuse, lists changed") << refuse << withArea << "07" << 1 << true << 0 << 1;
}

void TestWindowScope::broughtUpAgain()
{
    QFETCH(int, mode);
    QFETCH(int, depends);
    QFETCH(QString, jahrgang);
    QFETCH(int, area);
    QFETCH(bool, geaendert);
    QFETCH(int, reloads);
    QFETCH(int, areaAfter);
    TestEnv env;
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Bio"}});
    Jhrg = "07";
    art = 1;
    QObject window;
    int reloaded = 0;
    ScopeGuard g(&window, ScopeGuard::Mode(mode), ScopeGuard::Depends(depends), ScopeGuard::Eingaben::keine(), [&] { ++reloaded; });
    if (geaendert)
        Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = 'Bio, Che'");
    Jhrg = jahrgang;
    art = area;
    g.broughtUp();
    QCOMPARE(reloaded, reloads);
    QCOMPARE(g.art(), areaAfter);
    // The value held: its own as loaded (Refuse), else the current one.
    const int codes = mode == ScopeGuard::Refuse ? 1 : jahrgang != "07" ? 0 : geaendert ? 2 : 1;
    QCOMPARE(g.wert().anzahl(1), codes);
    // Brought up without a message: the user asked for this window.
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWindowScope::windowChoosesItsOwnYearGroup()
{
    TestEnv env;
    QObject window;
    ScopeGuard g(&window, ScopeGuard::Refuse, ScopeGuard::YearGroup, ScopeGuard::Eingaben::keine(), {}, "Bitte den Jahrgang in der Liste erneut auswählen.");
    Jhrg = "07"; // chosen in the window's own list
    g.recaptureChosen();
    QCOMPARE(g.jahrgang(), QStringLiteral("07"));
    QVERIFY(g.check());
    Jhrg = "08"; // chosen in another window: the window stays on its own
    QVERIFY(g.check());
    g.recapture();
    QCOMPARE(g.jahrgang(), QStringLiteral("07"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWindowScope::backupPutBack_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("mitNeuladen");
    QTest::newRow("reload") << int(ScopeGuard::Reload) << true;
    QTest::newRow("refuse") << int(ScopeGuard::Refuse) << true;
    QTest::newRow("refuse, ohne Neuladen") << int(ScopeGuard::Refuse) << false;
}

void TestWindowScope::backupPutBack()
{
    // The database under the window is replaced by a backup whose list of
    // the year group differs: a window with a reload shows its year group
    // as the backup holds it at once, a Refuse window too; a Refuse window
    // without one refuses every action (the sports save's check of its
    // lists too) until it captures anew.
    QFETCH(int, mode);
    QFETCH(bool, mitNeuladen);
    TestEnv env;
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Bio"}});
    Jhrg = "07";
    QObject window;
    int reloaded = 0;
    ScopeGuard g(&window, ScopeGuard::Mode(mode), ScopeGuard::YearGroup, ScopeGuard::Eingaben::keine(),
                 mitNeuladen ? std::function<void()>([&] { ++reloaded; }) : std::function<void()>());
    g.haeltListen({1});
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = 'Bio, Che'");
    Db::andereDatei();
    emit ProgramSignals::instance().datenbankErsetzt();
    if (mitNeuladen) {
        QCOMPARE(reloaded, 1);
        QCOMPARE(g.wert().liste(1), (QStringList {"Bio", "Che"}));
        QVERIFY(g.check());
        QVERIFY(env.dialogs.shown.isEmpty());
        return;
    }
    QCOMPARE(reloaded, 0);
    const QString text = QStringLiteral("Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden. Es wurde "
                                        "nichts geändert. Bitte das Fenster schließen und neu öffnen.");
    QVERIFY(!g.check());
    QVERIFY(!g.listenPruefen());
    QCOMPARE(env.dialogs.texts(), (QStringList {text, text}));
    g.recapture();
    QVERIFY(g.check());
    QCOMPARE(g.wert().liste(1), (QStringList {"Bio", "Che"}));
}

void TestWindowScope::madeAnewIsTakenOn_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("folgt");   // a Refuse window whose follow reads its year group anew
    QTest::addColumn<bool>("getippt"); // input not saved when it is made anew
    QTest::addColumn<bool>("notiz");   // a notice of the window's own comes too
    QTest::newRow("reload, no notice of its own") << int(ScopeGuard::Reload) << false << false << false;
    QTest::newRow("reload, typed") << int(ScopeGuard::Reload) << false << true << true;
    QTest::newRow("reload, typed, no notice of its own") << int(ScopeGuard::Reload) << false << true << false;
    QTest::newRow("refuse that follows") << int(ScopeGuard::Refuse) << true << false << true;
    QTest::newRow("refuse that follows, typed") << int(ScopeGuard::Refuse) << true << true << true;
    QTest::newRow("refuse") << int(ScopeGuard::Refuse) << false << false << true;
}

void TestWindowScope::madeAnewIsTakenOn()
{
    // 07 is deleted and made again under its name (an import) while a
    // window shows it. A window that follows takes on the new one, so its
    // next action goes through; typed input stays, is named at once, and
    // goes only on "Neu laden".
    QFETCH(int, mode);
    QFETCH(bool, folgt);
    QFETCH(bool, getippt);
    QFETCH(bool, notiz);
    TestEnv env;
    Fixture::yearGroup("07", "07");
    Jhrg = "07";
    QObject window;
    QString eingabe = getippt ? QStringLiteral("die Angaben der Klasse 7a") : QString();
    const auto zeigen = [&] { eingabe.clear(); };
    ScopeGuard g(&window, ScopeGuard::Mode(mode), ScopeGuard::YearGroup,
                 ScopeGuard::Eingaben([&] { return eingabe; }, [] {}), zeigen);
    if (folgt)
        g.folgtNeuAngelegtem();
    const QString alt = g.wert().kennung;
    QVERIFY(Db::transaction([] {
        Db::exec("DELETE FROM Jahrgaenge WHERE Jahrgang = '07'");
        Fixture::yearGroup("07", "07");
    }));
    const QString neu = Jahrgang::laden("07").kennung;
    QVERIFY(neu != alt);
    // The import's notices: its year groups, then the window's own.
    emit ProgramSignals::instance().yearGroupsChanged();
    if (notiz)
        g.folgenOderBehalten(QStringLiteral("die Klassen des Jahrgangs 07"), zeigen);
    const bool nimmt = mode == ScopeGuard::Reload || folgt;
    if (!getippt) {
        QCOMPARE(g.wert().kennung, nimmt ? neu : alt);
        QVERIFY(env.dialogs.shown.isEmpty());
        QCOMPARE(g.check(), nimmt);
        return;
    }
    // Said once, though two notices may come.
    const QString satz = QStringLiteral("Inzwischen wurde an anderer Stelle geändert: der Jahrgang 07 (gelöscht und neu "
                                        "angelegt).");
    QCOMPARE(env.dialogs.texts(), QStringList {satz + " Ihre Eingabe (die Angaben der Klasse 7a) ist noch nicht "
                                                      "gespeichert und bleibt stehen; beim Speichern wird „Neu laden“ "
                                                      "angeboten."});
    QCOMPARE(g.wert().kennung, alt);
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Abbruch"};
    QVERIFY(!g.check());
    QCOMPARE(env.dialogs.texts(), QStringList {satz + " Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?"});
    QCOMPARE(eingabe, QStringLiteral("die Angaben der Klasse 7a"));
    env.dialogs.answers = QStringList {"Neu laden"};
    QVERIFY(!g.check());
    QVERIFY(eingabe.isEmpty());
    QCOMPARE(g.wert().kennung, neu);
    QVERIFY(g.check());
}

void TestWindowScope::ownSaveAsksNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("reload") << int(ScopeGuard::Reload);
    QTest::newRow("refuse") << int(ScopeGuard::Refuse);
}

void TestWindowScope::ownSaveAsksNothing()
{
    // Input typed on 07, then 08 chosen elsewhere: the window's own save
    // stores it into 07 without a question or a word, and the window stays
    // on 07; so does the next save.
    QFETCH(int, mode);
    TestEnv env;
    Fixture::yearGroup("07", "07");
    Fixture::yearGroup("08", "08");
    Jhrg = "07";
    QObject window;
    QString eingabe = QStringLiteral("die Angaben der Klasse 7a");
    QStringList gespeichertIn;
    ScopeGuard *guard = nullptr;
    std::function<void()> speichern = [&] {
        if (!guard->speichernPruefen(speichern))
            return;
        gespeichertIn << guard->jahrgang();
        eingabe.clear();
    };
    ScopeGuard g(&window, ScopeGuard::Mode(mode), ScopeGuard::YearGroup,
                 ScopeGuard::Eingaben([&] { return eingabe; }, [&] { speichern(); }), [] {});
    guard = &g;
    Jhrg = "08";
    speichern();
    QCOMPARE(gespeichertIn, QStringList {"07"});
    for (const ScriptedDialogs::Shown &s : std::as_const(env.dialogs.shown))
        QVERIFY2(s.kind != QLatin1String("ask"), qPrintable(s.text));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(g.jahrgang(), QStringLiteral("07"));
    eingabe = QStringLiteral("die Angaben der Klasse 7b");
    speichern();
    QCOMPARE(gespeichertIn, (QStringList {"07", "07"}));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
}

QTEST_MAIN(TestWindowScope)
#include "tst_scopeguard.moc"
