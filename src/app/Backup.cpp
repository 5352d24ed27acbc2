#include "app/Backup.h"

#include "blocking/Austauschtabelle.h"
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

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>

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

// Runs fn on a connection of its own to the file; empty, or the message
// (with grundAllein the reason alone when the file cannot be opened).
QString mitVerbindung(const QString &pfad, bool lesen, const std::function<QString(QSqlDatabase &)> &fn,
                      bool grundAllein = false)
{
    static int verbindungen = 0;
    const QString name = QStringLiteral("Beilagen_%1").arg(++verbindungen);
    QString fehler;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        if (lesen)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open() || !Db::einrichten(db)) {
            fehler = Db::grund(db.lastError().nativeErrorCode(), db.lastError().text());
            if (!grundAllein)
                fehler = QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden (%2).")
                             .arg(QFileInfo(pfad).fileName(), fehler);
        } else {
            fehler = fn(db);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return fehler;
}

// SQLite's failure of the query as a reason in German.
QString grund(const QSqlQuery &q)
{
    const QSqlError e = q.lastError();
    return Db::grund(e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText());
}

// The year groups of the database on the connection, in stored order.
// Empty, or the reason they cannot be read.
QString jahrgaengeLesen(QSqlDatabase &db, QStringList &out)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT Jahrgang FROM Jahrgaenge ORDER BY rowid")))
        return grund(q);
    while (q.next())
        out << q.value(0).toString();
    return q.lastError().isValid() ? grund(q) : QString();
}

// The exchange tables of these year groups, by name: only a name the
// program gives a file of its folder.
QStringList eigeneNamen(const QStringList &jahrgaenge)
{
    QStringList out;
    for (const QString &j : jahrgaenge) {
        const QString name = Austauschtabelle::dateiname(j);
        if (!Austauschtabelle::dateipfad(j).isEmpty() && Austauschtabelle::istDateiname(name) && !out.contains(name))
            out << name;
    }
    return out;
}

// A name from the file as a message can show it: control characters as
// "?", and not endless.
QString gezeigt(const QString &name)
{
    QString out;
    for (const QChar c : name)
        out += c.category() == QChar::Other_Control ? QLatin1Char('?') : c;
    return out.size() > 80 ? out.left(80) + QStringLiteral("…") : out;
}

