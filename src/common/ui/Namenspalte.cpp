/*
 * Stores names in tree widget cells under private item roles and rewrites only the visible text
 * when the room for it changes. setzen stores the parts and shows the full name; einrichten
 * attaches a watcher whose signals and timer lead to kuerzen. That gathers the named rows of the
 * given lists, lets Kurzname::zellen work out their texts together and writes back those that
 * differ. The getters read the stored parts, so a shortened cell loses nothing.
 */
#include "common/ui/Namenspalte.h"

#include "common/text/Kurzname.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace Namenspalte {

namespace {

// The three roles are set on the surname's column, also when the first name has a cell of its own;
// other data in that column must not use these numbers.
constexpr int NachnameRolle = Qt::UserRole + 40;
constexpr int VornameRolle = Qt::UserRole + 41;
constexpr int ZusatzRolle = Qt::UserRole + 42;

// Watches a group of lists and shortens their names again. It is a child of the first list and
// ends with it; the others may be destroyed earlier, hence the QPointers. The constructor needs at
// least one list.
class Kuerzung : public QObject {
public:
    Kuerzung(const QList<QTreeWidget *> &listen, int spalte, int vornameSpalte)
        : QObject(listen.first()), m_spalte(spalte), m_vornameSpalte(vornameSpalte)
    {
        // Restarting a running timer merges requests: 200 rows inserted in one go lead to a single
        // shortening, once control is back in the event loop.
        m_spaeter.setSingleShot(true);
        m_spaeter.setInterval(0);
        connect(&m_spaeter, &QTimer::timeout, this, &Kuerzung::jetzt);
        for (QTreeWidget *l : listen) {
            m_listen << l;
            connect(l->header(), &QHeaderView::sectionResized, this, [this](int s, int alt, int neu) {
                // A name column being dragged is answered at once, so that the text follows the
                // mouse; changes of the other columns can wait for the timer.
                if ((s == m_spalte || s == m_vornameSpalte) && alt != neu)
                    jetzt();
                else if (alt != neu)
                    m_spaeter.start(); // a column before moves them
            });
            // A stretching column follows the viewport (a scroll bar coming
            // or going) without saying so.
            l->viewport()->installEventFilter(this);
            QAbstractItemModel *m = l->model();
            const auto spaeter = [this] { m_spaeter.start(); };
            connect(m, &QAbstractItemModel::rowsInserted, this, spaeter);
            connect(m, &QAbstractItemModel::rowsRemoved, this, spaeter);
            // A name set bold (a letter searched) is wider.
            connect(m, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex &, const QModelIndex &, const QList<int> &rollen) {
                        // kuerzen's own setText reports only the text roles, so this test keeps it
                        // from starting itself again and again.
                        if (rollen.contains(Qt::FontRole))
                            m_spaeter.start();
                    });
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            m_spaeter.start();
        // The event is only watched; the viewport still has to handle it.
        return false;
    }

private:
    void jetzt()
    {
        QList<QTreeWidget *> listen;
        for (const QPointer<QTreeWidget> &l : m_listen)
            if (l)
                listen << l.data();
        kuerzen(listen, m_spalte, m_vornameSpalte);
    }

    int m_spalte;
    int m_vornameSpalte;
    QList<QPointer<QTreeWidget>> m_listen;
    QTimer m_spaeter;
};

// The room for the text of a column as the list lays it out: its width,
// cut by the list's right edge (the viewport, beside a vertical scroll bar)
// unless a horizontal scroll bar reaches past it; less the margins.
double platz(const QTreeWidget *l, int spalte, int rand)
{
    const QHeaderView *kopf = l->header();
    int breite = kopf->sectionSize(spalte);
    // A column 200 wide at position 150 in a viewport of 300 has min(200, 150) = 150, less a rand
    // of 6 makes 144; with a horizontal scroll bar it has 194. A column wholly past the edge gives
    // a negative width, which becomes 0.
    if (!l->horizontalScrollBar()->isVisibleTo(l))
        breite = std::min(breite, l->viewport()->width() - kopf->sectionPosition(spalte));
    return std::max(0, breite - rand);
}

} // namespace

void setzen(QTreeWidgetItem *zeile, int spalte, const QString &nachname, const QString &vorname,
            const QString &hinweis, const QString &zusatz)
{
    const QString voll = Kurzname::voll(nachname, vorname) + zusatz;
    zeile->setText(spalte, voll);
    zeile->setToolTip(spalte, hinweis.isEmpty() ? voll : voll + QLatin1Char('\n') + hinweis);
    zeile->setData(spalte, NachnameRolle, nachname);
    zeile->setData(spalte, VornameRolle, vorname);
    zeile->setData(spalte, ZusatzRolle, zusatz);
}

