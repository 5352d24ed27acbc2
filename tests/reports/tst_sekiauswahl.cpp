// The dispatcher of the lower-secondary evaluation: which report runs with
// which arguments, or which message refuses the request, for each state of
// the window; the area presets.
#include "support/ExternalTools.h"
#include "support/TestEnv.h"

#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "reports/SekIAuswahl.h"

#include <QtTest>

using namespace SekIBerichte;

// Each row hands a prepared window state to waehle, compares every field of the order it returns,
// and then asks berichtFuer whether a report comes out of that order. That test needs no database
// and draws nothing. The presets are checked from voreinstellungFuer through the area numbers and
// back again. The last test takes one order the whole way, from stored choices to preview and PDF.
// Both types are declared as metatypes because QtTest carries its table cells as variants and
// QFETCH could not read them back otherwise.
Q_DECLARE_METATYPE(SekIBerichte::Fensterzustand)
Q_DECLARE_METATYPE(SekIBerichte::Bericht)

class TestSekIAuswahl : public QObject {
    Q_OBJECT
private slots:
    void dispatcher_data();
    void dispatcher();
    void presets_data();
    void presets();
    void classesWithoutAButtonAreNamed();
    void substituteListPreviewsTheFirstAndPrintsEachOnItsOwnSheet();
};

namespace {
// Fills the state from the area's own presets, so a row's course kind follows from art alone:
// zustand(7, 2) carries WP34, and art 1, the default, carries WP12. Pop-ups, text field, area
// boxes, students and classes keep their defaults, so a row that needs one sets it itself.
Fensterzustand zustand(int bericht, int art = 1)
{
    Fensterzustand z;
    z.bericht = bericht;
    z.art = art;
    z.jahrgang = QStringLiteral("08");
    const Voreinstellung v = voreinstellungFuer(art);
    z.tabelle = v.tabelle;
    z.KuA = v.KuA;
    z.fuer = v.fuer;
    return z;
}
} // namespace

