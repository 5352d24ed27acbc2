/*
 * Fills and drives the student lists: rows ordered by name, a letter strip, a three-way filter and
 * steps from row to row. The tree widget itself holds the state: column 0 is hidden and carries
 * the student's number, from which a row is traced back to its student, while sorting and letter
 * marks read the surname through Namenspalte. Setting up the columns comes first; each filling
 * then loads, sorts and shortens the names, and the row helpers work on top-level indexes, with -1
 * for no row.
 */
#include "yeargroups/ui/SchuelerZeile.h"

#include "common/dialogs/Dialogs.h"
#include "common/ui/Namenspalte.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

SchuelerZeile::SchuelerZeile(const SchuelerDaten::Schueler &s)
    : QTreeWidgetItem(QStringList {QString::number(s.nummer)})
{
    Namenspalte::setzen(this, 1, 2, s.name, s.vorname, s.zusatz);
}

bool schuelerLoeschenFragen(const QString &jahrgang, const QList<qint64> &nummern)
{
    if (nummern.isEmpty())
        return false;
    // The students are read again, so numbers no longer in the year group drop out; with none left
    // the answer is false without a question.
    QList<SchuelerDaten::Schueler> wer;
    for (const SchuelerDaten::Schueler &s : SchuelerDaten::liste(jahrgang))
        if (nummern.contains(s.nummer))
            wer << s;
    return !wer.isEmpty() && globalsModule::ConfirmDelete(SchuelerDaten::loeschObjekt(jahrgang, wer));
}

bool SchuelerZeile::operator<(const QTreeWidgetItem &o) const
{
    // Only the two name parts are filled in, so the rows follow the order of
    // SchuelerDaten::kleiner whatever column the sort was asked for.
    SchuelerDaten::Schueler a, b;
    a.name = Namenspalte::nachname(this, 1);
    a.vorname = Namenspalte::vorname(this, 1);
    b.name = Namenspalte::nachname(&o, 1);
    b.vorname = Namenspalte::vorname(&o, 1);
    return SchuelerDaten::kleiner(a, b);
}

void schuelerNamenKuerzen(QTreeWidget *liste) { Namenspalte::einrichten({liste}, 1, 2); }

void schuelerListeEinrichten(QTreeWidget *liste)
{
    QHeaderView *kopf = liste->header();
    kopf->setSectionResizeMode(QHeaderView::Fixed);
    kopf->setStretchLastSection(true);
    kopf->setSectionsClickable(true);
    liste->setColumnHidden(0, true);
    liste->setColumnWidth(1, 80);
    // A click on any header section sorts ascending by name; a second click does not reverse it.
    QObject::connect(kopf, &QHeaderView::sectionClicked, liste, [liste] { liste->sortItems(1, Qt::AscendingOrder); });
}

int buchstabenMarkieren(QTreeWidget *liste, QChar buchstabe, int spalte)
{
    int erster = -1;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *z = liste->topLevelItem(i);
        const bool treffer = Namenspalte::nachname(z, 1).startsWith(buchstabe, Qt::CaseInsensitive);
        QFont f = z->font(spalte);
        // Set on rows without a match too, which clears the marks of the letter chosen before.
        f.setBold(treffer);
        z->setFont(spalte, f);
        if (treffer && erster < 0)
            erster = i;
    }
    // Two rows stay visible above the match: a first match in row 10 puts row 8 at the top, one in
    // row 1 is clamped to row 0.
    if (erster > 0)
        liste->scrollToItem(liste->topLevelItem(std::max(0, erster - 2)), QAbstractItemView::PositionAtTop);
    return erster;
}

void SchListZeilenfarbe::paint(QPainter *p, const QStyleOptionViewItem &opt, const QModelIndex &idx) const
{
    const bool gerade = idx.row() % 2 == 0;
    // Filled before the base class paints, or the colour would cover the text.
    p->fillRect(opt.rect, gerade && !(opt.state & QStyle::State_Selected) ? QColor(0xFF, 0xEB, 0xE8) : Qt::white);
    QStyledItemDelegate::paint(p, opt, idx);
}

