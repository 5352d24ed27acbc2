/*
 * Reads and changes the courses of one set, given by year group, area, subject and kind. The
 * central step is zeilen, which reads the set anew at each call and counts members from SchKurse,
 * so an addition after a removal sees what is left. Functions that change courses on request raise
 * kurseGespeichert; lesen, which corrects stored sizes on the way, does not. The last functions
 * work on lists alone and touch no database.
 */
#include "courses/Kurssatz.h"

#include "app/Preferences.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "masterdata/Lehrercodes.h"

#include <QSqlQuery>

#include <algorithm>

namespace Kurssatz {

namespace {

// Condition on Kurse (alias k) selecting the set; its parameters follow.
QString satzBedingung(int arten)
{
    // arten must equal the number of kinds given to satzParameter, which binds year group, area
    // and subject first and the kinds after them: two kinds give IN (?,?) and five values.
    QStringList marks;
    for (int i = 0; i < arten; ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("k.Jahrgang = ? AND k.Art = ? AND k.FachKuerzel = ? COLLATE KUERZEL AND k.KursArt IN (") + marks.join(QLatin1Char(','))
           + QLatin1Char(')');
}

QVariantList satzParameter(const Satz &s, const QStringList &arten)
{
    QVariantList p {s.jahrgang, s.area, s.fach};
    for (const QString &a : arten)
        p << a;
    return p;
}

// A course without a subject would only be removed by the repair; one
// without a kind belongs to no set.
bool gueltig(const Satz &s) { return !s.fach.trimmed().isEmpty() && !s.kursArt.trimmed().isEmpty(); }

void geaendert(const Satz &s) { ProgramSignals::kurseGespeichert(s.jahrgang, s.area); }

struct Zeile {
    qint64 rowid = 0;
    Kurs kurs;
    qint64 gespeichert = 0; // KursSchZ as stored
};

// A set without subject or kind gives an empty list without a query, so callers see it as a set
// with no courses. Without artenArg the set's own kind is used.
std::vector<Zeile> zeilen(const Satz &s, const QStringList &artenArg = {})
{
    std::vector<Zeile> out;
    if (!gueltig(s))
        return out;
    const QStringList arten = artenArg.isEmpty() ? QStringList {s.kursArt} : artenArg;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT k.rowid, k.KursNummer, k.KursNr, k.KursArt, k.LehrerKuerzel, k.Blocknummer, "
                                          "k.KursStunden, IFNULL(k.KursSchZ, 0), (SELECT COUNT(*) FROM SchKurse m "
                                          "WHERE m.KursNummer = k.KursNummer AND m.Jahrgang = k.Jahrgang) "
                                          "FROM Kurse k WHERE ")
                               + satzBedingung(int(arten.size())) + QStringLiteral(" ORDER BY k.rowid"),
                           satzParameter(s, arten));
    while (Db::next(q)) {
        Zeile z;
        z.rowid = q.value(0).toLongLong();
        z.kurs.nummer = q.value(1).toLongLong();
        z.kurs.kursNr = q.value(2).toString();
        z.kurs.nr = zahl(z.kurs.kursNr);
        z.kurs.kursArt = q.value(3).toString();
        z.kurs.lehrer = q.value(4).toString();
        z.kurs.block = q.value(5).toLongLong();
        // Kept as QVariant, so hours stored as NULL stay different from 0.
        z.kurs.stunden = q.value(6);
        z.gespeichert = q.value(7).toLongLong();
        z.kurs.groesse = q.value(8).toLongLong();
        out.push_back(z);
    }
    return out;
}

// A value that n leaves unset is stored as NULL, not as 0. A caller that wants an empty class mask
// therefore has to pass klassen = 0, as kurseEinrichten does.
void neuerKurs(const Satz &s, int nr, const Neuanlage &n)
{
    const qint64 nummer = Db::nextNumber("Kurse", "KursNummer");
    Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr, LehrerKuerzel, "
                            "KursStunden, KursKlassen, Status, KursStatus, Blocknummer, KursSchZ) "
                            "VALUES (?, ?, ?, ?, ?, ?, '', ?, ?, 0, 0, 0, 0)"),
             {nummer, s.jahrgang, s.area, s.kursArt, s.fach, QString::number(nr),
              n.stunden.isValid() ? n.stunden : QVariant(), n.klassen.isValid() ? n.klassen : QVariant()});
}

