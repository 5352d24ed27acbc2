// Emptying a subject's courses and restoring the entered choices.
#include "common/membership/kurse_helpers.h"

#include "common/membership/KurseSchueler.h"

#include <QtTest>

using namespace KurseTest;
namespace KS = KurseSchueler;

// Runs KS::ResetKurseFach_I and KS::ResetWahlFach_I on a small set of students, courses and
// choices, then compares the stored rows with what the choices demand. Emptying moves the students
// whose choice counts into the subject's base course, number 0, and keeps the numbered courses
// with no members; restoring also undoes taken substitutes and rebuilds the placements from the
// choices. A choice slot carries a role: 1 and 2 count towards a course, 3 and above do not. Both
// calls put a question through a dialog, so a test sets the year, the subject list and the rows
// first, then queues the answer, then calls. The slots ending in _data feed their rows to the test
// of the same name.
class TestKurseReset : public QObject {
    Q_OBJECT
private slots:
    void leerenAbbruchAendertNichts();
    void leerenFach_data();
    void leerenFach();
    void leerenAlleUndWiederholt();
    void leerenJederWaehlerEinmalImBasiskurs();
    void leerenOhneFachOderKursart_data();
    void leerenOhneFachOderKursart();

    void wiederherstellenAbbruch();
    void wiederherstellenAlle();
    void wiederherstellenTausch_data();
    void wiederherstellenTausch();
    void wiederherstellenOhneWahlzeile();
    void wiederherstellenOberstufe_data();
    void wiederherstellenOberstufe();
    void wiederherstellenVerweigert_data();
    void wiederherstellenVerweigert();
    void fehlerNimmtAllesZurueck_data();
    void fehlerNimmtAllesZurueck();
};

// The expected dialog texts spell out 2024 themselves, so changing this value alone breaks the
// comparisons of the question texts.
static const QString J = QStringLiteral("2024");
// This answer lets the operation go ahead. It has to match the button text exactly as the dialog
// offers it.
static const QString Neu = QStringLiteral("Neu");

