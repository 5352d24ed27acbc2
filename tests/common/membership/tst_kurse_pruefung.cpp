// Membership check, course-size recount and course table repair.
#include "common/membership/kurse_helpers.h"

#include "common/membership/KurseSchueler.h"

#include <QtTest>

using namespace KurseTest;

// Checks three functions of globalsModule on a test database: PruefSchKurse thins out a year
// group's memberships, PruefSchZahl recounts stored course sizes, and PruefeKurse repairs the
// numbering and base courses of the subjects in an area's list. The last two take the year group
// as loaded by wert(), so a test stores the list with liste() before it loads. Results are read
// back from the tables, and the dialog texts are compared with them, since a silent repair and a
// reported one differ only there. SQLite triggers that abort a chosen write serve to show that a
// failed run is undone as a whole, or that a row was not written at all.
class TestKursePruefung : public QObject {
    Q_OBJECT
private slots:
    void einKursJeFach_data();
    void einKursJeFach();
    void ungueltigeZeilen();
    void nurDieErsten30();
    void groessenNeuZaehlen();
    void pruefungFehlerAendertNichts_data();
    void pruefungFehlerAendertNichts();

    void reparatur_data();
    void reparatur();
    void reparaturInSchritten();
    void reparaturKursStatus();
    void reparaturVerschiebtMitglieder();
    void reparaturFehlerZeigtNurDenFehler();
    void reparaturImAuftragMeldetErstNachDessenCommit();
};

static const QString J = QStringLiteral("2024");

// A course list entry "Fach/Art/KursNr"; the course is created on first use.
static qint64 kursAus(const QString &anfrage, QHash<QString, qint64> &kurse)
{
    // The key is the exact text, so "Deu/K/1" and "DEU/eA/2" become two courses, while a repeated
    // entry returns the same KursNummer. That is how the data rows produce a doubled membership.
    if (!kurse.contains(anfrage)) {
        const QStringList p = anfrage.split('/');
        // The entry is written Fach/Art/KursNr, but Fixture::course takes the number before the
        // kind, hence at(2) ahead of at(1). An entry needs all three parts.
        kurse.insert(anfrage, Fixture::course(J, 3, p.at(0), p.at(2), p.at(1)));
    }
    return kurse.value(anfrage);
}

void TestKursePruefung::einKursJeFach_data()
{
    QTest::addColumn<QStringList>("vorher"); // memberships in storage order
    QTest::addColumn<QStringList>("nachher");

    // The rule behind these rows: of two courses in one subject, a numbered one beats a base
    // course (KursNr 0) whatever their order. Of two numbered courses the later membership stays,
    // and of two base courses the earlier one.
    QTest::newRow("Basis vor Kurs 2") << QStringList {"Deu/K/0", "Deu/K/2"} << QStringList {"Deu/K/2"};
    QTest::newRow("Kurs 2 vor Basis") << QStringList {"Deu/K/2", "Deu/K/0"} << QStringList {"Deu/K/2"};
    QTest::newRow("zwei nummerierte") << QStringList {"Deu/K/1", "Deu/K/3"} << QStringList {"Deu/K/3"};
    QTest::newRow("zwei Basiskurse") << QStringList {"Deu/K/0", "Deu/eA/0"} << QStringList {"Deu/K/0"};
    // Subjects are compared without regard to case, and a different kind does not make them
    // different subjects.
    QTest::newRow("Deu und DEU") << QStringList {"Deu/K/1", "DEU/eA/2"} << QStringList {"DEU/eA/2"};
    QTest::newRow("zwei Fächer") << QStringList {"Deu/K/1", "Eng/K/1"} << QStringList {"Deu/K/1", "Eng/K/1"};
    QTest::newRow("doppelte Zeile") << QStringList {"Deu/K/1", "Deu/K/1"} << QStringList {"Deu/K/1"};
    // The second row of course 1 does not count as a later choice: course 2 wins over course 1,
    // and both rows of course 1 go.
    QTest::newRow("doppelt zwischen zwei Kursen")
        << QStringList {"Deu/K/1", "Deu/K/2", "Deu/K/1"} << QStringList {"Deu/K/2"};
    // Step by step for Deu: K/2 displaces K/0, the later K/1 displaces K/2, and the base course
    // eA/0 loses to K/1. The single Eng course is no part of any pair.
    QTest::newRow("drei Kurse") << QStringList {"Deu/K/0", "Deu/K/2", "Eng/K/0", "Deu/K/1", "Deu/eA/0"}
                                << QStringList {"Eng/K/0", "Deu/K/1"};
}

