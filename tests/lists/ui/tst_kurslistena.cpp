// The A1/A2 course lists driven as the user drives them: a subject chosen,
// paged, students dragged from one course to another.
#include "support/TestEnv.h"

#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/ui/AutoButton.h"
#include "lists/ui/KursListe.h"
#include "lists/ui/KurslistenA.h"
#include "lists/ui/Kurslisten.h"
#include "lists/ui/Listenzeilen.h"
#include "lists/ui/listen_lesbar.h"
#include "start/YearGroupChoice.h"
#include "support/ui/Bedienung.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QRegularExpression>
#include <QtTest>

using Bedienung::bild;
using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::spalte;

class TestKurslistenA : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnen();
    void fachWaehlenUndBlaettern();
    void ziehenUndAblegen();
    void ablegenNachDemBlaettern();
    void wasNichtVerschiebt();
    void gescheitertesLesenVerweigert_data();
    void gescheitertesLesenVerweigert();
    void zeilenUndSortierung();
    void spalten();
    void namenLesbarMitSechsKursenUndBildlauf();
    void andererJahrgang();
};

namespace {
const QString J = QStringLiteral("Jg7");

// Bio of A1 with nine courses, a few students each (one with a status);
// Eng with one course; A2 Spa with two.
struct Kurse {
    std::vector<qint64> bio;
};
Kurse anlegen()
{
    Fixture::yearGroup(J, "07", {{"JahrgWPA1", "Bio, Eng, Frz, Ita, Lat"}, {"JahrgWPA2", "Spa"}});
    Fixture::klasse(J, "7a", "a");
    Kurse k;
    const QStringList namen {"Zander", "Müller", "Abel", "Muster", "Becker", "Otto", "Kahl von Berg", "Ulm"};
    int n = 0;
    for (int i = 1; i <= 9; ++i) {
        k.bio.push_back(Fixture::course(J, 4, "Bio", QString::number(i), "WP4"));
        for (int s = 0; s < 3; ++s, ++n) {
            const qint64 nr = Fixture::student(J, namen.at(n % namen.size()) + QString::number(n), "Vera",
                                               QStringLiteral("7%1").arg(QChar('a' + s)), n == 4 ? QStringLiteral("I") : QString());
            Fixture::choiceI(J, nr, 4, {"Bio"});
            Fixture::membership(nr, k.bio.back(), J, 4);
        }
    }
    Fixture::course(J, 4, "Eng", "1", "WP4");
    Fixture::course(J, 5, "Spa", "1", "WP5");
    Fixture::course(J, 5, "Spa", "2", "WP5");
    return k;
}

// Chooses the year group in the start window; its warning on the five A1
// subjects is not what the tests look at.
void waehle(TestEnv &env, const QString &jahrgang)
{
    YearGroupChoice::makeCurrent(jahrgang);
    QCOMPARE(globalsModule::Jhrg, jahrgang);
    env.dialogs.clear();
}

KursListe *liste(KurslistenA *w, int i) { return ctl<KursListe>(w, QStringLiteral("Kurs1_%1").arg(i)); }
QString kopf(KurslistenA *w, int i) { return liste(w, i)->headerItem()->text(1); }

void fach(KurslistenA *w, const char *faecherListe, const QString &code)
{
    QTreeWidget *f = ctl<QTreeWidget>(w, QLatin1String(faecherListe));
    const auto z = f->findItems(code, Qt::MatchExactly, 0);
    QVERIFY(!z.isEmpty());
    f->clearSelection();
    z.first()->setSelected(true);
}

// The year group J chosen, the window opened and Bio of A1 chosen in it.
KurslistenA *aufBio(TestEnv &env)
{
    waehle(env, J);
    KurslistenA *w = KurslistenA::instance();
    fach(w, "FachList1", "Bio");
    return w;
}

QStringList koepfe(KurslistenA *w)
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << (liste(w, i)->isVisibleTo(w) ? kopf(w, i) : QStringLiteral("-"));
    return out;
}

void ablegen(KurslistenA *w, int j, const QMimeData *daten) { Bedienung::ablegen(liste(w, j), daten); }

// Selects rows r of list i and drags them onto list j.
void ziehe(KurslistenA *w, int i, const QList<int> &zeilen, int j)
{
    liste(w, i)->clearSelection();
    for (int r : zeilen)
        liste(w, i)->topLevelItem(r)->setSelected(true);
    std::unique_ptr<QMimeData> daten(w->Kurs1_DragRow(i));
    QVERIFY(daten);
    ablegen(w, j, daten.get());
}

