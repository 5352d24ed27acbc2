#pragma once
// Students from a text file of names (one student a line, family name and
// given name separated by ";") into an upper-secondary year group, which is
// made when the school database lacks it.
#include "common/text/Textdatei.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace SchuelerImport {

// The subject list of a year group this import makes, as stored
// (Fachvorlage). Throws Db::Error.
QString standardFaecher();

// Makes the year group ("Studienstufe", 13 blocks, of the list above the
// codes the catalogue holds: Fachvorlage::imKatalog, those it lacks go to
// ohneKatalog) when there is none, in a transaction of its own; rows of
// the year-group tables still filed under the name (left from one deleted
// before) go first, as when the year-group window makes one. True: made;
// false: it was there; nothing: the database refused (the user was told).
std::optional<bool> jahrgangAnlegen(const QString &jahrgang, QStringList *ohneKatalog = nullptr);

// A name the lines give more than once, and more often than the year group
// holds it (two students of one name, twins): its lines and how many
// students of it the year group holds.
struct Mehrfach {
    QString name, vorname;
    QList<int> zeilen; // from 1
    int imJahrgang = 0;
};
// Those names, in the order of their first lines. Throws Db::Error.
QList<Mehrfach> mehrfach(const QString &jahrgang, const QStringList &zeilen);
// The one question before an import whose file names students of one name
// more than once (empty list: nothing is asked, false): "Alle anlegen"
// true, "Je einmal" false, "Abbruch" or the box closed nothing.
std::optional<bool> mehrfachFragen(const QList<Mehrfach> &namen);

// Adds the students of the lines, numbered from the table's largest number
// on, in one transaction, their names as names are stored (Namensform). A
// student whose name (Name and Vorname, compared as names are) the year
// group has is not added again: a file imported again adds only
// the names it holds anew. With alleAnlegen (the answer "Alle anlegen") a
// name the file gives more than once comes in as often as the file gives
// it: its k-th line adds a student when the year group held fewer than k
// of the name before. Lines with fewer than two fields, and lines of a
// name not added, are skipped and counted ("Schüler schon vorhanden"); a
// line added that holds more than the two names has that named as not
// taken.
struct Ergebnis {
    bool ok = false;
    Textdatei::Bilanz bilanz;
    QStringList neu; // "Name, Vorname" of each student added, in line order
    // The students the year group held before whom the file no longer
    // holds, in name order: "Name, Vorname", or with the counts where the
    // file holds the name fewer times than the year group ("Krüger,
    // Jan-Ole (zweimal im Jahrgang, einmal in der Datei)").
    QStringList nichtInDerDatei;
    // The closing message: the Bilanz ("Schüler"), then "Neu im Jahrgang:"
    // with the students added and "Im Jahrgang, aber nicht in der Datei:"
    // with the others, each the first 20 and then how many more.
    QString meldung() const;
};
Ergebnis importiere(const QString &jahrgang, const QStringList &zeilen, bool alleAnlegen = false);

} // namespace SchuelerImport
