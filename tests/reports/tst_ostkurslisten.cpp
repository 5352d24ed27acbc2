// The block list, the course lists of a subject and the courses block by
// block of the upper-secondary evaluation window.
#include "support/TestEnv.h"

#include "reports/OStBlockung.h"
#include "reports/OStHilfe.h"
#include "reports/OStKurslisten.h"

#include <QtTest>

using namespace OStAuswertung;
using namespace OStHilfe;

class TestOStKurslisten : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void blocktabelle_data();
    void blocktabelle();
    void blocklisteSpalten_data();
    void blocklisteSpalten();
    void blocklisteLiest();

    void fachlisteArtenUndNichtGesetzt();
    void fachlisteZeilenUndSeiten();

    void blockbereich_data();
    void blockbereich();
    void halbbloeckeEinmal();
    void blockweiseBaender();

private:
    std::unique_ptr<TestEnv> env;
};

void TestOStKurslisten::init()
{
    env = std::make_unique<TestEnv>();
    jahrgang();
}

void TestOStKurslisten::cleanup() { env.reset(); }

// ---- 25.101 ----

static std::vector<Blockung::Kurs> kurseIn(const QList<QVariant> &bloecke, qint64 groesse = 2)
{
    std::vector<Blockung::Kurs> k;
    int n = 0;
    for (const QVariant &b : bloecke)
        k.push_back({b, QStringLiteral("F%1").arg(++n), QStringLiteral("1"), QStringLiteral("L"), groesse});
    return k;
}

static QStringList eintraege(const std::vector<Blockung::Eintrag> &t)
{
    QStringList out;
    for (const Blockung::Eintrag &e : t)
        out << QStringLiteral("%1:%2:%3").arg(e.block).arg(e.zeilen.size()).arg(e.summe);
    return out;
}

void TestOStKurslisten::blocktabelle_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QList<QVariant>>("bloecke");
    QTest::addColumn<QStringList>("erwartet"); // block:courses:total

    QTest::newRow("Z 0: whole blocks with courses, ascending") << 0 << QList<QVariant> {3, 7, 7, 12}
                                                                << QStringList {"3:1:2", "7:2:4", "12:1:2"};
    QTest::newRow("Z 4: each double block with its halves, empty too")
        << 4 << QList<QVariant> {1, 15, 5}
        << QStringList {"1:1:2", "14:0:0", "15:1:2", "2:0:0", "16:0:0", "17:0:0", "3:0:0", "18:0:0",
                        "19:0:0", "4:0:0", "20:0:0", "21:0:0", "5:1:2"};
    // The faults: a half block above Z landed under another block's heading
    // and total; Z above 4 wrote past the table; a block above 21 too.
    QTest::newRow("half block above Z has its own entry") << 2 << QList<QVariant> {6, 18, 19, 18}
                                                          << QStringList {"1:0:0", "14:0:0", "15:0:0", "2:0:0", "16:0:0", "17:0:0",
                                                                          "6:1:2", "18:2:4", "19:1:2"};
    QTest::newRow("Z stored as 7 is 4") << 7 << QList<QVariant> {21} << QStringList {
        "1:0:0", "14:0:0", "15:0:0", "2:0:0", "16:0:0", "17:0:0", "3:0:0", "18:0:0", "19:0:0", "4:0:0", "20:0:0", "21:1:2"};
    QTest::newRow("block 25, 0, empty, negative, text: not placed")
        << 0 << QList<QVariant> {25, 0, QString(), -3, "x", " 9 ", "2.7"} << QStringList {"2:1:2", "9:1:2"};
}

void TestOStKurslisten::blocktabelle()
{
    QFETCH(int, z);
    QFETCH(QList<QVariant>, bloecke);
    QFETCH(QStringList, erwartet);
    std::vector<Blockung::Kurs> kurse = kurseIn(bloecke);
    // Sorted by block as the query reads them.
    std::stable_sort(kurse.begin(), kurse.end(),
                     [](const Blockung::Kurs &a, const Blockung::Kurs &b) { return a.block.toInt() < b.block.toInt(); });
    QCOMPARE(eintraege(Blockung::tabelle(Blockung::doppelbloecke(z), kurse)), erwartet);
}

