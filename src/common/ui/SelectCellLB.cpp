/*
 * Draws a grid in which at most one cell is highlighted, with its own painting in place of the
 * table's selection. A mouse press is turned into a row and column, stored in SelectedRow and
 * SelectedColumn, and then announced with CellClick. While painting, the delegate has the list
 * fill the cell's background, which compares the cell with those two fields, and then draws the
 * text on top.
 */
#include "common/ui/SelectCellLB.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Paints the control's cell backgrounds before the cell's text.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(SelectCellLB *box)
        : QStyledItemDelegate(box)
        , m_box(box)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Runs before the text is drawn, so whatever a CellBackgroundPaint slot paints also ends
        // up beneath the letter.
        m_box->Event_CellBackgroundPaint(painter, option.rect, index.row(), index.column());
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The list's own selection and focus marks are never drawn.
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        opt.backgroundBrush = Qt::NoBrush;
        painter->save();
        painter->setPen(Qt::black);
        painter->setFont(opt.font);
        painter->drawText(opt.rect, int(opt.displayAlignment), opt.text);
        painter->restore();
    }

private:
    SelectCellLB *m_box;
};

} // namespace

SelectCellLB::SelectCellLB(QWidget *parent)
    : QTableWidget(parent)
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(8);
    // Narrow columns too (the letter bars put 13 in 199 points).
    horizontalHeader()->setMinimumSectionSize(8);
    verticalHeader()->setDefaultSectionSize(14);
    // Thirteen letters share about 210 pixels: no column may claim more.
    horizontalHeader()->setMinimumSectionSize(8);
    // The columns share the width evenly: 199 pixels over 13 columns give about 15 each, which the
    // minimum of 8 allows.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setShowGrid(true);
    QFont f = font();
    f.setBold(true);
    f.setPointSize(11);
    setFont(f);
    // The view does not own its delegate; the list, as its parent, deletes it.
    setItemDelegate(new CellDelegate(this));
}

void SelectCellLB::buchstabenFuellen()
{
    clear();
    setColumnCount(13);
    setRowCount(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 13; ++c) {
            auto *zelle = new QTableWidgetItem(QString(letter(r, c)));
            zelle->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, zelle);
        }
}

QColor SelectCellLB::rowTint(int row) { return row % 2 == 0 ? QColor(229, 252, 255) : QColor(255, 255, 255); }

// The Active group is named outright, so the highlight keeps its colour when the window is
// inactive.
QColor SelectCellLB::highlightColour() const { return palette().color(QPalette::Active, QPalette::Highlight); }

void SelectCellLB::Event_Open()
{
    m_opened = true;
    // A cell selected before the first show is dropped here, as showEvent calls this unless it has
    // already run.
    SelectedRow = -1;
    SelectedColumn = -1;
    emit Open();
}

void SelectCellLB::Event_CellClick(int row, int column, int x, int y)
{
    const int oldRow = SelectedRow, oldColumn = SelectedColumn;
    SelectedColumn = column;
    SelectedRow = row;
    // -1 means that no cell was highlighted. The old cell needs its own repaint, or it would keep
    // the highlight colour.
    if (oldRow != -1 && oldColumn != -1)
        viewport()->update(visualRect(model()->index(oldRow, oldColumn)));
    viewport()->update(visualRect(model()->index(row, column)));
    emit CellClick(row, column, x, y);
}

void SelectCellLB::Event_CellBackgroundPaint(QPainter *g, const QRect &r, int row, int column)
{
    g->save();
    const QColor base = palette().color(QPalette::Base);
    // The highlighted cell keeps the list's background in its right strip,
    // like the gap between the other cells.
    g->fillRect(r, base);
    // A cell 16 pixels wide gets 13 tinted ones; a cell narrower than 3 gets none instead of a
    // negative width.
    const QRect tinted(r.left(), r.top(), std::max(0, r.width() - 3), r.height());
    if (row == SelectedRow && column == SelectedColumn) {
        g->fillRect(tinted, highlightColour());
    } else {
        g->fillRect(tinted, rowTint(row));
    }
    g->restore();
    g->save();
    g->translate(r.topLeft());
    emit CellBackgroundPaint(g, row, column);
    g->restore();
}

void SelectCellLB::showEvent(QShowEvent *e)
{
    if (!m_opened)
        Event_Open();
    QTableWidget::showEvent(e);
}

void SelectCellLB::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    if (idx.isValid())
        Event_CellClick(idx.row(), idx.column(), int(e->position().x()), int(e->position().y()));
    // Handled here: no row selection, no editing.
    e->accept();
}

// Qt reports the second press of a quick pair as a double click; passing it on makes two fast
// clicks count as two.
void SelectCellLB::mouseDoubleClickEvent(QMouseEvent *e) { mousePressEvent(e); }
