// The block exchange table without its window: the double blocks' designations,
// the check, the file (lines, name, folder, failures), the area-3 list and
// the printed page.
#include "support/TestEnv.h"

#include "blocking/Austauschtabelle.h"
#include "common/db/Db.h"
#include "common/print/Drucken.h"
#include "common/db/globalsModule.h"
#include "common/text/Textdatei.h"
#include "support/Zufallsdatei.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>

using namespace Austauschtabelle;

// Checks the exchange table through its free functions, from single field edits up to the printed
// page. Each "_data" slot fills a table of cases that the slot of the same name fetches row by
// row. Tables start from leer(), which gives 21 block rows and 9 subject rows. The file tests send
// them through schreibe() and lies(), where an empty string means success and any other text is
// the message for the user. Those tests create their own TestEnv before touching a file, because
// the path comes from its program folder.
class TestAustauschtabelle : public QObject {
    Q_OBJECT
private slots:
    void doppelblock_data();
    void doppelblock();
    void pruefung_data();
    void pruefung();
    void leereTabelleEinundzwanzigZeilen();
    void hinUndZurueck();
    void zufallstabellen_data();
    void zufallstabellen();
    void lesen_data();
    void lesen();
    void listeGeaendert_data();
    void listeGeaendert();
    void fachNichtMehrInDerListe();
    void dateinamen_data();
    void dateinamen();
    void fehlerBeimSchreibenUndLesen();
    void faecherDesJahrgangs();
    void druckseite();
};

namespace {

// Fields "D|A|B" of one double block and its halves.
struct Felder {
    QString d, a, b;
};

// value() yields an empty string for a part that is not there, so "Z||" gives d = "Z" with both
// halves empty and a shorter text does not fail.
Felder felderAus(const QString &text)
{
    const QStringList f = text.split(QLatin1Char('|'));
    return {f.value(0), f.value(1), f.value(2)};
}

// A whole table's block designations from "row=text" pairs.
QStringList bloecke(const QList<QPair<int, QString>> &gesetzt)
{
    // Starting from leer() keeps all 21 rows, so a case names only the rows it fills. A row index
    // must lie below that size, as the loop assigns to existing elements.
    QStringList out = leer().bloecke;
    for (const auto &[r, text] : gesetzt)
        out[r] = text;
    return out;
}

// Writes each subject row as "place=designation", so one string compares a whole list. The place
// counts from 1 in the year group's subject list and 0 means no subject: {3, "E;1"} becomes
// "3=E;1", an untouched row "0=".
QString zeigeFaecher(const Tabelle &t)
{
    QStringList out;
    for (const Fachzeile &f : t.faecher)
        out << QString::number(f.eintrag) + QLatin1Char('=') + f.bezeichnung;
    return out.join(QLatin1Char('|'));
}

} // namespace

