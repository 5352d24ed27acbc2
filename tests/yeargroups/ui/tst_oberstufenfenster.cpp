// The upper-secondary year-group window driven like a user would: its
// states, a year group made, filled, moved to the main phase and left; what
// it refuses after another year group was chosen elsewhere; the import
// options, the code-list files and a backup put back into service.
#include "support/TestEnv.h"

#include "app/Menus.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "choices/ui/WahlOSt.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/ui/ScopeGuard.h"
#include "start/YearGroupChoice.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/OberstufeDaten.h"
#include "support/ui/Bedienung.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/Lehrerseite.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "reports/Fachnamen.h"

#include <QtTest>

using namespace globalsModule;
using namespace Bedienung;

class TestOberstufenfenster : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void zustaende();
    void oeffnenWaehltAktuellenJahrgang();
    void jahrgangDurchDasFenster();
    void neuerJahrgangNurMitKuerzelnDesKatalogs();
    void neuerJahrgangBehaeltDenGewaehlten();
    void schliessenGibtNurDenGewaehltenZurueck();
    void listeZeigtDenGewaehltenNachAktionen_data();
    void listeZeigtDenGewaehltenNachAktionen();
    void schreibtNurInSeinenJahrgang_data();
    void schreibtNurInSeinenJahrgang();
    void gespeichertInDenGezeigten();
    void textimportAbgebrochen();
    void loeschenNenntDenGewaehltenJahrgang();
    void phasenknoepfeWirkenAufDenGezeigten_data();
    void phasenknoepfeWirkenAufDenGezeigten();
    void importOptionenUndHinweise();
    void kuerzellisten();
    void listeOhneKuerzelMitKursen_data();
    void listeOhneKuerzelMitKursen();
    void sicherungReaktivieren();
    void phasenknoepfePruefenVorDerFrage_data();
    void phasenknoepfePruefenVorDerFrage();
    void phasenwechselErreichtAndereFenster_data();
    void phasenwechselErreichtAndereFenster();
    void formularUeberAenderungen_data();
    void formularUeberAenderungen();
};

namespace {
QWidget *w_(JahrgLadenOSt *w, const char *name) { return ctl<QWidget>(w, name); }

bool sichtbar(JahrgLadenOSt *w, const char *name) { return ctl<QWidget>(w, name)->isVisible(); }

// The controls of the list that are visible.
QStringList sichtbare(JahrgLadenOSt *w, const QStringList &namen)
{
    QStringList out;
    for (const QString &n : namen)
        if (ctl<QWidget>(w, qPrintable(n))->isVisible())
            out << n;
    return out;
}

const QStringList kZustand = {"JgBezeichnung", "VS",        "JgNeu",         "JgLoeschen",   "FaecherSpeichern",
                              "Sportkuerzel",  "ProfilKuerzel", "SchNeu",    "SchName",      "SchPruefen",
                              "SchImport",     "SchImport1", "Archivladen1", "SchImport2",   "DateiAnlegen", "JgNeu1"};

// The start window's area buttons that can be pressed.
int freieKnoepfe(Startfenster *s)
{
    int n = 0;
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        n += s->buttonArray(QString::fromLatin1(b.array)).value(b.index)->isEnabled();
    return n;
}

QString text(JahrgLadenOSt *w, const char *name)
{
    QWidget *c = ctl<QWidget>(w, name);
    if (auto *l = qobject_cast<QLabel *>(c))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(c))
        return p->toPlainText();
    return {};
}
} // namespace

void TestOberstufenfenster::cleanup()
{
    for (QWidget *w : {static_cast<QWidget *>(JahrgLadenOSt::existing()), static_cast<QWidget *>(WahlOSt::existing()),
                       static_cast<QWidget *>(JahrgLadenSEKI::existing()), static_cast<QWidget *>(Startfenster::existing()),
                       static_cast<QWidget *>(LehrerFaecher::existing())})
        delete w;
}

void TestOberstufenfenster::zustaende()
{
    TestEnv env;
    Fixture::yearGroup("ST1", "Studienstufe",
                       {{"JahrgFaecher", "Deu, Mat"}, {"JahrgSport", "Vol"}, {"JahrgProfile", "P1"}, {"JahrgVS", "X"}});
    Fixture::yearGroup("VS1", "Vorstufe", {{"JahrgVS", "Bio, Che"}, {"JahrgFaecher", "X"}, {"JahrgSport", "Bad"}});
    Fixture::yearGroup("07", "07", {{"JahrgVS", "Fra"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::student("ST1", "Zorn", "Zoe");
    Fixture::student("07", "Abel", "Anna");

    // Opening without a current year group.
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    QCOMPARE(JahrgLadenOSt::instance(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Oberstufe - Jahrgänge / Fächerlisten / Schüler"));
    QCOMPARE(w->size(), QSize(940, 457));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), (QStringList {"07", "ST1", "VS1"})); // by name
    QCOMPARE(sichtbare(w, kZustand),
             (QStringList {"JgBezeichnung", "VS", "JgNeu", "Sportkuerzel", "ProfilKuerzel", "Archivladen1", "JgNeu1"}));
    QCOMPARE(ctl<QComboBox>(w, "SchPopup")->currentText(), QStringLiteral("alle Schüler"));
    QCOMPARE(ctl<QComboBox>(w, "SchPopup")->count(), 3);
    QCOMPARE(ctl<QComboBox>(w, "PopCode1")->currentText(), QStringLiteral("WindowsLatin"));
    QVERIFY(w->s(0) && w->s(8) && w->s(46) && w->s(49) && !w->s(9) && !w->s(45));
    QCOMPARE(w->s(47)->parentWidget(), w_(w, "Rectangle1"));
    QVERIFY(!ctl<QRadioButton>(w, "sem1")->isChecked() && !ctl<QRadioButton>(w, "sem4")->isChecked());
    QVERIFY(!ctl<QLabel>(w, "JgNummer")->isEnabled());
    bild(w, "oberstufe-1-oeffnen");

    // A main-phase year group.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 1);
    QCOMPARE(Jhrg, QStringLiteral("ST1"));
    QCOMPARE(art, 3);
    QVERIFY(!ctl<QCheckBox>(w, "VS")->isChecked());
    QCOMPARE(sichtbare(w, kZustand),
             (QStringList {"JgBezeichnung", "VS", "JgNeu", "JgLoeschen", "FaecherSpeichern", "Sportkuerzel",
                           "ProfilKuerzel", "SchNeu", "SchName", "SchPruefen", "SchImport1", "Archivladen1", "SchImport2",
                           "JgNeu1"}));
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Deu, Mat"));
    QCOMPARE(text(w, "Sportkuerzel"), QStringLiteral("Vol"));
    QCOMPARE(text(w, "ProfilKuerzel"), QStringLiteral("P1"));
    QCOMPARE(text(w, "StaticText11"), QStringLiteral("Fächer / Stufe speichern"));
    QCOMPARE(text(w, "JgNummer"), QStringLiteral("1"));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), QStringList {"Zorn"});
    QCOMPARE(text(w, "Schuezahl"), QStringLiteral("1"));
    bild(w, "oberstufe-2-studienstufe");

    // An introductory-phase year group: its JahrgVS, no profiles.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 2);
    QVERIFY(ctl<QCheckBox>(w, "VS")->isChecked());
    QCOMPARE(art, 6);
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Bio, Che"));
    QVERIFY(!sichtbar(w, "ProfilKuerzel") && !w->s(1)->isVisible() && !w->s(8)->isVisible());
    QCOMPARE(text(w, "Schuezahl"), QStringLiteral("0"));
    bild(w, "oberstufe-3-vorstufe");

    // A lower-secondary year group: its list, its students, no buttons
    // but those of every year group.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    QVERIFY(SEKI);
    QCOMPARE(art, 6);
    QCOMPARE(sichtbare(w, kZustand), (QStringList {"JgNeu", "FaecherSpeichern", "SchName", "Archivladen1"}));
    QCOMPARE(text(w, "StaticText11"), QStringLiteral("Fächer speichern"));
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Fra"));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), QStringList {"Abel"});
    QVERIFY(env.dialogs.shown.isEmpty());
    bild(w, "oberstufe-4-sek1");

    // No row selected: name and number go, the lists stay.
    ctl<QTreeWidget>(w, "JgList")->clearSelection();
    QCOMPARE(text(w, "JgBezeichnung"), QString());
    QCOMPARE(text(w, "JgNummer"), QString());
    QVERIFY(!sichtbar(w, "SchName") && !sichtbar(w, "FaecherSpeichern"));
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Fra"));
    QCOMPARE(Jhrg, QStringLiteral("07"));

    // A listed name whose row is gone: its students, not its controls.
    Db::exec("DELETE FROM Jahrgaenge WHERE Jahrgang = 'ST1'");
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 1);
    QCOMPARE(Jhrg, QStringLiteral("ST1"));
    QCOMPARE(sichtbare(w, kZustand), (QStringList {"JgNeu", "FaecherSpeichern", "SchName", "Archivladen1"}));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), QStringList {"Zorn"});

    // "neuer Jahrgang" after an introductory-phase year group: no phase
    // button for the row still chosen in the list; the new one's stage is
    // the user's, so the profile options show.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 2);
    klick(w_(w, "JgNeu"));
    QCOMPARE(sichtbare(w, kZustand),
             (QStringList {"JgBezeichnung", "VS", "JgNeu", "Sportkuerzel", "ProfilKuerzel", "SchImport", "Archivladen1",
                           "SchImport2", "DateiAnlegen"}));
    QVERIFY(!ctl<QCheckBox>(w, "VS")->isChecked());
    QVERIFY(sichtbar(w, "MitKursen") && sichtbar(w, "MitProfil1") && w->s(48)->isVisible());
    QVERIFY(ctl<QTreeWidget>(w, "SchList")->topLevelItemCount() == 0);
    QCOMPARE(w->focusWidget(), w_(w, "JgBezeichnung"));
    bild(w, "oberstufe-5-neuer-jahrgang");
}

