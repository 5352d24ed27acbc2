// The elective choice entry window, driven as the user drives it: opened
// from the start window's buttons, clicked, stepped with the keys, files
// imported and exported through its buttons.
#include "support/ui/Bedienung.h"
#include "choices/wahleni_fixture.h"

#include "app/Menus.h"
#include "app/ui/Routing.h"
#include "choices/WahlenIDatei.h"
#include "choices/ui/WahlenI.h"
#include "common/db/globalsModule.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Farben.h"
#include "common/ui/SelectCellLB.h"
#include "start/ui/Startfenster.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTreeWidget>
#include <QtTest>

using namespace globalsModule;
using WahlenITest::kurse;
using WahlenITest::wahlzeile;

class TestWahlenI : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnenMitZwanzigFaechernUndBuchstabenleiste();
    void sportUndEinZweitesOeffnen();
    void fehlendeNamenEineMeldung();
    void leereListeSagtWoSieGefuelltWird();
    void popupsZeigenIhrenText();
    void mehrAls32Faecher();
    void klickWirktErstAmEnde();
    void speichernUndSchreiten();
    void schreitenBehaeltDieBlockung();
    void verlorenerKursWirdVorherGenannt();
    void fehlgeschlagenesSichernSchreitetNicht();
    void importUeberDasFenster();
    void alteDateiNachUmbenennung();
    void exportUndFachBeiAllenLoeschenNachKlasse();
    void schreibtNurInSeinenJahrgang_data();
    void schreibtNurInSeinenJahrgang();
    void eigeneSpeicherungNachAnderemJahrgang_data();
    void eigeneSpeicherungNachAnderemJahrgang();
    void zeilenklickNachAnderemJahrgang();
};

namespace {
using Bedienung::ctl;
using Bedienung::bild;
using Bedienung::klick;
using Bedienung::spalte;
using Bedienung::waehleImStartfenster;
using Bedienung::zeileKlicken;

BevelButton *knopf(QWidget *w, const char *array, int zeile)
{
    return ctl<BevelButton>(w, QString::fromLatin1(array) + QLatin1Char('_') + QString::number(zeile));
}


WahlenI *oeffnen(int area)
{
    return qobject_cast<WahlenI *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), area)));
}

// The fixture's year group 07 chosen in the start window, then "Wahleingabe"
// of area 1/2.
WahlenI *oeffnen07()
{
    waehleImStartfenster(QStringLiteral("07"));
    return oeffnen(1);
}

int gewaehlteZeile(WahlenI *w) { return Bedienung::ersteAusgewaehlte(ctl<QTreeWidget>(w, "SchList")); }

// Opened on 07 with a mark typed for Abel (stored Bio, Fra), then 08 chosen
// in the start window.
WahlenI *markiertAuf07Und08Gewaehlt(TestEnv &env)
{
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.abel, 1, {"Bio", "Fra", "", ""});
    WahlenITest::aufbauen("08");
    WahlenI *w = oeffnen07();
    if (!w)
        return nullptr;
    ctl<QComboBox>(w, "Fachpop3")->setCurrentIndex(1);
    knopf(w, "W2", 3)->click();
    waehleImStartfenster("08");
    env.dialogs.clear();
    return w;
}

// A row of the window as in the role-grid test: subject button, "1.", "2.",
// "E1", "E2" by colour (w, p, r, g), upper case while pressed, then the
// indicator's colour.
QString zeile(WahlenI *w, int r)
{
    QString out;
    for (const char *a : {"Fach", "W1", "W2", "E1", "E2", "real"}) {
        BevelButton *b = knopf(w, a, r);
        const QColor c = b->faceColour();
        QChar z = c == Farben::rosa1Farbe() ? 'p' : c == Farben::rotFarbe() ? 'r' : c == Farben::gruenFarbe() ? 'g' : 'w';
        out += b->isChecked() && qstrcmp(a, "real") != 0 ? z.toUpper() : z;
    }
    return out;
}

} // namespace

void TestWahlenI::cleanup()
{
    delete WahlenI::existing();
    delete Startfenster::existing();
}

