/*
 * Turns a page layout into one line of text and back, and derives the paper size and the menu
 * caption from that text. Sizes and captions go through toLayout, so a stored string is read in
 * one place. The margin rule instead edits the raw text and relies on the spelling that fromLayout
 * writes. Nothing is kept between calls.
 */
#include "common/print/PageSetupString.h"

#include <QMap>
#include <QPageSize>
#include <QStringList>

#include <cmath>

namespace PageSetupString {

namespace {
QString replaceFirst(QString s, const QString &from, const QString &to)
{
    const int i = s.indexOf(from);
    if (i >= 0)
        s.replace(i, from.size(), to);
    return s;
}

// Rounds to the nearest whole number, so a product that lands just below it loses nothing: 6.35 mm
// gives 635.
int hundredthsMm(double mm) { return int(std::lround(mm * 100.0)); }
} // namespace

QString fromLayout(const QPageLayout &layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    QStringList parts;
    parts << QStringLiteral("Paper=") + layout.pageSize().key();
    parts << QStringLiteral("Orientation=")
                 + (layout.orientation() == QPageLayout::Landscape ? QStringLiteral("Landscape")
                                                                   : QStringLiteral("Portrait"));
    parts << QStringLiteral("MarginLeft=%1").arg(hundredthsMm(m.left()));
    parts << QStringLiteral("MarginTop=%1").arg(hundredthsMm(m.top()));
    parts << QStringLiteral("MarginRight=%1").arg(hundredthsMm(m.right()));
    parts << QStringLiteral("MarginBottom=%1").arg(hundredthsMm(m.bottom()));
    return parts.join(QLatin1Char(';'));
}

QPageLayout toLayout(const QString &setup)
{
    QMap<QString, QString> kv;
    for (const QString &part : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        // Parts without "=" or without a key are dropped. Keys are lowered because the lookups
        // below use small letters; of a repeated key the last value counts.
        if (eq > 0)
            kv.insert(part.left(eq).trimmed().toLower(), part.mid(eq + 1).trimmed());
    }
    QPageSize size(QPageSize::A4);
    const QString paper = kv.value(QStringLiteral("paper"));
    // When no key matches, the A4 set above stays.
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        if (QPageSize::key(QPageSize::PageSizeId(id)).compare(paper, Qt::CaseInsensitive) == 0) {
            size = QPageSize(QPageSize::PageSizeId(id));
            break;
        }
    }
    const auto orient = kv.value(QStringLiteral("orientation")).compare(QLatin1String("Landscape"), Qt::CaseInsensitive) == 0
                            ? QPageLayout::Landscape
                            : QPageLayout::Portrait;
    // Undoes hundredthsMm: "1270" gives 12.7 mm. A margin that is absent or not a number counts as
    // 0.
    auto mm = [&](const char *key) {
        bool ok = false;
        const double v = kv.value(QString::fromLatin1(key)).toDouble(&ok);
        return ok ? v / 100.0 : 0.0;
    };
    QPageLayout layout(size, orient,
                       QMarginsF(mm("marginleft"), mm("margintop"), mm("marginright"), mm("marginbottom")),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::StandardMode);
    return layout;
}

QString applyMarginRule(const QString &setup)
{
    QString s = replaceFirst(setup, QStringLiteral("MarginLeft=2500"), QStringLiteral("MarginLeft=0"));
    return replaceFirst(s, QStringLiteral("MarginTop=2500"), QStringLiteral("MarginTop=0"));
}

void pageSizePoints(const QString &setup, int *height, int *width)
{
    // The full sheet, margins included and already turned for landscape: A4 landscape gives height
    // 595 and width 842. Either pointer may be null.
    const QRect r = toLayout(setup).fullRectPoints();
    if (height)
        *height = r.height();
    if (width)
        *width = r.width();
}

QString formatCaption(int height, int width)
{
    // 1100 lies between the long sides of A4 (842) and A3 (1191), so one side above it means A3
    // either way round. Height 842 and width 1191 give "DIN A3, quer".
    QString caption = (height > 1100 || width > 1100) ? QStringLiteral("DIN A3") : QStringLiteral("DIN A4");
    if (height < width)
        caption += QStringLiteral(", quer");
    return caption;
}

QString menuCaption(const QString &setup)
{
    // Has to come first, since toLayout reads an empty string as A4 and the caption would then
    // name a format nobody chose.
    if (setup.isEmpty())
        return QStringLiteral("Seitenformat");
    int h = 0, w = 0;
    pageSizePoints(setup, &h, &w);
    return formatCaption(h, w);
}

} // namespace PageSetupString
