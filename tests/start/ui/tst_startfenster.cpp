/*
 * Drives the start window through its real widgets and checks what a choice or click leaves
 * behind: the globals Jhrg, SEKI, art and ok_ende, rows in SchWahl_II, the fill of the column
 * panels and the texts of message boxes. The tests build a TestEnv first, add year groups, classes
 * and students through Fixture, and only then fetch the window, so its list already holds them.
 * The globals are shared state: choosing a row sets the year group, pressing an area button sets
 * art, and the checks read both directly. The expected buttons come from
 * YearGroupChoice::areaButtons(), which names each button by array and index.
 */
#include "support/TestEnv.h"

#include "app/ui/App.h"
#include "app/ui/FrontWindow.h"
#include "app/Menus.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/ScopeGuard.h"
#include "common/db/globalsModule.h"
#include "start/ui/Startfenster.h"
#include "start/YearGroupChoice.h"
#include "common/ui/Bilder.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

using namespace globalsModule;

// QtTest runs the private slots in the order declared here. A slot ending in _data is no test of
// its own: it fills the table for the slot of the same name, which then runs once per row.
class TestStartfenster : public QObject {
    Q_OBJECT
private slots:
    void layoutAndEmptyList();
    void everyControl_data();
    void everyControl();
    void enableTable_data();
    void enableTable();
    void removingTheSelectionDisablesButtonsAndKeepsYearGroup();
    void conversionRunsOnlyForLowerSecondaryAndOnce();
    void failedConversionIsRolledBackAndChoiceStands();
    void columnHighlight();
    void courseListButtonOpensTheA1A2Lists();
    void areaButtonSetsAreaHighlightsAndOpensItsWindow();
    void returningKeepsTheChoiceAndItsColumn();
    void infoIcons();
    void endButtons();
    void startUpOpensItAndEndQuitsWithoutBackupQuestion();
};

namespace {
// Adds each isEnabled() as 0 or 1 over the whole button table. The window must have a button for
// every array and index in that table, because the looked-up pointer is used without a check.
int enabledAreaButtons(Startfenster *w)
{
    int n = 0;
    for (const auto &b : YearGroupChoice::areaButtons())
        n += w->buttonArray(QString::fromLatin1(b.array)).value(b.index)->isEnabled();
    return n;
}

// Selects a row as a user would; the tests read the globals straight afterwards, so the window
// must react before setCurrentItem returns. A failing QVERIFY leaves only this helper: the calling
// test is marked as failed but runs on.
void choose(Startfenster *w, const QString &name)
{
    const auto rows = w->JgList->findItems(name, Qt::MatchExactly);
    QVERIFY(!rows.isEmpty());
    w->JgList->setCurrentItem(rows.first());
}

// Reads one value, so it is only clear-cut while a student has a single row in SchWahl_II for the
// year group. The tests here give each student exactly one.
QString schWahlArt(const QString &jahrgang, qint64 nr)
{
    return Db::scalar(QStringLiteral("SELECT Art FROM SchWahl_II WHERE Jahrgang = ? AND SchNummer = ?"), {jahrgang, nr})
        .toString();
}

// SQLite counts the rows inserted, updated or deleted since the connection was opened. Only the
// difference between two calls means something; an UPDATE that matches no row leaves it unchanged,
// while one that rewrites the same value raises it.
int totalChanges() { return Db::scalar(QStringLiteral("SELECT total_changes()")).toInt(); }
} // namespace

