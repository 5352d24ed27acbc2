#pragma once
// Colour presets of the choice windows' bevel buttons: each routine gives
// the button an icon of its own size filled with one colour.
#include <QColor>

class QAbstractButton;

namespace Farben {
void blau(QAbstractButton *button);
void gruen(QAbstractButton *button);
void rosa1(QAbstractButton *button);
void rot(QAbstractButton *button);
void weiss(QAbstractButton *button);

// The five colours.
QColor blauFarbe();
QColor gruenFarbe();
QColor rosa1Farbe();
QColor rotFarbe();
QColor weissFarbe();
} // namespace Farben
