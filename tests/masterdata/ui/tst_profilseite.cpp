// The profile page of the master-data window driven like a user would: a
// profile entered and saved, its code changed, another year group's
// profiles taken over, one deleted, a template loaded; the year-group menu
// making its choice current for the program and the page following a
// choice made in the start window.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/ui/MenuCommands.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "start/ui/Startfenster.h"
#include "start/YearGroupChoice.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace globalsModule;
using namespace Bedienung;

class TestProfilseite : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void profileAnlegenAendernUebernehmenLoeschen();
    void jahrgangswahlGiltFuerDasProgramm();
    void knoepfeUndWarnung();
    void editorZeigtWasGespeichertIst();
    void lehrerWieImRegister();
    void gespeichertesUndNeuesProfil_data();
    void gespeichertesUndNeuesProfil();
    void andererJahrgangMitEingabe_data();
    void andererJahrgangMitEingabe();
};

namespace {

LehrerFaecher *profilseite()
{
    if (!MenuCommands::run(QStringLiteral("Faecher")))
        return nullptr;
    LehrerFaecher *w = LehrerFaecher::existing();
    ctl<QTabWidget>(w, "TabPanel1")->setCurrentIndex(3);
    return w;
}

// Chooses the menu entry of a pop-up button as the user does.
void menuWahl(QToolButton *knopf, const QString &eintrag)
{
    const QList<QAction *> aktionen = knopf->menu()->actions();
    const auto it = std::find_if(aktionen.begin(), aktionen.end(), [&](QAction *a) { return a->text() == eintrag; });
    QVERIFY2(it != aktionen.end(), qPrintable(eintrag));
    (*it)->trigger();
}

QStringList eintraege(QToolButton *knopf)
{
    QStringList out;
    for (QAction *a : knopf->menu()->actions())
        out << a->text();
    return out;
}

QStringList profilZeilen(const QString &jahrgang)
{
    QStringList out;
    for (const QVariantList &z : Fixture::rows("SELECT ProfilKuerzel, ProfilName FROM Profile WHERE Jahrgang = ? ORDER BY rowid",
                                               {jahrgang}))
        out << z.value(0).toString() + QLatin1Char(' ') + z.value(1).toString();
    return out;
}

void profil(const QString &jahrgang, const QString &kuerzel, const QString &name, const QString &fach1 = "Bio")
{
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName, ProfilFach1, Pro1Stdn, "
             "ProfilFach2, Pro2Stdn) VALUES (?, ?, ?, ?, ?, 4, 'Che', 2)",
             {Db::nextNumber("Profile", "ProfilNummer"), jahrgang, kuerzel, name, fach1});
}

// The catalogue the page offers, and a teacher of the register.
void katalog()
{
    Fixture::subject("Bio", "Biologie");
    Fixture::subject("Che", "Chemie");
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Sem", "Seminar");
    Fixture::teacher("Mül", "Herr", "Müller");
}

} // namespace

void TestProfilseite::cleanup()
{
    delete LehrerFaecher::existing();
    delete Startfenster::existing();
}

