#include "support/TestEnv.h"

#include "app/Backup.h"
#include "common/db/globalsModule.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace globalsModule;

class TestBackup : public QObject {
    Q_OBJECT
private slots:
    void nameFromDateAndTime();
    void copiesUnderTheBackupName();
    void sameMinuteGetsAFreeName();
    void missingFolderOrDatabase();
    void readOnlyFolder();
};

void TestBackup::nameFromDateAndTime()
{
    QCOMPARE(Backup::backupName(QDateTime(QDate(2026, 3, 2), QTime(14, 5))), QStringLiteral("Ordalis(02.03. 14.05).rbd"));
    QCOMPARE(Backup::backupName(QDateTime(QDate(2026, 12, 31), QTime(0, 0))), QStringLiteral("Ordalis(31.12. 00.00).rbd"));
}

static QString makeBackupFolder(const TestEnv &env)
{
    const QString folder = QDir(env.root()).filePath("Sicherungskopien");
    QDir().mkpath(folder);
    SicherungsPfad = folder;
    return folder;
}

void TestBackup::copiesUnderTheBackupName()
{
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    // A database file of another name: the copy still bears the backup name.
    const QString other = QDir(env.root()).filePath("Schule.db");
    QVERIFY(QFile::copy(env.dbPath(), other));
    DBPfad = other;
    QVERIFY(Sicherungskopie());
    QCOMPARE(env.dialogs.texts(), QStringList {"Eine Sicherungskopie von Ordalis.rbd wurde gespeichert."});
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(files[0].startsWith("Ordalis(") && files[0].endsWith(").rbd"));
    QFile a(other), b(QDir(folder).filePath(files[0]));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
}

void TestBackup::sameMinuteGetsAFreeName()
{
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    const QDateTime when(QDate(2026, 3, 2), QTime(14, 5));
    const QString first = Backup::freeBackupPath(folder, when);
    QVERIFY(QFile::copy(env.dbPath(), first));
    const QString second = Backup::freeBackupPath(folder, when);
    QVERIFY(second != first);
    QCOMPARE(QFileInfo(second).fileName(), QStringLiteral("Ordalis(02.03. 14.05) 2.rbd"));
    // Two backups in a row both land.
    Sicherungskopie();
    Sicherungskopie();
    QCOMPARE(QDir(folder).entryList({"Ordalis(*.rbd"}).size(), 3);
}

void TestBackup::missingFolderOrDatabase()
{
    TestEnv env;
    SicherungsPfad = QDir(env.root()).filePath("gone");
    DBPfad = env.dbPath();
    QVERIFY(!Sicherungskopie());
    QCOMPARE(env.dialogs.lastText(),
             QStringLiteral("Fehler beim Versuch, eine Sicherungskopie anzulegen. Prüfen Sie den Pfad zum Ordner "
                            "Sicherungskopien in den Schuldaten."));
    makeBackupFolder(env);
    DBPfad = QDir(env.root()).filePath("missing.rbd");
    QVERIFY(!Sicherungskopie());
    QCOMPARE(env.dialogs.texts().size(), 2);
    QVERIFY(env.dialogs.lastText().startsWith("Fehler beim Versuch"));
}

void TestBackup::readOnlyFolder()
{
    TestEnv env;
    const QString folder = makeBackupFolder(env);
    // A read-only folder as the system reports it; chmod alone would not
    // stop a test that runs as root.
    QString asked;
    const auto real = Backup::folderWritable;
    Backup::folderWritable = [&](const QFileInfo &f) {
        asked = f.absoluteFilePath();
        return false;
    };
    const bool kopiert = Sicherungskopie();
    Backup::folderWritable = real;
    QVERIFY(!kopiert);
    QCOMPARE(asked, QFileInfo(folder).absoluteFilePath());
    QCOMPARE(env.dialogs.lastText(), QStringLiteral("Datei oder Ordner ist schreibgeschützt!"));
    QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    // The real check sees a folder the test may write to.
    QVERIFY(Backup::folderWritable(QFileInfo(folder)));
}

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
