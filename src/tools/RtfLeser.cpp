/*
 * Turns RTF text into the content of a QTextDocument in one pass over its characters, with an
 * explicit stack of group states instead of recursion. Schrittleser gives the text from its first
 * brace on to a Leser and drives it part by part; lesen() does the same with one part that covers
 * the whole text. Inside Leser, what counts as text goes through textDazu(), where the destination
 * of the current group decides whether it reaches the font table, the colour table, the document
 * or nothing. Text waits in two buffers on its way, first undecoded bytes, then a run of one
 * format, so a step that changes the state has to decode the waiting bytes first.
 */
#include "tools/RtfLeser.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace Rtf {

namespace {

// Where the text of a group goes. The destination is part of the group state, so the closing brace
// brings back the one outside.
enum class Ziel { Text, Ueberspringen, Schrifttabelle, Farbtabelle };

// Groups nested deeper than this are read on in the state of the deepest
// one: no change list comes near it, and noise must not fill the memory.
constexpr std::size_t maxTiefe = 1000;
// Lengths in twips are kept within 22 inches, font sizes within 200 points.
constexpr int maxTwips = 22 * 1440;
constexpr int maxHalbpunkte = 400;

// What a group carries: the character and paragraph state and where its
// text goes.
struct Zustand {
    // The values set here are the state before the first control word. An opening brace saves a
    // copy, and the matching closing brace restores it whole.
    Ziel ziel = Ziel::Text;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    int hochTief = 0;      // 1 superscript, -1 subscript
    int halbpunkte = 0;    // 0: the default size
    int schrift = -1;      // -1: the default font (\deff)
    int farbe = 0;         // 0: automatic
    int uc = 1;            // characters that stand in for a \u
    int ausrichtung = 0;   // 0 left, 1 right, 2 centred, 3 justified
    int li = 0, ri = 0, fi = 0, sb = 0, sa = 0, sl = 0; // twips
    bool slmult = false;
};

// One entry of the font table. A zeichensatz of -1 means that no \fcharset was given, and the
// document's code page then applies.
struct Schrift {
    QString name;
    int zeichensatz = -1;
};

// Keeps the sign, because a first-line indent and a line spacing may be negative: 40000 becomes
// 31680 and -40000 becomes -31680.
int twips(int wert) { return std::clamp(wert, -maxTwips, maxTwips); }

// Only ASCII letters count, so a control word ends before an umlaut or another letter outside A to
// Z.
bool istBuchstabe(QChar c) { return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')); }
bool istZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Value of one hex digit in either case, -1 for another character. Setting bit 0x20 turns a
// capital into its small letter: 'C' (0x43) becomes 'c' (0x63) and gives 12.
int hexWert(QChar c)
{
    if (istZiffer(c))
        return c.unicode() - '0';
    const char16_t u = c.unicode() | 0x20;
    return (u >= 'a' && u <= 'f') ? u - 'a' + 10 : -1;
}

// Gives a decoder name for each number, with windows-1252 for one it does not know; 1251 falls
// into the range below and gives "windows-1251".
QByteArray codepageName(int cp)
{
    switch (cp) {
    case 437: return "IBM437";
    case 850: return "IBM850";
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 10000: return "macintosh";
    case 65001: return "UTF-8";
    }
    if (cp == 874 || (cp >= 1250 && cp <= 1258))
        return "windows-" + QByteArray::number(cp);
    return "windows-1252";
}

// Code page of a font's \fcharset; -1 when it gives none of its own.
int codepageVonZeichensatz(int zeichensatz)
{
    // A charset found here wins over the document's code page in aktuelleCodepage(). Unknown
    // numbers and the -1 of a font without a charset drop to the end and leave the choice to the
    // document.
    switch (zeichensatz) {
    case 0: case 2: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    }
    return -1;
}

QString dekodieren(const QByteArray &bytes, int cp)
{
    // The decoder is made anew for each call, so an incomplete character at the end of one byte
    // run cannot affect the next. If Qt has no decoder of that name, windows-1252 is tried, then
    // Latin 1, so the bytes still give text.
    QStringDecoder d(codepageName(cp).constData());
    if (!d.isValid())
        d = QStringDecoder("windows-1252");
    if (!d.isValid())
        return QString::fromLatin1(bytes);
    return d(bytes);
}

// Destinations whose content is not part of the text.
const QSet<QString> &uebersprungeneZiele()
{
    // These words switch their group to skipping even without a \* before them. The comparison is
    // case-sensitive. "fldinst" is listed but the field's result is not, which is how the result
    // stays as text while the instruction goes.
    static const QSet<QString> ziele = {
        "info", "stylesheet", "pict", "object", "objdata", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "fldinst", "themedata", "colorschememapping", "latentstyles",
        "listtable", "listoverridetable", "rsidtbl", "xmlnstbl", "generator", "datastore", "pn", "revtbl",
        "filetbl", "pgdsctbl", "private", "shp", "shppict", "nonshppict", "xe", "tc", "txe", "annotation",
        "atnid", "atnauthor", "bkmkstart", "bkmkend", "userprops", "docvar", "fchars", "lchars", "author",
        "title", "subject", "keywords", "comment", "doccomm", "operator", "hlinkbase", "mmathPr",
        "wgrffmtfilter"};
    return ziele;
}

const QHash<QString, char16_t> &sonderzeichen()
{
    // Control words that stand for one character. "cell" gives a tab and textwort() treats "row"
    // like "par", so a table row arrives as one paragraph with tabs between its cells.
    static const QHash<QString, char16_t> z = {
        {"emdash", 0x2014}, {"endash", 0x2013}, {"bullet", 0x2022}, {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}, {"line", 0x2028}, {"tab", u'\t'}, {"cell", u'\t'}};
    return z;
}

} // namespace

class Leser {
public:
    Leser(const QString &text, QTextDocument &doc, const Vorgaben &vorgaben)
        : s(text), v(vorgaben), cur(&doc)
    {
    }

