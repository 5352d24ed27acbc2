// A second student of a name the year group holds: the student form of
// both year-group windows ("neuer Schüler", a changed name) says so and
// asks; the student import asks once about a file that names one name more
// than once, and its message names the students it added and those the
// file no longer holds.
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"

#include <QtTest>

#include <functional>

using namespace Bedienung;

namespace {

// The window of the stage, its year group chosen in its list.
QWidget *fenster(bool seki)
{
    // The cast gives both branches one pointer type, as the conditional needs. Row 0 must exist by
    // now, so the year group has to be created before this is called.
    QWidget *w = seki ? static_cast<QWidget *>(JahrgLadenSEKI::instance()) : JahrgLadenOSt::instance();
    zeileKlicken(ctl<QTreeWidget>(w, "JgList"), 0);
    return w;
}

// Must give the same names that anlegen stores, since the students are filed under this one.
QString jahrgang(bool seki) { return seki ? QStringLiteral("10") : QStringLiteral("Q1"); }

// Creates exactly one year group per stage, which is why fenster can choose row 0. Only the
// lower-secondary one gets class rows; in the upper stage the students carry 10a and 10b as plain
// text.
void anlegen(bool seki)
{
    if (seki) {
        Fixture::yearGroup("10", "10");
        Fixture::klasse("10", "10a", "a");
        Fixture::klasse("10", "10b", "b");
    } else {
        Fixture::yearGroup("Q1", "Studienstufe");
    }
}

// Clicks the student of this number in the window's list.
void zeigen(QWidget *w, qint64 nr)
{
    // Searching by number in column 0 is what tells twins apart; a search by name would find both.
    auto *liste = ctl<QTreeWidget>(w, "SchList");
    const QList<QTreeWidgetItem *> treffer = liste->findItems(QString::number(nr), Qt::MatchExactly, 0);
    // A failed comparison returns from this helper, so first() below is not reached with an empty
    // list.
    QCOMPARE(treffer.size(), 1);
    zeileKlicken(liste, liste->indexOfTopLevelItem(treffer.first()));
}

// Fills the form without saving. The caller clicks SchSpeichern itself, after queueing the answer
// to a possible question.
void neuTippen(QWidget *w, const QString &name, const QString &vorname, const QString &klasse)
{
    klick(ctl<QWidget>(w, "SchNeu"));
    tippen(ctl<QLineEdit>(w, "SchName"), name);
    tippen(ctl<QLineEdit>(w, "SchVorname"), vorname);
    tippen(ctl<QLineEdit>(w, "SchKlasse1"), klasse);
}

// Leaves out the Q9 student, so the counts in formular start at 2. The order by number puts a
// newly added student last.
QList<QVariantList> schueler()
{
    return Fixture::rows("SELECT Name, Vorname, Klasse FROM Schueler WHERE Jahrgang <> 'Q9' ORDER BY SchNummer");
}

const QString erklaerung =
    QStringLiteral("Schüler gleichen Namens hält das Programm an ihrer Nummer auseinander. Kein Import von Wahlen trägt "
                   "für diesen Namen etwas ein: die Wahlen jedes dieser Schüler geben Sie von Hand ein. Ist es derselbe "
                   "Schüler, drücken Sie „Abbruch“.");

} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name; QtTest pairs them by
// that name.
class TestGleichnamige : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void formular_data();
    void formular();
    void importFragtEinmal_data();
    void importFragtEinmal();
};

// Runs after every data row, so that no row goes on with the window and form contents of the one
// before. Where existing() gives null, delete does nothing.
void TestGleichnamige::cleanup()
{
    delete JahrgLadenSEKI::existing();
    delete JahrgLadenOSt::existing();
}

void TestGleichnamige::formular_data()
{
    QTest::addColumn<bool>("seki");
    QTest::addColumn<QString>("fall");
    // Two stages times six cases make 12 rows. The case text is also the switch in formular, which
    // goes by its beginning ("neu", "umbenannt", otherwise the twin) and then by the full text, so
    // rewording a case here means changing it there.
    for (const bool seki : {false, true})
        for (const char *fall : {"neu, Abbruch", "neu, Anlegen", "neu, anderer Name", "umbenannt, Speichern",
                                 "umbenannt, Abbruch", "Zwilling: Klasse geändert"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(seki ? "SEK I" : "Oberstufe", fall))) << seki << fall;
}

