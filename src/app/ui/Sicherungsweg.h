#pragma once
// Putting a backup back into service as the user does it, the same way from
// every place that offers it: the button of the upper-secondary year-group
// window, the first menu while the database is damaged, and a start that
// finds the database file damaged or no database at all.
#include "yeargroups/Reaktivierung.h"

namespace Sicherungsweg {

// "Soll wirklich eine Sicherungskopie der Datenbank aktiviert werden?" with
// "Aktivieren" and "Abbruch"; true for "Aktivieren".
bool fragen();

// The user picks a backup (the dialog opens in the backup folder); a file
// that cannot take the database's place (Reaktivierung::pruefe) is refused
// with its reason, nothing asked: Abgelehnt. Else the unsaved input of every
// open window is asked about once (ScopeGuard::DateiErsetzen: "Abbruch", or
// a save that does not store, puts nothing back: Abgelehnt, said so); then
// the file takes the database's place, after a backup of the database as it
// is (Reaktivierung::reaktiviere). After a success the windows are told
// (datenbankErsetzt, yearGroupsChanged); what happened is said last, after
// a success which copy is in service. A cancelled
// dialog changes nothing: Abgelehnt. On OhneDatenbank the caller ends the
// program (ok_ende is set).
Reaktivierung::Ausgang einsetzen();

// The first menu's entry "Sicherungskopie reaktivieren": asks, puts a
// backup in, and ends the program when not even the former database opens
// again.
void ausDemMenue();

} // namespace Sicherungsweg