    // Reads on until the text position reaches bis (at least one step);
    // false once the text has ended, the document complete then.
    bool lesenBis(qsizetype bis)
    {
        const qsizetype n = s.size();
        // One turn handles one brace, one control word or symbol, or one character. The position
        // is compared with bis only after the turn, so a step is never cut in half and may end
        // beyond bis.
        while (!ende && pos < n) {
            const QChar c = s.at(pos);
            if (c == QLatin1Char('{')) {
                ++pos;
                gruppeOeffnen();
            } else if (c == QLatin1Char('}')) {
                ++pos;
                if (!gruppeSchliessen())
                    ende = true; // the outer group is closed: the document ends
            } else if (c == QLatin1Char('\\')) {
                steuerzeichen();
            } else {
                ++pos;
                // Line breaks in the RTF source are only layout of the source; a paragraph ends
                // through a control word or a backslash before the break.
                if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                    zeichen(c);
            }
            if (pos >= bis)
                break;
        }
        // Running out of text counts as the end too, so a text cut off with groups still open
        // gives a complete document.
        if (ende || pos >= n) {
            abschliessen();
            return false;
        }
        // What is read so far is in the document.
        laufLeeren();
        // Undecoded bytes stay waiting here, because the second half of a two-byte character may
        // come with the next part.
        return true;
    }

    // Counts from the first "{", as the leading text was cut off before the reader got it.
    qsizetype position() const { return pos; }

    // The page the text gave, or the default page when it is unusable.
    Aenderungsliste::Seitenmass seite() const
    {
        const Aenderungsliste::Seitenmass &p = m;
        // The page is judged as a whole: one negative margin is enough to discard the paper size
        // as well. The upper bound of 100 is in inches.
        const bool gut = p.breite > 0 && p.breite <= 100 && p.hoehe > 0 && p.hoehe <= 100 && p.links >= 0
                         && p.rechts >= 0 && p.oben >= 0 && p.unten >= 0 && p.textBreite() >= 0.5
                         && p.textHoehe() >= 0.5;
        return gut ? p : Aenderungsliste::Seitenmass {};
    }

private:
    void gruppeOeffnen()
    {
        bytesLeeren();
        ueberspringen = 0;
        // Beyond the depth limit groups are only counted, not saved. The count lets each closing
        // brace find its own opening one, so the saved states still match once the nesting comes
        // back up.
        if (stapel.size() >= maxTiefe)
            ++ueberTiefe;
        else
            stapel.push_back(z);
    }

