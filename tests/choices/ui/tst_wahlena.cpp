// The A1/A2 choice window, driven as the user drives it: opened from the
// menu and the start window, stepped with the arrows and keys, the bulk
// buttons, a choice file imported and exported through its buttons.
#include "support/ui/Bedienung.h"
#include "choices/wahlena_fixture.h"

#include "app/ui/Routing.h"
#include "choices/WahlenADaten.h"
#include "choices/ui/WahlenA.h"
#include "common/ui/ScopeGuard.h"
#include "common/db/globalsModule.h"
#include "common/ui/AutoButton.h"
#include "common/ui/SelectCellLB.h"
#include "start/ui/Startfenster.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

using namespace globalsModule;
using namespace Bedienung;
using WahlenADaten::A1;
using WahlenADaten::A2;
using WahlenATest::fach;
using WahlenATest::wahl;

class TestWahlenA : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnenAusDemMenue();
    void fuenftesFachOhneKnopf();
    void popupsZeigenIhrenText();
    void schreiten_data();
    void schreiten();
    void importierenUndMitASchreiten();
    void importNimmtDieListeSeinesBereichs();
    void speichernIstEinSchritt();
    void sammelknoepfe();
    void dateifehler();
    void schreibtNurInSeinenJahrgang_data();
    void schreibtNurInSeinenJahrgang();
    void eigeneSpeicherungNachAnderemJahrgang_data();
    void eigeneSpeicherungNachAnderemJahrgang();
};

namespace {

WahlenA *ausDemMenue() { return qobject_cast<WahlenA *>(Routing::bringUp(Routing::menuRoute(QStringLiteral("SchwahlA")))); }

WahlenA *oeffnen07()
{
    waehleImStartfenster(QStringLiteral("07"));
    return qobject_cast<WahlenA *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 4)));
}

QRadioButton *knopf(WahlenA *w, const char *array, int i)
{
    return ctl<QRadioButton>(w, QString::fromLatin1(array) + QLatin1Char('_') + QString::number(i));
}

// The buttons that are on, "W1 WR0", or "-".
QString an(WahlenA *w)
{
    QStringList out;
    for (const char *a : {"W", "WR"})
        for (int i = 0; i < 4; ++i)
            if (knopf(w, a, i)->isChecked())
                out << QString::fromLatin1(a) + QString::number(i);
    return out.isEmpty() ? QStringLiteral("-") : out.join(QLatin1Char(' '));
}

QList<int> ausgewaehlt(WahlenA *w) { return Bedienung::ausgewaehlt(ctl<QTreeWidget>(w, "SchList")); }

void waehle(WahlenA *w, const QList<int> &zeilen)
{
    QTreeWidget *liste = ctl<QTreeWidget>(w, "SchList");
    liste->clearSelection();
    for (int z : zeilen)
        liste->topLevelItem(z)->setSelected(true);
}

} // namespace

void TestWahlenA::cleanup()
{
    delete WahlenA::existing();
    delete Startfenster::existing();
}

