// The hour modes (which blocks a course may take) and the course search:
// problem students per block, the twelve best blocks, the average size.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

class TestKurssuche : public QObject {
    Q_OBJECT
private slots:
    void kursPasstZuBock_data();
    void kursPasstZuBock();
    void stundenzahlPasst();
    void problemeJeBlock();
    void problemeMitKurstausch();
    void eigeneSchuelerAlsKandidaten();
    void besteBloecke();
    void kursgroesse();
};

namespace {
// The blocks 1..21 a course may take, as "1-3,14-17" (empty: none).
QString zulaessig(int kurs, const Fachmodus &modus)
{
    QStringList teile;
    int von = 0;
    for (int b = 1; b <= MaxBlock + 1; ++b) {
        const bool ja = b <= MaxBlock && modell().KursPasstZuBock(kurs, b, modus);
        if (ja && von == 0)
            von = b;
        if (!ja && von > 0) {
            teile << (von == b - 1 ? QString::number(von) : QStringLiteral("%1-%2").arg(von).arg(b - 1));
            von = 0;
        }
    }
    return teile.join(QLatin1Char(','));
}

// Deu (4 hours) with two unplaced courses and four students waiting:
// Anna sits in Mat1 of half block 1a, Ben in Eng1 (double block 1, so also
// in 1a and 1b), Mat2 (block 3) and Bio1 (block 5), Cem in Eng1, Dora
// (protected) in Mat2. Six whole blocks, double block 1.
void deutschWartet()
{
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1h4", "Deu2h4", "Mat0", "Mat1@14", "Mat2@3", "Eng0", "Eng1@1h4", "Bio0",
                          "Bio1@5"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("Anna"), {"Deu0", "Mat1", "Eng0"});
    a.schueler(QStringLiteral("Ben"), {"Deu0", "Mat2", "Eng1", "Bio1"});
    a.schueler(QStringLiteral("Cem"), {"Deu0", "Mat0", "Eng1"});
    a.schueler(QStringLiteral("Dora"), {"Mat2", "Deu0"}, true);
    a.lade(6, 1);
}

// The counts of the admissible blocks as "block:count".
QString zahlen(const Problemzahlen &blfr)
{
    QStringList z;
    for (int b = 1; b <= MaxBlock; ++b)
        if (blfr[std::size_t(b)] != KeineZahl)
            z << QStringLiteral("%1:%2").arg(nameBlo(b)).arg(blfr[std::size_t(b)]);
    return z.join(QLatin1Char(' '));
}
} // namespace

void TestKurssuche::kursPasstZuBock_data()
{
    QTest::addColumn<int>("st4");
    QTest::addColumn<int>("blockZahl");
    QTest::addColumn<int>("blockZahl4");
    QTest::addColumn<int>("max4");
    QTest::addColumn<QString>("vierStunden");
    QTest::addColumn<QString>("zweiStunden");
    QTest::newRow("all, no limit") << 0 << 13 << 2 << 0 << "1-13" << "3-17";
    QTest::newRow("all, limit 3") << 0 << 13 << 2 << 3 << "1-3" << "3-17";
    QTest::newRow("4-hour mode ignores the limit") << 1 << 13 << 2 << 3 << "1-13" << "";
    QTest::newRow("2-hour mode") << 2 << 13 << 2 << 0 << "" << "3-17";
    QTest::newRow("no double blocks") << 0 << 13 << 0 << 0 << "1-13" << "1-13";
    QTest::newRow("four double blocks") << 0 << 9 << 4 << 0 << "1-9" << "5-9,14-21";
    QTest::newRow("raised level as all") << 3 << 13 << 2 << 3 << "1-3" << "3-17";
    // The limit above the blocks in use would admit hidden blocks 7 and 8.
    QTest::newRow("limit above the blocks in use") << 0 << 6 << 1 << 8 << "1-6" << "2-6,14-15";
}

