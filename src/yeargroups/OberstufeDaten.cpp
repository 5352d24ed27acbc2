/*
 * Does the database work for upper-secondary year groups: reading one for display, storing its
 * code lists, switching its phase, creating it and completing its base courses. Area numbers tie
 * the tables together: 6 is the introductory phase (JahrgVS), 3 the main phase (JahrgFaecher), 7
 * sport and 8 profiles. A list save starts from the state listenStand took at loading, asks its
 * questions in a read and then writes in one transaction that checks that state again. The phase
 * changes delete or renumber rows in Kurse, SchKurse and SchWahl_II, so the order of their
 * statements matters. The two explanation functions count with the conditions of the deletions and
 * must be called before them.
 */
#include "yeargroups/OberstufeDaten.h"

#include "app/Preferences.h"
#include "blocking/BlockungsMethoden.h"
#include "choices/OberstufenWahl.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Textdatei.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Fachvorlage.h"
#include "masterdata/Kuerzelregel.h"
#include "yeargroups/FaecherListen.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/Kuerzel.h"
#include "yeargroups/SchuelerDaten.h"

#include <QFileInfo>
#include <QSqlQuery>

using namespace globalsModule;

namespace OberstufeDaten {

namespace {

// Written to Jahrgaenge.Stufe. lesen recognises the introductory phase by the first letter alone,
// while zurStudienstufe compares the whole word, so a changed text has to suit both.
const QString kVorstufe = QStringLiteral("Vorstufe");
const QString kStudienstufe = QStringLiteral("Studienstufe");

// Deletes the year group's courses that meet the condition (a program
// constant), their memberships first: no membership outlives its course.
void kurseLoeschen(const QString &jahrgang, const QString &bedingung, const QVariantList &werte = {})
{
    // The year group comes first because its placeholder stands before those of the condition;
    // both statements take the same list.
    const QVariantList p = QVariantList {jahrgang} + werte;
    Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE KursNummer IN "
                            "(SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND (%1))")
                 .arg(bedingung),
             p);
    // The brackets around the condition keep an OR inside it from reaching other year groups. This
    // statement has to run second, since the one above finds the course numbers through these
    // rows.
    Db::exec(QStringLiteral("DELETE FROM Kurse WHERE Jahrgang = ? AND (%1)").arg(bedingung), p);
}

// The courses "Vorstufe korrigieren" deletes: first the unplaced numbered
// courses of the areas that become the introductory phase (base, sport
// and profile courses stay), then every higher-level and "VS" course.
const QString kUngeblockt = QStringLiteral("COALESCE(Blocknummer, 0) = 0 AND Art IN (3, 1) AND COALESCE(KursNr, '') <> '0'");
// Names no area, so it matches in the whole year group and gives the same result before or after
// the areas are renumbered.
const QString kHoeheresNiveau = QStringLiteral("KursArt IN ('eA', 'VS')");

// The turn carries the subject list with the rows it converts: the codes
// of the list of the area left (von) that the new area's list (nach)
// lacks are appended in their order, letter case aside; the new area's
// own entries stay.
void listeMitnehmen(const QString &jahrgang, int von, int nach)
{
    // Column names cannot be bound as values, so they are put into the SQL text; they come from
    // Jahrgang::spalte, not from input.
    const QString spalteVon = QLatin1String(Jahrgang::spalte(von)), spalteNach = QLatin1String(Jahrgang::spalte(nach));
    QSqlQuery q = Db::exec(QStringLiteral("SELECT COALESCE(%1, ''), COALESCE(%2, '') FROM Jahrgaenge WHERE Jahrgang = ?")
                               .arg(spalteVon, spalteNach),
                           {jahrgang});
    if (!Db::next(q))
        return;
    const QStringList alt = Kuerzel::codes(q.value(0).toString());
    QStringList neu = Kuerzel::codes(q.value(1).toString());
    // Lets go of the finished SELECT before the same table is updated.
    q = QSqlQuery();
    const qsizetype vorher = neu.size();
    // With "Deu, Mat, Bio" in the old list and "deu, Eng" in the new one the result is "deu, Eng,
    // Mat, Bio". The search runs over the growing list, so a code that stands twice in the old one
    // is appended once.
    for (const QString &code : alt)
        if (Kuerzel::indexOf(neu, code) < 0)
            neu << code;
    // The list can only grow, so an equal size means that nothing was added and the stored text
    // stays exactly as it was.
    if (neu.size() == vorher)
        return;
    // No notice of its own: the windows follow the new stage, which shows
    // the lists as stored.
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET %1 = ? WHERE Jahrgang = ?").arg(spalteNach),
             {neu.join(QStringLiteral(", ")), jahrgang});
}

} // namespace

