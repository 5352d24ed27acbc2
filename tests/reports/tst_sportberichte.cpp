// The sports reports as drawing steps: what each loads, where its rows
// stand, and how rows, blocks and bands go on over pages.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Spaltenband.h"
#include "reports/OStHilfe.h"
#include "reports/SportBerichte.h"
#include "reports/SportHilfe.h"

#include <QtTest>

using namespace SportBerichte;
using OStHilfe::ausserhalb;
using OStHilfe::seite;
using OStHilfe::seiten;
using OStHilfe::text;
using OStHilfe::texte;
using Drucken::Schritt;

class TestSportBerichte : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void schuelerMitWahlen();
    void wahlergebnisse();
    void blockung();
    void bloeckeKurseSchueler();
    void bandBleibtOderWechselt_data();
    void bandBleibtOderWechselt();
    void kurseEinerSportart();
    void einzelkurslisten();

private:
    std::unique_ptr<TestEnv> env;
};

namespace {

// Vertical lines at x on a page.
QList<Schritt> senkrechte(const Drucken::Plan &plan, qint64 x, int seite)
{
    QList<Schritt> out;
    for (const Schritt &s : plan.schritte())
        if (s.art == Schritt::Linie && s.x == x && s.x2 == x && s.seite == seite)
            out << s;
    return out;
}

Kurs kurs(const QString &block, const QString &kursNr, int mitglieder, const QString &lehrer = "MUE")
{
    Kurs k;
    k.block = block;
    k.fach = "Vol";
    k.sportname = "Volleyball";
    k.kursNr = kursNr;
    k.lehrer = lehrer;
    for (int i = 1; i <= mitglieder; ++i)
        k.mitglieder << QStringLiteral("Name%1, V(5a)").arg(i, 3, 10, QLatin1Char('0'));
    k.ohneMitglieder = mitglieder == 0;
    return k;
}

KursSpaltenDaten spalten(const std::vector<Kurs> &kurse)
{
    KursSpaltenDaten d;
    d.jahrgang = "Q1";
    d.datum = QDate(2025, 3, 1);
    d.fontSize = 10;
    d.kopf = "Kurs Volleyball";
    d.kurse = kurse;
    return d;
}

} // namespace

void TestSportBerichte::init()
{
    env = std::make_unique<TestEnv>();
    Fixture::yearGroup("Q1", "St");
    SportHilfe::sport("Vol", "Volleyball", 3);
}

void TestSportBerichte::cleanup() { env.reset(); }

