#pragma once
// The program's open windows in front-to-back order. The frame window that
// holds the menu bar is not one of them: it stays behind every window.
#include <QList>

class QWidget;

namespace FrontWindow {
// Starts following window activation (once, at start-up).
void install();
// Records that w came to the front.
void noteActivated(QWidget *w);
// Visible program windows, front-most first.
QList<QWidget *> windows();
// The front-most program window, or nullptr when none is open.
QWidget *front();
} // namespace FrontWindow
