// The sports evaluation window driven as a user would: opened from the
// start window's button, students by class, a course chosen, edited and
// saved, the slot editor's times taken over, and the reports run.
#include "support/ui/Bedienung.h"
#include "support/TestEnv.h"
#include "support/ui/PdfDialogs.h"
#include "support/ui/Sicherung.h"

#include "app/ui/Routing.h"
#include "common/db/ProgramSignals.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/Stundenpln.h"
#include "masterdata/Katalog.h"
#include "reports/SportBerichte.h"
#include "reports/SportHilfe.h"
#include "reports/ui/AuswertungSport.h"
#include "reports/ui/KursZiehListe.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace Bedienung;
using namespace globalsModule;

class TestAuswertungSport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oeffnen();
    void schuelerUndKlassen();
    void andererJahrgangAendertNichts();
    void kursWaehlenUndSpeichern();
    void langeSportartenLesbar();
    void feldAendernNurBeiDiesemKurs();
    void ortNurAusGetipptemRaum_data();
    void ortNurAusGetipptemRaum();
    void unveraendertGesichertBleibtAlles();
    void zweiFensterEinKurs_data();
    void zweiFensterEinKurs();
    void eingabenBleiben_data();
    void eingabenBleiben();
    void kuerzelNurAndersGeschrieben();
    void lehrerWieImVerzeichnis();
    void folgtDerGespeichertenSportliste();
    void jahrgangGeloescht();
    void schuelerWieGespeichert();
    void ablehnungVorJedemDialog_data();
    void ablehnungVorJedemDialog();
    void vorschauUndDruck();
    void jederBerichtAlsPdf();
    void nichtsZuDruckenSagtWarum_data();
    void nichtsZuDruckenSagtWarum();

private:
    std::unique_ptr<TestEnv> env;
    SportHilfe::Beispiel b;
};

namespace {

AuswertungSport *oeffne()
{
    return qobject_cast<AuswertungSport *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 7)));
}

QRadioButton *W(QWidget *w, int i) { return ctl<QRadioButton>(w, QStringLiteral("W_%1").arg(i)); }
QTreeWidget *schListe(QWidget *w) { return ctl<QTreeWidget>(w, "SchList"); }
KursZiehListe *kursListe(QWidget *w) { return ctl<KursZiehListe>(w, "KursList"); }
QString feld(QWidget *w, const char *name) { return ctl<QLineEdit>(w, name)->text(); }

QStringList eintraege(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The row of the course with that key.
int zeileVon(QWidget *w, qint64 kurs) { return spalte(kursListe(w), 0).indexOf(QString::number(kurs)); }

void waehleKurs(QWidget *w, qint64 kurs, Qt::KeyboardModifiers mod = {})
{
    const int z = zeileVon(w, kurs);
    QVERIFY(z >= 0);
    zeileKlicken(kursListe(w), z, mod);
}

int anzahl(const ScriptedDialogs &d, const QString &kind)
{
    return int(std::count_if(d.shown.begin(), d.shown.end(), [&](const ScriptedDialogs::Shown &s) { return s.kind == kind; }));
}

} // namespace

void TestAuswertungSport::init()
{
    env = std::make_unique<TestEnv>();
    Drucken::reset();
    FontName = QStringLiteral("Arial"); // the preferences' defaults
    FontSize = 10;
    b = SportHilfe::anlegen();
    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    Drucken::zeigeVorschau = [] {};
}

void TestAuswertungSport::cleanup()
{
    delete JahrgLadenOSt::existing();
    delete KlassenJg::existing();
    delete KurseF::existing();
    delete Stundenpln::existing();
    delete AuswertungSport::existing();
    env.reset();
}

void TestAuswertungSport::oeffnen()
{
    AuswertungSport *w = oeffne();
    QVERIFY(w);
    QCOMPARE(art, 7);
    QCOMPARE(w->windowTitle(), QString("Auswertung Sportwahlen - Drucken"));
    QCOMPARE(w->size(), QSize(936, 483));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->windowType(), Qt::Dialog);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Seven reports, none chosen; one click chooses exactly one.
    QCOMPARE(w->W.keys(), QList<int>({0, 2, 4, 5, 6, 7, 8}));
    for (QRadioButton *r : w->W)
        QVERIFY(!r->isChecked());
    klick(W(w, 5));
    klick(W(w, 8));
    QVERIFY(W(w, 8)->isChecked() && !W(w, 5)->isChecked());
    QCOMPARE(w->Label1[3]->text(), QString("KuNr."));
    QCOMPARE(w->Label2[5]->text(), QString("Lehrer"));
    QCOMPARE(w->Label3[2]->text(), QString("Ort"));

    // The lists and pop-ups; no course chosen.
    QCOMPARE(spalte(schListe(w), 1).size(), 5);
    QCOMPARE(spalte(kursListe(w), 1), QStringList({"Bad 1", "Sch 1", "Tur 1", "Tur 2", "Vol 2", "Vol 1"}));
    QCOMPARE(spalte(kursListe(w), 3).value(4), QString("Volleyball"));
    QVERIFY(kursListe(w)->selectedItems().isEmpty());
    QCOMPARE(env->dialogs.texts(), QStringList({"Datenfehler\n\nJahrgang Q1:\nKonnte den Fachnamen zu 'Tur' nicht finden."}));
    for (const char *p : {"Fachpop1", "Fachpop2"}) {
        QCOMPARE(eintraege(ctl<QComboBox>(w, p)), QStringList({"", "Vol", "Bad", "Sch", "Tur"}));
        QCOMPARE(ctl<QComboBox>(w, p)->currentIndex(), 0);
    }
    QCOMPARE(eintraege(ctl<QComboBox>(w, "PopupMenu1")).value(7), QString("Bewegungsfeld 7"));
    QCOMPARE(w->kursNummer(), qint64(0));
    for (const char *f : {"Kurs1", "KuNu", "Lehrerk", "LName1", "Stpl", "Ort"})
        QVERIFY(feld(w, f).isEmpty());
    QVERIFY(!ctl<QLabel>(w, "KursNummer1")->isEnabled());
    QCOMPARE(ctl<QLineEdit>(w, "Fachkzl11")->toolTip(), QString("Fachkürzel mit Komma als Trennzeichen"));
    QVERIFY(ctl<QLineEdit>(w, "Kurs1")->toolTip().isEmpty());
    QVERIFY(schListe(w)->isColumnHidden(0) && kursListe(w)->isColumnHidden(0));
    QCOMPARE(schListe(w)->header()->sectionResizeMode(1), QHeaderView::Fixed);
    QCOMPARE(kursListe(w)->header()->sectionResizeMode(1), QHeaderView::Interactive);
    QVERIFY(kursListe(w)->dragEnabled() && !schListe(w)->dragEnabled());
    QVERIFY(!ctl<QPushButton>(w, "stundpla")->isDefault() && !ctl<QPushButton>(w, "stundpla")->autoDefault());
}

