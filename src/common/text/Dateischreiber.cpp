/*
 * Reads and replaces files so that a failure yields a German message for the user, an empty string
 * meaning success. New contents first go to a temporary draft, which is flushed and synced, and
 * only a second step puts it in the target's place. A set does this for several files: it
 * remembers the old contents, prepares every draft, then applies the changes in order and undoes
 * those already made if one fails. The reasons come from errno, so it is cleared before the system
 * calls and read before any cleanup can change it.
 */
#include "common/text/Dateischreiber.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace Dateischreiber {

namespace testing {
// Hooks that let tests force a failure; an unset one is skipped. Each sets the errno its step then
// reports: ENOSPC for the flush, EIO for the replacement, EACCES for reading and removing.
// Restoring a file also goes through a draft, so the first two can make a rollback fail too.
std::function<bool(const QString &pfad)> leerenScheitert;
std::function<bool(const QString &pfad)> ersetzenScheitert;
std::function<bool(const QString &pfad)> lesenVerboten;
std::function<bool(const QString &pfad)> entfernenScheitert;
} // namespace testing

namespace {
// Every reader opens its file here.
bool zumLesen(QFile &f)
{
    if (testing::lesenVerboten && testing::lesenVerboten(f.fileName())) {
        errno = EACCES;
        return false;
    }
    return f.open(QIODevice::ReadOnly);
}
} // namespace

QString grund(int errnoWert)
{
    switch (errnoWert) {
    // Empty means that the system gave no reason; callers then put in a general wording of their
    // own.
    case 0:
        return QString();
    case ENOSPC:
        return QStringLiteral("auf dem Datenträger ist kein Platz mehr frei");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("der Speicherplatz des Benutzers ist erschöpft");
#endif
    case EFBIG:
        return QStringLiteral("die Datei wird zu groß für den Datenträger");
    case EROFS:
        return QStringLiteral("der Datenträger ist schreibgeschützt");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Schreibberechtigung für die Datei oder ihren Ordner");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("den Ordner gibt es nicht");
    case EISDIR:
        return QStringLiteral("an ihrer Stelle steht ein Ordner");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers");
    default:
        return QStringLiteral("Systemfehler Nr. %1").arg(errnoWert);
    }
}

QString lesegrund(int errnoWert)
{
    switch (errnoWert) {
    case 0:
        return QStringLiteral("Lesefehler");
    // When reading, ENOENT means the file itself; grund() words it for writing, where the folder
    // is what is missing.
    case ENOENT:
        return QStringLiteral("die Datei gibt es nicht");
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Leseberechtigung für die Datei");
    default:
        return grund(errnoWert);
    }
}

QString lesefehler(const QString &pfad, int errnoWert)
{
    return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden (%2).")
        .arg(QFileInfo(pfad).fileName(), lesegrund(errnoWert));
}

QString lesbar(const QString &pfad)
{
    if (QFileInfo(pfad).isDir())
        return lesefehler(pfad, EISDIR);
    QFile f(pfad);
    errno = 0;
    return zumLesen(f) ? QString() : lesefehler(pfad, errno);
}

QString datenbankUmbenennen(const QString &von, const QString &nach)
{
    errno = 0;
    if (::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) != 0) {
        const QString warum = grund(errno);
        return warum.isEmpty() ? QStringLiteral("Systemfehler") : warum;
    }
    // SQLite looks for its write-ahead log under the database's name plus "-wal". Changes not yet
    // moved into the database stand only there, so the log has to follow the new name.
    for (const char *e : {"-wal", "-shm"})
        if (QFileInfo::exists(von + QLatin1String(e)))
            ::rename(QFile::encodeName(von + QLatin1String(e)).constData(),
                     QFile::encodeName(nach + QLatin1String(e)).constData());
    return QString();
}

QString lesen(const QString &pfad, QByteArray &daten, QString *warum)
{
    daten.clear();
    int nr = 0;
    if (QFileInfo(pfad).isDir()) {
        nr = EISDIR;
    } else {
        QFile f(pfad);
        errno = 0;
        if (!zumLesen(f)) {
            nr = errno;
        } else {
            errno = 0;
            daten = f.readAll();
            // readAll() returns what it got even after an error, so only error() tells a complete
            // file from a partial one. An empty file is a success with empty daten.
            if (f.error() == QFileDevice::NoError)
                return QString();
            nr = errno;
            daten.clear();
        }
    }
    if (warum)
        *warum = lesegrund(nr);
    return lesefehler(pfad, nr);
}

