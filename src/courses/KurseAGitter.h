#pragma once
// The course grid of the alternative areas A1 (area 4) and A2 (area 5)
// without its window: the class columns, the choice counts per class and
// subject, the course rows with their class marks, the number of courses
// per subject, the save of class masks and teachers with the provisional
// assignment of the students by class, and the class coverage check.
//
// A class mask (KursKlassen) keeps its stored meaning, which the A1/A2
// reports read too: bit b stands for the class whose order letter is the
// character 97 + b ("a" bit 0 ... "l" bit 11). The grid shows the classes
// in the order of their letters and gives each column the bit of its
// class's letter, so a year group lettered a, b, d assigns class "d" too.
//
// Every routine takes the year group and area explicitly. Reads throw
// Db::Error; the changes run inside the caller's Db::transaction.
#include "common/db/Formular.h"
#include "common/db/Stand.h"
#include "courses/Kurssatz.h"
#include "yeargroups/KlassenDaten.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

struct Jahrgang;

namespace KurseAGitter {

constexpr int Spalten = KlassenDaten::GridKlassen; // class columns
constexpr int Zeilen = 13;                         // course rows
constexpr int Faecher = 4;                         // subject rows
// Courses of one subject; A1/A2 subjects have no base course.
constexpr int KurseJeFach = Kurssatz::MaxKurse;

// The bit of an order letter: 0 for "a" ... 11 for "l"; -1 for any other.
int bitVon(const QString &klasseId);

struct Klasse {
    QString kurz; // KlasseKurz
    QString id;   // order letter
    int bit = -1;
};

// The columns: the year group's classes in the order of their letters,
// those lettered "a" to "l", at most Spalten. ohneSpalte names the others.
struct Klassenspalten {
    std::vector<Klasse> spalten;
    QStringList ohneSpalte;
};
Klassenspalten klassenspalten(const QString &jahrgang);

// The subject rows: the area's first Faecher codes; ohneZeile the rest.
struct Faecherzeilen {
    QStringList codes;
    QStringList ohneZeile;
};
Faecherzeilen faecherzeilen(const Jahrgang &jahrgang, int area);

// Choice counts: n[subject row][column], and each row's total over the
// columns. A student counts for the column whose class name equals his
// class without regard to case; a class without column counts nowhere.
struct Zahlen {
    std::array<std::array<int, Spalten>, Faecher> n {};
    std::array<int, Faecher> summe {};
};
Zahlen zaehlen(const QString &jahrgang, int area, const QStringList &faecher, const std::vector<Klasse> &spalten);

// Which parts of the upper band are shown: the rows of the area's
// subjects, and a count field where its row and its column are shown.
bool fachzeileSichtbar(int zeile, int faecher);
bool zaehlfeldSichtbar(int zeile, int spalte, int faecher, int klassen);

// Marks of the grid: [course row][column].
using Marken = std::array<std::array<bool, Spalten>, Zeilen>;

struct Kurszeile {
    qint64 nummer = 0; // KursNummer
    QString fach;
    QString kursNr; // as stored
    QString lehrer;
    qint64 maske = 0;
    int rang = 0; // of the subject among the courses' subjects, from 0
    QString label() const { return fach + QLatin1Char(' ') + kursNr; }
};

// Text colour of a course label by its subject's rank: black, red, blue,
// green, and black from the fifth subject on.
QColor farbe(int rang);

// The course rows: the area's courses by subject code (character order),
// one subject's courses by their number, at most Zeilen; the marks their
// masks give the columns; the course counts of the subject rows (empty for
// a subject without courses: its field keeps its text).
struct Kursraster {
    std::vector<Kurszeile> zeilen;
    Marken marken {};
    std::array<QString, Faecher> kursZahl;
    QStringList ohneZeile;  // labels of the courses after the last row
    QStringList ohneSpalte; // "Bio 1 (m)": stored classes without column
};
Kursraster kursraster(const QString &jahrgang, int area, const QStringList &faecher, const std::vector<Klasse> &spalten);

// The number of courses a count field asks for: its leading whole number,
// 0 below 0, a number too long for an int above every bound.
int wunsch(const QString &text);

// Brings every subject row's subject to its wanted number of courses,
// removing empty courses from the highest number down and adding courses
// after the highest number (no base course, no class marked). Throws
// Db::Refused, changing nothing, when a row asks for more than
// KurseJeFach. Returns what the user is told (courses that still hold
// students).
QStringList kurseEinrichten(const QString &jahrgang, int area, const QStringList &faecher,
                            const std::array<int, Faecher> &wuensche);

// The mask of a course row: the bits of its marked columns.
qint64 maske(const std::array<bool, Spalten> &zeile, const std::vector<Klasse> &spalten);

// What the grid loaded of what its save writes over: the area's courses
// and the year group's classes (whose letters give the masks' bits), and
// each shown row's course with its mask and teacher.
struct Geladen {
    Db::Stand kurseUndKlassen;
    std::vector<Db::Formular> zeilen; // zeilen[i] for the course row i
};
// Read now, for the rows the grid shows.
Geladen laden(const QString &jahrgang, int area, const std::vector<Kurszeile> &zeilen);

// Saves the shown course rows and puts every student who chose a subject of
// the area's list into the first course of that subject, in stored order,
// whose mask takes his class; the student's other memberships of the area
// go. A student whose class no course of his subject takes keeps his.
// A row's mask (from its marks) and teacher (lehrer[i] for zeilen[i]) are
// written only where they differ from the stored ones the grid loaded, and
// only over those. When the area's courses, the classes or such a field
// changed elsewhere, or the database was replaced: Db::Veraltet, nothing
// written. A teacher typed anew is stored as Lehrercodes::imRegister gives
// it (Db::Refused, nothing written, when the register lacks him). The
// sizes of the courses concerned are counted anew. Returns the number of
// students assigned.
int speichern(const QString &jahrgang, int area, const QStringList &faecherDesBereichs, const std::vector<Klasse> &spalten,
              const std::vector<Kurszeile> &zeilen, const Marken &marken, const QStringList &lehrer,
              const Geladen &geladen);

// The counts shown in red: above 0 while no course row of the subject marks
// the class. [subject row][column], for the first `klassen` columns.
using Rot = std::array<std::array<bool, Spalten>, Faecher>;
Rot ungedeckt(const Zahlen &zahlen, const QStringList &faecher, const std::vector<Kurszeile> &zeilen, const Marken &marken,
              int klassen);

} // namespace KurseAGitter
