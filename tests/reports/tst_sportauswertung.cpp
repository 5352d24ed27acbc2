// The sports evaluation without its window: the student list and its class
// filter, the course list and its movement-field filter, the course save,
// and the choice of report with its codes.
#include "support/ExternalTools.h"
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "reports/SportAuswertung.h"
#include "reports/SportHilfe.h"

#include <QtTest>

using namespace SportAuswertung;

// Checks the sports evaluation through its free functions against a small database, with no window
// involved. QtTest calls init before each test and each data row, so a row never sees what an
// earlier one stored. The list tests flatten result rows into strings and compare whole lists,
// which fixes content and order together. The save tests load a course as a form, pass that form
// back with the typed fields, and then read the table and the recorded dialog texts. The report
// tests turn a choice into a report and follow it up to the pages of a PDF.
class TestSportAuswertung : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void schuelerNachKlasse_data();
    void schuelerNachKlasse();
    void kursListe_data();
    void kursListe();
    void speichern_data();
    void speichern();
    void speichernFehlerRolltZurueck();
    void speichernUeberGeladenes();
    void waehle_data();
    void waehle();
    void vorschauEinCodeDruckerJeder();

private:
    std::unique_ptr<TestEnv> env;
    // Holds the row numbers of the fixture courses. They belong to the database that init has just
    // filled, so they must not be kept from one test to the next.
    SportHilfe::Beispiel b;
};

namespace {
// Puts surname and first name into one string per student, so that a single comparison shows a
// missing, an extra and a misplaced student alike.
QStringList namen(const std::vector<Schueler> &liste)
{
    QStringList out;
    for (const Schueler &s : liste)
        out << s.name + QLatin1Char(' ') + s.vorname;
    return out;
}

// The course as the window loads it when its row is chosen.
Db::Formular geladen(qint64 nr)
{
    // A number without a course, such as the 0 of the row "no course chosen", gives an empty form.
    // The save can then be called in the same way for that row.
    const std::optional<KursDaten> k = SportAuswertung::kurs(nr);
    return k ? SportAuswertung::formular("Q1", *k) : Db::Formular();
}
} // namespace

void TestSportAuswertung::init()
{
    // The environment has to stand before the fixture is laid down, because anlegen writes its
    // courses and students into the environment's database.
    env = std::make_unique<TestEnv>();
    b = SportHilfe::anlegen();
}

void TestSportAuswertung::cleanup() { env.reset(); }

void TestSportAuswertung::schuelerNachKlasse_data()
{
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QStringList>("erwartet");
    // In the German name order (surname, then first name); "5A" goes with
    // "5a"; a student without a class or of a class the year group lacks
    // only under all; nothing of the other year group.
    QTest::newRow("all") << QString() << QStringList {"Adam Alex", "Adam Anna", "Berg Ben", "Clever Carla", "Dorn Dora"};
    QTest::newRow("5a") << "5a" << QStringList {"Adam Anna", "Berg Ben"};
    QTest::newRow("5b") << "5b" << QStringList {"Adam Alex"};
}

void TestSportAuswertung::schuelerNachKlasse()
{
    QFETCH(QString, klasse);
    QFETCH(QStringList, erwartet);
    QCOMPARE(namen(schueler("Q1", klasse)), erwartet);
}

void TestSportAuswertung::kursListe_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("erwartet");
    // By code, one sport's courses in stored order; no base course; a
    // course's own movement field 1..7 before its sport's; Tur, missing
    // from the catalogue, has none and is named by its code.
    const QStringList alle {"Bad 1|MUE|Badminton", "Sch 1|SCH|Schwimmen", "Tur 1|SCH|Tur", "Tur 2||Tur",
                            "Vol 2|MUE|Volleyball", "Vol 1|SCH|Volleyball"};
    // Filter 0 stands for no filter. Both Tur courses appear here alone, since a sport without a
    // movement field matches none of 1 to 7.
    QTest::newRow("0") << 0 << alle;
    QTest::newRow("1") << 1 << QStringList {};
    QTest::newRow("2") << 2 << QStringList {"Sch 1|SCH|Schwimmen"};
    QTest::newRow("3") << 3 << QStringList {"Bad 1|MUE|Badminton", "Vol 2|MUE|Volleyball", "Vol 1|SCH|Volleyball"};
    // No fixture course has one of the fields 4 to 7, so these filters must give an empty list
    // and, as the dialog check in kursListe demands, no message.
    for (int f = 4; f <= 7; ++f)
        QTest::newRow(qPrintable(QString::number(f))) << f << QStringList {};
}

