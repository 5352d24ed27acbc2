#pragma once
// The choice file of the large choice area: one student a line, fields at
// ";" (surname; first name; profile fields; then pairs of subject code and
// level), read with the shared text-file reader. The import puts each
// student into the base course of every listed subject at its level and
// adds the choice rows, all in one transaction, and says which lines and
// codes it passed over.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace WahlOStImport {

// Position (from 1) of the first subject code: 6 after three profile
// fields; 4 after one (area 3, Profile1 ticked); 3 right after the name
// (area 6, Profile1 ticked: the file has no profile fields).
int ersteCodePosition(int area, bool profile1);

// What a level field means: "1" the higher level, "0" or an empty field
// the basic level; anything else ("eA", "gA", "2", "1.5") is no level
// (nothing), and its line is reported and skipped.
std::optional<bool> erhoeht(const QString &feld);

struct Paar {
    QString code;
    bool erhoeht = false;
    bool operator==(const Paar &o) const { return code == o.code && erhoeht == o.erhoeht; }
};
// The pairs of a line's fields (index 0 = field 1, as
// Textdatei::felderAnIhrenPlaetzen gives them, every field of the line):
// codes at erste, erste + 2, ... to the line's end; a code in the line's
// last field has no level field and is read at the basic level, as one
// before an empty level field. Empty codes are skipped; *ohneKuerzel is
// set when one of them has a level field that is not empty (a level for
// no subject). A code whose level field is no level gives no pairs at
// all, and *fehler says why.
QList<Paar> paare(const QStringList &felder, int erste, QString *fehler = nullptr, bool *ohneKuerzel = nullptr);

struct Ergebnis {
    bool ok = false; // stored (false: rolled back and reported)
    int uebernommen = 0;
    int uebersprungen = 0;
    int uebergangen = 0; // lines that fit two students of one name: stored for neither
    QString meldung; // the summary for the user
};

// Imports the lines into the year group for the area. Students of the year
// group are found by surname and first name exactly; a line that fits two
// students of one name is stored for neither, counted apart and named
// (Namenssuche::fuerZeile). Codes are taken when the area's list
// (`codes`) holds them, letter case ignored, and stored as the list spells
// them; a code outside the list is passed over (the line's other codes are
// entered, which takes nothing from the student) and named at the end with
// its lines. The level is "eA" only in area 3. Each pair is entered as the bulk
// entry enters a subject (OberstufenWahl::Eintrag): the student moves to
// a course of the pair's level, and a stored row of the subject takes the
// level, so he never holds one subject twice in the area.
// A line with a level field that is no level is skipped whole. A line is
// read whole: what it holds that is not stored (a level without a code,
// level 1 in the introductory phase, which has the basic level only) is
// named with its lines. Empty lines are passed over silently.
Ergebnis importiere(const QStringList &zeilen, const QString &jahrgang, int area, const QStringList &codes, bool profile1);

} // namespace WahlOStImport
