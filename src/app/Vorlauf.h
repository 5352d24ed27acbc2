#pragma once
// Start-up work that does not need the main thread, done on a second one
// while the main thread builds the application object, the frame and its
// menus:
//  - before the application object: fontconfig reads its configuration and
//    caches, and the plugins of the first steps (the SQLite driver, the
//    picture readers) are loaded and linked;
//  - once the application object exists (nachAnwendung): Qt's list of fonts
//    is filled and the fallbacks of the default font are looked up.
// Qt guards its font list with a lock, so the main thread may measure text
// while the second part runs; it then waits for what it needs.
#include <thread>

class Vorlauf {
public:
    Vorlauf();
    // Waits for the threads.
    ~Vorlauf();
    Vorlauf(const Vorlauf &) = delete;
    Vorlauf &operator=(const Vorlauf &) = delete;

    // Call right after the application object is made: waits for the first
    // part and starts the second.
    void nachAnwendung();
    // Waits until all is done (at once when it was done already).
    void warten();

private:
    std::thread m_vorAnwendung;
    std::thread m_nachAnwendung;
};
