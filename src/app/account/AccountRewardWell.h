#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// The one-time gift for securing an account. The layout's `giftId` names its `CommomGiftInfo`.
class AccountRewardWell : public Controller {
private:
    void OnCreate() override;

    Image rewardIcon{this, "rewardIcon"};
    Label turnReward{this, "turnReward"};
};

} // namespace velmor
