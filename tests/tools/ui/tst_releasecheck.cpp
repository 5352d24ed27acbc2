// The release check against a release server of the test's own on
// 127.0.0.1 (never an outside address), the change list it fetches for the
// viewer, and the About window it opens or closes.
#include "support/StandInOpener.h"
#include "support/TestEnv.h"
#include "support/ui/Bedienung.h"

#include "app/Preferences.h"
#include "app/ui/MenuCommands.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Oeffner.h"
#include "tools/Abruf.h"
#include "tools/RtfLeser.h"
#include "tools/UpdateCheck.h"
#include "tools/ui/AboutWindow.h"
#include "tools/ui/FormattedText.h"
#include "tools/ui/Textwindow1.h"
#include "tools/ui/cAutoUpdate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

using namespace globalsModule;
using Bedienung::klick;

namespace {

// A reply; its announced length is the body's unless laenge gives another,
// and none with Ohne.
constexpr qint64 Ohne = -1;
// Both special values of laenge are negative, so any real length can be announced, even one that
// does not fit the body. Without a length the client knows the end of the body only by the closing
// of the connection, which Releaseserver does after each reply. Any status but 200 is worded "Not
// Found", so 404 is the only other one that reads correctly.
QByteArray http(int status, const QByteArray &body, qint64 laenge = -2)
{
    const QByteArray angesagt =
        laenge == Ohne ? QByteArray()
                       : "Content-Length: " + QByteArray::number(laenge == -2 ? body.size() : laenge) + "\r\n";
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found")
           + "\r\nContent-Type: text/plain\r\n" + angesagt + "Connection: close\r\n\r\n" + body;
}

// A body just over the limit of a reply, the first part a valid answer.
QByteArray ueberlang(const QByteArray &anfang)
{
    // The result has groesseMax + 1 bytes for any beginning that is not longer itself: one byte
    // too many. Taking one byte off again gives the largest body still accepted, which the row "1
    // MB, unannounced" uses.
    return anfang + QByteArray(UpdateCheck::groesseMax + 1 - anfang.size(), ' ');
}

// A null name or description, passed as {}, leaves the element out; an empty one, passed as "",
// writes an element without content. The version goes in unchecked, so rows can send dates that do
// not exist.
QByteArray index(const QByteArray &version, const QByteArray &name = "Ordalis 3",
                 const QByteArray &description = "Neue Listen")
{
    QByteArray out = "<?xml version=\"1.0\"?>\n<version17>" + version + "</version17>\n";
    if (!name.isNull())
        out += "<name17>" + name + "</name17>\n";
    if (!description.isNull())
        out += "<description17>" + description + "</description17>\n";
    // The download entries belong to the index but appear in none of the offers the tests expect.
    return out + "<url18>https://d.example/ordalis.zip</url18>\n<url17>https://d.example/o.dmg</url17>\n";
}

// The release server: answers every request with one reply, or never
// ("silent"), on a port of 127.0.0.1. Served by the request's own wait.
class Releaseserver : public QObject {
public:
    explicit Releaseserver(const QByteArray &reply)
        : m_reply(reply)
    {
        // Without a port number the system picks a free one, so test programs running side by side
        // do not collide. Without any port no result would mean anything, hence the abort.
        if (!m_tcp.listen(QHostAddress::LocalHost))
            qFatal("no port on 127.0.0.1");
        // One signal can stand for several waiting connections, so the loop takes them until there
        // is none left. The sockets belong to m_tcp and go with it at the latest.
        connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_tcp.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { lesen(s); });
        });
    }
    QString adresse() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_tcp.serverPort()); }
    // Request lines received ("GET /autoupdate/index.txt HTTP/1.1").
    QStringList anfragen;
    // The reply is read when it is sent, not when the request comes in, so a new one also applies
    // to a request still being delayed.
    void setReply(const QByteArray &reply) { m_reply = reply; }
    // The reply leaves this long after the request came.
    int verzoegerungMs = 0;

