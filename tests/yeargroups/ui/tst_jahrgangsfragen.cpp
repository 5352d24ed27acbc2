// What the user is asked before an import or a delete names what it acts
// on: the year group the rows go into or come from, the student with his
// number and class, in both year-group windows and in every choice window
// of both stages. The year-group lists keep one order, in every window and
// across a restart, a phase change and a new year group, and a click on a
// row chooses the year group it shows. "neuer Jahrgang" starts without the
// stage of the year group made before.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "app/ui/ungespeichert/alle.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "yeargroups/ui/zwillingsschule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace globalsModule;
using namespace Bedienung;

// Drives the program up to a question; its text.
using Frage = std::function<QString(TestEnv &)>;
Q_DECLARE_METATYPE(Frage)

class TestJahrgangsfragen : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void fragenNennenWasSieBetreffen_data();
    void fragenNennenWasSieBetreffen();
    void eineOrdnungInJederListe();
    void importInDenJahrgangDerFrage();
    void neuerJahrgangOhneAlteStufe_data();
    void neuerJahrgangOhneAlteStufe();
    void loeschenImJahrgangDerFrage_data();
    void loeschenImJahrgangDerFrage();
};

namespace {

// The program ends and starts again on the same file.
void neuStarten(TestEnv &env)
{
    Ungespeichert::alleSchliessen();
    env.closeDatabase();
    TestEnv::resetModules();
    env.openDatabase(env.dbPath());
}

// The first question a click asks, answered "Abbruch" (or the only button).
QString frageBeim(TestEnv &env, QWidget *knopf)
{
    env.dialogs.clear();
    env.dialogs.answers.clear();
    klick(knopf);
    for (const ScriptedDialogs::Shown &s : env.dialogs.shown)
        if (s.kind == QLatin1String("ask"))
            return s.text;
    return QStringLiteral("keine Frage: ") + env.dialogs.texts().join(QStringLiteral(" | "));
}

QTreeWidget *liste(QWidget *w, const char *name = "JgList") { return ctl<QTreeWidget>(w, QLatin1String(name)); }

// The window of the year group chosen in the start window, showing it.
JahrgLadenOSt *oberstufe(const QString &jahrgang)
{
    waehleImStartfenster(jahrgang);
    return JahrgLadenOSt::instance();
}

JahrgLadenSEKI *sekI(const QString &jahrgang)
{
    waehleImStartfenster(jahrgang);
    return JahrgLadenSEKI::instance();
}

// The students of the numbers selected in a year-group window's list.
void schuelerWaehlen(QWidget *w, const QList<qint64> &nummern)
{
    QTreeWidget *l = liste(w, "SchList");
    l->clearSelection();
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (nummern.contains(l->topLevelItem(i)->text(0).toLongLong()))
            l->topLevelItem(i)->setSelected(true);
}

// A choice window as its button in the start window brings it up.
QWidget *wahlfenster(const QString &jahrgang, int bereich)
{
    waehleImStartfenster(jahrgang);
    return Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), bereich));
}

QString wahlimport(TestEnv &env, const QString &jahrgang, int bereich, const char *knopf = "WahlImport")
{
    QWidget *w = wahlfenster(jahrgang, bereich);
    return w ? frageBeim(env, ctl<QWidget>(w, QLatin1String(knopf))) : QStringLiteral("kein Fenster");
}

QString eingetragen(const QString &wahlen, const QString &jahrgang)
{
    return QStringLiteral("Sollen %1 bei allen Schülern des Jahrgangs %2 wirklich eingetragen werden?").arg(wahlen, jahrgang);
}

// Every year-group list and menu of the program, one line each.
QStringList alleListen()
{
    QStringList out;
    out << spalte(Startfenster::instance()->JgList, 0).join(QStringLiteral(", "));
    out << spalte(liste(JahrgLadenOSt::instance()), 0).join(QStringLiteral(", "));
    out << spalte(liste(JahrgLadenSEKI::instance()), 0).join(QStringLiteral(", "));
    if (!LehrerFaecher::existing())
        MenuCommands::run(QStringLiteral("Faecher"));
    QStringList menu;
    for (QAction *a : ctl<QToolButton>(LehrerFaecher::existing(), "Jahrgangswahl")->menu()->actions())
        if (!a->text().isEmpty())
            menu << a->text();
    out << menu.join(QStringLiteral(", "));
    return out;
}

