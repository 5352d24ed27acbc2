/*
 * Reads the students and stored choices of an area and brings a student's course memberships in
 * line with a new choice. A window has planen() compare the marked slots with the stored row and
 * passes the plan to speichern(), which removes just the memberships that no longer fit. The
 * import calls ersetzen() within its own transaction, which drops every membership of the area
 * first. Both ways write the row through zeileSchreiben() and fill up through inBasiskurse(); only
 * slots 1 and 2 lead to courses there.
 */
#include "choices/WahlenIDaten.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "common/text/TextUtil.h"
#include "yeargroups/SchuelerDaten.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace WahlenIDaten {

Bereich Bereich::von(const Jahrgang &jahrgang, int art)
{
    Bereich b;
    b.jahrgang = jahrgang.name;
    b.art = art;
    b.kursArt = globalsModule::BerKuA(art);
    b.faecher = jahrgang.liste(art);
    b.klassen = jahrgang.klassen;
    return b;
}

QList<Schueler> schueler(const QString &jahrgang, const QString &klasse)
{
    QList<Schueler> out;
    // A blank year group gives an empty list without a query or a message.
    if (jahrgang.trimmed().isEmpty())
        return out;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse, Status FROM Schueler "
                                              "WHERE Jahrgang = ? ORDER BY Name"),
                               {jahrgang});
        while (Db::next(q)) {
            Schueler s;
            s.nummer = q.value(0).toLongLong();
            s.name = q.value(1).toString();
            s.vorname = q.value(2).toString();
            s.klasse = q.value(3).toString();
            s.inklusion = !q.value(4).toString().isEmpty();
            // Filtered here and not in the SQL, because Namensform::gleicheKlasse decides which
            // spellings name the same class.
            if (klasse.isEmpty() || Namensform::gleicheKlasse(s.klasse, klasse))
                out << s;
        }
        // Judged over the year group: a class may hold one twin alone.
        const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
        for (Schueler &s : out)
            s.zusatz = zwillinge.zusatz(s.nummer);
    } catch (const Db::Error &e) {
        // Students read before the failure are dropped too, so a caller does not get half a list.
        Db::readFailed(e);
        return {};
    }
    // Equal keys keep the order of the names as read.
    std::stable_sort(out.begin(), out.end(), [](const Schueler &a, const Schueler &b) {
        return globalsModule::schuelerLess(a.name, a.vorname, b.name, b.vorname);
    });
    return out;
}

