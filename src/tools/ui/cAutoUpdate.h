#pragma once
// The release check: asks the release server whether a newer release
// exists (CheckVersion) and fetches the change list for the viewer
// (CheckVersion1). A checker lives for one operation. Each request waits
// for its reply, its failure or the time-out in a local event loop that
// takes no user input; nothing is saved or started. The newer release is
// only announced: "Laden" shows the About window with its hint.
#include <QByteArray>
#include <QString>

#include <optional>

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

    // GET of a path on the release server (UpdateCheck::Updateserver): the
    // reply's body, or nothing when no request is allowed, it failed, its
    // status is not a success, or no complete reply came within the time.
    static std::optional<QByteArray> holen(const QString &pfad);
    // Time-out of a request; tests shorten it.
    static int zeitlimitMs;

private:
    static void aboutSchliessen();
};
