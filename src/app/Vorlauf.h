#pragma once
// Start-up work that does not need the main thread, done on a second one
// once the application object exists, while the main thread opens the
// database and builds the frame and the start window: Qt's list of fonts is
// filled, the fallbacks of the default font are looked up, then the picture
// readers for the menus are loaded. Qt guards its font list with a lock, so
// the main thread may measure text meanwhile; it then waits for what it
// needs.
//
// Measured and left out: setting up fontconfig and loading plugins on a
// thread before the application object competes with the application
// object's own start and made the whole start slower; loading the SQLite
// driver here before the fonts makes the start window wait longer for them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <thread>

class Vorlauf {
public:
    // Call before the application object is made (see sitzungsbusFehlt()).
    Vorlauf();
    // Waits for the thread.
    ~Vorlauf();
    Vorlauf(const Vorlauf &) = delete;
    Vorlauf &operator=(const Vorlauf &) = delete;

    // Call right after the application object is made: makes the
    // accessibility bridge and starts the thread.
    void nachAnwendung();
    // Waits until all is done (at once when it was done already).
    void warten();

    // Whether there is no session bus and none can be started: no bus
    // address, no bus socket in the runtime folder, no dbus-launch in the
    // folders given. libdbus would then fork the whole program at the first
    // use of the bus only to fail to run dbus-launch, and every page the
    // start-up writes after that fork faults once more.
    static bool sitzungsbusFehlt(const QByteArray &adresse, const QString &laufzeitOrdner,
                                 const QStringList &programmOrdner);

private:
    std::thread m_nachAnwendung;
    bool m_ohneBus = false;
};