// Must run before the first write, since its texts say nothing was changed. hoechstens leaves out
// the base course: with a limit of 5 and a base course, 6 wanted is refused and the text speaks of
// 6 courses in all.
void pruefeAnzahl(int gewuenscht, const Neuanlage &n = {})
{
    if (gewuenscht <= n.hoechstens)
        return;
    if (!n.basiskurs)
        throw Db::Refused(QStringLiteral("Ein Fach kann höchstens ") + QString::number(n.hoechstens)
                          + QStringLiteral(" Kurse haben. Es wurde nichts geändert."));
    throw Db::Refused(QStringLiteral("Ein Fach kann höchstens ") + QString::number(n.hoechstens + 1)
                      + QStringLiteral(" Kurse haben, den Basiskurs mitgezählt, also höchstens ")
                      + QString::number(n.hoechstens) + QStringLiteral(" Kurse neben dem Basiskurs. Es wurde nichts geändert."));
}

} // namespace

// Course numbers are stored as text; comparing them through this puts 2 before 10.
int zahl(const QString &text) { return Preferences::leadingInt(text); }

// Reading can write: a stored size that differs from the count is corrected, and the caller gets
// the counted one.
std::vector<Kurs> lesen(const Satz &s, const QStringList &arten)
{
    std::vector<Kurs> out;
    for (const Zeile &z : zeilen(s, arten)) {
        if (z.gespeichert != z.kurs.groesse)
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = ? WHERE rowid = ?"), {z.kurs.groesse, z.rowid});
        out.push_back(z.kurs);
    }
    return out;
}

// Removes numbered courses until gewuenscht are left or the next one has members; it does not skip
// that one to find an empty course below. Courses 1, 2, 4, 5 with 2 wanted lose 5 and 4; with
// members in 4, just 5 goes and belegt is 4. A base course has number 0 and is neither counted nor
// removed.
Einrichtung KursLoesch(const Satz &s, int gewuenscht)
{
    Einrichtung e;
    std::vector<Kurs> nummeriert;
    for (const Zeile &z : zeilen(s))
        if (z.kurs.nr > 0)
            nummeriert.push_back(z.kurs);
    const int ziel = std::max(gewuenscht, 0);
    // From the highest number down; of two courses with one number the
    // later stored goes first.
    std::stable_sort(nummeriert.begin(), nummeriert.end(), [](const Kurs &a, const Kurs &b) { return a.nr > b.nr; });
    int vorhanden = int(nummeriert.size());
    for (const Kurs &k : nummeriert) {
        if (vorhanden <= ziel)
            break;
        // Counted memberships decide, not the stored size: a course whose
        // size is stored wrongly keeps its students.
        if (k.groesse > 0) {
            e.meldung = QStringLiteral("Es sind noch Schüler im Kurs ") + QString::number(k.nr) + QStringLiteral(" !   Vorher löschen.");
            e.belegt = k.nr;
            break;
        }
        Db::exec(QStringLiteral("DELETE FROM Kurse WHERE Jahrgang = ? AND KursNummer = ?"), {s.jahrgang, k.nummer});
        ++e.geloescht;
        --vorhanden;
    }
    if (e.geloescht > 0)
        geaendert(s);
    return e;
}

Einrichtung KursEinfueg(const Satz &s, int gewuenscht, const QVariant &stunden)
{
    Neuanlage n;
    n.stunden = stunden;
    return KursEinfueg(s, gewuenscht, n);
}

