// The class register: saving, deleting, renaming, classes from the student
// data and the numbering of the order letters.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "yeargroups/KlassenDaten.h"

#include <QtTest>

using namespace globalsModule;

// Checks KlassenDaten against the tables Klassen and Schueler. A test creates its own TestEnv
// first, plants rows through Fixture or plain SQL, calls one KlassenDaten function and then reads
// the rows back, together with the dialog texts that env.dialogs has collected. Several tests also
// plant a second year group, because a change must stay within the one named in the call while the
// class numbers run on across all of them. Saving compares three states, the form as loaded, the
// stored row and the edited class, so the form must be taken before the row changes elsewhere.
class TestKlassen : public QObject {
    Q_OBJECT
private slots:
    void listeUndTutoren();
    void speichern();
    void speichernOhneJahrgangAbgelehnt();
    void umbenennen();
    void ausSchuelerdaten();
    void buchstaben_data();
    void buchstaben();
    void mehrAlsZwoelfKlassenWarnt();
};

namespace {
// Sorted by rowid and not by number or name, so a comparison also notices a row that was deleted
// and inserted anew instead of being changed in place.
QList<QVariantList> zeilen(const QString &jg)
{
    return Fixture::rows("SELECT KlassNummer, KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = ? ORDER BY rowid",
                         {jg});
}
} // namespace

void TestKlassen::listeUndTutoren()
{
    TestEnv env;
    Db::exec("INSERT INTO Klassen (KlassNummer, KlasseKurz, KlasseID, Jahrgang, Tutor1, Tutor2, Tutor3) VALUES "
             "(1, '5a', 'a', '5', 'MEI', '', 'SCH'), (2, '10a', 'b', '5', '', 'KRA', 'LOH'), "
             "(3, '5B', 'c', '5', 'A', 'B', 'C'), (4, '5a', 'a', '6', 'X', '', '')");
    QStringList zeilen;
    for (const auto &k : KlassenDaten::liste("5"))
        zeilen << k.kurz + "=" + KlassenDaten::tutoren(k);
    // Names are compared character by character: '1' comes before '5', and 'B' before 'a', hence
    // 10a, 5B, 5a. An empty first tutor keeps its place (", KRA, LOH"), but an empty second one
    // ends the text, so SCH of 5a does not appear. The 5a of year group 6 stays out.
    QCOMPARE(zeilen, (QStringList{"10a=, KRA, LOH", "5B=A, B, C", "5a=MEI"}));
}

