#pragma once
// Test fixture kit: a fresh program folder with a schema-complete database,
// scripted dialogs, and builders for the common rows.
#include "common/dialogs/Dialogs.h"

#include <QTemporaryDir>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>

// Answers dialogs from a queue and records what would have been shown.
class ScriptedDialogs : public DialogService {
public:
    struct Shown {
        QString kind;        // "ask", "msgBox", "message", "open", "save", "folder", "input", "print", "pageSetup", "date"
        QString text;        // message, title or prompt
        QString explanation; // explanation of an "ask"
        QStringList buttons; // captions of an "ask"
        bool duringTransaction = false; // shown while a transaction was open
    };

    // Answers, taken in order: a button caption for ask(), a path for file
    // dialogs, a text for inputText(). With the queue empty: ask() presses
    // the cancel button (or the only one), file dialogs are cancelled.
    QStringList answers;
    // Answer of printDialog()/pageSetupDialog() (false = cancelled).
    bool printAnswer = false;
    // Answer of pickDate(); by default the picker is closed without a choice.
    PickedDate dateAnswer;

    QList<Shown> shown;

    // Every text shown in a box or the message window, in order.
    QStringList texts() const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }

    QString ask(const MessageBoxSpec &anfrage) override;
    void msgBox(const QString &text) override;
    void showMessage(const QString &text) override;
    QString openFile(const QString &title, const QString &dir, const QString &filter) override;
    QString saveFile(const QString &title, const QString &suggestedPath, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &dir) override;
    QString inputText(const QString &title, const QString &prompt, const QString &value, bool *ok) override;
    bool printDialog(QPrinter &printer) override;
    bool pageSetupDialog(QPrinter &printer) override;
    PickedDate pickDate(const QDate &date) override;

private:
    QString take();
    void record(const QString &kind, const QString &text, const QString &explanation = {},
                const QStringList &buttons = {});
};

class TestEnv {
public:
    // A temporary root with the program folder "prog" inside (the backup
    // folder lands beside it); ORDALIS_HOME points there; every module's
    // state reset; scripted dialogs installed; with withDb a new database
    // with all tables is open in globalsModule::WahlenDB.
    explicit TestEnv(bool withDb = true);
    ~TestEnv();
    TestEnv(const TestEnv &) = delete;
    TestEnv &operator=(const TestEnv &) = delete;

    QString root() const;
    QString programFolder() const;
    QString dbPath() const;
    // Writes a file of that name into the root (an import file); its path.
    // A file that cannot be written ends the test program.
    QString datei(const QString &name, const QByteArray &inhalt) const;
    // Opens (creating when missing) the database at path with all tables.
    void openDatabase(const QString &path, bool createTables = true);
    void closeDatabase();

    ScriptedDialogs dialogs;
    // A dialog shown while a transaction was open fails the test when the
    // environment ends (the user would be told of a change that a rollback
    // may still undo). A test that means it clears this.
    bool checkDialogsOutsideTransactions = true;

    // Puts the state of every module back to its start; runs when a TestEnv
    // is made and when it ends, so no test sees what another left behind.
    static void resetModules();
    // Adds a module's reset to resetModules (the window tests' kit adds those
    // of the UI library).
    static void addReset(std::function<void()> reset);

private:
    QTemporaryDir m_dir;
};

// Another program holds the test database: while this object lives, a
// second connection keeps an exclusive lock on the file, and the program's
// connection waits only 10 ms before it reports "database is locked".
// nurSchreiben: the lock of a program in the middle of a write, under which
// reading goes on and only writing is refused.
class ForeignLock {
public:
    explicit ForeignLock(const TestEnv &env, bool nurSchreiben = false);
    ~ForeignLock();
    ForeignLock(const ForeignLock &) = delete;
    ForeignLock &operator=(const ForeignLock &) = delete;
};

// Builders: insert rows as the program stores them and return the new
// running number where there is one.
namespace Fixture {
void yearGroup(const QString &jahrgang, const QString &stufe, const QVariantMap &columns = {});
qint64 student(const QString &jahrgang, const QString &name, const QString &vorname,
               const QString &klasse = QString(), const QString &status = QString());
void subject(const QString &code, const QString &name, int art = 3);
// The subjects of the lists new year groups start with (Fachvorlage), but
// those named, as subjects of the catalogue ("Fach Deu"), where missing: a
// year group made then holds the whole list.
void vorlagenImKatalog(const QStringList &ausser = {});
void teacher(const QString &code, const QString &anrede, const QString &name, const QString &titel = QString());
void klasse(const QString &jahrgang, const QString &kurz, const QString &id, const QString &tutor1 = QString());
// A course row; KursSchZ starts at 0 (use membership() to fill it).
qint64 course(const QString &jahrgang, int art, const QString &fach, const QString &kursNr,
              const QString &kursArt, int block = 0, int stunden = 2, const QVariantMap &more = {});
// A membership row; also raises KursSchZ of the course by one.
void membership(qint64 schNummer, qint64 kursNummer, const QString &jahrgang, int art, int status = 0);
void choiceI(const QString &jahrgang, qint64 schNummer, int art, const QStringList &faecher,
             const QList<int> &rollen = {1, 2, 3, 4});
void choiceII(const QString &jahrgang, qint64 schNummer, const QString &fach, const QString &art,
              const QString &kursart);
// Makes reading the table fail after its first readableRows rows (rowid
// order), as a damaged page does: the rows move to "<table>_heil" and the
// table becomes a view that raises an error from the next row on. Call it
// after the rows are in place.
void damage(const QString &table, int readableRows = 0);
// Overwrites the cell-pointer area of the table's root page in the
// closed database file with zeros, as damage on disk can: SQLite reads such
// a page as one without rows unless it checks the cells. For a small table
// (one page).
void zeroCellPointers(const QString &path, const QString &table);
// All rows of a table as sorted text lines, for before/after comparisons.
QStringList snapshot(const QString &table);
// Every stored row of one year group (the tables with a Jahrgang column),
// each prefixed with its table: what a window wrote into it.
QStringList snapshotJahrgang(const QString &jahrgang);
// The statements that make a file of the program's schema one as an older
// version wrote it, before the last schema change: without the columns the
// start's migration adds (BlockZahlMax4, JahrgKennung) and without the
// table Fachvorlage.
QStringList alterAufbau();
// Rows of a query as lists of values.
QList<QVariantList> rows(const QString &sql, const QVariantList &params = {});
int count(const QString &table, const QString &where = QString(), const QVariantList &params = {});
} // namespace Fixture
