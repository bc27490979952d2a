#pragma once

#include "base/Ref.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class EquipmentCellUI;

/// Feeds pieces and seals of the bag into a seal as experience. It previews the level reached and its gold, and hands
/// back the chosen ids and whether one of them is of the top quality.
class SealUpgradeLevelUI final : public DialogController {
public:
    static constexpr int EQUIP_PER_ROW = 4;

    SealUpgradeLevelUI();

    void Show(Ref<Equipment> equip, int ownerId, Callback<std::vector<int>, bool> onUpgradeLevel);
    /// Rebuilds the candidates from the bag and clears the choice; closes at the level cap.
    void Refresh();

    const EquipmentList& Candidates() const { return listFilter; }

private:
    void OnCreate() override;
    void FillCell(int index);
    void ShowSelectedEquip(int index);
    bool IsChosen(size_t index) const;
    void RefreshProgress();
    void Confirm();

    Child<EquipmentCellUI> equipmentCell;
    Slider barExp{this, "barExp"};
    Slider barExpBonus{this, "barExpBonus"};
    Label upgradedLevel{this, "upgradedLevel"};
    Label costGold{this, "costGold"};
    TableView m_tableView{this, "m_tableView"};
    Node emptyNote{this, "emptyNote"};
    Button buttonConfirm{this, "buttonConfirm", &SealUpgradeLevelUI::Confirm};

    Ref<Equipment> equipment;
    int heroId = 0;
    int heroKingdomId = 0;
    EquipmentList listFilter;
    std::vector<bool> listSelected;
    bool isMaxLevelExceeded = false;
    Callback<std::vector<int>, bool> onUpgradeLevel;
};

/// The next quality of a seal, its higher level cap, and the stones and gold it takes.
class SealUpgradeQualityUI final : public DialogController {
public:
    SealUpgradeQualityUI();

    void Show(Ref<Equipment> equipment, Callback<> onConfirm);
    /// Closes at the top quality.
    void Refresh();

private:
    void Confirm() { onConfirm(); }

    Child<EquipmentCellUI> cellFrom;
    Image qualityFrom{this, "qualityFrom"};
    Label maxLevelFrom{this, "maxLevelFrom"};
    Child<EquipmentCellUI> cellTo;
    Image qualityTo{this, "qualityTo"};
    Label maxLevelTo{this, "maxLevelTo"};
    Image anthachItem{this, "anthachItem"};
    Label textCostAnThach{this, "textCostAnThach"};
    Label textCostGold{this, "textCostGold"};
    Button buttonConfirm{this, "buttonConfirm", &SealUpgradeQualityUI::Confirm};

    Ref<Equipment> equip;
    Callback<> onConfirm;
};

} // namespace velmor
