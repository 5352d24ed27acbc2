/*
 * Works out what a month sheet shows: the day number of each cell, the marks for weekends, public
 * holidays and school holidays, and the month on display. Holidays travel as date strings and are
 * parsed again by leseDatum where they are used. LeseFerien finds the file, zeilenVon cuts it into
 * lines and ferienTage expands the periods into single days, the form in which marken takes them.
 * Modell keeps the month, the year and the pressed month button, apart from the marks.
 */
#include "tools/Kalender.h"

#include "common/db/Paths.h"
#include "common/text/Dateischreiber.h"
#include "common/text/Textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace Kalender {

bool istWochenende(int zelle)
{
    // Cells run in rows of seven from Sunday (0) to Saturday (6).
    const int spalte = zelle % 7;
    return spalte == 0 || spalte == 6;
}

// Days and months may have one digit, the year needs four. A date that does not exist, such as
// 31.02.2024, comes back invalid, just like text that does not match.
QDate leseDatum(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString kurz(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// Gauss's Easter formula with the constants 24 and 5, which hold for 1900 to 2099. For 2024: a =
// 10, b = 0, c = 1, d = 4, e = 5, and 22 + 4 + 5 = 31 gives 31.03.2024.
QString Ostersonntag(int jahr)
{
    const int a = jahr % 19;
    const int b = jahr % 4;
    const int c = jahr % 7;
    const int d = (19 * a + 24) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 5) % 7;
    if (22 + d + e <= 31)
        return QString::number(22 + d + e) + QStringLiteral(".03.") + QString::number(jahr);
    int t = d + e - 9;
    // The formula's two exceptions: 26 April becomes the 19th, and 25 April the 18th when d is 28
    // and a is above 10.
    if (t == 26)
        t = 19;
    if (t == 25 && d == 28 && a > 10)
        t = 18;
    // April days below 10 get no leading zero, which leseDatum accepts.
    return QString::number(t) + QStringLiteral(".04.") + QString::number(jahr);
}

QString Datumplusx(const QString &datum, int tage)
{
    const QDate d = leseDatum(datum);
    return d.isValid() ? kurz(d.addDays(tage)) : QString();
}

QStringList feiertage(int jahr)
{
    const QString y = QString::number(jahr);
    const QString ostern = Ostersonntag(jahr);
    QStringList liste;
    if (jahr > 1994)
        liste << QStringLiteral("03.10.") + y;
    // Offsets from Easter Sunday: 39 Ascension Day, 1 Easter Monday, -2 Good Friday, 50 Whit
    // Monday. Easter Sunday and Whit Sunday are not listed; marken colours them as weekend cells.
    liste << QStringLiteral("25.12.") + y << QStringLiteral("26.12.") + y << QStringLiteral("01.01.") + y
          << Datumplusx(ostern, 39) << Datumplusx(ostern, 1) << QStringLiteral("01.05.") + y
          << Datumplusx(ostern, -2) << Datumplusx(ostern, 50);
    return liste;
}

Tage tage(int jahr, int monat)
{
    Tage out {};
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid())
        return out;
    const int w = erster.dayOfWeek() % 7 + 1; // 1 = Sunday .. 7 = Saturday
    const int laenge = erster.daysInMonth();
    for (int k = 0; k < Zellen; ++k) {
        // The first of the month lands in cell w - 1. October 2024 starts on a Tuesday: w = 3, so
        // cell 2 gets 1. Cells outside the month get 0.
        const int d = k - w + 2;
        out[std::size_t(k)] = (d >= 1 && d <= laenge) ? d : 0;
    }
    return out;
}