void TestKurssuche::kursPasstZuBock()
{
    QFETCH(int, st4);
    QFETCH(int, blockZahl);
    QFETCH(int, blockZahl4);
    QFETCH(int, max4);
    QFETCH(QString, vierStunden);
    QFETCH(QString, zweiStunden);
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1h4", "Mat0", "Mat1"})
        a.kurs(QString::fromLatin1(c));
    a.lade(blockZahl, blockZahl4);
    Fachmodus modus;
    modus.st4 = st4;
    modus.BlockZahlMax4 = max4;
    QCOMPARE(zulaessig(k("Deu1"), modus), vierStunden);
    QCOMPARE(zulaessig(k("Mat1"), modus), zweiStunden);
    // Rows outside the model are never admitted.
    QVERIFY(!modell().KursPasstZuBock(0, 3, modus));
    QVERIFY(!modell().KursPasstZuBock(KursZahl() + 1, 3, modus));
}

void TestKurssuche::stundenzahlPasst()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0h4", "Deu1h4", "Mat0", "Mat1", "eA:Mat0", "eA:Mat1"})
        a.kurs(QString::fromLatin1(c));
    a.lade(13, 2);
    const Modell &m = modell();
    const struct {
        int st4;
        const char *gruppe;
        bool passt;
    } faelle[] = {{0, "Deu", true}, {0, "MAT", true}, {0, "Xyz", false}, {0, "deu", false}, {1, "Deu", true},
                  {1, "Mat", false}, {2, "Mat", true}, {2, "Deu", false}, {3, "MAT", true}, {3, "Mat", false},
                  {7, "Deu", false}};
    for (const auto &f : faelle)
        QVERIFY2(m.StundenzahlPasst(QString::fromLatin1(f.gruppe), f.st4) == f.passt,
                 qPrintable(QStringLiteral("%1 in mode %2").arg(f.gruppe).arg(f.st4)));
}

void TestKurssuche::problemeJeBlock()
{
    TestEnv env;
    deutschWartet();
    const Modell vorher = modell();
    Fachmodus modus;
    const Kurssuche e = modell().suchBloeckeFuerKurs(k("Deu1"), modus, {});
    QCOMPARE(e.n, 4);
    QCOMPARE(e.schue[0], 4);
    // Block 1: Ben and Cem in Eng1, Anna in its half 1a; block 3 Ben and
    // the protected Dora; block 5 Ben. No half block for a 4-hour course.
    QCOMPARE(zahlen(e.blfr), QStringLiteral("1:3 2:0 3:2 4:0 5:1 6:0"));
    QVERIFY(modell() == vorher);

    // The two-hour mode admits no block of a 4-hour course; the candidates
    // are still counted.
    modus.st4 = 2;
    const Kurssuche zwei = modell().suchBloeckeFuerKurs(k("Deu1"), modus, {});
    QCOMPARE(zahlen(zwei.blfr), QString());
    QCOMPARE(zwei.n, 4);

    // A row outside the model: nothing.
    const Kurssuche aussen = modell().suchBloeckeFuerKurs(KursZahl() + 1, Fachmodus {}, {});
    QCOMPARE(aussen.n, 0);
    QCOMPARE(zahlen(aussen.blfr), QString());
}

void TestKurssuche::problemeMitKurstausch()
{
    TestEnv env;
    deutschWartet();
    Fachmodus modus;
    modus.CheckExtrem = true;
    // The swap check answers from a table: Ben can be freed everywhere but
    // in half block 3a (18), Cem nowhere, the protected Dora everywhere.
    const int ben = s("Ben"), cem = s("Cem"), dora = s("Dora");
    QList<std::pair<int, int>> gefragt;
    const Freitest frei = [&](int st, int b) {
        gefragt << std::make_pair(st, b);
        return (st == ben && b != 18) || st == dora;
    };
    const Kurssuche e = modell().suchBloeckeFuerKurs(k("Deu1"), modus, frei);
    // Block 1: Anna only in its half does not count, Ben is freed in 1, 1a
    // and 1b, Cem counts. Block 3: Ben can leave 3 but not its half 3a
    // (tested although there are fewer double blocks); Dora is protected
    // and counts without a test. Block 5: Ben is freed, no halves tested.
    QCOMPARE(zahlen(e.blfr), QStringLiteral("1:1 2:0 3:2 4:0 5:0 6:0"));
    QVERIFY(!gefragt.contains(std::make_pair(dora, 3)));
    QVERIFY(!gefragt.contains(std::make_pair(ben, 19))); // 3a failed first
    QVERIFY(gefragt.contains(std::make_pair(cem, 1)));
}

