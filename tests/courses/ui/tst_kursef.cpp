// The course set-up window of an area driven like a user would: opened from
// the menu and the start window, a subject chosen, courses set up, teachers
// stored, students taken back, the course overview printed.
#include "support/TestEnv.h"

#include "app/ui/Routing.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/ui/AutoButton.h"
#include "common/ui/ScopeGuard.h"
#include "courses/Kurssatz.h"
#include "courses/ui/KurseF.h"
#include "masterdata/Katalog.h"
#include "masterdata/LehrerDaten.h"
#include "start/YearGroupChoice.h"
#include "courses/ui/kurse_fenster.h"

#include <QtTest>

using namespace globalsModule;
using namespace KurseFenster;

class TestKurseF : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnenNachBereich();
    void fehlendeNamenInEinerMeldung_data();
    void fehlendeNamenInEinerMeldung();
    void fachZeigen();
    void nurBasiskursOderKeinKurs();
    void kurseEinrichten();
    void gescheitertesLadenRichtetNichtsEin();
    void lehrerSpeichern();
    void folgtAenderungenAnderswo();
    void umbenanntesFachBehaeltEingaben_data();
    void umbenanntesFachBehaeltEingaben();
    void lehrerWieImVerzeichnis();
    void kurseMitLuecke();
    void kurseLeeren();
    void kurseLeerenGrosserBereich();
    void wahlenZuruecksetzen();
    void bleibtBeiSeinemBereich();
    void andererJahrgang();
    void eigenesSpeichernFragtNicht();
    void kursuebersichtDrucken();
    void hilfetext();
};

namespace {
const QString J = QStringLiteral("Jg10");

// A lower-secondary year group with lists for areas 1, 2, 7 and the large
// area, the catalogue names and a class (so choosing it says nothing).
void jahrgangAnlegen()
{
    Fixture::yearGroup(J, "10", {{"JahrgWP12", "Deu, Mat, Bio"}, {"JahrgWP34", "Frz"}, {"JahrgSport", "Fus"}, {"JahrgVS", "Phy"}});
    Fixture::klasse(J, "10a", "a");
    Fixture::subject("Deu", "Deutsch", 3);
    Fixture::subject("Mat", "Mathematik", 3);
    Fixture::subject("Bio", "Biologie", 3);
    Fixture::subject("Frz", "Französisch", 3);
    Fixture::subject("Phy", "Physik", 3);
    Fixture::subject("Fus", "Fußball", 7);
    // The teachers the tests type: a course teacher is one of the register.
    for (const char *lehrer : {"MUE", "SCH", "KLE", "FUE", "NEU"})
        Fixture::teacher(lehrer, "Herr", lehrer);
}

void waehle(const QString &jahrgang)
{
    YearGroupChoice::makeCurrent(jahrgang);
    QCOMPARE(Jhrg, jahrgang);
}

KurseF *oeffne(const char *array, int index)
{
    return qobject_cast<KurseF *>(Routing::bringUp(Routing::buttonRoute(QString::fromLatin1(array), index)));
}


QStringList sichtbareKurse(KurseF *w)
{
    QStringList out;
    for (int i = 0; i < 10; ++i)
        if (w->GK(i)->isVisibleTo(w))
            out << w->GK(i)->text() + QLatin1Char('/') + w->GKS(i)->text() + QLatin1Char('/') + w->GKL(i)->text()
                       + QLatin1Char('/') + w->GKBl(i)->text();
    return out;
}

QStringList kursNummern(const QString &fach, int area)
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows("SELECT KursNr FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = ? AND Art = ? "
                                               "ORDER BY CAST(KursNr AS INTEGER)",
                                               {J, fach, area}))
        out << r.at(0).toString();
    return out;
}

