#pragma once
// A window's save over rows it loaded (common/db/Stand.h): when the save
// was refused because those rows changed elsewhere, the window says what
// changed and offers to load them again.
//
//     void KurseFach::speichern_Action()
//     {
//         Speicherstand::speichern([&] { return Db::transaction([&] { m_stand.pruefen(); ... }); },
//                                  [this] { Eintrag(); });
//     }
#include <functional>

namespace Speicherstand {

// Runs save, a function that runs the save's transaction (directly or
// through a core routine) and returns whether it committed. When the save
// was refused with Db::Veraltet, asks "… Soll das Fenster neu geladen
// werden?" and runs neuLaden when the user agrees; ungespeichert: the
// window holds input a reload drops, and the question says so. Other
// refusals and errors are shown as always. True when the save committed.
bool speichern(const std::function<bool()> &save, const std::function<void()> &neuLaden, bool ungespeichert = false);

// The question alone, for a refusal the window met otherwise (a check
// before it acts). True when the window was loaded again.
bool neuLadenAnbieten(const QString &meldung, const std::function<void()> &neuLaden, bool ungespeichert = false);

// For a window that can take in what changed and keep its unsaved work (the
// blocking keeps its placements): the refusal offers "Übernehmen", which
// runs uebernehmen, beside "Neu laden" (the unsaved work goes) and
// "Abbruch"; erklaerung says what "Übernehmen" keeps. True when the save
// committed.
bool speichern(const std::function<bool()> &save, const std::function<void()> &neuLaden,
               const std::function<void()> &uebernehmen, const QString &erklaerung);

} // namespace Speicherstand
