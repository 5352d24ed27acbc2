#pragma once
// The exchange tables a code change carries take their place right before
// its COMMIT (Db::vorCommit). A program killed between the two leaves the
// files new beside a database that is not; so does a COMMIT that fails when
// putting the files back fails too. So a journal beside them
// ("Ordalis.journal" in the program's folder) holds the files' bytes from
// before: written before they are put in place, removed after the COMMIT.
// The transaction marks the database with the journal's number (PRAGMA
// user_version, which no other part of the program uses), so whoever
// finds the journal tells from the database whether the change was
// committed, also after a kill between the COMMIT and the removal.
#include "common/text/Dateischreiber.h"

#include <QList>
#include <QString>

namespace Dateijournal {

QString pfad();

// Inside the transaction, right before the files are put in place: marks
// the database and writes the journal of the files. Throws Db::Refused when
// the journal cannot be written (nothing is in place yet then).
void anlegen(const QList<Dateischreiber::Satz::Datei> &dateien);
// The journal goes: after the COMMIT, or once the files are back as before.
void entfernen();

// A backup put back (Reaktivierung) keeps the same journal while it
// replaces the database file: the database's path, the name the former
// file takes beside it and the name of the copy on its way in, the file
// picked, and the exchange tables as for a code change. Its number marks
// the copy (PRAGMA user_version), so the start tells which file is at the
// database's place.
struct Rueckholung {
    QString datenbank; // the database file
    QString alt;       // the former file beside it ("Ordalis.rbd.alt")
    QString neu;       // the copy on its way in ("Ordalis.rbd.neu")
    QString kopie;     // the file picked, by name (for the messages)
};
// Written before the former database goes aside. Empty, or the German
// message (nothing is replaced then).
QString rueckholungAnlegen(int stand, const Rueckholung &r, const QList<Dateischreiber::Satz::Datei> &dateien);

struct Abgleich {
    QString meldung;      // what to tell the user; empty: nothing
    bool erledigt = true; // no journal is left
};
// A journal left behind, at the start and before the next change of the
// files: when its change is not in the database, every file it names that
// holds the change gets its bytes from before; a file changed since is
// named and left as it is. The journal is untrusted input: it names only
// exchange tables of the program's folder. Reads the database; opens no
// dialog.
// A put-back's journal is left to rueckholungAbgleichen: it says so, and
// nothing is done.
Abgleich abgleichen();

// At the start, before the database is opened: a put-back cut off is
// finished when the copy is in the database's place with every exchange
// table in place, else undone (the former file back in its place, the
// exchange tables back to its state), and the message says which. No
// journal, or one of a code change: nothing, and erledigt. The journal
// is untrusted input: it names only the database at datenbank and the
// names beside it the put-back gives.
Abgleich rueckholungAbgleichen(const QString &datenbank);

} // namespace Dateijournal
