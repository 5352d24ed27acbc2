/*
 * Connects the shared line reader and writer of Wahldatei with the stored choices of WahlenADaten.
 * The import supplies a form check and a store step as lambdas and runs them in one transaction;
 * the export collects all lines and then writes them to a file named after the area.
 */
#include "choices/WahlenADatei.h"

#include "choices/Wahldatei.h"
#include "choices/WahlenADaten.h"
#include "common/db/Db.h"

#include <QDir>

namespace WahlenADatei {

Importergebnis importiere(const QString &jahrgang, int area, const QStringList &codes, const QStringList &zeilen)
{
    Importergebnis e;
    e.ok = Db::transaction([&] {
        // The tally lives in the result, so the caller can read it even if ok is false.
        e.bilanz = Textdatei::Bilanz();
        // Three fields are cut and the code check starts at index 2, after the names. The form
        // check reports the first gap it meets: ;Vorname;De is refused for its missing surname.
        Wahldatei::liesZeilen(
            zeilen, 3, jahrgang, {codes, 2}, e.bilanz,
            [](const QStringList &f) {
                // A line without ";" is one field: not a name without a first name.
                return f.size() < 2           ? QStringLiteral("zu wenige Felder (erwartet: Name;Vorname;Fachkürzel)")
                       : f.value(0).isEmpty() ? QStringLiteral("kein Name")
                       : f.value(1).isEmpty() ? QStringLiteral("kein Vorname")
                       : f.value(2).isEmpty() ? QStringLiteral("kein Fachkürzel")
                                              : QString();
            },
            [&](qint64 nr, const QStringList &f) {
                // Joins the import's transaction: a failure undoes every line.
                if (!WahlenADaten::Wahleintrag(jahrgang, nr, f.value(2), area))
                    throw Db::Cancelled();
                // An empty reason tells liesZeilen to count the line as taken.
                return QString();
            });
    });
    return e;
}

QStringList exportZeilen(const QString &jahrgang, int area, const QList<qint64> &schueler)
{
    return Wahldatei::exportZeilen(schueler, [&](qint64 nr) {
        const auto fach = WahlenADaten::wahl(jahrgang, area, nr);
        // A student without a row gets no third field, one with a cleared choice gets an empty
        // one.
        return fach ? QStringList {*fach} : QStringList {};
    });
}

QString dateiname(int area)
{
    // Any area other than A1 gets the A2 name.
    return QStringLiteral("Wahlen ") + (area == WahlenADaten::A1 ? QStringLiteral("A1") : QStringLiteral("A2"))
           + QStringLiteral(".txt");
}

QString exportiere(const QString &jahrgang, int area, const QList<qint64> &schueler, const QString &ordner)
{
    // All lines are read before the file is touched.
    const QStringList zeilen = exportZeilen(jahrgang, area, schueler);
    return Textdatei::schreibe(QDir(ordner).filePath(dateiname(area)), zeilen, Textdatei::Zeilenende::NachJederZeile);
}

} // namespace WahlenADatei