// Deu in area 1 with its base course and courses 1 to 3, choices of every
// slot; Deu also in area 2 with a course that no action of area 1 touches.
struct DeuKurse {
    qint64 basis, k1, k2, k3, fremd;
};
DeuKurse deuAnlegen()
{
    DeuKurse k;
    k.basis = Fixture::course(J, 1, "Deu", "0", "WP12");
    k.k1 = Fixture::course(J, 1, "Deu", "1", "WP12", 3, 2, {{"LehrerKuerzel", "MUE"}});
    k.k2 = Fixture::course(J, 1, "Deu", "2", "WP12", 15);
    k.k3 = Fixture::course(J, 1, "Deu", "3", "WP12");
    k.fremd = Fixture::course(J, 2, "Deu", "1", "WP34", 0, 2, {{"LehrerKuerzel", "ALT"}});
    const QList<QStringList> wahlen {{"Deu", "Mat"}, {"Mat", "Deu"}, {"Mat", "Bio", "Deu"}, {"Mat", "Bio", "Che", "deu"},
                                     {"Deu", "Bio"}, {"Bio", "Mat"}, {"Deu", "Mat"}};
    for (int i = 0; i < wahlen.size(); ++i) {
        const qint64 s = Fixture::student(J, QStringLiteral("Sch%1").arg(i), QStringLiteral("X"), "10a");
        Fixture::choiceI(J, s, 1, wahlen.at(i));
        if (i < 2)
            Fixture::membership(s, k.k1, J, 1);
        else if (i == 4)
            Fixture::membership(s, k.k2, J, 1);
    }
    Db::exec("UPDATE Kurse SET KursSchZ = 9 WHERE KursNummer = ?", {k.k2});
    return k;
}
// The window on Deu of area 1, with Deu's courses.
KurseF *aufDeu(DeuKurse &k)
{
    jahrgangAnlegen();
    k = deuAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    fachWaehlen(w, "Deu");
    return w;
}
} // namespace

void TestKurseF::cleanup()
{
    delete KurseF::existing();
}

void TestKurseF::oeffnenNachBereich()
{
    TestEnv env;
    jahrgangAnlegen();
    waehle(J);
    // "Wahlen II": the large area of a lower-secondary year group is 6; only
    // the first-choice count shows.
    KurseF *w = qobject_cast<KurseF *>(Routing::bringUp(Routing::menuRoute("KurseFaecher14")));
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Fächer / Kurse / Lehrer"));
    QCOMPARE(w->size(), QSize(630, 455));
    QCOMPARE(w->scope().art(), 6);
    QCOMPARE(w->Tabelle(), QStringLiteral("SchWahl_II"));
    QCOMPARE(w->KuA(), QStringLiteral("K"));
    auto *liste = ctl<QTreeWidget>(w, "FachList");
    QCOMPARE(liste->topLevelItemCount(), 1);
    QCOMPARE(liste->topLevelItem(0)->text(0), QStringLiteral("Phy"));
    QCOMPARE(liste->topLevelItem(0)->text(1), QStringLiteral("Physik"));
    QCOMPARE(liste->columnWidth(0), 0);
    QCOMPARE(liste->headerItem()->text(1), QStringLiteral("Fächer"));
    QVERIFY(liste->selectedItems().isEmpty());
    QVERIFY(ctl<QLabel>(w, "SchW1")->isVisible() && ctl<QLabel>(w, "StaticText2")->isVisible());
    for (const char *n : {"StaticText8", "SchW2", "StaticText9", "SchE1", "StaticText10", "SchE2"})
        QVERIFY2(!ctl<QLabel>(w, QLatin1String(n))->isVisible(), n);
    QCOMPARE(ctl<QPushButton>(w, "WahlReset")->text(), QStringLiteral(" Reset der Wahlen"));
    QVERIFY(ctl<QCheckBox>(w, "Vorschau1")->isChecked());
    QVERIFY(!ctl<QCheckBox>(w, "alle")->isChecked());
    QVERIFY(w->GK(0)->isReadOnly() && !w->GKL(0)->isReadOnly());
    QVERIFY(w->GK(9) && !w->GK(10));

    // Closed, then "Kurse einrichten" of area 1: a new window with every count.
    ctl<QCheckBox>(w, "alle")->setChecked(true);
    klick(ctl<AutoButton>(w, "AusgangWin"));
    QTRY_VERIFY(!KurseF::existing());
    w = oeffne("KurseEinr", 1);
    QVERIFY(w);
    QCOMPARE(w->scope().art(), 1);
    QCOMPARE(w->KuA(), QStringLiteral("WP12"));
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->topLevelItemCount(), 3);
    for (const char *n : {"StaticText8", "SchW2", "StaticText9", "SchE1", "StaticText10", "SchE2"})
        QVERIFY2(ctl<QLabel>(w, QLatin1String(n))->isVisible(), n);
    QVERIFY(!ctl<QCheckBox>(w, "alle")->isChecked());

    // Any opener while it is open brings the same window; "Sportwahl" works
    // on area 3/4, the start window's sport column on sport.
    QCOMPARE(qobject_cast<KurseF *>(Routing::bringUp(Routing::menuRoute("KurseFaecher34"))), w);
    QCOMPARE(w->scope().art(), 2);
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->topLevelItem(0)->text(0), QStringLiteral("Frz"));
    QCOMPARE(oeffne("KurseEinr", 7), w);
    QCOMPARE(w->KuA(), QStringLiteral("S"));
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->topLevelItem(0)->text(1), QStringLiteral("Fußball"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseF::fehlendeNamenInEinerMeldung_data()
{
    QTest::addColumn<QString>("liste");        // the list of area 1/2
    QTest::addColumn<QStringList>("fehlende"); // the codes named, in list order
    QTest::newRow("three codes the catalogue lacks") << "Deu, Xaa, Mat, Xbb, Xcc" << QStringList {"Xaa", "Xbb", "Xcc"};
    QTest::newRow("eighteen, as a new year group has") << "F01, F02, F03, F04, F05, F06, F07, F08, F09, F10, F11, "
                                                          "F12, F13, F14, F15, F16, F17, F18"
                                                       << QStringList {"F01", "F02", "F03", "F04", "F05", "F06",
                                                                       "F07", "F08", "F09", "F10", "F11", "F12",
                                                                       "F13", "F14", "F15", "F16", "F17", "F18"};
    QTest::newRow("one") << "Deu, Xaa" << QStringList {"Xaa"};
    QTest::newRow("none") << "Deu, Mat" << QStringList {};
}

void TestKurseF::fehlendeNamenInEinerMeldung()
{
    // The window opened on a list whose codes the catalogue lacks: one
    // message names them all, with where names are entered.
    QFETCH(QString, liste);
    QFETCH(QStringList, fehlende);
    TestEnv env;
    jahrgangAnlegen();
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = ? WHERE Jahrgang = ?", {liste, J});
    waehle(J);
    env.dialogs.clear();
    KurseF *w = oeffne("KurseEinr", 1);
    QVERIFY(w);
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->topLevelItemCount(), liste.split(", ").size());
    if (fehlende.isEmpty()) {
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(" | ")));
        return;
    }
    QStringList zeilen;
    for (const QString &code : fehlende)
        zeilen << QStringLiteral("Konnte den Fachnamen zu '%1' nicht finden.").arg(code);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().startsWith("Datenfehler\n\nJahrgang " + J + ":\n" + zeilen.join('\n') + "\n\nDie Fachnamen werden im "
                                                                                      "ersten Menü"),
             qPrintable(env.dialogs.lastText()));
}

