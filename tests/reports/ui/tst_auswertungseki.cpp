// The lower-secondary evaluation window driven like a user would: opening
// for an area, the student list and class buttons, the areas, and preview
// and print through the dispatcher.
#include "auswertung_fenster.h"
#include "support/ui/Bedienung.h"
#include "support/TestEnv.h"
#include "support/ui/PdfDialogs.h"

#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"
#include "common/print/Drucken.h"
#include "common/text/Lookups.h"
#include "masterdata/Katalog.h"
#include "reports/ui/AuswertungSEKI.h"
#include "yeargroups/KlassenDaten.h"
#include "yeargroups/SchuelerDaten.h"

#include <QFile>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

using namespace globalsModule;

// Qt Test calls init() and cleanup() around each test and each data row, so a test starts with
// year group 08, its three classes 8a to 8c, three students and counters at zero. The tests then
// set the window's controls and compare three things: the controls themselves, the messages
// collected in env->dialogs, and the page images in Drucken::p.
class TestAuswertungSEKI : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensForTheLargeArea();
    void studentListClassFilterAndSelection();
    void classButtonsForTwelveClassesAndTheRestNamed();
    void areaRadiosAndCourseLabel();
    void requestsRefusedBeforeAnyDialog();
    void previewNeverShowsAnEarlierReport();
    void classReportTakesThePressedClasses();
    void anotherYearGroupIsNamedNotMixed();
    void broughtUpForAnotherAreaShowsIt();
    void listShowsStoredStudents_data();
    void listShowsStoredStudents();
    void menusFollowARename();
    void nichtsZuDruckenSagtWarum_data();
    void nichtsZuDruckenSagtWarum();
    void mitteilungLaesstSchuelerOhneKurseAus();

private:
    // Not under private slots, so Qt Test does not run it as a test of its own.
    void jahrgang(const QString &jg, int klassenZahl);
    std::unique_ptr<TestEnv> env;
    // Raised by the hook in Drucken::zeigeVorschau, once per preview opened. Zero after a report
    // was run means it stopped before the preview.
    int vorschauen = 0;
    // Pages of the latest preview only. The hook counts afresh each time instead of adding up.
    std::size_t vorschauSeiten = 0;
};

