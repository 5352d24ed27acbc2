// The overlap analysis on its data: the matrix from the membership rows
// (against the literal way of member lists and pair comparisons), the
// member list of one code, the threshold, the search for sets of subjects
// without common students and the removal of contained sets.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/membership/kurse_helpers.h"
#include "reports/OStUeberschneidung.h"
#include "reports/OStUeberschneidungBerichte.h"
#include "reports/OStUeberschneidungHilfe.h"
#include "reports/OStUeberschneidungWoertlich.h"
#include "reports/OStHilfe.h"

#include "common/print/Drucken.h"

#include <QSqlQuery>
#include "reports/OStAuswertung.h"
#include "reports/OStBerichte.h"

#include <QtTest>

using namespace OStAuswertung::Ueberschneidung;

namespace {

const QString Q1 = QStringLiteral("Q1");

// Five students, area 3 "Deu, Mat, Eng, Bio", sports "Fus, Mat":
//   Deu base course: S1, S2; Deu eA course: S2 (a second row), S3
//   Mat course of area 6: S1, S2, S3
//   Eng: S4; Eng of year group Q2: a row of S1 under Q2
//   "bio" (other letter case, the same code): S5
//   Fus: S1, S4
struct Beispiel {
    qint64 s[6] {};
    void aufbauen()
    {
        Fixture::yearGroup(Q1, QStringLiteral("Studienstufe"));
        Fixture::yearGroup(QStringLiteral("Q2"), QStringLiteral("Studienstufe"));
        for (int i = 1; i <= 5; ++i)
            s[i] = Fixture::student(Q1, QStringLiteral("Name%1").arg(i), QStringLiteral("V"), QStringLiteral("11a"));
        const qint64 x = Fixture::student(QStringLiteral("Q2"), QStringLiteral("Fremd"), QStringLiteral("F"));
        auto kurs = [](const QString &jg, int art, const QString &fach, const QString &nr, const QString &kursArt,
                       const QList<qint64> &mitglieder, const QString &mitgliedJg = QString()) {
            const qint64 k = Fixture::course(jg, art, fach, nr, kursArt);
            for (qint64 m : mitglieder)
                Fixture::membership(m, k, mitgliedJg.isEmpty() ? jg : mitgliedJg, art);
            return k;
        };
        kurs(Q1, 3, "Deu", "0", "K", {s[1], s[2]});
        kurs(Q1, 3, "Deu", "1", "eA", {s[2], s[3]});
        kurs(Q1, 6, "Mat", "2", "K", {s[1], s[2], s[3]});
        kurs(Q1, 3, "Eng", "1", "K", {s[4]});
        kurs("Q2", 3, "Eng", "1", "K", {x});
        kurs("Q2", 3, "Eng", "2", "K", {s[1]});
        kurs(Q1, 3, "bio", "1", "K", {s[5]});
        kurs(Q1, 7, "Fus", "1", "S", {s[1], s[4]});
    }
};

const QStringList Liste {"Deu", "Mat", "Eng", "Bio", "Fus", "Mat"};

} // namespace

class TestOStUeberschneidung : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { env.reset(); }

    void matrix_data();
    void matrix();
    void ohneSchuelerNullen();
    void erzeugterJahrgangBeideWege_data();
    void erzeugterJahrgangBeideWege();
    void fachSchuelerListeInLeseFolge();

    void schwelle_data();
    void schwelle();
    void mindestzahlWaehltKandidaten_data();
    void mindestzahlWaehltKandidaten();
    void fuenfFreieFaecher();
    void leereNamenKombinieren();
    void nichtsGefunden_data();
    void nichtsGefunden();
    void sucheWieWoertlich();

    void bereinige_data();
    void bereinige();
    void teilmengenWieZaehlen();
    void teilmengenNurBeiEindeutigenCodes();

    void matrixSeiten_data();
    void matrixSeiten();
    void matrixOhneZeilen_data();
    void matrixOhneZeilen();
    void vorschauWieDruck();
    void kombiAbschnitteUndSeiten();
    void kombiNichtsGefunden();
    void pruefListeDoppelteZeilen();
    void pruefListeKeine_data();
    void pruefListeKeine();
    void pruefListeLangGehtWeiter();

private:
    std::unique_ptr<TestEnv> env;
};

void TestOStUeberschneidung::init() { env = std::make_unique<TestEnv>(); }

// ---- Matrix ----

void TestOStUeberschneidung::matrix_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<qint64>("wert");
    // Places: 1 Deu, 2 Mat, 3 Eng, 4 Bio, 5 Fus, 6 Mat (sport list).
    QTest::newRow("base course counts with a sport") << 1 << 5 << qint64(1);
    QTest::newRow("a course of another area counts") << 2 << 2 << qint64(3);
    QTest::newRow("another year group does not count") << 3 << 3 << qint64(1);
    QTest::newRow("another letter case counts") << 4 << 4 << qint64(1);
    QTest::newRow("a code of both lists at both places") << 6 << 6 << qint64(3);
    QTest::newRow("the cell between its two places") << 2 << 6 << qint64(3);
    QTest::newRow("two rows count twice on the diagonal") << 1 << 1 << qint64(4);
    QTest::newRow("two rows count twice in an overlap") << 1 << 2 << qint64(4);
    QTest::newRow("no common student") << 1 << 3 << qint64(0);
    QTest::newRow("sport and subject") << 3 << 5 << qint64(1);
    QTest::newRow("outside the places") << 0 << 1 << qint64(0);
}

