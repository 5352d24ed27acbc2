/*
 * Prints a year group's course choices as a numbered student list that runs over as many pages as
 * it needs. DruckSchWahl hands berichtLaufen the steps: lade reads students and courses from the
 * database into Daten, and plane turns Daten into drawing steps without querying anything itself.
 * Students are sorted before their courses are attached, and the order of s.kurse is the printed
 * order. Line and column capacity are worked out from the page size before layout starts.
 */
#include "reports/OStSchWahl.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QSqlQuery>

#include <algorithm>

namespace OStAuswertung {

namespace SchWahl {

namespace {
constexpr qint64 Zeilenhoehe = 14;
constexpr qint64 Oben = 40; // baseline of line i: 40 + 14 i
constexpr int MaxZeilen = 40;

qint64 yVon(int zeile) { return Oben + Zeilenhoehe * zeile; }

// Appends to s.kurse without clearing it, so the order of the calls decides the order of the
// courses. A course whose label comes back empty is skipped and takes no place in the row.
void kurseLesen(const QString &jahrgang, Schueler &s, const QString &sql, const QVariantList &werte)
{
    QSqlQuery q = Db::exec(sql, werte);
    std::vector<qint64> nummern;
    while (Db::next(q))
        nummern.push_back(q.value(0).toLongLong());
    for (qint64 nr : nummern) {
        const QString label = globalsModule::KursnameBl(jahrgang, nr);
        if (label.isEmpty())
            continue;
        s.kurse.push_back({label, globalsModule::KursFach(jahrgang, nr)});
    }
}
} // namespace

Daten lade(const QString &jahrgang, bool seki)
{
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    std::vector<qint64> nummern;
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Tutor, Klasse FROM Schueler "
                                          "WHERE Jahrgang = ? ORDER BY rowid"),
                           {jahrgang});
    while (Db::next(q)) {
        Schueler s;
        s.name = q.value(1).toString() + QStringLiteral(", ") + q.value(2).toString();
        s.person = {q.value(1).toString(), q.value(2).toString(), zwillinge.zusatz(q.value(0).toLongLong())};
        const QString tutor = q.value(3).toString();
        // A blank tutor, spaces included, is replaced by the class.
        s.tutor = tutor.trimmed().isEmpty() ? q.value(4).toString() : tutor;
        s.nummer = q.value(0).toLongLong();
        d.schueler.push_back(s);
    }
    // The German name order: surname, then first name.
    std::stable_sort(d.schueler.begin(), d.schueler.end(), [](const Schueler &a, const Schueler &b) {
        return globalsModule::schuelerLess(a.person.nachname, a.person.vorname, b.person.nachname, b.person.vorname);
    });
    // Collected only after the sort, so that nummern[i] and d.schueler[i] mean the same student
    // when the courses are read below.
    for (const Schueler &s : d.schueler)
        nummern.push_back(s.nummer);
    // Rows with Art 8 are read first by their own query, so they are excluded here to avoid
    // listing them twice. A row whose Art is NULL matches neither query.
    const QString andere = seki ? QStringLiteral(" AND Art <> 8") : QStringLiteral(" AND Art <> 8 AND Art <> 4 AND Art <> 5");
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const QVariantList werte {nummern[i], jahrgang};
        kurseLesen(jahrgang, d.schueler[i],
                   QStringLiteral("SELECT KursNummer FROM SchKurse WHERE SchNummer = ? AND Jahrgang = ? AND Art = 8 ORDER BY rowid"),
                   werte);
        kurseLesen(jahrgang, d.schueler[i],
                   QStringLiteral("SELECT KursNummer FROM SchKurse WHERE SchNummer = ? AND Jahrgang = ?") + andere
                       + QStringLiteral(" ORDER BY rowid"),
                   werte);
    }
    return d;
}

