// The subject blocking: candidate blocks, the ranking, the proposal list,
// the evaluation, the search on a hand-checked subject and on generated
// year groups (against the step-by-step form), the choice of a subject and
// applying a proposal.
#include "FachblockungsFixture.h"
#include "FachsucheWoertlich.h"
#include "JahrgangsGenerator.h"

using namespace BlockTest;

namespace {

QStringList texte(const Rangliste &r)
{
    QStringList out;
    for (const Vorschlag &v : r)
        out << QStringLiteral("%1 (%2)").arg(v.text).arg(v.probleme);
    return out;
}

Rangliste rangliste(const QStringList &zeilen)
{
    // "text (count)"
    Rangliste out;
    for (const QString &z : zeilen) {
        const int auf = int(z.lastIndexOf(QLatin1Char('(')));
        out.push_back({z.left(auf - 1), z.mid(auf + 1).chopped(1).toInt()});
    }
    return out;
}

// A subject Bio with a pool of 'pool' students of whom 'frei' are free in
// block 3 (the others sit in Deu1 there), four unplaced courses.
void poolJahrgang(int pool, int frei)
{
    Aufbau a;
    for (const char *c : {"Bio0", "Bio1", "Bio2", "Bio3", "Deu0", "Deu1@3", "Deu2@6"})
        a.kurs(QString::fromLatin1(c));
    for (int i = 0; i < pool; ++i)
        a.schueler(QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0')),
                   {QStringLiteral("Bio0"), i < frei ? QStringLiteral("Deu2") : QStringLiteral("Deu1")});
    a.lade(6, 0);
}

std::vector<int> pool()
{
    std::vector<int> p(1, 0);
    for (int s = 1; s <= SchZahl(); ++s)
        if (Blo(0, k("Bio0"), s))
            p.push_back(s);
    p[0] = int(p.size()) - 1;
    return p;
}

std::vector<int> leer(std::initializer_list<int> b)
{
    std::vector<int> out(1, int(b.size()));
    out.insert(out.end(), b);
    return out;
}

} // namespace

class TestFachblockung : public QObject {
    Q_OBJECT
private slots:
    void kandidaten_data();
    void kandidaten();
    void rangliste80();
    void vorschlagsliste();
    void markenEntfernen_data();
    void markenEntfernen();
    void schwelleL_data();
    void schwelleL();
    void ergaenzung();
    void handgerechnet_data();
    void handgerechnet();
    void grenzen();
    void siebenKurse();
    void wieSchrittFuerSchritt_data();
    void wieSchrittFuerSchritt();
    void fachWaehlen();
    void fachWaehlenFaelle();
    void setzen();
    void kurzerVorschlagLaesstUngenanntenKursLeer();
    void gesperrterKursBleibt();
};

