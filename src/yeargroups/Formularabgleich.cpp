/*
 * Merges an outside change of a row into the open form, working on copies so that a refused merge
 * leaves the caller's values untouched.
 */
#include "yeargroups/Formularabgleich.h"

namespace Formularabgleich {

bool uebernehmen(Db::Formular &geladen, const Db::Formular &jetzt, Db::Formular::Werte &gezeigt,
                 const QStringList &namen, const Umbenannt &umbenannt)
{
    if (!geladen.gefunden() || !jetzt.gefunden())
        return false;
    Db::Formular::Werte neu = gezeigt;
    for (auto &[spalte, wert] : neu) {
        // Judged before the renaming: with 7 -> 8, a field loaded and left as 7 turns into 8 below
        // and would otherwise pass for typed input.
        const bool gelassen = !geladen.geaendert(spalte, wert);
        QVariant vorher = geladen.wert(spalte);
        if (umbenannt) {
            vorher = umbenannt(spalte, vorher);
            wert = umbenannt(spalte, wert);
        }
        if (!jetzt.geaendert(spalte, vorher))
            continue; // not changed elsewhere
        if (namen.contains(spalte))
            return false;
        if (gelassen)
            wert = jetzt.wert(spalte); // left by the user: as stored now
        else if (jetzt.geaendert(spalte, wert))
            return false; // changed here and there
    }
    geladen = jetzt;
    gezeigt = std::move(neu);
    return true;
}

} // namespace Formularabgleich
