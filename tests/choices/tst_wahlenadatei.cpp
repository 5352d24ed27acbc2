// The A1/A2 choice file: the import line by line, the encodings and line
// ends as a file brings them, the export and the way back.
#include "choices/wahlena_fixture.h"

#include "choices/WahlenADatei.h"
#include "choices/WahlenADaten.h"
#include "common/text/Textdatei.h"
#include "support/Zufallsdatei.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QtTest>

using namespace WahlenADaten;
using WahlenATest::fach;
using WahlenATest::wahl;

// QTest runs a slot once for each row that the slot of the same name ending in _data has set up,
// and runs a slot without such a partner once. The tests build their own TestEnv and their own
// students first, so none depends on rows another has left. A change to the import usually shows
// in two places: what is stored, read back with fach, and what the user is told, taken from the
// Bilanz.
class TestWahlenADatei : public QObject {
    Q_OBJECT
private slots:
    void zeilen_data();
    void zeilen();
    void kodierungenUndZeilenenden_data();
    void kodierungenUndZeilenenden();
    void fehlerNimmtNichts();
    void export_();
    void exportUndWiederImport();
    void nichtSchreibbar();
    void zufallsdateien_data();
    void zufallsdateien();
};

namespace {

// Opened without QIODevice::Text, so the bytes come back untranslated and a comparison sees the
// real line ends. The text for a file that cannot be opened differs from the empty array of an
// empty file, so the two cases fail differently.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("(fehlt)");
    return f.readAll();
}

} // namespace

// zeilen gives Abel Frz in A1 before the import and gives Brandt nothing. In the expected columns
// "Frz" therefore means that Abel's line changed nothing, and "-" that Brandt still has no A1 row.
void TestWahlenADatei::zeilen_data()
{
    QTest::addColumn<QStringList>("datei");
    QTest::addColumn<QString>("abel");   // Abel's A1 rows afterwards
    QTest::addColumn<QString>("brandt"); // Brandt's
    QTest::addColumn<QString>("meldung");

    QTest::newRow("drei Felder") << QStringList {"Abel;Anna;Lat", "Brandt;Ben;Tec"} << "Lat"
                                 << "Tec" << "2 Zeilen übernommen.";
    // Two fields and a third that is empty are the same case: both lines have a name and a first
    // name but no code, so both get the same reason.
    QTest::newRow("unter drei Felder") << QStringList {"Abel;Anna", "Brandt;Ben;"} << "Frz" << "-"
                                       << "0 Zeilen übernommen, 2 Zeilen übersprungen:\n"
                                          "Zeile 1: kein Fachkürzel\nZeile 2: kein Fachkürzel";
    // The code is never taken for a first name.
    QTest::newRow("leerer Vorname") << QStringList {"Abel;;Lat"} << "Frz" << "-"
                                    << "0 Zeilen übernommen, 1 Zeile übersprungen:\nZeile 1: kein Vorname";
    // Without a separator the whole line is one field. That has its own message, which shows the
    // expected layout; from two fields on, the reason names the part that is lacking.
    QTest::newRow("ohne Semikolon") << QStringList {"Abel Anna Lat"} << "Frz" << "-"
                                    << "0 Zeilen übernommen, 1 Zeile übersprungen:\n"
                                       "Zeile 1: zu wenige Felder (erwartet: Name;Vorname;Fachkürzel)";
    QTest::newRow("leerer Name") << QStringList {";Anna;Lat"} << "Frz" << "-"
                                 << "0 Zeilen übernommen, 1 Zeile übersprungen:\nZeile 1: kein Name";
    // Names are compared letter for letter, so abel is not Abel, although codes may come in any
    // letter case. The message repeats the name as the file has it.
    QTest::newRow("unbekannt, anders geschrieben") << QStringList {"Zorn;Zoe;Lat", "abel;Anna;Lat"} << "Frz" << "-"
                                                   << "0 Zeilen übernommen, 2 Zeilen übersprungen:\n"
                                                      "Zeile 1: Schüler/in Zorn, Zoe nicht im Jahrgang 07\n"
                                                      "Zeile 2: Schüler/in abel, Anna nicht im Jahrgang 07";
    // Lines are applied in file order and the later one wins: Lat, then Inf, ends as Inf. Both
    // count as taken, so the count is of lines, not of students.
    QTest::newRow("zweimal derselbe") << QStringList {"Abel;Anna;Lat", "Abel;Anna;Inf"} << "Inf" << "-"
                                      << "2 Zeilen übernommen.";
    QTest::newRow("fünf Felder") << QStringList {"Abel;Anna;Tec;Mus;Kun", "Brandt;Ben;Lat;;"} << "Tec" << "Lat"
                                 << "2 Zeilen übernommen.\nNicht übernommen:\nFelder nach Feld 3 (Zeile 1)";
    // Blanks are cut from both ends of each of the three fields before anything is looked up;
    // otherwise neither the student nor the code would be found.
    QTest::newRow("Leerzeichen") << QStringList {"  Abel ;  Anna; Inf  "} << "Inf" << "-" << "1 Zeile übernommen.";
    // An empty line and one with nothing but separators and blanks are passed over: they count
    // neither as taken nor as skipped, and the message leaves them out.
    QTest::newRow("Leerzeilen") << QStringList {"", " ; ; ", "Brandt;Ben;Lat"} << "Frz" << "Lat"
                                << "1 Zeile übernommen.";
    // Only a code of the area's list, as the list spells it; a code from
    // A2 or from before a rename keeps the student's choice and is named.
    QTest::newRow("andere Schreibweise") << QStringList {"Abel;Anna;tec", "Brandt;Ben;LAT"} << "Tec" << "Lat"
                                         << "2 Zeilen übernommen.";
    QTest::newRow("nicht in der Liste") << QStringList {"Abel;Anna;Mus", "Brandt;Ben;Spa", "Conrad;Clara;Inf", "Dietz;Dora;mus"}
                                        << "Frz" << "-"
                                        << "1 Zeile übernommen, 3 Zeilen übersprungen:\n"
                                           "Nicht in der Fächerliste, daher übergangen:\nMus (Zeilen 1, 4)\nSpa (Zeile 2)";
}

