#pragma once

#include "base/Callback.h"

namespace velmor {

class CashGate;
class PlayerSession;
class RequestDispatcher;

/// The base of each family of senders. A family holds no state: it acts for the session that its heir names.
class SenderFamily {
public:
    virtual PlayerSession& Player() = 0;

protected:
    ~SenderFamily() = default;

    RequestDispatcher& Requests();
    CashGate& Cash();
};

} // namespace velmor
