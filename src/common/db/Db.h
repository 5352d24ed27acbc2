#pragma once
// Access to the school database through one connection
// (globalsModule::WahlenDB). Every statement is checked: a failing statement
// throws Db::Error. Db::transaction() runs one user action as one
// transaction; called while a transaction is open it nests as a savepoint,
// and any failure inside rolls back the whole outer action.
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <stdexcept>

namespace Db {

// A failed statement: the database's numeric code and message.
class Error : public std::runtime_error {
public:
    Error(QString code, QString message)
        : std::runtime_error(message.toStdString()), code(std::move(code)), message(std::move(message)) {}
    QString code;
    QString message;
};

// Thrown to stop an action without a database error: rolls back everything
// and shows nothing (the thrower has told the user already, if needed).
class Cancelled : public std::exception {
public:
    const char *what() const noexcept override { return "cancelled"; }
};

// Thrown to refuse an action for a reason the user must hear: rolls back
// everything and shows the German message as it stands.
class Refused : public std::runtime_error {
public:
    explicit Refused(QString message)
        : std::runtime_error(message.toStdString()), message(std::move(message)) {}
    QString message;
};

// What every connection of the program sets once it is open (the school
// database, a sibling's, a backup's): SQLite checks the cells of each page
// as it reads it (cell_size_check), so a damaged page is reported as an
// error instead of being read as a page without rows; and the collation
// KUERZEL compares as the code rule does (one code in any letter case,
// globalsModule::einKuerzel), so a read of a code matches every spelling:
// "FachKuerzel = ? COLLATE KUERZEL"; and the collation NAME compares names
// as they are stored (Namensform: white space at either end aside, a run
// inside as one blank): "Name = ? COLLATE NAME". False when the connection
// refused either.
bool einrichten(const QSqlDatabase &db);

// Writes the database file quelle as one consistent file ziel (which must
// not exist) through a read-only connection of its own (SQLite's VACUUM
// INTO): rows still in a "-wal" file beside quelle are in the copy, which is
// an ordinary file without one. Empty, or the reason in German (grund()); a
// half-written ziel is removed. beschaedigt (when given) tells whether the
// copy failed because quelle is damaged.
QString alsEineDateiKopieren(const QString &quelle, const QString &ziel, bool *beschaedigt = nullptr);

// A damaged school database (SQLite's CORRUPT or NOTADB on any statement of
// globalsModule::WahlenDB) ends writing for the run. SQLite checks a page
// only when it first enters the connection's cache; a page that failed once
// would be read from the cache as rows of NULLs the next time. So the
// connection is closed and opened again as soon as no transaction is open,
// and from then on every change is refused: Db::transaction shows
// schadenMeldung() and does nothing, and the connection itself takes no
// change (PRAGMA query_only), whatever way a statement reaches it. Reading
// goes on, so the user can look and put a backup back into service.
bool beschaedigt();
// Whether an error code of SQLite tells of a damaged file or of one that is
// no database (CORRUPT, NOTADB).
bool istSchaden(const QString &code);
// SQLite's message in German where the user can do something about the
// cause (a full disk, a disk error, a read-only file, one that cannot be
// opened, a lock); other messages as they are. code: SQLite's number;
// datei: the file the connection holds (empty: the school database).
QString aufDeutsch(const QString &code, const QString &sqliteText, const QString &datei = QString());
// SQLite's failure as the reason of a failed file action, in German, to
// stand in "Die Datei ... kann nicht geschrieben werden (Grund)": "auf dem
// Datenträger ist kein Platz mehr frei". A code without German words keeps
// SQLite's text, the code after it.
QString grund(const QString &code, const QString &sqliteText);
// The one message of a refused change: names the database and says to put
// a backup back into service.
QString schadenMeldung();
// The connection holds another file now (a backup put back into service):
// a damage found in the former file refuses nothing any more.
void andereDatei();
// While one lives, the connection holds a file on trial in the database's
// place (a backup put back, until it is migrated): the former file's damage
// refuses nothing and nothing counts as replaced yet. behalten() makes the
// file the database (andereDatei()); aufgeben(), or the end without either,
// gives the former file back the damage state it had, for the connection
// opened on it again afterwards.
class Probedatei {
public:
    Probedatei();
    ~Probedatei() { aufgeben(); }
    Probedatei(const Probedatei &) = delete;
    Probedatei &operator=(const Probedatei &) = delete;
    void behalten();
    void aufgeben();

private:
    QString m_schaden;
    bool m_offen = true;
};

// Prepares, binds (positional '?' placeholders) and runs a statement.
// Throws Db::Error on failure.
QSqlQuery exec(const QString &sql, const QVariantList &params = {});
// Moves a query of exec() to its next row: false at the end. Throws
// Db::Error when reading stopped on an error (a damaged page) instead of at
// the end, so a read never passes off part of a table as all of it:
//     QSqlQuery q = Db::exec("SELECT ...", {...});
//     while (Db::next(q)) ...
bool next(QSqlQuery &q);
// First column of the first row, or an invalid QVariant when no row.
QVariant scalar(const QString &sql, const QVariantList &params = {});
// Current maximum of a numeric column plus 1 (new running numbers).
// The table and column names are program constants, never user input.
// Throws Refused when the maximum leaves no higher number.
qint64 nextNumber(const char *table, const char *column);
// Running numbers for many new rows of one action: the first is
// nextNumber(), each naechste() hands out one more. Throws Refused when the
// numbers would pass the largest 64-bit number, so the whole action rolls
// back instead of storing a number twice or a negative one.
//     Db::Nummern nr("Schueler", "SchNummer");
//     for (...) insert(nr.naechste(), ...);
class Nummern {
public:
    Nummern(const char *table, const char *column);
    qint64 naechste();
    // The numbers handed out from now on lie above n.
    void ueber(qint64 n);

private:
    const char *m_table;
    const char *m_column;
    qint64 m_next;
    bool m_voll = false; // the last number has been handed out
};

// Runs fn as one transaction (or, nested, as a savepoint). The transaction
// takes the write lock at its start (BEGIN IMMEDIATE): while another program
// writes, every save waits the connection's busy time and then reports the
// locked database, whether its first statement reads or writes (a read
// first would otherwise hold a read lock that can never become a write
// lock, and fail at once). On Db::Error the outermost level rolls back and
// shows "Datenbankfehler: ..."; an inner level rolls back its savepoint
// and passes the error on so the outer work is undone too. Returns true
// when fn's work was committed (or released). A rollback that fails is
// reported too; when the transaction is still open then, the connection is
// reopened, which discards it. With the database damaged it shows
// schadenMeldung() and runs nothing; a damage found while fn runs rolls
// everything back.
bool transaction(const std::function<void()> &fn);
// The same for a caller that says a failure in its own words: the error of
// the outermost level (after the rollback) goes to fehler instead of being
// shown. False with fehler empty: the failure was said already (a damage
// found before, a refusal).
bool transaction(const std::function<void()> &fn, std::optional<Error> &fehler);
bool inTransaction();

// Runs fn once the outermost transaction has committed, at once when none
// is open. Dropped when the work it belongs to is rolled back. For the
// messages that announce what an action changed: they must not be shown
// before a rollback can still undo the change.
void afterCommit(std::function<void()> fn);

// The tables of the school database a statement reads or writes, as SQLite
// names them ("Klassen", "SchWahl_I"), are reported by the connection when
// the statement is prepared. Every outermost transaction that committed
// hands the tables it wrote to ProgramSignals::tabellenGeaendert, after the
// work it queued with afterCommit(): no writer can leave that notice out.
// While a Lesespur lives, it gathers the tables that the statements
// prepared meanwhile read (what a Db::Stand's queries read).
class Lesespur {
public:
    Lesespur();
    ~Lesespur();
    Lesespur(const Lesespur &) = delete;
    Lesespur &operator=(const Lesespur &) = delete;
    const QSet<QString> &tabellen() const { return m_tabellen; }

