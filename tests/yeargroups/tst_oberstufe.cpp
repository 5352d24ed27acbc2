// Upper-secondary year groups without the window: what the window shows of
// a chosen one, the students' filter and editing, the code lists and their
// files, the phase changes, creating a year group, base courses and the
// check of the student file.
#include "support/TestEnv.h"

#include "app/Menus.h"
#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/globalsModule.h"
#include "common/text/TextUtil.h"
#include "yeargroups/JahrgangDaten.h"
#include "yeargroups/OberstufeDaten.h"
#include "yeargroups/SchuelerDaten.h"
#include "start/YearGroupChoice.h"
#include "support/Zufallsdatei.h"

#include <QtTest>

using namespace globalsModule;

// Exercises OberstufeDaten and SchuelerDaten directly on a database, with no window involved. Each
// test builds its year groups through Fixture, calls one or more functions and compares the stored
// rows, the dialog texts and, where it matters, the globals Jhrg, Stufe, art and the block counts.
// Tests of refused or failing changes take a snapshot first and expect the same one afterwards;
// the failure itself comes from a trigger that aborts a statement. The phase changes share the
// data set built by Phasen, whose second year group shows whether a change stays within the first.
class TestOberstufe : public QObject {
    Q_OBJECT
private slots:
    void lesen_data();
    void lesen();
    void schuelerFilter();
    void schuelerBearbeiten();
    void listenSpeichern_data();
    void listenSpeichern();
    void listenSpeichernFehlschlag();
    void kuerzellisteDateien_data();
    void kuerzellisteDateien();
    void kuerzellistenZufall();
    void zurStudienstufe();
    void zurStudienstufeAbgelehnt_data();
    void zurStudienstufeAbgelehnt();
    void vorstufeLoeschen();
    void vorstufeKorrigieren();
    void wechselTraegtFaecherliste_data();
    void wechselTraegtFaecherliste();
    void phasenwechselRolltZurueck_data();
    void phasenwechselRolltZurueck();
    void neuerJahrgang();
    void neuerJahrgangFehlschlagBehaeltAlten();
    void basiskurse();
    void schuelerdateiPruefen();
};

