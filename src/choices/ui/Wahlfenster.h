#pragma once
// What the choice windows share beyond their student lists: the keys and
// info icons, the steps through the student list with its arrows, the
// student's name above the grid, and the start of a choice import.
//
// The keys of a choice window: "a" (also "A") stores and goes to the next
// student, "<" to the previous one, whichever control has the focus. The
// filter sits on the window and every control it holds, takes the two keys
// where they arrive first and lets no control see them (a list would
// search by them). Mouse presses on the window's info icons run their
// hints.
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QTreeWidget;
class ScopeGuard;
class Umbenennungen;
class Wahlstand;
struct Jahrgang;
class QWidget;

class Wahltasten : public QObject {
public:
    Wahltasten(QWidget *fenster, std::function<void(const QString &taste)> taste);
    // A mouse press on the control runs fn.
    void beiMausdruck(QWidget *control, std::function<void()> fn);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::function<void(const QString &)> m_taste;
    QHash<QObject *, std::function<void()>> m_maus;
};

// The start of a choice import: asks to enter the choices (wahlen, as
// ConfirmEintrag takes it) " bei allen Schülern des Jahrgangs " and the year
// group they go into, lets the user choose the file and reads it in the
// encoding the pop-up text names. Nothing when the user stopped or the file
// could not be read (the user was told).
std::optional<QStringList> wahldateiWaehlen(const QString &jahrgang, const QString &kodierung,
                                            const QString &wahlen = QStringLiteral("en die Wahlen"));

// Whom an action on every student a choice window lists acts on, as its
// question names them: " bei allen Schülern des Jahrgangs 07", with a class
// chosen in the window's class filter " bei allen Schülern der Klasse 7a
// des Jahrgangs 07".
QString beiAllen(const QString &jahrgang, const QComboBox *klassenfilter = nullptr);
// Whom an action on the students selected in a choice window's list acts
// on (their numbers, in list order): " bei dem ausgewählten Schüler Otto,
// Elias (Nr. 3) aus dem Jahrgang S2", " bei den 2 ausgewählten Schülern
// …; … und … aus dem Jahrgang S2". Nothing when none is selected (the user
// is told) or the read failed.
std::optional<QString> beiAusgewaehlten(const QString &jahrgang, const QList<qint64> &schueler);

// The student's name above a choice grid: "Name, Vorname (Klasse)", the
// class set off by a space; a twin of the year group "Name, Vorname
// (Nr. 12) (Klasse)". Reads the database: call it inside Db::read.
QString schuelerUeberschrift(const QString &jahrgang, qint64 schueler);

// A step (+1 next, -1 previous) through a choice window's student list:
// nothing without a selection or at the end of the list; otherwise
// `leeren` clears the grid, the selection moves on without the list's
// change signal and `zeigen` shows the new student.
void schreiten(QTreeWidget *liste, int richtung, const std::function<void()> &leeren, const std::function<void()> &zeigen);
// Selects the student's row again after the list was filled anew (its
// change signal shows him); nothing when he is not listed or is 0.
void schuelerWaehlen(QTreeWidget *liste, qint64 schueler);
// The class filter of a choice window: "alle Schüler", then the classes;
// the class chosen stays chosen while it is one of them, else all
// students are. No change signal.
void klassenfilterFuellen(QComboBox *filter, const QStringList &klassen);
// Students of the window's year group were changed elsewhere (deleted,
// renamed, added): fuellen fills the list anew (no row selected, no change
// signal); the rows selected before that are still listed are selected
// again, also without the change signal, so the student shown keeps what
// was marked for him, and his name above the grid (ueberschrift) follows a
// rename. A student shown who is no longer listed is shown no more
// (keinSchueler), and the window says so when he was deleted. True when the
// student shown is still shown (or none was).
bool schuelerFolgen(QTreeWidget *liste, const QString &jahrgang, const std::function<void()> &fuellen,
                    QLabel *ueberschrift, const std::function<void()> &keinSchueler);
// What a choice window holds unsaved, as its guard names it: "die Wahl
// von" and the student's name as shown above the grid.
QString wahlVon(const QString &ueberschrift);

// Whether the student's rows are as loaded but for codes renamed since;
// then they are taken as loaded. Throws Db::Error.
bool ohneUmbenennungUnveraendert(Wahlstand &stand, const Umbenennungen &umbenannt);
// What a choice window's store checks (stand, the rows of the student
// shown), followed through its guard (ScopeGuard::folgtGelesenem): changed
// elsewhere, the student is shown anew (zeigen); with marks typed, rows
// that differ only by codes renamed since are taken as loaded, or
// uebernehmen (when given) takes the change in; else the marks stay, named,
// and the store offers "Neu laden".
void wahlstandFolgen(ScopeGuard &guard, Wahlstand &stand, const Umbenennungen &umbenannt, std::function<void()> zeigen,
                     std::function<bool()> uebernehmen = {});

// What a choice window says when the list of its area is empty (a new
// stage, a year group just made): there is nothing to choose, and where
// the list is filled.
QString leereFaecherliste(const Jahrgang &jahrgang);
// Shows it; nothing for a year group that is gone (there is no list to
// fill).
void leereFaecherlisteMelden(const Jahrgang &jahrgang);
// schuelerFolgen through the window's guard, for a window whose list is
// filtered by class: with unsaved marks of the student shown, who is still
// in the year group, the filter takes the stored classes (all students
// when his class is no longer the one chosen) and he stays shown with his
// marks; deleted, his marks stay and his store is refused. The year group
// made anew: the list shows none of the old one's students, and the new
// one's once the window has taken it on (jahrgangNeuAngelegtFolgen).
void schuelerFolgenOderBehalten(ScopeGuard &guard, QTreeWidget *liste, QComboBox *klassenfilter, const QString &jahrgang,
                                const std::function<void()> &fuellen, QLabel *ueberschrift,
                                const std::function<void()> &keinSchueler);
// The window's year group was deleted and made again under its name since
// the window loaded it (another JahrgKennung): its students are others,
// though their numbers may come back, and its lists may differ. The window
// shows none of the new students under its old lists; through the guard,
// with nothing unsaved, leeren empties what it shows of the old year group
// (true when it showed something) and the guard says so, where a Reload
// window (no leeren), or any window when the user made it anew here, shows
// the new year group whole (fuellen, when given, then lists its students
// and leeren first drops the old one's); with unsaved marks they stay,
// named, and the next store offers "Neu laden". True when it was made
// anew: the window then does not follow the students. So too when the
// user deleted the year group here: the guard shows it empty
// (ScopeGuard::geloeschtZeigen()).
bool jahrgangNeuAngelegtFolgen(ScopeGuard &guard, const std::function<bool()> &leeren = {},
                               const std::function<void()> &fuellen = {});
// The arrows under the list after a change of its selection: back and its
// caption hidden on the first row, forward and its caption on the last.
void pfeileZeigen(const QTreeWidget *liste, QWidget *zurueck, QWidget *zurueckText, QWidget *vor, QWidget *vorText);
