#pragma once

#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

class EventPaymentMilestonesModel : public InstanceModel {
public:
    enum Status { NotReached, Claimable, Claimed };

    EventPaymentMilestonesModel();

    /// Bought since the event started.
    Field<int> TotalCash{this, 0};
    Field<SyncArrayPrimive<int>> MilestonesStatus{this, 1};
    Field<int64_t> StartedAt{this, 2};

    /// A `Status`. Milestone ids count from 1.
    int StatusOf(int milestoneId) const { return MilestonesStatus()[milestoneId - 1]; }
};

} // namespace velmor