QString standardFaecher() { return Fachvorlage::text(Fachvorlage::Liste::Jahrgang); }

std::optional<Auswahl> lesen(const QString &name)
{
    Jahrgang j = Jahrgang::laden(name);
    if (!j.vorhanden)
        return std::nullopt;
    Auswahl a;
    a.jahrgang = j.name;
    a.nummer = j.nummer;
    a.stufe = j.stufe;
    a.seki = j.seki;
    // Only the first letter decides: "Vorstufe" and "vs" both count, an empty stage does not.
    a.vorstufe = j.stufe.startsWith(QLatin1Char('V'), Qt::CaseInsensitive);
    a.art = j.grosserBereich();
    // folge is indexed by area number, so the large area just determined picks the subject list; 7
    // and 8 below are sport and profiles.
    a.faecher = j.folge[std::size_t(a.art)];
    a.sport = j.folge[7];
    a.profile = j.folge[8];
    // The move comes last, because the fields above are still read from j.
    a.wert = std::move(j);
    return a;
}

void blockZahlenUebernehmen(const Jahrgang &j)
{
    // BlockZahl() refers to a value shared with the blocking code; for a lower-secondary year
    // group it keeps whatever it held before.
    if (!j.seki)
        BlockungsMethoden::BlockZahl() = int(j.blockZahl);
    BlockungsMethoden::BlockZahl4() = int(j.blockZahl4);
}

QString normalisiert(const QString &text)
{
    QString t = text.trimmed();
    // Trims again after each comma, so ", , Deu, Mat" becomes ", Deu, Mat" and then "Deu, Mat". A
    // text of commas alone ends up empty; commas inside or at the end stay.
    while (t.startsWith(QLatin1Char(',')))
        t = t.mid(1).trimmed();
    return t;
}

Db::Stand listenStand(const QString &jahrgang, bool seki)
{
    if (seki)
        return FaecherListen::listenStand(jahrgang, {{{6}, QStringLiteral("die Fächerliste")}});
    // Has to cover every list that listenSpeichern may write. A list saved there but missing here
    // could overwrite a change made elsewhere without the check noticing.
    return FaecherListen::listenStand(jahrgang, {{{3, 6}, QStringLiteral("die Fächerliste")},
                                                 {{7}, QStringLiteral("die Sportliste")},
                                                 {{8}, QStringLiteral("die Profilliste")}});
}

