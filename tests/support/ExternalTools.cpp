/*
 * Looks external programs up in one table and runs them as child processes. run() first asks
 * missing(), which asks packageOf(), so a program that is unlisted or not on PATH ends as an error
 * text before a process is made. A listed one gets its input, and its exit and output become the
 * Result.
 */
#include "ExternalTools.h"

#include <QProcess>
#include <QStandardPaths>

namespace ExternalTools {

const QList<Tool> &all()
{
    static const QList<Tool> tools = {
        {QStringLiteral("pdfinfo"), QStringLiteral("poppler-utils")},
        {QStringLiteral("pdftoppm"), QStringLiteral("poppler-utils")},
        {QStringLiteral("pdftotext"), QStringLiteral("poppler-utils")},
        {QStringLiteral("sqlcipher"), QStringLiteral("sqlcipher")},
        // Not run by a test: the program opens documents through it.
        {QStringLiteral("xdg-open"), QStringLiteral("xdg-utils")},
    };
    return tools;
}

QString packageOf(const QString &program)
{
    for (const Tool &t : all())
        if (t.program == program)
            return t.debianPackage;
    return {};
}

QString missing(const QString &program)
{
    // An empty package name is the sign for "not listed", so a table entry needs a non-empty one.
    const QString package = packageOf(program);
    if (package.isEmpty())
        return QStringLiteral("%1 is not listed in tests/support/ExternalTools.cpp (add it with its Debian "
                              "package, and the package to DEBS in the Makefile)")
            .arg(program);
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QStringLiteral("%1 is missing: install the Debian package %2 (make deps)").arg(program, package);
    return {};
}

Result run(const QString &program, const QStringList &args, const QByteArray &input)
{
    Result r;
    r.error = missing(program);
    if (!r.error.isEmpty())
        return r;
    QProcess p;
    p.start(program, args);
    if (p.waitForStarted(120000)) {
        p.write(input);
        // The child sees the end of its input only now; one that reads to the end would otherwise
        // wait for more.
        p.closeWriteChannel();
    }
    // Also false when the start failed, so that case is reported here too, through errorString().
    if (!p.waitForFinished(120000)) {
        r.error = QStringLiteral("%1 did not finish: %2").arg(program, p.errorString());
        return r;
    }
    r.output = p.readAllStandardOutput();
    // After a crash the exit code means nothing, hence the exit status first.
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!r.ok)
        r.error = QStringLiteral("%1 failed (exit code %2): %3")
                      .arg(program)
                      .arg(p.exitCode())
                      .arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return r;
}

} // namespace ExternalTools