void TestWahlenA::oeffnenAusDemMenue()
{
    // 45 students, four A1 and three A2 subjects; the menu opens the window
    // while another window left the profile area set.
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    Fixture::student("07", "von Meyer", "Vera", "7b");
    Fixture::student("07", "müller", "Mia", "7a");
    Fixture::student("07", "Maier", "Max", "7a");
    const char *nachnamen[] = {"Albers", "Bauer", "Cordes", "Ebert", "Fischer", "Gärtner", "Hansen",
                               "Ilgen",  "Jansen", "Krüger", "Lange", "Neumann", "Otto", "Peters"};
    for (int i = 0; i < 38; ++i)
        Fixture::student("07", nachnamen[i % 14], QStringLiteral("Kind %1").arg(i, 2, 10, QLatin1Char('0')), "7b");
    wahl(j.abel, A1, "Inf");
    wahl(j.abel, A2, "Dar");
    waehleImStartfenster("07");
    art = 8;

    WahlenA *w = ausDemMenue();
    QVERIFY(w && w->isVisible());
    QCOMPARE(art, 8);
    QCOMPARE(w->windowTitle(), QStringLiteral("Alternativwahlen"));
    QCOMPARE(w->size(), QSize(831, 546));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QStringList a1, a2;
    for (int i = 0; i < 4; ++i) {
        a1 << (knopf(w, "W", i)->isVisible() ? knopf(w, "W", i)->text() : QStringLiteral("(aus)"));
        a2 << (knopf(w, "WR", i)->isVisible() ? knopf(w, "WR", i)->text() : QStringLiteral("(aus)"));
    }
    QCOMPARE(a1, (QStringList {"Französisch", "Latein", "Informatik", "Technik"}));
    QCOMPARE(a2, (QStringList {"Musik", "Kunst", "Darstellendes Spiel", "(aus)"}));
    QCOMPARE(knopf(w, "W", 3)->mapTo(w, QPoint(0, 0)), QPoint(226, 135));

    QComboBox *filter = ctl<QComboBox>(w, "popupwahl");
    QCOMPARE(filter->count(), 3);
    QCOMPARE(filter->itemText(0), QStringLiteral("alle Schüler"));
    QCOMPARE(filter->itemText(2), QStringLiteral("7b"));
    QCOMPARE(ctl<QComboBox>(w, "PopCode11")->currentText(), QStringLiteral("WindowsLatin"));

    QTreeWidget *liste = ctl<QTreeWidget>(w, "SchList");
    QCOMPARE(liste->topLevelItemCount(), 45);
    QCOMPARE(liste->selectionMode(), QAbstractItemView::ExtendedSelection);
    QVERIFY(ctl<SelectCellLB>(w, "Alpha")->isVisible());
    // The first student is shown with the stored subjects.
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Abel"));
    QCOMPARE(ausgewaehlt(w), QList<int> {0});
    QCOMPARE(ctl<QLabel>(w, "SchNa")->text(), QStringLiteral("Abel, Anna (7a)"));
    QCOMPARE(an(w), QStringLiteral("W2 WR2"));
    bild(w, "wahlena");

    // "M": surnames beginning with M in bold, von Meyer by its "v" not.
    ctl<SelectCellLB>(w, "Alpha")->Event_CellClick(0, 12, 1, 1);
    QStringList fett;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->font(1).bold())
            fett << liste->topLevelItem(i)->text(1);
    QCOMPARE(fett, (QStringList {"Maier", "müller"}));

    // Four students in 7a: no letter bar.
    filter->setCurrentIndex(1);
    QCOMPARE(liste->topLevelItemCount(), 4);
    QVERIFY(!ctl<SelectCellLB>(w, "Alpha")->isVisible());

    // The course lists are not there yet: the button does nothing.
    klick(ctl<QWidget>(w, "vorwaerts1"));
    QCOMPARE(art, 8);
    QCOMPARE(env.dialogs.texts(), QStringList());
}

void TestWahlenA::fuenftesFachOhneKnopf()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    Fixture::subject("Spa", "Spanisch");
    Db::exec("UPDATE Jahrgaenge SET JahrgWPA1 = 'Frz, Lat, Inf, Tec, Spa'");
    wahl(j.abel, A1, "Spa");

    WahlenA *w = oeffnen07();
    QVERIFY(w);
    // After the start window's warning on the list, the window names what it
    // leaves out.
    QCOMPARE(env.dialogs.texts().size(), 2);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Die Fächerliste des Bereichs A1 hat 5 Fächer, das Fenster zeigt nur "
                                                    "die ersten 4. Die Fächer Spa können hier nicht gewählt werden."));
    for (int i = 0; i < 4; ++i)
        QVERIFY(knopf(w, "W", i)->isVisible());
    // Abel's fifth subject turns no button on and stays when he is stored.
    QCOMPARE(an(w), QStringLiteral("-"));
    klick(ctl<AutoButton>(w, "Eintragen"));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Spa"));
}