namespace {
using Bedienung::ctl;

void klick(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

// Matches the surname alone, without a year group or class, so the students a test looks up this
// way need different surnames.
qint64 nummer(const QString &name)
{
    return Db::scalar(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Name = ?"), {name}).toLongLong();
}

// Column 1 holds the surname. The rows are read from top to bottom as the tree holds them, so a
// comparison with this list checks the sort order as well as the students.
QStringList namen(QTreeWidget *liste)
{
    QStringList out;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        out << liste->topLevelItem(i)->text(1);
    return out;
}
} // namespace

// Stores a year group with the subject lists the tests count on: two subjects in JahrgWP12, three
// in JahrgVS and one in JahrgWPA1. The pop-up counts further down are these numbers plus an empty
// row.
void TestAuswertungSEKI::jahrgang(const QString &jg, int klassenZahl)
{
    Fixture::yearGroup(jg, QStringLiteral("08"),
                       {{"JahrgWP12", "Fra, Spa"}, {"JahrgVS", "Deu, Mat, Eng"}, {"JahrgWPA1", "Rel"}});
    // The class name starts with 8 whatever jg is, so 08 and 09 share class names. With
    // klassenZahl 14 the loop runs from 8a (k = 0) to 8n (k = 13).
    for (int k = 0; k < klassenZahl; ++k)
        Fixture::klasse(jg, QStringLiteral("8") + QChar('a' + k), QString(QChar('a' + k)));
}

void TestAuswertungSEKI::init()
{
    env = std::make_unique<TestEnv>();
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    gThePrintSettings =
        QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    vorschauen = 0;
    vorschauSeiten = 0;
    // Takes the place of the preview window: it counts the call and its pages and returns. Nothing
    // sets gPrintOkay here, so a report started with AutoButton1_Action() ends without printing.
    // The check inside makes sure that no earlier run left the flag set.
    Drucken::zeigeVorschau = [this] {
        ++vorschauen;
        vorschauSeiten = 0;
        // Counts up to the first null image. With pages 0 and 1 drawn and page 2 null the result
        // is 2. The size check comes first, so an empty or completely filled p is not read past
        // its end.
        while (vorschauSeiten < Drucken::p.size() && !Drucken::p[vorschauSeiten].isNull())
            ++vorschauSeiten;
        QVERIFY(!gPrintOkay);
    };
    Fixture::subject(QStringLiteral("Fra"), QStringLiteral("Französisch"));
    Fixture::subject(QStringLiteral("Spa"), QStringLiteral("Spanisch"));
    jahrgang(QStringLiteral("08"), 3);
    Fixture::student(QStringLiteral("08"), QStringLiteral("Zander"), QStringLiteral("Zoe"), QStringLiteral("8a"));
    // Two edge cases in one student. "von Ahn" has to sort under A, where a plain comparison would
    // put it after Müller, and the class "8B" has to count as 8b in the class filter.
    Fixture::student(QStringLiteral("08"), QStringLiteral("von Ahn"), QStringLiteral("Ali"), QStringLiteral("8B"));
    Fixture::student(QStringLiteral("08"), QStringLiteral("Müller"), QStringLiteral("Mia"), QStringLiteral("8b"));
    YearGroupChoice::makeCurrent(QStringLiteral("08"));
    // The area a test starts in unless it sets art itself. It has to be set before
    // AuswertungSEKI::instance(), because the new window picks its area radio from it.
    art = 1;
}

// The window goes before the environment it works on. With it gone, the next test's instance()
// builds a new window from the art and Jhrg of that moment.
void TestAuswertungSEKI::cleanup()
{
    delete AuswertungSEKI::existing();
    env.reset();
}

void TestAuswertungSEKI::opensForTheLargeArea()
{
    art = 6; // the start window's button of the large area
    AuswertungSEKI *w = AuswertungSEKI::instance();
    QCOMPARE(w->windowTitle(), QStringLiteral("SEKI: Auswertung der Wahlen - Drucken"));
    // The index of the radio is not the area number here: art 6 belongs to Bereich[3]. For the
    // areas 1, 4 and 5 used in the other tests, index and art are the same.
    QVERIFY(w->Bereich[3]->isChecked());
    QCOMPARE(art, 6);
    QCOMPARE(w->bereichsArt(), 6);
    QVERIFY(w->Was[2]->isChecked());
    QVERIFY(!w->Was[0]->isChecked());
    QCOMPARE(w->tabelle, QStringLiteral("SchWahl_II"));
    QCOMPARE(w->KuA, QStringLiteral("K"));
    QCOMPARE(w->fuer, QStringLiteral("großer Bereich"));
    QCOMPARE(w->Bezeichnung, QStringLiteral("Kurse"));
    QCOMPARE(w->W[4]->text(), QStringLiteral("Fach, Schüler"));
    // Which reports can be chosen depends on the area. W[1] and W[10] are reports of A1 (area 4)
    // and stay grey here; the table in nichtsZuDruckenSagtWarum_data() shows which buttons go with
    // which area.
    QVERIFY(w->W[0]->isEnabled() && w->W[13]->isEnabled() && !w->W[1]->isEnabled() && !w->W[10]->isEnabled());
    QVERIFY(w->W[11]->isEnabled() && w->W[12]->isEnabled());
    QCOMPARE(w->Fachpop1[1]->count(), 4); // an empty row, Deu, Mat, Eng
    QCOMPARE(w->Fachpop1[1]->currentText(), QString());
    // No report is preselected. requestsRefusedBeforeAnyDialog() relies on this to get the
    // question what is to be printed.
    for (QRadioButton *r : w->W)
        QVERIFY(!r->isChecked());
    QVERIFY(env->dialogs.shown.isEmpty());
}

void TestAuswertungSEKI::studentListClassFilterAndSelection()
{
    AuswertungSEKI *w = AuswertungSEKI::instance();
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("SchList"));
    QCOMPARE(namen(liste), QStringList({"von Ahn", "Müller", "Zander"}));
    QVERIFY(liste->selectedItems().isEmpty());
    // The heading of the first names sorts by the surname key too.
    QTest::mouseClick(liste->header()->viewport(), Qt::LeftButton, {},
                      QPoint(liste->header()->sectionViewportPosition(2) + 5, 5));
    QCOMPARE(namen(liste), QStringList({"von Ahn", "Müller", "Zander"}));

    auto *filter = ctl<QComboBox>(w, QStringLiteral("PopupWahl"));
    // Four entries: all students, then 8a, 8b and 8c. Index 2 is therefore 8b, in this test and in
    // the rows of listShowsStoredStudents_data().
    QCOMPARE(filter->count(), 4);
    filter->setCurrentIndex(2); // 8b: also the student of "8B"
    QCOMPARE(namen(liste), QStringList({"von Ahn", "Müller"}));
    QVERIFY(!w->SchVorwahl());
    QCOMPARE(env->dialogs.lastText(), QStringLiteral("Es sind keine Schüler ausgewählt"));
    klick(ctl<QPushButton>(w, QStringLiteral("alle")));
    // "alle" selects the rows the filter leaves in the list, so two students here and not the
    // three of the year group.
    QCOMPARE(w->ausgewaehlteSchueler().size(), 2);

    // The class-by-course report of A1 goes with the whole year group.
    w->Bereich[4]->click();
    w->W[8]->click();
    // Choosing W[8] brings back all three students and selects them, but the filter pop-up still
    // stands on 8b. While this report is chosen, the pop-up does not describe the list.
    QCOMPARE(liste->topLevelItemCount(), 3);
    QCOMPARE(w->ausgewaehlteSchueler().size(), 3);
    QCOMPARE(filter->currentIndex(), 2);
}

void TestAuswertungSEKI::classButtonsForTwelveClassesAndTheRestNamed()
{
    AuswertungSEKI *w = AuswertungSEKI::instance();
    QCOMPARE(w->k[2]->text(), QStringLiteral("8c"));
    // k[0] to k[11] are the class buttons and k[12] is "alle". isVisibleTo(w) asks whether a
    // button would show along with its window, so the answer does not depend on the window being
    // on screen.
    QVERIFY(w->k[2]->isVisibleTo(w) && !w->k[3]->isVisibleTo(w) && w->k[12]->isVisibleTo(w));
    // "alle" presses and releases the visible class buttons.
    w->k[12]->click();
    QVERIFY(w->k[0]->isChecked() && w->k[2]->isChecked() && !w->k[3]->isChecked());
    w->k[12]->click();
    QVERIFY(!w->k[0]->isChecked() && !w->k[2]->isChecked());
    delete w;

    jahrgang(QStringLiteral("09"), 14);
    Jhrg = QStringLiteral("09");
    w = AuswertungSEKI::instance();
    // Of the 14 classes the first twelve get buttons: index 11 is the letter l, hence 8l. That
    // leaves 8m and 8n, which the message names.
    QCOMPARE(w->k[11]->text(), QStringLiteral("8l"));
    QCOMPARE(w->k[12]->text(), QStringLiteral("alle"));
    QCOMPARE(env->dialogs.texts(),
             QStringList({"Für die Klassen 8m, 8n gibt es keine Klassenknöpfe: Im Bericht \"Kurse und Schüler der "
                          "Klasse(n)\" sind höchstens 12 Klassen wählbar."}));
}

void TestAuswertungSEKI::areaRadiosAndCourseLabel()
{
    AuswertungSEKI *w = AuswertungSEKI::instance();
    // Three groups of radios, each exclusive on its own.
    w->W[1]->click();
    w->W[2]->click();
    QVERIFY(!w->W[1]->isChecked() && w->W[2]->isChecked());
    // The clicks on the reports have left the area and the RadioButton1 group as they were. If the
    // three groups shared one exclusive group, W[2] would have switched both of these off.
    QVERIFY(w->Bereich[1]->isChecked() && w->RadioButton1[0]->isChecked());
    w->W[5]->click();
    w->Bereich[5]->click();
    QVERIFY(!w->Bereich[1]->isChecked() && !w->W[2]->isChecked());
    QCOMPARE(art, 5);
    QCOMPARE(w->KuA, QStringLiteral("WP5"));
    QCOMPARE(w->fuer, QStringLiteral("Bereich A2"));
    // The report stays on, greyed.
    QVERIFY(w->W[5]->isChecked() && !w->W[5]->isEnabled());
    QCOMPARE(w->Fachpop1[0]->count(), 3); // area 1's list stays
    QCOMPARE(w->W[4]->text(), QStringLiteral("Fach, Schüler, Ersatzwahlen"));

    // Clicks the text beside the radio, which has to choose RadioButton1[4] just as the radio
    // itself would.
    klick(w->RadioText[4]);
    QVERIFY(w->RadioButton1[4]->isChecked() && !w->RadioButton1[0]->isChecked());
    QCOMPARE(w->Bezeichnung, QStringLiteral("Gruppen"));

    auto *links = ctl<QLineEdit>(w, QStringLiteral("RaLinks2"));
    // The margin follows while the text changes, without leaving the field. Decimals are cut off
    // and not rounded (12.7 gives 12), the sign is kept, and text that is no number gives 0.
    for (const auto &[text, wert] : {std::pair<const char *, int> {"12.7", 12}, {"-3", -3}, {"abc", 0}}) {
        links->setText(QString::fromLatin1(text));
        QCOMPARE(Drucken::RaLi, qint64(wert));
    }
}

void TestAuswertungSEKI::requestsRefusedBeforeAnyDialog()
{
    gThePrintSettings.clear(); // no page set-up either: still no dialog first
    AuswertungSEKI *w = AuswertungSEKI::instance();
    // In this window AutoButton1 goes through the preview and AutoButton2 straight to the printer.
    // In AuswertungSport the same two ways are AutoButton2 and AutoButton3.
    w->AutoButton2_Action();
    QCOMPARE(env->dialogs.texts(), QStringList({"Was soll gedruckt werden?"}));
    QCOMPARE(env->dialogs.shown.size(), 1);

    env->dialogs.clear();
    w->Bereich[4]->click();
    w->W[3]->click();
    w->AutoButton2_Action();
    QCOMPARE(env->dialogs.texts(), QStringList({"Es sind keine Schüler ausgewählt"}));
    QCOMPARE(env->dialogs.shown.size(), 1);
    // A refused request has to leave the shared print state at rest, the flag off and the factor
    // at 1.0, since the next report starts from the same globals.
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);

