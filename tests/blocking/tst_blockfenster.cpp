// What the blocking window shows, computed without a window: the block
// counts it opens with, the subjects without courses, its lists and count
// captions, the settings fields and modes.
#include "BlockungsTestHilfe.h"

#include "blocking/BlockFenster.h"

using namespace BlockTest;
using namespace BlockFenster;

class TestBlockFenster : public QObject {
    Q_OBJECT
private slots:
    void blockzahlenBeimOeffnen_data();
    void blockzahlenBeimOeffnen();
    void gespeicherteZahlen();
    void faecherOhneKurse_data();
    void faecherOhneKurse();
    void listen();
    void zaehler();
    void feldwert_data();
    void feldwert();
    void modi_data();
    void modi();
    void ausgeschlosseneFaecher();
};

void TestBlockFenster::blockzahlenBeimOeffnen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<qint64>("bz");   // stored BlockZahl, BlockZahl4, BlockZahlMax4
    QTest::addColumn<qint64>("bz4");
    QTest::addColumn<QVariant>("max4"); // invalid: NULL
    QTest::addColumn<QList<int>>("erwartet"); // BlockZahl, BlockZahl4, BlockZahlMax4, BloZ
    auto row = [](const char *name, int art, qint64 bz, qint64 bz4, QVariant max4, QList<int> e) {
        QTest::newRow(name) << art << bz << bz4 << max4 << e;
    };
    const QVariant null;
    row("area 3, nothing stored", 3, 0, 0, null, {13, 0, 4, 13});
    row("area 3, 11 blocks", 3, 11, 0, null, {11, 0, 4, 11});
    row("area 3, 11 and 3 double", 3, 11, 3, null, {11, 3, 3, 17});
    row("area 3, limit kept", 3, 13, 2, 6, {13, 2, 6, 17});
    // 0 stored is "all blocks", shown as stored, with double blocks or not.
    row("area 3, 0 stored", 3, 0, 0, 0, {13, 0, 0, 13});
    row("area 3, 0 stored with 3 double", 3, 11, 3, 0, {11, 3, 0, 17});
    row("area 3, negative limit", 3, 11, 3, -2, {11, 3, 3, 17});
    row("area 3, negative double", 3, 13, -1, 5, {13, 0, 0, 13});
    row("area 3, too many stored", 3, 20, 9, 12, {13, 4, 8, 21});
    // Area 6 shows what its save stores, as area 3 does.
    row("area 6, 9 blocks", 6, 9, 3, null, {9, 3, 3, 15});
    row("area 6, 0 stored", 6, 9, 0, 0, {9, 0, 0, 9});
    row("area 6, nothing stored", 6, 0, 2, null, {13, 2, 2, 17});
    row("area 1", 1, 9, 3, 5, {2, 0, 0, 2});
    row("area 2", 2, 0, 0, 0, {2, 0, 0, 2});
    row("area 7", 7, 0, 0, 0, {2, 0, 4, 2});
}

void TestBlockFenster::blockzahlenBeimOeffnen()
{
    QFETCH(int, art);
    QFETCH(qint64, bz);
    QFETCH(qint64, bz4);
    QFETCH(QVariant, max4);
    QFETCH(QList<int>, erwartet);
    const Blockzahlen z = beimOeffnen(art, {bz, bz4, max4.isValid() ? std::optional<qint64>(max4.toLongLong()) : std::nullopt});
    QCOMPARE(QList<int>({z.BlockZahl, z.BlockZahl4, z.BlockZahlMax4, z.BloZ}), erwartet);
}

