// Freezing, unfreezing and taking back from the blocking window: which
// selection the buttons "sperren", "öffnen" and the take-back button take,
// and what they do to the courses.
#include "../BlockungsTestHilfe.h"

#include "app/ui/Routing.h"
#include "blocking/ui/BlockListe.h"
#include "blocking/ui/BlockungI_II.h"
#include "common/ui/AutoButton.h"
#include "support/ui/Bedienung.h"

#include <QtTest>

using namespace BlockTest;
using Bedienung::ctl;

namespace {

void waehle(QTreeWidget *l, const QString &text)
{
    for (int r = 0; r < l->topLevelItemCount(); ++r)
        if (l->topLevelItem(r)->text(1) == text) {
            l->topLevelItem(r)->setSelected(true);
            return;
        }
    qFatal("row %s missing", qPrintable(text));
}

QStringList gewaehlt(QTreeWidget *l)
{
    QStringList out;
    for (QTreeWidgetItem *it : l->selectedItems())
        out << it->text(1);
    out.sort();
    return out;
}

// The frozen courses, or after a take-back the placed ones.
QStringList kurseMit(bool gesetzt)
{
    QStringList out;
    for (int r = 1; r <= KursZahl(); ++r)
        if (gesetzt ? ku(r, 1) > 0 : ku(r, 2) == 2)
            out << KuNam(r, 0);
    out.sort();
    return out;
}

} // namespace

class TestEinfrieren : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void auswahl_data();
    void auswahl();
    void auftauenGibtDieWartendenZurueck();
};

void TestEinfrieren::cleanup()
{
    blowindow = false;
    if (BlockungI_II *w = BlockungI_II::existing())
        delete w;
}

void TestEinfrieren::auswahl_data()
{
    // The small year group (six blocks, double block 1): Deu1 in 1, Deu2 in
    // 4, Deu3 in 1a; Mat1 in 3, Mat2 in 1a; Eng1 in 3, Eng2 in 1b (stored
    // frozen), Eng3 not placed. Deu2 is frozen before each row. "danach":
    // the frozen courses, after a take-back the placed ones.
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("faecher");
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("bloecke"); // "list index:label"
    QTest::addColumn<QStringList>("danach");
    const QString sperren = QStringLiteral("einfrieren"), oeffnen = QStringLiteral("Auftauen"),
                  zurueck = QStringLiteral("zuruecknehm");
    QTest::newRow("freeze: subjects before courses")
        << sperren << QStringList {"Deu"} << QStringList {"Mat1"} << QStringList {"2:Mat1"}
        << QStringList {"Deu1", "Deu2", "Deu3", "Eng2"};
    QTest::newRow("freeze: courses and whole blocks, unplaced skipped")
        << sperren << QStringList() << QStringList {"Mat1", "Eng3"} << QStringList {"0:Deu1"}
        << QStringList {"Deu1", "Deu2", "Eng2", "Mat1"};
    QTest::newRow("freeze: half-block list not read")
        << sperren << QStringList() << QStringList() << QStringList {"13:Deu3", "13:Mat2"}
        << QStringList {"Deu2", "Eng2"};
    QTest::newRow("unfreeze: subjects before courses")
        << oeffnen << QStringList {"Eng"} << QStringList {"Deu2"} << QStringList() << QStringList {"Deu2"};
    QTest::newRow("unfreeze: courses") << oeffnen << QStringList() << QStringList {"Deu2", "Eng2"} << QStringList()
                                       << QStringList();
    QTest::newRow("unfreeze: block lists not read")
        << oeffnen << QStringList() << QStringList() << QStringList {"3:Deu2"} << QStringList {"Deu2", "Eng2"};
    QTest::newRow("take back: block lists first")
        << zurueck << QStringList {"Mat"} << QStringList {"Deu3"} << QStringList {"3:Deu2"}
        << QStringList {"Deu1", "Deu3", "Eng1", "Eng2", "Mat1", "Mat2"};
    QTest::newRow("take back: half-block list not read, course list next")
        << zurueck << QStringList {"Mat"} << QStringList {"Mat1"} << QStringList {"13:Deu3"}
        << QStringList {"Deu1", "Deu2", "Deu3", "Eng1", "Eng2", "Mat2"};
    QTest::newRow("take back: an unplaced course selected keeps the subjects")
        << zurueck << QStringList {"Mat"} << QStringList {"Eng3"} << QStringList()
        << QStringList {"Deu1", "Deu2", "Deu3", "Eng1", "Eng2", "Mat1", "Mat2"};
    QTest::newRow("take back: a subject with its frozen course")
        << zurueck << QStringList {"Eng"} << QStringList() << QStringList()
        << QStringList {"Deu1", "Deu2", "Deu3", "Mat1", "Mat2"};
}