    // Nothing to draw: no dialog, no message.
    env->dialogs.clear();
    // W[9] needs a subject, and none is chosen or typed here. This case ends silently, unlike a
    // missing report or missing students.
    w->W[9]->click();
    w->AutoButton1_Action();
    QVERIFY(env->dialogs.shown.isEmpty());
    QCOMPARE(vorschauen, 0);
}

void TestAuswertungSEKI::previewNeverShowsAnEarlierReport()
{
    AuswertungSEKI *w = AuswertungSEKI::instance();
    // Pages of an earlier report.
    QVERIFY(!Drucken::zeichneSeiten([](QPainter *&g, qint64 pw, qint64 ph) { Drucken::SeiteEinrichten(g, pw, ph); },
                                    595, 842)
                 .empty());
    // Makes sure there really is an old page. Without it the later check that p holds no page
    // could pass even if the report cleared nothing.
    QVERIFY(!Drucken::p[0].isNull());

    // Nobody chose "Fra": the report begins no page, no preview opens,
    // and it is said.
    w->W[4]->click();
    ctl<QLineEdit>(w, QStringLiteral("Fachkzl1"))->setText(QStringLiteral("Fra"));
    w->AutoButton1_Action();
    QCOMPARE(vorschauen, 0);
    QVERIFY(Drucken::p.empty() || Drucken::p[0].isNull());
    QVERIFY(!gPrintOkay);
    QCOMPARE(env->dialogs.texts(),
             QStringList {"Im Jahrgang 08 hat niemand das Fach Fra gewählt; es wurde nichts gedruckt."});

    // The choice sheet of the students with a choice is one page.
    Fixture::choiceI(QStringLiteral("08"), nummer(QStringLiteral("Zander")), 1, {"Fra"});
    env->dialogs.clear();
    w->W[0]->click();
    klick(ctl<QPushButton>(w, QStringLiteral("alle")));
    w->AutoButton1_Action();
    QCOMPARE(vorschauen, 1);
    // All three students are selected, but only Zander has a stored choice, so there is one page
    // and no message about the other two.
    QCOMPARE(vorschauSeiten, std::size_t(1));
    QVERIFY(env->dialogs.shown.isEmpty());
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);
}

