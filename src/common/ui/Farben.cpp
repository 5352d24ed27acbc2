/*
 * Colours buttons by giving each an icon that is one plain rectangle; the named routines differ
 * only in the QColor they pass to the shared helper.
 */
#include "common/ui/Farben.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

namespace Farben {

namespace {
void colour(QAbstractButton *button, const QColor &c)
{
    if (!button)
        return;
    // A new picture at every call, so a resized button gets its new size.
    const QSize size = button->size().expandedTo(QSize(1, 1));
    // A pixmap without area is null and cannot be filled, hence the minimum: a button of 0 x 20
    // gets a 1 x 20 picture.
    QPixmap pic(size);
    pic.fill(c);
    button->setIcon(QIcon(pic));
    // Without this the icon would be drawn at the style's default size, leaving the rest of the
    // button uncoloured.
    button->setIconSize(size);
}
} // namespace

QColor blauFarbe() { return QColor(152, 213, 255); }
QColor gruenFarbe() { return QColor(204, 240, 204); }
QColor rosa1Farbe() { return QColor(255, 222, 220); }
QColor rotFarbe() { return QColor(255, 102, 102); }
QColor weissFarbe() { return QColor(255, 255, 255); }

void blau(QAbstractButton *button) { colour(button, blauFarbe()); }
void gruen(QAbstractButton *button) { colour(button, gruenFarbe()); }
void rosa1(QAbstractButton *button) { colour(button, rosa1Farbe()); }
void rot(QAbstractButton *button) { colour(button, rotFarbe()); }
void weiss(QAbstractButton *button) { colour(button, weissFarbe()); }

} // namespace Farben
