#pragma once
// Hands a file or a web or mail address to the desktop's opener
// (xdg-open), which shows it with the program the user chose for its kind.
// The opener is a process of its own whose exit status is taken without
// waiting for it: it may wait on the viewer for as long as that is open.
// When nothing can show the address, the user is told, with the file's
// path.
#include <QString>
#include <QUrl>

#include <functional>

namespace Oeffner {

// Starts the opener for adresse and returns at once. When the opener is
// missing, fails to start or ends with an error, a message box says later
// was + " konnte nicht geöffnet werden. " + abhilfe (or what to install
// when the opener itself is missing), and for a file where it lies.
// beendet (when given) runs as the opener ends, either way, before that
// message.
void oeffnen(const QUrl &adresse, const QString &was, const QString &abhilfe,
             const std::function<void()> &beendet = {});

// Openers started and not ended yet (tests wait for them).
int laufende();

} // namespace Oeffner
