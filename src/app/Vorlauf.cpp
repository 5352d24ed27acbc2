#include "app/Vorlauf.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibrary>
#include <QLibraryInfo>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ORDALIS_HAS_DLFCN 1
#endif

namespace {

// Only where Qt's GUI library uses fontconfig: it is loaded with that
// library already, so nothing new is loaded here. FcInit sets up the one
// configuration the library keeps; Qt's own call later finds it done.
void fontconfigEinrichten()
{
#ifdef ORDALIS_HAS_DLFCN
    void *lib = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib)
        return;
    if (auto init = reinterpret_cast<int (*)()>(dlsym(lib, "FcInit")))
        init();
    dlclose(lib);
#endif
}

// Linking a plugin against the many libraries of a GUI program is most of
// its first use: the SQLite driver at the first database open, the picture
// readers when the menu bar makes its first icon. Loaded here, Qt's plugin
// loader later finds them in the process; what is not found here Qt loads
// as ever.
void pluginsLaden()
{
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
}

void schriftenListeFuellen()
{
    QFontDatabase::families();
    QFontMetrics(QFont()).height();
}

} // namespace

Vorlauf::Vorlauf()
    : m_vorAnwendung([] {
          fontconfigEinrichten();
          pluginsLaden();
      })
{
}

Vorlauf::~Vorlauf() { warten(); }

void Vorlauf::nachAnwendung()
{
    if (m_vorAnwendung.joinable())
        m_vorAnwendung.join();
    if (!m_nachAnwendung.joinable())
        m_nachAnwendung = std::thread(schriftenListeFuellen);
}

void Vorlauf::warten()
{
    if (m_vorAnwendung.joinable())
        m_vorAnwendung.join();
    if (m_nachAnwendung.joinable())
        m_nachAnwendung.join();
}