Marken marken(int jahr, int monat, const QStringList &feriendat)
{
    const Tage t = tage(jahr, monat);
    Marken m {};
    for (int k = 0; k < Zellen; ++k)
        if (istWochenende(k))
            m[std::size_t(k)] = Marke::Rosa;
    // The cell of a day of the shown month; -1 for none.
    auto zelle = [&t](int tag) {
        const auto it = std::find(t.cbegin(), t.cend(), tag);
        return it == t.cend() ? -1 : int(it - t.cbegin());
    };
    for (const QString &f : feiertage(jahr)) {
        const QDate d = leseDatum(f);
        if (d.isValid() && d.month() == monat) {
            const int k = zelle(d.day());
            if (k >= 0)
                m[std::size_t(k)] = Marke::Rosa;
        }
    }
    // School holidays second: a public holiday inside them shows "gelb".
    const QString y = QString::number(jahr);
    for (const QString &f : feriendat) {
        if (!f.endsWith(y))
            continue;
        const QDate d = leseDatum(f);
        // Saturdays and Sundays keep Rosa even inside school holidays.
        if (!d.isValid() || d.dayOfWeek() > 5 || d.month() != monat || d.year() != jahr)
            continue;
        const int k = zelle(d.day());
        if (k >= 0)
            m[std::size_t(k)] = Marke::Gelb;
    }
    return m;
}

namespace {

// A UTF-16 file, cut into lines at its line-break code units before
// anything is decoded, so a line that is no UTF-16 (a lone surrogate, an
// odd byte at the end) or holds a NUL costs only itself.
QList<Zeile> utf16Zeilen(const QByteArray &daten, QStringConverter::Encoding e)
{
    const bool le = e == QStringConverter::Utf16LE;
    const auto einheit = [&](qsizetype i) {
        const auto a = uchar(daten.at(i));
        const auto b = uchar(daten.at(i + 1));
        return char16_t(le ? (b << 8) | a : (a << 8) | b);
    };
    const auto zeile = [&](qsizetype von, qsizetype bis) -> Zeile {
        const QByteArray bytes = daten.mid(von, bis - von);
        QStringDecoder decoder(e, QStringDecoder::Flag::Stateless);
        const QString z = decoder(bytes);
        if (bytes.size() % 2 != 0 || decoder.hasError() || !z.isValidUtf16()
            || z.contains(QChar(QChar::ReplacementCharacter)))
            return {{}, QStringLiteral("Zeichen, die kein UTF-16 sind")};
        if (z.contains(QChar(0)))
            return {{}, QStringLiteral("keine reine Textzeile (NUL-Zeichen)")};
        return {z, {}};
    };
    QList<Zeile> out;
    const qsizetype n = daten.size();
    qsizetype anfang = 0;
    for (;;) {
        qsizetype ende = anfang;
        // Steps by whole code units, so a 0x0A byte that is half of another character is no line
        // break.
        while (ende + 1 < n && einheit(ende) != u'\n' && einheit(ende) != u'\r')
            ende += 2;
        // The last line takes everything up to n, including a single leftover byte, which zeile
        // then refuses for its odd length.
        if (ende + 1 >= n) {
            out.push_back(zeile(anfang, n));
            return out;
        }
        out.push_back(zeile(anfang, ende));
        // The bound ende + 3 < n makes sure that the unit after a CR is there in full before it is
        // read.
        const bool crlf = einheit(ende) == u'\r' && ende + 3 < n && einheit(ende + 2) == u'\n';
        anfang = ende + (crlf ? 4 : 2);
    }
}

// A field as a message quotes it: a long one is cut.
QString zitat(const QString &feld)
{
    constexpr int laenge = 40;
    return feld.size() <= laenge ? feld : feld.left(laenge) + QChar(0x2026);
}

} // namespace

QList<Zeile> zeilenVon(const QByteArray &daten)
{
    if (daten.startsWith(QByteArray("\xFF\xFE", 2)))
        return utf16Zeilen(daten.mid(2), QStringConverter::Utf16LE);
    if (daten.startsWith(QByteArray("\xFE\xFF", 2)))
        return utf16Zeilen(daten.mid(2), QStringConverter::Utf16BE);
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray rest = daten.startsWith(bom) ? daten.mid(bom.size()) : daten;
    QList<Zeile> out;
    qsizetype anfang = 0;
    const qsizetype n = rest.size();
    // With <=, a line break at the very end still yields a last empty line, and empty data yields
    // one too; ferienTage passes over both.
    while (anfang <= n) {
        qsizetype ende = anfang;
        while (ende < n && rest.at(ende) != '\n' && rest.at(ende) != '\r')
            ++ende;
        const QByteArray bytes = rest.mid(anfang, ende - anfang);
        if (bytes.contains('\0')) {
            out.push_back({{}, QStringLiteral("keine reine Textzeile (NUL-Zeichen)")});
        } else {
            // Each line decides alone: valid UTF-8 with letters beyond ASCII
            // is UTF-8, anything else Windows Latin 1.
            const Textdatei::Inhalt zeile = Textdatei::dekodiere(bytes, Textdatei::Kodierung::Windows1252, {});
            if (zeile.ok())
                out.push_back({zeile.zeilen.value(0), {}});
            else
                out.push_back({{}, QStringLiteral("Zeichen, die weder UTF-8 noch Windows Latin 1 sind")});
        }
        if (ende >= n)
            break;
        // CR LF counts as one break, so the line numbers in messages stay in step with the file.
        anfang = ende + (rest.at(ende) == '\r' && ende + 1 < n && rest.at(ende + 1) == '\n' ? 2 : 1);
    }
    return out;
}

