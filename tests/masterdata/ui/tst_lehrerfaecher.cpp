// The master-data window driven like a user would: opened from the menu on
// its teacher or subject page, teachers and subjects entered, imported and
// cleaned up, catalogue entries added to the year group's area lists, and
// the sports page with its movement fields.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "../../yeargroups/GeschwisterFixture.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "blocking/ui/AustauschTab.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "courses/ui/KurseA.h"
#include "courses/ui/KurseFach.h"
#include "masterdata/Katalog.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "reports/ui/AuswertungSport.h"
#include "start/YearGroupChoice.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/Geschwister.h"
#include "yeargroups/ImportSekI.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QMimeData>
#include <QStringEncoder>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace globalsModule;
using namespace Bedienung;

// Drives the master-data window through its menu commands, buttons, lists and fields, then checks
// the dialogs shown and the rows stored. Most cases build a TestEnv with fixture rows, choose a
// year group, open the window and queue the dialog answers before the click that raises the
// question. The data-driven cases carry their steps as function objects in small structs, which
// run only in the test body, once the database exists. Windows are shared single instances, so
// cleanup() deletes them after each row. Where an action must be refused, table snapshots taken
// before and after it are compared.
class TestLehrerFaecher : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void oeffnenAusDemMenue();
    void bereichsKnoepfeNachStufe_data();
    void bereichsKnoepfeNachStufe();
    void lehrerSeite();
    void lehrerImportMitKodierung();
    void neuesKuerzelBleibtNachSpeichernAnderswo_data();
    void neuesKuerzelBleibtNachSpeichernAnderswo();
    void seitenSpeichernNurWasGeaendertIst_data();
    void seitenSpeichernNurWasGeaendertIst();
    void andererEintragBleibt_data();
    void andererEintragBleibt();
    void faecherSeite();
    void bereichsKnopfNachJahrgangswechsel();
    void sportSeite();
    void kuerzelMitGrossemZweitenBuchstaben();
    void jederKuerzelwechselNachEinerRegel_data();
    void jederKuerzelwechselNachEinerRegel();
    void sperreLaesstListeStehen_data();
    void sperreLaesstListeStehen();
    void lehrerSeiteFolgtEinemImport_data();
    void lehrerSeiteFolgtEinemImport();
    void jederEditorFragtNachSeinerEingabe_data();
    void jederEditorFragtNachSeinerEingabe();
};

namespace {
// Runs a menu command; the window it opened, or nullptr.
LehrerFaecher *oeffne(const char *befehl)
{
    if (!MenuCommands::run(QString::fromLatin1(befehl)))
        return nullptr;
    // The window is looked up as the one existing instance, so a second command while it is open
    // gives back the same pointer; oeffnenAusDemMenue checks exactly that.
    return LehrerFaecher::existing();
}

QTabWidget *seiten(LehrerFaecher *w) { return ctl<QTabWidget>(w, "TabPanel1"); }

// Writes the bytes as given, without any text conversion, so a test decides encoding and line ends
// itself. A file that cannot be written in full ends the run at once, since an import test on half
// a file would prove nothing. The path returned goes into the dialog answers as the file the user
// picks.
QString datei(const TestEnv &env, const char *name, const QByteArray &inhalt)
{
    const QString pfad = env.root() + QLatin1Char('/') + QString::fromUtf8(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", name);
    return pfad;
}

// Year groups as the start window leaves them chosen.
void jahrgaenge()
{
    // The lists set here are where later expectations start: 07 already has Fra in area 1/2, so
    // added subjects follow it ("Fra, Deu, Spa"), and ST1 already has the sport Ten ("Ten, Rud").
    // 08 starts with no subjects, which lets a test see that a write went to it and not to 07.
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Fra"}});
    Fixture::yearGroup("08", "08");
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgSport", "Ten"}});
    for (const char *jg : {"07", "08"})
        Fixture::klasse(jg, "a", "a");
}
} // namespace

// QtTest calls this after each test function and each data row, also after a failed check has
// returned early. A window left over would be found by existing() in the next row and bring its
// old text and unsaved input along. Deleting a null pointer does nothing, so windows a row never
// opened need no test.
void TestLehrerFaecher::cleanup()
{
    delete AustauschTab::existing();
    delete KurseFach::existing();
    delete KurseA::existing();
    delete AuswertungSport::existing();
    delete KlassenJg::existing();
    delete JahrgLadenOSt::existing();
    delete LehrerFaecher::existing();
    delete Startfenster::existing();
}

void TestLehrerFaecher::oeffnenAusDemMenue()
{
    TestEnv env;
    LehrerFaecher *w = oeffne("JahrgangLehrer");
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Lehrerdatei"));
    QCOMPARE(w->size(), QSize(845, 540));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(seiten(w)->currentIndex(), 0);
    QCOMPARE(seiten(w)->tabText(3), QStringLiteral("Profile (Studienstufe)"));
    // The arrays have exactly their members.
    QVERIFY(w->BF(1) && w->BF(7) && !w->BF(0) && !w->BF(8));
    QVERIFY(w->s(0) && w->s(56) && !w->s(2) && !w->s(43));
    QVERIFY(w->Fachwahl(0) && w->PFL(4) && w->PFW(0) && !w->PFW(5));
    QCOMPARE(w->s(54)->text(), QString());

    // Open on another page: the page changes, the editors keep their text.
    tippen(ctl<QLineEdit>(w, "LehrerName"), "Entwurf");
    QCOMPARE(oeffne("Faecher"), w);
    QCOMPARE(seiten(w)->currentIndex(), 1);
    // ArtF follows the page shown: 3 on the subject page and 7 on the sports page, the same
    // numbers that the Art column of Faecher holds for subjects and sports.
    QCOMPARE(w->ArtF, qint64(3));
    QCOMPARE(ctl<QLineEdit>(w, "LehrerName")->text(), QStringLiteral("Entwurf"));
    seiten(w)->setCurrentIndex(2);
    QCOMPARE(w->ArtF, qint64(7));

    // Closed with the exit button, the typed name dropped, the next command
    // makes a new window.
    QPointer<LehrerFaecher> alt = w;
    // The answer has to be queued before the exit button is clicked, because "Entwurf" is still
    // unsaved and closing asks about it.
    env.dialogs.answers << "Verwerfen";
    klick(ctl<QWidget>(w, "AusgangWin"));
    // The QPointer becomes null once the window is destroyed. That may take a turn of the event
    // loop after the click, so the check is repeated instead of made once; opening again too early
    // could find the old window.
    QTRY_VERIFY(!alt);
    w = oeffne("Faecher");
    QVERIFY(w && w != alt.data());
    QCOMPARE(seiten(w)->currentIndex(), 1);
    QCOMPARE(ctl<QLineEdit>(w, "LehrerName")->text(), QString());
}

void TestLehrerFaecher::bereichsKnoepfeNachStufe_data()
{
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<QStringList>("sichtbar");
    QTest::addColumn<QString>("gross");    // caption of FAendern16
    QTest::addColumn<QString>("sportKnopf"); // caption of FAendern161
    QTest::addColumn<bool>("seki");          // the lower-secondary flag when none is chosen
    QTest::newRow("lower secondary") << "07" << QStringList {"FAendern12", "FAendern34", "FAendernA1", "FAendernA11", "FAendern16"}
                                     << "großer Ber." << "" << false;
    // For an upper secondary year FAendern161 carries the year's own name as its caption, here
    // ST1; in the other rows the caption is empty and the button is hidden.
    QTest::newRow("upper secondary") << "ST1" << QStringList {"FAendern16", "FAendern162", "FAendern161"} << "Vorstufe"
                                     << "ST1" << false;
    QTest::newRow("none") << "" << QStringList {} << "Vorstufe" << "" << false;
    // "Bereich A2" follows the flag alone, with or without a year group.
    QTest::newRow("none, lower secondary") << "" << QStringList {"FAendernA11"} << "großer Ber." << "" << true;
}

void TestLehrerFaecher::bereichsKnoepfeNachStufe()
{
    QFETCH(QString, jahrgang);
    QFETCH(QStringList, sichtbar);
    QFETCH(QString, gross);
    QFETCH(QString, sportKnopf);
    QFETCH(bool, seki);
    TestEnv env;
    jahrgaenge();
    for (const char *code : {"Deu", "Fra", "Mat"})
        Fixture::subject(code, QStringLiteral("Fach ") + code);
    Fixture::subject("Ten", "Tennis", 7);
    Fixture::teacher("Mül", "Herr", "Müller");
    // The seki column counts only for rows without a year group, where the flag is set by hand.
    // The row for 07 says false there without effect, since choosing the year in the start window
    // goes the other way round this branch.
    if (!jahrgang.isEmpty())
        waehleImStartfenster(jahrgang);
    else
        globalsModule::SEKI = seki;
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    QStringList gezeigt;
    // The names stand in the same order as in the data rows, because the two lists are compared
    // element by element. isHidden() is asked and not isVisible(): the buttons are spread over
    // several pages, and one on a page not in front is invisible without having been hidden.
    for (const char *b : {"FAendern12", "FAendern34", "FAendernA1", "FAendernA11", "FAendern16", "FAendern162", "FAendern161"})
        if (!ctl<QWidget>(w, b)->isHidden())
            gezeigt << QString::fromLatin1(b);
    QCOMPARE(gezeigt, sichtbar);
    QCOMPARE(ctl<QPushButton>(w, "FAendern16")->text(), gross);
    QCOMPARE(ctl<QPushButton>(w, "FAendern161")->text(), sportKnopf);
    QCOMPARE(w->s(54)->text(), jahrgang.isEmpty() ? QString() : "Jahrgang " + jahrgang + ":");

    // Both rows without a year group would otherwise give their pictures the same name, so the
    // flag is worked into it: "ohne-seki" against "ohne".
    const QString name = !jahrgang.isEmpty() ? jahrgang : seki ? QStringLiteral("ohne-seki") : QStringLiteral("ohne");
    for (int i = 0; i < 4; ++i) {
        seiten(w)->setCurrentIndex(i);
        bild(w, QStringLiteral("lehrerdatei-%1-seite%2").arg(name).arg(i + 1));
    }
}

void TestLehrerFaecher::lehrerSeite()
{
    TestEnv env;
    Fixture::teacher("Mus", "Herr", "Muster");
    Fixture::teacher("Mül", "Frau", "Müller");
    Fixture::teacher("B1", "Herr", "Berg");
    Fixture::teacher("B2", "Frau", "Berg");
    Fixture::teacher("Zz", "Herr", "Zander");
    LehrerFaecher *w = oeffne("JahrgangLehrer");
    QVERIFY(w);
    auto *liste = ctl<QTreeWidget>(w, "LehrerList");
    // As opened, Mus stands before Mül: in a plain comparison of characters ü comes after s. The
    // heading click below turns the two round.
    QCOMPARE(spalte(liste, 0), (QStringList {"B1", "B2", "Mus", "Mül", "Zz"}));
    // A click on any heading sorts by name; equal names keep their order.
    QTest::mouseClick(liste->header()->viewport(), Qt::LeftButton, {},
                      QPoint(liste->header()->sectionViewportPosition(0) + 5, liste->header()->height() / 2));
    // Sorted by name, Müller now stands before Muster, so ü is placed near u and not by its
    // character number. The two Bergs show that the sort is stable: B1 stays before B2. The row
    // numbers used in the clicks below count in this order.
    QCOMPARE(spalte(liste, 0), (QStringList {"B1", "B2", "Mül", "Mus", "Zz"}));

    // Choosing a row fills the editor; a new teacher is saved as typed.
    zeileKlicken(liste, 2);
    QCOMPARE(ctl<QLineEdit>(w, "LehrerKuerzel")->text(), QStringLiteral("Mül"));
    QCOMPARE(ctl<QLineEdit>(w, "LehrerAnrede")->text(), QStringLiteral("Frau"));
    klick(ctl<QWidget>(w, "LehrerEinfuegen"));
    QCOMPARE(ctl<QLineEdit>(w, "LehrerName")->text(), QString());
    // The editor was emptied just before, so this is a save of a new teacher with nothing filled
    // in, and one message lists all three missing fields. Without the click on LehrerEinfuegen the
    // fields of Mül would still be there.
    klick(ctl<QWidget>(w, "LehrerSpeichern"));
    QCOMPARE(env.dialogs.shown.last().explanation,
             QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Lehrername\n     - Anrede\n     - Lehrerkürzel"));
    tippen(ctl<QLineEdit>(w, "LehrerKuerzel"), "Sek");
    tippen(ctl<QLineEdit>(w, "LehrerAnrede"), "Schule");
    tippen(ctl<QLineEdit>(w, "LehrerName"), "Sekretariat");
    klick(ctl<QWidget>(w, "LehrerSpeichern"));
    QCOMPARE(Fixture::rows("SELECT LehrerAnrede, LehrerName FROM Lehrer WHERE LehrerKuerzel = 'Sek'"),
             (QList<QVariantList> {{"Schule", "Sekretariat"}}));
    // Five teachers from the fixtures and the new Sek make six.
    QCOMPARE(liste->topLevelItemCount(), 6);
    // The teacher editor is empty again after a save. The subject editor differs: in faecherSeite
    // a second save goes on with the same entry.
    QCOMPARE(ctl<QLineEdit>(w, "LehrerKuerzel")->text(), QString());

    // Two rows chosen, one question, both deleted.
    zeileKlicken(liste, 0);
    // Rows 0 and 1 are B1 and B2 in the order by name. The control key adds the second row to the
    // selection instead of replacing the first, and the question then names both.
    zeileKlicken(liste, 1, Qt::ControlModifier);
    env.dialogs.clear();
    env.dialogs.answers << "Löschen";
    klick(ctl<QWidget>(w, "LehrerLoeschen"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Sollen die 2 Lehrer B1 (Berg) und B2 (Berg) wirklich gelöscht werden?"});
    QCOMPARE(Fixture::count("Lehrer", "LehrerName = 'Berg'"), 0);

    // A new code: refused without both codes, else asked and done.
    Fixture::klasse("07", "7a", "a", "mül");
    tippen(ctl<QLineEdit>(w, "von"), "Mül");
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "LehrerAendern"));
    // With "nach" still empty the click ends in a single message box, and no question about a
    // change is asked.
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.first().kind, QStringLiteral("msgBox"));
    tippen(ctl<QLineEdit>(w, "nach"), "Mlr");
    env.dialogs.clear();
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(w, "LehrerAendern"));
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Soll Mül wirklich in Mlr geändert werden?", "Änderungen wurden durchgeführt."}));
    // The class was stored with the tutor "mül" in small letters while "Mül" was typed as the old
    // code. Finding Mlr here shows that the change reaches the other tables and does not depend on
    // the case in which the code was stored.
    QCOMPARE(Db::scalar("SELECT Tutor1 FROM Klassen").toString(), QStringLiteral("Mlr"));
    QVERIFY(spalte(liste, 0).contains("Mlr"));