bool listenSpeichern(const QString &jahrgang, bool seki, bool vorstufe, Listen &listen, const Db::Stand &geladen)
{
    prefspeichern();
    // Works on a copy: the caller's lists stay as typed when the save is refused, cancelled or
    // fails, and are replaced only after the commit.
    Listen neu {normalisiert(listen.faecher), normalisiert(listen.sport), normalisiert(listen.profile)};
    const QString falsch = Fachkuerzel::meldung(Kuerzel::codes(neu.faecher));
    if (!falsch.isEmpty()) {
        MsgBox(falsch);
        return false;
    }
    // The lists the save writes, by area: a code one of them drops goes
    // with its courses, memberships and choices, and one with courses is
    // asked about first (kept on "Abbruch"); else his membership would
    // outlive his choice, which the next store of his grid drops.
    struct Teil {
        // Points into neu, so a spelling or a kept code changed through it reaches the values of
        // the UPDATE below.
        QString *text;
        int area;
    };
    // The area chosen here must match the column in the UPDATE below: 6 goes with JahrgVS, 3 with
    // JahrgFaecher. Otherwise the dropped codes would be worked out against a list that is not
    // being written.
    QList<Teil> teile {{&neu.faecher, seki || vorstufe ? 6 : 3}};
    if (!seki)
        teile.append({&neu.sport, 7});
    if (!seki && !vorstufe)
        teile.append({&neu.profile, 8});
    // Filled while the questions are asked and carried out only in the transaction, so a cancelled
    // save has deleted nothing.
    QList<FaecherListen::Entfernt> entfernt;
    // A code stored in a new spelling takes the year group's rows along.
    QList<Kuerzelregel::Schreibweise> faecher, sport, profile;
    // The questions belong to this read and not to the transaction further down, so no write is
    // pending while a dialog waits for its answer.
    if (!Db::read([&] {
            // A code is stored as the catalogue spells it, a profile code as
            // the year group's profile.
            for (const Teil &t : teile)
                *t.text = Bereichslisten::wieImKatalog(*t.text, t.area, jahrgang);
            // The drops are worked out against the stored lists: they must
            // be those the window loaded, or a code added elsewhere since
            // would go without a word.
            geladen.pruefen();
            const Jahrgang gespeichert = Jahrgang::laden(jahrgang);
            for (const Teil &t : teile) {
                QStringList codes = Kuerzel::codes(*t.text);
                const QString &vorher = gespeichert.folge[std::size_t(t.area)];
                // Comes before the spellings are compared, because a code the user keeps returns
                // to the list and the comparison needs the final text.
                entfernt += FaecherListen::entfernteFragen(jahrgang, t.area, vorher, *t.text, codes);
                (t.area == 7 ? sport : t.area == 8 ? profile : faecher) = Bereichslisten::schreibweisen(vorher, *t.text);
            }
        }))
        return false;
    // A lower-secondary year group keeps its stage and every list but the
    // large area's, which this window shows.
    QString sql;
    QVariantList werte;
    if (seki) {
        sql = QStringLiteral("UPDATE Jahrgaenge SET JahrgVS = ? WHERE Jahrgang = ?");
        werte = {neu.faecher, jahrgang};
    } else if (vorstufe) {
        // JahrgFaecher and JahrgProfile are left alone, so the main phase's lists survive a save
        // made in the introductory phase. The values follow the order of the placeholders.
        sql = QStringLiteral("UPDATE Jahrgaenge SET Stufe = ?, JahrgVS = ?, JahrgSport = ? WHERE Jahrgang = ?");
        werte = {kVorstufe, neu.faecher, neu.sport, jahrgang};
    } else {
        // JahrgVS is not written here and keeps the introductory phase's list.
        sql = QStringLiteral("UPDATE Jahrgaenge SET Stufe = ?, JahrgFaecher = ?, JahrgProfile = ?, JahrgSport = ? "
                             "WHERE Jahrgang = ?");
        werte = {kStudienstufe, neu.faecher, neu.profile, neu.sport, jahrgang};
    }
    const bool ok = Db::transaction([&] {
        // Checked a second time: the questions may have stood open for a while, and the rows could
        // have changed between the read and this transaction.
        geladen.pruefen();
        // SQLite counts matched rows even if their values stay the same, so zero means that the
        // year group has no row, not that nothing was edited. The exception undoes the
        // transaction.
        if (Db::exec(sql, werte).numRowsAffected() < 1)
            throw Db::Refused(QStringLiteral("Den Jahrgang %1 gibt es nicht in der Datenbank. Die Fächerlisten wurden "
                                             "nicht gespeichert.")
                                  .arg(jahrgang));
        FaecherListen::entfernteLoeschen(jahrgang, entfernt);
        Kuerzelregel::angleichen(Kuerzelregel::Art::Fach, jahrgang, faecher);
        // In a lower-secondary year group the sport and profile spellings are both empty, in the
        // introductory phase the profile ones, because those lists were not part of teile.
        Kuerzelregel::angleichen(Kuerzelregel::Art::Sport, jahrgang, sport);
        Kuerzelregel::angleichen(Kuerzelregel::Art::Profil, jahrgang, profile);
        ProgramSignals::listenGespeichert(jahrgang);
    });
    if (!ok)
        return false;
    listen = neu;
    return true;
}

Liste listeDerDatei(const QString &pfad)
{
    // Folder names must not decide: "Sport/Liste.txt" is a subject list. A name with both words,
    // such as "Sportprofil.txt", is a sport list because that test comes first.
    const QString name = QFileInfo(pfad).fileName();
    if (name.contains(QLatin1String("Sport"), Qt::CaseInsensitive))
        return Liste::Sport;
    if (name.contains(QLatin1String("Profil"), Qt::CaseInsensitive))
        return Liste::Profile;
    return Liste::Faecher;
}

QString dateiSchreiben(const QString &pfad, const QString &text) { return Textdatei::schreibe(pfad, {text}); }

Listendatei listendatei(const QString &pfad)
{
    const Textdatei::Inhalt inhalt = Textdatei::lies(pfad, Textdatei::Kodierung::Utf8);
    // Callers have to tell a failure by fehler, since the text can be empty after a successful
    // read as well.
    if (!inhalt.ok())
        return {QString(), inhalt.fehler};
    return {inhalt.zeilen.join(QLatin1Char('\n')), QString()};
}

