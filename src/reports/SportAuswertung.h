#pragma once
// The sports evaluation without its window: the students and classes it
// lists, the sports courses with their movement-field filter, the data of
// one course and its save, and the choice of report. Every routine takes
// the year group the window was opened for (its name, or what the window's
// value holds); none reads the current one.
//
//     const Auswahl a = waehle(wahl);            // radio buttons, fields, lists
//     if (!a.laeuft()) { if (!a.ablehnung.isEmpty()) MsgBox(a.ablehnung); return; }
//     Drucken::drucke(bericht(a, {wert.name, wert.liste(7)}), mitVorschau, 2.0);
#include "common/db/Formular.h"
#include "common/print/Drucken.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace SportAuswertung {

// ---- Students ----

struct Schueler {
    qint64 nummer = 0;
    QString name, vorname, klasse;
    QString zusatz = {}; // what tells him from a twin of the year group
};
// The students of the year group in the German name order (equal names in
// stored order); with a class only those whose class is that one, letter
// case ignored. A failed read throws Db::Error.
std::vector<Schueler> schueler(const QString &jahrgang, const QString &klasse = QString());

// ---- Sports courses ----

// One row of the course list.
struct KursZeile {
    qint64 nummer = 0; // KursNummer
    QString kuerzel;   // "Vol 2"
    QString lehrer;
    QString sportart;  // the sport's catalogue name, or the code
};
// The movement field of a course: its own BewFeld when that is 1 to 7,
// else the sport's (the first catalogue row of the code with Art 7), else 0.
int bewegungsfeld(const QVariant &kursFeld, const QVariant &sportFeld);
// The sports courses of the year group but the base courses, by sport code
// (one sport's courses in stored order); filter 0 takes all, 1..7 one
// movement field. A code missing from the catalogue stands for its name
// and is reported once (melden), not when the list is only read anew. A
// failed read throws Db::Error.
std::vector<KursZeile> kursListe(const QString &jahrgang, int filter, bool melden = true);

// The stored data of a course.
struct KursDaten {
    qint64 nummer = 0;
    QString fach, kursNr, lehrer, stuPla, ort;
};
// The course with that key; nothing when there is none. A failed read
// throws Db::Error.
std::optional<KursDaten> kurs(qint64 kursNummer);
// The year group's course the course data shows, as loaded: what its save
// writes over ("der Kurs Vol 2"). A failed read throws Db::Error.
Db::Formular formular(const QString &jahrgang, const KursDaten &k);

// What the course-data fields hold when they are saved.
struct Eingabe {
    QString kurs1; // its first three characters are the sport code
    QString stpl;
    QString lehrerk;
    QString ort;
};
extern const QString KuerzelDreistellig; // "Das Kürzel der Sportart muss 3-stellig sein."
// The message for a code that another sports course of the year group
// already has with the same course number.
QString schonVorhanden(const QString &code, const QString &kursNr);
// The message for a code written like a known one but for letter case.
QString nurAndersGeschrieben(const QString &code, const QString &bekannt);
// Sport codes are one code only when written alike, as the catalogue, the
// course list and the reports take them ("Vol" and "VOL" are two). So a new
// code that is written like a known one (the course's own, another sports
// course's of the year group, a sport of the catalogue) but for letter case
// is refused: the course would drop out of every list of its sport.
// Writes those of sport code, timetable text, teacher and place of the
// loaded course (kurs, formular()) that the user changed, as typed (the
// teacher as the register spells him), in one transaction, each over the
// value loaded. Nothing happens without a loaded course (none chosen).
// Refused with a message: a new sport code of fewer than three characters
// (or with a blank), one that differs from a known one only in letter
// case, and one that another sports course of the year group has with the
// same course number; a teacher the register does not hold; the course
// gone, a changed field changed elsewhere too, the database replaced
// (Db::Veraltet, for Speicherstand). True when the course was written.
bool speichern(const QString &jahrgang, const Db::Formular &kurs, const Eingabe &e);

// ---- The choice of report ----

enum class Bericht {
    Keiner,
    SchWahl,  // W(0): the selected students with their sports choices
    WahlErg,  // W(2): choices per sport and role
    Ersatz,   // W(4): per code the choosers and substitute choosers
    Blockung, // W(5): the placed courses by block
    FachWahl, // W(8): per code its courses with their students
    FachKurs, // W(6): one page per selected course
    KursUeb,  // W(7): the placed courses by block with their students
};

// What the window holds when a report runs.
struct Wahl {
    std::array<bool, 9> W {}; // radio buttons by index; 1 and 3 do not exist
    QString fachpop1, fachkzl1;  // W(4)
    QString fachpop2, fachkzl11; // W(8)
    QList<qint64> schueler; // selected rows of the student list, in list order
    QList<qint64> kurse;    // selected rows of the course list, in list order
    // The year group, and whether its lists are empty: nothing to choose
    // is said as such, not as nothing chosen.
    QString jahrgang;
    bool ohneSchueler = false;
    bool ohneKurse = false;
};

// The report and its input, or nothing and the message to show (empty:
// nothing is shown).
struct Auswahl {
    Bericht bericht = Bericht::Keiner;
    QStringList codes;
    QList<qint64> schueler;
    QList<qint64> kurse;
    QString ablehnung;
    bool laeuft() const { return bericht != Bericht::Keiner; }
    bool operator==(const Auswahl &o) const
    {
        return bericht == o.bericht && codes == o.codes && schueler == o.schueler && kurse == o.kurse
            && ablehnung == o.ablehnung;
    }
};

extern const QString NichtsGewaehlt;  // "Was soll gedruckt werden?"
extern const QString KeineSchueler;   // "Es sind keine Schüler ausgewählt"
extern const QString KeineKurse;      // "Es sind keine Kurse ausgewählt"

// The sports codes of a pop-up and its field: the pop-up's code when one is
// chosen, else the field's non-empty fields at "," of its first 20, each
// trimmed, letter case kept.
QStringList codes(const QString &popup, const QString &feld);
// The first chosen radio button in the order 0, 2, 4, 5, 8, 6, 7 with its
// input. Pure; shows and asks nothing.
Auswahl waehle(const Wahl &wahl);

// The window's year group and its sports list when the report runs.
struct Fenster {
    QString jahrgang;
    QStringList sportliste;
};
// The chosen report as one print run. W(4) and W(8) draw their first code
// in the preview and each code on a sheet of its own on the printer.
Drucken::Report bericht(const Auswahl &auswahl, const Fenster &fenster);

} // namespace SportAuswertung
