#include "courses/Stundenplan.h"

#include "common/db/Db.h"
#include "common/text/TextUtil.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Stundenplan {

namespace {

const std::array<const char *, Tage> kLesen {"MO", "DI", "MI", "DO", "FR"};
const std::array<const char *, Tage> kSchreiben {"Mo ", "Di ", "Mi ", "Do ", "Fr "};

// Day of an entry from its first two letters, -1 for none.
int tagVon(const QString &eintrag)
{
    const QString kopf = eintrag.left(2).toUpper();
    for (int t = 0; t < Tage; ++t)
        if (kopf == QLatin1String(kLesen[t]))
            return t;
    return -1;
}

// The number at the start of the text (sign and fraction allowed), cut
// toward zero; 0 when the text does not start with one. Leading white
// space is skipped. Bounded so that a long run of digits stays a number.
int zahl(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return 0;
    const double v = std::trunc(m.captured(1).toDouble());
    return int(std::clamp(v, -1000.0, 1000.0));
}

void druecke(Raster &r, int tag, int stunde)
{
    if (stunde >= 0 && stunde < Stunden)
        r.stunde[tag][stunde] = true;
}

} // namespace

Raster parseTimetable(const QString &text)
{
    Raster r;
    std::vector<QString> felder(7);
    int n = 0;
    globalsModule::zerlege(text, QStringLiteral(","), felder, n);
    for (int i = 1; i <= n; ++i) {
        const QString &eintrag = felder[std::size_t(i)];
        const int tag = tagVon(eintrag);
        if (tag < 0)
            continue;
        const QString rest = eintrag.mid(2).trimmed();
        QString stunden = rest;
        QString raum;
        const qsizetype auf = rest.indexOf(QLatin1Char('('));
        if (auf >= 0) {
            stunden = rest.left(auf).trimmed();
            const qsizetype zu = rest.indexOf(QLatin1Char(')'));
            // A ")" before the first "(" closes no room.
            if (zu > auf)
                raum = rest.mid(auf + 1, zu - auf - 1);
        }
        int erste = 0;
        int zweite = -1;
        bool mitZweiter = false;
        qsizetype trenner = stunden.indexOf(QLatin1Char('/'));
        if (trenner < 0)
            trenner = stunden.indexOf(QLatin1Char('-'));
        if (trenner >= 0) {
            erste = zahl(stunden.left(trenner));
            zweite = zahl(stunden.mid(trenner + 1));
            mitZweiter = true;
        } else {
            erste = zahl(stunden);
        }
        r.raum[tag] = raum;
        druecke(r, tag, erste);
        if (mitZweiter) {
            druecke(r, tag, zweite);
            for (int s = erste + 1; s < zweite; ++s)
                druecke(r, tag, s);
        }
    }
    return r;
}

QString buildTimetable(const Raster &raster)
{
    QString text;
    for (int t = 0; t < Tage; ++t) {
        int von = -1;
        int bis = -1;
        for (int s = 0; s < Stunden; ++s)
            if (raster.stunde[t][s]) {
                if (von < 0)
                    von = s;
                bis = s;
            }
        if (von < 0)
            continue;
        QString eintrag = QLatin1String(kSchreiben[t]) + QString::number(von);
        if (bis == von + 1)
            eintrag += QLatin1Char('/') + QString::number(bis);
        else if (bis > von + 1)
            eintrag += QLatin1Char('-') + QString::number(bis);
        const QString raum = raster.raum[t].trimmed();
        if (!raum.isEmpty())
            eintrag += QLatin1Char('(') + raum + QLatin1Char(')');
        text += eintrag + QLatin1Char(',');
    }
    return text;
}

Speicherwerte speicherwerte(const QString &gebaut)
{
    Speicherwerte w;
    w.stuPla = gebaut;
    const qsizetype auf = gebaut.indexOf(QLatin1Char('('));
    if (auf >= 0) {
        const qsizetype zu = gebaut.indexOf(QLatin1Char(')'), auf);
        w.ort = zu < 0 ? gebaut.mid(auf + 1) : gebaut.mid(auf + 1, zu - auf - 1);
    }
    return w;
}

QString lesen(qint64 kursNummer)
{
    QSqlQuery q = Db::exec(QStringLiteral("SELECT StuPla FROM Kurse WHERE KursNummer = ? ORDER BY rowid LIMIT 1"),
                           {kursNummer});
    return Db::next(q) ? q.value(0).toString() : QString();
}

bool schreiben(qint64 kursNummer, const Speicherwerte &werte)
{
    const QVariant zeile = Db::scalar(
        QStringLiteral("SELECT rowid FROM Kurse WHERE KursNummer = ? ORDER BY rowid LIMIT 1"), {kursNummer});
    if (!zeile.isValid())
        return false;
    // Empty values are stored as empty texts, not NULL.
    auto text = [](const QString &s) { return s.isNull() ? QStringLiteral("") : s; };
    // A value that stays the same is not touched, so an unchanged save
    // leaves the row as it was (an empty value stored as NULL too).
    Db::exec(QStringLiteral("UPDATE Kurse SET StuPla = CASE WHEN IFNULL(StuPla, '') = ? THEN StuPla ELSE ? END, "
                            "Ort = CASE WHEN IFNULL(Ort, '') = ? THEN Ort ELSE ? END WHERE rowid = ?"),
             {text(werte.stuPla), text(werte.stuPla), text(werte.ort), text(werte.ort), zeile});
    return true;
}

} // namespace Stundenplan
