/*
 * Turns the timetable text of a course into a grid and back, and loads and stores the course's
 * row. On opening, formular reads the row, werte takes the stored text out of it and
 * parseTimetable makes the grid. On a save, speicherwerte compares the edited grid with the one
 * read and picks the values that schreiben puts over the loaded form. The grid as read and the
 * stored values must be kept until then, since an unchanged grid gives back the stored values and
 * not a rebuilt text.
 */
#include "courses/Stundenplan.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Stundenplan {

namespace {

// Both tables are indexed by the day of Raster, Monday at 0, and must keep the same order: reading
// finds the index in this one, building writes the word at that index of the other.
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
// toward zero; none when the text does not start with one. Leading white
// space is skipped. Bounded so that a long run of digits stays a number.
std::optional<int> zahlAmAnfang(const QString &text)
{
    // Built once and kept for later calls. "3.9" gives 3, ".5" gives 0 and "4a" gives 4, while
    // "a4" has no number at its start.
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double v = std::trunc(m.captured(1).toDouble());
    // The clamp comes before the cast because casting a double beyond the range of int is
    // undefined. 1000 still lies outside the grid, so a run of twenty digits fails the period
    // check later.
    return int(std::clamp(v, -1000.0, 1000.0));
}

// Both texts go into one call of arg, so a typed entry that itself contains "%2" is not filled in
// a second time.
QString angabe(const QString &eintrag, const QString &grund) { return QStringLiteral("„%1“ (%2)").arg(eintrag, grund); }
// The reasons are UTF-8 literals with umlauts and German quotes, which a Latin-1 conversion would
// garble.
QString angabe(const QString &eintrag, const char *grund) { return angabe(eintrag, QString::fromUtf8(grund)); }

} // namespace

Raster parseTimetable(const QString &text, QStringList *nichtGelesen)
{
    Raster r;
    QStringList aus;
    const QStringList felder = text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const QString eintrag = felder.at(i).trimmed();
        if (eintrag.isEmpty())
            continue;
        // The position counts empty fields too: in "Mo 1,,,,,,Di 2" Tuesday stands at index 6 and
        // is listed. Blank fields are skipped before this check, so the comma that ends a sixth
        // entry adds no message.
        if (i >= 6) {
            aus << angabe(eintrag, "nach dem sechsten Eintrag");
            continue;
        }
        const int tag = tagVon(eintrag);
        if (tag < 0) {
            aus << angabe(eintrag, "kein Wochentag");
            continue;
        }
        const QString rest = eintrag.mid(2).trimmed();
        QString stunden = rest;
        QString raum;
        // A broken room does not drop the entry: "Mo 1(Halle" still presses period 1, leaves the
        // room empty and is listed at the end of the pass.
        const char *raumFehler = nullptr;
        const qsizetype auf = rest.indexOf(QLatin1Char('('));
        if (auf >= 0) {
            stunden = rest.left(auf).trimmed();
            const qsizetype zu = rest.indexOf(QLatin1Char(')'));
            // A ")" before the first "(" closes no room.
            if (zu > auf)
                raum = rest.mid(auf + 1, zu - auf - 1);
            else
                raumFehler = zu < 0 ? "Raum ohne schließende Klammer" : "„)“ vor „(“";
        }
        int erste = 0;
        int zweite = 0;
        // The slash is looked for first so that a minus before it stays a sign: "-5/20" splits
        // into -5 and 20 and fails the range check.
        qsizetype trenner = stunden.indexOf(QLatin1Char('/'));
        if (trenner < 0)
            trenner = stunden.indexOf(QLatin1Char('-'));
        if (trenner >= 0) {
            // A span names both its ends: "Mo -3" is no span from period 0.
            const std::optional<int> von = zahlAmAnfang(stunden.left(trenner));
            const std::optional<int> bis = zahlAmAnfang(stunden.mid(trenner + 1));
            if (!von || !bis) {
                aus << angabe(eintrag, QStringLiteral("keine Stunde %1 „%2“").arg(von ? QStringLiteral("nach") : QStringLiteral("vor"),
                                                                                    stunden.at(trenner)));
                continue;
            }
            erste = *von;
            zweite = *bis;
        } else {
            // A day without a number is period 0.
            erste = zweite = zahlAmAnfang(stunden).value_or(0);
        }
        // Built again, a span the grid cannot hold would become another one.
        if (std::min(erste, zweite) < 0 || std::max(erste, zweite) >= Stunden) {
            aus << angabe(eintrag, "Stunde außerhalb von 0 bis 14");
            continue;
        }
        if (zweite < erste) {
            aus << angabe(eintrag, "Stunden rückwärts");
            continue;
        }
        // The grid is touched only from here on, so an entry refused above leaves its day as it
        // was. Periods of two entries for the same day add up.
        r.raum[tag] = raum;
        for (int s = erste; s <= zweite; ++s)
            r.stunde[tag][s] = true;
        if (raumFehler)
            aus << angabe(eintrag, raumFehler);
    }
    // The caller's list is replaced, not extended, so it ends up empty when everything was read.
    if (nichtGelesen)
        *nichtGelesen = aus;
    return r;
}