void TestAuswertungSport::schuelerUndKlassen()
{
    AuswertungSport *w = oeffne();
    auto *klasse = ctl<QComboBox>(w, "PopupWahl");
    QCOMPARE(eintraege(klasse), QStringList({"alle Schüler", "5a", "5b"}));
    QCOMPARE(spalte(schListe(w), 1), QStringList({"Adam", "Adam", "Berg", "Clever", "Dorn"}));
    QCOMPARE(spalte(schListe(w), 2), QStringList({"Alex", "Anna", "Ben", "Carla", "Dora"}));
    zeileKlicken(schListe(w), 0);
    // A class: its students ("5A" too), none selected; "alle auswählen"
    // selects exactly them.
    klasse->setCurrentIndex(1);
    QCOMPARE(spalte(schListe(w), 2), QStringList({"Anna", "Ben"}));
    QVERIFY(schListe(w)->selectedItems().isEmpty());
    klick(ctl<QPushButton>(w, "alle"));
    QCOMPARE(w->wahl().schueler, QList<qint64>({b.anna, b.ben}));
    // Choosing a course leaves the students' selection alone.
    waehleKurs(w, b.vol2);
    QCOMPARE(w->wahl().schueler, QList<qint64>({b.anna, b.ben}));
    bild(w, "AuswertungSport-Klasse-Kurs");
    klasse->setCurrentIndex(0);
    QCOMPARE(spalte(schListe(w), 1).size(), 5);
    QVERIFY(schListe(w)->selectedItems().isEmpty());

    // Brought up again, it stays as it is.
    klasse->setCurrentIndex(2);
    klick(ctl<QPushButton>(w, "alle"));
    QCOMPARE(oeffne(), w);
    QCOMPARE(klasse->currentIndex(), 2);
    QCOMPARE(w->wahl().schueler, QList<qint64>({b.alex}));
}

void TestAuswertungSport::andererJahrgangAendertNichts()
{
    // Another year group chosen: the window stays on Q1 and acts there
    // (brought up for Q2 it would show Q2).
    AuswertungSport *w = oeffne();
    Jhrg = QStringLiteral("Q2");
    art = 3;
    QCOMPARE(w->jahrgang(), QString("Q1"));
    auto *klasse = ctl<QComboBox>(w, "PopupWahl");
    QCOMPARE(eintraege(klasse), QStringList({"alle Schüler", "5a", "5b"}));
    klasse->setCurrentIndex(1);
    QCOMPARE(spalte(schListe(w), 2), QStringList({"Anna", "Ben"}));
    ctl<QComboBox>(w, "PopupMenu1")->setCurrentIndex(3);
    QCOMPARE(spalte(kursListe(w), 1), QStringList({"Bad 1", "Vol 2", "Vol 1"}));
    // The save writes Q1's course by its key.
    waehleKurs(w, b.bad1);
    tippen(ctl<QLineEdit>(w, "Ort"), "Halle 2");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(Db::scalar("SELECT Ort FROM Kurse WHERE KursNummer = ?", {b.bad1}).toString(), QString("Halle 2"));
}

void TestAuswertungSport::kursWaehlenUndSpeichern()
{
    AuswertungSport *w = oeffne();
    waehleKurs(w, b.vol2);
    QCOMPARE(feld(w, "Kurs1"), QString("Vol 2"));
    QCOMPARE(ctl<QLabel>(w, "KursNummer1")->text(), QString::number(b.vol2));
    QCOMPARE(feld(w, "KuNu"), QString("2"));
    QCOMPARE(feld(w, "Lehrerk"), QString("MUE"));
    QCOMPARE(feld(w, "LName1"), QString("Herr Dr. Müller"));
    QCOMPARE(feld(w, "Stpl"), QString("Mo 3/4,"));
    QCOMPARE(feld(w, "Ort"), QString("Halle 1"));
    QCOMPARE(w->kursNummer(), b.vol2);
    bild(w, "AuswertungSport-Kurs");

    // Three rows selected: the topmost is shown; typing is replaced once
    // the question about it is answered "Verwerfen".
    tippen(ctl<QLineEdit>(w, "Ort"), "getippt");
    env->dialogs.answers << "Verwerfen";
    waehleKurs(w, b.bad1, Qt::ControlModifier);
    waehleKurs(w, b.tur2, Qt::ControlModifier);
    QCOMPARE(w->kursNummer(), b.bad1);
    QCOMPARE(feld(w, "Kurs1"), QString("Bad 1"));
    QCOMPARE(w->wahl().kurse, QList<qint64>({b.bad1, b.tur2, b.vol2}));
    QCOMPARE(kursListe(w)->ziehTexte(), QStringList({QString::number(b.bad1), QString::number(b.tur2), QString::number(b.vol2)}));

    // The teacher's name follows the code when the field is left; an empty
    // code keeps the name.
    auto *lehrerk = ctl<QLineEdit>(w, "Lehrerk");
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    lehrerk->setFocus();
    tippen(lehrerk, "SCH");
    ctl<QLineEdit>(w, "Ort")->setFocus();
    QCOMPARE(feld(w, "LName1"), QString("Frau Schulz"));
    lehrerk->setFocus();
    tippen(lehrerk, "");
    ctl<QLineEdit>(w, "Stpl")->setFocus();
    QCOMPARE(feld(w, "LName1"), QString("Frau Schulz"));

    // A short code is refused and nothing is stored; then saved.
    const QStringList vorher = Fixture::snapshot("Kurse");
    tippen(ctl<QLineEdit>(w, "Kurs1"), "Ba");
    tippen(lehrerk, "SCH");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(env->dialogs.lastText(), QString("Das Kürzel der Sportart muss 3-stellig sein."));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    tippen(ctl<QLineEdit>(w, "Kurs1"), "Bad 3");
    tippen(ctl<QLineEdit>(w, "KuNu"), "9");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, KursNr, LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {b.bad1}),
             (QList<QVariantList> {{"Bad", "1", "SCH"}}));
    // The list shows what is stored now, the course still chosen.
    QCOMPARE(spalte(kursListe(w), 2).value(zeileVon(w, b.bad1)), QString("SCH"));
    QCOMPARE(w->kursNummer(), b.bad1);

    // A new filter empties the course data; all again: nothing selected.
    ctl<QComboBox>(w, "PopupMenu1")->setCurrentIndex(2);
    QCOMPARE(spalte(kursListe(w), 1), QStringList({"Sch 1"}));
    QCOMPARE(w->kursNummer(), qint64(0));
    QVERIFY(feld(w, "Kurs1").isEmpty() && ctl<QLabel>(w, "KursNummer1")->text().isEmpty());
    ctl<QComboBox>(w, "PopupMenu1")->setCurrentIndex(0);
    QCOMPARE(spalte(kursListe(w), 1).size(), 6);
    QVERIFY(kursListe(w)->selectedItems().isEmpty());

    // Without a course chosen the save says nothing and writes nothing.
    env->dialogs.clear();
    const QStringList danach = Fixture::snapshot("Kurse");
    tippen(ctl<QLineEdit>(w, "Kurs1"), "Xyz 1");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QVERIFY(env->dialogs.shown.isEmpty());
    QCOMPARE(Fixture::snapshot("Kurse"), danach);
}

