// The year-group window and the classes window driven like a user would:
// a year group is chosen, filled with students and classes, its lists are
// saved, and it is deleted again.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "support/ui/Sicherung.h"

#include "app/Menus.h"
#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenI.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/OberstufeDaten.h"
#include "start/YearGroupChoice.h"
#include "start/ui/Startfenster.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "masterdata/Bereichslisten.h"
#include "masterdata/Katalog.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "yeargroups/SchuelerDaten.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/Lehrerseite.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "yeargroups/ui/KlassenJg.h"
#include "yeargroups/ui/Platzierung.h"

#include <QtTest>

#include <functional>

using namespace globalsModule;

// A form driven through a sequence and saved; then what is stored and what
// the form shows.
struct Formfall {
    // Runs on the rows the test function has stored. A QCOMPARE that fails inside the lambda
    // leaves just the lambda, so both test functions ask QTest::currentTestFailed() right after
    // it.
    std::function<void(TestEnv &)> ablauf;
    // The layout is that of the query in the test function that fetches the case:
    // formZeigtGespeichertes reads classes and students together as class, letter or surname, and
    // two more columns, while eingabenUeberAenderungen reads students alone as surname, first
    // name, class and tutor. A row copied from one table to the other needs its columns changed.
    QList<QVariantList> gespeichert; // classes and students afterwards
    // Called after the stored rows have been compared. The cases reach the window through
    // existing(), so they read the one the sequence left open.
    std::function<QString()> angezeigt;
    QString erwartet;
};
// addColumn and QFETCH move the struct through Qt's meta-type system, which has to know the type
// by this name. The macro must stand at file scope, outside any namespace.
Q_DECLARE_METATYPE(Formfall)

// A sequence driven by a user; what the window then shows him.
using Sichtfall = std::function<QString(TestEnv &)>;
// This is a declaration for std::function<QString(TestEnv &)>, not for the alias as such. A second
// alias of the same signature could not be declared again; Anderswo further down has another
// signature and therefore can.
Q_DECLARE_METATYPE(Sichtfall)

class TestFenster : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs a slot of this name after each test function and after each data row, failed
    // ones included; it is not a test of its own.
    void cleanup();
    void platzierung();
    void jahrgangDurchDieFenster();
    void oberstufeZeigtNurDieListen();
    void listeBehaeltDieWahl();
    // A slot with the suffix _data fills the table for the slot of the same name without it, which
    // then runs once per row. Renaming one of the two means renaming the other.
    void listenNurUeberGeladenes_data();
    void listenNurUeberGeladenes();
    void oeffnenWaehltAktuellenJahrgang();
    void startfensterFolgtDerWahl();
    void loeschenNurMitAuswahl();
    void klasseOhneJahrgang();
    void menueUndStartfensterOeffnen();
    void klassenfensterSchreibtNurInSeinenJahrgang_data();
    void klassenfensterSchreibtNurInSeinenJahrgang();
    void klassenfensterFolgtDemMenue();
    void klassenfensterNachSicherung();
    void jahrgangLoeschenOhneAktuellenJahrgang();
    void geloeschterJahrgangNichtMehrGezeigt_data();
    void geloeschterJahrgangNichtMehrGezeigt();
    void gesperrteDatenbankBeendetNichts();
    void neuAngelegtIstFuerAlteFensterGeloescht_data();
    void neuAngelegtIstFuerAlteFensterGeloescht();
    void formZeigtGespeichertes_data();
    void formZeigtGespeichertes();
    void eingabenUeberAenderungen_data();
    void eingabenUeberAenderungen();
    void zeigtWasGemeintIst_data();
    void zeigtWasGemeintIst();
};

using namespace Bedienung;

// The windows are single instances that outlive the TestEnv, a local of the test function. Without
// this a window from one row would still be open in the next and instance() would hand it back,
// with the year group and input of a database that is gone.
void TestFenster::cleanup()
{
    // The seven pointers are read before the first delete, through existing() so that no window is
    // built just to be thrown away. A window added here must not be one that another window's
    // destructor deletes, or its pointer would dangle. The casts give the list one element type.
    for (QWidget *w : {static_cast<QWidget *>(JahrgLadenSEKI::existing()),
                       static_cast<QWidget *>(JahrgLadenOSt::existing()),
                       static_cast<QWidget *>(KlassenJg::existing()),
                       static_cast<QWidget *>(WahlenI::existing()),
                       static_cast<QWidget *>(WahlOSt::existing()),
                       static_cast<QWidget *>(Startfenster::existing()),
                       static_cast<QWidget *>(LehrerFaecher::existing())})
        if (w)
            delete w;
}

// Pure arithmetic, so no TestEnv is set up. The expected points are half the difference in width,
// and half the difference in height plus 30.
void TestFenster::platzierung()
{
    // x is (1440 - 972) / 2 = 234; y is (805 - 543) / 2 + 30 = 131 + 30 = 161.
    QCOMPARE(platzUnterMitte({1440, 805}, {972, 543}), QPoint(234, 161));
    // An outer area narrower than the window gives a negative x: 801 - 972 = -171, halved towards
    // zero to -85. y is 57 / 2 = 28, plus 30 = 58.
    QCOMPARE(platzUnterMitte({801, 600}, {972, 543}), QPoint(-85, 58));
}

// One long session whose parts build on each other: the students entered get the numbers 1 to 3 in
// order of entry, and the classes are made from them. The deletion at the end has to clear all of
// it, so a step moved or left out changes what the later ones expect.
void TestFenster::jahrgangDurchDieFenster()
{
    TestEnv env;
    // Stored before Jg5 and yet expected after it: the list is ordered by name, not by the order
    // of entry. ST1 also serves as the other year group that must stay untouched.
    Fixture::yearGroup("ST1", "Studienstufe");
    Fixture::yearGroup("Jg5", "05", {{"JahrgWP12", "Fra"}});
    // The course numbered "0" is the row that belongs to the code Fra in the 1/2 list. It is
    // stored here so that the later save of the lists finds an existing row beside the ones it has
    // to add.
    Fixture::course("Jg5", 1, "Fra", "0", "WP12");

    // A: nothing chosen.
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    // A second instance() gives the same window, which the tests rely on when they reach a window
    // from several places.
    QCOMPARE(JahrgLadenSEKI::instance(), w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Jahrgänge / Fächerlisten / Schüler"));
    QCOMPARE(w->size(), QSize(972, 543));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), (QStringList{"Jg5", "ST1"}));
    QVERIFY(ctl<QWidget>(w, "JgNeu")->isVisible());
    QVERIFY(!ctl<QWidget>(w, "JgLoeschen")->isVisible());
    QVERIFY(!ctl<QWidget>(w, "SchNeu")->isVisible());
    QVERIFY(!ctl<QWidget>(w, "FaecherSpeichern")->isVisible());
    QVERIFY(!ctl<QWidget>(w, "SchImport")->isVisible());
    QVERIFY(ctl<QPlainTextEdit>(w, "WP12")->isVisible() && ctl<QPlainTextEdit>(w, "WPA1")->isVisible());
    QVERIFY(!ctl<QLabel>(w, "JgNummer")->isVisible());
    QCOMPARE(w->SEK_IText(4), ctl<QLabel>(w, "SEK_IText_4"));
    // The accessors by index answer null for an index that has no label, as with 6 and 0 here, so
    // a caller has to know the index exists before it uses the result.
    QVERIFY(!w->SEK_IText(6) && !w->Label2(0) && w->Label2(47));
    bild(w, "jahrgang-A-kein-Jahrgang");

    // C: a new year group is prepared.
    klick(ctl<QWidget>(w, "JgNeu"));
    QVERIFY(ctl<QWidget>(w, "SchImport")->isVisible() && ctl<QComboBox>(w, "KlasseStufe")->isVisible() && ctl<QLineEdit>(w, "JgBezeichnung")->isVisible());
    QVERIFY(ctl<QLabel>(w, "SEK_IText_4")->isVisible());
    QVERIFY(!ctl<QWidget>(w, "SchImport1")->isVisible() && !ctl<QWidget>(w, "SchNeu")->isVisible());
    QCOMPARE(ctl<QComboBox>(w, "KlasseStufe")->count(), 7);
    // No class level is put forward: the text stays empty until the user picks one.
    QCOMPARE(ctl<QComboBox>(w, "KlasseStufe")->currentText(), QString());
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Jg6");
    bild(w, "jahrgang-C-neuer-Jahrgang");

    // B: the year group is chosen in the list.
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    // Row 0 is Jg5 because of the order by name. A click in the list makes the year group current
    // for the whole program, and its stage "05" sets SEKI.
    QCOMPARE(Jhrg, QStringLiteral("Jg5"));
    QVERIFY(SEKI);
    // The whole record since the start of the test: the notice about missing classes and nothing
    // else. The name Jg6, typed a moment ago for a year group that was not made, is dropped
    // without a question.
    QCOMPARE(env.dialogs.texts(), QStringList{"Die Klassen müssen noch eingerichtet werden."});
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), QStringLiteral("Jg5"));
    QCOMPARE(ctl<QPlainTextEdit>(w, "WP12")->toPlainText(), QStringLiteral("Fra"));
    QVERIFY(ctl<QWidget>(w, "SchNeu")->isVisible() && ctl<QCheckBox>(w, "Status")->isVisible() && ctl<QWidget>(w, "FaecherSpeichern")->isVisible());
    QVERIFY(ctl<QWidget>(w, "JgLoeschen")->isVisible() && ctl<QLabel>(w, "SEK_IText_5")->isVisible() && ctl<QWidget>(w, "SchImport1")->isVisible());
    QVERIFY(!ctl<QWidget>(w, "SchImport")->isVisible());

    // Students are entered through the form.
    const struct { const char *name, *vorname, *klasse; bool status; } schueler[] = {
        {"Özdemir", "Ali", "5b", false}, {"von Arnim", "Bea", "5a", true}, {"Meier", "Carl", "5a", false}};
    // The names are chosen for the sorting. Von Arnim and Meier are both in 5a, so the class
    // cannot be what puts von Arnim first: the prefix "von" does not count and he stands under A.
    for (const auto &s : schueler) {
        klick(ctl<QWidget>(w, "SchNeu"));
        tippen(ctl<QLineEdit>(w, "SchName"), s.name);
        tippen(ctl<QLineEdit>(w, "SchVorname"), s.vorname);
        tippen(ctl<QLineEdit>(w, "SchKlasse1"), s.klasse);
        // Set directly instead of clicked, so the result does not depend on what the box held
        // before. Checked is stored as "I", unchecked as an empty text.
        ctl<QCheckBox>(w, "Status")->setChecked(s.status);
        klick(ctl<QWidget>(w, "SchSpeichern"));
    }
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList{"von Arnim", "Meier", "Özdemir"}));
    QCOMPARE(ctl<QLabel>(w, "Anzahl")->text(), QStringLiteral("3"));
    // Read by SchNummer, that is in order of entry, while the list above is in order of name.
    QCOMPARE(Fixture::rows("SELECT Name, Jahrgang, Klasse, Status FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList>{{"Özdemir", "Jg5", "5b", ""}, {"von Arnim", "Jg5", "5a", "I"},
                                  {"Meier", "Jg5", "5a", ""}}));

    // A missing first name is named and nothing is saved.
    klick(ctl<QWidget>(w, "SchNeu"));
    tippen(ctl<QLineEdit>(w, "SchName"), "Ohne");
    // Cleared by hand, so that the missing first name does not depend on what "SchNeu" left in the
    // field.
    ctl<QLineEdit>(w, "SchVorname")->clear();
    klick(ctl<QWidget>(w, "SchSpeichern"));
    QCOMPARE(env.dialogs.shown.last().explanation, QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Vorname"));
    QCOMPARE(Fixture::count("Schueler"), 3);

    // The surname typed is not dropped without a question.
    env.dialogs.clear();
    // The answer has to be waiting before the click, since the question is asked and answered
    // while the click is still being handled.
    env.dialogs.answers << "Verwerfen";
    // Row 2 is Özdemir, the last of the three; the student named Ohne was not stored and is not in
    // the list.
    zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 2);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Die Eingaben (die Angaben eines neuen Schülers) sind noch nicht gespeichert."});
    // Editing the name field does not move a student to another year group.
    QCOMPARE(ctl<QLineEdit>(w, "SchName")->text(), QStringLiteral("Özdemir"));
    // The field now names a year group that does not exist. The save takes the student's year
    // group from elsewhere, so the class changes to 5a and Jahrgang stays Jg5.
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Anderer");
    tippen(ctl<QLineEdit>(w, "SchKlasse1"), "5a");
    klick(ctl<QWidget>(w, "SchSpeichern"));
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Klasse FROM Schueler WHERE Name = 'Özdemir'"),
             (QList<QVariantList>{{"Jg5", "5a"}}));
    // Put back, because the steps that follow go on with Jg5 in the field.
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Jg5");
    bild(w, "jahrgang-B-gewaehlt");

    // The subject lists are saved; A1 takes at most 18 characters.
    tippen(ctl<QPlainTextEdit>(w, "WP12"), "Fra, Spa");
    tippen(ctl<QPlainTextEdit>(w, "WPA1"), "Kun, Mus, Tex, SpoX");
    // "Kun, Mus, Tex, Spo" is 5 + 5 + 5 + 3 = 18 characters, so the X typed last is the one that
    // does not get in.
    QCOMPARE(ctl<QPlainTextEdit>(w, "WPA1")->toPlainText(), QStringLiteral("Kun, Mus, Tex, Spo"));
    tippen(ctl<QPlainTextEdit>(w, "WP14"), "Bio, Che");
    klick(ctl<QWidget>(w, "FaecherSpeichern"));
    // The field WP14 is stored in the column JahrgVS, the other two in columns that bear their
    // names.
    QCOMPARE(Fixture::rows("SELECT JahrgWP12, JahrgWPA1, JahrgVS FROM Jahrgaenge WHERE Jahrgang = 'Jg5'"),
             (QList<QVariantList>{{"Fra, Spa", "Kun, Mus, Tex, Spo", "Bio, Che"}}));
    // Each code of the 1/2 list and of the large area gets one course row numbered "0", with its
    // area in Art. Fra is not doubled although its row was there before, and the four codes of A1
    // give no row at all.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Art, KursArt FROM Kurse WHERE KursNr = '0' ORDER BY KursNummer"),
             (QList<QVariantList>{{"Fra", 1, "WP12"}, {"Spa", 1, "WP12"}, {"Bio", 6, "K"}, {"Che", 6, "K"}}));
    // The window holds its year group with the new lists.
    QCOMPARE(w->scope().wert().anzahl(4), 4);

    // Another year group made current: the window writes its lists and
    // students into the year group it shows, never into that one; a
    // student typed is its own input and goes there, unasked.
    Jhrg = "ST1";
    env.dialogs.clear();
    klick(ctl<QWidget>(w, "FaecherSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    klick(ctl<QWidget>(w, "SchNeu"));
    tippen(ctl<QLineEdit>(w, "SchName"), "Fremd");
    tippen(ctl<QLineEdit>(w, "SchVorname"), "Fritz");
    klick(ctl<QWidget>(w, "SchSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(Fixture::count("Schueler"), 4);
    QCOMPARE(Fixture::count("Schueler", "Jahrgang = 'Jg5' AND Name = 'Fremd'"), 1);
    // ST1 was stored without lists, so both columns must still be NULL. A save that went by the
    // current year group would have filled them.
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'ST1' AND JahrgFaecher IS NULL AND JahrgWP12 IS NULL"), 1);
    Jhrg = "Jg5";
    // It is let go again.
    env.dialogs.answers << "Löschen";
    // The row is looked up by surname, as Fremd's place depends on the order of the list.
    zeileKlicken(ctl<QTreeWidget>(w, "SchList"), spalte(ctl<QTreeWidget>(w, "SchList"), 1).indexOf("Fremd"));
    klick(ctl<QWidget>(w, "SchLoeschen"));
    QCOMPARE(Fixture::count("Schueler"), 3);

    // Classes: taken from the student data, numbered, edited, renamed.
    KlassenJg *k = KlassenJg::instance();
    QCOMPARE(k->size(), QSize(771, 387));
    QCOMPARE(ctl<QComboBox>(k, "PopupID")->count(), 14);
    // Nothing is listed yet: the class codes in the student rows do not count as classes until
    // "KlLesen" takes them over.
    QCOMPARE(ctl<QTreeWidget>(k, "KlassLibo")->topLevelItemCount(), 0);
    klick(ctl<QWidget>(k, "KlLesen"));
    // All three students are in 5a by now, so one class comes out of their data.
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), (QStringList{"5a"}));
    // The teachers have to be in the register before their codes are typed, since a save with an
    // unknown code is refused.
    Fixture::teacher("MEI", "Frau", "Meiser");
    Fixture::teacher("SCH", "Herr", "Schulz");
    klick(ctl<QWidget>(k, "KlasNeu"));
    tippen(ctl<QLineEdit>(k, "KlasNam"), "5b");
    tippen(ctl<QLineEdit>(k, "Tut1"), "MEI");
    tippen(ctl<QLineEdit>(k, "Tut2"), "SCH");
    klick(ctl<QWidget>(k, "KlasSpeichern"));
    klick(ctl<QWidget>(k, "KlasSpeichern")); // the second press changes the same row
    QCOMPARE(Fixture::count("Klassen", "KlasseKurz = '5b'"), 1);
    env.dialogs.answers << "Eintragen";
    klick(ctl<QWidget>(k, "PushButton1"));
    // The letters follow the order of the classes: 5a gets a, 5b gets b.
    QCOMPARE(Fixture::rows("SELECT KlasseKurz, KlasseID FROM Klassen ORDER BY KlasseKurz"),
             (QList<QVariantList>{{"5a", "a"}, {"5b", "b"}}));
    QCOMPARE(k->scope().wert().klassen, (QStringList{"5a", "5b"}));
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 1);
    QCOMPARE(ctl<QLineEdit>(k, "KlasNam")->text(), QStringLiteral("5b"));
    QCOMPARE(ctl<QComboBox>(k, "PopupID")->currentText(), QStringLiteral("b"));
    QCOMPARE(ctl<QLineEdit>(k, "Tut1Lang")->text(), QStringLiteral("Frau Meiser"));
    // Both tutor codes share one column, joined by a comma; 5a has none and shows an empty text.
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 1), (QStringList{"", "MEI, SCH"}));
    bild(k, "klassen-gefuellt");
    // The two fields replace the leading part of the class name: 5 to 6 turns 5a into 6a and 5b
    // into 6b. The students' class codes have to move along, or they would point to classes that
    // no longer exist.
    tippen(ctl<QLineEdit>(k, "vonklas"), "5");
    tippen(ctl<QLineEdit>(k, "nachKlas"), "6");
    klick(ctl<QWidget>(k, "KlasPlus1"));
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), (QStringList{"6a", "6b"}));
    // Just 6a, because no student was ever in 5b.
    QCOMPARE(Fixture::rows("SELECT DISTINCT Klasse FROM Schueler ORDER BY Klasse"),
             (QList<QVariantList>{{"6a"}}));
    QCOMPARE(k->scope().wert().klassen, (QStringList{"6a", "6b"}));
    klick(ctl<QWidget>(k, "AusgangWin"));
    // The window goes away some time after the click, once events are handled, so the test has to
    // wait for it and not look once.
    QTRY_VERIFY(!KlassenJg::existing());

    // A student is deleted with his choices and memberships.
    Fixture::choiceI("Jg5", 3, 1, {"Fra"});
    // Row 1 is Meier. He was entered third and has the number 3, the one the choice above was
    // stored for.
    zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 1);
    QCOMPARE(ctl<QLineEdit>(w, "SchName")->text(), QStringLiteral("Meier"));
    env.dialogs.answers << "Löschen";
    klick(ctl<QWidget>(w, "SchLoeschen"));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList{"von Arnim", "Özdemir"}));
    QCOMPARE(Fixture::count("SchWahl_I"), 0);

    // The year group is deleted; the question names it, and the start
    // window's list follows.
    Startfenster *start = Startfenster::instance();
    // Opened before the deletion, so that its list has to be brought up to date by the other
    // window's action and not by being built anew.
    QCOMPARE(spalte(ctl<QTreeWidget>(start, "JgList"), 0).size(), 2);
    env.dialogs.answers << "Löschen";
    klick(ctl<QWidget>(w, "JgLoeschen"));
    QCOMPARE(env.dialogs.shown.last().text, QStringLiteral("Soll der Jahrgang Jg5 wirklich gelöscht werden?"));
    // Every table with rows of the year group is checked by name. A new table that holds a
    // Jahrgang column belongs in this list too.
    for (const char *t : {"Schueler", "Kurse", "SchKurse", "Jahrgaenge", "SchWahl_I", "SchWahl_II", "Klassen"})
        QCOMPARE(Fixture::count(t, "Jahrgang = 'Jg5'"), 0);
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), QStringList{"ST1"});
    QCOMPARE(spalte(ctl<QTreeWidget>(start, "JgList"), 0), QStringList{"ST1"});
    QCOMPARE(ctl<QTreeWidget>(w, "SchList")->topLevelItemCount(), 0);
    // The deleted year group was the current one. Leaving its name in Jhrg would let other windows
    // work on a year group that is gone.
    QVERIFY(Jhrg.isEmpty());
    QVERIFY(!ctl<QWidget>(w, "SchNeu")->isVisible());

    // The file menu's caption follows the current year group, none now,
    // and closing the window leaves it so.
    QCOMPARE(Menus::caption("FileMenu"), QStringLiteral("Jahrgang, Dateien"));
    klick(ctl<QWidget>(w, "AusgangWin"));
    QTRY_VERIFY(!JahrgLadenSEKI::existing());
    QCOMPARE(Menus::caption("FileMenu"), QStringLiteral("Jahrgang, Dateien"));
}