void TestOStUeberschneidung::matrix()
{
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(qint64, wert);
    Beispiel().aufbauen();
    const Matrix m = ladeMatrix(Q1, Liste);
    QCOMPARE(m(i, j), wert);
    QCOMPARE(m(j, i), wert);
    QCOMPARE(m.n, 6);
    QCOMPARE(m.namen, QStringList({"", "Deu", "Mat", "Eng", "Bio", "Fus", "Mat", ""}));
    QCOMPARE(m.zellen.ub1(), 7);
    // The literal way gives the same matrix.
    QCOMPARE(Woertlich::berechneMatrix(Q1, Liste), m);
}

void TestOStUeberschneidung::ohneSchuelerNullen()
{
    // The fault: without students the matrix stayed empty while its names
    // stayed filled, and the reports read cells that were not there. Now
    // every cell is 0 and every subject is one without students.
    Beispiel().aufbauen();
    Db::exec(QStringLiteral("DELETE FROM Schueler WHERE Jahrgang = 'Q1'"));
    const Matrix m = ladeMatrix(Q1, Liste);
    QCOMPARE(m.n, 6);
    QCOMPARE(m.zellen.ub1(), 7);
    QCOMPARE(m.zellen.ub2(), 7);
    for (int i = 0; i <= 7; ++i) {
        QCOMPARE(m.namen.value(i), QString());
        for (int j = 0; j <= 7; ++j)
            QCOMPARE(m(i, j), qint64(0));
    }
    QCOMPARE(Woertlich::berechneMatrix(Q1, Liste), m);
    // No subjects at all.
    const Matrix leer = ladeMatrix(Q1, {});
    QCOMPARE(leer.n, 0);
    QCOMPARE(leer.namen, QStringList({"", ""}));
}

void TestOStUeberschneidung::erzeugterJahrgangBeideWege_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<int>("wahlMin");
    QTest::addColumn<int>("wahlMax");
    QTest::newRow("60 students, 10 to 12 subjects") << 60 << 10 << 12;
    QTest::newRow("60 students, 2 to 3 subjects") << 60 << 2 << 3;
}

void TestOStUeberschneidung::erzeugterJahrgangBeideWege()
{
    QFETCH(int, schueler);
    QFETCH(int, wahlMin);
    QFETCH(int, wahlMax);
    UeberHilfe::erzeuge(schueler, 4711, wahlMin, wahlMax);
    // A student twice in a course of one subject, and a code in both lists.
    Db::exec(QStringLiteral("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Status, Art) "
                            "SELECT SchNummer, KursNummer, Jahrgang, Status, Art FROM SchKurse WHERE rowid = 5"));
    QStringList liste = UeberHilfe::faecherListe();
    liste << QStringLiteral("Deu");
    const Matrix m = ladeMatrix(Q1, liste);
    QCOMPARE(m, Woertlich::berechneMatrix(Q1, liste));
    // The search on the generated matrix, both ways, also with minimum 0.
    for (const QString &mindest : {QStringLiteral("1"), QStringLiteral("0")}) {
        const Kombinationen k = suche(m, Schwelle(mindest));
        QCOMPARE(k, Woertlich::suche(m, Schwelle(mindest)));
    }
}

void TestOStUeberschneidung::fachSchuelerListeInLeseFolge()
{
    // Courses in the order they are stored (not by number), each with its
    // rows in stored order; any area and course number; one entry per row.
    Fixture::yearGroup(Q1, QStringLiteral("Studienstufe"));
    const qint64 b = Fixture::course(Q1, 3, "Deu", "2", "K");
    const qint64 a = Fixture::course(Q1, 6, "Deu", "0", "K");
    Db::exec(QStringLiteral("UPDATE Kurse SET KursNummer = 90 WHERE KursNummer = ?"), {b});
    Fixture::membership(7, 90, Q1, 3);
    Fixture::membership(3, a, Q1, 6);
    Fixture::membership(5, 90, Q1, 3);
    Fixture::membership(7, a, Q1, 6);
    Fixture::membership(9, a, QStringLiteral("Q2"), 6);
    // The year group has no students: four entries all the same (member
    // lists grow; they are not sized by the number of students).
    QCOMPARE(FachSchuelerListe(Q1, "Deu"), std::vector<qint64>({7, 5, 3, 7}));
    QCOMPARE(FachSchuelerListe(Q1, "Deu"), Woertlich::fachSchuelerListe(Q1, "Deu"));
    // A code in any letter case is the same code.
    QCOMPARE(FachSchuelerListe(Q1, "deu"), FachSchuelerListe(Q1, "Deu"));
}

// ---- Threshold and search ----

void TestOStUeberschneidung::schwelle_data()
{
    QTest::addColumn<QString>("mindest");
    QTest::addColumn<qint64>("schwelle");
    QTest::newRow("1") << "1" << qint64(0);
    QTest::newRow("0") << "0" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    QTest::newRow("no number") << "x" << qint64(-1);
    QTest::newRow("2.9 admits 2") << "2.9" << qint64(1);
    QTest::newRow("0.5 admits 1") << "0.5" << qint64(0);
    QTest::newRow("3") << "3" << qint64(2);
    QTest::newRow("number then text") << "4 Schüler" << qint64(3);
    QTest::newRow("huge") << "99999999999999999999999" << qint64(1e15);
}

