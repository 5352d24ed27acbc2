// Choice files of areas 1/2, 3/4 and sport: import and export.
#include "choices/wahleni_fixture.h"

#include "choices/WahlenIDatei.h"
#include "common/text/Textdatei.h"
#include "support/Zufallsdatei.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QtTest>

using namespace WahlenIDatei;
using WahlenITest::kurse;
using WahlenITest::wahlzeile;

// A line here holds up to six fields: name, first name, first and second choice and two
// substitutes. Unlike the A1 and A2 choices, these also put students into courses, so the tests
// look at both sides: wahlzeile gives the four slots as code/role, kurse gives the student's
// courses as code/number. The import has to keep the two in step.
class TestWahlenIDatei : public QObject {
    Q_OBJECT
private slots:
    void hinUndZurueck_data();
    void hinUndZurueck();
    void exportKommtGleichZurueck_data();
    void exportKommtGleichZurueck();
    void zeilenDerDatei();
    void zufallsdateien_data();
    void zufallsdateien();
    void exportNachListe();
    void fehlerRolltDenGanzenImportZurueck();
    void alteDateiNachUmbenennung();
    void kuerzelDerListe_data();
    void kuerzelDerListe();
};

namespace {
// Decodes as UTF-8, which is what the export writes, and leaves line ends as they are. The text
// for a missing file cannot be mistaken for an empty one.
QString lesen(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(fehlt)");
    return QString::fromUtf8(f.readAll());
}
} // namespace

// The pop-up's value and the name of the encoding are kept apart because the test needs both: one
// to write the bytes, the other to read them.
void TestWahlenIDatei::hinUndZurueck_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QByteArray>("kodierung");
    QTest::newRow("UTF-8") << "UTF-8" << QByteArray("UTF-8");
    QTest::newRow("Windows Latin 1") << "WindowsLatin" << QByteArray("windows-1252");
    QTest::newRow("Mac Roman") << "Mac" << QByteArray("macintosh");
}

// Carries one file through import, export and a second import. The three encodings must all end in
// the same rows, since only the decoding differs.
void TestWahlenIDatei::hinUndZurueck()
{
    // A file of another program in the chosen encoding: names with umlauts,
    // blanks after the separators, an unknown student and a broken line.
    QFETCH(QString, popup);
    QFETCH(QByteArray, kodierung);
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    const qint64 joerg = Fixture::student("07", "Müller", "Jörg", "7b");
    // Abel's old row has Inf with role 3, and he sits in course 1 of Fra. Both are there to be
    // replaced: the import must neither keep the old role nor leave him in the old course.
    Fixture::choiceI("07", j.abel, 1, {"Inf", "", "", ""}, {3, 0, 0, 0});
    Fixture::membership(j.abel, j.fra1, "07", 1);

    const QString pfad = env.datei("wahlen.txt", QStringEncoder(kodierung.constData())
                                                     .encode(QStringLiteral("Müller; Jörg; Bio; Che; Fra; Inf\r\n"
                                                                            "Unbekannt;Nobody;Bio;Che\r\n"
                                                                            "Abel;Anna;;Fra;Che\r\n"
                                                                            "kaputt\r\n"
                                                                            "\r\n"
                                                                            "Brandt;Ben;Inf\r\n")));
    const Textdatei::Inhalt datei = Textdatei::lies(pfad, popup);
    QVERIFY2(datei.ok(), qPrintable(datei.fehler));
    const Importergebnis e = importiere(j.bereich, datei.zeilen);
    QVERIFY(e.ok);
    QCOMPARE(e.bilanz.meldung(), QStringLiteral("3 Zeilen übernommen, 2 Zeilen übersprungen:\n"
                                                "Zeile 2: Schüler/in Unbekannt, Nobody nicht im Jahrgang 07\n"
                                                "Zeile 4: nur ein Feld"));
    QCOMPARE(wahlzeile(joerg), QStringLiteral("Bio/1 Che/2 Fra/3 Inf/4"));
    // First and second choice lead to course 0 of the subject. The substitutes Fra and Inf are
    // stored as choices but give no course.
    QCOMPARE(kurse(joerg), (QStringList {"Bio/0", "Che/0"}));
    // An existing row gets the roles 1..4; the empty field stays an empty
    // first choice; the import replaces the courses of the area, Fra 1
    // included.
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("/1 Fra/2 Che/3 /4"));
    // His first choice is empty, so Fra in second place is the one course he gets. Che is a
    // substitute.
    QCOMPARE(kurse(j.abel), QStringList {"Fra/0"});
    // Brandt had no row. In a new row an empty slot has role 0, while in Abel's existing row the
    // empty slots got their numbers 1 and 4.
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("Inf/1 /0 /0 /0"));
    QCOMPARE(kurse(j.brandt), QStringList {"Inf/0"});
    QVERIFY(WahlenITest::groessenStimmen());

    // Exported (UTF-8) and read back: the same rows.
    const QList<qint64> liste {j.abel, j.brandt, j.conrad, joerg};
    QCOMPARE(exportiere(j.bereich, liste, env.root()), QString());
    const QString export_ = QDir(env.root()).filePath("Wahlen WP12.txt");
    // Empty slots are written out, so that each code keeps its place: Abel's first choice is the
    // gap between two separators. Conrad has no row and gets the names alone. The last line has no
    // line end, unlike in the A1 and A2 files.
    QCOMPARE(lesen(export_), QStringLiteral("Abel;Anna;;Fra;Che;\nBrandt;Ben;Inf;;;\nConrad;Clara\nMüller;Jörg;Bio;Che;Fra;Inf"));
    // Only the codes are compared, not the roles. Brandt's row exists at the second import, so the
    // roles of his empty slots go from 0 to 2, 3 and 4 although his choices are the same.
    const QString codes = QStringLiteral("SELECT SchNummer, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I ORDER BY SchNummer");
    const QList<QVariantList> vorher = Fixture::rows(codes);
    const Importergebnis zurueck = importiere(j.bereich, Textdatei::lies(export_, QStringLiteral("UTF-8")).zeilen);
    QVERIFY(zurueck.ok);
    QCOMPARE(zurueck.bilanz.uebernommen(), 3);
    QCOMPARE(zurueck.bilanz.uebersprungen(), 1); // Clara without a choice
    QCOMPARE(Fixture::rows(codes), vorher);
}