void TestSekIAuswahl::dispatcher_data()
{
    // The columns must stand in the order in which the row lambda streams its values, since QtTest
    // matches cells to columns by position and type.
    QTest::addColumn<Fensterzustand>("z");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<Bericht>("bericht");
    QTest::addColumn<QStringList>("faecher");
    QTest::addColumn<QString>("kursArt");
    QTest::addColumn<bool>("mitKursen");
    QTest::addColumn<QStringList>("klassen");

    const QString keineSchueler = QStringLiteral("Es sind keine Schüler ausgewählt");
    const QString bereiche =
        QStringLiteral("Bitte die Bereiche kennzeichnen, die in der Mitteilung berücksichtigt werden sollen.");
    // The defaulted arguments are compared too: a row that leaves them out expects empty lists, no
    // course kind and no course flag. The state is copied into the table, so later blocks can
    // change z and add the next row from it.
    auto row = [](const char *name, const Fensterzustand &z, const QString &meldung, Bericht b,
                  const QStringList &faecher = {}, const QString &kursArt = {}, bool mitKursen = false,
                  const QStringList &klassen = {}) {
        QTest::newRow(name) << z << meldung << b << faecher << kursArt << mitKursen << klassen;
    };

    row("no report", zustand(-1), QStringLiteral("Was soll gedruckt werden?"), Bericht::Keiner);
    // Report 0 runs with no students chosen, while report 3 further down yields the same SchWahl
    // only when there are some.
    row("choice sheet without students", zustand(0), {}, Bericht::SchWahl);
    // Reports 1 and 8 lead to the same report; the area decides between A1 and A2, and mitKursen
    // alone tells 8 from 1.
    row("A1 counts", zustand(1, 4), {}, Bericht::WahlA1);
    row("A2 counts", zustand(1, 5), {}, Bericht::WahlA2);
    // Still on after the area changed to 1/2: nothing to draw, no message.
    row("A counts outside A1/A2", zustand(1, 1), {}, Bericht::Keiner);
    row("A1 with courses", zustand(8, 4), {}, Bericht::WahlA1, {}, {}, true);
    row("A with courses outside", zustand(8, 2), {}, Bericht::Keiner);
    row("choice results", zustand(2, 6), {}, Bericht::WahlErg);
    row("A1 choice sheet without students", zustand(3, 4), keineSchueler, Bericht::Keiner);
    {
        Fensterzustand z = zustand(3, 4);
        z.schueler = {5};
        row("A1 choice sheet", z, {}, Bericht::SchWahl);
    }
    {
        // The pop-up comes before the field.
        Fensterzustand z = zustand(4);
        // Both sources are filled on purpose: the expected list is just Fra, so the field is
        // ignored and not appended.
        z.fachpop1[0] = QStringLiteral("Fra");
        z.fachkzl1 = QStringLiteral("Spa, Lat");
        row("substitutes from the pop-up", z, {}, Bericht::Ersatz, {"Fra"});
    }
    {
        Fensterzustand z = zustand(4);
        // Blanks around a code are trimmed and empty entries dropped, so four commas' worth of
        // text gives two codes.
        z.fachkzl1 = QStringLiteral(" Fra,  , Spa,");
        row("substitutes from the field", z, {}, Bericht::Ersatz, {"Fra", "Spa"});
    }
    {
        Fensterzustand z = zustand(4);
        QStringList codes;
        // F01 to F25 go in and F01 to F20 come out. The surplus is dropped without a message.
        for (int i = 1; i <= 25; ++i)
            codes << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
        z.fachkzl1 = codes.join(QLatin1Char(','));
        row("substitutes: the first 20 codes", z, {}, Bericht::Ersatz, codes.mid(0, 20));
    }
    // Having no subject is not refused with a message; the order is simply empty.
    row("substitutes without a subject", zustand(4), {}, Bericht::Keiner);
    row("block overview", zustand(5, 2), {}, Bericht::Blockung);
    {
        Fensterzustand z = zustand(6, 6);
        // Only the third pop-up is set, so empty ones before it must not end the search. The kind
        // K comes from the preset of area 6.
        z.fachpop1[2] = QStringLiteral("Deu");
        row("single course lists", z, {}, Bericht::FachKurs, {"Deu"}, "K");
    }
    row("single course lists without a subject", zustand(6), {}, Bericht::Keiner);
    row("courses by block", zustand(7, 2), {}, Bericht::KursUeb, {}, "WP34");
    {
        // Report 9 reads fachpop4 and derives the kind from the area, so the stale WP12 must not
        // get through. Report 13 below reads fachpop1 and does use the preset kind.
        Fensterzustand z = zustand(9, 5);
        z.KuA = QStringLiteral("WP12"); // left from another area
        z.fachpop4[0] = QStringLiteral("Spo");
        row("A2 subject courses take WP5", z, {}, Bericht::FachWahl, {"Spo"}, "WP5");
    }
    {
        Fensterzustand z = zustand(10, 4);
        z.fachpop4[1] = QStringLiteral("Rel");
        row("A1 single lists take WP4", z, {}, Bericht::FachKurs, {"Rel"}, "WP4");
    }
    {
        Fensterzustand z = zustand(13, 1);
        z.fachpop1[1] = QStringLiteral("Fra");
        row("subject courses", z, {}, Bericht::FachWahl, {"Fra"}, "WP12");
    }
    {
        // The area boxes are asked before the students.
        Fensterzustand z = zustand(11);
        // One state grows from row to row, each time curing the refusal just expected: first the
        // area box, then the students.
        row("letter without an area", z, bereiche, Bericht::Keiner);
        z.was[3] = true;
        row("letter without students", z, keineSchueler, Bericht::Keiner);
        z.schueler = {3, 1};
        row("letter", z, {}, Bericht::Mitteilung);
    }
    {
        // The first two rows each lack exactly one thing, the area box or the class, so each
        // message has one cause. The chosen classes then reach the order unchanged.
        Fensterzustand z = zustand(12, 4);
        z.klassen = {QStringLiteral("8b")};
        row("class report without an area", z, bereiche, Bericht::Keiner);
        z.was[0] = true;
        z.klassen.clear();
        row("class report without a class", z, QStringLiteral("Es ist keine Klasse ausgewählt."), Bericht::Keiner);
        z.klassen = {QStringLiteral("8b"), QStringLiteral("8d")};
        row("class report", z, {}, Bericht::KursUebKl, {}, {}, false, {"8b", "8d"});
    }
}

