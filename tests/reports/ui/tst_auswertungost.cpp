// The upper-secondary evaluation window: what it shows and checks when it
// opens for areas 3, 6 and 8, and how its buttons run the chosen report.
#include "support/ui/Bedienung.h"
#include "support/TestEnv.h"
#include "support/ui/PdfDialogs.h"
#include "support/PdfWoerter.h"

#include "app/ui/Routing.h"
#include "choices/ui/WahlOSt.h"
#include "common/db/ProgramSignals.h"
#include "common/print/Drucken.h"
#include "masterdata/Katalog.h"
#include "masterdata/ProfilDaten.h"
#include "reports/Fachnamen.h"
#include "reports/OStHilfe.h"
#include "reports/ui/AuswertungOSt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace globalsModule;

class TestAuswertungOSt : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oeffnen_data();
    void oeffnen();
    void erneutOeffnenPrueftNichtNochmal();
    void ablehnungOeffnetKeinenDialog_data();
    void ablehnungOeffnetKeinenDialog();
    void vorschauUndDruck();
    void datenfehlerEinmalUeberFensterUndDrucke();
    void berichtOhneSeiteZeigtKeineVorschau();
    void nichtsZuDruckenSagtWarum_data();
    void nichtsZuDruckenSagtWarum();
    void bestaetigungLaesstSchuelerOhneKurseAus();
    void bestaetigungNurMitProfilfaechern();
    void ueberschneidungsberichte();
    void kontrolleDerProfilwahl();
    void rueckgabedatum();
    void andererJahrgangDrucktDenGezeigten();
    void menuesFolgenDenListen();

private:
    std::unique_ptr<TestEnv> env;
};

namespace {
using Bedienung::ctl;
using Bedienung::bild;
using Bedienung::klick;

QRadioButton *W(QWidget *w, int i) { return ctl<QRadioButton>(w, QStringLiteral("W_%1").arg(i)); }

QStringList eintraege(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// Screenshots land in $ORDALIS_SHOTS when it is set.

AuswertungOSt *fensterOeffnen(int button, bool vorstufe = false)
{
    vorstuf = vorstufe;
    return qobject_cast<AuswertungOSt *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), button)));
}

int anzahl(const ScriptedDialogs &d, const QString &kind)
{
    return int(std::count_if(d.shown.begin(), d.shown.end(), [&](const ScriptedDialogs::Shown &s) { return s.kind == kind; }));
}
} // namespace

void TestAuswertungOSt::init()
{
    env = std::make_unique<TestEnv>();
    Drucken::reset();
    OStHilfe::jahrgang();
    Schuljahr = QStringLiteral("2024/25");
    vorschau = true;
    gThePrintSettings = QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    Drucken::zeigeVorschau = [] {};
}

void TestAuswertungOSt::cleanup()
{
    delete AuswertungOSt::existing();
    env.reset();
}

void TestAuswertungOSt::oeffnen_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("vorstufe");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("profil"); // second entry of Fachpop11
    QTest::newRow("3") << 3 << false << 3 << "PrA:Profil Alpha (Katalog)";
    QTest::newRow("6") << 3 << true << 6 << "PrA:Profil Alpha (Katalog)";
    QTest::newRow("8") << 8 << false << 8 << "PrA:Alpha";
}