void TestKursePruefung::einKursJeFach()
{
    QFETCH(QStringList, vorher);
    QFETCH(QStringList, nachher);
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    const qint64 fremd = Fixture::student("2019", "Alt", "Otto");
    QHash<QString, qint64> kurse;
    // The pair rule is judged per student.
    Fixture::membership(t, kursAus("Deu/K/5", kurse), J, 3);
    for (const QString &k : vorher)
        Fixture::membership(s, kursAus(k, kurse), J, 3);
    // Another year group's student is not judged.
    const qint64 alt0 = Fixture::course("2019", 3, "Deu", "0", "K");
    const qint64 alt1 = Fixture::course("2019", 3, "Deu", "1", "K");
    // Course 1 and then the base course is a pair that would lose its second row in the year group
    // under test, so an unchanged list shows that 2019 was left out.
    Fixture::membership(fremd, alt1, "2019", 3);
    Fixture::membership(fremd, alt0, "2019", 3);
    const QStringList andere = kurseVon(fremd);

    QVERIFY(globalsModule::PruefSchKurse(J));
    // Compared unsorted: kurseVon follows the rowid, so the remaining memberships must also keep
    // their storage order.
    QCOMPARE(kurseVon(s), nachher);
    QCOMPARE(kurseVon(t), QStringList {"Deu/K/5"});
    QCOMPARE(kurseVon(fremd), andere);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKursePruefung::ungueltigeZeilen()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 deu1 = Fixture::course(J, 3, "Deu", "1", "K");
    Fixture::membership(s, deu1, J, 3);
    // A row with course 0 goes even though it carries another year group, and so does the next
    // one, whose course exists but whose year group is empty. A missing course such as 4711 is no
    // reason to delete a row of 2019, as the last row shows.
    Fixture::membership(s, 0, "2019", 3);   // course 0, other year group
    Fixture::membership(s, deu1, "", 3);    // no year group
    Fixture::membership(s, 4711, J, 3);     // a course that no longer exists
    Fixture::membership(99, 4711, "2019", 3); // not ours: stays
    QVERIFY(globalsModule::PruefSchKurse(J));
    // Reading Jahrgang as well tells which of the two rows for deu1 was kept: the one with the
    // year group, not the blank one.
    QCOMPARE(Fixture::rows("SELECT SchNummer, KursNummer, Jahrgang FROM SchKurse ORDER BY rowid"),
             (QList<QVariantList> {{s, deu1, J}, {99, 4711, "2019"}}));
}

void TestKursePruefung::nurDieErsten30()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    // 30 memberships in 30 subjects, then two more courses of the first
    // subject: they take part in no comparison.
    for (int i = 0; i < 30; ++i)
        Fixture::membership(s, Fixture::course(J, 3, QStringLiteral("F%1").arg(i), "1", "K"), J, 3);
    Fixture::membership(s, Fixture::course(J, 3, "F0", "2", "K"), J, 3);
    Fixture::membership(s, Fixture::course(J, 3, "F0", "0", "K"), J, 3);
    QVERIFY(globalsModule::PruefSchKurse(J));
    // If the rows after the thirtieth were compared, F0's course 2 would displace course 1 and the
    // base course would go as well, leaving 30 rows.
    QCOMPARE(Fixture::count("SchKurse"), 32);
}

