/*
 * Puts small byte sequences on disk and checks what Textdatei makes of them: decoded lines or an
 * exact German refusal, split fields, the closing message of an import, the bytes of an export. Qt
 * Test calls init() before each test function and again before each row of a _data table, so rows
 * share no files through env. A _data slot fills the columns that the slot of the same name
 * without the suffix fetches by name and type. Both table-driven reading tests go through datei(),
 * whose fixed file name turns up in the expected messages.
 */
#include "support/TestEnv.h"

#include "common/text/Textdatei.h"

#include <QFile>
#include <QStringEncoder>
#include <QtTest>

#include <sys/stat.h>

// The shared reader of import files and the writer of exports.
class TestTextdatei : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readsEveryEncodingAndLineEnd_data();
    void readsEveryEncodingAndLineEnd();
    void refusesWhatItCannotReadCleanly_data();
    void refusesWhatItCannotReadCleanly();
    void splitsFields_data();
    void splitsFields();
    void countsTakenAndSkippedLines();
    void fieldsAfterTheFormat_data();
    void fieldsAfterTheFormat();
    void namesFieldsNotTaken();
    void writesExportsThatReadBack();
    void refusesWhatIsNoRegularFile();

private:
    QString datei(const QByteArray &bytes);
    std::unique_ptr<TestEnv> env;
};

void TestTextdatei::init()
{
    // The old environment has to be gone before the next one is built. The assignment alone would
    // construct the new one while the old one still exists.
    env.reset();
    env = std::make_unique<TestEnv>(false);
}

// Stores the bytes as the import file and returns its path. Truncating keeps a shorter fixture
// from leaving the tail of a longer one. A failure ends the run through qFatal, because QVERIFY
// returns without a value and so cannot stand in a function that returns a QString.
QString TestTextdatei::datei(const QByteArray &bytes)
{
    const QString path = env->root() + QStringLiteral("/schueler.txt");
    QFile f(path);
    // Opened without QIODevice::Text, so CR and LF reach the disk exactly as the row gives them.
    // The destructor of f flushes and closes the file before the caller reads it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
    return path;
}

// "Müller;Jörg" and "Weiß;Anna" in each encoding.
static const QByteArray kUtf8A("M\xC3\xBCller;J\xC3\xB6rg"), kUtf8B("Wei\xC3\x9F;Anna");
// One byte for each special letter, where UTF-8 needs two: ü is FC, ö is F6, ß is DF. None of this
// is valid UTF-8: FC and F6 never occur there, and DF would need a continuation byte instead of
// the semicolon. The refusal rows rely on that.
static const QByteArray kWinA("M\xFCller;J\xF6rg"), kWinB("Wei\xDF;Anna");
static const QByteArray kMacA("M\x9Fller;J\x9Arg"), kMacB("Wei\xA7;Anna");

void TestTextdatei::readsEveryEncodingAndLineEnd_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList both {QStringLiteral("Müller;Jörg"), QStringLiteral("Weiß;Anna")};
    QTest::newRow("UTF-8, LF") << "UTF-8" << kUtf8A + "\n" + kUtf8B + "\n" << both;
    // The three BOM bytes must not reach the first line, which is compared with "Müller;Jörg" from
    // its first character on.
    QTest::newRow("UTF-8 with BOM, CR LF") << "utf-8" << "\xEF\xBB\xBF" + kUtf8A + "\r\n" + kUtf8B + "\r\n" << both;
    QTest::newRow("Windows Latin 1, CR LF") << "WindowsLatin1" << kWinA + "\r\n" + kWinB + "\r\n" << both;
    // A last line counts even when nothing ends it, while a final line end adds no empty line:
    // this row and the one before both give two lines.
    QTest::newRow("Windows Latin 1, no final line end") << "WindowsLatin" << kWinA + "\r\n" + kWinB << both;
    QTest::newRow("Mac Roman, CR") << "Mac" << kMacA + "\r" + kMacB + "\r" << both;
    // CR LF is one line end. Counted as two, it would put an empty line between the names.
    QTest::newRow("Mac Roman, mixed line ends") << "MacRoman" << kMacA + "\r\n" + kMacB + "\n" << both;
    QTest::newRow("other pop-up text reads UTF-8") << "" << kUtf8A + "\n" + kUtf8B << both;
    QTest::newRow("UTF-8 with BOM, Windows Latin 1 chosen") << "WindowsLatin" << "\xEF\xBB\xBF" + kUtf8A + "\n" + kUtf8B << both;
    // Bytes that are valid UTF-8 are read as such even against the chosen encoding. Taken as
    // Windows Latin 1, the pair C3 BC would give "Ã¼" instead of "ü".
    QTest::newRow("UTF-8 without BOM, Windows Latin 1 chosen") << "WindowsLatin" << kUtf8A + "\r\n" + kUtf8B << both;
    QTest::newRow("UTF-8 without BOM, Mac Roman chosen") << "Mac" << kUtf8A + "\r" + kUtf8B << both;
    // QStringEncoder writes no BOM by default, so it is put in front by hand. The BOM is what lets
    // this text through: it is full of zero bytes, and without a BOM such bytes are refused as no
    // plain text.
    QTest::newRow("UTF-16 LE with BOM") << "WindowsLatin"
                                        << QByteArray("\xFF\xFE", 2)
                                               + QStringEncoder(QStringEncoder::Utf16LE).encode(u"Müller;Jörg\r\nWeiß;Anna")
                                        << both;
    // The CR LF after "a\n" ends a line of its own, which stays as an empty entry so that later
    // lines keep their numbers.
    QTest::newRow("empty line in the middle kept") << "UTF-8" << QByteArray("a\n\r\nb\n") << QStringList {"a", "", "b"};
    // An empty file is no error: ok() holds and there are no lines.
    QTest::newRow("empty file") << "UTF-8" << QByteArray() << QStringList();
}