void TestProfilseite::profileAnlegenAendernUebernehmenLoeschen()
{
    TestEnv env;
    katalog();
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che, Deu, Sem"}});
    Fixture::yearGroup("ST0", "Studienstufe", {{"JahrgProfile", "Geo, Kul, Tec"}});
    profil("ST0", "Kul", "Kultur", "Deu");
    profil("ST0", "Geo", "Geowissenschaften");
    profil("ST0", "Tec", "Technik");
    Startfenster::instance();
    waehleImStartfenster("ST1");
    LehrerFaecher *w = profilseite();
    QVERIFY(w);
    auto *liste = ctl<QTreeWidget>(w, "ProfilList");
    QCOMPARE(ctl<QToolButton>(w, "Jahrgangswahl")->text(), QStringLiteral("ST1"));
    QCOMPARE(eintraege(w->Fachwahl(2)), (QStringList {"", "Bio", "Che", "Deu", "Sem"}));

    // A new profile: name, code in capitals, two subjects with teacher and hours.
    klick(ctl<QPushButton>(w, "ProfilNeu"));
    tippen(ctl<QLineEdit>(w, "Profilname"), "Naturwissenschaft");
    tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "NAW");
    menuWahl(w->Fachwahl(0), "Bio");
    menuWahl(w->Fachwahl(4), "Sem");
    QCOMPARE(w->Fachwahl(0)->text(), QStringLiteral("Bio: Biologie"));
    tippen(w->PFL(0), "Mül");
    tippen(w->PFW(0), "4");
    tippen(w->PFW(4), "2");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QVERIFY(env.dialogs.texts().isEmpty());
    QCOMPARE(spalte(liste, 1), QStringList {"Naturwissenschaft"});
    QCOMPARE(Fixture::rows("SELECT ProfilKuerzel, ProfilFach1, PF1Lehrer, Pro1Stdn, IFNULL(ProfilFach2, '-'), ProfilFach5, Pro5Stdn "
                           "FROM Profile WHERE Jahrgang = 'ST1'"),
             (QList<QVariantList> {{"Naw", "Bio", "Mül", 4, "-", "Sem", 2}}));
    QCOMPARE(Jahrgang::laden("ST1").folge[8], QStringLiteral("Naw, "));

    // Its code changed at the foot of the page, typed in another letter
    // case: the question names it as stored.
    env.dialogs.answers << "Ändern";
    tippen(ctl<QLineEdit>(w, "Fvon1"), "naw");
    tippen(ctl<QLineEdit>(w, "Fnach1"), "nwi");
    klick(ctl<QPushButton>(w, "FAendern1"));
    QCOMPARE(env.dialogs.shown.last().text, QStringLiteral("Soll Naw wirklich in nwi geändert werden?"));
    // It says what the change carries, and asks for no correction by hand.
    QCOMPARE(env.dialogs.shown.last().explanation,
             QStringLiteral("(Die Profilliste des Jahrgangs, seine Profile, Profilkurse und Profilwahlen werden mitgeändert.)"));
    QCOMPARE(profilZeilen("ST1"), QStringList {"nwi Naturwissenschaft"});
    QCOMPARE(Jahrgang::laden("ST1").folge[8], QStringLiteral("nwi, "));
    QCOMPARE(Fixture::count("Faecher", "FachKuerzel = 'nwi' AND Art = 8"), 1);

    // Its name changed in the editor: the choice window of the large area,
    // which names the profile from the catalogue, reads the new one.
    tippen(ctl<QLineEdit>(w, "Profilname"), "Naturwissenschaften");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(spalte(liste, 1), QStringList {"Naturwissenschaften"});
    QCOMPARE(globalsModule::FachnameBl(Jahrgang::laden("ST1"), "nwi", 3), QStringLiteral("Naturwissenschaften"));
    tippen(ctl<QLineEdit>(w, "Profilname"), "Naturwissenschaft");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(globalsModule::FachnameBl(Jahrgang::laden("ST1"), "nwi", 3), QStringLiteral("Naturwissenschaft"));

    // The profiles of ST0 taken over.
    tippen(ctl<QLineEdit>(w, "Jg"), "ST0");
    klick(ctl<QPushButton>(w, "ProfilLaden"));
    QCOMPARE(spalte(liste, 1), (QStringList {"Geowissenschaften", "Kultur", "Naturwissenschaft", "Technik"}));
    QCOMPARE(Jahrgang::laden("ST1").folge[8], QStringLiteral("Tec, Geo, Kul, nwi, "));
    QVERIFY(!ctl<QToolButton>(w, "Profl")->isVisible());

    // One chosen: the editor shows it.
    zeileKlicken(liste, 1);
    QCOMPARE(ctl<QLineEdit>(w, "ProfilKuerzel")->text(), QStringLiteral("Kul"));
    QCOMPARE(w->Fachwahl(0)->text(), QStringLiteral("Deu: Deutsch"));
    QCOMPARE(w->PFW(1)->text(), QStringLiteral("2"));
    QCOMPARE(w->PFL(0)->text(), QString());
    QCOMPARE(ctl<QLineEdit>(w, "PFWstdn")->text(), QStringLiteral("6"));
    QVERIFY(!ctl<QLabel>(w, "Profilnummer")->text().isEmpty());
    bild(w, "profilseite-vier-profile");

    // ... and deleted.
    env.dialogs.answers << "Löschen";
    klick(ctl<QToolButton>(w, "Profilloeschen"));
    QCOMPARE(spalte(liste, 1), (QStringList {"Geowissenschaften", "Naturwissenschaft", "Technik"}));
    QCOMPARE(Jahrgang::laden("ST1").folge[8], QStringLiteral("Tec, Geo, nwi,"));
    QCOMPARE(profilZeilen("ST0").size(), 3);

    // A new one from a template: the number stays empty, so it is saved as new.
    klick(ctl<QPushButton>(w, "ProfilNeu"));
    auto *profl = ctl<QToolButton>(w, "Profl");
    QVERIFY(profl->isVisible());
    QTimer::singleShot(0, this, [w, profl] {
        QMenu *m = profl->menu();
        QPixmap bildFenster = w->grab();
        QPainter p(&bildFenster);
        p.drawPixmap(w->mapFromGlobal(m->pos()), m->grab());
        p.end();
        const QString dir = qEnvironmentVariable("ORDALIS_SHOTS");
        if (!dir.isEmpty())
            bildFenster.save(dir + QStringLiteral("/profilseite-vorlagen.png"));
        m->close();
    });
    profl->showMenu();
    menuWahl(profl, "Geo");
    QCOMPARE(ctl<QLineEdit>(w, "Profilname")->text(), QStringLiteral("Geowissenschaften"));
    QCOMPARE(ctl<QLabel>(w, "Profilnummer")->text(), QString());
    tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "Gex");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(spalte(liste, 1), (QStringList {"Geowissenschaften", "Geowissenschaften", "Naturwissenschaft", "Technik"}));
    QVERIFY(env.dialogs.texts().filter("Datenbankfehler").isEmpty());
}