void TestOStUeberschneidung::schwelle()
{
    QFETCH(QString, mindest);
    QFETCH(qint64, schwelle);
    QCOMPARE(Schwelle(mindest), schwelle);
}

void TestOStUeberschneidung::mindestzahlWaehltKandidaten_data()
{
    QTest::addColumn<QString>("mindest");
    QTest::addColumn<QStringList>("gedruckt"); // the sets left after the removal
    // A, B, C 3 students, D 2, E none; no two share a student.
    QTest::newRow("3 admits 3, not 2") << "3" << QStringList {"A,B,C"};
    QTest::newRow("2.9 admits 2") << "2.9" << QStringList {"A,B,C,D"};
    QTest::newRow("1: a subject without students is none") << "1" << QStringList {"A,B,C,D"};
    QTest::newRow("0.5 admits 1") << "0.5" << QStringList {"A,B,C,D"};
    QTest::newRow("0 admits all, the empty name too") << "0" << QStringList {"A,B,C,D,"};
    QTest::newRow("empty admits all") << "" << QStringList {"A,B,C,D,"};
    QTest::newRow("no number admits all") << "x" << QStringList {"A,B,C,D,"};
    QTest::newRow("4: nothing") << "4" << QStringList {};
}

void TestOStUeberschneidung::mindestzahlWaehltKandidaten()
{
    QFETCH(QString, mindest);
    QFETCH(QStringList, gedruckt);
    const Matrix m = UeberHilfe::matrix({"A", "B", "C", "D", "E"}, {3, 3, 3, 2, 0});
    const Kombinationen k = kombinationen(m, mindest);
    QStringList uebrig;
    for (const QStringList *l : {&k.sechs, &k.fuenf, &k.vier, &k.drei})
        for (const QString &satz : *l)
            if (!satz.isEmpty())
                uebrig << satz;
    QCOMPARE(uebrig, gedruckt);
    QCOMPARE(k.gefunden, !gedruckt.isEmpty());
}

void TestOStUeberschneidung::fuenfFreieFaecher()
{
    const Matrix m = UeberHilfe::matrix({"Kun", "Mus", "Phy", "Bio", "Che"}, {2, 2, 2, 2, 2});
    Kombinationen k = suche(m, 0);
    QVERIFY(k.sechs.isEmpty());
    QCOMPARE(k.fuenf, QStringList {"Kun,Mus,Phy,Bio,Che"});
    QCOMPARE(k.vier.size(), 5);
    QCOMPARE(k.vier.first(), QString("Kun,Mus,Phy,Bio"));
    QCOMPARE(k.drei.size(), 10);
    QCOMPARE(k.drei.first(), QString("Kun,Mus,Phy"));
    QCOMPARE(k.drei.last(), QString("Phy,Bio,Che"));
    Bereinige(k);
    QCOMPARE(k.fuenf, QStringList {"Kun,Mus,Phy,Bio,Che"});
    QCOMPARE(k.vier, QStringList(5));
    QCOMPARE(k.drei, QStringList(10));
}

void TestOStUeberschneidung::leereNamenKombinieren()
{
    // Minimum 0: subjects without students (A, C) are candidates free of
    // all, and their empty names show as commas in the sets. Two empty codes
    // in one set: the count test counts each equal pair, so no set of three
    // reaches exactly 3 pairs with the set of four and all stay.
    const Matrix m = UeberHilfe::matrix({"A", "B", "C", "D", "E"}, {0, 2, 0, 2, 2}, {{2, 4}, {2, 5}});
    const Kombinationen k = kombinationen(m, "0");
    QCOMPARE(k.vier, QStringList({",,D,E"}));
    QCOMPARE(k.drei, QStringList({",B,", ",,D", ",,E", ",D,E", ",D,E"}));
    QCOMPARE(suche(m, -1), Woertlich::suche(m, -1));
}

void TestOStUeberschneidung::nichtsGefunden_data()
{
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QList<int>>("gemeinsam"); // pairs a, b
    QTest::newRow("two subjects") << QStringList {"A", "B"} << QList<int> {};
    QTest::newRow("two free, the third overlaps both") << QStringList {"A", "B", "C"} << QList<int> {1, 3, 2, 3};
    QTest::newRow("one student takes all") << QStringList {"A", "B", "C", "D"} << QList<int> {1, 2, 1, 3, 1, 4, 2, 3, 2, 4, 3, 4};
}

void TestOStUeberschneidung::nichtsGefunden()
{
    QFETCH(QStringList, namen);
    QFETCH(QList<int>, gemeinsam);
    std::vector<std::pair<int, int>> paare;
    for (int i = 0; i + 1 < gemeinsam.size(); i += 2)
        paare.emplace_back(gemeinsam[i], gemeinsam[i + 1]);
    const Matrix m = UeberHilfe::matrix(namen, std::vector<qint64>(std::size_t(namen.size()), 1), paare);
    const Kombinationen k = kombinationen(m, "1");
    QVERIFY(!k.gefunden);
    QVERIFY(k.drei.isEmpty() && k.vier.isEmpty() && k.fuenf.isEmpty() && k.sechs.isEmpty());
}

