#pragma once
#include "yeargroups/Reaktivierung.h"

#include <QString>

#include <functional>

namespace DatabaseStage {
// The way back to a backup when the database file is damaged or no database
// at all: the user picks a backup and it takes the file's place
// (Sicherungsweg::einsetzen).
using Rueckweg = std::function<Reaktivierung::Ausgang()>;
// Finds or creates the database file, connects globalsModule::WahlenDB, and
// runs the start-up clean-up. A file without the program's tables counts as
// no database; an empty (0-byte) file is met as a damaged one. The file is
// locked (a lock file beside it) against a second run. A file that is
// damaged or no database is said in German, with the backup folder, and the
// start offers rueckweg until a backup is in its place or the user ends
// (without rueckweg the failure is only said); the user's "Beenden" ends
// without the closing event's backup question.
// false: the program must end (ok_ende tells whether the closing event
// still asks its backup question).
bool run(const Rueckweg &rueckweg = {});
// Opens the connection to path (the file is created when missing) and
// checks that it is a readable SQLite database.
bool openConnection(const QString &path);
// Closes the connection and gives up the lock of the file.
void closeConnection();
// Opens the connection to path again after closeConnection and takes the
// file's lock, as the start does (another program's lock does not stop it:
// the file is this program's database already). false: not opened;
// warum, when given, then gets the reason in German.
bool reopen(const QString &path, QString *warum = nullptr);

namespace testing {
// When set and true for a file, its connection is opened read only, as
// SQLite opens a file it may not write, also where the tests run as root;
// tests only.
extern std::function<bool(const QString &path)> nurLesen;
} // namespace testing
} // namespace DatabaseStage