void TestSportBerichte::schuelerMitWahlen()
{
    QList<qint64> nummern;
    for (int i = 1; i <= 56; ++i) {
        nummern << Fixture::student("Q1", QStringLiteral("Name%1").arg(i, 2, 10, QLatin1Char('0')), "V", "5a");
        if (i == 3)
            nummern << 9999; // gone since the list was filled: it takes no number
    }
    // Slots by position: an empty one stays empty, a code the catalogue
    // lacks stands for its name; only the first row of the student counts.
    Fixture::choiceI("Q1", nummern[0], 7, {"Vol", "Vol", "", "Tur"}, {3, 1, 0, 2});
    Fixture::choiceI("Q1", nummern[0], 7, {"Tur", "Tur", "Tur", "Tur"});
    const SchWahlDaten d = ladeSchWahl("Q1", nummern);
    QCOMPARE(env->dialogs.texts(), QStringList({"Datenfehler\n\nJahrgang Q1:\nKonnte den Fachnamen zu 'Tur' nicht finden."}));
    QCOMPARE(int(d.zeilen.size()), 56);
    QCOMPARE(d.zeilen[0].sport, (std::array<QString, 4> {"Volleyball", "Volleyball", "", "Tur"}));
    QCOMPARE(d.zeilen[1].sport, (std::array<QString, 4> {}));

    const Drucken::Seite hoch = seite(595, 842);
    QCOMPARE(schWahlZeilen(hoch), qint64(55));
    const Drucken::Plan plan = planeSchWahl(d, hoch);
    QCOMPARE(seiten(plan), 2);
    const Schritt erste = text(plan, "1. Name01, V");
    QCOMPARE(QList<qint64>({erste.x, erste.y, erste.seite}), QList<qint64>({30, 34, 0}));
    QCOMPARE(text(plan, "4. Name04, V").y, qint64(76)); // the number 9999 used none
    const Schritt n55 = text(plan, "55. Name55, V");
    QCOMPARE(QList<qint64>({n55.y, n55.seite}), QList<qint64>({790, 0}));
    const Schritt n56 = text(plan, "56. Name56, V");
    QCOMPARE(QList<qint64>({n56.y, n56.seite}), QList<qint64>({34, 1}));
    QCOMPARE(texte(plan, "Sportwahlen").size(), 2);
    for (qint64 x : {167, 192, 288, 381, 383, 474}) {
        QCOMPARE(senkrechte(plan, x, 0).value(0).y2, qint64(809));
        QCOMPARE(senkrechte(plan, x, 1).value(0).y2, qint64(39));
    }
    QCOMPARE(texte(plan, "Volleyball").size(), 2);
    QCOMPARE(texte(plan, "Volleyball")[1].x, qint64(290));
    QVERIFY(ausserhalb(plan, hoch).isEmpty());

    // Landscape: the rows per page follow the height.
    const Drucken::Seite quer = seite(842, 595);
    QCOMPARE(schWahlZeilen(quer), qint64(39));
    const Drucken::Plan q = planeSchWahl(d, quer);
    QCOMPARE(seiten(q), 2);
    QCOMPARE(text(q, "40. Name40, V").y, qint64(34));
    QCOMPARE(text(q, "40. Name40, V").seite, 1);
    QVERIFY2(ausserhalb(q, quer).isEmpty(), qPrintable(ausserhalb(q, quer)));
}

void TestSportBerichte::wahlergebnisse()
{
    SportHilfe::sport("Bad", "Badminton", 3);
    const qint64 a = Fixture::student("Q1", "A", "A");
    const qint64 b = Fixture::student("Q1", "B", "B");
    // One sport twice under one role counts once; roles as stored, not the
    // slot; other areas and year groups do not count.
    Fixture::choiceI("Q1", a, 7, {"Vol", "Vol", "Bad", ""}, {1, 1, 2, 0});
    Fixture::choiceI("Q1", b, 7, {"Vol", "Bad", "Bad", "Vol"}, {3, 1, 4, 2});
    Fixture::choiceI("Q1", b, 1, {"Vol", "Bad"});
    Fixture::choiceI("Q2", b, 7, {"Vol", "Bad"});
    const WahlErgDaten d = ladeWahlErg("Q1", {"Vol", "Bad", "Xyz1"});
    QCOMPARE(int(d.zeilen.size()), 3);
    QCOMPARE(d.zeilen[0].sport, QString("Volleyball"));
    QCOMPARE(d.zeilen[0].zahlen, (std::array<int, 4> {1, 1, 1, 0}));
    QCOMPARE(d.zeilen[1].zahlen, (std::array<int, 4> {1, 1, 0, 1}));
    QCOMPARE(d.zeilen[2].sport, QString("Xyz1")); // not three characters: no lookup
    QCOMPARE(d.zeilen[2].zahlen, (std::array<int, 4> {}));
    QVERIFY(env->dialogs.texts().isEmpty());

    // 50 sports: the table goes on on a second page under its heads.
    WahlErgDaten viele;
    viele.jahrgang = "Q1";
    for (int i = 1; i <= 50; ++i)
        viele.zeilen.push_back({QStringLiteral("Sport %1").arg(i), {i % 2, 0, 0, 0}});
    const Drucken::Seite hoch = seite(595, 842);
    const Drucken::Plan plan = planeWahlErg(viele, hoch);
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(texte(plan, "Ergebnisse der Sportwahlen").size(), 2);
    QCOMPARE(texte(plan, "Ersatz 2").size(), 2);
    QCOMPARE(text(plan, "Sport 1").y, qint64(86));
    const Schritt letzte = text(plan, "Sport 50");
    QCOMPARE(letzte.seite, 1);
    QCOMPARE(text(plan, "Sport 42").seite, 0);
    QCOMPARE(text(plan, "Sport 43").y, qint64(86));
    QVERIFY2(ausserhalb(plan, hoch).isEmpty(), qPrintable(ausserhalb(plan, hoch)));
    // Column rules on each page reach one row below its last sport.
    QCOMPARE(senkrechte(plan, 130, 0).value(0).y2, qint64(50 + 18 * 44));
    QCOMPARE(senkrechte(plan, 330, 1).value(0).y2, qint64(50 + 18 * 10));

    // An empty list: heads, rule and column rules to y 86.
    const Drucken::Plan leer = planeWahlErg(WahlErgDaten {}, hoch);
    QCOMPARE(senkrechte(leer, 130, 0).value(0).y2, qint64(86));
}

