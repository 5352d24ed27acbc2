#pragma once
#include <QString>

namespace Paths {
// The program's folder: $ORDALIS_HOME when set, else the folder of the
// executable (for a bundle "X.app", the folder that holds the bundle).
// Preferences, default database, block-number files, holidays file and the
// manual live here; the backup folder lies beside it.
QString programFolder();
// A file in the program's folder.
QString inProgramFolder(const QString &name);
} // namespace Paths
