#pragma once
// The teacher codes typed into fields and not yet saved (a class's
// teachers, a student's tutor, a course's teacher, a profile's teachers)
// follow a code changed on the teacher page: the change keeps the
// teacher's row, so the register read before and after tells a renamed
// code from one deleted or added.
#include "common/db/Formular.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Lehrercodes {

// Each teacher's code by the row of the register.
using Register = QHash<qint64, QString>;

// The register as stored now. A failed read throws Db::Error.
Register lesen();

// The code a typed teacher code stands for now: when the teacher who had
// it in vorher (letter case ignored) has another code in jetzt, that one;
// else the code as typed.
QString umbenannt(const Register &vorher, const Register &jetzt, const QString &code);

// A teacher code typed anew, at its save: trimmed, and as the register
// spells it ("ab" is "AB"); empty stays empty. One the register does not
// hold is refused (Db::Refused naming it): stored, it would name no one.
// Reads; throws Db::Error.
QString imRegister(const QString &getippt);
// A tutor as imRegister, but a student of a cooperating school ("*" in
// front) has no teacher of the register and stays as typed.
QString tutor(const QString &getippt);
// The tutor fields (spalten) among werte that the user changed over
// geladen, each as tutor() gives it; the others stay as the window holds
// them (a row gone is left to the form's save to refuse).
void tutorenAufloesen(Db::Formular::Werte &werte, const QStringList &spalten, const Db::Formular &geladen);

} // namespace Lehrercodes
