#pragma once
// How many students of a year group chose a subject of an area, for the
// course window of the areas 1/2, 3/4, sport and the large area.
#include <QString>

namespace Wahlzahlen {

// Choice table and course kind of an area of the course window: 1
// SchWahl_I/WP12, 2 SchWahl_I/WP34, 3 and 6 SchWahl_II/K, 7 SchWahl_I/S;
// empty for any other area.
struct Bereich {
    QString tabelle;
    QString kursArt;
};
Bereich bereich(int area);

struct Zahlen {
    int erst = 0;
    int zweit = 0;
    int ersatz1 = 0;
    int ersatz2 = 0;
    int gesamt = 0;
};

// The students of the year group (Schueler) who named the subject (letter
// case ignored). SchWahl_I: the first slot of the student's choice row that
// names it counts, once per student. SchWahl_II (areas 3 and 6): a student
// counts once, under erst, when any of his rows of the area names it at
// the level of the course kind. Throws Db::Error.
Zahlen zaehlen(const QString &jahrgang, int area, const QString &fach, const QString &kursArt);

// Average course size, rounded half up, as shown; empty without a course.
QString schnitt(int schueler, int kurse);

} // namespace Wahlzahlen
