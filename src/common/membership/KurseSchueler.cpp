/*
 * Keeps the course memberships (SchKurse), the courses (Kurse) and the size stored in each course
 * (KursSchZ) in step with the students' choices. Small steps put a student into a course or take
 * one out; the reset routines empty courses or rebuild memberships from stored choices by calling
 * these steps inside one transaction. The checks at the end repair stored data: PruefSchKurse
 * drops surplus memberships, PruefSchZahl corrects sizes and PruefeKurse puts a subject's base
 * course and course numbers in order. A course is found by year group, subject, course kind and
 * area together, and KursNr "0" marks the base course.
 */
#include "common/membership/KurseSchueler.h"
#include "common/membership/Umbelegung.h"
#include "common/membership/Wahlzeile.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Lookups.h"
#include "common/db/globalsModule.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <array>
#include <vector>


namespace {

const QString kAlle = QStringLiteral("alle");

// The word "alle" in place of a subject code means the whole list of the area, in any letter case.
bool istAlle(const QString &fach) { return fach.compare(kAlle, Qt::CaseInsensitive) == 0; }

// Number of the base course (KursNr "0") of the subject, kind and area, or
// an invalid value when there is none.
QVariant basiskursNummer(const QString &jahrgang, const QString &fach, const QString &kursArt, int area)
{
    // KursNr is compared as text, so exactly "0" counts; with several base courses the one stored
    // first is taken.
    return Db::scalar(QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ? "
                                     "AND Art = ? AND KursNr = '0' ORDER BY rowid LIMIT 1"),
                      {jahrgang, fach, kursArt, area});
}


// Adds the membership and raises the stored size as one step, so it belongs inside a transaction.
// It does not test for an existing membership: callers that must avoid a second one check first,
// as SchInKursFach does.
void aufnehmen(const QString &jahrgang, qint64 schNr, qint64 kursNr, int area)
{
    Db::exec(QStringLiteral("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES (?, ?, ?, ?)"),
             {schNr, kursNr, jahrgang, area});
    Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = IFNULL(KursSchZ, 0) + 1 WHERE Jahrgang = ? AND KursNummer = ?"),
             {jahrgang, kursNr});
}

// Deletes the student's memberships selected by `where` (a fixed condition
// on SchKurse with its parameters) and lowers the size of each course by
// the number of rows it lost, in one pass each.
void austragen(const QString &jahrgang, const QString &where, const QVariantList &params)
{
    // The sizes are lowered while the rows still exist, because the subqueries count them; after
    // the DELETE they would find none. The condition stands twice in the text, so its parameters
    // are bound twice, with the year group between them. A stored size of 1 that loses two rows
    // ends at 0, not at -1.
    Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = MAX(0, IFNULL(KursSchZ, 0) - "
                            "(SELECT COUNT(*) FROM SchKurse WHERE SchKurse.KursNummer = Kurse.KursNummer AND %1)) "
                            "WHERE Jahrgang = ? AND KursNummer IN (SELECT KursNummer FROM SchKurse WHERE %1)")
                 .arg(where),
             params + QVariantList {jahrgang} + params);
    Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE ") + where, params);
}

QString nichtImBereich(const QString &fach)
{
    return QStringLiteral("Das Fach ") + fach + QStringLiteral(" steht nicht in der Fächerliste dieses Bereichs.");
}

} // namespace

namespace KurseSchueler {

// Creates the base course without looking for an existing one, so the caller has to know that it
// is missing. The new number is returned, which lets SchInKursFach and PruefeKurse use the course
// at once without reading it back.
qint64 neuerBasiskurs(const QString &jahrgang, const QString &fach, const QString &kursArt, int area)
{
    const qint64 nr = Db::nextNumber("Kurse", "KursNummer");
    Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Art, Jahrgang, KursArt, FachKuerzel, KursNr, LehrerKuerzel, "
                            "KursStunden, KursStatus, Blocknummer, KursSchZ) VALUES (?, ?, ?, ?, ?, '0', '', 0, 0, 0, 0)"),
             {nr, area, jahrgang, kursArt, fach});
    return nr;
}

// Areas 3 to 6 have no fixed course kind and give an empty text. ResetKurseFach_I refuses such an
// area, while ResetWahlFach_I goes on to look for the kind elsewhere.
QString kursArtDesBereichs(int area)
{
    switch (area) {
    case 1:
        return QStringLiteral("WP12");
    case 2:
        return QStringLiteral("WP34");
    case 7:
        return QStringLiteral("S");
    case 8:
        return QStringLiteral("P");
    default:
        return QString();
    }
}

// The level counts in area 3 only: "EA" there gives "eA", while "eA" in area 6 gives "K", as does
// an empty or unknown kind.
QString oberstufenKursArt(const QString &kursart, int area)
{
    const bool eA = area == 3 && kursart.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0;
    return eA ? QStringLiteral("eA") : QStringLiteral("K");
}

// An existing base course makes this a successful no-op, so callers may run it for whole lists
// again and again. The test leaves out the course kind: a base course of the subject in this area
// with another kind also prevents a new one, which SchInBasiskurs has to allow for.
bool BasiskursEinrichten(const QString &jahrgang, const QString &kursArt, const QString &fach, int area)
{
    // A course without subject code would only be removed by the repair.
    if (fach.trimmed().isEmpty())
        return false;
    return Db::transaction([&] {
        const QVariant vorhanden = Db::scalar(
            QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND Art = ? AND KursNr = '0' LIMIT 1"),
            {jahrgang, fach, area});
        if (vorhanden.isValid())
            return;
        const qint64 nr = Db::nextNumber("Kurse", "KursNummer");
        Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, KursArt, Art, FachKuerzel, KursNr, LehrerKuerzel, "
                                "Status, Blocknummer, KursSchZ) VALUES (?, ?, ?, ?, ?, '0', '', 0, 0, 0)"),
                 {nr, jahrgang, kursArt, area, fach});
    });
}

