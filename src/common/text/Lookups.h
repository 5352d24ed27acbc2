#pragma once
// Display names for the keys the tables store (students, teachers,
// subjects, profiles, courses, classes). Each call runs its own query;
// nothing is cached, so every call sees the current database. None of them
// writes to the database. A failed read throws Db::Error. Students, courses
// and profiles are looked up in the year group given (a window's own).
#include <QString>

struct Jahrgang;

namespace globalsModule {

// "Name, V." with "von der "/"von " shortened to "v.d."/"v."; number 0: "".
QString SchuelerNameBl(const QString &jahrgang, qint64 schNummer);
// "Name, Vorname(Klasse)", shortened the same way; number 0: "".
QString Schuelername2Bl(const QString &jahrgang, qint64 schNummer);
QString SchKlasse(const QString &jahrgang, qint64 schNummer);
// "Anrede TitelName"; a single blank for an unknown teacher.
QString lehrername(const QString &kuerzel);
// Subject name of the code with catalogue kind art (3, 7, 8); shows
// "Datenfehler ..." and returns the code when there is none.
QString FachnameNBl(const QString &kuerzel, int art);
// Subject name (profile name of the year group in area 8) of a code in an
// area; capitals for a higher-level code in area 3 of an upper-secondary
// year group. Shows "Datenfehler ..." and returns the code when there is
// none.
QString FachnameBl(const Jahrgang &jahrgang, const QString &kuerzel, int area);
// Course label: code (capitals for higher level), number, " (teacher)".
QString KursnameBl(const QString &jahrgang, qint64 kursNummer);
QString KursFach(const QString &jahrgang, qint64 kursNummer);
// Subject code of a course in any year group.
QString HoleFach(qint64 kursNummer);
// Student number of the year group's student with exactly this name, or 0.
qint64 SucheSch(const QString &jahrgang, const QString &name, const QString &vorname);
// Character code of the class's order letter ('a' = 97), or 0.
int holeKlasseID(const QString &jahrgang, const QString &klasseKurz);

// Surname with a leading "von der "/"von " written "v.d."/"v.".
QString kurzerNachname(const QString &name);

} // namespace globalsModule
