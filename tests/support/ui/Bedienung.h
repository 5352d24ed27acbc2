#pragma once
// Driving a window in a test as a user would: controls by name, clicks,
// typing, list rows, and screenshots for looking at.
#include "common/db/globalsModule.h"
#include "start/ui/Startfenster.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

namespace Bedienung {

// A control of a window by its name; a missing one ends the test program.
template <class T>
T *ctl(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("control %s missing", qPrintable(name));
    return c;
}

// Screenshots land in $ORDALIS_SHOTS when it is set.
inline void bild(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

inline void klick(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

inline void zeileKlicken(QTreeWidget *liste, int zeile, Qt::KeyboardModifiers mod = {})
{
    QTreeWidgetItem *it = liste->topLevelItem(zeile);
    QVERIFY(it);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, mod, liste->visualItemRect(it).center());
}

// A drop on a list, as the toolkit delivers it: the drop goes to the
// viewport that took the drag's entering.
inline void ablegen(QAbstractItemView *liste, const QMimeData *daten)
{
    QWidget *ziel = liste->viewport();
    QDragEnterEvent rein(QPoint(20, 20), Qt::CopyAction, daten, Qt::LeftButton, {});
    QApplication::sendEvent(ziel, &rein);
    QDropEvent e(QPointF(20, 20), Qt::CopyAction, daten, Qt::LeftButton, {});
    QApplication::sendEvent(ziel, &e);
}

// Types the text into a field that is emptied first. Key events carry
// ASCII only: other text is inserted as a paste would.
inline void tippen(QWidget *feld, const QString &text)
{
    auto *le = qobject_cast<QLineEdit *>(feld);
    auto *pe = qobject_cast<QPlainTextEdit *>(feld);
    if (le)
        le->clear();
    if (pe)
        pe->clear();
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 128; });
    if (ascii)
        QTest::keyClicks(feld, text);
    else if (le)
        le->insert(text);
    else if (pe)
        pe->insertPlainText(text);
}

// Chooses a year group in the start window, as the user does.
inline void waehleImStartfenster(const QString &jahrgang)
{
    QTreeWidget *liste = Startfenster::instance()->JgList;
    const auto zeilen = liste->findItems(jahrgang, Qt::MatchExactly);
    QVERIFY(!zeilen.isEmpty());
    liste->setCurrentItem(zeilen.first());
    QCOMPARE(globalsModule::Jhrg, jahrgang);
}

// The texts of one column of a list, top to bottom.
inline QStringList spalte(QTreeWidget *liste, int col)
{
    QStringList out;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        out << liste->topLevelItem(i)->text(col);
    return out;
}

// Empty when a cell's text can be read whole: its column is as wide as the
// text (in the list's font, bold if asked) with the margins a list puts
// around it, and a column that goes past the list's edge can be scrolled
// to. Otherwise what is wrong. Let the events in hand run first.
inline QString nichtLesbar(QTreeWidget *liste, int zeile, int col, bool fett = false)
{
    const QTreeWidgetItem *it = liste->topLevelItem(zeile);
    if (!it)
        return QStringLiteral("no row %1").arg(zeile);
    QFont f = liste->font();
    f.setBold(fett);
    const int rand = 2 * (liste->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
    const int noetig = QFontMetrics(f).horizontalAdvance(it->text(col)) + rand;
    if (liste->columnWidth(col) < noetig)
        return QStringLiteral("'%1': column %2 is %3 wide, the text needs %4")
            .arg(it->text(col)).arg(col).arg(liste->columnWidth(col)).arg(noetig);
    const QHeaderView *kopf = liste->header();
    if (kopf->sectionPosition(col) + kopf->sectionSize(col) > liste->viewport()->width()
        && !liste->horizontalScrollBar()->isVisible())
        return QStringLiteral("'%1': column %2 goes past the list's edge, which has no scroll bar").arg(it->text(col)).arg(col);
    return {};
}

// The selected rows of a list, top to bottom; the first of them, or -1.
inline QList<int> ausgewaehlt(QTreeWidget *liste)
{
    QList<int> out;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->isSelected())
            out << i;
    return out;
}

inline int ersteAusgewaehlte(QTreeWidget *liste)
{
    const QList<QTreeWidgetItem *> sel = liste->selectedItems();
    return sel.isEmpty() ? -1 : liste->indexOfTopLevelItem(sel.first());
}

} // namespace Bedienung