// Each row of the list clicked in turn chooses the year group it shows:
// what does not, as "Zeile 1: V27 wählt S2".
QString klickWaehltDieZeile(QWidget *w)
{
    QTreeWidget *l = liste(w);
    QStringList falsch;
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        const QString zeile = l->topLevelItem(i)->text(0);
        zeileKlicken(l, i);
        const QString gewaehlt = qobject_cast<JahrgLadenOSt *>(w) ? qobject_cast<JahrgLadenOSt *>(w)->scope().jahrgang()
                                                                  : qobject_cast<JahrgLadenSEKI *>(w)->scope().jahrgang();
        if (Jhrg != zeile || gewaehlt != zeile)
            falsch << QStringLiteral("Zeile %1: %2 wählt %3 (Fenster %4)").arg(i).arg(zeile, Jhrg, gewaehlt);
    }
    return falsch.join(QStringLiteral("; "));
}

} // namespace

void TestJahrgangsfragen::cleanup() { Ungespeichert::alleSchliessen(); }

void TestJahrgangsfragen::fragenNennenWasSieBetreffen_data()
{
    QTest::addColumn<Frage>("ablauf");
    QTest::addColumn<QString>("erwartet");

    // The upper-secondary window.
    QTest::newRow("Oberstufe: Schüler des Jahrgangs laden (neuer Jahrgang)")
        << Frage([](TestEnv &env) {
               JahrgLadenOSt *w = oberstufe("S2");
               klick(ctl<QWidget>(w, "JgNeu"));
               tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "S3");
               return frageBeim(env, ctl<QWidget>(w, "SchImport"));
           })
        << "Sollen Jahrgangsdaten wirklich in den Jahrgang S3 importiert werden?";
    QTest::newRow("Oberstufe: Schüler zusätzlich laden")
        << Frage([](TestEnv &env) {
               JahrgLadenOSt *w = oberstufe("S2");
               tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "S1");
               return frageBeim(env, ctl<QWidget>(w, "SchImport1"));
           })
        << "Sollen Schülerdaten wirklich in den Jahrgang S2 importiert werden?";
    QTest::newRow("Oberstufe: Schüler zusätzlich laden, ein anderer Name im Namensfeld")
        << Frage([](TestEnv &env) {
               JahrgLadenOSt *w = oberstufe("S2");
               tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "V27");
               tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "S1");
               return frageBeim(env, ctl<QWidget>(w, "SchImport1"));
           })
        << "Sollen Schülerdaten wirklich in den Jahrgang S2 importiert werden?";
    QTest::newRow("Oberstufe: Schülerimport (Textdat.), in der Liste gewählt")
        << Frage([](TestEnv &env) {
               JahrgLadenOSt *w = oberstufe("S2");
               zeileKlicken(liste(w), liste(w)->indexOfTopLevelItem(liste(w)->findItems("V27", Qt::MatchExactly).value(0)));
               return frageBeim(env, ctl<QWidget>(w, "SchImport2"));
           })
        << "Sollen Schülerdaten wirklich in den Jahrgang V27 importiert werden?";
    QTest::newRow("Oberstufe: Jahrgang löschen")
        << Frage([](TestEnv &env) { return frageBeim(env, ctl<QWidget>(oberstufe("V27"), "JgLoeschen")); })
        << "Soll der Jahrgang V27 wirklich gelöscht werden?";
    QTest::newRow("Oberstufe: Vorstufe löschen")
        << Frage([](TestEnv &env) { return frageBeim(env, ctl<QWidget>(oberstufe("V27"), "JgNeu11")); })
        << "Sollen die Wahlen, Kurse und Kurszuordnungen der Vorstufe des Jahrgangs V27 wirklich gelöscht werden?";
    QTest::newRow("Oberstufe: einen von zwei Schülern eines Namens löschen")
        << Frage([](TestEnv &env) {
               JahrgLadenOSt *w = oberstufe("S2");
               schuelerWaehlen(w, {3});
               return frageBeim(env, ctl<QWidget>(w, "SchLoeschen"));
           })
        << "Soll der Schüler Otto, Elias (Nr. 3) aus dem Jahrgang S2 wirklich gelöscht werden?";

    // The lower-secondary window.
    QTest::newRow("SEK I: Schüler des Jahrg. laden (neuer Jahrgang)")
        << Frage([](TestEnv &env) {
               JahrgLadenSEKI *w = sekI("07");
               klick(ctl<QWidget>(w, "JgNeu"));
               tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "08");
               ctl<QComboBox>(w, "KlasseStufe")->setCurrentText("08");
               return frageBeim(env, ctl<QWidget>(w, "SchImport"));
           })
        << "Sollen Jahrgangsdaten wirklich in den Jahrgang 08 importiert werden?";
    QTest::newRow("SEK I: Schüler zusätzlich laden")
        << Frage([](TestEnv &env) {
               JahrgLadenSEKI *w = sekI("07");
               tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "7");
               return frageBeim(env, ctl<QWidget>(w, "SchImport1"));
           })
        << "Sollen Schülerdaten wirklich in den Jahrgang 07 importiert werden?";
    QTest::newRow("SEK I: Jahrgang löschen")
        << Frage([](TestEnv &env) { return frageBeim(env, ctl<QWidget>(sekI("07"), "JgLoeschen")); })
        << "Soll der Jahrgang 07 wirklich gelöscht werden?";
    QTest::newRow("SEK I: einen von zwei Schülern eines Namens löschen")
        << Frage([](TestEnv &env) {
               JahrgLadenSEKI *w = sekI("07");
               schuelerWaehlen(w, {6});
               return frageBeim(env, ctl<QWidget>(w, "SchLoeschen"));
           })
        << "Soll der Schüler Otto, Elias (Nr. 6, Klasse 7b) aus dem Jahrgang 07 wirklich gelöscht werden?";
    QTest::newRow("SEK I: beide Schüler eines Namens löschen")
        << Frage([](TestEnv &env) {
               JahrgLadenSEKI *w = sekI("07");
               schuelerWaehlen(w, {5, 6});
               return frageBeim(env, ctl<QWidget>(w, "SchLoeschen"));
           })
        << "Sollen die 2 Schüler Otto, Elias (Nr. 5, Klasse 7a) und Otto, Elias (Nr. 6, Klasse 7b) aus dem Jahrgang 07 "
           "wirklich gelöscht werden?";

    // Every choice import of both stages.
    const QString wahlen = QStringLiteral("die Wahlen");
    QTest::newRow("Wahlimport SEK I, Bereich 1/2") << Frage([](TestEnv &env) { return wahlimport(env, "07", 1); })
                                                   << eingetragen(wahlen, "07");
    QTest::newRow("Wahlimport SEK I, Bereich 3/4") << Frage([](TestEnv &env) { return wahlimport(env, "07", 2); })
                                                   << eingetragen(wahlen, "07");
    QTest::newRow("Wahlimport SEK I, großer Bereich") << Frage([](TestEnv &env) { return wahlimport(env, "07", 3); })
                                                      << eingetragen(wahlen, "07");
    QTest::newRow("Wahlimport SEK I, A1") << Frage([](TestEnv &env) { return wahlimport(env, "07", 4); })
                                          << eingetragen("die A 1-Wahlen", "07");
    QTest::newRow("Wahlimport SEK I, A2") << Frage([](TestEnv &env) { return wahlimport(env, "07", 4, "WahlImport1"); })
                                          << eingetragen("die A2-Wahlen", "07");
    QTest::newRow("Wahlimport Studienstufe") << Frage([](TestEnv &env) { return wahlimport(env, "S2", 3); })
                                             << eingetragen(wahlen, "S2");
    QTest::newRow("Wahlimport Vorstufe") << Frage([](TestEnv &env) { return wahlimport(env, "V27", 3); })
                                         << eingetragen(wahlen, "V27");
    QTest::newRow("Wahlimport Sport") << Frage([](TestEnv &env) { return wahlimport(env, "S2", 7); })
                                      << eingetragen(wahlen, "S2");
    QTest::newRow("Wahlimport Profile") << Frage([](TestEnv &env) { return wahlimport(env, "S2", 8); })
                                        << eingetragen(wahlen, "S2");
}

