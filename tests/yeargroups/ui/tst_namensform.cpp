// A name typed or read with white space before, after or inside it is the
// name it stands for: every door that stores a student's names or a class
// (both student forms, a rename, the student text import, the sibling
// programs' imports, the classes editor and its "7 -> 8") stores it without
// them, the twin question is asked, and a choice import afterwards keeps
// the two students apart. Names stored with such blanks by an older
// version match as well.
#include "choices/wahlost_helpers.h"
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"
#include "yeargroups/GeschwisterFixture.h"

#include "choices/WahlOStImport.h"
#include "choices/WahlenADatei.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QtTest>

#include <algorithm>

using namespace Bedienung;

namespace {

// What the user types (or a file brings) for the second Krüger, Jan Ole
// of class 10b.
struct Schreibweise {
    QString name, vorname, klasse;
};

// Maps a position keyword to the three texts that a door is fed. "innen" doubles only the blank
// inside "Jan Ole", because surname and class have no inner blank. "ohne" has no branch of its own
// and reaches the plain spelling at the end, as would any keyword not listed here.
Schreibweise schreibweise(const QString &wo)
{
    if (wo == QLatin1String("davor"))
        return {" Krüger", "  Jan Ole", " 10b"};
    if (wo == QLatin1String("danach"))
        return {"Krüger ", "Jan Ole  ", "10b "};
    if (wo == QLatin1String("innen"))
        return {"Krüger", "Jan  Ole", "10b"};
    return {"Krüger", "Jan Ole", "10b"};
}

// Both jedeTuer_data() and klassen_data() loop over this list, so an added keyword yields rows in
// both tables and needs its own branch in schreibweise() and its own blanks in klassen().
const QStringList kWo {"ohne", "davor", "danach", "innen"};
// Shared by anlegen() and wahlenGetrennt(): the import line there names Frz and Che, so these two
// have to stay in the list.
const QStringList kOStFaecher {"Frz", "Che", "Lat", "Bio"};

QString jahrgang(bool seki) { return seki ? QStringLiteral("10") : WahlOStTest::J; }

// The stage's year group, with what its choice import needs.
void anlegen(const TestEnv &env, bool seki)
{
    // The path is a global that outlives a single row, while env.root() belongs to one TestEnv. It
    // is therefore set again for each stage that is built.
    globalsModule::SicherungsPfad = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    // The storing order matters: klassen() clicks row 0 expecting 10a, and compares the classes in
    // rowid order.
    if (seki) {
        Fixture::yearGroup("10", "10", {{"JahrgWPA1", "Frz, Lat"}});
        Fixture::klasse("10", "10a", "a");
        Fixture::klasse("10", "10b", "b");
        Fixture::subject("Frz", "Französisch");
        Fixture::subject("Lat", "Latein");
    } else {
        WahlOStTest::jahrgang(kOStFaecher);
    }
}

// Call it only after anlegen() and the students' fixtures, since it clicks the first row of the
// year-group list at once and so needs a stored year group there.
QWidget *fenster(bool seki)
{
    // The two branches have different pointer types. The cast gives the conditional expression the
    // common type QWidget *.
    QWidget *w = seki ? static_cast<QWidget *>(JahrgLadenSEKI::instance()) : JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    return w;
}

// Selects a student by number, not by name, because the rows under test can hold two students of
// nearly the same name. A failed QCOMPARE leaves this helper only; the calling test function runs
// on.
void zeigen(QWidget *w, qint64 nr)
{
    // Column 0 is matched as a whole text, so looking for 2 does not also find 12.
    auto *liste = ctl<QTreeWidget>(w, "SchList");
    const QList<QTreeWidgetItem *> treffer = liste->findItems(QString::number(nr), Qt::MatchExactly, 0);
    QCOMPARE(treffer.size(), 1);
    zeileKlicken(liste, liste->indexOfTopLevelItem(treffer.first()));
}

// Searches every recorded dialog for a part of its text, since a door may show further dialogs
// before or after the one of interest. With no dialog recorded the result is false.
bool gezeigt(const ScriptedDialogs &d, const QString &text)
{
    return std::any_of(d.shown.cbegin(), d.shown.cend(), [&](const ScriptedDialogs::Shown &s) {
        return s.text.contains(text);
    });
}

// The choice import of the stage with one line for "Krüger, Jan Ole":
// the line fits two students and is stored for neither.
void wahlenGetrennt(bool seki, const QList<qint64> &zwillinge)
{
    // Starts at -1, a count that neither check below accepts, so a value left unset cannot pass
    // for the expected 0.
    int uebernommen = -1, uebergangen = -1;
    QString meldung;
    if (seki) {
        const WahlenADatei::Importergebnis e = WahlenADatei::importiere("10", 4, {"Frz", "Lat"}, {"Krüger;Jan Ole;Frz"});
        QVERIFY(e.ok);
        uebernommen = e.bilanz.uebernommen();
        uebergangen = e.bilanz.uebergangen();
        meldung = e.bilanz.meldung();
    } else {
        const WahlOStImport::Ergebnis e =
            WahlOStImport::importiere({"Krüger;Jan Ole;;;;Frz;1;Che;0"}, WahlOStTest::J, 3, kOStFaecher, false);
        QVERIFY(e.ok);
        uebernommen = e.uebernommen;
        uebergangen = e.uebergangen;
        meldung = e.meldung;
    }
    QCOMPARE(uebernommen, 0);
    QCOMPARE(uebergangen, 1);
    QVERIFY2(meldung.contains("Krüger, Jan Ole gibt es zweimal im Jahrgang"), qPrintable(meldung));
    // Row counts cannot be negative, so the sum over the three tables is 0 only if each of them
    // holds nothing for this student.
    for (const qint64 nr : zwillinge)
        QCOMPARE(Fixture::count("SchWahl_I", "SchNummer = ?", {nr}) + Fixture::count("SchWahl_II", "SchNummer = ?", {nr})
                     + Fixture::count("SchKurse", "SchNummer = ?", {nr}),
                 0);
}

} // namespace

