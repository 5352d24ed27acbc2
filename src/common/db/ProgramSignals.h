#pragma once
// What windows tell each other. A window that changes something others
// show emits the signal; a window that shows it connects to it. No window
// calls into another window's members.
//
//     // the year-group window, after a deletion:
//     emit ProgramSignals::instance().yearGroupsChanged();
//     // the start window, when it opens:
//     connect(&ProgramSignals::instance(), &ProgramSignals::yearGroupsChanged, this, &Startfenster::JgListupdate);
//
// A new kind of notice is one more signal here, named for what changed.
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class ProgramSignals : public QObject {
    Q_OBJECT
public:
    static ProgramSignals &instance();
    // Sends codeListsChanged(jahrgang) once the action around has been
    // committed (at once outside one); nothing when it is rolled back. For
    // the routines that write a year group's code lists.
    static void listenGespeichert(const QString &jahrgang);
    // The same for students (deleted, renamed, added, moved), teachers
    // (deleted, added by an import, code or name changed) and courses (deleted, renamed, made,
    // their members or blocks changed) of a year group's area (0: every
    // area of it; no year group: courses of every year group).
    static void schuelerGespeichert(const QString &jahrgang);
    static void lehrerGespeichert();
    static void kurseGespeichert(const QString &jahrgang, int art = 0);
    // Sends codeUmbenannt once the action around has been committed, before
    // the notices of the same action that follow it. For the code rule.
    static void codeGeaendert(const QString &jahrgang, const QList<int> &bereiche, const QString &alt, const QString &neu);
    // Sends klassenUmbenannt once the action around has been committed,
    // before the students' notice of it. For the renaming of classes.
    static void klassenGeaendert(const QString &jahrgang, const QString &von, const QString &nach);

signals:
    // Year groups were created, deleted, renamed or taken over: every list
    // of year groups must be read again.
    void yearGroupsChanged();
    // A year group was made the current one (the start window's list, the
    // profile page's year-group menu): a window that follows the current
    // year group shows it.
    void currentYearGroupChosen(const QString &name);
    // The start window's choice (globalsModule::Jhrg and its stage) changed,
    // whoever changed it: the first menu's caption follows it, and the start
    // window shows it chosen with the buttons of its stage.
    void jahrgangGewaehlt();
    // A blocking was loaded into the blocking model anew: a window that
    // works on the model beside the blocking window (the course lists)
    // holds rows of the one before.
    void blockungGeladen();
    // Another window (the course lists) changed the blocking model: the
    // blocking window redraws its lists.
    void blockungGeaendert();
    // The blocking window closed: the windows that work on its model beside
    // it (the course lists) close with it.
    void blockungBeendet();
    // The code lists (subjects, sports, profiles) of the year group were
    // stored changed: a window that holds them follows (ScopeGuard::
    // haeltListen). Sent after the commit (listenGespeichert).
    void codeListsChanged(const QString &jahrgang);
    // A code of the areas' lists (1..8) was renamed from alt to neu, in the
    // year group (empty: in every year group that holds it): a window that
    // holds the old code marked or typed and unsaved carries it to the new
    // one (common/db/Umbenennungen.h). Sent before codeListsChanged.
    void codeUmbenannt(const QString &jahrgang, const QList<int> &bereiche, const QString &alt, const QString &neu);
    // The classes of a year group were renamed ("7 -> 8": von replaced by
    // nach in every class name, yeargroups/KlassenDaten.h), in the register
    // and in the students' rows: a window that holds a class typed and
    // unsaved carries it along as the stored ones were, and its save goes
    // through. Sent before schuelerGeaendert.
    void klassenUmbenannt(const QString &jahrgang, const QString &von, const QString &nach);
    // A year group's students were deleted, renamed, added or moved to
    // another class (schuelerGespeichert): a window that shows them reads
    // them again or knows that the rows it holds are gone.
    void schuelerGeaendert(const QString &jahrgang);
    // A teacher was deleted, imported or got another code or name
    // (lehrerGespeichert).
    void lehrerGeaendert();
    // Courses of a year group's area (0: of any area; an empty year group:
    // of any year group) were deleted, renamed or made, or their members,
    // teachers or blocks changed (kurseGespeichert).
    void kurseGeaendert(const QString &jahrgang, int art);
    // Rows of these tables (as SQLite names them: "Klassen", "SchWahl_I")
    // were stored changed: sent by Db::transaction after every commit that
    // wrote them, after the notices the action queued itself, so no save
    // leaves it out. A window follows it for what its saves check
    // (ScopeGuard::folgtGelesenem).
    void tabellenGeaendert(const QSet<QString> &tabellen);
    // A backup was put back into service: the database under every open
    // window is another one. No window acts afterwards on what it loaded
    // before (common/db/Stand.h refuses such a save).
    void datenbankErsetzt();
    // The timetable slot editor saved a course's timetable text and place:
    // a window that shows that course's fields takes them over.
    void sportkursZeitGespeichert(qint64 kursNummer, const QString &stuPla, const QString &ort);

private:
    ProgramSignals() = default;
};
