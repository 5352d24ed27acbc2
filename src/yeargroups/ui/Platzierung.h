#pragma once
// Where the year-group windows open: centred horizontally and 30 pixels
// below the vertical centre of the main screen's usable area.
#include <QPoint>
#include <QSize>

class QWidget;

// Floating-point halves truncated toward zero, measured from the origin.
QPoint platzUnterMitte(const QSize &verfuegbar, const QSize &fenster);
void platziereUnterMitte(QWidget *w);
