// The window tests' part of the test kit: linked into every test in a ui/
// folder, together with the UI library.
#include "support/TestEnv.h"

#include "app/ui/FrontWindow.h"
#include "common/ui/Bilder.h"
#include "common/ui/ControlArray.h"
#include "common/ui/ScopeGuard.h"
#include "tools/Abruf.h"

namespace {
const bool g_installed = [] {
    // A window whose .ui lacks a control of one of its arrays fails its
    // test at once, also in a release build.
    ControlArrays::setMissingHandler([](const QString &text) { qFatal("%s", qPrintable(text)); });
    // The UI library's module state is reset with the rest.
    TestEnv::addReset(Bilder::vergessen);
    TestEnv::addReset(FrontWindow::reset);
    TestEnv::addReset(ScopeGuard::beendenAbgebrochen);
    // The release check's plugin, from the build tree.
    Abruf::setModulpfad(QStringLiteral(ORDALIS_ABRUF_MODUL));
    return true;
}();
} // namespace
