/*
 * Turns a missing control into one line of text and passes it to the single process-wide handler,
 * or to Qt's message log when none is set.
 */
#include "common/ui/ControlArray.h"

#include <QtGlobal>

#include <utility>

namespace ControlArrays {

namespace {
MissingHandler &handler()
{
    static MissingHandler h;
    return h;
}
} // namespace

MissingHandler setMissingHandler(MissingHandler h) { return std::exchange(handler(), std::move(h)); }

void reportMissing(const QWidget *window, const QString &controlName, const char *className)
{
    const QString where = window ? QString::fromLatin1(window->metaObject()->className()) : QStringLiteral("(no window)");
    const QString text = QStringLiteral("%1: control %2 (%3) is missing").arg(where, controlName, QLatin1String(className));
    // A handler replaces the log entirely: if it returns, even a debug build runs on.
    if (handler()) {
        handler()(text);
        return;
    }
#ifdef QT_DEBUG
    qFatal("%s", qPrintable(text));
#else
    qCritical("%s", qPrintable(text));
#endif
}

} // namespace ControlArrays