void TestProfilseite::jahrgangswahlGiltFuerDasProgramm()
{
    TestEnv env;
    katalog();
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}});
    Fixture::yearGroup("ST2", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    Fixture::yearGroup("07", "07");
    profil("ST1", "Eins", "Profil eins");
    profil("ST2", "Zwo", "Profil zwei");
    Startfenster *start = Startfenster::instance();
    waehleImStartfenster("ST1");
    LehrerFaecher *w = profilseite();
    auto *liste = ctl<QTreeWidget>(w, "ProfilList");
    auto *wahl = ctl<QToolButton>(w, "Jahrgangswahl");
    QCOMPARE(eintraege(wahl), (QStringList {"", "07", "ST1", "ST2"}));

    // Chosen on the page: current for the program, the start window shows it.
    menuWahl(wahl, "ST2");
    QCOMPARE(Jhrg, QStringLiteral("ST2"));
    QCOMPARE(wahl->text(), QStringLiteral("ST2"));
    QCOMPARE(spalte(liste, 1), QStringList {"Profil zwei"});
    QCOMPARE(eintraege(w->Fachwahl(0)), (QStringList {"", "Deu"}));
    QCOMPARE(start->JgList->selectedItems().size(), 1);
    QCOMPARE(start->JgList->selectedItems().first()->text(0), QStringLiteral("ST2"));
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("ST2"));

    // Chosen in the start window: the page follows, and saves there.
    waehleImStartfenster("ST1");
    QCOMPARE(wahl->text(), QStringLiteral("ST1"));
    QCOMPARE(spalte(liste, 1), QStringList {"Profil eins"});
    QCOMPARE(eintraege(w->Fachwahl(0)), (QStringList {"", "Bio", "Che"}));
    klick(ctl<QPushButton>(w, "ProfilNeu"));
    tippen(ctl<QLineEdit>(w, "Profilname"), "Neu");
    tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "Neu");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(profilZeilen("ST1"), (QStringList {"Eins Profil eins", "Neu Neu"}));
    QCOMPARE(profilZeilen("ST2"), QStringList {"Zwo Profil zwei"});

    // Made current by another way without telling: the save goes into
    // the year group the page shows, without a word of the choice, and the
    // page then shows the current year group.
    JahrgangWaehlen(QStringLiteral("ST2"));
    env.dialogs.clear();
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(profilZeilen("ST2"), QStringList {"Zwo Profil zwei"});
    QCOMPARE(Fixture::count("Profile"), 3);
    QCOMPARE(wahl->text(), QStringLiteral("ST2"));
}

