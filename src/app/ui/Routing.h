#pragma once
// Where the start window's area buttons and the window commands of the menu
// bar lead: which area code they set, what else they prepare, and which
// window they bring up. Windows are reached through their single-instance
// accessors, looked up by class name in one table (Routing.cpp).
#include <QString>

class QWidget;

namespace Routing {

struct Route {
    QString window;      // window class; empty: the entry leads nowhere
    int area = -1;       // value for globalsModule::art; -1 leaves it alone
    int kurseFHide = -1; // course window counts: 1 shown, 0 hidden, -1 untouched
    int blockZahl = 0;   // > 0: block count of the blocking model before opening
    int tabPage = -1;    // page of the master-data window's tab panel
};

// An area button of the start window (array name such as "Wahlein" and the
// element's index, which is its area), for the stage of the current year
// group (globalsModule::SEKI, vorstuf, Stufe).
Route buttonRoute(const QString &array, int index);
// A window command of the menu bar, by item name (case-insensitive); an
// empty window for items that open no window.
Route menuRoute(const QString &item);
// Names of all menu items that have a window route.
QStringList menuRouteItems();

// Whether the window class has an accessor bound.
bool isBound(const QString &window);
// Sets the globals of the route, then fetches the window through its
// accessor and brings it to the front. Does nothing and returns nullptr
// when the route's window is unbound.
QWidget *bringUp(const Route &route);

// Shows a window and makes it the front window.
void toFront(QWidget *w);

// Block count of the blocking model (set before the blocking window opens).
void setBlockZahl(int n);

} // namespace Routing
