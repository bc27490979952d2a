#pragma once

#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <vector>

namespace velmor {

class EventRewardRow;

/// The diamonds bought since the event began, the milestones they reach and the reward of the chosen one. Kept
/// between openings, with the milestone that was chosen last.
class EventPaymentMilestonesUI final : public DialogController {
public:
    void Show();
    void RefreshEvent();
    void RefreshShowEvent();
    void GetReward();
    bool IsNotifyGetReward(int row) const;

private:
    void OnCreate() override;
    void FillRow(int row);
    void SelectEventCell(EventRewardRow& cell);
    void ShowSelectedEventCell(int row) const;
    int SelectedMilestone() const;

    TableView table{this, "table"};
    Label totalCash{this, "totalCash"};
    Label startedAt{this, "startedAt"};
    Label milestoneName{this, "milestoneName"};
    GrayscaleButton buttonReward{this, "buttonReward", &EventPaymentMilestonesUI::GetReward};
    Node objStatusReceived{this, "objStatusReceived"};
    Template<GiftItemCell> giftCells{this, "giftCells"};
    Node emptyNote{this, "emptyNote"};
    Node objMilestone{this, "objMilestone"};
    std::vector<int> eventIds;
    int selectedEventIdx = 0;
};

} // namespace velmor
