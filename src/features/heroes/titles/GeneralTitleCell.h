#pragma once

#include "engine/Widgets.h"
#include "ui_common/heroes/HeroDetailCell.h"

namespace velmor {

class HeroModel;

/// One general's title of the titles screen: its holder, nobody, or locked until its research.
class GeneralTitleCell final : public Controller {
public:
    const int TitleId = Property<int>("titleId");
    /// The research that grants the title.
    const int ResearchId = Property<int>("researchId");

    void Show(bool active, const HeroModel* hero) const;
    Signal<>& OnClick() const { return button.OnClick(); }

private:
    void OnCreate() override;

    Button button{this};
    Label titleName{this, "titleName"};
    Node objNone{this, "objNone"};
    Child<HeroDetailCell> heroDetailCell{this, "heroDetailCell"};
    Label heroName{this, "heroName"};
    Node objLocked{this, "objLocked"};
};

} // namespace velmor
