/*
 * Turns the lines of a choice file into choice rows and course memberships, and choice rows back
 * into lines of the same layout. The import wraps Wahldatei::liesZeilen in one transaction, and
 * its callback hands each student's four slots to WahlenIDaten::ersetzen. The export fetches each
 * row through WahlenIDaten::wahl, so both directions share the slot order Fach1 to Fach4.
 */
#include "choices/WahlenIDatei.h"

#include "choices/Wahldatei.h"
#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"

#include <QDir>

#include <algorithm>

namespace WahlenIDatei {

using WahlenIDaten::Bereich;
using WahlenIDaten::Plaetze;

Importergebnis importiere(const Bereich &b, const QStringList &zeilen)
{
    Importergebnis e;
    e.ok = Db::transaction([&] {
        ProgramSignals::kurseGespeichert(b.jahrgang, b.art);
        e.bilanz = Textdatei::Bilanz(b.art == 7 ? QStringLiteral("Sportliste") : QStringLiteral("Fächerliste"));
        // By position, as the export writes them: an empty slot stays empty
        // and moves no later code up.
        Wahldatei::liesZeilen(
            zeilen, 6, b.jahrgang, {b.faecher, 2}, e.bilanz,
            [](const QStringList &f) { return f.size() < 2 ? QStringLiteral("nur ein Feld") : QString(); },
            [&](qint64 nr, const QStringList &f) {
                // A line "surname;first name;D;;F" gives the slots D, empty, F, empty: value()
                // yields an empty string past the last field, so short lines need no length check.
                Plaetze fach;
                for (int s = 0; s < 4; ++s)
                    fach[s] = f.value(s + 2);
                // Leaves before ersetzen(), so a line with names alone does not wipe the student's
                // row and memberships.
                if (std::all_of(fach.cbegin(), fach.cend(), [](const QString &x) { return x.isEmpty(); }))
                    return QStringLiteral("kein Fachkürzel");
                WahlenIDaten::ersetzen(b, nr, fach);
                return QString();
            });
    });
    return e;
}

QStringList exportZeilen(const Bereich &b, const QList<qint64> &schueler)
{
    return Wahldatei::exportZeilen(schueler, [&](qint64 nr) {
        QStringList felder;
        if (const auto w = WahlenIDaten::wahl(b.jahrgang, b.art, nr))
            for (const QString &f : w->fach)
                felder << f;
        return felder;
    });
}

QString dateiname(const Bereich &b) { return QStringLiteral("Wahlen ") + b.kursArt + QStringLiteral(".txt"); }

QString exportiere(const Bereich &b, const QList<qint64> &schueler, const QString &ordner)
{
    // All lines are read before the file is touched.
    const QStringList zeilen = exportZeilen(b, schueler);
    return Textdatei::schreibe(QDir(ordner).filePath(dateiname(b)), zeilen, Textdatei::Zeilenende::ZwischenDenZeilen);
}

} // namespace WahlenIDatei
