// The choice entry window of the large area driven as a user does: the
// grid shows and stores a student's choices, the list steps on, the letter
// bar marks names, the bulk entry, the import and the rebuild run.
#include "support/ui/Bedienung.h"
#include "choices/profilwahl_helpers.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "choices/OberstufenWahl.h"
#include "choices/ui/ProfilWahl.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/Wahlfenster.h"
#include "common/db/Jahrgang.h"
#include "common/ui/ScopeGuard.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "common/ui/BevelButton.h"
#include "common/ui/Farben.h"
#include "common/ui/SelectCellLB.h"
#include "yeargroups/ui/JahrgLadenOSt.h"

#include <QtTest>

using namespace WahlOStTest;

class TestWahlOSt : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void aufbau();
    void oeffnenUndZeigenBereich3();
    void bereich6();
    void fehlendeNamenEineMeldung();
    void katalogInKleinbuchstaben();
    void mehrAls50Faecher();
    void klickFarben();
    void speichernUndWeiter();
    void pfeileMitZwoelfAusgewaehlt();
    void fehlgeschlagenesSpeichernBleibtStehen();
    void buchstabenleiste();
    void massenEintragUndLoeschen();
    void massenEintragWechseltDasNiveau();
    void importDurchDasFenster();
    void importLiestJedeZeileGanz();
    void rekonstruierenUndStunden();
    void wiederGeholtFuerAnderenJahrgang();
    void fremderJahrgangAendertNichts_data();
    void fremderJahrgangAendertNichts();
    void eigeneSpeicherungNachAnderemJahrgang_data();
    void eigeneSpeicherungNachAnderemJahrgang();
    void zeilenklickNachAnderemJahrgang();
    void folgtDemJahrgangswechsel();
    void leereListeSagtWoSieGefuelltWird();
    void umbenanntesFachBleibtGeklickt();
    void folgtDerGespeichertenProfilwahl();
};

namespace {
using Bedienung::ctl;
using Bedienung::bild;
using Bedienung::klick;


QTreeWidget *liste(WahlOSt *w) { return ctl<QTreeWidget>(w, "SchList"); }

void zeileKlicken(WahlOSt *w, int zeile, Qt::KeyboardModifiers mod = {}) { Bedienung::zeileKlicken(liste(w), zeile, mod); }

QList<int> ausgewaehlt(WahlOSt *w) { return Bedienung::ausgewaehlt(liste(w)); }

// The grid as text per shown pair: "F" pressed, "L" level pressed, "B"
// bold, and the face colour of the subject button.
QString knopf(WahlOSt *w, int i)
{
    QString s;
    if (w->Fach(i)->isChecked())
        s += 'F';
    if (w->LK(i)->isChecked())
        s += 'L';
    if (w->Fach(i)->font().bold())
        s += 'B';
    const QColor c = w->Fach(i)->faceColour();
    s += c == Farben::rosa1Farbe() ? "/rosa" : c == Farben::gruenFarbe() ? "/gruen" : c == Farben::weissFarbe() ? "/weiss" : "/?";
    return s;
}

bool sichtbar(WahlOSt *w, const char *name) { return ctl<QWidget>(w, name)->isVisible(); }

WahlOSt *oeffnen()
{
    WahlOSt *w = WahlOSt::instance();
    w->show();
    return w;
}
} // namespace

void TestWahlOSt::cleanup()
{
    delete WahlOSt::existing();
    delete JahrgLadenOSt::existing();
    delete Startfenster::existing();
}

