#pragma once
// The profile grid of the profile choice entry as a value: per row the
// rank marked (1st, 2nd, 3rd choice or none), whether the profile button
// is pressed, and its colour. The rules of marking are pure functions; the
// window shows what they return. Row r stands for code r + 1 of the year
// group's profile list; at most the first 17 profiles are handled.
#include <QString>
#include <QStringList>

#include <array>

namespace ProfilRaster {

// Rows handled (0..16); the grid has 20 rows of controls, 17..19 unused.
constexpr int Zeilen = 17;
constexpr int Steuerzeilen = 20;

// Rows that carry a profile for a list of n codes.
int inGebrauch(int n);

// The colour of a profile button: none before the first student is shown,
// white neutral, pink pressed by the user, red the row of rank 1.
enum class Farbe { Keine, Weiss, Rosa, Rot };

struct Zeile {
    int rang = 0; // 0: none, 1..3
    bool gedrueckt = false;
    Farbe farbe = Farbe::Keine;
    bool operator==(const Zeile &o) const { return rang == o.rang && gedrueckt == o.gedrueckt && farbe == o.farbe; }
};
using Raster = std::array<Zeile, Zeilen>;

// The codes of a student's 1st, 2nd and 3rd choice (empty when none).
struct Wahl {
    QString erste, zweite, dritte;
    const QString &rang(int r) const { return r == 1 ? erste : r == 2 ? zweite : dritte; }
    bool leer() const { return erste.isEmpty() && zweite.isEmpty() && dritte.isEmpty(); }
    bool operator==(const Wahl &o) const { return erste == o.erste && zweite == o.zweite && dritte == o.dritte; }
    bool operator!=(const Wahl &o) const { return !(*this == o); }
};

// Every row released, white and without rank.
Raster geloescht();
// The stored choice on a cleared grid: the row of each listed code equal
// (letter case ignored) to Fach1 gets rank 1 and red, else to Fach2 rank 2,
// else to Fach3 rank 3; a code beyond the rows in use marks nothing. Each
// rank marks one row only (the first), so a list naming a code twice
// cannot put the student into two courses.
Raster zeigen(const QStringList &codes, const Wahl &gespeichert);
// A completed click on the profile button of the row, with the button's
// new state: pressed pink, released white. The rank stays.
Raster profilGeklickt(Raster r, int zeile, bool gedrueckt);
// Rank 1 to 3 chosen in the row: the row takes the rank (a rank it held
// before ends); rank 1 makes it red and every other row white and without
// rank 1; rank 2 or 3 makes it white and takes that rank from every other
// row. Pressed states stay.
Raster rangGewaehlt(Raster r, int zeile, int rang);
// The grid carried to another profile list: the row of each code still in
// use there (letter case ignored) goes to its place; the other rows are
// released, white and without rank.
Raster umordnen(const Raster &r, const QStringList &alt, const QStringList &neu);
// What the grid marks, as the list's codes.
Wahl wahl(const Raster &r, const QStringList &codes);

} // namespace ProfilRaster
