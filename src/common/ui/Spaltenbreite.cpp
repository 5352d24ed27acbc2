#include "common/ui/Spaltenbreite.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace Spaltenbreite {

namespace {

class Breiten : public QObject {
public:
    Breiten(QTreeView *liste, int rest, const QList<int> &eng)
        : QObject(liste), m_liste(liste), m_viewport(liste->viewport()), m_rest(rest), m_eng(eng)
    {
        m_spaeter.setSingleShot(true);
        m_spaeter.setInterval(0);
        connect(&m_spaeter, &QTimer::timeout, this, &Breiten::anpassen);
        liste->header()->setStretchLastSection(false);
        m_viewport->installEventFilter(this);
        // The user's change of another column; our own changes are skipped.
        connect(liste->header(), &QHeaderView::sectionResized, this, [this](int spalte) {
            if (spalte != m_rest && !m_eng.contains(spalte))
                anpassen();
        });
        // Rows come one at a time: measured once they are all in.
        QAbstractItemModel *m = liste->model();
        const auto spaeter = [this] { m_spaeter.start(); };
        connect(m, &QAbstractItemModel::rowsInserted, this, spaeter);
        connect(m, &QAbstractItemModel::rowsRemoved, this, spaeter);
        connect(m, &QAbstractItemModel::modelReset, this, spaeter);
        connect(m, &QAbstractItemModel::dataChanged, this, spaeter);
        connect(m, &QAbstractItemModel::layoutChanged, this, spaeter);
        connect(m, &QAbstractItemModel::headerDataChanged, this, spaeter);
        anpassen();
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The viewport as it was taken: while the list is being torn down it
        // still sends events, and the list is no scroll area any more.
        if (o == m_viewport && e->type() == QEvent::Resize)
            anpassen();
        return false;
    }

private:
    void anpassen()
    {
        // Resizing a column may bring the scroll bar and so resize the
        // viewport: one pass at a time.
        if (m_laeuft)
            return;
        m_laeuft = true;
        QHeaderView *kopf = m_liste->header();
        for (int s : m_eng)
            if (!kopf->isSectionHidden(s))
                kopf->resizeSection(s, noetig(m_liste, s));
        int andere = 0;
        for (int s = 0; s < kopf->count(); ++s)
            if (s != m_rest && !kopf->isSectionHidden(s))
                andere += kopf->sectionSize(s);
        kopf->resizeSection(m_rest, std::max(m_liste->viewport()->width() - andere, noetig(m_liste, m_rest)));
        m_laeuft = false;
    }

    QTreeView *m_liste;
    QWidget *m_viewport;
    int m_rest;
    QList<int> m_eng;
    QTimer m_spaeter;
    bool m_laeuft = false;
};

} // namespace

int noetig(const QTreeView *liste, int spalte)
{
    // The tree view keeps its measure protected; the item view's is public.
    const QAbstractItemView *sicht = liste;
    return std::max({sicht->sizeHintForColumn(spalte), liste->header()->sectionSizeHint(spalte), 0});
}

void einrichten(QTreeView *liste, int rest, const QList<int> &eng)
{
    new Breiten(liste, rest, eng);
}

} // namespace Spaltenbreite
