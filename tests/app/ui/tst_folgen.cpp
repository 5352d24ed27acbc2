// A window that holds nothing unsaved follows a change made in another
// window at once: each row runs the other window's routine as a user does
// and looks at the open window before it saves anything. So every sender
// of the program's notices is tried through its real routine.
#include "support/ui/Bedienung.h"
#include "../../blocking/BlockungsTestHilfe.h"
#include "../../yeargroups/GeschwisterFixture.h"
#include "blocking/ui/blockung_fenster.h"
#include "courses/ui/kurse_fenster.h"

#include "app/ui/MenuCommands.h"
#include "app/ui/Routing.h"
#include "blocking/Austauschtabelle.h"
#include "blocking/BlockFenster.h"
#include "blocking/ui/AustauschTab.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenI.h"
#include "common/ui/AutoButton.h"
#include "common/ui/BevelButton.h"
#include "courses/ui/KurseA.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "lists/ui/KursListe.h"
#include "lists/ui/Kurslisten.h"
#include "lists/ui/KurslistenA.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "start/YearGroupChoice.h"
#include "start/ui/Startfenster.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QComboBox>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace BlockTest;
using Bedienung::ctl;
using Bedienung::klick;
using Bedienung::spalte;
using Bedienung::tippen;

namespace {

// The two year group keys the rows work with. They are compared with the Jahrgang column and also
// decide in blockung() which menu route is taken, so the fixtures and the windows have to use the
// same strings.
const QString J7 = QStringLiteral("7");
const QString Q1 = QStringLiteral("Q1");

// Looks a student up by year group and name, so a row never needs the number the fixture gave out.
// After a rename the new name has to be passed: once Abel is stored as Albers, a lookup by "Abel"
// finds no row.
qint64 schueler(const QString &jahrgang, const QString &name)
{
    return Db::scalar(QStringLiteral("SELECT SchNummer FROM Schueler WHERE Jahrgang = ? AND Name = ?"), {jahrgang, name})
        .toLongLong();
}

// Deu, Mat and Bio in the catalogue; the courses written as "Deu1@3"
// (subject, number, block; "Deu0" the base course), by their labels.
QMap<QString, qint64> kurse(const QString &jahrgang, int art, const QString &kursArt, const QStringList &angaben)
{
    // A subject is entered only when its code is not in the catalogue yet, so calling this again
    // on the same database adds no second Deu, Mat or Bio.
    for (const char *f : {"Deu", "Mat", "Bio"})
        if (Fixture::count(QStringLiteral("Faecher"), QStringLiteral("FachKuerzel = ?"), {QString::fromLatin1(f)}) == 0)
            Fixture::subject(QString::fromLatin1(f), QString::fromLatin1(f) + QStringLiteral("-Kurs"), 3);
    // The result is keyed by the first four characters, the label without its block, so that
    // membership lists can name "Deu1" no matter where the course is placed.
    QMap<QString, qint64> kurs;
    // "Deu1@3" splits into label "Deu1", subject "Deu", number "1" and block 3. Without an "@"
    // part, as in "Deu2", mid(5) is empty and toInt() gives 0, which stands for no block. The
    // fixed positions require a three-letter subject and a one-digit number.
    for (const QString &a : angaben)
        kurs[a.left(4)] = Fixture::course(jahrgang, art, a.left(3), a.mid(3, 1), kursArt, a.mid(5).toInt());
    return kurs;
}

// Year group 7 of the lower secondary: area 1 (Deu, Mat; Deu2 empty) and
// A1 (Bio, two courses); classes 7a (tutors MEI and NEU) and 7b.
void jahrgang7()
{
    Fixture::teacher(QStringLiteral("MEI"), QStringLiteral("Herr"), QStringLiteral("Meier"));
    Fixture::teacher(QStringLiteral("NEU"), QStringLiteral("Frau"), QStringLiteral("Neumann"));
    Fixture::yearGroup(J7, QStringLiteral("07"), {{"JahrgWP12", "Deu, Mat"}, {"JahrgWPA1", "Bio"}});
    Fixture::klasse(J7, QStringLiteral("7a"), QStringLiteral("a"), QStringLiteral("MEI"));
    // NEU is only the second tutor of 7a, so the row that deletes NEU watches Tut2Lang, while the
    // row that renames MEI watches Tut1Lang. Class 7b has no tutor.
    Db::exec(QStringLiteral("UPDATE Klassen SET Tutor2 = 'NEU' WHERE KlasseKurz = '7a'"));
    Fixture::klasse(J7, QStringLiteral("7b"), QStringLiteral("b"));
    // Deu2 has neither block nor members on purpose of two rows: one reduces Deu to a single
    // course and expects Deu2 to go, the other drags Deu2 into block 4.
    QMap<QString, qint64> kurs = kurse(J7, 1, QStringLiteral("WP12"), {"Deu0", "Deu1@1", "Deu2", "Mat0", "Mat1@2"});
    // The Bio courses belong to area 4 and need arguments kurse() does not pass, so they are
    // created one by one. They go into the same map under "Bio1" and "Bio2", which lets the
    // membership loop below treat both areas alike.
    for (const char *c : {"Bio1", "Bio2"})
        kurs[QString::fromLatin1(c)] = Fixture::course(J7, 4, QStringLiteral("Bio"), QString::fromLatin1(c).mid(3),
                                                       QStringLiteral("WP4"), 0, 2, {{"KursKlassen", 3}});
    // The rows count on this distribution. Bio1 holds Abel and Berg, Bio2 holds Cohn, and Deu0
    // holds Cohn alone until the reset row moves Abel and Berg there too, which makes three.
    const struct {
        const char *name, *klasse;
        QStringList kurse;
    } wer[] = {{"Abel", "7a", {"Deu1", "Mat1", "Bio1"}}, {"Berg", "7b", {"Deu1", "Mat0", "Bio1"}},
               {"Cohn", "7a", {"Deu0", "Bio2"}}};
    for (const auto &w : wer) {
        const qint64 nr = Fixture::student(J7, QString::fromLatin1(w.name), QStringLiteral("V"), QString::fromLatin1(w.klasse));
        QStringList faecher;
        for (const QString &k : w.kurse) {
            // The area follows from the label: what starts with "Bio" is area 4, the rest area 1.
            // A label missing from the map would yield course number 0, because QMap::value()
            // returns a default instead of failing, so spelling matters here.
            const int art = k.startsWith(QStringLiteral("Bio")) ? 4 : 1;
            Fixture::membership(nr, kurs.value(k), J7, art);
            // Only area 1 subjects are collected, in course order, and become the stored choice.
            // Abel gets Deu, Mat and Cohn gets Deu alone; Bio is stored below as a separate choice
            // of area 4.
            if (art == 1)
                faecher << k.left(3);
        }
        Fixture::choiceI(J7, nr, 1, faecher, {1, 1});
        Fixture::choiceI(J7, nr, 4, {QStringLiteral("Bio")});
    }
}

// Q1 of the main phase, area 3: Deu and Mat with placed courses, Bio
// without courses; three students.
void q1()
{
    // Bio is a subject of the year group but gets no courses and no choices. The rename row uses
    // it: "Deu, Mat, Bio" has to turn into "Deu, Mat, Bil".
    Fixture::yearGroup(Q1, QStringLiteral("Studienstufe"), {{"JahrgFaecher", "Deu, Mat, Bio"}, {"BlockZahl", 6}, {"BlockZahl4", 0}});
    Fixture::klasse(Q1, QStringLiteral("Q1"), QStringLiteral("a"));
    // Deu1 lies in block 1, Deu2 in block 2 and Mat1 in block 3. The row that deletes blocks first
    // looks for Deu1 in block 1 and later expects it to be gone from there.
    const QMap<QString, qint64> kurs = kurse(Q1, 3, QStringLiteral("K"), {"Deu0", "Deu1@1", "Deu2@2", "Mat0", "Mat1@3"});
    // Cohn has one course only, which leaves Mat open for the choice row: its count of two
    // memberships is Deu plus the newly chosen Mat.
    const struct {
        const char *name;
        QStringList kurse;
    } wer[] = {{"Abel", {"Deu1", "Mat1"}}, {"Berg", {"Deu2", "Mat1"}}, {"Cohn", {"Deu1"}}};
    for (const auto &w : wer) {
        const qint64 nr = Fixture::student(Q1, QString::fromLatin1(w.name), QStringLiteral("V"), QStringLiteral("Q1"));
        // Every membership is matched by a choice of the same subject, taken from the label's
        // first three letters, so choices and course lists agree before a window is opened.
        for (const QString &k : w.kurse) {
            Fixture::membership(nr, kurs.value(k), Q1, 3);
            Fixture::choiceII(Q1, nr, k.left(3), QStringLiteral("3"), QStringLiteral("K"));
        }
    }
}

// What a save refused because of a change elsewhere begins with.
bool ohneVerweigerung(const ScriptedDialogs &d)
{
    // Only a text that begins with "Inzwischen" counts as a refusal; other messages pass. An empty
    // list gives true, so callers clear the recorded dialogs just before the save, or an earlier
    // message would be judged as well.
    for (const ScriptedDialogs::Shown &s : d.shown)
        if (s.text.startsWith(QStringLiteral("Inzwischen")))
            return false;
    return true;
}

// ---- The windows that follow ----

BlockungI_II *blockung(const QString &jahrgang)
{
    // The year group is made current before the route is looked up. Q1 takes the route
    // "Blockung14", any other year group "Blockung12". The cast gives null when no window of this
    // type comes back, which is why the callers test the result with QVERIFY.
    YearGroupChoice::makeCurrent(jahrgang);
    return qobject_cast<BlockungI_II *>(
        Routing::bringUp(Routing::menuRoute(jahrgang == Q1 ? QStringLiteral("Blockung14") : QStringLiteral("Blockung12"))));
}

// The blocking window shows the stored blocking, and saves it without a
// word.
void blockungWieGespeichert(TestEnv &env)
{
    BlockungI_II *w = BlockungI_II::existing();
    QVERIFY(w);
    // A second model is read from the database and compared with the one the open window works on.
    // If the window had missed a change, its model would still hold the old courses or members and
    // the comparison would fail.
    BlockungsMethoden::Modell gespeichert;
    // Both block counts are copied from the open model before the courses are read, so they come
    // from there and not from the year group's row.
    gespeichert.BlockZahl = modell().BlockZahl;
    gespeichert.BlockZahl4 = modell().BlockZahl4;
    gespeichert.leseKurse(Jahrgang::laden(w->scope().jahrgang()), w->scope().art());
    QVERIFY(modell() == gespeichert);
    // Equal models do not prove that the widgets were refilled, so the labels expected from the
    // stored model are also compared with column 1 of the visible course list.
    QStringList kurse;
    for (const BlockFenster::KursZeile &z : BlockFenster::kursListe(gespeichert, w->wahl))
        kurse << z.label;
    QCOMPARE(spalte(ctl<BlockListe>(w, QStringLiteral("KursList")), 1), kurse);
    // Only texts shown by the save that follows may be judged. The save comes last because it
    // writes to the database, after which a stale window could no longer be told from a current
    // one.
    env.dialogs.clear();
    klick(ctl<AutoButton>(w, QStringLiteral("BlockungUebern")));
    QVERIFY2(ohneVerweigerung(env.dialogs), qPrintable(env.dialogs.texts().join(QLatin1Char('\n'))));
}

// The labels of a block's list in the blocking window (Block_0 is block 1).
QStringList imBlock(int block)
{
    return spalte(ctl<BlockListe>(BlockungI_II::existing(), QStringLiteral("Block_%1").arg(block - 1)), 1);
}

// Drags the course from the course list into the block's list.
void ziehe(BlockungI_II *w, const QString &kurs, int block)
{
    BlockungFenster::ziehe(w, kurs, QStringLiteral("Block_%1").arg(block - 1));
}

// Opens the area 1 course window of year group 7 with the subject already chosen. It serves both
// as the window that is to follow and as the one that makes the change, depending on the row.
KurseF *kurseF(const QString &fach)
{
    YearGroupChoice::makeCurrent(J7);
    auto *w = qobject_cast<KurseF *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 1)));
    KurseFenster::fachWaehlen(w, fach);
    return w;
}

