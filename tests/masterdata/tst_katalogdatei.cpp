// The catalogue's text files: lines written, lines read, and the round trip
// of both files.
#include "support/TestEnv.h"

#include "common/db/Db.h"
#include "common/text/Textdatei.h"
#include "masterdata/Katalog.h"
#include "masterdata/KatalogDatei.h"
#include "support/Zufallsdatei.h"

#include <QtTest>

// Checks the import and export of the catalogue's subject and sport lists. The table-driven tests
// seed Faecher, pass lines straight to the import, and compare its tally and the rows it leaves.
// The round-trip and random tests also go through a real file, then empty the table and import the
// export again. Qt Test runs each slot ending in _data before the slot it is named after, once per
// row. State lives in the database opened by a local TestEnv, so that object has to exist before
// any query.
class TestKatalogDatei : public QObject {
    Q_OBJECT
private slots:
    void faecherEinlesen_data();
    void faecherEinlesen();
    void sportartenEinlesen_data();
    void sportartenEinlesen();
    void hinUndZurueck();
    void zufallsdateien_data();
    void zufallsdateien();
};

namespace {
QList<QVariantList> faecher()
{
    // BewFeld is shown as '-' when it is NULL, which keeps "no movement field" apart from a stored
    // 0. Rowid order lists rows as they were inserted, so a comparison also checks the order of
    // import.
    return Fixture::rows("SELECT FachNummer, Fachname, FachKuerzel, Art, IFNULL(BewFeld, '-') FROM Faecher ORDER BY rowid");
}
} // namespace

void TestKatalogDatei::faecherEinlesen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QList<QVariantList>>("neu"); // rows after the existing subject (number 4)
    QTest::addColumn<QString>("meldung");
    QTest::newRow("kind field ignored, numbers go on")
        << QStringList {"Biologie;Bio;7", "Pädagogik ; Päd"}
        << QList<QVariantList> {{5, "Biologie", "Bio", 3, "-"}, {6, "Pädagogik", "Päd", 3, "-"}} << "2 Fächer übernommen.";
    QTest::newRow("invalid codes skipped with the reason, fields at their places")
        << QStringList {"Biologie;Bi", ";Bio;3", "", " ; ;", "Chemie;Che"}
        << QList<QVariantList> {{5, "", "Bio", 3, "-"}, {6, "Chemie", "Che", 3, "-"}}
        << "2 Fächer übernommen, 3 Zeilen übersprungen:\n"
           "Zeile 1: Das Fachkürzel Bi ist ungültig; es muss 3-stellig sein.\n"
           "Zeile 3: leere Zeile\n"
           "Zeile 4: leere Zeile";
    // Subjects may share a code: the import adds a second Deu as number 5, where the sports import
    // would skip a code that is already a sport's.
    QTest::newRow("a code in the catalogue is added again")
        << QStringList {"Deutsch;Deu"} << QList<QVariantList> {{5, "Deutsch", "Deu", 3, "-"}} << "1 Fächer übernommen.";
    QTest::newRow("in another letter case, under the stored spelling")
        << QStringList {"Deutsch;deu"} << QList<QVariantList> {{5, "Deutsch", "Deu", 3, "-"}} << "1 Fächer übernommen.";
}

void TestKatalogDatei::faecherEinlesen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QList<QVariantList>, neu);
    QFETCH(QString, meldung);
    TestEnv env;
    // The seeded number 4 makes the expected numbers start at 5, which shows that numbering
    // continues from the stored rows.
    Db::exec("INSERT INTO Faecher (FachNummer, Fachname, FachKuerzel, Art) VALUES (4, 'Deutsch', 'Deu', 3)");
    const auto bilanz = KatalogDatei::faecherEinlesen(zeilen);
    // QVERIFY leaves the function on failure, so the result is not dereferenced when the import
    // returned nothing.
    QVERIFY(bilanz);
    QCOMPARE(bilanz->meldung("Fächer"), meldung);
    QCOMPARE(faecher(), (QList<QVariantList> {{4, "Deutsch", "Deu", 3, "-"}} + neu));
}

