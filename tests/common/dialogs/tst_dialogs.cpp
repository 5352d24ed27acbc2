/*
 * Checks the shared message boxes and the transaction layer, with a recorder in place of real
 * dialogs: env.dialogs hands out queued answers and keeps what was shown. A failure inside
 * Db::transaction() travels as an exception to the outermost call, which rolls back, returns false
 * and shows at most one message. The tests therefore look at three things together: the return
 * value, the rows left in the table and the texts recorded. Announcements queued with
 * afterCommit() follow the same path and appear only if the outermost transaction commits. Tests
 * that touch the database build their TestEnv with its default argument.
 */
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
    void databaseErrorText_data();
    void databaseErrorText();
    void transactionCommits();
    void failingStatementRollsBackAndReports();
    void nestedFailureRollsBackOuterWork();
    void cancelledRollsBackSilently();
    void refusalRollsBackAndShowsItsText();
    void announcementsWaitForTheOutermostCommit();
    void failedRollbackIsReportedAndTheConnectionRecovers();
    void nextNumberRefusesWhenNoHigherNumberIsLeft();
    void readOnlyDatabaseIsNamedInGerman();
    void sqliteErrorsInGerman_data();
    void sqliteErrorsInGerman();
    void fullDatabaseIsNamedInGerman();
    void dialogInsideATransactionFailsTheTest();
    void importHelpText();
    void centring();
};

void TestDialogs::confirmations_data()
{
    // Selects the routine in confirmations(): 0 for ConfirmDelete, 1 for ConfirmImport, 2 for
    // ConfirmEintrag, 3 for ConfirmAktion.
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("message");
    // Label of the confirming button; the test also queues it as the user's answer.
    QTest::addColumn<QString>("action");
    QTest::newRow("delete, leading blank") << 0 << " der Jahrgang" << "Soll der Jahrgang wirklich gelöscht werden?" << "Löschen";
    // The object follows directly on "Soll", so a leading "en" forms the plural: "en die Kurse"
    // becomes "Sollen die Kurse".
    QTest::newRow("delete, plural") << 0 << "en die Kurse" << "Sollen die Kurse wirklich gelöscht werden?" << "Löschen";
    QTest::newRow("import") << 1 << "Lehrer" << "Sollen Lehrerdaten wirklich importiert werden?" << "Import";
    // Without a leading blank or "en" the routine has to put in the blank itself, or the text
    // would read "Solldie Wahl".
    QTest::newRow("enter") << 2 << "die Wahl" << "Soll die Wahl wirklich eingetragen werden?" << "Eintragen";
    // Callers' words with blanks around them: one blank where parts meet.
    QTest::newRow("enter, leading blank") << 2 << " x" << "Soll x wirklich eingetragen werden?" << "Eintragen";
    QTest::newRow("enter, plural") << 2 << "en die Wahlen bei allen Schülern"
                                   << "Sollen die Wahlen bei allen Schülern wirklich eingetragen werden?" << "Eintragen";
    QTest::newRow("enter, blanks around") << 2 << " das Fach Tec bei allen Schülern ohne Wahl "
                                          << "Soll das Fach Tec bei allen Schülern ohne Wahl wirklich eingetragen werden?"
                                          << "Eintragen";
    QTest::newRow("delete, blank after") << 0 << " die Klasse " << "Soll die Klasse wirklich gelöscht werden?" << "Löschen";
    QTest::newRow("import, leading blank") << 1 << " Schüler" << "Sollen Schülerdaten wirklich importiert werden?" << "Import";
    QTest::newRow("own words") << 3 << "Weiter?" << "Weiter?" << "Weiter";
}

