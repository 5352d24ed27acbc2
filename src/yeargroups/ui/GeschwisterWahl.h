#pragma once
// The start of every import from a sibling program's database: find the
// file (its default place, else the open dialog), open it, tell the user
// when that fails. The returned connection lives for the one action.
#include "yeargroups/Geschwister.h"

#include <memory>

// standardOrt: take the file at its default place without a dialog when it
// is there. verbindungsFehler: what the action says when the file does not
// open. Null after the user was told, or when the dialog was cancelled.
std::unique_ptr<Geschwister::Datenbank> geschwisterOeffnen(Geschwister::Programm programm, bool standardOrt,
                                                           const QString &verbindungsFehler);