void TestWahlenI::oeffnenMitZwanzigFaechernUndBuchstabenleiste()
{
    // 20 subjects, 47 students: 46 in 7a, one in 7b.
    TestEnv env;
    QStringList codes;
    for (int i = 1; i <= 20; ++i) {
        codes << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        Fixture::subject(codes.last(), QStringLiteral("Fach Nummer %1").arg(i));
    }
    Fixture::yearGroup("07", "07", {{"JahrgWP12", codes.join(',')}});
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("07", "7b", "b");
    const char *nachnamen[] = {"Albers", "Bauer", "Cordes", "Dietrich", "Ebert", "Fischer", "Gärtner", "Hansen",
                               "Ilgen",  "Jansen", "Krüger", "Lange", "Meier", "Möller", "Neumann", "Otto"};
    const char *vornamen[] = {"Anna", "Ben", "Clara"};
    for (int i = 0; i < 46; ++i)
        Fixture::student("07", nachnamen[i % 16], vornamen[i / 16], "7a", i == 3 ? "I" : "");
    const qint64 zeynep = Fixture::student("07", "Zorlu", "Zeynep", "7b");
    Fixture::choiceI("07", zeynep, 1, {"F03", "F17", "F20", ""}, {3, 2, 1, 4});
    waehleImStartfenster("07");

    WahlenI *w = oeffnen(1);
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Wahlen I (bis zu 2 Wahlen für  2 Blöcke - mit Ersatzwahlen)"));
    QCOMPARE(w->size(), QSize(949, 545));
    QCOMPARE(w->KuA(), QStringLiteral("WP12"));
    QCOMPARE(w->Tabelle(), QStringLiteral("SchWahl_I"));
    for (int r = 0; r < 32; ++r)
        for (const char *a : {"Fach", "W1", "W2", "E1", "E2", "real"})
            QCOMPARE(knopf(w, a, r)->isVisible(), r < 20);
    QCOMPARE(knopf(w, "Fach", 0)->text(), QStringLiteral("Fach Nummer 1"));
    QCOMPARE(knopf(w, "Fach", 19)->text(), QStringLiteral("Fach Nummer 20"));
    QCOMPARE(knopf(w, "Fach", 16)->geometry(), QRect(556, 14, 146, 22));
    QCOMPARE(knopf(w, "real", 20)->geometry(), QRect(537, 111, 16, 22));
    QCOMPARE(knopf(w, "E2", 15)->geometry(), QRect(496, 378, 29, 22));
    QCOMPARE(ctl<QComboBox>(w, "Fachpop3")->count(), 21);
    QCOMPARE(ctl<QComboBox>(w, "Fachpop3")->currentText(), QString());
    QCOMPARE(ctl<QComboBox>(w, "PopCode1")->currentText(), QStringLiteral("WindowsLatin"));
    QComboBox *filter = ctl<QComboBox>(w, "popupwahl");
    QCOMPARE(filter->count(), 3);
    QCOMPARE(filter->itemText(0), QStringLiteral("alle Schüler"));

    QTreeWidget *liste = ctl<QTreeWidget>(w, "SchList");
    QCOMPARE(liste->topLevelItemCount(), 47);
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Albers"));
    QCOMPARE(liste->topLevelItem(46)->text(1), QStringLiteral("Zorlu"));
    QVERIFY(ctl<SelectCellLB>(w, "Alpha")->isVisible());
    QCOMPARE(gewaehlteZeile(w), 0);
    QCOMPARE(ctl<QLabel>(w, "SchNa")->text(), QStringLiteral("Albers, Anna (7a)"));

    // The letter bar marks every "D" name and scrolls two rows above the first.
    SelectCellLB *alpha = ctl<SelectCellLB>(w, "Alpha");
    alpha->Event_CellClick(0, 3, 0, 0);
    QStringList markiert;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->font(2).bold())
            markiert << liste->topLevelItem(i)->text(1);
    QCOMPARE(markiert, (QStringList {"Dietrich", "Dietrich", "Dietrich"}));
    const int erster = spalte(liste, 1).indexOf("Dietrich");
    QCOMPARE(erster, 9);
    QCOMPARE(liste->indexAt(QPoint(5, 2)).row(), erster - 2);
    QCOMPARE(gewaehlteZeile(w), 0);
    // The inclusion student is green, a marked name blue.
    QCOMPARE(liste->topLevelItem(erster)->foreground(1).color(), QColor(0, 117, 58));
    QCOMPARE(liste->topLevelItem(erster + 1)->foreground(1).color(), QColor(0, 0, 255));

    // Zeynep's substitute F20 counts in place of F03.
    liste->setCurrentItem(liste->topLevelItem(46));
    QCOMPARE(ctl<QLabel>(w, "SchNa")->text(), QStringLiteral("Zorlu, Zeynep (7b)"));
    QCOMPARE(zeile(w, 2), QStringLiteral("PRwwww"));
    QCOMPARE(zeile(w, 16), QStringLiteral("PwRwwg"));
    QCOMPARE(zeile(w, 19), QStringLiteral("wwwRwg"));
    bild(w, "wahleni-20-faecher-47-schueler");

    // 46 students of a class: no letter bar.
    filter->setCurrentIndex(1);
    QCOMPARE(liste->topLevelItemCount(), 46);
    QVERIFY(!ctl<SelectCellLB>(w, "Alpha")->isVisible());
    QCOMPARE(gewaehlteZeile(w), 0);

    // The second-choice column is hidden and shown; a mark in it stays.
    knopf(w, "W2", 3)->click();
    klick(ctl<QPushButton>(w, "PushButton1"));
    QVERIFY(!knopf(w, "W2", 0)->isVisible() && !knopf(w, "W2", 19)->isVisible());
    QVERIFY(knopf(w, "W2", 3)->isChecked());
    klick(ctl<QPushButton>(w, "PushButton1"));
    QVERIFY(knopf(w, "W2", 19)->isVisible() && !knopf(w, "W2", 20)->isVisible());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlenI::sportUndEinZweitesOeffnen()
{
    TestEnv env;
    Fixture::yearGroup("S1", "Studienstufe", {{"JahrgSport", "Fub,Ten"}, {"JahrgWP12", "Bio"}});
    Fixture::klasse("S1", "S1a", "a");
    Fixture::subject("Fub", "Fußball", 7);
    Fixture::subject("Ten", "Tennis", 7);
    Fixture::subject("Fub", "Futterbau", 3);
    const qint64 nr = Fixture::student("S1", "Abel", "Anna", "S1a");
    waehleImStartfenster("S1");

    WahlenI *w = oeffnen(7);
    QVERIFY(w);
    QCOMPARE(w->KuA(), QStringLiteral("S"));
    QCOMPARE(knopf(w, "Fach", 0)->text(), QStringLiteral("Fußball"));
    QVERIFY(!knopf(w, "Fach", 2)->isVisible());
    // The button of area 1/2 brings the open window up; it stays on sport.
    QCOMPARE(oeffnen(1), w);
    QCOMPARE(art, 1);
    QCOMPARE(w->scope().art(), 7);
    QCOMPARE(w->KuA(), QStringLiteral("S"));
    knopf(w, "Fach", 1)->click();
    // The caption "Sichern:" saves as its button does.
    QCOMPARE(ctl<QLabel>(w, "StaticText21")->text(), QStringLiteral("Sichern:"));
    klick(ctl<QLabel>(w, "StaticText21"));
    QCOMPARE(wahlzeile(nr, 7, "S1"), QStringLiteral("Ten/1 /0 /0 /0"));
    QCOMPARE(kurse(nr), QStringList {"Ten/0"});
    QCOMPARE(Fixture::rows("SELECT KursArt, Art FROM Kurse WHERE FachKuerzel = 'Ten'"), (QList<QVariantList> {{"S", 7}}));
}