void TestAuswertungSport::langeSportartenLesbar()
{
    // A long sport name was cut at the course list's edge: its column grows
    // to the name and the list scrolls sideways to it; short names fill the
    // list as before.
    const QString lang = QStringLiteral("Schwimmen, Rettungsschwimmen und Wasserspringen");
    Db::exec("UPDATE Faecher SET Fachname = ? WHERE FachKuerzel = 'Sch' AND Art = 7", {lang});
    AuswertungSport *w = oeffne();
    KursZiehListe *l = kursListe(w);
    QTRY_VERIFY(l->horizontalScrollBar()->isVisible());
    bild(w, "AuswertungSport-lange-Sportart");
    const int sch = zeileVon(w, b.sch1);
    QCOMPARE(spalte(l, 3).value(sch), lang);
    for (int z = 0; z < l->topLevelItemCount(); ++z)
        QVERIFY2(nichtLesbar(l, z, 3).isEmpty(), qPrintable(nichtLesbar(l, z, 3)));
    // Scrolled to its end, the list shows the whole column.
    l->horizontalScrollBar()->setValue(l->horizontalScrollBar()->maximum());
    QCOMPARE(l->header()->sectionViewportPosition(3) + l->columnWidth(3), l->viewport()->width());
    bild(w, "AuswertungSport-lange-Sportart-gescrollt");

    // The user widens the code column: the sport's column keeps its width.
    const int breite = l->columnWidth(3);
    l->header()->resizeSection(1, 80);
    QCOMPARE(l->columnWidth(3), breite);
    QVERIFY(nichtLesbar(l, sch, 3).isEmpty());

    // Movement field 3 has short names only: no scroll bar, the names take
    // the rest of the list.
    ctl<QComboBox>(w, "PopupMenu1")->setCurrentIndex(3);
    l->header()->resizeSection(1, 50);
    QVERIFY(!spalte(l, 3).contains(lang));
    QTRY_VERIFY(!l->horizontalScrollBar()->isVisible());
    QCOMPARE(l->header()->sectionPosition(3) + l->columnWidth(3), l->viewport()->width());
}

void TestAuswertungSport::feldAendernNurBeiDiesemKurs()
{
    // The sports window's fields change only when they show that course.
    AuswertungSport *w = oeffne();
    klick(ctl<QPushButton>(w, "stundpla"));
    QVERIFY(Stundenpln::existing());
    QCOMPARE(Stundenpln::existing()->kursNummer(), qint64(0));
    delete Stundenpln::existing();
    emit ProgramSignals::instance().sportkursZeitGespeichert(0, "Mo 1,", "Platz");
    QVERIFY(feld(w, "Stpl").isEmpty());

    waehleKurs(w, b.vol2);
    emit ProgramSignals::instance().sportkursZeitGespeichert(b.bad1, "Di 2,", "Platz");
    QCOMPARE(feld(w, "Stpl"), QString("Mo 3/4,"));
    QCOMPARE(feld(w, "Ort"), QString("Halle 1"));

    // The editor opens on the shown course; its save reaches the fields,
    // text typed elsewhere stays.
    tippen(ctl<QLineEdit>(w, "Lehrerk"), "XY");
    klick(ctl<QPushButton>(w, "stundpla"));
    Stundenpln *editor = Stundenpln::existing();
    QVERIFY(editor);
    QCOMPARE(editor->kursNummer(), b.vol2);
    klick(editor->FR(7));
    tippen(editor->RAUM(4), "Platz");
    klick(ctl<QToolButton>(editor, "stuspeich"));
    QCOMPARE(feld(w, "Stpl"), QString("Mo 3/4,Fr 7(Platz),"));
    QCOMPARE(feld(w, "Ort"), QString("Platz"));
    QCOMPARE(feld(w, "Lehrerk"), QString("XY"));
    QCOMPARE(Db::scalar("SELECT Ort FROM Kurse WHERE KursNummer = ?", {b.vol2}).toString(), QString("Platz"));
    QTRY_VERIFY(Stundenpln::existing() == nullptr);

    // Another course chosen meanwhile (the typed teacher dropped): its
    // fields stay.
    env->dialogs.answers << "Verwerfen";
    waehleKurs(w, b.bad1);
    emit ProgramSignals::instance().sportkursZeitGespeichert(b.vol2, "Mi 1,", "Nord");
    QVERIFY(feld(w, "Stpl").isEmpty());
    QVERIFY(feld(w, "Ort").isEmpty());
    // The window closed: the signal opens nothing.
    delete w;
    emit ProgramSignals::instance().sportkursZeitGespeichert(b.vol2, "Mi 1,", "Nord");
    QVERIFY(AuswertungSport::existing() == nullptr);
}

void TestAuswertungSport::ortNurAusGetipptemRaum_data()
{
    QTest::addColumn<QString>("stundenplan"); // Vol 2's timetable text and place as stored
    QTest::addColumn<QString>("ortVorher");
    QTest::addColumn<QString>("ort");        // typed here, not saved
    QTest::addColumn<QString>("raum");       // typed in the editor's grid
    QTest::addColumn<QString>("gespeichert"); // Ort after the editor's save
    QTest::addColumn<QString>("angezeigt");  // the field Ort then
    QTest::addColumn<QString>("danach");     // Ort after this window's save
    const QString mo = QStringLiteral("Mo 3/4,");
    QTest::newRow("nur Stunden") << mo << "Halle 1" << "" << "" << "Halle 1" << "Halle 1" << "Halle 1";
    QTest::newRow("nur Stunden, Ort hier getippt") << mo << "Halle 1" << "Halle 2" << "" << "Halle 1" << "Halle 2" << "Halle 2";
    QTest::newRow("Raum im Raster") << mo << "Halle 1" << "" << "Platz" << "Platz" << "Platz" << "Platz";
    // A place typed here is this window's: the editor opened from it with
    // a room in its grid leaves the place to its save.
    QTest::newRow("Raum im Raster, Ort hier getippt") << mo << "Halle 1" << "Halle 2" << "Platz" << "Halle 1" << "Halle 2" << "Halle 2";
    // The room of the stored timetable is not the place: a period added
    // leaves the place as it is.
    QTest::newRow("nur Stunden, Raum schon im Stundenplan")
        << "Mo 3/4(Halle 1)," << "Sportplatz" << "" << "" << "Sportplatz" << "Sportplatz" << "Sportplatz";
}

void TestAuswertungSport::ortNurAusGetipptemRaum()
{
    // The editor's save of a period writes the place only from a room typed
    // in its grid; a place typed here and not saved stays, and its save
    // writes it only over the place it was typed over.
    QFETCH(QString, stundenplan);
    QFETCH(QString, ortVorher);
    QFETCH(QString, ort);
    QFETCH(QString, raum);
    QFETCH(QString, gespeichert);
    QFETCH(QString, angezeigt);
    QFETCH(QString, danach);
    auto ortGespeichert = [this] { return Db::scalar("SELECT Ort FROM Kurse WHERE KursNummer = ?", {b.vol2}).toString(); };
    Db::exec("UPDATE Kurse SET StuPla = ?, Ort = ? WHERE KursNummer = ?", {stundenplan, ortVorher, b.vol2});
    AuswertungSport *w = oeffne();
    waehleKurs(w, b.vol2);
    QCOMPARE(feld(w, "Ort"), ortVorher);
    if (!ort.isEmpty())
        tippen(ctl<QLineEdit>(w, "Ort"), ort);
    klick(ctl<QPushButton>(w, "stundpla"));
    Stundenpln *editor = Stundenpln::existing();
    QVERIFY(editor);
    klick(editor->FR(7));
    if (!raum.isEmpty())
        tippen(editor->RAUM(4), raum);
    klick(ctl<QToolButton>(editor, "stuspeich"));
    QCOMPARE(ortGespeichert(), gespeichert);
    QCOMPARE(feld(w, "Ort"), angezeigt);
    QCOMPARE(feld(w, "Stpl"), Db::scalar("SELECT StuPla FROM Kurse WHERE KursNummer = ?", {b.vol2}).toString());

    env->dialogs.answers << "Abbruch";
    klick(ctl<QWidget>(w, "KursSpeichern1"));
    QCOMPARE(ortGespeichert(), danach);
}

