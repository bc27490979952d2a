#pragma once

#include "engine/Widgets.h"
#include "features/events/saleoff/SaleOffTabBundle.h"
#include "features/events/saleoff/SaleOffTabEquipmentSet.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/DeferredPart.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIGroup.h"

#include <cstdint>

namespace velmor {

/// The sale-off tab of the events window: the equipment sets, the resource and the upgrade bundles, each on a
/// sub-tab, beside the free chest. The sub-tab chosen stays until the window is released.
class RewardTabSaleOff final : public UIGroup, public IRefreshUIListener {
public:
    /// Every frame while the window is on top and this tab is shown.
    void OnRefreshUI(UIController& controller) override;
    void CleanUp();

    /// The sets are offered while the first one that is not disabled runs: later ones are not looked at.
    static bool IsEquipmentSetSaleOffActive();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnTabChanged(const Toggle& toggle, bool on);
    /// Made now when it is not yet.
    UIGroup& SubTab(const Toggle& toggle);
    Weak<SaleOffTabBundle> MadeBundles(bool upgrades) const;
    void SelectFirstSubTab();
    void CheckEquipmentSets();
    /// The buy button of view 0 or 1 of a bundle sub-tab.
    void BuyBundle(bool upgrades, int index);
    void ReceiveReward();
    void ShowChestRewardInfo();
    void RefreshTimer();

    Toggle toggleEquipments{this, "toggleEquipments"};
    Toggle toggleResources{this, "toggleResources"};
    Toggle toggleUpgrades{this, "toggleUpgrades"};
    DeferredPart<SaleOffTabEquipmentSet> tabEquipments{this, "equipmentsPart"};
    DeferredPart<SaleOffTabBundle> tabResources{this, "resourcesPart"};
    DeferredPart<SaleOffTabBundle> tabUpgrades{this, "upgradesPart"};
    Button btnReceive{this, "btnReceive", &RewardTabSaleOff::ReceiveReward};
    Button buttonChestInfo{this, "buttonChestInfo", &RewardTabSaleOff::ShowChestRewardInfo};
    Node groupChestTimer{this, "groupChestTimer"};
    Label timerText{this, "timerText"};

    Weak<UIGroup> activeGroup;
    bool runningTimer = false;
    std::int64_t prevSec = 0;
    ChangeWatch versionActivity;
};

} // namespace velmor
