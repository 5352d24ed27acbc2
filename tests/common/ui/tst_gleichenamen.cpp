// Two students of one name in a year group (two "Krüger, Jan-Ole", as
// "neuer Schüler" can store them) read apart in the student lists of the
// windows, as the user sees them: the choice windows of both stages, the
// blocking's course lists and the sports evaluation.
#include "support/ui/Bedienung.h"
#include "support/TestEnv.h"

#include "app/ui/Routing.h"
#include "blocking/BlockungsTestHilfe.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenI.h"
#include "choices/wahleni_fixture.h"
#include "choices/wahlost_helpers.h"
#include "common/db/globalsModule.h"
#include "lists/ui/Kurslisten.h"
#include "reports/SportHilfe.h"
#include "reports/ui/AuswertungSport.h"
#include "start/ui/Startfenster.h"

#include <QTreeWidget>
#include <QtTest>

#include <functional>

using Bedienung::ctl;

namespace {

// The list the window shows its students in, once the window is open on a
// year group holding the twins (and the class they are in).
using Fenster = std::function<QTreeWidget *()>;

QTreeWidget *wahlOSt()
{
    WahlOStTest::jahrgang({QStringLiteral("Deu"), QStringLiteral("Mat")});
    for (int i = 0; i < 2; ++i)
        Fixture::student(WahlOStTest::J, QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("V1"));
    Fixture::student(WahlOStTest::J, QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("V1"));
    WahlOSt *w = WahlOSt::instance();
    w->show();
    return ctl<QTreeWidget>(w, "SchList");
}

QTreeWidget *wahlenI()
{
    WahlenITest::aufbauen();
    for (int i = 0; i < 2; ++i)
        Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("7a"));
    Fixture::student(QStringLiteral("07"), QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("7a"));
    Bedienung::waehleImStartfenster(QStringLiteral("07"));
    auto *w = qobject_cast<WahlenI *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Wahlein"), 1)));
    return w ? ctl<QTreeWidget>(w, "SchList") : nullptr;
}

QTreeWidget *kurslisten()
{
    BlockTest::Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    a.kurs(QStringLiteral("Deu1@5"));
    for (int i = 0; i < 2; ++i)
        a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Deu1")}, false, QStringLiteral("Jan-Ole"));
    a.schueler(QStringLiteral("Krüger"), {QStringLiteral("Deu1")}, false, QStringLiteral("Jana"));
    a.lade();
    Kurslisten *w = Kurslisten::instance();
    QTreeWidget *faecher = ctl<QTreeWidget>(w, "FachList1");
    const auto zeilen = faecher->findItems(QStringLiteral("Deu"), Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (zeilen.isEmpty())
        return nullptr;
    zeilen.first()->setSelected(true);
    return ctl<QTreeWidget>(w, "Kurs1_0");
}

QTreeWidget *auswertungSport()
{
    SportHilfe::anlegen();
    for (int i = 0; i < 2; ++i)
        Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QStringLiteral("5a"));
    Fixture::student(QStringLiteral("Q1"), QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("5a"));
    auto *w = qobject_cast<AuswertungSport *>(Routing::bringUp(Routing::buttonRoute(QStringLiteral("Auswe"), 7)));
    return w ? ctl<QTreeWidget>(w, "SchList") : nullptr;
}

// What each row of the students named Krüger shows: its name cell and the
// cell beside it (the first name or the class).
QStringList krueger(QTreeWidget *l)
{
    QStringList out;
    for (int r = 0; r < l->topLevelItemCount(); ++r) {
        const QTreeWidgetItem *z = l->topLevelItem(r);
        if (z->toolTip(1).startsWith(QStringLiteral("Krüger")))
            out << z->text(1) + QLatin1Char('|') + z->text(2);
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Fenster)

class TestGleicheNamen : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void zweiSchuelerEinesNamens_data();
    void zweiSchuelerEinesNamens();
};

void TestGleicheNamen::cleanup()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() != QLatin1String("Velmora"))
            w->close();
    delete WahlOSt::existing();
    delete WahlenI::existing();
    delete Kurslisten::existing();
    delete AuswertungSport::existing();
    delete Startfenster::existing();
}

void TestGleicheNamen::zweiSchuelerEinesNamens_data()
{
    QTest::addColumn<Fenster>("fenster");
    QTest::newRow("Oberstufe: Schülerwahlen") << Fenster(wahlOSt);
    QTest::newRow("SEK I: Wahleingabe") << Fenster(wahlenI);
    QTest::newRow("Blockung: Kurse") << Fenster(kurslisten);
    QTest::newRow("Sport: Auswertung") << Fenster(auswertungSport);
}

void TestGleicheNamen::zweiSchuelerEinesNamens()
{
    QFETCH(Fenster, fenster);
    TestEnv env;
    QTreeWidget *liste = fenster();
    QVERIFY(liste);
    QCoreApplication::processEvents();
    const QStringList zeilen = krueger(liste);
    QCOMPARE(zeilen.size(), 3);
    // Three rows, three texts: the twins told apart, Jana as she is.
    QVERIFY2(QSet<QString>(zeilen.begin(), zeilen.end()).size() == 3, qPrintable(zeilen.join(QStringLiteral(" / "))));
    for (const QString &z : zeilen)
        if (z.contains(QLatin1String("Jana")))
            QVERIFY2(!z.contains(QLatin1String("Nr.")), qPrintable(z));
}

QTEST_MAIN(TestGleicheNamen)
#include "tst_gleichenamen.moc"