// The rows put gaps at different places among the four slots. In the second column the number is
// the slot's place, or 0 for an empty one, as in a row newly made by the import.
void TestWahlenIDatei::exportKommtGleichZurueck_data()
{
    QTest::addColumn<QStringList>("plaetze");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QStringList>("basiskurse");
    QTest::newRow("alle vier") << QStringList {"Bio", "Che", "Fra", "Inf"} << "Bio/1 Che/2 Fra/3 Inf/4"
                               << QStringList {"Bio/0", "Che/0"};
    // Che stays in third place and does not move up into the gap. It therefore remains a
    // substitute, and Bio is the one course.
    QTest::newRow("Zweitwahl leer") << QStringList {"Bio", "", "Che", "Inf"} << "Bio/1 /0 Che/3 Inf/4"
                                    << QStringList {"Bio/0"};
    QTest::newRow("Erstwahl leer") << QStringList {"", "Fra", "Che", ""} << "/0 Fra/2 Che/3 /0" << QStringList {"Fra/0"};
    // Substitutes without a first or second choice are stored, but the student gets no course at
    // all.
    QTest::newRow("nur Ersatzwahlen") << QStringList {"", "", "Che", "Inf"} << "/0 /0 Che/3 Inf/4" << QStringList();
    QTest::newRow("nur die letzte") << QStringList {"", "", "", "Inf"} << "/0 /0 /0 Inf/4" << QStringList();
    QTest::newRow("Lücken am Ende") << QStringList {"Inf", "", "", ""} << "Inf/1 /0 /0 /0" << QStringList {"Inf/0"};
}

