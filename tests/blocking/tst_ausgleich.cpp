// Course-size balancing of parallel courses.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

namespace {

// One subject Deu with parallel courses in the given blocks and sizes; the
// students are numbered through all courses. protectedFirst marks the
// first n students of each course as protected.
void baue(const QList<int> &bloecke, const QList<int> &groessen, int geschuetzt = 0)
{
    // The sizes 20 and 10 put S1 to S20 into Deu1 and S21 to S30 into Deu2; a size of 0 leaves the
    // course without students.
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 0; i < bloecke.size(); ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i + 1).arg(bloecke.at(i)));
    int nr = 0;
    for (int i = 0; i < groessen.size(); ++i)
        for (int j = 0; j < groessen.at(i); ++j)
            a.schueler(QStringLiteral("S%1").arg(++nr), {QStringLiteral("Deu%1").arg(i + 1)}, j < geschuetzt);
    // Four double blocks are loaded so that a data row can pair block 1 with its half block 14.
    a.lade(13, 4);
}

// Reads the current sizes of Deu1 to Deu n from the model, so the same call serves before and
// after balancing.
QList<int> groessen(int n)
{
    QList<int> out;
    for (int i = 1; i <= n; ++i)
        out << ku(k(QStringLiteral("Deu%1").arg(i)), 4);
    return out;
}

// The course list as the course-list window fills it.
Array2<qint64> liste(const QStringList &labels)
{
    // Rows count from 1: column 1 takes the course number, column 2 its current size. Column 0 is
    // not filled here.
    Array2<qint64> l(25, 3);
    for (int i = 0; i < labels.size(); ++i) {
        l(i + 1, 1) = k(labels.at(i));
        l(i + 1, 2) = ku(k(labels.at(i)), 4);
    }
    return l;
}

} // namespace

// Each test loads a small year group into its own TestEnv, balances it through AusgleichAlle or
// directly through KursAusgleich, and compares the sizes. The Invarianten object has to be created
// after the setup is complete and before balancing, since PRUEFE_MODELL checks the model against
// it.
class TestAusgleich : public QObject {
    Q_OBJECT
private slots:
    void ausgleichAlle_data();
    void ausgleichAlle();
    void nichtFreiImZielblock();
    void zweiStufenGetrennt();
    void zielNimmtNichtAuf_data();
    void zielNimmtNichtAuf();
    void kurs10ImFach();
};

void TestAusgleich::ausgleichAlle_data()
{
    QTest::addColumn<QList<int>>("bloecke");
    QTest::addColumn<QList<int>>("vorher");
    QTest::addColumn<int>("geschuetzt");
    QTest::addColumn<QList<int>>("nachher");
    QTest::newRow("20/10") << QList<int> {5, 6} << QList<int> {20, 10} << 0 << QList<int> {15, 15};
    QTest::newRow("18/12/12") << QList<int> {5, 6, 7} << QList<int> {18, 12, 12} << 0 << QList<int> {14, 14, 14};
    // 41 students in 3 courses average 13.67, so the target is 14 and one course must end at 13;
    // here it is the giving course.
    QTest::newRow("20/10/11, target rounded") << QList<int> {5, 6, 7} << QList<int> {20, 10, 11} << 0 << QList<int> {13, 14, 14};
    QTest::newRow("10/20, later course gives") << QList<int> {5, 6} << QList<int> {10, 20} << 0 << QList<int> {15, 15};
    QTest::newRow("12/14/16") << QList<int> {5, 6, 7} << QList<int> {12, 14, 16} << 0 << QList<int> {14, 14, 14};
    // Moving one student would only turn 11/10 into 10/11, so nothing is moved.
    QTest::newRow("differ by one") << QList<int> {5, 6} << QList<int> {11, 10} << 0 << QList<int> {11, 10};
    QTest::newRow("protected never move") << QList<int> {5, 6} << QList<int> {4, 0} << 4 << QList<int> {4, 0};
    // An even split would be 4/4, but six of the eight are protected and only the other two can
    // leave.
    QTest::newRow("protected stay, others move") << QList<int> {5, 6} << QList<int> {8, 0} << 6 << QList<int> {6, 2};
    // Block 14 is a half of double block 1, so the two courses overlap in time.
    QTest::newRow("double block and its half exchange nobody") << QList<int> {1, 14} << QList<int> {20, 10} << 0
                                                               << QList<int> {20, 10};
    QTest::newRow("same block exchanges") << QList<int> {5, 5} << QList<int> {20, 10} << 0 << QList<int> {15, 15};
    // Block 0 means unplaced. The 30 students are shared by the two placed courses only, giving 15
    // each instead of 10.
    QTest::newRow("unplaced course takes no part") << QList<int> {5, 0, 6} << QList<int> {20, 0, 10} << 0
                                                   << QList<int> {15, 0, 15};
    QTest::newRow("single course") << QList<int> {5} << QList<int> {7} << 0 << QList<int> {7};
}

void TestAusgleich::ausgleichAlle()
{
    QFETCH(QList<int>, bloecke);
    QFETCH(QList<int>, vorher);
    QFETCH(int, geschuetzt);
    QFETCH(QList<int>, nachher);
    TestEnv env;
    baue(bloecke, vorher, geschuetzt);
    // Drops whatever the setup may have shown, so the final check sees only dialogs raised by the
    // balancing.
    env.dialogs.clear();
    Invarianten inv;
    // Confirms the starting sizes first, so a faulty setup is not mistaken for a balancing error.
    QCOMPARE(groessen(vorher.size()), vorher);
    AusgleichAlle();
    QCOMPARE(groessen(vorher.size()), nachher);
    PRUEFE_MODELL(inv);
    QVERIFY(env.dialogs.shown.isEmpty());
    QVERIFY(!globalsModule::wechsel()); // balancing is no course-list change
}

