#pragma once
// The list boxes of the blocking window. Column 0 is hidden and holds the
// number of the row's object in the blocking model (course or student
// row). Rows with an even index are tinted, the others white. Course rows
// are dragged under a private MIME type that names the window, the list the
// drag started in and the course rows; a list that accepts drops takes only
// such drags of its own window, so text dropped from elsewhere is refused.
// The window's command keys ("x", "<") are not taken as a type-ahead search
// but passed on to the window.
#include <QTreeWidget>

class BlockListe : public QTreeWidget {
    Q_OBJECT
public:
    // MIME type of a course drag.
    static const QString mimeTyp;

    explicit BlockListe(QWidget *parent = nullptr);

    // Where a drag from this list comes from: 0 the course list, 1..21 the
    // block; -1 (default) rows cannot be dragged.
    void setQuelle(int quelle);
    int quelle() const { return m_quelle; }
    // Accepts drops of course rows.
    void setAblage(bool an);
    // The window a drag belongs to; drags of another window are refused.
    void setKennung(quint64 kennung) { m_kennung = kennung; }
    // Background of the rows 0, 2, 4 ... (the others are white).
    void setTint(const QColor &farbe);

    // The value of column 0 of every selected row, top to bottom.
    QList<int> gewaehlteNummern() const;
    // The indexes of the selected rows, top to bottom.
    QList<int> gewaehlteZeilen() const;
    // The topmost selected row, or nullptr.
    QTreeWidgetItem *erstesGewaehltes() const;
    // The drag of the selected rows as it would leave this list.
    QMimeData *zugDaten() const;
    // Reads a course drag; false for foreign data or another window's drag.
    bool liesZug(const QMimeData *daten, int &quelle, QList<int> &zeilen) const;

signals:
    // A drag of course rows was dropped here (sent after the drag ended).
    void abgelegt(int quelle, const QList<int> &zeilen);
    // A drag started here.
    void gezogen(int quelle);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
    Qt::DropActions supportedDropActions() const override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Takes a drag that enters or moves over the list when it may drop.
    void annehmen(QDragMoveEvent *e);
    void keyboardSearch(const QString &) override {}
    void drawRow(QPainter *g, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_quelle = -1;
    bool m_ablage = false;
    quint64 m_kennung = 0;
    QColor m_tint;
};