void TestSportBerichte::blockung()
{
    // Three blocks, block 1 with 70 courses (more than a page holds): all
    // listed, two blocks to a row, the tall one under its repeated titles.
    // A sport whose name holds brackets keeps name, teacher and size apart.
    SportHilfe::sport("Tan", "Tanz (modern)", 5);
    for (int i = 1; i <= 70; ++i)
        Fixture::course("Q1", 7, "Vol", QString::number(i), "S", 1, 2, {{"LehrerKuerzel", i == 2 ? "" : "MUE"}});
    Fixture::course("Q1", 7, "Vol", "71", "S", 3, 2, {{"LehrerKuerzel", "SCH"}});
    Fixture::course("Q1", 7, "Vol", "72", "S", 2, 2, {{"LehrerKuerzel", "SCH"}, {"KursSchZ", 17}});
    Fixture::course("Q1", 7, "Tan", "1", "S", 2, 2, {{"LehrerKuerzel", "ABC"}, {"KursSchZ", 5}});
    Fixture::course("Q1", 7, "Vol", "73", "S", 3, 2, {{"LehrerKuerzel", "SCH"}});
    Fixture::course("Q1", 7, "Vol", "0", "S", 0, 2);    // not placed
    Fixture::course("Q1", 3, "Deu", "1", "K", 1, 2);    // not sport
    const BlockungDaten d = ladeBlockung("Q1");
    QVERIFY(d.kurseGefunden);
    QCOMPARE(int(d.bloecke.size()), 3);
    QCOMPARE(d.bloecke[0].nummer, QString("1"));
    QCOMPARE(int(d.bloecke[0].eintraege.size()), 70);
    QCOMPARE(d.bloecke[0].eintraege[1], (Eintrag {"Volleyball 2 ", "", "0"}));
    QCOMPARE(d.bloecke[1].eintraege,
             (std::vector<Eintrag> {{"Volleyball 72 ", "SCH", "17"}, {"Tanz (modern) 1 ", "ABC", "5"}}));
    QCOMPARE(d.bloecke[2].eintraege,
             (std::vector<Eintrag> {{"Volleyball 71 ", "SCH", "0"}, {"Volleyball 73 ", "SCH", "0"}}));

    const Drucken::Seite hoch = seite(595, 842);
    const Drucken::Plan plan = planeBlockung(d, hoch);
    QVERIFY2(ausserhalb(plan, hoch).isEmpty(), qPrintable(ausserhalb(plan, hoch)));
    // The header once, the block titles on line 3 (y 62), the entries below.
    QCOMPARE(texte(plan, "Blockung der Sportkurse").size(), 1);
    const Schritt b1 = texte(plan, "Block 1").value(0);
    QCOMPARE(QList<qint64>({b1.x, b1.y, b1.seite}), QList<qint64>({20, 62, 0}));
    const Schritt b2 = texte(plan, "Block 2").value(0);
    QCOMPARE(QList<qint64>({b2.x, b2.y}), QList<qint64>({297, 62}));
    const Schritt e1 = text(plan, "1.Volleyball 1 ");
    QCOMPARE(QList<qint64>({e1.x, e1.y, e1.breite}), QList<qint64>({20, 76, 267}));
    QCOMPARE(texte(plan, "MUE").value(0).x, qint64(210));
    const Schritt groesse = texte(plan, "17").value(0);
    QCOMPARE(QList<qint64>({groesse.art, groesse.x}), QList<qint64>({Schritt::Rechts, 534}));
    // The bracketed name whole on line 5 of column 2, its teacher and size
    // in their places.
    const Schritt tanz = text(plan, "2.Tanz (modern) 1 ");
    QCOMPARE(QList<qint64>({tanz.x, tanz.y}), QList<qint64>({297, 90}));
    const Schritt abc = text(plan, "ABC");
    QCOMPARE(QList<qint64>({abc.x, abc.y}), QList<qint64>({487, 90}));
    const Schritt fuenf = text(plan, "5");
    QCOMPARE(QList<qint64>({fuenf.art, fuenf.x, fuenf.y}), QList<qint64>({Schritt::Rechts, 534, 90}));
    QCOMPARE(texte(plan, "2.Volleyball 2 ").size(), 1); // no teacher: nothing at x 210
    for (int i = 1; i <= 70; ++i)
        QCOMPARE(texte(plan, QStringLiteral("%1.Volleyball %1 ").arg(i)).size(), 1);
    QCOMPARE(texte(plan, "Block 1").size(), 2); // again on the next page
    QCOMPARE(texte(plan, "Block 1")[1].y, qint64(34));
    // The next pair's titles three lines below the last course of the tall
    // block (two lines left empty), then its courses.
    const Schritt letzter = text(plan, "70.Volleyball 70 ");
    const Schritt b3 = text(plan, "Block 3");
    QCOMPARE(QList<qint64>({b3.x, b3.y, b3.seite}), QList<qint64>({20, letzter.y + 3 * 14, 1}));
    QCOMPARE(text(plan, "2.Volleyball 73 ").y, b3.y + 2 * 14);
    QCOMPARE(seiten(plan), 2);

    // No sports course: nothing at all; none placed: the header alone.
    QCOMPARE(planeBlockung(BlockungDaten {}, hoch).anzahl(), std::size_t(0));
    BlockungDaten ungeblockt;
    ungeblockt.kurseGefunden = true;
    QCOMPARE(texte(planeBlockung(ungeblockt, hoch), "Blockung der Sportkurse").size(), 1);
}

