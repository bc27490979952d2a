#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class AmountPicker;
class CastleModel;
class CostRow;
class HeroAssignDetail;
class HeroModel;
class HeroSelectList;

/// Relief: a hero hands out food, and the castle's popularity rises. Open it with `OpenRelief`.
class PhatChanUI final : public DialogController {
public:
    PhatChanUI();

    void Show(Ref<CastleModel> castle);

private:
    void OnCreate() override;
    void ShowAssignHero(const Ref<HeroModel>& chosen);
    void Refresh() const;
    void Confirm();

    int Points() const;
    int TurnCost() const;
    std::int64_t FoodCost() const;

    Child<HeroSelectList> heroSelectList;
    Child<HeroAssignDetail> heroExecute;
    Child<AmountPicker> points;
    Child<CostRow> costTime;
    Child<CostRow> costFood;
    Label popularityNow{this, "popularityNow"};
    Label morale{this, "morale"};
    Button buttonConfirm{this, "buttonConfirm", &PhatChanUI::Confirm};

    Ref<CastleModel> castleData;
    Ref<HeroModel> hero;
    /// As it was when the dialog opened.
    int numPopularity = 0;
};

} // namespace velmor
