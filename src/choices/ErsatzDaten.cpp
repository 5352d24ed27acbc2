/*
 * Reads the choice rows of one area with their students, builds the column lists from them in
 * memory and stores the changes made to them. Rows flow from lesen() through eigeneListe() or
 * spalte(), and sortieren() orders such a list; none of these list steps touches the database. The
 * changes read the stored rows again inside their transaction, leave the decision to the pure
 * rules and write only the rows that qualify. ablegen() and verdoppeln() check the Stand they are
 * given before the first write, while umwandeln() takes none.
 */
#include "choices/ErsatzDaten.h"

#include "choices/OberstufenWahl.h"
#include "choices/Wahlstand.h"
#include "common/db/Db.h"
#include "common/text/Kurzname.h"
#include "common/db/Jahrgang.h"
#include "common/dialogs/Dialogs.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "masterdata/ProfilDaten.h"

#include <QSqlQuery>

#include <algorithm>

namespace Ersatz {

namespace {

// The mark comes from the caller because it depends on the slot through which the subject counts,
// not on the student: one student can yield a row with it and a row without.
Listenzeile listenzeile(const Schuelerzeile &z, bool ersatz)
{
    return {z.zeile.schNr, z.label, z.klasse, ersatz, z.inklusion};
}

// Covers both forms of an unused column. Without the second test the dash would be looked up in
// the rows like a subject code.
bool ohneFach(const QString &code) { return code.isEmpty() || code == keinFach(); }

} // namespace

// MIN(rowid) picks at most one student per choice row, so a number entered twice in the year group
// does not list the row twice. The LEFT JOIN keeps choice rows whose student is missing; their
// label and class stay empty, but their slots still reach the counts through wahlen().
QList<Schuelerzeile> lesen(const QString &jahrgang, int art)
{
    // The label shows the class: twins of the year group are told apart by
    // their numbers.
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    // The student is the year group's first row with the number.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT w.rowid, w.SchNummer, w.Fach1, w.R1, w.Fach2, w.R2, w.Fach3, w.R3, w.Fach4, w.R4, "
                                          "s.rowid IS NOT NULL, s.Name, s.Vorname, s.Klasse, s.Status FROM SchWahl_I w "
                                          "LEFT JOIN Schueler s ON s.rowid = (SELECT MIN(x.rowid) FROM Schueler x "
                                          "WHERE x.Jahrgang = w.Jahrgang AND x.SchNummer = w.SchNummer) "
                                          "WHERE w.Jahrgang = ? AND w.Art = ? ORDER BY w.rowid"),
                           {jahrgang, art});
    QList<Schuelerzeile> out;
    while (Db::next(q)) {
        Schuelerzeile z;
        z.zeile.rowid = q.value(0).toLongLong();
        z.zeile.schNr = q.value(1).toLongLong();
        for (int s = 0; s < 4; ++s) {
            // Codes and roles alternate from column 2 on: s = 0 reads columns 2 and 3, s = 3 reads
            // 8 and 9. A column added in front would shift these and the fixed indexes 10 to 14 as
            // well.
            z.zeile.wahl.fach[std::size_t(s)] = q.value(2 + 2 * s).toString();
            z.zeile.wahl.rolle[std::size_t(s)] = q.value(3 + 2 * s).toInt();
        }
        // Tells a missing student from one whose fields are empty. klasse has to be set before the
        // label, which ends with it.
        if (q.value(10).toBool()) {
            z.klasse = q.value(13).toString();
            z.inklusion = !q.value(14).toString().isEmpty();
            z.label = globalsModule::kurzerNachname(q.value(11).toString()) + QStringLiteral(", ") + q.value(12).toString()
                + zwillinge.nummer(z.zeile.schNr) + QLatin1Char('(') + z.klasse + QLatin1Char(')');
        }
        out << z;
    }
    return out;
}

