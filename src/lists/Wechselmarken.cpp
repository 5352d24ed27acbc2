/*
 * Keeps the lock state and move mark of six course panels and decides what a click on a lock or
 * mark button changes. fuelle resets the panels and proposes a start and a target; gesperrt,
 * freigegeben and klickMarke then change that state, with setze writing the marks and finde
 * reading them back for start() and ziel(). Two courses behave as a pair in which a click on a
 * marked panel swaps the roles, while with more courses the marks move one by one.
 */
#include "lists/Wechselmarken.h"

#include <algorithm>

namespace Listen {

void Wechselmarken::fuelle(int kurszahl, const std::array<bool, Spalten> &offen,
                           const std::array<int, Spalten> &groesse)
{
    m_kurszahl = std::max(kurszahl, 0);
    const int m = std::min(m_kurszahl, Spalten);
    for (int i = 0; i < Spalten; ++i) {
        Tafel &t = m_tafeln[std::size_t(i)];
        t = Tafel();
        if (i < m) {
            t.zeigtKurs = true;
            t.knoepfe = m_kurszahl > 1;
            t.offen = offen[std::size_t(i)];
        }
    }
    if (m_kurszahl == 1) {
        // Nothing to choose between: placing puts the unplaced students
        // into the one course.
        m_tafeln[0].marke = Marke::Ziel;
        return;
    }
    if (m_kurszahl < 2)
        return;
    // From the largest open course (the first of equal ones) ...
    int start = -1, zahl = 0;
    // The strict > with zahl starting at 0 means that an empty course is not proposed as start.
    // Open courses of 20, 25, 25 and 18 students give start 1 and target 3.
    for (int i = 0; i < m; ++i)
        if (offen[std::size_t(i)] && groesse[std::size_t(i)] > zahl) {
            start = i;
            zahl = groesse[std::size_t(i)];
        }
    if (start >= 0)
        setze(start, Marke::Start);
    // ... to the smallest (the last of equal ones); a course of 100 or more
    // is never proposed. One course both ends up as the target.
    int ziel = -1;
    zahl = 100;
    for (int i = m - 1; i >= 0; --i)
        if (offen[std::size_t(i)] && groesse[std::size_t(i)] < zahl) {
            ziel = i;
            zahl = groesse[std::size_t(i)];
        }
    if (ziel >= 0)
        setze(ziel, Marke::Ziel);
}

void Wechselmarken::setze(int i, Marke marke)
{
    Tafel &t = m_tafeln.at(std::size_t(i));
    t.marke = marke;
    // Tying the check button to the start mark here keeps the two together for whichever caller
    // writes a mark.
    t.pruefen = marke == Marke::Start;
}

void Wechselmarken::gesperrt(int i)
{
    m_tafeln.at(std::size_t(i)).offen = false;
    setze(i, Marke::Keine);
    // With one course of a pair locked no move is left, so the partner loses its mark too.
    if (m_kurszahl == 2 && i <= 1)
        setze(partner(i), Marke::Keine);
}

void Wechselmarken::freigegeben(int i) { m_tafeln.at(std::size_t(i)).offen = true; }

bool Wechselmarken::klickMarke(int i)
{
    const Tafel &t = m_tafeln.at(std::size_t(i));
    if (!t.zeigtKurs || !t.knoepfe)
        return true; // its buttons are hidden
    const bool paar = m_kurszahl == 2 && i <= 1;
    switch (t.marke) {
    case Marke::Start:
        setze(i, Marke::Ziel);
        if (paar) {
            const int j = partner(i);
            // A locked partner cannot take over the freed role; the pair then has one mark.
            setze(j, m_tafeln[std::size_t(j)].offen ? Marke::Start : Marke::Keine);
        } else {
            for (int j = 0; j < Spalten; ++j)
                if (j != i && m_tafeln[std::size_t(j)].marke == Marke::Ziel)
                    setze(j, Marke::Keine);
        }
        return true;
    case Marke::Ziel:
        if (paar) {
            setze(i, Marke::Start);
            const int j = partner(i);
            setze(j, m_tafeln[std::size_t(j)].offen ? Marke::Ziel : Marke::Keine);
        } else {
            setze(i, Marke::Keine);
        }
        return true;
    case Marke::Keine:
        if (!t.offen)
            return false;
        setze(i, Marke::Start);
        // A former start gives way; a target elsewhere stays.
        for (int j = 0; j < Spalten; ++j)
            if (j != i && m_tafeln[std::size_t(j)].marke == Marke::Start)
                setze(j, Marke::Keine);
        return true;
    }
    return true;
}

int Wechselmarken::finde(Marke marke) const
{
    for (int i = 0; i < Spalten; ++i) {
        const Tafel &t = m_tafeln[std::size_t(i)];
        if (t.zeigtKurs && t.marke == marke)
            return i;
    }
    return -1;
}

} // namespace Listen
