#include "common/db/Db.h"

#include "common/dialogs/Dialogs.h"
#include "common/db/ProgramSignals.h"
#include "common/db/Stand.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "common/text/Namensform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Db {

namespace {
int g_depth = 0;     // open transaction levels
int g_readDepth = 0; // running read actions

// Work for after the outermost commit, with the nesting level that queued it.
struct Pending {
    int level;
    std::function<void()> fn;
};
std::vector<Pending> g_afterCommit;
// Work for right before the outermost commit, and how to undo it.
struct VorCommit {
    int level;
    std::function<void()> fn;
    std::function<void()> rueckgaengig;
};
std::vector<VorCommit> g_vorCommit;
bool g_failNextRollback = false;
// The tables written inside the outermost transaction, and the innermost
// Lesespur alive.
QSet<QString> g_geschrieben;
Lesespur *g_lesespur = nullptr;
// While the notices of a commit are sent, a commit made by a window that
// follows them (a read that stores counts) waits with its tables: each
// window has then shown the first change whole before it meets the next.
int g_meldend = 0;
QSet<QString> g_nachzumelden;
// OhneTabellenmeldung alive.
int g_stumm = 0;

// The damaged school database found in this run (its path; empty: none),
// and whether the connection may still hold pages read before.
QString g_schaden;
bool g_neuOeffnen = false;
// SchadenEinmal: how many live, and whether the damage was said meanwhile.
int g_einmal = 0;
bool g_schadenGesagt = false;

// Whether the damage is said now (false: said already within SchadenEinmal).
bool schadenSagen()
{
    if (g_einmal == 0)
        return true;
    return !std::exchange(g_schadenGesagt, true);
}

int primaerCode(const QString &code)
{
    bool ok = false;
    const int c = code.toInt(&ok) & 0xFF; // extended codes keep the primary one in the low byte
    return ok ? c : -1;
}

void dropPendingAbove(int level)
{
    g_afterCommit.erase(std::remove_if(g_afterCommit.begin(), g_afterCommit.end(),
                                       [level](const Pending &p) { return p.level > level; }),
                        g_afterCommit.end());
    g_vorCommit.erase(std::remove_if(g_vorCommit.begin(), g_vorCommit.end(),
                                     [level](const VorCommit &p) { return p.level > level; }),
                      g_vorCommit.end());
}

void runPending()
{
    std::vector<Pending> todo;
    todo.swap(g_afterCommit);
    for (const Pending &p : todo)
        p.fn();
}

} // namespace

// SQLite's texts, where the user can do something about the cause.
QString aufDeutsch(const QString &code, const QString &msg, const QString &pfad)
{
    const int primaer = primaerCode(code);
    if (primaer == 8 && !g_schaden.isEmpty() && pfad.isEmpty()) // the change refused by query_only
        return schadenMeldung();
    QString datei = pfad.isEmpty() ? globalsModule::WahlenDB.databaseName() : pfad;
    if (datei.isEmpty())
        datei = globalsModule::DBPfad;
    datei = QDir::toNativeSeparators(datei);
    switch (primaer) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED: the connection waited its busy time
        return QStringLiteral("Die Datenbank %1 wird gerade von einem anderen Programm benutzt, das sie gesperrt hält. "
                              "Bitte warten, bis es fertig ist (oder es beenden), und es dann noch einmal versuchen.")
            .arg(datei);
    case 8: // SQLITE_READONLY
        return QStringLiteral("Die Datenbank %1 ist schreibgeschützt: Änderungen können nicht gespeichert werden. Bitte "
                              "prüfen, ob die Datei und ihr Ordner beschrieben werden dürfen, und das Programm neu "
                              "starten.")
            .arg(datei);
    case 10: // SQLITE_IOERR
        return QStringLiteral("Beim Lesen oder Schreiben der Datenbank %1 hat der Datenträger einen Fehler gemeldet: "
                              "Die Änderungen wurden nicht gespeichert. Bitte prüfen, ob der Datenträger erreichbar ist "
                              "und Platz hat, und es dann noch einmal versuchen.")
            .arg(datei);
    case 13: // SQLITE_FULL
        return QStringLiteral("Auf dem Datenträger der Datenbank %1 ist kein Platz mehr frei: Die Änderungen wurden "
                              "nicht gespeichert. Bitte Platz schaffen und es dann noch einmal versuchen.")
            .arg(datei);
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("Die Datenbank %1 kann nicht geöffnet werden: Die Datei oder ihr Ordner fehlt, oder das "
                              "Programm darf sie nicht lesen und beschreiben. Bitte den Pfad und die Rechte prüfen.")
            .arg(datei);
    default:
        return msg;
    }
}

