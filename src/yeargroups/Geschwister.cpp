/*
 * Opens a sibling program's database for reading, checks it, and brings its subjects and teachers
 * into the school database. oeffne() tries a plain connection first; when the file is neither
 * readable that way nor locked, it connects to the plain copy that entschluessle() writes. Both
 * ways go through verbinde() and end in the quick check. Reads then run through the object's own
 * exec() on a connection of its own, while Db::exec writes to the school database. The takeover
 * functions write row by row, so a run that stops halfway is undone only by the caller's
 * transaction.
 */
#include "yeargroups/Geschwister.h"

#include "common/db/Db.h"
#include "common/db/Paths.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "common/text/Dateischreiber.h"
#include "common/text/Fachkuerzel.h"
#include "common/text/TextUtil.h"
#include "masterdata/Kuerzelregel.h"
#include "reports/Fachnamen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace Geschwister {

namespace {

// Counts up with each connection tried, so that no two share a name in Qt's registry and both
// siblings can be open side by side.
int g_verbindungen = 0;

// A text as an SQL string literal.
QString literal(const QString &text)
{
    // A quote inside the text is doubled, else it would end the literal early: a'b becomes 'a''b'.
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The sqlcipher tool writes a plain copy of the encrypted file; false when
// the passphrase does not open it (or the tool is missing).
bool entschluessle(const QString &pfad, const QString &schluessel, const QString &kopie, const QString &ordner)
{
    // Read only, through a URI, so that nothing of the sibling's file changes.
    const QString quelle = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()).toString(QUrl::FullyEncoded)
                           + QStringLiteral("?mode=ro");
    // Both texts go in with a single arg call. Chained calls would search the inserted passphrase
    // again and replace a %2 that happens to stand in it.
    const QString skript = QStringLiteral("PRAGMA key = %1;\nATTACH DATABASE %2 AS klar KEY '';\n"
                                          "SELECT sqlcipher_export('klar');\nDETACH DATABASE klar;\n")
                               .arg(literal(schluessel), literal(kopie));
    QProcess p;
    // No start-up file of the user's is read.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), ordner);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    // With -bail the tool ends at the first statement that fails, so a wrong passphrase shows in
    // the exit code tested below.
    p.start(QStringLiteral("sqlcipher"), {QStringLiteral("-bail"), QStringLiteral("-batch"), quelle});
    if (!p.waitForStarted(30000))
        return false;
    p.write(skript.toUtf8());
    // The tool reads statements until its input ends. Left open, it would wait for more until the
    // time limit below runs out.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        // Gives the killed process time to end before its QProcess goes and the caller removes the
        // folder it writes into.
        p.waitForFinished(5000);
        return false;
    }
    p.readAllStandardOutput();
    p.readAllStandardError(); // never shown
    // The exit code alone does not prove a copy: the file must also have content, and a missing
    // file has size 0 here.
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFileInfo(kopie).size() > 0;
}

QString gesperrt(const QString &datei)
{
    return QStringLiteral("Die Datenbank %1 ist gesperrt: Ein anderes Programm (wohl das Schwesterprogramm) "
                          "schreibt gerade darin. Bitte das andere Programm beenden und den Import noch einmal "
                          "starten.")
        .arg(datei);
}

} // namespace

QString dateiname(Programm p)
{
    return p == Programm::SEKI ? QStringLiteral("Lunaris.rbd") : QStringLiteral("Tavelor.rbd");
}

QString standardPfad(Programm p)
{
    // The sibling's folder lies beside this program's: from /x/Programm the path for SEKI is
    // /x/SEKI/Lunaris.rbd. The file need not exist; oeffne() tests that.
    QDir eltern(Paths::programFolder());
    eltern.cdUp();
    return eltern.filePath((p == Programm::SEKI ? QStringLiteral("SEKI/") : QStringLiteral("Oberstufe/"))
                           + dateiname(p));
}

