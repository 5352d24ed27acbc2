// The automatic setting, headless with a fixed seed: subject by subject on
// a feasible year group (every student placed), on an infeasible one (stops
// at the named subject, nothing written), the next-subject mode, frozen
// courses left alone.
#include "BlockungsTestHilfe.h"
#include "blocking/BlockFenster.h"

#include <memory>

using namespace BlockTest;

class TestAutomatik : public QObject {
    Q_OBJECT
private slots:
    void blockListe_data();
    void blockListe();
    void alleFaecherSetzen_data();
    void alleFaecherSetzen();
    void gleicherSeedGleichesErgebnis();
    void unloesbarBrichtAmFachAb_data();
    void unloesbarBrichtAmFachAb();
    void naechstesFachAendertNichts();
    void strgHaeltNachDemFachAn();
    void ausgelassenesNiveau_data();
    void ausgelassenesNiveau();
    void gefrorenerKursBleibtUngesetzt();
    void einzelkurseSetzen_data();
    void einzelkurseSetzen();
    void einzelkursOhneBlockWirdGenannt();
    void blockTauschMachtPlatz();
};

namespace {

Laufumgebung lauf(unsigned seed)
{
    auto z = std::make_shared<Zufall>(seed);
    Laufumgebung l;
    l.zufall = [z](int n) { return (*z)(n); };
    return l;
}

// Deu, Mat, Eng with two courses each and Bio with three, none placed; 12
// students each choose Deu, Mat, Eng, every other one Bio.
void machbar(int bloecke)
{
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1", "Mat2", "Eng0", "Eng1", "Eng2", "Bio0", "Bio1",
                          "Bio2", "Bio3"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 12; ++i) {
        QStringList w = {"Deu0", "Mat0", "Eng0"};
        if (i % 2 == 0)
            w << "Bio0";
        a.schueler(QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')), w);
    }
    a.lade(bloecke, 0);
}

int wartende()
{
    int n = 0;
    for (int r = 1; r <= KursZahl(); ++r)
        n += int(ku(r, 5));
    return n;
}

// Every row of every table of the database, as text.
QString datenbank()
{
    QStringList out;
    for (const QVariantList &t : Fixture::rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
        for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT * FROM \"%1\"").arg(t[0].toString())))
            for (const QVariant &v : r)
                out << v.toString();
    return out.join(QLatin1Char('|'));
}

} // namespace

void TestAutomatik::blockListe_data()
{
    QTest::addColumn<QStringList>("vorschlaege");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("kurse");
    QTest::addColumn<QStringList>("bloecke");
    QTest::newRow("as many names as courses") << QStringList {"3-8", "1-5"} << 0 << 2 << QStringList {"3", "8"};
    QTest::newRow("more names than courses") << QStringList {"3-8-11"} << 0 << 2 << QStringList {"3", "8", "11"};
    QTest::newRow("completed from the others") << QStringList {"3-8", "8-1A", "3-5"} << 0 << 4
                                               << QStringList {"3", "8", "1A", "5"};
    QTest::newRow("names of other case are the same") << QStringList {"1a-8", "1A-5"} << 0 << 3
                                                      << QStringList {"1a", "8", "5"};
    QTest::newRow("the picked one from the middle") << QStringList {"3-8", "4", "9-4"} << 1 << 3
                                                    << QStringList {"4", "3", "8"};
    QTest::newRow("only one proposal: names repeat") << QStringList {"4"} << 0 << 3 << QStringList {"4", "4", "4"};
}

void TestAutomatik::blockListe()
{
    QFETCH(QStringList, vorschlaege);
    QFETCH(int, p);
    QFETCH(int, kurse);
    QFETCH(QStringList, bloecke);
    QCOMPARE(BlockungsMethoden::blockListe(vorschlaege, p, kurse), bloecke);
}

void TestAutomatik::alleFaecherSetzen_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("bloecke");
    for (unsigned seed : {1u, 7u, 42u})
        for (int bloecke : {9, 12})
            QTest::addRow("seed %u, %d blocks", seed, bloecke) << seed << bloecke;
}

