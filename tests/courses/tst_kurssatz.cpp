// Course sets of one year group, area, subject and kind: reading with the
// size correction, bringing a set to a number of courses, the single-course
// mark, teachers and hours; and every save of a typed teacher code (the
// A1/A2 grid's and the profiles' too) against the register.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "courses/KurseAGitter.h"
#include "courses/Kurssatz.h"
#include "masterdata/ProfilDaten.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using Kurssatz::Satz;

// Checks the operations on a course set, which is named by year group, area, subject and course
// kind together. Most cases create courses with anlegen, run a Kurssatz function inside
// Db::transaction and read the tables back by SQL. A refused action makes the transaction return
// false and leaves a text in env.dialogs, while surplus courses that cannot be removed are only
// reported in the result and the rest is committed. The save cases first load rows, then change
// data behind them, then save, because conflicts are found by comparing with the loaded state. A
// table of save routines puts the teacher check through every place where a code can be typed.
class TestKurssatz : public QObject {
    Q_OBJECT
private slots:
    void zahl_data();
    void zahl();
    void lesenZaehltUndKorrigiert();
    void einrichten_data();
    void einrichten();
    void neueKurseUndBasiskurs();
    void ohneFachGeschiehtNichts();
    void statuskorrektur_data();
    void statuskorrektur();
    void lehrerUeberGeladenes_data();
    void lehrerUeberGeladenes();
    void lehrerWieImRegister_data();
    void lehrerWieImRegister();
    void stundenNurGeaendert();
    void aenderungenMelden();
    void fehlerNimmtAllesZurueck();
    void ohneZeileSatz_data();
    void ohneZeileSatz();
    void tabellenzeilen_data();
    void tabellenzeilen();
};

namespace {
// The year group of the set under test; neighbours in "2023" show whether a statement forgets to
// ask for it.
const QString J = QStringLiteral("2024");

// The set that the cases change: Deu, basic level, main phase.
Satz deuK() { return {J, 3, QStringLiteral("Deu"), QStringLiteral("K")}; }

// Courses of a set from "0", "2", "3*" (a course with a member) and "3!"
// (a member, but the stored size says 0) in this storage order; returns
// their KursNummer.
QList<qint64> anlegen(const Satz &s, const QStringList &kurse)
{
    QList<qint64> out;
    for (QString k : kurse) {
        // The last character decides, so an entry must not be empty.
        const QChar mark = k.back();
        const bool besetzt = mark == QLatin1Char('*') || mark == QLatin1Char('!');
        // The mark is cut off first, because what remains of the text is stored as the course
        // number.
        if (besetzt)
            k.chop(1);
        const qint64 nr = Fixture::course(s.jahrgang, s.area, s.fach, k, s.kursArt);
        if (besetzt)
            Fixture::membership(Fixture::student(s.jahrgang, QStringLiteral("Sch") + k, QStringLiteral("X")), nr, s.jahrgang,
                                s.area);
        // Written after the membership, so that 0 is the size that remains while the member is
        // there.
        if (mark == QLatin1Char('!'))
            Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = 0 WHERE KursNummer = ?"), {nr});
        // The list follows the order of the entries. With {"0*", "2*", "1", "12"}, index 1 is
        // course 2 and not course 1.
        out << nr;
    }
    return out;
}

// KursNr of the set's rows, in numeric order.
QStringList nummern(const Satz &s)
{
    // Sorted by number, with the storage order deciding between equal numbers, so the expected
    // lists do not depend on when a course was added.
    QStringList out;
    for (const QVariantList &r : Fixture::rows(QStringLiteral("SELECT KursNr FROM Kurse WHERE Jahrgang = ? AND Art = ? AND FachKuerzel = ? "
                                                              "AND KursArt = ? ORDER BY CAST(KursNr AS INTEGER), rowid"),
                                               {s.jahrgang, s.area, s.fach, s.kursArt}))
        out << r.at(0).toString();
    return out;
}

// Neighbours that no action on deuK() may touch: the higher level of the
// subject, the subject in the introductory phase and in another year group,
// and every membership.
QList<QVariantList> nachbarn()
{
    // All columns are read, so a change to a teacher, a size or a mark of a neighbour shows up and
    // not only a deleted row.
    return Fixture::rows(QStringLiteral("SELECT * FROM Kurse WHERE NOT (Jahrgang = ? AND Art = 3 AND KursArt = 'K') ORDER BY rowid"), {J})
           + Fixture::rows(QStringLiteral("SELECT * FROM SchKurse ORDER BY rowid"));
}

// The neighbours carry the same numbers 0 to 3 as the set itself. Each differs from it in one part
// of the key, so a statement that leaves out the kind, the area or the year group would hit one of
// them.
void nachbarnAnlegen()
{
    anlegen({J, 3, QStringLiteral("Deu"), QStringLiteral("eA")}, {"0", "1", "2", "3"});
    anlegen({J, 6, QStringLiteral("Deu"), QStringLiteral("K")}, {"0", "1", "2", "3"});
    anlegen({QStringLiteral("2023"), 3, QStringLiteral("Deu"), QStringLiteral("K")}, {"0", "1", "2", "3"});
}
} // namespace

