#pragma once

#include "engine/Widgets.h"
#include "features/events/tabs/EventTab.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/GiftItemCell.h"

#include "framework/sync/SyncArrayPrimive.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmor {

class GiftCountEventRecord;
struct EventRewardInfo;

/// A tab's countdown to its event's end, in the layout as `timer` inside `timerGroup`: rewritten once a second, and
/// hidden, and no longer followed, once the end has passed.
class EventEndCountdown {
public:
    explicit EventEndCountdown(Controller* owner) : timer(owner, "timer"), timerGroup(owner, "timerGroup") {}

    /// Without an end (no record) it hides.
    void Refresh(std::optional<int64_t> expiredAt);
    void OnRefreshUI(std::optional<int64_t> expiredAt);
    bool IsExpired() const { return isExpired; }
    void Clean() { isExpired = false; }

private:
    Label timer;
    Node timerGroup;
    int preSec = 0;
    bool isExpired = false;
};

/// Purchases earn gifts that the player opens one claim at a time, until a countdown ends.
class GiftBoxEventTab : public EventTab {
public:
    void Refresh(int eventId) override;
    void RefreshTimer() { countdown.Refresh(ExpiredAt()); }
    void OnRefreshUI() override { countdown.OnRefreshUI(ExpiredAt()); }
    void Clean() override { countdown.Clean(); }

protected:
    /// Null when the server sent no record of the tab's class.
    virtual const GiftCountEventRecord* Record() const = 0;
    /// Takes the gifts to show, which the grid then asks for by place.
    virtual void RefreshData() = 0;
    virtual int GiftCount() const = 0;
    virtual void ShowGift(const GiftItemCell& cell, int gift) const = 0;

private:
    void OnCreate() override;
    std::optional<int64_t> ExpiredAt() const;

    /// A grid that makes cells only for the gifts in view: the server may send any number.
    TableView gifts{this, "gifts"};
    Label purchasedCash{this, "purchasedCash"};
    Label numOfGifts{this, "numOfGifts"};
    ClaimLine claim{this, "objGetReward", "status"};
    EventEndCountdown countdown{this};
};

/// Events 27, 28, 29 and 31: the gifts are the event's own rewards.
class EventTabDec2017 final : public GiftBoxEventTab {
protected:
    const GiftCountEventRecord* Record() const override;
    void RefreshData() override;
    int GiftCount() const override { return static_cast<int>(rewards.size()); }
    void ShowGift(const GiftItemCell& cell, int gift) const override;

private:
    /// The event's rewards that the tables have.
    std::vector<Ref<const EventRewardInfo>> rewards;
};

/// Event 34: the gifts are the ones the server sends, in its order.
class EventTabSuKienKM final : public GiftBoxEventTab {
protected:
    const GiftCountEventRecord* Record() const override;
    void RefreshData() override;
    int GiftCount() const override { return static_cast<int>(rewards.size()); }
    void ShowGift(const GiftItemCell& cell, int gift) const override;

private:
    /// Kept while shown, so that a sync that replaces a row leaves the grid's copy whole.
    std::vector<Ref<SyncArrayPrimive<int>>> rewards;
};

/// Event 33: a seal-enchanting item on sale while the event runs.
class EventTabEnchantSeal final : public EventTab {
public:
    /// The tab draws itself when it is switched on.
    void Refresh(int) override {}
    void OnRefreshUI() override;
    void Clean() override;
    void BuyPromotion();

private:
    void OnSwitch(bool active) override;
    void Draw();
    std::optional<int64_t> ExpiredAt() const;

    Label itemCash{this, "itemCash"};
    Label status{this, "status"};
    Child<InventoryItemCell> itemCell{this, "itemCell"};
    Button objtBtnBuy{this, "objtBtnBuy", &EventTabEnchantSeal::BuyPromotion};
    Node objBtn2{this, "objBtn2"};
    EventEndCountdown countdown{this};
};

} // namespace velmor