    // The connection's report (sqlite3_set_authorizer), set up by
    // einrichten() on the school database.
    static int melden(void *, int aktion, const char *eins, const char *zwei, const char *datenbank, const char *);

private:
    Lesespur *m_vorher;
    QSet<QString> m_tabellen;
};

// While one lives, committed transactions hand no tables to
// ProgramSignals::tabellenGeaendert: for work that is announced as a whole
// instead (a backup brought up to date before it is put back, which
// ProgramSignals::datenbankErsetzt announces).
class OhneTabellenmeldung {
public:
    OhneTabellenmeldung();
    ~OhneTabellenmeldung();
    OhneTabellenmeldung(const OhneTabellenmeldung &) = delete;
    OhneTabellenmeldung &operator=(const OhneTabellenmeldung &) = delete;
};

// Runs fn once the outermost transaction's work is done, right before its
// COMMIT and still inside it: what fn throws rolls the whole action back.
// For files that belong to the action: written and on the disk before,
// put in place here. rueckgaengig (when given) undoes fn's work when the
// action is rolled back after fn ran (a later fn or the COMMIT failed).
// Dropped with the work it belongs to; at once when no transaction is open.
void vorCommit(std::function<void()> fn, std::function<void()> rueckgaengig = {});

// Runs a user action that only reads. A Db::Error is shown once as
// "Datenbankfehler: ..." and false returned, unless an enclosing action
// (read() or transaction()) is running: then the error passes on to it, so
// that action stops as a whole and reports it once. A transaction inside a
// read action rolls back and passes its error on in the same way.
bool read(const std::function<void()> &fn);
// For a routine that is a read action of its own and catches its Db::Error
// to return an empty result: call it in the catch block. It shows the error
// when no enclosing action is running, else throws it on to that action.
//     } catch (const Db::Error &e) {
//         Db::readFailed(e);
//         return {};
//     }
void readFailed(const Error &e);

// Shows the error as the shared database-error message; the damage of
// the school database as schadenMeldung() alone.
void showError(const Error &e);

// While one lives, the damage of the school database is said once: a later
// failure for the damage (a read that meets it again, a refused change)
// shows nothing. For the start, whose clean-up and start window would say
// the same twice.
class SchadenEinmal {
public:
    SchadenEinmal();
    ~SchadenEinmal();
    SchadenEinmal(const SchadenEinmal &) = delete;
    SchadenEinmal &operator=(const SchadenEinmal &) = delete;
};

namespace testing {
// Makes the next outermost ROLLBACK fail while the transaction stays open,
// as a busy or damaged file can (false: no longer); tests only.
void failNextRollback(bool on = true);
} // namespace testing

} // namespace Db
