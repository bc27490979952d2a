/*
 * Fills the battle report dialog from a FightingScript: the result, the spoils, both sides troop
 * by troop, and the log. BattleReportUI::Show keeps the script, sets the header and rewards, and
 * has the left BattleReportPlayer show the attacker and the right one the defender. Each of them
 * rebuilds its cells along with a list of heroes, and a cell's Index points into that list. Show
 * then wires the cell buttons, so that a click reaches ShowHeroInfo, which looks the hero up by
 * that index.
 */
#include "features/battle/playback/BattleReportUI.h"

#include "base/Format.h"
#include "data/lookups/Glory.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/RichText.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "features/battle/playback/ScriptCheck.h"
#include "features/heroes/detail/OpenHeroDetail.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/rewards/GiftPack.h"
#include "state/rules/battle/CombatText.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/rewards/GiftResourceCell.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

#include <algorithm>

namespace velmor {

namespace {

/// The kingdom that holds the camps: its reports take nothing home.
constexpr int CampKingdom = 6;

// Weight of one soldier of this type in a side's totals. A type missing from the table counts as
// 1, so its troop still adds to the sums.
int UnitOf(int soldierType)
{
    const SoldierInfo* soldier = SoldierInfo::Find(soldierType);
    return soldier ? soldier->Unit : 1;
}

// A troop needs a hero, a soldier type and at least one soldier to get a hero cell; a slot with a
// hero but nobody deployed is treated as an empty base.
bool IsFielded(const FightScriptPackTroopParams& troop)
{
    return troop.HeroId() > 0 && troop.SoldierId() > 0 && troop.DeployedNumber() > 0;
}

Ref<HeroModel> FindHero(const SyncArrayObject<HeroModel>& heroes, int heroId)
{
    return heroes.Find([heroId](const HeroModel& hero) { return hero.Id() == heroId; });
}

// Hero id of the troop in slot lastDefId, or 0 when the slot is negative or absent. The loops in
// ShowReport compare only troops with ids above zero, so 0 never ends them early.
int LastHeroOf(const FightScriptArmyForceParams& forces, int lastDefId)
{
    return lastDefId >= 0 && forces.Contains(lastDefId) ? forces.GetTroop(lastDefId)->HeroId() : 0;
}

/// The log, round by round, up to the first turn that cannot be read.
std::string LogOf(const FightingScript& script)
{
    // The counter runs across rounds, so the limit can fall in the middle of one. With rounds of 3
    // and 4 turns and a reach of 5, the log has three lines, a blank one, then two more.
    const ScriptReach reach = CheckScript(script);
    Random& random = Services::Current().Random();
    std::string log;
    int counted = 0;
    const auto& rounds = script.Rounds().OriginalValues();
    for (int round = 0; round < std::ssize(rounds) && counted < reach.Turns; ++round) {
        for (int turn = 0; turn < rounds[static_cast<size_t>(round)]->Turns().Count() && counted < reach.Turns;
             ++turn, ++counted)
            log += DataHelper::CombatTurnText(script, round, turn, random) + "\n";
        log += "\n";
    }
    return log;
}

} // namespace

VELMOR_CONTROLLER(BattleReportHeroCell);
VELMOR_CONTROLLER(BattleReportPlayer);
VELMOR_CONTROLLER(BattleReportUI);

// A negative exp hides the experience label, while 0 shows a gain of zero. A null hero still gets
// a cell: its name comes from the table by id, or falls back to the unknown mark, and its power
// reads as zero.
void BattleReportHeroCell::Show(int idx, const HeroModel* hero, const FightScriptPackTroopParams& troop, int exp)
{
    Index = idx;
    objContent.SetActive(true);
    objEmpty.SetActive(false);
    objNoInfo.SetActive(false);
    if (hero) {
        heroDetail->ShowHero(*hero);
        UIHelper::SetHeroName(heroName, *hero, false);
    } else if (const HeroInfo* info = HeroInfo::Find(troop.HeroId())) {
        UIHelper::SetHeroName(heroName, *info);
    } else {
        heroName.SetText(UIHelper::UnknownMark);
    }
    // A script's power below zero reads as none.
    heroPower.SetText(StringHelper::FormatNumberDecimal(hero ? std::max(hero->Power(), 0) : 0));
    const ChienPhapInfo* tactic = ChienPhapInfo::Find(troop.ChienPhapId());
    tacticsName.SetText(tactic ? tactic->Name : "");
    heroTactics.SetSprite(tactic ? UIHelper::GetChienPhapIcon(tactic->id) : Sprite());
    soldierType.SetSprite(UIHelper::GetSoldierIcon(troop.SoldierId()));
    const std::string lost = StringHelper::FormatNumber(int64_t{troop.DeployedNumber()} - troop.RemainNumber());
    soldierNum.SetText(Format("{0}{1}", StringHelper::FormatNumber(troop.DeployedNumber()),
                              UIHelper::Colored(Format("({0})", lost), TextColor::Losses)));
    soldierLevel.SetText(Format(TextFormat::LevelNote, troop.SoldierLevel()));
    soldierDMG.Parent().SetActive(troop.SoldierDMG() > 0);
    soldierDMG.SetText(Format("{0}", troop.SoldierDMG()));
    soldierHP.Parent().SetActive(troop.SoldierHP() > 0);
    soldierHP.SetText(Format("{0}", troop.SoldierHP()));
    successfulTactics.SetActive(troop.IsTacticsSuccessful());
    failedTactics.SetActive(!troop.IsTacticsSuccessful());
    bonusExp.SetActive(exp >= 0);
    if (exp >= 0)
        bonusExp.SetText(Format(TextFormat::ExpGain, StringHelper::FormatNumber(exp)));
}

// Index goes back to -1 so that a click on this cell is turned away by the range check in
// ShowHeroInfo.
void BattleReportHeroCell::ShowEmpty()
{
    Index = -1;
    objContent.SetActive(false);
    objEmpty.SetActive(true);
    objNoInfo.SetActive(false);
}

void BattleReportHeroCell::ShowNoInfo()
{
    Index = -1;
    objContent.SetActive(false);
    objEmpty.SetActive(false);
    objNoInfo.SetActive(true);
}

// Goes over the forces twice, first for the totals and then for the cells, and treats the hero in
// slot lastDefId as the last one revealed. isDefender here is this side's own layout property, not
// the viewer's role.
void BattleReportPlayer::ShowReport(const IndexModel& info, const FightScriptArmyForceParams& forcesData,
                                    const SyncArrayObject<HeroModel>& heroes, int morale, int strength, int vipLevel,
                                    int lastDefId, const ExpRewards* expRewards)
{
    const bool ownSide = info.UserId() == PlayerSession::Current().Client().IndexModel().UserId();
    leftImage.SetSprite(UIHelper::GetHeroIcon(info.Warlord()));
    const int glory = DataHelper::GloryLevel(info.Glory());
    const WarlordTitleInfo* title = WarlordTitleInfo::Find(glory);
    leftName.SetText(
        Format("{0}\n({1})\n{2}", UIHelper::FixStringName(info.RoleId()), RichText::Escape(info.UserId()),
               UIHelper::Colored(Format("<b>{0} ({1})</b>", title ? title->Name : "", glory), TextColor::Title)));
    leftVipLevel.SetText(vipLevel > 0 ? Format(TextFormat::VipOfPlayer, vipLevel) : std::string(TextFormat::NoVip));

    const int lastHeroId = LastHeroOf(forcesData, lastDefId);
    int64_t total = 0, lost = 0;
    int troops = 0, tactics = 0;
    for (const auto& [slot, troop] : forcesData) {
        if (troop->HeroId() < 1)
            continue;
        const int unit = UnitOf(troop->SoldierId());
        total += int64_t{troop->DeployedNumber()} * unit;
        lost += (int64_t{troop->DeployedNumber()} - troop->RemainNumber()) * unit;
        ++troops;
        tactics += troop->IsTacticsSuccessful();
        // Checked after adding, so the last hero's own troop is part of the totals and those
        // behind him are left out, even in the defender's own view.
        if (troop->HeroId() == lastHeroId)
            break;
    }
    // Whole percent, rounded down: 250 lost of 1200 gives 20. The test for a total above zero
    // keeps an army without soldiers from dividing by zero.
    leftSoldierReport.SetText(TextData::getClientText(Text::ReportSoldierLosses, total > 0 ? lost * 100 / total : 0,
                                                      StringHelper::FormatNumber(lost),
                                                      StringHelper::FormatNumber(total)));
    leftTacticsReport.SetText(TextData::getClientText(Text::ReportTacticsSucceeded, tactics, troops));
    leftMorale.SetText(strength == 0 ? TextData::getClientText(Text::ReportMorale, morale)
                                     : TextData::getClientText(Text::ReportMoraleStrength, morale, strength));

    leftCellTemplate.Resize(0);
    cellHeroes.clear();
    int pendingEmpty = 0;
    bool stopped = false;
    for (int slot = 0; slot < FightScriptArmyForceParams::MAX_TROOPS_SIZE && forcesData.Contains(slot); ++slot) {
        const auto troop = forcesData.GetTroop(slot);
        if (stopped) {
            leftCellTemplate.Add().ShowNoInfo();
            continue;
        }
        // Empty bases are held back and drawn only when a fielded troop follows, so the row does
        // not end in empties. Fielded, empty, empty, fielded, empty gives four cells.
        if (!IsFielded(*troop)) {
            ++pendingEmpty;
            continue;
        }
        for (; pendingEmpty > 0; --pendingEmpty)
            leftCellTemplate.Add().ShowEmpty();
        // A hero whom the tables do not know is shown as unknown and opens nothing.
        Ref<HeroModel> hero = FindHero(heroes, troop->HeroId());
        if (hero && !hero->IsReadable())
            hero = nullptr;
        const int exp =
            expRewards && expRewards->Contains(troop->HeroId()) ? expRewards->At(troop->HeroId())->GainExp() : -1;
        // The index is the list's size before the hero is pushed, so it counts heroes and not
        // slots: known, unknown, known gives 0, -1 and 1. The push must stay after this line.
        leftCellTemplate.Add().Show(hero ? static_cast<int>(cellHeroes.size()) : -1, hero.Get(), *troop, exp);
        if (hero)
            cellHeroes.push_back(hero);
        // Later slots become cells without information, except for a defender looking at his own
        // army, who sees it whole.
        stopped = troop->HeroId() == lastHeroId && !(ownSide && isDefender);
    }
}

void BattleReportUI::Show(bool isDefender, Ref<FightingScript> fightingScript, bool isRevenged, Callback<> revenge)
{
    script = std::move(fightingScript);
    onRevenge = std::move(revenge);
    iconSeason.SetActive(script->Season() >= 1);
    if (script->Season() >= 1)
        iconSeason.SetSprite(VelmorAssets::GetSeasonIcon(script->Season()));
    objBtnRevenge.SetActive(isDefender && isRevenged && onRevenge);

    // IsWin speaks for the attacker, so the defender's result is its opposite: an attacker's win
    // gives the defender the text for a lost defence, in the losing colour.
    const bool attackerWon = script->IsWin();
    const bool viewerWon = isDefender ? !attackerWon : attackerWon;
    const Text result = isDefender ? (attackerWon ? Text::ReportDefenceLost : Text::ReportDefenceHeld)
                                   : (attackerWon ? Text::ReportAttackWon : Text::ReportAttackLost);
    reportResult.SetText(TextData::getClientText(result));
    reportResult.SetColor(viewerWon ? colorWin : colorLose);
    rewardsResult.SetText(TextData::getClientText(isDefender ? Text::ReportSpoilsTaken : Text::ReportSpoilsWon));
    rewardsResult.SetColor(isDefender ? colorLose : colorWin);
    if (isDefender)
        reportType.SetSprite(Services::Current().Resources().FindSprite(sprShield));
    GetNode().SetProperty("defender", isDefender);

    // Spoils need a win for the attacker, a target outside the camps' kingdom and a reward with
    // something in it. Old resource cells are cleared even when no new ones follow.
    const GiftPack& reward = script->Reward();
    const bool hasRewards = attackerWon && script->DefenderInfo().KingdomId() != CampKingdom && !reward.IsEmpty();
    rectRewards.SetActive(hasRewards);
    sampleResource.Resize(0);
    if (hasRewards) {
        for (const auto& [key, resource] : reward.Resources())
            sampleResource.Add().Show(resource->Type(), resource->Quantity(), true);
    }

    // Experience belongs to the viewer's side, so the updates go to one side and null to the
    // other. A local is enough, as ShowReport reads it only during the call.
    const auto updates = reward.GetUpdateHeroes();
    leftPlayer->ShowReport(script->AttakerInfo(), script->AtkForces(), script->AtkHeroes(), script->AtkNhietHuyet(),
                           script->AtkStrength(), script->AtkVipLevel(), FightingScript::NoSlot,
                           isDefender ? nullptr : &updates);
    rightPlayer->ShowReport(script->DefenderInfo(), script->DefForces(), script->DefHeroes(), script->DefNhietHuyet(),
                            script->DefStrength(), script->DefVipLevel(), script->LastRevealedDefenderSlot(),
                            isDefender ? &updates : nullptr);
    // Must follow both ShowReport calls, since they drop the old cells and build the ones captured
    // here.
    for (const bool left : {true, false}) {
        BattleReportPlayer& side = left ? *leftPlayer : *rightPlayer;
        for (BattleReportHeroCell& cell : side.leftCellTemplate)
            cell.buttonHero.OnClick().Set(Owned([this, &cell, left] { ShowHeroInfo(cell, left); }));
    }
    scriptDetail.SetText(LogOf(*script));
}

// The callback is copied to a local because Release may end this dialog, and its member with it,
// before the call is made.
void BattleReportUI::Revenge()
{
    if (!onRevenge)
        return;
    const Callback<> revenge = onRevenge;
    Release();
    revenge();
}

void BattleReportUI::ShowHeroInfo(const BattleReportHeroCell& cell, bool left) const
{
    const BattleReportPlayer& side = left ? *leftPlayer : *rightPlayer;
    const std::vector<Ref<HeroModel>> heroes = side.Heroes();
    if (cell.Index < 0 || cell.Index >= std::ssize(heroes))
        return;
    const IndexModel& info = left ? script->AttakerInfo() : script->DefenderInfo();
    // Shown as the castle of a hero without a post.
    std::string castle = RichText::Escape(info.UserId());
    // A camp keeps the escaped user id as its castle; elsewhere the kingdom's capital is named, or
    // nothing when the tables lack the kingdom or its capital.
    if (info.KingdomId() != CampKingdom) {
        const KingdomInfo* kingdom = KingdomInfo::Find(info.KingdomId());
        const CastleInfo* capital = kingdom ? CastleInfo::Find(kingdom->Capital) : nullptr;
        castle = capital ? capital->Name : "";
    }
    HeroDetailOpening opening;
    opening.List = heroes;
    opening.Index = cell.Index;
    opening.Glory = info.Glory();
    opening.PeakGloryLevel = DataHelper::GloryLevel(info.Glory());
    opening.Castle = castle;
    opening.ViewOnly = true;
    OpenHeroDetail(std::move(opening));
}

void OpenBattleReport(bool isDefender, Ref<FightingScript> script, bool isRevenged, Callback<> onClose,
                      Callback<> onRevenge)
{
    OpenDialog<BattleReportUI>(
        "UI/BattleReportUI", GameUI::Instance().Owned([isDefender, script, isRevenged, onRevenge](BattleReportUI& ui) {
            ui.Show(isDefender, script, isRevenged, onRevenge);
        }),
        std::move(onClose));
}

} // namespace velmor
