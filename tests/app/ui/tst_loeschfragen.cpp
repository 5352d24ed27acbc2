// Every question before a delete, a reset or an entry for many students
// names what it acts on: the class and its year group, the teacher by code
// and name, the subject or profile with its code, the year group whose
// courses, choices or assignments go, the students of a selection (how
// many and which, with what tells twins apart) or the class a list is
// filtered by. The windows of both stages, each driven as the user does;
// the question answered "Abbruch" changes nothing.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/ui/Routing.h"
#include "app/ui/ungespeichert/alle.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/ui/zwillingsschule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using namespace Bedienung;

// Drives the program up to its questions; their texts.
using Ablauf = std::function<QString(TestEnv &)>;
// Qt Test stores table cells as QVariant, so the std::function has to be known to the meta type
// system before addColumn and QFETCH can use it. The macro must stand at global scope, outside any
// namespace.
Q_DECLARE_METATYPE(Ablauf)

class TestLoeschfragen : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds this slot by its name and runs it after each data row, also when a comparison
    // has ended the row early.
    void cleanup();
    // Paired with the test by the suffix _data. If one of the two is renamed alone, the test runs
    // without its table and QFETCH finds no data.
    void fragenNennenWasSieBetreffen_data();
    void fragenNennenWasSieBetreffen();
};

namespace {

// The school of twins with courses of every stage, a profile and two
// teachers; Otto 7a (Nr. 5) in the course Fra0.
void schule()
{
    // Has to come first: the students and classes that the rows name (numbers 1, 2, 3, 5 and 6,
    // classes 7a and 7b) are not created by the lines below, which already refer to student 5.
    Zwillingsschule::anlegen();
    const qint64 otto7a = 5;
    // Cd is entered before Ab, while the question about two teachers expects Ab before Cd. The
    // expected order is therefore not the order of entry.
    Fixture::teacher("Cd", "Herr", "Cramer");
    Fixture::teacher("Ab", "Frau", "Abel");
    Fixture::course("V27", 6, "Mat", "0", "K");
    // The year groups of these courses decide the wording of later questions. Deu has courses in
    // S2 and 07, which gives "der Jahrgänge 07 und S2"; Vol has them in S2 alone, which gives "des
    // Jahrgangs S2". A further Deu course in V27 would change the expected text.
    Fixture::course("S2", 3, "Deu", "0", "K");
    Fixture::course("S2", 3, "Mat", "0", "K");
    Fixture::course("S2", 7, "Vol", "0", "S");
    Fixture::course("S2", 8, "P01", "0", "P");
    Fixture::course("07", 6, "Deu", "0", "K");
    Fixture::course("07", 6, "Mat", "0", "K");
    // The key is kept because the membership below ties student 5 to this very course.
    const qint64 fra = Fixture::course("07", 1, "Fra", "0", "WP12");
    Fixture::course("07", 2, "Inf", "0", "WP34");
    Fixture::membership(otto7a, fra, "07", 1);
    Fixture::choiceI("07", otto7a, 1, {"Fra"});
    // The code P01 is also that of the S2 course in area 8 above. The row that deletes the profile
    // finds it by its name, "Profil eins", and expects code and name in the question.
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName, ProfilKuerzel) VALUES (10, 'S2', 'Profil eins', 'P01')");
}

// Every question a click asks, answered in turn (then "Abbruch"), joined
// by " | "; what it showed instead when it asked nothing.
QString fragen(TestEnv &env, QWidget *knopf, const QStringList &antworten = {})
{
    // Drops whatever opening the window and choosing rows may have shown, so that the result holds
    // the dialogs of this one click.
    env.dialogs.clear();
    env.dialogs.answers = antworten;
    // The log is read straight after this call, so the questions must have been asked and answered
    // by the time the click returns.
    klick(knopf);
    QStringList gefragt;
    for (const ScriptedDialogs::Shown &s : env.dialogs.shown)
        if (s.kind == QLatin1String("ask"))
            gefragt << s.text;
    // The prefix keeps a plain message from passing for a question of the same wording. A click
    // that shows nothing at all gives the bare prefix, which no row expects. Once a question was
    // asked, other messages of the same click are left out of the result.
    if (gefragt.isEmpty())
        return QStringLiteral("keine Frage: ") + env.dialogs.texts().join(QStringLiteral(" | "));
    return gefragt.join(QStringLiteral(" | "));
}

