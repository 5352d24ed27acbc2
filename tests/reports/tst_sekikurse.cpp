// The course reports of the lower-secondary evaluation: block overview,
// courses by block, one subject's courses, single course lists and the
// courses of chosen classes.
#include "reports/SekIGenerator.h"
#include "reports/SekITestHilfe.h"
#include "support/PdfWoerter.h"
#include "support/TestEnv.h"

#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "reports/SekIKurse.h"

#include <QRegularExpression>
#include <QtTest>

using namespace SekIBerichte;
using namespace SekITest;

// Most tests follow a report through two steps: a lade function reads the courses and members from
// the database into plain data, and a plane function turns that data into a plan of texts and
// lines with page and position. Page-break tests build the data by hand, so they depend on the
// layout alone. One test prints a real PDF and reads the words back. The loaders rely on the fresh
// environment and the layouts on the global font settings, both of which init prepares before each
// test.
class TestSekIKurse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void blockOverviewTakesEveryBlockAndCourse();
    void blockPairTallerThanAPageGoesOn();
    void blockOverviewColumnsStayApart_data();
    void blockOverviewColumnsStayApart();

    void coursesByBlockInNumericOrder();
    void tallColumnGoesOnUnderItsHeading();

    void subjectCoursesInBandsWithBareRules();
    void landscapePageBudgetComesFromItsHeight();

    void singleCourseListsOnePagePerNumberedCourse();
    void longCourseListGoesOnUnderItsHeading();

    void classOverviewListsACourseUnderEachOfItsClasses();
    void classOverviewPrintsEveryMembershipOnce();

private:
    // A pointer, so that every test and every data row can get a new environment and lose it
    // again; otherwise courses from one test would be counted in the next.
    std::unique_ptr<TestEnv> env;
    const QString jg = QStringLiteral("08");
    qint64 schueler(const QString &name, const QString &klasse, const QString &status = QString())
    {
        return Fixture::student(jg, name, QStringLiteral("V"), klasse, status);
    }
};

// QtTest calls this before every test function and every data row. The font size has to be set
// again each time because blockOverviewColumnsStayApart changes the global one.
void TestSekIKurse::init()
{
    env = std::make_unique<TestEnv>();
    globalsModule::Jhrg = jg;
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    // The long names get the prefix "Name " so that a label shows whether a report used the
    // subject's name or its code: "Name Fra" against "Fra".
    for (const char *code : {"Fra", "Spa", "Deu", "Mat", "Rel"})
        Fixture::subject(QString::fromLatin1(code), QStringLiteral("Name ") + QString::fromLatin1(code));
}

void TestSekIKurse::cleanup() { env.reset(); }

// ---- Block overview ----