void TestWahlenA::popupsZeigenIhrenText()
{
    // The encoding pop-ups showed "WindowsLatir": every pop-up of the
    // window is wide enough for its longest item, the class filter with
    // its classes included.
    TestEnv env;
    WahlenATest::aufbauen();
    WahlenA *w = oeffnen07();
    bild(w, "wahlena_codierung");
    const QList<QComboBox *> popups = w->findChildren<QComboBox *>();
    QCOMPARE(popups.size(), 3);
    for (QComboBox *c : popups) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        QVERIFY2(c->width() >= c->sizeHint().width(),
                 qPrintable(QStringLiteral("%1: %2 < %3").arg(c->objectName()).arg(c->width()).arg(c->sizeHint().width())));
    }
    // Still inside the window, under their labels.
    for (const char *name : {"PopCode1", "PopCode11"}) {
        const QRect r = ctl<QComboBox>(w, name)->geometry();
        QVERIFY2(w->rect().contains(r), name);
    }
    QCOMPARE(ctl<QComboBox>(w, "PopCode1")->geometry().center().x(), ctl<QLabel>(w, "StaticText25")->geometry().center().x());
}

void TestWahlenA::schreiten_data()
{
    QTest::addColumn<QList<int>>("vorher");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QList<int>>("nachher");

    QTest::newRow("vor mit mehreren") << QList<int> {2, 5, 7} << "vor" << QList<int> {3, 5, 7};
    QTest::newRow("zurück mit mehreren") << QList<int> {2, 5, 7} << "zurück" << QList<int> {1, 5, 7};
    QTest::newRow("vor am Ende") << QList<int> {8} << "vor" << QList<int> {8};
    QTest::newRow("zurück am Anfang") << QList<int> {0} << "zurück" << QList<int> {0};
    QTest::newRow("a") << QList<int> {2} << "a" << QList<int> {3};
    QTest::newRow("A wie a") << QList<int> {2} << "A" << QList<int> {3};
    QTest::newRow("<") << QList<int> {2} << "<" << QList<int> {1};
    QTest::newRow("a am Ende") << QList<int> {8} << "a" << QList<int> {8};
    QTest::newRow("ohne Auswahl") << QList<int> {} << "vor" << QList<int> {};
}

void TestWahlenA::schreiten()
{
    QFETCH(QList<int>, vorher);
    QFETCH(QString, aktion);
    QFETCH(QList<int>, nachher);
    TestEnv env;
    WahlenATest::aufbauen();
    for (const char *name : {"Ebert", "Fink", "Gold", "Hahn", "Ilse"})
        Fixture::student("07", name, "Kim", "7a");
    WahlenA *w = oeffnen07();
    QVERIFY(w);
    QTreeWidget *liste = ctl<QTreeWidget>(w, "SchList");
    QCOMPARE(liste->topLevelItemCount(), 9);

    waehle(w, vorher);
    knopf(w, "W", 1)->click(); // Latein for the current student
    knopf(w, "WR", 0)->click(); // Musik
    const qint64 nr = vorher.isEmpty() ? 0 : liste->topLevelItem(vorher.first())->text(0).toLongLong();
    if (aktion == "vor")
        klick(ctl<AutoButton>(w, "AusgangWin1"));
    else if (aktion == "zurück")
        klick(ctl<AutoButton>(w, "zurueck"));
    else if (aktion == "A")
        QTest::keyClick(liste, 'A', Qt::ShiftModifier);
    else
        QTest::keyClick(liste, aktion.at(0).toLatin1());

    QCOMPARE(ausgewaehlt(w), nachher);
    if (vorher.isEmpty()) {
        QCOMPARE(Fixture::count("SchWahl_I"), 0);
        return;
    }
    // The student who was current has what the buttons showed, and the one
    // now current shows his or her own (nothing stored: no button).
    QCOMPARE(fach(nr, A1), QStringLiteral("Lat"));
    QCOMPARE(fach(nr, A2), QStringLiteral("Mus"));
    QCOMPARE(an(w), nachher == vorher ? QStringLiteral("W1 WR0") : QStringLiteral("-"));
    QCOMPARE(ctl<QLabel>(w, "SchNa")->text().section(',', 0, 0), liste->topLevelItem(nachher.first())->text(1));
}

