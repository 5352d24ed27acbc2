#pragma once
#include <QString>

namespace DatabaseStage {
// Finds or creates the database file, connects globalsModule::WahlenDB, and
// runs the start-up clean-up. false: the program must end (ok_ende tells
// whether the closing event still asks its backup question).
bool run();
// Opens the connection to path (the file is created when missing) and
// checks that it is a readable SQLite database.
bool openConnection(const QString &path);
void closeConnection();
} // namespace DatabaseStage
