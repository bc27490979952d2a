#pragma once

#include "engine/Widgets.h"
#include "features/events/tabs/EventTab.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/GiftItemCell.h"

namespace velmor {

class GiftCountEventRecord;

/// Purchases earn gifts that the player opens one claim at a time, until a countdown ends.
class GiftBoxEventTab : public EventTab {
public:
    void Refresh(int eventId) override;
    void RefreshTimer();
    void OnRefreshUI() override;
    void Clean() override { isExpired = false; }

protected:
    /// Null when the server sent no record of the tab's class.
    virtual const GiftCountEventRecord* Record() const = 0;
    /// Fills the gift cells. Rewards beyond the layout's cells are left out: the server may send any number.
    virtual void RefreshData() = 0;
    void HideGiftsFrom(int first) const;

    List<GiftItemCell> gifts{this, "gifts"};

private:
    Label purchasedCash{this, "purchasedCash"};
    Label numOfGifts{this, "numOfGifts"};
    Label timer{this, "timer"};
    Node timerGroup{this, "timerGroup"};
    Label status{this, "status"};
    Button objGetReward{this, "objGetReward", &GiftBoxEventTab::Claim};
    int preSec = 0;
    bool isExpired = false;
};

/// Events 27, 28, 29 and 31: the gifts are the event's own rewards.
class EventTabDec2017 final : public GiftBoxEventTab {
protected:
    const GiftCountEventRecord* Record() const override;
    void RefreshData() override;
};

/// Event 34: the gifts are the ones the server sends.
class EventTabSuKienKM final : public GiftBoxEventTab {
protected:
    const GiftCountEventRecord* Record() const override;
    void RefreshData() override;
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
    void RefreshTimer();

    Label timer{this, "timer"};
    Node timerGroup{this, "timerGroup"};
    Label itemCash{this, "itemCash"};
    Label status{this, "status"};
    Child<InventoryItemCell> itemCell{this, "itemCell"};
    Button objtBtnBuy{this, "objtBtnBuy", &EventTabEnchantSeal::BuyPromotion};
    Node objBtn2{this, "objBtn2"};
    int preSec = 0;
    bool isExpired = false;
};

} // namespace velmor