namespace {
// A statement of the table fails from now on: its changes are refused.
void sperreAenderungen(const QString &tabelle, const char *wann = "UPDATE")
{
    // SQLite runs such a trigger once per affected row, so a statement that matches no row still
    // succeeds, and a test must plant rows for the blocked step to fail. The text in wann goes
    // into the SQL as it is and must be UPDATE, INSERT or DELETE. Nothing drops the trigger again,
    // so the table stays blocked for the rest of the test.
    Db::exec(QStringLiteral("CREATE TRIGGER sperre_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                 .arg(tabelle, QLatin1String(wann)));
}

QStringList alles()
{
    // Each table's name precedes its rows, so the flat list still tells which table a row belongs
    // to. No year group is filtered out: a change to a foreign row makes two snapshots differ as
    // well.
    QStringList out;
    for (const char *t : {"Jahrgaenge", "Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II", "Profile", "Klassen"})
        out << QString::fromLatin1(t) << Fixture::snapshot(QString::fromLatin1(t));
    return out;
}

// Memberships whose course is gone.
int verwaisteMitgliedschaften()
{
    // Looks at all year groups and ignores the area, since a membership left behind by a removed
    // course is wrong wherever it lies.
    return Fixture::count("SchKurse", "KursNummer NOT IN (SELECT KursNummer FROM Kurse)");
}

// The area's list of the year group (the current one) as a window loads it.
QStringList bereich(int area, const QString &jahrgang = Jhrg) { return Jahrgang::laden(jahrgang).liste(area); }
} // namespace

void TestOberstufe::lesen_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<bool>("seki");
    QTest::addColumn<bool>("vorstufe");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("faecher"); // the list the window shows
    QTest::addColumn<int>("blockZahl");

    // The stage decides which column is shown: an introductory phase, in any spelling of its case,
    // takes JahrgVS and area 6, the main phase takes JahrgFaecher and area 3.
    QTest::newRow("Vorstufe") << "Vorstufe" << true << false << true << 6 << "Bio, Che" << 11;
    QTest::newRow("vorstufe") << "vorstufe" << true << false << true << 6 << "Bio, Che" << 11;
    // The stray commas and blanks come back untouched: reading hands over the text as stored and
    // does not tidy it.
    QTest::newRow("Studienstufe") << "Studienstufe" << true << false << false << 3 << ", Deu,, Eng ," << 11;
    QTest::newRow("leer") << "" << true << false << false << 3 << ", Deu,, Eng ," << 11;
    // A lower-secondary year group keeps the whole blocks of the blocking.
    QTest::newRow("07") << "07" << true << true << false << 6 << "Bio, Che" << 5;
    // Here J2 is asked for while only J1 exists. The test returns once it has seen that nothing
    // was found and no global moved, so the values for area, list and block count in this row are
    // not compared.
    QTest::newRow("fehlt") << "Vorstufe" << false << false << false << 8 << "" << 5;
}

void TestOberstufe::lesen()
{
    // What the window shows of a year group; the core chooses nothing and
    // shows nothing: the window makes it current.
    QFETCH(QString, stufe);
    QFETCH(bool, gefunden);
    QFETCH(bool, seki);
    QFETCH(bool, vorstufe);
    QFETCH(int, area);
    QFETCH(QString, faecher);
    QFETCH(int, blockZahl);
    TestEnv env;
    Fixture::yearGroup("J1", stufe,
                       {{"JahrgVS", "Bio, Che"}, {"JahrgFaecher", ", Deu,, Eng ,"}, {"JahrgSport", "Vol"},
                        {"JahrgProfile", "P1, P2"}, {"BlockZahl", 11}, {"BlockZahl4", 3}});
    Fixture::klasse("J1", "7a", "a");
    // The globals start with values other than the stored 11 and 3, so that both a premature and a
    // forgotten takeover would be noticed.
    BlockungsMethoden::BlockZahl() = 5;
    BlockungsMethoden::BlockZahl4() = 1;
    Jhrg = QStringLiteral("alt");
    Stufe = QStringLiteral("08");
    art = 8;

    const auto a = OberstufeDaten::lesen(gefunden ? "J1" : "J2");
    QCOMPARE(a.has_value(), gefunden);
    QCOMPARE(Jhrg, QStringLiteral("alt"));
    QCOMPARE(Stufe, QStringLiteral("08"));
    QCOMPARE(art, 8);
    QCOMPARE(BlockungsMethoden::BlockZahl(), 5);
    QVERIFY(env.dialogs.shown.isEmpty());
    // Without this return the lines below would dereference an empty optional.
    if (!gefunden)
        return;
    QVERIFY(a->wert == Jahrgang::laden("J1"));
    QCOMPARE(a->stufe, stufe); // whole
    QCOMPARE(a->seki, seki);
    QCOMPARE(a->vorstufe, vorstufe);
    QCOMPARE(a->faecher, faecher);
    QCOMPARE(a->art, area);
    QCOMPARE(a->nummer, qint64(1));
    QCOMPARE(a->sport, QStringLiteral("Vol"));
    QCOMPARE(a->profile, QStringLiteral("P1, P2"));

    // The window takes the block counts over when it chooses it.
    OberstufeDaten::blockZahlenUebernehmen(a->wert);
    // For the lower-secondary row 07 this is still the 5 from above, although 11 is stored.
    // BlockZahl4 is taken over in every case that gets here.
    QCOMPARE(BlockungsMethoden::BlockZahl(), blockZahl);
    QCOMPARE(BlockungsMethoden::BlockZahl4(), 3);
}

void TestOberstufe::schuelerFilter()
{
    TestEnv env;
    const qint64 koop = Fixture::student("Q1", "Koop", "Kai");
    const qint64 eigen = Fixture::student("Q1", "Eigen", "Eva");
    Fixture::student("Q1", "Ohne", "Olaf"); // Tutor NULL
    Fixture::student("Q2", "Fremd", "Fritz");
    // The tutor's text carries the distinction: a leading '*' puts the student under Koop, an
    // empty text under Eigene. Olaf's NULL is neither, so he appears under Alle alone.
    Db::exec("UPDATE Schueler SET Tutor = '*ABC' WHERE SchNummer = ?", {koop});
    Db::exec("UPDATE Schueler SET Tutor = '' WHERE SchNummer = ?", {eigen});
    auto namen = [](SchuelerDaten::Filter f) {
        QStringList out;
        for (const auto &s : SchuelerDaten::liste("Q1", f))
            out << s.name;
        return out;
    };
    QCOMPARE(namen(SchuelerDaten::Filter::Alle), (QStringList {"Eigen", "Koop", "Ohne"}));
    // Equal keys (Mueller An.. / Müller An..) keep the order of the query,
    // which sorts by the stored name.
    Fixture::student("Q1", "Müller", "Anna");
    Fixture::student("Q1", "Mueller", "Anita");
    // Müller was entered first but comes second: the keys are equal, and in the stored names a
    // plain u sorts before ü.
    QCOMPARE(namen(SchuelerDaten::Filter::Alle), (QStringList {"Eigen", "Koop", "Mueller", "Müller", "Ohne"}));
    QCOMPARE(namen(SchuelerDaten::Filter::Eigene), QStringList {"Eigen"});
    QCOMPARE(namen(SchuelerDaten::Filter::Koop), QStringList {"Koop"});
}

void TestOberstufe::schuelerBearbeiten()
{
    TestEnv env;
    // The largest number belongs to another year group: the next one follows it.
    Db::exec("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname) VALUES (57, 'Q2', 'Alt', 'Anna')");
    SchuelerDaten::Schueler s;
    s.name = " Neu ";
    s.vorname = "Nina";
    // The number is counted over all year groups, 57 + 1 = 58; counting within Q1 alone would give
    // a number that could collide with a student elsewhere.
    QCOMPARE(SchuelerDaten::neu("Q1", s).value_or(0), qint64(58));

    // The upper-secondary save keeps Status, writes only the fields
    // changed (a tutor renamed elsewhere stays) and refuses a student of
    // another year group.
    Db::exec("UPDATE Schueler SET Status = 'I', Tutor = 'AB' WHERE SchNummer = 58");
    // Taken while the tutor is still AB. The editor's AB below therefore counts as unchanged, and
    // the XY stored in between survives; only the class differs from the form and is written.
    const Db::Formular geladen = SchuelerDaten::formular("Q1", 58);
    Db::exec("UPDATE Schueler SET Tutor = 'XY' WHERE SchNummer = 58");
    s.nummer = 58;
    s.tutor = "AB";
    s.klasse = "S1";
    QVERIFY(SchuelerDaten::aendernOhneStatus("Q1", s, geladen));
    // s.name still has its blanks, " Neu ", but the stored name is the trimmed one.
    QCOMPARE(Fixture::rows("SELECT Name, Tutor, Klasse, Status, Jahrgang FROM Schueler WHERE SchNummer = 58"),
             (QList<QVariantList> {{"Neu", "XY", "S1", "I", "Q1"}}));
    s.nummer = 57;
    const QStringList vorher = Fixture::snapshot("Schueler");
    // Student 57 exists, but in Q2. Seen from Q1 he is treated like a deleted one, and the
    // snapshot shows that his row was not touched.
    QVERIFY(!SchuelerDaten::aendernOhneStatus("Q1", s, SchuelerDaten::formular("Q1", 57)));
    QCOMPARE(env.dialogs.texts(), QStringList {"Inzwischen wurde an anderer Stelle gelöscht: der Schüler Nr. 57. Es wurde nichts "
                                               "gespeichert. Bitte das Fenster schließen und neu öffnen."});
    QCOMPARE(Fixture::snapshot("Schueler"), vorher);

    // Deleting within a year group: its memberships and choices go, the
    // course size follows, another year group's rows of the number stay.
    const qint64 k = Fixture::course("Q1", 3, "Deu", "0", "K");
    Fixture::membership(58, k, "Q1", 3);
    Fixture::choiceII("Q1", 58, "Deu", "3", "K");
    Fixture::choiceI("Q1", 58, 7, {"Vol"});
    Fixture::choiceI("Q2", 58, 7, {"Vol"});
    QVERIFY(SchuelerDaten::loeschen({58}, "Q1"));
    QCOMPARE(Fixture::count("Schueler", "SchNummer = 58"), 0);
    // Counts cannot be negative, so a sum of 0 proves both tables empty.
    QCOMPARE(Fixture::count("SchKurse") + Fixture::count("SchWahl_II"), 0);
    QCOMPARE(Fixture::rows("SELECT Jahrgang FROM SchWahl_I"), QList<QVariantList> {{"Q2"}});
    // The course itself stays; its stored size has to follow the removed membership.
    QCOMPARE(Fixture::rows("SELECT KursSchZ FROM Kurse"), QList<QVariantList> {{0}});
}

void TestOberstufe::listenSpeichern_data()
{
    QTest::addColumn<bool>("seki");
    QTest::addColumn<bool>("vs");
    QTest::addColumn<QStringList>("zeile"); // Stufe, JahrgFaecher, JahrgVS, JahrgSport, JahrgProfile
    QTest::addColumn<int>("area");

    const QString liste = "Deu, Eng, Mat,";
    // The same typed list lands in a different column per row: JahrgFaecher for the main phase,
    // JahrgVS for the other two. The "alt-" values mark columns that must be left alone, such as
    // the profiles of an introductory phase.
    QTest::newRow("Studienstufe") << false << false
                                  << QStringList {"Studienstufe", liste, "alt-vs", "Vol", "P1"} << 3;
    QTest::newRow("Vorstufe") << false << true << QStringList {"Vorstufe", "alt-f", liste, "Vol", "alt-p"} << 6;
    // A lower-secondary year group: only the list it shows, JahrgVS.
    QTest::newRow("SEK I") << true << false << QStringList {"07", "alt-f", liste, "alt-s", "alt-p"} << 6;
}

void TestOberstufe::listenSpeichern()
{
    QFETCH(bool, seki);
    QFETCH(bool, vs);
    QFETCH(QStringList, zeile);
    QFETCH(int, area);
    TestEnv env;
    // The row starts as Studienstufe even when vs is set, so the expected "Vorstufe" also shows
    // that saving writes the stage. A lower-secondary year group keeps its "07".
    Fixture::yearGroup("Q1", seki ? "07" : "Studienstufe",
                       {{"JahrgFaecher", "alt-f"}, {"JahrgVS", "alt-vs"}, {"JahrgSport", "alt-s"}, {"JahrgProfile", "alt-p"}});
    Fixture::yearGroup("Q2", "Studienstufe");
    OberstufeDaten::Listen l {"  ,, Deu, Eng, Mat,\n", " Vol ", "P1"};
    QVERIFY(OberstufeDaten::listenSpeichern("Q1", seki, vs, l, {}));
    // The call changes l itself: leading blanks and commas and the closing line feed are cut off,
    // the comma at the end stays. The caller thus holds the same text as the database.
    QCOMPARE(l.faecher, QStringLiteral("Deu, Eng, Mat,"));
    QCOMPARE(Fixture::rows("SELECT Stufe, JahrgFaecher, JahrgVS, JahrgSport, JahrgProfile FROM Jahrgaenge "
                           "WHERE Jahrgang = 'Q1'")
                 .value(0),
             QVariantList(zeile.begin(), zeile.end()));
    // Splitting the stored text drops the empty piece behind the last comma, which leaves three
    // codes.
    QCOMPARE(bereich(area, "Q1"), (QStringList {"Deu", "Eng", "Mat"}));
    // Area 7 is the sport list. A lower-secondary save does not write it, so the typed "Vol" is
    // ignored there.
    QCOMPARE(bereich(7, "Q1"), seki ? QStringList {"alt-s"} : QStringList {"Vol"});
    QCOMPARE(Fixture::count("Jahrgaenge", "Jahrgang = 'Q2' AND JahrgFaecher IS NULL"), 1);
}

void TestOberstufe::listenSpeichernFehlschlag()
{
    // A refused write changes neither the row nor the lists.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Bio"}});
    sperreAenderungen("Jahrgaenge");
    OberstufeDaten::Listen l {"Deu, Eng", "", ""};
    // The year group exists and its row would be updated, so the trigger fires and the database
    // error is what gets reported.
    QVERIFY(!OberstufeDaten::listenSpeichern("Q1", false, false, l, {}));
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    QCOMPARE(bereich(3, "Q1"), QStringList {"Bio"});
    QCOMPARE(l.faecher, QStringLiteral("Deu, Eng"));
    // A year group without a row is refused, not saved into nothing.
    QVERIFY(!OberstufeDaten::listenSpeichern("fehlt", false, false, l, {}));
    QVERIFY(env.dialogs.lastText().startsWith("Den Jahrgang fehlt gibt es nicht"));
    QCOMPARE(bereich(3, "Q1"), QStringList {"Bio"});
}

void TestOberstufe::kuerzellisteDateien_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("liste");
    // The enum is passed as int, which QTest can store in a column without a metatype declaration.
    QTest::newRow("Fach") << "FachkürzellisteOSt.txt" << int(OberstufeDaten::Liste::Faecher);
    QTest::newRow("Sport") << "SportkürzellisteOSt.txt" << int(OberstufeDaten::Liste::Sport);
    QTest::newRow("Profil") << "ProfilkürzellisteOSt.txt" << int(OberstufeDaten::Liste::Profile);
    QTest::newRow("klein") << "meine sport-liste.txt" << int(OberstufeDaten::Liste::Sport);
    QTest::newRow("profil klein") << "profil.txt" << int(OberstufeDaten::Liste::Profile);
    // With both words in the name Sport wins, although Profil stands first.
    QTest::newRow("beides") << "ProfilSport.txt" << int(OberstufeDaten::Liste::Sport);
    QTest::newRow("keins") << "Liste.txt" << int(OberstufeDaten::Liste::Faecher);
    // Only the file's name counts, not its folder.
    QTest::newRow("Ordner") << "Sport/Liste.txt" << int(OberstufeDaten::Liste::Faecher);
}

