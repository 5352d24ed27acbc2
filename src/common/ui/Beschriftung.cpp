#include "common/ui/Beschriftung.h"

#include "common/ui/AutoButton.h"
#include "common/ui/ControlArray.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace {
// The button's middle: a point its own press and release take as inside.
QPoint mitte(const QWidget *w) { return QPoint(w->width() / 2, w->height() / 2); }
// Outside every button.
const QPoint kDraussen(-1, -1);
} // namespace

Beschriftung::Beschriftung(QWidget *parent) : QLabel(parent) {}

void Beschriftung::setKnopf(const QString &name)
{
    m_knopf = name;
    m_gefunden.clear();
}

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
    const bool drinnen = rect().contains(e->position().toPoint());
    if (auto *b = qobject_cast<AutoButton *>(k)) {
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
    m_gehalten.clear();
    const bool drinnen = rect().contains(e->position().toPoint());
    e->accept();
    // The button's handler may close the window and this caption with it:
    // nothing of the caption is touched after the click.
    if (auto *b = qobject_cast<AutoButton *>(k)) {
        const QPoint p = drinnen ? mitte(b) : kDraussen;
        b->Event_MouseUp(p.x(), p.y());
    } else {
        auto *a = static_cast<QAbstractButton *>(k);
        a->setDown(false);
        if (drinnen)
            a->click();
    }
}