// The window a button of the start window brings up for the year group.
QWidget *fenster(const QString &jahrgang, const char *knopf, int bereich)
{
    // The route carries the button and the area but no year group, so the year group has to be
    // chosen in the start window first. The rows use area 1 for Bereich 1/2, 2 for Bereich 3/4, 3
    // for the large area, 4 for A1/A2, 7 for sports and 8 for profiles.
    waehleImStartfenster(jahrgang);
    return Routing::bringUp(Routing::buttonRoute(QLatin1String(knopf), bereich));
}

// The counterpart of fenster for menu entries, whose route takes no area.
QWidget *menue(const QString &jahrgang, const char *eintrag)
{
    waehleImStartfenster(jahrgang);
    return Routing::bringUp(Routing::menuRoute(QLatin1String(eintrag)));
}

// Returns nothing because QVERIFY leaves the function with a plain return. A missing row thus ends
// this helper and marks the test as failed, but the calling lambda still runs on to its click.
void zeileWaehlen(QTreeWidget *liste, const QString &text, int spalte = 0)
{
    // Searches the top level of the list for the exact text in one column. Where several rows
    // match, the first is taken.
    const auto zeilen = liste->findItems(text, Qt::MatchExactly, spalte);
    QVERIFY(!zeilen.isEmpty());
    zeileKlicken(liste, liste->indexOfTopLevelItem(zeilen.first()));
}

// The students of these numbers selected in a choice window's list.
void schuelerWaehlen(QWidget *w, const QList<qint64> &nummern)
{
    QTreeWidget *l = ctl<QTreeWidget>(w, "SchList");
    // Starts from an empty selection, so an empty list of numbers leaves no student selected. The
    // row "kein Schüler gewählt" depends on this.
    l->clearSelection();
    // Compares the number in column 0, not the name, since twins share their name. A number
    // missing from the list is passed over silently and shows up only as a different count or name
    // in the question.
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        if (nummern.contains(l->topLevelItem(i)->text(0).toLongLong()))
            l->topLevelItem(i)->setSelected(true);
}

// If the combo box is not editable, a text it does not contain leaves the former entry in place. A
// wrong subject in a question can therefore mean that the pop-up lacked the one asked for.
void setzeText(QWidget *w, const char *name, const QString &text) { ctl<QComboBox>(w, QLatin1String(name))->setCurrentText(text); }

// A subject shown in a course window's subject list.
void fachZeigen(QWidget *w, const QString &code)
{
    // Makes the row current instead of clicking it as zeileWaehlen does. A missing subject fails
    // the test here, with the same early return from the helper alone.
    QTreeWidget *liste = ctl<QTreeWidget>(w, "FachList");
    const auto zeilen = liste->findItems(code, Qt::MatchExactly, 0);
    QVERIFY(!zeilen.isEmpty());
    liste->setCurrentItem(zeilen.first());
}

// The page of the teachers and subjects window.
QWidget *seite(const QString &jahrgang, int index)
{
    QWidget *w = menue(jahrgang, "Faecher");
    // The rows use page 0 for teachers, 1 for subjects, 2 for sports and 3 for profiles. Moving a
    // tab in the window means changing these numbers.
    ctl<QTabWidget>(w, "TabPanel1")->setCurrentIndex(index);
    return w;
}