private:
    void lesen(QTcpSocket *s)
    {
        // A request may arrive in pieces. Each socket has its own buffer, which grows until the
        // blank line that ends the headers; a GET has no body to wait for.
        QByteArray &puffer = m_puffer[s];
        puffer += s->readAll();
        if (!puffer.contains("\r\n\r\n"))
            return;
        // Noted before the test for silence below, so a request that never gets an answer is
        // counted as well.
        anfragen << QString::fromLatin1(puffer.left(puffer.indexOf("\r\n")));
        puffer.clear();
        if (m_reply.isEmpty())
            return; // silent: the client's time-out ends the wait
        // With the socket as context the timer is dropped if the socket is deleted first, for
        // instance when the server goes at the end of a test. Even a delay of 0 goes through the
        // event loop.
        QTimer::singleShot(verzoegerungMs, s, [this, s] {
            s->write(m_reply);
            // Closes only after the bytes just written have gone out, so the reply is not cut
            // short.
            s->disconnectFromHost();
        });
    }
    QTcpServer m_tcp;
    // Empty means silent. A reply made by http() is never empty, even with an empty body, because
    // it has its headers.
    QByteArray m_reply;
    QHash<QTcpSocket *, QByteArray> m_puffer;
};

// A port on 127.0.0.1 where nothing listens.
QString closedPort()
{
    // Listening for a moment yields a port number that was free; after closing it, a connection
    // there is refused at once instead of running into the time-out.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

// The one message for every failed look at the index: no connection, time-out, error page, empty
// reply or a date that is none.
const QString kKeinZugriff = QStringLiteral("Kein Zugriff auf Information über Updates.");
// Said for an equal or an older release, but only when the user asked; at start-up the same result
// stays silent.
const QString kAktuell = QStringLiteral("Sie benutzen die aktuelle Version.");
// The counterpart for the change list, when its fetch fails or brings nothing.
const QString kKeinInternet = QStringLiteral("Kein Zugriff auf das Internet");
const QString kZuGross = QStringLiteral("Die Antwort des Update-Servers ist größer als 1 MB und wurde nicht gelesen.");
// %1: the preferences file.
const QString kKeineAdresse = QStringLiteral(
    "Für die Updatesuche ist keine Adresse eingetragen. Bitte bei beendetem Programm in der Datei „%1“ die Zeile "
    "„#Updateserver“ um die Adresse des Update-Servers ergänzen (etwa „#Updateserver https://updates.example.org“).");

} // namespace

// The tests share one pattern. A TestEnv comes first and records the dialogs, then global settings
// of UpdateCheck are pointed at a Releaseserver or at addresses of the test's own, then a menu
// command or a button starts the action. Afterwards the texts shown, the windows and the request
// lines received are compared. Server and client run in the same thread, so the server can answer
// only while the code under test waits in an event loop.
class TestReleaseCheck : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void releaseCheck_data();
    void releaseCheck();
    void changeList_data();
    void changeList();
    void longChangeListComesAtOnce();
    void secondFetchReusesTheViewer();
    void waitTakesNoUserInput();
    void aboutWindow();
    void linksAndInstallerButtonsOpenPagesOnly();
    void linkWithoutBrowserIsSaid();
};

// Qt Test calls this after each test and each row, also after a failed one, where QCOMPARE has
// returned early and left windows open. A window left over would falsify the next row, which asks
// existing() for it. Deleting null does nothing. The time limit is put back because releaseCheck
// shortens it.
void TestReleaseCheck::cleanup()
{
    delete AboutWindow::existing();
    delete Textwindow1::existing();
    cAutoUpdate::zeitlimitMs = UpdateCheck::zeitlimitMs;
}