void TestAuswertungSEKI::classReportTakesThePressedClasses()
{
    // 8a and 8b have a course; 8c has none and is named, not printed.
    const qint64 fra = Fixture::course(QStringLiteral("08"), 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"));
    Fixture::membership(nummer(QStringLiteral("Zander")), fra, QStringLiteral("08"), 1);
    // Müller alone gives 8b its page. The other student of that class, "von Ahn" in "8B", has no
    // course.
    Fixture::membership(nummer(QStringLiteral("Müller")), fra, QStringLiteral("08"), 1);
    AuswertungSEKI *w = AuswertungSEKI::instance();
    w->W[12]->click();
    w->k[0]->click();
    w->k[1]->click();
    w->k[2]->click();
    w->AutoButton1_Action();
    // kl keeps every pressed class, 8c included. That 8c has no courses only shows when the report
    // is built, so three classes lead to two pages and one message.
    QCOMPARE(w->kl, QStringList({"8a", "8b", "8c"}));
    QCOMPARE(vorschauen, 1);
    QCOMPARE(vorschauSeiten, std::size_t(2)); // a page per class with courses
    QCOMPARE(env->dialogs.texts(),
             QStringList {"Die Klasse 8c hat in den gewählten Bereichen keine Kurse: nicht gedruckt."});

    // Without an area box the area message comes first.
    w->Was[0]->setChecked(false);
    w->AutoButton1_Action();
    QCOMPARE(env->dialogs.lastText(),
             QStringLiteral("Bitte die Bereiche kennzeichnen, die in der Mitteilung berücksichtigt werden sollen."));
    // Still the one preview from before: the refused request opened no second one.
    QCOMPARE(vorschauen, 1);
}

void TestAuswertungSEKI::anotherYearGroupIsNamedNotMixed()
{
    AuswertungSEKI *w = AuswertungSEKI::instance();
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("SchList"));
    jahrgang(QStringLiteral("09"), 2);
    // Put into 8a on purpose, a class name that 08 has too. If the window mixed the year groups,
    // Neu would turn up in the list of 08.
    Fixture::student(QStringLiteral("09"), QStringLiteral("Neu"), QStringLiteral("Nina"), QStringLiteral("8a"));
    // A choice in 08, so that its choice sheet has something to print.
    Fixture::choiceI(QStringLiteral("08"), nummer(QStringLiteral("Zander")), 1, {"Fra"});
    // The start window makes 09 current.
    YearGroupChoice::makeCurrent(QStringLiteral("09"));

    // The user's own choice: the window prints the year group it shows,
    // named in its title, without a word of the choice.
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" – Jahrgang 08")));
    const QStringList vorher = namen(liste);
    w->W[0]->click();
    klick(ctl<QPushButton>(w, QStringLiteral("alle")));
    w->AutoButton1_Action();
    QCOMPARE(vorschauen, 1);
    QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join('\n')));
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("08"));
    QCOMPARE(namen(liste), vorher);
    QVERIFY(!namen(liste).contains(QStringLiteral("Neu")));
    QVERIFY(!gPrintOkay);
    // Brought up from the start window, it shows 09, list and class
    // buttons together.
    Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 1));
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("09"));
    QCOMPARE(namen(liste), QStringList({"Neu"}));
    // 09 was stored with two classes, so the third button, visible for 08, has to go. The title
    // loses its year group as well, because the window now shows the current one.
    QVERIFY(!w->k[2]->isVisibleTo(w));
    QCOMPARE(w->windowTitle(), QStringLiteral("SEKI: Auswertung der Wahlen - Drucken"));
}