QList<qint64> mitglieder(qint64 kurs)
{
    QList<qint64> out;
    for (const QVariantList &r : Fixture::rows("SELECT SchNummer FROM SchKurse WHERE KursNummer = ? ORDER BY rowid", {kurs}))
        out << r.at(0).toLongLong();
    return out;
}

int groesse(qint64 kurs) { return Db::scalar("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?", {kurs}).toInt(); }

QList<qint64> nummern(KursListe *l)
{
    QList<qint64> out;
    for (const QString &s : spalte(l, 0))
        out << s.toLongLong();
    return out;
}
} // namespace

void TestKurslistenA::cleanup()
{
    delete KurslistenA::existing();
    delete Kurslisten::existing();
}

void TestKurslistenA::oeffnen()
{
    TestEnv env;
    anlegen();
    waehle(env, J);
    globalsModule::art = 1;
    auto *w = qobject_cast<KurslistenA *>(Routing::bringUp(Routing::buttonRoute("SchKurs", 4)));
    QVERIFY(w);
    QCOMPARE(globalsModule::art, 4);
    QCOMPARE(w->windowTitle(), QStringLiteral("Kurse"));
    QCOMPARE(w->size(), QSize(1218, 577));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "FachList1"), 0), (QStringList {"Bio", "Eng", "Frz", "Ita", "Lat"}));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "FachList2"), 0), QStringList {"Spa"});
    QVERIFY(ctl<QTreeWidget>(w, "FachList1")->selectedItems().isEmpty());
    QCOMPARE(koepfe(w), (QStringList {"Kurs 1", "Kurs 2", "Kurs 3", "Kurs 4", "Kurs 3", "Kurs 3"}));
    QCOMPARE(liste(w, 0)->headerItem()->text(2), QStringLiteral("Kl."));
    QVERIFY(liste(w, 0)->isColumnHidden(0));
    QCOMPARE(w->Kurszahl1(), 0);
    klick(ctl<QToolButton>(w, "vorw"));
    QCOMPARE(w->start(), 0);
    // The menu's command brings the same window.
    QCOMPARE(Routing::bringUp(Routing::menuRoute("Kurslist")), w);
    klick(ctl<AutoButton>(w, "AusgangWin"));
    QTRY_VERIFY(!KurslistenA::existing());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurslistenA::fachWaehlenUndBlaettern()
{
    TestEnv env;
    const Kurse k = anlegen();
    KurslistenA *w = aufBio(env);
    QCOMPARE(w->FachKuerzl(), QStringLiteral("Bio"));
    QCOMPARE(w->Kurs(), k.bio);
    QCOMPARE(koepfe(w), (QStringList {"Kurs 1", "Kurs 2", "Kurs 3", "Kurs 4", "Kurs 5", "Kurs 6"}));
    QCOMPARE(nummern(liste(w, 5)).size(), 3);
    for (int i = 0; i < 3; ++i)
        klick(ctl<QToolButton>(w, "vorw"));
    QCOMPARE(koepfe(w), (QStringList {"Kurs 4", "Kurs 5", "Kurs 6", "Kurs 7", "Kurs 8", "Kurs 9"}));
    klick(ctl<QToolButton>(w, "vorw"));
    QCOMPARE(w->start(), 3);
    // After paging the rows stand in membership order.
    QCOMPARE(nummern(liste(w, 0)), mitglieder(k.bio[3]));
    klick(ctl<QToolButton>(w, "zurueck"));
    klick(ctl<QToolButton>(w, "zurueck"));
    QCOMPARE(w->start(), 1);
    bild(w, "kurslistena-seite-2");

    // One course: lists 1 to 5 hidden, headed "  ".
    fach(w, "FachList1", "Eng");
    QCOMPARE(w->start(), 0);
    QCOMPARE(koepfe(w), (QStringList {"Kurs 1", "-", "-", "-", "-", "-"}));
    QCOMPARE(kopf(w, 3), QStringLiteral("  "));
    // A2 after A1: area 5, the A1 row stays selected. The window's area
    // is its own: the start window's stays.
    globalsModule::art = 1;
    fach(w, "FachList2", "Spa");
    QCOMPARE(globalsModule::art, 1);
    QCOMPARE(koepfe(w), (QStringList {"Kurs 1", "Kurs 2", "-", "-", "-", "-"}));
    QCOMPARE(ctl<QTreeWidget>(w, "FachList1")->selectedItems().size(), 1);
    // The fifth code of A1, and no selection: an empty page.
    fach(w, "FachList1", "Lat");
    QCOMPARE(globalsModule::art, 1);
    QCOMPARE(w->Kurszahl1(), 0);
    QCOMPARE(koepfe(w), (QStringList {"-", "-", "-", "-", "-", "-"}));
    fach(w, "FachList2", "Spa");
    ctl<QTreeWidget>(w, "FachList2")->clearSelection();
    QCOMPARE(w->Kurszahl1(), 0);
    QVERIFY(w->FachKuerzl().isEmpty());
}