void TestWahlenA::importierenUndMitASchreiten()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A1, "Frz");
    WahlenA *w = oeffnen07();
    QVERIFY(w);
    QCOMPARE(an(w), QStringLiteral("W0"));

    // The last line has no ";" at all: too few fields, not a missing first name.
    const QString pfad = env.datei("wahlen.txt", "Abel;Anna;Lat\nBrandt;Ben;Tec\nNiemand;Nie;Inf\nDietz;Dora\nConrad Clara Inf\n");
    QComboBox *kodierung = ctl<QComboBox>(w, "PopCode1");
    kodierung->setCurrentIndex(kodierung->findText("UTF-8"));
    env.dialogs.answers = QStringList {"Eintragen", pfad};
    klick(ctl<QPushButton>(w, "WahlImport"));
    QCOMPARE(env.dialogs.shown.at(0).text, QStringLiteral("Sollen die A 1-Wahlen bei allen Schülern des Jahrgangs 07 wirklich eingetragen werden?"));
    QCOMPARE(env.dialogs.shown.at(1).text, QStringLiteral("Wählen Sie die Datei mit den Schülerwahlen"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("2 Zeilen übernommen, 3 Zeilen übersprungen:\n"
                                                    "Zeile 3: Schüler/in Niemand, Nie nicht im Jahrgang 07\n"
                                                    "Zeile 4: kein Fachkürzel\n"
                                                    "Zeile 5: zu wenige Felder (erwartet: Name;Vorname;Fachkürzel)"));
    // The shown student has the imported subject on: stepping on stores it
    // again instead of the old one.
    QCOMPARE(an(w), QStringLiteral("W1"));

    QTreeWidget *liste = ctl<QTreeWidget>(w, "SchList");
    QStringList gezeigt;
    for (int i = 0; i < 4; ++i) {
        gezeigt << ctl<QLabel>(w, "SchNa")->text() + QLatin1Char(' ') + an(w);
        QTest::keyClick(liste, 'a');
    }
    QCOMPARE(gezeigt, (QStringList {"Abel, Anna (7a) W1", "Brandt, Ben (7b) W3", "Conrad, Clara (7a) -", "Dietz, Dora (7b) -"}));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Lat"));
    QCOMPARE(fach(j.conrad, A1), QStringLiteral("-"));
    QCOMPARE(fach(j.abel, A2), QStringLiteral("-"));
}

void TestWahlenA::importNimmtDieListeSeinesBereichs()
{
    // The A2 import takes the A2 list: an A1 code is named and leaves the
    // student's choice as it was; a code in other letters is stored as the
    // list spells it.
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A2, "Mus");
    WahlenA *w = oeffnen07();
    QVERIFY(w);
    const QString pfad = env.datei("wahlen.txt", "Abel;Anna;Lat\nBrandt;Ben;kun\n");
    QComboBox *kodierung = ctl<QComboBox>(w, "PopCode11");
    kodierung->setCurrentIndex(kodierung->findText("UTF-8"));
    env.dialogs.answers = QStringList {"Eintragen", pfad};
    klick(ctl<QPushButton>(w, "WahlImport1"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("1 Zeile übernommen, 1 Zeile übersprungen:\n"
                                                    "Nicht in der Fächerliste, daher übergangen:\nLat (Zeile 1)"));
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Mus"));
    QCOMPARE(fach(j.brandt, A2), QStringLiteral("Kun"));
    QCOMPARE(fach(j.abel, A1), QStringLiteral("-"));
}

