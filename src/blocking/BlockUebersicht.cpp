#include "blocking/BlockUebersicht.h"

#include "blocking/BlockFenster.h"
#include "common/db/globalsModule.h"
#include "common/print/Berichtslauf.h"
#include "common/print/Drucken.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/Kurzname.h"
#include "common/text/Lookups.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace BlockUebersicht {

using namespace BlockungsMethoden;

std::vector<int> blockFolge(int BlockZahl, int BlockZahl4)
{
    std::vector<int> folge;
    for (int i = 1; i <= BlockZahl4; ++i) {
        folge.push_back(i);
        folge.push_back(halbblockA(i));
        folge.push_back(halbblockB(i));
    }
    for (int b = BlockZahl4 + 1; b <= BlockZahl; ++b)
        folge.push_back(b);
    const std::size_t E = std::size_t(std::max(0, BlockZahl + 2 * BlockZahl4));
    if (folge.size() > E)
        folge.resize(E);
    return folge;
}

namespace {
bool unter(QChar c, int grenze) { return c.unicode() < grenze; }
bool ueber(QChar c, int grenze) { return c.unicode() > grenze; }
QString ersterGross(const QString &code) { return code.left(1).toUpper() + code.mid(1).toLower(); }
} // namespace

Daten sammle(const Modell &m, const QStringList &fachCodes, const Fachname &fachname, const QDate &datum)
{
    Daten d;
    d.jahrgang = m.jahrgang();
    d.datum = datum;
    d.ohneKurse = m.KursZahl() == 0;
    for (int b : blockFolge(m.BlockZahl, m.BlockZahl4)) {
        Block block;
        block.name = nameBlo(b);
        for (int k = 1; k <= m.KursZahl(); ++k) {
            const Kurs &c = m.kurs(k);
            if (c.block != b)
                continue;
            block.schueler += int(c.platziert);
            QString code = c.label.left(3);
            const QString nummer = c.label.mid(3);
            // A raised-level code is written in capitals.
            const bool erhoeht = Fachkuerzel::erhoeht(code);
            if (code.size() == 3 && unter(code.at(1), 97) && ueber(code.at(2), 94))
                code = ersterGross(code);
            QString name = fachname(code);
            if (erhoeht)
                name = name.toUpper();
            const QString teil = name + QLatin1Char(' ') + nummer;
            const QString n = QString::number(c.platziert);
            block.kurse << (c.lehrer.isEmpty() ? teil + QStringLiteral("   (") + n + QLatin1Char(')')
                                               : teil + QStringLiteral(" [") + c.lehrer + QStringLiteral("](") + n
                                    + QLatin1Char(')'));
        }
        d.bloecke.push_back(block);
    }
    std::vector<std::vector<int>> wer;
    for (QString code : fachCodes) {
        if (code.size() == 3 && unter(code.at(1), 96) && ueber(code.at(2), 94))
            code = ersterGross(code);
        const std::vector<int> schueler = BlockFenster::unplatzierte(m, code);
        if (schueler.empty())
            continue;
        Fach f;
        f.titel = fachname(code);
        d.nichtGesetzt.push_back(f);
        wer.push_back(schueler);
    }
    // The initial of the first name, unless two students of the printout
    // would read alike so: then the whole first name; a twin of the year
    // group with what tells him apart, even without the other here.
    QHash<QString, QSet<QString>> kurz; // "V. Name" -> the students' numbers
    for (const std::vector<int> &schueler : wer)
        for (int s : schueler) {
            const Schueler &x = m.schueler(s);
            kurz[x.vorname.left(1) + QStringLiteral(". ") + x.name].insert(x.nummer);
        }
    const Kurzname::Zwillinge zwillinge = m.zwillinge();
    for (std::size_t f = 0; f < wer.size(); ++f)
        for (int s : wer[f]) {
            const Schueler &x = m.schueler(s);
            const QString initial = x.vorname.left(1) + QStringLiteral(". ") + x.name;
            const QString zusatz = zwillinge.zusatz(x.nummer.toLongLong());
            const QString name = kurz.value(initial).size() > 1 || !zusatz.isEmpty()
                ? x.vorname + QLatin1Char(' ') + x.name + zusatz
                : initial;
            d.nichtGesetzt[f].namen << name + QStringLiteral(", ");
        }
    return d;
}

Daten lade(const Modell &m, const QStringList &fachCodes)
{
    // One lookup per code, and one message for all codes missing from the
    // catalogue.
    globalsModule::FehlendeNamen sammeln;
    QHash<QString, QString> namen;
    const int art = m.art();
    const Jahrgang &jahrgang = m.jahrgangWert();
    auto fachname = [&namen, &jahrgang, art](const QString &code) {
        auto it = namen.constFind(code);
        if (it == namen.constEnd())
            it = namen.insert(code, globalsModule::FachnameBl(jahrgang, code, art));
        return *it;
    };
    return sammle(m, fachCodes, fachname, QDate::currentDate());
}

Raster rasterFuer(int fontSize)
{
    Raster r;
    if (fontSize == 9)
        r = {4, 10, 125};
    else if (fontSize == 10)
        r = {3, 12, 170};
    else
        r = {3, 14, 170};
    // A large print size takes the line step it needs, so lines never
    // overlap.
    r.zeilenhoehe = std::max(r.zeilenhoehe, int(std::lround(fontSize * 1.15)));
    r.breite = 540 / r.spalten - 10;
    return r;
}

