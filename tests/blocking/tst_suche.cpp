// Searches of a subject and the exchange-chain search.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

namespace {
const QString KeinWechsel = QStringLiteral(" (kein Wechsel möglich !!)");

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

// The chain search for student st into course t (from course f, 0 = from
// the waiting row), first in test mode: the model untouched, the student
// argument 0 on success, Folge as given (unless empty); then in perform
// mode: the student where danach says, the change flag set on success,
// nothing shown.
void pruefeKette(TestEnv &env, const Invarianten &inv, int st, int t, int f, bool erfolg, const QStringList &danach,
                 const QString &folge)
{
    const Modell vorher = modell();
    int arg = st;
    bool perform = false;
    SchWechselPruefExtrem(arg, t, f, perform);
    QCOMPARE(perform, erfolg);
    QCOMPARE(arg, erfolg ? 0 : st);
    QVERIFY(modell() == vorher);
    if (!folge.isEmpty())
        QCOMPARE(Folge(), folge);

    arg = st;
    perform = true;
    SchWechselPruefExtrem(arg, t, f, perform);
    QCOMPARE(perform, erfolg);
    QCOMPARE(arg, st);
    QCOMPARE(wo(st), danach);
    QCOMPARE(globalsModule::wechsel(), erfolg);
    if (!erfolg)
        QVERIFY(modell() == vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
    PRUEFE_MODELL(inv);
}
} // namespace

class TestSuche : public QObject {
    Q_OBJECT
private slots:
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
    void ketteGebaut_data();
    void ketteGebaut();
    void verweigerterZugMeldet();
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
                                       << "Deu2(3)";
    QTest::newRow("one move") << "Anna" << "Eng1" << "" << true << QStringList {"Deu2", "Eng1", "Mat2"}
                              << "Eng1(2) > Mat1(3) > Mat2(2)";
    // Cem is busy in 3 (Mat1); Mat2 lies in 14 where Cem sits in Deu3,
    // which can go to Deu2 in block 4.
    QTest::newRow("two moves") << "Cem" << "Eng1" << "" << true << QStringList {"Deu2", "Eng1", "Mat2"}
                               << "Eng1(2) > Mat1(3) > Mat2(2) > Deu3(1) > Deu2(3)";
    // Ben sits in Mat2 (1a) and Eng2 (1b): moving Mat2 away still leaves
    // block 1 taken through its other half.
    QTest::newRow("refused: the other half block stays taken") << "Ben" << "Deu1" << "" << false
                                                               << QStringList {"(Deu0)", "Eng2", "Mat2"}
                                                               << "Deu1(1) > Mat2(2)" + KeinWechsel;
    // Eng3 lies in no block: nobody is moved into it.
    QTest::newRow("refused: candidate not placed") << "Dora" << "Mat1" << "" << false
                                                   << QStringList {"(Mat0)", "Deu1", "Eng1"}
                                                   << "Mat1(3) > Eng1(2)" + KeinWechsel;
    // Emil waits in Eng3, not in the pool: the last move would be refused,
    // so the chain must not start.
    QTest::newRow("refused: last move impossible") << "Emil" << "Eng1" << "" << false
                                                   << QStringList {"(Eng3)", "Deu2", "Mat1"}
                                                   << "Eng1(2) > Mat1(3)" + KeinWechsel;
    QTest::newRow("protected: no chain") << "Fritz" << "Deu1" << "Deu2" << false << QStringList {"Deu2", "Eng1", "Mat2"}
                                         << "Deu2(3) > Deu1(1) > Mat2(2)" + KeinWechsel;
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