void TestAuswertungSport::unveraendertGesichertBleibtAlles()
{
    // A place typed here and a room with a comma typed into the timetable
    // field; the slot editor opened and saved without a change keeps both.
    AuswertungSport *w = oeffne();
    const QList<std::pair<qint64, QVariantList>> faelle {
        {b.vol2, {"Di 0,", "Turnhalle Süd"}}, {b.bad1, {"Mo 1/2(Halle 1, Nord),", "Halle 1, Nord"}}};
    for (const auto &[kurs, werte] : faelle) {
        waehleKurs(w, kurs);
        tippen(ctl<QLineEdit>(w, "Stpl"), werte[0].toString());
        tippen(ctl<QLineEdit>(w, "Ort"), werte[1].toString());
        klick(ctl<QToolButton>(w, "KursSpeichern1"));
        klick(ctl<QPushButton>(w, "stundpla"));
        Stundenpln *editor = Stundenpln::existing();
        QVERIFY(editor && editor->kursNummer() == kurs);
        klick(ctl<QToolButton>(editor, "stuspeich"));
        QTRY_VERIFY(Stundenpln::existing() == nullptr);
        QCOMPARE(Fixture::rows("SELECT StuPla, Ort FROM Kurse WHERE KursNummer = ?", {kurs}),
                 (QList<QVariantList> {werte}));
        QCOMPARE(feld(w, "Stpl"), werte[0].toString());
        QCOMPARE(feld(w, "Ort"), werte[1].toString());
    }
}

// What a row of the two-window table does, on the sports window showing
// Vol 2 (teacher MUE, "Mo 3/4,", "Halle 1").
using Ablauf = std::function<void(AuswertungSport *w, const SportHilfe::Beispiel &b, TestEnv &env)>;
Q_DECLARE_METATYPE(Ablauf)

namespace {
// The sports course window on the subject Vol, its rows Vol1 and Vol2.
KurseF *kurseVol()
{
    auto *k = qobject_cast<KurseF *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 7)));
    auto *liste = ctl<QTreeWidget>(k, "FachList");
    liste->setCurrentItem(liste->findItems("Vol", Qt::MatchExactly, 0).value(0));
    return k;
}

void speichereKurse(KurseF *k)
{
    auto *b = ctl<AutoButton>(k, "Speichern");
    b->Event_MouseDown(2, 2);
    b->Event_MouseUp(2, 2);
}

Stundenpln *stundenplan(AuswertungSport *w)
{
    klick(ctl<QPushButton>(w, "stundpla"));
    return Stundenpln::existing();
}

// The one word that a change elsewhere touched the input (was) and the
// input (eingabe) stays; said once, then cleared.
void behaltenGesagt(TestEnv &env, const QString &was, const QString &eingabe)
{
    QCOMPARE(env.dialogs.texts(),
             QStringList {QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1. Ihre Eingabe (%2) ist noch nicht "
                                         "gespeichert und bleibt stehen; beim Speichern wird „Neu laden“ angeboten.")
                              .arg(was, eingabe)});
    env.dialogs.clear();
}
} // namespace

