#include "common/ui/ScopeGuard.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/Stand.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"

#include <QStringList>

#include <utility>

WindowScope ScopeGuard::current()
{
    Jahrgang wert = Jahrgang::laden(globalsModule::Jhrg);
    // With none chosen, the start window's side (lower or upper secondary)
    // still decides what a window offers.
    if (wert.name.isEmpty())
        wert.seki = globalsModule::SEKI;
    return WindowScope(std::move(wert), globalsModule::art);
}

bool ScopeGuard::showsCurrentYearGroup() const { return m_scope.showsYearGroup(globalsModule::Jhrg); }

ScopeGuard::ScopeGuard(QObject *window, Mode mode, Depends depends, std::function<void()> reload, QString hint)
    : QObject(window), m_scope(current()), m_mode(mode), m_depends(depends), m_reload(std::move(reload)),
      m_hint(std::move(hint))
{
    setObjectName(QStringLiteral("ScopeGuard"));
    Q_ASSERT(mode == Refuse || m_reload);
    connect(&ProgramSignals::instance(), &ProgramSignals::datenbankErsetzt, this, &ScopeGuard::datenbankErsetzt);
}

void ScopeGuard::datenbankErsetzt()
{
    if (m_ersetztSelbst)
        return;
    if (m_mode == Refuse) {
        m_ersetzt = true;
        return;
    }
    const auto laden = [this] {
        // The window's own year group as the new file holds it.
        std::optional<WindowScope> neu;
        if (!Db::read([&] { neu = WindowScope(Jahrgang::laden(m_scope.jahrgang()), m_scope.art()); }))
            neu = WindowScope(m_scope.jahrgang(), m_scope.art());
        reload(std::move(*neu));
    };
    if (ungespeichert().isEmpty())
        laden();
    else
        behalten(QStringLiteral("Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden."), laden, true);
}

void ScopeGuard::haeltEingaben(std::function<QString()> eingaben) { m_eingaben = std::move(eingaben); }

QString ScopeGuard::ungespeichert() const { return m_eingaben ? m_eingaben() : QString(); }