void TestSportAuswertung::kursListe()
{
    QFETCH(int, filter);
    QFETCH(QStringList, erwartet);
    QStringList zeilen;
    for (const KursZeile &k : SportAuswertung::kursListe("Q1", filter)) {
        zeilen << k.kuerzel + QLatin1Char('|') + k.lehrer + QLatin1Char('|') + k.sportart;
        // The base course is looked for by its row number as well, so it would be noticed whatever
        // its line looked like.
        QVERIFY(k.nummer != b.volBasis);
    }
    QCOMPARE(zeilen, erwartet);
    // The missing name of a listed course is said once per fill.
    QCOMPARE(env->dialogs.texts(), filter == 0 ? QStringList({"Datenfehler\n\nJahrgang Q1:\nKonnte den Fachnamen zu 'Tur' nicht finden."})
                                               : QStringList());
    // With neither an own field nor one from the sport the result is 0, not an error.
    QCOMPARE(bewegungsfeld(QVariant(), QVariant()), 0);
    QCOMPARE(bewegungsfeld(QString(""), 4), 4);
}

void TestSportAuswertung::speichern_data()
{
    QTest::addColumn<QString>("kurs");   // which fixture course
    QTest::addColumn<QString>("kurs1");
    QTest::addColumn<QString>("katalog"); // a sport of the catalogue alone, added first
    QTest::addColumn<QString>("meldung"); // empty: saved
    QTest::addColumn<QString>("fach");    // stored code afterwards
    QTest::newRow("Vol 2 becomes Bad 2, KursNr stays") << "vol2" << "Bad 2" << "" << "" << "Bad";
    // The code is taken from the first three characters and the rest is dropped: "Bad 3x" stores
    // "Bad", and the course keeps its number 2 although a 3 was typed.
    QTest::newRow("only three characters count") << "vol2" << "Bad 3x" << "" << "" << "Bad";
    QTest::newRow("empty") << "vol2" << "" << "" << KuerzelDreistellig << "Vol";
    QTest::newRow("two letters") << "vol2" << "Ba" << "" << KuerzelDreistellig << "Vol";
    // The first three characters are "Ba " with the blank, which is not a code of three letters,
    // so the number behind it does not help.
    QTest::newRow("two letters and a number") << "vol2" << "Ba 2" << "" << KuerzelDreistellig << "Vol";
    // A code is one code only when written alike: one that differs from a
    // known code in letter case alone would drop out of that code's lists.
    QTest::newRow("own code in other letters") << "vol2" << "VOL 2" << "" << nurAndersGeschrieben("VOL", "Vol") << "Vol";
    QTest::newRow("another course's code in other letters") << "vol1" << "bad 1" << "" << nurAndersGeschrieben("bad", "Bad") << "Vol";
    QTest::newRow("a catalogue sport in other letters") << "vol2" << "TEN 2" << "Ten" << nurAndersGeschrieben("TEN", "Ten") << "Vol";
    QTest::newRow("a catalogue sport as written") << "vol2" << "Ten 2" << "Ten" << "" << "Ten";
    // A code known neither to the catalogue nor to a course is accepted. Only a spelling that
    // differs from a known code in letter case is refused.
    QTest::newRow("a new code") << "vol2" << "Xyz 2" << "" << "" << "Xyz";
    QTest::newRow("pair in use") << "vol1" << "Bad 1" << "" << schonVorhanden("Bad", "1") << "Vol";
    // The number in the pair is the course's own, not a typed one: Tur 2 with "Vol" would become
    // Vol 2, which exists. "Sch" in the next row is free, because only Sch 1 is there.
    QTest::newRow("pair in use, three letters alone") << "tur2" << "Vol" << "" << schonVorhanden("Vol", "2") << "Tur";
    QTest::newRow("Tur 2 becomes Sch 2") << "tur2" << "Sch 2" << "" << "" << "Sch";
    // This row and the next are refused without a message. The test tells them from saved rows by
    // the course name, not by the empty message.
    QTest::newRow("no course chosen") << "none" << "Bad 2" << "" << "" << "";
    QTest::newRow("course of another year group") << "q2" << "Bad 1" << "" << "" << "Ten";
}

