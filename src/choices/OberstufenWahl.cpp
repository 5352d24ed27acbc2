/*
 * Turns the subject buttons pressed for a student into choice rows and course memberships, and
 * stored rows back into a grid. lade() reads the stored state and raster() derives the pressed
 * buttons from it. speichern() goes the other way: it merges repeated codes through nachFach(),
 * moves the memberships, rewrites the rows and, in area 3, recomputes the weekly hours last,
 * because they are summed from the memberships. Bulk changes go through Eintrag and Fachwahlen,
 * which collect in memory and touch the choice rows only in schreiben(), so a caller that omits
 * that call stores no choice.
 */
#include "choices/OberstufenWahl.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/membership/KurseSchueler.h"
#include "common/membership/Umbelegung.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace OberstufenWahl {

namespace {

// The spelling written to Kursart. Wahlsichern() stores K for area 6 as well, so a K row alone
// does not tell the area.
const QString K = QStringLiteral("K");
const QString EA = QStringLiteral("eA");

bool gleich(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString bereichText(int area) { return QString::number(area); }

// The codes listed only beyond the buttons: their choice rows survive a
// store, since the grid cannot show them.
QSet<QString> ohneKnopf(const QStringList &codes)
{
    // A code listed on both sides of the limit counts as shown: with "Ma" at index 3 and "ma" at
    // index 55, the difference drops it and its row is rewritten from the button.
    QSet<QString> gezeigte, rest;
    for (int i = 0; i < codes.size(); ++i)
        (i < MitFach ? gezeigte : rest).insert(codes.at(i).toCaseFolded());
    return rest - gezeigte;
}

// The stored stage is the main phase: an area-6 store must not touch the
// courses (the area was taken from an unsaved "Vorstufe" tick).
bool istStudienstufe(const QString &jahrgang)
{
    // Only the first two letters of the stage are compared, without letter case. An empty stage
    // therefore yields false, and an area-6 store then deletes the courses.
    const QString stufe = Db::scalar(QStringLiteral("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1"),
                                     {jahrgang})
                              .toString();
    return stufe.startsWith(QLatin1String("St"), Qt::CaseInsensitive);
}

void kurseDerStudienstufeLoeschen(const QString &jahrgang)
{
    // Memberships have to go first: their DELETE finds the course numbers through this subquery on
    // Kurse, which would find nothing once the courses are gone. The year group is bound twice
    // there, for SchKurse and for the subquery.
    const QString kurse =
        QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND (Art = 3 OR KursArt = 'VS')");
    Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND KursNummer IN (") + kurse + QLatin1Char(')'),
             {jahrgang, jahrgang});
    Db::exec(QStringLiteral("DELETE FROM Kurse WHERE Jahrgang = ? AND (Art = 3 OR KursArt = 'VS')"), {jahrgang});
}

// The grid by subject: the positions of a code listed twice (letter case
// ignored) make one subject, chosen when one of its buttons is pressed, at
// the higher level when one of its level toggles is.
struct Fachknopf {
    QString fach;
    Knopf knopf;
};
// The grid must not be longer than codes, since each grid index is looked up there; speichern()
// cuts its grid for this reason. The result follows the list order and keeps the first spelling.
// For "Ma", "De", "ma" with only the last button pressed it holds two entries, "Ma" pressed and
// "De" not.
std::vector<Fachknopf> nachFach(const QStringList &codes, const std::vector<Knopf> &grid)
{
    std::vector<Fachknopf> out;
    // Maps the folded code to an index into out, not to a pointer, because push_back may move the
    // elements.
    QHash<QString, std::size_t> stelle;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const QString &f = codes.at(int(k));
        const auto it = stelle.constFind(f.toCaseFolded());
        if (it == stelle.constEnd()) {
            stelle.insert(f.toCaseFolded(), out.size());
            out.push_back({f, grid[k]});
            continue;
        }
        Knopf &b = out[*it].knopf;
        b.fach = b.fach || grid[k].fach;
        b.eA = b.eA || grid[k].eA;
        b.profil = b.profil || grid[k].profil;
    }
    return out;
}

// Rewrites the student's choice rows of the area from the grid.
void Wahlsichern(const QString &jahrgang, int area, qint64 sch, const QStringList &codes,
                 const std::vector<Fachknopf> &faecher)
{
    // The two large areas exclude each other: storing one wipes the student's rows of the other,
    // which is why speicherUmfang() names both.
    const int andere = area == 3 ? 6 : 3;
    Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ? AND Art = ?"),
             {jahrgang, sch, bereichText(andere)});
    if (area == 6 && !istStudienstufe(jahrgang))
        kurseDerStudienstufeLoeschen(jahrgang);

