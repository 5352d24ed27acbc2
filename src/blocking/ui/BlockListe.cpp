/*
 * Draws a list with tinted rows and carries the numbers of selected rows from one such list to
 * another by drag and drop. On the sending side startDrag leaves the drag to the base class, which
 * gets its data from mimeData and so from zugDaten. The receiving side decodes it with liesZug
 * while the drag moves and again at the drop, then reports it through abgelegt. No list changes
 * its own rows on a drop; that is left to the receiver of the signal.
 */
#include "blocking/ui/BlockListe.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QIODevice>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>

const QString BlockListe::mimeTyp = QStringLiteral("application/x-ordalis-kurszeilen");

BlockListe::BlockListe(QWidget *parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(false);
    setDefaultDropAction(Qt::CopyAction);
    setFocusPolicy(Qt::ClickFocus);
    header()->setSectionsClickable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setStretchLastSection(true);
    header()->setMinimumSectionSize(0);
}

// The mode depends on both settings: source 3 gives DragDrop if drops are accepted and DragOnly if
// not, while -1 gives DropOnly or NoDragDrop.
void BlockListe::setQuelle(int quelle)
{
    m_quelle = quelle;
    setDragEnabled(quelle >= 0);
    setDragDropMode(quelle >= 0 ? (m_ablage ? DragDrop : DragOnly) : (m_ablage ? DropOnly : NoDragDrop));
}

void BlockListe::setAblage(bool an)
{
    m_ablage = an;
    setAcceptDrops(an);
    viewport()->setAcceptDrops(an);
    // Works out the mode again from the new m_ablage, so the two setters can be called in either
    // order.
    setQuelle(m_quelle);
}

void BlockListe::setTint(const QColor &farbe)
{
    m_tint = farbe;
    viewport()->update();
}

// Without a valid tint the base class paints alone. The fill must come before the base call, or it
// would cover the row's text.
void BlockListe::drawRow(QPainter *g, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Rows 0, 2, 4 ... not selected take the tint, the others white; the
    // selection highlight is drawn over it.
    if (m_tint.isValid()) {
        const bool gerade = index.row() % 2 == 0;
        const bool gewaehlt = selectionModel() && selectionModel()->isSelected(index);
        g->fillRect(QRect(0, option.rect.y(), viewport()->width(), option.rect.height()),
                    gerade && !gewaehlt ? m_tint : QColor(Qt::white));
    }
    QTreeWidget::drawRow(g, option, index);
}

QList<int> BlockListe::gewaehlteZeilen() const
{
    QList<int> zeilen;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            zeilen << i;
    return zeilen;
}

// Gives model numbers, not positions: rows 1 and 3 holding "12" and "40" in column 0 yield 12 and
// 40. Text that is no number would yield 0.
QList<int> BlockListe::gewaehlteNummern() const
{
    QList<int> nummern;
    for (int i : gewaehlteZeilen())
        nummern << topLevelItem(i)->text(0).toInt();
    return nummern;
}

QTreeWidgetItem *BlockListe::erstesGewaehltes() const
{
    const QList<int> zeilen = gewaehlteZeilen();
    return zeilen.isEmpty() ? nullptr : topLevelItem(zeilen.first());
}

QMimeData *BlockListe::zugDaten() const
{
    auto *daten = new QMimeData;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // liesZug reads these values in the same order and with the same types, so a change here needs
    // the same change there.
    out << m_kennung << qint32(m_quelle) << gewaehlteNummern();
    daten->setData(mimeTyp, bytes);
    return daten;
}

// quelle and zeilen are written only once every check has passed; on false they keep their former
// values. The stream status catches data that is cut short, and a negative source is refused.
bool BlockListe::liesZug(const QMimeData *daten, int &quelle, QList<int> &zeilen) const
{
    if (!daten || !daten->hasFormat(mimeTyp))
        return false;
    QDataStream in(daten->data(mimeTyp));
    quint64 kennung = 0;
    qint32 q = -1;
    QList<int> z;
    in >> kennung >> q >> z;
    if (in.status() != QDataStream::Ok || kennung != m_kennung || q < 0)
        return false;
    quelle = q;
    zeilen = z;
    return true;
}

QStringList BlockListe::mimeTypes() const { return {mimeTyp}; }

QMimeData *BlockListe::mimeData(const QList<QTreeWidgetItem *> &) const { return zugDaten(); }

Qt::DropActions BlockListe::supportedDropActions() const { return Qt::CopyAction; }

void BlockListe::startDrag(Qt::DropActions actions)
{
    if (m_quelle < 0 || gewaehlteNummern().isEmpty())
        return;
    // Sent before the base call, which returns only when the drag is over, so receivers hear of
    // the start before the drop.
    emit gezogen(m_quelle);
    // Copy only: the lists are redrawn from the model after the drop, the
    // view must not remove the dragged rows itself.
    QTreeWidget::startDrag(actions & Qt::CopyAction);
}

// Serves both events, as QDragEnterEvent derives from QDragMoveEvent.
void BlockListe::annehmen(QDragMoveEvent *e)
{
    int q;
    QList<int> z;
    if (m_ablage && liesZug(e->mimeData(), q, z)) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void BlockListe::dragEnterEvent(QDragEnterEvent *e) { annehmen(e); }

void BlockListe::dragMoveEvent(QDragMoveEvent *e) { annehmen(e); }

void BlockListe::dropEvent(QDropEvent *e)
{
    int q;
    QList<int> z;
    if (!m_ablage || !liesZug(e->mimeData(), q, z)) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // The window redraws every list; that waits until the drag has ended.
    QPointer<BlockListe> self(this);
    // q and z are captured by value because the locals are gone when the queued call runs, and
    // self covers a list deleted in the meantime.
    QMetaObject::invokeMethod(
        this,
        [self, q, z] {
            if (self)
                emit self->abgelegt(q, z);
        },
        Qt::QueuedConnection);
}

void BlockListe::keyPressEvent(QKeyEvent *e)
{
    // Typed characters belong to the window's commands, not to a search.
    const QString t = e->text();
    // An ignored key event goes on to the parent widget. Shift is not excluded, so "X" is passed
    // on like "x"; space, Ctrl and Alt combinations and keys without printable text, such as the
    // arrows, stay with the list.
    if (!t.isEmpty() && t.at(0).isPrint() && t != QLatin1String(" ") && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->ignore();
        return;
    }
    QTreeWidget::keyPressEvent(e);
}
