#pragma once

#include "features/events/tabs/EventTab.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/rewards/GiftItemCell.h"

namespace velmor {

/// Event 1: the first top-up's gift, and a countdown until it is bought or the event ends.
class EventTabPayment final : public EventTab {
public:
    void Refresh(int eventId) override;
    void RefreshTimer();
    void OnRefreshUI() override;
    void Clean() override;
    /// The first piece of the gift in the equipment window.
    void ShowOverviewEquip() const;

private:
    void OnCreate() override;

    Label timer{this, "timer"};
    Node timerGroup{this, "timerGroup"};
    Label gold{this, "gold"};
    Label food{this, "food"};
    Label peasant{this, "peasant"};
    Child<InventoryCell> equipCell{this, "equipCell"};
    Button btnReceive{this, "btnReceive", &EventTabPayment::Claim};
    Label receiveStatus{this, "receiveStatus"};
    int preSec = 0;
    bool claimable = false;
    bool isExpired = false;
    bool isRewardTaken = false;
};

/// Event 12: the chest of a month's purchases.
class EventTabPaidRewardMonth final : public EventTab {
public:
    void Refresh(int eventId) override;
    /// What the chest may hold, in a dialog of its own.
    void ShowChestInfo();

private:
    void OnCreate() override;

    Label remainDays{this, "remainDays"};
    Template<GiftItemCell> itemCells{this, "itemCells"};
    ClaimLine claim{this, "objReceive", "rewardStatus"};
    Button buttonChestInfo{this, "buttonChestInfo", &EventTabPaidRewardMonth::ShowChestInfo};
};

/// What the month's chest is: fixed content.
class MonthlyPurchaseChestInfoUI final : public DialogController {};

/// Event 13: two rewards for the day's purchases.
class EventTabDailyPurchase final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Child<GiftItemCell> cellPurchase1{this, "cellPurchase1"};
    Template<GiftItemCell> listCellPurchase2{this, "listCellPurchase2"};
    Label statusEvent{this, "statusEvent"};
    ClaimLine claim{this, "objButton", "statusReward"};
};

/// Event 14: three steps of purchases, each with a set of gear.
class EventTabHeroSpecialEquip final : public EventTab {
public:
    void Refresh(int eventId) override;
    void RefreshTimer();
    void OnRefreshUI() override;
    /// Row `idx` of a step's gear in the equipment window; a row that is not a piece opens nothing.
    void ShowOverviewEquip1(int idx) const;
    void ShowOverviewEquip2(int idx) const;
    void ShowOverviewEquip3(int idx) const;

private:
    void OnCreate() override;

    List<GiftItemCell> rewardPurchase1{this, "rewardPurchase1"};
    List<GiftItemCell> rewardPurchase2{this, "rewardPurchase2"};
    List<GiftItemCell> rewardPurchase3{this, "rewardPurchase3"};
    List<Button> previews1{this, "rewardPurchase1"};
    List<Button> previews2{this, "rewardPurchase2"};
    List<Button> previews3{this, "rewardPurchase3"};
    Node objGot1{this, "objGot1"};
    Node objGot2{this, "objGot2"};
    Node objGot3{this, "objGot3"};
    Label statusEvent{this, "statusEvent"};
    Label expireTimer{this, "expireTimer"};
    ClaimLine claim{this, "objButton", "statusReward"};
    int preSec = 0;
    bool runningTimer = false;
};

/// Event 15: gem packs of the day, free and bought.
class EventTabDailyGem final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    Label statusEvent{this, "statusEvent"};
    Label numPurchases{this, "numPurchases"};
    ClaimLine claim{this, "objButton", "statusReward"};
};

} // namespace velmor
