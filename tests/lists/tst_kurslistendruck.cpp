// The printed course lists of a subject: what is read from the model, the
// layout of rows and columns by print size, and the pages.
#include "KurslistenFixture.h"

#include "common/print/Drucken.h"
#include "lists/KurslistenDruck.h"

#include <QPainter>

using Drucken::Schritt;
using Listen::DruckKurs;
using namespace KurslistenTest;

class TestKurslistenDruck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void ausDemModell();
    void zeilenUndSpalten_data();
    void zeilenUndSpalten();
    void leererKursUndLehrer();
    void namensfolgeUndKuerzen();
    void gleicheNamenBleibenUnterscheidbar();
    void seitenwechsel();
    void langeZeileGehtWeiter();
    void seitenGezeichnet();
};

namespace {

const QDate Heute(2025, 2, 1);

std::vector<DruckKurs> kurse(const QList<int> &groessen)
{
    std::vector<DruckKurs> out;
    for (int i = 0; i < groessen.size(); ++i) {
        DruckKurs k;
        k.kopf = QStringLiteral("Deu%1   [T%1] (Block %2)").arg(i + 1).arg(i + 5);
        for (int n = 0; n < groessen.at(i); ++n)
            k.eintraege << QStringLiteral("Name%1, Vor").arg(n + 1, 2, 10, QLatin1Char('0'));
        out.push_back(k);
    }
    return out;
}

Drucken::Plan plan(const std::vector<DruckKurs> &k, int size = 10, qint64 hoehe = 842)
{
    Drucken::Seite seite;
    seite.hoehe = hoehe;
    return Listen::planeDruck(k, QStringLiteral("Deu"), QStringLiteral("11"), Heute, size, seite);
}

// (page, x, y) of the course headings: texts beginning with "Deu".
QList<QList<qint64>> koepfe(const Drucken::Plan &p)
{
    QList<QList<qint64>> out;
    for (const Schritt &s : p.schritte())
        if (s.art == Schritt::Text && s.text.startsWith(QLatin1String("Deu")))
            out << QList<qint64> {s.seite, s.x, s.y};
    return out;
}

// A member line: a name fitted into its column.
bool mitglied(const Schritt &s) { return s.art == Schritt::Passend && s.kuerzen; }

QStringList eintraege(const Drucken::Plan &p)
{
    QStringList out;
    for (const Schritt &s : p.schritte())
        if (mitglied(s))
            out << s.text;
    return out;
}

} // namespace

void TestKurslistenDruck::init()
{
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
}

void TestKurslistenDruck::ausDemModell()
{
    TestEnv env;
    faecherJahrgang();
    const std::vector<DruckKurs> k = Listen::ladeDruck(modell(), QStringLiteral("Deu"));
    // The placed courses Deu1..5, 7, 8 in row order; Deu6 lies in no block.
    QStringList koepfe;
    for (const DruckKurs &d : k)
        koepfe << d.kopf;
    QCOMPARE(koepfe, QStringList({"Deu1   [L1] (Block 5)", "Deu2   [L2] (Block 6)", "Deu3   [L3] (Block 5)",
                                  "Deu4   [L4] (Block 1)", "Deu5   [L5] (Block 14)", "Deu7   [L7] (Block 8)",
                                  "Deu8   [L8] (Block 7)"}));
    QCOMPARE(k.at(0).eintraege, QStringList({"Belegt, V", "Einzel, V", "Frei, V", "Gesperrt, V"}));
    QVERIFY(Listen::ladeDruck(modell(), QString()).empty());

    // A subject with no course in a block: no page, and it is said.
    for (const QString &fach : {QStringLiteral("Xyz"), QStringLiteral("Deu")}) {
        env.dialogs.clear();
        const auto seiten = Drucken::zeichneSeiten(
            [&](QPainter *&g, qint64 w, qint64 h) { Listen::DruckKurse(g, w, h, modell(), fach, QStringLiteral("11")); }, 595,
            842);
        if (fach == "Deu") {
            QVERIFY(!seiten.empty());
            QVERIFY(env.dialogs.shown.isEmpty());
        } else {
            QVERIFY(seiten.empty());
            QCOMPARE(env.dialogs.texts(),
                     QStringList {"Im Jahrgang 11 hat das Fach Xyz keinen Kurs in einem Block; es wurde nichts gedruckt."});
        }
    }
}

