#pragma once
// Reading planned drawing steps in the lower-secondary report tests.
#include "common/print/Schritte.h"

#include <QStringList>

#include <algorithm>

namespace SekITest {

using Drucken::Schritt;

inline bool istText(const Schritt &s)
{
    return s.art == Schritt::Text || s.art == Schritt::Rechts || s.art == Schritt::Mitte || s.art == Schritt::Passend
        || s.art == Schritt::Gekuerzt;
}

// Number of pages of a plan.
inline int seiten(const Drucken::Plan &plan) { return plan.seite() + 1; }

// The texts of a page (all pages: -1), in drawing order.
inline QStringList texte(const Drucken::Plan &plan, int seite = -1)
{
    QStringList out;
    for (const Schritt &s : plan.schritte())
        if (istText(s) && (seite < 0 || s.seite == seite))
            out << s.text;
    return out;
}

// The first text step whose text is t (or starts with it), or nullptr.
inline const Schritt *finde(const Drucken::Plan &plan, const QString &t, bool anfang = false)
{
    for (const Schritt &s : plan.schritte())
        if (istText(s) && (anfang ? s.text.startsWith(t) : s.text == t))
            return &s;
    return nullptr;
}

inline int anzahl(const Drucken::Plan &plan, const QString &t)
{
    return int(std::count_if(plan.schritte().begin(), plan.schritte().end(),
                             [&](const Schritt &s) { return istText(s) && s.text == t; }));
}

// The lowest y of any text or line of the plan.
inline qint64 tiefstes(const Drucken::Plan &plan)
{
    qint64 y = 0;
    for (const Schritt &s : plan.schritte())
        if (istText(s) || s.art == Schritt::Linie)
            y = std::max({y, s.y, s.art == Schritt::Linie ? s.y2 : s.y});
    return y;
}

// The rightmost x a text starts at or a line reaches.
inline qint64 rechtestes(const Drucken::Plan &plan)
{
    qint64 x = 0;
    for (const Schritt &s : plan.schritte())
        if (istText(s) || s.art == Schritt::Linie)
            x = std::max({x, s.x, s.art == Schritt::Linie || s.art == Schritt::Mitte ? s.x2 : s.x});
    return x;
}

// A page of the given size in layout units (no scaling below 551 wide).
inline Drucken::Seite seite(qint64 breite = 595, qint64 hoehe = 842)
{
    return Drucken::Seite::fuer(breite, hoehe);
}

} // namespace SekITest
