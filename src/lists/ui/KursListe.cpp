/*
 * Connects Qt's drag and drop to two callbacks: ziehen supplies the data when a drag starts, and
 * ablegen receives it on a drop whose format matches datenformat().
 */
#include "lists/ui/KursListe.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

KursListe::KursListe(QWidget *parent) : QTreeWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

const QString &KursListe::format()
{
    static const QString f = QStringLiteral("application/x-ordalis-kurslisten");
    return f;
}

void KursListe::startDrag(Qt::DropActions)
{
    QMimeData *daten = ziehen ? ziehen() : nullptr;
    if (!daten)
        return;
    // A copy: the lists are rewritten from the model after the drop, and a
    // move would make the view remove rows of its own afterwards.
    auto *drag = new QDrag(this);
    // The drag takes ownership of daten here, so ziehen must hand out a fresh object for each
    // drag.
    drag->setMimeData(daten);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void KursListe::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasFormat(datenformat()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void KursListe::dragMoveEvent(QDragMoveEvent *e)
{
    if (e->mimeData()->hasFormat(datenformat()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void KursListe::dropEvent(QDropEvent *e)
{
    if (!e->mimeData()->hasFormat(datenformat())) {
        e->ignore();
        return;
    }
    // The base class is not called, since QTreeWidget would insert rows of its own; the change is
    // left to ablegen.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (ablegen)
        ablegen(e->mimeData());
}
