/*
 * Counts from the stored choices how many students want a subject, and works out the average
 * course size. bereich decides which choice table an area uses, and zaehlen branches on that
 * table; an area without one runs no query and gives zeros.
 */
#include "courses/Wahlzahlen.h"

#include "common/db/Db.h"
#include "common/membership/KurseSchueler.h"

#include <QSet>
#include <QSqlQuery>

#include <cmath>

namespace Wahlzahlen {

Bereich bereich(int area)
{
    switch (area) {
    case 1:
        return {QStringLiteral("SchWahl_I"), QStringLiteral("WP12")};
    case 2:
        return {QStringLiteral("SchWahl_I"), QStringLiteral("WP34")};
    case 3:
    case 6:
        return {QStringLiteral("SchWahl_II"), QStringLiteral("K")};
    case 7:
        return {QStringLiteral("SchWahl_I"), QStringLiteral("S")};
    default:
        return {};
    }
}

Zahlen zaehlen(const QString &jahrgang, int area, const QString &fach, const QString &kursArt)
{
    Zahlen z;
    const QString tabelle = bereich(area).tabelle;
    // Compared here and not in the SQL, so that umlauts are folded too; SQLite's own case folding
    // covers ASCII only.
    auto gleich = [&fach](const QVariant &v) { return v.toString().compare(fach, Qt::CaseInsensitive) == 0; };
    QSet<qint64> gezaehlt;
    if (tabelle == QLatin1String("SchWahl_I")) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Fach1, Fach2, Fach3, Fach4 FROM SchWahl_I WHERE Jahrgang = ? AND Art = ? "
                                              "AND SchNummer IN (SELECT SchNummer FROM Schueler WHERE Jahrgang = ?) ORDER BY rowid"),
                               {jahrgang, area, jahrgang});
        int *zaehler[] = {&z.erst, &z.zweit, &z.ersatz1, &z.ersatz2};
        while (Db::next(q)) {
            // A student's first choice row of the area is his choice.
            const qint64 sch = q.value(0).toLongLong();
            if (gezaehlt.contains(sch))
                continue;
            // Marked before the slots are looked at: if the first row does not name the subject, a
            // later row of the same student must not count either.
            gezaehlt.insert(sch);
            // Slot 0 to 3 matches the order of the counters. Leaving at the first hit keeps gesamt
            // the sum of the four, even when a row names the subject twice.
            for (int slot = 0; slot < 4; ++slot)
                if (gleich(q.value(1 + slot))) {
                    ++*zaehler[slot];
                    ++z.gesamt;
                    break;
                }
        }
    } else if (tabelle == QLatin1String("SchWahl_II")) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT SchNummer, Fach, Kursart FROM SchWahl_II WHERE Jahrgang = ? AND Art = ? "
                                              "AND SchNummer IN (SELECT SchNummer FROM Schueler WHERE Jahrgang = ?)"),
                               {jahrgang, QString::number(area), jahrgang});
        while (Db::next(q))
            if (gleich(q.value(1)) && KurseSchueler::oberstufenKursArt(q.value(2).toString(), area) == kursArt)
                gezaehlt.insert(q.value(0).toLongLong());
        // The set holds student numbers, so two matching rows of one student count as one.
        z.erst = z.gesamt = int(gezaehlt.size());
    }
    return z;
}

QString schnitt(int schueler, int kurse)
{
    if (kurse <= 0)
        return QString();
    // 25 students in 2 courses are 12.5 and show as 13.
    return QString::number(qint64(std::floor(double(schueler) / kurse + 0.5)));
}

} // namespace Wahlzahlen