void TestWahlOSt::aufbau()
{
    TestEnv env;
    jahrgang({});
    WahlOSt *w = oeffnen();
    QCOMPARE(env.dialogs.texts(), QStringList {leereFaecherliste(Jahrgang::laden(J))});
    env.dialogs.clear();
    QCOMPARE(WahlOSt::instance(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Schülerwahlen"));
    QCOMPARE(w->size(), QSize(917, 532));
    // 144 controls: 51 + 51 toggles, 17 labels st, 25 single controls.
    int lk = 0, fach = 0, st = 0, andere = 0;
    for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString n = c->objectName();
        (n.startsWith("LK_") ? lk : n.startsWith("Fach_") ? fach : n.startsWith("st_") ? st : andere)++;
    }
    QCOMPARE(lk, 51);
    QCOMPARE(fach, 51);
    QCOMPARE(st, 17);
    QCOMPARE(andere, 25);
    QVERIFY(!w->st(9) && !w->st(16) && w->st(18));
    QCOMPARE(w->LK(17)->geometry(), QRect(403, 35, 32, 22));
    QCOMPARE(w->Fach(17)->geometry(), QRect(442, 35, 138, 22));
    QCOMPARE(w->LK(50)->geometry(), QRect(592, 403, 32, 22));
    QCOMPARE(w->Fach(50)->geometry(), QRect(631, 403, 138, 22));
    QCOMPARE(w->Fach(0)->width(), 141);
    QCOMPARE(w->LK(29)->y(), 310);
    QCOMPARE(w->Fach(29)->y(), 311);
    QCOMPARE(w->LK(14)->toolTip(), QStringLiteral("N1 = erhöhtes Niveau"));
    QVERIFY(w->LK(15)->toolTip().isEmpty());
    QCOMPARE(w->LK(3)->text(), QStringLiteral("eA"));
    QCOMPARE(w->Fach(11)->focusPolicy(), Qt::NoFocus);
    QVERIFY(w->Fach(12)->focusPolicy() & Qt::TabFocus);
    QCOMPARE(w->LK(40)->focusPolicy(), Qt::NoFocus);
    QVERIFY(!w->st(8)->isEnabled());
    QCOMPARE(ctl<QComboBox>(w, "PopCode1")->currentText(), QStringLiteral("WindowsLatin"));
    QCOMPARE(ctl<QComboBox>(w, "NivoPop")->currentText(), QStringLiteral("gA"));
    // n = 0: every pair hidden, the list works.
    for (int i = 0; i <= 50; ++i)
        QVERIFY(!w->Fach(i)->isVisible() && !w->LK(i)->isVisible());
    QCOMPARE(ctl<QComboBox>(w, "Fachpop1")->count(), 1);
    QVERIFY(!w->change());

    // The info icons show their notes in the message window.
    for (const char *v : {"Vermerke", "Vermerke1", "Vermerke2"})
        QTest::mouseClick(ctl<QWidget>(w, v), Qt::LeftButton);
    QCOMPARE(env.dialogs.shown.size(), 3);
    QVERIFY(env.dialogs.shown.at(0).text.contains(QStringLiteral("Name; Vorname; Profilku\u0308rzel1; ")));
    QVERIFY(env.dialogs.shown.at(1).text.startsWith(QStringLiteral("\nFür Notfälle: ")));
    QVERIFY(env.dialogs.shown.at(2).text.endsWith(QStringLiteral("Das Niveau muss später im Oberstufenprogramm festgelegt werden.")));
    QCOMPARE(env.dialogs.shown.at(2).kind, QStringLiteral("message"));
}

void TestWahlOSt::oeffnenUndZeigenBereich3()
{
    TestEnv env;
    jahrgang({"Deu", "Mat", "Eng", "Bio", "Che"});
    const qint64 h = Fixture::student(J, "von der Heide", "Anna", "11a");
    const qint64 b = Fixture::student(J, "Berg", "Bernd", "11b");
    profil("Pnw", {"Bio", "Che"}, {4, 2}, h);
    Fixture::choiceII(J, h, "Mat", "3", "eA");
    Fixture::choiceII(J, h, "Bio", "3", "K");
    Fixture::choiceII(J, h, "Deu", "6", "K"); // other area: not shown
    Fixture::choiceII(J, b, "Eng", "3", "K");
    Db::exec("UPDATE Schueler SET Wostu = 32 WHERE SchNummer = ?", {h});
    Fixture::subject("Pnw", "Naturwissenschaften", 8);
    // A membership of course number 0 is removed at opening.
    Db::exec("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES (?, 0, ?, 3)", {b, J});

    WahlOSt *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute("Wahlein", 3)));
    QVERIFY(w);
    QCOMPARE(w->bereich(), 3);
    QCOMPARE(Fixture::count("SchKurse"), 0);
    QCOMPARE(w->Fach(1)->text(), QStringLiteral("Mat-Kurs"));
    QVERIFY(w->Fach(4)->isVisible() && w->LK(4)->isVisible());
    QVERIFY(!w->Fach(5)->isVisible() && !w->LK(5)->isVisible());
    for (const char *c : {"st_0", "st_3", "st_15", "Profil", "stunden", "StuEintrag", "NivoPop", "Vermerke2"})
        QVERIFY2(sichtbar(w, c), c);
    QCOMPARE(w->st(18)->text(), QStringLiteral("Fachwahl beginnt schon hinter dem ersten Profil."));
    for (const char *c : {"Bevelbutton1", "Bevelbutton2", "StaticText1", "StaticText3", "speichern"})
        QVERIFY2(!sichtbar(w, c), c);
    QCOMPARE(ctl<QComboBox>(w, "Fachpop1")->count(), 6);
    QCOMPARE(ctl<QComboBox>(w, "SchPopup")->currentText(), QStringLiteral("alle Schüler"));

    // Berg sorts before Heide, also after a click on "Vorname".
    QHeaderView *kopf = liste(w)->header();
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(2) + 5, 5));
    QCOMPARE(liste(w)->topLevelItem(0)->text(1), QStringLiteral("Berg"));
    zeileKlicken(w, 1);
    QCOMPARE(ctl<QLabel>(w, "SchName")->text(), QStringLiteral("v.d.Heide, Anna (11a)"));
    QCOMPARE(ctl<QLineEdit>(w, "Profil")->text(), QStringLiteral("Naturwissenschaften"));
    QCOMPARE(ctl<QLineEdit>(w, "stunden")->text(), QStringLiteral("32"));
    QCOMPARE(knopf(w, 0), QStringLiteral("/weiss"));
    QCOMPARE(knopf(w, 1), QStringLiteral("FL/rosa"));
    QCOMPARE(w->LK(1)->faceColour(), Farben::rotFarbe());
    QCOMPARE(knopf(w, 3), QStringLiteral("FB/gruen")); // profile subject also chosen
    QCOMPARE(knopf(w, 4), QStringLiteral("B/gruen"));
    QVERIFY(sichtbar(w, "speichern") && sichtbar(w, "Bevelbutton2") && !sichtbar(w, "Bevelbutton1"));
    bild(w, "wahlost-bereich3-profil");

    // A student without profile: no green, no bold, empty profile field.
    zeileKlicken(w, 0);
    QCOMPARE(knopf(w, 3), QStringLiteral("/weiss"));
    QCOMPARE(knopf(w, 2), QStringLiteral("F/rosa"));
    QVERIFY(ctl<QLineEdit>(w, "Profil")->text().isEmpty());
    QVERIFY(!sichtbar(w, "Bevelbutton2") && sichtbar(w, "Bevelbutton1"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlOSt::bereich6()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"}, 6, "Vorstufe");
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceII(J, a, "Mat", "6", "eA");
    WahlOSt *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute("SchWahl_II")));
    QVERIFY(w);
    QCOMPARE(w->bereich(), 6);
    for (int i = 0; i <= 50; ++i)
        QVERIFY(!w->LK(i)->isVisible());
    QVERIFY(w->Fach(1)->isVisible());
    for (const char *c : {"st_0", "st_1", "st_2", "st_3", "st_4", "st_5", "st_6", "st_13", "st_14", "st_15", "st_17", "Profil",
                          "stunden", "StuEintrag", "NivoPop", "Vermerke2"})
        QVERIFY2(!sichtbar(w, c), c);
    QCOMPARE(w->st(18)->text(), QStringLiteral("Fachwahl beginnt direkt hinter dem Schülernamen."));
    zeileKlicken(w, 0);
    QCOMPARE(knopf(w, 1), QStringLiteral("F/rosa"));
    bild(w, "wahlost-bereich6");
    // Stored, the choice is basic level.
    QTest::keyClick(liste(w), 'a');
    QCOMPARE(wahlen(a, 6), QStringList {"Mat/K"});
}