void TestKurssuche::eigeneSchuelerAlsKandidaten()
{
    // Nobody of Bio waits: the candidates of Bio1 are its own students,
    // and its own block counts them all.
    TestEnv env;
    deutschWartet();
    const Kurssuche e = modell().suchBloeckeFuerKurs(k("Bio1"), Fachmodus {}, {});
    QCOMPARE(e.n, 1);
    QCOMPARE(e.schue[1], s("Ben"));
    QCOMPARE(zahlen(e.blfr), QStringLiteral("2:0 3:1 4:0 5:1 6:0 1a:1 1b:1"));

    // A course that keeps its students (status above 0) draws on its own
    // waiting row: taken out of block 5, Bio1 has Ben waiting there.
    ku(k("Bio1"), 2) = 2;
    KursZurueck(k("Bio1"));
    const Kurssuche eigen = modell().suchBloeckeFuerKurs(k("Bio1"), Fachmodus {}, {});
    QCOMPARE(eigen.n, 1);
    QCOMPARE(zahlen(eigen.blfr), QStringLiteral("2:0 3:1 4:0 5:0 6:0 1a:1 1b:1"));
}

void TestKurssuche::besteBloecke()
{
    // Blocks 3, 5 and 7 with 2, 1 and 2 problem students.
    Problemzahlen blfr = keineZahlen();
    blfr[3] = 2;
    blfr[5] = 1;
    blfr[7] = 2;
    auto knoepfe = ZeigeBesteBloeckeKurs(5, 2, blfr);
    QCOMPARE(knoepfe[0].name, QStringLiteral("5"));
    QCOMPARE(knoepfe[1].name, QStringLiteral("3"));
    QCOMPARE(knoepfe[2].name, QStringLiteral("7"));
    QCOMPARE(knoepfe[2].probleme, 2);
    for (std::size_t i = 3; i < knoepfe.size(); ++i)
        QVERIFY(knoepfe[i].name.isEmpty());
    // The shown blocks are used up.
    QVERIFY(blfr == keineZahlen());

    // 30 candidates, average 20: red above 10. Half blocks by name; more
    // than twelve blocks: the twelve best.
    for (int b = 1; b <= MaxBlock; ++b)
        blfr[std::size_t(b)] = b;
    knoepfe = ZeigeBesteBloeckeKurs(30, 20, blfr);
    QCOMPARE(knoepfe[9].probleme, 10);
    QVERIFY(!knoepfe[9].rot);
    QCOMPARE(knoepfe[10].probleme, 11);
    QVERIFY(knoepfe[10].rot);
    QCOMPARE(knoepfe[11].name, QStringLiteral("12"));
    QCOMPARE(blfr[13], 13);
    knoepfe = ZeigeBesteBloeckeKurs(30, 20, blfr);
    QCOMPARE(knoepfe[1].name, QStringLiteral("1a"));
}

void TestKurssuche::kursgroesse()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@1", "Deu2@2", "Deu3@3", "eA:Deu0", "eA:Deu1@4", "eA:Deu2@5"})
        a.kurs(QString::fromLatin1(c));
    const int groessen[] = {20, 22, 21};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < groessen[i]; ++j)
            a.schueler(QStringLiteral("S%1-%2").arg(i).arg(j), {QStringLiteral("Deu%1").arg(i + 1)});
    for (int j = 0; j < 3; ++j)
        a.schueler(QStringLiteral("W%1").arg(j), {"Deu0"});
    for (int j = 0; j < 67; ++j)
        a.schueler(QStringLiteral("E%1").arg(j), {j % 2 ? "DEU1" : "DEU2"});
    a.lade(13, 2);
    qint64 groesse = -1;
    QCOMPARE(modell().kursgroesse(QStringLiteral("Deu2"), groesse), 22);
    QCOMPARE(groesse, qint64(66));
    // 67 over two courses: 33.5 rounds to 34; the lower-case group apart.
    QCOMPARE(modell().kursgroesse(QStringLiteral("DEU1"), groesse), 34);
    QCOMPARE(groesse, qint64(67));
    QCOMPARE(modell().kursgroesse(QStringLiteral("Xyz1"), groesse), 0);
    QCOMPARE(groesse, qint64(0));
}

QTEST_GUILESS_MAIN(TestKurssuche)
#include "tst_kurssuche.moc"
