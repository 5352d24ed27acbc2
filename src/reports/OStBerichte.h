#pragma once
// The report routines of the upper-secondary evaluation window, in the one
// form of the report table (OStAuswertung.h). Each loads its data for the
// Auftrag's year group and area, plans its steps and draws them; a failed
// read is reported once and nothing is drawn.
#include "reports/OStAuswertung.h"

namespace OStAuswertung {

// W(0): every student with his or her courses.
void DruckSchWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(2): students per subject and level, first sports choices.
void DruckWahlErg(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(3): courses and weekly hours needed.
void DruckBedarf(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(4): teacher deployment per course, profiles with their teachers.
void DruckLehrer(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(17): every student with his or her first three sports.
void DruckSchSportWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);

// W(1): first, second and third choices per profile.
void DruckWahlProf(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(5): the blocks with their courses, teachers and sizes.
void DruckBlockung(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(6): the courses of the subject a.text by kind, with their students.
void DruckFachWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(7): the blocks BloVon .. BloBis with their courses and students.
void DruckKursUeb(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(10): every student with his or her three profile choices.
void DruckSchProfWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(11): the students who named the profile a.text, by choice.
void DruckProfErsatz(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(12): the first choosers of the profile a.text with their core levels.
void DruckProfKern(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(13): one confirmation sheet per student.
void Bestaetigung(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(14): the profiles with their subjects and teachers.
void Profile(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(15): the first choosers of the profile a.text under its subjects.
void DruckProfListe(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// The profile check: the students without a profile choice.
void DruckKontrolleProfil(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);

// W(8): students per pair of the area's subjects and the sports.
void DruckM(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(9): sets of three to six subjects of which no two share a student,
// each subject with at least a.fenster.mindest students.
void DruckKombi(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);
// W(16): the students in courses of both subjects a.faecher[1] and [2].
void DruckPruefListe(QPainter *&g, qint64 w, qint64 h, const Auftrag &a);

} // namespace OStAuswertung