void TestAuswertungOSt::oeffnen()
{
    QFETCH(int, button);
    QFETCH(bool, vorstufe);
    QFETCH(int, area);
    QFETCH(QString, profil);
    // Wrong sizes of a course of each kind: the checks of the area mend them.
    const qint64 s = Fixture::student("Q1", "Adam", "Anna");
    const QMap<QString, QString> fach {{"K", "Deu"}, {"S", "Fus"}, {"eA", "Mat"}, {"P", "Phy"}};
    QMap<QString, qint64> kurse;
    for (auto it = fach.cbegin(); it != fach.cend(); ++it) {
        kurse[it.key()] = Fixture::course("Q1", area, it.value(), "0", it.key(), 0, 2, {{"KursSchZ", 7}});
        Fixture::membership(s, kurse[it.key()], "Q1", area);
    }
    KurseTest::liste(area, fach.values());

    AuswertungOSt *w = fensterOeffnen(button, vorstufe);
    QVERIFY(w);
    QCOMPARE(w->scope().art(), area);
    QCOMPARE(w->windowTitle(), QString("Auswertung - Drucken - Export"));
    QCOMPARE(w->size(), QSize(704, 449));
    bild(w, QStringLiteral("AuswertungOSt_%1").arg(area));

    // K and S always; eA and P in area 3 only.
    QCOMPARE(KurseTest::groesse(kurse["K"]), 1);
    QCOMPARE(KurseTest::groesse(kurse["S"]), 1);
    QCOMPARE(KurseTest::groesse(kurse["eA"]), area == 3 ? 1 : 8);
    QCOMPARE(KurseTest::groesse(kurse["P"]), area == 3 ? 1 : 8);

    // Always hidden; the profile part in the introductory phase only.
    for (const char *name : {"MitVorschau", "AutoButton1", "Kontrolle", "W_3"})
        QVERIFY2(!ctl<QWidget>(w, name)->isVisible(), name);
    QCOMPARE(ctl<QCheckBox>(w, "MitVorschau")->isChecked(), true);
    const bool profile = area != 6;
    for (int i : {1, 10, 11, 12, 14, 15})
        QCOMPARE(W(w, i)->isVisible(), profile);
    for (const char *name : {"StaticText10", "StaticText11", "Separator3", "Fachpop11"})
        QCOMPARE(ctl<QWidget>(w, name)->isVisible(), profile);
    for (int i : {0, 2, 4, 5, 6, 7, 8, 9, 13, 16, 17})
        QVERIFY(W(w, i)->isVisible() && !W(w, i)->isChecked());
    QCOMPARE(ctl<QCheckBox>(w, "Wostu")->isChecked(), profile);
    QCOMPARE(ctl<QLineEdit>(w, "Schuljahr1")->text(), QString("2024/25"));
    QCOMPARE(ctl<QLineEdit>(w, "Mindest")->text(), QString("1"));
    QCOMPARE(ctl<QLabel>(w, "StaticText8")->text(), QString("Mindestschüler-\nzahl im Fach:"));

    // The pop-ups: the subjects of the window's large area (the
    // introductory phase's own in area 6) and the sports. The lists are
    // changed meanwhile: brought up again, the window shows its year group
    // as stored now.
    const QStringList faecher = {"", "Deu", "Mat", "Fus", "Sch"};
    KurseTest::liste(area == 6 ? 6 : 3, {"Deu", "Mat"});
    KurseTest::liste(8, {"PrA", "PrB"});
    QCOMPARE(fensterOeffnen(button, vorstufe), w);
    for (const char *name : {"Fachpop1", "FachpopU_0", "FachpopU_1"}) {
        QCOMPARE(eintraege(ctl<QComboBox>(w, name)), faecher);
        QCOMPARE(ctl<QComboBox>(w, name)->currentIndex(), 0);
    }
    QCOMPARE(eintraege(ctl<QComboBox>(w, "Fachpop11")).value(1), profil);
    // Switching one report on switches the other off, across the columns.
    W(w, 2)->click();
    W(w, 14)->click();
    QVERIFY(!W(w, 2)->isChecked());
}

void TestAuswertungOSt::erneutOeffnenPrueftNichtNochmal()
{
    const qint64 k = Fixture::course("Q1", 3, "Deu", "0", "K", 0, 2, {{"KursSchZ", 4}});
    AuswertungOSt *w = fensterOeffnen(3);
    QCOMPARE(KurseTest::groesse(k), 0);
    ctl<QLineEdit>(w, "Zurueck")->setText("01.02.2025");
    Db::exec("UPDATE Kurse SET KursSchZ = 4");
    QCOMPARE(fensterOeffnen(3), w);
    QCOMPARE(KurseTest::groesse(k), 4);
    QCOMPARE(ctl<QLineEdit>(w, "Zurueck")->text(), QString("01.02.2025"));
    // Brought up for the profiles, it shows them and checks anew.
    QCOMPARE(fensterOeffnen(8), w);
    QCOMPARE(w->scope().art(), 8);
    QVERIFY(W(w, 1)->isVisibleTo(w));
}

