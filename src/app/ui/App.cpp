#include "app/ui/App.h"

#include "app/DatabaseStage.h"
#include "app/ui/Fensterfolge.h"
#include "app/ui/FrontWindow.h"
#include "app/ui/MenuBar1.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "app/ui/Sicherungsweg.h"
#include "app/Menus.h"
#include "app/Preferences.h"
#include "app/Backup.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/Db.h"
#include "common/ui/ProgramWindow.h"
#include "common/ui/ScopeGuard.h"
#include "common/print/Drucken.h"
#include "common/print/PageSetupString.h"
#include "common/text/Namensform.h"
#include "common/db/globalsModule.h"
#include "tools/UpdateCheck.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QStandardPaths>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QLockFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace globalsModule;

namespace {
App *g_app = nullptr;
}

App::App(Rahmen rahmen)
{
    g_app = this;
    // The menu bar stays in the frame. Asking the desktop for a global menu
    // would also open a session-bus connection on the way to the first
    // window, a wait (or a failed attempt to launch a bus) at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (rahmen == Rahmen::Sofort) {
        rahmenBauen();
        menusBauen();
    }
    // The print module reports page-format changes; the menu shows them.
    Drucken::seitenformatAnzeigen = [](const QString &caption) {
        Menus::setCaption(QStringLiteral("DruckPageSetup"), caption);
    };
    Drucken::einstellungenSpeichern = [] { prefspeichern(); };
}

App::~App()
{
    Drucken::seitenformatAnzeigen = nullptr;
    Drucken::einstellungenSpeichern = nullptr;
    delete m_frame;
    if (g_app == this)
        g_app = nullptr;
}

App *App::instance() { return g_app; }

QMainWindow *App::frame()
{
    rahmenBauen();
    return m_frame.data();
}

namespace {
// Closing the frame ends the program as "Ende" does: one question for the
// input of every window, then each window closes in turn (the frame's
// windows would go with it unasked).
class RahmenSchliessen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::Close || ScopeGuard::beendenEntschieden())
            return false;
        e->ignore();
        QTimer::singleShot(0, qApp, [] { MenuCommands::quitProgram(); });
        return true;
    }
};
} // namespace

void App::rahmenBauen()
{
    if (m_rahmenGebaut)
        return;
    m_rahmenGebaut = true;
    m_frame = new QMainWindow;
    m_frame->setObjectName(QStringLiteral("Velmora"));
    m_frame->setWindowTitle(QStringLiteral("Velmora"));
    m_frame->setAttribute(Qt::WA_DeleteOnClose);
    m_frame->installEventFilter(new RahmenSchliessen(m_frame));
    // Every window of the program is kept above the frame.
    ProgramWindow::setFrame(m_frame);
    FrontWindow::install();
}

void App::menusBauen()
{
    if (m_menusGebaut || !m_frame)
        return;
    m_menusGebaut = true;
    MenuBar1::build(m_frame->menuBar(), this);
    if (m_geoeffnet)
        MenuBar1::fillFontAndSizeMenus();
}

QString App::instanceLockPath()
{
    // One run per user, not per machine: the user's runtime folder is the
    // user's alone (two users of a terminal server each start their run).
    // Without a login session Qt names one in the temporary folder, also
    // the user's own; where it cannot, the user's cache folder.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return QDir(ordner).filePath(QStringLiteral("MutexOrdalis.lock"));
}

std::unique_ptr<QLockFile> App::acquireInstanceLock(const QString &lockPath)
{
    QDir().mkpath(QFileInfo(lockPath).absolutePath());
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0); // held for the whole run; only a dead owner frees it
    if (lock->tryLock(0))
        return lock;
    // The folder is this user's on this computer: a lock that names no
    // process of it (empty, unreadable, written elsewhere) holds no run.
    // Qt itself frees only the lock of a dead process it can name; a file
    // that a starting run has just made is left alone for a moment.
    qint64 pid = 0;
    QString rechner, programm;
    const bool lesbar = lock->getLockInfo(&pid, &rechner, &programm);
    const bool fremd = lesbar && !rechner.isEmpty() && rechner != QSysInfo::machineHostName();
    const QDateTime geaendert = QFileInfo(lockPath).lastModified();
    const bool frisch = geaendert.isValid() && qAbs(geaendert.msecsTo(QDateTime::currentDateTime())) < 2000;
    if (lock->error() != QLockFile::LockFailedError || !(fremd || (!lesbar && !frisch)))
        return nullptr;
    if (!lock->removeStaleLockFile() || !lock->tryLock(0))
        return nullptr;
    return lock;
}

QString App::schoolYear(const QDate &date)
{
    const int y = date.year();
    return date.month() <= 8 ? QStringLiteral("%1/%2").arg(y - 1).arg(y) : QStringLiteral("%1/%2").arg(y).arg(y + 1);
}

