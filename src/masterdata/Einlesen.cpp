#include "masterdata/Einlesen.h"

#include "common/db/Db.h"

namespace Einlesen {

std::optional<Textdatei::Bilanz>
jedeZeile(const QStringList &zeilen,
          const std::function<void(int nummer, const QStringList &felder, Textdatei::Bilanz &bilanz)> &zeile)
{
    Textdatei::Bilanz bilanz;
    const bool ok = Db::transaction([&] {
        bilanz = {};
        for (int i = 0; i < zeilen.size(); ++i) {
            const QStringList f = Textdatei::felder(zeilen.at(i), 10);
            if (f.isEmpty())
                bilanz.ueberspringe(i + 1, QStringLiteral("leere Zeile"));
            else
                zeile(i + 1, f, bilanz);
        }
    });
    if (!ok)
        return std::nullopt;
    return bilanz;
}

} // namespace Einlesen
