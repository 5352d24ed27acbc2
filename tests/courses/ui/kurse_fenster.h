#pragma once
// Driving the course windows in their tests: controls by name, clicks,
// typing, choosing a subject and screenshots into $ORDALIS_SHOTS.
#include "support/ui/Bedienung.h"
#include "common/ui/AutoButton.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

namespace KurseFenster {

using Bedienung::ctl;

// A label's text, or a text field's.
inline QString text(QWidget *w, const char *name)
{
    if (auto *l = w->findChild<QLabel *>(QLatin1String(name)))
        return l->text();
    return ctl<QLineEdit>(w, QLatin1String(name))->text();
}

inline QString shotsDir() { return qEnvironmentVariable("ORDALIS_SHOTS"); }

inline void bild(QWidget *w, const QString &name)
{
    if (!shotsDir().isEmpty())
        w->grab().save(shotsDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A click: a picture button raises its Action on the release inside.
inline void klick(QWidget *w)
{
    if (auto *a = qobject_cast<AutoButton *>(w)) {
        a->Event_MouseDown(2, 2);
        a->Event_MouseUp(2, 2);
        return;
    }
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
}

inline void tippen(QLineEdit *f, const QString &t)
{
    f->clear();
    QTest::keyClicks(f, t);
}

// Selects the subject's row of the window's list, as a click does.
template <class Fenster>
void fachWaehlen(Fenster *w, const QString &code)
{
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("FachList"));
    const auto zeilen = liste->findItems(code, Qt::MatchExactly, 0);
    QVERIFY(!zeilen.isEmpty());
    liste->setCurrentItem(zeilen.first());
    QCOMPARE(w->Fachkuerzl(), code);
}

} // namespace KurseFenster
