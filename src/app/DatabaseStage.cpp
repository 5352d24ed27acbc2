#include "app/DatabaseStage.h"

#include "app/Preferences.h"
#include "app/Schema.h"
#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/Paths.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "masterdata/Dateijournal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

using namespace globalsModule;

namespace DatabaseStage {

namespace testing {
std::function<bool(const QString &path)> nurLesen;
} // namespace testing

namespace {
const QString kConnection = QStringLiteral("WahlenDB");
QSqlError g_openError;
// The lock beside the database file: a second run that reaches the same
// file through another temporary folder (another single-instance lock) is
// stopped by it. Held while the connection is open.
std::unique_ptr<QLockFile> g_dbLock;
} // namespace

bool openConnection(const QString &path)
{
    if (WahlenDB.isValid() && WahlenDB.isOpen())
        WahlenDB.close();
    if (QSqlDatabase::contains(kConnection))
        WahlenDB = QSqlDatabase::database(kConnection, false);
    else
        WahlenDB = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    WahlenDB.setDatabaseName(path);
    WahlenDB.setConnectOptions(testing::nurLesen && testing::nurLesen(path)
                                   ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000;QSQLITE_OPEN_READONLY")
                                   : QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!WahlenDB.open()) {
        g_openError = WahlenDB.lastError();
        return false;
    }
    // Opening is lazy in SQLite: read the header now so that a damaged or
    // foreign file is reported here and not at the first query.
    QSqlQuery probe(WahlenDB);
    if (!Db::einrichten(WahlenDB) || !probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        g_openError = probe.lastError();
        probe = QSqlQuery();
        WahlenDB.close();
        return false;
    }
    return true;
}

void closeConnection()
{
    if (WahlenDB.isValid() && WahlenDB.isOpen())
        WahlenDB.close();
    g_dbLock.reset();
}

namespace {

// What lies at a path.
enum class Befund {
    Fehlt,     // no file
    Leer,      // a database without any table
    Fremd,     // another program's database: tables, none of ours
    Datenbank, // the school database
    Unlesbar,  // no SQLite file, damaged or empty (g_openError tells why)
};

// leerErlaubt: an empty file may be filled (the file the user just chose
// to create); elsewhere an empty file stands where a database was
// expected and is met as a damaged one.
Befund pruefe(const QString &path, bool leerErlaubt = false)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return Befund::Fehlt;
    if (!leerErlaubt && QFileInfo(path).size() == 0) {
        g_openError = QSqlError(QString(), QStringLiteral("Die Datei ist leer."), QSqlError::ConnectionError,
                                QString::number(26)); // SQLITE_NOTADB
        return Befund::Unlesbar;
    }
    if (!openConnection(path))
        return Befund::Unlesbar;
    Befund b = Befund::Leer;
    QSqlQuery q(WahlenDB);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        g_openError = q.lastError();
        b = Befund::Unlesbar;
    }
    try {
        while (b != Befund::Unlesbar && Db::next(q)) {
            if (Schema::isTableName(q.value(0).toString()))
                b = Befund::Datenbank;
            else if (b == Befund::Leer)
                b = Befund::Fremd;
        }
    } catch (const Db::Error &e) {
        // The schema stops on a damaged page: the file is not taken.
        g_openError = QSqlError(QString(), e.message, QSqlError::StatementError, e.code);
        b = Befund::Unlesbar;
    }
    q = QSqlQuery();
    // The school database stays open for the run: opening it again would
    // read its schema a second time.
    if (b != Befund::Datenbank)
        closeConnection();
    return b;
}

bool keineDatenbank(Befund b) { return b == Befund::Fehlt || b == Befund::Leer || b == Befund::Fremd; }

