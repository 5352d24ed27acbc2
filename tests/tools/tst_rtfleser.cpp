// The change list's RTF reader: formats and their group scope, paragraphs,
// characters by code page and Unicode, what it skips, page size and
// margins, and input that must not make it crash or hang.
#include "tools/Aenderungsliste.h"
#include "tools/RtfLeser.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

// Feeds RTF source strings to Rtf::lesen, which fills a QTextDocument and returns the page
// measures, then checks the text, the formats or the measures. QtTest calls a test slot once for
// each row of its _data partner, and the document is built anew inside the slot, so rows share no
// state. The two tests that count pages hand the measures to Aenderungsliste::seitenEinrichten
// first, as the document has no page size of its own until then. onlyRtfIsRead needs no document
// and checks just the recognition of RTF.
class TestRtfLeser : public QObject {
    Q_OBJECT
private slots:
    void formatsAndGroupScope_data();
    void formatsAndGroupScope();
    void paragraphs();
    void characters_data();
    void characters();
    void skippedParts();
    void pageSizeAndMargins_data();
    void pageSizeAndMargins();
    void pagesOfTheLayout();
    void badInputNeitherCrashesNorHangs_data();
    void badInputNeitherCrashesNorHangs();
    void onlyRtfIsRead();
};

namespace {
QString text(const QTextDocument &doc) { return doc.toPlainText(); }

// Format of the last character of the first occurrence of word.
QTextCharFormat formatOf(const QTextDocument &doc, const QString &word)
{
    // Whole words matter: "fett" is also part of "fettkursiv" and "wiederfett". The cursor found
    // stands at the end of the match, and charFormat() gives the format of the character before
    // it.
    const QTextCursor c = doc.find(word, 0, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
    // QVERIFY cannot be used here, as it returns without a value on failure; qFatal ends the whole
    // test program instead.
    if (c.isNull())
        qFatal("word %s not found", qPrintable(word));
    return c.charFormat();
}

const char *const kFormate =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Helvetica;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
    "\\f0\\fs24 schlicht {\\b fett {\\i fettkursiv} wiederfett} nachgruppe "
    "\\ul unter\\ulnone  {\\cf1\\f1\\fs36 rotgross} {\\cf2 blau} \\strike durch\\strike0  "
    "\\b\\i\\ul\\fs40 allesan\\plain  zurueck {\\b0 nichtfett} {\\b1 fett1}\\par}";
} // namespace

void TestRtfLeser::formatsAndGroupScope_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("colour");
    // A QTextCharFormat without a foreground gives black as well, so these rows hold whether black
    // is set or left out.
    const QColor schwarz(Qt::black);
    QTest::newRow("plain") << "schlicht" << false << false << false << false << 12.0 << "Helvetica" << schwarz;
    QTest::newRow("bold group") << "fett" << true << false << false << false << 12.0 << "Helvetica" << schwarz;
    QTest::newRow("nested italic") << "fettkursiv" << true << true << false << false << 12.0 << "Helvetica" << schwarz;
    QTest::newRow("inner group closed") << "wiederfett" << true << false << false << false << 12.0 << "Helvetica" << schwarz;
    QTest::newRow("outer group closed") << "nachgruppe" << false << false << false << false << 12.0 << "Helvetica" << schwarz;
    QTest::newRow("underline") << "unter" << false << false << true << false << 12.0 << "Helvetica" << schwarz;
    QTest::newRow("colour, font, size") << "rotgross" << false << false << false << false << 18.0 << "Times New Roman" << QColor(255, 0, 0);
    QTest::newRow("second colour") << "blau" << false << false << false << false << 12.0 << "Helvetica" << QColor(0, 0, 255);
    QTest::newRow("strike") << "durch" << false << false << false << true << 12.0 << "Helvetica" << schwarz;
    QTest::newRow("all on") << "allesan" << true << true << true << false << 20.0 << "Helvetica" << schwarz;
    // \plain: the defaults (size of the caller, the document's font \deff0).
    QTest::newRow("plain resets") << "zurueck" << false << false << false << false << 14.0 << "Helvetica" << schwarz;
    // Both last groups follow \plain, so they start from the caller's 14 points and not from
    // \fs24.
    QTest::newRow("b0") << "nichtfett" << false << false << false << false << 14.0 << "Helvetica" << schwarz;
    QTest::newRow("b1") << "fett1" << true << false << false << false << 14.0 << "Helvetica" << schwarz;
}