void TestStartfenster::layoutAndEmptyList()
{
    TestEnv env;
    Startfenster *w = Startfenster::instance();
    QCOMPARE(w->windowTitle(), QStringLiteral("Was ist wo?"));
    QCOMPARE(w->size(), QSize(930, 500));
    // Equal minimum and maximum sizes mean the user cannot resize the window, which the fixed
    // coordinates in everyControl_data rely on.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->JgList->topLevelItemCount(), 0);
    QCOMPARE(w->JgList->headerItem()->text(0), QStringLiteral("Datei"));
    // The 38 buttons are the ones listed with their rectangles below: 7 each for areas 1, 2 and 7,
    // 6 for area 3, 6 in the A1/A2 column and 5 for area 8.
    QCOMPARE(YearGroupChoice::areaButtons().size(), 38);
    QCOMPARE(enabledAreaButtons(w), 0);
    for (QPushButton *b : {w->JahrgNeu, w->JahrgNeu1, w->PEnde, w->PEnde1})
        QVERIFY(b->isEnabled());
    QVERIFY(!w->DatKontrolle->isVisible());
    // The A2 course set-up stands in the A1/A2 column as element 5.
    QCOMPARE(w->KurseEinr.value(5)->objectName(), QStringLiteral("KurseEinr_5"));
    // The button maps are sparse and keyed by area number, so gaps are normal: an area without
    // this step has no entry, and nothing may assume keys running from 1 upwards.
    QCOMPARE(w->Blocke.keys(), QList<int>({1, 2, 3, 7}));
    QCOMPARE(w->Ersatz.keys(), QList<int>({1, 2, 7, 8}));
    // Deleted before the closing brace, so the window is gone by the time env is destroyed.
    delete w;
}