void TestKurseReset::leerenAbbruchAendertNichts()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    // With both subjects listed and chosen, a run that ignored the answer would have placements to
    // write, so the unchanged state really shows the effect of the cancel.
    liste(1, {"Bio", "Che"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceI(J, s, 1, {"Bio", "Che"});
    const QStringList vorher = alles();
    // Answers are queued before the call, because the question is asked and answered inside it.
    env.dialogs.answers << "Abbruch";
    QVERIFY(!KS::ResetKurseFach_I(KurseTest::wert(), "alle", 1));
    QCOMPARE(alles(), vorher);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.at(0).text, QStringLiteral("Sollen alle Kurse des Jahrgangs 2024 geleert werden?"));
    QCOMPARE(env.dialogs.shown.at(0).explanation,
             QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden. Die Schülerwahlen gehen aber nicht verloren."));
    QCOMPARE(env.dialogs.shown.at(0).buttons, (QStringList {"Neu", "Abbruch"}));
}

// The column names and types must match the QFETCH lines of leerenFach, since Qt Test looks the
// values up by name at run time. "rollen" runs parallel to "faecher": the first role belongs to
// the first slot.
void TestKurseReset::leerenFach_data()
{
    // The student's Bio choice sits in a slot with a role; he or she is in
    // numbered Bio course 2 beforehand.
    QTest::addColumn<QStringList>("faecher");
    QTest::addColumn<QList<int>>("rollen");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QStringList>("danach");

    QTest::newRow("Erstwahl") << QStringList {"Bio", "Che"} << QList<int> {1, 2} << "Bio" << QStringList {"Bio/WP12/0"};
    QTest::newRow("Kleinschreibung") << QStringList {"Bio", "Che"} << QList<int> {1, 2} << "bio" << QStringList {"Bio/WP12/0"};
    // The slot spells the code otherwise than the list: still the one Bio
    // base course, no second "BIO" course beside it.
    QTest::newRow("Schreibweise im Wahlplatz") << QStringList {"BIO", "Che"} << QList<int> {1, 2} << "Bio"
                                               << QStringList {"Bio/WP12/0"};
    // Emptying takes him out of the course all the same: Bio does not count.
    QTest::newRow("Ersatz nicht genommen") << QStringList {"Che", "Phy", "Bio"} << QList<int> {1, 2, 3} << "Bio"
                                           << QStringList {};
    // The reverse of the row above: Bio stands in slot 3 again but has role 1, so it counts and
    // the student moves to the base course. The role decides, not the position of the slot.
    QTest::newRow("Ersatz genommen") << QStringList {"Che", "Phy", "Bio"} << QList<int> {3, 2, 1} << "Bio"
                                     << QStringList {"Bio/WP12/0"};
}

void TestKurseReset::leerenFach()
{
    QFETCH(QStringList, faecher);
    QFETCH(QList<int>, rollen);
    QFETCH(QString, fach);
    QFETCH(QStringList, danach);

    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che", "Phy"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    // The base course exists beforehand, so the call has to find and reuse it. A second one would
    // show up in the course count at the end.
    const qint64 b0 = Fixture::course(J, 1, "Bio", "0", "WP12");
    const qint64 b2 = Fixture::course(J, 1, "Bio", "2", "WP12");
    Fixture::membership(s, b2, J, 1);
    Fixture::choiceI(J, s, 1, faecher, rollen);
    // The question promises that the choices are not lost, so the choice table is recorded here
    // and must be identical after the call.
    const QStringList wahlen = Fixture::snapshot("SchWahl_I");

    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetKurseFach_I(KurseTest::wert(), fach, 1));
    // The question repeats the subject as it was passed in: the row with "bio" expects "im Fach
    // bio", although the course found is spelled Bio.
    QCOMPARE(env.dialogs.shown.at(0).text, "Sollen alle Kurse im Fach " + fach + " des Jahrgangs 2024 geleert werden?");
    QCOMPARE(kurseVon(s), danach);
    // This works because "danach" holds at most one course, the Bio base course: one entry means
    // one member, an empty list means size 0.
    QCOMPARE(groesse(b0), int(danach.size()));
    QCOMPARE(groesse(b2), 0);
    QCOMPARE(Fixture::snapshot("SchWahl_I"), wahlen);
    // Only the subject concerned got a base course.
    QCOMPARE(Fixture::count("Kurse"), 2);
}

void TestKurseReset::leerenAlleUndWiederholt()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che", "Phy"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    const qint64 che1 = Fixture::course(J, 1, "Che", "1", "WP12");
    // A course of area 2. Emptying area 1 has to leave this membership alone, which is why
    // Frz/WP34/1 stays in the expected lists below.
    const qint64 frz1 = Fixture::course(J, 2, "Frz", "1", "WP34");
    Fixture::membership(s, che1, J, 1);
    Fixture::membership(s, frz1, J, 2);
    Fixture::choiceI(J, s, 1, {"Bio", "Che"});
    // No roles are given here, and the expectations treat the third subject as a substitute: Bernd
    // gets Phy and Bio but not Che.
    Fixture::choiceI(J, t, 1, {"Phy", "Bio", "Che"});

    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetKurseFach_I(KurseTest::wert(), "alle", 1));
    QCOMPARE(kurseVon(s), (QStringList {"Frz/WP34/1", "Bio/WP12/0", "Che/WP12/0"}));
    // The expected order is that of the student's slots, Phy before Bio, and not that of the
    // subject list, which has Bio first.
    QCOMPARE(kurseVon(t), (QStringList {"Phy/WP12/0", "Bio/WP12/0"}));
    // The base courses did not exist before the call, so they are looked up by subject, kind and
    // area. Bio has both students; Che has only Anna, because Bernd's Che is his uncounted third
    // choice.
    QCOMPARE(groesse(kurs("Bio", "WP12", 1)), 2);
    QCOMPARE(groesse(kurs("Che", "WP12", 1)), 1);
    // Che course 1 held Anna before. It stays in the table, and its stored size must drop to 0
    // once she has moved to the base course.
    QCOMPARE(groesse(che1), 0);

    // A second pass leaves the same memberships.
    const QStringList nachErstem = Fixture::snapshot("Kurse");
    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetKurseFach_I(KurseTest::wert(), "alle", 1));
    QCOMPARE(kurseVon(s), (QStringList {"Frz/WP34/1", "Bio/WP12/0", "Che/WP12/0"}));
    QCOMPARE(kurseVon(t), (QStringList {"Phy/WP12/0", "Bio/WP12/0"}));
    QCOMPARE(Fixture::snapshot("Kurse"), nachErstem);

    // An empty list: asked, nothing to do.
    liste(2, {});
    const QStringList vorher = alles();
    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetKurseFach_I(KurseTest::wert(), "alle", 2));
    QCOMPARE(alles(), vorher);
}

