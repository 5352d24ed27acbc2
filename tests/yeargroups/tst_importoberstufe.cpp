// The upper-secondary import from a compact sibling database the test
// builds: every row it writes, the block rule, the introductory phase, a
// run without courses, a second run, adding students and a failure.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/GeschwisterFixture.h"
#include "yeargroups/ImportOberstufe.h"
#include "reports/Fachnamen.h"

#include <QtTest>

using namespace globalsModule;

// Each test builds the sibling file, opens it through Geschwister::Datenbank, runs
// ImportOberstufe::importiere with a job derived from voll() and compares the school database with
// the expected rows. Tests that need other sibling data change the file before opening it.
class TestImportOberstufe : public QObject {
    Q_OBJECT
private slots:
    void blockregel_data();
    void blockregel();
    void vollstaendig();
    void zweiterLaufUndFehlschlag();
    void vorstufe();
    void ohneKurse();
    void schuelerHinzufuegen();
    void ungueltigeWerteUebergangen();
    void nummernReichenNicht();
    void kuerzelWieImKatalog();
    void ohneListeDieVorlageImKatalog();
};

namespace {
// Call it once per TestEnv: a second call would run the CREATE TABLE statements on the same file
// again and end the program.
QString sibling(const TestEnv &env) { return GeschwisterFixture::oberstufe(QDir(env.root()).filePath("Oberstufe/Tavelor.rbd")); }

// The full job for semester 2, from which tests switch single parts off. It sets no quelle; that
// is used where the target year group has another name than the sibling's.
ImportOberstufe::Auftrag voll()
{
    ImportOberstufe::Auftrag a;
    a.jahrgang = "Q1";
    a.mitKursen = a.mitProfilen = a.mitSport = true;
    a.semester = 2;
    return a;
}

// Sorted by number, so the expected lists also fix the order in which courses are created.
QList<QVariantList> kurse()
{
    return Fixture::rows("SELECT KursNummer, Art, KursArt, FachKuerzel, KursNr, LehrerKuerzel, KursStunden, KursStatus, "
                         "Blocknummer, KursSchZ FROM Kurse WHERE Jahrgang = 'Q1' ORDER BY KursNummer");
}

// The table name precedes the rows, which keeps equal rows of different tables apart and shows in
// a failed comparison where the difference lies.
QStringList alles()
{
    QStringList out;
    for (const char *t : {"Jahrgaenge", "Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II", "Profile", "Faecher",
                          "Lehrer", "Klassen"})
        out << QString::fromLatin1(t) << Fixture::snapshot(QString::fromLatin1(t));
    return out;
}
} // namespace

void TestImportOberstufe::blockregel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("block");
    // With three digits and a leading 1 the last two decide: 105 gives 5 and 107 gives 7, while
    // 122 and 150 give 0. 21 is still accepted and 22 is not. Note that 1012 gives 1, not 12, and
    // that 12.9 loses its decimals.
    const std::pair<const char *, int> faelle[] = {{"105", 5}, {"7", 7},   {"30", 0},   {"150", 0},  {"", 0},
                                                  {"1012", 1}, {"-3", 0}, {"21", 21}, {"22", 0}, {"122", 0},
                                                  {"107", 7}, {"12.9", 12}};
    for (const auto &[t, b] : faelle)
        QTest::newRow(*t ? t : "leer") << QString::fromLatin1(t) << b;
}

void TestImportOberstufe::blockregel()
{
    QFETCH(QString, text);
    QFETCH(int, block);
    QCOMPARE(ImportOberstufe::blocknummer(text), block);
}

