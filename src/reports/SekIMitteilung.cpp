#include "reports/SekIMitteilung.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"
#include "reports/SekIDaten.h"

#include <QHash>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace SekIBerichte {

QString titelLabel(const QString &bezeichnung)
{
    if (bezeichnung.left(3).compare(QLatin1String("Gru"), Qt::CaseInsensitive) == 0)
        return bezeichnung;
    return bezeichnung.left(bezeichnung.size() - 1);
}

MitteilungDaten ladeMitteilung(const MitteilungAuftrag &a)
{
    MitteilungDaten d;
    d.schule = a.schule;
    d.datum = QDate::currentDate();
    d.titel = QStringLiteral("Mitteilung über ") + titelLabel(a.bezeichnung) + QStringLiteral("-Wahlen");
    d.zusatztext = a.zusatztext;
    d.oben = a.oben;
    d.fontSize = globalsModule::FontSize;

    // The box that lets a membership of an area into the letter.
    auto box = [](int art) {
        for (std::size_t i = 0; i < Abschnitte.size(); ++i)
            if (Abschnitte[i].art == art)
                return int(i);
        return -1;
    };

    // Every membership of the year group with its course's subject, in one
    // query, by area.
    Fachnamen namen(a.jahrgang);
    QHash<qint64, QStringList> faecher;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT sk.SchNummer, sk.Art, k.FachKuerzel FROM SchKurse sk LEFT JOIN Kurse k "
                                          "ON k.KursNummer = sk.KursNummer WHERE sk.Jahrgang = ? "
                                          "ORDER BY sk.SchNummer, sk.Art, sk.rowid"),
                           {a.jahrgang});
    while (Db::next(q)) {
        const int b = box(q.value(1).toInt());
        if (b >= 0 && a.was[std::size_t(b)])
            faecher[q.value(0).toLongLong()] << namen.name(q.value(2).toString());
    }

    // The students by number alone: a letter goes to the student row.
    QHash<qint64, Brief> schueler;
    QSqlQuery s = Db::exec(QStringLiteral("SELECT SchNummer, Vorname, Name, Klasse FROM Schueler ORDER BY rowid"));
    while (Db::next(s)) {
        const qint64 nr = s.value(0).toLongLong();
        if (!schueler.contains(nr))
            schueler.insert(nr, {s.value(1).toString(), s.value(2).toString(), s.value(3).toString(), {}, {}});
    }
    // Two students of one name in the year group: the class on the letter
    // tells them apart, else their number does.
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(a.jahrgang);
    for (auto it = schueler.begin(); it != schueler.end(); ++it) {
        const QString zusatz = zwillinge.zusatz(it.key());
        if (zusatz != QStringLiteral(" (%1)").arg(it->klasse))
            it->zusatz = zusatz;
    }
    for (qint64 nr : a.schueler) {
        const auto it = schueler.constFind(nr);
        if (it == schueler.constEnd())
            continue; // deleted since the list was filled
        Brief b = *it;
        b.faecher = faecher.value(nr);
        d.briefe.push_back(b);
    }
    namen.meldeFehlende();
    return d;
}

Drucken::Plan planeMitteilung(const MitteilungDaten &d, const Drucken::Seite &seite)
{
    Drucken::Plan plan(seite.massstab);
    const QString datum = d.datum.toString(QStringLiteral("dd.MM.yyyy"));
    const qint64 zeile = qint64(std::ceil(d.fontSize * 1.2)); // a line of the closing text
    const qint64 zusatzZeilen = d.zusatztext.isEmpty() ? 0 : Drucken::textZeilen(d.zusatztext).size();
    // The last baseline of a letter from its top line.
    auto hoehe = [&](const Brief &b) {
        const qint64 n = b.faecher.size();
        return zusatzZeilen > 0 ? 248 + 18 * n + (zusatzZeilen - 1) * zeile : 208 + 18 * n;
    };
    const qint64 anfang = d.oben + 20;
    // The last baseline whose text stays on the paper.
    const qint64 fuss = seite.layoutHoehe() - qint64(std::ceil(seite.unterlaenge)) - 2;

    qint64 y0 = anfang;
    int aufSeite = 0;
    for (const Brief &b : d.briefe) {
        if (aufSeite > 0 && (aufSeite >= 2 || y0 + hoehe(b) > fuss)) {
            plan.neueSeite();
            y0 = anfang;
            aufSeite = 0;
        }
        plan.text(40, y0, d.schule);
        plan.rechts(510, y0, datum);
        plan.fett(true);
        plan.groesse(14);
        plan.mitte(40, 510, y0 + 40, d.titel);
        plan.fett(false);
        plan.mitte(40, 510, y0 + 58, QStringLiteral("für ") + b.vorname + QLatin1Char(' ') + b.name + b.zusatz);
        plan.groesse(0);
        plan.mitte(40, 510, y0 + 76, QStringLiteral("Klasse ") + b.klasse);
        qint64 y = y0 + 116;
        for (const QString &fach : b.faecher) {
            plan.text(180, y, QStringLiteral("Fach : "));
            plan.groesse(12);
            plan.text(280, y, fach);
            plan.groesse(0);
            y += 18;
        }
        const qint64 n = b.faecher.size();
        plan.text(40, y0 + 156 + 18 * n, QStringLiteral("Wir sind mit der Zuordnung einverstanden."));
        plan.linie(40, y0 + 196 + 18 * n, 180, y0 + 196 + 18 * n);
        plan.linie(370, y0 + 196 + 18 * n, 510, y0 + 196 + 18 * n);
        plan.mitte(40, 180, y0 + 208 + 18 * n, QStringLiteral("Schüler/in"));
        plan.mitte(370, 510, y0 + 208 + 18 * n, QStringLiteral("Eltern"));
        if (!d.zusatztext.isEmpty())
            plan.text(40, y0 + 248 + 18 * n, d.zusatztext);
        ++aufSeite;
        // The lower letter starts at 440, or two lines below a long upper one.
        y0 = std::max<qint64>(440, y0 + hoehe(b) + 30);
    }
    return plan;
}

void Mitteilung(QPainter *&g, qint64 w, qint64 h, const MitteilungAuftrag &a)
{
    // A student without courses in the ticked areas gets no letter; he is named.
    OStAuswertung::briefeLaufen(
        g, w, h, 550, [&] { return ladeMitteilung(a); }, planeMitteilung,
        [&](const MitteilungDaten &d) {
            return d.briefe.empty() ? nichtsGedruckt(a.jahrgang, QStringLiteral("gibt es keinen der ausgewählten Schüler"))
                                    : QString();
        },
        [](MitteilungDaten &d) {
            QStringList weg;
            std::vector<Brief> mit;
            for (Brief &b : d.briefe) {
                if (b.faecher.isEmpty())
                    weg << ohneKurse(b.vorname, b.name + b.zusatz, b.klasse);
                else
                    mit.push_back(std::move(b));
            }
            d.briefe = std::move(mit);
            return weg;
        });
}

} // namespace SekIBerichte
