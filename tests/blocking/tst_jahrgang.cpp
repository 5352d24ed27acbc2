// The blocking operations on generated year groups: whatever they do, the
// model stays sound, and the test mode of the chain search agrees with what
// perform mode then does.
#include "BlockungsTestHilfe.h"
#include "JahrgangsGenerator.h"

using namespace BlockTest;

class TestJahrgang : public QObject {
    Q_OBJECT
private slots:
    void init() { BlockungsMethoden::reset(); }
    void alleEinfuegenUndAusgleichen_data();
    void alleEinfuegenUndAusgleichen();
};

void TestJahrgang::alleEinfuegenUndAusgleichen_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<int>("faecher");
    QTest::addColumn<int>("kurse");
    QTest::addColumn<bool>("doppel");
    QTest::addColumn<int>("seed");
    QTest::newRow("plain blocks") << 60 << 14 << 30 << false << 1;
    QTest::newRow("plain blocks, other draw") << 80 << 16 << 36 << false << 2;
    QTest::newRow("double blocks") << 60 << 14 << 30 << true << 3;
    QTest::newRow("double blocks, other draw") << 80 << 16 << 36 << true << 4;
}

void TestJahrgang::alleEinfuegenUndAusgleichen()
{
    QFETCH(int, schueler);
    QFETCH(int, faecher);
    QFETCH(int, kurse);
    QFETCH(bool, doppel);
    QFETCH(int, seed);
    TestEnv env;
    Generator::Jahrgang j {"test", schueler, faecher, kurse, doppel, unsigned(seed)};
    Generator::erzeuge(j);
    leseKurse(3);
    QVERIFY(j.wartend > 0);
    Invarianten inv;
    PRUEFE_MODELL(inv);

    // Every waiting student, each placed course of the subject in turn,
    // first tested, then performed; both must agree.
    std::vector<int> wartende(std::size_t(globalsModule::SchZahl) + 2), kursliste(181), gebl(23);
    int gesetzt = 0, versuche = 0;
    for (int r = 1; r <= globalsModule::KursZahl; ++r) {
        if (ku(r, 3) != r)
            continue;
        const QString code = KuNam(r, 0).left(3);
        SucheSchuelerUmwahl(code, wartende, kursliste);
        const std::vector<int> liste(wartende.begin() + 1, wartende.begin() + 1 + wartende[0]);
        int n = 0;
        SucheGeblKurseFach(code, gebl, n);
        for (int st : liste) {
            for (int i = 1; i <= n; ++i) {
                const int kurs = gebl[std::size_t(i)];
                int arg = st;
                bool test = false;
                const Abzug vorher = Abzug::jetzt();
                SchWechselPruefExtrem(arg, kurs, 0, test);
                QVERIFY(Abzug::jetzt() == vorher);
                arg = st;
                bool perform = true;
                SchWechselPruefExtrem(arg, kurs, 0, perform);
                ++versuche;
                QCOMPARE(perform, test);
                PRUEFE_MODELL(inv);
                if (perform) {
                    QVERIFY(Blo(ku(kurs, 1), kurs, st));
                    ++gesetzt;
                    break;
                }
            }
        }
    }
    QVERIFY(gesetzt > 0);
    QVERIFY(env.dialogs.texts().size() <= 1); // at most the protection notice

    // Balancing only moves students between parallel courses.
    auto platziert = [] {
        int n = 0;
        for (int r = 1; r <= globalsModule::KursZahl; ++r)
            n += ku(r, 4);
        return n;
    };
    const int vorAusgleich = platziert();
    AusgleichAlle();
    PRUEFE_MODELL(inv);
    QCOMPARE(platziert(), vorAusgleich);
}

QTEST_MAIN(TestJahrgang)
#include "tst_jahrgang.moc"
