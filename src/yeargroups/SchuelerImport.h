#pragma once
// Students from a text file of names (one student a line, family name and
// given name separated by ";") into an upper-secondary year group, which is
// made when the school database lacks it.
#include "common/text/Textdatei.h"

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

// Adds every student of the lines whom the year group lacks (same Name and
// Vorname exactly), numbered from the table's largest number on, in one
// transaction. Lines with fewer than two fields, and students the year
// group has (also from an earlier line), are skipped and counted.
struct Ergebnis {
    bool ok = false;
    Textdatei::Bilanz bilanz;
};
Ergebnis importiere(const QString &jahrgang, const QStringList &zeilen);

} // namespace SchuelerImport
