/*
 * Holds the synced state of a small jackpot tied to a promotion, including which slots are won.
 */
#pragma once

#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "state/models/events/GiftCountEvents.h"

namespace velmor {

class MiniJackpotModel : public InstanceModel {
public:
    MiniJackpotModel();

    /// The promotion, whose gifts are the tickets.
    Field<EventSuKienKMModel> BasicData{this, 0};
    Field<SyncArrayPrimive<int>> RewardsStatus{this, 1};
    Field<int> JackpotCash{this, 2};
    Field<int> SpinNumber{this, 3};

    // `slot` is a position in `RewardsStatus`; a status other than 1 counts as not won.
    bool IsSlotWon(int slot) const { return RewardsStatus()[slot] == 1; }
};

} // namespace velmor