void TestKursePruefung::groessenNeuZaehlen()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(3, {"Deu", "Eng"});
    QList<qint64> sch;
    for (int i = 0; i < 4; ++i)
        sch << Fixture::student(J, QStringLiteral("S%1").arg(i), "X");
    // Stored sizes are mostly wrong on purpose of the check: this course says 5 and gets three
    // members of its year group, so 3 is expected.
    const qint64 drei = Fixture::course(J, 3, "Deu", "1", "eA", 0, 2, {{"KursSchZ", 5}});
    const qint64 vier = Fixture::course(J, 3, "Deu", "2", "eA", 0, 2, {{"KursSchZ", 4}});
    const qint64 leer = Fixture::course(J, 3, "Eng", "0", "eA", 0, 2, {{"KursSchZ", 2}});
    const qint64 grundkurs = Fixture::course(J, 3, "Deu", "1", "K", 0, 2, {{"KursSchZ", 9}});
    const qint64 fremdesFach = Fixture::course(J, 3, "Bio", "1", "eA", 0, 2, {{"KursSchZ", 7}});
    const qint64 nullGroesse = Fixture::course(J, 3, "Eng", "1", "eA", 0, 2, {{"KursSchZ", QVariant()}});
    // One of the three rows carries area 8 instead of 3 and still has to be counted: the area
    // stored in the membership does not matter.
    for (int i = 0; i < 3; ++i)
        Db::exec("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES (?, ?, ?, ?)", {sch.at(i), drei, J, i == 0 ? 8 : 3});
    for (int i = 0; i < 4; ++i)
        Db::exec("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES (?, ?, ?, 3)", {sch.at(i), vier, J});
    // A fourth row for the same course, but of 2019. Counting it would give 4 instead of 3.
    Db::exec("INSERT INTO SchKurse (SchNummer, KursNummer, Jahrgang, Art) VALUES (1, ?, '2019', 3)", {drei});

    // Equal sizes are not written: a write to that course would fail.
    Db::exec(QStringLiteral("CREATE TRIGGER nicht_schreiben BEFORE UPDATE ON Kurse WHEN OLD.KursNummer = %1 "
                            "BEGIN SELECT RAISE(ABORT, 'geschrieben'); END").arg(vier));
    QVERIFY(globalsModule::PruefSchZahl(KurseTest::wert(), 3, "eA"));
    QCOMPARE(groesse(drei), 3);
    QCOMPARE(groesse(vier), 4);
    QCOMPARE(groesse(leer), 0);
    // Course kind and subject list limit the recount: the K course keeps 9, and Bio, which is not
    // in the list, keeps 7, although neither has a member.
    QCOMPARE(groesse(grundkurs), 9);
    QCOMPARE(groesse(fremdesFach), 7);
    // No members and a NULL size count as equal, so the NULL is left in place and not replaced by
    // 0.
    QVERIFY(Db::scalar("SELECT KursSchZ FROM Kurse WHERE KursNummer = ?", {nullGroesse}).isNull());

    // An empty list changes nothing.
    liste(3, {});
    Db::exec("UPDATE Kurse SET KursSchZ = 8 WHERE KursNummer = ?", {drei});
    // wert() loads the year group again here, which is what makes the emptied list take effect.
    // The course still has three members, so a recount would turn the 8 back into 3.
    QVERIFY(globalsModule::PruefSchZahl(KurseTest::wert(), 3, "eA"));
    QCOMPARE(groesse(drei), 8);
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKursePruefung::pruefungFehlerAendertNichts_data()
{
    QTest::addColumn<bool>("zahl");
    QTest::newRow("PruefSchKurse") << false;
    QTest::newRow("PruefSchZahl") << true;
}

