/*
 * Loads, lays out and draws the printed reports on sports choices and sports courses. Each report
 * has a loading function that fills a plain struct from the database, a planning function that
 * turns the struct and the page measures into drawing steps without a painter, and a Druck
 * function that joins the two or gives a message when there is nothing worth a sheet. The reports
 * with course members share ladeKurse(), so members are matched and sorted alike in them; the two
 * column reports also share the member lines and the band layout. Positions in the plans are
 * layout units, for a nominal width of 550 or 575 that the Druck function passes on. Sport names
 * are looked up while loading, and missing ones are reported after the last lookup.
 */
#include "reports/SportBerichte.h"

#include "app/Preferences.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/print/Spaltenband.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "reports/Fachnamen.h"
#include "reports/OStLauf.h"
#include "reports/SekIDaten.h"
#include "reports/SekIKurse.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace SportBerichte {

namespace {

using Drucken::Plan;
using Drucken::Seite;
using Berichte::Fachnamen;

// The value of Art that marks sports in the course and choice tables. One query in ladeKursUeb()
// carries the 7 in its text, so the two have to change together.
constexpr int SportArt = 7;

qint64 layoutBreite(const Seite &seite) { return SekIBerichte::layoutBreite(seite); }

QString nichts(const QString &jahrgang, const QString &was) { return SekIBerichte::nichtsGedruckt(jahrgang, was); }
QString keineWahlen(const QString &jahrgang) { return nichts(jahrgang, QStringLiteral("gibt es noch keine Sportwahlen")); }
QString keinKursGeblockt(const QString &jahrgang)
{
    return nichts(jahrgang, QStringLiteral("ist noch kein Sportkurs in einen Block gesetzt"));
}

// The sports courses of the year group that the condition names, with the
// labels of their members (the student's row of the year group) in name
// order. imJahrgang: only membership rows of the year group count.
std::vector<Kurs> ladeKurse(const QString &jahrgang, const QString &bedingung, const QVariantList &werte,
                            const QString &ordnung, bool imJahrgang, Fachnamen &namen)
{
    // The values must follow the order of the question marks: year group, kind, then those of the
    // condition. The condition and the order become part of the SQL text, so values belong in
    // werte, and columns need the prefix k because the second query joins further tables.
    QVariantList kw {jahrgang, SportArt};
    kw << werte;
    std::vector<Kurs> kurse;
    QHash<qint64, std::size_t> stelle;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT k.KursNummer, k.Blocknummer, k.FachKuerzel, k.KursNr, "
                                          "k.LehrerKuerzel, k.StuPla, k.Ort FROM Kurse k WHERE k.Jahrgang = ? AND "
                                          "k.Art = ? AND ")
                               + bedingung + QStringLiteral(" ORDER BY ") + ordnung,
                           kw);
    while (Db::next(q)) {
        Kurs k;
        k.nummer = q.value(0).toLongLong();
        k.block = q.value(1).toString().trimmed();
        k.fach = q.value(2).toString();
        k.kursNr = q.value(3).toString();
        k.lehrer = q.value(4).toString();
        k.stuPla = q.value(5).toString();
        k.ort = q.value(6).toString();
        k.sportname = namen.nameN(k.fach, SportArt);
        if (!stelle.contains(k.nummer))
            stelle.insert(k.nummer, kurse.size());
        kurse.push_back(k);
    }
    // Without courses there can be no members, so the second query is spared.
    if (kurse.empty())
        return kurse;

    QVariantList mw;
    // The optional value goes first because its question mark stands in the first join, ahead of
    // the one for the student's year group and those of the WHERE clause. With imJahrgang the
    // values are year group, year group, year group, 7 and those of the condition; without it
    // there is one year group fewer. A changed join has to keep this in step.
    if (imJahrgang)
        mw << jahrgang;
    mw << jahrgang << kw;
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    // The LEFT JOIN keeps a membership whose student has no row in the year group. The last column
    // tells the two cases apart, since empty name fields alone would not prove that the row is
    // missing.
    QSqlQuery m = Db::exec(QStringLiteral("SELECT sk.KursNummer, s.Name, s.Vorname, s.Klasse, sk.SchNummer, "
                                          "s.rowid IS NOT NULL FROM Kurse k JOIN SchKurse "
                                          "sk ON sk.KursNummer = k.KursNummer")
                               + (imJahrgang ? QStringLiteral(" AND sk.Jahrgang = ?") : QString())
                               + QStringLiteral(" LEFT JOIN Schueler s ON s.SchNummer = sk.SchNummer AND s.Jahrgang = ? "
                                                "WHERE k.Jahrgang = ? AND k.Art = ? AND ")
                               + bedingung + QStringLiteral(" ORDER BY sk.rowid"),
                           mw);
    struct Mitglied {
        QString label;
        Drucken::Name name;
        QString nachname, vorname; // as stored: the order reads them
    };
    QHash<qint64, std::vector<Mitglied>> mitglieder;
    while (Db::next(m)) {
        Drucken::Name name;
        // Without a student row the printed name stays empty, but the member is still added below
        // and keeps a place in the list.
        if (m.value(5).toBool())
            name = {globalsModule::kurzerNachname(m.value(1).toString()), m.value(2).toString(),
                    zwillinge.zusatz(m.value(4).toLongLong())};
        // Label and sorting use the surname as stored; only the printed name has the surname
        // shortened.
        mitglieder[m.value(0).toLongLong()].push_back(
            {SekIBerichte::schuelerLabel(m.value(1).toString(), m.value(2).toString(), m.value(3).toString()), name,
             m.value(1).toString(), m.value(2).toString()});
    }
    for (Kurs &k : kurse) {
        // In the student order: surname, then first name.
        std::vector<Mitglied> z = mitglieder.value(k.nummer);
        // Stable, so members with equal names stay in the order of their membership rows.
        std::stable_sort(z.begin(), z.end(), [](const Mitglied &a, const Mitglied &b) {
            return globalsModule::schuelerLess(a.nachname, a.vorname, b.nachname, b.vorname);
        });
        // Both lists grow together: entry i of namen belongs to entry i of mitglieder, and the
        // drawing code pairs them by index.
        for (const Mitglied &e : z) {
            k.mitglieder << e.label;
            k.namen.push_back(e.name);
        }
        k.ohneMitglieder = k.mitglieder.isEmpty();
    }
    return kurse;
}

