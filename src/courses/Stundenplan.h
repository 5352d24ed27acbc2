#pragma once
// The timetable text of a course (StuPla of Kurse): for every weekday with
// lessons the day word, the periods and the day's room in brackets, each
// entry followed by ",", as in "Mo 1/2(Halle),Do 3-5,". The slot editor
// shows it as a grid of five days by the periods 0 to 14 with one room per
// day; reading and building work on that grid as a plain value, and the
// editor's save stores the built text and its first room as the place.
#include "common/db/Formular.h"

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
// "/" and "-" alike, a day without a number as period 0. What the grid
// cannot show is left out of it and, when asked, listed as written with the
// reason ("„Mo 14-0“ (Stunden rückwärts)"): fields after the sixth, entries
// of no weekday, a room without its ")", a span without one of its ends
// ("Mo -3"), and periods running backwards or outside 0..14 ("Mo -5/20");
// such a span presses nothing, so a save never widens it. Never fails.
Raster parseTimetable(const QString &text, QStringList *nichtGelesen = nullptr);
// What the editor says when it opens on a text with such entries.
QString nichtImRaster(const QStringList &nichtGelesen);

// The timetable text of the grid: one entry per day with a pressed period,
// spanning its lowest to its highest pressed period; empty when nothing is
// pressed.
QString buildTimetable(const Raster &raster);

// What a save stores: the built text as it stands and, as the place, the
// room of its first entry that has one (empty without).
struct Speicherwerte {
    QString stuPla;
    QString ort;
    bool operator==(const Speicherwerte &o) const { return stuPla == o.stuPla && ort == o.ort; }
};
Speicherwerte speicherwerte(const QString &gebaut);
// What the editor stores for its grid: with the grid as it was read from the
// stored values, those values as they are (a place typed elsewhere, a room
// the grid cannot hold, entries it does not show all stay); otherwise the
// text the grid builds, and as the place its first room only when the user
// typed a room in the grid (else the stored place stays).
Speicherwerte speicherwerte(const Raster &raster, const Raster &gelesen, const Speicherwerte &gespeichert);

// The course's row as the editor loads it ("der Kurs Vol 2"): its timetable
// text and place, and its sport code and number. Without a row with that
// key the form holds none. Throws Db::Error when the read fails.
Db::Formular formular(qint64 kursNummer);
// The stored timetable text and place the form loaded; empty without a row.
Speicherwerte werte(const Db::Formular &kurs);
// "Vol 2"; empty without a row.
QString kursname(const Db::Formular &kurs);

// Writes StuPla and Ort of the course's row where they differ from what
// the form loaded, over that: an unchanged save writes nothing. Throws
// Db::Veraltet when the row is gone, a value to write was changed
// elsewhere, or the database was replaced; Db::Error on a failed
// statement: run it inside the action's Db::transaction. True when
// something was written.
bool schreiben(const Db::Formular &kurs, const Speicherwerte &werte);

// Said when the course could not be read at opening: its save would put a
// grid that shows nothing of the stored timetable in its place.
extern const QString NichtGelesen;

} // namespace Stundenplan
