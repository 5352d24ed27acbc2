// The course-list window, driven as the user drives it, on a blocking model
// loaded as the blocking window loads it.
#include "lists/KurslistenFixture.h"

#include "app/ui/Routing.h"
#include "blocking/BlockungsFixture.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/AutoButton.h"
#include "common/ui/Bilder.h"
#include "lists/ui/KursListe.h"
#include "lists/ui/Kurslisten.h"
#include "lists/ui/listen_lesbar.h"
#include "support/ExternalTools.h"
#include "support/ui/Bedienung.h"
#include "support/ui/PdfDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QScrollBar>
#include <QToolButton>

using namespace KurslistenTest;
using Bedienung::bild;
using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::spalte;

class TestKurslisten : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnen();
    void fachWaehlenUndBlaettern();
    void ziehenUndAblegen();
    void fremdeDatenWerdenNichtGenommen();
    void sperrknopfFindetSeinenKurs();
    void markenUndSperren();
    void markierterWechsel();
    void einzelpruefungZeigtDasErgebnis();
    void einfuegen();
    void einfuegenFragtNachDemSchueler();
    void ausgleichMitBildern();
    void schuelerSperren();
    void schliessen();
    void mitDerBlockungBeendet();
    void nebenDemBlockungsfenster();
    void neueBlockungGeladen();
    void spalten();
    void kopfUndKlasseLesbar();
    void namenLesbarMitSechsKursenUndBildlauf();
    void namenUnterscheidbar();
    void druckknopf();
    void fixtureDatei();
};

namespace {

KursListe *liste(Kurslisten *w, int i) { return ctl<KursListe>(w, QStringLiteral("Kurs1_%1").arg(i)); }
QToolButton *knopf(Kurslisten *w, const char *name, int i)
{
    return ctl<QToolButton>(w, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
}
QString zahl(Kurslisten *w, int i) { return ctl<QLabel>(w, QStringLiteral("sch_%1").arg(i))->text(); }
// The heading as one line (the window breaks it before the block).
QString kopf(Kurslisten *w, int i) { return liste(w, i)->headerItem()->text(1).replace('\n', ' '); }

// Opens the window and chooses the subject in its subject list.
Kurslisten *oeffneMit(const QString &fach)
{
    Kurslisten *w = Kurslisten::instance();
    QTreeWidget *faecher = ctl<QTreeWidget>(w, "FachList1");
    const auto zeilen = faecher->findItems(fach, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (zeilen.isEmpty())
        qFatal("subject not listed");
    faecher->clearSelection();
    zeilen.first()->setSelected(true);
    return w;
}

void waehle(QTreeWidget *l, const QStringList &namen)
{
    l->clearSelection();
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (namen.contains(l->topLevelItem(r)->text(1).section(QLatin1Char(','), 0, 0)))
            l->topLevelItem(r)->setSelected(true);
}

QStringList namen(QTreeWidget *l)
{
    QStringList out;
    for (const QString &n : spalte(l, 1))
        out << n.section(QLatin1Char(','), 0, 0);
    return out;
}

QStringList gewaehlt(QTreeWidget *l)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->isSelected())
            out << l->topLevelItem(r)->text(1).section(QLatin1Char(','), 0, 0);
    return out;
}

void ablegen(Kurslisten *w, int j, const QMimeData *daten) { Bedienung::ablegen(liste(w, j), daten); }

// Drags the named students of list i onto list j.
void ziehe(Kurslisten *w, int i, const QStringList &wer, int j)
{
    waehle(liste(w, i), wer);
    std::unique_ptr<QMimeData> daten(w->Kurs1_DragRow(i));
    QVERIFY(daten);
    ablegen(w, j, daten.get());
}

// The course labels the six lists show ("" for none).
QStringList gezeigt(Kurslisten *w)
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << (w->kursVonListe(i) ? KuNam(w->kursVonListe(i), 0) : QString());
    return out;
}

} // namespace

void TestKurslisten::cleanup()
{
    BlockungsMethoden::blowindow = false;
    delete BlockungI_II::existing();
    if (Kurslisten *w = Kurslisten::existing()) {
        w->close();
        delete w;
    }
}

