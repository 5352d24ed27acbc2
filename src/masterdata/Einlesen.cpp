/*
 * Runs an import callback over the lines of a text inside one database transaction, so a failure
 * at a late line also undoes the rows of the earlier ones. Lines without content are skipped here;
 * the others go to the callback, which answers through the shared count.
 */
#include "masterdata/Einlesen.h"

#include "common/db/Db.h"

#include <algorithm>

namespace Einlesen {

namespace {
// Fields of a line looked at.
constexpr int Hoechstens = 10;
} // namespace

std::optional<Textdatei::Bilanz>
jedeZeile(const QStringList &zeilen, int formatFelder,
          const std::function<void(int nummer, const QStringList &felder, Textdatei::Bilanz &bilanz)> &zeile,
          Felder art)
{
    Textdatei::Bilanz bilanz;
    const bool ok = Db::transaction([&] {
        bilanz = {};
        for (int i = 0; i < zeilen.size(); ++i) {
            const QStringList f = art == Felder::Gepackt ? Textdatei::felder(zeilen.at(i), Hoechstens)
                                                         : Textdatei::felderAnIhrenPlaetzen(zeilen.at(i), Hoechstens);
            // all_of is true for an empty list as well, so a line split into no field at all
            // counts as empty.
            if (std::all_of(f.cbegin(), f.cend(), [](const QString &x) { return x.isEmpty(); })) {
                bilanz.ueberspringe(i + 1, QStringLiteral("leere Zeile"));
                continue;
            }
            // The callback's answer is read from the count: 4 before and 5 after means the line
            // was taken, and surplus fields are named just then.
            const int vorher = bilanz.uebernommen();
            zeile(i + 1, f, bilanz);
            if (bilanz.uebernommen() > vorher)
                bilanz.felderDanach(i + 1, zeilen.at(i), formatFelder, art, Hoechstens);
        }
    });
    if (!ok)
        return std::nullopt;
    return bilanz;
}

} // namespace Einlesen
