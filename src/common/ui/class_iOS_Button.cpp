/*
 * Paints an on or off picture with a caption and flips its state when the mouse is released.
 * setValue and Change set the state silently; ValueChanged reports the user's clicks.
 */
#include "common/ui/class_iOS_Button.h"

#include "common/ui/Bilder.h"

#include <QMouseEvent>
#include <QPainter>

class_iOS_Button::class_iOS_Button(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void class_iOS_Button::setValue(bool v)
{
    if (v == xValue)
        return;
    xValue = v;
    repaint();
}

void class_iOS_Button::Initialize(int textSize, const QString &caption, bool radio, const QColor &colourOff,
                                  const QColor &colourOn)
{
    xtext = textSize;
    xcaption = caption;
    xradio = radio;
    colorstart = colourOff;
    xcolor = colourOn;
}

// Asks for a repaint even when the value is the same, and update() leaves it to the event loop,
// whereas setValue paints at once.
void class_iOS_Button::Change(bool v)
{
    xValue = v;
    update();
}

void class_iOS_Button::paintEvent(QPaintEvent *)
{
    ++m_paints;
    QPainter g(this);
    QFont f = font();
    // The caption size is in pixels, as every size of the window layouts.
    if (xtext > 0)
        f.setPixelSize(xtext);
    g.setFont(f);
    QColor colour;
    if (xValue) {
        colour = xcolor;
        g.drawPixmap(0, 0, xradio ? Bilder::round1() : Bilder::ButtonQuadrChecked());
    } else {
        g.drawPixmap(0, 0, xradio ? Bilder::round2() : Bilder::ButtonQuadr());
        colour = colorstart;
    }
    g.setPen(colour);
    g.drawText(QPointF(captionX(), 15), xcaption);
}

// Accepting the press makes Qt send the release to this widget too, even when the pointer has left
// it.
void class_iOS_Button::mousePressEvent(QMouseEvent *e) { e->accept(); }

void class_iOS_Button::mouseReleaseEvent(QMouseEvent *)
{
    // Wherever the pointer is released.
    xValue = !xValue;
    // Painted before the signal, so the new state is already drawn while the slots run.
    repaint();
    emit ValueChanged();
}