// Looks the base course up, creates it when missing and looks it up again, since creating reports
// no number. It does not check whether the student already has a course of the subject; callers
// clear the memberships or ask hatKursImFach before.
bool SchInBasiskurs(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area)
{
    if (fach.trimmed().isEmpty())
        return false;
    bool platziert = false;
    const bool ok = Db::transaction([&] {
        platziert = false;
        QVariant kurs = basiskursNummer(jahrgang, fach, kursArt, area);
        if (!kurs.isValid()) {
            BasiskursEinrichten(jahrgang, kursArt, fach, area);
            kurs = basiskursNummer(jahrgang, fach, kursArt, area);
        }
        // The area's base course of the subject has another kind: there is
        // no course to put the student into.
        if (!kurs.isValid())
            return;
        aufnehmen(jahrgang, schNr, kurs.toLongLong(), area);
        platziert = true;
    });
    // The transaction itself went through, but nobody was placed. This happens when, say, the
    // subject's base course in the area has kind "eA" and "K" was asked for: the creation finds a
    // course and does nothing, and the second lookup fails as well.
    if (ok && !platziert) {
        // Called inside a caller's action too: told once that action is stored.
        const QString text = QStringLiteral("Schüler/in ") + globalsModule::schuelerMitKlasse(jahrgang, schNr)
                             + QStringLiteral(" wurde nicht in einen Kurs von ") + fach
                             + QStringLiteral(" eingetragen: Der Basiskurs des Faches in diesem Bereich hat nicht die Kursart ")
                             + kursArt + QStringLiteral(".");
        Db::afterCommit([text] { globalsModule::MsgBox(text); });
        return false;
    }
    return ok;
}

// Goes by the area stored in the membership itself, so the course need not exist for its
// membership to be removed.
bool SchKursZuordnLoeschAlle(const QString &jahrgang, qint64 schNr, int area)
{
    return Db::transaction([&] {
        austragen(jahrgang, QStringLiteral("SchKurse.Jahrgang = ? AND SchKurse.SchNummer = ? AND SchKurse.Art = ?"), {jahrgang, schNr, area});
    });
}

// Removes the student from base and numbered courses of the subject alike, but only from those of
// this kind and area; a membership at the other level stays.
bool SchKursZuordnLoeschFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area)
{
    return Db::transaction([&] {
        austragen(jahrgang, QStringLiteral("SchKurse.Jahrgang = ? AND SchKurse.SchNummer = ? AND SchKurse.Art = ? AND SchKurse.KursNummer IN "
                                 "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ? AND Art = ?)"),
                  {jahrgang, schNr, area, jahrgang, fach, kursArt, area});
    });
}

// The counterpart of SchKursZuordnLoeschFach: the subject's courses are kept and the area's other
// memberships go. When the subject has no course, the list is empty and the student loses every
// membership of the area. The test for NOT NULL is needed because NOT IN over a list holding a
// NULL is never true in SQL, and nothing would be deleted.
bool SchKursZuordnLoeschAusser(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area)
{
    return Db::transaction([&] {
        austragen(jahrgang, QStringLiteral("SchKurse.Jahrgang = ? AND SchKurse.SchNummer = ? AND SchKurse.Art = ? AND SchKurse.KursNummer NOT IN "
                                 "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ? AND Art = ? AND KursNummer IS NOT NULL)"),
                  {jahrgang, schNr, area, jahrgang, fach, kursArt, area});
    });
}

// Puts the student into the subject's base course unless a membership in one of its courses exists
// already, a numbered one included, so a repeated call adds nothing and a student who has been
// blocked keeps the course.
bool SchInKursFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area)
{
    if (fach.trimmed().isEmpty())
        return false;
    return Db::transaction([&] {
        // SQLite casts a text without leading digits to 0, so a course with an empty KursNr counts
        // as a base course here, too.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT KursNummer, CAST(KursNr AS INTEGER) FROM Kurse WHERE Jahrgang = ? AND Art = ? "
                                              "AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ? ORDER BY rowid"),
                               {jahrgang, area, fach, kursArt});
        qint64 ziel = 0;
        bool hatBasis = false;
        while (Db::next(q)) {
            if (q.value(1).toLongLong() == 0) {
                ziel = q.value(0).toLongLong(); // the last base course read
                hatBasis = true;
            }
        }
        const bool mitglied =
            Db::scalar(QStringLiteral("SELECT 1 FROM SchKurse WHERE Jahrgang = ? AND Art = ? AND SchNummer = ? AND KursNummer IN "
                                      "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ?) "
                                      "LIMIT 1"),
                       {jahrgang, area, schNr, jahrgang, area, fach, kursArt})
                .isValid();
        if (mitglied)
            return;
        // No base course among the subject's courses (or no course at all):
        // create it rather than writing a membership of course 0.
        if (!hatBasis)
            ziel = KurseSchueler::neuerBasiskurs(jahrgang, fach, kursArt, area);
        aufnehmen(jahrgang, schNr, ziel, area);
    });
}

// Reaches further than SchKursZuordnLoeschFach: courses of area 8 with this subject and kind are
// included whatever area is given, and the area stored in the membership is not tested.
bool SchAusKursFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area)
{
    return Db::transaction([&] {
        austragen(jahrgang, QStringLiteral("SchKurse.Jahrgang = ? AND SchKurse.SchNummer = ? AND SchKurse.KursNummer IN "
                                 "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND (Art = ? OR Art = 8) "
                                 "AND KursArt = ?)"),
                  {jahrgang, schNr, jahrgang, fach, area, kursArt});
    });
}