    // The check keeps the first row of a doubled code.
    Fixture::teacher("Zz", "Frau", "Zweite");
    klick(ctl<QWidget>(w, "LehrerLoeschen1"));
    QCOMPARE(spalte(liste, 0).count("Zz"), 1);
    // Zander was stored before Zweite under the same code, so Zander is the row that has to
    // remain.
    QCOMPARE(Db::scalar("SELECT LehrerName FROM Lehrer WHERE LehrerKuerzel = 'Zz'").toString(), QStringLiteral("Zander"));
}

// A window that shows the teacher code AB in a field, and a save there
// that changes another field of the same row.
struct Fenster {
    std::function<QWidget *()> oeffnen;       // opened, the row shown, the other field typed
    std::function<void(QWidget *)> speichern; // its save
    QString feld;                             // the field that showed AB, as stored afterwards
    QString anderes;                          // the field typed, as stored afterwards
    QString getippt;                          // what was typed there
};
// QTest::addColumn and QFETCH carry the struct inside a QVariant, which needs its type declared to
// the meta-type system. The macro specialises a template of Qt and so has to stand at global
// scope, outside the unnamed namespaces around it.
Q_DECLARE_METATYPE(Fenster)

namespace {
// An AutoButton's action, as a click's release inside it raises it.
void aktion(QWidget *w, const char *name)
{
    auto *b = ctl<AutoButton>(w, QLatin1String(name));
    b->Event_MouseDown(2, 2);
    b->Event_MouseUp(2, 2);
}

// Looks for the whole text in one column and takes the first row in list order, or nullptr when
// there is none. The column matters where the first one shows something else: profiles are found
// by name in column 1, as the first holds their number.
QTreeWidgetItem *zeileMit(QTreeWidget *liste, const QString &text, int spalte = 0)
{
    const QList<QTreeWidgetItem *> z = liste->findItems(text, Qt::MatchExactly, spalte);
    return z.isEmpty() ? nullptr : z.first();
}
} // namespace

// The function objects are only stored here. QtTest fills the data table before the test body
// runs, so there is no TestEnv yet and no fixture row to open a window on; each row's steps
// therefore wait until the body calls them.
void TestLehrerFaecher::neuesKuerzelBleibtNachSpeichernAnderswo_data()
{
    QTest::addColumn<Fenster>("fenster");
    QTest::newRow("course set-up, Lehrer, Wochenstunden sichern") << Fenster {
        [] {
            // The year group is made current directly, without a start window, and before the
            // window is brought up, so that the window opens on the year whose course carries AB.
            YearGroupChoice::makeCurrent("Q1");
            auto *w = qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute("KurseEinr", 3)));
            auto *liste = ctl<QTreeWidget>(w, "FachList");
            liste->setCurrentItem(zeileMit(liste, "Deu"));
            tippen(ctl<QLineEdit>(w, "GKStunden"), "4");
            return static_cast<QWidget *>(w);
        },
        [](QWidget *w) { aktion(w, "speichern"); },
        "SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = 'Q1' AND Art = 3 AND KursNr = '1'",
        "SELECT KursStunden FROM Kurse WHERE Jahrgang = 'Q1' AND Art = 3 AND KursNr = '1'", "4"};
    QTest::newRow("A1 course grid, speichern") << Fenster {
        [] {
            YearGroupChoice::makeCurrent("07");
            auto *w = qobject_cast<KurseA *>(Routing::bringUp(Routing::menuRoute("KuKlaA1")));
            // KursKlassen is a bit mask with one bit per class. The fixture stores 1, which is
            // class 7a alone; this click adds 7b with value 2, so the save has to write 1 + 2 = 3.
            klick(w->K(0, 1)); // class 7b too
            return static_cast<QWidget *>(w);
        },
        [](QWidget *w) { klick(ctl<QWidget>(w, "KuSpeichern")); },
        "SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = '07' AND Art = 4",
        "SELECT KursKlassen FROM Kurse WHERE Jahrgang = '07' AND Art = 4", "3"};
    QTest::newRow("sports evaluation, course data saved") << Fenster {
        [] {
            YearGroupChoice::makeCurrent("Q1");
            QWidget *w = Routing::bringUp(Routing::buttonRoute("Auswe", 7));
            auto *liste = ctl<QTreeWidget>(w, "KursList");
            liste->setCurrentItem(zeileMit(liste, "Vol 1", 1));
            tippen(ctl<QLineEdit>(w, "Ort"), "Halle");
            return w;
        },
        [](QWidget *w) { klick(ctl<QWidget>(w, "KursSpeichern1")); },
        "SELECT LehrerKuerzel FROM Kurse WHERE Jahrgang = 'Q1' AND Art = 7", "SELECT Ort FROM Kurse WHERE Jahrgang = 'Q1' AND Art = 7",
        "Halle"};
    QTest::newRow("classes, speichern (tutor)") << Fenster {
        [] {
            YearGroupChoice::makeCurrent("Q1");
            KlassenJg *w = KlassenJg::instance();
            zeileKlicken(ctl<QTreeWidget>(w, "KlassLibo"), 0);
            // The second tutor typed here is CD, a teacher the fixture holds. The first tutor, AB,
            // is left untouched, and that is the field the rename must win.
            tippen(ctl<QLineEdit>(w, "Tut2"), "CD");
            return static_cast<QWidget *>(w);
        },
        [](QWidget *w) { klick(ctl<QWidget>(w, "KlasSpeichern")); }, "SELECT Tutor1 FROM Klassen WHERE Jahrgang = 'Q1'",
        "SELECT Tutor2 FROM Klassen WHERE Jahrgang = 'Q1'", "CD"};
    QTest::newRow("year group, Schüler speichern (tutor)") << Fenster {
        [] {
            JahrgLadenOSt *w = JahrgLadenOSt::instance();
            auto *jahrgaenge = ctl<QTreeWidget>(w, "JgList");
            zeileKlicken(jahrgaenge, jahrgaenge->indexOfTopLevelItem(zeileMit(jahrgaenge, "Q1")));
            zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 0);
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Anne");
            return static_cast<QWidget *>(w);
        },
        [](QWidget *w) { klick(ctl<QWidget>(w, "SchSpeichern")); }, "SELECT Tutor FROM Schueler WHERE Jahrgang = 'Q1'",
        "SELECT Vorname FROM Schueler WHERE Jahrgang = 'Q1'", "Anne"};
}

void TestLehrerFaecher::neuesKuerzelBleibtNachSpeichernAnderswo()
{
    // The teacher code AB is renamed XY on the teacher page while another
    // window shows AB; that window's save, which never touched the field,
    // leaves XY, and writes the field it changed.
    QFETCH(Fenster, fenster);
    TestEnv env;
    Fixture::teacher("AB", "Herr", "Berg");
    Fixture::teacher("CD", "Frau", "Dorn");
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Bio", "Biologie");
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu"}, {"JahrgSport", "Vol"}});
    Fixture::yearGroup("07", "07", {{"JahrgWPA1", "Bio"}});
    Fixture::course("Q1", 3, "Deu", "0", "K");
    // Course 1 carries the teacher, while course 0 of the same subject has none. The queries of
    // the set-up row therefore ask for KursNr = '1'; without that condition they could read the
    // wrong row.
    Fixture::course("Q1", 3, "Deu", "1", "K", 0, 2, {{"LehrerKuerzel", "AB"}});
    Fixture::course("Q1", 7, "Vol", "1", "S", 0, 2, {{"LehrerKuerzel", "AB"}});
    Fixture::klasse("Q1", "S1", "a", "AB");
    Fixture::student("Q1", "Arndt", "Anna", "S1");
    Db::exec("UPDATE Schueler SET Tutor = 'AB'");
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("07", "7b", "b");
    Fixture::course("07", 4, "Bio", "1", "WP4", 0, 2, {{"LehrerKuerzel", "AB"}, {"KursKlassen", 1}});

    // The window must be open before the rename, so that it still holds AB from loading. Opened
    // afterwards it would load XY, and the row would pass without testing anything.
    QPointer<QWidget> w = fenster.oeffnen();
    QVERIFY(w);
    LehrerFaecher *lehrer = oeffne("JahrgangLehrer");
    tippen(ctl<QLineEdit>(lehrer, "von"), "AB");
    tippen(ctl<QLineEdit>(lehrer, "nach"), "XY");
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(lehrer, "LehrerAendern"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Änderungen wurden durchgeführt."));

    // The question and the success message of the rename are cleared away, so that an empty list
    // after the save means the save itself raised no dialog, neither an error nor a conflict.
    env.dialogs.clear();
    fenster.speichern(w);
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Db::scalar(fenster.feld).toString(), QStringLiteral("XY"));
    QCOMPARE(Db::scalar(fenster.anderes).toString(), fenster.getippt);
}

