#pragma once
// The first text a window measures makes fontconfig read its configuration
// and font caches: a good part of the start-up. A second thread does that
// while the main thread builds the application object and connects to the
// display. The main thread waits for it before it makes any window, so no
// font is looked up while the thread runs.
#include <thread>

class SchriftenVorlauf {
public:
    SchriftenVorlauf();
    // Waits for the thread.
    ~SchriftenVorlauf();
    SchriftenVorlauf(const SchriftenVorlauf &) = delete;
    SchriftenVorlauf &operator=(const SchriftenVorlauf &) = delete;

    // Waits until fontconfig is ready (at once when it was done already).
    void warten();

private:
    std::thread m_thread;
};
