#pragma once

#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncModel.h"
#include "state/models/fight/FightScriptArmyForceParams.h"
#include "state/models/fight/RoundScript.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/rewards/GiftPack.h"

namespace velmor {

/// A battle as the server computed it for one player, the viewer. The attacker is always drawn on the left.
class FightingScript : public SyncModel {
public:
    static constexpr int NoSlot = -1;

    FightingScript();

    Field<IndexModel> AttakerInfo{this, 1};
    Field<IndexModel> DefenderInfo{this, 2};
    Field<SyncArrayObject<HeroModel>> AtkHeroes{this, 3};
    Field<SyncArrayObject<HeroModel>> DefHeroes{this, 4};
    Field<FightScriptArmyForceParams> AtkForces{this, 5};
    Field<FightScriptArmyForceParams> DefForces{this, 6};
    /// The attacker won.
    Field<bool> IsWin{this, 7};
    /// The viewer is the attacker.
    Field<bool> IsAttacker{this, 8};
    Field<int> MapId{this, 9};
    Field<SyncArrayObject<RoundScript>> Rounds{this, 10};
    Field<GiftPack> Reward{this, 11};
    Field<int> Id{this, 12};
    Field<int> NumDefenderBases{this, 14};
    Field<int> AtkNhietHuyet{this, 15};
    Field<int> DefNhietHuyet{this, 16};
    Field<int> AtkStrength{this, 17};
    Field<int> DefStrength{this, 18};
    /// Below 1 the battle has no season.
    Field<int> Season{this, 19};
    Field<int> AtkVipLevel{this, 20};
    Field<int> DefVipLevel{this, 21};

    bool ViewerWon() const { return IsWin() == IsAttacker(); }
    bool ViewerActs(const CombatTurnPack& turn) const { return turn.IsAttacker() == IsAttacker(); }

    /// A viewer who attacked and lost never saw the troops behind this slot. `NoSlot` when all are revealed.
    int LastRevealedDefenderSlot() const;
};

} // namespace velmor
