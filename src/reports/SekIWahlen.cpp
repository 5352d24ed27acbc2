/*
 * Prints four lists about the choices of a year group: a sheet of selected students, counts by
 * subject and class, counts by subject and role, and the students behind one subject with their
 * substitute choices. For each of them a loader reads the database into a plain struct, and a
 * planner turns that struct and the page size into a drawing plan without touching the database
 * again. The print functions join the two through fuehreAus and hand it a check that returns a
 * message when there is nothing to show; DruckErsatz runs these steps itself. Within a planner the
 * heading is laid down first and again after every page break, while the vertical rules come last
 * on a page, because their length depends on the rows placed.
 */
#include "reports/SekIWahlen.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "common/text/TextUtil.h"
#include "reports/SekIDaten.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace SekIBerichte {

namespace {

using Drucken::Plan;
using Drucken::Seite;

QString jahrgangMitte(const QString &jahrgang) { return QStringLiteral("Jahrgang: ") + jahrgang; }

// The students of the year group by number: "Name, Vorname" parts, class
// and what tells a twin apart.
struct Person {
    QString name, vorname, klasse, zusatz;
};
QHash<qint64, Person> ladePersonen(const QString &jahrgang)
{
    QHash<qint64, Person> out;
    // The twin additions are worked out once for the whole year group and then looked up by
    // student number for each row.
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    QSqlQuery q = Db::exec(
        QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse FROM Schueler WHERE Jahrgang = ? ORDER BY rowid"),
        {jahrgang});
    while (Db::next(q)) {
        const qint64 nr = q.value(0).toLongLong();
        // Rows arrive in rowid order, so if a number occurs twice the first row wins and later
        // ones are ignored.
        if (!out.contains(nr))
            out.insert(nr, {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(), zwillinge.zusatz(nr)});
    }
    return out;
}

QString keineWahlen(const QString &jahrgang)
{
    return nichtsGedruckt(jahrgang, QStringLiteral("gibt es in diesem Bereich noch keine Wahlen"));
}

// A1/A2 with no choice in any class: the course grid alone is no result.
QString ohneWahlA(const WahlADaten &d, const QString &jahrgang)
{
    // A single non-zero count is enough to print the report, and the empty string says so; the
    // message is only built when every count is zero, or when there are no subjects at all.
    for (const std::vector<int> &fach : d.zahlen)
        for (int n : fach)
            if (n != 0)
                return QString();
    return keineWahlen(jahrgang);
}

QString labelVon(const QHash<qint64, Person> &personen, qint64 nr)
{
    // An unknown number gives a default Person, so the caller still gets a label, built from empty
    // parts, and the choice is not dropped from the list.
    const Person p = personen.value(nr);
    return schuelerLabel(p.name, p.vorname, p.klasse);
}

Drucken::Name nameVon(const QHash<qint64, Person> &personen, qint64 nr)
{
    const auto p = personen.constFind(nr);
    // An unknown number yields a default Name here, while labelVon still yields a text.
    // planeErsatz prints the label wherever the name is leer().
    if (p == personen.constEnd())
        return {};
    return {globalsModule::kurzerNachname(p->name), p->vorname, p->zusatz};
}

} // namespace

// ---- Choice sheet of selected students ----