void TestKatalogDatei::sportartenEinlesen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QList<QVariantList>>("neu"); // rows after the existing sport (number 2)
    QTest::addColumn<int>("uebersprungen");
    // A missing or non-numeric third field gives 0, "3.9" gives 3, and blanks around " 7 " are
    // ignored. Unlike for subjects, the field is stored.
    QTest::newRow("movement field: leading number")
        << QStringList {"Tennis;Ten", "Judo;Jud;x", "Rudern;Rud;3.9", "Tanz;Tan; 7 "}
        << QList<QVariantList> {{3, "Tennis", "Ten", 7, 0}, {4, "Judo", "Jud", 7, 0}, {5, "Rudern", "Rud", 7, 3},
                                {6, "Tanz", "Tan", 7, 7}}
        << 0;
    // The code decides, not the name: "Rudern 2" is skipped because Rud was taken one line
    // earlier. Of six lines, one is stored; the other five are Fus, the second Rud, the empty
    // line, FUS and RUD.
    QTest::newRow("sports there or earlier in the file skipped, letter case aside")
        << QStringList {"Fußball;Fus;5", "Rudern;Rud;3", "Rudern 2;Rud;4", "", "Fußball;FUS;5", "Rudern;RUD;3"}
        << QList<QVariantList> {{3, "Rudern", "Rud", 7, 3}} << 5;
    QTest::newRow("a subject's code is no sport") << QStringList {"Deutsch;Deu;0"}
                                                  << QList<QVariantList> {{3, "Deutsch", "Deu", 7, 0}} << 0;
    // Golf has the same empty code as Tennis before it and is skipped, so a file can add one sport
    // without a code here.
    QTest::newRow("one field: a sport without code") << QStringList {"Tennis", "Golf"}
                                                     << QList<QVariantList> {{3, "Tennis", "", 7, 0}} << 1;
}

void TestKatalogDatei::sportartenEinlesen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QList<QVariantList>, neu);
    QFETCH(int, uebersprungen);
    TestEnv env;
    Db::exec("INSERT INTO Faecher (FachNummer, Fachname, FachKuerzel, Art) VALUES (1, 'Deutsch', 'Deu', 3)");
    Db::exec("INSERT INTO Faecher (FachNummer, Fachname, FachKuerzel, Art, BewFeld) VALUES (2, 'Fußball', 'Fus', 7, 5)");
    const auto bilanz = KatalogDatei::sportartenEinlesen(zeilen);
    QVERIFY(bilanz);
    QCOMPARE(bilanz->uebersprungen(), uebersprungen);
    QCOMPARE(bilanz->uebernommen(), neu.size());
    // The first two rows are the seeded subject and sport; new rows follow them and start at
    // number 3.
    QCOMPARE(faecher().mid(2), neu);
}

