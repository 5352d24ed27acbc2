/*
 * Turns the XML that pdftotext writes into words with page and box, and groups those words into
 * lines. woerter() relies on the output's line structure: one tag to a line, with a page's tag
 * before its words.
 */
#include "support/PdfWoerter.h"

#include "support/ExternalTools.h"

#include <QRegularExpression>

#include <algorithm>

namespace PdfWoerter {

namespace {
// The word as printed: pdftotext writes XML.
QString entschluesselt(QString t)
{
    t.replace(QLatin1String("&apos;"), QLatin1String("'"));
    t.replace(QLatin1String("&quot;"), QLatin1String("\""));
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // Last on purpose: "&amp;lt;" stands for the text "&lt;", and with "&amp;" replaced first it
    // would end as "<".
    return t.replace(QLatin1String("&amp;"), QLatin1String("&"));
}
} // namespace

QList<Wort> woerter(const QString &pdf)
{
    const ExternalTools::Result r = ExternalTools::run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!r.ok)
        qFatal("pdftotext: %s", qPrintable(r.error));
    QList<Wort> out;
    int seite = 0;
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (const QString &zeile : QString::fromUtf8(r.output).split(QLatin1Char('\n'))) {
        if (zeile.contains(QLatin1String("<page ")))
            ++seite;
        const auto m = wort.match(zeile);
        if (m.hasMatch())
            out.append({seite, entschluesselt(m.captured(5)),
                        m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                        m.captured(4).toDouble()});
    }
    return out;
}

QList<QList<Wort>> zeilen(const QList<Wort> &alle)
{
    QList<QList<Wort>> out;
    for (const Wort &w : alle) {
        bool dazu = false;
        for (QList<Wort> &z : out) {
            const Wort &e = z.first();
            const double mitte = (w.y0 + w.y1) / 2;
            // A word joins the line whose first word's box holds its middle height. With a first
            // box from 100 to 112, a word from 104 to 110 (middle 107) joins, one from 120 to 132
            // (middle 126) does not.
            if (e.seite == w.seite && mitte > e.y0 && mitte < e.y1) {
                z.append(w);
                dazu = true;
                break;
            }
        }
        if (!dazu)
            out.append({w});
    }
    // Sorted only after the grouping, since z.first() has to stay the same word until then.
    for (QList<Wort> &z : out)
        std::stable_sort(z.begin(), z.end(), [](const Wort &a, const Wort &b) { return a.x0 < b.x0; });
    return out;
}

} // namespace PdfWoerter