void TestRtfLeser::formatsAndGroupScope()
{
    QFETCH(QString, word);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(bool, strike);
    QFETCH(double, points);
    QFETCH(QString, family);
    QFETCH(QColor, colour);
    QTextDocument doc;
    Rtf::Vorgaben vorgaben;
    // 14 differs from the sizes in kFormate (12, 18, 20), so a row that expects 14 proves that the
    // size came from here.
    vorgaben.punkte = 14;
    Rtf::lesen(QString::fromLatin1(kFormate), doc, vorgaben);
    const QTextCharFormat f = formatOf(doc, word);
    QCOMPARE(f.fontWeight() >= QFont::Bold, bold);
    QCOMPARE(f.fontItalic(), italic);
    QCOMPARE(f.fontUnderline(), underline);
    QCOMPARE(f.fontStrikeOut(), strike);
    QCOMPARE(f.font().pixelSize(), int(points)); // a layout unit is a point
    QCOMPARE(f.fontFamilies().toStringList().value(0), family);
    QCOMPARE(f.foreground().color(), colour);
}

void TestRtfLeser::paragraphs()
{
    QTextDocument doc;
    // \line stays within its paragraph, while \page ends one, so three \par and one \page make
    // five blocks. The last paragraph has no \par and must still count, without an empty block
    // after it.
    Rtf::lesen(QStringLiteral("{\\rtf1 \\qc Mitte\\par\\pard\\li720\\ri360\\fi-360\\sb240\\sa120 Eingerueckt\\line "
                              "neue Zeile\\tab nach Tab\\par\\pard\\qr\\b Rechts\\par\\qj Block\\page Seite zwei}"),
               doc);
    QCOMPARE(doc.blockCount(), 5);
    QTextBlock b = doc.begin();
    QCOMPARE(b.text(), QStringLiteral("Mitte"));
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    b = b.next();
    // QTextBlock::text() keeps the line separator U+2028; toPlainText() would turn it into a
    // newline.
    QCOMPARE(b.text(), QStringLiteral("Eingerueckt") + QChar(0x2028) + QStringLiteral("neue Zeile\tnach Tab"));
    // Twips are points × 20.
    QCOMPARE(b.blockFormat().leftMargin(), 36.0);
    // \ri360 gives 360 / 20 = 18 and \fi-360 gives -18: the first line starts 18 points left of
    // the other lines.
    QCOMPARE(b.blockFormat().rightMargin(), 18.0);
    QCOMPARE(b.blockFormat().textIndent(), -18.0);
    QCOMPARE(b.blockFormat().tabPositions().value(0).position, 36.0); // the hanging line tabs to the indent
    QCOMPARE(b.blockFormat().topMargin(), 12.0);
    QCOMPARE(b.blockFormat().bottomMargin(), 6.0);
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft); // \pard
    b = b.next();
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The second \pard must clear the indents of the paragraph before, not just its alignment.
    QCOMPARE(b.blockFormat().leftMargin(), 0.0);
    b = b.next();
    QCOMPARE(b.text(), QStringLiteral("Block"));
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    b = b.next();
    QCOMPARE(b.text(), QStringLiteral("Seite zwei"));
    QCOMPARE(b.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
}

void TestRtfLeser::characters_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("plain");
    QTest::newRow("hex by ansi") << "{\\rtf1\\ansi K\\'e4se}" << "Käse";
    QTest::newRow("unicode with fallback") << "{\\rtf1\\ansi K\\u228?se}" << "Käse";
    // A hex escape counts as one fallback character, not as four.
    QTest::newRow("unicode, hex fallback") << "{\\rtf1\\ansi K\\u228\\'e4se}" << "Käse";
    // The blank ends the control word and is not counted: "a" and "e" are skipped, "se" stays.
    QTest::newRow("uc2 skips two") << "{\\rtf1\\uc2 K\\u228 aese}" << "Käse";
    QTest::newRow("uc0 skips none") << "{\\rtf1\\uc0 K\\u228 se}" << "Käse";
    QTest::newRow("uc in a group only") << "{\\rtf1 {\\uc0 \\u228}\\u246?}" << "äö";
    // Parameters are signed 16 bit numbers: -3913 + 65536 = 61623 = 0xF0B7.
    QTest::newRow("negative unicode") << "{\\rtf1 \\u-3913?}" << QString(QChar(0xF0B7));
    QTest::newRow("euro in 1252") << "{\\rtf1\\ansi\\ansicpg1252 \\'80}" << "€";
    QTest::newRow("cyrillic code page") << "{\\rtf1\\ansi\\ansicpg1251 \\'e4\\'e0}" << "да";
    QTest::newRow("mac code page") << "{\\rtf1\\mac \\'8a}" << "ä";
    // Charset 238 stands for code page 1250, where B9 is "ą"; by \ansi alone it would be "¹".
    QTest::newRow("font charset") << "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset238 Arial CE;}}\\f0 \\'b9}" << "ą";
    QTest::newRow("escaped symbols") << "{\\rtf1 a\\\\b\\{c\\}d}" << "a\\b{c}d";
    QTest::newRow("special words") << "{\\rtf1 \\ldblquote x\\rdblquote\\emdash\\bullet}" << "“x”—•";
    // Line breaks in the source are not text and not even a blank; only control words break lines.
    QTest::newRow("line breaks in the source") << "{\\rtf1 ein\r\nWort}" << "einWort";
    QTest::newRow("utf-8 text as is") << "{\\rtf1 Grüße}" << "Grüße";
}