void TestFenster::listeBehaeltDieWahl()
{
    // Jg5 chosen; the upper-secondary window makes a year group, and every
    // year-group list is filled anew: Jg5 stays chosen with its fields and
    // buttons, and its lists are saved for it.
    TestEnv env;
    Fixture::yearGroup("Jg5", "05", {{"JahrgWP12", "Fra"}});
    Fixture::klasse("Jg5", "5a", "a");
    Fixture::student("Jg5", "Abel", "Anna", "5a");
    // Opened while no year group is current; it makes Q1 below, while the other window holds Jg5.
    JahrgLadenOSt *o = JahrgLadenOSt::instance();
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    klick(ctl<QWidget>(o, "JgNeu"));
    tippen(ctl<QLineEdit>(o, "JgBezeichnung"), "Q1");
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(o, "DateiAnlegen"));
    // The list of the window that did not make Q1 has been filled again. Refilling a tree drops
    // its items and the selection with them, so the window has to choose Jg5 again itself.
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "JgList"), 0), (QStringList {"Jg5", "Q1"}));
    QCOMPARE(ausgewaehlt(ctl<QTreeWidget>(w, "JgList")), QList<int> {0});
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), QStringLiteral("Jg5"));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), QStringList {"Abel"});
    QVERIFY(ctl<QWidget>(w, "FaecherSpeichern")->isVisible() && ctl<QWidget>(w, "SchNeu")->isVisible());
    tippen(ctl<QPlainTextEdit>(w, "WP12"), "Fra, Spa");
    klick(ctl<QWidget>(w, "FaecherSpeichern"));
    // Found by the new list instead of by name: exactly one row has it, and it is Jg5's.
    QCOMPARE(Fixture::rows("SELECT Jahrgang FROM Jahrgaenge WHERE JahrgWP12 = 'Fra, Spa'"), (QList<QVariantList> {{"Jg5"}}));
    o->close();
    w->close();
    QTRY_VERIFY(!JahrgLadenSEKI::existing());
    // Neither making Q1 in the other window nor closing both has changed the current year group.
    QCOMPARE(Jhrg, QStringLiteral("Jg5"));
}

using Anderswo = std::function<void()>;
// An empty function stands for "nothing changed elsewhere". Calling an empty std::function throws,
// so the test asks before it calls.
Q_DECLARE_METATYPE(Anderswo)

void TestFenster::listenNurUeberGeladenes_data()
{
    QTest::addColumn<bool>("oberstufe"); // the upper-secondary window, else the lower-secondary one
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("feld");     // the list the user types: a code appended
    // The area depends on the stage as well as on the field: FachKuerzel is area 3 in the main
    // phase and 6 in the Vorstufe.
    QTest::addColumn<int>("area");         // the area of that list
    QTest::addColumn<bool>("vorher");      // the change elsewhere comes before the typing, else after it
    QTest::addColumn<Anderswo>("anderswo");
    QTest::addColumn<QString>("gezeigt");  // what the typed list shows then
    QTest::addColumn<QString>("andere");   // another list afterwards ("WPA1=Kun, Mus"), as shown and stored
    QTest::addColumn<QString>("behalten"); // the list named when the change touches the typed one; empty: taken in
    QTest::addColumn<QString>("antwort");
    // The copy by value matters: the inner function runs long after bereich has returned. The code
    // is kept as a pointer, which is fine for the string literals passed here, but would not be
    // for a temporary string.
    const auto bereich = [](int area, const char *code) {
        return Anderswo([=] { QVERIFY(Bereichslisten::einfuegen("J1", area, {QString::fromLatin1(code)}).gespeichert); });
    };
    // A rename in the catalogue reaches the lists of all year groups. It needs the subject in the
    // catalogue, which is why the test stores Mat and Fra there.
    const Anderswo mat([] { QVERIFY(Katalog::umbenennen("Mat", "Mth")); });
    const Anderswo fra([] { QVERIFY(Katalog::umbenennen("Fra", "Frz")); });
    QTest::newRow("Oberstufe, nichts anderswo")
        << true << "Studienstufe" << "FachKuerzel" << 3 << false << Anderswo() << "Deu, Mat, Inf" << "" << "" << "";
    // The change comes first, so the field already reads "Deu, Mat, Bio" when the user appends
    // Inf, and nothing is in conflict.
    QTest::newRow("Oberstufe, Fach ergänzt vor der Eingabe")
        << true << "Studienstufe" << "FachKuerzel" << 3 << true << bereich(3, "Bio") << "Deu, Mat, Bio, Inf" << "" << ""
        << "";
    // Bio is added to the stored list after Inf was typed into the same one. Storing "Deu, Mat,
    // Inf" would remove Bio again, hence the refusal and the offer to load anew.
    QTest::newRow("Oberstufe, Fach ergänzt in der getippten Liste, neu geladen")
        << true << "Studienstufe" << "FachKuerzel" << 3 << false << bereich(3, "Bio") << "Deu, Mat, Inf" << ""
        << "die Fächerliste" << "Neu laden";
    QTest::newRow("Oberstufe, Fach ergänzt in der getippten Liste, nicht neu geladen")
        << true << "Studienstufe" << "FachKuerzel" << 3 << false << bereich(3, "Bio") << "Deu, Mat, Inf" << ""
        << "die Fächerliste" << "Abbruch";
    // Two different lists of one year group: area 7 gets Bad while Inf is typed into area 8. The
    // sport list is taken in at once and the typed one is left alone.
    QTest::newRow("Oberstufe, Sportart ergänzt, Profil getippt")
        << true << "Studienstufe" << "ProfilKuerzel" << 8 << false << bereich(7, "Bad") << "Pnw, Inf"
        << "Sportkuerzel=Vol, Bad" << "" << "";
    // The rename touches a list the user has not typed in, which shows Mth at once; "Vol, Inf" has
    // no Mat and stays as it is.
    QTest::newRow("Oberstufe, Fach umbenannt, Sport getippt")
        << true << "Studienstufe" << "Sportkuerzel" << 7 << false << mat << "Vol, Inf" << "FachKuerzel=Deu, Mth" << ""
        << "";
    // A rename within the typed list is no conflict: Mat becomes Mth in the user's own text, Inf
    // stays at the end, and the save stores "Deu, Mth, Inf".
    QTest::newRow("Oberstufe, Fach umbenannt in der getippten Liste")
        << true << "Studienstufe" << "FachKuerzel" << 3 << false << mat << "Deu, Mth, Inf" << "" << "" << "";
    // In the Vorstufe the same field shows the other stored list, "Deu, Bio" from JahrgVS.
    QTest::newRow("Vorstufe, Fach ergänzt in der getippten Liste")
        << true << "Vorstufe" << "FachKuerzel" << 6 << false << bereich(6, "Che") << "Deu, Bio, Inf" << ""
        << "die Fächerliste" << "Neu laden";
    QTest::newRow("Sek I, nichts anderswo")
        << false << "05" << "WP12" << 1 << false << Anderswo() << "Fra, Inf" << "" << "" << "";
    QTest::newRow("Sek I, Bereich A1 ergänzt vor der Eingabe")
        << false << "05" << "WP12" << 1 << true << bereich(4, "Mus") << "Fra, Inf" << "WPA1=Kun, Mus" << "" << "";
    // Like the row before but with the change after the typing; the result must be the same, since
    // A1 and 1/2 are separate lists.
    QTest::newRow("Sek I, Bereich A1 ergänzt, 1/2 getippt")
        << false << "05" << "WP12" << 1 << false << bereich(4, "Mus") << "Fra, Inf" << "WPA1=Kun, Mus" << "" << "";
    QTest::newRow("Sek I, Bereich 1/2 ergänzt in der getippten Liste, neu geladen")
        << false << "05" << "WP12" << 1 << false << bereich(1, "Spa") << "Fra, Inf" << "" << "die Fächerliste"
        << "Neu laden";
    QTest::newRow("Sek I, großer Bereich ergänzt in der getippten Liste, nicht neu geladen")
        << false << "05" << "WP14" << 6 << false << bereich(6, "Che") << "Deu, Bio, Inf" << "" << "die Fächerliste"
        << "Abbruch";
    // The typed "Fra, Inf" becomes "Frz, Inf", the counterpart of the upper-secondary rename.
    QTest::newRow("Sek I, Fach umbenannt in der getippten Liste")
        << false << "05" << "WP12" << 1 << false << fra << "Frz, Inf" << "" << "" << "";
}