void TestWahlenI::fehlendeNamenEineMeldung()
{
    // A new database: codes without catalogue names give one message that
    // lists them and says where names are entered, not a box per code.
    TestEnv env;
    WahlenITest::aufbauen();
    Db::exec("DELETE FROM Faecher WHERE FachKuerzel <> 'Che'");
    globalsModule::Jhrg.clear(); // as after the start: the choice below is the user's
    waehleImStartfenster("07");
    env.dialogs.clear();
    WahlenI *w = oeffnen(1);
    // The first menu carries the year group's name: the hint names it so.
    QCOMPARE(Menus::caption("FileMenu"), QStringLiteral("Jahrgang 07"));
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Datenfehler\n\nJahrgang 07:\nKonnte den Fachnamen zu 'Bio' nicht finden.\n"
                          "Konnte den Fachnamen zu 'Fra' nicht finden.\nKonnte den Fachnamen zu 'Inf' nicht finden.\n\n"
                          "Die Fachnamen werden im ersten Menü ('Jahrgang 07') unter 'Fächer, Profile' auf der Seite "
                          "'Fächer' eingetragen; sie gelten für alle Jahrgänge."});
    QCOMPARE(knopf(w, "Fach", 0)->text(), QStringLiteral("Bio"));
    QCOMPARE(knopf(w, "Fach", 1)->text(), QStringLiteral("Chemie"));
}

