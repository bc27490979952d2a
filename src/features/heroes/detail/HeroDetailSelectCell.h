#pragma once

#include "base/Callback.h"
#include "engine/Widgets.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroSortCode.h"

namespace velmor {

class HeroModel;

/// A row of the detail screen's hero selector: the small portrait and the value the host sorts by.
class HeroDetailSelectCell final : public Controller {
public:
    void ShowCell(int row, HeroSortCode sType, const HeroModel& hero, bool selected, Callback<int> onTap);
    int Index() const { return index; }

private:
    void Tap() { onTapped(index); }

    Button button{this, "", &HeroDetailSelectCell::Tap};
    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Image statType{this, "statType"};
    Label statValue{this, "statValue"};

    Callback<int> onTapped;
    int index = 0;
};

} // namespace velmor