void TestWahlenIDatei::exportKommtGleichZurueck()
{
    // What the export writes, the import reads back slot for slot, in the
    // encoding the pop-up offers first (the export is UTF-8 with umlauts).
    QFETCH(QStringList, plaetze);
    QFETCH(QString, zeile);
    QFETCH(QStringList, basiskurse);
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    // The umlauts matter: they are the letters beyond ASCII by which the file can be recognised as
    // UTF-8, although Windows Latin is chosen when it is read.
    const qint64 joerg = Fixture::student("07", "Müller", "Jörg", "7b");
    Fixture::choiceI("07", joerg, 1, plaetze);
    QCOMPARE(exportiere(j.bereich, {joerg}, env.root()), QString());
    // Without this the import would meet the existing row and number all four slots; the expected
    // 0 for empty slots belongs to a new row.
    Db::exec("DELETE FROM SchWahl_I");

    const Textdatei::Inhalt datei = Textdatei::lies(QDir(env.root()).filePath("Wahlen WP12.txt"), QStringLiteral("WindowsLatin"));
    QVERIFY2(datei.ok(), qPrintable(datei.fehler));
    const Importergebnis e = importiere(j.bereich, datei.zeilen);
    QVERIFY(e.ok);
    QCOMPARE(e.bilanz.meldung(), QStringLiteral("1 Zeile übernommen."));
    QCOMPARE(wahlzeile(joerg), zeile);
    QCOMPARE(kurse(joerg), basiskurse);
    QVERIFY(WahlenITest::groessenStimmen());
}

// One file holds the odd lines together, so the test also fixes how the message orders its parts:
// reasons by line first, then names that fit two students, then fields that were not read.
void TestWahlenIDatei::zeilenDerDatei()
{
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    // A second Anna Abel in another class. The file has no class field, so nothing in a line could
    // tell the two apart.
    const qint64 zwilling = Fixture::student("07", "Abel", "Anna", "7b");
    // Here the roles do not follow the slots: Bio has role 3 and the substitute Che has role 1.
    // After the import they must be 1 to 4 again.
    Fixture::choiceI("07", j.brandt, 1, {"Bio", "Fra", "Che", ""}, {3, 2, 1, 4});
    const Importergebnis e = importiere(j.bereich, {
        "Abel;Anna;Che;Che",                  // same code twice: one course
        "Brandt;Ben;Bio;Fra;Che;Inf;Bio;Che", // seventh field and later not read, and named
        "Conrad;Clara",                       // names only: nothing changes
        "conrad;clara;Bio",                   // names are matched exactly
        ";Conrad;Clara;Inf",                  // fields keep their places
        ";;;;;"                               // no field: passed over
    });
    QVERIFY(e.ok);
    QCOMPARE(e.bilanz.uebernommen(), 1);
    QCOMPARE(e.bilanz.uebergangen(), 1);
    QCOMPARE(e.bilanz.meldung().split('\n'),
             (QStringList {"1 Zeile übernommen, 3 Zeilen übersprungen, 1 übergangen:", "Zeile 3: kein Fachkürzel",
                           "Zeile 4: Schüler/in conrad, clara nicht im Jahrgang 07",
                           "Zeile 5: Schüler/in , Conrad nicht im Jahrgang 07",
                           QStringLiteral("Zeile 1: Abel, Anna gibt es zweimal im Jahrgang (Nr. %1, Klasse 7a; Nr. %2, "
                                          "Klasse 7b); bitte von Hand eintragen.")
                               .arg(j.abel)
                               .arg(zwilling),
                           "Nicht übernommen:", "Felder nach Feld 6 (Zeile 2)"}));
    // Two students of the same name: the line is stored for neither.
    QCOMPARE(wahlzeile(j.abel), QStringLiteral("-"));
    // No course either: the line is dropped before anything is written, not after the choice.
    QCOMPARE(kurse(j.abel), QStringList {});
    QCOMPARE(wahlzeile(zwilling), QStringLiteral("-"));
    // A substitute taken into account is no longer taken after a re-import.
    QCOMPARE(wahlzeile(j.brandt), QStringLiteral("Bio/1 Fra/2 Che/3 Inf/4"));
    QCOMPARE(wahlzeile(j.conrad), QStringLiteral("-"));
    QVERIFY(WahlenITest::groessenStimmen());
}

