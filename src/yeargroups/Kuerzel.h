#pragma once
// Subject-code lists as the year-group windows type and store them:
// three-character codes joined by commas.
#include <QString>
#include <QStringList>

namespace Kuerzel {
// The non-empty, trimmed codes of a comma list, in order.
QStringList codes(const QString &liste);
// Index of code in list, compared without regard to case; -1 when absent.
int indexOf(const QStringList &liste, const QString &code);
} // namespace Kuerzel
