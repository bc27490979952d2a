#pragma once

#include "base/Ref.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroSortCode.h"

namespace velmor {

/// One entry of the hero picker.
class HeroSelectCell final : public Controller {
public:
    /// Without a hero it is the entry that stands for nobody.
    void ShowHero(const Ref<HeroModel>& hero, HeroSortCode sType, bool isBusy, bool isSelected);

    /// Replaces what a tap does. Others who listen to the cell, such as a tutorial, keep their listeners.
    void SetOnTap(Callback<> tap) { onTap = std::move(tap); }

private:
    void OnCreate() override;

    Button button{this};
    Node objInfo{this, "objInfo"};
    // Most cells show neither, so each is made the first time that its cell needs it.
    Template<Node> objRemove{this, "removeTemplate"};
    Template<Node> objBusy{this, "busyTemplate"};
    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label heroName{this, "heroName"};
    Image statType{this, "statType"};
    Label statValue{this, "statValue"};

    Callback<> onTap;
};

} // namespace velmor
