/*
 * Draws a button from one picture and keeps its state in the backdrop: the pixmap held there tells
 * whether the button is at rest, pressed or disabled. Event_Open, run by the first show at the
 * latest, derives the other two looks from the picture, so picture and size have to be set by
 * then. The mouse events pass plain coordinates to the Event_ handlers, which swap the backdrop,
 * turn the caption in myText bold and emit the signals. dragOutside carries from a drag to the
 * release that the pointer has left the button.
 */
#include "common/ui/AutoButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Copies of a pixmap share their cache key, so this compares identity, not pixels: two equal
// pictures made separately differ. A null picture matches nothing.
bool sameLook(const QPixmap &a, const QPixmap &b) { return !a.isNull() && a.cacheKey() == b.cacheKey(); }

const QRgb kWhite = qRgb(255, 255, 255);

// The picture on a white ground of the button's size, cut to it.
QImage onWhite(const QImage &source, const QSize &size)
{
    // A zero size would give a null image that no painter can draw on, hence at least 1 by 1.
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.drawImage(0, 0, source);
    return img;
}

// Pure white pixels of img become fully transparent.
QImage whiteTransparent(const QImage &img, int otherAlpha)
{
    QImage out = img.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < out.width(); ++x)
        for (int y = 0; y < out.height(); ++y) {
            const QRgb c = out.pixel(x, y);
            if ((c & 0xFFFFFF) == (kWhite & 0xFFFFFF))
                out.setPixel(x, y, qRgba(255, 255, 255, 0));
            else if (otherAlpha < 255)
                out.setPixel(x, y, qRgba(qRed(c), qGreen(c), qBlue(c), otherAlpha));
        }
    return out;
}
} // namespace

AutoButton::AutoButton(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void AutoButton::setBackdrop(const QPixmap &picture)
{
    m_backdrop = picture;
    update();
}

bool AutoButton::showsEnabled() const { return sameLook(m_backdrop, enabledIcon); }
bool AutoButton::showsPressed() const { return sameLook(m_backdrop, pressedIcon); }
bool AutoButton::showsDisabled() const { return sameLook(m_backdrop, disabledIcon); }

// Lowers the HSV value of each non-white pixel by 0.2: a grey of 200 has value 0.784, drops to
// 0.584 and ends at about 149.
QImage AutoButton::makePressedIcon(const QImage &source) const
{
    QImage img = onWhite(source, size());
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y) {
            const QRgb c = img.pixel(x, y);
            // White has to stay exact, since whiteTransparent finds the ground by that colour.
            if ((c & 0xFFFFFF) == (kWhite & 0xFFFFFF))
                continue;
            // Greys report hue -1; the 0 put in its place changes nothing at saturation 0.
            float h, s, v;
            QColor(c).getHsvF(&h, &s, &v);
            // Values below 0.2 end at black.
            const QColor darker = QColor::fromHsvF(h < 0 ? 0 : h, s, std::max(0.0f, v - 0.2f));
            img.setPixel(x, y, darker.rgb());
        }
    return whiteTransparent(img, 255);
}

QImage AutoButton::makeDisabledIcon(const QImage &source) const
{
    // Every non-white pixel shows at 130/255 opacity; white is see-through.
    return whiteTransparent(onWhite(source, size()), 130);
}

void AutoButton::Event_Open()
{
    m_opened = true;
    if (m_backdrop.isNull()) {
        emit open(this);
        return;
    }
    // This copy shares its key with the backdrop, so showsEnabled() is true from here on.
    enabledIcon = m_backdrop;
    const QImage src = m_backdrop.toImage();
    disabledIcon = QPixmap::fromImage(makeDisabledIcon(src));
    pressedIcon = QPixmap::fromImage(makePressedIcon(src));
    if (!isEnabled())
        setBackdrop(disabledIcon);
    emit open(this);
}

void AutoButton::ensurePressed()
{
    if (pressedIcon.isNull() && !enabledIcon.isNull())
        pressedIcon = QPixmap::fromImage(makePressedIcon(enabledIcon.toImage()));
}

void AutoButton::setLabelBold(bool bold)
{
    if (!myText)
        return;
    QFont f = myText->font();
    f.setBold(bold);
    myText->setFont(f);
    if (!bold)
        myText->repaint();
}

// Returns true only when the button went down. False makes mousePressEvent ignore the event, which
// then goes on to the parent widget.
bool AutoButton::Event_MouseDown(int, int)
{
    if (Toggle)
        toggleOn = !toggleOn;
    ensurePressed();
    if (showsEnabled()) {
        setLabelBold(true);
        setBackdrop(pressedIcon);
        emit MouseDown(this);
        return true;
    }
    if (!Toggle)
        return false;
    // Toggle mode: the press turns the button off.
    setLabelBold(false);
    setBackdrop(enabledIcon);
    emit MouseDown(this);
    emit MouseUp(this);
    return false;
}

// Undoes a press while the mouse button is still held. With dragOutside set, a release out there
// emits no MouseUp; clearing toggleOn lets paintIcon restore the resting look.
void AutoButton::letGo()
{
    setLabelBold(false);
    setBackdrop(enabledIcon);
    dragOutside = true;
    toggleOn = false;
}

void AutoButton::Event_MouseDrag(int x, int y)
{
    ensurePressed();
    if (showsPressed()) {
        // The edges belong to neither side: at width 26, x = -1 or 27 lets go, while 0 and 26 keep
        // the present look. Only 1 to 25 press again below.
        if (x < 0 || x > width())
            letGo();
        if (y < 0 || y > height())
            letGo();
    }
    if (showsEnabled() && x > 0 && x < width() && y > 0 && y < height()) {
        setLabelBold(true);
        setBackdrop(pressedIcon);
        dragOutside = false;
        toggleOn = true;
    }
}

void AutoButton::Event_MouseUp(int x, int y)
{
    QPointer<AutoButton> self(this);
    const bool inside = x > 0 && x < width() && y > 0 && y < height();
    if (inside) {
        if (isEnabled() && !Toggle) {
            // The resting look is back before Action is emitted, so the handler meets a released
            // button. In toggle mode the look stays.
            setBackdrop(enabledIcon);
            setLabelBold(false);
        }
        emit Action(this);
        // The handler may have closed the window and deleted the button.
        if (!self)
            return;
    }
    if (dragOutside) {
        dragOutside = false;
    } else {
        emit MouseUp(this);
        if (!self)
            return;
    }
    // A handler may have enabled or disabled the button, so the look is chosen again after the
    // signals.
    paintIcon();
}

void AutoButton::paintIcon()
{
    if (Toggle && toggleOn)
        return;
    setBackdrop(isEnabled() ? enabledIcon : disabledIcon);
}

void AutoButton::paintEvent(QPaintEvent *)
{
    if (m_backdrop.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_backdrop);
}

void AutoButton::showEvent(QShowEvent *e)
{
    if (!m_opened)
        Event_Open();
    QWidget::showEvent(e);
}

void AutoButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !Event_MouseDown(int(e->position().x()), int(e->position().y())))
        e->ignore();
}

void AutoButton::mouseMoveEvent(QMouseEvent *e)
{
    if (e->buttons() & Qt::LeftButton)
        Event_MouseDrag(int(e->position().x()), int(e->position().y()));
}

void AutoButton::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        Event_MouseUp(int(e->position().x()), int(e->position().y()));
}