void TestOberstufenfenster::oeffnenWaehltAktuellenJahrgang()
{
    // The current year group differs in case: it is chosen, under its
    // stored name; the start window's area button set the area before.
    TestEnv env;
    Fixture::yearGroup("q1", "Studienstufe");
    Fixture::yearGroup("Q0", "Vorstufe");
    Jhrg = "Q1";
    auto *w = qobject_cast<JahrgLadenOSt *>(Routing::bringUp(Routing::buttonRoute("faecherDef", 8)));
    QVERIFY(w);
    QCOMPARE(ctl<QTreeWidget>(w, "JgList")->selectedItems().size(), 1);
    QCOMPARE(Jhrg, QStringLiteral("q1"));
    QCOMPARE(art, 3);
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("q1"));
    QCOMPARE(Routing::bringUp(Routing::buttonRoute("JahrgNeu", 0)), w);
}

void TestOberstufenfenster::neuerJahrgangNurMitKuerzelnDesKatalogs()
{
    // A catalogue of 14 subjects, Phi in small letters as "neues Fach"
    // stores it typed so: a Vorstufe made through the window takes those of
    // the template in the catalogue's spelling and names the seven left out,
    // once; its choice window then names every subject of its list.
    TestEnv env;
    for (const char *c : {"Deu", "Eng", "Frz", "Spa", "Kun", "Mus", "Geo", "Ges", "Rel", "phi", "Mat", "Bio", "Che", "Phy"})
        Fixture::subject(QLatin1String(c), QStringLiteral("Fach ") + QLatin1String(c));
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    klick(w_(w, "JgNeu"));
    tippen(w_(w, "JgBezeichnung"), "V1");
    klick(w_(w, "VS"));
    env.dialogs.answers << "Weiter";
    klick(w_(w, "DateiAnlegen"));
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Vorhandene Jahrgangsdaten werden ggf. gelöscht. Weiter?",
                           "Der Jahrgang V1 ist angelegt. Nicht im Fächerkatalog, daher nicht in seine Fächerliste "
                           "übernommen: Spn, The, Mpr, Pgw, Wir, Päd, Inf.\n\n"
                               + Berichte::Fachnamen::eintragHinweis()}));
    QCOMPARE(Db::scalar("SELECT JahrgVS FROM Jahrgaenge WHERE Jahrgang = 'V1'").toString(),
             QStringLiteral("Deu, Eng, Frz, Spa, Kun, Mus, Geo, Ges, Rel, phi, Mat, Bio, Che, Phy"));

    // Chosen, it shows that list; its choice window, opened twice, names
    // every subject without a word.
    env.dialogs.clear();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    QCOMPARE(Jhrg, QStringLiteral("V1"));
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Deu, Eng, Frz, Spa, Kun, Mus, Geo, Ges, Rel, phi, Mat, Bio, Che, Phy"));
    bild(w, "oberstufe-neuer-jahrgang-nur-katalog");
    for (int i = 0; i < 2; ++i) {
        auto *wahl = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute("Wahlein", 3)));
        QVERIFY(wahl);
        QCOMPARE(wahl->Fach(9)->text(), QStringLiteral("Fach phi"));
        QCOMPARE(wahl->Fach(13)->text(), QStringLiteral("Fach Phy"));
        delete wahl;
    }
    QCOMPARE(env.dialogs.texts(), QStringList());

    // A list typed in other letter cases is stored, and shown, as the
    // catalogue spells its codes; a code it lacks stays as typed.
    tippen(w_(w, "FachKuerzel"), "Deu, Phi,mat , Xyz");
    klick(w_(w, "FaecherSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Db::scalar("SELECT JahrgVS FROM Jahrgaenge WHERE Jahrgang = 'V1'").toString(), QStringLiteral("Deu, phi,Mat , Xyz"));
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Deu, phi,Mat , Xyz"));
}

void TestOberstufenfenster::neuerJahrgangBehaeltDenGewaehlten()
{
    // A year group made with "neuer Jahrgang" is not chosen by the making:
    // the current one stays until the user chooses in the list, so the
    // list (still the current one chosen), the window's fields and the
    // start window's choice agree. The window then offers no second
    // making: the name field holds the shown year group's name, which it
    // would make anew (emptied).
    TestEnv env;
    Fixture::vorlagenImKatalog();
    Fixture::yearGroup("Q9", "Studienstufe", {{"JahrgFaecher", "Deu, Geo"}});
    for (const char *name : {"Abel", "Berg"}) {
        const qint64 sch = Fixture::student("Q9", name, "Vorname");
        for (const char *fach : {"Deu", "Geo"}) {
            const qint64 kurs = Fixture::course("Q9", 3, fach, "1", "K");
            Fixture::membership(sch, kurs, "Q9", 3);
            Fixture::choiceII("Q9", sch, fach, "3", "K");
        }
    }
    const auto q9 = [] {
        QStringList zeilen;
        for (const char *t : {"Schueler", "Kurse", "SchKurse", "SchWahl_II"})
            zeilen << Fixture::snapshot(t);
        for (const QVariant &v : Fixture::rows("SELECT JahrgNummer, JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q9'").value(0))
            zeilen << v.toString();
        return zeilen;
    };
    const QStringList vorher = q9();
    waehleImStartfenster("Q9");
    auto *w = qobject_cast<JahrgLadenOSt *>(Routing::bringUp(Routing::buttonRoute("JahrgNeu", 0)));
    QVERIFY(w);
    klick(w_(w, "JgNeu"));
    tippen(w_(w, "JgBezeichnung"), "Q26");
    env.dialogs.answers << "Weiter";
    klick(w_(w, "DateiAnlegen"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Vorhandene Jahrgangsdaten werden ggf. gelöscht. Weiter?"});
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'Q26'"), 1);
    QCOMPARE(Jhrg, QStringLiteral("Q9"));
    QCOMPARE(art, 3);
    QCOMPARE(Stufe, QStringLiteral("Studienstufe"));
    QCOMPARE(ausgewaehlt(ctl<QTreeWidget>(w, "JgList")), QList<int> {1});
    QCOMPARE(text(w, "JgBezeichnung"), QStringLiteral("Q9"));
    QVERIFY(sichtbar(w, "SchNeu"));
    QVERIFY(!sichtbar(w, "DateiAnlegen") && !w->s(48)->isVisible() && !sichtbar(w, "SchImport"));
    // Had it been offered, the second press would have made Q9 anew.
    if (sichtbar(w, "DateiAnlegen")) {
        env.dialogs.answers << "Weiter";
        klick(w_(w, "DateiAnlegen"));
    }
    QCOMPARE(q9(), vorher);

    // Typed again after "neuer Jahrgang", the name of a stored year group
    // is named with what it holds, and "Abbruch" keeps every row.
    klick(w_(w, "JgNeu"));
    QCOMPARE(text(w, "JgBezeichnung"), QString());
    QVERIFY(sichtbar(w, "DateiAnlegen"));
    tippen(w_(w, "JgBezeichnung"), "Q9");
    env.dialogs.clear();
    env.dialogs.answers << "Abbruch";
    klick(w_(w, "DateiAnlegen"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Den Jahrgang Q9 gibt es schon. Er wird mit allen seinen Daten gelöscht "
                                               "und neu angelegt. Weiter?"});
    QCOMPARE(env.dialogs.shown.last().explanation,
             QStringLiteral("Gelöscht werden 2 Schüler, 4 Kurse und 4 Wahlen. Dieser Vorgang kann nicht rückgängig "
                            "gemacht werden."));
    QCOMPARE(q9(), vorher);

    // "Weiter": made anew under the current name, still current, with its
    // new stage.
    klick(w_(w, "VS"));
    env.dialogs.answers << "Weiter";
    klick(w_(w, "DateiAnlegen"));
    QCOMPARE(Fixture::count("Schueler"), 0);
    QCOMPARE(Jhrg, QStringLiteral("Q9"));
    QCOMPARE(Stufe, QStringLiteral("Vorstufe"));
    QVERIFY(vorstuf);

    // Chosen in the list, it is current.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    QCOMPARE(Jhrg, QStringLiteral("Q26"));
}

void TestOberstufenfenster::schliessenGibtNurDenGewaehltenZurueck()
{
    // However the window is left, the start window, the first menu and the
    // window that "Wahleingabe" opens agree on the current year group: only
    // a stored year group chosen in the window's list goes back to them.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("V2", "Vorstufe");
    Startfenster *start = Startfenster::instance();
    waehleImStartfenster("Q1");
    const auto einig = [&](const QString &jahrgang, const QString &titel, int area) {
        QCOMPARE(Jhrg, jahrgang);
        QCOMPARE(Menus::caption("FileMenu"), titel);
        QCOMPARE(ausgewaehlt(start->JgList), QList<int> {start->JgList->indexOfTopLevelItem(
                                                 start->JgList->findItems(jahrgang, Qt::MatchExactly).value(0))});
        QCOMPARE(freieKnoepfe(start), 32);
        klick(start->Wahlein.value(3));
        QVERIFY(WahlOSt::existing());
        QCOMPARE(WahlOSt::existing()->scope().jahrgang(), jahrgang);
        QCOMPARE(WahlOSt::existing()->scope().art(), area);
        delete WahlOSt::existing();
    };
    const auto oeffnen = [&] {
        klick(start->JahrgNeu);
        JahrgLadenOSt *w = JahrgLadenOSt::existing();
        if (!w)
            qFatal("the window did not open");
        return w;
    };
    const auto schliessen = [](JahrgLadenOSt *w) {
        w->close();
        QTRY_VERIFY(!JahrgLadenOSt::existing());
    };

    // A year group made with "neuer Jahrgang": the list still shows the
    // current one chosen, which goes back.
    JahrgLadenOSt *w = oeffnen();
    klick(w_(w, "JgNeu"));
    tippen(w_(w, "JgBezeichnung"), "Q3");
    env.dialogs.answers << "Weiter";
    klick(w_(w, "DateiAnlegen"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'Q3'"), 1);
    QCOMPARE(ausgewaehlt(ctl<QTreeWidget>(w, "JgList")), QList<int> {0});
    bild(w, "oberstufe-7-nach-neuem-jahrgang");
    schliessen(w);
    bild(start, "startfenster-nach-oberstufe");
    einig("Q1", "Jahrgang Q1 (Studienst.)", 3);
    if (QTest::currentTestFailed())
        return;

    // A name typed after "neuer Jahrgang", not stored or another stored
    // year group's: the year group the list shows goes back, not the name.
    for (const char *getippt : {"Q9", "V2"}) {
        w = oeffnen();
        klick(w_(w, "JgNeu"));
        tippen(w_(w, "JgBezeichnung"), getippt);
        schliessen(w);
        einig("Q1", "Jahrgang Q1 (Studienst.)", 3);
        if (QTest::currentTestFailed())
            return;
    }

    // Another year group chosen in the list, its phase box cleared but not
    // stored: closing asks, and "Verwerfen" gives it back with its stored
    // phase, also through the close box.
    w = oeffnen();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 2);
    klick(w_(w, "VS"));
    QVERIFY(!ctl<QCheckBox>(w, "VS")->isChecked());
    env.dialogs.clear();
    env.dialogs.answers << "Verwerfen";
    schliessen(w);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Die Eingaben (die Stufe des Jahrgangs V2) sind noch nicht gespeichert."});
    QCOMPARE(Stufe, QStringLiteral("Vorstufe"));
    einig("V2", "Jahrgang V2 (Vorstufe)", 6);
    if (QTest::currentTestFailed())
        return;

    // Its selection cleared: the choice made before stays.
    w = oeffnen();
    ctl<QTreeWidget>(w, "JgList")->clearSelection();
    QVERIFY(!sichtbar(w, "SchImport2"));
    klick(w_(w, "AusgangWin"));
    QTRY_VERIFY(!JahrgLadenOSt::existing());
    einig("V2", "Jahrgang V2 (Vorstufe)", 6);
}

void TestOberstufenfenster::listeZeigtDenGewaehltenNachAktionen_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("danach"); // the year group chosen afterwards
    QTest::addColumn<QStringList>("schueler");
    const QStringList abel {"Abel"};
    QTest::newRow("Schülerimport (Textdat.)") << "Textimport" << "S1" << QStringList {"Abel", "Berg"};
    QTest::newRow("Schüler zusätzlich laden") << "SchImport1" << "S1" << QStringList {"Abel", "Abel", "Berg", "Cohn", "Dorn"};
    QTest::newRow("neuer Jahrgang") << "DateiAnlegen" << "S1" << abel;
    QTest::newRow("Fächer speichern") << "FaecherSpeichern" << "S1" << abel;
    QTest::newRow("Vorstufe löschen") << "JgNeu11" << "S1" << abel;
    QTest::newRow("Sicherungskopie reaktivieren") << "Archivladen1" << "S1" << QStringList {"Abel", "Zorn"};
    QTest::newRow("anderes Fenster löscht einen Jahrgang") << "SEKI" << "S1" << abel;
    QTest::newRow("Schüler des Jahrgangs laden") << "SchImport" << "Q1" << QStringList {"Abel", "Berg", "Cohn", "Dorn"};
    QTest::newRow("Jahrgang löschen") << "JgLoeschen" << "" << QStringList();
}

void TestOberstufenfenster::listeZeigtDenGewaehltenNachAktionen()
{
    // S1 chosen in the list, then an action that writes and may fill the
    // list anew: the list shows the year group the window holds chosen
    // (none when it is gone), the name field, the students and the offered
    // buttons follow it, and closing hands it back.
    QFETCH(QString, aktion);
    QFETCH(QString, danach);
    QFETCH(QStringList, schueler);
    TestEnv env;
    SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(SicherungsPfad);
    GeschwisterFixture::oberstufe(QDir(env.root()).filePath("Oberstufe/Tavelor.rbd"));
    Fixture::yearGroup("07", "07", {{"JahrgVS", "Fra"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::yearGroup("S1", "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}});
    Fixture::student("S1", "Abel", "Anna");
    Startfenster *start = Startfenster::instance();
    klick(start->JahrgNeu);
    JahrgLadenOSt *w = JahrgLadenOSt::existing();
    QVERIFY(w);
    auto *jahrgaenge = ctl<QTreeWidget>(w, "JgList");
    zeileKlicken(jahrgaenge, 1);
    QCOMPARE(text(w, "JgBezeichnung"), QStringLiteral("S1"));
    env.dialogs.clear();

    if (aktion == "Textimport") {
        const QString pfad = QDir(env.root()).filePath("namen.txt");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Berg;Bernd\n");
        f.close();
        env.dialogs.answers = QStringList {"Import", pfad};
        klick(w_(w, "SchImport2"));
        QCOMPARE(env.dialogs.lastText(), QStringLiteral("1 Schüler übernommen.\nNeu im Jahrgang: Berg, Bernd.\n"
                                                        "Im Jahrgang, aber nicht in der Datei: Abel, Anna. Gehört ein "
                                                        "Schüler nicht mehr zum Jahrgang (etwa ein Name, den die Datei "
                                                        "jetzt anders schreibt), löschen Sie ihn in der Schülerliste."));
    } else if (aktion == "SchImport1") {
        tippen(w_(w, "JgBezeichnung1"), "Q1");
        env.dialogs.answers = QStringList {"Import", "Weiter"};
        klick(w_(w, "SchImport1"));
        QVERIFY(env.dialogs.lastText().startsWith("4 Schüler übernommen."));
    } else if (aktion == "DateiAnlegen") {
        klick(w_(w, "JgNeu"));
        tippen(w_(w, "JgBezeichnung"), "S2");
        env.dialogs.answers = QStringList {"Weiter"};
        klick(w_(w, "DateiAnlegen"));
        QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'S2'"), 1);
        QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Deu, Mat"));
    } else if (aktion == "FaecherSpeichern") {
        tippen(w_(w, "FachKuerzel"), "Deu, Eng");
        klick(w_(w, "FaecherSpeichern"));
        QCOMPARE(Fixture::count("Jahrgaenge", "JahrgFaecher = 'Deu, Eng'"), 1);
    } else if (aktion == "JgNeu11") {
        env.dialogs.answers = QStringList {"Weiter"};
        klick(w_(w, "JgNeu11"));
        QCOMPARE(env.dialogs.texts(), QStringList {"Sollen die Wahlen, Kurse und Kurszuordnungen der Vorstufe des Jahrgangs S1 wirklich gelöscht werden?"});
    } else if (aktion == "Archivladen1") {
        // The backup holds one student more.
        const QString kopie = env.root() + QStringLiteral("/kopie.rbd");
        QVERIFY(QFile::copy(env.dbPath(), kopie));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "kopie");
            db.setDatabaseName(kopie);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Tutor) "
                                       "VALUES (99, 'S1', 'Zorn', 'Zoe', '')"));
            db.close();
        }
        QSqlDatabase::removeDatabase("kopie");
        env.dialogs.answers = QStringList {"Aktivieren", kopie};
        klick(w_(w, "Archivladen1"));
        QCOMPARE(Fixture::count("Schueler", "Name = 'Zorn'"), 1);
    } else if (aktion == "SEKI") {
        JahrgLadenSEKI *sek = JahrgLadenSEKI::instance();
        auto *liste = ctl<QTreeWidget>(sek, "JgList");
        zeileKlicken(liste, liste->indexOfTopLevelItem(liste->findItems("07", Qt::MatchExactly).value(0)));
        env.dialogs.answers = QStringList {"Löschen"};
        klick(ctl<QWidget>(sek, "JgLoeschen"));
        QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = '07'"), 0);
        sek->close();
        QTRY_VERIFY(!JahrgLadenSEKI::existing());
    } else if (aktion == "SchImport") {
        klick(w_(w, "JgNeu"));
        tippen(w_(w, "JgBezeichnung"), "Q1");
        env.dialogs.answers = QStringList {"Import", "Weiter"};
        klick(w_(w, "SchImport"));
        QVERIFY(env.dialogs.lastText().startsWith("4 Schüler übernommen."));
    } else if (aktion == "JgLoeschen") {
        env.dialogs.answers = QStringList {"Löschen"};
        klick(w_(w, "JgLoeschen"));
        QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'S1'"), 0);
    }

    const auto gewaehlte = [](QTreeWidget *liste) {
        QStringList namen;
        for (const QTreeWidgetItem *it : liste->selectedItems())
            namen << it->text(0);
        return namen;
    };
    const QStringList erwartet = danach.isEmpty() ? QStringList() : QStringList {danach};
    const QStringList knoepfe = {"SchImport2", "PopCode1", "SchNeu", "SchSpeichern", "JgLoeschen", "FaecherSpeichern"};
    QCOMPARE(gewaehlte(jahrgaenge), erwartet);
    QCOMPARE(text(w, "JgBezeichnung"), danach);
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), schueler);
    QCOMPARE(sichtbare(w, knoepfe), danach.isEmpty() ? QStringList() : knoepfe);
    QCOMPARE(w->s(3)->isVisible(), !danach.isEmpty());
    // Neither way of making a year group under the name field's text is
    // offered until "neuer Jahrgang" is pressed again.
    QCOMPARE(sichtbare(w, {"DateiAnlegen", "SchImport"}), QStringList());
    bild(w, QStringLiteral("oberstufe-8-nach-") + aktion);

    w->close();
    QTRY_VERIFY(!JahrgLadenOSt::existing());
    QCOMPARE(Jhrg, danach);
    QCOMPARE(gewaehlte(start->JgList), erwartet);
}