// Reads the leading whole number; a point or a comma ends it, and text without a number gives 0.
void TestKurssatz::zahl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wert");
    QTest::newRow("Zahl") << "4" << 4;
    QTest::newRow("Bruch") << "2.9" << 2;
    QTest::newRow("Komma") << "3,5" << 3;
    QTest::newRow("leer") << "" << 0;
    QTest::newRow("Text") << "x" << 0;
    // The part after the point is cut off and not rounded down, which would give -1.
    QTest::newRow("kleiner Bruch negativ") << "-0.5" << 0;
    // Unlike the wish in the A1/A2 grid, a negative number is passed on here; einrichten has to
    // cope with it.
    QTest::newRow("negativ") << "-3" << -3;
}

void TestKurssatz::zahl()
{
    QFETCH(QString, text);
    QFETCH(int, wert);
    QCOMPARE(Kurssatz::zahl(text), wert);
}

// Reading counts the memberships and writes the right size back where the stored one differs.
void TestKurssatz::lesenZaehltUndKorrigiert()
{
    TestEnv env;
    const Satz s = deuK();
    // Stored out of numeric order. The result is expected in storage order, so kurse[1] is course
    // 2 and kurse[3] is course 12.
    const QList<qint64> k = anlegen(s, {"0*", "2*", "1", "12"});
    Fixture::course(J, 3, "Deu", "1", "eA");
    // Stored sizes that do not match the memberships.
    Db::exec("UPDATE Kurse SET KursSchZ = 9 WHERE KursNummer = ?", {k[1]});
    Db::exec("UPDATE Kurse SET KursSchZ = 3 WHERE KursNummer = ?", {k[3]});
    Db::exec("UPDATE Kurse SET Blocknummer = 15, LehrerKuerzel = 'MUE' WHERE KursNummer = ?", {k[1]});

    std::vector<Kurssatz::Kurs> kurse;
    // Runs in a transaction because this reading also writes to the course table.
    QVERIFY(Db::transaction([&] { kurse = Kurssatz::lesen(s); }));
    QCOMPARE(int(kurse.size()), 4); // the eA course is another set
    QCOMPARE(kurse[1].nummer, k[1]);
    QCOMPARE(kurse[1].nr, 2);
    // One membership exists, so the stored 9 is replaced.
    QCOMPARE(kurse[1].groesse, 1);
    QCOMPARE(kurse[1].block, 15);
    QCOMPARE(kurse[1].lehrer, QStringLiteral("MUE"));
    QCOMPARE(kurse[3].nr, 12);
    QCOMPARE(kurse[3].groesse, 0);
    // In storage order: courses 0 and 2 have one member each, courses 1 and 12 have none. The 3
    // stored for course 12 has become 0.
    const auto groessen = Fixture::rows("SELECT KursSchZ FROM Kurse WHERE KursArt = 'K' ORDER BY rowid");
    QCOMPARE(groessen, (QList<QVariantList> {{1}, {1}, {0}, {0}}));

    // Wider kinds read both levels.
    QVERIFY(Db::transaction([&] { kurse = Kurssatz::lesen(s, {"K", "eA"}); }));
    QCOMPARE(int(kurse.size()), 5);
    // The course of the higher level was stored last and so follows the four of the basic level.
    QCOMPARE(kurse[4].kursArt, QStringLiteral("eA"));
}

