// The A1/A2 course lists without their window: the subject choice, the
// page of six lists, the rows and their order, and the moves.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Lookups.h"
#include "lists/AKurslisten.h"

#include <QSignalSpy>
#include <QtTest>

using namespace AKurslisten;

// Qt Test calls the private slots in the order declared here and runs a slot once per row of the
// slot with the same name plus _data. The tests that use the database open their own TestEnv
// before any Fixture call; the others work on plain values and need none.
class TestAKurslisten : public QObject {
    Q_OBJECT
private slots:
    void seite_data();
    void seite();
    void blaettern();
    void fachWahl_data();
    void fachWahl();
    void kurseUndZeilen();
    void sortKey_data();
    void sortKey();
    void kursInDeutscherFolge();
    void gleicheSchluesselBehaltenIhreFolge();
    void wechsel_data();
    void wechsel();
    void wechselNurWerImKursIst();
    void wechselOhneAltenKurs();
    void wechselFehlerLaesstAllesWieEsWar();
    void wechselUeberGeladenes();
};

namespace {
const QString J = QStringLiteral("Jg7");

// Returns consecutive numbers, so position and course number stay easy to tell apart: position 2
// is course 102. None of them is 0, the number that seite() expects in a list without a course.
std::vector<qint64> nummern(int n, qint64 erste = 100)
{
    std::vector<qint64> out;
    for (int i = 0; i < n; ++i)
        out.push_back(erste + i);
    return out;
}

// Bio of A1 (Spa of A2 for area 5) with nine courses; courses 1 to 4
// with three students each, the second student of course 1 with a status.
struct Neun {
    // Indices count from 0 while the course names count from 1: kurse[0] is the course named 1.
    // schueler[k] holds the members of kurse[k] and has four entries, for courses 1 to 4; courses
    // 5 to 9 stay empty.
    std::vector<qint64> kurse;
    std::vector<std::vector<qint64>> schueler;
};
// Needs a live TestEnv, because the year group, courses, students and memberships are written to
// the database.
Neun neunKurse(int area = 4)
{
    Fixture::yearGroup(J, "07", {{"JahrgWPA1", "Bio, Eng"}, {"JahrgWPA2", "Spa"}});
    Neun n;
    for (int k = 1; k <= 9; ++k)
        n.kurse.push_back(Fixture::course(J, area, area == 5 ? "Spa" : "Bio", QString::number(k), area == 5 ? "WP5" : "WP4"));
    for (int k = 0; k < 4; ++k) {
        n.schueler.emplace_back();
        for (int i = 0; i < 3; ++i) {
            // The first digit is the course index from 0, the second the student: N10 is the first
            // student of course 2. The status "I" goes to N01 and belongs to the student, not to
            // the membership.
            const qint64 s = Fixture::student(J, QStringLiteral("N%1%2").arg(k).arg(i), "Vorname", "7a",
                                              k == 0 && i == 1 ? QStringLiteral("I") : QString());
            Fixture::membership(s, n.kurse[std::size_t(k)], J, area);
            n.schueler.back().push_back(s);
        }
    }
    return n;
}

// Sorted by rowid, so the result shows the order in which the rows were written. The move tests
// use this to see that moved students land behind the members already there.
QList<qint64> mitglieder(qint64 kurs)
{
    QList<qint64> out;
    for (const QVariantList &r : Fixture::rows("SELECT SchNummer FROM SchKurse WHERE KursNummer = ? ORDER BY rowid", {kurs}))
        out << r.at(0).toLongLong();
    return out;
}

// Reads the count stored with the course instead of counting memberships, so a move that changes
// the rows but forgets KursSchZ is noticed.
int groesse(qint64 kurs) { return Db::scalar("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?", {kurs}).toInt(); }
} // namespace