void TestOberstufe::kuerzellisteDateien()
{
    QFETCH(QString, datei);
    QFETCH(int, liste);
    TestEnv env(false);
    const QString pfad = QDir(env.root()).filePath(datei);
    // Needed for the row with a folder in its name, as writing a file does not create the
    // directory; for the other rows the path exists already and the call does nothing.
    QDir().mkpath(QFileInfo(pfad).path());
    QCOMPARE(int(OberstufeDaten::listeDerDatei(pfad)), liste);

    // Round trip: the field's text in UTF-8 with a line feed; a field
    // holding a line break reads back whole, its second line too.
    QCOMPARE(OberstufeDaten::dateiSchreiben(pfad, "Deu, Päd,\nzweite"), QString());
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The literal is split after \xA4 because a hex escape takes in every hex digit that follows,
    // and the d of "Päd" would be read as part of it. The bytes C3 A4 are ä in UTF-8.
    QCOMPARE(f.readAll(), QByteArray("Deu, P\xC3\xA4" "d,\nzweite\n"));
    f.close();
    QCOMPARE(OberstufeDaten::listendatei(pfad).text, QStringLiteral("Deu, Päd,\nzweite"));
    // An empty area writes a line feed alone; it reads as empty.
    QCOMPARE(OberstufeDaten::dateiSchreiben(pfad, ""), QString());
    QCOMPARE(OberstufeDaten::listendatei(pfad).text, QString());
    QVERIFY(OberstufeDaten::listendatei(pfad + ".fehlt").fehler.contains(".fehlt"));
}

