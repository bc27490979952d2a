#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "state/models/quests/QuestAction.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmor {

class GiftPack;
class SealEventShopModel;

/// A quest of the seal week: what it asks, its rewards, and a claim button once it is done.
class EventSealQuestRow final : public Controller {
public:
    void Show(int index, const QuestAction& questAction);

    int Index = 0;
    const Button ObjGetReward{this, "objGetReward"};

private:
    static constexpr int RewardRoom = 3;

    Label description{this, "description"};
    Node objNotFinished{this, "objNotFinished"};
    std::array<Child<GiftItemCell>, RewardRoom> rewardViews{{{this, "reward1"}, {this, "reward2"}, {this, "reward3"}}};
};

/// Counts down to the end of the seal week once a second.
class SealEventTimer {
public:
    void Start(std::int64_t endAt, const Label& label);
    void Tick(const Label& label);

private:
    void Draw(const Label& label);

    std::int64_t eventEndAt = 0;
    int prevSec = 0;
};

/// The seal week's quests, the finished first.
class EventSealTabMain final : public UIGroup {
public:
    void Reload(bool visible);
    void RefreshTimer();
    /// Every frame while the tab is shown.
    void OnRefresh();
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void GetRewards(const EventSealQuestRow& questRow);

    TableView table{this, "table"};
    Label eventTimer{this, "eventTimer"};
    std::vector<Ref<QuestAction>> listQuestActions;
    SealEventTimer timer;
    std::optional<int> eventVersion;
};

/// A pack of the seal week's shop. The first pack is the free one of the day, drawn in a row of its own.
class EventSealShopRow final : public Controller {
public:
    void Show(int index, std::string_view description, const SealEventShopModel& infoPack, const GiftPack* giftpack,
              int numBought);

    int Index = 0;
    const Button ButtonBuy{this, "buttonBuy"};

private:
    static constexpr int RewardRoom = 3;

    void ShowRewards(const GiftPack* giftpack);

    Label shopName{this, "shopName"};
    Optional<Label> shopCount{this, "shopCount"};
    Optional<GiftResourceCell> costCash{this, "costCash"};
    Optional<Node> saleOffBadge{this, "saleOffBadge"};
    Optional<Label> costSaleOff{this, "costSaleOff"};
    Optional<Node> objFreeAvailable{this, "objFreeAvailable"};
    Optional<Node> objFreeReceived{this, "objFreeReceived"};
    std::array<Child<GiftItemCell>, RewardRoom> rewardViews{{{this, "reward1"}, {this, "reward2"}, {this, "reward3"}}};
};

/// The seal week's packs: the free one of the day, then those for diamonds.
class EventSealTabShop final : public UIGroup {
public:
    void Reload(bool visible);
    void RefreshTimer();
    /// Every frame while the tab is shown.
    void OnRefresh();
    void Clean();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void FillRow(int row);
    void BuyShop(int shopId);

    TableView table{this, "table"};
    Template<EventSealShopRow> cellFree{this, "cellFree"};
    Template<EventSealShopRow> cellPaid{this, "cellPaid"};
    Label eventTimer{this, "eventTimer"};
    /// Fixed at the first reload, for the window's life.
    std::optional<std::vector<int>> shopIds;
    SealEventTimer timer;
    std::optional<int> eventVersion;
    /// A pack is on its way: the request goes without the overlay, so a second tap must not buy again.
    bool purchasing = false;
};

} // namespace velmor
