#pragma once
// A course list of the course-list window. Its rows can be dragged onto
// another course list of the same window; what a drag carries and what a
// drop does is the window's (ziehen, ablegen). A drop whose data the window
// did not make (text from another program, rows of another list) is not
// taken, and no row is ever moved or removed by the list itself.
#include <QTreeWidget>

#include <functional>

class KursListe : public QTreeWidget {
    Q_OBJECT
public:
    explicit KursListe(QWidget *parent = nullptr);

    // The data format of a drag between the course lists.
    static const QString &format();
    // The format this list takes: format() unless its window has a format
    // of its own, so that drags of one window never drop on another's.
    void setDatenformat(const QString &f) { m_format = f; }
    const QString &datenformat() const { return m_format.isEmpty() ? format() : m_format; }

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
    QString m_format;
};
