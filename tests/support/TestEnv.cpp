/*
 * Builds the state a test runs against and takes it down again: a temporary program folder, an
 * SQLite database inside it, reset module state and a dialog service fed from a queue. The TestEnv
 * constructor sets these up in order; the destructor undoes them, after checking the recorded
 * dialogs for one shown inside a transaction. The row builders and readers in Fixture go through
 * Db, so they need the database open, while zeroCellPointers() works on a file that is closed.
 * ForeignLock opens a second connection to the same file.
 */
#include "TestEnv.h"

#include "app/DatabaseStage.h"
#include "app/Menus.h"
#include "app/Schema.h"
#include "common/db/Jahrgang.h"
#include "blocking/BlockungsMethoden.h"
#include "common/db/Db.h"
#include "common/db/globalsModule.h"
#include "common/print/Drucken.h"
#include "common/text/Lookups.h"
#include "masterdata/Fachvorlage.h"
#include "tools/UpdateCheck.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <algorithm>

// ---- ScriptedDialogs ----

QString ScriptedDialogs::take() { return answers.isEmpty() ? QString() : answers.takeFirst(); }

void ScriptedDialogs::record(const QString &kind, const QString &text, const QString &explanation,
                             const QStringList &buttons)
{
    // The transaction state is read at the moment of the call and stored with the entry; the
    // TestEnv destructor looks at it later, when Db::inTransaction() could no longer tell.
    shown.append({kind, text, explanation, buttons, Db::inTransaction()});
}

QStringList ScriptedDialogs::texts() const
{
    // File, print, page setup, date and input dialogs are left out here, though they are in shown;
    // lastText() takes the last entry of whatever kind.
    QStringList out;
    for (const Shown &s : shown)
        if (s.kind == QLatin1String("ask") || s.kind == QLatin1String("msgBox") || s.kind == QLatin1String("message"))
            out << s.text;
    return out;
}

QString ScriptedDialogs::ask(const MessageBoxSpec &anfrage)
{
    QStringList buttons {anfrage.actionCaption};
    if (!anfrage.alternateCaption.isEmpty())
        buttons << anfrage.alternateCaption;
    if (!anfrage.cancelCaption.isEmpty())
        buttons << anfrage.cancelCaption;
    record(QStringLiteral("ask"), anfrage.message, anfrage.explanation, buttons);
    // A queued answer is returned as it stands, without a check against the buttons. With nothing
    // queued, a box without a cancel caption answers with its action caption, even if it has an
    // alternate one.
    if (!answers.isEmpty())
        return take();
    return anfrage.cancelCaption.isEmpty() ? anfrage.actionCaption : anfrage.cancelCaption;
}

void ScriptedDialogs::msgBox(const QString &text) { record(QStringLiteral("msgBox"), text); }

void ScriptedDialogs::showMessage(const QString &text) { record(QStringLiteral("message"), text); }

QString ScriptedDialogs::openFile(const QString &title, const QString &, const QString &)
{
    // Recorded before the answer is taken, so a cancelled dialog shows up in shown too.
    record(QStringLiteral("open"), title);
    return take();
}

QString ScriptedDialogs::saveFile(const QString &title, const QString &, const QString &)
{
    record(QStringLiteral("save"), title);
    return take();
}

QString ScriptedDialogs::chooseFolder(const QString &title, const QString &)
{
    record(QStringLiteral("folder"), title);
    return take();
}

QString ScriptedDialogs::inputText(const QString &title, const QString &prompt, const QString &, bool *ok)
{
    record(QStringLiteral("input"), prompt, title);
    // Asked before take() shortens the queue: afterwards a single queued answer would look like
    // none. ok also separates a queued empty text, which counts as entered, from an empty queue,
    // which counts as cancelled; both return an empty string.
    const bool have = !answers.isEmpty();
    if (ok)
        *ok = have;
    return take();
}

bool ScriptedDialogs::printDialog(QPrinter &)
{
    record(QStringLiteral("print"), {});
    return printAnswer;
}

bool ScriptedDialogs::pageSetupDialog(QPrinter &)
{
    record(QStringLiteral("pageSetup"), {});
    return printAnswer;
}

PickedDate ScriptedDialogs::pickDate(const QDate &date)
{
    record(QStringLiteral("date"), date.toString(Qt::ISODate));
    return dateAnswer;
}

// ---- TestEnv ----