    const QSet<QString> behalten = ohneKnopf(codes);
    // The rowids are gathered before anything is deleted, so the table is not changed while the
    // query is still stepping through it. The filter runs here and not in SQL because it needs the
    // folded set.
    std::vector<qint64> weg;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ? AND Art = ?"),
                           {jahrgang, sch, bereichText(area)});
    while (Db::next(q))
        if (!behalten.contains(q.value(1).toString().toCaseFolded()))
            weg.push_back(q.value(0).toLongLong());
    for (const qint64 rowid : weg)
        Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE rowid = ?"), {rowid});

    // The kept rows belong to codes without a button, so these inserts cannot double them. A level
    // toggle without its subject button still counts as chosen, and a subject marked only as
    // profile gets no row.
    for (const Fachknopf &f : faecher) {
        if (!f.knopf.fach && !f.knopf.eA)
            continue;
        Db::exec(QStringLiteral("INSERT INTO SchWahl_II (SchNummer, Art, Jahrgang, Fach, Kursart) VALUES (?, ?, ?, ?, ?)"),
                 {sch, bereichText(area), jahrgang, f.fach, area == 3 && f.knopf.eA ? EA : K});
    }
}

} // namespace

int gezeigt(int n) { return std::clamp(n, 0, MitFach); }

// There is no break in the inner loops, so a code listed twice is pressed at both positions. If a
// subject is stored once as K and once as eA, the toggle ends up set whichever row comes first.
std::vector<Knopf> raster(const QStringList &codes, int area, const Schuelerwahl &w)
{
    const int n = gezeigt(int(codes.size()));
    std::vector<Knopf> out(std::size_t(n), Knopf {});
    for (const Wahl &z : w.wahlen)
        for (int j = 0; j < n; ++j)
            if (gleich(codes.at(j), z.fach)) {
                out[std::size_t(j)].fach = true;
                if (area == 3 && gleich(z.kursart, EA))
                    out[std::size_t(j)].eA = true;
            }
    if (area == 3)
        for (const QString &p : w.profilFaecher)
            for (int j = 0; j < n; ++j)
                if (!p.isEmpty() && gleich(codes.at(j), p))
                    out[std::size_t(j)].profil = true;
    return out;
}

// Only codes with some mark enter the map, so an unmarked code may vanish from the new list
// without harm. A profile mark alone is enough to make the code required.
std::optional<std::vector<Knopf>> umordnen(const QStringList &alt, const std::vector<Knopf> &grid, const QStringList &neu)
{
    QHash<QString, Knopf> nachCode;
    for (const Fachknopf &f : nachFach(alt, grid))
        if (f.knopf.fach || f.knopf.eA || f.knopf.profil)
            nachCode.insert(f.fach.toCaseFolded(), f.knopf);
    std::vector<Knopf> out(std::size_t(gezeigt(int(neu.size()))), Knopf {});
    QSet<QString> gezeigte;
    for (std::size_t j = 0; j < out.size(); ++j) {
        const QString code = neu.at(int(j)).toCaseFolded();
        // value() gives a released button for a code the map does not hold. A code listed twice in
        // the new list receives the same state at both places.
        out[j] = nachCode.value(code);
        gezeigte.insert(code);
    }
    // Checks against the shown positions, not the whole list: a marked code that moves to index 50
    // of the new list has no button and ends in nullopt, so the caller cannot lose a choice
    // unnoticed.
    for (auto it = nachCode.cbegin(); it != nachCode.cend(); ++it)
        if (!gezeigte.contains(it.key()))
            return std::nullopt;
    return out;
}