void TestGleichnamige::formular()
{
    QFETCH(bool, seki);
    QFETCH(QString, fall);
    TestEnv env;
    anlegen(seki);
    const QString jg = jahrgang(seki);
    const qint64 jan = Fixture::student(jg, "Krüger", "Jan-Ole", "10a");
    // Differs from the first student only in u for ü and must count as another name: the question
    // expected below names just the student in 10a.
    const qint64 kruger = Fixture::student(jg, "Kruger", "Jan-Ole", "10b");
    // Created only for the twin case, because a second Krüger, Jan-Ole would be one more match in
    // the other cases, whose expected text names a single student. The 0 is not used there.
    const qint64 zwilling = fall.startsWith("Zwilling") ? Fixture::student(jg, "Krüger", "Jan-Ole", "10b") : 0;
    Fixture::student("Q9", "Krüger", "Ben"); // another year group's: never asked about
    QWidget *w = fenster(seki);
    // From here on the list holds only what saving shows, so its size can be compared with 0 or 1.
    env.dialogs.clear();
    const QString schon = QStringLiteral("Einen Schüler Krüger, Jan-Ole gibt es im Jahrgang %1 schon (Nr. %2, Klasse 10a).")
                              .arg(jg)
                              .arg(jan);

    if (fall.startsWith("neu")) {
        // "Krüger, Ben" shares the surname with one student here and the full name only with the
        // one in Q9. No question may come, and the rows go from 2 to 3.
        const bool anders = fall == "neu, anderer Name";
        neuTippen(w, "Krüger", anders ? "Ben" : "Jan-Ole", "10b");
        // The answer has to be queued before the click, as the question is asked while the click
        // is handled. "neu, Abbruch" queues none, and the unanswered question must then store
        // nothing.
        if (fall == "neu, Anlegen")
            env.dialogs.answers << "Anlegen";
        klick(ctl<QWidget>(w, "SchSpeichern"));
        if (anders) {
            QVERIFY(env.dialogs.shown.isEmpty());
            QCOMPARE(schueler().size(), 3);
            return;
        }
        QCOMPARE(env.dialogs.shown.size(), 1);
        QCOMPARE(env.dialogs.shown.first().text, schon + " Soll ein weiterer Schüler dieses Namens angelegt werden?");
        QCOMPARE(env.dialogs.shown.first().explanation, erklaerung);
        QCOMPARE(env.dialogs.shown.first().buttons, (QStringList {"Anlegen", "Abbruch"}));
        if (fall == "neu, Abbruch") {
            // Nothing stored; the input stays in the form.
            QCOMPARE(schueler().size(), 2);
            QCOMPARE(ctl<QLineEdit>(w, "SchName")->text(), QStringLiteral("Krüger"));
            QCOMPARE(ctl<QLineEdit>(w, "SchKlasse1")->text(), QStringLiteral("10b"));
        } else {
            QCOMPARE(schueler(), (QList<QVariantList> {{"Krüger", "Jan-Ole", "10a"}, {"Kruger", "Jan-Ole", "10b"},
                                                       {"Krüger", "Jan-Ole", "10b"}}));
        }
        return;
    }
    if (fall.startsWith("umbenannt")) {
        // The misspelled name corrected into the name of another student.
        zeigen(w, kruger);
        // Only the surname is typed; the first name is already Jan-Ole, so this alone makes the
        // full name equal to the first student's.
        tippen(ctl<QLineEdit>(w, "SchName"), "Krüger");
        if (fall == "umbenannt, Speichern")
            env.dialogs.answers << "Speichern";
        klick(ctl<QWidget>(w, "SchSpeichern"));
        QCOMPARE(env.dialogs.shown.size(), 1);
        QCOMPARE(env.dialogs.shown.first().text, schon + QStringLiteral(" Soll der Schüler Nr. %1 auch so heißen?").arg(kruger));
        QCOMPARE(env.dialogs.shown.first().buttons, (QStringList {"Speichern", "Abbruch"}));
        // Read by number, since after "Speichern" two students bear the name.
        QCOMPARE(Fixture::rows("SELECT Name FROM Schueler WHERE SchNummer = ?", {kruger}),
                 (QList<QVariantList> {{fall == "umbenannt, Speichern" ? "Krüger" : "Kruger"}}));
        return;
    }
    // Two students of one name: a change that leaves the name asks nothing.
    zeigen(w, zwilling);
    // The twin goes from 10b to 10c while another Krüger, Jan-Ole exists, so a check made on every
    // save would ask here.
    tippen(ctl<QLineEdit>(w, "SchKlasse1"), "10c");
    klick(ctl<QWidget>(w, "SchSpeichern"));
    QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join('\n')));
    QCOMPARE(Fixture::rows("SELECT Name, Klasse FROM Schueler WHERE SchNummer = ?", {zwilling}),
             (QList<QVariantList> {{"Krüger", "10c"}}));
}