void TestAuswertungSport::zweiFensterEinKurs_data()
{
    QTest::addColumn<Ablauf>("ablauf");
    QTest::addColumn<QString>("kurs");            // the course checked afterwards
    QTest::addColumn<QVariantList>("gespeichert"); // its teacher, timetable and place; empty: gone
    QTest::addColumn<QStringList>("felder");       // the sports window's Lehrerk, Stpl and Ort
    QTest::addColumn<QString>("meldung");          // the one question or message shown at the end; empty: none

    QTest::newRow("course window saves a teacher, then the sports window its place")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &env) {
               KurseF *k = kurseVol();
               env.dialogs.clear(); // the sport missing from the catalogue
               QCOMPARE(k->GKL(1)->text(), QString("MUE"));
               tippen(k->GKL(1), "SCH");
               speichereKurse(k);
               QCOMPARE(feld(w, "Lehrerk"), QString("SCH")); // followed at once
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
               QCOMPARE(k->GKL(1)->text(), QString("SCH"));
           })
        << "vol2" << QVariantList {"SCH", "Mo 3/4,", "Nord"} << QStringList {"SCH", "Mo 3/4,", "Nord"} << "";
    QTest::newRow("sports window saves a teacher, then the course window another row")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &env) {
               KurseF *k = kurseVol();
               env.dialogs.clear(); // the sport missing from the catalogue
               Fixture::teacher("ABC", "Frau", "Abel");
               tippen(k->GKL(0), "ABC"); // Vol1: input the window keeps
               tippen(ctl<QLineEdit>(w, "Lehrerk"), "SCH");
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
               QCOMPARE(k->GKL(1)->text(), QString("SCH")); // taken in around the input
               QCOMPARE(k->GKL(0)->text(), QString("ABC"));
               speichereKurse(k);
               QCOMPARE(Db::scalar("SELECT LehrerKuerzel FROM Kurse WHERE FachKuerzel = 'Vol' AND KursNr = '1'").toString(),
                        QString("ABC"));
               QCOMPARE(k->GKL(1)->text(), QString("SCH"));
           })
        << "vol2" << QVariantList {"SCH", "Mo 3/4,", "Halle 1"} << QStringList {"SCH", "Mo 3/4,", "Halle 1"} << "";
    QTest::newRow("slot editor saved unchanged after the sports window's save")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &) {
               Stundenpln *editor = stundenplan(w);
               QVERIFY(editor);
               tippen(ctl<QLineEdit>(w, "Stpl"), "Di 1,");
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QTRY_VERIFY(!Stundenpln::existing());
           })
        << "vol2" << QVariantList {"MUE", "Di 1,", "Nord"} << QStringList {"MUE", "Di 1,", "Nord"} << "";
    QTest::newRow("slot editor asked for another course")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &b, TestEnv &env) {
               Stundenpln *editor = stundenplan(w);
               QCOMPARE(editor->windowTitle(), QString("Stundenplan – Kurs Vol 2"));
               klick(editor->MO(1)); // input of its own
               waehleKurs(w, b.bad1);
               env.dialogs.answers << "Verwerfen";
               QCOMPARE(stundenplan(w), editor);
               QCOMPARE(env.dialogs.shown.value(0).text,
                        QString("Die Eingaben (der Stundenplan des Kurses Vol 2) sind noch nicht gespeichert."));
               QCOMPARE(editor->kursNummer(), b.bad1);
               QCOMPARE(editor->windowTitle(), QString("Stundenplan – Kurs Bad 1"));
               QVERIFY(!editor->MO(1)->isChecked());
               env.dialogs.clear();
               klick(editor->FR(7));
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QTRY_VERIFY(!Stundenpln::existing());
           })
        << "bad1" << QVariantList {"MUE", "Fr 7,", ""} << QStringList {"MUE", "Fr 7,", ""} << "";
    // Each takes in the other's save field by field, keeping what is typed
    // in it.
    for (bool vorher : {false, true})
        QTest::addRow("sports window saves a place while the slot editor holds periods, place typed %s",
                      vorher ? "before" : "after")
            << Ablauf([vorher](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &) {
                   if (vorher)
                       tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
                   Stundenpln *editor = stundenplan(w);
                   klick(editor->FR(7));
                   if (!vorher)
                       tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
                   klick(ctl<QToolButton>(w, "KursSpeichern1"));
                   QCOMPARE(Stundenpln::existing(), editor);
                   QVERIFY(editor->FR(7)->isChecked());
                   klick(ctl<QToolButton>(editor, "stuspeich"));
                   QTRY_VERIFY(!Stundenpln::existing());
               })
            << "vol2" << QVariantList {"MUE", "Mo 3/4,Fr 7,", "Nord"} << QStringList {"MUE", "Mo 3/4,Fr 7,", "Nord"} << "";
    QTest::newRow("slot editor saves periods with a room while a teacher and a place are typed here")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &) {
               tippen(ctl<QLineEdit>(w, "Lehrerk"), "SCH");
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               Stundenpln *editor = stundenplan(w);
               klick(editor->FR(7));
               tippen(editor->RAUM(4), "Platz");
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QTRY_VERIFY(!Stundenpln::existing());
               QCOMPARE(feld(w, "Ort"), QString("Nord"));
               QCOMPARE(feld(w, "Lehrerk"), QString("SCH"));
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
           })
        << "vol2" << QVariantList {"SCH", "Mo 3/4,Fr 7(Platz),", "Nord"}
        << QStringList {"SCH", "Mo 3/4,Fr 7(Platz),", "Nord"} << "";
    // Only a field typed in both windows is a clash, and it is named.
    QTest::newRow("timetable typed in both windows")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &env) {
               Stundenpln *editor = stundenplan(w);
               tippen(ctl<QLineEdit>(w, "Lehrerk"), "SCH");
               tippen(ctl<QLineEdit>(w, "Stpl"), "Di 1,");
               klick(editor->FR(7));
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QTRY_VERIFY(!Stundenpln::existing());
               behaltenGesagt(env, "der Stundenplan des Kurses Vol 2", "die Daten des Kurses Vol 2");
           })
        << "vol2" << QVariantList {"MUE", "Mo 3/4,Fr 7,", "Halle 1"} << QStringList {"SCH", "Di 1,", "Halle 1"} << "";
    QTest::newRow("slot editor holds periods, sports window saves another timetable")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &env) {
               Stundenpln *editor = stundenplan(w);
               klick(editor->FR(7));
               tippen(ctl<QLineEdit>(w, "Stpl"), "Di 1,");
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
               behaltenGesagt(env, "der Stundenplan des Kurses Vol 2", "der Stundenplan des Kurses Vol 2");
               QVERIFY(editor->FR(7)->isChecked());
           })
        << "vol2" << QVariantList {"MUE", "Di 1,", "Halle 1"} << QStringList {"MUE", "Di 1,", "Halle 1"} << "";
    QTest::newRow("place typed in both windows")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &env) {
               Stundenpln *editor = stundenplan(w);
               klick(editor->FR(7));
               tippen(editor->RAUM(4), "Platz");
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
               behaltenGesagt(env, "der Ort des Kurses Vol 2", "der Stundenplan des Kurses Vol 2");
               QCOMPARE(editor->RAUM(4)->text(), QString("Platz"));
           })
        << "vol2" << QVariantList {"MUE", "Mo 3/4,", "Nord"} << QStringList {"MUE", "Mo 3/4,", "Nord"} << "";
    // The same, then the editor's save: refused, and "Neu laden" shows the
    // place as stored and keeps the period, which clashed with nothing.
    QTest::newRow("place typed in both windows, Neu laden")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &env) {
               Stundenpln *editor = stundenplan(w);
               klick(editor->FR(7));
               tippen(editor->RAUM(4), "Platz");
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
               behaltenGesagt(env, "der Ort des Kurses Vol 2", "der Stundenplan des Kurses Vol 2");
               env.dialogs.answers << "Neu laden";
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QCOMPARE(env.dialogs.shown.value(0).buttons.value(0), QString("Neu laden"));
               env.dialogs.clear();
               QCOMPARE(Stundenpln::existing(), editor);
               QVERIFY(editor->FR(7)->isChecked() && editor->MO(3)->isChecked() && editor->MO(4)->isChecked());
               QCOMPARE(editor->RAUM(4)->text(), QString());
               QCoreApplication::processEvents();
               QVERIFY(editor->isWindowModified());
               bild(editor, "stundenplan-neu-geladen");
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QTRY_VERIFY(!Stundenpln::existing());
           })
        << "vol2" << QVariantList {"MUE", "Mo 3/4,Fr 7,", "Nord"} << QStringList {"MUE", "Mo 3/4,Fr 7,", "Nord"} << "";
    const QString geloescht = QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: der Kurs Vol 2. Es wurde nichts "
                                             "gespeichert. Soll das Fenster neu geladen werden?");
    QTest::newRow("sports window saves a course deleted meanwhile")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &b, TestEnv &) {
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {b.vol2});
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
           })
        << "vol2" << QVariantList {} << QStringList {"MUE", "Mo 3/4,", "Nord"} << geloescht;
    QTest::newRow("slot editor saves a course deleted meanwhile")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &b, TestEnv &) {
               Stundenpln *editor = stundenplan(w);
               klick(editor->FR(7));
               Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {b.vol2});
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QCOMPARE(Stundenpln::existing(), editor); // stays open with its grid
               QVERIFY(editor->FR(7)->isChecked());
           })
        << "vol2" << QVariantList {} << QStringList {"MUE", "Mo 3/4,", "Halle 1"} << geloescht;
    QTest::newRow("sports window saves after a backup was put back")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &b, TestEnv &env) {
               Sicherung::zurueck(env, {QStringLiteral("UPDATE Kurse SET Ort = 'Sicherung' WHERE KursNummer = %1").arg(b.vol2)});
               tippen(ctl<QLineEdit>(w, "Lehrerk"), "SCH");
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
               delete JahrgLadenOSt::existing();
           })
        // The window shows the backup at once; what is typed then is stored.
        << "vol2" << QVariantList {"SCH", "Mo 3/4,", "Sicherung"} << QStringList {"SCH", "Mo 3/4,", "Sicherung"} << "";
}