// The row name is the control's object name, which everyControl uses to find the widget; renaming
// a control in the window therefore means renaming its row.
void TestStartfenster::everyControl_data()
{
    // Every control with its text and its rectangle in the window's
    // coordinates (also for those that lie on a panel or the notice box).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    auto add = [](const char *name, const QString &text, int l, int t, int w, int h) {
        QTest::newRow(name) << text << QRect(l, t, w, h);
    };
    // Joins the parts with line feeds into the caption of a multi-line label. Hyphens and blanks
    // at the line ends count, since the text is compared exactly.
    auto lines = [](std::initializer_list<const char *> ls) {
        QStringList out;
        for (const char *l : ls)
            out << QString::fromUtf8(l);
        return out.join(QLatin1Char('\n'));
    };
    add("StaticText17", "Datei wählen:", 405, 12, 101, 14);
    add("JgList", "Datei", 400, 33, 111, 210);
    add("StaticText171", lines({"Neue Datei /", "Jahrgangsdaten:"}), 405, 252, 101, 35);
    add("JahrgNeu", "Oberstufe", 400, 288, 111, 20);
    // The blank at the end belongs to the caption.
    add("JahrgNeu1", "SEK I ", 400, 321, 111, 20);
    add("Rectangle1_1", "", 14, 36, 117, 288);
    add("Rectangle1_2", "", 136, 35, 117, 289);
    // The panels are listed from left to right, not by number: 4 stands before 3, and 6 before 5.
    // Panel numbers match the button indexes only for 1 to 4; the sport panel is 5 but its buttons
    // are 7, the profile panel is 6 but its buttons are 8.
    add("Rectangle1_4", "", 257, 35, 137, 289);
    add("Rectangle1_3", "", 517, 36, 136, 289);
    add("Rectangle1_6", "", 656, 36, 130, 289);
    add("Rectangle1_5", "", 789, 36, 130, 289);
    add("Label11", "Bereich 1 / 2", 19, 42, 106, 20);
    add("Label12", "Bereich 3 / 4", 141, 42, 108, 20);
    add("Label23", lines({"Alternativwahlen", "SEK I"}), 262, 39, 126, 40);
    add("Label20", "Großer Wahlbereich", 527, 38, 119, 42);
    add("Label35", lines({"Profilwahl", "Studienstufe"}), 664, 39, 119, 44);
    add("Label31", lines({"Sportwahl", "Oberstufe"}), 797, 39, 119, 40);

    add("faecherDef_1", "Fächer 1/2", 20, 83, 103, 24);
    add("Wahlein_1", "Wahleingabe", 20, 126, 103, 24);
    add("KurseEinr_1", "Kurse einrichten", 20, 161, 103, 24);
    add("Blocke_1", "Blocken", 20, 196, 103, 24);
    add("SchKurs_1", "Schüler - Kurse", 20, 230, 103, 24);
    add("Ersatz_1", "Ersatzwahlen", 20, 261, 103, 24);
    add("Auswe_1", "Auswertung", 20, 292, 103, 24);
    add("faecherDef_2", "Fächer 3/4", 142, 83, 103, 24);
    add("Wahlein_2", "Wahleingabe", 142, 126, 103, 24);
    add("KurseEinr_2", "Kurse einrichten", 142, 161, 103, 24);
    // Top 195 against 196 for Blocke_1: rectangles are compared to the pixel, so small differences
    // between columns must be kept on both sides.
    add("Blocke_2", "Blocken", 142, 195, 103, 24);
    add("SchKurs_2", "Schüler - Kurse", 142, 230, 103, 24);
    add("Ersatz_2", "Ersatzwahlen", 142, 261, 103, 24);
    add("Auswe_2", "Auswertung", 142, 292, 103, 24);
    add("faecherDef_4", "Fächer", 265, 83, 120, 24);
    // Narrower than its neighbours to leave room for the info icon InfoKomp11111, which covers x
    // 266 to 285. The right edges still line up: 291 + 94 = 265 + 120 = 385.
    add("Wahlein_4", "Wahleingabe", 291, 126, 94, 24);
    add("KurseEinr_4", "Kurse einrichten A1", 265, 161, 120, 24);
    add("KurseEinr_5", "Kurse einrichten A2", 265, 195, 120, 24);
    add("SchKurs_4", "Schüler - Kurse", 265, 230, 120, 24);
    add("Auswe_4", "Auswertung", 265, 292, 120, 24);
    add("faecherDef_3", "Fächer", 527, 83, 117, 24);
    add("Wahlein_3", "Wahleingabe", 527, 126, 117, 24);
    add("KurseEinr_3", "Kurse einrichten", 527, 161, 117, 24);
    add("Blocke_3", "Blocken", 527, 196, 117, 24);
    add("SchKurs_3", "Schüler - Kurse", 527, 230, 117, 24);
    add("Auswe_3", "Auswertung", 527, 292, 117, 24);
    add("faecherDef_8", "Profile", 666, 83, 112, 24);
    add("Wahlein_8", "Wahleingabe", 664, 126, 112, 24);
    add("SchKurs_8", "Schüler - Profile", 666, 230, 112, 24);
    add("Ersatz_8", "Ersatzwahlen", 666, 261, 112, 24);
    add("Auswe_8", "Auswertung", 666, 292, 112, 24);
    add("faecherDef_7", "Sportarten", 799, 83, 112, 24);
    add("Wahlein_7", "Wahleingabe", 799, 126, 112, 24);
    add("KurseEinr_7", "Kurse einrichten", 799, 161, 112, 24);
    add("Blocke_7", "Blocken", 799, 196, 112, 24);
    add("SchKurs_7", "Schüler - Kurse", 799, 230, 112, 24);
    add("Ersatz_7", "Ersatzwahlen", 797, 261, 112, 24);
    add("Auswe_7", "Auswertung", 799, 292, 112, 24);

    add("InfoKomp11111", "", 266, 128, 20, 20);
    add("Label15",
        lines({"Bis zu 2 Wahlen aus 32 Fächern pro Schü-", "ler mit Ersatzwahlen, für 1 oder 2 Schie-",
               "nen. Bei 2 Schienen kann nach der Wahl", "festgelegt bzw. durch das Programm er-",
               "mittelt werden, in welcher Schiene wel-", "cher Kurs liegen soll, d.h. eine gemein-",
               "same Verplanung aller Wahlen mit Vertei-", "lung auf 2 Schienen ist möglich."}),
        11, 329, 243, 119);
    add("Label17",
        lines({"2 Bereiche mit jeweils", "max. 4 Fächern. Nur 1", "Fach pro Schüler und", "Bereich, ohne Ersatz-",
               "wahl, dafür mit einer", "vereinfachten Eingabe", "der Wahl und einer einfachen ",
               "Kurs-Klassen-Zuordnung."}),
        257, 329, 195, 131);
    add("Label21",
        lines({"Wahlauswertung für", "bis zu 68 Fächer mit", "Verteilung auf maxi-", "mal 13 Schienen;",
               "ohne Ersatzwahlen."}),
        523, 329, 125, 91);
    add("Label34", "Wahlauswertung für bis zu 32 Profile mit Ersatzwahlen.", 661, 329, 122, 48);
    add("Label30", "Sportwahlen für bis zu 32 Sportarten verteilt auf maximal 2 Semester mit Ersatzwahlen. ", 797, 329,
        118, 95);
    add("Label22", "Ordalis I", 20, 8, 210, 20);
    add("Label25", "Ordalis II", 518, 8, 313, 20);
    add("Rectangle2", "", 198, 452, 499, 43);
    add("Label26",
        "Alle Bereiche können unabhängig voneinander genutzt und die Ergebnisse jedes Bereichs später gezielt in die "
        "Programme übernommen werden.   Einschränkungen:",
        203, 459, 467, 29);
    add("InfoKomp1111", "", 669, 469, 20, 20);
    add("PEnde1", "Sicherungskopie + Ende", 768, 439, 147, 20);
    add("PEnde", "Ende", 870, 469, 46, 20);
    add("DatKontrolle", "Datenkontrolle", 11, 459, 111, 20);
}

