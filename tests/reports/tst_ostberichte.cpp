// The statistics reports of the upper-secondary evaluation window: what
// they read, and where their steps land, page by page.
#include "support/TestEnv.h"

#include "common/print/Drucken.h"
#include "common/text/Lookups.h"
#include "reports/OStBedarf.h"
#include "reports/OStBerichte.h"
#include "reports/OStHilfe.h"
#include "reports/OStLehrer.h"
#include "reports/OStSchWahl.h"
#include "reports/OStWahlliste.h"
#include "reports/OStWahlErg.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

using namespace OStAuswertung;
using namespace OStHilfe;

// Checks the reports in two halves. A lade function reads the database into plain Daten, and plane
// turns Daten and a page size into a Drucken::Plan whose steps carry page, position and text.
// Layout tests can therefore fill Daten by hand, and reading tests need no painter. The last tests
// run the complete routines and look at page images and recorded dialogs. Before each test init
// builds a new environment with year group Q1 and area 3, because the tests write rows and some
// change global state.
class TestOStBerichte : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void schWahlLiestKurseUndTutor();
    void schWahlSeitenUndZeilen_data();
    void schWahlSeitenUndZeilen();
    void schWahlSpaltenMitUndOhneLehrer();

    void wahlErgZaehlt();
    void wahlErgGehtAufDerNaechstenSeiteWeiter();

    void bedarfSchnitt_data();
    void bedarfSchnitt();
    void bedarfZeilen();
    void bedarfGehtAufDerNaechstenSeiteWeiter();

    void lehrerSpaltenUndSchatten();
    void lehrerBereich6();
    void lehrerVieleKurse();
    void lehrerSeitenumbruch();

    void sportWahlLiest();
    void sportWahlSeiten();

    void berichteZeichnenSeiten();
    void leseFehlerBeginntKeineSeite();
    void fehlendeNamenEinmalProLauf();

private:
    std::unique_ptr<TestEnv> env;
};

void TestOStBerichte::init()
{
    env = std::make_unique<TestEnv>();
    // Resets the print state so that settings from an earlier test do not reach this one.
    Drucken::reset();
    jahrgang();
    // The area is a global that outlives the environment: sportWahlLiest sets it to 8, and without
    // this line later tests would start with that value.
    globalsModule::art = 3;
}

void TestOStBerichte::cleanup() { env.reset(); }

// ---- 24.104 students with their courses ----

void TestOStBerichte::schWahlLiestKurseUndTutor()
{
    const qint64 anna = Fixture::student("Q1", "Adam", "Anna", "11a");
    const qint64 ben = Fixture::student("Q1", "Bauer", "Ben", "11b");
    tutor(anna, "*MUE");
    const qint64 deu = Fixture::course("Q1", 3, "Deu", "1", "eA", 0, 5, lehrer("MUE"));
    const qint64 mat = Fixture::course("Q1", 3, "Mat", "2", "K", 0, 3);
    const qint64 pro = Fixture::course("Q1", 8, "PrA", "1", "P", 0, 2, lehrer("SCH"));
    // A course of area 4. It is left out when the second argument of lade is false and is the
    // fourth course when it is true.
    const qint64 a4 = Fixture::course("Q1", 4, "Spa", "1", "A1");
    const qint64 weg = Fixture::course("Q1", 3, "Bio", "1", "K");
    // Stored in this order: area 3 first, the profile course last.
    for (qint64 k : {deu, mat, a4, weg, pro})
        Fixture::membership(anna, k, "Q1", k == pro ? 8 : k == a4 ? 4 : 3);
    // Anna's membership stays behind without a course. lade has to pass over it: neither an empty
    // label nor a message may result.
    Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {weg}); // a course gone since

    const SchWahl::Daten d = SchWahl::lade("Q1", false);
    QCOMPARE(int(d.schueler.size()), 2);
    const SchWahl::Schueler &a = d.schueler[0];
    QCOMPARE(a.name, QString("Adam, Anna"));
    QCOMPARE(a.tutor, QString("*MUE"));
    // Ben has no tutor entry, so his class takes its place.
    QCOMPARE(d.schueler[1].tutor, QString("11b"));
    QStringList labels, faecher;
    for (const SchWahl::Kurs &k : a.kurse) {
        labels << k.label;
        faecher << k.fach;
    }
    // Three rules show here. The profile course leads although it was stored last, the subject of
    // an eA course is put in capitals, and the teacher follows in brackets only if the course has
    // one: "Mat2" stands alone.
    QCOMPARE(labels, QStringList({"PrA1 (SCH)", "DEU1 (MUE)", "Mat2"}));
    QCOMPARE(faecher, QStringList({"PrA", "DEU", "Mat"}));
    // A lower-secondary year group lists areas 4 and 5 too.
    QCOMPARE(int(SchWahl::lade("Q1", true).schueler[0].kurse.size()), 4);
    Q_UNUSED(ben);
}

