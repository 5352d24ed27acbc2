/*
 * Loads a year group's course memberships and lays out three overlap reports: the matrix of shared
 * students, the sets of subjects without a common student, and the list of names shared by two
 * subjects. The Druck functions at the end hand berichtLaufen a loader, a planner and a function
 * that returns a message when there is nothing to print. The loaders query the database and return
 * plain data; the planners run no query and turn that data into a Drucken::Plan for the given page
 * and font size. The matrix feeds the first two reports, while the name list reads its two
 * subjects directly.
 */
#include "reports/OStUeberschneidungBerichte.h"

#include "common/db/Db.h"
#include "common/text/Kurzname.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/TextUtil.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace OStAuswertung {

namespace Ueberschneidung {

// ---- Loading ----

std::vector<Belegung> ladeBelegungen(const QString &jahrgang)
{
    // A course row without a code is no course of any code.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT k.FachKuerzel, sk.SchNummer FROM SchKurse sk "
                                          "JOIN Kurse k ON k.KursNummer = sk.KursNummer "
                                          "WHERE k.Jahrgang = ? AND sk.Jahrgang = ? AND k.FachKuerzel IS NOT NULL"),
                           {jahrgang, jahrgang});
    // One entry per membership row, repeats included and in no set order. BerechneMatrix counts
    // the rows of each student, so sorting is not needed, and dropping repeats would change its
    // sums.
    std::vector<Belegung> rows;
    while (Db::next(q))
        rows.push_back({q.value(0).toString(), q.value(1).toLongLong()});
    return rows;
}

bool hatSchueler(const QString &jahrgang)
{
    return Db::scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Schueler WHERE Jahrgang = ?)"), {jahrgang}).toBool();
}

// Skips the membership query when the year group has no student rows. BerechneMatrix then leaves
// all cells 0 and blanks all names, even if memberships remain in SchKurse.
Matrix ladeMatrix(const QString &jahrgang, const QStringList &faecher)
{
    const bool schueler = hatSchueler(jahrgang);
    return BerechneMatrix(faecher, schueler ? ladeBelegungen(jahrgang) : std::vector<Belegung> {}, schueler);
}

// Gives one entry per membership row, so a student in two courses of the subject appears twice;
// ladePruefListe counts on these repeats. KUERZEL is not a collation built into SQLite, so the
// connection must have it registered before this query runs.
std::vector<qint64> FachSchuelerListe(const QString &jahrgang, const QString &code)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT sk.SchNummer FROM Kurse k "
                                          "JOIN SchKurse sk ON sk.KursNummer = k.KursNummer AND sk.Jahrgang = ? "
                                          "WHERE k.Jahrgang = ? AND k.FachKuerzel = ? COLLATE KUERZEL ORDER BY k.rowid, sk.rowid"),
                           {jahrgang, jahrgang, code});
    std::vector<qint64> liste;
    while (Db::next(q))
        liste.push_back(q.value(0).toLongLong());
    return liste;
}

namespace {

QString standInKlammern(const QDate &heute) { return QLatin1Char('(') + Drucken::stand(heute) + QLatin1Char(')'); }

// The layout's right edge of the matrix: its rule runs to the page width
// less 20, which is 575 on A4.
constexpr qint64 MatrixRand = 575;

} // namespace

// ---- W(8) ----

