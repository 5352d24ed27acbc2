#include "app/ui/Routing.h"

#include "app/ui/FrontWindow.h"
#include "blocking/BlockungsMethoden.h"
#include "blocking/ui/AustauschTab.h"
#include "blocking/ui/BlockungI_II.h"
#include "choices/ui/Ersatzwahlen.h"
#include "choices/ui/ProfilWahl.h"
#include "choices/ui/WahlOSt.h"
#include "choices/ui/WahlenA.h"
#include "choices/ui/WahlenI.h"
#include "common/dialogs/Dialogs.h"
#include "common/ui/ScopeGuard.h"
#include "common/db/globalsModule.h"
#include "lists/ui/Kurslisten.h"
#include "lists/ui/KurslistenA.h"
#include "masterdata/ui/LehrerFaecher.h"
#include "reports/ui/AuswertungSEKI.h"
#include "courses/ui/KurseA.h"
#include "courses/ui/KurseF.h"
#include "courses/ui/KurseFach.h"
#include "reports/ui/AuswertungOSt.h"
#include "reports/ui/AuswertungSport.h"
#include "start/ui/Startfenster.h"
#include "tools/ui/AboutWindow.h"
#include "yeargroups/ui/JahrgLadenOSt.h"
#include "yeargroups/ui/JahrgLadenSEKI.h"
#include "yeargroups/ui/KlassenJg.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

#include <functional>

using namespace globalsModule;