void TestKursePruefung::pruefungFehlerAendertNichts()
{
    QFETCH(bool, zahl);
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(3, {"Deu"});
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    // Both courses claim 7 but get two members each, so the recount has something to write for
    // either one. For the membership check, each student holds a base course and course 1, so one
    // row per student is due for deletion.
    const qint64 deu0 = Fixture::course(J, 3, "Deu", "0", "K", 0, 2, {{"KursSchZ", 7}});
    const qint64 deu1 = Fixture::course(J, 3, "Deu", "1", "K", 0, 2, {{"KursSchZ", 7}});
    Fixture::membership(s, 0, J, 3);
    Fixture::membership(s, deu0, J, 3);
    Fixture::membership(s, deu1, J, 3);
    Fixture::membership(t, deu0, J, 3);
    Fixture::membership(t, deu1, J, 3);
    // The first changes go through, a later one fails.
    if (zahl)
        Db::exec(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Kurse WHEN OLD.KursNummer = %1 "
                                "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END").arg(deu1));
    else
        Db::exec(QStringLiteral("CREATE TRIGGER sperre BEFORE DELETE ON SchKurse WHEN OLD.SchNummer = %1 AND OLD.KursNummer <> 0 "
                                "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END").arg(t));
    // Taken after the trigger is in place and just before the call, so it holds the wrong sizes
    // and the surplus memberships that must all be back after the failure.
    const QStringList vorher = alles();
    QVERIFY(!(zahl ? globalsModule::PruefSchZahl(KurseTest::wert(), 3, "K") : globalsModule::PruefSchKurse(J)));
    QCOMPARE(alles(), vorher);
    // The failure is reported once, with no second dialog from an outer level.
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestKursePruefung::reparatur_data()
{
    // KursNr of Deu's rows (kind K, area 3) in storage order, before and
    // after; a base course the repair inserts comes last.
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<QStringList>("nachher");
    QTest::addColumn<QStringList>("meldungen");

    // The two numbering messages differ in their cause: this one belongs to a gap that was closed,
    // the next one to a duplicate number that was moved to a free one.
    const QString luecke = QStringLiteral("Kursnr. in Deu ergänzt, bitte Anzahl der Kurse prüfen");
    const QString ergaenzt = QStringLiteral("Kursnr. in Deu ergänzt");
    const QString basis = QStringLiteral("Basiskurs in Deu fehlte. Wurde neu eingerichtet. Bitte Schülerzahlen prüfen.");
    QStringList bis24, bis23;
    for (int i = 0; i <= 24; ++i) {
        bis24 << QString::number(i);
        if (i < 24)
            bis23 << QString::number(i);
    }

    // A gap lowers the numbers behind it by one. In the next row both 2 and 4 drop by one, to 1
    // and 3, so a gap remains after a single run.
    QTest::newRow("0,1,3") << QStringList {"0", "1", "3"} << QStringList {"0", "1", "2"} << QStringList {luecke};
    QTest::newRow("0,2,4") << QStringList {"0", "2", "4"} << QStringList {"0", "1", "3"} << QStringList {luecke};
    // The second 1 takes the free number 2, which also fills the gap, so 3 stays where it is and
    // the message about a gap is not due.
    QTest::newRow("0,1,1,3") << QStringList {"0", "1", "1", "3"} << QStringList {"0", "1", "2", "3"} << QStringList {ergaenzt};
    QTest::newRow("0,1,2,2") << QStringList {"0", "1", "2", "2"} << QStringList {"0", "1", "2", "3"} << QStringList {ergaenzt};
    QTest::newRow("0,1,1") << QStringList {"0", "1", "1"} << QStringList {"0", "1", "2"} << QStringList {ergaenzt};
    QTest::newRow("1,2") << QStringList {"1", "2"} << QStringList {"1", "2", "0"} << QStringList {basis};
    // Two repairs in one run: the base course is inserted and 2 moves down to 1. The message about
    // the base course comes first.
    QTest::newRow("2") << QStringList {"2"} << QStringList {"1", "0"} << QStringList {basis, luecke};
    // Still three rows afterwards: the surplus 2 serves as the missing base course, so nothing is
    // inserted and nothing is reported.
    QTest::newRow("1,2,2") << QStringList {"1", "2", "2"} << QStringList {"1", "2", "0"} << QStringList {};
    // A second base course is removed without a message, so there is one row less.
    QTest::newRow("0,0,1,2") << QStringList {"0", "0", "1", "2"} << QStringList {"0", "1", "2"} << QStringList {};
    // The numbers 0 to 24 make 25 rows. The last one is dropped, leaving 24 rows numbered 0 to 23.
    QTest::newRow("25 Zeilen") << bis24 << bis23
                               << QStringList {"Es gibt mehr als 24 Kurse in Deu, nur 24 können gespeichert werden."};
    QTest::newRow("in Ordnung") << QStringList {"0", "1", "2"} << QStringList {"0", "1", "2"} << QStringList {};
    // Numbers out of range stay as they are and do not disturb the check of 0 and 1. They are
    // reported in ascending order, -1 before 30, not in storage order.
    QTest::newRow("Nummer außerhalb") << QStringList {"0", "1", "30", "-1"} << QStringList {"0", "1", "30", "-1"}
                                      << QStringList {"Kursnr. -1 in Deu liegt nicht zwischen 0 und 25 und wurde nicht geprüft.",
                                                      "Kursnr. 30 in Deu liegt nicht zwischen 0 und 25 und wurde nicht geprüft."};
}

