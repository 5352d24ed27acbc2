#pragma once
// Putting a backup copy of the school database back into service, without
// the window: the chosen file is checked while the database stays open, a
// backup of the database is made, and only after that backup the chosen
// file takes the database file's place (copied in under a temporary name,
// then renamed). Whatever fails, the former database is open again and
// intact; the picked file is copied, never moved or changed.
#include <QString>

#include <functional>

namespace Reaktivierung {

// The database file: the stored path, else "Ordalis.rbd" in the program's
// folder.
QString datenbankPfad();

// Empty when the file can take the database's place: a readable SQLite file
// with the table Jahrgaenge, other than the database itself, that passes
// the start's check (Schema::pruefen) and whose exchange tables pass
// Backup::dateienPruefen. Else the German reason. Uses a
// connection of its own.
QString pruefe(const QString &gewaehlt, const QString &datenbank);

enum class Ausgang {
    Reaktiviert,  // the chosen file is the open database now
    Abgelehnt,    // nothing changed, the database stayed open
    Zurueck,      // a step failed; the former database is open again
    OhneDatenbank // not even the former database could be opened again
};
struct Ergebnis {
    Ausgang ausgang = Ausgang::Abgelehnt;
    QString meldung; // what to tell the user; after a success, which copy is in service
};

// Replaces the database file by the chosen one, and the exchange tables by
// those it holds (Backup::dateienVorbereiten); a file that cannot take its
// place brings the former database and files back. sicherung makes the
// backup copy and tells whether it succeeded (globalsModule::Sicherungskopie).
// A journal (Dateijournal::Rueckholung) is on the disk before the former
// database goes aside and until the end: a put-back cut off by a kill or
// a power loss is finished or undone at the next start.
Ergebnis reaktiviere(const QString &gewaehlt, const QString &datenbank, const std::function<bool()> &sicherung);

namespace testing {
// The steps after which a put-back may be cut off, in their order.
enum class Schritt {
    JournalAngelegt,   // the copy beside the database, the journal written
    DatenbankBeiseite, // the former file renamed aside, none at the database's place
    KopieAnDerStelle,  // the copy at the database's place, not yet opened
    Eingerichtet,      // the copy open and brought up to date
    DateienEingesetzt, // the exchange tables in place, the former file still beside
    AltEntfernt,       // the former file gone, the journal not yet
};
// When set, called after each step; tests only.
extern std::function<void(Schritt)> nachSchritt;
} // namespace testing

} // namespace Reaktivierung