void TestAutomatik::alleFaecherSetzen()
{
    QFETCH(unsigned, seed);
    QFETCH(int, bloecke);
    TestEnv env;
    machbar(bloecke);
    Invarianten inv;
    const Fachautomatik r = modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(seed));
    PRUEFE_MODELL(inv);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QCOMPARE(r.gesetzt.size(), 4);
    QVERIFY(r.ohneFach.isEmpty());
    QCOMPARE(wartende(), 0);
    for (int i = 1; i <= KursZahl(); ++i)
        if (!KuNam(i, 0).endsWith(QLatin1Char('0')))
            QVERIFY2(ku(i, 1) >= 1 && ku(i, 1) <= bloecke, qPrintable(KuNam(i, 0)));
    // Parallel courses are balanced.
    QVERIFY(std::abs(ku(k("Deu1"), 4) - ku(k("Deu2"), 4)) <= 1);
}

void TestAutomatik::gleicherSeedGleichesErgebnis()
{
    TestEnv env;
    machbar(12);
    const Modell start = modell();
    modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(5));
    const Modell erster = modell();
    modell() = start;
    modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(5));
    QVERIFY(modell() == erster);
}

void TestAutomatik::unloesbarBrichtAmFachAb_data()
{
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QList<QStringList>>("schueler"); // each student's memberships
    QTest::addColumn<QStringList>("gesetzt");
    QTest::addColumn<QString>("ohneFach");
    // Three subjects of two courses each in two blocks: once two are set,
    // every student is busy in both blocks and the third has no clean
    // proposal. Bio has one course only: it goes to the exclusion box.
    QTest::newRow("the last subject")
        << QStringList {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1", "Mat2", "Eng0", "Eng1", "Eng2", "Bio0", "Bio1"}
        << QList<QStringList>(8, {"Deu0", "Mat0", "Eng0", "Bio0"}) << QStringList {"Deu", "Mat"} << ",Bio";
    // Eng's students sit in Kun1 and Mus1, one in each block, from the
    // start: Deu, before it in the list, has a clean proposal, but the run
    // stops before it sets anything.
    QList<QStringList> gemischt;
    for (int i = 0; i < 4; ++i)
        gemischt << QStringList {"Deu0"} << QStringList {"Eng0", "Kun1", "Mus1"};
    QTest::newRow("a later subject without a proposal")
        << QStringList {"Deu0", "Deu1", "Deu2", "Eng0", "Eng1", "Eng2", "Kun0", "Kun1@1", "Mus0", "Mus1@2"} << gemischt
        << QStringList {} << "";
}

void TestAutomatik::unloesbarBrichtAmFachAb()
{
    QFETCH(QStringList, kurse);
    QFETCH(QList<QStringList>, schueler);
    QFETCH(QStringList, gesetzt);
    QFETCH(QString, ohneFach);
    TestEnv env;
    aufbauen(kurse, schueler, 2, 0);
    const QString db = datenbank();
    Invarianten inv;
    for (bool tausch : {false, true}) {
        Fachmodus modus;
        modus.CheckExtrem = tausch;
        const Modell vorher = modell();
        const Fachautomatik r = modell().FachPruefSetz(true, QString(), modus, lauf(3));
        PRUEFE_MODELL(inv);
        QCOMPARE(r.abbruchFach, QStringLiteral("Eng"));
        QCOMPARE(r.gesetzt, gesetzt);
        QCOMPARE(r.ohneFach, ohneFach);
        QString erwartet = QStringLiteral("Das Fach Eng kann nicht vollständig gesetzt werden!  Abbruch.");
        if (!tausch)
            erwartet += QStringLiteral("\nVersuchen Sie es mit 'Blockung mit Kurstausch'.");
        QCOMPARE(r.meldung, erwartet);
        // The subjects set stay set; every other course is where it was.
        for (int i = 1; i <= KursZahl(); ++i) {
            const QString label = KuNam(i, 0);
            if (gesetzt.contains(label.left(3)) && !label.endsWith(QLatin1Char('0')))
                QVERIFY2(ku(i, 1) > 0, qPrintable(label));
            else
                QVERIFY2(ku(i, 1) == vorher.kurs(i).block, qPrintable(label));
        }
        QCOMPARE(datenbank(), db);
        modell() = vorher;
    }
}

void TestAutomatik::naechstesFachAendertNichts()
{
    TestEnv env;
    machbar(9);
    const Modell vorher = modell();
    const Fachautomatik r = modell().FachPruefSetz(false, QStringLiteral("Mat"), Fachmodus(), lauf(1));
    QVERIFY(modell() == vorher);
    QVERIFY(r.gesetzt.isEmpty());
    // Mat is left out; Deu, the upper of the two-course subjects, has the
    // fewest clean proposals.
    QCOMPARE(r.code, QStringLiteral("Deu"));
    QCOMPARE(r.kursAnzahl, 2);
    QCOMPARE(r.schueler, 12);
    QVERIFY(!r.vorschlaege.isEmpty());
    for (const QString &v : r.vorschlaege)
        QVERIFY(!v.contains(QLatin1Char('?')));
    // Asked again: the same subject.
    QCOMPARE(modell().FachPruefSetz(false, QStringLiteral("Mat"), Fachmodus(), lauf(2)).code, QStringLiteral("Deu"));
}

void TestAutomatik::strgHaeltNachDemFachAn()
{
    // The stop request is read at the end of each subject: the subject of
    // that cycle is set, then the run ends.
    TestEnv env;
    machbar(12);
    Laufumgebung l = lauf(1);
    int gefragt = 0;
    l.abbruch = [&gefragt] { return ++gefragt >= 2; };
    const Fachautomatik r = modell().FachPruefSetz(true, QString(), Fachmodus(), l);
    QCOMPARE(r.gesetzt.size(), 2);
    QVERIFY(r.gestoppt);
    QVERIFY(r.meldung.isEmpty());
}

void TestAutomatik::ausgelassenesNiveau_data()
{
    // One level of a subject the run cannot set (one course still to place)
    // beside the other level with two: Deu and DEU, the upper and the lower
    // row of the list either way. "Deu" in the box would name DEU too.
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("gesetzt");
    QTest::addColumn<QString>("ohneFach"); // the box after the run
    QTest::newRow("basic level held back")
        << QStringList {"Deu0", "Deu1@1", "Deu2", "eA:Deu0", "eA:Deu1", "eA:Deu2", "Mat0", "Mat1", "Mat2"}
        << QStringList {"DEU", "Mat"} << "";
    QTest::newRow("raised level held back")
        << QStringList {"Deu0", "Deu1", "Deu2", "eA:Deu0", "eA:Deu1@1", "eA:Deu2", "Mat0", "Mat1", "Mat2"}
        << QStringList {"Deu", "Mat"} << "";
    // Without the other level in the run the code goes into the box.
    QTest::newRow("no other level")
        << QStringList {"Deu0", "Deu1@1", "Deu2", "Mat0", "Mat1", "Mat2"} << QStringList {"Mat"} << ",Deu";
}

void TestAutomatik::ausgelassenesNiveau()
{
    // A level the run cannot set is passed over; its code goes into the box
    // only when it names no subject the run sets, so the box never takes
    // the other level from the run, which then stopped on it as a subject
    // "nicht vollständig" settable.
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, gesetzt);
    QFETCH(QString, ohneFach);
    TestEnv env;
    Aufbau a;
    for (const QString &c : kurse)
        a.kurs(c);
    const bool zweiNiveaus = a.m_kurse.contains(QStringLiteral("DEU0"));
    for (int i = 0; i < 8; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {i % 2 || !zweiNiveaus ? "Deu0" : "DEU0", "Mat0"});
    a.lade(6, 0);
    Invarianten inv;
    const Fachautomatik r = modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(2));
    PRUEFE_MODELL(inv);
    QCOMPARE(r.meldung, QString());
    QCOMPARE(r.gesetzt, gesetzt);
    QCOMPARE(r.ohneFach, ohneFach);
}