void TestAuswertungSEKI::broughtUpForAnotherAreaShowsIt()
{
    SEKI = true;
    QWidget *w = Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 1));
    auto *a = qobject_cast<AuswertungSEKI *>(w);
    QVERIFY(a && a->Bereich[1]->isChecked());
    QVERIFY(Routing::isBound(QStringLiteral("AuswertungSEKI")));
    // The same pointer comes back: the open window is switched to the other area and no second one
    // is built. The menu route below has to do the same for area 6.
    QCOMPARE(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 4)), w);
    QVERIFY(a->Bereich[4]->isChecked());
    QCOMPARE(a->bereichsArt(), 4);
    QVERIFY(a->W[8]->isEnabled() && !a->W[0]->isEnabled());
    QCOMPARE(Routing::bringUp(Routing::menuRoute(QStringLiteral("Auswertung14"))), w);
    QVERIFY(a->Bereich[3]->isChecked());
    QCOMPARE(a->bereichsArt(), 6);
    QVERIFY(env->dialogs.shown.isEmpty());
}

using Change = std::function<void()>;
// QTest::addColumn and QFETCH carry their values in a QVariant, which needs the function type
// declared as a metatype. The declaration has to stand at global scope and before its first use.
Q_DECLARE_METATYPE(Change)

void TestAuswertungSEKI::listShowsStoredStudents_data()
{
    QTest::addColumn<int>("filter");        // the class filter chosen (0: all students)
    QTest::addColumn<Change>("elsewhere");
    QTest::addColumn<QStringList>("names"); // the list afterwards
    QTest::addColumn<QString>("filterText");
    const Change renamed([] {
        // The lookup is inside the function because Qt Test calls the _data function before
        // init(), when this test's database has not been set up. The function runs later, while
        // the window is open.
        const qint64 nr = Db::scalar("SELECT SchNummer FROM Schueler WHERE Name = 'Müller'").toLongLong();
        SchuelerDaten::Schueler s = *SchuelerDaten::finde(nr, QStringLiteral("08"));
        s.name = QStringLiteral("Möller");
        QVERIFY(SchuelerDaten::aendern(QStringLiteral("08"), s, SchuelerDaten::formular(QStringLiteral("08"), nr)));
    });
    QTest::newRow("student renamed, all students") << 0 << renamed << QStringList {"von Ahn", "Möller", "Zander"}
                                                   << "alle Schüler";
    QTest::newRow("student renamed, class filter") << 2 << renamed << QStringList {"von Ahn", "Möller"} << "8b";
    QTest::newRow("classes renamed 8 -> 9, class filter")
        << 2 << Change([] { QVERIFY(KlassenDaten::umbenennen(QStringLiteral("08"), "8", "9")); })
        << QStringList {"von Ahn", "Müller"} << "9b";
}

