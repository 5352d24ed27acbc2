/*
 * Looks the table up in SQLite's own schema list; a row found means it exists.
 */
#include "masterdata/Spalten.h"

#include "common/db/Db.h"

namespace Spalten {

bool gibtTabelle(const char *tabelle)
{
    return Db::scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                      {QString::fromLatin1(tabelle)})
        .isValid();
}

} // namespace Spalten
