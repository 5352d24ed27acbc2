#pragma once
// A window's guard of the year group and area it was opened for, and of
// what the user typed there and has not saved.
//
//     class KurseA : public QWidget {
//         ScopeGuard m_scope {this, ScopeGuard::Refuse, ScopeGuard::YearGroupAndArea,
//                             ScopeGuard::Eingaben([this] { return ungespeichert(); },  // "die Lehrer der Kurse im Fach Mus"
//                                                  [this] { speichern_Action(); })};
//         ...
//     };
//     void KurseA::FachList_Change()
//     {
//         if (!m_scope.weiter()) // asks "Speichern" / "Verwerfen" / "Abbruch"
//             return waehleWiederDasVorige();
//         zeigeFach(...);
//     }
//     void KurseA::speichern_Action()
//     {
//         if (!m_scope.speichernPruefen([this] { speichern_Action(); }))
//             return; // told the user, or stored as the guard's own
//         KurseAGitter::speichern(m_scope.wert(), ...);
//     }
//
// A window with nothing the user can type says so: ScopeGuard::Eingaben::
// keine(). There is no default: a window cannot leave its input out.
//
// What the user typed, on every path that replaces what the window shows:
// - a change made elsewhere (a notice, a backup put back) goes through
//   folgenOderBehalten(): with nothing unsaved the window follows at once;
//   with unsaved input it takes the change in where that does not touch
//   the input, or keeps the input, says so once, and refuses its next save
//   with "Neu laden" / "Abbruch";
// - brought up again (Routing): the input stays; brought up for another
//   year group the start window chose, the window asks first (and gives
//   way to one opened anew where that one is of the other stage);
// - its own navigation (another student, subject, course, class; an action
//   of its own that reloads): the window calls weiter() before it, which
//   asks "Die Eingaben (…) sind noch nicht gespeichert." with "Speichern" /
//   "Verwerfen" / "Abbruch";
// - closing the window: the guard asks the same, by itself;
// - quitting: beendenErlaubt() asks once, naming every window's input.
// - an action that turns, deletes or replaces the whole year group (the
//   phase buttons, deleting it, making or importing it anew under its
//   name): JahrgangAendern asks once before it, the same way; input
//   dropped goes only when the action runs; afterwards the windows show it
//   as stored, in its new stage;
// - a backup put back (the whole file): DateiErsetzen asks once before it,
//   about every window; afterwards each shows the file put back, in the
//   stage it holds the year group in.
// The window's title shows unsaved input with the modified mark ([*]); the
// guard keeps it up to date after every user input, and a save clears it.
//
// The year group: globalsModule::Jhrg and globalsModule::art say what the
// NEXT window opens on; the user may choose another at any time (the start
// window, a year-group list). So every window that works on a year group's
// data captures them when it opens: its ScopeGuard loads the year group as
// one value (common/db/WindowScope.h). The window passes that value (or its
// name) to the routines it calls and reads no global year group
// afterwards. Another year group chosen is the user's own step, no change
// elsewhere: the window keeps showing its own, names it in its title
// (" – Jahrgang V1") and acts on it (prints, saves, moves) without a word
// of the choice; brought up for the chosen one (Routing) it shows that
// one, asking first about what is typed, or gives way to the window opened
// anew for it where it cannot (the other stage). check() before each action that
// writes compares what else may have changed (the lists, the stage, the
// year group made anew or deleted, the file put back). The area is the
// window's own: a change of globalsModule::art by another window is no
// mismatch.
//
// A backup put back into service replaces the database under every open
// window (ProgramSignals::datenbankErsetzt). A window with nothing unsaved
// (the question before it saved or dropped the input) shows its year group
// as the new file holds it, at once, on the area of the stage it has there
// (area 6 becomes 3 and back): the guard loads it and runs the window's
// reload, a Refuse window's too; what is typed afterwards is stored. One
// whose year group the file does not hold shows it gone, as after the
// user's own delete: empty, every action refused in plain words ("… ist in
// der zurückgeholten Datei nicht enthalten"). A Refuse window without a
// reload refuses its next action (check(), listenPruefen()) with a German
// message until it captures anew (recapture()). Nothing it loaded from the
// former file is written; input the question somehow did not reach is
// named at once, once, and stays to be copied.
//
// A window that holds code lists of its year group (subjects, sports,
// profiles) and stores codes taken from them says which with
// haeltListen({8}): check() then also compares those lists, and the stage,
// with the stored ones, so a list changed elsewhere (another window, an
// import) or a year turn stops the action before a code is stored where
// it no longer belongs; and a Reload window shows the stored lists as soon
// as a change of them is committed (ProgramSignals::codeListsChanged). A
// Refuse window keeps its year group but may still follow its lists: it
// passes the function that shows them.
//
// What a window's saves check (its Db::Stand) it declares once, with
// folgtGelesenem(): every commit that changes a row one of its queries read
// reaches the window as a change made elsewhere (folgenOderBehalten()), so
// a save is refused only for a change the window kept back and said. What
// the window stores itself (while a ScopeGuard::Eigenes lives) is no such
// change.
//
// A year group deleted and made again under the window's name is not the
// one the window loaded, though its students and classes may carry the
// same numbers: check() tells them apart by JahrgKennung (new at every
// creation) and treats the window's own as deleted. A window that follows
// it (Reload, or Refuse with folgtNeuAngelegtem()) takes on the new one
// when it is made, at once or, with unsaved input, on "Neu laden"; any
// other Refuse window refuses every action. Made anew or deleted by the
// user's own action here (asked about by JahrgangAendern), every
// window follows: it shows the new one whole, or the deleted one empty,
// refusing every action in plain words. Nothing here opens a window.
#include "common/db/Stand.h"
#include "common/db/WindowScope.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QEvent;
class QTreeWidget;
class QWidget;