void TestAutomatik::gefrorenerKursBleibtUngesetzt()
{
    // Deu3 is frozen and unplaced with a student of its own: the run sets
    // the two other courses and never asks about the frozen one.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1", "Deu2", "Deu3!2", "Mat0", "Mat1", "Mat2"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 8; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {i == 0 ? "Deu3" : "Deu0", "Mat0"});
    a.lade(6, 0);
    Invarianten inv;
    const Fachautomatik r = modell().FachPruefSetz(true, QString(), Fachmodus(), lauf(9));
    PRUEFE_MODELL(inv);
    QVERIFY2(r.meldung.isEmpty(), qPrintable(r.meldung));
    QCOMPARE(ku(k("Deu3"), 1), qint64(0));
    QCOMPARE(ku(k("Deu3"), 5), qint64(1));
    QVERIFY(ku(k("Deu1"), 1) > 0 && ku(k("Deu2"), 1) > 0);
    QCOMPARE(ku(k("Deu1"), 4) + ku(k("Deu2"), 4), qint64(7));
}

void TestAutomatik::einzelkurseSetzen_data()
{
    // Single courses Inf1 (status 1), Phi1 (frozen), Kun1 (4 hours, status
    // 1) with students of their own; Deu has two normal courses.
    QTest::addColumn<int>("st4");
    QTest::addColumn<QString>("ohneFach");
    QTest::addColumn<QStringList>("gesetzt");
    QTest::addColumn<int>("stoppBei"); // the query of the stop request that says yes; 0: none does
    QTest::addColumn<QStringList>("ausgeschlossen"); // kept out by the box, and said so
    QTest::newRow("all courses") << 0 << "" << QStringList {"Inf1", "Phi1", "Kun1"} << 0 << QStringList {};
    QTest::newRow("excluded in another case") << 0 << "x,inf" << QStringList {"Phi1", "Kun1"} << 0
                                              << QStringList {"Inf"};
    QTest::newRow("excluded, other mode") << 1 << "Inf,Kun" << QStringList {} << 0 << QStringList {"Kun"};
    QTest::newRow("two excluded") << 0 << "Phi, Inf" << QStringList {"Kun1"} << 0 << QStringList {"Inf", "Phi"};
    QTest::newRow("4-hour courses") << 1 << "" << QStringList {"Kun1"} << 0 << QStringList {};
    QTest::newRow("2-hour courses") << 2 << "" << QStringList {"Inf1", "Phi1"} << 0 << QStringList {};
    QTest::newRow("raised level") << 3 << "" << QStringList {} << 0 << QStringList {};
    // The request is read before each of the 17 blocks: at Phi1's last
    // block it stops the run; Phi1 takes a block found so far, Kun1 is
    // never tried.
    QTest::newRow("stopped at the second course") << 0 << "" << QStringList {"Inf1", "Phi1"} << 34 << QStringList {};
}

