/*
 * Finds the status record of an event and decides from it whether a reward waits, for one event, a
 * tab or the whole window. The check of the window asks each tab, a tab runs through its fixed
 * list of ids, and each id goes through `FindEventStatus`. An event therefore needs a place in a
 * list to light a badge, and a case in the switch if it has a field of its own. Payment milestones
 * are judged apart, from their own list of statuses.
 */
#include "state/models/events/ActivityModel.h"

#include <algorithm>
#include <span>

namespace velmor {

namespace {

/// The events that light a tab's badge. They are fixed, whichever events the design table lists in that tab.
std::span<const int> BadgeEvents(int groupType)
{
    using enum EventId::Value;
    // These arrays must be static: the returned span only points at them and is read after this
    // function has ended.
    static constexpr int Regular[] = {VipReward,      LoginReward, OnlineReward,  AnhHungHoiTu, HoTroTanThu,
                                      KhoiSuThuanLoi, TieuNgoc,    WeeklyCheckIn, QuaChienDau};
    static constexpr int Purchase[] = {FirstTopUp,      FreeHeroWeekend, QuaNapThang, QuaNapNgay, GoldenClothes,
                                       BaoNgocHangNgay, LoanTheAH,       TaiNgo,      Event0209,  SuKienKM};
    static constexpr int Seasonal[] = {LiXiTet,  KMTet,   LocXuan,       Event3004,    HotSummer,     HotSummer2,
                                       TrungThu, Dec2017, Dec2017Second, Dec2017Third, Dec2017Fourth, TrungThu2};

    switch (groupType) {
    case ActivityModel::RegularEvents:
        return Regular;
    case ActivityModel::PurchaseEvents:
        return Purchase;
    case ActivityModel::SeasonalEvents:
        return Seasonal;
    default:
        // An unknown tab gets an empty span, so its badge stays dark.
        return {};
    }
}

} // namespace

ActivityModel::ActivityModel() = default;

const IEventStatus* ActivityModel::FindEventStatus(int eventId) const
{
    switch (eventId) {
    case EventId::FirstTopUp:
        return &EventNapCardLan1Data();
    case EventId::AnhHungHoiTu:
        return &EventAnhHungHoiTuData();
    case EventId::HoTroTanThu:
        return &EventHoTroTanThuData();
    case EventId::KhoiSuThuanLoi:
        return &EventKhoiSuThuanLoiData();
    case EventId::TieuNgoc:
        return &EventTieuNgocData();
    case EventId::VipReward:
        return &EventVipData();
    case EventId::QuaChienDau:
        return &EventQuaChienDauData();
    case EventId::OnlineReward:
        return &EventOnlineData();
    case EventId::LoginReward:
        return &EventLoginData();
    case EventId::WeeklyCheckIn:
        return &EventDiemDanhTuanData();
    case EventId::FreeHeroWeekend:
        return &EventFreeHeroWeekendData();
    case EventId::QuaNapThang:
        return &EventQuaNapThangData();
    case EventId::QuaNapNgay:
        return &EventQuaNapNgayData();
    case EventId::GoldenClothes:
        return &EventGoldenClothesData();
    case EventId::BaoNgocHangNgay:
        return &EventBaoNgocHangNgayData();
    case EventId::KMTet:
        return &EventKMTetData();
    case EventId::LiXiTet:
        return &EventLiXiTetData();
    case EventId::LocXuan:
        return &EventLocXuanData();
    case EventId::Event3004:
        return &Event3004Data();
    // Has a status here but stands in no badge list, so it can be asked for by id yet lights no
    // tab.
    case EventId::EnhanceSeal:
        return &EventEnhanceSeal();
    default:
        // Events without a field of their own are looked up in `Events`. The pointer does not keep
        // the record alive, so use it at once and don't store it across a sync.
        return GetEvent<EventRecord>(eventId).Get();
    }
}

bool ActivityModel::CanGetEventVipReward() const
{
    return EventVipData().CanGetReward();
}

bool ActivityModel::CanGetEventLoginReward() const
{
    return EventLoginData().CanGetReward();
}

bool ActivityModel::CanGetEventOnlineReward() const
{
    return EventOnlineData().CanGetReward();
}

bool ActivityModel::IsNotifyGetReward(int eventId, int64_t now) const
{
    const IEventStatus* event = FindEventStatus(eventId);
    // The null check lets the badge lists name events that the server has removed; they count as
    // having no reward.
    return event && event->IsRewardWaiting(now);
}

bool ActivityModel::IsNotifyGetRewards(int groupType, int64_t now) const
{
    return std::ranges::any_of(BadgeEvents(groupType), [&](int eventId) { return IsNotifyGetReward(eventId, now); });
}

bool ActivityModel::IsNotifyGetRewards(int64_t now) const
{
    // Names each tab of `EventGroup`, so a new tab must be added here as well as in `BadgeEvents`.
    return IsNotifyGetRewards(RegularEvents, now) || IsNotifyGetRewards(PurchaseEvents, now) ||
           IsNotifyGetRewards(SeasonalEvents, now);
}

bool ActivityModel::IsHotEvent(int eventId)
{
    using enum EventId::Value;
    constexpr int HotEvents[] = {FirstTopUp, QuaNapThang, GoldenClothes, TaiNgo, LoanTheAH, SuKienKM, EnhanceSeal};
    return std::ranges::count(HotEvents, eventId) > 0;
}

bool ActivityModel::IsPaymentMilestonesActive() const
{
    // One unclaimed milestone is enough, whether or not it can be claimed yet. An empty list gives
    // false, as does one where all are claimed.
    return std::ranges::any_of(PaymentMilestonesModel().MilestonesStatus(),
                               [](int status) { return status != EventPaymentMilestonesModel::Claimed; });
}

bool ActivityModel::IsNotifyPaymentMilestones() const
{
    // Narrower than being active: a milestone that is neither claimed nor claimable keeps the
    // feature active but gives no notice.
    return PaymentMilestonesModel().MilestonesStatus().Contains(EventPaymentMilestonesModel::Claimable);
}

} // namespace velmor
