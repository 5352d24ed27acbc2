#pragma once
// Loads the chosen year group into the program-wide state: its stage and
// stage flags, the area of the upper secondary, and the subject, sport and
// profile lists of all eight areas. Writes nothing to the database.
#include <QString>

namespace globalsModule {

// The caller stores the same name in Jhrg first. Warns about a lower-
// secondary year group without classes, equal codes in a list and too many
// subjects in A1/A2; the lists stay as stored. Returns false (and changes
// nothing) when the year group cannot be read.
bool FaecherEinrichten(const QString &jahrgang);

} // namespace globalsModule
