// Rebuilding the base courses of the large area from the stored choices
// (SchWahl_II), for the whole area or one subject.
#include "common/membership/kurse_helpers.h"

#include "common/membership/KurseSchueler.h"

#include <QtTest>

using namespace KurseTest;
namespace KS = KurseSchueler;

// Runs KS::BasiskurseAusWahlen on a small test database and compares the resulting memberships,
// course sizes and block numbers with what the stored choices imply. Each test creates its TestEnv
// and sets globalsModule::Jhrg before it touches the database. It then stores students, choices,
// courses and old memberships, makes the call, and reads the tables back through kurseVon,
// mitglieder and block. Two cases compare whole table snapshots: a repeated call must leave the
// same rows, and a failing insert must leave everything as it was.
class TestBasiskurse : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot with the _data suffix first to fill the table, then runs
    // ganzerBereich once per row.
    void ganzerBereich_data();
    void ganzerBereich();
    void einFach();
    void ohneSchueler();
    void fehlerAendertNichts();
};

namespace {
const QString J = QStringLiteral("Q1");

// Sorts its own copy. kurseVon answers in storage order, which depends on the order in which the
// rebuild places subjects; sorting takes that order out of the comparison.
QStringList sortiert(QStringList l)
{
    l.sort();
    return l;
}

// A NULL block number also reads as 0, because toInt turns it into 0.
int block(qint64 kurs) { return Db::scalar("SELECT Blocknummer FROM Kurse WHERE KursNummer = ?", {kurs}).toInt(); }

} // namespace

void TestBasiskurse::ganzerBereich_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("anna");
    QTest::addColumn<QStringList>("bernd");
    // Anna: Deu "K" then "eA", Mat "eA"; Bernd: Deu "eA" then "K", Bio
    // (no course yet); Carl: no choices. In area 6 every level is "K".
    QTest::newRow("Bereich 3") << 3 << QStringList {"Deu/eA/0", "Mat/eA/0"} << QStringList {"Bio/K/0", "Deu/K/0"};
    // Same choices as in the first row. There the last stored choice of a subject decides, so
    // Anna's K then eA gives Deu/eA/0 and Bernd's eA then K gives Deu/K/0; here both end in
    // Deu/K/0.
    QTest::newRow("Bereich 6") << 6 << QStringList {"Deu/K/0", "Mat/K/0"} << QStringList {"Bio/K/0", "Deu/K/0"};
}