// Nobody of the third course is free in the first course's block (they
// all sit in Mat1 there): the others have to pass students on.
void TestAusgleich::nichtFreiImZielblock()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "Deu3@7", "Mat0", "Mat1@5"})
        a.kurs(QString::fromLatin1(c));
    const QList<int> vorher = {10, 12, 14};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < vorher.at(i); ++j)
            a.schueler(QStringLiteral("S%1%2").arg(i).arg(j), i == 2 ? QStringList {"Deu3", "Mat1"} : QStringList {QStringLiteral("Deu%1").arg(i + 1)});
    a.lade();
    Invarianten inv;
    Array2<qint64> l = liste({"Deu1", "Deu2", "Deu3"});
    KursAusgleich(3, l, globalsModule::ConfirmEintrag);
    // The average is 12, but Deu1 can gain only from Deu2. Deu2 passes one student to Deu1 and
    // gets one from Deu3, so its own size stays at 12.
    QCOMPARE(groessen(3), QList<int>({11, 12, 13}));
    QCOMPARE(l(1, 0) + l(2, 0) + l(3, 0), qint64(0));
    PRUEFE_MODELL(inv);
    // n = 0 and n = 1 change nothing.
    const Modell stand = modell();
    KursAusgleich(0, l, globalsModule::ConfirmEintrag);
    KursAusgleich(1, l, globalsModule::ConfirmEintrag);
    QVERIFY(modell() == stand);
}

void TestAusgleich::zweiStufenGetrennt()
{
    TestEnv env;
    Aufbau a;
    // The courses entered with the prefix "eA:" are addressed as DEU0 to DEU2 from here on; upper
    // case keeps them apart from the Deu courses.
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "eA:Deu0", "eA:Deu1@7", "eA:Deu2@8"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 8; ++i)
        a.schueler(QStringLiteral("G%1").arg(i), {"Deu1"});
    for (int i = 0; i < 6; ++i)
        a.schueler(QStringLiteral("E%1").arg(i), {"DEU1"});
    a.schueler(QStringLiteral("E6"), {"DEU2"});
    a.lade();
    Invarianten inv;
    AusgleichAlle();
    // Each level is balanced within itself: 8 and 0 become 4 and 4, while 6 and 1 make 7 students
    // and end at 4 and 3.
    QCOMPARE(ku(k("Deu1"), 4), 4);
    QCOMPARE(ku(k("Deu2"), 4), 4);
    QCOMPARE(ku(k("DEU1"), 4), 4);
    QCOMPARE(ku(k("DEU2"), 4), 3);
    PRUEFE_MODELL(inv);
}

// A target that would not take the student: the student stays in the
// source course instead of being lost from both.
void TestAusgleich::zielNimmtNichtAuf_data()
{
    QTest::addColumn<int>("zielStatus");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QList<int>>("nachher");
    QTest::addColumn<int>("fragen");
    // An empty answer means that no dialog is expected and none is prepared.
    QTest::newRow("single course") << 1 << "" << QList<int> {20, 10} << 0;
    QTest::newRow("frozen, refused") << 2 << "Abbruch" << QList<int> {20, 10} << 1;
    // Five students have to move from 20/10 to 15/15, and each move asks once. After a refusal the
    // single question is also the last.
    QTest::newRow("frozen, confirmed") << 2 << "Eintragen" << QList<int> {15, 15} << 5;
}

void TestAusgleich::zielNimmtNichtAuf()
{
    QFETCH(int, zielStatus);
    QFETCH(QString, antwort);
    QFETCH(QList<int>, nachher);
    QFETCH(int, fragen);
    TestEnv env;
    baue({5, 6}, {20, 10});
    env.dialogs.clear();
    // The status is changed directly in the loaded model, and before inv is created, so the change
    // belongs to the starting state.
    ku(k("Deu2"), 2) = zielStatus;
    Invarianten inv;
    // Twenty answers are more than the five questions need, so a wrong number of questions shows
    // up in the count below rather than as a missing answer.
    if (!antwort.isEmpty())
        for (int i = 0; i < 20; ++i)
            env.dialogs.answers << antwort;
    Array2<qint64> l = liste({"Deu1", "Deu2"});
    KursAusgleich(2, l, globalsModule::ConfirmEintrag);
    QCOMPARE(groessen(2), nachher);
    QCOMPARE(ku(k("Deu0"), 5), 0); // nobody dropped into the pool
    QCOMPARE(env.dialogs.shown.size(), fragen);
    PRUEFE_MODELL(inv);
}

void TestAusgleich::kurs10ImFach()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    // Course i lies in block i + 1, so the ten courses use blocks 2 to 11, each a different one.
    // The load below sets no double blocks, which makes 2 to 4 ordinary blocks.
    for (int i = 1; i <= 10; ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i).arg(i + 1));
    // Deu1 empty, Deu2 to Deu9 two each, Deu10 four: target 2.
    for (int i = 2; i <= 10; ++i)
        for (int j = 0; j < (i == 10 ? 4 : 2); ++j)
            a.schueler(QStringLiteral("S%1_%2").arg(i).arg(j), {QStringLiteral("Deu%1").arg(i)});
    a.lade(13, 0);
    Invarianten inv;
    AusgleichAlle();
    // The round brackets build ten entries of value 2; braces would give the two entries 10 and 2.
    // The 20 students reach this when Deu10 gives up two and Deu1 gains two.
    QCOMPARE(groessen(10), QList<int>(10, 2));
    PRUEFE_MODELL(inv);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here as
// well.
QTEST_MAIN(TestAusgleich)
#include "tst_ausgleich.moc"