void TestSportAuswertung::speichern()
{
    QFETCH(QString, kurs);
    QFETCH(QString, kurs1);
    QFETCH(QString, katalog);
    QFETCH(QString, meldung);
    QFETCH(QString, fach);
    if (!katalog.isEmpty())
        SportHilfe::sport(katalog, "Tennis", 2);
    const QMap<QString, qint64> kurse {{"vol1", b.vol1}, {"vol2", b.vol2}, {"tur2", b.tur2}, {"q2", b.q2Kurs}, {"none", 0}};
    const qint64 nr = kurse.value(kurs);
    // Taken before the save, so that a refused save can be held against the whole table and not
    // just against the chosen course.
    const QStringList vorher = Fixture::snapshot("Kurse");
    const QVariant kursNr = Db::scalar("SELECT KursNr FROM Kurse WHERE KursNummer = ?", {nr});
    // The teacher must be in the register before the save, so that the typed "abc" can be stored
    // as "ABC".
    Fixture::teacher("ABC", "Frau", "Abel");
    // The typed fields come in the order code, timetable, teacher, place. The blanks around the
    // timetable and after the place are there on purpose: the checks below expect them back
    // unchanged.
    const bool geschrieben = SportAuswertung::speichern("Q1", geladen(nr), {kurs1, " Mo 1/2,", "abc", "Halle 3 "});
    const bool soll = meldung.isEmpty() && (kurs == "vol1" || kurs == "vol2" || kurs == "tur2");
    QCOMPARE(geschrieben, soll);
    QCOMPARE(env->dialogs.texts(), meldung.isEmpty() ? QStringList() : QStringList {meldung});
    // The column fach is compared for saved rows alone; a refused row ends here with the unchanged
    // table.
    if (!soll) {
        QCOMPARE(Fixture::snapshot("Kurse"), vorher);
        return;
    }
    // As typed, not trimmed (the teacher as the register spells him); the
    // course number stays.
    const QList<QVariantList> r = Fixture::rows("SELECT FachKuerzel, KursNr, StuPla, LehrerKuerzel, Ort FROM Kurse "
                                                "WHERE KursNummer = ?", {nr});
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0][0].toString(), fach);
    QCOMPARE(r[0][1], kursNr);
    QCOMPARE(r[0][2].toString(), QString(" Mo 1/2,"));
    QCOMPARE(r[0][3].toString(), QString("ABC"));
    QCOMPARE(r[0][4].toString(), QString("Halle 3 "));
}

void TestSportAuswertung::speichernFehlerRolltZurueck()
{
    const QStringList vorher = Fixture::snapshot("Kurse");
    // Loaded before the lock is taken, so the failure falls on the save and not on the reading.
    const Db::Formular vol2 = geladen(b.vol2);
    {
        // The inner block limits the lock to the save. It is gone again when the snapshot below
        // reads the table.
        ForeignLock lock(*env);
        QVERIFY(!SportAuswertung::speichern("Q1", vol2, {"Bad 2", "x", "MUE", "y"}));
    }
    QVERIFY(env->dialogs.lastText().startsWith("Datenbankfehler"));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
}

void TestSportAuswertung::speichernUeberGeladenes()
{
    // Loaded, the place typed; teacher and timetable changed elsewhere
    // meanwhile stay as changed. Then the course is deleted.
    const Db::Formular vol2 = geladen(b.vol2);
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'XY', StuPla = 'Di 3,' WHERE KursNummer = ?", {b.vol2});
    // Timetable and teacher are passed exactly as loaded, so only the place counts as changed.
    // Writing all fields would put the old values back over "XY" and "Di 3,".
    QVERIFY(SportAuswertung::speichern("Q1", vol2, {"Vol 2", vol2.text("StuPla"), vol2.text("LehrerKuerzel"), "Halle"}));
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel, StuPla, Ort FROM Kurse WHERE KursNummer = ?", {b.vol2}),
             (QList<QVariantList> {{"XY", "Di 3,", "Halle"}}));
    // Unchanged: nothing written, nothing said.
    QVERIFY(!SportAuswertung::speichern("Q1", geladen(b.vol2), {"Vol 2", "Di 3,", "XY", "Halle"}));
    QCOMPARE(env->dialogs.texts(), QStringList());

    Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {b.vol2});
    // The old form still describes the deleted course. The changed place forces a write, and that
    // write must notice that the row is gone.
    QVERIFY(!SportAuswertung::speichern("Q1", vol2, {"Vol 2", "", "", "Turnhalle"}));
    QCOMPARE(env->dialogs.texts(), QStringList {"Inzwischen wurde an anderer Stelle gelöscht: der Kurs Vol 2. Es wurde nichts "
                                                "gespeichert. Bitte das Fenster schließen und neu öffnen."});
}

