/*
 * Reads lower-secondary courses and turns them into printed reports, each in three steps. A lade
 * function gathers the courses into a plain struct, a plane function turns that struct into
 * drawing steps without a query, and a Druck function hands both to the shared runner together
 * with the sentence to show when nothing can be printed. Three of the reports go through
 * KursSpalte columns, mitgliedZeilen and planeSpalten, while the block overview and the single
 * course lists place their own text. Member labels and print names travel as two lists matched by
 * index, so both must come from the same course with the same class filter.
 */
#include "reports/SekIKurse.h"

#include "app/Preferences.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"
#include "common/text/Namensform.h"
#include "reports/SekIDaten.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace SekIBerichte {

namespace {

using Drucken::Plan;
using Drucken::Seite;

QString jahrgangMitte(const QString &jahrgang) { return QStringLiteral("Jahrgang ") + jahrgang; }

QString keinKursGeblockt(const QString &jahrgang)
{
    return nichtsGedruckt(jahrgang, QStringLiteral("ist in diesem Bereich noch kein Kurs in einen Block gesetzt"));
}

QString keineKurse(const QString &jahrgang, const QString &fach)
{
    return nichtsGedruckt(jahrgang, QStringLiteral("hat das Fach %1 in diesem Bereich keine Kurse").arg(fach));
}

QString keineKurseImBereich(const QString &jahrgang)
{
    return nichtsGedruckt(jahrgang, QStringLiteral("gibt es in diesem Bereich keine Kurse"));
}

QString keinKursMitSchuelern(const QString &jahrgang, const QString &fach)
{
    return nichtsGedruckt(jahrgang, QStringLiteral("hat das Fach %1 keinen Kurs mit Schülern").arg(fach));
}

// Whether the area has courses of the kind, placed or not.
bool kurseDa(KursFilter f)
{
    // f is a copy, so the caller's filter keeps its own block and member settings for the real
    // read that follows. Members are left out because only the existence of a course counts.
    f.nurGeblockt = false;
    f.mitglieder = KursFilter::Keine;
    return !ladeKurse(f).empty();
}

// A heading label "Deu 2 (ABC)" split at its first "(", after its first "/".
Drucken::Spaltenzeile kopfTeile(const QString &label)
{
    // The "/" is cut away first, so a "(" in front of it plays no part. "X/Deu 2 (ABC)" becomes
    // "Deu 2 (ABC)" and then "Deu 2 " and "(ABC)"; the left part keeps its trailing blank, which
    // separates the two parts in print.
    const int strich = label.indexOf(QLatin1Char('/'));
    const QString text = strich < 0 ? label : label.mid(strich + 1);
    const int klammer = text.indexOf(QLatin1Char('('));
    if (klammer < 0)
        return {text, QString()};
    return {text.left(klammer), text.mid(klammer)};
}

// Gives "Deu 2 (ABC)". kopfTeile looks for this bracket, so a change of the format here also
// changes where headings are split.
QString kursLabel(const Kurs &k, const QString &fach)
{
    return fach + QLatin1Char(' ') + k.kursNr + QStringLiteral(" (") + k.lehrer + QLatin1Char(')');
}

// Which bands are filled with bare heading rules up to a full band.
enum class Fuellen { Keine, Alle, Letzte };

// Course columns in bands onto the plan, each band headed by its left text,
// the year group and the date.
void planeSpalten(Plan &plan, const std::vector<KursSpalte> &spalten, const KursSpaltenDaten &d, const Seite &seite,
                  Fuellen fuellen, const std::function<QString(const Drucken::Band &)> &links)
{
    // The font size and the page together decide how many columns one band holds; the same satz
    // must serve both the splitting into bands and the drawing.
    const Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(d.fontSize), seite);
    std::vector<Drucken::Spalte> s;
    for (const KursSpalte &k : spalten)
        s.push_back({{k.links, k.rechts}, mitgliedZeilen(k), k.band});
    std::vector<Drucken::Band> baender = Drucken::inBaender(s, satz.raster.spalten, fuellen == Fuellen::Alle);
    // The last band takes bare rules unless it stands alone for a key of its own.
    if (fuellen == Fuellen::Letzte && !baender.empty() && baender.back().spalten.front().band.isEmpty())
        baender.back().spalten.resize(std::size_t(satz.raster.spalten));
    // Heads are set only after the bands are final. The callback may read the band's first column,
    // as planeKursUeb does for the block number, so a band must hold at least one column.
    for (Drucken::Band &b : baender)
        b.kopf = {links(b), jahrgangMitte(d.jahrgang), Drucken::stand(d.datum)};
    Drucken::planeBaender(plan, baender, satz, 0);
}