void TestOStKurslisten::blocklisteSpalten_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<qint64>>("spalten");
    QTest::addColumn<qint64>("zeile");
    QTest::newRow("10: three of 168") << 10 << QList<qint64> {20, 198, 376} << qint64(12);
    QTest::newRow("9: four of 123") << 9 << QList<qint64> {20, 153, 286, 419} << qint64(10);
}

void TestOStKurslisten::blocklisteSpalten()
{
    QFETCH(int, size);
    QFETCH(QList<qint64>, spalten);
    QFETCH(qint64, zeile);
    const Drucken::Spaltenraster r = Blockung::raster(size, 595);
    QCOMPARE(r.spaltenbreite, spalten.size() == 3 ? 168 : 123);
    Blockung::Daten d;
    d.jahrgang = "Q1";
    d.stufe = "St";
    d.kurseGefunden = true;
    // Z 4, every block with one course but 1a: its column stays empty.
    QList<QVariant> bloecke;
    for (int b = 1; b <= 21; ++b)
        if (b != 14)
            bloecke << b;
    std::vector<Blockung::Kurs> kurse = kurseIn(bloecke);
    std::stable_sort(kurse.begin(), kurse.end(),
                     [](const Blockung::Kurs &a, const Blockung::Kurs &b) { return a.block.toInt() < b.block.toInt(); });
    d.eintraege = Blockung::tabelle(4, kurse);
    const Drucken::Seite s = seite(595, 842);
    const Drucken::Plan plan = Blockung::plane(d, size, s);
    QList<qint64> xs;
    for (const QString &name : QStringList {"Block 1", "Block 1a", "Block 1b", "Block 2"})
        if (!texte(plan, name).isEmpty()) {
            const Schritt h = texte(plan, name)[0];
            if (h.y == 3 * zeile + 20)
                xs << h.x;
        }
    // Size 10: 1, (1a empty), 1b in the first row; size 9: 1, 1b, 2.
    QCOMPARE(xs, spalten.size() == 3 ? QList<qint64>({20, 376}) : QList<qint64>({20, 286, 419}));
    QVERIFY(texte(plan, "Block 1a").isEmpty());
    QCOMPARE(text(plan, "Blockung").y, qint64(20));
    QCOMPARE(ausserhalb(plan, s), QString());
}

void TestOStKurslisten::blocklisteLiest()
{
    Db::exec("UPDATE Jahrgaenge SET BlockZahl4 = 7 WHERE Jahrgang = 'Q1'");
    // 19 courses in block 5: the fault dropped all after the 18th.
    for (int i = 1; i <= 19; ++i)
        Fixture::course("Q1", 3, "Deu", QString::number(i), i == 1 ? "eA" : "K", 5, 3, {{"KursSchZ", i}, {"LehrerKuerzel", "MUE"}});
    Fixture::course("Q1", 3, "Mat", "1", "K", 0, 3, {{"KursSchZ", 4}});   // not placed
    Fixture::course("Q1", 7, "Fus", "1", "S", 5, 3, {{"KursSchZ", 4}});   // another area
    const Blockung::Daten d = Blockung::lade("Q1", 3, "St");
    QVERIFY(d.kurseGefunden);
    QCOMPARE(int(d.eintraege.size()), 13); // 4 x 3 fixed, block 5
    const Blockung::Eintrag &e = d.eintraege.back();
    QCOMPARE(e.block, 5);
    QCOMPARE(e.zeilen.size(), 19);
    QCOMPARE(e.summe, qint64(190));
    QCOMPARE(e.zeilen.first(), QString(" DEUTSCH 1 (MUE) 1"));
    // Long lists go on over pages, the heading again on each.
    const Drucken::Seite s = seite(595, 400);
    const Drucken::Plan plan = Blockung::plane(d, 10, s);
    QVERIFY(seiten(plan) >= 2);
    QCOMPARE(texte(plan, "Blockung").size(), seiten(plan));
    QCOMPARE(ausserhalb(plan, s), QString());
    // No course of the area at all: an empty page.
    QVERIFY(Blockung::plane(Blockung::lade("Q1", 6, "St"), 10, s).schritte().empty());
}

// ---- 25.102 ----