// Builds data without the database. The names are numbered, but the row number "1. " printed by
// the plan is what the tests search for.
static SchWahl::Daten schueler(int anzahl, int kurse = 3)
{
    SchWahl::Daten d;
    d.jahrgang = "Q1";
    // A fixed date, so that the plan does not depend on the day of the run.
    d.heute = QDate(2024, 5, 17);
    for (int i = 1; i <= anzahl; ++i) {
        SchWahl::Schueler s;
        s.name = QString("Name%1, Vor").arg(i);
        s.tutor = "T";
        // Label and subject differ on purpose: "F1 (L)" appears in a plan with teachers and "F1"
        // in one without, so a search tells which of the two was drawn.
        for (int k = 1; k <= kurse; ++k)
            s.kurse.push_back({QString("F%1 (L)").arg(k), QString("F%1").arg(k)});
        d.schueler.push_back(s);
    }
    return d;
}

void TestOStBerichte::schWahlSeitenUndZeilen_data()
{
    QTest::addColumn<qint64>("breite");
    QTest::addColumn<qint64>("hoehe");
    QTest::addColumn<int>("zeilen");
    // Width and height are in points, 595 by 842 for A4. The expected row count follows from the
    // height: less height or added margins must lower it.
    QTest::newRow("A4 portrait: 40 rows") << qint64(595) << qint64(842) << 40;
    // The fault: 40 rows on a landscape page lost the last ones.
    QTest::newRow("A4 landscape") << qint64(842) << qint64(595) << 39;
    QTest::newRow("A4 landscape, 10 mm margins") << qint64(785) << qint64(538) << 35;
}

void TestOStBerichte::schWahlSeitenUndZeilen()
{
    QFETCH(qint64, breite);
    QFETCH(qint64, hoehe);
    QFETCH(int, zeilen);
    const Drucken::Seite s = seite(breite, hoehe);
    QCOMPARE(SchWahl::zeilenProSeite(s), zeilen);
    // One student more than a page holds, which is the smallest list that needs a second page.
    // With 40 rows, number 40 must still be on page 0 and number 41 on page 1.
    const Drucken::Plan plan = SchWahl::plane(schueler(zeilen + 1), false, s);
    QCOMPARE(seiten(plan), 2);
    const Schritt erster = text(plan, QString("%1. ").arg(zeilen + 1));
    QCOMPARE(erster.seite, 1);
    // The first row of a following page starts at y 54, the same height as the first row of page
    // 0.
    QCOMPARE(erster.y, qint64(54));
    QCOMPARE(text(plan, QString("%1. ").arg(zeilen)).seite, 0);
    QCOMPARE(texte(plan, "Wahlen").size(), 2); // the head again on page 2
    QCOMPARE(ausserhalb(plan, s), QString());
}

void TestOStBerichte::schWahlSpaltenMitUndOhneLehrer()
{
    const Drucken::Seite s = seite(595, 842);
    // Twelve courses: with teachers six fit a line, the rest go on below.
    SchWahl::Daten d = schueler(2, 12);
    Drucken::Plan mit = SchWahl::plane(d, true, s);
    QCOMPARE(texte(mit, "F1 (L)")[0].x, qint64(200));
    // Columns with teachers are 55 wide: 200, 255 and so on up to the sixth. The seventh course
    // returns to x 200, one line of 14 lower, at 54 + 14 = 68.
    QCOMPARE(texte(mit, "F2 (L)")[0].x, qint64(255));
    QCOMPARE(texte(mit, "F6 (L)")[0].y, qint64(54));
    QCOMPARE(texte(mit, "F7 (L)")[0].x, qint64(200));
    QCOMPARE(texte(mit, "F7 (L)")[0].y, qint64(68));
    // The first student takes two lines, so the second starts at 54 + 2 * 14 = 82. A fixed row
    // height per student would print the two over each other.
    QCOMPARE(text(mit, "2. ").y, qint64(82)); // the next student below both lines
    QCOMPARE(ausserhalb(mit, s), QString());

    Drucken::Plan ohne = SchWahl::plane(d, false, s);
    // Without teachers the columns are 40 wide and start at 195, so nine courses fit on a line and
    // the tenth goes down to 68.
    QCOMPARE(texte(ohne, "F1")[0].x, qint64(195));
    QCOMPARE(texte(ohne, "F2")[0].x, qint64(235));
    QCOMPARE(texte(ohne, "F9")[0].y, qint64(54));
    QCOMPARE(texte(ohne, "F10")[0].y, qint64(68));
    QCOMPARE(texte(ohne, "F10")[0].x, qint64(195));
    QVERIFY(texte(ohne, "F1 (L)").isEmpty());

    // The column rules: 147/188 at a break, 152/188 on the last page.
    SchWahl::Daten leer;
    // Without students there is a single page, which is also the last one. The column rules then
    // start and end at y 25 and have no length.
    const Drucken::Plan p = SchWahl::plane(leer, false, s);
    // The matches are counted because the checks inside the loop would also pass if no rule were
    // found at all.
    int regeln = 0;
    for (const Schritt &r : p.schritte())
        if (r.art == Schritt::Linie && r.y == 25) {
            QVERIFY(r.x == 152 || r.x == 188);
            QCOMPARE(r.y2, qint64(25));
            ++regeln;
        }
    QCOMPARE(regeln, 2);
}

// ---- 24.105 choice results ----

