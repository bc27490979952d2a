#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/dialogs/TabbedDialog.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <cstdint>
#include <vector>

namespace velmor {

class GiftPack;
struct TetFlowerActionInfo;

/// Counts down to the daily reset once a second, and says when the reset has come.
class MidnightTimer {
public:
    void Start(const Label& label);
    /// True when the reset time has moved, which asks for a full redraw.
    bool Tick(const Label& label);

private:
    void Draw(const Label& label);

    std::int64_t nextMidnightAt = 0;
    int prevSec = 0;
};

/// What earns flowers, and how far each way is today.
class Tet2018QuestCell final : public Controller {
public:
    void ShowQuest(const TetFlowerActionInfo& info, int count);

private:
    void OnCreate() override;

    Label questInfo{this, "questInfo"};
    Label numFlowers{this, "numFlowers"};
    Image flowerIcon{this, "flowerIcon"};
};

/// The ways to earn flowers, with the flowers held and the time to the daily reset.
class Tet2018TabQuest final : public UIGroup {
public:
    void Refresh();
    /// Every frame while the tab is shown.
    void OnRefresh();
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;

    Image flowerIcon{this, "flowerIcon"};
    Label numFlowers{this, "numFlowers"};
    Label timer{this, "timer"};
    TableView table{this, "table"};
    std::vector<const TetFlowerActionInfo*> questInfoActions;
    MidnightTimer midnight;
};

/// The big gift for flowers, and the time line of gifts that petals open.
class Tet2018TabReward final : public UIGroup {
public:
    void Refresh();
    /// Every frame while the tab is shown.
    void OnRefresh();
    void OpenGift();
    void OpenTLGift(int id);
    void ShowReceivableGifts();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    Routine OpenBigGift(Ref<GiftPack> reward);
    int Petals() const;

    Image flowerIconRequire{this, "flowerIconRequire"};
    Image flowerIcon{this, "flowerIcon"};
    Image flowerPetalIcon{this, "flowerPetalIcon"};
    Label numFlowers{this, "numFlowers"};
    Label numFlowerPetals{this, "numFlowerPetals"};
    Label timer{this, "timer"};
    Label pricePerGift{this, "pricePerGift"};
    List<Button> timelineGifts{this, "timelineGifts"};
    List<Node> timelinefActiveGiftEffects{this, "timelinefActiveGiftEffects"};
    Slider timelineProgress{this, "timelineProgress"};
    Animator animBigGift{this, "animBigGift"};
    Button buttonOpenGift{this, "buttonOpenGift", &Tet2018TabReward::OpenGift};
    Button buttonReceivableGifts{this, "buttonReceivableGifts", &Tet2018TabReward::ShowReceivableGifts};
    MidnightTimer midnight;
    bool playingAnimOpenBigGift = false;
    bool bigGiftOpened = false;
};

/// The flower festival: how it works, what earns flowers, and the gifts they open.
class Tet2018UI final : public TabbedDialog {
public:
    void Show();
    void RefreshNotifyRewards();

private:
    void OnUIRefresh() override;
    void OnUIRemoved() override;

    Tab instructor{this, "toggleInstructor", "tabInstructor", Text::FlowerInstructionsTitle};
    Tab quest{this, "toggleQuest", "tabQuest", Text::FlowerQuestsTitle};
    Tab rewards{this, "toggleRewards", "tabReward", Text::FlowerRewardsTitle};
    Child<Tet2018TabQuest> tabQuest{this, "tabQuest"};
    Child<Tet2018TabReward> tabReward{this, "tabReward"};
    Label eventTime{this, "eventTime"};
    Node objNotifyRewards{this, "objNotifyRewards"};
};

/// One gift of the time line: what it holds, and a receive button when enough petals are held.
class TetFlowerTimeLineGiftUI final : public DialogController {
public:
    void Show(int id, bool canReceive, Callback<> onReceive);

private:
    void ReceiveReward();

    Label textInfo{this, "textInfo"};
    Template<GiftItemCell> cellSample{this, "cellSample"};
    GrayscaleButton buttonReceive{this, "buttonReceive", &TetFlowerTimeLineGiftUI::ReceiveReward};
    Callback<> onReceiveGift;
};

/// Every gift the festival can give. Its content is the layout's.
class TetFlowerRewardListUI final : public DialogController {};

} // namespace velmor