void TestFenster::listenNurUeberGeladenes()
{
    // A year-group window shows J1's lists; a list is changed elsewhere
    // (the master-data page's area button, a catalogue rename) before or
    // after the user appends a code to a list. Before: the window shows the
    // stored lists at once. After, where the change only renamed codes or
    // changed another list: it is taken in, the typed list keeps its input
    // (renamed codes renamed) and the save goes through. Else the other
    // change is not undone without a word: the input stays, a message says
    // so, the save stores nothing and offers "Neu laden", which shows the
    // stored lists, which then save with the user's code.
    QFETCH(bool, oberstufe);
    QFETCH(QString, stufe);
    QFETCH(QString, feld);
    QFETCH(int, area);
    QFETCH(bool, vorher);
    QFETCH(Anderswo, anderswo);
    QFETCH(QString, gezeigt);
    QFETCH(QString, andere);
    QFETCH(QString, behalten);
    QFETCH(QString, antwort);
    TestEnv env;
    // J1 has a text in every list column, so the one fixture serves both windows and each stage in
    // the table.
    Fixture::yearGroup("J1", stufe, {{"JahrgFaecher", "Deu, Mat"}, {"JahrgVS", "Deu, Bio"}, {"JahrgSport", "Vol"},
                                     {"JahrgProfile", "Pnw"}, {"JahrgWP12", "Fra"}, {"JahrgWP34", "Lat"},
                                     {"JahrgWPA1", "Kun"}, {"JahrgWPA2", "The"}});
    // Stored for the two renames; the second one belongs to area 1, the list in which Fra stands.
    Fixture::subject("Mat", "Mathematik");
    Fixture::subject("Fra", "Französisch", 1);
    QWidget *w = oberstufe ? static_cast<QWidget *>(JahrgLadenOSt::instance()) : JahrgLadenSEKI::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    // Drops what opening said, such as the notice that a lower-secondary year group has no classes
    // yet, so the texts compared later come from the change and the save alone.
    env.dialogs.clear();
    auto *liste = ctl<QPlainTextEdit>(w, feld);
    if (vorher && anderswo)
        anderswo();
    // The argument is put together before the field is cleared and typed anew, so it starts from
    // what the window shows now, a change made just before included.
    tippen(liste, liste->toPlainText() + ", Inf");
    const QString getippt = liste->toPlainText();
    if (!vorher && anderswo)
        anderswo();
    // Reads the database each time it is called, not the window, so it can tell the two apart
    // after a save.
    const auto gespeichert = [&](int a) { return Jahrgang::laden("J1").folge[std::size_t(a)]; };
    // Where the change was taken in, the field shows the expected mixture; where it was not,
    // exactly the user's text.
    QCOMPARE(liste->toPlainText(), behalten.isEmpty() ? gezeigt : getippt);
    const QString andererName = andere.section('=', 0, 0);
    const QString andererText = andere.section('=', 1);
    if (!andere.isEmpty())
        QCOMPARE(ctl<QPlainTextEdit>(w, andererName)->toPlainText(), andererText);

    if (behalten.isEmpty()) {
        QCOMPARE(env.dialogs.texts(), QStringList());
        klick(ctl<QWidget>(w, "FaecherSpeichern"));
        QCOMPARE(env.dialogs.texts(), QStringList());
        QCOMPARE(gespeichert(area), gezeigt);
        // The areas of the lists that the table names under "andere". A name that is missing here
        // would give 0 without a complaint, so a new row with another list needs its entry.
        const QHash<QString, int> areas {{"WPA1", 4}, {"FachKuerzel", 3}, {"Sportkuerzel", 7}};
        if (!andere.isEmpty())
            QCOMPARE(gespeichert(areas.value(andererName)), andererText);
        return;
    }
    const QString satz = QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1 des Jahrgangs J1.").arg(behalten);
    // Said at the moment of the change, before the user has pressed anything; the same first
    // sentence comes back when he saves.
    QCOMPARE(env.dialogs.texts(),
             QStringList {satz + QStringLiteral(" Ihre Eingabe (die Fächerlisten des Jahrgangs J1) ist noch nicht "
                                                "gespeichert und bleibt stehen; beim Speichern wird „Neu laden“ angeboten.")});
    // Taken after the change made elsewhere, which is to remain. From here on the refused save
    // must not alter anything.
    const QStringList davor = Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse");
    env.dialogs.clear();
    env.dialogs.answers << antwort;
    klick(ctl<QWidget>(w, "FaecherSpeichern"));
    QCOMPARE(env.dialogs.texts(),
             QStringList {satz + QStringLiteral(" Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?")});
    QCOMPARE(env.dialogs.shown.first().explanation,
             QStringLiteral("Was in diesem Fenster noch nicht gespeichert ist, geht dabei verloren."));
    QCOMPARE(Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse"), davor);
    // With "Abbruch" the input stays in the field as typed, and the case ends there.
    if (antwort != "Neu laden") {
        QCOMPARE(liste->toPlainText(), getippt);
        return;
    }
    // The window shows the stored lists; the user's code appended again
    // saves over them.
    for (const auto &[name, a] : oberstufe ? QList<std::pair<QString, int>> {{"FachKuerzel", stufe == "Vorstufe" ? 6 : 3},
                                                                            {"Sportkuerzel", 7}, {"ProfilKuerzel", 8}}
                                           : QList<std::pair<QString, int>> {{"WP12", 1}, {"WP34", 2}, {"WP14", 6},
                                                                            {"WPA1", 4}, {"WPA2", 5}})
        QCOMPARE(ctl<QPlainTextEdit>(w, name)->toPlainText(), gespeichert(a));
    env.dialogs.clear();
    // After loading anew the field holds the other change, for instance "Deu, Mat, Bio"; with the
    // user's code it becomes "Deu, Mat, Bio, Inf". Both changes are kept, and the save has nothing
    // to object to.
    const QString nochmal = liste->toPlainText() + ", Inf";
    tippen(liste, nochmal);
    klick(ctl<QWidget>(w, "FaecherSpeichern"));
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(gespeichert(area), nochmal);
}

void TestFenster::oberstufeZeigtNurDieListen()
{
    TestEnv env;
    // Both list columns are filled with different texts, so that it shows which one the window
    // picks.
    Fixture::yearGroup("ST1", "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}, {"JahrgVS", "Bio"}});
    Fixture::student("ST1", "Zorn", "Zoe");
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    QVERIFY(!SEKI);
    // The notice about classes to be set up is for lower-secondary year groups; an upper-secondary
    // one without classes brings no message.
    QVERIFY(env.dialogs.shown.isEmpty());
    // For the main phase the field shows JahrgFaecher and not JahrgVS, which it shows for a
    // lower-secondary year group.
    QCOMPARE(ctl<QPlainTextEdit>(w, "WP14")->toPlainText(), QStringLiteral("Deu, Mat"));
    QVERIFY(ctl<QWidget>(w, "SchNeu")->isVisible() && ctl<QWidget>(w, "FaecherSpeichern")->isVisible() && ctl<QLabel>(w, "StaticText14")->isVisible());
    for (QWidget *x : std::initializer_list<QWidget *>{ctl<QWidget>(w, "JgNeu"), ctl<QLineEdit>(w, "JgBezeichnung"), ctl<QLineEdit>(w, "JgBezeichnung1"),
                                                        ctl<QWidget>(w, "SchImport1"), ctl<QWidget>(w, "JgLoeschen"), ctl<QLabel>(w, "StaticText15"), ctl<QCheckBox>(w, "Status"),
                                                        ctl<QPlainTextEdit>(w, "WPA1"), ctl<QPlainTextEdit>(w, "WPA2")})
        QVERIFY2(!x->isVisible(), qPrintable(x->objectName()));
    // The six labels 0 to 5 exist, so the accessor can be used without a check here.
    for (int i = 0; i < 6; ++i)
        QVERIFY(!w->SEK_IText(i)->isVisible());
    QVERIFY(w->Label2(47)->isVisible());
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), QStringList{"Zorn"});
    bild(w, "jahrgang-B-oberstufe");

    // Clearing the selection: A after clearing.
    ctl<QTreeWidget>(w, "JgList")->clearSelection();
    QVERIFY(!ctl<QWidget>(w, "SchNeu")->isVisible() && !ctl<QWidget>(w, "FaecherSpeichern")->isVisible());
    QVERIFY(ctl<QWidget>(w, "JgNeu")->isVisible());
    QVERIFY(ctl<QLineEdit>(w, "JgBezeichnung")->text().isEmpty());
    // Clearing the selection empties the window but does not let go of the current year group: the
    // two are separate.
    QCOMPARE(Jhrg, QStringLiteral("ST1"));
}

void TestFenster::oeffnenWaehltAktuellenJahrgang()
{
    TestEnv env;
    Fixture::yearGroup("8A", "08");
    Fixture::klasse("8A", "8a", "a");
    // Written otherwise than the stored "8A". The window finds the row in spite of the letter case
    // and puts the stored spelling into Jhrg, so that later comparisons by name match.
    Jhrg = "8a";
    SEKI = true;
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    QCOMPARE(ctl<QTreeWidget>(w, "JgList")->selectedItems().size(), 1);
    QCOMPARE(Jhrg, QStringLiteral("8A"));
    QVERIFY(ctl<QWidget>(w, "SchNeu")->isVisible());
}

