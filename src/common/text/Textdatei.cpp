/*
 * Reads text files into lines, splits lines into fields, keeps count of what an import took or
 * left out, and writes lines back. lies fetches the bytes and hands them to dekodiere, which
 * settles the encoding by byte order mark, then by a UTF-8 check, then by the caller's choice, and
 * returns either zeilen or the message fehler. felder and felderAnIhrenPlaetzen take one line
 * apart, and mehrFelder repeats their counting to find what they left out. A Bilanz gathers
 * entries by line number, and meldung puts them into one closing text.
 */
#include "common/text/Textdatei.h"

#include "common/text/Dateischreiber.h"
#include "common/text/TextUtil.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

#include <vector>

namespace Textdatei {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QStringList zeilenVon(const QString &text)
{
    // "\r\n" stands first so that a CR LF counts as one break; with "\r" first, each such line
    // would be followed by an empty one.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    if (text.isEmpty())
        return {};
    QStringList zeilen = text.split(umbruch);
    // A line end closes the last line; it does not open an empty one.
    if (zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

QString dateiname(const QString &pfad) { return QFileInfo(pfad).fileName(); }

} // namespace

Kodierung kodierungVon(const QString &popupText)
{
    const QString t = popupText.trimmed();
    if (t.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
        return Kodierung::Utf8;
    if (t.startsWith(QLatin1String("Win"), Qt::CaseInsensitive))
        return Kodierung::Windows1252;
    if (t.startsWith(QLatin1String("Mac"), Qt::CaseInsensitive))
        return Kodierung::MacRoman;
    // An empty or unknown popup text falls back to UTF-8, where dekodiere reports bytes that do
    // not fit instead of reading them as wrong letters.
    return Kodierung::Utf8;
}

const char *decoderName(Kodierung k)
{
    switch (k) {
    case Kodierung::Windows1252:
        return "windows-1252";
    case Kodierung::MacRoman:
        return "macintosh";
    case Kodierung::Utf8:
        break;
    }
    return "UTF-8";
}

QString anzeigename(Kodierung k)
{
    switch (k) {
    case Kodierung::Windows1252:
        return QStringLiteral("Windows Latin 1");
    case Kodierung::MacRoman:
        return QStringLiteral("Mac Roman");
    case Kodierung::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

namespace {

// How bytes read as UTF-8.
struct Utf8Befund {
    qsizetype fehler = -1;      // offset of the first byte that is no valid UTF-8; -1: none
    bool abgeschnitten = false; // that fault is a character the end of the data cuts off
    bool nichtAscii = false;    // a whole character beyond ASCII comes before any fault
};

// Walks the bytes character by character and stops at the first fault, so nichtAscii tells only of
// whole characters before it. For "aü", stored as 61 C3 BC, 61 passes as ASCII, C3 asks for one
// continuation byte, BC fits, and i moves from 1 to 3. A lone FC, which is "ü" in Windows Latin 1,
// opens no character and is a fault.
Utf8Befund pruefeUtf8(const QByteArray &d)
{
    Utf8Befund b;
    const qsizetype n = d.size();
    for (qsizetype i = 0; i < n;) {
        const uchar c = uchar(d.at(i));
        if (c < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        uchar von = 0x80, bis = 0xBF; // range of the first continuation byte
        if (c >= 0xC2 && c <= 0xDF) {
            folge = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            // The narrower range of the first continuation byte shuts out overlong forms after E0
            // and F0 and values beyond U+10FFFF after F4.
            if (c == 0xE0)
                von = 0xA0;
            else if (c == 0xED)
                bis = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            if (c == 0xF0)
                von = 0x90;
            else if (c == 0xF4)
                bis = 0x8F;
        } else {
            b.fehler = i;
            return b;
        }
        for (int k = 1; k <= folge; ++k) {
            if (i + k >= n) {
                b.fehler = i;
                b.abgeschnitten = true;
                return b;
            }
            const uchar f = uchar(d.at(i + k));
            const bool gut = k == 1 ? (f >= von && f <= bis) : (f >= 0x80 && f <= 0xBF);
            if (!gut) {
                b.fehler = i;
                return b;
            }
        }
        b.nichtAscii = true;
        i += folge + 1;
    }
    return b;
}

// The line (from 1) that holds the byte at offset bis; CR LF, LF and CR end
// a line, as zeilenVon reads them.
int zeileBei(const QByteArray &d, qsizetype bis)
{
    int zeile = 1;
    for (qsizetype i = 0; i < bis && i < d.size(); ++i) {
        const char c = d.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 >= d.size() || d.at(i + 1) != '\n')))
            ++zeile;
    }
    return zeile;
}

// The bytes Windows Latin 1 leaves undefined; a decoder would drop them.
qsizetype undefiniertIn1252(const QByteArray &d)
{
    for (qsizetype i = 0; i < d.size(); ++i) {
        const uchar c = uchar(d.at(i));
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D)
            return i;
    }
    return -1;
}

QString falscheKodierung(const QString &name, const QString &kodierung, int zeile)
{
    return QStringLiteral("Die Datei \"%1\" ist nicht in der Codierung \"%2\" geschrieben (Zeile %3). "
                          "Bitte die passende Codierung wählen und noch einmal importieren.")
        .arg(name, kodierung)
        .arg(zeile);
}

QString abgeschnitten(const QString &name, int zeile)
{
    return QStringLiteral("Die Datei \"%1\" endet mitten in einem Zeichen (Zeile %2); sie ist wohl unvollständig. "
                          "Bitte die Datei prüfen.")
        .arg(name)
        .arg(zeile);
}

// The text, or the message of the first fault.
Inhalt ausText(const QString &text, const QString &name)
{
    Inhalt out;
    // A NUL is valid UTF-8 and passes pruefeUtf8. A UTF-16 file without a byte order mark, read as
    // single bytes, shows itself here, since its ASCII letters each bring a zero byte.
    if (text.contains(QChar(0))) {
        out.fehler = QStringLiteral("Die Datei \"%1\" ist keine reine Textdatei.").arg(name);
        return out;
    }
    out.zeilen = zeilenVon(text);
    return out;
}

Inhalt alsUtf8(const QByteArray &daten, const Utf8Befund &b, const QString &name)
{
    // b must come from the same bytes. fromUtf8() would put replacement characters for invalid
    // bytes and report nothing, so the fault has to be settled first.
    if (b.fehler >= 0) {
        Inhalt out;
        const int zeile = zeileBei(daten, b.fehler);
        out.fehler = b.abgeschnitten ? abgeschnitten(name, zeile)
                                     : falscheKodierung(name, anzeigename(Kodierung::Utf8), zeile);
        return out;
    }
    return ausText(QString::fromUtf8(daten), name);
}

Inhalt alsUtf16(const QByteArray &daten, QStringConverter::Encoding e, const QString &name)
{
    QStringDecoder decoder(e, QStringDecoder::Flag::Stateless);
    // The bytes are decoded when the text is assigned; hasError() tells something only after that.
    const QString text = decoder(daten);
    if (decoder.hasError() || daten.size() % 2 != 0) {
        Inhalt out;
        const qsizetype bis = text.indexOf(QChar(QChar::ReplacementCharacter));
        const int zeile = bis < 0 ? std::max<int>(int(zeilenVon(text).size()), 1)
                                  : std::max<int>(int(zeilenVon(text.left(bis + 1)).size()), 1);
        out.fehler = falscheKodierung(name, QStringLiteral("UTF-16"), zeile);
        return out;
    }
    return ausText(text, name);
}

} // namespace

Inhalt dekodiere(const QByteArray &daten, Kodierung k, const QString &name)
{
    // A byte order mark decides, whatever was chosen.
    if (daten.startsWith(kUtf8Bom)) {
        const QByteArray rest = daten.mid(kUtf8Bom.size());
        const Utf8Befund b = pruefeUtf8(rest);
        Inhalt out = alsUtf8(rest, b, name);
        return out;
    }
    if (daten.startsWith(QByteArray("\xFF\xFE", 2)))
        return alsUtf16(daten.mid(2), QStringConverter::Utf16LE, name);
    if (daten.startsWith(QByteArray("\xFE\xFF", 2)))
        return alsUtf16(daten.mid(2), QStringConverter::Utf16BE, name);

    // The check runs for every choice. A single-byte file whose last byte is a letter such as C3
    // also looks cut off, so that alone does not make it UTF-8: a whole character beyond ASCII
    // must come before it. Past the test below, k is never Utf8.
    const Utf8Befund b = pruefeUtf8(daten);
    // Valid UTF-8 with letters beyond ASCII is UTF-8, also when a
    // single-byte encoding was chosen; cut off at the end it is reported.
    if (k == Kodierung::Utf8 || (b.fehler < 0 && b.nichtAscii) || (b.abgeschnitten && b.nichtAscii))
        return alsUtf8(daten, b, name);

    if (k == Kodierung::Windows1252) {
        const qsizetype weg = undefiniertIn1252(daten);
        if (weg >= 0) {
            Inhalt out;
            out.fehler = falscheKodierung(name, anzeigename(k), zeileBei(daten, weg));
            return out;
        }
    }
    QStringDecoder decoder(decoderName(k), QStringDecoder::Flag::Stateless);
    const QString text = decoder(daten);
    if (decoder.hasError()) {
        Inhalt out;
        const qsizetype bis = text.indexOf(QChar(QChar::ReplacementCharacter));
        out.fehler = falscheKodierung(name, anzeigename(k),
                                      bis < 0 ? 1 : std::max<int>(int(zeilenVon(text.left(bis + 1)).size()), 1));
        return out;
    }
    return ausText(text, name);
}

Inhalt lies(const QString &pfad, Kodierung k)
{
    Inhalt out;
    // A pipe or a device would block the program at its first read.
    const QFileInfo info(pfad);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        out.fehler = QStringLiteral("\"%1\" ist keine gewöhnliche Datei und kann nicht gelesen werden.")
                         .arg(dateiname(pfad));
        return out;
    }
    QByteArray daten;
    out.fehler = Dateischreiber::lesen(pfad, daten);
    if (!out.ok())
        return out;
    return dekodiere(daten, k, dateiname(pfad));
}

Inhalt lies(const QString &pfad, const QString &popupText) { return lies(pfad, kodierungVon(popupText)); }

QStringList felder(const QString &zeile, int hoechstens)
{
    // zerlege fills places from 1, hence one place more than hoechstens and a result that starts
    // at begin() + 1. A negative hoechstens leaves only place 0 and gives an empty list. "a;;b"
    // gives "a", "b"; with hoechstens 2 it gives "a", since the third position is not looked at.
    std::vector<QString> f(std::size_t(std::max(hoechstens, 0)) + 1);
    int n = 0;
    globalsModule::zerlege(zeile, QStringLiteral(";"), f, n);
    return QStringList(f.begin() + 1, f.begin() + 1 + n);
}

QStringList felderAnIhrenPlaetzen(const QString &zeile, int hoechstens)
{
    QStringList out;
    if (zeile.isEmpty())
        return out;
    const QStringList roh = zeile.split(QLatin1Char(';'));
    // A short line gives a short list, not one filled up to hoechstens: "a;;b" gives "a", "", "b"
    // even for 5.
    for (int i = 0; i < roh.size() && i < hoechstens; ++i)
        out << roh.at(i).trimmed();
    return out;
}

bool mehrFelder(const QString &zeile, int felder, Aufteilung art, int hoechstens)
{
    int n = 0; // fields met, empty ones only where they keep their places
    const QStringList roh = zeile.split(QLatin1Char(';'));
    for (int i = 0; i < roh.size(); ++i) {
        const bool leer = roh.at(i).trimmed().isEmpty();
        // For "a;;b", felder 2 and hoechstens 5, AnIhrenPlaetzen counts the empty field, so "b" is
        // the third and the answer is true; otherwise n is 1 at "b" and the answer is false. Empty
        // fields at the end never count as left out.
        if (!leer && (n >= felder || i >= hoechstens))
            return true;
        if (!leer || art == Aufteilung::AnIhrenPlaetzen)
            ++n;
    }
    return false;
}

namespace {
// Reasons and foreign codes the closing message lists before "… und n weitere."
constexpr int gezeigt = 10;
} // namespace

void Bilanz::ueberspringe(int zeile, const QString &grund)
{
    ++m_uebersprungen;
    // The number is filled in before grund, so a "%1" inside the reason stays as it is.
    m_gruende << QStringLiteral("Zeile %1: %2").arg(zeile).arg(grund);
}

void Bilanz::uebergehe(int zeile, const QString &text)
{
    // Kept apart from m_gruende, since meldung cuts that list at gezeigt but prints this one
    // whole.
    m_uebergangen << QStringLiteral("Zeile %1: %2").arg(zeile).arg(text);
}

void Bilanz::Gruppen::dazu(qsizetype k, const QString &text, int zeile)
{
    // texte and zeilen run in step: k is either an existing group or texte.size(), which opens a
    // new one. A larger k would index past the end of zeilen.
    if (k == texte.size()) {
        texte << text;
        zeilen.append(QList<int>());
    }
    QList<int> &nr = zeilen[k];
    if (nr.isEmpty() || nr.last() != zeile)
        nr << zeile;
}

QString Bilanz::Gruppen::liste(const QString &kopf, int zeilenHoechstens) const
{
    if (texte.isEmpty())
        return QString();
    QString text = QLatin1Char('\n') + kopf;
    for (int k = 0; k < texte.size() && k < gezeigt; ++k) {
        const QList<int> &z = zeilen.at(k);
        QStringList nr;
        for (int i = 0; i < z.size() && i < zeilenHoechstens; ++i)
            nr << QString::number(z.at(i));
        QString zahlen = nr.join(QStringLiteral(", "));
        if (z.size() > zeilenHoechstens)
            zahlen += QStringLiteral(" … und %1 weitere").arg(z.size() - zeilenHoechstens);
        // One arg() call fills all three places at once, so a "%2" inside a code is not replaced.
        text += QStringLiteral("\n%1 (%2 %3)")
                    .arg(texte.at(k), z.size() == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen"), zahlen);
    }
    if (texte.size() > gezeigt)
        text += QStringLiteral("\n… und %1 weitere.").arg(texte.size() - gezeigt);
    return text;
}

void Bilanz::fremdesKuerzel(int zeile, const QString &code)
{
    // "the" and "The" are one code.
    qsizetype k = 0;
    while (k < m_fremde.texte.size() && !globalsModule::einKuerzel(m_fremde.texte.at(k), code))
        ++k;
    m_fremde.dazu(k, code, zeile);
}

void Bilanz::nichtUebernommen(int zeile, const QString &was)
{
    const qsizetype k = m_nicht.texte.indexOf(was);
    m_nicht.dazu(k < 0 ? m_nicht.texte.size() : k, was, zeile);
}

void Bilanz::felderDanach(int zeile, const QString &text, int felder, Aufteilung art, int hoechstens)
{
    // The text depends on felder alone, so lines with the same felder gather in one group.
    if (mehrFelder(text, felder, art, hoechstens))
        nichtUebernommen(zeile, QStringLiteral("Felder nach Feld %1").arg(felder));
}

QString Bilanz::meldung(const QString &was) const
{
    const bool zeilen = was == QLatin1String("Zeilen");
    const QString genommen = zeilen && m_uebernommen == 1 ? QStringLiteral("Zeile") : was;
    QString text = QStringLiteral("%1 %2 übernommen").arg(m_uebernommen).arg(genommen);
    // Every code outside the list is named with all its lines; of a field
    // not taken (a class column of every line) the first lines say enough.
    const QString danach = m_fremde.liste(QStringLiteral("Nicht in der %1, daher übergangen:").arg(m_liste),
                                          std::numeric_limits<int>::max())
                           + m_nicht.liste(QStringLiteral("Nicht übernommen:"), 20);
    // The groups in danach do not decide this: a line can be taken and still have a code or field
    // listed.
    if (m_uebersprungen == 0 && m_uebergangen.isEmpty())
        return text + QLatin1Char('.') + danach;
    if (m_uebersprungen > 0)
        text += QStringLiteral(", %1 %2 übersprungen")
                    .arg(m_uebersprungen)
                    .arg(m_uebersprungen == 1 ? QStringLiteral("Zeile") : QStringLiteral("Zeilen"));
    if (!m_uebergangen.isEmpty())
        text += QStringLiteral(", %1 übergangen").arg(m_uebergangen.size());
    text += QLatin1Char(':');
    for (int i = 0; i < m_gruende.size() && i < gezeigt; ++i)
        text += QLatin1Char('\n') + m_gruende.at(i);
    if (m_gruende.size() > gezeigt)
        text += QStringLiteral("\n… und %1 weitere.").arg(m_gruende.size() - gezeigt);
    // Each line passed over is one the user enters by hand: all are named.
    for (const QString &z : m_uebergangen)
        text += QLatin1Char('\n') + z;
    return text + danach;
}

QByteArray daten(const QStringList &zeilen, Zeilenende ende)
{
    QByteArray out = zeilen.join(QLatin1Char('\n')).toUtf8();
    // An empty list stays an empty file; a line end alone would read back as one empty line. "a",
    // "b" give "a\nb", or "a\nb\n" with NachJederZeile, and zeilenVon reads both as two lines.
    if (ende == Zeilenende::NachJederZeile && !zeilen.isEmpty())
        out += '\n';
    return out;
}

QString nichtGeschrieben(const QString &pfad) { return Dateischreiber::meldung(pfad); }

QString schreibe(const QString &pfad, const QStringList &zeilen, Zeilenende ende)
{
    return Dateischreiber::schreibe(pfad, daten(zeilen, ende));
}

} // namespace Textdatei
