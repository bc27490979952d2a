#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroDetailCell.h"

namespace velmor {

class FightingScript;
class FightScriptArmyForceParams;
class FightScriptPackTroopParams;
class GiftResourceCell;
class HeroModel;
class IndexModel;
class UpdateHeroCell;
template <class T>
class SyncArrayObject;

/// One troop of a side: its hero, tactic, soldiers and losses; or an empty base, or a troop never reached.
class BattleReportHeroCell final : public Controller {
public:
    void Show(int idx, const HeroModel* hero, const FightScriptPackTroopParams& troop, int exp);
    void ShowEmpty();
    void ShowNoInfo();

    /// Among the side's hero cells; -1 for an empty cell or one without information.
    int Index = -1;
    Button buttonHero{this, "buttonHero"};

private:
    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label heroName{this, "heroName"};
    Label heroPower{this, "heroPower"};
    Label tacticsName{this, "tacticsName"};
    Label soldierNum{this, "soldierNum"};
    Label soldierLevel{this, "soldierLevel"};
    Label soldierDMG{this, "soldierDMG"};
    Label soldierHP{this, "soldierHP"};
    Label bonusExp{this, "bonusExp"};
    Image heroTactics{this, "heroTactics"};
    Image soldierType{this, "soldierType"};
    Node successfulTactics{this, "successfulTactics"};
    Node failedTactics{this, "failedTactics"};
    Node objContent{this, "objContent"};
    Node objEmpty{this, "objEmpty"};
    Node objNoInfo{this, "objNoInfo"};
};

/// One side of a report: the player, its totals, and a cell for each base up to the last one drawn.
class BattleReportPlayer final : public Controller {
public:
    using ExpRewards = OrderedMap<int, Ref<UpdateHeroCell>>;

    void ShowReport(const IndexModel& info, const FightScriptArmyForceParams& forcesData,
                    const SyncArrayObject<HeroModel>& heroes, int morale, int strength, int vipLevel, int lastDefId,
                    const ExpRewards* expRewards);
    /// The heroes in the order of the cells' indices.
    std::vector<Ref<HeroModel>> Heroes() const { return cellHeroes; }
    Template<BattleReportHeroCell> leftCellTemplate{this, "leftCellTemplate"};

private:
    Image leftImage{this, "leftImage"};
    Label leftName{this, "leftName"};
    Label leftSoldierReport{this, "leftSoldierReport"};
    Label leftTacticsReport{this, "leftTacticsReport"};
    Label leftMorale{this, "leftMorale"};
    Label leftVipLevel{this, "leftVipLevel"};
    const bool isDefender = Property<bool>("isDefender");
    std::vector<Ref<HeroModel>> cellHeroes;
};

/// The written report of a battle: the result, what was taken, both sides troop by troop, and the whole log.
class BattleReportUI final : public DialogController {
public:
    /// `onRevenge` is offered only to a defender while revenge is open.
    void Show(bool isDefender, Ref<FightingScript> fightingScript, bool isRevenged, Callback<> onRevenge);
    void Revenge();

private:
    void ShowHeroInfo(const BattleReportHeroCell& cell, bool left) const;

    Label reportResult{this, "reportResult"};
    Label rewardsResult{this, "rewardsResult"};
    const Color colorWin = Property<Color>("colorWin");
    const Color colorLose = Property<Color>("colorLose");
    const std::string sprShield = Property<std::string>("sprShield");
    Image reportType{this, "reportType"};
    Child<BattleReportPlayer> leftPlayer{this, "leftPlayer"};
    Child<BattleReportPlayer> rightPlayer{this, "rightPlayer"};
    Node rectRewards{this, "rectRewards"};
    Label scriptDetail{this, "scriptDetail"};
    Image iconSeason{this, "iconSeason"};
    Template<GiftResourceCell> sampleResource{this, "sampleResource"};
    Button objBtnRevenge{this, "objBtnRevenge", &BattleReportUI::Revenge};

    Ref<FightingScript> script;
    Callback<> onRevenge;
};

} // namespace velmor
