// The course lists' work on the blocking model, without a window: what they
// show, the fit test, moves with and without exchange chains, the checks,
// placing unplaced students, balancing and the locks.
#include "KurslistenFixture.h"

#include "lists/Fachkurse.h"
#include "lists/KurslistenDruck.h"

using namespace KurslistenTest;

class TestFachkurse : public QObject {
    Q_OBJECT
private slots:
    void faecherUndKurse();
    void vierundzwanzigKurse();
    void namensfolgeNachnameDannVorname();
    void passtInKurs_data();
    void passtInKurs();
    void verschiebenMitGesperrtemUndUnpassendem();
    void pruefungenAendernNichts();
    void einzelpruefungZeigtDieFolge();
    void einzelpruefungNenntDenSchuelerEindeutig();
    void einfuegen();
    void ausgleich_data();
    void ausgleich();
    void ausgleichLaesstGesperrteKurse();
    void ausgleichSagtWasGeschah_data();
    void ausgleichSagtWasGeschah();
    void kursSperrenUndFreigeben();
    void freigebenOhnePool();
    void schuelerSperren();
};

namespace {
std::vector<int> zeilen(const QStringList &namen)
{
    std::vector<int> out;
    for (const QString &n : namen)
        out.push_back(s(n));
    return out;
}
} // namespace

void TestFachkurse::faecherUndKurse()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "Deu3", "eA:Deu0", "eA:Deu1@7", "Mat0", "Mat1@8", "Phy0"})
        a.kurs(QString::fromLatin1(c), QStringLiteral("Lx"));
    a.schueler(QStringLiteral("Zoe"), {"Deu2"});
    a.schueler(QStringLiteral("Anna"), {"Deu2"});
    a.schueler(QStringLiteral("Ömer"), {"Deu0"});
    a.schueler(QStringLiteral("Bea"), {"Deu0"});
    a.schueler(QStringLiteral("Carl"), {"DEU0"});
    a.schueler(QStringLiteral("Dirk"), {"Mat1"});
    a.lade();
    const Modell &m = modell();

    // A pool without a numbered course (Phy) gives no row; the raised level
    // is a subject of its own.
    const std::vector<Listen::FachZeile> f = Listen::faecher(m);
    QStringList codes;
    QList<int> offen;
    for (const Listen::FachZeile &z : f) {
        codes << z.code;
        offen << z.unplatziert;
    }
    QCOMPARE(codes, QStringList({"Deu", "DEU", "Mat"}));
    QCOMPARE(offen, QList<int>({2, 1, 0}));

    // Placed courses only, the code compared exactly.
    QCOMPARE(Listen::geblKurse(m, QStringLiteral("Deu")), std::vector<int>({k("Deu1"), k("Deu2")}));
    QCOMPARE(Listen::geblKurse(m, QStringLiteral("DEU")), std::vector<int>({k("DEU1")}));
    QVERIFY(Listen::geblKurse(m, QString()).empty());

    QCOMPARE(Listen::kursKopf(m, k("Deu2")), QStringLiteral("Deu2 Lx (Bl 6)"));
    QCOMPARE(Listen::kurzname(m, s("Anna")), QStringLiteral("Anna, V."));
    // The German name order: Ömer as "Oemer", after Anna and before Zoe.
    const std::vector<int> sortiert = Listen::nachNamen(m, zeilen({"Zoe", "Ömer", "Anna"}));
    QCOMPARE(sortiert, zeilen({"Anna", "Ömer", "Zoe"}));
    QCOMPARE(Listen::unplatzierte(m, QStringLiteral("Deu")), zeilen({"Ömer", "Bea"}));
}

// The course lists and their print sort by surname, then first name: the
// shown "Name, V." text put "Frank, I." after "Franke, B.", and code points
// put "Çelik" after "Zander".
void TestFachkurse::namensfolgeNachnameDannVorname()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    a.kurs(QStringLiteral("Deu1@5"), QStringLiteral("Lx"));
    for (const auto &[name, vorname] : {std::pair {"Frank", "Ida"}, {"Franke", "Jule"}, {"Zander", "Udo"},
                                        {"Frank", "Carla"}, {"Çelik", "Can"}, {"Franke", "Ben"}})
        a.schueler(QString::fromUtf8(name), {"Deu1"}, false, QString::fromUtf8(vorname));
    a.lade();
    const Modell &m = modell();
    QStringList gezeigt;
    for (int st : Listen::nachNamen(m, Listen::schuelerImKurs(m, k("Deu1"))))
        gezeigt << m.schueler(st).name + ' ' + m.schueler(st).vorname;
    const QStringList folge {"Çelik Can", "Frank Carla", "Frank Ida", "Franke Ben", "Franke Jule", "Zander Udo"};
    QCOMPARE(gezeigt, folge);
    const std::vector<Listen::DruckKurs> druck = Listen::ladeDruck(m, QStringLiteral("Deu"));
    QCOMPARE(druck.at(0).eintraege, (QStringList {"Çelik, Can", "Frank, Carla", "Frank, Ida", "Franke, Ben",
                                                  "Franke, Jule", "Zander, Udo"}));
}