// A save on a page of this window after a change made elsewhere: on
// another page of the window or by the routine another window calls.
struct Seitenfall {
    int seite;
    std::function<void(LehrerFaecher *)> eingeben;              // the row chosen, the user's change typed
    std::function<void(LehrerFaecher *, TestEnv &)> anderswo;  // the change elsewhere
    QString speichern;                                          // the save button
    QList<std::pair<QString, QString>> danach;                  // query and stored value afterwards
    // Decides which half of the test runs. Empty, the save must go through silently and the
    // queries in danach are checked; filled, the save must be refused, and feld and gespeichert
    // say what the editor shows after reloading.
    QString konflikt;                                           // what the refusal names when both changed it
    QString feld;                                               // the editor field "Neu laden" fills
    QString gespeichert;                                        // with the value stored
};
Q_DECLARE_METATYPE(Seitenfall)

namespace {
// "Kürzel ändern" on the teacher page.
void lehrerUmbenennen(LehrerFaecher *w, TestEnv &env, const char *alt, const char *neu)
{
    // Leaves the window on the teacher page, so a caller that goes on working on another page has
    // to switch back. The answer is queued before the click because the question comes up during
    // it.
    seiten(w)->setCurrentIndex(0);
    tippen(ctl<QLineEdit>(w, "von"), alt);
    tippen(ctl<QLineEdit>(w, "nach"), neu);
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(w, "LehrerAendern"));
}

// "Ändern" (a code everywhere) on the sports page.
void fachUmbenennen(LehrerFaecher *w, TestEnv &env, const char *alt, const char *neu)
{
    // The fields for a code change stand on the sports page but serve the whole catalogue: callers
    // use them for subjects such as Bio and profiles such as Nat as well as for sports.
    seiten(w)->setCurrentIndex(2);
    tippen(ctl<QLineEdit>(w, "Fach1"), alt);
    tippen(ctl<QLineEdit>(w, "Fach2"), neu);
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(w, "aendern1"));
}

void zeileWaehlen(LehrerFaecher *w, const char *liste, const QString &text, int spalte = 0)
{
    // The row is chosen by a mouse click and not by setting the current item, so the window goes
    // through the same steps as with a user, including the question about unsaved input.
    auto *l = ctl<QTreeWidget>(w, QLatin1String(liste));
    zeileKlicken(l, l->indexOfTopLevelItem(zeileMit(l, text, spalte)));
}
} // namespace

void TestLehrerFaecher::seitenSpeichernNurWasGeaendertIst_data()
{
    QTest::addColumn<Seitenfall>("fall");
    // Gives back a function that chooses the profile and types into one of its fields. The inner
    // lambda keeps bare pointers, which is allowed because callers pass string literals that
    // outlive the data function; a temporary string would be gone by the time the row runs.
    const auto profil = [](const char *feld, const char *text) {
        return [feld, text](LehrerFaecher *w) {
            zeileWaehlen(w, "ProfilList", "Naturwissenschaft", 1);
            tippen(ctl<QLineEdit>(w, QLatin1String(feld)), text);
        };
    };
    const auto fach = [](const char *feld, const char *text) {
        return [feld, text](LehrerFaecher *w) {
            zeileWaehlen(w, "FaecherList1", "Bio");
            tippen(ctl<QLineEdit>(w, QLatin1String(feld)), text);
        };
    };
    const auto lehrerAbXy = [](LehrerFaecher *w, TestEnv &env) { lehrerUmbenennen(w, env, "AB", "XY"); };
    const auto bioBil = [](LehrerFaecher *w, TestEnv &env) { fachUmbenennen(w, env, "Bio", "Bil"); };

    // Traced through: the editor loads AB as first teacher and the user types a new profile name;
    // AB then becomes XY on the teacher page. Writing back the whole loaded row would restore AB,
    // so the row asks for XY and the new name together.
    QTest::newRow("Profil speichern, teacher code renamed")
        << Seitenfall {3, profil("Profilname", "Natur"), lehrerAbXy, "ProfilSpeichern",
                       {{"SELECT PF1Lehrer FROM Profile", "XY"}, {"SELECT ProfilName FROM Profile", "Natur"}}, {}, {}, {}};
    QTest::newRow("Profil speichern, subject renamed")
        << Seitenfall {3, profil("PFL_1", "CD"), bioBil, "ProfilSpeichern",
                       {{"SELECT ProfilFach1 FROM Profile", "Bil"}, {"SELECT PF2Lehrer FROM Profile", "CD"}}, {}, {}, {}};
    // Three values meet in one field: AB as loaded, CD as typed and XY as stored by now. The save
    // cannot keep both changes, so it refuses and names the field, and after reloading the editor
    // shows XY.
    QTest::newRow("Profil speichern, the same teacher changed")
        << Seitenfall {3, profil("PFL_0", "CD"), lehrerAbXy, "ProfilSpeichern", {}, "geändert: die Lehrerdatei.", "PFL_0",
                       "XY"};
    // The list of codes is asked for as a whole, "Bil,Che", because a save still going by the
    // loaded code Bio could bring it back as a third row.
    QTest::newRow("Fach speichern, code renamed")
        << Seitenfall {1, fach("FachName1", "Biologie neu"), bioBil, "FachSpeichern1",
                       {{"SELECT group_concat(FachKuerzel) FROM Faecher WHERE Art = 3", "Bil,Che"},
                        {"SELECT Fachname FROM Faecher WHERE FachKuerzel = 'Bil'", "Biologie neu"}}, {}, {}, {}};
    // Here the code itself is changed on both sides, to Bix in the editor and to Bil elsewhere.
    // That is a conflict, unlike the row above, where the user changed the name and the code came
    // from elsewhere.
    QTest::newRow("Fach speichern, the code changed")
        << Seitenfall {1, fach("FachKuerzel1", "Bix"), bioBil, "FachSpeichern1", {}, "(Kürzel)", "FachKuerzel1", "Bil"};
    QTest::newRow("Sportart speichern, code renamed")
        << Seitenfall {2,
                       [](LehrerFaecher *w) {
                           zeileWaehlen(w, "FaecherList", "Fus");
                           tippen(ctl<QLineEdit>(w, "FachName"), "Soccer");
                           // The movement field moves from the stored 5 to 3. With the name typed
                           // and the code changed elsewhere, the one row has to end as "Fub Soccer
                           // 3", two changes from the editor and one from outside.
                           klick(w->BF(3));
                       },
                       [](LehrerFaecher *w, TestEnv &env) { fachUmbenennen(w, env, "Fus", "Fub"); }, "FachSpeichern",
                       {{"SELECT group_concat(FachKuerzel || ' ' || Fachname || ' ' || BewFeld) FROM Faecher WHERE Art = 7",
                         "Fub Soccer 3"}}, {}, {}, {}};
}

void TestLehrerFaecher::seitenSpeichernNurWasGeaendertIst()
{
    // The user changes one field on a page; meanwhile another field of the
    // same row changes elsewhere. The save keeps that change and writes the
    // user's. When both changed the same field, nothing is written, the
    // message names the field and "Neu laden" shows what is stored.
    QFETCH(Seitenfall, fall);
    TestEnv env;
    Fixture::teacher("AB", "Herr", "Berg");
    Fixture::teacher("CD", "Frau", "Dorn");
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Che", "Chemie");
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES ('Fus', 'Fußball', 7, 5)");
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}, {"JahrgProfile", "Nat"}});
    Fixture::subject("Nat", "Naturwissenschaft", 8);
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName, ProfilFach1, PF1Lehrer, Pro1Stdn, "
             "ProfilFach2, Pro2Stdn) VALUES (1, 'ST1', 'Nat', 'Naturwissenschaft', 'Bio', 'AB', 4, 'Che', 2)");
    waehleImStartfenster("ST1");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    seiten(w)->setCurrentIndex(fall.seite);
    fall.eingeben(w);
    fall.anderswo(w, env);
    // Taken after the change elsewhere and before the save. A refused save is compared with this
    // state, so the rename itself does not count as a difference.
    const QStringList vorher = Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Lehrer");

    // The change elsewhere has left the window on the teacher or sports page, so the user's page
    // is brought back to the front before its save button is clicked.
    seiten(w)->setCurrentIndex(fall.seite);
    env.dialogs.clear();
    // Queued for every row, though only a conflict asks for it. In the rows that go through, the
    // empty list of texts shows that nobody was asked.
    env.dialogs.answers << "Neu laden";
    klick(ctl<QWidget>(w, fall.speichern));
    if (fall.konflikt.isEmpty()) {
        QCOMPARE(env.dialogs.texts(), QStringList());
        for (const auto &[sql, wert] : fall.danach)
            QCOMPARE(Db::scalar(sql).toString(), wert);
        return;
    }
    QCOMPARE(Fixture::snapshot("Profile") + Fixture::snapshot("Faecher") + Fixture::snapshot("Lehrer"), vorher);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY2(env.dialogs.lastText().contains(fall.konflikt), qPrintable(env.dialogs.lastText()));
    QVERIFY(env.dialogs.lastText().contains("Es wurde nichts gespeichert."));
    // After "Neu laden" the typed value is gone from the field and the stored one stands in it, so
    // the next save starts from the present state.
    QCOMPARE(ctl<QLineEdit>(w, fall.feld)->text(), fall.gespeichert);
}

// A row of the teacher or sports page, loaded (or none: a new entry), and
// then given the code of another row of the page.
struct Ueberschreiben {
    int seite;
    const char *liste;     // the page's list
    QString geladen;       // the row chosen; empty: the page's "new" button
    const char *neu;       // the page's "new" button
    const char *kuerzel;   // the code field
    const char *name;      // the name field
    const char *speichern; // the save button
    QString tabelle;       // the page's table as rows "code name"
    QStringList vorher;    // as stored
};
Q_DECLARE_METATYPE(Ueberschreiben)

void TestLehrerFaecher::andererEintragBleibt_data()
{
    QTest::addColumn<Ueberschreiben>("fall");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("meldung");
    // Both records serve as templates for the rows below: a loaded entry, AB or Fus, and a second
    // one, CD or Sch, whose code is typed over it. The table is read by rowid, so its order stays
    // the same even if a code were changed.
    const Ueberschreiben lehrer {0, "LehrerList", "AB", "LehrerEinfuegen", "LehrerKuerzel", "LehrerName", "LehrerSpeichern",
                                 "SELECT LehrerKuerzel || ' ' || LehrerName FROM Lehrer ORDER BY rowid", {"AB Berg", "CD Dorn"}};
    const Ueberschreiben sport {2, "FaecherList", "Fus", "FachNeu", "FachKuerzel", "FachName", "FachSpeichern",
                                "SELECT FachKuerzel || ' ' || Fachname FROM Faecher WHERE Art = 7 ORDER BY rowid",
                                {"Fus Fußball", "Sch Schwimmen"}};
    // The copies differ in one point: with geladen empty the test starts from the page's "new"
    // button. The same typed code then means a second entry and not a rename, which is why the
    // expected message differs.
    Ueberschreiben neuerLehrer = lehrer, neueSportart = sport;
    neuerLehrer.geladen.clear();
    neueSportart.geladen.clear();
    // The third place takes the code as typed and the fourth the code as stored. For "cd" typed
    // over AB the message says that AB cannot become cd because CD exists.
    const QString nichtGeaendert = QStringLiteral("Das %1 %2 kann nicht in %3 geändert werden, weil es das Kürzel %4 schon "
                                                  "gibt. Es wurde nichts geändert.");
    const QString lehrerDa = QStringLiteral("Den Lehrer CD gibt es schon. Es wurde nichts gespeichert.");
    const QString sportDa = QStringLiteral("Die Sportart Sch gibt es schon. Es wurde nichts gespeichert.");
    QTest::newRow("teacher loaded, another's code")
        << lehrer << "CD" << nichtGeaendert.arg(QStringLiteral("Lehrerkürzel"), "AB", "CD", "CD");
    QTest::newRow("teacher loaded, another's code in small letters")
        << lehrer << "cd" << nichtGeaendert.arg(QStringLiteral("Lehrerkürzel"), "AB", "cd", "CD");
    QTest::newRow("new teacher, another's code") << neuerLehrer << "CD" << lehrerDa;
    QTest::newRow("new teacher, another's code in small letters") << neuerLehrer << "cd" << lehrerDa;
    QTest::newRow("sport loaded, another's code")
        << sport << "Sch" << nichtGeaendert.arg(QStringLiteral("Fachkürzel"), "Fus", "Sch", "Sch");
    QTest::newRow("sport loaded, another's code in capitals")
        << sport << "SCH" << nichtGeaendert.arg(QStringLiteral("Fachkürzel"), "Fus", "SCH", "Sch");
    QTest::newRow("new sport, another's code") << neueSportart << "Sch" << sportDa;
    QTest::newRow("new sport, another's code in small letters") << neueSportart << "sch" << sportDa;
}

