/*
 * Reads the courses of one subject and their members from the database, pages through them six
 * lists at a time and moves students between two courses. fachWahl settles area and subject,
 * kurseDesFachs loads the course numbers, seite cuts out the part an offset shows, and zeilen with
 * sortiere turn one course into ordered rows. stand captures the courses and memberships of a
 * subject, and SchWechsel2 checks such a capture before it writes. No state is kept between calls:
 * offset, rows and capture belong to the caller.
 */
#include "lists/AKurslisten.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"

#include <QSqlQuery>

#include <algorithm>

namespace AKurslisten {

Fachwahl fachWahl(const Jahrgang &jahrgang, int area, const QString &code)
{
    Fachwahl w;
    w.area = area;
    if (code.isEmpty())
        return w;
    const QStringList ersteVier = jahrgang.liste(area).mid(0, 4);
    for (const QString &c : ersteVier)
        if (c.compare(code, Qt::CaseInsensitive) == 0) {
            w.fach = code;
            break;
        }
    return w;
}

Kurse kurseDesFachs(const QString &jahrgang, int area, const QString &fach)
{
    Kurse k;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL "
                                          "ORDER BY rowid"),
                           {jahrgang, area, fach});
    while (Db::next(q)) {
        // Reading goes on past the limit so that weitere is exact: with MaxKurse + 2 rows, nummern
        // holds MaxKurse numbers and weitere is 2.
        if (int(k.nummern.size()) < MaxKurse)
            k.nummern.push_back(q.value(0).toLongLong());
        else
            ++k.weitere;
    }
    return k;
}

std::array<Liste, Listen> seite(const std::vector<qint64> &kurse, int start)
{
    std::array<Liste, Listen> s;
    for (int j = 0; j < Listen; ++j) {
        const std::size_t pos = std::size_t(start + j);
        Liste &l = s[std::size_t(j)];
        // A negative start blanks the whole page; without this test start -1 would still reach
        // course 0 at j = 1. With five courses and start 2, lists 0 to 2 show "Kurs 3" to "Kurs 5"
        // and the other three stay hidden.
        if (start >= 0 && pos < kurse.size()) {
            l.kurs = kurse[pos];
            l.kopf = QStringLiteral("Kurs ") + QString::number(start + j + 1);
            l.sichtbar = true;
        } else {
            l.kopf = QStringLiteral("  ");
        }
    }
    return s;
}

// With 8 courses the last offset is 2: start 1 becomes 2, and 2 stays. With six courses or fewer,
// offset 0 stays as it is.
int vorwaerts(int start, int kurszahl) { return start < kurszahl - Listen ? start + 1 : start; }

int zurueck(int start) { return start > 0 ? start - 1 : start; }

std::vector<Zeile> zeilen(const QString &jahrgang, qint64 kurs)
{
    // The student of the year group, his status wherever his number is.
    const QString schueler = QStringLiteral("(SELECT s.%1 FROM Schueler s WHERE s.SchNummer = m.SchNummer AND s.Jahrgang = m.Jahrgang "
                                            "ORDER BY s.rowid LIMIT 1)");
    // Scalar subqueries instead of a join keep one row for each membership even if a student is
    // stored twice. Column 4, the rowid, tells a missing student from one whose name is NULL.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT m.SchNummer, ") + schueler.arg(QStringLiteral("Name")) + QStringLiteral(", ")
                               + schueler.arg(QStringLiteral("Vorname")) + QStringLiteral(", ")
                               + schueler.arg(QStringLiteral("Klasse")) + QStringLiteral(", ")
                               + schueler.arg(QStringLiteral("rowid"))
                               + QStringLiteral(", (SELECT x.Status FROM Schueler x WHERE x.SchNummer = m.SchNummer "
                                                "ORDER BY x.rowid LIMIT 1) "
                                                "FROM SchKurse m WHERE m.Jahrgang = ? AND m.KursNummer = ? ORDER BY m.rowid"),
                           {jahrgang, kurs});
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    std::vector<Zeile> out;
    while (Db::next(q)) {
        Zeile z;
        z.schueler = q.value(0).toLongLong();
        z.zusatz = zwillinge.zusatz(z.schueler);
        // A membership of a student the year group does not hold shows his
        // number.
        if (q.value(4).isNull()) {
            z.name = z.nachname = z.gespeichert = QStringLiteral("Nr. ") + QString::number(z.schueler);
        } else {
            z.gespeichert = q.value(1).toString();
            z.nachname = globalsModule::kurzerNachname(z.gespeichert);
            z.vorname = q.value(2).toString();
            z.name = z.nachname + QStringLiteral(", ") + z.vorname.left(1) + QLatin1Char('.');
        }
        z.klasse = q.value(3).toString();
        z.inklusion = !q.value(5).toString().isEmpty();
        out.push_back(z);
    }
    return out;
}

