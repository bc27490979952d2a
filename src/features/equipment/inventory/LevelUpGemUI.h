#pragma once

#include "ui_common/dialogs/DialogController.h"

#include <cstdint>

namespace velmor {

class AmountPicker;
class GemCellUI;
struct GemInfo;

/// How many gems of the next level to make. It hands the count back, and the opener sends it.
class LevelUpGemUI final : public DialogController {
public:
    LevelUpGemUI();

    /// Preselects the most that `count` gems make.
    void Show(int gemId, int count, Callback<LevelUpGemUI&, int> onConfirm);

private:
    void OnCreate() override;
    void Refresh() const;
    void Confirm();
    std::int64_t GoldCost() const;

    Child<GemCellUI> cellFrom;
    Child<GemCellUI> cellTo;
    Child<AmountPicker> count;
    Label costGold{this, "costGold"};
    Button buttonConfirm{this, "buttonConfirm", &LevelUpGemUI::Confirm};

    const GemInfo* gemToInfo = nullptr;
    int fromCount = 0;
    Callback<LevelUpGemUI&, int> onConfirm;
};

} // namespace velmor