void TestKurseReset::leerenJederWaehlerEinmalImBasiskurs()
{
    // Bio with its base course and two numbered courses, members spread over
    // them (one twice), stored sizes wrong. After emptying every student
    // whose Bio choice counts is in the base course exactly once, nobody is
    // left in a numbered course, and every size is the count; a second
    // press changes nothing.
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che"});
    const qint64 b0 = Fixture::course(J, 1, "Bio", "0", "WP12");
    const qint64 b1 = Fixture::course(J, 1, "Bio", "1", "WP12");
    const qint64 b2 = Fixture::course(J, 1, "Bio", "2", "WP12");
    const qint64 che0 = Fixture::course(J, 1, "Che", "0", "WP12");
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cordes", "Carl");
    const qint64 d = Fixture::student(J, "Dahl", "Dora");
    const qint64 e = Fixture::student(J, "Ebert", "Emil");
    Fixture::choiceI(J, a, 1, {"Bio", "Che"});
    Fixture::membership(a, b1, J, 1);
    Fixture::membership(a, che0, J, 1);
    Fixture::choiceI(J, b, 1, {"Che", "Bio"});
    // Bernd starts in a numbered course and in the base course at once. He has to end up with one
    // base membership, not two.
    Fixture::membership(b, b2, J, 1);
    Fixture::membership(b, b0, J, 1);
    // Bio only as a substitute that does not count.
    Fixture::choiceI(J, c, 1, {"Che", "Phy", "Bio"}, {1, 2, 3, 4});
    Fixture::membership(c, b1, J, 1);
    // Chose Bio, in no course yet.
    Fixture::choiceI(J, d, 1, {"Bio", "Che"});
    // Bio in two counting slots.
    Fixture::choiceI(J, e, 1, {"Bio", "Che", "Bio"}, {1, 2, 2, 4});
    // The wrong sizes tell counting apart from adjusting. Course 1 really has two members, so
    // subtracting them from 7 would leave 5, while a fresh count gives the expected 0.
    Db::exec("UPDATE Kurse SET KursSchZ = 7 WHERE KursNummer IN (?, ?)", {b0, b1});

    // The second round starts from the result of the first and expects the same members and sizes.
    // It needs its own queued answer because the question is asked again.
    for (int press = 0; press < 2; ++press) {
        env.dialogs.answers << Neu;
        QVERIFY(KS::ResetKurseFach_I(KurseTest::wert(), "Bio", 1));
        // Carl is missing because his Bio has role 3. Dora is included although she was in no
        // course, so the members come from the choices and not from the earlier memberships.
        QCOMPARE(mitglieder(b0), (QList<qint64> {a, b, d, e}));
        QCOMPARE(mitglieder(b1), QList<qint64> {});
        QCOMPARE(mitglieder(b2), QList<qint64> {});
        QCOMPARE(groesse(b0), 4);
        QCOMPARE(groesse(b1), 0);
        QCOMPARE(groesse(b2), 0);
        // Che is not the subject emptied.
        QCOMPARE(mitglieder(che0), QList<qint64> {a});
    }
}

void TestKurseReset::leerenOhneFachOderKursart_data()
{
    QTest::addColumn<QString>("fach");
    QTest::addColumn<int>("area");
    QTest::newRow("kein Fach gewählt") << "" << 1;
    QTest::newRow("Fach nicht in der Liste") << "Mus" << 1;
    // Bio is on the list of area 3 here, so this row is refused for the area and not for a missing
    // subject.
    QTest::newRow("Bereich ohne Kursart") << "Bio" << 3;
}

