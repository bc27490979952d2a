#include "state/models/events/MilestoneEvents.h"

namespace velmor {

bool MilestoneEventRecord::CanGetMilestone(int milestone) const
{
    return milestone >= 1 && milestone <= layout.Milestones && Flag(layout.FirstFlag + milestone - 1);
}

bool MilestoneEventRecord::IsGotMilestone(int milestone) const
{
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
    const bool finished = layout.Shows == Countdown::UntilLastTaken && IsGotMilestone(layout.Milestones);
    return layout.Shows == Countdown::None || finished ? 0 : UnlessExpired(ExpiredAt(), now);
}

EventHotSummerData::EventHotSummerData()
    : MilestoneEventRecord({.FirstFlag = 2,
                            .Hide = 9,
                            .Purchases = 10,
                            .ExpiredAt = 11,
                            .HiddenUntilSent = true,
                            .Shows = Countdown::UntilExpired})
{
}

EventLoanTheAHModel::EventLoanTheAHModel()
    : MilestoneEventRecord({.FirstFlag = 2,
                            .Hide = 9,
                            .Purchases = 10,
                            .ExpiredAt = 11,
                            .HiddenUntilSent = true,
                            .Shows = Countdown::UntilLastTaken})
{
}

EventNov2017Data::EventNov2017Data()
    : MilestoneEventRecord({.FirstFlag = 2,
                            .Hide = 9,
                            .Purchases = 10,
                            .ExpiredAt = 11,
                            .HiddenUntilSent = true,
                            .Shows = Countdown::UntilExpired})
{
}

EventTaiNgoData::EventTaiNgoData()
    : MilestoneEventRecord({.FirstFlag = 3,
                            .Hide = 10,
                            .Purchases = 11,
                            .ExpiredAt = 12,
                            .HiddenUntilSent = true,
                            .Shows = Countdown::UntilLastTaken})
{
}

Event0209Data::Event0209Data()
    : MilestoneEventRecord({.FirstFlag = 1,
                            .Hide = 8,
                            .Purchases = 9,
                            .ExpiredAt = 10,
                            .HiddenUntilSent = true,
                            .Shows = Countdown::UntilExpired})
{
}

EventGoldenClothesData::EventGoldenClothesData()
    : MilestoneEventRecord(
          {.FirstFlag = 2, .Hide = 9, .Purchases = 10, .ExpiredAt = 11, .Shows = Countdown::UntilLastTaken})
{
}

Event3004Data::Event3004Data()
    : MilestoneEventRecord({.Milestones = 4, .FirstFlag = 1, .Hide = 10, .Purchases = 11, .ExpiredAt = 12})
{
}

EventKMTetData::EventKMTetData()
    : MilestoneEventRecord({.Milestones = 2, .FirstFlag = 1, .Hide = 6, .Purchases = 7, .ExpiredAt = 9})
{
}

EventQuaNapNgayData::EventQuaNapNgayData()
    : MilestoneEventRecord({.Milestones = 2, .FirstFlag = 1, .Hide = 6, .Purchases = 7})
{
}

} // namespace velmor
