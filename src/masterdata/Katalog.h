#pragma once
// The catalogue of subjects, sports and profile codes (table Faecher),
// shared by all year groups, without the window: the lists of the subject
// and sports pages, the editors' lookups and saves, the deletion of a code
// with its courses, memberships, choices and list entries, the clean-up of
// repeated entries and the renaming of a code everywhere. No routine shows a
// dialog; a failed change has been reported as "Datenbankfehler: ..." and
// undone when it returns false (or nothing).
#include "common/db/Formular.h"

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

// Whether the code typed in an editor changes the code of the row it
// loaded (geladen): its save then gives that code the new one everywhere,
// as umbenennen does, under the same rule.
bool neuesKuerzel(const QString &kuerzel, const Db::Formular &geladen);
// What the rule says to the editor's code change, before its question:
// the refusal, or none; veraltet when the row's code was changed elsewhere
// since loading (the save refuses that, with "Neu laden"). Throws Db::Error.
struct Wechsel {
    QString meldung;
    bool veraltet = false;
};
Wechsel kuerzelWechsel(const Db::Formular &geladen, const QString &neu);

// Saves the subject editor. rowid 0: a new subject (refused when a subject
// has the code, letter case ignored). Else the subject row
// rowid, which the editor loaded as geladen (fachFormular): the fields the
// user changed, each over the value loaded, and the kind 3 (Db::Veraltet
// when the row is gone or no longer a subject, or such a field was changed
// elsewhere too); a new code (neuesKuerzel) everywhere. The row written, or
// nothing after a failure.
std::optional<qint64> fachSpeichern(qint64 rowid, const QString &kuerzel, const QString &name,
                                    const Db::Formular &geladen = {});
// The sport stored first with the code when it is not the sport the editor
// loaded (geladen): a save of that code would write over it, so the editor
// asks first and then saves with its form (sportFormular()).
std::optional<Eintrag> andereSportart(const QString &kuerzel, const Db::Formular &geladen);
// Saves the sports editor under its code. With the code of the sport the
// form holds (geladen): the fields the user changed, each over the value
// loaded (Db::Veraltet as for a subject). With another code than the
// sport loaded: that sport's new code everywhere (neuesKuerzel). None
// loaded: a new sport; refused with a message naming the code when a
// sport has it. Subjects and profile codes are left alone.
bool sportSpeichern(const QString &kuerzel, const QString &name, int bewFeld, const Db::Formular &geladen = {});

// Whether any year group has courses of the code (or of its capitals) in
// the kind: sports, or subjects (every kind but sport and profile code).
bool hatKurse(const QString &kuerzel, int art);
// Deletes the code from the catalogue and, in every year group, its courses
// with their memberships, its place in the choices and in the area lists
// (areas 1 to 6 for a subject, 7 for a sport), in one transaction.
bool loeschen(const QString &kuerzel, int art);

// Keeps the entry stored first of each code among the entries of the kind
// and deletes the other entries of the kind with that code, and those of
// the kind with an empty code.
bool bereinigen(int art, const QStringList &kuerzel);

// Gives the code alt the code neu everywhere, in one transaction: catalogue,
// courses, profiles and the eight area lists (letter case included), the
// choices of SchWahl_I and of an old SchWahl table (without regard to
// case), the upper-secondary choices (the code and its capitals, which mark
// the higher level).
// Refused (with the message of umbenennenVerweigert) when the new code
// may not take the old one's place: nothing is changed.
bool umbenennen(const QString &alt, const QString &neu);
// Why giving alt the code neu is refused, or empty: the rule of every code
// change (Kuerzelregel::pruefen), here for the kinds in which alt lives.
// Throws Db::Error.
QString umbenennenVerweigert(const QString &alt, const QString &neu);

// Where the statements that the renaming shares with the profile code change
// replace a code.
struct Umfang {
    std::optional<QString> jahrgang;                   // none: every year group
    Qt::CaseSensitivity wahlen = Qt::CaseInsensitive;  // how the choices compare
    QList<int> listen {1, 2, 3, 4, 5, 6, 7, 8};        // the area lists
};
// Gives the code alt the code neu in the courses (exactly), the choices of
// SchWahl_I (slots 1 to 4) and the area lists. Inside the caller's
// transaction; throws Db::Error.
void ersetzeInKursenUndWahlen(const QString &alt, const QString &neu, const Umfang &umfang);

} // namespace Katalog