// A choice window's bulk button on the students of these numbers, the
// subject of its pop-up (and the level) set first.
QString sammelfrage(TestEnv &env, const QString &jahrgang, int bereich, const QList<qint64> &schueler, const char *knopf,
                    const QString &fach = {}, const QString &niveau = {})
{
    // An empty subject or level leaves its pop-up as the window opened it. The A1/A2 rows rely on
    // that: they pass neither, and their questions still name Tec for E1 and Kun for L2.
    QWidget *w = fenster(jahrgang, "Wahlein", bereich);
    if (!fach.isEmpty())
        setzeText(w, "Fachpop1", fach);
    if (!niveau.isEmpty())
        setzeText(w, "NivoPop", niveau);
    // Selected last, right before the click, so that setting the pop-ups cannot disturb the
    // selection.
    schuelerWaehlen(w, schueler);
    return fragen(env, ctl<QWidget>(w, QLatin1String(knopf)));
}

// The subject-wide buttons of the small areas' choice window, the list
// filtered by class (empty: all students).
QString fachBeiAllen(TestEnv &env, const QString &jahrgang, int bereich, const QString &fach, const char *knopf,
                     const QString &klasse = {})
{
    QWidget *w = fenster(jahrgang, "Wahlein", bereich);
    if (!klasse.isEmpty())
        setzeText(w, "popupwahl", klasse);
    // Set even when empty, unlike the subject in sammelfrage: the empty entry is how the row for
    // "aller Fächer" asks for all subjects at once.
    setzeText(w, "Fachpop3", fach);
    return fragen(env, ctl<QWidget>(w, QLatin1String(knopf)));
}

QString kurseF(TestEnv &env, const QString &jahrgang, int bereich, const QString &fach, const char *knopf,
               const QStringList &antworten = {})
{
    // An empty subject ticks the box "alle" and leads to the wording "in allen Fächern"; otherwise
    // the subject is picked in the list. The answers are passed on because leereKurse asks a
    // second question after the first is confirmed.
    QWidget *w = fenster(jahrgang, "KurseEinr", bereich);
    if (fach.isEmpty())
        ctl<QCheckBox>(w, "alle")->setChecked(true);
    else
        fachZeigen(w, fach);
    return fragen(env, ctl<QWidget>(w, QLatin1String(knopf)), antworten);
}

} // namespace

// Closes the windows a row has opened, so the next row does not meet one still showing the
// previous school. The row's TestEnv is a local of the test function and is already gone at this
// point.
void TestLoeschfragen::cleanup() { Ungespeichert::alleSchliessen(); }