namespace {
// A year group with rows in the areas 1, 3, 6, 7 and 8.
struct Phasen {
    // The digit in a course's name is its area. "basis" marks a course with the number "0", "kurs"
    // a numbered one, and "platziert" one that already has a block; ea3 has a block too.
    qint64 s1 = 0, s2 = 0;
    qint64 basis3 = 0, kurs3 = 0, ea3 = 0, basis6 = 0, kurs6 = 0, kurs6platziert = 0, kurs1 = 0, sport = 0,
           profil = 0, kurs3platziert = 0;
    explicit Phasen(const QString &stufe)
    {
        Fixture::yearGroup("Q1", stufe);
        Fixture::yearGroup("Q2", "Vorstufe");
        s1 = Fixture::student("Q1", "Abel", "Anna");
        s2 = Fixture::student("Q1", "Berg", "Ben");
        basis3 = Fixture::course("Q1", 3, "Deu", "0", "K");
        kurs3 = Fixture::course("Q1", 3, "Deu", "1", "K");
        ea3 = Fixture::course("Q1", 3, "Mat", "1", "eA", 2);
        kurs3platziert = Fixture::course("Q1", 3, "Bio", "1", "K", 4);
        basis6 = Fixture::course("Q1", 6, "Eng", "0", "K");
        kurs6 = Fixture::course("Q1", 6, "Eng", "1", "K");
        kurs6platziert = Fixture::course("Q1", 6, "Eng", "2", "K", 3);
        kurs1 = Fixture::course("Q1", 1, "Fra", "1", "WP12");
        sport = Fixture::course("Q1", 7, "Vol", "1", "S");
        profil = Fixture::course("Q1", 8, "P1", "1", "P");
        // The membership takes over the area stored with the course. Student s1 sits in the
        // numbered courses, s2 in the two base courses, so the tests can tell what happens to
        // either kind.
        for (qint64 k : {kurs3, ea3, kurs6, kurs1, sport, profil})
            Fixture::membership(s1, k, "Q1", Db::scalar("SELECT Art FROM Kurse WHERE KursNummer = ?", {k}).toInt());
        Fixture::membership(s2, basis3, "Q1", 3);
        Fixture::membership(s2, basis6, "Q1", 6);
        // A membership whose area differs from its course's.
        Fixture::membership(s2, kurs3, "Q1", 6);
        Fixture::choiceII("Q1", s1, "Deu", "3", "K");
        Fixture::choiceII("Q1", s1, "Eng", "6", "K");
        Fixture::choiceII("Q1", s2, "Fra", "1", "K");
        // Another year group is never touched.
        const qint64 fremd = Fixture::course("Q2", 6, "Eng", "1", "K");
        Fixture::membership(Fixture::student("Q2", "Cohn", "Carl"), fremd, "Q2", 6);
        Fixture::choiceII("Q2", 99, "Eng", "6", "K");
    }
    // Row counts of Q2 per table, taken before and after a change, reveal rows that were removed
    // or added there.
    static QStringList fremde()
    {
        QStringList out;
        for (const char *t : {"Kurse", "SchKurse", "SchWahl_II"})
            out << Fixture::rows(QStringLiteral("SELECT count(*) FROM %1 WHERE Jahrgang = 'Q2'").arg(QLatin1String(t)))
                       .value(0)
                       .value(0)
                       .toString();
        return out;
    }
};

QList<QVariantList> kurse()
{
    // Phasen keeps the numbers of its courses, so expected lists are written with its fields in
    // the order of creation.
    return Fixture::rows("SELECT KursNummer, Art FROM Kurse WHERE Jahrgang = 'Q1' ORDER BY KursNummer");
}
QList<QVariantList> mitglieder()
{
    return Fixture::rows("SELECT SchNummer, KursNummer, Art FROM SchKurse WHERE Jahrgang = 'Q1' ORDER BY SchNummer, KursNummer");
}
QList<QVariantList> wahlen()
{
    return Fixture::rows("SELECT SchNummer, Fach, Art FROM SchWahl_II WHERE Jahrgang = 'Q1' ORDER BY SchNummer, Fach");
}
} // namespace

