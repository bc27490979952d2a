#pragma once

#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <string>

namespace velmor {

/// One of the two chests of the day's quests: what it holds, and how many quests open it.
class DailyRewardBonusUI final : public DialogController {
public:
    void Show(int numTurns, int needFinishedCount, bool receivable, Callback<> onReceive);

private:
    void OnCreate() override;
    void ReceiveRewards();

    Label rewardTurn{this, "rewardTurn.label"};
    Label description{this, "description"};
    GrayscaleButton button{this, "button"};
    /// Kept apart from the text that it fills, for the dialog is opened again.
    const std::string descriptionFormat = Property<std::string>("descriptionFormat");
    Callback<> onReceive;
};

} // namespace velmor