void TestOStUeberschneidung::sucheWieWoertlich()
{
    // The masks give the sets of the nested loops, in the same order.
    std::mt19937 rng(17);
    for (int runde = 0; runde < 60; ++runde) {
        const int n = std::uniform_int_distribution<int>(0, 16)(rng);
        const double dichte = std::uniform_real_distribution<double>(0.0, 0.6)(rng);
        const Matrix m = UeberHilfe::zufall(rng, n, dichte);
        for (qint64 schwelle : {-1, 0, 1, 2}) {
            const Kombinationen k = suche(m, schwelle);
            QCOMPARE(k, Woertlich::suche(m, schwelle));
        }
    }
    // More than 64 places: the masks span several words.
    const Matrix gross = UeberHilfe::zufall(rng, 90, 0.93);
    QCOMPARE(suche(gross, 0), Woertlich::suche(gross, 0));
}

// ---- Removal ----

void TestOStUeberschneidung::bereinige_data()
{
    QTest::addColumn<QStringList>("sechs");
    QTest::addColumn<QStringList>("fuenf");
    QTest::addColumn<QStringList>("vier");
    QTest::addColumn<QStringList>("drei");
    QTest::addColumn<QStringList>("fuenfDanach");
    QTest::addColumn<QStringList>("vierDanach");
    QTest::addColumn<QStringList>("dreiDanach");
    const QStringList L;
    QTest::newRow("all empty") << L << L << L << L << L << L << L;
    QTest::newRow("three-list alone") << L << L << L << QStringList {"A,B,C"} << L << L << QStringList {"A,B,C"};
    QTest::newRow("five of the six codes")
        << QStringList {"A,B,C,D,E,F"} << QStringList {"A,B,C,D,E", "A,B,C,D,G", "B,C,D,E,F"} << L << L
        << QStringList {"", "A,B,C,D,G", ""} << L << L;
    QTest::newRow("three in a four") << L << L << QStringList {"A,B,C,D"} << QStringList {"B,C,D"} << L
                                     << QStringList {"A,B,C,D"} << QStringList {""};
    QTest::newRow("three only in a five or a six")
        << QStringList {"A,B,C,D,E,F"} << QStringList {"G,H,I,J,K"} << QStringList {"X,Y,Z,W"}
        << QStringList {"A,E,F", "H,I,K", "A,B,G"} << QStringList {"G,H,I,J,K"} << QStringList {"X,Y,Z,W"}
        << QStringList {"", "", "A,B,G"};
    QTest::newRow("another order") << L << L << QStringList {"A,B,C,D"} << QStringList {"D,A,C"} << L
                                   << QStringList {"A,B,C,D"} << QStringList {""};
    QTest::newRow("letter case equal, a blank not") << L << L << QStringList {"Deu,Mat,Eng,Bio"}
                                                    << QStringList {"deu,MAT,eng", "Deu ,Mat,Eng"} << L
                                                    << QStringList {"Deu,Mat,Eng,Bio"} << QStringList {"", "Deu ,Mat,Eng"};
    QTest::newRow("a code as part of a longer one") << L << L << QStringList {"AB,C,D,E"} << QStringList {"A,C,D"} << L
                                                    << QStringList {"AB,C,D,E"} << QStringList {"A,C,D"};
    QTest::newRow("all but one shared") << QStringList {"A,B,C,D,E,F"} << QStringList {"A,B,C,D,X"}
                                        << QStringList {"A,B,C,X"} << QStringList {"A,B,X"} << QStringList {"A,B,C,D,X"}
                                        << QStringList {""} << QStringList {""};
    QTest::newRow("chain: three in four in six")
        << QStringList {"A,B,C,D,E,F"} << L << QStringList {"A,B,C,D"} << QStringList {"A,B,C"} << L
        << QStringList {""} << QStringList {""};
    QTest::newRow("equal sets of one list") << L << L << QStringList {"A,B,C,D", "A,B,C,D"} << QStringList {"A,B,C", "A,B,C"}
                                            << L << QStringList {"A,B,C,D", "A,B,C,D"} << QStringList {"", ""};
    QTest::newRow("a list never removes its own") << L << L << L << QStringList {"A,B,C", "A,B,C"} << L << L
                                                  << QStringList {"A,B,C", "A,B,C"};
    // Empty names (minimum 0): the count test counts every pair of equal
    // codes, so ",A,B" meets ",,A,B" in four pairs and stays, as ",,A" does.
    QTest::newRow("two empty names") << L << L << QStringList {",,A,B"} << QStringList {",A,B", ",,A", "A,B,C"} << L
                                     << QStringList {",,A,B"} << QStringList {",A,B", ",,A", "A,B,C"};
    QTest::newRow("one empty name") << L << L << QStringList {",A,B,C"} << QStringList {",A,B", "A,D,"} << L
                                    << QStringList {",A,B,C"} << QStringList {"", "A,D,"};
}

void TestOStUeberschneidung::bereinige()
{
    QFETCH(QStringList, sechs);
    QFETCH(QStringList, fuenf);
    QFETCH(QStringList, vier);
    QFETCH(QStringList, drei);
    QFETCH(QStringList, fuenfDanach);
    QFETCH(QStringList, vierDanach);
    QFETCH(QStringList, dreiDanach);
    Kombinationen k;
    k.sechs = sechs;
    k.fuenf = fuenf;
    k.vier = vier;
    k.drei = drei;
    Kombinationen gezaehlt = k;
    Bereinige(k);
    QCOMPARE(k.sechs, sechs);
    QCOMPARE(k.fuenf, fuenfDanach);
    QCOMPARE(k.vier, vierDanach);
    QCOMPARE(k.drei, dreiDanach);
    bereinigeDurchZaehlen(gezaehlt);
    QCOMPARE(gezaehlt, k);
}