bool zurStudienstufe(const QString &jahrgang)
{
    return Db::transaction([&] {
        // COALESCE separates two cases: a row with a NULL stage yields an empty text and may
        // change phase, while an invalid value means there is no row.
        const QVariant stufe = Db::scalar(QStringLiteral("SELECT COALESCE(Stufe, '') FROM Jahrgaenge WHERE Jahrgang = ? "
                                                         "ORDER BY rowid LIMIT 1"),
                                          {jahrgang});
        if (!stufe.isValid())
            throw Db::Refused(QStringLiteral("Abbruch: Den Jahrgang ") + jahrgang
                              + QStringLiteral(" gibt es nicht. Bitte den Jahrgang in der Liste auswählen."));
        if (stufe.toString().compare(kStudienstufe, Qt::CaseInsensitive) == 0)
            throw Db::Refused(QStringLiteral("Abbruch: Der Jahrgang ") + jahrgang
                              + QStringLiteral(" ist schon für die Studienstufe eingerichtet."));
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET Stufe = ? WHERE Jahrgang = ?"), {kStudienstufe, jahrgang});
        // The former area 3 goes first, so area 3 then holds exactly the
        // introductory phase's rows.
        kurseLoeschen(jahrgang, QStringLiteral("Art = 3"));
        Db::exec(QStringLiteral("UPDATE Kurse SET Art = 3 WHERE Jahrgang = ? AND Art = 6"), {jahrgang});
        // kurseLoeschen removed memberships by course number. This takes the remaining ones that
        // are marked area 3 themselves, which would otherwise mix with the rows renumbered next.
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND Art = 3"), {jahrgang});
        Db::exec(QStringLiteral("UPDATE SchKurse SET Art = 3 WHERE Jahrgang = ? AND Art = 6"), {jahrgang});
        // In SchWahl_II the area is compared as text, in Kurse and SchKurse as a number; the
        // quotes belong to this table. The old choices go first for the same reason as the
        // courses.
        Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE Jahrgang = ? AND Art = '3'"), {jahrgang});
        Db::exec(QStringLiteral("UPDATE SchWahl_II SET Art = '3' WHERE Jahrgang = ? AND Art = '6'"), {jahrgang});
        listeMitnehmen(jahrgang, 6, 3);
        ProgramSignals::kurseGespeichert(jahrgang);
    });
}

// Leaves the stage and the list in JahrgVS as they are. A deletion added here also needs counting
// in vorstufeLoeschenErklaerung, or the question would announce too little.
bool vorstufeLoeschen(const QString &jahrgang)
{
    return Db::transaction([&] {
        kurseLoeschen(jahrgang, QStringLiteral("Art = 6"));
        // Also takes memberships marked area 6 whose number belongs to no area-6 course.
        Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Jahrgang = ? AND Art = 6"), {jahrgang});
        Db::exec(QStringLiteral("DELETE FROM SchWahl_II WHERE Jahrgang = ? AND Art = '6'"), {jahrgang});
        ProgramSignals::kurseGespeichert(jahrgang, 6);
    });
}

bool vorstufeKorrigieren(const QString &jahrgang)
{
    return Db::transaction([&] {
        Db::exec(QStringLiteral("UPDATE Jahrgaenge SET Stufe = ? WHERE Jahrgang = ?"), {kVorstufe, jahrgang});
        // Must run before the renumbering: the condition asks for areas 3 and 1, and afterwards
        // these courses would be area 6 and no longer match.
        kurseLoeschen(jahrgang, kUngeblockt);
        // Unlike zurStudienstufe, nothing clears the target area first: courses already in area 6
        // stay and the converted ones join them.
        Db::exec(QStringLiteral("UPDATE Kurse SET Art = 6 WHERE Jahrgang = ? AND Art IN (3, 1)"), {jahrgang});
        kurseLoeschen(jahrgang, kHoeheresNiveau);
        Db::exec(QStringLiteral("UPDATE SchKurse SET Art = 6 WHERE Jahrgang = ? AND Art IN (3, 1)"), {jahrgang});
        Db::exec(QStringLiteral("UPDATE SchWahl_II SET Art = '6' WHERE Jahrgang = ? AND Art IN ('3', '1')"), {jahrgang});
        // Only needed once the choices are merged: a student with the same subject under '3' and
        // '1' now has two area-6 rows for it.
        OberstufenWahl::einmalJeFach(jahrgang, 6);
        listeMitnehmen(jahrgang, 3, 6);
        ProgramSignals::kurseGespeichert(jahrgang);
    });
}

