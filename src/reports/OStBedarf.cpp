/*
 * Counts courses, students and weekly hours per subject of a year group and lays them out as a
 * table. lade reads both levels of each subject through niveau, plane turns the result into
 * drawing steps without touching the database, and DruckBedarf hands both to berichtLaufen. In
 * plane the counter z is the last row used on the current page; the heads reset it, and the page
 * break and the column rules depend on it.
 */
#include "reports/OStBedarf.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/membership/KurseSchueler.h"
#include "reports/Fachnamen.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace OStAuswertung {

namespace Bedarf {

namespace {
constexpr qint64 Zeilenhoehe = 18;
// Row 1 lies at y 68, row 2 at 86. The offset 50 is also what plane passes to letzteZeile, so the
// two must change together.
qint64 yVon(qint64 z) { return 50 + Zeilenhoehe * z; }

// The rows of a level in row order: the first gives the hours per course,
// all but the base course count as courses.
Niveau niveau(const QString &jahrgang, const QString &code, bool eA)
{
    Niveau n;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT IFNULL(KursSchZ, 0), IFNULL(KursStunden, 0) FROM Kurse "
                                          "WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt ")
                               + (eA ? QStringLiteral("= 'eA'") : QStringLiteral("<> 'eA'")) + QStringLiteral(" ORDER BY rowid"),
                           {jahrgang, code});
    // Rows of 25, 20 and 22 students, the first with 4 hours, give schueler 67, stunden 4 and
    // kurse 2.
    qint64 zeilen = 0;
    while (Db::next(q)) {
        if (zeilen++ == 0)
            n.stunden = q.value(1).toLongLong();
        n.schueler += q.value(0).toLongLong();
    }
    // Without a row the difference would be -1, so it is held at 0. A lone base course gives 0
    // too, though its students are counted.
    n.kurse = std::max<qint64>(0, zeilen - 1);
    return n;
}

void durchschnittZeichen(Drucken::Plan &plan, qint64 links, qint64 rechts, qint64 y)
{
    // The average sign: a stroke across an O.
    plan.mitte(links, rechts, y, QStringLiteral("O"));
    plan.mitte(links, rechts, y, QStringLiteral("/"));
}
} // namespace

QString schnitt(qint64 schueler, qint64 kurse)
{
    if (schueler <= 0 || kurse <= 0)
        return QString();
    // Scaling by 10 before the division keeps a tie exact: 9 students in 4 courses give 22.5,
    // rounded to 23 and printed as "2.3".
    const double v = std::round(double(schueler) * 10.0 / double(kurse)) / 10.0;
    return QString::number(v, 'f', 1);
}

Daten lade(const QString &jahrgang, int art, const QStringList &faecher)
{
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    Berichte::Fachnamen namen(jahrgang);
    for (const QString &code : faecher) {
        Fach f;
        f.eA = niveau(jahrgang, code, true);
        f.grund = niveau(jahrgang, code, false);
        if (f.grund.schueler + f.eA.schueler <= 0)
            continue;
        f.name = namen.nameN(code, katalogArt(art));
        d.faecher.push_back(f);
    }
    namen.meldeFehlende();
    return d;
}

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite)
{
    // Even on a very low page four rows are granted, so after the two head rows at least one
    // subject fits and every break makes progress.
    const qint64 letzte = std::max<qint64>(4, seite.letzteZeile(int(Zeilenhoehe), 50));
    const qint64 fuss = seite.layoutHoehe() - 1;
    Drucken::Plan plan(seite.massstab);
    qint64 z = 1;
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Kurse"), QStringLiteral("Jahrgang: ") + d.jahrgang, Drucken::stand(d.heute), 30, 550}, 25);
        plan.linie(10, 28, 550, 28);
        qint64 y = yVon(1);
        plan.mitte(113, 247, y, QStringLiteral("Kurse"));
        plan.mitte(362, 487, y, QStringLiteral("Stunden"));
        plan.mitte(487, 560, y, QStringLiteral("insges."));
        y = yVon(2);
        plan.text(30, y, QStringLiteral("Fach"));
        plan.mitte(113, 167, y, QStringLiteral("Sch."));
        plan.mitte(167, 190, y, QStringLiteral("Krse"));
        durchschnittZeichen(plan, 190, 224, y);
        plan.mitte(224, 247, y, QStringLiteral("Stdn"));
        plan.mitte(248, 282, y, QStringLiteral("Sch."));
        plan.mitte(282, 305, y, QStringLiteral("Krse"));
        durchschnittZeichen(plan, 305, 339, y);
        plan.mitte(339, 362, y, QStringLiteral("Stdn"));
        plan.mitte(363, 391, y, QStringLiteral("GK"));
        plan.mitte(391, 425, y, QStringLiteral("WAZ"));
        plan.mitte(487, 500, y, QStringLiteral("Stdn"));
        plan.mitte(500, 560, y, QStringLiteral("WAZ"));
        plan.linie(10, y + 2, 550, y + 2);
        // The heads take rows 1 and 2; the loop raises z before it draws, so the first subject
        // stands in row 3.
        z = 2;
    };
    // The length of the column rules is known only when a page is full or the table ends, so this
    // must run before neueSeite.
    auto senkrechte = [&](qint64 bis) {
        for (qint64 x : {113, 247, 248, 362, 363, 482})
            plan.linie(x, 40, x, std::min(bis, fuss));
    };
    // Nothing fills the "WAZ" columns: no weights for the teaching hours
    // are kept anywhere, so they show 0.
    const QString waz = QStringLiteral("0");

    kopf();
    for (const Fach &f : d.faecher) {
        if (z + 1 > letzte) {
            senkrechte(yVon(z + 1));
            plan.neueSeite();
            kopf();
        }
        ++z;
        const qint64 y = yVon(z);
        plan.text(30, y, f.name);
        if (f.grund.schueler > 0)
            plan.mitte(133, 167, y, QString::number(f.grund.schueler));
        // A subject with only its base course shows its students but neither a course count nor an
        // average.
        if (f.grund.kurse > 0)
            plan.mitte(167, 190, y, QString::number(f.grund.kurse));
        const QString s = schnitt(f.grund.schueler, f.grund.kurse);
        if (!s.isEmpty())
            plan.mitte(190, 224, y, s);
        if (f.grundStunden() > 0)
            plan.mitte(363, 391, y, QString::number(f.grundStunden()));
        // With 4 hours and 2 courses on the basic level and 5 hours and 1 course at eA this is 8 +
        // 5 = 13. The eA level enters the row only here.
        plan.mitte(487, 500, y, QString::number(f.gesamtStunden()));
        plan.mitte(500, 550, y, waz);
    }
    plan.linie(10, yVon(z) + 2, 550, yVon(z) + 2);
    ++z;
    plan.mitte(500, 550, yVon(z), waz);
    senkrechte(yVon(z));
    return plan;
}

} // namespace Bedarf

void DruckBedarf(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    const int art = a.fenster.art;
    berichtLaufen(
        g, w, h, 550, [&] { return Bedarf::lade(a.fenster.jahrgang, art, Jahrgang::laden(a.fenster.jahrgang).liste(art)); },
        [](const Bedarf::Daten &d, const Drucken::Seite &seite) { return Bedarf::plane(d, seite); },
        [&](const Bedarf::Daten &d) {
            return d.faecher.empty() ? QStringLiteral("Im Jahrgang %1 gibt es in diesem Bereich keine Kurse mit Schülern; es "
                                                      "wurde nichts gedruckt.")
                                           .arg(a.fenster.jahrgang)
                                     : QString();
        });
}

} // namespace OStAuswertung
