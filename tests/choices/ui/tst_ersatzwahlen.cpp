// The substitute-choice window, driven as the user drives it: opened from
// the start window, a subject taken in work, candidates dragged onto the
// working list, drops it must refuse, paging, "umwandeln", "verdoppeln"
// and a year group chosen elsewhere meanwhile.
#include "support/ui/Bedienung.h"
#include "choices/ersatz_fixture.h"

#include "app/ui/Routing.h"
#include "choices/ui/ErsatzListe.h"
#include "choices/ui/Ersatzwahlen.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "common/db/ProgramSignals.h"
#include "common/ui/Farben.h"
#include "masterdata/Katalog.h"
#include "start/ui/Startfenster.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace globalsModule;
using Bedienung::bild;
using Bedienung::ctl;
using Bedienung::klick;
using WahlenITest::kurse;
using WahlenITest::stand;
using WahlenITest::wahlzeile;

class TestErsatzwahlen : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnenUndInArbeitNehmen();
    void zaehlenMitErsatzwahlen();
    void langeNamenLesbar();
    void zweiKandidatenAufDieArbeitsliste();
    void fremdeUndVeralteteDropsAendernNichts();
    void derselbeDropZweimal();
    void dropFuerSchuelerOhneZeile_data();
    void dropFuerSchuelerOhneZeile();
    void umwandelnUndZeigeAlle();
    void profilVerdoppeln();
    void schreibtNurInSeinenJahrgang();
    void gescheitertesLesenSpeichertNichts_data();
    void gescheitertesLesenSpeichertNichts();
    void folgtDerGespeichertenListe();
};

namespace {

Ersatzwahlen *oeffnen(const QString &jahrgang, int area)
{
    Bedienung::waehleImStartfenster(jahrgang);
    return qobject_cast<Ersatzwahlen *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Ersatz"), area)));
}

ErsatzListe *spalte(Ersatzwahlen *w, int i) { return ctl<ErsatzListe>(w, QStringLiteral("Kurs1_%1").arg(i)); }
ErsatzListe *arbeitsliste(Ersatzwahlen *w) { return ctl<ErsatzListe>(w, QStringLiteral("Kurs")); }
QString text(Ersatzwahlen *w, const QString &name) { return ctl<QLabel>(w, name)->text(); }

QStringList koepfe(Ersatzwahlen *w)
{
    QStringList out;
    for (int i = 0; i < 6; ++i)
        out << spalte(w, i)->headerItem()->text(1);
    return out;
}

// The names of a list, "*" after a red row.
QStringList namen(QTreeWidget *l)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *it = l->topLevelItem(r);
        out << it->text(1).section(QLatin1Char(','), 0, 0) + (it->data(0, ErsatzListe::rolleErsatz).toBool() ? "*" : "");
    }
    return out;
}

bool rot(Ersatzwahlen *w, int i)
{
    return ctl<BevelButton>(w, QStringLiteral("inArbeit_%1").arg(i))->faceColour() == Farben::rotFarbe();
}

void inArbeit(Ersatzwahlen *w, int i) { klick(ctl<BevelButton>(w, QStringLiteral("inArbeit_%1").arg(i))); }

void waehle(QTreeWidget *l, const QStringList &wer)
{
    l->clearSelection();
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (wer.contains(l->topLevelItem(r)->text(1).section(QLatin1Char(','), 0, 0)))
            l->topLevelItem(r)->setSelected(true);
}

// A drop on the list, as the toolkit delivers it.
void ablegen(QTreeWidget *ziel, const QMimeData *daten)
{
    QWidget *vp = ziel->viewport();
    QDragEnterEvent rein(QPoint(20, 20), Qt::CopyAction, daten, Qt::LeftButton, {});
    QApplication::sendEvent(vp, &rein);
    QDropEvent e(QPointF(20, 20), Qt::CopyAction, daten, Qt::LeftButton, {});
    QApplication::sendEvent(vp, &e);
}

// What dragging the named students of column i carries (nullptr: nothing).
std::unique_ptr<QMimeData> ziehe(Ersatzwahlen *w, int i, const QStringList &wer)
{
    waehle(spalte(w, i), wer);
    return std::unique_ptr<QMimeData>(spalte(w, i)->ziehen());
}

} // namespace

