// The choice reports of the lower-secondary evaluation: choice sheet, A1/A2
// choices by class, choice results and substitute choices.
#include "reports/SekITestHilfe.h"
#include "support/TestEnv.h"

#include "common/db/globalsModule.h"
#include "common/membership/kurse_helpers.h"
#include "common/print/Drucken.h"
#include "common/text/TextUtil.h"
#include "reports/SekIWahlen.h"

#include <QtTest>

using namespace SekIBerichte;
using namespace SekITest;

// Tests four reports that share one pattern: a lade function reads the choices into a plain data
// struct, and a plane function lays that struct out as drawing steps with page and position. Tests
// of the content fill the tables through Fixture and compare the struct; tests of page breaks fill
// the struct by hand, so that they need no records. Two tests also call DruckErsatz, which runs
// from the table name to the finished pages. Messages to the user are collected in env->dialogs
// and compared as text.
class TestSekIWahlen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void choiceSheetBreaksAfter55Students();
    void choiceSheetOfTheLargeAreaReadsItsChoices();
    void choiceSheetLeavesOutAStudentGoneMeanwhile();

    void maskBitIsTheOrderLetter();
    void gridTakesEverySubjectClassAndCourse();
    void gridRowsBelowThePageGoOnOnTheNext();

    void resultsCountByRoleValue();
    void resultsOfTheLargeAreaWithoutHigherLevel();
    void resultsBreakThePageUnderRepeatedHeads();

    void substitutesGroupedByTheFirstSlot();
    void substitutesBreakAfter57Lines();
    void substitutesOfTheLargeArea();
    void substitutesReadOnlyTheChoiceTables();

private:
    std::unique_ptr<TestEnv> env;
    const QString jg = QStringLiteral("08");
};

// The catalogue gives each code a name that differs from it, "Name Fra" for "Fra". A result thus
// shows whether a report looked the name up or printed the bare code. A code missing from this
// list counts as unknown to the catalogue.
void TestSekIWahlen::init()
{
    env = std::make_unique<TestEnv>();
    globalsModule::Jhrg = jg;
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
    for (const char *code : {"Fra", "Spa", "Lat", "Inf", "Deu", "Mat", "Eng", "Bio", "Ges", "Rel", "Eth"})
        Fixture::subject(QString::fromLatin1(code), QStringLiteral("Name ") + QString::fromLatin1(code));
}

void TestSekIWahlen::cleanup() { env.reset(); }

// ---- Choice sheet ----

void TestSekIWahlen::choiceSheetBreaksAfter55Students()
{
    SchWahlDaten d;
    d.titel = QStringLiteral("Kurs-Wahlen - Bereich 1/2");
    d.jahrgang = jg;
    d.datum = QDate(2024, 5, 2);
    // One student more than a page holds. Rows are 12 apart from baseline 32, so the 55th stands
    // at 32 + 54 * 12 = 680 and the 56th is back at 32 on the second page.
    for (int i = 1; i <= 56; ++i)
        d.zeilen.push_back({QStringLiteral("Name%1, V").arg(i), QStringLiteral("8a"), {"Französisch", "", "Latein", ""}});
    const Drucken::Plan plan = planeSchWahl(d, seite());

    QCOMPARE(seiten(plan), 2);
    const Schritt *letzte = finde(plan, QStringLiteral("55. Name55, V"));
    QVERIFY(letzte && letzte->seite == 0 && letzte->y == 680);
    const Schritt *neu = finde(plan, QStringLiteral("56. Name56, V"));
    QVERIFY(neu && neu->seite == 1 && neu->y == 32);
    // Every page has its head; the rules of the full page end at 697.
    QCOMPARE(anzahl(plan, d.titel), 2);
    QCOMPARE(anzahl(plan, QStringLiteral("Stand: 02.05.2024")), 2);
    // The loop overwrites the flag at each line it finds at x = 474 on the first page, so the last
    // such line decides. With none the flag stays false and the test fails.
    bool regel = false;
    for (const Schritt &s : plan.schritte())
        if (s.art == Schritt::Linie && s.x == 474 && s.seite == 0)
            regel = s.y == 17 && s.y2 == 697;
    QVERIFY(regel);
}