void TestAuswertungSport::zweiFensterEinKurs()
{
    // One row, on the sports window showing Vol 2.
    QFETCH(Ablauf, ablauf);
    QFETCH(QString, kurs);
    QFETCH(QVariantList, gespeichert);
    QFETCH(QStringList, felder);
    QFETCH(QString, meldung);
    AuswertungSport *w = oeffne();
    waehleKurs(w, b.vol2);
    env->dialogs.clear(); // the sport missing from the catalogue
    ablauf(w, b, *env);
    const qint64 nr = kurs == "bad1" ? b.bad1 : b.vol2;
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel, StuPla, Ort FROM Kurse WHERE KursNummer = ?", {nr}).value(0), gespeichert);
    QCOMPARE((QStringList {feld(w, "Lehrerk"), feld(w, "Stpl"), feld(w, "Ort")}), felder);
    QCOMPARE(env->dialogs.texts(), meldung.isEmpty() ? QStringList() : QStringList {meldung});
}

void TestAuswertungSport::eingabenBleiben_data()
{
    QTest::addColumn<Ablauf>("ablauf");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QVariantList>("gespeichert");
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QString>("meldung");

    // A place and a teacher typed; another sport renamed in the catalogue:
    // both stay, nothing is said, and the save stores both.
    QTest::newRow("andere Sportart umbenannt")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &) {
               SportHilfe::sport("Tur", "Turnen", 4); // the list reads without a message
               tippen(ctl<QLineEdit>(w, "Lehrerk"), "SCH");
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               QVERIFY(Katalog::umbenennen("Bad", "Bdm"));
               QVERIFY(spalte(kursListe(w), 1).contains("Bdm 1"));
               QCOMPARE(feld(w, "Ort"), QString("Nord"));
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
           })
        << "vol2" << QVariantList {"SCH", "Mo 3/4,", "Nord"} << QStringList {"SCH", "Mo 3/4,", "Nord"} << "";
    // Another course chosen with a place typed: asked first.
    const QString frage = QStringLiteral("Die Eingaben (die Daten des Kurses Vol 2) sind noch nicht gespeichert.");
    for (const char *antwort : {"Speichern", "Abbruch"})
        QTest::addRow("anderer Kurs gewählt, %s", antwort)
            << Ablauf([antwort](AuswertungSport *w, const SportHilfe::Beispiel &b, TestEnv &env) {
                   tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
                   env.dialogs.answers << antwort;
                   waehleKurs(w, b.bad1);
                   QCOMPARE(w->kursNummer(), QString(antwort) == "Abbruch" ? b.vol2 : b.bad1);
                   QCOMPARE(kursListe(w)->selectedItems().size(), 1);
                   if (QString(antwort) == "Speichern")
                       waehleKurs(w, b.vol2);
               })
            << "vol2" << QVariantList {"MUE", "Mo 3/4,", QString(antwort) == "Abbruch" ? "Halle 1" : "Nord"}
            << QStringList {"MUE", "Mo 3/4,", "Nord"} << frage;
    // Another movement field chosen: asked first, "Abbruch" keeps the list.
    QTest::newRow("anderes Bewegungsfeld, Abbruch")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &b, TestEnv &env) {
               tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
               env.dialogs.answers << "Abbruch";
               ctl<QComboBox>(w, "PopupMenu1")->setCurrentIndex(2);
               QCOMPARE(ctl<QComboBox>(w, "PopupMenu1")->currentIndex(), 0);
               QCOMPARE(w->kursNummer(), b.vol2);
               QCOMPARE(spalte(kursListe(w), 1).size(), 6);
           })
        << "vol2" << QVariantList {"MUE", "Mo 3/4,", "Halle 1"} << QStringList {"MUE", "Mo 3/4,", "Nord"} << frage;
    // Periods and a teacher typed, then the slot editor: it starts from the
    // periods typed, its save stores them with its own, and the sports
    // window takes that in keeping the teacher, whose save goes through.
    QTest::newRow("Stunden getippt, Stundenplan gespeichert")
        << Ablauf([](AuswertungSport *w, const SportHilfe::Beispiel &, TestEnv &) {
               tippen(ctl<QLineEdit>(w, "Stpl"), "Di 1,");
               tippen(ctl<QLineEdit>(w, "Lehrerk"), "SCH");
               Stundenpln *editor = stundenplan(w);
               QVERIFY(editor->Di(1)->isChecked() && !editor->MO(3)->isChecked());
               klick(editor->FR(7));
               klick(ctl<QToolButton>(editor, "stuspeich"));
               QTRY_VERIFY(!Stundenpln::existing());
               QCOMPARE(feld(w, "Stpl"), QString("Di 1,Fr 7,"));
               QCOMPARE(feld(w, "Lehrerk"), QString("SCH"));
               klick(ctl<QToolButton>(w, "KursSpeichern1"));
           })
        << "vol2" << QVariantList {"SCH", "Di 1,Fr 7,", "Halle 1"} << QStringList {"SCH", "Di 1,Fr 7,", "Halle 1"} << "";
}

void TestAuswertungSport::eingabenBleiben()
{
    // What the user typed into the course data stays through a change made
    // elsewhere that leaves it possible, and through the slot editor; another
    // course or movement field asks first.
    zweiFensterEinKurs();
}

void TestAuswertungSport::kuerzelNurAndersGeschrieben()
{
    // "VOL" for the course Vol 2 would take it out of Vol's lists, which
    // compare the code as written: the save refuses it and stores nothing.
    AuswertungSport *w = oeffne();
    env->dialogs.clear();
    waehleKurs(w, b.vol2);
    const QStringList vorher = Fixture::snapshot("Kurse");
    tippen(ctl<QLineEdit>(w, "Kurs1"), "VOL 2");
    tippen(ctl<QLineEdit>(w, "Ort"), "Halle 9");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(env->dialogs.texts(), QStringList({SportAuswertung::nurAndersGeschrieben("VOL", "Vol")}));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(feld(w, "Kurs1"), QString("VOL 2")); // kept for correcting

    // Written as the list writes it, the course stays in "Kurse, Schüler".
    tippen(ctl<QLineEdit>(w, "Kurs1"), "Vol 2");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(Db::scalar("SELECT Ort FROM Kurse WHERE KursNummer = ?", {b.vol2}).toString(), QString("Halle 9"));
    W(w, 8)->setChecked(true);
    ctl<QComboBox>(w, "Fachpop2")->setCurrentText("Vol");
    QCOMPARE(w->wahl().fachpop2, QString("Vol"));
    QList<qint64> kurse;
    for (const SportBerichte::Kurs &k : SportBerichte::ladeFachWahl(w->jahrgang(), w->wahl().fachpop2).kurse)
        kurse << k.nummer;
    QVERIFY(kurse.contains(b.vol2));
}

void TestAuswertungSport::lehrerWieImVerzeichnis()
{
    // The course's teacher typed in another letter case is stored as the
    // register spells him; one it does not hold is refused and named, and
    // the fields keep what was typed.
    AuswertungSport *w = oeffne();
    waehleKurs(w, b.vol2);
    env->dialogs.clear(); // the sport missing from the catalogue
    const auto gespeichert = [this] {
        return Fixture::rows("SELECT LehrerKuerzel, Ort FROM Kurse WHERE KursNummer = ?", {b.vol2}).value(0);
    };
    tippen(ctl<QLineEdit>(w, "Lehrerk"), "sch");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join('|')));
    QCOMPARE(gespeichert(), (QVariantList {"SCH", "Halle 1"}));
    QCOMPARE(feld(w, "Lehrerk"), QString("SCH"));
    tippen(ctl<QLineEdit>(w, "Lehrerk"), "HAN");
    tippen(ctl<QLineEdit>(w, "Ort"), "Nord");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(env->dialogs.texts(),
             QStringList {"Das Lehrerkürzel HAN gibt es nicht in der Lehrerliste. Es wurde nichts gespeichert."});
    QCOMPARE(gespeichert(), (QVariantList {"SCH", "Halle 1"}));
    QCOMPARE((QStringList {feld(w, "Lehrerk"), feld(w, "Ort")}), (QStringList {"HAN", "Nord"}));
}