void TestSekIKurse::blockOverviewTakesEveryBlockAndCourse()
{
    // Nine blocks, the half blocks among them, one of 20 courses.
    for (int block : {10, 2, 14, 3, 21, 5, 6, 7, 8})
        Fixture::course(jg, 2, QStringLiteral("Fra"), QString::number(block), QStringLiteral("WP34"), block, 2,
                        {{"LehrerKuerzel", "MUE"}, {"KursSchZ", 12}});
    // With the Fra course already in block 5 this makes 20 courses, and Spa 19 becomes number 20
    // in the printed list.
    for (int i = 0; i < 19; ++i)
        Fixture::course(jg, 2, QStringLiteral("Spa"), QString::number(i + 1), QStringLiteral("WP34"), 5);
    Fixture::course(jg, 2, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("WP34"), 0); // not placed
    Fixture::course(jg, 2, QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("K"), 4);    // other kind

    const BlockungDaten d = ladeBlockung(jg, QStringLiteral("Projekte"), QStringLiteral("Bereich 3/4"), 2);
    QCOMPARE(d.titel, QStringLiteral("Blockung der Projekte Bereich 3/4"));
    QStringList nummern;
    for (const Block &b : d.bloecke)
        nummern << b.nummer;
    // The order is numeric; sorted as text, 10 and 14 would come before 2. Block 4 is absent
    // because its only course is of another kind, and block 0 means not placed.
    QCOMPARE(nummern, QStringList({"2", "3", "5", "6", "7", "8", "10", "14", "21"}));
    QCOMPARE(d.bloecke[2].kurse.size(), std::size_t(20));
    // The trailing blank belongs to the label. The plan puts the running number directly in front,
    // as in "20.WP34 Name Spa 19 ".
    QCOMPARE(d.bloecke[0].kurse[0].label, QStringLiteral("WP34 Name Fra 2 "));

    const Drucken::Plan plan = planeBlockung(d, seite());
    QVERIFY(finde(plan, QStringLiteral("Block 21")));
    QVERIFY(finde(plan, QStringLiteral("20.WP34 Name Spa 19 ")));
    // One code for each of the nine Fra courses; the Spa courses were stored without a teacher.
    QCOMPARE(anzahl(plan, QStringLiteral("MUE")), 9);
    // Pairs of blocks one under the other, an empty line between a pair's
    // last course and the next titles: 2 and 3 (one course each) on line
    // 3, 5 and 6 (20 courses) on line 7, 7 and 8 on line 30.
    QCOMPARE(finde(plan, QStringLiteral("Block 2"))->y, qint64(14 * 3 + 20));
    QCOMPARE(finde(plan, QStringLiteral("Block 6"))->y, qint64(14 * 7 + 20));
    QCOMPARE(finde(plan, QStringLiteral("Block 7"))->y, qint64(14 * 30 + 20));
    QVERIFY(texte(plan).filter(QStringLiteral("Name Deu")).isEmpty());
    QVERIFY(texte(plan).filter(QStringLiteral("Name Mat")).isEmpty());
    // Nothing below the paper's edge.
    QVERIFY(tiefstes(plan) <= 842 - 8);
}

void TestSekIKurse::blockPairTallerThanAPageGoesOn()
{
    BlockungDaten d;
    d.titel = QStringLiteral("Blockung der Kurse Bereich 1/2");
    // The pair is uneven on purpose: 70 courses at 14 points each need 980, more than the page's
    // 842, while the partner has a single course.
    Block a {QStringLiteral("1"), {}}, b {QStringLiteral("2"), {}};
    for (int i = 0; i < 70; ++i)
        a.kurse.push_back({QStringLiteral("WP12 X %1 ").arg(i + 1), QStringLiteral("L"), 1});
    b.kurse.push_back({QStringLiteral("WP12 Y 1 "), QString(), 2});
    d.bloecke = {a, b};
    const Drucken::Plan plan = planeBlockung(d, seite());
    QCOMPARE(seiten(plan), 2);
    // The block title is repeated where the block goes on, so it occurs once on each of the two
    // pages.
    QCOMPARE(anzahl(plan, QStringLiteral("Block 1")), 2);
    const Schritt *letzter = finde(plan, QStringLiteral("70.WP12 X 70 "));
    // Pages count from 0, so 1 is the second page.
    QVERIFY(letzter && letzter->seite == 1);
    QVERIFY(tiefstes(plan) <= 842 - 8);
}

void TestSekIKurse::blockOverviewColumnsStayApart_data()
{
    // A course's size stood 20 left of the teacher code's end: a code of
    // three letters ran into it ("4HAN").
    QTest::addColumn<int>("schrift");
    QTest::addColumn<QString>("lehrer");
    QTest::addColumn<int>("groesse");
    QTest::newRow("HAN, 4") << 10 << "HAN" << 4;
    // Three wide letters, a three-digit size and the largest font of these rows: the tightest case
    // for the columns.
    QTest::newRow("WWW, 128, 12 points") << 12 << "WWW" << 128;
    QTest::newRow("MÜL, 23, 9 points") << 9 << "MÜL" << 23;
    QTest::newRow("no teacher") << 10 << "" << 17;
}