// Field 2 holds the first day of a period and field 3 the last. A refused line is entered in
// bilanz with its number and the first reason found, and the lines after it are still read. Blank
// lines are passed over without an entry but count in nr.
Ferien ferienTage(const QList<Zeile> &zeilen)
{
    Ferien out;
    auto keinDatum = [](const QString &feld) { return QStringLiteral("„%1“ ist kein Datum").arg(zitat(feld)); };
    for (int i = 0; i < zeilen.size(); ++i) {
        const Zeile &zeile = zeilen.at(i);
        const int nr = i + 1;
        if (!zeile.fehler.isEmpty()) {
            out.bilanz.ueberspringe(nr, zeile.fehler);
            continue;
        }
        if (zeile.text.trimmed().isEmpty())
            continue;
        const QStringList f = Textdatei::felder(zeile.text, 6);
        const QString erster = f.value(2);
        const QString letzter = f.value(3);
        // Empty fields move the later ones up: a date in the first two
        // fields is a day of the period read as a name ("Herbst;;01.10.2024;…").
        const auto vorn = std::find_if(f.cbegin(), f.cbegin() + std::min<qsizetype>(f.size(), 2),
                                       [](const QString &x) { return leseDatum(x).isValid(); });
        if (vorn != f.cbegin() + std::min<qsizetype>(f.size(), 2)) {
            out.bilanz.ueberspringe(nr, QStringLiteral("„%1“ steht vor dem ersten Tag; leere Felder rücken auf, und der "
                                                       "erste Tag gehört ins dritte nicht leere Feld")
                                            .arg(zitat(*vorn)));
            continue;
        }
        if (erster.isEmpty()) {
            out.bilanz.ueberspringe(nr, QStringLiteral("kein erster Tag im dritten Feld"));
            continue;
        }
        const QDate von = leseDatum(erster);
        if (!von.isValid()) {
            out.bilanz.ueberspringe(nr, keinDatum(erster));
            continue;
        }
        const QDate bis = leseDatum(letzter);
        // An empty last day is allowed and leaves bis invalid: the period is then the first day
        // alone.
        if (!letzter.isEmpty() && !bis.isValid()) {
            out.bilanz.ueberspringe(nr, keinDatum(letzter));
            continue;
        }
        if (bis.isValid() && bis < von) {
            out.bilanz.ueberspringe(nr, QStringLiteral("der letzte Tag liegt vor dem ersten"));
            continue;
        }
        out.bilanz.nimm();
        out.tage << erster;
        QDate t = von;
        // At most 60 days follow the first. 01.10.2024 to 03.10.2024 gives three entries: the loop
        // adds the 2nd and the 3rd and ends once t equals bis.
        for (int n = 0; bis.isValid() && t != bis && n < 60; ++n) {
            t = t.addDays(1);
            out.tage << kurz(t);
        }
    }
    return out;
}

Ferien ferienTage(const QStringList &zeilen)
{
    QList<Zeile> z;
    for (const QString &text : zeilen)
        z.push_back({text, {}});
    return ferienTage(z);
}

QString Ferien::meldung() const
{
    if (!unlesbar.isEmpty())
        return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden (%2); der Kalender zeigt keine Schulferien.")
            .arg(QDir::toNativeSeparators(datei), unlesbar);
    if (bilanz.uebersprungen() == 0)
        return {};
    return QStringLiteral("Schulferien aus \"%1\": ").arg(QDir::toNativeSeparators(datei)) + bilanz.meldung();
}