// The wished number leaves out the base course, which has the number 0: a wish for 2 means the
// courses 0, 1 and 2.
void TestKurssatz::einrichten_data()
{
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<int>("gewuenscht");
    QTest::addColumn<QStringList>("nachher");
    QTest::addColumn<QString>("meldung");

    const QString schueler = QStringLiteral("Es sind noch Schüler im Kurs %1 !   Vorher löschen.");
    QTest::newRow("gleich") << QStringList {"0", "1", "2"} << 2 << QStringList {"0", "1", "2"} << QString();
    QTest::newRow("2 auf 4") << QStringList {"0", "1", "2"} << 4 << QStringList {"0", "1", "2", "3", "4"} << QString();
    QTest::newRow("ohne Kurs auf 3") << QStringList {} << 3 << QStringList {"0", "1", "2", "3"} << QString();
    // Even a wish for none creates the base course.
    QTest::newRow("ohne Kurs auf 0") << QStringList {} << 0 << QStringList {"0"} << QString();
    // The two courses meet the wish, but the base course is added to them.
    QTest::newRow("ohne Basiskurs") << QStringList {"1", "2"} << 2 << QStringList {"0", "1", "2"} << QString();
    QTest::newRow("5 auf 2, alle leer") << QStringList {"0", "1", "2", "3", "4", "5"} << 2 << QStringList {"0", "1", "2"}
                                        << QString();
    // Courses 5 and 4 go, then course 3 stops the removal. The two deletions stay although the
    // wish for 2 was not reached.
    QTest::newRow("5 auf 2, Kurs 3 besetzt") << QStringList {"0", "1", "2", "3*", "4", "5"} << 2
                                             << QStringList {"0", "1", "2", "3"} << schueler.arg(3);
    // The highest course is occupied, so nothing is removed, not even the empty course 1 below it.
    QTest::newRow("höchster besetzt") << QStringList {"0", "1", "2*"} << 0 << QStringList {"0", "1", "2"} << schueler.arg(2);
    // The members count, not the stored size: course 3 is kept.
    QTest::newRow("besetzt, gespeichert 0") << QStringList {"0", "1", "2", "3!"} << 1 << QStringList {"0", "1", "2", "3"}
                                            << schueler.arg(3);
    // Stored from high to low: what goes first is decided by the number and not by the storage
    // order.
    QTest::newRow("absteigend gespeichert") << QStringList {"0", "4", "3", "2", "1"} << 1 << QStringList {"0", "1"} << QString();
    // The removal list grows: 20 surplus courses in one press.
    QStringList zwanzig {"0"};
    for (int i = 1; i <= 20; ++i)
        zwanzig << QString::number(i);
    QTest::newRow("20 überzählig") << zwanzig << 0 << QStringList {"0"} << QString();
    // The largest wish that is accepted: 23 courses and the base course make 24.
    QTest::newRow("23 erlaubt") << QStringList {"0"} << 23 << (QStringList {"0"} + zwanzig.mid(1) + QStringList {"21", "22", "23"})
                                << QString();
    // Gaps: removal from the top, new courses after the highest number.
    QTest::newRow("Lücke 1 2 5 auf 4") << QStringList {"0", "1", "2", "5"} << 4 << QStringList {"0", "1", "2", "5", "6"} << QString();
    // Three courses beside the base course and two wanted: one goes, and it is the highest number,
    // 5.
    QTest::newRow("Lücke 1 2 5 auf 2") << QStringList {"0", "1", "2", "5"} << 2 << QStringList {"0", "1", "2"} << QString();
    // A negative wish acts like 0, and the base course is never among the surplus.
    QTest::newRow("negativ: der Basiskurs bleibt") << QStringList {"0", "1"} << -1 << QStringList {"0"} << QString();
}

void TestKurssatz::einrichten()
{
    QFETCH(QStringList, vorher);
    QFETCH(int, gewuenscht);
    QFETCH(QStringList, nachher);
    QFETCH(QString, meldung);
    TestEnv env;
    // Created before the set, so the rows of the set are stored after those of its neighbours.
    nachbarnAnlegen();
    const Satz s = deuK();
    anlegen(s, vorher);
    // Taken after anlegen, so it also holds the memberships of the set's own students, which a
    // removal of courses must leave as they are.
    const QList<QVariantList> umgebung = nachbarn();

    Kurssatz::Einrichtung e;
    QVERIFY(Db::transaction([&] { e = Kurssatz::einrichten(s, gewuenscht); }));
    QCOMPARE(nummern(s), nachher);
    // The message comes back in the result; einrichten itself shows nothing, as the empty dialog
    // list below confirms.
    QCOMPARE(e.meldung, meldung);
    QCOMPARE(nachbarn(), umgebung);
    QVERIFY(env.dialogs.shown.isEmpty());
}

// Checks every column of a new row, since other parts of the program rely on starting values such
// as an empty teacher and a size of 0.
void TestKurssatz::neueKurseUndBasiskurs()
{
    TestEnv env;
    Fixture::course("2023", 1, "Mat", "0", "WP12"); // KursNummer 1
    const Satz s {J, 1, "Deu", "WP12"};
    Kurssatz::Einrichtung e;
    QVERIFY(Db::transaction([&] { e = Kurssatz::einrichten(s, 2); }));
    QVERIFY(e.basiskursAngelegt);
    // The base course is reported apart from the others: two appended and one base course make the
    // three rows below.
    QCOMPARE(e.angefuegt, 2);
    const auto zeilen = Fixture::rows("SELECT KursNummer, Jahrgang, Art, KursArt, FachKuerzel, KursNr, LehrerKuerzel, Status, KursStatus, "
                                      "Blocknummer, KursSchZ, KursStunden FROM Kurse WHERE Jahrgang = ? ORDER BY rowid",
                                      {J});
    QCOMPARE(zeilen.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QVariantList &z = zeilen.at(i);
        // Numbering continues after the highest KursNummer in the whole table. The course of 2023
        // has 1, so these get 2, 3 and 4.
        QCOMPARE(z.at(0).toLongLong(), 2 + i);
        // The ten columns between KursNummer and KursStunden; the text of i matches because the
        // base course is stored first.
        QCOMPARE(z.mid(1, 10), (QVariantList {J, 1, "WP12", "Deu", QString::number(i), "", 0, 0, 0, 0}));
        // Without hours given, the column stays NULL, which differs from 0 hours.
        QVERIFY(z.at(11).isNull());
    }

    // Hours given for new rows (the large area's basic level).
    QVERIFY(Db::transaction([&] { Kurssatz::einrichten(s, 3, 4); }));
    // The set grows from 2 to 3 courses, so only course 3 is new and gets the 4 hours.
    QCOMPARE(Fixture::rows("SELECT KursStunden FROM Kurse WHERE KursNr = '3'").value(0).value(0).toInt(), 4);
}