void TestKurseF::fachZeigen()
{
    TestEnv env;
    DeuKurse k;
    KurseF *w = aufDeu(k);
    QCOMPARE(text(w, "Fachnam"), QStringLiteral("Deutsch"));
    QCOMPARE(ctl<QLineEdit>(w, "KurseGK")->text(), QStringLiteral("3"));
    // Wahl 1: Sch0, Sch4, Sch6; Wahl 2: Sch1; Ersatz 1: Sch2; Ersatz 2: Sch3.
    QCOMPARE(text(w, "SchW1"), QStringLiteral("3"));
    QCOMPARE(text(w, "SchW2"), QStringLiteral("1"));
    QCOMPARE(text(w, "SchE1"), QStringLiteral("1"));
    QCOMPARE(text(w, "SchE2"), QStringLiteral("1"));
    QCOMPARE(text(w, "SchnittFach"), QStringLiteral("2")); // 6 over 3 courses
    // The stored size 9 of course 2 is its one member now.
    QCOMPARE(sichtbareKurse(w), (QStringList {"Deu1/2/MUE/3", "Deu2/1//15", "Deu3/0//0"}));
    QCOMPARE(Fixture::rows("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?", {k.k2}).value(0).value(0).toInt(), 1);
    QVERIFY(!w->GKS(3)->isVisibleTo(w) && !w->GKL(9)->isVisibleTo(w));
    bild(w, "kursef-fach-gewaehlt");

    // A cleared selection leaves the display.
    ctl<QTreeWidget>(w, "FachList")->clearSelection();
    QCOMPARE(text(w, "SchW1"), QStringLiteral("3"));
    QCOMPARE(w->Fachkuerzl(), QStringLiteral("Deu"));
    // A refresh without a selection empties it.
    w->Eintrag();
    QCOMPARE(text(w, "SchW1"), QString());
    QCOMPARE(sichtbareKurse(w).size(), 10);
}