void TestAKurslisten::seite_data()
{
    QTest::addColumn<int>("kurse");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("koepfe");
    // Two blanks are the heading of a list without a course. Each expected text has six parts, one
    // for each list on the page.
    QTest::newRow("keine") << 0 << 0 << "  |  |  |  |  |  ";
    QTest::newRow("drei") << 3 << 0 << "Kurs 1|Kurs 2|Kurs 3|  |  |  ";
    QTest::newRow("sechs") << 6 << 0 << "Kurs 1|Kurs 2|Kurs 3|Kurs 4|Kurs 5|Kurs 6";
    QTest::newRow("neun ab 0") << 9 << 0 << "Kurs 1|Kurs 2|Kurs 3|Kurs 4|Kurs 5|Kurs 6";
    QTest::newRow("neun ab 2") << 9 << 2 << "Kurs 3|Kurs 4|Kurs 5|Kurs 6|Kurs 7|Kurs 8";
    QTest::newRow("neun ab 3") << 9 << 3 << "Kurs 4|Kurs 5|Kurs 6|Kurs 7|Kurs 8|Kurs 9";
    QTest::newRow("zwanzig ab 14") << 20 << 14 << "Kurs 15|Kurs 16|Kurs 17|Kurs 18|Kurs 19|Kurs 20";
}

void TestAKurslisten::seite()
{
    QFETCH(int, kurse);
    QFETCH(int, start);
    QFETCH(QString, koepfe);
    // Positions, not course numbers: the courses are 100, 101, ...
    const auto s = AKurslisten::seite(nummern(kurse), start);
    QStringList k;
    for (int j = 0; j < Listen; ++j) {
        const Liste &l = s[std::size_t(j)];
        k << l.kopf;
        // A list is in use while its position exists. With nine courses from start 2, the last
        // list (j = 5) is position 7: course number 107 under the heading "Kurs 8", since headings
        // count from 1.
        const bool da = start + j < kurse;
        QCOMPARE(l.sichtbar, da);
        QCOMPARE(l.kurs, da ? qint64(100 + start + j) : qint64(0));
    }
    QCOMPARE(k.join('|'), koepfe);
}

// Paging moves by one course, not by a whole page. The last start is the number of courses less
// the six lists: 9 - 6 = 3, and 20 - 6 = 14.
void TestAKurslisten::blaettern()
{
    // Nine courses: three steps forward reach the last page, a fourth does
    // nothing; back down to 0.
    int start = 0;
    QList<int> vor;
    for (int i = 0; i < 4; ++i)
        vor << (start = vorwaerts(start, 9));
    QCOMPARE(vor, (QList<int> {1, 2, 3, 3}));
    QList<int> zur;
    for (int i = 0; i < 4; ++i)
        zur << (start = zurueck(start));
    QCOMPARE(zur, (QList<int> {2, 1, 0, 0}));
    // Six courses fill the page exactly, so there is nothing to page to; the seventh allows a
    // single step.
    QCOMPARE(vorwaerts(0, 6), 0);
    QCOMPARE(vorwaerts(0, 7), 1);
    QCOMPARE(vorwaerts(1, 7), 1);
    // Without courses the difference would be -6; the start must stay at 0 and not turn negative.
    QCOMPARE(vorwaerts(0, 0), 0);
    QCOMPARE(vorwaerts(13, 20), 14);
    QCOMPARE(vorwaerts(14, 20), 14);
}

void TestAKurslisten::fachWahl_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fach");
    QTest::newRow("erster") << 4 << "Bio" << "Bio";
    // The list spells it "Frz". The comparison ignores case, and the result keeps the spelling
    // that was passed in, not the one in the list.
    QTest::newRow("andere Schreibung") << 4 << "fRZ" << "fRZ";
    // Lat is the fifth entry of the area 4 list that fachWahl() sets up.
    QTest::newRow("fünfter") << 4 << "Lat" << "";
    QTest::newRow("keine Auswahl") << 4 << "" << "";
    QTest::newRow("A2") << 5 << "Spa" << "Spa";
    // Bio is listed for area 4 alone, so this row shows whether each area is checked against its
    // own list.
    QTest::newRow("A1-Fach in A2") << 5 << "Bio" << "";
}

