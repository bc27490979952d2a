#pragma once

#include "engine/Widgets.h"
#include "features/home/map/MapCastleUnit.h"
#include "features/home/screen/HomePanel.h"
#include "framework/ui/ChangeWatch.h"

#include <span>

namespace velmor {

/// The realm, larger than the screen, with one unit for each castle type.
class HomeMap final : public HomePanel {
public:
    void Redraw() override;
    void RefreshChanged() override;
    void Tick() override;

    void FocusCastle(const MapCastleUnit& unit) const;
    /// Near the castle, with no castle's name under any of the `covers` and as few moved off their places as may be,
    /// where the map allows, and no more castles under the `panels` than when it is centred.
    void FocusCastleClearOf(const MapCastleUnit& unit, std::span<const Rect> covers,
                            std::span<const Rect> panels) const;
    /// Moves each castle's name to a spot by it that none of the `covers` hides.
    void PlaceNames(std::span<const Rect> covers) const;
    /// Where the map's content stands on the screen: it moves with every scroll and every change of scale.
    Vector2 ContentOrigin() const;
    void ScrollTo(Vector2 scrollValue) const { scrollRect.SetNormalizedPosition(scrollValue); }

    MapCastleUnit& CapitalUnit() const;
    /// The two castles that a new player is led to conquer.
    MapCastleUnit& TutorialUnit() const;
    MapCastleUnit& TutorialUnit2() const;
    /// Null when the tables or the map lack that castle.
    MapCastleUnit* FindUnitOfCastle(int castleId) const;

    /// Gets the tapped unit and the map's scroll position.
    Callback<const MapCastleUnit&, Vector2> OnSelectCastleUnit;

private:
    void OnCreate() override;
    void RefreshMap();
    void RefreshCoLoaCastle();
    void SelectCastle(const MapCastleUnit& unit) const;
    MapCastleUnit& UnitOfType(int castleType) const;
    MapCastleUnit& UnitOfCastle(int castleId) const;
    /// The names that no spot by their castle clears of the `covers`, by far the weightiest, and those moved off their
    /// place.
    int MisplacedNames(std::span<const Rect> covers) const;
    int CoveredCastles(std::span<const Rect> panels) const;

    ScrollView scrollRect{this};
    List<MapCastleUnit> listCastles{this, "backgroundWorld"};
    Image ownerCoLoaGuild{this, "ownerCoLoaGuild"};
    ChangeWatch versionMap;
};

} // namespace velmor