void sortiere(std::vector<Zeile> &zeilen, bool absteigend)
{
    // The name order is asked in both directions, and only when neither name comes first does the
    // class decide. "10a" and "10b" both shorten to "10" and tie.
    const auto kleiner = [](const Zeile &a, const Zeile &b) {
        if (globalsModule::schuelerLess(a.gespeichert, a.vorname, b.gespeichert, b.vorname))
            return true;
        if (globalsModule::schuelerLess(b.gespeichert, b.vorname, a.gespeichert, a.vorname))
            return false;
        return globalsModule::nameKeyLess(a.klasse.left(2), b.klasse.left(2));
    };
    // Descending order swaps the arguments instead of negating the result: a negated comparison
    // would call equal rows smaller, which std::stable_sort does not allow. Tied rows keep their
    // given order in both directions.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [&](const Zeile &a, const Zeile &b) { return absteigend ? kleiner(b, a) : kleiner(a, b); });
}

Db::Stand stand(const QString &jahrgang, int area, const QString &fach)
{
    const QString bereich = area == 4 ? QStringLiteral("A1") : QStringLiteral("A2");
    const QString kurse = QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL");
    Db::Stand s(QStringLiteral("die Kurse des Fachs %1 (%2)").arg(fach, bereich),
                QStringLiteral("SELECT KursNummer, KursNr FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL "
                               "ORDER BY rowid"),
                {jahrgang, area, fach});
    // The year group is bound twice, first for SchKurse and then as the first of the three values
    // of the nested course query. Sorting down to rowid gives unchanged rows the same sequence at
    // each reading.
    s.dazu(QStringLiteral("die Schüler der Kurse des Fachs %1 (%2)").arg(fach, bereich),
           QStringLiteral("SELECT KursNummer, SchNummer FROM SchKurse WHERE Jahrgang = ? AND KursNummer IN (") + kurse
               + QStringLiteral(") ORDER BY KursNummer, SchNummer, rowid"),
           {jahrgang, jahrgang, area, fach});
    return s;
}

QStringList SchWechsel2(const QString &jahrgang, const std::vector<qint64> &schueler, qint64 neu, qint64 alt,
                        const Db::Stand &geladen)
{
    if (neu == alt)
        return {};
    geladen.pruefen();
    const QVariant art = Db::scalar(QStringLiteral("SELECT Art FROM Kurse WHERE Jahrgang = ? AND KursNummer = ? ORDER BY rowid LIMIT 1"),
                                    {jahrgang, alt});
    // Without its row the new memberships would get area 0, which the
    // start-up clean-up deletes.
    if (!art.isValid() || art.isNull() || art.toInt() == 0)
        throw Db::Refused(QStringLiteral("Der Kurs, aus dem die Schüler kommen, ist inzwischen gelöscht worden. "
                                         "Es wurde niemand verschoben; bitte das Fach neu wählen."));
    if (!Db::scalar(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND KursNummer = ? LIMIT 1"), {jahrgang, neu}).isValid())
        throw Db::Refused(QStringLiteral("Der Kurs, in den die Schüler sollen, ist inzwischen gelöscht worden. "
                                         "Es wurde niemand verschoben; bitte das Fach neu wählen."));
    // This asks the table anew for each student, so a number listed twice is moved the first time
    // and reported as left behind the second time.
    auto istIn = [&](qint64 s, qint64 kurs) {
        return Db::scalar(QStringLiteral("SELECT 1 FROM SchKurse WHERE Jahrgang = ? AND SchNummer = ? AND KursNummer = ? LIMIT 1"),
                          {jahrgang, s, kurs})
            .isValid();
    };
    QStringList geblieben;
    for (qint64 s : schueler) {
        if (!istIn(s, alt) || istIn(s, neu)) {
            geblieben << globalsModule::SchuelerNameBl(jahrgang, s);
            continue;
        }
        // Deletes all rows of this membership, duplicates included, and one new row replaces them.
        // The pair relies on the caller's transaction: a failure between the two would otherwise
        // lose the student's place.
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND SchNummer = ? AND KursNummer = ?"), {jahrgang, s, alt});
        Db::exec(QStringLiteral("INSERT INTO SchKurse (SchNummer, Jahrgang, KursNummer, Art) VALUES (?, ?, ?, ?)"),
                 {s, jahrgang, neu, art.toInt()});
    }
    // Both sizes are counted from the memberships, not adjusted by the number moved, so an earlier
    // wrong count is put right as well.
    for (qint64 kurs : {alt, neu})
        Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = (SELECT COUNT(*) FROM SchKurse m WHERE m.KursNummer = Kurse.KursNummer "
                                "AND m.Jahrgang = Kurse.Jahrgang) WHERE Jahrgang = ? AND KursNummer = ?"),
                 {jahrgang, kurs});
    ProgramSignals::kurseGespeichert(jahrgang, art.toInt());
    return geblieben;
}

} // namespace AKurslisten