void TestDialogs::confirmations()
{
    QFETCH(int, which);
    QFETCH(QString, object);
    QFETCH(QString, message);
    QFETCH(QString, action);
    TestEnv env(false);
    auto call = [&] {
        // Only ConfirmAktion is given the explanation here; the other three must supply the same
        // sentence themselves, as the check of the explanation below demands for every row.
        return which == 0   ? ConfirmDelete(object)
               : which == 1 ? ConfirmImport(object)
               : which == 2 ? ConfirmEintrag(object)
                            : ConfirmAktion(object, QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden."));
    };
    // Answers are queued before the dialog opens. Only the answer that equals the action's label
    // counts as consent.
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

void TestDialogs::databaseErrorText_data()
{
    // The words first, one blank after "Datenbankfehler:", the number after
    // the words of the first paragraph.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("box");
    QTest::newRow("SQLite's own text") << "1" << "no such table: X" << "Datenbankfehler: no such table: X (Fehler 1)";
    QTest::newRow("a second paragraph")
        << "5" << "Gesperrt.\n\nDie Änderungen wurden verworfen."
        << "Datenbankfehler: Gesperrt. (Fehler 5)\n\nDie Änderungen wurden verworfen.";
    // A code of -1 means there is no number, so the bracket is left out. In the next row the text
    // is missing instead, and the number takes its place without brackets.
    QTest::newRow("no number") << "-1" << "Treiber fehlt." << "Datenbankfehler: Treiber fehlt.";
    QTest::newRow("no text") << "5" << "" << "Datenbankfehler: Fehler 5";
}

void TestDialogs::databaseErrorText()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, box);
    TestEnv env(false);
    DisplayDatabaseError(code, text);
    QCOMPARE(env.dialogs.lastText(), box);
}

void TestDialogs::transactionCommits()
{
    TestEnv env;
    QVERIFY(Db::transaction([] {
        Fixture::subject("Deu", "Deutsch");
        // A failing QVERIFY in here leaves only the lambda, not the test function; the transaction
        // would then end normally and the checks below would still run.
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
        // exec() throws, which leaves the lambda at once. The subject stored just before is rolled
        // back with it, hence the count of 0 below.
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
        // The result is ignored, yet the outer action ends here: an error in a nested transaction
        // is thrown on to the outer one and not turned into a return value.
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
        // Cancelled is the silent way out: it rolls back and returns false like an error, but no
        // message is shown.
        throw Db::Cancelled();
    }));
    QCOMPARE(Fixture::count("Faecher"), 0);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestDialogs::refusalRollsBackAndShowsItsText()
{
    TestEnv env;
    QVERIFY(!Db::transaction([] {
        Fixture::subject("Deu", "Deutsch");
        // The refusal passes through the savepoint to the outer transaction, which shows its text
        // once and unchanged, without the "Datenbankfehler: " in front.
        Db::transaction([] { throw Db::Refused("Geht nicht."); });
    }));
    QCOMPARE(Fixture::count("Faecher"), 0);
    QCOMPARE(env.dialogs.texts(), QStringList {"Geht nicht."});
}

void TestDialogs::announcementsWaitForTheOutermostCommit()
{
    TestEnv env;
    QStringList shownInside;
    auto announce = [&](const QString &text) {
        // The text is captured by value because the callback may run long after announce() has
        // returned, when its parameter may no longer exist.
        Db::afterCommit([&env, text] { env.dialogs.msgBox(text); });
    };
    // Outside a transaction it runs at once.
    announce("sofort");
    QCOMPARE(env.dialogs.texts(), QStringList {"sofort"});
    env.dialogs.clear();

    // Queued by a released savepoint: shown only after the outer commit.
    QVERIFY(Db::transaction([&] {
        Db::transaction([&] { announce("innen"); });
        announce("außen");
        // Taken after the savepoint has been released but before the outer commit, so an empty
        // list proves that the release alone announces nothing.
        shownInside = env.dialogs.texts();
    }));
    QVERIFY(shownInside.isEmpty());
    QCOMPARE(env.dialogs.texts(), QStringList({"innen", "außen"}));
    env.dialogs.clear();

    // The outer action rolls back: nothing is announced.
    QVERIFY(!Db::transaction([&] {
        // This savepoint succeeds, but its announcement belongs to the outer action and is lost
        // when that one is cancelled.
        Db::transaction([&] { announce("innen"); });
        throw Db::Cancelled();
    }));
    QVERIFY(env.dialogs.shown.isEmpty());

    // A savepoint that failed drops its own announcement, even when the
    // caller catches the failure and commits the rest.
    QVERIFY(Db::transaction([&] {
        announce("bleibt");
        // Catching the error here keeps it from ending the outer action: only the savepoint is
        // undone, the outer transaction commits and returns true.
        try {
            Db::transaction([&] {
                announce("verworfen");
                Db::exec("UPDATE Nowhere SET x = 1");
            });
        } catch (const Db::Error &) {
        }
    }));
    QCOMPARE(env.dialogs.texts(), QStringList {"bleibt"});
}

void TestDialogs::failedRollbackIsReportedAndTheConnectionRecovers()
{
    TestEnv env;
    // These two rows are stored outside the transaction that fails, so a count of 2 afterwards
    // means that only "Bio" was discarded.
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Eng", "Englisch");
    // Affects just the next rollback, so it has to be set directly before the transaction under
    // test.
    Db::testing::failNextRollback();
    QVERIFY(!Db::transaction([&] {
        Fixture::subject("Bio", "Biologie");
        throw Db::Cancelled();
    }));
    QVERIFY(!Db::inTransaction());
    // Cancelled alone would stay silent; the one message here comes from the failed rollback.
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().startsWith("Datenbankfehler: "), qPrintable(env.dialogs.lastText()));
    QVERIFY(env.dialogs.lastText().endsWith("Die Änderungen wurden verworfen."));
    // The open transaction was discarded, and the next action works.
    QCOMPARE(Fixture::count("Faecher"), 2);
    QVERIFY(Db::transaction([] { Fixture::subject("Bio", "Biologie"); }));
    QCOMPARE(Fixture::count("Faecher"), 3);
}

