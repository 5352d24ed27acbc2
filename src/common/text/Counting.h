#pragma once
// Counting queries over the stored choices; they only read. A failed read
// throws Db::Error.
#include <QString>
#include <QVariantList>

namespace globalsModule {

// Students of the year group in class klasse (case ignored) whose A1 (A2)
// choice is the subject.
int HoleZahlenA1(const QString &jahrgang, const QString &fach, const QString &klasse);
int HoleZahlenA2(const QString &jahrgang, const QString &fach, const QString &klasse);
// Number of choices with role rolle over the four slots: for k = 1..4 the
// SchWahl_I rows that satisfy bedingung with slot k in place of slot 1 and
// Rk = rolle. bedingung names the slot-1 columns, e.g.
// "Jahrgang = ? AND Art = ? AND Fach1 = ?", and werte binds its '?' in
// order; the role comparison is added here. The condition is program text,
// never user input.
int FachSummeR(int rolle, const QString &bedingung, const QVariantList &werte);
// True when the student has a non-empty Status (special needs).
bool InklusionsSchueler(qint64 schNummer);

} // namespace globalsModule
