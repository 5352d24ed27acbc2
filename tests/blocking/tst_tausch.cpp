// The swap check and the block exchange search: how deep a chain of course
// changes may go by the number of blocks, which courses a chain may use,
// and the per-block counts of a placed course's problem students. Both only
// read: every case also proves the model unchanged.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

class TestTausch : public QObject {
    Q_OBJECT
private slots:
    void tiefeNachBlockzahl_data();
    void tiefeNachBlockzahl();
    void welcheKurseTauschen_data();
    void welcheKurseTauschen();
    void blockTauschZaehlt();
    void kursOhneSchuelerLaesstZaehlerStehen();
};

namespace {

const char *const Faecher[] = {"Deu", "Mat", "Eng", "Fra", "Bio"};

// Student X sits in Deu1@5, Mat1@6, Eng1@7, Fra1@8, Bio1@9. Each subject
// has a second course in the next block, where X is busy, except the
// subject at chain position laenge, whose second course lies in the free
// block 12: freeing X in block 5 takes exactly laenge changes. zusatz
// adds to the description of course Deu1 / the free alternative.
void kette(int laenge, const QString &deu1Zusatz = QString(), const QString &freiZusatz = QString(),
           bool geschuetzt = false)
{
    Aufbau a;
    QStringList kurseX;
    for (int i = 0; i < 5; ++i) {
        const QString f = QString::fromLatin1(Faecher[i]);
        a.kurs(f + QStringLiteral("0"));
        a.kurs(f + QStringLiteral("1@%1").arg(5 + i) + (i == 0 ? deu1Zusatz : QString()));
        const bool frei = i + 1 == laenge;
        a.kurs(f + QStringLiteral("2@%1").arg(frei ? 12 : 6 + i) + (frei ? freiZusatz : QString()));
        kurseX << f + QStringLiteral("1");
    }
    a.schueler(QStringLiteral("X"), kurseX, geschuetzt);
    a.lade(13, 0);
}

} // namespace

void TestTausch::tiefeNachBlockzahl_data()
{
    QTest::addColumn<int>("laenge");
    QTest::addColumn<int>("bloecke");
    QTest::addColumn<bool>("frei");
    // Depth limit: 2 changes for 1 or 2 blocks, 3 for 3, 5 from 4 on.
    const int limit[] = {0, 2, 2, 3, 5, 5};
    for (int bloecke : {1, 2, 3, 4, 13})
        for (int laenge = 1; laenge <= 5; ++laenge)
            QTest::addRow("%d changes, %d blocks", laenge, bloecke)
                << laenge << bloecke << (laenge <= limit[std::min(bloecke, 5)]);
}

void TestTausch::tiefeNachBlockzahl()
{
    QFETCH(int, laenge);
    QFETCH(int, bloecke);
    QFETCH(bool, frei);
    TestEnv env;
    kette(laenge);
    BlockZahl() = bloecke;
    const Modell vorher = modell();
    QCOMPARE(modell().SchPruefExtrem(s("X"), 5), frei);
    QVERIFY(modell() == vorher);
}

void TestTausch::welcheKurseTauschen_data()
{
    QTest::addColumn<QString>("deu1");
    QTest::addColumn<QString>("frei");
    QTest::addColumn<bool>("geschuetzt");
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("erwartet");
    QTest::newRow("parallel course free at once") << "" << "" << false << 5 << true;
    QTest::newRow("frozen course in the block") << "!2" << "" << false << 5 << false;
    QTest::newRow("frozen target") << "" << "!2" << false << 5 << false;
    QTest::newRow("single course target") << "" << "!1" << false << 5 << false;
    QTest::newRow("protected student") << "" << "" << true << 5 << false;
    QTest::newRow("no course in the block") << "" << "" << false << 11 << false;
}

