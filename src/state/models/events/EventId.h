/*
 * Gives the event ids names for comparing and switching. The enum is unscoped inside a struct, so
 * a value is written `EventId::TetFlower` and still converts to int without a cast.
 */
#pragma once

namespace velmor {

/// The rows of `EventInfo`. Events that came back under a new id share their record class.
struct EventId {
    enum Value {
        FirstTopUp = 1,
        AnhHungHoiTu = 2,
        HoTroTanThu = 3,
        KhoiSuThuanLoi = 4,
        TieuNgoc = 5,
        VipReward = 6,
        QuaChienDau = 7,
        OnlineReward = 8,
        LoginReward = 9,
        WeeklyCheckIn = 10,
        FreeHeroWeekend = 11,
        QuaNapThang = 12,
        QuaNapNgay = 13,
        GoldenClothes = 14,
        BaoNgocHangNgay = 15,
        KMTet = 16,
        LiXiTet = 17,
        LocXuan = 18,
        Event3004 = 19,
        HotSummer = 20,
        TaiNgo = 21,
        LoanTheAH = 22,
        HotSummer2 = 23,
        Event0209 = 24,
        TrungThu = 25,
        Nov2017 = 26,
        Dec2017 = 27,
        Dec2017Second = 28,
        Dec2017Third = 29,
        TetFlower = 30,
        Dec2017Fourth = 31,
        TrungThu2 = 32,
        EnchantSeal = 33,
        // `EventMap` treats `HotSummer` to this id, 20 to 34, as one unbroken range. An id added
        // after it stays unknown there until `LastEvent` moves.
        SuKienKM = 34,
        EnhanceSeal = 35,
    };
};

} // namespace velmor