void TestOberstufe::zurStudienstufe()
{
    TestEnv env;
    Phasen p("Vorstufe");
    const QStringList fremd = Phasen::fremde();
    // The old area 3 has to be cleared before area 6 takes its place; in the other order the moved
    // rows could no longer be told from the ones to delete.
    QVERIFY(OberstufeDaten::zurStudienstufe("Q1"));
    QCOMPARE(Fixture::rows("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q1'"), QList<QVariantList> {{"Studienstufe"}});
    // Area 3 holds exactly the former area 6; areas 1, 7, 8 stay.
    QCOMPARE(kurse(), (QList<QVariantList> {{p.basis6, 3}, {p.kurs6, 3}, {p.kurs6platziert, 3}, {p.kurs1, 1},
                                            {p.sport, 7}, {p.profil, 8}}));
    // Student s2's membership in kurs3 carries area 6 although the course belongs to area 3. It
    // has to go with its course; moved along by its area alone it would point to a course that no
    // longer exists.
    QCOMPARE(mitglieder(), (QList<QVariantList> {{p.s1, p.kurs6, 3}, {p.s1, p.kurs1, 1}, {p.s1, p.sport, 7},
                                                 {p.s1, p.profil, 8}, {p.s2, p.basis6, 3}}));
    // Of s1's choices the Deu of area 3 is gone and the Eng of area 6 is now in area 3. The choice
    // of area 1 is not part of the change.
    QCOMPARE(wahlen(), (QList<QVariantList> {{p.s1, "Eng", "3"}, {p.s2, "Fra", "1"}}));
    QCOMPARE(verwaisteMitgliedschaften(), 0);
    QCOMPARE(Phasen::fremde(), fremd);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestOberstufe::zurStudienstufeAbgelehnt_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    // The odd spelling shows that the stage is recognised regardless of case.
    QTest::newRow("schon Studienstufe") << "studienSTUFE" << "Q1"
                                        << "Abbruch: Der Jahrgang Q1 ist schon für die Studienstufe eingerichtet.";
    QTest::newRow("ohne Zeile") << "Vorstufe" << "Q9"
                                << "Abbruch: Den Jahrgang Q9 gibt es nicht. Bitte den Jahrgang in der Liste auswählen.";
}

void TestOberstufe::zurStudienstufeAbgelehnt()
{
    QFETCH(QString, stufe);
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    TestEnv env;
    Phasen p(stufe);
    // For Q9 these are course rows without a year group, which must not be converted on the way to
    // the refusal. In the other case the row simply joins those of Q1.
    Fixture::course(name, 6, "Eng", "0", "K"); // rows under a name without a year group
    const QStringList vorher = alles();
    QVERIFY(!OberstufeDaten::zurStudienstufe(name));
    QCOMPARE(env.dialogs.texts(), QStringList {meldung});
    QCOMPARE(alles(), vorher);
}

void TestOberstufe::vorstufeLoeschen()
{
    TestEnv env;
    Phasen p("Studienstufe");
    const QStringList fremd = Phasen::fremde();
    // Removes area 6 without moving anything, so area 3 and the stage stay as they are.
    QVERIFY(OberstufeDaten::vorstufeLoeschen("Q1"));
    QCOMPARE(kurse(), (QList<QVariantList> {{p.basis3, 3}, {p.kurs3, 3}, {p.ea3, 3}, {p.kurs3platziert, 3},
                                            {p.kurs1, 1}, {p.sport, 7}, {p.profil, 8}}));
    // Student s2 loses the membership in kurs3 although that course stays, because the row itself
    // carries area 6. Here the area of the membership decides, not the one of its course.
    QCOMPARE(mitglieder(), (QList<QVariantList> {{p.s1, p.kurs3, 3}, {p.s1, p.ea3, 3}, {p.s1, p.kurs1, 1},
                                                 {p.s1, p.sport, 7}, {p.s1, p.profil, 8}, {p.s2, p.basis3, 3}}));
    QCOMPARE(wahlen(), (QList<QVariantList> {{p.s1, "Deu", "3"}, {p.s2, "Fra", "1"}}));
    QCOMPARE(Fixture::rows("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q1'"), QList<QVariantList> {{"Studienstufe"}});
    QCOMPARE(verwaisteMitgliedschaften(), 0);
    QCOMPARE(Phasen::fremde(), fremd);
}

