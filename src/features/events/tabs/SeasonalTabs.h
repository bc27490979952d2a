#pragma once

#include "engine/Widgets.h"
#include "features/events/tabs/EventTab.h"
#include "features/events/tabs/FollowingEventTab.h"
#include "ui_common/inventory/InventoryItemCell.h"

namespace velmor {

/// Event 11: the weekend's pack brings a reward. The weekend is the server's day at the last login.
class EventTabWeekendHero final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Label statusEvent{this, "statusEvent"};
    Image exp100k{this, "_100kExp"};
    ClaimLine claim{this, "objButton", "statusReward"};
};

/// Event 16: a free gift, and a second one for a purchase. The seasonal claims follow their records, so that a gift
/// taken elsewhere or while the link was down is never offered again.
class EventTabKMTet final : public FollowingEventTab {
protected:
    void Draw() override;
    int64_t RecordVersion() const override;

private:
    void OnCreate() override;

    Label purchasedCash{this, "purchasedCash"};
    Label eventTime{this, "eventTime"};
    Node gotFree{this, "gotFree"};
    Node gotCash{this, "gotCash"};
    Child<InventoryItemCell> giftFree{this, "giftFree"};
    Child<InventoryItemCell> giftCash{this, "giftCash"};
    ClaimLine claim{this, "objGetReward", "status"};
};

/// Event 17: lucky envelopes, one for each purchase.
class EventTabLixiTet final : public FollowingEventTab {
protected:
    void Draw() override;
    int64_t RecordVersion() const override;

private:
    void OnCreate() override;

    Label purchasedStatus{this, "purchasedStatus"};
    Label numGotRewards{this, "numGotRewards"};
    Label eventTime{this, "eventTime"};
    List<InventoryItemCell> giftItems{this, "giftItems"};
    ClaimLine claim{this, "objGetReward", "status"};
};

/// Event 18: one gift of experience.
class EventTabLocXuan final : public FollowingEventTab {
protected:
    void Draw() override;
    int64_t RecordVersion() const override;

private:
    void OnCreate() override;

    Image expReward{this, "_expReward"};
    ClaimLine claim{this, "objGetReward", "status"};
};

} // namespace velmor
