/*
 * Reads and writes the line format that several choice files share, leaving to the caller what a
 * choice means. liesZeilen takes each line through a fixed chain: the caller's form check, the
 * student search, the code check and the caller's store step, where the first refusal ends the
 * line. exportZeilen goes the other way and asks the caller for the fields after the name.
 */
#include "choices/Wahldatei.h"

#include "common/db/Db.h"
#include "common/text/Lookups.h"
#include "common/text/Namenssuche.h"
#include "common/text/TextUtil.h"

#include <QSqlQuery>

#include <algorithm>

namespace Wahldatei {

// The loop goes on after a foreign code so that each one is named, but the line is counted as
// skipped only once. On false, f may already be partly respelled and should not be stored.
bool inDieListe(QStringList &f, const Codes &codes, int zeile, Textdatei::Bilanz &bilanz)
{
    bool fremd = false;
    for (int k = codes.ab; k < f.size(); ++k) {
        // An empty field is no foreign code and keeps its place, so a later choice does not move
        // up.
        if (f.at(k).isEmpty())
            continue;
        const QString code = globalsModule::kuerzelInListe(codes.liste, f.at(k));
        if (code.isEmpty()) {
            bilanz.fremdesKuerzel(zeile, f.at(k));
            fremd = true;
        } else {
            f[k] = code;
        }
    }
    if (fremd)
        bilanz.ueberspringeFremde();
    return !fremd;
}

void liesZeilen(const QStringList &zeilen, int felder, const QString &jahrgang, const Codes &codes,
                Textdatei::Bilanz &bilanz, const std::function<QString(const QStringList &)> &pruefe,
                const std::function<QString(qint64, const QStringList &)> &nimm)
{
    for (int i = 0; i < zeilen.size(); ++i) {
        QStringList f = Textdatei::felderAnIhrenPlaetzen(zeilen.at(i), felder);
        // Also catches lines made of separators only, such as ;; with nothing between them.
        if (std::all_of(f.cbegin(), f.cend(), [](const QString &x) { return x.isEmpty(); }))
            continue;
        // Runs before the student search, so a malformed line gets its own reason instead of being
        // reported as an unknown student.
        if (const QString grund = pruefe(f); !grund.isEmpty()) {
            bilanz.ueberspringe(i + 1, grund);
            continue;
        }
        const qint64 nr = Namenssuche::fuerZeile(jahrgang, f.value(0), f.value(1), i + 1, bilanz,
                                                 QStringLiteral("Schüler/in ") + f.value(0) + QStringLiteral(", ")
                                                     + f.value(1) + QStringLiteral(" nicht im Jahrgang ") + jahrgang);
        if (nr == 0)
            continue;
        if (!inDieListe(f, codes, i + 1, bilanz))
            continue;
        // The store step sees the codes in the list's spelling. Its answer decides between skipped
        // and taken, so a line is not counted as both.
        if (const QString grund = nimm(nr, f); !grund.isEmpty()) {
            bilanz.ueberspringe(i + 1, grund);
        } else {
            bilanz.nimm();
            bilanz.felderDanach(i + 1, zeilen.at(i), felder, Textdatei::Aufteilung::AnIhrenPlaetzen);
        }
    }
}

QStringList exportZeilen(const QList<qint64> &schueler, const std::function<QStringList(qint64)> &wahl)
{
    QStringList out;
    for (const qint64 nr : schueler) {
        QSqlQuery q = Db::exec(QStringLiteral("SELECT Name, Vorname FROM Schueler WHERE SchNummer = ? ORDER BY rowid LIMIT 1"),
                               {nr});
        if (!Db::next(q)) {
            // The empty line holds the place, so that output line and student number keep the same
            // index.
            out << QString();
            continue;
        }
        QString zeile = q.value(0).toString() + QLatin1Char(';') + q.value(1).toString();
        // No fields from wahl leave Name;Vorname without a closing separator; one empty field
        // gives Name;Vorname; instead.
        for (const QString &feld : wahl(nr))
            zeile += QLatin1Char(';') + feld;
        out << zeile;
    }
    return out;
}

} // namespace Wahldatei
