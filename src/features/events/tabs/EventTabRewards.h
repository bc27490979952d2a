#pragma once

#include "engine/Widgets.h"
#include "features/events/tabs/EventTab.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryItemCell.h"

#include <cstdint>
#include <vector>

namespace velmor {

/// One reward of a plain list: its name, its resources and up to two items, a gem and a piece.
class EventRewardsCell final : public Controller {
public:
    EventRewardsCell();

    void ShowReward(int row, int rewardId);
    /// The piece's cell was tapped.
    Signal<>& OnEquipTapped() const { return equipCell->OnClick(); }

    int Index = 0;

private:
    /// A resource with a box of its own in the row.
    struct ResourceBox {
        int type;
        Node box;
        Label amount;
    };

    Label title{this, "title"};
    Child<InventoryItemCell> itemCell{this, "itemCell"};
    Child<InventoryItemCell> itemCell2{this, "itemCell2"};
    Child<InventoryGemCell> gemCell{this, "gemCell"};
    Child<InventoryCell> equipCell{this, "equipCell"};
    std::vector<ResourceBox> resources;
};

/// The newbie supplies' title: the claim it is at, and the time to the next.
class EventNewbieTitleCell final : public Controller {
public:
    void Refresh();
    void RefreshTimer();
    /// Every frame once it has been drawn, shown or not; true when the record changed or the countdown ran out.
    bool Follow();

private:
    Label currentCount{this, "currentCount"};
    Label nextRewardTimer{this, "nextRewardTimer"};
    ChangeWatch versionNewbie;
    bool following = false;
    bool runningTimer = false;
    int preSec = 0;
};

/// Events 3, 5, 6, 9 and 10: a title of the event's kind, its list of rewards, and the claim or the status.
class EventTabRewards final : public EventTab {
public:
    void Refresh(int eventId) override { ShowTab(eventId); }
    void ShowTab(int eventId);
    /// The newbie title follows its record even while another event's tab is shown, so that its row's dot stays true.
    void OnListRefreshUI() override;
    /// The first piece of that row's reward in the equipment window; a reward without one opens nothing.
    void ShowOverviewEquip(const EventRewardsCell& rewardsCell) const;

private:
    void OnCreate() override;
    void RefreshStatus(int eventId);
    Node GetTitleCell(int eventId) const;

    TableView m_tableView{this, "m_tableView"};
    Child<EventNewbieTitleCell> m_cellTitleNewbie{this, "m_cellTitleNewbie"};
    Node m_cellTitleUseCash{this, "m_cellTitleUseCash"};
    Node m_cellTitleVip{this, "m_cellTitleVip"};
    Node m_cellTitleLogin{this, "m_cellTitleLogin"};
    Label loginTitle{this, "m_cellTitleLogin.count"};
    Node m_cellWeekLogin{this, "m_cellWeekLogin"};
    Button btnReceive{this, "btnReceive", &EventTabRewards::Claim};
    Label receiveStatus{this, "receiveStatus"};
    int eventId = 0;
    std::vector<int> rewardIds;
};

} // namespace velmor