void TestOberstufe::vorstufeKorrigieren()
{
    TestEnv env;
    Phasen p("Studienstufe");
    const QStringList fremd = Phasen::fremde();
    QVERIFY(OberstufeDaten::vorstufeKorrigieren("Q1"));
    QCOMPARE(Fixture::rows("SELECT Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q1'"), QList<QVariantList> {{"Vorstufe"}});
    // Unplaced numbered courses of areas 3 and 1 go (kurs3, kurs1), the
    // placed ones and every base, sport and profile course stay; the eA
    // course goes although placed.
    QCOMPARE(kurse(), (QList<QVariantList> {{p.basis3, 6}, {p.kurs3platziert, 6}, {p.basis6, 6}, {p.kurs6, 6},
                                            {p.kurs6platziert, 6}, {p.sport, 7}, {p.profil, 8}}));
    // Memberships follow their courses: s1 loses kurs3, ea3 and kurs1, s2 loses kurs3. The base
    // course basis3 moves to area 6 and takes s2 along.
    QCOMPARE(mitglieder(), (QList<QVariantList> {{p.s1, p.kurs6, 6}, {p.s1, p.sport, 7}, {p.s1, p.profil, 8},
                                                 {p.s2, p.basis3, 6}, {p.s2, p.basis6, 6}}));
    // Choices are converted, not deleted: Deu comes from area 3 and Fra from area 1, even though
    // the courses kurs3 and kurs1 are gone.
    QCOMPARE(wahlen(), (QList<QVariantList> {{p.s1, "Deu", "6"}, {p.s1, "Eng", "6"}, {p.s2, "Fra", "6"}}));
    QCOMPARE(verwaisteMitgliedschaften(), 0);
    QCOMPARE(Phasen::fremde(), fremd);
    // A second run changes nothing.
    const QStringList einmal = alles();
    // Unlike zurStudienstufe, this call accepts a year group that is already in the target stage;
    // areas 1 and 3 are empty by now, so nothing is left to convert.
    QVERIFY(OberstufeDaten::vorstufeKorrigieren("Q1"));
    QCOMPARE(alles(), einmal);
}

void TestOberstufe::wechselTraegtFaecherliste_data()
{
    QTest::addColumn<bool>("zurStudienstufe");
    QTest::addColumn<QString>("vs");
    QTest::addColumn<QString>("faecher");
    QTest::addColumn<QString>("vsDanach");
    QTest::addColumn<QString>("faecherDanach");
    // The list of the stage being left is merged into that of the new stage and stays unchanged
    // itself. An empty target simply receives the whole list.
    QTest::newRow("zur Studienstufe, ihre Liste leer") << true << "Deu, Mat, Bio" << "" << "Deu, Mat, Bio"
                                                       << "Deu, Mat, Bio";
    // "Mat" is already there as "mat", so only Deu and Bio are appended, and the existing entry
    // keeps its spelling.
    QTest::newRow("zur Studienstufe, eigene Einträge bleiben") << true << "Deu, Mat, Bio" << "Phy, mat"
                                                               << "Deu, Mat, Bio" << "Phy, mat, Deu, Bio";
    // Both codes are present, only in another order and with other blanks. Nothing is appended,
    // and the text is not reformatted either.
    QTest::newRow("zur Studienstufe, nichts fehlt") << true << "Deu,Mat" << "Mat,  Deu" << "Deu,Mat" << "Mat,  Deu";
    // In this direction the target is JahrgVS: it starts as "Deu" and gains Mat and Phy from
    // JahrgFaecher.
    QTest::newRow("korrigieren") << false << "Deu" << "Deu, Mat, Phy" << "Deu, Mat, Phy" << "Deu, Mat, Phy";
    QTest::newRow("korrigieren, Liste der Studienstufe leer") << false << "Deu" << "" << "Deu" << "";
}

