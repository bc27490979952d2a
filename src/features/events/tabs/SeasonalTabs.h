#pragma once

#include "engine/Widgets.h"
#include "features/events/tabs/EventTab.h"
#include "ui_common/inventory/InventoryItemCell.h"

namespace velmor {

/// Event 11: the weekend's pack brings a reward. The weekend is the server's day at the last login.
class EventTabWeekendHero final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Label statusEvent{this, "statusEvent"};
    Label statusReward{this, "statusReward"};
    Image exp100k{this, "_100kExp"};
    Button objButton{this, "objButton", &EventTabWeekendHero::Claim};
};

/// Event 16: a free gift, and a second one for a purchase.
class EventTabKMTet final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Label purchasedCash{this, "purchasedCash"};
    Label status{this, "status"};
    Label eventTime{this, "eventTime"};
    Node gotFree{this, "gotFree"};
    Node gotCash{this, "gotCash"};
    Child<InventoryItemCell> giftFree{this, "giftFree"};
    Child<InventoryItemCell> giftCash{this, "giftCash"};
    Button objGetReward{this, "objGetReward", &EventTabKMTet::Claim};
};

/// Event 17: lucky envelopes, one for each purchase.
class EventTabLixiTet final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Label purchasedStatus{this, "purchasedStatus"};
    Label numGotRewards{this, "numGotRewards"};
    Label status{this, "status"};
    Label eventTime{this, "eventTime"};
    List<InventoryItemCell> giftItems{this, "giftItems"};
    Button objGetReward{this, "objGetReward", &EventTabLixiTet::Claim};
};

/// Event 18: one gift of experience.
class EventTabLocXuan final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Image expReward{this, "_expReward"};
    Label status{this, "status"};
    Button objGetReward{this, "objGetReward", &EventTabLocXuan::Claim};
};

} // namespace velmor
