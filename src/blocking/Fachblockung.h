#pragma once
// The subject blocking: for the unplaced parallel courses of one subject,
// which blocks (one per course) leave the fewest of the subject's unplaced
// students without a free block? The search itself is a member of Modell
// (SuchBloeckeFuerFach); this header holds what it is given and what it
// returns, and the steps on its list of proposals that need no model: the
// ranking, the list the window shows and the clean proposals the automatic
// setting picks from.
#include <QString>
#include <QStringList>

#include <vector>

namespace BlockungsMethoden {

// The blocking window's settings that the subject search reads.
struct Fachmodus {
    int st4 = 0;              // setting mode: 0 all courses, 1 4-hour, 2 2-hour, 3 raised level
    bool st4Fach = false;     // the subject searched is a 4-hour subject
    int BlockZahlMax4 = 0;    // last block for 4-hour courses, 0 = no limit
    bool CheckExtrem = false; // count students an exchange chain would free
};

// One proposal: the block names of a combination joined by "-" ("3-8-11",
// "5-9-1b"), followed by " ?" for each block in which too few of the
// subject's students are free; and the number of the subject's unplaced
// students it leaves without a course.
struct Vorschlag {
    QString text;
    int probleme = 0;
    // No problem student and no mark.
    bool sauber() const;
    bool operator==(const Vorschlag &o) const { return text == o.text && probleme == o.probleme; }
};

// The list of proposals in ascending order of problem count; the first
// entry is the best.
using Rangliste = std::vector<Vorschlag>;

// The search keeps this many combinations.
constexpr int RanglisteGroesse = 80;
// The list and the store take proposals from this many first entries.
constexpr int AnzeigeGrenze = 150;
// More courses than this are not searched.
constexpr int MaxFachKurse = 7;

// Takes a combination into the ranking: before the first of the first 79
// entries with a greater count, behind all with an equal one; the 81st is
// dropped. A combination no better than the 79th (or with 100 or more
// problem students) is not kept. Returns whether it was kept.
bool SuchBloeckeFertig(const QString &text, int probleme, Rangliste &rang);
// Would a combination with this count be kept? (The search asks before it
// builds the text.)
bool kommtInRangliste(int probleme, const Rangliste &rang);

// The rows of the window's proposal list: from the first 150 entries, the
// clean ones, then the others, each group in ranking order.
Rangliste FachVorschlag(const Rangliste &rang);
// What the automatic setting stores: the clean proposals among the first
// 150 entries, in ranking order.
QStringList saubereVorschlaege(const Rangliste &rang);

// The block names of a proposal without its marks: at most 8 names, each
// trimmed, empty ones skipped ("3-1a ? ?" gives "3", "1a").
QStringList vorschlagBloecke(const QString &text);

// The result of one subject search.
struct Fachsuche {
    // The refusal for more than seven courses; empty otherwise. When set,
    // nothing was searched.
    QString meldung;
    // The subject's unplaced students (waiting in its base course):
    // element 0 their number n, elements 1..n their rows, ascending.
    std::vector<int> schue;
    // The proposals after the evaluation.
    Rangliste rang;
    // Work done: candidate blocks tried, exchange chains searched.
    qint64 knoten = 0;
    qint64 kettentests = 0;

    Rangliste liste() const { return FachVorschlag(rang); }
    QStringList sauber() const { return saubereVorschlaege(rang); }
};

// What the choice of a subject in the subject list leads to; the window
// shows it.
struct Fachwahl {
    // The subject has unplaced students; when false the window only clears
    // the proposal panels.
    bool gewaehlt = false;
    // The unplaced courses of status 0 that were searched (rows, ascending).
    std::vector<int> kurse;
    // The subject panel: "3x Deu", the unplaced students, the proposal rows
    // (or the one row "Zu viele Kurse!").
    QString KombiFach;
    QString KombiFachSch;
    Rangliste liste;
    // The list "nicht gesetzt:": keep it, show the subject's unplaced
    // students, or empty it.
    enum Umwahl { Behalten, Zeigen, Leeren };
    Umwahl umwahl = Behalten;
    // The course whose best blocks the course panel shows; 0 for none.
    int KursNr = 0;
    // The search run for the subject (empty when none ran).
    Fachsuche suche;
};

} // namespace BlockungsMethoden
