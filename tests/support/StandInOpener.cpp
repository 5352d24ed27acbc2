/*
 * Writes a small shell script named xdg-open into a temporary folder and changes PATH so that it
 * is found; the script appends its first argument to a log that geoeffnet() reads back. The
 * destructor restores the PATH saved at construction, so nested objects must end in reverse order.
 */
#include "StandInOpener.h"

#include <QDir>
#include <QFile>

namespace {
QString protokoll(const QTemporaryDir &dir) { return QDir(dir.path()).filePath(QStringLiteral("geoeffnet")); }
} // namespace

StandInOpener::StandInOpener(int exitCode, double sekunden)
    : m_path(qgetenv("PATH"))
{
    if (exitCode == Keiner) {
        qputenv("PATH", m_dir.path().toLocal8Bit());
        return;
    }
    QFile skript(QDir(m_dir.path()).filePath(QStringLiteral("xdg-open")));
    if (!skript.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(skript.fileName()));
    skript.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + protokoll(m_dir).toLocal8Bit() + "'\n"
                 + (sekunden > 0 ? "sleep " + QByteArray::number(sekunden) + "\n" : QByteArray()) + "exit "
                 + QByteArray::number(exitCode) + "\n");
    skript.close();
    // The shell can start the script only with the execute bit set.
    skript.setPermissions(skript.permissions() | QFileDevice::ExeOwner);
    qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_path);
}

StandInOpener::~StandInOpener() { qputenv("PATH", m_path); }

QStringList StandInOpener::geoeffnet() const
{
    QFile f(protokoll(m_dir));
    // The script creates the log on its first run; before that the list is empty.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