void TestGleichnamige::importFragtEinmal_data()
{
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QList<QVariantList>>("danach");
    QTest::addColumn<QString>("meldung");
    // The students the test creates before the import, in the same order; both lists must be
    // changed together.
    const QList<QVariantList> vorher {{"Abel", "Anna"}, {"Kruger", "Jan-Ole"}, {"Meier", "Ana"}, {"Weiß", "Ute"}};
    // Of the file's six lines, 2, 3, 4 and 6 are added and 1 and 5 skipped. The student already
    // stored accounts for one of the two "Weiß, Ute" lines, so only the second is new.
    QTest::newRow("Alle anlegen") << "Alle anlegen"
                                  << vorher + QList<QVariantList> {{"Krüger", "Jan-Ole"}, {"Krüger", "Jan-Ole"},
                                                                   {"Meyer", "Anna"}, {"Weiß", "Ute"}}
                                  << "4 Schüler übernommen, 2 Zeilen übersprungen:\n"
                                     "Zeile 1: Schüler schon vorhanden\n"
                                     "Zeile 5: Schüler schon vorhanden\n"
                                     "Neu im Jahrgang: Krüger, Jan-Ole; Krüger, Jan-Ole; Meyer, Anna; Weiß, Ute.\n"
                                     "Im Jahrgang, aber nicht in der Datei: Kruger, Jan-Ole; Meier, Ana. Gehört ein Schüler "
                                     "nicht mehr zum Jahrgang (etwa ein Name, den die Datei jetzt anders schreibt), löschen "
                                     "Sie ihn in der Schülerliste.";
    QTest::newRow("Je einmal") << "Je einmal"
                               << vorher + QList<QVariantList> {{"Krüger", "Jan-Ole"}, {"Meyer", "Anna"}}
                               << "2 Schüler übernommen, 4 Zeilen übersprungen:\n"
                                  "Zeile 1: Schüler schon vorhanden\n"
                                  "Zeile 3: Schüler schon vorhanden\n"
                                  "Zeile 5: Schüler schon vorhanden\n"
                                  "Zeile 6: Schüler schon vorhanden\n"
                                  "Neu im Jahrgang: Krüger, Jan-Ole; Meyer, Anna.\n"
                                  "Im Jahrgang, aber nicht in der Datei: Kruger, Jan-Ole; Meier, Ana. Gehört ein Schüler "
                                  "nicht mehr zum Jahrgang (etwa ein Name, den die Datei jetzt anders schreibt), löschen "
                                  "Sie ihn in der Schülerliste.";
    // The empty message stands for no closing message at all.
    QTest::newRow("Abbruch") << "Abbruch" << vorher << QString();
}

void TestGleichnamige::importFragtEinmal()
{
    // A corrected file imported again: "Kruger" is now "Krüger", and the
    // twins stand in it twice; "Weiß, Ute" is there, the file names a second.
    QFETCH(QString, antwort);
    QFETCH(QList<QVariantList>, danach);
    QFETCH(QString, meldung);
    TestEnv env;
    // The import makes a backup first, so its folder is set and created inside the test's own
    // directory before the click.
    globalsModule::SicherungsPfad = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    Fixture::yearGroup("Q1", "Studienstufe");
    // Spelling out the first std::pair fixes the element type of the list; bare braces alone could
    // not be deduced.
    for (const auto &[n, v] : {std::pair {"Abel", "Anna"}, {"Kruger", "Jan-Ole"}, {"Meier", "Ana"}, {"Weiß", "Ute"}})
        Fixture::student("Q1", n, v);
    const QString pfad = env.datei("namen.txt", "Abel;Anna\nKrüger;Jan-Ole\nKrüger;Jan-Ole\nMeyer;Anna\nWeiß;Ute\nWeiß;Ute\n");
    QWidget *w = fenster(false);
    env.dialogs.clear();
    // Three answers serve four dialogs, because the backup's notice takes none from the queue.
    env.dialogs.answers = QStringList {"Import", pfad, antwort};
    klick(ctl<QWidget>(w, "SchImport2"));
    // The question, the file dialog, the backup's notice, then this question.
    QCOMPARE(env.dialogs.shown.at(3).kind, QStringLiteral("ask"));
    QCOMPARE(env.dialogs.shown.at(3).text,
             QStringLiteral("Die Datei nennt Schüler gleichen Namens mehrmals: Krüger, Jan-Ole (Zeilen 2, 3); Weiß, Ute "
                            "(Zeilen 5, 6; im Jahrgang schon einmal). Sind es verschiedene Schüler?"));
    QCOMPARE(env.dialogs.shown.at(3).buttons, (QStringList {"Alle anlegen", "Je einmal", "Abbruch"}));
    QCOMPARE(Fixture::rows("SELECT Name, Vorname FROM Schueler ORDER BY SchNummer"), danach);
    // Four dialogs mean that the question was the last one and nothing was reported after
    // "Abbruch".
    if (meldung.isEmpty())
        QCOMPARE(env.dialogs.shown.size(), 4);
    else
        QCOMPARE(env.dialogs.lastText(), meldung);
}

QTEST_MAIN(TestGleichnamige)
#include "tst_gleichnamige.moc"
