#pragma once
// The subject rows of the choice entry window as data: per row the subject
// button, the role toggles "1.", "2.", "E1", "E2" (pressed or not, and their
// colour) and the colour of the indicator. The window shows this state and
// passes the user's completed clicks in; what a click does to the other
// buttons is decided here, so it is tested without a window.
//
// The clicks keep one role per subject and one subject per role. Setting a
// first or second choice presses the row's subject button (pink), a
// substitute leaves it released (white); the subject buttons of other rows
// keep their look until the student is shown anew.
#include "choices/WahlenIDaten.h"

#include <QStringList>

#include <array>
#include <vector>

namespace WahlenIRaster {

enum class Farbe { Weiss, Rosa, Rot, Gruen };

// Columns of a row: the subject button and the four role toggles, whose
// numbers are the slots they fill (1 first choice ... 4 substitute 2).
enum Spalte { Fach = 0, W1 = 1, W2 = 2, E1 = 3, E2 = 4 };

struct Knopf {
    bool gedrueckt = false;
    Farbe farbe = Farbe::Weiss;
    bool operator==(const Knopf &o) const { return gedrueckt == o.gedrueckt && farbe == o.farbe; }
};

struct Zeile {
    std::array<Knopf, 5> knopf; // by Spalte
    Farbe real = Farbe::Weiss;  // indicator: green where the stored choice counts
};

class Raster {
public:
    // The rows in use (at most WahlenIDaten::Zeilen).
    explicit Raster(int zeilen = 0);
    int zeilen() const { return int(m_zeilen.size()); }
    const Zeile &zeile(int r) const { return m_zeilen.at(std::size_t(r)); }

    // A completed click on a role toggle (W1..E2) of row r.
    void klickRolle(Spalte rolle, int r);
    // A completed click on the subject button of row r: sets or takes back
    // the first choice of that subject.
    void klickFach(int r);

    // Every row released and white (the indicator's colour too).
    void leeren();
    // Clears, then marks the stored row: for each filled slot every row whose
    // code equals it (case ignored) gets the slot's toggle pressed and red,
    // for the first and second choice also the subject button pressed and
    // pink; the indicator turns green where the slot counts (R1 = 1, R2 = 2,
    // R3 and R4 = 1 or 2). `codes` are the codes of the rows.
    void zeige(const WahlenIDaten::Wahl &w, const QStringList &codes);
    // The rows carried to another list of codes: the row of each code still
    // listed (case ignored) goes to its place there; rows of new codes are
    // released and white.
    Raster umordnen(const QStringList &alt, const QStringList &neu) const;
    // The slots the toggles give: per row the first pressed toggle in the
    // order W1, W2, E1, E2; a later row with the same role wins.
    WahlenIDaten::Plaetze rollen(const QStringList &codes) const;

private:
    Knopf &knopf(int r, Spalte s) { return m_zeilen.at(std::size_t(r)).knopf[s]; }
    std::vector<Zeile> m_zeilen;
};

} // namespace WahlenIRaster
