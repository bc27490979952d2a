/*
 * Defines the ids of cash prices and the synced map that looks them up.
 */
#pragma once

#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"

namespace velmor {

// The values are keys into `Prices`, so a new entry belongs at the end. Numbering skips 8:
// `ExpandInventory` is 7 and `JackpotSpin` is set to 9.
enum class PriceId {
    ResetAccount = 1,
    RefreshLimitedQuests,
    RecruitNormal,
    RecruitNormalTen,
    RecruitSpecial,
    RecruitSpecialTen,
    ExpandInventory,
    JackpotSpin = 9,
    JackpotSpinTen,
    JackpotRefresh,
    CreateGuild,
    SkipWarLockToMove,
    SkipWarLock,
    SpecialUpgradeNewHero,
    SpecialUpgradeKeepHero,
    SpecialUpgradeKeepEffect,
    SpecialUpgradeFilterValue,
    SpecialUpgradeWithCash,
    RefreshGuildQuests,
    ChangeSealKingdom,
    LockFirstSealExtra,
    LockFurtherSealExtra,
};

/// The cash prices that the server sets.
class PriceModel : public SyncModel {
public:
    /// By `PriceId`.
    Field<SyncMapPrimitive<int>> Prices{this, 0};
};

} // namespace velmor