void TestSportBerichte::bloeckeKurseSchueler()
{
    // The loader: placed courses by block, members of the year group only,
    // in name order.
    const qint64 a = Fixture::student("Q1", "von Zahn", "Zoe", "5b");
    const qint64 b = Fixture::student("Q1", "Berg", "Ben", "5a");
    const qint64 k14 = Fixture::course("Q1", 7, "Vol", "2", "S", 14, 2, SportHilfe::kursDaten("MUE", {}, "Mo 1,", "Halle"));
    const qint64 k1 = Fixture::course("Q1", 7, "Vol", "1", "S", 1, 2, SportHilfe::kursDaten(""));
    Fixture::course("Q1", 7, "Vol", "3", "S", 0, 2);
    Fixture::membership(a, k14, "Q1", 7);
    Fixture::membership(b, k14, "Q1", 7);
    Fixture::membership(b, k1, "Q2", 7);
    const KursSpaltenDaten d = ladeKursUeb("Q1");
    QCOMPARE(int(d.kurse.size()), 2);
    QCOMPARE(d.kurse[0].nummer, k1);
    QVERIFY(d.kurse[0].ohneMitglieder);
    QCOMPARE(d.kurse[1].block, QString("14"));
    QCOMPARE(d.kurse[1].mitglieder, QStringList({"Berg, Ben(5a)", "v.Zahn, Zoe(5b)"}));

    // Six courses of one block at size 10: bands of four and two, each
    // under its head; another block begins its own band.
    std::vector<Kurs> kurse;
    for (int i = 1; i <= 6; ++i)
        kurse.push_back(kurs("1", QString::number(i), i == 1 ? 1 : 0, i == 2 ? "" : "MUE"));
    kurse.push_back(kurs("14", "7", 3));
    kurse[0].stuPla = "Mo 3/4,";
    kurse[0].ort = "Halle 1";
    const Drucken::Seite hoch = seite(595, 842);
    const Drucken::Plan plan = planeKursUeb(spalten(kurse), hoch);
    QCOMPARE(texte(plan, "Block 1").size(), 2);
    QCOMPARE(texte(plan, "Block 14").size(), 1);
    QCOMPARE(texte(plan, "Q1").size(), 3);
    QCOMPARE(texte(plan, "Block 1")[0].y, qint64(32));
    const Schritt name = text(plan, "Volleyball  1");
    QCOMPARE(QList<qint64>({name.x, name.y}), QList<qint64>({20, 56}));
    const Schritt zeit = text(plan, "Mo 3/4,     Halle 1");
    QCOMPARE(QList<qint64>({zeit.x, zeit.y}), QList<qint64>({20, 68}));
    const Schritt erster = texte(plan, "1.Name001, V").value(0);
    QCOMPARE(QList<qint64>({erster.x, erster.y}), QList<qint64>({20, 80}));
    QCOMPARE(texte(plan, "5a")[0].x, qint64(145));
    QCOMPARE(texte(plan, "()").size(), 1); // no teacher: empty brackets
    QCOMPARE(texte(plan, "(MUE)")[0].x, qint64(145));
    // The band of courses 5 and 6 starts one empty line below the longest
    // column (course 1 ... 4: two lines "1.", "2." each).
    QCOMPARE(texte(plan, "Block 1")[1].y, qint64(20 + 12 * 8));
    QVERIFY(ausserhalb(plan, hoch).isEmpty());
}

