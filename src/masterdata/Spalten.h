#pragma once
// Small helpers of the master-data routines for the columns they write.
#include <QString>

namespace Spalten {

// The text as a value to store: empty, never NULL, when there is none
// (Qt binds a null QString as NULL).
inline QString wert(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

// Whether the database holds a table of that name (a program constant).
bool gibtTabelle(const char *tabelle);

} // namespace Spalten
