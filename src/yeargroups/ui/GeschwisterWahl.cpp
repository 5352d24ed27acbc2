/*
 * Settles on one path, from the default place or the dialog, and makes a single attempt to open
 * it, with no second try after a failure.
 */
#include "yeargroups/ui/GeschwisterWahl.h"

#include "common/db/Paths.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"

#include <QFileInfo>

std::unique_ptr<Geschwister::Datenbank> geschwisterOeffnen(Geschwister::Programm programm, bool standardOrt,
                                                           const QString &verbindungsFehler)
{
    const QString name = Geschwister::dateiname(programm);
    QString pfad = Geschwister::standardPfad(programm);
    // A default file that is missing leads to the dialog too, whose answer replaces the default
    // path, even when empty.
    if (!standardOrt || !QFileInfo(pfad).isFile())
        pfad = Dialogs::service().openFile(QStringLiteral("Wählen Sie die Datenbank: ") + name, Paths::programFolder(),
                                           QStringLiteral("Datenbank (*.rbd)"));
    if (pfad.isEmpty())
        return nullptr; // cancelled: no failure
    QString grund;
    auto db = Geschwister::Datenbank::oeffne(pfad, globalsModule::Geschwisterschluessel, &grund);
    // The reason from oeffne goes first; the caller's text fills in when there is none.
    if (!db)
        globalsModule::MsgBox(grund.isEmpty() ? verbindungsFehler : grund);
    return db;
}