void TestAuswertungSEKI::listShowsStoredStudents()
{
    // A student renamed, or the classes renamed, elsewhere while the window
    // is open: the list and the class filter show what is stored at once,
    // the students selected stay selected.
    QFETCH(int, filter);
    QFETCH(Change, elsewhere);
    QFETCH(QStringList, names);
    QFETCH(QString, filterText);
    AuswertungSEKI *w = AuswertungSEKI::instance();
    auto *liste = ctl<QTreeWidget>(w, QStringLiteral("SchList"));
    ctl<QComboBox>(w, QStringLiteral("PopupWahl"))->setCurrentIndex(filter);
    klick(ctl<QPushButton>(w, QStringLiteral("alle")));
    // Held as student numbers, which a new name or class does not change, so the selection can be
    // compared before and after.
    const QList<qint64> selected = w->ausgewaehlteSchueler();
    elsewhere();
    // Compared right after the change, with no event processing in between: the window has to be
    // up to date by the time the writing call returns.
    QCOMPARE(namen(liste), names);
    QCOMPARE(ctl<QComboBox>(w, QStringLiteral("PopupWahl"))->currentText(), filterText);
    QCOMPARE(w->ausgewaehlteSchueler(), selected);
    if (filterText == "9b")
        QCOMPARE(w->k[1]->text(), QStringLiteral("9b"));
    QVERIFY(env->dialogs.shown.isEmpty());
}

void TestAuswertungSEKI::menusFollowARename()
{
    // Spa chosen in a subject menu, then renamed in the catalogue: the menu
    // offers the new code with the choice kept; the other menu stays empty.
    AuswertungSEKI *w = AuswertungSEKI::instance();
    w->Fachpop1[0]->setCurrentText(QStringLiteral("Spa"));
    QVERIFY(Katalog::umbenennen(QStringLiteral("Spa"), QStringLiteral("Spx")));
    QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join('|')));
    QCOMPARE(w->Fachpop1[0]->currentText(), QStringLiteral("Spx"));
    // Nothing was chosen in this pop-up, so after its list is rebuilt it has to stand on the empty
    // row again and not on the renamed subject.
    QCOMPARE(w->Fachpop1[1]->currentText(), QString());
    QCOMPARE(w->Fachpop1[1]->count(), 3); // an empty row, Fra, Spx
    QCOMPARE(w->Fachpop1[1]->itemText(2), QStringLiteral("Spx"));
}

