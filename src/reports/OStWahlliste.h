#pragma once
// A numbered list of every student of the year group in name order, with
// class and the first three slots of his or her choice in one area:
// "Wahlen der Sportkurse" (sports) and "Wahlen zu den Profilen"
// (profiles). As many students per page as fit (49 at most).
#include "common/db/Jahrgang.h"
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace OStAuswertung::Wahlliste {

struct Schueler {
    QString name;   // "Name, Vorname"
    QString klasse;
    bool mitWahl = false;          // the student has a choice row in the area
    std::array<QString, 3> wahl;   // names of its first three slots
    Drucken::Name person {};       // the name as printed
};

struct Daten {
    QString titel;
    QString jahrgang;
    QDate heute;
    std::vector<Schueler> schueler;
};

// Students in the German name order of their surnames; the choice is the
// student's first choice row of area wahlArt, its codes named as in area
// namensArt. A failed read throws Db::Error.
Daten lade(const Jahrgang &jahrgang, int wahlArt, int namensArt, const QString &titel);

// Last line of a page: line j has its baseline at 20 + 14 j; 50 at most.
int letzteZeile(const Drucken::Seite &seite);

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite);

} // namespace OStAuswertung::Wahlliste
