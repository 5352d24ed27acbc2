#pragma once
// Subject-code lists as the year-group windows type and store them:
// three-character codes joined by commas.
#include <QString>
#include <QStringList>

#include <optional>

namespace Kuerzel {
// The non-empty, trimmed codes of a comma list, in order.
QStringList codes(const QString &liste);
// Index of code in list, compared without regard to case; -1 when absent.
int indexOf(const QStringList &liste, const QString &code);
// The code in code's place after a list changed from vorher to nachher:
// code while nachher holds it; after a rename (a list as long, holding at
// code's place a code vorher did not) the new code; else empty. Compared
// as written.
QString anStelle(const QStringList &vorher, const QStringList &nachher, const QString &code);
// A list field typed over (getippt) the text it showed as stored (geladen),
// when the stored text has become gespeichert: the typed text with every
// code renamed meanwhile renamed in it (a list as long, each changed place
// holding a code geladen did not; letter case ignored in the typed text),
// the rest as typed. Nothing when the stored list changed otherwise (a code
// added, dropped or moved): the typed list would undo that.
std::optional<QString> umbenennungenUebernehmen(const QString &geladen, const QString &gespeichert,
                                                const QString &getippt);
} // namespace Kuerzel
