#pragma once
// Splitting of stored lists and import lines, the German name order of
// students and the letter case of subject codes.
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace globalsModule {

// Splits text at sep and packs the non-empty trimmed fields into places
// 1..count of felder (place 0 is never touched, the array never resized).
// Only the first min(fields, upper bound) positions are looked at.
void zerlege(const QString &text, const QString &sep, std::vector<QString> &felder, int &count);
void zerlege(const QString &text, const QString &sep, QStringList &felder, int &count);

// Splits text at sep keeping positions: place i gets trimmed field i when it
// is not empty (empty fields leave place i unchanged). count is the number
// of fields. Fields beyond the array's upper bound are dropped with a
// message, and count then is the upper bound.
void zerlege1(const QString &text, const QString &sep, std::vector<QString> &felder, int &count);
void zerlege1(const QString &text, const QString &sep, QStringList &felder, int &count);

// The non-empty trimmed fields of text, in order (convenience form).
QStringList felderVon(const QString &text, const QString &sep);

// Umlauts and ß spelt out ("Ä" -> "Ae", "ö" -> "oe", "ß" -> "ss").
QString umlauteAusgeschrieben(const QString &text);

// Sort key of the German name order: umlauts and ß spelt out, the first
// "von der " and then the first "von " removed (exact case). Keys compare
// in German collation without regard to case (nameKeyLess): accented
// letters beside their base letter, equal keys equal.
QString nameKey(const QString &name);
int nameKeyCompare(const QString &keyA, const QString &keyB);
bool nameKeyLess(const QString &keyA, const QString &keyB);
// The student order: surname keys first, the first names (umlauts spelt
// out) only between equal surnames. Never one joined text: "Frank, Ida"
// comes before "Franke, Ben". Equal pairs compare equal, so a stable sort
// keeps their order.
bool schuelerLess(const QString &nameA, const QString &vornameA, const QString &nameB, const QString &vornameB);

// Texts reordered by their name keys (stable: equal keys keep their order).
void Sortiere1(QStringList &texte);
void Sortiere1(std::vector<QString> &texte);
// Numbers reordered by the name keys of the texts at the same places; the
// text array then holds those keys, ascending.
void Sortiere(std::vector<QString> &texte, std::vector<qint64> &nummern);
// Numbers reordered in the student order of the (surname, first name)
// pairs at the same places; stable.
void nachNamen(std::vector<qint64> &nummern, const std::vector<std::pair<QString, QString>> &namen);
// Appends the student numbers of the year group in the student order
// (schuelerLess).
void SortiereSchueler(const QString &jahrgang, std::vector<qint64> &nummern);
// Reorders student numbers in the student order of their names in the year
// group (a number of no student there sorts with an empty name); stable.
// Both read the students' names; a failed read throws Db::Error.
void sortiereSchnr(const QString &jahrgang, std::vector<qint64> &nummern);
// Each student number of the year group with its place in the student
// order (0 first). Lists that gather rows of several tables sort by it.
QHash<qint64, int> schuelerFolge(const QString &jahrgang);
// Rows reordered in the student order of the year group by the student
// number nummer(row) gives (rows of no student of it last); stable.
template <class Zeile, class Nummer>
void inSchuelerfolge(const QString &jahrgang, std::vector<Zeile> &zeilen, Nummer nummer)
{
    const QHash<qint64, int> folge = schuelerFolge(jahrgang);
    const auto platz = [&](const Zeile &z) { return folge.value(qint64(nummer(z)), std::numeric_limits<int>::max()); };
    std::stable_sort(zeilen.begin(), zeilen.end(), [&](const Zeile &a, const Zeile &b) { return platz(a) < platz(b); });
}

// A three-character code in the program's letter case ("DEU" -> "Deu").
QString Rechtschr(const QString &code);

// Whether two codes are one code: equal, letter case aside ("PÄD" and
// "Päd"). The one comparison of every code lookup: lists, imports, renames.
bool einKuerzel(const QString &a, const QString &b);
// A code as a key of a lookup table: codes that einKuerzel takes for one
// have the same key.
QString kuerzelSchluessel(const QString &code);
// The code typed or read, as the list spells it (the first entry that is
// the same code); empty when the list does not hold it.
QString kuerzelInListe(const QStringList &liste, const QString &code);

// The number a text field begins with, as the program's number fields read
// it: leading blanks, a sign, digits with a point as the decimal
// separator ("2.9x" -> 2.9, " -3" -> -3, ".5" -> 0.5); 0 when the text does
// not begin with a number.
double zahlAmAnfang(const QString &text);

} // namespace globalsModule
