// The choices of the large area without the window: what the grid shows,
// storing the grid, the bulk entry and removal, and the weekly hours.
#include "choices/wahlost_helpers.h"

#include "choices/OberstufenWahl.h"

#include <QtTest>

using namespace WahlOStTest;
namespace OW = OberstufenWahl;

Q_DECLARE_METATYPE(std::vector<OW::Knopf>)

class TestOberstufenWahl : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order they are declared and pairs them by name: a slot
    // ending in _data fills a table, and the slot without the suffix then runs once per row of it.
    // Rename both together, or the test loses its rows. The tests that reach the database make
    // their own TestEnv; raster and umordnen work on plain values and need none.
    void raster_data();
    void raster();
    void umordnen_data();
    void umordnen();
    void ladenMitProfil();
    void speichern_data();
    void speichern();
    void speichernMitFehlerAendertNichts();
    void standDerKurszuordnungen_data();
    void standDerKurszuordnungen();
    void speichernBehaeltWahlenJenseitsDerKnoepfe();
    void speichernFachZweimalGelistet_data();
    void speichernFachZweimalGelistet();
    void speichernInDerVorstufe_data();
    void speichernInDerVorstufe();
    void eintragen();
    void loeschen();
    void loeschenMitFehlerAendertNichts();
    void stunden();
    void stundenDesZaehlendenProfils_data();
    void stundenDesZaehlendenProfils();
    void schuelerlisteFilter();
};