Schuelerwahl lade(const QString &jahrgang, int area, qint64 sch)
{
    Schuelerwahl w;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Fach, Kursart FROM SchWahl_II WHERE Art = ? AND SchNummer = ? AND Jahrgang = ? "
                                          "ORDER BY rowid"),
                           {bereichText(area), sch, jahrgang});
    while (Db::next(q))
        w.wahlen.push_back({q.value(0).toString(), q.value(1).toString()});
    // Read before the early returns below, so the hours are filled in for area 6 and for students
    // without a profile choice too.
    w.stunden = SchStunden(jahrgang, sch);
    if (area != 3)
        return w;
    QSqlQuery p = Db::exec(QStringLiteral("SELECT Fach1 FROM SchWahl_I WHERE SchNummer = ? AND Jahrgang = ? AND Art = 8 "
                                          "ORDER BY rowid LIMIT 1"),
                           {sch, jahrgang});
    if (!Db::next(p))
        return w;
    // Set before the Profile lookup: a chosen code without a Profile row still counts as a profile
    // choice, just with no subjects to mark.
    w.mitProfil = true;
    w.profilCode = p.value(0).toString();
    QSqlQuery f = Db::exec(QStringLiteral("SELECT ProfilFach1, ProfilFach2, ProfilFach3, ProfilFach4, ProfilFach5 FROM Profile "
                                          "WHERE Jahrgang = ? AND ProfilKuerzel = ? ORDER BY rowid LIMIT 1"),
                           {jahrgang, w.profilCode});
    if (Db::next(f))
        for (int i = 0; i < 5; ++i)
            if (const QString code = f.value(i).toString().trimmed(); !code.isEmpty())
                w.profilFaecher << code;
    return w;
}

// Any text other than "eA" falls back to K, and the result has the exact spelling that
// Eintrag::eintragen() compares with.
QString niveau(const QString &nivoText, int area) { return area == 3 && gleich(nivoText, EA) ? EA : K; }

Wahlstand::Umfang speicherUmfang(int area)
{
    // The profile row decides which subjects count as profile subjects.
    return {{8}, {3, 6}, {area}};
}

bool speichern(const QString &jahrgang, int area, qint64 sch, const QStringList &codes, const std::vector<Knopf> &knoepfe,
               int *stunden, const Wahlstand &stand)
{
    // Takes the shortest of the list, the button limit and the grid passed in, which keeps
    // nachFach() within codes. Positions cut off here have no effect on the memberships.
    const int n = std::min<int>(gezeigt(int(codes.size())), int(knoepfe.size()));
    const std::vector<Fachknopf> faecher = nachFach(codes, std::vector<Knopf>(knoepfe.begin(), knoepfe.begin() + n));
    return Db::transaction([&] {
        // Runs inside the transaction and ahead of every write, so a choice that changed since
        // loading stops the store before anything is altered.
        stand.pruefen();
        // The courses' members follow the choice (see WahlenIDaten).
        ProgramSignals::kurseGespeichert(jahrgang, area);
        for (const Fachknopf &fk : faecher) {
            const QString &f = fk.fach;
            const Knopf &b = fk.knopf;
            // Each branch leaves before it joins, so the student does not sit in both levels of a
            // subject. A profile subject pressed without its toggle reaches the last branch and
            // leaves both levels, yet Wahlsichern() still writes its K row. Area 6 has no second
            // level, hence the area checks.
            if (area == 3 && b.eA) {
                KurseSchueler::SchAusKursFach(jahrgang, sch, f, K, area);
                KurseSchueler::SchInKursFach(jahrgang, sch, f, EA, area);
            } else if (b.fach && !b.profil) {
                if (area == 3)
                    KurseSchueler::SchAusKursFach(jahrgang, sch, f, EA, area);
                KurseSchueler::SchInKursFach(jahrgang, sch, f, K, area);
            } else {
                if (area == 3)
                    KurseSchueler::SchAusKursFach(jahrgang, sch, f, EA, area);
                KurseSchueler::SchAusKursFach(jahrgang, sch, f, K, area);
            }
        }
        Wahlsichern(jahrgang, area, sch, codes, faecher);
        // Must follow the membership changes, because stundenBerechnen() sums the rows of
        // SchKurse.
        if (area == 3)
            SchAddStunden(jahrgang, area, sch, stunden);
    });
}

// Rows arrive by rowid, so the first of each student and subject becomes the entry and later ones
// are only noted in weg. Nothing is deleted until schreiben() meets an entry that was touched.
Fachwahlen::Fachwahlen(const QString &jahrgang, int area) : m_jahrgang(jahrgang), m_area(bereichText(area))
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, SchNummer, Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? AND Art = ? "
                                          "ORDER BY rowid"),
                           {jahrgang, m_area});
    while (Db::next(q)) {
        const QString k = schluessel(q.value(1).toLongLong(), q.value(2).toString());
        const auto it = m_zeilen.find(k);
        if (it == m_zeilen.end())
            m_zeilen.insert(k, {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(),
                                q.value(3).toString(), false, false, {}});
        else
            it->weg << q.value(0).toLongLong();
    }
}