void TestAustauschtabelle::doppelblock_data()
{
    // Start "D|A|B"; steps "A:text" or "B:text", each one change of the
    // half's field; after each step the double block's designation.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QStringList>("danach");
    QTest::newRow("x then y into 1a") << "||" << QStringList {"A:x", "A:xy"} << QStringList {"x", "xy"};
    QTest::newRow("AB then X") << "||" << QStringList {"A:A", "A:AB", "B:X"} << QStringList {"A", "AB", "AB/X"};
    // The b half alone stands without a slash. As soon as a gets its first letter the divider
    // appears, so typing "AB" passes through "A/X".
    QTest::newRow("X then AB") << "||" << QStringList {"B:X", "A:A", "A:AB"} << QStringList {"X", "A/X", "AB/X"};
    QTest::newRow("clearing a") << "AB/X|AB|X" << QStringList {"A:"} << QStringList {"X"};
    QTest::newRow("clearing b") << "AB/X|AB|X" << QStringList {"B:"} << QStringList {"AB"};
    // Without a slash the designation belongs to the whole double block, so emptying the a field
    // leaves "AB" standing. With a slash, as in "clearing a", the a part goes and "X" remains.
    QTest::newRow("clearing a without slash") << "AB|AB|" << QStringList {"A:"} << QStringList {"AB"};
    QTest::newRow("other a") << "AB/X|AB|X" << QStringList {"A:CD"} << QStringList {"CD/X"};
    QTest::newRow("other b") << "AB/X|AB|X" << QStringList {"B:Y"} << QStringList {"AB/Y"};
    // A change of letter case alone does not count as a change: the designation keeps its "AB",
    // although the field now holds "ab".
    QTest::newRow("letter case only") << "AB/X|AB|X" << QStringList {"A:ab"} << QStringList {"AB/X"};
    // The same final text in 1b gives two results, depending on the way there. Pasted in one step,
    // "AB" equals the designation and changes nothing. Typed, the first "A" differs and makes
    // "AB/A", from which the second letter leads to "AB/AB".
    QTest::newRow("AB pasted into 1b") << "AB|AB|" << QStringList {"B:AB"} << QStringList {"AB"};
    QTest::newRow("AB typed into 1b") << "AB|AB|" << QStringList {"B:A", "B:AB"} << QStringList {"AB/A", "AB/AB"};
    // Here "Z" stands in the double block while both halves are empty. An entry in 1a then
    // replaces it instead of joining it as "Q/Z".
    QTest::newRow("Z typed into 1, then Q into 1a") << "Z||" << QStringList {"A:Q"} << QStringList {"Q"};
    // Only the first "/" of the double block divides, wherever it came from:
    // the b part keeps the others, and a "/" of b's own is read as the divider.
    QTest::newRow("b part with slash") << "A/B/C|A|B/C" << QStringList {"A:", "A:D"} << QStringList {"B/C", "D/C"};
    // Only the text before the first slash is exchanged, so "A/B/C" becomes "E/B/C" and the b part
    // "B/C" stays whole.
    QTest::newRow("a changed under a slashed b") << "A/B/C|A|B/C" << QStringList {"A:E"} << QStringList {"E/B/C"};
}

void TestAustauschtabelle::doppelblock()
{
    QFETCH(QString, start);
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, danach);
    Felder f = felderAus(start);
    QStringList ergebnis;
    for (const QString &schritt : schritte) {
        // The first letter of a step picks the half and the text starts after the colon; "A:"
        // therefore empties the a field.
        const bool a = schritt.startsWith(QLatin1Char('A'));
        (a ? f.a : f.b) = schritt.mid(2);
        // The field is changed before the call, while f.d still holds the designation from the
        // step before. Each result feeds the next step, which is what makes typing letter by
        // letter differ from pasting.
        f.d = AuswerteDoppelblock(f.d, a ? f.a : f.b, f.a, f.b, a ? Haelfte::A : Haelfte::B);
        ergebnis << f.d;
    }
    // Comparing the whole list checks the designations between the steps too, not just the last
    // one.
    QCOMPARE(ergebnis, danach);
}