void TestLehrerFaecher::andererEintragBleibt()
{
    // Another teacher's or sport's code typed in the editor, in any letter
    // case: refused without a question; both rows stay, and so does the
    // input, to be corrected. A row loaded would be renamed onto it, a new
    // one would be a second entry of the code.
    QFETCH(Ueberschreiben, fall);
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    TestEnv env;
    jahrgaenge();
    Fixture::teacher("AB", "Herr", "Berg");
    Fixture::teacher("CD", "Frau", "Dorn");
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES ('Fus', 'Fußball', 7, 5), "
             "('Sch', 'Schwimmen', 7, 3)");
    waehleImStartfenster("ST1");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    seiten(w)->setCurrentIndex(fall.seite);
    const auto tabelle = [&] {
        QStringList out;
        for (const QVariantList &r : Fixture::rows(fall.tabelle))
            out << r.at(0).toString();
        return out;
    };
    QCOMPARE(tabelle(), fall.vorher);
    if (fall.geladen.isEmpty()) {
        klick(ctl<QWidget>(w, QLatin1String(fall.neu)));
        // A teacher cannot be saved without a form of address. Left empty, the save would stop at
        // the message about missing input and never get as far as comparing the codes.
        if (fall.seite == 0)
            tippen(ctl<QLineEdit>(w, "LehrerAnrede"), "Frau");
    } else {
        zeileWaehlen(w, fall.liste, fall.geladen);
    }
    tippen(ctl<QLineEdit>(w, QLatin1String(fall.kuerzel)), getippt);
    tippen(ctl<QLineEdit>(w, QLatin1String(fall.name)), "Neuname");
    env.dialogs.clear();
    // These answers would agree to a rename or an overwrite if the window asked. The comparison
    // with exactly one text shows that neither question comes and that the refusal is a plain
    // message.
    env.dialogs.answers << "Ändern" << "Überschreiben";
    klick(ctl<QWidget>(w, QLatin1String(fall.speichern)));
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    QCOMPARE(tabelle(), fall.vorher);
    // The code stays in the field in the letters typed, "cd" and not the stored "CD", so the user
    // can correct the input and does not have to enter it again.
    QCOMPARE(ctl<QLineEdit>(w, QLatin1String(fall.kuerzel))->text(), getippt);
    QCOMPARE(ctl<QLineEdit>(w, QLatin1String(fall.name))->text(), QStringLiteral("Neuname"));
}

void TestLehrerFaecher::lehrerImportMitKodierung()
{
    TestEnv env;
    LehrerFaecher *w = oeffne("JahrgangLehrer");
    QVERIFY(w);
    auto *kodierung = ctl<QComboBox>(w, "PopCode");
    QCOMPARE(kodierung->currentText(), QStringLiteral("UTF-8"));
    // In windows-1252 the ü is the single byte FC, which can never occur in valid UTF-8. That is
    // what lets the first import recognise the wrong encoding instead of storing damaged names.
    QStringEncoder win("windows-1252");
    // Three lines: a teacher, an empty line and another teacher. The empty one in the middle is
    // what the report later counts as skipped, with its number, 2.
    const QString pfad = datei(env, "lehrer.txt", win.encode(QStringLiteral("Mül;H;Dr.;Müller\r\n\r\nAbc;F;-;Berger\r\n")));

    // Read as UTF-8 the Windows file is refused, and nothing is stored.
    env.dialogs.answers << "Import" << pfad;
    klick(ctl<QWidget>(w, "LehrerImport1"));
    QVERIFY(env.dialogs.lastText().contains("lehrer.txt"));
    QCOMPARE(Fixture::count("Lehrer"), 0);

    // The same file is offered again and just the encoding differs, so the two teachers taken over
    // now can be put down to this choice alone.
    kodierung->setCurrentText("WindowsLatin1");
    env.dialogs.clear();
    env.dialogs.answers << "Import" << pfad;
    klick(ctl<QWidget>(w, "LehrerImport1"));
    QCOMPARE(env.dialogs.texts(), (QStringList {"Sollen Lehrerdaten wirklich importiert werden?",
                                                "2 Lehrer übernommen, 1 Zeile übersprungen:\nZeile 2: leere Zeile"}));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "LehrerList"), 1), (QStringList {"Berger", "Müller"}));

    // A word-processor file is refused by its name.
    env.dialogs.clear();
    env.dialogs.answers << "Import" << datei(env, "liste.rtf", "{\\rtf1 Abc;H;x;Berg}");
    klick(ctl<QWidget>(w, "LehrerImport1"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Die Datei hat das falsche Format. Es muss ein reines Text-Format sein."));
    QCOMPARE(Fixture::count("Lehrer"), 2);
}

void TestLehrerFaecher::faecherSeite()
{
    TestEnv env;
    jahrgaenge();
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Fra", "Französisch");
    Fixture::subject("Spa", "Spanisch");
    Fixture::course("07", 1, "Fra", "0", "WP12");
    waehleImStartfenster("07");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    auto *liste = ctl<QTreeWidget>(w, "FaecherList1");
    QCOMPARE(spalte(liste, 0), (QStringList {"Deu", "Fra", "Spa"}));

    // Two subjects into area 1/2: appended in list order, with base courses.
    zeileKlicken(liste, 2);
    // The clicks go from Spa to Deu, yet the area list gains them as Deu, Spa: the order of the
    // list counts, not that of the clicks. The editor shows Deu, the row clicked last.
    zeileKlicken(liste, 0, Qt::ControlModifier);
    QCOMPARE(ctl<QLineEdit>(w, "FachKuerzel1")->text(), QStringLiteral("Deu"));
    klick(ctl<QWidget>(w, "FAendern12"));
    QCOMPARE(Db::scalar("SELECT JahrgWP12 FROM Jahrgaenge WHERE Jahrgang = '07'").toString(), QStringLiteral("Fra, Deu, Spa"));
    // The window holds its year group with the longer list.
    QCOMPARE(w->scope().wert().liste(1), (QStringList {"Fra", "Deu", "Spa"}));
    // Fra had its base course from the fixture, and Deu and Spa get theirs from the button: three
    // in all. A fourth would mean that the course of Fra had been created a second time.
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = '07' AND Art = 1 AND KursNr = '0' AND KursArt = 'WP12'"), 3);
    QVERIFY(env.dialogs.shown.isEmpty());

    // A new subject; a second save changes the same row.
    klick(ctl<QWidget>(w, "FachNeu1"));
    tippen(ctl<QLineEdit>(w, "FachName1"), "Informatik");
    tippen(ctl<QLineEdit>(w, "FachKuerzel1"), "Inf");
    klick(ctl<QWidget>(w, "FachSpeichern1"));
    // Nothing is chosen in between: after the first save the editor still stands on Inf. The query
    // below must find one row with the new name, so the second save may not insert another.
    tippen(ctl<QLineEdit>(w, "FachName1"), "Informatik (neu)");
    klick(ctl<QWidget>(w, "FachSpeichern1"));
    QCOMPARE(Fixture::rows("SELECT Fachname FROM Faecher WHERE FachKuerzel = 'Inf'"),
             (QList<QVariantList> {{"Informatik (neu)"}}));
    QVERIFY(spalte(liste, 0).contains("Inf"));
    // The subject field takes a fourth letter and the save refuses it, while the code field for
    // sports cuts the input while typing, as sportSeite shows with "Rudx".
    tippen(ctl<QLineEdit>(w, "FachKuerzel1"), "Info");
    klick(ctl<QWidget>(w, "FachSpeichern1"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Fachkürzel müssen 3-stellig sein."));

    // Export of the chosen subjects, then import of the file; the code
    // refused is dropped when another subject is chosen.
    env.dialogs.answers << "Verwerfen";
    // The refused "Info" is still unsaved input, so choosing another row asks first. The queued
    // "Verwerfen" lets the click go on to Deu, which the export below then writes.
    zeileKlicken(liste, 0);
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Die Eingaben (die Angaben des Fachs Info) sind noch nicht gespeichert."));
    const QString pfad = env.root() + "/Fachkürzel.txt";
    env.dialogs.clear();
    env.dialogs.answers << pfad;
    klick(ctl<QWidget>(w, "PushButton1"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // One line for each chosen subject: name, code and the 3 that marks a subject, ended by a
    // single line feed.
    QCOMPARE(f.readAll(), QByteArray("Deutsch;Deu;3\n"));
    env.dialogs.answers << "Import" << pfad;
    klick(ctl<QWidget>(w, "PushButton2"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("1 Fächer übernommen."));
    // The import takes Deu over although the code is there already, which leaves it in the list
    // twice. That gives the clean-up button something to do: after it one Deu remains.
    QCOMPARE(spalte(liste, 0).count("Deu"), 2);
    klick(ctl<QWidget>(w, "PushButton4"));
    QCOMPARE(spalte(liste, 0).count("Deu"), 1);

    // Deleting a subject with courses asks twice and takes it out of the list.
    zeileKlicken(liste, spalte(liste, 0).indexOf("Deu"));
    env.dialogs.clear();
    // Two answers for three texts: the one in the middle just tells that year groups have such
    // courses and asks nothing. The first answer agrees to deleting the subject, the second to
    // deleting its courses in 07.
    env.dialogs.answers << "Löschen" << "Löschen";
    klick(ctl<QWidget>(w, "FachLoeschen1"));
    QCOMPARE(env.dialogs.texts(), (QStringList {"Soll das Fach Deu (Deutsch) wirklich gelöscht werden?",
                                                "Es gibt Jahrgänge mit Kursen in Deu",
                                                "Sollen die Kurse Deu des Jahrgangs 07 wirklich gelöscht werden?"}));
    QCOMPARE(Db::scalar("SELECT JahrgWP12 FROM Jahrgaenge WHERE Jahrgang = '07'").toString(), QStringLiteral("Fra, Spa"));
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Deu'"), 0);
    QVERIFY(!spalte(liste, 0).contains("Deu"));
}

void TestLehrerFaecher::bereichsKnopfNachJahrgangswechsel()
{
    // The window opened on 07; 08 is chosen in the start window. The window
    // follows at once and shows 08; the area button writes into 08 only.
    TestEnv env;
    jahrgaenge();
    Fixture::subject("Spa", "Spanisch");
    waehleImStartfenster("07");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    // The row is chosen while 07 is current and not again after the change. The button later
    // writes Spa, so the selection has to outlive the switch to 08.
    zeileKlicken(ctl<QTreeWidget>(w, "FaecherList1"), 0);
    waehleImStartfenster("08");
    QCOMPARE(w->s(54)->text(), QStringLiteral("Jahrgang 08:"));
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "FAendern12"));
    QVERIFY(env.dialogs.texts().isEmpty());
    QCOMPARE(Db::scalar("SELECT JahrgWP12 FROM Jahrgaenge WHERE Jahrgang = '08'").toString(), QStringLiteral("Spa"));
    QCOMPARE(Db::scalar("SELECT JahrgWP12 FROM Jahrgaenge WHERE Jahrgang = '07'").toString(), QStringLiteral("Fra"));
}

void TestLehrerFaecher::sportSeite()
{
    TestEnv env;
    jahrgaenge();
    // Stored out of order on purpose: the list must come out sorted by code. Ten has movement
    // field 0, which stands for none.
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES ('Fus', 'Fußball', 7, 5), "
             "('Sch', 'Schwimmen', 7, 3), ('Bas', 'Basketball', 7, 5), ('Ten', 'Tennis', 7, 0)");
    waehleImStartfenster("ST1");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    seiten(w)->setCurrentIndex(2);
    auto *liste = ctl<QTreeWidget>(w, "FaecherList");
    auto *filter = ctl<QComboBox>(w, "PopupMenu1");
    QCOMPARE(spalte(liste, 0), (QStringList {"Bas", "Fus", "Sch", "Ten"}));
    // The position in the filter box is the number of the movement field, so 5 leaves Bas and Fus,
    // the two sports stored with BewFeld 5.
    filter->setCurrentIndex(5);
    QCOMPARE(spalte(liste, 0), (QStringList {"Bas", "Fus"}));

    // A sport shows its movement field; a new one takes the field chosen.
    zeileKlicken(liste, 1);
    QCOMPARE(ctl<QLineEdit>(w, "FachName")->text(), QStringLiteral("Fußball"));
    QVERIFY(w->BF(5)->isChecked() && !w->BF(3)->isChecked());
    // The row is dragged as its code.
    std::unique_ptr<QMimeData> zug(liste->model()->mimeData({liste->currentIndex()}));
    QCOMPARE(zug->text(), QStringLiteral("Fus"));
    klick(ctl<QWidget>(w, "FachNeu"));
    // A new sport starts empty, without the field of the one before.
    for (int i = 1; i <= 7; ++i)
        QVERIFY(!w->BF(i)->isChecked());
    // Emptying the editor for a new sport is not input of the user, so the window must not count
    // as changed.
    QVERIFY(!w->isWindowModified());
    tippen(ctl<QLineEdit>(w, "FachName"), "Rudern");
    tippen(ctl<QLineEdit>(w, "FachKuerzel"), "Rudx");
    // The field has cut "Rudx" to three characters while typing, and the save below stores Rud.
    QCOMPARE(ctl<QLineEdit>(w, "FachKuerzel")->text(), QStringLiteral("Rud"));
    klick(w->BF(3));
    klick(ctl<QWidget>(w, "FachSpeichern"));
    QCOMPARE(Fixture::rows("SELECT BewFeld FROM Faecher WHERE FachKuerzel = 'Rud'"), (QList<QVariantList> {{3}}));
    // Four stored sports and the new one. The filter box still stands at 5, but the list holds all
    // five again, so Ten and Rud can be found in it below although their fields are 0 and 3.
    QCOMPARE(liste->topLevelItemCount(), 5);
    QCOMPARE(filter->currentIndex(), 5);
    // A sport without a field shows none.
    zeileKlicken(liste, spalte(liste, 0).indexOf("Ten"));
    for (int i = 1; i <= 7; ++i)
        QVERIFY(!w->BF(i)->isChecked());

    // Into the year group's sports list, with its base course.
    zeileKlicken(liste, spalte(liste, 0).indexOf("Rud"));
    klick(ctl<QWidget>(w, "FAendern161"));
    QCOMPARE(Db::scalar("SELECT JahrgSport FROM Jahrgaenge WHERE Jahrgang = 'ST1'").toString(), QStringLiteral("Ten, Rud"));
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = 'ST1' AND FachKuerzel = 'Rud' AND Art = 7 AND KursArt = 'S'"), 1);

    // A new code everywhere; the lists show it at once.
    tippen(ctl<QLineEdit>(w, "Fach1"), "Rud");
    // Two letters are too few for a code. The change is refused with one message and no question,
    // so no answer is queued for it.
    tippen(ctl<QLineEdit>(w, "Fach2"), "Ru");
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "aendern1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Das neue Fachkürzel ist ungültig."});
    tippen(ctl<QLineEdit>(w, "Fach2"), "Row");
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(w, "aendern1"));
    QCOMPARE(Db::scalar("SELECT JahrgSport FROM Jahrgaenge WHERE Jahrgang = 'ST1'").toString(), QStringLiteral("Ten, Row"));
    QVERIFY(spalte(liste, 0).contains("Row"));
    // The base course that the area button created for Rud a moment ago has to carry the new code;
    // without it the course would point to a sport that no longer exists.
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Row'"), 1);

    // Onto a code the catalogue holds: refused before the question, with
    // both codes named; nothing changes.
    const QStringList katalog = Fixture::snapshot("Faecher") + Fixture::snapshot("Kurse");
    tippen(ctl<QLineEdit>(w, "Fach1"), "Row");
    tippen(ctl<QLineEdit>(w, "Fach2"), "Ten");
    env.dialogs.clear();
    // No answer is queued here either, and the message is the one text expected: the check for a
    // taken code comes before the question.
    klick(ctl<QWidget>(w, "aendern1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Das Fachkürzel Row kann nicht in Ten geändert werden, weil es das Kürzel "
                                               "Ten schon gibt. Es wurde nichts geändert."});
    QCOMPARE(Fixture::snapshot("Faecher") + Fixture::snapshot("Kurse"), katalog);

    // Export all sports and read them back: nothing new.
    const QString pfad = env.root() + "/Sportkürzel.txt";
    env.dialogs.answers << pfad;
    klick(ctl<QWidget>(w, "Fachexport"));
    env.dialogs.clear();
    env.dialogs.answers << "Import" << pfad;
    klick(ctl<QWidget>(w, "KursImport"));
    // The five sports exported above come back as five skipped lines. The subject import behaves
    // otherwise and takes over a code it already holds, as faecherSeite shows.
    QVERIFY(env.dialogs.lastText().startsWith("0 Sportarten übernommen, 5 Zeilen übersprungen:"));
}