// Covers what the caller decides: which students, in which order, for which area and into which
// folder.
void TestWahlenIDatei::exportNachListe()
{
    TestEnv env;
    auto j = WahlenITest::aufbauen();
    Fixture::choiceI("07", j.abel, 1, {"", "Fra", "Che", ""});
    Fixture::choiceI("07", j.abel, 7, {"Fub", "", "", ""});
    Fixture::choiceI("07", j.brandt, 7, {"Ten", "Fub", "", "Sch"});
    const qint64 fort = 9999; // listed, but the student is gone

    // The order is that of the list handed over, not of the names. The number without a student
    // keeps its place as an empty line.
    QCOMPARE(exportZeilen(j.bereich, {j.conrad, j.abel, fort}), (QStringList {"Conrad;Clara", "Abel;Anna;;Fra;Che;", ""}));
    QCOMPARE(dateiname(j.bereich), QStringLiteral("Wahlen WP12.txt"));

    // Sport: its own file and only its own choices; a file of that name is
    // replaced.
    j.bereich.art = 7;
    // The area number selects the choices, while this code goes into the file name: WP12 gave
    // "Wahlen WP12.txt", S gives "Wahlen S.txt".
    j.bereich.kursArt = QStringLiteral("S");
    const QString pfad = QDir(env.root()).filePath("Wahlen S.txt");
    QFile alt(pfad);
    QVERIFY(alt.open(QIODevice::WriteOnly));
    // The old file has three lines and the new one two, so appended text or a rest of the old
    // would show in the comparison. It is closed before the export, so that its content is on disk
    // and the file is free.
    alt.write("alt\nalt\nalt\n");
    alt.close();
    QCOMPARE(exportiere(j.bereich, {j.abel, j.brandt}, env.root()), QString());
    // Abel's Fra and Che from area 1 are absent, and Brandt's gap in third place is kept.
    QCOMPARE(lesen(pfad), QStringLiteral("Abel;Anna;Fub;;;\nBrandt;Ben;Ten;Fub;;Sch"));

    // A folder that cannot be written: the writer's message.
    QVERIFY(exportiere(j.bereich, {j.abel}, QDir(env.root()).filePath("gibtsnicht")).contains("kann nicht geschrieben werden"));
}