// Filters by subject and kind but not by year group or area, so it fits tests that keep a single
// series of Deu courses.
static QStringList deuNummern()
{
    QStringList out;
    for (const QVariantList &r : Fixture::rows("SELECT KursNr FROM Kurse WHERE FachKuerzel = 'Deu' AND KursArt = 'K' ORDER BY rowid"))
        out << r.at(0).toString();
    return out;
}

void TestKursePruefung::reparatur()
{
    QFETCH(QStringList, vorher);
    QFETCH(QStringList, nachher);
    QFETCH(QStringList, meldungen);
    TestEnv env;
    globalsModule::Jhrg = J;
    // The blank entry and Eng have no courses. Both must be passed over without a new base course.
    liste(3, {"Deu", " ", "Eng"});
    for (const QString &n : vorher)
        Fixture::course(J, 3, "Deu", n, "K");
    // Other kinds, areas and year groups are not touched; a code without
    // courses of the kind gets none.
    Fixture::course(J, 3, "Deu", "2", "eA");
    Fixture::course(J, 6, "Deu", "2", "K");
    Fixture::course("2019", 3, "Deu", "2", "K");
    // The three outsiders created above. A course added for Eng or the blank code would raise this
    // count as well.
    const int andere = 3;

    QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
    QCOMPARE(Fixture::rows("SELECT KursNr FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = 'Deu' AND KursArt = 'K' AND Art = 3 "
                           "ORDER BY rowid", {J})
                 .size(),
             nachher.size());
    QStringList ist;
    for (const QVariantList &r : Fixture::rows("SELECT KursNr FROM Kurse WHERE Jahrgang = ? AND FachKuerzel = 'Deu' AND KursArt = 'K' "
                                               "AND Art = 3 ORDER BY rowid", {J}))
        ist << r.at(0).toString();
    QCOMPARE(ist, nachher);
    QCOMPARE(env.dialogs.texts(), meldungen);
    QCOMPARE(Fixture::count("Kurse", "FachKuerzel <> 'Deu' OR KursArt <> 'K' OR Art <> 3 OR Jahrgang <> ?", {J}), andere);
    // When a base course was inserted, it is the newest row. Its KursNummer follows the highest
    // one in use: for "1,2" there are two rows plus three outsiders, so the new one gets 6. The
    // teacher is an empty string, the numeric columns are 0 and Status stays NULL.
    if (meldungen.contains(QStringLiteral("Basiskurs in Deu fehlte. Wurde neu eingerichtet. Bitte Schülerzahlen prüfen.")))
        QCOMPARE(Fixture::rows("SELECT KursNummer, LehrerKuerzel, KursStunden, KursStatus, Blocknummer, KursSchZ, Status IS NULL "
                               "FROM Kurse ORDER BY rowid DESC LIMIT 1")
                     .value(0),
                 (QVariantList {vorher.size() + 4, "", 0, 0, 0, 0, 1}));
}

