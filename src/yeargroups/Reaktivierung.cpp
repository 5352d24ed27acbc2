#include "yeargroups/Reaktivierung.h"

#include "app/Backup.h"
#include "app/DatabaseStage.h"
#include "app/Schema.h"
#include "common/db/Db.h"
#include "common/db/Paths.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "masterdata/Dateijournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace Reaktivierung {

namespace {

const QString kPruefung = QStringLiteral("Reaktivierung_Pruefung");

// Whether the file at path is a readable database with the table
// Jahrgaenge, through a connection of its own that is gone afterwards;
// warum, when given, gets why not, in German.
bool hatJahrgaenge(const QString &path, QString *warum = nullptr)
{
    bool ok = false;
    QString grund;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kPruefung);
        db.setDatabaseName(path);
        // Read only: a file that is no database must not be touched.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        const auto fehler = [&grund](const QSqlError &e) {
            grund = Db::grund(e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText());
        };
        if (!db.open()) {
            fehler(db.lastError());
        } else {
            QSqlQuery q(db);
            if (!Db::einrichten(db)
                || !q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Jahrgaenge'")))
                fehler(q.lastError());
            else if (!q.next())
                grund = QStringLiteral("sie enthält keine Tabelle Jahrgaenge");
            else if (!q.exec(QStringLiteral("SELECT count(*) FROM Jahrgaenge")) || !q.next())
                fehler(q.lastError());
            else
                ok = true;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(kPruefung);
    if (warum)
        *warum = grund;
    return ok;
}

// A name beside base that does not exist yet.
QString freierName(const QString &base, const QString &endung)
{
    QString path = base + endung;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = base + endung + QString::number(n);
    return path;
}

const QString kBleibt = QStringLiteral(" Die bisherige Datenbank bleibt in Gebrauch.");

// The files SQLite keeps beside a database in WAL mode.
const QStringList kBeiDatei = {QStringLiteral("-wal"), QStringLiteral("-shm")};

// Renames a database file with the files beside it. Empty, or the reason
// when the file itself could not be renamed (then nothing was).
QString umbenennen(const QString &von, const QString &nach)
{
    errno = 0;
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) != 0) {
        const QString warum = Dateischreiber::grund(errno);
        return warum.isEmpty() ? QStringLiteral("Systemfehler") : warum;
    }
    for (const QString &e : kBeiDatei)
        if (QFileInfo::exists(von + e))
            QFile::rename(von + e, nach + e);
    return QString();
}

void entfernen(const QString &pfad)
{
    QFile::remove(pfad);
    for (const QString &e : kBeiDatei)
        QFile::remove(pfad + e);
}

} // namespace

QString datenbankPfad()
{
    const QString stored = QDir::fromNativeSeparators(globalsModule::DBPfad);
    return stored.isEmpty() ? Paths::inProgramFolder(QStringLiteral("Ordalis.rbd")) : stored;
}

QString pruefe(const QString &gewaehlt, const QString &datenbank)
{
    const QFileInfo g(gewaehlt);
    if (!g.isFile() && !g.isDir())
        return QStringLiteral("Die Datei %1 gibt es nicht.").arg(gewaehlt);
    if (g.canonicalFilePath() == QFileInfo(datenbank).canonicalFilePath())
        return QStringLiteral("Die gewählte Datei ist die Datenbank, die das Programm gerade benutzt. Bitte eine "
                              "Sicherungskopie wählen.");
    // One that cannot be read is said as such, not as no database.
    if (const QString f = Dateischreiber::lesbar(gewaehlt); !f.isEmpty())
        return f + QStringLiteral(" Es wurde nichts geändert.");
    if (!hatJahrgaenge(gewaehlt))
        return QStringLiteral("Die Datei %1 ist keine Wahl-Datenbank (sie lässt sich nicht öffnen oder enthält keine "
                              "Jahrgänge). Es wurde nichts geändert.")
            .arg(g.fileName());
    // Before anything is made or replaced: a file picked may hold anything.
    return Backup::dateienPruefen(gewaehlt);
}

