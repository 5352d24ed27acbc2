// The teacher register: save, delete, a new code everywhere, the clean-up
// of repeated codes, the list order and the import of teacher lists.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/text/Textdatei.h"
#include "masterdata/LehrerDaten.h"
#include "support/Zufallsdatei.h"

#include <QFile>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QtTest>

// Calls the functions of LehrerDaten on a database filled by the test itself and compares the rows
// of the Lehrer table, the messages shown and the result returned. A test that needs the database
// creates its TestEnv first, fills the tables through Fixture or plain SQL, makes the call and
// reads back through lehrer() or table snapshots. The _data functions supply the rows that the
// test of the same name fetches by column name. Refused or failed changes are checked twice, by
// the result and by the rows that must have stayed.
class TestLehrer : public QObject {
    Q_OBJECT
private slots:
    void speichern_data();
    void speichern();
    void speichernUeberGeladenes();
    void aenderungenMelden();
    void loeschenNimmtJedeZeileDesKuerzels();
    void kuerzelAendernErreichtJedeTabelle();
    void kuerzelAendernInEinerTransaktion();
    void kuerzelAendernOhneKuerzelAbgelehnt();
    void bereinigenLaesstJeKuerzelDieErsteZeile();
    void reihenfolgeNachNamen_data();
    void reihenfolgeNachNamen();
    void importZeilen_data();
    void importZeilen();
    void importInDenDreiKodierungen_data();
    void importInDenDreiKodierungen();
    void importMitDatenbankfehlerNimmtNichts();
    void importZufallsdateien_data();
    void importZufallsdateien();
};

namespace {
// Reads the register in rowid order, the order in which the rows were stored. Several tests keep
// two rows under one code, and only this order shows which of them was written, kept or removed;
// expected lists therefore follow the order of the inserts.
QList<QVariantList> lehrer()
{
    return Fixture::rows(QStringLiteral("SELECT LehrerKuerzel, LehrerAnrede, LehrerName FROM Lehrer ORDER BY rowid"));
}
} // namespace

void TestLehrer::speichern_data()
{
    // The three entries are in the order speichern() hands them to the save. The danach column
    // holds the whole register afterwards, so a row written by mistake shows as well.
    QTest::addColumn<QStringList>("eingabe"); // code, form of address, name
    QTest::addColumn<QList<QVariantList>>("danach");
    QTest::addColumn<bool>("geladen"); // the editor loaded the teacher of the code typed
    const QVariantList abc {"ABC", "Frau", "Alt"}, zweit {"ABC", "Herr", "Zweit"};
    QTest::newRow("new, hr.") << QStringList {"XYZ", "hr.", "Neu"}
                              << QList<QVariantList> {abc, zweit, {"XYZ", "Herr", "Neu"}} << false;
    QTest::newRow("new, Schule") << QStringList {"XYZ", "Schule", "Sekretariat"}
                                 << QList<QVariantList> {abc, zweit, {"XYZ", "Schule", "Sekretariat"}} << false;
    QTest::newRow("new, frau") << QStringList {"XYZ", "frau", "Neu"}
                               << QList<QVariantList> {abc, zweit, {"XYZ", "Frau", "Neu"}} << false;
    QTest::newRow("new, unknown form kept as typed") << QStringList {"XYZ", "Dr.", "Neu"}
                                                     << QList<QVariantList> {abc, zweit, {"XYZ", "Dr.", "Neu"}} << false;
    // A code is one code in any letter case.
    QTest::newRow("code in another case not loaded: refused")
        << QStringList {"abc", "Herr", "Klein"} << QList<QVariantList> {abc, zweit} << false;
    // Two rows carry ABC here. Only the first takes the new values, while the second stays Herr
    // Zweit, so a save that updated by code alone would fail this row.
    QTest::newRow("existing code loaded: first row, as typed")
        << QStringList {"ABC", "Schule", "Neuname"} << QList<QVariantList> {{"ABC", "Schule", "Neuname"}, zweit} << true;
    // Nothing loaded it: no teacher is written over unasked.
    QTest::newRow("existing code not loaded: refused")
        << QStringList {"ABC", "Schule", "Neuname"} << QList<QVariantList> {abc, zweit} << false;
}