void TestSportBerichte::bandBleibtOderWechselt_data()
{
    QTest::addColumn<QString>("bericht");
    QTest::addColumn<qint64>("mehr"); // members beyond the last line that fits
    QTest::addColumn<int>("seite");   // page of the second band's head
    for (const char *b : {"KursUeb", "FachWahl"}) {
        QTest::addRow("%s fits", b) << QString(b) << qint64(0) << 0;
        QTest::addRow("%s one more", b) << QString(b) << qint64(1) << 1;
    }
}

void TestSportBerichte::bandBleibtOderWechselt()
{
    // A first band of courses without members (lines "1." and "2."), then
    // a band that stays when its last member line is the page's last line
    // and goes to a new page with one member more.
    QFETCH(QString, bericht);
    QFETCH(qint64, mehr);
    QFETCH(int, seite);
    const Drucken::Seite hoch = OStHilfe::seite(595, 842);
    const qint64 letzte = Drucken::Bandsatz::fuer(Drucken::spaltenrasterFuer(10), hoch).letzteZeile;
    const bool ueb = bericht == "KursUeb";
    // Band 1 ends with the counter at 7 (KursUeb: one empty line after
    // line 6) or 7 (FachWahl: two after line 5); band 2's members then
    // begin on line 12 (head, name, time line) or 11 (head, heading).
    const qint64 ab = ueb ? 12 : 11;
    const qint64 t = letzte - ab + 1 + mehr;
    std::vector<Kurs> kurse;
    if (ueb) {
        kurse = {kurs("1", "1", 0), kurs("2", "2", int(t))};
    } else {
        for (int i = 1; i <= 4; ++i)
            kurse.push_back(kurs("", QString::number(i), 0));
        kurse.push_back(kurs("", "5", int(t)));
    }
    const Drucken::Plan plan = ueb ? planeKursUeb(spalten(kurse), hoch) : planeFachWahl(spalten(kurse), hoch);
    const QString kopf = ueb ? "Block 2" : "Kurs Volleyball";
    const Schritt zweiter = texte(plan, kopf).value(ueb ? 0 : 1);
    QCOMPARE(zweiter.seite, seite);
    QCOMPARE(text(plan, QStringLiteral("%1.Name%2, V").arg(t).arg(t, 3, 10, QLatin1Char('0'))).y,
             seite == 0 ? 20 + 12 * letzte : 20 + 12 * (ueb ? 4 : 3 ) + 12 * t);
    QCOMPARE(seiten(plan), seite + 1);
    QVERIFY2(ausserhalb(plan, hoch).isEmpty(), qPrintable(ausserhalb(plan, hoch)));
}

