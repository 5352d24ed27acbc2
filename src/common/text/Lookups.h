#pragma once
// Display names for the keys the tables store (students, teachers,
// subjects, profiles, courses, classes) and the class list of the current
// year group. Each call runs its own query; nothing is cached, so every
// call sees the current database. None of them writes to the database.
#include <QString>

namespace globalsModule {

// "Name, V." with "von der "/"von " shortened to "v.d."/"v."; number 0: "".
QString SchuelerNameBl(qint64 schNummer);
// "Name, Vorname(Klasse)", shortened the same way; number 0: "".
QString Schuelername2Bl(qint64 schNummer);
QString SchKlasse(qint64 schNummer);
// "Anrede TitelName"; a single blank for an unknown teacher.
QString lehrername(const QString &kuerzel);
// Subject name of the code with catalogue kind art (3, 7, 8); shows
// "Datenfehler ..." and returns the code when there is none.
QString FachnameNBl(const QString &kuerzel, int art);
// Subject name (profile name in area 8); capitals for a higher-level code
// in area 3 of the upper secondary. Shows "Datenfehler ..." and returns the
// code when there is none.
QString FachnameBl(const QString &kuerzel);
// Course label: code (capitals for higher level), number, " (teacher)".
QString KursnameBl(qint64 kursNummer);
QString KursFach(qint64 kursNummer);
// Subject code of a course in any year group.
QString HoleFach(qint64 kursNummer);
// Student number of the student with exactly this name, or 0.
qint64 SucheSch(const QString &name, const QString &vorname);
// Character code of the class's order letter ('a' = 97), or 0.
int holeKlasseID(const QString &jahrgang, const QString &klasseKurz);
// Fills klassen / Klassenanzahl with the current year group's classes,
// ordered by their order letter.
void SuchKlassen();

// Surname with a leading "von der "/"von " written "v.d."/"v.".
QString kurzerNachname(const QString &name);

} // namespace globalsModule