Ergebnis reaktiviere(const QString &gewaehlt, const QString &datenbank, const std::function<bool()> &sicherung)
{
    const QString grund = pruefe(gewaehlt, datenbank);
    if (!grund.isEmpty())
        return {Ausgang::Abgelehnt, grund};

    // Back to the former database, with the reason of the failure.
    auto zurueck = [&](const QString &warum) -> Ergebnis {
        if (!DatabaseStage::reopen(datenbank))
            return {Ausgang::OhneDatenbank,
                    warum + QStringLiteral(" Die Datenbank konnte nicht wieder geöffnet werden; das Programm wird "
                                           "beendet.")};
        return {Ausgang::Zurueck, warum + kBleibt};
    };

    // The backup is made of the file on disk, with the connection closed.
    DatabaseStage::closeConnection();
    if (!sicherung())
        return zurueck(QStringLiteral("Ohne Sicherungskopie wird die Datenbank nicht ersetzt."));

    // The exchange tables the backup holds are on the disk before the
    // database is replaced, and put in place after it.
    Backup::Beilagen beilagen = Backup::dateienVorbereiten(gewaehlt, datenbank);
    if (!beilagen.fehler.isEmpty())
        return zurueck(beilagen.fehler);

    // Copied through SQLite as one file: a backup in WAL mode keeps rows in
    // its "-wal" file, which a copy of the file's bytes would lose. The copy
    // in service keeps nothing of the files' table.
    const QString neu = freierName(datenbank, QStringLiteral(".neu"));
    QString warum = Db::alsEineDateiKopieren(gewaehlt, neu);
    if (warum.isEmpty() && beilagen.vorhanden)
        warum = Backup::tabelleEntfernen(neu);
    if (!warum.isEmpty()) {
        entfernen(neu);
        return zurueck(QStringLiteral("Die gewählte Datei %1 konnte nicht in den Ordner der Datenbank kopiert werden (%2).")
                           .arg(QFileInfo(gewaehlt).fileName(), warum));
    }
    const QString alt = freierName(datenbank, QStringLiteral(".alt"));
    if (const QString w = umbenennen(datenbank, alt); !w.isEmpty()) {
        entfernen(neu);
        return zurueck(QStringLiteral("Die Datenbank konnte nicht ersetzt werden (%1).").arg(w));
    }
    if (const QString w = umbenennen(neu, datenbank); !w.isEmpty()) {
        umbenennen(alt, datenbank);
        entfernen(neu);
        return zurueck(QStringLiteral("Die Datenbank konnte nicht ersetzt werden (%1).").arg(w));
    }
    // The former file back in its place, the chosen one gone.
    const auto alteZurueck = [&] {
        DatabaseStage::closeConnection();
        entfernen(datenbank);
        umbenennen(alt, datenbank);
    };
    QString ungeoeffnet;
    if (!hatJahrgaenge(datenbank, &ungeoeffnet) || !DatabaseStage::reopen(datenbank, &ungeoeffnet)) {
        alteZurueck();
        return zurueck(QStringLiteral("Die gewählte Datei ließ sich nicht als Datenbank öffnen (%1).").arg(ungeoeffnet));
    }
    // A damage of the former file refuses no change of this one. A backup
    // from before JahrgKennung gets it, as at a start; one that cannot be
    // brought up to date is not worked on as if it were.
    Db::Probedatei probe;
    if (std::optional<Db::Error> fehler; !Schema::kennungenNachtragen(&fehler)) {
        alteZurueck();
        QString grund = fehler ? fehler->message : QString();
        if (grund.endsWith(QLatin1Char('.')))
            grund.chop(1);
        const QString warum = grund.isEmpty()
                                  ? QStringLiteral("Die gewählte Datei ließ sich nicht für dieses Programm einrichten.")
                                  : QStringLiteral("Die gewählte Datei ließ sich nicht für dieses Programm einrichten "
                                                   "(Datenbankfehler: %1).")
                                        .arg(grund);
        // The former file comes back with its damage state, then opened again.
        probe.aufgeben();
        return zurueck(warum);
    }
    // The files last: one that cannot take its place puts back those done,
    // and the former database comes back with them.
    bool unveraendert = true;
    if (const QString f = Backup::dateienEinsetzen(beilagen, &unveraendert); !f.isEmpty()) {
        alteZurueck();
        probe.aufgeben();
        return zurueck(unveraendert ? f
                                    : f + QStringLiteral(" Die Austauschtabellen passen nicht mehr zur Datenbank; bitte "
                                                         "prüfen."));
    }
    probe.behalten();
    entfernen(alt);
    // The files are the backup's now: a change cut off before is over.
    if (beilagen.vorhanden)
        Dateijournal::entfernen();
    // The picked file stays where it is: the user may want that state back
    // again after working on.
    return {Ausgang::Reaktiviert, QString()};
}

} // namespace Reaktivierung