namespace Routing {

namespace {

using Accessor = std::function<QWidget *()>;

// The window accessors. A window that exists is bound here with one line;
// until then its menu commands stay disabled and its buttons do nothing.
const QHash<QString, Accessor> &windowTable()
{
    static const QHash<QString, Accessor> table = {
        {QStringLiteral("Startfenster"), []() -> QWidget * { return Startfenster::instance(); }},
        {QStringLiteral("JahrgLadenSEKI"), []() -> QWidget * { return JahrgLadenSEKI::instance(); }},
        {QStringLiteral("JahrgLadenOSt"), []() -> QWidget * { return JahrgLadenOSt::instance(); }},
        {QStringLiteral("KlassenJg"), []() -> QWidget * { return KlassenJg::instance(); }},
        {QStringLiteral("LehrerFaecher"), []() -> QWidget * { return LehrerFaecher::instance(); }},
        {QStringLiteral("AboutWindow"), []() -> QWidget * { return AboutWindow::instance(); }},
        {QStringLiteral("WahlenI"), []() -> QWidget * { return WahlenI::instance(); }},
        {QStringLiteral("WahlOSt"), []() -> QWidget * { return WahlOSt::instance(); }},
        {QStringLiteral("WahlenA"), []() -> QWidget * { return WahlenA::instance(); }},
        {QStringLiteral("ProfilWahl"), []() -> QWidget * { return ProfilWahl::instance(); }},
        {QStringLiteral("KurseF"), []() -> QWidget * { return KurseF::instance(); }},
        {QStringLiteral("KurseFach"), []() -> QWidget * { return KurseFach::instance(); }},
        {QStringLiteral("KurseA"), []() -> QWidget * { return KurseA::instance(); }},
        {QStringLiteral("KurslistenA"), []() -> QWidget * { return KurslistenA::instance(); }},
        {QStringLiteral("BlockungI_II"), []() -> QWidget * { return BlockungI_II::instance(); }},
        // Opened by the blocking window, on its model.
        {QStringLiteral("Kurslisten"), []() -> QWidget * { return Kurslisten::instance(); }},
        {QStringLiteral("AustauschTab"), []() -> QWidget * { return AustauschTab::instance(); }},
        {QStringLiteral("Ersatzwahlen"), []() -> QWidget * { return Ersatzwahlen::instance(); }},
        {QStringLiteral("AuswertungSEKI"), []() -> QWidget * { return AuswertungSEKI::instance(); }},
        {QStringLiteral("AuswertungOSt"), []() -> QWidget * { return AuswertungOSt::instance(); }},
        {QStringLiteral("AuswertungSport"), []() -> QWidget * { return AuswertungSport::instance(); }},
    };
    return table;
}

Route to(const char *window, int area = -1)
{
    Route r;
    r.window = QString::fromLatin1(window);
    r.area = area;
    return r;
}

Route withHide(Route r, bool visible)
{
    r.kurseFHide = visible ? 1 : 0;
    return r;
}

Route withBlocks(Route r)
{
    r.blockZahl = 2;
    return r;
}

// The large choice area is area 6 for a lower-secondary year group and in
// the introductory phase, else 3.
int largeArea() { return (SEKI || vorstuf) ? 6 : 3; }

// The choice entry tests the stage text instead of the phase flag.
int largeAreaByStage()
{
    return (SEKI || Stufe.left(2).compare(QLatin1String("Vo"), Qt::CaseInsensitive) == 0) ? 6 : 3;
}

// Evaluation of the large area and of the profiles.
Route evaluationRoute(int index)
{
    if (SEKI)
        return to("AuswertungSEKI", index == 3 ? 6 : index);
    switch (index) {
    case 3:
        return to("AuswertungOSt", vorstuf ? 6 : 3);
    case 8:
        return to("AuswertungOSt", vorstuf ? 6 : 8);
    case 7:
        return to("AuswertungSport", 7);
    default:
        return to("AuswertungSEKI", index);
    }
}

} // namespace

Route buttonRoute(const QString &array, int index)
{
    auto is = [&](const char *name) { return array.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };

    if (is("faecherDef")) {
        switch (index) {
        case 1: case 2: case 4: return to("JahrgLadenSEKI", index);
        case 3: return to(SEKI ? "JahrgLadenSEKI" : "JahrgLadenOSt", 3);
        case 7: case 8: return to("JahrgLadenOSt", index);
        }
    } else if (is("Wahlein")) {
        switch (index) {
        case 1: case 2: case 7: return to("WahlenI", index);
        case 3: return to("WahlOSt", largeAreaByStage());
        case 4: return to("WahlenA", 4);
        case 8: return to("ProfilWahl", 8);
        }
    } else if (is("KurseEinr")) {
        switch (index) {
        case 1: case 2: case 7: return withHide(to("KurseF", index), true);
        case 3: return to("KurseFach", largeArea());
        case 4: case 5: return to("KurseA", index);
        }
    } else if (is("Blocke")) {
        switch (index) {
        case 1: case 2: case 7: return withBlocks(to("BlockungI_II", index));
        case 3: return to("BlockungI_II", largeArea());
        }
    } else if (is("SchKurs")) {
        switch (index) {
        case 1: case 2: case 7: return withBlocks(to("BlockungI_II", index));
        case 3: return to("BlockungI_II", largeArea());
        case 4: return to("KurslistenA", 4);
        case 8: return to("Ersatzwahlen", 8);
        }
    } else if (is("Ersatz")) {
        switch (index) {
        case 1: case 2: case 7: case 8: return to("Ersatzwahlen", index);
        }
    } else if (is("JahrgNeu")) {
        return to("JahrgLadenOSt");
    } else if (is("JahrgNeu1")) {
        return to("JahrgLadenSEKI");
    } else if (is("Auswe")) {
        switch (index) {
        case 1: case 2: case 3: case 4: case 7: case 8: return evaluationRoute(index);
        }
    }
    return {};
}

namespace {
// The menu items that bring up a window. The large-area items of "Wahlen II"
// follow the start window's rule for area 3 and 6, so a lower-secondary or
// introductory-phase year group is not worked on as area 3.
QHash<QString, std::function<Route()>> &menuTable()
{
    static QHash<QString, std::function<Route()>> table = [] {
        QHash<QString, std::function<Route()>> t;
        auto add = [&t](const char *item, std::function<Route()> f) { t.insert(QString::fromLatin1(item).toLower(), f); };
        add("AblageJahrgangsdaten0", [] { return to("Startfenster"); });
        add("JgKlassen", [] { return to("KlassenJg"); });
        add("JahrgangLehrer", [] { Route r = to("LehrerFaecher"); r.tabPage = 0; return r; });
        add("Faecher", [] { Route r = to("LehrerFaecher"); r.tabPage = 1; return r; });
        add("AppleAboutWahlen", [] { return to("AboutWindow"); });

        add("SchWahl_I", [] { return to("WahlenI", 1); });
        add("Schwahl34", [] { return to("WahlenI", 2); });
        add("KurseFaecher12", [] { return withHide(to("KurseF", 1), true); });
        add("Ersatz12", [] { return to("Ersatzwahlen", 1); });
        add("Blockung12", [] { return withBlocks(to("BlockungI_II", 1)); });
        add("Auswertung12", [] { return to("AuswertungSEKI", 1); });

        add("SchwahlA", [] { return to("WahlenA"); });
        add("KuKlaA1", [] { return to("KurseA", 4); });
        add("KuKlaA2", [] { return to("KurseA", 5); });
        add("Kurslist", [] { return to("KurslistenA"); });
        add("AuswertungA", [] { return to("AuswertungSEKI", 4); });

        add("SchWahl_II", [] { return to("WahlOSt", largeAreaByStage()); });
        add("KurseFaecher14", [] { return withHide(to("KurseF", largeArea()), false); });
        add("Blockung14", [] { return to("BlockungI_II", largeArea()); });
        add("Auswertung14", [] { return evaluationRoute(3); });
        add("TauschTab", [] { return to("AustauschTab"); });

        add("Sport", [] { return to("WahlenI", 7); });
        add("KurseFaecher34", [] { return withHide(to("KurseF", 2), true); });
        add("Ersatz34", [] { return to("Ersatzwahlen", 2); });
        add("Blockung34", [] { return withBlocks(to("BlockungI_II", 2)); });
        add("Auswertung34", [] { return to("AuswertungSEKI", 2); });
        return t;
    }();
    return table;
}
} // namespace

Route menuRoute(const QString &item)
{
    const auto &t = menuTable();
    auto it = t.constFind(item.toLower());
    return it == t.constEnd() ? Route {} : (*it)();
}

QStringList menuRouteItems() { return menuTable().keys(); }

bool isBound(const QString &window)
{
    const auto &t = windowTable();
    auto it = t.constFind(window);
    return it != t.constEnd() && bool(*it);
}

void toFront(QWidget *w)
{
    if (!w)
        return;
    w->show();
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
    FrontWindow::noteActivated(w);
}

void setBlockZahl(int n) { BlockungsMethoden::BlockZahl() = n; }

namespace {
// Prepares what the route's window opens on and fetches it through its
// accessor.
QWidget *holen(const Route &route)
{
    // The block count prepares a blocking about to be loaded; an open one
    // keeps its own.
    if (route.blockZahl > 0 && !(route.window == QLatin1String("BlockungI_II") && BlockungI_II::existing()))
        setBlockZahl(route.blockZahl);
    // Reaching into the course window opens it, with the area already set.
    if (route.kurseFHide >= 0)
        KurseFHide(route.kurseFHide == 1);
    QWidget *w = windowTable().value(route.window)();
    if (w && route.tabPage >= 0)
        if (auto *tabs = w->findChild<QTabWidget *>(QStringLiteral("TabPanel1")))
            tabs->setCurrentIndex(route.tabPage);
    return w;
}
} // namespace

QWidget *bringUp(const Route &route)
{
    if (!isBound(route.window))
        return nullptr;
    if (route.area >= 0)
        art = route.area;
    QWidget *w = holen(route);
    if (!w)
        return nullptr;
    // A window that was open already keeps its own year group and area, or
    // shows the new ones if it reloads (its ScopeGuard decides); a window
    // just opened has captured them. One that cannot show the chosen year
    // group (the other stage) gives way: it closes, and the window opened
    // anew shows that one.
    if (ScopeGuard *scope = ScopeGuard::of(w); scope && !scope->broughtUp(route.area >= 0)) {
        QPointer<QWidget> alt = w;
        if (!alt->close()) {
            toFront(alt);
            return alt;
        }
        delete alt.data();
        w = holen(route);
        if (!w)
            return nullptr;
    }
    toFront(w);
    return w;
}

} // namespace Routing
