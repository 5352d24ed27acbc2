/*
 * Holds the frame that windows take as their parent, in a QPointer, so that frame() gives nullptr
 * once the frame is destroyed.
 */
#include "common/ui/ProgramWindow.h"

#include <QPointer>
#include <QWidget>

namespace ProgramWindow {

namespace {
QPointer<QWidget> &theFrame()
{
    static QPointer<QWidget> f;
    return f;
}
} // namespace

QWidget *frame() { return theFrame().data(); }

void setFrame(QWidget *f) { theFrame() = f; }

Qt::WindowFlags flags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
           | Qt::WindowMinimizeButtonHint;
}

} // namespace ProgramWindow
