#pragma once
// "Bestätigung der Kurswahl": one sheet per student of the year group in
// name order, with the profile and its subjects, the further courses (sports
// with their half-year), optionally the weekly hours, signature lines and
// the request to hand the sheet in. Two sheets share a page where the first
// leaves room; a sheet too long for its page goes on on the next one under
// its head line.
#include "common/db/Jahrgang.h"
#include "common/print/Schritte.h"

#include <QDate>
#include <QString>

#include <vector>

namespace OStAuswertung::Belegbogen {

struct Eintrag {
    QString name;
    qint64 stunden = 0;
};

struct Bogen {
    QString vorname;
    QString name;
    QString tutor;
    // What tells him from another student of his name (" (10a)",
    // " (Nr. 12)"); empty for every other.
    QString zusatz;
    // No profile choice; a choice of a profile the year group lacks; a
    // profile with its listed subjects.
    enum Profil { KeineWahl, Unbekannt, Gefunden } profil = KeineWahl;
    QString profilName;
    std::vector<Eintrag> profilFaecher;
    std::vector<Eintrag> kurse;
};

struct Daten {
    QString stufe;
    QString schuljahr;
    QDate heute;
    QString anfrage; // the request text, two lines
    bool wostu = true;
    std::vector<Bogen> boegen;
};

// "Bitte diesen Belegbogen auf Richtigkeit prüfen" and, on the next line,
// the return date (dd.MM.yyyy) in the German long form, or one week.
QString anfrage(const QString &zurueck);
// " (1. Halbjahr)" / " (2. Halbjahr)" for a sports course in block 1 / 2.
QString halbjahr(int art, qint64 block);
// The weekly hours of the course with that number (any year group), 0 when
// there is none. A failed read throws Db::Error.
qint64 holestunden(qint64 kursNummer);

// Students by Name; every membership outside the profile area by area;
// names as subjects (area 8 names as area 3); the stage as the year group
// stores it. A failed read throws Db::Error.
Daten lade(const Jahrgang &jahrgang, int art, const QString &schuljahr, const QString &zurueck, bool wostu);

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite);

} // namespace OStAuswertung::Belegbogen