void TestSekIAuswahl::dispatcher()
{
    QFETCH(Fensterzustand, z);
    QFETCH(QString, meldung);
    QFETCH(Bericht, bericht);
    QFETCH(QStringList, faecher);
    QFETCH(QString, kursArt);
    QFETCH(bool, mitKursen);
    QFETCH(QStringList, klassen);
    const Auftrag a = waehle(z);
    QCOMPARE(a.meldung, meldung);
    QCOMPARE(a.bericht, bericht);
    QCOMPARE(a.faecher, faecher);
    QCOMPARE(a.kursArt, kursArt);
    QCOMPARE(a.mitKursen, mitKursen);
    QCOMPARE(a.klassen, klassen);
    // A refusal or nothing to draw runs no report.
    QCOMPARE(bool(berichtFuer(a, z)), bericht != Bericht::Keiner);
}

void TestSekIAuswahl::presets_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("gesetzt");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("kua");
    QTest::addColumn<QString>("fuer");
    QTest::addColumn<bool>("links");
    QTest::addColumn<bool>("rechts");
    QTest::addColumn<QString>("w4");
    QTest::addColumn<int>("bereich");
    QTest::newRow("1") << 1 << true << "SchWahl_I" << "WP12" << "Bereich 1/2" << true << false
                       << "Fach, Schüler, Ersatzwahlen" << 1;
    QTest::newRow("2") << 2 << true << "SchWahl_I" << "WP34" << "Bereich 3/4" << true << false
                       << "Fach, Schüler, Ersatzwahlen" << 2;
    // Areas 3, 7 and 8 have no preset: gesetzt is false and the texts are empty, though area 3
    // still has a number.
    QTest::newRow("3") << 3 << false << "" << "" << "" << false << false << "Fach, Schüler, Ersatzwahlen" << 3;
    QTest::newRow("4") << 4 << true << "SchWahl_I" << "WP4" << "Bereich A1" << false << true
                       << "Fach, Schüler, Ersatzwahlen" << 4;
    QTest::newRow("5") << 5 << true << "SchWahl_I" << "WP5" << "Bereich A2" << false << true
                       << "Fach, Schüler, Ersatzwahlen" << 5;
    // Area 6 is the odd one: another table, a shorter label, and number 3, which it shares with
    // area 3.
    QTest::newRow("6") << 6 << true << "SchWahl_II" << "K" << "großer Bereich" << true << false << "Fach, Schüler"
                       << 3;
    QTest::newRow("7") << 7 << false << "" << "" << "" << false << false << "Fach, Schüler, Ersatzwahlen" << 0;
    QTest::newRow("8") << 8 << false << "" << "" << "" << false << false << "Fach, Schüler, Ersatzwahlen" << 0;
}

