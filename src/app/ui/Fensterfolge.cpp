#include "app/ui/Fensterfolge.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdint>

#if QT_CONFIG(xcb) && __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ORDALIS_FENSTERFOLGE_X11 1
#endif

namespace Fensterfolge {

#ifdef ORDALIS_FENSTERFOLGE_X11
namespace {
// The two calls of libxcb used here, declared by hand: the library is
// loaded with Qt's X11 support already, its headers are not needed.
struct Anfrage {
    unsigned int nummer;
};
using EigenschaftSetzen = Anfrage (*)(void *verbindung, std::uint8_t art, std::uint32_t fenster,
                                      std::uint32_t eigenschaft, std::uint32_t typ, std::uint8_t format,
                                      std::uint32_t laenge, const void *daten);
using Senden = int (*)(void *verbindung);
// Fixed by the X protocol: the atoms WM_TRANSIENT_FOR and WINDOW.
constexpr std::uint32_t kTransientFor = 68;
constexpr std::uint32_t kFensterTyp = 33;
constexpr std::uint8_t kErsetzen = 0;
} // namespace
#endif

void bindeAn(QWindow *fenster, QWindow *besitzer)
{
    if (!fenster || !besitzer)
        return;
    fenster->setTransientParent(besitzer);
#ifdef ORDALIS_FENSTERFOLGE_X11
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    void *xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!xcb)
        return;
    const auto setzen = reinterpret_cast<EigenschaftSetzen>(dlsym(xcb, "xcb_change_property"));
    const auto senden = reinterpret_cast<Senden>(dlsym(xcb, "xcb_flush"));
    if (setzen && senden) {
        const std::uint32_t besitzerId = std::uint32_t(besitzer->winId());
        setzen(x11->connection(), kErsetzen, std::uint32_t(fenster->winId()), kTransientFor, kFensterTyp, 32, 1,
               &besitzerId);
        senden(x11->connection());
    }
    dlclose(xcb);
#endif
}

} // namespace Fensterfolge
