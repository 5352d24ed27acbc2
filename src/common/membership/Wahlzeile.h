#pragma once
// One student's choice row of an area whose choices live in SchWahl_I
// (areas 1/2, 3/4, sports and profiles): four slots, each a code and the
// role it plays now. In areas 1, 2 and 7 roles 1 and 2 count (as first and
// second choice) and 3 and 4 are substitutes not taken into account; in the
// profile area role 1 counts and 2 and 3 are substitutes. An emptied slot
// has an empty code (its role 0 or its slot number). Taking a substitute
// into account exchanges the roles of two slots, so a counting role can
// stand in any slot.
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace Wahlzeile {

using Plaetze = std::array<QString, 4>; // slots 1..4 at 0..3

// A choice row as stored.
struct Wahl {
    Plaetze fach;
    std::array<int, 4> rolle {};

    bool operator==(const Wahl &o) const { return fach == o.fach && rolle == o.rolle; }
    bool operator!=(const Wahl &o) const { return !(*this == o); }
};

// A row read from the table: where it is and whose it is.
struct Zeile {
    qint64 rowid = 0;
    qint64 schNr = 0;
    Wahl wahl;
};

// The student's first choice row of the year group and area (rowid
// order). Throws Db::Error.
std::optional<Zeile> lesen(const QString &jahrgang, int art, qint64 schNr);
// Every choice row of the year group and area, in the table's order.
// Throws Db::Error.
QList<Zeile> alle(const QString &jahrgang, int art);
// Writes the four roles of the row back (codes stay). Throws Db::Error.
void rollenSchreiben(const Zeile &z);
// Writes codes and roles of the row back. Throws Db::Error.
void schreiben(const Zeile &z);

} // namespace Wahlzeile