void TestKurseReset::leerenOhneFachOderKursart()
{
    QFETCH(QString, fach);
    QFETCH(int, area);
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(area, {"Bio"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceI(J, s, area, {"Bio"});
    const QStringList vorher = alles();
    // The answer is queued although no question is expected. If the refusal came too late, the
    // call would take this answer and go on, and the checks below would fail.
    env.dialogs.answers << Neu;
    QVERIFY(!KS::ResetKurseFach_I(KurseTest::wert(), fach, area));
    QCOMPARE(alles(), vorher);
    // Exactly one dialog, and it is a message box: the refusal replaces the question instead of
    // following it.
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.at(0).kind, QStringLiteral("msgBox"));
}

void TestKurseReset::wiederherstellenAbbruch()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    Fixture::course(J, 1, "Bio", "1", "WP12");
    // Bio has role 3 and Phy role 1, so the substitute is taken. Restoring would change these
    // roles, which gives the comparison something to detect.
    Fixture::choiceI(J, s, 1, {"Bio", "Che", "Phy"}, {3, 2, 1});
    const QStringList vorher = alles();
    // No answer is queued in this test, and the call must still return false and leave the data as
    // it was.
    QVERIFY(!KS::ResetWahlFach_I(KurseTest::wert(), "alle", "", 1));
    QCOMPARE(alles(), vorher);
    QCOMPARE(env.dialogs.shown.at(0).text, QStringLiteral("Sollen die ursprünglichen Wahlen aller Fächer des Jahrgangs 2024 wieder hergestellt werden?"));
    QCOMPARE(env.dialogs.shown.at(0).explanation,
             QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden. Die Kurse müssen neu geblockt werden."));
}

void TestKurseReset::wiederherstellenAlle()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che", "Phy"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    QList<qint64> bio;
    for (const char *n : {"1", "2", "3"})
        bio << Fixture::course(J, 1, "Bio", n, "WP12", 4);
    // Same subject, number and area but another course kind. It must survive the deletion of the
    // numbered WP12 courses, so the deletion has to look at the kind as well as the subject.
    const qint64 andereArt = Fixture::course(J, 1, "Bio", "1", "SEKI");
    Fixture::membership(s, bio.at(1), J, 1);
    Fixture::membership(t, bio.at(2), J, 1);
    Fixture::choiceI(J, s, 1, {"Bio", "Che", "Phy"}, {3, 2, 1}); // substitute taken
    Fixture::choiceI(J, t, 1, {"Che", "Bio"});
    // Only the subject columns are selected, because the roles are meant to change here. A
    // snapshot of the full table would differ even when the call works.
    const QString faecherSql = QStringLiteral("SELECT SchNummer, Art, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I ORDER BY rowid");
    const auto wahlenFaecher = Fixture::rows(faecherSql);

    env.dialogs.answers << Neu;
    // The elective choice entry passes no course kind.
    QVERIFY(KS::ResetWahlFach_I(KurseTest::wert(), "alle", "", 1));
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel = 'Bio' AND KursArt = 'WP12' AND KursNr <> '0'"), 0);
    QCOMPARE(Fixture::count("Kurse", "KursNummer = ?", {andereArt}), 1);
    // With "alle" the roles return to the slot numbers, including 4 for the slot that holds no
    // subject. Anna goes from 3, 2, 1 to 1, 2, 3, 4.
    QCOMPARE(rollen(s, 1), (QStringList {"1", "2", "3", "4"}));
    QCOMPARE(kurseVon(s), (QStringList {"Bio/WP12/0", "Che/WP12/0"}));
    QCOMPARE(kurseVon(t), (QStringList {"Che/WP12/0", "Bio/WP12/0"}));
    QCOMPARE(groesse(kurs("Bio", "WP12", 1)), 2);
    // Phy was Anna's taken substitute. With role 3 again it no longer counts, so the Phy base
    // course has no members.
    QCOMPARE(groesse(kurs("Phy", "WP12", 1)), 0);
    // The chosen subjects themselves are kept.
    QCOMPARE(Fixture::rows(faecherSql), wahlenFaecher);
    // No membership points at a deleted course.
    QCOMPARE(Fixture::count("SchKurse", "KursNummer NOT IN (SELECT KursNummer FROM Kurse)"), 0);
}

