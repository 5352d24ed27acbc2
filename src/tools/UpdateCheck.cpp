#include "UpdateCheck.h"

#include "common/db/globalsModule.h"

namespace globalsModule {

void SucheUpdate()
{
    // The release check itself comes with the update window; until then the
    // start-up check ends at once without a result.
    start = false;
}

} // namespace globalsModule