void TestAustauschtabelle::pruefung_data()
{
    // Rows are internal block numbers - 1: block 1 row 0, "1a" row 13, "2a" row 15.
    QTest::addColumn<QStringList>("felder");
    QTest::addColumn<QStringList>("meldungen");
    const QString doppelt = QStringLiteral("Blocknummer %1 ist doppelt vorhanden.");
    // Holds %1 and %2, so it needs both texts in one arg() call; the shorter message takes one.
    const QString leerFrage = doppelt + QStringLiteral("\nIst der Block %2 leer?");
    QTest::newRow("all empty") << bloecke({}) << QStringList {};
    // An empty row counts as its internal number: row 5 is empty and stands for "6", which
    // collides with the "6" typed in row 1. Since the later row of the pair is the empty one, the
    // question about an empty block is added.
    QTest::newRow("2 named 6, 6 empty") << bloecke({{1, "6"}}) << QStringList {leerFrage.arg("6", "6")};
    // The reverse of the case before: the empty row comes first in the pair, so the duplicate is
    // reported without the question.
    QTest::newRow("1 empty, 6 named 1") << bloecke({{5, "1"}}) << QStringList {doppelt.arg("1")};
    QTest::newRow("1 A, 1b a") << bloecke({{0, "A"}, {14, "a"}})
                               << QStringList {"Hat Block 1 nur einen Parallelblock?"};
    // Block 1 is empty and stands for "1", the text typed into its own half 1a. A block and its
    // own half are asked about as a single parallel block, not reported as a duplicate.
    QTest::newRow("1 empty, 1a named 1") << bloecke({{13, "1"}})
                                         << QStringList {"Hat Block 1 nur einen Parallelblock?"};
    // 1a is a half of block 1, not of block 2, so this pair is an ordinary duplicate.
    QTest::newRow("2 and 1a") << bloecke({{1, "K"}, {13, "K"}}) << QStringList {doppelt.arg("K")};
    // Row 12 is block 13, the last one before the halves begin at row 13. It is no half of block
    // 1, so the plain message applies, and "K" equals "k".
    QTest::newRow("1 and 13") << bloecke({{0, "K"}, {12, "k"}}) << QStringList {doppelt.arg("K")};
    QTest::newRow("1, 1a and 1b alike")
        << bloecke({{0, "X"}, {13, "X"}, {14, "X"}})
        << QStringList {"Hat Block 1 nur einen Parallelblock?", "Hat Block 1 nur einen Parallelblock?", doppelt.arg("X")};
    // An empty half stands for its internal number, not for its name: 2a is row 15 and therefore
    // "16".
    QTest::newRow("5 named 16, 2a empty") << bloecke({{4, "16"}}) << QStringList {leerFrage.arg("16", "16")};
    QTest::newRow("blank 3 is not 3") << bloecke({{7, " 3"}}) << QStringList {};
    // The comparison ignores letter case, and the message quotes the spelling of the upper row.
    QTest::newRow("x1 against X1") << bloecke({{3, "x1"}, {6, "X1"}}) << QStringList {doppelt.arg("x1")};
    // Designations are compared as text, not as numbers, so "06" does not meet the "6" of the
    // empty row.
    QTest::newRow("06 against empty 6") << bloecke({{1, "06"}}) << QStringList {};
    // Each pair of rows gives its own message, ordered by the upper row and then by the lower one:
    // 4 with 10, 4 with 11, 6 with 8, 10 with 11.
    QTest::newRow("three rows, three messages in pair order")
        << bloecke({{4, "P"}, {6, "Q"}, {8, "q"}, {10, "P"}, {11, "p"}})
        << QStringList {doppelt.arg("P"), doppelt.arg("P"), doppelt.arg("Q"), doppelt.arg("P")};
}

void TestAustauschtabelle::pruefung()
{
    QFETCH(QStringList, felder);
    QFETCH(QStringList, meldungen);
    QCOMPARE(pruefe(felder), meldungen);
}

void TestAustauschtabelle::leereTabelleEinundzwanzigZeilen()
{
    TestEnv env(false);
    QCOMPARE(schreibe("EF", leer(), {"Deu"}), QString());
    QFile f(QDir(env.programFolder()).filePath("Blocknummern EF.txt"));
    // Opened without the text flag, so the bytes are compared as they lie on disk and no line-end
    // conversion can hide a difference.
    QVERIFY(f.open(QIODevice::ReadOnly));
    // UTF-8 without a byte-order mark, every line ended.
    QCOMPARE(f.readAll(), QByteArray("1;\n2;\n3;\n4;\n5;\n6;\n7;\n8;\n9;\n10;\n11;\n12;\n13;\n"
                                     "1a;\n1b;\n2a;\n2b;\n3a;\n3b;\n4a;\n4b;\n"));
}

void TestAustauschtabelle::hinUndZurueck()
{
    // What is saved comes back: designations holding ";", "/", blanks and
    // letters beyond ASCII, and the subject rows in use moved up.
    TestEnv env(false);
    const QStringList liste {"Deu", "Mat", "Eng", "Phy"};
    Tabelle t = leer();
    // Only the first ";" of a line divides. This row is stored as "1;A;B" and must come back as
    // "A;B".
    t.bloecke[0] = "A;B";
    t.bloecke[4] = "  Ü 5 ";
    t.bloecke[13] = "x/y";
    // Place 3 of the list is Eng. Rows 1 and 4 are used and row 0 is not, so after reading they
    // are expected in rows 0 and 1.
    t.faecher[1] = {3, "E;1"};
    t.faecher[4] = {1, " De "};
    t.faecher[6] = {0, "lost"}; // no subject: not saved
    QCOMPARE(schreibe("Q1", t, liste), QString());
    const Gelesen g = lies("Q1", liste);
    QVERIFY(g.vorhanden);
    QCOMPARE(g.fehler, QString());
    QCOMPARE(g.tabelle.bloecke, t.bloecke);
    QCOMPARE(zeigeFaecher(g.tabelle), QStringLiteral("3=E;1|1= De |0=|0=|0=|0=|0=|0=|0="));
    // No file yet: nothing read, nothing to report.
    const Gelesen keine = lies("Q2", liste);
    // A file that does not exist leaves both the flag and the message unset, which tells it apart
    // from a file that cannot be read.
    QVERIFY(!keine.vorhanden);
    QCOMPARE(keine.fehler, QString());
}

