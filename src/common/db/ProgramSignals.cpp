#include "common/db/ProgramSignals.h"

ProgramSignals &ProgramSignals::instance()
{
    static ProgramSignals hub;
    return hub;
}