SchWahlDaten ladeSchWahl(const QString &jahrgang, const QList<qint64> &schueler, const QString &bezeichnung,
                         const QString &fuer, int art)
{
    SchWahlDaten d;
    // The last character of the designation is cut off: "Kurse" with "7" for fuer gives
    // "Kurs-Wahlen - 7".
    d.titel = bezeichnung.left(bezeichnung.size() - 1) + QStringLiteral("-Wahlen - ") + fuer;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    // With art 4 or 5 only the first subject counts. The flag limits the slots read below and also
    // drops the rules of the later columns in planeSchWahl.
    d.einFach = art == 4 || art == 5;
    Fachnamen namen(jahrgang);
    const QHash<qint64, Person> personen = ladePersonen(jahrgang);

    QHash<qint64, QStringList> wahlen;
    if (art == 6) {
        // The large area keeps one row per subject in SchWahl_II.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Fach FROM SchWahl_II WHERE Jahrgang = ? AND Art = ? "
                                              "ORDER BY rowid"),
                               {jahrgang, QString::number(art)});
        // Every row adds one subject in rowid order, so a student can have more than four;
        // planeSchWahl wraps these onto further lines.
        while (Db::next(q))
            wahlen[q.value(0).toLongLong()] << namen.name(q.value(1).toString());
    } else {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I "
                                              "WHERE Jahrgang = ? AND Art = ? ORDER BY rowid"),
                               {jahrgang, art});
        while (Db::next(q)) {
            const qint64 nr = q.value(0).toLongLong();
            if (wahlen.contains(nr))
                continue; // the first row of a student counts
            QStringList plaetze;
            // Each slot adds an entry even when its text is empty, because the position in the
            // list decides the column. Skipping a blank second choice would move the third one
            // into its place.
            for (int s = 1; s <= (d.einFach ? 1 : 4); ++s)
                plaetze << namen.name(q.value(s).toString());
            wahlen.insert(nr, plaetze);
        }
    }
    // The sheet keeps the order of the selection. A student without any choice still gets a line,
    // with an empty subject list.
    for (qint64 nr : schueler) {
        // A student deleted since the list was filled is left out.
        const auto p = personen.constFind(nr);
        // personen holds this year group only, so a selected number that now belongs to another
        // year group is left out too.
        if (p == personen.constEnd())
            continue;
        d.zeilen.push_back({p->name + QStringLiteral(", ") + p->vorname, p->klasse, wahlen.value(nr),
                            {p->name, p->vorname, p->zusatz}});
    }
    namen.meldeFehlende();
    return d;
}

Plan planeSchWahl(const SchWahlDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    // The right edge follows the paper width here, and with it the heading and its rule; the other
    // planners end at a fixed 550.
    const qint64 rechts = layoutBreite(seite) - 20;
    // 55 lines, fewer when the rules of a full page would leave the paper.
    const qint64 L = std::clamp<qint64>((seite.layoutHoehe() - 25) / 12 - 1, 1, 55);
    // The heading sits at 15 unless the first usable baseline of the page lies lower.
    const qint64 kopfY = std::max<qint64>(15, seite.ersteBasislinie());

    auto kopf = [&] {
        plan.kopf({d.titel, jahrgangMitte(d.jahrgang), Drucken::stand(d.datum), 30, rechts}, kopfY);
        plan.linie(20, 17, rechts, 17);
    };
    auto regeln = [&](qint64 j) {
        // The first rule stands before the class and the second before the first subject. With
        // several slots, the pair at 381 and 383 makes a double line between the second and third
        // subject.
        QList<qint64> xs {167, 192, 288};
        if (!d.einFach)
            xs << 381 << 383 << 474;
        for (qint64 x : xs)
            plan.linie(x, 17, x, 12 * j + 25);
    };
    qint64 j = 0;
    auto zeile = [&] {
        // On overflow j is already L + 1, and the rules are drawn to that line before the page is
        // left. The limit L allows for this: a layout height of 600 gives 575 / 12 - 1 = 46 lines,
        // and the rules end at 12 * 47 + 25 = 589, still on the paper.
        if (++j > L) {
            regeln(j);
            plan.neueSeite();
            kopf();
            j = 1;
        }
        // The first line of a page has its baseline at 32. All rows, wrapped ones included, must
        // get their y from here, or the page break is missed.
        return 12 * j + 20;
    };

    kopf();
    int n = 0;
    for (const SchWahlZeile &z : d.zeilen) {
        qint64 y = zeile();
        const QString nr = QString::number(++n) + QStringLiteral(". ");
        // Both ways keep to 127 units from 30, so the text ends at 157, ahead of the rule at 167
        // and the class at 170.
        if (z.person.leer())
            plan.passend(30, y, 127, nr + z.name);
        else
            plan.name(30, y, 127, z.person, nr);
        plan.text(170, y, z.klasse);
        for (int i = 0; i < z.faecher.size(); ++i) {
            // Subjects start at 195, 290, 385 and 480. The sixth one, i = 5, falls in column 1 and
            // so stands at 290 on the second line of the student.
            const int spalte = i % 4;
            // The test for i > 0 keeps the first subject on the line of the name; without it every
            // student would take an extra line.
            if (i > 0 && spalte == 0)
                y = zeile(); // a fifth subject goes on on a further line
            if (!z.faecher.at(i).isEmpty())
                plan.passend(95 * (spalte + 1) + 100, y, 93, z.faecher.at(i));
        }
    }
    // The last page has no overflow to draw its rules, so they are drawn here, ending 5 below the
    // last baseline.
    regeln(j);
    return plan;
}

void DruckSchWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QList<qint64> &schueler,
                  const QString &bezeichnung, const QString &fuer, int art)
{
    fuehreAus<SchWahlDaten>(
        g, w, h, [&] { return ladeSchWahl(jahrgang, schueler, bezeichnung, fuer, art); }, planeSchWahl,
        [&](const SchWahlDaten &d) {
            // Three cases get their own message: nothing selected, none of the selected students
            // found, and students found but without a single subject. One non-empty subject
            // anywhere prints the whole sheet, including the students who have chosen nothing.
            if (d.zeilen.empty())
                return schueler.isEmpty() ? QStringLiteral("Es sind keine Schüler ausgewählt")
                                          : nichtsGedruckt(jahrgang, QStringLiteral("gibt es keinen der ausgewählten Schüler"));
            for (const SchWahlZeile &z : d.zeilen)
                for (const QString &f : z.faecher)
                    if (!f.isEmpty())
                        return QString();
            return keineWahlen(jahrgang);
        },
        573);
}

// ---- A1/A2 choices by subject and class ----

WahlADaten ladeWahlA(const QString &jahrgang, int art, bool mitKursen)
{
    WahlADaten d;
    d.titel = art == 5 ? QStringLiteral("Wahlen zum Bereich A2") : QStringLiteral("Wahlen zum Bereich A1");
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    d.mitKursen = mitKursen;
    Fachnamen namen(jahrgang);
    const std::vector<Klasse> klassen = ladeKlassen(jahrgang);
    // The order of klassen fixes the columns. The counts and the course marks below use the same
    // index, so none of the three may be filtered or sorted alone.
    for (const Klasse &k : klassen)
        d.klassen << k.kurz;
    // The position in codes is the row index of d.zahlen and d.faecher alike. Matching goes by
    // code, the printed text by name.
    const QStringList codes = faecherListe(jahrgang, art);
    for (const QString &c : codes)
        d.faecher << namen.name(c);

    // The choices with their students' classes in one query; classes are
    // compared without regard to case.
    d.zahlen.assign(std::size_t(codes.size()), std::vector<int>(klassen.size(), 0));
    QSqlQuery q = Db::exec(QStringLiteral("SELECT w.Fach1, (SELECT s.Klasse FROM Schueler s WHERE s.Jahrgang = "
                                          "w.Jahrgang AND s.SchNummer = w.SchNummer LIMIT 1) FROM SchWahl_I w "
                                          "WHERE w.Jahrgang = ? AND w.Art = ?"),
                           {jahrgang, art});
    while (Db::next(q)) {
        // The subselect gives NULL when the year group has no student of that number or when his
        // class is not set; such a choice belongs to no column and is not counted.
        if (q.value(1).isNull())
            continue;
        // The code must match exactly, including case; a choice whose subject is not in the list
        // for this area is passed over.
        const int f = int(codes.indexOf(q.value(0).toString()));
        if (f < 0)
            continue;
        const QString klasse = q.value(1).toString();
        for (std::size_t k = 0; k < klassen.size(); ++k)
            if (Namensform::gleicheKlasse(klassen[k].kurz, klasse)) {
                // The break makes a row count for one class at most, even if two entries of
                // klassen would match.
                ++d.zahlen[std::size_t(f)][k];
                break;
            }
    }

    if (mitKursen) {
        KursFilter f;
        f.jahrgang = jahrgang;
        f.art = art;
        f.kursArt = art == 5 ? QStringLiteral("WP5") : QStringLiteral("WP4");
        f.ordnung = KursFilter::NachFach;
        // Only the course's label, teacher and class mask are used, so its members are not asked
        // for.
        f.mitglieder = KursFilter::Keine;
        for (const Kurs &k : ladeKurse(f)) {
            WahlAKurs a;
            a.label = k.fach + QLatin1Char(' ') + k.kursNr;
            a.lehrer = k.lehrer;
            for (const Klasse &kl : klassen) {
                // Bit j of the mask is the class with the j-th letter after "a".
                const int bit = kl.id.isEmpty() ? -1 : int(kl.id.at(0).toLower().unicode()) - 'a';
                // An entry is added for every class, marked or not, to stay in step with the
                // columns. The range test comes before the shift because a negative or too large
                // shift is undefined. A mask of 5 has bits 0 and 2 set and marks the classes "a"
                // and "c", not "b".
                a.klassen.push_back(bit >= 0 && bit < 63 && ((k.klassenMaske >> bit) & 1) != 0);
            }
            d.kurse.push_back(a);
        }
    }
    namen.meldeFehlende();
    return d;
}

