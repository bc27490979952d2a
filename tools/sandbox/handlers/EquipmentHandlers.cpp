/*
 * Uses up bag pieces, either to feed another piece's limit break or to turn them into gold and
 * materials. Both handlers take each piece out through TakeMaterial and read it through a model
 * made from the raw record, because the rules work on Equipment while the role stores Piece.
 * Changes must be written to the record, since the model is a separate object made for the
 * reading.
 */
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "framework/net/codec/MsgValue.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Pieces.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Treasury.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/Dismantling.h"
#include "state/rules/equipment/EquipmentUpgrades.h"

#include <algorithm>
#include <set>

namespace velmor::sandbox {

namespace {

Ref<Equipment> ModelOf(const Piece& piece)
{
    Ref<Equipment> model = MakeRef<Equipment>();
    model->Sync(MsgValue(std::span(piece)));
    return model;
}

// A socket value above OpenSocket is the id of the gem in it; OpenSocket itself means open but
// empty.
bool HasGem(const Piece& piece)
{
    return std::ranges::any_of(
        std::initializer_list<int>{piece.at(Equipment::GEM_1), piece.at(Equipment::GEM_2), piece.at(Equipment::GEM_3)},
        [](int gem) { return gem > Equipment::OpenSocket; });
}

/// Leaves an empty entry, which the client reads as gone.
Piece TakeMaterial(Role& role, int pieceId)
{
    const auto found = role.Bag.find(pieceId);
    Require(found != role.Bag.end() && !found->second.empty(), "A chosen piece is no longer in your bag.",
            Status::CannotPay);
    Require(!HasGem(found->second), "Take the gems out of a piece before it is used up.");
    // The caller gets the record and the id stays in the bag with an empty one, which the check
    // above refuses if the same id is named again.
    return std::exchange(found->second, {});
}

// Takes the target piece from key 0, the materials from key 1 and the wearer from key 2. The
// target needs the break level and a level cap that can still rise; its own level is not changed
// here, only its break experience.
void LimitBreak(Call& call)
{
    const int pieceId = call.Int(0), heroId = call.Int(2);
    const std::vector<int> materialIds = call.Request.getArrayInt(1);
    Piece& piece = FindPiece(call.Role, pieceId, heroId);
    const Ref<Equipment> model = ModelOf(piece);
    Require(model->Level() >= DataHelper::LimitBreakLevel, "Equipment must reach level 50 before a limit break.");
    Require(DataHelper::EquipmentLevelMax(*model) < DataHelper::MaxEquipmentLevel,
            "This equipment has already broken its last limit.");
    Require(!materialIds.empty(), "Choose the pieces to feed it.", Status::CannotPay);
    // A set drops repeats, so a list such as 5, 5, 8 shrinks from three ids to two and is refused.
    Require(std::set(materialIds.begin(), materialIds.end()).size() == materialIds.size(), "A piece is chosen twice.");
    const int kind = model->EquipmentInfo().Kind;
    int exp = 0;
    for (const int id : materialIds) {
        // Tested before TakeMaterial, so that the target is not emptied as its own material.
        Require(id != pieceId, "A piece cannot feed itself.");
        const Ref<Equipment> material = ModelOf(TakeMaterial(call.Role, id));
        Require(material->EquipmentInfo().Kind == kind, "Only pieces of the same set can feed a limit break.");
        exp += DataHelper::EquipLimitBreakMaterialExp(*material);
    }
    // Added once, after every material has passed: materials worth 20 and 30 raise the stored
    // experience by 50.
    piece[Equipment::BREAK_THROUGH_EXP] += exp;
    if (heroId > 0)
        RefreshHeroes(call.Role);
}

void BreakdownEquipment(Call& call)
{
    using enum item_id::ItemId;
    const std::vector<int> pieceIds = call.Request.getArrayInt(0);
    // Key 1 names the wearer, and only 0 passes, because TakeMaterial looks in the bag alone.
    Require(call.Int(1) == 0, "Take the piece off before it is dismantled.");
    Require(!pieceIds.empty(), "Choose the pieces to dismantle.");
    Require(std::set(pieceIds.begin(), pieceIds.end()).size() == pieceIds.size(), "A piece is chosen twice.");
    for (const int id : pieceIds) {
        const Ref<Equipment> taken = ModelOf(TakeMaterial(call.Role, id));
        const Equipment& piece = *taken;
        Require(!piece.IsSeal(), "Seals are not dismantled.");
        const QualityInfo& quality = QualityInfo::Get(piece.Quality());
        Rewards gifts{{RewardKind::Resource, ResourceType::Gold, DataHelper::EquipmentBreakGiftGold(piece)},
                      {RewardKind::Item, HacThach, DataHelper::EquipmentBreakGiftHacThach(piece)},
                      {RewardKind::Item, LucThiet, DataHelper::EquipmentBreakGiftLucThiet(quality)},
                      {RewardKind::Item, HoangThiet, DataHelper::EquipmentBreakGiftHoangThiet(quality)},
                      {RewardKind::Item, XichThiet, DataHelper::EquipmentBreakGiftXichThiet(quality)},
                      {RewardKind::Item, TuThiet, DataHelper::EquipmentBreakGiftTuThiet(quality)},
                      {RewardKind::Item, TinhSa, DataHelper::EquipmentBreakGiftTinhhSa(piece)},
                      {RewardKind::Item, DacCheNgan, DataHelper::EquipmentBreakGiftDacCheNgan(piece)}};
        // Each gift is a kind, an id and an amount. The formulas may give 0 for a material that
        // this piece does not yield, and such entries are dropped before the grant.
        std::erase_if(gifts, [](const std::vector<int>& gift) { return gift[2] <= 0; });
        Grant(call.Role, gifts);
    }
}

} // namespace

HandlerTable EquipmentHandlers()
{
    return {{Command::LimitBreak, LimitBreak}, {Command::BreakdownEquipment, BreakdownEquipment}};
}

} // namespace velmor::sandbox