void ScopeGuard::folgenOderBehalten(const QString &was, std::function<void()> folgen, std::function<bool()> uebernehmen)
{
    if (ungespeichert().isEmpty()) {
        // Whatever was kept back for input since dropped comes along.
        std::vector<Behalten> vorher = std::exchange(m_behalten, {});
        for (const Behalten &b : vorher)
            b.folgen();
        folgen();
        return;
    }
    if (uebernehmen && uebernehmen())
        return;
    behalten(QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1.").arg(was), std::move(folgen));
}

void ScopeGuard::behalten(const QString &satz, std::function<void()> folgen, bool ersetzt)
{
    for (Behalten &b : m_behalten)
        if (b.satz == satz) {
            b.folgen = std::move(folgen); // said once
            return;
        }
    m_behalten.push_back({satz, std::move(folgen)});
    globalsModule::MsgBox(
        satz + QLatin1Char(' ')
        + (ersetzt ? QStringLiteral("Ihre Eingabe (%1) ist nicht gespeichert und kann nicht in die Sicherungskopie "
                                    "gespeichert werden; sie bleibt zum Abschreiben stehen. Beim Speichern wird "
                                    "„Neu laden“ angeboten.")
                   : QStringLiteral("Ihre Eingabe (%1) ist noch nicht gespeichert und bleibt stehen; beim Speichern "
                                    "wird „Neu laden“ angeboten."))
              .arg(ungespeichert()));
}

bool ScopeGuard::behaltenAblehnen()
{
    QStringList saetze;
    for (const Behalten &b : m_behalten)
        saetze << b.satz;
    Speicherstand::neuLadenAnbieten(saetze.join(QLatin1Char(' ')) + QStringLiteral(" Es wurde nichts gespeichert."),
                                    [this] {
                                        std::vector<Behalten> vorher = std::exchange(m_behalten, {});
                                        for (const Behalten &b : vorher)
                                            b.folgen();
                                    },
                                    !ungespeichert().isEmpty());
    return false;
}

namespace {
QString listenName(int area)
{
    switch (area) {
    case 7:
        return QStringLiteral("Sportliste");
    case 8:
        return QStringLiteral("Profilliste");
    default:
        return QStringLiteral("Fächerliste");
    }
}
} // namespace

bool ScopeGuard::check()
{
    if (!m_behalten.empty())
        return behaltenAblehnen();
    if (m_ersetzt)
        return listenPruefen(); // which refuses
    if (showsCurrentYearGroup())
        return listenPruefen();
    if (m_mode == Refuse) {
        globalsModule::MsgBox(m_scope.changeText(globalsModule::Jhrg) + QLatin1Char(' ') + m_hint);
        return false;
    }
    const QString now = globalsModule::Jhrg.isEmpty() ? QStringLiteral("keinen Jahrgang")
                                                      : QStringLiteral("den Jahrgang ") + globalsModule::Jhrg;
    globalsModule::MsgBox(m_scope.changeText(globalsModule::Jhrg, QStringLiteral("zeigte"))
                          + QStringLiteral(" Es wurde nichts geändert; das Fenster zeigt jetzt ") + now + QLatin1Char('.'));
    reload(current());
    return false;
}

bool ScopeGuard::listenPruefen()
{
    if (m_ersetzt) {
        globalsModule::MsgBox(QStringLiteral("Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden. "
                                             "Es wurde nichts geändert.")
                              + QLatin1Char(' ') + m_hint);
        return false;
    }
    // A year group the window loaded is checked even without lists: one
    // made anew under its name reuses the numbers of its rows.
    if (m_listen.isEmpty() && !m_scope.wert().vorhanden)
        return true;
    std::optional<WindowScope> gespeichert = gespeicherteListen();
    if (!gespeichert)
        return false;
    if (neuAngelegt(gespeichert->wert())) {
        const QString text = Db::StandTexte::geloescht(
            QStringLiteral("der Jahrgang %1 (seitdem neu angelegt)").arg(m_scope.jahrgang()));
        if (m_mode == Refuse) {
            globalsModule::MsgBox(text + QLatin1Char(' ') + m_hint);
            return false;
        }
        globalsModule::MsgBox(text + QStringLiteral(" Das Fenster zeigt jetzt den neu angelegten Jahrgang."));
        reload(std::move(*gespeichert));
        return false;
    }
    if (m_listen.isEmpty())
        return true;
    // Its lists did not change: the year group is gone.
    if (!gespeichert->wert().vorhanden && m_scope.wert().vorhanden) {
        globalsModule::MsgBox(QStringLiteral("Der Jahrgang %1 ist inzwischen gelöscht worden. Es wurde nichts geändert. "
                                             "Bitte das Fenster schließen.")
                                  .arg(m_scope.jahrgang()));
        return false;
    }
    const int area = geaenderteListe(gespeichert->wert());
    if (area == 0)
        return true;
    const QString text = QStringLiteral("Inzwischen ist die %1 des Jahrgangs %2 geändert worden.")
                             .arg(listenName(area), m_scope.jahrgang());
    const std::function<void()> zeigen = folgen();
    if (!zeigen) {
        globalsModule::MsgBox(text + QLatin1Char(' ') + m_hint);
        return false;
    }
    if (!ungespeichert().isEmpty()) {
        Speicherstand::neuLadenAnbieten(text + QStringLiteral(" Es wurde nichts gespeichert."),
                                        [&] { listenZeigen(zeigen); }, true);
        return false;
    }
    globalsModule::MsgBox(text + QStringLiteral(" Es wurde nichts geändert; das Fenster zeigt jetzt die gespeicherte Liste."));
    m_scope = std::move(*gespeichert);
    zeigen();
    return false;
}

std::optional<WindowScope> ScopeGuard::gespeicherteListen() const
{
    // A failed read is said once and is no change of the lists.
    std::optional<WindowScope> gespeichert;
    if (!Db::read([&] { gespeichert = WindowScope(Jahrgang::laden(m_scope.jahrgang()), m_scope.art()); }))
        return std::nullopt;
    return gespeichert;
}

void ScopeGuard::recapture()
{
    m_scope = current();
    m_ersetzt = false;
}

void ScopeGuard::haeltListen(const QList<int> &areas, std::function<void()> folgen, std::function<bool()> uebernehmen)
{
    // Called again when the window shows other areas: one connection.
    connect(&ProgramSignals::instance(), &ProgramSignals::codeListsChanged, this, &ScopeGuard::listenGeaendert,
            Qt::UniqueConnection);
    m_listen = areas;
    m_folgen = std::move(folgen);
    m_listenUebernehmen = std::move(uebernehmen);
}

std::function<void()> ScopeGuard::folgen() const
{
    if (m_folgen)
        return m_folgen;
    return m_mode == Reload ? m_reload : std::function<void()>();
}

int ScopeGuard::geaenderteListe(const Jahrgang &gespeichert) const
{
    for (const int area : m_listen)
        if (gespeichert.liste(area) != m_scope.wert().liste(area))
            return area;
    return 0;
}

bool ScopeGuard::neuAngelegt(const Jahrgang &gespeichert) const
{
    return m_scope.wert().vorhanden && gespeichert.vorhanden && gespeichert.kennung != m_scope.wert().kennung;
}

void ScopeGuard::listenGeaendert(const QString &jahrgang)
{
    // A window that does not follow keeps what it shows; its next action
    // is refused.
    const std::function<void()> zeigen = folgen();
    if (!zeigen || jahrgang != m_scope.jahrgang())
        return;
    std::optional<WindowScope> gespeichert = gespeicherteListen();
    if (!gespeichert || neuAngelegt(gespeichert->wert()))
        return;
    const int area = geaenderteListe(gespeichert->wert());
    if (area == 0)
        return;
    std::function<bool()> uebernehmen;
    if (m_listenUebernehmen)
        uebernehmen = [this, neu = *gespeichert] {
            WindowScope vorher = std::exchange(m_scope, neu);
            if (m_listenUebernehmen())
                return true;
            m_scope = std::move(vorher);
            return false;
        };
    folgenOderBehalten(QStringLiteral("die %1 des Jahrgangs %2").arg(listenName(area), jahrgang),
                       [this, zeigen] { listenZeigen(zeigen); }, uebernehmen);
}

void ScopeGuard::listenZeigen(const std::function<void()> &zeigen)
{
    // As stored when it is shown: later changes come along.
    std::optional<WindowScope> gespeichert = gespeicherteListen();
    if (!gespeichert || neuAngelegt(gespeichert->wert()))
        return;
    m_scope = std::move(*gespeichert);
    zeigen();
}

void ScopeGuard::deleted(const QString &jahrgang)
{
    if (m_scope.jahrgang() == jahrgang)
        recapture();
}

void ScopeGuard::bereichSetzen(int art) { m_scope = WindowScope(m_scope.wert(), art); }

void ScopeGuard::broughtUp()
{
    if (m_mode != Reload)
        return;
    const WindowScope now = current();
    if (m_scope.jahrgang() != now.jahrgang() || (m_depends == YearGroupAndArea && m_scope.art() != now.art())
        || m_scope.wert() != now.wert())
        reload(now);
    else
        m_scope = now; // an area the window does not depend on is simply noted
}

ScopeGuard *ScopeGuard::of(const QObject *window)
{
    return window ? window->findChild<ScopeGuard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScopeGuard::reload(WindowScope now)
{
    m_behalten.clear(); // the window shows what is stored
    m_scope = std::move(now);
    if (m_reload)
        m_reload();
}
