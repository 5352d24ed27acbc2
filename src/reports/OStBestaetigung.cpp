/*
 * Produces a confirmation sheet of the chosen courses for each student. Belegbogen::lade collects
 * the sheets in name order with profile subjects and further courses, and plane places them, up to
 * two on a page. Within plane a Blatt turns line numbers into y positions and breaks the page on
 * demand, so lines have to be requested from top to bottom. Bestaetigung joins these steps in
 * briefeLaufen and supplies the function that takes out students without any subject.
 */
#include "reports/OStBestaetigung.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Kurzname.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "reports/Fachnamen.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QLocale>
#include <QSqlQuery>

#include <algorithm>

namespace OStAuswertung {

namespace Belegbogen {

QString anfrage(const QString &zurueck)
{
    // Only a full date such as "05.03.2024" parses; blank or other text gives an invalid date and
    // so the one-week wording.
    const QDate d = QDate::fromString(zurueck.trimmed(), QStringLiteral("dd.MM.yyyy"));
    QString t = QStringLiteral("Bitte diesen Belegbogen auf Richtigkeit prüfen\n");
    if (d.isValid())
        t += QStringLiteral("und ihn bis ") + QLocale(QLocale::German, QLocale::Germany).toString(d, QLocale::LongFormat)
            + QStringLiteral(" bei der Tutorin/dem Tutor abgeben.");
    else
        t += QStringLiteral("und ihn innerhalb von einer Woche bei der Tutorin/dem Tutor abgeben.");
    return t;
}

QString halbjahr(int art, qint64 block)
{
    // Outside area 7, or with a block other than 1 and 2, the suffix is empty, so lade can append
    // the result to each course name unconditionally.
    if (art != 7 || (block != 1 && block != 2))
        return QString();
    return QStringLiteral(" (%1. Halbjahr)").arg(block);
}

qint64 holestunden(qint64 kursNummer)
{
    // If several rows carry the number, the lowest rowid wins, the same choice the membership
    // query in lade makes.
    return Db::scalar(QStringLiteral("SELECT KursStunden FROM Kurse WHERE KursNummer = ? ORDER BY rowid LIMIT 1"), {kursNummer})
        .toLongLong();
}

Daten lade(const Jahrgang &jg, int art, const QString &schuljahr, const QString &zurueck, bool wostu)
{
    const QString &jahrgang = jg.name;
    Daten d;
    d.stufe = jg.stufe;
    d.schuljahr = schuljahr;
    d.heute = QDate::currentDate();
    d.anfrage = anfrage(zurueck);
    d.wostu = wostu;
    // Courses are named as subjects, also for the profile area.
    const int namensArt = art == 8 ? 3 : art;
    Berichte::Fachnamen namen(jahrgang);

    std::vector<qint64> nummern;
    // Two students of one name get sheets that do not read alike.
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    QSqlQuery q = Db::exec(
        QStringLiteral("SELECT SchNummer, Vorname, Name, Tutor FROM Schueler WHERE Jahrgang = ? ORDER BY rowid"),
        {jahrgang});
    // The student number travels with the sheet through the sort because Bogen has no field for
    // it, and the queries below need it.
    std::vector<std::pair<Bogen, qint64>> gelesen;
    while (Db::next(q)) {
        Bogen b;
        b.vorname = q.value(1).toString();
        b.name = q.value(2).toString();
        b.tutor = q.value(3).toString();
        b.zusatz = zwillinge.zusatz(q.value(0).toLongLong());
        gelesen.emplace_back(b, q.value(0).toLongLong());
    }
    // The letters in the German name order: surname, then first name.
    std::stable_sort(gelesen.begin(), gelesen.end(), [](const auto &a, const auto &b) {
        return globalsModule::schuelerLess(a.first.name, a.first.vorname, b.first.name, b.first.vorname);
    });
    // Afterwards boegen[i] and nummern[i] belong to the same student. boegen does not grow any
    // more from here, so the reference b in the next loop stays valid.
    for (auto &[b, nr] : gelesen) {
        d.boegen.push_back(std::move(b));
        nummern.push_back(nr);
    }
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        Bogen &b = d.boegen[i];
        // A stored choice with NULL in Fach1 arrives as an empty code. It still counts as a choice
        // and ends as Unbekannt unless a profile has that code, while a student without a row
        // stays at KeineWahl.
        const QVariant profil = Db::scalar(
            QStringLiteral("SELECT IFNULL(Fach1, '') FROM SchWahl_I WHERE Art = 8 AND Jahrgang = ? AND SchNummer = ? ORDER BY rowid LIMIT 1"),
            {jahrgang, nummern[i]});
        if (profil.isValid()) {
            QSqlQuery p = Db::exec(QStringLiteral("SELECT ProfilName, ProfilFach1, Pro1Stdn, ProfilFach2, Pro2Stdn, ProfilFach3, Pro3Stdn, "
                                                  "ProfilFach4, Pro4Stdn, ProfilFach5, Pro5Stdn FROM Profile "
                                                  "WHERE Jahrgang = ? AND ProfilKuerzel = ? ORDER BY rowid LIMIT 1"),
                                   {jahrgang, profil.toString()});
            b.profil = Bogen::Unbekannt;
            if (Db::next(p)) {
                b.profil = Bogen::Gefunden;
                b.profilName = p.value(0).toString();
                for (int f = 0; f < 5; ++f) {
                    // Codes and hours alternate after the profile name: f = 0 reads columns 1 and
                    // 2, f = 4 reads columns 9 and 10. Changing the column order of the SELECT
                    // breaks this.
                    const QString code = p.value(1 + 2 * f).toString();
                    const qint64 stunden = p.value(2 + 2 * f).toLongLong();
                    // Subjects 1 and 2 always, 3 and 4 when set, the seminar
                    // when it has hours.
                    if (f >= 2 && f <= 3 && code.isEmpty())
                        continue;
                    if (f == 4 && stunden <= 0)
                        continue;
                    // Only the fifth subject can get the fixed name, and only when it has hours
                    // but no code; with a code it is named like the others.
                    const QString name = f == 4 && code.isEmpty() ? QStringLiteral("Seminar") : namen.nameN(code, 3);
                    b.profilFaecher.push_back({name, stunden});
                }
            }
        }
        // The subquery picks one Kurse row per course number, so a number stored twice does not
        // list the course twice. A membership whose number has no course drops out of the join.
        QSqlQuery m = Db::exec(QStringLiteral("SELECT k.FachKuerzel, k.KursArt, k.Art, k.Blocknummer, IFNULL(k.KursStunden, 0) "
                                              "FROM SchKurse s "
                                              "JOIN Kurse k ON k.rowid = (SELECT MIN(rowid) FROM Kurse WHERE KursNummer = s.KursNummer) "
                                              "WHERE s.SchNummer = ? AND s.Jahrgang = ? AND s.Art <> 8 ORDER BY s.Art, s.rowid"),
                               {nummern[i], jahrgang});
        while (Db::next(m)) {
            // A raised-level course is named in capitals.
            QString fach = m.value(0).toString();
            if (m.value(1).toString().compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0)
                fach = Fachkuerzel::erhoehtesKuerzel(fach);
            const QString name = namen.nameImBereich(fach, namensArt) + halbjahr(m.value(2).toInt(), m.value(3).toLongLong());
            b.kurse.push_back({name, m.value(4).toLongLong()});
        }
    }
    namen.meldeFehlende();
    return d;
}

namespace {

constexpr qint64 Zeile = 14;

// Places the lines of one sheet: line n at y0 + 14 n. A line that would
// leave the page starts the next page under the sheet's head line.
class Blatt {
public:
    Blatt(Drucken::Plan &plan, qint64 y0, qint64 grenze, std::function<void(qint64 y)> kopfzeile)
        : m_plan(plan), m_y0(y0), m_grenze(grenze), m_kopfzeile(std::move(kopfzeile)) {}