namespace {

// Buttons from a text per position: "F" subject pressed, "L" level toggle
// pressed, "P" profile subject.
std::vector<OW::Knopf> knoepfe(const QStringList &codes)
{
    // One text gives one button, so the length of the list is the length of the grid, and an empty
    // text is an unpressed button without a profile mark. The order of the letters does not matter
    // here: "LF" and "FL" give the same button.
    std::vector<OW::Knopf> out;
    for (const QString &c : codes)
        out.push_back({c.contains('F'), c.contains('L'), c.contains('P')});
    return out;
}

// Turns buttons back into the texts that knoepfe reads, with the letters in the fixed order F, L,
// P. Expected values must keep that order: a pressed profile subject compares equal to "FP", not
// to "PF".
QStringList alsText(const std::vector<OW::Knopf> &k)
{
    QStringList out;
    for (const OW::Knopf &b : k)
        out << QString(b.fach ? "F" : "") + (b.eA ? "L" : "") + (b.profil ? "P" : "");
    return out;
}

// Makes n distinct codes, padded to two digits: codes(51) runs from "F01" to "F51". The tests at
// the limit of 50 buttons rely on the number in a code being its position in the list, counted
// from 1.
QStringList codes(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

} // namespace

void TestOberstufenWahl::raster_data()
{
    QTest::addColumn<QStringList>("liste");
    QTest::addColumn<int>("area");
    QTest::addColumn<QStringList>("zeilen"); // "Fach/Kursart"
    QTest::addColumn<QStringList>("profil");
    QTest::addColumn<QStringList>("erwartet");

    const QStringList vier {"Deu", "Mat", "Eng", "Bio"};
    // The buttons follow the subject list, not the order of the stored rows, and letter case
    // counts neither in the subject nor in the level: "deu/eA" and "Mat/ea" both give "FL", while
    // "Eng/K" gives "F" at position 3.
    QTest::newRow("Stufen") << vier << 3 << QStringList {"deu/eA", "Eng/K", "Mat/ea"} << QStringList {}
                            << QStringList {"FL", "FL", "F", ""};
    QTest::newRow("Kürzel an zwei Stellen") << QStringList {"Deu", "Mat", "Deu"} << 3 << QStringList {"Deu/K"} << QStringList {}
                                            << QStringList {"F", "", "F"};
    QTest::newRow("Fach nicht in der Liste") << vier << 3 << QStringList {"Phy/eA"} << QStringList {} << QStringList {"", "", "", ""};
    // The profile mark is independent of the choice: Eng is in the profile but not chosen and
    // gives "P", Bio is both and gives "FP". The empty slot between them marks no button.
    QTest::newRow("Profilfach auch gewählt") << vier << 3 << QStringList {"Bio/K"} << QStringList {"Bio", "", "Eng"}
                                             << QStringList {"", "", "P", "FP"};
    // Area 6 knows neither the higher level nor the profile: the stored "Deu/eA" shows as a plain
    // "F", and Mat, though passed as a profile subject, stays unmarked.
    QTest::newRow("Bereich 6 ohne eA") << vier << 6 << QStringList {"Deu/eA"} << QStringList {"Mat"}
                                       << QStringList {"F", "", "", ""};
    QTest::newRow("keine Fächer") << QStringList {} << 3 << QStringList {"Deu/K"} << QStringList {} << QStringList {};
    // Both expected grids have 50 entries, all empty at first. With 50 codes the choice F50
    // presses the last button; with 51 codes the grid still ends at 50, so the choice F51 shows
    // nowhere and no other button is pressed in its place.
    QStringList fuenfzig(50), einundfuenfzig(50);
    fuenfzig.last() = "F";
    QTest::newRow("50 Fächer") << codes(50) << 3 << QStringList {"F50/K"} << QStringList {} << fuenfzig;
    QTest::newRow("51 Fächer: das 51. ohne Knopf") << codes(51) << 3 << QStringList {"F51/K"} << QStringList {} << einundfuenfzig;
}

void TestOberstufenWahl::raster()
{
    QFETCH(QStringList, liste);
    QFETCH(int, area);
    QFETCH(QStringList, zeilen);
    QFETCH(QStringList, profil);
    QFETCH(QStringList, erwartet);
    OW::Schuelerwahl w;
    // The choice is filled by hand, without the database: the part before the slash is the
    // subject, the rest the level.
    for (const QString &z : zeilen)
        w.wahlen.push_back({z.section('/', 0, 0), z.section('/', 1)});
    w.profilFaecher = profil;
    QCOMPARE(alsText(OW::raster(liste, area, w)), erwartet);
}

void TestOberstufenWahl::ladenMitProfil()
{
    TestEnv env;
    jahrgang({"Deu", "Bio"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cord", "Carl");
    // The profile has an empty second slot. The loaded subjects are expected as "Bio", "Che", so
    // empty slots are dropped and the position in profilFaecher is not the slot number.
    profil("PNW", {"Bio", "", "Che"}, {4}, a);
    Fixture::choiceI(J, b, 8, {"PXX"}); // a code without a profile row
    Fixture::choiceII(J, a, "Deu", "3", "eA");
    Fixture::choiceII(J, a, "Mat", "6", "K");
    // The value 31 cannot come from adding up hours, as Anna has no course and her profile has 4.
    // It shows that lade returns the stored Wostu and does not calculate it anew.
    Db::exec("UPDATE Schueler SET Wostu = 31 WHERE SchNummer = ?", {a});

    const OW::Schuelerwahl wa = OW::lade(J, 3, a);
    QCOMPARE(wa.wahlen.size(), std::size_t(1));
    QCOMPARE(wa.wahlen[0].fach, QStringLiteral("Deu"));
    QVERIFY(wa.mitProfil);
    QCOMPARE(wa.profilCode, QStringLiteral("PNW"));
    QCOMPARE(wa.profilFaecher, (QStringList {"Bio", "Che"}));
    QCOMPARE(wa.stunden, 31);

    // A code without a profile row still counts as having a profile, with an empty subject list.
    // Carl, who has no code at all, is the case where mitProfil is false; callers have to tell the
    // two apart.
    const OW::Schuelerwahl wb = OW::lade(J, 3, b);
    QVERIFY(wb.mitProfil);
    QVERIFY(wb.profilFaecher.isEmpty());
    QVERIFY(!OW::lade(J, 3, c).mitProfil);
    // In area 6 no profile is read.
    QVERIFY(!OW::lade(J, 6, a).mitProfil);
}

void TestOberstufenWahl::speichern_data()
{
    QTest::addColumn<QStringList>("vorher");  // memberships "Fach/KursArt/KursNr"
    QTest::addColumn<QStringList>("knoepfe"); // Deu, Mat, Eng, Bio
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("wahlen");

    // The student moves from the basic course to the course numbered 0 of the new level. In these
    // rows 0 is where a new or changed subject lands; the numbers 1 and 2 stand for a course the
    // student was already put in.
    QTest::newRow("Fach und eA") << QStringList {"Mat/K/0"} << QStringList {"", "FL", "", ""} << QStringList {"Mat/eA/0"}
                                 << QStringList {"Mat/eA"};
    // The level toggle alone is enough: "L" without "F" stores the subject at the higher level,
    // just like "FL".
    QTest::newRow("nur eA") << QStringList {"Mat/K/0"} << QStringList {"", "L", "", ""} << QStringList {"Mat/eA/0"}
                            << QStringList {"Mat/eA"};
    // When subject and level stay as they are, the membership is left in its numbered course.
    // Falling back to course 0 here would undo the student's placement with each store.
    QTest::newRow("eA im Kurs 1 bleibt") << QStringList {"Mat/eA/1"} << QStringList {"", "FL", "", ""} << QStringList {"Mat/eA/1"}
                                         << QStringList {"Mat/eA"};
    QTest::newRow("nur Fach im Kurs 2 bleibt") << QStringList {"Deu/K/2"} << QStringList {"F", "", "", ""}
                                               << QStringList {"Deu/K/2"} << QStringList {"Deu/K"};
    QTest::newRow("Fach neu: Basiskurs") << QStringList {"Eng/eA/0"} << QStringList {"", "", "F", ""} << QStringList {"Eng/K/0"}
                                         << QStringList {"Eng/K"};
    QTest::newRow("nicht gedrückt") << QStringList {"Deu/K/2", "Mat/eA/1"} << QStringList {"", "", "", ""} << QStringList {}
                                    << QStringList {};
    // A profile subject pressed at the basic level gets its choice row but no course of area 3,
    // and an earlier membership in Bio/K/0 is removed. With the level toggle, as in the next row,
    // it gets the eA course as well as the row.
    QTest::newRow("Profilfach gedrückt") << QStringList {"Bio/K/0"} << QStringList {"", "", "", "FP"} << QStringList {}
                                         << QStringList {"Bio/K"};
    QTest::newRow("Profilfach mit eA") << QStringList {} << QStringList {"", "", "", "FLP"} << QStringList {"Bio/eA/0"}
                                       << QStringList {"Bio/eA"};
    // The two results are ordered differently: the choice rows follow the subject list (Deu, Mat,
    // Eng, Bio), whereas the memberships are compared sorted by subject.
    QTest::newRow("Reihenfolge der Zeilen") << QStringList {} << QStringList {"F", "L", "FL", "F"}
                                            << QStringList {"Bio/K/0", "Deu/K/0", "Eng/eA/0", "Mat/eA/0"}
                                            << QStringList {"Deu/K", "Mat/eA", "Eng/eA", "Bio/K"};
}

void TestOberstufenWahl::speichern()
{
    QFETCH(QStringList, vorher);
    QFETCH(QStringList, knoepfe);
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, wahlen);
    TestEnv env;
    const QStringList liste {"Deu", "Mat", "Eng", "Bio"};
    jahrgang(liste);
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    // Four subjects, two levels and the numbers 0 to 2 make 24 courses. The store can therefore
    // pick a wrong number or level, and the comparison of the memberships would show it.
    for (const QString &f : liste)
        for (const char *k : {"K", "eA"})
            for (const char *nr : {"0", "1", "2"})
                Fixture::course(J, 3, f, nr, k);
    for (const QString &m : vorher)
        Fixture::membership(a, KurseTest::kurs(m.section('/', 0, 0), m.section('/', 1, 1), 3, m.section('/', 2)), J, 3);
    // Rows of the other area and of a subject no longer listed go.
    Fixture::choiceII(J, a, "Deu", "6", "K");
    Fixture::choiceII(J, a, "Phy", "3", "K");

    // Starts at -1 so that an expected 0 has to be written by the store. "Reihenfolge der Zeilen"
    // ends with four courses and 8 hours, "Profilfach gedrückt" with a choice row but no course
    // and 0 hours.
    int stunden = -1;
    // The fetched variable knoepfe hides the function of the same name, hence the leading "::".
    // For the same reason kurse and wahlen are called with their namespace below.
    QVERIFY(OW::speichern(J, 3, a, liste, ::knoepfe(knoepfe), &stunden));
    QCOMPARE(WahlOStTest::kurse(a), kurse);
    QCOMPARE(WahlOStTest::wahlen(a), wahlen);
    QVERIFY(groessenStimmen());
    // Two hours a course (the builder's default), no profile.
    QCOMPARE(stunden, 2 * int(kurse.size()));
    // The hours handed back through the pointer must also be the ones stored for the student.
    QCOMPARE(OW::SchStunden(J, a), stunden);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestOberstufenWahl::speichernMitFehlerAendertNichts()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "1", "K"), J, 3);
    Fixture::choiceII(J, a, "Deu", "3", "K");
    const QStringList vorher = KurseTest::alles();
    // The memberships are written, then the choice rows fail.
    KurseTest::sperren("SchWahl_II", "INSERT");
    // The grid drops Deu and adds Mat, so the memberships are already changed when the insert
    // fails. The store must undo that too, or the student's courses and choice rows would no
    // longer match.
    QVERIFY(!OW::speichern(J, 3, a, {"Deu", "Mat"}, knoepfe({"", "FL"})));
    QCOMPARE(KurseTest::alles(), vorher);
    // The store reports the failure itself, with one message, besides returning false.
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestOberstufenWahl::speichernBehaeltWahlenJenseitsDerKnoepfe()
{
    // 52 codes: F51 and F52 have no button, F03 is listed twice (position 3
    // and 52) and has one.
    TestEnv env;
    QStringList liste = codes(51);
    liste << "F03";
    jahrgang(liste);
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    Fixture::choiceII(J, a, "F51", "3", "eA");
    Fixture::choiceII(J, a, "F03", "3", "K");
    Fixture::choiceII(J, a, "F01", "3", "K");
    // Fifty unpressed buttons, the full grid, for 52 listed codes; index 1 is the button of F02.
    std::vector<OW::Knopf> k(50);
    k[1].fach = true;
    QVERIFY(OW::speichern(J, 3, a, liste, k));
    // F51 has no button, so the user could not have cleared it, and its row stays with its level.
    // F03 goes although it is listed again at position 52, because its button at position 3 is not
    // pressed. F01 goes the same way, and the new F02 comes after the row that stayed.
    QCOMPARE(wahlen(a), (QStringList {"F51/eA", "F02/K"}));
}

void TestOberstufenWahl::speichernFachZweimalGelistet_data()
{
    QTest::addColumn<QStringList>("knoepfe"); // Deu, Mat, mat
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("wahlen");
    QTest::newRow("beide gedrückt") << QStringList {"", "F", "F"} << QStringList {"Mat/K/0"} << QStringList {"Mat/K"};
    // The buttons of a subject listed twice are taken together: one level toggle at either
    // position gives the higher level.
    QTest::newRow("eA an einer Stelle") << QStringList {"", "F", "FL"} << QStringList {"Mat/eA/0"} << QStringList {"Mat/eA"};
    QTest::newRow("nur die erste") << QStringList {"", "FL", ""} << QStringList {"Mat/eA/0"} << QStringList {"Mat/eA"};
    // The subject is stored in the spelling of its first listing, "Mat", even if just the button
    // of "mat" is pressed.
    QTest::newRow("nur die zweite") << QStringList {"", "", "F"} << QStringList {"Mat/K/0"} << QStringList {"Mat/K"};
    QTest::newRow("keine") << QStringList {"F", "", ""} << QStringList {"Deu/K/0"} << QStringList {"Deu/K"};
}

void TestOberstufenWahl::speichernFachZweimalGelistet()
{
    // A code listed twice (letter case aside) is one subject: one row, one
    // course, whichever of its buttons the user pressed.
    QFETCH(QStringList, knoepfe);
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, wahlen);
    TestEnv env;
    const QStringList liste {"Deu", "Mat", "mat"};
    jahrgang(liste);
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    // Two rows of one subject at different levels from the start. The store has to end with a
    // single row, or with none where neither button is pressed.
    Fixture::choiceII(J, a, "Mat", "3", "K");
    Fixture::choiceII(J, a, "Mat", "3", "eA");
    QVERIFY(OW::speichern(J, 3, a, liste, ::knoepfe(knoepfe)));
    QCOMPARE(WahlOStTest::kurse(a), kurse);
    QCOMPARE(WahlOStTest::wahlen(a), wahlen);
    QVERIFY(groessenStimmen());
}

