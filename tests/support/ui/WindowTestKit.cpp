// The window tests' part of the test kit: linked into every test in a ui/
// folder, together with the UI library.
#include "common/ui/ControlArray.h"

namespace {
// A window whose .ui lacks a control of one of its arrays fails its test
// at once, also in a release build.
const bool g_missingControlsAreFatal = [] {
    ControlArrays::setMissingHandler([](const QString &text) { qFatal("%s", qPrintable(text)); });
    return true;
}();
} // namespace