void TestLoeschfragen::fragenNennenWasSieBetreffen_data()
{
    // The names of both columns must match the variables in QFETCH. The lambdas are merely stored
    // here and run later, once the row has its own school. The explicit Ablauf(...) is needed
    // because a bare lambda has a type of its own and would not fit the column.
    QTest::addColumn<Ablauf>("ablauf");
    QTest::addColumn<QString>("erwartet");

    // Classes of a year group.
    QTest::newRow("Klassen: Klasse löschen")
        << Ablauf([](TestEnv &env) {
               QWidget *w = menue("07", "JgKlassen");
               zeileWaehlen(ctl<QTreeWidget>(w, "KlassLibo"), "7b");
               return fragen(env, ctl<QWidget>(w, "KlasLoesch"));
           })
        << "Soll die Klasse 7b des Jahrgangs 07 wirklich gelöscht werden?";
    // No row is clicked, so the button has to answer with a message instead of a question.
    QTest::newRow("Klassen: Klasse löschen, keine gewählt")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(menue("07", "JgKlassen"), "KlasLoesch")); })
        << "keine Frage: Bitte zuerst die Klasse auswählen, die gelöscht werden soll.";
    QTest::newRow("Klassen: Ordnungsbuchstaben eintragen")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(menue("07", "JgKlassen"), "PushButton1")); })
        << "Sollen die Ordnungsbuchstaben der Klassen des Jahrgangs 07 neu eingetragen werden?";

    // Teachers, subjects, sports and profiles.
    QTest::newRow("Lehrer löschen")
        << Ablauf([](TestEnv &env) {
               QWidget *w = seite("07", 0);
               zeileWaehlen(ctl<QTreeWidget>(w, "LehrerList"), "Ab");
               return fragen(env, ctl<QWidget>(w, "LehrerLoeschen"));
           })
        << "Soll der Lehrer Ab (Abel) wirklich gelöscht werden?";
    QTest::newRow("zwei Lehrer löschen")
        << Ablauf([](TestEnv &env) {
               QWidget *w = seite("07", 0);
               // Selects the whole list, so the expected "2 Lehrer" holds as long as the school
               // has exactly these two. Another teacher in schule() changes this text.
               ctl<QTreeWidget>(w, "LehrerList")->selectAll();
               return fragen(env, ctl<QWidget>(w, "LehrerLoeschen"));
           })
        << "Sollen die 2 Lehrer Ab (Abel) und Cd (Cramer) wirklich gelöscht werden?";
    QTest::newRow("Lehrer löschen, keiner gewählt")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(seite("07", 0), "LehrerLoeschen")); })
        << "keine Frage: Bitte zuerst den Lehrer auswählen, der gelöscht werden soll.";
    QTest::newRow("Fach löschen, mit Kursen in zwei Jahrgängen")
        << Ablauf([](TestEnv &env) {
               QWidget *w = seite("07", 1);
               zeileWaehlen(ctl<QTreeWidget>(w, "FaecherList1"), "Deu");
               // "Löschen" confirms the first question and so brings up the second, about the
               // courses, which is answered "Abbruch". The subject must still be there afterwards,
               // although its own deletion was confirmed.
               return fragen(env, ctl<QWidget>(w, "FachLoeschen1"), {"Löschen"});
           })
        << "Soll das Fach Deu (Deutsch) wirklich gelöscht werden? | Sollen die Kurse Deu der Jahrgänge 07 und S2 wirklich "
           "gelöscht werden?";
    QTest::newRow("Sportart löschen, mit Kursen in einem Jahrgang")
        << Ablauf([](TestEnv &env) {
               QWidget *w = seite("S2", 2);
               zeileWaehlen(ctl<QTreeWidget>(w, "FaecherList"), "Vol");
               return fragen(env, ctl<QWidget>(w, "FachLoeschen"), {"Löschen"});
           })
        << "Soll die Sportart Vol (Volleyball) wirklich gelöscht werden? | Sollen die Kurse Vol des Jahrgangs S2 wirklich "
           "gelöscht werden?";
    QTest::newRow("Profil löschen")
        << Ablauf([](TestEnv &env) {
               QWidget *w = seite("S2", 3);
               // Looks in column 1, which holds the profile's name.
               zeileWaehlen(ctl<QTreeWidget>(w, "ProfilList"), "Profil eins", 1);
               return fragen(env, ctl<QWidget>(w, "Profilloeschen"));
           })
        << "Soll das Profil P01 (Profil eins) des Jahrgangs S2 wirklich gelöscht werden?";

    // A code with courses taken out of a year group's list ("Abbruch" keeps
