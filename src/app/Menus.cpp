#include "app/Menus.h"

#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"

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

// The first menu names the current year group, whoever chose it. Made
// once, by the first use of the module (the menu bar registering its
// entries, a test's reset).
void folgeDemJahrgang()
{
    static const bool verbunden = [] {
        QObject::connect(&ProgramSignals::instance(), &ProgramSignals::jahrgangGewaehlt, &ProgramSignals::instance(),
                         [] { setCaption(QStringLiteral("FileMenu"), jahrgangsTitel()); });
        return true;
    }();
    Q_UNUSED(verbunden);
}
} // namespace

void registerItem(const QString &name, QAction *action, int index)
{
    folgeDemJahrgang();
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

QString jahrgangsTitel()
{
    using namespace globalsModule;
    // A name without a row has no stage: nothing is chosen that exists.
    if (Jhrg.isEmpty() || Stufe.isEmpty())
        return QStringLiteral("Jahrgang, Dateien");
    // By the stage text, as the upper-secondary window hands it over.
    const QString titel = QStringLiteral("Jahrgang ") + Jhrg;
    if (Stufe.startsWith(QLatin1String("Vo"), Qt::CaseInsensitive))
        return titel + QStringLiteral(" (Vorstufe)");
    if (Stufe.startsWith(QLatin1String("St"), Qt::CaseInsensitive))
        return titel + QStringLiteral(" (Studienst.)");
    return titel;
}

void clear()
{
    folgeDemJahrgang();
    entries().clear();
}

} // namespace Menus