// Runs one import for area A1 and checks the message, the two students of interest and all that
// the import must leave alone.
void TestWahlenADatei::zeilen()
{
    QFETCH(QStringList, datei);
    QFETCH(QString, abel);
    QFETCH(QString, brandt);
    QFETCH(QString, meldung);
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    // Something has to be stored beforehand, or a line wrongly written as empty could not be told
    // from a line that was skipped.
    wahl(j.abel, A1, "Frz");
    // The A2 choice is there to be left alone: an import that overlooked the area when it writes
    // would change it, and the check further down would fail.
    wahl(j.abel, A2, "Mus");

    const WahlenADatei::Importergebnis e = WahlenADatei::importiere("07", A1, WahlenATest::liste(A1), datei);
    // ok speaks for the database, not for the lines: it is true even where every line was skipped,
    // as with the row without a semicolon. What became of the lines is in the Bilanz alone.
    QVERIFY(e.ok);
    QCOMPARE(e.bilanz.meldung(), meldung);
    QCOMPARE(fach(j.abel, A1), abel);
    QCOMPARE(fach(j.brandt, A1), brandt);
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Mus"));
    // An A1 or A2 choice puts nobody into a course. Neither count can be negative, so a sum of 0
    // means that both tables are empty.
    QCOMPARE(Fixture::count("SchKurse") + Fixture::count("Kurse"), 0);
}

