#pragma once
// The course overview print: every course of one subject in a year group's
// area with its teacher and members, in columns, one row of
// courses under the other. A column too long for a page continues on the
// next page.
#include "common/print/Spaltenband.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace KursUebersicht {

struct Kurs {
    QString label;      // "Deu 1 (MUE)"
    qint64 nummer = 0;  // KursNummer
    QStringList members; // "Name, Vorname(Klasse)"
    // The same members as names to print (surname as in the label); empty
    // where a member has no student row.
    std::vector<Drucken::Name> namen;
    // The course row as stored.
    QString fach;
    QString kursArt;
    QString kursNr;
    QString lehrer;
    qint64 block = 0;
};

// Which courses of a year group lade reads; an empty text or -1 takes any.
struct Auswahl {
    QString jahrgang;
    QString fach;    // FachKuerzel, compared exactly
    QString kursArt; // KursArt, compared exactly
    int art = -1;    // area
    int ohneArt = -1; // courses of this area are left out
    int block = -1;  // Blocknummer
    bool nurBelegte = false; // only courses whose KursSchZ is above 0
};

using Schritt = Drucken::Schritt;
using Masse = Drucken::Spaltenraster;

// Columns, line height and column width by print font size.
inline Masse masseFuer(int fontSize) { return Drucken::spaltenrasterFuer(fontSize); }
// "DSp" stays as given; other codes keep their first character and get
// the rest in small letters.
QString normalisiere(const QString &code);
// The courses of the subject (normalised code) in the year group's area,
// with their members' labels in name order. A failed read throws Db::Error.
std::vector<Kurs> lade(const QString &jahrgang, const QString &fach, int area);
// The courses the selection names, in stored order, with their members'
// labels (Schuelername2Bl of the selection's year group) in name order. A
// failed read throws Db::Error.
std::vector<Kurs> lade(const Auswahl &auswahl);
// The drawing steps of the overview on a page (layout units: x 20 to 550,
// the plan's scale fits them to a narrower page).
Drucken::Plan plane(const std::vector<Kurs> &kurse, const QString &fach, const QString &jahrgang, const QString &datum,
                    int fontSize, const Drucken::Seite &seite);
// The same for a page at least 550 wide with the given height.
std::vector<Schritt> plane(const std::vector<Kurs> &kurse, const QString &fach, const QString &jahrgang,
                           const QString &datum, int fontSize, qint64 pageHeight);

} // namespace KursUebersicht

namespace globalsModule {
// Draws the course overview of the subject in the year group's area (a
// window's own) as a report (preview or printer). A failed read is reported
// (Db::readFailed) and nothing more is drawn.
void KursUeb(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const QString &jahrgang, const QString &fach, int area);
} // namespace globalsModule