KursSpaltenDaten spaltenDaten(const QString &jahrgang)
{
    KursSpaltenDaten d;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    // The font size is read while loading and carried in the data, so the planning functions
    // depend on their arguments alone.
    d.fontSize = globalsModule::FontSize;
    return d;
}

// Member lines "n.Name, Vorname" with the class at the right; a course
// without members shows the lines "1." and "2.".
std::vector<Drucken::Spaltenzeile> mitgliedZeilen(const Kurs &k)
{
    // The course is recast as the column type of the lower-secondary reports, so that both kinds
    // of report build their member lines with the same code.
    SekIBerichte::KursSpalte s;
    s.mitglieder = k.mitglieder;
    s.namen = k.namen;
    s.ohneZeilen = k.ohneMitglieder;
    return SekIBerichte::mitgliedZeilen(s);
}

} // namespace

QString keineKurse(const QString &jahrgang) { return nichts(jahrgang, QStringLiteral("gibt es keine Sportkurse")); }

bool mitSchuelern(const std::vector<Kurs> &kurse)
{
    // False for an empty list too. Callers that want to tell "no courses" from "courses without
    // students" must test for the empty list first.
    return std::any_of(kurse.cbegin(), kurse.cend(), [](const Kurs &k) { return !k.mitglieder.isEmpty(); });
}

// ---- Students with their sports choices ----