void TestAKurslisten::fachWahl()
{
    QFETCH(int, area);
    QFETCH(QString, code);
    QFETCH(QString, fach);
    // The year group is filled in memory, which is why this test runs without a TestEnv.
    Jahrgang j;
    j.setzeListe(4, QStringLiteral("Bio, Eng, Frz, Ita, Lat"));
    j.setzeListe(5, QStringLiteral("Spa"));
    const Fachwahl w = AKurslisten::fachWahl(j, area, code);
    QCOMPARE(w.area, area);
    QCOMPARE(w.fach, fach);
}

void TestAKurslisten::kurseUndZeilen()
{
    TestEnv env;
    const Neun n = neunKurse();
    // Two decoys with the same subject and course name, one in the other area and one in another
    // year group. Neither may turn up among the nine.
    Fixture::course(J, 5, "Bio", "1", "WP5");
    Fixture::course("Jg8", 4, "Bio", "1", "WP4");
    const Kurse k = kurseDesFachs(J, 4, "Bio");
    QCOMPARE(k.nummern, n.kurse);
    QCOMPARE(k.weitere, 0);
    // Adds 18 courses to the nine, 27 in all: 24 are returned and the remaining 3 are only counted
    // in weitere.
    for (int i = 10; i <= 27; ++i)
        Fixture::course(J, 4, "Bio", QString::number(i), "WP4");
    QCOMPARE(int(kurseDesFachs(J, 4, "Bio").nummern.size()), 24);
    QCOMPARE(kurseDesFachs(J, 4, "Bio").weitere, 3);

    // Rows in the order of the membership rows; a "von" name shortened;
    // the status looked up by the number; a student the year group lacks
    // shows his number.
    const qint64 von = Fixture::student(J, "von der Heide", "Anna", "7b");
    Fixture::membership(von, n.kurse[0], J, 4);
    // No student is stored under 4711. The row must still appear, with the number in place of the
    // name and an empty class, so that the membership is not silently dropped.
    Fixture::membership(4711, n.kurse[0], J, 4);
    const std::vector<Zeile> z = zeilen(J, n.kurse[0]);
    QStringList texte;
    for (const Zeile &r : z)
        texte << QStringLiteral("%1|%2|%3").arg(r.name, r.klasse, r.inklusion ? "I" : "");
    QCOMPARE(texte, (QStringList {"N00, V.|7a|", "N01, V.|7a|I", "N02, V.|7a|", "v.d.Heide, A.|7b|", "Nr. 4711||"}));
    QCOMPARE(z[3].schueler, von);
}

// Rows as "Nachname|Vorname|Klasse"; the first sorts first.
void TestAKurslisten::sortKey_data()
{
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("zweite");
    // The ü counts as u, so "mul" comes before "mus". By character code ü would sort behind s and
    // reverse the pair.
    QTest::newRow("Umlaut") << "Müller|Jan|8a" << "Muster|Karl|8a";
    // Classes compare character by character: "1" is before "9", so 10b precedes 9a although the
    // number is larger.
    QTest::newRow("Klasse als Text") << "Meier|Anna|10b" << "Meier|Anna|9a";
    // The surname first, never one joined text.
    QTest::newRow("inneres von") << "Kahl|Anna|8a" << "Kahl von Berg|Ben|8a";
    // Sorted by Heide, hence before Ulm; sorted by "von" it would come after.
    QTest::newRow("von der unter dem Namen") << "von der Heide|Anna|8a" << "Ulm|Anna|8a";
    // Case does not separate the surnames, so the first names decide: Ben before Carl. By
    // character code the capital A would put Carl first.
    QTest::newRow("Groß und klein") << "adam|Ben|8a" << "Adam|Carl|8a";
    // Both rows display as "Abel, A.". Only the whole first name puts Ada before Anna; comparing
    // the displayed name and then the class would put 7a first.
    QTest::newRow("Vornamen") << "Abel|Ada|8a" << "Abel|Anna|7a";
    QTest::newRow("Akzent beim Grundbuchstaben") << "Åberg|Ole|8a" << "Abt|Ida|8a";
    QTest::newRow("Cedille") << "Çelik|Can|8a" << "Cramer|Udo|8a";
}