QString Fachwahlen::schluessel(qint64 sch, const QString &fach)
{
    // The separator keeps number and code apart: student 1 with "2x" gives "1|2x", student 12 with
    // "x" gives "12|x".
    return QString::number(sch) + QLatin1Char('|') + fach.toCaseFolded();
}

void Fachwahlen::setze(qint64 sch, const QString &fach, const QString &niveau)
{
    const QString k = schluessel(sch, fach);
    const auto it = m_zeilen.find(k);
    if (it == m_zeilen.end()) {
        // Rowid 0 marks the entry as not stored yet. Its key also goes into m_neu because the hash
        // has no fixed order. Setting the same subject again finds this entry and only changes its
        // level, so one row is inserted.
        m_zeilen.insert(k, {0, sch, fach, niveau, true, true, {}});
        m_neu << k;
        return;
    }
    it->beruehrt = true;
    // The comparison is exact, so a stored level that differs only in letter case is rewritten
    // too. The stored spelling of the subject stays.
    if (it->kursart != niveau) {
        it->kursart = niveau;
        it->geaendert = true;
    }
}

void Fachwahlen::doppelteWeg()
{
    // Touches the entries without marking them changed, so schreiben() removes the further rows
    // and issues no UPDATE.
    for (Zeile &z : m_zeilen)
        z.beruehrt = true;
}

void Fachwahlen::schreiben()
{
    for (const Zeile &z : std::as_const(m_zeilen)) {
        if (!z.beruehrt)
            continue;
        for (const qint64 rowid : z.weg)
            Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE rowid = ?"), {rowid});
        if (z.rowid != 0 && z.geaendert)
            Db::exec(QStringLiteral("UPDATE SchWahl_II SET Kursart = ? WHERE rowid = ?"), {z.kursart, z.rowid});
    }
    // Small statements: the driver looks every parameter up by name.
    constexpr int Block = 25;
    // Rows go in blocks of 25 with five parameters each: 60 new rows make statements of 25, 25 and
    // 10. The values must be appended in the column order of the INSERT.
    for (int i = 0; i < m_neu.size(); i += Block) {
        QStringList marken;
        QVariantList werte;
        for (int j = i; j < std::min<int>(i + Block, int(m_neu.size())); ++j) {
            const Zeile &z = m_zeilen[m_neu.at(j)];
            marken << QStringLiteral("(?, ?, ?, ?, ?)");
            werte << z.sch << m_area << m_jahrgang << z.fach << z.kursart;
        }
        Db::exec(QStringLiteral("INSERT INTO SchWahl_II (SchNummer, Art, Jahrgang, Fach, Kursart) VALUES ")
                     + marken.join(QLatin1Char(',')),
                 werte);
    }
    // A second call writes nothing. The stored rows are not read again, so a subject set
    // afterwards would count as new; build a fresh object for further changes.
    m_zeilen.clear();
    m_neu.clear();
}

Eintrag::Eintrag(const QString &jahrgang, int area) : m_kurse(jahrgang, area), m_wahlen(jahrgang, area) {}

void Eintrag::eintragen(qint64 sch, const QString &fach, const QString &niveau)
{
    // Any level other than the exact "eA" makes eA the level to leave. The spelling from niveau()
    // is therefore expected here.
    m_kurse.aus(sch, fach, niveau == EA ? K : EA);
    m_kurse.in(sch, fach, niveau);
    m_wahlen.setze(sch, fach, niveau);
}

void Eintrag::schreiben()
{
    m_kurse.schreiben();
    m_wahlen.schreiben();
}

void einmalJeFach(const QString &jahrgang, int area)
{
    // The constructor reads the rows, so the move into the area must already have been done.
    Fachwahlen w(jahrgang, area);
    w.doppelteWeg();
    w.schreiben();
}

bool fachEintragen(const QString &jahrgang, int area, const QList<qint64> &schueler, const QString &fach,
                   const QString &niveau)
{
    // A blank subject is refused before the transaction opens, so neither the signal nor any write
    // happens.
    if (fach.trimmed().isEmpty())
        return false;
    return Db::transaction([&] {
        ProgramSignals::kurseGespeichert(jahrgang, area);
        Eintrag e(jahrgang, area);
        for (const qint64 sch : schueler)
            e.eintragen(sch, fach, niveau);
        e.schreiben();
    });
}

