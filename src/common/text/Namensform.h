#pragma once
// A name as the program stores and compares it: surnames, first names and
// class names, typed or read from a file, without white space before or
// after them, a run of white space inside as one blank ("Krüger " and
// "Jan  Ole" are "Krüger" and "Jan Ole"). Every door that stores such a
// name stores this form; every comparison by name compares it, in SQL with
// "Name = ? COLLATE NAME" (Db::einrichten), so that a name stored with
// stray blanks by an older version still matches.
#include <QString>
#include <QVariant>

namespace Namensform {

// The name as stored.
QString bereinigt(const QString &name);
// Whether two names are one name: equal once bereinigt.
bool gleich(const QString &a, const QString &b);
// The order of the collation NAME: that of the bereinigt names.
int vergleich(const QString &a, const QString &b);
// Classes are one class without regard to case ("7a" and "7A "), as the
// program has always matched them: the comparison and a lookup key.
bool gleicheKlasse(const QString &a, const QString &b);
QString klassenSchluessel(const QString &klasse);
// What a form's name field saves over the value it loaded: that value
// where the text is the same name (nothing to write: a name stored with
// blanks stays as it is), else the text bereinigt.
QVariant ueber(const QVariant &geladen, const QString &text);

} // namespace Namensform
