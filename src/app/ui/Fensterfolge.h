#pragma once
// Which window another is kept above, told the window manager again.
class QWindow;

namespace Fensterfolge {

// Qt tells the window manager whom a window belongs to only when it is put
// on the display. A window shown before its owner was on the display is
// not tied to it by every window manager (openbox, for one, keeps it loose,
// and a click on the owner buries it); this names the owner again. Does
// nothing outside X11.
void bindeAn(QWindow *fenster, QWindow *besitzer);

} // namespace Fensterfolge
