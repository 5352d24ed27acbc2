#pragma once
// The programs outside this project that tests run (and the one the program
// starts to open documents), each with the Debian package that brings it. Tests start external programs only through run(),
// so this table stays complete; setup/tst_tools checks that every program
// is installed and that its package is in the Makefile's DEBS list.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace ExternalTools {

struct Tool {
    QString program;
    QString debianPackage;
};
const QList<Tool> &all();

// The Debian package of a listed program; empty for an unlisted one.
QString packageOf(const QString &program);
// Empty when the program can be run; else a sentence naming the package.
QString missing(const QString &program);

struct Result {
    bool ok = false;    // started and exited with code 0
    QByteArray output;  // standard output
    QString error;      // why it failed (missing program, exit code)
};
// Runs a listed program and waits for it. An unlisted program is refused.
// input goes to its standard input (for what must not be an argument).
Result run(const QString &program, const QStringList &args, const QByteArray &input = {});

} // namespace ExternalTools
