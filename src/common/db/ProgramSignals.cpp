#include "common/db/ProgramSignals.h"

#include "common/db/Db.h"

ProgramSignals &ProgramSignals::instance()
{
    static ProgramSignals hub;
    return hub;
}

void ProgramSignals::listenGespeichert(const QString &jahrgang)
{
    Db::afterCommit([jahrgang] { emit instance().codeListsChanged(jahrgang); });
}
