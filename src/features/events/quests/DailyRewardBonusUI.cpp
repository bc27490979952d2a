/*
 * Shows a chest's turns and its condition, and passes a press of the button on to the callback
 * given to the last `Show`.
 */
#include "features/events/quests/DailyRewardBonusUI.h"

#include "base/Format.h"
#include "framework/ui/StringHelper.h"

namespace velmor {

VELMOR_CONTROLLER(DailyRewardBonusUI);

void DailyRewardBonusUI::OnCreate()
{
    // Bound once; the handler reads `onReceive` when pressed, so a later `Show` swaps the action
    // without adding a listener.
    button.OnClick().Add(Owned(&DailyRewardBonusUI::ReceiveRewards));
}

void DailyRewardBonusUI::Show(int numTurns, int needFinishedCount, bool receivable, Callback<> receive)
{
    onReceive = std::move(receive);
    rewardTurn.SetText(StringHelper::FormatNumberDecimal(numTurns));
    description.SetText(Format(descriptionFormat, needFinishedCount));
    button.SetEnableButton(receivable);
}

void DailyRewardBonusUI::ReceiveRewards()
{
    onReceive();
}

} // namespace velmor