    // False when no group is left open.
    bool gruppeSchliessen()
    {
        // Must run before the state is restored, or the last bytes of the group would get the
        // format and destination of the group outside.
        bytesLeeren();
        ueberspringen = 0;
        if (ueberTiefe > 0) {
            --ueberTiefe;
            return true;
        }
        if (stapel.empty())
            return false;
        // A semicolon empties schriftName, so a name still present here is one that the group
        // ended without a semicolon.
        if (z.ziel == Ziel::Schrifttabelle && !schriftName.isEmpty())
            schriftFertig();
        z = stapel.back();
        stapel.pop_back();
        // Only marks the format as possibly different; textDazu() compares it when the next text
        // comes, so an empty group does not split the run.
        formatGeaendert = true;
        // An empty stack means the outermost group has just been closed, and lesenBis() then ends
        // the document.
        return !stapel.empty();
    }

    void steuerzeichen()
    {
        const qsizetype n = s.size();
        ++pos; // the backslash
        if (pos >= n)
            return;
        const QChar c = s.at(pos);
        if (istBuchstabe(c)) {
            const qsizetype anfang = pos;
            while (pos < n && istBuchstabe(s.at(pos)))
                ++pos;
            // Only the first 32 letters are kept for the comparison, but the position moves past
            // the whole word, so the rest of a long one does not turn into text.
            const QString w = s.mid(anfang, std::min<qsizetype>(pos - anfang, 32));
            bool negativ = false;
            if (pos + 1 < n && s.at(pos) == QLatin1Char('-') && istZiffer(s.at(pos + 1))) {
                negativ = true;
                ++pos;
            }
            bool hatWert = false;
            qint64 wert = 0;
            int ziffern = 0;
            while (pos < n && istZiffer(s.at(pos))) {
                // Digits after the tenth are passed over without changing the value, which keeps
                // wert far from overflowing. Eleven nines give 9999999999 here, which the clamp
                // below brings to 2147483647.
                if (ziffern++ < 10)
                    wert = wert * 10 + (s.at(pos).unicode() - '0');
                hatWert = true;
                ++pos;
            }
            // One blank after a control word only ends it and is not text; a second blank is.
            if (pos < n && s.at(pos) == QLatin1Char(' '))
                ++pos;
            wert = std::clamp<qint64>(negativ ? -wert : wert, -2147483647, 2147483647);
            if (w == QLatin1String("bin")) {
                // Binary data of the given length: skipped unread.
                bytesLeeren();
                // A negative length counts as 0, and a length beyond the text stops at its end.
                // Braces and backslashes inside the data are therefore not taken for RTF.
                pos = std::min<qint64>(n, pos + std::max<qint64>(0, wert));
                return;
            }
            wort(w, hatWert, int(wert));
            return;
        }
        ++pos;
        switch (c.unicode()) {
        case '\'': {
            // With both digits valid, \'e4 gives 14 * 16 + 4 = 228. Otherwise only the backslash
            // and the apostrophe are dropped, and what follows is read as ordinary text.
            if (pos + 1 < n) {
                const int hi = hexWert(s.at(pos));
                const int lo = hexWert(s.at(pos + 1));
                if (hi >= 0 && lo >= 0) {
                    pos += 2;
                    byteDazu(char(hi * 16 + lo));
                }
            }
            break;
        }
        case '\\': case '{': case '}': zeichen(c); break;
        case '~': zeichen(QChar(0x00A0)); break;
        case '_': zeichen(QChar(0x2011)); break;
        case '-': zeichen(QChar(0x00AD)); break;
        case '*':
            bytesLeeren();
            // Holds until the closing brace restores the outer state, so the destination word
            // after \* need not be known.
            z.ziel = Ziel::Ueberspringen;
            break;
        // After a backslash, a CR LF gives one paragraph only: the CR acts as \par, and lesenBis()
        // drops the LF as a plain line break.
        case '\r': case '\n': wort(QStringLiteral("par"), false, 0); break;
        default: break;
        }
    }

