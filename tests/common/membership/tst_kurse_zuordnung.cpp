// Placing students into and out of base courses and a subject's courses.
#include "common/membership/kurse_helpers.h"

#include "common/membership/KurseSchueler.h"

#include <QtTest>

using namespace KurseTest;
namespace KS = KurseSchueler;

// The tests run the KurseSchueler routines against a database and compare the rows of Kurse and
// SchKurse afterwards. Two things have to agree throughout: who has a membership in a course, and
// the size stored with that course. Each test builds its own TestEnv first and then sets the
// global year group to J, so no test relies on rows left by another. Fixture writes the starting
// rows, and the expected values include what Fixture::membership adds to a course's size. Where a
// call must change nothing, a snapshot is taken after the setup and compared at the end.
class TestKurseZuordnung : public QObject {
    Q_OBJECT
private slots:
    void basiskursNummerUndKursart();
    void schInBasiskursLegtAnUndZaehlt();
    void schInBasiskursAndereKursartMeldetSich();
    void loeschAlleSenktGroessen();
    void loeschFachNurDiesesFach();
    // Qt Test runs the slot with the suffix _data first and then repeats the slot of the same name
    // once for each row, so the two names must stay matched.
    void schInKursFach_data();
    void schInKursFach();
    void schInKursFachOhneBasiskursLegtIhnAn();
    void schAusKursFach();
    void wechselDerKursart();
    void aeussereTransaktionNimmtAllesZurueck();
    void fehlerMittendrinAendertNichts_data();
    void fehlerMittendrinAendertNichts();
};

static const QString J = QStringLiteral("2024");

void TestKurseZuordnung::basiskursNummerUndKursart()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    QVERIFY(KS::BasiskursEinrichten(J, "WP12", "Bio", 1));
    QCOMPARE(kurs("Bio", "WP12", 1), 1);
    const auto r = Fixture::rows("SELECT Jahrgang, KursArt, Art, KursNr, LehrerKuerzel, Status, Blocknummer, KursSchZ, "
                                 "KursStunden IS NULL, KursStatus IS NULL FROM Kurse");
    // The two trailing ones mean that hours and status are NULL. A base course created through
    // SchInKursFach has 0 in both columns instead, see schInKursFachOhneBasiskursLegtIhnAn.
    QCOMPARE(r.value(0), (QVariantList {J, "WP12", 1, "0", "", 0, 0, 0, 1, 1}));

    // The next number counts courses of every year group.
    Fixture::course("2019", 1, "Che", "2", "WP12");
    Db::exec("UPDATE Kurse SET KursNummer = 57 WHERE Jahrgang = '2019'");
    QVERIFY(KS::BasiskursEinrichten(J, "WP12", "Che", 1));
    // 57 is the highest number in the table, so the new course gets 57 + 1 = 58. Counting only the
    // courses of 2024, where Bio has number 1, would give 2.
    QCOMPARE(kurs("Che", "WP12", 1), 58);

    // A base course of any kind in the area is enough.
    Fixture::course(J, 3, "Deu", "0", "eA");
    // Taken once Deu and Bio both have a base course. The two calls that follow must return true
    // without adding a row, although the first asks for K and only eA exists. The comparison at
    // the end also covers the refused calls without a subject code.
    const QStringList vorher = Fixture::snapshot("Kurse");
    QVERIFY(KS::BasiskursEinrichten(J, "K", "Deu", 3));
    QVERIFY(KS::BasiskursEinrichten(J, "WP12", "Bio", 1));
    // No course and no membership without a subject code.
    QVERIFY(!KS::BasiskursEinrichten(J, "WP12", " ", 1));
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    QVERIFY(!KS::SchInBasiskurs(J, s, "", "WP12", 1));
    QVERIFY(!KS::SchInKursFach(J, s, "", "K", 3));
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);
    QCOMPARE(Fixture::count("SchKurse"), 0);
}

void TestKurseZuordnung::schInBasiskursLegtAnUndZaehlt()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    QVERIFY(KS::SchInBasiskurs(J, s, "Bio", "WP12", 1));
    const qint64 b = kurs("Bio", "WP12", 1);
    QVERIFY(b > 0);
    // No course existed before the call, so this also shows that the membership carries the number
    // of the course just created.
    QCOMPARE(mitglieder(b), (QList<qint64> {s}));
    QCOMPARE(groesse(b), 1);
    QCOMPARE(Fixture::rows("SELECT Jahrgang, Art, Status IS NULL FROM SchKurse").value(0), (QVariantList {J, 1, 1}));

    // A second call adds a second row: callers remove first.
    QVERIFY(KS::SchInBasiskurs(J, s, "Bio", "WP12", 1));
    QCOMPARE(mitglieder(b), (QList<qint64> {s, s}));
    // The size counts membership rows, not different students: one student with two rows makes 2.
    QCOMPARE(groesse(b), 2);
    QVERIFY(env.dialogs.shown.isEmpty());
}