SchWahlDaten ladeSchWahl(const QString &jahrgang, const QList<qint64> &schueler)
{
    SchWahlDaten d;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    struct Person {
        QString name, klasse;
        Drucken::Name person;
    };
    QHash<qint64, Person> personen;
    const Kurzname::Zwillinge zwillinge = globalsModule::zwillinge(jahrgang);
    QSqlQuery s = Db::exec(QStringLiteral("SELECT SchNummer, Name, Vorname, Klasse FROM Schueler WHERE Jahrgang = ? "
                                          "ORDER BY rowid"),
                           {jahrgang});
    // If a student number has several rows in the year group, the one with the lowest rowid
    // counts.
    while (Db::next(s))
        if (!personen.contains(s.value(0).toLongLong()))
            personen.insert(s.value(0).toLongLong(),
                            {s.value(1).toString() + QStringLiteral(", ") + s.value(2).toString(), s.value(3).toString(),
                             {s.value(1).toString(), s.value(2).toString(), zwillinge.zusatz(s.value(0).toLongLong())}});
    // The first sports-choice row of each student.
    QHash<qint64, std::array<QString, 4>> wahlen;
    QSqlQuery w = Db::exec(QStringLiteral("SELECT SchNummer, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I WHERE "
                                          "Jahrgang = ? AND Art = ? ORDER BY rowid"),
                           {jahrgang, SportArt});
    while (Db::next(w))
        if (!wahlen.contains(w.value(0).toLongLong()))
            wahlen.insert(w.value(0).toLongLong(),
                          {w.value(1).toString(), w.value(2).toString(), w.value(3).toString(), w.value(4).toString()});

    Fachnamen namen(jahrgang);
    // The loop follows the list passed in, not the tables, so the lines come out in the order of
    // the selection.
    for (qint64 nr : schueler) {
        const auto p = personen.constFind(nr);
        if (p == personen.constEnd())
            continue; // gone since the list was filled: it takes no number
        SchWahlZeile z {p->name, p->klasse, {}, p->person};
        const auto wahl = wahlen.constFind(nr);
        // A student without a choice row stays in the report with four empty slots; his line then
        // shows only number, name and class.
        if (wahl != wahlen.constEnd())
            for (std::size_t i = 0; i < 4; ++i)
                z.sport[i] = namen.nameN((*wahl)[i], SportArt);
        d.zeilen.push_back(z);
    }
    namen.meldeFehlende();
    return d;
}

// Gives the student lines that fit on one page, at most 55 and at least 1, so that planning always
// moves on even on a very low page. On a full page the rules are drawn for one row more than it
// holds and end at 25 + 14 (n + 1), which gives the 39. A layout height of 800 allows (800 - 39) /
// 14 = 54 lines: the last stands at 776 and the rules end at 795.
qint64 schWahlZeilen(const Seite &seite)
{
    // Row n stands at 20 + 14 n; a full page's rules reach 14 further.
    const qint64 nachRegeln = (seite.layoutHoehe() - 39) / 14;
    return std::max<qint64>(1, std::min({qint64(55), nachRegeln, seite.letzteZeile(14, 20)}));
}

Plan planeSchWahl(const SchWahlDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    // The right edge may move out with a wider layout but never in below 575, because the fourth
    // choice starts at 480 and needs the room.
    const qint64 rechts = std::max<qint64>(layoutBreite(seite) - 20, 575);
    const qint64 proSeite = schWahlZeilen(seite);
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Sportwahlen"), d.jahrgang, Drucken::stand(d.datum), 30, rechts}, 15);
        plan.linie(20, 17, rechts, 17);
    };
    // Drawn when a page is finished, since their length depends on the rows on it. The pair at 381
    // and 383 sets the first two choices apart from the last two.
    auto regeln = [&](qint64 c) {
        for (qint64 x : {167, 192, 288, 381, 383, 474})
            plan.linie(x, 17, x, 25 + 14 * c);
    };
    kopf();
    qint64 c = 0;
    qint64 nr = 0;
    for (const SchWahlZeile &z : d.zeilen) {
        ++c;
        ++nr;
        // The counter has already moved on to the line that no longer fits, so the rules of a full
        // page get c = proSeite + 1 and reach one row below the last. Afterwards c starts again at
        // 1 for the student in hand, while nr runs on over all pages.
        if (c > proSeite) {
            regeln(c);
            plan.neueSeite();
            kopf();
            c = 1;
        }
        const qint64 y = 20 + 14 * c;
        const QString nummer = QString::number(nr) + QStringLiteral(". ");
        // The name keeps clear of the class at 170.
        if (z.person.leer())
            plan.passend(30, y, 136, nummer + z.name);
        else
            plan.name(30, y, 136, z.person, nummer);
        plan.text(170, y, z.klasse);
        // The slots start at 195, 290, 385 and 480. With a width of 93 the first ends at 288, on
        // the rule before the next one, so a long sport name has to be fitted in.
        for (std::size_t s = 0; s < 4; ++s)
            if (!z.sport[s].isEmpty())
                plan.passend(100 + 95 * qint64(s + 1), y, 93, z.sport[s]);
    }
    regeln(c);
    return plan;
}

void DruckSchWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QList<qint64> &schueler)
{
    // The last lambda returns the reason for not printing, or an empty text to let the report
    // print.
    OStAuswertung::berichtLaufen(g, w, h, 575, [&] { return ladeSchWahl(jahrgang, schueler); }, planeSchWahl,
                                 [&](const SchWahlDaten &d) {
                                     // No lines can mean that nothing was selected or that the
                                     // selected students have left the year group since; each case
                                     // has its own text.
                                     if (d.zeilen.empty())
                                         return schueler.isEmpty() ? QStringLiteral("Es sind keine Schüler ausgewählt")
                                                                   : nichts(jahrgang, QStringLiteral("gibt es keinen der ausgewählten Schüler"));
                                     // One filled slot of one student is enough to print.
                                     for (const SchWahlZeile &z : d.zeilen)
                                         for (const QString &s : z.sport)
                                             if (!s.isEmpty())
                                                 return QString();
                                     return keineWahlen(jahrgang);
                                 });
}

// ---- Results of the sports choices ----

WahlErgDaten ladeWahlErg(const QString &jahrgang, const QStringList &sportliste)
{
    WahlErgDaten d;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    // A row counts once for a sport and role, whichever slots hold them.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Fach1, R1, Fach2, R2, Fach3, R3, Fach4, R4 FROM SchWahl_I "
                                          "WHERE Jahrgang = ? AND Art = ?"),
                           {jahrgang, SportArt});
    QHash<QPair<QString, int>, int> zahl;
    while (Db::next(q)) {
        // A set per row prevents double counting: "Vol" with role 1 in two slots counts once, but
        // "Vol" with role 1 and with role 3 counts once for each role.
        QSet<QPair<QString, int>> gezaehlt;
        for (int s = 0; s < 4; ++s) {
            // Codes and roles alternate in the query, so slot s has its code in column 2s and its
            // role in 2s + 1. A NULL role reads as 0 and fails the range test below.
            const int rolle = q.value(2 * s + 1).toInt();
            const QString code = q.value(2 * s).toString();
            if (rolle >= 1 && rolle <= 4 && !code.isEmpty())
                gezaehlt.insert({code, rolle});
        }
        for (const auto &k : gezaehlt)
            ++zahl[k];
    }
    Fachnamen namen(jahrgang);
    // The given list decides which sports appear and in what order. A sport nobody chose still
    // gets a row of zeros, and choices of a sport not on the list are not shown. Codes are matched
    // with their letter case.
    for (const QString &code : sportliste) {
        WahlErgZeile z;
        z.sport = namen.nameN(code, SportArt);
        for (int r = 1; r <= 4; ++r)
            z.zahlen[std::size_t(r - 1)] = zahl.value({code, r});
        d.zeilen.push_back(z);
    }
    namen.meldeFehlende();
    return d;
}

// A page is filled up to row r with 50 + 18 (r + 1) still inside the layout height, as the column
// rules end there. A height of 800 gives (800 - 50) / 18 - 1 = 40, with the rules ending at 788.
// The lower bound is 2 because the first sport stands in row 2; so each page takes at least one.
Plan planeWahlErg(const WahlErgDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    static const char *const koepfe[] = {"Wahl 1", "Wahl 2", "Ersatz 1", "Ersatz 2"};
    // Table row r stands at 50 + 18 r; the column rules reach one row
    // further, and both stay on the page.
    const qint64 letzte = std::max<qint64>(2, std::min((seite.layoutHoehe() - 50) / 18 - 1,
                                                       (seite.letzteZeile(18, 50))));
    auto kopf = [&] {
        plan.kopf({QStringLiteral("Ergebnisse der Sportwahlen"), d.jahrgang, Drucken::stand(d.datum), 30, 550}, 25);
        plan.linie(10, 28, 550, 28);
        plan.text(30, 68, QStringLiteral("Kurs"));
        for (int c = 0; c < 4; ++c)
            plan.mitte(130 + 50 * c, 180 + 50 * c, 68, QString::fromUtf8(koepfe[c]));
        plan.linie(10, 70, 550, 70);
    };
    // Five rules enclose the four columns between 130 and 330, so the loop runs one step further
    // than those over the columns.
    auto regeln = [&](qint64 r) {
        for (int c = 0; c < 5; ++c)
            plan.linie(130 + 50 * c, 40, 130 + 50 * c, 50 + 18 * (r + 1));
    };
    kopf();
    // Row 1 is the line of column heads at 68 = 50 + 18; the first sport goes to row 2 at 86.
    qint64 r = 1;
    for (std::size_t i = 0; i < d.zeilen.size(); ++i) {
        // The counter is moved on before the test, so the finished page's last row is r - 1. The
        // sport in hand then becomes row 2 of the new page.
        if (++r > letzte) {
            regeln(r - 1);
            plan.neueSeite();
            kopf();
            r = 2;
        }
        const qint64 y = 50 + 18 * r;
        const WahlErgZeile &z = d.zeilen[i];
        plan.text(30, y, z.sport);
        // A count of zero is left blank.
        for (int c = 0; c < 4; ++c)
            if (z.zahlen[std::size_t(c)] > 0)
                plan.mitte(130 + 50 * c, 180 + 50 * c, y, QString::number(z.zahlen[std::size_t(c)]));
        // The dividing line follows every fifth sport of the whole list, not of the page, so the
        // groups of five carry on across a page break.
        if ((i + 1) % 5 == 0)
            plan.linie(10, y + 5, 550, y + 5);
    }
    regeln(r);
    return plan;
}