void TestAuswertungOSt::ablehnungOeffnetKeinenDialog_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("u0");
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("nothing chosen") << -1 << "" << QStringList {"Was soll gedruckt werden?"};
    QTest::newRow("profile report, no profile") << 11 << "" << QStringList {};
    QTest::newRow("overlap with one subject") << 16 << "Mat" << QStringList {"Bitte mindestens zwei Fächer auswählen."};
    QTest::newRow("overlap with no subject") << 16 << "" << QStringList {"Bitte mindestens zwei Fächer auswählen."};
}

void TestAuswertungOSt::ablehnungOeffnetKeinenDialog()
{
    QFETCH(int, knopf);
    QFETCH(QString, u0);
    QFETCH(QStringList, texte);
    gThePrintSettings.clear(); // a page set-up dialog would show up too
    AuswertungOSt *w = fensterOeffnen(3);
    if (knopf >= 0)
        W(w, knopf)->setChecked(true);
    ctl<QComboBox>(w, "FachpopU_0")->setCurrentText(u0);
    for (bool vorschau : {true, false}) {
        env->dialogs.clear();
        gPrintOkay = true;
        w->druck3(vorschau);
        QCOMPARE(env->dialogs.texts(), texte);
        QCOMPARE(anzahl(env->dialogs, "print") + anzahl(env->dialogs, "pageSetup"), 0);
        QVERIFY(!gPrintOkay);
    }
}

void TestAuswertungOSt::vorschauUndDruck()
{
    Fixture::subject("Vol", "Volleyball", 7);
    for (int i = 0; i < 3; ++i)
        Fixture::choiceI("Q1", Fixture::student("Q1", QString("Name%1").arg(i), "V", "11a"), 7, {"Vol"});
    AuswertungOSt *w = fensterOeffnen(3);
    W(w, 17)->setChecked(true);
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + "/sport.pdf";
    Dialogs::setService(&dialogs);

    for (bool drucken : {false, true}) {
        int breite = 0;
        Drucken::zeigeVorschau = [&] {
            breite = Drucken::p[0].width();
            gPrintOkay = drucken; // the preview's print or exit button
        };
        dialogs.printAnswer = true;
        w->druck3(true);
        QCOMPARE(breite, 1190); // the preview at factor 2
        QCOMPARE(QFile::exists(dialogs.pdfPath), drucken);
        QVERIFY(!gPrintOkay);
        QCOMPARE(Drucken::factor, 1.0);
    }
    // Straight to the printer; the dialog cancelled prints nothing.
    QFile::remove(dialogs.pdfPath);
    dialogs.printAnswer = false;
    w->AutoButton2_Action();
    QVERIFY(!QFile::exists(dialogs.pdfPath));
    QVERIFY(!gPrintOkay);
    dialogs.printAnswer = true;
    w->AutoButton2_Action();
    QVERIFY(QFile::exists(dialogs.pdfPath));
    QVERIFY(!gPrintOkay);
    Dialogs::setService(&env->dialogs);
}

