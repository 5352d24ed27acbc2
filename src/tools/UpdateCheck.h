#pragma once

namespace globalsModule {
// Release check at start-up (runs synchronously).
void SucheUpdate();
} // namespace globalsModule
