#pragma once
// "Kurse": per subject of the area the students, courses and average
// course size on the basic level and the weekly hours of both levels.
// Rows that do not fit go on on the next page under the repeated heads.
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace OStAuswertung::Bedarf {

// One level of a subject: the sum of its course sizes (base course
// included), the hours of its first course, its numbered courses.
struct Niveau {
    qint64 schueler = 0;
    qint64 stunden = 0;
    qint64 kurse = 0;
};

struct Fach {
    QString name;
    Niveau grund; // every course kind but "eA"
    Niveau eA;
    qint64 grundStunden() const { return grund.stunden * grund.kurse; }
    qint64 gesamtStunden() const { return grundStunden() + eA.stunden * eA.kurse; }
};

struct Daten {
    QString jahrgang;
    QDate heute;
    std::vector<Fach> faecher; // subjects with students only
};

// The average course size as printed: students / courses to one decimal,
// halves away from zero ("4.0", "2.3"); empty when either is 0.
QString schnitt(qint64 schueler, qint64 kurse);

// Subjects of the list in list order; a subject without students at
// either level is left out (and its name not looked up). A failed read
// throws Db::Error.
Daten lade(const QString &jahrgang, int art, const QStringList &faecher);

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite);

} // namespace OStAuswertung::Bedarf