void TestKurseF::nurBasiskursOderKeinKurs()
{
    // No average divides by zero: with the base course alone or no course
    // at all there is no average and there are 0 courses.
    TestEnv env;
    jahrgangAnlegen();
    Fixture::course(J, 1, "Mat", "0", "WP12");
    Fixture::choiceI(J, Fixture::student(J, "A", "X"), 1, {"Mat", "Bio"});
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    for (const char *fach : {"Mat", "Bio"}) {
        fachWaehlen(w, QString::fromLatin1(fach));
        QCOMPARE(ctl<QLineEdit>(w, "KurseGK")->text(), QStringLiteral("0"));
        QCOMPARE(text(w, "SchnittFach"), QString());
        QCOMPARE(sichtbareKurse(w), QStringList {});
    }
    QCOMPARE(text(w, "SchW2"), QStringLiteral("1"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseF::kurseEinrichten()
{
    TestEnv env;
    jahrgangAnlegen();
    const DeuKurse k = deuAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    auto *anzahl = ctl<QLineEdit>(w, "KurseGK");
    auto *knopf = ctl<QPushButton>(w, "KurseEinrichten");

    // No subject chosen: no course, and the user is told.
    const QStringList vorher = Fixture::snapshot("Kurse");
    tippen(anzahl, "4");
    klick(knopf);
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(env.dialogs.texts(), QStringList {"Bitte zuerst ein Fach auswählen."});
    env.dialogs.clear();

    fachWaehlen(w, "Deu");
    tippen(anzahl, "5");
    klick(knopf);
    QCOMPARE(kursNummern("Deu", 1), (QStringList {"0", "1", "2", "3", "4", "5"}));
    QCOMPARE(anzahl->text(), QStringLiteral("5"));
    QCOMPARE(sichtbareKurse(w).size(), 5);

    // Down to 1: 5, 4 and 3 go, course 2 holds a student.
    tippen(anzahl, "1");
    klick(knopf);
    QCOMPARE(env.dialogs.texts(), QStringList {"Es sind noch Schüler im Kurs 2 !   Vorher löschen."});
    QCOMPARE(kursNummern("Deu", 1), (QStringList {"0", "1", "2"}));
    QCOMPARE(anzahl->text(), QStringLiteral("2"));

    // Above the limit: refused, nothing changed.
    env.dialogs.clear();
    tippen(anzahl, "30");
    klick(knopf);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Ein Fach kann höchstens 24 Kurse haben"));
    QCOMPARE(kursNummern("Deu", 1), (QStringList {"0", "1", "2"}));
    QCOMPARE(anzahl->text(), QStringLiteral("2"));

    // A subject without any course: base course and courses 1 to 12; the
    // window shows ten of them and the number 12.
    fachWaehlen(w, "Bio");
    tippen(anzahl, "12");
    klick(knopf);
    QCOMPARE(kursNummern("Bio", 1).size(), 13);
    QCOMPARE(anzahl->text(), QStringLiteral("12"));
    QCOMPARE(sichtbareKurse(w).size(), 10);
    QCOMPARE(w->GK(9)->text(), QStringLiteral("Bio10"));
    // Area 2's course of Deu was not touched.
    QCOMPARE(Fixture::count("Kurse", "KursNummer = ?", {k.fremd}), 1);
}

void TestKurseF::gescheitertesLadenRichtetNichtsEin()
{
    // The subject chosen while another program holds the database: the
    // window shows no courses, and "Kurse einrichten" does not take that
    // for the number wanted (it would delete the empty course 3); it loads
    // again first.
    TestEnv env;
    jahrgangAnlegen();
    deuAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    {
        ForeignLock sperre(env);
        fachWaehlen(w, "Deu");
    }
    QVERIFY(!env.dialogs.texts().filter(QStringLiteral("Datenbankfehler")).isEmpty());
    env.dialogs.clear();
    env.dialogs.answers << "Neu laden";
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Was dieses Fenster zeigt, konnte nicht vollständig gelesen werden. Es wurde "
                                               "nichts gespeichert. Soll das Fenster neu geladen werden?"});
    QCOMPARE(kursNummern("Deu", 1), (QStringList {"0", "1", "2", "3"}));
    QCOMPARE(text(w, "KurseGK"), QStringLiteral("3"));
}

void TestKurseF::lehrerSpeichern()
{
    TestEnv env;
    jahrgangAnlegen();
    const DeuKurse k = deuAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    // Before a subject is chosen the save does nothing.
    klick(ctl<AutoButton>(w, "Speichern"));
    fachWaehlen(w, "Deu");
    tippen(w->GKL(0), "");
    tippen(w->GKL(1), "SCH");
    tippen(w->GKL(2), "KLE");
    // Typing changes nothing until saved.
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k.k1}).value(0).value(0).toString(),
             QStringLiteral("MUE"));
    klick(ctl<AutoButton>(w, "Speichern"));
    QCOMPARE(Fixture::rows("SELECT KursNr, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = 1 ORDER BY rowid", {J}),
             (QList<QVariantList> {{"0", ""}, {"1", ""}, {"2", "SCH"}, {"3", "KLE"}}));
    // Only the window's area: Deu of area 2 keeps its teacher.
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k.fremd}).value(0).value(0).toString(),
             QStringLiteral("ALT"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseF::folgtAenderungenAnderswo()
{
    // A teacher renamed and a course made elsewhere: the window shows them
    // at once; while the user has typed into it, it keeps the input and
    // its save writes only that, over what the rows loaded.
    TestEnv env;
    jahrgangAnlegen();
    deuAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    fachWaehlen(w, "Deu");
    QVERIFY(LehrerDaten::kuerzelAendern("MUE", "MÜL"));
    QCOMPARE(w->GKL(0)->text(), QStringLiteral("MÜL"));
    QVERIFY(Db::transaction([] { Kurssatz::einrichten({J, 1, "Deu", "WP12"}, 4); }));
    QCOMPARE(sichtbareKurse(w).size(), 4);
    QCOMPARE(text(w, "KurseGK"), QStringLiteral("4"));

    tippen(w->GKL(1), "SCH");
    QVERIFY(LehrerDaten::kuerzelAendern("MÜL", "MUE"));
    QCOMPARE(w->GKL(0)->text(), QStringLiteral("MUE"));
    QCOMPARE(w->GKL(1)->text(), QStringLiteral("SCH"));
    klick(ctl<AutoButton>(w, "Speichern"));
    QCOMPARE(Fixture::rows("SELECT KursNr, LehrerKuerzel FROM Kurse WHERE Jahrgang = ? AND Art = 1 AND KursNr IN ('1', '2') "
                           "ORDER BY KursNr",
                           {J}),
             (QList<QVariantList> {{"1", "MUE"}, {"2", "SCH"}}));
    QCOMPARE(w->GKL(0)->text(), QStringLiteral("MUE"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseF::umbenanntesFachBehaeltEingaben_data()
{
    QTest::addColumn<QString>("neu"); // empty: Deu is deleted
    QTest::newRow("anderes Kürzel") << "Dtz";
    QTest::newRow("gelöscht") << "";
}

void TestKurseF::umbenanntesFachBehaeltEingaben()
{
    // Teachers and a number of courses typed for Deu, then Deu renamed in
    // the catalogue: the rows are Deu's courses under the new code with the
    // input, and the save stores it there without "Neu laden". Deleted,
    // the input stays and the save is refused, as ever.
    QFETCH(QString, neu);
    TestEnv env;
    DeuKurse k;
    KurseF *w = aufDeu(k);
    tippen(w->GKL(1), "SCH");
    tippen(ctl<QLineEdit>(w, "KurseGK"), "5");
    if (neu.isEmpty()) {
        QVERIFY(Katalog::loeschen("Deu", 3));
        QVERIFY(!env.dialogs.shown.isEmpty());
        QCOMPARE(w->GKL(1)->text(), QStringLiteral("SCH"));
        env.dialogs.clear();
        env.dialogs.answers << "Abbruch";
        klick(ctl<AutoButton>(w, "Speichern"));
        QCOMPARE(env.dialogs.shown.value(0).buttons, (QStringList {"Neu laden", "Abbruch"}));
        QCOMPARE(w->GKL(1)->text(), QStringLiteral("SCH"));
        QCOMPARE(Fixture::count("Kurse", "LehrerKuerzel = 'SCH'"), 0);
        return;
    }
    QVERIFY(Katalog::umbenennen("Deu", neu));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('|')));
    QCOMPARE(w->Fachkuerzl(), neu);
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->selectedItems().value(0)->text(0), neu);
    QCOMPARE(sichtbareKurse(w), (QStringList {neu + "1/2/MUE/3", neu + "2/1/SCH/15", neu + "3/0//0"}));
    QCOMPARE(text(w, "KurseGK"), QStringLiteral("5"));
    QCoreApplication::processEvents(); // the title's mark follows the input
    QVERIFY(w->isWindowModified());
    klick(ctl<AutoButton>(w, "Speichern"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('|')));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k.k2}).value(0),
             (QVariantList {neu, "SCH"}));
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QString());
    // The number of courses typed sets them up under the new code.
    tippen(ctl<QLineEdit>(w, "KurseGK"), "5");
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
    QCOMPARE(kursNummern(neu, 1), (QStringList {"0", "1", "2", "3", "4", "5"}));
}

