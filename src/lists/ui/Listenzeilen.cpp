/*
 * Sets up, fills and reads the rows and columns of student lists held in tree widgets. The
 * functions share one layout: column 0 is hidden and holds the student's number, column 1 is the
 * one set in bold, and the last column holds the class. Lists are prepared once with
 * bereiteListeVor; tinting and fitting the class column follow after the rows are in.
 */
#include "lists/ui/Listenzeilen.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace Listenzeilen {

void bereiteListeVor(QTreeWidget *liste, int letzteBreite)
{
    QHeaderView *kopf = liste->header();
    kopf->setSectionsClickable(false);
    kopf->setSectionsMovable(false);
    // Left on, this would stretch the last column whatever resize mode it is given below.
    kopf->setStretchLastSection(false);
    liste->hideColumn(0);
    const int letzte = liste->columnCount() - 1;
    if (letzteBreite > 0) {
        kopf->setSectionResizeMode(letzte - 1, QHeaderView::Stretch);
        kopf->setSectionResizeMode(letzte, QHeaderView::Fixed);
        kopf->resizeSection(letzte, letzteBreite);
    } else {
        kopf->setSectionResizeMode(letzte, QHeaderView::Stretch);
    }
}

// Fits the last column to its widest text, but at least 24 pixels. A text of 30 with a focus
// margin of 2 gives 30 + 2 * (2 + 1) + 2 = 38.
void klassenspalteAnpassen(QTreeWidget *liste)
{
    const int spalte = liste->columnCount() - 1;
    const QFontMetrics fm(liste->font());
    // The margins an item view puts on each side of a cell's text.
    const int rand = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    int breite = 24;
    bool klassen = false;
    for (int r = 0; r < liste->topLevelItemCount(); ++r) {
        const QString klasse = liste->topLevelItem(r)->text(spalte);
        klassen = klassen || !klasse.isEmpty();
        breite = std::max(breite, fm.horizontalAdvance(klasse) + rand + 2);
    }
    // Without a class to show the names take the room.
    liste->setColumnHidden(spalte, !klassen);
    if (klassen)
        liste->header()->resizeSection(spalte, breite);
}

// Gives the pane at index fest its fixed width and shares the rest equally. At a width of 1300
// with 7 panes, handles of 5 and a fixed 250, each other pane gets (1300 - 30 - 250) / 6 = 170.
void gleichVerteilen(QSplitter *teiler, int fest, int festBreite)
{
    const int n = teiler->count() - 1;
    const int rest = teiler->width() - n * teiler->handleWidth() - festBreite;
    QList<int> breiten(teiler->count(), n > 0 ? rest / n : 0);
    breiten[fest] = festBreite;
    teiler->setSizes(breiten);
}

namespace {
void hintergrund(QTreeWidgetItem *it, bool getoent)
{
    for (int c = 0; c < it->columnCount(); ++c)
        it->setBackground(c, getoent ? Getoent : QColor(Qt::white));
}
} // namespace

QTreeWidgetItem *zeile(QTreeWidget *liste, const QStringList &texte, bool getoent)
{
    auto *it = new QTreeWidgetItem(texte);
    if (getoent)
        hintergrund(it, true);
    liste->addTopLevelItem(it);
    return it;
}

void toenen(QTreeWidget *liste)
{
    // Rows count from 0, so even indexes are the first, third and so on.
    for (int r = 0; r < liste->topLevelItemCount(); ++r)
        hintergrund(liste->topLevelItem(r), r % 2 == 0);
}

void inklusion(QTreeWidgetItem *zeile)
{
    QFont f = zeile->font(1);
    f.setBold(true);
    zeile->setFont(1, f);
    for (int c = 0; c < zeile->columnCount(); ++c)
        zeile->setForeground(c, Inklusion);
}

// The limit counts rows, not hits: with 50, a selected student in the 51st row is left out.
std::vector<qint64> schuelerVon(const QTreeWidget *liste, bool nurAusgewaehlte, int hoechstens)
{
    std::vector<qint64> out;
    for (int r = 0; r < liste->topLevelItemCount() && r < hoechstens; ++r) {
        const QTreeWidgetItem *it = liste->topLevelItem(r);
        if (!nurAusgewaehlte || it->isSelected())
            out.push_back(it->text(0).toLongLong());
    }
    return out;
}

} // namespace Listenzeilen
