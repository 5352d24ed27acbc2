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
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

namespace Reaktivierung {

namespace {

const QString kPruefung = QStringLiteral("Reaktivierung_Pruefung");

// Whether the file at path is a readable database with the table
// Jahrgaenge, through a connection of its own that is gone afterwards;
// warum, when given, gets why not, in German.
// aufbau, when given, gets what the start's check of the file says
// (Schema::pruefen).
bool hatJahrgaenge(const QString &path, QString *warum = nullptr, QString *aufbau = nullptr)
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
            q = QSqlQuery();
            if (ok && aufbau)
                *aufbau = Schema::pruefen(db);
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
    QString aufbau;
    if (!hatJahrgaenge(gewaehlt, nullptr, &aufbau))
        return QStringLiteral("Die Datei %1 ist keine Wahl-Datenbank (sie lässt sich nicht öffnen oder enthält keine "
                              "Jahrgänge). Es wurde nichts geändert.")
            .arg(g.fileName());
    // The check a start makes: a copy taken into service runs whatever it
    // brings with every change.
    if (!aufbau.isEmpty())
        return QStringLiteral("Die Datei \"%1\" wird nicht als Datenbank übernommen: %2 Es wurde nichts geändert.")
            .arg(g.fileName(), aufbau);
    // Before anything is made or replaced: a file picked may hold anything.
    return Backup::dateienPruefen(gewaehlt);
}

namespace testing {
std::function<void(Schritt)> nachSchritt;
} // namespace testing

namespace {
void schritt(testing::Schritt s)
{
    if (testing::nachSchritt)
        testing::nachSchritt(s);
}

// Marks the copy at pfad with the journal's number (PRAGMA user_version).
// Empty, or the reason.
QString markieren(const QString &pfad, int stand)
{
    const QString name = QStringLiteral("Reaktivierung_Marke");
    QString warum;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(stand))) {
            const QSqlError e = q.lastError().isValid() ? q.lastError() : db.lastError();
            warum = Db::grund(e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText());
        }
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return warum;
}

// A number for the copy that the former database does not carry.
int neuerStand()
{
    std::optional<int> bisher;
    if (globalsModule::WahlenDB.isOpen())
        try {
            bisher = Db::scalar(QStringLiteral("PRAGMA user_version")).toInt();
        } catch (const Db::Error &) {
        }
    if (bisher)
        return *bisher < std::numeric_limits<int>::max() ? *bisher + 1 : 1;
    return int(QRandomGenerator::global()->bounded(1, std::numeric_limits<int>::max()));
}
} // namespace

