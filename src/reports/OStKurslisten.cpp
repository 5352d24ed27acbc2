/*
 * Prints two kinds of course lists with the members in columns side by side: the courses of one
 * subject, and the courses of a range of blocks. Each report has a loader, which fills a plain
 * struct from the database, and a planner, which turns that struct into columns, gathers them into
 * bands and lays these out. The two print functions at the end hand both steps to berichtLaufen,
 * together with a function that returns a message when there is nothing worth printing and an
 * empty string otherwise. The planners run no query of their own; the print size is read before
 * the run and captured by value.
 */
#include "reports/OStKurslisten.h"

#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/membership/KurseSchueler.h"
#include "common/text/Fachkuerzel.h"
#include "reports/Fachnamen.h"
#include "common/text/TextUtil.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <algorithm>
#include <cmath>

namespace OStAuswertung {

namespace Kurslisten {

using KursUebersicht::Kurs;

namespace {

// Limit for both ends of the range. It equals the last half of double block 4, since bloecke gives
// block n the halves 2n + 12 and 2n + 13.
constexpr int MaxBlock = 21;

// A member line: the number, ".", the name part; the class at the right.
std::vector<Drucken::Spaltenzeile> mitglieder(const Kurs &kurs)
{
    const QStringList &labels = kurs.members;
    std::vector<Drucken::Spaltenzeile> z;
    for (int k = 0; k < labels.size(); ++k) {
        const QString &l = labels.at(k);
        // A label is the name followed by the class in brackets. Without a bracket auf is -1 and
        // the whole label counts as the name.
        const int auf = l.indexOf(QLatin1Char('('));
        Drucken::Spaltenzeile m;
        m.links = QString::number(k + 1) + QLatin1Char('.');
        // The list of names may be shorter than the member list, so the index is checked first. A
        // missing or empty name falls back to the label, whose name part then joins the number in
        // links.
        if (std::size_t(k) < kurs.namen.size() && !kurs.namen[std::size_t(k)].leer())
            m.name = kurs.namen[std::size_t(k)];
        else
            m.links += auf < 0 ? l : l.left(auf);
        // The last character is dropped only if it is the closing bracket: "(11a)" and "(11a" both
        // give "11a".
        if (auf >= 0)
            m.rechts = l.mid(auf + 1).chopped(l.endsWith(QLatin1Char(')')) ? 1 : 0);
        z.push_back(m);
    }
    // A course without a membership row shows two numbered empty lines.
    if (z.empty())
        z = {{QStringLiteral("1."), {}}, {QStringLiteral("2."), {}}};
    return z;
}

bool hoeheresNiveau(const Kurs &k) { return k.kursArt.compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0; }

} // namespace

// ---- Course lists of a subject ----

FachDaten ladeFach(const QString &jahrgang, const QString &code, const QString &stufe, const QStringList &sportCodes)
{
    FachDaten d;
    d.stufe = stufe;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    // An empty code returns before any query; the empty course list then leads to the message that
    // nothing was printed.
    if (code.isEmpty())
        return d;
    // One load per kind, because this order becomes the order of the columns.
    for (const char *art : {"K", "eA", "P", "S"}) {
        KursUebersicht::Auswahl a;
        a.jahrgang = jahrgang;
        a.fach = code;
        a.kursArt = QString::fromLatin1(art);
        a.nurBelegte = true;
        for (const Kurs &k : KursUebersicht::lade(a))
            d.kurse.push_back(k);
    }
    if (!d.kurse.empty()) {
        Berichte::Fachnamen namen(jahrgang);
        // A code on the sport list is looked up with 7, any other with 3. With no course found the
        // lookup is skipped altogether.
        d.fachname = namen.nameN(code, sportCodes.contains(code) ? 7 : 3);
        namen.meldeFehlende();
    }
    return d;
}

Drucken::Plan planeFach(const FachDaten &d, int fontSize, const Drucken::Seite &seite)
{
    Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(fontSize), seite);
    // A row of courses stays on its page while its last member line is at
    // most five lines above the page's end.
    satz.letzteZeile = std::min(seite.zeilen(satz.raster.zeilenhoehe) - 5, satz.letzteZeile);
    satz.gekuerzt = true;

