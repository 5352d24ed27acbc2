#pragma once
// The one writer of every file the program writes (exports, the exchange
// tables, the settings, the files a code change carries). The bytes go into
// a temporary file beside the old one; each write, the flush and the sync to
// the disk are checked, and only then the temporary file takes the old
// one's place. A buffered write alone says nothing: on a full disk it
// succeeds and the flush fails. On any failure the old file stays as it was
// and the German message names the file and the reason.
//
//     const QString fehler = Dateischreiber::schreibe(pfad, daten);
//     if (!fehler.isEmpty()) { MsgBox(fehler); return; }
//
// Where the files belong to a database action, Entwurf splits the two
// steps: all of them written and on the disk before the commit, put in
// place only then (Db::vorCommit).
#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSaveFile;

namespace Dateischreiber {

// A new content of one file, on the disk beside it under a temporary name
// until ersetzen(); dropped with the object otherwise.
class Entwurf {
public:
    explicit Entwurf(const QString &pfad, std::optional<QFileDevice::Permissions> rechte = std::nullopt);
    ~Entwurf();
    Entwurf(const Entwurf &) = delete;
    Entwurf &operator=(const Entwurf &) = delete;
    // Writes, flushes and syncs the bytes. Empty, or the German message.
    QString schreiben(const QByteArray &daten);
    // The written file takes the old one's place. Empty, or the message.
    QString ersetzen();
    const QString &pfad() const { return m_pfad; }

private:
    QString fehler(int errnoWert) const;
    QString m_pfad;
    std::optional<QFileDevice::Permissions> m_rechte;
    std::unique_ptr<QSaveFile> m_datei;
    bool m_geschrieben = false;
};

// Writes the file whole or not at all. Empty, or the German message.
QString schreibe(const QString &pfad, const QByteArray &daten,
                 std::optional<QFileDevice::Permissions> rechte = std::nullopt);

// "Die Datei "x.txt" kann nicht geschrieben werden (Grund). Die bisherige
// Datei bleibt unverändert." (the reason left out when there is none, the
// last sentence when there is no file yet).
QString meldung(const QString &pfad, const QString &grund = QString());
// The reason of a system error number in German.
QString grund(int errnoWert);

namespace testing {
// When set and true for a file, its flush fails as on a full disk; tests only.
extern std::function<bool(const QString &pfad)> leerenScheitert;
} // namespace testing

} // namespace Dateischreiber