// Moves the students of the chosen subjects back into the base courses, according to the choices
// in SchWahl_I. The checks and the question come before the transaction, so a refusal or "Abbruch"
// changes nothing. Inside it the order is fixed: set up the base courses, empty the courses,
// collect the choices, place the students, recount the sizes.
bool ResetKurseFach_I(const Jahrgang &j, const QString &fach, int area)
{
    const QString &jahrgang = j.name;
    const QStringList &liste = j.liste(area);
    QStringList betroffen;
    if (istAlle(fach)) {
        betroffen = liste;
    } else {
        if (fach.trimmed().isEmpty()) {
            globalsModule::MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
            return false;
        }
        for (const QString &c : liste)
            if (c.compare(fach, Qt::CaseInsensitive) == 0)
                betroffen = QStringList {c}; // the last equal entry
        if (betroffen.isEmpty()) {
            globalsModule::MsgBox(nichtImBereich(fach));
            return false;
        }
    }
    const QString kursArt = kursArtDesBereichs(area);
    // Without a course kind the base courses would be created with an empty
    // kind, and this area keeps no choices here anyway.
    if (kursArt.isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("In diesem Bereich werden die Kurse nach den Fachwahlen der Oberstufe belegt. "
                                             "Sie können hier nicht geleert werden."));
        return false;
    }

    MessageBoxSpec anfrage;
    const QString imJahrgang = QStringLiteral("des Jahrgangs ") + jahrgang;
    anfrage.message = istAlle(fach) ? QStringLiteral("Sollen alle Kurse ") + imJahrgang + QStringLiteral(" geleert werden?")
                                    : QStringLiteral("Sollen alle Kurse im Fach ") + fach + QLatin1Char(' ') + imJahrgang
                                          + QStringLiteral(" geleert werden?");
    anfrage.explanation = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden. Die Schülerwahlen gehen aber nicht verloren.");
    anfrage.actionCaption = QStringLiteral("Neu");
    anfrage.cancelCaption = QStringLiteral("Abbruch");
    // Anything but the action caption counts as a refusal, the empty text of a closed window
    // included.
    if (Dialogs::service().ask(anfrage) != QLatin1String("Neu"))
        return false;

    // A slot may spell the code otherwise ("BIO" for "Bio"): the student is
    // placed under the list's spelling, so no second base course appears.
    QHash<QString, QString> gesucht;
    // Maps the case-folded code to the list's spelling; the choices below are looked up by the
    // same folding.
    for (const QString &c : betroffen)
        gesucht.insert(c.toCaseFolded(), c);

    return Db::transaction([&] {
        ProgramSignals::kurseGespeichert(j.name, area);
        // The subjects' courses are emptied first: nobody stays in a
        // numbered course, nobody is in the base course twice.
        const QString kurseDesFachs = QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL "
                                                     "AND KursArt = ? AND Art = ?");
        // The base course is set up first and then emptied with the others. The DELETE leaves the
        // stored sizes alone, so they are wrong until the recount at the end of the transaction.
        for (const QString &c : betroffen) {
            BasiskursEinrichten(jahrgang, kursArt, c, area);
            Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND KursNummer IN (") + kurseDesFachs + QLatin1Char(')'),
                     {jahrgang, jahrgang, c, kursArt, area});
        }

        // Every counted choice (role 1 or 2) of a student of the year group,
        // once per student and subject, in the order of the choice rows.
        struct Platz {
            qint64 sch;
            QString fach;
        };
        std::vector<Platz> plaetze;
        QSet<QPair<qint64, QString>> gesehen;
        // The inner SELECT leaves out choice rows whose student is no longer in this year group.
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                                              "WHERE Jahrgang = ? AND Art = ? AND SchNummer IN "
                                              "(SELECT SchNummer FROM Schueler WHERE Jahrgang = ?) ORDER BY rowid"),
                               {jahrgang, area, jahrgang});
        while (Db::next(q)) {
            for (int s = 0; s < 4; ++s) {
                // Column 0 is the student, followed by pairs of subject and role: slot s has its
                // subject in column 1 + 2s and its role in 2 + 2s, so the third slot (s = 2) reads
                // columns 5 and 6.
                const int rolle = q.value(2 + 2 * s).toInt();
                const auto listenCode = gesucht.constFind(q.value(1 + 2 * s).toString().toCaseFolded());
                // Roles other than 1 and 2 do not count as a choice, and a subject outside the
                // affected ones is passed over; an empty slot drops out the same way unless the
                // list itself holds an empty code.
                if ((rolle != 1 && rolle != 2) || listenCode == gesucht.constEnd())
                    continue;
                const Platz p {q.value(0).toLongLong(), *listenCode};
                // The key uses the list's spelling, so "BIO" in one slot and "Bio" in another give
                // one place, not two.
                if (!gesehen.contains({p.sch, p.fach})) {
                    gesehen.insert({p.sch, p.fach});
                    plaetze.push_back(p);
                }
            }
        }
        // The places are written only after the query has been read to its end, so the reading and
        // the inserts do not mix.
        for (const Platz &p : plaetze)
            SchInBasiskurs(jahrgang, p.sch, p.fach, kursArt, area);

        // Every size of the subjects' courses from the memberships.
        for (const QString &c : betroffen)
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = (SELECT COUNT(*) FROM SchKurse m WHERE m.KursNummer = Kurse.KursNummer "
                                    "AND m.Jahrgang = Kurse.Jahrgang) WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ? AND Art = ?"),
                     {jahrgang, c, kursArt, area});
    });
}

// A numbered course counts as much as the base course; the area has to match in both the
// membership and the course.
bool hatKursImFach(const QString &jahrgang, qint64 schNr, const QString &fach, const QString &kursArt, int area)
{
    return Db::scalar(QStringLiteral("SELECT 1 FROM SchKurse WHERE Jahrgang = ? AND SchNummer = ? AND Art = ? AND KursNummer IN "
                                     "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ? AND Art = ?) "
                                     "LIMIT 1"),
                      {jahrgang, schNr, area, jahrgang, fach, kursArt, area})
        .isValid();
}

