// The report table of the upper-secondary evaluation window: one row per
// radio button W(0) .. W(17). A report joins the window by putting its
// routine into its row; a row without a routine tells the user that the
// report is not part of the program yet. A report whose rows are the
// codes of a list names it: with the list empty it is not run.
#include "reports/OStAuswertung.h"
#include "reports/OStBerichte.h"

namespace OStAuswertung {

const std::array<Eintrag, AnzahlBerichte> &berichte()
{
    using E = Eingabe;
    using L = Liste;
    static const std::array<Eintrag, AnzahlBerichte> tabelle = {{
        {0, QStringLiteral("DruckSchWahl"), E::Keine, DruckSchWahl},
        {1, QStringLiteral("DruckWahlProf"), E::Keine, DruckWahlProf, L::Profile},
        {2, QStringLiteral("DruckWahlErg"), E::Keine, DruckWahlErg, L::Bereich},
        {3, QStringLiteral("DruckBedarf"), E::Keine, DruckBedarf, L::Bereich},
        {4, QStringLiteral("DruckLehrer"), E::Keine, DruckLehrer, L::Bereich},
        {5, QStringLiteral("DruckBlockung"), E::Keine, DruckBlockung},
        {6, QStringLiteral("DruckFachWahl"), E::Fachtext, DruckFachWahl},
        {7, QStringLiteral("DruckKursUeb"), E::Keine, DruckKursUeb},
        {8, QStringLiteral("DruckM"), E::Keine, DruckM, L::Bereich},
        // Reads Fenster::mindest.
        {9, QStringLiteral("DruckKombi"), E::Keine, DruckKombi, L::Bereich},
        {10, QStringLiteral("DruckSchProfWahl"), E::Keine, DruckSchProfWahl},
        {11, QStringLiteral("DruckProfErsatz"), E::Profil, DruckProfErsatz, L::Profile},
        {12, QStringLiteral("DruckProfKern"), E::Profil, DruckProfKern, L::Profile},
        {13, QStringLiteral("Bestaetigung"), E::Keine, Bestaetigung},
        {14, QStringLiteral("Profile"), E::Keine, Profile},
        {15, QStringLiteral("DruckProfListe"), E::Profil, DruckProfListe, L::Profile},
        {16, QStringLiteral("DruckPruefListe"), E::Faecherpaar, DruckPruefListe, L::Bereich},
        {17, QStringLiteral("DruckSchSportWahl"), E::Keine, DruckSchSportWahl},
    }};
    return tabelle;
}

Routine kontrollBericht() { return DruckKontrolleProfil; }

} // namespace OStAuswertung
