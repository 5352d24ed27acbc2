#include "common/ui/ScopeGuard.h"

#include "common/db/Db.h"
#include "common/db/ProgramSignals.h"
#include "common/db/Stand.h"
#include "common/db/globalsModule.h"
#include "common/dialogs/Dialogs.h"
#include "common/dialogs/Speicherstand.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Every guard alive, for the quit question and the modified marks.
std::vector<ScopeGuard *> &alleWaechter()
{
    static std::vector<ScopeGuard *> alle;
    return alle;
}

// The user answered the quit question: the windows close without asking.
bool g_beendenEntschieden = false;

// After every input of the user, once the window has handled it, each
// guard shows in its window's title whether input is unsaved.
class Eingabebeobachter : public QObject {
public:
    using QObject::QObject;

    static void einrichten()
    {
        static QPointer<Eingabebeobachter> beobachter;
        if (beobachter || !QCoreApplication::instance())
            return;
        beobachter = new Eingabebeobachter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(beobachter);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Drop:
        case QEvent::InputMethod:
        case QEvent::Wheel:
        case QEvent::FocusOut:
            if (!m_geplant) {
                m_geplant = true;
                QTimer::singleShot(0, this, [this] {
                    m_geplant = false;
                    const std::vector<ScopeGuard *> alle = alleWaechter();
                    for (ScopeGuard *g : alle)
                        g->markeZeigen();
                });
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_geplant = false;
};

const QString platzhalter = QStringLiteral("[*]");

// What the start window has chosen, for "das Fenster zeigt jetzt …".
QString gewaehltJetzt()
{
    return globalsModule::Jhrg.isEmpty() ? QStringLiteral("keinen Jahrgang")
                                         : QStringLiteral("den Jahrgang ") + globalsModule::Jhrg;
}

// While one window's input is stored at quitting, its boxes name it: the
// windows are stored in turn, each brought to the front first.
class FensterDialoge : public DialogWeiterleitung {
public:
    explicit FensterDialoge(const QString &titel)
        : DialogWeiterleitung(Dialogs::service()), m_titel(titel), m_vorher(Dialogs::setService(this))
    {
    }
    ~FensterDialoge() override { Dialogs::setService(m_vorher); }
    FensterDialoge(const FensterDialoge &) = delete;
    FensterDialoge &operator=(const FensterDialoge &) = delete;

    QString ask(const MessageBoxSpec &anfrage) override
    {
        MessageBoxSpec benannt = anfrage;
        benannt.message = benennen(anfrage.message);
        return DialogWeiterleitung::ask(benannt);
    }
    void msgBox(const QString &text) override { DialogWeiterleitung::msgBox(benennen(text)); }
    void showMessage(const QString &text) override { DialogWeiterleitung::showMessage(benennen(text)); }

private:
    QString benennen(const QString &text) const
    {
        return m_titel.isEmpty() ? text : QStringLiteral("Im Fenster „%1“: %2").arg(m_titel, text);
    }
    QString m_titel;
    DialogService *m_vorher;
};

// While a window shows its year group as the user just deleted it, what
// it would note on the way (an empty list, names it cannot find) is no
// news; a database error still is.
class OhneNotizen : public DialogWeiterleitung {
public:
    OhneNotizen() : DialogWeiterleitung(Dialogs::service()), m_vorher(Dialogs::setService(this)) {}
    ~OhneNotizen() override { Dialogs::setService(m_vorher); }
    OhneNotizen(const OhneNotizen &) = delete;
    OhneNotizen &operator=(const OhneNotizen &) = delete;

    void msgBox(const QString &text) override
    {
        if (fehler(text))
            DialogWeiterleitung::msgBox(text);
    }
    void showMessage(const QString &text) override
    {
        if (fehler(text))
            DialogWeiterleitung::showMessage(text);
    }

private:
    static bool fehler(const QString &text) { return text.startsWith(QLatin1String("Datenbankfehler")); }
    DialogService *m_vorher;
};

} // namespace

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

ScopeGuard::ScopeGuard(QObject *window, Mode mode, Depends depends, Eingaben eingaben, std::function<void()> reload,
                       QString hint)
    : QObject(window), m_scope(current()), m_mode(mode), m_depends(depends), m_eingaben(std::move(eingaben)),
      m_reload(std::move(reload)), m_hint(std::move(hint))
{
    setObjectName(QStringLiteral("ScopeGuard"));
    Q_ASSERT(mode == Refuse || m_reload);
    connect(&ProgramSignals::instance(), &ProgramSignals::datenbankErsetzt, this, &ScopeGuard::datenbankErsetzt);
    connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged, this, &ScopeGuard::jahrgaengeGeaendert);
    // The title names the window's year group while another one is chosen.
    connect(&ProgramSignals::instance(), &ProgramSignals::jahrgangGewaehlt, this, &ScopeGuard::markeZeigen);
    // Closing the window and its title's mark pass here.
    if (window)
        window->installEventFilter(this);
    alleWaechter().push_back(this);
    Eingabebeobachter::einrichten();
}

