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
// Forget every entry and caption (tests).
void clear();
} // namespace Menus