// Runs one row of the table against a register that already holds ABC twice. Whether a refusal is
// expected is worked out from the entries, not stored as a column.
void TestLehrer::speichern()
{
    QFETCH(QStringList, eingabe);
    QFETCH(QList<QVariantList>, danach);
    QFETCH(bool, geladen);
    TestEnv env;
    Fixture::teacher("ABC", "Frau", "Alt");
    Fixture::teacher("ABC", "Herr", "Zweit");
    // A refusal is due when the typed code is ABC in any letter case and no form was loaded. For
    // "abc" without a form the comparison gives 0 and the save must fail; for "XYZ" it gives
    // another value and the save must succeed.
    const bool abgelehnt = !geladen && eingabe.at(0).compare(QLatin1String("ABC"), Qt::CaseInsensitive) == 0;
    // The second argument is the state the editor loaded. An empty Db::Formular means that nothing
    // was loaded, and then an existing code must not be overwritten.
    QCOMPARE(LehrerDaten::speichern({eingabe.at(0), eingabe.at(1), eingabe.at(2)},
                                    geladen ? LehrerDaten::formular(eingabe.at(0)) : Db::Formular()),
             !abgelehnt);
    QCOMPARE(lehrer(), danach);
    // The list of messages is compared as a whole, so a second message or one after a successful
    // save would fail too. The text names the stored spelling ABC even when "abc" was typed.
    QCOMPARE(env.dialogs.texts(), abgelehnt ? QStringList {"Den Lehrer ABC gibt es schon. Es wurde nichts gespeichert."}
                                            : QStringList());
}

void TestLehrer::speichernUeberGeladenes()
{
    // The editor loaded ABC; meanwhile its code became XYZ elsewhere. A
    // save under the code loaded writes the name typed into that teacher
    // and brings no ABC back; a name changed elsewhere too is refused.
    TestEnv env;
    Fixture::teacher("ABC", "Frau", "Alt");
    // The form has to be taken before the rename, because it must still hold the code ABC and the
    // name Alt. It is used again unchanged for the later saves, which makes it more outdated with
    // each of them.
    const Db::Formular geladen = LehrerDaten::formular("ABC");
    QVERIFY(LehrerDaten::kuerzelAendern("ABC", "XYZ"));
    // The typed code equals the loaded one, so this is no rename: the row keeps XYZ and only the
    // name is written.
    QVERIFY(LehrerDaten::speichern({"ABC", "Frau", "Neu"}, geladen));
    QCOMPARE(lehrer(), (QList<QVariantList> {{"XYZ", "Frau", "Neu"}}));
    // The form still holds Alt while the table now holds Neu, left by the save before. That
    // difference in the name is the conflict to be reported.
    QVERIFY(!LehrerDaten::speichern({"ABC", "Frau", "Anders"}, geladen));
    QCOMPARE(lehrer(), (QList<QVariantList> {{"XYZ", "Frau", "Neu"}}));
    // The message names the teacher by the code that was loaded, ABC, and not by the present one,
    // XYZ.
    QCOMPARE(env.dialogs.texts(), QStringList {"Inzwischen wurde an anderer Stelle geändert: der Lehrer ABC (Name). Es wurde "
                                               "nichts gespeichert. Bitte das Fenster schließen und neu öffnen."});
    // Another code typed is his rename, refused: his code is another now.
    env.dialogs.clear();
    // The typed code differs from the loaded ABC, so this time the code is to be changed as well,
    // and the conflict named is the one in the code.
    QVERIFY(!LehrerDaten::speichern({"DEF", "Herr", "Drei"}, geladen));
    QCOMPARE(lehrer(), (QList<QVariantList> {{"XYZ", "Frau", "Neu"}}));
    QCOMPARE(env.dialogs.texts(), QStringList {"Inzwischen wurde an anderer Stelle geändert: der Lehrer ABC (Kürzel). Es "
                                               "wurde nichts gespeichert. Bitte das Fenster schließen und neu öffnen."});
}