void TestWahlOSt::fehlendeNamenEineMeldung()
{
    // A new year group's default codes with an empty catalogue: one
    // message listing the codes and where names are entered.
    TestEnv env;
    jahrgang({"Deu", "Eng", "Xyz"});
    Db::exec("DELETE FROM Faecher WHERE FachKuerzel <> 'Deu'");
    WahlOSt *w = oeffnen();
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Datenfehler\n\nJahrgang Q1:\nKonnte den Fachnamen zu 'Eng' nicht finden.\n"
                          "Konnte den Fachnamen zu 'Xyz' nicht finden.\n\n"
                          "Die Fachnamen werden im ersten Menü ('Jahrgang Q1 (Studienst.)') unter 'Fächer, Profile' "
                          "auf der Seite 'Fächer' eingetragen; sie gelten für alle Jahrgänge."});
    QCOMPARE(w->Fach(0)->text(), QStringLiteral("Deu-Kurs"));
    QCOMPARE(w->Fach(2)->text(), QStringLiteral("Xyz"));
}

void TestWahlOSt::katalogInKleinbuchstaben()
{
    // "neues Fach" stores "phi" and "inf" as typed; the year group's list
    // holds the program's spelling Phi, Inf. One code in any letter case:
    // the window names them without "Datenfehler", and keeps naming them
    // while "phi" becomes "Phi" in the catalogue.
    TestEnv env;
    jahrgang({"Deu", "Phi", "Inf"});
    Db::exec("DELETE FROM Faecher WHERE FachKuerzel IN ('Phi', 'Inf')");
    QVERIFY(MenuCommands::run("Faecher"));
    LehrerFaecher *seite = LehrerFaecher::existing();
    for (const auto &[kuerzel, name] : {std::pair {"phi", "Philosophie"}, {"inf", "Informatik"}}) {
        klick(ctl<QWidget>(seite, "FachNeu1"));
        Bedienung::tippen(ctl<QLineEdit>(seite, "FachName1"), QString::fromUtf8(name));
        Bedienung::tippen(ctl<QLineEdit>(seite, "FachKuerzel1"), QString::fromUtf8(kuerzel));
        klick(ctl<QWidget>(seite, "FachSpeichern1"));
    }
    QCOMPARE(Fixture::rows("SELECT FachKuerzel FROM Faecher WHERE Fachname IN ('Philosophie', 'Informatik') ORDER BY rowid"),
             (QList<QVariantList> {{"phi"}, {"inf"}}));
    QVERIFY(env.dialogs.shown.isEmpty());

    WahlOSt *w = oeffnen();
    QCOMPARE(w->Fach(1)->text(), QStringLiteral("Philosophie"));
    QCOMPARE(w->Fach(2)->text(), QStringLiteral("Informatik"));
    bild(w, "wahlost-katalog-in-kleinbuchstaben");

    env.dialogs.answers << "Ändern";
    ctl<QTabWidget>(seite, "TabPanel1")->setCurrentIndex(2);
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fach1"), "phi");
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fach2"), "Phi");
    klick(ctl<QWidget>(seite, "aendern1"));
    QCOMPARE(Fixture::count("Faecher", "FachKuerzel = 'Phi'"), 1);
    QCOMPARE(w->scope().wert().liste(3), (QStringList {"Deu", "Phi", "Inf"}));
    QCOMPARE(w->Fach(1)->text(), QStringLiteral("Philosophie"));
    QCOMPARE(env.dialogs.texts().filter("Datenfehler"), QStringList());
    delete seite;
}

void TestWahlOSt::mehrAls50Faecher()
{
    TestEnv env;
    QStringList codes;
    for (int i = 1; i <= 51; ++i)
        codes << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    jahrgang(codes);
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceII(J, a, "F51", "3", "K");
    Fixture::choiceII(J, a, "F01", "3", "K");
    WahlOSt *w = oeffnen();
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Fächerliste dieses Bereichs hat 51 Fächer; hier können nur die ersten 50 "
                                               "gewählt werden. Gespeicherte Wahlen der übrigen Fächer bleiben beim Speichern "
                                               "erhalten."});
    QVERIFY(w->Fach(49)->isVisible() && !w->Fach(50)->isVisible());
    zeileKlicken(w, 0);
    klick(w->Fach(0)); // F01 released
    klick(w->Fach(49));
    klick(ctl<QWidget>(w, "speichern"));
    QCOMPARE(wahlen(a), (QStringList {"F51/K", "F50/K"}));
}

void TestWahlOSt::klickFarben()
{
    TestEnv env;
    jahrgang({"Deu", "Mat", "Bio"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    profil("Pnw", {"Bio"}, {}, a);
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);

    klick(w->Fach(0));
    QCOMPARE(knopf(w, 0), QStringLiteral("F/rosa"));
    klick(w->Fach(0));
    QCOMPARE(knopf(w, 0), QStringLiteral("/weiss"));
    // A press released outside flips nothing and paints nothing.
    QTest::mousePress(w->Fach(0), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(w->Fach(0), QPoint(-30, -30));
    QTest::mouseRelease(w->Fach(0), Qt::LeftButton, {}, QPoint(-30, -30));
    QCOMPARE(knopf(w, 0), QStringLiteral("/weiss"));

    // The level toggle alone: red, and the subject pink though not pressed.
    klick(w->LK(1));
    QCOMPARE(knopf(w, 1), QStringLiteral("L/rosa"));
    QCOMPARE(w->LK(1)->faceColour(), Farben::rotFarbe());
    klick(w->LK(1));
    QCOMPARE(w->LK(1)->faceColour(), Farben::weissFarbe());
    QCOMPARE(knopf(w, 1), QStringLiteral("/rosa"));

    // A profile subject keeps its green; its level toggle paints it pink.
    klick(w->Fach(2));
    QCOMPARE(knopf(w, 2), QStringLiteral("FB/gruen"));
    klick(w->LK(2));
    QCOMPARE(knopf(w, 2), QStringLiteral("FLB/rosa"));
    QVERIFY(Fixture::count("SchWahl_II") == 0); // clicks store nothing
}

void TestWahlOSt::speichernUndWeiter()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "2", "K"), J, 3);
    Fixture::choiceII(J, a, "Deu", "3", "K");
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    klick(w->LK(1));
    // "A" acts as "a": stores Anna (Deu stays in course 2) and moves on.
    QTest::keyClick(liste(w), Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(wahlen(a), (QStringList {"Deu/K", "Mat/eA"}));
    QCOMPARE(kurse(a), (QStringList {"Deu/K/2", "Mat/eA/0"}));
    QCOMPARE(ausgewaehlt(w), QList<int> {1});
    QVERIFY(w->change());
    QCOMPARE(knopf(w, 0), QStringLiteral("/weiss"));
    // On the last row "a" stores and stays.
    klick(w->Fach(0));
    QTest::keyClick(liste(w), 'a');
    QCOMPARE(wahlen(b), QStringList {"Deu/K"});
    QCOMPARE(ausgewaehlt(w), QList<int> {1});
    // "<" stores and goes back; the store button stores and stays.
    QTest::keyClick(liste(w), '<');
    QCOMPARE(ausgewaehlt(w), QList<int> {0});
    QCOMPARE(knopf(w, 1), QStringLiteral("FL/rosa"));
    klick(w->Fach(1));
    klick(w->LK(1));
    klick(ctl<QWidget>(w, "speichern"));
    QCOMPARE(wahlen(a), QStringList {"Deu/K"});
    QCOMPARE(ausgewaehlt(w), QList<int> {0});
    // Choosing another student by clicking stores nothing.
    klick(w->Fach(1));
    zeileKlicken(w, 1);
    QCOMPARE(wahlen(a), QStringList {"Deu/K"});
}