std::unique_ptr<Datenbank> Datenbank::oeffne(const QString &pfad, const QString &schluessel, QString *grund)
{
    auto setze = [grund](const QString &text) {
        if (grund)
            *grund = text;
    };
    const QFileInfo datei(pfad);
    if (!datei.isFile() && !datei.isDir()) {
        setze(QStringLiteral("Die Datei %1 gibt es nicht.").arg(QDir::toNativeSeparators(pfad)));
        return nullptr;
    }
    // A file that cannot be read would pass for one whose passphrase is wrong.
    if (const QString f = Dateischreiber::lesbar(pfad); !f.isEmpty()) {
        setze(f + QStringLiteral(" Es wurde nichts übernommen."));
        return nullptr;
    }
    const QString schule = QDir::fromNativeSeparators(globalsModule::DBPfad);
    // Canonical paths are compared, so the school database is also recognised through a symbolic
    // link or a relative path.
    if (!schule.isEmpty() && datei.canonicalFilePath() == QFileInfo(schule).canonicalFilePath()) {
        setze(QStringLiteral("Die gewählte Datei ist die Datenbank dieses Programms, keine Datenbank des "
                             "Schwesterprogramms."));
        return nullptr;
    }
    std::unique_ptr<Datenbank> d(new Datenbank);
    d->m_datei = datei.fileName();
    // Takes over the object: when the check finds damage, it is destroyed on return, which closes
    // its connection and removes a plain copy.
    auto geprueft = [&setze](std::unique_ptr<Datenbank> db) -> std::unique_ptr<Datenbank> {
        const QString befund = db->beschaedigt();
        if (befund.isEmpty())
            return db;
        setze(befund);
        return nullptr;
    };
    const Verbindung v = d->verbinde(datei.absoluteFilePath());
    if (v == Verbindung::Offen)
        return geprueft(std::move(d));
    // A lock says nothing about encryption. Going on to the passphrase would end in the empty
    // reason and hide that the other program only has to be closed.
    if (v == Verbindung::Gesperrt) {
        setze(gesperrt(d->m_datei));
        return nullptr;
    }
    // Encrypted: a plain copy into a folder only the user may read.
    d->m_kopie = std::make_unique<QTemporaryDir>();
    if (d->m_kopie->isValid()) {
        // The execute right is needed as well: without it the owner could not reach the files
        // inside the folder.
        QFile::setPermissions(d->m_kopie->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString kopie = d->m_kopie->filePath(QStringLiteral("geschwister.db"));
        if (entschluessle(datei.absoluteFilePath(), schluessel, kopie, d->m_kopie->path())
            && d->verbinde(kopie) == Verbindung::Offen) {
            // Set only once the copy is connected, because kopie() takes this value as the sign
            // that the copy is usable.
            d->m_zugang = Zugang::MitSchluessel;
            return geprueft(std::move(d));
        }
    }
    // The caller names the failure in its own words.
    setze(QString());
    return nullptr;
}

QString Datenbank::beschaedigt() const
{
    // A damaged page could read as a table without rows: an import in
    // replace mode would then delete what it should replace.
    QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
    QString befund;
    // The check answers "ok" or lists its findings. The first line that is not a "***" heading
    // goes into the message; when there are only headings, the whole text does.
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        befund = q.lastError().databaseText();
    } else if (!q.next()) {
        befund = q.lastError().databaseText();
    } else if (q.value(0).toString() != QLatin1String("ok")) {
        for (const QString &z : q.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (befund.isEmpty() && !z.startsWith(QLatin1String("***")))
                befund = z.trimmed();
        if (befund.isEmpty())
            befund = q.value(0).toString().trimmed();
    }
    if (befund.isEmpty())
        return {};
    return QStringLiteral("Die Datenbank %1 ist beschädigt (%2). Es wurde nichts übernommen. Bitte die Datenbank im "
                          "Schwesterprogramm prüfen oder eine Sicherungskopie verwenden.")
        .arg(m_datei, befund);
}

Datenbank::Verbindung Datenbank::verbinde(const QString &pfad)
{
    if (!m_verbindung.isEmpty()) {
        QSqlDatabase::removeDatabase(m_verbindung);
        m_verbindung.clear();
    }
    const QString name = QStringLiteral("Geschwister_%1").arg(++g_verbindungen);
    // The value kept when the schema cannot be read and no lock explains it. An encrypted file
    // looks like this, so oeffne() tries the passphrase next.
    Verbindung v = Verbindung::Fremd;
    {
        // The handle and the query live in a block of their own: removeDatabase() below may only
        // run when no object uses the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(pfad);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000"));
        // Qt "opens" any file: only a read of the schema tells.
        if (db.open() && Db::einrichten(db)) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next()) {
                v = Verbindung::Offen;
            } else {
                // Another program holds the file (SQLITE_BUSY, SQLITE_LOCKED).
                const int code = q.lastError().nativeErrorCode().toInt() & 0xFF;
                // Only the low byte is compared, since SQLite's extended codes add their detail
                // above it: 261 (busy during recovery) gives 5.
                if (code == 5 || code == 6)
                    v = Verbindung::Gesperrt;
            }
        }
        if (v != Verbindung::Offen)
            db.close();
    }
    if (v != Verbindung::Offen) {
        QSqlDatabase::removeDatabase(name);
        return v;
    }
    m_verbindung = name;
    return v;
}