// Adds what is missing up to gewuenscht and removes nothing. The base course stands outside that
// number: unless n.basiskurs is off, it is created when missing, even if 0 courses are wanted.
Einrichtung KursEinfueg(const Satz &s, int gewuenscht, const Neuanlage &n)
{
    Einrichtung e;
    if (!gueltig(s))
        return e;
    pruefeAnzahl(gewuenscht, n);
    bool basis = false;
    int vorhanden = 0;
    int hoechste = 0;
    for (const Zeile &z : zeilen(s)) {
        if (z.kurs.nr == 0)
            basis = true;
        if (z.kurs.nr > 0) {
            ++vorhanden;
            hoechste = std::max(hoechste, z.kurs.nr);
        }
    }
    if (!basis && n.basiskurs) {
        neuerKurs(s, 0, n);
        e.basiskursAngelegt = true;
    }
    // New courses follow the highest number present, so none repeats a
    // number of a set with a gap.
    for (int k = 1; k <= gewuenscht - vorhanden; ++k) {
        // With 1, 2 and 4 present and 5 wanted, two are missing and get the numbers 5 and 6.
        neuerKurs(s, hoechste + k, n);
        ++e.angefuegt;
    }
    if (e.angefuegt > 0 || e.basiskursAngelegt)
        geaendert(s);
    return e;
}

// Acts from three courses on, the base course counted; a smaller set keeps its marks.
void Statuskorrektur(const Satz &s)
{
    if (zeilen(s).size() < 3)
        return;
    // The blocking keeps a course's status in KursStatus; Status carries an
    // older copy of the mark. Neither keeps the single-course mark.
    const QString wo = QStringLiteral(" WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ?");
    const QVariantList p {s.jahrgang, s.area, s.fach, s.kursArt};
    int geaenderte = 0;
    // The test for 1 leaves other status values alone and makes numRowsAffected count real
    // changes, so a set without marks raises no signal.
    for (const char *spalte : {"KursStatus", "Status"})
        geaenderte += Db::exec(QStringLiteral("UPDATE Kurse SET %1 = 0").arg(QLatin1String(spalte)) + wo
                                   + QStringLiteral(" AND %1 = 1").arg(QLatin1String(spalte)),
                               p)
                          .numRowsAffected();
    if (geaenderte > 0)
        geaendert(s);
}

// The limit is checked first because KursLoesch has none of its own and would already have
// deleted. The status correction comes last, since it depends on the final number of courses.
// KursEinfueg returns a fresh result, so the removal's count and message are copied in.
Einrichtung einrichten(const Satz &s, int gewuenscht, const QVariant &stunden)
{
    Einrichtung e;
    if (!gueltig(s))
        return e;
    pruefeAnzahl(gewuenscht);
    const Einrichtung weg = KursLoesch(s, gewuenscht);
    e = KursEinfueg(s, gewuenscht, stunden);
    e.geloescht = weg.geloescht;
    e.meldung = weg.meldung;
    Statuskorrektur(s);
    return e;
}

// Writes the hours to the first stored course of the set alone, unlike speichern, which writes
// them to all.
void StundenEintrag(const Satz &s, const QString &stundenText)
{
    const std::vector<Zeile> z = zeilen(s);
    if (z.empty())
        return;
    Db::exec(QStringLiteral("UPDATE Kurse SET KursStunden = ? WHERE rowid = ?"), {zahl(stundenText), z.front().rowid});
    geaendert(s);
}

// The two-argument arg fills both places in one pass, so a percent sign in a subject code is not
// taken for a place marker.
Db::Formular zeile(const Satz &s, const Kurs &k)
{
    return Db::Formular(QStringLiteral("der Kurs %1%2").arg(s.fach, k.kursNr), QStringLiteral("Kurse"),
                        QStringLiteral("Jahrgang = ? AND KursNummer = ?"), {s.jahrgang, k.nummer},
                        {{QStringLiteral("LehrerKuerzel"), QStringLiteral("Lehrer")}});
}

// speichern checks this before it writes hours. The course numbers are in the query too, so an
// added or removed course changes its result even if the hours agree.
Db::Stand stundenStand(const Satz &s)
{
    const QString kurse = s.kursArt == QLatin1String("eA") ? QStringLiteral("eA-Kurse") : QStringLiteral("Kurse");
    return Db::Stand(QStringLiteral("die Wochenstunden der %1 %2").arg(kurse, s.fach),
                     QStringLiteral("SELECT k.KursNummer, k.KursStunden FROM Kurse k WHERE ") + satzBedingung(1)
                         + QStringLiteral(" ORDER BY k.rowid"),
                     satzParameter(s, {s.kursArt}));
}

bool geaendert(const std::vector<Lehrer> &lehrer)
{
    return std::any_of(lehrer.begin(), lehrer.end(),
                       [](const Lehrer &l) { return l.kurs.geaendert(QStringLiteral("LehrerKuerzel"), l.kuerzel); });
}