// This window is asked for through instance() and not through Routing, so the current year group
// and the area, 4 for the Bio courses, are set by hand beforehand.
KurslistenA *kurslistenA()
{
    YearGroupChoice::makeCurrent(J7);
    globalsModule::art = 4;
    KurslistenA *w = KurslistenA::instance();
    QTreeWidget *f = ctl<QTreeWidget>(w, QStringLiteral("FachList1"));
    // Clearing first leaves Bio as the only selected subject, whatever was selected before.
    // first() needs a match, so Bio has to be among the subjects of the list, as jahrgang7()
    // arranges.
    f->clearSelection();
    f->findItems(QStringLiteral("Bio"), Qt::MatchExactly, 0).first()->setSelected(true);
    return w;
}

// Column 1 holds the surname, a comma and the first name. Cutting at the first comma turns an
// entry for Abel with first name V into "Abel"; a text without a comma is returned whole. The
// order of the list is kept, so comparisons check the order too.
QStringList namenIn(QTreeWidget *l)
{
    QStringList out;
    for (const QString &n : spalte(l, 1))
        out << n.section(QLatin1Char(','), 0, 0);
    return out;
}

// Index 0 is the list of Bio1 and index 1 that of Bio2 once kurslistenA() has selected Bio. The
// list is fetched anew at each call, so no pointer is kept across a refresh.
KursListe *aListe(int i) { return ctl<KursListe>(KurslistenA::existing(), QStringLiteral("Kurs1_%1").arg(i)); }