ScopeGuard::~ScopeGuard()
{
    auto &alle = alleWaechter();
    alle.erase(std::remove(alle.begin(), alle.end(), this), alle.end());
}

QWidget *ScopeGuard::fenster() const { return qobject_cast<QWidget *>(parent()); }

void ScopeGuard::datenbankErsetzt()
{
    const QString satz = QStringLiteral("Inzwischen ist die Datenbank durch eine Sicherungskopie ersetzt worden.");
    m_ersetztGesagt = false;
    // Dropped for this put-back: what the window's reload keeps of the
    // input goes too, as on "Verwerfen" before an action on a year group.
    const bool verworfen = m_verworfen;
    const QPointer<ScopeGuard> selbst(this);
    const auto verwerfen = qScopeGuard([&] {
        if (selbst && verworfen && m_eingaben.m_verwerfen) {
            m_eingaben.m_verwerfen();
            markeZeigen();
        }
    });
    // Input the put-back's question did not reach (it asks first, so the
    // user saved or dropped everything it found): kept to be copied, and
    // said once; what follows the put-back is no news of its own.
    if (!ungespeichert().isEmpty()) {
        if (m_ersetztSelbst || m_mode == Refuse) {
            // The window's saves are refused from now on (its own Stand or
            // listenPruefen()); the input is named at once, not at the save.
            if (!m_ersetztSelbst)
                m_ersetzt = true;
            m_ersetztGesagt = true;
            globalsModule::MsgBox(
                satz
                + QStringLiteral(" Ihre Eingabe (%1) ist nicht gespeichert und kann nicht in die Sicherungskopie "
                                 "gespeichert werden; sie bleibt zum Abschreiben stehen.")
                      .arg(ungespeichert()));
            return;
        }
        behalten(satz, [this] { ausNeuerDatei(); }, true);
        return;
    }
    // Nothing unsaved: the window shows the file in service at once. One
    // that sees to it itself (its own Stand, no reload given) does so.
    if (m_ersetztSelbst && !m_reload)
        return;
    if (m_mode == Refuse)
        m_ersetzt = true; // until the window shows the new file
    ausNeuerDatei();
}

void ScopeGuard::ausNeuerDatei()
{
    // The window's own year group as the new file holds it, on the area of
    // the stage it has there: a copy from before or after a year turn holds
    // it in the other stage (area 6 becomes 3 and back).
    std::optional<WindowScope> neu;
    if (!Db::read([&] {
            Jahrgang j = Jahrgang::laden(m_scope.jahrgang());
            const int bereich =
                m_depends == YearGroupAndArea && j.vorhanden ? bereichInStufe(j, m_scope.art()) : m_scope.art();
            neu = WindowScope(std::move(j), bereich);
        })) {
        if (m_mode == Refuse)
            return; // refused until it captures anew
        neu = WindowScope(m_scope.jahrgang(), m_scope.art());
    } else if (m_scope.wert().vorhanden && !neu->wert().vorhanden) {
        // The file put back does not hold it: gone from the window as after
        // the user's own delete, its rows read anew being none.
        m_ersetzt = false;
        {
            const OhneNotizen still;
            reload(m_scope, true);
        }
        m_nichtZurueckgeholt = true;
        return;
    }
    // A Refuse window without a reload cannot show it: its actions stay
    // refused.
    if (m_mode == Refuse && !m_reload)
        return;
    // Nor can a window whose area that stage does not have: its next
    // action is refused (the stage differs from the one it loaded).
    if (neu->art() == 0 && m_scope.art() != 0) {
        globalsModule::MsgBox(QStringLiteral("Der Jahrgang %1 ist jetzt in der Stufe „%2“; den Bereich, den das Fenster "
                                             "„%3“ zeigt, hat er dort nicht. Das Fenster speichert nichts mehr; bitte "
                                             "schließen.")
                                  .arg(m_scope.jahrgang(), neu->wert().stufe, titel()));
        return;
    }
    m_ersetzt = false;
    reload(std::move(*neu));
}

QString ScopeGuard::ungespeichert() const
{
    // Dropped for a backup being put back: it counts again if none is.
    if (m_verworfen)
        return {};
    return m_eingaben.m_was ? m_eingaben.m_was() : QString();
}

void ScopeGuard::folgenOderBehalten(const QString &was, std::function<void()> folgen, std::function<bool()> uebernehmen)
{
    // Every row the window holds is of the one made anew, or gone with
    // its year group: nothing to take in.
    if (neuAngelegtFolgen(folgen) || geloeschtZeigen())
        return;
    if (ungespeichert().isEmpty()) {
        // Whatever was kept back for input since dropped comes along.
        nachholen();
        folgen();
        markeZeigen();
        return;
    }
    if (uebernehmen && uebernehmen()) {
        markeZeigen();
        return;
    }
    behalten(QStringLiteral("Inzwischen wurde an anderer Stelle geändert: %1.").arg(was), std::move(folgen));
}

