/*
 * Checks the counts taken from the students' subject choices: how many of a class chose a subject,
 * and how often a subject stands in four slots with a given role. It also checks which status text
 * marks a student as having special needs. Each test makes its TestEnv first, fills it through
 * Fixture and compares the results with numbers worked out from those rows.
 */
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/text/Counting.h"
#include "common/db/globalsModule.h"

#include <QtTest>

using namespace globalsModule;

class TestCounting : public QObject {
    Q_OBJECT
private slots:
    void alternativeChoicesByClass_data();
    void alternativeChoicesByClass();
    void roleSumOverFourSlots();
    void specialNeeds_data();
    void specialNeeds();
};

void TestCounting::alternativeChoicesByClass_data()
{
    QTest::addColumn<int>("area"); // 4 A1, 5 A2
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<int>("count");
    QTest::newRow("A1 Inf 5a, case of class ignored") << 4 << "Inf" << "5a" << 2;
    QTest::newRow("A1 Inf 5b") << 4 << "Inf" << "5b" << 1;
    QTest::newRow("A2 Tec 5a") << 5 << "Tec" << "5a" << 1;
    // Inf is chosen in area 4 only, so area 5 gives 0 although the class matches.
    QTest::newRow("A1 and A2 apart") << 5 << "Inf" << "5a" << 0;
    QTest::newRow("code in any letter case") << 4 << "inf" << "5a" << 2;
    QTest::newRow("unknown class") << 4 << "Inf" << "9z" << 0;
}

void TestCounting::alternativeChoicesByClass()
{
    QFETCH(int, area);
    QFETCH(QString, fach);
    QFETCH(QString, klasse);
    QFETCH(int, count);
    TestEnv env;
    const qint64 a = Fixture::student("2024", "A", "a", "5a");
    const qint64 b = Fixture::student("2024", "B", "b", "5A");
    const qint64 c = Fixture::student("2024", "C", "c", "5b");
    const qint64 other = Fixture::student("2023", "D", "d", "5a");
    Fixture::choiceI("2024", a, 4, {"Inf"});
    Fixture::choiceI("2024", a, 5, {"Tec"});
    Fixture::choiceI("2024", b, 4, {"Inf"});
    Fixture::choiceI("2024", c, 4, {"Inf"});
    Fixture::choiceI("2024", 999, 4, {"Inf"});   // no student row
    // The year has to match in both the choice and the student: this row fails on the student, the
    // next on the choice, so Inf in 5a stays at 2.
    Fixture::choiceI("2024", other, 4, {"Inf"}); // student of another year group
    Fixture::choiceI("2023", other, 4, {"Inf"});
    QCOMPARE(area == 4 ? HoleZahlenA1("2024", fach, klasse) : HoleZahlenA2("2024", fach, klasse), count);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestCounting::roleSumOverFourSlots()
{
    TestEnv env;
    const QString cond = QStringLiteral("Jahrgang = ? AND Art = ? AND Fach1 = ?");
    QCOMPARE(FachSummeR(1, cond, {"2024", 1, "Deu"}), 0);
    Fixture::choiceI("2024", 1, 1, {"Deu", "Eng", "Mat", "Bio"}, {1, 2, 3, 4});
    Fixture::choiceI("2024", 2, 1, {"Eng", "Deu", "Deu", "Mat"}, {1, 1, 1, 2}); // Deu twice with role 1
    Fixture::choiceI("2024", 3, 2, {"Deu", "Eng", "", ""}, {1, 2, 0, 0});       // other area
    Fixture::choiceI("2023", 4, 1, {"Deu", "", "", ""}, {1, 0, 0, 0});          // other year group
    // The condition names only Fach1, yet all four slots are summed and a row counts once per
    // matching slot: student 1 in slot 1, student 2 in slots 2 and 3.
    QCOMPARE(FachSummeR(1, cond, {"2024", 1, "Deu"}), 3);
    // The role belongs to the slot of the subject: in area 1, Eng has role 2 for student 1 and
    // role 1 for student 2.
    QCOMPARE(FachSummeR(2, cond, {"2024", 1, "Eng"}), 1);
    QCOMPARE(FachSummeR(1, cond, {"2024", 1, "Eng"}), 1);
    QCOMPARE(FachSummeR(4, cond, {"2024", 1, "Bio"}), 1);
    QCOMPARE(FachSummeR(1, cond, {"2024", 2, "Deu"}), 1);
    // A read that fails is not a count of 0: the action around it reports it.
    QVERIFY_THROWS_EXCEPTION(Db::Error, FachSummeR(1, QStringLiteral("Gibtsnicht = ?"), {"x"}));
    QVERIFY(!Db::read([&] { FachSummeR(1, QStringLiteral("Gibtsnicht = ?"), {"x"}); }));
    // One message after two failures: the bare call only throws, while Db::read turns the error
    // into false and a message.
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler: ")));
}

void TestCounting::specialNeeds_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("result");
    QTest::newRow("I") << "I" << true;
    QTest::newRow("other text") << "LRS" << true;
    // The status is not trimmed, so even a single space counts.
    QTest::newRow("blank") << " " << true;
    QTest::newRow("empty") << "" << false;
}

void TestCounting::specialNeeds()
{
    QFETCH(QString, status);
    QFETCH(bool, result);
    TestEnv env;
    const qint64 n = Fixture::student("2023", "A", "a", "5a", status); // year group plays no part
    QCOMPARE(InklusionsSchueler(n), result);
    // A number without a student gives false, not an error.
    QCOMPARE(InklusionsSchueler(n + 100), false);
}

QTEST_MAIN(TestCounting)
#include "tst_counting.moc"
