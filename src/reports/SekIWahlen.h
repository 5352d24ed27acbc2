#pragma once
// The choice reports of the lower-secondary evaluation: the choice sheet of
// selected students, the A1/A2 choices by subject and class (with the
// courses' classes), the choice results per subject and one subject's
// students with their substitute choices. Each report loads its data, plans
// its drawing steps (pure, tested without painting) and draws them.
#include "common/print/Schritte.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPainter;

namespace SekIBerichte {

// ---- Choice sheet of selected students ----

struct SchWahlZeile {
    QString name;        // "Name, Vorname"
    QString klasse;
    QStringList faecher; // subject names in slot order; empty slots empty
    Drucken::Name person {}; // the name as printed
};
struct SchWahlDaten {
    QString titel;       // "Kurs-Wahlen - Bereich 1/2"
    QString jahrgang;
    QDate datum;
    bool einFach = false; // A1/A2: one subject column
    std::vector<SchWahlZeile> zeilen;
};
// The selected students (list order) that still have a row in the year
// group, with their choices of the area: SchWahl_I slots, or in the large
// area (6) the subjects of SchWahl_II.
SchWahlDaten ladeSchWahl(const QString &jahrgang, const QList<qint64> &schueler, const QString &bezeichnung,
                         const QString &fuer, int art);
// At most 55 lines a page (fewer on a short page); four subjects to a line,
// a student with more goes on on a further line.
Drucken::Plan planeSchWahl(const SchWahlDaten &d, const Drucken::Seite &seite);
void DruckSchWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QList<qint64> &schueler,
                  const QString &bezeichnung, const QString &fuer, int art);

// ---- A1/A2 choices by subject and class ----

struct WahlAKurs {
    QString label;  // "Fra 1"
    QString lehrer;
    std::vector<bool> klassen; // by class column
};
struct WahlADaten {
    QString titel; // "Wahlen zum Bereich A1"
    QString jahrgang;
    QDate datum;
    QStringList klassen;
    QStringList faecher;                 // subject names
    std::vector<std::vector<int>> zahlen; // [subject][class]
    bool mitKursen = false;
    std::vector<WahlAKurs> kurse;
};
// Every subject of the area's list, every class of the year group, every
// course of the area's kind; a course's class mask gives bit j to the class
// whose order letter is the j-th after "a".
WahlADaten ladeWahlA(const QString &jahrgang, int art, bool mitKursen);
// The class columns share the width up to the totals; rows that do not fit
// go on on the next page under the repeated heads.
Drucken::Plan planeWahlA(const WahlADaten &d, const Drucken::Seite &seite);
void DruckWahlA1(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, bool mitKursen);
void DruckWahlA2(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, bool mitKursen);

// ---- Choice results per subject ----

struct WahlErgZeile {
    QString fach;              // subject name
    std::array<int, 5> zahlen; // roles 1..4, seats of the large area
};
struct WahlErgDaten {
    QString titel; // "Wahlergebnisse Wahlen Bereich 1/2"
    QString jahrgang;
    QDate datum;
    std::vector<WahlErgZeile> zeilen;
    bool ohneKurse = false; // area 6: no course to count the seats of
};
// Area 6: the seats of each subject's courses that are not "eA"; other
// areas: the choice rows in which the subject holds role r (column r).
WahlErgDaten ladeWahlErg(const QString &jahrgang, const QString &fuer, int art);
Drucken::Plan planeWahlErg(const WahlErgDaten &d, const Drucken::Seite &seite);
void DruckWahlErg(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &fuer, int art);

// ---- One subject's students with their substitute choices ----

struct ErsatzEintrag {
    QString label; // "Name, Vorname(Klasse)"
    bool zweiter = false; // from slot 4: "(2) "
    QString fach1, fach2;
    Drucken::Name name {}; // the student's name as printed
};
struct ErsatzDaten {
    QString titel;
    QString jahrgang;
    QDate datum;
    int fontSize = 10;
    QStringList wahl;                 // first or second choice
    std::vector<Drucken::Name> wahlNamen; // their names as printed, where known
    std::vector<ErsatzEintrag> ersatz; // slot 3 entries, then slot 4 entries
};
// Each part in the student order.
// The choice table must be "SchWahl_I" (slots) or "SchWahl_II" (the large
// area: every student who chose the subject); any other name reads nothing.
ErsatzDaten ladeErsatz(const QString &jahrgang, const QString &tabelle, const QString &bezeichnung,
                       const QString &fach, int art);
Drucken::Plan planeErsatz(const ErsatzDaten &d, const Drucken::Seite &seite);
// Begins no page when nobody chose the subject. With eigenesBlatt, a run
// that has begun a page already goes on to the next sheet first (each
// subject of a list on a sheet of its own).
void DruckErsatz(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &tabelle,
                 const QString &bezeichnung, const QString &fach, int art, bool eigenesBlatt = false);

} // namespace SekIBerichte