void TestAuswertungSEKI::nichtsZuDruckenSagtWarum_data()
{
    // 08 with its lists, classes and students, without choices; a course of
    // Fra (area 1) not yet in a block where the row says so.
    QTest::addColumn<int>("bereich");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<bool>("ungeblockt"); // the course of Fra in block 0
    QTest::addColumn<bool>("alle");       // every student selected
    QTest::addColumn<QString>("eingabe"); // the pop-up or field the report reads
    QTest::addColumn<QString>("meldung");
    const QString wahlen = QStringLiteral("Im Jahrgang 08 gibt es in diesem Bereich noch keine Wahlen; es wurde nichts gedruckt.");
    const QString block =
        QStringLiteral("Im Jahrgang 08 ist in diesem Bereich noch kein Kurs in einen Block gesetzt; es wurde nichts gedruckt.");
    auto keineKurse = [](const char *fach) {
        return QStringLiteral("Im Jahrgang 08 hat das Fach %1 in diesem Bereich keine Kurse; es wurde nichts gedruckt.")
            .arg(QLatin1String(fach));
    };
    // Read a row as area, report button, unblocked course, all students selected, input, message.
    // Here that is area 1, report W[0], no course, everyone selected and no input.
    QTest::newRow("Kurs-Wahlen, alle Schüler") << 1 << 0 << false << true << "" << wahlen;
    // The same report without a selection: the missing selection is reported before the missing
    // choices.
    QTest::newRow("Kurs-Wahlen, keiner ausgewählt") << 1 << 0 << false << false << "" << "Es sind keine Schüler ausgewählt";
    QTest::newRow("Wahlergebnisse") << 1 << 2 << false << false << "" << wahlen;
    // The large area counts its courses' seats: without courses it says so.
    QTest::newRow("Wahlergebnisse, großer Bereich")
        << 3 << 2 << false << false << "" << "Im Jahrgang 08 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.";
    QTest::newRow("Fach, Schüler, Ersatzwahlen")
        << 1 << 4 << false << false << "Fra" << "Im Jahrgang 08 hat niemand das Fach Fra gewählt; es wurde nichts gedruckt.";
    // Needs the course in block 0. The message is about a course that exists but sits in no block,
    // which is a different case from having no course.
    QTest::newRow("Blöcke, Kurse, Lehrer") << 1 << 5 << true << false << "" << block;
    QTest::newRow("Blöcke, Kurse, Schüler") << 1 << 7 << true << false << "" << block;
    QTest::newRow("Kurslisten eines Fachs") << 1 << 6 << false << false << "Spa" << keineKurse("Spa");
    QTest::newRow("Kurse eines Fachs mit Schülern") << 1 << 13 << false << false << "Spa" << keineKurse("Spa");
    QTest::newRow("Kurse und Schüler der Klasse(n)")
        << 1 << 12 << false << false << ""
        << "Die Klasse 8a hat in den gewählten Bereichen keine Kurse: nicht gedruckt.\nEs wurde nichts gedruckt.";
    QTest::newRow("Mitteilung")
        << 1 << 11 << false << true << ""
        << "Ali von Ahn (8B) hat keine Kurse: nicht gedruckt.\nMia Müller (8b) hat keine Kurse: nicht gedruckt.\n"
           "Zoe Zander (8a) hat keine Kurse: nicht gedruckt.\nEs wurde nichts gedruckt.";
    QTest::newRow("A1: Wahlen") << 4 << 1 << false << false << "" << wahlen;
    QTest::newRow("A1: Wahlen mit Kursen") << 4 << 8 << false << false << "" << wahlen;
    QTest::newRow("A1: Kurs-Wahlen, alle Schüler") << 4 << 3 << false << true << "" << wahlen;
    QTest::newRow("A1: Kurse eines Fachs mit Schülern") << 4 << 9 << false << false << "Rel" << keineKurse("Rel");
    QTest::newRow("A1: Kurslisten eines Fachs") << 4 << 10 << false << false << "Rel" << keineKurse("Rel");
}

