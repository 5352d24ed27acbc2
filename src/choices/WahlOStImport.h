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

namespace WahlOStImport {

// Fields a line is read to; later ones are ignored.
constexpr int MaxFelder = 40;

// Position (from 1) of the first subject code: 6 after three profile
// fields; 4 after one (area 3, Profile1 ticked); 3 right after the name
// (area 6, Profile1 ticked: the file has no profile fields).
int ersteCodePosition(int area, bool profile1);

// Whether a level field means the higher level: its leading number, cut
// toward zero, is 1 ("1", "1.5", "1,5"); anything else, an empty field or
// a text without a leading number included, is the basic level.
bool erhoeht(const QString &feld);

struct Paar {
    QString code;
    bool erhoeht = false;
    bool operator==(const Paar &o) const { return code == o.code && erhoeht == o.erhoeht; }
};
// The pairs of a line's fields (index 0 = field 1, as
// Textdatei::felderAnIhrenPlaetzen gives them): codes at erste, erste + 2,
// ... whose level field lies within the line; empty codes are skipped.
QList<Paar> paare(const QStringList &felder, int erste);

struct Ergebnis {
    bool ok = false; // stored (false: rolled back and reported)
    int uebernommen = 0;
    int uebersprungen = 0;
    QString meldung; // the summary for the user
};

// Imports the lines into the year group for the area. Students of the year
// group are found by surname and first name exactly (SucheSch); codes are taken when the area's list
// (`codes`) holds them, letter case ignored, and stored as the list spells
// them. The level is "eA" only in area 3. Each pair moves the student out
// of the subject's courses of the other level, into a course of its level
// (the base course unless he sits in one) and adds the choice row. Empty
// lines are passed over silently.
Ergebnis importiere(const QStringList &zeilen, const QString &jahrgang, int area, const QStringList &codes, bool profile1);

} // namespace WahlOStImport