// A window's guard of its scope. Make it a member of the window (it is a
// QObject child of the window, which is how Routing finds it).
class ScopeGuard : public QObject {
    Q_OBJECT
public:
    enum Mode {
        Refuse, // a changed year group stops every action with a message
        Reload, // ... with a message, and the window shows the current one
    };
    // What the window's data depend on.
    enum Depends {
        YearGroup,        // the area plays no part (the classes window)
        YearGroupAndArea, // the window works on one area of the year group
    };
    // The answer to "Die Eingaben (…) sind noch nicht gespeichert.".
    enum class Antwort { Speichern, Verwerfen, Abbruch };

    // What the user typed in the window and has not saved.
    class Eingaben {
    public:
        // was: names the input not yet saved as a phrase ("die Wahl von
        // Berg, Bernd"); empty when there is none. speichern: runs the
        // window's own save of it (its checks and messages included); what
        // was names afterwards is what it did not store.
        Eingaben(std::function<QString()> was, std::function<void()> speichern)
            : m_was(std::move(was)), m_speichern(std::move(speichern))
        {
        }
        // A window where the user types nothing to store.
        static Eingaben keine() { return Eingaben(); }
        // The window's own question before it is closed with unsaved input,
        // in place of the guard's (the blocking's "Soll die Blockung
        // wirklich beendet werden?").
        Eingaben &frageBeimSchliessen(std::function<Antwort()> frage)
        {
            m_frage = std::move(frage);
            return *this;
        }
        // Drops what the reload keeps of the input (the master-data
        // window's editors of no year group) on the user's "Verwerfen"
        // before an action on the whole year group: the window then shows
        // what is stored there too.
        Eingaben &verwerfenMit(std::function<void()> verwerfen)
        {
            m_verwerfen = std::move(verwerfen);
            return *this;
        }

    private:
        Eingaben() = default;
        friend class ScopeGuard;
        std::function<QString()> m_was;
        std::function<void()> m_speichern;
        std::function<Antwort()> m_frage;
        std::function<void()> m_verwerfen;
    };

    // Captures the current year group and area. eingaben: what the window
    // holds unsaved (see above). reload refills the window for the year
    // group and area the guard holds (wert()): the current ones for a
    // Reload guard, which needs it; for a Refuse guard its own after a
    // backup put back. hint (Refuse): what the user can do, appended to the
    // message.
    ScopeGuard(QObject *window, Mode mode, Depends depends, Eingaben eingaben, std::function<void()> reload = {},
               QString hint = QStringLiteral("Bitte das Fenster schließen und neu öffnen."));
    ~ScopeGuard() override;

    const WindowScope &scope() const { return m_scope; }
    Mode modus() const { return m_mode; }
    const QString &jahrgang() const { return m_scope.jahrgang(); }
    // The year group the window shows, loaded when it was captured.
    const Jahrgang &wert() const { return m_scope.wert(); }
    int art() const { return m_scope.art(); }

