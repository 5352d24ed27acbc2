#include "app/ui/Sicherungsweg.h"

#include "app/Backup.h"
#include "app/ui/MenuCommands.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/ScopeGuard.h"
#include "common/ui/Wartecursor.h"
#include "start/YearGroupChoice.h"

#include <QDir>

using namespace globalsModule;

namespace Sicherungsweg {

bool fragen()
{
    return ConfirmAktion(QStringLiteral("Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?"),
                         QStringLiteral("Die aktuelle Datenbank wird dabei gesichert. "), QStringLiteral("Aktivieren"));
}

namespace {
// The start window's choice as the file put back holds it (its stage), or
// none when it has no such year group: the menu and the next window follow.
void aktuellenJahrgangLaden()
{
    Jahrgang j;
    if (!Jhrg.isEmpty() && Db::read([&] { j = Jahrgang::laden(Jhrg); }) && j.vorhanden)
        YearGroupChoice::uebernehmen(j);
    else
        JahrgangBenennen(QString());
}
} // namespace

Reaktivierung::Ausgang einsetzen()
{
    // The file is chosen while the database stays open: a cancel changes
    // nothing.
    const QString gewaehlt = Dialogs::service().openFile(QStringLiteral("Wählen Sie die Sicherungskopie, die aktiviert "
                                                                         "werden soll"),
                                                         QDir::fromNativeSeparators(SicherungsPfad), QString());
    if (gewaehlt.isEmpty())
        return Reaktivierung::Ausgang::Abgelehnt;
    // A file that cannot take the database's place is refused before the
    // question: nothing typed is stored or dropped for it.
    if (const QString grund = Reaktivierung::pruefe(gewaehlt, Reaktivierung::datenbankPfad()); !grund.isEmpty()) {
        MsgBox(grund);
        return Reaktivierung::Ausgang::Abgelehnt;
    }
    // Every window's unsaved input is saved into the file in service (and
    // so into the backup made of it) or dropped before the file is set
    // aside; afterwards the windows show the file put back.
    const ScopeGuard::DateiErsetzen eingaben;
    if (!eingaben.erlaubt())
        return Reaktivierung::Ausgang::Abgelehnt;
    Reaktivierung::Ergebnis r;
    {
        Wartecursor warten;
        r = Reaktivierung::reaktiviere(gewaehlt, Reaktivierung::datenbankPfad(), [] { return Sicherungskopie(); });
    }
    if (r.ausgang == Reaktivierung::Ausgang::Reaktiviert) {
        aktuellenJahrgangLaden();
        emit ProgramSignals::instance().datenbankErsetzt();
        emit ProgramSignals::instance().yearGroupsChanged();
    } else if (r.ausgang == Reaktivierung::Ausgang::OhneDatenbank) {
        ok_ende = true;
    }
    // What happened, last: after a success which copy is in service, once
    // the windows show it.
    if (!r.meldung.isEmpty())
        MsgBox(r.meldung);
    return r.ausgang;
}

void ausDemMenue()
{
    if (fragen() && einsetzen() == Reaktivierung::Ausgang::OhneDatenbank)
        MenuCommands::quitProgram();
}

} // namespace Sicherungsweg
