// The profile choices without the window: the rules of the grid, what it
// shows of a stored choice, storing a choice with its course and weekly
// hours, the import of a choice file and the rebuild of the memberships.
#include "choices/profilwahl_helpers.h"

#include "choices/ProfilRaster.h"
#include "choices/Profilwahl.h"
#include "common/text/Textdatei.h"
#include "support/Zufallsdatei.h"

#include <QFile>
#include <QStringEncoder>
#include <QtTest>

using namespace ProfilTest;
namespace PR = ProfilRaster;
using PR::Wahl;

// Runs data-driven Qt tests in two layers. The grid tests feed ProfilRaster values through pure
// functions and compare the result as a compact string, while the storing, import and rebuild
// tests set up a year group, students and courses in a TestEnv of their own, call Profilwahl and
// read the tables back. The failure tests snapshot the tables, block one write and expect the
// snapshot again. Since each database test declares its own TestEnv first and then creates its
// data, the slots do not lean on each other's rows.
class TestProfilwahl : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs a slot named with the suffix _data first and then calls the slot of the same
    // name once per row. The column names there must match the QFETCH names, which are looked up
    // at run time.
    void rasterRegeln_data();
    void rasterRegeln();
    void rasterZeigen_data();
    void rasterZeigen();
    void rasterUmordnen();
    void speichern_data();
    void speichern();
    void speichernMitFehlerAendertNichts();
    void importKodierungen_data();
    void importKodierungen();
    void importZeilen();
    void importMitFehlerAendertNichts();
    void importZufallsdateien_data();
    void importZufallsdateien();
    void rekonstruieren();
    void rekonstruierenVorstufe();
    void zuVieleProfile();
};