    std::vector<Drucken::Spalte> spalten;
    for (const Kurs &k : d.kurse) {
        Drucken::Spalte s;
        // Course number 0 prints "nicht gesetzt" in place of code and number; the trimming lets a
        // padded 0 match too.
        s.kopf.links = k.kursNr.trimmed() == QLatin1String("0")
            ? QStringLiteral("nicht gesetzt")
            : (hoeheresNiveau(k) ? Fachkuerzel::erhoehtesKuerzel(k.fach) : k.fach) + QLatin1Char(' ') + k.kursNr.trimmed();
        // Without a teacher the right side stays empty rather than showing "()".
        if (!k.lehrer.isEmpty())
            s.kopf.rechts = QLatin1Char('(') + k.lehrer + QLatin1Char(')');
        s.zeilen = mitglieder(k);
        spalten.push_back(s);
    }
    // No column sets a band key here, in contrast to planeBloecke, where it carries the block
    // number.
    std::vector<Drucken::Band> baender = Drucken::inBaender(spalten, satz.raster.spalten, false);
    for (Drucken::Band &b : baender)
        b.kopf = {QStringLiteral("Fach ") + d.fachname, d.stufe + QStringLiteral(" - Jahrgang ") + d.jahrgang, Drucken::stand(d.heute)};
    Drucken::Plan plan(seite.massstab);
    Drucken::planeBaender(plan, baender, satz, 0);
    return plan;
}

// ---- Courses block by block ----

namespace {
// Drops sign and fraction and applies the limit while the value is still a double, so a huge entry
// cannot overflow the int. -3.7 becomes 3 and 250 becomes 21.
int ganz(double v) { return int(std::min<double>(std::trunc(std::fabs(v)), MaxBlock)); }
} // namespace

Bereich bereich(const QString &von, const QString &bis)
{
    Bereich b;
    b.von = std::max(1, ganz(globalsModule::zahlAmAnfang(von)));
    b.bis = ganz(globalsModule::zahlAmAnfang(bis));
    // Must come before the swap: From 15 with To 0 first becomes 15 to 13 and then 13 to 15.
    if (b.bis == 0)
        b.bis = 13;
    if (b.bis < b.von)
        std::swap(b.von, b.bis);
    return b;
}

std::vector<int> bloecke(const Bereich &b, const std::function<bool(int)> &hatKurse)
{
    std::vector<int> folge;
    // Keeps the first place of a number. The range may itself reach into the halves: 1 to 14 with
    // courses in 14 would otherwise list 14 twice, once after block 1 and once at the end.
    auto dazu = [&](int n) {
        if (std::find(folge.begin(), folge.end(), n) == folge.end())
            folge.push_back(n);
    };
    // Example: the range 1 to 2 with courses in 14 and 17 gives 1, 14, 2, 17. A whole block is
    // listed even without courses, a half of it only with some.
    for (int n = b.von; n <= b.bis; ++n) {
        dazu(n);
        if (n <= 4)
            for (int h : {2 * n + 12, 2 * n + 13})
                if (hatKurse(h))
                    dazu(h);
    }
    return folge;
}

QString blockname(int block)
{
    return block <= 13 ? QStringLiteral("%1").arg(block, 2, 10, QLatin1Char('0')) : BlockungsMethoden::nameBlo(block);
}

BlockDaten ladeBloecke(const QString &jahrgang, const Bereich &b, const QString &stufe)
{
    BlockDaten d;
    d.stufe = stufe;
    d.jahrgang = jahrgang;
    d.heute = QDate::currentDate();
    // Art 7 is left out here and in both queries below, so that all three agree on which courses
    // count.
    auto auswahl = [&](int block) {
        KursUebersicht::Auswahl a;
        a.jahrgang = jahrgang;
        a.block = block;
        a.ohneArt = 7;
        return a;
    };
    // Asked only for the halves of blocks 1 to 4, so at most eight small queries run.
    const auto hatKurse = [&](int block) {
        return Db::scalar(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND Blocknummer = ? AND Art <> 7 LIMIT 1"),
                          {jahrgang, block})
            .isValid();
    };
    for (int block : bloecke(b, hatKurse))
        for (const Kurs &k : KursUebersicht::lade(auswahl(block)))
            d.kurse.push_back(k);
    // Tells two empty results apart: a year group without courses, and one whose courses lie
    // outside the chosen blocks. The query is skipped when courses were loaded.
    d.kurseGefunden = !d.kurse.empty()
        || Db::scalar(QStringLiteral("SELECT 1 FROM Kurse WHERE Jahrgang = ? AND Art <> 7 LIMIT 1"), {jahrgang}).isValid();
    return d;
}

Drucken::Plan planeBloecke(const BlockDaten &d, int fontSize, const Drucken::Seite &seite)
{
    Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(fontSize), seite);
    satz.start = 1;
    satz.gekuerzt = true;
    satz.mitgliedBreite = satz.raster.spaltenbreite - 10;

