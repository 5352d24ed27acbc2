#pragma once
#include <QString>

namespace DatabaseStage {
// Finds or creates the database file, connects globalsModule::WahlenDB, and
// runs the start-up clean-up. A file without the program's tables counts as
// no database. The file is locked (a lock file beside it) against a second
// run. false: the program must end (ok_ende tells whether the closing event
// still asks its backup question).
bool run();
// Opens the connection to path (the file is created when missing) and
// checks that it is a readable SQLite database.
bool openConnection(const QString &path);
// Closes the connection and gives up the lock of the file.
void closeConnection();
// Opens the connection to path again after closeConnection and takes the
// file's lock, as the start does (another program's lock does not stop it:
// the file is this program's database already). false: not opened.
bool reopen(const QString &path);
} // namespace DatabaseStage
