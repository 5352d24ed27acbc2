// Placing courses into blocks and taking them out again, with the model's
// invariants checked after every step.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

class TestPlatzierung : public QObject {
    Q_OBJECT
private slots:
    void nurFreieSchuelerFolgen();
    void doppelblockBelegtSeineHaelften();
    void gesetzterKursWechseltDenBlock();
    void gesperrterKursBehaeltSeineSchueler();
    void zuruecknehmen();
    void ungueltigeAufrufeAendernNichts();
};

namespace {
// Deu with two courses and a pool of 10, three of whom sit in Mat1 of
// block 7; Mat with two courses.
void zehnImPool()
{
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1", "Deu2", "Mat0", "Mat1@7", "Mat2"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 10; ++i)
        a.schueler(QStringLiteral("S%1").arg(i), {"Deu0", i < 3 ? "Mat1" : "Mat0"}, i == 9);
    a.lade(13, 4);
}
} // namespace

void TestPlatzierung::nurFreieSchuelerFolgen()
{
    // Placed into block 7: the six free unprotected students join, the
    // three busy in block 7 and the protected one go on waiting.
    TestEnv env;
    zehnImPool();
    Invarianten inv;
    const int deu1 = k("Deu1"), deu0 = k("Deu0");
    KursInBlock(deu1, 7);
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(deu1, 1), qint64(7));
    QCOMPARE(ku(deu1, 4), qint64(6));
    QCOMPARE(ku(deu0, 5), qint64(4));
    QVERIFY(Blo(7, deu1, 0));
    QVERIFY(Blo(0, deu0, s("S0")));
    QVERIFY(Blo(0, deu0, s("S9")));
    std::vector<int> liste(SchZahl() + 2, -1);
    LeseSchuelerAusKurs(7, deu1, liste);
    QCOMPARE(liste[0], 6);
    QCOMPARE(liste[1], s("S3"));
    LeseSchuelerAusKurs(0, deu0, liste);
    QCOMPARE(liste[0], 4);

    // Into a block where nobody waiting is free: placed, without students
    // and without the course mark.
    KursInBlock(k("Deu2"), 7);
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(k("Deu2"), 1), qint64(7));
    QCOMPARE(ku(k("Deu2"), 4), qint64(0));
    QVERIFY(!Blo(7, k("Deu2"), 0));
}

void TestPlatzierung::doppelblockBelegtSeineHaelften()
{
    // A course in block 2 marks its students in 2a and 2b, also with fewer
    // double blocks; a student in half block 16 is busy in block 2 and
    // free in 17.
    TestEnv env;
    zehnImPool();
    modell().BlockZahl4 = 1;
    Invarianten inv;
    KursInBlock(k("Deu1"), 2);
    PRUEFE_MODELL(inv);
    const int s3 = s("S3");
    QVERIFY(Blo(16, k("Deu1"), s3) && Blo(17, k("Deu1"), s3));
    QVERIFY(!SchPasstInBlock(s3, 16));
    KursZurueck(k("Deu1"));
    KursInBlock(k("Mat2"), 16);
    PRUEFE_MODELL(inv);
    const int s5 = s("S5");
    QVERIFY(Blo(16, k("Mat2"), s5));
    QVERIFY(!SchPasstInBlock(s5, 2));
    QVERIFY(SchPasstInBlock(s5, 17));
}

void TestPlatzierung::gesetzterKursWechseltDenBlock()
{
    // A course that lies in a block goes into another one without staying
    // marked in the first.
    TestEnv env;
    zehnImPool();
    Invarianten inv;
    const int deu1 = k("Deu1");
    KursInBlock(deu1, 5);
    QCOMPARE(ku(deu1, 4), qint64(9));
    KursInBlock(deu1, 7);
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(deu1, 1), qint64(7));
    QCOMPARE(ku(deu1, 4), qint64(6));
    QVERIFY(!Blo(5, deu1, 0));
    for (int st = 1; st <= SchZahl(); ++st)
        QVERIFY(!Blo(5, deu1, st));
    // Into the block it lies in: nothing changes.
    const Modell vorher = modell();
    KursInBlock(deu1, 7);
    QVERIFY(modell() == vorher);
}