// Date and font size are taken at load time and travel with the data, so one run shows the same
// values on all its pages.
KursSpaltenDaten spaltenDaten(const QString &jahrgang)
{
    KursSpaltenDaten d;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    d.fontSize = globalsModule::FontSize;
    return d;
}

// Leaves the rest at the defaults: every subject, placed or not, stored order, members of the year
// group and area. Callers then change only what differs for their report.
KursFilter filter(const QString &jahrgang, int art, const QString &kursArt)
{
    KursFilter f;
    f.jahrgang = jahrgang;
    f.art = art;
    f.kursArt = kursArt;
    return f;
}

} // namespace

// An empty list gives false too. Callers that have a separate sentence for "no courses" must
// therefore test for the empty list before asking this.
bool mitSchuelern(const std::vector<KursSpalte> &spalten)
{
    return std::any_of(spalten.cbegin(), spalten.cend(), [](const KursSpalte &s) { return !s.mitglieder.isEmpty(); });
}

std::vector<Drucken::Spaltenzeile> mitgliedZeilen(const KursSpalte &s)
{
    std::vector<Drucken::Spaltenzeile> out;
    // The flag decides here, not the length of mitglieder: a column with the flag unset and no
    // labels gets no lines at all.
    if (s.ohneZeilen) {
        out.push_back({QStringLiteral("1."), QString()});
        out.push_back({QStringLiteral("2."), QString()});
        return out;
    }
    for (int m = 0; m < s.mitglieder.size(); ++m) {
        QString label = s.mitglieder.at(m);
        // A special-needs mark stands after the name, not after the class.
        const bool stern = label.endsWith(QLatin1Char('*'));
        // The mark has to go before the split, since the label must end with its class bracket:
        // "Meier, Anna(7a)*" becomes "Meier, Anna(7a)", then the name "Meier, Anna" and the class
        // "7a".
        if (stern)
            label.chop(1);
        const Geteilt t = teile(label);
        Drucken::Spaltenzeile z;
        z.links = QString::number(m + 1) + QLatin1Char('.');
        z.rechts = t.klasse;
        const QString mark = stern ? QStringLiteral("*") : QString();
        // namen may be shorter than mitglieder or hold empty entries. Such a member falls back to
        // the text from the label, so as third member the example above gives "3.Meier, Anna*";
        // otherwise the mark goes into danach, behind the separately drawn name.
        if (std::size_t(m) < s.namen.size() && !s.namen[std::size_t(m)].leer()) {
            z.name = s.namen[std::size_t(m)];
            z.danach = mark;
        } else {
            z.links += t.name + mark;
        }
        out.push_back(z);
    }
    return out;
}

// ---- Block overview ----

BlockungDaten ladeBlockung(const QString &jahrgang, const QString &bezeichnung, const QString &fuer, int art)
{
    BlockungDaten d;
    d.titel = QStringLiteral("Blockung der ") + bezeichnung + QLatin1Char(' ') + fuer;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    KursFilter f;
    f.jahrgang = jahrgang;
    f.art = art;
    // Any art other than 1 and 2 ends up as "K", while f.art still carries the value passed in; a
    // course must match both.
    f.kursArt = art == 1 ? QStringLiteral("WP12") : art == 2 ? QStringLiteral("WP34") : QStringLiteral("K");
    f.nurGeblockt = true;
    f.ordnung = KursFilter::NachBlock;
    // The overview prints the stored course size only, so the membership rows need not be read.
    f.mitglieder = KursFilter::Keine;
    // Asked separately because the read below returns placed courses only; an empty result there
    // could not tell "no courses" from "none placed yet".
    d.kurseGefunden = kurseDa(f);
    Fachnamen namen(jahrgang);
    // Grouping compares each course with the last block only, so it depends on the order by block.
    // Blocks 3, 3, 14 give two entries, "3" with two courses and "14" with one; unsorted rows
    // would list a block twice.
    for (const Kurs &k : ladeKurse(f)) {
        const QString nr = QString::number(k.block);
        if (d.bloecke.empty() || d.bloecke.back().nummer != nr)
            d.bloecke.push_back({nr, {}});
        d.bloecke.back().kurse.push_back({k.kursArt + QLatin1Char(' ') + namen.nameN(k.fach, 3) + QLatin1Char(' ')
                                              + k.kursNr + QLatin1Char(' '),
                                          k.lehrer, k.groesse});
    }
    namen.meldeFehlende();
    return d;
}