// The only base course of Deu in area 3 is of kind eA and the call asks for K. The routine must
// neither create a K course beside it nor put the student into the eA course; it returns false and
// shows one message naming student and subject.
void TestKurseZuordnung::schInBasiskursAndereKursartMeldetSich()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Berg", "Bernd");
    Fixture::course(J, 3, "Deu", "0", "eA");
    const QStringList vorher = alles();
    QVERIFY(!KS::SchInBasiskurs(J, s, "Deu", "K", 3));
    QCOMPARE(alles(), vorher);
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().contains("Berg, Bernd"));
    QVERIFY(env.dialogs.lastText().contains("Deu"));
}

void TestKurseZuordnung::loeschAlleSenktGroessen()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    const qint64 bio0 = Fixture::course(J, 1, "Bio", "0", "WP12");
    const qint64 che2 = Fixture::course(J, 1, "Che", "2", "WP12");
    const qint64 frz0 = Fixture::course(J, 2, "Frz", "0", "WP34");
    Fixture::membership(s, bio0, J, 1);
    Fixture::membership(s, che2, J, 1);
    Fixture::membership(t, che2, J, 1);
    Fixture::membership(s, frz0, J, 2);

    // Area 1 covers bio0 and che2, so their sizes go from 1 to 0 and from 2 to 1. The membership
    // in frz0 belongs to area 2 and has to survive.
    QVERIFY(KS::SchKursZuordnLoeschAlle(J, s, 1));
    QCOMPARE(mitglieder(bio0), QList<qint64> {});
    QCOMPARE(mitglieder(che2), (QList<qint64> {t}));
    QCOMPARE(mitglieder(frz0), (QList<qint64> {s}));
    // The sizes follow the memberships.
    QCOMPARE(groesse(bio0), 0);
    QCOMPARE(groesse(che2), 1);
    QCOMPARE(groesse(frz0), 1);
}

void TestKurseZuordnung::loeschFachNurDiesesFach()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 bio0 = Fixture::course(J, 1, "Bio", "0", "WP12");
    const qint64 bio1 = Fixture::course(J, 1, "Bio", "1", "WP12");
    const qint64 che0 = Fixture::course(J, 1, "Che", "0", "WP12");
    Fixture::membership(s, bio0, J, 1);
    Fixture::membership(s, bio1, J, 1);
    Fixture::membership(s, che0, J, 1);
    Fixture::membership(s, bio1, J, 8); // another area: stays

    // No course of the kind: nothing happens.
    QStringList vorher = alles();
    QVERIFY(KS::SchKursZuordnLoeschFach(J, s, "Bio", "WP34", 1));
    QCOMPARE(alles(), vorher);

    QVERIFY(KS::SchKursZuordnLoeschFach(J, s, "Bio", "WP12", 1));
    // The Bio/WP12/1 still listed is the row of area 8. The student had two rows in bio1, and only
    // the one of area 1 is deleted, so its size goes from 2 to 1.
    QCOMPARE(kurseVon(s), (QStringList {"Che/WP12/0", "Bio/WP12/1"}));
    QCOMPARE(groesse(bio0), 0);
    QCOMPARE(groesse(bio1), 1);
    QCOMPARE(groesse(che0), 1);
}

void TestKurseZuordnung::schInKursFach_data()
{
    // Courses of Deu (kind K, area 3) by KursNr, the course the student sits
    // in (-1: none; a course index), the Art of that membership, and the
    // expected memberships afterwards.
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<int>("drin");
    QTest::addColumn<int>("drinArt");
    QTest::addColumn<QStringList>("danach");
    QTest::addColumn<QList<int>>("groessen");

    // A student who already sits in a numbered course of the kind stays there and is not put into
    // the base course as well.
    QTest::newRow("schon in Kurs 2") << QStringList {"0", "1", "2"} << 2 << 3 << QStringList {"Deu/K/2"} << QList<int> {0, 0, 1};
    QTest::newRow("in keinem Kurs") << QStringList {"0", "1", "2"} << -1 << 3 << QStringList {"Deu/K/0"} << QList<int> {1, 0, 0};
    // The row of area 8 stays, but the student still counts as being in no course of area 3 and is
    // added to course 0. Both courses end with size 1.
    QTest::newRow("Mitgliedschaft anderen Bereichs zählt nicht")
        << QStringList {"0", "1"} << 1 << 8 << QStringList {"Deu/K/1", "Deu/K/0"} << QList<int> {1, 1};
}