void TestAustauschtabelle::lesen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("bloecke"); // designations of rows 0..20 joined by "|"
    QTest::addColumn<QString>("faecher");
    QStringList einundzwanzig;
    // Each line gets the same key "k" to show that block rows are assigned by their position; the
    // text before the ";" plays no part.
    for (int r = 0; r < Blockzeilen; ++r)
        einundzwanzig << QStringLiteral("k;") + QString::number(r + 1);
    const QString alle = QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14",
                                      "15", "16", "17", "18", "19", "20", "21"})
                             .join('|');
    const QString keinFach = QStringLiteral("0=|0=|0=|0=|0=|0=|0=|0=|0=");
    QTest::newRow("21 lines") << einundzwanzig << alle << keinFach;
    // A line without ";" is taken as the designation as a whole. Two rows are given and 19 follow
    // empty, each adding one bar, which makes the 20 bars between 21 rows.
    QTest::newRow("line without ;") << QStringList {"eins", "2;zwei;drei"}
                                    << QString("eins|zwei;drei") + QString(19, '|') << keinFach;
    QTest::newRow("15 lines") << einundzwanzig.mid(0, 15)
                              << QStringList(einundzwanzig.mid(0, 15)).join('|').remove("k;") + QString(6, '|')
                              << keinFach;
    // The list is "Deu, Mat, deu": "DEU" in other letter case selects the
    // later of the two equal codes; "Bio" is not in the list.
    QTest::newRow("codes") << einundzwanzig + QStringList {"mat;m", "DEU;d", "Bio;b", "Mat"} << alle
                           << QStringLiteral("2=m|3=d|0=b|2=Mat|0=|0=|0=|0=|0=");
    // 21 block lines plus 14 subject lines make 35. The table takes nine subjects, so the
    // designations 10 to 14 do not appear in the result.
    QStringList fuenfunddreissig = einundzwanzig;
    for (int i = 1; i <= 14; ++i)
        fuenfunddreissig << QStringLiteral("Mat;%1").arg(i);
    QTest::newRow("35 lines") << fuenfunddreissig << alle << QStringLiteral("2=1|2=2|2=3|2=4|2=5|2=6|2=7|2=8|2=9");
}

void TestAustauschtabelle::lesen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QString, bloecke);
    QFETCH(QString, faecher);
    const Tabelle t = ausZeilen(zeilen, {"Deu", "Mat", "deu"});
    // Short and long input alike must give 21 rows, as callers index rows by block number.
    QCOMPARE(t.bloecke.size(), Blockzeilen);
    QCOMPARE(t.bloecke.join('|'), bloecke);
    QCOMPARE(zeigeFaecher(t), faecher);
}

void TestAustauschtabelle::listeGeaendert_data()
{
    // Rows choose Deu, Mat and Bio of the list "Deu, Mat, Bio".
    QTest::addColumn<QStringList>("neu");
    QTest::addColumn<QString>("faecher");
    QTest::addColumn<QStringList>("weg");
    // The list keeps its length and the new code at Bio's place was not listed before, so this
    // counts as a renaming: the row keeps place 3 and nothing is reported as gone.
    QTest::newRow("renamed in place") << QStringList {"Deu", "Mat", "Bil"} << QStringLiteral("1=|2=|3=") << QStringList();
    // Rows follow their code, not their place. Deu moves from 1 to 3, Mat from 2 to 4 and Bio from
    // 3 to 2.
    QTest::newRow("moved and appended") << QStringList {"Eng", "Bio", "Deu", "Mat"} << QStringLiteral("3=|4=|2=")
                                        << QStringList();
    // Mat's row falls back to 0 and Mat is returned as gone, while Bio moves up to place 2.
    QTest::newRow("struck") << QStringList {"Deu", "Bio"} << QStringLiteral("1=|0=|2=") << QStringList {"Mat"};
    // Equally long, but the code at Mat's place was listed before: no rename.
    QTest::newRow("struck and another added") << QStringList {"Deu", "Bio", "Eng"} << QStringLiteral("1=|0=|2=")
                                              << QStringList {"Mat"};
}