namespace {

bool gleich(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The subjects that count after a save: the first and the second choice.
QStringList gezaehlt(const Plaetze &fach)
{
    // Slots D, D, E, empty give just D: the double is taken once and the substitute E is not
    // looked at.
    QStringList out;
    for (int s = 0; s < 2; ++s)
        if (!fach[s].isEmpty() && !out.contains(fach[s]))
            out << fach[s];
    return out;
}

// One row of SchKurse with the data of its course; kursNr is trimmed, and NULL arrives as an empty
// string.
struct Mitgliedschaft {
    qint64 kurs = 0;
    QString fach;
    QString kursArt;
    QString kursNr;
};

// The student's memberships in courses of the area.
QList<Mitgliedschaft> mitgliedschaften(const Bereich &b, qint64 schNr)
{
    // The inner join needs the course in the same year group: a membership whose course is not in
    // Kurse does not appear in the list.
    QList<Mitgliedschaft> out;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT k.KursNummer, k.FachKuerzel, k.KursArt, TRIM(IFNULL(k.KursNr, '')) "
                                          "FROM SchKurse s JOIN Kurse k ON k.KursNummer = s.KursNummer AND k.Jahrgang = s.Jahrgang "
                                          "WHERE s.Jahrgang = ? AND s.SchNummer = ? AND s.Art = ? ORDER BY s.rowid"),
                           {b.jahrgang, schNr, b.art});
    while (Db::next(q))
        out << Mitgliedschaft {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return out;
}

// A membership that stays: a course of the area's kind in a subject that counts.
bool bleibt(const Bereich &b, const Mitgliedschaft &m, const QStringList &zaehlen)
{
    return m.kursArt == b.kursArt && zaehlen.contains(m.fach);
}

// toInt() gives 0 for text that is no number, so an empty number, "0" and "a" count as a base
// course, while "2" does not.
bool istBasiskurs(const Mitgliedschaft &m) { return m.kursNr.isEmpty() || m.kursNr.toInt() == 0; }

void zeileSchreiben(const Bereich &b, qint64 schNr, const Plaetze &fach)
{
    // The update goes by rowid, so it changes the one row that was read. A choice D, empty, F,
    // empty ends with the roles 1, 2, 3, 4 in an existing row, but 1, 0, 3, 0 in a new one.
    if (const auto alt = Wahlzeile::lesen(b.jahrgang, b.art, schNr)) {
        Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = ?, R1 = 1, Fach2 = ?, R2 = 2, Fach3 = ?, R3 = 3, "
                                "Fach4 = ?, R4 = 4 WHERE rowid = ?"),
                 {fach[0], fach[1], fach[2], fach[3], alt->rowid});
        return;
    }
    // The values must follow the column list of the INSERT: year group, student, area, then code
    // and role by turns for each slot.
    QVariantList werte {b.jahrgang, schNr, b.art};
    for (int s = 0; s < 4; ++s)
        werte << fach[s] << (fach[s].isEmpty() ? 0 : s + 1);
    Db::exec(QStringLiteral("INSERT INTO SchWahl_I (Jahrgang, SchNummer, Art, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             werte);
}

// Puts the student into the base course of every counted subject he or she
// has no course of yet, so that the same code as first and second choice
// gives one membership.
void inBasiskurse(const Bereich &b, qint64 schNr, const QStringList &zaehlen)
{
    for (const QString &fach : zaehlen)
        if (!hatKursImFach(b, schNr, fach))
            KurseSchueler::SchInBasiskurs(b.jahrgang, schNr, fach, b.kursArt, b.art);
}

} // namespace

std::optional<Wahl> wahl(const QString &jahrgang, int art, qint64 schNr)
{
    if (const auto z = Wahlzeile::lesen(jahrgang, art, schNr))
        return z->wahl;
    return std::nullopt;
}

bool hatKursImFach(const Bereich &b, qint64 schNr, const QString &fach)
{
    return Db::scalar(QStringLiteral("SELECT 1 FROM SchKurse WHERE Jahrgang = ? AND SchNummer = ? AND Art = ? AND KursNummer IN "
                                     "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ? "
                                     "AND Art = ?) LIMIT 1"),
                      {b.jahrgang, schNr, b.art, b.jahrgang, fach, b.kursArt, b.art})
        .isValid();
}

// Example: stored D and E, marked D and F. D and F count, so a membership in course 2 of E is
// listed in verloreneKurse; a base course of E will be left as well but is not listed.
Speicherplan planen(const Bereich &b, qint64 schNr, const Plaetze &markiert)
{
    Speicherplan plan;
    plan.fach = markiert;
    const std::optional<Wahl> alt = wahl(b.jahrgang, b.art, schNr);
    if (alt) {
        // A code without a subject row cannot be marked: it stays.
        const QStringList ohneZeile = b.ohneZeile();
        for (int s = 0; s < 4; ++s)
            if (plan.fach[s].isEmpty() && !alt->fach[s].isEmpty()
                && std::any_of(ohneZeile.cbegin(), ohneZeile.cend(), [&](const QString &c) { return gleich(c, alt->fach[s]); }))
                plan.fach[s] = alt->fach[s];
    }
    // Only the codes are compared, not the roles: with unchanged marks, a row whose substitute
    // already plays role 1 or 2 is left as it is. No row and no marks are also unchanged, so no
    // empty row gets inserted.
    plan.unveraendert = true;
    for (int s = 0; s < 4; ++s)
        if (!gleich(plan.fach[s], alt ? alt->fach[s] : QString()))
            plan.unveraendert = false;
    if (plan.unveraendert)
        return plan;
    const QStringList zaehlen = gezaehlt(plan.fach);
    for (const Mitgliedschaft &m : mitgliedschaften(b, schNr))
        if (!bleibt(b, m, zaehlen) && !istBasiskurs(m))
            plan.verloreneKurse << globalsModule::KursnameBl(b.jahrgang, m.kurs);
    return plan;
}

