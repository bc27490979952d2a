#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/Widgets.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/inventory/InventoryCell.h"

#include <vector>

namespace velmor {

/// Feeds a piece at level 50 or more with pieces of its set's kind, to raise its level cap towards 60. It hands the
/// choice back; the owner sends it and calls `Refresh`, which closes the dialog once the cap is 60.
class EquipmentLimitBreakUI final : public DialogController {
public:
    /// Piece id, owner hero id (0 in the bag), material ids, whether a legendary piece is among them.
    using LimitBreakCallback = Callback<int, int, std::vector<int>, bool>;

    static constexpr int EQUIP_PER_ROW = 4;
    static constexpr int MaxLevel = 60;

    void Show(Ref<Equipment> equip, int ownerId, LimitBreakCallback onLimitBreak);
    void Refresh();
    void ShowSelectedEquip(int index);
    void RefreshProgress();
    void Confirm();
    void ShowHelp();

    /// In the order shown.
    const EquipmentList& Candidates() const { return listFilter; }
    int ProjectedLevel() const { return projectedLevel; }

private:
    void OnCreate() override;
    void FillCell(int index);
    bool IsChosen(size_t index) const;

    Child<InventoryCell> equipCard{this, "equipCard"};
    Label equipName{this, "equipName"};
    Slider barExp{this, "barExp"};
    Slider barExpBonus{this, "barExpBonus"};
    Label upgradedLevel{this, "upgradedLevel"};
    TableView table{this, "table"};
    Node emptyNote{this, "emptyNote"};
    Button buttonConfirm{this, "buttonConfirm", &EquipmentLimitBreakUI::Confirm};
    Button buttonHelp{this, "buttonHelp", &EquipmentLimitBreakUI::ShowHelp};

    Ref<Equipment> equipment;
    int heroId = 0;
    LimitBreakCallback onLimitBreak;
    EquipmentList listFilter;
    std::vector<bool> listSelected;
    int projectedLevel = 0;
    bool isMaxLevelExceeded = false;
};

} // namespace velmor