void setzen(QTreeWidgetItem *zeile, int spalte, int vornameSpalte, const QString &nachname, const QString &vorname,
            const QString &zusatz)
{
    const QString voll = Kurzname::voll(nachname, vorname) + zusatz;
    // zusatz stands behind the last part there is: without a first name it follows the surname,
    // and the first name's cell stays empty.
    zeile->setText(spalte, vorname.isEmpty() ? nachname + zusatz : nachname);
    zeile->setText(vornameSpalte, vorname.isEmpty() ? vorname : vorname + zusatz);
    zeile->setToolTip(spalte, voll);
    zeile->setToolTip(vornameSpalte, voll);
    zeile->setData(spalte, NachnameRolle, nachname);
    zeile->setData(spalte, VornameRolle, vorname);
    zeile->setData(spalte, ZusatzRolle, zusatz);
}

QString nachname(const QTreeWidgetItem *zeile, int spalte)
{
    // An invalid value means that setzen never filled this row, so its text is taken as it stands;
    // a stored empty surname is valid and is returned empty.
    const QVariant n = zeile->data(spalte, NachnameRolle);
    return n.isValid() ? n.toString() : zeile->text(spalte);
}

QString vorname(const QTreeWidgetItem *zeile, int spalte) { return zeile->data(spalte, VornameRolle).toString(); }

QString voll(const QTreeWidgetItem *zeile, int spalte)
{
    // Put together from the stored parts, since the cell may be shortened and the tool tip may
    // carry a hint line.
    return Kurzname::voll(nachname(zeile, spalte), vorname(zeile, spalte)) + zeile->data(spalte, ZusatzRolle).toString();
}

void einrichten(const QList<QTreeWidget *> &listen, int spalte, int vornameSpalte)
{
    // The first list owns the watcher, so nobody deletes it here. Each call adds another one: call
    // this once for a group of lists.
    if (!listen.isEmpty())
        new Kuerzung(listen, spalte, vornameSpalte);
}

void kuerzen(const QList<QTreeWidget *> &listen, int spalte, int vornameSpalte)
{
    // eintraege and zeilen grow in step, so the text with index i belongs to the row with index i.
    std::vector<Kurzname::Eintrag> eintraege;
    std::vector<QTreeWidgetItem *> zeilen;
    std::vector<QFont> schriften;
    for (QTreeWidget *l : listen) {
        // The margins an item view puts on each side of a cell's text.
        const int rand = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
        const double breite = platz(l, spalte, rand);
        // -1 stands for no column of its own: the whole name shares one cell.
        const double breiteVorname = vornameSpalte < 0 ? -1 : platz(l, vornameSpalte, rand);
        schriften.push_back(l->font());
        // Only top-level rows are visited; names in child rows stay as they are.
        for (int r = 0; r < l->topLevelItemCount(); ++r) {
            QTreeWidgetItem *it = l->topLevelItem(r);
            const QVariant nachname = it->data(spalte, NachnameRolle);
            if (!nachname.isValid())
                continue;
            // Bold in either cell makes both be measured as bold, the wider case.
            const bool fett = it->font(spalte).bold() || (vornameSpalte >= 0 && it->font(vornameSpalte).bold());
            // The font is passed as an index into schriften, which has one entry per list: rows of
            // the second list carry 1.
            eintraege.push_back({nachname.toString(), it->data(spalte, VornameRolle).toString(), breite, fett,
                                 int(schriften.size()) - 1, breiteVorname, it->data(spalte, ZusatzRolle).toString()});
            zeilen.push_back(it);
        }
    }
    const Kurzname::Mass mass = [&](const QString &text, const Kurzname::Eintrag &e) {
        QFont f = schriften[std::size_t(e.schrift)];
        f.setBold(e.fett);
        return double(QFontMetrics(f).horizontalAdvance(text));
    };
    const std::vector<Kurzname::Zellen> texte = Kurzname::zellen(eintraege, mass);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Writing only real changes avoids needless change signals and repaints.
        if (zeilen[i]->text(spalte) != texte[i].nachname)
            zeilen[i]->setText(spalte, texte[i].nachname);
        if (vornameSpalte >= 0 && zeilen[i]->text(vornameSpalte) != texte[i].vorname)
            zeilen[i]->setText(vornameSpalte, texte[i].vorname);
    }
}

} // namespace Namenspalte