void TestSportBerichte::kurseEinerSportart()
{
    // The loader: every course of the code, the base course too, members of
    // the year group in name order; the code is compared as typed.
    const qint64 s = Fixture::student("Q1", "Adam", "Anna", "5a");
    const qint64 basis = Fixture::course("Q1", 7, "Vol", "0", "S", 0, 2);
    const qint64 k1 = Fixture::course("Q1", 7, "Vol", "1", "S", 1, 2, {{"LehrerKuerzel", "MUE"}});
    Fixture::course("Q2", 7, "Vol", "1", "S", 1, 2);
    Fixture::membership(s, basis, "Q1", 7);
    Fixture::membership(s, k1, "Q2", 7); // stored under another year group: no member here
    KursSpaltenDaten d = ladeFachWahl("Q1", "Vol");
    QCOMPARE(d.kopf, QString("Kurs Volleyball"));
    QCOMPARE(int(d.kurse.size()), 2);
    QCOMPARE(d.kurse[0].mitglieder, QStringList({"Adam, Anna(5a)"}));
    QCOMPARE(d.kurse[1].nummer, k1);
    QVERIFY(d.kurse[1].ohneMitglieder);
    // A code in any letter case is the same code.
    QCOMPARE(ladeFachWahl("Q1", "vol").kurse.size(), d.kurse.size());

    // Six courses at size 10: bands of four and two under "Kurs Volleyball";
    // the second band's empty columns show their rule only.
    std::vector<Kurs> kurse;
    for (int i = 1; i <= 6; ++i)
        kurse.push_back(kurs("", QString::number(i), i == 1 ? 2 : 0, i == 2 ? "" : "MUE"));
    const Drucken::Seite hoch = seite(595, 842);
    const Drucken::Plan plan = planeFachWahl(spalten(kurse), hoch);
    QCOMPARE(texte(plan, "Kurs Volleyball").size(), 2);
    const Schritt kopf = text(plan, " 1 ");
    QCOMPARE(QList<qint64>({kopf.x, kopf.y}), QList<qint64>({20, 56}));
    QCOMPARE(texte(plan, "(MUE)")[0].x, qint64(145));
    QCOMPARE(texte(plan, "()").size(), 1);
    const qint64 y2 = texte(plan, "Kurs Volleyball")[1].y + 24 + 2;
    int regeln = 0;
    for (const Schritt &st : plan.schritte())
        if (st.art == Schritt::Linie && st.y == y2 && st.y2 == y2)
            ++regeln;
    QCOMPARE(regeln, 4);
    QCOMPARE(texte(plan, "2.").size(), 5); // the five courses without members

    // A course of 100 members goes on under its repeated head; page 1 is
    // not left empty, also in landscape.
    for (const Drucken::Seite &sz : {hoch, seite(842, 595)}) {
        const Drucken::Plan lang = planeFachWahl(spalten({kurs("", "1", 100)}), sz);
        QVERIFY(seiten(lang) >= 2);
        QCOMPARE(texte(lang, "Kurs Volleyball").value(0).seite, 0);
        QCOMPARE(texte(lang, "Kurs Volleyball").size(), seiten(lang));
        QCOMPARE(texte(lang, "1.Name001, V").value(0).seite, 0);
        QCOMPARE(texte(lang, "100.Name100, V").size(), 1);
        QVERIFY2(ausserhalb(lang, sz).isEmpty(), qPrintable(ausserhalb(lang, sz)));
    }
}

