#pragma once
// The date picker "Datum wählen" without its window: the month on display
// and the pressed month button, the day grid of a month, public holidays
// (fixed ones and those that follow Easter), school holidays from
// "Ferien.txt", and the marks the day cells show. The window (tools/ui/
// Calendar) only hands clicks to the model and shows what it computes.
#include "common/text/Textdatei.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace Kalender {

// The years the picker offers; over them the leap rule "divisible by 4" and
// the Easter constants of the Gauss rule hold.
constexpr int ErstesJahr = 1904;
constexpr int LetztesJahr = 2099;

// 37 day cells: cell k lies in row k / 7 and column k % 7, column 0 Sunday
// to column 6 Saturday.
constexpr int Zellen = 37;
bool istWochenende(int zelle);

// The picker's date reader: day.month.year with one or two digits for day
// and month and four for the year; anything else is no date (invalid).
QDate leseDatum(const QString &text);
// "dd.MM.yyyy", whatever the locale.
QString kurz(const QDate &d);

// Easter Sunday of the year by the Gauss rule ("31.03.2024", "4.04.2021":
// the day without a leading zero).
QString Ostersonntag(int jahr);
// The date text moved by tage days ("dd.MM.yyyy"); the empty text when the
// text is not a date.
QString Datumplusx(const QString &datum, int tage);
// The public holidays of the year as date texts: Day of German Unity (from
// 1995), both Christmas days, New Year, Ascension, Easter Monday, Labour
// Day, Good Friday, Whit Monday.
QStringList feiertage(int jahr);

// The day number each cell shows in the month; 0 for a hidden cell.
using Tage = std::array<int, Zellen>;
Tage tage(int jahr, int monat);

// What a cell shows: weekend cells always "rosa"; a weekday cell "rosa" on
// a public holiday and "gelb" on a school-holiday day (also when it is a
// public holiday too).
enum class Marke { Keine, Rosa, Gelb };
using Marken = std::array<Marke, Zellen>;
Marken marken(int jahr, int monat, const QStringList &feriendat);

// School holidays. A line of "Ferien.txt" names its first day in field 3
// and its last day in field 4 (fields at ";", the first six looked at,
// empty ones dropped). A line adds its first day as written and the days
// after it up to the last day, at most 60 more. A line that cannot be
// taken whole is left out and named with its reason, and the others count:
// one that does not decode, one with a date in field 1 or 2 (an empty
// field before it moved the days up), one whose first day is missing or no
// date, one whose last day is no date or lies before the first. Empty
// lines are passed over.
struct Ferien {
    QStringList tage;          // date texts, as the marks take them
    Textdatei::Bilanz bilanz;  // lines taken and left out, with the reasons
    QString datei;             // the file read; empty for none
    QString unlesbar;          // why it is there but cannot be read; empty when read
    // The lines left out, said once when the picker opens; empty when
    // every line was taken.
    QString meldung() const;
};
// A line of the file: its text, or why its bytes do not decode.
struct Zeile {
    QString text;
    QString fehler;
};
// The file's bytes cut into lines (CR LF, LF or CR), each decoded on its
// own, so one bad line costs only itself: UTF-16 after its byte order mark;
// otherwise a line that is valid UTF-8 as UTF-8, any other as Windows
// Latin 1. A line with a NUL character or a byte neither knows does not
// decode.
QList<Zeile> zeilenVon(const QByteArray &daten);
Ferien ferienTage(const QList<Zeile> &zeilen);
Ferien ferienTage(const QStringList &zeilen);
// "Ferien.txt" in the program's folder, in its folder "Termine" or in the
// folder "Termine" beside it: the first that exists; empty for none.
QString ferienDatei();
// The days of that file; none without a file or when it cannot be read.
Ferien LeseFerien();

// The month on display and the month buttons, changed as the picker's
// buttons change them. The day stays 1 while paging.
class Modell {
public:
    // Opens on the month of the date; a date outside the years on the
    // nearest month inside, an invalid one on the current month.
    explicit Modell(const QDate &datum);

    QDate whichDate() const { return m_datum; }
    int jahr() const { return m_datum.year(); }
    int monat() const { return m_datum.month(); }
    int altMon() const { return m_altMon; }
    // Whether month button i (0 = January) is pressed.
    bool gedrueckt(int i) const { return i >= 0 && i < 12 && m_gedrueckt[std::size_t(i)]; }
    // The day of the month on display.
    QDate tag(int tag) const { return QDate(jahr(), monat(), tag); }

    // Month button i was clicked: it flips, then the month of the one
    // pressed button besides the old month is shown; a click on the month
    // on display leaves it on display.
    void monatGeklickt(int i);
    // "<", ">", "<<", ">>" and a year chosen in the popup. Nothing happens
    // at the ends of the years.
    void monatZurueck();
    void monatVor();
    void jahrZurueck();
    void jahrVor();
    void jahrGewaehlt(int jahr);

private:
    void setze(int jahr, int monat);
    void druecke(int i);

    QDate m_datum;
    int m_altMon = 0;
    std::array<bool, 12> m_gedrueckt {};
};

} // namespace Kalender
