#pragma once

#include "engine/Widgets.h"
#include "features/home/map/HomeMap.h"
#include "features/home/screen/HomeEventIcons.h"
#include "features/home/screen/HomeMenu.h"
#include "features/home/screen/HomeOffers.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIController.h"

#include <array>
#include <vector>

namespace velmor {

/// The world map under a frame of bars, badges and buttons. It only reads the player's state.
class HomeUI final : public UIController {
public:
    HomeMap& Map() const { return *map; }
    HomeMenu& Menu() const { return *menu; }

    void OnUIStart() override;
    void OnUIActive() override;
    void OnUIDeactive() override { wasCovered = true; }
    void OnUIRefresh() override;

private:
    void UpdateNotify();
    void RefreshUI();
    std::vector<Rect> Covers() const;
    void PlaceNamesWhenMoved();

    Child<HomeMap> map{this, "map"};
    Child<HomeMenu> menu{this, "menu"};
    List<HomePanel> panels{this, "panels"};
    Node playerCard{this, "playerCard"};
    Node resourceBars{this, "resourceBars"};
    Child<HomeOffers> offers{this, "offers"};
    Child<HomeEventIcons> eventIcons{this, "eventIcons"};
    Node notices{this, "notices"};
    Node quests{this, "quests"};
    Node chatPreview{this, "chatPreview"};
    ChangeWatch second;
    bool wasCovered = false;
    /// The map's view, the screen's shape and the sizes of the rows over it when the names were last placed.
    std::array<Vector2, 4> namesPlacedFor{};
};

} // namespace velmor