void TestKurslisten::oeffnen()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "eA:Deu0", "eA:Deu1@7", "eA:Deu2@8", "Mat0", "Mat1@9", "Phy0"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("Anna"), {"Deu1", "Mat1"});
    for (const char *n : {"Ben", "Cem", "Dora"})
        a.schueler(QString::fromLatin1(n), {"Deu0", "Mat1"});
    a.lade();
    globalsModule::wechsel() = true;

    Kurslisten *w = Kurslisten::instance();
    QCOMPARE(w->windowTitle(), QStringLiteral("Kurse"));
    QCOMPARE(w->size(), QSize(1260, 625));
    QCOMPARE(w->windowType(), Qt::Dialog);
    QVERIFY(!globalsModule::wechsel());
    QVERIFY(w->fachkuerzl().isEmpty());

    // Every subject with a numbered course, with its unplaced students: red
    // with the number, or bold dark grey when complete.
    QTreeWidget *faecher = ctl<QTreeWidget>(w, "FachList1");
    QCOMPARE(spalte(faecher, 0), QStringList({"Deu", "DEU", "Mat"}));
    QCOMPARE(spalte(faecher, 1), QStringList({"3", "", ""}));
    QCOMPARE(faecher->topLevelItem(0)->foreground(0).color(), QColor(255, 0, 0));
    QVERIFY(!faecher->topLevelItem(0)->font(0).bold());
    QCOMPARE(faecher->topLevelItem(2)->foreground(0).color(), QColor(80, 80, 80));
    QVERIFY(faecher->topLevelItem(2)->font(0).bold());
    QVERIFY(faecher->selectedItems().isEmpty());

    // Nothing shown yet: the layout's headings, no panel buttons, no counts.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(kopf(w, i), QStringLiteral("Kurs %1").arg(i + 1));
        QCOMPARE(liste(w, i)->topLevelItemCount(), 0);
        for (const char *n : {"ico", "status", "PruefEinzel"})
            QVERIFY(knopf(w, n, i)->isHidden());
        QVERIFY(zahl(w, i).isEmpty());
    }
    QVERIFY(ctl<QCheckBox>(w, "CheckBox1")->isChecked());
    QVERIFY(!w->findChild<QLabel *>(QStringLiteral("s_8")));
    QVERIFY(!ctl<QToolButton>(w, "rechts")->isHidden());

    // Brought up again: the same window, nothing rebuilt.
    oeffneMit(QStringLiteral("Deu"));
    QCOMPARE(Kurslisten::instance(), w);
    QCOMPARE(w->fachkuerzl(), QStringLiteral("Deu"));
    QCOMPARE(static_cast<QWidget *>(Routing::bringUp(Routing::Route {QStringLiteral("Kurslisten")})),
             static_cast<QWidget *>(w));
    QCOMPARE(w->fachkuerzl(), QStringLiteral("Deu"));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "UmwahlSch"), 1), QStringList({"Ben, V", "Cem, V", "Dora, V"}));
    QCOMPARE(kopf(w, 0), QStringLiteral("Deu1  (Bl 5)"));
    QCOMPARE(spalte(liste(w, 0), 2), QStringList({"K1"}));
    // Two courses: no paging; the empty lists carry a blank heading.
    QVERIFY(ctl<QToolButton>(w, "rechts")->isHidden());
    QCOMPARE(kopf(w, 2), QStringLiteral("  "));
    QVERIFY(knopf(w, "ico", 2)->isHidden());
}

void TestKurslisten::fachWaehlenUndBlaettern()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 1; i <= 8; ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i).arg(i + 4));
    for (const char *c : {"Mat0", "Mat1@5", "Mat2@6"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("Anna"), {"Deu1", "Mat1"});
    a.lade();
    Kurslisten *w = Kurslisten::instance();
    // Paging before any subject shows nothing and hides the paging buttons.
    klick(ctl<QToolButton>(w, "rechts"));
    QCOMPARE(gezeigt(w), QStringList(6, QString()));
    QVERIFY(ctl<QToolButton>(w, "rechts")->isHidden());

    oeffneMit(QStringLiteral("Deu"));
    QVERIFY(!ctl<QToolButton>(w, "rechts")->isHidden());
    QVERIFY(!ctl<QLabel>(w, "s_1")->isHidden());
    const QStringList seite1 {"Deu1", "Deu2", "Deu3", "Deu4", "Deu5", "Deu6"};
    const QStringList seite2 {"Deu2", "Deu3", "Deu4", "Deu5", "Deu6", "Deu7"};
    const QStringList seite3 {"Deu3", "Deu4", "Deu5", "Deu6", "Deu7", "Deu8"};
    QCOMPARE(gezeigt(w), seite1);
    QToolButton *rechts = ctl<QToolButton>(w, "rechts"), *links = ctl<QToolButton>(w, "links");
    const QList<QPair<QToolButton *, QStringList>> schritte = {
        {rechts, seite2}, {rechts, seite3}, {rechts, seite3}, {links, seite2}, {links, seite1}, {links, seite1}};
    for (const auto &[k, erwartet] : schritte) {
        klick(k);
        QCOMPARE(gezeigt(w), erwartet);
    }
    klick(rechts);
    QCOMPARE(w->beg(), 2);
    // Another subject starts on its first page.
    oeffneMit(QStringLiteral("Mat"));
    QCOMPARE(gezeigt(w), QStringList({"Mat1", "Mat2", "", "", "", ""}));
    QCOMPARE(w->beg(), 1);
}

// Three students dragged from Deu1 onto Deu2: the protected one stays, the
// one busy in Deu2's block moves only with the check box ticked.
void TestKurslisten::ziehenUndAblegen()
{
    for (const bool mitKette : {false, true}) {
        TestEnv env;
        faecherJahrgang();
        Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
        ctl<QCheckBox>(w, "CheckBox1")->setChecked(mitKette);
        QCOMPARE(gezeigt(w).mid(0, 2), QStringList({"Deu1", "Deu2"}));
        QCOMPARE(namen(liste(w, 0)), QStringList({"Belegt", "Einzel", "Frei", "Gesperrt"}));
        ziehe(w, 0, {"Belegt", "Frei", "Gesperrt"}, 1);
        const QStringList bleiben = mitKette ? QStringList {"Einzel", "Gesperrt"} : QStringList {"Belegt", "Einzel", "Gesperrt"};
        QCOMPARE(namen(liste(w, 0)), bleiben);
        QCOMPARE(namen(liste(w, 1)), mitKette ? QStringList({"Belegt", "Frei"}) : QStringList({"Frei"}));
        QCOMPARE(zahl(w, 1), mitKette ? QStringLiteral("2") : QStringLiteral("1"));
        QVERIFY(liste(w, 0)->selectedItems().isEmpty());
        QVERIFY(globalsModule::wechsel());
        // A locked course gives nobody up, and a locked course takes nobody.
        klick(knopf(w, "status", 0));
        waehle(liste(w, 0), {"Einzel"});
        QVERIFY(!w->Kurs1_DragRow(0));
        klick(knopf(w, "status", 0));
        klick(knopf(w, "status", 1));
        const Modell vorher = modell();
        ziehe(w, 0, {"Einzel"}, 1);
        QVERIFY(modell() == vorher);
        // The fit test asks the model: no blocking window opened for it.
        QVERIFY(!BlockungI_II::existing());
    }
}

