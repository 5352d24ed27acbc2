#pragma once
// Letter-grid list box: a click highlights one cell (not a row) until the
// next click; the other cells show alternating row tints. The owner gets
// the clicked row and column through CellClick.
#include <QTableWidget>

class SelectCellLB : public QTableWidget {
    Q_OBJECT
public:
    explicit SelectCellLB(QWidget *parent = nullptr);

    int SelectedColumn = -1;
    int SelectedRow = -1;

    // The letter bar of the student lists: two rows of 13, A to M and N to
    // Z; letter() gives the letter of a cell.
    void buchstabenFuellen();
    static QChar letter(int row, int column) { return QChar(row == 0 ? 65 + column : 78 + column); }

    // Tint of a cell that is not highlighted.
    static QColor rowTint(int row);
    // Fill of the highlighted cell.
    QColor highlightColour() const;

    // The handlers; public so a test can drive them.
    void Event_Open();
    void Event_CellClick(int row, int column, int x, int y);
    // Paints the background of one cell into the rectangle r.
    void Event_CellBackgroundPaint(QPainter *g, const QRect &r, int row, int column);

signals:
    void Open();
    void CellClick(int row, int column, int x, int y);
    void CellBackgroundPaint(QPainter *g, int row, int column);

protected:
    void showEvent(QShowEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;

private:
    bool m_opened = false;
};
