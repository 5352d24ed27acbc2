#pragma once
// The area lists of the year groups (the code lists in the columns of
// Jahrgaenge) as the catalogue changes them: appending catalogue entries to
// one area of a year group, and a code that the catalogue renames or
// deletes, in every year group. A window that shows a list loads its year
// group anew after the commit.
#include "masterdata/Kuerzelregel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Bereichslisten {

// What an append did; meldung: why nothing was stored (else empty).
struct Ergebnis {
    bool gespeichert = false;
    QString meldung;
};

// Appends to the list of the area (1 to 7) of the year group each code that
// it does not hold yet (compared without regard to case), under the rules
// of the year-group window's list save: the whole list is refused when it
// would break them. Each appended code of an area with courses gets its
// base course unless the area has a course of it. One transaction.
Ergebnis einfuegen(const QString &jahrgang, int area, const QStringList &codes);

// The list text without the entries equal to one of the codes (letter case
// included); unchanged when it holds none.
QString ohne(const QString &liste, const QStringList &codes);
// The list text with every entry replaced by what ersetzen makes of it
// (the entry given trimmed); blanks and separators stay.
QString ersetzt(const QString &liste, const std::function<QString(const QString &)> &ersetzen);

// The list text of the area (1 to 8) with every code that the catalogue
// holds in another letter case spelled as the catalogue spells it (a
// subject's for areas 1 to 6, a sport's for 7; for 8 the profiles of the
// year group, Kuerzelregel::eintraege); a raised-level mark is no spelling
// of a subject's code and, like a code the catalogue lacks, stays as it
// is, and so do blanks and separators. Reads; throws Db::Error.
QString wieImKatalog(const QString &liste, int area, const QString &jahrgang = QString());
// The codes of the list text as a save stores them, each with the
// spelling the list held it in before (vorher, the stored list text; empty
// when it held none): for Kuerzelregel::angleichen.
QList<Kuerzelregel::Schreibweise> schreibweisen(const QString &vorher, const QString &liste);
// The list text of a year group made anew (an import, the template): of
// its codes only those the catalogue holds, of the area's kind as
// wieImKatalog reads it, each as the catalogue spells it; the others are
// taken out (the codes left keep their places and separators) and go to
// ohneKatalog, each once, letter case aside. Reads; throws Db::Error.
QString imKatalog(const QString &liste, int area, QStringList *ohneKatalog = nullptr);

// Whether the list text holds an entry equal to the code (letter case
// included).
bool enthaelt(const QString &liste, const QString &code);
// The list text with the code in front ("Bio, " + list; an empty list
// becomes "Bio, "); unchanged when the code is empty or already an entry.
QString vorn(const QString &liste, const QString &code);

// In every year group: removes the codes from the lists of the areas / puts
// what ersetzen makes of each entry in its place (ersetzt()), or only in the
// year group given. Inside the caller's transaction.
void entfernen(const QStringList &codes, const QList<int> &areas);
void umbenennen(const std::function<QString(const QString &)> &ersetzen, const QList<int> &areas,
                const std::optional<QString> &jahrgang = std::nullopt);

} // namespace Bereichslisten