// Why the entry is none the program would have written, or empty.
QString eintragFehler(const QString &typName, const QString &name, const QString &typInhalt, qint64 bytes,
                      const QStringList &erlaubt, const QStringList &schonDa)
{
    if (typName == QLatin1String("null") || (typName == QLatin1String("text") && name.isEmpty()))
        return QStringLiteral("Eine der Austauschtabellen hat keinen Namen.");
    if (typName != QLatin1String("text"))
        return QStringLiteral("Der Name einer der Austauschtabellen ist kein Text.");
    const QString n = gezeigt(name);
    if (std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("Der Name \"%1\" enthält Steuerzeichen.").arg(n);
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QStringLiteral("Der Name \"%1\" enthält einen Pfad; Austauschtabellen liegen im Ordner des Programms.")
            .arg(n);
    if (!Austauschtabelle::istDateiname(name))
        return QStringLiteral("\"%1\" ist kein Name einer Austauschtabelle (\"Blocknummern <Jahrgang>.txt\").").arg(n);
    if (!erlaubt.contains(name))
        return QStringLiteral("Die Austauschtabelle \"%1\" gehört zu keinem Jahrgang der Sicherungskopie.").arg(n);
    if (schonDa.contains(name))
        return QStringLiteral("Die Austauschtabelle \"%1\" steht mehrmals in der Sicherungskopie.").arg(n);
    if (typInhalt != QLatin1String("blob") && typInhalt != QLatin1String("null"))
        return QStringLiteral("Der Inhalt der Austauschtabelle \"%1\" ist kein Dateiinhalt.").arg(n);
    if (bytes > Austauschtabelle::HoechstBytes)
        return QStringLiteral("Die Austauschtabelle \"%1\" ist mit %2 Bytes größer, als eine Austauschtabelle sein "
                              "kann (höchstens %3 Bytes).")
            .arg(n)
            .arg(bytes)
            .arg(Austauschtabelle::HoechstBytes);
    return QString();
}

// The check of dateienPruefen on an open connection: vorhanden tells
// whether the table is there, namen gets the names in stored order.
QString pruefen(QSqlDatabase &db, const QString &pfad, bool &vorhanden, QStringList &namen)
{
    const QString datei = QFileInfo(pfad).fileName();
    const auto nichtGelesen = [&datei](const QSqlQuery &q) {
        return QStringLiteral("Die Austauschtabellen der Datei \"%1\" können nicht gelesen werden (%2).")
            .arg(datei, grund(q));
    };
    const auto abgelehnt = [&datei](const QString &warum) {
        return QStringLiteral("Die Austauschtabellen der Datei \"%1\" werden nicht übernommen: %2 Es wurde nichts "
                              "geändert.")
            .arg(datei, warum);
    };
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = ?")))
        return nichtGelesen(q);
    q.addBindValue(kTabelle);
    if (!q.exec())
        return nichtGelesen(q);
    if (!q.next())
        return q.lastError().isValid() ? nichtGelesen(q) : QString();
    vorhanden = true;
    if (q.value(0).toString() != QLatin1String("table"))
        return abgelehnt(QStringLiteral("%1 ist keine Tabelle.").arg(kTabelle));
    QStringList spalten;
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(kTabelle)))
        return nichtGelesen(q);
    while (q.next())
        spalten << q.value(1).toString();
    spalten.sort();
    if (spalten != QStringList {QStringLiteral("Inhalt"), QStringLiteral("Name")})
        return abgelehnt(QStringLiteral("Die Tabelle %1 hat nicht genau die Spalten Name und Inhalt.").arg(kTabelle));
    QStringList jahrgaenge;
    if (const QString f = jahrgaengeLesen(db, jahrgaenge); !f.isEmpty())
        return QStringLiteral("Die Austauschtabellen der Datei \"%1\" können nicht gelesen werden (%2).").arg(datei, f);
    const QStringList erlaubt = eigeneNamen(jahrgaenge);
    // The sizes first: an entry is read only once all are known to fit.
    if (!q.exec(QStringLiteral("SELECT Name, typeof(Name), typeof(Inhalt), length(Inhalt) FROM %1 ORDER BY rowid")
                    .arg(kTabelle)))
        return nichtGelesen(q);
    while (q.next()) {
        const QString name = q.value(0).toString();
        const QString warum = eintragFehler(q.value(1).toString(), name, q.value(2).toString(), q.value(3).toLongLong(),
                                            erlaubt, namen);
        if (!warum.isEmpty())
            return abgelehnt(warum);
        namen << name;
    }
    if (q.lastError().isValid())
        return nichtGelesen(q);
    return QString();
}

} // namespace

