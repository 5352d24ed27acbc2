#pragma once
// Codes that other tables hold in columns typed by the user (class
// teachers, profile teachers, choice slots): matched there without regard
// to letter case, as the windows that show them compare them.
#include <QString>

#include <initializer_list>
#include <optional>

namespace Spalten {

// In every row of the table, each of the columns whose text equals alt,
// compared without regard to case, gets neu. Table and column names are
// program constants. Joins the caller's transaction; throws Db::Error.
void ersetzeOhneGrossKlein(const char *tabelle, std::initializer_list<const char *> spalten, const QString &alt,
                           const QString &neu);
// The same with the comparison given, and with a year group only in the
// table's rows of that year group (column Jahrgang).
void ersetze(const char *tabelle, std::initializer_list<const char *> spalten, const QString &alt, const QString &neu,
             Qt::CaseSensitivity vergleich, const std::optional<QString> &jahrgang = std::nullopt);

// The text as a value to store: empty, never NULL, when there is none
// (Qt binds a null QString as NULL).
inline QString wert(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

// Whether the database holds a table of that name (a program constant).
bool gibtTabelle(const char *tabelle);

} // namespace Spalten