    // At the start of every action on the window's data. True: go on.
    // False: its year group was made anew or turned to another stage, or a
    // code list the window holds has been stored changed (or, for a window
    // that shows no year group, one has been chosen); the user has been
    // told and, for Reload without unsaved input, the window shows its year
    // group with the stored lists now. Another year group chosen stops
    // nothing: the action runs on the one the window shows.
    bool check();
    // The refusal of every action while the window's year group is gone:
    // deleted, or missing from a backup put back (each says which). False.
    bool geloeschtAblehnen() const;
    // check() at the start of the window's own save of its input (its save
    // button): the input goes into the year group the window shows, without
    // a question, whatever the start window has chosen meanwhile.
    // speichern: the save itself, run once more as the guard's own when the
    // window shows no year group (the window's save of its input when
    // empty). True: go on.
    bool speichernPruefen(const std::function<void()> &speichern = {});
    // The window holds the code lists of these areas (1..8) and stores
    // codes taken from them (see above). folgen shows the stored lists of
    // the window's own year group (wert() holds them when it runs); a
    // Reload guard without it reloads, a Refuse guard without it refuses
    // an action over changed lists and keeps what it shows. uebernehmen:
    // while the window holds unsaved input, takes the stored lists in
    // (wert() holds them) keeping the input; false when it cannot.
    void haeltListen(const QList<int> &areas, std::function<void()> folgen = {}, std::function<bool()> uebernehmen = {});
    // What the window's saves check: the Db::Stand that stand returns now
    // (common/db/Stand.h). This one declaration is also what the window
    // follows of it: a commit elsewhere that changes a row one of its
    // queries read reaches the window through folgenOderBehalten(), named by
    // that query (folgen shows what is stored; uebernehmen, when given,
    // takes the change in keeping the input). So no save is refused for a
    // change the window could have followed. It comes after the notices the
    // action sent itself: what the window followed on one of those is no
    // change any more, and what it kept back is not said twice. A window
    // may declare several (each its own Stand).
    void folgtGelesenem(std::function<Db::Stand()> stand, std::function<void()> folgen,
                        std::function<bool()> uebernehmen = {});
    // The same for a window that decides itself how it follows (the
    // blocking keeps its placements): selbst gets what changed.
    void folgtGelesenemSelbst(std::function<Db::Stand()> stand, std::function<void(const QString &was)> selbst);
    // What the window's saves check now, each declaration's Stand.
    std::vector<Db::Stand> gelesenes() const;
    // While one lives, what the window stores is its own action, no change
    // elsewhere to what it checks: its action shows what it stored.
    class Eigenes {
    public:
        explicit Eigenes(ScopeGuard &guard) : m_guard(&guard) { ++guard.m_eigenes; }
        ~Eigenes()
        {
            if (m_guard)
                --m_guard->m_eigenes;
        }
        Eigenes(const Eigenes &) = delete;
        Eigenes &operator=(const Eigenes &) = delete;

    private:
        QPointer<ScopeGuard> m_guard;
    };
    bool handeltSelbst() const { return m_eigenes > 0; }
    // The window's saves check a Db::Stand of what they write over, which
    // notices a backup put back itself and offers to load again: the guard
    // then refuses nothing for it, reloads it only with nothing unsaved and
    // a reload given, and still names unsaved input at once.
    void ersetztSelbstPruefen() { m_ersetztSelbst = true; }
    // A Refuse window whose follow (folgenOderBehalten()) reads its year
    // group anew by name: a year group made anew under that name is taken
    // on with it, as a Reload window takes it on, so the next save goes
    // through. Without it a Refuse window refuses until it is opened anew.
    void folgtNeuAngelegtem() { m_folgtNeuAngelegtem = true; }
    // The comparison of the held lists alone, as in check(), after the
    // check of a replaced database: for an action that writes the window's
    // own year group by its keys whatever is chosen now. True: go on.
    bool listenPruefen();
    // After an action of the window's own: its year group loaded anew, from
    // the database as it is now; the chosen one when the window shows it
    // or no longer finds its own. Another year group chosen meanwhile does
    // not move it.
    void recapture();
    // The window has made a year group current itself (a year-group list
    // of its own) or reloaded for the current ones: capture them.
    void recaptureChosen();
    // The year group was deleted: when it is the window's own, the window
    // captures the current ones anew.
    void deleted(const QString &jahrgang);
    // The window works on another area of its year group than the one it
    // captured (the large area of the year group's stage): it holds that
    // one. The start window's area stays as it is.
    void bereichSetzen(int art);
    // Routing brought the open window up for the current year group and
    // area: a Reload window that shows others, or its own whose stored
    // lists, stage or classes changed, shows the current ones now; a
    // Refuse window with a reload shows another year group chosen (of its
    // stage, with its area). Unsaved input stays; for another year group
    // the window asks first. fuerBereich: brought up for an area of the
    // chosen year group (a start-window button, a menu item of an area).
    // False: the window gives way; the chosen year group is of the other
    // stage, which it cannot show: its input was asked about (stored or
    // dropped), it closes without asking again, and the caller opens the
    // window anew for the chosen one.
    bool broughtUp(bool fuerBereich = false);

