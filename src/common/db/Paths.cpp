/*
 * Works out the program folder anew at each call, from the environment first and the executable's
 * path otherwise.
 */
#include "common/db/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace Paths {

QString programFolder()
{
    const QByteArray home = qgetenv("ORDALIS_HOME");
    if (!home.isEmpty())
        return QDir(QString::fromLocal8Bit(home)).absolutePath();
    QString exe = QCoreApplication::applicationFilePath();
    const int app = exe.indexOf(QLatin1String(".app"));
    if (app >= 0) {
        // Keeps the path up to the bundle: "/Apps/X.app/Contents/MacOS/X" becomes "/Apps/X.app",
        // whose folder is "/Apps".
        exe.truncate(app + 4);
        return QFileInfo(exe).absolutePath();
    }
    return QCoreApplication::applicationDirPath();
}

QString inProgramFolder(const QString &name)
{
    return QDir(programFolder()).filePath(name);
}

} // namespace Paths
