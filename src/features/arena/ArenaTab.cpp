#include "features/arena/ArenaTab.h"

#include "app/GameFlow.h"

namespace velmor {

ClientModel& ArenaTab::Client()
{
    return GameFlow::Instance().Client();
}

void ArenaTab::OnSwitch(bool active)
{
    // Switched on again on the return from a dialog above: listen once.
    arenaUI->UnregisterRefreshListener(*this);
    if (!active)
        return OnHidden();
    arenaUI->RegisterRefreshListener(*this);
    OnShown();
}

} // namespace velmor