void TestPlatzierung::gesperrterKursBehaeltSeineSchueler()
{
    // A frozen course (and one of a stored status 4) taken out of block 3
    // keeps its students in its own row; placed into block 5 those free
    // there rejoin it, the others wait with it. Protection is lifted.
    for (int status : {2, 4}) {
        TestEnv env;
        Aufbau a;
        for (const QString &c : {QStringLiteral("Deu0"), QStringLiteral("Deu1@3!%1").arg(status), QStringLiteral("Deu2"),
                                 QStringLiteral("Mat0"), QStringLiteral("Mat1@5"), QStringLiteral("Mat2")})
            a.kurs(c);
        a.schueler("Anna", {"Deu1", "Mat1"}, true);
        a.schueler("Ben", {"Deu1", "Mat0"});
        a.schueler("Cem", {"Deu1", "Mat0"});
        a.schueler("Dora", {"Deu0", "Mat0"});
        a.lade(13, 0);
        SchNam(s("Anna"), 4).clear(); // the invariants follow every move
        Invarianten inv;
        const int deu1 = k("Deu1");
        QCOMPARE(ku(deu1, 2), qint64(status));
        SchNam(s("Ben"), 4) = QStringLiteral("2");
        KursAusBlock(deu1, 3);
        PRUEFE_MODELL(inv);
        QCOMPARE(ku(deu1, 1), qint64(0));
        QCOMPARE(ku(deu1, 5), qint64(3));
        QCOMPARE(ku(k("Deu0"), 5), qint64(1));
        QCOMPARE(SchNam(s("Ben"), 4), QStringLiteral("0"));
        KursInBlock(deu1, 5);
        PRUEFE_MODELL(inv);
        QCOMPARE(wo(s("Anna")), QStringList({"(Deu1)", "Mat1"}));
        QCOMPARE(wo(s("Ben")), QStringList({"(Mat0)", "Deu1"}));
        QCOMPARE(ku(deu1, 4), qint64(2));
        QCOMPARE(ku(deu1, 5), qint64(1));
        QCOMPARE(wo(s("Dora")), QStringList({"(Deu0)", "(Mat0)"}));
    }
}

void TestPlatzierung::zuruecknehmen()
{
    // Taking a subject back moves its placed courses only: not the base
    // course, not the raised level of the same letters.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@1", "Deu2@5", "Deu3", "eA:Deu0", "eA:Deu1@6", "eA:Deu2@7"})
        a.kurs(QString::fromLatin1(c));
    a.schueler("Anna", {"Deu1", "DEU1"});
    a.schueler("Ben", {"Deu2", "DEU2"});
    a.lade(13, 1);
    Invarianten inv;
    FachZurueck("Deu");
    PRUEFE_MODELL(inv);
    QCOMPARE(ku(k("Deu1"), 1), qint64(0));
    QCOMPARE(ku(k("Deu2"), 1), qint64(0));
    QCOMPARE(ku(k("DEU1"), 1), qint64(6));
    QCOMPARE(wo(s("Anna")), QStringList({"(Deu0)", "DEU1"}));
    KursZurueck(k("DEU2"));
    KursZurueck(k("Deu3")); // not placed: nothing
    PRUEFE_MODELL(inv);
    QCOMPARE(wo(s("Ben")), QStringList({"(DEU0)", "(Deu0)"}));
}

void TestPlatzierung::ungueltigeAufrufeAendernNichts()
{
    TestEnv env;
    zehnImPool();
    const Modell vorher = modell();
    KursInBlock(k("Deu0"), 3);  // a base course
    KursInBlock(k("Deu1"), 0);  // no block
    KursInBlock(k("Deu1"), 22);
    KursInBlock(99, 3);         // no course
    KursAusBlock(k("Mat1"), 3); // not the block it lies in
    KursAusBlock(k("Deu1"), 0);
    QVERIFY(modell() == vorher);
}

QTEST_MAIN(TestPlatzierung)
#include "tst_platzierung.moc"
