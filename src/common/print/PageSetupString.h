#pragma once
// The stored page set-up: our own text form of a QPageLayout, as
// "key=value" pairs joined by ";" (Paper, Orientation, MarginLeft,
// MarginTop, MarginRight, MarginBottom; margins in 1/100 mm).
#include <QPageLayout>
#include <QString>

namespace PageSetupString {
QString fromLayout(const QPageLayout &layout);
// An empty or unreadable string gives A4 portrait with the printer's margins.
QPageLayout toLayout(const QString &setup);
// Margin rule: first "MarginLeft=2500" -> "MarginLeft=0", then first
// "MarginTop=2500" -> "MarginTop=0"; plain text replacement.
QString applyMarginRule(const QString &setup);
// Page size in points (1/72 inch) as the printer set-up reports it.
void pageSizePoints(const QString &setup, int *height, int *width);
// "DIN A3"/"DIN A4" (+ ", quer" when height < width).
QString formatCaption(int height, int width);
// Caption of the page-format menu item for a stored string
// ("Seitenformat" when none is stored).
QString menuCaption(const QString &setup);
} // namespace PageSetupString