void TestKurseZuordnung::schInKursFach()
{
    QFETCH(QStringList, kurse);
    QFETCH(int, drin);
    QFETCH(int, drinArt);
    QFETCH(QStringList, danach);
    QFETCH(QList<int>, groessen);

    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    QList<qint64> nr;
    for (const QString &k : kurse)
        nr << Fixture::course(J, 3, "Deu", k, "K");
    // Same subject, area and KursNr as the K base course, so only the kind tells them apart. A
    // student placed here by mistake would show up as Deu/eA/0.
    Fixture::course(J, 3, "Deu", "0", "eA");
    if (drin >= 0)
        Fixture::membership(s, nr.at(drin), J, drinArt);

    QVERIFY(KS::SchInKursFach(J, s, "Deu", "K", 3));
    QCOMPARE(kurseVon(s), danach);
    QList<int> ist;
    for (qint64 k : nr)
        ist << groesse(k);
    QCOMPARE(ist, groessen);
}

void TestKurseZuordnung::schInKursFachOhneBasiskursLegtIhnAn()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");

    // No course at all: the base course is created with hours and status 0.
    QVERIFY(KS::SchInKursFach(J, s, "Mat", "eA", 3));
    QCOMPARE(Fixture::rows("SELECT KursNummer, KursNr, KursStunden, KursStatus, KursSchZ, Status IS NULL FROM Kurse").value(0),
             (QVariantList {1, "0", 0, 0, 1, 1}));
    QCOMPARE(kurseVon(s), QStringList {"Mat/eA/0"});

    // Numbered courses but no base course: no membership of course 0 is
    // written; the base course is created.
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    Fixture::course(J, 3, "Phy", "1", "K");
    Fixture::course(J, 3, "Phy", "2", "K");
    QVERIFY(KS::SchInKursFach(J, t, "Phy", "K", 3));
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = 0"), 0);
    QCOMPARE(kurseVon(t), QStringList {"Phy/K/0"});
    // Three Phy courses of kind K now exist, and only the new base course has a member. The size
    // is 1 only if kurs() picks that one and not course 1 or 2.
    QCOMPARE(groesse(kurs("Phy", "K", 3)), 1);
}

// Unlike SchKursZuordnLoeschFach, which leaves a row of area 8 alone, SchAusKursFach called for
// area 3 also ends the membership in the area 8 course of the same subject and kind.
void TestKurseZuordnung::schAusKursFach()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    const qint64 deu0 = Fixture::course(J, 3, "Deu", "0", "K");
    const qint64 deu1 = Fixture::course(J, 3, "Deu", "1", "K");
    const qint64 deuP = Fixture::course(J, 8, "Deu", "1", "K");
    const qint64 eng1 = Fixture::course(J, 3, "Eng", "1", "K");
    Fixture::membership(s, deu0, J, 3);
    Fixture::membership(s, deu1, J, 3);
    Fixture::membership(s, deu1, J, 3); // doubled row
    Fixture::membership(t, deu1, J, 3);
    Fixture::membership(s, deuP, J, 8);
    Fixture::membership(s, eng1, J, 3);

    QVERIFY(KS::SchAusKursFach(J, s, "Deu", "K", 3));
    QCOMPARE(kurseVon(s), QStringList {"Eng/K/1"});
    QCOMPARE(groesse(deu0), 0);
    // Three rows pointed to deu1, two of s and one of t. Both rows of s go and the size must drop
    // by two, 3 - 2 = 1; lowering it by one per student would leave 2.
    QCOMPARE(groesse(deu1), 1);
    QCOMPARE(groesse(deuP), 0);
    QCOMPARE(groesse(eng1), 1);

    // Nothing to remove: nothing changes.
    const QStringList vorher = alles();
    QVERIFY(KS::SchAusKursFach(J, s, "Deu", "K", 3));
    // Bio has no course at all here. That counts as success, just like a student who is in none of
    // the courses.
    QVERIFY(KS::SchAusKursFach(J, s, "Bio", "K", 3));
    QCOMPARE(alles(), vorher);
}