// The connection is closed in the body, before the members are destroyed, so the plain copy is no
// longer open when its folder is deleted.
Datenbank::~Datenbank()
{
    if (!m_verbindung.isEmpty()) {
        QSqlDatabase::database(m_verbindung, false).close();
        QSqlDatabase::removeDatabase(m_verbindung);
    }
    // m_kopie removes the plain copy with its folder.
}

QString Datenbank::kopie() const
{
    // m_kopie already exists while decryption is still being tried, so the folder alone does not
    // mean that there is a copy.
    return m_kopie && m_zugang == Zugang::MitSchluessel ? m_kopie->filePath(QStringLiteral("geschwister.db")) : QString();
}

QSqlQuery Datenbank::exec(const QString &sql, const QVariantList &params) const
{
    // Runs on the connection by name and hands back a query that can only be stepped forward. The
    // query must not outlive this object, whose destructor removes the connection. The error text
    // starts with the file name, which tells a sibling's failure from one of the school database.
    QSqlQuery q(QSqlDatabase::database(m_verbindung, false));
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    for (const QVariant &v : params)
        q.addBindValue(v);
    ok = ok && q.exec();
    if (!ok) {
        const QSqlError e = q.lastError();
        throw Db::Error(e.nativeErrorCode().isEmpty() ? QStringLiteral("-1") : e.nativeErrorCode(),
                        QStringLiteral("%1: %2").arg(m_datei, e.databaseText().isEmpty() ? e.text() : e.databaseText()));
    }
    return q;
}

QString Datenbank::fehlt(const QList<Tabelle> &tabellen) const
{
    const QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
    // Views count as tables here, as the import only selects from them.
    const QStringList vorhanden = db.tables(QSql::Tables) + db.tables(QSql::Views);
    for (const Tabelle &t : tabellen) {
        QString echt;
        for (const QString &v : vorhanden)
            if (v.compare(t.name, Qt::CaseInsensitive) == 0)
                echt = v;
        if (echt.isEmpty())
            return QStringLiteral("In der Datenbank %1 fehlt die Tabelle %2. Es wurde nichts übernommen.")
                .arg(m_datei, t.name);
        // The record is asked for under the name as stored, found above without regard to case,
        // not under the spelling the import uses.
        const QSqlRecord satz = db.record(echt);
        for (const QString &s : t.spalten)
            if (satz.indexOf(s) < 0) // names without regard to case
                return QStringLiteral("In der Datenbank %1 fehlt in der Tabelle %2 die Spalte %3. Es wurde nichts "
                                      "übernommen.")
                    .arg(m_datei, t.name, s);
    }
    return {};
}

bool Datenbank::hatJahrgang(const QString &jahrgang) const
{
    // A sibling without the table holds no year group; a file that cannot
    // be read is a failure, not an answer.
    QSqlQuery t = exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') "
                                      "AND name = 'Jahrgaenge' COLLATE NOCASE"));
    if (!Db::next(t))
        return false;
    QSqlQuery q = exec(QStringLiteral("SELECT 1 FROM Jahrgaenge WHERE Jahrgang = ?"), {jahrgang});
    return Db::next(q);
}