void TestFenster::startfensterFolgtDerWahl()
{
    // A year group chosen in the window is the current one for the start
    // window too: after closing, its list, its buttons, the first menu and
    // the window that "Wahleingabe" opens agree.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe");
    Fixture::yearGroup("9", "09");
    Fixture::klasse("9", "9a", "a");
    Startfenster *start = Startfenster::instance();
    // The start window begins on Q1, so that a list left behind by the later choice of 9 would be
    // seen.
    waehleImStartfenster("Q1");
    klick(start->JahrgNeu1);
    JahrgLadenSEKI *w = JahrgLadenSEKI::existing();
    QVERIFY(w);
    auto *jahrgaenge = ctl<QTreeWidget>(w, "JgList");
    QCOMPARE(spalte(jahrgaenge, 0), (QStringList {"9", "Q1"}));
    // Row 0 is the year group 9, which sorts before Q1.
    zeileKlicken(jahrgaenge, 0);
    // "neuer Jahrgang" and a name typed, then closed: no import, no change.
    klick(ctl<QWidget>(w, "JgNeu"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "10");
    w->close();
    QTRY_VERIFY(!JahrgLadenSEKI::existing());

    // Still 9: the name 10 that was typed stayed a text in a field, since no import or other step
    // made a year group of it.
    QCOMPARE(Jhrg, QStringLiteral("9"));
    QCOMPARE(Menus::caption("FileMenu"), QStringLiteral("Jahrgang 9"));
    QCOMPARE(spalte(start->JgList, 0), (QStringList {"9", "Q1"}));
    QCOMPARE(ausgewaehlt(start->JgList), QList<int> {0});
    // Counts the enabled buttons by adding up the results of isEnabled(), each 0 or 1. The buttons
    // are looked up by array name and index, as the table of YearGroupChoice gives them.
    int frei = 0;
    for (const YearGroupChoice::AreaButton &b : YearGroupChoice::areaButtons())
        frei += start->buttonArray(QString::fromLatin1(b.array)).value(b.index)->isEnabled();
    QCOMPARE(frei, 26);
    klick(start->Wahlein.value(1));
    QVERIFY(WahlenI::existing());
    // The window was opened by the start window's button and still has to be on the year group
    // that was chosen in the other window.
    QCOMPARE(WahlenI::existing()->scope().jahrgang(), QStringLiteral("9"));
}

void TestFenster::loeschenNurMitAuswahl()
{
    TestEnv env;
    Fixture::yearGroup("8a", "08");
    SEKI = true;
    Jhrg = "nicht-da"; // current year group without a row: none selected at opening
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    // Its stage is unknown: no button to delete it.
    QVERIFY(!ctl<QWidget>(w, "JgLoeschen")->isVisible());
    // An answer that would delete is laid ready on purpose. Should the question come up after all,
    // the row would go and the count below would show it.
    env.dialogs.answers << "Löschen";
    // Called directly, as the button is hidden; the action has to check for itself that a year
    // group is selected.
    w->JgLoeschen_Action();
    QCOMPARE(env.dialogs.texts(), QStringList{"Bitte zuerst den Jahrgang auswählen, der gelöscht werden soll."});
    QCOMPARE(Fixture::count("Jahrgaenge"), 1);

    // Info icon: the hint goes to the message window.
    QTest::mousePress(ctl<QWidget>(w, "InfoKomp1111"), Qt::LeftButton);
    QVERIFY(env.dialogs.lastText().startsWith("\nDie Alternativwahlen ermöglichen"));
}

void TestFenster::klasseOhneJahrgang()
{
    TestEnv env;
    KlassenJg *k = KlassenJg::instance();
    tippen(ctl<QLineEdit>(k, "KlasNam"), "5a");
    klick(ctl<QWidget>(k, "KlasSpeichern"));
    QCOMPARE(Fixture::count("Klassen"), 0);
    // The refusal is a message and not a silent return, and no class without a year group is
    // stored.
    QCOMPARE(env.dialogs.texts(), QStringList{"Es ist kein Jahrgang ausgewählt."});

    // A stored letter the pop-up does not offer selects nothing and is kept.
    delete k;
    // Set after the old window is deleted and before instance() is called again: a window still
    // open would be handed back as it is, on no year group.
    Jhrg = "5";
    Fixture::klasse("5", "5n", "n");
    Fixture::teacher("MEI", "Frau", "Meiser");
    k = KlassenJg::instance();
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
    // The letter n is not among the pop-up's entries, so there is no current one.
    QCOMPARE(ctl<QComboBox>(k, "PopupID")->currentIndex(), -1);
    tippen(ctl<QLineEdit>(k, "Tut1"), "MEI");
    klick(ctl<QWidget>(k, "KlasSpeichern"));
    // The save writes the tutor but leaves KlasseID at n. Taking the letter from the pop-up, which
    // shows nothing, would have erased it.
    QCOMPARE(Fixture::rows("SELECT KlasseID, Tutor1 FROM Klassen"), (QList<QVariantList>{{"n", "MEI"}}));
}

void TestFenster::menueUndStartfensterOeffnen()
{
    TestEnv env;
    QWidget *k = Routing::bringUp(Routing::menuRoute("JgKlassen"));
    QVERIFY(k && k == KlassenJg::existing());
    // Bringing up a window that is open gives the same one back and builds no second.
    QCOMPARE(Routing::bringUp(Routing::menuRoute("JgKlassen")), k);
    QWidget *j = Routing::bringUp(Routing::buttonRoute("JahrgNeu1", 0));
    QVERIFY(j && j == JahrgLadenSEKI::existing());
}

void TestFenster::klassenfensterSchreibtNurInSeinenJahrgang_data()
{
    // One row per action that writes. Two of them ask first and need an answer, which the test
    // gives in the branch of that action.
    QTest::addColumn<QString>("aktion");
    QTest::newRow("speichern") << "speichern";
    QTest::newRow("löschen") << "löschen";
    QTest::newRow("umbenennen") << "umbenennen";
    QTest::newRow("aus den Schülerdaten") << "lesen";
    QTest::newRow("Ordnungsbuchstaben") << "buchstaben";
}

void TestFenster::klassenfensterSchreibtNurInSeinenJahrgang()
{
    // The classes window is open on 07; the user chooses 08 in the start
    // window: every action of the window works on 07, the year group it
    // shows and names in its title, without a word of the choice; none
    // touches 08. Brought up for 08, it shows 08 and works there.
    QFETCH(QString, aktion);
    TestEnv env;
    // Both year groups get the same class and the same students. A statement that went by class or
    // name without the year group would hit the rows of 08 too.
    for (const char *jg : {"07", "08"}) {
        Fixture::yearGroup(jg, jg);
        // The letter is b although 7a is the first class, so that entering the letters anew has
        // something to change.
        Fixture::klasse(jg, "7a", "b", "ALT");
        Fixture::student(jg, "Abel", "Anna", "7a");
        Fixture::student(jg, "Brandt", "Ben", "7x");
    }
    // Needed for the save below, which refuses a tutor code the register lacks.
    Fixture::teacher("NEU", "Frau", "Neumann");
    waehleImStartfenster("07");
    auto *k = qobject_cast<KlassenJg *>(Routing::bringUp(Routing::menuRoute("JgKlassen")));
    QVERIFY(k);
    QCOMPARE(k->scope().jahrgang(), QStringLiteral("07"));
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
    QCOMPARE(ctl<QLineEdit>(k, "Tut1")->text(), QStringLiteral("ALT"));
    waehleImStartfenster("08");
    // The title names the year group as long as it is not the current one; once the two agree it
    // is the plain "Klassen" again, as checked at the end.
    QCOMPARE(k->windowTitle(), QStringLiteral("Klassen – Jahrgang 07"));
    env.dialogs.clear();
    // Both snapshots are taken after the choice of 08 and just before the action, so what differs
    // later is the work of that action.
    const QStringList achtVorher = Fixture::snapshotJahrgang("08");
    const QStringList siebenVorher = Fixture::snapshotJahrgang("07");

    const bool getippt = aktion == QLatin1String("speichern");
    if (getippt) {
        // Its own save of typed input goes into 07, the year group it
        // shows, without a question.
        tippen(ctl<QLineEdit>(k, "Tut1"), "NEU");
        klick(ctl<QWidget>(k, "KlasSpeichern"));
    } else if (aktion == QStringLiteral("löschen")) {
        env.dialogs.answers << "Löschen";
        klick(ctl<QWidget>(k, "KlasLoesch"));
    } else if (aktion == QLatin1String("umbenennen")) {
        // 7 to 9 renames 7a to 9a, and for the students 7a and 7x alike.
        tippen(ctl<QLineEdit>(k, "vonklas"), "7");
        tippen(ctl<QLineEdit>(k, "nachKlas"), "9");
        klick(ctl<QWidget>(k, "KlasPlus1"));
    } else if (aktion == QLatin1String("lesen")) {
        klick(ctl<QWidget>(k, "KlLesen"));
    } else {
        env.dialogs.answers << "Eintragen";
        klick(ctl<QWidget>(k, "PushButton1"));
    }

    // The rule that holds for all five actions: no row of 08 is different afterwards.
    QCOMPARE(Fixture::snapshotJahrgang("08"), achtVorher);
    if (getippt)
        QCOMPARE(Fixture::rows("SELECT Jahrgang, Tutor1 FROM Klassen ORDER BY Jahrgang"),
                 (QList<QVariantList> {{"07", "NEU"}, {"08", "ALT"}}));
    else if (aktion != QLatin1String("lesen"))
        QVERIFY(Fixture::snapshotJahrgang("07") != siebenVorher);
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Jahrgang")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(k->scope().jahrgang(), QStringLiteral("07"));
    // Brought up for 08, it shows 08, with an empty editor, and works on it.
    env.dialogs.clear();
    // Asked for from the menu, the window turns to the current year group. A mere choice in the
    // start window did not do that.
    QCOMPARE(Routing::bringUp(Routing::menuRoute("JgKlassen")), k);
    QCOMPARE(k->scope().jahrgang(), QStringLiteral("08"));
    QCOMPARE(k->windowTitle(), QStringLiteral("Klassen"));
    QCOMPARE(ctl<QLineEdit>(k, "KlasNam")->text(), QString());
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
    tippen(ctl<QLineEdit>(k, "Tut1"), "NEU");
    klick(ctl<QWidget>(k, "KlasSpeichern"));
    // One row is expected, as 08 still has the single class it started with.
    QCOMPARE(Fixture::rows("SELECT Tutor1 FROM Klassen WHERE Jahrgang = '08'"), QList<QVariantList> {{"NEU"}});
}

void TestFenster::klassenfensterFolgtDemMenue()
{
    // Chosen again from the menu after another year group became current,
    // the open window shows that year group (it is brought up for it).
    TestEnv env;
    Fixture::yearGroup("07", "07");
    Fixture::yearGroup("08", "08");
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("08", "8a", "a");
    waehleImStartfenster("07");
    QWidget *k = Routing::bringUp(Routing::menuRoute("JgKlassen"));
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), QStringList {"7a"});
    waehleImStartfenster("08");
    env.dialogs.clear();
    // The same window turns to the other year group; it is not replaced by a new one.
    QCOMPARE(Routing::bringUp(Routing::menuRoute("JgKlassen")), k);
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), QStringList {"8a"});
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestFenster::klassenfensterNachSicherung()
{
    // A backup put back while the classes window shows a class: the window
    // shows the backup's classes at once, the class in its editor as the
    // backup holds it.
    TestEnv env;
    Fixture::yearGroup("07", "07");
    Fixture::klasse("07", "7a", "a", "ALT");
    Jhrg = "07";
    KlassenJg *k = KlassenJg::instance();
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
    // The class has to be in the editor before the backup comes back, or the last two comparisons
    // would say nothing about a form already filled.
    QCOMPARE(ctl<QLineEdit>(k, "Tut1")->text(), QStringLiteral("ALT"));
    Sicherung::zurueck(env, {"UPDATE Klassen SET KlasseKurz = '7x', Tutor1 = 'NEU'"});
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), QStringList {"7x"});
    QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 1), QStringList {"NEU"});
    QCOMPARE(ctl<QLineEdit>(k, "Tut1")->text(), QStringLiteral("NEU"));
    // The class bears another name in the backup, so the editor cannot have found it again by its
    // name; KlassNummer is what the two states share.
    QCOMPARE(ctl<QLineEdit>(k, "KlasNam")->text(), QStringLiteral("7x"));
}

void TestFenster::jahrgangLoeschenOhneAktuellenJahrgang()
{
    // Rows without a year group belong to none: deleting "the current year
    // group" while there is none deletes nothing.
    TestEnv env;
    // The name is empty, just like Jhrg when nothing is chosen. A deletion that compared the two
    // texts without asking for an empty one first would take these three rows.
    Fixture::yearGroup("", "07");
    Fixture::student("", "Ohne", "Jahrgang");
    Fixture::course("", 1, "Fra", "0", "WP12");
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    QVERIFY(Jhrg.isEmpty());
    // Called past the button and its question, so that the check inside is what is tested.
    w->JgLoeschen();
    QCOMPARE(Fixture::count("Jahrgaenge"), 1);
    QCOMPARE(Fixture::count("Schueler"), 1);
    QCOMPARE(Fixture::count("Kurse"), 1);
}

namespace {
// A year-group window as the deletion test drives it: the year group
// chosen in the window and shown, its list fields and the controls that
// need one.
struct Jahrgangsfenster {
    // A function and not the window itself: the test decides when the window is opened, after the
    // rows are stored.
    std::function<QWidget *()> oeffnen;
    // Their order is also the order of the parts in listentexte, where two windows' texts are
    // compared as a whole.
    QStringList listen;
    // The controls that have to be visible with a year group chosen and hidden without one.
    QStringList knoepfe;
};

// The one place where the two windows differ for the deletion test; the steps and checks are
// shared. The casts make both functions return the common base class.
Jahrgangsfenster jahrgangsfenster(bool oberstufe)
{
    if (oberstufe)
        return {[] { return static_cast<QWidget *>(JahrgLadenOSt::instance()); },
                {"FachKuerzel", "Sportkuerzel", "ProfilKuerzel"},
                {"JgLoeschen", "FaecherSpeichern", "JgNeu1", "JgNeu11", "JgNeu12", "SchNeu", "SchSpeichern", "SchImport1",
                 "SchImport2"}};
    return {[] { return static_cast<QWidget *>(JahrgLadenSEKI::instance()); },
            {"WP12", "WP34", "WP14", "WPA1", "WPA2"},
            {"JgLoeschen", "FaecherSpeichern", "SchNeu", "SchSpeichern", "SchImport1"}};
}

// Keeps the order of the names given. The result therefore equals the list passed in when all are
// visible, and is empty when none is.
QStringList sichtbar(QWidget *w, const QStringList &namen)
{
    QStringList out;
    for (const QString &n : namen)
        if (ctl<QWidget>(w, n)->isVisible())
            out << n;
    return out;
}

// Joined with a bar, so that empty lists still count: five empty fields give "||||".
QString listentexte(QWidget *w, const QStringList &namen)
{
    QStringList out;
    for (const QString &n : namen)
        out << ctl<QPlainTextEdit>(w, n)->toPlainText();
    return out.join(QLatin1Char('|'));
}

// Null when the list has no such row, which the deletion test uses to show that the year group is
// gone.
QTreeWidgetItem *jahrgangszeile(QWidget *w, const QString &jahrgang)
{
    return ctl<QTreeWidget>(w, "JgList")->findItems(jahrgang, Qt::MatchExactly).value(0);
}
} // namespace