void TestWahlOSt::pfeileMitZwoelfAusgewaehlt()
{
    TestEnv env;
    jahrgang({"Deu"});
    for (int i = 0; i < 10; ++i)
        Fixture::student(J, QStringLiteral("Name%1").arg(i), "V");
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 3);
    zeileKlicken(w, 7, Qt::ControlModifier);
    QCOMPARE(ausgewaehlt(w), (QList<int> {3, 7}));
    klick(ctl<QWidget>(w, "Bevelbutton1"));
    QCOMPARE(ausgewaehlt(w), (QList<int> {4, 7}));
    QCOMPARE(ctl<QLabel>(w, "SchName")->text(), QStringLiteral("Name4, V ()"));
    klick(ctl<QWidget>(w, "Bevelbutton2"));
    klick(ctl<QWidget>(w, "Bevelbutton2"));
    QCOMPARE(ausgewaehlt(w), (QList<int> {2, 7}));
}

void TestWahlOSt::fehlgeschlagenesSpeichernBleibtStehen()
{
    TestEnv env;
    jahrgang({"Deu"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::student(J, "Berg", "Bernd");
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    klick(w->Fach(0));
    const QStringList vorher = KurseTest::alles();
    KurseTest::sperren("SchWahl_II", "INSERT");
    klick(ctl<QWidget>(w, "Bevelbutton1"));
    QCOMPARE(ausgewaehlt(w), QList<int> {0});
    QCOMPARE(KurseTest::alles(), vorher);
    QCOMPARE(kurse(a), QStringList {});
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestWahlOSt::buchstabenleiste()
{
    TestEnv env;
    jahrgang({"Deu"});
    for (int i = 0; i < 10; ++i)
        Fixture::student(J, QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), "V");
    for (int i = 0; i < 42; ++i)
        Fixture::student(J, QStringLiteral("m%1").arg(i, 2, 10, QLatin1Char('0')), "V");
    WahlOSt *w = oeffnen();
    QVERIFY(!sichtbar(w, "Alpha"));
    delete w;
    Fixture::student(J, "Müller", "Max");
    w = oeffnen();
    auto *alpha = ctl<SelectCellLB>(w, "Alpha");
    QVERIFY(alpha->isVisible());
    QCOMPARE(alpha->item(0, 12)->text(), QStringLiteral("M"));
    QCOMPARE(alpha->item(1, 0)->text(), QStringLiteral("N"));
    QCOMPARE(alpha->item(1, 12)->text(), QStringLiteral("Z"));
    // All 13 letters fit into the bar.
    QVERIFY(alpha->columnViewportPosition(12) + alpha->columnWidth(12) <= alpha->viewport()->width());
    zeileKlicken(w, 5);
    auto zelle = [&](int r, int c) {
        QTest::mouseClick(alpha->viewport(), Qt::LeftButton, {}, alpha->visualItemRect(alpha->item(r, c)).center());
    };
    QTreeWidget *l = liste(w);
    auto fett = [&] {
        QList<int> out;
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            if (l->topLevelItem(i)->font(1).bold())
                out << i;
        return out;
    };
    // "M" marks the lower-case m too; the first mark is row 10, so row 8
    // becomes the top row.
    zelle(0, 12);
    QCOMPARE(fett().size(), 43);
    QCOMPARE(fett().first(), 10);
    QCOMPARE(l->itemAt(QPoint(5, 5)), l->topLevelItem(8));
    QCOMPARE(ausgewaehlt(w), QList<int> {5}); // the selection stays
    bild(w, "wahlost-buchstabenleiste");
    // A letter without names: nothing bold, no scrolling; "A" in row 0:
    // no scrolling either.
    zelle(1, 12);
    QVERIFY(fett().isEmpty());
    QCOMPARE(l->itemAt(QPoint(5, 5)), l->topLevelItem(8));
    zelle(0, 0);
    QCOMPARE(fett().size(), 10);
    QCOMPARE(l->itemAt(QPoint(5, 5)), l->topLevelItem(8));
    QCOMPARE(alpha->SelectedRow, 0);
    QCOMPARE(alpha->SelectedColumn, 0);
    // A new filling removes the marks.
    ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(1);
    QVERIFY(fett().isEmpty());
}

void TestWahlOSt::massenEintragUndLoeschen()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cord", "Carl");
    const qint64 anders = Fixture::student("Q2", "Abel", "Anna");
    Fixture::choiceII("Q2", anders, "Mat", "3", "eA");
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    zeileKlicken(w, 2, Qt::ControlModifier);
    auto *fachpop = ctl<QComboBox>(w, "Fachpop1");
    auto *nivo = ctl<QComboBox>(w, "NivoPop");

    // The empty entry: no question.
    klick(ctl<QWidget>(w, "FachEintrag"));
    QVERIFY(env.dialogs.shown.isEmpty());

    fachpop->setCurrentText("Mat");
    nivo->setCurrentText("eA");
    env.dialogs.answers << "Eintragen";
    klick(ctl<QWidget>(w, "FachEintrag"));
    QCOMPARE(env.dialogs.shown.first().text, QStringLiteral("Soll das Fach Mat (eA) bei den 2 ausgewählten Schülern Abel, Anna (Nr. 1) und Cord, Carl (Nr. 3) "
                                                                   "aus dem Jahrgang Q1 wirklich eingetragen werden?"));
    QCOMPARE(wahlen(a), QStringList {"Mat/eA"});
    QCOMPARE(wahlen(c), QStringList {"Mat/eA"});
    QVERIFY(wahlen(b).isEmpty());
    QCOMPARE(kurse(c), QStringList {"Mat/eA/0"});
    // The student shown shows it at once.
    QCOMPARE(knopf(w, 1), QStringLiteral("FL/rosa"));

    env.dialogs.clear();
    env.dialogs.answers << "Löschen";
    klick(ctl<QWidget>(w, "FachLoesch"));
    QCOMPARE(env.dialogs.shown.first().text, QStringLiteral("Soll das Fach Mat (eA) bei den 2 ausgewählten Schülern Abel, Anna (Nr. 1) und Cord, Carl (Nr. 3) "
                                                                   "aus dem Jahrgang Q1 wirklich gelöscht werden?"));
    QVERIFY(wahlen(a).isEmpty() && wahlen(c).isEmpty());
    QVERIFY(kurse(a).isEmpty());
    QCOMPARE(knopf(w, 1), QStringLiteral("/weiss"));
    // The other year group keeps its row.
    QCOMPARE(Fixture::count("SchWahl_II", "Jahrgang = 'Q2'"), 1);
    QVERIFY(groessenStimmen());
}

void TestWahlOSt::massenEintragWechseltDasNiveau()
{
    // Mat for two selected students at eA, then at gA, then at eA again:
    // each step changes the level of their one Mat row and moves them into
    // the base course of that level.
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    zeileKlicken(w, 1, Qt::ControlModifier);
    ctl<QComboBox>(w, "Fachpop1")->setCurrentText("Mat");
    const struct {
        const char *nivo, *wahl, *kurs, *knopf;
    } schritte[] = {{"eA", "Mat/eA", "Mat/eA/0", "FL/rosa"},
                    {"gA", "Mat/K", "Mat/K/0", "F/rosa"},
                    {"eA", "Mat/eA", "Mat/eA/0", "FL/rosa"}};
    for (const auto &s : schritte) {
        ctl<QComboBox>(w, "NivoPop")->setCurrentText(s.nivo);
        env.dialogs.answers << "Eintragen";
        klick(ctl<QWidget>(w, "FachEintrag"));
        for (const qint64 sch : {a, b}) {
            QCOMPARE(wahlen(sch), QStringList {s.wahl});
            QCOMPARE(kurse(sch), QStringList {s.kurs});
        }
        QCOMPARE(knopf(w, 1), QString::fromLatin1(s.knopf));
        if (QByteArray(s.nivo) == "gA")
            bild(w, "wahlost-masseneintrag-ga");
    }
    QVERIFY(groessenStimmen());
}

void TestWahlOSt::importDurchDasFenster()
{
    TestEnv env;
    jahrgang({"Deu", "Mat", "Eng"});
    const qint64 m = Fixture::student(J, "Müller", "Jörg");
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::course(J, 3, "Deu", "0", "K");
    QFile f(env.root() + "/wahl.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("Müller;Jörg;PNW;Mat;1;Deu;\nAbel;Anna;PSP;Eng;0;Spa;1\nZorn;Zoe;P;Deu;1\n").toLatin1());
    f.close();

    WahlOSt *w = oeffnen();
    zeileKlicken(w, 1); // Müller
    ctl<QCheckBox>(w, "Profile1")->setChecked(true);
    QCOMPARE(ctl<QComboBox>(w, "PopCode1")->currentText(), QStringLiteral("WindowsLatin"));
    env.dialogs.answers << "Eintragen" << f.fileName();
    klick(ctl<QWidget>(w, "WahlImport"));
    QCOMPARE(wahlen(m), (QStringList {"Mat/eA", "Deu/K"}));
    QCOMPARE(kurse(m), (QStringList {"Deu/K/0", "Mat/eA/0"}));
    QCOMPARE(wahlen(a), QStringList {"Eng/K"});
    QCOMPARE(kurse(a), QStringList {"Eng/K/0"});
    QVERIFY(w->change());
    const QStringList texte = env.dialogs.texts();
    QCOMPARE(texte.first(), QStringLiteral("Sollen die Wahlen bei allen Schülern des Jahrgangs Q1 wirklich eingetragen werden?"));
    QCOMPARE(texte.last(), QStringLiteral("2 Zeilen übernommen, 1 Zeile übersprungen:\nZeile 3: Schüler nicht gefunden (Zorn, Zoe)\n"
                                          "Nicht in der Fächerliste, daher übergangen:\nSpa (Zeile 2)"));
    QCOMPARE(env.dialogs.shown.at(env.dialogs.shown.size() - 2).kind, QStringLiteral("msgBox")); // the backup's message
    QCOMPARE(knopf(w, 1), QStringLiteral("FL/rosa"));

    // A file that is not valid UTF-8 is refused and nothing is written.
    const QStringList vorher = KurseTest::alles();
    ctl<QComboBox>(w, "PopCode1")->setCurrentText("UTF-8");
    env.dialogs.clear();
    env.dialogs.answers << "Eintragen" << f.fileName();
    klick(ctl<QWidget>(w, "WahlImport"));
    QCOMPARE(env.dialogs.shown.size(), 3);
    QVERIFY(env.dialogs.lastText().contains("wahl.txt"));
    QCOMPARE(KurseTest::alles(), vorher);
}

void TestWahlOSt::importLiestJedeZeileGanz()
{
    // Pairs of code and level with the level fields empty and no ";" after
    // the last code: the last subject of every line is stored too, at the
    // basic level, and the message counts what was stored.
    TestEnv env;
    jahrgang({"Deu", "Eng", "Mat", "Phi", "Che", "Frz", "Pgw", "Geo", "Kun", "Dsp", "Mus"});
    const qint64 s = Fixture::student(J, "Bergmann", "Sophie");
    const qint64 e = Fixture::student(J, "Otto", "Elias");
    const qint64 l = Fixture::student(J, "Nowak", "Lena");
    const QString datei = env.datei("wahl.txt", "Bergmann;Sophie;;;;Deu;;Eng;;Mat;;Phi;;Che;;Frz;;Pgw;;Geo;;Kun\n"
                                                "Otto;Elias;;;;Deu;1;Mat;1;Dsp\r\n"
                                                "Nowak;Lena;;;;Eng;0;Mus;\n");
    WahlOSt *w = oeffnen();
    ctl<QComboBox>(w, "PopCode1")->setCurrentText("UTF-8");
    env.dialogs.answers << "Eintragen" << datei;
    klick(ctl<QWidget>(w, "WahlImport"));
    QStringList sophie = wahlen(s);
    sophie.sort();
    QCOMPARE(sophie, (QStringList {"Che/K", "Deu/K", "Eng/K", "Frz/K", "Geo/K", "Kun/K", "Mat/K", "Pgw/K", "Phi/K"}));
    QCOMPARE(kurse(e), (QStringList {"Deu/eA/0", "Dsp/K/0", "Mat/eA/0"}));
    QCOMPARE(kurse(l), (QStringList {"Eng/K/0", "Mus/K/0"}));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("3 Zeilen übernommen."));
    QVERIFY(groessenStimmen());
}

void TestWahlOSt::rekonstruierenUndStunden()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    Fixture::choiceII(J, a, "Deu", "3", "eA");
    Fixture::choiceII(J, b, "Mat", "3", "K");
    Fixture::course(J, 3, "Deu", "0", "eA", 0, 5);
    Fixture::course(J, 3, "Mat", "0", "K", 0, 3);
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "1", "eA", 4, 5), J, 3);
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    env.dialogs.answers << "Eintragen";
    klick(ctl<QWidget>(w, "WahlImport1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll die ursprüngliche Wahl bei allen Schülern des Jahrgangs Q1 wirklich eingetragen werden?"});
    QCOMPARE(kurse(a), QStringList {"Deu/eA/0"});
    QCOMPARE(kurse(b), QStringList {"Mat/K/0"});
    QCOMPARE(Fixture::count("Kurse", "Blocknummer <> 0"), 0);

    klick(ctl<QWidget>(w, "StuEintrag"));
    QCOMPARE(OberstufenWahl::SchStunden(J, a), 5);
    QCOMPARE(OberstufenWahl::SchStunden(J, b), 3);
    QCOMPARE(ctl<QLineEdit>(w, "stunden")->text(), QStringLiteral("5"));
}

