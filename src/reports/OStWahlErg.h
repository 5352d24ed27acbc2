#pragma once
// "Wahlergebnisse": per subject of the area the students in its other and
// in its higher-level courses, per sport of the year group the students who
// chose it first. Rows that do not fit go on on the next page under the
// repeated page head and column heads.
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace OStAuswertung::WahlErg {

struct Zeile {
    QString name;
    qint64 andere = 0; // students in the other courses, or the sport's count
    qint64 eA = 0;     // students in the higher-level courses (area 3 only)
};

struct Daten {
    QString jahrgang;
    QDate heute;
    std::vector<Zeile> faecher;
    std::vector<Zeile> sport;
};

// Sums of KursSchZ over each subject's courses (base course included);
// a sport counts the year group's sports choices (area 7) with the sport
// first. A failed read throws Db::Error.
Daten lade(const QString &jahrgang, int art, const QStringList &faecher, const QStringList &sport);

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite);

} // namespace OStAuswertung::WahlErg