void TestFenster::geloeschterJahrgangNichtMehrGezeigt_data()
{
    QTest::addColumn<bool>("oberstufe");
    QTest::addColumn<bool>("auchImAnderen"); // the other year-group window shows it too
    QTest::newRow("Oberstufe") << true << false;
    QTest::newRow("SEK I") << false << false;
    // The lower-secondary window can show an upper-secondary year group as well, so a deletion in
    // one window has to empty the other one.
    QTest::newRow("Oberstufe, das SEK-I-Fenster zeigt ihn auch") << true << true;
}

void TestFenster::geloeschterJahrgangNichtMehrGezeigt()
{
    // The year group the window shows is deleted there: the window shows
    // none chosen, nothing of it in its lists, students or buttons, says
    // nothing but the question, and its list save (hidden) speaks of no
    // change elsewhere. Another year group chosen then is shown whole.
    QFETCH(bool, oberstufe);
    QFETCH(bool, auchImAnderen);
    TestEnv env;
    const QString weg = oberstufe ? QStringLiteral("Q1") : QStringLiteral("07");
    const QString bleibt = oberstufe ? QStringLiteral("Q2") : QStringLiteral("08");
    // Each list text contains its year group's name, "Deu, Q1", "VolQ1", "PQ1". A text left over
    // from the wrong one can be told at once, and the expected text for Q2 follows by replacing
    // the name.
    for (const char *jg : {"Q1", "Q2"})
        Fixture::yearGroup(jg, "Studienstufe",
                           {{"JahrgFaecher", QStringLiteral("Deu, %1").arg(jg)}, {"JahrgSport", QStringLiteral("Vol%1").arg(jg)},
                            {"JahrgProfile", QStringLiteral("P%1").arg(jg)}});
    for (const char *jg : {"07", "08"}) {
        const QString n = QString::fromLatin1(jg);
        Fixture::yearGroup(jg, jg,
                           {{"JahrgWP12", "Fra" + n}, {"JahrgWP34", "Spa" + n}, {"JahrgVS", "Bio" + n},
                            {"JahrgWPA1", "Kun" + n}, {"JahrgWPA2", "Mus" + n}});
        // With a class stored, choosing the year group brings no notice about missing classes, and
        // the record of messages can be compared as a whole.
        Fixture::klasse(jg, n.right(1) + QStringLiteral("a"), "a");
    }
    for (const char *jg : {"Q1", "Q2", "07", "08"})
        Fixture::student(jg, QStringLiteral("Schüler%1").arg(jg), "Sam", jg[0] == '0' ? QString(jg).right(1) + "a" : QString());
    const Jahrgangsfenster fenster = jahrgangsfenster(oberstufe);
    // QPointer turns null should the window be deleted on the way, where a plain pointer would
    // dangle.
    QPointer<QWidget> w = fenster.oeffnen();
    QPointer<QWidget> anderes;
    if (auchImAnderen) {
        anderes = jahrgangsfenster(!oberstufe).oeffnen();
        ctl<QTreeWidget>(anderes, "JgList")->setCurrentItem(jahrgangszeile(anderes, weg));
        // WP14 is the one field there that shows the main phase's subjects, which makes it enough
        // to see that Q1 is loaded.
        QCOMPARE(listentexte(anderes, {"WP14"}), QStringLiteral("Deu, Q1"));
    }
    ctl<QTreeWidget>(w, "JgList")->setCurrentItem(jahrgangszeile(w, weg));
    const QString gezeigt = listentexte(w, fenster.listen);
    // Makes sure the name is really in the text; otherwise the comparison after the deletion, and
    // the replacement further down, would hold for empty lists too.
    QVERIFY2(gezeigt.contains(weg), qPrintable(gezeigt));
    QCOMPARE(sichtbar(w, fenster.knoepfe), fenster.knoepfe);
    QCOMPARE(env.dialogs.texts(), QStringList());

    env.dialogs.answers << "Löschen";
    klick(ctl<QWidget>(w, "JgLoeschen"));
    // Gives queued updates the chance to run in both windows before they are looked at.
    QCoreApplication::processEvents();
    QCOMPARE(env.dialogs.texts(), QStringList {QStringLiteral("Soll der Jahrgang %1 wirklich gelöscht werden?").arg(weg)});
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = ?", {weg}), 0);
    // The second pointer is null in the rows with one window and is passed over.
    for (QWidget *f : {w.data(), anderes.data()}) {
        if (!f)
            continue;
        const Jahrgangsfenster art = f == w ? fenster : jahrgangsfenster(!oberstufe);
        QVERIFY(ctl<QTreeWidget>(f, "JgList")->selectedItems().isEmpty());
        QVERIFY(!jahrgangszeile(f, weg));
        // One bar fewer than there are lists: all fields are empty.
        QCOMPARE(listentexte(f, art.listen), QString(art.listen.size() - 1, QLatin1Char('|')));
        QCOMPARE(ctl<QLineEdit>(f, "JgBezeichnung")->text(), QString());
        QCOMPARE(ctl<QTreeWidget>(f, "SchList")->topLevelItemCount(), 0);
        QCOMPARE(sichtbar(f, art.knoepfe), QStringList());
        // Emptying the fields must not count as input of the user, or the window would go on to
        // ask about text that nobody typed.
        QCOMPARE(ScopeGuard::of(f)->ungespeichert(), QString());
    }
    bild(w, oberstufe ? "geloescht-oberstufe" : "geloescht-sek1");

    // Its list save, though hidden, stores nothing and names no change
    // elsewhere.
    const QStringList vorher = Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse");
    env.dialogs.clear();
    // The button is hidden, so the slot is called by its name through the meta-object; the test
    // holds the window as a plain QWidget.
    QMetaObject::invokeMethod(w, "FaecherSpeichern_Action");
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("anderer Stelle")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(Fixture::snapshot("Jahrgaenge") + Fixture::snapshot("Kurse"), vorher);

    // Another one chosen: shown whole.
    env.dialogs.clear();
    ctl<QTreeWidget>(w, "JgList")->setCurrentItem(jahrgangszeile(w, bleibt));
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), bleibt);
    const QString neu = listentexte(w, fenster.listen);
    // For the upper-secondary window "Deu, Q1|VolQ1|PQ1" becomes "Deu, Q2|VolQ2|PQ2", with nothing
    // left of the deleted one.
    QCOMPARE(neu, QString(gezeigt).replace(weg, bleibt));
    QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), QStringList {QStringLiteral("Schüler") + bleibt});
    QCOMPARE(sichtbar(w, fenster.knoepfe), fenster.knoepfe);
    bild(w, oberstufe ? "geloescht-oberstufe-danach-q2" : "geloescht-sek1-danach-08");
}

void TestFenster::gesperrteDatenbankBeendetNichts()
{
    // Another program holds the database file: every button that writes
    // reports it once and stops (no refresh that fails again); none ends
    // the program.
    TestEnv env;
    Fixture::yearGroup("Jg5", "05", {{"JahrgWP12", "Fra"}});
    Fixture::klasse("Jg5", "5a", "a");
    Fixture::student("Jg5", "Abel", "Anna", "5a");
    Jhrg = "Jg5";
    // Both windows are opened and a row is chosen in each while the database is still free. Under
    // the lock each click then gets as far as its write and does not stop at "nothing selected".
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    KlassenJg *k = KlassenJg::instance();
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
    zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 0);
    // The renaming needs both fields filled to have something to write.
    tippen(ctl<QLineEdit>(k, "vonklas"), "5");
    tippen(ctl<QLineEdit>(k, "nachKlas"), "6");
    const QStringList vorher = Fixture::snapshot("Klassen") + Fixture::snapshot("Schueler") + Fixture::snapshot("Jahrgaenge");

    {
        // The lock lasts as long as this block; the comparison at the end reads the tables after
        // it is gone.
        ForeignLock lock(env);
        const QList<QPair<QWidget *, const char *>> knoepfe = {
            {k, "KlasLoesch"}, {k, "KlasSpeichern"}, {k, "KlasPlus1"}, {k, "KlLesen"}, {k, "PushButton1"},
            {w, "SchSpeichern"}, {w, "SchLoeschen"}, {w, "FaecherSpeichern"}, {w, "JgLoeschen"}};
        for (const auto &[fenster, name] : knoepfe) {
            env.dialogs.clear();
            // Assigned, not appended: a button that asks nothing leaves its answer unused, and it
            // must not be taken for the next button's question. The letters ask for "Eintragen",
            // the others for "Löschen".
            env.dialogs.answers = QStringList {QLatin1String(name) == QLatin1String("PushButton1") ? "Eintragen" : "Löschen"};
            klick(ctl<QWidget>(fenster, name));
            // The filter picks the error messages; the check wants exactly one, and it has to be
            // the last text shown, so nothing may follow a failed write.
            const QStringList fehler = env.dialogs.texts().filter(QStringLiteral("Datenbankfehler"));
            QVERIFY2(fehler.size() == 1 && fehler.first().startsWith("Datenbankfehler: Die Datenbank ") && fehler.first().endsWith(" (Fehler 5)")
                         && env.dialogs.lastText() == fehler.first(),
                     qPrintable(QString::fromLatin1(name) + ": " + env.dialogs.texts().join(" / ")));
        }
    }
    // Nine refused writes, and the three tables are as before: no button stored a part of its
    // work.
    QCOMPARE(Fixture::snapshot("Klassen") + Fixture::snapshot("Schueler") + Fixture::snapshot("Jahrgaenge"), vorher);
}

void TestFenster::neuAngelegtIstFuerAlteFensterGeloescht_data()
{
    // The way the year group is made anew and the window left open are separate columns; the ways
    // "neu" and "Oberstufe" share their fixture, and the way "SEK I" has its own.
    QTest::addColumn<QString>("weg");     // how the year group is made anew
    QTest::addColumn<QString>("fenster"); // the window still open on the old one
    // Made anew by the user here, every window takes the new one on
    // without a word, one that keeps its year group otherwise too.
    QTest::newRow("SEK-I-Import, Wahleingabe") << "SEK I" << "WahlenI";
    QTest::newRow("SEK-I-Import, Klassen") << "SEK I" << "KlassenJg";
    QTest::newRow("neuer Jahrgang über den Namen, Wahleingabe") << "neu" << "WahlOSt";
    QTest::newRow("Oberstufenimport über sich selbst, Wahleingabe") << "Oberstufe" << "WahlOSt";
}