Drucken::Plan planeM(const Matrix &m, const QDate &heute, int schriftgroesse, const Drucken::Seite &seite)
{
    const qint64 L = schriftgroesse + 3;
    const qint64 c = schriftgroesse == 9 ? 25 : 30;
    // Page width converted to layout units, less the margin. The column count and the widths left
    // for title and date follow from it.
    const qint64 rechts = qint64(double(seite.breite) / seite.massstab) - 20;
    auto y = [&](qint64 zeile) { return zeile * L + 40; };

    std::vector<int> sichtbar; // places with students, in list order
    for (int i = 1; i <= m.n; ++i)
        if (!m.namen.value(i).isEmpty())
            sichtbar.push_back(i);
    // With the right edge at 575 and font size 9, (575 - 70) / 25 gives 20 columns: the last
    // starts at x 540 and its 30 units end at 570.
    const qint64 anzahl = qint64(sichtbar.size());
    // Columns across a page: the last one's text (30 wide) ends at the rule.
    const qint64 spaltenJeSeite = std::max<qint64>(1, (rechts - 40 - 30) / c);
    // Rows down a page: from line 6 to the last line that stays on it, with
    // the rule under the rows (4 below the next line) on it too.
    const qint64 zeilenJeSeite = std::max<qint64>(
        1, std::min<qint64>(seite.letzteZeile(int(L), 40) - 5, (seite.layoutHoehe() - 44) / L - 6));

    const QString titel = QStringLiteral("Überschneidungsmatrix: Anzahl der Schüler, die ")
        + (m.n > 0 ? QStringLiteral("folgende Fächer ") : QString()) + QStringLiteral("gewählt haben:");

    Drucken::Plan plan(seite.massstab);
    // Makes both loops run once when no subject is visible, so the plan still gets a page with
    // date, title and rules.
    bool erste = true;
    // Column blocks turn inside row blocks. With 25 subjects, 20 columns and room for all rows,
    // the first page shows columns 1 to 20 and the second 21 to 25, with the row names repeated.
    for (qint64 z0 = 0; erste || z0 < anzahl; z0 += zeilenJeSeite)
        for (qint64 s0 = 0; erste || s0 < anzahl; s0 += spaltenJeSeite) {
            if (!erste)
                plan.neueSeite();
            erste = false;
            plan.passend(400, 35, rechts - 400, standInKlammern(heute));
            plan.passend(30, y(2), rechts - 30, titel);
            const qint64 s1 = std::min(anzahl, s0 + spaltenJeSeite);
            for (qint64 s = s0; s < s1; ++s)
                plan.passend(40 + c * (s - s0 + 1), y(4), 30, m.namen.value(sichtbar[std::size_t(s)]));
            plan.linie(20, 5 * L + 42, rechts, 5 * L + 42);
            qint64 r = 6;
            for (qint64 z = z0; z < std::min(anzahl, z0 + zeilenJeSeite); ++z, ++r) {
                const int j = sichtbar[std::size_t(z)];
                plan.passend(20, y(r), 38, m.namen.value(j));
                for (qint64 s = s0; s < s1; ++s) {
                    const int i = sichtbar[std::size_t(s)];
                    if (i == j)
                        plan.fett(true);
                    // On the bold diagonal this is the subject's own number of membership rows;
                    // elsewhere it is the overlap, which BerechneMatrix writes alike to both
                    // mirrored cells.
                    plan.text(40 + c * (s - s0 + 1), y(r), QString::number(m(j, i)));
                    if (i == j)
                        plan.fett(false);
                }
            }
            // Drawn after the rows because its lower end depends on r, which now stands one past
            // the last row.
            plan.linie(60, 3 * L + 40, 60, r * L + 44);
        }
    return plan;
}

// ---- W(9) ----

Kombinationen kombinationen(const Matrix &m, const QString &mindest)
{
    // A minimum of "20" gives the threshold 19, so a subject needs at least 20 membership rows. If
    // A,B,C,D is found, suche has also recorded its four triples, and Bereinige then blanks those.
    Kombinationen k = suche(m, Schwelle(mindest));
    Bereinige(k);
    return k;
}

