// The timetable slot editor driven as a user would: opened for one course,
// which it keeps, periods toggled and rooms typed, saved, left, and saved
// against a locked or damaged database.
#include "support/TestEnv.h"

#include "common/db/ProgramSignals.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "courses/ui/Stundenpln.h"
#include "support/ui/Bedienung.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace Bedienung;

class TestStundenpln : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void raster();
    void zeigtSeinenKurs();
    void unveraendertGespeichert();
    void ohneZeile();
    void verlassenSchreibtNichts();
    void gesperrteDatenbank();
    void beschaedigteTabelle();
    void spanneRueckwaertsWirdNichtBreiter();
};

namespace {
const QString J = QStringLiteral("S1");

qint64 kurs(const QString &fach, const QVariant &stuPla, const QVariant &ort)
{
    return Fixture::course(J, 7, fach, "1", "K", 0, 2, {{"StuPla", stuPla}, {"Ort", ort}});
}

QVariantList zeile(qint64 kursNummer)
{
    const auto r = Fixture::rows("SELECT StuPla, Ort FROM Kurse WHERE KursNummer = ?", {kursNummer});
    return r.isEmpty() ? QVariantList() : r.first();
}

// The pressed periods of a day column, as "1 2 5".
QString gedrueckt(Stundenpln *w, BevelButton *(Stundenpln::*tag)(int) const)
{
    QStringList out;
    for (int i = 0; i < 15; ++i)
        if ((w->*tag)(i)->isChecked())
            out << QString::number(i);
    return out.join(' ');
}

void speichern(Stundenpln *w) { klick(ctl<QToolButton>(w, "stuspeich")); }
} // namespace

void TestStundenpln::cleanup() { delete Stundenpln::existing(); }