bool ScopeGuard::neuAngelegtFolgen(const std::function<void()> &folgen)
{
    // Made anew by the user's own action, or after the window's own year
    // group was deleted (it shows nothing of it): every window takes the
    // new one on whole.
    const bool ganz = m_mode == Reload || eigeneAktion() || m_geloescht;
    if (!m_scope.wert().vorhanden || m_ersetzt || (!ganz && (!m_folgtNeuAngelegtem || !folgen)))
        return false;
    const std::optional<WindowScope> gespeichert = gespeicherteListen();
    if (!gespeichert || !neuAngelegt(gespeichert->wert()))
        return false;
    // The year group as stored when it is shown: later changes come along.
    const auto zeigen = [this, folgen, ganz] {
        std::optional<WindowScope> neu = gespeicherteListen();
        if (!neu || !neu->wert().vorhanden)
            return;
        if (ganz) {
            reload(std::move(*neu));
            // A Refuse window's reload may show only its lists: what the
            // notice is about comes along.
            if (m_mode == Refuse && folgen) {
                folgen();
                markeZeigen();
            }
            return;
        }
        m_behalten.clear();
        m_scope = std::move(*neu);
        folgen();
        markeZeigen();
    };
    if (!ungespeichert().isEmpty()) {
        behalten(QStringLiteral("Inzwischen wurde an anderer Stelle geändert: der Jahrgang %1 (gelöscht und neu "
                                "angelegt).")
                     .arg(m_scope.jahrgang()),
                 zeigen);
        return true;
    }
    zeigen();
    return true;
}

bool ScopeGuard::geloeschtZeigen()
{
    // The user's own deletion, asked about first: nothing is unsaved. Shown
    // so, the window has nothing more to follow until one is made anew.
    if (!m_scope.wert().vorhanden || m_ersetzt || !(m_geloescht || eigeneAktion()) || !ungespeichert().isEmpty())
        return false;
    const std::optional<WindowScope> gespeichert = gespeicherteListen();
    if (!gespeichert || gespeichert->wert().vorhanden)
        return false;
    // Its rows read anew are none; the lists it held stay for the
    // window's layout, nothing is chosen from them any more.
    if (!m_geloescht) {
        const OhneNotizen still;
        reload(m_scope, true);
    }
    return true;
}

bool ScopeGuard::geloeschtAblehnen() const
{
    globalsModule::MsgBox((m_nichtZurueckgeholt
                               ? QStringLiteral("Der Jahrgang %1 ist in der zurückgeholten Datei nicht enthalten. Es "
                                                "wurde nichts gespeichert.")
                               : QStringLiteral("Der Jahrgang %1 ist gelöscht worden. Es wurde nichts gespeichert."))
                              .arg(m_scope.jahrgang()));
    return false;
}

void ScopeGuard::nachholen()
{
    std::vector<Behalten> vorher = std::exchange(m_behalten, {});
    for (const Behalten &b : vorher)
        b.folgen();
}

void ScopeGuard::behalten(const QString &satz, std::function<void()> folgen, bool ersetzt)
{
    // After a backup put back under the input, what the file brings along
    // (another stage, other lists) is said with it: the window shows it
    // whole on "Neu laden", or stays refused until it is opened anew.
    if (m_ersetztGesagt && !ersetzt)
        return;
    if (ersetzt)
        m_ersetztGesagt = true;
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
                                        nachholen();
                                        markeZeigen();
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
    if (m_geloescht)
        return geloeschtAblehnen();
    // The start window's choice is the user's own step: the window acts on
    // the year group it shows (its title names it) and follows the choice
    // when it is brought up for it. Only a window that shows none has to
    // take up the one chosen first.
    if (!m_scope.jahrgang().isEmpty() || showsCurrentYearGroup() || m_speichertEigenes)
        return listenPruefen() && stufePruefen();
    if (const QString eingaben = ungespeichert(); !eingaben.isEmpty()) {
        // The input belongs to the year group the window shows: the user
        // decides whether it is stored there. The action asked for stops.
        const Antwort a = fragen(eingaben, m_scope.changeText(globalsModule::Jhrg) + QLatin1Char(' '),
                                 QStringLiteral("„Speichern“ speichert sie in den Jahrgang %1, den das Fenster zeigt.")
                                     .arg(m_scope.jahrgang()),
                                 m_mode == Reload);
        // Stored, a Reload window then shows the year group chosen.
        if (a == Antwort::Speichern) {
            if (eingabenSpeichern() && m_mode == Reload)
                reload(current());
        } else if (a == Antwort::Verwerfen) {
            reload(current());
        }
        return false;
    }
    if (m_mode == Refuse) {
        globalsModule::MsgBox(m_scope.changeText(globalsModule::Jhrg) + QLatin1Char(' ') + m_hint);
        return false;
    }
    globalsModule::MsgBox(m_scope.changeText(globalsModule::Jhrg, QStringLiteral("zeigte"))
                          + QStringLiteral(" Es wurde nichts geändert; das Fenster zeigt jetzt ") + gewaehltJetzt()
                          + QLatin1Char('.'));
    reload(current());
    return false;
}

