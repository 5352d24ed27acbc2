#pragma once
// The upper-secondary evaluation: which report the window's choice names
// and with which input, the table of report routines, and the checks the
// window runs when it opens. Window-free: the window hands over what its
// controls hold and shows what comes back.
//
//     const Auswahl a = waehle(wahl);              // radio buttons, pop-ups
//     if (!a.laeuft()) { MsgBox(a.ablehnung); return; }   // before any dialog
//     Drucken::drucke(bericht(a, fenster), mitVorschau, 2.0);
//
// Every report has one form: it takes the page's painter, width and height
// and the Auftrag (the window's fields and the report's input), loads its
// data, plans its drawing steps and draws them.
#include "common/print/Drucken.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
struct Jahrgang;

namespace OStAuswertung {

// What the window holds when a report runs: the year group and area it was
// opened for, and the fields that single reports read.
struct Fenster {
    QString jahrgang;
    int art = 3;
    bool mitLehrer = false; // W(0)
    QString bloVon;         // W(7)
    QString bloBis;
    QString mindest = QStringLiteral("1"); // W(9)
    QString zurueck;        // W(13): dd.MM.yyyy or empty
    QString schuljahr;      // W(13)
    bool wostu = true;      // W(13)
};

// One run of a report.
struct Auftrag {
    Fenster fenster;
    // W(6): the text of Fachpop1, whole (possibly empty); W(11), W(12),
    // W(15): the profile code (three characters).
    QString text;
    // W(16): five entries, 1 and 2 the two subject codes, the others empty.
    QStringList faecher;
};

using Routine = std::function<void(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const Auftrag &auftrag)>;

// The input a report takes from the window's pop-up menus.
enum class Eingabe {
    Keine,
    Fachtext,   // Fachpop1, whole
    Profil,     // Fachpop11, first three characters; nothing runs when empty
    Faecherpaar // FachpopU(0) and (1), first three characters; both needed
};

// The list a report's rows come from: while it is empty the report has
// nothing to print, and says so before any dialog opens.
enum class Liste {
    Keine,
    Bereich, // the window's area: its subjects (its profiles in area 8)
    Profile  // the profile list
};

struct Eintrag {
    int index = 0;   // the radio button W(index)
    QString name;    // the routine's name
    Eingabe eingabe = Eingabe::Keine;
    Routine routine; // empty while the report is not part of the program
    Liste liste = Liste::Keine;
};

constexpr int AnzahlBerichte = 18;

// The report table, by radio button index (OStBerichtstabelle.cpp).
const std::array<Eintrag, AnzahlBerichte> &berichte();
// The report of the hidden profile-check button; empty while not built.
Routine kontrollBericht();

// The choice in the window.
struct Wahl {
    std::array<bool, AnzahlBerichte> W {};
    QString fachpop1;
    QString fachpop11;
    QString fachpopU0;
    QString fachpopU1;
};

// What runs: the report's index and input, or nothing and the message to
// show (empty: nothing is shown).
struct Auswahl {
    int index = -1;
    int gewaehlt = -1; // the report chosen, also when it does not run
    QString text;
    QStringList faecher;
    QString ablehnung;
    bool laeuft() const { return index >= 0; }
};

extern const QString NichtsGewaehlt;      // "Was soll gedruckt werden?"
extern const QString ZweiFaecher;         // "Bitte mindestens zwei Fächer auswählen."
extern const QString NochNichtVerfuegbar; // a report whose routine is not in the table

// The selection: the first set radio button in the order 0..10, 17, 13,
// 14, 11, 12, 15, 16 and its input; a refusal when none is set or its input
// is missing. Pure; asks and shows nothing.
Auswahl waehle(const Wahl &wahl);

// The subjects and sports the window offers for a report: the list of the
// large area of the window's area (the introductory phase's in area 6,
// else the main phase's), then the sports.
QStringList faecher(const Jahrgang &jahrgang, int art);

// What a report over the year group's students says when it has none.
QString ohneSchueler(const QString &jahrgang);

// The chosen report as a print run's report; empty when the table holds no
// routine for it, when the list its rows come from is empty (ablehnung
// names where it is filled), when the course lists of a subject have no
// subject chosen, or when the choice hands it a code (a subject, a sport,
// a profile) that the year group as stored now does not have: its report
// would print empty or wrong. ablehnung (when given) then says why
// (NochNichtVerfuegbar, the list, or the code); a failed read of the year
// group is said at once and leaves it empty. A report that finds nothing
// to print when it runs says so itself (OStLauf.h).
Drucken::Report bericht(const Auswahl &auswahl, const Fenster &fenster, QString *ablehnung = nullptr);
// For a choice that does not run (its input is missing): the message on
// the list its input is taken from when that list is empty, which the
// window says in place of what to choose; empty when it is not. Nothing
// when the year group could not be read (said at once).
std::optional<QString> leereListe(const Auswahl &auswahl, const Fenster &fenster);

// The course checks the window runs when it opens, in their order.
struct Pruefung {
    enum Art { SchKurse, SchZahl, Kurse } art = SchKurse;
    QString kursArt;
    bool operator==(const Pruefung &o) const { return art == o.art && kursArt == o.kursArt; }
};
std::vector<Pruefung> pruefungen(int area);
// Runs them on the year group (the window's) for the area; each check
// reports and rolls back its own failure, and the next one runs all the
// same.
void pruefe(const Jahrgang &jahrgang, int area);

// The catalogue kind of the names of an area's list: profiles 8, sports 7,
// subjects 3 (also the introductory phase, area 6).
int katalogArt(int area);

} // namespace OStAuswertung