// "Abbruch" at the question: nothing changes.
void TestJahrgangsfragen::fragenNennenWasSieBetreffen()
{
    QFETCH(Frage, ablauf);
    QFETCH(QString, erwartet);
    TestEnv env;
    Zwillingsschule::anlegen();
    QStringList vorher;
    for (const char *t : {"Jahrgaenge", "Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        vorher << Fixture::snapshot(QLatin1String(t));
    QCOMPARE(ablauf(env), erwartet);
    QStringList nachher;
    for (const char *t : {"Jahrgaenge", "Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II"})
        nachher << Fixture::snapshot(QLatin1String(t));
    QCOMPARE(nachher, vorher);
}

// One order in every year-group list and menu, whatever the order the year
// groups were made in; the same after a restart, the turn to the main
// phase and a new year group; a click on a row chooses the year group it
// shows.
void TestJahrgangsfragen::eineOrdnungInJederListe()
{
    TestEnv env;
    Zwillingsschule::anlegen(); // made V27, S2, 07
    const auto ueberall = [](const QString &ordnung) { return QStringList(4, ordnung); };
    QCOMPARE(alleListen(), ueberall("07, S2, V27"));

    neuStarten(env);
    QCOMPARE(alleListen(), ueberall("07, S2, V27"));
    QCOMPARE(klickWaehltDieZeile(JahrgLadenOSt::instance()), QString());
    QCOMPARE(klickWaehltDieZeile(JahrgLadenSEKI::instance()), QString());

    // "Vorstufe -> Studienstufe" on V27.
    JahrgLadenOSt *w = oberstufe("V27");
    env.dialogs.answers = QStringList {"Weiter"};
    klick(ctl<QWidget>(w, "JgNeu1"));
    QCOMPARE(Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'V27'").toString(), QStringLiteral("Studienstufe"));
    QCOMPARE(alleListen(), ueberall("07, S2, V27"));
    QCOMPARE(klickWaehltDieZeile(w), QString());

    // A new year group takes its place by name; V27 made anew under its
    // name keeps its place.
    klick(ctl<QWidget>(w, "JgNeu"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "Q1");
    env.dialogs.answers = QStringList {"Weiter"};
    klick(ctl<QWidget>(w, "DateiAnlegen"));
    QCOMPARE(alleListen(), ueberall("07, Q1, S2, V27"));
    klick(ctl<QWidget>(w, "JgNeu"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "V27");
    env.dialogs.answers = QStringList {"Weiter", "Weiter"};
    klick(ctl<QWidget>(w, "DateiAnlegen"));
    QCOMPARE(alleListen(), ueberall("07, Q1, S2, V27"));

    neuStarten(env);
    QCOMPARE(alleListen(), ueberall("07, Q1, S2, V27"));
    QCOMPARE(klickWaehltDieZeile(JahrgLadenOSt::instance()), QString());
}

// As the user met it: V27 made as a Vorstufe, then S2; after a restart
// the row where S2 stood still shows S2, the text import's question names
// it and its students go there.
void TestJahrgangsfragen::importInDenJahrgangDerFrage()
{
    TestEnv env;
    SicherungsPfad = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(SicherungsPfad);
    Fixture::vorlagenImKatalog();
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    for (const char *name : {"V27", "S2"}) {
        klick(ctl<QWidget>(w, "JgNeu"));
        if (QLatin1String(name) == QLatin1String("V27"))
            ctl<QCheckBox>(w, "VS")->setChecked(true);
        tippen(ctl<QLineEdit>(w, "JgBezeichnung"), QLatin1String(name));
        env.dialogs.answers = QStringList {"Weiter"};
        klick(ctl<QWidget>(w, "DateiAnlegen"));
    }
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Stufe FROM Jahrgaenge ORDER BY rowid"),
             (QList<QVariantList> {{"V27", "Vorstufe"}, {"S2", "Studienstufe"}}));
    const int zeileS2 = liste(w)->indexOfTopLevelItem(liste(w)->findItems("S2", Qt::MatchExactly).value(0));
    QVERIFY(zeileS2 >= 0);

    neuStarten(env);
    w = JahrgLadenOSt::instance();
    zeileKlicken(liste(w), zeileS2);
    QCOMPARE(Jhrg, QStringLiteral("S2"));
    QCOMPARE(ctl<QLineEdit>(w, "JgBezeichnung")->text(), QStringLiteral("S2"));
    const QString pfad = env.datei("namen.txt", "Krüger;Jan\nLang;Lea\nMeier;Max\n");
    QComboBox *kodierung = ctl<QComboBox>(w, "PopCode1");
    kodierung->setCurrentIndex(kodierung->findText("UTF-8"));
    env.dialogs.clear();
    env.dialogs.answers = QStringList {"Import", pfad};
    klick(ctl<QWidget>(w, "SchImport2"));
    QCOMPARE(env.dialogs.shown.value(0).text, QStringLiteral("Sollen Schülerdaten wirklich in den Jahrgang S2 importiert werden?"));
    QCOMPARE(Fixture::rows("SELECT Jahrgang, COUNT(*) FROM Schueler GROUP BY Jahrgang"), (QList<QVariantList> {{"S2", 3}}));
    QCOMPARE(spalte(liste(w, "SchList"), 1), (QStringList {"Krüger", "Lang", "Meier"}));
}

void TestJahrgangsfragen::neuerJahrgangOhneAlteStufe_data()
{
    // What comes before "neuer Jahrgang", whether the user ticks "Vorstufe"
    // after it, and the stage the year group made then is stored with.
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<bool>("angehakt");
    QTest::addColumn<QString>("stufe");
    QTest::newRow("nach einer angelegten Vorstufe") << "angelegt" << false << "Studienstufe";
    QTest::newRow("nach einer gezeigten Vorstufe") << "gezeigt" << false << "Studienstufe";
    QTest::newRow("nach einer Vorstufe, Vorstufe angehakt") << "angelegt" << true << "Vorstufe";
    QTest::newRow("nach einer Studienstufe, Vorstufe angehakt") << "Studienstufe" << true << "Vorstufe";
}

// The box starts unticked; the profile option shows with it; the area of
// the current year group stays.
void TestJahrgangsfragen::neuerJahrgangOhneAlteStufe()
{
    QFETCH(QString, vorher);
    QFETCH(bool, angehakt);
    QFETCH(QString, stufe);
    TestEnv env;
    Fixture::vorlagenImKatalog();
    JahrgLadenOSt *w = nullptr;
    if (vorher == QLatin1String("angelegt")) {
        w = JahrgLadenOSt::instance();
        klick(ctl<QWidget>(w, "JgNeu"));
        ctl<QCheckBox>(w, "VS")->setChecked(true);
        tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "V27");
        env.dialogs.answers = QStringList {"Weiter"};
        klick(ctl<QWidget>(w, "DateiAnlegen"));
        QCOMPARE(Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'V27'").toString(), QStringLiteral("Vorstufe"));
    } else {
        Fixture::yearGroup("V27", vorher == QLatin1String("gezeigt") ? "Vorstufe" : "Studienstufe");
        w = oberstufe("V27");
        QCOMPARE(ctl<QCheckBox>(w, "VS")->isChecked(), vorher == QLatin1String("gezeigt"));
    }
    const int bereich = art;
    klick(ctl<QWidget>(w, "JgNeu"));
    QVERIFY(!ctl<QCheckBox>(w, "VS")->isChecked());
    QVERIFY(ctl<QWidget>(w, "MitProfil1")->isVisible());
    QCOMPARE(art, bereich);
    if (angehakt)
        klick(ctl<QCheckBox>(w, "VS"));
    tippen(ctl<QLineEdit>(w, "JgBezeichnung"), "S2");
    env.dialogs.answers = QStringList {"Weiter"};
    klick(ctl<QWidget>(w, "DateiAnlegen"));
    QCOMPARE(Db::scalar("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'S2'").toString(), stufe);
}

void TestJahrgangsfragen::loeschenImJahrgangDerFrage_data()
{
    QTest::addColumn<QString>("jahrgang");
    QTest::newRow("SEK I") << "07";
    QTest::newRow("Oberstufe") << "S2";
}

// A row of another year group under the same number (a copy from elsewhere,
// a file put together by hand) stays: the delete removes the student the
// question names, in its year group.
void TestJahrgangsfragen::loeschenImJahrgangDerFrage()
{
    QFETCH(QString, jahrgang);
    TestEnv env;
    Zwillingsschule::anlegen();
    const qint64 nr = jahrgang == QLatin1String("07") ? 7 : 4;
    const QString anderer = jahrgang == QLatin1String("07") ? QStringLiteral("S2") : QStringLiteral("07");
    Db::exec("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname) VALUES (?, ?, 'Zorn', 'Zoe')", {nr, anderer});
    QWidget *w = jahrgang == QLatin1String("07") ? static_cast<QWidget *>(sekI(jahrgang))
                                                 : static_cast<QWidget *>(oberstufe(jahrgang));
    schuelerWaehlen(w, {nr});
    env.dialogs.answers = QStringList {"Löschen"};
    klick(ctl<QWidget>(w, "SchLoeschen"));
    QVERIFY2(env.dialogs.shown.value(0).text.endsWith(QStringLiteral(" aus dem Jahrgang %1 wirklich gelöscht werden?").arg(jahrgang)),
             qPrintable(env.dialogs.shown.value(0).text));
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Name FROM Schueler WHERE SchNummer = ?", {nr}),
             (QList<QVariantList> {{anderer, "Zorn"}}));
}

QTEST_MAIN(TestJahrgangsfragen)
#include "tst_jahrgangsfragen.moc"
