#pragma once
// "Wahlen der Sportkurse": every student of the year group in name order,
// numbered, with class and the first three sports of his or her sports
// choice. As many students per page as fit (49 at most).
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace OStAuswertung::SportWahl {

struct Schueler {
    QString name;   // "Name, Vorname"
    QString klasse;
    bool mitWahl = false;          // the student has a sports choice
    std::array<QString, 3> sport;  // names of its first three slots
};

struct Daten {
    QString jahrgang;
    QDate heute;
    std::vector<Schueler> schueler;
};

// Students in the German name order of their surnames; the sports choice
// is the student's first area-7 choice row. A failed read throws Db::Error.
Daten lade(const QString &jahrgang);

// Last line of a page: line j has its baseline at 20 + 14 j; 50 at most.
int letzteZeile(const Drucken::Seite &seite);

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite);

} // namespace OStAuswertung::SportWahl
