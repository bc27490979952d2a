#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/DeferredPart.h"

#include <optional>
#include <span>

namespace velmor {

class CastleModel;

/// Whether two screen rectangles share any area.
inline bool Overlap(const Rect& a, const Rect& b)
{
    return a.origin.x < b.origin.x + b.size.x && b.origin.x < a.origin.x + a.size.x &&
           a.origin.y < b.origin.y + b.size.y && b.origin.y < a.origin.y + a.size.y;
}

/// One castle's place on the world map. It lies grey under clouds until the player holds it or may attack it.
class MapCastleUnit final : public Controller {
public:
    /// The castle type that stands here.
    int Id() const { return id; }
    bool Occupied() const { return static_cast<bool>(castle); }

    void ShowLocked();
    void ShowOccupiedCastle(Ref<CastleModel> owned, bool isMain, int kingdomId);
    void ShowInProgressCastle(int winCount);
    /// The citadel takes taps once the siege is open to the player: they lead to its registration.
    void ShowCoLoaUnlocked() const
    {
        Reveal();
        button.SetInteractable(true);
    }
    /// Shows the scaffolding while a building of the castle is being upgraded.
    void RefreshBuilding(int64_t now) const;
    void UpdateNameColor(bool occupied) const;

    Signal<>& OnClick() const { return button.OnClick(); }
    /// Moves the name plate to the first spot by the castle, not cut by the `view`'s edge, that none of the `covers`
    /// hides, above it or sideways within its width; under it where every spot is hidden. The castle and its tap area
    /// stay.
    void PlaceName(std::span<const Rect> covers, const Rect& view);
    /// How far from its place under the castle the plate clears every cover; none when no spot does.
    std::optional<Vector2> ClearSpot(std::span<const Rect> covers, const Rect& view) const;

private:
    void Reveal() const;
    void Unlock() const;

    const int id = Property<int>("castleType");
    Button button{this};
    Label castleName{this, "castleName"};
    Node namePlate{this, "namePlate"};
    Image bonusResource{this, "bonusResource"};
    Image castleFlag{this, "castleFlag"};
    DeferredPart<Node> objFighting{this, "fightingPart"};
    mutable DeferredPart<Node> objBuilding{this, "buildingPart"};
    Ref<CastleModel> castle;
    Vector2 plateShift;
};

} // namespace velmor
