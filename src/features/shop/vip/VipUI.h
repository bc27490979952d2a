#pragma once

#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class GiftItemCell;
class VipHeader;

/// The player's VIP standing, the benefits of every level page by page, and the daily reward of the player's level.
class VipUI final : public DialogController {
public:
    VipUI();

    void Show();

private:
    void OnUIRefresh() override;
    void Refresh();
    void ShowVipBonus(int level);
    void NextVip() { ShowVipBonus(selectedLevel + 1); }
    void PrevVip() { ShowVipBonus(selectedLevel - 1); }
    void RefreshDailyVIPRewards();
    void ReceiveVipRewards();
    void AddVIPTime();
    void AddVIPPoint();

    Child<VipHeader> header;
    Label selectedVipLevel{this, "selectedVipLevel"};
    Label vipDescription{this, "vipDescription"};
    Button objNext{this, "objNext", &VipUI::NextVip};
    Button objPrev{this, "objPrev", &VipUI::PrevVip};
    Button objBtnAddExp{this, "objBtnAddExp", &VipUI::AddVIPPoint};
    Button buttonActive{this, "buttonActive", &VipUI::AddVIPTime};
    Button buttonAddTime{this, "buttonAddTime", &VipUI::AddVIPTime};
    Template<GiftItemCell> gifts{this, "gifts"};
    Button objGetRewards{this, "objGetRewards", &VipUI::ReceiveVipRewards};
    Node objReceivedRewards{this, "objReceivedRewards"};
    Node objDailyRewardText{this, "objDailyRewardText"};

    int selectedLevel = 1;
    /// The level last paged to; none at first, so the first redraw opens the player's page.
    int levelVip = -1;
    ChangeWatch versionVip;
    ChangeWatch versionActivity;
    ChangeWatch second;
};

} // namespace velmor