// Text from another program, data of an earlier window and rows that are
// no students are not taken.
void TestKurslisten::fremdeDatenWerdenNichtGenommen()
{
    TestEnv env;
    faecherJahrgang();
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    globalsModule::wechsel() = false;
    const Modell vorher = modell();

    QMimeData text;
    text.setText(QString::number(s("Frei")));
    ablegen(w, 1, &text);
    QMimeData fremd;
    fremd.setData(liste(w, 0)->format(), QStringLiteral("12345\n0\n%1\n%2").arg(k("Deu1")).arg(s("Frei")).toLatin1());
    ablegen(w, 1, &fremd);
    waehle(liste(w, 0), {"Frei"});
    std::unique_ptr<QMimeData> eigen(w->Kurs1_DragRow(0));
    // The window's own data, but with rows that are no students.
    QByteArray roh = eigen->data(liste(w, 0)->format());
    roh = roh.left(roh.lastIndexOf('\n')) + "\n0\n-4\n" + QByteArray::number(SchZahl() + 1) + "\nx";
    QMimeData kaputt;
    kaputt.setData(liste(w, 0)->format(), roh);
    ablegen(w, 1, &kaputt);
    // Onto a list without a course and onto the list it came from.
    ablegen(w, 0, eigen.get());
    QVERIFY(modell() == vorher);
    QCOMPARE(namen(liste(w, 1)), QStringList());

    // The same data taken by another list of the window moves the student.
    ablegen(w, 1, eigen.get());
    QCOMPARE(namen(liste(w, 1)), QStringList({"Frei"}));
}

// Each list keeps the row of its course: the lock of Deu1 is Deu1's, not
// Deu10's, whose label begins alike.
void TestKurslisten::sperrknopfFindetSeinenKurs()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 1; i <= 10; ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i).arg(i + 3));
    for (int i = 1; i <= 10; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {QStringLiteral("Deu%1").arg(i)});
    a.lade();
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    klick(knopf(w, "status", 0));
    QCOMPARE(ku(k("Deu1"), 2), 2);
    QCOMPARE(ku(k("Deu10"), 2), 0);
    QVERIFY(Bilder::hatIcon(knopf(w, "status", 0), Bilder::lock()));
    for (int i = 0; i < 4; ++i)
        klick(ctl<QToolButton>(w, "rechts"));
    QCOMPARE(gezeigt(w), QStringList({"Deu5", "Deu6", "Deu7", "Deu8", "Deu9", "Deu10"}));
    QCOMPARE(kopf(w, 5), QStringLiteral("Deu10  (Bl 13)"));
    klick(knopf(w, "status", 5));
    QCOMPARE(ku(k("Deu10"), 2), 2);
    klick(knopf(w, "status", 5));
    QCOMPARE(ku(k("Deu10"), 2), 0);
    QCOMPARE(ku(k("Deu1"), 2), 2);
}

// The pictures follow the panels' state; a locked course's mark is refused.
void TestKurslisten::markenUndSperren()
{
    TestEnv env;
    einFach({20, 25, 18});
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    auto marke = [&](int i) {
        QToolButton *b = knopf(w, "ico", i);
        return Bilder::hatIcon(b, Bilder::raus()) ? QLatin1Char('S') : Bilder::hatIcon(b, Bilder::rein()) ? QLatin1Char('Z')
             : Bilder::hatIcon(b, Bilder::Kugelorange()) ? QLatin1Char('-') : QLatin1Char('?');
    };
    auto marken = [&] { return QString() + marke(0) + marke(1) + marke(2); };
    QCOMPARE(marken(), QStringLiteral("-SZ"));
    QVERIFY(!knopf(w, "PruefEinzel", 1)->isHidden());
    QVERIFY(Bilder::hatIcon(knopf(w, "PruefEinzel", 1), Bilder::PfeilFrage()));
    klick(knopf(w, "ico", 0));
    QCOMPARE(marken(), QStringLiteral("S-Z"));
    QVERIFY(!knopf(w, "PruefEinzel", 0)->isHidden());
    QVERIFY(knopf(w, "PruefEinzel", 1)->isHidden());
    globalsModule::wechsel() = false;
    klick(knopf(w, "status", 0));
    QVERIFY(globalsModule::wechsel());
    QCOMPARE(marken(), QStringLiteral("--Z"));
    klick(knopf(w, "ico", 0));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Kurs ist eingefroren."));
    QCOMPARE(marken(), QStringLiteral("--Z"));
    // Filling the lists anew proposes again, without the locked course.
    klick(ctl<QToolButton>(w, "GrAusgleichKurs"));
    QCOMPARE(marken(), QStringLiteral("-SZ"));
    QVERIFY(Bilder::hatIcon(knopf(w, "status", 0), Bilder::lock()));
    QVERIFY(Bilder::hatIcon(knopf(w, "status", 1), Bilder::unlock()));
}