// Must be called before vorstufeKorrigieren, while the courses still carry their old areas. The OR
// counts a course that is both unplaced and higher-level once, just as it can be deleted only
// once.
QString korrigierenErklaerung(const QString &jahrgang)
{
    // Counted as kurseLoeschen deletes: the courses, and the memberships
    // of their numbers.
    const QString kurse = QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND ((%1) OR (%2))")
                              .arg(kUngeblockt, kHoeheresNiveau);
    const qint64 k = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(kurse), {jahrgang}).toLongLong();
    const qint64 z = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM SchKurse WHERE KursNummer IN (%1)").arg(kurse), {jahrgang})
                         .toLongLong();
    // Chooses the singular for exactly 1: "1 Kurs", but "0 Kurse" and "2 Kurse".
    const auto anzahl = [](qint64 n, const char *eins, const char *mehr) {
        return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? eins : mehr);
    };
    return QStringLiteral("Gelöscht werden %1 (die noch nicht geblockten Kurse der Studienstufe und die Kurse auf erhöhtem "
                          "Niveau) und %2. Dieser Vorgang kann nicht rückgängig gemacht werden, evtl. vorhandene Wahlen "
                          "zur Studienstufe werden gelöscht.")
        .arg(anzahl(k, "Kurs", "Kurse"), anzahl(z, "Kurszuordnung", "Kurszuordnungen"));
}

QString vorstufeLoeschenErklaerung(const QString &jahrgang)
{
    // Counted as vorstufeLoeschen deletes: the area's courses with their
    // memberships, the memberships of the area, its choices.
    const QString kurse = QStringLiteral("SELECT KursNummer FROM Kurse WHERE Jahrgang = ? AND Art = 6");
    const qint64 k = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(kurse), {jahrgang}).toLongLong();
    // A part of the courses counted above, not an addition to them; a NULL block number counts as
    // not placed.
    const qint64 b = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM Kurse WHERE Jahrgang = ? AND Art = 6 AND "
                                               "COALESCE(Blocknummer, 0) <> 0"),
                                {jahrgang})
                         .toLongLong();
    // Joins the two membership deletions of vorstufeLoeschen. A row that matches by course number
    // and by area is counted once. Each half has its own placeholder, hence the year group twice.
    const qint64 z = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM SchKurse WHERE KursNummer IN (%1) OR (Jahrgang = ? "
                                               "AND Art = 6)")
                                    .arg(kurse),
                                {jahrgang, jahrgang})
                         .toLongLong();
    const qint64 w = Db::scalar(QStringLiteral("SELECT COUNT(*) FROM SchWahl_II WHERE Jahrgang = ? AND Art = '6'"), {jahrgang})
                         .toLongLong();
    const auto anzahl = [](qint64 n, const char *eins, const char *mehr) {
        return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? eins : mehr);
    };
    return QStringLiteral("Gelöscht werden %1 der Vorstufe, %2 (davon %3 in Blöcken der Blockung gesetzt) und %4. Die "
                          "Stufe des Jahrgangs bleibt. Dieser Vorgang kann nicht rückgängig gemacht werden.")
        .arg(anzahl(w, "Wahl", "Wahlen"), anzahl(k, "Kurs", "Kurse"), QString::number(b),
             anzahl(z, "Kurszuordnung", "Kurszuordnungen"));
}

bool neuerJahrgang(const QString &name, bool vorstufe, QStringList *ohneKatalog)
{
    const QString stufe = vorstufe ? kVorstufe : kStudienstufe;
    QStringList weg;
    const bool ok = Db::transaction([&] {
        const QString liste = Fachvorlage::imKatalog(Fachvorlage::Liste::Jahrgang, &weg);
        // Clearing the name and inserting it share the transaction, so a failed INSERT brings the
        // old year group back.
        JahrgangDaten::loeschen(name, JahrgangDaten::tabellenOberstufe());
        const qint64 nr = Db::nextNumber("Jahrgaenge", "JahrgNummer");
        // The introductory phase keeps its subject list in JahrgVS.
        Db::exec(vorstufe ? QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, BlockZahl, JahrgVS, Stufe, "
                                           "JahrgKennung) VALUES (?, ?, 13, ?, ?, ?)")
                          : QStringLiteral("INSERT INTO Jahrgaenge (JahrgNummer, Jahrgang, BlockZahl, JahrgFaecher, Stufe, "
                                           "JahrgKennung) VALUES (?, ?, 13, ?, ?, ?)"),
                 {nr, name, liste, stufe, Jahrgang::neueKennung()});
    });
    // The caller's list is touched only after the commit; on failure it keeps its former content.
    // A null pointer means the caller does not want the missing codes.
    if (ok && ohneKatalog)
        *ohneKatalog = weg;
    return ok;
}

