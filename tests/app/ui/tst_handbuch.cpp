// The manual the build makes ("WP-Ordalis.pdf" beside the program): it
// opens, holds every chapter of its source, its table of contents points
// at the right pages, and "Hilfe › Bedienungsanleitung" hands it to the
// system.
#include "support/ExternalTools.h"
#include "support/StandInOpener.h"
#include "support/TestEnv.h"

#include "app/ui/MenuCommands.h"
#include "common/dialogs/Oeffner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

class TestHandbuch : public QObject {
    Q_OBJECT
private slots:
    void opensWithTitleAndPages();
    void holdsEveryHeadingOfItsSource();
    void contentsPointAtTheChapterPages();
    void aLineAtAPageBreakStandsOnce();
    void menuOpensTheManualOfTheProgramFolder();
    void menuSaysAtOnceThatTheManualOpens_data();
    void menuSaysAtOnceThatTheManualOpens();
};

namespace {

QString pdf() { return QStringLiteral(ORDALIS_HANDBUCH_PDF); }

struct Ueberschrift {
    int ebene;
    QString text;
};

// The headings of the Markdown source, in order.
QList<Ueberschrift> ueberschriften()
{
    QFile f(QDir(QStringLiteral(ORDALIS_SOURCE_DIR)).filePath(QStringLiteral("doc/handbuch/handbuch.md")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Ueberschrift> out;
    bool imCode = false;
    for (const QString &zeile : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (zeile.startsWith(QLatin1String("```")))
            imCode = !imCode;
        static const QRegularExpression kopf(QStringLiteral("^(#{1,3}) (.+)$"));
        const auto m = kopf.match(zeile);
        if (!imCode && m.hasMatch())
            out.append({int(m.captured(1).size()), m.captured(2).trimmed()});
    }
    return out;
}

// Blanks and line breaks as the text extraction happens to set them.
QString einfach(QString s) { return s.simplified(); }

// The text of each page (index 0 is page 1).
QStringList seiten(const QStringList &mehr = {})
{
    const ExternalTools::Result r =
        ExternalTools::run(QStringLiteral("pdftotext"), QStringList(mehr) << pdf() << QStringLiteral("-"));
    if (!r.ok)
        return {};
    QStringList s = QString::fromUtf8(r.output).split(QLatin1Char('\f'));
    if (!s.isEmpty() && s.last().trimmed().isEmpty())
        s.removeLast();
    return s;
}

} // namespace

void TestHandbuch::opensWithTitleAndPages()
{
    QVERIFY2(QFile::exists(pdf()), qPrintable(pdf() + QStringLiteral(" was not built")));
    const ExternalTools::Result info = ExternalTools::run(QStringLiteral("pdfinfo"), {pdf()});
    QVERIFY2(info.ok, qPrintable(info.error));
    const QString text = QString::fromUtf8(info.output);
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Title:\\s+Ordalis – Bedienungsanleitung"))),
             qPrintable(text));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    QVERIFY(m.hasMatch());
    // The contents page, then every chapter on a page of its own at least.
    int kapitel = 0;
    for (const Ueberschrift &u : ueberschriften())
        kapitel += u.ebene == 1;
    QVERIFY(kapitel >= 10);
    QVERIFY2(m.captured(1).toInt() > kapitel, qPrintable(m.captured(1)));
}

void TestHandbuch::holdsEveryHeadingOfItsSource()
{
    const QList<Ueberschrift> quelle = ueberschriften();
    QVERIFY(!quelle.isEmpty());
    const QStringList s = seiten();
    QVERIFY(!s.isEmpty());
    const QString inhalt = einfach(s.first());
    const QString rest = einfach(s.mid(1).join(QLatin1Char(' ')));
    QStringList fehlt;
    for (const Ueberschrift &u : quelle) {
        if (!rest.contains(einfach(u.text)))
            fehlt << u.text;
        if (!inhalt.contains(einfach(u.text)))
            fehlt << QStringLiteral("contents: ") + u.text;
    }
    QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(QStringLiteral("; "))));
}

void TestHandbuch::contentsPointAtTheChapterPages()
{
    const QStringList s = seiten({QStringLiteral("-layout")});
    QVERIFY(s.size() > 2);
    // "3 Der Fächerkatalog kommt zuerst        5" on the contents page.
    QHash<QString, int> verzeichnis;
    static const QRegularExpression zeile(QStringLiteral("^\\s*(\\S.*\\S)\\s{2,}(\\d+)\\s*$"));
    for (const QString &z : s.first().split(QLatin1Char('\n'))) {
        const auto m = zeile.match(z);
        if (m.hasMatch())
            verzeichnis.insert(einfach(m.captured(1)), m.captured(2).toInt());
    }
    QStringList falsch;
    for (const Ueberschrift &u : ueberschriften()) {
        if (u.ebene != 1)
            continue;
        // The running head repeats the chapter; its first page is the first
        // one that names it.
        int erste = 0;
        for (int i = 1; i < s.size() && !erste; ++i)
            if (einfach(s.at(i)).contains(einfach(u.text)))
                erste = i + 1;
        if (verzeichnis.value(einfach(u.text)) != erste)
            falsch << QStringLiteral("%1: contents %2, page %3").arg(u.text).arg(verzeichnis.value(einfach(u.text))).arg(erste);
    }
    QVERIFY2(falsch.isEmpty(), qPrintable(falsch.join(QStringLiteral("; "))));
}

