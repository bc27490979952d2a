#pragma once

#include "engine/Widgets.h"
#include "framework/ui/DeferredPart.h"
#include "ui_common/equipment/EquipmentPreview.h"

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
    void ShowSealMarks(int enchantLevel, bool activeSealBonus) const;

    Image equipBorder{this, "equipBorder"};
    Image equipIcon{this, "equipIcon"};
    Optional<Label> equipName{this, "equipName"};
    Label equipLevel{this, "equipLevel"};
    List<Image> equipStars{this, "equipStars"};
    /// The parent of each is its socket.
    List<Image> equipGems{this, "equipGems"};
    Node objHintLevelUp{this, "objHintLevelUp"};
    // Showing a mark makes it, so even the const showings change these.
    mutable DeferredPart<Node> objPerEquip{this, "boundPart"};
    mutable DeferredPart<Label> sealEnchantLevel{this, "enchantPart"};
    mutable DeferredPart<Node> sealActiveBonusEffect{this, "sealGlowPart"};
};

} // namespace velmor