void TestOberstufenWahl::speichernInDerVorstufe_data()
{
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<bool>("kurseWeg");
    QTest::newRow("Vorstufe") << "Vorstufe" << true;
    QTest::newRow("Jahrgang der SEK I") << "10" << true;
    // Opened as area 6 from an unsaved "Vorstufe" tick.
    QTest::newRow("gespeichert als Studienstufe") << "Studienstufe" << false;
}

void TestOberstufenWahl::speichernInDerVorstufe()
{
    QFETCH(QString, stufe);
    QFETCH(bool, kurseWeg);
    TestEnv env;
    jahrgang({"Deu", "Mat"}, 6, stufe);
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    // Bernd is not the student being stored. His memberships show that the store in area 6 clears
    // courses for the whole year group: those of area 3 and those of kind VS, here filed under
    // area 7.
    const qint64 deu3 = Fixture::course(J, 3, "Deu", "1", "eA");
    const qint64 vs = Fixture::course(J, 7, "Spo", "1", "VS");
    const qint64 anders = Fixture::course("Q2", 3, "Deu", "1", "eA");
    Fixture::membership(b, deu3, J, 3);
    Fixture::membership(b, vs, J, 7);
    Fixture::membership(b, anders, "Q2", 3);
    Fixture::choiceII(J, a, "Deu", "3", "eA");

    // Level toggles pressed in area 6 count as the basic level.
    QVERIFY(OW::speichern(J, 6, a, {"Deu", "Mat"}, knoepfe({"FL", "F"})));
    QCOMPARE(wahlen(a, 6), (QStringList {"Deu/K", "Mat/K"}));
    QCOMPARE(kurse(a), (QStringList {"Deu/K/0", "Mat/K/0"}));
    // What decides is the stage stored for the year group, not the area passed in. With "Vorstufe"
    // or "10" both courses and both memberships go; with "Studienstufe" the two of each stay,
    // since an unsaved tick must not delete courses.
    const int rest = kurseWeg ? 0 : 2;
    QCOMPARE(Fixture::count("Kurse", "Jahrgang = ? AND (Art = 3 OR KursArt = 'VS')", {J}), rest);
    QCOMPARE(Fixture::count("SchKurse", "Jahrgang = ? AND SchNummer = ?", {J, b}), rest);
    // Other year groups keep theirs.
    QCOMPARE(Fixture::count("SchKurse", "KursNummer = ?", {anders}), 1);
    QCOMPARE(Fixture::count("Kurse", "KursNummer = ?", {anders}), 1);
    // No hours in area 6.
    QCOMPARE(OW::SchStunden(J, a), 0);
}

