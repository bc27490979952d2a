/*
 * Fills the well once, on creation, with the icon and the amount of the first entry of its gift,
 * and hides the well when the gift is unknown or empty.
 */
#include "app/account/AccountRewardWell.h"

#include "base/Format.h"
#include "data/tables/events/CommomGiftInfo.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(AccountRewardWell);

void AccountRewardWell::OnCreate()
{
    // The order is the column order of a gift entry: 1 holds the id and 2 the amount.
    enum RewardColumn { Kind, Id, Amount };

    const CommomGiftInfo* gift = CommomGiftInfo::Find(Property<int>("giftId"));
    if (!gift || gift->Gift.empty()) {
        SetActive(false);
        return;
    }
    rewardIcon.SetSprite(UIHelper::GetResourceIcon(gift->Gift.front().at(Id)));
    turnReward.SetText(ToString(gift->Gift.front().at(Amount)));
}

} // namespace velmor
