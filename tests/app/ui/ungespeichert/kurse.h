#pragma once
#include "Fenster.h"

#include <vector>

namespace Ungespeichert {

inline std::vector<Fenster> fenster_kurse() { return {}; }

} // namespace Ungespeichert
