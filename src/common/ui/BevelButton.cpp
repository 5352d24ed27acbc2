/*
 * Paints a push button by hand: the icon stretched over the whole face, then a bevel, a border and
 * the elided caption. The setters only store a value and ask for a repaint; paintEvent reads
 * everything afresh.
 */
#include "common/ui/BevelButton.h"

#include <QPainter>
#include <QPainterPath>

BevelButton::BevelButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // In a QDialog a push button is auto-default otherwise, and Enter could press it.
    setAutoDefault(false);
}

void BevelButton::setRounded(bool rounded)
{
    m_rounded = rounded;
    update();
}

QColor BevelButton::faceColour() const
{
    const QPixmap pic = icon().pixmap(size());
    if (pic.isNull())
        return Qt::white;
    // A 40 x 20 picture is read at pixel (20, 10).
    return pic.toImage().pixelColor(pic.width() / 2, pic.height() / 2);
}

void BevelButton::setElideMode(Qt::TextElideMode mode)
{
    m_elide = mode;
    update();
}

// The 6 pixels are the 3 left free on each side in paintEvent; change both together.
QString BevelButton::shownText() const { return fontMetrics().elidedText(text(), m_elide, width() - 6); }

void BevelButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_rounded);
    const bool down = isDown() || isChecked();
    // Half a pixel inwards, the 1-pixel border runs through pixel centres and stays inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = m_rounded ? 4.0 : 0.0;
    QPainterPath face;
    face.addRoundedRect(r, radius, radius);

    p.save();
    // Keeps picture and bevel inside the rounded corners; the restore below lifts the clip, which
    // would otherwise cut off the outer half of the border.
    p.setClipPath(face);
    const QPixmap pic = icon().pixmap(size());
    if (pic.isNull())
        p.fillRect(rect(), Qt::white);
    else
        p.drawPixmap(rect(), pic);
    // The bevel: light above and left, dark below and right; the other way
    // round while pressed.
    const QColor hell(255, 255, 255, 170), dunkel(0, 0, 0, 70);
    p.setPen(QPen(down ? dunkel : hell, 2));
    p.drawLine(QPointF(1, 1), QPointF(width() - 1, 1));
    p.drawLine(QPointF(1, 1), QPointF(1, height() - 1));
    p.setPen(QPen(down ? hell : dunkel, 2));
    p.drawLine(QPointF(1, height() - 1), QPointF(width() - 1, height() - 1));
    p.drawLine(QPointF(width() - 1, 1), QPointF(width() - 1, height() - 1));
    p.restore();

    p.setPen(QPen(isEnabled() ? QColor(110, 110, 110) : QColor(170, 170, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(face);

    p.setPen(isEnabled() ? Qt::black : Qt::gray);
    p.setFont(font());
    const QRect textRect = down ? rect().translated(1, 1) : rect();
    p.drawText(textRect.adjusted(3, 0, -3, 0), Qt::AlignCenter | Qt::TextSingleLine,
               shownText());
}
