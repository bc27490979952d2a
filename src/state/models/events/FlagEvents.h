/*
 * Reads events whose state is a handful of flags and times at fixed positions in a list of ints.
 * Each class names its own positions and builds the answers of `IEventStatus` from them, while the
 * shared base turns `Hide` into being deactivated. A flag is set when its value is above 0.
 * Positions differ between the classes: hide is at 5 in one and at 0 in another.
 */
#pragma once

#include "state/models/events/EventRecord.h"

namespace velmor {

class EventFreeHeroWeekendData : public HideableEventRecord {
public:
    bool CanGetReward() const { return Flag(1); }
    bool IsPurchased() const { return Flag(2); }
    bool IsGot() const { return Flag(4); }
    bool Hide() const override { return Flag(5); }

    // The claimable flag alone decides, as long as the event is not hidden; `IsPurchased` and
    // `IsGot` play no part.
    bool IsRewardWaiting(int64_t) const override { return CanGetReward() && !Hide(); }
};

/// The monthly card.
class EventQuaNapThangData : public HideableEventRecord {
public:
    bool CanGetReward() const { return Flag(1); }
    bool IsGot() const { return Flag(2); }
    bool Hide() const override { return Flag(4); }
    int RemainDay() const { return At(6); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward() && !Hide(); }
};

/// The spring gift.
class EventLocXuanData : public HideableEventRecord {
public:
    bool CanGetReward() const { return Flag(1); }
    bool Hide() const override { return Flag(4); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
};

class EventTetFlowerModel : public HideableEventRecord {
public:
    bool Hide() const override { return Flag(0); }
    int ExpiredAt() const { return At(1); }
    int StartAt() const { return At(3); }

    /// Its rewards hang on the inventory, so `ClientModel` is the one to tell.
    bool IsRewardWaiting(int64_t) const override { return false; }
    int CountdownEnd(int64_t now) const override { return UnlessExpired(ExpiredAt(), now); }
};

/// The time in which seals can be enchanted. It has no rewards.
class EnchantSealModel : public HideableEventRecord {
public:
    bool Hide() const override { return Flag(3); }
    int ExpiredAt() const { return At(4); }

    // The end is exclusive here but inclusive for the countdown. With an end of 100, at time 100
    // the event is no longer active, yet `CountdownEnd` still returns 100.
    bool IsActive(int64_t now) const { return !Hide() && now < ExpiredAt(); }

    bool IsRewardWaiting(int64_t) const override { return false; }
    int CountdownEnd(int64_t now) const override { return UnlessExpired(ExpiredAt(), now); }
};

} // namespace velmor
