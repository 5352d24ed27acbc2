/*
 * Runs a window's save with a collector for the refusal text around it, then decides from the
 * result and that text whether to ask. Success and a failure without text pass straight through; a
 * refusal leads to a question whose answer runs one of the window's callbacks.
 */
#include "common/dialogs/Speicherstand.h"

#include "common/db/Stand.h"
#include "common/dialogs/Dialogs.h"

namespace Speicherstand {

bool neuLadenAnbieten(const QString &meldung, const std::function<void()> &neuLaden, bool ungespeichert)
{
    // Without a reload routine there is nothing to offer, so the user is only told to reopen the
    // window.
    if (!neuLaden) {
        globalsModule::MsgBox(meldung + QStringLiteral(" Bitte das Fenster schließen und neu öffnen."));
        return false;
    }
    const QString erklaerung = ungespeichert ? QStringLiteral("Was in diesem Fenster noch nicht gespeichert ist, geht "
                                                              "dabei verloren.")
                                             : QString();
    if (!globalsModule::ConfirmAktion(meldung + QStringLiteral(" Soll das Fenster neu geladen werden?"), erklaerung,
                                      QStringLiteral("Neu laden")))
        return false;
    neuLaden();
    return true;
}

bool speichern(const std::function<bool()> &save, const std::function<void()> &neuLaden, bool ungespeichert)
{
    QString meldung;
    bool ok = false;
    {
        // The collector lives just in this block: its text is copied out before it ends, and the
        // question is asked afterwards, when it no longer collects.
        Db::VeraltetAbfangen abfangen;
        ok = save();
        meldung = abfangen.meldung();
    }
    if (!ok && !meldung.isEmpty())
        neuLadenAnbieten(meldung, neuLaden, ungespeichert);
    return ok;
}

bool speichern(const std::function<bool()> &save, const std::function<void()> &neuLaden,
               const std::function<void()> &uebernehmen, const QString &erklaerung)
{
    QString meldung;
    bool ok = false;
    {
        Db::VeraltetAbfangen abfangen;
        ok = save();
        meldung = abfangen.meldung();
    }
    if (ok || meldung.isEmpty())
        return ok;
    MessageBoxSpec frage;
    frage.message = meldung + QStringLiteral("\n\nSollen die Änderungen übernommen werden?");
    frage.explanation = erklaerung;
    frage.actionCaption = QStringLiteral("Übernehmen");
    frage.alternateCaption = QStringLiteral("Neu laden");
    frage.cancelCaption = QStringLiteral("Abbruch");
    const QString antwort = Dialogs::service().ask(frage);
    // The answer is the pressed button's caption; "Abbruch" and a closed window match neither
    // branch and run nothing.
    if (antwort == frage.actionCaption)
        uebernehmen();
    else if (antwort == frage.alternateCaption)
        neuLaden();
    return false;
}

} // namespace Speicherstand