void TestRtfLeser::characters()
{
    QFETCH(QString, rtf);
    QFETCH(QString, plain);
    QTextDocument doc;
    Rtf::lesen(rtf, doc);
    QCOMPARE(text(doc), plain);
}

void TestRtfLeser::skippedParts()
{
    QTextDocument doc;
    // An object's \result is skipped with the object, while a field's \fldrslt is kept. \bin4
    // takes the next four characters "{}}}" as raw data; read as braces they would close the outer
    // group before "C".
    Rtf::lesen(QStringLiteral(
                   "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\*\\generator Writer;}{\\info{\\title Titel}{\\author A}}"
                   "{\\stylesheet{\\s0 Normal;}}{\\*\\unbekannt geheim}"
                   "A {\\pict\\pngblip 89504e470d0a}{\\object\\objemb{\\*\\objdata 0102}{\\result Ersatz}}"
                   "{\\field{\\*\\fldinst HYPERLINK \"https://x.example\"}{\\fldrslt Verweis}} "
                   "{\\header Kopf}{\\footnote Fuss}B\\bin4 {}}}C}"),
               doc);
    QCOMPARE(text(doc), QStringLiteral("A Verweis BC"));
    // A field's result is plain text: no link to follow.
    QVERIFY(!formatOf(doc, "Verweis").isAnchor());
}

void TestRtfLeser::pageSizeAndMargins_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QList<double>>("page"); // width, height, left, right, top, bottom
    QTest::newRow("none: letter, one inch") << "" << QList<double>{8.5, 11, 1, 1, 1, 1};
    // 1440 twips are an inch. The quotients are written out because a rounded 8.27 would not equal
    // 11906 / 1440.0.
    QTest::newRow("A4") << "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1417\\margb1134"
                        << QList<double>{11906 / 1440.0, 16838 / 1440.0, 1134 / 1440.0, 1134 / 1440.0, 1417 / 1440.0,
                                         1134 / 1440.0};
    QTest::newRow("left margin only") << "\\margl720" << QList<double>{8.5, 11, 0.5, 1, 1, 1};
    // 7000 + 7000 = 14000 twips exceed the default width of 8.5 × 1440 = 12240, so both margins
    // fall back to one inch.
    QTest::newRow("margins wider than the page") << "\\margl7000\\margr7000" << QList<double>{8.5, 11, 1, 1, 1, 1};
    QTest::newRow("no height") << "\\paperh0" << QList<double>{8.5, 11, 1, 1, 1, 1};
}

void TestRtfLeser::pageSizeAndMargins()
{
    QFETCH(QString, words);
    QFETCH(QList<double>, page);
    QTextDocument doc;
    // The blank before "Text" ends the last control word, also when words is empty.
    const Aenderungsliste::Seitenmass m = Rtf::lesen("{\\rtf1\\ansi" + words + " Text\\par}", doc);
    const QList<double> got {m.breite, m.hoehe, m.links, m.rechts, m.oben, m.unten};
    QCOMPARE(got, page);
}

void TestRtfLeser::pagesOfTheLayout()
{
    // Laid out in pages of its own size: three pages, and the margins
    // hold on every page.
    QTextDocument doc;
    const auto m = Rtf::lesen(QStringLiteral("{\\rtf1\\margt2880 Eins\\page Zwei\\page Drei}"), doc);
    Aenderungsliste::seitenEinrichten(doc, m);
    QCOMPARE(doc.pageCount(), 3);
    // 8.5 and 11 inches at 72 points each.
    QCOMPARE(doc.pageSize(), QSizeF(612, 792));
    const QTextBlock drei = doc.lastBlock();
    const QRectF r = doc.documentLayout()->blockBoundingRect(drei);
    QCOMPARE(r.left(), 72.0);
    // Two full pages, then the top margin of 2880 / 20 = 144 points: it applies on the third page
    // too.
    QCOMPARE(r.top(), 2 * 792.0 + 144.0);
}