QString grund(const QString &code, const QString &msg)
{
    // SQLite says "full" only for ENOSPC; a write the system refused for
    // the file's size or the quota is a failed write.
    if (code == QLatin1String("778")) // SQLITE_IOERR_WRITE
        return QStringLiteral("der Datenträger ist voll, oder die Datei wird zu groß für ihn");
    switch (primaerCode(code)) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("die Datenbank wird gerade von einem anderen Programm benutzt");
    case 8: // SQLITE_READONLY
        return QStringLiteral("die Datei darf nicht beschrieben werden");
    case 10: // SQLITE_IOERR
        return Dateischreiber::grund(EIO);
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QStringLiteral("die Datenbank ist beschädigt");
    case 13: // SQLITE_FULL
        return Dateischreiber::grund(ENOSPC);
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("die Datei oder ihr Ordner fehlt, oder das Programm darf sie nicht öffnen");
    default:
        if (primaerCode(code) <= 0)
            return msg.isEmpty() ? QStringLiteral("Datenbankfehler") : QStringLiteral("Datenbankfehler: ") + msg;
        return QStringLiteral("Datenbankfehler: %1, Fehler %2").arg(msg, code);
    }
}

namespace {

// schule: the statement ran on the school database (not a sibling's).
[[noreturn]] void fail(const QSqlError &err, bool schule = true)
{
    QString code = err.nativeErrorCode();
    if (code.isEmpty())
        code = QStringLiteral("-1");
    QString msg = err.databaseText();
    if (msg.isEmpty())
        msg = err.text();
    if (!schule)
        throw Error(code, msg);
    if (istSchaden(code)) {
        if (g_schaden.isEmpty())
            g_schaden = QDir::toNativeSeparators(globalsModule::WahlenDB.databaseName());
        g_neuOeffnen = true;
    }
    throw Error(code, aufDeutsch(code, msg));
}

void run(const QString &sql)
{
    QSqlQuery q(globalsModule::WahlenDB);
    if (!q.exec(sql))
        fail(q.lastError());
}

// After a damage: the connection is closed and opened again once no
// transaction is open, so that it keeps no page read before and checks
// each one anew.
void frischOeffnen()
{
    if (!g_neuOeffnen || g_depth > 0)
        return;
    g_neuOeffnen = false;
    if (!globalsModule::WahlenDB.isOpen())
        return; // whoever opens it again starts with an empty cache
    globalsModule::WahlenDB.close();
    if (globalsModule::WahlenDB.open())
        einrichten(globalsModule::WahlenDB);
}

bool istSchulverbindung(const QSqlDatabase &db)
{
    return db.isValid() && db.connectionName() == globalsModule::WahlenDB.connectionName();
}
} // namespace

namespace {
int kuerzelVergleich(void *, int laengeA, const void *a, int laengeB, const void *b)
{
    const QString x = QString::fromUtf8(static_cast<const char *>(a), laengeA);
    const QString y = QString::fromUtf8(static_cast<const char *>(b), laengeB);
    return x.compare(y, Qt::CaseInsensitive);
}

int namenVergleich(void *, int laengeA, const void *a, int laengeB, const void *b)
{
    return Namensform::vergleich(QString::fromUtf8(static_cast<const char *>(a), laengeA),
                                 QString::fromUtf8(static_cast<const char *>(b), laengeB));
}
} // namespace

bool einrichten(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *h = *static_cast<sqlite3 *const *>(handle.constData());
    if (!h || sqlite3_create_collation(h, "KUERZEL", SQLITE_UTF8, nullptr, kuerzelVergleich) != SQLITE_OK
        || sqlite3_create_collation(h, "NAME", SQLITE_UTF8, nullptr, namenVergleich) != SQLITE_OK)
        return false;
    // What the school database's statements read and write (Lesespur).
    if (istSchulverbindung(db) && sqlite3_set_authorizer(h, &Lesespur::melden, nullptr) != SQLITE_OK)
        return false;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA cell_size_check = ON")))
        return false;
    // Whoever opens the damaged school database again: it takes no change.
    if (!g_schaden.isEmpty() && istSchulverbindung(db))
        return q.exec(QStringLiteral("PRAGMA query_only = ON"));
    return true;
}

bool istSchaden(const QString &code)
{
    const int c = primaerCode(code);
    return c == 11 || c == 26; // SQLITE_CORRUPT, SQLITE_NOTADB
}

bool beschaedigt() { return !g_schaden.isEmpty(); }