void TestBlockFenster::gespeicherteZahlen()
{
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"BlockZahl", 11}, {"BlockZahl4", 3}});
    Fixture::yearGroup("Q2", "Studienstufe", {{"BlockZahl", 11}, {"BlockZahl4", 3}, {"BlockZahlMax4", 0}});
    const Jahrgang j = Jahrgang::laden("Q1");
    QCOMPARE(j.blockZahl, qint64(11));
    QCOMPARE(j.blockZahl4, qint64(3));
    QVERIFY(!j.blockZahlMax4); // NULL
    QCOMPARE(Jahrgang::laden("Q2").blockZahlMax4, std::optional<qint64>(0));
    QCOMPARE(Jahrgang::laden("Q9").blockZahl, qint64(0));
    // What the window opens with.
    const Blockzahlen z = beimOeffnen(3, {j.blockZahl, j.blockZahl4, j.blockZahlMax4});
    QCOMPARE(QList<int>({z.BlockZahl, z.BlockZahl4, z.BlockZahlMax4}), QList<int>({11, 3, 3}));
    const Jahrgang q2 = Jahrgang::laden("Q2");
    const Blockzahlen alle = beimOeffnen(3, {q2.blockZahl, q2.blockZahl4, q2.blockZahlMax4});
    QCOMPARE(QList<int>({alle.BlockZahl, alle.BlockZahl4, alle.BlockZahlMax4}), QList<int>({11, 3, 0}));
}

void TestBlockFenster::faecherOhneKurse_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("kurse"); // "fach kursNr kind size"
    QTest::addColumn<QStringList>("gefunden");
    QTest::newRow("base course alone, with students") << 1 << QStringList {"Fra 0 WP12 5"} << QStringList {"Fra"};
    QTest::newRow("base course alone, empty") << 1 << QStringList {"Fra 0 WP12 0"} << QStringList {};
    QTest::newRow("no row") << 1 << QStringList {} << QStringList {};
    QTest::newRow("base course and a course") << 1 << QStringList {"Fra 0 WP12 5", "Fra 1 WP12 0"} << QStringList {};
    QTest::newRow("row without kind") << 1 << QStringList {"Fra 0 - 5"} << QStringList {};
    QTest::newRow("area 3, raised level without courses")
        << 3 << QStringList {"Fra 0 K 3", "Fra 1 K 3", "Fra 0 eA 4"} << QStringList {"Fra"};
    QTest::newRow("area 3, both levels with courses")
        << 3 << QStringList {"Fra 0 K 3", "Fra 1 K 3", "Fra 0 eA 4", "Fra 1 eA 0"} << QStringList {};
    // Every subject is examined, not only up to the first found.
    QTest::newRow("two subjects") << 1 << QStringList {"Fra 0 WP12 5", "Lat 0 WP12 2"} << QStringList {"Fra", "Lat"};
}

void TestBlockFenster::faecherOhneKurse()
{
    QFETCH(int, art);
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, gefunden);
    TestEnv env;
    for (const QString &kurs : kurse) {
        const QStringList f = kurs.split(' ');
        Fixture::course("Q1", art, f[0], f[1], f[2] == "-" ? QString() : f[2], 0, 2, {{"KursSchZ", f[3].toInt()}});
    }
    // Another year group's and another area's rows play no part.
    Fixture::course("Q2", art, "Fra", "0", "K", 0, 2, {{"KursSchZ", 9}});
    Fixture::course("Q1", 2, "Fra", "0", "WP34", 0, 2, {{"KursSchZ", 9}});
    QCOMPARE(BlockFenster::faecherOhneKurse("Q1", art, {"Fra", "Lat", "Bio"}), gefunden);
    if (!gefunden.isEmpty())
        // In the Studienstufe it names where eA courses are set up: the
        // menu's course window has no eA fields.
        QCOMPARE(meldungOhneKurse(gefunden, art),
                 QStringLiteral("Achtung! Eine Blockung darf nicht gespeichert werden!!!\n\nEs gibt Fächer ( ")
                     + gefunden.join(' ')
                     + ") außerhalb der Profile, für die noch keine Kurse eingerichtet wurden, aber Schülerwahlen "
                       "vorliegen. Bitte zuerst Kurse einrichten."
                     + (art == 3 ? QStringLiteral(" Die eA-Kurse der Studienstufe werden im Startfenster unter "
                                                  "„Kurse einrichten“ eingerichtet.")
                                 : QString()));
}