void TestProfilseite::knoepfeUndWarnung()
{
    TestEnv env;
    katalog();
    Fixture::yearGroup("VO", "Vorstufe");
    Fixture::yearGroup("ST1", "Studienstufe");
    for (int i = 0; i < 18; ++i)
        profil("ST1", QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Profil %1").arg(i, 2, 10, QLatin1Char('0')),
               i == 0 ? "Xyz" : "Bio");
    Startfenster::instance();
    waehleImStartfenster("VO"); // area 6
    LehrerFaecher *w = profilseite();
    auto *speichern = ctl<QToolButton>(w, "ProfilSpeichern");
    auto *loeschen = ctl<QToolButton>(w, "Profilloeschen");
    QVERIFY(!speichern->isEnabled());
    QVERIFY(loeschen->isEnabled());
    QVERIFY(env.dialogs.texts().isEmpty());

    // 18 profiles: the warning after the list is filled.
    menuWahl(ctl<QToolButton>(w, "Jahrgangswahl"), "ST1");
    auto *liste = ctl<QTreeWidget>(w, "ProfilList");
    QCOMPARE(liste->topLevelItemCount(), 18);
    QCOMPARE(env.dialogs.lastText(),
             QStringLiteral("Bitte beachten: Es können nur 17 Profile bei der Wahleingabe verarbeitet werden."));
    QCOMPARE(liste->topLevelItem(0)->background(1).color(), QColor(0xE5, 0xFC, 0xFF));
    QCOMPARE(liste->topLevelItem(1)->background(1).style(), Qt::NoBrush);
    QVERIFY(!speichern->isEnabled()); // the choice on the page does not enable it

    // A row with a subject the catalogue lacks: said once, the buttons on.
    env.dialogs.clear();
    zeileKlicken(liste, 0);
    QCOMPARE(env.dialogs.texts(), QStringList {"Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden."});
    QCOMPARE(w->Fachwahl(0)->text(), QStringLiteral("Xyz: Xyz"));
    QVERIFY(speichern->isEnabled());

    klick(ctl<QPushButton>(w, "ProfilNeu"));
    QVERIFY(!loeschen->isEnabled());
    QVERIFY(speichern->isEnabled());
    QCOMPARE(ctl<QLabel>(w, "Profilnummer")->text(), QString());
}

