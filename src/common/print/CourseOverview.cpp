#include "common/print/CourseOverview.h"

#include "common/print/Drucken.h"
#include "common/text/Lookups.h"
#include "common/text/TextUtil.h"
#include "common/db/globalsModule.h"

#include <QDate>
#include <QPainter>
#include <QSqlQuery>

#include <algorithm>

namespace KursUebersicht {

Masse masseFuer(int fontSize)
{
    Masse m;
    if (fontSize == 10) {
        m.spalten = 4;
        m.zeilenhoehe = 12;
    } else if (fontSize == 9) {
        m.spalten = 5;
        m.zeilenhoehe = 10;
    } else {
        m.spalten = 3;
        m.zeilenhoehe = 14;
    }
    m.spaltenbreite = int(540 / m.spalten - 10);
    return m;
}

QString normalisiere(const QString &code)
{
    if (code.compare(QLatin1String("DSp"), Qt::CaseInsensitive) == 0 || code.isEmpty())
        return code;
    return code.left(1) + code.mid(1).toLower();
}

std::vector<Kurs> lade(const QString &fach)
{
    using namespace globalsModule;
    std::vector<Kurs> kurse;
    QSqlQuery q(WahlenDB);
    q.prepare(QStringLiteral("SELECT KursNummer, FachKuerzel, KursNr, LehrerKuerzel FROM Kurse "
                             "WHERE Jahrgang = ? AND FachKuerzel = ? AND Art = ? ORDER BY rowid"));
    q.addBindValue(Jhrg);
    q.addBindValue(fach);
    q.addBindValue(art);
    if (!q.exec())
        return kurse;
    while (q.next()) {
        Kurs k;
        k.nummer = q.value(0).toLongLong();
        k.label = q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString() + QStringLiteral(" (")
            + q.value(3).toString() + QLatin1Char(')');
        kurse.push_back(k);
    }
    for (Kurs &k : kurse) {
        QSqlQuery m(WahlenDB);
        m.prepare(QStringLiteral("SELECT SchNummer FROM SchKurse WHERE Jahrgang = ? AND KursNummer = ? ORDER BY rowid"));
        m.addBindValue(Jhrg);
        m.addBindValue(k.nummer);
        std::vector<qint64> nummern;
        if (m.exec())
            while (m.next())
                nummern.push_back(m.value(0).toLongLong());
        // Students are printed in the German name order.
        sortiereSchnr(nummern);
        for (qint64 n : nummern)
            k.members << Schuelername2Bl(n);
    }
    return kurse;
}

std::vector<Schritt> plane(const std::vector<Kurs> &kurse, const QString &fach, const QString &jahrgang,
                           const QString &datum, int fontSize, qint64 pageHeight)
{
    const Masse m = masseFuer(fontSize);
    const qint64 H = m.zeilenhoehe;
    const qint64 L = pageHeight / H;
    // Last line a member may use before the column continues on a new page.
    const qint64 letzteZeile = std::max<qint64>(L - 2, 1);
    const qint64 kMindestZeilen = 5;
    std::vector<Schritt> out;
    int seite = 0;
    auto add = [&](Schritt::Art art, qint64 x, qint64 y, const QString &text, qint64 x2 = 0, qint64 breite = 0) {
        Schritt s;
        s.art = art;
        s.x = x;
        s.y = y;
        s.x2 = x2;
        s.breite = breite;
        s.text = text;
        s.seite = seite;
        out.push_back(s);
    };
    auto neueSeite = [&] {
        ++seite;
        add(Schritt::NeueSeite, 0, 0, QString());
    };
    auto y = [&](qint64 line) { return line * H + 20; };

    const qint64 kopf = 20 - H;
    add(Schritt::Text, 20, kopf, QStringLiteral("Kursübersicht - ") + fach);
    add(Schritt::Mitte, 20, kopf, QStringLiteral("Jahrgang ") + jahrgang, 550);
    add(Schritt::Rechts, 550, kopf, QStringLiteral("Stand: ") + datum);

    const int C = m.spalten;
    auto ueberschriften = [&](std::size_t first, qint64 n) {
        for (int j = 1; j <= C; ++j) {
            const qint64 a = m.spaltenAnfang(j), e = m.spaltenEnde(j);
            const std::size_t i = first + std::size_t(j - 1);
            if (i < kurse.size()) {
                const QString &label = kurse[i].label;
                const int klammer = label.indexOf(QLatin1Char('('));
                add(Schritt::Text, a, y(n), klammer < 0 ? label : label.left(klammer));
                if (klammer >= 0)
                    add(Schritt::Rechts, e, y(n), label.mid(klammer));
            }
            add(Schritt::Linie, a, n * H + 22, QString(), e);
        }
    };

    qint64 n = 1;
    for (std::size_t first = 0; first < kurse.size(); first += std::size_t(C)) {
        int most = 0;
        for (int j = 0; j < C && first + std::size_t(j) < kurse.size(); ++j)
            most = std::max(most, int(kurse[first + std::size_t(j)].members.size()));
        const qint64 R = 1 + most;
        // A row taller than any page starts where it is, as long as a few
        // members fit below its heading, and goes on over the next pages.
        const bool zuLang = L < 2 + R;
        if (L < n + 2 + R && !(zuLang && n + 1 + kMindestZeilen <= letzteZeile)) {
            neueSeite();
            n = 0;
        } else {
            n += 1;
        }
        ueberschriften(first, n);
        qint64 zeile = n;
        for (int k = 0; k < most; ++k) {
            ++zeile;
            if (zeile > letzteZeile) {
                // The column goes on at the top of the next page under its
                // heading again.
                neueSeite();
                ueberschriften(first, 0);
                zeile = 1;
            }
            for (int j = 1; j <= C; ++j) {
                const std::size_t i = first + std::size_t(j - 1);
                if (i >= kurse.size() || k >= kurse[i].members.size())
                    continue;
                const QString &label = kurse[i].members.at(k);
                const QString nr = QString::number(k + 1) + QLatin1Char('.');
                const int klammer = label.indexOf(QLatin1Char('('));
                const qint64 a = m.spaltenAnfang(j), e = m.spaltenEnde(j);
                add(Schritt::Passend, a, y(zeile), nr + (klammer < 0 ? label : label.left(klammer)), 0,
                    m.spaltenbreite - 15);
                if (klammer >= 0) {
                    QString klasse = label.mid(klammer + 1);
                    if (klasse.endsWith(QLatin1Char(')')))
                        klasse.chop(1);
                    add(Schritt::Rechts, e, y(zeile), klasse);
                }
            }
        }
        n = zeile + 3;
    }
    return out;
}

} // namespace KursUebersicht

