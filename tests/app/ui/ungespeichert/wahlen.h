#pragma once
#include "Fenster.h"

#include <vector>

namespace Ungespeichert {

inline std::vector<Fenster> fenster_wahlen() { return {}; }

} // namespace Ungespeichert