void TestKurslistenA::ziehenUndAblegen()
{
    TestEnv env;
    const Kurse k = anlegen();
    KurslistenA *w = aufBio(env);
    const QList<qint64> erste = nummern(liste(w, 0));
    // Two students of the first course onto the third.
    ziehe(w, 0, {0, 2}, 2);
    QCOMPARE(mitglieder(k.bio[0]), QList<qint64> {erste[1]});
    QCOMPARE(mitglieder(k.bio[2]).mid(3), (QList<qint64> {erste[0], erste[2]}));
    QCOMPARE(groesse(k.bio[0]), 1);
    QCOMPARE(groesse(k.bio[2]), 5);
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = ? AND Art = 4", {k.bio[2]}), 5);
    QCOMPARE(nummern(liste(w, 0)), QList<qint64> {erste[1]});
    QCOMPARE(nummern(liste(w, 2)), mitglieder(k.bio[2]));
    // A drop on the list it came from changes nothing.
    const QStringList vorher = Fixture::snapshot("SchKurse");
    ziehe(w, 2, {0}, 2);
    QCOMPARE(Fixture::snapshot("SchKurse"), vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurslistenA::ablegenNachDemBlaettern()
{
    TestEnv env;
    const Kurse k = anlegen();
    KurslistenA *w = aufBio(env);
    klick(ctl<QToolButton>(w, "vorw"));
    klick(ctl<QToolButton>(w, "vorw"));
    QCOMPARE(w->start(), 2);
    // List 1 shows the fourth course, list 4 the seventh.
    const QList<qint64> vierter = mitglieder(k.bio[3]);
    ziehe(w, 1, {0, 1, 2}, 4);
    QCOMPARE(mitglieder(k.bio[3]), QList<qint64> {});
    QCOMPARE(mitglieder(k.bio[6]).mid(3), vierter);
    QCOMPARE(groesse(k.bio[6]), 6);
}

void TestKurslistenA::wasNichtVerschiebt()
{
    TestEnv env;
    const Kurse k = anlegen();
    KurslistenA *w = aufBio(env);
    const QStringList vorher = Fixture::snapshot("SchKurse");
    // Text from another program, and the blocking lists' own data.
    QMimeData text;
    text.setText(QString::number(nummern(liste(w, 0)).first()));
    ablegen(w, 1, &text);
    QMimeData blockung;
    blockung.setData(QStringLiteral("application/x-ordalis-kurslisten"), "1\n0\n1\n1");
    ablegen(w, 1, &blockung);
    // A drag made before paging: its list shows another course now.
    liste(w, 0)->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMimeData> alt(w->Kurs1_DragRow(0));
    klick(ctl<QToolButton>(w, "vorw"));
    ablegen(w, 1, alt.get());
    QCOMPARE(Fixture::snapshot("SchKurse"), vorher);
    // Nothing selected: nothing to drag.
    liste(w, 2)->clearSelection();
    QVERIFY(!w->Kurs1_DragRow(2));

    // A student who left the source course meanwhile: the lists are not
    // what is stored, nobody moves, and the window offers to read them anew.
    klick(ctl<QToolButton>(w, "zurueck"));
    liste(w, 0)->clearSelection();
    liste(w, 0)->topLevelItem(0)->setSelected(true);
    const qint64 s = nummern(liste(w, 0)).first();
    std::unique_ptr<QMimeData> daten(w->Kurs1_DragRow(0));
    Db::exec("UPDATE SchKurse SET KursNummer = ? WHERE SchNummer = ?", {k.bio[8], s});
    env.dialogs.answers << "Neu laden";
    ablegen(w, 1, daten.get());
    QCOMPARE(mitglieder(k.bio[1]).size(), 3);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Inzwischen wurde an anderer Stelle geändert: die Schüler der Kurse des "
                                                    "Fachs Bio (A1). Es wurde nichts gespeichert. Soll das Fenster neu "
                                                    "geladen werden?"));
    QVERIFY(!nummern(liste(w, 0)).contains(s));

    // The source course deleted meanwhile: nothing moves, the user is told.
    liste(w, 0)->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMimeData> weg(w->Kurs1_DragRow(0));
    const QStringList davor = Fixture::snapshot("SchKurse");
    Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {k.bio[0]});
    ablegen(w, 1, weg.get());
    QCOMPARE(Fixture::snapshot("SchKurse"), davor);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Inzwischen wurde an anderer Stelle geändert: die Kurse des "
                                                             "Fachs Bio (A1).")));
}