bool fachLoeschen(const QString &jahrgang, int area, const QList<qint64> &schueler, const QString &fach,
                  const QString &niveau)
{
    if (fach.trimmed().isEmpty())
        return false;
    return Db::transaction([&] {
        ProgramSignals::kurseGespeichert(jahrgang, area);
        KurseSchueler::Umbelegung u(jahrgang, area);
        for (const qint64 sch : schueler)
            u.aus(sch, fach, niveau);
        u.schreiben();
        // Each selected student's first row of the subject at the level.
        const QSet<qint64> gewaehlt(schueler.cbegin(), schueler.cend());
        // Remembers who has had a row picked. With rows 4 and 9 for the same student, subject and
        // level, row 4 is deleted and row 9 stays.
        QSet<qint64> erledigt;
        std::vector<qint64> weg;
        QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, SchNummer FROM SchWahl_II WHERE Jahrgang = ? AND Art = ? AND Fach = ? COLLATE KUERZEL "
                                              "AND Kursart = ? ORDER BY rowid"),
                               {jahrgang, bereichText(area), fach, niveau});
        while (Db::next(q)) {
            const qint64 sch = q.value(1).toLongLong();
            if (gewaehlt.contains(sch) && !erledigt.contains(sch)) {
                erledigt.insert(sch);
                weg.push_back(q.value(0).toLongLong());
            }
        }
        for (const qint64 rowid : weg)
            Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE rowid = ?"), {rowid});
    });
}

int SchStunden(const QString &jahrgang, qint64 sch)
{
    return Db::scalar(QStringLiteral("SELECT IFNULL(Wostu, 0) FROM Schueler WHERE SchNummer = ? AND Jahrgang = ? "
                                     "ORDER BY rowid LIMIT 1"),
                      {sch, jahrgang})
        .toInt();
}

int stundenBerechnen(const QString &jahrgang, int area, qint64 sch)
{
    qint64 h = 0;
    // The profile that counts (role 1), which after a substitute taken into
    // account need not stand in slot 1; a row without roles: slot 1.
    const QVariant profil =
        Db::scalar(QStringLiteral("SELECT CASE WHEN R1 = 1 THEN Fach1 WHEN R2 = 1 THEN Fach2 WHEN R3 = 1 THEN Fach3 "
                                  "WHEN R4 = 1 THEN Fach4 ELSE Fach1 END FROM SchWahl_I WHERE Art = 8 AND SchNummer = ? "
                                  "AND Jahrgang = ? ORDER BY rowid LIMIT 1"),
                   {sch, jahrgang});
    if (profil.isValid())
        h += Db::scalar(QStringLiteral("SELECT IFNULL(Pro1Stdn, 0) + IFNULL(Pro2Stdn, 0) + IFNULL(Pro3Stdn, 0) + IFNULL(Pro4Stdn, 0) "
                                       "+ IFNULL(Pro5Stdn, 0) FROM Profile WHERE ProfilKuerzel = ? AND Jahrgang = ? "
                                       "ORDER BY rowid LIMIT 1"),
                        {profil.toString(), jahrgang})
                 .toLongLong();
    // Every membership counts its course once; a missing, foreign, profile
    // or kindless course adds nothing.
    h += Db::scalar(QStringLiteral("SELECT IFNULL(SUM((SELECT IFNULL(k.KursStunden, 0) FROM Kurse k WHERE k.KursNummer = s.KursNummer "
                                   "AND k.Jahrgang = ? AND k.KursArt <> 'P' ORDER BY k.rowid LIMIT 1)), 0) "
                                   "FROM SchKurse s WHERE (? = 0 OR s.Art = ?) AND s.Jahrgang = ? AND s.SchNummer = ?"),
                    {jahrgang, area, area, jahrgang, sch})
             .toLongLong();
    return int(h);
}

bool SchAddStunden(const QString &jahrgang, int area, qint64 sch, int *stunden)
{
    int h = 0;
    const bool ok = Db::transaction([&] {
        h = stundenBerechnen(jahrgang, area, sch);
        // Updates just the first matching row, the same one SchStunden() reads back.
        Db::exec(QStringLiteral("UPDATE Schueler SET Wostu = ? WHERE rowid = (SELECT rowid FROM Schueler WHERE SchNummer = ? "
                                "AND Jahrgang = ? ORDER BY rowid LIMIT 1)"),
                 {h, sch, jahrgang});
    });
    // On failure the caller's variable keeps its old value.
    if (ok && stunden)
        *stunden = h;
    return ok;
}

bool stundenAddieren(const QString &jahrgang, int area, const QList<qint64> &schueler)
{
    return Db::transaction([&] {
        for (const qint64 sch : schueler)
            SchAddStunden(jahrgang, area, sch);
    });
}

} // namespace OberstufenWahl
