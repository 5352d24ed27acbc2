/*
 * Makes the tree a drag source only: Qt asks mimeData for the payload, which ziehTexte builds from
 * the selected rows.
 */
#include "reports/ui/KursZiehListe.h"

#include <QMimeData>

KursZiehListe::KursZiehListe(QWidget *parent) : QTreeWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setAcceptDrops(false);
}

QStringList KursZiehListe::ziehTexte() const
{
    QStringList out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (topLevelItem(i)->isSelected())
            out << topLevelItem(i)->text(0);
    return out;
}

QStringList KursZiehListe::mimeTypes() const { return {QStringLiteral("text/plain")}; }

// Ignores the items handed in, since walking the rows gives list order whatever order they were
// selected in.
QMimeData *KursZiehListe::mimeData(const QList<QTreeWidgetItem *> &) const
{
    auto *daten = new QMimeData;
    daten->setText(ziehTexte().join(QLatin1Char('\n')));
    return daten;
}