void TestTextdatei::readsEveryEncodingAndLineEnd()
{
    QFETCH(QString, popup);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const Textdatei::Inhalt inhalt = Textdatei::lies(datei(bytes), popup);
    QVERIFY2(inhalt.ok(), qPrintable(inhalt.fehler));
    QCOMPARE(inhalt.zeilen, lines);
}

void TestTextdatei::refusesWhatItCannotReadCleanly_data()
{
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("Windows Latin 1 read as UTF-8")
        << "UTF-8" << "Anna;Berg\r\n" + kWinA + "\r\n"
        << "Die Datei \"schueler.txt\" ist nicht in der Codierung \"UTF-8\" geschrieben (Zeile 2). "
           "Bitte die passende Codierung wählen und noch einmal importieren.";
    QTest::newRow("byte Windows Latin 1 leaves undefined")
        << "WindowsLatin" << kWinA + "\r\nAb\x81l;Anna\r\n"
        << "Die Datei \"schueler.txt\" ist nicht in der Codierung \"Windows Latin 1\" geschrieben (Zeile 2). "
           "Bitte die passende Codierung wählen und noch einmal importieren.";
    const QString abgeschnitten = "Die Datei \"schueler.txt\" endet mitten in einem Zeichen (Zeile 3); sie ist wohl "
                                  "unvollständig. Bitte die Datei prüfen.";
    // C3 opens a two-byte character and the file ends right after it. This gets the message about
    // an incomplete file, since another encoding would not help.
    QTest::newRow("UTF-8 cut inside its last character") << "UTF-8" << kUtf8A + "\n" + kUtf8B + "\nJ\xC3" << abgeschnitten;
    // E2 82 are the first two bytes of a three-byte character. Windows Latin 1 has characters for
    // both, yet the file is refused: all before them is valid UTF-8, so it counts as cut UTF-8 and
    // not as text in the chosen encoding.
    QTest::newRow("the same, Windows Latin 1 chosen") << "WindowsLatin" << kUtf8A + "\n" + kUtf8B + "\nJ\xC3\xB6r\xE2\x82"
                                                      << abgeschnitten;
    QTest::newRow("a line cut inside a character")
        << "UTF-8" << QByteArray("Anna;Berg\nJ\xC3\n\xB6rg\n")
        << "Die Datei \"schueler.txt\" ist nicht in der Codierung \"UTF-8\" geschrieben (Zeile 2). "
           "Bitte die passende Codierung wählen und noch einmal importieren.";
    // A BOM settles the encoding. The message names UTF-8 although Windows Latin 1 was chosen, and
    // the reader does not fall back to the choice.
    QTest::newRow("UTF-8 with BOM, then Windows Latin 1")
        << "WindowsLatin" << "\xEF\xBB\xBF" + kWinA
        << "Die Datei \"schueler.txt\" ist nicht in der Codierung \"UTF-8\" geschrieben (Zeile 1). "
           "Bitte die passende Codierung wählen und noch einmal importieren.";
    // The length must be given, since a conversion from char * would stop at the first zero byte
    // and leave only "M". Zero bytes are valid UTF-8, so decoding alone would not refuse them.
    QTest::newRow("UTF-16 is no plain text")
        << "UTF-8" << QByteArray("M\0u\0e\0", 6) << "Die Datei \"schueler.txt\" ist keine reine Textdatei.";
}