bool ScopeGuard::speichernPruefen(const std::function<void()> &speichern)
{
    if (m_speichertEigenes || showsCurrentYearGroup() || !m_scope.jahrgang().isEmpty() || !m_behalten.empty()
        || m_ersetzt || m_geloescht || ungespeichert().isEmpty())
        return check();
    // The window shows and stores its own year group: the save runs there,
    // once, as the guard's own.
    {
        const QScopedValueRollback<bool> eigenes(m_speichertEigenes, true);
        if (speichern)
            speichern();
        else if (m_eingaben.m_speichern)
            m_eingaben.m_speichern();
    }
    markeZeigen();
    if (m_mode == Reload && ungespeichert().isEmpty()) {
        globalsModule::MsgBox(m_scope.changeText(globalsModule::Jhrg, QStringLiteral("zeigte"))
                              + QStringLiteral(" Die Eingaben wurden in den Jahrgang %1 gespeichert; das Fenster zeigt "
                                               "jetzt %2.")
                                    .arg(m_scope.jahrgang(), gewaehltJetzt()));
        reload(current());
    }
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
    if (m_geloescht)
        return geloeschtAblehnen();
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
        // Typed input is the user's: it goes only on his word.
        if (!ungespeichert().isEmpty()) {
            Speicherstand::neuLadenAnbieten(text, [&] { reload(std::move(*gespeichert)); }, true);
            return false;
        }
        globalsModule::MsgBox(text + QStringLiteral(" Das Fenster zeigt jetzt den neu angelegten Jahrgang."));
        reload(std::move(*gespeichert));
        return false;
    }
    if (andereStufe(gespeichert->wert())) {
        // A year turn: nothing is stored under an area the year group no
        // longer has.
        const QString text = QStringLiteral("Inzwischen ist der Jahrgang %1 in eine andere Stufe gewechselt (jetzt "
                                            "„%2“).")
                                 .arg(m_scope.jahrgang(), gespeichert->wert().stufe);
        if (m_mode == Refuse) {
            globalsModule::MsgBox(text + QStringLiteral(" Es wurde nichts gespeichert.") + QLatin1Char(' ') + m_hint);
            return false;
        }
        if (!ungespeichert().isEmpty()) {
            Speicherstand::neuLadenAnbieten(text + QStringLiteral(" Es wurde nichts gespeichert."),
                                            [&] { reload(std::move(*gespeichert)); }, true);
            return false;
        }
        globalsModule::MsgBox(text + QStringLiteral(" Es wurde nichts geändert; das Fenster zeigt jetzt den Jahrgang "
                                                    "in seiner neuen Stufe."));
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
        // Unannounced, as it would have been taken in on its notice.
        if (m_listenUebernehmen) {
            WindowScope vorher = std::exchange(m_scope, *gespeichert);
            if (m_listenUebernehmen())
                return true;
            m_scope = std::move(vorher);
        }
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
    // While another year group is chosen the window stays on its own (the
    // choice moves it only when it is brought up for it); one it no longer
    // finds stays as it is shown (gone, or in a file put back).
    if (m_speichertEigenes || (!m_scope.jahrgang().isEmpty() && !showsCurrentYearGroup())) {
        WindowScope eigener(Jahrgang::laden(m_scope.jahrgang()), m_scope.art());
        if (!eigener.wert().vorhanden && !m_speichertEigenes)
            return;
        m_scope = std::move(eigener);
        m_ersetzt = false;
        m_ersetztGesagt = false;
        m_geloescht = false;
        markeZeigen();
        return;
    }
    recaptureChosen();
}