void TestProfilseite::editorZeigtWasGespeichertIst()
{
    // Nat chosen and given the code Nwt at the foot of the page: the editor
    // holds the profile as stored now, so correcting its name and saving
    // keeps Nwt everywhere. A code changed elsewhere meanwhile and here too
    // refuses the save; a deleted profile leaves the editor.
    TestEnv env;
    katalog();
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}, {"JahrgProfile", "Nat, Spr"}});
    Fixture::subject("Nat", "Naturwissenschaft", 8);
    profil("ST1", "Nat", "Naturwisenschaft");
    profil("ST1", "Spr", "Sprachen");
    const qint64 abel = Fixture::student("ST1", "Abel", "Anna");
    Fixture::choiceI("ST1", abel, 8, {"Nat", "Spr"});
    Fixture::membership(abel, Fixture::course("ST1", 8, "Nat", "0", "P"), "ST1", 8);
    Startfenster::instance();
    waehleImStartfenster("ST1");
    LehrerFaecher *w = profilseite();
    auto *liste = ctl<QTreeWidget>(w, "ProfilList");
    auto *name = ctl<QLineEdit>(w, "Profilname");
    auto *kuerzel = ctl<QLineEdit>(w, "ProfilKuerzel");
    auto *nummer = ctl<QLabel>(w, "Profilnummer");
    zeileKlicken(liste, 0);
    QCOMPARE(kuerzel->text(), QStringLiteral("Nat"));

    env.dialogs.answers << "Ändern";
    tippen(ctl<QLineEdit>(w, "Fvon1"), "Nat");
    tippen(ctl<QLineEdit>(w, "Fnach1"), "Nwt");
    klick(ctl<QPushButton>(w, "FAendern1"));
    QCOMPARE(profilZeilen("ST1"), (QStringList {"Nwt Naturwisenschaft", "Spr Sprachen"}));
    QCOMPARE(kuerzel->text(), QStringLiteral("Nwt"));
    QCOMPARE(name->text(), QStringLiteral("Naturwisenschaft"));
    QCOMPARE(nummer->text(), QStringLiteral("1"));
    QCOMPARE(ausgewaehlt(liste), QList<int> {0});
    bild(w, "profilseite-nach-aendern");

    tippen(name, "Naturwissenschaft");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(profilZeilen("ST1"), (QStringList {"Nwt Naturwissenschaft", "Spr Sprachen"}));
    QCOMPARE(Jahrgang::laden("ST1").folge[8], QStringLiteral("Nwt, Spr"));
    QCOMPARE(Fixture::rows("SELECT Fach1, Fach2 FROM SchWahl_I"), (QList<QVariantList> {{"Nwt", "Spr"}}));
    QCOMPARE(Fixture::rows("SELECT k.FachKuerzel, k.KursSchZ FROM SchKurse s JOIN Kurse k ON k.KursNummer = s.KursNummer"),
             (QList<QVariantList> {{"Nwt", 1}}));
    QCOMPARE(Fixture::count("Kurse"), 1);
    QCOMPARE(Fixture::count("Faecher", "FachKuerzel = 'Nat'"), 0);
    QCOMPARE(spalte(liste, 1), (QStringList {"Naturwissenschaft", "Sprachen"}));
    QCOMPARE(kuerzel->text(), QStringLiteral("Nwt"));
    QCOMPARE(ausgewaehlt(liste), QList<int> {0});

    // Another code stored meanwhile (not through this page) and another
    // typed here: refused; "Neu laden" shows the stored code.
    Db::exec("UPDATE Profile SET ProfilKuerzel = 'Nxy' WHERE ProfilKuerzel = 'Nwt'");
    const QStringList vorher = Fixture::snapshot("Profile") + Fixture::snapshot("SchWahl_I") + Fixture::snapshot("Jahrgaenge")
                               + Fixture::snapshot("Faecher");
    tippen(name, "Natur");
    tippen(kuerzel, "Nzz");
    env.dialogs.answers << "Neu laden";
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Inzwischen wurde an anderer Stelle geändert: das Profil Naturwissenschaft "
                                                    "(Kürzel). Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?"));
    QCOMPARE(Fixture::snapshot("Profile") + Fixture::snapshot("SchWahl_I") + Fixture::snapshot("Jahrgaenge")
                 + Fixture::snapshot("Faecher"),
             vorher);
    QCOMPARE(kuerzel->text(), QStringLiteral("Nxy"));
    QCOMPARE(name->text(), QStringLiteral("Naturwissenschaft"));

    // Sprachen chosen and deleted: the editor is emptied.
    zeileKlicken(liste, 1);
    QCOMPARE(kuerzel->text(), QStringLiteral("Spr"));
    env.dialogs.answers << "Löschen";
    klick(ctl<QToolButton>(w, "Profilloeschen"));
    QCOMPARE(spalte(liste, 1), QStringList {"Naturwissenschaft"});
    QCOMPARE(nummer->text(), QString());
    QCOMPARE(kuerzel->text(), QString());
    QCOMPARE(name->text(), QString());
}

