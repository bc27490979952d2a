/*
 * Computes the four stats of pieces and seals and tests whether a worn set is complete. The
 * overloads that take an Equipment look up its table rows and pass them to the overload of the
 * same name that takes rows, which previews can call directly. All stats go through
 * EquipmentAttribute; SealAttribute then raises its result by up to two percentages. The set tests
 * compare kinds across the hero's pieces, and the seal test looks for a stat that seal and piece
 * both have.
 */
#include "state/rules/equipment/EquipmentStats.h"

#include "base/Numbers.h"
#include "data/ids/EquipmentType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "state/models/heroes/HeroModel.h"

#include <algorithm>

namespace velmor::DataHelper {

namespace {

constexpr int SealKingdomPercent = 10;
// The enchantment table is asked for this row as for any other, and its BonusPercent enters the
// formula.
constexpr int NotEnchanted = 0;

using PieceStat = int (*)(const ClothesInfo&, const ClothesStarInfo&, int, const QualityInfo&);
using SealStat = int (*)(const ClothesInfo&, const ClothesStarInfo&, const SealEnchantInfo&, int,
                         const SealQualityInfo&, bool);

// Callers pass a name that is overloaded; the type of `stat` selects the overload that takes rows.
int OfPiece(const Equipment& piece, PieceStat stat)
{
    return stat(piece.EquipmentInfo(), GetEquipStarInfo(piece), piece.Level(), QualityInfo::Get(piece.Quality()));
}

int OfSeal(const Equipment& seal, int ownerKingdomId, SealStat stat)
{
    // The kingdom bonus applies when the owner's kingdom equals the seal's.
    return stat(seal.EquipmentInfo(), GetEquipStarInfo(seal), SealEnchantInfo::Get(NotEnchanted), seal.Level(),
                SealQualityInfo::Get(seal.Quality()), ownerKingdomId == seal.SealKingdom());
}

int RaisedBy(int value, int percent)
{
    return value + SealBonus(value, percent);
}

// Only base stats count, and one that is above 0 in both rows is enough.
bool ShareAStat(const ClothesInfo& a, const ClothesInfo& b)
{
    return (a.Strength > 0 && b.Strength > 0) || (a.Intelligence > 0 && b.Intelligence > 0) ||
           (a.Agility > 0 && b.Agility > 0) || (a.Soldiers > 0 && b.Soldiers > 0);
}

} // namespace

int GetEquipmentStarId(const ClothesInfo& info, int star)
{
    // A seal's row depends on its kind alone, so its star is ignored.
    return info.Type == EquipmentType::Seal ? ClothesStarInfo::SealKey(info.Kind)
                                            : ClothesStarInfo::Key(info.Kind, star);
}

int GetEquipmentStarId(const Equipment& equipment)
{
    return GetEquipmentStarId(equipment.EquipmentInfo(), equipment.Star());
}

const ClothesStarInfo& GetEquipStarInfo(const ClothesInfo& info, int star)
{
    return ClothesStarInfo::Get(GetEquipmentStarId(info, star));
}

const ClothesStarInfo& GetEquipStarInfo(const Equipment& equipment)
{
    return ClothesStarInfo::Get(GetEquipmentStarId(equipment));
}

int EquipmentAttribute(int baseVal, float devVal, int level, int bonusVal)
{
    if (baseVal == 0)
        return 0;
    // Level 1 has no growth yet: base 20, growth 1.5 and bonus 4 at level 5 give 20 + 6 + 4 = 30.
    // The sum is converted once, so fractions of growth add up over the levels.
    return ToInt(static_cast<float>(baseVal) + (static_cast<float>(level) - 1) * devVal + static_cast<float>(bonusVal));
}

int EquipmentStrength(const Equipment& equipment)
{
    return OfPiece(equipment, EquipmentStrength);
}

int EquipmentIntelligence(const Equipment& equipment)
{
    return OfPiece(equipment, EquipmentIntelligence);
}

int EquipmentAgility(const Equipment& equipment)
{
    return OfPiece(equipment, EquipmentAgility);
}

int EquipmentSoldiers(const Equipment& equipment)
{
    return OfPiece(equipment, EquipmentSoldiers);
}

int EquipmentStrength(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality)
{
    // The four stats share the star row's growth and the quality's bonus; only the base differs.
    return EquipmentAttribute(info.Strength, star.DevPoint, level, quality.Bonus);
}

int EquipmentIntelligence(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality)
{
    return EquipmentAttribute(info.Intelligence, star.DevPoint, level, quality.Bonus);
}

int EquipmentAgility(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality)
{
    return EquipmentAttribute(info.Agility, star.DevPoint, level, quality.Bonus);
}

int EquipmentSoldiers(const ClothesInfo& info, const ClothesStarInfo& star, int level, const QualityInfo& quality)
{
    return EquipmentAttribute(info.Soldiers, star.DevPoint, level, quality.Bonus);
}

int SealAttribute(int baseVal, float devVal, int bonusPercent, int level, int bonusVal, bool activeKingdomBonus)
{
    const int plain = EquipmentAttribute(baseVal, devVal, level, bonusVal);
    // The kingdom's 10 percent comes first and the other percentage is taken of the raised value,
    // each step rounding up: 101 becomes 112, and 5 percent more makes 118.
    return RaisedBy(activeKingdomBonus ? RaisedBy(plain, SealKingdomPercent) : plain, bonusPercent);
}

int SealStrength(const Equipment& seal, int ownerKingdomId)
{
    return OfSeal(seal, ownerKingdomId, SealStrength);
}

int SealIntelligence(const Equipment& seal, int ownerKingdomId)
{
    return OfSeal(seal, ownerKingdomId, SealIntelligence);
}

int SealAgility(const Equipment& seal, int ownerKingdomId)
{
    return OfSeal(seal, ownerKingdomId, SealAgility);
}

int SealSoldiers(const Equipment& seal, int ownerKingdomId)
{
    return OfSeal(seal, ownerKingdomId, SealSoldiers);
}

int SealStrength(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                 const SealQualityInfo& quality, bool activeKingdomBonus)
{
    return SealAttribute(info.Strength, star.DevPoint, enchant.BonusPercent, level, quality.Bonus, activeKingdomBonus);
}

int SealIntelligence(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                     const SealQualityInfo& quality, bool activeKingdomBonus)
{
    return SealAttribute(info.Intelligence, star.DevPoint, enchant.BonusPercent, level, quality.Bonus,
                         activeKingdomBonus);
}

int SealAgility(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                const SealQualityInfo& quality, bool activeKingdomBonus)
{
    return SealAttribute(info.Agility, star.DevPoint, enchant.BonusPercent, level, quality.Bonus, activeKingdomBonus);
}

int SealSoldiers(const ClothesInfo& info, const ClothesStarInfo& star, const SealEnchantInfo& enchant, int level,
                 const SealQualityInfo& quality, bool activeKingdomBonus)
{
    // Unlike the other three stats, soldiers take their flat bonus from SoldierBonus.
    return SealAttribute(info.Soldiers, star.DevPoint, enchant.BonusPercent, level, quality.SoldierBonus,
                         activeKingdomBonus);
}

int SealBonus(int value, int percent)
{
    // Widened before multiplying, as value times percent may exceed an int. A fraction counts as a
    // whole: 10 percent of 101 is 10.1 and gives 11, of 200 exactly 20.
    return CeilToInt(static_cast<float>(int64_t{value} * percent) / 100);
}

bool SealStrengthensSet(const Equipment& piece)
{
    // The server names the seal by its template, which the realm may not know.
    const ClothesInfo* seal = piece.ActiveSealId() > 0 ? ClothesInfo::Find(piece.ActiveSealId()) : nullptr;
    // The piece's row is read only once both the seal and the piece are known to the tables.
    return seal && piece.IsReadable() && ShareAStat(*seal, piece.EquipmentInfo());
}

bool IsEquipmentSetActive(const HeroModel& hero)
{
    // The helmet sets the kind for the rest, so its row must be readable before the others are
    // compared with it.
    if (!hero.IsFullEquipments() || !hero.Helmet().IsReadable())
        return false;
    return std::ranges::all_of(hero.SetEquipments(), [&](const Ref<Equipment>& piece) {
        return piece->IsReadable() && piece->EquipmentInfo().Kind == hero.Helmet().EquipmentInfo().Kind;
    });
}

bool IsSealActiveEquipmentSet(const HeroModel& hero)
{
    // Only the helmet is asked about the seal; the other pieces count through the set test alone.
    return IsEquipmentSetActive(hero) && SealStrengthensSet(hero.Helmet());
}

} // namespace velmor::DataHelper
