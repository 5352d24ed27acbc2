// The letter to students about their course assignments.
#include "reports/SekITestHilfe.h"
#include "support/TestEnv.h"

#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "reports/SekIMitteilung.h"

#include <QtTest>

using namespace SekIBerichte;
using namespace SekITest;

// Checks the letters at two levels: ladeMitteilung turns an order into the data of the letters,
// and planeMitteilung turns that data into drawing steps whose text, page and baseline can be
// compared without a printer. The content tests write records through Fixture first, while the
// layout tests build MitteilungDaten by hand with brief() and daten(). QtTest calls init() before
// each test function and cleanup() after it, so each test works on a TestEnv of its own.
class TestSekIMitteilung : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleLabel_data();
    void titleLabel();
    void lettersOfTheSelectedStudentsWithTheTickedAreas();
    void twoStudentsOfOneNameGetLettersThatReadApart();
    void twoShortLettersShareAPage();
    void longUpperLetterMovesTheLowerOne();
    void lowerLetterThatWouldLeaveThePageStartsTheNext();

private:
    std::unique_ptr<TestEnv> env;
    const QString jg = QStringLiteral("08");
};

// The year group and the font are globals that outlive a TestEnv, so they are set again for each
// test instead of relying on what an earlier one left.
void TestSekIMitteilung::init()
{
    env = std::make_unique<TestEnv>();
    globalsModule::Jhrg = jg;
    globalsModule::FontName = QStringLiteral("Arial");
    globalsModule::FontSize = 10;
}

void TestSekIMitteilung::cleanup() { env.reset(); }

void TestSekIMitteilung::titleLabel_data()
{
    QTest::addColumn<QString>("bezeichnung");
    QTest::addColumn<QString>("label");
    QTest::newRow("Kurse") << "Kurse" << "Kurs";
    QTest::newRow("Wahlpflichtkurse") << "Wahlpflichtkurse" << "Wahlpflichtkurs";
    // A title that does not end in "kurse" comes back unchanged, plural included.
    QTest::newRow("Gruppen") << "Gruppen" << "Gruppen";
}

void TestSekIMitteilung::titleLabel()
{
    QFETCH(QString, bezeichnung);
    QFETCH(QString, label);
    QCOMPARE(titelLabel(bezeichnung), label);
}

namespace {
// Builds a letter with the subjects Fach1 to Fach<kurse>; kurse = 0 gives a letter without any.
// The braces fill Brief by position, so reordering its members would swap texts without a compile
// error.
Brief brief(const QString &name, int kurse)
{
    Brief b {QStringLiteral("V"), name, QStringLiteral("8a"), {}};
    for (int i = 0; i < kurse; ++i)
        b.faecher << QStringLiteral("Fach%1").arg(i + 1);
    return b;
}

// The date is fixed so that the plan does not depend on the day of the run. oben shifts the
// letters down: the first baseline is 20 with 0 and 50 with 30.
MitteilungDaten daten(const std::vector<Brief> &briefe, qint64 oben = 0)
{
    MitteilungDaten d;
    d.schule = QStringLiteral("Schule am Park");
    d.datum = QDate(2024, 5, 2);
    d.titel = QStringLiteral("Mitteilung über Kurs-Wahlen");
    d.oben = oben;
    d.briefe = briefe;
    return d;
}

// Baselines and pages of the school's name, one per letter.
QList<QPair<int, qint64>> anfaenge(const Drucken::Plan &plan)
{
    // The name has to match as a whole text, so a letter counts once as long as its school name is
    // drawn as one step of its own.
    QList<QPair<int, qint64>> out;
    for (const Schritt &s : plan.schritte())
        if (s.art == Schritt::Text && s.text == QLatin1String("Schule am Park"))
            out << qMakePair(s.seite, s.y);
    return out;
}
} // namespace