void TestKurslisten::markierterWechsel()
{
    TestEnv env;
    einFach({5, 3});
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    // Start Deu1 (5), target Deu2 (3): "einfach" selects all who fit.
    klick(ctl<QToolButton>(w, "PruefWechselEinfach"));
    QCOMPARE(gewaehlt(liste(w, 0)).size(), 5);
    waehle(liste(w, 0), {"K1_00"});
    klick(ctl<QToolButton>(w, "PruefWechselExtrem"));
    QCOMPARE(gewaehlt(liste(w, 0)).size(), 5);
    QVERIFY(env.dialogs.shown.isEmpty());
    waehle(liste(w, 0), {"K1_00", "K1_03"});
    klick(ctl<QToolButton>(w, "WechselAusf"));
    QCOMPARE(namen(liste(w, 1)), QStringList({"K1_00", "K1_03", "K2_00", "K2_01", "K2_02"}));
    QCOMPARE(zahl(w, 0), QStringLiteral("3"));
    QVERIFY(liste(w, 1)->selectedItems().isEmpty());

    // Both courses locked: no marks, both messages in order, nothing moves.
    klick(knopf(w, "status", 0));
    klick(knopf(w, "status", 1));
    env.dialogs.clear();
    const Modell vorher = modell();
    klick(ctl<QToolButton>(w, "WechselAusf"));
    QCOMPARE(env.dialogs.texts(), QStringList({"Bitte Startkurs angeben.", "Bitte Zielkurs angeben."}));
    QVERIFY(modell() == vorher);
}

// The single test shows what it found.
void TestKurslisten::einzelpruefungZeigtDasErgebnis()
{
    TestEnv env;
    faecherJahrgang();
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    env.dialogs.clear();
    // Marks: Deu1 (list 0) start, Deu2 (list 1) target.
    klick(knopf(w, "ico", 1));
    klick(knopf(w, "ico", 1));
    klick(knopf(w, "ico", 0));
    QCOMPARE(w->marken().start(), 0);
    QCOMPARE(w->marken().ziel(), 1);
    // Nothing selected: nothing to show.
    QTest::keyClick(w, Qt::Key_Less);
    QVERIFY(env.dialogs.shown.isEmpty());
    const Modell vorher = modell();
    waehle(liste(w, 0), {"Belegt"});
    liste(w, 0)->setFocus();
    QTest::keyClick(liste(w, 0), '<');
    QCOMPARE(env.dialogs.texts(),
             QStringList({"Belegt, V.: Wechsel möglich\nDeu1(4) > Deu2(0) > Mat1(1) > Mat2(5)"}));
    waehle(liste(w, 0), {"Gesperrt"});
    klick(knopf(w, "PruefEinzel", 0));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Gesperrt, V. ist vor einem Kurswechsel geschützt."));
    QVERIFY(modell() == vorher);
    QCOMPARE(gewaehlt(liste(w, 0)), QStringList({"Gesperrt"}));
    QVERIFY(!QApplication::overrideCursor());
}

void TestKurslisten::einfuegen()
{
    TestEnv env;
    einFach({2, 2}, 25);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    QTreeWidget *umwahl = ctl<QTreeWidget>(w, "UmwahlSch");
    QTreeWidget *faecher = ctl<QTreeWidget>(w, "FachList1");
    QCOMPARE(umwahl->topLevelItemCount(), 25);
    QCOMPARE(w->marken().ziel(), 1);
    globalsModule::wechsel() = false;
    // No selection: the first 19 are placed, into the target course Deu2.
    klick(ctl<QToolButton>(w, "UmwPruef"));
    QCOMPARE(ku(k("Deu2"), 4), 21);
    QCOMPARE(spalte(umwahl, 1), QStringList({"W19, V", "W20, V", "W21, V", "W22, V", "W23, V", "W24, V"}));
    QCOMPARE(faecher->topLevelItem(0)->text(1), QStringLiteral("6"));
    QCOMPARE(faecher->selectedItems().size(), 1);
    QCOMPARE(faecher->selectedItems().first()->text(0), QStringLiteral("Deu"));
    QCOMPARE(w->fachkuerzl(), QStringLiteral("Deu"));
    QVERIFY(globalsModule::wechsel());
    // A selected student alone, into the target marked anew.
    QCOMPARE(w->marken().ziel(), 0);
    umwahl->topLevelItem(3)->setSelected(true);
    klick(ctl<QToolButton>(w, "UmwPruef"));
    QCOMPARE(ku(k("Deu1"), 4), 3);
    QCOMPARE(spalte(umwahl, 1), QStringList({"W19, V", "W20, V", "W21, V", "W23, V", "W24, V"}));
    // No target: the message, nothing placed.
    klick(knopf(w, "status", 0));
    klick(knopf(w, "status", 1));
    const Modell vorher = modell();
    klick(ctl<QToolButton>(w, "UmwPruef"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Bitte Zielkurs angeben."));
    QVERIFY(modell() == vorher);
}

// Into a frozen course each student is asked about, by name and number,
// with the course: "Abbruch" leaves him waiting, "Eintragen" places him.
void TestKurslisten::einfuegenFragtNachDemSchueler()
{
    TestEnv env;
    einFach({2, 2}, 2);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    QTreeWidget *umwahl = ctl<QTreeWidget>(w, "UmwahlSch");
    QCOMPARE(w->marken().ziel(), 1);
    ku(k("Deu2"), 2) = 2;
    // Without taking other subjects in: the frozen course asks.
    ctl<QCheckBox>(w, "CheckBox1")->setChecked(false);
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Abbruch", "Eintragen"};
    klick(ctl<QToolButton>(w, "UmwPruef"));
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Soll der Schüler W00, V (Nr. 5, Klasse K1) in den Kurs Deu2 wirklich eingetragen werden?",
                           "Soll der Schüler W01, V (Nr. 6, Klasse K1) in den Kurs Deu2 wirklich eingetragen werden?"}));
    QCOMPARE(spalte(umwahl, 1), QStringList {"W00, V"});
    QCOMPARE(ku(k("Deu2"), 4), 3);
}