// The rows differ in bytes, pop-up choice and line ends, but hold the same two students. Abel is
// plain ASCII and Müller is not, so a wrong encoding shows in Müller alone.
void TestWahlenADatei::kodierungenUndZeilenenden_data()
{
    QTest::addColumn<QByteArray>("daten");
    QTest::addColumn<QString>("popup");
    // "-" stands for a Müller who was not found because his name was decoded wrongly.
    QTest::addColumn<QString>("mueller"); // Müller's A2 choice afterwards

    const QString text = QStringLiteral("Abel;Anna;Kun\nMüller;Max;Dar\n");
    // encode returns a light object that still refers to the encoder. Building the QByteArray in
    // the same expression does the encoding while the temporary encoder is alive.
    const auto kodiert = [&](const char *kodierung, const QString &t) {
        return QByteArray(QStringEncoder(kodierung).encode(t));
    };
    QTest::newRow("UTF-8") << text.toUtf8() << "UTF-8" << "Dar";
    // A file that is valid UTF-8 with letters beyond ASCII is UTF-8.
    QTest::newRow("UTF-8, gewählt Windows") << text.toUtf8() << "WindowsLatin" << "Dar";
    // In windows-1252 the ü is the single byte FC, which cannot occur in UTF-8. The file is thus
    // not valid UTF-8, and the pop-up's choice decides.
    QTest::newRow("Windows Latin") << kodiert("windows-1252", text) << "WindowsLatin" << "Dar";
    QTest::newRow("Mac Roman") << kodiert("macintosh", text) << "Mac" << "Dar";
    // Mac Roman writes ü as 9F, and windows-1252 reads 9F as Ÿ. No check of the bytes can tell the
    // two apart, so the name becomes MŸller, no student has it and the line is skipped.
    QTest::newRow("Mac Roman, gewählt Windows") << kodiert("macintosh", text) << "WindowsLatin" << "-";
    // The byte order mark decides, whatever was chosen; the first student is
    // found behind it.
    QTest::newRow("UTF-8 mit Marke") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << "Mac" << "Dar";
    // The encoder writes no byte order mark by itself, so the mark is put in front as a character.
    // In little endian order it becomes the bytes FF FE.
    QTest::newRow("UTF-16 mit Marke") << kodiert("UTF-16LE", QChar(0xFEFF) + text) << "WindowsLatin" << "Dar";
    // Carriage returns alone also separate lines, and this text has none at its end: the last line
    // must be read all the same.
    QTest::newRow("CR") << QStringLiteral("Abel;Anna;Kun\rMüller;Max;Dar").toUtf8() << "UTF-8" << "Dar";
    QTest::newRow("CR LF") << QStringLiteral("Abel;Anna;Kun\r\nMüller;Max;Dar\r\n").toUtf8() << "UTF-8" << "Dar";
}

// Takes the whole way from bytes to stored choice: Textdatei::lies decodes and splits, importiere
// gets lines. The import itself thus knows nothing of encodings.
void TestWahlenADatei::kodierungenUndZeilenenden()
{
    QFETCH(QByteArray, daten);
    QFETCH(QString, popup);
    QFETCH(QString, mueller);
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    // The usual students have no umlaut in the names used here, so Müller is added for this test.
    const qint64 max = Fixture::student("07", "Müller", "Max", "7b");

    const Textdatei::Inhalt datei = Textdatei::lies(env.datei("wahlen.txt", daten), popup);
    QVERIFY2(datei.ok(), qPrintable(datei.fehler));
    const WahlenADatei::Importergebnis e = WahlenADatei::importiere("07", A2, WahlenATest::liste(A2), datei.zeilen);
    QVERIFY(e.ok);
    QCOMPARE(fach(j.abel, A2), QStringLiteral("Kun"));
    QCOMPARE(fach(max, A2), mueller);
    // With a wrongly read name one line is taken and one skipped; otherwise two are taken and none
    // is skipped. The sum stays 2, so no line gets lost uncounted.
    QCOMPARE(e.bilanz.uebernommen(), mueller == "-" ? 1 : 2);
    QCOMPARE(e.bilanz.uebersprungen(), mueller == "-" ? 1 : 0);
}

// The import is all or nothing towards the database. Abel's and Brandt's lines come before the
// locked Conrad and could be written; they must be undone when his write fails. This differs from
// a line that is merely skipped, which leaves the others standing.
void TestWahlenADatei::fehlerNimmtNichts()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    wahl(j.abel, A1, "Frz");
    WahlenATest::sperren(j.conrad);
    // Taken after the setup, so it holds Abel's Frz. Comparing the table as a whole also finds a
    // row left over for Brandt.
    const QStringList vorher = Fixture::snapshot("SchWahl_I");

    const WahlenADatei::Importergebnis e =
        WahlenADatei::importiere("07", A1, WahlenATest::liste(A1), {"Abel;Anna;Lat", "Brandt;Ben;Tec", "Conrad;Clara;Inf", "Dietz;Dora;Inf"});
    QVERIFY(!e.ok);
    QCOMPARE(Fixture::snapshot("SchWahl_I"), vorher);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