void TestHandbuch::aLineAtAPageBreakStandsOnce()
{
    // A paragraph that runs over a page break: each of its lines is text on
    // the page that shows it and on no other, so a search or a copy finds it
    // once. (The running head repeats the chapter on every page.)
    const QStringList s = seiten();
    QVERIFY(s.size() > 2);
    QStringList kopf {QStringLiteral("Ordalis – Bedienungsanleitung")};
    for (const Ueberschrift &u : ueberschriften())
        if (u.ebene == 1)
            kopf << einfach(u.text);
    auto zeilen = [&kopf](const QString &seite) {
        QSet<QString> out;
        for (const QString &z : seite.split(QLatin1Char('\n'))) {
            const QString t = einfach(z);
            if (t.size() >= 20 && !kopf.contains(t))
                out << t;
        }
        return out;
    };
    QStringList doppelt;
    bool mittenImAbsatz = false;
    for (int i = 1; i < s.size(); ++i) {
        // A page whose text begins in lower case continues a paragraph.
        for (const QString &z : s.at(i).split(QLatin1Char('\n'))) {
            const QString t = einfach(z);
            if (t.isEmpty() || kopf.contains(t))
                continue;
            mittenImAbsatz = mittenImAbsatz || t.at(0).isLower();
            break;
        }
        if (i + 1 < s.size())
            for (const QString &z : zeilen(s.at(i)) & zeilen(s.at(i + 1)))
                doppelt << QStringLiteral("pages %1 and %2: %3").arg(i + 1).arg(i + 2).arg(z);
    }
    QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(QStringLiteral("; "))));
    QVERIFY2(mittenImAbsatz, "no paragraph runs over a page break: nothing to check");
}

void TestHandbuch::menuOpensTheManualOfTheProgramFolder()
{
    TestEnv env(false);
    const QString ziel = QDir(env.programFolder()).filePath(QStringLiteral("WP-Ordalis.pdf"));
    QVERIFY(QFile::copy(pdf(), ziel));
    StandInOpener oeffner;
    MenuCommands::run(QStringLiteral("HilfeAnleitung"));
    QTRY_COMPARE(Oeffner::laufende(), 0);
    QCOMPARE(oeffner.geoeffnet(), QStringList {ziel});
    QVERIFY(env.dialogs.texts().isEmpty());
}

void TestHandbuch::menuSaysAtOnceThatTheManualOpens_data()
{
    QTest::addColumn<int>("exitCode"); // of the opener, after it took its time
    QTest::addColumn<bool>("meldung");
    QTest::newRow("a viewer shows it") << 0 << false;
    QTest::newRow("no viewer for PDF files") << 3 << true;
}

void TestHandbuch::menuSaysAtOnceThatTheManualOpens()
{
    // The opener takes its time: the note and the busy pointer come at
    // once, a second click opens nothing more, and both go when the opener
    // ends, before its message.
    QFETCH(int, exitCode);
    QFETCH(bool, meldung);
    TestEnv env(false);
    QVERIFY(QFile::copy(pdf(), QDir(env.programFolder()).filePath(QStringLiteral("WP-Ordalis.pdf"))));
    StandInOpener oeffner(exitCode, 1.5);
    auto hinweis = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("AnleitungHinweis") && w->isVisible())
                return qobject_cast<QLabel *>(w);
        return static_cast<QLabel *>(nullptr);
    };
    MenuCommands::run(QStringLiteral("HilfeAnleitung"));
    QVERIFY(hinweis());
    QCOMPARE(hinweis()->text(), QStringLiteral("Die Bedienungsanleitung wird geöffnet …"));
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    MenuCommands::run(QStringLiteral("HilfeAnleitung"));
    QCOMPARE(Oeffner::laufende(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Oeffner::laufende(), 0, 10000);
    QTRY_VERIFY(!hinweis());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(oeffner.geoeffnet().size(), 1);
    QCOMPARE(env.dialogs.texts().size(), meldung ? 1 : 0);
    // The next click opens it again.
    MenuCommands::run(QStringLiteral("HilfeAnleitung"));
    QVERIFY(hinweis());
    QTRY_COMPARE_WITH_TIMEOUT(Oeffner::laufende(), 0, 10000);
    QTRY_VERIFY(!hinweis());
    QCOMPARE(oeffner.geoeffnet().size(), 2);
}

QTEST_MAIN(TestHandbuch)
#include "tst_handbuch.moc"