// Writes the sets downwards, with r as the next free line throughout. When nothing was found, the
// plan ends after the date and the heading.
Drucken::Plan planeKombi(const Kombinationen &k, const QDate &heute, int schriftgroesse, const Drucken::Seite &seite)
{
    const qint64 L = schriftgroesse + 5;
    const qint64 letzte = std::max<qint64>(1, seite.letzteZeile(int(L), 40));
    auto y = [&](qint64 zeile) { return zeile * L + 40; };
    Drucken::Plan plan(seite.massstab);
    plan.text(400, 35, standInKlammern(heute));
    plan.text(30, y(2), QStringLiteral("Mögliche Fächerkombinationen "));
    qint64 r = 3;
    if (!k.gefunden)
        return plan;

    // Line r on this page, or on a new page when it would pass the foot.
    auto platz = [&] {
        if (r > letzte) {
            plan.neueSeite();
            r = 1;
        }
    };
    auto abschnitt = [&](const QStringList &liste, const QString &ueberschrift, bool alle) {
        if (liste.isEmpty())
            return;
        ++r; // a blank line
        if (r + 2 > letzte) {
            // The heading goes with its first set.
            plan.neueSeite();
            r = 2;
        }
        plan.unterstrichen(true);
        plan.text(40, y(r), ueberschrift);
        plan.unterstrichen(false);
        r += 2;
        for (const QString &satz : liste) {
            if (!alle && satz.isEmpty())
                continue;
            platz();
            plan.text(40, y(r), satz);
            ++r;
        }
    };
    // Bereinige only reads the list of sixes, so it has no blanked entries to skip. In the smaller
    // lists a blanked set is passed over without using a line.
    abschnitt(k.sechs, QStringLiteral("Sechserkombinationen:"), true);
    abschnitt(k.fuenf, QStringLiteral("Fünferkombinationen:"), false);
    abschnitt(k.vier, QStringLiteral("Viererkombinationen:"), false);
    // This break cannot leave a page empty: suche records each triple before growing it, and
    // Bereinige blanks entries without shortening the list, so a found result has a list of
    // triples to head.
    if (r > 40) {
        plan.neueSeite();
        r = 1;
    }
    abschnitt(k.drei, QStringLiteral("Dreierkombinationen:"), false);
    return plan;
}

// ---- W(16) ----

PruefListe ladePruefListe(const QString &jahrgang, const QString &fach1, const QString &fach2)
{
    PruefListe d;
    d.fach1 = fach1;
    d.fach2 = fach2;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();

    QHash<qint64, QString> label;
    // The label shows the class: twins are told apart by their numbers.
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse FROM Schueler WHERE Jahrgang = ?"),
                           {jahrgang});
    while (Db::next(q)) {
        const qint64 nr = q.value(0).toLongLong();
        if (!label.contains(nr)) // the first row of a number, as the name look-up takes it
            label.insert(nr, globalsModule::kurzerNachname(q.value(1).toString()) + QStringLiteral(", ") + q.value(2).toString()
                                 + zwillinge.nummer(nr) + QLatin1Char('(') + q.value(3).toString() + QLatin1Char(')'));
    }
    // Without students namen stays empty, but the subjects, year group and date are already set
    // for the heading and the message.
    if (label.isEmpty())
        return d;

    // Every equal pair of entries counts: an entry of the first list is
    // listed once for each equal entry of the second.
    QHash<qint64, int> inZweiter;
    for (qint64 nr : FachSchuelerListe(jahrgang, fach2))
        ++inZweiter[nr];
    // The names in the student order, as the year group's lists.
    std::vector<qint64> erste = FachSchuelerListe(jahrgang, fach1);
    // Must come before the loop, since namen takes over this order and planePruefListe prints it
    // unchanged.
    globalsModule::inSchuelerfolge(jahrgang, erste, [](qint64 nr) { return nr; });
    for (qint64 nr : erste) {
        const int mal = inZweiter.value(nr);
        if (mal == 0)
            continue;
        // FachSchuelerListe does not look at Schueler, so a membership may name a student without
        // a row in this year group; the number then stands in for the name.
        const QString name =
            label.value(nr, QStringLiteral("Schüler Nr. %1 (nicht im Jahrgang)").arg(nr));
        // A student with two rows in the first subject and three in the second is listed 2 × 3 = 6
        // times, the same product BerechneMatrix adds to a cell.
        for (int i = 0; i < mal; ++i)
            d.namen << name;
    }
    return d;
}

