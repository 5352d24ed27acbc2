#pragma once
// Menu entries addressed by name (case-insensitive) and index, as the
// program addresses them everywhere. The menu bar registers its entries
// here; captions set before an entry exists are kept and applied when it is
// registered.
#include <QString>

class QAction;

namespace Menus {
void registerItem(const QString &name, QAction *action, int index = 0);
QAction *item(const QString &name, int index = 0);
void setCaption(const QString &name, const QString &caption, int index = 0);
QString caption(const QString &name, int index = 0);
// The first menu's caption for the start window's current choice:
// "Jahrgang " and its name, in the upper secondary with " (Vorstufe)" or
// " (Studienst.)"; "Jahrgang, Dateien" while no stored year group is chosen.
QString jahrgangsTitel();
// Forget every entry and caption (tests).
void clear();
} // namespace Menus
