#pragma once
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Dateischreiber {
class Entwurf;
}

namespace Backup {
// "Ordalis(DD.MM. HH.MM).rbd" for the given moment.
QString backupName(const QDateTime &when);
// A name in folder that does not exist yet: the backup name, or with " 2",
// " 3", ... before ".rbd" when a backup of the same minute exists. zusatz
// goes before ".rbd" too (" beschädigt").
QString freeBackupPath(const QString &folder, const QDateTime &when, const QString &zusatz = QString());
// Whether copies may be written into the folder. Replaceable, so a test
// can play a read-only folder also where it runs as root.
extern std::function<bool(const QFileInfo &folder)> folderWritable;

// What the program keeps beside the database as the school's data travels
// inside the backup, so a backup stays one file to choose: the exchange
// tables ("Blocknummern <Jahrgang>.txt" in the program's folder) are
// stored in a table of the copy, and come back when it is put back. A
// backup without that table (made before they travelled) leaves the files
// as they are.

// Stores the files into the backup copy at kopie. Empty, or the reason.
QString dateienEinpacken(const QString &kopie);

// The files of a backup, written beside the ones in service but not yet
// in their place.
struct Beilagen {
    bool vorhanden = false; // the backup holds the table (else nothing changes)
    std::vector<std::unique_ptr<Dateischreiber::Entwurf>> neu;
    QStringList weg; // files in service that the backup does not hold
    QString fehler;  // German message when they cannot be prepared
    Beilagen();
    ~Beilagen();
    Beilagen(Beilagen &&) noexcept;
    Beilagen &operator=(Beilagen &&) noexcept;
};
// Reads the files of the backup at pfad (a connection of its own) and
// writes them to the disk under temporary names: before the database is
// replaced, so a full disk keeps the former state whole.
Beilagen dateienVorbereiten(const QString &pfad);
// Puts the prepared files in place, removes those the backup did not hold,
// and drops the backup's table from the database in service (now the
// backup put back). Empty, or a German message naming what failed.
QString dateienEinsetzen(Beilagen &b);
} // namespace Backup

namespace globalsModule {
// Copies the database file into the backup folder as one consistent file
// (rows of a "-wal" file included) and reports the outcome; true when the
// copy is there. A damaged file, which SQLite cannot read whole, is copied
// byte for byte under a name that says it is damaged.
bool Sicherungskopie();
} // namespace globalsModule
