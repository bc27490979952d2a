#pragma once

namespace velmor {
class Equipment;
class HeroModel;
struct ClothesInfo;
struct ClothesStarInfo;
struct QualityInfo;
struct SealEnchantInfo;
struct SealQualityInfo;
} // namespace velmor

namespace velmor::DataHelper {

int GetEquipmentStarId(const ClothesInfo& info, int star);
int GetEquipmentStarId(const Equipment& equipment);
const ClothesStarInfo& GetEquipStarInfo(const ClothesInfo& info, int star);
const ClothesStarInfo& GetEquipStarInfo(const Equipment& equipment);

/// A piece without the base stat gains none of it.
int EquipmentAttribute(int baseVal, float devVal, int level, int bonusVal);
int EquipmentStrength(const Equipment& equipment);
int EquipmentIntelligence(const Equipment& equipment);
int EquipmentAgility(const Equipment& equipment);
int EquipmentSoldiers(const Equipment& equipment);
// For previews: the piece as it would be with these rows.
int EquipmentStrength(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality);
int EquipmentIntelligence(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality);
int EquipmentAgility(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality);
int EquipmentSoldiers(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality);

int SealAttribute(int baseVal, float devVal, int bonusPercent, int level, int bonusVal, bool activeKingdomBonus);
// Without the seal's enchantment.
int SealStrength(const Equipment& seal, int ownerKingdomId);
int SealIntelligence(const Equipment& seal, int ownerKingdomId);
int SealAgility(const Equipment& seal, int ownerKingdomId);
int SealSoldiers(const Equipment& seal, int ownerKingdomId);
// The seal as it would be with these rows.
int SealStrength(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                 const SealQualityInfo& quality, bool activeKingdomBonus);
int SealIntelligence(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                     const SealQualityInfo& quality, bool activeKingdomBonus);
int SealAgility(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                const SealQualityInfo& quality, bool activeKingdomBonus);
int SealSoldiers(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                 const SealQualityInfo& quality, bool activeKingdomBonus);

/// What a seal's percentage adds to a value, rounded up.
int SealBonus(int value, int percent);
/// A seal is active on the piece and shares a stat with it.
bool SealStrengthensSet(const Equipment& piece);

/// All six pieces are worn and of one kind.
bool IsEquipmentSetActive(const HeroModel& hero);
/// The set is complete and its seal shares a stat with it.
bool IsSealActiveEquipmentSet(const HeroModel& hero);

} // namespace velmor::DataHelper