Plan planeWahlA(const WahlADaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    const int K = int(d.klassen.size());
    // 30 units a class, narrower when the classes would push the totals
    // past the right edge.
    const qint64 cw = K > 0 ? std::min<qint64>(30, (515 - 130) / K) : 30;
    // spalte(k) is the left edge of class k and spalte(K) the right edge of the last one. Up to 12
    // classes keep 30 units; 13 get 385 / 13 = 29, which puts the last edge at 507 and the totals
    // at 527.
    auto spalte = [&](int k) { return 130 + cw * k; };
    const qint64 summeX = spalte(K) + 20;
    const qint64 grenze = seite.layoutHoehe() - 30;

    // r is the row on the current page with its baseline at 18 * r + 50. Row 1 is the line of
    // column heads at 68, so the first subject stands in row 2 at 86.
    qint64 r = 1;
    auto kopf = [&] {
        plan.kopf({d.titel, jahrgangMitte(d.jahrgang), Drucken::stand(d.datum), 30, 550}, 25);
        plan.linie(10, 28, 550, 28);
        plan.text(30, 68, QStringLiteral("Fach"));
        for (int k = 0; k < K; ++k)
            plan.mitte(spalte(k), spalte(k + 1), 68, d.klassen.at(k));
        plan.linie(10, 70, 550, 70);
        r = 1;
    };
    auto regeln = [&](qint64 bis) {
        for (int i = 0; i <= K; ++i)
            plan.linie(spalte(i), 40, spalte(i), 18 * bis + 50);
    };
    auto zeile = [&] {
        ++r;
        // The test r > 2 lets the first row of a page stay there however short the paper is;
        // otherwise a page with nothing but its heading would be left behind. The rules must be
        // drawn before neueSeite, as they belong to the page being closed. kopf() sets r to 1, and
        // the waiting row then becomes row 2.
        if (18 * r + 50 > grenze && r > 2) {
            regeln(r);
            plan.neueSeite();
            kopf();
            r = 2;
        }
        return 18 * r + 50;
    };

    kopf();
    for (std::size_t s = 0; s < std::size_t(d.faecher.size()); ++s) {
        const qint64 y = zeile();
        plan.passend(30, y, 96, d.faecher.at(qsizetype(s)));
        int summe = 0;
        for (int k = 0; k < K; ++k) {
            const int n = d.zahlen[s][std::size_t(k)];
            // The total is summed from the cells printed in this row, so it leaves out the choices
            // that ladeWahlA could not assign to a class. Zeros are printed as "0".
            summe += n;
            plan.mitte(spalte(k), spalte(k + 1), y, QString::number(n));
        }
        plan.text(summeX, y, QString::number(summe));
    }
    // The closing line takes a row of its own and may therefore move to a new page like any other
    // row.
    const qint64 y = zeile();
    plan.linie(10, y, 550, y);
    if (d.mitKursen) {
        // Leaves one row empty between the counts and the courses; zeile() then advances again and
        // checks the sum of both steps against the page end.
        ++r;
        for (const WahlAKurs &k : d.kurse) {
            const qint64 yk = zeile();
            plan.text(30, yk, k.label);
            plan.text(80, yk, QLatin1Char('(') + k.lehrer + QLatin1Char(')'));
            for (int c = 0; c < K && c < int(k.klassen.size()); ++c)
                if (k.klassen[std::size_t(c)])
                    plan.mitte(spalte(c), spalte(c + 1), yk, QStringLiteral("X"));
            plan.linie(10, yk + 2, 550, yk + 2);
        }
        // Lets the vertical rules run one row past the last course.
        ++r;
    }
    regeln(r);
    return plan;
}