void TestDialogs::nextNumberRefusesWhenNoHigherNumberIsLeft()
{
    TestEnv env;
    // An empty table starts at 1, otherwise the next number is the highest stored one plus one: 41
    // gives 42.
    QCOMPARE(Db::nextNumber("Schueler", "SchNummer"), 1);
    Db::exec("INSERT INTO Schueler (SchNummer, Name) VALUES (41, 'A')");
    QCOMPARE(Db::nextNumber("Schueler", "SchNummer"), 42);
    // Stored at or above 2^63: SQLite caps the cast, +1 would wrap around.
    for (const char *huge : {"9223372036854775807", "9223372036854775808", "1e30"}) {
        Db::exec("DELETE FROM Schueler");
        // The numbers are bound as text because the last two do not fit into a qint64.
        Db::exec("INSERT INTO Schueler (SchNummer, Name) VALUES (?, 'A')", {QString::fromLatin1(huge)});
        env.dialogs.clear();
        QVERIFY(!Db::transaction([] {
            // The argument is evaluated before exec() is called, so the refusal comes before the
            // insert and the table keeps its single row.
            Db::exec("INSERT INTO Schueler (SchNummer, Name) VALUES (?, 'B')", {Db::nextNumber("Schueler", "SchNummer")});
        }));
        QCOMPARE(Fixture::count("Schueler"), 1);
        QCOMPARE(env.dialogs.texts().size(), 1);
        QVERIFY2(env.dialogs.lastText().startsWith("Es kann keine neue Nummer (SchNummer) vergeben werden"),
                 qPrintable(env.dialogs.lastText()));
    }
    // Running numbers of one action end at the largest number; the next
    // one refuses, above a number given too.
    Db::exec("UPDATE Schueler SET SchNummer = ?", {std::numeric_limits<qint64>::max() - 2});
    // The highest stored number is now the maximum minus 2. Two numbers are left, and the object
    // counts on by itself: nothing is inserted between the calls, yet the second number is one
    // higher than the first.
    Db::Nummern nr("Schueler", "SchNummer");
    QCOMPARE(nr.naechste(), std::numeric_limits<qint64>::max() - 1);
    QCOMPARE(nr.naechste(), std::numeric_limits<qint64>::max());
    QVERIFY_THROWS_EXCEPTION(Db::Refused, nr.naechste());
    Db::Nummern ab("Schueler", "SchNummer");
    // The table alone would still allow the maximum minus 1. The number given here is higher and
    // takes precedence, so nothing is left above it.
    ab.ueber(std::numeric_limits<qint64>::max());
    QVERIFY_THROWS_EXCEPTION(Db::Refused, ab.naechste());
}