void TestLehrer::aenderungenMelden()
{
    // Saving, deleting, a new code and the clean-up tell the windows once
    // each, after the commit; a refused change does not.
    TestEnv env;
    Fixture::teacher("ABC", "Frau", "Alt");
    // The spy starts after the fixture row is stored, so it counts signals from the calls below
    // only.
    QSignalSpy spy(&ProgramSignals::instance(), &ProgramSignals::lehrerGeaendert);
    QVERIFY(LehrerDaten::speichern({"ABC", "Frau", "Neu"}, LehrerDaten::formular("ABC")));
    QVERIFY(LehrerDaten::kuerzelAendern("ABC", "XYZ"));
    // There is no repeated code to remove here, yet the clean-up still sends its signal and counts
    // as one of the four.
    QVERIFY(LehrerDaten::bereinigen());
    // The form must be read before the row is deleted, since afterwards there is nothing left to
    // load. The save below then meets a teacher deleted in the meantime.
    const Db::Formular geladen = LehrerDaten::formular("XYZ");
    QVERIFY(LehrerDaten::loeschen({"XYZ"}));
    // The four signals come from the save, the change of code, the clean-up and the deletion, one
    // each.
    QCOMPARE(spy.size(), 4);
    QVERIFY(!LehrerDaten::speichern({"XYZ", "Frau", "X"}, geladen));
    QCOMPARE(spy.size(), 4);
    // The refused save has not brought the deleted teacher back either.
    QCOMPARE(Fixture::count("Lehrer"), 0);
}

// The two rows of ABC lie on both sides of another teacher, so removing only the first match, or
// only neighbouring rows, would leave one behind. Def shows that one call takes several codes.
void TestLehrer::loeschenNimmtJedeZeileDesKuerzels()
{
    TestEnv env;
    Fixture::teacher("ABC", "Frau", "Eins");
    Fixture::teacher("Xyz", "Herr", "Bleibt");
    Fixture::teacher("ABC", "Frau", "Zwei");
    Fixture::teacher("Def", "Herr", "Weg");
    Fixture::klasse("07", "7a", "a", "ABC");
    QVERIFY(LehrerDaten::loeschen({"ABC", "Def"}));
    QCOMPARE(lehrer(), (QList<QVariantList> {{"Xyz", "Herr", "Bleibt"}}));
    // Only the register changes: the class keeps its teacher's code.
    QCOMPARE(Db::scalar("SELECT Tutor1 FROM Klassen").toString(), QStringLiteral("ABC"));
}

namespace {
// The teacher abc, his code in every table that refers to teachers in
// other letter cases, beside codes that only look like it.
void referenzen()
{
    Fixture::teacher("abc", "Frau", "Anders");
    // Abd differs from abc in the last letter only. It must keep its row and its course, so a
    // comparison by the beginning of the code would be noticed.
    Fixture::teacher("Abd", "Herr", "Groß");
    Fixture::course("07", 1, "Fra", "1", "WP12", 0, 2, {{"LehrerKuerzel", "abc"}});
    Fixture::course("ST1", 3, "Deu", "1", "eA", 0, 4, {{"LehrerKuerzel", "ABC"}});
    Fixture::course("ST1", 3, "Mat", "1", "eA", 0, 4, {{"LehrerKuerzel", "Abd"}});
    Fixture::klasse("07", "7a", "a", "ABC");
    // The only class gets the code in a second letter case and an unrelated XYZ beside it. Only
    // the slots that hold the code may change, not the whole row.
    Db::exec("UPDATE Klassen SET Tutor2 = 'Abc', Tutor3 = 'XYZ'");
    // The five teacher slots cover the code in two spellings, another code, an empty text and
    // NULL. The last two must not be taken for a match.
    Db::exec("INSERT INTO Profile (ProfilNummer, Jahrgang, PF1Lehrer, PF2Lehrer, PF3Lehrer, PF4Lehrer, PF5Lehrer) "
             "VALUES (1, 'ST1', 'abc', 'xyz', 'ABC', '', NULL)");
    const qint64 s = Fixture::student("ST1", "Berg", "Ida");
    Db::exec("UPDATE Schueler SET Tutor = 'aBc' WHERE SchNummer = ?", {s});
    Fixture::student("ST1", "Ohne", "Tutor");
}
} // namespace