void TestBlockFenster::listen()
{
    TestEnv env;
    kleinerJahrgang();
    const Modell &m = modell();

    const std::vector<FachZeile> faecher = fachListe(m, QString());
    QCOMPARE(int(faecher.size()), 3);
    QCOMPARE(faecher[2].code, QStringLiteral("Eng"));
    QCOMPARE(faecher[2].offeneKurse, 1);
    QCOMPARE(faecher[2].unplatziert, 3); // Anna, Cem in the pool; Emil in Eng3's own row
    QCOMPARE(faecher[0].unplatziert, 1); // Ben
    QCOMPARE(unplatzierte(m, "Eng"), std::vector<int>({s("Anna"), s("Cem"), s("Emil")}));
    // "nicht gesetzt:" lists them only once Eng3 has its block; Mat has
    // every course placed and lists Dora.
    QVERIFY(nichtGesetzt(m, "Eng", QString()).empty());
    QCOMPARE(nichtGesetzt(m, "Mat", QString()), std::vector<int>({s("Dora")}));
    QVERIFY(nichtGesetzt(m, QString(), QString()).empty());

    const auto bloecke = blockListen(m);
    QCOMPARE(int(bloecke[13].size()), 2); // half block 1a: Deu3, Mat2
    QCOMPARE(bloecke[13][0].label, QStringLiteral("Deu3"));
    QCOMPARE(bloecke[13][1].k, k("Mat2"));
    QVERIFY(bloecke[5].empty());

    const std::vector<KursZeile> alle = kursListe(m, Alle);
    QCOMPARE(int(alle.size()), 8); // no base course
    QCOMPARE(alle[6].marke, QStringLiteral("x"));
    QCOMPARE(kursListe(m, NichtGeblockt).front().label, QStringLiteral("Eng3"));
    QCOMPARE(int(kursListe(m, VierStunden).size()), 1);
    QVERIFY(kursListe(m, 9).empty());
    QCOMPARE(filterNamen(true).size(), 4);
    QCOMPARE(filterNamen(false).last(), QStringLiteral("erhöhtes Niveau"));

    QCOMPARE(schuelerWahl(m, s("Dora")), QStringLiteral("V Dora\n Deu Mat Eng"));
}

void TestBlockFenster::zaehler()
{
    // A course in double block 2 with 20 students, one in "2a" with 15,
    // one in "2b" with 12: the left count 35, the right 32; block 7 with
    // 25 and 0.
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@2", "Deu2@16", "Deu3@17", "Mat0", "Mat1@7", "Mat2@7"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < 20; ++i)
        a.schueler(QStringLiteral("D%1").arg(i), {"Deu1", i < 15 ? "Mat1" : "Mat0"});
    for (int i = 0; i < 15; ++i)
        a.schueler(QStringLiteral("A%1").arg(i), {"Deu2", i < 10 ? "Mat1" : "Mat0"});
    for (int i = 0; i < 12; ++i)
        a.schueler(QStringLiteral("B%1").arg(i), {"Deu3"});
    a.lade(13, 4);
    const Modell &m = modell();
    QCOMPARE(m.blockLast(2), 20);
    QCOMPARE(m.SchBl(1), 35);
    QCOMPARE(m.SchBl(16), 32);
    QCOMPARE(m.SchBl(6), 25);
    QCOMPARE(m.SchBl(0), 0);
    // The searches read a half "a" from the left label of its double block.
    QCOMPARE(m.SchBlVonBlock(16), 35);
    QCOMPARE(m.SchBlVonBlock(17), 32);
    QCOMPARE(m.SchBlVonBlock(2), 35);
    QCOMPARE(m.SchBlVonBlock(7), 25);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.SchBl(15));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, m.SchBl(21));
}

void TestBlockFenster::feldwert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hoechstens");
    QTest::addColumn<int>("erwartet"); // -1 refused
    QTest::newRow("plain") << "7" << 13 << 7;
    QTest::newRow("capped") << "15" << 13 << 13;
    QTest::newRow("fraction") << "2.7" << 4 << 2;
    QTest::newRow("blank around") << " 3 " << 8 << 3;
    QTest::newRow("leading number") << "5x" << 8 << 5;
    QTest::newRow("empty") << "" << 13 << -1;
    QTest::newRow("letters") << "ab" << 13 << -1;
    QTest::newRow("negative") << "-3" << 13 << -1;
    QTest::newRow("minus alone") << "-" << 4 << -1;
}

