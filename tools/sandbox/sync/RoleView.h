#pragma once

#include "engine/core/Clock.h"
#include "state/models/ClientModel.h"

namespace velmor::sandbox {

struct Role;

/// A role as its client would hold it at one moment, so that the client's own formulas can price things.
class RoleView {
public:
    RoleView(const Role& role, int64_t now);

    const ClientModel& Client() const { return client; }

private:
    ManualClock clock;
    ClientModel client;
};

} // namespace velmor::sandbox