void TestBasiskurse::ganzerBereich()
{
    QFETCH(int, area);
    QFETCH(QStringList, anna);
    QFETCH(QStringList, bernd);
    TestEnv env;
    globalsModule::Jhrg = J;
    const int andere = area == 3 ? 6 : 3;
    const QString a3 = QString::number(area);
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cord", "Carl");
    Fixture::choiceII(J, a, "Deu", a3, "K");
    Fixture::choiceII(J, a, "Deu", a3, "eA");
    // Levels are matched without regard to case: "ea" has to lead into the eA course in area 3.
    Fixture::choiceII(J, a, "Mat", a3, "ea");
    Fixture::choiceII(J, b, "Deu", a3, "eA");
    Fixture::choiceII(J, b, "Deu", a3, "K");
    Fixture::choiceII(J, b, "Bio", a3, "K");
    for (const char *k : {"K", "eA"}) {
        Fixture::course(J, area, "Deu", "0", k, 0);
        Fixture::course(J, area, "Mat", "0", k, 0);
    }
    const qint64 deu1 = Fixture::course(J, area, "Deu", "1", "K", 5);
    const qint64 mat2 = Fixture::course(J, area, "Mat", "2", "eA", 6);
    Fixture::membership(a, deu1, J, area);
    Fixture::membership(b, mat2, J, area);
    // Carl has a membership but no choice in this area, so the rebuild has to remove it without a
    // replacement.
    Fixture::membership(c, deu1, J, area);
    // The other large area is left alone.
    const qint64 fremd = Fixture::course(J, andere, "Deu", "1", "K", 7);
    Fixture::membership(c, fremd, J, andere);
    Fixture::choiceII(J, c, "Deu", QString::number(andere), "K");

    QVERIFY(KS::BasiskurseAusWahlen(J, area));
    QCOMPARE(sortiert(kurseVon(a)), anna);
    QCOMPARE(sortiert(kurseVon(b)), bernd);
    QCOMPARE(kurseVon(c), QStringList {"Deu/K/1"}); // the other area's course
    QCOMPARE(mitglieder(deu1), QList<qint64> {});
    QCOMPARE(mitglieder(mat2), QList<qint64> {});
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = ? AND Art = ? AND Blocknummer <> 0", {J, area}), 0);
    QCOMPARE(block(fremd), 7);
    QCOMPARE(mitglieder(fremd), QList<qint64> {c});
    QVERIFY(groessenStimmen());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestBasiskurse::einFach()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    Fixture::choiceII(J, a, "Deu", "3", "eA");
    Fixture::choiceII(J, a, "Mat", "3", "K");
    const qint64 deuK1 = Fixture::course(J, 3, "Deu", "1", "K", 2);
    const qint64 deuE0 = Fixture::course(J, 3, "Deu", "0", "eA", 3);
    const qint64 mat1 = Fixture::course(J, 3, "Mat", "1", "K", 4);
    Fixture::membership(a, deuK1, J, 3);
    Fixture::membership(a, mat1, J, 3);
    Fixture::membership(b, deuK1, J, 3); // no choice of Deu: stays

    // "deu" finds the subject stored as "Deu". Anna moves to the base course of her level, while
    // Mat keeps course 1 although she has a stored choice for it.
    QVERIFY(KS::BasiskurseAusWahlen(J, 3, "deu"));
    QCOMPARE(sortiert(kurseVon(a)), (QStringList {"Deu/eA/0", "Mat/K/1"}));
    QCOMPARE(kurseVon(b), QStringList {"Deu/K/1"});
    // Both Deu courses lose their block numbers 2 and 3, even deuK1, which still holds Bernd.
    QCOMPARE(block(deuK1), 0);
    QCOMPARE(block(deuE0), 0);
    QCOMPARE(block(mat1), 4);
    QVERIFY(groessenStimmen());
    // Twice gives the same.
    const QStringList einmal = alles();
    QVERIFY(KS::BasiskurseAusWahlen(J, 3, "Deu"));
    QCOMPARE(alles(), einmal);
}

void TestBasiskurse::ohneSchueler()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student("Q2", "Abel", "Anna");
    const qint64 k = Fixture::course(J, 3, "Deu", "1", "K", 5);
    Fixture::membership(s, k, J, 3); // a stray membership of the year group
    // The student belongs to Q2, so Q1 has none. For one subject the call then succeeds without a
    // change; for the whole area it still clears the memberships and sets the size to 0, but
    // leaves block 5.
    QVERIFY(KS::BasiskurseAusWahlen(J, 3, "Deu"));
    QCOMPARE(mitglieder(k), QList<qint64> {s});
    QCOMPARE(block(k), 5);
    QVERIFY(KS::BasiskurseAusWahlen(J, 3));
    QCOMPARE(mitglieder(k), QList<qint64> {});
    QCOMPARE(groesse(k), 0);
    QCOMPARE(block(k), 5);
}

void TestBasiskurse::fehlerAendertNichts()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    Fixture::choiceII(J, a, "Deu", "3", "K");
    Fixture::choiceII(J, b, "Deu", "3", "K");
    const qint64 k = Fixture::course(J, 3, "Deu", "1", "K", 5);
    Fixture::membership(a, k, J, 3);
    Fixture::membership(b, k, J, 3);
    // Covers Kurse as well as SchKurse, so block 5 has to survive the failed run too.
    const QStringList vorher = alles();
    // The second student cannot be placed: the deletion and the first
    // placement are undone with it.
    KurseTest::sperrenFuer("SchKurse", "INSERT", b);
    QVERIFY(!KS::BasiskurseAusWahlen(J, 3));
    QCOMPARE(alles(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

QTEST_MAIN(TestBasiskurse)
#include "tst_basiskurse.moc"