QString meldung(const QString &pfad, const QString &warum)
{
    const QString name = QFileInfo(pfad).fileName();
    if (warum.isEmpty())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(name);
    QString text = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).").arg(name, warum);
    if (QFileInfo(pfad).isFile())
        text += QStringLiteral(" Die bisherige Datei bleibt unverändert.");
    return text;
}

Entwurf::Entwurf(const QString &pfad, std::optional<QFileDevice::Permissions> rechte)
    : m_pfad(pfad), m_rechte(rechte)
{
}

Entwurf::~Entwurf() = default; // an uncommitted QSaveFile removes its temporary file

// A failure without a system error number (Qt refused on its own) is
// still a failure, with a reason.
QString Entwurf::fehler(int errnoWert)
{
    m_grund = grund(errnoWert);
    if (m_grund.isEmpty())
        m_grund = QStringLiteral("Schreibfehler");
    return meldung(m_pfad, m_grund);
}

QString Entwurf::schreiben(const QByteArray &daten)
{
    // Cleared first, so that after a failed call ersetzen() refuses instead of putting an earlier
    // draft in place.
    m_geschrieben = false;
    m_grund.clear();
    if (QFileInfo(m_pfad).isDir())
        return fehler(EISDIR);
    m_datei = std::make_unique<QSaveFile>(m_pfad);
    errno = 0;
    if (!m_datei->open(QIODevice::WriteOnly)) {
        const QString f = fehler(errno);
        m_datei.reset();
        return f;
    }
    // Each step is checked: a write may only fill the buffer, and the disk
    // says it is full at the flush or the sync.
    errno = 0;
    bool ok = m_datei->write(daten) == daten.size();
    if (ok && testing::leerenScheitert && testing::leerenScheitert(m_pfad)) {
        errno = ENOSPC;
        ok = false;
    }
    ok = ok && m_datei->flush() && m_datei->error() == QFileDevice::NoError;
    // fsync() does not see Qt's own buffer, hence the flush before it. Syncing here brings a late
    // disk error to light while the old file is still in place.
    ok = ok && ::fsync(m_datei->handle()) == 0;
    if (ok && m_rechte)
        ok = m_datei->setPermissions(*m_rechte);
    if (!ok) {
        const QString f = fehler(errno);
        m_datei->cancelWriting();
        m_datei.reset();
        return f;
    }
    m_geschrieben = true;
    return QString();
}

QString Entwurf::ersetzen()
{
    // Reached without a successful schreiben(), or on a second call: a draft can be put in place
    // once.
    if (!m_datei || !m_geschrieben)
        return fehler(0);
    errno = 0;
    if (testing::ersetzenScheitert && testing::ersetzenScheitert(m_pfad)) {
        // The disk refuses the last step: commit() below fails as then.
        m_datei->cancelWriting();
        errno = EIO;
    }
    const bool ok = m_datei->commit() && m_datei->error() == QFileDevice::NoError;
    const int e = errno;
    m_geschrieben = false;
    if (!ok) {
        const QString f = fehler(e);
        m_datei.reset();
        return f;
    }
    m_datei.reset();
    if (m_rechte)
        QFile::setPermissions(m_pfad, *m_rechte);
    return QString();
}

QString schreibe(const QString &pfad, const QByteArray &daten, std::optional<QFileDevice::Permissions> rechte)
{
    Entwurf e(pfad, rechte);
    const QString fehler = e.schreiben(daten);
    return fehler.isEmpty() ? e.ersetzen() : fehler;
}

// One planned change. Without vorher the file did not exist; without nachher it is to be removed
// and has no draft. An empty file is a vorher of zero bytes, not a missing one, and is restored as
// an empty file.
struct Satz::Eintrag {
    QString pfad;
    std::optional<QByteArray> vorher;
    std::optional<QByteArray> nachher;
    std::unique_ptr<Entwurf> entwurf;
    bool eingesetzt = false;
};

Satz::Satz() = default;
Satz::~Satz() = default; // the drafts not put in place go with their temporary files

