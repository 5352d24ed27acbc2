#pragma once
// A small RTF reader for the change list: builds a QTextDocument from the
// part of RTF that such a list uses (character and paragraph formats, font
// and colour tables, code pages and Unicode characters, page size and
// margins). Everything else is skipped: pictures, objects, style sheets,
// document information, unknown destinations ({\*...}). Field results
// stay as plain text; no link or object is acted on. It reads without
// recursion, so no input makes it crash.
#include "tools/Aenderungsliste.h"

#include <QPointer>
#include <QString>
#include <QTextDocument>

#include <memory>

namespace Rtf {

class Leser;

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

// The same part by part, so that a long text is shown while it comes in:
// the document is emptied at once, and each step appends what the next
// part of the text gives, as one edit of the document (its layout follows
// once per step). Read to its end, the document is the one lesen() makes.
// The document's undo history is off until then.
class Schrittleser {
public:
    Schrittleser(const QString &rtf, QTextDocument &doc, const Vorgaben &vorgaben = {});
    ~Schrittleser();
    Schrittleser(const Schrittleser &) = delete;
    Schrittleser &operator=(const Schrittleser &) = delete;

    // Reads on, about zeichen characters of the text (at least one step);
    // false once the whole text is read.
    bool weiter(qsizetype zeichen);
    bool fertig() const { return m_fertig; }
    // The page size and margins as far as read (the text gives them before
    // its first paragraph); final once all is read.
    Aenderungsliste::Seitenmass seite() const;

private:
    QPointer<QTextDocument> m_doc;
    bool m_undo;
    bool m_fertig = false;
    std::unique_ptr<Leser> m_leser;
};

} // namespace Rtf
