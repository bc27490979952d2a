/*
 * Looks up the current session's client model afresh on each call, so panels hold no reference
 * across a change of session.
 */
#include "features/home/screen/HomePanel.h"

#include "state/PlayerSession.h"

namespace velmor {

const ClientModel& HomePanel::Client()
{
    return PlayerSession::Current().Client();
}

} // namespace velmor