void TestAuswertungOSt::ueberschneidungsberichte()
{
    // One student in each of Deu, Mat, Fus, Sch: no two share a student.
    int nr = 0;
    for (const QString &fach : QStringList {"Deu", "Mat", "Fus", "Sch"}) {
        const int area = fach == "Deu" || fach == "Mat" ? 3 : 7;
        const qint64 s = Fixture::student("Q1", QString("Name%1").arg(++nr), "V", "11a");
        Fixture::membership(s, Fixture::course("Q1", area, fach, "1", area == 7 ? "S" : "K"), "Q1", area);
    }
    AuswertungOSt *w = fensterOeffnen(3);
    int seiten = 0;
    Drucken::zeigeVorschau = [&] {
        seiten = int(std::count_if(Drucken::p.begin(), Drucken::p.end(), [](const QImage &i) { return !i.isNull(); }));
    };
    struct Fall {
        int knopf;
        QString mindest, u0, u1;
        QStringList texte;
        int seiten = 1;
    };
    // The minimum is read from the field at each run; "Keine Kombinationen
    // gefunden!" comes before any page: no title page without one.
    for (const Fall &f : {Fall {8, "1", "", "", {}}, Fall {9, "1", "", "", {}},
                          Fall {9, "2", "", "", {"Keine Kombinationen gefunden!"}, 0}, Fall {16, "1", "Deu", "Deu", {}}}) {
        env->dialogs.clear();
        seiten = 0;
        W(w, f.knopf)->setChecked(true);
        ctl<QLineEdit>(w, "Mindest")->setText(f.mindest);
        ctl<QComboBox>(w, "FachpopU_0")->setCurrentText(f.u0);
        ctl<QComboBox>(w, "FachpopU_1")->setCurrentText(f.u1);
        w->druck3(true);
        QCOMPARE(env->dialogs.texts(), f.texte);
        QVERIFY2(seiten == f.seiten, qPrintable(QString("W(%1): %2 pages").arg(f.knopf).arg(seiten)));
        QVERIFY(!gPrintOkay);
    }
}

void TestAuswertungOSt::datenfehlerEinmalUeberFensterUndDrucke()
{
    // Q1's subject list holds Spn, which the catalogue lacks. The choice
    // window opened twice, this window, and its report printed with the
    // preview and then straight: "Datenfehler" is said once for Q1's list,
    // and each print reaches its dialog.
    KurseTest::liste(3, {"Deu", "Mat", "Spn"});
    Fixture::membership(Fixture::student("Q1", "Abel", "Anna", "11a"), Fixture::course("Q1", 3, "Deu", "1", "K"), "Q1", 3);
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + "/wahlergebnisse.pdf";
    dialogs.printAnswer = true;
    Dialogs::setService(&dialogs);
    for (int i = 0; i < 2; ++i) {
        auto *wahl = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute("Wahlein", 3)));
        QVERIFY(wahl);
        QCOMPARE(wahl->Fach(2)->text(), QStringLiteral("Spn"));
        delete wahl;
    }
    AuswertungOSt *w = fensterOeffnen(3);
    W(w, 2)->setChecked(true);
    Drucken::zeigeVorschau = [] { gPrintOkay = true; }; // the preview's print button
    klick(ctl<QWidget>(w, "AutoButton3"));
    QVERIFY(QFile::remove(dialogs.pdfPath));
    klick(ctl<QWidget>(w, "AutoButton2"));
    QVERIFY(QFile::exists(dialogs.pdfPath));
    QCOMPARE(anzahl(dialogs, "print"), 2);
    QCOMPARE(dialogs.texts().filter(QRegularExpression("^Datenfehler")),
             QStringList {"Datenfehler\n\nJahrgang Q1:\nKonnte den Fachnamen zu 'Spn' nicht finden.\n\n"
                          + Berichte::Fachnamen::eintragHinweis()});
    Dialogs::setService(&env->dialogs);
}

void TestAuswertungOSt::berichtOhneSeiteZeigtKeineVorschau()
{
    // The fault: a report that began no page showed the previous report's
    // pages. Here the second report fails to read its students.
    const qint64 deu = Fixture::course("Q1", 3, "Deu", "1", "K");
    for (int i = 0; i < 3; ++i)
        Fixture::membership(Fixture::student("Q1", QString("Name%1").arg(i), "V", "11a"), deu, "Q1", 3);
    AuswertungOSt *w = fensterOeffnen(3);
    int vorschauen = 0;
    Drucken::zeigeVorschau = [&] { ++vorschauen; };
    W(w, 2)->setChecked(true);
    w->druck3(true);
    QCOMPARE(vorschauen, 1);
    Fixture::damage("Schueler", 1);
    W(w, 0)->setChecked(true);
    w->druck3(true);
    QCOMPARE(vorschauen, 1);
    QVERIFY(env->dialogs.lastText().startsWith("Datenbankfehler"));
    QVERIFY(!gPrintOkay);
}