void TestFachblockung::kandidaten_data()
{
    QTest::addColumn<int>("st4");
    QTest::addColumn<bool>("st4Fach");
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("Z4");
    QTest::addColumn<int>("M");
    QTest::addColumn<QList<int>>("bloecke");
    const QList<int> zwei134 {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    QTest::newRow("2-hour, 13 blocks, 4 double: 17") << 2 << false << 13 << 4 << 0 << zwei134;
    QTest::newRow("2-hour mode ignores a 4-hour subject") << 2 << true << 13 << 4 << 3 << zwei134;
    QTest::newRow("2-hour without double blocks") << 2 << false << 6 << 0 << 0 << QList<int> {1, 2, 3, 4, 5, 6};
    QTest::newRow("4-hour, limit within the double blocks") << 1 << false << 13 << 4 << 3 << QList<int> {1, 2, 3, 4};
    QTest::newRow("4-hour, limit above them") << 1 << false << 13 << 4 << 6 << QList<int> {1, 2, 3, 4, 5, 6};
    QTest::newRow("4-hour, no double blocks, no limit") << 1 << false << 9 << 0 << 0
                                                        << QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("all, 4-hour subject, limit 3") << 0 << true << 13 << 4 << 3 << QList<int> {1, 2, 3};
    QTest::newRow("all, 4-hour subject, no limit") << 0 << true << 5 << 2 << 0 << QList<int> {1, 2, 3, 4, 5};
    QTest::newRow("all, 2-hour subject") << 0 << false << 8 << 2 << 3 << QList<int> {3, 4, 5, 6, 7, 8, 14, 15, 16, 17};
    QTest::newRow("raised level") << 3 << true << 13 << 1 << 3
                                  << QList<int> {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
}

void TestFachblockung::kandidaten()
{
    QFETCH(int, st4);
    QFETCH(bool, st4Fach);
    QFETCH(int, Z);
    QFETCH(int, Z4);
    QFETCH(int, M);
    QFETCH(QList<int>, bloecke);
    TestEnv env;
    BlockZahl() = Z;
    BlockZahl4() = Z4;
    const std::vector<int> b = BloeckeFach(Fachmodus {st4, st4Fach, M, false});
    QCOMPARE(QList<int>(b.begin(), b.end()), bloecke);
}

void TestFachblockung::rangliste80()
{
    Rangliste r;
    QVERIFY(SuchBloeckeFertig(QStringLiteral("3-5"), 1, r));
    QVERIFY(SuchBloeckeFertig(QStringLiteral("3-6"), 1, r));
    QVERIFY(SuchBloeckeFertig(QStringLiteral("4-5"), 0, r));
    QVERIFY(SuchBloeckeFertig(QStringLiteral("4-6"), 1, r));
    QVERIFY(!SuchBloeckeFertig(QStringLiteral("viel"), 100, r));
    // Equal counts keep the order in which they were found.
    QCOMPARE(texte(r), QStringList({"4-5 (0)", "3-5 (1)", "3-6 (1)", "4-6 (1)"}));

    // 78 clean ones, then 5 lands in row 79 and 3 pushes it to row 80.
    r.clear();
    for (int i = 0; i < 78; ++i)
        SuchBloeckeFertig(QString::number(i), 0, r);
    QVERIFY(SuchBloeckeFertig(QStringLiteral("fuenf"), 5, r));
    QVERIFY(SuchBloeckeFertig(QStringLiteral("drei"), 3, r));
    QCOMPARE(int(r.size()), 80);
    QCOMPARE(r[78].text, QStringLiteral("drei"));
    QCOMPARE(r[79].text, QStringLiteral("fuenf"));
    // No better than row 79: not kept, although row 80 holds more.
    QVERIFY(!SuchBloeckeFertig(QStringLiteral("vier"), 4, r));
    QVERIFY(!SuchBloeckeFertig(QStringLiteral("auch drei"), 3, r));
    // Better: before the first greater count; the old row 80 is dropped.
    QVERIFY(SuchBloeckeFertig(QStringLiteral("zwei"), 2, r));
    QCOMPARE(int(r.size()), 80);
    QCOMPARE(r[78].text, QStringLiteral("zwei"));
    QCOMPARE(r[79].text, QStringLiteral("drei"));

    // Row 80 is reached only by being pushed down, even when it is free.
    r.clear();
    for (int i = 0; i < 79; ++i)
        SuchBloeckeFertig(QString::number(i), 1, r);
    QVERIFY(!kommtInRangliste(1, r));
    QVERIFY(!SuchBloeckeFertig(QStringLiteral("spaet"), 1, r));
    QCOMPARE(int(r.size()), 79);
    QVERIFY(SuchBloeckeFertig(QStringLiteral("null"), 0, r));
    QCOMPARE(int(r.size()), 80);
    QCOMPARE(r[0].text, QStringLiteral("null"));
}

void TestFachblockung::vorschlagsliste()
{
    const Rangliste r = rangliste({"2-5 (0)", "2-9 ? (0)", "3-5 (0)", "3-9 (2)", "4-5 ? ? (1)"});
    QCOMPARE(texte(FachVorschlag(r)), QStringList({"2-5 (0)", "3-5 (0)", "2-9 ? (0)", "3-9 (2)", "4-5 ? ? (1)"}));
    QCOMPARE(saubereVorschlaege(r), QStringList({"2-5", "3-5"}));
    QCOMPARE(texte(FachVorschlag({})), QStringList());

    // Only the first 150 entries are looked at.
    Rangliste lang;
    for (int i = 1; i <= 160; ++i)
        lang.push_back({QString::number(i), i % 2});
    const Rangliste l = FachVorschlag(lang);
    QCOMPARE(int(l.size()), 150);
    QCOMPARE(l[74].text, QStringLiteral("150")); // the last clean one
    QCOMPARE(l[75].text, QStringLiteral("1"));
    QCOMPARE(saubereVorschlaege(lang).size(), 75);
    QCOMPARE(saubereVorschlaege(lang).last(), QStringLiteral("150"));
}

void TestFachblockung::markenEntfernen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("two marks") << "3-1a ? ?" << QStringList {"3", "1a"};
    QTest::newRow("plain") << "5-9-11" << QStringList {"5", "9", "11"};
    QTest::newRow("blanks and empty fields") << " 5 --9 ?  " << QStringList {"5", "9"};
    QTest::newRow("not a proposal") << "Zu viele Kurse!" << QStringList {"Zu viele Kurse!"};
    QTest::newRow("eight names kept") << "1-2-3-4-5-6-7-8-9" << QStringList {"1", "2", "3", "4", "5", "6", "7", "8"};
    QTest::newRow("empty") << "" << QStringList {};
}

void TestFachblockung::markenEntfernen()
{
    QFETCH(QString, text);
    QFETCH(QStringList, namen);
    QCOMPARE(vorschlagBloecke(text), namen);
}

void TestFachblockung::schwelleL_data()
{
    // L = 0.8 m / n, or 2 when m / n < 15; a rated block with fewer than L
    // free pool students is marked.
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("frei");
    QTest::addColumn<bool>("markiert");
    QTest::newRow("m 60, n 3: L 16, 16 free") << 60 << 3 << 16 << false;
    QTest::newRow("m 60, n 3: L 16, 15 free") << 60 << 3 << 15 << true;
    QTest::newRow("m 45, n 3: m/n = 15 gives L 12, 12 free") << 45 << 3 << 12 << false;
    QTest::newRow("m 45, n 3: 11 free") << 45 << 3 << 11 << true;
    QTest::newRow("m 29, n 2: 14.5 gives L 2, 2 free") << 29 << 2 << 2 << false;
    QTest::newRow("m 29, n 2: 1 free") << 29 << 2 << 1 << true;
}

void TestFachblockung::schwelleL()
{
    QFETCH(int, m);
    QFETCH(int, n);
    QFETCH(int, frei);
    QFETCH(bool, markiert);
    TestEnv env;
    poolJahrgang(m, frei);
    // Block 3 is busy (Deu1); one problem student, so the row is rated but
    // not completed; block 5 is empty and never rated.
    Rangliste r = rangliste({"3-5 (1)"});
    modell().BewerteVorschlag(r, pool(), n, leer({5}));
    QCOMPARE(r.front().text, markiert ? QStringLiteral("3-5 ?") : QStringLiteral("3-5"));
}

void TestFachblockung::ergaenzung()
{
    TestEnv env;
    BlockZahl() = 13; // an empty model: no block is busy, none rated
    const std::vector<int> ohne {0};

    // The example: 2-5 with the empty blocks 9, 5, 11; block 5 is the
    // proposal's last and left out; the pass goes on after the group.
    Rangliste r = rangliste({"2-5 (0)", "7 (1)", "4 (3)", "6 (0)"});
    modell().BewerteVorschlag(r, ohne, 3, leer({9, 5, 11}));
    QCOMPARE(texte(r), QStringList({"2-5-9 (0)", "2-5-11 (0)", "7 (1)", "4 (3)", "6 (0)"}));

    // The only empty block is the proposal's last, or there are fewer
    // empty blocks than missing ones: the row stays short.
    r = rangliste({"9-2 (0)", "3 (0)"});
    modell().BewerteVorschlag(r, ohne, 3, leer({2}));
    QCOMPARE(texte(r), QStringList({"9-2 (0)", "3 (0)"}));

    // A head with three problem students: nothing changes.
    r = rangliste({"2 (3)", "5 (3)"});
    modell().BewerteVorschlag(r, ohne, 3, leer({9, 11}));
    QCOMPARE(texte(r), QStringList({"2 (3)", "5 (3)"}));

    // Six blocks to add from twelve empty ones: 924 choices, the first 44
    // in order become rows.
    r = rangliste({"1 (0)", "x (1)"});
    modell().BewerteVorschlag(r, ohne, 7, leer({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(int(r.size()), 45);
    QCOMPARE(r[0].text, QStringLiteral("1-2-3-4-5-6-7"));
    QCOMPARE(r[1].text, QStringLiteral("1-2-3-4-5-6-8"));
    QCOMPARE(r[7].text, QStringLiteral("1-2-3-4-5-7-8"));
    QCOMPARE(r[43].text, QStringLiteral("1-2-3-4-6-10-11"));
    QCOMPARE(r[44].text, QStringLiteral("x"));
}

void TestFachblockung::handgerechnet_data()
{
    QTest::addColumn<bool>("tausch");
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<QStringList>("sauber");
    QTest::newRow("without exchange") << false << BioOhneTausch
                                      << QStringList {"2-3", "2-4", "2-5", "2-6", "3-5", "3-6", "4-5", "4-6", "5-6"};
    QTest::newRow("with exchange") << true << BioMitTausch
                                   << QStringList {"2-5", "2-6", "3-5", "3-6", "4-5", "4-6", "5-6"};
}

void TestFachblockung::handgerechnet()
{
    QFETCH(bool, tausch);
    QFETCH(QStringList, liste);
    QFETCH(QStringList, sauber);
    TestEnv env;
    bioJahrgang();
    const Modell vorher = modell();
    const Fachsuche f = SuchBloeckeFuerFach(k("Bio0"), 2, Fachmodus {0, false, 0, tausch});
    QVERIFY(f.meldung.isEmpty());
    QCOMPARE(QList<int>(f.schue.begin(), f.schue.end()), QList<int>({4, s("A"), s("B"), s("C"), s("D")}));
    QCOMPARE(texte(f.liste()), liste);
    QCOMPARE(f.sauber(), sauber);
    QVERIFY(modell() == vorher);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestFachblockung::grenzen()
{
    TestEnv env;
    bioJahrgang();
    const Modell vorher = modell();
    const Fachmodus modus;

    const Fachsuche acht = SuchBloeckeFuerFach(k("Bio0"), 8, modus);
    QCOMPARE(acht.meldung, QStringLiteral("Automatische Fachblockung nur für maximal 7 Kurse eines Faches."));
    QVERIFY(acht.rang.empty() && acht.schue.empty());

    // Seven courses in six candidate blocks: nothing to enumerate.
    QVERIFY(SuchBloeckeFuerFach(k("Bio0"), 7, modus).rang.empty());

    // Six courses in six blocks: the only choice empties the pool after
    // block 3, and two empty blocks cannot complete the three missing.
    QCOMPARE(texte(SuchBloeckeFuerFach(k("Bio0"), 6, modus).liste()), QStringList({"1-2-3 ? (0)"}));

    // Admission: m < SchZahl - busy, strictly. A pool of 4 for 1 course
    // gives m = 3: blocks with 3 of the 6 students busy are refused, block 2
    // with 2 busy is taken.
    QCOMPARE(texte(SuchBloeckeFuerFach(k("Bio0"), 1, modus).liste()), QStringList({"5 (0)", "6 (0)", "2 (1)"}));

    // An empty pool: every admitted candidate alone without problems, each
    // completed with an empty block; no pool student is free in a busy one.
    QCOMPARE(texte(SuchBloeckeFuerFach(k("Deu0"), 2, modus).liste()),
             QStringList({"5-6 (0)", "1-5 ? (0)", "1-6 ? (0)", "2-5 ? (0)", "2-6 ? (0)", "3-5 ? (0)", "3-6 ? (0)",
                          "4-5 ? (0)", "4-6 ? (0)"}));
    QVERIFY(modell() == vorher);
}

// Seven courses: a combination of all seven blocks is kept only without a
// problem student; with six courses the same leftover student is listed
// (every block marked: no pool student is free in any).
void TestFachblockung::siebenKurse()
{
    TestEnv env;
    Aufbau a;
    a.kurs(QStringLiteral("Bio0"));
    for (int i = 1; i <= 7; ++i)
        a.kurs(QStringLiteral("Bio%1").arg(i));
    const QStringList andere {"Deu", "Mat", "Eng", "Fra", "Spa", "Lat", "Phy"};
    QStringList x {"Bio0"};
    for (int b = 1; b <= 7; ++b) {
        a.kurs(andere.at(b - 1) + QStringLiteral("0"));
        a.kurs(andere.at(b - 1) + QStringLiteral("1@%1").arg(b));
        x << andere.at(b - 1) + QStringLiteral("1");
    }
    a.schueler(QStringLiteral("X"), x); // busy in every block
    for (const char *n : {"Y", "Z"})
        a.schueler(QString::fromLatin1(n), {}); // so that the blocks are admitted
    a.lade(7, 0);
    QVERIFY(SuchBloeckeFuerFach(k("Bio0"), 7, Fachmodus()).rang.empty());
    QCOMPARE(texte(SuchBloeckeFuerFach(k("Bio0"), 6, Fachmodus()).rang).value(0), QStringLiteral("1-2-3-4-5-6 ? ? ? ? ? ? (1)"));
}

void TestFachblockung::wieSchrittFuerSchritt_data()
{
    // Mode -1: the mode of the subject's hours (1 for a 4-hour subject,
    // else 2); otherwise that mode for every subject.
    QTest::addColumn<int>("brett");
    QTest::addColumn<int>("st4");
    QTest::addColumn<int>("max4");
    QTest::addColumn<bool>("tausch");
    QTest::newRow("150 students, 13 blocks") << 0 << 0 << 0 << false;
    QTest::newRow("150 students, 13 blocks, exchange") << 0 << 0 << 0 << true;
    QTest::newRow("4 double blocks, by hours") << 1 << -1 << 0 << false;
    QTest::newRow("4 double blocks, by hours, exchange") << 1 << -1 << 0 << true;
    QTest::newRow("4 double blocks, all courses, exchange") << 1 << 0 << 0 << true;
    QTest::newRow("4 double blocks, 4-hour mode to block 6, exchange") << 1 << 1 << 6 << true;
    QTest::newRow("4 double blocks, raised level, exchange") << 1 << 3 << 0 << true;
    // Subjects of up to seven courses, the most a search takes.
    QTest::newRow("7 courses, 13 blocks") << 2 << 0 << 0 << false;
    QTest::newRow("7 courses, 13 blocks, exchange") << 2 << 0 << 0 << true;
}

// Every subject of a generated year group taken back and searched: the
// same pool, ranking, list and clean proposals as the step-by-step form.
void TestFachblockung::wieSchrittFuerSchritt()
{
    QFETCH(int, brett);
    QFETCH(int, st4);
    QFETCH(int, max4);
    QFETCH(bool, tausch);
    TestEnv env;
    Generator::Jahrgang j = brett == 0   ? Generator::Jahrgang {"150", 150, 16, 50, false, 11}
                            : brett == 1 ? Generator::Jahrgang {"150 double", 150, 16, 50, true, 33}
                                         : Generator::Jahrgang {"150, 7 courses", 150, 16, 100, false, 11};
    if (brett == 2)
        j.kurseMax = 7;
    zeigeBericht(leseKurse(Generator::erzeuge(j), 3));
    const Modell geladen = modell();
    int gesucht = 0, mitVorschlag = 0, sieben = 0; // sieben: 7-course subjects with a ranking
    for (int basis = 1; basis <= geladen.KursZahl(); ++basis) {
        if (geladen.kurs(basis).pool != basis)
            continue;
        modell() = geladen;
        const QString code = KuNam(basis, 0).left(3);
        FachZurueck(code);
        const int n = int(ku(basis, 6));
        Fachmodus modus;
        modus.CheckExtrem = tausch;
        modus.BlockZahlMax4 = max4;
        modus.st4Fach = modell().PruefeSt4(code);
        modus.st4 = st4 >= 0 ? st4 : (modus.st4Fach ? 1 : 2);
        const Fachsuche f = modell().SuchBloeckeFuerFach(basis, n, modus);
        Woertlich::Suche w(modell(), modus);
        const Woertlich::Ergebnis e = w.SuchBloeckeFuerFach(basis, n);
        const std::vector<int> schue(e.schue.begin(), e.schue.begin() + e.schue[0] + 1);
        QCOMPARE(f.schue, schue);
        Rangliste kopf(f.rang.begin(), f.rang.begin() + std::min<std::size_t>(f.rang.size(), AnzeigeGrenze));
        QCOMPARE(texte(kopf), texte(e.rangliste()));
        QCOMPARE(texte(f.liste()), texte(FachVorschlag(e.rangliste())));
        ++gesucht;
        mitVorschlag += f.rang.empty() ? 0 : 1;
        sieben += n == 7 && !f.rang.empty() ? 1 : 0;
    }
    QCOMPARE(gesucht, 16);
    QVERIFY(mitVorschlag > 0);
    QCOMPARE(sieben > 0, brett == 2);
}

void TestFachblockung::fachWaehlen()
{
    TestEnv env;
    bioJahrgang();
    const Modell vorher = modell();
    Fachmodus modus {1, false, 3, false};
    const Fachwahl w = FachlistChange(QStringLiteral("Bio"), 4, QString(), modus);
    // A 2-hour subject turns the 4-hour mode into the 2-hour mode.
    QCOMPARE(modus.st4, 2);
    QVERIFY(!modus.st4Fach);
    QVERIFY(w.gewaehlt);
    QCOMPARE(w.KombiFach, QStringLiteral("2x Bio"));
    QCOMPARE(w.KombiFachSch, QStringLiteral("4"));
    QCOMPARE(QList<int>(w.kurse.begin(), w.kurse.end()), QList<int>({k("Bio1"), k("Bio2")}));
    QCOMPARE(w.KursNr, k("Bio1"));
    QCOMPARE(w.umwahl, Fachwahl::Behalten);
    QCOMPARE(texte(w.liste).first(), QStringLiteral("2-3 (0)"));
    QCOMPARE(texte(w.liste).size(), 15);
    QVERIFY(modell() == vorher);
}

// The other cases of a subject's choice, on one year group: a 4-hour
// subject, eight courses, frozen courses, the exclusion box, no unplaced
// student.
void TestFachblockung::fachWaehlenFaelle()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0h4", "Deu1h4", "Deu2h4", "Deu3@2h4", "Mat0", "Mat1", "Mat2", "Mat3", "Mat4", "Mat5",
                          "Mat6", "Mat7", "Mat8", "Eng0", "Eng1!2", "Eng2!2", "Eng3", "Eng4@5"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("A"), {"Deu0", "Mat0", "Eng0"});
    a.schueler(QStringLiteral("B"), {"Deu3", "Mat0", "Eng4"});
    a.lade(6, 2);
    const Modell vorher = modell();

    // A 4-hour subject: mode 2 becomes 1; mode 0 stays.
    Fachmodus modus {2, false, 3, false};
    Fachwahl w = FachlistChange(QStringLiteral("Deu"), 1, QString(), modus);
    QCOMPARE(modus.st4, 1);
    QVERIFY(modus.st4Fach);
    QCOMPARE(w.KombiFach, QStringLiteral("2x Deu"));
    QCOMPARE(w.suche.schue, std::vector<int>({1, s("A")}));
    modus.st4 = 0;
    FachlistChange(QStringLiteral("Deu"), 1, QString(), modus);
    QCOMPARE(modus.st4, 0);

    // Eight unplaced courses: the one row "Zu viele Kurse!", no search.
    w = FachlistChange(QStringLiteral("Mat"), 2, QString(), modus);
    QCOMPARE(texte(w.liste), QStringList({"Zu viele Kurse! (0)"}));
    QVERIFY(w.KombiFach.isEmpty() && w.KombiFachSch.isEmpty());
    QCOMPARE(w.KursNr, k("Mat1"));
    QVERIFY(w.suche.rang.empty());

    // Three unplaced, two frozen: one left, no search, list emptied.
    w = FachlistChange(QStringLiteral("Eng"), 1, QString(), modus);
    QVERIFY(w.liste.empty());
    QCOMPARE(w.umwahl, Fachwahl::Leeren);
    QCOMPARE(w.KursNr, k("Eng3"));

    // Excluded ("deu" leaves Deu out): no unplaced course; the students
    // are listed and the panel shows the subject's first course.
    w = FachlistChange(QStringLiteral("Deu"), 1, QStringLiteral("Mat, deu"), modus);
    QVERIFY(w.gewaehlt && w.liste.empty() && w.kurse.empty());
    QCOMPARE(w.umwahl, Fachwahl::Zeigen);
    QCOMPARE(w.KursNr, k("Deu1"));

    // No unplaced student: only the mode follows the subject.
    modus.st4 = 2;
    w = FachlistChange(QStringLiteral("Deu"), 0, QString(), modus);
    QVERIFY(!w.gewaehlt && w.liste.empty());
    QCOMPARE(w.KursNr, 0);
    QCOMPARE(modus.st4, 1);
    QVERIFY(modell() == vorher);
}

void TestFachblockung::setzen()
{
    TestEnv env;
    bioJahrgang();
    Invarianten inv;
    const std::vector<int> gesetzt = KombinSetzen(QStringLiteral("Bio"), QString(), QStringLiteral("2-3"));
    QCOMPARE(QList<int>(gesetzt.begin(), gesetzt.end()), QList<int>({k("Bio1"), k("Bio2")}));
    QCOMPARE(ku(k("Bio1"), 1), 2);
    QCOMPARE(ku(k("Bio2"), 1), 3);
    // Block 2 takes A, C, D, block 3 the rest, B; balancing moves C (free
    // in 3) over.
    QCOMPARE(wo(s("A")), QStringList({"Bio1", "Deu1", "Mat1"}));
    QCOMPARE(wo(s("B")), QStringList({"Bio2", "Deu2", "Mat2"}));
    QCOMPARE(wo(s("C")), QStringList({"Bio2", "Deu1", "Eng1"}));
    QCOMPARE(wo(s("D")), QStringList({"Bio1", "Eng1", "Mat1"}));
    QCOMPARE(ku(k("Bio0"), 5), 0);
    PRUEFE_MODELL(inv);
    QVERIFY(env.dialogs.shown.isEmpty());

    // Nothing left to place: a second apply changes nothing.
    const Modell danach = modell();
    QVERIFY(KombinSetzen(QStringLiteral("Bio"), QString(), QStringLiteral("5-6")).empty());
    QVERIFY(modell() == danach);
}

// A short proposal: the named courses are placed and balanced between
// themselves; the course it names no block for stays unplaced and empty.
// (The balancing never moves a student into or out of an unplaced course,
// so handing it the unplaced course too would look the same here.)
void TestFachblockung::kurzerVorschlagLaesstUngenanntenKursLeer()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Bio0", "Bio1", "Bio2", "Bio3", "Deu0", "Deu1@3", "Deu2@6"})
        a.kurs(QString::fromLatin1(c));
    for (const char *n : {"A", "B", "C", "D", "E"})
        a.schueler(QString::fromLatin1(n), {"Bio0", "Deu2"});
    a.lade(6, 1);
    Invarianten inv;
    const std::vector<int> gesetzt = KombinSetzen(QStringLiteral("Bio"), QString(), QStringLiteral("1a-5 ?"));
    QCOMPARE(QList<int>(gesetzt.begin(), gesetzt.end()), QList<int>({k("Bio1"), k("Bio2")}));
    QCOMPARE(ku(k("Bio1"), 1), 14);
    QCOMPARE(ku(k("Bio2"), 1), 5);
    QCOMPARE(ku(k("Bio3"), 1), 0);
    QCOMPARE(ku(k("Bio3"), 4), 0);
    // Block 1a took all five; balancing evens 1a and 5 only.
    QCOMPARE(ku(k("Bio1"), 4) + ku(k("Bio2"), 4), 5);
    QVERIFY(std::abs(ku(k("Bio1"), 4) - ku(k("Bio2"), 4)) <= 1);
    QCOMPARE(ku(k("Bio0"), 5), 0);
    PRUEFE_MODELL(inv);
}

void TestFachblockung::gesperrterKursBleibt()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Bio0", "Bio1", "Bio2!2", "Bio3", "Deu0", "Deu1@3"})
        a.kurs(QString::fromLatin1(c));
    a.schueler(QStringLiteral("A"), {"Bio0", "Deu1"});
    a.schueler(QStringLiteral("B"), {"Bio2"});
    a.schueler(QStringLiteral("C"), {"Bio0"});
    a.lade(6, 0);
    Invarianten inv;
    // The frozen Bio2 is skipped: Bio1 and Bio3 take the two blocks; the
    // third name finds no course.
    const std::vector<int> gesetzt = KombinSetzen(QStringLiteral("Bio"), QString(), QStringLiteral("3-4-5"));
    QCOMPARE(QList<int>(gesetzt.begin(), gesetzt.end()), QList<int>({k("Bio1"), k("Bio3")}));
    QCOMPARE(ku(k("Bio1"), 1), 3);
    QCOMPARE(ku(k("Bio2"), 1), 0);
    QCOMPARE(ku(k("Bio3"), 1), 4);
    QCOMPARE(wo(s("B")), QStringList({"(Bio2)"}));
    // The exclusion box leaves the subject alone.
    const Modell vorher = modell();
    QVERIFY(KombinSetzen(QStringLiteral("Bio"), QStringLiteral("bio"), QStringLiteral("6")).empty());
    QVERIFY(modell() == vorher);
    PRUEFE_MODELL(inv);
    QVERIFY(env.dialogs.shown.isEmpty());
}

QTEST_MAIN(TestFachblockung)
#include "tst_fachblockung.moc"