void TestDialogs::readOnlyDatabaseIsNamedInGerman()
{
    // A database the program may only read (opened so here; file rights
    // would not stop a test running as root): the user hears what is wrong.
    TestEnv env;
    // Connection options take effect only when the connection is opened, so it has to be closed
    // first.
    globalsModule::WahlenDB.close();
    globalsModule::WahlenDB.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY(globalsModule::WahlenDB.open());
    QVERIFY(!Db::transaction([] { Fixture::subject("Deu", "Deutsch"); }));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().contains(QStringLiteral("Die Datenbank %1 ist schreibgeschützt: Änderungen können "
                                                            "nicht gespeichert werden.")
                                                 .arg(QDir::toNativeSeparators(env.dbPath()))),
             qPrintable(env.dialogs.lastText()));
    // SQLite's own English wording must not show through beside the German text.
    QVERIFY(!env.dialogs.lastText().contains("readonly"));
}

void TestDialogs::sqliteErrorsInGerman_data()
{
    QTest::addColumn<QString>("code");
    // The expected beginning of the text; %1 is replaced by the path of the test database.
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QString>("grund"); // as the reason of a failed file action
    const QString db = "Die Datenbank %1 ";
    QTest::newRow("full disk") << "13"
                               << "Auf dem Datenträger der Datenbank %1 ist kein Platz mehr frei: Die Änderungen "
                                  "wurden nicht gespeichert."
                               << "auf dem Datenträger ist kein Platz mehr frei";
    QTest::newRow("disk error") << "10"
                                << "Beim Lesen oder Schreiben der Datenbank %1 hat der Datenträger einen Fehler "
                                   "gemeldet"
                                << "Ein-/Ausgabefehler des Datenträgers";
    // 778 is 10 + 3 * 256, an extended form of the disk error 10. The long text starts the same as
    // for 10, but the short reason is more specific.
    QTest::newRow("disk error at a write (extended code)")
        << "778" << "Beim Lesen oder Schreiben der Datenbank %1"
        << "der Datenträger ist voll, oder die Datei wird zu groß für ihn";
    QTest::newRow("read only") << "8" << db + "ist schreibgeschützt" << "die Datei darf nicht beschrieben werden";
    QTest::newRow("cannot open") << "14" << db + "kann nicht geöffnet werden"
                                 << "die Datei oder ihr Ordner fehlt, oder das Programm darf sie nicht öffnen";
    QTest::newRow("locked") << "5" << db + "wird gerade von einem anderen Programm benutzt"
                            << "die Datenbank wird gerade von einem anderen Programm benutzt";
    // A code without German words of its own: the text comes back unchanged, and the short reason
    // joins text and number. This beginning has no %1, so arg() returns it as it is, with a
    // warning in the test log.
    QTest::newRow("another error keeps SQLite's text")
        << "19" << "english text" << "Datenbankfehler: english text, Fehler 19";
}

