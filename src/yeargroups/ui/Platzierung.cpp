/*
 * Computes a window's top-left corner from two sizes and moves the window there, given a primary
 * screen.
 */
#include "yeargroups/ui/Platzierung.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint platzUnterMitte(const QSize &verfuegbar, const QSize &fenster)
{
    // 771 by 387 in 1920 by 1040 gives (574, 356).
    const double left = verfuegbar.width() / 2.0 - fenster.width() / 2.0;
    const double top = verfuegbar.height() / 2.0 - fenster.height() / 2.0 + 30;
    return {int(left), int(top)};
}

void platziereUnterMitte(QWidget *w)
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        w->move(platzUnterMitte(s->availableGeometry().size(), w->size()));
}
