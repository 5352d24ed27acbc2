// The report table of the upper-secondary evaluation window: one row per
// radio button W(0) .. W(17). A report joins the window by putting its
// routine into its row; a row without a routine tells the user that the
// report is not part of the program yet.
#include "reports/OStAuswertung.h"
#include "reports/OStBerichte.h"

namespace OStAuswertung {

const std::array<Eintrag, AnzahlBerichte> &berichte()
{
    using E = Eingabe;
    static const std::array<Eintrag, AnzahlBerichte> tabelle = {{
        {0, QStringLiteral("DruckSchWahl"), E::Keine, DruckSchWahl},
        {1, QStringLiteral("DruckWahlProf"), E::Keine, DruckWahlProf},
        {2, QStringLiteral("DruckWahlErg"), E::Keine, DruckWahlErg},
        {3, QStringLiteral("DruckBedarf"), E::Keine, DruckBedarf},
        {4, QStringLiteral("DruckLehrer"), E::Keine, DruckLehrer},
        {5, QStringLiteral("DruckBlockung"), E::Keine, DruckBlockung},
        {6, QStringLiteral("DruckFachWahl"), E::Fachtext, DruckFachWahl},
        {7, QStringLiteral("DruckKursUeb"), E::Keine, DruckKursUeb},
        {8, QStringLiteral("DruckM"), E::Keine, DruckM},
        // Reads Fenster::mindest.
        {9, QStringLiteral("DruckKombi"), E::Keine, DruckKombi},
        {10, QStringLiteral("DruckSchProfWahl"), E::Keine, DruckSchProfWahl},
        {11, QStringLiteral("DruckProfErsatz"), E::Profil, DruckProfErsatz},
        {12, QStringLiteral("DruckProfKern"), E::Profil, DruckProfKern},
        {13, QStringLiteral("Bestaetigung"), E::Keine, Bestaetigung},
        {14, QStringLiteral("Profile"), E::Keine, Profile},
        {15, QStringLiteral("DruckProfListe"), E::Profil, DruckProfListe},
        {16, QStringLiteral("DruckPruefListe"), E::Faecherpaar, DruckPruefListe},
        {17, QStringLiteral("DruckSchSportWahl"), E::Keine, DruckSchSportWahl},
    }};
    return tabelle;
}

Routine kontrollBericht() { return DruckKontrolleProfil; }

} // namespace OStAuswertung
