// Every report of the upper-secondary evaluation window drawn from one
// whole year group: each begins its pages, asks nothing, and keeps every
// step on the paper. With ORDALIS_SHOTS set the PDFs and the database stay
// there (to be turned into pictures and looked at).
#include "support/TestEnv.h"

#include "common/print/Drucken.h"
#include "reports/OStAuswertung.h"
#include "reports/OStBeispiel.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

using namespace OStAuswertung;

// Draws the reports of berichte(), and the separate profile check report if there is one, into PDF
// files from one shared sample year group. The database is built once before the first row and
// released after the last; each data row then makes its own Auftrag, wraps the routine as a
// Drucken::Report and draws it in two page formats. Since the environment is shared, the recorded
// dialogs must be cleared at the start of each row.
class TestOStBeispiel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void jederBerichtZeichnet_data();
    void jederBerichtZeichnet();

private:
    // One year group for every report: they only read.
    std::unique_ptr<TestEnv> env;
};

void TestOStBeispiel::initTestCase()
{
    env = std::make_unique<TestEnv>();
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    OStBeispiel::aufbauen();
    const QString dir = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!dir.isEmpty()) {
        // QFile::copy does not overwrite an existing file, so a database left from an earlier run
        // has to go first or the old one would stay.
        QFile::remove(dir + QStringLiteral("/Ordalis.rbd"));
        QFile::copy(env->dbPath(), dir + QStringLiteral("/Ordalis.rbd"));
    }
}

void TestOStBeispiel::cleanupTestCase() { env.reset(); }

void TestOStBeispiel::jederBerichtZeichnet_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("text");
    for (const Eintrag &e : berichte())
        if (e.routine) {
            // The codes must exist in the sample year group. A report on a pair of subjects gets
            // an empty text here and its two codes in the test itself.
            const QString text = e.eingabe == Eingabe::Profil ? QStringLiteral("PrN") : e.eingabe == Eingabe::Fachtext ? QStringLiteral("Deu") : QString();
            QTest::addRow("%s", qPrintable(e.name)) << e.index << 3 << text;
        }
    QTest::addRow("DruckLehrer area 8") << 4 << 8 << QString();
    if (kontrollBericht())
        QTest::addRow("DruckKontrolleProfil") << -1 << 8 << QString();
}

void TestOStBeispiel::jederBerichtZeichnet()
{
    QFETCH(int, index);
    QFETCH(int, area);
    QFETCH(QString, text);
    env->dialogs.clear();
    Auftrag auftrag;
    auftrag.fenster.jahrgang = QStringLiteral("Q1");
    auftrag.fenster.art = area;
    auftrag.fenster.mitLehrer = true;
    auftrag.fenster.bloVon = QStringLiteral("1");
    auftrag.fenster.bloBis = QStringLiteral("21");
    auftrag.fenster.zurueck = QStringLiteral("14.03.2025");
    auftrag.fenster.schuljahr = QStringLiteral("2024/25");
    auftrag.text = text;
    // The index is tested first because -1, cast to std::size_t, would address far outside the
    // table.
    if (index >= 0 && berichte()[std::size_t(index)].eingabe == Eingabe::Faecherpaar)
        auftrag.faecher = QStringList {QString(), QStringLiteral("Deu"), QStringLiteral("Mat"), QString(), QString()};
    const Routine routine = index >= 0 ? berichte()[std::size_t(index)].routine : kontrollBericht();
    // auftrag is captured by reference, so the callable may be used only within this function;
    // both drawings below are.
    const Drucken::Report bericht = [&](QPainter *&g, qint64 w, qint64 h) { routine(g, w, h, auftrag); };

    const QString dir = qEnvironmentVariable("ORDALIS_SHOTS");
    // The row's tag becomes the file name: "DruckLehrer area 8" is written as
    // DruckLehrer_area_8.pdf.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    const QString pdf = (dir.isEmpty() ? env->root() : dir) + QLatin1Char('/') + name + QStringLiteral(".pdf");
    QVERIFY(Drucken::zeichnePdf(bericht, pdf));
    // The size of a missing file is 0, so this also fails if nothing was written; the threshold
    // rules out a nearly empty file.
    QVERIFY(QFile(pdf).size() > 1000);
    QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join(QLatin1Char('|'))));
    // Landscape and with margins too.
    QVERIFY(Drucken::zeichnePdf(bericht, env->root() + QStringLiteral("/quer.pdf"),
                                QStringLiteral("Paper=A4;Orientation=Landscape;MarginLeft=1000;MarginTop=1000;"
                                               "MarginRight=1000;MarginBottom=1000")));
}

QTEST_MAIN(TestOStBeispiel)
#include "tst_ostbeispiel.moc"