// The underscore is needed because export is a C++ keyword. The expected file shows the three
// forms of a student's line: with a code, with a cleared choice and without a row.
void TestWahlenADatei::export_()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    const qint64 ohneVorname = Fixture::student("07", "Ernst", "", "7a");
    wahl(j.abel, A1, "Frz");
    wahl(j.abel, A2, "Mus");
    // A cleared choice is a row with an empty code. It is written as "Brandt;Ben;" with a last
    // separator, while Conrad, who has no A1 row, becomes "Conrad;Clara".
    wahl(j.brandt, A1, ""); // a cleared choice
    // Conrad's A2 subject must not turn up in the A1 file.
    wahl(j.conrad, A2, "Kun");
    wahl(ohneVorname, A1, "Tec");
    const QList<qint64> liste {j.abel, j.brandt, j.conrad, 9999, ohneVorname};

    // The return value is the error message, so an empty string means that the file was written.
    QCOMPARE(WahlenADatei::exportiere("07", A1, liste, env.root()), QString());
    // Every line ends with LF, the last included; UTF-8 without a byte
    // order mark, as the shared writer writes; a number of no student is an
    // empty line.
    QCOMPARE(lesen(QDir(env.root()).filePath("Wahlen A1.txt")), QByteArray("Abel;Anna;Frz\nBrandt;Ben;\nConrad;Clara\n\nErnst;;Tec\n"));
    // Each area has a file name of its own, so this export leaves the A1 file in place. Brandt's
    // cleared A1 row does not count here: without an A2 row his line ends after the first name.
    QCOMPARE(WahlenADatei::exportiere("07", A2, {j.abel, j.brandt}, env.root()), QString());
    QCOMPARE(lesen(QDir(env.root()).filePath("Wahlen A2.txt")), QByteArray("Abel;Anna;Mus\nBrandt;Ben\n"));

    // Read back, the student without a first name is named, not taken for
    // someone else.
    const WahlenADatei::Importergebnis e =
        WahlenADatei::importiere("07", A1, WahlenATest::liste(A1), Textdatei::lies(QDir(env.root()).filePath("Wahlen A1.txt"), "UTF-8").zeilen);
    QCOMPARE(e.bilanz.meldung(), QStringLiteral("1 Zeile übernommen, 3 Zeilen übersprungen:\nZeile 2: kein Fachkürzel\n"
                                                "Zeile 3: kein Fachkürzel\nZeile 5: kein Vorname"));
}

// Export, empty table, import: the table must be as before, row for row. Brandt and Dietz are
// exported without an A1 choice and must not come back with an empty row.
void TestWahlenADatei::exportUndWiederImport()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    const qint64 mueller = Fixture::student("07", "Müller", "Jörg", "7b");
    wahl(j.abel, A1, "Lat");
    wahl(j.conrad, A1, "Tec");
    wahl(mueller, A1, "Inf");
    wahl(j.brandt, A2, "Kun");
    const QStringList vorher = Fixture::snapshot("SchWahl_I");
    QCOMPARE(WahlenADatei::exportiere("07", A1, {j.abel, j.brandt, j.conrad, j.dietz, mueller}, env.root()), QString());

    // This removes the A2 rows too, though the file holds A1 only. Brandt's A2 choice is therefore
    // entered again by hand before the comparison.
    Db::exec("DELETE FROM SchWahl_I");
    const Textdatei::Inhalt datei = Textdatei::lies(QDir(env.root()).filePath("Wahlen A1.txt"), "UTF-8");
    QVERIFY(datei.ok());
    QVERIFY(WahlenADatei::importiere("07", A1, WahlenATest::liste(A1), datei.zeilen).ok);
    wahl(j.brandt, A2, "Kun");
    QCOMPARE(Fixture::snapshot("SchWahl_I"), vorher);
}

void TestWahlenADatei::nichtSchreibbar()
{
    TestEnv env;
    const auto j = WahlenATest::aufbauen();
    // The folder is named but not created, so the file cannot be opened for writing. The failure
    // comes back as text for the caller to show.
    const QString ordner = QDir(env.root()).filePath("fehlt");
    const QString fehler = WahlenADatei::exportiere("07", A1, {j.abel}, ordner);
    QVERIFY(fehler.contains("Wahlen A1.txt"));
    QVERIFY(fehler.contains("nicht geschrieben"));
}

// Three fixed seeds for each of two areas make six rows. The seed is part of the row's name, so a
// failing row can be run again with the same file.
void TestWahlenADatei::zufallsdateien_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("area");
    for (const unsigned seed : {1u, 2u, 3u}) {
        QTest::addRow("A1, seed %u", seed) << seed << int(A1);
        QTest::addRow("A2, seed %u", seed) << seed << int(A2);
    }
}