// A subject with six courses: a move and a balancing, as the user sees them.
void TestKurslisten::ausgleichMitBildern()
{
    TestEnv env;
    einFach({20, 25, 22, 18, 30, 17}, 3);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    w->show();
    QVERIFY(ctl<QToolButton>(w, "rechts")->isHidden());
    bild(w, QStringLiteral("kurslisten-1-vorher"));
    ziehe(w, 4, {"K5_00", "K5_01", "K5_02"}, 5);
    QCOMPARE(zahl(w, 4), QStringLiteral("27"));
    QCOMPARE(zahl(w, 5), QStringLiteral("20"));
    bild(w, QStringLiteral("kurslisten-2-nach-wechsel"));
    klick(ctl<QToolButton>(w, "GrAusgleichKurs"));
    QStringList zahlen;
    for (int i = 0; i < 6; ++i)
        zahlen << zahl(w, i);
    QCOMPARE(zahlen, QStringList({"22", "22", "22", "22", "22", "22"}));
    // One line says who moved; a second press, that nothing was left to do.
    QVERIFY2(env.dialogs.lastText().contains(QStringLiteral("den Kurs gewechselt (Deu: ")), qPrintable(env.dialogs.lastText()));
    klick(ctl<QToolButton>(w, "GrAusgleichAlle"));
    QCOMPARE(env.dialogs.lastText(),
             QStringLiteral("Kursgrößenausgleich: Die Kurse sind schon ausgeglichen, niemand hat den Kurs gewechselt."));
    bild(w, QStringLiteral("kurslisten-3-nach-ausgleich"));
}

void TestKurslisten::schuelerSperren()
{
    TestEnv env;
    einFach({3, 2});
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    globalsModule::wechsel() = false;
    waehle(liste(w, 0), {"K1_00", "K1_02"});
    waehle(liste(w, 1), {"K2_01"});
    klick(ctl<QToolButton>(w, "SchEinfrier"));
    QCOMPARE(SchNam(s("K1_00"), 4), QStringLiteral("2"));
    QCOMPARE(SchNam(s("K2_01"), 4), QStringLiteral("2"));
    QCOMPARE(gewaehlt(liste(w, 0)), QStringList({"K1_00", "K1_02"}));
    liste(w, 0)->clearSelection();
    liste(w, 1)->clearSelection();
    klick(ctl<QPushButton>(w, "ZeigeEinfrier"));
    QCOMPARE(gewaehlt(liste(w, 0)), QStringList({"K1_00", "K1_02"}));
    QCOMPARE(gewaehlt(liste(w, 1)), QStringList({"K2_01"}));
    waehle(liste(w, 0), {"K1_00"});
    klick(ctl<QToolButton>(w, "SchAuftau1"));
    QCOMPARE(SchNam(s("K1_00"), 4), QString());
    QVERIFY(gewaehlt(liste(w, 0)).isEmpty());
    // Its selected row in the other list was unlocked too, and let go.
    QVERIFY(gewaehlt(liste(w, 1)).isEmpty());
    QCOMPARE(SchNam(s("K2_01"), 4), QString());
    QVERIFY(!globalsModule::wechsel());
}

// Closing after a change tells the blocking window to redraw, once; without
// a change it tells nothing. Nothing else opens.
void TestKurslisten::schliessen()
{
    TestEnv env;
    einFach({3, 2});
    QSignalSpy neuZeichnen(&ProgramSignals::instance(), &ProgramSignals::blockungGeaendert);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    klick(ctl<AutoButton>(w, "AusgangWin"));
    QTRY_VERIFY(!Kurslisten::existing());
    QCOMPARE(neuZeichnen.count(), 0);

    w = oeffneMit(QStringLiteral("Deu"));
    ziehe(w, 0, {"K1_00"}, 1);
    w->close();
    QTRY_VERIFY(!Kurslisten::existing());
    QCOMPARE(neuZeichnen.count(), 1);
    QCOMPARE(ku(k("Deu2"), 4), 3); // the move stays in the model
    // Opened again, the flag starts cleared.
    w = Kurslisten::instance();
    QVERIFY(!globalsModule::wechsel());
    w->close();
    QCOMPARE(neuZeichnen.count(), 1);
    for (QWidget *t : QApplication::topLevelWidgets())
        QVERIFY2(!t->isVisible(), t->metaObject()->className());
}

// The blocking window closes: the course lists close with it and tell it
// nothing more; the model keeps what was done.
void TestKurslisten::mitDerBlockungBeendet()
{
    TestEnv env;
    einFach({3, 2});
    QSignalSpy neuZeichnen(&ProgramSignals::instance(), &ProgramSignals::blockungGeaendert);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    ziehe(w, 0, {"K1_00"}, 1);
    emit ProgramSignals::instance().blockungBeendet();
    QTRY_VERIFY(!Kurslisten::existing());
    QCOMPARE(neuZeichnen.count(), 0);
    QCOMPARE(ku(k("Deu2"), 4), 3);
}