    void wort(const QString &w, bool hatWert, int wert)
    {
        if (ueberspringen > 0) {
            --ueberspringen;
            return;
        }
        bytesLeeren();
        if (uebersprungeneZiele().contains(w)) {
            z.ziel = Ziel::Ueberspringen;
            return;
        }
        // Comes before the table words, so a font or colour table inside a skipped group cannot
        // replace the real one.
        if (z.ziel == Ziel::Ueberspringen)
            return;
        if (w == QLatin1String("fonttbl")) {
            z.ziel = Ziel::Schrifttabelle;
            return;
        }
        if (w == QLatin1String("colortbl")) {
            z.ziel = Ziel::Farbtabelle;
            farben.clear();
            // -1 means not given, which farbeFertig() needs to tell the automatic colour from
            // black, written as three zeros.
            rot = gruen = blau = -1;
            return;
        }
        if (z.ziel == Ziel::Schrifttabelle) {
            if (w == QLatin1String("f") && hatWert) {
                schriftNr = wert;
                schriftName.clear();
                // Creates the entry at once, so the font exists even if no name or charset
                // follows.
                schriften[schriftNr];
            } else if (w == QLatin1String("fcharset") && hatWert && schriftNr >= 0) {
                schriften[schriftNr].zeichensatz = wert;
            }
            return;
        }
        if (z.ziel == Ziel::Farbtabelle) {
            const int anteil = std::clamp(wert, 0, 255);
            if (w == QLatin1String("red"))
                rot = anteil;
            else if (w == QLatin1String("green"))
                gruen = anteil;
            else if (w == QLatin1String("blue"))
                blau = anteil;
            return;
        }
        textwort(w, hatWert, wert);
    }

    void textwort(const QString &w, bool hatWert, int wert)
    {
        // A switch without a number or with one other than 0 turns on: \b and \b1 set bold, \b0
        // ends it.
        const bool an = !hatWert || wert != 0;
        auto ist = [&w](const char *name) { return w == QLatin1String(name); };
        auto zeichenstand = [this](auto aendern) {
            aendern();
            formatGeaendert = true;
        };
        const auto sz = sonderzeichen().constFind(w);
        if (sz != sonderzeichen().constEnd()) {
            textDazu(QString(QChar(*sz)));
        } else if (ist("par") || ist("row")) {
            absatz();
        } else if (ist("page")) {
            absatz();
            // The break belongs to the paragraph that begins now, but is applied when that one
            // ends, because its block format is set again there.
            umbruchVor = true;
        } else if (ist("u")) {
            const int code = wert < 0 ? wert + 65536 : wert;
            if (code >= 0 && code <= 0xFFFF)
                textDazu(QString(QChar(char16_t(code))));
            ueberspringen = z.uc;
        } else if (ist("uc")) {
            z.uc = std::clamp(wert, 0, 16);
        } else if (ist("b")) {
            zeichenstand([&] { z.fett = an; });
        } else if (ist("i")) {
            zeichenstand([&] { z.kursiv = an; });
        } else if (ist("strike") || ist("striked")) {
            zeichenstand([&] { z.durchgestrichen = an; });
        } else if (ist("ulnone")) {
            // Has to be asked before the prefix test below, which would take "ulnone" for a kind
            // of underline and switch it on.
            zeichenstand([&] { z.unterstrichen = false; });
        } else if (w.startsWith(QLatin1String("ul")) && w.size() <= 8) {
            // The various underline styles all become a plain underline.
            zeichenstand([&] { z.unterstrichen = an; });
        } else if (ist("super")) {
            zeichenstand([&] { z.hochTief = 1; });
        } else if (ist("sub")) {
            zeichenstand([&] { z.hochTief = -1; });
        } else if (ist("nosupersub")) {
            zeichenstand([&] { z.hochTief = 0; });
        } else if (ist("fs")) {
            zeichenstand([&] { z.halbpunkte = hatWert ? std::clamp(wert, 0, maxHalbpunkte) : 0; });
        } else if (ist("f")) {
            zeichenstand([&] { z.schrift = hatWert ? wert : -1; });
        } else if (ist("cf")) {
            zeichenstand([&] { z.farbe = std::max(0, wert); });
        } else if (ist("plain")) {
            zeichenstand([&] {
                z.fett = z.kursiv = z.unterstrichen = z.durchgestrichen = false;
                z.hochTief = 0;
                z.halbpunkte = 0;
                z.schrift = -1;
                z.farbe = 0;
            });
        } else if (ist("pard")) {
            z.ausrichtung = 0;
            z.li = z.ri = z.fi = z.sb = z.sa = z.sl = 0;
            z.slmult = false;
        } else if (ist("ql")) {
            z.ausrichtung = 0;
        } else if (ist("qr")) {
            z.ausrichtung = 1;
        } else if (ist("qc")) {
            z.ausrichtung = 2;
        } else if (ist("qj")) {
            z.ausrichtung = 3;
        } else if (ist("li")) {
            z.li = twips(wert);
        } else if (ist("ri")) {
            z.ri = twips(wert);
        } else if (ist("fi")) {
            z.fi = twips(wert);
        } else if (ist("sb")) {
            z.sb = twips(wert);
        } else if (ist("sa")) {
            z.sa = twips(wert);
        } else if (ist("sl")) {
            z.sl = twips(wert);
        } else if (ist("slmult")) {
            z.slmult = an;
        } else if (ist("ansi")) {
            codepage = 1252;
        } else if (ist("mac")) {
            codepage = 10000;
        } else if (ist("pc")) {
            codepage = 437;
        } else if (ist("pca")) {
            codepage = 850;
        } else if (ist("ansicpg") && hatWert) {
            codepage = wert;
        } else if (ist("deff") && hatWert) {
            deff = wert;
            formatGeaendert = true;
        } else if (hatWert && (ist("paperw") || ist("paperh") || ist("margl") || ist("margr") || ist("margt")
                               || ist("margb"))) {
            // 1440 twips make an inch, so a paper width of 12240 gives 8.5. Values are stored
            // unchecked here, and seite() decides whether they can be used.
            const double zoll = wert / 1440.0;
            if (ist("paperw"))
                m.breite = zoll;
            else if (ist("paperh"))
                m.hoehe = zoll;
            else if (ist("margl"))
                m.links = zoll;
            else if (ist("margr"))
                m.rechts = zoll;
            else if (ist("margt"))
                m.oben = zoll;
            else
                m.unten = zoll;
        }
        // Every other control word is without effect here.
    }

