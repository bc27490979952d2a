#pragma once

#include "engine/Widgets.h"
#include "features/battle/forces/SoldierPool.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// One kind of soldier that a base may take, with its strength and how many are free.
class FightingSelectSoldierCell final : public Controller {
public:
    void Show(int soldierId, int soldierLevel, std::int64_t num);
    int SoldierId() const { return soldierId; }

    Callback<> OnTap;

private:
    void Tap() { OnTap(); }

    Button buttonSelect{this, "", &FightingSelectSoldierCell::Tap};
    Image soldierIcon{this, "soldierIcon"};
    Label soldierName{this, "soldierName"};
    Label effectText{this, "effectText"};
    Label atk{this, "atk"};
    Label hp{this, "hp"};
    Label amount{this, "amount"};
    int soldierId = 0;
};

/// The soldier kinds that a base's ground allows, of which the pool holds some.
class FightingSelectSoldierUI final : public DialogController {
public:
    void Show(const std::vector<int>& canDeploySoldiers, const SoldierPool& totalSoldiers,
              Callback<int> onSelectSoldier);
    void SelectSoldier(const FightingSelectSoldierCell& soldierCell) const { onSelectSoldier(soldierCell.SoldierId()); }
    /// Null while the row is out of view.
    Node GetSoldierCell(int index) const { return table.CellAt(index); }

private:
    void OnCreate() override;

    TableView table{this, "table"};
    std::vector<int> listed;
    SoldierPool pool;
    Callback<int> onSelectSoldier;
};

} // namespace velmor
