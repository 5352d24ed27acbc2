/*
 * Lists the students of a year group with their class and the choice they made in one area, and
 * plans the list as numbered, ruled pages. The two public reports differ only in the area of the
 * choice rows, the area used for naming the codes, and their texts; both go through wahlliste.
 * That function gives berichtLaufen the loading step, the planning step and a check that words the
 * message when there are no students or no choices. The order of the students is fixed while
 * loading, and plane keeps it.
 */
#include "reports/OStWahlliste.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"
#include "reports/Fachnamen.h"
#include "common/text/TextUtil.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QSqlQuery>

#include <algorithm>

namespace OStAuswertung {

namespace Wahlliste {

namespace {
constexpr qint64 Zeilenhoehe = 14;
qint64 yVon(qint64 j) { return 20 + Zeilenhoehe * j; }
} // namespace

Daten lade(const Jahrgang &jg, int wahlArt, int namensArt, const QString &titel)
{
    const QString &jahrgang = jg.name;
    Daten d;
    d.titel = titel;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    std::vector<qint64> nummern;
    globalsModule::SortiereSchueler(jahrgang, nummern);
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    Berichte::Fachnamen namen(jahrgang);
    for (qint64 nr : nummern) {
        Schueler s;
        // "Name, Vorname(Klasse)": the name before the first bracket, the
        // class inside it.
        const QString label = globalsModule::Schuelername2Bl(jahrgang, nr);
        QSqlQuery p = Db::exec(QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE Jahrgang = ? AND SchNummer = ? "
                                              "ORDER BY rowid LIMIT 1"),
                               {jahrgang, nr});
        // Without a student row person stays empty, and plane then prints the name cut from the
        // label.
        if (Db::next(p))
            s.person = {globalsModule::kurzerNachname(p.value(0).toString()), p.value(1).toString(), zwillinge.zusatz(nr)};
        // For "Meier, Anna(11a)" the bracket is at 11 and its partner at 15, which gives the name
        // "Meier, Anna" and the 3 characters "11a". If the closing bracket is absent, the rest of
        // the label is the class; without an opening one the class stays empty.
        const int auf = label.indexOf(QLatin1Char('('));
        s.name = auf < 0 ? label : label.left(auf);
        if (auf >= 0) {
            const int zu = label.indexOf(QLatin1Char(')'), auf);
            s.klasse = label.mid(auf + 1, zu < 0 ? -1 : zu - auf - 1);
        }
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Fach1, Fach2, Fach3 FROM SchWahl_I WHERE SchNummer = ? AND Jahrgang = ? "
                                              "AND Art = ? ORDER BY rowid LIMIT 1"),
                               {nr, jahrgang, wahlArt});
        // mitWahl records that a row exists, even if its three slots are empty; the check for an
        // empty report relies on it.
        if (Db::next(q)) {
            s.mitWahl = true;
            for (int i = 0; i < 3; ++i)
                s.wahl[std::size_t(i)] = namen.nameImBereich(q.value(i).toString(), namensArt);
        }
        d.schueler.push_back(s);
    }
    namen.meldeFehlende();
    return d;
}

int letzteZeile(const Drucken::Seite &seite) { return int(std::clamp<qint64>(seite.letzteZeile(int(Zeilenhoehe), 20), 2, 50)); }

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite)
{
    const int letzte = letzteZeile(seite);
    const qint64 fuss = seite.layoutHoehe() - 1;
    Drucken::Plan plan(seite.massstab);
    auto kopf = [&] {
        plan.kopf({d.titel, QStringLiteral("Jahrgang: ") + d.jahrgang, Drucken::stand(d.heute),
                   30, 540},
                  20);
        plan.linie(20, 36, 540, 36);
    };
    auto senkrechte = [&](qint64 bis) {
        for (qint64 x : {168, 193, 313, 433})
            plan.linie(x, 26, x, std::min(bis, fuss));
    };

    kopf();
    qint64 j = 1;
    int n = 0;
    for (const Schueler &s : d.schueler) {
        ++j;
        // j already stands on the line that does not fit, so the verticals reach one line below
        // the last student. They are drawn before the page changes, and j then restarts at 2 under
        // the new head, while n runs on so that the numbering spans the pages.
        if (j > letzte) {
            senkrechte(yVon(j));
            plan.neueSeite();
            kopf();
            j = 2;
        }
        ++n;
        const qint64 y = yVon(j);
        plan.text(25, y, (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n) + QStringLiteral(". "));
        if (s.person.leer())
            plan.passend(45, y, 123, s.name);
        else
            plan.name(45, y, 123, s.person);
        plan.mitte(168, 193, y, s.klasse);
        if (s.mitWahl) {
            // The choices are set two sizes smaller, and groesse(0) must follow so that the next
            // student's number and name are not. Slot 1 starts at 198, 5 units right of the
            // vertical at 193, and its 115 units end at the next vertical, 313.
            plan.groesse(fontSize - 2);
            for (int rang = 1; rang <= 3; ++rang)
                plan.gekuerzt(78 + 120 * rang, y, 115, s.wahl[std::size_t(rang - 1)]);
            plan.groesse(0);
        }
    }
    senkrechte(yVon(j));
    return plan;
}

} // namespace Wahlliste

namespace {
// keineWahlen: what is said when no student has a choice of the kind; the
// sports window's list of the same choices says it too.
void wahlliste(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, int wahlArt, int namensArt, const QString &titel,
               const QString &keineWahlen)
{
    const int schrift = globalsModule::FontSize;
    berichtLaufen(
        g, w, h, 550, [&] { return Wahlliste::lade(Jahrgang::laden(jahrgang), wahlArt, namensArt, titel); },
        [schrift](const Wahlliste::Daten &d, const Drucken::Seite &seite) { return Wahlliste::plane(d, schrift, seite); },
        [&](const Wahlliste::Daten &d) {
            // This comes first because an empty list has no choices either and would otherwise get
            // the message about missing choices.
            if (d.schueler.empty())
                return ohneSchueler(jahrgang);
            const bool gewaehlt = std::any_of(d.schueler.cbegin(), d.schueler.cend(),
                                              [](const Wahlliste::Schueler &s) { return s.mitWahl; });
            return gewaehlt ? QString()
                            : QStringLiteral("Im Jahrgang %1 %2; es wurde nichts gedruckt.").arg(jahrgang, keineWahlen);
        });
}
} // namespace

// Sports are named as in the sports area, whatever the window's area.
void DruckSchSportWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    wahlliste(g, w, h, a.fenster.jahrgang, 7, 7, QStringLiteral("Wahlen der Sportkurse "),
              QStringLiteral("gibt es noch keine Sportwahlen"));
}

void DruckSchProfWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    // The rows are read from area 8, but their codes are named as in the window's own area.
    wahlliste(g, w, h, a.fenster.jahrgang, 8, a.fenster.art, QStringLiteral("Wahlen zu den Profilen "),
              QStringLiteral("gibt es noch keine Profilwahlen"));
}

} // namespace OStAuswertung