// Examples: 12 and " 12 " give 12, the stored number 7.0 gives 7, while 7.5 and the text "7.0"
// give nothing. A caller that passes 0 as leer gets 0 for NULL or a blank text, yet still nothing
// for a wrong entry, so the two cases stay apart.
std::optional<qint64> ganzzahl(const QVariant &wert, std::optional<qint64> leer)
{
    if (wert.isNull())
        return leer;
    switch (wert.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: {
        bool ok = false;
        const qint64 n = wert.toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    case QMetaType::Double: {
        // SQLite stores a number beyond 64 bits, or with a fraction, so.
        const double d = wert.toDouble();
        // Up to this size a double holds whole numbers exactly; beyond it neighbouring numbers
        // fall together and the value could be a wrong key.
        if (std::trunc(d) == d && d >= -9007199254740992.0 && d <= 9007199254740992.0)
            return qint64(d);
        return std::nullopt;
    }
    default:
        break;
    }
    const QString text = wert.toString().trimmed();
    if (text.isEmpty())
        return leer;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString aufzaehlung(const QStringList &eintraege)
{
    const int gezeigt = 10;
    // With 13 entries the text has the first ten and then " … und 3 weitere"; with ten or fewer
    // nothing is added.
    QString text = eintraege.mid(0, gezeigt).join(QStringLiteral("; "));
    if (eintraege.size() > gezeigt)
        text += QStringLiteral(" … und %1 weitere").arg(eintraege.size() - gezeigt);
    return text;
}

QStringList faecherUebernehmen(const Datenbank &db, bool rechtschr)
{
    QStringList abgelehnt;
    QSqlQuery q = db.exec(QStringLiteral("SELECT FachKuerzel, Fachname FROM Faecher"));
    while (Db::next(q)) {
        const QString roh = q.value(0).toString();
        const QString code = rechtschr ? globalsModule::Rechtschr(roh) : roh;
        // Tested after the change of letter case, so the code that is judged, reported and stored
        // is the same text.
        if (!Fachkuerzel::erlaubt(code)) {
            if (!abgelehnt.contains(code))
                abgelehnt << code;
            continue;
        }
        // Letter case aside: "deu" there is the stored "Deu".
        if (Db::scalar(QStringLiteral("SELECT 1 FROM Faecher WHERE FachKuerzel = ? LIMIT 1"), {code}).isValid()
            || !Kuerzelregel::eintrag(Kuerzelregel::Art::Fach, code).isEmpty())
            continue;
        // Each row is stored before the next one is looked up, so a code the sibling holds twice
        // is found the second time and not added again.
        Db::exec(QStringLiteral("INSERT INTO Faecher (FachKuerzel, Fachname, Art) VALUES (?, ?, 3)"),
                 {code, q.value(1).toString()});
    }
    return abgelehnt;
}

QString ohneKatalogHinweis(const QStringList &codes)
{
    if (codes.isEmpty())
        return QString();
    // Said once here: in the lists they would meet "Datenfehler" in every
    // window that names them.
    return QStringLiteral("Nicht im Fächerkatalog, daher in keine Fächerliste übernommen: %1. ")
               .arg(codes.join(QStringLiteral(", ")))
        + Berichte::Fachnamen::eintragHinweis();
}

void lehrerUebernehmen(const Datenbank &db)
{
    ProgramSignals::lehrerGespeichert();
    QSqlQuery q = db.exec(QStringLiteral("SELECT LehrerKuerzel, LehrerAnrede, LehrerName FROM Lehrer"));
    // A teacher the register already has keeps the name and form of address stored here; the
    // sibling's are not compared.
    while (Db::next(q)) {
        const QString code = q.value(0).toString();
        // Letter case aside: "ab" there is the stored "AB".
        if (!Kuerzelregel::eintrag(Kuerzelregel::Art::Lehrer, code).isEmpty())
            continue;
        Db::exec(QStringLiteral("INSERT INTO Lehrer (LehrerKuerzel, LehrerAnrede, LehrerName) VALUES (?, ?, ?)"),
                 {code, q.value(1).toString(), q.value(2).toString()});
    }
}

} // namespace Geschwister