void DruckWahlA1(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, bool mitKursen)
{
    // Art 4 selects the A1 title and the courses of kind WP4; DruckWahlA2 differs only in passing
    // 5, which selects A2 and WP5.
    fuehreAus<WahlADaten>(g, w, h, [&] { return ladeWahlA(jahrgang, 4, mitKursen); }, planeWahlA,
                          [&](const WahlADaten &d) { return ohneWahlA(d, jahrgang); });
}

void DruckWahlA2(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, bool mitKursen)
{
    fuehreAus<WahlADaten>(g, w, h, [&] { return ladeWahlA(jahrgang, 5, mitKursen); }, planeWahlA,
                          [&](const WahlADaten &d) { return ohneWahlA(d, jahrgang); });
}

// ---- Choice results per subject ----

WahlErgDaten ladeWahlErg(const QString &jahrgang, const QString &fuer, int art)
{
    WahlErgDaten d;
    d.titel = QStringLiteral("Wahlergebnisse Wahlen ") + fuer;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    Fachnamen namen(jahrgang);
    const QStringList codes = faecherListe(jahrgang, art);
    // Each subject starts with five zeros: places 0 to 3 are for roles 1 to 4, place 4 for the
    // seats of the large area. The column heads in planeWahlErg follow the same order.
    for (const QString &c : codes)
        d.zeilen.push_back({namen.name(c), {0, 0, 0, 0, 0}});

    if (art == 6) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT FachKuerzel, SUM(KursSchZ) FROM Kurse WHERE Jahrgang = ? AND "
                                              "Art = ? AND KursArt <> 'eA' GROUP BY FachKuerzel"),
                               {jahrgang, art});
        // Stays true only if the query returns no row, that is, if no course passes its filter. A
        // course whose KursArt is NULL does not pass either, since the comparison with 'eA' is
        // then not true. DruckWahlErg uses the flag to tell missing courses from seats that add up
        // to zero.
        d.ohneKurse = true;
        while (Db::next(q)) {
            d.ohneKurse = false;
            const QString code = q.value(0).toString();
            for (int f = 0; f < codes.size(); ++f)
                if (codes.at(f) == code)
                    d.zeilen[std::size_t(f)].zahlen[4] = q.value(1).toInt();
        }
    } else {
        // A row counts once for a subject and role, whichever slot holds them.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                                              "WHERE Jahrgang = ? AND Art = ?"),
                               {jahrgang, art});
        while (Db::next(q)) {
            // The set is new for each row. A row with M as role 1 in two slots adds one to M under
            // "Wahl 1"; a row with M as role 1 and again as role 3 adds one in each of the two
            // columns.
            QSet<QPair<int, int>> gezaehlt;
            for (int s = 0; s < 4; ++s) {
                // Subjects stand at the even and roles at the odd query columns, so slot s = 2
                // reads columns 4 and 5. An unset role converts to 0 and is skipped, which also
                // keeps rolle - 1 within the array.
                const int rolle = q.value(2 * s + 1).toInt();
                if (rolle < 1 || rolle > 4 || q.value(2 * s).isNull())
                    continue;
                const QString code = q.value(2 * s).toString();
                for (int f = 0; f < codes.size(); ++f)
                    if (codes.at(f) == code && !gezaehlt.contains({f, rolle})) {
                        gezaehlt.insert({f, rolle});
                        ++d.zeilen[std::size_t(f)].zahlen[std::size_t(rolle - 1)];
                    }
            }
        }
    }
    namen.meldeFehlende();
    return d;
}