Plan planeBlockung(const BlockungDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    if (d.bloecke.empty())
        return plan;
    // W is the width of one of two block columns, and c counts from 1. With a layout width of 600,
    // W is 270, column 1 runs from 20 to 290 and column 2 from 300 to 570.
    const qint64 W = (layoutBreite(seite) - 60) / 2;
    auto links = [&](int c) { return (W + 10) * c + 10 - W; };
    // The last row whose text stays on the paper.
    const qint64 letzte = std::min(seite.layoutHoehe() / 14 - 1, seite.letzteZeile(14));

    plan.kopf({d.titel, jahrgangMitte(d.jahrgang), Drucken::stand(d.datum), 20, 550}, 20);
    plan.linie(20, 22, 550, 22);
    // titel must stay parallel to d.bloecke: the index b handed to eintrag picks the block there,
    // and the count given here bounds k.
    std::vector<Drucken::Blocktitel> titel;
    for (const Block &b : d.bloecke)
        titel.push_back({b.nummer, qsizetype(b.kurse.size())});
    Drucken::Blockpaare satz;
    satz.letzteZeile = letzte;
    // The callbacks hold references to W, plan and d, so satz is only usable within this call.
    satz.links = links;
    satz.titelEnde = [&](int c) { return (W + 10) * c + 10; };
    satz.eintrag = [&](std::size_t b, int c, qsizetype k, qint64 y) {
        const BlockKurs &kurs = d.bloecke[b].kurse[std::size_t(k)];
        // Label, size and teacher code never run into each other: the size
        // ends left of a teacher column wide enough for a code, and where a
        // code is wider still, the line is drawn smaller.
        const std::size_t ab = plan.anzahl();
        // With W = 270 and c = 1 the label has 20 to 230, the size ends at 252 and the teacher
        // code at 280. A change to one of these offsets has to keep the others apart.
        plan.passend(links(c), y, W - 60, QString::number(k + 1) + QLatin1Char('.') + kurs.label);
        plan.rechts((W + 10) * c - 28, y, QString::number(kurs.groesse));
        plan.rechts((W + 10) * c, y, kurs.lehrer);
        // ab was taken before the first of the three texts, so the group covers exactly this
        // entry; a step added in between would join it.
        plan.zusammen(ab);
    };
    Drucken::planeBlockpaare(plan, titel, satz, 2);
    return plan;
}

void DruckBlockung(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &bezeichnung,
                   const QString &fuer, int art)
{
    fuehreAus<BlockungDaten>(g, w, h, [&] { return ladeBlockung(jahrgang, bezeichnung, fuer, art); }, planeBlockung,
                             [&](const BlockungDaten &d) {
                                 // The wider reason comes first, since an area without courses has
                                 // no blocks either. An empty string means there is something to
                                 // print.
                                 return !d.kurseGefunden   ? keineKurseImBereich(jahrgang)
                                     : d.bloecke.empty() ? keinKursGeblockt(jahrgang)
                                                         : QString();
                             });
}

// ---- Courses by block ----

