#pragma once
// The evaluation windows: nothing typed there is stored.
#include "Fenster.h"

#include <vector>

namespace Ungespeichert {

inline std::vector<Fenster> fenster_auswertung()
{
    Fenster s;
    s.name = s.klasse = QStringLiteral("AuswertungSEKI");
    s.aufbauen = [](TestEnv &) {
        Fixture::yearGroup("07", "07", {{"JahrgWP12", "Fra"}});
        Fixture::klasse("07", "7a", "a");
        Fixture::student("07", "Abel", "Anna", "7a");
    };
    s.oeffnen = [] { return imStartfenster(QStringLiteral("07"), QStringLiteral("Auswe"), 1); };
    s.schueler = schuelerIn("SchList");
    s.sicherungAnders = {QStringLiteral("UPDATE Schueler SET Name = 'Zander' WHERE Name = 'Abel'"),
                         QStringLiteral("UPDATE Jahrgaenge SET JahrgWP12 = 'Fra, Spa' WHERE Jahrgang = '07'")};

    Fenster o;
    o.name = o.klasse = QStringLiteral("AuswertungOSt");
    o.aufbauen = [](TestEnv &) {
        Fixture::yearGroup("Q1", "Studienstufe", {{"JahrgFaecher", "Deu, Mat"}});
        Fixture::student("Q1", "Abel", "Anna");
    };
    o.oeffnen = [] { return imStartfenster(QStringLiteral("Q1"), QStringLiteral("Auswe"), 3); };
    o.sicherungAnders = {QStringLiteral("UPDATE Schueler SET Name = 'Zander' WHERE Name = 'Abel'"),
                         QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = 'Deu, Mat, Bio' WHERE Jahrgang = 'Q1'")};
    o.andereStufe = Sicherung::andereStufe(QStringLiteral("Q1"), false);
    return {s, o};
}

} // namespace Ungespeichert