void TestKurseF::lehrerWieImVerzeichnis()
{
    // A course teacher typed in another letter case is stored as the
    // register spells him; one the register does not hold is refused and
    // named, and the input stays.
    TestEnv env;
    Fixture::teacher("AB", "Frau", "Abel");
    DeuKurse k;
    KurseF *w = aufDeu(k);
    tippen(w->GKL(1), "ab");
    klick(ctl<AutoButton>(w, "Speichern"));
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k.k2}).value(0).value(0).toString(),
             QStringLiteral("AB"));
    QCOMPARE(w->GKL(1)->text(), QStringLiteral("AB"));
    tippen(w->GKL(1), "HAN");
    tippen(w->GKL(2), "ab");
    klick(ctl<AutoButton>(w, "Speichern"));
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Das Lehrerkürzel HAN gibt es nicht in der Lehrerliste. Es wurde nichts gespeichert."});
    QCOMPARE(Fixture::rows("SELECT KursNr, IFNULL(LehrerKuerzel, '') FROM Kurse WHERE Jahrgang = ? AND Art = 1 AND KursNr "
                           "IN ('2', '3') ORDER BY KursNr",
                           {J}),
             (QList<QVariantList> {{"2", "AB"}, {"3", ""}}));
    QCOMPARE(w->GKL(1)->text(), QStringLiteral("HAN"));
    QCoreApplication::processEvents();
    QVERIFY(w->isWindowModified());
}