// Qt Test pairs each slot with its _data partner and calls it once per row. Every row builds its
// own TestEnv as a local object, so no row relies on data stored by another.
class TestNamensform : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void jedeTuer_data();
    void jedeTuer();
    void klassen_data();
    void klassen();
    void nurLeerzeichen_data();
    void nurLeerzeichen();
    void alteDaten_data();
    void alteDaten();
};

// Qt Test calls this after every row, also when a check has ended the row early. The windows are
// shared instances and would otherwise carry their contents into the next row. By then the row's
// TestEnv, a local of the test function, has already been destroyed.
void TestNamensform::cleanup()
{
    // existing() is asked instead of instance(), because a row opens only some of the three
    // windows; deleting a null pointer does nothing.
    delete JahrgLadenSEKI::existing();
    delete JahrgLadenOSt::existing();
    delete KlassenJg::existing();
}

// Nine doors times four spellings give 36 rows, named for example "SEK I: neuer Schüler, davor".
// The door texts are more than labels: jedeTuer() picks the stage by their beginning and the
// action by their ending, so a reworded text can lead a row into another branch.
void TestNamensform::jedeTuer_data()
{
    QTest::addColumn<QString>("tuer");
    QTest::addColumn<QString>("wo");
    const QStringList tueren {"SEK I: neuer Schüler",
                              "Oberstufe: neuer Schüler",
                              "SEK I: Name geändert",
                              "Oberstufe: Name geändert",
                              "SEK I: nur Vorname geändert",
                              "Oberstufe: nur Vorname geändert",
                              "Oberstufe: Schülerimport (Textdatei)",
                              "SEK I: Schüler aus dem SEK I-Programm",
                              "Oberstufe: Schüler aus dem Oberstufenprogramm"};
    for (const QString &t : tueren)
        for (const QString &wo : kWo)
            QTest::newRow(qPrintable(t + ", " + wo)) << t << wo;
}