QString dateienEinpacken(const QString &kopie)
{
    return mitVerbindung(kopie, false, [&kopie](QSqlDatabase &db) -> QString {
        const auto fehler = [&kopie](const QString &warum) {
            return QStringLiteral("Die Austauschtabellen können nicht in die Kopie \"%1\" aufgenommen werden (%2).")
                .arg(QFileInfo(kopie).fileName(), warum);
        };
        QSqlQuery q(db);
        QStringList jahrgaenge;
        if (const QString f = jahrgaengeLesen(db, jahrgaenge); !f.isEmpty())
            return fehler(f);
        if (!q.exec(QStringLiteral("BEGIN")))
            return fehler(grund(q));
        QString meldung;
        bool ok = q.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kTabelle))
                  && q.exec(QStringLiteral("CREATE TABLE %1 (Name TEXT PRIMARY KEY, Inhalt BLOB)").arg(kTabelle));
        if (!ok)
            meldung = fehler(grund(q));
        const QDir ordner(Paths::programFolder());
        for (const QString &name : eigeneNamen(jahrgaenge)) {
            if (!ok)
                break;
            const QString pfad = ordner.filePath(name);
            const QFileInfo info(pfad);
            if (!info.exists())
                continue;
            // What the put-back would refuse is no backup of the school.
            if (info.isFile() && info.size() > Austauschtabelle::HoechstBytes) {
                meldung = QStringLiteral("Die Datei \"%1\" ist mit %2 Bytes größer, als eine Austauschtabelle sein kann "
                                         "(höchstens %3 Bytes).")
                              .arg(name)
                              .arg(info.size())
                              .arg(Austauschtabelle::HoechstBytes);
                ok = false;
                break;
            }
            QByteArray inhalt;
            if (const QString f = Dateischreiber::lesen(pfad, inhalt); !f.isEmpty()) {
                meldung = f;
                ok = false;
                break;
            }
            ok = q.prepare(QStringLiteral("INSERT INTO %1 (Name, Inhalt) VALUES (?, ?)").arg(kTabelle));
            q.addBindValue(name);
            q.addBindValue(inhalt); // an empty file is stored as NULL
            ok = ok && q.exec();
            if (!ok)
                meldung = fehler(grund(q));
        }
        // The reason of a failed COMMIT is the statement's, with its code.
        if (ok && q.exec(QStringLiteral("COMMIT")))
            return QString();
        if (meldung.isEmpty())
            meldung = fehler(grund(q));
        q.exec(QStringLiteral("ROLLBACK"));
        return meldung;
    });
}

QString dateienPruefen(const QString &pfad)
{
    return mitVerbindung(pfad, true, [&pfad](QSqlDatabase &db) {
        bool vorhanden = false;
        QStringList namen;
        return pruefen(db, pfad, vorhanden, namen);
    });
}

Beilagen::Beilagen() = default;
Beilagen::~Beilagen() = default;
Beilagen::Beilagen(Beilagen &&) noexcept = default;
Beilagen &Beilagen::operator=(Beilagen &&) noexcept = default;

Beilagen dateienVorbereiten(const QString &pfad, const QString &inGebrauch)
{
    Beilagen b;
    b.dateien = std::make_unique<Dateischreiber::Satz>();
    // The exchange tables of the database in service: they go too when the
    // backup holds none for them. A database that cannot be read (damaged)
    // names none; its files stay.
    QStringList inDienst;
    mitVerbindung(inGebrauch, true, [&inDienst](QSqlDatabase &db) {
        QStringList j;
        if (jahrgaengeLesen(db, j).isEmpty())
            inDienst = j;
        return QString();
    });
    const QString fehler = mitVerbindung(pfad, true, [&](QSqlDatabase &db) -> QString {
        QStringList namen;
        if (const QString f = pruefen(db, pfad, b.vorhanden, namen); !f.isEmpty() || !b.vorhanden)
            return f;
        QStringList jahrgaenge;
        jahrgaengeLesen(db, jahrgaenge);
        const QDir ordner(Paths::programFolder());
        QSqlQuery q(db);
        for (const QString &name : std::as_const(namen)) {
            if (!q.prepare(QStringLiteral("SELECT Inhalt FROM %1 WHERE Name = ?").arg(kTabelle)))
                return QStringLiteral("Die Austauschtabellen der Datei \"%1\" können nicht gelesen werden (%2).")
                    .arg(QFileInfo(pfad).fileName(), grund(q));
            q.addBindValue(name);
            if (!q.exec() || !q.next())
                return QStringLiteral("Die Austauschtabellen der Datei \"%1\" können nicht gelesen werden (%2).")
                    .arg(QFileInfo(pfad).fileName(), grund(q));
            if (const QString f = b.dateien->schreiben(ordner.filePath(name), q.value(0).toByteArray()); !f.isEmpty())
                return f;
        }
        for (const QString &name : eigeneNamen(jahrgaenge + inDienst))
            if (!namen.contains(name) && QFileInfo(ordner.filePath(name)).isFile())
                if (const QString f = b.dateien->entfernen(ordner.filePath(name)); !f.isEmpty())
                    return f;
        return QString();
    });
    if (!fehler.isEmpty()) {
        b.dateien = std::make_unique<Dateischreiber::Satz>();
        b.fehler = fehler;
    }
    return b;
}