    // Follow or keep (see above). What the window holds unsaved now, as a
    // phrase; empty when nothing is.
    QString ungespeichert() const;
    // A change made elsewhere reached what the window shows; was names it
    // after "geändert: " ("die Fächerliste des Jahrgangs Q1"). Nothing
    // unsaved: folgen shows what is stored, now. Unsaved input: uebernehmen
    // (when given) takes the change in keeping the input and answers false
    // when the change touches the input; then the input stays, the user is
    // told, and the next check() offers "Neu laden" (folgen) or "Abbruch".
    void folgenOderBehalten(const QString &was, std::function<void()> folgen, std::function<bool()> uebernehmen = {});
    // Changes the window keeps back until "Neu laden".
    bool behaelt() const { return !m_behalten.empty(); }
    // The window's year group is gone. Deleted by the user's own action
    // here, the window shows it empty (its rows read anew are none), and
    // every later action is refused in plain words until one is made
    // under its name, which the window takes on whole. True then, and
    // while it shows it so: the window follows nothing else of it. False
    // when the year group is there or the deletion was not the user's
    // (folgenOderBehalten() does this first).
    bool geloeschtZeigen();

    // Before the window's own navigation replaces what it shows (another
    // student, subject, course or class; an action that reloads). Nothing
    // unsaved: true. Else asks "Die Eingaben (…) sind noch nicht
    // gespeichert." — "Speichern" stores them (true when stored),
    // "Verwerfen" drops them (true; changes kept back are shown first),
    // "Abbruch" keeps them (false): the window then stays where it is.
    bool weiter();
    // weiter() for a list whose selection has moved from the row shown (its
    // text in spalte: gezeigt) to another: "Abbruch" selects the row shown
    // again, "Speichern" the row chosen (the save may fill the list anew),
    // each without the list's signals.
    bool weiter(QTreeWidget *liste, const QString &gezeigt, int spalte = 0);
    // Shows the input's state in the window's title (the modified mark).
    // The guard calls it after every user input and after its own paths;
    // a window calls it where its input changes without one.
    void markeZeigen();

    // Before an action that turns a year group to another stage, deletes it
    // or replaces it (an import, made anew under its name): asks once, as
    // quitting does, about the unsaved input of every window on it, for as
    // long as the object lives. "Speichern" stores each in turn (erlaubt()
    // false at the first one not stored: the action stops, and the user is
    // told that nothing was changed); "Verwerfen" lets the input go with
    // the action; "Abbruch": erlaubt() false. Nothing unsaved there: no
    // question. The action runs in ausfuehren(); only then, and only when
    // it stores what it does, is the input dropped: the action's own
    // question answered "Abbruch", a refusal or a failure leaves every
    // input as it was, unsaved and marked. While the action runs, every
    // window on the year group, a Refuse one too, follows what it does
    // without a word of a change elsewhere: it takes a year group made
    // anew on whole, shows one deleted empty, an area's rows changed as
    // they are stored; a window with input dropped shows what is stored.
    class JahrgangAendern {
    public:
        explicit JahrgangAendern(const QString &jahrgang);
        ~JahrgangAendern();
        JahrgangAendern(const JahrgangAendern &) = delete;
        JahrgangAendern &operator=(const JahrgangAendern &) = delete;
        bool erlaubt() const { return m_erlaubt; }
        // The action, once its own questions are answered: true when it
        // stored what it does. Not erlaubt(): false, without running it.
        bool ausfuehren(const std::function<bool()> &aktion);

