/*
 * Rows can be dragged out but not dropped in: text/plain is the one format offered, and mimeData
 * joins the dragged rows' first columns, one per line.
 */
#include "masterdata/ui/ZiehListe.h"

#include <QMimeData>

ZiehListe::ZiehListe(QWidget *parent) : QTreeWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QStringList ZiehListe::mimeTypes() const { return {QStringLiteral("text/plain")}; }

QMimeData *ZiehListe::mimeData(const QList<QTreeWidgetItem *> &items) const
{
    QStringList codes;
    for (const QTreeWidgetItem *it : items)
        codes << it->text(0);
    auto *data = new QMimeData;
    data->setText(codes.join(QLatin1Char('\n')));
    return data;
}