QString dateienEinsetzen(Beilagen &b, bool *unveraendert)
{
    Dateischreiber::Satz::Ergebnis e;
    if (b.dateien)
        e = b.dateien->einsetzen();
    b.dateien.reset();
    if (unveraendert)
        *unveraendert = e.unveraendert;
    return e.meldung;
}

QString tabelleEntfernen(const QString &pfad)
{
    return mitVerbindung(
        pfad, false,
        [](QSqlDatabase &db) -> QString {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kTabelle)) || !q.exec(QStringLiteral("VACUUM")))
                return grund(q);
            return QString();
        },
        true);
}

} // namespace Backup

namespace globalsModule {

namespace {
// A file's bytes into a new file through the one writer. Empty, or the
// German message.
QString bytesKopieren(const QString &von, const QString &nach)
{
    QByteArray bytes;
    if (const QString f = Dateischreiber::lesen(von, bytes); !f.isEmpty())
        return f;
    return Dateischreiber::schreibe(nach, bytes);
}
} // namespace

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
        // The system's reason where it gives one (a read-only disk), else
        // the missing permission.
        errno = 0;
        const bool zugriff = ::access(QFile::encodeName(folder.absoluteFilePath()).constData(), W_OK) == 0;
        const QString warum = Dateischreiber::grund(!zugriff && errno != 0 ? errno : EACCES);
        MsgBox(QStringLiteral("Datei oder Ordner ist schreibgeschützt! In den Ordner für Sicherungskopien %1 kann keine "
                              "Kopie von %2 geschrieben werden (%3).")
                   .arg(QDir::toNativeSeparators(folder.absoluteFilePath()), db.fileName(), warum));
        return false;
    }
    QString target = Backup::freeBackupPath(folder.absoluteFilePath(), now);
    // Through SQLite, not as bytes: a database in WAL mode keeps recent rows
    // in its "-wal" file, which a plain copy of the file would leave behind.
    // An empty file is no database: it is kept aside as a damaged one is,
    // not copied into an empty database that looks like a sound backup.
    const bool leer = db.size() == 0;
    bool beschaedigt = leer;
    const QString grund = leer ? QString() : Db::alsEineDateiKopieren(db.absoluteFilePath(), target, &beschaedigt);
    QString fehler = grund.isEmpty() || beschaedigt ? QString() : Dateischreiber::meldung(target, grund);
    if (beschaedigt) {
        // SQLite cannot read a damaged file whole. Its bytes (with the
        // "-wal" file) are kept as they are, so what is still readable
        // outlives a backup put in its place, under a name that nobody
        // takes for a sound backup.
        target = Backup::freeBackupPath(folder.absoluteFilePath(), now, QStringLiteral(" beschädigt"));
        const QString wal = db.absoluteFilePath() + QStringLiteral("-wal");
        fehler = bytesKopieren(db.absoluteFilePath(), target);
        if (fehler.isEmpty() && QFileInfo::exists(wal))
            fehler = bytesKopieren(wal, target + QStringLiteral("-wal"));
        if (!fehler.isEmpty())
            QFile::remove(target);
    }
    if (fehler.isEmpty() && !QFileInfo::exists(target))
        fehler = QStringLiteral("Die Kopie \"%1\" ist nicht im Ordner %2.")
                     .arg(QFileInfo(target).fileName(), QDir::toNativeSeparators(folder.absoluteFilePath()));
    if (!fehler.isEmpty()) {
        MsgBox(QStringLiteral("Fehler bei der Sicherungskopie: ") + fehler);
        return false;
    }
    // A damaged file's bytes stay as they are; a sound copy takes the
    // exchange tables in, or it is no backup of the school.
    if (!beschaedigt) {
        fehler = Backup::dateienEinpacken(target);
        if (!fehler.isEmpty()) {
            QFile::remove(target);
            MsgBox(QStringLiteral("Fehler bei der Sicherungskopie: ") + fehler);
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
