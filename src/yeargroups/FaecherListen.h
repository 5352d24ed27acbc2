#pragma once
// Saving the subject lists of the five choice areas of the current year
// group (globalsModule::Jhrg): checks every list first, asks about the
// removed codes that still have courses, then changes courses, choices,
// base courses and the year group's row in one transaction. The lists in
// memory change only after the commit.
#include <QString>

namespace FaecherListen {

struct Texte {
    QString wp12, wp34, wp14, wpa1, wpa2;
};

enum class Ergebnis { Gespeichert, Abgelehnt, Fehler };

// texte: the five list fields as typed. A code whose removal the user
// cancelled stays in its list: it is appended to the stored text, and
// texte then holds what was stored.
Ergebnis speichern(Texte &texte);

} // namespace FaecherListen
