// Searches of a subject and the exchange-chain search.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

namespace {
std::vector<int> liste(int ub, int fuellung = 0) { return std::vector<int>(std::size_t(ub) + 1, fuellung); }
std::vector<int> bloecke(std::initializer_list<int> b)
{
    std::vector<int> ex(23, 0);
    ex[0] = int(b.size());
    int i = 1;
    for (int x : b)
        ex[std::size_t(i++)] = x;
    return ex;
}
QList<int> teil(const std::vector<int> &l, int von, int bis)
{
    QList<int> out;
    for (int i = von; i <= bis; ++i)
        out << l[std::size_t(i)];
    return out;
}
} // namespace

class TestSuche : public QObject {
    Q_OBJECT
private slots:
    void init() { BlockungsMethoden::reset(); }
    void kurseEinesFachs();
    void schuelerUmwahl_data();
    void schuelerUmwahl();
    void wechselkurse_data();
    void wechselkurse();
    void problemkurs_data();
    void problemkurs();
    void hoechstens15Kandidaten();
    void stufenGetrennt();

    void kette_data();
    void kette();
    void blockFreimachen();
    void gleicherBlockGeschuetzt();
};

void TestSuche::kurseEinesFachs()
{
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    std::vector<int> l = liste(22, -1);
    int n = -1;
    SucheAlleKurseFach(QStringLiteral("Deu"), l, n);
    QCOMPARE(n, 3);
    QCOMPARE(teil(l, 0, 4), QList<int>({-1, k("Deu1"), k("Deu2"), k("Deu3"), -1}));
    SucheAlleKurseFach(QStringLiteral("Xyz"), l, n);
    QCOMPARE(n, 0);
    std::vector<int> kurz = liste(2);
    SucheAlleKurseFach(QStringLiteral("Eng"), kurz, n);
    QCOMPARE(n, 2); // no room for the third
    QCOMPARE(teil(kurz, 1, 2), QList<int>({k("Eng1"), k("Eng2")}));

    SucheGeblKurseFach(QStringLiteral("Eng"), l, n);
    QCOMPARE(n, 2);
    QCOMPARE(teil(l, 0, 2), QList<int>({2, k("Eng1"), k("Eng2")}));
    SucheGeblKurseFach(QStringLiteral("Xyz"), l, n);
    QCOMPARE(n, 0);
    QCOMPARE(l[0], 0);
    PRUEFE_MODELL(inv);
}

void TestSuche::schuelerUmwahl_data()
{
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QStringList>("schueler");
    QTest::newRow("pool first, then the unplaced course") << "Eng" << QStringList {"Anna", "Cem", "Emil"};
    QTest::newRow("one waiting") << "Mat" << QStringList {"Dora"};
    QTest::newRow("no numbered course") << "Xyz" << QStringList {};
}

void TestSuche::schuelerUmwahl()
{
    QFETCH(QString, fach);
    QFETCH(QStringList, schueler);
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    std::vector<int> l = liste(350, 7), kurse = liste(180, 9);
    SucheSchuelerUmwahl(fach, l, kurse);
    QCOMPARE(l[0], schueler.size());
    QStringList namen;
    for (int i = 1; i <= l[0]; ++i)
        namen << SchNam(l[std::size_t(i)], 1);
    QCOMPARE(namen, schueler);
    for (std::size_t i = std::size_t(l[0]) + 1; i < l.size(); ++i)
        QCOMPARE(l[i], 0); // stale entries cleared
    PRUEFE_MODELL(inv);
}

void TestSuche::wechselkurse_data()
{
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QList<int>>("ausgeschlossen");
    QTest::addColumn<QStringList>("kandidaten");
    QTest::newRow("excluded block") << "Deu" << "Deu3" << QList<int> {4} << QStringList {"Deu1"};
    QTest::newRow("plain block numbers") << "Deu" << "Deu3" << QList<int> {1} << QStringList {"Deu2"};
    QTest::newRow("frozen never, unplaced qualifies") << "Eng" << "Eng1" << QList<int> {3} << QStringList {"Eng3"};
    QTest::newRow("unplaced excluded by 0") << "Eng" << "Eng1" << QList<int> {3, 0} << QStringList {};
}

