/*
 * Prints the course lists of one subject in three steps: ladeDruck copies heads and names out of
 * the blocking model, planeDruck lays them out as columns, and DruckKurse hands both to
 * Drucken::berichtLaufen together with the test whether there is anything to print. The DruckKurs
 * rows are all that passes from loading to layout, so planeDruck works without a model.
 */
#include "lists/KurslistenDruck.h"

#include "common/db/globalsModule.h"
#include "common/print/Berichtslauf.h"
#include "common/print/Drucken.h"
#include "common/text/TextUtil.h"
#include "lists/Fachkurse.h"

#include <algorithm>

namespace Listen {

std::vector<DruckKurs> ladeDruck(const BlockungsMethoden::Modell &m, const QString &code)
{
    std::vector<DruckKurs> out;
    const Kurzname::Zwillinge zwillinge = m.zwillinge();
    for (int k : geblKurse(m, code)) {
        const BlockungsMethoden::Kurs &c = m.kurs(k);
        DruckKurs d;
        d.kopf = c.label;
        // A blank teacher leaves out the square brackets: "Deu1   [Mei] (Block 3)" becomes "Deu1
        // (Block 3)".
        if (!c.lehrer.trimmed().isEmpty())
            d.kopf += QStringLiteral("   [") + c.lehrer + QLatin1Char(']');
        d.kopf += QStringLiteral(" (Block ") + QString::number(c.block) + QLatin1Char(')');
        for (int s : nachNamen(m, schuelerImKurs(m, k))) {
            const BlockungsMethoden::Schueler &x = m.schueler(s);
            // eintraege and namen grow together, so index i means the same student in both;
            // planeDruck relies on this.
            d.eintraege << x.name + QStringLiteral(", ") + x.vorname;
            d.namen.push_back({x.name, x.vorname, zwillinge.zusatz(x.nummer.toLongLong())});
        }
        out.push_back(d);
    }
    return out;
}

Drucken::Plan planeDruck(const std::vector<DruckKurs> &kurse, const QString &code, const QString &jahrgang,
                         const QDate &heute, int fontSize, const Drucken::Seite &seite)
{
    Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(fontSize), seite);
    // The head on line 1, the first row's headings on line 4, a row that
    // begins a page on line 0; three empty lines after a row.
    satz.start = 3;
    satz.neueSeiteZeile = 0;
    satz.leerzeilen = 3;
    satz.gekuerzt = true;
    satz.mitgliedBreite = satz.raster.spaltenbreite;

    Drucken::Plan plan(seite.massstab);
    plan.kopf({QStringLiteral("Kurslisten ") + code, QStringLiteral("Jahrgang ") + jahrgang, Drucken::stand(heute)},
              satz.raster.y(1));

    std::vector<Drucken::Spalte> spalten;
    for (const DruckKurs &k : kurse) {
        Drucken::Spalte s;
        // The head is split at its first round bracket: "Deu1   [Mei] " goes left and "(Block 3)"
        // right. A head without one goes left as a whole.
        const int klammer = k.kopf.indexOf(QLatin1Char('('));
        s.kopf.links = klammer < 0 ? k.kopf : k.kopf.left(klammer);
        if (klammer >= 0)
            s.kopf.rechts = k.kopf.mid(klammer);
        for (int i = 0; i < k.eintraege.size(); ++i) {
            Drucken::Spaltenzeile z;
            z.links = QString::number(i + 1) + QLatin1Char('.');
            if (std::size_t(i) < k.namen.size()) {
                z.name = k.namen[std::size_t(i)];
            } else {
                // An entry without a separate name falls back to its text: "Meier, Anna" is cut at
                // the first ", ", and a text without it counts as the surname alone.
                const QString &e = k.eintraege.at(i);
                const int komma = e.indexOf(QStringLiteral(", "));
                z.name.nachname = komma < 0 ? e : e.left(komma);
                z.name.vorname = komma < 0 ? QString() : e.mid(komma + 2);
            }
            s.zeilen.push_back(z);
        }
        // An empty course takes a line as one with a single student does.
        if (s.zeilen.empty())
            s.zeilen.push_back({});
        spalten.push_back(s);
    }
    Drucken::planeBaender(plan, Drucken::inBaender(spalten, satz.raster.spalten, false), satz, satz.start);
    return plan;
}

void DruckKurse(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const BlockungsMethoden::Modell &m,
                const QString &code, const QString &jahrgang)
{
    // A subject without a course in a block prints no empty page; it is said.
    Drucken::berichtLaufen(
        g, pageWidth, pageHeight, 550, [&] { return ladeDruck(m, code); },
        [&](const std::vector<DruckKurs> &kurse, const Drucken::Seite &) {
            // Date and font size are read when the layout is made, not when the data is loaded.
            return planeDruck(kurse, code, jahrgang, QDate::currentDate(), globalsModule::FontSize,
                              Drucken::Seite::fuer(pageWidth, pageHeight));
        },
        [&](const std::vector<DruckKurs> &kurse) {
            // An empty list is tested first because std::all_of is true for an empty range and
            // would give the message about missing students instead.
            if (kurse.empty())
                return QStringLiteral("Im Jahrgang %1 hat das Fach %2 keinen Kurs in einem Block; es wurde nichts gedruckt.")
                    .arg(jahrgang, code);
            // Lists without members would print only their heads.
            if (std::all_of(kurse.cbegin(), kurse.cend(), [](const DruckKurs &k) { return k.eintraege.isEmpty(); }))
                return QStringLiteral("Im Jahrgang %1 hat das Fach %2 keinen Kurs mit Schülern; es wurde nichts gedruckt.")
                    .arg(jahrgang, code);
            // No message: one course with a student is enough for a print, and the empty courses
            // of the subject then appear with their heads.
            return QString();
        });
}

} // namespace Listen
