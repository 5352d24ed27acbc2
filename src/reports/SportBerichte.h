#pragma once
// The seven reports of the sports evaluation. Each loads its data for the
// year group it is given (a failed read is reported once and begins no
// page), plans its drawing steps on the page's geometry (pure) and draws
// them. Sport names come from the catalogue rows of kind 7, looked up once
// per run; a missing one is named by its code and reported once at the end
// of the load.
#include "common/print/Schritte.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QPainter;

namespace SportBerichte {

// ---- Students with their sports choices ("Sportwahlen") ----

struct SchWahlZeile {
    QString name;   // "Name, Vorname"
    QString klasse;
    std::array<QString, 4> sport; // names of Fach1 .. Fach4, by slot
    Drucken::Name person {}; // the name as printed
};
struct SchWahlDaten {
    QString jahrgang;
    QDate datum;
    std::vector<SchWahlZeile> zeilen; // a number without a student is left out
};
// The students of the numbers, in their order, with the first sports-choice
// row of each.
SchWahlDaten ladeSchWahl(const QString &jahrgang, const QList<qint64> &schueler);
// Student rows on a page: as many as the page's height takes, at most 55.
qint64 schWahlZeilen(const Drucken::Seite &seite);
Drucken::Plan planeSchWahl(const SchWahlDaten &d, const Drucken::Seite &seite);
void DruckSchWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QList<qint64> &schueler);

// ---- Results of the sports choices ----

struct WahlErgZeile {
    QString sport;
    std::array<int, 4> zahlen {}; // roles 1 .. 4
};
struct WahlErgDaten {
    QString jahrgang;
    QDate datum;
    std::vector<WahlErgZeile> zeilen; // one per code of the sports list
};
// The choice rows holding each sport under each stored role; a row counts
// once per sport and role.
WahlErgDaten ladeWahlErg(const QString &jahrgang, const QStringList &sportliste);
// Sports that do not fit go on on the next page under the repeated heads.
Drucken::Plan planeWahlErg(const WahlErgDaten &d, const Drucken::Seite &seite);
void DruckWahlErg(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QStringList &sportliste);

// ---- Blocking of the sports courses ----

// A course of a block: the name part ("Volleyball 2 ", sport name and
// course number), the teacher code and the size, kept apart so that a
// bracket in a sport's name ("Tanz (modern)") stays in the name.
struct Eintrag {
    QString name;
    QString lehrer;
    QString groesse;
    bool operator==(const Eintrag &o) const { return name == o.name && lehrer == o.lehrer && groesse == o.groesse; }
};
struct BlockSpalte {
    QString nummer;                // Blocknummer as stored, trimmed
    std::vector<Eintrag> eintraege; // in the order of the query
};
struct BlockungDaten {
    QString jahrgang;
    QDate datum;
    bool kurseGefunden = false; // the year group has sports courses
    std::vector<BlockSpalte> bloecke; // in ascending block order
};
BlockungDaten ladeBlockung(const QString &jahrgang);
// Two blocks to a row; a row that does not fit goes to the next page, one
// taller than a page goes on there under its block titles.
Drucken::Plan planeBlockung(const BlockungDaten &d, const Drucken::Seite &seite);
void DruckBlockung(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang);

// ---- Course columns ----

struct Kurs {
    qint64 nummer = 0;
    QString block;    // Blocknummer as stored
    QString fach, kursNr, lehrer, stuPla, ort;
    QString sportname;
    QStringList mitglieder; // "Name, Vorname(Klasse)" in name order
    bool ohneMitglieder = false;
    std::vector<Drucken::Name> namen {}; // the members as printed, in the same order
};
struct KursSpaltenDaten {
    QString jahrgang;
    QDate datum;
    int fontSize = 10;
    QString kopf; // "Kurs Volleyball" (one sport)
    std::vector<Kurs> kurse;
    bool kurseGefunden = false; // by block: the year group has sports courses, placed or not
};
// Whether some course has a member: columns without any are only heads.
bool mitSchuelern(const std::vector<Kurs> &kurse);
// "Im Jahrgang Q1 gibt es keine Sportkurse; es wurde nichts gedruckt."
QString keineKurse(const QString &jahrgang);
// The placed sports courses by block with their members of the year group.
KursSpaltenDaten ladeKursUeb(const QString &jahrgang);
// Per block bands of columns: the sport and number above the ruled
// timetable line, then the members.
Drucken::Plan planeKursUeb(const KursSpaltenDaten &d, const Drucken::Seite &seite);
void DruckKursUeb(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang);

// The courses of one sport code (the base course too) with their members.
KursSpaltenDaten ladeFachWahl(const QString &jahrgang, const QString &code);
// Bands of full width under "Kurs <sport>"; the last band's empty columns
// show their rule.
Drucken::Plan planeFachWahl(const KursSpaltenDaten &d, const Drucken::Seite &seite);
// With eigenesBlatt a run that has begun a page goes on to the next sheet
// first (each code of a list on a sheet of its own).
void DruckFachWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &code,
                   bool eigenesBlatt = false);

// ---- Single course lists ----

struct EinzelKurs {
    QString kopf;   // "Kurs Volleyball 2"
    QString lehrer; // teacher's display name
    QString zeit;   // timetable text, six blanks, place
    QStringList mitglieder;
    std::vector<Drucken::Name> namen {}; // the members as printed, in the same order
};
struct FachKursDaten {
    int fontSize = 10;
    std::vector<EinzelKurs> kurse; // in the order of the keys
};
// The numbered courses of the keys in the year group; every membership row
// of a course counts.
FachKursDaten ladeFachKurs(const QString &jahrgang, const QList<qint64> &kurse);
// The distance of the student lines: a text line of the print font and 5.
qint64 zeilenabstand(const Drucken::Seite &seite);
// One course a page; a list longer than the page goes on on the next page
// under the course's heading.
Drucken::Plan planeFachKurs(const FachKursDaten &d, const Drucken::Seite &seite);
void DruckFachKurs(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QList<qint64> &kurse);

} // namespace SportBerichte
