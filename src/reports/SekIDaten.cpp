/*
 * Loads courses with their members, classes and subject lists for the lower-secondary reports, and
 * formats student names for them. ladeKurse builds one condition from the filter and uses it for
 * two queries, first the courses and then the members, which it sorts into the loaded courses by
 * course number. namen and labels then read a loaded course through the same ordering helper, so
 * their entries correspond line by line for the same class argument. Members are stored in row
 * order; name order arises only when a list is requested.
 */
#include "reports/SekIDaten.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "common/text/TextUtil.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace SekIBerichte {

// ---- Students ----

QString schuelerLabel(const QString &name, const QString &vorname, const QString &klasse)
{
    return globalsModule::kurzerNachname(name) + QStringLiteral(", ") + vorname + QLatin1Char('(') + klasse
        + QLatin1Char(')');
}

// Undoes schuelerLabel by cutting at the first opening bracket: "Meier, Anna(7b)" gives "Meier,
// Anna" and "7b". The last character is dropped unseen, so the label must end with its bracket;
// one marked with an asterisk by labels would keep the bracket in the class.
Geteilt teile(const QString &label)
{
    const int klammer = label.indexOf(QLatin1Char('('));
    if (klammer < 0)
        return {label, QString()};
    QString klasse = label.mid(klammer + 1);
    klasse.chop(1); // the closing bracket
    return {label.left(klammer), klasse};
}

namespace {
// A null class means the whole course, whereas an empty but non-null one is still compared as a
// class. The result points into k.mitglieder, so it holds only while the course exists and its
// member list is unchanged.
std::vector<const Mitglied *> inNamensfolge(const Kurs &k, const QString &klasse)
{
    // Surname, then first name: never the joined label text.
    std::vector<const Mitglied *> folge;
    for (const Mitglied &m : k.mitglieder)
        if (klasse.isNull() || Namensform::gleicheKlasse(m.klasse, klasse))
            folge.push_back(&m);
    // The stable sort keeps students with equal names in their loaded order, so repeated calls
    // give the same sequence.
    std::stable_sort(folge.begin(), folge.end(), [](const Mitglied *a, const Mitglied *b) {
        return globalsModule::schuelerLess(a->name, a->vorname, b->name, b->vorname);
    });
    return folge;
}
} // namespace

std::vector<Drucken::Name> namen(const Kurs &k, const QString &klasse)
{
    std::vector<Drucken::Name> out;
    for (const Mitglied *m : inNamensfolge(k, klasse))
        out.push_back({globalsModule::kurzerNachname(m->name), m->vorname, m->zusatz});
    return out;
}

QStringList labels(const Kurs &k, bool markiert, const QString &klasse)
{
    QStringList out;
    for (const Mitglied *m : inNamensfolge(k, klasse))
        out << m->label() + (markiert && m->inklusion ? QStringLiteral("*") : QString());
    return out;
}

// ---- Courses ----