void TestStartfenster::everyControl()
{
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    TestEnv env;
    Startfenster *w = Startfenster::instance();
    // findChild searches all levels below the window, so it does not matter whether a control sits
    // on a panel or directly on the window.
    auto *c = w->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(c);
    // mapTo adds up the offsets of the parents as far as w. A label placed at (5, 7) on
    // Rectangle2, which is at (198, 452), would give (203, 459), the position expected for
    // Label26.
    QCOMPARE(QRect(c->mapTo(w, QPoint(0, 0)), c->size()), rect);
    // Stays null for a widget that is neither label, button nor list. QString treats null and
    // empty as equal, so such rows expect an empty text.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(c))
        shown = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(c))
        shown = button->text();
    else if (auto *list = qobject_cast<QTreeWidget *>(c))
        shown = list->headerItem()->text(0);
    QCOMPARE(shown, text);
    // The two info icons show the named picture InfominiRot2.
    if (c == w->InfoKomp11111 || c == w->InfoKomp1111)
        QVERIFY(Bilder::gleich(w->InfoKomp11111->pixmap(), Bilder::InfominiRot2())
                && Bilder::gleich(w->InfoKomp1111->pixmap(), Bilder::InfominiRot2()));
    delete w;
}

// Of 38 buttons, 26 are enabled for lower and 32 for upper secondary; 26 + 32 = 58, so at least 20
// serve both. A year group with an empty stage counts as upper secondary.
void TestStartfenster::enableTable_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<int>("count");
    QTest::newRow("class level 08") << "08" << true << 26;
    QTest::newRow("Vorstufe") << "Vorstufe" << false << 32;
    QTest::newRow("Studienstufe") << "Studienstufe" << false << 32;
    QTest::newRow("no stage") << "" << false << 32;
}

