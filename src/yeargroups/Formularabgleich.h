#pragma once
// A form that holds the user's input when its row is changed elsewhere (a
// teacher code renamed, the classes renamed "7 -> 8"): it takes the change
// in where the change leaves the input alone, so its save still goes
// through, and keeps the input otherwise.
#include "common/db/Formular.h"

#include <QStringList>

#include <functional>

namespace Formularabgleich {

// geladen: the row as the form loaded it; jetzt: the same row read now;
// gezeigt: each field as the form shows it. The fields the user left get
// the stored values, and the form stands for the row as stored now
// (geladen = jetzt). False, and nothing changes, when the row is gone, a
// field the user changed was changed elsewhere to another value, or one of
// namen changed (the columns that name the row in the window's words: the
// input is then another row's). umbenannt, when given, is a renaming made
// meanwhile (the classes "7 -> 8"): a field's value (its column, the value)
// as renamed. The field as shown follows it, typed or not, and a stored
// value changed by it alone counts as unchanged elsewhere.
using Umbenannt = std::function<QVariant(const QString &spalte, const QVariant &wert)>;
bool uebernehmen(Db::Formular &geladen, const Db::Formular &jetzt, Db::Formular::Werte &gezeigt,
                 const QStringList &namen, const Umbenannt &umbenannt = {});

} // namespace Formularabgleich
