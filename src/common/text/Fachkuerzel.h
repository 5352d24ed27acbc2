#pragma once
// The rule a subject code keeps wherever it enters the catalogue or a year
// group's list, typed or read from a file: a three-character code has no
// capital A to Z in second place. In the large area of the main phase such a
// code marks the course on the raised level ("DEU", from "Deu"), so a
// subject stored as "DSp" would be read as the raised level of "Dsp", whose
// name the catalogue does not know. Sports and profile codes are not
// looked up that way and keep their own rules.
#include <QString>
#include <QStringList>

namespace Fachkuerzel {

// Whether a code marks the course on the raised level, as the readers of
// the upper secondary's large area take it: three characters with a
// capital A to Z in second place ("DEU" for "Deu"; "D1A" marks nothing).
bool erhoeht(const QString &code);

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