void TestSekIWahlen::choiceSheetOfTheLargeAreaReadsItsChoices()
{
    const qint64 a = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"), QStringLiteral("8a"));
    const qint64 b = Fixture::student(jg, QStringLiteral("Berg"), QStringLiteral("Tim"), QStringLiteral("8b"));
    // Five subjects are one more than the four columns of a row, which forces the further line
    // checked below.
    for (const char *f : {"Deu", "Mat", "Eng", "Bio", "Ges"})
        Fixture::choiceII(jg, a, QString::fromLatin1(f), QStringLiteral("6"), QStringLiteral("K"));
    Fixture::choiceII(jg, b, QStringLiteral("Eng"), QStringLiteral("6"), QStringLiteral("K"));
    Fixture::choiceII(jg, b, QStringLiteral("Fra"), QStringLiteral("3"), QStringLiteral("K")); // another area
    Fixture::choiceI(jg, a, 6, {"Lat"});                                                     // never read

    const SchWahlDaten d = ladeSchWahl(jg, {a, b}, QStringLiteral("Kurse"), QStringLiteral("großer Bereich"), 6);
    QCOMPARE(d.titel, QStringLiteral("Kurs-Wahlen - großer Bereich"));
    QCOMPARE(d.zeilen.size(), std::size_t(2));
    // The subjects come in the order in which the choices were written, not by code: Bio stands
    // after Eng here.
    QCOMPARE(d.zeilen[0].faecher,
             QStringList({"Name Deu", "Name Mat", "Name Eng", "Name Bio", "Name Ges"}));
    QCOMPARE(d.zeilen[1].faecher, QStringList({"Name Eng"}));

    // The fifth subject goes on on a further line; the next student follows.
    const Drucken::Plan plan = planeSchWahl(d, seite());
    const Schritt *fuenftes = finde(plan, QStringLiteral("Name Ges"));
    // Adler's row begins at 32, so the fifth subject returns to the first subject column at 32 +
    // 12 = 44. That pushes Berg to 56; a fixed step of one line per student would print over it.
    QVERIFY(fuenftes && fuenftes->x == 195 && fuenftes->y == 44);
    const Schritt *zweiter = finde(plan, QStringLiteral("2. Berg, Tim"));
    QVERIFY(zweiter && zweiter->y == 56);

    // A1: one column, Fach1 only, three rules.
    Fixture::choiceI(jg, b, 4, {"Rel", "Eth"});
    const SchWahlDaten a1 = ladeSchWahl(jg, {b}, QStringLiteral("Gruppen"), QStringLiteral("Bereich A1"), 4);
    QCOMPARE(a1.zeilen[0].faecher, QStringList({"Name Rel"}));
    int regeln = 0;
    const Drucken::Plan planA1 = planeSchWahl(a1, seite());
    // Only vertical lines count, those with equal x at both ends. The && binds tighter than the
    // ?:, so the whole condition chooses between 1 and 0.
    for (const Schritt &s : planA1.schritte())
        regeln += s.art == Schritt::Linie && s.x == s.x2 ? 1 : 0;
    QCOMPARE(regeln, 3);

    // Codes the catalogue lacks stand for themselves; the run says them
    // once, in one message.
    env->dialogs.clear();
    // Both students chose Xyz, yet it is reported once. The message names the codes in the order
    // in which they are met: Xyz from Adler's choices, then Qqq from Berg's.
    Fixture::choiceII(jg, a, QStringLiteral("Xyz"), QStringLiteral("6"), QStringLiteral("K"));
    Fixture::choiceII(jg, b, QStringLiteral("Xyz"), QStringLiteral("6"), QStringLiteral("K"));
    Fixture::choiceII(jg, b, QStringLiteral("Qqq"), QStringLiteral("6"), QStringLiteral("K"));
    const SchWahlDaten fehlt = ladeSchWahl(jg, {a, b}, QStringLiteral("Kurse"), QStringLiteral("großer Bereich"), 6);
    QCOMPARE(fehlt.zeilen[1].faecher, QStringList({"Name Eng", "Xyz", "Qqq"}));
    QCOMPARE(env->dialogs.texts(), QStringList({"Datenfehler\n\nJahrgang 08:\nKonnte den Fachnamen zu 'Xyz' nicht finden.\n"
                                                "Konnte den Fachnamen zu 'Qqq' nicht finden."}));
}