void TestKurslistenA::gescheitertesLesenVerweigert_data()
{
    QTest::addColumn<QString>("liste"); // the subject list, of A1 or A2
    QTest::addColumn<QString>("fach");
    QTest::newRow("A1") << "FachList1" << "Bio";
    QTest::newRow("A2") << "FachList2" << "Spa";
}

void TestKurslistenA::gescheitertesLesenVerweigert()
{
    // The lists read anew after a student was renamed, and that read
    // failed: a drop begun before moves nobody, in either area, and the
    // window offers to read its lists again.
    QFETCH(QString, liste);
    QFETCH(QString, fach);
    TestEnv env;
    anlegen();
    const qint64 spa1 = Db::scalar("SELECT KursNummer FROM Kurse WHERE FachKuerzel = 'Spa' AND KursNr = '1'").toLongLong();
    for (const char *n : {"Sand", "Tal"})
        Fixture::membership(Fixture::student(J, QString::fromLatin1(n), "Vera", "7a"), spa1, J, 5);
    waehle(env, J);
    KurslistenA *w = KurslistenA::instance();
    ::fach(w, qPrintable(liste), fach);
    KursListe *erste = ::liste(w, 0);
    erste->topLevelItem(0)->setSelected(true);
    std::unique_ptr<QMimeData> daten(w->Kurs1_DragRow(0));
    QVERIFY(daten);
    const QStringList vorher = Fixture::snapshot("SchKurse");

    Fixture::damage("SchKurse");
    ProgramSignals::schuelerGespeichert(J);
    QVERIFY(!env.dialogs.texts().filter(QStringLiteral("Datenbankfehler")).isEmpty());
    // The table reads again; the window has not read it since.
    Db::exec("DROP VIEW SchKurse");
    Db::exec("ALTER TABLE SchKurse_heil RENAME TO SchKurse");
    env.dialogs.clear();
    env.dialogs.answers << "Abbruch";
    ablegen(w, 1, daten.get());
    QCOMPARE(Fixture::snapshot("SchKurse"), vorher);
    QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Was dieses Fenster zeigt, konnte nicht vollständig gelesen "
                                                              "werden. Es wurde nichts gespeichert. Soll das Fenster neu "
                                                              "geladen werden?")});
}

void TestKurslistenA::zeilenUndSortierung()
{
    TestEnv env;
    anlegen();
    KurslistenA *w = aufBio(env);
    // Course 2 holds Muster3, Becker4 (status) and Otto5: sorted by name.
    KursListe *l = liste(w, 1);
    // Room for the whole first name; the full name is the tool tip.
    QCOMPARE(spalte(l, 1), (QStringList {"Becker4, Vera", "Muster3, Vera", "Otto5, Vera"}));
    QCOMPARE(l->topLevelItem(0)->toolTip(1), QStringLiteral("Becker4, Vera"));
    QCOMPARE(spalte(l, 2), (QStringList {"7b", "7a", "7c"}));
    QTreeWidgetItem *becker = l->topLevelItem(0);
    QVERIFY(becker->font(1).bold() && !becker->font(2).bold());
    QCOMPARE(becker->foreground(2).color(), Listenzeilen::Inklusion);
    QCOMPARE(becker->background(0).color(), Listenzeilen::Getoent);
    QCOMPARE(l->topLevelItem(1)->background(1).color(), QColor(Qt::white));
    QCOMPARE(l->topLevelItem(2)->background(1).color(), Listenzeilen::Getoent);
    // A click on the class heading sorts by the same key, turned round.
    emit l->header()->sectionClicked(2);
    QCOMPARE(spalte(l, 1), (QStringList {"Otto5, Vera", "Muster3, Vera", "Becker4, Vera"}));
    QVERIFY(l->topLevelItem(2)->font(1).bold());
    QCOMPARE(l->topLevelItem(0)->background(1).color(), Listenzeilen::Getoent);
    emit l->header()->sectionClicked(1);
    QCOMPARE(spalte(l, 1).first(), QStringLiteral("Becker4, Vera"));
}

