/*
 * Damages one table of a small test database, runs a read over it and checks two things: the
 * caller gets an empty or absent result, never a partial one, and the error is shown once. The
 * fixture is built anew for each test function and each data row, so damage never carries over
 * from one run to the next. The first three tests look at the read layer itself; mainReadPaths()
 * then sends the higher-level readers through the same check, driven by rows that name the table,
 * the rows left readable and the path to run.
 */
#include "support/TestEnv.h"

#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/db/Jahrgang.h"
#include "common/print/CourseOverview.h"
#include "common/print/Drucken.h"
#include "common/text/Counting.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "start/YearGroupChoice.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/KlassenDaten.h"
#include "yeargroups/SchuelerDaten.h"

#include <QSqlQuery>
#include <QtTest>

#include <functional>

using namespace globalsModule;

// A damaged table is never read as a shorter or empty one: the user sees
// "Datenbankfehler: ..." once and the action stops.
class TestReadErrors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void nextStopsAtTheDamage();
    void readActionReportsOnce();
    void transactionInsideReadActionRollsBackAndReportsOnce();
    void mainReadPaths_data();
    void mainReadPaths();

private:
    std::unique_ptr<TestEnv> env;
};

void TestReadErrors::init()
{
    env = std::make_unique<TestEnv>();
    // Year group 8 (lower secondary) with two classes and five students.
    Fixture::yearGroup("8", "08", {{"JahrgWP12", "Deu,Eng"}});
    Fixture::klasse("8", "8a", "a", "MUE");
    Fixture::klasse("8", "8b", "b");
    Fixture::teacher("MUE", "Frau", "Müller");
    // All five students go into 8a, and 8b stays empty. The order of the names matters to
    // nextStopsAtTheDamage(), and the number five to the rollback test.
    for (const char *n : {"Abel", "Berg", "Cohn", "Dorn", "Eck"})
        Fixture::student("8", n, "X", "8a");
}

// Without this reset the old environment would still exist while init() constructs the next one,
// because the assignment there destroys the old object only after the new one is complete.
void TestReadErrors::cleanup() { env.reset(); }

void TestReadErrors::nextStopsAtTheDamage()
{
    Fixture::damage("Schueler", 2);
    // This stands outside the try block, so the statement itself has to start without an error;
    // the damage shows only while the rows are stepped through.
    QSqlQuery q = Db::exec(QStringLiteral("SELECT Name FROM Schueler"));
    QStringList read;
    try {
        while (Db::next(q))
            read << q.value(0).toString();
        // Reached only when next() ends the loop with false, which would make the damage look like
        // the normal end of the rows.
        QFAIL("the damage went unnoticed");
    } catch (const Db::Error &e) {
        QVERIFY(e.message.contains(QStringLiteral("overflow")));
    }
    QCOMPARE(read, QStringList({"Abel", "Berg"}));
    // A count has to step over the damaged row too, so scalar() must throw instead of returning 2.
    QVERIFY_THROWS_EXCEPTION(Db::Error, Db::scalar(QStringLiteral("SELECT count(*) FROM Schueler")));
}