void TestOStBerichte::wahlErgZaehlt()
{
    // The sizes of a subject are added up over its courses, number "0" included: 2 + 3 = 5 for K
    // and 1 + 4 = 5 for eA. The 9 of area 6 must not appear in either sum.
    const qint64 gk0 = Fixture::course("Q1", 3, "Deu", "0", "K", 0, 3, {{"KursSchZ", 2}});
    Fixture::course("Q1", 3, "Deu", "1", "K", 0, 3, {{"KursSchZ", 3}});
    Fixture::course("Q1", 3, "Deu", "0", "eA", 0, 5, {{"KursSchZ", 1}});
    Fixture::course("Q1", 3, "Deu", "1", "eA", 0, 5, {{"KursSchZ", 4}});
    Fixture::course("Q1", 6, "Deu", "1", "K", 0, 3, {{"KursSchZ", 9}}); // another area
    Q_UNUSED(gk0);
    // Sports are counted by the first place of the choice. These two rows give Fus 2; Sch stands
    // second in them and gains nothing.
    for (int i = 0; i < 2; ++i)
        Fixture::choiceI("Q1", 100 + i, 7, {"Fus", "Sch"});
    // The fault: rows of other areas that hold the code first were counted.
    Fixture::choiceI("Q1", 200, 8, {"Fus"});
    // The only area 7 row with Sch first, so Sch counts 1 and Fus stays at 2 although it is named
    // here too.
    Fixture::choiceI("Q1", 201, 7, {"Sch", "Fus"});

    const WahlErg::Daten d = WahlErg::lade("Q1", 3, {"Deu", "Mat"}, {"Fus", "Sch"});
    QCOMPARE(d.faecher[0].name, QString("Deutsch"));
    QCOMPARE(d.faecher[0].andere, qint64(5));
    QCOMPARE(d.faecher[0].eA, qint64(5));
    // Mat has no course but keeps its row with 0, since this report follows the given subject list
    // and not the stored courses.
    QCOMPARE(d.faecher[1].andere, qint64(0));
    QCOMPARE(d.sport[0].andere, qint64(2));
    QCOMPARE(d.sport[1].andere, qint64(1));
    // Area 6 counts no higher level.
    QCOMPARE(WahlErg::lade("Q1", 6, {"Deu"}, {}).faecher[0].eA, qint64(0));
    QVERIFY(env->dialogs.shown.isEmpty());

    const Drucken::Plan plan = WahlErg::plane(d, seite(595, 842));
    // Both sums were made 5, so the text occurs twice. The x positions tell them apart: 205 for
    // the other courses, 305 for eA.
    const QList<Schritt> fuenf = texte(plan, "5");
    QCOMPARE(fuenf.size(), 2);
    QCOMPARE(fuenf[0].x, qint64(205));
    QCOMPARE(fuenf[1].x, qint64(305));
    QCOMPARE(fuenf[0].y, qint64(86));
    QCOMPARE(text(plan, "Fußball").y, qint64(122));
}

void TestOStBerichte::wahlErgGehtAufDerNaechstenSeiteWeiter()
{
    WahlErg::Daten d;
    d.jahrgang = "Q1";
    // Far more subjects than a page holds. The sport after them checks that the second table goes
    // on below the first on the new page instead of starting again on page 0.
    for (int i = 1; i <= 60; ++i)
        d.faecher.push_back({QString("Fach %1").arg(i), i, 0});
    d.sport.push_back({"Sport 1", 3, 0});
    const Drucken::Seite s = seite(595, 842);
    const Drucken::Plan plan = WahlErg::plane(d, s);
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(texte(plan, "Wahlergebnisse").size(), 2);
    QCOMPARE(texte(plan, "Fach").size(), 2);
    QCOMPARE(text(plan, "Fach 60").seite, 1);
    QCOMPARE(text(plan, "Sport 1").seite, 1);
    QCOMPARE(ausserhalb(plan, s), QString());
}

// ---- 24.106 courses and hours ----

void TestOStBerichte::bedarfSchnitt_data()
{
    QTest::addColumn<int>("schueler");
    QTest::addColumn<int>("kurse");
    QTest::addColumn<QString>("text");
    QTest::newRow("12/3") << 12 << 3 << "4.0";
    // 9 / 4 is 2.25, exactly halfway between two printed values. The rule is to round half up,
    // giving 2.3; formatting that rounds halves to even would print 2.2.
    QTest::newRow("9/4 rounds 22.5 up") << 9 << 4 << "2.3";
    // Without courses there is nothing to divide by, and the cell stays empty. Without students it
    // stays empty too instead of showing "0.0".
    QTest::newRow("no course") << 5 << 0 << "";
    QTest::newRow("no student") << 0 << 3 << "";
}

void TestOStBerichte::bedarfSchnitt()
{
    QFETCH(int, schueler);
    QFETCH(int, kurse);
    QFETCH(QString, text);
    QCOMPARE(Bedarf::schnitt(schueler, kurse), text);
}

