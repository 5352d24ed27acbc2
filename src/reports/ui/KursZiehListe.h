#pragma once
// The course list of the sports window: rows dragged out of it carry the
// keys of the selected courses (column 0) as text, one line each, in list
// order, for whatever takes dropped text. It takes no drop itself.
#include <QTreeWidget>

class KursZiehListe : public QTreeWidget {
    Q_OBJECT
public:
    explicit KursZiehListe(QWidget *parent = nullptr);
    // The texts of a drag: the keys of the selected rows, top to bottom.
    QStringList ziehTexte() const;

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
};
