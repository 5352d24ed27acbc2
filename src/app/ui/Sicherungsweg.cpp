#include "app/ui/Sicherungsweg.h"

#include "app/Backup.h"
#include "app/ui/MenuCommands.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/Wartecursor.h"

#include <QDir>

using namespace globalsModule;

namespace Sicherungsweg {

bool fragen()
{
    return ConfirmAktion(QStringLiteral("Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?"),
                         QStringLiteral("Die aktuelle Datenbank wird dabei gesichert. "), QStringLiteral("Aktivieren"));
}

Reaktivierung::Ausgang einsetzen()
{
    // The file is chosen while the database stays open: a cancel changes
    // nothing.
    const QString gewaehlt = Dialogs::service().openFile(QStringLiteral("Wählen Sie die Sicherungskopie, die aktiviert "
                                                                         "werden soll"),
                                                         QDir::fromNativeSeparators(SicherungsPfad), QString());
    if (gewaehlt.isEmpty())
        return Reaktivierung::Ausgang::Abgelehnt;
    Reaktivierung::Ergebnis r;
    {
        Wartecursor warten;
        r = Reaktivierung::reaktiviere(gewaehlt, Reaktivierung::datenbankPfad(), [] { return Sicherungskopie(); });
    }
    if (!r.meldung.isEmpty())
        MsgBox(r.meldung);
    if (r.ausgang == Reaktivierung::Ausgang::Reaktiviert) {
        emit ProgramSignals::instance().datenbankErsetzt();
        emit ProgramSignals::instance().yearGroupsChanged();
    } else if (r.ausgang == Reaktivierung::Ausgang::OhneDatenbank) {
        ok_ende = true;
    }
    return r.ausgang;
}

void ausDemMenue()
{
    if (fragen() && einsetzen() == Reaktivierung::Ausgang::OhneDatenbank)
        MenuCommands::quitProgram();
}

} // namespace Sicherungsweg