// Each row starts with one Krüger, Jan Ole, sends a second one through the door, and then checks
// three things: what was stored, which question or notice appeared, and that a choice import tells
// the two apart.
void TestNamensform::jedeTuer()
{
    QFETCH(QString, tuer);
    QFETCH(QString, wo);
    TestEnv env;
    const bool seki = tuer.startsWith("SEK I");
    const QString jg = jahrgang(seki);
    anlegen(env, seki);
    const Schreibweise s = schreibweise(wo);
    const qint64 jan = Fixture::student(jg, "Krüger", "Jan Ole", "10a");
    // The rename doors need a second student who is one step away from the twin name: "Krüger,
    // Jan" lacks only the rest of the first name, "Kruger, Jan Ole" only the umlaut. For all other
    // doors zweiter stays 0, which later keeps them out of the rename branch.
    const bool nurVorname = tuer.endsWith("nur Vorname geändert");
    qint64 zweiter = 0;
    if (nurVorname)
        zweiter = Fixture::student(jg, "Krüger", "Jan", "10b");
    else if (tuer.endsWith("Name geändert"))
        zweiter = Fixture::student(jg, "Kruger", "Jan Ole", "10b");
    QWidget *w = fenster(seki);
    // Drops whatever was recorded while the window opened, so that the text found at the end comes
    // from the door itself.
    env.dialogs.clear();
    // The common beginning of two questions: the new-student door and the rename doors each append
    // their own ending. It always shows the name without stray blanks, whatever was typed.
    const QString schon = QStringLiteral("Einen Schüler Krüger, Jan Ole gibt es im Jahrgang %1 schon (Nr. %2, Klasse 10a).")
                              .arg(jg)
                              .arg(jan);
    QString frage;
    QString klasse = QStringLiteral("10b");

    if (tuer.endsWith("neuer Schüler")) {
        klick(ctl<QWidget>(w, "SchNeu"));
        tippen(ctl<QLineEdit>(w, "SchName"), s.name);
        tippen(ctl<QLineEdit>(w, "SchVorname"), s.vorname);
        tippen(ctl<QLineEdit>(w, "SchKlasse1"), s.klasse);
        // The answer is queued before the click, because the question comes up while the click is
        // being handled.
        env.dialogs.answers << "Anlegen";
        klick(ctl<QWidget>(w, "SchSpeichern"));
        frage = schon + " Soll ein weiterer Schüler dieses Namens angelegt werden?";
    } else if (zweiter) {
        // "Kruger" corrected, or only the first name changed, into the name
        // of the student stored before.
        zeigen(w, zweiter);
        // In the first-name-only rows the surname field is left untouched, so the twin must be
        // noticed although just one half of the name was edited.
        if (!nurVorname)
            tippen(ctl<QLineEdit>(w, "SchName"), s.name);
        tippen(ctl<QLineEdit>(w, "SchVorname"), s.vorname);
        env.dialogs.answers << "Speichern";
        klick(ctl<QWidget>(w, "SchSpeichern"));
        frage = schon + QStringLiteral(" Soll der Schüler Nr. %1 auch so heißen?").arg(zweiter);
    } else if (tuer.endsWith("(Textdatei)")) {
        // The file names the student twice; the year group holds him once.
        const QString zeile = s.name + ";" + s.vorname + "\n";
        // Two equal lines, one student already stored: the expected outcome is one more student,
        // not two, since the line count includes the one the year group holds. The lines have no
        // class field, hence the empty class expected below.
        const QString pfad = env.datei("namen.txt", (zeile + zeile).toUtf8());
        env.dialogs.answers = QStringList {"Import", pfad, "Alle anlegen"};
        klick(ctl<QWidget>(w, "SchImport2"));
        frage = "Die Datei nennt Schüler gleichen Namens mehrmals: Krüger, Jan Ole (Zeilen 1, 2; im Jahrgang schon einmal).";
        klasse.clear();
    } else if (seki) {
        // The students of the sibling's year group 8 added to the one shown.
        const QString pfad = QDir(env.root()).filePath("SEKI/Lunaris.rbd");
        {
            // The inner block ends the life of d before the window is told to import, so the file
            // is no longer held by the fixture when it is read.
            GeschwisterFixture::Datei d(pfad);
            GeschwisterFixture::tabellenSEKI(d);
            d.sql("INSERT INTO Jahrgaenge (Jahrgang) VALUES ('8')");
            // replace() changes its string in place, so it works on a copy of the const value. It
            // keeps the blanks: " 10b" becomes " 10c". As 10c is not among the classes set up by
            // anlegen(), its arrival can be seen afterwards.
            d.sql("INSERT INTO Klassen VALUES ('8', 'c', ?, '', '', '')", {QString(s.klasse).replace("10b", "10c")});
            d.sql("INSERT INTO Schueler VALUES ('8', 21, ?, ?, '', ?)", {s.name, s.vorname, s.klasse});
        }
        tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "8");
        env.dialogs.answers = QStringList {"Import", pfad, "Weiter"};
        klick(ctl<QWidget>(w, "SchImport1"));
        // The student keeps number 21 from the sibling's file here, whereas the upper-stage import
        // below is expected to give the next free number, jan + 1, in place of 31.
        frage = QStringLiteral("Schüler gleichen Namens, jetzt mehrmals im Jahrgang: Krüger, Jan Ole (Nr. %1, Klasse 10a; "
                               "Nr. 21, Klasse 10b).")
                    .arg(jan);
    } else {
        const QString pfad = QDir(env.root()).filePath("Oberstufe/Tavelor.rbd");
        {
            GeschwisterFixture::Datei d(pfad);
            GeschwisterFixture::tabellenOberstufe(d);
            d.sql("INSERT INTO Schueler VALUES ('Q2', 31, ?, ?, '', ?)", {s.name, s.vorname, s.klasse});
        }
        tippen(ctl<QLineEdit>(w, "JgBezeichnung1"), "Q2");
        env.dialogs.answers = QStringList {"Import", "Weiter"};
        klick(ctl<QWidget>(w, "SchImport1"));
        frage = QStringLiteral("Schüler gleichen Namens, jetzt mehrmals im Jahrgang: Krüger, Jan Ole (Nr. %1, Klasse 10a; "
                               "Nr. %2, Klasse 10b).")
                    .arg(jan)
                    .arg(jan + 1);
    }

    // Stored as meant: one more Krüger, Jan Ole beside the first.
    const QList<QVariantList> andere = Fixture::rows(
        "SELECT SchNummer, Name, Vorname, COALESCE(Klasse, '') FROM Schueler WHERE Jahrgang = ? AND SchNummer <> ?",
        {jg, jan});
    QCOMPARE(andere.size(), 1);
    // mid(1) leaves out the number, which differs from door to door. COALESCE in the query turns a
    // missing class into an empty text, which equals the cleared klasse of the text-file door.
    QCOMPARE(andere.first().mid(1), (QVariantList {"Krüger", "Jan Ole", klasse}));
    if (tuer.contains("SEK I-Programm"))
        QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = '10' ORDER BY KlasseKurz"),
                 (QList<QVariantList> {{"10a"}, {"10b"}, {"10c"}}));
    // The twin asked about, or named.
    QVERIFY2(gezeigt(env.dialogs, frage), qPrintable(env.dialogs.texts().join('\n')));
    // Runs last, because it needs both twins in the table; the first column of the row found is
    // the second twin's number.
    wahlenGetrennt(seki, {jan, andere.first().first().toLongLong()});
}