// A subject may have 24 courses; "Deu1" and "Deu10" are two of them.
void TestFachkurse::vierundzwanzigKurse()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Deu0"));
    for (int i = 1; i <= 24; ++i)
        a.kurs(QStringLiteral("Deu%1@%2").arg(i).arg(5 + i % 9));
    a.schueler(QStringLiteral("Eva"), {"Deu10"});
    a.lade();
    const std::vector<int> kurse = Listen::geblKurse(modell(), QStringLiteral("Deu"));
    QCOMPARE(int(kurse.size()), 24);
    QCOMPARE(kurse.at(9), k("Deu10"));
    QCOMPARE(Listen::schuelerImKurs(modell(), k("Deu10")), zeilen({"Eva"}));
    QVERIFY(Listen::schuelerImKurs(modell(), k("Deu1")).empty());
}

void TestFachkurse::passtInKurs_data()
{
    QTest::addColumn<QString>("schueler");
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("nach");
    QTest::addColumn<bool>("passt");
    QTest::newRow("free in the target block") << "Frei" << "Deu1" << "Deu2" << true;
    QTest::newRow("busy in the target block") << "Belegt" << "Deu1" << "Deu2" << false;
    QTest::newRow("same block") << "Belegt" << "Deu1" << "Deu3" << true;
    QTest::newRow("protected") << "Gesperrt" << "Deu1" << "Deu2" << false;
    QTest::newRow("double block into its half") << "Doppel" << "Deu4" << "Deu5" << false;
    QTest::newRow("half block into its double block") << "Halb" << "Deu5" << "Deu4" << false;
    QTest::newRow("half block into a whole block") << "Halb" << "Deu5" << "Deu1" << true;
    QTest::newRow("course without a block") << "Frei" << "Deu1" << "Deu6" << false;
}

// The fit test asks the model, never a window.
void TestFachkurse::passtInKurs()
{
    QFETCH(QString, schueler);
    QFETCH(QString, von);
    QFETCH(QString, nach);
    QFETCH(bool, passt);
    TestEnv env;
    faecherJahrgang();
    const Modell vorher = modell();
    QCOMPARE(Listen::SchWechselPruef(modell(), s(schueler), k(nach), k(von)), passt);
    QVERIFY(modell() == vorher);
    QVERIFY(!Listen::SchWechselPruef(modell(), 0, k(nach), k(von)));
    QVERIFY(!Listen::SchWechselPruef(modell(), SchZahl() + 1, k(nach), k(von)));
}

// A drop of three students: the protected one stays, the one busy in the
// target block moves only when other subjects may help (his Mat1 goes to
// Mat2), the free one always.
void TestFachkurse::verschiebenMitGesperrtemUndUnpassendem()
{
    for (const bool mitKette : {false, true}) {
        TestEnv env;
        faecherJahrgang();
        env.dialogs.clear(); // the load's notice of protected students
        Invarianten inv;
        const std::vector<int> bewegt = Listen::verschiebe(modell(), zeilen({"Gesperrt", "Belegt", "Frei"}),
                                                           k("Deu2"), k("Deu1"), mitKette);
        PRUEFE_MODELL(inv);
        QCOMPARE(wo(s("Gesperrt")), QStringList({"Deu1", "Mat2"}));
        QCOMPARE(wo(s("Frei")), QStringList({"Deu2", "Mat2"}));
        if (mitKette) {
            QCOMPARE(bewegt, zeilen({"Belegt", "Frei"}));
            QCOMPARE(wo(s("Belegt")), QStringList({"Deu2", "Mat2"}));
        } else {
            QCOMPARE(bewegt, zeilen({"Frei"}));
            QCOMPARE(wo(s("Belegt")), QStringList({"Deu1", "Mat1"}));
        }
        QVERIFY(globalsModule::wechsel());
        QVERIFY(env.dialogs.shown.isEmpty());
    }
    // Rows that are no student, or students not in the source course, stay.
    TestEnv env;
    faecherJahrgang();
    const Modell vorher = modell();
    QVERIFY(Listen::verschiebe(modell(), {0, -3, SchZahl() + 1, s("Doppel")}, k("Deu2"), k("Deu1"), true).empty());
    QVERIFY(modell() == vorher);
}