// Writes the teachers first, then the hours; stunden may be null when there are none to save. It
// belongs in a transaction: when the check of the hours throws, changed teachers are already
// written.
bool speichern(const Satz &s, const std::vector<Lehrer> &lehrer, const Stunden *stunden)
{
    int geschrieben = 0;
    for (const Lehrer &l : lehrer)
        geschrieben += l.kurs.schreiben(
            {{QStringLiteral("LehrerKuerzel"),
              l.kurs.geaendert(QStringLiteral("LehrerKuerzel"), l.kuerzel) ? Lehrercodes::imRegister(l.kuerzel) : l.kuerzel}});
    if (stunden && gueltig(s) && stunden->neu()) {
        stunden->stand.pruefen();
        // All courses of the set get the same hours, the base course included.
        for (const Zeile &z : zeilen(s))
            Db::exec(QStringLiteral("UPDATE Kurse SET KursStunden = ? WHERE rowid = ?"), {zahl(stunden->eingabe), z.rowid});
        ++geschrieben;
    }
    if (geschrieben > 0)
        geaendert(s);
    return geschrieben > 0;
}

// 0 is also what neuerKurs stores for a new course. The signal is raised even when no course had a
// block.
void bloeckeLoeschen(const Satz &s)
{
    if (!gueltig(s))
        return;
    Db::exec(QStringLiteral("UPDATE Kurse SET Blocknummer = 0 WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = ?"),
             {s.jahrgang, s.area, s.fach, s.kursArt});
    geaendert(s);
}

namespace {
// The numbered courses in the order of their numbers.
std::vector<Kurs> nummeriert(const std::vector<Kurs> &kurse)
{
    std::vector<Kurs> out;
    for (const Kurs &k : kurse)
        if (k.nr >= 1)
            out.push_back(k);
    std::stable_sort(out.begin(), out.end(), [](const Kurs &a, const Kurs &b) { return a.nr < b.nr; });
    return out;
}
} // namespace

// Together with ohneZeile this splits one sorted list at zeilen: numbers 3, 1, 2 with two rows
// give 1 and 2 here and "Bio3" there. Both must sort and clamp alike, or a course could appear
// twice or in neither.
std::vector<Kurs> tabellenzeilen(const std::vector<Kurs> &kurse, int zeilen)
{
    std::vector<Kurs> out = nummeriert(kurse);
    if (out.size() > std::size_t(std::max(zeilen, 0)))
        out.resize(std::size_t(std::max(zeilen, 0)));
    return out;
}

QStringList ohneZeile(const QString &fach, const std::vector<Kurs> &kurse, int zeilen)
{
    const std::vector<Kurs> alle = nummeriert(kurse);
    QStringList out;
    for (std::size_t i = std::size_t(std::max(zeilen, 0)); i < alle.size(); ++i)
        out << fach + QString::number(alle[i].nr);
    return out;
}

// One course in each list gives "Der Kurs Bio3 und der eA-Kurs Bio4 haben keine Zeile in der
// Tabelle."; a single course in total takes "hat".
QString ohneZeileSatz(const QStringList &kurse, const QStringList &eAKurse)
{
    QStringList teile;
    if (!kurse.isEmpty())
        teile << (kurse.size() == 1 ? QStringLiteral("der Kurs ") : QStringLiteral("die Kurse ")) + kurse.join(QStringLiteral(", "));
    if (!eAKurse.isEmpty())
        teile << (eAKurse.size() == 1 ? QStringLiteral("der eA-Kurs ") : QStringLiteral("die eA-Kurse "))
                     + eAKurse.join(QStringLiteral(", "));
    // Has to come before satz[0], which needs at least one character.
    if (teile.isEmpty())
        return QString();
    QString satz = teile.join(QStringLiteral(" und "));
    // The parts are built in lower case because the second one stands in mid-sentence; whichever
    // comes first is capitalised here.
    satz[0] = satz[0].toUpper();
    return satz + (kurse.size() + eAKurse.size() == 1 ? QStringLiteral(" hat") : QStringLiteral(" haben"))
           + QStringLiteral(" keine Zeile in der Tabelle.");
}

} // namespace Kurssatz