// The lock of the database file for the run. Empty when taken (or when
// no lock file can be made in the file's folder, which does not stop the
// start); else what is said: the file, the computer that holds it, where
// the lock tells it, and how a lock left by a crash is freed. The file may
// lie on a shared drive, so a lock that names no process of this computer
// may still be held by a run elsewhere: it keeps refusing.
QString sperren(const QString &path)
{
    g_dbLock.reset();
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0); // held for the whole run; only a dead owner frees it
    if (lock->tryLock(0)) {
        g_dbLock = std::move(lock);
        return {};
    }
    if (lock->error() != QLockFile::LockFailedError)
        return {};
    qint64 pid = 0;
    QString rechner, programm;
    QString wer;
    if (!lock->getLockInfo(&pid, &rechner, &programm) || rechner.isEmpty())
        wer = QStringLiteral("Ihre Sperrdatei nennt keinen Rechner.");
    else if (rechner == QSysInfo::machineHostName())
        wer = QStringLiteral("Es läuft auf diesem Rechner („%1“), vielleicht für einen anderen Benutzer.").arg(rechner);
    else
        wer = QStringLiteral("Es läuft auf dem Rechner „%1“.").arg(rechner);
    const QString datei = QDir::toNativeSeparators(path);
    return QStringLiteral("Die Datenbank „%1“ ist schon in einem anderen Programm geöffnet. %2 Sie kann nur in einem "
                          "Programm zur Zeit benutzt werden.\n\nIst das Programm dort abgestürzt, ist die Datenbank "
                          "frei, sobald die Sperrdatei „%3“ gelöscht ist. Bitte vorher sicherstellen, dass es auf "
                          "keinem Rechner mehr mit dieser Datenbank läuft.")
        .arg(datei, wer, datei + QStringLiteral(".lock"));
}

void zeigeOeffnungsfehler()
{
    const QString code = g_openError.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : g_openError.nativeErrorCode();
    DisplayDatabaseError(code, Db::aufDeutsch(code, g_openError.databaseText().isEmpty() ? g_openError.text()
                                                                                          : g_openError.databaseText()));
}

const QString kEinrichtenFehler = QStringLiteral("Datenbankfehler\n\nFehler beim Einrichten der Datenbank.");

} // namespace

bool reopen(const QString &path, QString *warum)
{
    if (!openConnection(path)) {
        if (warum)
            *warum = Db::grund(g_openError.nativeErrorCode(), g_openError.databaseText().isEmpty()
                                                                  ? g_openError.text()
                                                                  : g_openError.databaseText());
        return false;
    }
    sperren(path);
    return true;
}

namespace {

// Why the program cannot work on the file, as the way back says it.
struct Grund {
    QString satz;  // the question's sentence, naming the file
    QString vorab; // what the explanation says before the backups (empty: nothing)
};

Grund beschaedigt(const QString &path)
{
    return {QStringLiteral("Die Datenbank „%1“ ist beschädigt oder keine Datenbank; das Programm kann sie nicht öffnen.")
                .arg(QDir::toNativeSeparators(path)),
            QString()};
}

// The start's clean-up and migration could not write the file (read only,
// held by another program): the database's reason follows.
Grund nichtEingerichtet(const QString &path, const Db::Error &fehler)
{
    return {QStringLiteral("Die Datenbank „%1“ kann beim Start nicht für dieses Programm eingerichtet werden; das "
                           "Programm kann mit ihr nicht arbeiten.")
                .arg(QDir::toNativeSeparators(path)),
            fehler.message};
}

// The file lacks a table of the program, or brings a trigger, view or
// index it does not make (Schema::pruefen): it is not worked on.
Grund unvollstaendig(const QString &path, const QString &aufbau)
{
    return {QStringLiteral("Die Datenbank „%1“ ist keine vollständige Wahl-Datenbank dieses Programms; das Programm "
                           "arbeitet nicht mit ihr.")
                .arg(QDir::toNativeSeparators(path)),
            aufbau};
}

// The database file cannot be worked on: said in German with the file and
// the backup folder, and the way back offered until it is taken or the
// user ends. true: a backup is the database now (befund tells what lies at
// the path then).
bool zurueckZurSicherung(const QString &path, Befund &befund, const Rueckweg &rueckweg, const Grund &grund)
{
    for (;;) {
        MessageBoxSpec frage;
        frage.message = grund.satz;
        frage.explanation = QStringLiteral("Die Sicherungskopien liegen im Ordner %1. „Sicherungskopie reaktivieren“ "
                                           "setzt eine von ihnen an ihre Stelle; die Datei selbst wird vorher "
                                           "unverändert gesichert.")
                                .arg(QDir::toNativeSeparators(SicherungsPfad));
        if (!grund.vorab.isEmpty())
            frage.explanation = grund.vorab + QStringLiteral("\n\n") + frage.explanation;
        frage.actionCaption = QStringLiteral("Sicherungskopie reaktivieren");
        frage.cancelCaption = QStringLiteral("Beenden");
        if (Dialogs::service().ask(frage) != frage.actionCaption) {
            // There is no database to back up at the end.
            ok_ende = true;
            return false;
        }
        switch (rueckweg()) {
        case Reaktivierung::Ausgang::Reaktiviert:
            befund = pruefe(path);
            if (befund == Befund::Datenbank)
                return true;
            break;
        case Reaktivierung::Ausgang::OhneDatenbank:
            ok_ende = true;
            return false;
        case Reaktivierung::Ausgang::Abgelehnt:
        case Reaktivierung::Ausgang::Zurueck:
            break; // the way back said why; asked again
        }
    }
}

// A code change cut off in the last run (the program killed between its
// files in place and its COMMIT) leaves files out of step with the
// database: they are brought back in step, or named. Always true.
bool dateienAbgleichen(bool rueckholungErledigt)
{
    // A put-back's journal left has been said already.
    if (!rueckholungErledigt)
        return true;
    const Dateijournal::Abgleich a = Dateijournal::abgleichen();
    if (!a.meldung.isEmpty())
        MsgBox(a.meldung);
    return true;
}

} // namespace