// The change is asked for as ABC while the register holds abc, so the old code has to be matched
// without regard to case in the register too.
void TestLehrer::kuerzelAendernErreichtJedeTabelle()
{
    TestEnv env;
    referenzen();
    QVERIFY(LehrerDaten::kuerzelAendern("ABC", "DEF"));
    // Every place, in every year group, with one comparison: letter case
    // aside.
    QCOMPARE(lehrer(), (QList<QVariantList> {{"DEF", "Frau", "Anders"}, {"Abd", "Herr", "Groß"}}));
    QCOMPARE(Fixture::rows("SELECT FachKuerzel, LehrerKuerzel FROM Kurse ORDER BY KursNummer"),
             (QList<QVariantList> {{"Fra", "DEF"}, {"Deu", "DEF"}, {"Mat", "Abd"}}));
    QCOMPARE(Fixture::rows("SELECT Tutor1, Tutor2, Tutor3 FROM Klassen"), (QList<QVariantList> {{"DEF", "DEF", "XYZ"}}));
    // The slot xyz keeps its small letters and the empty slot stays empty: places that do not
    // match are not rewritten, not even in their spelling.
    QCOMPARE(Fixture::rows("SELECT PF1Lehrer, PF2Lehrer, PF3Lehrer, PF4Lehrer FROM Profile"),
             (QList<QVariantList> {{"DEF", "xyz", "DEF", ""}}));
    // A student without a tutor is read as "-", which tells NULL apart from an empty text. It must
    // still be NULL after the change.
    QCOMPARE(Fixture::rows("SELECT IFNULL(Tutor, '-') FROM Schueler ORDER BY SchNummer"),
             (QList<QVariantList> {{"DEF"}, {"-"}}));
}

void TestLehrer::kuerzelAendernInEinerTransaktion()
{
    // The students' table fails to read: nothing of the change remains.
    TestEnv env;
    referenzen();
    QStringList vorher;
    // Schueler is missing from this list because it is the table damaged below. The snapshots have
    // to be taken before the damage and before the call.
    for (const char *t : {"Lehrer", "Kurse", "Klassen", "Profile"})
        vorher << Fixture::snapshot(t);
    Fixture::damage("Schueler", 1);
    // The old code is stored in the other four tables, so a change that wrote them one by one
    // without a common transaction would leave DEF in some of them.
    QVERIFY(!LehrerDaten::kuerzelAendern("abc", "DEF"));
    QStringList nachher;
    for (const char *t : {"Lehrer", "Kurse", "Klassen", "Profile"})
        nachher << Fixture::snapshot(t);
    QCOMPARE(nachher, vorher);
    QVERIFY(env.dialogs.lastText().startsWith("Datenbankfehler: "));
}

// An empty code would match every place where no teacher is entered. A teacher without a code, a
// course and a class are stored so that such a change would have rows to hit.
void TestLehrer::kuerzelAendernOhneKuerzelAbgelehnt()
{
    TestEnv env;
    Fixture::teacher("", "Herr", "Ohne Kürzel");
    Fixture::course("07", 1, "Fra", "1", "WP12");
    Fixture::klasse("07", "7a", "a");
    const QStringList vorher = Fixture::snapshot("Lehrer") + Fixture::snapshot("Kurse") + Fixture::snapshot("Klassen");
    // One pair has an empty old code, the other an empty new one. Both the check and the change
    // itself must refuse, so a caller that skips the check does no harm either.
    for (const auto &[alt, neu] : {std::pair {"", "NEU"}, std::pair {"abc", ""}}) {
        QVERIFY(!LehrerDaten::pruefeKuerzelAenderung(alt, neu).isEmpty());
        QVERIFY(!LehrerDaten::kuerzelAendern(alt, neu));
    }
    QCOMPARE(Fixture::snapshot("Lehrer") + Fixture::snapshot("Kurse") + Fixture::snapshot("Klassen"), vorher);
    // An empty text from the check means that the change is allowed. No teacher abc is stored in
    // this test, so the check does not ask whether the old code exists.
    QVERIFY(LehrerDaten::pruefeKuerzelAenderung("abc", "DEF").isEmpty());
}

void TestLehrer::bereinigenLaesstJeKuerzelDieErsteZeile()
{
    TestEnv env;
    // A code three times in a row, one twice, a teacher coded "0", one
    // only in another case.
    for (const char *n : {"Erst", "Zweit", "Dritt"})
        Fixture::teacher("Mei", "Frau", n);
    // A code that reads as the number zero is still a code and must not be treated as empty.
    Fixture::teacher("0", "Herr", "Null");
    Fixture::teacher("Abe", "Herr", "Erst");
    Fixture::teacher("ABE", "Herr", "Groß");
    Fixture::teacher("Abe", "Herr", "Zweit");
    QVERIFY(LehrerDaten::bereinigen());
    // Four of the seven rows stay, for each spelling the one stored first. Unlike saving and
    // changing a code, the clean-up compares letter case: Abe and ABE both remain.
    QCOMPARE(lehrer(), (QList<QVariantList> {{"Mei", "Frau", "Erst"}, {"0", "Herr", "Null"}, {"Abe", "Herr", "Erst"},
                                            {"ABE", "Herr", "Groß"}}));
    // A second run finds nothing to do.
    const QStringList einmal = Fixture::snapshot("Lehrer");
    QVERIFY(LehrerDaten::bereinigen());
    QCOMPARE(Fixture::snapshot("Lehrer"), einmal);
}