void TestKurslistenDruck::zeilenUndSpalten_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<qint64>>("links");
    QTest::addColumn<int>("proZeile");
    // Five courses of up to 3 students; the second row's headings stand
    // L_row + 3 = 7 lines below the first's (line 4).
    QTest::newRow("10: four per row") << 10 << QList<qint64> {20, 155, 290, 425, 20} << 4;
    QTest::newRow("9: five per row") << 9 << QList<qint64> {20, 128, 236, 344, 452} << 5;
    QTest::newRow("12: three per row") << 12 << QList<qint64> {20, 200, 380, 20, 200} << 3;
}

void TestKurslistenDruck::zeilenUndSpalten()
{
    QFETCH(int, size);
    QFETCH(QList<qint64>, links);
    QFETCH(int, proZeile);
    const Drucken::Plan p = plan(kurse({3, 1, 2, 3, 3}), size);
    const int lh = Drucken::spaltenrasterFuer(size).zeilenhoehe;
    // The head line on line 1: title, year group, date.
    const std::vector<Schritt> &st = p.schritte();
    QCOMPARE(st.at(0).text, QStringLiteral("Kurslisten Deu"));
    QCOMPARE(st.at(0).y, qint64(20 + lh));
    QCOMPARE(st.at(1).text, QStringLiteral("Jahrgang 11"));
    QCOMPARE(st.at(2).text, QStringLiteral("Stand: 01.02.2025"));
    QCOMPARE(st.at(2).x, qint64(550));
    const QList<QList<qint64>> k = koepfe(p);
    QCOMPARE(int(k.size()), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(k.at(i).at(1), links.at(i));
        QCOMPARE(k.at(i).at(2), qint64(20 + (i < proZeile ? 4 : 11) * lh));
    }
    // The block part right-aligned at the column's end; a rule under each
    // heading over the whole column.
    const Drucken::Spaltenraster r = Drucken::spaltenrasterFuer(size);
    QVERIFY(std::any_of(st.begin(), st.end(), [&](const Schritt &s) {
        return s.art == Schritt::Rechts && s.text == QLatin1String("(Block 5)") && s.x == r.spaltenEnde(1);
    }));
    QVERIFY(std::any_of(st.begin(), st.end(), [&](const Schritt &s) {
        return s.art == Schritt::Linie && s.x == 20 && s.x2 == r.spaltenEnde(1) && s.y == 20 + 4 * lh + 2;
    }));
    // Members cut to the text width.
    for (const Schritt &s : st)
        if (mitglied(s))
            QCOMPARE(s.breite, qint64(r.spaltenbreite));
}

void TestKurslistenDruck::leererKursUndLehrer()
{
    TestEnv env;
    Aufbau a;
    for (const char *c : {"Deu0", "Deu1@5", "Deu2@6", "Deu3@7", "Deu4@8", "Deu5@9"})
        a.kurs(QString::fromLatin1(c), QStringLiteral("  "));
    a.schueler(QStringLiteral("Solo"), {"Deu2"});
    a.lade();
    const std::vector<DruckKurs> k = Listen::ladeDruck(modell(), QStringLiteral("Deu"));
    // A teacher field of blanks: no bracketed part.
    QCOMPARE(k.at(0).kopf, QStringLiteral("Deu1 (Block 5)"));
    // An empty course and one with a single student count two lines: the
    // second row begins L_row + 3 = 5 lines below the first.
    const Drucken::Plan p = plan(k);
    QCOMPARE(koepfe(p).at(4).at(2), qint64(20 + 9 * 12));
    // No placed course: the head line alone, on one page.
    const Drucken::Plan leer = plan({});
    QCOMPARE(int(leer.schritte().size()), 3);
    QCOMPARE(leer.seite(), 0);
}

void TestKurslistenDruck::namensfolgeUndKuerzen()
{
    DruckKurs k;
    k.kopf = QStringLiteral("Deu1 (Block 5)");
    // The load gives the students in name order; the plan numbers them so.
    k.eintraege = QStringList({"Maximiliane-Friederike Wilhelmine von Hohenzollern-Sigmaringen, Anastasia",
                               "Özdemir, Ali", "Ohm, Eva", "von Oppen, Kai", "Zander, Ute"});
    const Drucken::Plan p = plan({k});
    // The long name is cut in its middle and keeps the initial; the others
    // are whole.
    const QString lang = eintraege(p).first();
    QVERIFY2(lang.startsWith("1.Maximilia") && lang.contains(QStringLiteral("…")) && lang.endsWith(", A."),
             qPrintable(lang));
    QCOMPARE(eintraege(p).mid(1, 3), QStringList({"2.Özdemir, Ali", "3.Ohm, Eva", "4.von Oppen, Kai"}));
    // Drawn, it stays within the column.
    const auto seiten = Drucken::zeichneSeiten(
        [&](QPainter *&g, qint64 w, qint64 h) {
            if (!Drucken::SeiteEinrichten(g, w, h))
                return;
            Drucken::Texteigenschaft(g);
            Drucken::zeichne(g, w, h, p);
        },
        595, 842);
    QCOMPARE(int(seiten.size()), 1);
    // Nothing drawn right of the first column's end (145) on the first
    // member line except by other columns (there are none).
    const QImage &bild = seiten.front();
    const int y = 20 + 5 * 12;
    bool rechtsLeer = true;
    for (int x = 150; x < 595; ++x)
        for (int dy = -9; dy <= 2; ++dy)
            if (bild.pixelColor(x, y + dy).lightness() < 128)
                rechtsLeer = false;
    QVERIFY(rechtsLeer);
}