void buchstabenleisteFuellen(QTableWidget *alpha)
{
    alpha->setRowCount(0);
    alpha->setColumnCount(13);
    alpha->setRowCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 13; ++c) {
            // Row 1, column 2 gives 13 + 2 = 15, the letter P; buchstabeMarkieren computes the
            // same way, so the two must change together.
            auto *it = new QTableWidgetItem(QString(QChar(u'A' + 13 * r + c)));
            it->setTextAlignment(Qt::AlignCenter);
            alpha->setItem(r, c, it);
        }
}

void buchstabeMarkieren(QTreeWidget *liste, int row, int column)
{
    const int nr = 13 * row + column;
    // The column needs its own limit: row 0, column 13 would otherwise pass as 13, the letter N.
    if (row < 0 || column < 0 || column > 12 || nr > 25)
        return;
    const QString buchstabe(QChar(u'A' + nr));
    int erste = -1;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        QTreeWidgetItem *it = liste->topLevelItem(i);
        const bool trifft = Namenspalte::nachname(it, 1).left(1).compare(buchstabe, Qt::CaseInsensitive) == 0;
        QFont f = it->font(1);
        f.setBold(trifft);
        it->setFont(1, f);
        if (trifft && erste < 0)
            erste = i;
    }
    if (erste > 0)
        liste->scrollToItem(liste->topLevelItem(std::max(0, erste - 2)), QAbstractItemView::PositionAtTop);
}

void zeileWechseln(QTreeWidget *liste, int neu, int alt)
{
    // The list's own selection signals stay silent here, so the caller has to show the new row's
    // student itself. neu must be an existing row; alt may be -1.
    QSignalBlocker block(liste);
    QTreeWidgetItem *n = liste->topLevelItem(neu);
    if (QTreeWidgetItem *a = liste->topLevelItem(alt))
        a->setSelected(false);
    n->setSelected(true);
    // NoUpdate moves the current item without touching the selection set just above.
    liste->setCurrentItem(n, 1, QItemSelectionModel::NoUpdate);
    liste->scrollToItem(n);
}

void filterEinrichten(QComboBox *filter)
{
    // Clearing and filling change the current index, which would otherwise be signalled as a
    // choice of the user.
    QSignalBlocker block(filter);
    filter->clear();
    filter->addItems({QStringLiteral("alle Schüler"), QStringLiteral("eigene Schüler"), QStringLiteral("Schüler koop. Schulen")});
    filter->setCurrentIndex(0);
}

void schuelerListeFuellen(QTreeWidget *liste, const QComboBox *filter, QWidget *buchstabenleiste, const QString &jahrgang)
{
    // Same order as the entries in filterEinrichten, since the combo box index picks the filter.
    // An empty box has index -1, which is clamped to 0 and shows all students.
    static const SchuelerDaten::Filter filter3[] = {SchuelerDaten::Filter::Alle, SchuelerDaten::Filter::Eigene,
                                                    SchuelerDaten::Filter::Koop};
    const int f = std::clamp(filter->currentIndex(), 0, 2);
    const QList<SchuelerDaten::Schueler> schueler = SchuelerDaten::liste(jahrgang, filter3[f]);
    {
        QSignalBlocker block(liste);
        liste->clear();
        for (const SchuelerDaten::Schueler &s : schueler)
            liste->addTopLevelItem(new SchuelerZeile(s));
    }
    buchstabenleiste->setVisible(liste->topLevelItemCount() > 52);
    liste->sortItems(1, Qt::AscendingOrder);
    Namenspalte::kuerzen({liste}, 1, 2);
}

int ersteAusgewaehlte(const QTreeWidget *liste)
{
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            return i;
    return -1;
}

qint64 schuelerNummer(const QTreeWidget *liste, int zeile)
{
    const QTreeWidgetItem *it = liste->topLevelItem(zeile);
    // 0 means no such row, as for the -1 of ersteAusgewaehlte.
    return it ? it->text(0).toLongLong() : 0;
}

int schrittZiel(const QTreeWidget *liste, int richtung)
{
    const int zeile = ersteAusgewaehlte(liste);
    const int ziel = zeile + richtung;
    // Without a selection there is no step: -1 + 1 would otherwise land on row 0.
    if (zeile < 0 || ziel < 0 || ziel >= liste->topLevelItemCount())
        return -1;
    return ziel;
}