// Names are ordered with umlauts and ß spelt out. Müller counts as Mueller, so its third letter e
// comes before the s of Muster; Weiß counts as Weiss and comes before Weist at the fifth letter.
void TestLehrer::reihenfolgeNachNamen_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("erwartet"); // -1 a first, 0 equal, 1 b first
    QTest::newRow("Müller before Muster") << "Müller" << "Muster" << -1;
    QTest::newRow("capital umlaut") << "Über" << "Uhl" << -1;
    QTest::newRow("ß spelt out") << "Weiß" << "Weist" << -1;
    QTest::newRow("case ignored") << "meier" << "Meier" << 0;
    QTest::newRow("umlaut equals its spelling") << "Mueller" << "Müller" << 0;
    QTest::newRow("same name") << "Berg" << "Berg" << 0;
}

// Asks in both directions. A row with -1 needs true and then false, a row with 0 needs false
// twice; a comparison that held equal names to be smaller both ways would break sorting.
void TestLehrer::reihenfolgeNachNamen()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, erwartet);
    // A strict weak order: equal names are equal both ways.
    QCOMPARE(LehrerDaten::kleiner(a, b), erwartet < 0);
    QCOMPARE(LehrerDaten::kleiner(b, a), erwartet > 0);
}

// A line is code, form of address, a text that is not stored, and the name; empty fields are
// dropped before they are counted. "Abc;F;Dr.;Abel;;Biologie;" thus becomes five fields, and the
// fifth, Biologie, is reported as not taken over.
void TestLehrer::importZeilen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QList<QVariantList>>("danach");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("four fields") << QStringList {"Mül;H;Dr.;Müller"} << QList<QVariantList> {{"Mül", "Herr", "Müller"}}
                                 << "1 Lehrer übernommen.";
    // The name moves up into the third field, which is not stored: named.
    QTest::newRow("empty field moves the name up")
        << QStringList {"Mül;h;;Müller", "Abc;F;Dr.;Abel;;Biologie;"}
        << QList<QVariantList> {{"Mül", "Herr", ""}, {"Abc", "Frau", "Abel"}}
        << "2 Lehrer übernommen.\nNicht übernommen:\nFeld 3 nicht gespeichert und kein Name in Feld 4: leere Felder rücken "
           "auf (Zeile 1)\nFelder nach Feld 4 (Zeile 2)";
    // Only the first letter after trimming decides: F gives Frau, " S " gives Schule, and Dr.
    // gives an empty form. The editor's save differs here, since it keeps an unknown form as
    // typed.
    QTest::newRow("first character of the form of address")
        << QStringList {"Abc;Frau Dr.;-;Berger", "Sek; S ; Sekretariat; Schulbüro", "Xyz;Dr.;-;Meier"}
        << QList<QVariantList> {{"Abc", "Frau", "Berger"}, {"Sek", "Schule", "Schulbüro"}, {"Xyz", "", "Meier"}}
        << "3 Lehrer übernommen.";
    // The first line has a code alone, so its form and name are stored empty, and the second line
    // must not inherit or lend any value.
    QTest::newRow("nothing carried over from the line before")
        << QStringList {"Xyz", "Abc;H;x;Berg"} << QList<QVariantList> {{"Xyz", "", ""}, {"Abc", "Herr", "Berg"}}
        << "2 Lehrer übernommen.";
    // The spelling met first in the file is used for later lines as well. Each line still adds a
    // row of its own, so the import itself leaves repeated codes in the register.
    QTest::newRow("a code of the file in another letter case: the stored spelling")
        << QStringList {"Abc;H;x;Berg", "ABC;F;x;Berger", "mül;H;x;Müller", "MÜL;H;x;Müller"}
        << QList<QVariantList> {{"Abc", "Herr", "Berg"}, {"Abc", "Frau", "Berger"}, {"mül", "Herr", "Müller"},
                                {"mül", "Herr", "Müller"}}
        << "4 Lehrer übernommen.";
    QTest::newRow("empty lines skipped and counted")
        << QStringList {"", "Abc;H;x;Berg", " ; ;"} << QList<QVariantList> {{"Abc", "Herr", "Berg"}}
        << "1 Lehrer übernommen, 2 Zeilen übersprungen:\nZeile 1: leere Zeile\nZeile 3: leere Zeile";
}