void TestOStKurslisten::fachlisteArtenUndNichtGesetzt()
{
    const qint64 a = Fixture::student("Q1", "Adam", "Anna", "11a");
    const qint64 b = Fixture::student("Q1", "von Bach", "Bea", "11b");
    const qint64 c = Fixture::student("Q1", "Bach", "Cem", "");
    // Stored S, P, eA, K: printed K, eA, P, S.
    struct K {
        const char *art, *nr, *lehrer;
        int area;
    };
    for (const K &k : {K {"S", "1", "", 7}, K {"P", "1", "PPP", 8}, K {"eA", "2", "EEE", 3}, K {"K", "0", "", 3},
                       K {"K", "1", "KKK", 6}, K {"K", "2", "", 3}}) {
        const qint64 kurs = Fixture::course("Q1", k.area, "Deu", k.nr, k.art, 0, 3, {{"LehrerKuerzel", k.lehrer}});
        if (QString(k.nr) != "2" || QString(k.art) == "eA")
            for (qint64 s : {a, b, c})
                Fixture::membership(s, kurs, "Q1", k.area);
    }
    const Kurslisten::FachDaten d = Kurslisten::ladeFach("Q1", "Deu", "St", {"Fus"});
    QStringList kurse;
    for (const KursUebersicht::Kurs &k : d.kurse)
        kurse << k.kursArt + "/" + k.kursNr;
    // Deu K 2 has no member: not collected.
    QCOMPARE(kurse, QStringList({"K/0", "K/1", "eA/2", "P/1", "S/1"}));
    // German name order: "von Bach" under B, before Bach, Cem by first name.
    QCOMPARE(d.kurse[0].members, QStringList({"Adam, Anna(11a)", "v.Bach, Bea(11b)", "Bach, Cem()"}));
    QCOMPARE(d.fachname, QString("Deutsch"));
    QVERIFY(Kurslisten::ladeFach("Q1", "", "St", {}).kurse.empty());

    const Drucken::Plan plan = Kurslisten::planeFach(d, 10, seite(595, 842));
    QCOMPARE(text(plan, "nicht gesetzt").x, qint64(20));
    QCOMPARE(texte(plan, "Deu 1").size(), 3); // K, P and S course 1
    QCOMPARE(texte(plan, "Deu 1")[0].x, qint64(155));
    QCOMPARE(text(plan, "(KKK)").x, qint64(280));
    QCOMPARE(text(plan, "DEU 2").x, qint64(290));
    QCOMPARE(texte(plan, "Fach Deutsch").size(), 2); // four courses, then one
    QCOMPARE(texte(plan, "Fach Deutsch")[0].y, qint64(32));
    QCOMPARE(texte(plan, "St - Jahrgang Q1")[0].y, qint64(32));
    QCOMPARE(texte(plan, "3.Bach, Cem").size(), 5);
    QCOMPARE(texte(plan, "2.v.Bach, Bea").size(), 5);
    QCOMPARE(texte(plan, "11a").size(), 5);
    QVERIFY(texte(plan, "()").isEmpty()); // no teacher, no brackets
}

static Kurslisten::FachDaten kurse(int anzahl, int mitglieder)
{
    Kurslisten::FachDaten d;
    d.fachname = "Deutsch";
    for (int i = 1; i <= anzahl; ++i) {
        KursUebersicht::Kurs k;
        k.fach = "Deu";
        k.kursArt = "K";
        k.kursNr = QString::number(i);
        for (int m = 1; m <= mitglieder; ++m)
            k.members << QString("Name%1, Vor(11a)").arg(m);
        d.kurse.push_back(k);
    }
    return d;
}

void TestOStKurslisten::fachlisteZeilenUndSeiten()
{
    const Drucken::Seite s = seite(595, 842);
    // Six courses at size 10: a row of four and one of two, each with its
    // own heading; at size 9 five and one; at 12 three and three.
    for (const auto &[size, erwartet] : std::vector<std::pair<int, int>> {{10, 2}, {9, 2}, {12, 2}, {11, 2}}) {
        const Drucken::Plan plan = Kurslisten::planeFach(kurse(6, 3), size, s);
        QCOMPARE(texte(plan, "Fach Deutsch").size(), erwartet);
    }
    const Drucken::Plan zehn = Kurslisten::planeFach(kurse(6, 3), 10, s);
    QCOMPARE(text(zehn, "Deu 5").x, qint64(20));
    QCOMPARE(text(zehn, "Deu 6").x, qint64(155));
    QCOMPARE(text(zehn, "Deu 5").y, qint64(text(zehn, "Deu 1").y + 8 * 12));
    // 80 members: the row goes on on the next page under its headings.
    const Drucken::Plan lang = Kurslisten::planeFach(kurse(2, 80), 10, s);
    QCOMPARE(seiten(lang), 2);
    QCOMPARE(texte(lang, "Fach Deutsch").size(), 2);
    QCOMPARE(texte(lang, "80.Name80, Vor").size(), 2);
    QCOMPARE(texte(lang, "80.Name80, Vor")[0].seite, 1);
    QCOMPARE(ausserhalb(lang, s), QString());
}