void TestOberstufenfenster::jahrgangDurchDasFenster()
{
    TestEnv env;
    Fixture::vorlagenImKatalog();
    Fixture::yearGroup("Q9", "Studienstufe");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();

    // A new introductory-phase year group without data transfer.
    klick(w_(w, "JgNeu"));
    tippen(w_(w, "JgBezeichnung"), "Q26");
    klick(w_(w, "VS"));
    env.dialogs.answers << "Weiter";
    klick(w_(w, "DateiAnlegen"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Vorhandene Jahrgangsdaten werden ggf. gelöscht. Weiter?"});
    QCOMPARE(Fixture::rows("SELECT Stufe, JahrgVS, BlockZahl FROM Jahrgaenge WHERE Jahrgang = 'Q26'"),
             (QList<QVariantList> {{"Vorstufe", OberstufeDaten::standardFaecher(), 13}}));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), (QStringList {"Q26", "Q9"}));
    // None is chosen, and none shown.
    QCOMPARE(ausgewaehlt(ctl<QTreeWidget>(w, "JgList")), QList<int> {});
    QCOMPARE(text(w, "JgBezeichnung"), QString());
    QCOMPARE(text(w, "FachKuerzel"), QString());

    // Chosen, it shows the default list; its lists are saved.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    QCOMPARE(text(w, "FachKuerzel"), OberstufeDaten::standardFaecher());
    QVERIFY(ctl<QCheckBox>(w, "VS")->isChecked());
    tippen(w_(w, "FachKuerzel"), " ,Deu, Eng, Mat");
    tippen(w_(w, "Sportkuerzel"), "Vol, Bad");
    klick(w_(w, "FaecherSpeichern"));
    QCOMPARE(Fixture::rows("SELECT JahrgVS, JahrgSport FROM Jahrgaenge WHERE Jahrgang = 'Q26'"),
             (QList<QVariantList> {{"Deu, Eng, Mat", "Vol, Bad"}}));
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Deu, Eng, Mat"));
    QCOMPARE(w->scope().wert().anzahl(6), 3); // the window holds what is stored

    // Students are entered; the class typed last stays for the next one.
    Fixture::teacher("T1", "Herr", "Tutor");
    const struct { const char *name, *vorname, *tutor; } schueler[] = {
        {"Meier", "Carl", "T1"}, {"Abel", "Anna", "*KOO"}, {"Özdemir", "Ali", ""}};
    tippen(w_(w, "SchKlasse1"), "S1");
    for (const auto &s : schueler) {
        klick(w_(w, "SchNeu"));
        tippen(w_(w, "SchName"), s.name);
        tippen(w_(w, "SchVorname"), s.vorname);
        tippen(w_(w, "SchTutor"), s.tutor);
        klick(w_(w, "SchSpeichern"));
        QCOMPARE(text(w, "SchKlasse1"), QStringLiteral("S1"));
    }
    auto *liste = ctl<QTreeWidget>(w, "SchList");
    QCOMPARE(spalte(liste, 1), (QStringList {"Abel", "Meier", "Özdemir"}));
    QCOMPARE(text(w, "Schuezahl"), QStringLiteral("3"));
    // The first-name heading sorts by the name key too.
    QTest::mouseClick(liste->header()->viewport(), Qt::LeftButton, {},
                      QPoint(liste->header()->sectionViewportPosition(2) + 5, liste->header()->height() / 2));
    QCOMPARE(spalte(liste, 1), (QStringList {"Abel", "Meier", "Özdemir"}));
    ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(1);
    QCOMPARE(spalte(liste, 1), (QStringList {"Meier", "Özdemir"}));
    ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(2);
    QCOMPARE(spalte(liste, 1), QStringList {"Abel"});
    ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(0);

    // One is changed, one deleted with his membership.
    zeileKlicken(liste, 1);
    QCOMPARE(text(w, "SchTutor"), QStringLiteral("T1"));
    tippen(w_(w, "SchTutor"), "*ABC");
    klick(w_(w, "SchSpeichern"));
    QCOMPARE(Fixture::rows("SELECT Tutor, Klasse FROM Schueler WHERE Name = 'Meier'"),
             (QList<QVariantList> {{"*ABC", "S1"}}));
    const qint64 abel = Db::scalar("SELECT SchNummer FROM Schueler WHERE Name = 'Abel'").toLongLong();
    const qint64 meier = Db::scalar("SELECT SchNummer FROM Schueler WHERE Name = 'Meier'").toLongLong();
    const qint64 kurs = Fixture::course("Q26", 6, "Deu", "0", "K");
    Fixture::membership(abel, kurs, "Q26", 6);
    Fixture::membership(meier, kurs, "Q26", 6);
    Fixture::choiceII("Q26", abel, "Deu", "6", "K");
    Fixture::choiceII("Q26", meier, "Deu", "6", "K");
    zeileKlicken(liste, 0);
    env.dialogs.answers << "Löschen";
    klick(w_(w, "SchLoeschen"));
    QCOMPARE(env.dialogs.shown.last().text, QStringLiteral("Soll der Schüler Abel, Anna (Nr. %1, Klasse S1) aus dem Jahrgang Q26 wirklich gelöscht werden?").arg(abel));
    QCOMPARE(spalte(liste, 1), (QStringList {"Meier", "Özdemir"}));
    QCOMPARE(Fixture::rows("SELECT KursSchZ FROM Kurse"), QList<QVariantList> {{1}});
    QCOMPARE(Fixture::count("SchWahl_II", "SchNummer = ?", {abel}), 0);

    // Into the main phase.
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(w_(w, "JgNeu1"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll der Jahrgang Q26 in einen Jahrgang der Studienstufe umgewandelt werden?"});
    QCOMPARE(Fixture::rows("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q26'"), QList<QVariantList> {{"Studienstufe"}});
    QCOMPARE(Fixture::rows("SELECT DISTINCT Art FROM SchWahl_II"), QList<QVariantList> {{"3"}});
    QCOMPARE(Fixture::rows("SELECT Art FROM Kurse"), QList<QVariantList> {{3}});
    QVERIFY(!ctl<QCheckBox>(w, "VS")->isChecked());
    QCOMPARE(art, 3);
    bild(w, "oberstufe-6-studienstufe-nach-wechsel");

    // The lists save over the stage the window set itself.
    env.dialogs.clear();
    tippen(w_(w, "Sportkuerzel"), "Vol");
    klick(w_(w, "FaecherSpeichern"));
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(Fixture::rows("SELECT Stufe, JahrgSport FROM Jahrgaenge WHERE Jahrgang = 'Q26'"),
             (QList<QVariantList> {{"Studienstufe", "Vol"}}));

    // Leaving: the checks run for the main phase, the name is handed over.
    Menus::setCaption("FileMenu", "Jahrgang, Dateien");
    klick(w_(w, "AusgangWin"));
    QTRY_VERIFY(!JahrgLadenOSt::existing());
    QCOMPARE(Jhrg, QStringLiteral("Q26"));
    QCOMPARE(Stufe, QStringLiteral("Studienstufe"));
    QVERIFY(!globalsModule::vorstuf);
    QCOMPARE(Menus::caption("FileMenu"), QStringLiteral("Jahrgang Q26 (Studienst.)"));
}

void TestOberstufenfenster::schreibtNurInSeinenJahrgang_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("getippt"); // a name and a list typed for Q1
    for (const char *k : {"SchSpeichern", "SchLoeschen", "SchPruefen", "FaecherSpeichern", "JgLoeschen"}) {
        QTest::newRow(k) << k << "Löschen" << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, nichts getippt").arg(QLatin1String(k)))) << k << "Löschen" << false;
    }
}

void TestOberstufenfenster::schreibtNurInSeinenJahrgang()
{
    // The window shows Q1; the start window makes Q2 current: the user's
    // own choice. Every button acts on Q1, the year group shown, without a
    // word of the choice, and no button writes to Q2. The saves of what was
    // typed store it into Q1 unasked.
    QFETCH(QString, knopf);
    QFETCH(QString, antwort);
    QFETCH(bool, getippt);
    TestEnv env;
    for (const char *jg : {"Q1", "Q2"}) {
        Fixture::yearGroup(jg, "Studienstufe", {{"JahrgFaecher", "Deu"}});
        Fixture::student(jg, "Abel", "Anna");
    }
    // The check of the students' file goes through the whole file: only
    // Q1 has a student without a surname.
    Fixture::student("Q1", "", "Ohne");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 1);
    if (getippt) {
        tippen(w_(w, "SchName"), "Neu");
        tippen(w_(w, "FachKuerzel"), "Mat");
    }
    waehleImStartfenster("Q2");
    QVERIFY2(w->windowTitle().endsWith(QStringLiteral(" – Jahrgang Q1")) || w->windowTitle().endsWith(QStringLiteral(" – Jahrgang Q1[*]")),
             qPrintable(w->windowTitle()));
    env.dialogs.clear();
    const QStringList q2 = Fixture::snapshotJahrgang("Q2");

    env.dialogs.answers << antwort;
    if (getippt && knopf == "JgLoeschen")
        env.dialogs.answers << "Verwerfen";
    klick(w_(w, qPrintable(knopf)));
    QCOMPARE(Fixture::snapshotJahrgang("Q2"), q2);
    const QString gesagt = env.dialogs.texts().join('\n');
    QVERIFY2(!gesagt.contains(QStringLiteral("anderer Jahrgang")) && !gesagt.contains(QStringLiteral("erneut auswählen")),
             qPrintable(gesagt));
    if (getippt && (knopf == "SchSpeichern" || knopf == "FaecherSpeichern")) {
        QCOMPARE(env.dialogs.texts(), QStringList {});
        QCOMPARE(Fixture::count("Schueler", "Jahrgang = 'Q1' AND Name = 'Neu'"), knopf == "SchSpeichern" ? 1 : 0);
        QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'Q1' AND JahrgFaecher = 'Mat'"),
                 knopf == "FaecherSpeichern" ? 1 : 0);
        // The other part typed is still named.
        QCOMPARE(ScopeGuard::of(w)->ungespeichert(), knopf == "SchSpeichern"
                                                 ? QStringLiteral("die Fächerlisten des Jahrgangs Q1")
                                                 : QStringLiteral("die Angaben des Schülers Abel, Anna"));
        return;
    }
    // Done on Q1.
    if (knopf == "SchPruefen" && !getippt)
        QCOMPARE(Fixture::count("Schueler", "Jahrgang = 'Q1' AND Name = ''"), 0);
    if (knopf == "JgLoeschen")
        QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'Q1'"), 0);
}