void TestStartfenster::enableTable()
{
    QFETCH(QString, stage);
    QFETCH(bool, lower);
    QFETCH(int, count);
    TestEnv env;
    Fixture::yearGroup("Alt", "Studienstufe");
    Fixture::yearGroup("Jg", stage);
    Fixture::klasse("Jg", "8a", "1");
    Startfenster *w = Startfenster::instance();
    QCOMPARE(w->JgList->topLevelItemCount(), 2);
    QCOMPARE(w->JgList->topLevelItem(0)->text(0), QStringLiteral("Alt"));
    // Choosing another year group first makes the choice of Jg a real change. Alt is upper
    // secondary, so for stage 08 the buttons and SEKI must switch over from its state and cannot
    // pass by being left alone.
    choose(w, "Alt");
    choose(w, "Jg");
    QCOMPARE(Jhrg, QStringLiteral("Jg"));
    QCOMPARE(SEKI, lower);
    QCOMPARE(enabledAreaButtons(w), count);
    // Compares button by button, because the count alone would also be right if one wrong button
    // were enabled in place of another.
    for (const auto &b : YearGroupChoice::areaButtons())
        QVERIFY2(w->buttonArray(QString::fromLatin1(b.array)).value(b.index)->isEnabled() == (lower ? b.lower : b.upper),
                 qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(b.array)).arg(b.index)));
    // The next window loads the chosen year group with its classes.
    QCOMPARE(ScopeGuard::current().wert().klassen, QStringList({"8a"}));
    delete w;
}

void TestStartfenster::removingTheSelectionDisablesButtonsAndKeepsYearGroup()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Startfenster *w = Startfenster::instance();
    choose(w, "Q1");
    QCOMPARE(enabledAreaButtons(w), 32);
    // Clears the selection without choosing another row. The buttons go off, but Jhrg and art keep
    // their values for whatever still reads them.
    w->JgList->clearSelection();
    QCOMPARE(enabledAreaButtons(w), 0);
    QCOMPARE(Jhrg, QStringLiteral("Q1"));
    QCOMPARE(art, 3);
    delete w;
}

// Choosing a lower secondary year group turns Art 3 into 6 in its SchWahl_II rows. The student in
// Q1 starts with the same 3 and must keep it, both when Q1 itself is chosen and when 8 is
// converted.
void TestStartfenster::conversionRunsOnlyForLowerSecondaryAndOnce()
{
    TestEnv env;
    Fixture::yearGroup("8", "08");
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::klasse("8", "8a", "1");
    const qint64 a = Fixture::student("8", "Abel", "Anna");
    const qint64 b = Fixture::student("8", "Berg", "Ben");
    const qint64 q = Fixture::student("Q1", "Cohn", "Cem");
    Fixture::choiceII("8", a, "Bio", "3", "K");
    Fixture::choiceII("8", b, "Che", "3", "K");
    Fixture::choiceII("Q1", q, "Bio", "3", "K");
    Startfenster *w = Startfenster::instance();

    choose(w, "Q1");
    QCOMPARE(schWahlArt("Q1", q), QStringLiteral("3"));
    choose(w, "8");
    QCOMPARE(schWahlArt("8", a), QStringLiteral("6"));
    QCOMPARE(schWahlArt("8", b), QStringLiteral("6"));
    QCOMPARE(schWahlArt("Q1", q), QStringLiteral("3"));
    QVERIFY(env.dialogs.texts().isEmpty());

    // A second choice finds nothing left to convert and writes nothing.
    choose(w, "Q1");
    // Taken after Q1 is chosen, so that only writes caused by choosing 8 again can change the
    // count.
    const int before = totalChanges();
    choose(w, "8");
    QCOMPARE(totalChanges(), before);
    delete w;
}