void TestAKurslisten::sortKey()
{
    QFETCH(QString, erste);
    QFETCH(QString, zweite);
    // Fills the row from one text, keeping the stored surname beside the shortened one, since the
    // two differ for names such as "von der Heide".
    const auto zeile = [](qint64 nr, const QString &text) {
        const QStringList f = text.split(QLatin1Char('|'));
        Zeile z;
        z.schueler = nr;
        z.gespeichert = f[0];
        z.nachname = globalsModule::kurzerNachname(f[0]);
        z.vorname = f[1];
        z.name = z.nachname + QStringLiteral(", ") + f[1].left(1) + QLatin1Char('.');
        z.klasse = f[2];
        return z;
    };
    // The rows go in the wrong way round, so a sort that does nothing fails the first check. The
    // second call, with true, asks for the descending order.
    std::vector<Zeile> z {zeile(2, zweite), zeile(1, erste)};
    sortiere(z);
    QCOMPARE(z[0].schueler, qint64(1));
    sortiere(z, true);
    QCOMPARE(z[0].schueler, qint64(2));
}

// A course's stored members in the German name order: "von der Heide"
// under H, "Åberg" among the A's, equal surnames by the whole first name.
void TestAKurslisten::kursInDeutscherFolge()
{
    TestEnv env;
    Fixture::yearGroup(J, "07", {{"JahrgWPA1", "Bio"}});
    const qint64 kurs = Fixture::course(J, 4, "Bio", "1", "WP4");
    // Stored out of order on purpose: zeilen() returns membership order, and only sortiere() puts
    // the names in sequence.
    for (const auto &[name, vorname] : QList<QPair<QString, QString>> {
             {"Ulm", "Udo"}, {"von der Heide", "Paul"}, {"Åberg", "Ole"}, {"Abel", "Anton"}, {"Çelik", "Can"}, {"Abel", "Anna"}})
        Fixture::membership(Fixture::student(J, name, vorname, "7a"), kurs, J, 4);
    std::vector<Zeile> z = zeilen(J, kurs);
    sortiere(z);
    QStringList vornamen;
    for (const Zeile &r : z)
        vornamen << r.vorname;
    // First names identify the rows because each occurs once. Anna and Anton share the surname
    // Abel, and Ole follows them because "abel" is before "aberg".
    QCOMPARE(vornamen, (QStringList {"Anna", "Anton", "Ole", "Can", "Paul", "Udo"}));
}

void TestAKurslisten::gleicheSchluesselBehaltenIhreFolge()
{
    // Meier and meier are equal apart from case. Their numbers 3 and 1 run against their order, so
    // a tie broken by student number would show up.
    std::vector<Zeile> z {{3, "Meier, A.", "8a", false, "Meier", "Anna", {}, "Meier"},
                          {1, "meier, a.", "8a", false, "meier", "anna", {}, "meier"},
                          {2, "Abel, B.", "8a", false, "Abel", "Ben", {}, "Abel"}};
    sortiere(z);
    QCOMPARE((std::vector<qint64> {z[0].schueler, z[1].schueler, z[2].schueler}), (std::vector<qint64> {2, 3, 1}));
    // Descending is not the ascending result reversed, which would be 1, 3, 2. Equal rows keep the
    // order they had, so 3 stays before 1 here too.
    sortiere(z, true);
    QCOMPARE((std::vector<qint64> {z[0].schueler, z[1].schueler, z[2].schueler}), (std::vector<qint64> {3, 1, 2}));
}

void TestAKurslisten::wechsel_data()
{
    QTest::addColumn<int>("area");
    QTest::newRow("A1") << 4;
    QTest::newRow("A2") << 5;
}