void TestWahlenIDatei::fehlerRolltDenGanzenImportZurueck()
{
    // The database refuses at the third student: the lines before are undone
    // too, and nothing is reported as taken.
    TestEnv env;
    const auto j = WahlenITest::aufbauen();
    // The number is put into the text because SQLite allows no bound values inside a trigger.
    // ABORT takes back the refused statement alone, so the rows of Abel and Brandt go away only if
    // the import rolls back its own transaction.
    Db::exec("CREATE TRIGGER nein BEFORE INSERT ON SchWahl_I WHEN NEW.SchNummer = " + QString::number(j.conrad)
             + " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const QStringList vorher = WahlenITest::stand();
    // Conrad comes last on purpose: by then the two lines before him have been worked through.
    const Importergebnis e = importiere(j.bereich, {"Abel;Anna;Bio;Che", "Brandt;Ben;Fra", "Conrad;Clara;Inf"});
    QVERIFY(!e.ok);
    QCOMPARE(WahlenITest::stand(), vorher);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    QVERIFY(env.dialogs.lastText().contains("gesperrt"));
}

void TestWahlenIDatei::alteDateiNachUmbenennung()
{
    // A class teacher's file written before Inf became Ifo still says Inf.
    // Its lines would put choices under a code no list holds, which the
    // window does not show and no course takes: they keep the students'
    // stored choices and are named; only what was stored counts as taken.
    TestEnv env;
    auto j = WahlenITest::aufbauen();
    // The first import creates the choices and the courses under the old code, the state a school
    // has before the rename.
    QVERIFY(importiere(j.bereich, {"Abel;Anna;Inf;Che", "Brandt;Ben;Bio;Fra;Inf", "Conrad;Clara;Fra;Bio"}).ok);
    // Has to come before the rename, since the export writes the codes as stored; later it would
    // already say Ifo.
    QCOMPARE(exportiere(j.bereich, {j.abel, j.brandt, j.conrad}, env.root()), QString());

    WahlenITest::umbenannt("Inf", "Ifo");
    // The area carries its own copy of the subject list, so the rename in the database does not
    // reach it. The list handed to the import must be the new one for Inf to be refused.
    j.bereich.faecher = QStringList {"Bio", "Che", "Fra", "Ifo"};
    // Conrad's line has no Inf. With his row gone, its return proves that the lines next to the
    // refused ones are still stored.
    Db::exec("DELETE FROM SchWahl_I WHERE SchNummer = ?", {j.conrad});
    const QStringList vorher = {wahlzeile(j.abel), wahlzeile(j.brandt)};
    const QStringList kurseVorher = {kurse(j.abel).join(' '), kurse(j.brandt).join(' ')};

    const Textdatei::Inhalt datei = Textdatei::lies(QDir(env.root()).filePath("Wahlen WP12.txt"), QStringLiteral("UTF-8"));
    QVERIFY2(datei.ok(), qPrintable(datei.fehler));
    const Importergebnis e = importiere(j.bereich, datei.zeilen);
    QVERIFY(e.ok);
    // Abel has Inf as first choice, Brandt as a substitute; either is enough to leave the whole
    // line out. Inf is named once, with both lines.
    QCOMPARE(e.bilanz.meldung(), QStringLiteral("1 Zeile übernommen, 2 Zeilen übersprungen:\n"
                                                "Nicht in der Fächerliste, daher übergangen:\n"
                                                "Inf (Zeilen 1, 2)"));
    QCOMPARE(e.bilanz.uebernommen(), 1);
    QCOMPARE((QStringList {wahlzeile(j.abel), wahlzeile(j.brandt)}), vorher);
    // Pins down the state from before as well: the stored choice was renamed to Ifo. Otherwise the
    // comparison above could hold between two equal but wrong rows.
    QCOMPARE(vorher.first(), QStringLiteral("Ifo/1 Che/2 /0 /0"));
    QCOMPARE((QStringList {kurse(j.abel).join(' '), kurse(j.brandt).join(' ')}), kurseVorher);
    QCOMPARE(wahlzeile(j.conrad), QStringLiteral("Fra/1 Bio/2 /0 /0"));
    QCOMPARE(Fixture::count("SchWahl_I", "'Inf' IN (Fach1, Fach2, Fach3, Fach4)"), 0);
    // A refused code must not bring a course of that code into being.
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Inf'"), 0);
    QVERIFY(WahlenITest::groessenStimmen());
}

// kuerzelDerListe stores a first choice for Abel, so the expected row is either that one unchanged
// or the new one. In a replaced row the empty slots have their numbers, as in "/3"; in an
// untouched one they still have 0.
void TestWahlenIDatei::kuerzelDerListe_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("abel"); // Abel's row afterwards
    QTest::addColumn<QString>("meldung");
    // Abel's stored rows: Fra, Inf in area 1; Fub in sport.
    QTest::newRow("other letter case: the list's spelling")
        << 1 << QStringList {"Abel;Anna;bio;CHE;;inf"} << "Bio/1 Che/2 /3 Inf/4" << "1 Zeile übernommen.";
    // Bio and Che are in the list, but they are not stored without the substitute: a line is taken
    // whole or not at all.
    QTest::newRow("a substitute outside the list: the whole line stays out")
        << 1 << QStringList {"Abel;Anna;Bio;Che;Xyz"} << "Fra/1 Inf/2 /0 /0"
        << "0 Zeilen übernommen, 1 Zeile übersprungen:\nNicht in der Fächerliste, daher übergangen:\nXyz (Zeile 1)";
    QTest::newRow("each code once, with its lines, after the other reasons")
        << 1 << QStringList {"Abel;Anna;The;Xyz", "Zorn;Zoe;Bio", "Brandt;Ben;Bio;the", "Conrad;Clara;Che"}
        << "Fra/1 Inf/2 /0 /0"
        << "1 Zeile übernommen, 3 Zeilen übersprungen:\nZeile 2: Schüler/in Zorn, Zoe nicht im Jahrgang 07\n"
           "Nicht in der Fächerliste, daher übergangen:\nThe (Zeilen 1, 3)\nXyz (Zeile 1)";
    // ten would be accepted, but Vol keeps the line out. For sport the message speaks of the
    // Sportliste instead of the Fächerliste.
    QTest::newRow("sport: the sports list") << 7 << QStringList {"Abel;Anna;Vol;ten"} << "Fub/1 /0 /0 /0"
                                            << "0 Zeilen übernommen, 1 Zeile übersprungen:\n"
                                               "Nicht in der Sportliste, daher übergangen:\nVol (Zeile 1)";
    QTest::newRow("sport, other letter case") << 7 << QStringList {"Abel;Anna;ten;FUB"} << "Ten/1 Fub/2 /3 /4"
                                              << "1 Zeile übernommen.";
}

