// Two students of one name in a year group (two "Krüger, Jan-Ole", as
// "neuer Schüler" can store them) read apart in the student lists of the
// windows, as the user sees them: the year-group windows and the choice
// windows of both stages, the course lists and the sports evaluation; so
// does one of them listed without the other (a filter, a class, another
// course), and so do the choice windows' header and their questions.
#include "support/ui/Bedienung.h"
#include "support/TestEnv.h"

#include "app/ui/Routing.h"
#include "blocking/BlockungsTestHilfe.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenI.h"
#include "choices/wahleni_fixture.h"
#include "choices/wahlost_helpers.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/ui/BevelButton.h"
#include "common/ui/ScopeGuard.h"
#include "lists/ui/Kurslisten.h"
#include "lists/ui/KurslistenA.h"
#include "reports/SportHilfe.h"
#include "reports/ui/AuswertungSport.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QTreeWidget>
#include <QtTest>

#include <functional>

using Bedienung::ctl;

namespace {

// The list the window shows its students in, once the window is open on a
// year group holding the twins (and the class they are in).
using Fenster = std::function<QTreeWidget *()>;

// Builds the year group with three students in V1, two named Krüger, Jan-Ole and one Krüger, Jana,
// then shows the window and hands back its student list. Jana shares the surname and the letters
// "Jan" with the twins, so she is the control row: a list that marked students by surname or by
// the start of the first name would mark her as well. The caller reads the rows through krueger(),
// and the window stays alive until cleanup() deletes it.
QTreeWidget *wahlOSt()
{
    WahlOStTest::jahrgang({QStringLiteral("Deu"), QStringLiteral("Mat")});
    for (int i = 0; i < 2; ++i)
        Fixture::student(WahlOStTest::J, QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("V1"));
    Fixture::student(WahlOStTest::J, QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("V1"));
    WahlOSt *w = WahlOSt::instance();
    w->show();
    return ctl<QTreeWidget>(w, "SchList");
}

// The same trio in class 7a of year group 07, reached the way a user gets there: the year group is
// chosen in the start window first, then the window is opened through its route.
QTreeWidget *wahlenI()
{
    WahlenITest::aufbauen();
    for (int i = 0; i < 2; ++i)
        Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("7a"));
    Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("7a"));
    Bedienung::waehleImStartfenster(QStringLiteral("07"));
    // The route hands back a general window pointer, so the cast yields null if another window or
    // none came up. Null is passed on, and the QVERIFY on the list then fails the row instead of a
    // crash in ctl().
    auto *w = qobject_cast<WahlenI *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 1)));
    return w ? ctl<QTreeWidget>(w, "SchList") : nullptr;
}

// All three students sit in the one course Deu1, so the twins end up in the same course list and
// neither subject nor course can tell them apart.
QTreeWidget *kurslisten()
{
    BlockTest::Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    a.kurs(QStringLiteral("Deu1@5"));
    for (int i = 0; i < 2; ++i)
        a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Deu1")}, false, QStringLiteral("Jan-Ole"));
    a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Deu1")}, false, QStringLiteral("Jana"));
    // Called once the courses and students are all entered and before the window is created, so
    // the window starts from the complete set.
    a.lade();
    Kurslisten *w = Kurslisten::instance();
    QTreeWidget *faecher = ctl<QTreeWidget>(w, "FachList1");
    // Column 0 must equal "Deu" exactly, including case; a course name such as "Deu1" would not
    // match. A missing subject gives an empty result, and first() must not be called on that.
    const auto zeilen = faecher->findItems(QStringLiteral("Deu"), Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (zeilen.isEmpty())
        return nullptr;
    // Selecting the subject comes before the course list is handed back, since that list is to
    // show the courses of the selected subject.
    zeilen.first()->setSelected(true);
    return ctl<QTreeWidget>(w, "Kurs1_0");
}

// All three students are in class 5a, so the class cell beside the name is the same for the twins
// and the difference has to come from elsewhere in the row.
QTreeWidget *auswertungSport()
{
    SportHilfe::anlegen();
    for (int i = 0; i < 2; ++i)
        Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("5a"));
    Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("5a"));
    auto *w = qobject_cast<AuswertungSport *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 7)));
    return w ? ctl<QTreeWidget>(w, "SchList") : nullptr;
}