void TestKurseF::kurseMitLuecke()
{
    // Courses 1, 2 and 5: three rows labelled with their numbers, no row
    // for a course 3 that does not exist; the third row's teacher is
    // stored for course 5.
    TestEnv env;
    jahrgangAnlegen();
    for (const char *n : {"0", "1", "2", "5"})
        Fixture::course(J, 1, "Mat", QString::fromLatin1(n), "WP12", 0, 2, {{"LehrerKuerzel", ""}});
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    fachWaehlen(w, "Mat");
    QCOMPARE(sichtbareKurse(w), (QStringList {"Mat1/0//0", "Mat2/0//0", "Mat5/0//0"}));
    QCOMPARE(ctl<QLineEdit>(w, "KurseGK")->text(), QStringLiteral("3"));
    QCOMPARE(text(w, "nichtAngezeigt"), QString());
    tippen(w->GKL(2), "FUE");
    klick(ctl<AutoButton>(w, "Speichern"));
    QCOMPARE(Fixture::rows("SELECT KursNr, LehrerKuerzel FROM Kurse WHERE FachKuerzel = 'Mat' ORDER BY rowid"),
             (QList<QVariantList> {{"0", ""}, {"1", ""}, {"2", ""}, {"5", "FUE"}}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKurseF::kurseLeeren()
{
    TestEnv env;
    jahrgangAnlegen();
    const DeuKurse k = deuAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    auto *knopf = ctl<QPushButton>(w, "leereKurse");
    QCOMPARE(knopf->toolTip(), QStringLiteral("nimmt die Schüler aus allen Kursen zurück"));
    fachWaehlen(w, "Deu");

    // "Abbruch" in the first question: nothing asked further, shown anew.
    env.dialogs.answers << "Abbruch";
    klick(knopf);
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll die Schüler-Kurs-Zuordnung im Fach Deu des Jahrgangs Jg10 wirklich gelöscht werden?"});
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = ?", {k.k1}), 2);

    // "Löschen", then "Neu": every Deu chooser whose choice counts (Sch0,
    // Sch1, Sch4, Sch6) is in the base course once, the courses are empty.
    // A teacher typed and not saved stays.
    env.dialogs.clear();
    tippen(w->GKL(1), "SCH");
    env.dialogs.answers << "Löschen" << "Neu";
    klick(knopf);
    QCOMPARE(env.dialogs.texts(), (QStringList {"Soll die Schüler-Kurs-Zuordnung im Fach Deu des Jahrgangs Jg10 wirklich gelöscht werden?",
                                               "Sollen alle Kurse im Fach Deu des Jahrgangs Jg10 geleert werden?"}));
    QCOMPARE(sichtbareKurse(w), (QStringList {"Deu1/0/MUE/3", "Deu2/0/SCH/15", "Deu3/0//0"}));
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = ?", {k.basis}), 4);
    QCOMPARE(Fixture::rows("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?", {k.basis}).value(0).value(0).toInt(), 4);

    // For all subjects the question names the year group alone.
    env.dialogs.clear();
    ctl<QCheckBox>(w, "alle")->setChecked(true);
    env.dialogs.answers << "Löschen" << "Neu";
    klick(knopf);
    QCOMPARE(env.dialogs.texts(), (QStringList {"Soll die Schüler-Kurs-Zuordnung in allen Fächern des Jahrgangs Jg10 wirklich gelöscht werden?",
                                               "Sollen alle Kurse des Jahrgangs Jg10 geleert werden?"}));
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = ?", {k.basis}), 4);
    klick(ctl<AutoButton>(w, "Speichern"));
    QCOMPARE(Db::scalar("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k.k2}).toString(), QStringLiteral("SCH"));
}

void TestKurseF::kurseLeerenGrosserBereich()
{
    // "Wahlen II" on a main-phase year group: the choices lie in SchWahl_II
    // with their levels; emptying puts every chooser back into the base
    // course of his level, a student without a choice keeps his course.
    TestEnv env;
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    Fixture::subject("Deu", "Deutsch", 3);
    const qint64 k1 = Fixture::course("ST1", 3, "Deu", "1", "K", 3);
    const qint64 e1 = Fixture::course("ST1", 3, "Deu", "1", "eA", 5);
    const qint64 a = Fixture::student("ST1", "A", "X"), b = Fixture::student("ST1", "B", "X"), c = Fixture::student("ST1", "C", "X");
    Fixture::choiceII("ST1", a, "Deu", "3", "K");
    Fixture::choiceII("ST1", b, "Deu", "3", "eA");
    for (qint64 s : {a, c})
        Fixture::membership(s, k1, "ST1", 3);
    Fixture::membership(b, e1, "ST1", 3);
    waehle("ST1");
    KurseF *w = qobject_cast<KurseF *>(Routing::bringUp(Routing::menuRoute("KurseFaecher14")));
    QCOMPARE(w->scope().art(), 3);
    fachWaehlen(w, "Deu");
    QCOMPARE(text(w, "SchW1"), QStringLiteral("1")); // the basic level's chooser
    env.dialogs.answers << "Löschen";
    klick(ctl<QPushButton>(w, "leereKurse"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll die Schüler-Kurs-Zuordnung im Fach Deu des Jahrgangs ST1 wirklich gelöscht werden?"});
    QCOMPARE(Fixture::rows("SELECT KursArt, KursNr FROM Kurse k JOIN SchKurse s ON s.KursNummer = k.KursNummer "
                           "WHERE s.SchNummer = ?", {a}),
             (QList<QVariantList> {{"K", "0"}}));
    QCOMPARE(Fixture::rows("SELECT KursArt, KursNr FROM Kurse k JOIN SchKurse s ON s.KursNummer = k.KursNummer "
                           "WHERE s.SchNummer = ?", {b}),
             (QList<QVariantList> {{"eA", "0"}}));
    QCOMPARE(Fixture::count("SchKurse", "SchNummer = ? AND KursNummer = ?", {c, k1}), 1);
    QCOMPARE(sichtbareKurse(w), QStringList {"Deu1/1//0"});
}

void TestKurseF::wahlenZuruecksetzen()
{
    TestEnv env;
    jahrgangAnlegen();
    deuAnlegen();
    const qint64 s = Fixture::student(J, "Ersatz", "X");
    Fixture::choiceI(J, s, 1, {"Mat", "Bio", "Deu"}, {1, 3, 2, 4});
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    fachWaehlen(w, "Deu");
    const QString w1 = text(w, "SchW1");
    env.dialogs.answers << "Neu";
    klick(ctl<QPushButton>(w, "WahlReset"));
    QCOMPARE(env.dialogs.shown.at(0).text, QStringLiteral("Sollen die ursprünglichen Wahlen im Fach Deu des Jahrgangs Jg10 wieder hergestellt werden?"));
    QCOMPARE(Fixture::rows("SELECT R1, R2, R3 FROM SchWahl_I WHERE SchNummer = ?", {s}).value(0), (QVariantList {1, 2, 3}));
    // The display keeps what it showed.
    QCOMPARE(text(w, "SchW1"), w1);
}

void TestKurseF::bleibtBeiSeinemBereich()
{
    // Opened for area 1, another window makes area 2 current: every action
    // of this window still works on area 1.
    TestEnv env;
    jahrgangAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    fachWaehlen(w, "Deu");
    art = 2;
    tippen(ctl<QLineEdit>(w, "KurseGK"), "2");
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
    QCOMPARE(kursNummern("Deu", 1), (QStringList {"0", "1", "2"}));
    QCOMPARE(Fixture::count("Kurse", "Art <> 1"), 0);
    QCOMPARE(Fixture::count("Kurse", "KursArt <> 'WP12'"), 0);
    tippen(w->GKL(0), "NEU");
    klick(ctl<AutoButton>(w, "Speichern"));
    QCOMPARE(Fixture::count("Kurse", "LehrerKuerzel = 'NEU' AND Art = 1 AND KursNr = '1'"), 1);
    QCOMPARE(art, 2);
}

void TestKurseF::andererJahrgang()
{
    // Opened on Jg10; the start window chose Jg09 meanwhile: the action
    // sets up the courses in Jg10, the year group the window shows and
    // names in its title, without a word of the choice; Jg09 keeps its own.
    TestEnv env;
    jahrgangAnlegen();
    Fixture::yearGroup("Jg09", "09", {{"JahrgWP12", "Mat"}});
    Fixture::klasse("Jg09", "9a", "a");
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    fachWaehlen(w, "Deu");
    waehle("Jg09");
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" – Jahrgang Jg10")));
    const QStringList vorher = Fixture::snapshotJahrgang("Jg09");
    tippen(ctl<QLineEdit>(w, "KurseGK"), "3");
    klick(ctl<QPushButton>(w, "KurseEinrichten"));
    QCOMPARE(Fixture::snapshotJahrgang("Jg09"), vorher);
    QVERIFY(Fixture::count("Kurse", "Jahrgang = 'Jg10' AND FachKuerzel = 'Deu'") > 0);
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->scope().jahrgang(), J);
}

void TestKurseF::eigenesSpeichernFragtNicht()
{
    // A teacher typed on Jg10; the start window chose Jg09 meanwhile: the
    // save button stores it into Jg10 without a question or a word; the
    // window stays on Jg10.
    TestEnv env;
    jahrgangAnlegen();
    const DeuKurse k = deuAnlegen();
    Fixture::yearGroup("Jg09", "09", {{"JahrgWP12", "Mat"}});
    Fixture::klasse("Jg09", "9a", "a");
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    fachWaehlen(w, "Deu");
    tippen(w->GKL(1), "SCH");
    waehle("Jg09");
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, "Speichern"));
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k.k2}), QList<QVariantList> {{"SCH"}});
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(w->scope().jahrgang(), J);
    QCOMPARE(ctl<QTreeWidget>(w, "FachList")->topLevelItem(0)->text(0), QStringLiteral("Deu"));
}

