#pragma once
// A small RTF reader for the change list: builds a QTextDocument from the
// part of RTF that such a list uses (character and paragraph formats, font
// and colour tables, code pages and Unicode characters, page size and
// margins). Everything else is skipped: pictures, objects, style sheets,
// document information, unknown destinations ({\*...}). Field results
// stay as plain text; no link or object is acted on. It reads without
// recursion, so no input makes it crash.
#include "tools/Aenderungsliste.h"

#include <QString>

class QTextDocument;

namespace Rtf {

// Defaults for what the text leaves unset.
struct Vorgaben {
    QString schrift;          // empty: the document's default font
    double punkte = 12.0;     // font size (as whole points, Aenderungsliste.h)
};

// True when the text begins with "{\rtf" (after a byte-order mark or
// blanks).
bool istRtf(const QString &text);

// Replaces the document's content with the RTF text and returns the page
// size and margins it gives (letter with one-inch margins for what it
// leaves unset or gives unusably).
Aenderungsliste::Seitenmass lesen(const QString &rtf, QTextDocument &doc, const Vorgaben &vorgaben = {});

} // namespace Rtf
