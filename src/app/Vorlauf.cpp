#include "app/Vorlauf.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibrary>
#include <QLibraryInfo>

namespace {

void vorlaufen()
{
    // Linking a plugin against the program's many libraries is most of its
    // first use: the SQLite driver at the database open, which the main
    // thread reaches a few milliseconds from here, the picture readers when
    // the menu bar makes its first icon. Qt's plugin loader then finds them
    // loaded; what is not loaded here it loads as ever.
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QStringList dateien {plugins + QStringLiteral("/sqldrivers/qsqlite")};
    const QDir bildleser(plugins + QStringLiteral("/imageformats"));
    for (const QFileInfo &f : bildleser.entryInfoList(QDir::Files, QDir::Name))
        if (QLibrary::isLibrary(f.fileName()))
            dateien << f.filePath();
    for (const QString &datei : std::as_const(dateien)) {
        QLibrary plugin(datei);
        plugin.setLoadHints(QLibrary::PreventUnloadHint);
        plugin.load();
    }

    QFontDatabase::families();
    QFontMetrics(QFont()).height();
}

} // namespace

Vorlauf::~Vorlauf() { warten(); }

void Vorlauf::nachAnwendung()
{
    if (!m_nachAnwendung.joinable())
        m_nachAnwendung = std::thread(vorlaufen);
}

void Vorlauf::warten()
{
    if (m_nachAnwendung.joinable())
        m_nachAnwendung.join();
}
