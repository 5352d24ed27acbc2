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
// (Fachvorlage aside, which the start makes) with every column of it that
// the migration does not add, and the file holds no trigger, view or index
// the program does not make (one of them would run or refuse with every
// change). Empty, or the German reason in whole sentences. Reads only; a
// schema that cannot be read is a reason too.
QString pruefen(const QSqlDatabase &db);
// Creates all tables in globalsModule::WahlenDB in one transaction;
// shows the database error and returns false on failure.
bool createTables();
// The one migration of a file that passed pruefen, at every start and for
// a backup put back into service during a run: start-up clean-up, the
// columns of older files (BlockZahlMax4, JahrgKennung and a value for every
// year group lacking one), Faecher.Art repair and the table Fachvorlage,
// as one transaction; false (after the error message and rollback) on
// failure. With fehler given the error is not shown but handed back there,
// for a caller that says in its own words what the failure means
// (Db::transaction).
bool cleanUpAndMigrate(std::optional<Db::Error> *fehler = nullptr);
} // namespace Schema
