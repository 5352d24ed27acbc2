#include "app/Vorlauf.h"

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

// Linking the driver against the many libraries of a GUI program is most
// of the first database open. Loaded here, Qt's plugin loader later finds
// the library in the process. Where it is not found, Qt loads it as ever.
void sqliteTreiberLaden()
{
    QLibrary treiber(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/sqldrivers/qsqlite"));
    treiber.setLoadHints(QLibrary::PreventUnloadHint);
    treiber.load();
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
          sqliteTreiberLaden();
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