namespace {

// Files a put-back leaves beside the database while it swaps them: the
// former database ("Ordalis.rbd.alt") before the copy on its way in
// ("Ordalis.rbd.neu"), each newest first.
QFileInfoList daneben(const QString &path)
{
    const QFileInfo db(path);
    const QString name = db.fileName();
    QFileInfoList out;
    for (const QString &endung : {QStringLiteral(".alt"), QStringLiteral(".neu")})
        for (const QFileInfo &f : db.dir().entryInfoList({name + endung + QLatin1Char('*')}, QDir::Files, QDir::Time)) {
            const QString rest = f.fileName().mid(name.size() + endung.size());
            if (std::all_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isDigit(); }))
                out << f;
        }
    return out;
}

QString genannt(const QFileInfoList &dateien)
{
    QStringList namen;
    for (const QFileInfo &f : dateien)
        namen << QStringLiteral("„%1“ (geändert am %2)")
                     .arg(f.fileName(), f.lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    return namen.join(QStringLiteral(", "));
}

// The database missing with a database beside its name: that one is named
// and may take its place before anything else is offered.
void danebenAnbieten(const QString &path, Befund &befund)
{
    if (befund != Befund::Fehlt || path.isEmpty())
        return;
    const QFileInfoList liegen = daneben(path);
    if (liegen.isEmpty())
        return;
    MessageBoxSpec frage;
    frage.message = QStringLiteral("Die Datenbank „%1“ fehlt. Daneben liegt %2: wohl die Datenbank eines abgebrochenen "
                                   "Reaktivierens einer Sicherungskopie.")
                        .arg(QDir::toNativeSeparators(path), genannt(liegen));
    frage.explanation = QStringLiteral("„Verwenden“ setzt „%1“ als „%2“ ein. Eine neue Datenbank enthält keine dieser "
                                       "Daten.")
                            .arg(liegen.first().fileName(), QFileInfo(path).fileName());
    frage.actionCaption = QStringLiteral("Verwenden");
    frage.cancelCaption = QStringLiteral("Nicht verwenden");
    if (Dialogs::service().ask(frage) != frage.actionCaption)
        return;
    const QString von = liegen.first().absoluteFilePath();
    errno = 0;
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString warum = Dateischreiber::grund(errno);
        MsgBox(QStringLiteral("Die Datei „%1“ konnte nicht in „%2“ umbenannt werden (%3).")
                   .arg(QDir::toNativeSeparators(von), QFileInfo(path).fileName(),
                        warum.isEmpty() ? QStringLiteral("Systemfehler") : warum));
        return;
    }
    for (const QString &e : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(von + e))
            QFile::rename(von + e, path + e);
    befund = pruefe(path);
}

} // namespace