void TestKursePruefung::reparaturInSchritten()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(3, {"Deu"});
    for (const char *n : {"0", "2", "4"})
        Fixture::course(J, 3, "Deu", n, "K");
    // Rows without subject, year group or area go, in every year group.
    Fixture::course("2019", 3, "", "1", "K");
    Fixture::course("", 3, "Eng", "1", "K");
    // Inserted directly, with an empty string as the area.
    Db::exec("INSERT INTO Kurse (KursNummer, Jahrgang, Art, FachKuerzel, KursNr, KursArt) VALUES (90, '2019', '', 'Bio', '1', 'K')");

    QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
    QCOMPARE(deuNummern(), (QStringList {"0", "1", "3"}));
    // Of the six rows only the three Deu courses remain; the incomplete ones are gone although two
    // of them do not belong to the year group being repaired.
    QCOMPARE(Fixture::count("Kurse"), 3);
    // Each run lowers the numbers behind a gap by one: 0,2,4 becomes 0,1,3 and now 0,1,2. Both
    // runs report the gap, and the third finds nothing to do and stays silent.
    QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
    QCOMPARE(deuNummern(), (QStringList {"0", "1", "2"}));
    QCOMPARE(env.dialogs.texts().size(), 2);
    env.dialogs.clear();
    QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
    QCOMPARE(deuNummern(), (QStringList {"0", "1", "2"}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKursePruefung::reparaturKursStatus()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(3, {"Deu", "Eng"});
    Fixture::course(J, 3, "Deu", "0", "K");
    const qint64 deu1 = Fixture::course(J, 3, "Deu", "1", "K", 0, 2, {{"KursStatus", 1}});
    Fixture::course(J, 3, "Eng", "0", "K");
    const qint64 eng1 = Fixture::course(J, 3, "Eng", "1", "K", 0, 2, {{"KursStatus", 1}});
    const qint64 eng2 = Fixture::course(J, 3, "Eng", "2", "K", 0, 2, {{"KursStatus", 4}});
    QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
    auto status = [](qint64 k) { return Db::scalar("SELECT KursStatus FROM Kurse WHERE KursNummer = ?", {k}).toInt(); };
    // KursStatus 1 on course 1 stays in Deu, where it is the one numbered course. Eng also has a
    // course 2, so the 1 is set to 0 there, while the 4 on course 2 is left alone.
    QCOMPARE(status(deu1), 1);
    QCOMPARE(status(eng1), 0);
    QCOMPARE(status(eng2), 4);
}

void TestKursePruefung::reparaturVerschiebtMitglieder()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(3, {"Deu", "Eng"});
    const qint64 a = Fixture::student(J, "Abel", "Anna");
    const qint64 b = Fixture::student(J, "Berg", "Bernd");
    const qint64 c = Fixture::student(J, "Cohn", "Clara");

    // Deu: a second base course holding a and b, b also in the first.
    const qint64 deu0 = Fixture::course(J, 3, "Deu", "0", "K");
    const qint64 deu0b = Fixture::course(J, 3, "Deu", "0", "K");
    Fixture::course(J, 3, "Deu", "1", "K");
    Fixture::membership(b, deu0, J, 3);
    Fixture::membership(a, deu0b, J, 3);
    Fixture::membership(b, deu0b, J, 3);

    // Eng: 25 rows; c sits in the last one, b in course 1 and the last one.
    QList<qint64> eng;
    for (int i = 0; i <= 24; ++i)
        eng << Fixture::course(J, 3, "Eng", QString::number(i), "K");
    Fixture::membership(c, eng.at(24), J, 3);
    Fixture::membership(b, eng.at(1), J, 3);
    Fixture::membership(b, eng.at(24), J, 3);

    QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
    QCOMPARE(Fixture::count("SchKurse", "KursNummer NOT IN (SELECT KursNummer FROM Kurse)"), 0);
    // mitglieder lists one entry per row, so this also shows that b, who was in both base courses,
    // was not entered twice when deu0b was merged into deu0.
    QCOMPARE(mitglieder(deu0), (QList<qint64> {a, b}));
    QCOMPARE(groesse(deu0), 2);
    // The members of the dropped 25th course move to the base course. This holds for c but not for
    // b, who already sits in course 1 of the subject and just loses the surplus row.
    QCOMPARE(mitglieder(eng.at(0)), (QList<qint64> {c}));
    QCOMPARE(groesse(eng.at(0)), 1);
    QCOMPARE(mitglieder(eng.at(1)), (QList<qint64> {b}));
}

