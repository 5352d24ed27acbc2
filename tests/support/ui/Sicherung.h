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

// The database as it stands now, changed by the statements, is made a
// backup file and put back into service; the year-group window used for it
// is closed again (other windows stay open). The texts shown are dropped
// unless a test reads what the open windows said.
inline void zurueck(TestEnv &env, const QStringList &aenderungen, bool texteLeeren = true)
{
    const QString kopie = env.root() + QStringLiteral("/kopie.rbd");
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

} // namespace Sicherung