void TestOberstufenWahl::eintragen()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cord", "Carl");
    const qint64 d = Fixture::student(J, "Dorn", "Dora");
    // The basic course 0 has to exist beforehand as the target for Bernd and Dora; Anna, in course
    // 2 of the same level, must not be drawn into it.
    Fixture::course(J, 3, "Deu", "0", "K");
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "2", "K"), J, 3);
    Fixture::choiceII(J, a, "Deu", "3", "K");
    Fixture::choiceII(J, b, "Deu", "3", "eA");
    Fixture::membership(b, Fixture::course(J, 3, "Deu", "0", "eA"), J, 3);
    // Dora holds Deu twice from before, the level of her course first.
    Fixture::choiceII(J, d, "deu", "3", "eA");
    Fixture::choiceII(J, d, "Deu", "3", "K");
    Fixture::membership(d, KurseTest::kurs("Deu", "eA", 3, "0"), J, 3);

    // The level is matched without regard to letter case, "gA" becomes the basic level, and in
    // area 6 even "eA" gives "K".
    QCOMPARE(OW::niveau("gA", 3), QStringLiteral("K"));
    QCOMPARE(OW::niveau("ea", 3), QStringLiteral("eA"));
    QCOMPARE(OW::niveau("eA", 6), QStringLiteral("K"));

    QVERIFY(OW::fachEintragen(J, 3, {a, b, d}, "Deu", "K"));
    // Anna had it: no second row, stays in course 2. Bernd's one row takes
    // the basic level, and he moves to its base course. Dora's first row
    // takes it, the second goes.
    QCOMPARE(wahlen(a), QStringList {"Deu/K"});
    QCOMPARE(kurse(a), QStringList {"Deu/K/2"});
    QCOMPARE(wahlen(b), QStringList {"Deu/K"});
    QCOMPARE(kurse(b), QStringList {"Deu/K/0"});
    // The remaining row keeps its own spelling "deu"; the entry changes the level, not the subject
    // text.
    QCOMPARE(wahlen(d), QStringList {"deu/K"});
    QCOMPARE(kurse(d), QStringList {"Deu/K/0"});
    QVERIFY(kurse(c).isEmpty());
    QVERIFY(groessenStimmen());

    // A failure in the second student undoes the first one too.
    const QStringList vorher = KurseTest::alles();
    // The block applies to Cord alone, so the insert for Bernd, who comes first in the list, can
    // succeed before the failure. Comparing the whole state then shows that one call is stored for
    // all its students or for none.
    KurseTest::sperrenFuer("SchWahl_II", "INSERT", c);
    QVERIFY(!OW::fachEintragen(J, 3, {b, c}, "Mat", "eA"));
    QCOMPARE(KurseTest::alles(), vorher);
}