void TestProfilseite::lehrerWieImRegister()
{
    // A profile's teacher typed in small letters is stored, and shown, as
    // the register spells him; one it lacks is refused with the message,
    // nothing is stored, and what was typed stays.
    TestEnv env;
    katalog();
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}, {"JahrgProfile", "Nat"}});
    profil("ST1", "Nat", "Naturwissenschaft");
    Startfenster::instance();
    waehleImStartfenster("ST1");
    LehrerFaecher *w = profilseite();
    zeileKlicken(ctl<QTreeWidget>(w, "ProfilList"), 0);
    tippen(w->PFL(0), "mül");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Db::scalar("SELECT PF1Lehrer FROM Profile").toString(), QStringLiteral("Mül"));
    QCOMPARE(w->PFL(0)->text(), QStringLiteral("Mül"));

    tippen(w->PFL(1), "xy");
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Das Lehrerkürzel xy gibt es nicht in der Lehrerliste. Es wurde nichts gespeichert."});
    QCOMPARE(Fixture::rows("SELECT PF1Lehrer, IFNULL(PF2Lehrer, '') FROM Profile"), (QList<QVariantList> {{"Mül", ""}}));
    QCOMPARE(w->PFL(1)->text(), QStringLiteral("xy"));
    QCoreApplication::processEvents();
    QVERIFY(w->isWindowModified());
}

using Schritte = std::function<void(LehrerFaecher *)>;
Q_DECLARE_METATYPE(Schritte)

void TestProfilseite::gespeichertesUndNeuesProfil_data()
{
    // What the user does; the editor afterwards (number, name, code, hours
    // of the first subject, total); the profiles stored.
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("profile");
    QTest::newRow("neues Profil PNW gespeichert") << Schritte([](LehrerFaecher *w) {
        klick(ctl<QPushButton>(w, "ProfilNeu"));
        tippen(ctl<QLineEdit>(w, "Profilname"), "Naturwissenschaft");
        tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "PNW");
        menuWahl(w->Fachwahl(0), "Bio");
        tippen(w->PFW(0), "4");
        klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    }) << "2/Naturwissenschaft/Pnw/4/4" << 2;
    QTest::newRow("neues Profil nach einem mit 6 Stunden") << Schritte([](LehrerFaecher *w) {
        zeileKlicken(ctl<QTreeWidget>(w, "ProfilList"), 0);
        QCOMPARE(ctl<QLineEdit>(w, "PFWstdn")->text(), QStringLiteral("6"));
        klick(ctl<QPushButton>(w, "ProfilNeu"));
    }) << "////" << 1;
}

void TestProfilseite::gespeichertesUndNeuesProfil()
{
    // After its own save the editor shows the row as stored (the code in
    // its stored case form, the number it was stored under), so saving
    // again changes that row; a new profile starts empty, the total too.
    // Neither leaves anything unsaved.
    QFETCH(Schritte, schritte);
    QFETCH(QString, editor);
    QFETCH(int, profile);
    TestEnv env;
    katalog();
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio, Che"}, {"JahrgProfile", "Kul"}});
    profil("ST1", "Kul", "Kultur");
    Startfenster::instance();
    waehleImStartfenster("ST1");
    LehrerFaecher *w = profilseite();
    QVERIFY(w);
    schritte(w);
    QCOMPARE(QStringList({ctl<QLabel>(w, "Profilnummer")->text(), ctl<QLineEdit>(w, "Profilname")->text(),
                          ctl<QLineEdit>(w, "ProfilKuerzel")->text(), w->PFW(0)->text(), ctl<QLineEdit>(w, "PFWstdn")->text()})
                 .join('/'),
             editor);
    QCoreApplication::processEvents();
    QVERIFY(!w->isWindowModified());
    QCOMPARE(Fixture::count("Profile"), profile);
    const QString nummer = ctl<QLabel>(w, "Profilnummer")->text();
    if (!nummer.isEmpty())
        QCOMPARE(ausgewaehlt(ctl<QTreeWidget>(w, "ProfilList")),
                 QList<int> {int(spalte(ctl<QTreeWidget>(w, "ProfilList"), 0).indexOf(nummer))});
    klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    QCOMPARE(Fixture::count("Profile"), profile);
}