void TestOberstufe::wechselTraegtFaecherliste()
{
    // The new stage's list holds every subject of the rows the turn
    // converts, its own entries first.
    QFETCH(bool, zurStudienstufe);
    QFETCH(QString, vs);
    QFETCH(QString, faecher);
    QFETCH(QString, vsDanach);
    QFETCH(QString, faecherDanach);
    TestEnv env;
    Fixture::yearGroup("Q1", zurStudienstufe ? "Vorstufe" : "Studienstufe", {{"JahrgVS", vs}, {"JahrgFaecher", faecher}});
    Fixture::yearGroup("Q2", "Vorstufe", {{"JahrgVS", "Eng"}});
    // Keeps the snapshot entries that contain "Q2", so the expected change to Q1 does not disturb
    // the comparison.
    const QStringList q2 = Fixture::snapshot("Jahrgaenge").filter("Q2");
    QVERIFY(zurStudienstufe ? OberstufeDaten::zurStudienstufe("Q1") : OberstufeDaten::vorstufeKorrigieren("Q1"));
    QCOMPARE(Fixture::rows("SELECT JahrgVS, JahrgFaecher FROM Jahrgaenge WHERE Jahrgang = 'Q1'"),
             (QList<QVariantList> {{vsDanach, faecherDanach}}));
    QCOMPARE(Fixture::snapshot("Jahrgaenge").filter("Q2"), q2);
    QVERIFY(env.dialogs.shown.isEmpty());

    // A list that cannot be written undoes the whole turn.
    Fixture::yearGroup("Q3", zurStudienstufe ? "Vorstufe" : "Studienstufe", {{"JahrgVS", "Deu"}, {"JahrgFaecher", "Mat"}});
    // A course in the area being left, so that a conversion which was not undone would show in the
    // snapshot.
    Fixture::course("Q3", zurStudienstufe ? 6 : 3, "Deu", "1", "K");
    // Fires only for statements that set one of the two list columns; an UPDATE of Stufe alone
    // still passes.
    Db::exec("CREATE TRIGGER sperre BEFORE UPDATE OF JahrgVS, JahrgFaecher ON Jahrgaenge BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const QStringList vorher = alles();
    QVERIFY(!(zurStudienstufe ? OberstufeDaten::zurStudienstufe("Q3") : OberstufeDaten::vorstufeKorrigieren("Q3")));
    QCOMPARE(alles(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestOberstufe::phasenwechselRolltZurueck_data()
{
    QTest::addColumn<int>("wechsel");
    QTest::newRow("Vorstufe -> Studienstufe") << 0;
    QTest::newRow("Vorstufe löschen") << 1;
    QTest::newRow("Vorstufe korrigieren") << 2;
}

void TestOberstufe::phasenwechselRolltZurueck()
{
    // The last step fails: everything of the change is undone.
    QFETCH(int, wechsel);
    TestEnv env;
    Phasen p("Vorstufe");
    // Deleting the introductory phase only removes choices, so DELETE has to be blocked there; the
    // other two changes rewrite the area of the choices that remain. Phasen supplies choices in
    // areas 3 and 6, so the trigger has a row to fire on in each case.
    sperreAenderungen("SchWahl_II", wechsel == 1 ? "DELETE" : "UPDATE");
    const QStringList vorher = alles();
    const bool ok = wechsel == 0   ? OberstufeDaten::zurStudienstufe("Q1")
                    : wechsel == 1 ? OberstufeDaten::vorstufeLoeschen("Q1")
                                   : OberstufeDaten::vorstufeKorrigieren("Q1");
    QVERIFY(!ok);
    QCOMPARE(alles(), vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestOberstufe::neuerJahrgang()
{
    TestEnv env;
    Fixture::vorlagenImKatalog();
    Fixture::yearGroup("Alt", "Studienstufe");
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgSport", "Vol"}});
    Fixture::klasse("Q1", "S1", "a");
    const qint64 s = Fixture::student("Q1", "Abel", "Anna");
    Fixture::membership(s, Fixture::course("Q1", 3, "Deu", "0", "K"), "Q1", 3);
    Fixture::choiceI("Q1", s, 7, {"Vol"});
    Fixture::choiceII("Q1", s, "Deu", "3", "K");
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName) VALUES (1, 'Q1', 'P')");

    // The start window's choice stays until the user chooses.
    JahrgangWaehlen(QStringLiteral("Alt"));
    art = 8;
    // The name Q1 is taken already: its old rows are removed and a fresh year group is set up in
    // their place. The counts below run without a condition, as all planted rows of these tables
    // belong to Q1.
    QVERIFY(OberstufeDaten::neuerJahrgang("Q1", false));
    for (const char *t : {"Schueler", "Kurse", "SchKurse", "SchWahl_I", "SchWahl_II", "Profile"})
        QCOMPARE(Fixture::count(t), 0);
    QCOMPARE(Fixture::count("Klassen"), 1); // the classes stay with the name
    // IFNULL turns NULL into "-", which keeps a column that was never filled apart from one
    // holding an empty text. The old sport list "Vol" must not survive. Number 2 follows the 1 of
    // Alt, the only year group left after the removal.
    QCOMPARE(Fixture::rows("SELECT JahrgNummer, BlockZahl, JahrgFaecher, IFNULL(JahrgVS, '-'), IFNULL(JahrgSport, '-'), "
                           "Stufe FROM Jahrgaenge WHERE Jahrgang = 'Q1'"),
             (QList<QVariantList> {{2, 13, OberstufeDaten::standardFaecher(), "-", "-", "Studienstufe"}}));
    QCOMPARE(art, 8);
    QCOMPARE(Jhrg, QStringLiteral("Alt"));
    QCOMPARE(Stufe, QStringLiteral("Studienstufe"));
    // The standard list has to split into 21 codes; the sixteenth, with its umlaut, shows that the
    // text survived the database unharmed.
    QCOMPARE(bereich(3, "Q1").size(), 21);
    QCOMPARE(bereich(3, "Q1").at(15), QStringLiteral("Päd"));

    // The introductory phase gets its list where it shows it: JahrgVS, area 6.
    QVERIFY(OberstufeDaten::neuerJahrgang(" V 1", true));
    QCOMPARE(Fixture::rows("SELECT JahrgNummer, IFNULL(JahrgFaecher, '-'), JahrgVS, Stufe FROM Jahrgaenge "
                           "WHERE Jahrgang = ' V 1'"),
             (QList<QVariantList> {{3, "-", OberstufeDaten::standardFaecher(), "Vorstufe"}}));
    QCOMPARE(art, 8);
    QCOMPARE(Jhrg, QStringLiteral("Alt"));
    QCOMPARE(bereich(6, " V 1").size(), 21);
    QVERIFY(!globalsModule::vorstuf);
}

void TestOberstufe::neuerJahrgangFehlschlagBehaeltAlten()
{
    // The insertion fails after the removal: the old year group is back whole.
    TestEnv env;
    Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Bio"}});
    const qint64 s = Fixture::student("Q1", "Abel", "Anna");
    Fixture::membership(s, Fixture::course("Q1", 3, "Bio", "0", "K"), "Q1", 3);
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilName) VALUES (1, 'Q1', 'P')");
    // Only INSERT is blocked, so the removal of the old rows goes through first and has to be
    // rolled back.
    sperreAenderungen("Jahrgaenge", "INSERT");
    const QStringList vorher = alles();
    art = 8;
    QVERIFY(!OberstufeDaten::neuerJahrgang("Q1", false));
    // The snapshot covers the student, the course, the membership and the profile as well as the
    // row of the year group.
    QCOMPARE(alles(), vorher);
    QCOMPARE(art, 8);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestOberstufe::basiskurse()
{
    TestEnv env;
    // Present: Mat has a numbered eA course only; Phy a profile course.
    Fixture::course("Q1", 3, "Mat", "2", "eA");
    Fixture::course("Q1", 8, "Phy", "1", "P");
    // The greatest number belongs to another year group.
    Db::exec("INSERT INTO Kurse (KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr) VALUES (120, 'Q0', 3, 'K', 'X', '0')");

    // A subject gets an eA and a K base course unless one is there. Mat's numbered eA course
    // counts, so only K is made; Phy's profile course replaces the K course, so only eA is made.
    // Bio appears in both lists but gets no sport course. Codes are stored as typed, hence "deu".
    // The numbers go on from 120, that of Q0.
    QVERIFY(OberstufeDaten::basiskursePruefen("Q1", {"deu", "Bio", "Mat", "Phy"}, {"Vol", "Bio"}));
    QCOMPARE(Fixture::rows("SELECT KursNummer, Art, KursArt, FachKuerzel, KursNr, KursStunden, KursSchZ, Blocknummer "
                           "FROM Kurse WHERE KursNummer > 120 ORDER BY KursNummer"),
             (QList<QVariantList> {{121, 3, "eA", "deu", "0", 4, 0, 0},
                                   {122, 3, "K", "deu", "0", 4, 0, 0},
                                   {123, 3, "eA", "Bio", "0", 4, 0, 0},
                                   {124, 3, "K", "Bio", "0", 2, 0, 0},
                                   {125, 3, "K", "Mat", "0", 4, 0, 0},
                                   {126, 3, "eA", "Phy", "0", 4, 0, 0},
                                   {127, 7, "S", "Vol", "0", 2, 0, 0}}));
    // One dialog per new course, in the order of their numbers; the course type K is called gA in
    // the text.
    QCOMPARE(env.dialogs.texts(),
             (QStringList {"Neues Fach (eA): deu", "Neues Fach (gA): deu", "Neues Fach (eA): Bio", "Neues Fach (gA): Bio",
                           "Neues Fach (gA): Mat", "Neues Fach (eA): Phy", "Neues Sportfach: Vol"}));
    env.dialogs.clear();
    QVERIFY(OberstufeDaten::basiskursePruefen("Q1", {"deu", "Bio", "Mat", "Phy"}, {"Vol", "Bio"}));
    QVERIFY(env.dialogs.shown.isEmpty());
    // Two courses planted for Q1, one for Q0 and the seven made in the first run.
    QCOMPARE(Fixture::count("Kurse"), 10);

    // Two courses to make, one number left: refused, nothing made.
    Db::exec("UPDATE Kurse SET KursNummer = ? WHERE KursNummer = 120", {std::numeric_limits<qint64>::max() - 1});
    env.dialogs.clear();
    QVERIFY(!OberstufeDaten::basiskursePruefen("Q1", {"Che"}, {}));
    // Not even the one course for which a number was left has been kept.
    QCOMPARE(Fixture::count("Kurse"), 10);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Für die neuen Einträge reichen die Nummern (KursNummer)"));

    // A failing insertion leaves no course of the run and announces none.
    env.dialogs.clear();
    sperreAenderungen("Kurse", "INSERT");
    QVERIFY(!OberstufeDaten::basiskursePruefen("Q1", {"Che"}, {}));
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestOberstufe::schuelerdateiPruefen()
{
    TestEnv env;
    const qint64 a = Fixture::student("Q1", "Abel", "Anna");
    const qint64 namenlos = Fixture::student("Q2", "", "Nina");
    Fixture::student("Q1", "  ", "Nele"); // blanks alone are no surname either
    const qint64 fremd = Fixture::student("Q2", "Fremd", "Fritz");
    const qint64 k = Fixture::course("Q2", 3, "Deu", "0", "K");
    Fixture::membership(namenlos, k, "Q2", 3);
    Fixture::membership(fremd, k, "Q2", 3);
    Fixture::choiceI("Q2", namenlos, 7, {"Vol"});
    Fixture::choiceII("Q2", namenlos, "Deu", "3", "K");
    Fixture::choiceI("Q1", a, 7, {"Vol"});
    Fixture::choiceI("Q1", 77, 7, {"Vol"}); // no student 77 anywhere
    Fixture::choiceI("Q3", 77, 8, {"P1"});
    Fixture::choiceI("Q1", fremd, 8, {"P1"}); // the student lives in Q2

    // Although Q1 is passed, the check covers every year group: the nameless student of Q2 goes,
    // and so does the choice of number 77 under Q3.
    QVERIFY(OberstufeDaten::schuelerdateiPruefen("Q1"));
    // The choice under Q1 made by a student of Q2 stays: what counts is that a student with that
    // number exists, not in which year group. The nameless student's own choice has gone with him.
    QCOMPARE(Fixture::rows("SELECT Jahrgang, SchNummer FROM SchWahl_I ORDER BY Jahrgang, SchNummer"),
             (QList<QVariantList> {{"Q1", a}, {"Q1", fremd}}));
    QCOMPARE(Fixture::rows("SELECT Name FROM Schueler ORDER BY Name"), (QList<QVariantList> {{"Abel"}, {"Fremd"}}));
    // The nameless student took his memberships and choices along.
    QCOMPARE(Fixture::rows("SELECT SchNummer FROM SchKurse"), QList<QVariantList> {{fremd}});
    QCOMPARE(Fixture::count("SchWahl_II"), 0);
    // The course had two members, and its size must be counted again after one of them was
    // removed, even though it belongs to Q2.
    QCOMPARE(Fixture::rows("SELECT KursSchZ FROM Kurse"), QList<QVariantList> {{1}});
}

void TestOberstufe::kuerzellistenZufall()
{
    // Whatever a list field holds (blanks, commas, line breaks, empty
    // lines between) is what "lesen" puts back into it.
    TestEnv env(false);
    const QString pfad = QDir(env.root()).filePath("FachkürzellisteOSt.txt");
    // Fixed seeds make the texts the same in every run, so a failure can be repeated.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Zufallsdatei::Zufall z(seed);
        QStringList teile;
        // Between 1 and 30 pieces, each a code or nothing followed by a separator; an empty code
        // next to a line break gives the empty lines in between.
        for (int k = z.zahl(1, 30); k > 0; --k)
            teile << z.umrandet(z.eines({"Deu", "Päd", "Mat", "Eng", ""})) + z.eines({",", ", ", ",\n", "\n", ",\n\n"});
        // Trimmed before writing, because the file gets a line feed at its end that reading takes
        // off again; the round trip is promised for texts without blanks or line breaks at their
        // ends.
        const QString text = teile.join(QString()).trimmed();
        QCOMPARE(OberstufeDaten::dateiSchreiben(pfad, text), QString());
        QCOMPARE(OberstufeDaten::listendatei(pfad).text, text);
    }
}

// Q_OBJECT is used in a .cpp file here, so the code moc generates has to be included after the
// class, at the end of the file.
QTEST_MAIN(TestOberstufe)
#include "tst_oberstufe.moc"