// "DSp" for "Darstellendes Spiel", typed as a new subject or given as a
// subject's new code everywhere: refused with the rule, the catalogue and
// the lists stay; "Dsp" is taken. A sport keeps its own rules.
void TestLehrerFaecher::kuerzelMitGrossemZweitenBuchstaben()
{
    TestEnv env;
    jahrgaenge();
    Fixture::subject("The", "Theater");
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES ('Bsp', 'Beachsport', 7, 5)");
    // There is no condition, so each of the three year groups gets the same list. 07 is the one
    // read again after the change.
    Db::exec("UPDATE Jahrgaenge SET JahrgWP12 = 'Fra, The'");
    waehleImStartfenster("07");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    // The message ends with the spelling it proposes, the code typed with its second letter made
    // small: DSp becomes Dsp. Both ways of entering the code must give the same text.
    const QString regel = QStringLiteral("Das Fachkürzel DSp ist nicht möglich: Ein Großbuchstabe an zweiter Stelle "
                                         "kennzeichnet in der Studienstufe den Kurs auf erhöhtem Niveau. Bitte den "
                                         "zweiten Buchstaben klein schreiben (Dsp).");
    const QStringList vorher = Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge");

    klick(ctl<QWidget>(w, "FachNeu1"));
    tippen(ctl<QLineEdit>(w, "FachName1"), "Darstellendes Spiel");
    tippen(ctl<QLineEdit>(w, "FachKuerzel1"), "DSp");
    klick(ctl<QWidget>(w, "FachSpeichern1"));
    QCOMPARE(env.dialogs.texts(), QStringList {regel});

    seiten(w)->setCurrentIndex(2);
    tippen(ctl<QLineEdit>(w, "Fach1"), "The");
    tippen(ctl<QLineEdit>(w, "Fach2"), "DSp");
    env.dialogs.clear();
    // The refusal comes before the question, so this answer is not used up by the first click. It
    // still stands ready when Dsp is tried below, which is why nothing is queued there.
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(w, "aendern1"));
    QCOMPARE(env.dialogs.texts(), QStringList {regel});
    QCOMPARE(Fixture::snapshot("Faecher") + Fixture::snapshot("Jahrgaenge"), vorher);

    // Written as the rule asks, the same two ways go through.
    tippen(ctl<QLineEdit>(w, "Fach2"), "Dsp");
    klick(ctl<QWidget>(w, "aendern1"));
    QCOMPARE(Db::scalar("SELECT JahrgWP12 FROM Jahrgaenge WHERE Jahrgang = '07'").toString(), QStringLiteral("Fra, Dsp"));
    seiten(w)->setCurrentIndex(1);
    klick(ctl<QWidget>(w, "FachNeu1"));
    tippen(ctl<QLineEdit>(w, "FachName1"), "Darstellendes Spiel 2");
    tippen(ctl<QLineEdit>(w, "FachKuerzel1"), "Ds2");
    klick(ctl<QWidget>(w, "FachSpeichern1"));
    // Both ways have now stored a subject: Dsp came from the change of The, and Ds2 was typed as a
    // new entry.
    QCOMPARE(Fixture::count("Faecher", "FachKuerzel IN ('Dsp', 'Ds2') AND Art = 3"), 2);

    // A sport is no subject: its code may take a capital second letter.
    seiten(w)->setCurrentIndex(2);
    tippen(ctl<QLineEdit>(w, "Fach1"), "Bsp");
    // The new code differs from the old one in letter case alone. A check for taken codes that
    // ignores case has to leave out the entry being changed, or Bsp would stand in its own way.
    tippen(ctl<QLineEdit>(w, "Fach2"), "BSp");
    env.dialogs.clear();
    env.dialogs.answers << "Ändern";
    klick(ctl<QWidget>(w, "aendern1"));
    QCOMPARE(Fixture::count("Faecher", "FachKuerzel = 'BSp' AND Art = 7"), 1);
}

// A code change tried through a window, as the user does it.
struct Kuerzelfall {
    std::function<void(TestEnv &)> tun;         // the window opened, the steps taken
    QStringList texte;                          // what the user reads, in order
    QList<std::pair<QString, QString>> danach;  // query and stored value afterwards; none: nothing changed
};
Q_DECLARE_METATYPE(Kuerzelfall)

namespace {
// The master-data window on a page, the year group Q1 chosen.
LehrerFaecher *seite(int nummer)
{
    // The year group is chosen first, so the window opens with Q1 as its year. The command shows
    // the teacher page, and the wanted page is set afterwards. Returns nullptr when no window came
    // up, which the callers check.
    waehleImStartfenster("Q1");
    LehrerFaecher *w = oeffne("JahrgangLehrer");
    if (w)
        seiten(w)->setCurrentIndex(nummer);
    return w;
}

// The tables in which a code can stand in these tests. A refused change is judged by comparing all
// of them, so a table left out here could change without a test noticing.
const QStringList Tabellen {"Faecher",    "Lehrer",  "Kurse",   "SchKurse", "Jahrgaenge",
                            "SchWahl_I", "SchWahl_II", "Profile", "Klassen", "Schueler"};

QStringList alles()
{
    // One flat list in the fixed order of the tables. Two calls give equal lists as long as
    // nothing in these tables has changed.
    QStringList out;
    for (const QString &t : Tabellen)
        out << Fixture::snapshot(t);
    return out;
}

// Builds the refusal for a taken code. neu is the code as the user typed it and vorhanden the code
// as it is stored: for "cd" over AB with CD stored they differ in case. The kind of code is read
// as UTF-8 because it contains an umlaut; the codes passed in are plain ASCII.
QString schonDa(const char *art, const char *alt, const char *neu, const char *vorhanden)
{
    return QStringLiteral("Das %1 %2 kann nicht in %3 geändert werden, weil es das Kürzel %4 schon gibt. "
                          "Es wurde nichts geändert.")
        .arg(QString::fromUtf8(art), QLatin1String(alt), QLatin1String(neu), QLatin1String(vorhanden));
}
} // namespace