// A blank subject or kind does not name a set. Each call must end without writing, otherwise
// courses without a subject would appear.
void TestKurssatz::ohneFachGeschiehtNichts()
{
    TestEnv env;
    const QStringList vorher = Fixture::snapshot("Kurse");
    QVERIFY(Db::transaction([&] {
        Kurssatz::einrichten({J, 1, "", "WP12"}, 3);
        Kurssatz::einrichten({J, 1, "  ", "WP12"}, 3);
        // The shown and the typed hours differ, so with a subject this entry would be due for
        // writing.
        const Kurssatz::Stunden stunden {"", {}, "2"};
        Kurssatz::speichern({J, 1, "", "WP12"}, {}, &stunden);
        // A set without a course kind (an area the window does not serve).
        Kurssatz::einrichten({J, 4, "Deu", ""}, 2);
        Kurssatz::bloeckeLoeschen({J, 4, "Deu", ""});
    }));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
}

// The mark 1 stands only while there is a single course beside the base course. With two or more
// it is cleared, also on the base course; the value 4 is left alone.
void TestKurssatz::statuskorrektur_data()
{
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QList<int>>("vorher");
    QTest::addColumn<QList<int>>("nachher");
    QTest::newRow("ein Kurs behält die Marke") << QStringList {"0", "1"} << QList<int> {1, 1} << QList<int> {1, 1};
    QTest::newRow("zwei Kurse: 1 wird 0, 4 bleibt") << QStringList {"0", "1", "2"} << QList<int> {1, 1, 4} << QList<int> {0, 0, 4};
}

void TestKurssatz::statuskorrektur()
{
    QFETCH(QStringList, kurse);
    QFETCH(QList<int>, vorher);
    QFETCH(QList<int>, nachher);
    TestEnv env;
    const Satz s = deuK();
    const QList<qint64> k = anlegen(s, kurse);
    // The higher level keeps its mark whatever the basic level has.
    const qint64 eA = Fixture::course(J, 3, "Deu", "1", "eA", 0, 2, {{"KursStatus", 1}, {"Status", 1}});
    // Both status columns get the same value, because the correction has to keep them in step.
    for (int i = 0; i < k.size(); ++i)
        Db::exec("UPDATE Kurse SET KursStatus = ?, Status = ? WHERE KursNummer = ?", {vorher.at(i), vorher.at(i), k.at(i)});
    QVERIFY(Db::transaction([&] { Kurssatz::Statuskorrektur(s); }));
    for (int i = 0; i < k.size(); ++i)
        QCOMPARE(Fixture::rows("SELECT KursStatus, Status FROM Kurse WHERE KursNummer = ?", {k.at(i)}).value(0),
                 (QVariantList {nachher.at(i), nachher.at(i)}));
    // The higher level is another set, so the two courses of the basic level do not clear its
    // mark.
    QCOMPARE(Fixture::rows("SELECT KursStatus FROM Kurse WHERE KursNummer = ?", {eA}).value(0).value(0).toInt(), 1);
}

using Aenderung = std::function<void(qint64 kurs)>;
// Lets QTest carry the function as a column value; the declaration has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Aenderung)

void TestKurssatz::lehrerUeberGeladenes_data()
{
    // Course 1 shows "AB" when the window loads, course 2 "CD"; the user
    // types into course 1's row, then something happens elsewhere, then
    // the save. Course 2's row is typed "EF" too: a refusal leaves it.
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<Aenderung>("aenderung");
    QTest::addColumn<QString>("danach");  // course 1's teacher after the save
    QTest::addColumn<QString>("meldung"); // empty: saved
    // Looks for the code, so it changes course 1 alone: course 2 has CD.
    const Aenderung umbenannt = [](qint64) { Db::exec("UPDATE Kurse SET LehrerKuerzel = 'XY' WHERE LehrerKuerzel = 'AB'"); };
    // The typed text equals the loaded one, so the row counts as untouched and the save must not
    // write the old AB over XY.
    QTest::newRow("untouched row, code renamed elsewhere") << "AB" << umbenannt << "XY" << "";
    QTest::newRow("typed, nothing elsewhere") << "GH" << Aenderung([](qint64) {}) << "GH" << "";
    // Loaded AB, typed XY, stored XY: both sides want the same, so there is nothing to refuse.
    QTest::newRow("typed what was written elsewhere") << "XY" << umbenannt << "XY" << "";
    // Three different values, AB loaded, GH typed and XY stored. Writing GH would lose the change
    // made elsewhere.
    QTest::newRow("typed, changed elsewhere too")
        << "GH" << umbenannt << "XY"
        << "Inzwischen wurde an anderer Stelle geändert: der Kurs Deu1 (Lehrer). Es wurde nichts gespeichert.";
    // Refused although the teacher was not retyped. The expected text is empty because the query
    // finds no row any more.
    QTest::newRow("course deleted") << "AB" << Aenderung([](qint64 k) { Db::exec("DELETE FROM Kurse WHERE KursNummer = ?", {k}); })
                                    << ""
                                    << "Inzwischen wurde an anderer Stelle gelöscht: der Kurs Deu1. Es wurde nichts gespeichert.";
    QTest::newRow("backup put back, same rows")
        << "GH" << Aenderung([](qint64) { Db::andereDatei(); }) << "AB"
        << "Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden. Es wurde nichts gespeichert.";
}

