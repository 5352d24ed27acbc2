#include "yeargroups/Formularabgleich.h"

namespace Formularabgleich {

bool uebernehmen(Db::Formular &geladen, const Db::Formular &jetzt, Db::Formular::Werte &gezeigt,
                 const QStringList &namen)
{
    if (!geladen.gefunden() || !jetzt.gefunden())
        return false;
    Db::Formular::Werte neu = gezeigt;
    for (auto &[spalte, wert] : neu) {
        if (!jetzt.geaendert(spalte, geladen.wert(spalte)))
            continue; // not changed elsewhere
        if (namen.contains(spalte))
            return false;
        if (!geladen.geaendert(spalte, wert))
            wert = jetzt.wert(spalte); // left by the user: as stored now
        else if (jetzt.geaendert(spalte, wert))
            return false; // changed here and there
    }
    geladen = jetzt;
    gezeigt = std::move(neu);
    return true;
}

} // namespace Formularabgleich