namespace {

// A stored choice of area 3 or 6 with the course kind of its level: "eA"
// in area 3 when the row says so, else "K" (the introductory phase has
// basic-level courses only).
struct WahlMitNiveau {
    QString fach;
    QString kursArt;
};

// Relies on the column order of its queries: the subject first, the course kind second. The query
// for the whole year group therefore appends the student's number as the third column.
WahlMitNiveau wahlMitNiveau(const QSqlQuery &q, int area)
{
    const bool eA = area == 3 && q.value(1).toString().compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0;
    return {q.value(0).toString(), eA ? QStringLiteral("eA") : QStringLiteral("K")};
}

// A row without a subject never fits; an empty code lets every other subject through.
bool passt(const QString &f, const QString &code) { return !f.isEmpty() && (code.isEmpty() || f.compare(code, Qt::CaseInsensitive) == 0); }

// The student's choices of the area in storage order; with a code, only
// those of that subject (letter case ignored).
std::vector<WahlMitNiveau> wahlenMitNiveau(const QString &jahrgang, qint64 schNr, int area, const QString &code)
{
    std::vector<WahlMitNiveau> out;
    // The area is bound as text for SchWahl_II, while the queries on Kurse and SchKurse bind it as
    // a number.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ? AND Art = ? "
                                          "ORDER BY rowid"),
                           {jahrgang, schNr, QString::number(area)});
    while (Db::next(q))
        if (passt(q.value(0).toString(), code))
            out.push_back(wahlMitNiveau(q, area));
    return out;
}

// The same for every student of the year group at once; with
// Wahlen::JedesBereichs the rows of every area, each taken into this one.
QHash<qint64, std::vector<WahlMitNiveau>> wahlenMitNiveau(const QString &jahrgang, int area, const QString &code,
                                                          KurseSchueler::Wahlen zeilen)
{
    QHash<qint64, std::vector<WahlMitNiveau>> out;
    // With JedesBereichs a row's own area is not looked at: a choice marked "eA" is taken as "eA"
    // when area 3 is asked for and as "K" for area 6.
    QSqlQuery q = zeilen == KurseSchueler::Wahlen::JedesBereichs
                      ? Db::exec(QStringLiteral("SELECT Fach, Kursart, SchNummer FROM SchWahl_II WHERE Jahrgang = ? ORDER BY rowid"),
                                 {jahrgang})
                      : Db::exec(QStringLiteral("SELECT Fach, Kursart, SchNummer FROM SchWahl_II WHERE Jahrgang = ? AND Art = ? "
                                                "ORDER BY rowid"),
                                 {jahrgang, QString::number(area)});
    while (Db::next(q))
        if (passt(q.value(0).toString(), code))
            out[q.value(2).toLongLong()].push_back(wahlMitNiveau(q, area));
    return out;
}

// Rebuilds the student's memberships of one level in area 3 or 6 from the
// stored choices, for one subject or (code empty) for all. Memberships of
// the other level stay.
void oberstufeNeuZuordnen(const QString &jahrgang, qint64 schNr, const QString &code, const QString &kursArt, int area)
{
    // With an empty code nothing is removed here: ResetWahlFach_I has by then deleted the courses
    // of this kind together with their memberships.
    if (!code.isEmpty())
        SchKursZuordnLoeschFach(jahrgang, schNr, code, kursArt, area);
    // SchInKursFach skips a student who already has a course of the subject, so a choice stored
    // twice at the same level gives one membership.
    for (const WahlMitNiveau &w : wahlenMitNiveau(jahrgang, schNr, area, code))
        if (w.kursArt == kursArt)
            SchInKursFach(jahrgang, schNr, w.fach, kursArt, area);
}

} // namespace

