#pragma once
// Subject-code lists as the year-group windows type and store them:
// three-character codes joined by commas.
#include <QString>
#include <QStringList>

namespace Kuerzel {
// The non-empty, trimmed fields of a comma list, in order.
QStringList codes(const QString &liste);
// Index of code in list, compared without regard to case; -1 when absent.
int indexOf(const QStringList &liste, const QString &code);
} // namespace Kuerzel

// Loads a comma list into the in-memory codes of an area.
void ladeBereich(const QString &liste, int area);