namespace {
std::vector<std::function<void()>> &addedResets()
{
    // A static inside the function is built at first use, so addReset() also works from the
    // initializer of a global in another source file, whatever order those run in.
    static std::vector<std::function<void()>> r;
    return r;
}
} // namespace

void TestEnv::addReset(std::function<void()> reset) { addedResets().push_back(std::move(reset)); }

void TestEnv::resetModules()
{
    globalsModule::reset();
    Menus::clear();
    Drucken::reset();
    Db::testing::failNextRollback(false);
    Db::andereDatei(); // no damage found by an earlier test refuses changes
    BlockungsMethoden::reset();
    UpdateCheck::reset();
    globalsModule::FehlendeNamen::vergessen();
    // Added resets run last, in the order they were added. The list is not emptied, so one
    // registration holds for each later TestEnv of the process, and a reset added twice runs
    // twice.
    for (const auto &reset : addedResets())
        reset();
}

TestEnv::TestEnv(bool withDb)
{
    // The folder has to exist before the database is opened: SQLite creates a missing file but not
    // a missing directory.
    QDir(m_dir.path()).mkpath(QStringLiteral("prog"));
    qputenv("ORDALIS_HOME", programFolder().toLocal8Bit());
    resetModules();
    // The service points to a member of this object, which is why the destructor sets it back to
    // nullptr before that member is gone.
    Dialogs::setService(&dialogs);
    if (withDb)
        openDatabase(dbPath());
}

TestEnv::~TestEnv()
{
    if (checkDialogsOutsideTransactions) {
        // After the first qFail() currentTestFailed() is true, so a test reports one such dialog
        // at most, and a test that had already failed keeps its own message.
        for (const ScriptedDialogs::Shown &s : dialogs.shown)
            if (s.duringTransaction && !QTest::currentTestFailed())
                QTest::qFail(qPrintable(QStringLiteral("dialog shown inside an open transaction: ") + s.text), __FILE__,
                             __LINE__);
    }
    // Closed here in the body because m_dir deletes the folder with the database file right after
    // it, when the members are destroyed.
    closeDatabase();
    Dialogs::setService(nullptr);
    resetModules();
    qunsetenv("ORDALIS_HOME");
}

QString TestEnv::root() const { return m_dir.path(); }
QString TestEnv::programFolder() const { return QDir(m_dir.path()).filePath(QStringLiteral("prog")); }
QString TestEnv::dbPath() const { return QDir(programFolder()).filePath(QStringLiteral("Ordalis.rbd")); }

QString TestEnv::datei(const QString &name, const QByteArray &inhalt) const
{
    const QString pfad = QDir(root()).filePath(name);
    QFile f(pfad);
    // Only the file is created, not folders, so a name with a subfolder that does not exist ends
    // here. An existing file of that name is replaced.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qFatal("cannot write %s", qPrintable(pfad));
    return pfad;
}

void TestEnv::openDatabase(const QString &path, bool createTables)
{
    // Asked before the connection opens, because opening creates the file: asked afterwards it
    // would be true each time, and a new database would stay without tables. An existing file
    // keeps the tables it has.
    const bool existed = QFile::exists(path);
    if (!DatabaseStage::openConnection(path))
        qFatal("test database could not be opened");
    globalsModule::DBPfad = QDir::toNativeSeparators(path);
    // Test files are thrown away: no need to wait for the disk.
    Db::exec(QStringLiteral("PRAGMA synchronous = OFF"));
    if (createTables && !existed && !Schema::createTables())
        qFatal("test schema could not be created");
}

void TestEnv::closeDatabase() { DatabaseStage::closeConnection(); }

// ---- ForeignLock ----

namespace {
const QString kForeign = QStringLiteral("fremdes_Programm");
}

