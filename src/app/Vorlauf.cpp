#include "app/Vorlauf.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibrary>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace {

const char kBusAdresse[] = "DBUS_SESSION_BUS_ADDRESS";

void vorlaufen()
{
    // Qt's list of fonts and the default font's fallbacks first: the start
    // window waits for them, while the main thread opens the database (and
    // loads the SQLite driver on the way) before it gets there.
    QFontDatabase::families();
    QFontMetrics(QFont()).height();

    // Linking a plugin against the program's many libraries is most of its
    // first use: the picture readers are needed when the menu bar makes its
    // first icon, once the start window is shown. Qt's plugin loader then
    // finds them loaded; what is not loaded here it loads as ever.
    const QDir bildleser(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"));
    for (const QFileInfo &f : bildleser.entryInfoList(QDir::Files, QDir::Name)) {
        if (!QLibrary::isLibrary(f.fileName()))
            continue;
        QLibrary plugin(f.filePath());
        plugin.setLoadHints(QLibrary::PreventUnloadHint);
        plugin.load();
    }
}

} // namespace

Vorlauf::Vorlauf()
{
    // libdbus looks in /usr/bin first, then along the PATH.
    QStringList ordner = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    ordner.prepend(QStringLiteral("/usr/bin"));
    m_ohneBus = sitzungsbusFehlt(qgetenv(kBusAdresse), qEnvironmentVariable("XDG_RUNTIME_DIR"), ordner);
    // An address libdbus refuses at once, for the accessibility bridge's
    // connection in nachAnwendung(); Qt keeps the failed connection for the
    // run. Set here, before any thread can read the environment.
    if (m_ohneBus)
        qputenv(kBusAdresse, "disabled:");
}

Vorlauf::~Vorlauf() { warten(); }

bool Vorlauf::sitzungsbusFehlt(const QByteArray &adresse, const QString &laufzeitOrdner,
                               const QStringList &programmOrdner)
{
    if (!adresse.isEmpty())
        return false;
    if (!laufzeitOrdner.isEmpty() && QFileInfo::exists(laufzeitOrdner + QStringLiteral("/bus")))
        return false;
    return QStandardPaths::findExecutable(QStringLiteral("dbus-launch"), programmOrdner).isEmpty();
}

void Vorlauf::nachAnwendung()
{
    // The accessibility bridge is made, and asks for the session bus, at
    // its first use. That is here rather than inside the start window's
    // first list: with a bus, its round trips then overlap the second
    // thread's font work (measured 1 to 5 ms sooner on the display).
    const bool ohneBus = m_ohneBus;
    if (ohneBus) {
        // Made now, and programs started later get the environment as it
        // was. No other thread of ours runs yet.
        QAccessible::isActive();
        qunsetenv(kBusAdresse);
        m_ohneBus = false;
    }
    if (!m_nachAnwendung.joinable())
        m_nachAnwendung = std::thread(vorlaufen);
    if (!ohneBus)
        QAccessible::isActive();
}

void Vorlauf::warten()
{
    if (m_nachAnwendung.joinable())
        m_nachAnwendung.join();
}
