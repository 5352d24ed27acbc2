#pragma once
// The run of every report of the evaluation windows: load the data, begin
// the page, plan the steps on the page's geometry and draw them. A failed
// read is reported once (Db::readFailed) and begins no page, so no preview
// opens and nothing is printed; so does a report with nothing to print,
// which says why.
#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "common/print/Schritte.h"

#include <QString>

#include <optional>

class QPainter;

namespace OStAuswertung {

struct NieLeer {
    template <class Daten>
    QString operator()(const Daten &) const { return {}; }
};

// laden() -> Daten; planen(const Daten &, const Drucken::Seite &) -> Drucken::Plan;
// leer(const Daten &) -> QString: why the report has nothing to print (it is
// said, and no page begins); empty when it has.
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
    if (const QString warum = leer(*daten); !warum.isEmpty()) {
        globalsModule::MsgBox(warum);
        return;
    }
    if (!Drucken::SeiteEinrichten(g, w, h))
        return;
    Drucken::Texteigenschaft(g);
    const Drucken::Seite seite = Drucken::Seite::fuer(w, h, rechterRand);
    Drucken::zeichne(g, w, h, planen(*daten, seite));
}

} // namespace OStAuswertung