void TestAuswertungOSt::nichtsZuDruckenSagtWarum_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("eingabe"); // Fachpop1, or the profile of Fachpop11
    QTest::addColumn<QString>("meldung");
    const QString schueler = QStringLiteral("Im Jahrgang Q1 gibt es keine Schüler; es wurde nichts gedruckt.");
    QTest::newRow("alle Schüler mit ihren Wahlen") << 0 << "" << schueler;
    QTest::newRow("alle Schüler mit ihren Profilen") << 10 << "" << schueler;
    QTest::newRow("Bestätigung der Kurswahl") << 13 << "" << schueler;
    QTest::newRow("alle Schüler mit ihren Sportwahlen") << 17 << "" << schueler;
    QTest::newRow("Blöcke - Kurse - Lehrer")
        << 5 << "" << "Im Jahrgang Q1 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.";
    QTest::newRow("Blöcke - Kurse - Schülernamen")
        << 7 << "" << "Im Jahrgang Q1 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.";
    QTest::newRow("Kurs-/Fachlisten ohne Fach") << 6 << "" << "Bitte zuerst ein Fach auswählen.";
    QTest::newRow("Kurs-/Fachlisten ohne Kurse")
        << 6 << "Deu" << "Im Jahrgang Q1 hat das Fach Deu keinen Kurs mit Schülern; es wurde nichts gedruckt.";
    QTest::newRow("Überschneidungsmatrix")
        << 8 << "" << "Im Jahrgang Q1 hat kein Fach der Liste Schüler in seinen Kursen; es wurde nichts gedruckt.";
    QTest::newRow("Profil mit Ersatzwahlen")
        << 11 << "PrA" << "Im Jahrgang Q1 hat niemand das Profil PrA gewählt; es wurde nichts gedruckt.";
    QTest::newRow("Profil mit Kernfächern")
        << 12 << "PrA" << "Im Jahrgang Q1 hat niemand das Profil PrA als erstes gewählt; es wurde nichts gedruckt.";
    QTest::newRow("Profilliste mit Schülern")
        << 15 << "PrA" << "Im Jahrgang Q1 hat niemand das Profil PrA als erstes gewählt; es wurde nichts gedruckt.";
    QTest::newRow("Profile und ihre Fächer")
        << 14 << "" << "Im Jahrgang Q1 sind keine Profile eingerichtet; es wurde nichts gedruckt.";
    QTest::newRow("Profilwahl, Ergebnisübersicht")
        << 1 << "" << "Im Jahrgang Q1 gibt es noch keine Profilwahlen; es wurde nichts gedruckt.";
    QTest::newRow("Fächerwahl, Ergebnisübersicht")
        << 2 << "" << "Im Jahrgang Q1 gibt es noch keine Wahlen; es wurde nichts gedruckt.";
    QTest::newRow("Kursbedarf")
        << 3 << "" << "Im Jahrgang Q1 gibt es in diesem Bereich keine Kurse mit Schülern; es wurde nichts gedruckt.";
    QTest::newRow("Planung Lehrereinsatz")
        << 4 << "" << "Im Jahrgang Q1 gibt es in diesem Bereich keine Kurse; es wurde nichts gedruckt.";
    QTest::newRow("mögl. Fächerkombinationen") << 9 << "" << "Keine Kombinationen gefunden!";
    QTest::newRow("Prüfliste zweier Fächer")
        << 16 << "Deu,Mat" << "Im Jahrgang Q1 hat niemand die Fächer Deu und Mat zugleich belegt; es wurde nichts gedruckt.";
}