void TestSekIKurse::blockOverviewColumnsStayApart()
{
    // Printed and read back with the words' positions: in both columns of
    // a pair the label, the size and the teacher code are words of their
    // own, each clear of the next.
    QFETCH(int, schrift);
    QFETCH(QString, lehrer);
    QFETCH(int, groesse);
    globalsModule::FontSize = schrift;
    // Two blocks with two courses each make one pair, so the print has two course lines and each
    // of them runs across both columns.
    for (int block : {1, 2})
        for (const char *fach : {"Fra", "Spa"})
            Fixture::course(jg, 1, QString::fromLatin1(fach), QString::number(block), QStringLiteral("WP12"), block, 2,
                            {{"LehrerKuerzel", lehrer}, {"KursSchZ", groesse}});
    const QString pdf = env->root() + QStringLiteral("/bloecke.pdf");
    // This goes through DruckBlockung, which loads and draws in one call, because the gaps depend
    // on the real width of the printed glyphs.
    QVERIFY(Drucken::zeichnePdf(
        [&](QPainter *&g, qint64 w, qint64 h) {
            DruckBlockung(g, w, h, jg, QStringLiteral("Kurse"), QStringLiteral("Bereich 1/2"), 1);
        },
        pdf));
    int zeilen = 0;
    for (const QList<PdfWoerter::Wort> &z : PdfWoerter::zeilen(PdfWoerter::woerter(pdf))) {
        // Only course lines start with a running number such as "1.WP12"; titles and headings are
        // skipped.
        if (!z.first().text.startsWith(QLatin1String("1.")) && !z.first().text.startsWith(QLatin1String("2.")))
            continue;
        ++zeilen;
        QStringList texte;
        for (const PdfWoerter::Wort &w : z)
            texte << w.text;
        // The words of a line run from left to right, so each must end strictly before the next
        // begins. Touching words fail as well.
        for (int i = 0; i + 1 < z.size(); ++i)
            QVERIFY2(z[i].x1 < z[i + 1].x0, qPrintable(texte.join(QLatin1Char('|'))));
        // Both columns: the size and the code as words of their own.
        QCOMPARE(texte.count(QString::number(groesse)), 2);
        if (!lehrer.isEmpty())
            QCOMPARE(texte.count(lehrer), 2);
        // A column gives six words, for example 1.WP12, Name, Fra, 1, 4 and HAN, so two columns
        // give 12, or 10 without a teacher. Were size and code to merge into "4HAN", the count
        // would drop.
        QCOMPARE(texte.size(), lehrer.isEmpty() ? 10 : 12);
    }
    // Without this count the test would also pass if no line at all had been recognised.
    QCOMPARE(zeilen, 2);
}

// ---- Courses by block ----