void TestWahlOSt::wiederGeholtFuerAnderenJahrgang()
{
    // Open for Q1 (area 3); then an introductory-phase year group is chosen
    // and the start window's button brings the window up again: it shows
    // that year group as area 6, without a question.
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    Fixture::student(J, "Abel", "Anna");
    Fixture::yearGroup("V1", "Vorstufe", {{"JahrgVS", "Bio"}});
    Fixture::subject("Bio", "Biologie", 3);
    Fixture::student("V1", "Berg", "Bernd");
    Fixture::student("V1", "Cord", "Carl");
    WahlOSt *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute("Wahlein", 3)));
    QVERIFY(w && w->bereich() == 3);
    zeileKlicken(w, 0);
    globalsModule::Jhrg = "V1";
    globalsModule::Stufe = "Vorstufe";
    globalsModule::vorstuf = true;
    KurseTest::liste(6, {"Bio"});
    QCOMPARE(Routing::bringUp(Routing::buttonRoute("Wahlein", 3)), w);
    QCOMPARE(w->bereich(), 6);
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("V1"));
    QCOMPARE(liste(w)->topLevelItemCount(), 2);
    QVERIFY(ctl<QLabel>(w, "SchName")->text().isEmpty());
    QVERIFY(w->Fach(0)->isVisible() && !w->LK(0)->isVisible() && !w->Fach(1)->isVisible());
    QCOMPARE(ctl<QComboBox>(w, "Fachpop1")->count(), 2);
    QCOMPARE(env.dialogs.texts(), QStringList {});

    // Q1 is chosen again while the area for the next window is still 6:
    // the window stays on V1 in area 6 and acts there; brought up, it
    // shows Q1 as area 3.
    globalsModule::Jhrg = J;
    globalsModule::Stufe = "Studienstufe";
    globalsModule::vorstuf = false;
    QCOMPARE(globalsModule::art, 6);
    QVERIFY(ScopeGuard::of(w)->check());
    QCOMPARE(w->bereich(), 6);
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("V1"));
    QCOMPARE(Routing::bringUp(Routing::buttonRoute("Wahlein", 3)), w);
    QCOMPARE(w->bereich(), 3);
    QCOMPARE(w->scope().jahrgang(), J);
    QVERIFY(w->LK(0)->isVisible());
    QCOMPARE(env.dialogs.texts(), QStringList {});
}