void TestKurseF::kursuebersichtDrucken()
{
    TestEnv env;
    jahrgangAnlegen();
    deuAnlegen();
    waehle(J);
    FontName = QStringLiteral("Arial");
    FontSize = 10;
    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    KurseF *w = oeffne("KurseEinr", 1);
    int vorschauen = 0;
    std::vector<QImage> seiten;
    const auto vorher = Drucken::zeigeVorschau;
    Drucken::zeigeVorschau = [&] {
        ++vorschauen;
        for (const QImage &p : Drucken::p)
            if (!p.isNull())
                seiten.push_back(p);
        gPrintOkay = false; // closed with the exit button
    };
    // Nothing selected: no preview, no print dialog.
    klick(ctl<AutoButton>(w, "Druck"));
    QCOMPARE(vorschauen, 0);

    fachWaehlen(w, "Deu");
    // Another area current meanwhile: the overview is that of area 1.
    art = 2;
    klick(ctl<AutoButton>(w, "Druck"));
    QCOMPARE(vorschauen, 1);
    QCOMPARE(int(seiten.size()), 1);
    QVERIFY(!gPrintOkay);
    QCOMPARE(Drucken::factor, 1.0);
    const QString dir = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!dir.isEmpty())
        seiten.front().save(dir + QStringLiteral("/kursef-kursuebersicht.png"));
    // Below the head: the four course columns with their members.
    const QImage &seite = seiten.front();
    int dunkel = 0;
    for (int y = 30; y < seite.height() / 3; ++y)
        for (int x = 0; x < seite.width(); ++x)
            dunkel += qGray(seite.pixel(x, y)) < 128;
    QVERIFY(dunkel > 200);
    // Without preview the print dialog comes at once; cancelled, nothing.
    ctl<QCheckBox>(w, "Vorschau1")->setChecked(false);
    klick(ctl<AutoButton>(w, "Druck"));
    QCOMPARE(vorschauen, 1);
    QCOMPARE(env.dialogs.shown.last().kind, QStringLiteral("print"));
    QVERIFY(!gPrintOkay);
    Drucken::zeigeVorschau = vorher;
}

void TestKurseF::hilfetext()
{
    TestEnv env;
    jahrgangAnlegen();
    waehle(J);
    KurseF *w = oeffne("KurseEinr", 1);
    QLabel *info = ctl<QLabel>(w, "InfoKomp1111");
    QTest::mouseClick(info, Qt::LeftButton);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"\nLöscht alle Kurse und die Schülerzuordnungen zu den Kursen im Bereich.\nDie Wahlen der Schüler bleiben "
                          "unberührt, die Berücksichtigung von Ersatzwahlen wird aber wieder zurückgenommen und es muss neu "
                          "geblockt werden.\n"});
    QCOMPARE(env.dialogs.shown.at(0).kind, QStringLiteral("message"));
}

QTEST_MAIN(TestKurseF)
#include "tst_kursef.moc"
