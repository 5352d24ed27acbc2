#include "masterdata/Spalten.h"

#include "common/db/Db.h"

#include <QStringList>

namespace Spalten {

void ersetzeOhneGrossKlein(const char *tabelle, std::initializer_list<const char *> spalten, const QString &alt,
                           const QString &neu)
{
    ersetze(tabelle, spalten, alt, neu, Qt::CaseInsensitive);
}

void ersetze(const char *tabelle, std::initializer_list<const char *> spalten, const QString &alt, const QString &neu,
             Qt::CaseSensitivity vergleich, const std::optional<QString> &jahrgang)
{
    QStringList namen;
    for (const char *s : spalten)
        namen << QString::fromLatin1(s);
    const QString t = QString::fromLatin1(tabelle);
    // Qt compares the whole of Unicode without regard to case; SQLite's
    // lower() knows only ASCII, so the rows are compared here.
    QString sql = QStringLiteral("SELECT rowid, %1 FROM %2").arg(namen.join(QStringLiteral(", ")), t);
    QVariantList werte;
    if (jahrgang) {
        sql += QStringLiteral(" WHERE Jahrgang = ?");
        werte << *jahrgang;
    }
    QSqlQuery q = Db::exec(sql, werte);
    struct Aenderung {
        qint64 rowid;
        int spalte;
    };
    QList<Aenderung> aenderungen;
    while (Db::next(q))
        for (int i = 0; i < namen.size(); ++i)
            if (q.value(i + 1).toString().compare(alt, vergleich) == 0)
                aenderungen.append({q.value(0).toLongLong(), i});
    for (const Aenderung &a : aenderungen)
        Db::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(t, namen.at(a.spalte)), {neu, a.rowid});
}

bool gibtTabelle(const char *tabelle)
{
    return Db::scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                      {QString::fromLatin1(tabelle)})
        .isValid();
}

} // namespace Spalten