// Uses the filter and order of lesen() but selects only numbers, codes and roles, so a changed
// name or class does not show in the result of this query.
Db::Stand stand(const QString &jahrgang, int art)
{
    return Db::Stand(QStringLiteral("die Wahlen dieses Bereichs im Jahrgang %1").arg(jahrgang),
                     QStringLiteral("SELECT SchNummer, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                                    "WHERE Jahrgang = ? AND Art = ? ORDER BY rowid"),
                     {jahrgang, art});
}

QList<Wahl> wahlen(const QList<Schuelerzeile> &zeilen)
{
    QList<Wahl> out;
    out.reserve(zeilen.size());
    for (const Schuelerzeile &z : zeilen)
        out << z.zeile.wahl;
    return out;
}

// A choice row can appear twice: outside the profile area, a code with role 1 in slot 1 and role 2
// in slot 3 gives one plain row and one with the substitute mark.
QList<Listenzeile> eigeneListe(const QList<Schuelerzeile> &zeilen, const QString &code, int art)
{
    QList<Listenzeile> out;
    if (ohneFach(code))
        return out;
    for (const Schuelerzeile &z : zeilen)
        for (const Eintrag &e : eintraege(z.zeile.wahl, code, art))
            out << listenzeile(z, e.ersatz());
    return out;
}

QList<Listenzeile> spalte(const QList<Schuelerzeile> &zeilen, const QString &code, const QString &inArbeit, int art)
{
    if (ohneFach(code))
        return {};
    // The subject in work needs its own list here, since kandidat() would ask for rows in which
    // the same code both counts and waits as a substitute.
    if (inArbeit.isEmpty() || gleich(code, inArbeit))
        return eigeneListe(zeilen, code, art);
    QList<Listenzeile> out;
    for (const Schuelerzeile &z : zeilen)
        if (kandidat(z.zeile.wahl, code, inArbeit, art))
            out << listenzeile(z, false);
    return out;
}

void sortieren(QList<Listenzeile> &liste)
{
    // The keys are built once per row up front, because the sort compares each row several times.
    std::vector<std::pair<QString, Listenzeile>> mitKey;
    mitKey.reserve(std::size_t(liste.size()));
    for (const Listenzeile &z : liste)
        mitKey.emplace_back(sortKey(z.label, z.klasse), z);
    std::stable_sort(mitKey.begin(), mitKey.end(),
                     [](const auto &a, const auto &b) { return globalsModule::nameKeyLess(a.first, b.first); });
    liste.clear();
    for (const auto &p : mitKey)
        liste << p.second;
}

// The exchange is tried in memory first, and the courses are touched only if it found a pair.
// Repeating a call normally finds quelle no longer counting and changes nothing.
Wechsel fachWechsel(const QString &jahrgang, int art, qint64 schNr, const QString &ziel, const QString &quelle)
{
    std::optional<Wahlzeile::Zeile> z = Wahlzeile::lesen(jahrgang, art, schNr);
    if (!z)
        return Wechsel::KeineZeile;
    // Without an exchange the subject that counts stays: so do the courses.
    if (!tauschen(z->wahl, ziel, quelle, art))
        return Wechsel::KeinTausch;
    // tauschen() leaves the codes in their slots, so the roles are all that has to be stored.
    Wahlzeile::rollenSchreiben(*z);
    const QString kursArt = KurseSchueler::kursArtDesBereichs(art);
    KurseSchueler::SchAusKursFach(jahrgang, schNr, quelle, kursArt, art);
    if (!KurseSchueler::hatKursImFach(jahrgang, schNr, ziel, kursArt, art))
        KurseSchueler::SchInBasiskurs(jahrgang, schNr, ziel, kursArt, art);
    // The weekly hours follow the profile that counts now.
    if (art == 8)
        OberstufenWahl::SchAddStunden(jahrgang, OberstufenWahl::AlleBereiche, schNr);
    return Wechsel::Getauscht;
}

bool ablegen(const QString &jahrgang, int art, const QList<qint64> &schueler, const QString &ziel, const QString &quelle,
             const Db::Stand &stand)
{
    return Db::transaction([&] {
        stand.pruefen();
        // No row is written for a student who is gone, as in every choice
        // window.
        for (const qint64 nr : schueler)
            if (nr > 0)
                Wahlstand::schuelerPruefen(jahrgang, nr);
        // Runs as a second loop so that no student has been changed when a later one fails the
        // check. The result of fachWechsel() is not looked at: a student without a row or a pair
        // is passed over while the others go on, so true does not mean that everybody was
        // exchanged.
        for (const qint64 nr : schueler)
            if (nr > 0)
                fachWechsel(jahrgang, art, nr, ziel, quelle);
    });
}

// Moves each row by one exchange at most. A row with both slot 1 and slot 2 displaced needs a
// second call.
bool umwandeln(const QString &jahrgang, int art, int *geaendert)
{
    int n = 0;
    const bool ok = Db::transaction([&] {
        n = 0;
        for (Wahlzeile::Zeile &z : Wahlzeile::alle(jahrgang, art))
            if (Ersatz::umwandeln(z.wahl, art)) {
                Wahlzeile::schreiben(z);
                ++n;
            }
    });
    // Rows counted before a failure were rolled back with the rest, hence 0. The caller may pass
    // null when the number does not matter.
    if (geaendert)
        *geaendert = ok ? n : 0;
    return ok;
}

// Different codes can share a double: Bio and Bik both give Bix, so the second is refused by
// verdoppeln(). Bix gives Bix again, which means a double cannot itself be doubled. A single
// character B gives Bx.
QString verdoppeltesKuerzel(const QString &code) { return code.left(2) + QLatin1Char('x'); }

namespace {

// The source profile's row in the year group: name, subjects and hours.
std::optional<ProfilDaten::Profil> profilLesen(const QString &jahrgang, const QString &code)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT ProfilName, ProfilFach1, Pro1Stdn, ProfilFach2, Pro2Stdn, ProfilFach3, Pro3Stdn, "
                                          "ProfilFach4, Pro4Stdn, ProfilFach5, Pro5Stdn FROM Profile "
                                          "WHERE Jahrgang = ? AND ProfilKuerzel = ? ORDER BY rowid LIMIT 1"),
                           {jahrgang, code});
    if (!Db::next(q))
        return std::nullopt;
    ProfilDaten::Profil p;
    p.jahrgang = jahrgang;
    p.kuerzel = code;
    p.name = q.value(0).toString();
    // Code and hours alternate after the name: i = 0 reads columns 1 and 2, i = 4 reads 9 and 10.
    // The teachers are not selected.
    for (int i = 0; i < ProfilDaten::Faecher; ++i) {
        p.faecher[std::size_t(i)].code = q.value(1 + 2 * i).toString();
        p.faecher[std::size_t(i)].stunden = q.value(2 + 2 * i).toInt();
    }
    return p;
}

} // namespace