Drucken::Plan planePruefListe(const PruefListe &d, int schriftgroesse, const Drucken::Seite &seite)
{
    const qint64 abstand = schriftgroesse + 4;
    const qint64 block = 80 + abstand; // baseline of the block's empty first line
    // Names on a page: the last one's text stays on the paper.
    const double zeile = seite.zeilenabstand > 0 ? seite.zeilenabstand : double(schriftgroesse);
    // Name n of a page sits n line spacings below block, because each name is preceded by a line
    // break. The descent is taken off first, and at least one name per page keeps the loop below
    // moving forward.
    const qint64 jeSeite = std::max<qint64>(
        1, qint64(std::floor((double(seite.layoutHoehe() - block) - seite.unterlaenge) / zeile)));

    Drucken::Plan plan(seite.massstab);
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Überschneidungen bei den Fächern   ") + d.fach1 + QStringLiteral(" - ") + d.fach2,
                   QString(), Drucken::stand(d.heute), 40, 550},
                  40);
        plan.rechts(550, 60, QStringLiteral("Jahrgang: ") + d.jahrgang);
    };
    kopf();
    if (d.namen.isEmpty()) {
        plan.text(40, 80, QStringLiteral("Keine Überschneidungen."));
        return plan;
    }
    // The total over all pages, repeats included, so it can exceed the number of different
    // students. It appears on the first page only, though later pages start their names at the
    // same height.
    plan.text(80, 80, QString::number(d.namen.size()) + QStringLiteral(" Überschneidungen:"));
    for (qint64 ab = 0; ab < d.namen.size(); ab += jeSeite) {
        if (ab > 0) {
            plan.neueSeite();
            kopf();
        }
        QString text;
        for (qint64 i = ab; i < std::min<qint64>(d.namen.size(), ab + jeSeite); ++i)
            text += QLatin1Char('\n') + d.namen.at(i);
        plan.passend(80, block, 300, text);
    }
    return plan;
}

} // namespace Ueberschneidung

namespace {
// The order sets the places in the matrix, and with them the order of rows, columns and codes
// within a set. A code in both lists keeps two places.
QStringList faecherUndSport(const QString &jahrgang, int art)
{
    const Jahrgang jg = Jahrgang::laden(jahrgang);
    return jg.liste(art) + jg.liste(7);
}
} // namespace

void DruckM(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    using namespace Ueberschneidung;
    // Taken once, so that the date is the same however often the plan is made.
    const QDate heute = QDate::currentDate();
    berichtLaufen(
        g, w, h, MatrixRand, [&] { return ladeMatrix(a.fenster.jahrgang, faecherUndSport(a.fenster.jahrgang, a.fenster.art)); },
        [&](const Matrix &m, const Drucken::Seite &seite) { return planeM(m, heute, globalsModule::FontSize, seite); },
        [&](const Matrix &m) {
            // The matrix shows the subjects with students only.
            return std::all_of(m.namen.cbegin(), m.namen.cend(), [](const QString &n) { return n.isEmpty(); })
                ? QStringLiteral("Im Jahrgang %1 hat kein Fach der Liste Schüler in seinen Kursen; es wurde nichts gedruckt.")
                      .arg(a.fenster.jahrgang)
                : QString();
        });
}

void DruckKombi(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    using namespace Ueberschneidung;
    // The message test below may run after Bereinige, which blanks sets but leaves gefunden as
    // suche set it.
    const QDate heute = QDate::currentDate();
    berichtLaufen(
        g, w, h, 550,
        [&] {
            return kombinationen(ladeMatrix(a.fenster.jahrgang, faecherUndSport(a.fenster.jahrgang, a.fenster.art)),
                                 a.fenster.mindest);
        },
        [&](const Kombinationen &k, const Drucken::Seite &seite) { return planeKombi(k, heute, globalsModule::FontSize, seite); },
        // Said before any page: no title page without a combination.
        [](const Kombinationen &k) { return k.gefunden ? QString() : QStringLiteral("Keine Kombinationen gefunden!"); });
}

void DruckPruefListe(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    using namespace Ueberschneidung;
    // The two subjects are entries 1 and 2, not 0 and 1. The date is set in ladePruefListe, so
    // none is taken here.
    const QString fach1 = a.faecher.value(1);
    const QString fach2 = a.faecher.value(2);
    berichtLaufen(
        g, w, h, 550, [&] { return ladePruefListe(a.fenster.jahrgang, fach1, fach2); },
        [](const PruefListe &d, const Drucken::Seite &seite) {
            return planePruefListe(d, globalsModule::FontSize, seite);
        },
        [](const PruefListe &d) {
            return d.namen.isEmpty() ? QStringLiteral("Im Jahrgang %1 hat niemand die Fächer %2 und %3 zugleich belegt; es wurde "
                                                      "nichts gedruckt.")
                                           .arg(d.jahrgang, d.fach1, d.fach2)
                                     : QString();
        });
}

} // namespace OStAuswertung
