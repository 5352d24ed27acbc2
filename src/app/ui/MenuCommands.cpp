#include "app/ui/MenuCommands.h"

#include "app/ui/App.h"
#include "app/ui/FrontWindow.h"
#include "app/Menus.h"
#include "app/Preferences.h"
#include "app/ui/Routing.h"
#include "app/ui/Sicherungsweg.h"
#include "app/ui/WindowSnapshot.h"
#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Oeffner.h"
#include "common/db/Paths.h"
#include "common/db/globalsModule.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/WindowHelpers.h"
#include "tools/ui/cAutoUpdate.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

using namespace globalsModule;

namespace MenuCommands {

namespace {

using Command = std::function<void(int index)>;

// Commands that are not window routes. A null command is not bound yet.
const QHash<QString, Command> &commandTable()
{
    static const QHash<QString, Command> table = [] {
        QHash<QString, Command> t;
        auto add = [&t](const char *item, Command c) { t.insert(QString::fromLatin1(item).toLower(), c); };
        add("VorschauMenu", [](int) { VorschauMenu_Action(); });
        add("FontsFont", [](int i) { FontsFont_Action(i); });
        add("FSize", [](int i) { FSize_Action(i); });
        add("DruckPageSetup", [](int) {
            if (App *app = App::instance())
                app->PageSetup();
            prefspeichern();
        });
        add("PrefsSpeichern", [](int) { prefspeichern(); });
        add("BildschSpeichern", [](int) { WindowSnapshot::save(); });
        add("BildschDruck", [](int) { WindowSnapshot::print(); });
        add("Fenster", [](int) { Fenster_Action(); });
        add("Updatesuche", [](int) { Updatesuche_Action(); });
        add("HilfeAnleitung", [](int) { HilfeAnleitung_Action(); });
        add("HilfenachUpdatesuchen", [](int) { cAutoUpdate().CheckVersion(); });
        add("Neues", [](int) { cAutoUpdate().CheckVersion1(FrontWindow::front()); });
        add("SicherungReaktivieren", [](int) { Sicherungsweg::ausDemMenue(); });
        return t;
    }();
    return table;
}

// Commands offered only while their condition holds: the way back from a
// damaged database, which its message names.
bool angeboten(const QString &item)
{
    if (item.compare(QLatin1String("SicherungReaktivieren"), Qt::CaseInsensitive) == 0)
        return Db::beschaedigt();
    return true;
}

} // namespace

bool isBound(const QString &item)
{
    const auto &t = commandTable();
    auto it = t.constFind(item.toLower());
    if (it != t.constEnd())
        return bool(*it) && angeboten(item);
    const Routing::Route r = Routing::menuRoute(item);
    return !r.window.isEmpty() && Routing::isBound(r.window);
}

bool run(const QString &item, int index)
{
    if (!isBound(item))
        return false;
    const auto &t = commandTable();
    auto it = t.constFind(item.toLower());
    if (it != t.constEnd())
        (*it)(index);
    else
        Routing::bringUp(Routing::menuRoute(item));
    return true;
}

QStringList items()
{
    QStringList out = commandTable().keys();
    out += Routing::menuRouteItems();
    return out;
}

void FontsFont_Action(int index)
{
    if (!Menus::item(QStringLiteral("FontsFont"), index))
        return;
    FontName = Menus::caption(QStringLiteral("FontsFont"), index);
    Menus::setCaption(QStringLiteral("SchriftFonts"), FontName);
}

void FSize_Action(int index)
{
    if (!Menus::item(QStringLiteral("FSize"), index))
        return;
    const QString caption = Menus::caption(QStringLiteral("FSize"), index);
    FontSize = Preferences::leadingInt(caption);
    Menus::setCaption(QStringLiteral("FontGroesse"), QStringLiteral("Größe ") + caption);
}

void VorschauMenu_Action()
{
    // The caption holds the state, not the flag.
    if (Menus::caption(QStringLiteral("VorschauMenu")).contains(QLatin1String("mit"), Qt::CaseInsensitive)) {
        vorschau = false;
        Menus::setCaption(QStringLiteral("VorschauMenu"), QStringLiteral("Druck ohne Voransicht"));
    } else {
        vorschau = true;
        Menus::setCaption(QStringLiteral("VorschauMenu"), QStringLiteral("Druck mit Voransicht"));
    }
}

void Updatesuche_Action()
{
    const QString caption = Menus::caption(QStringLiteral("Updatesuche"));
    if (caption.left(10).compare(QLatin1String("Beim Start"), Qt::CaseInsensitive) == 0) {
        Menus::setCaption(QStringLiteral("Updatesuche"), QStringLiteral("keine Updatesuche"));
        updatesuchen = false;
    } else {
        Menus::setCaption(QStringLiteral("Updatesuche"), QStringLiteral("Beim Start nach Update suchen"));
        updatesuchen = true;
    }
    prefspeichern();
}

namespace {

// The note shown while the manual is being opened (null: it is not).
QPointer<QLabel> &anleitungHinweis()
{
    static QPointer<QLabel> hinweis;
    return hinweis;
}

void anleitungOffen()
{
    QLabel *hinweis = anleitungHinweis();
    if (!hinweis)
        return;
    anleitungHinweis() = nullptr;
    hinweis->deleteLater();
    QApplication::restoreOverrideCursor();
}

} // namespace

void HilfeAnleitung_Action()
{
    // A viewer takes seconds to come up: a second click meanwhile opens
    // no second one.
    if (anleitungHinweis())
        return;
    const QString path = Paths::inProgramFolder(QStringLiteral("WP-Ordalis.pdf"));
    if (!QFileInfo::exists(path)) {
        MsgBox(QStringLiteral("Die Bedienungsanleitung (WP-Ordalis.pdf) konnte nicht geladen werden."));
        return;
    }
    // Said at once, until the opener ends, the viewer takes the focus, or
    // a viewer the opener waits on has had time to show.
    auto *hinweis = new QLabel(QStringLiteral("Die Bedienungsanleitung wird geöffnet …"), ProgramWindow::frame(),
                               Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    hinweis->setObjectName(QStringLiteral("AnleitungHinweis"));
    hinweis->setAttribute(Qt::WA_ShowWithoutActivating);
    hinweis->setFrameStyle(QFrame::Box | QFrame::Plain);
    hinweis->setMargin(12);
    hinweis->adjustSize();
    WindowToCenter(hinweis);
    hinweis->show();
    anleitungHinweis() = hinweis;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, hinweis, [](Qt::ApplicationState zustand) {
        if (zustand != Qt::ApplicationActive)
            anleitungOffen();
    });
    QTimer::singleShot(15000, hinweis, &anleitungOffen);
    Oeffner::oeffnen(QUrl::fromLocalFile(path), QStringLiteral("Die Bedienungsanleitung (WP-Ordalis.pdf)"),
                     QStringLiteral("Bitte ein Programm zum Anzeigen von PDF-Dateien einrichten."), &anleitungOffen);
}

void Fenster_Action()
{
    if (QWidget *w = FrontWindow::front())
        w->close();
}

void quitProgram()
{
    if (!qApp)
        return;
    // One question for the unsaved input of every window, not one a window.
    if (!ScopeGuard::beendenErlaubt())
        return;
    // The backup question and what the copy says come while the windows
    // are still there.
    App *app = App::instance();
    const bool gefragt = app && app->sicherungVorDemEnde();
    QApplication::closeAllWindows();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
            ScopeGuard::beendenAbgebrochen();
            // The program goes on: its next end asks again.
            if (gefragt)
                ok_ende = false;
            return; // a window refused to close: the program goes on
        }
    if (app)
        app->fensterGeschlossen();
    QCoreApplication::exit(0);
}

} // namespace MenuCommands