void TestAuswertungSport::folgtDerGespeichertenSportliste()
{
    // Bad 1 shown; the catalogue gives Bad the code Bdm: the window shows
    // the stored list and course at once, so its save keeps Bdm. (Tur
    // named, so the course list reads without a message.)
    SportHilfe::sport("Tur", "Turnen", 4);
    AuswertungSport *w = oeffne();
    env->dialogs.clear();
    waehleKurs(w, b.bad1);
    auto *sportart = ctl<QComboBox>(w, "Fachpop1");
    sportart->setCurrentText("Vol");
    ctl<QComboBox>(w, "Fachpop2")->setCurrentText("Bad");
    QVERIFY(Katalog::umbenennen("Bad", "Bdm"));
    QCOMPARE(eintraege(sportart), QStringList({"", "Vol", "Bdm", "Sch", "Tur"}));
    QCOMPARE(sportart->currentText(), QString("Vol"));
    QCOMPARE(ctl<QComboBox>(w, "Fachpop2")->currentText(), QString("Bdm")); // the code chosen, renamed
    QCOMPARE(w->kursNummer(), b.bad1);
    QCOMPARE(feld(w, "Kurs1"), QString("Bdm 1"));
    QCOMPARE(spalte(kursListe(w), 1).value(zeileVon(w, b.bad1)), QString("Bdm 1"));
    tippen(ctl<QLineEdit>(w, "Ort"), "Halle 3");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Ort FROM Kurse WHERE KursNummer = ?", {b.bad1}),
             (QList<QVariantList> {{"Bdm", "Halle 3"}}));
    QVERIFY(env->dialogs.shown.isEmpty());

    // Stored changed by a writer that sends no notice, with a place typed:
    // the save takes the list in as on a notice (Sch struck, not touching
    // the course), and stores the place; whatever the start window chose.
    Db::exec("UPDATE Jahrgaenge SET JahrgSport = 'Vol, Bdm, Tur' WHERE Jahrgang = 'Q1'");
    Jhrg = QStringLiteral("Q2");
    tippen(ctl<QLineEdit>(w, "Ort"), "Halle 4");
    env->dialogs.answers << "Speichern";
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Ort FROM Kurse WHERE KursNummer = ?", {b.bad1}),
             (QList<QVariantList> {{"Bdm", "Halle 4"}}));
    QCOMPARE(eintraege(sportart), QStringList({"", "Vol", "Bdm", "Tur"}));
    QCOMPARE(w->kursNummer(), b.bad1);

    // Without typed input the save shows the stored list first.
    Db::exec("UPDATE Jahrgaenge SET JahrgSport = 'Vol, Bdm' WHERE Jahrgang = 'Q1'");
    env->dialogs.clear();
    const QStringList vorher = Fixture::snapshot("Kurse");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(eintraege(sportart), QStringList({"", "Vol", "Bdm"}));
    QCOMPARE(feld(w, "Ort"), QString("Halle 4"));
}