QString schadenMeldung()
{
    const QString pfad =
        g_schaden.isEmpty() ? QDir::toNativeSeparators(globalsModule::WahlenDB.databaseName()) : g_schaden;
    QString text = QStringLiteral("Die Datenbank %1 ist beschädigt. Bis eine Sicherungskopie reaktiviert ist, werden "
                                  "keine Änderungen mehr gespeichert (im ersten Menü unter „Sicherungskopie "
                                  "reaktivieren“).")
                       .arg(pfad);
    if (!globalsModule::SicherungsPfad.isEmpty())
        text += QStringLiteral(" Die Sicherungskopien liegen im Ordner %1.").arg(globalsModule::SicherungsPfad);
    return text;
}

namespace {
void schadenVergessen()
{
    const bool war = !g_schaden.isEmpty();
    g_schaden.clear();
    g_neuOeffnen = false;
    if (war && globalsModule::WahlenDB.isOpen())
        QSqlQuery(globalsModule::WahlenDB).exec(QStringLiteral("PRAGMA query_only = OFF"));
}
} // namespace

void andereDatei()
{
    dateiErsetzt();
    schadenVergessen();
}

Probedatei::Probedatei() : m_schaden(g_schaden) { schadenVergessen(); }

void Probedatei::aufgeben()
{
    if (!std::exchange(m_offen, false))
        return;
    g_schaden = m_schaden;
    g_neuOeffnen = false;
}

void Probedatei::behalten()
{
    if (std::exchange(m_offen, false))
        andereDatei();
}