void TestFachkurse::pruefungenAendernNichts()
{
    TestEnv env;
    faecherJahrgang();
    const Modell vorher = modell();
    const std::vector<int> wer = zeilen({"Frei", "Belegt", "Gesperrt"});
    QCOMPARE(Listen::pruefeEinfach(modell(), wer, k("Deu2"), k("Deu1")), std::vector<bool>({true, false, false}));
    QCOMPARE(Listen::pruefeMitHilfe(modell(), wer, k("Deu2"), k("Deu1")), std::vector<bool>({true, true, false}));
    QVERIFY(modell() == vorher);
}

void TestFachkurse::einzelpruefungZeigtDieFolge()
{
    TestEnv env;
    faecherJahrgang();
    const Modell vorher = modell();
    QCOMPARE(Listen::einzelpruefung(modell(), s("Frei"), k("Deu2"), k("Deu1")),
             QStringLiteral("Frei, V.: Wechsel möglich\nDeu1(4) > Deu2(0)"));
    QCOMPARE(Listen::einzelpruefung(modell(), s("Belegt"), k("Deu2"), k("Deu1")),
             QStringLiteral("Belegt, V.: Wechsel möglich\nDeu1(4) > Deu2(0) > Mat1(1) > Mat2(5)"));
    QCOMPARE(Listen::einzelpruefung(modell(), s("Einzel"), k("Deu7"), k("Deu1")),
             QStringLiteral("Einzel, V.:\nDeu1(4) > Deu7(0) > Eng1(1) (kein Wechsel möglich !!)"));
    QCOMPARE(Listen::einzelpruefung(modell(), s("Gesperrt"), k("Deu2"), k("Deu1")),
             QStringLiteral("Gesperrt, V. ist vor einem Kurswechsel geschützt."));
    QVERIFY(modell() == vorher);
}

void TestFachkurse::einzelpruefungNenntDenSchuelerEindeutig()
{
    // "Krüger, J." would name Jana and both Jan-Ole Krüger alike.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6"})
        a.kurs(QString::fromLatin1(c), QStringLiteral("L%1").arg(a.m_kurse.size()));
    const qint64 jana = a.schueler(QStringLiteral("Krüger"), {"Deu1"}, false, QStringLiteral("Jana"));
    const qint64 jan1 = a.schueler(QStringLiteral("Krüger"), {"Deu1"}, false, QStringLiteral("Jan-Ole"));
    const qint64 jan2 = a.schueler(QStringLiteral("Krüger"), {"Deu1"}, false, QStringLiteral("Jan-Ole"));
    a.schueler(QStringLiteral("Frei"), {"Deu1"});
    a.lade(13, 4);
    QStringList namen;
    for (int i = 1; i <= SchZahl(); ++i)
        namen << Listen::einzelpruefung(modell(), i, k("Deu2"), k("Deu1")).section(QLatin1Char(':'), 0, 0);
    namen.sort();
    QCOMPARE(namen, QStringList({"Frei, V.", "Krüger, Jan-Ole (Nr. " + QString::number(jan1) + ")",
                                 "Krüger, Jan-Ole (Nr. " + QString::number(jan2) + ")", "Krüger, Jana"}));
    Q_UNUSED(jana);
}

void TestFachkurse::einfuegen()
{
    {
        TestEnv env;
        faecherJahrgang();
        Invarianten inv;
        // Wartet is free in block 6: placed without help.
        QVERIFY(Listen::einfuegen(modell(), zeilen({"Wartet"}), k("Deu2"), false, Frage()).isEmpty());
        QCOMPARE(wo(s("Wartet")), QStringList({"Deu2", "Mat2"}));
        QVERIFY(globalsModule::wechsel());
        PRUEFE_MODELL(inv);
    }
    {
        // Into Mat2's block 7 only once his Mat2 has gone to Mat1.
        TestEnv env;
        faecherJahrgang();
        Invarianten inv;
        QVERIFY(Listen::einfuegen(modell(), zeilen({"Wartet"}), k("Deu8"), false, Frage()).isEmpty());
        QCOMPARE(wo(s("Wartet")), QStringList({"(Deu0)", "Mat2"}));
        QVERIFY(Listen::einfuegen(modell(), zeilen({"Wartet"}), k("Deu8"), true, Frage()).isEmpty());
        QCOMPARE(wo(s("Wartet")), QStringList({"Deu8", "Mat1"}));
        PRUEFE_MODELL(inv);
    }
    TestEnv env;
    faecherJahrgang();
    // Nobody placed: the flag is set all the same.
    globalsModule::wechsel() = false;
    const Modell vorher = modell();
    QVERIFY(Listen::einfuegen(modell(), {}, k("Deu2"), false, Frage()).isEmpty());
    QVERIFY(globalsModule::wechsel());
    globalsModule::wechsel() = false;
    QVERIFY(modell() == vorher);
    // With the chain search, a student who waits in no row of the subject is
    // refused with the model's message.
    QCOMPARE(Listen::einfuegen(modell(), zeilen({"Frei"}), k("Deu2"), true, Frage()),
             QStringList({"Frei, falscher Kurs:Deu0-Deu2"}));
}