void TestKurssatz::lehrerUeberGeladenes()
{
    QFETCH(QString, getippt);
    QFETCH(Aenderung, aenderung);
    QFETCH(QString, danach);
    QFETCH(QString, meldung);
    TestEnv env;
    // All codes are registered, so a refusal can only come from the comparison with the loaded
    // state.
    for (const char *code : {"AB", "CD", "EF", "GH", "XY"})
        Fixture::teacher(code, "Frau", code);
    const Satz s = deuK();
    const QList<qint64> k = anlegen(s, {"0", "1", "2"});
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'AB' WHERE KursNummer = ?", {k[1]});
    Db::exec("UPDATE Kurse SET LehrerKuerzel = 'CD' WHERE KursNummer = ?", {k[2]});
    std::vector<Kurssatz::Lehrer> zeilen;
    // The table has no row for the base course, so the three courses give two rows. Each row keeps
    // its loaded state beside the typed code.
    for (const Kurssatz::Kurs &kurs : Kurssatz::tabellenzeilen(Kurssatz::lesen(s), 13))
        zeilen.push_back({Kurssatz::zeile(s, kurs), QString()});
    QCOMPARE(zeilen.size(), std::size_t(2));
    zeilen[0].kuerzel = getippt;
    zeilen[1].kuerzel = QStringLiteral("EF");
    // Has to run after the rows were built and before the save; this is the moment in which
    // another window would write.
    aenderung(k[1]);

    // The transaction is expected to commit exactly when no message is named.
    QCOMPARE(Db::transaction([&] { Kurssatz::speichern(s, zeilen); }), meldung.isEmpty());
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k[1]}).value(0).value(0).toString(),
             danach);
    // Course 2 has no conflict of its own. Its EF is stored only if the whole save succeeds, so
    // one refused row holds back the others.
    QCOMPARE(Fixture::rows("SELECT LehrerKuerzel FROM Kurse WHERE KursNummer = ?", {k[2]}).value(0).value(0).toString(),
             meldung.isEmpty() ? QStringLiteral("EF") : QStringLiteral("CD"));
    QCOMPARE(env.dialogs.texts(),
             meldung.isEmpty() ? QStringList() : QStringList {meldung + " Bitte das Fenster schließen und neu öffnen."});
}