void TestKurseReset::wiederherstellenTausch_data()
{
    QTest::addColumn<QStringList>("faecher");
    QTest::addColumn<QList<int>>("rollenVorher");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QStringList>("rollenNachher");
    QTest::addColumn<QStringList>("danach");

    // Slot 3's substitute (Phy, placed in course 1) was taken for Bio.
    QTest::newRow("Fach der Erstwahl") << QStringList {"Bio", "Che", "Phy"} << QList<int> {3, 2, 1} << "Bio"
                                       << QStringList {"1", "2", "3", "0"} << QStringList {"Che/WP12/1", "Bio/WP12/0"};
    // Naming the substitute, in lower case here, undoes the same exchange as naming the first
    // choice. Bio gets role 1 back, so the student leaves Phy and enters the Bio base course.
    QTest::newRow("Fach des Ersatzes") << QStringList {"Bio", "Che", "Phy"} << QList<int> {3, 2, 1} << "phy"
                                       << QStringList {"1", "2", "3", "0"} << QStringList {"Che/WP12/1", "Bio/WP12/0"};
    // Nothing was exchanged, so the roles stay. Only the Che membership moves from course 1 to the
    // base course, and Bio course 1 is left alone.
    QTest::newRow("Zweitwahl ohne Tausch") << QStringList {"Bio", "Che", "Phy"} << QList<int> {1, 2, 3} << "Che"
                                           << QStringList {"1", "2", "3", "0"} << QStringList {"Bio/WP12/1", "Che/WP12/0"};
    // Che takes no part in the exchange between Bio and Phy, so restoring Che must leave those
    // roles and the Phy membership as they are.
    QTest::newRow("anderes Fach getauscht") << QStringList {"Bio", "Che", "Phy"} << QList<int> {3, 2, 1} << "Che"
                                            << QStringList {"3", "2", "1", "0"} << QStringList {"Phy/WP12/1", "Che/WP12/0"};
}

void TestKurseReset::wiederherstellenTausch()
{
    QFETCH(QStringList, faecher);
    QFETCH(QList<int>, rollenVorher);
    QFETCH(QString, fach);
    QFETCH(QStringList, rollenNachher);
    QFETCH(QStringList, danach);

    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che", "Phy"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    // The student sits in course 1 of each counted subject.
    for (int i = 0; i < faecher.size(); ++i) {
        const qint64 k = Fixture::course(J, 1, faecher.at(i), "1", "WP12");
        // Roles 1 and 2 are the counting ones. With roles 3, 2, 1 the student is put into Che and
        // Phy, while Bio gets a course without members.
        if (rollenVorher.at(i) == 1 || rollenVorher.at(i) == 2)
            Fixture::membership(s, k, J, 1);
    }
    Fixture::choiceI(J, s, 1, faecher, rollenVorher);

    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetWahlFach_I(KurseTest::wert(), fach, "WP12", 1));
    // The fourth role is expected to stay 0 here, unlike the run over all subjects, which writes 4
    // into it.
    QCOMPARE(rollen(s, 1), rollenNachher);
    QStringList ist = kurseVon(s);
    // Both sides are sorted because only the set of courses matters here, not the order in which
    // the memberships were written.
    ist.sort();
    danach.sort();
    QCOMPARE(ist, danach);
    // Sizes follow the memberships for every course of the area.
    QCOMPARE(Fixture::count("Kurse", "KursSchZ <> (SELECT COUNT(*) FROM SchKurse s WHERE s.KursNummer = Kurse.KursNummer)"), 0);
}