void ScopeGuard::recaptureChosen()
{
    m_scope = current();
    m_ersetzt = false;
    m_ersetztGesagt = false;
    m_geloescht = false;
    m_nichtZurueckgeholt = false;
    markeZeigen();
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

bool ScopeGuard::andereStufe(const Jahrgang &gespeichert) const
{
    return m_scope.wert().vorhanden && gespeichert.vorhanden && gespeichert.stufe != m_scope.wert().stufe;
}

int ScopeGuard::bereichInStufe(const Jahrgang &jahrgang, int art)
{
    if (art == 3 || art == 6)
        return jahrgang.grosserBereich();
    if (art == 1 && jahrgang.vorstufe)
        return 0; // the Vorstufe has only its large area
    return art;
}

bool ScopeGuard::stufePruefen()
{
    if (m_geloescht)
        return geloeschtAblehnen();
    if (m_depends != YearGroupAndArea || !m_scope.wert().vorhanden || m_scope.art() < 1)
        return true;
    std::optional<WindowScope> gespeichert = gespeicherteListen();
    if (!gespeichert)
        return false;
    const Jahrgang &j = gespeichert->wert();
    if (!j.vorhanden || bereichInStufe(j, m_scope.art()) == m_scope.art())
        return true;
    globalsModule::MsgBox(QStringLiteral("Der Jahrgang %1 ist jetzt in der Stufe „%2“; den Bereich, den dieses Fenster "
                                         "zeigt, hat er dort nicht. Es wurde nichts gespeichert. Bitte das Fenster "
                                         "schließen.")
                              .arg(m_scope.jahrgang(), j.stufe));
    return false;
}

void ScopeGuard::jahrgaengeGeaendert()
{
    if (!m_scope.wert().vorhanden)
        return;
    std::optional<WindowScope> gespeichert = gespeicherteListen();
    if (!gespeichert)
        return;
    // Made anew under its name (an import, "neuer Jahrgang"): a Reload
    // window follows whether or not a notice of its own reaches it, every
    // window when the user made it so here.
    if (neuAngelegt(gespeichert->wert())) {
        neuAngelegtFolgen({});
        return;
    }
    if (geloeschtZeigen())
        return;
    if (!andereStufe(gespeichert->wert())) {
        // The user's action here changed the rows of an area in the stage
        // they are in ("Vorstufe löschen"): the window on an area shows
        // them as stored.
        if (eigeneAktion() && m_depends == YearGroupAndArea && m_reload && ungespeichert().isEmpty())
            reload(std::move(*gespeichert));
        return;
    }
    // The window shows its year group in the new stage, on the area there
    // that matches its own (area 6 becomes 3 and back). A window that
    // cannot reload, or whose area the new stage does not have, refuses its
    // next action (listenPruefen(), stufePruefen()).
    const int bereich = m_depends == YearGroupAndArea ? bereichInStufe(gespeichert->wert(), m_scope.art()) : m_scope.art();
    // A window of the whole year group has no area to lose.
    const bool ohneBereich = m_depends == YearGroupAndArea && bereich == 0;
    if (!m_reload || ohneBereich) {
        if (ohneBereich)
            globalsModule::MsgBox(QStringLiteral("Der Jahrgang %1 ist jetzt in der Stufe „%2“; den Bereich, den das "
                                                 "Fenster „%3“ zeigt, hat er dort nicht. Das Fenster speichert nichts "
                                                 "mehr; bitte schließen.")
                                      .arg(m_scope.jahrgang(), gespeichert->wert().stufe, titel()));
        return;
    }
    folgenOderBehalten(QStringLiteral("die Stufe des Jahrgangs %1 (jetzt „%2“)")
                           .arg(m_scope.jahrgang(), gespeichert->wert().stufe),
                       [this, bereich] {
                           std::optional<WindowScope> neu = gespeicherteListen();
                           if (neu)
                               reload(WindowScope(neu->wert(), bereich));
                       });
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

void ScopeGuard::folgtGelesenem(std::function<Db::Stand()> stand, std::function<void()> folgen,
                                std::function<bool()> uebernehmen)
{
    connect(&ProgramSignals::instance(), &ProgramSignals::tabellenGeaendert, this, &ScopeGuard::tabellenGeaendert,
            Qt::UniqueConnection);
    m_gelesenes.push_back({std::move(stand), std::move(folgen), std::move(uebernehmen), {}});
}

void ScopeGuard::folgtGelesenemSelbst(std::function<Db::Stand()> stand, std::function<void(const QString &)> selbst)
{
    connect(&ProgramSignals::instance(), &ProgramSignals::tabellenGeaendert, this, &ScopeGuard::tabellenGeaendert,
            Qt::UniqueConnection);
    m_gelesenes.push_back({std::move(stand), {}, {}, std::move(selbst)});
}

std::vector<Db::Stand> ScopeGuard::gelesenes() const
{
    std::vector<Db::Stand> alle;
    for (const Gelesenes &g : m_gelesenes)
        alle.push_back(g.stand());
    return alle;
}

void ScopeGuard::tabellenGeaendert(const QSet<QString> &tabellen)
{
    // The window's own action shows what it stored. A backup put back, the
    // year group gone, made anew or turned: their own ways see to it; so
    // does the next save of a window that kept a change back already.
    if (m_eigenes > 0 || m_ersetzt || m_geloescht || m_verworfen || !m_behalten.empty())
        return;
    if (m_scope.wert().vorhanden) {
        const std::optional<WindowScope> gespeichert = gespeicherteListen();
        if (!gespeichert || !gespeichert->wert().vorhanden || neuAngelegt(gespeichert->wert())
            || andereStufe(gespeichert->wert()))
            return;
    }
    const QPointer<ScopeGuard> selbst(this);
    // The lists it holds live in the year groups' rows: changed there, as
    // on their own notice.
    if (!m_listen.isEmpty() && tabellen.contains(QStringLiteral("Jahrgaenge")))
        listenGeaendert(m_scope.jahrgang());
    for (std::size_t i = 0; selbst && i < m_gelesenes.size() && m_behalten.empty(); ++i) {
        const Gelesenes g = m_gelesenes[i]; // following may declare anew
        QString was;
        if (!Db::read([&] {
                const Db::Stand stand = g.stand();
                if (stand.liest(tabellen))
                    was = stand.wasGeaendert();
            }))
            return;
        if (was.isEmpty())
            continue;
        if (g.selbst)
            g.selbst(was);
        else
            folgenOderBehalten(was, g.folgen, g.uebernehmen);
    }
}

void ScopeGuard::deleted(const QString &jahrgang)
{
    if (m_scope.jahrgang() == jahrgang)
        recaptureChosen();
}

void ScopeGuard::bereichSetzen(int art) { m_scope = WindowScope(m_scope.wert(), art); }

bool ScopeGuard::broughtUp(bool fuerBereich)
{
    markeZeigen();
    const WindowScope now = current();
    if (m_mode != Reload) {
        // Brought up for another year group, the window shows that one, as
        // a window just opened would; input typed is asked about first.
        const bool andererJahrgang = !now.jahrgang().isEmpty() && now.jahrgang() != m_scope.jahrgang();
        const bool bereichDa =
            now.wert().vorhanden
            && (m_depends != YearGroupAndArea || bereichInStufe(now.wert(), now.art()) == now.art());
        const bool andereStufe = m_scope.wert().vorhanden && now.wert().seki != m_scope.wert().seki;
        if (!m_reload || !andererJahrgang || !bereichDa)
            return true;
        // One of the other stage it cannot show: it gives way to the window
        // opened anew for it. Brought up by another window (on that one's
        // data), it keeps its own, named in its title.
        if (andereStufe) {
            if (!fuerBereich || !weiter())
                return true;
            m_weicht = true;
            return false;
        }
        if (!weiter())
            return true;
        m_ersetzt = false;
        reload(current());
        return true;
    }
    const bool anderer =
        m_scope.jahrgang() != now.jahrgang() || (m_depends == YearGroupAndArea && m_scope.art() != now.art());
    if (!ungespeichert().isEmpty()) {
        // The input stays: a change of what the window shows was kept back
        // when it came. Another year group chosen is the user's own step.
        if (anderer && weiter())
            reload(current());
        return true;
    }
    if (anderer || m_scope.wert() != now.wert())
        reload(now);
    else
        m_scope = now; // an area the window does not depend on is simply noted
    return true;
}

ScopeGuard::Antwort ScopeGuard::fragen(const QString &eingaben, const QString &davor, const QString &erklaerung,
                                       bool verwerfen)
{
    MessageBoxSpec frage;
    frage.message = davor + QStringLiteral("Die Eingaben (%1) sind noch nicht gespeichert.").arg(eingaben);
    frage.explanation = erklaerung;
    frage.actionCaption = QStringLiteral("Speichern");
    if (verwerfen)
        frage.alternateCaption = QStringLiteral("Verwerfen");
    frage.cancelCaption = QStringLiteral("Abbruch");
    const QString antwort = Dialogs::service().ask(frage);
    if (antwort == frage.actionCaption)
        return Antwort::Speichern;
    if (antwort == frage.alternateCaption)
        return Antwort::Verwerfen;
    return Antwort::Abbruch;
}

bool ScopeGuard::eingabenSpeichern()
{
    if (m_eingaben.m_speichern) {
        m_speichertEigenes = true;
        m_eingaben.m_speichern();
        m_speichertEigenes = false;
    }
    markeZeigen();
    return ungespeichert().isEmpty();
}

bool ScopeGuard::eingabenSpeichernVorn()
{
    if (QWidget *w = fenster(); w && w->isVisible()) {
        w->raise();
        w->activateWindow();
    }
    const FensterDialoge benannt(titel());
    return eingabenSpeichern();
}

QString ScopeGuard::titel() const
{
    const QWidget *w = fenster();
    return w ? w->windowTitle().remove(platzhalter).trimmed() : QString();
}

bool ScopeGuard::weiter()
{
    const QString eingaben = ungespeichert();
    if (eingaben.isEmpty())
        return true;
    switch (fragen(eingaben)) {
    case Antwort::Speichern:
        return eingabenSpeichern();
    case Antwort::Verwerfen:
        // What was kept back for the input comes along once the window has
        // moved on.
        QTimer::singleShot(0, this, [this] {
            if (ungespeichert().isEmpty())
                nachholen();
            markeZeigen();
        });
        return true;
    case Antwort::Abbruch:
        break;
    }
    return false;
}

bool ScopeGuard::weiter(QTreeWidget *liste, const QString &gezeigt, int spalte)
{
    // Nothing asked: the list's selection stays as the user made it (more
    // than one row, too).
    if (ungespeichert().isEmpty())
        return true;
    const auto waehlen = [&](const QString &text) {
        const QSignalBlocker sperre(liste);
        const QList<QTreeWidgetItem *> zeilen = liste->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, spalte);
        liste->clearSelection();
        if (!zeilen.isEmpty()) {
            liste->setCurrentItem(zeilen.first());
            zeilen.first()->setSelected(true);
        }
    };
    const QTreeWidgetItem *jetzt = liste->currentItem();
    const QString gewaehlt = jetzt ? jetzt->text(spalte) : QString();
    if (!weiter()) {
        waehlen(gezeigt);
        return false;
    }
    if (!gewaehlt.isEmpty())
        waehlen(gewaehlt);
    return true;
}

bool ScopeGuard::schliessenErlaubt()
{
    // Giving way, the window was asked about already: this close only.
    if (std::exchange(m_weicht, false) || g_beendenEntschieden)
        return true;
    const QString eingaben = ungespeichert();
    if (eingaben.isEmpty())
        return true;
    switch (m_eingaben.m_frage ? m_eingaben.m_frage() : fragen(eingaben)) {
    case Antwort::Speichern:
        return eingabenSpeichern();
    case Antwort::Verwerfen:
        return true;
    case Antwort::Abbruch:
        break;
    }
    return false;
}

QString ScopeGuard::benannt(const std::vector<QPointer<ScopeGuard>> &guards)
{
    QStringList teile;
    for (const QPointer<ScopeGuard> &g : guards) {
        const QString eingaben = g ? g->ungespeichert() : QString();
        if (eingaben.isEmpty())
            continue;
        const QString titel = g->titel();
        teile << (titel.isEmpty() ? eingaben : QStringLiteral("%1 im Fenster „%2“").arg(eingaben, titel));
    }
    return teile.join(QStringLiteral("; "));
}

bool ScopeGuard::alleFragen(const std::function<bool(const ScopeGuard &)> &welche,
                            std::vector<QPointer<ScopeGuard>> *verworfen, QString *nichtGespeichert)
{
    std::vector<QPointer<ScopeGuard>> mitEingaben;
    for (ScopeGuard *g : alleWaechter())
        if (!g->ungespeichert().isEmpty() && welche(*g))
            mitEingaben.emplace_back(g);
    if (mitEingaben.empty())
        return true;
    switch (fragen(benannt(mitEingaben))) {
    case Antwort::Speichern:
        for (const QPointer<ScopeGuard> &g : mitEingaben)
            if (g && !g->eingabenSpeichernVorn()) {
                // What was stored stays stored.
                if (nichtGespeichert)
                    *nichtGespeichert = benannt(mitEingaben);
                return false;
            }
        return true;
    case Antwort::Verwerfen:
        if (verworfen)
            *verworfen = std::move(mitEingaben);
        return true;
    case Antwort::Abbruch:
        break;
    }
    return false;
}

bool ScopeGuard::beendenErlaubt()
{
    if (g_beendenEntschieden)
        return true;
    if (!alleFragen([](const ScopeGuard &) { return true; }, nullptr))
        return false; // the program goes on
    g_beendenEntschieden = true;
    return true;
}

ScopeGuard::JahrgangAendern::JahrgangAendern(const QString &jahrgang) : m_jahrgang(jahrgang)
{
    // No year group has no name: the windows that show none are not on it.
    if (jahrgang.isEmpty()) {
        m_erlaubt = true;
        return;
    }
    QString nichtGespeichert;
    m_erlaubt = alleFragen([&](const ScopeGuard &g) { return g.m_scope.jahrgang() == jahrgang; }, &m_verworfen,
                           &nichtGespeichert);
    if (!nichtGespeichert.isEmpty())
        globalsModule::MsgBox(QStringLiteral("Am Jahrgang %1 wurde nichts geändert; die Eingaben (%2) sind noch nicht "
                                             "gespeichert.")
                                  .arg(jahrgang, nichtGespeichert));
}

bool ScopeGuard::JahrgangAendern::ausfuehren(const std::function<bool()> &aktion)
{
    if (!m_erlaubt)
        return false;
    // What follows is the user's own action: every window on the year group
    // follows what it stores. It lasts until control is back in the event
    // loop that runs it; a deferred delete waits out the message boxes the
    // action shows meanwhile, a timer would not.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        auto *eigene = new QObject(app);
        eigene->deleteLater();
        for (ScopeGuard *g : alleWaechter())
            if (g->m_scope.jahrgang() == m_jahrgang)
                g->m_eigeneAktion = eigene;
    }
    // Dropped: the windows follow the action as windows with nothing
    // unsaved, and show what it stored.
    for (const QPointer<ScopeGuard> &g : m_verworfen)
        if (g)
            g->m_verworfen = true;
    if (aktion()) {
        m_ausgefuehrt = true;
        return true;
    }
    // Not done: nothing is dropped.
    for (const QPointer<ScopeGuard> &g : std::exchange(m_verworfen, {}))
        if (g) {
            g->m_verworfen = false;
            g->markeZeigen();
        }
    return false;
}

