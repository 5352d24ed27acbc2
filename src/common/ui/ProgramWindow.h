#pragma once
// Every window of the program stays above the frame "Velmora", the
// maximised window that holds the menu bar. A window is made a child of the
// frame with the type Qt::Dialog: window managers keep such a window above
// its parent (it is transient for it), so a click on the menu bar raises
// the frame without hiding the window. A plain Qt::Window would not be.
//
//     KlassenJg::KlassenJg()
//         : QWidget(ProgramWindow::frame(), ProgramWindow::flags()) ...
#include <Qt>

class QWidget;

namespace ProgramWindow {
// The frame; App sets it when it makes the frame. nullptr without one
// (a test without App): windows are then top-level windows of their own.
QWidget *frame();
void setFrame(QWidget *frame);

// A document window: title bar with close and minimise buttons, no
// maximise button.
Qt::WindowFlags flags();
} // namespace ProgramWindow