void TestKatalogDatei::hinUndZurueck()
{
    TestEnv env;
    Fixture::subject("Deu", "Deutsch");
    Fixture::subject("Päd", "Pädagogik");
    Fixture::subject("Mat", "Mathematik");
    Fixture::subject("Kun", "");
    // Mat now exists both as a subject and as a sport. The subject export below must pick
    // "Mathematik", and the sport export "Mathe (Sport)".
    Fixture::subject("Mat", "Mathe (Sport)", Katalog::Sport);
    Db::exec("INSERT INTO Faecher (Fachname, FachKuerzel, Art, BewFeld) VALUES ('Schwimmen', 'Sch', 7, 3), "
             "('Fußball', 'Fus', 7, 5), ('Ohne Feld', 'Ohn', 7, NULL)");

    // Subjects: the selected codes, from the subject row of each.
    const QStringList faecherZeilen = KatalogDatei::fachZeilen({"Mat", "Päd", "Xyz", "Kun"});
    // The lines follow the order of the selection, and the unknown Xyz is dropped without a line.
    // Kun has no name, so its line starts with the separator.
    QCOMPARE(faecherZeilen, (QStringList {"Mathematik;Mat;3", "Pädagogik;Päd;3", ";Kun;3"}));
    const QStringList sportZeilen = KatalogDatei::sportZeilen();
    // The export is sorted: Schwimmen was inserted before Fußball but comes last. A NULL movement
    // field is written as 0.
    QCOMPARE(sportZeilen, (QStringList {"Fußball;Fus;5", "Mathe (Sport);Mat;0", "Ohne Feld;Ohn;0", "Schwimmen;Sch;3"}));
    const QString fachDatei = env.root() + "/Fachkürzel.txt", sportDatei = env.root() + "/Sportkürzel.txt";
    // An empty string means the file was written; otherwise the returned text would show up in the
    // failure.
    QCOMPARE(Textdatei::schreibe(fachDatei, faecherZeilen), QString());
    QCOMPARE(Textdatei::schreibe(sportDatei, sportZeilen), QString());

    // Read back into the same catalogue: the sports are all there already.
    const Textdatei::Inhalt sport = Textdatei::lies(sportDatei, Textdatei::Kodierung::Utf8);
    QVERIFY(sport.ok());
    QCOMPARE(KatalogDatei::sportartenEinlesen(sport.zeilen)->uebernommen(), 0);

    // Into an empty catalogue: every entry comes back.
    Db::exec("DELETE FROM Faecher");
    const Textdatei::Inhalt fach = Textdatei::lies(fachDatei, Textdatei::Kodierung::Utf8);
    QVERIFY(fach.ok());
    // With the table empty, numbering restarts at 1. Subjects are read first and take 1 to 3, so
    // the sports get 4 to 7; swapping the two imports would change the numbers expected below.
    QCOMPARE(KatalogDatei::faecherEinlesen(fach.zeilen)->uebernommen(), 3);
    QCOMPARE(KatalogDatei::sportartenEinlesen(sport.zeilen)->uebernommen(), 4);
    QCOMPARE(Fixture::rows("SELECT FachNummer, FachKuerzel, Fachname, Art, IFNULL(BewFeld, '-') FROM Faecher "
                           "ORDER BY FachNummer"),
             (QList<QVariantList> {{1, "Mat", "Mathematik", 3, "-"},
                                   {2, "Päd", "Pädagogik", 3, "-"},
                                   {3, "Kun", "", 3, "-"},
                                   {4, "Fus", "Fußball", 7, 5},
                                   {5, "Mat", "Mathe (Sport)", 7, 0},
                                   {6, "Ohn", "Ohne Feld", 7, 0},
                                   {7, "Sch", "Schwimmen", 7, 3}}));
    // "Ohne Feld" went out with NULL and came back with 0, yet both export as 0, so the second
    // export equals the first.
    QCOMPARE(KatalogDatei::sportZeilen(), sportZeilen);
}

void TestKatalogDatei::zufallsdateien_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<bool>("sport");
    for (const unsigned seed : {1u, 2u, 3u}) {
        QTest::addRow("Fachkürzel.txt, seed %u", seed) << seed << false;
        QTest::addRow("Sportkürzel.txt, seed %u", seed) << seed << true;
    }
}

