#pragma once
// The course lists of the alternative areas A1 and A2 without their window:
// which subject a choice in the subject lists stands for, the subject's
// courses, the page of six lists that a paging offset shows, the students
// of a course as rows, their order, and the move of students from one
// course to another. Every routine takes the year group explicitly; reads
// throw Db::Error, the move runs inside the caller's Db::transaction.
#include "common/db/Stand.h"
#include "courses/Kurssatz.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct Jahrgang;

namespace AKurslisten {

constexpr int Listen = 6;
// Courses of one subject the window pages through.
constexpr int MaxKurse = Kurssatz::MaxKurse;

// A choice in the subject list of an area (4 or 5): the area it makes
// current, and the subject when the code is one of the area's first four
// (letter case aside); otherwise no subject.
struct Fachwahl {
    int area = 0;
    QString fach; // empty: no subject, the page is empty
};
Fachwahl fachWahl(const Jahrgang &jahrgang, int area, const QString &code);

// The subject's courses (KursNummer) in stored order, at most MaxKurse;
// weitere counts those left out.
struct Kurse {
    std::vector<qint64> nummern;
    int weitere = 0;
};
Kurse kurseDesFachs(const QString &jahrgang, int area, const QString &fach);

// What list j of a page shows: the course at position start + j + 1 of
// the subject's courses under the heading "Kurs " and that position, or,
// beyond the last course, nothing under "  " (hidden).
struct Liste {
    qint64 kurs = 0;
    QString kopf;
    bool sichtbar = false;
};
std::array<Liste, Listen> seite(const std::vector<qint64> &kurse, int start);
// The offset after a click on "forward" and "back": one course on, as long
// as a full page is left; one back down to 0.
int vorwaerts(int start, int kurszahl);
int zurueck(int start);

// A student of a course as a list shows him.
struct Zeile {
    qint64 schueler = 0;
    QString name;   // "Name, V." ("v.d." / "v." for "von der " / "von ")
    QString klasse;
    bool inklusion = false; // his Status is not empty
    // What the list shows, shortened to its room: the surname written as in
    // name (or "Nr. " and the number) and the whole first name.
    QString nachname;
    QString vorname;
    QString zusatz = {}; // what tells him from a twin of the year group
    QString gespeichert = {}; // the surname as stored, which the order reads
};
// The members of a course in the order of their membership rows.
std::vector<Zeile> zeilen(const QString &jahrgang, qint64 kurs);
// The order of the rows: the student order of the stored surname and the
// first name (globalsModule::schuelerLess), then the first two characters
// of the class, without regard to case; stable, turned round with
// absteigend.
void sortiere(std::vector<Zeile> &zeilen, bool absteigend = false);

// What the window shows of a subject, read now: its courses and their
// members. A move checks it first.
Db::Stand stand(const QString &jahrgang, int area, const QString &fach);

// Moves the students from course alt to course neu, as one action: only a
// student who is in alt and not yet in neu; the new memberships carry the
// area of alt; both sizes are counted anew. Throws Db::Veraltet, moving
// nobody, when the subject's courses or members are no longer those the
// window loaded (geladen), and Db::Refused when one of the two courses is
// gone. Returns the students left where they were, by name.
QStringList SchWechsel2(const QString &jahrgang, const std::vector<qint64> &schueler, qint64 neu, qint64 alt,
                        const Db::Stand &geladen);

} // namespace AKurslisten
