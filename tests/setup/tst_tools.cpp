// The machine has what the tests call, and the Makefile installs it: a
// fresh clone's "make test" must not depend on anything installed by hand.
#include "support/ExternalTools.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QtTest>

class TestTools : public QObject {
    Q_OBJECT
private slots:
    void everyProgramIsInstalled();
    void everyPackageIsInMakeDeps();
    void testsStartProgramsOnlyThroughTheTable();
    void sansFontsAreProportional();
};

namespace {
QString sourceDir() { return QStringLiteral(ORDALIS_SOURCE_DIR); }

// The package names of the Makefile's DEBS list.
QStringList makeDeps()
{
    QFile f(QDir(sourceDir()).filePath(QStringLiteral("Makefile")));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\\\n"), QStringLiteral(" "));
    static const QRegularExpression debs(QStringLiteral("^DEBS\\s*:?=(.*)$"), QRegularExpression::MultilineOption);
    const auto m = debs.match(text);
    return m.hasMatch() ? m.captured(1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
                        : QStringList();
}
} // namespace

void TestTools::everyProgramIsInstalled()
{
    QStringList problems;
    for (const ExternalTools::Tool &t : ExternalTools::all()) {
        const QString why = ExternalTools::missing(t.program);
        if (!why.isEmpty())
            problems << why;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void TestTools::everyPackageIsInMakeDeps()
{
    const QStringList debs = makeDeps();
    QVERIFY2(!debs.isEmpty(), "no DEBS list found in the Makefile");
    for (const ExternalTools::Tool &t : ExternalTools::all())
        QVERIFY2(debs.contains(t.debianPackage),
                 qPrintable(QStringLiteral("%1 (for %2) is missing from DEBS in the Makefile")
                                .arg(t.debianPackage, t.program)));
}

void TestTools::testsStartProgramsOnlyThroughTheTable()
{
    // A test that starts a process itself would bypass the check above.
    static const QRegularExpression direct(QStringLiteral("\\bQProcess\\b|\\bsystem\\s*\\(|\\bpopen\\s*\\("));
    QStringList offenders;
    QDirIterator it(QDir(sourceDir()).filePath(QStringLiteral("tests")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/support/ExternalTools.")) || path.endsWith(QStringLiteral("/tst_tools.cpp")))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && direct.match(QString::fromUtf8(f.readAll())).hasMatch())
            offenders << QDir(sourceDir()).relativeFilePath(path);
    }
    QVERIFY2(offenders.isEmpty(),
             qPrintable(QStringLiteral("start external programs through ExternalTools::run: ") + offenders.join(", ")));
}

void TestTools::sansFontsAreProportional()
{
    // Message boxes draw in the default face, the reports in Arial: on a
    // machine whose fontconfig answers these with a monospaced face, every
    // window and print looks wrong.
    QFont sans(QStringLiteral("sans-serif"));
    sans.setStyleHint(QFont::SansSerif);
    for (const QFont &f : {sans, QFont(QStringLiteral("Arial")), QGuiApplication::font()}) {
        const QFontInfo info(f);
        QVERIFY2(!info.fixedPitch(), qPrintable(QStringLiteral("\"%1\" is drawn in the monospaced %2: install "
                                                               "fonts-dejavu-core and fonts-liberation (make deps)")
                                                    .arg(f.family(), info.family())));
    }
    const QStringList debs = makeDeps();
    for (const char *paket : {"fonts-dejavu-core", "fonts-liberation"})
        QVERIFY2(debs.contains(QLatin1String(paket)), paket);
}

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