void TestSuche::wechselkurse()
{
    QFETCH(QString, fach);
    QFETCH(QString, problem);
    QFETCH(QList<int>, ausgeschlossen);
    QFETCH(QStringList, kandidaten);
    TestEnv env;
    kleinerJahrgang();
    std::vector<int> ex(23, 0);
    ex[0] = int(ausgeschlossen.size());
    for (int i = 0; i < ausgeschlossen.size(); ++i)
        ex[std::size_t(i) + 1] = ausgeschlossen.at(i);
    std::vector<int> l = liste(22);
    l[0] = k(problem);
    int n = -1;
    SucheWechselkurseZuFach(fach, ex, l, n);
    QStringList gefunden;
    for (int i = 1; i <= n; ++i)
        gefunden << KuNam(l[std::size_t(i)], 0);
    QCOMPARE(gefunden, kandidaten);
    QCOMPARE(l[0], k(problem));
}

void TestSuche::problemkurs_data()
{
    QTest::addColumn<QString>("schueler");
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("problem"); // "" = element 0 untouched
    QTest::addColumn<QStringList>("kandidaten");
    QTest::newRow("plain block") << "Cem" << 3 << "Mat1" << QStringList {"Mat2"};
    QTest::newRow("half block finds the double block's course") << "Dora" << 15 << "Deu1" << QStringList {"Deu2", "Deu3"};
    QTest::newRow("double block finds a half block's course") << "Ben" << 1 << "Mat2" << QStringList {"Mat1"};
    QTest::newRow("frozen problem course: no candidates") << "Ben" << 15 << "Eng2" << QStringList {};
    QTest::newRow("free in the block") << "Anna" << 1 << "" << QStringList {};
}

void TestSuche::problemkurs()
{
    QFETCH(QString, schueler);
    QFETCH(int, block);
    QFETCH(QString, problem);
    QFETCH(QStringList, kandidaten);
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    std::vector<int> l = liste(22);
    l[0] = 99;
    int n = 5;
    SucheProblemkurs(s(schueler), block, bloecke({block}), l, n);
    QCOMPARE(l[0], problem.isEmpty() ? 99 : k(problem));
    QStringList gefunden;
    for (int i = 1; i <= n; ++i)
        gefunden << KuNam(l[std::size_t(i)], 0);
    QCOMPARE(gefunden, kandidaten);
    PRUEFE_MODELL(inv);
}

void TestSuche::hoechstens15Kandidaten()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 1; i <= 20; ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i).arg(i % 13 + 1));
    a.lade(13, 0);
    std::vector<int> l = liste(22);
    int n = 0;
    SucheWechselkurseZuFach(QStringLiteral("Deu"), bloecke({}), l, n);
    QCOMPARE(n, 15);
    QCOMPARE(l[15], k("Deu15"));
    std::vector<int> kurz = liste(14);
    SucheWechselkurseZuFach(QStringLiteral("Deu"), bloecke({}), kurz, n);
    QCOMPARE(n, 14);
}

void TestSuche::stufenGetrennt()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "Deu10@7", "eA:Deu0", "eA:Deu1@8"})
        a.kurs(QString::fromLatin1(c));
    a.lade();
    std::vector<int> l = liste(22);
    int n = 0;
    SucheAlleKurseFach(QStringLiteral("Deu"), l, n);
    QCOMPARE(teil(l, 1, n), QList<int>({k("Deu1"), k("Deu2"), k("Deu10")}));
    SucheAlleKurseFach(QStringLiteral("DEU"), l, n);
    QCOMPARE(teil(l, 1, n), QList<int>({k("DEU1")}));
}