void TestOberstufenWahl::loeschen()
{
    TestEnv env;
    jahrgang({"Deu", "Mat"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "1", "eA"), J, 3);
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "1", "K"), J, 3);
    Fixture::choiceII(J, a, "Deu", "3", "eA");
    Fixture::choiceII(J, a, "Deu", "3", "eA");
    Fixture::choiceII(J, a, "Deu", "3", "K");
    Fixture::choiceII(J, b, "Deu", "3", "eA");
    // A row of another year group that once carried the deletion mark.
    Fixture::choiceII("Q2", 0, "Deu", "3", "eA");

    // Removal goes by subject and level. Of the three rows one eA row is deleted, and the
    // membership in the eA course ends with it, though an equal row is left; the K row and the K
    // course are untouched.
    QVERIFY(OW::fachLoeschen(J, 3, {a}, "Deu", "eA"));
    // One of the two equal rows goes; the basic level stays.
    QCOMPARE(wahlen(a), (QStringList {"Deu/eA", "Deu/K"}));
    QCOMPARE(kurse(a), QStringList {"Deu/K/1"});
    QCOMPARE(wahlen(b), QStringList {"Deu/eA"});
    // The row with student number 0 must survive: a removal that marks rows with 0 and then
    // deletes by that mark would take it along from the other year group.
    QCOMPARE(Fixture::count("SchWahl_II", "Jahrgang = 'Q2'"), 1);
    QVERIFY(groessenStimmen());
}