void TestKursePruefung::reparaturFehlerZeigtNurDenFehler()
{
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(3, {"Deu", "Eng"});
    Fixture::course(J, 3, "Deu", "1", "K");
    Fixture::course(J, 3, "Deu", "3", "K");
    const qint64 s = Fixture::student(J, "Abel", "Anna");
    const qint64 t = Fixture::student(J, "Berg", "Bernd");
    Fixture::membership(s, Fixture::course(J, 3, "Eng", "0", "K"), J, 3);
    // The second base course of Eng has a member who must be moved to the first one. That move is
    // an UPDATE of SchKurse, which the trigger below aborts; Deu has no members and so gets past
    // it.
    Fixture::membership(t, Fixture::course(J, 3, "Eng", "0", "K"), J, 3);
    Db::exec("CREATE TRIGGER sperre BEFORE UPDATE ON SchKurse BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    const QStringList vorher = alles();
    // Deu's base course and numbering are repaired before Eng fails.
    QVERIFY(!globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
    QCOMPARE(alles(), vorher);
    // The repairs in Deu would have been reported on success. As they are undone, their messages
    // must not appear, and the database error stands alone.
    QCOMPARE(env.dialogs.texts().size(), 1);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

void TestKursePruefung::reparaturImAuftragMeldetErstNachDessenCommit()
{
    // The repair runs inside a caller's action: its messages wait for that
    // action's commit and vanish with its rollback.
    TestEnv env;
    globalsModule::Jhrg = J;
    liste(3, {"Deu"});
    for (const char *n : {"1", "2"})
        Fixture::course(J, 3, "Deu", n, "K");
    const QStringList vorher = Fixture::snapshot("Kurse");
    const QString basis = QStringLiteral("Basiskurs in Deu fehlte. Wurde neu eingerichtet. Bitte Schülerzahlen prüfen.");

    // Cancelled ends the transaction with false and without a dialog. The QVERIFY inside returns
    // from the lambda alone; if it failed, the throw would be skipped, so the outer check would
    // notice the commit.
    QVERIFY(!Db::transaction([] {
        QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
        throw Db::Cancelled();
    }));
    QVERIFY(env.dialogs.shown.isEmpty());
    QCOMPARE(Fixture::snapshot("Kurse"), vorher);

    QStringList waehrendDessen;
    QVERIFY(Db::transaction([&] {
        QVERIFY(globalsModule::PruefeKurse(KurseTest::wert(), 3, "K"));
        // The texts have to be copied inside the action, because after the commit the waiting
        // messages have already been shown.
        waehrendDessen = env.dialogs.texts();
    }));
    QVERIFY(waehrendDessen.isEmpty());
    // The numbers 1 and 2 have no gap, so the inserted base course accounts for the one message,
    // shown once after the commit.
    QCOMPARE(env.dialogs.texts(), QStringList {basis});
}

QTEST_MAIN(TestKursePruefung)
#include "tst_kurse_pruefung.moc"
