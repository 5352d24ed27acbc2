// The printed block overview: its data from the model, its page layout as
// drawing steps, and the pages it draws.
#include "BlockungsTestHilfe.h"

#include "blocking/BlockUebersicht.h"
#include "common/print/Drucken.h"
#include "start/YearGroupChoice.h"
#include "support/ExternalTools.h"

#include <QDir>
#include <QPainter>

using namespace BlockTest;
using namespace BlockUebersicht;

class TestBlockUebersicht : public QObject {
    Q_OBJECT
private slots:
    void reihenfolgeDerBloecke();
    void kurstexte();
    void namenNachAnderemJahrgang();
    void dreizehnBloeckeVierDoppelbloecke_data();
    void dreizehnBloeckeVierDoppelbloecke();
    void reiheAufNeuerSeite();
    void reiheLaengerAlsEineSeite();
    void nichtGesetzte();
    void nichtGesetzteLesenSichNieGleich();
    void seitenGezeichnet();
};

namespace {
struct Text {
    QString text;
    qint64 x, y;
    int seite;
    Drucken::Schritt::Art art;
};

QList<Text> texte(const Drucken::Plan &plan)
{
    QList<Text> out;
    for (const Drucken::Schritt &s : plan.schritte())
        if (s.art == Drucken::Schritt::Text || s.art == Drucken::Schritt::Rechts || s.art == Drucken::Schritt::Passend)
            out.push_back({s.text, s.x, s.y, s.seite, s.art});
    return out;
}

QList<Text> mitAnfang(const QList<Text> &alle, const QString &anfang)
{
    QList<Text> out;
    for (const Text &t : alle)
        if (t.text.startsWith(anfang))
            out << t;
    return out;
}

Drucken::Seite a4()
{
    Drucken::Seite s;
    s.breite = 595;
    s.hoehe = 842;
    return s;
}

// Blocks in print order, each with n courses.
Daten leer(int BlockZahl, int BlockZahl4, int kurse = 0)
{
    Daten d;
    d.jahrgang = QStringLiteral("Q1");
    d.datum = QDate(2024, 3, 5);
    for (int b : blockFolge(BlockZahl, BlockZahl4)) {
        Block block;
        block.name = BlockungsMethoden::nameBlo(b);
        for (int i = 0; i < kurse; ++i)
            block.kurse << QStringLiteral("Fach %1 [L](3)").arg(i + 1);
        d.bloecke.push_back(block);
    }
    return d;
}
} // namespace