KursSpaltenDaten ladeKursUeb(const QString &jahrgang, const QString &kursArt, int art)
{
    KursSpaltenDaten d = spaltenDaten(jahrgang);
    KursFilter f = filter(jahrgang, art, kursArt);
    f.nurGeblockt = true;
    f.ordnung = KursFilter::NachBlock;
    // Must see the area's courses whether placed or not, which kurseDa ensures by resetting
    // nurGeblockt in its copy.
    d.kurseGefunden = kurseDa(f);
    Fachnamen namen(jahrgang);
    for (const Kurs &k : ladeKurse(f)) {
        KursSpalte s;
        s.links = namen.name(k.fach) + QStringLiteral("  ") + k.kursNr + QLatin1Char(' ');
        s.rechts = QLatin1Char('(') + k.lehrer + QLatin1Char(')');
        // labels and namen are called on the same course without a class filter, so entry m in one
        // list is the same member as entry m in the other.
        s.mitglieder = labels(k);
        s.namen = SekIBerichte::namen(k);
        s.ohneZeilen = k.mitglieder.empty();
        // A change of this text starts a new band. Courses of one block stay together only because
        // they were read in block order.
        s.band = QString::number(k.block);
        d.spalten.push_back(s);
    }
    namen.meldeFehlende();
    return d;
}

Plan planeKursUeb(const KursSpaltenDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    // The first column can speak for the whole band because a band never mixes two block numbers.
    planeSpalten(plan, d.spalten, d, seite, Fuellen::Keine,
                 [](const Drucken::Band &b) { return QStringLiteral("Block ") + b.spalten.front().band; });
    return plan;
}

void DruckKursUeb(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &kursArt, int art)
{
    // Columns without members would print only their heads.
    fuehreAus<KursSpaltenDaten>(g, w, h, [&] { return ladeKursUeb(jahrgang, kursArt, art); }, planeKursUeb,
                                [&](const KursSpaltenDaten &d) {
                                    // The order matters: mitSchuelern is also false without any
                                    // columns, so the two tests before it must catch that case to
                                    // give the right sentence.
                                    return !d.kurseGefunden       ? keineKurseImBereich(jahrgang)
                                        : d.spalten.empty()        ? keinKursGeblockt(jahrgang)
                                        : !mitSchuelern(d.spalten) ? nichtsGedruckt(jahrgang, QStringLiteral(
                                                                                                  "sind in den Kursen der Blöcke noch keine Schüler"))
                                                                   : QString();
                                });
}

// ---- One subject's courses ----

KursSpaltenDaten ladeFachWahl(const QString &jahrgang, const QString &fach, const QString &kursArt, int art)
{
    KursSpaltenDaten d = spaltenDaten(jahrgang);
    KursFilter f = filter(jahrgang, art, kursArt);
    f.fach = fach;
    const std::vector<Kurs> kurse = ladeKurse(f);
    // Returns before any subject name is looked up; the empty column list is what DruckFachWahl
    // turns into its sentence. kurseGefunden plays no part in this report.
    if (kurse.empty())
        return d;
    Fachnamen namen(jahrgang);
    d.kopf = QStringLiteral("Fach ") + namen.nameN(fach, 3);
    for (const Kurs &k : kurse) {
        // The column heads carry the subject code as passed in, "Deu 2 " and "(ABC)", while the
        // looked-up name appears in the band head.
        const Drucken::Spaltenzeile teile = kopfTeile(kursLabel(k, fach));
        KursSpalte s;
        s.links = teile.links;
        s.rechts = teile.rechts;
        s.mitglieder = labels(k);
        s.namen = SekIBerichte::namen(k);
        s.ohneZeilen = k.mitglieder.empty();
        d.spalten.push_back(s);
    }
    namen.meldeFehlende();
    return d;
}

Plan planeFachWahl(const KursSpaltenDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    planeSpalten(plan, d.spalten, d, seite, Fuellen::Alle, [&d](const Drucken::Band &) { return d.kopf; });
    return plan;
}

void DruckFachWahl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &fach,
                   const QString &kursArt, int art)
{
    fuehreAus<KursSpaltenDaten>(g, w, h, [&] { return ladeFachWahl(jahrgang, fach, kursArt, art); }, planeFachWahl,
                                [&](const KursSpaltenDaten &d) {
                                    return d.spalten.empty()        ? keineKurse(jahrgang, fach)
                                        : !mitSchuelern(d.spalten) ? keinKursMitSchuelern(jahrgang, fach)
                                                                   : QString();
                                });
}