void TestReleaseCheck::releaseCheck_data()
{
    QTest::addColumn<QString>("server");    // "answers", "silent", "refused" or "none"
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("atStartup");
    // Left empty where no offer is expected; then no answer is queued.
    QTest::addColumn<QString>("answer");    // to the offer
    QTest::addColumn<bool>("aboutBefore");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("aboutAfter");   // open, with the hint visible

    const QString offer = QStringLiteral("Ordalis 3\nNeue Version vom 03.03.2022:\n\nNeue Listen");
    QTest::newRow("newer, Laden") << "answers" << http(200, index("03.03.2022")) << false << "Laden" << false
                                  << QStringList {offer} << true;
    QTest::newRow("newer, Laden, About open") << "answers" << http(200, index("03.03.2022")) << false << "Laden"
                                              << true << QStringList {offer} << true;
    // Declining leaves no About window on the screen, even if one was open before the search.
    QTest::newRow("newer, Abbruch, About open") << "answers" << http(200, index("03.03.2022")) << false
                                                << "Abbruch" << true << QStringList {offer} << false;
    QTest::newRow("newer, Abbruch, About closed") << "answers" << http(200, index("03.03.2022")) << false
                                                  << "Abbruch" << false << QStringList {offer} << false;
    // The offer repeats the date as the server wrote it, "2.3.2023", although the comparison works
    // with the date read from it.
    QTest::newRow("newer at start-up") << "answers" << http(200, index("2.3.2023")) << true << "Laden" << false
                                       << QStringList {"Ordalis 3\nNeue Version vom 2.3.2023:\n\nNeue Listen"}
                                       << true;
    QTest::newRow("equal from the menu") << "answers" << http(200, index("02.03.2022")) << false << "" << true
                                         << QStringList {kAktuell} << false;
    QTest::newRow("equal at start-up: silent") << "answers" << http(200, index("02.03.2022")) << true << "" << false
                                               << QStringList {} << false;
    QTest::newRow("older") << "answers" << http(200, index("15.01.2022")) << false << "" << false
                           << QStringList {kAktuell} << false;
    // The null arguments leave both elements out of the index. The offer still comes, with an
    // empty first line and nothing after the blank line: the version alone decides.
    QTest::newRow("no name, no description") << "answers" << http(200, index("03.03.2022", {}, {})) << false
                                             << "Abbruch" << false
                                             << QStringList {"\nNeue Version vom 03.03.2022:\n\n"} << false;
    // FC and DF in this place are not valid UTF-8, so the whole reply is read as windows-1252.
    QTest::newRow("windows-1252 index") << "answers" << http(200, index("03.03.2022", "Gr\xFC\xDF" "e", "")) << false
                                        << "Abbruch" << false
                                        << QStringList {"Grüße\nNeue Version vom 03.03.2022:\n\n"} << false;
    // An unreadable date must not pass as "up to date": the user is told that there is no
    // information.
    QTest::newRow("invalid date") << "answers" << http(200, index("31.02.2023")) << false << "" << true
                                  << QStringList {kKeinZugriff} << false;
    QTest::newRow("empty reply") << "answers" << http(200, "") << false << "" << true << QStringList {kKeinZugriff}
                                 << false;
    // An error page counts as no reply, even with a date in it.
    QTest::newRow("404 page") << "answers" << http(404, index("03.03.2022")) << false << "" << false
                              << QStringList {kKeinZugriff} << false;
    // Unlike the result "nothing new", a failure is reported at start-up too.
    QTest::newRow("refused port at start-up") << "refused" << QByteArray() << true << "" << false
                                              << QStringList {kKeinZugriff} << false;
    QTest::newRow("no answer: time-out") << "silent" << QByteArray() << false << "" << false
                                         << QStringList {kKeinZugriff} << false;
    // Refused unread: by the length the reply announces, or as it comes.
    QTest::newRow("announces 200 MB") << "answers" << http(200, index("03.03.2022"), 200 << 20) << false << ""
                                      << false << QStringList {kZuGross} << false;
    // With no length announced, only counting the bytes as they arrive can find the one too many.
    QTest::newRow("over 1 MB, unannounced") << "answers" << http(200, ueberlang(index("03.03.2022")), Ohne) << false
                                            << "" << true << QStringList {kZuGross} << false;
    // Exactly groesseMax bytes are accepted, and the blanks that fill the body do not disturb the
    // reading of the elements in front.
    QTest::newRow("1 MB, unannounced") << "answers"
                                       << http(200, ueberlang(index("03.03.2022")).chopped(1), Ohne) << false
                                       << "Abbruch" << false
                                       << QStringList {"Ordalis 3\nNeue Version vom 03.03.2022:\n\nNeue Listen"}
                                       << false;
    // No request without an address; the user learns where it is set.
    QTest::newRow("no server set") << "none" << QByteArray() << false << "" << true << QStringList {kKeineAdresse}
                                   << false;
    QTest::newRow("no server set, at start-up") << "none" << QByteArray() << true << "" << false
                                                << QStringList {kKeineAdresse} << false;
    // A further value of the column "server": an outside host with plain http. The address is
    // turned down before any request, so nothing leaves the machine.
    QTest::newRow("plain http to another host") << "http elsewhere" << QByteArray() << false << "" << false
                                                << QStringList {"Die Adresse für die Updatesuche („http://updates."
                                                                "example.org“) ist keine https-Adresse. Bitte bei "
                                                                "beendetem Programm in der Datei „%1“ die Zeile "
                                                                "„#Updateserver“ berichtigen."}
                                                << false;
}

