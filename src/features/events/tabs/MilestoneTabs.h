#pragma once

#include "data/text/Text.h"
#include "features/events/tabs/EventTab.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/GiftItemCell.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmor {

class MilestoneEventRecord;

/// The reward of one milestone, with a mark once it can be claimed or has been taken.
template <class Cell>
class MilestoneRewardCell final {
public:
    MilestoneRewardCell(Controller* owner, std::string_view id);

    void ShowReward(int eventRewardId) const;
    void ShowTaken(bool canGet, bool taken) const;

private:
    List<Cell> cells;
    Node objRewardTaken;
    Label takenStatus;
    /// A reward that the tables lack shows neither slots nor mark.
    mutable bool shown = true;
};

using RewardLoanTheAHCell = MilestoneRewardCell<GiftItemCell>;
using Reward3004Cell = MilestoneRewardCell<InventoryItemCell>;

/// Three milestones of purchases, a countdown, and a claim control or a status. The events that use it differ only in
/// their record and in which rewards their cells show; `EventTabLoanTheAH` itself serves event 22.
class EventTabLoanTheAH : public EventTab {
public:
    void Refresh(int eventId) override;
    void RefreshTimer();
    void OnRefreshUI() override;
    void Clean() override;

    static constexpr int MAX_SEQUENCE_REWARD = 6;

protected:
    /// The record of the tab's event; null when the server sent none of its class.
    virtual const MilestoneEventRecord* RefreshData();
    /// The status once every milestone is taken.
    virtual Text TakenRewardsMsg() const { return Text::MilestonesAllTaken; }
    /// The cells that change with the record's step; the others are filled once.
    virtual void ShowSteppedRewards(const MilestoneEventRecord& record);
    /// The first cell that the layout's fixed rewards fill.
    virtual std::size_t FirstFixedCell() const { return 0; }
    void OnCreate() override;
    /// The ids that the layout gives, one for each cell that never changes.
    const std::vector<int> rewardIds =
        GetNode().HasProperty("rewardIds") ? Property<std::vector<int>>("rewardIds") : std::vector<int>();
    std::array<RewardLoanTheAHCell, 3> rewards{{{this, "reward1"}, {this, "reward2"}, {this, "reward3"}}};

private:
    Label purchasedCash{this, "purchasedCash"};
    Label timer{this, "timer"};
    Node timerGroup{this, "timerGroup"};
    ClaimLine claim{this, "objGetReward", "status"};
    int preSec = 0;
    bool isExpired = false;
    bool isRewardTaken = false;
};

/// Event 21: its three rewards never change.
class EventTabTaiNgo final : public EventTabLoanTheAH {
protected:
    void ShowSteppedRewards(const MilestoneEventRecord&) override {}
};

/// Events 20 and 23: two fixed rewards, and a third that follows the step.
class EventTabHotSummer : public EventTabLoanTheAH {
protected:
    Text TakenRewardsMsg() const override { return Text::EventRewardsTaken; }
    void ShowSteppedRewards(const MilestoneEventRecord& record) override;
};

/// Events 25 and 32: the stepped reward comes first.
class EventTabTrungThu final : public EventTabHotSummer {
protected:
    void ShowSteppedRewards(const MilestoneEventRecord& record) override;
    std::size_t FirstFixedCell() const override { return 1; }
};

/// Events 24 and 26: three fixed rewards.
class EventTabSeal final : public EventTabLoanTheAH {
protected:
    void ShowSteppedRewards(const MilestoneEventRecord&) override {}
};

class EventTabNov2017 final : public EventTabLoanTheAH {
protected:
    void ShowSteppedRewards(const MilestoneEventRecord&) override {}
};

/// Event 19: four milestones of purchases, no countdown.
class EventTab3004 final : public EventTab {
public:
    void Refresh(int eventId) override;

private:
    void OnCreate() override;

    Label purchasedCash{this, "purchasedCash"};
    ClaimLine claim{this, "objGetReward", "status"};
    std::array<Reward3004Cell, 4> rewards{{{this, "reward1"}, {this, "reward2"}, {this, "reward3"}, {this, "reward4"}}};
};

} // namespace velmor
