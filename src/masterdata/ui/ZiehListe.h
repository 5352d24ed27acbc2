#pragma once
// A list whose rows can be dragged out as plain text: the text of their
// first column (the sports list hands a sport's code to any drop target
// that takes text).
#include <QTreeWidget>

class ZiehListe : public QTreeWidget {
    Q_OBJECT
public:
    explicit ZiehListe(QWidget *parent = nullptr);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
};