// Beside the blocking window: its button opens the course lists; closing
// them after a change redraws it, once; closing it closes them, without
// opening a blocking window again.
void TestKurslisten::nebenDemBlockungsfenster()
{
    TestEnv env;
    q1Jahrgang();
    QPointer<BlockungI_II> b = qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute("Blockung14")));
    QVERIFY(b);
    // Eng1 in block 5 takes every Eng student, Eng2 in block 6 nobody.
    BlockungsMethoden::KursInBlock(k("Eng1"), 5);
    BlockungsMethoden::KursInBlock(k("Eng2"), 6);
    emit ProgramSignals::instance().blockungGeaendert();
    QToolButton *zaehler6 = ctl<QToolButton>(b, "SchBl_5");
    QCOMPARE(zaehler6->text(), QStringLiteral("0"));
    QTreeWidget *bUmwahl = ctl<QTreeWidget>(b, "UmwahlSch");
    new QTreeWidgetItem(bUmwahl, QStringList {QStringLiteral("x")});

    klick(ctl<QToolButton>(b, "ZeigeKurslisten"));
    QPointer<Kurslisten> w = Kurslisten::existing();
    QVERIFY(w && w->isVisible());
    oeffneMit(QStringLiteral("Eng"));
    QCOMPARE(gezeigt(w).mid(0, 2), QStringList({"Eng1", "Eng2"}));
    QSignalSpy neuZeichnen(&ProgramSignals::instance(), &ProgramSignals::blockungGeaendert);
    QStringList wer = namen(liste(w, 0)).mid(0, 3);
    ziehe(w, 0, wer, 1);
    QCOMPARE(zaehler6->text(), QStringLiteral("0"));
    klick(ctl<AutoButton>(w, "AusgangWin"));
    QTRY_VERIFY(w.isNull());
    QCOMPARE(neuZeichnen.count(), 1);
    QCOMPARE(zaehler6->text(), QStringLiteral("3"));
    QCOMPARE(bUmwahl->topLevelItemCount(), 0);

    // Opened again, then the blocking ends: both windows go, nothing asks
    // the course lists to redraw and no blocking window comes back.
    klick(ctl<QToolButton>(b, "ZeigeKurslisten"));
    w = Kurslisten::existing();
    QVERIFY(w);
    oeffneMit(QStringLiteral("Eng"));
    ziehe(w, 1, {wer.first()}, 0);
    env.dialogs.answers = {QStringLiteral("Beenden")};
    klick(ctl<AutoButton>(b, "AusgangWin"));
    QTRY_VERIFY(w.isNull());
    QTRY_VERIFY(b.isNull());
    QCOMPARE(neuZeichnen.count(), 1);
    QVERIFY(!BlockungI_II::existing());
}

// A blocking loaded anew under the open window: nothing of the old one is
// shown or used.
void TestKurslisten::neueBlockungGeladen()
{
    TestEnv env;
    einFach({3, 2, 4});
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(w->kursVonListe(i) != 0);
    {
        Aufbau a(3, QStringLiteral("12"));
        for (const char *c : {"Mat0", "Mat1@5"})
            a.kurs(QString::fromLatin1(c));
        a.schueler(QStringLiteral("Neu"), {"Mat0"});
        a.lade();
    }
    emit ProgramSignals::instance().blockungGeladen();
    QVERIFY(w->fachkuerzl().isEmpty());
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w->kursVonListe(i), 0);
        QCOMPARE(liste(w, i)->topLevelItemCount(), 0);
    }
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "FachList1"), 0), QStringList({"Mat"}));
    // Buttons of the old page do nothing.
    const Modell vorher = modell();
    klick(ctl<QToolButton>(w, "WechselAusf"));
    klick(ctl<QToolButton>(w, "UmwPruef"));
    QVERIFY(modell() == vorher);
}

// The splitter bars between the columns: a column widens at its
// neighbour's cost, none can be pushed to nothing.
void TestKurslisten::spalten()
{
    TestEnv env;
    einFach({3, 2});
    Kurslisten *w = Kurslisten::instance();
    w->show();
    QSplitter *teiler = ctl<QSplitter>(w, "Spalten");
    QCOMPARE(teiler->count(), 7);
    for (int i = 1; i <= 6; ++i)
        QVERIFY(w->findChild<QSplitterHandle *>(QStringLiteral("imSplitter%1").arg(i)));
    // "nicht gesetzt:" narrow, the six course lists alike.
    QList<int> breiten = teiler->sizes();
    QCOMPARE(breiten, QList<int>({107, 150, 150, 150, 150, 150, 150}));
    breiten[0] += 30;
    breiten[1] -= 30;
    teiler->setSizes(breiten);
    QCOMPARE(ctl<QTreeWidget>(w, "UmwahlSch")->width(), 137);
    QCOMPARE(liste(w, 0)->width(), 120);
    QCOMPARE(ctl<QFrame>(w, "Rectangle1")->width(), 120);
    breiten = teiler->sizes();
    breiten[1] = 0;
    teiler->setSizes(breiten);
    QVERIFY(liste(w, 0)->width() >= 40);
}