void TestStundenpln::raster()
{
    TestEnv env;
    Stundenpln *w = Stundenpln::instance(0);
    QCOMPARE(w->windowTitle(), QString("Stundenplan – kein Kurs"));
    QCOMPARE(w->size(), QSize(386, 471));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    // Fifteen periods a day, in one column per day, rows top to bottom.
    for (auto tag : {&Stundenpln::MO, &Stundenpln::Di, &Stundenpln::MI, &Stundenpln::DON, &Stundenpln::FR}) {
        QVERIFY((w->*tag)(15) == nullptr);
        for (int i = 0; i < 15; ++i) {
            BevelButton *b = (w->*tag)(i);
            QCOMPARE(b->text(), QString::number(i));
            QVERIFY(b->isCheckable() && !b->isChecked());
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->x(), (w->*tag)(0)->x());
            if (i > 0)
                QVERIFY(b->y() > (w->*tag)(i - 1)->y() + 20);
        }
    }
    QVERIFY(w->MO(0)->x() < w->Di(0)->x() && w->Di(0)->x() < w->MI(0)->x() && w->MI(0)->x() < w->DON(0)->x()
            && w->DON(0)->x() < w->FR(0)->x());
    QCOMPARE(w->FR(14)->geometry(), QRect(269, 363, 43, 22));
    QVERIFY(w->RAUM(5) == nullptr);

    // A click flips a period and nothing else.
    klick(w->Di(4));
    QCOMPARE(Stundenplan::buildTimetable(w->raster()), QString("Di 4,"));
    klick(w->Di(4));
    QCOMPARE(Stundenplan::buildTimetable(w->raster()), QString());

    // Only the room fields take the focus, Monday to Friday.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->RAUM(0)->setFocus();
    for (int i = 1; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->RAUM(i));
    }
    QCOMPARE(ctl<QToolButton>(w, "stuspeich")->focusPolicy(), Qt::NoFocus);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestStundenpln::zeigtSeinenKurs()
{
    TestEnv env;
    const qint64 a = kurs("Fus", "Mo 1/2(Halle),Do 3-5,", "Halle");
    const qint64 b = kurs("Vol", "Fr 7,", "Platz");
    QSignalSpy gespeichert(&ProgramSignals::instance(), &ProgramSignals::sportkursZeitGespeichert);

    Stundenpln *w = Stundenpln::instance(a);
    QCOMPARE(w->windowTitle(), QString("Stundenplan – Kurs Fus 1"));
    QCOMPARE(gedrueckt(w, &Stundenpln::MO), QString("1 2"));
    QCOMPARE(gedrueckt(w, &Stundenpln::DON), QString("3 4 5"));
    QCOMPARE(w->RAUM(0)->text(), QString("Halle"));
    QCOMPARE(w->RAUM(3)->text(), QString());
    bild(w, "stundenplan-zwei-tage");

    // Another course asked for while the grid holds changes: the editor
    // asks, and "Abbruch" keeps its own.
    klick(w->MI(0));
    QCOMPARE(Stundenpln::instance(b), w);
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Eingaben (der Stundenplan des Kurses Fus 1) sind noch nicht gespeichert."});
    QCOMPARE(env.dialogs.shown.first().buttons, (QStringList {"Speichern", "Verwerfen", "Abbruch"}));
    QCOMPARE(w->kursNummer(), a);
    QCOMPARE(w->windowTitle(), QString("Stundenplan – Kurs Fus 1"));
    QCOMPARE(gedrueckt(w, &Stundenpln::FR), QString());
    QCOMPARE(gedrueckt(w, &Stundenpln::MI), QString("0"));
    env.dialogs.clear();

    tippen(w->RAUM(2), "  Nord ");
    tippen(w->RAUM(0), "");
    speichern(w);
    QCOMPARE(zeile(a), (QVariantList {"Mo 1/2,Mi 0(Nord),Do 3-5,", "Nord"}));
    QCOMPARE(zeile(b), (QVariantList {"Fr 7,", "Platz"}));
    QCOMPARE(gespeichert.size(), 1);
    QCOMPARE(gespeichert.first(), (QVariantList {a, "Mo 1/2,Mi 0(Nord),Do 3-5,", "Nord"}));
    QTRY_VERIFY(Stundenpln::existing() == nullptr);
    QVERIFY(env.dialogs.shown.isEmpty());

    // The next opening takes the course it is given; without changes the
    // open editor goes over to another course at once.
    w = Stundenpln::instance(b);
    QCOMPARE(w->kursNummer(), b);
    QCOMPARE(gedrueckt(w, &Stundenpln::FR), QString("7"));
    QCOMPARE(Stundenpln::instance(a), w);
    QCOMPARE(w->kursNummer(), a);
    QCOMPARE(w->windowTitle(), QString("Stundenplan – Kurs Fus 1"));
    QCOMPARE(gedrueckt(w, &Stundenpln::MI), QString("0"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestStundenpln::unveraendertGespeichert()
{
    TestEnv env;
    const qint64 a = kurs("Fus", "Mo 1/2(Halle),Mi 3-5(Platz 2),", "Halle");
    const qint64 leer = kurs("Vol", QVariant(), QVariant());
    const qint64 ohneRaum = kurs("Bad", "Di 0,", "");
    const QStringList vorher = Fixture::snapshot("Kurse");
    QSignalSpy gespeichert(&ProgramSignals::instance(), &ProgramSignals::sportkursZeitGespeichert);
    for (qint64 k : {a, leer, ohneRaum}) {
        speichern(Stundenpln::instance(k));
        QTRY_VERIFY(Stundenpln::existing() == nullptr);
    }
    // Nothing was written, so nothing is announced.
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(gespeichert.size(), 0);

    // Everything released: the text becomes empty, the place stays (no
    // room was typed in the grid).
    Stundenpln *w = Stundenpln::instance(a);
    for (int i : {1, 2})
        klick(w->MO(i));
    for (int i : {3, 4, 5})
        klick(w->MI(i));
    speichern(w);
    QCOMPARE(zeile(a), (QVariantList {"", "Halle"}));
    QCOMPARE(gespeichert.last(), (QVariantList {a, "", "Halle"}));
}

void TestStundenpln::ohneZeile()
{
    TestEnv env;
    kurs("Fus", "Mo 1,", "Halle");
    const QStringList vorher = Fixture::snapshot("Kurse");
    QSignalSpy gespeichert(&ProgramSignals::instance(), &ProgramSignals::sportkursZeitGespeichert);
    for (qint64 k : {qint64(0), qint64(999)}) {
        Stundenpln *w = Stundenpln::instance(k);
        QCOMPARE(Stundenplan::buildTimetable(w->raster()), QString());
        klick(w->MO(3));
        tippen(w->RAUM(0), "Halle");
        speichern(w);
        QTRY_VERIFY(Stundenpln::existing() == nullptr);
    }
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(gespeichert.size(), 0);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestStundenpln::verlassenSchreibtNichts()
{
    TestEnv env;
    const qint64 a = kurs("Fus", "Mo 1,", "Halle");
    const QStringList vorher = Fixture::snapshot("Kurse");
    QSignalSpy gespeichert(&ProgramSignals::instance(), &ProgramSignals::sportkursZeitGespeichert);

    // Left with changes: asked, and "Verwerfen" writes nothing.
    Stundenpln *w = Stundenpln::instance(a);
    klick(w->FR(9));
    tippen(w->RAUM(4), "Bad");
    env.dialogs.answers << "Verwerfen";
    klick(ctl<AutoButton>(w, "AusgangWin"));
    QTRY_VERIFY(Stundenpln::existing() == nullptr);
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Eingaben (der Stundenplan des Kurses Fus 1) sind noch nicht gespeichert."});

    w = Stundenpln::instance(a);
    QCOMPARE(gedrueckt(w, &Stundenpln::FR), QString()); // read anew
    klick(w->FR(9));
    env.dialogs.answers << "Verwerfen";
    w->close(); // the close box
    QTRY_VERIFY(Stundenpln::existing() == nullptr);
    // Nothing changed: left without a question.
    w = Stundenpln::instance(a);
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, "AusgangWin"));
    QTRY_VERIFY(Stundenpln::existing() == nullptr);
    QVERIFY(env.dialogs.shown.isEmpty());

    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(gespeichert.size(), 0);
}

void TestStundenpln::gesperrteDatenbank()
{
    TestEnv env;
    const qint64 a = kurs("Fus", "Mo 1,", "Halle");
    const QStringList vorher = Fixture::snapshot("Kurse");
    QSignalSpy gespeichert(&ProgramSignals::instance(), &ProgramSignals::sportkursZeitGespeichert);
    Stundenpln *w = Stundenpln::instance(a);
    klick(w->Di(2));
    {
        ForeignLock sperre(env);
        speichern(w);
    }
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().startsWith("Datenbankfehler: Die Datenbank ") && env.dialogs.lastText().endsWith(" (Fehler 5)"), qPrintable(env.dialogs.lastText()));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(gespeichert.size(), 0);
    // Still open with its grid: the next try saves.
    QCOMPARE(Stundenpln::existing(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(gedrueckt(w, &Stundenpln::Di), QString("2"));
    speichern(w);
    QCOMPARE(zeile(a), (QVariantList {"Mo 1,Di 2,", "Halle"})); // no room typed: the place stays
    QCOMPARE(gespeichert.size(), 1);
}

void TestStundenpln::beschaedigteTabelle()
{
    // A course that cannot be read is never overwritten with an empty grid:
    // "Sichern" says why and the editor stays open, until it is left.
    TestEnv env;
    const qint64 a = kurs("Fus", "Mo 1,", "Halle");
    Fixture::damage("Kurse");
    QSignalSpy gespeichert(&ProgramSignals::instance(), &ProgramSignals::sportkursZeitGespeichert);
    Stundenpln *w = Stundenpln::instance(a);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    QCOMPARE(Stundenplan::buildTimetable(w->raster()), QString());
    klick(w->MO(5));
    speichern(w);
    QCOMPARE(env.dialogs.texts().size(), 2);
    QCOMPARE(env.dialogs.lastText(), Stundenplan::NichtGelesen);
    QCoreApplication::processEvents();
    QCOMPARE(Stundenpln::existing(), w);
    QVERIFY(w->isVisible());
    QCOMPARE(gespeichert.size(), 0);
    klick(ctl<AutoButton>(w, "AusgangWin"));
    QTRY_VERIFY(Stundenpln::existing() == nullptr);
    QCOMPARE(Fixture::rows("SELECT StuPla, Ort FROM Kurse_heil"), (QList<QVariantList> {{"Mo 1,", "Halle"}}));
}

void TestStundenpln::spanneRueckwaertsWirdNichtBreiter()
{
    // Typed by hand in the sports window: a span backwards and one past the
    // grid. The editor presses none of their periods and says so once;
    // after a change the save writes what the grid shows, never every
    // period of the day.
    TestEnv env;
    const qint64 a = kurs("Fus", "Mo 14-0,Di 3,Mi -5/20,", "Halle");
    Stundenpln *w = Stundenpln::instance(a);
    QCOMPARE(gedrueckt(w, &Stundenpln::MO), QString());
    QCOMPARE(gedrueckt(w, &Stundenpln::Di), QString("3"));
    QCOMPARE(gedrueckt(w, &Stundenpln::MI), QString());
    QStringList nichtGelesen;
    Stundenplan::parseTimetable("Mo 14-0,Di 3,Mi -5/20,", &nichtGelesen);
    QCOMPARE(env.dialogs.texts(), QStringList({Stundenplan::nichtImRaster(nichtGelesen)}));
    QVERIFY(env.dialogs.lastText().contains("„Mo 14-0“ (Stunden rückwärts)"));
    QVERIFY(env.dialogs.lastText().contains("„Mi -5/20“ (Stunde außerhalb von 0 bis 14)"));
    bild(w, "stundenplan-rueckwaerts");

    klick(w->FR(2));
    speichern(w);
    QTRY_VERIFY(Stundenpln::existing() == nullptr);
    QCOMPARE(zeile(a), (QVariantList {"Di 3,Fr 2,", "Halle"}));
    QCOMPARE(env.dialogs.texts().size(), 1);
}

QTEST_MAIN(TestStundenpln)
#include "tst_stundenpln.moc"