bool App::Event_Open()
{
    const QDate today = QDate::currentDate();
    m_start = std::make_unique<Db::SchadenEinmal>();

    mMutex = acquireInstanceLock(instanceLockPath());
    if (!mMutex) {
        MsgBox(QStringLiteral("Das Programm läuft schon. Es kann nicht noch einmal gestartet werden!"));
        ok_ende = true;
        return false;
    }

    ok_ende = false;
    loadPrefs();
    Menus::setCaption(QStringLiteral("Updatesuche"), updatesuchen ? QStringLiteral("Beim Start nach Update suchen")
                                                                 : QStringLiteral("keine Updatesuche"));
    // Usually the frame follows the start window, which is then there
    // first. Where a question may come before the database is open (an
    // update search, no database yet), the frame is its background.
    if (updatesuchen || !QFileInfo(QDir::fromNativeSeparators(DBPfad)).isFile())
        rahmenEinrichten(true);
    if (updatesuchen) {
        start = true;
        SucheUpdate();
    }

    if (!DatabaseStage::run([] { return Sicherungsweg::einsetzen(); }))
        return false;
    rahmenEinrichten(false);

    Sem = today.month();
    Schuljahr = schoolYear(today);

    // Without a frame on the display yet, its menus come after the start
    // window (makeDefaultView): nobody sees them before.
    m_geoeffnet = true;
    if (m_menusGebaut)
        MenuBar1::fillFontAndSizeMenus();
    return true;
}

void App::rahmenEinrichten(bool zeigen)
{
    rahmenBauen();
    if (!m_rahmenEingerichtet && m_frame) {
        m_rahmenEingerichtet = true;
        // Fill the screen also where no window manager maximises for us.
        if (QScreen *screen = QGuiApplication::primaryScreen())
            m_frame->setGeometry(screen->availableGeometry());
        // The program's windows are kept above the frame even while it is
        // still hidden: it gets its place on the display now.
        m_frame->winId();
    }
    if (zeigen)
        showFrame();
}

void App::showFrame()
{
    if (!m_frame || m_frame->isVisible())
        return;
    menusBauen();
    m_frame->showMaximized();
    m_frame->activateWindow();
}

void App::makeDefaultView()
{
    QPointer<QWidget> start = MenuBar1::openStartWindow();
    m_start.reset();
    if (m_frame && !m_frame->isVisible()) {
        // Shown once the start window is on the display, behind it: the
        // start window keeps the focus.
        QTimer::singleShot(0, m_frame, [this, start] {
            menusBauen();
            m_frame->setAttribute(Qt::WA_ShowWithoutActivating);
            m_frame->showMaximized();
            m_frame->setAttribute(Qt::WA_ShowWithoutActivating, false);
            // The start window was on the display before the frame: it
            // names the frame again as the window it is kept above.
            if (start)
                Fensterfolge::bindeAn(start->windowHandle(), m_frame->windowHandle());
            Routing::toFront(start);
        });
    }
}

void App::Event_Close()
{
    m_start.reset();
    DatabaseStage::closeConnection();
    if (!ok_ende)
        sicherungAnbieten();
}

void App::sicherungAnbieten()
{
    MessageBoxSpec ask;
    ask.message = QStringLiteral("Soll eine Sicherungskopie der Wahl-Datenbank gespeichert werden?");
    ask.actionCaption = QStringLiteral("Speichern");
    ask.cancelCaption = QStringLiteral("Ende");
    if (Dialogs::service().ask(ask) == ask.actionCaption)
        Sicherungskopie();
    ok_ende = true;
}

bool App::sicherungVorDemEnde()
{
    // A box after the last window would wait alone on the display, with
    // the run still holding its lock.
    if (!m_geoeffnet || ok_ende)
        return false;
    sicherungAnbieten();
    return true;
}

void App::fensterGeschlossen()
{
    if (!m_geoeffnet)
        return;
    m_start.reset();
    DatabaseStage::closeConnection();
    mMutex.reset();
}

void App::loadPrefs() { Preferences::load(); }

void App::PageSetup()
{
    Drucken::waehleSeitenformat();
    Menus::setCaption(QStringLiteral("DruckPageSetup"), PageSetupString::menuCaption(gThePrintSettings));
}

void App::DisplayDatabaseError() { globalsModule::DisplayDatabaseError(); }

bool App::CheckEingabe(const QList<QWidget *> &controls, const QStringList &names, bool namen)
{
    QString explanation = QStringLiteral("Eine Eingabe ist erforderlich bei: ");
    bool missing = false;
    for (int i = controls.size() - 1; i >= 0; --i) {
        QWidget *w = controls.at(i);
        bool empty = false;
        if (auto *le = qobject_cast<QLineEdit *>(w))
            empty = (namen ? Namensform::bereinigt(le->text()) : le->text()).isEmpty();
        else if (auto *te = qobject_cast<QTextEdit *>(w))
            empty = te->toPlainText().isEmpty();
        else if (auto *pe = qobject_cast<QPlainTextEdit *>(w))
            empty = pe->toPlainText().isEmpty();
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            empty = cb->currentText().isEmpty();
        else if (auto *view = qobject_cast<QAbstractItemView *>(w))
            // Any list box: QListWidget, QTreeWidget or a view on a model.
            empty = !view->model() || view->model()->rowCount(view->rootIndex()) == 0;
        if (empty) {
            missing = true;
            explanation += QStringLiteral("\n     - ") + names.value(i);
        }
    }
    if (!missing)
        return true;
    MessageBoxSpec anfrage;
    anfrage.message = QStringLiteral("Es fehlen notwendige Eingaben");
    anfrage.explanation = explanation;
    Dialogs::service().ask(anfrage);
    return false;
}
