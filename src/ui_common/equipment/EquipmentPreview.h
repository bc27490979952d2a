#pragma once

#include <array>
#include <optional>
#include <span>

namespace velmor {

class Equipment;

/// What a cell draws of a piece. It need not exist yet: a reward, or an owned piece with one more star.
struct EquipmentPreview {
    static constexpr int LockedSocket = -1;

    /// The `ClothesInfo` id.
    int EquipId = 0;
    int Level = 1;
    int Quality = 1;
    int Star = 0;
    std::array<int, 3> Sockets{LockedSocket, LockedSocket, LockedSocket};
    int TotalExp = 0;
    int PerHeroId = 0;
    int SealBonusPercent = 0;

    static EquipmentPreview Of(const Equipment& equipment);
};

/// The piece that a reward row gives; none for a row of another kind, so a preview of it opens nothing.
std::optional<EquipmentPreview> PieceOfReward(std::span<const int> row);

/// The same for a seal.
struct SealPreview {
    /// The `ClothesInfo` id.
    int SealId = 0;
    int Level = 1;
    int Quality = 1;
    int EnchantLevel = 0;

    static SealPreview Of(const Equipment& seal);
};

} // namespace velmor