// The student has memberships but no choice row. Restoring removes the membership of the subject
// concerned and has nothing to put in its place, so Bio goes first and Che only with "alle".
void TestKurseReset::wiederherstellenOhneWahlzeile()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 bio1 = Fixture::course(J, 1, "Bio", "1", "WP12");
    const qint64 che1 = Fixture::course(J, 1, "Che", "1", "WP12");
    Fixture::membership(s, bio1, J, 1);
    Fixture::membership(s, che1, J, 1);

    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetWahlFach_I(KurseTest::wert(), "Bio", "WP12", 1));
    QCOMPARE(kurseVon(s), QStringList {"Che/WP12/1"});
    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetWahlFach_I(KurseTest::wert(), "alle", "WP12", 1));
    QCOMPARE(kurseVon(s), QStringList {});
}

void TestKurseReset::wiederherstellenOberstufe_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<QStringList>("annaDanach");
    QTest::addColumn<QStringList>("berndDanach");

    // Anna chose Deu basic and Eng higher level; Bernd Deu higher level and
    // Mat basic. In area 6 every level is basic. Only the basic level is
    // rebuilt, so Anna's stray Deu eA membership stays.
    QTest::newRow("ein Fach") << 3 << "deu" << QStringList {"Eng/eA/1", "Mat/K/1", "Deu/eA/1", "Deu/K/0"}
                              << QStringList {"Deu/eA/1", "Mat/K/1"};
    // Over all subjects Anna also loses Mat/K/1, which she did not choose, while in the row above
    // it stays because only Deu is restored. Bernd chose Mat at basic level and moves from course
    // 1 to the base course.
    QTest::newRow("alle") << 3 << "alle" << QStringList {"Eng/eA/1", "Deu/eA/1", "Deu/K/0"}
                          << QStringList {"Deu/eA/1", "Mat/K/0"};
    // Anna's Eng and Bernd's Deu are entered as eA, yet in area 6 both are expected in a K base
    // course.
    QTest::newRow("Vorstufe") << 6 << "alle" << QStringList {"Deu/K/0", "Eng/K/0"} << QStringList {"Deu/K/0", "Mat/K/0"};
}