QString nichtImRaster(const QStringList &nichtGelesen)
{
    if (nichtGelesen.isEmpty())
        return {};
    return QStringLiteral("Das Raster kann diese Angaben des Stundenplans nicht zeigen:\n") + nichtGelesen.join(QLatin1Char('\n'))
        + QStringLiteral("\nWird nichts geändert, bleibt der Stundenplan beim Sichern, wie er ist; "
                         "nach einer Änderung entfallen diese Angaben.");
}

// A day is written as one span, which fills gaps: periods 1 and 3 pressed give "1-3", and that
// reads back as 1, 2 and 3. Two neighbours such as 1 and 2 give "1/2".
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
        // A day without a pressed period writes nothing, even when its room field holds text.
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

// The grids are compared, not the texts, so gelesen must be the grid parsed from
// gespeichert.stuPla. "mo 1-2" and "Mo 1/2," give equal grids, and the stored spelling stays until
// a period or room is altered.
Speicherwerte speicherwerte(const Raster &raster, const Raster &gelesen, const Speicherwerte &gespeichert)
{
    if (raster == gelesen)
        return gespeichert;
    Speicherwerte w = speicherwerte(buildTimetable(raster));
    // The place follows a room the user typed in the grid; periods alone
    // leave the stored one (typed in the sports window, say) as it is.
    if (raster.raum == gelesen.raum || w.ort.isEmpty())
        w.ort = gespeichert.ort;
    return w;
}

Db::Formular formular(qint64 kursNummer)
{
    // This query only finds the name used in messages; a key without a row is named by its number,
    // as in "Nr. 17".
    QSqlQuery q = Db::exec(QStringLiteral("SELECT FachKuerzel, KursNr FROM Kurse WHERE KursNummer = ? ORDER BY rowid LIMIT 1"),
                           {kursNummer});
    const QString name = Db::next(q) ? q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString()
                                     : QStringLiteral("Nr. ") + QString::number(kursNummer);
    // StuPla and Ort are the columns schreiben replaces. The other three are loaded for kursname
    // and for the year group that the save signal carries.
    return Db::Formular(QStringLiteral("der Kurs ") + name, QStringLiteral("Kurse"), QStringLiteral("KursNummer = ?"),
                        {kursNummer},
                        {{QStringLiteral("StuPla"), QStringLiteral("Stundenplan")},
                         {QStringLiteral("Ort"), QStringLiteral("Ort")},
                         {QStringLiteral("FachKuerzel"), QStringLiteral("Kürzel")},
                         {QStringLiteral("KursNr"), QStringLiteral("Kursnummer")},
                         {QStringLiteral("Jahrgang"), QStringLiteral("Jahrgang")}});
}

Speicherwerte werte(const Db::Formular &kurs)
{
    if (!kurs.gefunden())
        return {};
    return {kurs.text(QStringLiteral("StuPla")), kurs.text(QStringLiteral("Ort"))};
}

QString kursname(const Db::Formular &kurs)
{
    if (!kurs.gefunden())
        return {};
    return kurs.text(QStringLiteral("FachKuerzel")) + QLatin1Char(' ') + kurs.text(QStringLiteral("KursNr"));
}

bool schreiben(const Db::Formular &kurs, const Speicherwerte &werte)
{
    const bool geschrieben =
        kurs.schreiben({{QStringLiteral("StuPla"), werte.stuPla}, {QStringLiteral("Ort"), werte.ort}}) > 0;
    if (geschrieben)
        ProgramSignals::kurseGespeichert(kurs.text(QStringLiteral("Jahrgang")), 7);
    return geschrieben;
}

// The extern declaration in the header gives this constant external linkage, which a const at
// namespace scope would otherwise lack.
const QString NichtGelesen = QStringLiteral(
    "Der Stundenplan dieses Kurses konnte beim Öffnen nicht gelesen werden. Gesichert wird nichts, damit der "
    "gespeicherte Stundenplan nicht verloren geht. Bitte das Fenster schließen und neu öffnen.");

} // namespace Stundenplan