void TestProfilseite::andererJahrgangMitEingabe_data()
{
    // Where the other year group is chosen, the answer to the question;
    // the year group the page shows then, and where the typed profile is.
    QTest::addColumn<bool>("startfenster");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("profil");
    QTest::newRow("Seitenmenü, Speichern") << false << "Speichern" << "ST2" << "ST1";
    QTest::newRow("Seitenmenü, Verwerfen") << false << "Verwerfen" << "ST2" << "";
    QTest::newRow("Seitenmenü, Abbruch") << false << "Abbruch" << "ST1" << "Editor";
    QTest::newRow("Startfenster, dann Speichern") << true << "" << "ST2" << "ST1";
}

void TestProfilseite::andererJahrgangMitEingabe()
{
    // A new profile typed for ST1 belongs to ST1: the page's year-group
    // menu asks first; a choice in the start window leaves the page on
    // ST1 until its own save, which stores into ST1 without a question,
    // says so and then shows ST2.
    QFETCH(bool, startfenster);
    QFETCH(QString, antwort);
    QFETCH(QString, seite);
    QFETCH(QString, profil);
    TestEnv env;
    katalog();
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Bio"}});
    Fixture::yearGroup("ST2", "Studienstufe", {{"JahrgFaecher", "Che"}});
    Startfenster::instance();
    waehleImStartfenster("ST1");
    LehrerFaecher *w = profilseite();
    QVERIFY(w);
    klick(ctl<QPushButton>(w, "ProfilNeu"));
    tippen(ctl<QLineEdit>(w, "Profilname"), "Technik");
    tippen(ctl<QLineEdit>(w, "ProfilKuerzel"), "Tec");
    env.dialogs.clear();
    if (!antwort.isEmpty())
        env.dialogs.answers << antwort;
    if (startfenster) {
        waehleImStartfenster("ST2");
        QVERIFY(env.dialogs.shown.isEmpty());
        QCOMPARE(ctl<QToolButton>(w, "Jahrgangswahl")->text(), QStringLiteral("ST1"));
        klick(ctl<QToolButton>(w, "ProfilSpeichern"));
    } else {
        menuWahl(ctl<QToolButton>(w, "Jahrgangswahl"), "ST2");
    }
    if (startfenster) {
        QCOMPARE(env.dialogs.texts(), QStringList());
    } else {
        QVERIFY2(!env.dialogs.shown.isEmpty(), "nothing was asked");
        QVERIFY2(env.dialogs.shown.first().text.contains(
                     "Die Eingaben (die Angaben des Profils Technik) sind noch nicht gespeichert."),
                 qPrintable(env.dialogs.shown.first().text));
    }
    QCOMPARE(ctl<QToolButton>(w, "Jahrgangswahl")->text(), seite);
    QCOMPARE(w->scope().jahrgang(), seite);
    QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Profile WHERE ProfilKuerzel = 'Tec'"),
             profil.startsWith("ST") ? QList<QVariantList> {{profil}} : QList<QVariantList> {});
    QCOMPARE(ctl<QLineEdit>(w, "Profilname")->text(), profil.isEmpty() ? QString() : QStringLiteral("Technik"));
}

QTEST_MAIN(TestProfilseite)
#include "tst_profilseite.moc"