void TestDialogs::sqliteErrorsInGerman()
{
    QFETCH(QString, code);
    QFETCH(QString, anfang);
    QFETCH(QString, grund);
    TestEnv env;
    // Needs the open test database, since the German texts name its path.
    const QString text = Db::aufDeutsch(code, "english text");
    QVERIFY2(text.startsWith(anfang.arg(QDir::toNativeSeparators(env.dbPath()))), qPrintable(text));
    // The box begins with the German words, one blank after the colon;
    // the number stands after them.
    env.dialogs.clear();
    globalsModule::DisplayDatabaseError(code, text);
    // The number can simply be expected at the end because these texts have one paragraph; with a
    // second one it would stand before the blank line, as in databaseErrorText_data().
    QCOMPARE(env.dialogs.lastText(), "Datenbankfehler: " + text + " (Fehler " + code + ")");
    QCOMPARE(Db::grund(code, "english text"), grund);
}

void TestDialogs::fullDatabaseIsNamedInGerman()
{
    // SQLite's own full file (no page may be added): the save is refused
    // in German, and nothing of it is stored.
    TestEnv env;
    // Limiting the file to the pages it has now stops it from growing, which gives a full database
    // without filling a disk.
    const qint64 seiten = Db::scalar("PRAGMA page_count").toLongLong();
    Db::exec(QStringLiteral("PRAGMA max_page_count = %1").arg(seiten));
    QVERIFY(!Db::transaction([] {
        // The first rows may still fit into free space in existing pages, so it takes many: 2000
        // names of 200 characters are about 400,000 characters. The exception ends the loop early.
        for (int i = 0; i < 2000; ++i)
            Fixture::subject(QStringLiteral("F%1").arg(i), QString(200, QLatin1Char('x')));
    }));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY2(env.dialogs.lastText().startsWith("Datenbankfehler: Auf dem Datenträger der Datenbank "
                                               + QDir::toNativeSeparators(env.dbPath()) + " ist kein Platz mehr frei"),
             qPrintable(env.dialogs.lastText()));
    // 13 is SQLite's code for a full database.
    QVERIFY2(env.dialogs.lastText().endsWith("versuchen. (Fehler 13)"), qPrintable(env.dialogs.lastText()));
    QVERIFY(!env.dialogs.lastText().contains("full"));
    // Rows that still found room before the error are rolled back as well.
    QCOMPARE(Fixture::count("Faecher"), 0);
}

void TestDialogs::dialogInsideATransactionFailsTheTest()
{
    // The kit's own check, seen failing once.
    TestEnv env;
    // Has to be switched off first, or the kit would fail this very test at the message box below.
    env.checkDialogsOutsideTransactions = false;
    Db::transaction([] { MsgBox("drin"); });
    // Each recorded dialog keeps whether a transaction was open when it appeared, so both cases
    // can be told apart afterwards.
    QVERIFY(env.dialogs.shown.last().duringTransaction);
    MsgBox("draußen");
    QVERIFY(!env.dialogs.shown.last().duringTransaction);
}

void TestDialogs::importHelpText()
{
    TestEnv env(false);
    Importtext();
    const QString t = env.dialogs.lastText();
    QVERIFY(t.startsWith("\nWahlen aus anderen Programmen"));
    // Counts the letter u followed by a combining diaeresis. The same letter stored as a single
    // character would not match, so normalising the help text breaks this check.
    QCOMPARE(t.count(QStringLiteral("u\u0308")), 5);
    QVERIFY(t.contains(QStringLiteral("Fachkürzel6")));
    QVERIFY(t.endsWith("Sie können die Wahlen auch in dem jeweiligen Format exportieren.\n"));
}

void TestDialogs::centring()
{
    // Half of the space left over, rounded down: (1441 - 1000) / 2 is 220.5 and gives 220, (900 -
    // 500) / 2 gives 200.
    QCOMPARE(centredPosition(QSize(1000, 500), QRect(0, 0, 1441, 900)), QPoint(220, 200));
    // A window taller than the screen is not held at the top edge: (900 - 1000) / 2 gives -50, so
    // it sticks out equally above and below.
    QCOMPARE(centredPosition(QSize(100, 1000), QRect(0, 0, 1440, 900)), QPoint(670, -50));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
