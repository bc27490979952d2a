#pragma once

#include "base/Ref.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroSortCode.h"

namespace velmor {

/// One entry of the hero picker.
class HeroSelectCell final : public Controller {
public:
    /// Without a hero it is the entry that stands for nobody.
    void ShowHero(const Ref<HeroModel>& hero, HeroSortCode sType, bool isBusy, bool isSelected) const;

    Signal<>& OnClick() const { return button.OnClick(); }

private:
    Button button{this};
    Node objInfo{this, "objInfo"};
    Node objRemove{this, "objRemove"};
    Node objBusy{this, "objBusy"};
    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label heroName{this, "heroName"};
    Image statType{this, "statType"};
    Label statValue{this, "statValue"};
};

} // namespace velmor