// Restores the original choices and derives the memberships from them again. Areas 3 and 6 only
// rebuild memberships from SchWahl_II; the others first set the roles in the choice row back to
// their slots. With "alle" the courses of this kind are deleted and replaced by empty base
// courses, while for a single subject the existing courses stay.
bool ResetWahlFach_I(const Jahrgang &j, const QString &fach, const QString &kursArtArg, int area)
{
    const QString &jahrgang = j.name;
    const bool alle = istAlle(fach);
    // Areas 3 and 6 keep their choices with levels in SchWahl_II; there the
    // memberships of the course kind are rebuilt from those.
    const bool oberstufe = area == 3 || area == 6;
    // The area's fixed kind wins over the argument: area 1 uses "WP12" even when "eA" is passed.
    // In area 3 the argument "eA" is used, and without an argument BerKuA supplies the kind.
    QString kursArt = kursArtDesBereichs(area);
    if (kursArt.isEmpty())
        kursArt = kursArtArg;
    if (kursArt.isEmpty() && oberstufe)
        kursArt = globalsModule::BerKuA(area);
    if (kursArt.isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("Für diesen Bereich ist keine Kursart bekannt. Die Wahlen können nicht wieder hergestellt werden."));
        return false;
    }
    const QStringList &liste = j.liste(area);
    // An empty list would have nothing to restore from; the choices stay.
    if (liste.isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("Die Fächerliste dieses Bereichs ist leer. Die Wahlen können nicht wieder hergestellt werden."));
        return false;
    }
    if (!alle) {
        if (fach.trimmed().isEmpty()) {
            globalsModule::MsgBox(QStringLiteral("Bitte zuerst ein Fach auswählen."));
            return false;
        }
        if (!liste.contains(fach, Qt::CaseInsensitive)) {
            globalsModule::MsgBox(nichtImBereich(fach));
            return false;
        }
    }
    // The courses carry the code as the list spells it.
    QString code = fach;
    for (const QString &c : liste)
        if (c.compare(fach, Qt::CaseInsensitive) == 0)
            code = c;

    MessageBoxSpec anfrage;
    const QString imJahrgang = QStringLiteral("des Jahrgangs ") + jahrgang;
    anfrage.message = alle ? QStringLiteral("Sollen die ursprünglichen Wahlen aller Fächer ") + imJahrgang
                                 + QStringLiteral(" wieder hergestellt werden?")
                           : QStringLiteral("Sollen die ursprünglichen Wahlen im Fach ") + fach + QLatin1Char(' ') + imJahrgang
                                 + QStringLiteral(" wieder hergestellt werden?");
    anfrage.explanation = QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden. Die Kurse müssen neu geblockt werden.");
    anfrage.actionCaption = QStringLiteral("Neu");
    anfrage.cancelCaption = QStringLiteral("Abbruch");
    if (Dialogs::service().ask(anfrage) != QLatin1String("Neu"))
        return false;

    return Db::transaction([&] {
        ProgramSignals::kurseGespeichert(j.name, area);
        if (alle) {
            // The courses go, and with them their memberships.
            const QString kurse = QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND KursArt = ? AND Art = ?");
            // The memberships have to go first, because they are found through the course rows
            // that the next statement deletes.
            Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND KursNummer IN (") + kurse + QStringLiteral(")"),
                     {jahrgang, jahrgang, kursArt, area});
            Db::exec(QStringLiteral("DELETE FROM Kurse WHERE Jahrgang = ? AND KursArt = ? AND Art = ?"), {jahrgang, kursArt, area});
        }
        // Also for a single subject the base courses of the whole list are ensured, since the last
        // step below may place students into any subject of their first two slots.
        for (const QString &c : liste)
            BasiskursEinrichten(jahrgang, kursArt, c, area);

        // The numbers are collected before the loop starts, as it writes to the database for each
        // student.
        std::vector<qint64> schueler;
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ?"), {jahrgang});
        while (Db::next(q))
            schueler.push_back(q.value(0).toLongLong());

        for (const qint64 sch : schueler) {
            if (oberstufe) {
                // With "alle" the empty code takes in the student's choices of the area; those of
                // the other level are then left out by their course kind.
                oberstufeNeuZuordnen(jahrgang, sch, alle ? QString() : code, kursArt, area);
                continue;
            }
            // A student without a choice row gives an empty value; the memberships below are
            // removed all the same, and nothing new is placed.
            std::optional<Wahlzeile::Zeile> z = Wahlzeile::lesen(jahrgang, area, sch);
            if (alle) {
                if (z) {
                    // The original state is that each slot has its own number as its role: 1, 2,
                    // 3, 4.
                    for (int s = 0; s < 4; ++s)
                        z->wahl.rolle[std::size_t(s)] = s + 1;
                    Wahlzeile::rollenSchreiben(*z);
                }
                SchKursZuordnLoeschAlle(jahrgang, sch, area);
            } else {
                QString abgegeben; // subject whose taken substitute is undone
                if (z) {
                    // Slot k at index k - 1.
                    auto fachIn = [&](int k) -> QString & { return z->wahl.fach[std::size_t(k - 1)]; };
                    auto rolleIn = [&](int k) -> int & { return z->wahl.rolle[std::size_t(k - 1)]; };
                    // Looks for the first slot holding the subject whose role differs from its
                    // number and undoes that exchange on both sides. Example: slot 1 "Bio" has
                    // role 3 and slot 3 "Ch" has role 1. Restoring "Bio" sets slot 1 to role 1 and
                    // slot 3 to role 3, and "Ch" is noted as given back.
                    for (int k = 1; k <= 4; ++k) {
                        if (fachIn(k).compare(fach, Qt::CaseInsensitive) != 0 || rolleIn(k) == k)
                            continue;
                        const int r = rolleIn(k);
                        rolleIn(k) = k;
                        if (r >= 1 && r <= 4) {
                            rolleIn(r) = r;
                            // Only slots 3 and 4 are substitutes. If slots 1 and 2 had swapped
                            // roles, both still count afterwards, so no membership has to be
                            // withdrawn.
                            if (r >= 3 && !fachIn(r).isEmpty() && fachIn(r).compare(fach, Qt::CaseInsensitive) != 0)
                                abgegeben = fachIn(r);
                        }
                        Wahlzeile::rollenSchreiben(*z);
                        break;
                    }
                }
                // Runs for students whose roles were in order as well: they leave a numbered
                // course of the subject and come back into its base course below.
                SchKursZuordnLoeschFach(jahrgang, sch, code, kursArt, area);
                // The substitute no longer counts: its membership goes too.
                if (!abgegeben.isEmpty())
                    SchKursZuordnLoeschFach(jahrgang, sch, abgegeben, kursArt, area);
            }
            // Read again so that the placing follows the roles as they are stored now.
            z = Wahlzeile::lesen(jahrgang, area, sch);
            if (!z)
                continue;
            // Only the first two slots lead to a course, and only while their role is 1 or 2; a
            // first choice still replaced by a substitute is left out.
            for (int s = 0; s < 2; ++s) {
                const QString &f = z->wahl.fach[std::size_t(s)];
                const int r = z->wahl.rolle[std::size_t(s)];
                if (f.isEmpty() || (r != 1 && r != 2))
                    continue;
                // When one subject is restored, the student's other subject may still have its
                // numbered course; the test keeps that and avoids a second membership.
                if (!hatKursImFach(jahrgang, sch, f, kursArt, area))
                    SchInBasiskurs(jahrgang, sch, f, kursArt, area);
            }
        }
    });
}