    std::vector<Drucken::Spalte> spalten;
    for (const Kurs &k : d.kurse) {
        Drucken::Spalte s;
        // The block number as band key. The heading below reads it back from the first column of a
        // band, so that column speaks for the whole band.
        s.band = QString::number(k.block);
        s.kopf.links = (hoeheresNiveau(k) ? Fachkuerzel::erhoehtesKuerzel(k.fach) : k.fach) + QLatin1Char(' ') + k.kursNr + QLatin1Char(' ');
        s.kopf.rechts = QLatin1Char('(') + k.lehrer + QLatin1Char(')');
        s.zeilen = mitglieder(k);
        spalten.push_back(s);
    }
    std::vector<Drucken::Band> baender = Drucken::inBaender(spalten, satz.raster.spalten, false);
    for (Drucken::Band &b : baender)
        b.kopf = {QStringLiteral("Block ") + blockname(b.spalten.front().band.toInt()),
                  d.stufe + QStringLiteral(" - Jahrgang ") + d.jahrgang, Drucken::stand(d.heute)};
    Drucken::Plan plan(seite.massstab);
    Drucken::planeBaender(plan, baender, satz, satz.start);
    return plan;
}

} // namespace Kurslisten

void DruckFachWahl(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    const int schrift = globalsModule::FontSize;
    berichtLaufen(
        g, w, h, 550,
        [&] {
            const Jahrgang jg = Jahrgang::laden(a.fenster.jahrgang);
            return Kurslisten::ladeFach(a.fenster.jahrgang, a.text, jg.stufe, jg.liste(7));
        },
        [schrift](const Kurslisten::FachDaten &d, const Drucken::Seite &seite) { return Kurslisten::planeFach(d, schrift, seite); },
        [&](const Kurslisten::FachDaten &d) {
            return d.kurse.empty() ? QStringLiteral("Im Jahrgang %1 hat das Fach %2 keinen Kurs mit Schülern; es wurde nichts "
                                                    "gedruckt.")
                                         .arg(a.fenster.jahrgang, a.text)
                                   : QString();
        });
}

void DruckKursUeb(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    const int schrift = globalsModule::FontSize;
    // Worked out before the run because loader and messages share it; the messages therefore name
    // the corrected limits, not the typed ones.
    const Kurslisten::Bereich b = Kurslisten::bereich(a.fenster.bloVon, a.fenster.bloBis);
    berichtLaufen(
        g, w, h, 550, [&] { return Kurslisten::ladeBloecke(a.fenster.jahrgang, b, Jahrgang::laden(a.fenster.jahrgang).stufe); },
        [schrift](const Kurslisten::BlockDaten &d, const Drucken::Seite &seite) { return Kurslisten::planeBloecke(d, schrift, seite); },
        [&](const Kurslisten::BlockDaten &d) {
            // Columns without members would print only their heads.
            const bool mitSchuelern = std::any_of(d.kurse.cbegin(), d.kurse.cend(),
                                                  [](const Kurslisten::Kurs &k) { return !k.members.isEmpty(); });
            // The checks go from the widest cause to the narrowest. In another order a year group
            // without any course would be reported as having none in these blocks.
            if (!d.kurseGefunden)
                return QStringLiteral("Im Jahrgang %1 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.")
                    .arg(a.fenster.jahrgang);
            if (d.kurse.empty())
                return QStringLiteral("Im Jahrgang %1 ist in den Blöcken %2 bis %3 kein Kurs gesetzt; es wurde nichts gedruckt.")
                    .arg(a.fenster.jahrgang)
                    .arg(b.von)
                    .arg(b.bis);
            if (!mitSchuelern)
                return QStringLiteral("Im Jahrgang %1 sind in den Kursen der Blöcke %2 bis %3 noch keine Schüler; es wurde "
                                      "nichts gedruckt.")
                    .arg(a.fenster.jahrgang)
                    .arg(b.von)
                    .arg(b.bis);
            return QString();
        });
}

} // namespace OStAuswertung