void TestOStUeberschneidung::teilmengenWieZaehlen()
{
    // On what the search finds, the subset test and the count test agree,
    // also with codes that differ only in letter case between sets.
    std::mt19937 rng(5);
    int verglichen = 0;
    for (int runde = 0; runde < 40; ++runde) {
        Matrix m = UeberHilfe::zufall(rng, 14, 0.35);
        for (int i = 1; i <= m.n; i += 3)
            if (!m.namen[i].isEmpty())
                m.namen[i] = m.namen[i].toLower();
        Kombinationen schnell = suche(m, 0);
        Kombinationen gezaehlt = schnell;
        QVERIFY(bereinigeMitTeilmengen(schnell));
        bereinigeDurchZaehlen(gezaehlt);
        QCOMPARE(schnell, gezaehlt);
        verglichen += int(gezaehlt.drei.size());
    }
    QVERIFY(verglichen > 1000);
}

void TestOStUeberschneidung::teilmengenNurBeiEindeutigenCodes()
{
    // Two codes of one set equal (empty names, or letter case), or a set of
    // the wrong size: the subset test does not apply and changes nothing.
    for (const QStringList &drei : {QStringList {",,A"}, QStringList {"Deu,deu,Mat"}, QStringList {"A,B"}}) {
        Kombinationen k;
        k.vier = QStringList {"A,B,C,D"};
        k.drei = drei;
        const Kombinationen vorher = k;
        QVERIFY(!bereinigeMitTeilmengen(k));
        QCOMPARE(k, vorher);
    }
}

// ---- Reports ----

namespace {

using Drucken::Schritt;

// A matrix for the layout: cell (j, i) = 1000 j + i, the diagonal j; the
// places in `ohne` have no students (empty name, all cells 0).
Matrix grosseMatrix(int n, const QList<int> &ohne)
{
    Matrix m;
    m.n = n;
    m.namen << QString();
    for (int i = 1; i <= n; ++i)
        m.namen << (ohne.contains(i) ? QString() : QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
    m.namen << QString();
    m.zellen.resize(n + 1, n + 1);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            if (!ohne.contains(i) && !ohne.contains(j))
                m.zellen(j, i) = i == j ? j : 1000 * j + i;
    return m;
}

Drucken::Seite seiteMit(qint64 breite, qint64 hoehe, int fontSize)
{
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = fontSize;
    return Drucken::Seite::fuer(breite, hoehe, 575);
}

} // namespace

void TestOStUeberschneidung::matrixSeiten_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("breite");
    QTest::addColumn<qint64>("hoehe");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("seiten");
    // Place 5 has no students: 39 (69, 11) rows and columns.
    QTest::newRow("40 subjects on A4: 16 columns a page") << 40 << qint64(595) << qint64(842) << 10 << 3;
    QTest::newRow("size 9: columns 25 apart, 20 a page") << 40 << qint64(595) << qint64(842) << 9 << 2;
    QTest::newRow("70 subjects on landscape A4: across and down") << 70 << qint64(842) << qint64(595) << 10 << 6;
    QTest::newRow("12 subjects: one page") << 12 << qint64(595) << qint64(842) << 10 << 1;
}

void TestOStUeberschneidung::matrixSeiten()
{
    QFETCH(int, n);
    QFETCH(qint64, breite);
    QFETCH(qint64, hoehe);
    QFETCH(int, fontSize);
    QFETCH(int, seiten);
    const Drucken::Seite seite = seiteMit(breite, hoehe, fontSize);
    const Drucken::Plan plan = planeM(grosseMatrix(n, {5}), QDate(2025, 3, 14), fontSize, seite);
    const qint64 L = fontSize + 3, c = fontSize == 9 ? 25 : 30;

    QHash<int, QMap<qint64, QString>> koepfe, zeilen; // page -> x or y -> name
    struct Zelle {
        int seite;
        qint64 x, y;
        QString wert;
        bool fett;
    };
    QList<Zelle> zellen;
    bool fett = false;
    for (const Schritt &st : plan.schritte()) {
        if (st.art == Schritt::Fett)
            fett = st.an;
        else if (st.art == Schritt::Passend && st.y == 4 * L + 40)
            koepfe[st.seite].insert(st.x, st.text);
        else if (st.art == Schritt::Passend && st.x == 20 && st.y >= 6 * L + 40)
            zeilen[st.seite].insert(st.y, st.text);
        else if (st.art == Schritt::Text)
            zellen << Zelle {st.seite, st.x, st.y, st.text, fett};
    }
    QCOMPARE(OStHilfe::seiten(plan), seiten);
    QCOMPARE(OStHilfe::ausserhalb(plan, seite), QString());
    // Every page: date, title, column heads c apart from 40 + c, row names
    // one line apart from line 6, the rules.
    const QString titel = QStringLiteral("Überschneidungsmatrix: Anzahl der Schüler, die folgende Fächer gewählt haben:");
    QCOMPARE(OStHilfe::texte(plan, titel).size(), seiten);
    QCOMPARE(OStHilfe::texte(plan, QStringLiteral("(Stand: 14.03.2025)")).size(), seiten);
    for (int p = 0; p < seiten; ++p) {
        const QList<qint64> xs = koepfe[p].keys(), ys = zeilen[p].keys();
        QVERIFY(!xs.isEmpty() && !ys.isEmpty());
        for (int k = 0; k < xs.size(); ++k)
            QCOMPARE(xs[k], 40 + c * (k + 1));
        for (int k = 0; k < ys.size(); ++k)
            QCOMPARE(ys[k], (6 + k) * L + 40);
    }
    // Each cell of two subjects with students once, under its column head
    // and beside its row name; only the diagonal bold; no place 5.
    QSet<QString> gesehen;
    for (const Zelle &z : zellen) {
        const QString kopf = koepfe[z.seite].value(z.x), zeile = zeilen[z.seite].value(z.y);
        QVERIFY2(!kopf.isEmpty() && !zeile.isEmpty(), qPrintable(z.wert));
        const int i = kopf.mid(1).toInt(), j = zeile.mid(1).toInt();
        QCOMPARE(z.wert, QString::number(i == j ? j : 1000 * j + i));
        QCOMPARE(z.fett, i == j);
        gesehen.insert(zeile + kopf);
    }
    QCOMPARE(int(zellen.size()), (n - 1) * (n - 1));
    QCOMPARE(int(gesehen.size()), (n - 1) * (n - 1));
    QVERIFY(OStHilfe::texte(plan, QStringLiteral("F05")).isEmpty());
}

