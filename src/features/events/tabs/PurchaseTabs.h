#pragma once

#include "features/events/tabs/EventTab.h"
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

private:
    void OnCreate() override;

    Label remainDays{this, "remainDays"};
    Label rewardStatus{this, "rewardStatus"};
    Template<GiftItemCell> itemCells{this, "itemCells"};
    Button objReceive{this, "objReceive", &EventTabPaidRewardMonth::Claim};
};

/// Event 13: two rewards for the day's purchases.
class EventTabDailyPurchase final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Child<GiftItemCell> cellPurchase1{this, "cellPurchase1"};
    Template<GiftItemCell> listCellPurchase2{this, "listCellPurchase2"};
    Label statusEvent{this, "statusEvent"};
    Label statusReward{this, "statusReward"};
    Button objButton{this, "objButton", &EventTabDailyPurchase::Claim};
};

/// Event 14: three steps of purchases, each with a set of gear.
class EventTabHeroSpecialEquip final : public EventTab {
public:
    void Refresh(int eventId) override;
    void RefreshTimer();
    void OnRefreshUI() override;

private:
    void OnCreate() override;

    List<GiftItemCell> rewardPurchase1{this, "rewardPurchase1"};
    List<GiftItemCell> rewardPurchase2{this, "rewardPurchase2"};
    List<GiftItemCell> rewardPurchase3{this, "rewardPurchase3"};
    Node objGot1{this, "objGot1"};
    Node objGot2{this, "objGot2"};
    Node objGot3{this, "objGot3"};
    Label statusEvent{this, "statusEvent"};
    Label expireTimer{this, "expireTimer"};
    Label statusReward{this, "statusReward"};
    Button objButton{this, "objButton", &EventTabHeroSpecialEquip::Claim};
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
    Label statusReward{this, "statusReward"};
    Button objButton{this, "objButton", &EventTabDailyGem::Claim};
};

} // namespace velmor
