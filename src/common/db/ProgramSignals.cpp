/*
 * Turns notices of stored changes into signals of one shared hub, handing each to Db::afterCommit
 * instead of emitting it at the call. The closures capture their arguments by value, because the
 * caller's references may be gone when they run.
 */
#include "common/db/ProgramSignals.h"

#include "common/db/Db.h"

ProgramSignals &ProgramSignals::instance()
{
    // Made at the first call and the same object afterwards, so listeners and the closures below
    // meet at one sender.
    static ProgramSignals hub;
    return hub;
}

void ProgramSignals::listenGespeichert(const QString &jahrgang)
{
    Db::afterCommit([jahrgang] { emit instance().codeListsChanged(jahrgang); });
}

void ProgramSignals::schuelerGespeichert(const QString &jahrgang)
{
    Db::afterCommit([jahrgang] { emit instance().schuelerGeaendert(jahrgang); });
}

void ProgramSignals::lehrerGespeichert()
{
    Db::afterCommit([] { emit instance().lehrerGeaendert(); });
}

void ProgramSignals::kurseGespeichert(const QString &jahrgang, int art)
{
    Db::afterCommit([jahrgang, art] { emit instance().kurseGeaendert(jahrgang, art); });
}

void ProgramSignals::codeGeaendert(const QString &jahrgang, const QList<int> &bereiche, const QString &alt, const QString &neu)
{
    Db::afterCommit([=] { emit instance().codeUmbenannt(jahrgang, bereiche, alt, neu); });
}

void ProgramSignals::klassenGeaendert(const QString &jahrgang, const QString &von, const QString &nach)
{
    Db::afterCommit([=] { emit instance().klassenUmbenannt(jahrgang, von, nach); });
}