KlassenJg *klassen(const QString &klasse)
{
    YearGroupChoice::makeCurrent(J7);
    KlassenJg *w = KlassenJg::instance();
    QTreeWidget *l = ctl<QTreeWidget>(w, QStringLiteral("KlassLibo"));
    // The position in column 0 serves as the row number, since spalte() gives one entry per row.
    // The click is needed so that the tutor fields show this class.
    Bedienung::zeileKlicken(l, spalte(l, 0).indexOf(klasse));
    return w;
}

// ---- The other windows' routines ----

JahrgLadenSEKI *sekiFenster()
{
    YearGroupChoice::makeCurrent(J7);
    return JahrgLadenSEKI::instance();
}

// Works on any window whose student list is named SchList; the rows use it with both choice
// windows and both year group windows. The name must be in the list, otherwise indexOf() gives -1
// and there is no row to click.
void schuelerWaehlen(QWidget *w, const QString &name)
{
    QTreeWidget *l = ctl<QTreeWidget>(w, QStringLiteral("SchList"));
    Bedienung::zeileKlicken(l, namenIn(l).indexOf(name));
}

void schuelerLoeschen(TestEnv &env, const QString &name)
{
    JahrgLadenSEKI *w = sekiFenster();
    schuelerWaehlen(w, name);
    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled. The count afterwards proves that the student is really gone, so the row
    // cannot pass on a deletion that never happened.
    env.dialogs.answers = QStringList {QStringLiteral("Löschen")};
    klick(ctl<QWidget>(w, QStringLiteral("SchLoeschen")));
    QCOMPARE(Fixture::count(QStringLiteral("Schueler"), QStringLiteral("Jahrgang = ? AND Name = ?"), {J7, name}), 0);
}

