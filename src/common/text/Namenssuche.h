#pragma once
// How an import finds the student a line names: by surname and first name
// in the year group, compared as names are (Namensform: "Krüger " is
// "Krüger", also where an older version stored it so). Two students may share a name
// (twins, or two of a common name), and a file names a student by his name
// alone, so a line that fits more than one student is stored for none: it
// is passed over and named with both, for the user to enter by hand. Every
// import that finds students by name (the choice files of every area, the
// profile choices) goes through fuerZeile; the student form and the student
// import ask before a second student of a name is stored (gleichnamige).
#include "common/text/Textdatei.h"

#include <QList>
#include <QString>

namespace Namenssuche {

struct Schueler {
    qint64 nummer = 0;
    QString name, vorname, klasse;
};

// The year group's students of this surname and first name, one entry a
// student number, in the order stored, their names bereinigt. Throws
// Db::Error.
QList<Schueler> gleichnamige(const QString &jahrgang, const QString &name, const QString &vorname);

// What tells students of one name apart in a message: "Nr. 17, Klasse 10a",
// "Nr. 18" without a class.
QString kennung(const Schueler &s);
// The kennung of each, joined by "; ".
QString kennungen(const QList<Schueler> &s);
// How a question names a student: "Otto, Elias (Nr. 3, Klasse 7a)".
QString benannt(const Schueler &s);
// The year group's students of these numbers so named, in the order given;
// a number the year group lacks is left out. Throws Db::Error.
QStringList benannt(const QString &jahrgang, const QList<qint64> &nummern);
// Names in a question, in their order: "A", "A und B", "A; B und C" (a
// student's name holds a comma; other names may take ", "); of more than
// ten the first ten, then "und 4 weitere".
QString aufzaehlung(const QStringList &namen, const QString &trenner = QStringLiteral("; "));
// "Ab (Abel)": a code with the name it stands for, the code alone without
// one (a teacher, a subject, a profile in a question).
QString mitName(const QString &code, const QString &name);
// "zweimal", "dreimal", "viermal", "5-mal".
QString mal(int n);

// The text of a line that fits the students s (two or more of one name):
// "Krüger, Jan-Ole gibt es zweimal im Jahrgang (Nr. 17, Klasse 10a;
// Nr. 18, Klasse 10b); bitte von Hand eintragen."
QString mehrfachText(const QList<Schueler> &s);

// For an import that adds students by number (the sibling programs'): the
// names the year group now holds more than once where one of those
// students is among `neu` (numbers), in name order, each as "Abel, Anna
// (Nr. 1, Klasse 7a; Nr. 7)". Throws Db::Error.
QStringList mehrfachUnter(const QString &jahrgang, const QList<qint64> &neu);
// The closing message's note on them: "Schüler gleichen Namens, jetzt
// mehrmals im Jahrgang: …. Wahldateien tragen für sie nichts ein; ihre
// Wahlen bitte von Hand eintragen." Empty for none.
QString mehrfachHinweis(const QStringList &namen);
// The closing message's note on the students an import added to a year
// group that held students: "Neu im Jahrgang: Abel, Anna; …" (the first 20,
// then how many more). Empty for none.
QString neuHinweis(const QStringList &namen);

// The student line zeile (from 1) names by its surname and first name: his
// number, or 0 when the line is to be stored for none, which bilanz then
// holds: a name no student of the year group has is skipped with the
// reason fehlt; a name more than one student has is passed over
// (Bilanz::uebergehe, with mehrfachText). Throws Db::Error.
qint64 fuerZeile(const QString &jahrgang, const QString &name, const QString &vorname, int zeile,
                 Textdatei::Bilanz &bilanz, const QString &fehlt);

} // namespace Namenssuche