void TestSekIKurse::coursesByBlockInNumericOrder()
{
    // Five courses are stored and three are expected: the one with block 0 and the one of area 2
    // fall out, and the rest are sorted by block number, not by the order of storing.
    const qint64 k10 = Fixture::course(jg, 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"), 10);
    const qint64 k2 = Fixture::course(jg, 1, QStringLiteral("Spa"), QStringLiteral("2"), QStringLiteral("WP12"), 2, 2,
                                      {{"LehrerKuerzel", "ABC"}});
    Fixture::course(jg, 1, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("WP12"), 14);
    Fixture::course(jg, 1, QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("WP12"), 0);
    Fixture::course(jg, 2, QStringLiteral("Mat"), QStringLiteral("2"), QStringLiteral("WP12"), 3);
    const qint64 z = schueler(QStringLiteral("Zander"), QStringLiteral("8b"));
    const qint64 a = schueler(QStringLiteral("von Ahn"), QStringLiteral("8a"));
    Fixture::membership(z, k2, jg, 1);
    Fixture::membership(a, k2, jg, 1);
    Fixture::membership(a, k10, jg, 2); // stored under another area: not a member here

    const KursSpaltenDaten d = ladeKursUeb(jg, QStringLiteral("WP12"), 1);
    QCOMPARE(d.spalten.size(), std::size_t(3));
    QCOMPARE(d.spalten[0].band, QStringLiteral("2"));
    QCOMPARE(d.spalten[1].band, QStringLiteral("10"));
    QCOMPARE(d.spalten[2].band, QStringLiteral("14"));
    QCOMPARE(d.spalten[0].links, QStringLiteral("Name Spa  2 "));
    QCOMPARE(d.spalten[0].rechts, QStringLiteral("(ABC)"));
    // Members are sorted by name, though Zander was stored first, and "von" is shortened to "v.".
    QCOMPARE(d.spalten[0].mitglieder, QStringList({"v.Ahn, V(8a)", "Zander, V(8b)"}));
    // The course in block 10 has a membership row, but under area 2, so for area 1 it counts as
    // having no rows.
    QVERIFY(d.spalten[1].ohneZeilen);

    const Drucken::Plan plan = planeKursUeb(d, seite());
    QStringList koepfe = texte(plan).filter(QRegularExpression(QStringLiteral("^Block ")));
    QCOMPARE(koepfe, QStringList({"Block 2", "Block 10", "Block 14"}));
    // The loaded entry "v.Ahn, V(8a)" is taken apart in the plan: number and name form one text,
    // the class another.
    const Schritt *erster = finde(plan, QStringLiteral("1.v.Ahn, V"));
    QVERIFY(erster && erster->y == 68 && erster->x == 20);
    QVERIFY(finde(plan, QStringLiteral("8a")));
    // A course without members: two numbered empty lines.
    QCOMPARE(anzahl(plan, QStringLiteral("1.")), 2);
    // Only the bare number counts here, so "1.v.Ahn, V" is not included; the two come from the
    // empty courses in blocks 10 and 14.
    QCOMPARE(anzahl(plan, QStringLiteral("2.")), 2);
}

void TestSekIKurse::tallColumnGoesOnUnderItsHeading()
{
    KursSpaltenDaten d;
    d.jahrgang = jg;
    KursSpalte s;
    s.links = QStringLiteral("Name Deu  1 ");
    s.rechts = QStringLiteral("(L)");
    s.band = QStringLiteral("3");
    // A hundred members cannot fit under one heading on a page. The padded numbers keep every name
    // distinct and equally long.
    for (int i = 0; i < 100; ++i)
        s.mitglieder << QStringLiteral("Name%1, V(8a)").arg(i + 1, 3, 10, QLatin1Char('0'));
    d.spalten = {s};
    const Drucken::Plan plan = planeKursUeb(d, seite());
    QVERIFY(seiten(plan) >= 2);
    // Course and block headings must both appear exactly once per page, so a continued column can
    // still be told apart. The last member on the last page shows that no page is added for
    // nothing.
    QCOMPARE(anzahl(plan, QStringLiteral("Name Deu  1 ")), seiten(plan));
    QCOMPARE(anzahl(plan, QStringLiteral("Block 3")), seiten(plan));
    const Schritt *letzter = finde(plan, QStringLiteral("100.Name100, V"));
    QVERIFY(letzter && letzter->seite == seiten(plan) - 1);
    QVERIFY(tiefstes(plan) <= 842 - 8);
}

// ---- One subject's courses ----

void TestSekIKurse::subjectCoursesInBandsWithBareRules()
{
    // Five courses are one more than a band holds, which forces a second band. The second course
    // gets a teacher code with a slash for the label check below.
    for (int i = 1; i <= 5; ++i)
        Fixture::course(jg, 6, QStringLiteral("Deu"), QString::number(i), QStringLiteral("K"), i, 2,
                        {{"LehrerKuerzel", i == 2 ? QStringLiteral("AB/CD") : QStringLiteral("L%1").arg(i)}});
    Fixture::course(jg, 6, QStringLiteral("Deu"), QStringLiteral("9"), QStringLiteral("eA"), 1); // another kind
    const KursSpaltenDaten d = ladeFachWahl(jg, QStringLiteral("Deu"), QStringLiteral("K"), 6);
    QCOMPARE(d.kopf, QStringLiteral("Fach Name Deu"));
    QCOMPARE(d.spalten.size(), std::size_t(5));
    QCOMPARE(d.spalten[0].links, QStringLiteral("Deu 1 "));
    QCOMPARE(d.spalten[0].rechts, QStringLiteral("(L1)"));
    // Only the text after a "/" in the label is used.
    QCOMPARE(d.spalten[1].links, QStringLiteral("CD)"));
    // With AB/CD as the code only "CD)" remains on the left, and nothing is left over for the
    // right part.
    QCOMPARE(d.spalten[1].rechts, QString());

    const Drucken::Plan plan = planeFachWahl(d, seite());
    // The subject heading stands once above each band.
    QCOMPARE(anzahl(plan, QStringLiteral("Fach Name Deu")), 2);
    // Second band: the fifth course and three bare heading rules.
    int regeln = 0;
    const Schritt *fuenfter = finde(plan, QStringLiteral("Deu 5 "));
    QVERIFY(fuenfter);
    // A heading's rule lies 2 below its text, so the rules of the second band are found by the
    // height of "Deu 5 ". One belongs to that course and three to the unused places.
    for (const Schritt &s : plan.schritte())
        regeln += s.art == Schritt::Linie && s.y == fuenfter->y + 2 ? 1 : 0;
    QCOMPARE(regeln, 4);
}

void TestSekIKurse::landscapePageBudgetComesFromItsHeight()
{
    KursSpaltenDaten d;
    d.jahrgang = jg;
    d.kopf = QStringLiteral("Fach Name Deu");
    // Four columns fill one band exactly, so the second page can only come from the 45 members and
    // not from a further band.
    for (int k = 0; k < 4; ++k) {
        KursSpalte s;
        s.links = QStringLiteral("Deu %1 ").arg(k + 1);
        for (int i = 0; i < 45; ++i)
            s.mitglieder << QStringLiteral("Schueler%1, V(8a)").arg(i + 1);
        d.spalten.push_back(s);
    }
    // A4 landscape: 842 wide, 595 high.
    const Drucken::Plan plan = planeFachWahl(d, seite(842, 595));
    // Each column's last member must turn up once. A page budget taken from the portrait height of
    // 842 would place entries below the limit of 595 - 8 = 587, which the last check would notice.
    QCOMPARE(anzahl(plan, QStringLiteral("45.Schueler45, V")), 4);
    QVERIFY(seiten(plan) == 2);
    QVERIFY(tiefstes(plan) <= 595 - 8);
}

// ---- Single course lists ----

void TestSekIKurse::singleCourseListsOnePagePerNumberedCourse()
{
    // The title is stored with its own trailing blank, which gives "Frau Dr. Müller" without a
    // missing or doubled space.
    Fixture::teacher(QStringLiteral("MUE"), QStringLiteral("Frau"), QStringLiteral("Müller"), QStringLiteral("Dr. "));
    // Number 0 marks a course that gets no list: it has a member here, and still only courses 1
    // and 2 are expected.
    const qint64 basis = Fixture::course(jg, 1, QStringLiteral("Fra"), QStringLiteral("0"), QStringLiteral("WP12"));
    const qint64 k1 = Fixture::course(jg, 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"), 1, 2,
                                      {{"LehrerKuerzel", "MUE"}});
    Fixture::course(jg, 1, QStringLiteral("Fra"), QStringLiteral("2"), QStringLiteral("WP12"));
    const qint64 a = schueler(QStringLiteral("Adler"), QStringLiteral("7a"), QStringLiteral("I"));
    const qint64 b = schueler(QStringLiteral("Berg"), QStringLiteral("7b"));
    Fixture::membership(b, k1, jg, 1);
    Fixture::membership(a, k1, jg, 1);
    Fixture::membership(b, basis, jg, 1);

    const FachKursDaten d = ladeFachKurs(QStringLiteral("Wahlpflichtkurse"), QStringLiteral("Fra"),
                                         QStringLiteral("WP12"), 1, jg);
    QCOMPARE(d.kurse.size(), std::size_t(2));
    // The plural passed in becomes the singular in the heading of a single course.
    QCOMPARE(d.kurse[0].kopf, QStringLiteral("Wahlpflichtkurs Name Fra 1"));
    QCOMPARE(d.kurse[0].lehrer, QStringLiteral("Frau Dr. Müller"));
    // Sorted by name, although Berg's membership was stored first. Adler's asterisk comes from his
    // status I.
    QCOMPARE(d.kurse[0].mitglieder, QStringList({"Adler, V(7a)*", "Berg, V(7b)"}));
    QVERIFY(d.kurse[1].mitglieder.isEmpty());

    const Drucken::Plan plan = planeFachKurs(d, seite());
    // The course without members keeps its page too.
    QCOMPARE(seiten(plan), 2);
    const Schritt *klasse = finde(plan, QStringLiteral("(7a)*"));
    // The class is a text of its own in a fixed column at x = 180, so classes line up however long
    // the names are.
    QVERIFY(klasse && klasse->x == 180 && klasse->y == 91);
    QVERIFY(finde(plan, QStringLiteral("Adler, V")));
}

void TestSekIKurse::longCourseListGoesOnUnderItsHeading()
{
    FachKursDaten d;
    EinzelKurs k {QStringLiteral("Kurs Name Fra 1"), QStringLiteral("Frau Müller"), {}};
    for (int i = 0; i < 60; ++i)
        k.mitglieder << QStringLiteral("Name%1, V(8a)").arg(i + 1);
    d.kurse = {k};
    const Drucken::Plan plan = planeFachKurs(d, seite());
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(anzahl(plan, k.kopf), 2);
    QCOMPARE(anzahl(plan, k.lehrer), 2);
    // In this report the running number is a text of its own, unlike the "1.v.Ahn, V" of the
    // courses by block, so "60." finds the last line.
    const Schritt *s60 = finde(plan, QStringLiteral("60."));
    QVERIFY(s60 && s60->seite == 1);
    QVERIFY(tiefstes(plan) <= 842 - 8);
}

// ---- Courses of chosen classes ----

void TestSekIKurse::classOverviewListsACourseUnderEachOfItsClasses()
{
    const qint64 beide = Fixture::course(jg, 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"), 1, 2,
                                         {{"LehrerKuerzel", "ABC"}});
    const qint64 nurB = Fixture::course(jg, 5, QStringLiteral("Spa"), QStringLiteral("1"), QStringLiteral("WP5"));
    const qint64 fremd = Fixture::course(jg, 2, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("WP34"));
    Fixture::course(jg, 6, QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("SEKI")); // not "K"
    const qint64 a1 = schueler(QStringLiteral("Adler"), QStringLiteral("8a"), QStringLiteral("I"));
    // The class is written 8A here and must still be counted with 8a.
    const qint64 a2 = schueler(QStringLiteral("Abel"), QStringLiteral("8A"));
    const qint64 b1 = schueler(QStringLiteral("Berg"), QStringLiteral("8b"));
    Fixture::membership(a1, beide, jg, 1);
    Fixture::membership(b1, beide, jg, 1);
    Fixture::membership(a2, beide, jg, 1);
    Fixture::membership(b1, nurB, jg, 5);
    Fixture::membership(a1, fremd, jg, 9); // its rows lie under another area code

    // The class is compared without regard to case: Berg is in 8b and is found by 8B. The second
    // check shows that a course attended only from 8b does not belong to 8a.
    QVERIFY(PruefKursKlasse(beide, QStringLiteral("8B")));
    QVERIFY(!PruefKursKlasse(nurB, QStringLiteral("8a")));

    // One flag for each area that can be ticked. The last one stands for A2, as the call at the
    // end of this test shows by switching it off.
    const KursUebKlDaten d = ladeKursUebKl(jg, {QStringLiteral("8a"), QStringLiteral("8b")},
                                           {true, true, true, true, true});
    QCOMPARE(d.klassen.size(), std::size_t(2));
    const KlassenUebersicht &a = d.klassen[0];
    QCOMPARE(a.spalten.size(), std::size_t(2)); // Fra 1 and the course whose rows lie elsewhere
    QCOMPARE(a.spalten[0].links, QStringLiteral("Name Fra  1 "));
    QCOMPARE(a.spalten[0].rechts, QStringLiteral("(ABC)"));
    QCOMPARE(a.spalten[0].mitglieder, QStringList({"Abel, V(8A)", "Adler, V(8a)*"}));
    // A course is listed for a class as soon as one of its pupils is in it, whatever area the row
    // is stored under. The member list does filter by area, so this column exists but stays
    // without rows.
    QVERIFY(a.spalten[1].ohneZeilen);
    const KlassenUebersicht &b = d.klassen[1];
    QCOMPARE(b.spalten.size(), std::size_t(2)); // Fra 1, then the A2 course
    // The shared course shows only the class's own pupils: Berg here, Abel and Adler under 8a.
    QCOMPARE(b.spalten[0].mitglieder, QStringList({"Berg, V(8b)"}));
    QCOMPARE(b.spalten[1].links, QStringLiteral("Name Spa  1 "));

    const Drucken::Plan plan = planeKursUebKl(d, seite());
    QCOMPARE(seiten(plan), 2);
    // The class is dropped from the line because the page heading names it, but the asterisk after
    // it is kept.
    QVERIFY(finde(plan, QStringLiteral("2.Adler, V*")));
    QCOMPARE(finde(plan, QStringLiteral("Klasse 8b"))->seite, 1);
    // Only the ticked areas: without A2 class 8b keeps one course.
    const KursUebKlDaten ohneA2 = ladeKursUebKl(jg, {QStringLiteral("8b")}, {true, true, true, true, false});
    QCOMPARE(ohneA2.klassen[0].spalten.size(), std::size_t(1));
}

void TestSekIKurse::classOverviewPrintsEveryMembershipOnce()
{
    SekIGenerator::erzeuge(jg, {60, 12, 11});
    const KursUebKlDaten d = ladeKursUebKl(jg, Jahrgang::laden(jg).klassen, {true, true, true, true, true});
    const Drucken::Plan plan = planeKursUebKl(d, seite());
    int zeilen = 0;
    // A digit, a dot and then a character at once: this matches "2.Adler, V*" but not the bare
    // "2." of an empty course line.
    static const QRegularExpression mitglied(QStringLiteral("^\\d+\\.\\S"));
    for (const Schritt &s : plan.schritte())
        if (s.art == Schritt::Passend && mitglied.match(s.text).hasMatch())
            ++zeilen;
    // The expected number is counted straight from the table, so an entry lost or doubled by
    // either the loader or the layout shows up.
    const int mitgliedschaften = Fixture::count(QStringLiteral("SchKurse"), QStringLiteral("Jahrgang = ?"), {jg});
    // Makes sure the comparison has weight: with no memberships generated, 0 would equal 0. At
    // least 360 are required.
    QVERIFY(mitgliedschaften >= 60 * 6);
    QCOMPARE(zeilen, mitgliedschaften);
    // Each class begins a page of its own.
    int seiteVorher = -1;
    // Looks at the first class heading of each page. The page may rise by only one from one
    // heading to the next, so headings on pages 0, 1 and 3 would fail at 3.
    for (const Schritt &s : plan.schritte())
        if (istText(s) && s.text.startsWith(QStringLiteral("Klasse ")) && s.seite > seiteVorher) {
            QVERIFY(s.seite == seiteVorher + 1 || seiteVorher < 0);
            seiteVorher = s.seite;
        }
    // Together with the loop this proves that the last page has a class heading too, so no page is
    // left without one.
    QCOMPARE(seiteVorher + 1, seiten(plan));
    QVERIFY(seiten(plan) >= 12);
    QVERIFY(tiefstes(plan) <= 842 - 8);
}

QTEST_MAIN(TestSekIKurse)
#include "tst_sekikurse.moc"