void TestReleaseCheck::releaseCheck()
{
    // The requests go through the network plugin, found in the build tree.
    QVERIFY2(Abruf::fehler().isEmpty(), qPrintable(Abruf::fehler()));
    QFETCH(QString, server);
    QFETCH(QByteArray, reply);
    QFETCH(bool, atStartup);
    QFETCH(QString, answer);
    QFETCH(bool, aboutBefore);
    QFETCH(QStringList, shown);
    QFETCH(bool, aboutAfter);

    TestEnv env;
    // Listens in every row, but its address is entered only for "answers" and "silent". An empty
    // reply makes it silent.
    Releaseserver releaseserver(server == "silent" ? QByteArray() : reply);
    if (server == "answers" || server == "silent")
        UpdateCheck::Updateserver = releaseserver.adresse();
    else if (server == "refused")
        UpdateCheck::Updateserver = closedPort();
    else if (server == "http elsewhere")
        UpdateCheck::Updateserver = "http://updates.example.org";
    // The rows are built before this test's TestEnv exists, so they carry %1 in place of the path,
    // which is filled in here.
    for (QString &text : shown)
        text.replace("%1", QDir::toNativeSeparators(Preferences::filePath()));
    // Keeps the silent row short. The bound of 3000 ms further down leaves ten times this limit,
    // so it catches a wait that ignores the limit without depending on the speed of the machine.
    cAutoUpdate::zeitlimitMs = 300;
    if (!answer.isEmpty())
        env.dialogs.answers << answer;
    if (aboutBefore)
        AboutWindow::instance();

    QElapsedTimer uhr;
    uhr.start();
    if (atStartup) {
        // The flag tells SucheUpdate that it runs at start-up. The check further down wants it
        // false again afterwards, or a later search from the menu would be treated as one at
        // start-up.
        start = true;
        SucheUpdate();
    } else {
        QVERIFY(MenuCommands::run("HilfenachUpdatesuchen"));
    }
    QVERIFY(uhr.elapsed() < 3000);

    QCOMPARE(env.dialogs.texts(), shown);
    // Plain messages are in the same list; only the offer is a question, and its two buttons must
    // have this order.
    for (const ScriptedDialogs::Shown &s : env.dialogs.shown)
        if (s.kind == "ask")
            QCOMPARE(s.buttons, QStringList({"Laden", "Abbruch"}));
    QCOMPARE(start, false);
    AboutWindow *about = AboutWindow::existing();
    QCOMPARE(about != nullptr && about->isVisible(), aboutAfter);
    if (about && about->isVisible())
        QVERIFY(about->Canvas1->isVisible());
    // Exactly one request, also when no answer comes: the search does not try again.
    if (server == "answers" || server == "silent")
        QCOMPARE(releaseserver.anfragen, QStringList {"GET /autoupdate/index.txt HTTP/1.1"});
    else
        QVERIFY(releaseserver.anfragen.isEmpty());
}

