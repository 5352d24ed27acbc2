// The shared lookup of the imports: the students of a name in a year
// group, compared as names are (blanks around a name and a run inside
// aside, letter case not), and how a message tells them apart.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/text/Namenssuche.h"

#include <QtTest>

// Students are stored through Fixture or plain SQL, looked up inside Db::read, and the numbers and
// German texts that come back are compared whole. Only texte() needs no database: it builds its
// students by hand.
class TestNamenssuche : public QObject {
    Q_OBJECT
private slots:
    void gleichnamige();
    void texte();
    void fuerZeile();
    void leerzeichen_data();
    void leerzeichen();
};

namespace {
// Keeps the order of the list, so comparing its result checks the order of the students as well as
// which ones were found.
QList<qint64> nummern(const QList<Namenssuche::Schueler> &s)
{
    QList<qint64> out;
    for (const auto &x : s)
        out << x.nummer;
    return out;
}
} // namespace

void TestNamenssuche::gleichnamige()
{
    TestEnv env;
    const qint64 a = Fixture::student("2024", "Meier", "Anna", "7a");
    const qint64 b = Fixture::student("2024", "Meier", "Anna");
    Fixture::student("2023", "Kurz", "Bea");
    // A second row with the number of the first Anna but without a class. The lookup must fold
    // both rows into one entry, otherwise the list below would hold three numbers.
    Db::exec("INSERT INTO Schueler (SchNummer, Jahrgang, Name, Vorname) VALUES (?, '2024', 'Meier', 'Anna')", {a});
    QList<Namenssuche::Schueler> s;
    QVERIFY(Db::read([&] { s = Namenssuche::gleichnamige("2024", "Meier", "Anna"); }));
    // One entry a student: a number stored twice is one student.
    QCOMPARE(nummern(s), (QList<qint64> {a, b}));
    // Of the two rows with this number, the one with the class has to supply the entry.
    QCOMPARE(s.first().klasse, QStringLiteral("7a"));
    // Letter case counts, in the surname here and in the first name below. The result replaces the
    // former list, and QVERIFY leaves the test if the read fails, so an old list is never checked.
    QVERIFY(Db::read([&] { s = Namenssuche::gleichnamige("2024", "meier", "Anna"); }));
    QVERIFY(s.isEmpty());
    QVERIFY(Db::read([&] { s = Namenssuche::gleichnamige("2024", "Meier", "anna"); }));
    QVERIFY(s.isEmpty());
    QVERIFY(Db::read([&] { s = Namenssuche::gleichnamige("2024", "Kurz", "Bea"); })); // other year group
    QVERIFY(s.isEmpty());
}

void TestNamenssuche::texte()
{
    QCOMPARE(Namenssuche::mal(1), QStringLiteral("einmal"));
    QCOMPARE(Namenssuche::mal(2), QStringLiteral("zweimal"));
    QCOMPARE(Namenssuche::mal(3), QStringLiteral("dreimal"));
    QCOMPARE(Namenssuche::mal(4), QStringLiteral("viermal"));
    // Small counts are written as words, larger ones as digits with "-mal".
    QCOMPARE(Namenssuche::mal(12), QStringLiteral("12-mal"));
    // The second student's class is a single blank, which must count as no class: his label is
    // "Nr. 18" with nothing after it.
    const QList<Namenssuche::Schueler> s {{17, "Krüger", "Jan-Ole", "10a"}, {18, "Krüger", "Jan-Ole", " "}};
    QCOMPARE(Namenssuche::kennung(s.first()), QStringLiteral("Nr. 17, Klasse 10a"));
    QCOMPARE(Namenssuche::kennung(s.last()), QStringLiteral("Nr. 18"));
    QCOMPARE(Namenssuche::mehrfachText(s), QStringLiteral("Krüger, Jan-Ole gibt es zweimal im Jahrgang (Nr. 17, Klasse "
                                                          "10a; Nr. 18); bitte von Hand eintragen."));
}

