/*
 * Makes a text label work as part of the button named in m_knopf. On show the label looks the
 * button up in its window and grows over the gap between them, with a mask that leaves other
 * controls their clicks. Presses, moves and releases on this field are handed to the button,
 * through the Event_ handlers of an AutoButton or through setDown and click of other buttons. When
 * button, frame or label moves, the field is worked out again from the bare text rectangle.
 */
#include "common/ui/Beschriftung.h"

#include "common/ui/AutoButton.h"
#include "common/ui/ControlArray.h"

#include <QAbstractButton>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>

namespace {
// The button's middle: a point its own press and release take as inside.
QPoint mitte(const QWidget *w) { return QPoint(w->width() / 2, w->height() / 2); }
// Outside every button.
const QPoint kDraussen(-1, -1);

// How far a button may stand from its caption for the room between them
// to be the button's: beside or above it, overlapping it across.
constexpr int kNaehe = 30;
// The gaps count free pixels, and a negative one means overlap: with a.right() 99 and b.left() 120
// the gap is 20, with b.left() 100 it is 0. Rectangles that only meet diagonally are not near, as
// neither gap is negative.
bool nahe(const QRect &a, const QRect &b)
{
    const int waagrecht = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
    const int senkrecht = std::max(b.top() - a.bottom(), a.top() - b.bottom()) - 1;
    return (waagrecht <= kNaehe && senkrecht < 0) || (senkrecht <= kNaehe && waagrecht < 0);
}

// A layout places the widget: its geometry is the layout's.
bool imLayout(const QLayout *layout, const QWidget *w)
{
    // Items that hold a widget return no layout, so the recursion ends at the null test.
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem *it = layout->itemAt(i);
        if (it->widget() == w || imLayout(it->layout(), w))
            return true;
    }
    return false;
}
} // namespace

Beschriftung::Beschriftung(QWidget *parent) : QLabel(parent) {}

void Beschriftung::setKnopf(const QString &name)
{
    m_knopf = name;
    m_gefunden.clear();
}

// Searches by object name until a button is found, so one created later is still picked up. Only
// the two button kinds are accepted; the static_casts in the mouse handlers rely on that.
QWidget *Beschriftung::knopfWidget() const
{
    if (!m_gefunden && !m_knopf.isEmpty()) {
        QWidget *w = window()->findChild<QWidget *>(m_knopf);
        if (qobject_cast<AutoButton *>(w) || qobject_cast<QAbstractButton *>(w))
            m_gefunden = w;
    }
    return m_gefunden.data();
}

QWidget *Beschriftung::bereiterKnopf() const
{
    QWidget *k = knopfWidget();
    return k && k->isEnabled() && k->isVisibleTo(k->window()) ? k : nullptr;
}

void Beschriftung::showEvent(QShowEvent *e)
{
    QLabel::showEvent(e);
    QWidget *k = knopfWidget();
    if (!k) {
        if (!m_knopf.isEmpty())
            ControlArrays::reportMissing(window(), m_knopf, "button");
        return;
    }
    // The picture button's own caption: bold while the button is held.
    if (auto *b = qobject_cast<AutoButton *>(k))
        b->myText = this;
    // Runs once: the label's own margins must be read before feldSetzen adds the field's to them,
    // or they would be counted twice.
    if (!m_feldEingerichtet) {
        m_feldEingerichtet = true;
        m_eigenerRand = contentsMargins();
        k->installEventFilter(this);
        if (k->parentWidget() && k->parentWidget() != parentWidget())
            k->parentWidget()->installEventFilter(this);
    }
    feldSetzen();
}

void Beschriftung::moveEvent(QMoveEvent *e)
{
    QLabel::moveEvent(e);
    // While feldSetzen sets the geometry, the move is its own and must not plan another round.
    if (!m_feldSetzen)
        feldSpaeterSetzen();
}

bool Beschriftung::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (o == m_gefunden.data() || (m_gefunden && o == m_gefunden->parentWidget()))
            feldSpaeterSetzen();
        break;
    default:
        break;
    }
    return QLabel::eventFilter(o, e);
}

// Gathers a burst of moves and resizes into one recalculation when control returns to the event
// loop. With this as context, the timer call is dropped if the label is deleted first.
void Beschriftung::feldSpaeterSetzen()
{
    if (m_feldGeplant || !m_feldEingerichtet)
        return;
    m_feldGeplant = true;
    QTimer::singleShot(0, this, [this] {
        m_feldGeplant = false;
        feldSetzen();
    });
}