void TestKurslistenA::spalten()
{
    TestEnv env;
    anlegen();
    waehle(env, J);
    KurslistenA *w = KurslistenA::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QSplitter *teiler = ctl<QSplitter>(w, "Spalten");
    QCOMPARE(teiler->count(), 7);
    for (int i = 1; i <= 6; ++i)
        QVERIFY(w->findChild<QSplitterHandle *>(QStringLiteral("imSplitter%1").arg(i)));
    QCOMPARE(teiler->widget(6), ctl<QFrame>(w, "Rectangle1"));
    // The six lists alike, the panel as narrow as its contents allow.
    QCOMPARE(teiler->sizes(), (QList<int> {170, 170, 170, 170, 170, 170, 100}));
    // Wider and taller: the lists share the room, the panel keeps its width.
    // A window manager answers the resize in its own time (offscreen it is
    // at once).
    const int breite = liste(w, 0)->width();
    w->resize(w->width() + 120, w->height() + 40);
    QTRY_COMPARE(liste(w, 3)->height(), 543 + 40);
    QTRY_VERIFY(liste(w, 0)->width() > breite && liste(w, 5)->width() > breite);
    QCOMPARE(ctl<QFrame>(w, "Rectangle1")->width(), 100);
    QList<int> b = teiler->sizes();
    b[1] = 0;
    teiler->setSizes(b);
    QVERIFY(liste(w, 1)->width() >= 40);
}

// Six courses of 40 with long surnames, in class 10b: at the window's
// size, which fits a screen of 1366 x 768, every list with its scroll bar
// shows each name with the first name's initial and the class whole.
void TestKurslistenA::namenLesbarMitSechsKursenUndBildlauf()
{
    TestEnv env;
    Fixture::yearGroup("Jg10", "10", {{"JahrgWPA1", "Bio"}});
    Fixture::klasse("Jg10", "10b", "b");
    const QStringList nachnamen {"Kahl von Bergen", "Schimmelpfennig", "Wittmann-Koch", "Oberländer", "Zimmermann"};
    for (int i = 1; i <= 6; ++i) {
        const qint64 kurs = Fixture::course("Jg10", 4, "Bio", QString::number(i), "WP4");
        for (int n = 0; n < 40; ++n) {
            const qint64 s = Fixture::student("Jg10", nachnamen.at(n % 5), n % 2 ? "Maximiliane" : "Maximilian", "10b");
            Fixture::choiceI("Jg10", s, 4, {"Bio"});
            Fixture::membership(s, kurs, "Jg10", 4);
        }
    }
    waehle(env, "Jg10");
    KurslistenA *w = KurslistenA::instance();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    fach(w, "FachList1", "Bio");
    // The lists lay out their rows and scroll bars after the events.
    for (int i = 0; i < 6; ++i)
        QTRY_VERIFY(liste(w, i)->verticalScrollBar()->isVisible());
    bild(w, "kurslistena-sechs-kurse");
    QVERIFY2(w->width() <= 1366 - 20 && w->height() <= 768 - 60,
             qPrintable(QStringLiteral("%1 x %2").arg(w->width()).arg(w->height())));
    QList<QTreeWidget *> listen;
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(liste(w, i)->topLevelItemCount(), 40);
        // The names follow the scroll bar once the events in hand are done.
        QTRY_COMPARE(ListenLesbar::abgeschnitten(liste(w, i)), QString());
        listen << liste(w, i);
    }
    // "Maximilian" and "Maximiliane" under one surname never read alike.
    QCOMPARE(ListenLesbar::verwechselbar(listen), QString());
}

void TestKurslistenA::andererJahrgang()
{
    TestEnv env;
    const Kurse k = anlegen();
    Fixture::yearGroup("Jg8", "08", {{"JahrgWPA1", "Bio"}});
    KurslistenA *w = aufBio(env);
    waehle(env, "Jg8");
    // The user's own choice: the window keeps its year group, names it in
    // its title, and the move is stored there without a word of it.
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" – Jahrgang Jg7")));
    const QStringList vorher = Fixture::snapshot("SchKurse");
    const QStringList jg8 = Fixture::snapshotJahrgang("Jg8");
    env.dialogs.clear();
    ziehe(w, 0, {0}, 1);
    QVERIFY(Fixture::snapshot("SchKurse") != vorher);
    QCOMPARE(Fixture::snapshotJahrgang("Jg8"), jg8);
    QVERIFY2(env.dialogs.texts().filter(QRegularExpression(QStringLiteral("anderer Jahrgang|neu öffnen"))).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->Kurs(), k.bio);
}

QTEST_MAIN(TestKurslistenA)
#include "tst_kurslistena.moc"