ForeignLock::ForeignLock(const TestEnv &env, bool nurSchreiben)
{
    // The busy timeout is a connect option and takes effect only when a connection opens, hence
    // the close and reopen. The destructor leaves the 10 ms in place, so they go on holding for
    // the program's connection until it is set up anew.
    globalsModule::WahlenDB.close();
    globalsModule::WahlenDB.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10"));
    if (!globalsModule::WahlenDB.open() || !Db::einrichten(globalsModule::WahlenDB))
        qFatal("test database could not be reopened");
    // A connection name of its own keeps addDatabase() from replacing the default connection.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kForeign);
    other.setDatabaseName(env.dbPath());
    QSqlQuery lock(other);
    // The lock belongs to the transaction and not to the query object, so it outlasts this
    // constructor until the destructor's ROLLBACK. BEGIN IMMEDIATE takes the write lock at once
    // and lets readers go on; BEGIN EXCLUSIVE keeps readers out too, in a database with a rollback
    // journal.
    if (!other.open() || !lock.exec(nurSchreiben ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN EXCLUSIVE")))
        qFatal("test database could not be locked");
}

ForeignLock::~ForeignLock()
{
    {
        // The handle lives in a block of its own, since removeDatabase() warns while a
        // QSqlDatabase copy of the connection still exists. The false argument fetches the
        // connection without opening it.
        QSqlDatabase other = QSqlDatabase::database(kForeign, false);
        QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(kForeign);
}

// ---- Fixture ----

namespace Fixture {

namespace {
void insert(const QString &table, const QVariantMap &values)
{
    QStringList cols, marks;
    QVariantList params;
    // Columns, marks and values are filled in one pass, so each mark gets the value of its column.
    // Art = 3 and Fachname = "Deutsch" become "(Art,Fachname) VALUES (?,?)" with 3 and Deutsch
    // bound. Table and column names go into the text itself, as SQL cannot bind them.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        cols << it.key();
        marks << QStringLiteral("?");
        params << it.value();
    }
    Db::exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
             params);
}
} // namespace

void yearGroup(const QString &jahrgang, const QString &stufe, const QVariantMap &columns)
{
    // The caller's columns come first and the fixed ones are written over them, so columns cannot
    // change JahrgNummer, Jahrgang or Stufe. A given JahrgKennung stays; without one a new one is
    // made.
    QVariantMap v = columns;
    v[QStringLiteral("JahrgNummer")] = Db::nextNumber("Jahrgaenge", "JahrgNummer");
    v[QStringLiteral("Jahrgang")] = jahrgang;
    v[QStringLiteral("Stufe")] = stufe;
    if (!v.contains(QStringLiteral("JahrgKennung")))
        v[QStringLiteral("JahrgKennung")] = Jahrgang::neueKennung();
    insert(QStringLiteral("Jahrgaenge"), v);
}

qint64 student(const QString &jahrgang, const QString &name, const QString &vorname, const QString &klasse,
               const QString &status)
{
    const qint64 nr = Db::nextNumber("Schueler", "SchNummer");
    insert(QStringLiteral("Schueler"), {{QStringLiteral("SchNummer"), nr},
                                        {QStringLiteral("Jahrgang"), jahrgang},
                                        {QStringLiteral("Name"), name},
                                        {QStringLiteral("Vorname"), vorname},
                                        {QStringLiteral("Klasse"), klasse},
                                        {QStringLiteral("Status"), status}});
    return nr;
}

void subject(const QString &code, const QString &name, int art)
{
    insert(QStringLiteral("Faecher"), {{QStringLiteral("FachNummer"), Db::nextNumber("Faecher", "FachNummer")},
                                       {QStringLiteral("FachKuerzel"), code},
                                       {QStringLiteral("Fachname"), name},
                                       {QStringLiteral("Art"), art}});
}

void vorlagenImKatalog(const QStringList &ausser)
{
    // Each name is counted right before it is inserted, so one that stands in both lists, or that
    // the test added earlier, gets no second row.
    for (const auto liste : {Fachvorlage::Liste::Jahrgang, Fachvorlage::Liste::Schuelerimport})
        for (const QString &c : Fachvorlage::text(liste).split(QStringLiteral(", ")))
            if (!ausser.contains(c) && count(QStringLiteral("Faecher"), QStringLiteral("FachKuerzel = ?"), {c}) == 0)
                subject(c, QStringLiteral("Fach ") + c);
}

void teacher(const QString &code, const QString &anrede, const QString &name, const QString &titel)
{
    insert(QStringLiteral("Lehrer"), {{QStringLiteral("LehrerKuerzel"), code},
                                      {QStringLiteral("LehrerAnrede"), anrede},
                                      {QStringLiteral("LehrerTitel"), titel},
                                      {QStringLiteral("LehrerName"), name}});
}

void klasse(const QString &jahrgang, const QString &kurz, const QString &id, const QString &tutor1)
{
    insert(QStringLiteral("Klassen"), {{QStringLiteral("KlassNummer"), Db::nextNumber("Klassen", "KlassNummer")},
                                       {QStringLiteral("KlasseKurz"), kurz},
                                       {QStringLiteral("KlasseID"), id},
                                       {QStringLiteral("Jahrgang"), jahrgang},
                                       {QStringLiteral("Tutor1"), tutor1}});
}

qint64 course(const QString &jahrgang, int art, const QString &fach, const QString &kursNr, const QString &kursArt,
              int block, int stunden, const QVariantMap &more)
{
    const qint64 nr = Db::nextNumber("Kurse", "KursNummer");
    // As in yearGroup(), the named arguments win over more. KursSchZ needs a number and not NULL:
    // membership() adds 1 to it, and NULL + 1 stays NULL in SQL.
    QVariantMap v = more;
    v[QStringLiteral("KursNummer")] = nr;
    v[QStringLiteral("Jahrgang")] = jahrgang;
    v[QStringLiteral("Art")] = art;
    v[QStringLiteral("FachKuerzel")] = fach;
    v[QStringLiteral("KursNr")] = kursNr;
    v[QStringLiteral("KursArt")] = kursArt;
    v[QStringLiteral("Blocknummer")] = block;
    v[QStringLiteral("KursStunden")] = stunden;
    if (!v.contains(QStringLiteral("KursSchZ")))
        v[QStringLiteral("KursSchZ")] = 0;
    if (!v.contains(QStringLiteral("Status")))
        v[QStringLiteral("Status")] = 0;
    if (!v.contains(QStringLiteral("KursStatus")))
        v[QStringLiteral("KursStatus")] = 0;
    insert(QStringLiteral("Kurse"), v);
    return nr;
}

void membership(qint64 schNummer, qint64 kursNummer, const QString &jahrgang, int art, int status)
{
    insert(QStringLiteral("SchKurse"), {{QStringLiteral("SchNummer"), schNummer},
                                        {QStringLiteral("KursNummer"), kursNummer},
                                        {QStringLiteral("Jahrgang"), jahrgang},
                                        {QStringLiteral("Status"), status},
                                        {QStringLiteral("Art"), art}});
    // Keeps the count in step with the rows in SchKurse: from 0, two memberships leave 2.
    Db::exec(QStringLiteral("UPDATE Kurse SET KursSchZ = KursSchZ + 1 WHERE KursNummer = ?"), {kursNummer});
}

void choiceI(const QString &jahrgang, qint64 schNummer, int art, const QStringList &faecher, const QList<int> &rollen)
{
    QVariantMap v {{QStringLiteral("Jahrgang"), jahrgang}, {QStringLiteral("SchNummer"), schNummer}, {QStringLiteral("Art"), art}};
    // The row gets four pairs whatever the lists hold. With faecher {"Deu", "Mat"} and rollen 1 to
    // 4, R1 is 1, R2 is 2, and R3 and R4 are 0, as those places have no subject; value() gives an
    // empty text for Fach3 and Fach4. A fifth subject is ignored.
    for (int i = 0; i < 4; ++i) {
        v[QStringLiteral("Fach%1").arg(i + 1)] = faecher.value(i);
        v[QStringLiteral("R%1").arg(i + 1)] = i < faecher.size() ? rollen.value(i) : 0;
    }
    insert(QStringLiteral("SchWahl_I"), v);
}

void choiceII(const QString &jahrgang, qint64 schNummer, const QString &fach, const QString &art, const QString &kursart)
{
    insert(QStringLiteral("SchWahl_II"), {{QStringLiteral("Jahrgang"), jahrgang},
                                          {QStringLiteral("SchNummer"), schNummer},
                                          {QStringLiteral("Fach"), fach},
                                          {QStringLiteral("Art"), art},
                                          {QStringLiteral("Kursart"), kursart}});
}

QList<QVariantList> rows(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = Db::exec(sql, params);
    QList<QVariantList> out;
    while (Db::next(q)) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
        out << row;
    }
    return out;
}

void damage(const QString &table, int readableRows)
{
    // The name is put into the SQL as text, so only a table name of the schema gets further.
    if (!Schema::isTableName(table))
        qFatal("damage: unknown table");
    // The rowid comparison is 0 or 1 and is subtracted. With readableRows = 2, rowid 2 gives
    // abs(-9223372036854775807), which is positive, and the row passes; rowid 3 gives one less,
    // whose absolute value does not fit into 64 bits. The limit is compared with the rowid, so it
    // equals a number of rows only where rowids run 1, 2, 3 without gaps.
    Db::exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_heil").arg(table));
    // abs() of the smallest integer overflows: an error for each later row.
    Db::exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %1_heil "
                            "WHERE abs(-9223372036854775807 - (rowid > %2)) > 0")
                 .arg(table)
                 .arg(readableRows));
}