// it, as it stood).
    QTest::newRow("SEK I: Fächerliste ohne ein Fach mit Kursen")
        << Ablauf([](TestEnv &env) {
               QWidget *w = fenster("07", "faecherDef", 1);
               // Emptying the field WP12 takes Fra off the list, and Fra has a course and a choice
               // of student 5. Inf belongs to WP34 and stays out of the question.
               tippen(ctl<QPlainTextEdit>(w, "WP12"), "");
               return fragen(env, ctl<QWidget>(w, "FaecherSpeichern"));
           })
        << "Sollen die Kurse und event. vorhandene Wahlen in Fra (Bereich 1/2) des Jahrgangs 07 gelöscht werden?";
    QTest::newRow("Oberstufe: Fächerliste ohne ein Fach mit Kursen")
        << Ablauf([](TestEnv &env) {
               QWidget *w = fenster("S2", "faecherDef", 3);
               // The new list keeps Deu and drops Mat. Both have courses in S2, so the question
               // must name Mat alone; here it carries no area in brackets.
               tippen(ctl<QPlainTextEdit>(w, "FachKuerzel"), "Deu");
               return fragen(env, ctl<QWidget>(w, "FaecherSpeichern"));
           })
        << "Sollen die Kurse und event. vorhandene Wahlen in Mat des Jahrgangs S2 gelöscht werden?";

    // The choices of the large area, on the students selected: one, twins
    // by number alone and by class, none.
    QTest::newRow("Studienstufe: Fach eintragen, ein Schüler")
        << Ablauf([](TestEnv &env) { return sammelfrage(env, "S2", 3, {3}, "FachEintrag", "Mat", "eA"); })
        << "Soll das Fach Mat (eA) bei dem ausgewählten Schüler Otto, Elias (Nr. 3) aus dem Jahrgang S2 wirklich "
           "eingetragen werden?";
    // Students 2 and 3 have the same name and are shown without a class, so the number is what
    // tells them apart.
    QTest::newRow("Studienstufe: Fach löschen, beide Schüler eines Namens")
        << Ablauf([](TestEnv &env) { return sammelfrage(env, "S2", 3, {2, 3}, "FachLoesch", "Mat", "gA"); })
        << "Soll das Fach Mat (gA) bei den 2 ausgewählten Schülern Otto, Elias (Nr. 2) und Otto, Elias (Nr. 3) aus dem "
           "Jahrgang S2 wirklich gelöscht werden?";
    // No level is passed for V27, and the question names the subject without brackets, where S2
    // has "Mat (gA)".
    QTest::newRow("Vorstufe: Fach löschen")
        << Ablauf([](TestEnv &env) { return sammelfrage(env, "V27", 3, {1}, "FachLoesch", "Mat"); })
        << "Soll das Fach Mat bei dem ausgewählten Schüler Berg, Ben (Nr. 1) aus dem Jahrgang V27 wirklich gelöscht werden?";
    // In year group 07 the question adds the class to the number: 5 is in 7a, 6 in 7b.
    QTest::newRow("SEK I, großer Bereich: Fach eintragen, beide Schüler eines Namens")
        << Ablauf([](TestEnv &env) { return sammelfrage(env, "07", 3, {5, 6}, "FachEintrag", "Deu"); })
        << "Soll das Fach Deu bei den 2 ausgewählten Schülern Otto, Elias (Nr. 5, Klasse 7a) und Otto, Elias (Nr. 6, "
           "Klasse 7b) aus dem Jahrgang 07 wirklich eingetragen werden?";
    QTest::newRow("SEK I, großer Bereich: Fach löschen, kein Schüler gewählt")
        << Ablauf([](TestEnv &env) { return sammelfrage(env, "07", 3, {}, "FachLoesch", "Deu"); })
        << "keine Frage: Bitte zuerst Schüler auswählen.";
    // The button WahlImport1 exists under the same name in the windows of S2 and 07 for area 3 and
    // of S2 for area 8. This row and the two after it click it in each of them without selecting a
    // student.
    QTest::newRow("Studienstufe: ursprüngliche Wahl")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(fenster("S2", "Wahlein", 3), "WahlImport1")); })
        << "Soll die ursprüngliche Wahl bei allen Schülern des Jahrgangs S2 wirklich eingetragen werden?";
    QTest::newRow("SEK I, großer Bereich: ursprüngliche Wahl")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(fenster("07", "Wahlein", 3), "WahlImport1")); })
        << "Soll die ursprüngliche Wahl bei allen Schülern des Jahrgangs 07 wirklich eingetragen werden?";
    QTest::newRow("Profile: ursprüngliche Wahl")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(fenster("S2", "Wahlein", 8), "WahlImport1")); })
        << "Soll die ursprüngliche Wahl bei allen Schülern des Jahrgangs S2 wirklich eingetragen werden?";

    // A1/A2: the selection, and all students of the class the list shows.
    QTest::newRow("A1: Fach eintragen, ein Schüler")
        << Ablauf([](TestEnv &env) { return sammelfrage(env, "07", 4, {5}, "E1"); })
        << "Soll das Fach Tec bei dem ausgewählten Schüler Otto, Elias (Nr. 5, Klasse 7a) aus dem Jahrgang 07 wirklich "
           "eingetragen werden?";
    QTest::newRow("A2: Fach löschen, beide Schüler eines Namens")
        << Ablauf([](TestEnv &env) { return sammelfrage(env, "07", 4, {5, 6}, "L2"); })
        << "Soll das Fach Kun bei den 2 ausgewählten Schülern Otto, Elias (Nr. 5, Klasse 7a) und Otto, Elias (Nr. 6, "
           "Klasse 7b) aus dem Jahrgang 07 wirklich gelöscht werden?";
    QTest::newRow("A1: Fach bei allen ohne Wahl, Klasse 7b")
        << Ablauf([](TestEnv &env) {
               // Written out here because fachBeiAllen would also set Fachpop3, which this row
               // leaves alone: EK1 is expected to name Tec without a subject being chosen.
               QWidget *w = fenster("07", "Wahlein", 4);
               setzeText(w, "popupwahl", "7b");
               return fragen(env, ctl<QWidget>(w, "EK1"));
           })
        << "Soll das Fach Tec bei allen Schülern der Klasse 7b des Jahrgangs 07 ohne Wahl wirklich eingetragen werden?";

    // The small areas and sports: all students listed, a class filter.
    QTest::newRow("Bereich 1/2: Fach bei allen löschen")
        << Ablauf([](TestEnv &env) { return fachBeiAllen(env, "07", 1, "Fra", "AlleWahl1"); })
        << "Soll das Fach Fra bei allen Schülern des Jahrgangs 07 wirklich gelöscht werden?";
    // The class filter has to appear in the question, since it narrows "alle Schüler" to those of
    // 7b.
    QTest::newRow("Bereich 3/4: Fach bei allen löschen, Klasse 7b")
        << Ablauf([](TestEnv &env) { return fachBeiAllen(env, "07", 2, "Inf", "AlleWahl1", "7b"); })
        << "Soll das Fach Inf bei allen Schülern der Klasse 7b des Jahrgangs 07 wirklich gelöscht werden?";
    QTest::newRow("Sport: Fach bei allen löschen")
        << Ablauf([](TestEnv &env) { return fachBeiAllen(env, "S2", 7, "Vol", "AlleWahl1"); })
        << "Soll das Fach Vol bei allen Schülern des Jahrgangs S2 wirklich gelöscht werden?";
    QTest::newRow("Bereich 1/2: ursprüngliche Wahlen im Fach")
        << Ablauf([](TestEnv &env) { return fachBeiAllen(env, "07", 1, "Fra", "AlleWahl11"); })
        << "Sollen die ursprünglichen Wahlen im Fach Fra des Jahrgangs 07 wieder hergestellt werden?";
    // The empty subject changes the wording from "im Fach Fra" to "aller Fächer".
    QTest::newRow("Sport: ursprüngliche Wahlen aller Fächer")
        << Ablauf([](TestEnv &env) { return fachBeiAllen(env, "S2", 7, "", "AlleWahl11"); })
        << "Sollen die ursprünglichen Wahlen aller Fächer des Jahrgangs S2 wieder hergestellt werden?";
    QTest::newRow("Ersatzwahlen SEK I: in Erstwahlen umwandeln")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(fenster("07", "Ersatz", 1), "PushButton4")); })
        << "Sollen die Ersatzwahlen des Jahrgangs 07 wirklich in Erstwahlen umgewandelt werden?";
    QTest::newRow("Ersatzwahlen Profile: in Erstwahlen umwandeln")
        << Ablauf([](TestEnv &env) { return fragen(env, ctl<QWidget>(fenster("S2", "Ersatz", 8), "PushButton4")); })
        << "Sollen die Ersatzwahlen des Jahrgangs S2 wirklich in Erstwahlen umgewandelt werden?";

    // Course assignments: the small areas and sports, the large area of
    // each stage.
    QTest::newRow("Kurse Bereich 1/2: Zuordnung im Fach")
        << Ablauf([](TestEnv &env) { return kurseF(env, "07", 1, "Fra", "leereKurse", {"Löschen"}); })
        << "Soll die Schüler-Kurs-Zuordnung im Fach Fra des Jahrgangs 07 wirklich gelöscht werden? | Sollen alle Kurse im "
           "Fach Fra des Jahrgangs 07 geleert werden?";
    // Both questions must switch to the form for all subjects. The second then names no subject,
    // just the year group whose courses would be emptied.
    QTest::newRow("Kurse Sport: Zuordnung in allen Fächern")
        << Ablauf([](TestEnv &env) { return kurseF(env, "S2", 7, "", "leereKurse", {"Löschen"}); })
        << "Soll die Schüler-Kurs-Zuordnung in allen Fächern des Jahrgangs S2 wirklich gelöscht werden? | Sollen alle Kurse "
           "des Jahrgangs S2 geleert werden?";
    QTest::newRow("Kurse Bereich 3/4: ursprüngliche Wahlen im Fach")
        << Ablauf([](TestEnv &env) { return kurseF(env, "07", 2, "Inf", "WahlReset"); })
        << "Sollen die ursprünglichen Wahlen im Fach Inf des Jahrgangs 07 wieder hergestellt werden?";
    QTest::newRow("Kurse Studienstufe: Kurszuordnung im Fach")
        << Ablauf([](TestEnv &env) { return kurseF(env, "S2", 3, "Deu", "leerenGKFach"); })
        << "Soll die Kurszuordnung im Fach Deu bei allen Schülern des Jahrgangs S2 wirklich gelöscht werden?";
    // With all subjects the sentence turns to the plural, "Sollen die Kurszuordnungen", while the
    // rows for one subject begin with "Soll die Kurszuordnung".
    QTest::newRow("Kurse Vorstufe: Kurszuordnungen in allen Fächern")
        << Ablauf([](TestEnv &env) { return kurseF(env, "V27", 3, "", "leerenGKFach"); })
        << "Sollen die Kurszuordnungen in allen Fächern bei den Schülern des Jahrgangs V27 wirklich gelöscht werden?";
    QTest::newRow("Kurse SEK I, großer Bereich: Kurszuordnung im Fach")
        << Ablauf([](TestEnv &env) { return kurseF(env, "07", 3, "Deu", "leerenGKFach"); })
        << "Soll die Kurszuordnung im Fach Deu bei allen Schülern des Jahrgangs 07 wirklich gelöscht werden?";
}

