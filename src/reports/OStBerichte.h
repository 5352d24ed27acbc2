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

} // namespace OStAuswertung
