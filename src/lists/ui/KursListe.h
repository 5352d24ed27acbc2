#pragma once
// A course list of a course-list window (the blocking's, the A1/A2 one).
// Its rows can be dragged onto another course list of the same window; what
// a drag carries and what a drop does is the window's (ziehen, ablegen). A
// list takes only drops of its window's own data format, so text from
// another program or rows of the other window's lists are not taken, and no
// row is ever moved or removed by the list itself.
#include <QTreeWidget>

#include <functional>

class KursListe : public QTreeWidget {
    Q_OBJECT
public:
    explicit KursListe(QWidget *parent = nullptr);

    // The data format of a drag between the window's course lists; each
    // window sets its own.
    const QString &format() const { return m_format; }
    void setFormat(const QString &format) { m_format = format; }

    // The drag of the selected rows; nullptr: nothing to drag.
    std::function<QMimeData *()> ziehen;
    // Data of format() dropped on this list.
    std::function<void(const QMimeData *daten)> ablegen;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    QString m_format = QStringLiteral("application/x-ordalis-kurslisten");
};