void TestReleaseCheck::changeList_data()
{
    // Null is not the same as an empty reply: http(200, "") still has headers and means a server
    // that answers with nothing.
    QTest::addColumn<QByteArray>("reply"); // null: no server set
    QTest::addColumn<bool>("fromAbout");
    QTest::addColumn<QString>("shownText"); // empty: no viewer, the message instead
    QTest::addColumn<QString>("meldung");
    // \'e4 is RTF's notation for the byte E4, which is ä in windows-1252.
    QTest::newRow("rtf from the menu") << http(200, "{\\rtf1\\ansi Neu in 3.0: K\\'e4se\\par}") << false
                                       << "Neu in 3.0: Käse" << "";
    QTest::newRow("rtf from the About window") << http(200, "{\\rtf1 Neu\\par}") << true << "Neu" << "";
    // Text that does not begin as RTF is shown unchanged, so the "{\b" in the middle must stay
    // visible.
    QTest::newRow("no rtf: the text as it is") << http(200, "Nur Text, {\\b kein RTF}") << false
                                               << "Nur Text, {\\b kein RTF}" << "";
    QTest::newRow("empty reply") << http(200, "") << false << "" << kKeinInternet;
    // The body is valid RTF, yet the status decides: an error page never reaches the viewer.
    QTest::newRow("404 page") << http(404, "{\\rtf1 Seite fehlt}") << true << "" << kKeinInternet;
    QTest::newRow("announces 200 MB") << http(200, "{\\rtf1 Neu\\par}", 200 << 20) << false << "" << kZuGross;
    QTest::newRow("over 1 MB, unannounced") << http(200, ueberlang("{\\rtf1 Neu\\par}"), Ohne) << true << ""
                                            << kZuGross;
    QTest::newRow("no server set") << QByteArray() << false << "" << kKeineAdresse;
}

void TestReleaseCheck::changeList()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, fromAbout);
    QFETCH(QString, shownText);
    QFETCH(QString, meldung);
    TestEnv env;
    Releaseserver releaseserver(reply);
    if (!reply.isNull())
        UpdateCheck::Updateserver = releaseserver.adresse();
    // Both ways must lead to the same request. The button sits in the About window, which
    // therefore has to be opened first.
    if (fromAbout) {
        QVERIFY(MenuCommands::run("AppleAboutWahlen"));
        klick(AboutWindow::existing()->BevelButton2);
    } else {
        QVERIFY(MenuCommands::run("Neues"));
    }
    if (reply.isNull())
        QVERIFY(releaseserver.anfragen.isEmpty());
    else
        QCOMPARE(releaseserver.anfragen, QStringList {"GET /updates/AenderungenOrdalis.rtf HTTP/1.1"});
    Textwindow1 *viewer = Textwindow1::existing();
    if (shownText.isEmpty()) {
        // replace() changes the text in place, so it works on a copy. Messages without %1 pass
        // through unchanged.
        QCOMPARE(env.dialogs.texts(),
                 QStringList {QString(meldung).replace("%1", QDir::toNativeSeparators(Preferences::filePath()))});
        QVERIFY(!viewer);
        return;
    }
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Letzte Änderungen"));
    // Trimmed on both sides because the closing \par can leave an empty last paragraph, which does
    // not matter here.
    QCOMPARE(viewer->TestDisplay->toPlainText().trimmed(), shownText.trimmed());
    // The About window stays open beside the viewer.
    QCOMPARE(AboutWindow::existing() != nullptr, fromAbout);
}

