/*
 * Lists the courses of an area by the block they are placed in, with a size total per block. lade
 * reads the courses, tabelle groups them into block entries, and plane sets each entry as a column
 * in bands, with raster giving columns and line height for the font size. DruckBlockung runs load
 * and plan through berichtLaufen and words the two cases in which nothing is printed. Block
 * numbers pass through blockVon first, and the index arithmetic in tabelle relies on its range 0
 * to 21.
 */
#include "reports/OStBlockung.h"

#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "reports/Fachnamen.h"
#include "reports/OStBerichte.h"
#include "reports/OStLauf.h"

#include <QSqlQuery>

#include <algorithm>
#include <cmath>

namespace OStAuswertung {

namespace Blockung {

namespace {
constexpr int MaxBlock = 21;
constexpr int Ganzbloecke = 13;
} // namespace

int blockVon(const QVariant &gespeichert)
{
    bool ok = false;
    const double v = gespeichert.toString().trimmed().toDouble(&ok);
    // Text such as "nan" or "inf" can parse as a number, and converting it to int would be
    // undefined, so it counts as no block.
    if (!ok || !std::isfinite(v))
        return 0;
    const double b = std::trunc(v);
    // Fractions are cut, not rounded: "3.7" gives 3, "0.9" gives 0 and "21.9" gives 21, while 22
    // is out of range and gives 0.
    return (b <= 0 || b > MaxBlock) ? 0 : int(b);
}

int doppelbloecke(const QVariant &blockZahl4) { return std::clamp(blockZahl4.toInt(), 0, 4); }

std::vector<Eintrag> tabelle(int z, const std::vector<Kurs> &kurse)
{
    z = std::clamp(z, 0, 4);
    std::vector<Eintrag> t;
    // Lays out three fixed entries per double block, the whole one and its halves. For z = 2 the
    // order is 1, 14, 15, 2, 16, 17; entries that get no course stay with empty zeilen.
    for (int d = 1; d <= z; ++d)
        for (int b : {d, 2 * d + 12, 2 * d + 13})
            t.push_back({b, {}, 0});
    for (const Kurs &k : kurse) {
        const int b = blockVon(k.block);
        if (b == 0)
            continue;
        std::size_t pos = t.size();
        // A double block and its halves have their places; a whole block
        // above Z, and a half of a double block above Z, an entry of its own.
        const int doppel = b > Ganzbloecke ? (b - 12) / 2 : b;
        // Block 17 belongs to double block (17 - 12) / 2 = 2; with z = 2 its place is 3 * 1 + 1 +
        // 1 = 5, the last of the six fixed entries. The formula must match the order pushed above.
        if (doppel <= z)
            pos = std::size_t(3 * (doppel - 1) + (b > Ganzbloecke ? 1 + b % 2 : 0));
        else
            for (std::size_t i = std::size_t(3 * z); i < t.size(); ++i)
                if (t[i].block == b)
                    pos = i;
        if (pos == t.size())
            t.push_back({b, {}, 0});
        Eintrag &e = t[pos];
        // The leading blank separates the text from the running number that plane puts in front,
        // and the bracket is where plane splits the line.
        e.zeilen << QLatin1Char(' ') + k.name + QLatin1Char(' ') + k.kursNr + QStringLiteral(" (") + k.lehrer
                + QStringLiteral(") ") + QString::number(k.groesse);
        e.summe += k.groesse;
    }
    return t;
}

Daten lade(const QString &jahrgang, int art, const QString &stufe)
{
    Daten d;
    d.jahrgang = jahrgang;
    d.stufe = stufe;
    d.heute = QDate::currentDate();
    const int z = doppelbloecke(Db::scalar(QStringLiteral("SELECT BlockZahl4 FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1"),
                                           {jahrgang}));
    std::vector<Kurs> kurse;
    Berichte::Fachnamen namen(jahrgang);
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Blocknummer, FachKuerzel, KursArt, KursNr, LehrerKuerzel, IFNULL(KursSchZ, 0) "
                                          "FROM Kurse WHERE Jahrgang = ? AND Art = ? ORDER BY Blocknummer, rowid"),
                           {jahrgang, art});
    while (Db::next(q)) {
        Kurs k;
        k.block = q.value(0);
        // Every row is named, placed or not, so a code missing from the
        // catalogue is told whatever its block.
        k.name = namen.nameN(q.value(1).toString(), katalogArt(art));
        if (q.value(2).toString().compare(QLatin1String("eA"), Qt::CaseInsensitive) == 0)
            k.name = k.name.toUpper();
        k.kursNr = q.value(3).toString();
        k.lehrer = q.value(4).toString();
        k.groesse = q.value(5).toLongLong();
        kurse.push_back(k);
    }
    namen.meldeFehlende();
    d.kurseGefunden = !kurse.empty();
    d.eintraege = tabelle(z, kurse);
    return d;
}

