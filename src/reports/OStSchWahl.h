#pragma once
// "Wahlen": every student of the year group, numbered, in name order, with
// the tutor (or class) and the courses he or she belongs to, the profile
// courses first. Courses that do not fit the line go on on the next line.
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>

#include <vector>

namespace OStAuswertung::SchWahl {

struct Kurs {
    QString label; // KursnameBl: code, number, " (teacher)"
    QString fach;  // KursFach: code (capitals on the higher level)
};

struct Schueler {
    QString name;  // "Name, Vorname"
    Drucken::Name person; // the same as printed
    qint64 nummer = 0;
    QString tutor; // Tutor, or the class when there is none
    std::vector<Kurs> kurse;
};

struct Daten {
    QString jahrgang;
    QDate heute;
    std::vector<Schueler> schueler;
};

// The students in the German name order. Memberships of areas
// 4 and 5 count only in a lower-secondary year group (seki); a membership
// whose course is gone is left out. A failed read throws Db::Error.
Daten lade(const QString &jahrgang, bool seki);

// Courses on one line before the right edge rechts: 55 apart from x 200
// with teachers, 40 apart from x 195 without.
int kurseProZeile(bool mitLehrer, qint64 rechts);
// Lines per page for the page: as many as fit, 40 at most.
int zeilenProSeite(const Drucken::Seite &seite);

Drucken::Plan plane(const Daten &d, bool mitLehrer, const Drucken::Seite &seite);

} // namespace OStAuswertung::SchWahl
