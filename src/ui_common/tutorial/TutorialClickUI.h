#pragma once

#include "engine/Widgets.h"

#include <vector>

namespace velmor {

/// What a screen's layout offers the tutorials and the guide to point at. It only holds the layout's references.
class TutorialClickUI final : public Controller {
public:
    std::vector<Node> LastSiblingRects() const { return Items("lastSiblingRects"); }
    std::vector<Node> RegionRects() const { return Items("regionRects"); }
    /// Each of these is null when the layout leaves it unset.
    Node HeroSelectList() const { return GetNode().FindNode("heroSelectList"); }
    int OffsetHero() const { return Property<int>("offsetHero"); }
    Node Slider() const { return GetNode().FindNode("slider"); }
    Node QuestMain() const { return GetNode().FindNode("questMain"); }
    Node GridEquipment() const { return GetNode().FindNode("gridEquipment"); }
    /// At kingdom id - 1: the id of a cell that the screen makes at run time (see `FindMadeCell`).
    std::vector<int> KingdomMainSoldierResearchCells() const
    {
        return Property<std::vector<int>>("kingdomMainSoldierResearchCells");
    }
    /// At kingdom id - 1.
    std::vector<Node> KingdomRecruitMainSoldiers() const { return Items("kingdomRecruitMainSoldiers"); }

private:
    // Read when asked, so that the lists see the items that are there now.
    std::vector<Node> Items(const char* list) const;
};

/// The screen's click targets: on its root or anywhere below it. Null when the screen has none.
Weak<TutorialClickUI> FindTutorialClickUI(const Node& screen);

/// The cell of `screen` that carries `tutorialCellId` = `cellId`: one that the screen makes at run time, and that
/// a layout cannot name. Null while it is not made.
Node FindMadeCell(const Node& screen, int cellId);

} // namespace velmor