namespace globalsModule {

void KursUeb(QPainter *&g, qint64 pageWidth, qint64 pageHeight, const QString &fach)
{
    using namespace KursUebersicht;
    if (!Drucken::SeiteEinrichten(g, pageWidth, pageHeight))
        return;
    Drucken::Texteigenschaft(g);
    const QString code = normalisiere(fach);
    const std::vector<Kurs> kurse = lade(code);
    if (kurse.empty())
        return;
    const auto schritte = plane(kurse, code, Jhrg, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")),
                                FontSize, pageHeight);
    for (const Schritt &s : schritte) {
        switch (s.art) {
        case Schritt::Text:
            Drucken::drawstring1(g, s.text, s.x, s.y);
            break;
        case Schritt::Rechts:
            Drucken::RightPrinting1(g, s.x, s.y, s.text);
            break;
        case Schritt::Mitte:
            Drucken::CntrPrinting1(g, s.x, s.x2, s.y, s.text);
            break;
        case Schritt::Linie:
            Drucken::drawline1(g, s.x, s.y, s.x2, s.y);
            break;
        case Schritt::Passend:
            Drucken::SpacePrinting1(g, s.x, s.y, s.breite, s.text);
            break;
        case Schritt::NeueSeite:
            Drucken::neueSeite(g, pageWidth, pageHeight);
            break;
        }
    }
}

} // namespace globalsModule
