#pragma once
#include <QDateTime>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Dateischreiber {
class Satz;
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
// tables of its year groups ("Blocknummern <Jahrgang>.txt" in the program's
// folder) are stored in a table of the copy, and come back when it is put
// back. A backup without that table (made before they travelled) leaves
// the files as they are.

// Stores the files into the backup copy at kopie. Empty, or the German
// message with the reason.
QString dateienEinpacken(const QString &kopie);

// A file picked to be put back may hold anything: empty when its exchange
// tables may come back (or it holds none), else the German reason. Every
// name must be the exchange table of one of its year groups, and every
// entry a file's bytes of a size such a file has. Reads only.
QString dateienPruefen(const QString &pfad);

// The files of a backup, written beside the ones in service but not yet
// in their place.
struct Beilagen {
    bool vorhanden = false; // the backup holds the table (else nothing changes)
    std::unique_ptr<Dateischreiber::Satz> dateien; // new contents, and the files that go
    QString fehler; // German message when they cannot be prepared
    Beilagen();
    ~Beilagen();
    Beilagen(Beilagen &&) noexcept;
    Beilagen &operator=(Beilagen &&) noexcept;
};
// Checks the files of the backup at pfad (dateienPruefen, a connection of
// its own) and writes them to the disk under temporary names: before the
// database is replaced, so a full disk keeps the former state whole. The
// exchange tables the backup does not hold go at dateienEinsetzen, those
// of the year groups of the backup and of the database inGebrauch; no
// other file of the folder is touched.
Beilagen dateienVorbereiten(const QString &pfad, const QString &inGebrauch);
// Puts the prepared files in place and removes those the backup does not
// hold. Empty, or the German message: the files done are put back then,
// and the message says which could not be.
QString dateienEinsetzen(Beilagen &b, bool *unveraendert = nullptr);
// The database file at pfad (a copy about to be put in service) without
// the table of the files, and without the space it took (VACUUM): a copy
// of the database in service, put back one day, would bring back these
// rather than the files of that day. Empty, or the German reason.
QString tabelleEntfernen(const QString &pfad);
} // namespace Backup

namespace globalsModule {
// Copies the database file into the backup folder as one consistent file
// (rows of a "-wal" file included) and reports the outcome; true when the
// copy is there. A damaged file, which SQLite cannot read whole, is copied
// byte for byte under a name that says it is damaged.
bool Sicherungskopie();
} // namespace globalsModule
