#pragma once
// The timetable text of a course (StuPla of Kurse): for every weekday with
// lessons the day word, the periods and the day's room in brackets, each
// entry followed by ",", as in "Mo 1/2(Halle),Do 3-5,". The slot editor
// shows it as a grid of five days by the periods 0 to 14 with one room per
// day; reading and building work on that grid as a plain value, and the
// editor's save stores the built text and its first room as the place.
#include <QString>

#include <array>

namespace Stundenplan {

constexpr int Tage = 5;     // Monday to Friday
constexpr int Stunden = 15; // periods 0 to 14

// What the editor's grid holds.
struct Raster {
    std::array<std::array<bool, Stunden>, Tage> stunde {}; // [day][period] pressed
    std::array<QString, Tage> raum;                        // room field per day

    bool operator==(const Raster &o) const { return stunde == o.stunde && raum == o.raum; }
    bool operator!=(const Raster &o) const { return !(*this == o); }
};

// Reads a timetable text into an empty grid. Accepts more than building
// writes, since the column is also typed by hand: day words in any case,
// "/" and "-" alike, fields after the sixth ignored, entries of other days
// dropped; periods outside 0..14 are not pressed. Never fails.
Raster parseTimetable(const QString &text);

// The timetable text of the grid: one entry per day with a pressed period,
// spanning its lowest to its highest pressed period; empty when nothing is
// pressed.
QString buildTimetable(const Raster &raster);

// What a save stores: the built text as it stands and, as the place, the
// room of its first entry that has one (empty without).
struct Speicherwerte {
    QString stuPla;
    QString ort;
};
Speicherwerte speicherwerte(const QString &gebaut);

// The stored timetable text of a course; empty when the row or the value is
// missing. Throws Db::Error when the read fails.
QString lesen(qint64 kursNummer);

// Writes StuPla and Ort of the course's row. Returns false when no row has
// that key (nothing written). Throws Db::Error: run it inside the action's
// Db::transaction.
bool schreiben(qint64 kursNummer, const Speicherwerte &werte);

} // namespace Stundenplan
