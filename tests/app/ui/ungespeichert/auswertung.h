#pragma once
// The evaluation windows: nothing typed there is stored.
#include "Fenster.h"

#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "reports/ui/AuswertungOSt.h"
#include "reports/ui/AuswertungSEKI.h"

#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace Ungespeichert {

// Runs a print to the preview; true when the preview showed a page.
inline bool inVorschau(const std::function<void()> &drucken)
{
    globalsModule::gThePrintSettings =
        QStringLiteral("Paper=A4;Orientation=Portrait;MarginLeft=0;MarginTop=0;MarginRight=0;MarginBottom=0");
    bool gezeigt = false;
    Drucken::zeigeVorschau = [&] { gezeigt = !Drucken::p.empty() && !Drucken::p[0].isNull(); };
    drucken();
    Drucken::zeigeVorschau = [] {};
    return gezeigt;
}

inline std::vector<Fenster> fenster_auswertung()
{
    Fenster s;
    s.name = s.klasse = QStringLiteral("AuswertungSEKI");
    s.aufbauen = [](TestEnv &) {
        Fixture::yearGroup("07", "07", {{"JahrgWP12", "Fra"}});
        Fixture::klasse("07", "7a", "a");
        // A choice, so that the choice sheets have something to print.
        Fixture::choiceI("07", Fixture::student("07", "Abel", "Anna", "7a"), 1, {"Fra"});
    };
    s.oeffnen = [] { return imStartfenster(QStringLiteral("07"), QStringLiteral("Auswe"), 1); };
    s.schueler = schuelerIn("SchList");
    // The choice sheets of the whole year group.
    s.drucken = [](QWidget *w) {
        auto *a = qobject_cast<AuswertungSEKI *>(w);
        a->W[0]->click();
        Bedienung::klick(Bedienung::ctl<QPushButton>(w, QStringLiteral("alle")));
        return inVorschau([a] { a->AutoButton1_Action(); });
    };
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
    // The list of the students with their courses (none yet: the names).
    o.drucken = [](QWidget *w) {
        Bedienung::ctl<QRadioButton>(w, QStringLiteral("W_0"))->setChecked(true);
        return inVorschau([w] { qobject_cast<AuswertungOSt *>(w)->druck3(true); });
    };
    return {s, o};
}

} // namespace Ungespeichert
