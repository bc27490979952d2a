/*
 * Answers for milestone events through a `Layout` that says where each event's list keeps its
 * flags, purchases and end. The shared methods take their positions from it, and the constructors
 * below do nothing but supply it. A wrong number there makes an event read another value as its
 * flag.
 */
#include "state/models/events/MilestoneEvents.h"

namespace velmor {

bool MilestoneEventRecord::CanGetMilestone(int milestone) const
{
    // The upper bound matters: in an event with three milestones, milestone 4 would land on the
    // first taken flag.
    return milestone >= 1 && milestone <= layout.Milestones && Flag(layout.FirstFlag + milestone - 1);
}

bool MilestoneEventRecord::IsGotMilestone(int milestone) const
{
    // The taken flags follow the claimable ones. With three milestones and flags from 2, claimable
    // is 2 to 4 and taken 5 to 7, so milestone 3 reads 7.
    return milestone >= 1 && milestone <= layout.Milestones &&
           Flag(layout.FirstFlag + layout.Milestones + milestone - 1);
}

bool MilestoneEventRecord::CanGetReward() const
{
    if (Hide())
        return false;
    for (int milestone = 1; milestone <= layout.Milestones; ++milestone)
        if (CanGetMilestone(milestone))
            return true;
    return false;
}

bool MilestoneEventRecord::Hide() const
{
    return (layout.HiddenUntilSent && Count() == 0) || Flag(layout.Hide);
}

int MilestoneEventRecord::CountdownEnd(int64_t now) const
{
    // Only the last milestone is checked, so taking it ends the countdown even if an earlier one
    // is unclaimed.
    const bool finished = layout.Shows == Countdown::UntilLastTaken && IsGotMilestone(layout.Milestones);
    return layout.Shows == Countdown::None || finished ? 0 : UnlessExpired(ExpiredAt(), now);
}

MilestoneEventRecord::Layout MilestoneEventRecord::ThreeMilestones(int firstFlag, Countdown shows, bool hiddenUntilSent)
{
    // The six flags end at `firstFlag + 5`. From 2, the flags are 2 to 7, hide is 9, purchases 10
    // and the end 11.
    return {.FirstFlag = firstFlag,
            .Hide = firstFlag + 7,
            .Purchases = firstFlag + 8,
            .ExpiredAt = firstFlag + 9,
            .HiddenUntilSent = hiddenUntilSent,
            .Shows = shows};
}

EventHotSummerData::EventHotSummerData() : MilestoneEventRecord(ThreeMilestones(2, Countdown::UntilExpired)) {}

EventLoanTheAHModel::EventLoanTheAHModel() : MilestoneEventRecord(ThreeMilestones(2, Countdown::UntilLastTaken)) {}

EventNov2017Data::EventNov2017Data() : MilestoneEventRecord(ThreeMilestones(2, Countdown::UntilExpired)) {}

EventTaiNgoData::EventTaiNgoData() : MilestoneEventRecord(ThreeMilestones(3, Countdown::UntilLastTaken)) {}

Event0209Data::Event0209Data() : MilestoneEventRecord(ThreeMilestones(1, Countdown::UntilExpired)) {}

// The `false` means that an empty list does not hide this event.
EventGoldenClothesData::EventGoldenClothesData()
    : MilestoneEventRecord(ThreeMilestones(2, Countdown::UntilLastTaken, false))
{
}

// Four milestones need eight flags, 1 to 8. `Shows` keeps its default, so no countdown appears
// although the list has an end.
Event3004Data::Event3004Data()
    : MilestoneEventRecord({.Milestones = 4, .FirstFlag = 1, .Hide = 10, .Purchases = 11, .ExpiredAt = 12})
{
}

EventKMTetData::EventKMTetData()
    : MilestoneEventRecord({.Milestones = 2, .FirstFlag = 1, .Hide = 6, .Purchases = 7, .ExpiredAt = 9})
{
}

// No end is given, so `ExpiredAt` stays `Absent`.
EventQuaNapNgayData::EventQuaNapNgayData()
    : MilestoneEventRecord({.Milestones = 2, .FirstFlag = 1, .Hide = 6, .Purchases = 7})
{
}

} // namespace velmor