void TestOStBerichte::bedarfZeilen()
{
    // Deu: 3 basic courses of 4 hours (12 students), 2 higher-level ones.
    Fixture::course("Q1", 3, "Deu", "0", "K", 0, 4, {{"KursSchZ", 0}});
    // Three numbered courses of 4 students and 4 hours: 12 students and 3 * 4 = 12 hours. Course
    // "0" adds its students to the sum but is not counted as a course, otherwise there would be 4
    // courses and 16 hours.
    for (int i = 1; i <= 3; ++i)
        Fixture::course("Q1", 3, "Deu", QString::number(i), "K", 0, 4, {{"KursSchZ", 4}});
    Fixture::course("Q1", 3, "Deu", "0", "eA", 0, 4, {{"KursSchZ", 1}});
    // Two courses of 4 hours make 8 at the higher level, so Deu comes to 12 + 8 = 20 hours in all.
    for (int i = 1; i <= 2; ++i)
        Fixture::course("Q1", 3, "Deu", QString::number(i), "eA", 0, 4, {{"KursSchZ", 5}});
    // Mat: higher level only; Xyz: no students (and not in the catalogue).
    Fixture::course("Q1", 3, "Mat", "0", "eA", 0, 5, {{"KursSchZ", 3}});
    // The students of Mat are on course "0" only, yet course "1" is counted with its 5 hours. The
    // subject is kept because the two together have students.
    Fixture::course("Q1", 3, "Mat", "1", "eA", 0, 5, {{"KursSchZ", 0}});
    Fixture::course("Q1", 3, "Xyz", "0", "K", 0, 5);

    // Area 6 names its subjects from the subject catalogue as well.
    const Bedarf::Daten d = Bedarf::lade("Q1", 6, {"Deu", "Mat", "Xyz"});
    // Xyz is missing from the catalogue, but as it is left out for lack of students its name must
    // not be reported as missing.
    QVERIFY2(env->dialogs.shown.isEmpty(), qPrintable(env->dialogs.texts().join('|')));
    // Deu and Mat remain. The places in faecher therefore need not match those in the list passed
    // to lade.
    QCOMPARE(int(d.faecher.size()), 2);
    const Bedarf::Fach &deu = d.faecher[0];
    QCOMPARE(deu.grund.schueler, qint64(12));
    QCOMPARE(deu.grund.kurse, qint64(3));
    QCOMPARE(deu.grundStunden(), qint64(12));
    QCOMPARE(deu.gesamtStunden(), qint64(20));
    QCOMPARE(d.faecher[1].gesamtStunden(), qint64(5));

    const Drucken::Plan plan = Bedarf::plane(d, seite(595, 842));
    QCOMPARE(text(plan, "Deutsch").y, qint64(104));
    QCOMPARE(text(plan, "4.0").x, qint64(190));
    QCOMPARE(text(plan, "20").x2, qint64(500));
    QCOMPARE(texte(plan, "12").size(), 2); // students and GK hours
    // Rows are 18 apart: Deutsch at 104, Mathematik at 122. The dropped Xyz leaves no gap because
    // it is not in the data.
    QCOMPARE(text(plan, "Mathematik").y, qint64(122));
    QCOMPARE(texte(plan, "3").size(), 1); // Deu's courses; Mat shows no basic figures
}

void TestOStBerichte::bedarfGehtAufDerNaechstenSeiteWeiter()
{
    Bedarf::Daten d;
    d.jahrgang = "Q1";
    // Only the basic figures are filled; the empty braces leave the higher-level part at its
    // defaults.
    for (int i = 1; i <= 50; ++i)
        d.faecher.push_back({QString("Fach %1").arg(i), {10, 3, 2}, {}});
    const Drucken::Seite s = seite(595, 842);
    const Drucken::Plan plan = Bedarf::plane(d, s);
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(texte(plan, "insges.").size(), 2); // both heading lines again
    QCOMPARE(texte(plan, "Fach").size(), 2);
    QCOMPARE(text(plan, "Fach 50").seite, 1);
    QCOMPARE(ausserhalb(plan, s), QString());
}

// ---- 24.107 teacher deployment ----

static Lehrer::Zeile zeile(const QString &name, int e, int k)
{
    // Makes up teacher codes from the row name, E or K and a number, such as "AE1" or "AK2". Each
    // text is then unique in the plan and can be found on its own.
    Lehrer::Zeile z;
    z.name = name;
    for (int i = 1; i <= e; ++i)
        z.eA << QString("%1E%2").arg(name).arg(i);
    for (int i = 1; i <= k; ++i)
        z.andere << QString("%1K%2").arg(name).arg(i);
    return z;
}

// Returns the left edges of the shaded cells in one table row, in drawing order. Row and colour
// must match exactly, and rectangles up to 3 wide are left out so that narrow shapes do not count
// as cells.
static QList<qint64> schatten(const Drucken::Plan &plan, qint64 y, QRgb farbe)
{
    QList<qint64> xs;
    for (const Schritt &s : plan.schritte())
        if (s.art == Schritt::Rechteck && s.y == y && s.farbe == farbe && s.breite > 3)
            xs << s.x;
    return xs;
}

