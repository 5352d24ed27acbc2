#pragma once
// The year-group windows: classes, lower- and upper-secondary year groups.
#include "Fenster.h"

#include "common/db/ProgramSignals.h"
#include "yeargroups/KlassenDaten.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <vector>

namespace Ungespeichert {

inline std::vector<Fenster> fenster_jahrgaenge()
{
    using Bedienung::ctl;
    std::vector<Fenster> alle;

    // The classes window on 7a, a tutor typed.
    Fenster k;
    k.name = k.klasse = QStringLiteral("KlassenJg");
    k.aufbauen = [](TestEnv &) {
        Fixture::yearGroup("07", "07", {{"JahrgWP12", "Bio"}});
        Fixture::klasse("07", "7a", "a", "ALT");
        Fixture::klasse("07", "7b", "b", "Sch");
        Fixture::student("07", "Abel", "Anna", "7a");
        for (const char *t : {"ALT", "Mue", "Sch"})
            Fixture::teacher(t, "Herr", t);
    };
    k.oeffnen = [] {
        Bedienung::waehleImStartfenster("07");
        QWidget *w = Routing::bringUp(Routing::menuRoute("JgKlassen"));
        Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "KlassLibo"), 0);
        return w;
    };
    k.eingeben = [](QWidget *w) { Bedienung::tippen(ctl<QLineEdit>(w, "Tut1"), "Mue"); };
    k.gezeigt = [](QWidget *w) { return ctl<QLineEdit>(w, "KlasNam")->text() + '/' + ctl<QLineEdit>(w, "Tut1")->text(); };
    k.gespeichert = [] { return werte("SELECT KlasseKurz, Tutor1 FROM Klassen WHERE Jahrgang = '07' ORDER BY KlasseKurz"); };
    k.speichern = [](QWidget *w) { Bedienung::klick(ctl<QWidget>(w, "KlasSpeichern")); };
    // 7a renamed elsewhere; a student added elsewhere.
    k.aendernBeruehrt = [](TestEnv &, QWidget *) { QVERIFY(KlassenDaten::umbenennen("07", "7", "8")); };
    k.aendernUnberuehrt = [](TestEnv &, QWidget *) {
        Fixture::student("07", "Berg", "Bernd", "7b");
        ProgramSignals::schuelerGespeichert("07");
    };
    k.menuePunkt = QStringLiteral("JgKlassen");
    k.navigieren = [](QWidget *w) { Bedienung::zeileKlicken(ctl<QTreeWidget>(w, "KlassLibo"), 1); };
    alle.push_back(k);
    return alle;
}

} // namespace Ungespeichert