ScopeGuard::JahrgangAendern::~JahrgangAendern()
{
    if (!m_ausgefuehrt)
        return; // nothing was dropped
    for (const QPointer<ScopeGuard> &g : m_verworfen) {
        // A window the action did not move shows what is stored now; one
        // whose year group is no longer the one it loaded (gone, made anew,
        // in another stage) shows it so, and refuses.
        if (g && g->m_verworfen) {
            std::optional<WindowScope> gespeichert = g->gespeicherteListen();
            if (gespeichert && gespeichert->wert().vorhanden && !g->neuAngelegt(gespeichert->wert())
                && !g->andereStufe(gespeichert->wert()))
                g->reload(std::move(*gespeichert));
        }
        if (g && g->m_eingaben.m_verwerfen)
            g->m_eingaben.m_verwerfen();
        if (g)
            g->markeZeigen();
    }
}

ScopeGuard::DateiErsetzen::DateiErsetzen()
{
    // The whole file: every window's input, whatever year group it shows.
    QString nichtGespeichert;
    m_erlaubt = alleFragen([](const ScopeGuard &) { return true; }, &m_verworfen, &nichtGespeichert);
    if (!nichtGespeichert.isEmpty())
        globalsModule::MsgBox(QStringLiteral("Es wurde keine Sicherungskopie zurückgeholt; die Eingaben (%1) sind noch "
                                             "nicht gespeichert.")
                                  .arg(nichtGespeichert));
    m_verbindung = QObject::connect(&ProgramSignals::instance(), &ProgramSignals::datenbankErsetzt,
                                    [this] { m_zurueckgeholt = true; });
    // Dropped: the windows follow the file put back as if nothing had been
    // typed, each shown anew from it.
    for (const QPointer<ScopeGuard> &g : m_verworfen)
        if (g) {
            g->m_verworfen = true;
            g->markeZeigen();
        }
}

