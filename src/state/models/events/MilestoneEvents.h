#pragma once

#include "state/models/events/EventRecord.h"

namespace velmor {

/// Purchases reach milestones, each with a reward. The events differ mainly in where their lists hold what.
class MilestoneEventRecord : public HideableEventRecord {
public:
    int MilestoneCount() const { return layout.Milestones; }
    /// Milestones count from 1. One that the event does not have is neither claimable nor taken.
    bool CanGetMilestone(int milestone) const;
    bool IsGotMilestone(int milestone) const;

    bool CanGetReward1() const { return CanGetMilestone(1); }
    bool CanGetReward2() const { return CanGetMilestone(2); }
    bool CanGetReward3() const { return CanGetMilestone(3); }
    bool CanGetReward4() const { return CanGetMilestone(4); }
    bool IsGot1() const { return IsGotMilestone(1); }
    bool IsGot2() const { return IsGotMilestone(2); }
    bool IsGot3() const { return IsGotMilestone(3); }
    bool IsGot4() const { return IsGotMilestone(4); }

    bool CanGetReward() const;
    bool Hide() const override;
    /// 0 for an event that has no end.
    int ExpiredAt() const { return At(layout.ExpiredAt); }
    /// What the milestones count: purchases or cash, by event.
    int PurchaseCount() const { return Purchases(); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
    int CountdownEnd(int64_t now) const override;

protected:
    enum class Countdown { None, UntilExpired, UntilLastTaken };

    static constexpr int Absent = -1;

    struct Layout {
        int Milestones = 3;
        /// Positions in the list. One claimable flag for each milestone is followed by one taken flag for each.
        int FirstFlag;
        int Hide;
        int Purchases;
        int ExpiredAt = Absent;

        bool HiddenUntilSent = false;
        Countdown Shows = Countdown::None;
    };

    /// The common list: the three milestones' flags from `firstFlag`, one place more, then hide, purchases and end.
    static Layout ThreeMilestones(int firstFlag, Countdown shows, bool hiddenUntilSent = true);

    explicit MilestoneEventRecord(const Layout& layout) : layout(layout) {}

    int Purchases() const { return At(layout.Purchases); }

private:
    Layout layout;
};

class EventHotSummerData : public MilestoneEventRecord {
public:
    EventHotSummerData();

    int PurchasedCash() const { return Purchases(); }
    /// The current step of a stepped reward table.
    int Sequence() const { return At(12); }
};

class EventLoanTheAHModel : public MilestoneEventRecord {
public:
    EventLoanTheAHModel();

    int ValidPurchaseCount() const { return Purchases(); }
    int Sequence() const { return At(12); }
};

class EventNov2017Data : public MilestoneEventRecord {
public:
    EventNov2017Data();

    int PurchasedCash() const { return Purchases(); }
};

class EventTaiNgoData : public MilestoneEventRecord {
public:
    EventTaiNgoData();

    int PurchasedCash() const { return Purchases(); }
};

class Event0209Data : public MilestoneEventRecord {
public:
    Event0209Data();

    int PurchasedCash() const { return Purchases(); }
};

class EventGoldenClothesData : public MilestoneEventRecord {
public:
    EventGoldenClothesData();

    int ValidPurchaseCount() const { return Purchases(); }
};

class Event3004Data : public MilestoneEventRecord {
public:
    Event3004Data();

    int PurchasedCash() const { return Purchases(); }
};

class EventKMTetData : public MilestoneEventRecord {
public:
    EventKMTetData();

    int PurchasedCash() const { return Purchases(); }
    int StartAt() const { return At(8); }
};

class EventQuaNapNgayData : public MilestoneEventRecord {
public:
    EventQuaNapNgayData();

    int PurchasedCash() const { return Purchases(); }
};

} // namespace velmor