void TestOberstufenfenster::gespeichertInDenGezeigten()
{
    // Q1 shown, a list typed, Q2 made current in the start window: stored
    // on "Speichern" into Q1, and so is the next list typed; Q2 keeps its
    // own.
    TestEnv env;
    for (const char *jg : {"Q1", "Q2"})
        Fixture::yearGroup(jg, "Studienstufe", {{"JahrgFaecher", "Deu"}});
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    tippen(w_(w, "FachKuerzel"), "Mat");
    waehleImStartfenster("Q2");
    const auto faecher = [] {
        return Fixture::rows("SELECT Jahrgang, JahrgFaecher FROM Jahrgaenge ORDER BY Jahrgang");
    };
    for (const char *liste : {"Mat", "Mat, Eng"}) {
        tippen(w_(w, "FachKuerzel"), QString::fromLatin1(liste));
        env.dialogs.answers = QStringList {"Speichern", "Speichern"};
        klick(w_(w, "FaecherSpeichern"));
        QCOMPARE(faecher(), (QList<QVariantList> {{"Q1", QString::fromLatin1(liste)}, {"Q2", "Deu"}}));
        QCOMPARE(w->scope().jahrgang(), QStringLiteral("Q1"));
    }
}

void TestOberstufenfenster::textimportAbgebrochen()
{
    // Q1 shown; a new name typed and the text import's file dialog
    // cancelled: Q5 is made, and nothing of it counts as Q1's unsaved list.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    tippen(w_(w, "JgBezeichnung"), "Q5");
    env.dialogs.answers = QStringList {"Import", QString()};
    klick(w_(w, "SchImport2"));
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'Q5'"), 1);
    QCOMPARE(w->scope().jahrgang(), QStringLiteral("Q1"));
    QCOMPARE(ScopeGuard::of(w)->ungespeichert(), QString());
    env.dialogs.answers = QStringList {"Speichern"};
    QVERIFY(w->close());
    QCOMPARE(Db::scalar("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString(), QStringLiteral("Deu"));
}

void TestOberstufenfenster::loeschenNenntDenGewaehltenJahrgang()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("Q2", "Studienstufe");
    Fixture::klasse("Q1", "S1", "a");
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName) VALUES (1, 'Q1', 'P')");
    Fixture::student("Q1", "Abel", "Anna");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    auto *jahrgaenge = ctl<QTreeWidget>(w, "JgList");
    zeileKlicken(jahrgaenge, 0);

    // Another name typed into the name field: the question names the
    // chosen year group, and it alone goes.
    tippen(w_(w, "JgBezeichnung"), "Q2");
    env.dialogs.clear();
    env.dialogs.answers << "Löschen";
    klick(w_(w, "JgLoeschen"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Soll der Jahrgang Q1 wirklich gelöscht werden?"});
    QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Jahrgaenge"), QList<QVariantList> {{"Q2"}});
    QCOMPARE(Fixture::count("Schueler") + Fixture::count("Profile"), 0);
    QCOMPARE(Fixture::count("Klassen"), 1);
    QCOMPARE(Jhrg, QString());
    QCOMPARE(spalte(jahrgaenge, 0), QStringList {"Q2"});
    QCOMPARE(spalte(Startfenster::instance()->JgList, 0), QStringList {"Q2"});
    QCOMPARE(text(w, "JgBezeichnung"), QString());
}

void TestOberstufenfenster::phasenknoepfeWirkenAufDenGezeigten_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<bool>("gewaehlt"); // Q1 chosen in the list
    QTest::addColumn<QString>("frage");
    QTest::addColumn<QString>("q1");     // Q1 afterwards: stage, areas of its courses and choices
    QTest::addColumn<QString>("faecher"); // the subject list shown afterwards
    const QString vorher = "Vorstufe Kurse 6 Wahlen 6";
    const QString zurSt = "Soll der Jahrgang Q1 in einen Jahrgang der Studienstufe umgewandelt werden?";
    const QString loeschen = "Sollen die Wahlen, Kurse und Kurszuordnungen der Vorstufe des Jahrgangs Q1 wirklich gelöscht werden?";
    const QString korrigieren = "Soll der Jahrgang Q1 korrigiert werden?";
    QTest::newRow("Vorstufe -> Studienstufe") << "JgNeu1" << "Weiter" << true << zurSt
                                              << "Studienstufe Kurse 3 Wahlen 3" << "Bio, Deu, Mat";
    QTest::newRow("Vorstufe löschen") << "JgNeu11" << "Weiter" << true << loeschen << "Vorstufe Kurse  Wahlen "
                                      << "Deu, Mat";
    QTest::newRow("Vorstufe korrigieren") << "JgNeu12" << "Weiter" << true << korrigieren << vorher << "Deu, Mat, Bio";
    QTest::newRow("Vorstufe -> Studienstufe, Abbruch") << "JgNeu1" << "Abbruch" << true << zurSt << vorher << "Deu, Mat";
    QTest::newRow("Vorstufe löschen, Abbruch") << "JgNeu11" << "Abbruch" << true << loeschen << vorher << "Deu, Mat";
    QTest::newRow("Vorstufe korrigieren, Abbruch") << "JgNeu12" << "Abbruch" << true << korrigieren << vorher << "Deu, Mat";
    QTest::newRow("keiner gewählt") << "JgNeu11" << "Weiter" << false
                                    << "Bitte zuerst den Jahrgang in der Liste auswählen." << vorher << "Deu, Mat";
}

void TestOberstufenfenster::phasenknoepfeWirkenAufDenGezeigten()
{
    // The window shows Q1 (introductory phase); Q2 is typed into the name
    // field. A phase button acts on Q1 alone and then shows Q1 as stored;
    // cancelled, it changes nothing: Q1 stays current, and a choice entry
    // open on Q1 stores what it holds.
    QFETCH(QString, knopf);
    QFETCH(QString, antwort);
    QFETCH(bool, gewaehlt);
    QFETCH(QString, frage);
    QFETCH(QString, q1);
    QFETCH(QString, faecher);
    TestEnv env;
    for (const char *c : {"Deu", "Mat", "Bio"})
        Fixture::subject(c, QStringLiteral("%1-Fach").arg(c));
    Fixture::yearGroup("Q1", "Vorstufe", {{"JahrgVS", "Deu, Mat"}, {"JahrgFaecher", "Bio"}});
    const qint64 abel = Fixture::student("Q1", "Abel", "Anna");
    Fixture::membership(abel, Fixture::course("Q1", 6, "Deu", "0", "K"), "Q1", 6);
    Fixture::choiceII("Q1", abel, "Deu", "6", "K");
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}, {"JahrgVS", "Deu"}});
    const qint64 berg = Fixture::student("Q2", "Berg", "Ben");
    for (int area : {3, 6}) {
        Fixture::membership(berg, Fixture::course("Q2", area, "Deu", "0", "K"), "Q2", area);
        Fixture::choiceII("Q2", berg, "Deu", QString::number(area), "K");
    }
    const auto q2 = [] {
        QStringList out;
        for (const char *t : {"Jahrgaenge", "Kurse", "SchKurse", "SchWahl_II"})
            out << Fixture::snapshot(t).filter("Q2");
        return out;
    };
    const auto stand = [] {
        const auto arten = [](const char *t) {
            QStringList a;
            for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT DISTINCT Art FROM %1 WHERE Jahrgang = 'Q1' "
                                                                      "ORDER BY 1").arg(t)))
                a << r.at(0).toString();
            return a.join(",");
        };
        return Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString() + " Kurse " + arten("Kurse")
               + " Wahlen " + arten("SchWahl_II");
    };
    const QStringList q2Vorher = q2();
    const auto alles = [] {
        return Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse") + Fixture::snapshot("SchKurse")
               + Fixture::snapshot("SchWahl_II");
    };
    const QStringList allesVorher = alles();

    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    auto *jahrgaenge = ctl<QTreeWidget>(w, "JgList");
    zeileKlicken(jahrgaenge, 0);
    QCOMPARE(Jhrg, QStringLiteral("Q1"));
    WahlOSt *wahl = nullptr;
    if (antwort == "Abbruch") {
        // Abel's choice of Mat, not yet stored.
        wahl = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute("SchWahl_II")));
        QVERIFY(wahl);
        QCOMPARE(wahl->scope().jahrgang(), QStringLiteral("Q1"));
        zeileKlicken(ctl<QTreeWidget>(wahl, "SchList"), 0);
        wahl->Fach(1)->click();
    }
    if (!gewaehlt)
        jahrgaenge->clearSelection();
    tippen(w_(w, "JgBezeichnung"), "Q2");
    env.dialogs.clear();
    env.dialogs.answers << antwort;
    klick(w_(w, qPrintable(knopf)));

    // The input open on Q1 is asked about first ("Abbruch" stops there);
    // then the button's question.
    if (wahl) {
        QCOMPARE(env.dialogs.texts().size(), 1);
        QVERIFY2(env.dialogs.texts().value(0).contains(QStringLiteral("sind noch nicht gespeichert")),
                 qPrintable(env.dialogs.texts().value(0)));
    } else {
        QCOMPARE(env.dialogs.texts(), QStringList {frage});
    }
    QCOMPARE(stand(), q1);
    QCOMPARE(q2(), q2Vorher);
    QCOMPARE(Jhrg, QStringLiteral("Q1"));
    if (!gewaehlt || antwort == "Abbruch") {
        QCOMPARE(alles(), allesVorher);
    }
    if (wahl) {
        env.dialogs.clear();
        QTest::keyClick(ctl<QTreeWidget>(wahl, "SchList"), 'a');
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(Fixture::count("SchWahl_II", "SchNummer = ? AND Fach = 'Mat' AND Art = '6'", {abel}), 1);
        return;
    }
    if (!gewaehlt)
        return;
    // The window shows Q1 as stored now; its list saves over that, into Q1.
    QCOMPARE(text(w, "JgBezeichnung"), QStringLiteral("Q1"));
    QCOMPARE(text(w, "FachKuerzel"), faecher);
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), QStringList {"Abel"});
    QCOMPARE(w->scope().wert().stufe, q1.section(' ', 0, 0));
    env.dialogs.clear();
    tippen(w_(w, "Sportkuerzel"), "Vol");
    klick(w_(w, "FaecherSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Db::scalar("SELECT JahrgSport FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString(), QStringLiteral("Vol"));
    QCOMPARE(q2(), q2Vorher);
}