void TestAuswertungOSt::nichtsZuDruckenSagtWarum()
{
    // Q1 with its lists but without students, courses or (last row)
    // profiles: a report with nothing to print says why and shows no page.
    QFETCH(int, knopf);
    QFETCH(QString, eingabe);
    QFETCH(QString, meldung);
    if (knopf == 14)
        Db::exec("DELETE FROM Profile");
    AuswertungOSt *w = fensterOeffnen(3);
    W(w, knopf)->setChecked(true);
    if (knopf == 6)
        ctl<QComboBox>(w, "Fachpop1")->setCurrentText(eingabe);
    else if (knopf == 16) {
        ctl<QComboBox>(w, "FachpopU_0")->setCurrentText(eingabe.section(',', 0, 0));
        ctl<QComboBox>(w, "FachpopU_1")->setCurrentText(eingabe.section(',', 1, 1));
    }
    else if (!eingabe.isEmpty())
        ctl<QComboBox>(w, "Fachpop11")->setCurrentIndex(ctl<QComboBox>(w, "Fachpop11")->findText(eingabe, Qt::MatchStartsWith));
    int vorschauen = 0;
    Drucken::zeigeVorschau = [&] { ++vorschauen; };
    env->dialogs.clear();
    w->druck3(true);
    QCOMPARE(env->dialogs.texts(), QStringList {meldung});
    QCOMPARE(vorschauen, 0);
    QVERIFY(!gPrintOkay);
}

void TestAuswertungOSt::bestaetigungLaesstSchuelerOhneKurseAus()
{
    // A sheet with no subject is not printed: its student is named, once
    // for the preview and the print together; with nobody left, nothing is
    // printed and it is said.
    const qint64 anna = Fixture::student("Q1", "Adam", "Anna", "11a");
    Fixture::student("Q1", "Berg", "Ben", "11a");
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + "/bestaetigung.pdf";
    dialogs.printAnswer = true;
    Dialogs::setService(&dialogs);
    AuswertungOSt *w = fensterOeffnen(3);
    W(w, 13)->setChecked(true);
    int vorschauen = 0, seiten = 0;
    Drucken::zeigeVorschau = [&] {
        ++vorschauen;
        seiten = int(std::count_if(Drucken::p.begin(), Drucken::p.end(), [](const QImage &i) { return !i.isNull(); }));
        gPrintOkay = true; // the preview's print button
    };
    w->druck3(true);
    QCOMPARE(dialogs.texts(),
             QStringList {"Anna Adam hat keine Kurse: nicht gedruckt.\nBen Berg hat keine Kurse: nicht gedruckt.\nEs wurde "
                          "nichts gedruckt."});
    QCOMPARE(vorschauen, 0);
    QVERIFY(!QFile::exists(dialogs.pdfPath));

    Fixture::membership(anna, Fixture::course("Q1", 3, "Deu", "1", "K"), "Q1", 3);
    dialogs.clear();
    w->druck3(true);
    QCOMPARE(vorschauen, 1);
    QCOMPARE(seiten, 1);
    QVERIFY(QFile::exists(dialogs.pdfPath));
    QCOMPARE(dialogs.texts(), QStringList {"Ben Berg hat keine Kurse: nicht gedruckt."});
    QCOMPARE(anzahl(dialogs, "print"), 1);
    Dialogs::setService(&env->dialogs);
}