void TestSekIWahlen::choiceSheetLeavesOutAStudentGoneMeanwhile()
{
    const qint64 a = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"), QStringLiteral("8a"));
    const qint64 b = Fixture::student(jg, QStringLiteral("Berg"), QStringLiteral("Tim"), QStringLiteral("8b"));
    // This student exists but belongs to year group 09, so a number that can be found is not
    // enough to get onto the sheet.
    const qint64 anderer = Fixture::student(QStringLiteral("09"), QStringLiteral("Cem"), QStringLiteral("Ali"));
    Fixture::choiceI(jg, a, 1, {"Fra", "Spa", "Lat", "Inf"});
    // The two numbers to be dropped stand between the valid ones. The running numbers must close
    // up to 1 and 2 rather than count positions in the selection.
    const SchWahlDaten d = ladeSchWahl(jg, {a, 999, anderer, b}, QStringLiteral("Kurse"), QStringLiteral("x"), 1);
    QCOMPARE(d.zeilen.size(), std::size_t(2));
    const Drucken::Plan plan = planeSchWahl(d, seite());
    QVERIFY(finde(plan, QStringLiteral("1. Adler, Ute")));
    QVERIFY(finde(plan, QStringLiteral("2. Berg, Tim")));
    // Berg has made no choice and still gets a row, only without subjects. The four hits are
    // Adler's.
    QCOMPARE(texte(plan).filter(QStringLiteral("Name ")).size(), 4); // Adler's subjects only
}

// ---- A1/A2 by class ----

void TestSekIWahlen::maskBitIsTheOrderLetter()
{
    // The order letters skip "b": bit 2 is class 8c, the second column.
    Fixture::klasse(jg, QStringLiteral("8a"), QStringLiteral("a"));
    Fixture::klasse(jg, QStringLiteral("8c"), QStringLiteral("c"));
    // This list sets the rows of the count table: Rel first, then Eth. The courses further down
    // are sorted by subject code instead, so the two orders differ on purpose in this test.
    KurseTest::liste(4, Jahrgang::codesVon(QStringLiteral("Rel, Eth")));
    // KursKlassen is a bit mask over the order letters, with a as bit 0. The value 5 = 1 + 4 sets
    // bits 0 and 2, the letters a and c, and so both existing classes. The value 2 of the next
    // course sets only bit 1, the letter b.
    Fixture::course(jg, 4, QStringLiteral("Rel"), QStringLiteral("1"), QStringLiteral("WP4"), 0, 2,
                    {{"KursKlassen", 5}, {"LehrerKuerzel", "MUE"}});
    Fixture::course(jg, 4, QStringLiteral("Eth"), QStringLiteral("1"), QStringLiteral("WP4"), 0, 2, {{"KursKlassen", 2}});
    Fixture::course(jg, 5, QStringLiteral("Rel"), QStringLiteral("9"), QStringLiteral("WP4"), 0, 2); // another area
    // The class is written "8C" while the class record says "8c". The choice must still be counted
    // in the column of 8c, so the comparison ignores case.
    const qint64 s = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"), QStringLiteral("8C"));
    Fixture::choiceI(jg, s, 4, {"Rel"}, {1});

    const WahlADaten d = ladeWahlA(jg, 4, true);
    QCOMPARE(d.klassen, QStringList({"8a", "8c"}));
    // Rows are subjects and columns are classes: Rel has 0 in 8a and 1 in 8c, and nobody chose
    // Eth.
    QCOMPARE(d.zahlen, (std::vector<std::vector<int>> {{0, 1}, {0, 0}}));
    QCOMPARE(d.kurse.size(), std::size_t(2)); // by subject code: Eth, Rel
    QCOMPARE(d.kurse[0].label, QStringLiteral("Eth 1"));
    QCOMPARE(d.kurse[0].klassen, (std::vector<bool> {false, false})); // "b" has no class
    QCOMPARE(d.kurse[1].klassen, (std::vector<bool> {true, true}));

    const Drucken::Plan plan = planeWahlA(d, seite());
    // Both crosses belong to the Rel course. Taking the bit as a column number would have ticked
    // 8c for Eth as well and left Rel with 8a alone.
    QCOMPARE(anzahl(plan, QStringLiteral("X")), 2);
    QVERIFY(finde(plan, QStringLiteral("(MUE)")));
    QCOMPARE(texte(plan).first(), QStringLiteral("Wahlen zum Bereich A1"));
}