void DruckWahlErg(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QStringList &sportliste)
{
    // With no count above zero the sheet would be an empty table, so a message takes its place; an
    // empty list of sports ends the same way.
    OStAuswertung::berichtLaufen(g, w, h, 550, [&] { return ladeWahlErg(jahrgang, sportliste); }, planeWahlErg,
                                 [&](const WahlErgDaten &d) {
                                     for (const WahlErgZeile &z : d.zeilen)
                                         for (int n : z.zahlen)
                                             if (n != 0)
                                                 return QString();
                                     return keineWahlen(jahrgang);
                                 });
}

// ---- Blocking of the sports courses ----

BlockungDaten ladeBlockung(const QString &jahrgang)
{
    BlockungDaten d;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Blocknummer, FachKuerzel, KursNr, LehrerKuerzel, KursSchZ FROM Kurse "
                                          "WHERE Jahrgang = ? AND Art = ? ORDER BY Blocknummer, rowid"),
                           {jahrgang, SportArt});
    Fachnamen namen(jahrgang);
    while (Db::next(q)) {
        // Set before unplaced courses are skipped, so that DruckBlockung() can tell "no sports
        // courses" from "none placed in a block".
        d.kurseGefunden = true;
        const QString b = q.value(0).toString().trimmed();
        // An empty block number and one whose leading number is 0 both mean that the course has no
        // block.
        if (b.isEmpty() || globalsModule::zahlAmAnfang(b) == 0)
            continue; // not placed
        // Blocks are told apart by their trimmed text, so " 2" and "2" share a column. New ones
        // are appended, which keeps them in the order of the query.
        auto block = std::find_if(d.bloecke.begin(), d.bloecke.end(), [&](const BlockSpalte &s) { return s.nummer == b; });
        // insert() returns an iterator to the new element. The old one could not be used on,
        // because growing the vector may move its elements.
        if (block == d.bloecke.end())
            block = d.bloecke.insert(d.bloecke.end(), BlockSpalte {b, {}});
        // The entry reads like "Volleyball 2 ", with teacher and size kept apart because they are
        // drawn at positions of their own. A missing size becomes "0".
        block->eintraege.push_back({namen.nameN(q.value(1).toString(), SportArt) + QLatin1Char(' ')
                                        + q.value(2).toString() + QLatin1Char(' '),
                                    q.value(3).toString(), QString::number(q.value(4).toLongLong())});
    }
    namen.meldeFehlende();
    return d;
}

Plan planeBlockung(const BlockungDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    if (!d.kurseGefunden)
        return plan;
    // Two columns share the width less 60 units. A width of 550 gives 245 each: the first runs
    // from 20 to 265, the second from 275 to 520.
    const qint64 cw = (layoutBreite(seite) - 60) / 2;
    // Columns are counted from 1, so links(1) is the left margin at 20.
    auto links = [&](int i) { return 20 + qint64(i - 1) * (cw + 10); };

    plan.kopf({QStringLiteral("Blockung der Sportkurse"), d.jahrgang, Drucken::stand(d.datum), 20, 550}, 20);
    plan.linie(20, 22, 550, 22);
    // The layout routine gets only the block numbers and entry counts. It decides where each entry
    // goes and calls back for the drawing, so the data need not be known to it.
    std::vector<Drucken::Blocktitel> titel;
    for (const BlockSpalte &b : d.bloecke)
        titel.push_back({b.nummer, qsizetype(b.eintraege.size())});
    Drucken::Blockpaare satz;
    satz.letzteZeile = seite.letzteZeile(14, 20); // the last line whose text stays on the page
    satz.links = links;
    satz.titelEnde = [&](int i) { return links(i) + cw; };
    // The callbacks refer to local variables of this function and are valid only until it returns.
    // k counts from 0 within the block, hence the k + 1 in the printed number.
    satz.eintrag = [&](std::size_t b, int i, qsizetype k, qint64 y) {
        const Eintrag &e = d.bloecke[b].eintraege[std::size_t(k)];
        // Marks where the steps of this entry begin, so that zusammen() below can tie name,
        // teacher and size together. The mark has to be taken before the first of them is added.
        const std::size_t ab = plan.anzahl();
        plan.passend(links(i), y, cw, QString::number(k + 1) + QLatin1Char('.') + e.name);
        if (!e.lehrer.isEmpty())
            plan.passend(links(i) + 190, y, cw, e.lehrer);
        // The size is right-aligned 30 units before the column's end. In a first column 245 wide
        // the teacher starts at 210 and the size ends at 235, so little room lies between them.
        plan.rechts(links(i) + cw - 30, y, e.groesse);
        // Name, teacher and size never run into each other.
        plan.zusammen(ab);
    };
    Drucken::planeBlockpaare(plan, titel, satz, 2);
    return plan;
}