void TestFachkurse::ausgleich_data()
{
    QTest::addColumn<QList<int>>("vorher");
    QTest::addColumn<QList<int>>("nachher");
    QTest::newRow("21/23") << QList<int> {21, 23} << QList<int> {22, 22};
    QTest::newRow("20/20/26") << QList<int> {20, 20, 26} << QList<int> {22, 22, 22};
}

void TestFachkurse::ausgleich()
{
    QFETCH(QList<int>, vorher);
    QFETCH(QList<int>, nachher);
    QStringList labels;
    for (int i = 1; i <= vorher.size(); ++i)
        labels << QStringLiteral("Deu%1").arg(i);
    for (const bool alle : {false, true}) {
        TestEnv env;
        einFach(vorher);
        globalsModule::wechsel() = false;
        Invarianten inv;
        QCOMPARE(groessen(labels), vorher);
        if (alle)
            Listen::ausgleichAlle(modell());
        else
            Listen::ausgleichFach(modell(), QStringLiteral("Deu"));
        QCOMPARE(groessen(labels), nachher);
        QVERIFY(globalsModule::wechsel());
        PRUEFE_MODELL(inv);
    }
}

// A locked course keeps its students; the raised level is left to itself;
// no subject chosen balances nothing.
void TestFachkurse::ausgleichLaesstGesperrteKurse()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "Deu3@7", "eA:Deu0", "eA:Deu1@8", "eA:Deu2@9"})
        a.kurs(QString::fromLatin1(c));
    const QList<QPair<const char *, int>> belegung = {{"Deu1", 10}, {"Deu2", 2}, {"Deu3", 20}, {"DEU1", 8},
                                                      {"DEU2", 0}};
    for (const auto &[kurs, n] : belegung)
        for (int i = 0; i < n; ++i)
            a.schueler(QStringLiteral("%1_%2").arg(QString::fromLatin1(kurs)).arg(i), {QString::fromLatin1(kurs)});
    a.lade();
    Invarianten inv;
    Listen::sperreKurs(modell(), k("Deu3"));
    const Modell vorher = modell();
    Listen::ausgleichFach(modell(), QString());
    QVERIFY(modell() == vorher);
    Listen::ausgleichFach(modell(), QStringLiteral("Deu"));
    QCOMPARE(groessen({"Deu1", "Deu2", "Deu3", "DEU1", "DEU2"}), QList<int>({6, 6, 20, 8, 0}));
    PRUEFE_MODELL(inv);
}

// Balancing says in one line who changed course, or why nobody did: the
// courses were even already, or nobody of the fuller course is free in the
// smaller one's block (here they all sit in Mat1 there).
void TestFachkurse::ausgleichSagtWasGeschah_data()
{
    QTest::addColumn<QString>("aufbau");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("moved, shown subject") << "21/23" << false
                                          << "Kursgrößenausgleich: 1 Schüler hat den Kurs gewechselt (Deu: 1).";
    // 26 -> 23 into the first, 1 into the second, then one on from the
    // first to the second: five sit elsewhere than before.
    QTest::newRow("moved, all subjects") << "20/20/26" << true
                                         << "Kursgrößenausgleich: 5 Schüler haben den Kurs gewechselt (Deu: 5).";
    QTest::newRow("even already") << "22/21" << true
                                  << "Kursgrößenausgleich: Die Kurse sind schon ausgeglichen, niemand hat den Kurs "
                                     "gewechselt.";
    QTest::newRow("nobody free") << "belegt" << false
                                 << "Kursgrößenausgleich: Niemand konnte den Kurs wechseln: kein Schüler eines "
                                    "größeren Kurses ist im Block eines kleineren frei.";
}

