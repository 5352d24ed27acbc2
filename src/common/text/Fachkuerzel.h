#pragma once
// The rule a subject code keeps wherever it enters the catalogue or a year
// group's list, typed or read from a file: a three-character code has no
// capital letter in second place. In the large area of the main phase such a
// code marks the course on the raised level ("DEU", from "Deu"), so a
// subject stored as "DSp" would be read as the raised level of "Dsp", whose
// name the catalogue does not know. Sports and profile codes are not
// looked up that way and keep their own rules.
//
// The raised-level label is made (erhoehtesKuerzel) and read back (lesen)
// here alone, for every code the rule lets in, umlauts and ß included:
//
//     label = Fachkuerzel::erhoehtesKuerzel(kurs.fach) + nummer;  // "PÄD1"
//     const Fachkuerzel::Lesart l = Fachkuerzel::lesen(label.left(3), jahrgang.liste(3));
//     // l.code == "Päd", l.erhoeht
#include <QString>
#include <QStringList>

namespace Fachkuerzel {

// Whether a code marks the course on the raised level, as the readers of
// the upper secondary's large area take it: three characters with a
// capital letter of any alphabet in second place ("DEU" for "Deu", "PÄD"
// for "Päd"; "D1A" marks nothing).
bool erhoeht(const QString &code);

// The label of the code's course on the raised level: every letter in
// capitals, one by one, so the label keeps the code's length ("Deu" ->
// "DEU", "Päd" -> "PÄD", "Maß" -> "MAẞ"; "D1A" stays "D1A"). Codes of
// plain ASCII get the labels they always had (files and stored rows hold
// them).
QString erhoehtesKuerzel(const QString &code);

// What a label of the large area stands for.
struct Lesart {
    QString code;         // the subject code, as the codes given spell it
    bool erhoeht = false; // the label is the code's raised-level form
    bool operator==(const Lesart &o) const { return code == o.code && erhoeht == o.erhoeht; }
};
// Reads a label back to its code. Among `codes` (the list or the catalogue
// the reader holds) the one it spells letter case aside, raised when it is
// the code's erhoehtesKuerzel and not the code itself; with none there, a raised mark (erhoeht) stands for
// its first letter and the other two small, any other label for itself.
// For every code c the rule allows, lesen(erhoehtesKuerzel(c), codes) gives
// c and lesen(c, codes) gives c on the usual level, codes holding c; without
// codes the same holds for the usual spelling ("Päd", "Öko", "Mäs").
Lesart lesen(const QString &label, const QStringList &codes = {});

// Whether the code keeps the rule: it does not look like a raised-level
// mark (codes of another length are left to the length rules of their
// callers).
bool erlaubt(const QString &code);

// The codes of the list that break the rule, in order, each once.
QStringList unerlaubte(const QStringList &codes);

// The message that refuses the codes of the list that break the rule,
// naming each and how to write it; empty when all keep it.
QString meldung(const QStringList &codes);

// The list text without the codes that break the rule (the others keep
// their places and separators); the codes taken out go to weg.
QString ohneUnerlaubte(const QString &liste, QStringList *weg = nullptr);

} // namespace Fachkuerzel