void TestWahlenI::leereListeSagtWoSieGefuelltWird()
{
    // A year group whose list of the area is empty: no rows, and the
    // window says where the list is filled.
    TestEnv env;
    WahlenITest::aufbauen();
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = '' WHERE Jahrgang = '07'");
    waehleImStartfenster("07");
    env.dialogs.clear();
    WahlenI *w = oeffnen(1);
    QVERIFY(w);
    QVERIFY(!knopf(w, "Fach", 0)->isVisible());
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Die Fächerliste dieses Bereichs im Jahrgang 07 ist leer: es gibt noch keine Fächer zu wählen. Die "
                          "Fächer werden im Fenster „Jahrgänge / Fächerlisten / Schüler“ eingetragen und mit „Fächer "
                          "speichern“ gesichert."});
}

void TestWahlenI::popupsZeigenIhrenText()
{
    // The encoding pop-up showed "WindowsLati": every pop-up of the window
    // is wide enough for its longest item.
    TestEnv env;
    WahlenITest::aufbauen();
    waehleImStartfenster("07");
    WahlenI *w = oeffnen(1);
    const QList<QComboBox *> popups = w->findChildren<QComboBox *>();
    QVERIFY(!popups.isEmpty());
    for (QComboBox *c : popups) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QVERIFY2(c->width() >= c->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(c->objectName()).arg(c->width()).arg(c->sizeHint().width())));
    }
}

void TestWahlenI::mehrAls32Faecher()
{
    TestEnv env;
    QStringList codes;
    for (int i = 1; i <= 34; ++i)
        codes << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    Fixture::yearGroup("07", "07", {{"JahrgWP34", codes.join(',')}});
    Fixture::klasse("07", "7a", "a");
    waehleImStartfenster("07");
    env.dialogs.clear();
    WahlenI *w = oeffnen(2);
    QVERIFY(w);
    QCOMPARE(w->KuA(), QStringLiteral("WP34"));
    QVERIFY(knopf(w, "E2", 31)->isVisible());
    QCOMPARE(knopf(w, "Fach", 31)->text(), QStringLiteral("F32"));
    QCOMPARE(ctl<QComboBox>(w, "Fachpop3")->count(), 35);
    // The names of codes missing from the catalogue in one message, then
    // the rows left out.
    QCOMPARE(env.dialogs.shown.size(), 2);
    QVERIFY(env.dialogs.texts().first().startsWith("Datenfehler\n\nJahrgang 07:\nKonnte den Fachnamen zu 'F01' nicht finden.\n"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Die Fächerliste dieses Bereichs hat 34 Fächer, das Fenster zeigt nur die ersten "
                                                    "32. Die Wahlen der Fächer F33, F34 können hier nicht eingegeben werden; "
                                                    "gespeicherte Wahlen dieser Fächer bleiben beim Sichern erhalten."));
}

void TestWahlenI::klickWirktErstAmEnde()
{
    TestEnv env;
    WahlenITest::aufbauen();
    WahlenI *w = oeffnen07();
    QVERIFY(w);

    QTest::mouseClick(knopf(w, "W1", 0), Qt::LeftButton);
    QCOMPARE(zeile(w, 0), QStringLiteral("PRwwww"));
    // Pressed on "2." of Bio and released elsewhere: nothing happens.
    BevelButton *w2 = knopf(w, "W2", 0);
    QTest::mousePress(w2, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w2, Qt::LeftButton, {}, QPoint(200, 5));
    QCOMPARE(zeile(w, 0), QStringLiteral("PRwwww"));
    // The subject button of Fra takes the first choice.
    QTest::mouseClick(knopf(w, "Fach", 2), Qt::LeftButton);
    QCOMPARE(zeile(w, 0), QStringLiteral("Pwwwww"));
    QCOMPARE(zeile(w, 2), QStringLiteral("PRwwww"));
    QTest::mouseClick(knopf(w, "E1", 2), Qt::LeftButton);
    QCOMPARE(zeile(w, 2), QStringLiteral("wwwRww"));
    // The indicator only flips itself.
    QTest::mouseClick(knopf(w, "real", 1), Qt::LeftButton);
    QCOMPARE(zeile(w, 1), QStringLiteral("wwwwww"));
    QCOMPARE(zeile(w, 2), QStringLiteral("wwwRww"));
}

