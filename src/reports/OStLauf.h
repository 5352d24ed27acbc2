#pragma once
// The evaluation windows' reports run through the one report run
// (common/print/Berichtslauf.h).
#include "common/print/Berichtslauf.h"

namespace OStAuswertung {
using Drucken::berichtLaufen;
using Drucken::briefeLaufen;
using Drucken::ohneKurse;
} // namespace OStAuswertung