std::vector<Kurs> ladeKurse(const KursFilter &f)
{
    // The text holds only fixed fragments and placeholders. Each added placeholder must append its
    // value to werte at the same time, since values are bound by position. The alias k must be
    // kept because the member query reuses the condition.
    QString bedingung = QStringLiteral("k.Jahrgang = ? AND k.Art = ? AND k.KursArt = ?");
    QVariantList werte {f.jahrgang, f.art, f.kursArt};
    if (!f.fach.isEmpty()) {
        bedingung += QStringLiteral(" AND k.FachKuerzel = ? COLLATE KUERZEL");
        werte << f.fach;
    }
    if (f.nurGeblockt)
        bedingung += QStringLiteral(" AND k.Blocknummer > 0");
    // rowid breaks ties, so courses of the same block or subject keep a fixed order.
    QString ordnung = QStringLiteral("k.rowid");
    if (f.ordnung == KursFilter::NachBlock)
        ordnung = QStringLiteral("k.Blocknummer, k.rowid");
    else if (f.ordnung == KursFilter::NachFach)
        ordnung = QStringLiteral("k.FachKuerzel, k.rowid");

    std::vector<Kurs> kurse;
    QHash<qint64, std::size_t> stelle;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT k.KursNummer, k.Art, k.FachKuerzel, k.KursNr, k.LehrerKuerzel, "
                                          "k.KursArt, k.Blocknummer, k.KursSchZ, k.KursKlassen FROM Kurse k WHERE ")
                               + bedingung + QStringLiteral(" ORDER BY ") + ordnung,
                           werte);
    while (Db::next(q)) {
        Kurs k;
        k.nummer = q.value(0).toLongLong();
        k.art = q.value(1).toInt();
        k.fach = q.value(2).toString();
        k.kursNr = q.value(3).toString();
        k.lehrer = q.value(4).toString();
        k.kursArt = q.value(5).toString();
        k.block = q.value(6).toInt();
        k.groesse = q.value(7).toInt();
        k.klassenMaske = q.value(8).toLongLong();
        // The entry is made before push_back, when size() is still the index the course is about
        // to get. An index stays valid when the vector grows and moves its elements; a pointer
        // would not.
        stelle.insert(k.nummer, kurse.size());
        kurse.push_back(k);
    }
    if (f.mitglieder == KursFilter::Keine || kurse.empty())
        return kurse;

    // Every member of every listed course in one query; the student's row
    // is the one of the year group, as the course lists name students.
    const QString zeilen = f.mitglieder == KursFilter::ImBereich
        ? QStringLiteral(" AND sk.Jahrgang = k.Jahrgang AND sk.Art = k.Art")
        : QString();
    // The year group goes in front because the placeholder in the join stands before those of the
    // condition. Without a subject the bound order is year, year, area, course kind.
    QVariantList mwerte {f.jahrgang};
    mwerte << werte;
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(f.jahrgang);
    // The left join keeps a member who has no student row in the year group; name, first name and
    // class are then empty, but the member still counts.
    QSqlQuery m = Db::exec(QStringLiteral("SELECT sk.KursNummer, sk.SchNummer, s.Name, s.Vorname, s.Klasse, s.Status "
                                          "FROM Kurse k JOIN SchKurse sk ON sk.KursNummer = k.KursNummer")
                               + zeilen
                               + QStringLiteral(" LEFT JOIN Schueler s ON s.SchNummer = sk.SchNummer AND s.Jahrgang = ? "
                                                "WHERE ")
                               + bedingung + QStringLiteral(" ORDER BY sk.rowid"),
                           mwerte);
    while (Db::next(m)) {
        const auto it = stelle.constFind(m.value(0).toLongLong());
        // The members come from a second query, so a course number the first one did not return is
        // skipped.
        if (it == stelle.constEnd())
            continue;
        Mitglied g;
        g.nummer = m.value(1).toLongLong();
        g.name = m.value(2).toString();
        g.vorname = m.value(3).toString();
        g.klasse = m.value(4).toString();
        // Any non-empty status sets the mark that labels can show as an asterisk.
        g.inklusion = !m.value(5).toString().isEmpty();
        g.zusatz = zwillinge.zusatz(g.nummer);
        kurse[*it].mitglieder.push_back(g);
    }
    return kurse;
}

QString nichtsGedruckt(const QString &jahrgang, const QString &was)
{
    return QStringLiteral("Im Jahrgang %1 %2; es wurde nichts gedruckt.").arg(jahrgang, was);
}

qint64 layoutBreite(const Drucken::Seite &seite)
{
    // Rounding down keeps the width within the page: 1000 at a scale of 1.5 gives 666 units. The
    // scale must not be zero.
    return qint64(std::trunc(double(seite.breite) / seite.massstab));
}

// ---- Classes and subject lists ----

std::vector<Klasse> ladeKlassen(const QString &jahrgang)
{
    std::vector<Klasse> out;
    // Sorting uses the stored KlasseID; only the returned value is trimmed.
    QSqlQuery q = Db::exec(
        QStringLiteral("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = ? ORDER BY KlasseID, rowid"),
        {jahrgang});
    while (Db::next(q))
        out.push_back({q.value(0).toString(), q.value(1).toString().trimmed()});
    return out;
}

QStringList faecherListe(const QString &jahrgang, int area)
{
    const char *spalte = Jahrgang::spalte(area);
    if (!spalte)
        return {};
    // A column name cannot be bound as a value, so it is put into the text; it comes from
    // Jahrgang::spalte, and an area without a column has already returned an empty list.
    return Jahrgang::codesVon(Db::scalar(QStringLiteral("SELECT %1 FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1")
                                             .arg(QLatin1String(spalte)),
                                         {jahrgang})
                                  .toString());
}

} // namespace SekIBerichte