void TestOStUeberschneidung::matrixOhneZeilen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("titel");
    QTest::newRow("no subjects") << 0 << "Überschneidungsmatrix: Anzahl der Schüler, die gewählt haben:";
    QTest::newRow("subjects without students")
        << 3 << "Überschneidungsmatrix: Anzahl der Schüler, die folgende Fächer gewählt haben:";
}

void TestOStUeberschneidung::matrixOhneZeilen()
{
    QFETCH(int, n);
    QFETCH(QString, titel);
    const Drucken::Seite seite = seiteMit(595, 842, 10);
    const Drucken::Plan plan = planeM(grosseMatrix(n, {1, 2, 3}), QDate(2025, 3, 14), 10, seite);
    QCOMPARE(OStHilfe::seiten(plan), 1);
    QCOMPARE(OStHilfe::text(plan, titel).y, qint64(2 * 13 + 40));
    QList<Schritt> linien, texte;
    for (const Schritt &s : plan.schritte())
        (s.art == Schritt::Linie ? linien : texte) << s;
    QCOMPARE(texte.size(), 2); // the date and the title
    QCOMPARE(linien.size(), 2);
    QCOMPARE(QList<qint64>({linien[0].x, linien[0].y, linien[0].x2, linien[0].y2}), QList<qint64>({20, 107, 575, 107}));
    QCOMPARE(QList<qint64>({linien[1].x, linien[1].y, linien[1].x2, linien[1].y2}), QList<qint64>({60, 79, 60, 122}));
}

void TestOStUeberschneidung::vorschauWieDruck()
{
    // The fault: line height and column width came from the text size
    // scaled for the preview, so the preview was spaced wider than the
    // print. Now the preview at factor 2 has the pages of the print.
    UeberHilfe::erzeuge(60, 11, 2, 3);
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    OStAuswertung::Auftrag a;
    a.fenster.jahrgang = Q1;
    a.fenster.art = 3;
    a.fenster.mindest = QStringLiteral("0");
    // Two subjects that share a student, so the check list has names.
    QSqlQuery paar = Db::exec(QStringLiteral("SELECT k1.FachKuerzel, k2.FachKuerzel FROM SchKurse a JOIN Kurse k1 ON k1.KursNummer = "
                                             "a.KursNummer JOIN SchKurse b ON b.SchNummer = a.SchNummer JOIN Kurse k2 ON "
                                             "k2.KursNummer = b.KursNummer WHERE k1.Art = 3 AND k2.Art = 3 AND k1.FachKuerzel < "
                                             "k2.FachKuerzel ORDER BY 1, 2 LIMIT 1"));
    QVERIFY(paar.next());
    a.faecher = QStringList {"", paar.value(0).toString(), paar.value(1).toString(), "", ""};
    for (const OStAuswertung::Routine &r : {OStAuswertung::Routine(OStAuswertung::DruckM),
                                            OStAuswertung::Routine(OStAuswertung::DruckKombi),
                                            OStAuswertung::Routine(OStAuswertung::DruckPruefListe)}) {
        const Drucken::Report bericht = [&](QPainter *&g, qint64 w, qint64 h) { r(g, w, h, a); };
        const auto druck = Drucken::zeichneSeiten(bericht, 595, 842, 1.0);
        const auto vorschau = Drucken::zeichneSeiten(bericht, 595, 842, 2.0);
        QCOMPARE(vorschau.size(), druck.size());
        // Without a combination no page begins (kombiNichtsGefunden).
        if (druck.empty() && env->dialogs.lastText() == QStringLiteral("Keine Kombinationen gefunden!"))
            continue;
        QVERIFY2(!druck.empty(), qPrintable(env->dialogs.texts().join(" / ")));
        QCOMPARE(vorschau[0].width(), 1190);
    }
    // 24 subjects and 8 sports: two pages across.
    const auto matrix = Drucken::zeichneSeiten([&](QPainter *&g, qint64 w, qint64 h) { OStAuswertung::DruckM(g, w, h, a); },
                                               595, 842, 2.0);
    QCOMPARE(int(matrix.size()), 2);
    QVERIFY(env->dialogs.shown.isEmpty());
}