void TestWahlenI::speichernUndSchreiten()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    WahlenI *w = oeffnen07();
    QVERIFY(w);
    QTreeWidget *liste = ctl<QTreeWidget>(w, "SchList");
    QCOMPARE(spalte(liste, 1), (QStringList {"Abel", "Brandt", "Conrad"}));

    // Abel: Bio first, Che second; "a" saves and shows Brandt.
    knopf(w, "W1", 0)->click();
    knopf(w, "W2", 1)->click();
    QTest::keyClick(liste, 'a');
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Che/2 /0 /0"));
    QCOMPARE(kurse(j.abel), (QStringList {"Bio/0", "Che/0"}));
    QCOMPARE(gewaehlteZeile(w), 1);
    QCOMPARE(ctl<QLabel>(w, "SchNa")->text(), QStringLiteral("Brandt, Ben (7b)"));
    QCOMPARE(zeile(w, 0), QStringLiteral("wwwwww"));

    // Brandt: Inf by its subject button, forward arrow; then Conrad: "A" and
    // "<" save and step back.
    knopf(w, "Fach", 3)->click();
    klick(ctl<QWidget>(w, "vorwaerts"));
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("Inf/1 /0 /0 /0"));
    QCOMPARE(gewaehlteZeile(w), 2);
    knopf(w, "E2", 2)->click();
    QTest::keyClick(w, '<');
    QCOMPARE(wahlzeile(j.conrad), QStringLiteral("/0 /0 /0 Fra/4"));
    QCOMPARE(gewaehlteZeile(w), 1);
    QCOMPARE(zeile(w, 3), QStringLiteral("PRwwwg"));

    // At the ends the keys and arrows save and stay.
    liste->setCurrentItem(liste->topLevelItem(2));
    knopf(w, "W1", 1)->click();
    QTest::keyClick(ctl<QComboBox>(w, "popupwahl"), 'A', Qt::ShiftModifier);
    QCOMPARE(wahlzeile(j.conrad), QStringLiteral("Che/1 /2 /3 Fra/4"));
    QCOMPARE(gewaehlteZeile(w), 2);
    QCOMPARE(ctl<QComboBox>(w, "popupwahl")->currentIndex(), 0);
    liste->setCurrentItem(liste->topLevelItem(0));
    knopf(w, "E1", 2)->click();
    klick(ctl<QWidget>(w, "zurueck"));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Che/2 Fra/3 /4"));
    QCOMPARE(gewaehlteZeile(w), 0);
    QCOMPARE(zeile(w, 2), QStringLiteral("wwwRww"));

    QVERIFY(env.dialogs.shown.isEmpty());

    // Another student clicked: the marks of the one before go only when the
    // user drops them.
    knopf(w, "W1", 3)->click();
    env.dialogs.answers << "Verwerfen";
    liste->setCurrentItem(liste->topLevelItem(1));
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Eingaben (die Wahl von Abel, Anna (7a)) sind noch nicht gespeichert."});
    QCOMPARE(gewaehlteZeile(w), 1);
    liste->setCurrentItem(liste->topLevelItem(0));
    QCOMPARE(zeile(w, 3), QStringLiteral("wwwwww"));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Che/2 Fra/3 /4"));
    QVERIFY(WahlenITest::groessenStimmen());
    QCOMPARE(env.dialogs.shown.size(), 1);
}

