// Writes a program folder for the start-up measurement: preferences with the
// start-up update check off and a school database with a generated year
// group (students, courses, memberships), so the start finds an existing
// database as on a school's machine.
//
//   anlauf_daten FOLDER
#include "app/DatabaseStage.h"
#include "app/Preferences.h"
#include "app/Schema.h"
#include "blocking/JahrgangsGenerator.h"
#include "common/db/Paths.h"
#include "common/db/globalsModule.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: anlauf_daten FOLDER\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    qputenv("ORDALIS_HOME", folder.toLocal8Bit());
    const QString db = Paths::inProgramFolder(QStringLiteral("Ordalis.rbd"));
    QFile::remove(db);
    if (!DatabaseStage::openConnection(db) || !Schema::createTables())
        return 1;
    Generator::Jahrgang j{"300 students, 120 courses", 300, 24, 120, false, 22};
    Generator::erzeuge(j);
    DatabaseStage::closeConnection();

    globalsModule::DBPfad = QDir::toNativeSeparators(db);
    globalsModule::updatesuchen = false;
    globalsModule::prefspeichern();
    return 0;
}