void TestOStUeberschneidung::kombiAbschnitteUndSeiten()
{
    const Drucken::Seite seite = seiteMit(595, 842, 10);
    const qint64 L = 15;
    auto y = [&](qint64 zeile) { return zeile * L + 40; };
    Kombinationen k;
    k.gefunden = true;
    k.fuenf = QStringList {"A,B,C,D,E"};
    for (int i = 0; i < 80; ++i)
        k.vier << (i % 4 == 3 ? QString() : QStringLiteral("V%1,B,C,D").arg(i));
    for (int i = 0; i < 90; ++i)
        k.drei << QStringLiteral("D%1,B,C").arg(i);
    const Drucken::Plan plan = planeKombi(k, QDate(2025, 3, 14), 10, seite);
    QCOMPARE(OStHilfe::ausserhalb(plan, seite), QString());
    QCOMPARE(OStHilfe::text(plan, "(Stand: 14.03.2025)").y, qint64(35));
    QCOMPARE(OStHilfe::text(plan, "Mögliche Fächerkombinationen ").y, y(2));
    QCOMPARE(OStHilfe::text(plan, "Fünferkombinationen:").y, y(4));
    QCOMPARE(OStHilfe::text(plan, "A,B,C,D,E").y, y(6));
    QCOMPARE(OStHilfe::text(plan, "Viererkombinationen:").y, y(8));
    QVERIFY(OStHilfe::texte(plan, "Sechserkombinationen:").isEmpty());
    // Every set drawn once, blanked ones not at all, in list order down the
    // pages: nothing falls below the page.
    QStringList gezeichnet;
    bool unterstrichen = false;
    int vorigeSeite = 0;
    qint64 vorigesY = 0;
    for (const Schritt &s : plan.schritte()) {
        if (s.art == Schritt::Unterstrichen)
            unterstrichen = s.an;
        if (s.art != Schritt::Text || s.y == 35)
            continue;
        QCOMPARE(unterstrichen, s.text.endsWith(QLatin1Char(':')));
        QVERIFY(s.seite > vorigeSeite || s.y > vorigesY);
        vorigeSeite = s.seite;
        vorigesY = s.y;
        if (s.text.contains(QLatin1Char(',')))
            gezeichnet << s.text;
    }
    QStringList erwartet = k.fuenf;
    for (const QString &v : k.vier)
        if (!v.isEmpty())
            erwartet << v;
    erwartet << k.drei;
    QCOMPARE(gezeichnet, erwartet);
    QVERIFY(OStHilfe::seiten(plan) >= 3);

    // More than 40 lines before it: the three-subject section starts on a
    // new page, its heading on line 2; with no sets of three that page
    // stays blank.
    k.vier = k.vier.mid(0, 44); // 33 drawn: lines 10 to 42
    const Drucken::Plan neu = planeKombi(k, QDate(2025, 3, 14), 10, seite);
    const Schritt drei = OStHilfe::text(neu, "Dreierkombinationen:");
    QCOMPARE(drei.seite, 1);
    QCOMPARE(drei.y, y(2));
    k.drei.clear();
    QCOMPARE(OStHilfe::seiten(planeKombi(k, QDate(2025, 3, 14), 10, seite)), 2);
    // 15 drawn: no break.
    k.vier = k.vier.mid(0, 20);
    k.drei = QStringList {"X,Y,Z"};
    QCOMPARE(OStHilfe::text(planeKombi(k, QDate(2025, 3, 14), 10, seite), "X,Y,Z").seite, 0);
}