void TestWahlenI::schreitenBehaeltDieBlockung()
{
    // The blocking has placed the students; stepping through them all with
    // "a" changes nothing, substitutes taken into account included.
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.abel, 1, {"Bio", "Fra", "", ""});
    Fixture::membership(j.abel, j.fra1, "07", 1);
    Fixture::choiceI("07", j.brandt, 1, {"Che", "Inf", "Fra", ""}, {3, 2, 1, 4});
    Fixture::membership(j.brandt, j.fra1, "07", 1);
    WahlenI *w = oeffnen07();
    QVERIFY(w);
    const QStringList vorher = WahlenITest::stand();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(w, 'a');
    QCOMPARE(gewaehlteZeile(w), 2);
    QCOMPARE(WahlenITest::stand(), vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlenI::verlorenerKursWirdVorherGenannt()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.abel, 1, {"Bio", "Fra", "", ""});
    Fixture::membership(j.abel, j.fra1, "07", 1);
    WahlenI *w = oeffnen07();
    QVERIFY(w);
    const QStringList vorher = WahlenITest::stand();

    // Fra no longer second choice: asked first; "Abbruch" keeps everything
    // and stays on Abel with the marks.
    knopf(w, "W2", 3)->click();
    env.dialogs.answers = QStringList {"Abbruch"};
    QTest::keyClick(w, 'a');
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.first().text, QStringLiteral("Soll die geänderte Wahl von Abel, A. gespeichert werden?"));
    QCOMPARE(env.dialogs.shown.first().explanation,
             QStringLiteral("Abel, A. ist in Fra1 eingeteilt. Diese Kurseinteilung geht beim Sichern verloren; die betroffenen "
                            "Fächer müssen neu geblockt werden."));
    QCOMPARE(env.dialogs.shown.first().buttons, (QStringList {"Sichern", "Abbruch"}));
    QCOMPARE(WahlenITest::stand(), vorher);
    QCOMPARE(gewaehlteZeile(w), 0);
    QCOMPARE(zeile(w, 3), QStringLiteral("PwRwww"));

    // "Sichern": stored, and on to the next student.
    env.dialogs.answers = QStringList {"Sichern"};
    QTest::keyClick(w, 'a');
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Inf/2 /3 /4"));
    QCOMPARE(kurse(j.abel), (QStringList {"Bio/0", "Inf/0"}));
    QCOMPARE(gewaehlteZeile(w), 1);
    QVERIFY(WahlenITest::groessenStimmen());
}

void TestWahlenI::fehlgeschlagenesSichernSchreitetNicht()
{
    // Another program holds the database: the marks stay on screen and the
    // window stays on the student, so nothing is lost on the way.
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    WahlenI *w = oeffnen07();
    QVERIFY(w);
    knopf(w, "W1", 2)->click();
    {
        ForeignLock lock(env);
        QTest::keyClick(w, 'a');
        klick(ctl<QWidget>(w, "vorwaerts"));
    }
    QCOMPARE(env.dialogs.shown.size(), 2);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    QCOMPARE(gewaehlteZeile(w), 0);
    QCOMPARE(zeile(w, 2), QStringLiteral("PRwwww"));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("-"));
    // Once the database is free again the same marks are stored.
    QTest::keyClick(w, 'a');
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Fra/1 /0 /0 /0"));
    QCOMPARE(gewaehlteZeile(w), 1);
}

void TestWahlenI::importUeberDasFenster()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::membership(j.abel, j.fra1, "07", 1);
    WahlenI *w = oeffnen07();
    QVERIFY(w);
    // Marks for Abel that were not saved: the import replaces what is shown,
    // once the user drops them.
    knopf(w, "W1", 0)->click();

    const QString pfad = env.datei("wahlen.txt", "Abel; Anna; Che; Fra; Bio\nNiemand;Nie;Bio\nConrad;Clara;Inf;Inf\n");
    QComboBox *kodierung = ctl<QComboBox>(w, "PopCode1");
    kodierung->setCurrentIndex(kodierung->findText("UTF-8"));
    env.dialogs.answers = QStringList {"Verwerfen", "Eintragen", pfad};
    klick(ctl<QPushButton>(w, "WahlImport"));

    QCOMPARE(env.dialogs.shown.at(0).text, QStringLiteral("Die Eingaben (die Wahl von Abel, Anna (7a)) sind noch nicht gespeichert."));
    QCOMPARE(env.dialogs.shown.at(1).text, QStringLiteral("Sollen die Wahlen bei allen Schülern des Jahrgangs 07 wirklich eingetragen werden?"));
    QCOMPARE(env.dialogs.shown.at(2).kind, QStringLiteral("open"));
    QCOMPARE(env.dialogs.shown.at(2).text, QStringLiteral("Wählen Sie die Datei mit den Schülerwahlen"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("2 Zeilen übernommen, 1 Zeile übersprungen:\n"
                                                    "Zeile 2: Schüler/in Niemand, Nie nicht im Jahrgang 07"));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Che/1 Fra/2 Bio/3 /0"));
    QCOMPARE(kurse(j.abel), (QStringList {"Che/0", "Fra/0"}));
    QCOMPARE(wahlzeile(j.conrad), QStringLiteral("Inf/1 Inf/2 /0 /0"));
    QCOMPARE(kurse(j.conrad), QStringList {"Inf/0"});
    QVERIFY(WahlenITest::groessenStimmen());
    QCOMPARE(zeile(w, 0), QStringLiteral("wwwRww"));
    QCOMPARE(zeile(w, 1), QStringLiteral("PRwwwg"));

    // A file that is not valid in the chosen encoding changes nothing.
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringEncoder("windows-1252").encode(QStringLiteral("Brandt;Ben;Bio;Jörg\n")));
    f.close();
    const QStringList vorher = WahlenITest::stand();
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Eintragen", pfad};
    klick(ctl<QPushButton>(w, "WahlImport"));
    QCOMPARE(WahlenITest::stand(), vorher);
    QCOMPARE(env.dialogs.shown.size(), 3);
    QVERIFY(env.dialogs.lastText().contains("wahlen.txt"));
}