void TestOberstufenfenster::importOptionenUndHinweise()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    const QStringList optionen = {"StaticText9", "sem1", "sem2", "sem3", "sem4", "MitSport", "Vermerke11"};
    QCOMPARE(sichtbare(w, optionen), QStringList());
    klick(w_(w, "JgNeu"));
    QVERIFY(sichtbar(w, "MitProfil1") && sichtbar(w, "MitKursen"));
    klick(w_(w, "MitKursen"));
    QCOMPARE(sichtbare(w, optionen), optionen);
    klick(w_(w, "MitProfil1"));
    QVERIFY(sichtbar(w, "StaticText91"));
    // Clearing any option hides them, although another stays ticked.
    klick(w_(w, "MitProfil1"));
    QVERIFY(!sichtbar(w, "StaticText91"));
    QCOMPARE(sichtbare(w, optionen), QStringList());
    QVERIFY(ctl<QCheckBox>(w, "MitKursen")->isChecked());

    // The phase box: area and profile controls.
    klick(w_(w, "VS"));
    QCOMPARE(art, 6);
    QVERIFY(!sichtbar(w, "MitProfil1") && !sichtbar(w, "ProfilKuerzel"));
    klick(w_(w, "VS"));
    QCOMPARE(art, 3);
    QVERIFY(sichtbar(w, "MitProfil1") && sichtbar(w, "ProfilKuerzel"));

    // A choice clears and hides the options.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    QVERIFY(!ctl<QCheckBox>(w, "MitKursen")->isChecked());
    QVERIFY(!sichtbar(w, "MitKursen") && !sichtbar(w, "SchImport") && !sichtbar(w, "MitProfil1"));

    // The notes.
    QTest::mousePress(w_(w, "Vermerke1"), Qt::LeftButton);
    const QString note = env.dialogs.lastText();
    for (int i = 1; i <= 7; ++i)
        QVERIFY(note.contains(QStringLiteral("\n%1. ").arg(i)));
    QVERIFY(note.endsWith("im Oberstufenprogramm korrigiert werden."));
    QTest::mousePress(w_(w, "Vermerke11"), Qt::LeftButton);
    QVERIFY(env.dialogs.lastText().startsWith("\nSportwahl\n"));
    QTest::mousePress(w_(w, "Vermerke"), Qt::LeftButton);
    QVERIFY(env.dialogs.lastText().startsWith("\nDie Wahlen für die Sportkurse"));
    QTest::mousePress(w_(w, "Vermerke12"), Qt::LeftButton);
    QVERIFY(env.dialogs.lastText().endsWith("um die Wahlen schnell zu speichern."));
}