void TestAuswertungOSt::bestaetigungNurMitProfilfaechern()
{
    // Anna chose the profile Alpha (Deutsch 3 and Mathematik 2 hours) and
    // has no other course: her sheet is printed with the profile and its
    // hours, and no empty "Weitere Fächer" with the total beside it as if
    // it counted further courses. Ben, with one course and no profile, is
    // the control.
    const qint64 anna = Fixture::student("Q1", "Adam", "Anna", "11a");
    const qint64 ben = Fixture::student("Q1", "Berg", "Ben", "11a");
    Fixture::choiceI("Q1", anna, 8, {"PrA"});
    Db::exec("UPDATE Profile SET Pro1Stdn = 3, Pro2Stdn = 2 WHERE ProfilKuerzel = 'PrA'");
    Fixture::course("Q1", 3, "Deu", "0", "K");
    Fixture::membership(ben, Fixture::course("Q1", 3, "Deu", "1", "K", 0, 4), "Q1", 3);
    PdfDialogs dialogs;
    dialogs.pdfPath = env->root() + "/bestaetigung.pdf";
    dialogs.printAnswer = true;
    Dialogs::setService(&dialogs);
    AuswertungOSt *w = fensterOeffnen(3);
    QVERIFY(ctl<QCheckBox>(w, "Wostu")->isChecked());
    W(w, 13)->setChecked(true);
    Drucken::zeigeVorschau = [] { gPrintOkay = true; };
    w->druck3(true);
    QVERIFY2(dialogs.texts().isEmpty(), qPrintable(dialogs.texts().join('|')));
    Dialogs::setService(&env->dialogs);
    // The printed lines of each sheet, as read back from the PDF.
    QMap<QString, QStringList> boegen;
    QString bogen;
    QList<QList<PdfWoerter::Wort>> zeilen = PdfWoerter::zeilen(PdfWoerter::woerter(dialogs.pdfPath));
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto &a, const auto &b) {
        return std::pair(a.first().seite, a.first().y0) < std::pair(b.first().seite, b.first().y0);
    });
    for (const QList<PdfWoerter::Wort> &z : zeilen) {
        QStringList woerter;
        for (const PdfWoerter::Wort &wort : z)
            woerter << wort.text;
        const QString zeile = woerter.join(QLatin1Char(' '));
        if (zeile.startsWith(QLatin1String("(1)")) || zeile.startsWith(QLatin1String("(2)")))
            bogen = zeile.section(QLatin1Char(' '), 2, 2);
        boegen[bogen] << zeile;
    }
    // From the line under the title to the signatures.
    const auto koerper = [&](const QString &name) {
        const QStringList &z = boegen.value(name);
        const auto von = std::find_if(z.begin(), z.end(), [](const QString &t) { return t.startsWith("Ich habe"); });
        const auto bis = std::find_if(z.begin(), z.end(), [](const QString &t) { return t.startsWith("Unterschrift"); });
        return von < bis ? QStringList(von + 1, bis) : QStringList();
    };
    QCOMPARE(koerper("Adam"), (QStringList {"Mein Profil ist 'Alpha'", "mit den Fächern: Deutsch", "Mathematik 5 Wochenstunden",
                                            "5 Wochenstunden"}));
    QCOMPARE(koerper("Berg"), (QStringList {"Deutsch 4 Wochenstunden", "4 Wochenstunden"}));
}

void TestAuswertungOSt::kontrolleDerProfilwahl()
{
    // The button is hidden for good; the handler runs when called. With the
    // preference for a preview it shows the students without a profile at
    // factor 2; without, it goes to the print dialog at once.
    Fixture::student("Q1", "Adam", "Anna", "11a");
    for (bool mitVorschau : {true, false}) {
        vorschau = mitVorschau;
        AuswertungOSt *w = fensterOeffnen(8);
        int breite = 0;
        Drucken::zeigeVorschau = [&] { breite = Drucken::p[0].width(); };
        env->dialogs.clear();
        gPrintOkay = true;
        w->Kontrolle_Action();
        QCOMPARE(breite, mitVorschau ? 1190 : 0);
        QCOMPARE(anzahl(env->dialogs, "print"), mitVorschau ? 0 : 1);
        QVERIFY(!gPrintOkay);
        delete w;
    }
}

void TestAuswertungOSt::rueckgabedatum()
{
    AuswertungOSt *w = fensterOeffnen(3);
    auto *feld = ctl<QLineEdit>(w, "Zurueck");
    QVERIFY(feld->inputMask().startsWith("99.99.9999"));
    QCOMPARE(w->fenster().zurueck, QString()); // the mask alone is no date
    env->dialogs.dateAnswer = PickedDate::ofDay(QDate(2025, 3, 7));
    QTest::mouseClick(feld, Qt::LeftButton);
    QCOMPARE(feld->text(), QString("07.03.2025"));
    QCOMPARE(w->fenster().zurueck, QString("07.03.2025"));
    env->dialogs.dateAnswer = PickedDate::noDate();
    QTest::mouseClick(feld, Qt::LeftButton);
    QCOMPARE(w->fenster().zurueck, QString());
}