void TestSportBerichte::einzelkurslisten()
{
    Fixture::teacher("SCH", "Frau", "Schulz");
    const qint64 s = Fixture::student("Q1", "Adam", "Anna", "5a");
    const qint64 basis = Fixture::course("Q1", 7, "Vol", "0", "S", 0, 2);
    const qint64 k1 = Fixture::course("Q1", 7, "Vol", "1", "S", 1, 2, {{"LehrerKuerzel", "SCH"}});
    const qint64 k2 = Fixture::course("Q1", 7, "Vol", "2", "S", 1, 2, SportHilfe::kursDaten("", {}, "Mo 3/4,", "Halle 1"));
    const qint64 fremd = Fixture::course("Q2", 7, "Vol", "3", "S", 1, 2);
    // Every membership row counts, whatever its year group.
    Fixture::membership(s, k2, "Q2", 7);
    // Pages follow the list's order; base course, missing and foreign
    // courses give none.
    const FachKursDaten d = ladeFachKurs("Q1", {k2, basis, 99999, fremd, k1});
    QCOMPARE(int(d.kurse.size()), 2);
    QCOMPARE(d.kurse[0].kopf, QString("Kurs Volleyball 2"));
    QCOMPARE(d.kurse[0].zeit, QString("Mo 3/4,      Halle 1"));
    QCOMPARE(d.kurse[0].mitglieder, QStringList({"Adam, Anna(5a)"}));
    QCOMPARE(d.kurse[1].kopf, QString("Kurs Volleyball 1"));
    QCOMPARE(d.kurse[1].lehrer, QString("Frau Schulz"));
    QCOMPARE(d.kurse[1].zeit, QString("      "));

    const Drucken::Seite hoch = seite(595, 842);
    const Drucken::Plan plan = planeFachKurs(d, hoch);
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(text(plan, "Kurs Volleyball 2").seite, 0);
    QCOMPARE(text(plan, "Kurs Volleyball 1").seite, 1);
    const qint64 h = zeilenabstand(hoch);
    const Schritt klasse = text(plan, "(5a)");
    QCOMPARE(QList<qint64>({klasse.x, klasse.y}), QList<qint64>({180, 95 + h}));
    // Without members: the dividing rule to 95 + the line distance.
    QCOMPARE(senkrechte(plan, 245, 1).value(0).y2, 95 + h);

    // 100 members go on under the course's heading.
    FachKursDaten lang;
    lang.kurse.push_back({"Kurs Volleyball 1", "Frau Schulz", "", {}});
    for (int i = 1; i <= 100; ++i)
        lang.kurse[0].mitglieder << QStringLiteral("Name%1, V(5a)").arg(i, 3, 10, QLatin1Char('0'));
    const Drucken::Plan p = planeFachKurs(lang, hoch);
    QVERIFY(seiten(p) >= 2);
    QCOMPARE(texte(p, "Kurs Volleyball 1").size(), seiten(p));
    const Schritt zehn = text(p, "10.");
    QCOMPARE(QList<qint64>({zehn.art, zehn.x}), QList<qint64>({Schritt::Rechts, 60}));
    QCOMPARE(texte(p, "Name100, V").size(), 1);
    QVERIFY2(ausserhalb(p, hoch).isEmpty(), qPrintable(ausserhalb(p, hoch)));
}

QTEST_MAIN(TestSportBerichte)
#include "tst_sportberichte.moc"
