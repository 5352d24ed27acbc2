#pragma once
// Whether a course list shows its students readably: with its scroll bar,
// every row's name (column 1: surname, initial) and class (column 2) whole.
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QTreeWidget>

namespace ListenLesbar {

// Empty when the list scrolls and both columns show every row whole beside
// the scroll bar; else what is cut, in words.
inline QString abgeschnitten(const QTreeWidget *l)
{
    if (!l->verticalScrollBar()->isVisible())
        return QStringLiteral("no scroll bar");
    const QHeaderView *h = l->header();
    if (h->sectionSize(1) + h->sectionSize(2) > l->viewport()->width())
        return QStringLiteral("%1 + %2 > %3").arg(h->sectionSize(1)).arg(h->sectionSize(2)).arg(l->viewport()->width());
    const QFontMetrics fm(l->font());
    // The margins an item view puts on each side of a cell's text.
    const int rand = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        for (int c : {1, 2}) {
            const QString text = l->topLevelItem(r)->text(c);
            if (fm.horizontalAdvance(text) + rand > h->sectionSize(c))
                return QStringLiteral("%1 in %2").arg(text).arg(h->sectionSize(c));
        }
    return QString();
}

// Empty when no two different students (by the full name, the tool tip of
// column 1) read alike in the lists and every name keeps the initial of its
// first name; else the first that do not, in words.
inline QString verwechselbar(const QList<QTreeWidget *> &listen)
{
    QHash<QString, QString> wer; // shown text -> full name
    for (const QTreeWidget *l : listen)
        for (int r = 0; r < l->topLevelItemCount(); ++r) {
            const QString text = l->topLevelItem(r)->text(1);
            const QString voll = l->topLevelItem(r)->toolTip(1);
            if (voll.isEmpty())
                return text + QStringLiteral(": no tool tip");
            const QString vorname = voll.section(QStringLiteral(", "), 1);
            if (!vorname.isEmpty() && !text.contains(QStringLiteral(", ") + vorname.left(1)))
                return text + QStringLiteral(" lost the initial of ") + voll;
            if (wer.contains(text) && wer.value(text) != voll)
                return QStringLiteral("%1 and %2 both read %3").arg(wer.value(text), voll, text);
            wer.insert(text, voll);
        }
    return QString();
}

} // namespace ListenLesbar