void TestSekIWahlen::gridTakesEverySubjectClassAndCourse()
{
    WahlADaten d;
    d.titel = QStringLiteral("Wahlen zum Bereich A2");
    d.mitKursen = true;
    // Fourteen classes run from 8a to 8n. With one choice in each cell the total of a subject row
    // is 14.
    for (int k = 0; k < 14; ++k)
        d.klassen << QStringLiteral("8") + QChar('a' + k);
    for (int f = 0; f < 6; ++f) {
        d.faecher << QStringLiteral("Fach%1").arg(f);
        d.zahlen.push_back(std::vector<int>(14, 1));
    }
    // Only the last of the fifteen courses is open to the classes, so the 14 crosses expected
    // below can come from that row alone. They show that it was drawn in full.
    for (int c = 0; c < 15; ++c)
        d.kurse.push_back({QStringLiteral("K %1").arg(c), QString(), std::vector<bool>(14, c == 14)});
    const Drucken::Plan plan = planeWahlA(d, seite());

    QCOMPARE(seiten(plan), 1);
    for (int f = 0; f < 6; ++f)
        QVERIFY(finde(plan, QStringLiteral("Fach%1").arg(f)));
    // The label "K 14" is not among these six. This check also has to come before the one that
    // dereferences finde(): a failed QCOMPARE leaves the test function, so the pointer is not used
    // when the totals are missing.
    QCOMPARE(anzahl(plan, QStringLiteral("14")), 6); // every total
    QVERIFY(finde(plan, QStringLiteral("K 14")));
    QCOMPARE(anzahl(plan, QStringLiteral("X")), 14);
    QVERIFY(finde(plan, QStringLiteral("8n")));
    // The class columns make room for the totals inside the right edge.
    QVERIFY(rechtestes(plan) <= 550);
    // The x value is where the text begins; the 12 leaves room for the two digits before the edge
    // at 550.
    QVERIFY(finde(plan, QStringLiteral("14"))->x + 12 <= 550);
}

void TestSekIWahlen::gridRowsBelowThePageGoOnOnTheNext()
{
    WahlADaten d;
    d.titel = QStringLiteral("Wahlen zum Bereich A1");
    d.klassen = {QStringLiteral("8a")};
    d.faecher = {QStringLiteral("Religion")};
    d.zahlen = {{3}};
    d.mitKursen = true;
    // Sixty courses, each open to the single class, are too many for one page. The 60 crosses at
    // the end show that no row was lost or drawn twice at the break.
    for (int c = 0; c < 60; ++c)
        d.kurse.push_back({QStringLiteral("Rel %1").arg(c + 1), QString(), {true}});
    const Drucken::Plan plan = planeWahlA(d, seite());
    QCOMPARE(seiten(plan), 2);
    // The head of the table is repeated, once on each of the two pages.
    QCOMPARE(anzahl(plan, QStringLiteral("Fach")), 2);
    QVERIFY(tiefstes(plan) <= 842 - 12);
    const Schritt *letzte = finde(plan, QStringLiteral("Rel 60"));
    QVERIFY(letzte && letzte->seite == 1);
    QCOMPARE(anzahl(plan, QStringLiteral("X")), 60);
}

// ---- Choice results ----

