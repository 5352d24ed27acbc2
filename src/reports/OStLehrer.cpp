/*
 * Prints a table of the teachers of all numbered courses, one row per subject and then one per
 * sport, with a table of the profiles below it. The loader reads the rows, spalten derives one
 * column grid from the fullest of them, and plane lays everything out page by page. Inside plane
 * the lambdas share the row counter t, the offset o and the width c by reference, so the order of
 * calls matters: y() means the current row, and a table has to be closed before t is reset or the
 * page changes.
 */
#include "reports/OStLehrer.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/membership/KurseSchueler.h"
#include "reports/Fachnamen.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QColor>
#include <QSqlQuery>

#include <algorithm>

namespace OStAuswertung {

namespace Lehrer {

namespace {
constexpr qint64 Zeilenhoehe = 18;
constexpr int MaxSpalten = 14;
const QColor Hellblau(100, 200, 255);
const QColor Hellorange(255, 200, 160);

// Teacher codes of the numbered courses, in course-number order (text).
QStringList lehrerDerKurse(const QString &sql, const QVariantList &werte)
{
    QStringList codes;
    QSqlQuery q = Db::exec(sql, werte);
    // toLongLong gives 0 for text it cannot read, so courses with an empty, non-numeric or zero
    // number drop out here.
    while (Db::next(q))
        if (q.value(0).toString().trimmed().toLongLong() > 0)
            codes << q.value(1).toString();
    return codes;
}
} // namespace

Daten lade(const Jahrgang &jg, int art, const QStringList &faecher, const QStringList &sport)
{
    const QString &jahrgang = jg.name;
    Daten d;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    d.art = art;
    Berichte::Fachnamen namen(jahrgang);
    for (const QString &code : faecher) {
        Zeile z;
        // Area 6 has no higher-level columns. This query does not filter by Art, whereas the one
        // for the other courses does.
        if (art != 6)
            z.eA = lehrerDerKurse(QStringLiteral("SELECT KursNr, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL "
                                                 "AND KursArt = 'eA' ORDER BY KursNr, rowid"),
                                  {jahrgang, code});
        z.andere = lehrerDerKurse(QStringLiteral("SELECT KursNr, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = ? "
                                                 "AND FachKuerzel = ? COLLATE KUERZEL AND KursArt <> 'eA' ORDER BY KursNr, rowid"),
                                  {jahrgang, art, code});
        // A row without numbered courses keeps an empty name; plane skips such rows, so the blank
        // does not reach the page.
        if (z.anzahl() > 0)
            z.name = namen.nameImBereich(code, art);
        d.faecher.push_back(z);
    }
    for (const QString &code : sport) {
        // Sports courses go into andere and eA stays empty, so anzahl() serves both kinds of row.
        Zeile z;
        z.andere = lehrerDerKurse(QStringLiteral("SELECT KursNr, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = 7 "
                                                 "AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = 'S' ORDER BY KursNr, rowid"),
                                  {jahrgang, code});
        if (z.anzahl() > 0)
            z.name = namen.nameN(code, 7);
        d.sport.push_back(z);
    }
    // For areas 6 and 7 the profile list stays empty, and plane stops after the course table.
    if (art != 6 && art != 7) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT ProfilName, ProfilFach1, PF1Lehrer, ProfilFach2, PF2Lehrer, ProfilFach3, "
                                              "PF3Lehrer, ProfilFach4, PF4Lehrer, ProfilFach5, PF5Lehrer FROM Profile "
                                              "WHERE Jahrgang = ? ORDER BY ProfilName, rowid"),
                               {jahrgang});
        while (Db::next(q)) {
            Profil p;
            p.name = q.value(0).toString();
            // Subject and teacher alternate after the name: i = 2 reads fields 5 and 6.
            for (int i = 0; i < 5; ++i) {
                p.fach[std::size_t(i)] = q.value(1 + 2 * i).toString();
                p.lehrer[std::size_t(i)] = q.value(2 + 2 * i).toString();
            }
            d.profile.push_back(p);
        }
    }
    namen.meldeFehlende();
    return d;
}