void TestWahlenIDatei::kuerzelDerListe()
{
    QFETCH(int, art);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, abel);
    QFETCH(QString, meldung);
    TestEnv env;
    auto j = WahlenITest::aufbauen();
    // The usual setup describes area 1. Sport needs its own number, course type, list and a course
    // 0 for each of its codes.
    if (art == 7) {
        j.bereich.art = 7;
        j.bereich.kursArt = QStringLiteral("S");
        j.bereich.faecher = QStringList {"Fub", "Ten"};
        for (const QString &c : j.bereich.faecher)
            Fixture::course("07", 7, c, "0", "S");
    }
    // Abel's starting row is made by the import itself, so his courses match his choice from the
    // beginning.
    QVERIFY(importiere(j.bereich, {art == 7 ? "Abel;Anna;Fub" : "Abel;Anna;Fra;Inf"}).ok);
    const Importergebnis e = importiere(j.bereich, zeilen);
    QVERIFY(e.ok);
    QCOMPARE(e.bilanz.meldung(), meldung);
    QCOMPARE(wahlzeile(j.abel, art), abel);
    // Only codes of the list get courses.
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel NOT IN ('Bio', 'Che', 'Fra', 'Inf', 'Fub', 'Ten')"), 0);
    QVERIFY(WahlenITest::groessenStimmen());
}

// Three seeds for three areas give nine rows, each with a file that is the same at every run.
void TestWahlenIDatei::zufallsdateien_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("art");
    for (const unsigned seed : {1u, 2u, 3u}) {
        QTest::addRow("Bereich 1/2, seed %u", seed) << seed << 1;
        QTest::addRow("Bereich 3/4, seed %u", seed) << seed << 2;
        QTest::addRow("Sportwahl, seed %u", seed) << seed << 7;
    }
}

