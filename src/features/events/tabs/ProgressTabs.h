#pragma once

#include "features/events/tabs/FollowingEventTab.h"
#include "ui_common/inventory/InventoryItemCell.h"

namespace velmor {

/// Event 2: one claim a day over several days.
class EventTabAnhHao final : public FollowingEventTab {
protected:
    void Draw() override;
    int64_t RecordVersion() const override;

private:
    Label daysCount{this, "daysCount"};
    ClaimLine claim{this, "btnReceive", "receiveStatus"};
};

/// Event 4: a gift a day, normal or luxury.
class EventTabKSTL final : public FollowingEventTab {
protected:
    void Draw() override;
    int64_t RecordVersion() const override;

private:
    void OnCreate() override;

    Label daysCount{this, "daysCount"};
    ClaimLine claim{this, "btnReceive", "receiveStatus"};
    Child<InventoryItemCell> giftNormal{this, "giftNormal"};
    Child<InventoryItemCell> giftLuxury{this, "giftLuxury"};
};

/// Event 7: rewards for attacks and defences won.
class EventTabFighting final : public FollowingEventTab {
protected:
    void Draw() override;
    int64_t RecordVersion() const override;

private:
    void OnCreate() override;

    Label atkCount{this, "atkCount"};
    Label atkGift{this, "atkGift"};
    Label defCount{this, "defCount"};
    Label defGift{this, "defGift"};
    Label atkCount2{this, "atkCount2"};
    Child<InventoryItemCell> atkGift2{this, "atkGift2"};
    Button btnReceive{this, "btnReceive", &EventTabFighting::Claim};
    Label receiveStatus{this, "receiveStatus"};
};

/// Event 8: boxes for time spent online, and the time to the next.
class EventTabOnline final : public FollowingEventTab {
public:
    void OnRefreshUI() override;

protected:
    void Draw() override;
    int64_t RecordVersion() const override;

private:
    void OnCreate() override;
    void RefreshTimer();

    /// The online gift is drawn as a rare timed quest's.
    static constexpr int GiftKind = 4;
    Image giftBox{this, "giftBox"};
    Label currentBoxCount{this, "currentBoxCount"};
    Label timerNextBox{this, "timerNextBox"};
    Label receiveStatus{this, "receiveStatus"};
    Button btnReceive{this, "btnReceive", &EventTabOnline::Claim};
    int preSec = 0;
};

} // namespace velmor
