/*
 * Reads one row of Jahrgaenge and spreads it over the program-wide variables: first the stage and
 * its flags, then eight subject lists, each split into its area. The database is read into local
 * variables before the first global is written, so a failed read leaves the previous state whole.
 * Warnings follow while the lists are being set and do not stop the loading.
 */
#include "common/membership/FaecherEinrichten.h"

#include "common/db/Db.h"
#include "common/dialogs/Dialogs.h"
#include "common/text/TextUtil.h"
#include "common/db/globalsModule.h"

#include <QSqlQuery>

namespace globalsModule {

namespace {

// Ties a list column to the global text it fills and the area it is split into.
struct Liste {
    const char *spalte;
    QString *text;
    int area;
    QString doppelt; // message for two equal codes; empty: not tested
};

bool istZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

bool FaecherEinrichten(const QString &jahrgang)
{
    // The order must match the columns after Stufe in the SELECT below: entry l takes texte[l],
    // the column l + 1 of the row.
    const Liste listen[] = {
        {"JahrgFaecher", &Fachfolge, 3, QStringLiteral("Identische Fachkürzel %1 in den Fächern: Bitte löschen.")},
        {"JahrgWP12", &Fachfolge1, 1, QStringLiteral("Identische Fachkürzel in WP1/2: Bitte löschen.")},
        {"JahrgWP34", &Fachfolge2, 2, QStringLiteral("Identische Fachkürzel in WP3/4: Bitte löschen.")},
        {"JahrgProfile", &Profilfolge, 8, QStringLiteral("Identische Profilkürzel: Bitte löschen.")},
        {"JahrgSport", &FachfolgeSport, 7, QStringLiteral("Identische Fachkürzel in Sport: Bitte löschen.")},
        {"JahrgVS", &FachfolgeVS, 6, QString()},
        {"JahrgWPA1", &FachfolgeA1, 4, QStringLiteral("Identische Fachkürzel in WP4: Bitte löschen.")},
        {"JahrgWPA2", &FachfolgeA2, 5, QStringLiteral("Identische Fachkürzel in Bereich A: Bitte löschen.")},
    };

    QString stufe;
    QStringList texte;
    try {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Stufe, JahrgFaecher, JahrgWP12, JahrgWP34, JahrgProfile, JahrgSport, JahrgVS, "
                                              "JahrgWPA1, JahrgWPA2 FROM Jahrgaenge WHERE Jahrgang = ? ORDER BY rowid LIMIT 1"),
                               {jahrgang});
        if (!q.next())
            return false;
        stufe = q.value(0).toString();
        for (int i = 1; i <= 8; ++i)
            texte << q.value(i).toString();
    } catch (const Db::Error &) {
        return false; // the previous year group stays in place
    }

    // The stage "10" gives Stufe "10" and SEKI true; one starting with "Vo" sets vorstuf and art
    // 6, one starting with "St" art 3. For other stages art keeps its value.
    Stufe = stufe.left(2);
    SEKI = !stufe.isEmpty() && istZiffer(stufe.at(0));
    vorstuf = false;
    if (stufe.left(2).compare(QLatin1String("Vo"), Qt::CaseInsensitive) == 0) {
        vorstuf = true;
        art = 6;
    } else if (stufe.left(2).compare(QLatin1String("St"), Qt::CaseInsensitive) == 0) {
        SEKI = false;
        art = 3;
    }

    if (SEKI) {
        bool hatKlassen = false;
        try {
            hatKlassen = Db::scalar(QStringLiteral("SELECT 1 FROM Klassen WHERE Jahrgang = ? LIMIT 1"), {jahrgang}).isValid();
        } catch (const Db::Error &) {
        }
        if (!hatKlassen)
            MsgBox(QStringLiteral("Die Klassen müssen noch eingerichtet werden."));
    }

    for (int l = 0; l < 8; ++l) {
        const Liste &liste = listen[l];
        *liste.text = texte.at(l);
        zerlegeFolge(*liste.text, QStringLiteral(","), liste.area);
        // The split has to come first: it sets the area's count and the codes that Faechernam
        // reads, numbered from 1.
        const int n = FaecherAnz[liste.area];
        if (!liste.doppelt.isEmpty()) {
            // Each pair is compared once, so three equal codes give three messages.
            for (int i = 1; i < n; ++i)
                for (int j = i + 1; j <= n; ++j)
                    if (Faechernam(liste.area, i).compare(Faechernam(liste.area, j), Qt::CaseInsensitive) == 0)
                        MsgBox(liste.area == 3 ? liste.doppelt.arg(Faechernam(liste.area, i)) : liste.doppelt);
        }
        if (liste.area == 4 && n > 4)
            MsgBox(QStringLiteral("Es sind zu viele Fächer im WP-Bereich A1. Höchstens 4 Fächer sind möglich."));
        if (liste.area == 5 && n > 4)
            MsgBox(QStringLiteral("Es sind zu viele Fächer im Bereich A2. Höchstens 4 Fächer sind möglich."));
    }
    return true;
}

} // namespace globalsModule