void TestWahlenI::alteDateiNachUmbenennung()
{
    // A class teacher exports the choices; Inf becomes Ifo; the file
    // written before comes back through the window. Its lines with Inf
    // keep the students' choices and are named; the count is what came in.
    TestEnv env;
    auto j = WahlenITest::aufbauen();
    QVERIFY(WahlenIDatei::importiere(j.bereich, {"Abel;Anna;Inf;Che", "Brandt;Ben;Bio;Fra", "Conrad;Clara;Fra;Inf"}).ok);
    QCOMPARE(WahlenIDatei::exportiere(j.bereich, {j.abel, j.brandt, j.conrad}, env.root()), QString());
    WahlenITest::umbenannt("Inf", "Ifo");
    Db::exec("UPDATE SchWahl_I SET Fach1 = 'Che', Fach2 = 'Bio' WHERE SchNummer = ?", {j.brandt});

    WahlenI *w = oeffnen07();
    QVERIFY(w);
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Eintragen", QDir(env.root()).filePath("Wahlen WP12.txt")};
    klick(ctl<QPushButton>(w, "WahlImport"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("1 Zeile übernommen, 2 Zeilen übersprungen:\n"
                                                    "Nicht in der Fächerliste, daher übergangen:\n"
                                                    "Inf (Zeilen 1, 3)"));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Ifo/1 Che/2 /0 /0"));
    QCOMPARE(kurse(j.abel), (QStringList {"Che/0", "Ifo/0"}));
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("Bio/1 Fra/2 /3 /4"));
    QCOMPARE(Fixture::count("SchWahl_I", "'Inf' IN (Fach1, Fach2, Fach3, Fach4)"), 0);
    // The window shows Abel's stored choice: Ifo in the fourth row.
    zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 0);
    QCOMPARE(zeile(w, 3), QStringLiteral("PRwwwg"));
    QVERIFY(WahlenITest::groessenStimmen());
}

void TestWahlenI::exportUndFachBeiAllenLoeschenNachKlasse()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.abel, 1, {"Bio", "Fra", "", ""});
    Fixture::membership(j.abel, Db::scalar("SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Fra' AND KursNr = '0'").toLongLong(),
                        "07", 1);
    Fixture::choiceI("07", j.brandt, 1, {"Fra", "Che", "", ""});
    WahlenI *w = oeffnen07();
    QVERIFY(w);
    ctl<QComboBox>(w, "popupwahl")->setCurrentIndex(1); // 7a: Abel, Conrad

    env.dialogs.answers = QStringList {env.root()};
    klick(ctl<QPushButton>(w, "WahlExport"));
    QFile f(QDir(env.root()).filePath("Wahlen WP12.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), QStringLiteral("Abel;Anna;Bio;Fra;;\nConrad;Clara"));

    QComboBox *fach = ctl<QComboBox>(w, "Fachpop3");
    fach->setCurrentIndex(fach->findText("Fra"));
    env.dialogs.answers = QStringList {"Abbruch"};
    klick(ctl<QPushButton>(w, "AlleWahl1"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Soll das Fach Fra bei allen Schülern der Klasse 7a des Jahrgangs 07 wirklich gelöscht werden?"));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 Fra/2 /3 /4"));
    env.dialogs.answers = QStringList {"Löschen"};
    klick(ctl<QPushButton>(w, "AlleWahl1"));
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("Bio/1 /0 /3 /4"));
    QCOMPARE(kurse(j.abel), QStringList {});
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("Fra/1 Che/2 /3 /4"));
    QCOMPARE(zeile(w, 2), QStringLiteral("wwwwww"));
    QVERIFY(WahlenITest::groessenStimmen());
}