bool imBlock(const Daten &d)
{
    // Looking for lines is necessary, because with double blocks the fixed entries exist even if
    // no course is placed.
    return std::any_of(d.eintraege.cbegin(), d.eintraege.cend(), [](const Eintrag &e) { return !e.zeilen.isEmpty(); });
}

Drucken::Spaltenraster raster(int fontSize, qint64 seitenbreite)
{
    Drucken::Spaltenraster r;
    r.spalten = fontSize == 9 ? 4 : 3;
    r.zeilenhoehe = fontSize == 9 ? 10 : fontSize == 10 ? 12 : 14;
    // Fonts above the three set sizes need more room: size 14 gives 16.1, so 16 instead of 14,
    // while 9 and 10 keep their 10 and 12.
    r.zeilenhoehe = std::max(r.zeilenhoehe, int(std::lround(1.15 * fontSize)));
    // A width of 560 with three columns gives 500 / 3 - 10, cut to 156; four columns get 115.
    r.spaltenbreite = int(std::trunc(double(seitenbreite - 60) / r.spalten - 10));
    return r;
}

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite)
{
    // The grid is reckoned in layout units, so the page width is divided by the scale first.
    const qint64 breite = qint64(std::trunc(double(seite.breite) / seite.massstab));
    Drucken::Bandsatz satz = Drucken::Bandsatz::fuer(raster(fontSize, breite), seite);
    satz.start = 2;
    satz.neueSeiteZeile = 3;
    satz.mitgliedBreite = satz.raster.spaltenbreite - 12;
    const Drucken::Kopf kopf {QStringLiteral("Blockung"), QStringLiteral("Jahrgang ") + d.jahrgang + QStringLiteral(" - ") + d.stufe,
                              Drucken::stand(d.heute), 20, 550};
    // The heading again on every further page.
    satz.seitenkopf = [kopf](Drucken::Plan &plan) {
        plan.kopf(kopf, 20);
        plan.linie(20, 22, 550, 22);
    };

    std::vector<Drucken::Spalte> spalten;
    for (const Eintrag &e : d.eintraege) {
        Drucken::Spalte s;
        s.sichtbar = !e.zeilen.isEmpty();
        s.kopf = {QStringLiteral("Block ") + BlockungsMethoden::nameBlo(e.block), QString::number(e.summe)};
        for (int n = 0; n < e.zeilen.size(); ++n) {
            const QString &z = e.zeilen.at(n);
            const int klammer = z.indexOf(QLatin1Char('('));
            const QString nummer = QString::number(n + 1) + QLatin1Char('.');
            // " Mathe 1 (MU) 23" as the first line becomes "1. Mathe 1 " and "(MU) 23".
            s.zeilen.push_back({nummer + (klammer < 0 ? z : z.left(klammer)), klammer < 0 ? QString() : z.mid(klammer)});
        }
        spalten.push_back(s);
    }

    Drucken::Plan plan(seite.massstab);
    // Without a course in a block there is nothing (the run says so).
    if (!imBlock(d))
        return plan;
    satz.seitenkopf(plan);
    if (!spalten.empty())
        Drucken::planeBaender(plan, Drucken::inBaender(spalten, satz.raster.spalten, false), satz, satz.start);
    return plan;
}

} // namespace Blockung

void DruckBlockung(QPainter *&g, qint64 w, qint64 h, const Auftrag &a)
{
    // Read once, so the right edge computed here and the later plan use the same font size.
    const int schrift = globalsModule::FontSize;
    const Drucken::Spaltenraster r = Blockung::raster(schrift, w);
    // The heading line reaches to 550 even where the columns end earlier, so the edge is never set
    // below that.
    const qint64 rechts = std::max<qint64>(550, r.spaltenEnde(r.spalten));
    berichtLaufen(
        g, w, h, rechts,
        [&] { return Blockung::lade(a.fenster.jahrgang, a.fenster.art, Jahrgang::laden(a.fenster.jahrgang).stufe); },
        [schrift](const Blockung::Daten &d, const Drucken::Seite &seite) { return Blockung::plane(d, schrift, seite); },
        [&](const Blockung::Daten &d) {
            // Has to come first: without courses imBlock is false as well, and the message about
            // unplaced courses would be wrong.
            if (!d.kurseGefunden)
                return QStringLiteral("Im Jahrgang %1 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.")
                    .arg(a.fenster.jahrgang);
            // Courses, but none in a block: the page would hold only its
            // heading.
            if (!Blockung::imBlock(d))
                return QStringLiteral("Im Jahrgang %1 ist in diesem Bereich noch kein Kurs in einen Block gesetzt; es wurde "
                                      "nichts gedruckt.")
                    .arg(a.fenster.jahrgang);
            return QString();
        });
}

} // namespace OStAuswertung