Verdopplung verdoppeln(Jahrgang &j, const QString &code, const QList<qint64> &schueler, const Db::Stand &stand)
{
    if (code.isEmpty() || code == keinFach()) {
        globalsModule::MsgBox(QStringLiteral("Bitte zuerst mit 'Profil bearbeiten' ein Profil in Arbeit nehmen."));
        return Verdopplung::Abgelehnt;
    }
    const QString neu = verdoppeltesKuerzel(code);
    std::optional<ProfilDaten::Profil> quelle;
    bool benutzt = false;
    // The read only collects both answers; the message boxes wait until it has ended. A failed
    // read counts as refused and not as Fehler, because nothing has been written at this point.
    if (!Db::read([&] {
            benutzt = Db::scalar(QStringLiteral("SELECT 1 FROM Profile WHERE Jahrgang = ? AND ProfilKuerzel = ? LIMIT 1"),
                                 {j.name, neu})
                          .isValid();
            quelle = profilLesen(j.name, code);
        }))
        return Verdopplung::Abgelehnt;
    if (benutzt) {
        globalsModule::MsgBox(QStringLiteral("Profilkürzel ") + neu + QStringLiteral(" wird schon benutzt."));
        return Verdopplung::Abgelehnt;
    }
    if (!quelle) {
        globalsModule::MsgBox(QStringLiteral("Das Profil ") + code + QStringLiteral(" ist im Jahrgang ") + j.name
                              + QStringLiteral(" nicht angelegt und kann nicht verdoppelt werden."));
        return Verdopplung::Abgelehnt;
    }

    const bool ok = Db::transaction([&] {
        stand.pruefen();
        // The double: the source's subjects and hours, no teachers; the
        // catalogue names it as the source is named.
        ProfilDaten::Profil doppel = *quelle;
        doppel.kuerzel = neu;
        doppel.name = quelle->name + QStringLiteral(" 2");
        for (ProfilDaten::Fach &f : doppel.faecher)
            f.lehrer.clear();
        ProfilDaten::einfuegen(j.name, doppel, quelle->name);
        for (const qint64 nr : schueler) {
            std::optional<Wahlzeile::Zeile> z = Wahlzeile::lesen(j.name, 8, nr);
            // Only where the profile counts through slot 1: a student whose
            // substitute was taken into account keeps his one counting slot.
            if (!z || !gleich(z->wahl.fach[0], code) || z->wahl.rolle[0] != 1)
                continue;
            // The double replaces whatever code stood in slot 3, while slot 4 keeps its code.
            // Bio/1, Che/2, Phy/3, Kun/4 becomes Bio/1, Che/2, Bix/3, Kun/4. Role 3 is a
            // substitute in the profile area, so the student then shows as a candidate in the
            // column of Bio when Bix is in work.
            z->wahl.fach[2] = neu;
            z->wahl.rolle[2] = 3;
            z->wahl.rolle[3] = 4;
            Wahlzeile::schreiben(*z);
        }
    });
    // Leaving before the reload keeps j as the caller had it, so it does not list a profile that
    // was rolled back.
    if (!ok)
        return Verdopplung::Fehler;
    // The caller's value follows the stored list only now.
    j = Jahrgang::laden(j.name);
    return Verdopplung::Fertig;
}

} // namespace Ersatz