void TestAustauschtabelle::listeGeaendert()
{
    QFETCH(QStringList, neu);
    QFETCH(QString, faecher);
    QFETCH(QStringList, weg);
    // Not const, because the call rewrites the places in this list; its return value holds just
    // the codes that were lost.
    QList<Fachzeile> zeilen {{1, {}}, {2, {}}, {3, {}}};
    // The namespace must be written out here: inside the class the plain name finds the test slot,
    // which takes no arguments.
    QCOMPARE(Austauschtabelle::listeGeaendert(zeilen, {"Deu", "Mat", "Bio"}, neu), weg);
    Tabelle t;
    t.faecher = zeilen;
    QCOMPARE(zeigeFaecher(t), faecher);
}

void TestAustauschtabelle::fachNichtMehrInDerListe()
{
    // A file written while Bio was listed, read after it left the list:
    // its row stays empty, and the reader names it.
    TestEnv env(false);
    Tabelle t = leer();
    // Place 2 is Bio when writing but Mat when reading. The file holds the code and not the place,
    // so the row must not turn into Mat.
    t.faecher[0] = {2, "Bio"};
    QCOMPARE(schreibe("Q1", t, {"Deu", "Bio"}), QString());
    const Gelesen g = lies("Q1", {"Deu", "Mat"});
    QCOMPARE(g.tabelle.faecher[0].eintrag, 0);
    QCOMPARE(g.nichtInListe, QStringList {"Bio"});
    QCOMPARE(meldungNichtInListe("Q1", g.nichtInListe),
             QStringLiteral("Nicht mehr in der Fächerliste des Jahrgangs Q1: Bio. Die Zeilen dieser Fächer in der "
                            "Block-Tauschtabelle bleiben leer."));
    // Reading leaves the file as it was: with Bio listed again, the same file resolves without a
    // report.
    QVERIFY(lies("Q1", {"Deu", "Bio"}).nichtInListe.isEmpty());
}

void TestAustauschtabelle::dateinamen_data()
{
    QTest::addColumn<QString>("jahrgang");
    QTest::addColumn<QString>("name");
    QTest::newRow("EF") << "EF" << "Blocknummern EF.txt";
    // An empty year group still gives a valid name; the blank before the extension stays.
    QTest::newRow("none") << "" << "Blocknummern .txt";
    QTest::newRow("umlaut and blank") << "Jg Ö 2" << "Blocknummern Jg Ö 2.txt";
    QTest::newRow("slash") << "Q1/2" << "Blocknummern Q1_2.txt";
    QTest::newRow("backslash") << "Q1\\2" << "Blocknummern Q1_2.txt";
    QTest::newRow("control character") << "Q1\n2" << "Blocknummern Q1_2.txt";
    // Dots are kept, since without a separator they cannot lead to another folder. The name is
    // "Blocknummern " + ".." + ".txt", hence three dots in a row.
    QTest::newRow("dot dot") << ".." << "Blocknummern ...txt";
    QTest::newRow("up twice") << "../../x" << "Blocknummern .._.._x.txt";
}

void TestAustauschtabelle::dateinamen()
{
    QFETCH(QString, jahrgang);
    QFETCH(QString, name);
    TestEnv env(false);
    QCOMPARE(dateiname(jahrgang), name);
    const QString pfad = dateipfad(jahrgang);
    QCOMPARE(pfad, QDir(env.programFolder()).filePath(name));
    // Saved and read back inside the program's folder, nowhere else.
    QCOMPARE(schreibe(jahrgang, leer(), {}), QString());
    // The exact list shows that one file was created under the expected name, with no second one
    // beside it.
    QCOMPARE(QDir(env.programFolder()).entryList(QDir::Files), QStringList {name});
    QCOMPARE(QDir(env.root()).entryList(QDir::Files), QStringList {});
    QVERIFY(lies(jahrgang, {}).vorhanden);
}