void TestOberstufenWahl::loeschenMitFehlerAendertNichts()
{
    TestEnv env;
    jahrgang({"Deu"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    for (const qint64 s : {a, b}) {
        Fixture::membership(s, Fixture::course(J, 3, "Deu", "0", "K"), J, 3);
        Fixture::choiceII(J, s, "Deu", "3", "K");
    }
    const QStringList vorher = KurseTest::alles();
    // Anna is first in the list and her rows can be deleted; the failure comes with Bernd and has
    // to bring hers back.
    KurseTest::sperrenFuer("SchWahl_II", "DELETE", b);
    QVERIFY(!OW::fachLoeschen(J, 3, {a, b}, "Deu", "K"));
    QCOMPARE(KurseTest::alles(), vorher);
}

void TestOberstufenWahl::stunden()
{
    TestEnv env;
    jahrgang({"Deu", "Mat", "Eng", "Bio"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cord", "Carl");
    // One course of 4 hours and two of 2; a profile course and a course of
    // area 6 add nothing; the profile 4 + 4 + 2 + 0 + 2.
    Fixture::membership(a, Fixture::course(J, 3, "Deu", "1", "eA", 0, 4), J, 3);
    Fixture::membership(a, Fixture::course(J, 3, "Mat", "1", "K", 0, 2), J, 3);
    Fixture::membership(a, Fixture::course(J, 3, "Eng", "1", "K", 0, 2), J, 3);
    Fixture::membership(a, Fixture::course(J, 3, "Bio", "1", "P", 0, 3), J, 3);
    Fixture::membership(a, Fixture::course(J, 6, "Bio", "1", "K", 0, 3), J, 6);
    profil("PNW", {"Bio", "Che", "Phy", "", "Erd"}, {4, 4, 2, 0, 2}, a);
    // Bernd: courses only; Carl: a profile code without a profile row.
    Fixture::membership(b, Fixture::course(J, 3, "Deu", "2", "K", 0, 3), J, 3);
    Fixture::choiceI(J, c, 8, {"PXX"});

    // Courses 4 + 2 + 2 = 8 and profile 4 + 4 + 2 + 0 + 2 = 12 give 20. Counting the profile
    // course of 3 hours as well would give 23, as its hours are already in the profile.
    QCOMPARE(OW::stundenBerechnen(J, 3, a), 20);
    QCOMPARE(OW::stundenBerechnen(J, 3, b), 3);
    QCOMPARE(OW::stundenBerechnen(J, 3, c), 0);
    QVERIFY(OW::stundenAddieren(J, 3, {a, b}));
    QCOMPARE(OW::SchStunden(J, a), 20);
    QCOMPARE(OW::SchStunden(J, b), 3);
    // Carl was not in the list passed in, so his stored value stays NULL and is not set to 0.
    // Reading the hours hides that difference: an unknown number such as 999 simply gives 0.
    QVERIFY(Fixture::rows("SELECT Wostu FROM Schueler WHERE SchNummer = ?", {c}).value(0).value(0).isNull());
    QCOMPARE(OW::SchStunden(J, 999), 0);
}

void TestOberstufenWahl::stundenDesZaehlendenProfils_data()
{
    // The roles of the four slots of the profile choice PA, PB, PC, PD
    // (1, 2, 4 and 8 hours); the hours of the one with role 1 count.
    QTest::addColumn<QList<int>>("rollen");
    QTest::addColumn<int>("stunden");
    QTest::newRow("slot 1") << QList<int> {1, 2, 3, 4} << 1;
    QTest::newRow("slot 2") << QList<int> {2, 1, 3, 4} << 2;
    QTest::newRow("slot 3") << QList<int> {3, 2, 1, 4} << 4;
    QTest::newRow("slot 4") << QList<int> {4, 2, 3, 1} << 8;
    // Without roles the first slot counts, so a choice stored without them still has hours.
    QTest::newRow("no roles: slot 1") << QList<int> {0, 0, 0, 0} << 1;
}

void TestOberstufenWahl::stundenDesZaehlendenProfils()
{
    QFETCH(QList<int>, rollen);
    QFETCH(int, stunden);
    TestEnv env;
    jahrgang({"Deu"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const QStringList profile {"PA", "PB", "PC", "PD"};
    // The hours are 1, 2, 4 and 8, so a sum tells which profiles went into it: 3 would mean PA and
    // PB together. The student has no course that could add to it.
    for (int i = 0; i < 4; ++i)
        profil(profile.at(i), {"Deu"}, {1 << i});
    Fixture::choiceI(J, a, 8, profile, rollen);
    QVERIFY(OW::SchAddStunden(J, 3, a));
    QCOMPARE(OW::SchStunden(J, a), stunden);
}

void TestOberstufenWahl::schuelerlisteFilter()
{
    TestEnv env;
    jahrgang({"Deu"});
    const qint64 m1 = Fixture::student(J, "Müller", "Jan");
    const qint64 m2 = Fixture::student(J, "Mueller", "Jan");
    // Sorted under H, not under V: the list expects this student between Abel and Mueller.
    const qint64 h = Fixture::student(J, "von der Heide", "Anna");
    const qint64 k = Fixture::student(J, "Abel", "Kim");
    Fixture::student("Q2", "Zorn", "Zoe");
    // The tutor text decides the filter: a leading "*" as in "*Gym" marks a cooperating student,
    // while "Mei" and the empty text both count as own. Mueller's tutor is left unset.
    Db::exec("UPDATE Schueler SET Tutor = 'Mei' WHERE SchNummer = ?", {m1});
    Db::exec("UPDATE Schueler SET Tutor = '*Gym' WHERE SchNummer = ?", {k});
    Db::exec("UPDATE Schueler SET Tutor = '' WHERE SchNummer = ?", {h});

    auto nummern = [](SchuelerDaten::Filter f) {
        QList<qint64> out;
        for (const SchuelerDaten::Schueler &s : SchuelerDaten::liste(J, f))
            out << s.nummer;
        return out;
    };
    // Equal keys (Mueller, Müller) keep the order of the stored surnames.
    QCOMPARE(nummern(SchuelerDaten::Filter::Alle), (QList<qint64> {k, h, m2, m1}));
    // A NULL tutor (Mueller) is neither own nor cooperating.
    QCOMPARE(nummern(SchuelerDaten::Filter::Eigene), (QList<qint64> {h, m1}));
    QCOMPARE(nummern(SchuelerDaten::Filter::Koop), QList<qint64> {k});
}

void TestOberstufenWahl::umordnen_data()
{
    QTest::addColumn<QStringList>("alt");
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QStringList>("neu");
    QTest::addColumn<QStringList>("erwartet"); // empty: nothing
    QTest::addColumn<bool>("geht");
    const QStringList alt {"Bio", "Ges", "The"};
    QTest::newRow("anderes Kürzel umbenannt") << alt << QStringList {"", "FL", ""} << QStringList {"Bio", "Ges", "Tht"}
                                             << QStringList {"", "FL", ""} << true;
    // The buttons move with their codes, profile mark included, and "The" finds "the" despite the
    // letter case.
    QTest::newRow("umgestellt, Schreibung") << alt << QStringList {"F", "", "P"} << QStringList {"the", "Bio", "Ges"}
                                           << QStringList {"P", "F", ""} << true;
    QTest::newRow("Fach angehängt") << alt << QStringList {"", "F", ""} << QStringList {"Bio", "Ges", "The", "Geo"}
                                   << QStringList {"", "F", "", ""} << true;
    // Two positions of one code fall together in a list that has it once: "F" from "Bio" and "L"
    // from "bio" become "FL".
    QTest::newRow("zweimal gelistet") << QStringList {"Bio", "Ges", "bio"} << QStringList {"F", "", "L"}
                                     << QStringList {"Ges", "Bio"} << QStringList {"", "FL"} << true;
    // The pressed Ges has no place in the new list, so the whole result is refused and no choice
    // is lost unnoticed. An unpressed code may disappear, as the last row shows.
    QTest::newRow("markiertes Kürzel umbenannt") << alt << QStringList {"", "F", ""} << QStringList {"Bio", "Gsc", "The"}
                                                << QStringList {} << false;
    QTest::newRow("unmarkiertes gestrichen") << alt << QStringList {"F", "", ""} << QStringList {"Bio"}
                                            << QStringList {"F"} << true;
}

void TestOberstufenWahl::umordnen()
{
    // The grid carried to another list by code: a marked code without a
    // button there gives nothing.
    QFETCH(QStringList, alt);
    QFETCH(QStringList, grid);
    QFETCH(QStringList, neu);
    QFETCH(QStringList, erwartet);
    QFETCH(bool, geht);
    const std::optional<std::vector<OW::Knopf>> r = OW::umordnen(alt, knoepfe(grid), neu);
    QCOMPARE(r.has_value(), geht);
    if (r)
        QCOMPARE(alsText(*r), erwartet);
}

void TestOberstufenWahl::standDerKurszuordnungen_data()
{
    QTest::addColumn<QString>("aenderung");
    QTest::addColumn<QStringList>("kurse"); // the courses bound, in order
    QTest::addColumn<bool>("geaendert");    // what the store checks changed
    // The names are bound to the question marks in order: first the new course Che2, then the old
    // one Che1.
    QTest::newRow("in einen anderen Kurs des Fachs") << "UPDATE SchKurse SET KursNummer = ? WHERE KursNummer = ?"
                                                     << QStringList {"Che2", "Che1"} << false;
    QTest::newRow("Kurs eingefroren") << "UPDATE SchKurse SET Status = 1" << QStringList {} << false;
    QTest::newRow("aus dem Fach") << "DELETE FROM SchKurse WHERE KursNummer = ?" << QStringList {"Che1"} << true;
    QTest::newRow("in den eA-Kurs") << "UPDATE SchKurse SET KursNummer = ? WHERE KursNummer = ?"
                                    << QStringList {"CheA", "Che1"} << true;
    // The added course has the same subject and kind as the first, yet it counts as a change. The
    // comparison therefore has to notice how many memberships there are, not just which kinds
    // occur.
    QTest::newRow("dazu in einen zweiten Kurs") << "INSERT INTO SchKurse (SchNummer, Art, Jahrgang, KursNummer, Status) "
                                                   "SELECT SchNummer, 3, Jahrgang, ?, 0 FROM SchKurse"
                                                << QStringList {"Che2"} << true;
}

void TestOberstufenWahl::standDerKurszuordnungen()
{
    // What a choice store writes over of the student's memberships: by
    // subject and kind of course, so a move between two courses of his
    // subject (the blocking's save) is no change, one to another kind is.
    QFETCH(QString, aenderung);
    QFETCH(QStringList, kurse);
    QFETCH(bool, geaendert);
    TestEnv env;
    jahrgang({"Che", "Bio"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const QHash<QString, qint64> kurs {{"Che1", Fixture::course(J, 3, "Che", "1", "K")},
                                       {"Che2", Fixture::course(J, 3, "Che", "2", "K")},
                                       {"CheA", Fixture::course(J, 3, "Che", "1", "eA")}};
    Fixture::choiceII(J, a, "Che", "3", "K");
    Fixture::membership(a, kurs.value("Che1"), J, 3);
    Wahlstand stand;
    // The state is taken before the change, and aenderung() later compares it with what is stored
    // by then. Both run inside Db::read.
    QVERIFY(Db::read([&] { stand = Wahlstand(J, a, OW::speicherUmfang(3)); }));
    QVariantList werte;
    for (const QString &k : kurse)
        werte << kurs.value(k);
    Db::exec(aenderung, werte);
    QString text;
    QVERIFY(Db::read([&] { text = stand.aenderung(); }));
    QCOMPARE(text.contains(QStringLiteral(": die Kurszuordnungen von Abel, Anna. Es wurde nichts gespeichert.")), geaendert);
    // Checked besides the text above, so that an unchanged state gives no message at all, not
    // merely one without the courses.
    QCOMPARE(text.isEmpty(), !geaendert);
}

QTEST_MAIN(TestOberstufenWahl)
#include "tst_oberstufenwahl.moc"
