#include "sandbox/world/EquipmentSamples.h"

#include "data/tables/equipment/BreakthroughInfo.h"
#include "sandbox/world/Treasury.h"
#include "state/models/inventory/Equipment.h"

namespace velmor::sandbox {

namespace {

// Of the Dragonfire set.
constexpr int DragonfireArmour = 32;
constexpr int DragonfireSteed = 34;
constexpr int DragonfireBoots = 36;
constexpr int DragonfireGauntlets = 35;
constexpr int LionguardArmour = 20;
constexpr int ChippedJade = 6;

Piece& AddPiece(Role& role, int clothesId, int quality, int level, int star, int capLevel = 0)
{
    Piece piece = MakePiece(++role.LastPieceId, clothesId, quality, level, star);
    if (capLevel > 0)
        piece[Equipment::BREAK_THROUGH_EXP] = BreakthroughInfo::Get(capLevel).Exp;
    return role.Bag[role.LastPieceId] = std::move(piece);
}

} // namespace

void AddEquipmentSamples(Role& role)
{
    AddPiece(role, DragonfireArmour, 5, 50, 3);
    // Together these two feed the armour up to the last cap; the steed alone up to 57.
    AddPiece(role, DragonfireSteed, 5, 60, 2, 60);
    AddPiece(role, DragonfireBoots, 4, 58, 1, 58);
    AddPiece(role, DragonfireGauntlets, 4, 40, 2)[Equipment::GEM_1] = ChippedJade;
    AddPiece(role, LionguardArmour, 4, 35, 2);
}

} // namespace velmor::sandbox