void TestNamensform::klassen_data()
{
    QTest::addColumn<QString>("tuer");
    QTest::addColumn<QString>("wo");
    QTest::addColumn<QStringList>("klassen"); // the year group's classes afterwards
    QTest::addColumn<QStringList>("schueler"); // the students' classes
    const QStringList nichtUmbenannt {"10a"};
    for (const QString &wo : kWo) {
        // Blanks inside are reduced to one, not removed: "10  c" is stored as "10 c", which
        // remains a different name from "10c".
        const QString neu = wo == "innen" ? "10 c" : "10c";
        QTest::newRow(qPrintable("neue Klasse, " + wo)) << "neue Klasse" << wo << QStringList {"10a", "10b", neu}
                                                         << nichtUmbenannt;
        // Neither a new class nor a single renamed one changes the student, who stays in 10a. Only
        // the "10 -> 11" rows expect the student's class to move along.
        QTest::newRow(qPrintable("Klasse umbenannt, " + wo)) << "Klasse umbenannt" << wo << QStringList {neu, "10b"}
                                                              << nichtUmbenannt;
    }
    // "10 -> 11" with blanks around either text: every class renamed.
    for (const char *wo : {"ohne", "davor", "danach"})
        QTest::newRow(qPrintable(QStringLiteral("10 -> 11, ") + wo))
            << "10 -> 11" << QString(wo) << QStringList {"11a", "11b"} << QStringList {"11a"};
}