// The row in SchWahl_I and the memberships of the area; SchWahl_II is left out because speichern()
// does not write it.
Wahlstand::Umfang speicherUmfang(int art) { return {{art}, {}, {art}}; }

bool speichern(const Bereich &b, qint64 schNr, const Speicherplan &plan, const Wahlstand &stand)
{
    // Nothing to write counts as success, and the stand is not checked in that case.
    if (plan.unveraendert)
        return true;
    return Db::transaction([&] {
        // Checked inside the transaction and before the first write: a change made elsewhere
        // throws here, and nothing of the plan is stored.
        stand.pruefen();
        // The courses' members follow the choice: a window that shows them
        // (the blocking, the course windows) reads them again.
        ProgramSignals::kurseGespeichert(b.jahrgang, b.art);
        zeileSchreiben(b, schNr, plan.fach);
        const QStringList zaehlen = gezaehlt(plan.fach);
        // A set, because the deletion works by subject and kind of course: two courses of the same
        // subject and kind need one call.
        QSet<QPair<QString, QString>> verlassen;
        // The memberships are read afresh, not taken from the plan, and are complete in a list
        // before the first one is deleted.
        for (const Mitgliedschaft &m : mitgliedschaften(b, schNr))
            if (!bleibt(b, m, zaehlen))
                verlassen.insert({m.fach, m.kursArt});
        for (const auto &f : verlassen)
            KurseSchueler::SchKursZuordnLoeschFach(b.jahrgang, schNr, f.first, f.second, b.art);
        inBasiskurse(b, schNr, zaehlen);
    });
}

void ersetzen(const Bereich &b, qint64 schNr, const Plaetze &fach)
{
    zeileSchreiben(b, schNr, fach);
    // The order matters: deleting after inBasiskurse() would remove the memberships just made.
    // With all of them gone, a student who sat in a numbered course of a chosen subject goes to
    // its base course.
    KurseSchueler::SchKursZuordnLoeschAlle(b.jahrgang, schNr, b.art);
    inBasiskurse(b, schNr, gezaehlt(fach));
}

bool fachBeiAllenLoeschen(const Bereich &b, const QString &code, const QList<qint64> &schueler)
{
    return Db::transaction([&] {
        ProgramSignals::kurseGespeichert(b.jahrgang, b.art);
        for (const qint64 nr : schueler) {
            auto z = Wahlzeile::lesen(b.jahrgang, b.art, nr);
            // Without a row, or without the code in a slot, the student is passed over and his
            // memberships stay as they are.
            if (!z)
                continue;
            Wahl &w = z->wahl;
            const auto it = std::find_if(w.fach.begin(), w.fach.end(), [&](const QString &f) { return gleich(f, code); });
            if (it == w.fach.end())
                continue;
            const int s = int(it - w.fach.begin());
            // The copy in memory is emptied along with the stored row, so that the count below
            // does not find the slot just cleared.
            w.fach[s].clear();
            w.rolle[s] = 0;
            // The slot columns are fixed names: Fach1..Fach4, R1..R4.
            Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach%1 = '', R%1 = 0 WHERE rowid = ?").arg(s + 1), {z->rowid});
            // Looks at all four slots by role, since a substitute may have moved up to role 1 or
            // 2. D in slots 1 and 2 with roles 1 and 2: slot 1 is emptied, slot 2 still counts,
            // the courses stay. D in slots 1 and 3 with roles 1 and 3: the rest is an uncounted
            // substitute, so the student leaves the courses.
            bool zaehltNoch = false;
            for (int t = 0; t < 4; ++t)
                if (gleich(w.fach[t], code) && (w.rolle[t] == 1 || w.rolle[t] == 2))
                    zaehltNoch = true;
            if (!zaehltNoch)
                KurseSchueler::SchKursZuordnLoeschFach(b.jahrgang, nr, code, b.kursArt, b.art);
        }
    });
}

} // namespace WahlenIDaten
