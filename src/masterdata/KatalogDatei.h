#pragma once
// The catalogue's text files: the subject file ("Fachkürzel.txt") and the
// sports file ("Sportkürzel.txt"), three fields a line separated by ";",
// UTF-8, no header. The lines to write, and the import of lines read (the
// window reads and writes the files with Textdatei). Fields are read at
// their places, as the export writes them: an empty name stays empty; a
// line taken with fields after the third has them named as not taken.
#include "common/text/Textdatei.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace KatalogDatei {

// Name;code;3 for each code, from the subject stored first with it; a code
// without a subject gives no line.
QStringList fachZeilen(const QStringList &kuerzel);
// Name;code;movement field of every sport, by name.
QStringList sportZeilen();

// New subjects, numbered on from the largest FachNummer; a line whose code
// (field 2) is not three characters long, or breaks the code rule
// (Fachkuerzel), is skipped. Nothing when the
// transaction failed.
std::optional<Textdatei::Bilanz> faecherEinlesen(const QStringList &zeilen);
// New sports with the movement field of field 3 (its leading number, 0 when
// none); a code that is a sport already, or came earlier in the file, is
// skipped.
std::optional<Textdatei::Bilanz> sportartenEinlesen(const QStringList &zeilen);

// The leading whole number of a text ("3.9" 3, "x" 0).
int fuehrendeZahl(const QString &text);

} // namespace KatalogDatei
