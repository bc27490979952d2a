#pragma once

#include "state/models/events/EventRecord.h"

namespace velmor {

/// The gift for the first top-up.
class EventNapCardLan1Data : public EventRecord {
public:
    /// Not 0 once the reward was taken.
    int TotalCount() const { return At(0); }
    bool Enable() const { return Flag(1); }
    int ExpiredAt() const { return At(2); }
    bool IsPurchased() const { return Flag(3); }

    bool CanGetReward() const { return Enable() && IsPurchased(); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
    bool IsDeactived(int64_t) const override { return !Enable(); }
    int CountdownEnd(int64_t now) const override
    {
        return CanGetReward() || TotalCount() != 0 ? 0 : UnlessExpired(ExpiredAt(), now);
    }
};

/// One claim a day on a new player's first days.
class EventAnhHaoHoiTuuData : public EventRecord {
public:
    /// Holds whatever `MaxCount` says.
    static constexpr int MaxClaims = 3;

    int TotalCount() const { return At(0); }
    int DailyCount() const { return At(1); }
    int MaxCount() const { return At(2); }
    int ExpiredAt() const { return At(3); }
    int DayCount() const { return At(5); }

    bool CanGetReward(int64_t now) const { return now < ExpiredAt() && DailyCount() == 0 && TotalCount() < MaxClaims; }

    bool IsRewardWaiting(int64_t now) const override { return CanGetReward(now); }
    bool IsDeactived(int64_t now) const override { return TotalCount() >= MaxCount() || ExpiredAt() < now; }
};

/// Support for new players: a few claims with a wait between them.
class EventHoTroTanThuData : public EventRecord {
public:
    int TotalCount() const { return At(0); }
    int MaxCount() const { return At(1); }
    int ActiveAt() const { return At(2); }

    bool CanGetReward(int64_t now) const { return !IsDeactived() && now >= ActiveAt(); }
    bool IsDeactived() const { return TotalCount() >= MaxCount(); }

    bool IsRewardWaiting(int64_t now) const override { return CanGetReward(now); }
    bool IsDeactived(int64_t) const override { return IsDeactived(); }
};

/// A good start: one claim a day.
class EventKhoiSuThuanLoiData : public EventRecord {
public:
    int TotalCount() const { return At(0); }
    int MaxCount() const { return At(1); }
    int DailyCount() const { return At(2); }
    /// 0 never ends the claims, though it counts as expired everywhere else.
    int ExpiredAt() const { return At(3); }
    int DayCount() const { return At(5); }

    bool IsExpired(int64_t now) const { return ExpiredAt() < now; }
    bool IsRewardTaken() const { return DailyCount() != 0; }
    bool CanGetReward(int64_t now) const
    {
        return TotalCount() < MaxCount() && !IsRewardTaken() && (ExpiredAt() == 0 || now < ExpiredAt());
    }

    bool IsRewardWaiting(int64_t now) const override { return CanGetReward(now); }
    bool IsDeactived(int64_t now) const override { return TotalCount() >= MaxCount() || IsExpired(now); }
};

/// A daily reward for spending cash.
class EventTieuNgocData : public EventRecord {
public:
    int DailyCount() const { return At(1); }
    int MaxDailyCount() const { return At(2); }
    /// 0 when it has no end.
    int ExpiredAt() const { return At(3); }
    int Reach() const { return At(5); }
    int Need() const { return At(6); }

    bool IsRewardTaken() const { return DailyCount() >= MaxDailyCount(); }
    bool CanGetReward(int64_t now) const
    {
        return !IsRewardTaken() && (ExpiredAt() == 0 || now < ExpiredAt()) && Reach() >= Need();
    }

    bool IsRewardWaiting(int64_t now) const override { return CanGetReward(now); }
};

class EventVipRewardData : public EventRecord {
public:
    bool IsGotReward() const { return Flag(2); }
    bool Enable() const { return Flag(4); }

    bool CanGetReward() const { return Enable() && !IsGotReward(); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
};

/// Rewards for battles won: two goals in attack, counted on the same wins, and one in defence.
class EventQuaChienDauData : public EventRecord {
public:
    bool GotAttWin() const { return Flag(1); }
    bool GotDefWin() const { return Flag(2); }
    int ReachAttWin() const { return At(3); }
    int NeedAttWin() const { return At(4); }
    int ReachDeafWin() const { return At(5); }
    int NeedDefWin() const { return At(6); }
    bool GotAttWin2() const { return Flag(8); }
    int NeedAttWin2() const { return At(9); }

    bool CanGetAtkReward() const { return !GotAttWin() && ReachAttWin() >= NeedAttWin(); }
    bool CanGetAtkReward2() const { return !GotAttWin2() && ReachAttWin() >= NeedAttWin2(); }
    /// True when the defence reward can be claimed, despite the name.
    bool CantGetDefReward() const { return !GotDefWin() && ReachDeafWin() >= NeedDefWin(); }
    bool CanGetReward() const { return CanGetAtkReward() || CantGetDefReward() || CanGetAtkReward2(); }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
};

class EventOnlineRewardData : public EventRecord {
public:
    int CurRewardBoxes() const { return At(3); }
    int NextRewardBoxAt() const { return At(4); }

    bool CanGetReward() const { return CurRewardBoxes() > 0; }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
    int CountdownEnd(int64_t) const override { return NextRewardBoxAt(); }
};

class EventLoginRewardData : public EventRecord {
public:
    bool IsGotReward() const { return Flag(2); }
    /// Days in a row.
    int LoginSequenceCount() const { return At(5); }

    bool CanGetReward() const { return !IsGotReward() && LoginSequenceCount() > 0; }

    bool IsRewardWaiting(int64_t) const override { return CanGetReward(); }
};

/// The weekly check-in.
class EventDiemDanhTuanData : public EventRecord {
public:
    /// Today's is taken.
    bool GotReward() const { return Flag(2); }

    bool IsRewardWaiting(int64_t) const override { return !GotReward(); }
};

} // namespace velmor
