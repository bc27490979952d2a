/*
 * Adds sample seals to a role's bag and puts one on its warlord. AddSeal builds each piece under a
 * fresh id, and StockSeals then sets the fields in which the samples differ. role.Warlord has to
 * be set first, as its kingdom is looked up for the worn seal.
 */
#include "sandbox/world/SampleSeals.h"

#include "data/ids/EquipmentType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "sandbox/world/Treasury.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"

namespace velmor::sandbox {

namespace {

constexpr int MilitiaSeal = 37;
constexpr int SageSeal = 39;
constexpr int StormriderSeal = 41;

// The reference leads to the piece inside role.Bag, so callers change the stored seal directly.
Piece& AddSeal(Role& role, int clothesId, int quality, int level, int kingdom)
{
    const int id = ++role.LastPieceId;
    Piece& seal = role.Bag[id] = MakePiece(id, clothesId, quality, level, 0);
    seal[Equipment::GEM_1] = Equipment::OpenSocket - 1;
    seal[Equipment::SEAL_KINGDOM] = kingdom;
    seal[Equipment::BREAK_THROUGH_EXP] = SealExpTreeInfo::Get(level).Exp;
    return seal;
}

} // namespace

void StockSeals(Role& role)
{
    constexpr int FusionQuality = 2;
    const int fusionLevel = SealQualityInfo::Get(FusionQuality).MaxLevel;
    // Quality and level match across the three, while kingdom, clothes id and enchantment vary.
    AddSeal(role, MilitiaSeal, FusionQuality, fusionLevel, 1);
    AddSeal(role, MilitiaSeal, FusionQuality, fusionLevel, 2)[Equipment::SEAL_ENCHANT_LEVEL] = 3;
    AddSeal(role, SageSeal, FusionQuality, fusionLevel, 3);

    Piece& rows = AddSeal(role, StormriderSeal, 5, 45, 4);
    rows[Equipment::SEAL_ENCHANT_LEVEL] = 12;
    rows[Equipment::SEAL_EXTRA_1_ID] = HeroAttributes::GIAP_CHIEN;
    rows[Equipment::SEAL_EXTRA_1_VALUE] = 24;
    rows[Equipment::SEAL_EXTRA_2_ID] = HeroAttributes::NE_TRANH;
    rows[Equipment::SEAL_EXTRA_2_VALUE] = 11;

    const int kingdom = HeroInfo::Get(role.Warlord).Kingdom;
    // A copy, because the erase below destroys the piece in the bag; a reference would dangle
    // before it reaches Worn.
    Piece worn = AddSeal(role, SageSeal, 3, 25, kingdom);
    role.Bag.erase(worn[Equipment::ID]);
    worn[Equipment::SEAL_EXTRA_1_ID] = HeroAttributes::CHIEN_PHAP;
    worn[Equipment::SEAL_EXTRA_1_VALUE] = 18;
    role.Heroes[role.Warlord].Worn[EquipmentType::Seal] = worn;
}

} // namespace velmor::sandbox
