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
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    // The reason of the last failure alone ("auf dem Datenträger ist kein
    // Platz mehr frei"), for a message in other words.
    const QString &letzterGrund() const { return m_grund; }

private:
    QString fehler(int errnoWert);
    QString m_pfad;
    std::optional<QFileDevice::Permissions> m_rechte;
    std::unique_ptr<QSaveFile> m_datei;
    bool m_geschrieben = false;
    QString m_grund;
};

// Files that change together (the exchange tables a backup brings back,
// those a code change carries): every new content is written beside its
// file first, then all are put in place in one go. A failure on the way
// puts the files already replaced back as they were, and the message says
// only what holds: a file is "unverändert" only when it is.
class Satz {
public:
    Satz();
    ~Satz();
    Satz(const Satz &) = delete;
    Satz &operator=(const Satz &) = delete;

    // The new content of pfad, written and on the disk beside it now; its
    // present bytes are kept for the way back. Empty, or the message.
    QString schreiben(const QString &pfad, const QByteArray &daten);
    // pfad goes at einsetzen(); its bytes are kept for the way back. Empty,
    // or the message.
    QString entfernen(const QString &pfad);
    bool leer() const { return m_dateien.empty(); }

    struct Ergebnis {
        QString meldung;          // empty: every file in place
        bool unveraendert = true; // after a failure: every file as before
        bool ok() const { return meldung.isEmpty(); }
    };
    // Puts every file in place, in order. At a failure the files done are
    // put back; the message names the failure and any file that could not
    // be put back.
    Ergebnis einsetzen();
    // After einsetzen(), when the action the files belong to failed later:
    // every file back as it was. Empty, or the message on the files that
    // could not be put back (they keep the new content).
    QString zuruecksetzen();

    // A file of the set: its path, its bytes before (none: it did not
    // exist) and after (none: it goes).
    struct Datei {
        QString pfad;
        std::optional<QByteArray> vorher;
        std::optional<QByteArray> nachher;
    };
    QList<Datei> dateien() const;

private:
    struct Eintrag;
    QString vorherLesen(Eintrag &e);
    std::vector<std::unique_ptr<Eintrag>> m_dateien;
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
// "Die Datei "x.txt" kann nicht gelesen werden (Grund)." for a system
// error number met while reading.
QString lesefehler(const QString &pfad, int errnoWert);
// That reason alone ("keine Leseberechtigung für die Datei"), for a
// message in other words.
QString lesegrund(int errnoWert);
// Whether the file opens for reading: empty, or lesefehler's message (a
// folder in the file's place included).
QString lesbar(const QString &pfad);
// Renames a database file with the files SQLite keeps beside it (-wal,
// -shm). Empty, or the reason when the file itself could not be renamed
// (then nothing was).
QString datenbankUmbenennen(const QString &von, const QString &nach);
// Reads the whole file into daten. Empty, or lesefehler's message (a
// folder in the file's place included); warum, when given, gets the
// reason alone.
QString lesen(const QString &pfad, QByteArray &daten, QString *warum = nullptr);

namespace testing {
// When set and true for a file, its flush fails as on a full disk; tests only.
extern std::function<bool(const QString &pfad)> leerenScheitert;
// When set and true for a file, the last step fails: the written file
// does not take the old one's place, as when the disk refuses the rename;
// tests only.
extern std::function<bool(const QString &pfad)> ersetzenScheitert;
// When set and true for a file, opening it to read fails as for a file
// without read permission, also where the tests run as root; tests only.
extern std::function<bool(const QString &pfad)> lesenVerboten;
// When set and true for a file, removing it (a file of a set that goes)
// fails as in a folder without write permission; tests only.
extern std::function<bool(const QString &pfad)> entfernenScheitert;
} // namespace testing

} // namespace Dateischreiber