void TestBlockFenster::feldwert()
{
    QFETCH(QString, text);
    QFETCH(int, hoechstens);
    QFETCH(int, erwartet);
    QCOMPARE(feldWert(text, 0, hoechstens).value_or(-1), erwartet);
    // The whole-block count takes no 0 either.
    QCOMPARE(feldWert("0", 1, 13).has_value(), false);
    QCOMPARE(feldWert("0", 0, 4).value_or(-1), 0);
}

void TestBlockFenster::modi_data()
{
    QTest::addColumn<int>("schalter");
    QTest::addColumn<int>("art");
    QTest::addColumn<QList<int>>("zahlen");   // BlockZahl, BlockZahl4, BlockZahlMax4
    // st4, BloZ, filter, box shown, highest block of "Einzelkurse"
    QTest::addColumn<QList<int>>("erwartet");
    QTest::newRow("4-hour, double blocks") << 2 << 3 << QList<int> {13, 3, 5} << QList<int> {1, 3, 4, 1, 5};
    QTest::newRow("4-hour, limit") << 2 << 3 << QList<int> {13, 0, 5} << QList<int> {1, 5, 4, 1, 5};
    QTest::newRow("4-hour, limit below the double blocks") << 2 << 3 << QList<int> {13, 4, 2}
                                                           << QList<int> {1, 4, 4, 1, 4};
    QTest::newRow("4-hour, neither") << 2 << 3 << QList<int> {11, 0, 0} << QList<int> {1, 11, 4, 1, 11};
    QTest::newRow("all, 4 double blocks") << 0 << 3 << QList<int> {13, 4, 0} << QList<int> {0, 21, 0, 1, 21};
    QTest::newRow("all, 11 blocks") << 0 << 3 << QList<int> {11, 0, 0} << QList<int> {0, 13, 0, 1, 13};
    QTest::newRow("2-hour") << 1 << 3 << QList<int> {13, 2, 0} << QList<int> {2, 17, 5, 0, 17};
    QTest::newRow("raised level, area 1") << 3 << 1 << QList<int> {2, 0, 0} << QList<int> {3, 13, 6, 0, 2};
    QTest::newRow("raised level, limit above the double blocks") << 3 << 3 << QList<int> {13, 2, 6}
                                                                 << QList<int> {3, 17, 6, 1, 6};
}

void TestBlockFenster::modi()
{
    QFETCH(int, schalter);
    QFETCH(int, art);
    QFETCH(QList<int>, zahlen);
    QFETCH(QList<int>, erwartet);
    const Modus m = modus(schalter, art, zahlen[0], zahlen[1], zahlen[2]);
    QCOMPARE(QList<int>({m.st4, m.BloZ, m.filter, int(m.rahmen4a),
                         einzelkursBloZ(m.st4, m.BloZ, zahlen[0], zahlen[1], zahlen[2])}),
             erwartet);
    // The switch that shows the mode, and the mode's filter.
    QCOMPARE(schalterFuerModus(m.st4), schalter);
    QCOMPARE(filterFuerModus(m.st4), m.filter);
}

void TestBlockFenster::ausgeschlosseneFaecher()
{
    TestEnv env;
    kleinerJahrgang();
    // A subject named in the box counts no unplaced course, whatever the
    // case; its unplaced students still count.
    const std::vector<FachZeile> z = fachListe(modell(), QStringLiteral("Bio, ENG"));
    QCOMPARE(z[2].offeneKurse, 0);
    QCOMPARE(z[2].unplatziert, 3);
    QVERIFY(offeneKurse(modell(), "Eng", "Bio, ENG").empty());
    QCOMPARE(nichtGesetzt(modell(), "Eng", "Bio, ENG").size(), std::size_t(3));
    // Clicking into the box with courses selected takes their codes.
    QCOMPARE(ohneFachAusAuswahl("Bio", {"Deu1", "DEU2", "Mat1"}), QStringLiteral("Deu, Mat"));
    QCOMPARE(ohneFachAusAuswahl("Bio", {}), QStringLiteral("Bio"));
}

QTEST_MAIN(TestBlockFenster)
#include "tst_blockfenster.moc"
