/*
 * Raises equipment and its gems: sockets, levels, stars, quality and the gems themselves. Each
 * handler finds the raw record of the piece, checks the request against it or a model made from
 * it, takes the price and writes the new value into the record. Changed comes last, so that a
 * wearing hero is refreshed with the finished piece. A hero id of 0 skips that refresh.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/GemSocketInfo.h"
#include "framework/net/codec/MsgValue.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Pieces.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Treasury.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "state/rules/equipment/EquipmentUpgrades.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

constexpr int MaxStar = 5;
constexpr int MaxQuality = 5;
// Turns a socket's place into its field in the record; SocketOf and LevelUpSocketGem both depend
// on this order.
constexpr int GemFields[] = {Equipment::GEM_1, Equipment::GEM_2, Equipment::GEM_3};

Ref<Equipment> ModelOf(const Piece& piece)
{
    Ref<Equipment> model = MakeRef<Equipment>();
    model->Sync(MsgValue(std::span(piece)));
    return model;
}

/// The hero's record carries its pieces, so a worn piece's change reaches it whole.
void Changed(Call& call, int heroId)
{
    if (heroId > 0)
        RefreshHeroes(call.Role);
}

// Returns a reference into the record, so assigning to the result changes the piece. Socket ids
// start at 1: id 2 reads GemFields[1], which is GEM_2.
int& SocketOf(Piece& piece, int socketId)
{
    Require(socketId >= 1 && socketId <= 3, "There is no such socket.");
    return piece.at(GemFields[socketId - 1]);
}

void UnlockSocket(Call& call)
{
    const int pieceId = call.Int(0), socketId = call.Int(1), heroId = call.Int(2);
    Piece& piece = FindPiece(call.Role, pieceId, heroId);
    int& socket = SocketOf(piece, socketId);
    // A value below OpenSocket means locked, OpenSocket means open and empty, and anything above
    // is a gem's id. This test also keeps a request from overwriting a gem that is already set.
    Require(socket < Equipment::OpenSocket, "That socket is already open.");
    PayItem(call.Role, item_id::ItemId::Drill, GemSocketInfo::Get(socketId).NeedDui);
    socket = Equipment::OpenSocket;
    Changed(call, heroId);
}

void LevelUpEquipment(Call& call)
{
    const int pieceId = call.Int(0), toLevel = call.Int(1), heroId = call.Int(2);
    Piece& piece = FindPiece(call.Role, pieceId, heroId);
    const Ref<Equipment> model = ModelOf(piece);
    Require(toLevel > model->Level(), "Choose a higher level.");
    Require(toLevel <= DataHelper::EquipmentLevelMax(*model), "That is above the level cap of this piece.");
    // One payment covers the whole climb: going from level 10 to 14 is charged as a single range,
    // then passed through the client's cost formula. The model still holds the old level, which
    // the price needs.
    Pay(call.Role, ResourceType::Gold,
        DataHelper::CostGoldUpgradeEquipment(DataHelper::GoldUpgradeLevelEquipment(model->Level(), toLevel),
                                             call.Client()));
    piece[Equipment::LEVEL] = toLevel;
    Changed(call, heroId);
}

void PromoteEquipment(Call& call)
{
    const int pieceId = call.Int(0), star = call.Int(1), heroId = call.Int(2);
    Piece& piece = FindPiece(call.Role, pieceId, heroId);
    const Ref<Equipment> model = ModelOf(piece);
    // The client names the star it expects to reach, so a request repeated after success fails: at
    // 2 stars only 3 is accepted, and afterwards 3 is refused.
    Require(model->Star() < MaxStar && star == model->Star() + 1, "Stars are added one at a time, up to five.");
    PayItem(call.Role, item_id::ItemId::HacThach,
            DataHelper::GetEquipStarInfo(model->EquipmentInfo(), star).NeedHacThach);
    piece[Equipment::STAR] = star;
    Changed(call, heroId);
}

void EnhanceEquipmentQuality(Call& call)
{
    const int pieceId = call.Int(0), quality = call.Int(1), heroId = call.Int(2);
    Piece& piece = FindPiece(call.Role, pieceId, heroId);
    const Ref<Equipment> model = ModelOf(piece);
    Require(model->Quality() < MaxQuality && quality == model->Quality() + 1, "Quality rises one step at a time.");
    // The cap comes from the present quality, while the price below comes from the row of the next
    // one.
    Require(model->Level() >= QualityInfo::Get(model->Quality()).MaxLevel,
            "The piece must reach the level cap of its quality first.");
    const QualityInfo& next = QualityInfo::Get(quality);
    PayItem(call.Role, next.NeedItemId, next.NeedItemQuantity);
    piece[Equipment::QUALITY] = quality;
    Changed(call, heroId);
}

/// Gem 0 takes the gem out; a gem in the way goes back to the bag.
void PlaceGem(Call& call)
{
    const int gemId = call.Int(0), pieceId = call.Int(1), heroId = call.Int(2), socketId = call.Int(3);
    Piece& piece = FindPiece(call.Role, pieceId, heroId);
    int& socket = SocketOf(piece, socketId);
    Require(socket >= Equipment::OpenSocket, "Open the socket first.");
    Require(gemId >= 0, "There is no such gem.");
    if (gemId > 0) {
        // The new gem leaves the bag before the old one returns, so a request needs one in the bag
        // even when the socket already holds the same kind.
        Require(call.Role.Gems[gemId] >= 1, "That gem is not in your bag.", Status::CannotPay);
        --call.Role.Gems[gemId];
    }
    if (socket > Equipment::OpenSocket)
        ++call.Role.Gems[socket];
    // Written last, because the lines above still need the old value. Replacing gem 12 with gem 15
    // takes one 15 from the bag and adds one 12.
    socket = gemId > 0 ? gemId : Equipment::OpenSocket;
    Changed(call, heroId);
}

} // namespace

/// The socket's gem is one of the gems that make the next level; the bag gives the others.
void LevelUpSocketGem(Call& call)
{
    const int gemId = call.Int(0), count = call.Int(1), heroId = call.Int(2), pieceId = call.Int(3);
    Piece& piece = FindPiece(call.Role, pieceId, heroId);
    const auto socket = std::ranges::find_if(GemFields, [&](int field) { return piece.at(field) == gemId; });
    // `socket` points at an entry of GemFields, not at the gem. When two sockets hold the same
    // gem, the first in that order is used. Testing for a positive id keeps an empty socket from
    // matching 0.
    Require(gemId > 0 && socket != std::end(GemFields), "That gem is not in a socket of this piece.");
    Require(count == 1, "A socket holds one gem.");
    const GemInfo* from = GemInfo::Find(gemId);
    Require(from && from->UpgradeTo > 0, "This gem cannot be combined any further.");
    const GemInfo& to = GemInfo::Get(from->UpgradeTo);
    // If the next gem needs 3, the socket supplies one and the bag gives 2. The lower bound of 0
    // keeps a need of 0 from adding a gem to the bag.
    const int fromBag = std::max(to.NeedMaterial - 1, 0);
    Require(call.Role.Gems[gemId] >= fromBag, Format("Not enough {0}.", from->Name), Status::CannotPay);
    Pay(call.Role, ResourceType::Gold, to.NeedGold);
    call.Role.Gems[gemId] -= fromBag;
    piece.at(*socket) = to.id;
    Changed(call, heroId);
}

HandlerTable EquipmentUpgradeHandlers()
{
    return {{Command::UnlockSocket, UnlockSocket},
            {Command::LevelUpEquipment, LevelUpEquipment},
            {Command::PromoteEquipment, PromoteEquipment},
            {Command::EnhanceEquipmentQuality, EnhanceEquipmentQuality},
            {Command::PlaceGem, PlaceGem}};
}

} // namespace velmor::sandbox