    // Asking for a position can start a new page and shift all later lines, so a line must not be
    // requested again once a break has passed it.
    qint64 y(qint64 n)
    {
        if (m_y0 + Zeile * n > m_grenze)
            umbrechen(n);
        return m_y0 + Zeile * n;
    }
    // Lines von..bis stay on one page.
    void zusammen(qint64 von, qint64 bis)
    {
        // The second condition holds back a break when line von already stands directly under the
        // head line at y 48: a new page would give no more room and leave one with only its head.
        if (m_y0 + Zeile * bis > m_grenze && m_y0 + Zeile * von > 20 + 2 * Zeile)
            umbrechen(von);
    }
    qint64 y0() const { return m_y0; }
    bool umgebrochen() const { return m_umgebrochen; }

private:
    void umbrechen(qint64 n)
    {
        m_plan.neueSeite();
        m_kopfzeile(20);
        m_y0 = 20 + 2 * Zeile - Zeile * n;
        m_umgebrochen = true;
    }

    Drucken::Plan &m_plan;
    qint64 m_y0;
    qint64 m_grenze;
    std::function<void(qint64)> m_kopfzeile;
    bool m_umgebrochen = false;
};

} // namespace

Drucken::Plan plane(const Daten &d, const Drucken::Seite &seite)
{
    Drucken::Plan plan(seite.massstab);
    const qint64 grenze = std::max<qint64>(200, seite.layoutHoehe() - 20);
    const QString stand = Drucken::stand(d.heute);
    qint64 y0 = 40;
    bool neueSeite = false;
    int i = 0;
    for (const Bogen &b : d.boegen) {
        ++i;
        // Odd sheets after the first open a page, so sheets 3 and 4 never follow on the page of 1
        // and 2. The flag adds a break before an even sheet when the one before it left no room;
        // both conditions together still give one break.
        if ((i > 1 && i % 2 == 1) || neueSeite) {
            plan.neueSeite();
            y0 = 20;
            neueSeite = false;
        }
        const QString kopftext = QStringLiteral("(%1)  ").arg(i) + b.vorname + QLatin1Char(' ') + b.name + b.zusatz;
        auto kopfzeile = [&](qint64 y) {
            plan.groesse(11);
            plan.text(20, y, kopftext);
            plan.groesse(0);
            plan.mitte(20, 550, y, d.stufe);
            plan.rechts(550, y, stand);
        };
        Blatt blatt(plan, y0, grenze, kopfzeile);
        kopfzeile(blatt.y(0));
        plan.text(20, blatt.y(1), b.tutor);
        plan.groesse(12);
        plan.fett(true);
        plan.mitte(20, 550, blatt.y(2), QStringLiteral("Bestätigung der Kurswahl"));
        plan.fett(false);
        plan.groesse(0);
        plan.text(20, blatt.y(4), QStringLiteral("Ich habe im Schuljahr ") + d.schuljahr + QStringLiteral(" folgende Fächer belegt:"));
        // n is the next line to fill. With no profile choice the courses start right here, without
        // a label.
        qint64 n = 6;
        qint64 stunden = 0;
        // A long name (a sport with its half-year) is drawn smaller so it
        // ends before the hours column, and cut there when even the
        // smallest size does not fit.
        const qint64 namenBreite = d.wostu ? 175 : 550 - 200;
        // The callers pass a line that is already placed or, for the total, one that zusammen has
        // kept with its neighbours, so the hours do not slip to another page than their text.
        auto wochenstunden = [&](qint64 zeile, qint64 wert) {
            const qint64 y = blatt.y(zeile);
            plan.rechts(397, y, QString::number(wert));
            plan.text(400, y, QStringLiteral("Wochenstunden"));
        };
        if (b.profil == Bogen::Unbekannt) {
            ++n;
            plan.text(20, blatt.y(n), QStringLiteral("Weitere Fächer: "));
        } else if (b.profil == Bogen::Gefunden) {
            plan.text(20, blatt.y(n), QStringLiteral("Mein Profil ist "));
            plan.unterstrichen(true);
            plan.text(200, blatt.y(n), QLatin1Char('\'') + b.profilName + QLatin1Char('\''));
            plan.unterstrichen(false);
            ++n;
            plan.text(20, blatt.y(n), QStringLiteral("mit den Fächern: "));
            for (const Eintrag &f : b.profilFaecher) {
                plan.passendGekuerzt(200, blatt.y(n), namenBreite, f.name);
                stunden += f.stunden;
                ++n;
            }
            // The profile shows one sum beside its last subject, not hours per subject. The same
            // variable runs on through the courses below and ends as the total.
            if (d.wostu && !b.profilFaecher.empty())
                wochenstunden(n - 1, stunden);
            // Without further courses no empty list: the total would stand
            // beside its label as if it counted them.
            if (!b.kurse.empty()) {
                ++n;
                plan.text(20, blatt.y(n), QStringLiteral("Weitere Fächer: "));
            }
        }
        for (const Eintrag &k : b.kurse) {
            plan.passendGekuerzt(200, blatt.y(n), namenBreite, k.name);
            if (d.wostu) {
                stunden += k.stunden;
                wochenstunden(n, k.stunden);
            }
            ++n;
        }
        // The closing block stays together: total, signatures, request.
        const qint64 c = n;
        // The block reaches to c + 6 because the request at c + 5 has two lines. With hours it
        // starts at c - 1, since the stroke above the total is placed relative to that line.
        blatt.zusammen(d.wostu ? c - 1 : c, c + 6);
        if (d.wostu) {
            const qint64 y = blatt.y(c - 1) + 3;
            plan.linie(380, y, 485, y);
            wochenstunden(c, stunden);
        }
        const qint64 unterschrift = blatt.y(c + 2);
        plan.linie(20, unterschrift, 230, unterschrift);
        plan.linie(340, unterschrift, 550, unterschrift);
        plan.mitte(20, 230, blatt.y(c + 3), QStringLiteral("Unterschrift der Schülerin/des Schülers"));
        plan.mitte(340, 550, blatt.y(c + 3), QStringLiteral("Unterschrift der Eltern"));
        plan.text(20, blatt.y(c + 5), d.anfrage);
        // The next sheet shares the page when this one left room for it.
        y0 = blatt.y0();
        // From y0 = 40 a sheet with c = 17 ends its reckoning at 25 * 14 + 40 = 390 and shares the
        // page; c = 18 gives 404 and does not. After a break y0 may be negative, so umgebrochen
        // has to be tested as well.
        if (blatt.umgebrochen() || (c + 8) * Zeile + y0 > 400)
            neueSeite = true;
        else
            y0 = 420;
    }
    return plan;
}

} // namespace Belegbogen

void Bestaetigung(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    // A student without a subject (no profile subject, no course) gets no
    // sheet; he is named.
    briefeLaufen(
        g, w, h, 550,
        [&] {
            return Belegbogen::lade(Jahrgang::laden(a.fenster.jahrgang), a.fenster.art, a.fenster.schuljahr, a.fenster.zurueck,
                                    a.fenster.wostu);
        },
        [](const Belegbogen::Daten &d, const Drucken::Seite &seite) { return Belegbogen::plane(d, seite); },
        [&](const Belegbogen::Daten &d) { return d.boegen.empty() ? ohneSchueler(a.fenster.jahrgang) : QString(); },
        [](Belegbogen::Daten &d) {
            QStringList weg;
            std::vector<Belegbogen::Bogen> mit;
            for (Belegbogen::Bogen &b : d.boegen) {
                // A profile the year group lacks has no subjects in the list, so such a student is
                // also named here if he has no course.
                if (b.kurse.empty() && b.profilFaecher.empty())
                    weg << ohneKurse(b.vorname, b.name + b.zusatz, QString());
                else
                    mit.push_back(std::move(b));
            }
            d.boegen = std::move(mit);
            return weg;
        });
}

} // namespace OStAuswertung
