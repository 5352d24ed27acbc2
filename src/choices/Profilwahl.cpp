/*
 * Keeps a student's profile choice, his profile courses and his weekly hours in step. zeileLesen
 * finds the one SchWahl_I row that counts, and both gespeichert and speichern build on it. The
 * import turns each usable line into a call of speichern inside one outer transaction. speichern
 * compares the new marks with the stored row, moves the memberships, writes the row and recomputes
 * the hours last. rekonstruieren does not use that path: it clears the memberships of the whole
 * year group and has them built again from the subject choices.
 */
#include "choices/Profilwahl.h"

#include "choices/OberstufenWahl.h"
#include "choices/Wahldatei.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Lookups.h"
#include "common/text/Namenssuche.h"
#include "common/text/Textdatei.h"
#include "masterdata/Spalten.h"

#include <QSqlQuery>

namespace Profilwahl {

namespace {
const QString P = QStringLiteral("P");
// The SQL texts below spell the same number out as Art = 8, so the constant and those texts must
// change together.
constexpr int Bereich = 8;

// The rowid is kept so that speichern updates exactly the row it compared, even if the student has
// several rows of this area.
struct Zeile {
    qint64 rowid = 0;
    Wahl wahl;
    QString zaehlt; // the first code with role 1
};

// With several rows the lowest rowid wins. Fach4 is read only for its role; it is no part of the
// Wahl.
std::optional<Zeile> zeileLesen(const QString &jahrgang, qint64 sch)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT rowid, Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                                          "WHERE SchNummer = ? AND Jahrgang = ? AND Art = 8 ORDER BY rowid LIMIT 1"),
                           {sch, jahrgang});
    if (!Db::next(q))
        return std::nullopt;
    Zeile z;
    z.rowid = q.value(0).toLongLong();
    z.wahl = {q.value(1).toString(), q.value(3).toString(), q.value(5).toString()};
    // Codes stand in the odd columns and each role right after its code: s = 0 tests column 2 and
    // takes column 1, s = 3 tests column 8 and takes column 7. Roles 2, 1, 3 therefore give Fach2.
    // A role 1 beside a blank code does not end the search, and a NULL role reads as 0.
    for (int s = 0; s < 4 && z.zaehlt.isEmpty(); ++s)
        if (q.value(2 + 2 * s).toInt() == 1)
            z.zaehlt = q.value(1 + 2 * s).toString().trimmed();
    return z;
}
} // namespace

std::optional<Wahl> gespeichert(const QString &jahrgang, qint64 sch)
{
    const std::optional<Zeile> z = zeileLesen(jahrgang, sch);
    if (!z)
        return std::nullopt;
    return z->wahl;
}

Wahlstand::Umfang speicherUmfang() { return {{Bereich}, {}, {Bereich}}; }

bool speichern(const QString &jahrgang, qint64 sch, const Wahl &w, const Wahlstand &stand)
{
    return Db::transaction([&] {
        // Checked inside the transaction and before the first write, so a choice changed since it
        // was loaded leaves row and memberships untouched.
        stand.pruefen();
        // His profile courses and the profile the choice entry shows.
        ProgramSignals::kurseGespeichert(jahrgang, Bereich);
        const std::optional<Zeile> alt = zeileLesen(jahrgang, sch);
        // Nothing marked is no choice: no row for it, and a stored one goes
        // with his profile courses.
        if (w.leer()) {
            // Leaves only the lambda, which also skips the hours step at its end.
            if (!alt)
                return;
            KurseSchueler::SchKursZuordnLoeschAusser(jahrgang, sch, QString(), P, Bereich);
            // Takes every row of the area, not just the one read; a second row left behind would
            // become the stored choice.
            Db::exec(QStringLiteral("DELETE FROM SchWahl_I WHERE SchNummer = ? AND Jahrgang = ? AND Art = 8"), {sch, jahrgang});
        } else if (alt && alt->wahl == w) {
            // The way back after a rebuild: the profile that counts gets
            // its course again; nothing else changes.
            if (!alt->zaehlt.isEmpty())
                KurseSchueler::SchInKursFach(jahrgang, sch, alt->zaehlt, P, Bereich);
        } else {
            // Leaving comes before joining, and courses of the new first choice are spared. If the
            // row holds A, B, C and the marks are B, A, C, he leaves the courses of A, joins B and
            // the row becomes B, A, C. With an empty first rank he leaves all profile courses and
            // joins none.
            KurseSchueler::SchKursZuordnLoeschAusser(jahrgang, sch, w.erste, P, Bereich);
            if (!w.erste.isEmpty())
                KurseSchueler::SchInKursFach(jahrgang, sch, w.erste, P, Bereich);
            // An empty rank is stored as empty text, not NULL.
            const QVariantList codes {Spalten::wert(w.erste), Spalten::wert(w.zweite), Spalten::wert(w.dritte)};
            // The roles are written anew together with the codes, because a role 1 given to a
            // substitute belonged to the old choice.
            if (alt)
                Db::exec(QStringLiteral("UPDATE SchWahl_I SET Fach1 = ?, R1 = 1, Fach2 = ?, R2 = 2, Fach3 = ?, R3 = 3 WHERE rowid = ?"),
                         codes + QVariantList {alt->rowid});
            else
                Db::exec(QStringLiteral("INSERT INTO SchWahl_I (Jahrgang, SchNummer, Art, Fach1, R1, Fach2, R2, Fach3, R3) "
                                        "VALUES (?, ?, 8, ?, 1, ?, 2, ?, 3)"),
                         QVariantList {jahrgang, sch} + codes);
        }
        // Has to follow the changes above, so that the hours are computed from the new memberships
        // and row. A deleted choice comes through here as well.
        OberstufenWahl::SchAddStunden(jahrgang, OberstufenWahl::AlleBereiche, sch);
    });
}