Spalten spalten(const Daten &d)
{
    Spalten s;
    // The two maxima may come from different subjects. Rows with 2 + 1 and 1 + 5 courses give maxE
    // 2 and maxK 5, hence 7 columns of width 51.
    for (const Zeile &z : d.faecher) {
        s.maxE = std::max(s.maxE, int(z.eA.size()));
        s.maxK = std::max(s.maxK, int(z.andere.size()));
    }
    for (const Zeile &z : d.sport)
        s.maxS = std::max(s.maxS, int(z.andere.size()));
    s.n = std::min(MaxSpalten, std::max(s.maxS, s.maxE + s.maxK));
    // The grid fits the rules, which end at 550: the total n * c is largest at n = 12 with 12 * 36
    // = 432, so the last border is at most 113 + 432 = 545. The width does not fall below 30,
    // which also keeps the division in plane valid.
    s.c = 72 - 3 * s.n;
    return s;
}

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite)
{
    const Spalten sp = spalten(d);
    const int n = sp.n;
    qint64 c = sp.c;
    // The last baseline whose row (its shading reaches 3 below, the closing
    // lines 10) stays on the page.
    const qint64 grenze = std::max<qint64>(130, seite.layoutHoehe() - 12);
    Drucken::Plan plan(seite.massstab);
    // At t = 2 the baseline is 86, the line of the column heads, so the first row lands on 104.
    // The lower bound of 130 above leaves room for it on a very low page.
    qint64 t = 2, o = 50;
    auto y = [&] { return Zeilenhoehe * t + o; };

    auto seitenkopf = [&] {
        plan.kopf({QStringLiteral("Kurse - Lehrereinsatz"), QStringLiteral("Jahrgang: ") + d.jahrgang, Drucken::stand(d.heute),
                   30, 550},
                  25);
        plan.linie(10, 28, 550, 28);
    };
    auto tabellenkopf = [&] {
        seitenkopf();
        if (d.art == 3)
            plan.text(120, 68, QStringLiteral("Kurse mit eA"));
        plan.mitte(113, 540, 68, QStringLiteral("Kurse"));
        plan.text(30, 86, QStringLiteral("Fach"));
        // Column m ends at 113 + c * m; heads and codes are centred in its last 35 units.
        for (int m = 1; m <= n; ++m)
            plan.mitte(78 + c * m, 113 + c * m, 86, QString::number(m) + QLatin1Char('.'));
        plan.linie(10, 88, 550, 88);
        t = 2;
    };
    // Draws the column rules last, because their length depends on the last row reached. It has to
    // run before neueSeite and before tabellenkopf resets t.
    auto tabellenschluss = [&] {
        plan.linie(10, y() + 2, 550, y() + 2);
        for (int m = 0; m <= n; ++m)
            plan.linie(113 + c * m, o + 21, 113 + c * m, y() + 10);
    };
    auto zelle = [&](int m, const QString &code) { plan.mitte(78 + c * m, 113 + c * m, y(), code); };
    auto schatten = [&](int m, const QColor &farbe) {
        plan.rechteck(113 + c * (m - 1), o + 3 + Zeilenhoehe * (t - 1), c, Zeilenhoehe, farbe);
    };
    // Codes past the last column that fits on the page are listed below
    // the table instead of running off the page.
    const int passend = std::max(n, int(437 / c));
    QStringList fehlend;
    auto nichtGedruckt = [&](const Zeile &z, int anzahl) {
        if (anzahl > 0)
            fehlend << z.name + QStringLiteral(" (") + QString::number(anzahl) + QLatin1Char(')');
    };

    // Tests the row to come while t still points to the last printed one, since tabellenschluss
    // needs that position.
    auto neueZeile = [&] {
        if (y() + Zeilenhoehe > grenze) {
            tabellenschluss();
            plan.neueSeite();
            tabellenkopf();
        }
        ++t;
    };

    tabellenkopf();
    for (const Zeile &z : d.faecher) {
        if (z.anzahl() == 0)
            continue;
        neueZeile();
        const int e = int(z.eA.size());
        const int k = int(z.andere.size());
        plan.passend(30, y(), 80, z.name); // smaller rather than over column 1
        for (int m = 1; m <= e; ++m)
            zelle(m, z.eA.at(m - 1));
        // Unused higher-level columns are shaded rather than closed up, so the other courses start
        // in the same column in every subject row.
        for (int m = e + 1; m <= sp.maxE; ++m)
            schatten(m, Hellblau);
        const qint64 trenn = 112 + c * sp.maxE;
        plan.linie(trenn, y() - 16, trenn, y() + 2);
        plan.linie(trenn + 3, y() - 16, trenn + 3, y() + 2);
        plan.rechteck(trenn, o + 3 + Zeilenhoehe * (t - 1), 3, Zeilenhoehe, Hellblau);
        // With 14 columns and maxE 6 there are 8 places left: of 12 other teachers 8 are printed,
        // and the remaining 4 are counted in the note below the table.
        const int bis = std::min(k, passend - sp.maxE);
        for (int j = 1; j <= bis; ++j)
            zelle(sp.maxE + j, z.andere.at(j - 1));
        nichtGedruckt(z, k - bis);
        for (int m = sp.maxE + k + 1; m <= n; ++m)
            schatten(m, Hellblau);
        plan.linie(10, y() + 2, 550, y() + 2);
    }
    // Subjects and sports apart by a pair of rules; the sports stand 2 lower.
    if (!d.faecher.empty()) {
        plan.linie(10, y() + 4, 550, y() + 4);
        // Moved once and not set back, so on later pages the sports rows, their shading and the
        // closing rules all keep the same shift.
        o += 2;
    }
    for (const Zeile &z : d.sport) {
        if (z.anzahl() == 0)
            continue;
        neueZeile();
        const int s = int(z.andere.size());
        plan.passend(30, y(), 80, z.name); // smaller rather than over column 1
        // Sports have no higher-level part; their codes start in column 1 and may fill the whole
        // grid.
        const int bis = std::min(s, n);
        for (int m = 1; m <= bis; ++m)
            zelle(m, z.andere.at(m - 1));
        nichtGedruckt(z, s - bis);
        for (int m = s + 1; m <= n; ++m)
            schatten(m, Hellorange);
        plan.linie(10, y() + 2, 550, y() + 2);
    }
    tabellenschluss();

    if (!fehlend.isEmpty()) {
        t += 2;
        // The table is already closed, so a new page gets only the page head.
        if (y() > grenze) {
            plan.neueSeite();
            seitenkopf();
            t = 2;
        }
        plan.passend(30, y(), 520, QStringLiteral("Mehr als %1 Kurse, nicht alle Lehrer gedruckt: ").arg(MaxSpalten)
                                       + fehlend.join(QStringLiteral(", ")));
    }

    if (d.profile.empty())
        return plan;
    // From here c is the width of one profile cell. The helpers of the course table read c as well
    // and must not be called any more.
    c = 40;
    qint64 oben = 0;
    auto profilkopf = [&] {
        plan.text(30, y(), QStringLiteral("Profile"));
        plan.linie(10, y() + 2, 550, y() + 2);
        // Start of the vertical rules on this page. profilschluss reads it, so a profilkopf has to
        // come first on each page.
        oben = y() - 10;
        ++t;
    };
    auto profilschluss = [&] {
        for (qint64 x = 2 * c + 90; x <= 10 * c + 90; x += 2 * c)
            plan.linie(x, oben, x, y());
    };
    t += 2;
    // The heading stays with at least one profile.
    if (y() + Zeilenhoehe > grenze) {
        plan.neueSeite();
        seitenkopf();
        t = 2;
    }
    profilkopf();
    for (const Profil &p : d.profile) {
        // Here t already stands on the row to print, so y() is compared without the extra step
        // that neueZeile adds.
        if (y() > grenze) {
            profilschluss();
            plan.neueSeite();
            seitenkopf();
            t = 2;
            profilkopf();
        }
        plan.groesse(9);
        plan.passend(30, y(), 4 * c - 20, p.name);
        plan.groesse(0);
        // Moves on only for printed pairs, so an empty subject leaves no gap. The first pair takes
        // 170 to 210 and 210 to 250.
        qint64 pos = 2;
        for (std::size_t i = 0; i < 5; ++i) {
            if (p.fach[i].isEmpty())
                continue;
            ++pos;
            plan.mitte(40 * pos + 50, 40 * pos + 90, y(), p.fach[i]);
            plan.text(40 * pos + 85, y(), QStringLiteral(":"));
            ++pos;
            plan.mitte(40 * pos + 50, 40 * pos + 90, y(), p.lehrer[i]);
        }
        plan.linie(10, y() + 2, 550, y() + 2);
        ++t;
    }
    profilschluss();
    return plan;
}

} // namespace Lehrer

void DruckLehrer(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    const int art = a.fenster.art;
    berichtLaufen(
        g, w, h, 550,
        [&] {
            const Jahrgang jg = Jahrgang::laden(a.fenster.jahrgang);
            return Lehrer::lade(jg, art, jg.liste(art), jg.liste(7));
        },
        [](const Lehrer::Daten &d, const Drucken::Seite &seite) { return Lehrer::plane(d, seite); },
        [&](const Lehrer::Daten &d) {
            // Without a course there is no teacher to plan.
            for (const auto *zeilen : {&d.faecher, &d.sport})
                for (const Lehrer::Zeile &z : *zeilen)
                    if (z.anzahl() > 0)
                        return QString();
            // Reached only if no row holds a numbered course; profiles alone do not make a report.
            return QStringLiteral("Im Jahrgang %1 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.")
                .arg(a.fenster.jahrgang);
        });
}

} // namespace OStAuswertung