void DruckBlockung(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang)
{
    OStAuswertung::berichtLaufen(g, w, h, 550, [&] { return ladeBlockung(jahrgang); }, planeBlockung,
                                 [&](const BlockungDaten &d) {
                                     // The test for courses has to come first: without courses the
                                     // list of blocks is empty as well, and the second text would
                                     // give the wrong reason.
                                     return !d.kurseGefunden ? keineKurse(jahrgang)
                                         : d.bloecke.empty() ? keinKursGeblockt(jahrgang)
                                                             : QString();
                                 });
}

// ---- Blocks, courses and students ----

KursSpaltenDaten ladeKursUeb(const QString &jahrgang)
{
    KursSpaltenDaten d = spaltenDaten(jahrgang);
    Fachnamen namen(jahrgang);
    // Sorting by block first brings the courses of a block together, which the bands of the plan
    // rely on.
    d.kurse = ladeKurse(jahrgang, QStringLiteral("k.Blocknummer > 0"), {}, QStringLiteral("k.Blocknummer, k.rowid"),
                        true, namen);
    // The second query runs only when no placed course was found; it tells whether the year group
    // has sports courses at all.
    d.kurseGefunden = !d.kurse.empty()
        || Db::scalar(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND Art = 7 LIMIT 1"), {jahrgang}).isValid();
    namen.meldeFehlende();
    return d;
}

Plan planeKursUeb(const KursSpaltenDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(d.fontSize), seite);
    satz.leerzeilen = 1;
    std::vector<Drucken::Spalte> spalten;
    for (const Kurs &k : d.kurse) {
        Drucken::Spalte s;
        // The block number serves as the column's band key, and planeKursUeb() reads it back for
        // the page head.
        s.band = k.block;
        s.oben = {{k.sportname + QStringLiteral("  ") + k.kursNr, QLatin1Char('(') + k.lehrer + QLatin1Char(')')}};
        s.kopf.links = k.stuPla + QStringLiteral("     ") + k.ort;
        s.zeilen = mitgliedZeilen(k);
        spalten.push_back(s);
    }
    std::vector<Drucken::Band> baender = Drucken::inBaender(spalten, satz.raster.spalten, false);
    // The head takes the block of the band's first column. This needs bands that are not empty and
    // hold the courses of a single block.
    for (Drucken::Band &b : baender)
        b.kopf = {QStringLiteral("Block ") + b.spalten.front().band, d.jahrgang, Drucken::stand(d.datum)};
    Drucken::planeBaender(plan, baender, satz, 0);
    return plan;
}

void DruckKursUeb(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang)
{
    // Columns without members would print only their heads.
    OStAuswertung::berichtLaufen(g, w, h, 550, [&] { return ladeKursUeb(jahrgang); }, planeKursUeb,
                                 [&](const KursSpaltenDaten &d) {
                                     // The tests go from the general to the particular, and the
                                     // order matters: mitSchuelern() is also false for an empty
                                     // list, so it may be asked only after the two tests before
                                     // it.
                                     return !d.kurseGefunden           ? keineKurse(jahrgang)
                                         : d.kurse.empty()              ? keinKursGeblockt(jahrgang)
                                         : !mitSchuelern(d.kurse)        ? nichts(jahrgang, QStringLiteral("sind in den Sportkursen der Blöcke noch keine Schüler"))
                                                                        : QString();
                                 });
}

// ---- Courses of a sport ----