void TestOStBerichte::lehrerSpaltenUndSchatten()
{
    Lehrer::Daten d;
    d.jahrgang = "Q1";
    // The widest row of each kind sets the columns: B gives 3 for eA, A and C give 2 for the
    // others, 5 together. The column width follows as 72 - 3 * 5 = 57.
    d.faecher = {zeile("A", 1, 2), zeile("B", 3, 1), zeile("C", 0, 2)};
    const Lehrer::Spalten sp = Lehrer::spalten(d);
    QCOMPARE(sp.maxE, 3);
    QCOMPARE(sp.maxK, 2);
    QCOMPARE(sp.n, 5);
    QCOMPARE(sp.c, 57);

    const Drucken::Plan plan = Lehrer::plane(d, seite(595, 842));
    const QRgb blau = QColor(100, 200, 255).rgba();
    // A: eA teacher in column 1, columns 2 and 3 shaded, the others in 4, 5.
    QCOMPARE(text(plan, "AE1").x, qint64(135));
    QCOMPARE(text(plan, "AE1").y, qint64(104));
    // A has one eA teacher and three eA columns, so the second and third are shaded, starting at
    // 113 + 57 = 170 and 227. The shade of a row starts 15 above its text, here 89 against 104.
    QCOMPARE(schatten(plan, 89, blau), QList<qint64>({170, 227}));
    // The other teachers start after the widest eA block, in column 4, even though A fills only
    // one eA column. This keeps the two groups aligned down the table.
    QCOMPARE(text(plan, "AK1").x, qint64(78 + 57 * 4));
    QCOMPARE(text(plan, "AK2").x, qint64(78 + 57 * 5));
    bool trenn283 = false, trenn286 = false;
    for (const Schritt &s : plan.schritte())
        if (s.art == Schritt::Linie && s.y == 88 && s.y2 == 106) {
            trenn283 |= s.x == 283;
            trenn286 |= s.x == 286;
        }
    QVERIFY(trenn283 && trenn286);
    // C: columns 1 to 3 shaded, its teachers in 4 and 5.
    QCOMPARE(schatten(plan, 125, blau), QList<qint64>({113, 170, 227}));
    QCOMPARE(text(plan, "CK1").x, qint64(78 + 57 * 4));
    QCOMPARE(texte(plan, "Kurse mit eA").size(), 1); // area 3

    // A sport with more courses than any subject has columns sets the count.
    d.sport = {zeile("S", 0, 7)};
    // Subjects need 3 + 2 = 5 columns and the sport 7, so 7 applies to both tables and the width
    // shrinks to 72 - 3 * 7 = 51.
    QCOMPARE(Lehrer::spalten(d).n, 7);
    QCOMPARE(Lehrer::spalten(d).c, 72 - 3 * 7);
}

void TestOStBerichte::lehrerBereich6()
{
    // Course "0" has no teacher and must not produce an empty entry: the list below holds MUE
    // alone.
    Fixture::course("Q1", 6, "Deu", "0", "K");
    Fixture::course("Q1", 6, "Deu", "1", "K", 0, 3, lehrer("MUE"));
    // A stored eA course in area 6 whose teacher has to be ignored. Without it the empty eA list
    // would prove nothing.
    Fixture::course("Q1", 6, "Deu", "1", "eA", 0, 3, lehrer("EEE"));
    const Lehrer::Daten d = Lehrer::lade(Jahrgang::laden("Q1"), 6, {"Deu", "Mat"}, {"Fus"});
    QVERIFY(d.faecher[0].eA.isEmpty()); // no higher level in area 6
    QCOMPARE(d.faecher[0].andere, QStringList({"MUE"}));
    QVERIFY(d.profile.empty());
    const Drucken::Plan plan = Lehrer::plane(d, seite(595, 842));
    QCOMPARE(texte(plan, "Kurse mit eA").size(), 0);
    // With a single column the width is 72 - 3 = 69. As there are no eA columns, the others start
    // in column 1, at 78 + 69 = 147.
    QCOMPARE(text(plan, "MUE").x, qint64(78 + 69));
    QCOMPARE(texte(plan, "Profile").size(), 0);

    // Area 3 with profiles: the section follows the table.
    const Lehrer::Daten d3 = Lehrer::lade(Jahrgang::laden("Q1"), 3, {"Deu"}, {});
    // Both profiles come from the year group that init set up; area 6 was given none of them.
    QCOMPARE(int(d3.profile.size()), 2);
    const Drucken::Plan p3 = Lehrer::plane(d3, seite(595, 842));
    QCOMPARE(texte(p3, "Kurse mit eA").size(), 1);
    QCOMPARE(texte(p3, "Profile").size(), 1);
    // Beta's first field is empty: its subject moves to the first place.
    QCOMPARE(text(p3, "Bio").x, qint64(170));
    QCOMPARE(text(p3, "KOC").x, qint64(210));
}