// Two maps are filled beside the lines: the expected choice row and the expected courses of each
// student. Both stay without an entry for students whose line is not stored.
void TestWahlenIDatei::zufallsdateien()
{
    // Six fields at their places: first and second choice and the two
    // substitutes, any of them empty, in any letter case, now and then one
    // outside the list; empty fields at the end left out or not, a ";" at
    // the line's end or not, fields after the sixth, blanks around the
    // names, twins and names no student has. Then the export of what was
    // stored reads back as the same.
    QFETCH(unsigned, seed);
    QFETCH(int, art);
    using namespace Zufallsdatei;
    TestEnv env;
    WahlenIDaten::Bereich b;
    b.jahrgang = QStringLiteral("07");
    b.art = art;
    // The course type has to fit the area number, since the courses made below and the file name
    // depend on it.
    b.kursArt = art == 1 ? QStringLiteral("WP12") : art == 2 ? QStringLiteral("WP34") : QStringLiteral("S");
    b.faecher = art == 7 ? QStringList {"Fub", "Ten", "Sch", "Rud", "Hoc", "Vol"}
                         : QStringList {"Bio", "Che", "Fra", "Inf", "The", "Spa"};
    b.klassen = {"10a", "10b"};
    Fixture::yearGroup(b.jahrgang, "10",
                       {{art == 1 ? "JahrgWP12" : art == 2 ? "JahrgWP34" : "JahrgSport", b.faecher.join(", ")}});
    for (const QString &c : b.faecher) {
        Fixture::subject(c, c + "-Fach", art == 7 ? 7 : 3);
        // Course 0 exists for each code of the list from the start, and it is the one that first
        // and second choices lead to.
        Fixture::course(b.jahrgang, art, c, "0", b.kursArt);
    }
    Zufall z(seed);
    const QList<Person> leute = personen(
        z, 150, [&](const QString &n, const QString &v, const QString &k) { return Fixture::student(b.jahrgang, n, v, k); });
    QStringList zeilen;
    QMap<qint64, QString> zeile;
    QMap<qint64, QStringList> basis;
    Erwartet soll;
    soll.liste = art == 7 ? QStringLiteral("Sportliste") : QStringLiteral("Fächerliste");
    for (int i = 0; i < leute.size(); ++i) {
        const Person &p = leute.at(i);
        const int nr = i + 1;
        QStringList f {p.n.name, p.n.vorname}, plaetze, fremde;
        // Four different entries are taken from a shuffled list of seven, so no code appears twice
        // in a line. Xyz is the one outside the list.
        const QStringList codes = z.gemischt(b.faecher + QStringList {"Xyz"});
        for (int s = 0; s < 4; ++s) {
            const QString code = z.ja(30) ? QString() : codes.at(s);
            const QString geschrieben = z.schreibweise(code);
            f << geschrieben;
            // For example, Bio in the third slot gives "Bio/3" and an empty slot "/0". These are
            // the roles of a new row, which fits, as no student has a choice yet.
            plaetze << (code.isEmpty() ? QStringLiteral("/0") : code + QStringLiteral("/%1").arg(s + 1));
            if (code == QLatin1String("Xyz"))
                fremde << geschrieben;
        }
        const bool mehr = z.ja(12);
        // With an extra field all four slots must stay, or it would slide into a slot and be read
        // as a code. Without one, empty fields may go from the end; the check on the size keeps
        // the two names.
        if (mehr)
            f << z.eines({"Lat", "Bemerkung"});
        else
            while (f.size() > 2 && f.last().isEmpty() && z.ja(50))
                f.removeLast();
        zeilen << z.zeile(f, z.ja(40));
        // Four empty slots are a line without a code. zeileFuer is told so, because such a line is
        // skipped whoever the student is.
        const bool keins = plaetze == QStringList {"/0", "/0", "/0", "/0"};
        if (soll.zeileFuer(nr, p, fremde, keins)) {
            zeile[p.nummern.first()] = plaetze.join(QLatin1Char(' '));
            // Only the first two slots lead to a course: "Bio/1 Che/2 Fra/3 /0" gives Bio/0 and
            // Che/0, and an empty slot among the two gives nothing.
            for (int s = 0; s < 2; ++s)
                if (!plaetze.at(s).startsWith(QLatin1Char('/')))
                    basis[p.nummern.first()] << plaetze.at(s).section(QLatin1Char('/'), 0, 0) + QStringLiteral("/0");
            // The lists are compared entry by entry, so the expected courses are put in order,
            // independent of the slot they came from.
            basis[p.nummern.first()].sort();
            if (mehr)
                soll.nichtUebernommen(nr, QStringLiteral("Felder nach Feld 6"));
        }
    }
    const QStringList gelesen = durchDieDatei(z, env.root() + QStringLiteral("/wahlen.txt"), zeilen);
    // Separates the two steps: once the lines are back unchanged, a difference further down
    // belongs to the import.
    QCOMPARE(gelesen, zeilen);
    const Importergebnis e = importiere(b, gelesen);
    QVERIFY(e.ok);
    const QString anders = abweichung(e.bilanz, soll);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));
    QList<qint64> alle;
    for (int i = 0; i < leute.size(); ++i)
        for (const qint64 sch : leute.at(i).nummern) {
            alle << sch;
            const QString wo = QStringLiteral("line %1: %2").arg(i + 1).arg(zeilen.at(i));
            QVERIFY2(wahlzeile(sch, art) == zeile.value(sch, QStringLiteral("-")),
                     qPrintable(wo + QStringLiteral(" stored ") + wahlzeile(sch, art)));
            // A student without an entry in the map gets an empty list from value, so this also
            // checks that skipped lines and twins brought nobody into a course.
            QVERIFY2(kurse(sch) == basis.value(sch), qPrintable(wo + QStringLiteral(" in ") + kurse(sch).join(' ')));
        }
    QVERIFY(WahlenITest::groessenStimmen());

    // The export of what is stored, read back over nothing, stores it again.
    QCOMPARE(exportiere(b, alle, env.root()), QString());
    // Only the choices go, the courses remain. The rows are made anew by the import, which is why
    // empty slots have role 0 again and the same expected text serves a second time.
    Db::exec("DELETE FROM SchWahl_I");
    const Textdatei::Inhalt datei = Textdatei::lies(QDir(env.root()).filePath(dateiname(b)), QStringLiteral("UTF-8"));
    QVERIFY(datei.ok());
    QVERIFY(importiere(b, datei.zeilen).ok);
    for (const qint64 sch : alle)
        QCOMPARE(wahlzeile(sch, art), zeile.value(sch, QStringLiteral("-")));
}

// Makes the program for this file. The moc output below it is needed because the test class is
// declared here and not in a header.
QTEST_MAIN(TestWahlenIDatei)
#include "tst_wahlenidatei.moc"
