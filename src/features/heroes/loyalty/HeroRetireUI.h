#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/inventory/InventoryItemCell.h"

namespace velmor {

class HeroModel;

/// What sending a hero home returns, and the way to strip the hero of its duties first. The opener retires it.
class HeroRetireUI final : public DialogController {
public:
    void Show(Ref<HeroModel> hero, Callback<> onRetire);
    const Ref<HeroModel>& Hero() const { return shown; }

private:
    void Confirm();
    void ShowRemove();

    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label heroName{this, "heroName"};
    Label heroTalk{this, "heroTalk"};
    Template<InventoryItemCell> itemSample{this, "itemSample"};
    Button buttonRetire{this, "buttonRetire", &HeroRetireUI::Confirm};
    Button buttonRemove{this, "buttonRemove", &HeroRetireUI::ShowRemove};
    Ref<HeroModel> shown;
    Callback<> onRetireChosen;
};

} // namespace velmor
