#include "choices/WahlenIDatei.h"

#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/text/Lookups.h"

#include <QDir>
#include <QSqlQuery>

#include <algorithm>

namespace WahlenIDatei {

using WahlenIDaten::Bereich;
using WahlenIDaten::Plaetze;

Importergebnis importiere(const Bereich &b, const QStringList &zeilen)
{
    Importergebnis e;
    e.ok = Db::transaction([&] {
        e.bilanz = Textdatei::Bilanz();
        for (int i = 0; i < zeilen.size(); ++i) {
            // By position, as the export writes them: an empty slot stays
            // empty and moves no later code up.
            const QStringList f = Textdatei::felderAnIhrenPlaetzen(zeilen.at(i), 6);
            if (std::all_of(f.cbegin(), f.cend(), [](const QString &x) { return x.isEmpty(); }))
                continue;
            if (f.size() < 2) {
                e.bilanz.ueberspringe(i + 1, QStringLiteral("nur ein Feld"));
                continue;
            }
            const qint64 nr = globalsModule::SucheSch(b.jahrgang, f.at(0), f.at(1));
            if (nr == 0) {
                e.bilanz.ueberspringe(i + 1, QStringLiteral("Schüler/in ") + f.at(0) + QStringLiteral(", ") + f.at(1)
                                                 + QStringLiteral(" nicht im Jahrgang ") + b.jahrgang);
                continue;
            }
            Plaetze fach;
            for (int s = 0; s < 4; ++s)
                fach[s] = f.value(s + 2);
            if (std::all_of(fach.cbegin(), fach.cend(), [](const QString &x) { return x.isEmpty(); })) {
                e.bilanz.ueberspringe(i + 1, QStringLiteral("kein Fachkürzel"));
                continue;
            }
            WahlenIDaten::ersetzen(b, nr, fach);
            e.bilanz.nimm();
        }
    });
    return e;
}

QStringList exportZeilen(const Bereich &b, const QList<qint64> &schueler)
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
        if (const auto w = WahlenIDaten::wahl(b.jahrgang, b.art, nr))
            for (const QString &f : w->fach)
                zeile += QLatin1Char(';') + f;
        out << zeile;
    }
    return out;
}

QString dateiname(const Bereich &b) { return QStringLiteral("Wahlen ") + b.kursArt + QStringLiteral(".txt"); }

QString exportiere(const Bereich &b, const QList<qint64> &schueler, const QString &ordner)
{
    // All lines are read before the file is touched.
    const QStringList zeilen = exportZeilen(b, schueler);
    return Textdatei::schreibe(QDir(ordner).filePath(dateiname(b)), zeilen, Textdatei::Zeilenende::ZwischenDenZeilen);
}

} // namespace WahlenIDatei