    void zeichen(QChar c)
    {
        if (ueberspringen > 0) {
            --ueberspringen;
            return;
        }
        // Bytes read before this character must reach the run first, or the order of the text
        // would change.
        bytesLeeren();
        textDazu(QString(c));
    }

    void byteDazu(char b)
    {
        if (ueberspringen > 0) {
            --ueberspringen;
            return;
        }
        // The bytes of one decoding share one code page, so a change of page decodes what is
        // waiting before the new byte is added.
        const int cp = aktuelleCodepage();
        if (!bytes.isEmpty() && cp != bytesCodepage)
            bytesLeeren();
        bytesCodepage = cp;
        bytes.append(b);
    }

    // Bytes of \'hh in a row are decoded together (a character of a
    // multi-byte code page may take two).
    void bytesLeeren()
    {
        if (bytes.isEmpty())
            return;
        const QString t = dekodieren(bytes, bytesCodepage);
        bytes.clear();
        textDazu(t);
    }

    int aktuelleCodepage() const
    {
        // Inside the font table the font being defined counts, so its name is decoded with its own
        // charset. Elsewhere it is the current font or, without one, the default font.
        const int nr = z.ziel == Ziel::Schrifttabelle ? schriftNr : (z.schrift >= 0 ? z.schrift : deff);
        const auto it = schriften.constFind(nr);
        if (it != schriften.constEnd()) {
            const int cp = codepageVonZeichensatz(it->zeichensatz);
            if (cp > 0)
                return cp;
        }
        return codepage;
    }

    void textDazu(const QString &t)
    {
        switch (z.ziel) {
        case Ziel::Ueberspringen:
            return;
        case Ziel::Schrifttabelle:
            for (QChar c : t) {
                if (c == QLatin1Char(';'))
                    schriftFertig();
                else
                    schriftName += c;
            }
            return;
        case Ziel::Farbtabelle:
            // The colour values come from control words; of the plain text in the table only the
            // semicolon matters, as it ends an entry.
            for (QChar c : t)
                if (c == QLatin1Char(';'))
                    farbeFertig();
            return;
        case Ziel::Text:
            break;
        }
        if (formatGeaendert) {
            const QTextCharFormat f = zeichenformat();
            // Compares whole formats, so switching bold on and off again with no text between
            // keeps the run in one piece. The old run must be inserted before laufFormat changes,
            // since laufLeeren() uses that format.
            if (f != laufFormat) {
                laufLeeren();
                laufFormat = f;
            }
            formatGeaendert = false;
        }
        // Control characters below 0x20 are dropped, except the tab.
        for (QChar c : t)
            if (c.unicode() >= 0x20 || c == QLatin1Char('\t'))
                lauf += c;
    }