    private:
        QString m_jahrgang;
        bool m_erlaubt = false;
        bool m_ausgefuehrt = false;
        std::vector<QPointer<ScopeGuard>> m_verworfen;
    };
    // Before a backup takes the database's place (the whole file): asks
    // once, as quitting does, about the unsaved input of every open window,
    // for as long as the object lives (the put-back). "Speichern" stores
    // each in turn into the file still in service, so it is in the backup
    // made of it before it is set aside (erlaubt() false at the first one
    // not stored: nothing is put back, and the user is told so);
    // "Verwerfen" drops them: every window then shows the file put back as
    // if nothing had been typed; "Abbruch": erlaubt() false. Nothing unsaved: no question. A window
    // whose year group the file put back does not hold shows it gone, as
    // after the user's own delete. Nothing put back (a step failed):
    // nothing is dropped; the input counts again, and the user is told.
    class DateiErsetzen {
    public:
        DateiErsetzen();
        ~DateiErsetzen();
        DateiErsetzen(const DateiErsetzen &) = delete;
        DateiErsetzen &operator=(const DateiErsetzen &) = delete;
        bool erlaubt() const { return m_erlaubt; }

    private:
        bool m_erlaubt = false;
        std::vector<QPointer<ScopeGuard>> m_verworfen;
        // A backup went into service while it lived.
        bool m_zurueckgeholt = false;
        QMetaObject::Connection m_verbindung;
    };
    // The comparison of the window's area with the year group's stage as
    // stored, as in check(), for a save that does not call check(): an
    // area the stage does not have (a Vorstufe's area 3, a Studienstufe's
    // area 6) is refused with a message. True: go on.
    bool stufePruefen();
    // The area of the window in the year group's stage: the large area
    // follows the stage; 0 when the stage has no such area (area 1 in the
    // Vorstufe).
    static int bereichInStufe(const Jahrgang &jahrgang, int art);

    // Before the program ends: asks once, naming the unsaved input of every
    // open window; "Speichern" stores each in turn, the window brought to
    // the front and named in the boxes of its save (false when one is not
    // stored: the program goes on), "Verwerfen" ends without storing,
    // "Abbruch" goes on. True: the windows may close without asking again.
    static bool beendenErlaubt();
    // The program did not end after beendenErlaubt() (a window stayed open).
    static void beendenAbgebrochen();
    // The user has answered the question of beendenErlaubt(): the program
    // is ending.
    static bool beendenEntschieden();

