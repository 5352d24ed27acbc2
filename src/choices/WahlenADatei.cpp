#include "choices/WahlenADatei.h"

#include "choices/WahlenADaten.h"
#include "common/db/Db.h"
#include "common/text/Lookups.h"

#include <QDir>
#include <QSqlQuery>

#include <algorithm>

namespace WahlenADatei {

Importergebnis importiere(const QString &jahrgang, int area, const QStringList &zeilen)
{
    Importergebnis e;
    e.ok = Db::transaction([&] {
        e.bilanz = Textdatei::Bilanz();
        for (int i = 0; i < zeilen.size(); ++i) {
            const QStringList f = Textdatei::felderAnIhrenPlaetzen(zeilen.at(i), 3);
            if (std::all_of(f.cbegin(), f.cend(), [](const QString &x) { return x.isEmpty(); }))
                continue;
            const QString name = f.value(0), vorname = f.value(1), code = f.value(2);
            if (name.isEmpty() || vorname.isEmpty() || code.isEmpty()) {
                e.bilanz.ueberspringe(i + 1, name.isEmpty()      ? QStringLiteral("kein Name")
                                             : vorname.isEmpty() ? QStringLiteral("kein Vorname")
                                                                 : QStringLiteral("kein Fachkürzel"));
                continue;
            }
            const qint64 nr = globalsModule::SucheSch(jahrgang, name, vorname);
            if (nr == 0) {
                e.bilanz.ueberspringe(i + 1, QStringLiteral("Schüler/in ") + name + QStringLiteral(", ") + vorname
                                                 + QStringLiteral(" nicht im Jahrgang ") + jahrgang);
                continue;
            }
            // Joins the import's transaction: a failure undoes every line.
            if (!WahlenADaten::Wahleintrag(jahrgang, nr, code, area))
                throw Db::Cancelled();
            e.bilanz.nimm();
        }
    });
    return e;
}

QStringList exportZeilen(const QString &jahrgang, int area, const QList<qint64> &schueler)
{
    QStringList out;
    for (const qint64 nr : schueler) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ? ORDER BY rowid LIMIT 1"),
                               {nr});
        if (!Db::next(q)) {
            out << QString();
            continue;
        }
        QString zeile = q.value(0).toString() + QLatin1Char(';') + q.value(1).toString();
        if (const auto fach = WahlenADaten::wahl(jahrgang, area, nr))
            zeile += QLatin1Char(';') + *fach;
        out << zeile;
    }
    return out;
}

QString dateiname(int area)
{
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
