#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"

#include <QtTest>

using namespace globalsModule;

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void confirmations_data();
    void confirmations();
    void databaseErrorText();
    void transactionCommits();
    void failingStatementRollsBackAndReports();
    void nestedFailureRollsBackOuterWork();
    void cancelledRollsBackSilently();
    void importHelpText();
    void centring();
};

void TestDialogs::confirmations_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("action");
    QTest::newRow("delete, leading blank") << 0 << " der Jahrgang" << "Soll der Jahrgang wirklich gelöscht werden?" << "Löschen";
    QTest::newRow("delete, plural") << 0 << "en die Kurse" << "Sollen die Kurse wirklich gelöscht werden?" << "Löschen";
    QTest::newRow("import") << 1 << "Lehrer" << "Sollen Lehrerdaten wirklich importiert werden?" << "Import";
    QTest::newRow("enter") << 2 << "die Wahl" << "Soll die Wahl wirklich eingetragen werden?" << "Eintragen";
    QTest::newRow("enter, leading blank") << 2 << " x" << "Soll  x wirklich eingetragen werden?" << "Eintragen";
}

void TestDialogs::confirmations()
{
    QFETCH(int, which);
    QFETCH(QString, object);
    QFETCH(QString, message);
    QFETCH(QString, action);
    TestEnv env(false);
    auto call = [&] {
        return which == 0 ? ConfirmDelete(object) : which == 1 ? ConfirmImport(object) : ConfirmEintrag(object);
    };
    env.dialogs.answers << action;
    QVERIFY(call());
    QCOMPARE(env.dialogs.shown[0].text, message);
    QCOMPARE(env.dialogs.shown[0].explanation, QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden."));
    QCOMPARE(env.dialogs.shown[0].buttons, QStringList({action, "Abbruch"}));
    env.dialogs.answers << "Abbruch";
    QVERIFY(!call());
    env.dialogs.answers << "";
    QVERIFY(!call()); // closed any other way
}

void TestDialogs::databaseErrorText()
{
    TestEnv env(false);
    DisplayDatabaseError("1", "no such table: X");
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Datenbankfehler: 1\n\nno such table: X"));
}

void TestDialogs::transactionCommits()
{
    TestEnv env;
    QVERIFY(Db::transaction([] {
        Fixture::subject("Deu", "Deutsch");
        QVERIFY(Db::inTransaction());
    }));
    QVERIFY(!Db::inTransaction());
    QCOMPARE(Fixture::count("Faecher"), 1);
}

void TestDialogs::failingStatementRollsBackAndReports()
{
    TestEnv env;
    const bool ok = Db::transaction([] {
        Fixture::subject("Deu", "Deutsch");
        Db::exec("INSERT INTO NoSuchTable VALUES (1)");
        Fixture::subject("Eng", "Englisch"); // never reached
    });
    QVERIFY(!ok);
    QCOMPARE(Fixture::count("Faecher"), 0);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    QVERIFY(env.dialogs.lastText().contains("NoSuchTable"));
}

void TestDialogs::nestedFailureRollsBackOuterWork()
{
    TestEnv env;
    const bool ok = Db::transaction([&] {
        Fixture::subject("Deu", "Deutsch");
        // A routine that commits "its own" transaction joins as a savepoint.
        QVERIFY(Db::transaction([] { Fixture::subject("Mat", "Mathe"); }));
        Db::transaction([] {
            Fixture::subject("Eng", "Englisch");
            Db::exec("UPDATE Nowhere SET x = 1");
        });
        Fixture::subject("Bio", "Biologie"); // never reached: the failure ends the action
    });
    QVERIFY(!ok);
    QCOMPARE(Fixture::count("Faecher"), 0); // the released savepoint goes too
    QCOMPARE(env.dialogs.texts().size(), 1); // one message, at the outer level
    // The connection is usable again afterwards.
    QVERIFY(Db::transaction([] { Fixture::subject("Bio", "Biologie"); }));
    QCOMPARE(Fixture::count("Faecher"), 1);
}

void TestDialogs::cancelledRollsBackSilently()
{
    TestEnv env;
    QVERIFY(!Db::transaction([] {
        Fixture::subject("Deu", "Deutsch");
        throw Db::Cancelled();
    }));
    QCOMPARE(Fixture::count("Faecher"), 0);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestDialogs::importHelpText()
{
    TestEnv env(false);
    Importtext();
    const QString t = env.dialogs.lastText();
    QVERIFY(t.startsWith("\nWahlen aus anderen Programmen"));
    QCOMPARE(t.count(QStringLiteral("u\u0308")), 5);
    QVERIFY(t.contains(QStringLiteral("Fachkürzel6")));
    QVERIFY(t.endsWith("Sie können die Wahlen auch in dem jeweiligen Format exportieren.\n"));
}

void TestDialogs::centring()
{
    QCOMPARE(centredPosition(QSize(1000, 500), QRect(0, 0, 1441, 900)), QPoint(220, 200));
    QCOMPARE(centredPosition(QSize(100, 1000), QRect(0, 0, 1440, 900)), QPoint(670, -50));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