bool basiskursePruefen(const QString &jahrgang, const QStringList &faecher, const QStringList &sportarten)
{
    return Db::transaction([&] {
        Db::Nummern nr("Kurse", "KursNummer");
        // The queries select a constant 1, so an invalid value can only mean that no course
        // matches. Each query must have the year group's placeholder before that of the code.
        auto fehlt = [&](const QString &sql, const QString &fach) {
            return !Db::scalar(sql, {jahrgang, fach}).isValid();
        };
        // KursNr '0' is what kUngeblockt spares, so courses made here outlast the clearing of
        // unplaced courses in vorstufeKorrigieren, though an "eA" one still goes by its type.
        auto anlegen = [&](int area, const char *kursArt, const QString &fach, int stunden, const QString &meldung) {
            Db::exec(QStringLiteral("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr, "
                                    "LehrerKuerzel, KursStunden, KursStatus, Blocknummer, KursSchZ) "
                                    "VALUES (?, ?, ?, ?, ?, '0', '', ?, 0, 0, 0)"),
                     {nr.naechste(), jahrgang, area, QLatin1String(kursArt), fach, stunden});
            // Copies the text, because the message is shown after this call has returned and its
            // parameters are gone.
            Db::afterCommit([meldung] { MsgBox(meldung); });
        };
        // A subject that has only an "eA" course gets just the basic one. Its hours depend on
        // whether the code occurs in "DeuEngMat": "Mat" gets 4, "Bio" gets 2. A subject listed
        // twice finds the courses of its first pass and adds none.
        for (const QString &fach : faecher) {
            if (fehlt(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt = 'eA' LIMIT 1"),
                      fach))
                anlegen(3, "eA", fach, 4, QStringLiteral("Neues Fach (eA): ") + fach);
            // Any type other than 'eA' counts as the basic course, in whatever area it lies; a
            // course whose KursArt is NULL does not match.
            if (fehlt(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL AND KursArt <> 'eA' LIMIT 1"),
                      fach))
                anlegen(3, "K", fach,
                        QStringLiteral("DeuEngMat").contains(fach, Qt::CaseInsensitive) ? 4 : 2,
                        QStringLiteral("Neues Fach (gA): ") + fach);
        }
        // Here a course with the code is enough, whatever its type or area.
        for (const QString &sport : sportarten)
            if (fehlt(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? COLLATE KUERZEL LIMIT 1"), sport))
                anlegen(7, "S", sport, 2, QStringLiteral("Neues Sportfach: ") + sport);
    });
}

bool schuelerdateiPruefen(const QString &jahrgang)
{
    return Db::transaction([&] {
        // Choice rows of numbers no student has, in every year group.
        Db::exec(QStringLiteral("DELETE FROM SchWahl_I WHERE SchNummer IN (SELECT SchNummer FROM SchWahl_I WHERE "
                                "Jahrgang = ?) AND SchNummer NOT IN (SELECT SchNummer FROM Schueler WHERE SchNummer "
                                "IS NOT NULL)"),
                 {jahrgang});
        // Students without a surname go with their memberships and choices
        // (blanks alone are none).
        QList<qint64> namenlos;
        QSqlQuery q = Db::exec(
            QStringLiteral("SELECT SchNummer FROM Schueler WHERE Name = '' COLLATE NAME AND SchNummer IS NOT NULL"));
        while (Db::next(q))
            namenlos << q.value(0).toLongLong();
        // The numbers are collected first and the query released, so that no SELECT on Schueler is
        // still open while its rows are deleted.
        q = QSqlQuery();
        SchuelerDaten::loeschen(namenlos);
        // Catches the nameless rows without a student number too, which the list above had to
        // leave out.
        Db::exec(QStringLiteral("DELETE FROM Schueler WHERE Name = '' COLLATE NAME"));
    });
}

} // namespace OberstufeDaten