void TestTextdatei::refusesWhatItCannotReadCleanly()
{
    QFETCH(QString, popup);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const Textdatei::Inhalt inhalt = Textdatei::lies(datei(bytes), popup);
    QVERIFY(!inhalt.ok());
    QCOMPARE(inhalt.fehler, message);
    // Lines before the fault are withheld too, so a caller cannot import half a file.
    QVERIFY(inhalt.zeilen.isEmpty());

    // A missing file gives the same message under each encoding of the table.
    const Textdatei::Inhalt fehlt = Textdatei::lies(env->root() + QStringLiteral("/fehlt.txt"), popup);
    QCOMPARE(fehlt.fehler, QStringLiteral("Die Datei \"fehlt.txt\" kann nicht gelesen werden (die Datei gibt es nicht)."));
}

void TestTextdatei::splitsFields_data()
{
    QTest::addColumn<bool>("places"); // felderAnIhrenPlaetzen, else felder
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("most");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("blanks trimmed, empty fields dropped") << false << " Müller ; ;Jörg ;" << 25 << QStringList {"Müller", "Jörg"};
    // The limit counts places in the line, not fields found: of "a", "", "b" and "c" the first
    // three are looked at, which leaves a and b.
    QTest::newRow("only the first fields looked at") << false << "a;;b;c" << 3 << QStringList {"a", "b"};
    QTest::newRow("separators only") << false << " ; ;" << 25 << QStringList();
    // A separator at the end opens one more, empty field, hence four fields from three separators.
    QTest::newRow("places kept") << true << "a; ;c;" << 40 << QStringList {"a", "", "c", ""};
    QTest::newRow("fields past the last place dropped") << true << "a;b;c" << 2 << QStringList {"a", "b"};
    // QString::split would return one empty field for an empty line; here there must be none.
    QTest::newRow("empty line has no field") << true << "" << 40 << QStringList();
}

void TestTextdatei::splitsFields()
{
    QFETCH(bool, places);
    QFETCH(QString, line);
    QFETCH(int, most);
    QFETCH(QStringList, fields);
    QCOMPARE(places ? Textdatei::felderAnIhrenPlaetzen(line, most) : Textdatei::felder(line, most), fields);
}

void TestTextdatei::countsTakenAndSkippedLines()
{
    Textdatei::Bilanz bilanz;
    QCOMPARE(bilanz.meldung(), QStringLiteral("0 Zeilen übernommen."));
    bilanz.nimm();
    QCOMPARE(bilanz.meldung(), QStringLiteral("1 Zeile übernommen."));
    bilanz.nimm();
    // The 3 is the number of the line in the file, not a count. The noun passed to meldung()
    // replaces "Zeilen" for the lines taken only.
    bilanz.ueberspringe(3, QStringLiteral("Schüler nicht gefunden"));
    QCOMPARE(bilanz.meldung(QStringLiteral("Schüler")),
             QStringLiteral("2 Schüler übernommen, 1 Zeile übersprungen:\nZeile 3: Schüler nicht gefunden"));
    for (int i = 0; i < 11; ++i)
        bilanz.ueberspringe(10 + i, QStringLiteral("leer"));
    QCOMPARE(bilanz.uebernommen(), 2);
    QCOMPARE(bilanz.uebersprungen(), 12);
    const QStringList zeilen = bilanz.meldung().split(QLatin1Char('\n'));
    QCOMPARE(zeilen.first(), QStringLiteral("2 Zeilen übernommen, 12 Zeilen übersprungen:"));
    // Eleven more skipped lines make twelve in all. The message has the heading, ten reasons and
    // the closing line, which also happens to be twelve; the closing line counts 12 - 10 = 2.
    QCOMPARE(zeilen.size(), 12); // the first ten reasons, then how many more
    QCOMPARE(zeilen.last(), QStringLiteral("… und 2 weitere."));
}

void TestTextdatei::fieldsAfterTheFormat_data()
{
    QTest::addColumn<bool>("places"); // AnIhrenPlaetzen, else Gepackt
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("most");  // fields of the line looked at
    QTest::addColumn<bool>("more"); // a field not taken after the first three
    QTest::newRow("three fields") << true << "a;b;c" << 10 << false;
    QTest::newRow("a ; at the end") << true << "a;b;c;" << 10 << false;
    // Fields of nothing but blanks or tabs count as empty, so they are not reported as lost.
    QTest::newRow("blanks after the end") << true << "a;b;c; ;\t" << 10 << false;
    QTest::newRow("a fourth field") << true << "a;b;c;d" << 10 << true;
    QTest::newRow("after empty ones") << true << "a;;;;;d" << 10 << true;
    // Packed, the empty places do not count: a, b and c are the three fields although c stands in
    // the sixth place. With places kept, b and c would lie after the third.
    QTest::newRow("empty ones moved up") << false << "a;;;;b;c" << 10 << false;
    QTest::newRow("a fourth moved up") << false << ";a;;b;c;;d;" << 10 << true;
    QTest::newRow("empty line") << false << "" << 10 << false;
    // Only the first five fields are looked at: the third after them is lost.
    QTest::newRow("after the fields looked at") << false << "a;;;;b;c" << 5 << true;
}