void TestLehrer::importZeilen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QList<QVariantList>, danach);
    QFETCH(QString, meldung);
    TestEnv env;
    const auto bilanz = LehrerDaten::importieren(zeilen);
    // The result is empty when the import failed, so it has to be checked before the report is
    // read from it.
    QVERIFY(bilanz);
    QCOMPARE(bilanz->meldung("Lehrer"), meldung);
    QCOMPARE(lehrer(), danach);
}

void TestLehrer::importInDenDreiKodierungen_data()
{
    // The popup column is the name Textdatei::lies() takes, and kodierung is the name Qt knows the
    // same encoding by. The file is written with the second and read with the first.
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QByteArray>("kodierung");
    QTest::newRow("UTF-8") << "UTF-8" << QByteArray("UTF-8");
    QTest::newRow("WindowsLatin1") << "WindowsLatin1" << QByteArray("windows-1252");
    QTest::newRow("Mac") << "Mac" << QByteArray("macintosh");
}

void TestLehrer::importInDenDreiKodierungen()
{
    QFETCH(QString, popup);
    QFETCH(QByteArray, kodierung);
    TestEnv env;
    QStringEncoder enc(kodierung.constData());
    // Not every Qt build knows every encoding by name. Checking here keeps a missing encoder from
    // looking like a fault of the import.
    QVERIFY(enc.isValid());
    // The umlauts make the three files differ: ü is a single byte in the Windows and Mac
    // encodings, and that byte followed by a plain letter is no valid UTF-8. The line end after
    // the last line must not count as a fourth line.
    const QByteArray bytes = enc.encode(QStringLiteral("Mül;H;Dr.;Müller\r\nWei;F;;;\r\nGrö;f;-;Größe\r\n"));
    const QString pfad = env.root() + "/lehrer.txt";
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    // Closing flushes the buffered bytes to the disk; the file is opened again by its path just
    // below.
    f.close();

    const Textdatei::Inhalt datei = Textdatei::lies(pfad, popup);
    QVERIFY2(datei.ok(), qPrintable(datei.fehler));
    const auto bilanz = LehrerDaten::importieren(datei.zeilen);
    QVERIFY(bilanz);
    QCOMPARE(bilanz->uebernommen(), 3);
    QCOMPARE(lehrer(), (QList<QVariantList> {{"Mül", "Herr", "Müller"}, {"Wei", "Frau", ""}, {"Grö", "Frau", "Größe"}}));

    // The Windows and Mac files chosen as UTF-8 do not decode: refused
    // before anything is written.
    if (popup != QLatin1String("UTF-8"))
        QVERIFY(!Textdatei::lies(pfad, QStringLiteral("UTF-8")).ok());
}

void TestLehrer::importMitDatenbankfehlerNimmtNichts()
{
    TestEnv env;
    // This row is stored before the import and shows that the rollback takes back the import only.
    Fixture::teacher("Alt", "Herr", "Bleibt");
    // The trigger lets the first line of the import through and stops the second. Neu has
    // therefore been written when the error comes, and its absence afterwards proves the rollback.
    Db::exec("CREATE TRIGGER nein BEFORE INSERT ON Lehrer WHEN NEW.LehrerKuerzel = 'Bad' "
             "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END");
    QVERIFY(!LehrerDaten::importieren({"Neu;H;x;Erst", "Bad;F;x;Zweit"}));
    QCOMPARE(lehrer(), (QList<QVariantList> {{"Alt", "Herr", "Bleibt"}}));
    // The message must carry the trigger's own text, so a failure for another reason would not
    // pass.
    QVERIFY2(env.dialogs.lastText().startsWith("Datenbankfehler: ") && env.dialogs.lastText().endsWith("abgelehnt (Fehler 1811)"), qPrintable(env.dialogs.lastText()));
}