void TestTausch::welcheKurseTauschen()
{
    QFETCH(QString, deu1);
    QFETCH(QString, frei);
    QFETCH(bool, geschuetzt);
    QFETCH(int, block);
    QFETCH(bool, erwartet);
    TestEnv env;
    kette(1, deu1, frei, geschuetzt);
    const Modell vorher = modell();
    QCOMPARE(modell().SchPruefExtrem(s("X"), block), erwartet);
    QVERIFY(modell() == vorher);
}

void TestTausch::blockTauschZaehlt()
{
    // Kun1 in block 6 holds A, B, C, P (protected). A and B sit in Mat1 of
    // block 8; A can change to Mat2 in the free block 10, B cannot (Mat2
    // clashes with his Eng1, whose parallel course clashes with his single
    // course Phy1). C sits in Che1 of half block 1a. Kun1 is a 2-hour
    // course; 2 double blocks.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Kun0", "Kun1@6", "Kun2", "Mat0", "Mat1@8", "Mat2@10", "Eng0", "Eng1@10", "Eng2@11",
                          "Che0", "Che1@14", "Che2@12", "Bio0", "Bio1@5h4", "Bio2@7h4", "Phy0", "Phy1@11"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("A"), {"Kun1", "Mat1", "Eng2"});
    a.schueler(QStringLiteral("B"), {"Kun1", "Mat1", "Eng1", "Phy1"});
    a.schueler(QStringLiteral("C"), {"Kun1", "Che1"});
    a.schueler(QStringLiteral("P"), {"Kun1", "Bio1"}, true);
    a.lade(12, 2);
    const Modell vorher = modell();
    const int kun1 = k("Kun1");
    Fachmodus modus;
    Problemzahlen blfr;
    blfr.fill(-1);
    std::vector<int> schue;

    modell().suchBloeckeFuerTausch(kun1, blfr, schue, modus);
    QCOMPARE(blfr[0], 1000);
    QCOMPARE(schue[0], 4);
    QCOMPARE(blfr[6], 4);  // its own block: every student
    QCOMPARE(blfr[8], 2);  // A and B
    QCOMPARE(blfr[5], 1);  // P, protection plays no part here
    QCOMPARE(blfr[9], 0);
    QCOMPARE(blfr[14], 1); // C in half block 1a
    QCOMPARE(blfr[13], 4); // above BlockZahl: not admitted
    QCOMPARE(blfr[1], 4);  // a double block: 4-hour courses only
    QCOMPARE(blfr[18], 4); // half blocks of double block 3 are not in use
    QVERIFY(modell().kannBlockWechseln(kun1, modus));

    // With the swap check: A is freed by his change to Mat2, B is not; a
    // protected student always counts.
    modus.CheckExtrem = true;
    modell().suchBloeckeFuerTausch(kun1, blfr, schue, modus);
    QCOMPARE(blfr[8], 1);
    QCOMPARE(blfr[5], 1);
    QCOMPARE(blfr[14], 0); // C can change to Che2 in block 12
    QCOMPARE(blfr[1], 4);
    QVERIFY(modell() == vorher);

    // In the 4-hour mode the 2-hour course is admitted nowhere.
    modus = Fachmodus();
    modus.st4 = 1;
    modell().suchBloeckeFuerTausch(kun1, blfr, schue, modus);
    for (int b = 1; b <= MaxBlock; ++b)
        QCOMPARE(blfr[b], 4);
    QVERIFY(!modell().kannBlockWechseln(kun1, modus));
    QVERIFY(modell() == vorher);
}

void TestTausch::kursOhneSchuelerLaesstZaehlerStehen()
{
    TestEnv env;
    kleinerJahrgang();
    Problemzahlen blfr;
    blfr.fill(7);
    std::vector<int> schue {5, 1, 2};
    modell().suchBloeckeFuerTausch(k("Eng3"), blfr, schue, Fachmodus());
    for (int b = 0; b <= 6; ++b)
        QCOMPARE(blfr[b], 1000);
    QCOMPARE(blfr[7], 7);
    QCOMPARE(schue, (std::vector<int> {5, 1, 2}));
}

QTEST_GUILESS_MAIN(TestTausch)
#include "tst_tausch.moc"