void TestReleaseCheck::longChangeListComesAtOnce()
{
    // A change list of almost the largest reply taken: about 400 pages. It
    // comes in part by part: the viewer is there at once with the first
    // part and takes input meanwhile; in the end it holds the whole list,
    // as reading it in one go makes it. (How long a part takes is a
    // benchmark's figure: bench_aenderungsliste.)
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}\n";
    // A round adds about 150 bytes and two paragraphs, far less than the 1000 bytes kept free, so
    // the closing brace still fits and the list stays under the limit.
    for (int i = 0; rtf.size() < UpdateCheck::groesseMax - 1000; ++i)
        rtf += "\\pard\\sb120\\b Version 3." + QByteArray::number(i) + "\\b0\\par\n\\pard\\li360\\fi-360 \\bullet\\tab "
               "Die Kurslisten drucken jetzt {\\cf1 farbig}, die Blockung sichert schneller.\\par\n";
    rtf += "}";
    TestEnv env;
    Releaseserver releaseserver(http(200, rtf));
    UpdateCheck::Updateserver = releaseserver.adresse();
    QVERIFY(MenuCommands::run("Neues"));
    Textwindow1 *viewer = Textwindow1::existing();
    QVERIFY(viewer && viewer->isVisible());
    FormattedText *anzeige = viewer->TestDisplay;
    // The menu command has returned with the viewer open but the list incomplete. Until the rest
    // is in, the text is read-only, so no typing can get between the parts still to be added.
    QVERIFY(!anzeige->geladen());
    QVERIFY(anzeige->isReadOnly());
    QCOMPARE(anzeige->document()->firstBlock().text(), QStringLiteral("Version 3.0"));
    // Runs the event loop while it waits, which lets the remaining parts come in. The limit is
    // generous because the test is about the result, not the speed.
    QTRY_VERIFY_WITH_TIMEOUT(anzeige->geladen(), 120000);
    QVERIFY(!anzeige->isReadOnly());

    QTextDocument ganz;
    Rtf::Vorgaben vorgaben;
    // The reference needs the viewer's default size; otherwise the character formats compared
    // below would differ even with equal text.
    vorgaben.punkte = FormattedText::vorgabePunkte;
    Rtf::lesen(QString::fromLatin1(rtf), ganz, vorgaben);
    const QTextDocument *doc = anzeige->document();
    QCOMPARE(doc->blockCount(), ganz.blockCount());
    // Makes sure the list is really long. A short one could arrive in a single part and would
    // prove nothing about joining parts.
    QVERIFY(ganz.blockCount() > 10000);
    // The block counts are already known to be equal, so b stays valid as long as a does.
    for (QTextBlock a = doc->firstBlock(), b = ganz.firstBlock(); a.isValid(); a = a.next(), b = b.next()) {
        QCOMPARE(a.text(), b.text());
        QVERIFY2(a.blockFormat() == b.blockFormat(), qPrintable(a.text()));
        // A fragment is a run of text in one character format. Walking both blocks in step finds a
        // wrong format as well as a run split differently; the check after the loop catches a
        // block with runs left over.
        QTextBlock::iterator i = a.begin(), j = b.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            QCOMPARE(i.fragment().text(), j.fragment().text());
            QVERIFY2(i.fragment().charFormat() == j.fragment().charFormat(), qPrintable(i.fragment().text()));
        }
        QVERIFY(i.atEnd() && j.atEnd());
    }
    QVERIFY(anzeige->seitenzahl() > 100);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestReleaseCheck::secondFetchReusesTheViewer()
{
    TestEnv env;
    Releaseserver releaseserver(http(200, "{\\rtf1 Erste\\par}"));
    UpdateCheck::Updateserver = releaseserver.adresse();
    QVERIFY(MenuCommands::run("Neues"));
    // A QPointer turns null when its window is deleted, so the comparison below cannot be met by a
    // stale address.
    QPointer<Textwindow1> first = Textwindow1::existing();
    QVERIFY(first);
    // Typing leaves both changed text and an undo step behind. The second fetch has to clear both,
    // or undo could bring back parts of the old list.
    first->TestDisplay->insertPlainText("getippt ");
    releaseserver.setReply(http(200, "{\\rtf1 Zweite\\par}"));
    QVERIFY(MenuCommands::run("Neues"));
    QCOMPARE(Textwindow1::existing(), first.data());
    QCOMPARE(first->TestDisplay->toPlainText().trimmed(), QStringLiteral("Zweite"));
    QVERIFY(!first->TestDisplay->document()->isUndoAvailable());
}

