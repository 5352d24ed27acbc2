/*
 * Lays a text document out in pages and draws single pages and their footers with a painter.
 * Lengths start as inches in Seitenmass and become points through punkteJeZoll; the layout itself
 * does not depend on the scale s. seitenEinrichten has to run before seiteZeichnen, which takes
 * the page height from the document.
 */
#include "tools/Aenderungsliste.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

namespace Aenderungsliste {

bool Seitenmass::operator==(const Seitenmass &o) const
{
    return breite == o.breite && hoehe == o.hoehe && links == o.links && rechts == o.rechts && oben == o.oben
           && unten == o.unten;
}

// For the default page at scale 1, x = (1 + 6.5 - 0.75) * 72 = 486 and y = (1 + 9 + 0.15) * 72 =
// 730.8.
QPointF seitenfussPosition(const Seitenmass &m, double s)
{
    return {(m.links + m.textBreite() - 0.75) * punkteJeZoll * s, (m.oben + m.textHoehe() + 0.15) * punkteJeZoll * s};
}

QString seitenfussText(int absoluteSeite) { return QStringLiteral("Seite ") + QString::number(absoluteSeite + 1); }

void seitenfussZeichnen(QPainter *g, const Seitenmass &m, int absoluteSeite, double s, const QString &schrift)
{
    if (!g)
        return;
    QFont f(schrift);
    // Pixels of the surface: 12 points at scale s.
    f.setPixelSize(schriftPixel(12.0 * s));
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    g->save();
    g->setFont(f);
    g->setPen(Qt::black);
    g->drawText(seitenfussPosition(m, s), seitenfussText(absoluteSeite));
    g->restore();
}

// At least 1, since QFont needs a pixel size above zero; 12 points at scale 1.5 give 18.
int schriftPixel(double punkte) { return std::max(1, int(std::lround(punkte))); }

void seitenEinrichten(QTextDocument &doc, const Seitenmass &m)
{
    // Unhinted advances: the same line breaks on screen and on paper.
    doc.setUseDesignMetrics(true);
    QTextFrameFormat f = doc.rootFrame()->frameFormat();
    f.setLeftMargin(m.links * punkteJeZoll);
    f.setRightMargin(m.rechts * punkteJeZoll);
    f.setTopMargin(m.oben * punkteJeZoll);
    f.setBottomMargin(m.unten * punkteJeZoll);
    doc.rootFrame()->setFrameFormat(f);
    doc.setPageSize(QSizeF(m.breite * punkteJeZoll, m.hoehe * punkteJeZoll));
}

void seiteZeichnen(QPainter &g, QTextDocument &doc, int absoluteSeite, double s)
{
    const QSizeF seite = doc.pageSize();
    g.save();
    g.scale(s, s);
    // Pages lie below one another in the document: with 792 units each, page 2 is moved up by
    // 1584. The scale is set first, so the shift counts in document units.
    g.translate(0, -absoluteSeite * seite.height());
    doc.drawContents(&g, QRectF(QPointF(0, absoluteSeite * seite.height()), seite));
    g.restore();
}

} // namespace Aenderungsliste