bool run(const Rueckweg &rueckweg)
{
    QString path = QDir::fromNativeSeparators(DBPfad);
    // Where the database is looked for (the stored path, else the default).
    const QString ort = path.isEmpty() ? Paths::inProgramFolder(QStringLiteral("Ordalis.rbd")) : path;
    // A put-back cut off in the last run is finished or undone before the
    // database is looked at.
    bool rueckholungErledigt = true;
    {
        const Dateijournal::Abgleich a = Dateijournal::rueckholungAbgleichen(ort);
        rueckholungErledigt = a.erledigt;
        if (!a.meldung.isEmpty())
            MsgBox(a.meldung);
    }
    Befund befund = pruefe(path);
    danebenAnbieten(ort, befund);
    if (path.isEmpty() && befund != Befund::Fehlt) {
        path = Paths::inProgramFolder(QStringLiteral("Ordalis.rbd"));
        DBPfad = QDir::toNativeSeparators(path);
        prefspeichern();
    }
    // A file without the program's tables (another program's) counts as no
    // database.
    if (keineDatenbank(befund)) {
        const QString chosen = Dialogs::service().openFile(
            QStringLiteral("Wählen Sie die Datenbank (Ordalis.rbd) oder 'Abbrechen'"), Paths::programFolder(),
            QStringLiteral("rbd (*.rbd *.rbd.alt* *.rbd.neu*)"));
        if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) {
            path = chosen;
            DBPfad = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
            prefspeichern();
            befund = pruefe(path);
        }
    }

    if (keineDatenbank(befund)) {
        MessageBoxSpec ask;
        ask.message = QStringLiteral("Soll eine neue Datenbank eingerichtet werden?");
        // Never hidden behind a new database: what lies beside its place.
        if (const QFileInfoList liegen = daneben(ort); !liegen.isEmpty())
            ask.explanation = QStringLiteral("Neben %1 liegt %2, vielleicht die Datenbank eines "
                                             "abgebrochenen Reaktivierens; eine neue Datenbank enthält ihre Daten nicht.")
                                  .arg(QDir::toNativeSeparators(ort), genannt(liegen));
        ask.actionCaption = QStringLiteral("Einrichten");
        ask.cancelCaption = QStringLiteral("Abbruch");
        if (Dialogs::service().ask(ask) != ask.actionCaption) {
            ok_ende = true;
            return false;
        }
        path = Paths::inProgramFolder(QStringLiteral("Ordalis.rbd"));
        DBPfad = QDir::toNativeSeparators(path);
        prefspeichern();
        befund = pruefe(path, true);
        if (befund == Befund::Fremd || befund == Befund::Unlesbar) {
            // Never write the program's tables into another program's file.
            MsgBox(kEinrichtenFehler + QStringLiteral("\n\nIm Programmordner liegt schon eine Datei „Ordalis.rbd“, "
                                                      "die keine Wahl-Datenbank ist."));
            return false;
        }
    }
    const bool schaden = befund == Befund::Unlesbar && Db::istSchaden(g_openError.nativeErrorCode());
    if (befund == Befund::Unlesbar && (!schaden || !rueckweg)) {
        zeigeOeffnungsfehler();
        return false;
    }

    // Another run's file is neither replaced nor opened.
    if (const QString gesperrt = sperren(path); !gesperrt.isEmpty()) {
        closeConnection();
        MsgBox(gesperrt);
        ok_ende = true;
        return false;
    }

    if (schaden && !zurueckZurSicherung(path, befund, rueckweg, beschaedigt(path))) {
        closeConnection();
        return false;
    }

    if (befund != Befund::Datenbank) {
        // Fehlt or Leer: the file is made (or filled) here.
        const bool neu = befund == Befund::Fehlt;
        if (!openConnection(path)) {
            MsgBox(kEinrichtenFehler);
            return false;
        }
        if (!Schema::createTables()) {
            // A file without tables would only lead here again: a file made
            // now goes, and the program ends; the error has been shown.
            closeConnection();
            if (neu)
                QFile::remove(path);
            ok_ende = true;
            return false;
        }
    } else if (!WahlenDB.isOpen() && !openConnection(path)) {
        zeigeOeffnungsfehler();
        return false;
    }

    // A file the start cannot bring up to date is not read as if it were
    // (every year group would fail on the missing column): the way back, as
    // for a damaged file, or the end.
    // True: a backup went into service, to be read anew; false: the end.
    const auto zurueck = [&](const Grund &grund) {
        if (!rueckweg) {
            closeConnection();
            MsgBox(grund.satz + QStringLiteral("\n\n") + grund.vorab);
            ok_ende = true;
            return false;
        }
        if (!zurueckZurSicherung(path, befund, rueckweg, grund)) {
            closeConnection();
            return false;
        }
        return true;
    };
    for (;;) {
        if (const QString aufbau = Schema::pruefen(WahlenDB); !aufbau.isEmpty()) {
            if (!zurueck(unvollstaendig(path, aufbau)))
                return false;
            continue;
        }
        std::optional<Db::Error> fehler;
        if (Schema::cleanUpAndMigrate(&fehler))
            return dateienAbgleichen(rueckholungErledigt);
        // A damage met on the way is said, and the run goes on reading, with
        // the way back in the first menu.
        if (!fehler || Db::istSchaden(fehler->code)) {
            if (fehler)
                Db::showError(*fehler);
            return dateienAbgleichen(rueckholungErledigt);
        }
        if (!zurueck(nichtEingerichtet(path, *fehler)))
            return false;
    }
}

} // namespace DatabaseStage