// "Schüler zusätzlich laden": Cohen of the sibling's year group 8, in 8a
// (letter c).
void zusaetzlichLaden(TestEnv &env)
{
    // The sibling's database is first written in plain form, adjusted by SQL and only then
    // encrypted into the file that the import is given.
    const QString klar = QDir(env.root()).filePath(QStringLiteral("klar.rbd"));
    GeschwisterFixture::seki(klar);
    {
        // The inner block ends the life of the database object before the file is encrypted. Cohn
        // becomes Cohen to differ from the Cohn of year group 7, and 8a gets the letter c because
        // a and b are taken by 7a and 7b.
        GeschwisterFixture::Datei d(klar);
        d.sql(QStringLiteral("UPDATE Schueler SET Name = 'Cohen' WHERE Name = 'Cohn'"));
        d.sql(QStringLiteral("UPDATE Klassen SET KlasseID = 'c' WHERE KlasseKurz = '8a'"));
        d.sql(QStringLiteral("INSERT INTO Jahrgaenge (Jahrgang) VALUES ('8')"));
    }
    const QString datei = QDir(env.root()).filePath(QStringLiteral("SEKI/Lunaris.rbd"));
    QVERIFY(GeschwisterFixture::verschluesseln(klar, datei, globalsModule::Geschwisterschluessel));
    JahrgLadenSEKI *w = sekiFenster();
    tippen(ctl<QLineEdit>(w, QStringLiteral("JgBezeichnung1")), QStringLiteral("8"));
    // Three answers are used up in this order during the one click: the import is confirmed, the
    // file is named, and the last question is answered with "Weiter".
    env.dialogs.answers = QStringList {QStringLiteral("Import"), datei, QStringLiteral("Weiter")};
    klick(ctl<QWidget>(w, QStringLiteral("SchImport1")));
    // Cohen has to arrive under year group 7, not 8, as the open windows show year group 7. On
    // failure the dialog texts are printed, since they tell where the import stopped.
    QVERIFY2(Fixture::count(QStringLiteral("Schueler"), QStringLiteral("Jahrgang = ? AND Name = 'Cohen'"), {J7}) == 1,
             qPrintable(env.dialogs.texts().join(QLatin1Char('\n'))));
}

// Returns null if the menu command does not run, and callers test for that. QVERIFY cannot be used
// in here, as it leaves the function with a plain return and no value.
LehrerFaecher *lehrerSeite(const QString &kuerzel)
{
    if (!MenuCommands::run(QStringLiteral("JahrgangLehrer")))
        return nullptr;
    LehrerFaecher *w = LehrerFaecher::existing();
    QTreeWidget *l = ctl<QTreeWidget>(w, QStringLiteral("LehrerList"));
    Bedienung::zeileKlicken(l, spalte(l, 0).indexOf(kuerzel));
    return w;
}

QString feld(QWidget *w, const char *name) { return ctl<QLineEdit>(w, QLatin1String(name))->text(); }

// ---- One row ----

struct Reihe {
    // The driver calls the four functions in the order in which they are declared. An empty
    // std::function would throw when called, so a row has to supply all of them.
    std::function<void()> daten;                // the rows in the database
    std::function<void(TestEnv &)> oeffnen;    // the window that is to follow, untouched
    std::function<void(TestEnv &)> aendern;    // the other window's routine
    std::function<void(TestEnv &)> pruefen;    // what the open window shows, then its save
};

} // namespace
// QTest keeps a row's values by meta type, so the struct must be declared to Qt before addColumn
// and QFETCH use it. The macro has to stand outside the unnamed namespace, because it specialises
// a Qt template.
Q_DECLARE_METATYPE(Reihe)

class TestFolgen : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void folgtOhneUngespeichertes_data();
    void folgtOhneUngespeichertes();
};

// QTest calls this after each row, also after a failed one. The windows outlive the test function,
// so one left over would still be open, with old data, when the next row builds its database.
// Deleting a null pointer does nothing, so it does not matter which windows a row opened. The
// row's TestEnv is a local of the test function and is already destroyed by now.
void TestFolgen::cleanup()
{
    BlockungsMethoden::blowindow = false;
    // The course lists are opened from the blocking window, so they go first. close() is called
    // explicitly because delete alone sends no close event.
    if (Kurslisten *w = Kurslisten::existing()) {
        w->close();
        delete w;
    }
    delete BlockungI_II::existing();
    delete AustauschTab::existing();
    delete WahlenI::existing();
    delete WahlOSt::existing();
    delete KurseA::existing();
    delete KurseF::existing();
    delete KurseFach::existing();
    delete KurslistenA::existing();
    delete KlassenJg::existing();
    delete LehrerFaecher::existing();
    delete JahrgLadenOSt::existing();
    delete JahrgLadenSEKI::existing();
    delete Startfenster::existing();
}