void TestTextdatei::fieldsAfterTheFormat()
{
    QFETCH(bool, places);
    QFETCH(QString, line);
    QFETCH(int, most);
    QFETCH(bool, more);
    const auto art = places ? Textdatei::Aufteilung::AnIhrenPlaetzen : Textdatei::Aufteilung::Gepackt;
    QCOMPARE(Textdatei::mehrFelder(line, 3, art, most), more);
}

void TestTextdatei::namesFieldsNotTaken()
{
    // Lines taken with a field that was not: each text once with its
    // lines, after the codes outside the list; of many lines the first
    // twenty.
    Textdatei::Bilanz bilanz;
    // Each line is reported twice, but only "a;b;c" has text after field 2; the empty field that
    // ends "a;b;" leaves no note. So each line number appears once, and 25 lines give twenty
    // numbers and "5 weitere".
    for (int z = 1; z <= 25; ++z) {
        bilanz.nimm();
        bilanz.felderDanach(z, QStringLiteral("a;b;c"), 2, Textdatei::Aufteilung::AnIhrenPlaetzen);
        bilanz.felderDanach(z, QStringLiteral("a;b;"), 2, Textdatei::Aufteilung::AnIhrenPlaetzen);
    }
    bilanz.nichtUebernommen(3, QStringLiteral("Niveau ohne Fachkürzel"));
    bilanz.nichtUebernommen(3, QStringLiteral("Niveau ohne Fachkürzel"));
    bilanz.fremdesKuerzel(4, QStringLiteral("Xyz"));
    QCOMPARE(bilanz.uebernommen(), 25);
    // The codes outside the list come first although they were noted last. The notes leave the
    // count of lines taken at 25.
    QCOMPARE(bilanz.meldung(), QStringLiteral("25 Zeilen übernommen.\nNicht in der Fächerliste, daher übergangen:\nXyz (Zeile 4)\n"
                                              "Nicht übernommen:\nFelder nach Feld 2 (Zeilen 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "
                                              "11, 12, 13, 14, 15, 16, 17, 18, 19, 20 … und 5 weitere)\n"
                                              "Niveau ohne Fachkürzel (Zeile 3)"));
}

void TestTextdatei::writesExportsThatReadBack()
{
    const QString path = env->root() + QStringLiteral("/Fachkürzel.txt");
    const QStringList lines {QStringLiteral("Deutsch;Deu;3"), QString(), QStringLiteral("Weiß;Wei;3")};
    // An empty string means success. The second call must replace this older content, not append
    // to it.
    QCOMPARE(Textdatei::schreibe(path, {QStringLiteral("alt")}), QString());
    QCOMPARE(Textdatei::schreibe(path, lines), QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Exports are UTF-8 without BOM, with a bare LF after each line including the last; the empty
    // line survives as a second LF.
    QCOMPARE(f.readAll(), QByteArray("Deutsch;Deu;3\n\nWei\xC3\x9F;Wei;3\n"));
    f.close();
    QCOMPARE(Textdatei::lies(path, QStringLiteral("UTF-8")).zeilen, lines);

    // Here the line end stands only between lines, so the file stops at "Wei;3". Reading gives the
    // same list either way.
    QCOMPARE(Textdatei::schreibe(path, lines, Textdatei::Zeilenende::ZwischenDenZeilen), QString());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().endsWith("Wei;3"));
    f.close();
    QCOMPARE(Textdatei::lies(path, QStringLiteral("UTF-8")).zeilen, lines);

    // The writer does not create a missing folder, and the message names the file without its
    // path.
    QCOMPARE(Textdatei::schreibe(env->root() + QStringLiteral("/fehlt/x.txt"), lines),
             QStringLiteral("Die Datei \"x.txt\" kann nicht geschrieben werden (den Ordner gibt es nicht)."));
}

void TestTextdatei::refusesWhatIsNoRegularFile()
{
    // A pipe chosen as import file: refused at once, nothing waits for a
    // writer. A folder likewise.
    const QString pipe = env->root() + QStringLiteral("/rohr.txt");
    // Mode 0600 lets the owner read and write the pipe, so the refusal comes from the kind of file
    // and not from missing rights.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QCOMPARE(Textdatei::lies(pipe, QStringLiteral("UTF-8")).fehler,
             QStringLiteral("\"rohr.txt\" ist keine gewöhnliche Datei und kann nicht gelesen werden."));
    QCOMPARE(Textdatei::lies(env->root(), QStringLiteral("UTF-8")).ok(), false);
}

QTEST_MAIN(TestTextdatei)
#include "tst_textdatei.moc"
