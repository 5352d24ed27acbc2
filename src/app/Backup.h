#pragma once
#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <functional>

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
} // namespace Backup

namespace globalsModule {
// Copies the database file into the backup folder as one consistent file
// (rows of a "-wal" file included) and reports the outcome; true when the
// copy is there. A damaged file, which SQLite cannot read whole, is copied
// byte for byte under a name that says it is damaged.
bool Sicherungskopie();
} // namespace globalsModule