    void schriftFertig()
    {
        if (schriftNr >= 0)
            schriften[schriftNr].name = schriftName.trimmed();
        schriftName.clear();
    }

    void farbeFertig()
    {
        // An entry without red, green and blue is the automatic colour.
        if (rot < 0 && gruen < 0 && blau < 0)
            farben.emplace_back();
        else
            farben.emplace_back(std::max(rot, 0), std::max(gruen, 0), std::max(blau, 0));
        rot = gruen = blau = -1;
    }

    void laufLeeren()
    {
        if (lauf.isEmpty())
            return;
        cur.insertText(lauf, laufFormat);
        lauf.clear();
    }

    // The paragraph takes the paragraph state in force at its end.
    void absatzAbschliessen()
    {
        // Order matters: bytes become part of the run, the run goes into the block, and only then
        // does the block get its format.
        bytesLeeren();
        laufLeeren();
        QTextBlockFormat b = absatzformat();
        if (umbruchVor)
            b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // Cleared after one use, so only the first paragraph after \page starts a new page.
        umbruchVor = false;
        cur.setBlockFormat(b);
    }

    void absatz()
    {
        absatzAbschliessen();
        // The format given to the new block is provisional and is replaced at its end. The
        // character format matters for a paragraph that stays empty.
        cur.insertBlock(absatzformat(), zeichenformat());
    }