void zeroCellPointers(const QString &path, const QString &table)
{
    qint64 root = 0, pageSize = 0;
    const QString name = QStringLiteral("zellzeiger");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (!db.open() || !q.exec(QStringLiteral("PRAGMA page_size")) || !q.next())
            qFatal("zeroCellPointers: cannot read the file");
        pageSize = q.value(0).toLongLong();
        if (!q.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?")))
            qFatal("zeroCellPointers: no schema");
        q.addBindValue(table);
        if (!q.exec() || !q.next())
            qFatal("zeroCellPointers: no such table");
        root = q.value(0).toLongLong();
        // Releases the statement before close(); both handles are then gone at the end of the
        // block, as removeDatabase() needs.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile f(path);
    // Pages count from 1: root page 5 with pages of 4096 bytes starts at byte 16384. Page 1 is
    // refused because it begins with the 100-byte file header, so its page header is not at the
    // page's start.
    if (root < 2 || !f.open(QIODevice::ReadWrite) || !f.seek((root - 1) * pageSize))
        qFatal("zeroCellPointers: cannot open the page");
    // Twelve bytes cover the longer of the two headers. Bytes 3 and 4 hold the number of cells,
    // high byte first: 0x01 0x02 means 258.
    const QByteArray kopf = f.read(12);
    // A leaf page's pointers follow its 8-byte header, an interior page's its 12 bytes.
    const int zellen = (uchar(kopf.at(3)) << 8) | uchar(kopf.at(4));
    // The first byte is the page type: 0x0D is a leaf of a table, 0x0A a leaf of an index.
    const int beginn = uchar(kopf.at(0)) == 0x0D || uchar(kopf.at(0)) == 0x0A ? 8 : 12;
    // A pointer takes two bytes, so 3 cells mean 6 zero bytes. The cell count in the header stays
    // as it was.
    if (!f.seek((root - 1) * pageSize + beginn) || f.write(QByteArray(2 * zellen, '\0')) != 2 * zellen)
        qFatal("zeroCellPointers: cannot write the page");
}

QStringList alterAufbau()
{
    // Dropping a column fails when it is not there, so the list can run only once on a file.
    return {QStringLiteral("ALTER TABLE Jahrgaenge DROP COLUMN BlockZahlMax4"),
            QStringLiteral("ALTER TABLE Jahrgaenge DROP COLUMN JahrgKennung"), QStringLiteral("DROP TABLE IF EXISTS Fachvorlage")};
}

QStringList snapshot(const QString &table)
{
    QStringList lines;
    // An unknown name gives the same empty list as a table without rows, so a misspelt table
    // compares equal before and after.
    if (!Schema::isTableName(table))
        return lines;
    for (const QVariantList &row : rows(QStringLiteral("SELECT * FROM ") + table)) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        lines << cells.join(QLatin1Char('|'));
    }
    // SELECT without ORDER BY promises no order; sorted lines make two snapshots differ only when
    // the contents do.
    std::sort(lines.begin(), lines.end());
    return lines;
}

QStringList snapshotJahrgang(const QString &jahrgang)
{
    QStringList lines;
    for (const char *table : {"Jahrgaenge", "Schueler", "Klassen", "Profile", "SchWahl_I", "SchWahl_II", "Kurse",
                              "SchKurse"}) {
        for (const QVariantList &row :
             rows(QStringLiteral("SELECT * FROM %1 WHERE Jahrgang = ?").arg(QLatin1String(table)), {jahrgang})) {
            // The table name is the first cell, so equal rows of two tables stay apart and the
            // sorting keeps each table's lines together.
            QStringList cells {QLatin1String(table)};
            for (const QVariant &v : row)
                cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            lines << cells.join(QLatin1Char('|'));
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

int count(const QString &table, const QString &where, const QVariantList &params)
{
    // -1 tells an unknown table from one without matching rows, which gives 0.
    if (!Schema::isTableName(table))
        return -1;
    QString sql = QStringLiteral("SELECT count(*) FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return Db::scalar(sql, params).toInt();
}

} // namespace Fixture
