#include "common/db/Db.h"

#include "common/dialogs/Dialogs.h"
#include "common/db/globalsModule.h"

#include <QSqlError>

namespace Db {

namespace {
int g_depth = 0;

[[noreturn]] void fail(const QSqlError &err)
{
    QString code = err.nativeErrorCode();
    if (code.isEmpty())
        code = QStringLiteral("-1");
    QString msg = err.databaseText();
    if (msg.isEmpty())
        msg = err.text();
    throw Error(code, msg);
}

void run(const QString &sql)
{
    QSqlQuery q(globalsModule::WahlenDB);
    if (!q.exec(sql))
        fail(q.lastError());
}
} // namespace

QSqlQuery exec(const QString &sql, const QVariantList &params)
{
    QSqlQuery q(globalsModule::WahlenDB);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q.lastError());
    for (const QVariant &v : params)
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError());
    return q;
}

QVariant scalar(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = exec(sql, params);
    if (q.next())
        return q.value(0);
    return {};
}

qint64 nextNumber(const char *table, const char *column)
{
    const QString sql = QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM %2")
                            .arg(QLatin1String(column), QLatin1String(table));
    return scalar(sql).toLongLong() + 1;
}

bool inTransaction() { return g_depth > 0; }

bool transaction(const std::function<void()> &fn)
{
    const int level = g_depth; // 0: this is the outermost action
    const bool outer = level == 0;
    const QString sp = QStringLiteral("sp%1").arg(level);
    try {
        run(outer ? QStringLiteral("BEGIN TRANSACTION") : QStringLiteral("SAVEPOINT ") + sp);
    } catch (const Error &e) {
        if (!outer)
            throw;
        showError(e);
        return false;
    }
    g_depth = level + 1;
    try {
        fn();
        g_depth = level;
        run(outer ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + sp);
        return true;
    } catch (...) {
        g_depth = level;
        QSqlQuery q(globalsModule::WahlenDB);
        if (outer) {
            q.exec(QStringLiteral("ROLLBACK"));
        } else {
            q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
            q.exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
            throw; // the outer action is undone as a whole
        }
        try {
            throw;
        } catch (const Error &e) {
            showError(e);
        } catch (const Cancelled &) {
        } catch (const std::exception &e) {
            globalsModule::ShowMessage(QStringLiteral("Interner Fehler: ") + QString::fromUtf8(e.what())
                                       + QStringLiteral("\n\nDie Änderungen wurden nicht gespeichert."));
        }
        return false;
    }
}

void showError(const Error &e)
{
    globalsModule::DisplayDatabaseError(e.code, e.message);
}

} // namespace Db