namespace {

// The rows that are not white, released and without rank, as
// "row:rank,P(ressed),colour" (W, R(osa), ROT, -).
QString text(const PR::Raster &r)
{
    // Resting rows are left out, so a grid without any mark gives an empty string, and a row that
    // falls back to rest vanishes from the text.
    QStringList out;
    for (int i = 0; i < PR::Zeilen; ++i) {
        const PR::Zeile &z = r[std::size_t(i)];
        if (z == PR::Zeile {0, false, PR::Farbe::Weiss})
            continue;
        const char *farbe = z.farbe == PR::Farbe::Weiss ? "W" : z.farbe == PR::Farbe::Rosa ? "R" : z.farbe == PR::Farbe::Rot ? "ROT" : "-";
        // Row 2 pressed in pink without a rank becomes "2:0,P,R"; row 5 released with rank 1 in
        // red becomes "5:1,ROT".
        out << QStringLiteral("%1:%2%3%4").arg(i).arg(z.rang).arg(z.gedrueckt ? ",P," : ",").arg(QLatin1String(farbe));
    }
    return out.join(QLatin1Char(' '));
}

// The codes count from 1 and the grid rows from 0, so P17 belongs to row 16 and P18 is the first
// code without a row.
QStringList profile(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

} // namespace

void TestProfilwahl::rasterRegeln_data()
{
    // Steps: "k<row>+" / "k<row>-" a completed click leaving the profile
    // button pressed / released; "r<row>=<rank>" a rank chosen.
    QTest::addColumn<QStringList>("schritte");
    // Needs one entry per step, because the test reads this list with the index of the step. An
    // empty entry means that the whole grid is at rest again.
    QTest::addColumn<QStringList>("nachJedemSchritt");
    QTest::newRow("weiss, rosa, weiss") << QStringList {"k3+", "k3-"} << QStringList {"3:0,P,R", ""};
    // Pink gives way when rank 1 is set elsewhere: row 2 turns white but stays pressed, so it is
    // still listed. Releasing it removes it from the text, and the next press makes it pink beside
    // the red row 5.
    QTest::newRow("rosa in Zeile 2, Rang 1 in Zeile 5")
        << QStringList {"k2+", "r5=1", "k2-", "k2+"}
        << QStringList {"2:0,P,R", "2:0,P,W 5:1,ROT", "5:1,ROT", "2:0,P,R 5:1,ROT"};
    // Rank 1 exists once in the grid. Row 0 returns to rest when row 16, the last one, takes the
    // rank, so nothing of row 0 remains in the text.
    QTest::newRow("Rang 1 wandert") << QStringList {"r0=1", "r16=1"} << QStringList {"0:1,ROT", "16:1,ROT"};
    QTest::newRow("Rang 3 über beide Spalten") << QStringList {"r11=3", "r4=3"} << QStringList {"11:3,W", "4:3,W"};
    // A row holds one rank. Choosing 2 replaces the 1, and the red goes with it.
    QTest::newRow("Rang 2 in der Zeile von Rang 1") << QStringList {"r3=1", "r3=2"} << QStringList {"3:1,ROT", "3:2,W"};
    QTest::newRow("Rang 2 nimmt Rang 1 nicht") << QStringList {"r1=1", "r2=2", "r6=2"}
                                               << QStringList {"1:1,ROT", "1:1,ROT 2:2,W", "1:1,ROT 6:2,W"};
    // A click on the red row changes the button and the colour only: rank 1 stays, red turns to
    // pink.
    QTest::newRow("rotes Profil geklickt") << QStringList {"r7=1", "k7+"} << QStringList {"7:1,ROT", "7:1,P,R"};
}

void TestProfilwahl::rasterRegeln()
{
    QFETCH(QStringList, schritte);
    QFETCH(QStringList, nachJedemSchritt);
    PR::Raster r = PR::geloescht();
    for (int i = 0; i < schritte.size(); ++i) {
        const QString s = schritte.at(i);
        // For "k3+" the middle part is "3" and the last character gives the pressed state. For
        // "r16=1" the part up to "=" is "16" and the rest is the rank, so rows of two digits work
        // in both forms.
        if (s.startsWith('k'))
            r = PR::profilGeklickt(r, s.mid(1, s.size() - 2).toInt(), s.endsWith('+'));
        else
            r = PR::rangGewaehlt(r, s.mid(1, s.indexOf('=') - 1).toInt(), s.mid(s.indexOf('=') + 1).toInt());
        // Compares after each step and not just at the end, since a later step could hide a wrong
        // state in between. The grid is carried on from step to step.
        QCOMPARE(text(r), nachJedemSchritt.at(i));
    }
}

void TestProfilwahl::rasterZeigen_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("gespeichert"); // Fach1..Fach3
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<QStringList>("wahl"); // read back from the grid
    const QStringList abc {"PrA", "PrB", "PrC"};
    // The place in the list gives the row and the slot gives the rank: PrC is stored in Fach1 and
    // third in the list, hence row 2 with rank 1.
    QTest::newRow("alle drei") << abc << QStringList {"PrC", "PrA", "PrB"} << "0:2,W 1:3,W 2:1,ROT" << QStringList {"PrC", "PrA", "PrB"};
    // Matching ignores case, and reading back returns the list's spelling, so a stored "prb" comes
    // back as "PrB".
    QTest::newRow("andere Schreibung") << abc << QStringList {"prb", "", ""} << "1:1,ROT" << QStringList {"PrB", "", ""};
    // A row can show one rank only, so a code stored twice keeps the lower one. Fach2 reads back
    // empty, while PrC keeps rank 3 and does not move up.
    QTest::newRow("in Fach1 und Fach2") << abc << QStringList {"PrA", "PrA", "PrC"} << "0:1,ROT 2:3,W"
                                         << QStringList {"PrA", "", "PrC"};
    // P18 has no row and its rank 1 is not shown, so reading the grid back loses it. P17 still
    // lands in row 16 with its own rank 2.
    QTest::newRow("jenseits des 17.") << profile(18) << QStringList {"P18", "P17", ""} << "16:2,W" << QStringList {"", "P17", ""};
    // Two entries that differ only in case both match the stored code; the first one gets the rank
    // and the second stays at rest.
    QTest::newRow("doppelt in der Liste") << QStringList {"PrA", "pra"} << QStringList {"PrA", "", ""} << "0:1,ROT"
                                           << QStringList {"PrA", "", ""};
    QTest::newRow("keine Wahl") << abc << QStringList {"", "", ""} << "" << QStringList {"", "", ""};
}