// The last course must end by rechts. With teachers and rechts = 575, (575 - 145 - 55) / 55 gives
// 6: course 6 starts at 475 and ends at 530, while a seventh would reach 585. At least 1 is
// returned, however narrow the page.
int kurseProZeile(bool mitLehrer, qint64 rechts)
{
    const qint64 start = mitLehrer ? 145 : 155;
    const qint64 schritt = mitLehrer ? 55 : 40;
    // Course k stands at start + schritt × k and takes schritt.
    return int(std::max<qint64>(1, (rechts - start - schritt) / schritt));
}

int zeilenProSeite(const Drucken::Seite &seite)
{
    return int(std::clamp<qint64>(seite.letzteZeile(int(Zeilenhoehe), Oben), 1, MaxZeilen));
}

Drucken::Plan plane(const Daten &d, bool mitLehrer, const Drucken::Seite &seite)
{
    const qint64 rechts = seite.breite - 20;
    const int L = zeilenProSeite(seite);
    const int K = kurseProZeile(mitLehrer, rechts);
    Drucken::Plan plan(seite.massstab);
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Wahlen"), QStringLiteral("Jahrgang: ") + d.jahrgang, Drucken::stand(d.heute), 30, rechts},
                  35);
        plan.linie(20, 37, rechts, 37);
    };
    // The last line used on the current page; 0 means only the heading is there.
    int i = 0;
    auto seitenwechsel = [&] {
        const qint64 ende = std::min(yVon(L) + 19, seite.layoutHoehe() - 1);
        // The column rules must be drawn before neueSeite, while the finished page is still the
        // current one.
        plan.linie(147, 25, 147, ende);
        plan.linie(188, 25, 188, ende);
        plan.neueSeite();
        kopf();
        i = 0;
    };

    kopf();
    int n = 0;
    for (const Schueler &s : d.schueler) {
        ++n;
        // A student's lines stay together on one page where they can.
        const int zeilen = s.kurse.empty() ? 1 : int((s.kurse.size() + std::size_t(K) - 1) / std::size_t(K));
        // With L = 40 and i = 38, a student needing 3 lines moves to the next page. The i > 0 test
        // keeps a student longer than a whole page from leaving an empty page behind; the course
        // loop splits that one.
        if (i > 0 && i + zeilen > L)
            seitenwechsel();
        ++i;
        qint64 y = yVon(i);
        plan.text(25, y, QString::number(n) + QStringLiteral(". "));
        if (s.person.leer())
            plan.passend(45, y, 103, s.name);
        else
            plan.name(45, y, 103, s.person);
        plan.text(155, y, s.tutor);
        int k = 0;
        for (const Kurs &c : s.kurse) {
            // Wraps only when another course follows, so exactly K courses stay on one line,
            // matching the rounded-up count in zeilen.
            if (k == K) {
                if (i >= L)
                    seitenwechsel();
                ++i;
                y = yVon(i);
                k = 0;
            }
            ++k;
            // A label wider than its place is drawn smaller, not over the next.
            if (mitLehrer)
                plan.passend(145 + 55 * k, y, 52, c.label);
            else
                plan.passend(155 + 40 * k, y, 37, c.fach);
        }
    }
    // No page change follows the last student, so the last page gets its rules here.
    plan.linie(152, 25, 152, 25 + Zeilenhoehe * i);
    plan.linie(188, 25, 188, 25 + Zeilenhoehe * i);
    return plan;
}

} // namespace SchWahl

void DruckSchWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    // The last callback returns a message only when the year group has no students, otherwise an
    // empty string.
    berichtLaufen(
        g, w, h, w - 20, [&] { return SchWahl::lade(a.fenster.jahrgang, Jahrgang::laden(a.fenster.jahrgang).seki); },
        [&](const SchWahl::Daten &d, const Drucken::Seite &seite) { return SchWahl::plane(d, a.fenster.mitLehrer, seite); },
        [&](const SchWahl::Daten &d) { return d.schueler.empty() ? ohneSchueler(a.fenster.jahrgang) : QString(); });
}

} // namespace OStAuswertung