void TestOberstufenfenster::kuerzellisten()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}, {"JahrgProfile", "P1"}});
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    const QString ordner = env.root() + QStringLiteral("/");

    // The sport list is empty: two dialogs, subjects then profiles.
    env.dialogs.answers = QStringList {ordner + "f.txt", ordner + "p.txt"};
    klick(w_(w, "PushButton1"));
    QCOMPARE(env.dialogs.shown.size(), 2);
    QVERIFY(env.dialogs.shown[0].kind == "save" && env.dialogs.shown[1].kind == "save");
    QFile f(ordner + "p.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("P1\n"));

    // Read back by the file's name; nothing is stored.
    QVERIFY(QFile::rename(ordner + "p.txt", ordner + "SportkürzellisteOSt.txt"));
    env.dialogs.answers = QStringList {"Import", ordner + "SportkürzellisteOSt.txt"};
    klick(w_(w, "PushButton2"));
    QCOMPARE(text(w, "Sportkuerzel"), QStringLiteral("P1"));
    QCOMPARE(Fixture::count("Jahrgaenge", "JahrgSport IS NULL"), 1);
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Abbruch"};
    klick(w_(w, "PushButton2"));
    QCOMPARE(env.dialogs.shown.size(), 1); // no file dialog after "Abbruch"

    // A subject list read from a file with a code the large area would read
    // as a raised level: the save refuses it and stores nothing.
    const QString datei = env.datei(QStringLiteral("FachkürzellisteOSt.txt"), "Deu, DSp, Mat\n");
    env.dialogs.answers = QStringList {"Import", datei};
    klick(w_(w, "PushButton2"));
    QCOMPARE(text(w, "FachKuerzel"), QStringLiteral("Deu, DSp, Mat"));
    env.dialogs.clear();
    const QStringList vorher = Fixture::snapshot("Jahrgaenge");
    klick(w_(w, "FaecherSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Das Fachkürzel DSp ist nicht möglich: Ein Großbuchstabe an zweiter "
                                               "Stelle kennzeichnet in der Studienstufe den Kurs auf erhöhtem Niveau. "
                                               "Bitte den zweiten Buchstaben klein schreiben (Dsp)."});
    QCOMPARE(Fixture::snapshot("Jahrgaenge"), vorher);
    QCOMPARE(w->scope().wert().liste(3), (QStringList {"Deu", "Mat"}));
}

