#include "common/text/Dateischreiber.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace Dateischreiber {

namespace testing {
std::function<bool(const QString &pfad)> leerenScheitert;
} // namespace testing

QString grund(int errnoWert)
{
    switch (errnoWert) {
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
QString Entwurf::fehler(int errnoWert) const
{
    const QString warum = grund(errnoWert);
    return meldung(m_pfad, warum.isEmpty() ? QStringLiteral("Schreibfehler") : warum);
}

QString Entwurf::schreiben(const QByteArray &daten)
{
    m_geschrieben = false;
    if (QFileInfo(m_pfad).isDir())
        return meldung(m_pfad, grund(EISDIR));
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
    if (!m_datei || !m_geschrieben)
        return fehler(0);
    errno = 0;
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

} // namespace Dateischreiber