void TestOStBerichte::lehrerVieleKurse()
{
    // The fault: a row held 21 teacher codes; 24 courses overran it.
    Fixture::course("Q1", 3, "Deu", "0", "K");
    // The teacher codes are padded with a zero but the course numbers are not. Sorted as text,
    // course 10 follows course 1, and so L10 comes after L01.
    for (int i = 1; i <= 24; ++i)
        Fixture::course("Q1", 3, "Deu", QString::number(i), "K", 0, 3, lehrer(QString("L%1").arg(i, 2, 10, QChar('0'))));
    Fixture::course("Q1", 7, "Fus", "0", "S");
    for (int i = 1; i <= 16; ++i)
        Fixture::course("Q1", 7, "Fus", QString::number(i), "S", 0, 2, lehrer(QString("S%1").arg(i)));
    const Lehrer::Daten d = Lehrer::lade(Jahrgang::laden("Q1"), 3, {"Deu"}, {"Fus"});
    // lade keeps all 24 teachers. The limit applies only to the layout, which needs the full
    // number to tell how many were left out.
    QCOMPARE(d.faecher[0].andere.size(), 24);
    // In course-number order as text: 1, 10, 11, ...
    QCOMPARE(d.faecher[0].andere.mid(0, 3), QStringList({"L01", "L10", "L11"}));
    const Lehrer::Spalten sp = Lehrer::spalten(d);
    // The columns stop at 14 however many courses there are, and the width is then 72 - 3 * 14 =
    // 30. More columns would become too narrow for a code.
    QCOMPARE(sp.n, 14);
    QCOMPARE(sp.c, 30);
    const Drucken::Seite s = seite(595, 842);
    const Drucken::Plan plan = Lehrer::plane(d, s);
    QCOMPARE(ausserhalb(plan, s), QString());
    // What does not fit is named under the table.
    QCOMPARE(text(plan, "Mehr als 14 Kurse, nicht alle Lehrer gedruckt: Deutsch (10), Fußball (2)").x, qint64(30));
}

void TestOStBerichte::lehrerSeitenumbruch()
{
    Lehrer::Daten d;
    d.jahrgang = "Q1";
    // 45 subject rows exceed one page, so the table breaks and repeats its head. The ten profiles
    // after it must then continue on the second page without opening a third.
    for (int i = 1; i <= 45; ++i)
        d.faecher.push_back(zeile(QString("F%1").arg(i), 1, 1));
    for (int i = 1; i <= 10; ++i)
        d.profile.push_back({QString("Profil %1").arg(i), {"Deu"}, {"MUE"}});
    const Drucken::Seite s = seite(595, 842);
    const Drucken::Plan plan = Lehrer::plane(d, s);
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(texte(plan, "Kurse - Lehrereinsatz").size(), 2);
    QCOMPARE(texte(plan, "Fach").size(), 2);
    QCOMPARE(text(plan, "F45").seite, 1);
    QCOMPARE(text(plan, "Profil 10").seite, 1);
    QCOMPARE(ausserhalb(plan, s), QString());
}

// ---- 24.108 sports choices ----

void TestOStBerichte::sportWahlLiest()
{
    // A sport whose name is wider than its column, needed below to see the shortened form of a
    // text step.
    Fixture::subject("Lan", "Langstreckenlauf über sehr weite Strecken", 7);
    const qint64 a = Fixture::student("Q1", "Adam", "Anna", "11a");
    const qint64 b = Fixture::student("Q1", "von Bach", "Bea", "11b");
    Fixture::student("Q1", "Ärger", "Cem", "11c");
    // lade is asked for area 7 and must pass over this row. If it took the first choice row of a
    // student, Anna would get profiles instead of sports.
    Fixture::choiceI("Q1", a, 8, {"PrA", "PrB"}); // a profile row first
    Fixture::choiceI("Q1", a, 7, {"Fus", "Sch"});
    Fixture::choiceI("Q1", b, 7, {"Lan", "Fus", "Sch"});
    globalsModule::art = 8; // the window opened for the profiles names sports all the same
    const Wahlliste::Daten d = Wahlliste::lade(Jahrgang::laden("Q1"), 7, 7, "Wahlen der Sportkurse ");
    QCOMPARE(int(d.schueler.size()), 3);
    QCOMPARE(d.schueler[0].name, QString("Adam, Anna"));
    QCOMPARE(d.schueler[0].klasse, QString("11a"));
    QCOMPARE(d.schueler[0].wahl[0], QString("Fußball"));
    QCOMPARE(d.schueler[0].wahl[2], QString()); // an empty third slot
    QCOMPARE(d.schueler[1].name, QString("Ärger, Cem")); // "ae" sorts before "Bach"
    // Cem has no choice row but stays in the list with mitWahl false, so students who have not
    // chosen can be seen in print.
    QVERIFY(!d.schueler[1].mitWahl);
    QCOMPARE(d.schueler[2].name, QString("v.Bach, Bea"));
    QVERIFY(env->dialogs.shown.isEmpty());

    const Drucken::Plan plan = Wahlliste::plane(d, 10, seite(595, 842));
    QCOMPARE(text(plan, " 1. ").x, qint64(25));
    // The sports columns are 120 apart, 198 for the first choice and 318 for the second. The two
    // matches come in row order, Anna before Bea.
    QCOMPARE(texte(plan, "Fußball")[0].x, qint64(198)); // Anna's first
    QCOMPARE(texte(plan, "Fußball")[1].x, qint64(318)); // Bea's second
    // The step keeps the full name and is marked Gekuerzt, so the cutting happens when it is drawn
    // and the text can still be found in the plan.
    QCOMPARE(text(plan, "Langstreckenlauf über sehr weite Strecken").art, Schritt::Gekuerzt);
    QCOMPARE(text(plan, "11c").x2, qint64(193));
}

