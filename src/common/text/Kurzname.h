#pragma once
// The text a list or a printed column shows of a student's name in the
// width it has. The lists of the course lists (blocking and A1/A2), the
// blocking window's "nicht gesetzt:" and the printed course lists show names
// through it, so that two different students never read alike:
//   1. the full "Nachname, Vorname" when it fits;
//   2. else the whole surname with as much of the first name as fits, cut
//      ending in "." ("Köster, Sa."), but never fewer letters than tell it
//      from another first name under the same surname among the names shown
//      together (at least the initial);
//   3. else the first name keeps those letters, and the surname is cut in
//      its middle, keeping as many letters of both ends as fit
//      ("Leutheus…enberger, S.");
//   4. where two different surnames would still read alike (alike at both
//      ends), the cut moves to keep the letters where they differ.
// A name without a first name is the surname alone. Only a width too narrow
// even for "N…n, V." gives up the last rule. Pure: the caller measures
// (screen or printer font).
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace Kurzname {

struct Eintrag {
    QString nachname; // as the list writes it (the A1/A2 lists shorten "von ")
    QString vorname;
    double breite = 0; // the room for the text
    bool fett = false; // drawn bold (a student with a special status)
    int schrift = 0;   // the caller's mark of the font it is drawn in
};

// The width of a text as the entry's row draws it, in the units of breite.
using Mass = std::function<double(const QString &text, const Eintrag &eintrag)>;

// "Nachname, Vorname" (the surname alone without a first name): the text
// when there is room, and the tool tip.
QString voll(const QString &nachname, const QString &vorname);

// The texts of the names shown together, in their order.
QStringList texte(const std::vector<Eintrag> &eintraege, const Mass &mass);

} // namespace Kurzname