void TestWahlOSt::fremderJahrgangAendertNichts_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"FachEintrag", "FachLoesch", "WahlImport", "WahlImport1", "StuEintrag"})
        QTest::newRow(a) << QString::fromLatin1(a);
}

void TestWahlOSt::eigeneSpeicherungNachAnderemJahrgang_data()
{
    QTest::addColumn<QString>("aktion");
    for (const char *a : {"speichern", "Taste a", "Bevelbutton1"})
        QTest::newRow(a) << QString::fromLatin1(a);
}

void TestWahlOSt::eigeneSpeicherungNachAnderemJahrgang()
{
    // Opened on Q1; Q2 is chosen in the start window. The window's own
    // save stores the click into Q1 without a question or a word, writes
    // nothing into Q2 and stays on Q1, named in its title.
    QFETCH(QString, aktion);
    TestEnv env;
    jahrgang({"Deu"});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    for (const QString &jg : {J, QStringLiteral("Q2")})
        Fixture::choiceII(jg, Fixture::student(jg, "Abel", "Anna"), "Deu", "3", "K");
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    klick(w->Fach(0)); // released: the store drops Deu
    Bedienung::waehleImStartfenster("Q2");
    env.dialogs.clear();
    const QStringList q2 = Fixture::snapshotJahrgang("Q2");
    if (aktion == "Taste a")
        QTest::keyClick(liste(w), 'a');
    else
        klick(ctl<QWidget>(w, aktion));
    QCOMPARE(Fixture::count("SchWahl_II", "Jahrgang = ?", {J}), 0);
    QCOMPARE(Fixture::snapshotJahrgang("Q2"), q2);
    QCOMPARE(env.dialogs.texts(), QStringList {});
    QCOMPARE(w->scope().jahrgang(), J);
    QVERIFY(w->windowTitle().contains(QStringLiteral(" – Jahrgang ") + J));
    QTRY_VERIFY(!w->isWindowModified());
}