void TestAutomatik::einzelkurseSetzen()
{
    QFETCH(int, st4);
    QFETCH(QString, ohneFach);
    QFETCH(QStringList, gesetzt);
    QFETCH(int, stoppBei);
    QFETCH(QStringList, ausgeschlossen);
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1", "Deu2", "Inf0", "Inf1!1", "Phi0", "Phi1!2", "Kun0", "Kun1!1h4"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 6; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {"Deu0", i % 2 ? "Inf1" : "Phi1", "Kun1"});
    a.lade(8, 2);
    Invarianten inv;
    Fachmodus modus;
    modus.st4 = st4;
    const int BloZ = st4 == 1 ? 2 : 17;
    Laufumgebung l = lauf(4);
    int gefragt = 0;
    if (stoppBei > 0)
        l.abbruch = [&gefragt, stoppBei] { return ++gefragt >= stoppBei; };
    const Einzelautomatik r = modell().EinzelSetz(ohneFach, modus, BloZ, l);
    PRUEFE_MODELL(inv);
    QCOMPARE(r.gestoppt, stoppBei > 0);
    for (const char *c : {"Inf1", "Phi1", "Kun1"}) {
        const int kk = k(QString::fromLatin1(c));
        const bool soll = gesetzt.contains(QString::fromLatin1(c));
        QCOMPARE(ku(kk, 1) > 0, soll);
        if (soll) {
            // Into a block where all its students are free: all join.
            QCOMPARE(ku(kk, 5), qint64(0));
            QVERIFY(ku(kk, 1) <= BloZ);
        }
    }
    QCOMPARE(ku(k("Deu1"), 1) + ku(k("Deu2"), 1), qint64(0));
    // What the box kept out is said; a run that left nothing out says nothing.
    QCOMPARE(r.ausgeschlossen, ausgeschlossen);
    const QString meldung = BlockFenster::einzelkurseMeldung(modell(), r);
    QCOMPARE(meldung.isEmpty(), ausgeschlossen.isEmpty());
    // One subject is named in the singular, several in the plural.
    if (ausgeschlossen.size() == 1)
        QVERIFY2(meldung.startsWith("Die Einzelkurse des Fachs " + ausgeschlossen.first() + " wurden nicht gesetzt, "
                                    "weil dieses Fach im Feld der ausgeschlossenen Fächer steht")
                     && meldung.endsWith("Zum Setzen das Fach aus dem Feld löschen."),
                 qPrintable(meldung));
    else if (!ausgeschlossen.isEmpty())
        QVERIFY2(meldung.startsWith("Die Einzelkurse der Fächer " + ausgeschlossen.join(", ") + " wurden nicht gesetzt, "
                                    "weil diese Fächer im Feld der ausgeschlossenen Fächer stehen")
                     && meldung.endsWith("Zum Setzen die Fächer aus dem Feld löschen."),
                 qPrintable(meldung));
    if (st4 == 2)
        QVERIFY(ku(k("Inf1"), 1) > 2); // above the double blocks
}