ScopeGuard::DateiErsetzen::~DateiErsetzen()
{
    QObject::disconnect(m_verbindung);
    // Put back: the input dropped is gone, also from a window that could
    // not show the new file (it refuses every save).
    if (m_zurueckgeholt)
        return;
    // Nothing put back: nothing is dropped. The input counts again, and the
    // user, who let it go for the put-back, is told it is still there.
    for (const QPointer<ScopeGuard> &g : m_verworfen)
        if (g) {
            g->m_verworfen = false;
            g->markeZeigen();
        }
    if (const QString eingaben = benannt(m_verworfen); !eingaben.isEmpty())
        globalsModule::MsgBox(QStringLiteral("Es wurde keine Sicherungskopie zurückgeholt; die Eingaben (%1) sind nicht "
                                             "verworfen worden und noch nicht gespeichert.")
                                  .arg(eingaben));
}

void ScopeGuard::beendenAbgebrochen() { g_beendenEntschieden = false; }

bool ScopeGuard::beendenEntschieden() { return g_beendenEntschieden; }

QString ScopeGuard::jahrgangImTitel() const
{
    if (m_scope.jahrgang().isEmpty() || showsCurrentYearGroup())
        return {};
    return QStringLiteral(" – Jahrgang ") + m_scope.jahrgang();
}

