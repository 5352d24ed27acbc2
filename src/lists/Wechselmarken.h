#pragma once
// The course panels under the six course lists: per list whether it shows a
// course, whether that course is open, its move mark (none, start course
// that gives students up, target course that takes them in) and whether
// its check button shows. The window draws its pictures from this state;
// the rules of the lock and mark buttons live here.
//
// Invariants kept by every operation, among the panels that show a course:
// at most one start and one target mark; the check button shows exactly
// beside the start mark; a locked course carries no mark.
#include <array>

namespace Listen {

constexpr int Spalten = 6;

enum class Marke { Keine, Start, Ziel };

struct Tafel {
    bool zeigtKurs = false; // the list shows a course
    bool knoepfe = false;   // lock and mark buttons shown (two or more placed courses)
    bool offen = false;     // the course is open (status 0)
    Marke marke = Marke::Keine;
    bool pruefen = false; // the check button shows
};

class Wechselmarken {
public:
    // After the window opens: no list shows a course.
    Wechselmarken() = default;

    // The lists were filled: `kurse` placed courses of the subject
    // (kurszahl), of which the lists show m = min(kurszahl, 6); offen[i] and
    // groesse[i] describe the course of list i. Proposes the largest open
    // course as start and the smallest open course (below 100 students) as
    // target; a single placed course is the target of placing, with its
    // buttons hidden.
    void fuelle(int kurszahl, const std::array<bool, Spalten> &offen, const std::array<int, Spalten> &groesse);

    // Lock button of list i: the course was locked (its marks go; with two
    // courses the partner's too) or released (open, still no mark).
    void gesperrt(int i);
    void freigegeben(int i);
    // Move-mark button of list i. False when the course is locked: the user
    // is told "Kurs ist eingefroren." and nothing changes.
    bool klickMarke(int i);

    // The list of the start / target course, -1 when none is marked (a
    // locked course or a list without a course never counts).
    int start() const { return finde(Marke::Start); }
    int ziel() const { return finde(Marke::Ziel); }

    const Tafel &tafel(int i) const { return m_tafeln.at(std::size_t(i)); }
    int kurszahl() const { return m_kurszahl; }

private:
    int finde(Marke marke) const;
    void setze(int i, Marke marke);
    // The other panel of a two-course subject.
    static int partner(int i) { return i == 0 ? 1 : 0; }

    std::array<Tafel, Spalten> m_tafeln {};
    int m_kurszahl = 0;
};

} // namespace Listen