void TestProfilwahl::rasterZeigen()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, gespeichert);
    QFETCH(QString, erwartet);
    QFETCH(QStringList, wahl);
    const PR::Raster r = PR::zeigen(codes, {gespeichert.at(0), gespeichert.at(1), gespeichert.at(2)});
    QCOMPARE(text(r), erwartet);
    // Reads the choice back from the grid just shown, which pins down what a round trip keeps and
    // what it drops.
    const Wahl w = PR::wahl(r, codes);
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE((QStringList {w.erste, w.zweite, w.dritte}), wahl);
    // Shown, every profile button is released.
    for (const PR::Zeile &z : r)
        QVERIFY(!z.gedrueckt && z.farbe != PR::Farbe::Keine);
}

void TestProfilwahl::speichern_data()
{
    // Before: the student's choice row (none, or Fach/R per slot; an
    // empty entry is an empty slot of role 0) and
    // memberships ("Fach/Art/KursNr"); then the marks; after: the row, the
    // memberships and Wostu. Profiles PrA..PrC of 4 + 4 hours; the student
    // also sits in a course of area 3 (Deu, 3 hours) and area 7 (Fus, 2
    // hours), which count as well.
    QTest::addColumn<QStringList>("zeileVorher");
    QTest::addColumn<QStringList>("kurseVorher");
    QTest::addColumn<QStringList>("marken");
    QTest::addColumn<QString>("zeileNachher");
    QTest::addColumn<QStringList>("kurseNachher");
    QTest::addColumn<int>("wostu");
    // Nothing marked is no choice: a stored one goes, none is written.
    QTest::newRow("keine Marken") << QStringList {"PrA/1", "PrB/2", "PrC/3"} << QStringList {"PrA/P/0"} << QStringList {"", "", ""}
                                  << "" << QStringList {} << 5;
    // With neither a row nor a mark nothing is recalculated: the student stays in the PrB course
    // and Wostu reads 0, although Deu and Fus alone would make 5.
    QTest::newRow("ohne Zeile, keine Marken") << QStringList {} << QStringList {"PrB/P/0"} << QStringList {"", "", ""} << ""
                                              << QStringList {"PrB/P/0"} << 0;
    // Ranks 2 and 3 are stored without a first choice, but bring neither a course nor hours: Wostu
    // is 3 + 2 = 5. Empty slots of a newly written row still get their role number.
    QTest::newRow("nur Rang 2 und 3") << QStringList {} << QStringList {} << QStringList {"", "PrB", "PrC"} << "/1,PrB/2,PrC/3"
                                      << QStringList {} << 5;
    // The student leaves the course of the old first choice and joins course 0 of PrC, which does
    // not exist before. Wostu is 8 for the profile plus 3 and 2, so 13.
    QTest::newRow("neue Erstwahl ohne Basiskurs") << QStringList {"PrA/1", "", ""} << QStringList {"PrA/P/0"}
                                                  << QStringList {"PrC", "PrA", ""} << "PrC/1,PrA/2,/3" << QStringList {"PrC/P/0"} << 13;
    // The marks equal the stored codes, so the row keeps its swapped roles 3, 2, 1. The course
    // fits PrC, the code with role 1, and not PrA in Fach1.
    QTest::newRow("unverändert nach Rollentausch") << QStringList {"PrA/3", "PrB/2", "PrC/1"} << QStringList {"PrC/P/0"}
                                                   << QStringList {"PrA", "PrB", "PrC"} << "PrA/3,PrB/2,PrC/1"
                                                   << QStringList {"PrC/P/0"} << 13;
    // A membership in course 1 of the first choice is enough; no base course 0 is added. The
    // unchanged row also keeps role 0 in its empty slot.
    QTest::newRow("unverändert, importierter Kurs") << QStringList {"PrA/1", "PrB/2", ""} << QStringList {"PrA/P/1"}
                                                    << QStringList {"PrA", "PrB", ""} << "PrA/1,PrB/2,/0" << QStringList {"PrA/P/1"}
                                                    << 13;
    // Only the second choice changes. PrA stays first, so its course 1 is kept, while the PrB
    // membership goes. The row is written anew, which turns the empty slot's role into 3.
    QTest::newRow("geändert, importierter Kurs bleibt") << QStringList {"PrA/1", "PrB/2", ""} << QStringList {"PrA/P/1", "PrB/P/0"}
                                                        << QStringList {"PrA", "PrC", ""} << "PrA/1,PrC/2,/3"
                                                        << QStringList {"PrA/P/1"} << 13;
    // An unchanged choice must still repair the courses: the row keeps its roles, yet the missing
    // membership in the base course of PrB is created. After a rebuild of the memberships this is
    // the way back into the profile course.
    QTest::newRow("unverändert nach Rekonstruktion") << QStringList {"PrB/1", "", ""} << QStringList {}
                                                     << QStringList {"PrB", "", ""} << "PrB/1,/0,/0" << QStringList {"PrB/P/0"} << 13;
    // The row takes the list's spelling; the course, the same code, keeps the student.
    QTest::newRow("andere Schreibung gilt als geändert") << QStringList {"prb/1", "", ""} << QStringList {"prb/P/0"}
                                                         << QStringList {"PrB", "", ""} << "PrB/1,/2,/3" << QStringList {"prb/P/0"}
                                                         << 13;
}