// ---- Single course lists ----

FachKursDaten ladeFachKurs(const QString &bezeichnung, const QString &fach, const QString &kursArt, int art,
                           const QString &jahrgang)
{
    FachKursDaten d;
    d.fontSize = globalsModule::FontSize;
    KursFilter f = filter(jahrgang, art, kursArt);
    f.fach = fach;
    // Takes every membership row of the course number, not just those of the year group and area
    // as the column reports do, so the two kinds of list can differ in length.
    f.mitglieder = KursFilter::AlleZeilen;
    Fachnamen namen(jahrgang);
    // Drops the last letter to get the singular: "Kurse" becomes "Kurs". An empty text stays
    // empty.
    const QString einzahl = bezeichnung.left(bezeichnung.size() - 1);
    // Remembers the display name by teacher code, so a teacher with several courses is looked up
    // once per run.
    QHash<QString, QString> lehrer;
    for (const Kurs &k : ladeKurse(f)) {
        const int nr = Preferences::leadingInt(k.kursNr);
        if (nr <= 0)
            continue; // the base course gets no page
        if (!lehrer.contains(k.lehrer))
            lehrer.insert(k.lehrer, globalsModule::lehrername(k.lehrer));
        // The mark is asked for in the labels only. It stands behind the class bracket there and
        // is printed with the class, so the names need none.
        d.kurse.push_back({einzahl + QLatin1Char(' ') + namen.name(k.fach) + QLatin1Char(' ') + QString::number(nr),
                           lehrer.value(k.lehrer), labels(k, true), SekIBerichte::namen(k)});
    }
    namen.meldeFehlende();
    return d;
}

Plan planeFachKurs(const FachKursDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    // Height of one member row: font size 10 gives rows of 15 units.
    const qint64 h = d.fontSize + 5;
    // The last member line whose text and rule stay on the page.
    const qint64 grenze = seite.layoutHoehe() - 30;
    bool erste = true;
    for (const EinzelKurs &k : d.kurse) {
        auto kopf = [&] {
            plan.fett(true);
            plan.groesse(d.fontSize + 4);
            plan.text(50, 44, k.kopf);
            plan.text(50, 64, k.lehrer);
            plan.groesse(0);
            plan.fett(false);
            plan.linie(45, 75, 550, 75);
        };
        if (!erste)
            plan.neueSeite();
        erste = false;
        kopf();
        // n counts the rows on the current page and sets their height, while i runs through the
        // whole course, so the printed numbers go on after a page break.
        qint64 n = 0;
        for (int i = 0; i < k.mitglieder.size(); ++i) {
            // With a layout height of 800 the limit is 770: row 46 ends at 46 * 15 + 78 = 768 and
            // fits, row 47 would end at 783 and turns the page. Without n > 0 a page too low for
            // even one row would leave a heading with no member under it.
            if ((n + 1) * h + 78 > grenze && n > 0) {
                // Closes the column rule at the last row of the full page; this must happen before
                // neueSeite, while n still belongs to that page.
                plan.linie(205, 75, 205, n * h + 78);
                plan.neueSeite();
                kopf();
                n = 0;
            }
            ++n;
            const qint64 y = n * h + 76;
            // Set anew for each row because kopf changes the size when it heads a further page.
            plan.groesse(d.fontSize - 2);
            mitgliedZeichnen(plan, y, i + 1, k.mitglieder.at(i),
                             std::size_t(i) < k.namen.size() ? k.namen[std::size_t(i)] : Drucken::Name {});
            plan.linie(45, n * h + 78, 550, n * h + 78);
        }
        plan.groesse(0);
        // On the course's last page the column rule runs 22 units past the last row. With no
        // members it still goes from 75 to 100.
        plan.linie(205, 75, 205, n * h + 100);
    }
    return plan;
}