    QTextCharFormat zeichenformat() const
    {
        QTextCharFormat f;
        f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(z.kursiv);
        f.setFontUnderline(z.unterstrichen);
        f.setFontStrikeOut(z.durchgestrichen);
        // RTF counts font sizes in half points: \fs24 gives 12 points, and 0 takes the size from
        // the defaults.
        f.setProperty(QTextFormat::FontPixelSize,
                      Aenderungsliste::schriftPixel(z.halbpunkte > 0 ? z.halbpunkte / 2.0 : v.punkte));
        // A font number without an entry, or with an empty name, falls back to the default font of
        // the Vorgaben.
        const auto it = schriften.constFind(z.schrift >= 0 ? z.schrift : deff);
        if (it != schriften.constEnd() && !it->name.isEmpty())
            f.setFontFamilies(QStringList {it->name});
        else if (!v.schrift.isEmpty())
            f.setFontFamilies(QStringList {v.schrift});
        QColor farbe = Qt::black;
        // An index outside the table, index 0 and an entry for the automatic colour (an invalid
        // QColor) leave the text black.
        if (z.farbe > 0 && std::size_t(z.farbe) < farben.size() && farben[std::size_t(z.farbe)].isValid())
            farbe = farben[std::size_t(z.farbe)];
        f.setForeground(farbe);
        if (z.hochTief > 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (z.hochTief < 0)
            f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        return f;
    }

    QTextBlockFormat absatzformat() const
    {
        QTextBlockFormat b;
        switch (z.ausrichtung) {
        case 1: b.setAlignment(Qt::AlignRight); break;
        case 2: b.setAlignment(Qt::AlignHCenter); break;
        case 3: b.setAlignment(Qt::AlignJustify); break;
        default: b.setAlignment(Qt::AlignLeft); break;
        }
        // A layout unit is a point (Aenderungsliste.h): twips / 20.
        b.setLeftMargin(std::max(0, z.li) / 20.0);
        b.setRightMargin(std::max(0, z.ri) / 20.0);
        b.setTextIndent(z.fi / 20.0);
        // A hanging first line tabs to the left indent, as word processors do.
        if (z.fi < 0 && z.li > 0)
            b.setTabPositions({QTextOption::Tab(z.li / 20.0, QTextOption::LeftTab)});
        b.setTopMargin(std::max(0, z.sb) / 20.0);
        b.setBottomMargin(std::max(0, z.sa) / 20.0);
        // The sign and \slmult choose the meaning: \sl360\slmult1 is 360 * 100 / 240 = 150
        // percent, \sl360 alone at least 18 units, \sl-240 exactly 12.
        if (z.sl > 0 && z.slmult)
            b.setLineHeight(z.sl * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (z.sl > 0)
            b.setLineHeight(z.sl / 20.0, QTextBlockFormat::MinimumHeight);
        else if (z.sl < 0)
            b.setLineHeight(-z.sl / 20.0, QTextBlockFormat::FixedHeight);
        return b;
    }

    void abschliessen()
    {
        // Makes a repeated call harmless: the last paragraph is finished once.
        if (abgeschlossen)
            return;
        abgeschlossen = true;
        bytesLeeren();
        if (z.ziel == Ziel::Schrifttabelle)
            schriftFertig();
        // Formats the last paragraph without opening another, unlike absatz().
        absatzAbschliessen();
    }

    const QString s;
    qsizetype pos = 0;
    bool ende = false;
    bool abgeschlossen = false;
    const Vorgaben v;
    // Stays at the end of what has been inserted, so each part continues where the previous one
    // stopped.
    QTextCursor cur;

    // The state of the current group; it is not on the stack, which holds only the states to
    // return to.
    Zustand z;
    std::vector<Zustand> stapel;
    // Above 0 only while the stack is at maxTiefe.
    int ueberTiefe = 0;
    int ueberspringen = 0;

    QHash<int, Schrift> schriften;
    int schriftNr = -1;
    QString schriftName;
    int deff = -1;
    std::vector<QColor> farben;
    int rot = -1, gruen = -1, blau = -1;
    int codepage = 1252;

    QByteArray bytes;
    int bytesCodepage = 1252;
    QString lauf;
    QTextCharFormat laufFormat;
    // True at the start, so the first text builds its format instead of using the empty
    // laufFormat.
    bool formatGeaendert = true;
    bool umbruchVor = false;

    Aenderungsliste::Seitenmass m;
};

namespace {
// The text from its first "{" on.
QString abErsterKlammer(const QString &rtf)
{
    // A text without any "{" gives an empty string, and reading that leaves an empty document.
    qsizetype anfang = 0;
    while (anfang < rtf.size() && rtf.at(anfang) != QLatin1Char('{'))
        ++anfang;
    return rtf.mid(anfang);
}
} // namespace

bool istRtf(const QString &text)
{
    qsizetype i = 0;
    // The byte order mark has to be stepped over by itself, as isSpace() does not count U+FEFF as
    // a blank.
    if (text.startsWith(QChar(0xFEFF)))
        ++i;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return QStringView(text).mid(i).startsWith(QLatin1String("{\\rtf"));
}

Aenderungsliste::Seitenmass lesen(const QString &rtf, QTextDocument &doc, const Vorgaben &vorgaben)
{
    Schrittleser leser(rtf, doc, vorgaben);
    // One more than the text's length, so a single call reaches the end and also restores the undo
    // setting.
    leser.weiter(rtf.size() + 1);
    return leser.seite();
}

Schrittleser::Schrittleser(const QString &rtf, QTextDocument &doc, const Vorgaben &vorgaben)
    : m_doc(&doc), m_undo(doc.isUndoRedoEnabled())
{
    // The setting was saved in the initializer list, before this line changes it. With the history
    // off, neither the clearing nor the inserted text is recorded.
    doc.setUndoRedoEnabled(false);
    doc.clear();
    m_leser = std::make_unique<Leser>(abErsterKlammer(rtf), doc, vorgaben);
}

Schrittleser::~Schrittleser()
{
    // Restores the setting also when reading was given up halfway. The QPointer is null if the
    // document was deleted first.
    if (m_doc)
        m_doc->setUndoRedoEnabled(m_undo);
}

bool Schrittleser::weiter(qsizetype zeichen)
{
    // Once the document is deleted this returns false as well, although fertig() then stays false.
    if (m_fertig || !m_doc)
        return false;
    // One edit: the layout of a shown document follows once at its end, not
    // after every paragraph (seconds for a long list).
    QTextCursor bearbeitung(m_doc);
    bearbeitung.beginEditBlock();
    m_fertig = !m_leser->lesenBis(m_leser->position() + std::max<qsizetype>(zeichen, 1));
    bearbeitung.endEditBlock();
    // Comes after the edit block is closed, so the last part is not recorded as an undo step.
    if (m_fertig && m_doc)
        m_doc->setUndoRedoEnabled(m_undo);
    return !m_fertig;
}

// The reader is kept until this object goes, so the page can still be asked for after the end.
Aenderungsliste::Seitenmass Schrittleser::seite() const { return m_leser->seite(); }

} // namespace Rtf