Ergebnis reaktiviere(const QString &gewaehlt, const QString &datenbank, const std::function<bool()> &sicherung)
{
    const QString grund = pruefe(gewaehlt, datenbank);
    if (!grund.isEmpty())
        return {Ausgang::Abgelehnt, grund};

    // A code change cut off before: its files in step with the database
    // in service first, or its journal would be lost under this one. A
    // damaged database cannot say; the backup replaces it with its files.
    QString vorab;
    if (QFileInfo::exists(Dateijournal::pfad()) && globalsModule::WahlenDB.isOpen() && !Db::beschaedigt()) {
        const Dateijournal::Abgleich a = Dateijournal::abgleichen();
        if (!a.erledigt)
            return {Ausgang::Abgelehnt, a.meldung + QStringLiteral(" Es wurde nichts geändert.")};
        if (!a.meldung.isEmpty())
            vorab = a.meldung + QLatin1Char(' ');
    }
    const int stand = neuerStand();

    // Back to the former database, with the reason of the failure.
    auto zurueck = [&](const QString &warum) -> Ergebnis {
        if (!DatabaseStage::reopen(datenbank))
            return {Ausgang::OhneDatenbank,
                    vorab + warum
                        + QStringLiteral(" Die Datenbank konnte nicht wieder geöffnet werden; das Programm wird "
                                         "beendet.")};
        return {Ausgang::Zurueck, vorab + warum + kBleibt};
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
    // in service keeps nothing of the files' table, and carries the
    // journal's number.
    const QString neu = freierName(datenbank, QStringLiteral(".neu"));
    QString warum = Db::alsEineDateiKopieren(gewaehlt, neu);
    if (warum.isEmpty() && beilagen.vorhanden)
        warum = Backup::tabelleEntfernen(neu);
    if (warum.isEmpty())
        warum = markieren(neu, stand);
    if (!warum.isEmpty()) {
        entfernen(neu);
        return zurueck(QStringLiteral("Die gewählte Datei %1 konnte nicht in den Ordner der Datenbank kopiert werden (%2).")
                           .arg(QFileInfo(gewaehlt).fileName(), warum));
    }
    const QString alt = freierName(datenbank, QStringLiteral(".alt"));
    const QList<Dateischreiber::Satz::Datei> dateien =
        beilagen.dateien ? beilagen.dateien->dateien() : QList<Dateischreiber::Satz::Datei>();
    if (const QString f = Dateijournal::rueckholungAnlegen(
            stand, {QFileInfo(datenbank).absoluteFilePath(), QFileInfo(alt).absoluteFilePath(),
                    QFileInfo(neu).absoluteFilePath(), QFileInfo(gewaehlt).fileName()},
            dateien);
        !f.isEmpty()) {
        entfernen(neu);
        return zurueck(f);
    }
    schritt(testing::Schritt::JournalAngelegt);
    if (const QString w = Dateischreiber::datenbankUmbenennen(datenbank, alt); !w.isEmpty()) {
        entfernen(neu);
        Dateijournal::entfernen();
        return zurueck(QStringLiteral("Die Datenbank konnte nicht ersetzt werden (%1).").arg(w));
    }
    schritt(testing::Schritt::DatenbankBeiseite);
    if (const QString w = Dateischreiber::datenbankUmbenennen(neu, datenbank); !w.isEmpty()) {
        Dateischreiber::datenbankUmbenennen(alt, datenbank);
        entfernen(neu);
        Dateijournal::entfernen();
        return zurueck(QStringLiteral("Die Datenbank konnte nicht ersetzt werden (%1).").arg(w));
    }
    schritt(testing::Schritt::KopieAnDerStelle);
    // The former file back in its place, the chosen one gone; the journal
    // goes with it unless files it names keep the copy's state.
    const auto alteZurueck = [&](bool journalBleibt = false) {
        DatabaseStage::closeConnection();
        entfernen(datenbank);
        Dateischreiber::datenbankUmbenennen(alt, datenbank);
        if (!journalBleibt)
            Dateijournal::entfernen();
    };
    QString ungeoeffnet;
    if (!hatJahrgaenge(datenbank, &ungeoeffnet) || !DatabaseStage::reopen(datenbank, &ungeoeffnet)) {
        alteZurueck();
        return zurueck(QStringLiteral("Die gewählte Datei ließ sich nicht als Datenbank öffnen (%1).").arg(ungeoeffnet));
    }
    // A damage of the former file refuses no change of this one. The copy
    // goes through the start's migration before any window reads it; one
    // that cannot be brought up to date is not worked on as if it were.
    Db::Probedatei probe;
    std::optional<Db::Error> fehler;
    bool eingerichtet = false;
    {
        // No window follows the migration's rows as a change of its own:
        // the put-back, once done, tells them the file is another one.
        const Db::OhneTabellenmeldung still;
        eingerichtet = Schema::cleanUpAndMigrate(&fehler);
    }
    if (!eingerichtet) {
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
    schritt(testing::Schritt::Eingerichtet);
    // The files last: one that cannot take its place puts back those done,
    // and the former database comes back with them.
    bool unveraendert = true;
    if (const QString f = Backup::dateienEinsetzen(beilagen, &unveraendert); !f.isEmpty()) {
        alteZurueck(!unveraendert);
        probe.aufgeben();
        return zurueck(unveraendert ? f
                                    : f + QStringLiteral(" Die Austauschtabellen passen nicht mehr zur Datenbank; das "
                                                         "Programm setzt sie beim nächsten Start zurück."));
    }
    schritt(testing::Schritt::DateienEingesetzt);
    probe.behalten();
    entfernen(alt);
    schritt(testing::Schritt::AltEntfernt);
    // The files are the backup's now: a change cut off before is over.
    Dateijournal::entfernen();
    // The picked file stays where it is: the user may want that state back
    // again after working on. The last line says which copy is in service.
    return {Ausgang::Reaktiviert, vorab
                                      + QStringLiteral("Die Sicherungskopie %1 ist jetzt als %2 in Gebrauch.")
                                            .arg(QFileInfo(gewaehlt).fileName(), QFileInfo(datenbank).fileName())};
}

} // namespace Reaktivierung