void TestErsatzwahlen::cleanup()
{
    delete Ersatzwahlen::existing();
    delete Startfenster::existing();
}

void TestErsatzwahlen::oeffnenUndInArbeitNehmen()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    // Brandt's Inf substitute has been taken into account for Bio.
    Db::exec("UPDATE SchWahl_I SET R1 = 3, R3 = 1 WHERE SchNummer = ?", {s.brandt});
    Ersatzwahlen *w = oeffnen("07", 1);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Ersatzwahlen Bereich 1/2"));
    QCOMPARE(w->size(), QSize(982, 648));
    QCOMPARE(w->kua(), QStringLiteral("WP12"));
    QVERIFY(text(w, "StaticText2").startsWith("'Fach bearbeiten' zeigt die Schüler, die das Fach"));
    QCOMPARE(ctl<QPushButton>(w, "PushButton3")->text(), QStringLiteral("Zeige alle Fächer"));
    QVERIFY(ctl<QPushButton>(w, "verdoppeln")->isHidden());
    QVERIFY(!ctl<AutoButton>(w, "lire_3")->isHidden());
    QCOMPARE(koepfe(w), (QStringList {"Bio", "Che", "Inf", "Mus", "Deu", "Eng"}));
    // No subject in work: every column shows its own students.
    QCOMPARE(namen(spalte(w, 0)), QStringList {"Abel"});
    QCOMPARE(namen(spalte(w, 2)), (QStringList {"v.Brandt*", "Conrad"}));
    QCOMPARE(text(w, "SchFach_2"), QStringLiteral("2 Schüler"));
    QCOMPARE(spalte(w, 2)->band(), 2);

    // Inf in work: red button, caption with the subject's name, the other
    // columns list the candidates, the working list the column's students
    // by name only.
    inArbeit(w, 2);
    QCOMPARE(w->ersatzfach(), QStringLiteral("Inf"));
    QVERIFY(rot(w, 2) && !rot(w, 0));
    QCOMPARE(text(w, "Ersatz"), QStringLiteral("Schüler mit Ersatzwahl Informatik"));
    QCOMPARE(arbeitsliste(w)->headerItem()->text(1), QStringLiteral("Inf"));
    QCOMPARE(namen(spalte(w, 0)), QStringList {"Abel"});
    QCOMPARE(namen(spalte(w, 1)), QStringList {"Abel"});
    QCOMPARE(namen(spalte(w, 2)), (QStringList {"v.Brandt*", "Conrad"}));
    QCOMPARE(namen(arbeitsliste(w)), (QStringList {"v.Brandt", "Conrad"}));
    QCOMPARE(Bedienung::spalte(arbeitsliste(w), 2), (QStringList {"", ""}));
    QCOMPARE(text(w, "SchFac"), QStringLiteral("3 (incl. Ersatzwahlen)"));
    QCOMPARE(arbeitsliste(w)->band(), 3);
    bild(w, "ersatzwahlen_bereich12");

    // Brought up again for area 2, the open window keeps its area.
    QCOMPARE(Routing::bringUp(Routing::buttonRoute("Ersatz", 2)), w);
    QCOMPARE(w->scope().art(), 1);
    QCOMPARE(w->ersatzfach(), QStringLiteral("Inf"));

    // Sorting by a click on a heading: the German name order, "von Brandt"
    // under B.
    spalte(w, 2)->header()->sectionClicked(1);
    QCOMPARE(namen(spalte(w, 2)), (QStringList {"v.Brandt*", "Conrad"}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestErsatzwahlen::zaehlenMitErsatzwahlen()
{
    // 12 slots count Mus, 3 hold it as substitute: the working list's band
    // is 15 long, the column's 12.
    TestEnv env;
    Fixture::yearGroup("09", "09", {{"JahrgWP34", "Mus,Deu,Eng,Kun"}});
    Fixture::subject("Mus", "Musik");
    const QList<QPair<QStringList, QList<int>>> zeilen {
        {{"Mus", "Deu", "Eng", "Kun"}, {1, 2, 3, 4}}, {{"Deu", "Mus", "Eng", "Kun"}, {1, 2, 3, 4}},
        {{"Deu", "Eng", "Mus", "Kun"}, {3, 2, 1, 4}}, {{"Deu", "Eng", "Kun", "Mus"}, {1, 4, 3, 2}}};
    for (int i = 0; i < 12; ++i)
        Fixture::choiceI("09", Fixture::student("09", QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), "X"), 2,
                         zeilen.at(i % 4).first, zeilen.at(i % 4).second);
    for (int i = 0; i < 3; ++i)
        Fixture::choiceI("09", Fixture::student("09", QStringLiteral("T%1").arg(i), "X"), 2, {"Deu", "Eng", "Mus", "Kun"});
    Ersatzwahlen *w = oeffnen("09", 2);
    QCOMPARE(w->windowTitle(), QStringLiteral("Ersatzwahlen Bereich 3/4"));
    // Fewer than six subjects: the last columns keep the layout's headings.
    QCOMPARE(koepfe(w), (QStringList {"Mus", "Deu", "Eng", "Kun", "Profil 5", "Profil 6"}));
    inArbeit(w, 0);
    QCOMPARE(text(w, "SchFac"), QStringLiteral("15 (incl. Ersatzwahlen)"));
    QCOMPARE(text(w, "SchFach_0"), QStringLiteral("12 Schüler"));
    QCOMPARE(arbeitsliste(w)->band(), 15);
    QCOMPARE(spalte(w, 0)->band(), 12);
    QCOMPARE(text(w, "SchFach_4"), QStringLiteral("0 Schüler"));
    QCOMPARE(namen(spalte(w, 0)).count(QStringLiteral("S00")), 1);
    QCOMPARE(namen(spalte(w, 0)).filter(QStringLiteral("*")).size(), 6);
}

void TestErsatzwahlen::langeNamenLesbar()
{
    // Long names were cut in the 95-pixel name column while the class stood
    // both after the name and in its own column: the name column shows the
    // name alone (the whole label in its tool tip), as wide as the longest
    // name (bold for an inclusion student), the class column as wide as
    // its classes, and the list scrolls sideways.
    TestEnv env;
    ErsatzTest::sek1();
    const qint64 lang = Fixture::student("07", "Schmidt-Rottluff", "Maximiliane-Alexandra", "7b", "I");
    Fixture::choiceI("07", lang, 1, {"Bio", "Deu", "Inf"});
    Ersatzwahlen *w = oeffnen("07", 1);
    ErsatzListe *bio = spalte(w, 0);
    QTRY_VERIFY(bio->horizontalScrollBar()->isVisible());
    bild(w, "ersatzwahlen_lange_namen");
    const QStringList label {"Abel, Anna(7a)", "v.Brandt, Ben(7b)", "Schmidt-Rottluff, Maximiliane-Alexandra(7b)"};
    QCOMPARE(Bedienung::spalte(bio, 1), (QStringList {"Abel, Anna", "v.Brandt, Ben", "Schmidt-Rottluff, Maximiliane-Alexandra"}));
    QCOMPARE(Bedienung::spalte(bio, 2), (QStringList {"7a", "7b", "7b"}));
    for (int z = 0; z < 3; ++z) {
        QCOMPARE(bio->topLevelItem(z)->toolTip(1), label.at(z));
        for (int c : {1, 2})
            QVERIFY2(Bedienung::nichtLesbar(bio, z, c, c == 1 && z == 2).isEmpty(),
                     qPrintable(Bedienung::nichtLesbar(bio, z, c, c == 1 && z == 2)));
    }
    // A column of short names fills its list without a scroll bar.
    ErsatzListe *che = spalte(w, 1);
    QVERIFY(!che->horizontalScrollBar()->isVisible());
    QCOMPARE(che->header()->sectionPosition(2) + che->columnWidth(2), che->viewport()->width());

    // Inf in work: the working list takes the names whole, at first without
    // class, then after a drop with it; sorted, the names stay whole.
    inArbeit(w, 2);
    QCOMPARE(Bedienung::spalte(arbeitsliste(w), 1), QStringList {"Conrad, Clara"});
    QCOMPARE(Bedienung::spalte(arbeitsliste(w), 2), QStringList {""});
    QCOMPARE(arbeitsliste(w)->topLevelItem(0)->toolTip(1), QStringLiteral("Conrad, Clara(7a)"));
    auto daten = ziehe(w, 0, {"Schmidt-Rottluff"});
    QVERIFY(daten);
    ablegen(arbeitsliste(w), daten.get());
    arbeitsliste(w)->header()->sectionClicked(1);
    QCOMPARE(namen(arbeitsliste(w)), (QStringList {"Conrad", "Schmidt-Rottluff*"}));
    QCOMPARE(Bedienung::spalte(arbeitsliste(w), 2), (QStringList {"7a", "7b"}));
    QCOMPARE(arbeitsliste(w)->topLevelItem(1)->toolTip(1), label.at(2));
    QTRY_VERIFY2(Bedienung::nichtLesbar(arbeitsliste(w), 1, 1, true).isEmpty(),
             qPrintable(Bedienung::nichtLesbar(arbeitsliste(w), 1, 1, true)));
    // Bio, with short names left, fills its list again.
    QTRY_VERIFY(!spalte(w, 0)->horizontalScrollBar()->isVisible());
    QCOMPARE(spalte(w, 0)->header()->sectionPosition(2) + spalte(w, 0)->columnWidth(2), spalte(w, 0)->viewport()->width());
    bild(w, "ersatzwahlen_lange_namen_in_arbeit");
}

void TestErsatzwahlen::zweiKandidatenAufDieArbeitsliste()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    const qint64 ernst = Fixture::student("07", "Ernst", "Emil", "7b");
    Fixture::choiceI("07", ernst, 1, {"Bio", "Deu", "Inf"});
    Ersatzwahlen *w = oeffnen("07", 1);
    inArbeit(w, 2);
    QCOMPARE(namen(spalte(w, 0)), (QStringList {"Abel", "v.Brandt", "Ernst"}));

    // Abel and Ernst dragged from Bio onto the working list: Inf counts for
    // them now, Bio is their substitute; they leave Bio for the base
    // course of Inf.
    auto daten = ziehe(w, 0, {"Abel", "Ernst"});
    QVERIFY(daten);
    ablegen(arbeitsliste(w), daten.get());
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Bio/3 Che/2 Inf/1 Mus/4"));
    QCOMPARE(wahlzeile(ernst), QStringLiteral("Bio/3 Deu/2 Inf/1 /0"));
    QCOMPARE(wahlzeile(s.brandt), QStringLiteral("Bio/1 Mus/2 Inf/3 Che/4"));
    QCOMPARE(kurse(s.abel), (QStringList {"Che/0", "Inf/0"}));
    QCOMPARE(kurse(ernst), QStringList {"Inf/0"});
    QVERIFY(WahlenITest::groessenStimmen());
    QCOMPARE(namen(spalte(w, 0)), QStringList {"v.Brandt"});
    QCOMPARE(namen(arbeitsliste(w)), (QStringList {"Abel*", "Conrad", "Ernst*"}));
    QCOMPARE(namen(spalte(w, 2)), namen(arbeitsliste(w)));

    // Brandt dropped on the column in work goes the same way.
    daten = ziehe(w, 0, {"v.Brandt"});
    ablegen(spalte(w, 2), daten.get());
    QCOMPARE(wahlzeile(s.brandt), QStringLiteral("Bio/3 Mus/2 Inf/1 Che/4"));
    QCOMPARE(kurse(s.brandt), (QStringList {"Inf/0", "Mus/0"}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestErsatzwahlen::fremdeUndVeralteteDropsAendernNichts()
{
    TestEnv env;
    ErsatzTest::sek1();
    const qint64 andere = ErsatzTest::sek1("08").abel;
    Ersatzwahlen *w = oeffnen("07", 1);
    const QStringList vorher = stand();

    // No subject in work: nothing to drag, and no list takes a drop.
    QVERIFY(!ziehe(w, 0, {"Abel"}));
    inArbeit(w, 2);
    const auto ausBio = ziehe(w, 0, {"Abel"});
    QVERIFY(ausBio);
    // From the column in work nothing is dragged.
    QVERIFY(!ziehe(w, 2, {"Conrad"}));

    // Text from another program, and data of another window's kind.
    QMimeData fremd;
    fremd.setText(QString::number(andere));
    fremd.setData(KursListe().format(), ausBio->data(Ersatzwahlen::format()));
    ablegen(arbeitsliste(w), &fremd);
    ablegen(spalte(w, 2), &fremd);
    // A column that does not show the subject in work takes nothing.
    ablegen(spalte(w, 1), ausBio.get());
    // After paging the Bio column shows Che: the drag is stale.
    klick(ctl<AutoButton>(w, "lire_2"));
    QCOMPARE(koepfe(w), (QStringList {"Che", "Inf", "Mus", "Deu", "Eng", "Kun"}));
    QVERIFY(rot(w, 1));
    ablegen(arbeitsliste(w), ausBio.get());
    ablegen(spalte(w, 1), ausBio.get());
    // The column that showed Inf before paging takes nothing either.
    ablegen(spalte(w, 2), ausBio.get());
    klick(ctl<AutoButton>(w, "lire_1"));
    QCOMPARE(koepfe(w).first(), QStringLiteral("Bio"));
    // With no subject in work again, the old drag finds no list.
    klick(ctl<QPushButton>(w, "PushButton3"));
    QVERIFY(w->ersatzfach().isEmpty());
    QCOMPARE(text(w, "Ersatz"), QString());
    QCOMPARE(arbeitsliste(w)->topLevelItemCount(), 0);
    ablegen(arbeitsliste(w), ausBio.get());
    ablegen(spalte(w, 2), ausBio.get());

    QCOMPARE(stand(), vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestErsatzwahlen::derselbeDropZweimal()
{
    // Abel's drag from Bio dropped on the working list, then the same drag
    // dropped again: his roles do not go back, and he stays in Inf once.
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    Ersatzwahlen *w = oeffnen("07", 1);
    inArbeit(w, 2);
    const auto daten = ziehe(w, 0, {"Abel"});
    QVERIFY(daten);
    ablegen(arbeitsliste(w), daten.get());
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Bio/3 Che/2 Inf/1 Mus/4"));
    const QStringList einmal = stand();
    ablegen(arbeitsliste(w), daten.get());
    ablegen(spalte(w, 2), daten.get());
    QCOMPARE(stand(), einmal);
    QCOMPARE(kurse(s.abel), (QStringList {"Che/0", "Inf/0"}));
    QCOMPARE(namen(arbeitsliste(w)), (QStringList {"Abel*", "Conrad"}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestErsatzwahlen::dropFuerSchuelerOhneZeile_data()
{
    QTest::addColumn<bool>("vorher"); // his row gone before the window opened
    QTest::addColumn<QString>("zeile"); // his row in the Bio column
    QTest::newRow("gelöscht, nachdem das Fenster ihn zeigte") << false << "Abel";
    QTest::newRow("schon beim Öffnen ohne Schülerzeile") << true << "";
}

void TestErsatzwahlen::dropFuerSchuelerOhneZeile()
{
    // Abel's student row is gone (his choice row stays, as an import or
    // another program leaves it): a drop of him onto Inf writes nothing and
    // makes no Inf base course with him as its only member.
    QFETCH(bool, vorher);
    QFETCH(QString, zeile);
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    const QString loeschen = QStringLiteral("DELETE FROM Schueler WHERE SchNummer = %1").arg(s.abel);
    if (vorher)
        Db::exec(loeschen);
    Ersatzwahlen *w = oeffnen("07", 1);
    inArbeit(w, 2);
    const auto daten = ziehe(w, 0, {zeile});
    QVERIFY(daten);
    if (!vorher)
        Db::exec(loeschen);
    const QStringList davor = stand();
    env.dialogs.answers << "Neu laden";
    ablegen(arbeitsliste(w), daten.get());
    QCOMPARE(stand(), davor);
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Inf'"), 0);
    QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: der Schüler Nr. %1. "
                                                              "Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?")
                                                   .arg(s.abel)});
}

void TestErsatzwahlen::umwandelnUndZeigeAlle()
{
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    Db::exec("UPDATE SchWahl_I SET R1 = 3, R3 = 1 WHERE SchNummer = ?", {s.abel});
    Ersatzwahlen *w = oeffnen("07", 1);
    klick(ctl<AutoButton>(w, "lire_3"));
    QCOMPARE(w->fAnzahl(), 1);
    inArbeit(w, 1);
    const QStringList arbeit = namen(arbeitsliste(w));

    // Cancelled: nothing changes, the view stays.
    klick(ctl<QPushButton>(w, "PushButton4"));
    QCOMPARE(env.dialogs.shown.last().text, QStringLiteral("Sollen die Ersatzwahlen des Jahrgangs 07 wirklich in Erstwahlen umgewandelt werden?"));
    QCOMPARE(env.dialogs.shown.last().buttons, (QStringList {"Eintragen", "Abbruch"}));
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Bio/3 Che/2 Inf/1 Mus/4"));
    QCOMPARE(w->ersatzfach(), QStringLiteral("Inf"));

    const QStringList kurseVorher = Fixture::snapshot("SchKurse");
    env.dialogs.answers = QStringList {"Eintragen"};
    klick(ctl<QPushButton>(w, "PushButton4"));
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Inf/1 Che/2 Bio/3 Mus/4"));
    QCOMPARE(Fixture::snapshot("SchKurse"), kurseVorher);
    // First page, no subject in work; the working list keeps its rows.
    QVERIFY(w->ersatzfach().isEmpty());
    QCOMPARE(w->fAnzahl(), 0);
    QCOMPARE(koepfe(w).first(), QStringLiteral("Bio"));
    for (int i = 0; i < 6; ++i)
        QVERIFY(!rot(w, i));
    QCOMPARE(namen(arbeitsliste(w)), arbeit);
    QCOMPARE(arbeitsliste(w)->band(), 0);
    // The substitute taken into account stands in slot 1 now: unmarked.
    QCOMPARE(namen(spalte(w, 2)), (QStringList {"Abel", "Conrad"}));
}

void TestErsatzwahlen::profilVerdoppeln()
{
    TestEnv env;
    const auto o = ErsatzTest::profile();
    Ersatzwahlen *w = oeffnen("Q1", 8);
    QPointer<Ersatzwahlen> offen(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Schüler in den Profilen und ihre Ersatzwahlen"));
    QCOMPARE(w->kua(), QStringLiteral("P"));
    QVERIFY(!ctl<QPushButton>(w, "verdoppeln")->isHidden());
    QVERIFY(ctl<AutoButton>(w, "lire_0")->isHidden());
    QCOMPARE(ctl<QPushButton>(w, "PushButton3")->text(), QStringLiteral("Zeige alle Profile"));
    // Role 2 does not count: Bio's band holds Emde and Gross.
    QCOMPARE(text(w, "SchFach_0"), QStringLiteral("2 Schüler"));

    // Without a profile in work the doubling is refused; the window stays.
    klick(ctl<QPushButton>(w, "verdoppeln"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Bitte zuerst mit 'Profil bearbeiten' ein Profil in Arbeit nehmen."));
    QVERIFY(offen);

    inArbeit(w, 0);
    QCOMPARE(text(w, "Ersatz"), QStringLiteral("Schüler mit Ersatzwahl Biologie"));
    QCOMPARE(namen(spalte(w, 0)), (QStringList {"Emde", "Groß*"}));
    QCOMPARE(namen(spalte(w, 1)), QStringList {"Fink"});
    bild(w, "ersatzwahlen_profile");

    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Verdoppeln"};
    klick(ctl<QPushButton>(w, "verdoppeln"));
    QCOMPARE(env.dialogs.shown.first().text, QStringLiteral("Soll das Profil Bio des Jahrgangs Q1 wirklich verdoppelt werden?"));
    QCOMPARE(env.dialogs.shown.first().explanation, QString());
    QTRY_VERIFY(!offen);
    QCOMPARE(wahlzeile(o.emde, 8, "Q1"), QStringLiteral("Bio/1 Che/2 Bix/3 /4"));
    QCOMPARE(wahlzeile(o.gross, 8, "Q1"), QStringLiteral("Che/2 Bio/1 Phy/3 /0"));

    // Opened again, the double is the first profile.
    w = oeffnen("Q1", 8);
    QCOMPARE(koepfe(w).mid(0, 4), (QStringList {"Bix", "Bio", "Che", "Phy"}));
    inArbeit(w, 1);
    env.dialogs.answers = QStringList {"Verdoppeln"};
    klick(ctl<QPushButton>(w, "verdoppeln"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Profilkürzel Bix wird schon benutzt."));
    QVERIFY(Ersatzwahlen::existing());
}

void TestErsatzwahlen::schreibtNurInSeinenJahrgang()
{
    TestEnv env;
    ErsatzTest::sek1();
    ErsatzTest::sek1("08");
    Ersatzwahlen *w = oeffnen("07", 1);
    inArbeit(w, 2);
    const auto daten = ziehe(w, 0, {"Abel"});
    Bedienung::waehleImStartfenster("08");
    env.dialogs.clear();
    // The user's own choice: the drop and the button work on 07, the year
    // group the window shows and names in its title; 08 keeps its own.
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" – Jahrgang 07")));
    const QStringList vorher = stand();
    const QStringList acht = Fixture::snapshotJahrgang("08");
    env.dialogs.answers = QStringList {"Eintragen"};
    ablegen(arbeitsliste(w), daten.get());
    klick(ctl<QPushButton>(w, "PushButton4"));
    QVERIFY(stand() != vorher);
    QCOMPARE(Fixture::snapshotJahrgang("08"), acht);
    QVERIFY2(env.dialogs.texts().filter(QRegularExpression(QStringLiteral("anderer Jahrgang|neu öffnen"))).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
}

void TestErsatzwahlen::gescheitertesLesenSpeichertNichts_data()
{
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("inArbeit"); // the column taken in work
    QTest::addColumn<int>("von");      // the candidate's column
    QTest::addColumn<QString>("wer");
    QTest::newRow("Bereich 1/2") << "07" << 1 << 2 << 0 << "Abel";
    QTest::newRow("Profile") << "Q1" << 8 << 0 << 1 << "Fink";
}

void TestErsatzwahlen::gescheitertesLesenSpeichertNichts()
{
    // A candidate's drag begun; the window reads its rows anew (students
    // changed elsewhere) while another program holds the database: the
    // drop then writes nothing over rows it could not read, and says so.
    QFETCH(QString, jahrgang);
    QFETCH(int, area);
    QFETCH(int, inArbeit);
    QFETCH(int, von);
    QFETCH(QString, wer);
    TestEnv env;
    if (area == 8)
        ErsatzTest::profile();
    else
        ErsatzTest::sek1();
    Ersatzwahlen *w = oeffnen(jahrgang, area);
    ::inArbeit(w, inArbeit);
    const auto daten = ziehe(w, von, {wer});
    QVERIFY(daten);
    {
        ForeignLock sperre(env);
        ProgramSignals::schuelerGespeichert(jahrgang);
    }
    QVERIFY(!env.dialogs.texts().filter(QStringLiteral("Datenbankfehler")).isEmpty());
    const QStringList vorher = Fixture::snapshot("SchWahl_I") + Fixture::snapshot("SchKurse");
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Abbruch"};
    ablegen(arbeitsliste(w), daten.get());
    QCOMPARE(Fixture::snapshot("SchWahl_I") + Fixture::snapshot("SchKurse"), vorher);
    QCOMPARE(env.dialogs.texts(), QStringList {"Was dieses Fenster zeigt, konnte nicht vollständig gelesen werden. Es wurde "
                                               "nichts gespeichert. Soll das Fenster neu geladen werden?"});
}

void TestErsatzwahlen::folgtDerGespeichertenListe()
{
    // Inf in work; Deu gets the code Dts in the catalogue: the columns show
    // the stored list at once, Inf stays in work, and a drop goes through.
    TestEnv env;
    const auto s = ErsatzTest::sek1();
    Ersatzwahlen *w = oeffnen("07", 1);
    inArbeit(w, 2);
    QVERIFY(Katalog::umbenennen("Deu", "Dts"));
    QCOMPARE(koepfe(w), (QStringList {"Bio", "Che", "Inf", "Mus", "Dts", "Eng"}));
    QCOMPARE(w->ersatzfach(), QStringLiteral("Inf"));
    QVERIFY(rot(w, 2));
    const auto daten = ziehe(w, 0, {"Abel"});
    QVERIFY(daten);
    env.dialogs.clear();
    ablegen(arbeitsliste(w), daten.get());
    QCOMPARE(wahlzeile(s.abel), QStringLiteral("Bio/3 Che/2 Inf/1 Mus/4"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
}

QTEST_MAIN(TestErsatzwahlen)
#include "tst_ersatzwahlen.moc"
