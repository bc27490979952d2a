#pragma once

#include "engine/Widgets.h"
#include "framework/ui/DeferredPart.h"
#include "ui_common/equipment/EquipmentPreview.h"

#include <array>
#include <span>

namespace velmor {

/// The framed picture of a piece or a seal, with its level and marks. Every cell that shows one is built on it.
class EquipmentTile : public Controller {
public:
    /// `ownerId` is the hero it is shown for, or 0.
    void ShowEquipOverview(const Equipment& equipment, int ownerId) const;
    void ShowEquipOverview(const EquipmentPreview& piece, int ownerId) const;
    /// `activeSealBonus`: the seal strengthens its owner's set.
    void ShowSealOverview(const Equipment& seal, bool activeSealBonus) const;
    void ShowSealOverview(const SealPreview& seal, bool activeSealBonus) const;
    /// A record that the realm's tables cannot describe: the unknown picture and name, and no marks.
    void ShowUnknown() const;

private:
    void ShowIdentity(int clothesId, int quality, int level) const;
    void ShowMarks(const EquipmentPreview& piece, int ownerId) const;
    void ShowStars(int count) const;
    void ShowSockets(std::span<const int> gemIds) const;
    void ShowSealMarks(int enchantLevel, bool activeSealBonus) const;

    Image equipBorder{this, "equipBorder"};
    Image equipIcon{this, "equipIcon"};
    Optional<Label> equipName{this, "equipName"};
    Label equipLevel{this, "equipLevel"};
    Node objHintLevelUp{this, "objHintLevelUp"};
    // Showing a mark makes it, so even the const showings change these.
    /// A row of star pictures.
    mutable DeferredPart<Node> equipStars{this, "starsPart"};
    /// Each holds its gem's picture.
    mutable std::array<DeferredPart<Node>, 3> sockets{{{this, "socket1"}, {this, "socket2"}, {this, "socket3"}}};
    mutable DeferredPart<Node> objPerEquip{this, "boundPart"};
    mutable DeferredPart<Label> sealEnchantLevel{this, "enchantPart"};
    mutable DeferredPart<Node> sealActiveBonusEffect{this, "sealGlowPart"};
};

} // namespace velmor