// ---- 25.103 ----

void TestOStKurslisten::blockbereich_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::newRow("empty") << "" << "" << 1 << 13;
    QTest::newRow("0") << "0" << "0" << 1 << 13;
    QTest::newRow("-2") << "-2" << "" << 2 << 13;
    QTest::newRow("2.9") << "2.9" << "4.5" << 2 << 4;
    QTest::newRow("x") << "x" << "3x" << 1 << 3;
    QTest::newRow("5 to 3") << "5" << "3" << 3 << 5;
    // The fault: a huge To overran the sequence and queried every number.
    QTest::newRow("999999") << "3" << "999999" << 3 << 21;
    QTest::newRow("both huge") << "50" << "70" << 21 << 21;
}

void TestOStKurslisten::blockbereich()
{
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(int, a);
    QFETCH(int, b);
    QCOMPARE(Kurslisten::bereich(von, bis), (Kurslisten::Bereich {a, b}));
}

void TestOStKurslisten::halbbloeckeEinmal()
{
    const auto mitKursen = [](int b) { return b == 14 || b == 17 || b == 20; };
    QCOMPARE(Kurslisten::bloecke({1, 4}, mitKursen), std::vector<int>({1, 14, 2, 17, 3, 4, 20}));
    QCOMPARE(Kurslisten::bloecke({5, 6}, mitKursen), std::vector<int>({5, 6}));
    // Up to 21: the half blocks once, after their double block.
    const std::vector<int> alle = Kurslisten::bloecke({1, 21}, mitKursen);
    QCOMPARE(int(alle.size()), 21);
    QCOMPARE(alle[1], 14);
    QCOMPARE(std::count(alle.begin(), alle.end(), 14), 1);
    QCOMPARE(Kurslisten::blockname(5), QString("05"));
    QCOMPARE(Kurslisten::blockname(17), QString("2b"));
}

void TestOStKurslisten::blockweiseBaender()
{
    const qint64 s = Fixture::student("Q1", "Adam", "Anna", "11a");
    // Block 5: five courses at size 10 (four to a band); block 15 (1b): one
    // course; a sports course in block 1 is a half-year, not a block.
    for (int i = 1; i <= 5; ++i)
        Fixture::membership(s, Fixture::course("Q1", 3, "Mat", QString::number(i), i == 1 ? "eA" : "K", 5, 3), "Q1", 3);
    Fixture::course("Q1", 3, "Deu", "1", "K", 15, 3, {{"LehrerKuerzel", "MUE"}});
    Fixture::course("Q1", 7, "Fus", "1", "S", 1, 2);
    const Kurslisten::BlockDaten d = Kurslisten::ladeBloecke("Q1", Kurslisten::bereich("", ""), "St");
    QStringList bloecke;
    for (const KursUebersicht::Kurs &k : d.kurse)
        bloecke << QString::number(k.block);
    QCOMPARE(bloecke, QStringList({"15", "5", "5", "5", "5", "5"}));

    const Drucken::Seite seite10 = seite(595, 842);
    const Drucken::Plan plan = Kurslisten::planeBloecke(d, 10, seite10);
    QCOMPARE(text(plan, "Block 1b").y, qint64(2 * 12 + 20));
    QCOMPARE(texte(plan, "Block 05").size(), 2); // N + 1 courses: two bands
    QCOMPARE(text(plan, "MAT 1 ").x, qint64(20));
    QCOMPARE(text(plan, "(MUE)").x, qint64(145));
    QCOMPARE(texte(plan, "()").size(), 5); // no teacher: empty brackets
    QCOMPARE(texte(plan, "1.").size(), 1); // Deu 1 has no member: two numbered lines
    QCOMPARE(texte(plan, "2.").size(), 1);
    QCOMPARE(ausserhalb(plan, seite10), QString());
}

QTEST_MAIN(TestOStKurslisten)
#include "tst_ostkurslisten.moc"
