#include "yeargroups/ui/SchuelerZeile.h"

#include <QHeaderView>
#include <QPainter>

#include <algorithm>

SchuelerZeile::SchuelerZeile(const SchuelerDaten::Schueler &s)
    : QTreeWidgetItem(QStringList {QString::number(s.nummer), s.name, s.vorname})
{
}

bool SchuelerZeile::operator<(const QTreeWidgetItem &o) const
{
    SchuelerDaten::Schueler a, b;
    a.name = text(1);
    a.vorname = text(2);
    b.name = o.text(1);
    b.vorname = o.text(2);
    return SchuelerDaten::kleiner(a, b);
}

void schuelerListeEinrichten(QTreeWidget *liste)
{
    QHeaderView *kopf = liste->header();
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    kopf->setSectionsClickable(true);
    liste->setColumnHidden(0, true);
    liste->setColumnWidth(1, 80);
    QObject::connect(kopf, &QHeaderView::sectionClicked, liste, [liste] { liste->sortItems(1, Qt::AscendingOrder); });
}

int buchstabenMarkieren(QTreeWidget *liste, QChar buchstabe, int spalte)
{
    int erster = -1;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *z = liste->topLevelItem(i);
        const bool treffer = z->text(1).startsWith(buchstabe, Qt::CaseInsensitive);
        QFont f = z->font(spalte);
        f.setBold(treffer);
        z->setFont(spalte, f);
        if (treffer && erster < 0)
            erster = i;
    }
    if (erster > 0)
        liste->scrollToItem(liste->topLevelItem(std::max(0, erster - 2)), QAbstractItemView::PositionAtTop);
    return erster;
}

void SchListZeilenfarbe::paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &idx) const
{
    const bool gerade = idx.row() % 2 == 0;
    p->fillRect(opt.rect, gerade && !(opt.state & QStyle::State_Selected) ? QColor(0xFF, 0xEB, 0xE8) : Qt::white);
    QStyledItemDelegate::paint(p, opt, idx);
}
