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

    Signal<>& OnClick() const { return button.OnClick(); }

private:
    Button button{this};
    Node objInfo{this, "objInfo"};
    // Most cells show neither, so each is made the first time that its cell needs it.
    Template<Node> objRemove{this, "removeTemplate"};
    Template<Node> objBusy{this, "busyTemplate"};
    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label heroName{this, "heroName"};
    Image statType{this, "statType"};
    Label statValue{this, "statValue"};
};

} // namespace velmor