void Beschriftung::feldSetzen()
{
    QWidget *eltern = parentWidget();
    QWidget *k = knopfWidget();
    // The label can only stretch to a button inside its own parent, and a layout would overwrite
    // the geometry set here.
    if (!eltern || !k || !eltern->isAncestorOf(k) || imLayout(eltern->layout(), this))
        return;
    // Taking off the margins of the last round gives the bare text again, so repeated calls do not
    // grow the field.
    const QRect text = geometry().marginsRemoved(m_feldRand);
    const QRect knopf(k->mapTo(eltern, QPoint(0, 0)), k->size());
    // A frame that holds the button alone is the button's ground.
    QWidget *grund = k->parentWidget() != eltern && k->parentWidget()->parentWidget() == eltern
            && k->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() == 1
        ? k->parentWidget()
        : nullptr;
    QRect feld = text;
    if (nahe(text, knopf) || (grund && grund->geometry().intersects(text)))
        feld = feld.united(knopf);
    if (grund && feld.intersects(grund->geometry()))
        feld = feld.united(grund->geometry());
    // Every other control on the field keeps its clicks, shown or not, the
    // button too; a panel the field lies on is none of them. The text
    // takes them as before.
    QRegion frei(feld);
    frei -= knopf;
    for (QWidget *c : eltern->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (c == this || c == grund || c->isWindow() || c->geometry().contains(feld))
            continue;
        // Another caption blocks only its text, not the field it has grown, so neighbours do not
        // take room from each other by the order they are set in.
        const auto *andere = qobject_cast<const Beschriftung *>(c);
        frei -= andere ? c->geometry().marginsRemoved(andere->m_feldRand) : c->geometry();
    }
    // Added last, so the text keeps its clicks even where another control overlaps it.
    frei += text;
    frei.translate(-feld.topLeft());
    m_feldSetzen = true;
    // The growth becomes contents margin, which keeps the text in place: with the button at 10 to
    // 35 and the text from 50 to 149, the field starts at 10 and the left margin is 40.
    m_feldRand = QMargins(text.left() - feld.left(), text.top() - feld.top(), feld.right() - text.right(),
                          feld.bottom() - text.bottom());
    setContentsMargins(m_eigenerRand + m_feldRand);
    setGeometry(feld);
    if (feld == text)
        clearMask();
    else
        setMask(frei);
    m_feldSetzen = false;
}

// The mask leaves the button out, so its rectangle is tested as well: sliding from the caption
// onto the button still counts as inside.
bool Beschriftung::imFeld(const QPoint &p) const
{
    if (mask().isEmpty())
        return rect().contains(p);
    const QWidget *k = m_gefunden.data();
    return mask().contains(p)
        || (k && parentWidget() && QRect(mapFrom(parentWidget(), k->mapTo(parentWidget(), QPoint(0, 0))), k->size()).contains(p));
}

void Beschriftung::mousePressEvent(QMouseEvent *e)
{
    QWidget *k = e->button() == Qt::LeftButton ? bereiterKnopf() : nullptr;
    if (!k) {
        QLabel::mousePressEvent(e);
        return;
    }
    bool genommen = true;
    if (auto *b = qobject_cast<AutoButton *>(k)) {
        const QPoint p = mitte(b);
        genommen = b->Event_MouseDown(p.x(), p.y());
    } else {
        static_cast<QAbstractButton *>(k)->setDown(true);
    }
    // An AutoButton returns false when the press turned its toggle off. Then nothing is held, and
    // the moves and release that follow go to QLabel.
    m_gehalten = genommen ? k : nullptr;
    e->accept();
}

void Beschriftung::mouseMoveEvent(QMouseEvent *e)
{
    QWidget *k = m_gehalten.data();
    if (!k || !(e->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(e);
        return;
    }
    const bool drinnen = imFeld(e->position().toPoint());
    if (auto *b = qobject_cast<AutoButton *>(k)) {
        // The middle presses the button again after a return, while (-1, -1) makes it let go.
        const QPoint p = drinnen ? mitte(b) : kDraussen;
        b->Event_MouseDrag(p.x(), p.y());
    } else {
        static_cast<QAbstractButton *>(k)->setDown(drinnen);
    }
}

void Beschriftung::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget *k = m_gehalten.data();
    if (!k || e->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(e);
        return;
    }
    // Cleared before the click, because the label may no longer exist afterwards.
    m_gehalten.clear();
    const bool drinnen = imFeld(e->position().toPoint());
    e->accept();
    // The button's handler may close the window and this caption with it:
    // nothing of the caption is touched after the click.
    if (auto *b = qobject_cast<AutoButton *>(k)) {
        const QPoint p = drinnen ? mitte(b) : kDraussen;
        // The release is passed on from outside too, so the button can restore its look; at (-1,
        // -1) it emits no Action.
        b->Event_MouseUp(p.x(), p.y());
    } else {
        auto *a = static_cast<QAbstractButton *>(k);
        a->setDown(false);
        if (drinnen)
            a->click();
    }
}