void TestReleaseCheck::waitTakesNoUserInput()
{
    // While the change list is on its way, the user presses "Die letzten
    // Programmänderungen" in the About window: the press is taken once the
    // fetch has ended, so no second fetch starts inside the first one's
    // wait.
    TestEnv env;
    Releaseserver releaseserver(http(200, "{\\rtf1 Neu\\par}"));
    // Keeps the fetch waiting for 300 ms, so the click queued after 100 ms falls into the middle
    // of it.
    releaseserver.verzoegerungMs = 300;
    UpdateCheck::Updateserver = releaseserver.adresse();
    AboutWindow *about = AboutWindow::instance();
    // The native window must exist before windowHandle() and the positions on the screen can be
    // used.
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QWindow *fenster = about->windowHandle();
    const QPointF stelle = about->BevelButton2->mapTo(about, about->BevelButton2->rect().center());
    // Fires inside the wait of the fetch, before the menu command below has returned, so the
    // locals captured by reference are still alive.
    QTimer::singleShot(100, about, [&] {
        // Queued as the window system queues a real click.
        using W = QWindowSystemInterface;
        // QTest::mouseClick would hand the event straight to the widget and pass by the event
        // queue, where user input is held back during the fetch. Asynchronous delivery only puts
        // it into that queue.
        W::handleMouseEvent<W::AsynchronousDelivery>(fenster, stelle, fenster->mapToGlobal(stelle), Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
        W::handleMouseEvent<W::AsynchronousDelivery>(fenster, stelle, fenster->mapToGlobal(stelle), Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
    });
    // "Hilfe" › "Neues vom Programm"
    QVERIFY(MenuCommands::run("Neues"));
    QVERIFY(Textwindow1::existing());
    // Still one request when the command returns: the press has been held back, not lost, as the
    // second request shows next.
    QCOMPARE(releaseserver.anfragen, QStringList {"GET /updates/AenderungenOrdalis.rtf HTTP/1.1"});
    // Now the press is taken: a second fetch of its own.
    QTRY_COMPARE(releaseserver.anfragen.size(), 2);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestReleaseCheck::aboutWindow()
{
    TestEnv env;
    QVERIFY(MenuCommands::run("AppleAboutWahlen"));
    QPointer<AboutWindow> about = AboutWindow::existing();
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->size(), QSize(435, 552));
    // Equal minimum and maximum mean that the user cannot resize the window.
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(about->windowTitle().isEmpty());
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A few pixels are allowed, since halving odd sizes rounds and the frame counts as well.
    QVERIFY((about->frameGeometry().center() - mitte).manhattanLength() <= 6);
    QVERIFY(!about->Canvas1->isVisible());
    QVERIFY(about->StaticText15->isVisible());
    QCOMPARE(about->StaticText15->text(),
             QStringLiteral("Die Schaltflächen öffnen die Download-Seite im Browser. Laden Sie das "
                            "Installationsprogramm dort und starten Sie es nach dem Beenden dieses Programms."));
    QCOMPARE(Bedienung::ctl<QLabel>(about, "StaticText5")->text(), UpdateCheck::eigeneVersion());
    QCOMPARE(about->StaticText10->text(), QStringLiteral("www.ordalis.example"));

    // Asking again brings the same window up where the user left it.
    about->move(about->pos() + QPoint(17, 9));
    const QPoint moved = about->pos();
    QVERIFY(MenuCommands::run("AppleAboutWahlen"));
    QCOMPARE(AboutWindow::existing(), about.data());
    QCOMPARE(about->pos(), moved);

    // Called twice because the hint must stay visible when asked for again, not switch off.
    about->zeigeHinweis();
    about->zeigeHinweis();
    QVERIFY(about->Canvas1->isVisible());
    Bedienung::bild(about, "about-hinweis");
    about->close();
    // Closing deletes the window, but only once the event loop runs, so the test waits for the
    // QPointer to turn null.
    QTRY_VERIFY(!about);
    // A new window starts without the hint: the state belongs to the window and does not outlast
    // it.
    AboutWindow *neu = AboutWindow::instance();
    QVERIFY(!neu->Canvas1->isVisible());
}

void TestReleaseCheck::linksAndInstallerButtonsOpenPagesOnly()
{
    TestEnv env;
    // Takes the place of the system's browser and mail program and notes the addresses it is
    // given.
    StandInOpener browser;
    UpdateCheck::Webadresse = "https://www.ordalis.example";
    UpdateCheck::Mailadresse = "info@ordalis.example";
    UpdateCheck::DownloadLunaris = "https://www.ordalis.example/lunaris";
    // Empty on purpose: PushButton3 must then fall back to the web page, which is why that address
    // is expected twice below.
    UpdateCheck::DownloadSolvaris = "";
    // An installer lies where it used to be started from; a start would
    // leave a mark.
    const QString mark = QDir(env.root()).filePath("gestartet");
    for (const char *name : {"Lunaris-Install", "Solvaris-Install"}) {
        QFile f(QDir(env.root()).filePath(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n");
        f.close();
        // Without the right to execute, a start would fail quietly and the missing mark would
        // prove nothing.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }

    AboutWindow *about = AboutWindow::instance();
    QTest::mouseClick(about->StaticText10, Qt::LeftButton);
    QTest::mouseClick(about->StaticText11, Qt::LeftButton);
    klick(about->PushButton2);
    klick(about->PushButton3);
    klick(about->BevelButton1);
    // The openers run as jobs of their own, so the addresses are complete only when none is left.
    QTRY_COMPARE(Oeffner::laufende(), 0);
    // The openers run side by side: in any order.
    QStringList geoeffnet = browser.geoeffnet();
    geoeffnet.sort();
    // Five clicks but four addresses: BevelButton1 opens no page.
    QCOMPARE(geoeffnet, QStringList({"https://www.ordalis.example", "https://www.ordalis.example",
                                     "https://www.ordalis.example/lunaris", "mailto:info@ordalis.example"}));
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(!QFile::exists(mark));
    // The program goes on: database open, no quiet end, the window open.
    QVERIFY(WahlenDB.isOpen());
    QVERIFY(!ok_ende);
    QCOMPARE(AboutWindow::existing(), about);
    QVERIFY(about->isVisible());

    // A setting that is no web page opens nothing.
    UpdateCheck::DownloadLunaris = "file:///bin/sh";
    // The same button as before, now with a file address. The count below must stay at 4.
    klick(about->PushButton2);
    QTRY_COMPARE(Oeffner::laufende(), 0);
    QCOMPARE(browser.geoeffnet().size(), 4);
}

void TestReleaseCheck::linkWithoutBrowserIsSaid()
{
    TestEnv env;
    UpdateCheck::Webadresse = "https://www.ordalis.example";
    UpdateCheck::Mailadresse = "info@ordalis.example";
    UpdateCheck::DownloadSolvaris = "https://www.ordalis.example/solvaris";
    StandInOpener keinProgramm(3);
    AboutWindow *about = AboutWindow::instance();
    QTest::mouseClick(about->StaticText10, Qt::LeftButton);
    // Each message is awaited before the next click. Otherwise openers running side by side could
    // finish in another order and mix up the list compared below.
    QTRY_COMPARE(env.dialogs.texts().size(), 1);
    QTest::mouseClick(about->StaticText11, Qt::LeftButton);
    QTRY_COMPARE(env.dialogs.texts().size(), 2);
    klick(about->PushButton3);
    QTRY_COMPARE(Oeffner::laufende(), 0);
    QTRY_COMPARE(env.dialogs.texts(),
                 QStringList({"Die Seite https://www.ordalis.example konnte nicht geöffnet werden. Bitte einen "
                              "Webbrowser einrichten.",
                              "Das Mailprogramm für info@ordalis.example konnte nicht geöffnet werden. Bitte ein "
                              "Mailprogramm einrichten.",
                              "Die Seite https://www.ordalis.example/solvaris konnte nicht geöffnet werden. Bitte "
                              "einen Webbrowser einrichten."}));
    // The failed attempts are noted too, one for each click, so nothing is tried a second time.
    QCOMPARE(keinProgramm.geoeffnet().size(), 3);
    QCOMPARE(AboutWindow::existing(), about);
}

// Real windows are shown and clicked, so this needs a full QApplication with a platform plugin.
QTEST_MAIN(TestReleaseCheck)
#include "tst_releasecheck.moc"