void TestFenster::neuAngelegtIstFuerAlteFensterGeloescht()
{
    // A window shows a student or class of a year group; the year group is
    // deleted and made again under its name, and the new one's student and
    // class get the same numbers (the year group its JahrgNummer too). The
    // input is asked about before; afterwards nothing the window loaded is
    // stored into the new one.
    QFETCH(QString, weg);
    QFETCH(QString, fenster);
    TestEnv env;
    const bool seki = weg == "SEK I";
    // The name has to be the one the sibling's year group bears, since the import replaces the
    // year group of that name.
    const QString jg = seki ? "7" : "Q1";
    if (seki) {
        QVERIFY(GeschwisterFixture::verschluesseln(GeschwisterFixture::seki(QDir(env.root()).filePath("klar.rbd")),
                                                   QDir(env.root()).filePath("SEKI/Lunaris.rbd"), Geschwisterschluessel));
        // The sibling's 7b comes first (number 1), its Abel keeps 11.
        Fixture::yearGroup("7", "07", {{"JahrgWP12", "Fra, Spa"}});
        Fixture::klasse("7", "7a", "a", "NEU");
        Fixture::teacher("MEI", "Frau", "Meiser");
        // Stored with the fixed number 11, the one the sibling's Abel has. After the import the
        // number belongs to another student, so a window that kept the bare number would write to
        // him.
        Db::exec("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname, Klasse) VALUES (11, '7', 'Xaver', 'Xena', '7a')");
        for (const char *c : {"Fra", "Spa"})
            Fixture::subject(c, QStringLiteral("%1-Fach").arg(c), 1);
    } else {
        GeschwisterFixture::oberstufe(QDir(env.root()).filePath("Oberstufe/Tavelor.rbd"));
        // For "neu" the list is the template's own, since the new year group is made without a
        // sibling's data. Each code in it gets a catalogue subject below.
        const QString liste = weg == "neu" ? OberstufeDaten::standardFaecher() : QStringLiteral("Deu, Eng, Mat");
        Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", liste}});
        for (const QString &c : Jahrgang::codesVon(liste))
            Fixture::subject(c, c + QStringLiteral("-Fach"));
        // The first number. The student of the new year group has to get it again, or the test
        // would not show the confusion it is about.
        QCOMPARE(Fixture::student("Q1", "Xaver", "Xena"), 1);
    }
    waehleImStartfenster(jg);
    art = seki ? 1 : 3;

    // The window shows the old student or class, with input not stored.
    QWidget *w = nullptr;
    if (fenster == "WahlenI") {
        w = Routing::bringUp(Routing::buttonRoute("Wahlein", 1));
        zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 0);
        // A choice clicked and not saved: this is the input the window is asked about before the
        // year group goes.
        ctl<BevelButton>(w, "W1_0")->click();
    } else if (fenster == "KlassenJg") {
        w = KlassenJg::instance();
        zeileKlicken(ctl<QTreeWidget>(w, "KlassLibo"), 0);
        // MEI is in the register, so the save answered later with "Speichern" is not refused.
        tippen(ctl<QLineEdit>(w, "Tut1"), "MEI");
    } else {
        auto *wahl = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::menuRoute("SchWahl_II")));
        QVERIFY(wahl);
        zeileKlicken(ctl<QTreeWidget>(wahl, "SchList"), 0);
        wahl->Fach(0)->click();
        w = wahl;
    }
    QVERIFY(w);
    // The identification of the year group as the window loaded it. It must not be empty, or the
    // comparison with the new one would prove nothing.
    const QString alteKennung = ScopeGuard::of(w)->wert().kennung;
    QVERIFY(!alteKennung.isEmpty());

    // Made anew through the year-group windows.
    if (seki) {
        JahrgLadenSEKI *s = JahrgLadenSEKI::instance();
        klick(ctl<QWidget>(s, "JgNeu"));
        tippen(ctl<QLineEdit>(s, "JgBezeichnung"), "7");
        ctl<QComboBox>(s, "KlasseStufe")->setCurrentText("07");
        // The first two answers are the import's own questions; "Speichern" goes to the open
        // window's input, which is stored into the old year group before that is deleted.
        env.dialogs.answers = QStringList {"Import", "Weiter", "Speichern"};
        klick(ctl<QWidget>(s, "SchImport"));
        // Number 11 was Xaver and is Abel now: same number, another student.
        QCOMPARE(Fixture::rows("SELECT Name FROM Schueler WHERE SchNummer = 11"), QList<QVariantList> {{"Abel"}});
        QCOMPARE(Fixture::rows("SELECT KlasseKurz, Tutor1 FROM Klassen WHERE KlassNummer = 1"),
                 (QList<QVariantList> {{"7b", "NEU"}}));
    } else {
        JahrgLadenOSt *o = JahrgLadenOSt::instance();
        klick(ctl<QWidget>(o, "JgNeu"));
        tippen(ctl<QLineEdit>(o, "JgBezeichnung"), "Q1");
        if (weg == "neu") {
            // One answer fewer than for an import, as no sibling file is asked for.
            env.dialogs.answers = QStringList {"Weiter", "Speichern"};
            klick(ctl<QWidget>(o, "DateiAnlegen"));
            // The new year group starts without students, so one is entered through the form to
            // take up the number 1.
            zeileKlicken(ctl<QTreeWidget>(o, "JgList"), 0);
            klick(ctl<QWidget>(o, "SchNeu"));
            tippen(ctl<QLineEdit>(o, "SchName"), "Berg");
            tippen(ctl<QLineEdit>(o, "SchVorname"), "Ben");
            klick(ctl<QWidget>(o, "SchSpeichern"));
        } else {
            env.dialogs.answers = QStringList {"Import", "Weiter", "Speichern"};
            klick(ctl<QWidget>(o, "SchImport"));
        }
        QCOMPARE(Fixture::rows("SELECT Name FROM Schueler WHERE SchNummer = 1"),
                 QList<QVariantList> {{weg == "neu" ? "Berg" : "Abel"}});
        // Name and number are the same as before, so neither can tell the old year group from the
        // new one; JahrgKennung can.
        QCOMPARE(Db::scalar("SELECT JahrgNummer FROM Jahrgaenge WHERE Jahrgang = 'Q1'").toInt(), 1);
    }
    const QString neueKennung = Jahrgang::laden(jg).kennung;
    QVERIFY(!neueKennung.isEmpty() && neueKennung != alteKennung);
    // Taken once the new year group is complete, over all seven tables: what the old window does
    // from here on is measured against it.
    QStringList vorher;
    for (const char *t : {"Jahrgaenge", "Klassen", "Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        vorher << Fixture::snapshot(QString::fromLatin1(t));

    // The input was asked about before the year group went, and stored
    // into it: nothing is left unsaved, and the window's next save writes
    // nothing into the new one.
    QVERIFY2(ScopeGuard::of(w)->ungespeichert().isEmpty(), qPrintable(ScopeGuard::of(w)->ungespeichert()));
    env.dialogs.clear();
    // Laid ready in case a question comes up; none may, as the record of texts is expected to be
    // empty.
    env.dialogs.answers = QStringList {"Abbruch"};
    // Each window has its own way to make it save: a button in two of them, and in the third a key
    // pressed in its student list.
    if (fenster == "WahlenI")
        klick(ctl<AutoButton>(w, "Eintragen1"));
    else if (fenster == "KlassenJg")
        klick(ctl<QWidget>(w, "KlasSpeichern"));
    else
        QTest::keyClick(ctl<QTreeWidget>(w, "SchList"), 'a');

    QStringList danach;
    for (const char *t : {"Jahrgaenge", "Klassen", "Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        danach << Fixture::snapshot(QString::fromLatin1(t));
    QCOMPARE(danach, vorher);
    QVERIFY2(env.dialogs.texts().filter(QStringLiteral("sind noch nicht gespeichert")).isEmpty(),
             qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(env.dialogs.texts(), QStringList());
    // The window has gone over to the new year group by itself and would from now on write there
    // knowingly, not with what it had loaded from the old one.
    QCOMPARE(ScopeGuard::of(w)->wert().kennung, neueKennung);
}

namespace {
// The classes window on 07 with the class in row `zeile` shown.
KlassenJg *klasseZeigen(int zeile)
{
    // Set before the window is opened, as it takes the current year group on opening. Row 0 is
    // then 7a and row 1 is 7b.
    Jhrg = "07";
    KlassenJg *k = KlassenJg::instance();
    zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), zeile);
    return k;
}

// A form that still holds an old value after the first save or list action gives itself away on
// the second: it would write that value back over the stored one.
void zweimalSpeichern(KlassenJg *k)
{
    klick(ctl<QWidget>(k, "KlasSpeichern"));
    klick(ctl<QWidget>(k, "KlasSpeichern"));
}
} // namespace

void TestFenster::formZeigtGespeichertes_data()
{
    // In the expected rows an upper-case surname sorts before the lower-case letter of a class, so
    // Abel of 7a stands before the class 7a with its letter b.
    QTest::addColumn<Formfall>("fall");
    // Stored: class, letter, tutors; student's class, name, tutor, status.
    QTest::newRow("Lehrer umbenannt, zweimal speichern") << Formfall {
        [](TestEnv &env) {
            KlassenJg *k = klasseZeigen(0);
            tippen(ctl<QLineEdit>(k, "Tut2"), "CD");
            // The rename goes over the stored AB while CD is typed and not saved. Tut1 has to
            // become XY in the form too, or the save would bring AB back.
            Lehrerseite::umbenennen(env, "AB", "XY");
            zweimalSpeichern(k);
        },
        {{"7a", "Abel", "", ""}, {"7a", "b", "XY", "CD"}, {"7b", "Berg", "XY", "I"}, {"7b", "a", "", ""}},
        [] { return ctl<QLineEdit>(KlassenJg::existing(), "Tut1")->text(); }, "XY"};
    QTest::newRow("7 -> 8, zweimal speichern") << Formfall {
        [](TestEnv &) {
            KlassenJg *k = klasseZeigen(0);
            tippen(ctl<QLineEdit>(k, "vonklas"), "7");
            tippen(ctl<QLineEdit>(k, "nachKlas"), "8");
            klick(ctl<QWidget>(k, "KlasPlus1"));
            // Checked before the saves: the editor follows the renaming at once, and the two saves
            // then have 8a to write and not 7a.
            QCOMPARE(ctl<QLineEdit>(k, "KlasNam")->text(), QStringLiteral("8a"));
            zweimalSpeichern(k);
        },
        {{"8a", "Abel", "", ""}, {"8a", "b", "AB", ""}, {"8b", "Berg", "AB", "I"}, {"8b", "a", "", ""}},
        [] { return ctl<QLineEdit>(KlassenJg::existing(), "KlasNam")->text(); }, "8a"};
    // A class teacher typed, then the classes renamed in the same window:
    // the editor's name follows, the teacher typed stays and goes with it.
    QTest::newRow("Klassenlehrer getippt, 7 -> 8") << Formfall {
        [](TestEnv &env) {
            KlassenJg *k = klasseZeigen(0);
            tippen(ctl<QLineEdit>(k, "Tut2"), "CD");
            tippen(ctl<QLineEdit>(k, "vonklas"), "7");
            tippen(ctl<QLineEdit>(k, "nachKlas"), "8");
            klick(ctl<QWidget>(k, "KlasPlus1"));
            QCOMPARE(ctl<QLineEdit>(k, "KlasNam")->text(), QStringLiteral("8a"));
            QCOMPARE(ctl<QLineEdit>(k, "Tut2")->text(), QStringLiteral("CD"));
            // The list is filled anew by the renaming, and the class that was shown is still the
            // selected one.
            QCOMPARE(ausgewaehlt(ctl<QTreeWidget>(k, "KlassLibo")), QList<int> {0});
            QCoreApplication::processEvents(); // the title's mark follows the click
            QVERIFY(k->isWindowModified());
            bild(k, QStringLiteral("klassen-7-8-getippt"));
            klick(ctl<QWidget>(k, "KlasSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList());
            QCoreApplication::processEvents();
            QVERIFY(!k->isWindowModified());
        },
        {{"8a", "Abel", "", ""}, {"8a", "b", "AB", "CD"}, {"8b", "Berg", "AB", "I"}, {"8b", "a", "", ""}},
        [] { return ctl<QLineEdit>(KlassenJg::existing(), "KlasNam")->text(); }, "8a"};
    // The class shown deleted: the editor no longer shows it, and no longer
    // offers to delete it.
    QTest::newRow("Klasse löschen") << Formfall {
        [](TestEnv &env) {
            KlassenJg *k = klasseZeigen(0);
            env.dialogs.answers << "Löschen";
            klick(ctl<QWidget>(k, "KlasLoesch"));
            // The student Abel keeps 7a as his class in the expected rows: deleting the class does
            // not touch the student.
            QCOMPARE(spalte(ctl<QTreeWidget>(k, "KlassLibo"), 0), QStringList {"7b"});
            QVERIFY(!ctl<QWidget>(k, "KlasLoesch")->isEnabled());
            bild(k, QStringLiteral("klassen-geloescht"));
        },
        {{"7a", "Abel", "", ""}, {"7b", "Berg", "AB", "I"}, {"7b", "a", "", ""}},
        [] {
            // Line edits and labels both have a "text" property, so one loop reads all four
            // without their types. Four empty texts give "|||".
            QStringList f;
            for (const char *n : {"KlasNam", "Tut1", "Tut1Lang", "KlasID"})
                f << KlassenJg::existing()->findChild<QWidget *>(QLatin1String(n))->property("text").toString();
            return f.join('|');
        },
        "|||"};
    QTest::newRow("Ordnungsbuchstaben neu eintragen, zweimal speichern") << Formfall {
        [](TestEnv &env) {
            KlassenJg *k = klasseZeigen(0);
            env.dialogs.answers << "Eintragen";
            klick(ctl<QWidget>(k, "PushButton1"));
            // The fixture gives 7a the letter b and 7b the letter a; by the order of the classes
            // they change places. The pop-up has to show a before the saves, or they would put b
            // back.
            QCOMPARE(ctl<QComboBox>(k, "PopupID")->currentText(), QStringLiteral("a"));
            zweimalSpeichern(k);
        },
        {{"7a", "Abel", "", ""}, {"7a", "a", "AB", ""}, {"7b", "Berg", "AB", "I"}, {"7b", "b", "", ""}},
        [] { return ctl<QComboBox>(KlassenJg::existing(), "PopupID")->currentText(); }, "a"};
    QTest::newRow("neuer Schüler nach einem mit Tutor und Inklusion") << Formfall {
        [](TestEnv &) {
            JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
            zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
            auto *liste = ctl<QTreeWidget>(w, "SchList");
            // Column 1 holds the surname. The search gives the item, and the click helper wants
            // its row.
            zeileKlicken(liste, liste->indexOfTopLevelItem(liste->findItems("Berg", Qt::MatchExactly, 1).value(0)));
            // Makes sure that Berg, with tutor and status "I", is in the form; otherwise an empty
            // tutor for the new student would prove nothing.
            QCOMPARE(ctl<QLineEdit>(w, "SchTutor1")->text(), QStringLiteral("AB"));
            klick(ctl<QWidget>(w, "SchNeu"));
            tippen(ctl<QLineEdit>(w, "SchName"), "Cramer");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Clara");
            tippen(ctl<QLineEdit>(w, "SchKlasse1"), "7b");
            klick(ctl<QWidget>(w, "SchSpeichern"));
        },
        {{"7a", "Abel", "", ""}, {"7a", "b", "AB", ""}, {"7b", "Berg", "AB", "I"}, {"7b", "Cramer", "", ""}, {"7b", "a", "", ""}},
        [] { return QString::number(ctl<QCheckBox>(JahrgLadenSEKI::existing(), "Status")->isChecked()); }, "0"};
}

void TestFenster::formZeigtGespeichertes()
{
    // After its own save or list action a form shows the row as stored, so
    // a second save writes nothing the first left alone; a new record
    // takes nothing of the one shown before.
    QFETCH(Formfall, fall);
    TestEnv env;
    Fixture::teacher("AB", "Herr", "Berg");
    Fixture::teacher("CD", "Frau", "Dorn");
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Fra"}});
    // The letters are the wrong way round on purpose, b for 7a and a for 7b, so that entering them
    // anew changes both rows.
    Fixture::klasse("07", "7a", "b", "AB");
    Fixture::klasse("07", "7b", "a");
    Fixture::student("07", "Abel", "Anna", "7a");
    Fixture::student("07", "Berg", "Bert", "7b", "I");
    Db::exec("UPDATE Schueler SET Tutor = 'AB' WHERE Name = 'Berg'");
    fall.ablauf(env);
    // A sequence that failed halfway has left the rows in some other state; going on would add a
    // second, misleading failure.
    if (QTest::currentTestFailed())
        return;
    // The two tables are joined to one result of four columns, with NULL read as an empty text so
    // that "not set" and "empty" compare alike. Sorted by class first, then by letter or surname.
    QCOMPARE(Fixture::rows("SELECT KlasseKurz, KlasseID, COALESCE(Tutor1, ''), COALESCE(Tutor2, '') FROM Klassen "
                           "UNION ALL SELECT Klasse, Name, COALESCE(Tutor, ''), COALESCE(Status, '') FROM Schueler "
                           "ORDER BY 1, 2"),
             fall.gespeichert);
    QCOMPARE(fall.angezeigt(), fall.erwartet);
    QCOMPARE(env.dialogs.texts().filter(QStringLiteral("Datenbankfehler")), QStringList());
}

namespace {
// The lower-secondary window on 07 with the student of that surname shown.
JahrgLadenSEKI *schuelerZeigen(const char *name)
{
    // Relies on Jhrg being 07 already, which the test function sets before the sequence runs; the
    // window then opens with its students listed.
    JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
    auto *liste = ctl<QTreeWidget>(w, "SchList");
    const QList<QTreeWidgetItem *> zeile = liste->findItems(QString::fromUtf8(name), Qt::MatchExactly, 1);
    // A missing student means a wrong fixture, and the run stops with his name instead of clicking
    // on nothing.
    if (zeile.isEmpty())
        qFatal("no student %s", name);
    zeileKlicken(liste, liste->indexOfTopLevelItem(zeile.first()));
    return w;
}


// "Schüler zusätzlich laden" of the sibling's 8 into 07, the answer given
// to the question about the form.
void zusaetzlichLaden(TestEnv &env, JahrgLadenSEKI *w, const char *antwort)
{
    // The answers are used up in this order: the first goes to the question about the form, the
    // rest to the import. With "Abbruch" the import does not start and the other three stay
    // unused.
    tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "8");
    env.dialogs.clear();
    env.dialogs.answers = QStringList {QString::fromLatin1(antwort), "Import", QDir(env.root()).filePath("SEKI/Lunaris.rbd"),
                                       "Weiter"};
    klick(ctl<QWidget>(w, "SchImport1"));
}

// The student is named as he is stored, Anna, although the form says Anne by then.
const QString vornameFrage = QStringLiteral("Die Eingaben (die Angaben des Schülers Abel, Anna) sind noch nicht gespeichert.");

// The student form of the lower-secondary window.
QString form(QWidget *w)
{
    // Surname, first name, class and tutor in this order; an empty form reads "|||".
    QStringList f;
    for (const char *n : {"SchName", "SchVorname", "SchKlasse1", "SchTutor1"})
        f << ctl<QLineEdit>(w, n)->text();
    return f.join('|');
}
} // namespace

void TestFenster::eingabenUeberAenderungen_data()
{
    QTest::addColumn<Formfall>("fall");
    // Stored afterwards: each student's surname, first name, class, tutor.
    const QList<QVariantList> vorher {{"Abel", "Anna", "7a", "ALT"}, {"Berg", "Bernd", "7b", ""}};
    // "Abbruch" stops the loading, not just the question: no student is added, and the form keeps
    // Anne while Anna stays stored.
    QTest::newRow("Schüler zusätzlich laden, Vorname getippt, Abbruch") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Anne");
            zusaetzlichLaden(env, w, "Abbruch");
            QCOMPARE(env.dialogs.texts(), QStringList {vornameFrage});
            QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList {"Abel", "Berg"}));
        },
        vorher, [] { return form(JahrgLadenSEKI::existing()); }, "Abel|Anne|7a|ALT"};
    // The input is stored first and the sibling's Cohn comes in after it; the form is empty
    // afterwards.
    QTest::newRow("Schüler zusätzlich laden, Vorname getippt, Speichern") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Anne");
            zusaetzlichLaden(env, w, "Speichern");
            QCOMPARE(env.dialogs.texts().value(0), vornameFrage);
            QCOMPARE(spalte(ctl<QTreeWidget>(w, "SchList"), 1), (QStringList {"Abel", "Berg", "Cohn"}));
        },
        {{"Abel", "Anne", "7a", "ALT"}, {"Berg", "Bernd", "7b", ""}, {"Cohn", "Carl", "8a", ""}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    // The input goes and the loading goes on, so Anna stays stored and Cohn is added.
    QTest::newRow("Schüler zusätzlich laden, Vorname getippt, Verwerfen") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Anne");
            zusaetzlichLaden(env, w, "Verwerfen");
            QCOMPARE(env.dialogs.texts().value(0), vornameFrage);
        },
        {{"Abel", "Anna", "7a", "ALT"}, {"Berg", "Bernd", "7b", ""}, {"Cohn", "Carl", "8a", ""}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    // A single field is enough to count as input, even the class without a name. The message
    // speaks of a new student, as there is no stored name to give.
    QTest::newRow("neuer Schüler, nur die Klasse getippt, anderer Schüler, Abbruch") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
            klick(ctl<QWidget>(w, "SchNeu"));
            tippen(ctl<QLineEdit>(w, "SchKlasse1"), "7b");
            env.dialogs.clear();
            env.dialogs.answers << "Abbruch";
            // The click on Berg is refused by the answer: the form must not change to him, or the
            // class typed would be lost.
            zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 1);
            QCOMPARE(env.dialogs.texts(),
                     QStringList {"Die Eingaben (die Angaben eines neuen Schülers) sind noch nicht gespeichert."});
        },
        vorher, [] { return form(JahrgLadenSEKI::existing()); }, "||7b|"};
    QTest::newRow("neuer Schüler, nur der Vorname getippt, anderer Schüler, Abbruch") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
            klick(ctl<QWidget>(w, "SchNeu"));
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Clara");
            env.dialogs.clear();
            env.dialogs.answers << "Abbruch";
            zeileKlicken(ctl<QTreeWidget>(w, "SchList"), 1);
            QCOMPARE(env.dialogs.texts(),
                     QStringList {"Die Eingaben (die Angaben eines neuen Schülers) sind noch nicht gespeichert."});
        },
        vorher, [] { return form(JahrgLadenSEKI::existing()); }, "|Clara||"};
    // A tutor is a teacher of the register: one it lacks (his teacher
    // deleted meanwhile) is refused and named, the input stays; one typed
    // in another letter case is stored as the register spells it.
    const QString ohneLehrer = QStringLiteral("Das Lehrerkürzel HAN gibt es nicht in der Lehrerliste. Es wurde nichts gespeichert.");
    QTest::newRow("Tutor ohne Lehrer getippt") << Formfall {
        [ohneLehrer](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Berg");
            tippen(ctl<QLineEdit>(w, "SchTutor1"), "HAN");
            env.dialogs.clear();
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList {ohneLehrer});
        },
        vorher, [] { return form(JahrgLadenSEKI::existing()); }, "Berg|Bernd|7b|HAN"};
    QTest::newRow("neuer Schüler mit Tutor ohne Lehrer") << Formfall {
        [ohneLehrer](TestEnv &env) {
            JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
            klick(ctl<QWidget>(w, "SchNeu"));
            tippen(ctl<QLineEdit>(w, "SchName"), "Cramer");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Clara");
            tippen(ctl<QLineEdit>(w, "SchTutor1"), "HAN");
            env.dialogs.clear();
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList {ohneLehrer});
        },
        vorher, [] { return form(JahrgLadenSEKI::existing()); }, "Cramer|Clara||HAN"};
    // The code is typed as "bra" and stored as "BRA", so a later comparison or rename by code
    // finds it.
    QTest::newRow("Tutor klein getippt") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Berg");
            tippen(ctl<QLineEdit>(w, "SchTutor1"), "bra");
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList());
        },
        {{"Abel", "Anna", "7a", "ALT"}, {"Berg", "Bernd", "7b", "BRA"}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    // Two fields in one save, the first valid and the second not: nothing may be stored, not even
    // the valid one.
    QTest::newRow("Klassenlehrer ohne Lehrer und klein getippt") << Formfall {
        [ohneLehrer](TestEnv &env) {
            KlassenJg *k = klasseZeigen(1);
            tippen(ctl<QLineEdit>(k, "Tut1"), "bra");
            tippen(ctl<QLineEdit>(k, "Tut2"), "HAN");
            env.dialogs.clear();
            klick(ctl<QWidget>(k, "KlasSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList {ohneLehrer});
            QCOMPARE(Fixture::rows("SELECT COALESCE(Tutor1, ''), COALESCE(Tutor2, '') FROM Klassen WHERE KlasseKurz = '7b'"),
                     (QList<QVariantList> {{"", ""}}));
            // With the unknown code taken out the same form can be saved; the first tutor did not
            // have to be typed again.
            tippen(ctl<QLineEdit>(k, "Tut2"), "");
            klick(ctl<QWidget>(k, "KlasSpeichern"));
            // The record was not cleared in between, so the one text is still the refusal of
            // before and the second save added none.
            QCOMPARE(env.dialogs.texts(), QStringList {ohneLehrer});
            QCOMPARE(Fixture::rows("SELECT Tutor1, COALESCE(Tutor2, '') FROM Klassen WHERE KlasseKurz = '7b'"),
                     (QList<QVariantList> {{"BRA", ""}}));
        },
        vorher, [] { return ctl<QLineEdit>(KlassenJg::existing(), "Tut1")->text(); }, "BRA"};
    // The typed code is not stored anywhere yet, so the rename has to reach it in the form. BRA is
    // gone from the register by the time of the save and would be refused.
    QTest::newRow("neuer Schüler, Tutor getippt, dann umbenannt") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
            klick(ctl<QWidget>(w, "SchNeu"));
            tippen(ctl<QLineEdit>(w, "SchName"), "Cramer");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Clara");
            tippen(ctl<QLineEdit>(w, "SchKlasse1"), "7b");
            tippen(ctl<QLineEdit>(w, "SchTutor1"), "BRA");
            Lehrerseite::umbenennen(env, "BRA", "BRN");
            QCOMPARE(form(w), QStringLiteral("Cramer|Clara|7b|BRN"));
            klick(ctl<QWidget>(w, "SchSpeichern"));
        },
        {{"Abel", "Anna", "7a", "ALT"}, {"Berg", "Bernd", "7b", ""}, {"Cramer", "Clara", "7b", "BRN"}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    // The stored tutor is ALT, the typed one BRA, and BRA is renamed. The change does not touch
    // the stored row, yet the input has to follow.
    QTest::newRow("Tutor über einen anderen getippt, dann umbenannt") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            tippen(ctl<QLineEdit>(w, "SchTutor1"), "BRA");
            Lehrerseite::umbenennen(env, "BRA", "BRN");
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList());
        },
        {{"Abel", "Anna", "7a", "BRN"}, {"Berg", "Bernd", "7b", ""}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    QTest::newRow("Tutor im Klassenfenster getippt, dann umbenannt") << Formfall {
        [](TestEnv &env) {
            KlassenJg *k = klasseZeigen(1);
            tippen(ctl<QLineEdit>(k, "Tut2"), "BRA");
            Lehrerseite::umbenennen(env, "BRA", "BRN");
            // The full name beside the code is still found, since the field already holds the new
            // code.
            QCOMPARE(ctl<QLineEdit>(k, "Tut2Lang")->text(), QStringLiteral("Herr Braun"));
            klick(ctl<QWidget>(k, "KlasSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList());
            QCOMPARE(Fixture::rows("SELECT Tutor2 FROM Klassen WHERE KlasseKurz = '7b'"), QList<QVariantList> {{"BRN"}});
        },
        vorher, [] { return ctl<QLineEdit>(KlassenJg::existing(), "Tut2")->text(); }, "BRN"};
    // A form without input simply shows the stored row anew, and following the change must not
    // make it count as edited.
    QTest::newRow("Formular ohne Eingabe, 7 -> 8 im Klassenfenster") << Formfall {
        [](TestEnv &) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            KlassenJg *k = KlassenJg::instance();
            tippen(ctl<QLineEdit>(k, "vonklas"), "7");
            tippen(ctl<QLineEdit>(k, "nachKlas"), "8");
            klick(ctl<QWidget>(k, "KlasPlus1"));
            QCOMPARE(form(w), QStringLiteral("Abel|Anna|8a|ALT"));
        },
        {{"Abel", "Anna", "8a", "ALT"}, {"Berg", "Bernd", "8b", ""}},
        [] { return ScopeGuard::of(JahrgLadenSEKI::existing())->ungespeichert(); }, ""};
    QTest::newRow("Formular ohne Eingabe, Lehrer umbenannt") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            Lehrerseite::umbenennen(env, "ALT", "ALN");
            QCOMPARE(form(w), QStringLiteral("Abel|Anna|7a|ALN"));
        },
        {{"Abel", "Anna", "7a", "ALN"}, {"Berg", "Bernd", "7b", ""}},
        [] { return ScopeGuard::of(JahrgLadenSEKI::existing())->ungespeichert(); }, ""};
    // The change is made by the data functions without a window, as if it came from elsewhere in
    // the program.
    QTest::newRow("Vorname getippt, 7 -> 8 anderswo") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Anne");
            env.dialogs.clear();
            QVERIFY(KlassenDaten::umbenennen("07", "7", "8"));
            // Input and change are in different fields: Anne stays as typed, and the class goes
            // from 7a to 8a.
            QCOMPARE(form(w), QStringLiteral("Abel|Anne|8a|ALT"));
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList());
        },
        {{"Abel", "Anne", "8a", "ALT"}, {"Berg", "Bernd", "8b", ""}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    // A class typed in the form, then the classes renamed in the classes
    // window: the typed class follows as a stored one, and the save stores
    // it without a question; for a student shown and for a new one.
    QTest::newRow("Klasse getippt, 7 -> 8 im Klassenfenster") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            tippen(ctl<QLineEdit>(w, "SchKlasse1"), "7b");
            env.dialogs.clear();
            KlassenJg *k = KlassenJg::instance();
            tippen(ctl<QLineEdit>(k, "vonklas"), "7");
            tippen(ctl<QLineEdit>(k, "nachKlas"), "8");
            klick(ctl<QWidget>(k, "KlasPlus1"));
            // 7b was typed over the stored 7a. Renamed it is 8b and not 8a: the typed text is
            // carried over, not replaced by the row's class.
            QCOMPARE(form(w), QStringLiteral("Abel|Anna|8b|ALT"));
            QCoreApplication::processEvents();
            // The input still counts as unsaved after the renaming; without the mark the user
            // would not see that there is something to store.
            QVERIFY(w->isWindowModified());
            bild(w, QStringLiteral("schuelerformular-7-8"));
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList());
        },
        {{"Abel", "Anna", "8b", "ALT"}, {"Berg", "Bernd", "8b", ""}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    QTest::newRow("neuer Schüler, Klasse getippt, 7 -> 8 im Klassenfenster") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = JahrgLadenSEKI::instance();
            klick(ctl<QWidget>(w, "SchNeu"));
            tippen(ctl<QLineEdit>(w, "SchName"), "Cramer");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Clara");
            tippen(ctl<QLineEdit>(w, "SchKlasse1"), "7b");
            env.dialogs.clear();
            KlassenJg *k = KlassenJg::instance();
            tippen(ctl<QLineEdit>(k, "vonklas"), "7");
            tippen(ctl<QLineEdit>(k, "nachKlas"), "8");
            klick(ctl<QWidget>(k, "KlasPlus1"));
            // A new student has no stored row to follow, so here the renaming works on the form's
            // text alone.
            QCOMPARE(form(w), QStringLiteral("Cramer|Clara|8b|"));
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(), QStringList());
        },
        {{"Abel", "Anna", "8a", "ALT"}, {"Berg", "Bernd", "8b", ""}, {"Cramer", "Clara", "8b", ""}},
        [] { return form(JahrgLadenSEKI::existing()); }, "|||"};
    QTest::newRow("dieselbe Änderung zweimal, während die Eingabe steht") << Formfall {
        [](TestEnv &env) {
            JahrgLadenSEKI *w = schuelerZeigen("Abel");
            tippen(ctl<QLineEdit>(w, "SchVorname"), "Anne");
            env.dialogs.clear();
            // Looked up once by the original surname, which the loop is about to change; the
            // number stays the same.
            const qint64 nr = Db::scalar("SELECT SchNummer FROM Schueler WHERE Name = 'Abel'").toLongLong();
            for (const char *name : {"Abelt", "Abeltz"}) {
                // Read again in each round, together with the state passed to aendern, so the
                // second change starts from what the first one stored.
                SchuelerDaten::Schueler s = *SchuelerDaten::finde(nr, "07");
                s.name = QString::fromLatin1(name);
                QVERIFY(SchuelerDaten::aendern("07", s, SchuelerDaten::formular("07", nr)));
            }
            // Two changes and one message: while the input stands, the same kind of change is not
            // announced again. The student is called by the name that was loaded, Abel.
            QCOMPARE(env.dialogs.texts(),
                     QStringList {"Inzwischen wurde an anderer Stelle geändert: die Schüler und Klassen des Jahrgangs 07. "
                                  "Ihre Eingabe (die Angaben des Schülers Abel, Anna) ist noch nicht gespeichert und "
                                  "bleibt stehen; beim Speichern wird „Neu laden“ angeboten."});
            env.dialogs.clear();
            env.dialogs.answers << "Abbruch";
            // A surname changed elsewhere cannot be merged as a renamed class can, so the save is
            // refused; "Abeltz" stays stored and the form keeps Abel and Anne.
            klick(ctl<QWidget>(w, "SchSpeichern"));
            QCOMPARE(env.dialogs.texts(),
                     QStringList {"Inzwischen wurde an anderer Stelle geändert: die Schüler und Klassen des Jahrgangs 07. "
                                  "Es wurde nichts gespeichert. Soll das Fenster neu geladen werden?"});
        },
        {{"Abeltz", "Anna", "7a", "ALT"}, {"Berg", "Bernd", "7b", ""}},
        [] { return form(JahrgLadenSEKI::existing()); }, "Abel|Anne|7a|ALT"};
}

