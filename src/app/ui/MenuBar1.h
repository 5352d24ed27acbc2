#pragma once
// The program's one menu bar: seven menus whose entries are registered by
// name (Menus.h) and run the command bound to that name (MenuCommands.h).
class QMenuBar;
class QObject;
class QWidget;

namespace MenuBar1 {
// Fills the bar with its menus and registers every entry by name.
void build(QMenuBar *bar, QObject *app);
// Start-up: one font entry per installed font, the six sizes.
void fillFontAndSizeMenus();
// Enables exactly the entries that have a command bound.
void updateEnabled();
// Opens the start window (first window after start-up) and returns it.
QWidget *openStartWindow();
} // namespace MenuBar1