void TestReadErrors::readActionReportsOnce()
{
    Fixture::damage("Klassen");
    bool after = false;
    // Nested read actions and a routine that reports by itself: one message,
    // and nothing after the first failed read runs.
    QVERIFY(!Db::read([&] {
        // The result of the inner read is ignored, so the failure has to leave it as an exception.
        // If it only returned false, lehrername() would run and after would become true.
        Db::read([] { Jahrgang::laden(QStringLiteral("8")); });
        lehrername(QStringLiteral("MUE"));
        after = true;
    }));
    QVERIFY(!after);
    QCOMPARE(env->dialogs.texts().size(), 1);
    QVERIFY(env->dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler: ")));

    // Alone, the routine is the action and reports itself.
    env->dialogs.clear();
    const Jahrgang j = Jahrgang::laden(QStringLiteral("8"));
    QCOMPARE(env->dialogs.texts().size(), 1);
    QVERIFY(!j.vorhanden && j.klassen.isEmpty() && j.liste(1).isEmpty());

    // A read action that succeeds says nothing.
    env->dialogs.clear();
    // Klassen is still damaged here; the action succeeds because looking up the teacher's name
    // does not run into it.
    QVERIFY(Db::read([] { lehrername(QStringLiteral("MUE")); }));
    QVERIFY(env->dialogs.shown.isEmpty());
}

void TestReadErrors::transactionInsideReadActionRollsBackAndReportsOnce()
{
    bool after = false;
    QVERIFY(!Db::read([&] {
        Db::transaction([] {
            // This delete succeeds and the next statement fails, so the five students counted
            // below prove that the rollback took place.
            Db::exec(QStringLiteral("DELETE FROM Schueler"));
            Db::exec(QStringLiteral("SELECT * FROM Gibtsnicht"));
        });
        after = true;
    }));
    QVERIFY(!after);
    QCOMPARE(Fixture::count("Schueler"), 5);
    QCOMPARE(env->dialogs.texts().size(), 1);
    QVERIFY(!Db::inTransaction());
}

void TestReadErrors::mainReadPaths_data()
{
    QTest::addColumn<QString>("table");
    // The number of rows that can still be read before the damage is met.
    QTest::addColumn<int>("readable");
    // Index into the array of lambdas in mainReadPaths(); it is not checked there, so it has to
    // stay within 0 to 11 and follow the order of that array.
    QTest::addColumn<int>("path");
    // Each path returns true when its result is what a failed read must give.
    QTest::newRow("year groups of every year-group list") << "Jahrgaenge" << 0 << 0;
    QTest::newRow("choosing a year group") << "Jahrgaenge" << 0 << 1;
    QTest::newRow("choosing a year group, classes damaged") << "Klassen" << 0 << 1;
    QTest::newRow("the year group as a value") << "Jahrgaenge" << 0 << 2;
    QTest::newRow("the year group as a value, classes damaged") << "Klassen" << 0 << 2;
    // Three of the five students can be read, so a reader that merely stopped at the error would
    // return three names. The path accepts only an empty list.
    QTest::newRow("student list, damaged after 3 rows") << "Schueler" << 3 << 3;
    QTest::newRow("one student") << "Schueler" << 0 << 4;
    QTest::newRow("class list, damaged after 1 row") << "Klassen" << 1 << 5;
    QTest::newRow("one class") << "Klassen" << 0 << 6;
    QTest::newRow("order letters") << "Klassen" << 0 << 7;
    QTest::newRow("start window's choice, classes damaged") << "Klassen" << 1 << 8;
    QTest::newRow("course overview") << "SchKurse" << 0 << 9;
    QTest::newRow("names and counts in a read action") << "Schueler" << 2 << 10;
    QTest::newRow("blocking load, damaged after 3 students") << "Schueler" << 3 << 11;
}

void TestReadErrors::mainReadPaths()
{
    QFETCH(QString, table);
    QFETCH(int, readable);
    QFETCH(int, path);
    // Course and membership are stored before damage() runs, so the fixture writes to intact
    // tables.
    const qint64 kurs = Fixture::course("8", 1, "Deu", "1", "WP12");
    Fixture::membership(1, kurs, "8", 1);
    // Differs from the year group "8" that the paths read, so a switch can be seen: path 1 demands
    // that "7" stays after the failure, path 8 that "8" has become current.
    Jhrg = QStringLiteral("7");
    Fixture::damage(table, readable);

    const std::function<bool()> paths[] = {
        [] { return JahrgangDaten::namen().isEmpty(); },
        [] { return !JahrgangDaten::lesen(QStringLiteral("8")) && Jhrg == QLatin1String("7"); },
        [] {
            const Jahrgang j = Jahrgang::laden(QStringLiteral("8"));
            return !j.vorhanden && j.liste(1).isEmpty() && j.klassen.isEmpty();
        },
        [] { return SchuelerDaten::liste(QStringLiteral("8")).isEmpty(); },
        [] { return !SchuelerDaten::finde(1, QStringLiteral("8")); },
        [] { return KlassenDaten::liste(QStringLiteral("8")).isEmpty(); },
        [] { return !KlassenDaten::finde(QStringLiteral("8"), QStringLiteral("8a")); },
        [] {
            // The result is not looked at. This path, like the course overview below, rests
            // entirely on the single message checked at the end.
            SchuelerDaten::klassID(QStringLiteral("8"));
            return true;
        },
        [] {
            // The choice is made; the stage stays unknown.
            YearGroupChoice::makeCurrent(QStringLiteral("8"));
            return Jhrg == QLatin1String("8") && !SEKI;
        },
        [] {
            Drucken::zeichneSeiten(
                [](QPainter *&g, qint64 w, qint64 h) { KursUeb(g, w, h, QStringLiteral("8"), QStringLiteral("Deu"), 1); }, 595,
                842);
            return true;
        },
        [] {
            std::vector<qint64> nummern {5, 4, 3, 2, 1};
            // The four calls share one read action: the first that fails skips the others, which
            // keeps it to one message and makes read() return false.
            return !Db::read([&] {
                sortiereSchnr(QStringLiteral("8"), nummern);
                Schuelername2Bl(QStringLiteral("8"), 1);
                InklusionsSchueler(1);
                HoleZahlenA1(QStringLiteral("8"), QStringLiteral("Inf"), QStringLiteral("8a"));
            });
        },
        [] {
            // The load starts from a reset state, so the final zero cannot be upset by earlier
            // work. Three students are readable before the damage, and SchZahl() must still be 0,
            // not 3.
            BlockungsMethoden::reset();
            Jahrgang j;
            j.name = QStringLiteral("8");
            j.setzeListe(1, QStringLiteral("Deu,Eng"));
            // The report is shown even after the failed load and must not add a second message,
            // since exactly one is allowed below.
            BlockungsMethoden::zeigeBericht(BlockungsMethoden::leseKurse(j, 1));
            return SchZahl() == 0;
        },
    };
    QVERIFY(paths[path]());
    const QStringList texts = env->dialogs.texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(QStringLiteral("Datenbankfehler: ")), qPrintable(texts.first()));
}

QTEST_MAIN(TestReadErrors)
#include "tst_readerrors.moc"