Plan planeWahlErg(const WahlErgDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    static const char *const koepfe[] = {"Wahl 1", "Wahl 2", "Ersatz 1", "Ersatz 2", "gr.Bereich"};
    const qint64 grenze = seite.layoutHoehe() - 30;
    auto kopf = [&] {
        plan.kopf({d.titel, jahrgangMitte(d.jahrgang), Drucken::stand(d.datum), 30, 550}, 35);
        plan.linie(10, 40, 550, 40);
        plan.text(30, 88, QStringLiteral("Fach"));
        for (int c = 0; c < 5; ++c)
            plan.mitte(130 + 50 * c, 180 + 50 * c, 88, QString::fromUtf8(koepfe[c]));
        plan.linie(10, 90, 550, 90);
    };
    auto regeln = [&](qint64 bis) {
        for (int c = 0; c < 5; ++c)
            plan.linie(130 + 50 * c, 60, 130 + 50 * c, bis);
    };

    kopf();
    // Row 1 is the line of heads at 88; the first subject becomes row 2 at 106.
    qint64 z = 1;
    int nr = 0;
    for (const WahlErgZeile &zeile : d.zeilen) {
        ++z;
        if (18 * z + 70 > grenze && z > 2) {
            // Rows below the page go on on the next one under the heads.
            regeln(18 * z + 70);
            plan.neueSeite();
            kopf();
            z = 2;
        }
        const qint64 y = 18 * z + 70;
        plan.passend(30, y, 96, zeile.fach);
        for (int c = 0; c < 5; ++c)
            if (zeile.zahlen[std::size_t(c)] > 0)
                plan.mitte(130 + 50 * c, 180 + 50 * c, y, QString::number(zeile.zahlen[std::size_t(c)]));
        // nr counts over the whole report and is not reset on a new page, so the separators fall
        // after subjects 5, 10 and so on, wherever the pages break.
        if (++nr % 5 == 0)
            plan.linie(10, y + 5, 550, y + 5);
    }
    regeln(18 * (z + 1) + 70);
    return plan;
}

void DruckWahlErg(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &fuer, int art)
{
    fuehreAus<WahlErgDaten>(g, w, h, [&] { return ladeWahlErg(jahrgang, fuer, art); }, planeWahlErg,
                            [&](const WahlErgDaten &d) {
                                // The large area counts its courses' seats:
                                // without courses there are none, choices or not.
                                if (d.ohneKurse)
                                    return nichtsGedruckt(jahrgang, QStringLiteral("gibt es in diesem Bereich keine Kurse"));
                                for (const WahlErgZeile &z : d.zeilen)
                                    for (int n : z.zahlen)
                                        if (n != 0)
                                            return QString();
                                return keineWahlen(jahrgang);
                            });
}

// ---- Substitute choices ----

