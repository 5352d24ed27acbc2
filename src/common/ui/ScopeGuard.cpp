#include "common/ui/ScopeGuard.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/Stand.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"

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
    // The window's own year group as the new file holds it.
    std::optional<WindowScope> neu;
    if (!Db::read([&] { neu = WindowScope(Jahrgang::laden(m_scope.jahrgang()), m_scope.art()); }))
        neu = WindowScope(m_scope.jahrgang(), m_scope.art());
    reload(std::move(*neu));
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

void ScopeGuard::haeltListen(const QList<int> &areas, std::function<void()> folgen)
{
    // Called again when the window shows other areas: one connection.
    connect(&ProgramSignals::instance(), &ProgramSignals::codeListsChanged, this, &ScopeGuard::listenGeaendert,
            Qt::UniqueConnection);
    m_listen = areas;
    m_folgen = std::move(folgen);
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
    // Made anew: not the window's year group, its next action is refused.
    if (!gespeichert || neuAngelegt(gespeichert->wert()) || geaenderteListe(gespeichert->wert()) == 0)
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
    m_scope = std::move(now);
    if (m_reload)
        m_reload();
}