void TestWahlOSt::fremderJahrgangAendertNichts()
{
    // Opened on Q1; Q2 is chosen in the start window: every action works on
    // Q1 as with Q1 chosen, none touches Q2 or speaks of the choice.
    QFETCH(QString, aktion);
    TestEnv env;
    jahrgang({"Deu"});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    for (const QString &jg : {J, QStringLiteral("Q2")}) {
        const qint64 s = Fixture::student(jg, "Abel", "Anna");
        Fixture::choiceII(jg, s, "Deu", "3", "K");
        Fixture::membership(s, Fixture::course(jg, 3, "Deu", "1", "K", 3), jg, 3);
    }
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    klick(w->Fach(0)); // released: a store would drop Deu
    ctl<QComboBox>(w, "Fachpop1")->setCurrentText("Deu");
    globalsModule::Jhrg = "Q2";
    const QStringList vorher = Fixture::snapshotJahrgang("Q2");
    env.dialogs.answers << "Eintragen" << "Löschen" << env.root() + "/keine.txt";

    if (aktion == "Taste a")
        QTest::keyClick(liste(w), 'a');
    else
        klick(ctl<QWidget>(w, aktion));
    QCOMPARE(Fixture::snapshotJahrgang("Q2"), vorher);
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->scope().jahrgang(), J);
}

void TestWahlOSt::zeilenklickNachAnderemJahrgang()
{
    // Opened on Q1; Q2 is chosen in the start window. A row click only
    // reads: it shows the window's own student, named from Q1.
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 s = Fixture::student(J, "Abel", "Anna", "11a");
    Fixture::choiceII(J, s, "Mat", "3", "eA");
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgFaecher", "Bio"}});
    WahlOSt *w = oeffnen();
    Bedienung::waehleImStartfenster("Q2");
    zeileKlicken(w, 0);
    QCOMPARE(ctl<QLabel>(w, "SchName")->text(), QStringLiteral("Abel, Anna (11a)"));
    QCOMPARE(knopf(w, 1), QStringLiteral("FL/rosa"));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestWahlOSt::folgtDemJahrgangswechsel()
{
    // Opened on the introductory phase, nothing clicked; "Vorstufe ->
    // Studienstufe" in the upper-secondary window: the window shows the
    // main phase at once, and its store goes to area 3, none to area 6.
    TestEnv env;
    jahrgang({"Deu", "Mat"}, 6, "Vorstufe");
    Db::exec("UPDATE Jahrgaenge SET JahrgFaecher = 'Deu, Mat' WHERE Jahrgang = ?", {J});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    WahlOSt *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute("SchWahl_II")));
    QVERIFY(w);
    QCOMPARE(w->bereich(), 6);
    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    auto *jahrgaenge = ctl<QTreeWidget>(jg, "JgList");
    Bedienung::zeileKlicken(jahrgaenge, jahrgaenge->indexOfTopLevelItem(jahrgaenge->findItems(J, Qt::MatchExactly).value(0)));
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu1"));
    QCOMPARE(w->bereich(), 3);
    QVERIFY(!w->LK(1)->isHidden());
    QCOMPARE(env.dialogs.texts().filter("Inzwischen"), QStringList());

    zeileKlicken(w, 0);
    klick(w->LK(1));
    QTest::keyClick(liste(w), 'a');
    QCOMPARE(wahlen(a), QStringList {"Mat/eA"});
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = ? AND Art = 6", {J}), 0);
}

void TestWahlOSt::leereListeSagtWoSieGefuelltWird()
{
    // Neither phase has a list yet: the window says where the list is
    // filled when it opens, and again for the main phase after the turn,
    // where it shows area 3 without buttons.
    TestEnv env;
    jahrgang({}, 6, "Vorstufe");
    Fixture::student(J, "Abel", "Anna");
    WahlOSt *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute("SchWahl_II")));
    QVERIFY(w);
    QCOMPARE(env.dialogs.texts(), QStringList {leereFaecherliste(Jahrgang::laden(J))});
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Die Fächerliste des Jahrgangs Q1 (Vorstufe) ist leer")));
    JahrgLadenOSt *jg = JahrgLadenOSt::instance();
    auto *jahrgaenge = ctl<QTreeWidget>(jg, "JgList");
    Bedienung::zeileKlicken(jahrgaenge, jahrgaenge->indexOfTopLevelItem(jahrgaenge->findItems(J, Qt::MatchExactly).value(0)));
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(jg, "JgNeu1"));
    QCOMPARE(w->bereich(), 3);
    QVERIFY(!w->Fach(0)->isVisible());
    const QString text = QStringLiteral("Die Fächerliste des Jahrgangs Q1 (Studienstufe) ist leer: es gibt noch keine Fächer zu "
                                        "wählen. Die Fächer werden im Fenster „Oberstufe - Jahrgänge / Fächerlisten / Schüler“ "
                                        "unter „Fächer“ eingetragen und mit „Fächer / Stufe speichern“ gesichert.");
    QCOMPARE(env.dialogs.texts().filter("Fächerliste"), QStringList {text});
    // The names in it are the window's own captions.
    QCOMPARE(jg->windowTitle(), QStringLiteral("Oberstufe - Jahrgänge / Fächerlisten / Schüler"));
    QCOMPARE(ctl<QLabel>(jg, "StaticText18")->text(), QStringLiteral("Fächer"));
    QCOMPARE(ctl<QLabel>(jg, "StaticText11")->text(), QStringLiteral("Fächer / Stufe speichern"));
}