void TestLehrerFaecher::jederKuerzelwechselNachEinerRegel_data()
{
    QTest::addColumn<Kuerzelfall>("fall");
    const auto lehrer = [](const char *alt, const char *neu) {
        return [alt, neu](TestEnv &env) {
            LehrerFaecher *w = seite(0);
            // A failed QVERIFY returns from the lambda alone, which therefore has to return void.
            // The test body then goes on to its comparisons, but QtTest has already recorded the
            // failure.
            QVERIFY(w);
            lehrerUmbenennen(w, env, alt, neu);
        };
    };
    const auto katalog = [](const char *alt, const char *neu) {
        return [alt, neu](TestEnv &env) {
            LehrerFaecher *w = seite(2);
            QVERIFY(w);
            fachUmbenennen(w, env, alt, neu);
        };
    };
    // The subject or sports editor: the row chosen, its code typed over,
    // saved; a question answered "Ändern".
    const auto editor = [](int nummer, const char *code, const char *neu) {
        return [nummer, code, neu](TestEnv &env) {
            LehrerFaecher *w = seite(nummer);
            QVERIFY(w);
            // The two pages work alike but their controls have different names: those on the
            // subject page end in 1. The page number picks the set, 2 for sports and otherwise the
            // subject page.
            const bool sport = nummer == 2;
            zeileWaehlen(w, sport ? "FaecherList" : "FaecherList1", code);
            tippen(ctl<QLineEdit>(w, sport ? "FachKuerzel" : "FachKuerzel1"), neu);
            env.dialogs.answers << "Ändern";
            klick(ctl<QWidget>(w, sport ? "FachSpeichern" : "FachSpeichern1"));
        };
    };

    QTest::newRow("teacher page, onto another teacher's code")
        << Kuerzelfall {lehrer("AB", "CD"), {schonDa("Lehrerkürzel", "AB", "CD", "CD")}, {}};
    QTest::newRow("teacher page, onto it in small letters")
        << Kuerzelfall {lehrer("AB", "cd"), {schonDa("Lehrerkürzel", "AB", "cd", "CD")}, {}};
    // EF has no row in the teacher table and stands just on the course of Geo. Renaming AB onto it
    // would mix the courses of two teachers with no way to tell them apart again, so a code counts
    // as taken wherever it is used.
    QTest::newRow("teacher page, onto a code only a course carries")
        << Kuerzelfall {lehrer("AB", "EF"), {schonDa("Lehrerkürzel", "AB", "EF", "EF")}, {}};
    QTest::newRow("teacher page, a code no teacher has")
        << Kuerzelfall {lehrer("XY", "ZZ"), {"Das Lehrerkürzel XY gibt es nicht. Es wurde nichts geändert."}, {}};
    // Expected values traced: AB is the first teacher, so the list becomes "GH,CD". Of the three
    // courses Deu had AB, Bio has no teacher and is left out by the query, and Geo keeps EF, which
    // gives "GH,EF".
    QTest::newRow("teacher page, onto a free code") << Kuerzelfall {
        lehrer("AB", "GH"),
        {"Soll AB wirklich in GH geändert werden?", "Änderungen wurden durchgeführt."},
        {{"SELECT group_concat(LehrerKuerzel) FROM Lehrer", "GH,CD"},
         {"SELECT group_concat(LehrerKuerzel) FROM Kurse WHERE LehrerKuerzel <> ''", "GH,EF"},
         {"SELECT PF1Lehrer FROM Profile", "GH"}}};

    QTest::newRow("subject editor, Bio onto Deu")
        << Kuerzelfall {editor(1, "Bio", "Deu"), {schonDa("Fachkürzel", "Bio", "Deu", "Deu")}, {}};
    // Geo is missing from the catalogue, but the list of Q1, a course and a choice hold it. A look
    // at the catalogue alone would call the code free and merge Bio into it.
    QTest::newRow("subject editor, Bio onto a code only Q1 holds")
        << Kuerzelfall {editor(1, "Bio", "Geo"), {schonDa("Fachkürzel", "Bio", "Geo", "Geo")}, {}};
    QTest::newRow("subject editor, a new subject with a subject's code") << Kuerzelfall {
        [](TestEnv &) {
            LehrerFaecher *w = seite(1);
            QVERIFY(w);
            klick(ctl<QWidget>(w, "FachNeu1"));
            tippen(ctl<QLineEdit>(w, "FachName1"), "Deutsch 2");
            tippen(ctl<QLineEdit>(w, "FachKuerzel1"), "deu");
            klick(ctl<QWidget>(w, "FachSpeichern1"));
        },
        {"Das Fach Deu gibt es schon. Es wurde nichts gespeichert."},
        {}};
    // One save in the subject editor has to reach the catalogue, the subject list of the year, the
    // course, the choice and the profile. In the lists Bix takes the place Bio had, so the order
    // of the other entries is untouched.
    QTest::newRow("subject editor, Bio onto a free code, carried everywhere") << Kuerzelfall {
        editor(1, "Bio", "Bix"),
        {"Soll das Fachkürzel Bio überall in Bix geändert werden?"},
        {{"SELECT group_concat(FachKuerzel || ' ' || Fachname) FROM Faecher WHERE Art = 3", "Deu Deutsch,Bix Biologie,Che Chemie,Lat Latein"},
         {"SELECT JahrgFaecher FROM Jahrgaenge", "Deu, Bix, Geo"},
         {"SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Bix'", "1"},
         {"SELECT group_concat(Fach) FROM SchWahl_II", "Deu,Bix,Geo,Erd"},
         {"SELECT ProfilFach1 FROM Profile", "Bix"}}};

    QTest::newRow("catalogue ändern, onto a code Q1's list, courses and choices hold")
        << Kuerzelfall {katalog("Bio", "Geo"), {schonDa("Fachkürzel", "Bio", "Geo", "Geo")}, {}};
    QTest::newRow("catalogue ändern, onto a code only a choice holds")
        << Kuerzelfall {katalog("Bio", "erd"), {schonDa("Fachkürzel", "Bio", "erd", "Erd")}, {}};
    // Nat is a profile and Lat a subject, yet the change is refused: for this button the codes of
    // both kinds share one set, even though the catalogue keeps them apart by Art.
    QTest::newRow("catalogue ändern, a profile onto a subject's code")
        << Kuerzelfall {katalog("Nat", "Lat"), {schonDa("Fachkürzel", "Nat", "Lat", "Lat")}, {}};
    QTest::newRow("catalogue ändern, a profile onto a subject Q1 alone holds")
        << Kuerzelfall {katalog("Nat", "Geo"), {schonDa("Fachkürzel", "Nat", "Geo", "Geo")}, {}};
    QTest::newRow("catalogue ändern, a code that stands nowhere")
        << Kuerzelfall {katalog("Xyz", "Xyy"), {"Das Fachkürzel Xyz gibt es nicht. Es wurde nichts geändert."}, {}};

    // Besides the catalogue row the sports list of Q1 and the one sports course have to follow.
    // Bad and Vol stay as they were, since neither is the sport being changed.
    QTest::newRow("sports editor, a new code for the sport loaded") << Kuerzelfall {
        editor(2, "Fus", "Fub"),
        {"Soll das Fachkürzel Fus überall in Fub geändert werden?"},
        {{"SELECT group_concat(FachKuerzel) FROM Faecher WHERE Art = 7", "Fub,Vol"},
         {"SELECT JahrgSport FROM Jahrgaenge", "Fub, Bad"},
         {"SELECT group_concat(FachKuerzel) FROM Kurse WHERE Art = 7", "Fub"}}};
    QTest::newRow("sports editor, onto a code only Q1's list holds")
        << Kuerzelfall {editor(2, "Fus", "Bad"), {schonDa("Fachkürzel", "Fus", "Bad", "Bad")}, {}};

    // The profile editor has its own wording for a taken code, so the text is not built with
    // schonDa. No answer is queued, as no question may come.
    QTest::newRow("profile editor, its code onto a subject's") << Kuerzelfall {
        [](TestEnv &) {
            LehrerFaecher *w = seite(3);
            QVERIFY(w);
            zeileWaehlen(w, "ProfilList", "Naturwissenschaft", 1);
            tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "Lat");
            klick(ctl<QWidget>(w, "ProfilSpeichern"));
        },
        {"Die Buchstabenfolge des Kürzels existiert schon. Bitte wählen Sie ein anderes Kürzel."},
        {}};

    // The sequences users met: a code typed in another letter case than
    // stored, an editor's code field onto another entry or as a second
    // entry, a profile's code changed in its form, the exchange table.
    const auto alleLehrerstellen = [](const char *code) {
        // AB stands in five places: the teacher table, a course, the class tutor, the student's
        // tutor and the profile. Each must show the new code, while CD and EF, which belong to
        // others, stay beside it.
        const QString c = QString::fromLatin1(code);
        return QList<std::pair<QString, QString>> {
            {"SELECT group_concat(LehrerKuerzel) FROM Lehrer", c + ",CD"},
            {"SELECT group_concat(LehrerKuerzel) FROM Kurse WHERE LehrerKuerzel <> ''", c + ",EF"},
            {"SELECT Tutor1 FROM Klassen", c},
            {"SELECT Tutor FROM Schueler", c},
            {"SELECT PF1Lehrer FROM Profile", c}};
    };
    // The question names AB as it is stored, not the "ab" that was typed. The change has to use
    // the stored spelling too, or the places holding AB would be missed.
    QTest::newRow("teacher page, ab with AB stored: every place")
        << Kuerzelfall {lehrer("ab", "XY"), {"Soll AB wirklich in XY geändert werden?", "Änderungen wurden durchgeführt."},
                        alleLehrerstellen("XY")};
    // Two changes in a row through the same open window, each with its question and its success
    // message, so four texts. At the end every place must hold AB again.
    QTest::newRow("teacher page, ab with AB stored, and back") << Kuerzelfall {
        [](TestEnv &env) {
            LehrerFaecher *w = seite(0);
            QVERIFY(w);
            lehrerUmbenennen(w, env, "ab", "XY");
            lehrerUmbenennen(w, env, "XY", "AB");
        },
        {"Soll AB wirklich in XY geändert werden?", "Änderungen wurden durchgeführt.",
         "Soll XY wirklich in AB geändert werden?", "Änderungen wurden durchgeführt."},
        alleLehrerstellen("AB")};
    // Deleting a teacher leaves his class.
    QTest::newRow("teacher page, a code only a class tutor holds")
        << Kuerzelfall {lehrer("ij", "KL"), {"Soll IJ wirklich in KL geändert werden?", "Änderungen wurden durchgeführt."},
                        {{"SELECT Tutor2 FROM Klassen", "KL"}}};
    QTest::newRow("teacher editor, a new teacher as cd with CD stored") << Kuerzelfall {
        [](TestEnv &) {
            LehrerFaecher *w = seite(0);
            QVERIFY(w);
            klick(ctl<QWidget>(w, "LehrerEinfuegen"));
            tippen(ctl<QLineEdit>(w, "LehrerKuerzel"), "cd");
            tippen(ctl<QLineEdit>(w, "LehrerAnrede"), "Herr");
            tippen(ctl<QLineEdit>(w, "LehrerName"), "Clausen");
            klick(ctl<QWidget>(w, "LehrerSpeichern"));
        },
        {"Den Lehrer CD gibt es schon. Es wurde nichts gespeichert."},
        {}};
    // The teacher editor: the row chosen, its code typed over, saved; a
    // question answered "Ändern".
    const auto lehrerEditor = [](const char *neu) {
        return [neu](TestEnv &env) {
            LehrerFaecher *w = seite(0);
            QVERIFY(w);
            zeileWaehlen(w, "LehrerList", "AB");
            tippen(ctl<QLineEdit>(w, "LehrerKuerzel"), neu);
            // "Überschreiben" is queued in case the window offered to overwrite the other teacher.
            // The rows using this helper expect either the one question about the rename or a
            // refusal, so that offer must not appear.
            env.dialogs.answers << "Ändern" << "Überschreiben";
            klick(ctl<QWidget>(w, "LehrerSpeichern"));
        };
    };
    QTest::newRow("teacher editor, AB loaded, a new code carried everywhere")
        << Kuerzelfall {lehrerEditor("GH"), {"Soll AB wirklich in GH geändert werden?"}, alleLehrerstellen("GH")};
    QTest::newRow("teacher editor, AB loaded, onto CD")
        << Kuerzelfall {lehrerEditor("CD"), {schonDa("Lehrerkürzel", "AB", "CD", "CD")}, {}};
    QTest::newRow("catalogue ändern, bio with Bio stored: every place") << Kuerzelfall {
        katalog("bio", "Bix"),
        {"Soll das Fachkürzel Bio überall in Bix geändert werden?"},
        {{"SELECT group_concat(FachKuerzel || ' ' || Fachname) FROM Faecher WHERE Art = 3", "Deu Deutsch,Bix Biologie,Che Chemie,Lat Latein"},
         {"SELECT JahrgFaecher FROM Jahrgaenge", "Deu, Bix, Geo"},
         {"SELECT COUNT(*) FROM Kurse WHERE FachKuerzel = 'Bix'", "1"},
         {"SELECT group_concat(Fach) FROM SchWahl_II", "Deu,Bix,Geo,Erd"},
         {"SELECT ProfilFach1 FROM Profile", "Bix"}}};
    QTest::newRow("sports editor, a new sport as vol with Vol stored") << Kuerzelfall {
        [](TestEnv &) {
            LehrerFaecher *w = seite(2);
            QVERIFY(w);
            klick(ctl<QWidget>(w, "FachNeu"));
            tippen(ctl<QLineEdit>(w, "FachName"), "Volley");
            tippen(ctl<QLineEdit>(w, "FachKuerzel"), "vol");
            klick(ctl<QWidget>(w, "FachSpeichern"));
        },
        {"Die Sportart Vol gibt es schon. Es wurde nichts gespeichert."},
        {}};
    // Refused, not written over: Volleyball keeps its name, courses and
    // choices.
    QTest::newRow("sports editor, Fus loaded, its code changed to Vol")
        << Kuerzelfall {editor(2, "Fus", "Vol"), {schonDa("Fachkürzel", "Fus", "Vol", "Vol")}, {}};
    QTest::newRow("profile editor, Spr changed to Sxx: list order, course, members, one catalogue entry") << Kuerzelfall {
        [](TestEnv &env) {
            Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName) VALUES (2, 'Q1', 'Spr', 'Sprachen')");
            Fixture::subject("Spr", "Sprachen", Katalog::Profil);
            Db::exec("UPDATE Jahrgaenge SET JahrgProfile = 'Spr, Nat'");
            // The number is read from the database because the test body's variable is out of
            // reach here. One student is stored, so the first row is hers.
            const qint64 s = Fixture::rows("SELECT SchNummer FROM Schueler").first().first().toLongLong();
            // The inner call creates the course and gives back its number, which the membership
            // needs. With this one member the course counts one student, hence "Sxx 1" in the
            // expected values.
            Fixture::membership(s, Fixture::course("Q1", 8, "Spr", "1", "P"), "Q1", 8);
            Fixture::choiceI("Q1", s, 8, {"Spr"});
            LehrerFaecher *w = seite(3);
            QVERIFY(w);
            zeileWaehlen(w, "ProfilList", "Sprachen", 1);
            // Spr stands before Nat in the list of the year, and Sxx must come out in that same
            // first place. Removing the old code and appending the new one would give "Nat, Sxx"
            // and fail the row.
            tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "Sxx");
            env.dialogs.answers << "Ändern";
            klick(ctl<QWidget>(w, "ProfilSpeichern"));
        },
        {"Soll Spr wirklich in Sxx geändert werden?"},
        {{"SELECT JahrgProfile FROM Jahrgaenge", "Sxx, Nat"},
         {"SELECT group_concat(FachKuerzel) FROM Faecher WHERE Art = 8", "Nat,Sxx"},
         {"SELECT group_concat(ProfilKuerzel) FROM Profile", "Nat,Sxx"},
         {"SELECT group_concat(k.FachKuerzel || ' ' || k.KursSchZ) FROM SchKurse s JOIN Kurse k ON k.KursNummer = s.KursNummer "
          "WHERE k.Art = 8",
          "Sxx 1"},
         {"SELECT Fach1 FROM SchWahl_I WHERE Art = 8", "Sxx"}}};
    // Saved with Bio in its first subject row, the table holds Bix there
    // after the rename, and says nothing is missing.
    QTest::newRow("exchange table, its subject renamed") << Kuerzelfall {
        [](TestEnv &env) {
            waehleImStartfenster("Q1");
            QVERIFY(MenuCommands::run(QStringLiteral("TauschTab")));
            AustauschTab *t = AustauschTab::existing();
            QVERIFY(t);
            // Position 2 is Bio although Q1 lists it second, so the subjects start at 1 and
            // position 0 is none of them. The next check makes sure of it before anything is
            // saved.
            ctl<QComboBox>(t, "FachBl_0")->setCurrentIndex(2);
            QCOMPARE(ctl<QComboBox>(t, "FachBl_0")->currentText(), QStringLiteral("Bio"));
            tippen(ctl<QLineEdit>(t, "Fach1_0"), "B");
            klick(ctl<QWidget>(t, "speichern"));
            t->close();
            // Carries out a pending deferred deletion now. The command further down then has to
            // build a new window that reads the saved table, instead of finding the old one, which
            // would not show what was stored.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            LehrerFaecher *w = seite(2);
            QVERIFY(w);
            fachUmbenennen(w, env, "Bio", "Bix");
            QVERIFY(MenuCommands::run(QStringLiteral("TauschTab")));
            t = AustauschTab::existing();
            QVERIFY(t);
            QCOMPARE(ctl<QComboBox>(t, "FachBl_0")->currentText(), QStringLiteral("Bix"));
            QCOMPARE(ctl<QLineEdit>(t, "Fach1_0")->text(), QStringLiteral("B"));
        },
        {"Soll das Fachkürzel Bio überall in Bix geändert werden?"},
        {{"SELECT JahrgFaecher FROM Jahrgaenge", "Deu, Bix, Geo"}}};

    // A code with a digit in second place is no raised-level mark: the
    // course window names the subject.
    QTest::newRow("D1A in the course window") << Kuerzelfall {
        [](TestEnv &) {
            Fixture::subject("D1A", "Darstellen");
            Db::exec("UPDATE Jahrgaenge SET JahrgFaecher = 'Deu, D1A'");
            for (const char *code : {"Deu", "D1A"})
                Fixture::course("Q1", 3, code, "0", "K"); // base courses
            waehleImStartfenster("Q1");
            auto *w = qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute("KurseEinr", 3)));
            QVERIFY(w);
            auto *liste = ctl<QTreeWidget>(w, "FachList");
            QTreeWidgetItem *d1a = zeileMit(liste, "D1A");
            QVERIFY(d1a);
            // The second column must show the subject's name from the catalogue. This check and
            // those around it are the real content of the row; the query at its end merely
            // confirms that the entry is still there.
            QCOMPARE(d1a->text(1), QStringLiteral("Darstellen"));
            liste->setCurrentItem(d1a);
        },
        {},
        {{"SELECT COUNT(*) FROM Faecher WHERE FachKuerzel = 'D1A'", "1"}}};

    // "Q1 " is Q1: asked about as the year group it is, made anew, no
    // second one (with the whole template: the catalogue holds it).
    QTest::newRow("year group Q1 with a trailing blank") << Kuerzelfall {
        [](TestEnv &env) {
            Fixture::vorlagenImKatalog();
            auto *w = qobject_cast<JahrgLadenOSt *>(Routing::bringUp(Routing::buttonRoute("JahrgNeu", 0)));
            QVERIFY(w);
            klick(ctl<QWidget>(w, "JgNeu"));
            // The blank must be dropped before the comparison. The final query joins the names
            // with a bar, so a second year group would show up as a longer text, and a kept blank
            // as "Q1 " instead of "Q1".
            tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Q1 ");
            env.dialogs.answers << "Weiter";
            klick(ctl<QWidget>(w, "DateiAnlegen"));
        },
        {"Den Jahrgang Q1 gibt es schon. Er wird mit allen seinen Daten gelöscht und neu angelegt. Weiter?"},
        {{"SELECT group_concat(Jahrgang, '|') FROM Jahrgaenge", "Q1"}}};
}

