#include "courses/ui/Fachliste.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/text/Lookups.h"
#include "reports/Fachnamen.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace Fachliste {

void einrichten(QTreeWidget *liste)
{
    QHeaderView *kopf = liste->header();
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    kopf->setMinimumSectionSize(0);
    liste->setColumnWidth(0, 0);
}

void fuellen(QTreeWidget *liste, const Jahrgang &jahrgang, int area)
{
    QSignalBlocker block(liste);
    liste->clear();
    // Codes the catalogue lacks (a new year group's defaults before the
    // catalogue is filled) are said together, once.
    globalsModule::FehlendeNamen sammeln(Berichte::Fachnamen::eintragHinweis());
    Db::read([&] {
        for (const QString &code : jahrgang.liste(area))
            new QTreeWidgetItem(liste, QStringList {code, globalsModule::FachnameBl(jahrgang, code, area)});
    });
}

QStringList codes(const QTreeWidget *liste)
{
    QStringList out;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        out << liste->topLevelItem(i)->text(0);
    return out;
}

QString gewaehlt(const QTreeWidget *liste)
{
    const QList<QTreeWidgetItem *> sel = liste->selectedItems();
    return sel.isEmpty() ? QString() : sel.first()->text(0);
}

void waehlen(QTreeWidget *liste, const QString &code)
{
    for (int i = 0; !code.isEmpty() && i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(0) == code) {
            liste->setCurrentItem(liste->topLevelItem(i));
            return;
        }
}

} // namespace Fachliste
