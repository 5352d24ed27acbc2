// The release check's logic without a network: tags of the release index,
// release dates, the server address rules, how a reply is read, and where
// the change list's footer stands.
#include "support/TestEnv.h"

#include "tools/Aenderungsliste.h"
#include "tools/UpdateCheck.h"

#include <QtTest>

// Feeds literal text to the static functions of UpdateCheck and Aenderungsliste and compares what
// comes back, so neither a server nor a window is needed. Four of the tests are driven by tables:
// Qt Test calls the slot ending in _data first, then the slot of the same name once for each row,
// where QFETCH picks up the columns by name and type. A column renamed or retyped in one slot must
// therefore be changed in the other too. The rows are independent of each other; the test of the
// browser and mail addresses is the one that sets a global, UpdateCheck::Webadresse.
class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void parseKey_data();
    void parseKey();
    void versions_data();
    void versions();
    void serverAddress_data();
    void serverAddress();
    void replyEncoding();
    void browserAndMailAddresses();
    void footerPosition_data();
    void footerPosition();
};

void TestUpdateCheck::parseKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("plain") << "x<version17>03.03.2022</version17>y" << "03.03.2022";
    // The test asks for "version17" in small letters, so the match ignores case in the opening and
    // the closing tag alike.
    QTest::newRow("capitals") << "<VERSION17>03.03.2022</Version17>" << "03.03.2022";
    QTest::newRow("two elements: the first") << "<version17>1</version17><version17>2</version17>" << "1";
    // A missing tag gives the same empty text as an element with nothing in it, so a caller cannot
    // tell the two apart.
    QTest::newRow("no closing tag") << "<version17>03.03.2022" << "";
    QTest::newRow("no opening tag") << "03.03.2022</version17>" << "";
    // Both tags are present, but the closing one stands at 0 and the opening one at 22. The
    // closing tag counts only behind the opening one; cutting between the two positions would give
    // a negative length.
    QTest::newRow("closing before opening") << "</version17>03.03.2022<version17>" << "";
    // ParseKey does not trim. The date functions have to cope with the blanks themselves, see the
    // row "blanks around" below.
    QTest::newRow("blanks and lines kept") << "<version17> 03.03.2022\n </version17>" << " 03.03.2022\n ";
    QTest::newRow("empty value") << "<version17></version17>" << "";
}

void TestUpdateCheck::parseKey()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(UpdateCheck::ParseKey("version17", text), value);
}

void TestUpdateCheck::versions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("newer");
    QTest::addColumn<QString>("key");
    // The program's own date is 02.03.2022, and only a later date is newer, not the same one. The
    // key is year, month, day with leading zeros, so keys compare as text in the order of their
    // dates.
    QTest::newRow("own date") << "02.03.2022" << true << false << "20220302";
    QTest::newRow("a day later") << "03.03.2022" << true << true << "20220303";
    // The day number is larger, the date earlier.
    QTest::newRow("15.01.2022") << "15.01.2022" << true << false << "20220115";
    // Read by position, "2.3.2023" gave a wrong key.
    QTest::newRow("2.3.2023") << "2.3.2023" << true << true << "20230302";
    QTest::newRow("blanks around") << " 03.03.2022\n" << true << true << "20220303";
    // A day that does not exist is refused, not carried over into March. Text without a valid date
    // is never newer and has an empty key.
    QTest::newRow("31.02.2023") << "31.02.2023" << false << false << "";
    QTest::newRow("empty") << "" << false << false << "";
    QTest::newRow("two-digit year") << "03.03.22" << false << false << "";
    QTest::newRow("no date") << "neu" << false << false << "";
}

void TestUpdateCheck::versions()
{
    QFETCH(QString, version);
    QFETCH(bool, valid);
    QFETCH(bool, newer);
    QFETCH(QString, key);
    QCOMPARE(UpdateCheck::versionsDatum(version).isValid(), valid);
    QCOMPARE(UpdateCheck::istNeuer(version), newer);
    QCOMPARE(UpdateCheck::vergleichsschluessel(version), key);
}

void TestUpdateCheck::serverAddress_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("address"); // empty: no request
    QTest::newRow("https") << "https://updates.ordalis.example" << "https://updates.ordalis.example/autoupdate/index.txt";
    // Without a scheme the address becomes https, never http.
    QTest::newRow("host alone gets https") << "updates.ordalis.example" << "https://updates.ordalis.example/autoupdate/index.txt";
    // Only scheme, host and port of the setting survive; its path, query and fragment give way to
    // the path of the index.
    QTest::newRow("path replaced") << "https://h.example/x?y#z" << "https://h.example/autoupdate/index.txt";
    QTest::newRow("http refused") << "http://updates.ordalis.example" << "";
    QTest::newRow("http loopback v4") << "http://127.0.0.1:8080" << "http://127.0.0.1:8080/autoupdate/index.txt";
    QTest::newRow("http localhost") << "http://localhost" << "http://localhost/autoupdate/index.txt";
    QTest::newRow("http loopback v6") << "http://[::1]:81" << "http://[::1]:81/autoupdate/index.txt";
    // The host is compared as a whole. This one begins like the loopback address but is an
    // ordinary name that may lead to another machine.
    QTest::newRow("http lookalike") << "http://127.0.0.1.example" << "";
    QTest::newRow("ftp") << "ftp://updates.ordalis.example" << "";
    QTest::newRow("file") << "file:///etc" << "";
    QTest::newRow("empty: no default") << "" << "";
}