// The names in the narrow columns of size 9, over two courses: no
// two students print alike, each keeps the initial of the first name.
void TestKurslistenDruck::gleicheNamenBleibenUnterscheidbar()
{
    globalsModule::FontSize = 9;
    DruckKurs a, b;
    a.kopf = QStringLiteral("Deu1 (Block 5)");
    b.kopf = QStringLiteral("Deu2 (Block 6)");
    a.eintraege = QStringList({"Köster, Sarah", "Köster, Sven", "Leutheusser-Schnarrenberger, Sabine",
                               "von Bülow-Schwerin, Anna"});
    b.eintraege = QStringList({"Leutheusser-Schnarrenberger, Stefan", "von Bülow-Schwerin, Arne"});
    const QStringList e = eintraege(plan({a, b}, 9));
    QCOMPARE(int(e.size()), 6);
    QSet<QString> namen;
    const QStringList vornamen {"S", "S", "S", "A", "S", "A"};
    for (int i = 0; i < e.size(); ++i) {
        const QString name = e.at(i).section(QLatin1Char('.'), 1);
        QVERIFY2(name.contains(QStringLiteral(", ") + vornamen.at(i)), qPrintable(e.at(i)));
        namen.insert(name);
    }
    QCOMPARE(int(namen.size()), 6);
}

void TestKurslistenDruck::seitenwechsel()
{
    // Size 10 on a page of 842: L = 70, rows stay whole up to line 67. A row
    // of 60 members under the head ends on line 64 and fits; the next row
    // (9 lines) would end on line 77 and begins the next page on line 0.
    const Drucken::Plan p = plan(kurse({60, 0, 0, 0, 8}));
    const QList<QList<qint64>> k = koepfe(p);
    QCOMPARE(k.first(), QList<qint64>({0, 20, 20 + 4 * 12}));
    QCOMPARE(k.last(), QList<qint64>({1, 20, 20}));
    QCOMPARE(p.seite(), 1);
}

// A row longer than a page goes on over the next pages under its repeated
// headings; nobody is lost.
void TestKurslistenDruck::langeZeileGehtWeiter()
{
    const Drucken::Plan p = plan(kurse({150, 3}));
    QCOMPARE(p.seite(), 2);
    const QStringList e = eintraege(p);
    QCOMPARE(int(e.size()), 153);
    QCOMPARE(int(std::count_if(e.begin(), e.end(), [](const QString &t) { return t.startsWith("150."); })), 1);
    int letzteSeite = 0;
    for (const Schritt &s : p.schritte()) {
        if (mitglied(s)) {
            QVERIFY2(s.y <= 842 - 5, qPrintable(s.text)); // on the paper
            letzteSeite = std::max(letzteSeite, s.seite);
        }
    }
    QCOMPARE(letzteSeite, 2);
    for (int seite = 1; seite <= 2; ++seite)
        QVERIFY(koepfe(p).contains(QList<qint64>({seite, 20, 20})));
}

void TestKurslistenDruck::seitenGezeichnet()
{
    TestEnv env;
    einFach({80, 3, 2});
    Drucken::Report bericht = [](QPainter *&g, qint64 w, qint64 h) {
        Listen::DruckKurse(g, w, h, modell(), QStringLiteral("Deu"), QStringLiteral("11"));
    };
    QCOMPARE(int(Drucken::zeichneSeiten(bericht, 595, 842).size()), 2);
    const QString pdf = env.root() + QStringLiteral("/kurslisten.pdf");
    QVERIFY(Drucken::zeichnePdf(bericht, pdf));
    const QString shots = qEnvironmentVariable("ORDALIS_SHOTS");
    if (!shots.isEmpty())
        QFile::copy(pdf, shots + QStringLiteral("/kurslisten.pdf"));
}

QTEST_MAIN(TestKurslistenDruck)
#include "tst_kurslistendruck.moc"