void TestAustauschtabelle::fehlerBeimSchreibenUndLesen()
{
    // A folder in the file's place cannot be written or read, also by root.
    TestEnv env(false);
    QVERIFY(QDir(env.programFolder()).mkdir("Blocknummern EF.txt"));
    QCOMPARE(schreibe("EF", leer(), {}), QStringLiteral("Die Datei \"Blocknummern EF.txt\" kann nicht geschrieben werden (an "
                                                        "ihrer Stelle steht ein Ordner)."));
    const Gelesen g = lies("EF", {});
    QVERIFY(!g.vorhanden);
    QVERIFY2(g.fehler.contains("Blocknummern EF.txt"), qPrintable(g.fehler));

    // A file that is no UTF-8 is reported, not read as something else.
    QFile f(QDir(env.programFolder()).filePath("Blocknummern Q1.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The byte E4 opens a three-byte sequence in UTF-8, but a line end follows it, so the text
    // cannot be decoded.
    f.write("1;\xe4\n");
    // Closing flushes the buffered bytes; lies() opens the file anew and would otherwise find it
    // empty.
    f.close();
    const Gelesen kaputt = lies("Q1", {});
    QVERIFY(!kaputt.vorhanden);
    QVERIFY2(kaputt.fehler.contains("Blocknummern Q1.txt"), qPrintable(kaputt.fehler));
}

void TestAustauschtabelle::faecherDesJahrgangs()
{
    TestEnv env;
    // The list has blanks around codes, an empty entry in the middle and a comma at the end; the
    // codes come back trimmed and the empty entries are dropped. Bio stands in another field and
    // must not appear.
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", " Deu, Mat,,Eng ,"}, {"JahrgVS", "Bio"}});
    QCOMPARE(faecherliste("Q1"), QStringList({"Deu", "Mat", "Eng"}));
    QCOMPARE(faecherliste(""), QStringList {});
    QCOMPARE(faecherliste("Q2"), QStringList {});
    // Neither an empty nor an unknown year group counts as an error. This has to be checked before
    // the table is damaged, as the count of one dialog below relies on it.
    QVERIFY(env.dialogs.texts().isEmpty());
    Fixture::damage("Jahrgaenge");
    QCOMPARE(faecherliste("Q1"), QStringList {});
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler"));
}

void TestAustauschtabelle::druckseite()
{
    QStringList b = leer().bloecke;
    b[0] = "A/B";
    b[13] = " a";
    const Drucken::Plan plan = plane("Q1", b);
    QStringList titel;
    // Texts are appended in the order of the plan's steps, so the comparisons also require the
    // columns to come from left to right.
    QMap<qint64, QStringList> zeilen; // baseline -> texts of the three columns
    QList<QList<qint64>> linien;
    for (const Drucken::Schritt &s : plan.schritte()) {
        QCOMPARE(s.seite, 0);
        if (s.art == Drucken::Schritt::Text)
            titel << QStringLiteral("%1,%2 %3").arg(s.x).arg(s.y).arg(s.text);
        else if (s.art == Drucken::Schritt::Mitte)
            zeilen[s.y] << QStringLiteral("%1-%2 %3").arg(s.x).arg(s.x2).arg(s.text);
        else if (s.art == Drucken::Schritt::Linie)
            linien << QList<qint64> {s.x, s.y, s.x2, s.y2};
    }
    QCOMPARE(titel, QStringList {"30,25 Block-Tauschtabelle für Jahrgang Q1"});
    QCOMPARE(zeilen.value(68), QStringList({"20-150 Interne Blocknummer", "150-280 Blockbezeichnung",
                                            "280-410 Blockbezeichnung"}));
    QCOMPARE(zeilen.value(86),
             QStringList({"20-150 in 'Ordalis'", "150-280 in 'Ordalis'", "280-410 im Oberstufenprogramm"}));
    // Rows from 104 (block 1) to 464 (block "4b"), 18 apart; column 3 shows
    // the designation as typed or the number.
    QCOMPARE(zeilen.size(), 2 + 21);
    QCOMPARE(zeilen.value(104), QStringList({"20-150 1", "150-280 1", "280-410 A/B"}));
    QCOMPARE(zeilen.value(122), QStringList({"20-150 2", "150-280 2", "280-410 2"}));
    QCOMPARE(zeilen.value(320), QStringList({"20-150 13", "150-280 13", "280-410 13"}));
    // Row 13 lies at 104 + 13 * 18 = 338. The two blanks before "a" are the one from the test's
    // format and the one typed into the designation.
    QCOMPARE(zeilen.value(338), QStringList({"20-150 14", "150-280 1a", "280-410  a"}));
    // An empty half shows its internal number 21 in the third column, not its name "4b".
    QCOMPARE(zeilen.value(464), QStringList({"20-150 21", "150-280 4b", "280-410 21"}));
    QCOMPARE(linien, QList<QList<qint64>>({{10, 88, 550, 88}, {150, 40, 150, 482}, {280, 40, 280, 482},
                                            {410, 40, 410, 482}}));

    // Drawn, it is one page.
    TestEnv env(false);
    const auto seiten = Drucken::zeichneSeiten(
        [&](QPainter *&g, qint64 w, qint64 h) { DruckTabelle(g, w, h, "Q1", b); }, 595, 842);
    QCOMPARE(std::count_if(seiten.begin(), seiten.end(), [](const QImage &i) { return !i.isNull(); }), 1);
}

void TestAustauschtabelle::zufallstabellen_data()
{
    // Supplies the "seed" column that the test fetches as unsigned; each seed is one run that can
    // be repeated.
    Zufallsdatei::seeds(5);
}

void TestAustauschtabelle::zufallstabellen()
{
    // Tables of drawn designations (";", "/", blanks, empty ones) and
    // subject rows: saved and read, each comes back; lines a file holds
    // after the table's last row are named, not dropped without a word.
    QFETCH(unsigned, seed);
    Zufallsdatei::Zufall z(seed);
    TestEnv env(false);
    // The codes differ even when letter case is ignored. With two equal ones the reader would pick
    // the later place and a saved row could come back changed.
    const QStringList liste {"Deu", "Mat", "Eng", "Phy", "Che", "Bio", "Ges", "Kun", "Mus", "Phi", "Inf"};
    const QStringList texte {"", "A", "1/2", "B;C", " x ", "Äö ß", "13", ";"};
    Tabelle t = leer();
    for (QString &b : t.bloecke)
        b = z.eines(texte);
    QStringList erwartet;
    for (Fachzeile &f : t.faecher) {
        // The parts inside the braces are evaluated from left to right, so a seed gives the same
        // draws on each platform. A designation is drawn even for a row without a subject, which
        // tests that such a row is not saved.
        f = {z.ja(60) ? z.zahl(1, int(liste.size())) : 0, z.eines(texte)};
        if (f.eintrag > 0)
            erwartet << QString::number(f.eintrag) + QLatin1Char('=') + f.bezeichnung;
    }
    // Rows in use move up on saving, so the rest of the nine is filled with empty ones.
    while (erwartet.size() < Fachzeilen)
        erwartet << QStringLiteral("0=");
    QCOMPARE(schreibe("Q1", t, liste), QString());
    const Gelesen g = lies("Q1", liste);
    QCOMPARE(g.tabelle.bloecke, t.bloecke);
    QCOMPARE(zeigeFaecher(g.tabelle), erwartet.join(QLatin1Char('|')));
    QVERIFY(g.nichtInListe.isEmpty());
    QVERIFY(g.ueberzaehlig.isEmpty());

    // The same file with every subject row and lines after them.
    QStringList datei = Austauschtabelle::zeilen(t, liste).mid(0, Blockzeilen);
    for (int s = 0; s < Fachzeilen; ++s)
        datei << z.eines(liste) + QLatin1Char(';') + z.eines(texte);
    QList<int> mehr;
    for (int k = z.zahl(1, 4); k > 0; --k) {
        datei << (z.ja(30) ? QString() : z.eines(liste) + QStringLiteral(";x"));
        // Taken after appending, the size is the line's number counted from 1; the first extra
        // line is 31. Empty lines are left out, because the reader does not report them.
        if (!datei.last().isEmpty())
            mehr << int(datei.size());
    }
    QFile f(dateipfad("Q1"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Textdatei::daten(datei));
    f.close();
    const Gelesen voll = lies("Q1", liste);
    QCOMPARE(voll.ueberzaehlig, mehr);
    QStringList nr;
    for (const int m : mehr)
        nr << QString::number(m);
    // If each extra line drawn was empty, no message is expected. One number takes "Zeile",
    // several take "Zeilen", as in "Zeilen 31, 33".
    QCOMPARE(meldungUeberzaehlig("Q1", voll.ueberzaehlig),
             mehr.isEmpty() ? QString()
                            : QStringLiteral("Die Datei \"Blocknummern Q1.txt\" hat mehr Zeilen, als die Block-Tauschtabelle "
                                             "fasst (21 Blöcke, 9 Fächer). Nicht gelesen: %1 %2. Beim nächsten Sichern "
                                             "fehlen sie in der Datei.")
                                  .arg(mehr.size() == 1 ? "Zeile" : "Zeilen", nr.join(", ")));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(TestAustauschtabelle)
#include "tst_austauschtabelle.moc"