void TestKlassen::speichern()
{
    TestEnv env;
    for (const char *c : {"MEI", "SCH", "NEU"})
        Fixture::teacher(c, "Frau", c);
    Fixture::klasse("9", "9a", "a"); // number 1 in another year group
    KlassenDaten::Klasse k;
    k.kurz = "5a";
    k.id = "a";
    k.tutor1 = "MEI";
    // An empty number text and an empty form stand for a new class. Its number follows the largest
    // of all year groups: 9a has 1, so 5a gets 2.
    const auto nr = KlassenDaten::speichern("5", "", k, {});
    QVERIFY(nr);
    QCOMPARE(*nr, 2);
    // The editor then holds the new number: a second save changes that row,
    // only in the fields changed in the editor; a tutor renamed elsewhere
    // meanwhile stays renamed.
    k.nummer = *nr;
    // Holds Tutor1 = MEI and no second tutor, the state both later saves are measured against.
    const Db::Formular geladen = KlassenDaten::formular("5", k);
    Db::exec("UPDATE Klassen SET Tutor1 = 'XY' WHERE KlassNummer = 2");
    k.tutor2 = "SCH";
    // Tutor1 is MEI in the form and in the editor, so it is not written and XY stays. Tutor2 went
    // from empty to SCH and is written.
    QCOMPARE(KlassenDaten::speichern("5", QString::number(*nr), k, geladen), std::optional<qint64>(2));
    QCOMPARE(Fixture::count("Klassen", "Jahrgang = '5'"), 1);
    QCOMPARE(Fixture::rows("SELECT Tutor1, Tutor2, KlasseID FROM Klassen WHERE KlassNummer = 2"),
             (QList<QVariantList>{{"XY", "SCH", "a"}}));
    // A field changed in the editor and elsewhere: nothing is written.
    k.tutor1 = "NEU";
    // For Tutor1 the three states now differ: loaded MEI, stored XY, edited NEU. Tutor2 differs
    // from the form too, but store and editor agree on SCH, so the message names Tutor 1 alone.
    QVERIFY(!KlassenDaten::speichern("5", QString::number(*nr), k, geladen));
    // The whole list is compared, which also proves that the two saves before showed no dialog.
    QCOMPARE(env.dialogs.texts(), QStringList {"Inzwischen wurde an anderer Stelle geändert: die Klasse 5a (Tutor 1). Es "
                                               "wurde nichts gespeichert. Bitte das Fenster schließen und neu öffnen."});
    QCOMPARE(Fixture::rows("SELECT Tutor1, Tutor2 FROM Klassen WHERE KlassNummer = 2"), (QList<QVariantList>{{"XY", "SCH"}}));

    // A stored class without number gets the next one.
    Db::exec("INSERT INTO Klassen (KlassNummer, KlasseKurz, KlasseID, Jahrgang) VALUES (0, '5b', '', '5')");
    auto b = KlassenDaten::finde("5", "5b");
    // QVERIFY leaves the test function when it fails, so b is only dereferenced if the class was
    // found.
    QVERIFY(b);
    // The stored 0 is reported as -1, and the save below gets the same "-1" as its number text.
    QCOMPARE(b->nummer, -1);
    const Db::Formular ohneNummer = KlassenDaten::formular("5", *b);
    b->id = "b";
    QCOMPARE(KlassenDaten::speichern("5", "-1", *b, ohneNummer), std::optional<qint64>(3));
    QCOMPARE(zeilen("5"), (QList<QVariantList>{{2, "5a", "a"}, {3, "5b", "b"}}));
    // Saved again as loaded before: its number is stored now, nothing else
    // is changed.
    b->kurz = "5z";
    env.dialogs.clear();
    // The form still says "no number" while 3 is stored, which alone refuses the save. The message
    // uses the stored name 5b, not the edited 5z.
    QVERIFY(!KlassenDaten::speichern("5", "-1", *b, ohneNummer));
    QCOMPARE(zeilen("5"), (QList<QVariantList>{{2, "5a", "a"}, {3, "5b", "b"}}));
    QVERIFY(env.dialogs.lastText().startsWith("Inzwischen wurde an anderer Stelle geändert: die Klasse 5b (Nummer)."));

    QVERIFY(KlassenDaten::loeschen("5", "5a"));
    QCOMPARE(zeilen("5"), (QList<QVariantList>{{3, "5b", "b"}}));
    QCOMPARE(Fixture::count("Klassen", "Jahrgang = '9'"), 1);
}

void TestKlassen::speichernOhneJahrgangAbgelehnt()
{
    TestEnv env;
    KlassenDaten::Klasse k;
    k.kurz = "5a";
    QVERIFY(!KlassenDaten::speichern("", "", k, {}));
    QCOMPARE(Fixture::count("Klassen"), 0);
    QCOMPARE(env.dialogs.texts(), QStringList{"Es ist kein Jahrgang ausgewählt."});
}

void TestKlassen::umbenennen()
{
    TestEnv env;
    Fixture::klasse("5", "5a", "a");
    Fixture::klasse("5", "5B", "b");
    Fixture::klasse("5", "15a", "c");
    Fixture::klasse("6", "5a", "a");
    Fixture::student("5", "A", "a", "5a");
    Fixture::student("5", "B", "b", "5b");
    Fixture::student("5", "C", "c", "");
    Fixture::student("6", "D", "d", "5a");
    // The old text is replaced wherever it stands in the name, so 15a becomes 16a. Classes and
    // students of the year group change together, and the spelling of the rest is kept: 5B turns
    // into 6B, the student's 5b into 6b.
    QVERIFY(KlassenDaten::umbenennen("5", "5", "6"));
    QCOMPARE(Fixture::rows("SELECT KlasseKurz, KlasseID FROM Klassen WHERE Jahrgang = '5' ORDER BY rowid"),
             (QList<QVariantList>{{"6a", "a"}, {"6B", "b"}, {"16a", "c"}}));
    QCOMPARE(Fixture::rows("SELECT Klasse FROM Schueler WHERE Jahrgang = '5' ORDER BY rowid"),
             (QList<QVariantList>{{"6a"}, {"6b"}, {""}}));
    QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen WHERE Jahrgang = '6'"), (QList<QVariantList>{{"5a"}}));
    QCOMPARE(Fixture::rows("SELECT Klasse FROM Schueler WHERE Jahrgang = '6'"), (QList<QVariantList>{{"5a"}}));

    // Case is ignored when searching, the new text goes in as typed.
    QVERIFY(KlassenDaten::umbenennen("5", "b", "C"));
    QCOMPARE(Fixture::rows("SELECT KlasseKurz FROM Klassen WHERE KlasseID = 'b' AND Jahrgang = '5'"),
             (QList<QVariantList>{{"6C"}}));

    QVERIFY(!KlassenDaten::umbenennen("5", "", "6"));
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Bitte alte und neue Klassenstufe eingeben"));
}

