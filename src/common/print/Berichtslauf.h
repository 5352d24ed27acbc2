#pragma once
// The run of every report and letter: load the data, begin the page, plan
// the steps on the page's geometry and draw them. A failed read is
// reported once (Db::readFailed) and begins no page, so no preview opens
// and nothing is printed; so does a report with nothing to print, which
// says why: no report prints a blank or header-only page, and no letter
// prints with nothing on it.
#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/print/Drucken.h"
#include "common/print/Schritte.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace Drucken {


// laden() -> Daten; planen(const Daten &, const Drucken::Seite &) -> Drucken::Plan;
// leer(const Daten &) -> QString: why the report has nothing to print (it is
// said, and no page begins); empty when it has. Every report states it: a
// report that could print a blank or header-only page says why instead.
// rechterRand: the layout's right edge (the drawing is scaled down on a
// narrower page).
template <class Laden, class Planen, class Leer>
void berichtLaufen(QPainter *&g, qint64 w, qint64 h, qint64 rechterRand, Laden laden, Planen planen, Leer leer)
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

// "Vorname Name (Klasse) hat keine Kurse: nicht gedruckt.", the line of a
// letter left out (without the brackets when there is no class).
inline QString ohneKurse(const QString &vorname, const QString &name, const QString &klasse)
{
    const QString wer = vorname + QLatin1Char(' ') + name + (klasse.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(klasse));
    return wer + QStringLiteral(" hat keine Kurse: nicht gedruckt.");
}

// For a run of single course lists (a page per course, with kopf and
// mitglieder): takes out the courses without students, whose page would
// show only its head, and names each ("Kurs Fußball 2 hat keine Schüler:
// nicht gedruckt.").
template <class Kurs>
QStringList ohneSchuelerAuslassen(std::vector<Kurs> &kurse)
{
    QStringList weg;
    std::vector<Kurs> mit;
    for (Kurs &k : kurse) {
        if (k.mitglieder.isEmpty())
            weg << k.kopf + QStringLiteral(" hat keine Schüler: nicht gedruckt.");
        else
            mit.push_back(std::move(k));
    }
    kurse = std::move(mit);
    return weg;
}

// A run of letters (or sheets per class): auslassen(Daten &) -> QStringList
// takes out the letters with nothing on them and names each ("… hat keine
// Kurse: nicht gedruckt."); the others print. The names are said once per
// print run (not for the preview and again for the print); when no letter
// is left, they are said with "Es wurde nichts gedruckt." and no page
// begins. leer(const Daten &) is asked after auslassen: why nothing is
// left when none was taken out (no students at all); empty when some are.
template <class Laden, class Planen, class Leer, class Auslassen>
void briefeLaufen(QPainter *&g, qint64 w, qint64 h, qint64 rechterRand, Laden laden, Planen planen, Leer leer,
                  Auslassen auslassen)
{
    QStringList weg;
    berichtLaufen(
        g, w, h, rechterRand,
        [&] {
            auto d = laden();
            weg = auslassen(d);
            return d;
        },
        planen,
        [&](const auto &d) {
            const QString warum = leer(d);
            if (weg.isEmpty())
                return warum;
            const QString namen = weg.join(QLatin1Char('\n'));
            if (!warum.isEmpty())
                return namen + QStringLiteral("\nEs wurde nichts gedruckt.");
            Drucken::einmalSagen(namen);
            return QString();
        });
}

} // namespace Drucken