// This only builds the table; none of the lambdas runs until the driver takes up its row. They
// capture nothing, so what a later step needs is fetched again through existing() or from the
// database.
void TestFolgen::folgtOhneUngespeichertes_data()
{
    QTest::addColumn<Reihe>("reihe");

    // The choice store of the area-1/2 entry: Cohn's first choice is Mat
    // now, not Deu.
    QTest::newRow("Wahl gespeichert -> Blockung Bereich 1/2")
        << Reihe {jahrgang7, [](TestEnv &) { QVERIFY(blockung(J7)); },
                  [](TestEnv &) {
                      YearGroupChoice::makeCurrent(J7);
                      auto *w = qobject_cast<WahlenI *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 1)));
                      QVERIFY(w);
                      schuelerWaehlen(w, QStringLiteral("Cohn"));
                      ctl<BevelButton>(w, QStringLiteral("W1_1"))->click();
                      // No save button is clicked: typing a key into the student list is the last
                      // action before the database is read, and the choice has to be stored by
                      // then.
                      QTest::keyClick(ctl<QTreeWidget>(w, QStringLiteral("SchList")), 'a');
                      // The check reads the course Cohn is now a member of, not the button. He
                      // started in Deu0, so "Mat" can only appear if the store also replaced the
                      // membership.
                      QCOMPARE(Db::scalar(QStringLiteral("SELECT k.FachKuerzel FROM SchKurse s JOIN Kurse k ON "
                                                         "k.KursNummer = s.KursNummer WHERE s.SchNummer = ? AND s.Art = 1"),
                                          {schueler(J7, QStringLiteral("Cohn"))})
                                   .toString(),
                               QStringLiteral("Mat"));
                  },
                  blockungWieGespeichert};

    // And that of the upper secondary: Cohn takes Mat.
    QTest::newRow("Wahl gespeichert (Oberstufe) -> Blockung Bereich 3")
        << Reihe {q1, [](TestEnv &) { QVERIFY(blockung(Q1)); },
                  [](TestEnv &) {
                      YearGroupChoice::makeCurrent(Q1);
                      auto *w = qobject_cast<WahlOSt *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 3)));
                      QVERIFY(w);
                      schuelerWaehlen(w, QStringLiteral("Cohn"));
                      // Subjects are counted from 0, so 1 is Mat in "Deu, Mat, Bio".
                      klick(w->Fach(1));
                      QTest::keyClick(ctl<QTreeWidget>(w, QStringLiteral("SchList")), 'a');
                      QCOMPARE(Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("SchNummer = ?"),
                                              {schueler(Q1, QStringLiteral("Cohn"))}),
                               2);
                  },
                  blockungWieGespeichert};

    QTest::newRow("Schüler gelöscht -> Kurslisten A1")
        << Reihe {jahrgang7,
                  [](TestEnv &) {
                      kurslistenA();
                      QCOMPARE(namenIn(aListe(0)), (QStringList {"Abel", "Berg"}));
                  },
                  [](TestEnv &env) { schuelerLoeschen(env, QStringLiteral("Abel")); },
                  [](TestEnv &env) {
                      QCOMPARE(namenIn(aListe(0)), QStringList {"Berg"});
                      // Berg moves to Bio2 by a drag, stored at once.
                      KurslistenA *w = KurslistenA::existing();
                      aListe(0)->clearSelection();
                      aListe(0)->topLevelItem(0)->setSelected(true);
                      // The unique_ptr owns the drag data; the drop only gets the bare pointer, so
                      // the object has to live until ablegen() has returned. Row 0 is Berg, the
                      // only one left in Bio1.
                      std::unique_ptr<QMimeData> daten(w->Kurs1_DragRow(0));
                      env.dialogs.clear();
                      Bedienung::ablegen(aListe(1), daten.get());
                      QCOMPARE(namenIn(aListe(1)), (QStringList {"Cohn", "Berg"})); // stored order
                      // Stricter than ohneVerweigerung(): the drop may not show any dialog at all.
                      QVERIFY2(env.dialogs.shown.isEmpty(), qPrintable(env.dialogs.texts().join(QLatin1Char('\n'))));
                  }};

    // ImportSekI: the grid shows 8a, and its save goes through.
    QTest::newRow("Schüler zusätzlich laden -> Raster A1")
        << Reihe {jahrgang7,
                  [](TestEnv &) {
                      YearGroupChoice::makeCurrent(J7);
                      QVERIFY(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 4)));
                      // With 7a and 7b only two class fields are filled. Kl_2, the third counted
                      // from 0, is empty now and has to read "8a" after the import.
                      QCOMPARE(KurseFenster::text(KurseA::existing(), "Kl_2"), QString());
                  },
                  zusaetzlichLaden,
                  [](TestEnv &env) {
                      KurseA *w = KurseA::existing();
                      QCOMPARE(KurseFenster::text(w, "Kl_2"), QStringLiteral("8a"));
                      env.dialogs.clear();
                      klick(ctl<QToolButton>(w, QStringLiteral("KuSpeichern")));
                      QVERIFY2(ohneVerweigerung(env.dialogs), qPrintable(env.dialogs.texts().join(QLatin1Char('\n'))));
                  }};
    QTest::newRow("Schüler zusätzlich laden -> Klassen")
        << Reihe {jahrgang7, [](TestEnv &) { klassen(QStringLiteral("7a")); }, zusaetzlichLaden,
                  [](TestEnv &env) {
                      KlassenJg *w = KlassenJg::existing();
                      QCOMPARE(spalte(ctl<QTreeWidget>(w, QStringLiteral("KlassLibo")), 0),
                               (QStringList {"7a", "7b", "8a"}));
                      env.dialogs.clear();
                      klick(ctl<QToolButton>(w, QStringLiteral("KlasSpeichern")));
                      QVERIFY2(ohneVerweigerung(env.dialogs), qPrintable(env.dialogs.texts().join(QLatin1Char('\n'))));
                  }};

    // The blocking and its course lists name Abel by his new name.
    QTest::newRow("Schüler umbenannt -> Blockung und Kurslisten")
        << Reihe {q1,
                  [](TestEnv &) {
                      BlockungI_II *b = blockung(Q1);
                      QVERIFY(b);
                      // The lists are opened from the blocking window itself, so that one rename
                      // has to reach two open windows.
                      klick(ctl<QToolButton>(b, QStringLiteral("ZeigeKurslisten")));
                      QVERIFY(Kurslisten::existing());
                  },
                  [](TestEnv &) {
                      YearGroupChoice::makeCurrent(Q1);
                      JahrgLadenOSt *w = JahrgLadenOSt::instance();
                      schuelerWaehlen(w, QStringLiteral("Abel"));
                      tippen(ctl<QLineEdit>(w, QStringLiteral("SchName")), QStringLiteral("Albers"));
                      klick(ctl<QWidget>(w, QStringLiteral("SchSpeichern")));
                      QCOMPARE(Fixture::count(QStringLiteral("Schueler"), QStringLiteral("Name = 'Albers'")), 1);
                  },
                  [](TestEnv &env) {
                      const qint64 nr = schueler(Q1, QStringLiteral("Albers"));
                      // Asks the model first: the student's number is turned into a row of the
                      // model, and column 1 of that row must already hold the new name.
                      QCOMPARE(SchNam(SchuelerZeile(nr), 1), QStringLiteral("Albers"));
                      // The course lists show (and print) the model's names.
                      Kurslisten *l = Kurslisten::existing();
                      QVERIFY(l);
                      QTreeWidget *faecher = ctl<QTreeWidget>(l, QStringLiteral("FachList1"));
                      faecher->clearSelection();
                      faecher->findItems(QStringLiteral("Deu"), Qt::MatchExactly, 0).first()->setSelected(true);
                      // Abel is a member of Deu1, so his new name is looked for in the first
                      // course list of Deu. contains() is used because Cohn is in the same course.
                      QVERIFY(namenIn(ctl<KursListe>(l, QStringLiteral("Kurs1_0"))).contains(QStringLiteral("Albers")));
                      blockungWieGespeichert(env);
                  }};

    // The exchange table shows the renamed code in its row and writes it.
    QTest::newRow("Fach im Katalog umbenannt -> Block-Tauschtabelle")
        << Reihe {q1,
                  [](TestEnv &) {
                      YearGroupChoice::makeCurrent(Q1);
                      AustauschTab *w = AustauschTab::instance();
                      ctl<QComboBox>(w, QStringLiteral("FachBl_0"))->setCurrentText(QStringLiteral("Bio"));
                      tippen(ctl<QLineEdit>(w, QStringLiteral("Fach1_0")), QStringLiteral("Biologie"));
                      // Saving at once makes the window one that holds nothing unsaved, which is
                      // the condition for it to follow the rename.
                      klick(ctl<QToolButton>(w, QStringLiteral("speichern")));
                  },
                  [](TestEnv &env) {
                      QVERIFY(MenuCommands::run(QStringLiteral("Faecher")));
                      LehrerFaecher *w = LehrerFaecher::existing();
                      tippen(ctl<QLineEdit>(w, QStringLiteral("Fach1")), QStringLiteral("Bio"));
                      tippen(ctl<QLineEdit>(w, QStringLiteral("Fach2")), QStringLiteral("Bil"));
                      // Fach1 takes the old code and Fach2 the new one; the question asked on the
                      // click is answered with "Ändern".
                      env.dialogs.answers = QStringList {QStringLiteral("Ändern")};
                      klick(ctl<QWidget>(w, QStringLiteral("aendern1")));
                      QCOMPARE(Db::scalar(QStringLiteral("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q1'")).toString(),
                               QStringLiteral("Deu, Mat, Bil"));
                  },
                  [](TestEnv &env) {
                      AustauschTab *w = AustauschTab::existing();
                      QCOMPARE(ctl<QComboBox>(w, QStringLiteral("FachBl_0"))->currentText(), QStringLiteral("Bil"));
                      // The driver clears the dialogs before the change, so this looks at the
                      // rename alone: it must not have brought up a message about the exchange
                      // table.
                      QCOMPARE(env.dialogs.texts().filter(QStringLiteral("Tauschtabelle")), QStringList());
                      klick(ctl<QToolButton>(w, QStringLiteral("speichern")));
                      QFile f(Austauschtabelle::dateipfad(Q1));
                      QVERIFY(f.open(QIODevice::ReadOnly));
                      // The leading line break ties the match to the start of a line, so "Bil" has
                      // to be the whole code and not the end of a longer one.
                      QVERIFY(QString::fromUtf8(f.readAll()).contains(QStringLiteral("\nBil;Biologie")));
                  }};

    // ---- Each sender, through its real routine ----

    // SchuelerImport: the upper-secondary choice entry lists Dorn.
    QTest::newRow("Schülerimport (Textdatei) -> Kurswahl Oberstufe")
        << Reihe {q1,
                  [](TestEnv &) {
                      YearGroupChoice::makeCurrent(Q1);
                      QVERIFY(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 3)));
                  },
                  [](TestEnv &env) {
                      JahrgLadenOSt *w = JahrgLadenOSt::instance();
                      // Makes sure the window stands on Q1 before the import, since the names are
                      // added to the year group it shows.
                      QCOMPARE(feld(w, "JgBezeichnung"), Q1);
                      env.dialogs.answers = QStringList {QStringLiteral("Import"), env.datei(QStringLiteral("namen.txt"), "Dorn;Dora\n")};
                      klick(ctl<QWidget>(w, QStringLiteral("SchImport2")));
                      QCOMPARE(Fixture::count(QStringLiteral("Schueler"), QStringLiteral("Name = 'Dorn'")), 1);
                  },
                  [](TestEnv &) {
                      QCOMPARE(namenIn(ctl<QTreeWidget>(WahlOSt::existing(), QStringLiteral("SchList"))),
                               (QStringList {"Abel", "Berg", "Cohn", "Dorn"}));
                  }};

    // LehrerDaten::speichern; the classes window follows teachers.
    QTest::newRow("Lehrer gespeichert -> Klassen")
        << Reihe {jahrgang7,
                  [](TestEnv &) { QVERIFY(feld(klassen(QStringLiteral("7a")), "Tut1Lang").contains(QStringLiteral("Meier"))); },
                  [](TestEnv &) {
                      LehrerFaecher *w = lehrerSeite(QStringLiteral("MEI"));
                      QVERIFY(w);
                      tippen(ctl<QLineEdit>(w, QStringLiteral("LehrerName")), QStringLiteral("Maier"));
                      klick(ctl<QWidget>(w, QStringLiteral("LehrerSpeichern")));
                      QCOMPARE(Fixture::count(QStringLiteral("Lehrer"), QStringLiteral("LehrerName = 'Maier'")), 1);
                  },
                  [](TestEnv &) { QVERIFY(feld(KlassenJg::existing(), "Tut1Lang").contains(QStringLiteral("Maier"))); }};

    // LehrerDaten::loeschen.
    QTest::newRow("Lehrer gelöscht -> Klassen")
        << Reihe {jahrgang7,
                  [](TestEnv &) { QVERIFY(feld(klassen(QStringLiteral("7a")), "Tut2Lang").contains(QStringLiteral("Neumann"))); },
                  [](TestEnv &env) {
                      LehrerFaecher *w = lehrerSeite(QStringLiteral("NEU"));
                      QVERIFY(w);
                      env.dialogs.answers = QStringList {QStringLiteral("Löschen")};
                      klick(ctl<QWidget>(w, QStringLiteral("LehrerLoeschen")));
                      QCOMPARE(Fixture::count(QStringLiteral("Lehrer"), QStringLiteral("LehrerKuerzel = 'NEU'")), 0);
                  },
                  [](TestEnv &) { QVERIFY(!feld(KlassenJg::existing(), "Tut2Lang").contains(QStringLiteral("Neumann"))); }};

    // Kurssatz::KursLoesch: Deu keeps one course, the empty Deu2 goes.
    QTest::newRow("Kurs gelöscht -> Blockung Bereich 1/2")
        << Reihe {jahrgang7, [](TestEnv &) { QVERIFY(blockung(J7)); },
                  [](TestEnv &) {
                      KurseF *w = kurseF(QStringLiteral("Deu"));
                      // Deu has two courses besides the base course, Deu1 and Deu2. Asking for one
                      // leaves Deu1, and as Deu2 is empty no student has to be moved.
                      tippen(ctl<QLineEdit>(w, QStringLiteral("KurseGK")), QStringLiteral("1"));
                      klick(ctl<QPushButton>(w, QStringLiteral("KurseEinrichten")));
                      QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = 'Deu' AND KursNr = '2'")), 0);
                  },
                  [](TestEnv &env) {
                      // Looked at before blockungWieGespeichert(), which ends with a save of the
                      // window.
                      QVERIFY(!spalte(ctl<BlockListe>(BlockungI_II::existing(), QStringLiteral("KursList")), 1)
                                   .contains(QStringLiteral("Deu2")));
                      blockungWieGespeichert(env);
                  }};

    // KurseSchueler::ResetKurseFach_I: "leere Kurse" puts Deu's members
    // back into the base course.
    QTest::newRow("Kursmitglieder zurückgesetzt -> Blockung Bereich 1/2")
        << Reihe {jahrgang7, [](TestEnv &) { QVERIFY(blockung(J7)); },
                  [](TestEnv &env) {
                      KurseF *w = kurseF(QStringLiteral("Deu"));
                      // Two questions follow one another here and take their answers in this
                      // order.
                      env.dialogs.answers = QStringList {QStringLiteral("Löschen"), QStringLiteral("Neu")};
                      klick(ctl<QPushButton>(w, QStringLiteral("leereKurse")));
                      QCOMPARE(Fixture::count(QStringLiteral("SchKurse"),
                                              QStringLiteral("KursNummer = (SELECT KursNummer FROM Kurse WHERE Jahrgang = '7' "
                                                             "AND Art = 1 AND FachKuerzel = 'Deu' AND KursNr = '0')")),
                               3);
                  },
                  blockungWieGespeichert};

    // Modell::speichern: the course window shows the block Deu2 took.
    QTest::newRow("Blockung gesichert -> Kurse Bereich 1/2")
        << Reihe {jahrgang7,
                  [](TestEnv &) {
                      KurseF *w = kurseF(QStringLiteral("Deu"));
                      // Index 1 is the second course, Deu2; "0" means it has no block yet.
                      QCOMPARE(w->GKBl(1)->text(), QStringLiteral("0"));
                  },
                  [](TestEnv &) {
                      BlockungI_II *b = blockung(J7);
                      QVERIFY(b);
                      ziehe(b, QStringLiteral("Deu2"), 4);
                      // The drag alone changes only the blocking window; the click writes it to
                      // the database, and the course window is expected to follow that.
                      klick(ctl<AutoButton>(b, QStringLiteral("BlockungUebern")));
                      QCOMPARE(Db::scalar(QStringLiteral("SELECT Blocknummer FROM Kurse WHERE Jahrgang = '7' AND "
                                                         "FachKuerzel = 'Deu' AND KursNr = '2'"))
                                   .toInt(),
                               4);
                  },
                  [](TestEnv &) { QCOMPARE(KurseF::existing()->GKBl(1)->text(), QStringLiteral("4")); }};

    // Kurssatz::bloeckeLoeschen ("Blöcke löschen" of the course window).
    QTest::newRow("Blöcke gelöscht -> Blockung Bereich 3")
        << Reihe {q1,
                  [](TestEnv &) {
                      QVERIFY(blockung(Q1));
                      QVERIFY(imBlock(1).contains(QStringLiteral("Deu1")));
                  },
                  [](TestEnv &) {
                      YearGroupChoice::makeCurrent(Q1);
                      auto *w = qobject_cast<KurseFach *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("KurseEinr"), 3)));
                      KurseFenster::fachWaehlen(w, QStringLiteral("Deu"));
                      klick(ctl<QPushButton>(w, QStringLiteral("BlockLoesche")));
                      QCOMPARE(Fixture::count(QStringLiteral("Kurse"), QStringLiteral("FachKuerzel = 'Deu' AND Blocknummer <> 0")), 0);
                  },
                  [](TestEnv &env) {
                      QVERIFY(!imBlock(1).contains(QStringLiteral("Deu1")));
                      blockungWieGespeichert(env);
                  }};

    // The blocking follows students: SchuelerDaten::loeschen.
    QTest::newRow("Schüler gelöscht -> Blockung Bereich 1/2")
        << Reihe {jahrgang7, [](TestEnv &) { QVERIFY(blockung(J7)); },
                  [](TestEnv &env) { schuelerLoeschen(env, QStringLiteral("Berg")); },
                  [](TestEnv &env) {
                      // The model held Abel, Berg and Cohn; without Berg two remain.
                      QCOMPARE(SchZahl(), 2);
                      blockungWieGespeichert(env);
                  }};
}

void TestFolgen::folgtOhneUngespeichertes()
{
    QFETCH(Reihe, reihe);
    TestEnv env;
    // Backups are directed into the row's own folder, which is created here, so that routines that
    // make one write nothing outside the test environment.
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    // The data must be complete before the window opens, as the window is meant to load the old
    // state and learn of the change only through the notice.
    reihe.daten();
    reihe.oeffnen(env);
    // A failed QVERIFY or QCOMPARE inside a lambda leaves just that lambda. Without this test the
    // row would carry on with a window that may not exist; the same holds after the change below.
    if (QTest::currentTestFailed())
        return;
    // Texts shown while opening must not be taken for messages of the change or of the later save.
    env.dialogs.clear();
    reihe.aendern(env);
    if (QTest::currentTestFailed())
        return;
    reihe.pruefen(env);
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestFolgen)
#include "tst_folgen.moc"
