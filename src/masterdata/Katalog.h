#pragma once
// The catalogue of subjects, sports and profile codes (table Faecher),
// shared by all year groups, without the window: the lists of the subject
// and sports pages, the editors' lookups and saves, the deletion of a code
// with its courses, memberships, choices and list entries, the clean-up of
// repeated entries and the renaming of a code everywhere. No routine shows a
// dialog; a failed change has been reported as "Datenbankfehler: ..." and
// undone when it returns false (or nothing).
#include "common/db/Formular.h"
#include "masterdata/Kuerzelregel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Katalog {

// Kinds of catalogue entry (column Art).
constexpr int Fach = 3;
constexpr int Sport = 7;
constexpr int Profil = 8;

struct Eintrag {
    qint64 rowid = 0;
    QString kuerzel;
    QString name;
    int art = 0;
    int bewFeld = 0; // sports: movement field 1..7, 0 none
};

// The entries of a kind ordered by name in the database's byte order;
// bewFeld 1..7: only the sports of that movement field. A read action of
// its own: a failed read gives an empty list and is reported.
QList<Eintrag> liste(int art, int bewFeld = 0);
// The entry the subject editor shows for a code: the one stored first
// whose kind is neither sport nor profile code.
std::optional<Eintrag> fach(const QString &kuerzel);
// The sport stored first with the code.
std::optional<Eintrag> sportart(const QString &kuerzel);

// The subject row rowid as the subject editor loads it (code, name,
// kind), and the sport row rowid as the sports editor loads it (code, name,
// movement field): what their saves write over. A row of the other kind
// is none. A read error is thrown.
Db::Formular fachFormular(qint64 rowid);
Db::Formular sportFormular(qint64 rowid);

// The code field of the subject and sports editors: a new code for the
// row loaded is a rename of that code everywhere, as umbenennen does,
// under the same rule.
extern const Kuerzelregel::Editor Kuerzelfeld;

// Saves the subject editor. rowid 0: a new subject (refused when a subject
// has the code, letter case ignored). Else the subject row rowid, which the
// editor loaded as geladen (fachFormular): the fields the user changed,
// each over the value loaded, and the kind 3 (Db::Veraltet when the row is
// gone or no longer a subject, or such a field was changed elsewhere too);
// a new code through Kuerzelfeld. The row written, or nothing after a failure.
std::optional<qint64> fachSpeichern(qint64 rowid, const QString &kuerzel, const QString &name,
                                    const Db::Formular &geladen = {});
// Saves the sports editor. With a sport loaded (geladen, sportFormular()):
// the fields the user changed, each over the value loaded (Db::Veraltet as
// for a subject); a new code through Kuerzelfeld, so another sport's code is
// refused. None loaded: a new sport; refused with a message naming the
// code when a sport has it, letter case ignored. Subjects and profile
// codes are left alone.
bool sportSpeichern(const QString &kuerzel, const QString &name, int bewFeld, const Db::Formular &geladen = {});

// The year groups with courses of the code (or of its capitals) in the
// kind, by name: sports, or subjects (every kind but sport and profile
// code).
QStringList jahrgaengeMitKursen(const QString &kuerzel, int art);
// Deletes the code from the catalogue and, in every year group, its courses
// with their memberships, its place in the choices and in the area lists
// (areas 1 to 6 for a subject, 7 for a sport), in one transaction.
bool loeschen(const QString &kuerzel, int art);

// Keeps the entry stored first of each code among the entries of the kind
// and deletes the other entries of the kind with that code, and those of
// the kind with an empty code.
bool bereinigen(int art, const QStringList &kuerzel);

// Gives the code alt (in any letter case) the code neu everywhere, in one
// transaction: Kuerzelregel::aendern for every kind in which alt lives.
// Refused (with the rule's message) when the new code may not take the old
// one's place: nothing is changed.
bool umbenennen(const QString &alt, const QString &neu);

} // namespace Katalog