namespace {
// A save in which a teacher code is typed anew: what it needs stored, the
// save of the code typed (committed or not), and the code then stored.
struct Lehrerfeld {
    const char *name;
    // Needs an open TestEnv, so it is called within the case and not while the data rows are
    // built.
    std::function<void()> anlegen;
    // Loads, types and saves in one go; the result tells whether the change was committed.
    std::function<bool(const QString &getippt)> speichern;
    std::function<QString()> gespeichert;
};

// Building the list touches no database, as all the work sits in the functions. The data function
// can therefore use it for names and indexes before any TestEnv exists.
QList<Lehrerfeld> lehrerfelder()
{
    const QString jg7 = QStringLiteral("Jg7");
    // A teacher stored as NULL reads as an empty text. The query has no condition, because each
    // case creates a single profile.
    const auto profilLehrer = [] { return Db::scalar("SELECT IFNULL(PF1Lehrer, '') FROM Profile").toString(); };
    const auto profilAnlegen = [] {
        Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgProfile", "Nat"}});
        Fixture::subject("Bio", "Biologie");
    };
    return {
        {"Kurse eines Fachs", [] { anlegen(deuK(), {"0", "1"}); },
         [](const QString &getippt) {
             std::vector<Kurssatz::Lehrer> z;
             for (const Kurssatz::Kurs &kurs : Kurssatz::tabellenzeilen(Kurssatz::lesen(deuK()), 13))
                 z.push_back({Kurssatz::zeile(deuK(), kurs), kurs.lehrer});
             // The first row is course 1, since the base course has no row.
             z.at(0).kuerzel = getippt;
             return Db::transaction([&] { Kurssatz::speichern(deuK(), z); });
         },
         [] { return Db::scalar("SELECT IFNULL(LehrerKuerzel, '') FROM Kurse WHERE KursNr = '1'").toString(); }},
        {"Wahlpflichtbereich A1",
         [jg7] {
             Fixture::yearGroup(jg7, "07", {{"JahrgWPA1", "Bio"}});
             Fixture::klasse(jg7, "7a", "a");
             Fixture::course(jg7, 4, "Bio", "1", "WP4");
         },
         [jg7](const QString &getippt) {
             using namespace KurseAGitter;
             const Jahrgang j = Jahrgang::laden(jg7);
             const std::vector<Klasse> sp = klassenspalten(jg7).spalten;
             // The marks are passed back as loaded, so the teacher code is the only change in this
             // save.
             const Kursraster r = kursraster(jg7, 4, faecherzeilen(j, 4).codes, sp);
             const Geladen geladen = laden(jg7, 4, r.zeilen);
             return Db::transaction(
                 [&] { KurseAGitter::speichern(jg7, 4, j.liste(4), sp, r.zeilen, r.marken, {getippt}, geladen); });
         },
         [] { return Db::scalar("SELECT IFNULL(LehrerKuerzel, '') FROM Kurse").toString(); }},
        {"Profil",
         [profilAnlegen] {
             profilAnlegen();
             Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, ProfilKuerzel, ProfilName, ProfilFach1, Pro1Stdn) "
                      "VALUES (1, 'Q1', 'Nat', 'Natur', 'Bio', 4)");
         },
         [](const QString &getippt) {
             const ProfilDaten::Profil geladen = ProfilDaten::laden(1).value_or(ProfilDaten::Profil());
             // The typed code goes into a copy. The loaded profile is handed over beside it, so
             // that speichern can tell what the user changed.
             ProfilDaten::Profil p = geladen;
             p.faecher[0].lehrer = getippt;
             return ProfilDaten::speichern("Q1", p, {ProfilDaten::formular(1), geladen}).has_value();
         },
         profilLehrer},
        {"neues Profil", profilAnlegen,
         [](const QString &getippt) {
             // A new profile has no loaded state to compare with, so speichern gets only the
             // profile itself.
             ProfilDaten::Profil p;
             p.kuerzel = QStringLiteral("Nat");
             p.name = QStringLiteral("Natur");
             p.faecher[0] = {QStringLiteral("Bio"), getippt, 4};
             return ProfilDaten::speichern("Q1", p).has_value();
         },
         profilLehrer},
    };
}
} // namespace

// Every save routine gets two rows, one code to be accepted and one to be refused. The index into
// the list serves as the column, which spares a metatype for the struct.
void TestKurssatz::lehrerWieImRegister_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gespeichert"); // empty: refused
    const QList<Lehrerfeld> felder = lehrerfelder();
    for (int i = 0; i < felder.size(); ++i) {
        // The blank is cut off and the capitals are taken from the register: " cd" is stored as
        // "CD".
        QTest::addRow("%s, in small letters with blanks", felder.at(i).name) << i << " cd" << "CD";
        QTest::addRow("%s, not in the register", felder.at(i).name) << i << "xy" << "";
    }
}

void TestKurssatz::lehrerWieImRegister()
{
    // Every save of a typed teacher code: stored as the register spells
    // him; one the register does not hold is refused, named, and nothing of
    // the save is written.
    QFETCH(int, feld);
    QFETCH(QString, getippt);
    QFETCH(QString, gespeichert);
    TestEnv env;
    Fixture::teacher("CD", "Frau", "Dorn");
    const Lehrerfeld f = lehrerfelder().at(feld);
    f.anlegen();
    // Taken after the setup and before the save. Both tables are compared for each routine, so a
    // write to the wrong one would be noticed too.
    const QStringList vorher = Fixture::snapshot("Kurse") + Fixture::snapshot("Profile");
    QCOMPARE(f.speichern(getippt), !gespeichert.isEmpty());
    if (gespeichert.isEmpty()) {
        // The message repeats the code as typed, in small letters, so the user can find it in the
        // window.
        QCOMPARE(env.dialogs.texts(),
                 QStringList {"Das Lehrerkürzel xy gibt es nicht in der Lehrerliste. Es wurde nichts gespeichert."});
        QCOMPARE(Fixture::snapshot("Kurse") + Fixture::snapshot("Profile"), vorher);
        return;
    }
    QCOMPARE(env.dialogs.texts(), QStringList());
    QCOMPARE(f.gespeichert(), gespeichert);
}

