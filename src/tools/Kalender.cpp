#include "tools/Kalender.h"

#include "common/db/Paths.h"
#include "common/text/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Kalender {

bool istWochenende(int zelle)
{
    const int spalte = zelle % 7;
    return spalte == 0 || spalte == 6;
}

QDate leseDatum(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

QString kurz(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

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
    if (t == 26)
        t = 19;
    if (t == 25 && d == 28 && a > 10)
        t = 18;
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
        if (!d.isValid() || d.dayOfWeek() > 5 || d.month() != monat || d.year() != jahr)
            continue;
        const int k = zelle(d.day());
        if (k >= 0)
            m[std::size_t(k)] = Marke::Gelb;
    }
    return m;
}

QStringList ferienTage(const QStringList &zeilen)
{
    QStringList out;
    for (const QString &zeile : zeilen) {
        const QStringList f = Textdatei::felder(zeile, 6);
        const QString erster = f.value(2);
        const QString letzter = f.value(3);
        const QDate von = leseDatum(erster);
        if (!von.isValid())
            continue;
        out << erster;
        const QDate bis = leseDatum(letzter);
        if (!bis.isValid() || bis < von)
            continue;
        QDate t = von;
        for (int n = 0; t != bis && n < 60; ++n) {
            t = t.addDays(1);
            out << kurz(t);
        }
    }
    return out;
}

QString ferienDatei()
{
    const QDir prog(Paths::programFolder());
    const QString name = QStringLiteral("Ferien.txt");
    for (const QString &pfad : {prog.filePath(name), prog.filePath(QStringLiteral("Termine/") + name),
                                prog.filePath(QStringLiteral("../Termine/") + name)})
        if (QFileInfo(pfad).isFile())
            return QDir::cleanPath(pfad);
    return {};
}

QStringList LeseFerien()
{
    const QString pfad = ferienDatei();
    if (pfad.isEmpty())
        return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    const QByteArray daten = datei.readAll();
    const QString name = QFileInfo(pfad).fileName();
    Textdatei::Inhalt inhalt = Textdatei::dekodiere(daten, Textdatei::Kodierung::Utf8, name);
    if (!inhalt.ok())
        inhalt = Textdatei::dekodiere(daten, Textdatei::Kodierung::Windows1252, name);
    return inhalt.ok() ? ferienTage(inhalt.zeilen) : QStringList();
}

// ---- Modell ----

Modell::Modell(const QDate &datum)
{
    QDate d = datum.isValid() ? datum : QDate::currentDate();
    if (d.year() < ErstesJahr)
        d = QDate(ErstesJahr, 1, 1);
    else if (d.year() > LetztesJahr)
        d = QDate(LetztesJahr, 12, 1);
    m_altMon = d.month() - 1;
    setze(d.year(), d.month());
}

void Modell::setze(int jahr, int monat)
{
    m_datum = QDate(jahr, monat, 1);
    // The display presses the button of the month on display; the handlers
    // release the others.
    m_gedrueckt[std::size_t(monat - 1)] = true;
}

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

void Modell::jahrGewaehlt(int jahr)
{
    if (jahr < ErstesJahr || jahr > LetztesJahr)
        return;
    setze(jahr, monat());
}

} // namespace Kalender
