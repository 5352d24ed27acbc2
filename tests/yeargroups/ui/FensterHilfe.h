#pragma once
// Driving the year-group windows in tests as a user does: controls by
// name, clicks, typing, list rows, screenshots.
#include "common/db/globalsModule.h"
#include "start/ui/Startfenster.h"

#include <QtTest>
#include <QtWidgets>

namespace FensterHilfe {

// A control of a window by its name.
template <class T>
T *ctl(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("control %s missing", name);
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

inline void tippen(QWidget *feld, const QString &text)
{
    if (auto *le = qobject_cast<QLineEdit *>(feld))
        le->clear();
    if (auto *pe = qobject_cast<QPlainTextEdit *>(feld))
        pe->clear();
    QTest::keyClicks(feld, text);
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

inline QStringList spalte(QTreeWidget *liste, int col)
{
    QStringList out;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        out << liste->topLevelItem(i)->text(col);
    return out;
}

} // namespace FensterHilfe