Importergebnis importiere(const QStringList &zeilen, const QString &jahrgang, const QStringList &codes)
{
    Textdatei::Bilanz bilanz;
    const bool ok = Db::transaction([&] {
        // The tally is declared outside so that the result can read it after the block, and set
        // inside so that a run of the block starts from an empty one.
        bilanz = Textdatei::Bilanz(QStringLiteral("Profilliste"));
        for (int i = 0; i < zeilen.size(); ++i) {
            if (zeilen.at(i).trimmed().isEmpty())
                continue;
            // Missing fields are read below through value() as empty text, so a line with only a
            // name counts as nothing marked and clears a stored choice.
            QStringList f = Textdatei::felderAnIhrenPlaetzen(zeilen.at(i), Felder);
            const qint64 sch =
                Namenssuche::fuerZeile(jahrgang, f.value(0), f.value(1), i + 1, bilanz,
                                       QStringLiteral("Schüler nicht gefunden (%1, %2)").arg(f.value(0), f.value(1)));
            if (sch == 0)
                continue;
            // Index 2 is the first code, after the two name fields. The codes in f are replaced by
            // the list's spelling, which speichern then stores: with Ph in the list, ph becomes
            // Ph. A refused line is already counted there.
            if (!Wahldatei::inDieListe(f, {codes, 2}, i + 1, bilanz))
                continue;
            speichern(jahrgang, sch, {f.value(2), f.value(3), f.value(4)});
            bilanz.nimm();
            bilanz.felderDanach(i + 1, zeilen.at(i), Felder, Textdatei::Aufteilung::AnIhrenPlaetzen);
        }
    });
    Importergebnis e;
    e.ok = ok;
    e.uebernommen = bilanz.uebernommen();
    e.uebersprungen = bilanz.uebersprungen();
    e.uebergangen = bilanz.uebergangen();
    // The counts are handed over even after a rollback, when nothing they count was stored; the
    // message stays empty then.
    if (ok)
        e.meldung = bilanz.meldung();
    return e;
}

bool rekonstruieren(const Jahrgang &j)
{
    return Db::transaction([&] {
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ?"), {j.name});
        // The memberships above go by a plain DELETE, so the stored course sizes are set to match
        // before courses are filled again.
        Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = 0 WHERE Jahrgang = ?"), {j.name});
        // Without students the blocks stay as they are.
        if (!Db::scalar(QStringLiteral("SELECT 1 FROM Schueler WHERE Jahrgang = ? LIMIT 1"), {j.name}).isValid())
            return;
        KurseSchueler::BasiskurseAusWahlen(j.name, j.grosserBereich(), QString(), KurseSchueler::Wahlen::JedesBereichs);
        // Courses of other kinds keep their block number.
        Db::exec(QStringLiteral("UPDATE Kurse SET Blocknummer = 0 WHERE Jahrgang = ? AND KursArt IN ('K', 'eA')"), {j.name});
    });
}

// With 17 rows in the grid and 19 codes, the message gives 19 and 17 and names the codes at index
// 17 and 18. Exactly 17 codes still fit.
QString zuVieleMeldung(const QStringList &codes)
{
    if (codes.size() <= ProfilRaster::Zeilen)
        return QString();
    return QStringLiteral("Die Profilliste dieses Jahrgangs hat %1 Profile; hier können nur die ersten %2 gewählt werden. "
                          "Nicht gezeigt: %3.")
        .arg(codes.size())
        .arg(ProfilRaster::Zeilen)
        .arg(codes.mid(ProfilRaster::Zeilen).join(QStringLiteral(", ")));
}

} // namespace Profilwahl