// A missing file is no error and leaves vorher unset. An existing file that cannot be read is one,
// because it could not be restored later.
QString Satz::vorherLesen(Eintrag &e)
{
    const QFileInfo info(e.pfad);
    if (!info.exists())
        return QString();
    QByteArray bytes;
    if (const QString f = lesen(e.pfad, bytes); !f.isEmpty())
        return f;
    e.vorher = std::move(bytes);
    return QString();
}

QString Satz::schreiben(const QString &pfad, const QByteArray &daten)
{
    auto e = std::make_unique<Eintrag>();
    e->pfad = pfad;
    e->nachher = daten;
    if (const QString f = vorherLesen(*e); !f.isEmpty())
        return f;
    // The draft is written now, so a full disk shows before any file of the set is replaced. The
    // entry joins the set only once everything has worked.
    e->entwurf = std::make_unique<Entwurf>(pfad);
    if (const QString f = e->entwurf->schreiben(daten); !f.isEmpty())
        return f;
    m_dateien.push_back(std::move(e));
    return QString();
}

QString Satz::entfernen(const QString &pfad)
{
    auto e = std::make_unique<Eintrag>();
    e->pfad = pfad;
    if (const QString f = vorherLesen(*e); !f.isEmpty())
        return f;
    m_dateien.push_back(std::move(e));
    return QString();
}

// Applies the changes in the order they were added. If the second of three files fails, the first
// gets its old contents back and the third is never touched. The flag in the result is true when
// nothing stayed changed, false when the rollback failed as well.
Satz::Ergebnis Satz::einsetzen()
{
    for (const auto &e : m_dateien) {
        QString f;
        if (e->nachher) {
            f = e->entwurf->ersetzen();
        } else if (e->vorher) {
            errno = 0;
            const bool scheitert = testing::entfernenScheitert && testing::entfernenScheitert(e->pfad);
            if (scheitert)
                errno = EACCES;
            if (scheitert || ::unlink(QFile::encodeName(e->pfad).constData()) != 0)
                f = QStringLiteral("Die Datei \"%1\" kann nicht entfernt werden (%2).")
                        .arg(QFileInfo(e->pfad).fileName(), grund(errno));
        }
        if (!f.isEmpty()) {
            // Dropping the remaining drafts first frees their disk space for the drafts the
            // rollback has to write.
            for (const auto &rest : m_dateien)
                if (!rest->eingesetzt)
                    rest->entwurf.reset();
            const QString zurueck = zuruecksetzen();
            return {zurueck.isEmpty() ? f : f + QLatin1Char(' ') + zurueck, zurueck.isEmpty()};
        }
        e->eingesetzt = true;
        e->entwurf.reset();
    }
    return {};
}

QString Satz::zuruecksetzen()
{
    QStringList fehler;
    for (auto it = m_dateien.rbegin(); it != m_dateien.rend(); ++it) {
        Eintrag &e = **it;
        // Clearing the flag makes a second call skip this entry. After a complete einsetzen() all
        // flags are set, so a call then undoes the whole set. A file that cannot be restored does
        // not stop the others.
        if (!std::exchange(e.eingesetzt, false))
            continue;
        QString warum;
        if (e.vorher) {
            Entwurf w(e.pfad);
            if (!w.schreiben(*e.vorher).isEmpty() || !w.ersetzen().isEmpty())
                warum = w.letzterGrund();
        } else {
            errno = 0;
            // ENOENT is accepted because the file is meant to be absent; this also covers an entry
            // that was to remove a file which never existed.
            if (::unlink(QFile::encodeName(e.pfad).constData()) != 0 && errno != ENOENT)
                warum = grund(errno);
        }
        // The loop runs backwards, so prepending puts the messages in the order the files were
        // added.
        if (!warum.isEmpty())
            fehler.prepend(QStringLiteral("Die Datei \"%1\" konnte nicht auf ihren bisherigen Stand zurückgesetzt "
                                          "werden (%2).")
                               .arg(QFileInfo(e.pfad).fileName(), warum));
    }
    return fehler.join(QLatin1Char(' '));
}

QList<Satz::Datei> Satz::dateien() const
{
    QList<Datei> out;
    for (const auto &e : m_dateien)
        out.append({e->pfad, e->vorher, e->nachher});
    return out;
}

} // namespace Dateischreiber