void TestBlockUebersicht::reihenfolgeDerBloecke()
{
    QCOMPARE(blockFolge(13, 4), std::vector<int>({1, 14, 15, 2, 16, 17, 3, 18, 19, 4, 20, 21, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    QCOMPARE(blockFolge(11, 0).size(), std::size_t(11));
    // More double blocks than blocks: only the first E entries.
    QCOMPARE(blockFolge(2, 4), std::vector<int>({1, 14, 15, 2, 16, 17, 3, 18, 19, 4}));
}

void TestBlockUebersicht::kurstexte()
{
    TestEnv env;
    Aufbau a;
    a.kurs("Deu0");
    a.kurs("Deu1@1", "MUE");
    a.kurs("Deu2@5");
    a.kurs("eA:Deu0");
    a.kurs("eA:Deu1@14", "SCH");
    a.kurs("Mat0");
    a.kurs("Mat1@20", "KRA");
    a.kurs("Mat2@7");
    a.schueler("Anna", {"Deu1", "DEU1", "Mat0"});
    a.schueler("Ben", {"Deu2", "DEU0", "Mat0"});
    a.lade(13, 2);
    // The catalogue's names; "DEU" is asked as it stands (the program's
    // lookup answers in capitals for it).
    const QMap<QString, QString> namen = {{"Deu", "Deutsch"}, {"DEU", "Deutsch"}, {"Mat", "Mathe (Kurs)"}};
    QStringList gefragt;
    const Daten d = sammle(modell(), {"Deu", "DEU", "Mat"},
                           [&](const QString &code) {
                               gefragt << code;
                               return namen.value(code, code);
                           },
                           QDate(2024, 3, 5));
    QCOMPARE(d.jahrgang, QStringLiteral("11"));
    QCOMPARE(int(d.bloecke.size()), 17);
    QCOMPARE(d.bloecke[0].name, QStringLiteral("1"));
    QCOMPARE(d.bloecke[0].kurse, QStringList({"Deutsch 1 [MUE](1)"}));
    QCOMPARE(d.bloecke[0].schueler, 1);
    // Raised level in capitals, also in a half block; no teacher: three
    // blanks before the count.
    QCOMPARE(d.bloecke[1].name, QStringLiteral("1a"));
    QCOMPARE(d.bloecke[1].kurse, QStringList({"DEUTSCH 1 [SCH](1)"}));
    QCOMPARE(d.bloecke[8].name, QStringLiteral("5"));
    QCOMPARE(d.bloecke[8].kurse, QStringList({"Deutsch 2   (1)"}));
    QCOMPARE(d.bloecke[10].kurse, QStringList({"Mathe (Kurs) 2   (0)"}));
    // Mat1 lies in 4a, a half block not in use: listed nowhere.
    int kurse = 0;
    for (const Block &b : d.bloecke)
        kurse += b.kurse.size();
    QCOMPARE(kurse, 4);
    // Unplaced: Ben in the raised level, both in Mat.
    QCOMPARE(int(d.nichtGesetzt.size()), 2);
    QCOMPARE(d.nichtGesetzt[0].titel, QStringLiteral("Deutsch"));
    QCOMPARE(d.nichtGesetzt[0].namen, QStringList({"V. Ben, "}));
    QCOMPARE(d.nichtGesetzt[1].titel, QStringLiteral("Mathe (Kurs)"));
    QCOMPARE(d.nichtGesetzt[1].namen, QStringList({"V. Anna, ", "V. Ben, "}));

    // A name with "(" is split there: the rest goes right-aligned.
    Daten e = leer(1, 0);
    e.bloecke[0].kurse << "Mathe (Kurs) 2   (1)";
    const QList<Text> t = texte(plane(e, 10, a4()));
    QCOMPARE(mitAnfang(t, "1.")[0].text, QStringLiteral("1.Mathe "));
    QCOMPARE(mitAnfang(t, "(Kurs)")[0].art, Drucken::Schritt::Rechts);
}

void TestBlockUebersicht::namenNachAnderemJahrgang()
{
    // A main-phase blocking stays open while a lower-secondary year group
    // is chosen in the start window: the overview names by the blocking's
    // own year group (capitals for the raised level, nothing missing).
    TestEnv env;
    Aufbau a;
    a.kurs("Deu0");
    a.kurs("eA:Deu0");
    a.kurs("eA:Deu1@1", "SCH");
    a.schueler("Anna", {"DEU1"});
    a.lade(13, 0);
    Fixture::subject("Deu", "Deutsch");
    Fixture::yearGroup("07", "07");
    Fixture::klasse("07", "7a", "a");
    YearGroupChoice::makeCurrent("07");
    const Daten d = lade(modell(), {"Deu", "DEU"});
    QCOMPARE(d.bloecke[0].kurse, QStringList({"DEUTSCH 1 [SCH](1)"}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestBlockUebersicht::dreizehnBloeckeVierDoppelbloecke_data()
{
    QTest::addColumn<int>("groesse");
    QTest::addColumn<int>("zeilenhoehe");
    QTest::addColumn<QList<int>>("spalten");      // left edges
    QTest::addColumn<int>("reihen");
    QTest::addColumn<int>("letzteReihe");          // entries in the last row
    QTest::newRow("size 10") << 10 << 12 << QList<int> {20, 200, 380} << 7 << 3;
    QTest::newRow("size 9") << 9 << 10 << QList<int> {20, 155, 290, 425} << 6 << 1;
    QTest::newRow("size 12") << 12 << 14 << QList<int> {20, 200, 380} << 7 << 3;
    // A large print size takes the line step it needs.
    QTest::newRow("size 24") << 24 << 28 << QList<int> {20, 200, 380} << 7 << 3;
}

void TestBlockUebersicht::dreizehnBloeckeVierDoppelbloecke()
{
    QFETCH(int, groesse);
    QFETCH(int, zeilenhoehe);
    QFETCH(QList<int>, spalten);
    QFETCH(int, reihen);
    QFETCH(int, letzteReihe);
    const Drucken::Plan plan = plane(leer(13, 4), groesse, a4());
    const QList<Text> t = texte(plan);
    // Title on line 1.
    QCOMPARE(t[0].text, QStringLiteral("Blockübersicht"));
    QCOMPARE(t[0].y, 20 + zeilenhoehe);
    QCOMPARE(mitAnfang(t, "Stand: ")[0].text, QStringLiteral("Stand: 05.03.2024"));
    const QList<Text> koepfe = mitAnfang(t, "Block ");
    QCOMPARE(koepfe.size(), 21);
    QCOMPARE(koepfe[0].text, QStringLiteral("Block 1"));
    QCOMPARE(koepfe[1].text, QStringLiteral("Block 1a"));
    QCOMPARE(koepfe[12].text, QStringLiteral("Block 5"));
    // The first row's heading on line 4; empty blocks still take their
    // heading line and the two empty lines after it.
    QCOMPARE(koepfe[0].y, 20 + 4 * zeilenhoehe);
    const int n = int(spalten.size());
    QSet<qint64> ys;
    for (int i = 0; i < koepfe.size(); ++i) {
        QCOMPARE(koepfe[i].x, qint64(spalten[i % n]));
        QCOMPARE(koepfe[i].y, 20 + (4 + (i / n) * 3) * zeilenhoehe);
        ys << koepfe[i].y;
    }
    QCOMPARE(ys.size(), reihen);
    QCOMPARE(koepfe.size() - (reihen - 1) * n, letzteReihe);
    const QList<Text> summen = mitAnfang(t, "(Schüler: ");
    QCOMPARE(summen.size(), 21);
    QCOMPARE(summen[0].x, qint64(spalten[0] + 540 / n - 10));
    QCOMPARE(plan.seite(), 0);
    // The overview ends with the heading of the unplaced part.
    QCOMPARE(t.last().text, QStringLiteral("Nicht gesetzt:"));
}

void TestBlockUebersicht::reiheAufNeuerSeite()
{
    // Three blocks of 20 courses per row at size 10 (12 points, last line
    // 68): rows at 4 and 27; the third would end on line 70 and goes on
    // the next page, its heading on line 0.
    const Drucken::Plan plan = plane(leer(9, 0, 20), 10, a4());
    const QList<Text> koepfe = mitAnfang(texte(plan), "Block ");
    QCOMPARE(koepfe[0].y, 20 + 4 * 12);
    QCOMPARE(koepfe[3].y, 20 + 27 * 12);
    QCOMPARE(koepfe[6].seite, 1);
    QCOMPARE(koepfe[6].y, 20);
    // Every course line stays on the paper.
    for (const Text &t : texte(plan))
        QVERIFY2(t.y <= 20 + 68 * 12, qPrintable(t.text));
}

void TestBlockUebersicht::reiheLaengerAlsEineSeite()
{
    // 100 courses in a block: its column goes on over the next pages, under
    // its heading again, and no course is lost.
    const Drucken::Plan plan = plane(leer(1, 0, 100), 10, a4());
    const QList<Text> t = texte(plan);
    QCOMPARE(mitAnfang(t, "1.")[0].seite, 0);
    QCOMPARE(mitAnfang(t, "100.").size(), 1);
    QVERIFY(mitAnfang(t, "100.")[0].seite >= 1);
    const QList<Text> koepfe = mitAnfang(t, "Block 1");
    QCOMPARE(koepfe.size(), plan.seite() + 1);
    for (const Text &x : t)
        QVERIFY2(x.y <= 20 + 68 * 12, qPrintable(x.text));
}

void TestBlockUebersicht::nichtGesetzte()
{
    Daten d = leer(3, 0);
    auto fach = [](const QString &titel, int n) {
        Fach f;
        f.titel = titel;
        for (int i = 1; i <= n; ++i)
            f.namen << QStringLiteral("A. N%1, ").arg(i);
        return f;
    };
    d.nichtGesetzt = {fach("Deutsch", 9), fach("Mathe", 8), fach("Kunst", 1)};
    const QList<Text> t = texte(plane(d, 10, a4()));
    const Text kopf = mitAnfang(t, "Nicht gesetzt:")[0];
    QCOMPARE(kopf.y, 20 + 6 * 12); // one empty line below the row of blocks
    auto zeileVon = [&](const QString &anfang) { return int((mitAnfang(t, anfang)[0].y - 20) / 12); };
    // Title after an empty line; eight names on the first line, then the
    // ninth; Mathe with exactly eight gets an empty line drawn after them.
    QCOMPARE(zeileVon("Deutsch: "), 8);
    QCOMPARE(mitAnfang(t, "A. N1, ")[0].text.count(", "), 8);
    QCOMPARE(zeileVon("A. N9, "), 10);
    QCOMPARE(zeileVon("Mathe: "), 12);
    QCOMPARE(zeileVon("Kunst: "), 16); // after two empty lines
    QCOMPARE(mitAnfang(t, "A. N1, ")[2].text, QStringLiteral("A. N1, "));

    // A subject whose empty line would come after line P - 15 starts a new
    // page, its title on line 4.
    Daten lang = leer(3, 0, 50);
    lang.nichtGesetzt = {fach("Deutsch", 3)};
    const QList<Text> u = texte(plane(lang, 10, a4()));
    const Text titel = mitAnfang(u, "Deutsch: ")[0];
    QCOMPARE(titel.seite, 1);
    QCOMPARE(titel.y, 20 + 4 * 12);
}

// "J. Krüger" would stand for Jan-Ole and Jana, and twice for the twins:
// those print their first names, the twins their numbers too, also where
// one of them is printed without the other.
void TestBlockUebersicht::nichtGesetzteLesenSichNieGleich()
{
    TestEnv env;
    Aufbau a;
    a.kurs("Deu0");
    a.kurs("Deu1@5");
    a.kurs("Mat0");
    a.kurs("Mat1@6");
    const qint64 t1 = a.schueler("Krüger", {"Deu0", "Mat1"}, false, "Jan-Ole");
    const qint64 t2 = a.schueler("Krüger", {"Deu1", "Mat0"}, false, "Jan-Ole");
    a.schueler("Krüger", {"Deu1", "Mat0"}, false, "Jana");
    a.schueler("Berg", {"Deu0", "Mat1"}, false, "Ben");
    a.lade(13, 2);
    const Daten d = sammle(modell(), {"Deu", "Mat"}, [](const QString &code) { return code; }, QDate(2024, 3, 5));
    QCOMPARE(int(d.nichtGesetzt.size()), 2);
    auto namen = [&](std::size_t f) {
        QStringList n = d.nichtGesetzt[f].namen;
        n.sort();
        return n;
    };
    QCOMPARE(namen(0), QStringList({QStringLiteral("B. Berg, "), QStringLiteral("Jan-Ole Krüger (Nr. %1), ").arg(t1)}));
    QCOMPARE(namen(1), QStringList({QStringLiteral("Jan-Ole Krüger (Nr. %1), ").arg(t2), QStringLiteral("Jana Krüger, ")}));
    // Only the subject of one twin printed: he stands there without the
    // other and still says which of the two he is.
    const Daten nurDeu = sammle(modell(), {"Deu"}, [](const QString &code) { return code; }, QDate(2024, 3, 5));
    QStringList deu = nurDeu.nichtGesetzt.at(0).namen;
    deu.sort();
    QCOMPARE(deu, QStringList({QStringLiteral("B. Berg, "), QStringLiteral("Jan-Ole Krüger (Nr. %1), ").arg(t1)}));
}

void TestBlockUebersicht::seitenGezeichnet()
{
    // 13 blocks with 4 double blocks, filled from a real year group, drawn
    // into pages and into a PDF.
    TestEnv env;
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    Daten d = leer(13, 4, 6);
    d.nichtGesetzt.push_back({QStringLiteral("Englisch"), QStringList(20, QStringLiteral("V. Name, "))});
    const Drucken::Report bericht = [&d](QPainter *&g, qint64 w, qint64 h) { DruckBloecke(g, w, h, d); };
    const std::vector<QImage> seiten = Drucken::zeichneSeiten(bericht, 595, 842);
    QCOMPARE(int(seiten.size()) - (seiten.back().isNull() ? 1 : 0), 2);
    const QString pdf = QDir(env.root()).filePath("bloecke.pdf");
    QVERIFY(Drucken::zeichnePdf(bericht, pdf));

    // No course in a block and nobody unplaced: no page, and it is said.
    const Daten ohne = leer(13, 4, 0);
    QVERIFY(Drucken::zeichneSeiten([&ohne](QPainter *&g, qint64 w, qint64 h) { DruckBloecke(g, w, h, ohne); }, 595, 842)
                .empty());
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Im Jahrgang Q1 ist noch kein Kurs in einen Block gesetzt; es wurde nichts gedruckt."});
    const QString bilder = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!bilder.isEmpty())
        QVERIFY(ExternalTools::run("pdftoppm", {"-png", "-r", "80", pdf, bilder + "/blockuebersicht"}).ok);
}

QTEST_MAIN(TestBlockUebersicht)
#include "tst_blockuebersicht.moc"
