#pragma once

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vector2.h"
#include "engine/Widgets.h"
#include "engine/core/Routine.h"
#include "state/models/fight/FightScriptArmyForceParams.h"

#include <map>
#include <vector>

namespace velmor {

class CombatTurnPack;
class HeroModel;
class IndexModel;
class PackTroopParams;
template <class T>
class SyncArrayObject;

/// One hero's tile: portrait, the troop's own bar, power and soldier icon.
class BattleHero final : public Controller {
public:
    void Init(const HeroModel* hero, const PackTroopParams& troop, Color hpColor, bool enterBattle);
    void ShowDetail() const;
    void TakeDmg(int soldiers);

private:
    Image heroImage{this, "heroImage"};
    Slider sliderHP{this, "sliderHP"};
    Node hpBar{this, "sliderHP"};
    Label heroPower{this, "heroPower"};
    Image soldierType{this, "soldierType"};
    Node details{this, "details"};
    int deploySoldiers = 0;
};

/// The banner of a tactic or a shout. Its clip tells when the text is up and when it has gone.
class BattleHeroEffect final : public Controller {
public:
    void Play(const Sprite& heroTexture, std::string_view text);

    bool IsTextShown = false;
    bool IsEffectEnd = false;

private:
    void OnCreate() override;

    Image heroImage{this, "heroImage"};
    Label heroText{this, "heroText"};
    Animator animator{this};
};

/// One side of a battle: its hero in front, the queue behind, the side's soldiers, effects and banner.
class BattlePlayer final : public Controller {
public:
    void Setup(const IndexModel& playerInfo, const SyncArrayObject<HeroModel>& heroes,
               const FightScriptArmyForceParams& forces, int lastDefId, Color hpColor, const Sprite& hpSprite);

    /// Null when the troop in front has no hero among the side's.
    Ref<HeroModel> GetActiveHero() const;
    int ActiveTroopId() const { return activeTroopId; }

    void PlayHeroEffect(const Sprite& hero, std::string_view text);
    void HideHeroEffect() const;
    bool IsEffectTextShown() const { return effectHero->IsTextShown; }
    bool IsEffectEnd() const { return effectHero->IsEffectEnd; }

    void TakeEffect(int cpId, int heroId, bool up);
    void TakeDamage(int soldiers);
    void TakeDamageAll(const CombatTurnPack& combatTurn);

    /// One swap for each troop passed over.
    Routine NextHeroEnterBattle(int nextTroopId);
    bool WaitingNextHeroEnterBattle = false;

private:
    bool IsFielded(int slot) const;
    int64_t Weighted(int slot, int soldiers) const;
    void ShowTotals();
    void Lose(int slot, int soldiers);
    /// Puts the tiles where the layout's row of the queue begins.
    void Arrange();
    Routine SwapOnce();

    Label playerName{this, "playerName"};
    Slider totalHP{this, "totalHP"};
    Image hpBar{this, "hpBar"};
    Template<Image> effectTemplate{this, "effectTemplate"};
    Child<BattleHero> activeHero{this, "activeHero"};
    List<BattleHero> remainHeroes{this, "remainHeroes"};
    Label allSoldiers{this, "allSoldiers"};
    Child<BattleHeroEffect> effectHero{this, "effectHero"};
    const int leftOrRight = Property<int>("leftOrRight");

    const SyncArrayObject<HeroModel>* heroes = nullptr;
    Ref<FightScriptArmyForceParams> forces = MakeRef<FightScriptArmyForceParams>();
    int lastHeroId = 0;
    int activeTroopId = 0;
    int nextHeroIdx = 0;
    int64_t totalSoldiers = 0;
    int64_t remainSoldiers = 0;
    Color hpColor;
    /// The tile in front, and where it stands.
    BattleHero* front = nullptr;
    Vector2 frontAt;
    /// The queue tiles that were filled, in order.
    std::vector<BattleHero*> queue;
    std::vector<int> queueSlots;
    std::map<int, std::vector<Node>> takenEffects;
};

} // namespace velmor