// A change of kind takes two calls, out of the old kind and then into the new one. The way back
// ends in base course 0 and not in course 2, because the earlier course is not remembered.
void TestKurseZuordnung::wechselDerKursart()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 k0 = Fixture::course(J, 3, "Deu", "0", "K");
    const qint64 k2 = Fixture::course(J, 3, "Deu", "2", "K");
    const qint64 e0 = Fixture::course(J, 3, "Deu", "0", "eA");
    Fixture::membership(s, k2, J, 3);

    // From basic to higher level, as the choice entry does it.
    QVERIFY(KS::SchAusKursFach(J, s, "Deu", "K", 3));
    QVERIFY(KS::SchInKursFach(J, s, "Deu", "eA", 3));
    QCOMPARE(kurseVon(s), QStringList {"Deu/eA/0"});
    QCOMPARE((QList<int> {groesse(k0), groesse(k2), groesse(e0)}), (QList<int> {0, 0, 1}));

    // And back.
    QVERIFY(KS::SchAusKursFach(J, s, "Deu", "eA", 3));
    QVERIFY(KS::SchInKursFach(J, s, "Deu", "K", 3));
    QCOMPARE(kurseVon(s), QStringList {"Deu/K/0"});
    QCOMPARE((QList<int> {groesse(k0), groesse(k2), groesse(e0)}), (QList<int> {1, 0, 0}));
}

void TestKurseZuordnung::aeussereTransaktionNimmtAllesZurueck()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 bio1 = Fixture::course(J, 1, "Bio", "1", "WP12");
    Fixture::membership(s, bio1, J, 1);
    const QStringList vorher = alles();

    // An import that places a student and then fails is undone as a whole,
    // including the new base course.
    const bool ok = Db::transaction([&] {
        // These calls succeed, yet none of them may make its changes permanent while the outer
        // transaction is open. A failing QVERIFY leaves only the lambda, so the throw is then not
        // reached.
        QVERIFY(KS::SchKursZuordnLoeschAlle(J, s, 1));
        QVERIFY(KS::SchInBasiskurs(J, s, "Che", "WP12", 1));
        QVERIFY(KS::SchInKursFach(J, s, "Deu", "K", 3));
        throw Db::Cancelled();
    });
    // Db::transaction catches Cancelled itself and reports it as false.
    QVERIFY(!ok);
    QCOMPARE(alles(), vorher);
    QVERIFY(!Db::inTransaction());
}

void TestKurseZuordnung::fehlerMittendrinAendertNichts_data()
{
    // The number selects the case in the switch of the test, so a new row needs a matching case
    // there.
    QTest::addColumn<int>("routine");
    QTest::addColumn<QString>("tabelle");
    QTest::addColumn<QString>("op");
    // The membership is written before the size update fails.
    QTest::newRow("SchInBasiskurs") << 0 << "Kurse" << "UPDATE";
    QTest::newRow("SchInKursFach") << 1 << "Kurse" << "UPDATE";
    // The sizes are lowered before the deletion fails.
    QTest::newRow("SchKursZuordnLoeschAlle") << 2 << "SchKurse" << "DELETE";
    QTest::newRow("SchKursZuordnLoeschFach") << 3 << "SchKurse" << "DELETE";
    QTest::newRow("SchAusKursFach") << 4 << "SchKurse" << "DELETE";
}

// A database error halfway through a routine must undo its earlier steps too, otherwise sizes and
// memberships would no longer agree.
void TestKurseZuordnung::fehlerMittendrinAendertNichts()
{
    QFETCH(int, routine);
    QFETCH(QString, tabelle);
    QFETCH(QString, op);

    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    const qint64 deu1 = Fixture::course(J, 3, "Deu", "1", "K");
    // With the base course already there, cases 0 and 1 need not create one and get as far as the
    // size update that is blocked.
    Fixture::course(J, 3, "Deu", "0", "K");
    // Only s gets a membership. Cases 2 to 4 need a row to delete, while cases 0 and 1 use t,
    // since a student already in a Deu course would be left there by SchInKursFach without any
    // write.
    Fixture::membership(s, deu1, J, 3);
    // Comes after the fixture calls, which write to the same tables and could be blocked
    // themselves.
    sperren(tabelle, op);
    const QStringList vorher = alles();

    // Starts as true so that a routine number without a case fails the check below instead of
    // passing unnoticed.
    bool ok = true;
    switch (routine) {
    case 0: ok = KS::SchInBasiskurs(J, t, "Deu", "K", 3); break;
    case 1: ok = KS::SchInKursFach(J, t, "Deu", "K", 3); break;
    case 2: ok = KS::SchKursZuordnLoeschAlle(J, s, 3); break;
    case 3: ok = KS::SchKursZuordnLoeschFach(J, s, "Deu", "K", 3); break;
    case 4: ok = KS::SchAusKursFach(J, s, "Deu", "K", 3); break;
    }
    QVERIFY(!ok);
    QCOMPARE(alles(), vorher);
    // One failure gives one message, even where a routine works through several steps.
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
    QVERIFY(env.dialogs.lastText().contains("gesperrt"));
}

QTEST_MAIN(TestKurseZuordnung)
#include "tst_kurse_zuordnung.moc"