void mitgliedZeichnen(Plan &plan, qint64 y, int nr, const QString &label, const Drucken::Name &name)
{
    plan.rechts(60, y, QString::number(nr) + QLatin1Char('.'));
    // "Meier, Anna(7a)*" puts "Meier, Anna" at 62 and "(7a)*" at 180, so a mark behind the bracket
    // moves along with the class.
    const qsizetype klammer = label.indexOf(QLatin1Char('('));
    // A given name replaces the label's own name part and gets 114 units, which leaves a gap of 4
    // before the class. Without a bracket the whole label counts as the name and nothing is drawn
    // at 180.
    if (!name.leer())
        plan.name(62, y, 180 - 62 - 4, name);
    else
        plan.text(62, y, klammer < 0 ? label : label.left(klammer));
    if (klammer >= 0)
        plan.text(180, y, label.mid(klammer));
}

// The year group comes first here but last in ladeFachKurs. All the text arguments are QStrings,
// so a mixed-up order would still compile.
void DruckFachKurs(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QString &bezeichnung,
                   const QString &fach, const QString &kursArt, int art)
{
    // A course without students gets no page (it would show only its
    // head); it is named.
    OStAuswertung::briefeLaufen(
        g, w, h, 550, [&] { return ladeFachKurs(bezeichnung, fach, kursArt, art, jahrgang); }, planeFachKurs,
        [&](const FachKursDaten &d) { return d.kurse.empty() ? keineKurse(jahrgang, fach) : QString(); },
        [](FachKursDaten &d) { return Drucken::ohneSchuelerAuslassen(d.kurse); });
}

// ---- Courses of chosen classes ----

bool PruefKursKlasse(qint64 kursNummer, const QString &klasse)
{
    // Finds the student by number alone, whatever year group the row belongs to. Classes are
    // compared in code rather than in the query, so the rule of gleicheKlasse applies; a course
    // without members gives false.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT s.Klasse FROM SchKurse sk JOIN Schueler s ON s.SchNummer = "
                                          "sk.SchNummer WHERE sk.KursNummer = ?"),
                           {kursNummer});
    while (Db::next(q))
        if (Namensform::gleicheKlasse(q.value(0).toString(), klasse))
            return true;
    return false;
}

namespace {
// The classes (lower case) of every member of the courses of a section, by
// course number: what PruefKursKlasse asks of each course, in one query.
QHash<qint64, QSet<QString>> klassenDerKurse(const QString &jahrgang, const Abschnitt &a)
{
    // DISTINCT returns a class once per course, however many of its students attend. A course
    // without members has no entry, and a lookup then yields an empty set.
    QHash<qint64, QSet<QString>> out;
    QSqlQuery q = Db::exec(QStringLiteral("SELECT DISTINCT k.KursNummer, s.Klasse FROM Kurse k JOIN SchKurse sk ON "
                                          "sk.KursNummer = k.KursNummer JOIN Schueler s ON s.SchNummer = sk.SchNummer "
                                          "WHERE k.Jahrgang = ? AND k.KursArt = ? AND k.Art = ?"),
                           {jahrgang, QString::fromLatin1(a.kursArt), a.art});
    // The classes are stored as keys from klassenSchluessel, so a lookup has to pass its class
    // through the same function.
    while (Db::next(q))
        out[q.value(0).toLongLong()].insert(Namensform::klassenSchluessel(q.value(1).toString()));
    return out;
}
} // namespace

