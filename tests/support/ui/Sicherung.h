#pragma once
// A backup put back into service under open windows, as the user does it
// with "Sicherungskopie reaktivieren" in the year-group window.
#include "support/TestEnv.h"

#include "common/db/globalsModule.h"
#include "yeargroups/ui/JahrgLadenOSt.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace Sicherung {

// A backup of the database as it stands now, changed by the statements:
// its path in kopie (a new file at each call).
inline void kopieren(TestEnv &env, const QStringList &aenderungen, QString &kopie)
{
    static int nummer = 0;
    kopie = env.root() + QStringLiteral("/kopie%1.rbd").arg(++nummer);
    QFile::remove(kopie);
    QVERIFY(QFile::copy(env.dbPath(), kopie));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kopie"));
        db.setDatabaseName(kopie);
        QVERIFY(db.open());
        for (const QString &sql : aenderungen)
            QVERIFY2(QSqlQuery(db).exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kopie"));
}

// The backup file is put back into service; the year-group window used for
// it is closed again (other windows stay open). The texts shown are dropped
// unless a test reads what the open windows said.
inline void einsetzen(TestEnv &env, const QString &kopie, bool texteLeeren = true)
{
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    const bool neu = !JahrgLadenOSt::existing();
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    env.dialogs.answers << QStringLiteral("Aktivieren") << kopie;
    w->Archivladen1_Action();
    QVERIFY(QFile::exists(kopie)); // copied into service; the chosen file stays
    if (neu)
        delete w;
    if (texteLeeren)
        env.dialogs.clear();
}

// The database as it stands now, changed by the statements, is made a
// backup file and put back into service.
inline void zurueck(TestEnv &env, const QStringList &aenderungen, bool texteLeeren = true)
{
    QString kopie;
    kopieren(env, aenderungen, kopie);
    einsetzen(env, kopie, texteLeeren);
}

} // namespace Sicherung