void TestSekIWahlen::resultsCountByRoleValue()
{
    // The rows of the result follow this list, so zeilen[0] is Fra and zeilen[3] is Inf.
    KurseTest::liste(1, Jahrgang::codesVon(QStringLiteral("Fra, Spa, Lat, Inf")));
    const qint64 a = Fixture::student(jg, QStringLiteral("A"), QStringLiteral("a"));
    const qint64 b = Fixture::student(jg, QStringLiteral("B"), QStringLiteral("b"));
    const qint64 c = Fixture::student(jg, QStringLiteral("C"), QStringLiteral("c"));
    // The last list holds the role of each slot, and the counting goes by it. Fra has role 1 for
    // a, role 1 in slot 3 for b and role 4 for c, which gives {2, 0, 0, 1, 0}. Counting by slot
    // would give {1, 0, 1, 1, 0}.
    Fixture::choiceI(jg, a, 1, {"Fra", "Spa", "Lat", "Inf"}, {1, 2, 3, 4});
    // The substitute was taken: Fra in slot 3 now has role 1.
    Fixture::choiceI(jg, b, 1, {"Spa", "Lat", "Fra", "Inf"}, {3, 2, 1, 4});
    Fixture::choiceI(jg, c, 1, {"Lat", "Inf", "Spa", "Fra"}, {1, 2, 3, 4});
    Fixture::choiceI(jg, c, 2, {"Fra", "Spa", "Lat", "Inf"}, {1, 2, 3, 4}); // another area

    const WahlErgDaten d = ladeWahlErg(jg, QStringLiteral("Bereich 1/2"), 1);
    QCOMPARE(d.titel, QStringLiteral("Wahlergebnisse Wahlen Bereich 1/2"));
    QCOMPARE(d.zeilen.size(), std::size_t(4));
    QCOMPARE(d.zeilen[0].zahlen, (std::array<int, 5> {2, 0, 0, 1, 0})); // Fra
    QCOMPARE(d.zeilen[1].zahlen, (std::array<int, 5> {0, 1, 2, 0, 0})); // Spa
    QCOMPARE(d.zeilen[2].zahlen, (std::array<int, 5> {1, 1, 1, 0, 0})); // Lat
    QCOMPARE(d.zeilen[3].zahlen, (std::array<int, 5> {0, 1, 0, 2, 0})); // Inf

    // A count of 0 prints nothing.
    const Drucken::Plan plan = planeWahlErg(d, seite());
    const QStringList t = texte(plan);
    // The list compares whole texts, so a zero inside a longer text would not matter. The three
    // hits for "2" are the counts of Fra, Spa and Inf.
    QVERIFY(!t.contains(QStringLiteral("0")));
    QCOMPARE(t.count(QStringLiteral("2")), 3);
}

void TestSekIWahlen::resultsOfTheLargeAreaWithoutHigherLevel()
{
    KurseTest::liste(6, Jahrgang::codesVon(QStringLiteral("Deu, Mat")));
    // For the large area the fifth number adds up KursSchZ over the subject's courses of area 6.
    // The courses with 4 and 5 count, including the one numbered 0, while the one of kind eA with
    // 7 does not: 4 + 5 = 9.
    Fixture::course(jg, 6, QStringLiteral("Deu"), QStringLiteral("0"), QStringLiteral("K"), 0, 2, {{"KursSchZ", 4}});
    Fixture::course(jg, 6, QStringLiteral("Deu"), QStringLiteral("1"), QStringLiteral("K"), 0, 2, {{"KursSchZ", 5}});
    Fixture::course(jg, 6, QStringLiteral("Deu"), QStringLiteral("2"), QStringLiteral("eA"), 0, 2, {{"KursSchZ", 7}});
    // QVariant() stores NULL as the kind of course, and such a course is left out of the sum too;
    // otherwise it would be 12.
    Fixture::course(jg, 6, QStringLiteral("Deu"), QStringLiteral("3"), QString(), 0, 2,
                    {{"KursSchZ", 3}, {"KursArt", QVariant()}});
    Fixture::course(jg, 1, QStringLiteral("Mat"), QStringLiteral("1"), QStringLiteral("K"), 0, 2, {{"KursSchZ", 9}});
    const qint64 a = Fixture::student(jg, QStringLiteral("A"), QStringLiteral("a"));
    // This row is for area 6 but lies in the table of the other areas. The first four numbers must
    // stay 0 in spite of it.
    Fixture::choiceI(jg, a, 6, {"Deu", "Mat"});

    const WahlErgDaten d = ladeWahlErg(jg, QStringLiteral("großer Bereich"), 6);
    QCOMPARE(d.zeilen[0].zahlen, (std::array<int, 5> {0, 0, 0, 0, 9}));
    // The only Mat course belongs to area 1, so its 9 must not show up here. The subject keeps its
    // row even with nothing to count.
    QCOMPARE(d.zeilen[1].zahlen, (std::array<int, 5> {0, 0, 0, 0, 0}));
}

