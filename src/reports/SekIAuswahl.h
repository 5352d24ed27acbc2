#pragma once
// What the lower-secondary evaluation window decides without a widget: the
// presets of an area and, from the window's choices, which report runs with
// which arguments, or why none does. The window asks here first and opens a
// dialog only afterwards.
#include "common/print/Drucken.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace SekIBerichte {

// ---- Area presets ----

struct Voreinstellung {
    bool gesetzt = false; // false: tabelle, KuA and fuer stay as they are
    QString tabelle, KuA, fuer;
    bool links = false;  // reports of areas 1/2, 3/4 and the large area
    bool rechts = false; // reports of A1 and A2
};
Voreinstellung voreinstellungFuer(int art);
// Caption of report radio 4: "Fach, Schüler" in the large area.
QString beschriftungW4(int art);
// Radios of the left and the right column of the report area.
constexpr std::array<int, 7> LinkeBerichte {0, 2, 4, 5, 6, 7, 13};
constexpr std::array<int, 5> RechteBerichte {1, 3, 8, 9, 10};

// Area code of an area radio (1 to 5; 3 is the large area, 6) and back.
int artVonBereich(int bereich);
int bereichVonArt(int art); // 0 for an area without a radio

// The classes of a year group that get no class button (the thirteenth and
// later) and the sentence that names them; empty when all have one.
constexpr int KlassenKnoepfe = 12;
QString klassenOhneKnopf(const QStringList &klassen);

// ---- The dispatcher ----

// The window's state as a request reads it.
struct Fensterzustand {
    int bericht = -1; // index of the report radio that is on, -1: none
    int art = 1;      // the window's area
    QString jahrgang;
    QString tabelle, fuer, KuA, Bezeichnung = QStringLiteral("Kurse");
    std::array<QString, 3> fachpop1;
    std::array<QString, 2> fachpop4;
    QString fachkzl1;
    std::array<bool, 5> was {};
    QStringList klassen;    // captions of the pressed class buttons in button order
    QList<qint64> schueler; // selected students in list order
    bool ohneSchueler = false; // the list holds no student: none to choose, said as such
    QString schule, zusatztext;
    qint64 raOben = 0;
};

enum class Bericht {
    Keiner, SchWahl, WahlA1, WahlA2, WahlErg, Ersatz, Blockung, FachKurs, KursUeb, FachWahl, Mitteilung, KursUebKl
};

// The outcome of a request.
struct Auftrag {
    QString meldung;            // not empty: refused with this message
    Bericht bericht = Bericht::Keiner; // Keiner without a message: nothing to draw
    QStringList faecher;        // subject reports: the codes
    QString kursArt;            // course kind handed to the report; the window's KuA afterwards
    bool mitKursen = false;     // A1/A2 with the course grid
    QStringList klassen;        // class report: kl(1 .. KlAnzahl)
};
Auftrag waehle(const Fensterzustand &z);

// The report of an order as one run: the preview draws the first subject of
// a list, the printer every subject on a sheet of its own.
Drucken::Report berichtFuer(const Auftrag &a, const Fensterzustand &z);

} // namespace SekIBerichte