void TestFenster::eingabenUeberAenderungen()
{
    // What the user typed into a year-group window meets the window's own
    // steps and changes made elsewhere: it is asked about, or taken along
    // (a renamed tutor code renamed in it), or kept and named; a form that
    // holds nothing shows what is stored at once.
    QFETCH(Formfall, fall);
    TestEnv env;
    // The sibling's file gets a year group 8 for the cases that load from it. The object is a
    // temporary that ends with this statement, before a window opens the file.
    GeschwisterFixture::Datei(GeschwisterFixture::seki(QDir(env.root()).filePath("SEKI/Lunaris.rbd")))
        .sql("INSERT INTO Jahrgaenge (Jahrgang) VALUES ('8')");
    Fixture::teacher("ALT", "Frau", "Alt");
    Fixture::teacher("BRA", "Herr", "Braun");
    Fixture::yearGroup("07", "07", {{"JahrgWP12", "Fra"}});
    Fixture::klasse("07", "7a", "a");
    Fixture::klasse("07", "7b", "b");
    Fixture::student("07", "Abel", "Anna", "7a");
    Fixture::student("07", "Berg", "Bernd", "7b");
    Db::exec("UPDATE Schueler SET Tutor = 'ALT' WHERE Name = 'Abel'");
    // Has to stand before the sequence, since the windows it opens take their year group from
    // here.
    Jhrg = "07";
    fall.ablauf(env);
    if (QTest::currentTestFailed())
        return;
    // Sorted by SchNummer, so students added by a case come after Abel and Berg. Rows without a
    // surname are left out.
    QCOMPARE(Fixture::rows("SELECT Name, Vorname, Klasse, COALESCE(Tutor, '') FROM Schueler WHERE Name <> '' "
                           "ORDER BY SchNummer"),
             fall.gespeichert);
    QCOMPARE(fall.angezeigt(), fall.erwartet);
    QCOMPARE(env.dialogs.texts().filter(QStringLiteral("Datenbankfehler")), QStringList());
}