void TestSekIWahlen::resultsBreakThePageUnderRepeatedHeads()
{
    WahlErgDaten d;
    d.titel = QStringLiteral("Wahlergebnisse Wahlen Bereich 1/2");
    for (int i = 1; i <= 50; ++i)
        d.zeilen.push_back({QStringLiteral("Fach%1").arg(i), {i, 0, 0, 0, 0}});
    const Drucken::Plan plan = planeWahlErg(d, seite());
    QCOMPARE(seiten(plan), 2);
    QCOMPARE(anzahl(plan, QStringLiteral("Wahl 1")), 2);
    QCOMPARE(anzahl(plan, d.titel), 2);
    const Schritt *f40 = finde(plan, QStringLiteral("Fach40"));
    const Schritt *f41 = finde(plan, QStringLiteral("Fach41"));
    // Row i of the first page has its baseline at 18 * (i + 1) + 70, so the 40th is at 808. The
    // 41st starts again at 106, the place of the first row, which leaves room for the repeated
    // heads.
    QVERIFY(f40 && f40->seite == 0 && f40->y == 18 * 41 + 70);
    QVERIFY(f41 && f41->seite == 1 && f41->y == 106);
    QVERIFY(finde(plan, QStringLiteral("Fach50")));
    QVERIFY(tiefstes(plan) <= 842 - 12);
}

// ---- Substitute choices ----

void TestSekIWahlen::substitutesGroupedByTheFirstSlot()
{
    const qint64 a = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"), QStringLiteral("8a"));
    const qint64 b = Fixture::student(jg, QStringLiteral("Berg"), QStringLiteral("Tim"), QStringLiteral("8b"));
    const qint64 c = Fixture::student(jg, QStringLiteral("von Cramm"), QStringLiteral("Eva"), QStringLiteral("8c"));
    const qint64 d4 = Fixture::student(jg, QStringLiteral("Dorn"), QStringLiteral("Jan"), QStringLiteral("8d"));
    // Slots 1 and 2 make a student a chooser, slot 3 a first substitute and slot 4 a second one.
    // The first slot that holds the subject decides, so a student with two hits is listed once.
    // Berg's "fra" in slot 4 therefore changes nothing.
    Fixture::choiceI(jg, d4, 1, {"Spa", "Lat", "Inf", "Fra"}); // slot 4 only
    Fixture::choiceI(jg, a, 1, {"Fra", "Spa", "Fra", "Inf"});  // slots 1 and 3: a choice
    Fixture::choiceI(jg, b, 1, {"Spa", "Inf", "Fra", "fra"});  // slots 3 and 4: "(1) "
    Fixture::choiceI(jg, c, 1, {"Lat", "Fra", "Spa", "Inf"});
    Fixture::choiceI(jg, c, 2, {"Fra", "Spa", "Lat", "Inf"}); // another area

    const ErsatzDaten d = ladeErsatz(jg, QStringLiteral("SchWahl_I"), QStringLiteral("Kurse"), QStringLiteral("Fra"), 1);
    QCOMPARE(d.titel, QStringLiteral("Wahlen Kurse  + Ersatzwahlen  -  Fach Fra"));
    // The name prefix "von " is shortened to "v." in the label. Cramm has Fra in slot 2 and counts
    // as a chooser like Adler; the row for area 2 must not list the same student again.
    QCOMPARE(d.wahl, QStringList({"Adler, Ute(8a)", "v.Cramm, Eva(8c)"}));
    QCOMPARE(d.ersatz.size(), std::size_t(2));
    QCOMPARE(d.ersatz[0].label, QStringLiteral("Berg, Tim(8b)"));
    QVERIFY(!d.ersatz[0].zweiter);
    QCOMPARE(d.ersatz[1].label, QStringLiteral("Dorn, Jan(8d)"));
    QVERIFY(d.ersatz[1].zweiter);
    // The two regular choices of a substitute are kept as codes, not as the catalogue names "Name
    // Spa" and "Name Lat".
    QCOMPARE(d.ersatz[1].fach1, QStringLiteral("Spa"));
    QCOMPARE(d.ersatz[1].fach2, QStringLiteral("Lat"));

    const Drucken::Plan plan = planeErsatz(d, seite());
    QVERIFY(finde(plan, QStringLiteral("(1) Berg, Tim(8b)")));
    QVERIFY(finde(plan, QStringLiteral("(2) Dorn, Jan(8d)")));
    // For choosers the plan draws the class apart from the name, in a column at x = 150. The
    // second line is at 74 + 13 = 87. The labels of substitutes stay in one piece behind their
    // "(1) " or "(2) ".
    const Schritt *klasse = finde(plan, QStringLiteral("(8c)"));
    QVERIFY(klasse && klasse->x == 150 && klasse->y == 87);
}

