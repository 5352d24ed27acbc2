/*
 * Collects a report's pages as a list of drawing steps and later plays that list through the
 * drawing primitives. Plan appends each step with its page number, and zusammen marks the steps
 * that share a row. Names are held in full until schritte() is read, which then cuts them to the
 * room their row leaves. zeichneSchritte walks the list in order, so a style step acts on what
 * follows it, and it carries style and scale across page breaks. Seite works out that scale and
 * the line positions from the page size and the print font.
 */
#include "common/print/Schritte.h"

#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/text/Kurzname.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

namespace Drucken {

// ---- Page geometry ----

Seite Seite::fuer(qint64 breite, qint64 hoehe, qint64 rechterRand)
{
    Seite s;
    s.breite = breite;
    s.hoehe = hoehe;
    // A line's square cap reaches half a pen past its end.
    const qint64 rechts = rechterRand + 1;
    // The layout is only ever made smaller: a right margin of 559 on a page 532 wide gives 532 /
    // 560 = 0.95. A width of 0 or less leaves the scale alone, which avoids a useless factor.
    if (breite > 0 && rechts > breite)
        s.massstab = double(breite) / double(rechts);
    QFont font(globalsModule::FontName.isEmpty() ? QStringLiteral("Arial") : globalsModule::FontName);
    font.setPixelSize(globalsModule::FontSize > 0 ? globalsModule::FontSize : 10);
    const QFontMetricsF fm(font);
    // Letters with ascenders and capitals; accents over capitals are rare
    // in the texts a report heads its pages with.
    s.oberlaenge = -fm.tightBoundingRect(QStringLiteral("bdfhklABDEFHKLT")).top();
    s.unterlaenge = fm.descent();
    // The preview draws at twice the size, where rounding may space the
    // lines a little wider.
    QFont doppelt = font;
    doppelt.setPixelSize(2 * font.pixelSize());
    // The wider spacing wins, so one line height serves both surfaces: 12 at print size and 25 at
    // double size give 12.5.
    s.zeilenabstand = std::max(fm.lineSpacing(), QFontMetricsF(doppelt).lineSpacing() / 2);
    return s;
}

qint64 Seite::ersteBasislinie() const { return qint64(std::ceil(oberlaenge)); }

// Page height in layout units, before scaling: 800 at scale 0.95 gives 842. Cutting the fraction
// keeps the last unit on the page.
qint64 Seite::layoutHoehe() const { return qint64(std::trunc(double(hoehe) / massstab)); }

qint64 Seite::zeilen(int zeilenhoehe) const { return zeilenhoehe > 0 ? layoutHoehe() / zeilenhoehe : 0; }

// Largest n for which a baseline at oben + n * zeilenhoehe still has room for descenders. With
// height 842, oben 40, descent 3 and line height 12 it is 799 / 12, so 66. It turns negative when
// oben lies too near the bottom.
qint64 Seite::letzteZeile(int zeilenhoehe, qint64 oben) const
{
    if (zeilenhoehe <= 0)
        return 0;
    return qint64(std::floor((double(layoutHoehe() - oben) - unterlaenge) / zeilenhoehe));
}

QString stand(const QDate &datum) { return QStringLiteral("Stand: ") + datum.toString(QStringLiteral("dd.MM.yyyy")); }

// ---- Plan ----

Schritt &Plan::add(Schritt::Art art, qint64 x, qint64 y, const QString &text, qint64 breite)
{
    Schritt s;
    s.art = art;
    s.x = x;
    s.y = y;
    s.text = text;
    s.breite = breite;
    s.seite = m_seite;
    m_schritte.push_back(s);
    // The reference points into the vector, so the next added step may invalidate it; change the
    // step before adding another.
    return m_schritte.back();
}

Schritt &Plan::text(qint64 x, qint64 y, const QString &text) { return add(Schritt::Text, x, y, text); }

Schritt &Plan::rechts(qint64 x, qint64 y, const QString &text) { return add(Schritt::Rechts, x, y, text); }

Schritt &Plan::mitte(qint64 links, qint64 rechts, qint64 y, const QString &text)
{
    // For centred text x and x2 are the two bounds, and the real start is worked out from the text
    // width when drawing.
    Schritt &s = add(Schritt::Mitte, links, y, text);
    s.x2 = rechts;
    return s;
}

Schritt &Plan::linie(qint64 x1, qint64 y1, qint64 x2, qint64 y2)
{
    Schritt &s = add(Schritt::Linie, x1, y1);
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

Schritt &Plan::passend(qint64 x, qint64 y, qint64 breite, const QString &text)
{
    return add(Schritt::Passend, x, y, text, breite);
}

Schritt &Plan::passendGekuerzt(qint64 x, qint64 y, qint64 breite, const QString &text)
{
    Schritt &s = passend(x, y, breite, text);
    s.kuerzen = true;
    return s;
}

Schritt &Plan::gekuerzt(qint64 x, qint64 y, qint64 breite, const QString &text)
{
    return add(Schritt::Gekuerzt, x, y, text, breite);
}

Schritt &Plan::rechteck(qint64 x, qint64 y, qint64 breite, qint64 hoehe, const QColor &farbe)
{
    Schritt &s = add(Schritt::Rechteck, x, y, QString(), breite);
    s.hoehe = hoehe;
    // Stored with its alpha value, which fromRgba brings back when drawing.
    s.farbe = farbe.rgba();
    return s;
}

// A size of 0 or less returns to the print size, see Stil::groesse.
void Plan::groesse(double punkte) { add(Schritt::Groesse, 0, 0).groesse = punkte; }

Schritt &Plan::name(qint64 x, qint64 y, qint64 breite, const Name &name, const QString &davor, const QString &danach)
{
    // The index must be taken before the step is added, as it then names the step that the return
    // line appends. The current bold state is kept too, because the fitting happens later and
    // needs it for measuring.
    m_namen.push_back({m_schritte.size(), name, davor, danach, m_fett});
    m_namenOffen = true;
    return passendGekuerzt(x, y, breite, davor + Kurzname::voll(name.nachname, name.vorname) + name.zusatz + danach);
}

const std::vector<Schritt> &Plan::schritte() const
{
    // Fitting waits until here because it needs the finished rows: call zusammen before reading
    // the steps, since grouping alone does not trigger a new fit. A name added after a read does.
    if (m_namenOffen)
        namenEinpassen();
    return m_schritte;
}

void Plan::namenEinpassen() const
{
    m_namenOffen = false;
    // Measured at the smallest size a fitted text reaches (7 points), with
    // a little to spare for the printer's own rounding: a name is cut only
    // where drawing it smaller would not do.
    constexpr double Kleinste = 7;
    QFont schrift(globalsModule::FontName.isEmpty() ? QStringLiteral("Arial") : globalsModule::FontName);
    schrift.setPixelSize(int(Kleinste));
    QFont fett = schrift;
    fett.setBold(true);
    const QFontMetricsF normal(schrift), breit(fett);
    auto miss = [&](const QString &text, bool b) { return (b ? breit : normal).horizontalAdvance(text) * 1.03; };

    // Indices of the steps of each row, so that a name is compared with its own neighbours.
    std::map<int, std::vector<std::size_t>> gruppen;
    for (std::size_t i = 0; i < m_schritte.size(); ++i)
        if (m_schritte[i].gruppe != 0)
            gruppen[m_schritte[i].gruppe].push_back(i);

    std::vector<Kurzname::Eintrag> eintraege;
    for (std::size_t i = 0; i < m_namen.size(); ++i) {
        const NamensSchritt &n = m_namen[i];
        Schritt &s = m_schritte[n.schritt];
        // Keep clear of what stands right of the name on its line.
        if (s.gruppe != 0)
            for (std::size_t j : gruppen[s.gruppe]) {
                const Schritt &t = m_schritte[j];
                if (j == n.schritt || t.text.isEmpty())
                    continue;
                double links = 0;
                // A right-aligned neighbour starts at its right edge less its width: x 500 and
                // width 60 give 440. Centred texts are passed over here.
                if (t.art == Schritt::Rechts)
                    links = double(t.x) - miss(t.text, n.fett);
                else if (t.art == Schritt::Text || t.art == Schritt::Passend || t.art == Schritt::Gekuerzt)
                    links = double(t.x);
                else
                    continue;
                // Neighbours that start left of the name do not limit it. The gap is the quarter
                // text size that gruppenGroesse asks for, plus one unit: a name at 100 with a
                // neighbour at 440 gets floor(437.25) - 100 = 337. Taking the minimum means a
                // second fit never widens a name.
                if (links > double(s.x))
                    s.breite = std::min(s.breite, qint64(std::floor(links - Kleinste / 4 - 1)) - s.x);
            }
        Kurzname::Eintrag e;
        e.nachname = n.name.nachname;
        e.vorname = n.name.vorname;
        e.zusatz = n.name.zusatz;
        e.fett = n.fett;
        // The text before and after the name stays uncut, so its width is taken off first. A very
        // close neighbour can make the remainder negative, which counts as no room.
        e.breite = std::max(0.0, double(s.breite) - miss(n.davor + n.danach, n.fett));
        eintraege.push_back(e);
    }
    // The texts are read back by position, so there must be one for each entry, in the same order.
    // Each step's text is rebuilt from the stored parts, which lets the fit run again after more
    // names were added.
    const QStringList texte = Kurzname::texte(eintraege, [&](const QString &text, const Kurzname::Eintrag &e) {
        return miss(text, e.fett);
    });
    for (std::size_t i = 0; i < m_namen.size(); ++i)
        m_schritte[m_namen[i].schritt].text = m_namen[i].davor + texte.at(qsizetype(i)) + m_namen[i].danach;
}

void Plan::fett(bool an)
{
    // Remembered for measuring names added from here on; the step below does the same for drawing.
    m_fett = an;
    add(Schritt::Fett, 0, 0).an = an;
}

void Plan::unterstrichen(bool an) { add(Schritt::Unterstrichen, 0, 0).an = an; }

void Plan::neueSeite()
{
    // Counted up first, so the page-break step already carries the number of the new page.
    ++m_seite;
    add(Schritt::NeueSeite, 0, 0);
}

void Plan::kopf(const Kopf &k, qint64 y)
{
    // Taken before the first text, so that zusammen groups exactly the steps of this heading.
    const std::size_t ab = anzahl();
    text(k.links, y, k.titel);
    mitte(k.links, k.rechts, y, k.mitte);
    if (!k.stand.isEmpty())
        rechts(k.rechts, y, k.stand);
    zusammen(ab);
}

void Plan::zusammen(std::size_t ab)
{
    // Everything from ab to the end gets a fresh number, replacing a group set earlier. Two rows
    // that follow each other directly therefore stay apart when drawn.
    ++m_gruppen;
    for (std::size_t i = ab; i < m_schritte.size(); ++i)
        m_schritte[i].gruppe = m_gruppen;
}

// ---- Drawing ----

double gruppenGroesse(double size, double fac, const std::function<Ausdehnungen(double)> &ausdehnungen)
{
    // Once sorted by left edge, comparing direct neighbours is enough to find an overlap. The
    // sizes are pixels and the extents report units, hence the division by fac: 20 pixels at
    // factor 2 ask for a gap of 2.5 units.
    auto beruehren = [&](double s) {
        Ausdehnungen a = ausdehnungen(s);
        std::sort(a.begin(), a.end());
        const double abstand = s / fac / 4;
        for (std::size_t i = 1; i < a.size(); ++i)
            if (a[i].first < a[i - 1].second + abstand)
                return true;
        return false;
    };
    // Goes down one point at a time and stops at exactly 7 points: at factor 2, 20 pixels become
    // 18, 16 and at last 14. Texts may still touch there, and a size already below 7 points is
    // kept.
    while (beruehren(size) && size > 7 * fac)
        size = std::max(size - fac, 7 * fac);
    return size;
}

namespace {

bool istTextschritt(const Schritt &s)
{
    return s.art == Schritt::Text || s.art == Schritt::Rechts || s.art == Schritt::Mitte || s.art == Schritt::Passend
        || s.art == Schritt::Gekuerzt;
}

// Text style the steps have set, carried over page breaks.
struct Stil {
    double punkte = 0; // 0: print size
    bool fett = false;
    bool unterstrichen = false;

    double groesse() const
    {
        const double pt = punkte > 0 ? punkte : double(globalsModule::FontSize > 0 ? globalsModule::FontSize : 10);
        return pt * factor;
    }
    // Sets all three properties each time, since a new page may come with a painter that knows
    // none of them.
    void anwenden(QPainter *g) const
    {
        setTextSize(g, groesse());
        setBold(g, fett);
        setUnderline(g, unterstrichen);
    }
};

// The layout's scale on top of the surface's own transform, set again on
// every new page (a preview page brings a new painter).
class Massstab {
public:
    Massstab(QPainter *g, double m) : m_m(m) { setzen(g); }
    // Must run before the page changes and at the end. A painter that goes on to the next page
    // would otherwise be scaled twice, 0.95 becoming 0.9025.
    void vorSeitenwechsel(QPainter *g)
    {
        if (g && m_m != 1.0)
            g->setWorldTransform(m_basis);
    }
    void setzen(QPainter *g)
    {
        if (!g || m_m == 1.0)
            return;
        // The surface's own transform is kept for restoring, as scale() multiplies onto it.
        m_basis = g->worldTransform();
        g->scale(m_m, m_m);
    }

private:
    double m_m;
    QTransform m_basis;
};

void zeichneText(QPainter *g, const Schritt &s)
{
    switch (s.art) {
    case Schritt::Passend:
        SpacePrinting1(g, s.x, s.y, s.breite, s.text, s.kuerzen);
        break;
    case Schritt::Gekuerzt:
        drawstring2(g, s.text, s.x, s.y, s.breite, true);
        break;
    case Schritt::Text:
        drawstring1(g, s.text, s.x, s.y);
        break;
    case Schritt::Rechts:
        RightPrinting1(g, s.x, s.y, s.text);
        break;
    case Schritt::Mitte:
        CntrPrinting1(g, s.x, s.x2, s.y, s.text);
        break;
    default:
        break;
    }
}

// Draws the text steps [a, e) of one group, smaller when they would touch.
void zeichneGruppe(QPainter *g, const Schritt *a, const Schritt *e)
{
    const double vorher = textSize(g);
    // Measuring changes the painter's text size, so the size is set again before each text below
    // and the old one is restored at the end.
    const double size = gruppenGroesse(vorher, factor, [&](double s) {
        setTextSize(g, s);
        Ausdehnungen out;
        for (const Schritt *p = a; p != e; ++p) {
            // An empty text takes no room and must not make its row smaller.
            if (p->text.isEmpty())
                continue;
            // textWidth gives pixels, while the positions of the steps are report units.
            double w = textWidth(g, p->text) / factor;
            double links = double(p->x);
            // A fitted or shortened text keeps to its own width.
            if (p->art == Schritt::Passend || p->art == Schritt::Gekuerzt)
                w = std::min(w, double(p->breite));
            else if (p->art == Schritt::Rechts)
                links = double(rightX(p->x, w));
            else if (p->art == Schritt::Mitte)
                links = double(centredX(p->x, p->x2, w));
            out.emplace_back(links, links + w);
        }
        return out;
    });
    for (const Schritt *p = a; p != e; ++p) {
        setTextSize(g, size);
        zeichneText(g, *p);
    }
    setTextSize(g, vorher);
}

} // namespace

void zeichneSchritte(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const std::vector<Schritt> &schritte,
                     double massstab)
{
    if (!g)
        return;
    Massstab mass(g, massstab);
    // Not applied yet: until a style step, a fitted text or a page break comes, the painter's own
    // font settings hold.
    Stil stil;
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const Schritt &s = schritte[i];
        if (s.gruppe != 0 && istTextschritt(s)) {
            std::size_t e = i + 1;
            // A row is an unbroken run of text steps. A line or style step between them ends it,
            // and the rest is then measured as a row of its own.
            while (e < schritte.size() && schritte[e].gruppe == s.gruppe && istTextschritt(schritte[e]))
                ++e;
            zeichneGruppe(g, schritte.data() + i, schritte.data() + e);
            // The loop adds one: for texts 4 to 6, e is 7 and i becomes 6, so step 7 comes next.
            i = e - 1;
            continue;
        }
        switch (s.art) {
        case Schritt::Text:
        case Schritt::Rechts:
        case Schritt::Mitte:
        case Schritt::Gekuerzt:
            zeichneText(g, s);
            break;
        case Schritt::Passend:
            zeichneText(g, s);
            // Fitting works by lowering the text size, so the style is set again before the next
            // step.
            stil.anwenden(g);
            break;
        case Schritt::Linie:
            drawline1(g, s.x, s.y, s.x2, s.y2);
            break;
        case Schritt::Rechteck:
            // Drawn without a primitive, so the conversion from report units to pixels has to be
            // done here.
            g->fillRect(QRectF(double(s.x) * factor, double(s.y) * factor, double(s.breite) * factor,
                               double(s.hoehe) * factor),
                        QColor::fromRgba(s.farbe));
            break;
        case Schritt::Groesse:
            stil.punkte = s.groesse;
            stil.anwenden(g);
            break;
        case Schritt::Fett:
            stil.fett = s.an;
            stil.anwenden(g);
            break;
        case Schritt::Unterstrichen:
            stil.unterstrichen = s.an;
            stil.anwenden(g);
            break;
        case Schritt::NeueSeite:
            // The order matters: take the scale off the old painter, change the page, then scale
            // and style the painter that g now points at.
            mass.vorSeitenwechsel(g);
            neueSeite(g, pageWidth, pageHeight);
            // Without a painter the remaining steps are dropped, and there is no transform left to
            // restore.
            if (!g)
                return;
            mass.setzen(g);
            stil.anwenden(g);
            break;
        }
    }
    // Gives the caller its painter back with the transform it had before the layout's scale.
    mass.vorSeitenwechsel(g);
}

void zeichne(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const Plan &plan)
{
    // Reading the steps fits any open names first, so the plan has to be complete by now.
    zeichneSchritte(g, pageWidth, pageHeight, plan.schritte(), plan.massstab());
}

} // namespace Drucken
