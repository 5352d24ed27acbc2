#include "common/ui/BevelButton.h"

#include <QIcon>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

BevelButton::BevelButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
}

QColor BevelButton::faceColour() const
{
    if (icon().isNull())
        return palette().color(QPalette::Button);
    const QImage face = icon().pixmap(size().expandedTo(QSize(1, 1))).toImage();
    return face.isNull() ? palette().color(QPalette::Button) : face.pixelColor(face.width() / 2, face.height() / 2);
}

void BevelButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isDown() || isChecked();
    if (icon().isNull())
        p.fillRect(r, palette().button());
    else
        p.drawPixmap(r, icon().pixmap(r.size()));
    qDrawShadePanel(&p, r, palette(), sunken, 1);

    // The caption sits one point lower and to the right while sunken.
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const QRect feld = r.adjusted(2, 1, -2, -1).translated(sunken ? 1 : 0, sunken ? 1 : 0);
    p.drawText(feld, Qt::AlignCenter | Qt::TextSingleLine, fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, feld.width())));

    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = r.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
    }
}
