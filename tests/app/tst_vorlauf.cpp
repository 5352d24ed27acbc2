#include "app/Vorlauf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestVorlauf : public QObject {
    Q_OBJECT
private slots:
    void sessionBusMissing_data();
    void sessionBusMissing();
    void environmentComesBack();
};

namespace {
// A folder with an executable file of that name.
void legeAn(const QString &ordner, const QString &name)
{
    QDir().mkpath(ordner);
    QFile f(ordner + QLatin1Char('/') + name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}
} // namespace

void TestVorlauf::sessionBusMissing_data()
{
    QTest::addColumn<QByteArray>("adresse");
    QTest::addColumn<bool>("socket");
    QTest::addColumn<bool>("starter");
    QTest::addColumn<bool>("fehlt");
    QTest::newRow("nothing at all") << QByteArray() << false << false << true;
    QTest::newRow("address set") << QByteArray("unix:path=/run/user/1000/bus") << false << false << false;
    QTest::newRow("socket in the runtime folder") << QByteArray() << true << false << false;
    QTest::newRow("dbus-launch can start one") << QByteArray() << false << true << false;
}

void TestVorlauf::sessionBusMissing()
{
    QFETCH(QByteArray, adresse);
    QFETCH(bool, socket);
    QFETCH(bool, starter);
    QFETCH(bool, fehlt);
    QTemporaryDir tmp;
    const QString laufzeit = tmp.filePath(QStringLiteral("run"));
    const QString bin = tmp.filePath(QStringLiteral("bin"));
    QDir().mkpath(laufzeit);
    legeAn(bin, QStringLiteral("dbus-daemon"));
    if (socket)
        legeAn(laufzeit, QStringLiteral("bus"));
    if (starter)
        legeAn(tmp.filePath(QStringLiteral("bin2")), QStringLiteral("dbus-launch"));
    const QStringList ordner {bin, tmp.filePath(QStringLiteral("bin2"))};
    QCOMPARE(Vorlauf::sitzungsbusFehlt(adresse, laufzeit, ordner), fehlt);
    // Without a runtime folder only the address and dbus-launch count.
    QCOMPARE(Vorlauf::sitzungsbusFehlt(adresse, QString(), ordner), fehlt || socket);
}

// The refused address is only for the program's own first use of the bus:
// programs it starts later see the environment as it was.
void TestVorlauf::environmentComesBack()
{
    QTemporaryDir tmp;
    const QByteArray pfad = qgetenv("PATH");
    const QByteArray laufzeit = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray adresse = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("PATH", QFile::encodeName(tmp.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        Vorlauf vorlauf;
        // /usr/bin is searched too; a machine with dbus-launch there keeps
        // the autolaunch and the environment stays untouched.
        if (QFile::exists(QStringLiteral("/usr/bin/dbus-launch")))
            QVERIFY(qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty());
        else
            QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
        vorlauf.nachAnwendung();
        QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    }
    qputenv("PATH", pfad);
    qputenv("XDG_RUNTIME_DIR", laufzeit);
    if (!adresse.isEmpty())
        qputenv("DBUS_SESSION_BUS_ADDRESS", adresse);
}

QTEST_MAIN(TestVorlauf)
#include "tst_vorlauf.moc"
