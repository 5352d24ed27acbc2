/*
 * Reads the course and sports choice counts of a year group and turns them into the drawing steps
 * of a ruled table. DruckWahlErg hands berichtLaufen three callables: one loads the data through
 * lade, one plans the pages through plane, and one checks the loaded counts and words the message
 * for a year group without choices. plane reads no database; its layout depends only on Daten and
 * the page.
 */
#include "reports/OStWahlErg.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/membership/KurseSchueler.h"
#include "reports/Fachnamen.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <algorithm>

namespace OStAuswertung {

namespace WahlErg {

namespace {
constexpr qint64 Zeilenhoehe = 18;
// Row 1 holds the column heads at 68, so the first data row, row 2, has its baseline at 86.
qint64 yVon(qint64 r) { return 50 + Zeilenhoehe * r; }
} // namespace

Daten lade(const QString &jahrgang, int art, const QStringList &faecher, const QStringList &sport)
{
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    Berichte::Fachnamen namen(jahrgang);
    for (const QString &code : faecher) {
        Zeile z;
        if (art == 3)
            z.eA = Db::scalar(QStringLiteral("SELECT IFNULL(SUM(KursSchZ), 0) FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL "
                                             "AND KursArt = 'eA'"),
                              {jahrgang, code})
                       .toLongLong();
        // SUM over no rows is NULL and IFNULL makes it 0, so a subject without courses still gets
        // its row, with blank columns.
        z.andere = Db::scalar(QStringLiteral("SELECT IFNULL(SUM(KursSchZ), 0) FROM Kurse WHERE Jahrgang = ? AND Art = ? "
                                             "AND FachKuerzel = ? COLLATE KUERZEL AND KursArt <> 'eA'"),
                              {jahrgang, art, code})
                       .toLongLong();
        z.name = namen.nameN(code, katalogArt(art));
        d.faecher.push_back(z);
    }
    for (const QString &code : sport) {
        Zeile z;
        // Sports choices only: a profile or subject row that names the
        // same code is no choice of the sport.
        z.andere = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM SchWahl_I WHERE Fach1 = ? COLLATE KUERZEL AND Jahrgang = ? AND Art = 7"),
                              {code, jahrgang})
                       .toLongLong();
        z.name = namen.nameN(code, 7);
        d.sport.push_back(z);
    }
    namen.meldeFehlende();
    return d;
}

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite)
{
    // The last row whose baseline keeps its text on the page.
    const qint64 letzte = std::max<qint64>(3, seite.letzteZeile(int(Zeilenhoehe), 50));
    const qint64 fuss = seite.layoutHoehe() - 1;
    Drucken::Plan plan(seite.massstab);
    qint64 r = 1;
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Wahlergebnisse"), QStringLiteral("Jahrgang: ") + d.jahrgang, Drucken::stand(d.heute), 30, 550},
                  25);
        plan.linie(10, 28, 550, 28);
        plan.text(30, yVon(1), QStringLiteral("Fach"));
        plan.rechts(305, yVon(1), QStringLiteral("eA"));
        plan.linie(10, 70, 550, 70);
        r = 1;
    };
    auto senkrechte = [&](qint64 bis) {
        for (qint64 x : {165, 265, 365})
            plan.linie(x, 40, x, std::min(bis, fuss));
    };
    auto zeile = [&](const Zeile &z, bool mitEA) {
        // The test looks one row ahead. The verticals must be drawn before neueSeite: their length
        // is known only now, and later they would land on the new page. As letzte is at least 3, a
        // page takes at least two rows, so a break is followed by progress even on a tiny page.
        if (r + 1 > letzte) {
            senkrechte(yVon(r + 1));
            plan.neueSeite();
            kopf();
        }
        ++r;
        const qint64 y = yVon(r);
        plan.passend(30, y, 125, z.name);
        if (z.andere > 0)
            plan.rechts(205, y, QString::number(z.andere));
        if (mitEA && z.eA > 0)
            plan.rechts(305, y, QString::number(z.eA));
    };

    kopf();
    for (const Zeile &z : d.faecher)
        zeile(z, true);
    plan.linie(10, yVon(r) + 3, 550, yVon(r) + 3);
    for (const Zeile &z : d.sport)
        zeile(z, false);
    // One extra row height lets the verticals end below the last entry: if that is row 5, they run
    // to yVon(6) = 158, or to fuss where the page is shorter.
    ++r;
    senkrechte(yVon(r));
    return plan;
}

} // namespace WahlErg

void DruckWahlErg(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    const int art = a.fenster.art;
    berichtLaufen(
        g, w, h, 550,
        [&] {
            const Jahrgang jg = Jahrgang::laden(a.fenster.jahrgang);
            return WahlErg::lade(a.fenster.jahrgang, art, jg.liste(art), jg.liste(7));
        },
        [](const WahlErg::Daten &d, const Drucken::Seite &seite) { return WahlErg::plane(d, seite); },
        [&](const WahlErg::Daten &d) {
            // A single count other than zero is enough for an empty message; the loop walks
            // pointers so that neither list is copied.
            for (const auto *zeilen : {&d.faecher, &d.sport})
                for (const WahlErg::Zeile &z : *zeilen)
                    if (z.andere != 0 || z.eA != 0)
                        return QString();
            return QStringLiteral("Im Jahrgang %1 gibt es noch keine Wahlen; es wurde nichts gedruckt.").arg(a.fenster.jahrgang);
        });
}

} // namespace OStAuswertung
