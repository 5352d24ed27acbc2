#include "app/DatabaseStage.h"

#include "app/Preferences.h"
#include "app/Schema.h"
#include "common/dialogs/Dialogs.h"
#include "common/db/Paths.h"
#include "common/db/globalsModule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

using namespace globalsModule;

namespace DatabaseStage {

namespace {
const QString kConnection = QStringLiteral("WahlenDB");
QSqlError g_openError;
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
    WahlenDB.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
    if (!WahlenDB.open()) {
        g_openError = WahlenDB.lastError();
        return false;
    }
    // Opening is lazy in SQLite: read the header now so that a damaged or
    // foreign file is reported here and not at the first query.
    QSqlQuery probe(WahlenDB);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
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
}

bool run()
{
    QString path = QDir::fromNativeSeparators(DBPfad);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        const QString chosen = Dialogs::service().openFile(
            QStringLiteral("Wählen Sie die Datenbank (Ordalis.rbd) oder 'Abbrechen'"), Paths::programFolder(),
            QStringLiteral("rbd (*.rbd)"));
        if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) {
            path = chosen;
            DBPfad = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
            prefspeichern();
        }
    }

    if (!QFileInfo(path).isFile()) {
        MessageBoxSpec ask;
        ask.message = QStringLiteral("Soll eine neue Datenbank eingerichtet werden?");
        ask.actionCaption = QStringLiteral("Einrichten");
        ask.cancelCaption = QStringLiteral("Abbruch");
        if (Dialogs::service().ask(ask) != ask.actionCaption) {
            ok_ende = true;
            return false;
        }
        path = Paths::inProgramFolder(QStringLiteral("Ordalis.rbd"));
        DBPfad = QDir::toNativeSeparators(path);
        prefspeichern();
        const bool existed = QFileInfo(path).isFile();
        if (!openConnection(path)) {
            MsgBox(QStringLiteral("Datenbankfehler\n\nFehler beim Einrichten der Datenbank."));
            return false;
        }
        if (!existed && !Schema::createTables()) {
            // An empty file would look like a database next time: remove it
            // and end, the error has been shown.
            closeConnection();
            QFile::remove(path);
            ok_ende = true;
            return false;
        }
    } else if (!openConnection(path)) {
        const QString code = g_openError.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : g_openError.nativeErrorCode();
        DisplayDatabaseError(code, g_openError.databaseText().isEmpty() ? g_openError.text() : g_openError.databaseText());
        return false;
    }

    Schema::cleanUpAndMigrate();
    return true;
}

} // namespace DatabaseStage
