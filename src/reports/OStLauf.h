#pragma once
// The run of every report of the evaluation windows: load the data, begin
// the page, plan the steps on the page's geometry and draw them. A failed
// read is reported once (Db::readFailed) and begins no page, so no preview
// opens and nothing is printed.
#include "common/db/Db.h"
#include "common/print/Drucken.h"
#include "common/print/Schritte.h"

#include <optional>

class QPainter;

namespace OStAuswertung {

struct NieLeer {
    template <class Daten>
    bool operator()(const Daten &) const { return false; }
};

// laden() -> Daten; planen(const Daten &, const Drucken::Seite &) -> Drucken::Plan;
// leer(const Daten &): true when the report prints nothing, not even a page.
// rechterRand: the layout's right edge (the drawing is scaled down on a
// narrower page).
template <class Laden, class Planen, class Leer = NieLeer>
void berichtLaufen(QPainter *&g, qint64 w, qint64 h, qint64 rechterRand, Laden laden, Planen planen, Leer leer = {})
{
    std::optional<decltype(laden())> daten;
    try {
        daten.emplace(laden());
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return;
    }
    if (leer(*daten) || !Drucken::SeiteEinrichten(g, w, h))
        return;
    Drucken::Texteigenschaft(g);
    const Drucken::Seite seite = Drucken::Seite::fuer(w, h, rechterRand);
    Drucken::zeichne(g, w, h, planen(*daten, seite));
}

} // namespace OStAuswertung
