// Inserting unplaced students into the placed courses of their subject:
// course after course through the exchange-chain search, subjects with an
// unplaced course held back, refusals reported, never an unplaced course.
#include "BlockungsTestHilfe.h"

using namespace BlockTest;

class TestEinfuegen : public QObject {
    Q_OBJECT
private slots:
    void kursNachKurs();
    void nurGesetzteKurseNehmenAuf();
    void alleFaecher();
};

namespace {
// Deu: Deu1 frozen in block 1, Deu2 in 2, Deu3 in 3. Mat: Mat1 in 1, Mat2
// in 2. Eng1 alone in block 1.
// P waits for Deu, sits in Mat2 (block 2); Q waits, protected, in Mat1;
// R is held by the frozen Deu1 (busy in block 1 through Eng1).
void dreiDeutsch()
{
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1!2", "Deu2@2", "Deu3@3", "Mat0", "Mat1@1", "Mat2@2", "Eng0", "Eng1@1"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("P"), {"Deu0", "Mat2"});
    a.schueler(QStringLiteral("Q"), {"Mat1", "Deu0"}, true);
    a.schueler(QStringLiteral("R"), {"Deu1", "Eng1"});
    a.lade(6, 0);
    // Placed into block 1, the frozen course cannot take R with it.
    KursInBlock(k("Deu1"), 1);
}

std::vector<int> kurseVon(const QString &code, int &n)
{
    std::vector<int> kurse(std::size_t(KursZahl()) + 2, 0);
    SucheAlleKurseFach(code, kurse, n);
    return kurse;
}
} // namespace

void TestEinfuegen::kursNachKurs()
{
    TestEnv env;
    dreiDeutsch();
    Invarianten inv;
    int n = 0;
    const std::vector<int> deu = kurseVon(QStringLiteral("Deu"), n);
    QCOMPARE(n, 3);
    QStringList meldungen;

    // The frozen Deu1 takes nobody; Deu2 is next and takes P through a
    // chain (Mat2 -> Mat1), although Deu3 would be free at once.
    QVERIFY(modell().SchuelerEinfuegen(s("P"), deu, n, meldungen));
    QCOMPARE(wo(s("P")), QStringList({"Deu2", "Mat1"}));
    QVERIFY(meldungen.isEmpty());

    // The protected Q fits nowhere and goes on waiting.
    QVERIFY(!modell().SchuelerEinfuegen(s("Q"), deu, n, meldungen));
    QCOMPARE(wo(s("Q")), QStringList({"(Deu0)", "Mat1"}));

    // R waits in the frozen course's own row: every normal course refuses
    // the final move with a message, and every course is tried.
    QVERIFY(!modell().SchuelerEinfuegen(s("R"), deu, n, meldungen));
    QCOMPARE(meldungen, QStringList({"R, falscher Kurs:Deu0-Deu2", "R, falscher Kurs:Deu0-Deu3"}));
    QCOMPARE(wo(s("R")), QStringList({"(Deu1)", "Eng1"}));
    PRUEFE_MODELL(inv);
}

void TestEinfuegen::nurGesetzteKurseNehmenAuf()
{
    // The listed students of a subject whose first course is not placed:
    // they go into the placed course, the unplaced one stays empty. A
    // student of another subject is refused with a message.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Bio0", "Bio1", "Bio2@2", "Mat0", "Mat1@3"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("X"), {"Bio0"});
    a.schueler(QStringLiteral("Y"), {"Bio0", "Mat1"});
    a.schueler(QStringLiteral("Z"), {"Mat1"});
    a.lade(6, 0);
    Invarianten inv;
    const Einfuegung e = modell().SchuelerEinfuegen(QStringLiteral("Bio"), {s("X"), s("Y"), s("Z"), 0, 99});
    QCOMPARE(e.eingefuegt, 2);
    QCOMPARE(e.offen, 1);
    QCOMPARE(e.meldungen, QStringList({"Z, falscher Kurs:Bio0-Bio2"}));
    QCOMPARE(ku(k("Bio1"), 4), 0);
    QCOMPARE(ku(k("Bio1"), 1), 0);
    QCOMPARE(wo(s("X")), QStringList({"Bio2"}));
    QCOMPARE(wo(s("Z")), QStringList({"Mat1"}));
    PRUEFE_MODELL(inv);

    // Without a subject: only the balancing, nobody inserted.
    const Einfuegung leer = modell().SchuelerEinfuegen(QString(), {s("X")});
    QCOMPARE(leer.eingefuegt + leer.offen, 0);
}

void TestEinfuegen::alleFaecher()
{
    // Deu is placed throughout; Mat has an unplaced course; Eng is placed
    // but its raised level ENG is not, which holds Eng back too.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@1", "Deu2@2", "Mat0", "Mat1@3", "Mat2", "Eng0", "Eng1@4", "eA:Eng0",
                          "eA:Eng1"})
        a.kurs(QString::fromLatin1(c));
    // A and B wait for Deu; C and D are in its courses.
    a.schueler(QStringLiteral("A"), {"Deu0", "Mat1"});
    a.schueler(QStringLiteral("B"), {"Deu0", "Eng1"});
    a.schueler(QStringLiteral("C"), {"Deu1", "Mat0"});
    a.schueler(QStringLiteral("D"), {"Deu2", "Eng0", "ENG0"});
    a.lade(6, 0);
    QCOMPARE(wo(s("D")), QStringList({"(ENG1)", "(Eng1)", "Deu2"}));
    Invarianten inv;
    QCOMPARE(ku(k("Deu0"), 5), 2);
    QCOMPARE(ku(k("Mat0"), 5), 1);
    const Einfuegung e = modell().EinfuegAlle({"Deu", "Mat", "Eng", "ENG"});
    QCOMPARE(e.eingefuegt, 2);
    QCOMPARE(e.offen, 0);
    QCOMPARE(ku(k("Deu0"), 5), 0);
    // Balanced: two in each Deu course.
    QCOMPARE(ku(k("Deu1"), 4), 2);
    QCOMPARE(ku(k("Deu2"), 4), 2);
    QCOMPARE(ku(k("Mat0"), 5), 1);
    // D waits in the own rows of the only courses Eng1 and ENG1.
    QCOMPARE(wo(s("D")), QStringList({"(ENG1)", "(Eng1)", "Deu2"}));
    PRUEFE_MODELL(inv);
}

QTEST_GUILESS_MAIN(TestEinfuegen)
#include "tst_einfuegen.moc"