void TestKlassen::ausSchuelerdaten()
{
    TestEnv env;
    Fixture::klasse("9", "9a", "a");
    Fixture::klasse("5", "5a", "a");
    // Two students in 5b must yield one class, 5A counts as a class of its own beside 5a, and an
    // empty or blank entry yields none.
    for (const char *k : {"5a", "5b", "5b", "5A", "", " "})
        Fixture::student("5", "N", "V", k);
    Fixture::student("6", "N", "V", "6x");
    QVERIFY(KlassenDaten::ausSchuelerdaten("5"));
    QCOMPARE(Fixture::rows("SELECT KlassNummer, KlasseKurz, KlasseID, Tutor1 FROM Klassen WHERE Jahrgang = '5' "
                           "ORDER BY KlassNummer"),
             (QList<QVariantList>{{2, "5a", "a", ""}, {3, "5b", "", ""}, {4, "5A", "", ""}}));
    // A second run finds all three names present and adds nothing.
    QVERIFY(KlassenDaten::ausSchuelerdaten("5"));
    QCOMPARE(Fixture::count("Klassen", "Jahrgang = '5'"), 3);
    QCOMPARE(Fixture::count("Klassen", "Jahrgang = '6'"), 0);
}

void TestKlassen::buchstaben_data()
{
    QTest::addColumn<QStringList>("klassen");
    QTest::addColumn<QStringList>("buchstaben"); // in the order of klassen
    QTest::newRow("Namensfolge") << QStringList{"5c", "5a", "5b"} << QStringList{"c", "a", "b"};
    QTest::newRow("Großbuchstabe zuerst") << QStringList{"5a", "5B"} << QStringList{"b", "a"};
    // '1' sorts before '5', so 10a gets the letter a although ten is the larger number.
    QTest::newRow("Ziffern als Zeichen") << QStringList{"5a", "10a"} << QStringList{"b", "a"};
}

void TestKlassen::buchstaben()
{
    QFETCH(QStringList, klassen);
    QFETCH(QStringList, buchstaben);
    TestEnv env;
    // Every class starts with "z", a letter that no expected list contains, so a row that was
    // passed over would show.
    for (const QString &k : klassen)
        Fixture::klasse("5", k, "z");
    Fixture::klasse("6", "6a", "z");
    Jhrg = "5";
    QVERIFY(KlassenDaten::buchstabenEintragen("5"));
    QStringList ist;
    for (const auto &r : Fixture::rows("SELECT KlasseID FROM Klassen WHERE Jahrgang = '5' ORDER BY rowid"))
        ist << r.at(0).toString();
    QCOMPARE(ist, buchstaben);
    QCOMPARE(Fixture::rows("SELECT KlasseID FROM Klassen WHERE Jahrgang = '6'"), (QList<QVariantList>{{"z"}}));
    QVERIFY(env.dialogs.shown.isEmpty());
}

void TestKlassen::mehrAlsZwoelfKlassenWarnt()
{
    TestEnv env;
    // The padding to two digits matters because names sort as text: without it 5-10 would come
    // before 5-2, and 5-14 would not be the fourteenth.
    for (int i = 1; i <= 14; ++i)
        Fixture::klasse("5", QStringLiteral("5-%1").arg(i, 2, 10, QLatin1Char('0')), "");
    // More than twelve classes only cause a warning. The call still succeeds and letters go on
    // past the twelfth: number 14 gets "n".
    QVERIFY(KlassenDaten::buchstabenEintragen("5"));
    QCOMPARE(Fixture::rows("SELECT KlasseID FROM Klassen WHERE KlasseKurz = '5-14'"), (QList<QVariantList>{{"n"}}));
    QCOMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.lastText().contains("12 Klassen"));
}

QTEST_MAIN(TestKlassen)
#include "tst_klassen.moc"