QString ferienDatei()
{
    const QDir prog(Paths::programFolder());
    const QString name = QStringLiteral("Ferien.txt");
    // The first hit wins: the program folder, its Termine folder, then a Termine folder beside the
    // program folder.
    for (const QString &pfad : {prog.filePath(name), prog.filePath(QStringLiteral("Termine/") + name),
                                prog.filePath(QStringLiteral("../Termine/") + name)})
        if (QFileInfo::exists(pfad)) // also what is no file: it is said that it cannot be read
            return QDir::cleanPath(pfad);
    return {};
}

Ferien LeseFerien()
{
    const QString pfad = ferienDatei();
    // Having no file is no error: the result carries no file name and no reason. An unreadable
    // file keeps both, and meldung builds its text from them.
    if (pfad.isEmpty())
        return {};
    QByteArray daten;
    QString warum;
    if (!Dateischreiber::lesen(pfad, daten, &warum).isEmpty()) {
        Ferien f;
        f.datei = pfad;
        f.unlesbar = warum;
        return f;
    }
    Ferien f = ferienTage(zeilenVon(daten));
    f.datei = pfad;
    return f;
}

// ---- Modell ----

Modell::Modell(const QDate &datum)
{
    // An invalid date means today, and a year outside the range moves to the nearest end of it.
    // The day is dropped, since setze stores the first of the month.
    QDate d = datum.isValid() ? datum : QDate::currentDate();
    if (d.year() < ErstesJahr)
        d = QDate(ErstesJahr, 1, 1);
    else if (d.year() > LetztesJahr)
        d = QDate(LetztesJahr, 12, 1);
    m_altMon = d.month() - 1;
    setze(d.year(), d.month());
}

// monat has to be 1 to 12, as it becomes an index unchecked. Day 1 exists in every month, so
// stepping by months never has to shorten the day.
void Modell::setze(int jahr, int monat)
{
    m_datum = QDate(jahr, monat, 1);
    // The display presses the button of the month on display; the handlers
    // release the others.
    m_gedrueckt[std::size_t(monat - 1)] = true;
}

// Takes an index from 0 to 11, where setze takes a month from 1. m_altMon has to follow, because
// monatGeklickt tells the new button from the old one by it.
void Modell::druecke(int i)
{
    m_gedrueckt.fill(false);
    m_gedrueckt[std::size_t(i)] = true;
    m_altMon = i;
}

void Modell::monatGeklickt(int i)
{
    if (i < 0 || i >= 12)
        return;
    // The click toggles its button, then the loop releases all but a newly pressed one. With
    // October shown (m_altMon 9), a click on 11 leaves button 11 pressed and gives month 12. A
    // click on 9 releases it, gemerkt stays -1, and setze presses it again.
    m_gedrueckt[std::size_t(i)] = !m_gedrueckt[std::size_t(i)];
    int monat = this->monat();
    int gemerkt = -1;
    for (int k = 0; k < 12; ++k) {
        if (m_gedrueckt[std::size_t(k)] && k != m_altMon) {
            monat = k + 1;
            gemerkt = k;
        } else {
            m_gedrueckt[std::size_t(k)] = false;
        }
    }
    if (gemerkt >= 0)
        m_altMon = gemerkt;
    setze(jahr(), monat);
}

void Modell::monatZurueck()
{
    // Stops at January of the first year; elsewhere addMonths carries into the year before, from
    // January to December.
    if (jahr() == ErstesJahr && monat() == 1)
        return;
    const QDate d = m_datum.addMonths(-1);
    druecke(d.month() - 1);
    setze(d.year(), d.month());
}

void Modell::monatVor()
{
    if (jahr() == LetztesJahr && monat() == 12)
        return;
    const QDate d = m_datum.addMonths(1);
    druecke(d.month() - 1);
    setze(d.year(), d.month());
}

void Modell::jahrZurueck() { jahrGewaehlt(jahr() - 1); }

void Modell::jahrVor() { jahrGewaehlt(jahr() + 1); }

// The month stays, so its button and m_altMon remain right. A year outside the range is ignored,
// which also stops jahrZurueck and jahrVor at the ends.
void Modell::jahrGewaehlt(int jahr)
{
    if (jahr < ErstesJahr || jahr > LetztesJahr)
        return;
    setze(jahr, monat());
}

} // namespace Kalender
