#pragma once
// A backup put back into service under open windows, as the user does it
// with "Sicherungskopie reaktivieren" in the year-group window.
#include "support/TestEnv.h"

#include "app/Backup.h"
#include "common/db/Db.h"
#include "common/db/Jahrgang.h"
#include "common/db/ProgramSignals.h"
#include "common/db/globalsModule.h"
#include "start/YearGroupChoice.h"
#include "yeargroups/Reaktivierung.h"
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

// The statements that make a backup hold the year group in the other stage,
// as a year turn leaves it: a Studienstufe (vorstufe false) as Vorstufe, or
// a Vorstufe as Studienstufe, the list of its large area and its courses,
// course memberships and choices of that area carried along (area 3
// becomes 6 and back).
inline QStringList andereStufe(const QString &jahrgang, bool vorstufe)
{
    const QString von = vorstufe ? QStringLiteral("6") : QStringLiteral("3");
    const QString nach = vorstufe ? QStringLiteral("3") : QStringLiteral("6");
    const QString wo = QStringLiteral(" WHERE Jahrgang = '%1'").arg(jahrgang);
    const QString bereich = wo + QStringLiteral(" AND Art = ") + von;
    return {(vorstufe ? QStringLiteral("UPDATE Jahrgaenge SET Stufe = 'Studienstufe', JahrgFaecher = JahrgVS")
                      : QStringLiteral("UPDATE Jahrgaenge SET Stufe = 'Vorstufe', JahrgVS = JahrgFaecher"))
                + wo,
            QStringLiteral("UPDATE Kurse SET Art = ") + nach + bereich,
            QStringLiteral("UPDATE SchKurse SET Art = ") + nach + bereich,
            QStringLiteral("UPDATE SchWahl_II SET Art = '%1'").arg(nach) + wo + QStringLiteral(" AND Art = '%1'").arg(von)};
}

// The statements that make a backup lack the year group, as one made
// before it was made: its row and every row of it.
inline QStringList ohneJahrgang(const QString &jahrgang)
{
    QStringList out;
    for (const char *tabelle : {"Jahrgaenge", "Schueler", "Klassen", "Profile", "SchWahl_II", "SchWahl_I", "SchKurse", "Kurse"})
        out << QStringLiteral("DELETE FROM %1 WHERE Jahrgang = '%2'").arg(QLatin1String(tabelle), jahrgang);
    return out;
}

// The backups the program has made so far, by file name.
inline QStringList gemacht()
{
    return QDir(globalsModule::SicherungsPfad).entryList({QStringLiteral("*.rbd")}, QDir::Files, QDir::Name);
}

// The backup file is put back into service; the year-group window used for
// it is closed again (other windows stay open). antworten: what the user
// answers after choosing the file (the question about unsaved input, the
// boxes of the saves it makes). The texts shown are dropped unless a test
// reads what the open windows said.
inline void einsetzen(TestEnv &env, const QString &kopie, bool texteLeeren = true, const QStringList &antworten = {})
{
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    const bool neu = !JahrgLadenOSt::existing();
    JahrgLadenOSt *w = JahrgLadenOSt::instance();
    env.dialogs.answers << QStringLiteral("Aktivieren") << kopie << antworten;
    w->Archivladen1_Action();
    QVERIFY(QFile::exists(kopie)); // copied into service; the chosen file stays
    if (neu)
        delete w;
    if (texteLeeren)
        env.dialogs.clear();
}

// The database as it stands now, changed by the statements, is made a
// backup file and put back into service.
inline void zurueck(TestEnv &env, const QStringList &aenderungen, bool texteLeeren = true,
                    const QStringList &antworten = {})
{
    QString kopie;
    kopieren(env, aenderungen, kopie);
    einsetzen(env, kopie, texteLeeren, antworten);
}

// As zurueck(), but the windows meet the file put back with their input
// still there, as no question before it leaves it (the put-back's question
// lets nothing through; this is the refusal a window keeps for input that
// somehow remains): the file goes into service by the core routine, and
// the windows are told as the program tells them.
inline void ungefragt(TestEnv &env, const QStringList &aenderungen, bool texteLeeren = true)
{
    globalsModule::SicherungsPfad = env.root() + QStringLiteral("/Sicherungskopien");
    QDir().mkpath(globalsModule::SicherungsPfad);
    QString kopie;
    kopieren(env, aenderungen, kopie);
    QCOMPARE(Backup::dateienEinpacken(kopie), QString());
    const Reaktivierung::Ergebnis r =
        Reaktivierung::reaktiviere(kopie, Reaktivierung::datenbankPfad(), [] { return globalsModule::Sicherungskopie(); });
    QCOMPARE(int(r.ausgang), int(Reaktivierung::Ausgang::Reaktiviert));
    Jahrgang j;
    if (!globalsModule::Jhrg.isEmpty() && Db::read([&] { j = Jahrgang::laden(globalsModule::Jhrg); }) && j.vorhanden)
        YearGroupChoice::uebernehmen(j);
    emit ProgramSignals::instance().datenbankErsetzt();
    emit ProgramSignals::instance().yearGroupsChanged();
    if (texteLeeren)
        env.dialogs.clear();
}

} // namespace Sicherung