void TestSekIMitteilung::lettersOfTheSelectedStudentsWithTheTickedAreas()
{
    Fixture::subject(QStringLiteral("Fra"), QStringLiteral("Französisch"));
    Fixture::subject(QStringLiteral("Spo"), QStringLiteral("Sport"));
    const qint64 a = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"), QStringLiteral("8a"));
    const qint64 b = Fixture::student(jg, QStringLiteral("Berg"), QStringLiteral("Tim"), QStringLiteral("8b"));
    const qint64 fra = Fixture::course(jg, 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"));
    const qint64 spo = Fixture::course(jg, 5, QStringLiteral("Spo"), QStringLiteral("1"), QStringLiteral("WP5"));
    Fixture::membership(a, fra, jg, 1);
    Fixture::membership(a, spo, jg, 5);
    Fixture::membership(b, spo, jg, 5);
    Fixture::membership(b, 999, jg, 5); // its course is gone: an empty name
    Fixture::membership(b, fra, QStringLiteral("09"), 5); // another year group

    MitteilungAuftrag auftrag;
    auftrag.jahrgang = jg;
    // The letters follow this order and not the names: Berg comes before Adler, and the unknown
    // number leaves no empty letter between them.
    auftrag.schueler = {b, 4711, a}; // list order; 4711 was deleted meanwhile
    auftrag.bezeichnung = QStringLiteral("Gruppen");
    // The flags stand for areas by position. The fifth one lets the courses of area 5 through, so
    // Adler's French in area 1 stays out until the first flag is set below.
    auftrag.was = {false, false, false, false, true};
    const MitteilungDaten d = ladeMitteilung(auftrag);
    QCOMPARE(d.titel, QStringLiteral("Mitteilung über Gruppen-Wahlen"));
    QCOMPARE(d.briefe.size(), std::size_t(2));
    QCOMPARE(d.briefe[0].name, QStringLiteral("Berg"));
    QCOMPARE(d.briefe[0].faecher, QStringList({"Sport", ""}));
    QCOMPARE(d.briefe[1].faecher, QStringList({"Sport"}));

    auftrag.was = {true, false, false, false, false};
    QCOMPARE(ladeMitteilung(auftrag).briefe[1].faecher, QStringList({"Französisch"}));

    const Drucken::Plan plan = planeMitteilung(d, seite());
    QVERIFY(finde(plan, QStringLiteral("für Tim Berg")));
    QVERIFY(finde(plan, QStringLiteral("Klasse 8a")));
    // One line for each entry, the empty one included: two for Berg and one for Adler. The plan is
    // made from d, which was loaded before the flags changed.
    QCOMPARE(anzahl(plan, QStringLiteral("Fach : ")), 3);
}

void TestSekIMitteilung::twoStudentsOfOneNameGetLettersThatReadApart()
{
    // Twins in one class by their number; one in another class is told
    // apart by the class the letter shows; another first name needs nothing.
    Fixture::subject(QStringLiteral("Fra"), QStringLiteral("Französisch"));
    const qint64 fra = Fixture::course(jg, 1, QStringLiteral("Fra"), QStringLiteral("1"), QStringLiteral("WP12"));
    QList<qint64> nr;
    // The first two students agree in name and class, the third only in name. The expected texts
    // therefore carry a number for nr[0] and nr[1] but none for nr[2].
    for (const char *klasse : {"8a", "8a", "8b"})
        nr << Fixture::student(jg, QStringLiteral("Krüger"), QStringLiteral("Jan-Ole"), QString::fromLatin1(klasse));
    nr << Fixture::student(jg, QStringLiteral("Krüger"), QStringLiteral("Jana"), QStringLiteral("8a"));
    for (qint64 n : nr)
        Fixture::membership(n, fra, jg, 1);
    MitteilungAuftrag auftrag;
    auftrag.jahrgang = jg;
    auftrag.schueler = nr;
    auftrag.bezeichnung = QStringLiteral("Kurs");
    auftrag.was = {true, false, false, false, false};
    const Drucken::Plan plan = planeMitteilung(ladeMitteilung(auftrag), seite());
    QStringList fuer;
    for (const Schritt &t : plan.schritte())
        if (t.text.startsWith(QStringLiteral("für ")))
            fuer << t.text;
    QCOMPARE(fuer, QStringList({QStringLiteral("für Jan-Ole Krüger (Nr. %1)").arg(nr[0]),
                                QStringLiteral("für Jan-Ole Krüger (Nr. %1)").arg(nr[1]), QStringLiteral("für Jan-Ole Krüger"),
                                QStringLiteral("für Jana Krüger")}));
}

void TestSekIMitteilung::twoShortLettersShareAPage()
{
    // The third letter has no courses at all and still goes to a new page, because a page takes
    // two letters at most here.
    const Drucken::Plan plan = planeMitteilung(daten({brief("A", 3), brief("B", 3), brief("C", 0)}, 30), seite());
    QCOMPARE(anfaenge(plan), (QList<QPair<int, qint64>> {{0, 50}, {0, 440}, {1, 50}}));
    // The student's lines of the first letter.
    const Schritt *satz = finde(plan, QStringLiteral("Wir sind mit der Zuordnung einverstanden."));
    // Each course takes 18 units, so three of them push the sentence down by 54, to 260.
    QVERIFY(satz && satz->y == 50 + 156 + 54);
}

void TestSekIMitteilung::longUpperLetterMovesTheLowerOne()
{
    // Twelve courses: the upper letter's labels end at 20 + 208 + 216 = 444.
    const Drucken::Plan plan = planeMitteilung(daten({brief("A", 12), brief("B", 2)}), seite());
    // The lower letter begins 30 below the end of the upper one: 444 + 30 = 474. With two courses
    // its own labels end at 474 + 208 + 36 = 718, so it can stay on the page.
    QCOMPARE(anfaenge(plan), (QList<QPair<int, qint64>> {{0, 20}, {0, 474}}));
    QVERIFY(tiefstes(plan) <= 842 - 8);
}

void TestSekIMitteilung::lowerLetterThatWouldLeaveThePageStartsTheNext()
{
    // Begun at 474, the second letter would have its labels end at 474 + 208 + 216 = 898, past the
    // limit of 842 - 8 = 834. It moves as a whole to the top of the next page instead of being
    // split.
    MitteilungDaten d = daten({brief("A", 12), brief("B", 12)});
    d.zusatztext = QStringLiteral("Bitte bis Freitag zurückgeben.\nDanke!");
    const Drucken::Plan plan = planeMitteilung(d, seite());
    QCOMPARE(anfaenge(plan), (QList<QPair<int, qint64>> {{0, 20}, {1, 20}}));
    QCOMPARE(anzahl(plan, d.zusatztext), 2);
    QVERIFY(tiefstes(plan) <= 842 - 8);
}

// Supplies main() and the application object. The .moc include after it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSekIMitteilung)
#include "tst_sekimitteilung.moc"