QString alsEineDateiKopieren(const QString &quelle, const QString &ziel, bool *beschaedigt)
{
    if (beschaedigt)
        *beschaedigt = false;
    static int verbindungen = 0;
    const QString name = QStringLiteral("Kopie_%1").arg(++verbindungen);
    QString fehler;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(quelle);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000"));
        const auto warum = [](const QSqlError &e) {
            return grund(e.nativeErrorCode(), e.databaseText().isEmpty() ? e.text() : e.databaseText());
        };
        if (!db.open()) {
            fehler = warum(db.lastError());
        } else {
            einrichten(db);
            QSqlQuery q(db);
            if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) {
                fehler = warum(q.lastError());
            } else {
                q.addBindValue(ziel);
                if (!q.exec()) {
                    fehler = warum(q.lastError());
                    if (beschaedigt)
                        *beschaedigt = istSchaden(q.lastError().nativeErrorCode());
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!fehler.isEmpty() && QFileInfo::exists(ziel))
        QFile::remove(ziel);
    return fehler;
}

QSqlQuery exec(const QString &sql, const QVariantList &params)
{
    frischOeffnen();
    QSqlQuery q(globalsModule::WahlenDB);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(q.lastError());
    for (const QVariant &v : params)
        q.addBindValue(v);
    if (!q.exec())
        fail(q.lastError());
    return q;
}

bool next(QSqlQuery &q)
{
    if (q.next())
        return true;
    if (q.lastError().type() != QSqlError::NoError)
        fail(q.lastError(), q.driver() == globalsModule::WahlenDB.driver());
    return false;
}

QVariant scalar(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = exec(sql, params);
    if (next(q))
        return q.value(0);
    return {};
}

qint64 nextNumber(const char *table, const char *column)
{
    // SQLite caps the cast at the largest 64-bit number; adding one to it
    // would wrap around and hand out a number that is already taken.
    const QString sql = QStringLiteral("SELECT MAX(CAST(%1 AS INTEGER)) FROM %2")
                            .arg(QLatin1String(column), QLatin1String(table));
    const qint64 hoechste = scalar(sql).toLongLong();
    if (hoechste >= std::numeric_limits<qint64>::max())
        throw Refused(QStringLiteral("Es kann keine neue Nummer (%1) vergeben werden: Die höchste gespeicherte Nummer "
                                     "in der Tabelle %2 ist zu groß. Bitte die Daten prüfen.")
                          .arg(QLatin1String(column), QLatin1String(table)));
    return hoechste + 1;
}

Nummern::Nummern(const char *table, const char *column)
    : m_table(table), m_column(column), m_next(nextNumber(table, column))
{
}

qint64 Nummern::naechste()
{
    if (m_voll)
        throw Refused(QStringLiteral("Für die neuen Einträge reichen die Nummern (%1) in der Tabelle %2 nicht: Die "
                                     "höchste gespeicherte Nummer ist zu groß. Es wurde nichts geändert. Bitte die "
                                     "Daten prüfen.")
                          .arg(QLatin1String(m_column), QLatin1String(m_table)));
    const qint64 n = m_next;
    if (m_next == std::numeric_limits<qint64>::max())
        m_voll = true;
    else
        ++m_next;
    return n;
}

void Nummern::ueber(qint64 n)
{
    if (m_voll || m_next > n)
        return;
    if (n == std::numeric_limits<qint64>::max())
        m_voll = true;
    else
        m_next = n + 1;
}

bool inTransaction() { return g_depth > 0; }

OhneTabellenmeldung::OhneTabellenmeldung() { ++g_stumm; }

OhneTabellenmeldung::~OhneTabellenmeldung() { --g_stumm; }

Lesespur::Lesespur() : m_vorher(g_lesespur) { g_lesespur = this; }

Lesespur::~Lesespur()
{
    g_lesespur = m_vorher;
    if (m_vorher)
        m_vorher->m_tabellen.unite(m_tabellen);
}

int Lesespur::melden(void *, int aktion, const char *eins, const char *, const char *datenbank, const char *)
{
    // The school's own tables; the temporary ones and SQLite's aside.
    if (!eins || (datenbank && qstrcmp(datenbank, "main") != 0) || qstrncmp(eins, "sqlite_", 7) == 0)
        return SQLITE_OK;
    switch (aktion) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (g_depth > 0)
            g_geschrieben.insert(QString::fromUtf8(eins));
        break;
    case SQLITE_READ:
        if (g_lesespur)
            g_lesespur->m_tabellen.insert(QString::fromUtf8(eins));
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

void afterCommit(std::function<void()> fn)
{
    if (!fn)
        return;
    if (g_depth == 0)
        fn();
    else
        g_afterCommit.push_back({g_depth, std::move(fn)});
}

void vorCommit(std::function<void()> fn, std::function<void()> rueckgaengig)
{
    if (!fn)
        return;
    if (g_depth == 0)
        fn();
    else
        g_vorCommit.push_back({g_depth, std::move(fn), std::move(rueckgaengig)});
}

namespace {
// Rolls the outermost transaction back. When that fails and the
// transaction is still open (a new BEGIN is refused), the connection is
// closed and opened again, which makes SQLite discard it. Returns the
// failure to report after the error that caused the rollback, if any.
std::optional<Error> rollBackOuter()
{
    QSqlQuery q(globalsModule::WahlenDB);
    const bool failOnPurpose = std::exchange(g_failNextRollback, false);
    if (q.exec(failOnPurpose ? QStringLiteral("ROLLBACK TO SAVEPOINT nicht_vorhanden") : QStringLiteral("ROLLBACK")))
        return std::nullopt;
    const QSqlError failed = q.lastError();
    QSqlQuery probe(globalsModule::WahlenDB);
    if (probe.exec(QStringLiteral("BEGIN TRANSACTION"))) {
        // Nothing was open any more: SQLite had ended the transaction itself.
        probe.exec(QStringLiteral("ROLLBACK"));
        return std::nullopt;
    }
    q = QSqlQuery();
    probe = QSqlQuery();
    globalsModule::WahlenDB.close();
    const bool reopened = globalsModule::WahlenDB.open() && einrichten(globalsModule::WahlenDB);
    QString code = failed.nativeErrorCode();
    if (code.isEmpty())
        code = QStringLiteral("-1");
    QString msg = aufDeutsch(code, failed.databaseText().isEmpty() ? failed.text() : failed.databaseText());
    msg += reopened ? QStringLiteral("\n\nDie Änderungen wurden verworfen.")
                    : QStringLiteral("\n\nDie Datenbank konnte nicht wieder geöffnet werden. Bitte das Programm neu starten.");
    return Error(code, msg);
}

// transaction(), an error of the outermost level shown or, with fehler,
// handed back there.
bool transaktion(const std::function<void()> &fn, std::optional<Error> *fehler)
{
    const auto melden = [fehler](const Error &e) {
        if (!fehler)
            showError(e);
        else if (!*fehler)
            *fehler = e;
    };
    const int level = g_depth; // 0: this is the outermost action
    const bool outer = level == 0;
    const QString sp = QStringLiteral("sp%1").arg(level);
    if (outer) {
        frischOeffnen();
        if (!g_schaden.isEmpty()) {
            if (g_readDepth > 0)
                throw Refused(schadenMeldung());
            if (schadenSagen())
                globalsModule::MsgBox(schadenMeldung());
            return false;
        }
    }
    if (outer)
        g_geschrieben.clear(); // what was written outside a transaction is no action's
    try {
        run(outer ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT ") + sp);
    } catch (const Error &e) {
        if (!outer || g_readDepth > 0)
            throw;
        melden(e);
        return false;
    }
    g_depth = level + 1;
    std::vector<std::function<void()>> rueckgaengig; // of the vorCommit work done
    try {
        fn();
        // A damage met on the way is never committed, also where fn caught
        // its error and went on.
        if (outer && !g_schaden.isEmpty())
            throw Refused(schadenMeldung());
        if (outer)
            for (VorCommit &v : std::exchange(g_vorCommit, {})) {
                v.fn();
                if (v.rueckgaengig)
                    rueckgaengig.push_back(std::move(v.rueckgaengig));
            }
        g_depth = level;
        run(outer ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE SAVEPOINT ") + sp);
    } catch (...) {
        g_depth = level;
        dropPendingAbove(level);
        for (auto r = rueckgaengig.rbegin(); r != rueckgaengig.rend(); ++r)
            (*r)();
        if (!outer) {
            // The outer level rolls back as a whole, also when these fail.
            QSqlQuery q(globalsModule::WahlenDB);
            q.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
            q.exec(QStringLiteral("RELEASE SAVEPOINT ") + sp);
            throw;
        }
        g_geschrieben.clear();
        const std::optional<Error> rollbackFailed = rollBackOuter();
        frischOeffnen();
        if (g_readDepth > 0) {
            if (rollbackFailed)
                melden(*rollbackFailed);
            throw; // the read action around it reports
        }
        try {
            throw;
        } catch (const Error &e) {
            melden(e);
        } catch (const Veraltet &v) {
            veraltetMelden(v);
        } catch (const Refused &r) {
            globalsModule::MsgBox(r.message);
        } catch (const Cancelled &) {
        } catch (const std::exception &e) {
            globalsModule::ShowMessage(QStringLiteral("Interner Fehler: ") + QString::fromUtf8(e.what())
                                       + QStringLiteral("\n\nDie Änderungen wurden nicht gespeichert."));
        }
        if (rollbackFailed)
            melden(*rollbackFailed);
        return false;
    }
    if (outer) {
        QSet<QString> geschrieben = std::exchange(g_geschrieben, {});
        if (g_stumm > 0)
            geschrieben.clear();
        if (g_meldend > 0) {
            g_nachzumelden.unite(geschrieben);
            runPending();
            return true;
        }
        ++g_meldend;
        const auto fertig = qScopeGuard([] {
            --g_meldend;
            g_nachzumelden.clear();
        });
        runPending();
        while (!geschrieben.isEmpty()) {
            emit ProgramSignals::instance().tabellenGeaendert(geschrieben);
            geschrieben = std::exchange(g_nachzumelden, {});
        }
    }
    return true;
}

} // namespace

bool transaction(const std::function<void()> &fn) { return transaktion(fn, nullptr); }

bool transaction(const std::function<void()> &fn, std::optional<Error> &fehler)
{
    fehler.reset();
    return transaktion(fn, &fehler);
}

bool read(const std::function<void()> &fn)
{
    if (g_depth > 0 || g_readDepth > 0) {
        fn();
        return true;
    }
    ++g_readDepth;
    try {
        fn();
        --g_readDepth;
        return true;
    } catch (const Error &e) {
        --g_readDepth;
        showError(e);
    } catch (const Veraltet &v) {
        --g_readDepth;
        veraltetMelden(v);
    } catch (const Refused &r) {
        --g_readDepth;
        globalsModule::MsgBox(r.message);
    } catch (const Cancelled &) {
        --g_readDepth;
    } catch (const std::exception &e) {
        --g_readDepth;
        globalsModule::ShowMessage(QStringLiteral("Interner Fehler: ") + QString::fromUtf8(e.what()));
    }
    return false;
}

void readFailed(const Error &e)
{
    if (g_depth > 0 || g_readDepth > 0)
        throw e;
    showError(e);
}

void showError(const Error &e)
{
    // The damage itself: the user learns at once that nothing more is
    // stored, and the way back, in German alone (SQLite's English text
    // tells a user nothing more).
    if (istSchaden(e.code) && !g_schaden.isEmpty()) {
        if (schadenSagen())
            globalsModule::DisplayDatabaseError(e.code, schadenMeldung());
    } else {
        globalsModule::DisplayDatabaseError(e.code, e.message);
    }
}

SchadenEinmal::SchadenEinmal()
{
    if (g_einmal++ == 0)
        g_schadenGesagt = false;
}

SchadenEinmal::~SchadenEinmal() { --g_einmal; }

namespace testing {
void failNextRollback(bool on) { g_failNextRollback = on; }
} // namespace testing

} // namespace Db