// The last question answered "Abbruch": nothing changes.
void TestLoeschfragen::fragenNennenWasSieBetreffen()
{
    QFETCH(Ablauf, ablauf);
    QFETCH(QString, erwartet);
    // Must exist before schule(), which writes to the database, and has to outlive the click,
    // whose dialogs it answers. Being local, it is set up anew for each row.
    TestEnv env;
    schule();
    // One snapshot per table, in a fixed order. When the lists differ, QCOMPARE reports the index
    // of the first difference, which points to the table: 0 is Jahrgaenge, 4 is Faecher, 7 is
    // SchKurse.
    const auto alles = [] {
        QStringList out;
        for (const char *t : {"Jahrgaenge", "Schueler", "Klassen", "Lehrer", "Faecher", "Profile", "Kurse", "SchKurse",
                              "SchWahl_I", "SchWahl_II"})
            out << Fixture::snapshot(QLatin1String(t));
        return out;
    };
    // Taken after the school is filled and before any window opens. Opening a window, filtering or
    // selecting must therefore leave these tables unchanged as well.
    const QStringList vorher = alles();
    // A wrong text ends the row here, so the comparison of the tables below is not reached in that
    // case.
    QCOMPARE(ablauf(env), erwartet);
    QCOMPARE(alles(), vorher);
}

// Supplies main() with the application object that widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestLoeschfragen)
#include "tst_loeschfragen.moc"
