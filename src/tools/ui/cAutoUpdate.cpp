/*
 * Puts two separate questions to the release server, both through holen(): CheckVersion reads the
 * index and offers a newer release, CheckVersion1 loads the change list into the viewer. Each
 * first makes sure that a server address is set and stops with a message when a step fails.
 * CheckVersion closes the About window on its early exits; only an accepted offer brings that
 * window forward. SucheUpdate wraps CheckVersion and ends the start-up state afterwards.
 */
#include "tools/ui/cAutoUpdate.h"

#include "app/Preferences.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/Wartecursor.h"
#include "tools/Abruf.h"
#include "tools/UpdateCheck.h"
#include "tools/ui/AboutWindow.h"
#include "tools/ui/FormattedText.h"
#include "tools/ui/Textwindow1.h"

int cAutoUpdate::zeitlimitMs = UpdateCheck::zeitlimitMs;

QString cAutoUpdate::ParseKey(const QString &key, const QString &text) { return UpdateCheck::ParseKey(key, text); }

Abruf::Antwort cAutoUpdate::holen(const QString &pfad)
{
    const QUrl adresse = UpdateCheck::serverAdresse(UpdateCheck::Updateserver, pfad);
    if (!adresse.isValid())
        return {};
    // Lives until the request has returned, so it is gone before a caller opens a message box.
    Wartecursor warten;
    return Abruf::holen(adresse, zeitlimitMs, UpdateCheck::groesseMax);
}

bool cAutoUpdate::adresseDa()
{
    const QString meldung = UpdateCheck::adressMeldung(UpdateCheck::Updateserver, Preferences::filePath());
    if (meldung.isEmpty())
        return true;
    globalsModule::MsgBox(meldung);
    return false;
}

void cAutoUpdate::aboutSchliessen()
{
    // Uses existing(), not instance(), so that no About window is made only to be closed.
    if (AboutWindow *w = AboutWindow::existing())
        w->close();
}

void cAutoUpdate::CheckVersion()
{
    using namespace globalsModule;
    if (!adresseDa()) {
        aboutSchliessen();
        return;
    }
    const Abruf::Antwort antwort = holen(UpdateCheck::indexPfad());
    if (antwort.stand == Abruf::Antwort::Stand::ZuGross) {
        MsgBox(UpdateCheck::zuGrossMeldung());
        aboutSchliessen();
        return;
    }
    const QString index = UpdateCheck::antwortText(antwort.inhalt);

    UpdateVersion = ParseKey(QStringLiteral("version17"), index);
    // Comes before the comparison, so that the program is called current only when the index gave
    // a valid date.
    if (!UpdateCheck::versionsDatum(UpdateVersion).isValid()) {
        MsgBox(QStringLiteral("Kein Zugriff auf Information über Updates."));
        aboutSchliessen();
        return;
    }
    Update1version = UpdateCheck::vergleichsschluessel(UpdateVersion);
    // The start flag mutes this one message; the failures above are reported at start-up too.
    if (!UpdateCheck::istNeuer(UpdateVersion)) {
        // The start-up run stays silent.
        if (!start)
            MsgBox(QStringLiteral("Sie benutzen die aktuelle Version."));
        aboutSchliessen();
        return;
    }

    UpdateName = ParseKey(QStringLiteral("name17"), index);
    UpdateDescription = ParseKey(QStringLiteral("description17"), index);
    UpdateURL = ParseKey(QStringLiteral("url18"), index);
    MessageBoxSpec angebot;
    angebot.message = UpdateCheck::angebot(UpdateName, UpdateVersion, UpdateDescription);
    angebot.actionCaption = QStringLiteral("Laden");
    angebot.cancelCaption = QStringLiteral("Abbruch");
    // The answer is the caption of the chosen button, so anything but "Laden" counts as a refusal.
    if (Dialogs::service().ask(angebot) != angebot.actionCaption) {
        aboutSchliessen();
        return;
    }
    // Nothing is downloaded: the About window shows where to get it.
    AboutWindow *about = AboutWindow::instance();
    about->zeigeHinweis();
    about->raise();
    about->activateWindow();
}

void cAutoUpdate::CheckVersion1(QWidget *)
{
    if (!adresseDa())
        return;
    const Abruf::Antwort antwort = holen(UpdateCheck::aenderungenPfad());
    if (antwort.stand == Abruf::Antwort::Stand::ZuGross) {
        globalsModule::MsgBox(UpdateCheck::zuGrossMeldung());
        return;
    }
    const QString text = UpdateCheck::antwortText(antwort.inhalt);
    if (text.isEmpty()) {
        globalsModule::MsgBox(QStringLiteral("Kein Zugriff auf das Internet"));
        return;
    }
    // Fetched only once the text is there: after a failed request an open viewer keeps its old
    // text and no new one is made.
    Textwindow1 *viewer = Textwindow1::instance();
    viewer->TestDisplay->setRTF(text);
    viewer->setWindowTitle(QStringLiteral("Letzte Änderungen"));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

namespace globalsModule {

void SucheUpdate()
{
    // The destructor clears the flag however CheckVersion ends, by return or exception, but not
    // before it has read the flag.
    struct Ende {
        ~Ende() { start = false; }
    } ende;
    cAutoUpdate().CheckVersion();
}

} // namespace globalsModule