// The expected outcome is built beside the lines, in the same loop and from the same draws, and
// compared after the import. The rules of the import are thus written down here a second time;
// whoever changes one there must change it in this loop too.
void TestWahlenADatei::zufallsdateien()
{
    // Name; first name; code at their places: the code in any letter
    // case, now and then missing or outside the list; a ";" at the line's
    // end or not, fields after the third, blanks around the names, twins
    // and names no student has. Then the export reads back as the same.
    QFETCH(unsigned, seed);
    QFETCH(int, area);
    using namespace Zufallsdatei;
    TestEnv env;
    const QStringList liste {"Frz", "Lat", "Inf", "Tec", "Mus", "Kun"};
    Fixture::yearGroup("07", "07", {{area == A1 ? "JahrgWPA1" : "JahrgWPA2", liste.join(", ")}});
    for (const QString &c : liste)
        Fixture::subject(c, c + "-Fach");
    // The sequence depends on the seed and on the order of the calls. One more draw anywhere below
    // gives other files for the same seeds.
    Zufall z(seed);
    const QList<Person> leute =
        personen(z, 200, [](const QString &n, const QString &v, const QString &k) { return Fixture::student("07", n, v, k); });
    QStringList zeilen;
    QMap<qint64, QString> gespeichert;
    Erwartet soll;
    for (int i = 0; i < leute.size(); ++i) {
        const Person &p = leute.at(i);
        const int nr = i + 1;
        // Three cases in this order: no code, a code that is not in the list, or one of the list's
        // six.
        const QString code = z.ja(8) ? QString() : z.ja(6) ? QStringLiteral("Spa") : z.eines(liste);
        // The two are kept apart on purpose: the import stores the list's spelling, so code is
        // what is expected in the table, but a refused code is reported as the file wrote it.
        const QString geschrieben = z.schreibweise(code);
        QStringList f {p.n.name, p.n.vorname, geschrieben};
        // An empty code may be left out at the end only when no fourth field follows. If it were
        // removed before an extra field, that field would move to third place and be read as the
        // code.
        const bool mehr = z.ja(12);
        if (mehr)
            f << z.eines({"Mus", "7a"});
        else if (code.isEmpty() && z.ja(50))
            f.removeLast();
        zeilen << z.zeile(f, z.ja(40));
        // A line without a code is skipped before its student is looked for.
        if (code.isEmpty()) {
            // This also holds for a line with an extra field: as nothing of it is stored, the
            // extra field is not reported either.
            soll.uebersprungen << nr;
        } else if (soll.zeileFuer(nr, p, liste.contains(code) ? QStringList() : QStringList {geschrieben})) {
            // Reached only when zeileFuer has said that the line is to be stored, so there is a
            // student number to take.
            gespeichert[p.nummern.first()] = code;
            if (mehr)
                soll.nichtUebernommen(nr, QStringLiteral("Felder nach Feld 3"));
        }
    }
    const QStringList gelesen = durchDieDatei(z, env.root() + QStringLiteral("/wahlen.txt"), zeilen);
    // Checked before the import, so that a later difference cannot come from writing or reading
    // the file.
    QCOMPARE(gelesen, zeilen);
    const WahlenADatei::Importergebnis e = WahlenADatei::importiere("07", area, liste, gelesen);
    QVERIFY(e.ok);
    const QString anders = abweichung(e.bilanz, soll);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));
    // Collects the numbers of twins as well. For them nothing is expected, so a line stored for
    // one of two students with the same name is found here.
    QList<qint64> alle;
    for (int i = 0; i < leute.size(); ++i)
        for (const qint64 sch : leute.at(i).nummern) {
            alle << sch;
            QVERIFY2(fach(sch, area) == gespeichert.value(sch, QStringLiteral("-")),
                     qPrintable(QStringLiteral("line %1: %2 stored %3").arg(i + 1).arg(zeilen.at(i), fach(sch, area))));
        }

    // The export of what is stored, read back over nothing, stores it again.
    QCOMPARE(WahlenADatei::exportiere("07", area, alle, env.root()), QString());
    // With the table empty, what is found afterwards comes from the exported file alone. The
    // import may skip lines on the way back, such as those without a code; ok is still true, and
    // those students are expected to have "-".
    Db::exec("DELETE FROM SchWahl_I");
    const Textdatei::Inhalt datei =
        Textdatei::lies(QDir(env.root()).filePath(WahlenADatei::dateiname(area)), QStringLiteral("UTF-8"));
    QVERIFY(datei.ok());
    QVERIFY(WahlenADatei::importiere("07", area, liste, datei.zeilen).ok);
    for (const qint64 sch : alle)
        QCOMPARE(fach(sch, area), gespeichert.value(sch, QStringLiteral("-")));
}

// Supplies main, so this file is a test program of its own. The moc file is included below because
// the class with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(TestWahlenADatei)
#include "tst_wahlenadatei.moc"