void TestProfilwahl::speichern()
{
    QFETCH(QStringList, zeileVorher);
    QFETCH(QStringList, kurseVorher);
    QFETCH(QStringList, marken);
    QFETCH(QString, zeileNachher);
    QFETCH(QStringList, kurseNachher);
    QFETCH(int, wostu);
    TestEnv env;
    jahrgang({"PrA", "PrB", "PrC"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 anderer = Fixture::student(J, "Berg", "Bernd");
    Fixture::membership(s, Fixture::course(J, 3, "Deu", "1", "K", 0, 3), J, 3);
    Fixture::membership(s, Fixture::course(J, 7, "Fus", "1", "S", 0, 2), J, 7);
    // An empty list means no choice row at all, which differs from a row of empty slots. "PrA/1"
    // splits into the code and its role; an empty entry gives an empty code and role 0.
    if (!zeileVorher.isEmpty()) {
        QStringList faecher;
        QList<int> rollen;
        for (const QString &z : zeileVorher) {
            faecher << z.section('/', 0, 0);
            rollen << z.section('/', 1, 1).toInt();
        }
        // The row takes a fourth role besides the three slots, here fixed at 4.
        Fixture::choiceI(J, s, 8, faecher, rollen << 4);
    }
    // The profile courses, each with a member of the other student too.
    for (const QString &k : kurseVorher) {
        const QString fach = k.section('/', 0, 0), nr = k.section('/', 2, 2);
        qint64 kurs = Db::scalar("SELECT KursNummer FROM Kurse WHERE FachKuerzel = ? AND KursNr = ? AND Art = 8", {fach, nr}).toLongLong();
        if (!kurs) {
            // Made only when no such course was found. Its own 5 hours differ from the profile's 4
            // + 4 on purpose of the expectation: 13 is reached with 8 from the profile, whereas
            // the course's hours would give 10.
            kurs = Fixture::course(J, 8, fach, nr, "P", 0, 5);
            Fixture::membership(anderer, kurs, J, 8);
        }
        Fixture::membership(s, kurs, J, 8);
    }

    QVERIFY(Profilwahl::speichern(J, s, {marken.at(0), marken.at(1), marken.at(2)}));
    // An empty expectation means that no row may exist, not that an empty one does.
    QCOMPARE(zeilen(s), zeileNachher.isEmpty() ? QStringList() : QStringList {zeileNachher});
    // The courses of areas 3 and 7 must survive whatever happens to the profile. The expected list
    // is sorted because the two parts are joined without regard to order.
    QStringList erwartet = QStringList {"Deu/K/1", "Fus/S/1"} + kurseNachher;
    erwartet.sort();
    QCOMPARE(WahlOStTest::kurse(s), erwartet);
    // The qualifier is needed: the fetched local variable of the same name hides the function.
    QCOMPARE(ProfilTest::wostu(s), wostu);
    QVERIFY(KurseTest::groessenStimmen());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestProfilwahl::speichernMitFehlerAendertNichts()
{
    // The choice row cannot be written: the memberships stay as they were
    // too, and the user hears of it once.
    TestEnv env;
    jahrgang({"PrA", "PrB"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceI(J, s, 8, {"PrA"});
    Fixture::membership(s, Fixture::course(J, 8, "PrA", "0", "P"), J, 8);
    const QStringList vorher = KurseTest::alles();
    // The student already has a row, so the change from PrA to PrB is an UPDATE, and that is what
    // gets blocked. The snapshot is taken before the block and after all the setup.
    KurseTest::sperren("SchWahl_I", "UPDATE");
    QVERIFY(!Profilwahl::speichern(J, s, {"PrB", "", ""}));
    QCOMPARE(KurseTest::alles(), vorher);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestProfilwahl::importKodierungen_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QByteArray>("kodierung");
    // The first column is the name given to the reader, the second the codec name that Qt uses to
    // write the file.
    QTest::newRow("WindowsLatin") << "WindowsLatin" << QByteArray("windows-1252");
    QTest::newRow("UTF-8") << "UTF-8" << QByteArray("UTF-8");
    QTest::newRow("MacRoman") << "MacRoman" << QByteArray("macintosh");
}

void TestProfilwahl::importKodierungen()
{
    QFETCH(QString, popup);
    QFETCH(QByteArray, kodierung);
    TestEnv env;
    jahrgang({"PrA", "PrB"});
    // The umlauts make the encodings tell apart: "ü" is FC in Windows-1252, C3 BC in UTF-8 and 9F
    // in MacRoman. Read with the wrong one, the name would not match this student.
    const qint64 m = Fixture::student(J, "Müller", "Jörg");
    QStringEncoder enc(kodierung.constData());
    const QString pfad = env.datei("profile.txt", enc.encode(QStringLiteral("Müller;Jörg;PrB;PrA\n")));
    const Textdatei::Inhalt inhalt = Textdatei::lies(pfad, popup);
    QVERIFY(inhalt.ok());
    const Profilwahl::Importergebnis e = Profilwahl::importiere(inhalt.zeilen, J, {"PrA", "PrB"});
    QVERIFY(e.ok);
    QCOMPARE(e.uebernommen, 1);
    QCOMPARE(zeilen(m), QStringList {"PrB/1,PrA/2,/3"});
}

void TestProfilwahl::importZeilen()
{
    TestEnv env;
    jahrgang({"PrA", "PrB", "Bio"});
    const qint64 m = Fixture::student(J, "Müller", "Jörg");
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cord", "Carl");
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "1", "K", 0, 3), J, 3);
    // Cord's stored row keeps roles of its own; the file changes its codes.
    Fixture::choiceI(J, c, 8, {"PrA", "PrB"}, {3, 1, 2, 4});
    // Five regular fields and 40 more. None of the surplus "Xyz" may be reported as an unknown
    // code, since those fields are not read as choices.
    QStringList felder45 {"Berg", "Bernd", "PrA", "PrB", "Bio"};
    while (felder45.size() < 45)
        felder45 << "Xyz";
    const QStringList zeilenDerDatei {
        "Müller;Jörg;PrA;PrB;Bio",
        "Müller;Jörg;PrB",             // short line after a full one: the later line decides
        "Zorn;Zoe;PrA",                // no such student
        "Abel;Anna;Xyz;PrA;Qrs",       // codes outside the list
        " Abel ; Anna ;bio;;PrA",      // "bio" for "Bio", blanks around the fields
        felder45.join(';'),            // fields after the fifth not read, and named
        "",                            // passed over
        "Cord;Carl;;PrB;",
    };
    const Profilwahl::Importergebnis e = Profilwahl::importiere(zeilenDerDatei, J, {"PrA", "PrB", "Bio"});
    QVERIFY(e.ok);
    QCOMPARE(e.uebernommen, 5);
    QCOMPARE(e.uebersprungen, 2);
    QCOMPARE(e.meldung, QStringLiteral("5 Zeilen übernommen, 2 Zeilen übersprungen:\nZeile 3: Schüler nicht gefunden (Zorn, Zoe)\n"
                                       "Nicht in der Profilliste, daher übergangen:\nXyz (Zeile 4)\nQrs (Zeile 4)\n"
                                       "Nicht übernommen:\nFelder nach Feld 5 (Zeile 6)"));
    // The short line replaces the whole choice: slots 2 and 3 become empty instead of keeping PrB
    // and Bio from the line before. The course of the earlier first choice PrA is gone as well.
    QCOMPARE(zeilen(m), QStringList {"PrB/1,/2,/3"});
    QCOMPARE(WahlOStTest::kurse(m), QStringList {"PrB/P/0"});
    QCOMPARE(zeilen(a), QStringList {"Bio/1,/2,PrA/3"});
    // The profile course is added beside the Deu course that the student had, and Wostu is then 8
    // for Bio plus 3 for Deu.
    QCOMPARE(WahlOStTest::kurse(a), (QStringList {"Bio/P/0", "Deu/K/1"}));
    QCOMPARE(ProfilTest::wostu(a), 8 + 3);
    QCOMPARE(zeilen(b), QStringList {"PrA/1,PrB/2,Bio/3"});
    // Changed codes reset the roles: the stored 3, 1, 2 become 1, 2, 3. Without a first choice
    // there is no course either.
    QCOMPARE(zeilen(c), QStringList {"/1,PrB/2,/3"});
    QVERIFY(WahlOStTest::kurse(c).isEmpty());
    // The file's "bio" must not create a course under its own spelling.
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'bio'"), 0);
    QVERIFY(KurseTest::groessenStimmen());
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestProfilwahl::importMitFehlerAendertNichts()
{
    TestEnv env;
    jahrgang({"PrA", "PrB"});
    Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const QStringList vorher = KurseTest::alles();
    // Blocks only Berg's new row. Abel's line comes first and can be written, so the comparison
    // below shows that an error in a later line takes back the earlier ones too.
    KurseTest::sperrenFuer("SchWahl_I", "INSERT", b);
    const Profilwahl::Importergebnis e = Profilwahl::importiere({"Abel;Anna;PrA", "Berg;Bernd;PrB"}, J, {"PrA", "PrB"});
    QVERIFY(!e.ok);
    QVERIFY(e.meldung.isEmpty());
    QCOMPARE(KurseTest::alles(), vorher);
    // The base course made for Abel's first choice has to disappear together with the membership.
    QCOMPARE(Fixture::count("Kurse"), 0);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestProfilwahl::rekonstruieren()
{
    TestEnv env;
    jahrgang({"PrA"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cord", "Carl");
    const qint64 fremd = Fixture::student("Q2", "Abel", "Anna");
    Fixture::choiceII(J, a, "Deu", "3", "K");
    // The level is matched without regard to case: "ea" must lead to the "eA" course.
    Fixture::choiceII(J, a, "Mat", "3", "ea");
    Fixture::choiceII(J, b, "Eng", "3", "eA");
    Fixture::choiceII(J, b, "Eng", "3", ""); // read last: basic level
    Fixture::choiceI(J, a, 8, {"PrA"});
    // A base course that is already there for Deu. Those for Mat and Eng are missing and have to
    // come from the rebuild.
    Fixture::course(J, 3, "Deu", "0", "K", 0, 3);
    const qint64 deu1 = Fixture::course(J, 3, "Deu", "1", "K", 4, 3);
    const qint64 mat1 = Fixture::course(J, 3, "Mat", "1", "eA", 6, 5);
    const qint64 fus = Fixture::course(J, 7, "Fus", "1", "S", 5, 2);
    const qint64 pra = Fixture::course(J, 8, "PrA", "1", "P", 2, 0);
    const qint64 q2 = Fixture::course("Q2", 3, "Deu", "1", "K", 4, 3);
    // All three sit in Deu 1, but only the first student has chosen Deu. The others must lose the
    // place without getting a new one in that subject.
    for (qint64 s : {a, b, c})
        Fixture::membership(s, deu1, J, 3);
    Fixture::membership(a, mat1, J, 3);
    Fixture::membership(c, fus, J, 7);
    Fixture::membership(a, pra, J, 8);
    Fixture::membership(fremd, q2, "Q2", 3);

    QVERIFY(Profilwahl::rekonstruieren(Jahrgang::laden(J)));
    // Both places move from course 1 to the base course 0. The profile membership is dropped
    // although the profile choice is still stored.
    QCOMPARE(WahlOStTest::kurse(a), (QStringList {"Deu/K/0", "Mat/eA/0"}));
    QCOMPARE(WahlOStTest::kurse(b), QStringList {"Eng/K/0"});
    QVERIFY(WahlOStTest::kurse(c).isEmpty());
    QCOMPARE(WahlOStTest::kurse(fremd), QStringList {"Deu/K/1"});
    QVERIFY(KurseTest::groessenStimmen());
    // Blocks: "K" and "eA" courses leave theirs, sport and profile keep them,
    // the other year group is not touched.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Blocknummer FROM Kurse WHERE Blocknummer <> 0 ORDER BY KursNummer"),
             (QList<QVariantList> {{"Fus", 5}, {"PrA", 2}, {"Deu", 4}}));
    // The rebuild removes memberships, not choices: the profile row is still there, and the last
    // step of this test needs it.
    QCOMPARE(Fixture::count("SchWahl_I"), 1);

    // A second run changes nothing; storing the profile choice again puts
    // the student into the profile's base course.
    const QStringList nachErstemLauf = KurseTest::alles();
    // The year group is loaded afresh, and the comparison covers the tables as a whole, so
    // repeated runs must not pile up courses or memberships.
    QVERIFY(Profilwahl::rekonstruieren(Jahrgang::laden(J)));
    QCOMPARE(KurseTest::alles(), nachErstemLauf);
    // Same codes as stored, so this goes the way of an unchanged choice and still fills in the
    // course. It is the base course 0, as the place in course 1 was lost in the rebuild.
    QVERIFY(Profilwahl::speichern(J, a, {"PrA", "", ""}));
    QCOMPARE(WahlOStTest::kurse(a), (QStringList {"Deu/K/0", "Mat/eA/0", "PrA/P/0"}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestProfilwahl::rekonstruierenVorstufe()
{
    // The introductory phase rebuilds in area 6 at the basic level; a year
    // group without students only loses its memberships.
    TestEnv env;
    Fixture::yearGroup("V1", "Vorstufe", {{"JahrgVS", "Deu, Mat"}});
    const qint64 a = Fixture::student("V1", "Abel", "Anna");
    // The choice asks for "eA", but the result below is "K": in this phase the stored level does
    // not decide.
    Fixture::choiceII("V1", a, "Mat", "6", "eA");
    const qint64 alt = Fixture::course("V1", 6, "Mat", "1", "K", 3, 3);
    Fixture::membership(a, alt, "V1", 6);
    QVERIFY(Profilwahl::rekonstruieren(Jahrgang::laden("V1")));
    // The join runs over all memberships without a filter, so the single row also proves that the
    // place in the old course 1 is gone.
    QCOMPARE(Fixture::rows("SELECT k.Art, k.FachKuerzel, k.KursArt, k.KursNr FROM SchKurse s JOIN Kurse k ON k.KursNummer = s.KursNummer"),
             (QList<QVariantList> {{6, "Mat", "K", "0"}}));
    QCOMPARE(Fixture::count("Kurse", "Art = 3"), 0);
    QCOMPARE(Fixture::count("Kurse", "Blocknummer <> 0"), 0);

    Fixture::yearGroup("V2", "Vorstufe");
    const qint64 leer = Fixture::course("V2", 6, "Deu", "1", "K", 3, 3);
    // The member belongs to V1. That gives V2 a membership to clear while it has no students of
    // its own.
    Fixture::membership(a, leer, "V2", 6);
    QVERIFY(Profilwahl::rekonstruieren(Jahrgang::laden("V2")));
    QCOMPARE(Fixture::count("SchKurse", "Jahrgang = 'V2'"), 0);
    // The course is emptied to size 0 but keeps block 3, unlike the course of V1 above, whose
    // block was cleared.
    QCOMPARE(Fixture::rows("SELECT KursSchZ, Blocknummer FROM Kurse WHERE KursNummer = ?", {leer}), (QList<QVariantList> {{0, 3}}));
}

void TestProfilwahl::zuVieleProfile()
{
    // Exactly 17 profiles fill the grid and give no message; the text starts with the first code
    // that has no row.
    QVERIFY(Profilwahl::zuVieleMeldung(profile(17)).isEmpty());
    QCOMPARE(Profilwahl::zuVieleMeldung(profile(19)),
             QStringLiteral("Die Profilliste dieses Jahrgangs hat 19 Profile; hier können nur die ersten 17 gewählt werden. "
                            "Nicht gezeigt: P18, P19."));
}

void TestProfilwahl::rasterUmordnen()
{
    // The ranks and pressed rows go with their codes to another list (case
    // ignored); a row whose code is gone is dropped.
    PR::Raster r = PR::zeigen({"P01", "P02", "P03"}, {"P01", "P03", ""});
    r = PR::profilGeklickt(r, 1, true);
    // P01 moves from row 0 to row 3 with rank 1, P03 finds "p03" in row 0 with rank 2, and P02
    // stays in row 1, pressed and pink. P04 is new and starts at rest.
    QCOMPARE(text(PR::umordnen(r, {"P01", "P02", "P03"}, {"p03", "P02", "P04", "P01"})), QStringLiteral("0:2,W 1:0,P,R 3:1,ROT"));
    QCOMPARE(text(PR::umordnen(r, {"P01", "P02", "P03"}, {"P02"})), QStringLiteral("0:0,P,R"));
}

void TestProfilwahl::importZufallsdateien_data()
{
    Zufallsdatei::seeds();
}

void TestProfilwahl::importZufallsdateien()
{
    // Name; first name; three profile codes at their places, some empty,
    // in any letter case, now and then one outside the list; a ";" at the
    // line's end or not, fields after the fifth, blanks around the names,
    // twins and names no student has.
    QFETCH(unsigned, seed);
    using namespace Zufallsdatei;
    TestEnv env;
    const QStringList liste {"PrA", "PrB", "PrC", "PrD"};
    jahrgang(liste);
    // The seed drives the names, the codes and the layout of the lines, so a failing data row can
    // be repeated.
    Zufall z(seed);
    const QList<Person> leute =
        personen(z, 150, [](const QString &n, const QString &v, const QString &k) { return Fixture::student(J, n, v, k); });
    QStringList zeilenDerDatei;
    // Holds only students who should have a row. Looking up another number gives an empty list,
    // which stands for no row.
    QMap<qint64, QStringList> gespeichert;
    Erwartet soll;
    soll.liste = QStringLiteral("Profilliste");
    for (int i = 0; i < leute.size(); ++i) {
        const Person &p = leute.at(i);
        const int nr = i + 1;
        QStringList f {p.n.name, p.n.vorname};
        QStringList wahl, fremde;
        const QStringList codes = z.gemischt(liste + QStringList {"Xyz"});
        for (int k = 0; k < 3; ++k) {
            const QString code = z.ja(25) ? QString() : codes.at(k);
            const QString geschrieben = z.schreibweise(code);
            f << geschrieben;
            wahl << code;
            if (code == QLatin1String("Xyz"))
                fremde << geschrieben;
        }
        // Empty codes at the end may be left out; or more fields follow.
        const bool mehr = z.ja(12);
        // Nothing is trimmed in this branch: the extra fields must start at place six, or they
        // would slide into a choice slot. "PrD" is there as a valid code that must still not count
        // as a choice.
        if (mehr)
            f << z.eines({"PrD", "Bemerkung"}) << (z.ja(50) ? QStringLiteral("x") : QString());
        else
            while (f.size() > 2 && f.last().isEmpty() && z.ja(50))
                f.removeLast();
        zeilenDerDatei << z.zeile(f, z.ja(40));
        if (soll.zeileFuer(nr, p, fremde)) {
            // A line whose three codes are all empty stores nothing, so no row is expected for it.
            if (!wahl.join(QString()).isEmpty())
                gespeichert[p.nummern.first()] = {QStringLiteral("%1/1,%2/2,%3/3").arg(wahl.at(0), wahl.at(1), wahl.at(2))};
            if (mehr)
                soll.nichtUebernommen(nr, QStringLiteral("Felder nach Feld 5"));
        }
    }
    const QStringList gelesen = durchDieDatei(z, env.root() + QStringLiteral("/profile.txt"), zeilenDerDatei);
    // Checks the way through the file on its own first, so that a later difference can be blamed
    // on the import.
    QCOMPARE(gelesen, zeilenDerDatei);
    const Profilwahl::Importergebnis e = Profilwahl::importiere(gelesen, J, liste);
    QVERIFY(e.ok);
    const QString anders = abweichung(e.uebernommen, e.uebersprungen, e.uebergangen, e.meldung, soll);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));
    // Goes through all the student numbers of each person, so that rows written for a student who
    // should have none are found too.
    for (int i = 0; i < leute.size(); ++i)
        for (const qint64 sch : leute.at(i).nummern)
            QVERIFY2(zeilen(sch) == gespeichert.value(sch),
                     qPrintable(QStringLiteral("line %1: %2 stored %3")
                                    .arg(i + 1)
                                    .arg(zeilenDerDatei.at(i), zeilen(sch).join(QLatin1Char(' ')))));
    QVERIFY(KurseTest::groessenStimmen());
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below,
// after the definition.
QTEST_MAIN(TestProfilwahl)
#include "tst_profilwahl.moc"