void TestEinfrieren::auswahl()
{
    QFETCH(QString, knopf);
    QFETCH(QStringList, faecher);
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, bloecke);
    QFETCH(QStringList, danach);
    TestEnv env;
    kleinerJahrgang();
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET BlockZahl = 6, BlockZahl4 = 1 WHERE Jahrgang = '11'"));
    auto *w = qobject_cast<BlockungI_II *>(Routing::bringUp(Routing::menuRoute("Blockung14")));
    QVERIFY(w);
    // Taking back frees the protected; nobody is, so the invariants see
    // every move.
    SchNam(s("Fritz"), 4).clear();
    Invarianten inv;
    ku(k("Deu2"), 2) = 2;
    w->liboKurseNeu(0);
    auto *fach = ctl<BlockListe>(w, "FachList");
    auto *kursList = ctl<BlockListe>(w, "KursList");
    {
        // Selected as the user leaves them, without the proposals.
        QSignalBlocker a(fach), b(kursList);
        for (const QString &f : faecher)
            waehle(fach, f);
        for (const QString &c : kurse)
            waehle(kursList, c);
    }
    for (const QString &b : bloecke) {
        auto *l = ctl<BlockListe>(w, qPrintable(QStringLiteral("Block_") + b.section(':', 0, 0)));
        QSignalBlocker sperre(l);
        waehle(l, b.section(':', 1));
    }
    const QStringList faecherVorher = gewaehlt(fach), kurseVorher = gewaehlt(kursList);

    QTest::mouseClick(ctl<AutoButton>(w, qPrintable(knopf)), Qt::LeftButton);
    const bool zurueckGenommen = knopf == QLatin1String("zuruecknehm");
    QCOMPARE(kurseMit(zurueckGenommen), danach);
    // The course list marks the frozen courses.
    for (int r = 0; r < kursList->topLevelItemCount() && !zurueckGenommen; ++r)
        QCOMPARE(kursList->topLevelItem(r)->text(4) == QLatin1String("x"),
                 danach.contains(kursList->topLevelItem(r)->text(1)));
    if (knopf == QLatin1String("Auftauen")) {
        // The rows handled are selected again.
        if (!faecher.isEmpty())
            QCOMPARE(gewaehlt(fach), faecherVorher);
        else
            QCOMPARE(gewaehlt(kursList), kurseVorher);
    }
    PRUEFE_MODELL(inv);
}

void TestEinfrieren::auftauenGibtDieWartendenZurueck()
{
    // Deu1 frozen in block 1 holds three of its students who sit in Mat1
    // there; unfrozen, they wait in the pool Deu0. A subject of the raised
    // level (DEU) is a subject of its own; the only course is never
    // unfrozen.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1!2", "Deu2@2", "Mat0", "Mat1@1", "eA:Deu0", "eA:Deu1@3!2", "eA:Deu2@4!2",
                          "Phy0", "Phy1@5"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 5; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {"Deu1", i < 3 ? "Mat1" : "Mat0"});
    a.schueler(QStringLiteral("W"), {"Deu0", "Phy1"});
    a.lade(6, 0);
    KursInBlock(k("Deu1"), 1);
    Invarianten inv;
    QCOMPARE(ku(k("Deu1"), 4), 2);
    QCOMPARE(ku(k("Deu1"), 5), 3);
    QCOMPARE(ku(k("Deu0"), 5), 1);
    QCOMPARE(ku(k("Phy1"), 2), 1);

    modell().FachAuftauen(QStringLiteral("Deu"));
    QCOMPARE(ku(k("Deu1"), 2), 0);
    QCOMPARE(ku(k("Deu1"), 5), 0);
    QCOMPARE(ku(k("Deu0"), 5), 4);
    QCOMPARE(wo(s("S0")), QStringList({"(Deu0)", "Mat1"}));
    QCOMPARE(ku(k("Deu1"), 4), 2); // the placed ones stay
    QCOMPARE(ku(k("DEU1"), 2), 2);
    QCOMPARE(ku(k("DEU2"), 2), 2);
    modell().KursAuftauen(k("Phy1"));
    QCOMPARE(ku(k("Phy1"), 2), 1);
    PRUEFE_MODELL(inv);

    // Freezing: placed courses of the subject only, never the only course.
    QCOMPARE(modell().FachEinfrieren(QStringLiteral("Deu")), 2);
    QCOMPARE(ku(k("Deu1"), 2), 2);
    QVERIFY(!modell().KursEinfrieren(k("Phy1")));
    QVERIFY(!modell().KursEinfrieren(k("Deu0")));
    QCOMPARE(modell().FachEinfrieren(QStringLiteral("Xyz")), 0);
}

QTEST_MAIN(TestEinfrieren)
#include "tst_einfrieren.moc"