void TestWahlenI::schreibtNurInSeinenJahrgang_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"import", "export", "fach löschen", "neu auswerten"})
        QTest::newRow(a) << QString::fromUtf8(a);
}

void TestWahlenI::eigeneSpeicherungNachAnderemJahrgang_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"Eintragen1", "taste a", "vorwaerts", "zurueck"})
        QTest::newRow(a) << QString::fromUtf8(a);
}

void TestWahlenI::eigeneSpeicherungNachAnderemJahrgang()
{
    // Opened on 07; 08 is chosen in the start window. The window's own save
    // stores the mark into 07 without a question and writes nothing into
    // 08; the window goes on as with 07 chosen (on to the next student for
    // "a" and "vorwärts"), the mark saved.
    QFETCH(QString, aktion);
    TestEnv env;
    WahlenI *w = markiertAuf07Und08Gewaehlt(env);
    QVERIFY(w);
    const QStringList j07 = Fixture::snapshotJahrgang("07");
    const QStringList j08 = Fixture::snapshotJahrgang("08");
    if (aktion == "taste a")
        QTest::keyClick(w, 'a');
    else
        klick(ctl<QWidget>(w, aktion));
    QVERIFY(Fixture::snapshotJahrgang("07") != j07);
    QCOMPARE(Fixture::snapshotJahrgang("08"), j08);
    QCOMPARE(env.dialogs.texts(), QStringList {});
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("07"));
    QCOMPARE(gewaehlteZeile(w), aktion == "taste a" || aktion == "vorwaerts" ? 1 : 0);
    QTRY_VERIFY(!w->isWindowModified());
}

void TestWahlenI::schreibtNurInSeinenJahrgang()
{
    // Opened on 07; the user chooses 08 in the start window and comes back:
    // every action works on 07, as with 07 chosen (the mark typed is asked
    // about where the action would drop it); none touches 08 or speaks of
    // the choice.
    QFETCH(QString, aktion);
    TestEnv env;
    WahlenI *w = markiertAuf07Und08Gewaehlt(env);
    QVERIFY(w);
    const QStringList vorher = Fixture::snapshotJahrgang("08");
    const QString pfad = env.datei("wahlen.txt", "Abel;Anna;Inf\n");
    env.dialogs.answers = QStringList {"Eintragen", pfad, "Löschen", "Neu", env.root()};

    if (aktion == "sichern")
        klick(ctl<AutoButton>(w, "Eintragen1"));
    else if (aktion == "taste a")
        QTest::keyClick(w, 'a');
    else if (aktion == "vorwärts")
        klick(ctl<QWidget>(w, "vorwaerts"));
    else if (aktion == "zurück")
        klick(ctl<QWidget>(w, "zurueck"));
    else if (aktion == "import")
        klick(ctl<QWidget>(w, "WahlImport"));
    else if (aktion == "export")
        klick(ctl<QWidget>(w, "WahlExport"));
    else if (aktion == "fach löschen")
        klick(ctl<QWidget>(w, "AlleWahl1"));
    else
        klick(ctl<QWidget>(w, "AlleWahl11"));

    QCOMPARE(Fixture::snapshotJahrgang("08"), vorher);
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("07"));
}

void TestWahlenI::zeilenklickNachAnderemJahrgang()
{
    // Opened on 07; 08 is chosen in the start window. A row click only
    // reads: it shows the window's own student, named from 07.
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.brandt, 1, {"Bio", "Fra", "", ""});
    Fixture::yearGroup("08", "08", {{"JahrgWP12", "Lat"}});
    Fixture::klasse("08", "8a", "a");
    WahlenI *w = oeffnen07();
    QVERIFY(w);
    waehleImStartfenster("08");
    env.dialogs.clear();
    Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 1);
    QCOMPARE(ctl<QLabel>(w, "SchNa")->text(), QStringLiteral("Brandt, Ben (7b)"));
    QCOMPARE(zeile(w, 0), QStringLiteral("PRwwwg"));
    QCOMPARE(zeile(w, 2), QStringLiteral("PwRwwg"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestWahlenI)
#include "tst_wahleni.moc"