// What each row of the students named Krüger shows: its name cell and the
// The year-group windows, their year group chosen in their list.
QTreeWidget *jahrgangsfenster(QWidget *w)
{
    Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    return ctl<QTreeWidget>(w, "SchList");
}

QTreeWidget *jahrgLadenOSt()
{
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("Studienstufe"));
    for (int i = 0; i < 2; ++i)
        Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("V1"));
    Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("V1"));
    return jahrgangsfenster(JahrgLadenOSt::instance());
}

// Unlike the upper stage, the class 10a is created as a record of its own before the students are
// put into it.
QTreeWidget *jahrgLadenSEKI()
{
    Fixture::yearGroup(QStringLiteral("10"), QStringLiteral("10"));
    Fixture::klasse(QStringLiteral("10"), QStringLiteral("10a"), QStringLiteral("a"));
    for (int i = 0; i < 2; ++i)
        Fixture::student(QStringLiteral("10"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("10a"));
    Fixture::student(QStringLiteral("10"), QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("10a"));
    return jahrgangsfenster(JahrgLadenSEKI::instance());
}

// ---- One twin listed without the other ----

// The first twin an own student, the second one of a cooperating school;
// the list shows "eigene Schüler".
void eigeneUndKoop(const QString &jahrgang, const QString &klasse)
{
    Fixture::student(jahrgang, QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), klasse);
    const qint64 koop = Fixture::student(jahrgang, QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), klasse);
    // The order of the two updates matters. The first gives the whole year group the tutor MUE,
    // the second then overwrites the one student picked by number with *ABC. Swapped, the first
    // would wipe out the second and both twins would count as own students.
    Db::exec(QStringLiteral("UPDATE Schueler SET Tutor = 'MUE' WHERE Jahrgang = ?"), {jahrgang});
    // Picked by SchNummer because name, class and year group are the same for both twins and would
    // hit the two of them.
    Db::exec(QStringLiteral("UPDATE Schueler SET Tutor = '*ABC' WHERE SchNummer = ?"), {koop});
}

// The year group is chosen before the filter is switched, so the change acts on a list that
// already has its year group. The list widget is fetched before the switch and read after it,
// which relies on the window refilling the same widget.
QTreeWidget *jahrgLadenOStEigene()
{
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("Studienstufe"));
    eigeneUndKoop(QStringLiteral("Q1"), QStringLiteral("V1"));
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    QTreeWidget *liste = jahrgangsfenster(w);
    ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(1);
    return liste;
}

// Uses the same pair as the year-group window, but switches the filter after the window is shown.
// The twin left out by the filter still belongs to the year group, so the remaining one must keep
// his mark.
QTreeWidget *wahlOStEigene()
{
    WahlOStTest::jahrgang({QStringLiteral("Deu"), QStringLiteral("Mat")});
    eigeneUndKoop(WahlOStTest::J, QStringLiteral("V1"));
    WahlOSt *w = WahlOSt::instance();
    w->show();
    ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(1);
    return ctl<QTreeWidget>(w, "SchList");
}

// The twins in two classes; the list shows the first class.
QTreeWidget *wahlenIKlasse()
{
    WahlenITest::aufbauen();
    Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("7a"));
    Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("7b"));
    Bedienung::waehleImStartfenster(QStringLiteral("07"));
    auto *w = qobject_cast<WahlenI *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 1)));
    if (!w)
        return nullptr;
    // Choosing the class hides the twin in 7b, which leaves one Krüger row to be checked.
    ctl<QComboBox>(w, "popupwahl")->setCurrentIndex(1);
    return ctl<QTreeWidget>(w, "SchList");
}