void TestLehrerFaecher::jederKuerzelwechselNachEinerRegel()
{
    // Q1 lists Deu, Bio and Geo (Geo in no catalogue), the sports Fus and
    // Bad (Bad in no catalogue), the profile Nat. A student chose Deu, Bio,
    // Geo and Erd (a choice alone) and sits in their courses; the teacher
    // EF stands only on a course. A code change that would make two codes
    // one is refused before anything changes; one that may run goes
    // everywhere the old code stood.
    QFETCH(Kuerzelfall, fall);
    TestEnv env;
    Fixture::teacher("AB", "Herr", "Berg");
    Fixture::teacher("CD", "Frau", "Dorn");
    for (const auto &[code, name] : {std::pair {"Deu", "Deutsch"}, {"Bio", "Biologie"}, {"Che", "Chemie"}, {"Lat", "Latein"}})
        Fixture::subject(code, name);
    Fixture::subject("Nat", "Naturwissenschaft", Katalog::Profil);
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES ('Fus', 'Fußball', 7, 5), ('Vol', 'Volleyball', 7, 5)");
    Fixture::yearGroup("Q1", "Studienstufe",
                       {{"JahrgFaecher", "Deu, Bio, Geo"}, {"JahrgSport", "Fus, Bad"}, {"JahrgProfile", "Nat"}});
    const qint64 s = Fixture::student("Q1", "Arndt", "Anna");
    for (const auto &[code, lehrer] : {std::pair {"Deu", "AB"}, {"Bio", ""}, {"Geo", "EF"}}) {
        // The course is created first, because its number is needed to put the student into it.
        // The teacher differs from course to course: AB for Deu, none for Bio and EF for Geo.
        Fixture::membership(s, Fixture::course("Q1", 3, code, "1", "K", 0, 2, {{"LehrerKuerzel", lehrer}}), "Q1", 3);
        Fixture::choiceII("Q1", s, code, "3", "K");
    }
    Fixture::choiceII("Q1", s, "Erd", "3", "K");
    Fixture::course("Q1", 7, "Fus", "1", "S");
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName, ProfilFach1, PF1Lehrer, Pro1Stdn) "
             "VALUES (1, 'Q1', 'Nat', 'Naturwissenschaft', 'Bio', 'AB', 4)");
    // AB is her class's tutor and her own; IJ, whose teacher was deleted,
    // the class's second one.
    Fixture::klasse("Q1", "a", "a", "AB");
    // No teacher IJ is ever created here, so the code exists in this one column. That is the state
    // the row changing "ij" to KL starts from.
    Db::exec("UPDATE Klassen SET Tutor2 = 'IJ'");
    Db::exec("UPDATE Schueler SET Tutor = 'AB'");
    // Taken when all fixtures are stored and before the row's steps run. Rows that store something
    // of their own in their steps must therefore state what they expect, as an empty danach would
    // compare with this state.
    const QStringList vorher = alles();

    fall.tun(env);
    // The texts are compared as a whole and in order, so an extra dialog fails the row just as a
    // missing one does. On failure the message shows what the user would have read.
    QVERIFY2(env.dialogs.texts() == fall.texte, qPrintable(env.dialogs.texts().join(QStringLiteral(" | "))));
    // No queries means that the change was refused, and then all the watched tables must be as
    // before; the loop below has nothing to do in that case.
    if (fall.danach.isEmpty())
        QCOMPARE(alles(), vorher);
    for (const auto &[sql, wert] : fall.danach)
        QCOMPARE(Db::scalar(sql).toString(), wert);
}

void TestLehrerFaecher::sperreLaesstListeStehen_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("antworten");
    QTest::newRow("a subject changed and saved") << "FachSpeichern1" << QStringList {};
    // "@datei" is a placeholder. The file lies in the folder of the TestEnv, which does not exist
    // yet while the rows are being filled, so the test body puts the real path in its place.
    QTest::newRow("subjects imported") << "PushButton2" << QStringList {"Import", "@datei"};
    QTest::newRow("double subjects cleaned up") << "PushButton4" << QStringList {};
}

