#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/CostRow.h"

#include <vector>

namespace velmor {

class WarriorModel;

/// One waiting player of a sortie list.
class CoLoaWarPlayerReadyCell final : public Controller {
public:
    void Show(int index, const WarriorModel& warrior) const;

private:
    Label number{this, "number"};
    Image leaderImage{this, "leaderImage"};
    Label leaderName{this, "leaderName"};
    Label power{this, "power"};
};

/// Two waiting players side by side.
class CoLoaWarPlayerReadyRow final : public Controller {
public:
    void Show(int row, const WarriorModel* left, const WarriorModel* right) const;

private:
    List<CoLoaWarPlayerReadyCell> cells{this, "cells"};
};

/// The players waiting at a ready cell, and the way onto the map: Go while the player may enter, or a rebirth paid in
/// gold or cash while the player waits after a fall.
class CoLoaWarPlayerReadyUI final : public DialogController {
public:
    /// `onConfirm` gets true for the cash rebirth.
    void Show(std::int64_t timer, std::int64_t costGold, int cashAmount, std::vector<Ref<WarriorModel>> listWarriors,
              bool showGo, Callback<bool> onConfirm);
    void OnUIRefresh() override;

    void Go();
    void RebornGold();
    void RebornCash();

private:
    void OnCreate() override;
    void RefreshTimer();
    void FillRow(int row);

    Label numOfPlayers{this, "numOfPlayers"};
    Label timerReborn{this, "timerReborn"};
    Label timerRebornCost{this, "timerRebornCost"};
    Child<CostRow> costResource{this, "costResource"};
    TableView m_tableView{this, "m_tableView"};
    Button objBtnGo{this, "objBtnGo", &CoLoaWarPlayerReadyUI::Go};
    Button btnRebornGold{this, "btnRebornGold", &CoLoaWarPlayerReadyUI::RebornGold};
    Button btnRebornCash{this, "btnRebornCash", &CoLoaWarPlayerReadyUI::RebornCash};
    Node objReborn{this, "objReborn"};
    Node objEmpty{this, "objEmpty"};

    Callback<bool> _onConfirm;
    std::int64_t stopAt = 0;
    std::int64_t preSec = -1;
    bool isRunning = false;
    bool showGo = false;
    std::vector<Ref<WarriorModel>> warriors;
};

} // namespace velmor
