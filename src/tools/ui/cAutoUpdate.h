#pragma once
// The release check: asks the release server whether a newer release
// exists (CheckVersion) and fetches the change list for the viewer
// (CheckVersion1). A checker lives for one operation. Each request waits
// for its reply, its failure or the time-out in a local event loop that
// takes no user input; nothing is saved or started. The newer release is
// only announced: "Laden" shows the About window with its hint.
#include "tools/Abruf.h"

#include <QString>

class QWidget;

class cAutoUpdate {
public:
    QString UpdateVersion;
    QString UpdateURL;
    QString UpdateName;
    QString UpdateDescription;
    QString Update1version;

    void CheckVersion();
    // The window is the caller's front window; it is not used.
    void CheckVersion1(QWidget *window = nullptr);
    static QString ParseKey(const QString &key, const QString &text);

    // GET of a path on the release server (UpdateCheck::Updateserver):
    // Abruf::holen with the time-out and the size limit. Without a usable
    // server address no request is made (KeinZugriff).
    static Abruf::Antwort holen(const QString &pfad);
    // Time-out of a request; tests shorten it.
    static int zeitlimitMs;

private:
    static void aboutSchliessen();
    // False, after telling the user why and where to set it, when the
    // preferences give no server address.
    static bool adresseDa();
};
