#pragma once

#include "framework/sync/SyncArrayPrimive.h"

#include <array>

namespace velmor {

struct ClothesInfo;

/// One piece of equipment or one seal.
class Equipment : public SyncArrayPrimive<int> {
public:
    enum Index {
        ID = 1,
        ITEM_TYPE,
        GEM_1,
        GEM_2,
        GEM_3,
        QUALITY,
        PER_HERO_ID,
        PER_EFFECT_ID,
        PER_EFFECT_VALUE,
        NEXT_PER_HERO_ID,
        NEXT_PER_EFFECT_ID,
        NEXT_PER_EFFECT_VALUE,
        STAR,
        LEVEL,
        VIEW_ONLY,
        BREAK_THROUGH_EXP,
        PER_LEVEL,
        PER_CAN_REVERT,
        SEAL_KINGDOM,
        SEAL_ENCHANT_LEVEL,
        SEAL_EXTRA_1_ID,
        SEAL_EXTRA_1_VALUE,
        SEAL_EXTRA_2_ID,
        SEAL_EXTRA_2_VALUE,
        SEAL_EXTRA_3_ID,
        SEAL_EXTRA_3_VALUE,
        ACTIVE_SEAL_ID,
        ACTIVE_SEAL_QUALITY,
        ACTIVE_SEAL_BONUS_PERCENT,
        COUNT,
    };

    /// A socket below this is locked; one above holds the gem of that id.
    static constexpr int OpenSocket = 0;

    /// An empty record stands for a free slot, and has no `EquipmentInfo`.
    bool IsEmpty() const { return Count() == 0; }
    /// Throws for a template that the realm does not know: check `IsReadable` first.
    const ClothesInfo& EquipmentInfo() const;
    /// Null for an unknown template.
    const ClothesInfo* FindInfo() const;
    /// -1 for an unknown template.
    int EquipmentType() const;
    bool IsSeal() const;
    /// Whether the realm's tables hold every row that the screens look up by this record's template, quality, star,
    /// level and enchantment. A server may send others; such a piece reads as unknown and takes no upgrade.
    bool IsReadable() const;

    int Id() const { return At(ID); }
    /// The `ClothesInfo` id.
    int ItemType() const { return At(ITEM_TYPE); }
    int Quality() const { return At(QUALITY); }
    int Star() const { return At(STAR); }
    int Level() const { return At(LEVEL); }
    /// Limit-break experience of a piece, level experience of a seal.
    int TotalExp() const { return At(BREAK_THROUGH_EXP); }

    int Geme1() const { return At(GEM_1); }
    int Geme2() const { return At(GEM_2); }
    int Geme3() const { return At(GEM_3); }
    std::array<int, 3> Sockets() const { return {Geme1(), Geme2(), Geme3()}; }

    // The hero-bound upgrade. While `PerCanRevert`, the `Next` values hold a roll that awaits the player's decision.
    int PerHeroId() const { return At(PER_HERO_ID); }
    int PerEffectId() const { return At(PER_EFFECT_ID); }
    int PerEffectVal() const { return At(PER_EFFECT_VALUE); }
    int PerLevel() const { return At(PER_LEVEL); }
    bool PerCanRevert() const { return At(PER_CAN_REVERT) > 0; }
    int NextPerHeroId() const { return At(NEXT_PER_HERO_ID); }
    int NextPerEffectId() const { return At(NEXT_PER_EFFECT_ID); }
    int NextPerEffectVal() const { return At(NEXT_PER_EFFECT_VALUE); }

    int SealKingdom() const { return At(SEAL_KINGDOM); }
    int SealEnchantLevel() const { return At(SEAL_ENCHANT_LEVEL); }
    // Each extra row raises the `HeroAttributes` index that its id names.
    int SealExtra1Id() const { return At(SEAL_EXTRA_1_ID); }
    int SealExtra1Value() const { return At(SEAL_EXTRA_1_VALUE); }
    int SealExtra2Id() const { return At(SEAL_EXTRA_2_ID); }
    int SealExtra2Value() const { return At(SEAL_EXTRA_2_VALUE); }
    int SealExtra3Id() const { return At(SEAL_EXTRA_3_ID); }
    int SealExtra3Value() const { return At(SEAL_EXTRA_3_VALUE); }
    /// 1 to 3: the first row is always open.
    int GetLastOpenExtraId() const;

    // On a worn piece: the seal that strengthens its set.
    int ActiveSealId() const { return At(ACTIVE_SEAL_ID); }
    int ActiveSealQuality() const { return At(ACTIVE_SEAL_QUALITY); }
    int ActiveSealBonusPercent() const { return At(ACTIVE_SEAL_BONUS_PERCENT); }
};

using EquipmentList = std::vector<Ref<Equipment>>;

} // namespace velmor