void TestFachkurse::ausgleichSagtWasGeschah()
{
    QFETCH(QString, aufbau);
    QFETCH(bool, alle);
    QFETCH(QString, meldung);
    TestEnv env;
    if (aufbau == QLatin1String("belegt")) {
        Aufbau a;
        for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "Mat0", "Mat1@6", "Mat2@7"})
            a.kurs(QString::fromLatin1(c));
        for (int i = 0; i < 4; ++i)
            a.schueler(QStringLiteral("B%1").arg(i), {"Deu1", "Mat1"});
        a.lade();
    } else {
        QList<int> groessen;
        for (const QString &n : aufbau.split(QLatin1Char('/')))
            groessen << n.toInt();
        einFach(groessen);
    }
    const Modell vorher = modell();
    const Listen::Ausgleich a = alle ? Listen::ausgleichAlle(modell()) : Listen::ausgleichFach(modell(), QStringLiteral("Deu"));
    QCOMPARE(a.meldung(), meldung);
    QCOMPARE(a.schueler() == 0, modell().belegung() == vorher.belegung());
}

void TestFachkurse::kursSperrenUndFreigeben()
{
    TestEnv env;
    einFach({3, 2});
    const int k1 = k("Deu1"), pool = k("Deu0");
    // A locked course that keeps two students for itself outside its block.
    QCOMPARE(Listen::sperreKurs(modell(), k1), Listen::Sperrwirkung::Gesperrt);
    QCOMPARE(ku(k1, 2), 2);
    SchAusKur(s("K1_00"), k1);
    SchAusKur(s("K1_01"), k1);
    QVERIFY(Blo(0, k1, s("K1_00")));
    QCOMPARE(ku(k1, 5), 2);
    Invarianten inv;

    globalsModule::wechsel() = false;
    QCOMPARE(Listen::sperreKurs(modell(), k1), Listen::Sperrwirkung::Freigegeben);
    QCOMPARE(ku(k1, 2), 0);
    QCOMPARE(ku(k1, 5), 0);
    QCOMPARE(ku(pool, 5), 2);
    QVERIFY(Blo(0, pool, s("K1_00")) && Blo(0, pool, s("K1_01")));
    QCOMPARE(ku(k1, 4), 1); // the student in the block stays
    QVERIFY(Blo(5, k1, s("K1_02")));
    QVERIFY(globalsModule::wechsel());
    QCOMPARE(Listen::unplatzierte(modell(), QStringLiteral("Deu")), zeilen({"K1_00", "K1_01"}));
    PRUEFE_MODELL(inv);

    // Any other status stays, and the change flag is set all the same.
    ku(k1, 2) = 1;
    globalsModule::wechsel() = false;
    const Modell vorher = modell();
    QCOMPARE(Listen::sperreKurs(modell(), k1), Listen::Sperrwirkung::Keine);
    QVERIFY(globalsModule::wechsel());
    globalsModule::wechsel() = false;
    QVERIFY(modell() == vorher);
}

// A group without a base course has no pool: a locked course that keeps
// students stays locked rather than leave them nowhere.
void TestFachkurse::freigebenOhnePool()
{
    TestEnv env;
    einFach({2});
    const int k1 = k("Deu1");
    ku(k1, 2) = 2;
    SchAusKur(s("K1_00"), k1);
    modell().kurs(k1).pool = 0;
    QVERIFY(!KursFreigeben(k1));
    QCOMPARE(ku(k1, 2), 2);
    QCOMPARE(ku(k1, 5), 1);
    SchInKurSetz(5, k1, s("K1_00"), k1);
    QVERIFY(KursFreigeben(k1));
    QCOMPARE(ku(k1, 2), 0);
}

void TestFachkurse::schuelerSperren()
{
    TestEnv env;
    faecherJahrgang();
    Listen::sperreSchueler(modell(), s("Frei"), true);
    QCOMPARE(SchNam(s("Frei"), 4), QStringLiteral("2"));
    QVERIFY(Listen::gesperrt(modell(), s("Frei")));
    // A locked student fits nowhere and is moved by nothing.
    QVERIFY(!Listen::SchWechselPruef(modell(), s("Frei"), k("Deu2"), k("Deu1")));
    QVERIFY(Listen::verschiebe(modell(), zeilen({"Frei"}), k("Deu2"), k("Deu1"), true).empty());
    Listen::sperreSchueler(modell(), s("Gesperrt"), false);
    QCOMPARE(SchNam(s("Gesperrt"), 4), QString());
    QVERIFY(Listen::SchWechselPruef(modell(), s("Gesperrt"), k("Deu2"), k("Deu1")));
    // Out of range: nothing, no crash.
    Listen::sperreSchueler(modell(), SchZahl() + 1, true);
    QVERIFY(!Listen::gesperrt(modell(), 0));
}

QTEST_MAIN(TestFachkurse)
#include "tst_fachkurse.moc"
