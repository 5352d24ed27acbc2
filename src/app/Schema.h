#pragma once
// The ten tables of the school database and the clean-up, migration and
// repair that run at every start.
#include "common/db/Db.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

namespace Schema {
// The CREATE TABLE statements, in creation order.
const QStringList &createStatements();
// Table names in creation order (also the fixed set a variable table name
// may take).
const QStringList &tableNames();
bool isTableName(const QString &name);
// What a start checks before it works on a database file, and a backup
// must pass before it is put back: every table of the program is there
// (Fachvorlage aside, which the start makes), and the file holds no
// trigger, view or index the program does not make (one of them would
// run or refuse with every change). Empty, or the German reason in whole
// sentences. Reads only; a schema that cannot be read is a reason too.
QString pruefen(const QSqlDatabase &db);
// Creates all tables in globalsModule::WahlenDB in one transaction;
// shows the database error and returns false on failure.
bool createTables();
// Start-up clean-up, BlockZahlMax4 and JahrgKennung migration and
// Faecher.Art repair, as one transaction; false (after the error message and
// rollback) on failure. With fehler given the error is not shown but handed
// back there, for a caller that says in its own words what the failure
// means (Db::transaction).
bool cleanUpAndMigrate(std::optional<Db::Error> *fehler = nullptr);
// The JahrgKennung column and a value for every year group lacking one (part
// of cleanUpAndMigrate; also for a backup put back into service during a
// run). False on failure, after the error message or with it in fehler.
bool kennungenNachtragen(std::optional<Db::Error> *fehler = nullptr);
} // namespace Schema