void TestSekIWahlen::substitutesBreakAfter57Lines()
{
    ErsatzDaten d;
    d.titel = QStringLiteral("Wahlen Kurse  + Ersatzwahlen  -  Fach Fra");
    // Lines are 13 apart from baseline 74, so the 57th is at 74 + 56 * 13 = 802 and the 58th opens
    // the second page at 74. The single substitute needs no break, so the longer column alone
    // decides the number of pages.
    for (int i = 1; i <= 58; ++i)
        d.wahl << QStringLiteral("Name%1, V(8a)").arg(i);
    d.ersatz.push_back({QStringLiteral("Ersatz, E(8b)"), false, QStringLiteral("Spa"), QStringLiteral("Lat")});
    const Drucken::Plan plan = planeErsatz(d, seite());
    QCOMPARE(seiten(plan), 2);
    const Schritt *z57 = finde(plan, QStringLiteral("Name57, V"));
    const Schritt *z58 = finde(plan, QStringLiteral("Name58, V"));
    QVERIFY(z57 && z57->seite == 0 && z57->y == 802);
    QVERIFY(z58 && z58->seite == 1 && z58->y == 74);
    QCOMPARE(anzahl(plan, QStringLiteral("Ersatzwahlen")), 2);
    // The totals: 58 choosers, one substitute.
    QVERIFY(finde(plan, QStringLiteral("58")) && finde(plan, QStringLiteral("1")));
}

void TestSekIWahlen::substitutesOfTheLargeArea()
{
    const qint64 a = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"), QStringLiteral("8a"));
    const qint64 b = Fixture::student(jg, QStringLiteral("Berg"), QStringLiteral("Tim"), QStringLiteral("8b"));
    Fixture::choiceII(jg, a, QStringLiteral("Deu"), QStringLiteral("6"), QStringLiteral("K"));
    Fixture::choiceII(jg, b, QStringLiteral("Mat"), QStringLiteral("6"), QStringLiteral("K"));
    // Berg did choose Deu, but in area 3. With area 6 asked for, this puts Berg neither among the
    // choosers nor among the substitutes.
    Fixture::choiceII(jg, b, QStringLiteral("Deu"), QStringLiteral("3"), QStringLiteral("K"));
    const ErsatzDaten d = ladeErsatz(jg, QStringLiteral("SchWahl_II"), QStringLiteral("Kurse"), QStringLiteral("Deu"), 6);
    QCOMPARE(d.wahl, QStringList({"Adler, Ute(8a)"}));
    QVERIFY(d.ersatz.empty());
    // Runs the same report through the printing entry point, on a page of 595 by 842 points, which
    // is A4. The local name hides the helper seiten() for the rest of this function.
    const auto seiten = Drucken::zeichneSeiten(
        [&](QPainter *&g, qint64 w, qint64 h) {
            DruckErsatz(g, w, h, jg, QStringLiteral("SchWahl_II"), QStringLiteral("Kurse"), QStringLiteral("Deu"), 6);
        },
        595, 842);
    QCOMPARE(seiten.size(), std::size_t(1));
}

void TestSekIWahlen::substitutesReadOnlyTheChoiceTables()
{
    const qint64 a = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"));
    // Without this choice an empty result would prove nothing: reading SchWahl_I for Fra in area 1
    // would find Adler.
    Fixture::choiceI(jg, a, 1, {"Fra"});
    // The first name is a table that exists but holds no choices. The second begins with a valid
    // table name and goes on with another statement, so checking only the start of the name would
    // not be enough.
    for (const QString &tabelle : {QStringLiteral("Schueler"), QStringLiteral("SchWahl_I; DROP TABLE Kurse")}) {
        const auto seiten = Drucken::zeichneSeiten(
            [&](QPainter *&g, qint64 w, qint64 h) {
                DruckErsatz(g, w, h, jg, tabelle, QStringLiteral("Kurse"), QStringLiteral("Fra"), 1);
            },
            595, 842);
        QVERIFY(seiten.empty());
    }
    // Read nothing: nobody chose the subject, said for each run.
    const QString niemand = QStringLiteral("Im Jahrgang %1 hat niemand das Fach Fra gewählt; es wurde nichts gedruckt.").arg(jg);
    // Both runs share one TestEnv, so the messages add up: one for each table name, in the order
    // of the loop.
    QCOMPARE(env->dialogs.texts(), QStringList({niemand, niemand}));
    QCOMPARE(Fixture::count(QStringLiteral("Kurse")), 0);
}

QTEST_MAIN(TestSekIWahlen)
#include "tst_sekiwahlen.moc"
