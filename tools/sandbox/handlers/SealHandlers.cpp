/*
 * Changes seals, the pieces whose ClothesInfo type is Seal: kingdom, level, quality, extra rows
 * and enchantment. Handlers get a reference to the seal from FindSeal, check the request against
 * the seal's present state, take the payment and write the new values straight into the piece's
 * integer fields. Materials leave through TakeFromBag, which empties a bag entry but keeps its
 * key. Random results come from Draw, which reads the role's gold and cash, so the payment has to
 * come before the draw.
 */
#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealExtraRowInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "framework/net/codec/MsgValue.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Treasury.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/EquipmentUpgrades.h"

#include <algorithm>
#include <array>

namespace velmor::sandbox {

namespace {

constexpr int MaxQuality = 5;
constexpr int MaxEnchantLevel = 30;
constexpr int FusionMaterials = 2;
/// The quality from which each extra row opens.
constexpr std::array<int, 3> ExtraRowQuality{3, 4, 5};
/// What an extra row can raise, and how much.
constexpr std::array<int, 9> ExtraEffects{
    HeroAttributes::GIAP_CHIEN,     HeroAttributes::HEAL,         HeroAttributes::CHIEN_PHAP,
    HeroAttributes::MUU_LUOC,       HeroAttributes::NE_TRANH,     HeroAttributes::CHINH_XAC,
    HeroAttributes::DEF_CHIEN_PHAP, HeroAttributes::DEF_MUU_LUOC, HeroAttributes::BINH_LUC};
constexpr int MaxExtraValue = 60;

/// A number from 0 to `bound` - 1 that follows from the role's state, so that a test replays it and a second attempt,
/// having paid, draws afresh.
int Draw(const Call& call, int salt, int bound)
{
    // The same time, gold, cash and salt give the same number, so two draws within one call need
    // different salts to be independent.
    uint64_t x = static_cast<uint64_t>(call.Now) * 0x9E3779B97F4A7C15ull ^
                 static_cast<uint64_t>(call.Role.Stock[ResourceType::Gold]) ^
                 static_cast<uint64_t>(call.Role.Stock[ResourceType::Cash]) << 20 ^ static_cast<uint64_t>(salt) << 40;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // The remainder keeps the result in range, and `bound` must be above 0 because it is the
    // divisor.
    return static_cast<int>(x % static_cast<uint64_t>(bound));
}

// Loads the raw integers of a piece into an Equipment model, so that its accessors and the rules
// that take a model can be used on it.
Ref<Equipment> ModelOf(const Piece& piece)
{
    auto model = MakeRef<Equipment>();
    model->Sync(MsgValue(std::span(piece)));
    return model;
}

// The empty check comes first because bag entries that were used up are empty, and at() would
// throw on them.
bool IsSeal(const Piece& piece)
{
    return !piece.empty() && ClothesInfo::Get(piece.at(Equipment::ITEM_TYPE)).Type == EquipmentType::Seal;
}

/// The seal that a hero wears when `heroId` is above 0, otherwise one in the bag.
Piece& FindSeal(Role& role, int sealId, int heroId)
{
    // The result refers to the piece inside the role, so callers change the stored seal itself.
    // The id must match for a worn seal too, which refuses a request made before the hero changed
    // seals.
    Piece* seal = nullptr;
    if (heroId > 0) {
        Piece& worn = role.GetHero(heroId).Worn[EquipmentType::Seal];
        seal = &worn;
    } else if (const auto found = role.Bag.find(sealId); found != role.Bag.end()) {
        seal = &found->second;
    }
    Require(seal && IsSeal(*seal) && seal->at(Equipment::ID) == sealId, "That seal is not there.");
    return *seal;
}

/// A piece leaves the bag as an entry without a value.
Piece TakeFromBag(Role& role, int pieceId)
{
    const auto found = role.Bag.find(pieceId);
    Require(found != role.Bag.end() && !found->second.empty(), "That piece is not in your bag.");
    // The key stays with an empty piece, so naming the same id twice in a material list fails on
    // the second take.
    return std::exchange(found->second, {});
}

void ChangeSealKingdom(Call& call)
{
    const int sealId = call.Int(0), heroId = call.Int(1), cash = call.Int(2);
    Piece& seal = FindSeal(call.Role, sealId, heroId);
    Require(cash == Prices().at(PriceId::ChangeSealKingdom), "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    // The present kingdom is left out of the draw, so the change leads to a different one. The
    // list must not be empty, since its size becomes the bound of Draw.
    std::vector<int> others;
    for (const KingdomInfo& kingdom : KingdomInfo::All())
        if (kingdom.id != seal[Equipment::SEAL_KINGDOM])
            others.push_back(kingdom.id);
    Require(!others.empty(), "There is no other kingdom.");
    seal[Equipment::SEAL_KINGDOM] = others[Draw(call, sealId, static_cast<int>(others.size()))];
}

void LevelUpSeal(Call& call)
{
    const int sealId = call.Int(0), heroId = call.Int(1);
    const std::vector<int> materials = call.Request.getArrayInt(2);
    Require(!materials.empty(), "Choose what to feed the seal.");
    Piece& seal = FindSeal(call.Role, sealId, heroId);
    // The level cap depends on quality, so a seal that has reached it must rise in quality before
    // it can be fed again.
    const int cap = DataHelper::SealLevelMax(seal[Equipment::QUALITY]);
    Require(seal[Equipment::LEVEL] < cap, "This seal is at the level cap of its quality.");
    int exp = 0;
    for (const int id : materials) {
        // Without this check the seal's own bag entry would be emptied while `seal` still refers
        // to it, and the reads after the loop would go past its end.
        Require(id != sealId, "A seal cannot feed itself.");
        const Piece material = TakeFromBag(call.Role, id);
        const Ref<Equipment> record = ModelOf(material);
        const Equipment& model = *record;
        // The material is used up whole, so a piece with a gem in one of its three sockets is
        // refused.
        Require(model.Geme1() <= 0 && model.Geme2() <= 0 && model.Geme3() <= 0, "Take the gems out first.");
        // Seals and other equipment are worth experience by separate rules.
        exp += IsSeal(material) ? DataHelper::SealUpgradeLevelMaterialSealExp(model)
                                : DataHelper::SealUpgradeLevelMaterialEquipExp(model);
    }
    int& total = seal[Equipment::BREAK_THROUGH_EXP];
    // Experience stops at what the cap level needs, and gold is charged only for the part that
    // counts. With a total of 80, materials worth 50 and a cap at 100, the seal reaches 100, pays
    // for 20 and the other 30 are lost.
    const int reached = std::min(total + exp, SealExpTreeInfo::Get(cap).Exp);
    Pay(call.Role, ResourceType::Gold, DataHelper::CostGoldUpgradeSeal(reached - total, call.Client()));
    total = reached;
    int& level = seal[Equipment::LEVEL];
    // One feeding can raise several levels. The level is tested against the cap first, so the
    // table is not read beyond it.
    while (level < cap && total >= SealExpTreeInfo::Get(level + 1).Exp)
        ++level;
}

void EnhanceSealQuality(Call& call)
{
    const int sealId = call.Int(0), nextQuality = call.Int(1), heroId = call.Int(2);
    Piece& seal = FindSeal(call.Role, sealId, heroId);
    const int quality = seal[Equipment::QUALITY];
    // The client names the quality it expects, exactly one above the present one. A repeated
    // request to go from 3 to 4 is refused, because the seal is at 4 by then.
    Require(quality < MaxQuality && nextQuality == quality + 1, "This seal cannot rise to that quality.");
    Require(seal[Equipment::LEVEL] >= SealQualityInfo::Get(quality).MaxLevel,
            "The seal must reach the level cap of its quality first.");
    const SealQualityInfo& next = SealQualityInfo::Get(nextQuality);
    PayItem(call.Role, ItemId::AnThach, next.NeedAnThach);
    Pay(call.Role, ResourceType::Gold, next.NeedGold);
    // Only the quality changes here; level and experience carry over and can grow again under the
    // higher cap.
    seal[Equipment::QUALITY] = nextQuality;
}

/// The fused seal gets a new id; the reply names it and carries it, as the sync data does.
void FusionSeal(Call& call)
{
    const int sealId = call.Int(0), nextQuality = call.Int(2), heroId = call.Int(3);
    const std::vector<int> materials = call.Request.getArrayInt(1);
    Role& role = call.Role;
    Piece& seal = FindSeal(role, sealId, heroId);
    const int quality = seal[Equipment::QUALITY];
    Require(quality < MaxQuality && nextQuality == quality + 1, "This seal cannot rise to that quality.");
    Require(seal[Equipment::LEVEL] >= SealQualityInfo::Get(quality).MaxLevel,
            "The seal must reach the level cap of its quality first.");
    // The size is tested before the two ids are read, so a shorter list is refused without
    // indexing past its end.
    Require(materials.size() == FusionMaterials && materials[0] != materials[1], "A fusion takes two other seals.");
    for (const int id : materials) {
        Require(id != sealId, "A seal cannot fuse with itself.");
        const Piece material = TakeFromBag(role, id);
        // Materials must equal the seal in both quality and level, so a seal standing at its cap
        // needs two others at that same level.
        Require(IsSeal(material) && material[Equipment::QUALITY] == quality &&
                    material[Equipment::LEVEL] == seal[Equipment::LEVEL],
                "Only seals of the same quality and level fuse.", Status::CannotPay);
    }
    // Working on a copy keeps the level, kingdom, enchantment and row effects, and leaves the old
    // piece intact until the new one is complete.
    Piece fused = seal;
    fused[Equipment::ID] = ++role.LastPieceId;
    // The growth of the rows below rounds up: a value of 25 gains (25 + 9) / 10 = 3 and becomes
    // 28, while a value of 0 gains nothing and stays 0.
    fused[Equipment::QUALITY] = nextQuality;
    // The open rows grow a tenth with the quality, so the fused seal never reads as the old one.
    for (const int valueKey :
         {Equipment::SEAL_EXTRA_1_VALUE, Equipment::SEAL_EXTRA_2_VALUE, Equipment::SEAL_EXTRA_3_VALUE})
        fused[valueKey] += (fused[valueKey] + 9) / 10;
    // A worn seal is replaced in the hero's slot. The bag is keyed by piece id, so there the old
    // entry is emptied and the fused seal is stored under its new id.
    if (heroId > 0) {
        seal = fused;
    } else {
        seal.clear();
        role.Bag[fused[Equipment::ID]] = fused;
    }
    call.Reply.addArrayInt(0, fused).addInt(1, fused[Equipment::ID]).addInt(2, heroId);
}

void OpenSealExtra(Call& call)
{
    const int sealId = call.Int(0), row = call.Int(1), heroId = call.Int(2);
    Require(row >= 1 && row <= 3, "A seal has three extra rows.");
    Piece& seal = FindSeal(call.Role, sealId, heroId);
    Require(seal[Equipment::QUALITY] >= ExtraRowQuality[row - 1],
            Format("This row opens at quality {0}.", ExtraRowQuality[row - 1]));
    // Each row takes two neighbouring fields, effect id and then value, so row 3 has its id 4
    // places after that of row 1 and its value right behind it.
    const int idKey = Equipment::SEAL_EXTRA_1_ID + 2 * (row - 1);
    // An effect id of 0 marks a closed row.
    Require(seal[idKey] == 0, "This row is open already.");
    Pay(call.Role, ResourceType::Gold, SealExtraRowInfo::Get(row).NeedGoldToOpen);
    // The salts differ because the row is at least 1: for seal 50 and row 2 they are 52 and 48.
    // The value runs from 1 to 60, since Draw starts at 0.
    seal[idKey] = ExtraEffects[Draw(call, sealId + row, ExtraEffects.size())];
    seal[idKey + 1] = 1 + Draw(call, sealId - row, MaxExtraValue);
}

void ChangeSealExtra(Call& call)
{
    const int sealId = call.Int(0), lastRow = call.Int(1), heroId = call.Int(2), cash = call.Int(3);
    const std::array<bool, 3> locks{call.Request.getBoolean(4), call.Request.getBoolean(5), call.Request.getBoolean(6)};
    Piece& seal = FindSeal(call.Role, sealId, heroId);
    const Ref<Equipment> record = ModelOf(seal);
    const Equipment& model = *record;
    Require(model.SealExtra1Id() > 0 || model.SealExtra2Id() > 0 || model.SealExtra3Id() > 0,
            "This seal has no open row.");
    // The last open row sets the base price, so a client with an outdated view of the rows is
    // refused before it pays.
    Require(lastRow == model.GetLastOpenExtraId(), "The rows have changed.");
    int price = SealExtraRowInfo::Get(lastRow).NeedCashToChange;
    // A sum still at 0 marks the first lock, which has its own price; further locks cost the other
    // one. Two locks add one of each. This relies on the first price being above 0.
    int lockPrice = 0;
    for (const bool locked : locks)
        if (locked)
            lockPrice += Prices().at(lockPrice == 0 ? PriceId::LockFirstSealExtra : PriceId::LockFurtherSealExtra);
    price += lockPrice;
    Require(cash == price, "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    for (int row = 0; row < 3; ++row) {
        const int idKey = Equipment::SEAL_EXTRA_1_ID + 2 * row;
        // Closed rows stay closed here, as they are opened by OpenSealExtra, and locked rows keep
        // both effect and value.
        if (seal[idKey] == 0 || locks[row])
            continue;
        seal[idKey] = ExtraEffects[Draw(call, sealId + 7 * row, ExtraEffects.size())];
        seal[idKey + 1] = 1 + Draw(call, sealId - 7 * row, MaxExtraValue);
    }
}

/// Item 82 adds to the chance; item 81 keeps a failure from costing a level.
void EnchantSeal(Call& call)
{
    constexpr int RefinedIronBonus = 10;
    const int sealId = call.Int(0), nextLevel = call.Int(1), heroId = call.Int(2);
    const int numBinhAn = call.Int(3), numTinhThiet = call.Int(4);
    Piece& seal = FindSeal(call.Role, sealId, heroId);
    int& level = seal[Equipment::SEAL_ENCHANT_LEVEL];
    Require(level < MaxEnchantLevel, "This seal is fully enchanted.");
    Require(nextLevel == level + 1, "The seal's enchantment has changed.");
    const SealEnchantInfo& next = SealEnchantInfo::Get(nextLevel);
    // Charms and iron are all or nothing: the request brings none or exactly the amount the next
    // level asks for.
    Require(numBinhAn == 0 || numBinhAn == next.NeedBuaBinhAn, "The charms needed have changed.");
    Require(numTinhThiet == 0 || numTinhThiet == next.NeedTinhThiet, "The iron needed has changed.");
    PayItem(call.Role, ItemId::CuongHoaThach, next.NeedCuongHoaThach);
    PayItem(call.Role, ItemId::BuaBinhAn, numBinhAn);
    PayItem(call.Role, ItemId::TinhThiet, numTinhThiet);
    Pay(call.Role, ResourceType::Gold, next.NeedGold);
    // With a SuccessPercent of 40, iron raises the chance to 50, and draws from 0 to 49 then
    // succeed. A chance of 100 or more cannot fail.
    const int chance = next.SuccessPercent + (numTinhThiet > 0 ? RefinedIronBonus : 0);
    const bool success = Draw(call, sealId + nextLevel, 100) < chance;
    // `level` refers into the seal, so the old value is copied before it changes. A failure
    // without charms takes level 7 to 6, while level 0 stays at 0.
    const int oldLevel = level;
    if (success)
        level = nextLevel;
    else if (numBinhAn == 0 && level > 0)
        --level;
    call.Reply.addBoolean(0, success).addInt(1, oldLevel).addInt(2, level);
}

} // namespace

HandlerTable SealHandlers()
{
    return {{Command::ChangeSealKingdom, ChangeSealKingdom},
            {Command::LevelUpSeal, LevelUpSeal},
            {Command::EnhanceSealQuality, EnhanceSealQuality},
            {Command::FusionSeal, FusionSeal},
            {Command::OpenSealExtra, OpenSealExtra},
            {Command::ChangeSealExtra, ChangeSealExtra},
            {Command::EnchantSeal, EnchantSeal}};
}

} // namespace velmor::sandbox