void TestWahlOSt::umbenanntesFachBleibtGeklickt()
{
    // "Informatik" and Mat eA clicked; "Inf" -> "Ifo" on the catalogue
    // page: the clicks stay, named, and "a" stores them under Ifo without
    // a question.
    TestEnv env;
    jahrgang({"Deu", "Mat", "Inf"});
    Db::exec("UPDATE Faecher SET Fachname = 'Informatik' WHERE FachKuerzel = 'Inf'");
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    Fixture::choiceII(J, b, "Deu", "3", "K");
    Fixture::membership(b, Fixture::course(J, 3, "Deu", "1", "K"), J, 3);
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    klick(w->Fach(2));
    klick(w->LK(1));

    QVERIFY(MenuCommands::run("Faecher"));
    LehrerFaecher *seite = LehrerFaecher::existing();
    env.dialogs.clear();
    env.dialogs.answers << "Ändern";
    ctl<QTabWidget>(seite, "TabPanel1")->setCurrentIndex(2);
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fach1"), "Inf");
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fach2"), "Ifo");
    klick(ctl<QWidget>(seite, "aendern1"));
    QCOMPARE(w->scope().wert().liste(3), (QStringList {"Deu", "Mat", "Ifo"}));
    QCOMPARE(knopf(w, 2), QStringLiteral("F/rosa"));
    QCOMPARE(knopf(w, 1), QStringLiteral("L/rosa"));
    QCOMPARE(w->Fach(2)->text(), QStringLiteral("Informatik"));
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QStringLiteral("die Wahl von Abel, Anna"));
    QVERIFY(w->isWindowModified());
    QCOMPARE(env.dialogs.texts().filter("Eingabe"), QStringList());

    env.dialogs.clear();
    QTest::keyClick(liste(w), 'a');
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(wahlen(a), (QStringList {"Mat/eA", "Ifo/K"}));
    QCOMPARE(ausgewaehlt(w), QList<int> {1});

    // Berg's stored Deu renamed while Mat is clicked: his rows changed by
    // the rename alone, so the store goes through and keeps him in Dts1.
    klick(w->Fach(1));
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fach1"), "Deu");
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fach2"), "Dts");
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(seite, "aendern1"));
    QCOMPARE(knopf(w, 0), QStringLiteral("F/rosa"));
    QCOMPARE(knopf(w, 1), QStringLiteral("F/rosa"));
    env.dialogs.clear();
    QTest::keyClick(liste(w), 'a');
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(wahlen(b), (QStringList {"Dts/K", "Mat/K"}));
    QCOMPARE(kurse(b), (QStringList {"Dts/K/1", "Mat/K/0"}));
    delete seite;
}

void TestWahlOSt::folgtDerGespeichertenProfilwahl()
{
    // Philosophie clicked for Abel and left unsaved; his profile changed
    // from Pnw to Pge in the profile choice: the choice entry shows Pge
    // with its subject, keeps the click, and stores it without a question.
    TestEnv env;
    jahrgang({"Deu", "Mat", "Phi"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::student(J, "Berg", "Bernd");
    KurseTest::liste(8, {"Pnw", "Pge"});
    profil("Pnw", {"Deu"}, {4}, a);
    profil("Pge", {"Mat"}, {4});
    for (const char *p : {"Pnw", "Pge"})
        Fixture::subject(p, QStringLiteral("%1-Katalog").arg(p), 8);
    WahlOSt *w = oeffnen();
    zeileKlicken(w, 0);
    QCOMPARE(knopf(w, 0), QStringLiteral("B/gruen"));
    const QString vorher = ctl<QLineEdit>(w, "Profil")->text();
    klick(w->Fach(2));

    auto *p = qobject_cast<ProfilWahl *>(Routing::bringUp(Routing::buttonRoute("Wahlein", 8)));
    QVERIFY(p);
    p->show();
    Bedienung::zeileKlicken(ctl<QTreeWidget>(p, "SchList"), 0);
    env.dialogs.clear();
    klick(p->W1(1));
    klick(ctl<QWidget>(p, "BevelButton3"));
    QCOMPARE(ProfilTest::zeilen(a), QStringList {"Pge/1,/2,/3"});
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));

    // The profile stored shows; Phi stays clicked.
    const QString nachher = ctl<QLineEdit>(w, "Profil")->text();
    QVERIFY2(nachher != vorher && nachher.contains("Pge"), qPrintable(nachher));
    QCOMPARE(knopf(w, 0), QStringLiteral("/weiss"));
    QCOMPARE(knopf(w, 1), QStringLiteral("B/gruen"));
    QCOMPARE(knopf(w, 2), QStringLiteral("F/rosa"));
    QVERIFY(w->isWindowModified());
    QTest::keyClick(liste(w), 'a');
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(wahlen(a), QStringList {"Phi/K"});
    QCOMPARE(ProfilTest::zeilen(a), QStringList {"Pge/1,/2,/3"});

    // Deu clicked; Pge renamed on the profile page: his profile row
    // changed by the rename alone, so the click is stored.
    delete p;
    zeileKlicken(w, 0);
    klick(w->Fach(0));
    QVERIFY(MenuCommands::run("Faecher"));
    LehrerFaecher *seite = LehrerFaecher::existing();
    env.dialogs.answers << "Ändern";
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fvon1"), "Pge");
    Bedienung::tippen(ctl<QLineEdit>(seite, "Fnach1"), "Pgx");
    klick(ctl<QWidget>(seite, "FAendern1"));
    QCOMPARE(ProfilTest::zeilen(a), QStringList {"Pgx/1,/2,/3"});
    QCOMPARE(knopf(w, 0), QStringLiteral("F/rosa"));
    env.dialogs.clear();
    QTest::keyClick(liste(w), 'a');
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(wahlen(a), (QStringList {"Deu/K", "Phi/K"}));
    delete seite;
}

QTEST_MAIN(TestWahlOSt)
#include "tst_wahlost.moc"