void TestAuswertungOSt::andererJahrgangDrucktDenGezeigten()
{
    Fixture::subject("Vol", "Volleyball", 7);
    for (int i = 0; i < 3; ++i)
        Fixture::choiceI("Q1", Fixture::student("Q1", QString("Name%1").arg(i), "V", "11a"), 7, {"Vol"});
    AuswertungOSt *w = fensterOeffnen(3);
    W(w, 17)->setChecked(true);
    Fixture::yearGroup("Q2", "St");
    Jhrg = QStringLiteral("Q2");
    bool vorschauGezeigt = false;
    Drucken::zeigeVorschau = [&] { vorschauGezeigt = true; };
    // The user's own choice: the window prints Q1, the year group it
    // shows, without a word of the choice.
    w->druck3(true);
    QVERIFY(vorschauGezeigt);
    QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join('\n')));
    QCOMPARE(w->scope().jahrgang(), QString("Q1"));
}

void TestAuswertungOSt::menuesFolgenDenListen()
{
    // Deu, Mat and profile PrA chosen; then Deu and PrA get other codes
    // elsewhere: the menus offer the new codes with the choice kept, and
    // the reports run for them. A subject dropped from the list leaves its
    // menus on the empty entry.
    const qint64 s = Fixture::student("Q1", "Adam", "Anna", "11a");
    for (const QString &fach : QStringList {"Deu", "Mat"})
        Fixture::membership(s, Fixture::course("Q1", 3, fach, "1", "K"), "Q1", 3);
    Fixture::choiceI("Q1", s, 8, {"PrA"});
    AuswertungOSt *w = fensterOeffnen(8);
    ctl<QComboBox>(w, "FachpopU_0")->setCurrentText("Deu");
    ctl<QComboBox>(w, "FachpopU_1")->setCurrentText("Mat");
    ctl<QComboBox>(w, "Fachpop1")->setCurrentText("Deu");
    ctl<QComboBox>(w, "Fachpop11")->setCurrentIndex(1);
    QCOMPARE(w->wahl().fachpop11, QStringLiteral("PrA:Alpha"));
    QVERIFY(Katalog::umbenennen("Deu", "Dtz"));
    QVERIFY(ProfilDaten::kuerzelAendern("Q1", "PrA", "PrN"));
    QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join('|')));
    QCOMPARE(eintraege(ctl<QComboBox>(w, "FachpopU_0")), (QStringList {"", "Dtz", "Mat", "Fus", "Sch"}));
    const OStAuswertung::Wahl gewaehlt = w->wahl();
    QCOMPARE(gewaehlt.fachpopU0, QStringLiteral("Dtz"));
    QCOMPARE(gewaehlt.fachpopU1, QStringLiteral("Mat"));
    QCOMPARE(gewaehlt.fachpop1, QStringLiteral("Dtz"));
    QCOMPARE(gewaehlt.fachpop11, QStringLiteral("Prn:Alpha")); // as the profile page stores it
    int seiten = 0;
    Drucken::zeigeVorschau = [&] {
        seiten = int(std::count_if(Drucken::p.begin(), Drucken::p.end(), [](const QImage &i) { return !i.isNull(); }));
    };
    for (int knopf : {16, 6, 12}) {
        seiten = 0;
        W(w, knopf)->setChecked(true);
        w->druck3(true);
        QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join('|')));
        QVERIFY2(seiten >= 1, qPrintable(QString::number(knopf)));
    }
    KurseTest::liste(3, {"Dtz"});
    ProgramSignals::listenGespeichert("Q1");
    QCOMPARE(w->wahl().fachpopU1, QString());
    QCOMPARE(w->wahl().fachpopU0, QStringLiteral("Dtz"));
}

QTEST_MAIN(TestAuswertungOSt)
#include "tst_auswertungost.moc"
