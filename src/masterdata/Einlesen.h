#pragma once
// One import of the master data: every line split into its fields (at most
// ten), lines without a field skipped, the lines' rows written in one
// transaction, and the count of lines taken and skipped for the closing
// message.
#include "common/text/Textdatei.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace Einlesen {

// How a line's fields are split: empty ones dropped and the later ones
// moved up (Gepackt, as globalsModule::zerlege; files of other programs),
// or kept at their places (files the program writes itself, read back as
// written).
using Felder = Textdatei::Aufteilung;

// zeile is called for each line that has a non-empty field, with the
// line's number (from 1), its fields and the count; it calls bilanz.nimm()
// or bilanz.ueberspringe(). A line taken that holds fields after the
// format's `formatFelder` has them named (Bilanz::felderDanach). Nothing
// when the transaction failed (reported).
std::optional<Textdatei::Bilanz>
jedeZeile(const QStringList &zeilen, int formatFelder,
          const std::function<void(int nummer, const QStringList &felder, Textdatei::Bilanz &bilanz)> &zeile,
          Felder felder = Felder::Gepackt);

} // namespace Einlesen
