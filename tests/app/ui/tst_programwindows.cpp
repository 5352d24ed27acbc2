// Every window of the program stays above the frame "Velmora": a click on
// the menu bar raises the frame, and a window of the plain type would then
// disappear behind it.
#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "app/ui/Routing.h"
#include "common/db/globalsModule.h"
#include "common/ui/Info.h"
#include "common/ui/PrintPreview.h"
#include "common/ui/ShowMSG.h"
#include "start/YearGroupChoice.h"

#include <QMainWindow>
#include <QMenu>
#include <QWindow>
#include <QtTest>

class TestProgramWindows : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsKeptAboveTheFrame();
};

void TestProgramWindows::everyWindowIsKeptAboveTheFrame()
{
    TestEnv env;
    App app;
    QMainWindow *frame = app.frame();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    globalsModule::SEKI = true;

    // Every window the menu and the start window's buttons reach, and the
    // small windows.
    for (const QString &item : Routing::menuRouteItems())
        Routing::bringUp(Routing::menuRoute(item));
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        Routing::bringUp(Routing::buttonRoute(QString::fromLatin1(b.array), b.index));
    Routing::bringUp(Routing::buttonRoute(QStringLiteral("JahrgNeu1"), 0));
    // The course lists, as the blocking window's button brings them up.
    Routing::bringUp(Routing::Route {QStringLiteral("Kurslisten")});
    ShowMSG::zeige(QStringLiteral("Hinweis"));
    Info::instance();
    PrintPreview::instance()->show();

    QStringList windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == frame || !w->isVisible() || qobject_cast<QMenu *>(w))
            continue;
        windows << w->metaObject()->className();
        QVERIFY2(w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool, w->metaObject()->className());
        QVERIFY2(w->windowHandle() && w->windowHandle()->transientParent() == frame->windowHandle(),
                 w->metaObject()->className());
    }
    windows.sort();
    QCOMPARE(windows, QStringList({"AboutWindow", "AustauschTab", "AuswertungSEKI", "BlockungI_II", "Ersatzwahlen", "Info", "JahrgLadenOSt", "JahrgLadenSEKI", "KlassenJg", "KurseA", "KurseF", "KurseFach", "Kurslisten", "KurslistenA", "LehrerFaecher", "PrintPreview", "ProfilWahl", "ShowMSG", "Startfenster", "WahlOSt", "WahlenA", "WahlenI"}));
}

QTEST_MAIN(TestProgramWindows)
#include "tst_programwindows.moc"
