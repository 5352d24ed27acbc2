/*
 * Loads courses with their members and lays them out as columns of a printed overview. KursUeb
 * hands three steps to berichtLaufen: lade reads the data, a check names the reason when there is
 * nothing to print, and plane turns the courses into drawing steps. lade builds course labels with
 * the teacher in brackets, and plane cuts them at the bracket again, so the two must agree on that
 * form.
 */
#include "common/print/CourseOverview.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Berichtslauf.h"
#include "common/print/Drucken.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"

#include <QDate>
#include <QHash>
#include <QPainter>
#include <QSqlQuery>

#include <algorithm>

namespace KursUebersicht {

QString normalisiere(const QString &code)
{
    // Case is ignored in the comparison, so "dsp" also comes back unchanged. Otherwise "DEU"
    // becomes "Deu", but "dEU" becomes "deu": the first character is never raised.
    if (code.compare(QLatin1String("DSp"), Qt::CaseInsensitive) == 0 || code.isEmpty())
        return code;
    return code.left(1) + code.mid(1).toLower();
}

std::vector<Kurs> lade(const QString &jahrgang, const QString &fach, int area)
{
    // Fields not set here keep their defaults and filter nothing. An empty fach or a negative area
    // likewise drops its condition.
    Auswahl a;
    a.jahrgang = jahrgang;
    a.fach = fach;
    a.art = area;
    return lade(a);
}

std::vector<Kurs> lade(const Auswahl &a)
{
    using namespace globalsModule;
    QString sql = QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr, LehrerKuerzel, KursArt, Blocknummer FROM Kurse "
                                 "WHERE Jahrgang = ?");
    QVariantList werte {a.jahrgang};
    // Adds the SQL text and its value together, so question marks and bound values stay in the
    // same order however many conditions apply. nurBelegte needs no value and is added apart.
    auto bedingung = [&](bool gilt, const char *spalte, const QVariant &wert) {
        if (!gilt)
            return;
        sql += QLatin1String(spalte);
        werte << wert;
    };
    bedingung(!a.fach.isEmpty(), " AND FachKuerzel = ? COLLATE KUERZEL", a.fach);
    bedingung(!a.kursArt.isEmpty(), " AND KursArt = ?", a.kursArt);
    bedingung(a.art >= 0, " AND Art = ?", a.art);
    bedingung(a.ohneArt >= 0, " AND Art <> ?", a.ohneArt);
    bedingung(a.block >= 0, " AND Blocknummer = ?", a.block);
    if (a.nurBelegte)
        sql += QStringLiteral(" AND KursSchZ > 0");
    sql += QStringLiteral(" ORDER BY rowid");

    std::vector<Kurs> kurse;
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(a.jahrgang);
    QSqlQuery q = Db::exec(sql, werte);
    while (Db::next(q)) {
        Kurs k;
        k.nummer = q.value(0).toLongLong();
        k.fach = q.value(1).toString();
        k.kursNr = q.value(2).toString();
        k.lehrer = q.value(3).toString();
        k.kursArt = q.value(4).toString();
        k.block = q.value(5).toLongLong();
        // A higher-level course carries its code in capitals, as in every
        // course label, so "DEU 1" and "Deu 1" stay apart.
        const bool eA = k.kursArt.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0;
        // Code "Deu", number "1" and teacher "MUE" give "Deu 1 (MUE)", or "DEU 1 (MUE)" for kind
        // eA. plane splits at the first bracket.
        k.label = (eA ? Fachkuerzel::erhoehtesKuerzel(k.fach) : k.fach) + QLatin1Char(' ') + k.kursNr + QStringLiteral(" (") + k.lehrer
            + QLatin1Char(')');
        kurse.push_back(k);
    }
    for (Kurs &k : kurse) {
        // The subquery picks the student row with the lowest rowid, so a student stored twice in
        // the year group is not listed twice. The LEFT JOIN keeps members without a student row;
        // their names come back empty and the fourth column is false.
        QSqlQuery m = Db::exec(QStringLiteral("SELECT m.SchNummer, IFNULL(s.Name, ''), IFNULL(s.Vorname, ''), "
                                              "s.rowid IS NOT NULL FROM SchKurse m "
                                              "LEFT JOIN Schueler s ON s.rowid = (SELECT MIN(rowid) FROM Schueler "
                                              "WHERE SchNummer = m.SchNummer AND Jahrgang = m.Jahrgang) "
                                              "WHERE m.Jahrgang = ? AND m.KursNummer = ? ORDER BY m.rowid"),
                               {a.jahrgang, k.nummer});
        // nummern and namen run in parallel as input for the sort. gedruckt is keyed by student
        // number, so it does not depend on the order.
        std::vector<qint64> nummern;
        std::vector<std::pair<QString, QString>> namen;
        QHash<qint64, Drucken::Name> gedruckt;
        while (Db::next(m)) {
            nummern.push_back(m.value(0).toLongLong());
            namen.push_back({m.value(1).toString(), m.value(2).toString()});
            if (m.value(3).toBool())
                gedruckt.insert(nummern.back(), {kurzerNachname(m.value(1).toString()), m.value(2).toString(),
                                                 zwillinge.zusatz(nummern.back())});
        }
        // Students are printed in the German name order: surname, then
        // first name (the label shortens "von", so it cannot serve).
        nachNamen(nummern, namen);
        for (qint64 n : nummern) {
            k.members << Schuelername2Bl(a.jahrgang, n);
            // A member without a student row gets a default Name here. That keeps namen as long as
            // members, and plane pairs the two by index.
            k.namen.push_back(gedruckt.value(n));
        }
    }
    return kurse;
}

