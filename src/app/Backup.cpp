#include "app/Backup.h"

#include "common/db/Db.h"
#include "common/db/Paths.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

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

namespace {

const QString kTabelle = QStringLiteral("Sicherung_Dateien");
const QString kMuster = QStringLiteral("Blocknummern *.txt");

// The exchange tables in service, by name.
QStringList schuldateien()
{
    return QDir(Paths::programFolder()).entryList({kMuster}, QDir::Files, QDir::Name);
}

// A name a backup may bring back: an exchange table in the program's
// folder, nothing elsewhere.
bool erlaubterName(const QString &name)
{
    return QDir::match(kMuster, name) && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && name != QStringLiteral(".") && name != QStringLiteral("..");
}

// Runs fn on a connection of its own to the file; empty, or the reason.
QString mitVerbindung(const QString &pfad, bool lesen, const std::function<QString(QSqlDatabase &)> &fn)
{
    static int verbindungen = 0;
    const QString name = QStringLiteral("Beilagen_%1").arg(++verbindungen);
    QString fehler;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        if (lesen)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open() || !Db::einrichten(db))
            fehler = Db::aufDeutsch(db.lastError().nativeErrorCode(), db.lastError().text(), pfad);
        else
            fehler = fn(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return fehler;
}

QString sqlFehler(const QSqlQuery &q, const QString &pfad)
{
    const QSqlError e = q.lastError();
    return Db::aufDeutsch(e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText(), pfad);
}

} // namespace

QString dateienEinpacken(const QString &kopie)
{
    return mitVerbindung(kopie, false, [&kopie](QSqlDatabase &db) -> QString {
        QSqlQuery q(db);
        if (!db.transaction())
            return sqlFehler(q, kopie);
        bool ok = q.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kTabelle))
                  && q.exec(QStringLiteral("CREATE TABLE %1 (Name TEXT PRIMARY KEY, Inhalt BLOB)").arg(kTabelle));
        QString fehler;
        const QDir ordner(Paths::programFolder());
        for (const QString &name : schuldateien()) {
            if (!ok)
                break;
            QFile f(ordner.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) {
                fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(name);
                ok = false;
                break;
            }
            ok = q.prepare(QStringLiteral("INSERT INTO %1 (Name, Inhalt) VALUES (?, ?)").arg(kTabelle));
            q.addBindValue(name);
            q.addBindValue(f.readAll()); // an empty file is stored as NULL
            ok = ok && q.exec();
        }
        if (ok && db.commit())
            return QString();
        if (fehler.isEmpty())
            fehler = sqlFehler(q, kopie);
        db.rollback();
        return fehler;
    });
}

Beilagen::Beilagen() = default;
Beilagen::~Beilagen() = default;
Beilagen::Beilagen(Beilagen &&) noexcept = default;
Beilagen &Beilagen::operator=(Beilagen &&) noexcept = default;

Beilagen dateienVorbereiten(const QString &pfad)
{
    Beilagen b;
    const QString fehler = mitVerbindung(pfad, true, [&b, &pfad](QSqlDatabase &db) -> QString {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(kTabelle)))
            return sqlFehler(q, pfad);
        if (!q.next())
            return QString();
        b.vorhanden = true;
        if (!q.exec(QStringLiteral("SELECT Name, Inhalt FROM %1 ORDER BY Name").arg(kTabelle)))
            return sqlFehler(q, pfad);
        const QDir ordner(Paths::programFolder());
        QStringList namen;
        while (q.next()) {
            const QString name = q.value(0).toString();
            if (!erlaubterName(name))
                continue;
            namen << name;
            auto neu = std::make_unique<Dateischreiber::Entwurf>(ordner.filePath(name));
            const QString f = neu->schreiben(q.value(1).toByteArray());
            if (!f.isEmpty())
                return f;
            b.neu.push_back(std::move(neu));
        }
        if (q.lastError().isValid())
            return sqlFehler(q, pfad);
        for (const QString &name : schuldateien())
            if (!namen.contains(name))
                b.weg << ordner.filePath(name);
        return QString();
    });
    if (!fehler.isEmpty()) {
        b.neu.clear();
        b.weg.clear();
        b.fehler = fehler;
    }
    return b;
}

QString dateienEinsetzen(Beilagen &b)
{
    QStringList fehler;
    for (const auto &neu : b.neu) {
        const QString f = neu->ersetzen();
        if (!f.isEmpty())
            fehler << f;
    }
    for (const QString &pfad : std::as_const(b.weg))
        if (!QFile::remove(pfad))
            fehler << QStringLiteral("Die Datei \"%1\" konnte nicht entfernt werden.").arg(QFileInfo(pfad).fileName());
    b.neu.clear();
    b.weg.clear();
    // The files are in service now. The database in service keeps no copy
    // of them: a copy of its file, put back one day, would bring back
    // these rather than the files of that day.
    if (b.vorhanden) {
        std::optional<Db::Error> dbFehler;
        if (!Db::transaction([] { Db::exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kTabelle)); }, dbFehler)
            && dbFehler)
            fehler << QStringLiteral("Datenbankfehler: ") + dbFehler->message;
    }
    return fehler.join(QLatin1Char('\n'));
}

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
    // A damaged file's bytes stay as they are; a sound copy takes the
    // exchange tables in, or it is no backup of the school.
    if (!beschaedigt) {
        const QString fehler = Backup::dateienEinpacken(target);
        if (!fehler.isEmpty()) {
            QFile::remove(target);
            MsgBox(QStringLiteral("Fehler bei der Sicherungskopie: Die Austauschtabellen konnten nicht in die Kopie "
                                  "aufgenommen werden.\n\n")
                   + fehler);
            return false;
        }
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
