/*
 * Declares a page that holds the slots as a child and otherwise consists of buttons opening other
 * screens. It keeps no research state of its own.
 */
#pragma once

#include "features/home/buildings/BuildingPage.h"
#include "features/home/research/ResearchSlots.h"

namespace velmor {

/// The academy's page. Research belongs to the player, so every castle's academy shows the same slots.
class ResearchUI final : public BuildingPage {
public:
    ResearchUI();

    void Refresh() override;
    // Polls the slots, so it has to keep being called for their countdowns to move.
    void OnRefreshUI(UIController& controller) override;

private:
    void ShowInfoDetail();
    void OnManagement();
    void OnArmy();
    void OnTrangBi();
    void OnHero();
    void OnFactory();

    Child<ResearchSlots> researchSlots{this, "researchSlots"};
    Button buttonTimeDetail{this, "buttonTimeDetail", &ResearchUI::ShowInfoDetail};
    // Opens the tree without naming a tab; the four buttons below each name one.
    Button buttonManagement{this, "buttonManagement", &ResearchUI::OnManagement};
    Button buttonArmy{this, "buttonArmy", &ResearchUI::OnArmy};
    Button buttonEquipment{this, "buttonEquipment", &ResearchUI::OnTrangBi};
    Button buttonHero{this, "buttonHero", &ResearchUI::OnHero};
    Button buttonFactory{this, "buttonFactory", &ResearchUI::OnFactory};
};

} // namespace velmor
