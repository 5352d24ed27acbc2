#pragma once
// The course reports of the lower-secondary evaluation: the block overview,
// the courses of each block with their members, one subject's courses with
// their members, the single course lists and the courses of chosen classes.
// Each loads its data with a few joined queries, plans its drawing steps
// (pure) and draws them; a list taller than a page goes on on the next one.
#include "common/print/Schritte.h"
#include "common/print/Spaltenband.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPainter;

namespace SekIBerichte {

// ---- Block overview ----

struct BlockKurs {
    QString label;  // "WP12 Französisch 2 "
    QString lehrer;
    int groesse = 0;
};
struct Block {
    QString nummer; // "3", "14"
    std::vector<BlockKurs> kurse;
};
struct BlockungDaten {
    QString titel; // "Blockung der Kurse Bereich 1/2"
    QString jahrgang;
    QDate datum;
    std::vector<Block> bloecke; // ascending block numbers
    bool kurseGefunden = false; // the area has courses of its kind, placed or not
};
// The placed courses of the area's kind ("WP12", "WP34", else "K"), every
// block and every course.
BlockungDaten ladeBlockung(const QString &jahrgang, const QString &bezeichnung, const QString &fuer, int art);
// Blocks side by side in pairs; a pair that does not fit goes to the next
// page, one taller than a page goes on there under its block titles.
Drucken::Plan planeBlockung(const BlockungDaten &d, const Drucken::Seite &seite);
void DruckBlockung(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &bezeichnung,
                   const QString &fuer, int art);

// ---- Course columns (courses by block, one subject's courses) ----

// One course column: heading parts and member labels ("Name, Vorname(7a)").
struct KursSpalte {
    QString links, rechts; // heading
    QStringList mitglieder;
    std::vector<Drucken::Name> namen; // the members' names, where known
    bool ohneZeilen = false; // no membership row: two numbered empty lines
    QString band;            // a new band where this changes
};
struct KursSpaltenDaten {
    QString jahrgang;
    QDate datum;
    int fontSize = 10;
    QString kopf;  // left part of every band head, when it is the same for all
    std::vector<KursSpalte> spalten;
    bool kurseGefunden = false; // courses by block: the area has courses of the kind, placed or not
};
// Whether some column has a member: columns without any are only heads.
bool mitSchuelern(const std::vector<KursSpalte> &spalten);
// Member lines "n.Name, Vorname" with the class at the right; a column
// without membership rows gets the lines "1." and "2.".
std::vector<Drucken::Spaltenzeile> mitgliedZeilen(const KursSpalte &s);

// Courses by block: the placed courses of the area's kind KuA by block.
KursSpaltenDaten ladeKursUeb(const QString &jahrgang, const QString &kursArt, int art);
// Band heads "Block n", the year group and the date; no bare columns.
Drucken::Plan planeKursUeb(const KursSpaltenDaten &d, const Drucken::Seite &seite);
void DruckKursUeb(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &kursArt, int art);

// One subject's courses of a kind in the area.
KursSpaltenDaten ladeFachWahl(const QString &jahrgang, const QString &fach, const QString &kursArt, int art);
// Band heads "Fach <name>", the year group and the date; the last band is
// filled with bare heading rules.
Drucken::Plan planeFachWahl(const KursSpaltenDaten &d, const Drucken::Seite &seite);
void DruckFachWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &fach,
                   const QString &kursArt, int art);

// ---- Single course lists ----

struct EinzelKurs {
    QString kopf;   // "Kurs Französisch 2"
    QString lehrer; // teacher's display name
    QStringList mitglieder; // labels, "*" after a special-needs student's
    std::vector<Drucken::Name> namen {}; // the members' names, where known
};
struct FachKursDaten {
    int fontSize = 10;
    std::vector<EinzelKurs> kurse; // numbered courses only
};
FachKursDaten ladeFachKurs(const QString &bezeichnung, const QString &fach, const QString &kursArt, int art,
                           const QString &jahrgang);
// One course per page; a list taller than a page goes on on the next page
// under the course's heading.
Drucken::Plan planeFachKurs(const FachKursDaten &d, const Drucken::Seite &seite);
void DruckFachKurs(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &bezeichnung,
                   const QString &fach, const QString &kursArt, int art);
// One member line of a single course list (the sports course lists too):
// "n." right-aligned at 60, the name from 62 and the class, from its "(",
// at 180.
// With a name (not leer) the name is fitted between 62 and the class
// (Plan::name).
void mitgliedZeichnen(Drucken::Plan &plan, qint64 y, int nr, const QString &label, const Drucken::Name &name = {});

// ---- Courses of chosen classes ----

struct KlassenUebersicht {
    QString klasse;
    std::vector<KursSpalte> spalten;
};
struct KursUebKlDaten {
    QString jahrgang;
    QDate datum;
    int fontSize = 10;
    std::vector<KlassenUebersicht> klassen;
};
// Whether the course has a member whose student is in the class (any
// membership row of the course number, the student's row found by number).
bool PruefKursKlasse(qint64 kursNummer, const QString &klasse);
// For every chosen class the courses of the ticked areas (area 1/2, 3/4, the
// large area, A1, A2 in this order) that hold a student of the class, with
// only the class's students.
KursUebKlDaten ladeKursUebKl(const QString &jahrgang, const QStringList &klassen, const std::array<bool, 5> &was);
// Every class after the first begins a new page.
Drucken::Plan planeKursUebKl(const KursUebKlDaten &d, const Drucken::Seite &seite);
void DruckKursUebKl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QStringList &klassen,
                    const std::array<bool, 5> &was);

} // namespace SekIBerichte