// One hours field stands for all courses of the level, although their values may differ. Merely
// opening and saving the window must therefore not make them equal.
void TestKurssatz::stundenNurGeaendert()
{
    // The hours field shows the base course's 3; course 2 holds 5.
    TestEnv env;
    const Satz s = deuK();
    const QList<qint64> k = anlegen(s, {"0", "1", "2"});
    Db::exec("UPDATE Kurse SET KursStunden = 3");
    Db::exec("UPDATE Kurse SET KursStunden = 5 WHERE KursNummer = ?", {k[2]});
    const qint64 eA = Fixture::course(J, 3, "Deu", "0", "eA", 0, 5);
    auto stunden = [] { return Fixture::rows("SELECT KursStunden FROM Kurse WHERE KursArt = 'K' ORDER BY rowid"); };
    // Holds the shown text, the stored hours at loading and the typed text. As long as shown and
    // typed agree, nothing is to be written.
    Kurssatz::Stunden feld {"3", Kurssatz::stundenStand(s), "3"};

    // Left as shown: not written, course 2 keeps its own.
    QVERIFY(Db::transaction([&] { QVERIFY(!Kurssatz::speichern(s, {}, &feld)); }));
    QCOMPARE(stunden(), (QList<QVariantList> {{3}, {3}, {5}}));
    // Typed: every course of the level, by the leading number.
    feld.eingabe = QStringLiteral("2.5");
    // The leading number of "2.5" is 2. It goes to all three courses and replaces the 5 of course
    // 2 as well; the higher level keeps its own 5.
    QVERIFY(Db::transaction([&] { QVERIFY(Kurssatz::speichern(s, {}, &feld)); }));
    QCOMPARE(stunden(), (QList<QVariantList> {{2}, {2}, {2}}));
    QCOMPARE(Fixture::rows("SELECT KursStunden FROM Kurse WHERE KursNummer = ?", {eA}).value(0).value(0).toInt(), 5);
    // The level's hours changed elsewhere since loading: refused.
    feld.eingabe = QStringLiteral("4");
    // The entry still carries the hours 3, 3, 5 from loading, while the table now has 2, 2, 2 from
    // the save before. This difference is what the refusal reacts to.
    QVERIFY(!Db::transaction([&] { Kurssatz::speichern(s, {}, &feld); }));
    QCOMPARE(stunden(), (QList<QVariantList> {{2}, {2}, {2}}));
    QVERIFY(env.dialogs.lastText().startsWith("Inzwischen wurde an anderer Stelle geändert: die Wochenstunden der Kurse Deu."));

    // The hours of the base course alone, by the leading number.
    QVERIFY(Db::transaction([&] { Kurssatz::StundenEintrag(s, "7.5"); }));
    // Only the base course changes to 7; the other two keep their 2.
    QCOMPARE(stunden(), (QList<QVariantList> {{7}, {2}, {2}}));
}

void TestKurssatz::aenderungenMelden()
{
    // Each routine that changes the courses of a set tells the windows,
    // after the commit; reading (which corrects sizes) and a save that
    // writes nothing do not; a rolled back action says nothing.
    TestEnv env;
    const Satz s = deuK();
    QSignalSpy spy(&ProgramSignals::instance(), &ProgramSignals::kurseGeaendert);
    const QList<QVariantList> einmal {{J, 3}};
    // Runs an action in a transaction and returns the year group and area of each signal. Equal
    // neighbours are merged, so the cases check what was reported and not how often.
    auto gemeldet = [&](const std::function<void()> &fn) {
        spy.clear();
        // The result is left aside on purpose, because one of the actions is meant to be rolled
        // back.
        Db::transaction(fn);
        QList<QVariantList> out;
        for (const QList<QVariant> &a : std::as_const(spy))
            out << QVariantList {a.at(0), a.at(1)};
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    };
    QCOMPARE(gemeldet([&] { Kurssatz::einrichten(s, 2); }), einmal);
    QCOMPARE(gemeldet([&] { Kurssatz::lesen(s); }), QList<QVariantList> {});
    QCOMPARE(gemeldet([&] { Kurssatz::bloeckeLoeschen(s); }), einmal);
    std::vector<Kurssatz::Lehrer> zeilen;
    for (const Kurssatz::Kurs &kurs : Kurssatz::tabellenzeilen(Kurssatz::lesen(s), 13))
        zeilen.push_back({Kurssatz::zeile(s, kurs), QString()});
    // The typed teachers are empty like the stored ones, so the save writes nothing and reports
    // nothing.
    QCOMPARE(gemeldet([&] { Kurssatz::speichern(s, zeilen); }), QList<QVariantList> {});
    Fixture::teacher("AB", "Frau", "Abel");
    zeilen[0].kuerzel = QStringLiteral("AB");
    QCOMPARE(gemeldet([&] { Kurssatz::speichern(s, zeilen); }), einmal);
    // The courses are removed and the exception then rolls everything back. A signal sent before
    // the commit would show up here.
    QCOMPARE(gemeldet([&] {
                 Kurssatz::einrichten(s, 0);
                 throw Db::Cancelled();
             }),
             QList<QVariantList> {});
    // The rollback brought courses 1 and 2 back, so the same call has something to remove and
    // reports it this time.
    QCOMPARE(gemeldet([&] { Kurssatz::einrichten(s, 0); }), einmal);
}