void TestRtfLeser::badInputNeitherCrashesNorHangs_data()
{
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("contains");
    QTest::newRow("cut in a group") << "{\\rtf1 Hallo {\\b Welt" << "Hallo Welt";
    QTest::newRow("cut in a word") << "{\\rtf1 Hallo\\fs2" << "Hallo";
    QTest::newRow("cut in a hex byte") << "{\\rtf1 Hallo\\'e" << "Hallo";
    QTest::newRow("cut after a backslash") << "{\\rtf1 Hallo\\" << "Hallo";
    QTest::newRow("more closing braces") << "{\\rtf1 a}}}}{{{b" << "a";
    // An empty string is contained in any text, so rows that expect "" ask only that reading and
    // layout come to an end.
    QTest::newRow("closing braces first") << "}}}{\\rtf1 a}" << "";
    // Deep enough that a reader or a clean-up recursing once per group could run out of stack.
    QTest::newRow("100000 nested groups") << "{\\rtf1 " + QString(100000, '{') + "tief" + QString(100000, '}') + "}" << "tief";
    QTest::newRow("100000 unclosed groups") << "{\\rtf1 " + QString(100000, '{') + "offen" << "offen";
    QTest::newRow("huge numbers") << "{\\rtf1\\fs99999999999999\\li-99999999999\\sl-2147483648\\u99999999 x\\uc99999 y z}" << "";
    QTest::newRow("bin longer than the text") << "{\\rtf1 a\\bin999999999 b}" << "a";
    // The margins leave 1440 - 360 - 360 = 720 twips, half an inch or 36 points, for letters of
    // 200 points: no line fits on a page, and the layout must still finish.
    QTest::newRow("big letters on a small page") << "{\\rtf1\\paperh1440\\margt360\\margb360\\fs400 G G G G}" << "G";
    QString rauschen;
    // The fixed seed gives the same input on each run, so a failure can be repeated.
    QRandomGenerator zufall(4711);
    for (int i = 0; i < 200000; ++i)
        rauschen += QChar(char16_t(zufall.bounded(256)));
    QTest::newRow("binary noise") << "{\\rtf1 " + rauschen << "";
    QString steuer;
    // The pieces are joined without blanks, so they also run together into other words, such as
    // "\b" and "x" into "\bx".
    const char *const teile[] = {"{", "}", "\\", "\\'", "\\u", "\\b", "\\par", "\\*", "\\fonttbl", "\\colortbl", ";", "x", "\\bin3 ", "\\f9", "\\cf7"};
    for (int i = 0; i < 50000; ++i)
        steuer += QLatin1String(teile[zufall.bounded(int(std::size(teile)))]);
    QTest::newRow("random control words") << "{\\rtf1 " + steuer << "";
}

void TestRtfLeser::badInputNeitherCrashesNorHangs()
{
    QFETCH(QString, rtf);
    QFETCH(QString, contains);
    QTextDocument doc;
    const auto m = Rtf::lesen(rtf, doc);
    QVERIFY(text(doc).contains(contains));
    Aenderungsliste::seitenEinrichten(doc, m);
    QVERIFY(doc.pageCount() >= 1);
    // Whatever sizes the input names, the measures must leave at least half an inch for text each
    // way.
    QVERIFY(m.textBreite() >= 0.5 && m.textHoehe() >= 0.5);
}

void TestRtfLeser::onlyRtfIsRead()
{
    QVERIFY(Rtf::istRtf("{\\rtf1\\ansi x}"));
    // A byte order mark and white space before the brace are allowed.
    QVERIFY(Rtf::istRtf(QChar(0xFEFF) + QStringLiteral(" \n{\\rtf1}")));
    QVERIFY(!Rtf::istRtf("<html><body>404</body></html>"));
    QVERIFY(!Rtf::istRtf("rtf"));
    QVERIFY(!Rtf::istRtf(""));
}

// Fonts and text layout need a GUI application object, so QTEST_GUILESS_MAIN would not do here.
QTEST_MAIN(TestRtfLeser)
#include "tst_rtfleser.moc"