KursUebKlDaten ladeKursUebKl(const QString &jahrgang, const QStringList &klassen, const std::array<bool, 5> &was)
{
    KursUebKlDaten d;
    d.jahrgang = jahrgang;
    d.datum = QDate::currentDate();
    d.fontSize = globalsModule::FontSize;
    Fachnamen namen(jahrgang);
    struct Abschnittsdaten {
        std::vector<Kurs> kurse;
        QHash<qint64, QSet<QString>> klassen;
    };
    // Courses and class sets are read once per ticked area, before the loop over the classes;
    // choosing more classes costs no further course queries.
    std::vector<Abschnittsdaten> abschnitte;
    for (std::size_t i = 0; i < Abschnitte.size(); ++i) {
        // was and Abschnitte share their index, so the ticks must keep the order of that table.
        if (!was[i])
            continue;
        abschnitte.push_back({ladeKurse(filter(jahrgang, Abschnitte[i].art, QString::fromLatin1(Abschnitte[i].kursArt))),
                              klassenDerKurse(jahrgang, Abschnitte[i])});
    }
    for (const QString &klasse : klassen) {
        KlassenUebersicht u;
        u.klasse = klasse;
        for (const Abschnittsdaten &a : abschnitte)
            for (const Kurs &k : a.kurse) {
                // The test uses the class sets, which cover every membership row of the course
                // number, whereas k.mitglieder holds only the rows of the year group and area. A
                // course can therefore pass and still have no label for this class.
                if (!a.klassen.value(k.nummer).contains(Namensform::klassenSchluessel(klasse)))
                    continue;
                const QString label = kursLabel(k, k.fach);
                const int strich = label.indexOf(QLatin1Char('/'));
                const Drucken::Spaltenzeile teile = kopfTeile(label);
                KursSpalte s;
                // A "/" in the label puts the course into a band of its own.
                s.band = strich < 0 ? QString() : label.left(strich).trimmed();
                s.links = teile.links;
                s.rechts = teile.rechts;
                // Takes the first three characters as the subject code: "Deu 2 " splits into "Deu"
                // and " 2 ", and the code is replaced by its name. This needs the code to stand at
                // the very start, after a possible "/" part has been cut off.
                if (!s.rechts.isEmpty()) // the subject's name for its code
                    s.links = namen.name(s.links.left(3)) + QLatin1Char(' ') + s.links.mid(3);
                s.ohneZeilen = k.mitglieder.empty();
                if (!s.ohneZeilen) {
                    // Both calls must get the same class, or the names would slip against the
                    // labels.
                    s.mitglieder = labels(k, true, klasse);
                    s.namen = SekIBerichte::namen(k, klasse);
                }
                u.spalten.push_back(s);
            }
        // A class without any course is kept here as an empty entry, so that DruckKursUebKl can
        // name it.
        d.klassen.push_back(u);
    }
    namen.meldeFehlende();
    return d;
}

Plan planeKursUebKl(const KursUebKlDaten &d, const Seite &seite)
{
    Plan plan(seite.massstab);
    // spaltenDaten fills in the present date and font size; both are overwritten at once with the
    // values from loading, so the plan depends on d alone.
    KursSpaltenDaten kopf = spaltenDaten(d.jahrgang);
    kopf.datum = d.datum;
    kopf.fontSize = d.fontSize;
    bool erste = true;
    for (const KlassenUebersicht &u : d.klassen) {
        // The break comes before each further class rather than after each one, so no blank page
        // trails the last.
        if (!erste)
            plan.neueSeite();
        erste = false;
        planeSpalten(plan, u.spalten, kopf, seite, Fuellen::Letzte,
                     [&u](const Drucken::Band &) { return QStringLiteral("Klasse ") + u.klasse; });
    }
    return plan;
}

void DruckKursUebKl(QPainter *&g, qint64 w, qint64 h, const QString &jahrgang, const QStringList &klassen,
                    const std::array<bool, 5> &was)
{
    // A class without courses in the ticked areas gets no page; it is named.
    OStAuswertung::briefeLaufen(
        g, w, h, 550, [&] { return ladeKursUebKl(jahrgang, klassen, was); }, planeKursUebKl,
        [&](const KursUebKlDaten &d) {
            // Empty here means that no class was chosen, since loading adds an entry for every
            // chosen one. Classes without courses are dealt with in the next step.
            return d.klassen.empty() ? nichtsGedruckt(jahrgang, QStringLiteral("ist keine Klasse gewählt")) : QString();
        },
        [](KursUebKlDaten &d) {
            // Sorts the classes into those to print and a sentence for each one left out. The kept
            // ones stay in the order chosen.
            QStringList weg;
            std::vector<KlassenUebersicht> mit;
            for (KlassenUebersicht &u : d.klassen) {
                if (u.spalten.empty())
                    weg << QStringLiteral("Die Klasse %1 hat in den gewählten Bereichen keine Kurse: nicht gedruckt.").arg(u.klasse);
                else
                    mit.push_back(std::move(u));
            }
            // The kept entries were moved out of d.klassen, so it must be replaced before anyone
            // reads it again. It may end up empty when no chosen class has a course.
            d.klassen = std::move(mit);
            return weg;
        });
}

} // namespace SekIBerichte