QTreeWidget *auswertungSportKlasse()
{
    SportHilfe::anlegen();
    Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("5a"));
    Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("5b"));
    auto *w = qobject_cast<AuswertungSport *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 7)));
    if (!w)
        return nullptr;
    auto *klasse = ctl<QComboBox>(w, "PopupWahl");
    // The class is looked up by its text, so its position in the box does not matter. findText
    // returns -1 if no entry reads 5a, and the box would then have no selection.
    klasse->setCurrentIndex(klasse->findText(QStringLiteral("5a")));
    return ctl<QTreeWidget>(w, "SchList");
}

// The twins in the courses of two subjects; the list of the first shown.
QTreeWidget *kurslistenFrz()
{
    BlockTest::Aufbau a;
    a.kurs(QStringLiteral("Frz0"));
    a.kurs(QStringLiteral("Frz1@5"));
    a.kurs(QStringLiteral("Lat0"));
    a.kurs(QStringLiteral("Lat1@6"));
    a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Frz1")}, false, QStringLiteral("Jan-Ole"));
    a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Lat1")}, false, QStringLiteral("Jan-Ole"));
    a.lade();
    Kurslisten *w = Kurslisten::instance();
    QTreeWidget *faecher = ctl<QTreeWidget>(w, "FachList1");
    const auto zeilen = faecher->findItems(QStringLiteral("Frz"), Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (zeilen.isEmpty())
        return nullptr;
    zeilen.first()->setSelected(true);
    return ctl<QTreeWidget>(w, "Kurs1_0");
}

// The twins share year group and class 10b and differ in their course alone, Bio or Che, so the
// class would not tell them apart.
QTreeWidget *kurslistenABio()
{
    Fixture::yearGroup(QStringLiteral("Jg10"), QStringLiteral("10"), {{QStringLiteral("JahrgWPA1"), QStringLiteral("Bio, Che")}});
    Fixture::klasse(QStringLiteral("Jg10"), QStringLiteral("10b"), QStringLiteral("b"));
    const qint64 bio = Fixture::course(QStringLiteral("Jg10"), 4, QStringLiteral("Bio"), QStringLiteral("1"), QStringLiteral("WP4"));
    const qint64 che = Fixture::course(QStringLiteral("Jg10"), 4, QStringLiteral("Che"), QStringLiteral("1"), QStringLiteral("WP4"));
    // Makes one twin per course. In the first pass the student gets the choice Bio and a place in
    // the Bio course, in the second Che for both, so choice and membership agree.
    for (qint64 kurs : {bio, che}) {
        const qint64 s = Fixture::student(QStringLiteral("Jg10"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("10b"));
        Fixture::choiceI(QStringLiteral("Jg10"), s, 4, {kurs == bio ? QStringLiteral("Bio") : QStringLiteral("Che")});
        Fixture::membership(s, kurs, QStringLiteral("Jg10"), 4);
    }
    Bedienung::waehleImStartfenster(QStringLiteral("Jg10"));
    KurslistenA *w = KurslistenA::instance();
    QTreeWidget *faecher = ctl<QTreeWidget>(w, "FachList1");
    const auto zeilen = faecher->findItems(QStringLiteral("Bio"), Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (zeilen.isEmpty())
        return nullptr;
    // findItems without the recursive flag searches top-level rows, so indexOfTopLevelItem finds
    // the row here and does not return -1.
    Bedienung::zeileKlicken(faecher, faecher->indexOfTopLevelItem(zeilen.first()));
    return ctl<QTreeWidget>(w, "Kurs1_0");
}

// The row of the student of this number (column 0), selected.
void waehleSchueler(QTreeWidget *liste, qint64 nr)
{
    const QList<QTreeWidgetItem *> treffer = liste->findItems(QString::number(nr), Qt::MatchExactly, 0);
    if (treffer.size() != 1)
        qFatal("student not listed once");
    liste->setCurrentItem(treffer.first());
}

// cell beside it (the first name or the class).
QStringList krueger(QTreeWidget *l)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *z = l->topLevelItem(r);
        if (z->toolTip(1).startsWith(QStringLiteral("Krüger")))
            out << z->text(1) + QLatin1Char('|') + z->text(2);
    }
    return out;
}

} // namespace