void TestImportOberstufe::vollstaendig()
{
    TestEnv env;
    Fixture::yearGroup("X", "Studienstufe");
    // The existing course 200 belongs to another year group. It must stay untouched, and it makes
    // the new numbers start at 201.
    Db::exec("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr) VALUES (200, 'X', 3, 'K', 'Deu', '1')");
    Fixture::subject("Deu", "Deutsch");
    // Entered with kind 3 on purpose of the check below: the import is expected to change it to 7,
    // the kind of sports.
    Fixture::subject("Vol", "Volleyball", 3);
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);

    const ImportOberstufe::Ergebnis e = ImportOberstufe::importiere(*q, voll());
    QVERIFY(e.ok);
    // Five students belong to Q1, and the one with a blank name is not taken over.
    QCOMPARE(e.schueler, 4);
    // The list as the catalogue spells it; "Eng", which it lacks, left out.
    QCOMPARE(e.faecher.value_or("-"), QStringLiteral("Deu, mat"));
    // The result lists the profiles in the order of their numbers; the stored column checked next
    // has them reversed and with a trailing separator.
    QCOMPARE(e.profile.value_or("-"), QStringLiteral("Pnw, pge"));
    QCOMPARE(e.sport.value_or("-"), QStringLiteral("Vol"));
    QCOMPARE(Fixture::rows("SELECT JahrgNummer, BlockZahl, JahrgFaecher, JahrgProfile, JahrgSport, Stufe FROM Jahrgaenge "
                           "WHERE Jahrgang = 'Q1'"),
             (QList<QVariantList> {{2, 13, "Deu, mat", "pge, Pnw, ", "Vol", "Studienstufe"}}));
    // Profiles 5 and 6 are renumbered 1 and 2. ProfilFach5 is filled from ProfilSemi2 because the
    // job asks for semester 2, and "SEM2" is expected as "Se2".
    QCOMPARE(Fixture::rows("SELECT ProfilNummer, ProfilName, ProfilKuerzel, ProfilFach1, ProfilFach2, ProfilFach5, "
                           "Pro1Stdn, PF1Lehrer FROM Profile ORDER BY ProfilNummer"),
             (QList<QVariantList> {{1, "Naturwissenschaft", "Pnw", "bio", "che", "s2", 0, ""},
                                   {2, "Gesellschaft", "pge", "ges", "", "Se2", 0, ""}}));
    // Numbers 101, 103, 104 and 105 become 1 to 4 without a gap for the student left out. Student
    // 106 belongs to Q2 and does not appear.
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name, Vorname, Tutor, Klasse, Jahrgang FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{1, "Abel", "Anna", "T1", "S1", "Q1"}, {2, "Berg", "Ben", "*K", "S1", "Q1"},
                                   {3, "Cohn", "Clara", "T2", "S2", "Q1"}, {4, "Dorn", "Dora", "", "S2", "Q1"}}));
    // 201 to 207 come from the sibling, 208 to 214 are base courses numbered "0". Blocks follow
    // the block rule: '105' gives 5 for 202, '30' gives 0 for 204, '1012' gives 1 for 206. LK1
    // becomes eA, and the unknown kind '1x' becomes K. Course 207 has no members and gets status 0
    // and block 0. The sibling's 502, 524 and 530 lead to no course.
    QCOMPARE(kurse(), (QList<QVariantList> {
                          {201, 8, "P", "Pnw", "1", "", 6, 2, 0, 2},
                          {202, 7, "S", "Vol", "1", "SCH", 2, 2, 5, 2},
                          {203, 7, "S", "Vol", "2", "SCH", 2, 2, 7, 1},
                          {204, 3, "K", "Deu", "1", "SCH", 3, 2, 0, 4},
                          {205, 3, "eA", "Deu", "1", "", 5, 2, 0, 1},
                          {206, 3, "K", "mat", "1", "", 3, 2, 1, 1},
                          {207, 3, "K", "Bio", "1", "", 3, 0, 0, 0},
                          {208, 3, "eA", "Deu", "0", "", 4, 0, 0, 0},
                          {209, 3, "K", "Deu", "0", "", 4, 0, 0, 0},
                          {210, 3, "eA", "mat", "0", "", 4, 0, 0, 0},
                          {211, 3, "K", "mat", "0", "", 4, 0, 0, 0},
                          {212, 8, "P", "Pnw", "0", "", 12, 0, 0, 0},
                          {213, 8, "P", "pge", "0", "", 12, 0, 0, 0},
                          {214, 7, "S", "Vol", "0", "", 2, 0, 0, 0},
                      }));
    // Old numbers are translated on both sides: membership (511, 101's neighbour 103) becomes
    // student 2 in course 203. The unnamed student 102 was in course 520 and has no row here.
    QCOMPARE(Fixture::rows("SELECT SchNummer, KursNummer, Art, Jahrgang FROM SchKurse ORDER BY SchNummer, KursNummer"),
             (QList<QVariantList> {{1, 201, 8, "Q1"}, {1, 202, 7, "Q1"}, {1, 204, 3, "Q1"}, {1, 206, 3, "Q1"},
                                   {2, 201, 8, "Q1"}, {2, 203, 7, "Q1"}, {2, 204, 3, "Q1"},
                                   {3, 202, 7, "Q1"}, {3, 204, 3, "Q1"}, {4, 205, 3, "Q1"}}));
    // These choices mirror the memberships in profile and sports courses, areas 8 and 7. Student 4
    // is in neither and so has no row.
    QCOMPARE(Fixture::rows("SELECT SchNummer, Art, Fach1, R1, Fach2, R2, Fach3, R3 FROM SchWahl_I ORDER BY SchNummer, Art"),
             (QList<QVariantList> {{1, 7, "Vol", 1, "", 0, "", 0}, {1, 8, "Pnw", 1, "", 0, "", 0},
                                   {2, 7, "Vol", 1, "", 0, "", 0}, {2, 8, "Pnw", 1, "", 0, "", 0},
                                   {3, 7, "Vol", 1, "", 0, "", 0}}));
    // Choices of subjects follow from the subject courses attended, with the course kind as taken
    // over: student 4 sat in the LK1 course and gets eA.
    QCOMPARE(Fixture::rows("SELECT SchNummer, Fach, Kursart, Art FROM SchWahl_II ORDER BY SchNummer, Fach"),
             (QList<QVariantList> {{1, "Deu", "K", "3"}, {1, "mat", "K", "3"}, {2, "Deu", "K", "3"},
                                   {3, "Deu", "K", "3"}, {4, "Deu", "eA", "3"}}));
    // Existing names win: Deu stays "Deutsch" although the sibling says "Deutsch neu". Profile
    // codes are added with kind 8. Small letters sort after capitals here, which is why mat and
    // pge come last.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Fachname, Art FROM Faecher ORDER BY FachKuerzel"),
             (QList<QVariantList> {{"Bio", "Biologie", 3}, {"Deu", "Deutsch", 3}, {"Pnw", "Naturwissenschaft", 8},
                                   {"Vol", "Volleyball", 7}, {"mat", "Mathe", 3}, {"pge", "Gesellschaft", 8}}));
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel, LehrerAnrede, LehrerName FROM Lehrer"),
             (QList<QVariantList> {{"SCH", "Herr", "Schulz"}}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestImportOberstufe::zweiterLaufUndFehlschlag()
{
    // A second full import replaces the year group: the same rows again,
    // its classes kept, no profile code twice in the catalogue.
    TestEnv env;
    Fixture::klasse("Q1", "S1", "a");
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);
    QVERIFY(ImportOberstufe::importiere(*q, voll()).ok);
    // KursNummer is used for sorting but not selected, so the comparison does not depend on
    // whether the second run assigns the same numbers.
    const QList<QVariantList> erster = Fixture::rows("SELECT Art, KursArt, FachKuerzel, KursNr FROM Kurse ORDER BY KursNummer");
    const QStringList faecher = Fixture::snapshot("Faecher");
    QVERIFY(ImportOberstufe::importiere(*q, voll()).ok);
    QCOMPARE(Fixture::rows("SELECT Art, KursArt, FachKuerzel, KursNr FROM Kurse ORDER BY KursNummer"), erster);
    QCOMPARE(Fixture::snapshot("Faecher"), faecher);
    QCOMPARE(Fixture::count("Schueler"), 4);
    QCOMPARE(Fixture::count("Profile"), 2);
    QCOMPARE(Fixture::count("Klassen"), 1);

    // A failure in the profile step: the year group is back whole.
    Db::exec("CREATE TRIGGER kaputt BEFORE INSERT ON Profile BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const QStringList vorher = alles();
    QVERIFY(!ImportOberstufe::importiere(*q, voll()).ok);
    QCOMPARE(alles(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestImportOberstufe::vorstufe()
{
    // The introductory phase: its list into JahrgVS, courses from KurseVS
    // in area 6, no profiles; without "Sportarten separat" Spo is a subject.
    // The sibling's "bio" is the catalogue's "Bio"; "che", which the
    // catalogue lacks, stays out of the list.
    TestEnv env;
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);
    ImportOberstufe::Auftrag a = voll();
    a.vorstufe = true;
    a.mitSport = false;
    const ImportOberstufe::Ergebnis e = ImportOberstufe::importiere(*q, a);
    QVERIFY(e.ok);
    // Both values are left unset rather than empty, since this run handles neither profiles nor
    // sports.
    QVERIFY(!e.profile && !e.sport);
    // IFNULL turns NULL into '-', which shows that the main-phase list was never written.
    QCOMPARE(Fixture::rows("SELECT IFNULL(JahrgFaecher, '-'), JahrgVS, Stufe FROM Jahrgaenge"),
             (QList<QVariantList> {{"-", "Bio", "Vorstufe"}}));
    // Courses 600 and 601 come first, then the base courses of the only listed subject, Bio. Spo
    // is a subject here but not on the list, so it has no base course. The K base course has 2
    // hours, against 4 in the main phase.
    QCOMPARE(kurse(), (QList<QVariantList> {{1, 6, "K", "Spo", "1", "", 2, 2, 4, 1},
                                            {2, 6, "eA", "Bio", "1", "", 4, 2, 2, 1},
                                            {3, 6, "eA", "Bio", "0", "", 4, 0, 0, 0},
                                            {4, 6, "K", "Bio", "0", "", 2, 0, 0, 0}}));
    QCOMPARE(Fixture::rows("SELECT SchNummer, Fach, Kursart, Art FROM SchWahl_II ORDER BY SchNummer"),
             (QList<QVariantList> {{1, "Spo", "K", "6"}, {2, "Bio", "eA", "6"}}));
    // Counts cannot be negative, so a sum of 0 means both tables are empty.
    QCOMPARE(Fixture::count("Profile") + Fixture::count("SchWahl_I"), 0);
}

void TestImportOberstufe::ohneKurse()
{
    TestEnv env;
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);
    ImportOberstufe::Auftrag a = voll();
    a.mitKursen = false;
    QVERIFY(ImportOberstufe::importiere(*q, a).ok);
    // Only the base courses of the subject list; the profiles are there.
    QCOMPARE(Fixture::rows("SELECT KursNummer, KursArt, FachKuerzel, KursStunden FROM Kurse ORDER BY KursNummer"),
             (QList<QVariantList> {{1, "eA", "Deu", 4}, {2, "K", "Deu", 4}, {3, "eA", "mat", 4}, {4, "K", "mat", 4}}));
    // Without courses there are no memberships and no choices to derive from them. The students
    // and profiles do not depend on the courses.
    QCOMPARE(Fixture::count("SchKurse") + Fixture::count("SchWahl_II"), 0);
    QCOMPARE(Fixture::count("Profile"), 2);
}

void TestImportOberstufe::schuelerHinzufuegen()
{
    TestEnv env;
    Fixture::yearGroup("Z", "Studienstufe");
    Fixture::student("Z", "Alt", "Otto");
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);
    ImportOberstufe::Auftrag a = voll();
    a.nurSchueler = true;
    a.jahrgang = "Z";
    // quelle names the year group in the sibling, jahrgang the one here that receives the
    // students.
    a.quelle = "Q2";
    const ImportOberstufe::Ergebnis e = ImportOberstufe::importiere(*q, a);
    QVERIFY(e.ok);
    QCOMPARE(e.schueler, 1);
    QVERIFY(!e.faecher);
    // The new student follows the highest number present, 1, and the sibling's 106 is not kept.
    QCOMPARE(Fixture::rows("SELECT SchNummer, Name, Jahrgang FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{1, "Alt", "Z"}, {2, "Ernst", "Z"}}));
    QCOMPARE(Fixture::count("Kurse"), 0);
    // The message names the student added.
    QCOMPARE(e.hinweise, QStringList {"Neu im Jahrgang: Ernst, Emil."});

    // The same again: a second "Ernst, Emil", whose name the year group
    // now holds twice, is said with both.
    const ImportOberstufe::Ergebnis zweimal = ImportOberstufe::importiere(*q, a);
    QVERIFY(zweimal.ok);
    QCOMPARE(zweimal.hinweise,
             (QStringList {"Neu im Jahrgang: Ernst, Emil.",
                           "Schüler gleichen Namens, jetzt mehrmals im Jahrgang: Ernst, Emil (Nr. 2, Klasse S3; Nr. 3, "
                           "Klasse S3). Wahldateien tragen für sie nichts ein; ihre Wahlen bitte von Hand eintragen."}));
    // Only the duplicate goes; it is not needed by the refused run below.
    Db::exec("DELETE FROM Schueler WHERE SchNummer = 3");

    // Into a year group the school database lacks: refused, nothing changes.
    a.jahrgang = "fehlt";
    const QStringList vorher = alles();
    QVERIFY(!ImportOberstufe::importiere(*q, a).ok);
    QCOMPARE(alles(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Den Jahrgang fehlt gibt es nicht."));
}

void TestImportOberstufe::ungueltigeWerteUebergangen()
{
    // Rows with values no row here may take are skipped and named: student
    // numbers that are no positive whole number, negative weekly hours, a
    // profile number that is no number (it would take the ordinary courses,
    // profile number 0, for its own).
    TestEnv env;
    // sibling has closed its connection by now, so the file can be changed here and is opened for
    // the import only afterwards.
    const QString pfad = sibling(env);
    {
        GeschwisterFixture::Datei d(pfad);
        // The 'x' remains text in the INTEGER column, so both a negative number and a non-number
        // reach the import.
        d.sql("INSERT INTO Schueler VALUES ('Q1', -3, 'Eck', 'Eva', '', 'S1'), ('Q1', 'x', 'Fink', 'Fia', '', 'S1')");
        d.sql("UPDATE Kurse SET KursWochenstdn = -1 WHERE KursNummer = 523");
        d.sql("UPDATE Kurse SET KursWochenstdn = -3 WHERE KursNummer = 511");
        d.sql("INSERT INTO Profile VALUES ('Q1', 'abc', 'Kunst', 'PKU', 'kun', '', '', '', '', '', '', '')");
    }
    const auto q = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(q);
    const ImportOberstufe::Ergebnis e = ImportOberstufe::importiere(*q, voll());
    QVERIFY(e.ok);
    QCOMPARE(e.schueler, 4);
    // The notice about the catalogue comes first and goes on with advice, so only its beginning is
    // compared; the other notices are compared in full.
    QVERIFY(e.hinweise.value(0).startsWith("Nicht im Fächerkatalog, daher in keine Fächerliste übernommen: Eng."));
    // The rejected rows are grouped by reason, students before profiles before courses, with the
    // offending value in brackets.
    QCOMPARE(e.hinweise.mid(1),
             (QStringList {"Nicht übernommen, weil ihre Schülernummer keine positive ganze Zahl ist: Eck, Eva (-3); "
                           "Fink, Fia (x).",
                           "Nicht übernommen, weil ihre Profilnummer keine positive ganze Zahl ist: Profile Pku (abc).",
                           "Nicht übernommen, weil ihre Wochenstunden keine ganze Zahl von 0 an sind: Spo VOLLEY (Kurs "
                           "511: -3); Bio (Kurs 523: -1)."}));
    QCOMPARE(Fixture::rows("SELECT ProfilKuerzel FROM Profile ORDER BY ProfilNummer"),
             (QList<QVariantList> {{"Pnw"}, {"pge"}}));
    // Base courses are left out by KursNr <> '0', because pge has a base course of kind P. AND
    // binds tighter than OR, so the last two conditions form one alternative.
    QCOMPARE(Fixture::count("Kurse", "KursNr <> '0' AND (KursStunden < 0 OR FachKuerzel = 'Bio' OR KursArt = 'P' AND "
                                     "FachKuerzel <> 'Pnw')"),
             0);
    // Of the two sports courses only 510 is left, 511 having been given negative hours.
    QCOMPARE(Fixture::count("Kurse", "KursArt = 'S' AND KursNr <> '0'"), 1);
    QCOMPARE(Fixture::count("Schueler", "Name IN ('Eck', 'Fink')"), 0);
}

void TestImportOberstufe::nummernReichenNicht()
{
    // The courses taken over would need numbers past the largest 64-bit
    // number: the whole import is refused.
    TestEnv env;
    // Two numbers are left above this one, far fewer than the courses a full import creates. The
    // shortage has to stop the import before anything is changed for good.
    Db::exec("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr) VALUES (?, 'X', 3, 'K', 'Deu', '1')",
             {std::numeric_limits<qint64>::max() - 2});
    const auto q = Geschwister::Datenbank::oeffne(sibling(env), Geschwisterschluessel);
    QVERIFY(q);
    const QStringList vorher = alles();
    QVERIFY(!ImportOberstufe::importiere(*q, voll()).ok);
    QCOMPARE(alles(), vorher);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Für die neuen Einträge reichen die Nummern (KursNummer) in der Tabelle Kurse nicht: Die höchste "
                          "gespeicherte Nummer ist zu groß. Es wurde nichts geändert. Bitte die Daten prüfen."});
}

void TestImportOberstufe::kuerzelWieImKatalog()
{
    // The sibling spells the catalogue's codes in other letter cases and
    // lists one it lacks: the year group holds the catalogue's spellings
    // (list, courses, profile and sport codes), the catalogue gets no
    // second entry of a code, and the code it lacks is left out, named
    // once in the closing message.
    TestEnv env;
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Mat", "Mathematik");
    Fixture::subject("Vol", "Volleyball", 7);
    Fixture::subject("Pnw", "Naturwissenschaft", 8);
    const QString pfad = sibling(env);
    {
        GeschwisterFixture::Datei d(pfad);
        // "Xyz" and "xyz" are one code in two spellings, so the closing message must name it once,
        // in the spelling met first.
        d.sql("UPDATE Jahrgaenge SET JahrgFaecher = 'deu, mat, Xyz, xyz' WHERE Jahrgang = 'Q1'");
        d.sql("UPDATE Profile SET ProfilKuerzel = 'pnw' WHERE ProfilNummer = 5");
        // The sports code is found through the course name, and the different letter case must
        // still lead to the catalogue's Vol.
        d.sql("UPDATE Kurse SET KursName = 'volleyball' WHERE KursNummer = 510");
    }
    const auto q = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(q);
    const ImportOberstufe::Ergebnis e = ImportOberstufe::importiere(*q, voll());
    QVERIFY(e.ok);
    QCOMPARE(Fixture::rows("SELECT JahrgFaecher, JahrgProfile, JahrgSport FROM Jahrgaenge WHERE Jahrgang = 'Q1'"),
             (QList<QVariantList> {{"Deu, Mat", "pge, Pnw, ", "Vol"}}));
    QCOMPARE(e.faecher.value_or("-"), QStringLiteral("Deu, Mat"));
    QCOMPARE(e.profile.value_or("-"), QStringLiteral("Pnw, pge"));
    QCOMPARE(Fixture::rows("SELECT ProfilKuerzel FROM Profile ORDER BY ProfilNummer"), (QList<QVariantList> {{"Pnw"}, {"pge"}}));
    // The sibling's 'DEU' and 'mat' add no second entry beside Deu and Mat; Bio, which was not
    // there before, is added.
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, Art FROM Faecher ORDER BY FachKuerzel"),
             (QList<QVariantList> {{"Bio", 3}, {"Deu", 3}, {"Mat", 3}, {"Pnw", 8}, {"Vol", 7}, {"pge", 8}}));
    QCOMPARE(Fixture::rows("SELECT DISTINCT Art, FachKuerzel FROM Kurse ORDER BY Art, FachKuerzel"),
             (QList<QVariantList> {{3, "Bio"}, {3, "Deu"}, {3, "Mat"}, {7, "Vol"}, {8, "Pnw"}, {8, "pge"}}));
    QCOMPARE(Fixture::rows("SELECT DISTINCT Fach FROM SchWahl_II ORDER BY Fach"), (QList<QVariantList> {{"Deu"}, {"Mat"}}));
    QCOMPARE(Fixture::rows("SELECT DISTINCT Art, Fach1 FROM SchWahl_I ORDER BY Art"),
             (QList<QVariantList> {{7, "Vol"}, {8, "Pnw"}}));
    QCOMPARE(e.hinweise, QStringList {"Nicht im Fächerkatalog, daher in keine Fächerliste übernommen: Xyz. "
                                      + Berichte::Fachnamen::eintragHinweis()});
}

void TestImportOberstufe::ohneListeDieVorlageImKatalog()
{
    // A year group the sibling keeps no list for starts as "neuer Jahrgang"
    // does: the template's codes the catalogue holds, in its spelling; the
    // ones it lacks named once.
    TestEnv env;
    Fixture::vorlagenImKatalog({"The", "Inf"});
    // The changed spelling shows where the list gets its codes from: it must contain "mpr" as in
    // the catalogue, not the template's "Mpr".
    Db::exec("UPDATE Faecher SET FachKuerzel = 'mpr' WHERE FachKuerzel = 'Mpr'");
    const QString pfad = sibling(env);
    {
        GeschwisterFixture::Datei d(pfad);
        // No year group has a row in the sibling any more, so there is no list to take over, while
        // its students and profiles are still there.
        d.sql("DELETE FROM Jahrgaenge");
    }
    const auto q = Geschwister::Datenbank::oeffne(pfad, Geschwisterschluessel);
    QVERIFY(q);
    ImportOberstufe::Auftrag a = voll();
    a.mitKursen = false;
    const ImportOberstufe::Ergebnis e = ImportOberstufe::importiere(*q, a);
    QVERIFY(e.ok);
    const QString liste = "Deu, Eng, Frz, Spa, Spn, Kun, Mus, mpr, Pgw, Geo, Ges, Wir, Rel, Phi, Päd, Mat, Bio, Che, Phy";
    QCOMPARE(Fixture::rows("SELECT JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q1'"), (QList<QVariantList> {{liste}}));
    QCOMPARE(e.faecher.value_or("-"), liste);
    // Neither the two missing codes nor the template's own spelling may reach the courses.
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel IN ('The', 'Inf', 'Mpr')"), 0);
    QCOMPARE(e.hinweise.value(0), "Nicht im Fächerkatalog, daher in keine Fächerliste übernommen: The, Inf. "
                                      + Berichte::Fachnamen::eintragHinweis());
}

QTEST_MAIN(TestImportOberstufe)
#include "tst_importoberstufe.moc"