void TestAuswertungSport::jahrgangGeloescht()
{
    // A course of Q1 shown; Q1 is deleted in the year-group window. The
    // save says so plainly and writes nothing.
    AuswertungSport *w = oeffne();
    waehleKurs(w, b.vol2);
    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    auto *jahrgaenge = ctl<QTreeWidget>(jg, "JgList");
    zeileKlicken(jahrgaenge, spalte(jahrgaenge, 0).indexOf("Q1"));
    env->dialogs.answers << "Löschen";
    klick(ctl<QWidget>(jg, "JgLoeschen"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'Q1'"), 0);
    env->dialogs.clear();
    const QStringList vorher = Fixture::snapshot("Kurse");
    tippen(ctl<QLineEdit>(w, "Ort"), "Halle 9");
    klick(ctl<QToolButton>(w, "KursSpeichern1"));
    QCOMPARE(env->dialogs.texts(), QStringList {"Der Jahrgang Q1 ist gelöscht worden. Es wurde nichts gespeichert."});
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
}

void TestAuswertungSport::schuelerWieGespeichert()
{
    // The class 5a shown, its students selected; a first name changed in the
    // year-group window, then the classes renamed "5 -> 6": the list shows
    // them as stored, the class and the students still chosen.
    AuswertungSport *w = oeffne();
    auto *klasse = ctl<QComboBox>(w, "PopupWahl");
    klasse->setCurrentIndex(1);
    klick(ctl<QPushButton>(w, "alle"));
    env->dialogs.clear();
    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    auto *jahrgaenge = ctl<QTreeWidget>(jg, "JgList");
    zeileKlicken(jahrgaenge, spalte(jahrgaenge, 0).indexOf("Q1"));
    auto *schueler = ctl<QTreeWidget>(jg, "SchList");
    zeileKlicken(schueler, spalte(schueler, 0).indexOf(QString::number(b.anna)));
    QCOMPARE(feld(jg, "SchVorname"), QString("Anna"));
    tippen(ctl<QLineEdit>(jg, "SchVorname"), "Annika");
    klick(ctl<QWidget>(jg, "SchSpeichern"));
    QCOMPARE(Db::scalar("SELECT Vorname FROM Schueler WHERE SchNummer = ?", {b.anna}).toString(), QString("Annika"));
    QCOMPARE(spalte(schListe(w), 2), QStringList({"Annika", "Ben"}));
    QCOMPARE(w->wahl().schueler, QList<qint64>({b.anna, b.ben}));

    KlassenJg *k = KlassenJg::instance();
    tippen(ctl<QLineEdit>(k, "vonklas"), "5");
    tippen(ctl<QLineEdit>(k, "nachKlas"), "6");
    klick(ctl<QWidget>(k, "KlasPlus1"));
    QCOMPARE(eintraege(klasse), QStringList({"alle Schüler", "6a", "6b"}));
    QCOMPARE(klasse->currentText(), QString("6a"));
    QCOMPARE(spalte(schListe(w), 2), QStringList({"Annika", "Ben"}));
    QCOMPARE(w->wahl().schueler, QList<qint64>({b.anna, b.ben}));
    QCOMPARE(env->dialogs.texts(), QStringList());
    bild(w, "AuswertungSport-umbenannt");
}

void TestAuswertungSport::ablehnungVorJedemDialog_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("feld11");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("nothing chosen") << -1 << "" << QStringList {"Was soll gedruckt werden?"};
    QTest::newRow("students, none selected") << 0 << "" << QStringList {"Es sind keine Schüler ausgewählt"};
    QTest::newRow("single lists, none selected") << 6 << "" << QStringList {"Es sind keine Kurse ausgewählt"};
    QTest::newRow("courses, no code") << 8 << " , " << QStringList {};
}

void TestAuswertungSport::ablehnungVorJedemDialog()
{
    QFETCH(int, knopf);
    QFETCH(QString, feld11);
    QFETCH(QStringList, texte);
    gThePrintSettings.clear(); // the page set-up would show up too
    AuswertungSport *w = oeffne();
    if (knopf >= 0)
        W(w, knopf)->setChecked(true);
    ctl<QLineEdit>(w, "Fachkzl11")->setText(feld11);
    for (AutoButton *taste : {ctl<AutoButton>(w, "AutoButton2"), ctl<AutoButton>(w, "AutoButton3")}) {
        env->dialogs.clear();
        gPrintOkay = true;
        if (taste->objectName() == "AutoButton2")
            w->AutoButton2_Action();
        else
            w->AutoButton3_Action();
        QCOMPARE(env->dialogs.texts(), texte);
        QCOMPARE(anzahl(env->dialogs, "print") + anzahl(env->dialogs, "pageSetup"), 0);
        QVERIFY(!gPrintOkay);
    }
}

void TestAuswertungSport::vorschauUndDruck()
{
    AuswertungSport *w = oeffne();
    W(w, 8)->setChecked(true);
    ctl<QLineEdit>(w, "Fachkzl11")->setText("Vol, Bad, Sch");
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + "/sport.pdf";
    Dialogs::setService(&dialogs);
    int seiten = 0;
    for (bool drucken : {false, true}) {
        Drucken::zeigeVorschau = [&] {
            seiten = int(std::count_if(Drucken::p.begin(), Drucken::p.end(), [](const QImage &i) { return !i.isNull(); }));
            QCOMPARE(Drucken::p[0].width(), 1190); // factor 2
            gPrintOkay = drucken; // the preview's print or exit button
        };
        dialogs.printAnswer = true;
        w->AutoButton2_Action();
        QCOMPARE(seiten, 1);
        QCOMPARE(QFile::exists(dialogs.pdfPath), drucken);
        QVERIFY(!gPrintOkay);
        QCOMPARE(Drucken::factor, 1.0);
    }
    // The print dialog cancelled: nothing printed.
    QFile::remove(dialogs.pdfPath);
    dialogs.printAnswer = false;
    w->AutoButton3_Action();
    QVERIFY(!QFile::exists(dialogs.pdfPath));
    QVERIFY(!gPrintOkay);
    Dialogs::setService(&env->dialogs);
}

void TestAuswertungSport::jederBerichtAlsPdf()
{
    // Every report of the fixture reaches the printer (into
    // $ORDALIS_SHOTS when it is set, for looking at).
    AuswertungSport *w = oeffne();
    klick(ctl<QPushButton>(w, "alle"));
    for (qint64 k : {b.vol2, b.bad1})
        waehleKurs(w, k, Qt::ControlModifier);
    ctl<QComboBox>(w, "Fachpop1")->setCurrentText("Vol");
    ctl<QLineEdit>(w, "Fachkzl11")->setText("Vol, Sch");
    const QString ordner = qEnvironmentVariable("ORDALIS_SHOTS", env->root());
    PdfDialogs dialogs;
    Dialogs::setService(&dialogs);
    dialogs.printAnswer = true;
    for (int i : {0, 2, 4, 5, 6, 7, 8}) {
        W(w, i)->setChecked(true);
        dialogs.pdfPath = ordner + QStringLiteral("/sport-W%1.pdf").arg(i);
        QFile::remove(dialogs.pdfPath);
        w->AutoButton3_Action();
        QVERIFY2(QFile::exists(dialogs.pdfPath), qPrintable(dialogs.pdfPath));
    }
    Dialogs::setService(&env->dialogs);
}

void TestAuswertungSport::nichtsZuDruckenSagtWarum_data()
{
    // Q1 of the fixture without its sports choices, and without its
    // sports courses or with them all out of the blocks.
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("kurse"); // "keine" (deleted) or "ungeblockt" (block 0)
    QTest::addColumn<QString>("codes"); // Fachkzl1 / Fachkzl11
    QTest::addColumn<QString>("meldung");
    const QString wahlen = QStringLiteral("Im Jahrgang Q1 gibt es noch keine Sportwahlen; es wurde nichts gedruckt.");
    const QString block = QStringLiteral("Im Jahrgang Q1 ist noch kein Sportkurs in einen Block gesetzt; es wurde nichts gedruckt.");
    QTest::newRow("Schüler mit ihren Sportwahlen") << 0 << "ungeblockt" << "" << wahlen;
    QTest::newRow("Wahlergebnisse") << 2 << "ungeblockt" << "" << wahlen;
    QTest::newRow("Sportart mit Ersatzwahlen")
        << 4 << "ungeblockt" << "Vol" << "Im Jahrgang Q1 hat niemand das Fach Vol gewählt; es wurde nichts gedruckt.";
    QTest::newRow("Blockung ohne Kurse")
        << 5 << "keine" << "" << "Im Jahrgang Q1 gibt es keine Sportkurse; es wurde nichts gedruckt.";
    QTest::newRow("Blockung, kein Kurs im Block") << 5 << "ungeblockt" << "" << block;
    QTest::newRow("Blöcke, Kurse, Schüler") << 7 << "ungeblockt" << "" << block;
    QTest::newRow("Kurse einer Sportart")
        << 8 << "keine" << "Vol" << "Im Jahrgang Q1 hat der Sport Vol keine Kurse; es wurde nichts gedruckt.";
}

void TestAuswertungSport::nichtsZuDruckenSagtWarum()
{
    // Preview or straight print: the report says what is missing before
    // any preview or print dialog, and prints nothing.
    QFETCH(int, knopf);
    QFETCH(QString, kurse);
    QFETCH(QString, codes);
    QFETCH(QString, meldung);
    Db::exec(QStringLiteral("DELETE FROM SchWahl_I WHERE Art = 7"));
    Db::exec(QStringLiteral("DELETE FROM SchKurse WHERE Art = 7"));
    if (kurse == "keine")
        Db::exec(QStringLiteral("DELETE FROM Kurse WHERE Art = 7"));
    else
        Db::exec(QStringLiteral("UPDATE Kurse SET Blocknummer = 0 WHERE Art = 7"));
    AuswertungSport *w = oeffne();
    W(w, knopf)->setChecked(true);
    if (knopf == 0)
        klick(ctl<QPushButton>(w, "alle"));
    ctl<QLineEdit>(w, knopf == 4 ? "Fachkzl1" : "Fachkzl11")->setText(codes);
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + "/sport.pdf";
    dialogs.printAnswer = true;
    Dialogs::setService(&dialogs);
    int vorschauen = 0;
    Drucken::zeigeVorschau = [&] { ++vorschauen; };
    for (bool vorschau : {true, false}) {
        dialogs.clear();
        if (vorschau)
            w->AutoButton2_Action();
        else
            w->AutoButton3_Action();
        QCOMPARE(dialogs.texts(), QStringList {meldung});
        QCOMPARE(anzahl(dialogs, "print"), 0);
        QCOMPARE(vorschauen, 0);
        QVERIFY(!QFile::exists(dialogs.pdfPath));
        QVERIFY(!gPrintOkay);
    }
    Dialogs::setService(&env->dialogs);
}

QTEST_MAIN(TestAuswertungSport)
#include "tst_auswertungsport.moc"