void TestAuswertungSEKI::nichtsZuDruckenSagtWarum()
{
    // A report with nothing to print says what is missing and begins no
    // page: no preview opens, nothing is printed.
    QFETCH(int, bereich);
    QFETCH(int, knopf);
    QFETCH(bool, ungeblockt);
    QFETCH(bool, alle);
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    for (const auto &[code, name] : {std::pair<const char *, const char *> {"Rel", "Religion"}, {"Deu", "Deutsch"},
                                     {"Mat", "Mathematik"}, {"Eng", "Englisch"}})
        Fixture::subject(QString::fromLatin1(code), QString::fromUtf8(name));
    if (ungeblockt)
        Fixture::course(QStringLiteral("08"), 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"), 0);
    AuswertungSEKI *w = AuswertungSEKI::instance();
    AuswertungFenster::sekIWaehlen(w, bereich, knopf, alle, eingabe);
    // Drops whatever came up while the window was opened and set up, so the texts compared below
    // come from the report alone.
    env->dialogs.clear();
    w->AutoButton1_Action();
    QStringList texte = env->dialogs.texts();
    if (knopf == 11 && texte.size() == 1) // the list's order is the window's sort
        texte = {[&] {
            QStringList z = texte.first().split('\n');
            // Leaves the last line out of the sort. "Es wurde nichts gedruckt." closes the
            // message, and sorted with the others it would land between Ali and Mia.
            std::sort(z.begin(), z.end() - 1);
            return z.join('\n');
        }()};
    QCOMPARE(texte, QStringList {meldung});
    QCOMPARE(vorschauen, 0);
    QVERIFY(!gPrintOkay);
    // Straight to the printer: the same, and no print dialog.
    env->dialogs.clear();
    w->AutoButton2_Action();
    QCOMPARE(env->dialogs.texts().size(), 1);
    for (const ScriptedDialogs::Shown &d : env->dialogs.shown)
        QVERIFY(d.kind != QStringLiteral("print"));
}

void TestAuswertungSEKI::mitteilungLaesstSchuelerOhneKurseAus()
{
    // Only Zander has a course: one letter, and the two without courses
    // are named once for the preview and the print together.
    const qint64 fra = Fixture::course(QStringLiteral("08"), 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"));
    Fixture::membership(nummer(QStringLiteral("Zander")), fra, QStringLiteral("08"), 1);
    // Takes over from env->dialogs as the dialog service. It accepts the print dialog and sends
    // the output to a PDF file, whose existence then proves that the report was printed.
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + QStringLiteral("/mitteilung.pdf");
    dialogs.printAnswer = true;
    Dialogs::setService(&dialogs);
    AuswertungSEKI *w = AuswertungSEKI::instance();
    w->W[11]->click();
    klick(ctl<QPushButton>(w, QStringLiteral("alle")));
    // Replaces the hook from init(), which leaves gPrintOkay off. With the flag set, the same
    // AutoButton1_Action() goes on from the preview to the printing.
    Drucken::zeigeVorschau = [this] {
        ++vorschauen;
        vorschauSeiten = 0;
        while (vorschauSeiten < Drucken::p.size() && !Drucken::p[vorschauSeiten].isNull())
            ++vorschauSeiten;
        gPrintOkay = true; // the preview's print button
    };
    w->AutoButton1_Action();
    QCOMPARE(vorschauen, 1);
    QCOMPARE(vorschauSeiten, std::size_t(1));
    QVERIFY(QFile::exists(dialogs.pdfPath));
    QStringList texte = dialogs.texts();
    // The report runs for the preview and again for the print, but the two students may be named
    // only once. The closing line about nothing printed is absent, since Zander's letter was.
    QCOMPARE(texte.size(), 1);
    QStringList zeilen = texte.first().split('\n');
    std::sort(zeilen.begin(), zeilen.end());
    QCOMPARE(zeilen, QStringList({"Ali von Ahn (8B) hat keine Kurse: nicht gedruckt.",
                                  "Mia Müller (8b) hat keine Kurse: nicht gedruckt."}));
    // Hands the service back before the local dialogs object goes out of scope, so cleanup() does
    // not work with a pointer to a destroyed object.
    Dialogs::setService(&env->dialogs);
}

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAuswertungSEKI)
#include "tst_auswertungseki.moc"
