#pragma once
// The wait cursor for as long as the object lives (a long action: imports,
// bulk changes); the standard pointer comes back however the action ends.
#include <QApplication>

class Wartecursor {
public:
    Wartecursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartecursor() { QApplication::restoreOverrideCursor(); }
    Wartecursor(const Wartecursor &) = delete;
    Wartecursor &operator=(const Wartecursor &) = delete;
};