void TestNamensform::klassen()
{
    QFETCH(QString, tuer);
    QFETCH(QString, wo);
    QFETCH(QStringList, klassen);
    QFETCH(QStringList, schueler);
    TestEnv env;
    anlegen(env, true);
    Fixture::student("10", "Abel", "Anna", "10a");
    // Set before the window is created, as this test selects no year group in the window itself.
    globalsModule::Jhrg = "10";
    KlassenJg *k = KlassenJg::instance();
    // For "davor" the typed text is " 10c", for "danach" "10c  " and for "innen" "10  c"; "ohne"
    // leaves both ends empty.
    const QString rand = wo == "davor" ? " " : "";
    const QString ende = wo == "danach" ? "  " : "";
    const QString name = rand + (wo == "innen" ? "10  c" : "10c") + ende;
    if (tuer == "neue Klasse") {
        klick(ctl<QWidget>(k, "KlasNeu"));
        tippen(ctl<QLineEdit>(k, "KlasNam"), name);
        klick(ctl<QWidget>(k, "KlasSpeichern"));
    } else if (tuer == "Klasse umbenannt") {
        zeileKlicken(ctl<QTreeWidget>(k, "KlassLibo"), 0);
        // Makes sure that the click has loaded 10a into the field before it is overwritten, so the
        // save is a rename of that class.
        QCOMPARE(ctl<QLineEdit>(k, "KlasNam")->text(), QStringLiteral("10a"));
        tippen(ctl<QLineEdit>(k, "KlasNam"), name);
        klick(ctl<QWidget>(k, "KlasSpeichern"));
    } else {
        // Both texts get the same blanks. Had they been taken literally, " 10" would not occur in
        // "10a" and no class would become 11a.
        tippen(ctl<QLineEdit>(k, "vonklas"), rand + "10" + ende);
        tippen(ctl<QLineEdit>(k, "nachKlas"), rand + "11" + ende);
        klick(ctl<QWidget>(k, "KlasPlus1"));
    }
    QStringList gespeichert;
    // Rowid order shows that a rename keeps its row: a class deleted and stored anew would
    // normally come after 10b, and the comparison would fail.
    for (const QVariantList &r : Fixture::rows("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = '10' ORDER BY rowid"))
        gespeichert << r.first().toString();
    QCOMPARE(gespeichert, klassen);
    QStringList ihre;
    for (const QVariantList &r : Fixture::rows("SELECT Klasse FROM Schueler WHERE Jahrgang = '10'"))
        ihre << r.first().toString();
    QCOMPARE(ihre, schueler);
}

void TestNamensform::nurLeerzeichen_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::newRow("SEK I") << "SEK I";
    QTest::newRow("Oberstufe") << "Oberstufe";
    QTest::newRow("Klassen") << "Klassen";
}

void TestNamensform::nurLeerzeichen()
{
    // A name of blanks only would be stored empty: it is a name missing.
    QFETCH(QString, fenster);
    TestEnv env;
    const bool seki = fenster != "Oberstufe";
    anlegen(env, seki);
    // Taken after the setup and compared again at the end, so a refused save must leave both
    // tables exactly as they were.
    const QStringList vorher = Fixture::snapshot("Schueler") + Fixture::snapshot("Klassen");
    QString fehlt;
    if (fenster == "Klassen") {
        globalsModule::Jhrg = "10";
        KlassenJg *k = KlassenJg::instance();
        klick(ctl<QWidget>(k, "KlasNeu"));
        tippen(ctl<QLineEdit>(k, "KlasNam"), "   ");
        klick(ctl<QWidget>(k, "KlasSpeichern"));
        fehlt = "Klassenbezeichnung";
    } else {
        // The local QString fenster hides the helper function of the same name; the leading ::
        // reaches the function.
        QWidget *w = ::fenster(seki);
        env.dialogs.clear();
        klick(ctl<QWidget>(w, "SchNeu"));
        tippen(ctl<QLineEdit>(w, "SchName"), "  ");
        // A proper first name is given so that the surname is the only entry the message can list
        // as missing.
        tippen(ctl<QLineEdit>(w, "SchVorname"), "Nina");
        klick(ctl<QWidget>(w, "SchSpeichern"));
        fehlt = "Schülername";
    }
    QCOMPARE(env.dialogs.texts(), QStringList {"Es fehlen notwendige Eingaben"});
    QCOMPARE(env.dialogs.shown.first().explanation, "Eine Eingabe ist erforderlich bei: \n     - " + fehlt);
    QCOMPARE(Fixture::snapshot("Schueler") + Fixture::snapshot("Klassen"), vorher);
}

void TestNamensform::alteDaten_data()
{
    QTest::addColumn<bool>("seki");
    QTest::addColumn<QString>("fall");
    // Two stages times three cases give six rows; the two rows added below exist for one stage
    // each.
    for (const bool seki : {true, false})
        for (const char *fall : {"neuer Schüler", "nur Vorname geändert", "Klasse geändert"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(seki ? "SEK I" : "Oberstufe", fall))) << seki << fall;
    QTest::newRow("Oberstufe, Schülerimport (Textdatei)") << false << "Schülerimport (Textdatei)";
    QTest::newRow("SEK I, Klassen aus den Schülerdaten") << true << "Klassen aus den Schülerdaten";
}

