#include "choices/ui/ErsatzListe.h"

#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QStyledItemDelegate>

namespace {

const QColor kBand(0xE5, 0xFC, 0xFF);

// Red text for a marked row, a bold name for an inclusion student.
class ErsatzDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QModelIndex erste = index.siblingAtColumn(0);
        const QColor text = erste.data(ErsatzListe::rolleErsatz).toBool() ? QColor(0xFF, 0, 0) : QColor(0, 0, 0);
        option->palette.setColor(QPalette::Text, text);
        if (index.column() == 1 && erste.data(ErsatzListe::rolleInklusion).toBool())
            option->font.setBold(true);
    }
};

} // namespace

ErsatzListe::ErsatzListe(QWidget *parent) : KursListe(parent)
{
    setItemDelegate(new ErsatzDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void ErsatzListe::setBand(int n)
{
    if (n == m_band)
        return;
    m_band = n;
    viewport()->update();
}

int ErsatzListe::zeilenHoehe() const
{
    if (topLevelItemCount() > 0)
        return std::max(1, visualItemRect(topLevelItem(0)).height());
    return fontMetrics().height() + 4;
}

void ErsatzListe::paintEvent(QPaintEvent *e)
{
    // The band lies under the rows: the list draws them (and the selection)
    // over it.
    if (m_band > 0) {
        QPainter p(viewport());
        const int h = zeilenHoehe();
        const int n = topLevelItemCount();
        // Rows of equal height: a row scrolled out lies above the viewport.
        const int oben = n > 0 ? visualItemRect(topLevelItem(0)).top() : 0;
        int unten = oben + m_band * h;
        if (n > 0 && m_band <= n)
            unten = visualItemRect(topLevelItem(m_band - 1)).bottom() + 1;
        else if (n > 0)
            unten = visualItemRect(topLevelItem(n - 1)).bottom() + 1 + (m_band - n) * h;
        p.fillRect(QRect(0, oben, viewport()->width(), unten - oben), kBand);
    }
    KursListe::paintEvent(e);
}
