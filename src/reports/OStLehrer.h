#pragma once
// "Kurse - Lehrereinsatz": per subject of the area the teacher of each of
// its numbered courses, higher level first, per sport the teachers of its
// courses, columns without a course shaded; below, the profiles with their
// subjects and teachers. Rows that do not fit go on on the next page under
// the repeated heads.
#include "common/db/Jahrgang.h"
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace OStAuswertung::Lehrer {

// A subject or sport: the teacher codes of its numbered courses, as many
// as it has.
struct Zeile {
    QString name;
    QStringList eA;     // higher-level courses (subjects, not in area 6)
    QStringList andere; // other courses of the area, or the sport's courses
    int anzahl() const { return int(eA.size() + andere.size()); }
};

struct Profil {
    QString name;
    std::array<QString, 5> fach;
    std::array<QString, 5> lehrer;
};

struct Daten {
    QString jahrgang;
    QDate heute;
    int art = 3;
    std::vector<Zeile> faecher; // every subject of the list, in list order
    std::vector<Zeile> sport;   // every sport of the list
    std::vector<Profil> profile;
};

// Names are looked up only for rows with a numbered course. A failed read
// throws Db::Error.
Daten lade(const Jahrgang &jahrgang, int art, const QStringList &faecher, const QStringList &sport);

// Course columns and their width: n = min(14, max(maxS, maxE + maxK)),
// c = 72 - 3n.
struct Spalten {
    int maxE = 0, maxK = 0, maxS = 0;
    int n = 0;
    int c = 72;
};
Spalten spalten(const Daten &d);

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite);

} // namespace OStAuswertung::Lehrer