// Builds the base course memberships of the area from SchWahl_II for one subject or, with an empty
// subject, for all. In the second case the area's memberships are deleted and its sizes set to 0
// beforehand; for one subject the moves below take the students out themselves.
bool BasiskurseAusWahlen(const QString &jahrgang, int area, const QString &fach, Wahlen zeilen)
{
    const bool alle = fach.trimmed().isEmpty();
    return Db::transaction([&] {
        ProgramSignals::kurseGespeichert(jahrgang, area);
        if (alle) {
            Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND Art = ?"), {jahrgang, area});
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = 0 WHERE Jahrgang = ? AND Art = ?"), {jahrgang, area});
        }
        std::vector<qint64> schueler;
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? ORDER BY rowid"), {jahrgang});
        while (Db::next(q))
            schueler.push_back(q.value(0).toLongLong());
        // Without students the action ends here: for all subjects the memberships are cleared by
        // then, but the block numbers stay.
        if (schueler.empty())
            return;
        const QHash<qint64, std::vector<WahlMitNiveau>> wahlen = wahlenMitNiveau(jahrgang, area, alle ? QString() : fach, zeilen);
        // Takes up the moves of the whole loop; schreiben() is called once, after the last student
        // and before the block numbers are reset.
        Umbelegung u(jahrgang, area);
        for (const qint64 sch : schueler) {
            // Each row takes the student out of both levels first, so for a
            // subject stored twice the row read last decides the level.
            for (const WahlMitNiveau &w : wahlen.value(sch)) {
                // Example in area 3: for rows "Ma, K" and then "Ma, eA" the second takes the
                // student out of "K" again and puts them into "eA". Area 6 has one level, so a
                // single removal is enough.
                u.aus(sch, w.fach, QStringLiteral("K"));
                if (area == 3)
                    u.aus(sch, w.fach, QStringLiteral("eA"));
                u.in(sch, w.fach, w.kursArt);
            }
        }
        u.schreiben();
        // The courses go back to block 0, the value a new base course starts with; for a single
        // subject the other subjects' blocks stay.
        if (alle)
            Db::exec(QStringLiteral("UPDATE Kurse SET Blocknummer = 0 WHERE Jahrgang = ? AND Art = ?"), {jahrgang, area});
        else
            Db::exec(QStringLiteral("UPDATE Kurse SET Blocknummer = 0 WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL"),
                     {jahrgang, area, fach});
    });
}

} // namespace KurseSchueler

namespace globalsModule {

// Removes memberships that have no course, are held twice or compete with another course of the
// same subject. The rows are read sorted by student and judged one student at a time; what has to
// go is collected in weg and deleted at the end. The sizes in Kurse are not adjusted here,
// PruefSchZahl recounts them.
bool PruefSchKurse(const QString &jahrgang)
{
    return Db::transaction([&] {
        // These two statements are not limited to the given year group.
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE KursNummer = 0"));
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ''"));

        // Every membership of the year group's students, in storage order,
        // with the subject and number of its course (the first row of that
        // course number).
        QSqlQuery q = Db::exec(QStringLiteral(
                                   "SELECT s.rowid, s.SchNummer, s.KursNummer, k.KursNummer IS NOT NULL, k.FachKuerzel, k.KursNr "
                                   "FROM SchKurse s LEFT JOIN (SELECT KursNummer, FachKuerzel, KursNr FROM Kurse WHERE rowid IN "
                                   "(SELECT MIN(rowid) FROM Kurse GROUP BY KursNummer)) k ON k.KursNummer = s.KursNummer "
                                   "WHERE s.Jahrgang = ? AND s.SchNummer IN (SELECT SchNummer FROM Schueler WHERE Jahrgang = ?) "
                                   "ORDER BY s.SchNummer, s.rowid"),
                               {jahrgang, jahrgang});

        // A membership still in question; basis is true for the course with KursNr "0".
        struct Pos {
            qint64 rowid;
            qint64 kurs;
            QString fach; // case-folded
            bool basis;
        };
        std::vector<qint64> weg;
        std::vector<Pos> pos;
        QSet<qint64> gesehen;
        qint64 aktuell = 0;
        bool erster = true;

        // Finishes one student: finds the surplus courses in pos, notes their rows and empties the
        // collections for the next student. It has to run at each change of student and once more
        // after the loop for the last one.
        auto schuelerFertig = [&] {
            // Only the first 30 memberships take part in the comparison.
            const int n = std::min<int>(int(pos.size()), 30);
            QSet<qint64> raus;
            for (int p = 0; p < n; ++p) {
                for (int r = p + 1; r < n; ++r) {
                    if (pos[p].fach.isEmpty() || pos[p].fach != pos[r].fach || pos[p].kurs == pos[r].kurs)
                        continue;
                    // The base course gives way to a numbered one, whichever was stored first. Of
                    // two numbered courses the earlier one goes: with courses 11, 12 and 13 of one
                    // subject, 11 and 12 are removed and 13 stays.
                    raus.insert(pos[r].basis ? pos[r].kurs : pos[p].kurs);
                }
            }
            if (!raus.isEmpty())
                for (const Pos &m : pos)
                    if (raus.contains(m.kurs))
                        weg.push_back(m.rowid);
            pos.clear();
            gesehen.clear();
        };

        while (Db::next(q)) {
            const qint64 sch = q.value(1).toLongLong();
            // The flag is needed because the start value 0 of aktuell says nothing about whether a
            // student has been read yet.
            if (erster || sch != aktuell) {
                if (!erster)
                    schuelerFertig();
                aktuell = sch;
                erster = false;
            }
            const qint64 rowid = q.value(0).toLongLong();
            const qint64 kurs = q.value(2).toLongLong();
            // A membership of a course that no longer exists counts nowhere,
            // and a course held twice is held once.
            if (!q.value(3).toBool() || gesehen.contains(kurs)) {
                weg.push_back(rowid);
                continue;
            }
            gesehen.insert(kurs);
            // The subject is folded here once, so the pairs above can be compared directly; a
            // course without a subject gives an empty text and is not compared.
            pos.push_back({rowid, kurs, q.value(4).toString().toCaseFolded(), q.value(5).toString() == QLatin1String("0")});
        }
        if (!erster)
            schuelerFertig();

        // SQLite limits the number of parameters in one statement, so the rows are deleted in
        // portions: 1200 rows take three statements with 500, 500 and 200.
        constexpr std::size_t chunk = 500;
        for (std::size_t i = 0; i < weg.size(); i += chunk) {
            const std::size_t n = std::min(chunk, weg.size() - i);
            QStringList marks;
            QVariantList params;
            for (std::size_t j = 0; j < n; ++j) {
                marks << QStringLiteral("?");
                params << weg[i + j];
            }
            Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE rowid IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'),
                     params);
        }
    });
}