void ScopeGuard::markeZeigen()
{
    QWidget *w = fenster();
    if (!w)
        return;
    const bool geaendert = !ungespeichert().isEmpty();
    // The window's own title, then the year group it keeps while another
    // is chosen, then the modified mark's placeholder.
    QString titel = w->windowTitle();
    if (m_platzhalter && titel.endsWith(platzhalter))
        titel.chop(platzhalter.size());
    m_platzhalter = false;
    if (!m_zusatz.isEmpty() && titel.endsWith(m_zusatz))
        titel.chop(m_zusatz.size());
    m_zusatz = jahrgangImTitel();
    titel += m_zusatz;
    if (geaendert && !titel.contains(platzhalter)) {
        titel += platzhalter;
        m_platzhalter = true;
    }
    m_markeSetzen = true;
    if (titel != w->windowTitle())
        w->setWindowTitle(titel);
    w->setWindowModified(geaendert);
    m_markeSetzen = false;
}

bool ScopeGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::Close && !schliessenErlaubt()) {
            event->ignore();
            return true;
        }
        // A title the window sets anew keeps the mark.
        if (event->type() == QEvent::WindowTitleChange && !m_markeSetzen) {
            m_platzhalter = false;
            m_zusatz.clear();
            if (QWidget *w = fenster(); w && (w->isWindowModified() || !jahrgangImTitel().isEmpty()))
                QTimer::singleShot(0, this, &ScopeGuard::markeZeigen);
        }
    }
    return QObject::eventFilter(watched, event);
}

ScopeGuard *ScopeGuard::of(const QObject *window)
{
    return window ? window->findChild<ScopeGuard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScopeGuard::reload(WindowScope now, bool geloescht)
{
    m_behalten.clear(); // the window shows what is stored
    m_ersetztGesagt = false;
    m_geloescht = geloescht;
    m_nichtZurueckgeholt = false;
    m_scope = std::move(now);
    // Input dropped for a backup put back is no input while the window
    // shows the file anew (its year group gone from it too).
    if (m_reload)
        m_reload();
    m_verworfen = false;
    markeZeigen();
}
