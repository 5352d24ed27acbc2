#pragma once
// The application object: start-up, exit and the menu commands' home.
#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;
class QMainWindow;
class QWidget;
namespace Db {
class SchadenEinmal;
}

class App : public QObject {
    Q_OBJECT
public:
    // When the frame is made: at once with its menus (tests, which look at
    // the menus), or at start-up (the program): the frame once the database
    // is open, while a second thread still reads the fonts the menus need,
    // and its menus once the start window is on the display, just before
    // the frame is shown.
    enum class Rahmen { Sofort, BeimStart };
    explicit App(Rahmen rahmen = Rahmen::Sofort);
    ~App() override;
    // The one application object.
    static App *instance();

    // The frame window "Velmora" that holds the menu bar; made at the first
    // call when it is not there yet.
    QMainWindow *frame();

    // Start-up event: false when the program must end now.
    bool Event_Open();
    // Closing event: closes the database and offers the backup, unless the
    // end has offered it already (ok_ende).
    void Event_Close();
    // The program ends the ordinary way (MenuCommands::quitProgram) and
    // the user has answered about the windows' input: while the windows are
    // still there, the backup question and what its copy has to say. True
    // when it asked (it did not for an end that needs none, ok_ende, or
    // before the start has finished).
    bool sicherungVorDemEnde();
    // Every window has gone at the end: the database closes and the
    // single-run lock is released, so a start from now on is not refused.
    void fensterGeschlossen();
    // Opens the first window once start-up has finished.
    void makeDefaultView();

    void loadPrefs();
    void PageSetup();
    static void DisplayDatabaseError();
    // True when every control is filled; otherwise lists the empty ones.
    // namen: the fields hold names (Namensform), stored without blanks
    // around them, so a field of blanks only is empty.
    static bool CheckEingabe(const QList<QWidget *> &controls, const QStringList &names, bool namen = false);

    // "2025/2026" style school year for a date (September starts a year).
    static QString schoolYear(const QDate &date);
    // Takes the single-instance lock at lockPath without waiting; null when
    // another process holds it. A lock that names no live process of this
    // computer is taken over: one of a run that died, an empty or unreadable
    // one, one written on another computer.
    static std::unique_ptr<QLockFile> acquireInstanceLock(const QString &lockPath);
    // "MutexOrdalis.lock" in the user's runtime folder (XDG_RUNTIME_DIR, or
    // Qt's stand-in for it): one run per user.
    static QString instanceLockPath();

private:
    // The frame, once.
    void rahmenBauen();
    // Its menus, once; they are filled once the start-up has read what
    // they offer.
    void menusBauen();
    // The frame's place on the display, once; shows the frame when asked.
    void rahmenEinrichten(bool zeigen);
    // Shows the frame maximised, once.
    void showFrame();
    // "Soll eine Sicherungskopie ... gespeichert werden?"; "Speichern"
    // makes the copy. The end asks no more (ok_ende).
    void sicherungAnbieten();

    // From the start-up event until the start window is made: a damage of
    // the database is said once.
    std::unique_ptr<Db::SchadenEinmal> m_start;
    QPointer<QMainWindow> m_frame;
    bool m_rahmenGebaut = false;
    bool m_menusGebaut = false;
    bool m_geoeffnet = false;
    bool m_rahmenEingerichtet = false;
};