// Exchange chains in the small year group. Each case runs in test mode
// (model untouched, student argument 0 on success) and in perform mode.
void TestSuche::kette_data()
{
    QTest::addColumn<QString>("schueler");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("quelle"); // "" = from the waiting row
    QTest::addColumn<bool>("erfolg");
    QTest::addColumn<QStringList>("danach");
    QTest::addColumn<QString>("folge");

    QTest::newRow("free: direct move") << "Ben" << "Deu2" << "" << true << QStringList {"Deu2", "Eng2", "Mat2"}
                                       << "Ben: - > Deu2";
    QTest::newRow("one move") << "Anna" << "Eng1" << "" << true << QStringList {"Deu2", "Eng1", "Mat2"}
                              << "Anna: Mat1 > Mat2, - > Eng1";
    // Cem is busy in 3 (Mat1); Mat2 lies in 14 where Cem sits in Deu3,
    // which can go to Deu2 in block 4.
    QTest::newRow("two moves") << "Cem" << "Eng1" << "" << true << QStringList {"Deu2", "Eng1", "Mat2"}
                               << "Cem: Deu3 > Deu2, Mat1 > Mat2, - > Eng1";
    // Ben sits in Mat2 (1a) and Eng2 (1b): moving Mat2 away still leaves
    // block 1 taken through its other half.
    QTest::newRow("refused: the other half block stays taken") << "Ben" << "Deu1" << "" << false
                                                               << QStringList {"(Deu0)", "Eng2", "Mat2"} << "";
    // Eng3 lies in no block: nobody is moved into it.
    QTest::newRow("refused: candidate not placed") << "Dora" << "Mat1" << "" << false
                                                   << QStringList {"(Mat0)", "Deu1", "Eng1"} << "";
    // Emil waits in Eng3, not in the pool: the last move would be refused,
    // so the chain must not start.
    QTest::newRow("refused: last move impossible") << "Emil" << "Eng1" << "" << false
                                                   << QStringList {"(Eng3)", "Deu2", "Mat1"} << "";
    QTest::newRow("protected: no chain") << "Fritz" << "Deu1" << "Deu2" << false << QStringList {"Deu2", "Eng1", "Mat2"}
                                         << "";
}

void TestSuche::kette()
{
    QFETCH(QString, schueler);
    QFETCH(QString, ziel);
    QFETCH(QString, quelle);
    QFETCH(bool, erfolg);
    QFETCH(QStringList, danach);
    QFETCH(QString, folge);
    TestEnv env;
    kleinerJahrgang();
    env.dialogs.clear();
    Invarianten inv;
    const int st = s(schueler), t = k(ziel), f = quelle.isEmpty() ? 0 : k(quelle);

    const Abzug vorher = Abzug::jetzt();
    int arg = st;
    bool perform = false;
    SchWechselPruefExtrem(arg, t, f, perform);
    QCOMPARE(perform, erfolg);
    QCOMPARE(arg, erfolg ? 0 : st);
    QVERIFY(Abzug::jetzt() == vorher);
    QCOMPARE(Folge, folge);

    arg = st;
    perform = true;
    SchWechselPruefExtrem(arg, t, f, perform);
    QCOMPARE(perform, erfolg);
    QCOMPARE(arg, st);
    QCOMPARE(wo(st), danach);
    QCOMPARE(globalsModule::wechsel, erfolg);
    if (!erfolg)
        QVERIFY(Abzug::jetzt() == vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
    PRUEFE_MODELL(inv);
}

void TestSuche::blockFreimachen()
{
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    const Abzug vorher = Abzug::jetzt();
    // Anna can be freed in block 3 by moving Mat1 to Mat2.
    int arg = s("Anna");
    bool perform = false;
    SchWechselPruefExtrem(arg, -3, 0, perform);
    QVERIFY(perform);
    QCOMPARE(arg, 0);
    // Ben cannot be freed in block 15: Eng2 there is frozen.
    arg = s("Ben");
    perform = false;
    SchWechselPruefExtrem(arg, -15, 0, perform);
    QVERIFY(!perform);
    QCOMPARE(arg, s("Ben"));
    // A block target never moves anybody, also when asked to.
    arg = s("Anna");
    perform = true;
    SchWechselPruefExtrem(arg, -3, 0, perform);
    QVERIFY(perform);
    QVERIFY(Abzug::jetzt() == vorher);
    PRUEFE_MODELL(inv);
}

// Between two parallel courses of one block the move is taken whatever the
// fit test says, so also for a protected student.
void TestSuche::gleicherBlockGeschuetzt()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@5"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("Anna"), {"Deu1"});
    a.lade();
    Invarianten inv;
    SchNam(s("Anna"), 4) = QStringLiteral("2");
    int arg = s("Anna");
    bool perform = true;
    SchWechselPruefExtrem(arg, k("Deu2"), k("Deu1"), perform);
    QVERIFY(perform);
    QCOMPARE(wo(s("Anna")), QStringList {"Deu2"});
    PRUEFE_MODELL(inv);
}

QTEST_MAIN(TestSuche)
#include "tst_suche.moc"