void TestKurseReset::wiederherstellenOberstufe()
{
    QFETCH(int, area);
    QFETCH(QString, fach);
    QFETCH(QStringList, annaDanach);
    QFETCH(QStringList, berndDanach);
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(area, {"Deu", "Eng", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const QString bereich = QString::number(area);
    Fixture::choiceII(J, a, "Deu", bereich, "K");
    Fixture::choiceII(J, a, "Eng", bereich, "eA");
    Fixture::choiceII(J, b, "Deu", bereich, "eA");
    Fixture::choiceII(J, b, "Mat", bereich, "K");
    // Anna sits in the wrong Deu course and in Mat, which she did not choose.
    const qint64 deuK1 = Fixture::course(J, area, "Deu", "1", "K", 3);
    const qint64 deuE1 = Fixture::course(J, area, "Deu", "1", "eA", 4);
    const qint64 engE1 = Fixture::course(J, area, "Eng", "1", "eA", 5);
    const qint64 matK1 = Fixture::course(J, area, "Mat", "1", "K", 6);
    // Area 6 starts without memberships, so what its row expects comes from the choices alone.
    if (area == 3) {
        Fixture::membership(a, engE1, J, area);
        Fixture::membership(a, matK1, J, area);
        Fixture::membership(a, deuE1, J, area);
        Fixture::membership(b, deuE1, J, area);
        Fixture::membership(b, matK1, J, area);
    }
    Q_UNUSED(deuK1);
    // The choices of these areas are in SchWahl_II and are only read when restoring, so the table
    // must be the same afterwards.
    const QString wahlen = Fixture::snapshot("SchWahl_II").join('\n');

    env.dialogs.answers << Neu;
    QVERIFY(KS::ResetWahlFach_I(KurseTest::wert(), fach, "K", area));
    QStringList ist = kurseVon(a), soll = annaDanach;
    ist.sort();
    soll.sort();
    QCOMPARE(ist, soll);
    ist = kurseVon(b);
    soll = berndDanach;
    ist.sort();
    soll.sort();
    QCOMPARE(ist, soll);
    QCOMPARE(Fixture::snapshot("SchWahl_II").join('\n'), wahlen);
    QCOMPARE(Fixture::count("Kurse", "KursSchZ <> (SELECT COUNT(*) FROM SchKurse s WHERE s.KursNummer = Kurse.KursNummer)"), 0);
    // The higher-level courses keep their place in the blocks.
    QCOMPARE(Db::scalar("SELECT Blocknummer FROM Kurse WHERE KursNummer = ?", {engE1}).toInt(), 5);
}

void TestKurseReset::wiederherstellenVerweigert_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("fach");
    QTest::addColumn<int>("area");
    QTest::addColumn<QString>("kursArt");
    QTest::newRow("leere Liste") << QStringList {} << "alle" << 1 << "";
    // The same empty course kind is accepted for area 1 in wiederherstellenAlle, so it is the area
    // that makes the difference.
    QTest::newRow("Bereich 4 ohne Kursart") << QStringList {"Bio"} << "alle" << 4 << "";
    QTest::newRow("Fach nicht in der Liste") << QStringList {"Bio"} << "Mus" << 1 << "";
    // A subject made of a single blank is refused just like a missing one.
    QTest::newRow("kein Fach") << QStringList {"Bio"} << " " << 1 << "";
}

void TestKurseReset::wiederherstellenVerweigert()
{
    QFETCH(QStringList, codes);
    QFETCH(QString, fach);
    QFETCH(int, area);
    QFETCH(QString, kursArt);
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(area, codes);
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 k = Fixture::course(J, area, "Bio", "1", kursArt.isEmpty() ? "WP12" : kursArt);
    Fixture::membership(s, k, J, area);
    // Choices are stored in both tables, so the refusal cannot come from a student without
    // choices, whichever table belongs to the area. The exchanged roles 3 and 2 would also show an
    // unwanted restore.
    Fixture::choiceI(J, s, area, {"Bio", "Che"}, {3, 2});
    Fixture::choiceII(J, s, "Bio", QString::number(area), "K");
    const QStringList vorher = alles();
    env.dialogs.answers << Neu;
    QVERIFY(!KS::ResetWahlFach_I(KurseTest::wert(), fach, kursArt, area));
    QCOMPARE(alles(), vorher);
    QCOMPARE(env.dialogs.shown.size(), 1);
    QCOMPARE(env.dialogs.shown.at(0).kind, QStringLiteral("msgBox"));
}

void TestKurseReset::fehlerNimmtAllesZurueck_data()
{
    QTest::addColumn<bool>("leeren");
    QTest::newRow("Kurse leeren") << true;
    QTest::newRow("Wahlen wieder herstellen") << false;
}

// Both operations share this test because both write memberships for several students and must
// undo all of it when one write fails.
void TestKurseReset::fehlerNimmtAllesZurueck()
{
    QFETCH(bool, leeren);
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(1, {"Bio", "Che"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    Fixture::course(J, 1, "Bio", "1", "WP12");
    Fixture::choiceI(J, s, 1, {"Bio", "Che", "Phy"}, {3, 2, 1});
    Fixture::choiceI(J, t, 1, {"Che", "Bio"});
    // The second student's placement fails after the first one's went in.
    Db::exec(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON SchKurse WHEN NEW.SchNummer = %1 "
                            "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END").arg(t));
    const QStringList vorher = alles();
    env.dialogs.answers << Neu;
    QVERIFY(!(leeren ? KS::ResetKurseFach_I(KurseTest::wert(), "alle", 1) : KS::ResetWahlFach_I(KurseTest::wert(), "alle", "", 1)));
    // Besides Anna's membership, new base courses and, when restoring, her changed roles and the
    // removed Bio course 1 have to be undone for this to match.
    QCOMPARE(alles(), vorher);
    // The question, then one failure message.
    QCOMPARE(env.dialogs.texts().size(), 2);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

// Generates main() for the test class. The moc output is included below it because a class with
// Q_OBJECT that is declared in a source file needs its meta-object code compiled in the same file.
QTEST_MAIN(TestKurseReset)
#include "tst_kurse_reset.moc"