void TestLehrer::importZufallsdateien_data()
{
    Zufallsdatei::seeds();
}

// Builds a random file line by line and, beside it, the rows and the report expected from it, then
// compares both with what the import did.
void TestLehrer::importZufallsdateien()
{
    // Code; form of address; any text; name, with empty fields moved up
    // (the name then lands in the third field, which is not stored), blanks
    // around the fields, a ";" at the end or not, fields after the name and
    // empty lines. Each line is stored as the manual reads it, and what is
    // not stored of it is named.
    QFETCH(unsigned, seed);
    using namespace Zufallsdatei;
    TestEnv env;
    Zufall z(seed);
    const QList<Name> namen = Zufallsdatei::namen(z, 200);
    QStringList zeilen;
    QList<QStringList> soll;
    Erwartet bilanz;
    bilanz.was = QStringLiteral("Lehrer");
    for (int i = 0; i < namen.size(); ++i) {
        const int nr = i + 1;
        if (z.ja(3)) {
            // An empty line raises the line number but adds nothing to soll, so the expected rows
            // and the line numbers drift apart from here on.
            zeilen << z.eines({"", " ; ;", ";"});
            bilanz.uebersprungen << nr;
            continue;
        }
        // Makes a code of its own for each line: 0 gives Taa, 27 gives Tbb, 199 gives Thr. The
        // codes differ in more than letter case, so the rule on spellings within a file plays no
        // part here.
        const QString code = QStringLiteral("T%1%2").arg(QChar(u'a' + i / 26)).arg(QChar(u'a' + i % 26));
        // The values in braces are evaluated from left to right, so the draws from z keep a fixed
        // order and a seed gives the same file again.
        QStringList f {code, z.eines({"H", "Herr", "F", "frau", "S", "Dr.", ""}), z.eines({"-", "Dr.", "", "StD"}),
                       z.ja(90) ? namen.at(i).name : QString()};
        const bool mehr = z.ja(12);
        if (mehr)
            f << z.eines({"Mathematik", "x"});
        // Empty fields may land anywhere, also before the code or after the last field. As they
        // are dropped on reading, they must not change what is stored.
        for (int leer = z.zahl(0, 2); leer > 0; --leer)
            f.insert(z.zahl(0, int(f.size())), QString());
        zeilen << z.zeile(f, z.ja(40));
        // As read: empty fields dropped, the later ones moved up.
        QStringList p;
        for (const QString &x : f)
            if (!x.isEmpty())
                p << x;
        // value() gives an empty text beyond the end of the list. For the fields Taa, empty, "-",
        // Berg the list p is Taa, "-", Berg, so "-" is read as the form of address and no name is
        // stored. The expected form comes from the program's own function; importZeilen checks its
        // results against fixed texts.
        soll << QStringList {p.value(0), LehrerDaten::anredeAusListe(p.value(1)), p.value(3)};
        ++bilanz.uebernommen;
        // Depends on the fields after moving up. If the name is missing but a subject follows, the
        // subject takes the fourth place, is stored as the name, and nothing is reported.
        if (p.value(3).isEmpty() && !p.value(2).isEmpty())
            bilanz.nichtUebernommen(nr, QStringLiteral("Feld 3 nicht gespeichert und kein Name in Feld 4: leere Felder "
                                                       "rücken auf"));
        if (p.size() > 4)
            bilanz.nichtUebernommen(nr, QStringLiteral("Felder nach Feld 4"));
    }
    // The lines are written to a file and read back first. Comparing them with the originals
    // separates an error in reading from one in the import.
    const QStringList gelesen = durchDieDatei(z, env.root() + QStringLiteral("/lehrer.txt"), zeilen);
    QCOMPARE(gelesen, zeilen);
    const auto e = LehrerDaten::importieren(gelesen);
    QVERIFY(e);
    // An empty text means that the report agrees with the expected one; otherwise it describes the
    // difference and becomes the failure message.
    const QString anders = abweichung(*e, bilanz);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));
    QList<QStringList> ist;
    for (const QVariantList &r : lehrer())
        ist << QStringList {r.at(0).toString(), r.at(1).toString(), r.at(2).toString()};
    // Compares content, number and order at once, so the import must store the rows in the order
    // of the lines.
    QCOMPARE(ist, soll);
}

QTEST_MAIN(TestLehrer)
#include "tst_lehrer.moc"