// Compares the stored sizes of the listed subjects' courses with the real number of memberships
// and writes only those that differ. An empty subject list leaves everything as it is.
bool PruefSchZahl(const Jahrgang &j, int area, const QString &kursArt)
{
    const QString &jahrgang = j.name;
    const QStringList &codes = j.liste(area);
    return Db::transaction([&] {
        if (codes.isEmpty())
            return;
        const QSet<QString> liste(codes.cbegin(), codes.cend());
        QHash<qint64, qint64> zahl;
        // One count over the whole year group replaces a query per course. Courses without members
        // do not appear in the result and are read as 0 below.
        QSqlQuery c = Db::exec(QStringLiteral("SELECT KursNummer, COUNT(*) FROM SchKurse WHERE Jahrgang = ? GROUP BY KursNummer"),
                               {jahrgang});
        while (Db::next(c))
            zahl.insert(c.value(0).toLongLong(), c.value(1).toLongLong());

        struct Neu {
            qint64 rowid;
            qint64 n;
        };
        // The corrections are collected first and written when the reading of Kurse is finished. A
        // missing size is read as 0, so such a course without members is not touched.
        std::vector<Neu> neu;
        QSqlQuery k = Db::exec(QStringLiteral("SELECT rowid, KursNummer, FachKuerzel, IFNULL(KursSchZ, 0) FROM Kurse "
                                              "WHERE Jahrgang = ? AND KursArt = ? AND Art = ?"),
                               {jahrgang, kursArt, area});
        while (Db::next(k)) {
            if (!liste.contains(k.value(2).toString()))
                continue;
            const qint64 n = zahl.value(k.value(1).toLongLong(), 0);
            if (n != k.value(3).toLongLong())
                neu.push_back({k.value(0).toLongLong(), n});
        }
        for (const Neu &u : neu)
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = ? WHERE rowid = ?"), {u.n, u.rowid});
    });
}