void TestOStBerichte::sportWahlSeiten()
{
    Wahlliste::Daten d;
    d.jahrgang = "Q1";
    // Students without a choice and with empty sports are enough here, since only the line
    // positions are tested.
    for (int i = 1; i <= 50; ++i)
        d.schueler.push_back({QString("Name%1, V").arg(i), "11a", false, {}});
    const Drucken::Seite s = seite(595, 842);
    const Drucken::Plan plan = Wahlliste::plane(d, 10, s);
    QCOMPARE(text(plan, "49. ").y, qint64(720));
    QCOMPARE(text(plan, "49. ").seite, 0);
    QCOMPARE(text(plan, "50. ").seite, 1);
    QCOMPARE(text(plan, "50. ").y, qint64(48));
    // Numbers below 10 get a leading blank, so " 9. " starts at the same x as "49. " would and the
    // digits stay in line.
    QCOMPARE(text(plan, " 9. ").x, qint64(25));
    bool bis734 = false;
    for (const Schritt &r : plan.schritte())
        bis734 |= r.art == Schritt::Linie && r.seite == 0 && r.x == 168 && r.y2 == 734;
    QVERIFY(bis734);
    // A landscape page holds fewer lines; none runs off.
    const Drucken::Seite quer = seite(842, 595);
    // Makes sure that 50 students really force a break on the landscape page; otherwise the check
    // for steps off the paper would say little.
    QVERIFY(Wahlliste::letzteZeile(quer) < 50);
    QCOMPARE(ausserhalb(Wahlliste::plane(d, 10, quer), quer), QString());
}

// ---- the routines ----

void TestOStBerichte::berichteZeichnenSeiten()
{
    // One student with a course, a membership and a sports choice, plus a course "0": enough for
    // each of the five reports to have something to draw on a single page.
    const qint64 a = Fixture::student("Q1", "Adam", "Anna", "11a");
    const qint64 k = Fixture::course("Q1", 3, "Deu", "1", "K", 0, 3, lehrer("MUE"));
    Fixture::course("Q1", 3, "Deu", "0", "K");
    Fixture::membership(a, k, "Q1", 3);
    Fixture::choiceI("Q1", a, 7, {"Fus"});
    Auftrag auftrag;
    auftrag.fenster.jahrgang = "Q1";
    auftrag.fenster.art = 3;
    for (const Routine &r : {Routine(DruckSchWahl), Routine(DruckWahlErg), Routine(DruckBedarf), Routine(DruckLehrer),
                             Routine(DruckSchSportWahl)}) {
        // Drawn at scale 2.0, so a page 595 wide gives an image of 1190 pixels. The report itself
        // still works with 595 by 842.
        const auto seitenBilder = Drucken::zeichneSeiten([&](QPainter *&g, qint64 w, qint64 h) { r(g, w, h, auftrag); }, 595, 842, 2.0);
        QCOMPARE(int(seitenBilder.size()), 1);
        QCOMPARE(seitenBilder[0].width(), 1190);
    }
    QVERIFY(env->dialogs.shown.isEmpty());
}

void TestOStBerichte::leseFehlerBeginntKeineSeite()
{
    for (int i = 0; i < 3; ++i)
        Fixture::student("Q1", QString("S%1").arg(i), "V");
    // The students are written first and the table damaged afterwards, so that the failure occurs
    // while the report reads its data.
    Fixture::damage("Schueler", 1);
    Auftrag auftrag;
    auftrag.fenster.jahrgang = "Q1";
    const auto seitenBilder
        = Drucken::zeichneSeiten([&](QPainter *&g, qint64 w, qint64 h) { DruckSchWahl(g, w, h, auftrag); }, 595, 842);
    // Reading has to be complete before the first page begins. Otherwise the user would get a
    // partly filled list that looks like a whole one.
    QVERIFY(seitenBilder.empty());
    // One failure, one message: the report must stop there and not go on to further reads that
    // show their own errors.
    QCOMPARE(env->dialogs.shown.size(), 1);
    QVERIFY(env->dialogs.lastText().startsWith("Datenbankfehler"));
}

