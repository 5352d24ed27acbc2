#include "app/SchriftenVorlauf.h"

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

} // namespace

SchriftenVorlauf::SchriftenVorlauf()
    : m_thread(fontconfigEinrichten)
{
}

SchriftenVorlauf::~SchriftenVorlauf() { warten(); }

void SchriftenVorlauf::warten()
{
    if (m_thread.joinable())
        m_thread.join();
}
