#pragma once
// The subject lists a new upper-secondary year group starts with, stored in
// the database (table Fachvorlage, one row per code in order) so that a
// renamed catalogue code reaches them as it reaches every stored list.
#include <QString>
#include <QStringList>

#include <functional>

namespace Fachvorlage {

// The year-group window's list for a year group made anew, and the list of
// a year group that a student import creates.
enum class Liste { Jahrgang = 1, Schuelerimport = 2 };

// The list as stored ("Deu, Eng, …"), each code once, letter case aside;
// the program's own list while the file has none. Throws Db::Error.
QString text(Liste liste);

// The list a year group made anew starts with: of the list's codes only
// those the catalogue holds as subjects, each as the catalogue spells it
// (letter case aside; a raised-level mark is no spelling of a subject's
// code); the codes it lacks, in order, go to ohneKatalog. Throws
// Db::Error.
QString imKatalog(Liste liste, QStringList *ohneKatalog = nullptr);
// What the window says after making a year group whose list left the
// codes out; empty for none.
QString ohneKatalogMeldung(const QString &jahrgang, const QStringList &ohneKatalog);

// Creates the table with the program's lists when the file lacks it.
// Inside the caller's transaction.
void anlegen();

// Puts what ersetzen makes of each code in its place. Inside the caller's
// transaction.
void umbenennen(const std::function<QString(const QString &)> &ersetzen);

} // namespace Fachvorlage
