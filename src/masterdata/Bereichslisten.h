#pragma once
// The area lists of the year groups (the code lists in the columns of
// Jahrgaenge) as the catalogue changes them: appending catalogue entries to
// one area of a year group, and a code that the catalogue renames or
// deletes, in every year group. A window that shows a list loads its year
// group anew after the commit.
#include <QString>
#include <QStringList>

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
// The list text with every entry equal to alt (letter case included)
// replaced by neu; blanks and separators stay.
QString ersetzt(const QString &liste, const QString &alt, const QString &neu);

// In every year group: removes the codes from the lists of the areas / puts
// neu for alt in all eight lists. Inside the caller's transaction.
void entfernen(const QStringList &codes, const QList<int> &areas);
void umbenennen(const QString &alt, const QString &neu);

} // namespace Bereichslisten