void TestOStBerichte::fehlendeNamenEinmalProLauf()
{
    // A subject, a sport and a profile the catalogue lacks, named in the
    // lists, courses and choices of 30 students: every report of the table
    // says the codes it met once, in one message, with the year group, and
    // draws them; printed again in the same run, none says them again.
    KurseTest::liste(3, {"Deu", "Mat", "Xyz"});
    // Each area's list ends with one code that has no name, here Spx. The known codes beside it
    // must cause no message.
    KurseTest::liste(7, {"Fus", "Sch", "Spx"});
    KurseTest::liste(8, {"PrA", "PrB", "PrX"});
    Fixture::course("Q1", 3, "Xyz", "0", "K");
    const qint64 xyz = Fixture::course("Q1", 3, "Xyz", "1", "K", 5, 3, lehrer("MUE"));
    Fixture::course("Q1", 3, "Xyz", "2", "eA", 6, 5, lehrer("SCH"));
    const qint64 spx = Fixture::course("Q1", 7, "Spx", "1", "S", 1, 2, lehrer("KOC"));
    // With 30 students, a report that spoke up for each row would show 30 messages or repeat a
    // line; both are checked below.
    for (int i = 0; i < 30; ++i) {
        const qint64 s = Fixture::student("Q1", QString("S%1").arg(i, 2, 10, QChar('0')), "V", "11a");
        Fixture::membership(s, xyz, "Q1", 3);
        Fixture::membership(s, spx, "Q1", 7);
        Fixture::choiceI("Q1", s, 7, {"Spx", "Fus", "Sch"});
        Fixture::choiceI("Q1", s, 8, {"PrX", "PrA", "PrB"});
        Fixture::choiceII("Q1", s, "Xyz", "3", "K");
    }
    Auftrag auftrag;
    auftrag.fenster.jahrgang = "Q1";
    auftrag.fenster.art = 3;
    // The pair stands in places 1 and 2 of five, the same form waehle gives.
    auftrag.faecher = QStringList {"", "Xyz", "Deu", "", ""};
    // Counts the reports that said something. Without the minimum checked after the loop, the test
    // would pass even if no missing name were reported.
    int gemeldet = 0;
    QHash<QString, QString> meldungVon;
    for (const Eintrag &e : berichte()) {
        auftrag.text = e.eingabe == Eingabe::Fachtext ? "Xyz" : e.eingabe == Eingabe::Profil ? "PrX" : "";
        env->dialogs.clear();
        // Forgets which codes were already named. Without this only the first report to meet a
        // code would mention it, and the reports after it would look silent.
        globalsModule::FehlendeNamen::vergessen();
        Drucken::zeichneSeiten([&](QPainter *&g, qint64 w, qint64 h) { e.routine(g, w, h, auftrag); }, 595, 842);
        const QStringList meldungen = env->dialogs.texts().filter(QRegularExpression("^Datenfehler"));
        QVERIFY2(meldungen.size() <= 1, qPrintable(e.name + ": " + meldungen.join(" / ")));
        // A report that does not meet any of the unknown codes is allowed to stay silent; it is
        // just not counted.
        if (meldungen.isEmpty())
            continue;
        ++gemeldet;
        QStringList zeilen = meldungen.first().split('\n');
        QCOMPARE(zeilen.takeFirst(), QStringLiteral("Datenfehler"));
        QCOMPARE(zeilen.takeFirst(), QString());
        // removeDuplicates returns how many lines it removed, so 0 means that each line occurs
        // once within the message.
        QCOMPARE(zeilen.removeDuplicates(), 0);
        meldungVon.insert(e.name, meldungen.first());
    }
    QVERIFY(gemeldet >= 8);
    const QString fach = QStringLiteral("Konnte den Fachnamen zu '%1' nicht finden.");
    // A report of the year group's lists names it.
    QCOMPARE(meldungVon.value("DruckSchSportWahl"), "Datenfehler\n\nJahrgang Q1:\n" + fach.arg("Spx"));
    // Both codes share one message under one year group heading, the subject before the sport, in
    // the order of the tables.
    QCOMPARE(meldungVon.value("DruckWahlErg"), "Datenfehler\n\nJahrgang Q1:\n" + fach.arg("Xyz") + '\n' + fach.arg("Spx"));
    QCOMPARE(meldungVon.value("DruckProfKern"), "Datenfehler\n\nJahrgang Q1:\n" + fach.arg("PrX"));
    // In one run every report printed twice: each code is said once.
    globalsModule::FehlendeNamen::vergessen();
    env->dialogs.clear();
    // Two passes with nothing forgotten in between: the second finds every code already said and
    // must add none.
    for (int mal = 0; mal < 2; ++mal)
        for (const Eintrag &e : berichte()) {
            auftrag.text = e.eingabe == Eingabe::Fachtext ? "Xyz" : e.eingabe == Eingabe::Profil ? "PrX" : "";
            Drucken::zeichneSeiten([&](QPainter *&g, qint64 w, qint64 h) { e.routine(g, w, h, auftrag); }, 595, 842);
        }
    // Only the lines with "Konnte" are collected. The headings may occur in several messages,
    // since different reports can each be the first to meet a code.
    QStringList gesagt;
    for (const QString &m : env->dialogs.texts().filter(QRegularExpression("^Datenfehler")))
        gesagt += m.split('\n').filter("Konnte");
    QCOMPARE(gesagt.removeDuplicates(), 0);
    // Having no duplicates is also true of an empty list, so the two codes must really be there.
    QVERIFY2(gesagt.contains(fach.arg("Xyz")) && gesagt.contains(fach.arg("Spx")), qPrintable(gesagt.join(" / ")));

    // Opened for the profile area, a profile is named from the year
    // group's profiles.
    auftrag.fenster.art = 8;
    auftrag.text = "PrX";
    env->dialogs.clear();
    globalsModule::FehlendeNamen::vergessen();
    Drucken::zeichneSeiten([&](QPainter *&g, qint64 w, qint64 h) { DruckProfKern(g, w, h, auftrag); }, 595, 842);
    // The whole dialog list is compared, so a single message is allowed. The wording follows the
    // area: "Fachnamen" for PrX in area 3 above, "Profilnamen" in area 8.
    QCOMPARE(env->dialogs.texts(), QStringList {"Datenfehler\n\nJahrgang Q1:\nKonnte den Profilnamen zu 'PrX' nicht finden."});
}

QTEST_MAIN(TestOStBerichte)
#include "tst_ostberichte.moc"
