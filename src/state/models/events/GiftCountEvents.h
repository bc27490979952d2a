/*
 * Covers events that compare how many gifts were earned with how many were taken, instead of
 * keeping a flag for each. A reward waits while the first number is higher and the event is not
 * hidden. The classes place these numbers differently in their lists, and the gems event keeps two
 * such pairs, one free and one for purchases.
 */
#pragma once

#include "state/models/events/EventRecord.h"

namespace velmor {

/// Purchases earn gifts, which the player then opens one by one.
class GiftCountEventRecord : public HideableEventRecord {
public:
    int NumOfGifts() const { return At(2); }
    int NumOfOpenedGifts() const { return At(3); }
    bool Hide() const override { return Flag(5); }
    int PurchasedCash() const { return At(6); }
    int ExpiredAt() const { return At(7); }

    // With 5 gifts and 3 opened the answer is true, with 5 and 5 it is false. The end time is not
    // looked at: `Hide` is what stops the claims.
    bool CanGetReward() const { return !Hide() && NumOfGifts() > NumOfOpenedGifts(); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
    int CountdownEnd(int64_t now) const override { return UnlessExpired(ExpiredAt(), now); }
};

// The four `Dec2017` ids share this class, which reads its list just as the base does.
class EventDec2017Model : public GiftCountEventRecord {};

class EventSuKienKMModel : public GiftCountEventRecord {};

/// The new year's lucky envelopes.
class EventLiXiTetData : public HideableEventRecord {
public:
    bool Hide() const override { return Flag(2); }
    bool IsPurchased() const { return Flag(3); }
    int NumOfRewards() const { return At(4); }
    int NumOfGot() const { return At(5); }
    int StartAt() const { return At(6); }
    // Does not feed `CountdownEnd`, which keeps the base's 0 for this event.
    int ExpiredAt() const { return At(7); }

    bool CanGetReward() const { return !Hide() && NumOfGot() < NumOfRewards(); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
};

/// Daily gems: some free, some earned by purchases.
class EventBaoNgocHangNgayData : public HideableEventRecord {
public:
    bool Hide() const override { return Flag(1); }
    int FreeNum() const { return At(3); }
    int FreeGot() const { return At(4); }
    int PurchaseNum() const { return At(5); }
    int PurchasGot() const { return At(6); }
    int PurchaseCash() const { return At(7); }

    bool CanGetFree() const { return !Hide() && FreeNum() > FreeGot(); }
    bool CanGetCash() const { return !Hide() && PurchaseNum() > PurchasGot(); }
    // Either pair is enough: with 1 of 1 free taken and 1 of 2 purchased taken, the answer is
    // still true.
    bool CanGetReward() const { return CanGetFree() || CanGetCash(); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
};

} // namespace velmor