KursSpaltenDaten ladeFachWahl(const QString &jahrgang, const QString &code)
{
    KursSpaltenDaten d = spaltenDaten(jahrgang);
    Fachnamen namen(jahrgang);
    d.kurse = ladeKurse(jahrgang, QStringLiteral("k.FachKuerzel = ? COLLATE KUERZEL"), {code}, QStringLiteral("k.rowid"), true, namen);
    // The name is looked up only if there are courses. A code without any therefore does not show
    // up as missing from the catalogue; DruckFachWahl() has its own message for it.
    if (!d.kurse.empty())
        d.kopf = QStringLiteral("Kurs ") + namen.nameN(code, SportArt);
    namen.meldeFehlende();
    return d;
}

Plan planeFachWahl(const KursSpaltenDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    const Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(d.fontSize), seite);
    std::vector<Drucken::Spalte> spalten;
    for (const Kurs &k : d.kurse) {
        // The label " 2 (MUE)" after its first "/", split at its first "(".
        QString label = QLatin1Char(' ') + k.kursNr + QStringLiteral(" (") + k.lehrer + QLatin1Char(')');
        // Without a "/" indexOf() gives -1 and mid(0) keeps the whole label. Course number "7/3"
        // with teacher "MUE" gives " 7/3 (MUE)" and then "3 (MUE)".
        label = label.mid(label.indexOf(QLatin1Char('/')) + 1);
        // " 2 (MUE)" is split into " 2 " on the left and "(MUE)" on the right. No bracket is left
        // when the first "/" stands in the teacher's code: " 2 (A/B)" shrinks to "B)", which then
        // goes to the left as a whole.
        const qsizetype klammer = label.indexOf(QLatin1Char('('));
        Drucken::Spalte s;
        s.kopf = klammer < 0 ? Drucken::Spaltenzeile {label, {}}
                             : Drucken::Spaltenzeile {label.left(klammer), label.mid(klammer)};
        s.zeilen = mitgliedZeilen(k);
        spalten.push_back(s);
    }
    std::vector<Drucken::Band> baender = Drucken::inBaender(spalten, satz.raster.spalten, true);
    // All bands carry the same head, as the report deals with one sport.
    for (Drucken::Band &b : baender)
        b.kopf = {d.kopf, d.jahrgang, Drucken::stand(d.datum)};
    Drucken::planeBaender(plan, baender, satz, 0);
    return plan;
}

// Data is loaded and judged before any sheet is touched, so a code that has nothing to print
// leaves no blank page behind when bericht() runs through several codes.
void DruckFachWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &code, bool eigenesBlatt)
{
    KursSpaltenDaten d;
    try {
        d = ladeFachWahl(jahrgang, code);
    } catch (const Db::Error &e) {
        // A failed read ends only this code; the caller's loop goes on with the next one.
        Db::readFailed(e);
        return;
    }
    // A sport without courses, or without students in them, gets no sheet
    // (it would show only heads); said once per run.
    if (d.kurse.empty() || !mitSchuelern(d.kurse)) {
        Drucken::einmalSagen(nichts(jahrgang, d.kurse.empty() ? QStringLiteral("hat der Sport %1 keine Kurse").arg(code)
                                                              : QStringLiteral("hat der Sport %1 keinen Kurs mit Schülern").arg(code)));
        return;
    }
    // A null painter means that no page has been begun, for instance because the codes before were
    // skipped. Then there is no sheet to leave, and SeiteEinrichten() below begins the first one.
    if (eigenesBlatt && g)
        Drucken::neueSeite(g, w, h);
    if (!Drucken::SeiteEinrichten(g, w, h))
        return;
    Drucken::Texteigenschaft(g);
    Drucken::zeichne(g, w, h, planeFachWahl(d, Seite::fuer(w, h, 550)));
}

// ---- Single course lists ----

