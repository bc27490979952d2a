#pragma once

#include "base/Ref.h"
#include "ui_common/equipment/EquipmentTile.h"
#include "ui_common/inventory/SlotCell.h"

namespace velmor {

/// A piece or a seal in a bag, a picker or a reward.
class InventoryCell : public SlotCell {
public:
    /// Null is a free place; an empty record is the "take off" entry of a picker.
    void Show(const Ref<Equipment>& equip, bool selected = false, int ownerId = 0) const;
    void ShowEquipmentOverview(const EquipmentPreview& piece, int ownerId = 0) const;
    void ShowSealOverview(const SealPreview& seal) const;

private:
    enum class Content { Nothing, TakeOff, Piece };

    void SetContent(Content content) const;

    Child<EquipmentTile> objContent{this, "objContent"};
    mutable DeferredPart<Node> objUnplug{this, "unplugPart"};
};

} // namespace velmor