void TestKurssatz::fehlerNimmtAllesZurueck()
{
    // Deleting works, inserting fails: the whole change is undone and the
    // error shown once; above the limit nothing is asked of the database.
    TestEnv env;
    const Satz s = deuK();
    anlegen(s, {"0", "1", "2", "3"});
    const QStringList vorher = Fixture::snapshot("Kurse");
    // Blocks new course rows only; deleting still works.
    Db::exec("CREATE TRIGGER sperre BEFORE INSERT ON Kurse BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    // The first call deletes courses 3 and 2, the second fails at its first insertion. Both share
    // one transaction, so the deletions are undone too.
    QVERIFY(!Db::transaction([&] {
        Kurssatz::einrichten(s, 1);
        Kurssatz::einrichten(s, 5);
    }));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));

    env.dialogs.clear();
    // 24 courses and the base course would make 25. The trigger is still in place, yet the limit
    // message appears and no database error: the limit is checked before the first insertion.
    QVERIFY(!Db::transaction([&] { Kurssatz::einrichten(s, 24); }));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(env.dialogs.texts(),
             QStringList {"Ein Fach kann höchstens 24 Kurse haben, den Basiskurs mitgezählt, also höchstens 23 Kurse neben dem "
                          "Basiskurs. Es wurde nichts geändert."});
}

// The sentence changes with the number: empty for none, singular for one, plural for several.
// Courses of the higher level are joined at the end with their own word.
void TestKurssatz::ohneZeileSatz_data()
{
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("eA");
    QTest::addColumn<QString>("satz");
    QTest::newRow("keiner") << QStringList {} << QStringList {} << "";
    QTest::newRow("ein Kurs") << QStringList {"Deu11"} << QStringList {} << "Der Kurs Deu11 hat keine Zeile in der Tabelle.";
    QTest::newRow("beide Ebenen") << QStringList {"Deu14", "Deu15"} << QStringList {"Deu11"}
                                  << "Die Kurse Deu14, Deu15 und der eA-Kurs Deu11 haben keine Zeile in der Tabelle.";
}

void TestKurssatz::ohneZeileSatz()
{
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, eA);
    QFETCH(QString, satz);
    QCOMPARE(Kurssatz::ohneZeileSatz(kurse, eA), satz);
}

// Rows are filled in the order of the course numbers and without gaps. A number is not a row
// index, and the base course gets no row.
void TestKurssatz::tabellenzeilen_data()
{
    QTest::addColumn<QList<int>>("nummern"); // stored order; 0 the base course
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("tabelle"); // per row: number@stored position
    QTest::addColumn<QStringList>("ohne");
    QTest::newRow("lückenlos") << QList<int> {0, 1, 2, 3} << 10 << "1@1 2@2 3@3" << QStringList {};
    // Courses 1, 2, 5: three rows, course 5 in the third; no row for a 3.
    QTest::newRow("Lücke") << QList<int> {0, 1, 2, 5} << 10 << "1@1 2@2 5@3" << QStringList {};
    QTest::newRow("nach Nummer, nicht gespeicherter Folge") << QList<int> {5, 0, 2, 1} << 10 << "1@3 2@2 5@0"
                                                            << QStringList {};
    // In numeric order the courses are 1, 2, 11 and 12. Three rows take the first three, and
    // course 12 is reported.
    QTest::newRow("mehr als Zeilen") << QList<int> {0, 12, 1, 2, 11} << 3 << "1@2 2@3 11@4" << QStringList {"Deu12"};
    // Course 30 fits into a table with a single row, because its rank counts and not its number.
    QTest::newRow("hohe Nummern haben Zeilen") << QList<int> {0, 30, 31} << 1 << "30@1" << QStringList {"Deu31"};
    // Equal numbers both get a row, in the order in which they are stored.
    QTest::newRow("gleiche Nummer zweimal") << QList<int> {0, 2, 2} << 10 << "2@1 2@2" << QStringList {};
    QTest::newRow("nur der Basiskurs") << QList<int> {0} << 10 << "" << QStringList {};
}

void TestKurssatz::tabellenzeilen()
{
    QFETCH(QList<int>, nummern);
    QFETCH(int, zeilen);
    QFETCH(QString, tabelle);
    QFETCH(QStringList, ohne);
    std::vector<Kurssatz::Kurs> kurse;
    for (int i = 0; i < nummern.size(); ++i) {
        Kurssatz::Kurs k;
        k.nr = nummern.at(i);
        // The position serves as KursNummer, which lets the result show which of two courses with
        // the same number stands in a row.
        k.nummer = i;
        kurse.push_back(k);
    }
    QStringList ist;
    for (const Kurssatz::Kurs &k : Kurssatz::tabellenzeilen(kurse, zeilen))
        ist << QStringLiteral("%1@%2").arg(k.nr).arg(k.nummer);
    QCOMPARE(ist.join(' '), tabelle);
    // Called with the same courses and row limit as tabellenzeilen, so together the two results
    // account for every course except the base course.
    QCOMPARE(Kurssatz::ohneZeile("Deu", kurse, zeilen), ohne);
}

// Starts a full GUI application, unlike the test of the A1/A2 grid.
QTEST_MAIN(TestKurssatz)
#include "tst_kurssatz.moc"
