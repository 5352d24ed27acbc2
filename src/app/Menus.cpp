#include "app/Menus.h"

#include <QAction>
#include <QHash>
#include <QPointer>

namespace Menus {

namespace {
struct Entry {
    QPointer<QAction> action;
    QString caption;
};
QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> e;
    return e;
}
QString key(const QString &name, int index) { return name.toLower() + QLatin1Char('#') + QString::number(index); }
} // namespace

void registerItem(const QString &name, QAction *action, int index)
{
    Entry &e = entries()[key(name, index)];
    e.action = action;
    if (action) {
        action->setObjectName(name);
        if (e.caption.isEmpty())
            e.caption = action->text();
        else
            action->setText(e.caption);
    }
}

QAction *item(const QString &name, int index)
{
    auto it = entries().constFind(key(name, index));
    return it == entries().constEnd() ? nullptr : it->action.data();
}

void setCaption(const QString &name, const QString &caption, int index)
{
    Entry &e = entries()[key(name, index)];
    e.caption = caption;
    if (e.action)
        e.action->setText(caption);
}

QString caption(const QString &name, int index)
{
    auto it = entries().constFind(key(name, index));
    if (it == entries().constEnd())
        return {};
    return it->action ? it->action->text() : it->caption;
}

void clear() { entries().clear(); }

} // namespace Menus
