/*
 * Gets the dispatcher and the cash gate from the session that Player() returns.
 */
#include "state/requests/SenderFamily.h"

#include "state/PlayerSession.h"

namespace velmor {

RequestDispatcher& SenderFamily::Requests()
{
    return Player().Requests();
}

CashGate& SenderFamily::Cash()
{
    return Player().Cash();
}

} // namespace velmor
