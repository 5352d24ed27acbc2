/*
 * Words the notice that a window's year group is no longer the chosen one, naming both or saying
 * that there is none.
 */
#include "common/db/WindowScope.h"

namespace {
QString jahrgangText(const QString &jahrgang)
{
    return jahrgang.isEmpty() ? QStringLiteral("kein Jahrgang") : QStringLiteral("der Jahrgang ") + jahrgang;
}
} // namespace

QString WindowScope::changeText(const QString &gewaehlt, const QString &verb) const
{
    // The shown year group is the object of verb and needs "den" or "keinen"; jahrgangText() gives
    // the subject form, so it cannot serve here.
    const QString shown = m_wert.name.isEmpty() ? QStringLiteral("keinen Jahrgang")
                                                : QStringLiteral("den Jahrgang ") + m_wert.name;
    const QString now = gewaehlt.isEmpty() ? QStringLiteral("es ist kein Jahrgang gewählt")
                                           : QStringLiteral("gewählt ist ") + jahrgangText(gewaehlt);
    return QStringLiteral("Inzwischen ist ein anderer Jahrgang gewählt worden: Dieses Fenster ") + verb + QLatin1Char(' ')
           + shown + QStringLiteral(", ") + now + QLatin1Char('.');
}