void TestKatalogDatei::zufallsdateien()
{
    // Name; code; kind (or movement field) at their places, some names
    // empty, the third field empty or left out, blanks around the fields, a
    // ";" at the end or not, fields after the third, codes the rule
    // refuses, sports given twice, empty lines. Then the export of what was
    // stored reads back as the same.
    QFETCH(unsigned, seed);
    QFETCH(bool, sport);
    using namespace Zufallsdatei;
    TestEnv env;
    Zufall z(seed);
    const QList<Name> namen = Zufallsdatei::namen(z, 200);
    QStringList zeilen, codes;
    QList<QVariantList> soll;
    Erwartet bilanz;
    bilanz.was = QStringLiteral("Fächer");
    for (int i = 0; i < namen.size(); ++i) {
        // Each pass appends exactly one line, so the index plus one is the line number the import
        // reports.
        const int nr = i + 1;
        if (z.ja(3)) {
            zeilen << z.eines({"", " ; ;"});
            bilanz.uebersprungen << nr;
            continue;
        }
        // Two letters count in base 26: 0 gives Kaa, 27 gives Kbb, 199 gives Khr. Codes stay
        // distinct up to index 675, so a repeated code comes just from the branch that repeats one
        // on purpose.
        QString code = QStringLiteral("K%1%2").arg(QChar(u'a' + i / 26)).arg(QChar(u'a' + i % 26));
        bool falsch = false;
        if (!sport && z.ja(4)) {
            // From Kab this makes Ka (too short), Kabx (too long) or KAb (second letter a
            // capital), each of which the import must refuse.
            code = z.eines({code.left(2), code + QStringLiteral("x"), code.left(1) + code.mid(1, 1).toUpper() + code.mid(2)});
            falsch = true;
        }
        // A sport given again, in another letter case.
        if (sport && !codes.isEmpty() && z.ja(5)) {
            // The code is drawn from those accepted so far, so its first line stands earlier in
            // the file and this one must be skipped.
            code = z.schreibweise(z.eines(codes));
            falsch = true;
        }
        const QString name = z.ja(90) ? namen.at(i).name : QString();
        const int bew = z.zahl(0, 7);
        QStringList f {name, code, sport ? (bew ? QString::number(bew) : QString()) : QStringLiteral("3")};
        const bool mehr = z.ja(12);
        if (mehr)
            f << z.eines({"Bemerkung", "x"});
        else if (f.last().isEmpty() || z.ja(20))
            f.removeLast();
        zeilen << z.zeile(f, z.ja(40));
        // A refused line counts as skipped and nothing more; leaving here keeps its extra fields
        // out of the expected notes.
        if (falsch) {
            bilanz.uebersprungen << nr;
            continue;
        }
        codes << code;
        ++bilanz.uebernommen;
        // The movement field is expected from the line as written, not from bew: if bew was 5 but
        // the third field was removed, 0 must be stored. An empty third field kept in front of an
        // extra one also gives 0.
        soll << QVariantList {int(soll.size()) + 1, name, code, sport ? 7 : 3,
                              sport ? QVariant(f.size() > 2 ? f.at(2).toInt() : 0) : QVariant("-")};
        if (mehr)
            bilanz.nichtUebernommen(nr, QStringLiteral("Felder nach Feld 3"));
    }
    const QStringList gelesen = durchDieDatei(z, env.root() + QStringLiteral("/katalog.txt"), zeilen, QStringLiteral("UTF-8"));
    // Comparing the lines first separates a fault in writing or reading the file from one in the
    // import.
    QCOMPARE(gelesen, zeilen);
    const auto e = sport ? KatalogDatei::sportartenEinlesen(gelesen) : KatalogDatei::faecherEinlesen(gelesen);
    QVERIFY(e);
    const QString anders = abweichung(*e, bilanz);
    QVERIFY2(anders.isEmpty(), qPrintable(anders));
    QCOMPARE(faecher(), soll);

    // What the export writes comes back as it was.
    const QStringList export_ = sport ? KatalogDatei::sportZeilen() : KatalogDatei::fachZeilen(codes);
    Db::exec("DELETE FROM Faecher");
    const auto wieder = sport ? KatalogDatei::sportartenEinlesen(export_) : KatalogDatei::faecherEinlesen(export_);
    QVERIFY(wieder);
    QCOMPARE(wieder->meldung(QStringLiteral("Fächer")), QStringLiteral("%1 Fächer übernommen.").arg(soll.size()));
    // The sport export is sorted, so importing it can hand out other numbers than the first import
    // did. Both lists therefore lose the number and are sorted alike before they are compared.
    QList<QVariantList> ohneNummer = faecher(), sollOhne = soll;
    for (QList<QVariantList> *l : {&ohneNummer, &sollOhne}) {
        for (QVariantList &r : *l)
            r.removeFirst();
        // With the number removed, index 1 is the code. Stored codes are distinct, so the order is
        // unambiguous; names would not do, as several can be empty.
        std::sort(l->begin(), l->end(), [](const QVariantList &a, const QVariantList &b) {
            return a.at(1).toString() < b.at(1).toString();
        });
    }
    QCOMPARE(ohneNummer, sollOhne);
}

QTEST_MAIN(TestKatalogDatei)
#include "tst_katalogdatei.moc"
