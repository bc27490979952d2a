#pragma once

#include "base/Ref.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/dialogs/DialogController.h"

#include <set>

namespace velmor {

class EquipmentCellUI;
class EquipmentTile;

/// Raises a seal's quality by using up two other seals of its quality and level. It hands back their ids.
class SealFusionUI final : public DialogController {
public:
    static constexpr int EQUIP_PER_ROW = 7;
    static constexpr int Materials = 2;

    SealFusionUI();

    void Show(Ref<Equipment> equip, Callback<std::vector<int>> onConfirm);
    /// Closes at the top quality.
    void Refresh(Ref<Equipment> equip);

    const EquipmentList& Candidates() const { return listSeals; }

private:
    void OnCreate() override;
    void FillCell(int index);
    void ShowSelectedEquip(int index);
    void RefreshCounter() const;
    void Confirm();

    Child<EquipmentTile> equipmentCell;
    Image qualityFrom{this, "qualityFrom"};
    Image qualityTo{this, "qualityTo"};
    Image sealBorderQualityTo{this, "sealBorderQualityTo"};
    Image sealIconTo{this, "sealIconTo"};
    Label sealLevelTo{this, "sealLevelTo"};
    Node sealEnchantTo{this, "sealEnchantTo"};
    Label sealEnchantLevelTo{this, "sealEnchantLevelTo"};
    Label numMaterials{this, "numMaterials"};
    TableView m_tableView{this, "m_tableView"};
    Node emptyNote{this, "emptyNote"};
    Button buttonConfirm{this, "buttonConfirm", &SealFusionUI::Confirm};

    Ref<Equipment> equipment;
    EquipmentList listSeals;
    /// Positions in `listSeals`, in the order chosen.
    std::vector<int> listSelected;
    Callback<std::vector<int>> onConfirm;
};

/// The seal that a fusion has raised, with its new level cap.
class SealFusionResultUI final : public DialogController {
public:
    SealFusionResultUI();

    void Show(const Equipment& equipment, int heroId);

private:
    Child<EquipmentCellUI> equipCell;
    Label maxLevel{this, "maxLevel"};
};

} // namespace velmor