void TestOberstufenfenster::listeOhneKuerzelMitKursen_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("antwort");
    for (const char *antwort : {"Löschen", "Abbruch"}) {
        const QString a = QString::fromUtf8(antwort);
        QTest::addRow("Studienstufe, Fächer, %s", antwort) << "Studienstufe" << "FachKuerzel" << 3 << a;
        QTest::addRow("Vorstufe, Fächer, %s", antwort) << "Vorstufe" << "FachKuerzel" << 6 << a;
        QTest::addRow("Sportarten, %s", antwort) << "Studienstufe" << "Sportkuerzel" << 7 << a;
        QTest::addRow("Profile, %s", antwort) << "Studienstufe" << "ProfilKuerzel" << 8 << a;
    }
}

void TestOberstufenfenster::listeOhneKuerzelMitKursen()
{
    // Q1's lists hold two codes each, the second with a course that Abel
    // chose and sits in. The list is saved without that code: asked,
    // "Löschen" takes its courses, memberships and choices along, "Abbruch"
    // keeps the code in the list with all of them. Then "a" in the choice
    // entry on Abel, whose grid nobody touched: no membership is left
    // without its choice.
    QFETCH(QString, stufe);
    QFETCH(QString, feld);
    QFETCH(int, area);
    QFETCH(QString, antwort);
    TestEnv env;
    const QString faecher = QStringLiteral("Deu, Geo");
    Fixture::yearGroup("Q1", stufe, {{stufe == "Vorstufe" ? "JahrgVS" : "JahrgFaecher", faecher},
                                     {"JahrgSport", "Vol, Bad"}, {"JahrgProfile", "Pnw, Pge"}});
    const qint64 abel = Fixture::student("Q1", "Abel", "Anna");
    const int gross = stufe == "Vorstufe" ? 6 : 3;
    for (const char *fach : {"Deu", "Geo"}) {
        Fixture::membership(abel, Fixture::course("Q1", gross, fach, "1", "K"), "Q1", gross);
        Fixture::choiceII("Q1", abel, fach, QString::number(gross), "K");
    }
    for (const auto &[code, art, kursArt] : {std::tuple {"Vol", 7, "S"}, {"Bad", 7, "S"}, {"Pge", 8, "P"}})
        Fixture::membership(abel, Fixture::course("Q1", art, code, "1", kursArt), "Q1", art);
    Fixture::course("Q1", 8, "Pnw", "1", "P");
    Fixture::choiceI("Q1", abel, 7, {"Vol", "Bad"});
    Fixture::choiceI("Q1", abel, 8, {"Pge"});
    const QString weg = area == 7 ? "Bad" : area == 8 ? "Pge" : "Geo";
    const QString bleibt = area == 7 ? "Vol" : area == 8 ? "Pnw" : "Deu";
    const auto zeilen = [&] {
        QStringList out;
        for (const char *t : {"Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
            out << Fixture::snapshot(t);
        return out;
    };
    const QStringList vorher = zeilen();

    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    tippen(w_(w, qPrintable(feld)), bleibt);
    env.dialogs.answers << antwort;
    klick(w_(w, "FaecherSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList {"Sollen die Kurse und event. vorhandene Wahlen in " + weg
                                               + " des Jahrgangs Q1 gelöscht werden?"});
    const QString gespeichert = Jahrgang::laden("Q1").folge[std::size_t(area)];
    if (antwort == "Abbruch") {
        QCOMPARE(gespeichert, bleibt + ", " + weg);
        QCOMPARE(text(w, qPrintable(feld)), gespeichert);
        QCOMPARE(zeilen(), vorher);
    } else {
        QCOMPARE(gespeichert, bleibt);
        QCOMPARE(Fixture::count("Kurse", "FachKuerzel = ?", {weg}), 0);
        QCOMPARE(Fixture::count("SchKurse"), 4);
        QCOMPARE(Fixture::count("SchWahl_II", "Fach = ?", {weg}), 0);
        QCOMPARE(Fixture::count("SchWahl_I", "? IN (Fach1, Fach2, Fach3, Fach4)", {weg}), 0);
    }
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = ?", {bleibt}), 1);
    w->close();
    QTRY_VERIFY(!JahrgLadenOSt::existing());
    if (area == 7 || area == 8)
        return;

    // "a" on Abel in the choice entry of the large area.
    waehleImStartfenster("Q1");
    QWidget *e = Routing::bringUp(Routing::buttonRoute("Wahlein", 3));
    QVERIFY(qobject_cast<WahlOSt *>(e));
    zeileKlicken(ctl<QTreeWidget>(e, "SchList"), 0);
    QTest::keyClick(ctl<QTreeWidget>(e, "SchList"), 'a');
    QCOMPARE(Fixture::rows("SELECT k.FachKuerzel FROM SchKurse s JOIN Kurse k ON k.KursNummer = s.KursNummer "
                           "WHERE k.Art = ? AND NOT EXISTS (SELECT 1 FROM SchWahl_II c WHERE c.SchNummer = s.SchNummer "
                           "AND c.Art = ? AND c.Fach = k.FachKuerzel)",
                           {area, QString::number(area)}),
             QList<QVariantList>());
    QStringList gewaehlt;
    for (const QVariantList &z : Fixture::rows("SELECT Fach FROM SchWahl_II ORDER BY Fach"))
        gewaehlt << z.value(0).toString();
    const QStringList erwartet = antwort == "Abbruch" ? QStringList {"Deu", "Geo"} : QStringList {"Deu"};
    QCOMPARE(gewaehlt, erwartet);
}

void TestOberstufenfenster::sicherungReaktivieren()
{
    TestEnv env;
    Fixture::yearGroup("ALT", "Studienstufe");
    SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(SicherungsPfad);
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    QVERIFY(sichtbar(w, "Archivladen1"));

    // Cancelled in the file dialog: no backup, the database as it was.
    env.dialogs.answers = QStringList {"Aktivieren"};
    klick(w_(w, "Archivladen1"));
    QCOMPARE(env.dialogs.shown.first().text, QStringLiteral("Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?"));
    QCOMPARE(env.dialogs.shown.first().explanation, QStringLiteral("Die aktuelle Datenbank wird dabei gesichert. "));
    QCOMPARE(env.dialogs.shown.last().kind, QStringLiteral("open"));
    QVERIFY(QDir(SicherungsPfad).isEmpty());
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'ALT'"), 1);

    // A backup with another year group takes the database's place.
    const QString kopie = env.root() + QStringLiteral("/kopie.rbd");
    QVERIFY(QFile::copy(env.dbPath(), kopie));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "kopie");
        db.setDatabaseName(kopie);
        QVERIFY(db.open());
        QSqlQuery(db).exec("UPDATE Jahrgaenge SET Jahrgang = 'NEU'");
        db.close();
    }
    QSqlDatabase::removeDatabase("kopie");
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Aktivieren", kopie};
    klick(w_(w, "Archivladen1"));
    // It ends with which copy is in service.
    QCOMPARE(env.dialogs.texts(), (QStringList {"Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?",
                                                "Eine Sicherungskopie von Ordalis.rbd wurde gespeichert.",
                                                "Die Sicherungskopie kopie.rbd ist jetzt als Ordalis.rbd in Gebrauch."}));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), QStringList {"NEU"});
    QVERIFY(QFileInfo::exists(kopie)); // copied: the chosen file stays
    QVERIFY(Jhrg.isEmpty()); // the file has no ALT: none is chosen
}