void TestWahlenA::speichernIstEinSchritt()
{
    // A1 and A2 are stored in one step: a failing A2 write leaves the A1
    // choice as it was, the user is told, and the window stays on the
    // student.
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A1, "Frz");
    Db::exec("CREATE TRIGGER nein BEFORE INSERT ON SchWahl_I WHEN NEW.Art = 5 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    WahlenA *w = oeffnen07();
    QVERIFY(w);
    knopf(w, "W", 1)->click(); // Latein
    knopf(w, "WR", 0)->click(); // Musik
    QTest::keyClick(ctl<QTreeWidget>(w, "SchList"), 'a');
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Frz"));
    QCOMPARE(fach(j.abel, A2), QStringLiteral("-"));
    QCOMPARE(ausgewaehlt(w), QList<int> {0});
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler: ")));
    QVERIFY(env.dialogs.lastText().contains(QStringLiteral("gesperrt")));
}

void TestWahlenA::sammelknoepfe()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A1, "Frz");
    wahl(j.brandt, A2, "Kun");
    WahlenA *w = oeffnen07();
    QVERIFY(w);

    // EK2 without a chosen subject refuses.
    waehle(w, {});
    klick(ctl<QPushButton>(w, "EK2"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Bitte ein Fach wählen."});

    // E1 without a chosen subject asks about the first one and enters it for
    // the selected students (rows 1 and 3: Brandt and Dietz).
    env.dialogs.clear();
    waehle(w, {1, 3});
    env.dialogs.answers = QStringList {"Eintragen"};
    klick(ctl<QPushButton>(w, "E1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll das Fach Frz bei den 2 ausgewählten Schülern Brandt, Ben (Nr. 2, Klasse 7b) und Dietz, Dora "
                                               "(Nr. 4, Klasse 7b) aus dem Jahrgang 07 wirklich eingetragen werden?"});
    QCOMPARE(fach(j.brandt, A1), QStringLiteral("Frz"));
    QCOMPARE(fach(j.dietz, A1), QStringLiteral("Frz"));
    QCOMPARE(fach(j.conrad, A1), QStringLiteral("-"));
    // The student shown has Frz stored now, and its button shows it:
    // nothing is left unsaved.
    QVERIFY2(an(w).contains(QStringLiteral("W0")), qPrintable(an(w)));
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QString());

    // L1 with "Abbruch" changes nothing; with "Löschen" it clears and shows
    // the current student's stored choices.
    klick(ctl<QPushButton>(w, "L1"));
    QCOMPARE(fach(j.brandt, A1), QStringLiteral("Frz"));
    env.dialogs.answers = QStringList {"Löschen"};
    knopf(w, "WR", 1)->click();
    knopf(w, "W", 0)->click();
    klick(ctl<QPushButton>(w, "L1"));
    QCOMPARE(fach(j.brandt, A1), QString());
    QCOMPARE(fach(j.dietz, A1), QString());
    QCOMPARE(an(w), QStringLiteral("WR1"));

    // EK1 under the class filter 7a: Conrad gets Tec, Abel keeps Frz, 7b is
    // not looked at.
    env.dialogs.clear();
    ctl<QComboBox>(w, "popupwahl")->setCurrentIndex(1);
    knopf(w, "W", 3)->click();
    env.dialogs.answers = QStringList {"Eintragen"};
    klick(ctl<QPushButton>(w, "EK1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll das Fach Tec bei allen Schülern der Klasse 7a des Jahrgangs 07 ohne Wahl wirklich eingetragen "
                                               "werden?"});
    QCOMPARE(fach(j.abel, A1), QStringLiteral("Frz"));
    QCOMPARE(fach(j.conrad, A1), QStringLiteral("Tec"));
    QCOMPARE(fach(j.brandt, A1), QString());
}

