#pragma once
// Access to the school database through one connection
// (globalsModule::WahlenDB). Every statement is checked: a failing statement
// throws Db::Error. Db::transaction() runs one user action as one
// transaction; called while a transaction is open it nests as a savepoint,
// and any failure inside rolls back the whole outer action.
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <stdexcept>

namespace Db {

// A failed statement: the database's numeric code and message.
class Error : public std::runtime_error {
public:
    Error(QString code, QString message)
        : std::runtime_error(message.toStdString()), code(std::move(code)), message(std::move(message)) {}
    QString code;
    QString message;
};

// Thrown to stop an action without a database error: rolls back everything
// and shows nothing (the thrower has told the user already, if needed).
class Cancelled : public std::exception {
public:
    const char *what() const noexcept override { return "cancelled"; }
};

// Prepares, binds (positional '?' placeholders) and runs a statement.
// Throws Db::Error on failure.
QSqlQuery exec(const QString &sql, const QVariantList &params = {});
// First column of the first row, or an invalid QVariant when no row.
QVariant scalar(const QString &sql, const QVariantList &params = {});
// Current maximum of a numeric column plus 1 (new running numbers).
// The table and column names are program constants, never user input.
qint64 nextNumber(const char *table, const char *column);

// Runs fn as one transaction (or, nested, as a savepoint). On Db::Error the
// outermost level rolls back and shows "Datenbankfehler: ..."; an inner
// level rolls back its savepoint and passes the error on so the outer work
// is undone too. Returns true when fn's work was committed (or released).
bool transaction(const std::function<void()> &fn);
bool inTransaction();

// Shows the error as the shared database-error message.
void showError(const Error &e);

} // namespace Db