// The conversion must be all or nothing, and its failure must not undo the choice of the year
// group.
void TestStartfenster::failedConversionIsRolledBackAndChoiceStands()
{
    TestEnv env;
    Fixture::yearGroup("8", "08");
    Fixture::klasse("8", "8a", "1");
    const qint64 a = Fixture::student("8", "Abel", "Anna");
    const qint64 b = Fixture::student("8", "Berg", "Ben");
    Fixture::choiceII("8", a, "Bio", "3", "K");
    Fixture::choiceII("8", b, "Che", "3", "K");
    // Lets the update of Anna's Bio row through and stops the one for Ben's Che row. RAISE(ABORT)
    // takes back only the statement that hit it, so if the rows are updated one by one, Anna's 6
    // disappears only when the whole transaction is rolled back.
    Db::exec(QStringLiteral("CREATE TRIGGER stop BEFORE UPDATE ON SchWahl_II WHEN NEW.Fach = 'Che' "
                            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Startfenster *w = Startfenster::instance();
    choose(w, "8");
    QCOMPARE(schWahlArt("8", a), QStringLiteral("3"));
    QCOMPARE(schWahlArt("8", b), QStringLiteral("3"));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler: ")));
    QVERIFY(env.dialogs.lastText().contains(QStringLiteral("gesperrt")));
    // After the single error message the window is in the same state as after a successful choice:
    // year group, stage, 26 buttons and the loaded class.
    QCOMPARE(Jhrg, QStringLiteral("8"));
    QVERIFY(SEKI);
    QCOMPARE(enabledAreaButtons(w), 26);
    QCOMPARE(ScopeGuard::current().wert().klassen.size(), 1);
    delete w;
}

void TestStartfenster::columnHighlight()
{
    TestEnv env;
    Startfenster *w = Startfenster::instance();
    const QColor highlight(0xFF, 0xFF, 0xB5);
    // Read before the first LoeschFarbe call, as these two fills must come through every call
    // unchanged.
    const QColor sport = w->panelFill(5), profile = w->panelFill(6);
    QCOMPARE(sport, QColor(0xDD, 0xFF, 0xDC));
    // The initial yellow of panel 1 ends in BF, the highlight in B5. They look nearly alike, so
    // compare the values and not the screen.
    QCOMPARE(w->panelFill(1), QColor(0xFF, 0xFF, 0xBF));

    w->LoeschFarbe(4);
    QCOMPARE(w->panelFill(4), highlight);
    for (int i : {1, 2, 3})
        QCOMPARE(w->panelFill(i), QColor(Qt::white));
    // The A2, sport and profile buttons highlight nothing.
    for (int index : {5, 7, 8}) {
        // The argument is a button index, not a panel number: 5 is the A2 course button and must
        // leave panel 5, the sport column, in its green. Panels 1 to 4 all turn white, which also
        // removes the highlight set on 4 above.
        w->LoeschFarbe(index);
        for (int i : {1, 2, 3, 4})
            QCOMPARE(w->panelFill(i), QColor(Qt::white));
        QCOMPARE(w->panelFill(5), sport);
        QCOMPARE(w->panelFill(6), profile);
    }
    delete w;
}

void TestStartfenster::courseListButtonOpensTheA1A2Lists()
{
    TestEnv env;
    Fixture::yearGroup("7", "07");
    Fixture::klasse("7", "7a", "1");
    Startfenster *w = Startfenster::instance();
    choose(w, "7");
    QVERIFY(w->SchKurs.value(4)->isEnabled());
    // Set to a value other than 4, so that the 4 read below can only come from the click.
    art = 0;
    w->SchKurs.value(4)->click();
    QCOMPARE(art, 4);
    bool offen = false;
    // Looks the window up by its class name among all top-level widgets, so the test needs no
    // header for it. It has to be visible; a hidden instance does not count.
    for (QWidget *t : QApplication::topLevelWidgets())
        offen = offen || (t->isVisible() && QByteArray(t->metaObject()->className()) == "KurslistenA");
    QVERIFY(offen);
    delete w;
}

void TestStartfenster::areaButtonSetsAreaHighlightsAndOpensItsWindow()
{
    TestEnv env;
    Fixture::yearGroup("8", "08");
    Fixture::klasse("8", "8a", "1");
    Startfenster *w = Startfenster::instance();
    choose(w, "8");
    w->faecherDef.value(2)->click();
    QCOMPARE(art, 2);
    QCOMPARE(w->panelFill(2), QColor(0xFF, 0xFF, 0xB5));
    QWidget *opened = FrontWindow::front();
    QVERIFY(opened && opened != w);
    QCOMPARE(opened->metaObject()->className(), "JahrgLadenSEKI");
    // Pressed again with the window open: the same window, the new area.
    w->faecherDef.value(4)->click();
    QCOMPARE(art, 4);
    // The same pointer shows that the open window was reused for area 4 and no second one was
    // created.
    QCOMPARE(FrontWindow::front(), opened);
    QCOMPARE(w->panelFill(4), QColor(0xFF, 0xFF, 0xB5));
    QCOMPARE(w->panelFill(2), QColor(Qt::white));
    delete opened;
    delete w;
}

void TestStartfenster::returningKeepsTheChoiceAndItsColumn()
{
    // A refill of the list (a year-group window closing) and a reopening
    // keep the chosen year group with its buttons; the highlighted column
    // is the one last pressed for the chosen year group.
    TestEnv env;
    Fixture::yearGroup("8", "08");
    Fixture::klasse("8", "8a", "1");
    Fixture::yearGroup("Q1", "Studienstufe");
    const QColor hell(0xFF, 0xFF, 0xB5), weiss(Qt::white);
    Startfenster *w = Startfenster::instance();
    choose(w, "8");
    w->faecherDef.value(2)->click();
    // Closes the window that the click opened, which is the front one at this point. The highlight
    // has to outlast it.
    delete FrontWindow::front();
    QCOMPARE(w->panelFill(2), hell);

    // Sent by hand in place of a real change to the year groups. The row is checked by its text,
    // as a refill may replace the item objects; pointers to old items must not be kept across it.
    emit ProgramSignals::instance().yearGroupsChanged();
    QCOMPARE(w->JgList->selectedItems().size(), 1);
    QCOMPARE(w->JgList->selectedItems().first()->text(0), QStringLiteral("8"));
    QCOMPARE(enabledAreaButtons(w), 26);
    QCOMPARE(w->panelFill(2), hell);

    // Another year group: no column pressed for it yet; back to 8: its column.
    choose(w, "Q1");
    QCOMPARE(enabledAreaButtons(w), 32);
    // The pressed column is remembered per year group: the press for 8 must not show for Q1, yet
    // must return with 8 below.
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(w->panelFill(i), weiss);
    choose(w, "8");
    QCOMPARE(w->panelFill(2), hell);

    // Closed and opened again: still chosen, buttons enabled.
    w->close();
    // The pointer has to be fetched again, because the window may not survive close(). The choice
    // does, as Jhrg still names the year group.
    w = Startfenster::instance();
    QCOMPARE(w->JgList->selectedItems().size(), 1);
    QCOMPARE(enabledAreaButtons(w), 26);

    // A current year group that no longer exists is not chosen.
    Jhrg = QStringLiteral("weg");
    // No row matches the name now in Jhrg, so the refill must leave nothing selected and all area
    // buttons off, not fall back to some other year group.
    emit ProgramSignals::instance().yearGroupsChanged();
    QVERIFY(w->JgList->selectedItems().isEmpty());
    QCOMPARE(enabledAreaButtons(w), 0);
    delete w;
}

void TestStartfenster::infoIcons()
{
    TestEnv env;
    Startfenster *w = Startfenster::instance();
    // Sends real mouse events to the icons; the order of the clicks decides which text comes first
    // in the list below.
    QTest::mouseClick(w->InfoKomp11111, Qt::LeftButton);
    QTest::mouseClick(w->InfoKomp1111, Qt::LeftButton);
    const QStringList texts = env.dialogs.texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts[0].startsWith(QStringLiteral("\nBitte beachten: Nach Änderungen")));
    // Three line feeds, one of them at the very start: an empty first line followed by three more.
    QCOMPARE(texts[1].count(QLatin1Char('\n')), 3);
    QVERIFY(texts[1].startsWith(QStringLiteral("\nDie Alternativwahlen können nur")));
    delete w;
}

void TestStartfenster::endButtons()
{
    {
        TestEnv env;
        // Ending the program may delete the window during the click. QPointer turns null in that
        // case, so the check accepts a deleted or a hidden window, and deleting a null pointer
        // does nothing.
        QPointer<Startfenster> w = Startfenster::instance();
        w->PEnde->click();
        QVERIFY(ok_ende);
        QVERIFY(env.dialogs.texts().isEmpty());
        QVERIFY(!w || !w->isVisible());
        delete w.data();
    }
    {
        TestEnv env;
        // Must be set after TestEnv is built and before the click, so that the copy lands in the
        // test's own folder.
        SicherungsPfad = QDir::toNativeSeparators(env.root());
        QPointer<Startfenster> w = Startfenster::instance();
        w->PEnde1->click();
        QVERIFY(ok_ende);
        QCOMPARE(env.dialogs.texts(), QStringList({"Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."}));
        // Only the star is a wildcard, the brackets stand for themselves. Ordalis.rbd itself
        // therefore does not match, and exactly one copy must have been written.
        QCOMPARE(QDir(env.root()).entryList({"Ordalis(*).rbd"}).size(), 1);
        delete w.data();
    }
    {
        // A failed copy is reported and the program still ends.
        TestEnv env;
        // With no target folder the copy cannot be made. One message is expected, and ok_ende must
        // be set all the same.
        SicherungsPfad.clear();
        QPointer<Startfenster> w = Startfenster::instance();
        w->PEnde1->click();
        QVERIFY(ok_ende);
        QCOMPARE(env.dialogs.texts().size(), 1);
        delete w.data();
    }
}

void TestStartfenster::startUpOpensItAndEndQuitsWithoutBackupQuestion()
{
    TestEnv env(false);
    // The single-instance lock in a runtime folder of the test's own.
    const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
    // Has to happen before App is created and is put back only after App is gone, which the inner
    // block ensures.
    qputenv("XDG_RUNTIME_DIR", env.root().toLocal8Bit());
    {
        App app;
        // Queued in advance, since the dialogs of Event_Open take their answers from this list
        // while it runs.
        env.dialogs.answers << "" << "Einrichten";
        QVERIFY(app.Event_Open());
        // Event_Open alone does not create the start window; makeDefaultView does, so the two must
        // be called in this order.
        QCOMPARE(Startfenster::existing(), nullptr);
        app.makeDefaultView();
        Startfenster *w = Startfenster::existing();
        QVERIFY(w && w->isVisible());
        // The window has the frame as parent and is still a window of its own. Being a child, it
        // belongs to the frame, so this test does not delete it.
        QCOMPARE(w->parentWidget(), app.frame());
        QVERIFY(w->isWindow());
        QCOMPARE(FrontWindow::front(), w);
        QCOMPARE(Menus::caption("Updatesuche"), QStringLiteral("keine Updatesuche"));
        QCOMPARE(Menus::caption("FSize", 5), QStringLiteral("24"));
        QVERIFY(Menus::item("FontsFont", 0)->text() != QStringLiteral("Font"));
        // Drops the start-up dialogs, so that the check after the block sees only those shown
        // while ending.
        env.dialogs.clear();
        w->PEnde->click();
        app.Event_Close();
    }
    // Checked after the block, so a question asked by the button, by Event_Close or by App's
    // destructor would be noticed.
    QVERIFY(env.dialogs.shown.isEmpty());
    // qgetenv returns an empty array for a variable that is not set; writing that back would leave
    // it set but empty, so it is removed instead.
    if (laufzeit.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", laufzeit);
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included at the end,
// after the class is complete.
QTEST_MAIN(TestStartfenster)
#include "tst_startfenster.moc"
