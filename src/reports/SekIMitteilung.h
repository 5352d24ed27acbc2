#pragma once
// The letter to students about their course assignments: one half-page
// letter per selected student, two to a page where they fit.
#include "common/print/Schritte.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPainter;

namespace SekIBerichte {

struct Brief {
    QString vorname, name, klasse;
    QStringList faecher; // subject names of the assigned courses of the ticked areas
    // " (Nr. 12)" for one of two students of a name in one class, whom the
    // class on the letter does not tell apart; else empty.
    QString zusatz = {};
};
struct MitteilungDaten {
    QString schule;
    QDate datum;
    QString titel;      // "Mitteilung über Kurs-Wahlen"
    QString zusatztext; // closing text; may hold line breaks
    qint64 oben = 0;    // top margin
    int fontSize = 10;
    std::vector<Brief> briefe;
};

// What the window hands the letter.
struct MitteilungAuftrag {
    QString jahrgang;
    QList<qint64> schueler; // selected, in list order
    QString schule, zusatztext, bezeichnung;
    std::array<bool, 5> was {}; // area 1/2, 3/4, the large area, A1, A2
    qint64 oben = 0;
};

// "Kurse" gives "Kurs", "Gruppen" stays.
QString titelLabel(const QString &bezeichnung);
// One letter per selected student who still exists (a student deleted
// since the list was filled gets none), with the subjects of his course
// memberships in the year group whose area is ticked, by area.
MitteilungDaten ladeMitteilung(const MitteilungAuftrag &a);
// The first letter of a page starts below the top margin, the second at 440
// or, after a long first letter, below it; a letter that would leave the
// page starts the next one.
Drucken::Plan planeMitteilung(const MitteilungDaten &d, const Drucken::Seite &seite);
void Mitteilung(QPainter *&g, qint64 w, qint64 h, const MitteilungAuftrag &a);

} // namespace SekIBerichte