void TestSportAuswertung::waehle_data()
{
    QTest::addColumn<QList<int>>("an");
    QTest::addColumn<QString>("pop");  // Fachpop1 for W(4), Fachpop2 otherwise
    QTest::addColumn<QString>("feld"); // Fachkzl1 for W(4), Fachkzl11 otherwise
    QTest::addColumn<QList<qint64>>("schueler");
    QTest::addColumn<QList<qint64>>("kurse");
    QTest::addColumn<int>("bericht");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("meldung");
    using L = QList<qint64>;
    const int keiner = int(Bericht::Keiner);
    QStringList fuenfundzwanzig;
    // Gives C01, C02, an empty third field, then C04 to C25, so the limit can be tested together
    // with a gap.
    for (int i = 1; i <= 25; ++i)
        fuenfundzwanzig << (i == 3 ? QString() : QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')));

    QTest::newRow("nothing chosen") << QList<int> {} << "" << "" << L {} << L {} << keiner << QStringList {} << NichtsGewaehlt;
    // A selected course does not stand in for a missing student; the row "single lists, none
    // selected" checks the reverse.
    QTest::newRow("students, none selected") << QList<int> {0} << "" << "" << L {} << L {5} << keiner << QStringList {} << KeineSchueler;
    // The numbers are deliberately not ascending: 4 before 2 must come out unsorted.
    QTest::newRow("students in list order") << QList<int> {0} << "" << "" << L {4, 2} << L {} << int(Bericht::SchWahl) << QStringList {} << "";
    QTest::newRow("results ignore the rest") << QList<int> {2} << "Vol" << "Bad" << L {} << L {} << int(Bericht::WahlErg) << QStringList {} << "";
    QTest::newRow("substitutes: the pop-up wins") << QList<int> {4} << "Vol" << "Bad, Sch" << L {} << L {} << int(Bericht::Ersatz) << QStringList {"Vol"} << "";
    QTest::newRow("blocks") << QList<int> {5} << "" << "" << L {} << L {} << int(Bericht::Blockung) << QStringList {} << "";
    QTest::newRow("courses: blanks, an empty field, a trailing comma") << QList<int> {8} << "" << " Bad , ,sch," << L {} << L {} << int(Bericht::FachWahl) << QStringList {"Bad", "sch"} << "";
    // Nothing is left after the empty fields are dropped. No report runs, yet there is no message
    // either, unlike the row "nothing chosen".
    QTest::newRow("courses: only separators") << QList<int> {8} << "" << " , ," << L {} << L {} << keiner << QStringList {} << "";
    // The empty field uses up one of the 20 places: C01 to C20 without C03 leaves 19 codes, and
    // C21 to C25 are cut off.
    QTest::newRow("courses: the first 20 fields of 25") << QList<int> {8} << "" << fuenfundzwanzig.join(",") << L {} << L {} << int(Bericht::FachWahl) << fuenfundzwanzig.mid(0, 20).filter("C") << "";
    QTest::newRow("single lists, none selected") << QList<int> {6} << "" << "" << L {3} << L {} << keiner << QStringList {} << KeineKurse;
    QTest::newRow("single lists") << QList<int> {6} << "" << "" << L {} << L {12, 15, 40} << int(Bericht::FachKurs) << QStringList {} << "";
    QTest::newRow("blocks with students") << QList<int> {7} << "" << "" << L {} << L {} << int(Bericht::KursUeb) << QStringList {} << "";
    // Should two be on, the order 0, 2, 4, 5, 8, 6, 7 decides.
    QTest::newRow("8 before 6") << QList<int> {6, 8} << "Vol" << "" << L {} << L {} << int(Bericht::FachWahl) << QStringList {"Vol"} << "";
    QTest::newRow("4 before 5") << QList<int> {5, 4} << "" << "Tur" << L {} << L {} << int(Bericht::Ersatz) << QStringList {"Tur"} << "";
}

void TestSportAuswertung::waehle()
{
    QFETCH(QList<int>, an);
    QFETCH(QString, pop);
    QFETCH(QString, feld);
    QFETCH(QList<qint64>, schueler);
    QFETCH(QList<qint64>, kurse);
    QFETCH(int, bericht);
    QFETCH(QStringList, codes);
    QFETCH(QString, meldung);
    Wahl w;
    for (int i : an)
        w.W[std::size_t(i)] = true;
    (an.contains(4) ? w.fachpop1 : w.fachpop2) = pop;
    (an.contains(4) ? w.fachkzl1 : w.fachkzl11) = feld;
    w.schueler = schueler;
    w.kurse = kurse;
    const Auswahl a = SportAuswertung::waehle(w);
    QCOMPARE(int(a.bericht), bericht);
    QCOMPARE(a.codes, codes);
    QCOMPARE(a.ablehnung, meldung);
    // The selections are handed on only to the report that uses them. In "single lists, none
    // selected" the student 3 is given, but the result must hold no student.
    QCOMPARE(a.schueler, a.bericht == Bericht::SchWahl ? schueler : QList<qint64>());
    QCOMPARE(a.kurse, a.bericht == Bericht::FachKurs ? kurse : QList<qint64>());
    // A refused choice must give an empty report, so whether a report can be drawn and what laeuft
    // says may never differ.
    QCOMPARE(bool(SportAuswertung::bericht(a, {"Q1", {}})), a.laeuft());
}

void TestSportAuswertung::vorschauEinCodeDruckerJeder()
{
    // "Kurse, Schüler" and "Kurs, Schüler, Ersatzwahlen" with three codes:
    // the preview draws the first code, the printer each on a sheet of its
    // own, in the typed order.
    struct Fall {
        int knopf;
        QStringList seitenText; // a text of each printed page
    };
    for (const Fall &f : {Fall {8, {"Kurs Volleyball", "Kurs Badminton", "Kurs Schwimmen"}},
                          Fall {4, {"Fach Vol", "Fach Bad", "Fach Sch"}}}) {
        Wahl w;
        w.W[std::size_t(f.knopf)] = true;
        (f.knopf == 4 ? w.fachkzl1 : w.fachkzl11) = "Vol, Bad, Sch";
        // The same report goes to the preview and to the PDF, so the different page counts come
        // from the way of drawing and not from the choice.
        const Drucken::Report r = SportAuswertung::bericht(SportAuswertung::waehle(w), {"Q1", {}});
        QCOMPARE(Drucken::zeichneSeiten(r, 595, 842).size(), std::size_t(1));

        // The switch number in the name keeps the files of the two cases apart within the
        // environment's folder.
        const QString pdf = env->root() + QStringLiteral("/codes%1.pdf").arg(f.knopf);
        QVERIFY(Drucken::zeichnePdf(r, pdf));
        QVERIFY(!globalsModule::gPrintOkay);
        // The pages are counted and read by the external programs pdfinfo and pdftotext, so both
        // must be available where the test runs.
        const ExternalTools::Result info = ExternalTools::run(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.ok, qPrintable(info.error));
        QVERIFY2(info.output.contains("Pages:           3"), info.output.constData());
        // pdftotext counts pages from 1, the expected texts from 0. Reading one page at a time
        // also proves the order: for the courses report, page 2 must hold "Kurs Badminton".
        for (int s = 1; s <= 3; ++s) {
            const ExternalTools::Result text = ExternalTools::run(
                QStringLiteral("pdftotext"), {"-f", QString::number(s), "-l", QString::number(s), pdf, "-"});
            QVERIFY2(QString::fromUtf8(text.output).contains(f.seitenText.at(s - 1)), qPrintable(f.seitenText.at(s - 1)));
        }
    }
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included at the end,
// under this file's own name.
QTEST_MAIN(TestSportAuswertung)
#include "tst_sportauswertung.moc"