void TestNamensform::alteDaten()
{
    // An older version stored what was typed: "Krüger " and " Jan Ole" of
    // class "10a ". They are that student's names for every comparison.
    QFETCH(bool, seki);
    QFETCH(QString, fall);
    TestEnv env;
    anlegen(env, seki);
    const QString jg = jahrgang(seki);
    // The fixture writes the blanks straight into the table, which the forms would no longer do.
    // jan is the near twin whose first name one case changes.
    const qint64 alt = Fixture::student(jg, "Krüger ", " Jan Ole", "10a ");
    const qint64 jan = Fixture::student(jg, "Krüger", "Jan", "10b");

    if (fall == "Klassen aus den Schülerdaten") {
        // The student's "10a " is the class 10a.
        globalsModule::Jhrg = jg;
        // anlegen() has already stored 10a and 10b. If "10a " were compared as it stands, reading
        // the students' classes would add a third row.
        klick(ctl<QWidget>(KlassenJg::instance(), "KlLesen"));
        QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen ORDER BY rowid"),
                 (QList<QVariantList> {{"10a"}, {"10b"}}));
        return;
    }
    QWidget *w = fenster(seki);
    env.dialogs.clear();
    const QString schon =
        QStringLiteral("Einen Schüler Krüger, Jan Ole gibt es im Jahrgang %1 schon (Nr. %2, Klasse 10a).").arg(jg).arg(alt);
    if (fall == "Schülerimport (Textdatei)") {
        // The name the year group holds is not added again.
        const QString pfad = env.datei("namen.txt", "Krüger;Jan Ole\n");
        // No answer for a question about repeated names is queued: the file names the student
        // once, and the old spelling already counts as that student.
        env.dialogs.answers = QStringList {"Import", pfad};
        klick(ctl<QWidget>(w, "SchImport2"));
        QCOMPARE(Fixture::count("Schueler", "Jahrgang = ?", {jg}), 2);
        QVERIFY2(env.dialogs.lastText().startsWith("0 Schüler übernommen, 1 Zeile übersprungen:\n"
                                                   "Zeile 1: Schüler schon vorhanden"),
                 qPrintable(env.dialogs.lastText()));
        return;
    }
    if (fall == "Klasse geändert") {
        // Its name left as it is: no question, and only the class written.
        zeigen(w, alt);
        tippen(ctl<QLineEdit>(w, "SchKlasse1"), "10c");
        klick(ctl<QWidget>(w, "SchSpeichern"));
        QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
        // The names keep their old blanks, because this save must write the class alone and not
        // tidy up fields nobody edited.
        QCOMPARE(Fixture::rows("SELECT Name, Vorname, Klasse FROM Schueler WHERE SchNummer = ?", {alt}),
                 (QList<QVariantList> {{"Krüger ", " Jan Ole", "10c"}}));
        return;
    }
    if (fall == "neuer Schüler") {
        klick(ctl<QWidget>(w, "SchNeu"));
        tippen(ctl<QLineEdit>(w, "SchName"), "Krüger");
        tippen(ctl<QLineEdit>(w, "SchVorname"), "Jan Ole");
        tippen(ctl<QLineEdit>(w, "SchKlasse1"), "10b");
        env.dialogs.answers << "Anlegen";
        klick(ctl<QWidget>(w, "SchSpeichern"));
        QCOMPARE(env.dialogs.texts(), QStringList {schon + " Soll ein weiterer Schüler dieses Namens angelegt werden?"});
        // The old student, jan and the newly created one make three.
        QCOMPARE(Fixture::count("Schueler", "Jahrgang = ?", {jg}), 3);
        return;
    }
    // Jan's first name changed into the old student's.
    zeigen(w, jan);
    tippen(ctl<QLineEdit>(w, "SchVorname"), "Jan Ole");
    // No answer is queued this time, so the question is asked but not agreed to, and the first
    // name has to stay "Jan" in the table.
    klick(ctl<QWidget>(w, "SchSpeichern"));
    QCOMPARE(env.dialogs.texts(), QStringList {schon + QStringLiteral(" Soll der Schüler Nr. %1 auch so heißen?").arg(jan)});
    QCOMPARE(Fixture::rows("SELECT Vorname FROM Schueler WHERE SchNummer = ?", {jan}), QList<QVariantList> {{"Jan"}});
}

// Supplies a main() with the application object that widgets need. The .moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestNamensform)
#include "tst_namensform.moc"