void TestSekIAuswahl::presets()
{
    QFETCH(int, art);
    QFETCH(bool, gesetzt);
    QFETCH(QString, tabelle);
    QFETCH(QString, kua);
    QFETCH(QString, fuer);
    QFETCH(bool, links);
    QFETCH(bool, rechts);
    QFETCH(QString, w4);
    QFETCH(int, bereich);
    const Voreinstellung v = voreinstellungFuer(art);
    QCOMPARE(v.gesetzt, gesetzt);
    QCOMPARE(v.tabelle, tabelle);
    QCOMPARE(v.KuA, kua);
    QCOMPARE(v.fuer, fuer);
    QCOMPARE(v.links, links);
    QCOMPARE(v.rechts, rechts);
    QCOMPARE(beschriftungW4(art), w4);
    QCOMPARE(bereichVonArt(art), bereich);
    // The way back is tested only where it is unique. Areas 3 and 6 both give 3, and
    // artVonBereich(3) must answer 6, so 3 is left out; 0 stands for no number and has no way
    // back.
    if (bereich > 0 && art != 3)
        QCOMPARE(artVonBereich(bereich), art);
}

void TestSekIAuswahl::classesWithoutAButtonAreNamed()
{
    QStringList klassen;
    // 7a to 7l fill the twelve buttons exactly, which must give no message; 7m is the first one
    // over, and a second extra class switches the text to the plural.
    for (int i = 0; i < 12; ++i)
        klassen << QStringLiteral("7") + QChar('a' + i);
    QVERIFY(klassenOhneKnopf(klassen).isEmpty());
    klassen << QStringLiteral("7m");
    QCOMPARE(klassenOhneKnopf(klassen),
             QStringLiteral("Für die Klasse 7m gibt es keinen Klassenknopf: Im Bericht \"Kurse und Schüler der "
                            "Klasse(n)\" sind höchstens 12 Klassen wählbar."));
    klassen << QStringLiteral("7n");
    QVERIFY(klassenOhneKnopf(klassen).startsWith(QStringLiteral("Für die Klassen 7m, 7n gibt es keine Klassenknöpfe")));
}

void TestSekIAuswahl::substituteListPreviewsTheFirstAndPrintsEachOnItsOwnSheet()
{
    TestEnv env;
    globalsModule::FontSize = 10;
    const QString jg = QStringLiteral("08");
    const qint64 a = Fixture::student(jg, QStringLiteral("Adler"), QStringLiteral("Ute"), QStringLiteral("8a"));
    const qint64 b = Fixture::student(jg, QStringLiteral("Berg"), QStringLiteral("Tim"), QStringLiteral("8b"));
    // Fra and Spa occur in both students' choices and Xyz in neither, so two of the three subjects
    // have something to print.
    Fixture::choiceI(jg, a, 1, {"Fra", "Spa", "Lat", "Inf"});
    Fixture::choiceI(jg, b, 1, {"Spa", "Fra", "Inf", "Lat"});

    Fensterzustand z = zustand(4, 1);
    // waehle does not check codes against the stored choices; Xyz passes through and is dealt with
    // only when the report is drawn.
    z.fachkzl1 = QStringLiteral("Fra, Xyz, Spa");
    const Auftrag auftrag = waehle(z);
    QCOMPARE(auftrag.faecher, QStringList({"Fra", "Xyz", "Spa"}));
    const Drucken::Report bericht = berichtFuer(auftrag, z);

    // 595 by 842 is A4 portrait in points. The preview stops after the first subject, although the
    // same report object prints two sheets below.
    QCOMPARE(Drucken::zeichneSeiten(bericht, 595, 842).size(), std::size_t(1));
    // On paper: Fra, nothing for Xyz (nobody chose it), Spa on a new sheet.
    const QString pdf = env.root() + QStringLiteral("/ersatz.pdf");
    QVERIFY(Drucken::zeichnePdf(bericht, pdf));
    const ExternalTools::Result info = ExternalTools::run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.ok, qPrintable(info.error));
    // The text is matched literally, including the padding that pdfinfo puts after the label.
    QVERIFY(info.output.contains("Pages:           2"));
    QCOMPARE(globalsModule::gPrintOkay, false);
}

QTEST_MAIN(TestSekIAuswahl)
#include "tst_sekiauswahl.moc"