void TestWahlenA::dateifehler()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A2, "Kun");
    WahlenA *w = oeffnen07();
    QVERIFY(w);
    const QStringList vorher = Fixture::snapshot("SchWahl_I");

    // A file that cannot be read is named; nothing is written.
    env.dialogs.answers = QStringList {"Eintragen", QDir(env.root()).filePath("fehlt.txt")};
    klick(ctl<QPushButton>(w, "WahlImport1"));
    QCOMPARE(env.dialogs.shown.size(), 3);
    QVERIFY(env.dialogs.lastText().contains("fehlt.txt"));
    QCOMPARE(Fixture::snapshot("SchWahl_I"), vorher);

    // An export into a folder that cannot take the file says so.
    env.dialogs.clear();
    env.dialogs.answers = QStringList {QDir(env.root()).filePath("fehlt")};
    klick(ctl<QPushButton>(w, "WahlExport1"));
    QCOMPARE(env.dialogs.shown.size(), 2);
    QVERIFY(env.dialogs.lastText().contains("Wahlen A2.txt"));

    // Into the program's folder it writes every listed student.
    env.dialogs.clear();
    env.dialogs.answers = QStringList {env.root()};
    klick(ctl<QPushButton>(w, "WahlExport1"));
    QFile f(QDir(env.root()).filePath("Wahlen A2.txt"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Abel;Anna;Kun\nBrandt;Ben\nConrad;Clara\nDietz;Dora\n"));
}

void TestWahlenA::schreibtNurInSeinenJahrgang_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"E1", "L1", "EK1", "E2", "import"})
        QTest::newRow(a) << a;
}

void TestWahlenA::eigeneSpeicherungNachAnderemJahrgang_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"Eintragen", "taste a", "AusgangWin1"})
        QTest::newRow(a) << a;
}

void TestWahlenA::eigeneSpeicherungNachAnderemJahrgang()
{
    // Opened on 07; 08 is chosen in the start window. The window's own save
    // stores the marks into 07 without a question and writes nothing into
    // 08; the window goes on as with 07 chosen (to the next student for
    // "a" and "AusgangWin1"), the marks saved.
    QFETCH(QString, aktion);
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    WahlenATest::aufbauen("08");
    WahlenA *w = oeffnen07();
    QVERIFY(w);
    knopf(w, "W", 0)->click();
    knopf(w, "WR", 0)->click();
    waehleImStartfenster("08");
    env.dialogs.clear();
    const QStringList j08 = Fixture::snapshotJahrgang("08");
    if (aktion == "taste a")
        QTest::keyClick(w, 'a');
    else
        klick(ctl<QWidget>(w, aktion));
    QCOMPARE(Fixture::count("SchWahl_I", "Jahrgang = '07' AND SchNummer = ?", {j.abel}), 2);
    QCOMPARE(Fixture::snapshotJahrgang("08"), j08);
    QCOMPARE(env.dialogs.texts(), QStringList {});
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("07"));
    QCOMPARE(ausgewaehlt(w), QList<int> {aktion == "taste a" || aktion == "AusgangWin1" ? 1 : 0});
    QTRY_VERIFY(!w->isWindowModified());
}

void TestWahlenA::schreibtNurInSeinenJahrgang()
{
    // Opened on 07; the user chooses 08 in the start window and comes back:
    // every action works on 07 as with 07 chosen, and none writes to 08 or
    // speaks of the choice.
    QFETCH(QString, aktion);
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A1, "Lat");
    WahlenATest::aufbauen("08");
    WahlenA *w = oeffnen07();
    QVERIFY(w);
    knopf(w, "W", 0)->click();
    knopf(w, "WR", 0)->click();
    waehleImStartfenster("08");
    env.dialogs.clear();
    const QStringList vorher = Fixture::snapshotJahrgang("08");
    env.dialogs.answers = QStringList {"Eintragen", env.datei("wahlen.txt", "Abel;Anna;Inf\n"), "Löschen"};

    if (aktion == "sichern")
        klick(ctl<AutoButton>(w, "Eintragen"));
    else if (aktion == "taste a")
        QTest::keyClick(w, 'a');
    else if (aktion == "vorwärts")
        klick(ctl<AutoButton>(w, "AusgangWin1"));
    else if (aktion == "import")
        klick(ctl<QPushButton>(w, "WahlImport"));
    else
        klick(ctl<QPushButton>(w, aktion));

    QCOMPARE(Fixture::snapshotJahrgang("08"), vorher);
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("07"));
}

QTEST_MAIN(TestWahlenA)
#include "tst_wahlena.moc"