void TestNamenssuche::fuerZeile()
{
    TestEnv env;
    const qint64 a = Fixture::student("Q1", "Abel", "Anna");
    const qint64 k1 = Fixture::student("Q1", "Krüger", "Jan-Ole", "10a");
    const qint64 k2 = Fixture::student("Q1", "Krüger", "Jan-Ole", "10b");
    Textdatei::Bilanz bilanz;
    QList<qint64> gefunden;
    // One line for each outcome: a single match gives the student's number, two namesakes give 0,
    // and an unknown name gives 0 as well. The reason is found in bilanz only, under the line
    // number passed in.
    QVERIFY(Db::read([&] {
        gefunden << Namenssuche::fuerZeile("Q1", "Abel", "Anna", 1, bilanz, "fehlt")
                 << Namenssuche::fuerZeile("Q1", "Krüger", "Jan-Ole", 2, bilanz, "fehlt")
                 << Namenssuche::fuerZeile("Q1", "Zorn", "Zoe", 3, bilanz, "Zorn fehlt");
    }));
    // A match is not counted by fuerZeile itself; the caller does that once the line is taken.
    // Without this call the message could not begin with "1 Zeile übernommen".
    bilanz.nimm();
    QCOMPARE(gefunden, (QList<qint64> {a, 0, 0}));
    QCOMPARE(bilanz.uebersprungen(), 1);
    QCOMPARE(bilanz.uebergangen(), 1);
    QCOMPARE(bilanz.meldung(), QStringLiteral("1 Zeile übernommen, 1 Zeile übersprungen, 1 übergangen:\n"
                                              "Zeile 3: Zorn fehlt\n"
                                              "Zeile 2: Krüger, Jan-Ole gibt es zweimal im Jahrgang (Nr. %1, Klasse 10a; "
                                              "Nr. %2, Klasse 10b); bitte von Hand eintragen.")
                                  .arg(k1)
                                  .arg(k2));
}

void TestNamenssuche::leerzeichen_data()
{
    // How an older version stored the second Krüger, Jan Ole (10b), and
    // how a line or a form names him.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("gesucht");
    QTest::addColumn<QString>("gesuchtVorname");
    QTest::newRow("gespeichert mit Leerzeichen danach") << "Krüger " << "Jan Ole " << "Krüger" << "Jan Ole";
    // A tab counts as a blank too.
    QTest::newRow("gespeichert mit Leerzeichen davor") << " Krüger" << "\tJan Ole" << "Krüger" << "Jan Ole";
    QTest::newRow("gespeichert mit zwei Leerzeichen") << "Krüger" << "Jan  Ole" << "Krüger" << "Jan Ole";
    // Here the stored name is tidy and the name looked for has the extra blanks, so both sides
    // must be normalised.
    QTest::newRow("gesucht mit Leerzeichen") << "Krüger" << "Jan Ole" << " Krüger  " << "Jan   Ole ";
}

void TestNamenssuche::leerzeichen()
{
    QFETCH(QString, name);
    QFETCH(QString, vorname);
    QFETCH(QString, gesucht);
    QFETCH(QString, gesuchtVorname);
    // Made anew for each data row: students left from an earlier row would join the expected pair.
    TestEnv env;
    const qint64 a = Fixture::student("Q1", "Krüger", "Jan Ole", "10a");
    const qint64 b = Fixture::student("Q1", name, vorname, "10b");
    // Two near misses that must stay out: a blank inside a name may shrink to one but not vanish,
    // and "krüger" differs in letter case.
    Fixture::student("Q1", "Krüger", "JanOle");
    Fixture::student("Q1", "krüger", "Jan Ole");
    QList<Namenssuche::Schueler> s;
    QStringList mehrfach;
    QVERIFY(Db::read([&] {
        s = Namenssuche::gleichnamige("Q1", gesucht, gesuchtVorname);
        // Only b is passed in, yet the text must name a as well: the namesakes are looked up in
        // the whole year group.
        mehrfach = Namenssuche::mehrfachUnter("Q1", {b});
    }));
    QCOMPARE(nummern(s), (QList<qint64> {a, b}));
    // Messages name him as he is meant.
    QCOMPARE(Namenssuche::mehrfachText(s), QStringLiteral("Krüger, Jan Ole gibt es zweimal im Jahrgang (Nr. %1, Klasse "
                                                          "10a; Nr. %2, Klasse 10b); bitte von Hand eintragen.")
                                               .arg(a)
                                               .arg(b));
    QCOMPARE(mehrfach, QStringList {QStringLiteral("Krüger, Jan Ole (Nr. %1, Klasse 10a; Nr. %2, Klasse 10b)").arg(a).arg(b)});
}

QTEST_MAIN(TestNamenssuche)
#include "tst_namenssuche.moc"