namespace {
// The buttons of the upper-secondary window that serve every year group,
// as far as the user sees them.
QString jahrgangsKnoepfe(JahrgLadenOSt *w)
{
    // Hidden buttons are left out, so the text is what the user can read; a button that disappears
    // shortens it and fails the comparison.
    QStringList out;
    for (const char *name : {"JgNeu", "Archivladen1"})
        if (ctl<QPushButton>(w, QLatin1String(name))->isVisible())
            out << ctl<QPushButton>(w, QLatin1String(name))->text();
    return out.join(QStringLiteral(", "));
}

// "neuer Jahrgang", a name, "Ohne Datenübernahme:" and "Weiter": the new
// year group's stored stage.
QString neuerJahrgang(TestEnv &env, JahrgLadenOSt *w, const QString &name)
{
    klick(ctl<QWidget>(w, "JgNeu"));
    auto *feld = ctl<QLineEdit>(w, "JgBezeichnung");
    // Given back as text instead of ending the test, so that the failure shows the reason beside
    // the button captions.
    if (!feld->isVisible())
        return QStringLiteral("kein Namensfeld");
    tippen(feld, name);
    env.dialogs.answers << "Weiter";
    klick(ctl<QWidget>(w, "DateiAnlegen"));
    // Read by the name just typed: a year group that was not made gives an empty text here, which
    // matches no expected stage.
    return Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = ?", {name}).toString();
}

// The question "SchLoeschen" asks for the rows clicked (Ctrl for more),
// answered "Abbruch".
QString loeschfrage(TestEnv &env, QWidget *w, const QList<int> &zeilen)
{
    // The first click selects its row alone, the further ones with Ctrl are added to it.
    auto *liste = ctl<QTreeWidget>(w, "SchList");
    for (int i = 0; i < zeilen.size(); ++i)
        zeileKlicken(liste, zeilen.at(i), i > 0 ? Qt::ControlModifier : Qt::NoModifier);
    // The messages from opening the window go, so the last text is the question itself. It is
    // answered "Abbruch", because the test also checks that no student is missing afterwards.
    env.dialogs.clear();
    env.dialogs.answers << "Abbruch";
    klick(ctl<QWidget>(w, "SchLoeschen"));
    return env.dialogs.lastText();
}
} // namespace

void TestFenster::zeigtWasGemeintIst_data()
{
    // Year group 9 (lower secondary, class 9a: Abel, Berg) and S1 (main
    // phase: Zorn without a class).
    QTest::addColumn<Sichtfall>("ablauf");
    QTest::addColumn<QString>("erwartet");
    // With a lower-secondary year group current the window still has to offer "neuer Jahrgang",
    // and what it makes is of the main phase, not of the stage of the current one.
    QTest::newRow("Oberstufenfenster bei einem SEK-I-Jahrgang: neuer Jahrgang")
        << Sichtfall([](TestEnv &env) {
               waehleImStartfenster("9");
               JahrgLadenOSt *w = JahrgLadenOSt::instance();
               return jahrgangsKnoepfe(w) + " | " + neuerJahrgang(env, w, "S2");
           })
        << "neuer Jahrgang, Sicherungskopie reaktivieren | Studienstufe";
    // The same expectation reached the other way: the window opens on S1 and the lower-secondary
    // year group is chosen in its own list.
    QTest::newRow("Oberstufenfenster, SEK-I-Jahrgang in der Liste gewählt")
        << Sichtfall([](TestEnv &env) {
               waehleImStartfenster("S1");
               JahrgLadenOSt *w = JahrgLadenOSt::instance();
               auto *liste = ctl<QTreeWidget>(w, "JgList");
               zeileKlicken(liste, liste->indexOfTopLevelItem(liste->findItems("9", Qt::MatchExactly).value(0)));
               return jahrgangsKnoepfe(w) + " | " + neuerJahrgang(env, w, "V2");
           })
        << "neuer Jahrgang, Sicherungskopie reaktivieren | Studienstufe";
    // Both labels would be joined with a blank if both were visible. The result "Jahrgang 9"
    // therefore also says that KlasID is hidden.
    QTest::newRow("Klassenfenster: der Jahrgang bei einer Klasse")
        << Sichtfall([](TestEnv &) {
               waehleImStartfenster("9");
               QWidget *k = Routing::bringUp(Routing::menuRoute("JgKlassen"));
               zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
               QStringList zeile;
               for (const char *name : {"Jga", "KlasID"})
                   if (ctl<QLabel>(k, QLatin1String(name))->isVisible())
                       zeile << ctl<QLabel>(k, QLatin1String(name))->text().trimmed();
               return zeile.join(QLatin1Char(' '));
           })
        << "Jahrgang 9";
    // Row 1 is Berg. The question gives name, number and class, enough to tell two students of one
    // name apart.
    QTest::newRow("SEK-I-Fenster: einen Schüler löschen")
        << Sichtfall([](TestEnv &env) {
               waehleImStartfenster("9");
               return loeschfrage(env, JahrgLadenSEKI::instance(), {1});
           })
        << "Soll der Schüler Berg, Bernd (Nr. 2, Klasse 9a) aus dem Jahrgang 9 wirklich gelöscht werden?";
    QTest::newRow("SEK-I-Fenster: zwei Schüler löschen")
        << Sichtfall([](TestEnv &env) {
               waehleImStartfenster("9");
               return loeschfrage(env, JahrgLadenSEKI::instance(), {0, 1});
           })
        << "Sollen die 2 Schüler Abel, Anna (Nr. 1, Klasse 9a) und Berg, Bernd (Nr. 2, Klasse 9a) aus dem Jahrgang 9 "
           "wirklich gelöscht werden?";
    // Zorn has no class, so the bracket holds the number alone and no empty "Klasse".
    QTest::newRow("Oberstufenfenster: einen Schüler löschen")
        << Sichtfall([](TestEnv &env) {
               waehleImStartfenster("S1");
               return loeschfrage(env, JahrgLadenOSt::instance(), {0});
           })
        << "Soll der Schüler Zorn, Zoe (Nr. 3) aus dem Jahrgang S1 wirklich gelöscht werden?";
}

// What the user reads names what is meant: the upper-secondary window's
// year-group buttons whatever year group is shown, the classes window's
// year group, the student a question would delete.
void TestFenster::zeigtWasGemeintIst()
{
    QFETCH(Sichtfall, ablauf);
    QFETCH(QString, erwartet);
    TestEnv env;
    Fixture::yearGroup("9", "09");
    Fixture::klasse("9", "9a", "a");
    // The order of these calls gives the numbers 1, 2 and 3 that the expected questions name; a
    // student stored in between would shift them.
    Fixture::student("9", "Abel", "Anna", "9a");
    Fixture::student("9", "Berg", "Bernd", "9a");
    Fixture::yearGroup("S1", "Studienstufe");
    Fixture::student("S1", "Zorn", "Zoe");
    const QStringList vorher = Fixture::snapshot("Schueler");
    QCOMPARE(ablauf(env), erwartet);
    // Holds for every row of the table: reading what is shown, and breaking off a deletion, leaves
    // the students as they were.
    QCOMPARE(Fixture::snapshot("Schueler"), vorher);
}

// Defines main() with the application object the widgets need, so the file is a program of its
// own. The include after it is the generated meta-object code, needed because the class with
// Q_OBJECT stands in a source file.
QTEST_MAIN(TestFenster)
#include "tst_fenster.moc"