// Lets the function type be stored in a test table column and fetched again with QFETCH. The macro
// specialises a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Fenster)

class TestGleicheNamen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this slot by its name and runs it after each test function and after each data
    // row, also when a check failed and the test returned early.
    void cleanup();
    // The _data suffix ties this slot to the test of the same name, which then runs once per row.
    void zweiSchuelerEinesNamens_data();
    void zweiSchuelerEinesNamens();
    void kopfUndFragen();
    void schuelerformularFrage();
};

// The windows are shared instances that outlive the test body, so without this the next row would
// meet a window still filled with the previous row's students. Windows are closed first and
// deleted afterwards; deleting a null pointer from existing() does nothing, so windows a test
// never opened need no check.
void TestGleicheNamen::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() != QLatin1String("Velmora"))
            w->close();
    delete WahlOSt::existing();
    delete WahlenI::existing();
    delete Kurslisten::existing();
    delete AuswertungSport::existing();
    delete KurslistenA::existing();
    delete JahrgLadenOSt::existing();
    delete JahrgLadenSEKI::existing();
    delete Startfenster::existing();
}

// The rows hold functions and do not call them. Students and windows are thus created inside the
// test, after its TestEnv exists. A row marked true must leave exactly one Krüger in the list, a
// row marked false three.
void TestGleicheNamen::zweiSchuelerEinesNamens_data()
{
    QTest::addColumn<Fenster>("fenster");
    QTest::addColumn<bool>("allein"); // one twin listed without the other
    QTest::newRow("Oberstufe: Schülerwahlen") << Fenster(wahlOSt) << false;
    QTest::newRow("SEK I: Wahleingabe") << Fenster(wahlenI) << false;
    QTest::newRow("Blockung: Kurse") << Fenster(kurslisten) << false;
    QTest::newRow("Sport: Auswertung") << Fenster(auswertungSport) << false;
    QTest::newRow("Oberstufe: Jahrgangsfenster") << Fenster(jahrgLadenOSt) << false;
    QTest::newRow("SEK I: Jahrgangsfenster") << Fenster(jahrgLadenSEKI) << false;
    QTest::newRow("Oberstufe: Jahrgangsfenster, eigene Schüler") << Fenster(jahrgLadenOStEigene) << true;
    QTest::newRow("Oberstufe: Schülerwahlen, eigene Schüler") << Fenster(wahlOStEigene) << true;
    QTest::newRow("SEK I: Wahleingabe, Klasse 7a") << Fenster(wahlenIKlasse) << true;
    QTest::newRow("Sport: Auswertung, Klasse 5a") << Fenster(auswertungSportKlasse) << true;
    QTest::newRow("Blockung: Kurse Frz") << Fenster(kurslistenFrz) << true;
    QTest::newRow("Kurslisten A1: Bio") << Fenster(kurslistenABio) << true;
}

