#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"

namespace velmor {

class HeroDetailCell;
class HeroModel;

/// One base of a battle map, with the troop that stands there.
class FightingBase final : public Controller {
public:
    FightingBase();

    int BaseId() const { return baseId; }
    void ShowBase(const Ref<HeroModel>& hero, int chienPhapId, int soldierId, int deployedNumber, bool isEnemy);
    void ShowLocked();

    /// The player tapped the base.
    Callback<> OnTap;

private:
    void Tap() { OnTap(); }

    const int baseId = Property<int>("baseId");
    const int campType = Property<int>("campType");
    Button buttonBase{this, "", &FightingBase::Tap};
    Node objContent{this, "objContent"};
    Node objLocked{this, "objLocked"};
    Image baseIcon{this, "baseIcon"};
    Child<HeroDetailCell> heroDetail;
    Label heroName{this, "heroName"};
    Image chienphap{this, "chienphap"};
    Image soldierType{this, "soldierType"};
    Label soldiers{this, "soldiers"};
};

} // namespace velmor