    pruefeKette(env, inv, st, t, f, erfolg, danach, folge);
}

// Chains on small year groups of their own: one student ("X") with the
// given memberships; a subject with a waiting membership ("Eng0") is joined
// from the waiting row. The depth bound, the source block and the blocks
// that overlap (double block 1 = halves 14 and 15, 2 = 16 and 17).
void TestSuche::ketteGebaut_data()
{
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("mitglied");
    QTest::addColumn<bool>("geschuetzt");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("quelle"); // "" = from the waiting row
    QTest::addColumn<bool>("erfolg");
    QTest::addColumn<QStringList>("danach");
    QTest::addColumn<QString>("folge"); // "" = not compared

    // Each subject's second course lies in the block of the next subject's
    // first one, so every level is busy until Phy2 in block 10.
    const QStringList treppe = {"Eng0", "Eng1@5", "Eng2", "Deu0", "Deu1@5", "Deu2@6", "Mat0", "Mat1@6", "Mat2@7",
                                "Bio0", "Bio1@7", "Bio2@8", "Che0", "Che1@8",  "Che2@9", "Phy0", "Phy1@9", "Phy2@10",
                                "Fra0", "Fra1@10", "Fra2@11"};
    QTest::newRow("five levels") << treppe << QStringList {"Eng0", "Deu1", "Mat1", "Bio1", "Che1", "Phy1"} << false
                                 << "Eng1" << "" << true
                                 << QStringList {"Bio2", "Che2", "Deu2", "Eng1", "Mat2", "Phy2"}
                                 << "Eng1(0) > Deu1(1) > Deu2(0) > Mat1(1) > Mat2(0) > Bio1(1) > Bio2(0) > Che1(1) > "
                                    "Che2(0) > Phy1(1) > Phy2(0)";
    QTest::newRow("six levels: refused") << treppe << QStringList {"Eng0", "Deu1", "Mat1", "Bio1", "Che1", "Phy1", "Fra1"}
                                         << false << "Eng1" << "" << false
                                         << QStringList {"(Eng0)", "Bio1", "Che1", "Deu1", "Fra1", "Mat1", "Phy1"}
                                         << "Eng1(0) > Deu1(1)" + KeinWechsel;

    // Deu2 lies in the block X leaves with the last move.
    const QStringList quellblock = {"Eng0", "Eng1@5", "Eng2@11", "Deu0", "Deu1@5", "Deu2@11"};
    QTest::newRow("candidate in the source block") << quellblock << QStringList {"Eng2", "Deu1"} << false << "Eng1"
                                                   << "Eng2" << true << QStringList {"Deu2", "Eng1"}
                                                   << "Eng2(1) > Eng1(0) > Deu1(1) > Deu2(0)";
    QTest::newRow("protected: only through the source block") << quellblock << QStringList {"Eng2", "Deu1"} << true
                                                              << "Eng1" << "Eng2" << true
                                                              << QStringList {"Deu2", "Eng1"} << "";
    // Deu2 lies in a free block that is not the source block: an open
    // student takes the chain, a protected one stays where he is.
    const QStringList andererBlock = {"Eng0", "Eng1@5", "Eng2@11", "Deu0", "Deu1@5", "Deu2@12"};
    QTest::newRow("candidate in another free block") << andererBlock << QStringList {"Eng2", "Deu1"} << false << "Eng1"
                                                     << "Eng2" << true << QStringList {"Deu2", "Eng1"}
                                                     << "Eng2(1) > Eng1(0) > Deu1(1) > Deu2(0)";
    QTest::newRow("protected: not through another block") << andererBlock << QStringList {"Eng2", "Deu1"} << true
                                                          << "Eng1" << "Eng2" << false << QStringList {"Deu1", "Eng2"}
                                                          << "";

    QTest::newRow("from half block 1a into double block 1")
        << QStringList {"Deu0", "Deu1@14", "Deu2@1h4"} << QStringList {"Deu1"} << false << "Deu2" << "Deu1" << true
        << QStringList {"Deu2"} << "Deu1(1) > Deu2(0)";
    QTest::newRow("from 1a into 1 while 1b stays taken")
        << QStringList {"Deu0", "Deu1@14", "Deu2@1h4", "Mat0", "Mat1@15", "Mat2@15"} << QStringList {"Deu1", "Mat1"}
        << false << "Deu2" << "Deu1" << false << QStringList {"Deu1", "Mat1"} << "";
    // Mat1 goes from double block 2 into double block 1, whose half 1a the
    // student leaves with the last move.
    QTest::newRow("a course into the double block of the source's half")
        << QStringList {"Eng0", "Eng1@14", "Eng2@2h4", "Mat0", "Mat1@2h4", "Mat2@1h4"} << QStringList {"Eng1", "Mat1"}
        << false << "Eng2" << "Eng1" << true << QStringList {"Eng2", "Mat2"} << "";
    // Mat1 in double block 2 keeps the student busy in 2a; its parallel
    // course in 2b is free once Mat1 is left.
    QTest::newRow("a course from a double block into its other half")
        << QStringList {"Eng0", "Eng1@16", "Eng2", "Mat0", "Mat1@2h4", "Mat2@17"} << QStringList {"Eng0", "Mat1"} << false
        << "Eng1" << "" << true << QStringList {"Eng1", "Mat2"} << "";
}

void TestSuche::ketteGebaut()
{
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, mitglied);
    QFETCH(bool, geschuetzt);
    QFETCH(QString, ziel);
    QFETCH(QString, quelle);
    QFETCH(bool, erfolg);
    QFETCH(QStringList, danach);
    QFETCH(QString, folge);
    TestEnv env;
    Aufbau a;
    for (const QString &c : kurse)
        a.kurs(c);
    a.schueler(QStringLiteral("X"), mitglied);
    a.lade(13, 4);
    env.dialogs.clear();
    Invarianten inv;
    const int st = s("X"), t = k(ziel), f = quelle.isEmpty() ? 0 : k(quelle);
    // Protected after the invariants were taken: this chain may move him.
    if (geschuetzt)
        SchNam(st, 4) = QStringLiteral("2");

    pruefeKette(env, inv, st, t, f, erfolg, danach, folge);
}

// A move that the fit test allows but the waiting row refuses: perform mode
// hands the message back instead of showing it.
void TestSuche::verweigerterZugMeldet()
{
    TestEnv env;
    kleinerJahrgang();
    env.dialogs.clear();
    ku(k("Eng2"), 2) = 0; // Emil is free in 1b but waits in Eng3, not in the pool
    const Modell vorher = modell();
    int arg = s("Emil");
    bool perform = true;
    const Ergebnis e = SchWechselPruefExtrem(arg, k("Eng2"), 0, perform);
    QVERIFY(!perform);
    QCOMPARE(e.meldung, QStringLiteral("Emil, falscher Kurs:Eng0-Eng2"));
    QCOMPARE(Folge(), "Eng2(1)" + KeinWechsel);
    QVERIFY(modell() == vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestSuche::blockFreimachen()
{
    TestEnv env;
    kleinerJahrgang();
    Invarianten inv;
    const Modell vorher = modell();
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
    QVERIFY(modell() == vorher);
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
