/*
 * Builds a single menu whose entry, also on Ctrl+Q, asks all windows to close, and registers that
 * entry with Menus so that it can be found by name.
 */
#include "MenuBar1.h"

#include "Menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace MenuBar1 {

void build(QMenuBar *bar, QObject *)
{
    QMenu *file = bar->addMenu(QStringLiteral("&Ablage"));
    QAction *quit = file->addAction(QStringLiteral("Beenden"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    QObject::connect(quit, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    Menus::registerItem(QStringLiteral("FileQuit"), quit);
}

void fillFontAndSizeMenus() {}

void openStartWindow() {}

} // namespace MenuBar1