void TestAKurslisten::wechsel()
{
    QFETCH(int, area);
    TestEnv env;
    const Neun n = neunKurse(area);
    const auto &s = n.schueler;
    // Three students from the first course to the third.
    QStringList geblieben;
    // The target course comes before the source course in the arguments; both are plain numbers,
    // so swapping them would still compile. The returned list names the students who were not
    // moved.
    QVERIFY(Db::transaction([&] { geblieben = SchWechsel2(J, s[0], n.kurse[2], n.kurse[0], {}); }));
    QVERIFY(geblieben.isEmpty());
    QCOMPARE(mitglieder(n.kurse[0]), QList<qint64> {});
    QCOMPARE(mitglieder(n.kurse[2]), (QList<qint64> {s[2][0], s[2][1], s[2][2], s[0][0], s[0][1], s[0][2]}));
    QCOMPARE(groesse(n.kurse[0]), 0);
    QCOMPARE(groesse(n.kurse[2]), 6);
    // The new rows carry the old course's area and no status.
    QCOMPARE(Fixture::rows("SELECT Art, IFNULL(Status, 'leer') FROM SchKurse WHERE KursNummer = ? ORDER BY rowid", {n.kurse[2]}).mid(3),
             (QList<QVariantList> {{area, "leer"}, {area, "leer"}, {area, "leer"}}));
    // The same course again: nothing.
    QVERIFY(Db::transaction([&] { SchWechsel2(J, s[1], n.kurse[1], n.kurse[1], {}); }));
    // With source and target equal, the students must neither be removed nor entered twice.
    QCOMPARE(mitglieder(n.kurse[1]).size(), 3);
}

void TestAKurslisten::wechselNurWerImKursIst()
{
    TestEnv env;
    const Neun n = neunKurse();
    const auto &s = n.schueler;
    // s[1][0] is in course 2, not 1; s[0][1] is in 1 and already in 4.
    Fixture::membership(s[0][1], n.kurse[3], J, 4);
    // A deliberately wrong count. The 5 expected below shows that the size is counted anew from
    // the rows; adding one to the stored value would give 100.
    Db::exec("UPDATE Kurse SET KursSchZ = 99 WHERE KursNummer = ?", {n.kurse[3]});
    QStringList geblieben;
    QVERIFY(Db::transaction([&] { geblieben = SchWechsel2(J, {s[0][0], s[1][0], s[0][1]}, n.kurse[3], n.kurse[0], {}); }));
    // Those left behind are reported in the order they were passed, by their short names, and do
    // not stop the move of N00.
    QCOMPARE(geblieben, (QStringList {"N10, V.", "N01, V."}));
    // N01 is already in the target, so he is not entered again and also keeps his place in the old
    // course.
    QCOMPARE(mitglieder(n.kurse[0]), (QList<qint64> {s[0][1], s[0][2]}));
    QCOMPARE(mitglieder(n.kurse[1]), (QList<qint64> {s[1][0], s[1][1], s[1][2]}));
    QCOMPARE(mitglieder(n.kurse[3]), (QList<qint64> {s[3][0], s[3][1], s[3][2], s[0][1], s[0][0]}));
    QCOMPARE(groesse(n.kurse[0]), 2);
    QCOMPARE(groesse(n.kurse[3]), 5);
}

void TestAKurslisten::wechselOhneAltenKurs()
{
    TestEnv env;
    env.checkDialogsOutsideTransactions = false;
    const Neun n = neunKurse();
    // Only the course row goes; its three memberships remain. The move must therefore check the
    // course itself, not just find members under its number.
    Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {n.kurse[0]});
    const QStringList vorher = Fixture::snapshot("SchKurse");
    QVERIFY(!Db::transaction([&] { SchWechsel2(J, n.schueler[0], n.kurse[2], n.kurse[0], {}); }));
    QCOMPARE(Fixture::snapshot("SchKurse"), vorher);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Der Kurs, aus dem die Schüler kommen, ist inzwischen gelöscht worden.")));
    // Nor into a course that is gone.
    Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {n.kurse[4]});
    // Here the source, course 2, still exists with its members, so only the missing target can
    // make the move fail.
    QVERIFY(!Db::transaction([&] { SchWechsel2(J, n.schueler[1], n.kurse[4], n.kurse[1], {}); }));
    QCOMPARE(Fixture::snapshot("SchKurse"), vorher);
}