void TestAutomatik::einzelkursOhneBlockWirdGenannt()
{
    // Xen1's students sit in Mat1 (block 1) and Deu1 (block 2): no block of
    // two is free for it, and the run says so.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Mat0", "Mat1@1", "Deu0", "Deu1@2", "Xen0", "Xen1!1"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("A"), {"Xen1", "Mat1"});
    a.schueler(QStringLiteral("B"), {"Xen1", "Deu1"});
    a.lade(2, 0);
    const Einzelautomatik r = modell().EinzelSetz(QString(), Fachmodus(), 2, lauf(1));
    QCOMPARE(ku(k("Xen1"), 1), qint64(0));
    QCOMPARE(BlockFenster::einzelkurseMeldung(modell(), r),
             QStringLiteral("Für den Kurs Xen1 fand sich kein Block ohne Problemfälle; er wurde nicht gesetzt."));
}

void TestAutomatik::blockTauschMachtPlatz()
{
    // Two blocks. X and Y are single courses; A takes both, B takes Y and
    // sits in Mat1 of block 1. Y fits only block 2, so X must end in block
    // 1: when X was drawn into block 2 first, the exchange moves it.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Mat0", "Mat1@1", "Xen0", "Xen1!1", "Yak0", "Yak1!1"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("A"), {"Xen1", "Yak1"});
    a.schueler(QStringLiteral("B"), {"Yak1", "Mat1"});
    a.lade(2, 0);
    const Modell start = modell();
    Invarianten inv;
    int mitTausch = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        modell() = start;
        const Einzelautomatik r = modell().EinzelSetz(QString(), Fachmodus(), 2, lauf(seed));
        PRUEFE_MODELL(inv);
        QCOMPARE(ku(k("Xen1"), 1), qint64(1));
        QCOMPARE(ku(k("Yak1"), 1), qint64(2));
        QCOMPARE(ku(k("Yak1"), 4), qint64(2));
        QCOMPARE(r.kurse, (std::vector<int> {-k("Xen1"), -k("Yak1")}));
        mitTausch += r.tausche;
    }
    QVERIFY(mitTausch > 0);

    // The exchange for Yak1 alone, after Xen1 was put into block 2: Xen1
    // moves to block 1, Yak1 follows into block 2.
    modell() = start;
    KursInBlock(k("Xen1"), 2);
    std::vector<int> kurse {0, -k("Xen1"), k("Yak1")};
    int fehler = 1, tausche = 0;
    bool gefunden = false;
    modell().BlockTauschKurs(2, kurse, 2, fehler, gefunden, Fachmodus(), 2, tausche);
    PRUEFE_MODELL(inv);
    QVERIFY(gefunden);
    QCOMPARE(fehler, 0);
    QCOMPARE(kurse, (std::vector<int> {0, -k("Xen1"), -k("Yak1")}));
    QCOMPARE(ku(k("Xen1"), 1), qint64(1));
    QCOMPARE(ku(k("Yak1"), 1), qint64(2));
}

QTEST_GUILESS_MAIN(TestAutomatik)
#include "tst_automatik.moc"