void TestGleicheNamen::zweiSchuelerEinesNamens()
{
    QFETCH(Fenster, fenster);
    QFETCH(bool, allein);
    TestEnv env;
    QTreeWidget *liste = fenster();
    QVERIFY(liste);
    // Handles events still pending from building and filtering, so that the rows are read in their
    // settled state.
    QCoreApplication::processEvents();
    const QStringList zeilen = krueger(liste);
    if (allein) {
        // One of the twins listed, the other not: his row says which he is.
        QCOMPARE(zeilen.size(), 1);
        // Wants a bracketed addition at the end of a cell, either a number as in "(Nr. 12)" or a
        // run of letters and digits as in "(7a)". krueger() puts a bar between the two cells but
        // none after the second, so one is appended before matching. That way "Krüger|Jan-Ole (Nr.
        // 12)" passes just as "Krüger, Jan-Ole (7a)|7a" does.
        static const QRegularExpression zusatz(QStringLiteral("Jan-Ol.* \\((Nr\\. \\d+|[0-9a-zA-Z]+)\\)\\|"));
        QVERIFY2(zusatz.match(zeilen.first() + QLatin1Char('|')).hasMatch(), qPrintable(zeilen.first()));
        return;
    }
    // Checked before the set comparison, so that a missing row is reported as a wrong count and
    // not as two equal texts.
    QCOMPARE(zeilen.size(), 3);
    // Three rows, three texts: the twins told apart, Jana as she is.
    QVERIFY2(QSet<QString>(zeilen.begin(), zeilen.end()).size() == 3, qPrintable(zeilen.join(QStringLiteral(" / "))));
    // "Jan-Ole" does not contain "Jana", so this check skips the twins. It catches a list that
    // would number every Krüger, which the comparison of three different texts alone would let
    // through.
    for (const QString &z : zeilen)
        if (z.contains(QLatin1String("Jana")))
            QVERIFY2(!z.contains(QLatin1String("Nr.")), qPrintable(z));
}

// The choice window's header names the twin with his number before the
// class; so do the question about his unsaved marks and the question
// before a save that loses his course.
void TestGleicheNamen::kopfUndFragen()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    const qint64 erster = Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("7a"));
    Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("7a"));
    Fixture::choiceI(QStringLiteral("07"), erster, 1, {QStringLiteral("Bio"), QStringLiteral("Fra"), QString(), QString()});
    // The stored membership matches the second choice Fra. Without it, taking the choice away
    // would cost him no course and there would be no loss to ask about.
    Fixture::membership(erster, j.fra1, QStringLiteral("07"), 1);
    Bedienung::waehleImStartfenster(QStringLiteral("07"));
    auto *w = qobject_cast<WahlenI *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 1)));
    QVERIFY(w);
    waehleSchueler(ctl<QTreeWidget>(w, "SchList"), erster);
    // With number 5 this reads "Krüger, Jan-Ole (Nr. 5) (7a)". The header and the unsaved-marks
    // text share it, while the save question further down carries the number without the class.
    const QString wer = QStringLiteral("Krüger, Jan-Ole (Nr. %1) (7a)").arg(erster);
    QCOMPARE(ctl<QLabel>(w, "SchNa")->text(), wer);
    // Fra no longer second choice.
    ctl<BevelButton>(w, "W2_3")->click();
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QStringLiteral("die Wahl von ") + wer);
    // The answer has to be in place before the key press, because the question comes up while the
    // key is being handled.
    env.dialogs.answers = QStringList {QStringLiteral("Abbruch")};
    QTest::keyClick(w, 'a');
    // Compares the whole list of texts, so a second question or none at all fails as well.
    QCOMPARE(env.dialogs.texts(),
             QStringList {QStringLiteral("Soll die geänderte Wahl von Krüger, Jan-Ole (Nr. %1) gespeichert werden?").arg(erster)});
}

// The year-group form's unsaved input names the twin it shows with what
// tells him apart.
void TestGleicheNamen::schuelerformularFrage()
{
    TestEnv env;
    Fixture::yearGroup(QStringLiteral("Q1"), QStringLiteral("Studienstufe"));
    const qint64 erster = Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("V1"));
    Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("V1"));
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    QTreeWidget *liste = jahrgangsfenster(w);
    waehleSchueler(liste, erster);
    Bedienung::tippen(ctl<QLineEdit>(w, "SchVorname"), QStringLiteral("Jan-Oliver"));
    // The expected text keeps the first name Jan-Ole, not the typed one: the question names the
    // student as he is stored, and the input is what would be lost.
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QStringLiteral("die Angaben des Schülers Krüger, Jan-Ole (Nr. %1)").arg(erster));
}

QTEST_MAIN(TestGleicheNamen)
#include "tst_gleichenamen.moc"