namespace {
// Splits a text at its first "(": the part before and the part from it on.
std::pair<QString, QString> teile(const QString &t)
{
    const int i = t.indexOf(QLatin1Char('('));
    return i < 0 ? std::make_pair(t, QString()) : std::make_pair(t.left(i), t.mid(i));
}
} // namespace

Drucken::Plan plane(const Daten &d, int fontSize, const Drucken::Seite &seite)
{
    const Raster r = rasterFuer(fontSize);
    // The last line whose text stays on the paper, and the lines per page.
    const qint64 L = std::max<qint64>(seite.letzteZeile(r.zeilenhoehe), 4);
    const qint64 P = seite.zeilen(r.zeilenhoehe);
    Drucken::Plan plan(seite.massstab);

    plan.kopf({QStringLiteral("Blockübersicht"), QStringLiteral("Jahrgang ") + d.jahrgang, Drucken::stand(d.datum)},
              r.y(1));
    qint64 zeile = 3;

    const std::size_t E = d.bloecke.size();
    for (std::size_t start = 0; start < E; start += std::size_t(r.spalten)) {
        const std::size_t ende = std::min(E, start + std::size_t(r.spalten));
        qint64 m = 0;
        for (std::size_t i = start; i < ende; ++i)
            m = std::max<qint64>(m, qint64(d.bloecke[i].kurse.size()));
        // A row that does not fit below goes to the next page, unless it
        // would not fit on a fresh page either: then it starts here and
        // goes on over the next pages.
        if (zeile + m > L && (m <= L || zeile + 4 > L)) {
            plan.neueSeite();
            zeile = -1;
        }
        qint64 H = zeile + 1;
        auto koepfe = [&](qint64 h) {
            for (std::size_t i = start; i < ende; ++i) {
                const int c = int(i - start);
                const Block &b = d.bloecke[i];
                plan.text(r.links(c), r.y(h), QStringLiteral("Block ") + b.name);
                plan.rechts(r.rechts(c), r.y(h), QStringLiteral("(Schüler: ") + QString::number(b.schueler)
                                                     + QLatin1Char(')'));
                plan.linie(r.links(c), r.y(h) + 2, r.rechts(c), r.y(h) + 2);
            }
        };
        koepfe(H);
        qint64 aktuell = H;
        for (qint64 j = 1; j <= m; ++j) {
            ++aktuell;
            // A row longer than a page goes on on the next one, under its
            // headings again.
            if (aktuell > L) {
                plan.neueSeite();
                H = 0;
                koepfe(H);
                aktuell = 1;
            }
            for (std::size_t i = start; i < ende; ++i) {
                const Block &b = d.bloecke[i];
                if (j > qint64(b.kurse.size()))
                    continue;
                const int c = int(i - start);
                const auto [links, rechts] = teile(b.kurse.at(int(j - 1)));
                plan.passend(r.links(c), r.y(aktuell), r.breite, QString::number(j) + QLatin1Char('.') + links);
                if (!rechts.isEmpty())
                    plan.rechts(r.rechts(c), r.y(aktuell), rechts);
            }
        }
        zeile = aktuell + 2;
    }

    auto platz = [&](qint64 &z) {
        if (z > L) {
            plan.neueSeite();
            z = 3;
        }
    };
    platz(zeile);
    plan.unterstrichen(true);
    plan.text(20, r.y(zeile), QStringLiteral("Nicht gesetzt:"));
    plan.unterstrichen(false);

    for (const Fach &f : d.nichtGesetzt) {
        ++zeile;
        if (P - 15 < zeile || zeile + 1 > L) {
            plan.neueSeite();
            zeile = 3;
        }
        ++zeile;
        plan.text(20, r.y(zeile), f.titel + QStringLiteral(": "));
        ++zeile;
        QString text;
        for (int i = 1; i <= f.namen.size(); ++i) {
            text += f.namen.at(i - 1);
            // Eight names on a subject's first line, seven on each further.
            if (i >= 8 && (i - 1) % 7 == 0) {
                platz(zeile);
                plan.text(20, r.y(zeile), text);
                ++zeile;
                text.clear();
            }
        }
        platz(zeile);
        plan.text(20, r.y(zeile), text);
    }
    return plan;
}

void DruckBloecke(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const Daten &d)
{
    // No course in a block and nobody unplaced: nothing to print, said.
    Drucken::berichtLaufen(
        g, pageWidth, pageHeight, 550, [&] { return d; },
        [&](const Daten &daten, const Drucken::Seite &) {
            return plane(daten, globalsModule::FontSize, Drucken::Seite::fuer(pageWidth, pageHeight));
        },
        [](const Daten &daten) {
            if (daten.ohneKurse)
                return QStringLiteral("Im Jahrgang %1 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.")
                    .arg(daten.jahrgang);
            const bool leer = daten.nichtGesetzt.empty()
                && std::all_of(daten.bloecke.cbegin(), daten.bloecke.cend(), [](const Block &b) { return b.kurse.isEmpty(); });
            return leer ? QStringLiteral("Im Jahrgang %1 ist noch kein Kurs in einen Block gesetzt; es wurde nichts gedruckt.")
                              .arg(daten.jahrgang)
                        : QString();
        });
}

} // namespace BlockUebersicht