void TestOStUeberschneidung::kombiNichtsGefunden()
{
    // Two subjects free of each other and nothing else: the message, and
    // no page (no title page before it).
    Beispiel().aufbauen();
    Db::exec(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = 'Eng, Mat', JahrgSport = '' WHERE Jahrgang = 'Q1'"));
    OStAuswertung::Auftrag a;
    a.fenster.jahrgang = Q1;
    const auto seitenBilder = Drucken::zeichneSeiten(
        [&](QPainter *&g, qint64 w, qint64 h) { OStAuswertung::DruckKombi(g, w, h, a); }, 595, 842);
    QCOMPARE(int(seitenBilder.size()), 0);
    QCOMPARE(env->dialogs.texts(), QStringList {"Keine Kombinationen gefunden!"});
    QVERIFY(!kombinationen(ladeMatrix(Q1, {"Eng", "Mat"}), "1").gefunden);
}

void TestOStUeberschneidung::pruefListeDoppelteZeilen()
{
    Beispiel j;
    j.aufbauen();
    const QString n1 = "Name1, V(11a)", n2 = "Name2, V(11a)", n3 = "Name3, V(11a)";
    // Name2 has two rows in the courses of Deu and one in those of Mat.
    PruefListe d = ladePruefListe(Q1, "Deu", "Mat");
    QCOMPARE(d.namen, QStringList({n1, n2, n2, n3}));
    // Two rows in each: four times, in the student order either way round.
    const qint64 k = Fixture::course(Q1, 3, "Mat", "0", "K");
    Fixture::membership(j.s[2], k, Q1, 3);
    d = ladePruefListe(Q1, "Deu", "Mat");
    QCOMPARE(d.namen, QStringList({n1, n2, n2, n2, n2, n3}));
    QCOMPARE(ladePruefListe(Q1, "Mat", "Deu").namen, QStringList({n1, n2, n2, n2, n2, n3}));
    // The same subject twice: every member.
    QCOMPARE(ladePruefListe(Q1, "Fus", "Fus").namen, QStringList({n1, "Name4, V(11a)"}));

    const Drucken::Seite seite = seiteMit(595, 842, 10);
    const Drucken::Plan plan = planePruefListe(d, 10, seite);
    QCOMPARE(OStHilfe::seiten(plan), 1);
    const Schritt titel = OStHilfe::text(plan, "Überschneidungen bei den Fächern   Deu - Mat");
    QCOMPARE(QList<qint64>({titel.x, titel.y}), QList<qint64>({40, 40}));
    QCOMPARE(OStHilfe::text(plan, "Jahrgang: Q1").y, qint64(60));
    const Schritt zahl = OStHilfe::text(plan, "6 Überschneidungen:");
    QCOMPARE(QList<qint64>({zahl.x, zahl.y}), QList<qint64>({80, 80}));
    const Schritt block = OStHilfe::text(plan, "\n" + d.namen.join("\n"));
    QCOMPARE(block.art, Schritt::Passend);
    QCOMPARE(QList<qint64>({block.x, block.y, block.breite}), QList<qint64>({80, 94, 300}));

    // Rows of a student who is not in the year group (inconsistent data):
    // listed under the number, not as an empty line.
    Fixture::membership(999, Fixture::course(Q1, 3, "Deu", "5", "K"), Q1, 3);
    Fixture::membership(999, k, Q1, 3);
    QCOMPARE(ladePruefListe(Q1, "Deu", "Mat").namen.last(), QString("Schüler Nr. 999 (nicht im Jahrgang)"));
}

void TestOStUeberschneidung::pruefListeKeine_data()
{
    QTest::addColumn<QString>("fach1");
    QTest::addColumn<QString>("fach2");
    QTest::addColumn<bool>("ohneSchueler");
    QTest::newRow("no common student") << "Eng" << "Mat" << false;
    QTest::newRow("a code without courses") << "Deu" << "Xyz" << false;
    QTest::newRow("no students in the year group") << "Deu" << "Mat" << true;
}

void TestOStUeberschneidung::pruefListeKeine()
{
    QFETCH(QString, fach1);
    QFETCH(QString, fach2);
    QFETCH(bool, ohneSchueler);
    Beispiel().aufbauen();
    if (ohneSchueler)
        Db::exec(QStringLiteral("DELETE FROM Schueler WHERE Jahrgang = 'Q1'"));
    const PruefListe d = ladePruefListe(Q1, fach1, fach2);
    QVERIFY(d.namen.isEmpty());
    const Drucken::Plan plan = planePruefListe(d, 10, seiteMit(595, 842, 10));
    const Schritt keine = OStHilfe::text(plan, "Keine Überschneidungen.");
    QCOMPARE(QList<qint64>({keine.x, keine.y}), QList<qint64>({40, 80}));
    QCOMPARE(OStHilfe::seiten(plan), 1);
}

void TestOStUeberschneidung::pruefListeLangGehtWeiter()
{
    // The fault: names below the page were lost. They go on on further
    // pages under the repeated head; the count stands once.
    PruefListe d;
    d.fach1 = "Deu";
    d.fach2 = "Mat";
    d.jahrgang = Q1;
    d.heute = QDate(2025, 3, 14);
    for (int i = 1; i <= 150; ++i)
        d.namen << QStringLiteral("Name%1, Vorname(11a)").arg(i);
    for (const auto &[breite, hoehe] : {std::pair<qint64, qint64> {595, 842}, {842, 595}}) {
        const Drucken::Seite seite = seiteMit(breite, hoehe, 10);
        const Drucken::Plan plan = planePruefListe(d, 10, seite);
        QVERIFY(OStHilfe::seiten(plan) >= 3);
        QCOMPARE(OStHilfe::texte(plan, "Überschneidungen bei den Fächern   Deu - Mat").size(), OStHilfe::seiten(plan));
        QCOMPARE(OStHilfe::texte(plan, "Jahrgang: Q1").size(), OStHilfe::seiten(plan));
        QCOMPARE(OStHilfe::texte(plan, "150 Überschneidungen:").size(), 1);
        QStringList alle;
        for (const Schritt &s : plan.schritte())
            if (s.art == Schritt::Passend && s.x == 80) {
                const QStringList zeilen = s.text.split(QLatin1Char('\n'));
                QCOMPARE(zeilen.first(), QString());
                alle << zeilen.mid(1);
                // The block's last line stays on the paper.
                QVERIFY(s.y + (zeilen.size() - 1) * seite.zeilenabstand + seite.unterlaenge <= seite.layoutHoehe());
            }
        QCOMPARE(alle, d.namen);
    }
}

QTEST_MAIN(TestOStUeberschneidung)
#include "tst_ostueberschneidung.moc"