void TestLehrerFaecher::sperreLaesstListeStehen()
{
    // Another program holds the database locked: the action is refused, and
    // the subject list still shows what is stored, with the row chosen.
    QFETCH(QString, knopf);
    QFETCH(QStringList, antworten);
    TestEnv env;
    jahrgaenge();
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Fra", "Französisch");
    const QString pfad = datei(env, "Faecher.txt", "Spanisch;Spa;3\n");
    for (QString &a : antworten)
        a = a == "@datei" ? pfad : a;
    waehleImStartfenster("07");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    auto *liste = ctl<QTreeWidget>(w, "FaecherList1");
    zeileKlicken(liste, 0);
    // Leaves the editor with unsaved input in every row, not just in the one that saves it. This
    // is why a question comes when another row is chosen after the lock.
    tippen(ctl<QLineEdit>(w, "FachName1"), "Deutsch (neu)");
    const QStringList vorher = Fixture::snapshot("Faecher");
    {
        // The lock lives as long as this block. The snapshot and the click after it need the
        // database free again, so they have to stay outside.
        ForeignLock sperre(env);
        env.dialogs.clear();
        env.dialogs.answers = antworten;
        klick(ctl<QWidget>(w, knopf));
        // Error 5 is SQLite's code for a busy database. Other dialogs, such as the import
        // question, may come before it, so the texts are searched for the error and not compared
        // as a whole.
        QVERIFY2(!env.dialogs.texts().filter(QRegularExpression(QStringLiteral("^Datenbankfehler: Die Datenbank .* \\(Fehler 5\\)$"))).isEmpty(),
                 qPrintable(env.dialogs.texts().join(" | ")));
        // The name typed is in the editor but not in the list, which must go on showing "Deutsch"
        // as stored. A list emptied before the failed access and not filled again would fail here.
        QCOMPARE(spalte(liste, 0), (QStringList {"Deu", "Fra"}));
        QCOMPARE(spalte(liste, 1), (QStringList {"Deutsch", "Französisch"}));
    }
    QCOMPARE(Fixture::snapshot("Faecher"), vorher);
    // The lock gone, the rows answer as before (the typed name dropped).
    env.dialogs.answers = QStringList {"Verwerfen"};
    zeileKlicken(liste, 1);
    QCOMPARE(ctl<QLineEdit>(w, "FachKuerzel1")->text(), QStringLiteral("Fra"));
}

using Vorher = std::function<void(LehrerFaecher *)>;
Q_DECLARE_METATYPE(Vorher)

void TestLehrerFaecher::lehrerSeiteFolgtEinemImport_data()
{
    // What the user did on the teacher page before the import; the editor
    // afterwards (code/form of address/name); whether that is unsaved.
    QTest::addColumn<Vorher>("vorher");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<bool>("ungespeichert");
    // The three fields are joined by slashes, so an empty editor reads "//".
    QTest::newRow("nichts gewählt") << Vorher([](LehrerFaecher *) {}) << "//" << false;
    QTest::newRow("ein Lehrer gewählt") << Vorher([](LehrerFaecher *w) {
        zeileKlicken(ctl<QTreeWidget>(w, "LehrerList"), 0);
    }) << "Alt/Herr/Altmann" << false;
    QTest::newRow("sein Name getippt") << Vorher([](LehrerFaecher *w) {
        zeileKlicken(ctl<QTreeWidget>(w, "LehrerList"), 0);
        tippen(ctl<QLineEdit>(w, "LehrerName"), "Altmann-Berg");
    }) << "Alt/Herr/Altmann-Berg" << true;
    QTest::newRow("ein neuer Lehrer getippt") << Vorher([](LehrerFaecher *w) {
        klick(ctl<QWidget>(w, "LehrerEinfuegen"));
        tippen(ctl<QLineEdit>(w, "LehrerKuerzel"), "Neb");
        tippen(ctl<QLineEdit>(w, "LehrerAnrede"), "Frau");
        tippen(ctl<QLineEdit>(w, "LehrerName"), "Neben");
    }) << "Neb/Frau/Neben" << true;
}

void TestLehrerFaecher::lehrerSeiteFolgtEinemImport()
{
    // The teacher page left open while the lower-secondary import brings
    // teachers: the list shows them at once; what the editor holds stays,
    // typed input with it, and its save still goes through.
    QFETCH(Vorher, vorher);
    QFETCH(QString, editor);
    QFETCH(bool, ungespeichert);
    TestEnv env;
    Fixture::teacher("Alt", "Herr", "Altmann");
    LehrerFaecher *w = oeffne("JahrgangLehrer");
    QVERIFY(w);
    auto *liste = ctl<QTreeWidget>(w, "LehrerList");
    vorher(w);
    // The teachers come from a prepared database of the other program, opened with its key. The
    // file is created below the test's own folder and disappears from the test's concern with it.
    const auto q = Geschwister::Datenbank::oeffne(GeschwisterFixture::seki(QDir(env.root()).filePath("SEKI/Lunaris.rbd")),
                                                  Geschwisterschluessel);
    QVERIFY(q);
    env.dialogs.clear();
    QVERIFY(ImportSekI::importiere(*q, "7", "7", true, "07").ok);

    // Alt was there before, and MEI and NEU come from the import. The page was neither reopened
    // nor clicked, so the list must have been refilled by the import.
    QCOMPARE(spalte(liste, 0), (QStringList {"Alt", "MEI", "NEU"}));
    const auto gezeigt = [w] {
        return QStringList {ctl<QLineEdit>(w, "LehrerKuerzel")->text(), ctl<QLineEdit>(w, "LehrerAnrede")->text(),
                            ctl<QLineEdit>(w, "LehrerName")->text()}
            .join('/');
    };
    QCOMPARE(gezeigt(), editor);
    // The refill may not ask about unsaved input: the user has chosen nothing, and a question in
    // the middle of an import would have no cause they could see.
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(w->isWindowModified(), ungespeichert);
    if (!ungespeichert)
        return;
    klick(ctl<QWidget>(w, "LehrerSpeichern"));
    const QStringList felder = editor.split('/');
    QCOMPARE(Fixture::count("Lehrer", "LehrerKuerzel = ? AND LehrerAnrede = ? AND LehrerName = ?", {felder[0], felder[1], felder[2]}),
             1);
    // The import leaves three teachers. Saving the changed name of Alt updates his row, so it
    // stays at three; the newly typed Neb adds one and makes four.
    QCOMPARE(Fixture::count("Lehrer"), felder[0] == "Alt" ? 3 : 4);
}

namespace {
// One editor of the window: opened on its row, input typed, the row to
// go to, what its question names, what is stored of it.
struct Editor {
    int seite;
    const char *liste;
    QString zeile;   // its row, in the list's first column
    QString weiter;  // another row
    std::function<void(LehrerFaecher *)> eingeben;
    QString eingabe; // as the question names it
    QString sql;     // what is stored of it
};
// The entries stand in page order, so the position in this list is also the page number. Each
// query reads the very field that the entry types into, so a save shows as a changed value. The
// question names teacher, subject and sport by code but the profile by its name, and there the
// name just typed.
QList<Editor> editoren()
{
    const auto tippe = [](const char *feld, const char *text) {
        return [feld, text](LehrerFaecher *w) { tippen(ctl<QLineEdit>(w, QLatin1String(feld)), QString::fromUtf8(text)); };
    };
    return {{0, "LehrerList", "AB", "CD", tippe("LehrerName", "Bergmann"), "die Angaben des Lehrers AB",
             "SELECT LehrerName FROM Lehrer WHERE LehrerKuerzel = 'AB'"},
            {1, "FaecherList1", "Bio", "Che", tippe("FachName1", "Biologie neu"), "die Angaben des Fachs Bio",
             "SELECT Fachname FROM Faecher WHERE FachKuerzel = 'Bio'"},
            {2, "FaecherList", "Fus", "Ten", tippe("FachName", "Fußball neu"), "die Angaben der Sportart Fus",
             "SELECT Fachname FROM Faecher WHERE FachKuerzel = 'Fus'"},
            {3, "ProfilList", "1", "2", tippe("Profilname", "Natur neu"), "die Angaben des Profils Natur neu",
             "SELECT ProfilName FROM Profile WHERE ProfilNummer = 1"}};
}
} // namespace

void TestLehrerFaecher::jederEditorFragtNachSeinerEingabe_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("antwort");
    // Four editors with three answers each give twelve rows. The 4 has to match the number of
    // entries in editoren(), since the loop does not ask for it.
    for (int e = 0; e < 4; ++e)
        for (const char *a : {"Speichern", "Verwerfen", "Abbruch"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(editoren().at(e).liste, QLatin1String(a)))) << e << a;
}

void TestLehrerFaecher::jederEditorFragtNachSeinerEingabe()
{
    // Input typed in all four editors. Another row chosen in one list: the
    // question names that editor's input alone, "Speichern" stores only it,
    // "Abbruch" stays on its row; the others keep theirs, unsaved, and the
    // title still shows it.
    QFETCH(int, editor);
    QFETCH(QString, antwort);
    TestEnv env;
    Fixture::teacher("AB", "Herr", "Berg");
    Fixture::teacher("CD", "Frau", "Dorn");
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Che", "Chemie");
    Db::exec("INSERT INTO Faecher (FachKuerzel, Fachname, Art, BewFeld) VALUES ('Fus', 'Fußball', 7, 5), ('Ten', 'Tennis', 7, 3)");
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}, {"JahrgProfile", "Nat, Spr"}});
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName, ProfilFach1, Pro1Stdn) VALUES "
             "(1, 'ST1', 'Nat', 'Naturwissenschaft', 'Bio', 4), (2, 'ST1', 'Spr', 'Sprachen', 'Che', 2)");
    waehleImStartfenster("ST1");
    LehrerFaecher *w = oeffne("Faecher");
    QVERIFY(w);
    const QList<Editor> alle = editoren();
    QStringList vorher;
    for (const Editor &e : alle) {
        seiten(w)->setCurrentIndex(e.seite);
        auto *l = ctl<QTreeWidget>(w, QLatin1String(e.liste));
        zeileKlicken(l, spalte(l, 0).indexOf(e.zeile));
        e.eingeben(w);
        // Read from the database after typing, so it holds the old stored value and not the input.
        // A later difference therefore means that this input was saved.
        vorher << Db::scalar(e.sql).toString();
    }
    const Editor &e = alle.at(editor);
    seiten(w)->setCurrentIndex(e.seite);
    auto *l = ctl<QTreeWidget>(w, QLatin1String(e.liste));
    env.dialogs.clear();
    // Going through the four pages above must not have asked anything; the answer is queued just
    // now, for the one question that choosing another row raises.
    env.dialogs.answers << antwort;
    zeileKlicken(l, spalte(l, 0).indexOf(e.weiter));
    QCOMPARE(env.dialogs.texts(), QStringList {"Die Eingaben (" + e.eingabe + ") sind noch nicht gespeichert."});
    QCOMPARE(env.dialogs.shown.first().buttons, (QStringList {"Speichern", "Verwerfen", "Abbruch"}));
    // After "Abbruch" the selection has to be back on the row being edited, although the click had
    // already hit another. With the other two answers the new row is the one chosen.
    QCOMPARE(ausgewaehlt(l), QList<int> {int(spalte(l, 0).indexOf(antwort == "Abbruch" ? e.zeile : e.weiter))});
    for (int i = 0; i < alle.size(); ++i) {
        const bool gespeichert = i == editor && antwort == "Speichern";
        // Of the twelve rows four answer "Speichern", and in each of them exactly one stored value
        // may change. With "Verwerfen" and "Abbruch" none of the four does.
        QCOMPARE(Db::scalar(alle.at(i).sql).toString() != vorher.at(i), gespeichert);
    }
    // Lets pending events run first, so the mark is read in its settled state. It must still be
    // set after each answer, because three editors hold unsaved input in any case.
    QCoreApplication::processEvents();
    QVERIFY(w->isWindowModified());
}

QTEST_MAIN(TestLehrerFaecher)
#include "tst_lehrerfaecher.moc"