void TestUpdateCheck::serverAddress()
{
    QFETCH(QString, server);
    QFETCH(QString, address);
    const QUrl u = UpdateCheck::serverAdresse(server, UpdateCheck::indexPfad());
    // A refused address is an invalid QUrl. It is turned into an empty text here, which is what
    // the rows with an empty address expect.
    QCOMPARE(u.isValid() ? u.toString() : QString(), address);
}

void TestUpdateCheck::replyEncoding()
{
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows: "\x9Fe" would be one number too large for a char. The bytes C3 BC and C3 9F are ü
    // and ß in UTF-8.
    QCOMPARE(UpdateCheck::antwortText("<name17>Gr\xC3\xBC\xC3\x9F" "e</name17>"), QStringLiteral("<name17>Grüße</name17>"));
    QCOMPARE(UpdateCheck::antwortText("\xEF\xBB\xBF" "abc"), QStringLiteral("abc"));
    // Not valid UTF-8: windows-1252, where 0x80 is the euro sign.
    QCOMPARE(UpdateCheck::antwortText("Gr\xFC\xDF" "e \x80"), QStringLiteral("Grüße €"));
    QCOMPARE(UpdateCheck::angebot("Ordalis 3", "03.03.2022", "Neu"), QStringLiteral("Ordalis 3\nNeue Version vom 03.03.2022:\n\nNeu"));
    // An empty name or description leaves its place empty; the line breaks around it stay.
    QCOMPARE(UpdateCheck::angebot("", "03.03.2022", ""), QStringLiteral("\nNeue Version vom 03.03.2022:\n\n"));
}

void TestUpdateCheck::browserAndMailAddresses()
{
    // Settings open web pages and mails only, never a file or a program.
    QCOMPARE(UpdateCheck::webseite("www.ordalis.example").toString(), QStringLiteral("https://www.ordalis.example"));
    // Plain http is allowed for a page shown in the browser, unlike for the update server.
    QCOMPARE(UpdateCheck::webseite("http://a.example/x").toString(), QStringLiteral("http://a.example/x"));
    QVERIFY(!UpdateCheck::webseite("file:///usr/bin/xterm").isValid());
    QVERIFY(!UpdateCheck::webseite("").isValid());
    QCOMPARE(UpdateCheck::hostname("https://www.ordalis.example/seite"), QStringLiteral("www.ordalis.example"));
    QCOMPARE(UpdateCheck::mailAdresse(" info@ordalis.example ").toString(), QStringLiteral("mailto:info@ordalis.example"));
    // A query behind the address could add further fields to the mail, so the whole entry is
    // refused rather than shortened.
    QVERIFY(!UpdateCheck::mailAdresse("info@a.example?attach=/etc/passwd").isValid());
    QVERIFY(!UpdateCheck::mailAdresse("keine Adresse").isValid());
    // An empty download entry falls back to the web page.
    TestEnv env(false);
    UpdateCheck::Webadresse = "https://w.example";
    QCOMPARE(UpdateCheck::downloadseite("").toString(), QStringLiteral("https://w.example"));
    QCOMPARE(UpdateCheck::downloadseite("https://d.example/lunaris").toString(), QStringLiteral("https://d.example/lunaris"));
}

void TestUpdateCheck::footerPosition_data()
{
    QTest::addColumn<double>("paperw");
    QTest::addColumn<double>("margr");
    QTest::addColumn<double>("paperh");
    QTest::addColumn<double>("margb");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("at");
    // Sizes are in inches, at 72 units each. Across: (8.5 - 1.0) * 72 = 540, less 54 gives 486.
    // Down: (11 - 1) * 72 = 720, plus 10.8 gives 730.8, so the footer lies below the text area.
    // The scale multiplies both at the end.
    QTest::newRow("letter, scale 1") << 8.5 << 1.0 << 11.0 << 1.0 << 1.0 << QPointF(486, 730.8);
    QTest::newRow("letter, scale 2") << 8.5 << 1.0 << 11.0 << 1.0 << 2.0 << QPointF(972, 1461.6);
    // The footer follows page width - right margin and height - bottom margin.
    QTest::newRow("A4, margins 0.5") << 8.25 << 0.5 << 11.75 << 0.5 << 1.0 << QPointF(504, 820.8);
}

void TestUpdateCheck::footerPosition()
{
    QFETCH(double, paperw);
    QFETCH(double, margr);
    QFETCH(double, paperh);
    QFETCH(double, margb);
    QFETCH(double, scale);
    QFETCH(QPointF, at);
    Aenderungsliste::Seitenmass m;
    m.breite = paperw;
    m.rechts = margr;
    m.hoehe = paperh;
    m.unten = margb;
    const QPointF p = Aenderungsliste::seitenfussPosition(m, scale);
    // The tolerance is needed because values such as 730.8 have no exact binary form. On failure
    // the message shows the point computed.
    QVERIFY2(qAbs(p.x() - at.x()) < 1e-9 && qAbs(p.y() - at.y()) < 1e-9,
             qPrintable(QStringLiteral("%1/%2").arg(p.x()).arg(p.y())));
    // The page is counted from 0, the text from 1.
    QCOMPARE(Aenderungsliste::seitenfussText(0), QStringLiteral("Seite 1"));
    QCOMPARE(Aenderungsliste::seitenfussText(11), QStringLiteral("Seite 12"));
}

// A QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