Drucken::Plan plane(const std::vector<Kurs> &kurse, const QString &fach, const QString &jahrgang, const QString &datum,
                    int fontSize, const Drucken::Seite &seite)
{
    Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(masseFuer(fontSize), seite);
    const qint64 H = satz.raster.zeilenhoehe;
    const qint64 L = seite.zeilen(int(H));
    // A row stays on its page while its last line is at most L - 2, as long
    // as that line stays on the paper; a column that goes on over pages
    // ends each page at L - 3.
    satz.start = 1;
    satz.neueSeiteZeile = 0;
    satz.letzteZeile = std::min(L - 2, seite.letzteZeile(int(H)));
    satz.letzteZeileGeteilt = std::max<qint64>(L - 3, 1);
    satz.leerzeilen = 3;

    Drucken::Plan plan(seite.massstab);
    plan.kopf({QStringLiteral("Kursübersicht - ") + fach, QStringLiteral("Jahrgang ") + jahrgang,
               QStringLiteral("Stand: ") + datum},
              std::max(20 - H, seite.ersteBasislinie()));

    std::vector<Drucken::Spalte> spalten;
    for (const Kurs &k : kurse) {
        Drucken::Spalte s;
        // "Deu 1 (MUE)" has its bracket at 6: "Deu 1 " goes to the left and "(MUE)" to the right.
        // A label without a bracket stays whole on the left.
        const int klammer = k.label.indexOf(QLatin1Char('('));
        s.kopf.links = klammer < 0 ? k.label : k.label.left(klammer);
        if (klammer >= 0)
            s.kopf.rechts = k.label.mid(klammer);
        for (int m = 0; m < k.members.size(); ++m) {
            const QString &label = k.members.at(m);
            const int kl = label.indexOf(QLatin1Char('('));
            Drucken::Spaltenzeile z;
            z.links = QString::number(m + 1) + QLatin1Char('.');
            // namen may be shorter than members when the caller filled the courses himself.
            // Without a printable name, the label's text up to the bracket follows the number in
            // links.
            if (std::size_t(m) < k.namen.size() && !k.namen[std::size_t(m)].leer())
                z.name = k.namen[std::size_t(m)];
            else
                z.links += kl < 0 ? label : label.left(kl);
            if (kl >= 0) {
                // "Name, Vorname(Klasse)" leaves "Klasse": the opening bracket is skipped and a
                // closing one at the end is cut off.
                z.rechts = label.mid(kl + 1);
                if (z.rechts.endsWith(QLatin1Char(')')))
                    z.rechts.chop(1);
            }
            s.zeilen.push_back(z);
        }
        spalten.push_back(s);
    }
    Drucken::planeBaender(plan, Drucken::inBaender(spalten, satz.raster.spalten, true), satz, satz.start);
    return plan;
}

std::vector<Schritt> plane(const std::vector<Kurs> &kurse, const QString &fach, const QString &jahrgang,
                           const QString &datum, int fontSize, qint64 pageHeight)
{
    // Only the height is set; the other fields keep the defaults of Seite.
    Drucken::Seite seite;
    seite.hoehe = pageHeight;
    return plane(kurse, fach, jahrgang, datum, fontSize, seite).schritte();
}

} // namespace KursUebersicht

namespace globalsModule {

void KursUeb(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const QString &jahrgang, const QString &fach, int area)
{
    using namespace KursUebersicht;
    // Normalised once, so that the query, the heading and the messages use the same code.
    const QString code = normalisiere(fach);
    // A subject without courses, or without students in them, prints no
    // empty page; it is said.
    Drucken::berichtLaufen(
        g, pageWidth, pageHeight, 550, [&] { return lade(jahrgang, code, area); },
        [&](const std::vector<Kurs> &kurse, const Drucken::Seite &) {
            return plane(kurse, code, jahrgang, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), FontSize,
                         Drucken::Seite::fuer(pageWidth, pageHeight));
        },
        [&](const std::vector<Kurs> &kurse) {
            // Has to come before the member check: all_of is true for an empty list, so a subject
            // without courses would otherwise be reported as having courses without students.
            if (kurse.empty())
                return QStringLiteral("Im Jahrgang %1 hat das Fach %2 in diesem Bereich keine Kurse; es wurde nichts gedruckt.")
                    .arg(jahrgang, code);
            // Courses without members would print only their heads.
            if (std::all_of(kurse.cbegin(), kurse.cend(), [](const Kurs &k) { return k.members.isEmpty(); }))
                return QStringLiteral("Im Jahrgang %1 hat das Fach %2 keinen Kurs mit Schülern; es wurde nichts gedruckt.")
                    .arg(jahrgang, code);
            // An empty text lets the page begin. One course with members is enough, and courses
            // without any then still appear with their heads.
            return QString();
        });
}

} // namespace globalsModule