    // The guard of a window, or nullptr.
    static ScopeGuard *of(const QObject *window);
    // The start window's choice: the year group of globalsModule::Jhrg,
    // loaded, and globalsModule::art as it stands.
    static WindowScope current();
    // Whether the start window's choice is still the year group captured.
    bool showsCurrentYearGroup() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // geloescht: now is the window's year group as the user deleted it;
    // the window shows it empty, its rows read anew being none.
    void reload(WindowScope now, bool geloescht = false);
    // The first held area whose stored list differs from the one the window
    // holds; 0 when none does.
    int geaenderteListe(const Jahrgang &gespeichert) const;
    // The year group stored under the window's name was made anew since
    // the window loaded its own (another JahrgKennung).
    bool neuAngelegt(const Jahrgang &gespeichert) const;
    // It has another stage (a year turn) than the one the window loaded.
    bool andereStufe(const Jahrgang &gespeichert) const;
    // The window's year group as stored now; nothing when it could not be
    // read (the user was told).
    std::optional<WindowScope> gespeicherteListen() const;
    void listenGeaendert(const QString &jahrgang);
    // Year groups were changed: the window's own may have another stage,
    // or have been made anew.
    void jahrgaengeGeaendert();
    // A backup was put back into service.
    void datenbankErsetzt();
    // The year group stored under the window's name was made anew: the
    // window takes on the new one, its JahrgKennung with it, at once or,
    // with unsaved input (kept and named), on "Neu laden". A Reload window
    // shows it whole, any window when the user made it so here or showed
    // its year group deleted; else a Refuse window (folgtNeuAngelegtem())
    // shows it with folgen. False when the guard leaves it to the window
    // (not made anew, or a Refuse window that refuses).
    bool neuAngelegtFolgen(const std::function<void()> &folgen);
    // A whole-year-group action the user started here runs on the window's
    // year group (JahrgangAendern).
    bool eigeneAktion() const { return !m_eigeneAktion.isNull(); }
    // Shows the window's own year group as the file in service holds it.
    void ausNeuerDatei();
    // What shows the stored lists; empty when the window does not follow.
    std::function<void()> folgen() const;
    // The stored lists shown (when they could be read).
    void listenZeigen(const std::function<void()> &zeigen);
    // A commit wrote these tables: what the window's saves check follows.
    void tabellenGeaendert(const QSet<QString> &tabellen);
    // Keeps the input: satz says what changed, folgen shows it later;
    // ersetzt: a backup was put back, where the input cannot be saved.
    void behalten(const QString &satz, std::function<void()> folgen, bool ersetzt = false);
    // check() while changes are kept back: offers "Neu laden".
    bool behaltenAblehnen();
    // Shows what was kept back (the input is gone or saved).
    void nachholen();
    // "Die Eingaben (…) sind noch nicht gespeichert.", after davor (what
    // happened), with "Verwerfen" when the window can drop them.
    static Antwort fragen(const QString &eingaben, const QString &davor = {}, const QString &erklaerung = {},
                          bool verwerfen = true);
    // One question about the unsaved input of the guards chosen, naming
    // each window. True: nothing holds the step back (nothing unsaved, all
    // stored, or "Verwerfen": then verworfen holds those guards). False on
    // "Abbruch", or at a save that did not store (its window's own
    // question answered "Abbruch", a refusal): then nichtGespeichert names
    // what is still unsaved, for the step to say that it did not happen.
    static bool alleFragen(const std::function<bool(const ScopeGuard &)> &welche,
                           std::vector<QPointer<ScopeGuard>> *verworfen, QString *nichtGespeichert = nullptr);
    // The unsaved input of the guards, each named with its window.
    static QString benannt(const std::vector<QPointer<ScopeGuard>> &guards);
    // Stores the input on the user's "Speichern"; true when nothing is left
    // unsaved.
    bool eingabenSpeichern();
    // eingabenSpeichern() at quitting: the window comes to the front, and
    // the boxes of its save name it.
    bool eingabenSpeichernVorn();
    // The window's title without the modified mark.
    QString titel() const;
    // " – Jahrgang V1" while another year group than the window's is
    // chosen; empty else.
    QString jahrgangImTitel() const;
    // Closing the window: true when it may close.
    bool schliessenErlaubt();
    QWidget *fenster() const;

    WindowScope m_scope;
    Mode m_mode;
    Depends m_depends;
    Eingaben m_eingaben;
    std::function<void()> m_reload;
    QString m_hint;
    QList<int> m_listen;
    std::function<void()> m_folgen;
    std::function<bool()> m_listenUebernehmen;
    // What the window's saves check (folgtGelesenem()).
    struct Gelesenes {
        std::function<Db::Stand()> stand;
        std::function<void()> folgen;
        std::function<bool()> uebernehmen;
        std::function<void(const QString &)> selbst;
    };
    std::vector<Gelesenes> m_gelesenes;
    // Eigenes alive.
    int m_eigenes = 0;
    // Refuse: the window shows what it loaded from a database since
    // replaced.
    bool m_ersetzt = false;
    bool m_ersetztSelbst = false;
    bool m_folgtNeuAngelegtem = false;
    struct Behalten {
        QString satz;
        std::function<void()> folgen;
    };
    std::vector<Behalten> m_behalten;
    // The user chose to store the input of the year group the window shows
    // (a question of the guard): the start window's choice plays no part.
    bool m_speichertEigenes = false;
    // The title carries the modified mark's placeholder, put there by the
    // guard.
    bool m_platzhalter = false;
    // What the guard appended to the title to name the year group.
    QString m_zusatz;
    bool m_markeSetzen = false;
    // The user dropped the input for a backup to be put back, or for an
    // action on the whole year group that runs: it counts as saved until
    // the window reloads or the step is over.
    bool m_verworfen = false;
    // A backup put back under the input has been said: what it brings
    // along (another stage) is not said again, until the window shows what
    // is stored or captures anew.
    bool m_ersetztGesagt = false;
    // Set by JahrgangAendern while the action it let through runs.
    QPointer<QObject> m_eigeneAktion;
    // The window gives way to one opened anew (broughtUp()): its next
    // close asks nothing.
    bool m_weicht = false;
    // The window shows its year group deleted (geloeschtZeigen()).
    bool m_geloescht = false;
    // ... because the backup put back does not hold it.
    bool m_nichtZurueckgeholt = false;
};