// At the window's size every heading and every class is shown whole: no
// "(Bl 1…" and no "…" in the class column.
void TestKurslisten::kopfUndKlasseLesbar()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    a.kurs(QStringLiteral("Deu1@12"), QStringLiteral("Mül"));
    a.kurs(QStringLiteral("Deu2@13"), QStringLiteral("Wag"));
    for (int n = 0; n < 30; ++n)
        a.schueler(QStringLiteral("Schuelerin%1").arg(n), {n % 2 ? "Deu1" : "Deu2"});
    Db::exec("UPDATE Schueler SET Klasse = 'S1b'");
    a.lade(13, 4);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int i = 0; i < 2; ++i) {
        KursListe *l = liste(w, i);
        QHeaderView *h = l->header();
        const int kopfRand = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        const QFontMetrics kopfSchrift(h->font());
        for (const QString &zeile : l->headerItem()->text(1).split('\n'))
            QVERIFY2(kopfSchrift.horizontalAdvance(zeile) + kopfRand <= h->sectionSize(1),
                     qPrintable(zeile + QStringLiteral(" in %1").arg(h->sectionSize(1))));
        const int zellRand = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("S1b")) + zellRand <= h->sectionSize(2),
                 qPrintable(QString::number(h->sectionSize(2))));
        // What is left for the names still shows a short name whole.
        QVERIFY(h->sectionSize(1) >= QFontMetrics(l->font()).horizontalAdvance(QStringLiteral("Meier, A.")));
    }
    bild(w, "kurslisten-spalten");
}

// Six courses of 40 with long surnames: at the window's size, which fits a
// screen of 1366 x 768, every list with its scroll bar shows each name with
// the first name's initial and the class whole.
void TestKurslisten::namenLesbarMitSechsKursenUndBildlauf()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 1; i <= 6; ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i).arg(i + 4), QStringLiteral("Ber"));
    const QStringList nachnamen {"Zimmermann", "Brinkmann", "Schumacher", "Oberländer", "Wittmann-Koch"};
    for (int n = 0; n < 240; ++n)
        a.schueler(nachnamen.at(n % 5), {QStringLiteral("Deu%1").arg(n % 6 + 1)}, false, QStringLiteral("Maximilian"));
    Db::exec("UPDATE Schueler SET Klasse = 'S1b'");
    a.lade(13, 4);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The lists lay out their rows and scroll bars after the events.
    QCoreApplication::processEvents();
    bild(w, "kurslisten-sechs-kurse");
    // A screen 1280 wide takes the window with its frame, and the window
    // holds all its controls.
    QVERIFY2(w->width() <= 1280 - 20 && w->height() <= 720 - 60, qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
    for (const QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w->rect().contains(c->geometry()), qPrintable(c->objectName()));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(liste(w, i)->topLevelItemCount(), 40);
        // The names follow the scroll bar once the events in hand are done.
        QTRY_COMPARE(ListenLesbar::abgeschnitten(liste(w, i)), QString());
    }
}

// Long double surnames in six courses and under "nicht gesetzt:": no two
// students read alike, in one list or in two, each keeps the initial, the
// full name is the tool tip; without classes the class column takes no
// room.
void TestKurslisten::namenUnterscheidbar()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 1; i <= 6; ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i).arg(i + 4), QStringLiteral("Ber"));
    const QList<QStringList> namen {{"von Bülow-Schwerin", "Anna", "Deu1"},
                                    {"von Bülow-Schwerin", "Arne", "Deu2"},
                                    {"Leutheusser-Schnarrenberger", "Sabine", "Deu3"},
                                    {"Leutheusser-Schnarrenberger", "Stefan", "Deu4"},
                                    {"Köster", "Sarah", "Deu5"},
                                    {"Köster", "Sven", "Deu5"},
                                    {"Hohenzollern-Sigmaringen", "Maximiliane", "Deu6"},
                                    {"Hohenzollern-Sigmaringen", "Maximilian", "Deu6"},
                                    {"Mecklenburg-Vorpommern", "Friederike", "Deu0"},
                                    {"Mecklenburg-Vorpommern", "Frieda", "Deu0"}};
    for (const QStringList &n : namen)
        a.schueler(n.at(0), {n.at(2)}, false, n.at(1));
    for (int i = 0; i < 30; ++i)
        a.schueler(QStringLiteral("Zimmermann-Oberländer"), {QStringLiteral("Deu%1").arg(i % 6 + 1)}, false,
                   QStringLiteral("Kind%1").arg(i));
    Db::exec("UPDATE Schueler SET Klasse = ''");
    a.lade(13, 4);
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    bild(w, "kurslisten-namen");

    QList<QTreeWidget *> listen {ctl<QTreeWidget>(w, "UmwahlSch")};
    for (int i = 0; i < 6; ++i) {
        listen << liste(w, i);
        QVERIFY(liste(w, i)->header()->isSectionHidden(2));
    }
    // Every name within its column, once the events in hand are done.
    const auto zuBreit = [&listen] {
        for (QTreeWidget *l : listen) {
            const int rand = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
            for (int r = 0; r < l->topLevelItemCount(); ++r)
                if (QFontMetrics(l->font()).horizontalAdvance(l->topLevelItem(r)->text(1)) + rand
                    > l->header()->sectionSize(1))
                    return l->topLevelItem(r)->text(1);
        }
        return QString();
    };
    QTRY_COMPARE(zuBreit(), QString());
    QCOMPARE(ListenLesbar::verwechselbar(listen), QString());
    QCOMPARE(ctl<QTreeWidget>(w, "UmwahlSch")->topLevelItemCount(), 2);
    QCOMPARE(liste(w, 2)->topLevelItem(0)->toolTip(1), QStringLiteral("Leutheusser-Schnarrenberger, Sabine"));

    // A narrower column, by its splitter: the names follow.
    QSplitter *teiler = ctl<QSplitter>(w, "Spalten");
    QList<int> breiten = teiler->sizes();
    breiten[1] -= 60;
    breiten[2] += 60;
    teiler->setSizes(breiten);
    QTRY_COMPARE(zuBreit(), QString());
    QCOMPARE(ListenLesbar::verwechselbar(listen), QString());
}