void TestAKurslisten::wechselFehlerLaesstAllesWieEsWar()
{
    TestEnv env;
    env.checkDialogsOutsideTransactions = false;
    const Neun n = neunKurse();
    // The trigger lets the first two students pass and aborts at the third. ABORT undoes just the
    // failing statement, so whatever earlier statements wrote is taken back only by the rollback
    // of the whole transaction.
    Db::exec(QStringLiteral("CREATE TRIGGER kaputt BEFORE INSERT ON SchKurse WHEN NEW.SchNummer = %1 "
                            "BEGIN SELECT RAISE(ABORT, 'kaputt'); END")
                 .arg(n.schueler[0][2]));
    // Both tables are compared, since a move changes the memberships and the stored course sizes.
    const QStringList kurse = Fixture::snapshot("Kurse");
    const QStringList mitglieder = Fixture::snapshot("SchKurse");
    QVERIFY(!Db::transaction([&] { SchWechsel2(J, n.schueler[0], n.kurse[2], n.kurse[0], {}); }));
    QCOMPARE(Fixture::snapshot("Kurse"), kurse);
    QCOMPARE(Fixture::snapshot("SchKurse"), mitglieder);
    QVERIFY(env.dialogs.lastText().startsWith(QStringLiteral("Datenbankfehler: ")));
}

void TestAKurslisten::wechselUeberGeladenes()
{
    // The lists were read; meanwhile a student is moved elsewhere, or the
    // database replaced: the drop moves nobody and says why. Unchanged, it
    // moves and tells the other windows.
    TestEnv env;
    const Neun n = neunKurse();
    const QString nichts = QStringLiteral(" Es wurde nichts gespeichert. Bitte das Fenster schließen und neu öffnen.");
    Db::Stand geladen = stand(J, 4, "Bio");
    // The changed student goes from course 4 to course 2, while the move below runs from 1 to 3.
    // It is refused all the same, because the loaded state covers every course of the subject.
    Db::exec("UPDATE SchKurse SET KursNummer = ? WHERE SchNummer = ?", {n.kurse[1], n.schueler[3][0]});
    const QStringList vorher = Fixture::snapshot("SchKurse");
    QVERIFY(!Db::transaction([&] { SchWechsel2(J, n.schueler[0], n.kurse[2], n.kurse[0], geladen); }));
    QCOMPARE(Fixture::snapshot("SchKurse"), vorher);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Inzwischen wurde an anderer Stelle geändert: die Schüler der Kurse des Fachs Bio (A1)." + nichts});

    // Read again, so that the earlier change no longer counts and the replaced database is the
    // only difference left.
    geladen = stand(J, 4, "Bio");
    Db::andereDatei();
    env.dialogs.clear();
    QVERIFY(!Db::transaction([&] { SchWechsel2(J, n.schueler[0], n.kurse[2], n.kurse[0], geladen); }));
    QCOMPARE(Fixture::snapshot("SchKurse"), vorher);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden." + nichts});

    geladen = stand(J, 4, "Bio");
    // The spy starts after both refused moves, so the one signal belongs to the successful move:
    // one for all three students together, carrying the year group and the area.
    QSignalSpy spy(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert);
    QVERIFY(Db::transaction([&] { SchWechsel2(J, n.schueler[0], n.kurse[2], n.kurse[0], geladen); }));
    QCOMPARE(mitglieder(n.kurse[0]), QList<qint64> {});
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant> {J, 4}));
}

// The guiless main creates a QCoreApplication only. A test added here that needs a widget would
// require QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestAKurslisten)
#include "tst_akurslisten.moc"
