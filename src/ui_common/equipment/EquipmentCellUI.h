#pragma once

#include "ui_common/equipment/EquipmentTile.h"

namespace velmor {

/// A piece or a seal in full: its tile, name and stats. Given a record, it also lists the effects of the gems or of the
/// seal's extra rows. With `devVal` the stats read as their growth for each level.
class EquipmentCellUI : public Controller {
public:
    void ShowEquipment(const Equipment& equipment, int ownerId, bool devVal) const;
    void ShowEquipment(const EquipmentPreview& piece, int ownerId, bool devVal) const;
    /// A seal is stronger on a hero of its own kingdom.
    void ShowSeal(const Equipment& seal, int kingdomOwnerId, bool devVal, bool activeSealBonus) const;
    void ShowSeal(const SealPreview& seal, bool devVal, bool activeKingdomBonus, bool activeSealBonus) const;

private:
    /// An `EffectLine` of the layout.
    struct Line {
        Line(Controller* cell, const std::string& id);

        Node Row;
        Label Name;
        Label Value;
    };

    /// `valueText` makes a stat's text from its base value and its column.
    template <class ValueText>
    void ShowStats(int clothesId, ValueText valueText) const;
    void ShowActiveSeal(const Equipment& equipment) const;
    /// Stats cannot be worked out without the record's table rows.
    void ShowUnknown() const;
    void HideRecordLines() const;

    Child<EquipmentTile> tile{this, "tile"};
    std::array<Line, 4> stats{{{this, "objStr"}, {this, "objInt"}, {this, "objAgi"}, {this, "objSoldiers"}}};
    Node objGems{this, "objGems"};
    std::array<Line, 3> effectGems{{{this, "effect1"}, {this, "effect2"}, {this, "effect3"}}};
    Node objNotiBonusHelp{this, "objNotiBonusHelp"};
    Label textActiveSealName{this, "textActiveSealName"};
};

} // namespace velmor
