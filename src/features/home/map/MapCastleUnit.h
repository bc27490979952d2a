#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/DeferredPart.h"

#include <optional>

namespace velmor {

class CastleModel;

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
    /// Where the castle's name is drawn, when it is.
    std::optional<Rect> NameRect() const;

private:
    void Reveal() const;
    void Unlock() const;

    const int id = Property<int>("castleType");
    Button button{this};
    Label castleName{this, "castleName"};
    Image bonusResource{this, "bonusResource"};
    Image castleFlag{this, "castleFlag"};
    DeferredPart<Node> objFighting{this, "fightingPart"};
    mutable DeferredPart<Node> objBuilding{this, "buildingPart"};
    Ref<CastleModel> castle;
};

} // namespace velmor