FachKursDaten ladeFachKurs(const QString &jahrgang, const QList<qint64> &kurse)
{
    FachKursDaten d;
    d.fontSize = globalsModule::FontSize;
    // Leaves before the query is built, since the IN list would have no placeholder. The font size
    // is already set, so the empty result is complete.
    if (kurse.isEmpty())
        return d;
    QStringList platz;
    QVariantList werte;
    // One question mark for each course, with the keys bound as values: three courses give
    // "?,?,?".
    for (qint64 nr : kurse) {
        platz << QStringLiteral("?");
        werte << nr;
    }
    Fachnamen namen(jahrgang);
    // With false, memberships count whatever year group they are stored under, unlike in the
    // column reports. The courses and the students' names still come from this year group.
    const std::vector<Kurs> gelesen = ladeKurse(
        jahrgang, QStringLiteral("k.KursNummer IN (") + platz.join(QLatin1Char(',')) + QLatin1Char(')'), werte,
        QStringLiteral("k.rowid"), false, namen);
    QHash<QString, QString> lehrer;
    // The courses were read in rowid order; looking them up one by one restores the order of the
    // selection.
    for (qint64 nr : kurse) {
        const auto k = std::find_if(gelesen.begin(), gelesen.end(), [&](const Kurs &x) { return x.nummer == nr; });
        if (k == gelesen.end())
            continue; // gone since the list was filled
        // Only the leading number of the course number is used, both for this test and in the
        // printed head.
        const int kursNr = Preferences::leadingInt(k->kursNr);
        if (kursNr <= 0)
            continue; // the base course gets no page
        // Courses of one teacher share a single lookup. An empty result is remembered as well and
        // not asked for again.
        if (!lehrer.contains(k->lehrer))
            lehrer.insert(k->lehrer, globalsModule::lehrername(k->lehrer));
        d.kurse.push_back({QStringLiteral("Kurs ") + k->sportname + QLatin1Char(' ') + QString::number(kursNr),
                           lehrer.value(k->lehrer), k->stuPla + QStringLiteral("      ") + k->ort, k->mitglieder,
                           k->namen});
    }
    namen.meldeFehlende();
    return d;
}

// The font's line spacing plus 5 units, cut to a whole number: 12.7 becomes 17. planeFachKurs()
// divides by it, so it must stay above 0.
qint64 zeilenabstand(const Seite &seite) { return qint64(std::trunc(seite.zeilenabstand + 5)); }

// Starts a new page for each course and further ones for long lists. With a layout height of 800
// and h = 17 a page takes (800 - 95) / 17 - 1 = 40 students: the last stands at 775 and the
// dividing rule ends at 792. The lower bound of 1 keeps the loop moving on a very low page.
Plan planeFachKurs(const FachKursDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    const qint64 h = zeilenabstand(seite);
    // Student line k stands at 95 + k h; the dividing rule reaches one line
    // further, and both stay on the page.
    const qint64 proSeite = std::max<qint64>(1, (seite.layoutHoehe() - 95) / h - 1);
    bool erste = true;
    for (const EinzelKurs &k : d.kurse) {
        // Sets its own size and weight and resets both afterwards, so it can follow member lines
        // in another size.
        auto kopf = [&] {
            plan.fett(true);
            plan.groesse(d.fontSize + 4);
            plan.text(50, 40, k.kopf);
            plan.text(50, 60, k.lehrer);
            plan.text(50, 80, k.zeit);
            plan.groesse(0);
            plan.fett(false);
            plan.linie(45, 95, 550, 95);
        };
        auto teiler = [&](qint64 zeilen) { plan.linie(245, 93, 245, 95 + (zeilen + 1) * h); };
        if (!erste)
            plan.neueSeite();
        erste = false;
        kopf();
        qint64 n = 0;
        for (int i = 0; i < k.mitglieder.size(); ++i) {
            // Tested before the next student is placed, so a course that exactly fills a page does
            // not bring out a further one with only a head. The printed number comes from i and
            // runs on, while n counts the lines of the page.
            if (n == proSeite) {
                teiler(n);
                plan.neueSeite();
                kopf();
                n = 0;
            }
            ++n;
            const qint64 y = 95 + n * h;
            // Set anew for each line, because a page head in between resets the size.
            plan.groesse(d.fontSize - 1);
            // An empty name stands in if there are fewer printed names than labels, so the index
            // never runs past the end.
            SekIBerichte::mitgliedZeichnen(plan, y, i + 1, k.mitglieder.at(i),
                                           std::size_t(i) < k.namen.size() ? k.namen[std::size_t(i)] : Drucken::Name {});
            plan.linie(45, y + 2, 550, y + 2);
        }
        teiler(n);
    }
    return plan;
}

void DruckFachKurs(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QList<qint64> &kurse)
{
    // A course without students gets no page (it would show only its
    // head); it is named.
    OStAuswertung::briefeLaufen(
        g, w, h, 550, [&] { return ladeFachKurs(jahrgang, kurse); }, planeFachKurs,
        [&](const FachKursDaten &d) { return d.kurse.empty() ? keineKurse(jahrgang) : QString(); },
        [](FachKursDaten &d) { return Drucken::ohneSchuelerAuslassen(d.kurse); });
}

} // namespace SportBerichte
