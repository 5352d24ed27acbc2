/*
 * Keeps a most-recent-first list of activated windows and derives the front-to-back order from it.
 * An application-wide event filter feeds the list through noteActivated(). windows() decides only
 * when asked which of the noted widgets count, so the list may also hold hidden ones or the frame.
 */
#include "app/ui/FrontWindow.h"

#include "common/ui/ProgramWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>

namespace FrontWindow {

namespace {
QList<QPointer<QWidget>> &order()
{
    // QPointer turns null when its widget is destroyed, so a closed and deleted window leaves no
    // dangling entry.
    static QList<QPointer<QWidget>> o;
    return o;
}

bool isProgramWindow(const QWidget *w)
{
    if (!w || !w->isWindow() || !w->isVisible())
        return false;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    // The frame itself is none (nullptr without App).
    return w != ProgramWindow::frame();
}

class ActivationFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::WindowActivate && obj->isWidgetType()) {
            auto *w = static_cast<QWidget *>(obj);
            if (w->isWindow())
                noteActivated(w);
        }
        // False lets the event travel on to its receiver; the filter only watches.
        return false;
    }
};
} // namespace

void install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    // Set only once qApp exists, so a call made too early does not block a later one.
    installed = true;
    qApp->installEventFilter(new ActivationFilter(qApp));
}

void noteActivated(QWidget *w)
{
    if (!w)
        return;
    auto &o = order();
    // Removing before prepending keeps each window in the list once: A, B, C becomes C, A, B when
    // C is activated. The second removal drops entries of destroyed windows.
    o.removeAll(QPointer<QWidget>(w));
    o.removeAll(QPointer<QWidget>());
    o.prepend(w);
}

QList<QWidget *> windows()
{
    QList<QWidget *> out;
    QWidget *active = QApplication::activeWindow();
    // The active window leads even when its activation was never noted, for instance before
    // install().
    if (isProgramWindow(active))
        out << active;
    for (const QPointer<QWidget> &w : order())
        if (isProgramWindow(w) && !out.contains(w.data()))
            out << w.data();
    // Windows never activated (shown without focus) come last.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isProgramWindow(w) && !out.contains(w))
            out << w;
    return out;
}

QWidget *front()
{
    const QList<QWidget *> all = windows();
    return all.isEmpty() ? nullptr : all.first();
}

void reset() { order().clear(); }

} // namespace FrontWindow