ErsatzDaten ladeErsatz(const QString &jahrgang, const QString &tabelle, const QString &bezeichnung,
                       const QString &fach, int art)
{
    ErsatzDaten d;
    d.titel = QStringLiteral("Wahlen ") + bezeichnung + QStringLiteral("  + Ersatzwahlen  -  Fach ") + fach;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    d.fontSize = globalsModule::FontSize;
    // SchWahl_I holds four ranked slots in one row, while SchWahl_II has one row per chosen
    // subject and no rank. Only the first can therefore fill the substitute list.
    const bool mitPlaetzen = tabelle == QLatin1String("SchWahl_I");
    // Any other table name returns a struct with both lists empty, and DruckErsatz then prints no
    // page. The name is only compared and never put into an SQL text.
    if (!mitPlaetzen && tabelle != QLatin1String("SchWahl_II"))
        return d; // only the two choice tables are ever read
    const QHash<qint64, Person> personen = ladePersonen(jahrgang);
    // Every column in the student order, as the year group's lists.
    const auto geordnet = [&](QSqlQuery &q) {
        // The rows are copied out of the query first, because the student order is applied in
        // memory and not by the SQL.
        std::vector<std::vector<QVariant>> zeilen;
        while (Db::next(q)) {
            std::vector<QVariant> z;
            for (int i = 0; i < q.record().count(); ++i)
                z.push_back(q.value(i));
            zeilen.push_back(std::move(z));
        }
        // The sort key is column 0, so every query passed to geordnet must select SchNummer first.
        globalsModule::inSchuelerfolge(jahrgang, zeilen, [](const std::vector<QVariant> &z) { return z[0].toLongLong(); });
        return zeilen;
    };

    if (!mitPlaetzen) {
        // The large area: every student who chose the subject, once.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer FROM SchWahl_II WHERE Jahrgang = ? AND Art = ? "
                                              "AND Fach = ? COLLATE KUERZEL ORDER BY rowid"),
                               {jahrgang, QString::number(art), fach});
        QSet<qint64> gesehen;
        for (const std::vector<QVariant> &z : geordnet(q)) {
            const qint64 nr = z[0].toLongLong();
            if (!gesehen.contains(nr)) {
                // Repeated rows of a student are dropped after sorting. Label and name are added
                // together, because planeErsatz reads both lists by the same index.
                gesehen.insert(nr);
                d.wahl << labelVon(personen, nr);
                d.wahlNamen.push_back(nameVon(personen, nr));
            }
        }
        return d;
    }

    QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I WHERE "
                                          "Jahrgang = ? AND Art = ? AND (Fach1 = ? COLLATE KUERZEL OR Fach2 = ? COLLATE KUERZEL OR Fach3 = ? COLLATE KUERZEL OR "
                                          "Fach4 = ? COLLATE KUERZEL) ORDER BY rowid"),
                           {jahrgang, art, fach, fach, fach, fach});
    std::vector<ErsatzEintrag> zweite;
    for (const std::vector<QVariant> &z : geordnet(q)) {
        // The first matching slot decides, so each row enters one list at most: a subject found in
        // slots 2 and 4 counts as slot 2 and is no substitute. If this comparison finds no match,
        // slot stays 0 and the row is left out.
        int slot = 0;
        for (int s = 1; s <= 4 && slot == 0; ++s)
            if (z[s].toString().compare(fach, Qt::CaseInsensitive) == 0)
                slot = s;
        const QString label = labelVon(personen, z[0].toLongLong());
        const Drucken::Name name = nameVon(personen, z[0].toLongLong());
        if (slot == 1 || slot == 2) {
            d.wahl << label;
            d.wahlNamen.push_back(name);
        } else if (slot == 3) {
            // Slots 1 and 2 go along with the entry, since the sheet shows what the student chose
            // before the substitute.
            d.ersatz.push_back({label, false, z[1].toString(), z[2].toString(), name});
        } else if (slot == 4) {
            zweite.push_back({label, true, z[1].toString(), z[2].toString(), name});
        }
    }
    // Second substitutes are collected apart and appended, so all first substitutes come before
    // them and each group keeps the student order.
    d.ersatz.insert(d.ersatz.end(), zweite.begin(), zweite.end());
    return d;
}