namespace {
// Q1 in the introductory phase (Deu, Mat; Bio in the main phase's list)
// with Abel, chosen in the window's list.
JahrgLadenOSt *vorstufeQ1()
{
    for (const char *c : {"Deu", "Mat", "Bio"})
        Fixture::subject(c, QStringLiteral("%1-Fach").arg(c));
    Fixture::yearGroup("Q1", "Vorstufe", {{"JahrgVS", "Deu, Mat"}, {"JahrgFaecher", "Bio"}});
    Fixture::yearGroup("Q2", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    Fixture::student("Q1", "Abel", "Anna");
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    if (Jhrg != QLatin1String("Q1"))
        qFatal("Q1 not chosen");
    return w;
}

QStringList jahrgaenge()
{
    return Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse") + Fixture::snapshot("SchWahl_II");
}
} // namespace

void TestOberstufenfenster::phasenknoepfePruefenVorDerFrage_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("anderswo"); // what happened since the window showed Q1
    QTest::addColumn<QString>("meldung");
    // Another year group chosen in the start window stops nothing: the
    // button asks about the year group shown.
    const QString anderer = QStringLiteral("Soll");
    const QString neu = QStringLiteral("Inzwischen wurde an anderer Stelle gelöscht: der Jahrgang Q1 (seitdem neu "
                                       "angelegt). Es wurde nichts gespeichert. Bitte den Jahrgang in der Liste erneut "
                                       "auswählen.");
    for (const char *k : {"JgNeu1", "JgNeu11", "JgNeu12"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, anderer Jahrgang gewählt").arg(QLatin1String(k)))) << k << "Q2" << anderer;
        QTest::newRow(qPrintable(QStringLiteral("%1, Jahrgang neu angelegt").arg(QLatin1String(k)))) << k << "neu" << neu;
    }
}

void TestOberstufenfenster::phasenknoepfePruefenVorDerFrage()
{
    // A phase button checks the year group it acts on before it asks: the
    // user is not asked to change a year group the window no longer holds.
    QFETCH(QString, knopf);
    QFETCH(QString, anderswo);
    QFETCH(QString, meldung);
    TestEnv env;
    JahrgLadenOSt *w = vorstufeQ1();
    if (anderswo == "neu")
        QVERIFY(OberstufeDaten::neuerJahrgang("Q1", true));
    else
        Jhrg = anderswo;
    const QStringList vorher = jahrgaenge();
    env.dialogs.clear();
    env.dialogs.answers << "Weiter";
    klick(w_(w, qPrintable(knopf)));
    if (anderswo == "Q2") {
        QVERIFY2(env.dialogs.texts().value(0).startsWith(meldung), qPrintable(env.dialogs.texts().join('\n')));
        QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
                 qPrintable(env.dialogs.texts().join('\n')));
        return;
    }
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    QCOMPARE(jahrgaenge(), vorher);
}

void TestOberstufenfenster::phasenwechselErreichtAndereFenster_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::newRow("Wahleingabe mit einem Klick") << "WahlOSt getippt";
    QTest::newRow("Wahleingabe ohne Eingabe") << "WahlOSt";
    QTest::newRow("SEK-I-Fenster auf Q1") << "JahrgLadenSEKI";
}

void TestOberstufenfenster::phasenwechselErreichtAndereFenster()
{
    // "Vorstufe -> Studienstufe" while another window shows Q1: a click not
    // yet stored is asked about first and stored; the window follows the
    // new stage; nothing is stored under the area Q1 no longer has.
    QFETCH(QString, fenster);
    TestEnv env;
    JahrgLadenOSt *w = vorstufeQ1();
    QWidget *anderes = nullptr;
    QString eingabe;
    if (fenster.startsWith("WahlOSt")) {
        auto *wahl = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute("SchWahl_II")));
        QVERIFY(wahl);
        QCOMPARE(wahl->scope().art(), 6);
        if (fenster.endsWith("getippt")) {
            zeileKlicken(ctl<QTreeWidget>(wahl, "SchList"), 0);
            wahl->Fach(1)->click();
            eingabe = ScopeGuard::of(wahl)->ungespeichert();
            QVERIFY(!eingabe.isEmpty());
        }
        anderes = wahl;
    } else {
        anderes = JahrgLadenSEKI::instance();
        QCOMPARE(ctl<QPlainTextEdit>(anderes, "WP14")->toPlainText(), QStringLiteral("Deu, Mat"));
    }
    env.dialogs.clear();
    // The click is asked about first, then the button's question.
    if (!eingabe.isEmpty())
        env.dialogs.answers << "Speichern";
    env.dialogs.answers << "Weiter";
    klick(w_(w, "JgNeu1"));
    QCOMPARE(Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toString(), QStringLiteral("Studienstufe"));
    QStringList gesagt = env.dialogs.texts();
    QCOMPARE(gesagt.filter(QStringLiteral("Soll der Jahrgang Q1 in einen Jahrgang der Studienstufe")).size(), 1);
    gesagt.removeAll(QStringLiteral("Soll der Jahrgang Q1 in einen Jahrgang der Studienstufe umgewandelt werden?"));
    if (fenster == "JahrgLadenSEKI") {
        QCOMPARE(gesagt, QStringList());
        QCOMPARE(ctl<QPlainTextEdit>(anderes, "WP14")->toPlainText(), QStringLiteral("Bio, Deu, Mat"));
        QCOMPARE(ScopeGuard::of(anderes)->wert().stufe, QStringLiteral("Studienstufe"));
        return;
    }
    QCOMPARE(ScopeGuard::of(anderes)->wert().stufe, QStringLiteral("Studienstufe"));
    QCOMPARE(Fixture::count("Kurse", "Art = 6"), 0);
    QCOMPARE(Fixture::count("SchWahl_II", "Art = '6'"), 0);
    if (eingabe.isEmpty()) {
        QCOMPARE(gesagt, QStringList());
        return;
    }
    // The click is asked about before the turn, stored, and moved with it.
    QCOMPARE(gesagt, QStringList {QStringLiteral("Die Eingaben (%1 im Fenster „%2“) sind noch nicht gespeichert.")
                                      .arg(eingabe, anderes->windowTitle().remove(QStringLiteral("[*]")).trimmed())});
    QCOMPARE(Fixture::count("SchWahl_II", "Art = '3'"), 1);
    QVERIFY(ScopeGuard::of(anderes)->ungespeichert().isEmpty());
}

using Ablauf = std::function<void(TestEnv &, JahrgLadenOSt *)>;
Q_DECLARE_METATYPE(Ablauf)

void TestOberstufenfenster::formularUeberAenderungen_data()
{
    QTest::addColumn<Ablauf>("ablauf");
    QTest::addColumn<QString>("gezeigt");     // surname, first name, tutor afterwards
    QTest::addColumn<QString>("gespeichert"); // Abel's and Berg's rows (first name, tutor)
    QTest::newRow("Tutor getippt, dann umbenannt") << Ablauf([](TestEnv &env, JahrgLadenOSt *w) {
        tippen(w_(w, "SchTutor"), "BRA");
        Lehrerseite::umbenennen(env, "BRA", "BRN");
        QCOMPARE(text(w, "SchTutor"), QStringLiteral("BRN"));
        klick(w_(w, "SchSpeichern"));
        QCOMPARE(env.dialogs.texts(), QStringList());
    }) << "||" << "Anna/BRN/Bernd/";
    QTest::newRow("Vorname getippt, anderer Filter, Abbruch") << Ablauf([](TestEnv &env, JahrgLadenOSt *w) {
        tippen(w_(w, "SchVorname"), "Anne");
        env.dialogs.clear();
        env.dialogs.answers << "Abbruch";
        ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(1);
        QCOMPARE(env.dialogs.texts(),
                 QStringList {"Die Eingaben (die Angaben des Schülers Abel, Anna) sind noch nicht gespeichert."});
        QCOMPARE(ctl<QComboBox>(w, "SchPopup")->currentIndex(), 0);
    }) << "Abel|Anne|" << "Anna//Bernd/";
    QTest::newRow("Vorname getippt, anderer Filter, Speichern") << Ablauf([](TestEnv &env, JahrgLadenOSt *w) {
        tippen(w_(w, "SchVorname"), "Anne");
        env.dialogs.answers << "Speichern";
        ctl<QComboBox>(w, "SchPopup")->setCurrentIndex(1);
        QCOMPARE(ctl<QComboBox>(w, "SchPopup")->currentIndex(), 1);
    }) << "||" << "Anne//Bernd/";
}

void TestOberstufenfenster::formularUeberAenderungen()
{
    // The student form of the upper-secondary window holds Abel with input
    // of the user; a step of the window or a change elsewhere meets it.
    QFETCH(Ablauf, ablauf);
    QFETCH(QString, gezeigt);
    QFETCH(QString, gespeichert);
    TestEnv env;
    Fixture::teacher("BRA", "Herr", "Braun");
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu"}});
    Fixture::student("Q1", "Abel", "Anna");
    Fixture::student("Q1", "Berg", "Bernd");
    Jhrg = "Q1";
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 0);
    QCOMPARE(text(w, "SchName"), QStringLiteral("Abel"));
    ablauf(env, w);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QStringList({text(w, "SchName"), text(w, "SchVorname"), text(w, "SchTutor")}).join('|'), gezeigt);
    QStringList zeilen;
    for (const QVariantList &z : Fixture::rows("SELECT Vorname, COALESCE(Tutor, '') FROM Schueler ORDER BY SchNummer"))
        zeilen << z.at(0).toString() << z.at(1).toString();
    QCOMPARE(zeilen.join('/'), gespeichert);
}

QTEST_MAIN(TestOberstufenfenster)
#include "tst_oberstufenfenster.moc"