// The print button: a course of 80 goes on over a second page; a cancelled
// print dialog prints nothing.
void TestKurslisten::druckknopf()
{
    TestEnv env;
    PdfDialogs dialoge;
    dialoge.pdfPath = env.root() + QStringLiteral("/kurslisten-fenster.pdf");
    Dialogs::setService(&dialoge);
    globalsModule::gThePrintSettings = QStringLiteral(
        "Paper=A4;Orientation=Portrait;MarginLeft=1000;MarginTop=1000;MarginRight=1000;MarginBottom=1000");
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    einFach({80, 24, 23, 3, 2});
    Kurslisten *w = oeffneMit(QStringLiteral("Deu"));

    klick(ctl<AutoButton>(w, "AutoButton1"));
    QVERIFY(!QFile::exists(dialoge.pdfPath));
    dialoge.printAnswer = true;
    klick(ctl<AutoButton>(w, "AutoButton1"));
    Dialogs::setService(nullptr);
    const ExternalTools::Result info = ExternalTools::run("pdfinfo", {dialoge.pdfPath});
    QVERIFY2(info.ok, qPrintable(info.error));
    const QString text = QString::fromUtf8(info.output);
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(text));
    const QString shots = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!shots.isEmpty()) {
        QFile::remove(shots + QStringLiteral("/kurslisten-druck.pdf"));
        QFile::copy(dialoge.pdfPath, shots + QStringLiteral("/kurslisten-druck.pdf"));
        QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "80", dialoge.pdfPath, shots + "/kurslisten-druck"}).ok);
    }
}

// For screenshots of the running program: the area-3 year group "Q1" with
// German placed in six blocks (20, 25, 22, 18, 30 and 17 students, three
// waiting), Maths in three and English in two, into the database file that
// ORDALIS_FIXTURE_DB names.
void TestKurslisten::fixtureDatei()
{
    const QString ziel = qEnvironmentVariable("ORDALIS_FIXTURE_DB");
    if (ziel.isEmpty())
        QSKIP("ORDALIS_FIXTURE_DB not set");
    TestEnv env;
    Aufbau a(3, QStringLiteral("Q1"));
    const QList<QPair<QString, QString>> faecher = {
        {"Deu", "Deutsch"}, {"Mat", "Mathematik"}, {"Eng", "Englisch"}};
    for (const auto &[code, name] : faecher)
        Fixture::subject(code, name, 3);
    const QStringList kurse = {"Deu0", "Deu1@5", "Deu2@6", "Deu3@7", "Deu4@8", "Deu5@9", "Deu6@10", "Mat0",
                               "Mat1@11", "Mat2@12", "Mat3@13", "Eng0", "Eng1@3", "Eng2@4"};
    const QStringList lehrer = {"", "Mei", "Sch", "Wag", "Bec", "Hof", "Kra", "", "Lan", "Zim", "Kel", "", "Ric", "Bra"};
    for (int i = 0; i < kurse.size(); ++i)
        a.kurs(kurse.at(i), lehrer.at(i));
    static const char *const nachnamen[] = {"Albers", "Becker", "Cordes", "Dietz", "Ebert", "Fuchs", "Graf",
                                            "Haas", "Irmer", "Jansen", "Keller", "Lorenz", "Möller", "Nowak",
                                            "Otto", "Peters", "Quast", "Roth", "Schulz", "Thiel", "Ulrich",
                                            "Vogel", "Weber", "Yilmaz", "Ziegler"};
    static const char *const vornamen[] = {"Anna", "Ben", "Clara", "David", "Emma", "Finn", "Greta"};
    const QList<int> groessen = {20, 25, 22, 18, 30, 17, 0};
    int n = 0;
    for (int c = 0; c < groessen.size(); ++c)
        for (int i = 0; i < (c < 6 ? groessen.at(c) : 3); ++i, ++n) {
            const qint64 nr = Fixture::student(QStringLiteral("Q1"),
                                               QString::fromUtf8(nachnamen[n % 25]) + QString::number(n / 25 + 1),
                                               QString::fromLatin1(vornamen[n % 7]), QStringLiteral("Q1"));
            const QString deu = c < 6 ? QStringLiteral("Deu%1").arg(c + 1) : QStringLiteral("Deu0");
            for (const QString &k : {deu, QStringLiteral("Mat%1").arg(n % 3 + 1), QStringLiteral("Eng%1").arg(n % 2 + 1)})
                Fixture::membership(nr, a.m_kurse.value(k), QStringLiteral("Q1"), 3);
        }
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = 'Deu,Mat,Eng', BlockZahl = 13, BlockZahl4 = 2, "
                            "BlockZahlMax4 = 0 WHERE Jahrgang = 'Q1'"));
    a.m_faecher = QStringList {"Deu", "Mat", "Eng"};
    a.lade(13, 2);
    QFile::remove(ziel);
    Db::exec("VACUUM INTO ?", {ziel});
    QVERIFY(QFile::exists(ziel));
}

QTEST_MAIN(TestKurslisten)
#include "tst_kurslisten.moc"