Plan planeErsatz(const ErsatzDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    // The row pitch grows with the font: size 10 gives 13 units, so the first rows stand at 74 and
    // 87.
    const qint64 lh = d.fontSize + 3;
    const qint64 grenze = seite.layoutHoehe() - 30;
    auto kopf = [&] {
        plan.kopf({d.titel, jahrgangMitte(d.jahrgang), Drucken::stand(d.datum), 30, 550}, 25);
        plan.text(30, 60, QStringLiteral("1. und 2. Wahlen"));
        plan.text(180, 60, QStringLiteral("Ersatzwahlen"));
        plan.text(365, 60, QStringLiteral("Erstwahlen"));
        plan.linie(10, 62, 550, 62);
    };
    auto regeln = [&](qint64 links, qint64 bis) {
        plan.linie(links, 50, links, bis);
        plan.linie(480, 50, 480, bis);
    };

    // The two lists run side by side but are independent: entry i on the left and entry i on the
    // right are usually different students. The longer list sets the number of rows.
    const qint64 A = d.wahl.size();
    const qint64 B = qint64(d.ersatz.size());
    const qint64 N = std::max(A, B);
    kopf();
    qint64 k = 0;
    qint64 y = 61;
    for (qint64 i = 0; i < N; ++i) {
        ++k;
        // k > 1 keeps the first row on its page, whatever the height; k then restarts at 1 for the
        // row that did not fit.
        if (61 + k * lh > grenze && k > 1) {
            regeln(170, 61 + k * lh);
            plan.neueSeite();
            kopf();
            k = 1;
        }
        y = 61 + k * lh;
        if (i < A) {
            const QString &label = d.wahl.at(i);
            // The label is split at its first bracket: "Meier, Anna (7b)" puts "(7b)" at 150 and
            // the rest at 30. A label without a bracket is printed whole.
            const int klammer = label.indexOf(QLatin1Char('('));
            if (klammer >= 0)
                plan.text(150, y, label.mid(klammer));
            if (std::size_t(i) < d.wahlNamen.size() && !d.wahlNamen[std::size_t(i)].leer())
                plan.name(30, y, 150 - 30 - 4, d.wahlNamen[std::size_t(i)]);
            else
                plan.text(30, y, klammer >= 0 ? label.left(klammer) : label);
        }
        if (i < B) {
            const ErsatzEintrag &e = d.ersatz[std::size_t(i)];
            const QString slot = e.zweiter ? QStringLiteral("(2) ") : QStringLiteral("(1) ");
            const int klammer = e.label.indexOf(QLatin1Char('('));
            // The name gets the room up to 4 units before the next column, with the substitute
            // rank in front and the bracketed part of the label behind it.
            if (!e.name.leer())
                plan.name(180, y, 365 - 180 - 4, e.name, slot, klammer >= 0 ? e.label.mid(klammer) : QString());
            else
                plan.text(180, y, slot + e.label);
            plan.text(365, y, e.fach1);
            plan.text(415, y, e.fach2);
        }
    }
    plan.linie(10, y + 2, 550, y + 5);
    ++k;
    // The sums are the lengths of the full lists, not of the last page, and stand one row below
    // the final entry.
    const qint64 ySumme = 61 + k * lh;
    plan.text(30, ySumme, QString::number(A));
    plan.text(180, ySumme, QString::number(B));
    regeln(175, ySumme);
    return plan;
}

void DruckErsatz(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &tabelle,
                 const QString &bezeichnung, const QString &fach, int art, bool eigenesBlatt)
{
    // The data is loaded before the painter is touched, so a failed read or a subject nobody chose
    // ends the function without starting a page.
    ErsatzDaten d;
    try {
        d = ladeErsatz(jahrgang, tabelle, bezeichnung, fach, art);
    } catch (const Db::Error &e) {
        Db::readFailed(e);
        return;
    }
    if (d.wahl.isEmpty() && d.ersatz.empty()) {
        // Nobody chose the subject: no page, and it is said (once per run
        // for each subject of a list).
        Drucken::einmalSagen(nichtsGedruckt(jahrgang, QStringLiteral("hat niemand das Fach %1 gewählt").arg(fach)));
        return;
    }
    // A new page is only forced when a painter already exists. With a null g no page has been
    // begun, and SeiteEinrichten below gets the pointer by reference to set up the first one.
    if (eigenesBlatt && g)
        Drucken::neueSeite(g, w, h);
    // If the page cannot be set up, nothing is drawn. The text settings and the drawing need the
    // painter and must come after this check.
    if (!Drucken::SeiteEinrichten(g, w, h))
        return;
    Drucken::Texteigenschaft(g);
    Drucken::zeichne(g, w, h, planeErsatz(d, Drucken::Seite::fuer(w, h)));
}

} // namespace SekIBerichte