// Brings each subject's courses of this kind and area into the form of one base course 0 and
// numbered courses 1, 2, 3 and so on. For each subject it drops surplus rows, settles the base
// course, moves the members of dropped courses and then closes a gap or a double number. Later
// steps rely on the lists and the count r left by the earlier ones, so their order matters. One
// call repairs at most one gap or double number per subject.
bool PruefeKurse(const Jahrgang &j, int area, const QString &kursArt)
{
    const QString &jahrgang = j.name;
    const QStringList &codes = j.liste(area);
    // Each message is shown once the outermost action is stored: a caller
    // that rolls back afterwards announces nothing.
    auto melden = [](const QString &text) { Db::afterCommit([text] { MsgBox(text); }); };

    return Db::transaction([&] {
        // These three statements clear incomplete rows of every year group, not just of the given
        // one.
        Db::exec(QStringLiteral("DELETE FROM Kurse WHERE FachKuerzel = ''"));
        Db::exec(QStringLiteral("DELETE FROM Kurse WHERE Jahrgang = ''"));
        Db::exec(QStringLiteral("DELETE FROM Kurse WHERE Art = ''"));

        for (const QString &c : codes) {
            if (c.trimmed().isEmpty())
                continue;
            // Holds KursNr twice: the text for the message and the number for sorting and
            // checking.
            struct Zeile {
                qint64 rowid;
                qint64 kurs;
                QString kursNr;
                qint64 zahl;
                int status;
            };
            std::vector<Zeile> zeilen;
            // The sorting decides what is dropped later: base courses come first, the highest
            // numbers last, and of equal numbers the row stored later is the second.
            QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, KursNummer, KursNr, CAST(KursNr AS INTEGER), KursStatus FROM Kurse "
                                                  "WHERE FachKuerzel = ? COLLATE KUERZEL AND Jahrgang = ? AND KursArt = ? AND Art = ? "
                                                  "ORDER BY CAST(KursNr AS INTEGER), rowid"),
                                   {c, jahrgang, kursArt, area});
            while (Db::next(q))
                zeilen.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(),
                                  q.value(3).toLongLong(), q.value(4).toInt()});
            if (zeilen.empty())
                continue;

            // Numbers outside the table are left alone and reported.
            std::vector<const Zeile *> gueltig;
            for (const Zeile &z : zeilen) {
                if (z.zahl < 0 || z.zahl > 25)
                    melden(QStringLiteral("Kursnr. ") + z.kursNr + QStringLiteral(" in ") + c
                           + QStringLiteral(" liegt nicht zwischen 0 und 25 und wurde nicht geprüft."));
                else
                    gueltig.push_back(&z);
            }
            if (gueltig.empty())
                continue;
            const int r0 = int(gueltig.size());

            // The index is the course number from 0 to 25, which is why the range check above has
            // to come before it; an entry holds more than one row when a number is given twice.
            std::array<std::vector<const Zeile *>, 26> nummern;
            std::vector<qint64> geloescht; // course numbers whose members must move
            int zeile = 0;
            for (const Zeile *z : gueltig) {
                // The base course counts as one of the 24. With 26 rows the last two, those with
                // the highest numbers, are deleted, and their members are moved further down.
                if (++zeile > 24) {
                    Db::exec(QStringLiteral("DELETE FROM Kurse WHERE rowid = ?"), {z->rowid});
                    geloescht.push_back(z->kurs);
                    melden(QStringLiteral("Es gibt mehr als 24 Kurse in ") + c + QStringLiteral(", nur 24 können gespeichert werden."));
                    continue;
                }
                nummern[std::size_t(z->zahl)].push_back(z);
                // A status of 1 is taken back as soon as the subject has three or more valid rows,
                // counted before any deletion.
                if (z->status == 1 && r0 >= 3)
                    Db::exec(QStringLiteral("UPDATE Kurse SET KursStatus = 0 WHERE rowid = ?"), {z->rowid});
            }

            // The number of courses left, base course included. It must follow each deletion and
            // creation below, because the search for a gap takes its upper limit from it.
            int r = r0 - int(geloescht.size());
            qint64 basis = 0;
            // Of two base courses the one stored first stays, and the second is treated like a
            // surplus course, so its members reach the one that stays.
            if (nummern[0].size() >= 2) {
                const Zeile *zweiter = nummern[0][1];
                Db::exec(QStringLiteral("DELETE FROM Kurse WHERE rowid = ?"), {zweiter->rowid});
                geloescht.push_back(zweiter->kurs);
                nummern[0].erase(nummern[0].begin() + 1);
                --r;
                basis = nummern[0][0]->kurs;
            } else if (nummern[0].size() == 1) {
                basis = nummern[0][0]->kurs;
            } else {
                // Without a base course, the second row of the highest number given exactly twice
                // is turned into one. Example: from 1, 2, 2 the later "2" becomes "0", which also
                // settles the double number; the count stays at 3.
                int d = 0;
                for (int n = 24; n >= 1 && d == 0; --n)
                    if (nummern[std::size_t(n)].size() == 2)
                        d = n;
                if (d > 0) {
                    const Zeile *zweiter = nummern[std::size_t(d)][1];
                    Db::exec(QStringLiteral("UPDATE Kurse SET FachKuerzel = ?, KursNr = '0' WHERE rowid = ?"), {c, zweiter->rowid});
                    nummern[std::size_t(d)].pop_back();
                    basis = zweiter->kurs;
                } else {
                    // With no double number to use, a new empty base course is created, and the
                    // count rises: 1, 2 becomes 0, 1, 2 with r = 3.
                    basis = KurseSchueler::neuerBasiskurs(jahrgang, c, kursArt, area);
                    ++r;
                    melden(QStringLiteral("Basiskurs in ") + c
                           + QStringLiteral(" fehlte. Wurde neu eingerichtet. Bitte Schülerzahlen prüfen."));
                }
            }

            // Members of a deleted course go into the base course unless
            // they still hold another course of the subject.
            if (!geloescht.empty()) {
                const QString andere = QStringLiteral("SELECT SchNummer FROM SchKurse WHERE KursNummer IN (SELECT KursNummer FROM Kurse "
                                                      "WHERE FachKuerzel = ? COLLATE KUERZEL AND Jahrgang = ? AND KursArt = ? AND Art = ?)");
                for (const qint64 kn : geloescht) {
                    // The rows of dropped courses are already gone from Kurse, so andere finds
                    // only students with a remaining course of the subject. Their surplus
                    // membership is deleted first; the UPDATE then moves the rest. The other way
                    // round, a student already in the base course would be in it twice. Someone in
                    // two dropped courses is moved for the first and, being in the base course by
                    // then, loses the second membership.
                    Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE KursNummer = ? AND SchNummer IN (") + andere + QLatin1Char(')'),
                             {kn, c, jahrgang, kursArt, area});
                    Db::exec(QStringLiteral("UPDATE SchKurse SET KursNummer = ? WHERE KursNummer = ?"), {basis, kn});
                }
                // Only the base course has gained members, so only its size is counted anew.
                Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = (SELECT COUNT(*) FROM SchKurse WHERE KursNummer = ? AND Jahrgang = ?) "
                                        "WHERE KursNummer = ? AND Jahrgang = ?"),
                         {basis, jahrgang, basis, jahrgang});
            }

            // Beside the base course there are r - 1 courses, which should carry the numbers 1 to
            // r - 1. The search runs downwards and stops at the highest free number: with 0, 1, 3
            // r is 3, and the gap is 2.
            int luecke = 0;
            for (int g = std::min(24, r - 1); g >= 1; --g)
                if (nummern[std::size_t(g)].empty()) {
                    luecke = g;
                    break;
                }
            // The second row of the highest number given exactly twice; that row gets a new
            // number, the first one keeps its own.
            const Zeile *doppelt = nullptr;
            for (int d = 24; d >= 1; --d)
                if (nummern[std::size_t(d)].size() == 2) {
                    doppelt = nummern[std::size_t(d)][1];
                    break;
                }
            auto nummerSetzen = [&](const Zeile *z, int n) {
                Db::exec(QStringLiteral("UPDATE Kurse SET KursNr = ? WHERE rowid = ?"), {QString::number(n), z->rowid});
            };
            // A double number and a gap solve each other: with 0, 1, 1 the gap is 2, and the later
            // "1" becomes "2".
            if (luecke && doppelt) {
                nummerSetzen(doppelt, luecke);
                melden(QStringLiteral("Kursnr. in ") + c + QStringLiteral(" ergänzt"));
            } else if (doppelt) {
                int h = 0;
                for (int n = 24; n >= 1 && h == 0; --n)
                    if (!nummern[std::size_t(n)].empty())
                        h = n;
                nummerSetzen(doppelt, h + 1);
                melden(QStringLiteral("Kursnr. in ") + c + QStringLiteral(" ergänzt, bitte Anzahl der Kurse prüfen."));
            } else if (luecke) {
                // Each course above the gap moves down by one: with 0, 1, 3 the course 3 becomes
                // 2. The loop reads the numbers from nummern, which the updates do not change, so
                // no course is moved twice.
                for (int k = luecke + 1; k <= 24; ++k)
                    if (!nummern[std::size_t(k)].empty())
                        nummerSetzen(nummern[std::size_t(k)].front(), k - 1);
                melden(QStringLiteral("Kursnr. in ") + c + QStringLiteral(" ergänzt, bitte Anzahl der Kurse prüfen"));
            }
        }
    });
}

} // namespace globalsModule
