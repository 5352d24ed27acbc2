#include "app/Backup.h"

#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Backup {

QString backupName(const QDateTime &when)
{
    return QStringLiteral("Ordalis(") + when.toString(QStringLiteral("dd.MM. HH.mm")) + QStringLiteral(").rbd");
}

QString freeBackupPath(const QString &folder, const QDateTime &when, const QString &zusatz)
{
    const QDir dir(folder);
    QString base = backupName(when);
    base.insert(base.size() - 4, zusatz);
    QString path = dir.filePath(base);
    for (int n = 2; QFileInfo::exists(path); ++n) {
        QString name = base;
        name.insert(name.size() - 4, QStringLiteral(" %1").arg(n));
        path = dir.filePath(name);
    }
    return path;
}

std::function<bool(const QFileInfo &)> folderWritable = [](const QFileInfo &folder) { return folder.isWritable(); };

} // namespace Backup

namespace globalsModule {

bool Sicherungskopie()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfo db(QDir::fromNativeSeparators(DBPfad));
    const QFileInfo folder(QDir::fromNativeSeparators(SicherungsPfad));
    if (DBPfad.isEmpty() || SicherungsPfad.isEmpty() || !db.isFile() || !folder.isDir()) {
        MsgBox(QStringLiteral("Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum "
                              "Ordner Sicherungskopien in den Schuldaten."));
        return false;
    }
    if (!Backup::folderWritable(folder)) {
        MsgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
        return false;
    }
    QString target = Backup::freeBackupPath(folder.absoluteFilePath(), now);
    // Through SQLite, not as bytes: a database in WAL mode keeps recent rows
    // in its "-wal" file, which a plain copy of the file would leave behind.
    // An empty file is no database: it is kept aside as a damaged one is,
    // not copied into an empty database that looks like a sound backup.
    const bool leer = db.size() == 0;
    bool beschaedigt = leer;
    bool kopiert = !leer && Db::alsEineDateiKopieren(db.absoluteFilePath(), target, &beschaedigt).isEmpty();
    if (!kopiert && beschaedigt) {
        // SQLite cannot read a damaged file whole. Its bytes (with the
        // "-wal" file) are kept as they are, so what is still readable
        // outlives a backup put in its place, under a name that nobody
        // takes for a sound backup.
        target = Backup::freeBackupPath(folder.absoluteFilePath(), now, QStringLiteral(" beschädigt"));
        const QString wal = db.absoluteFilePath() + QStringLiteral("-wal");
        kopiert = QFile::copy(db.absoluteFilePath(), target)
                  && (!QFileInfo::exists(wal) || QFile::copy(wal, target + QStringLiteral("-wal")));
    }
    if (!kopiert || !QFileInfo::exists(target)) {
        MsgBox(QStringLiteral("Fehler bei der Sicherungskopie."));
        return false;
    }
    MsgBox(leer ? QStringLiteral("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert. Die Datenbankdatei ist leer; "
                                 "die Kopie %1 enthält sie unverändert.")
                      .arg(QFileInfo(target).fileName())
           : beschaedigt ? QStringLiteral("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert. Die Datenbank ist "
                                        "beschädigt; die Kopie %1 enthält sie unverändert, mit dem Schaden.")
                             .arg(QFileInfo(target).fileName())
                       : QStringLiteral("Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."));
    return true;
}

} // namespace globalsModule
