/*
 * Edits the troop of one base in place. ShowSetup binds the page to a troop, its terrain and the
 * soldiers left for this base, and must run before a hero, type or tactic is set, since those
 * steps use all three without a check. ShowAssignHero, SelectSoldier and SelectTactic write to the
 * troop first and then redraw the page. Numbers entered in the picker reach the same troop through
 * OnChanged, so there is no separate save step here.
 */
#include "features/battle/forces/FightingBasePageUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/battle/MapInfo.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/text/TextData.h"
#include "features/battle/forces/FightingSelectHeroTacticsUI.h"
#include "features/battle/forces/FightingSelectSoldierUI.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/battle/Forces.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/widgets/AmountPicker.h"

#include <algorithm>

namespace velmor {
namespace {

using TextData::getClientText;

/// The tactic list that a hero of this kind uses: 1 leads with tactics, any other with stratagems.
const PackChienPhap& TacticsOfKind(const HeroModel& hero, int kind)
{
    return kind == 1 ? hero.ChienPhap() : hero.MuuLuoc();
}

std::int64_t Capacity(const Ref<HeroModel>& hero, int type)
{
    return hero ? DataHelper::TroopCapacity(*hero, type) : 0;
}

} // namespace

VELMOR_CONTROLLER(FightingBasePageUI);

FightingBasePageUI::FightingBasePageUI() : heroExecute(this, "heroExecute"), inputSoldiers(this, "inputSoldiers") {}

void FightingBasePageUI::OnCreate()
{
    inputSoldiers->OnChanged.Add(Owned([this](std::int64_t number) {
        // The picker is hooked up before ShowSetup has bound a troop, so a change that early is
        // dropped.
        if (troopData)
            troopData->SetDeployedNumber(static_cast<int>(number));
    }));
}

void FightingBasePageUI::ShowSetup(int mapId, int baseId, const std::vector<Ref<HeroModel>>& listHeroes,
                                   const SoldierPool& totalSoldiers, const ArmyForceParams& forces)
{
    baseName.SetText(getClientText(Text::BaseNumber) + ToString(baseId + 1));
    troopData = forces.GetTroop(baseId);
    // A hero id that is not in the list leaves the page without a hero, and ShowAssignHero then
    // clears the id in the troop too.
    const auto found = std::ranges::find_if(
        listHeroes, [this](const Ref<HeroModel>& candidate) { return candidate->Id() == troopData->HeroId(); });
    const Ref<HeroModel> shown = found != listHeroes.end() ? *found : nullptr;
    // ShowAssignHero at the end reads both the pool and the terrain, so they have to be in place
    // before it runs.
    pool = DataHelper::PoolForBase(totalSoldiers, forces, baseId);

    terrainInfo = &TerrainInfo::Get(MapInfo::Get(mapId).Terrains.at(static_cast<std::size_t>(baseId)));
    terrain.SetSprite(UIHelper::GetTerrainImage(terrainInfo->Image));
    terrainName.SetText(getClientText(Text::TerrainOfBase, terrainInfo->Name));
    const bool bonus = terrainInfo->BonusSoldier >= 1 && terrainInfo->BonusValue > 0;
    bonusSoldier.SetActive(bonus);
    if (bonus) {
        bonusSoldier.SetText(Format("{0}: <i>{1}</i>", SoldierInfo::Get(terrainInfo->BonusSoldier).Name,
                                    UIHelper::Colored(Format("+{0}%", terrainInfo->BonusValue), TextColor::Enough)));
    }
    ShowAssignHero(shown, false);
}

// Takes the first filled slot of the list for the hero's own kind, then lets the skill overrule
// it. Slots 0, 4, 7 give 4; but if the skill strengthens tactic 9 and 9 heads the list of the
// skill's kind, the result is 9, even when that is the other list. Returns 0 when nothing fits.
// Needs a hero.
int FightingBasePageUI::AutoTactic() const
{
    const PackChienPhap& own = TacticsOfKind(*hero, hero->HeroInfo().Kind);
    int tactic = 0;
    for (const int entry : own) {
        if (entry != 0) {
            tactic = entry;
            break;
        }
    }
    // A skill that strengthens the first tactic of its kind makes that one the choice. No skill gives no bonus.
    if (const SkillOfHeroInfo* skill = hero->KyNang().Id() >= 1 ? SkillOfHeroInfo::Find(hero->KyNang().Id()) : nullptr;
        skill && skill->BonusChienPhap >= 1 && TacticsOfKind(*hero, skill->Kind)[0] == skill->BonusChienPhap)
        tactic = skill->BonusChienPhap;
    return tactic;
}

// Three cases share this path. A hero without autofill keeps the tactic, the type if the terrain
// admits it, and the number as far as it fits. A hero with autofill gets a fresh tactic and a full
// number. Without a hero the tactic stays stored but is not drawn, and the number falls to 0.
void FightingBasePageUI::ShowAssignHero(const Ref<HeroModel>& chosen, bool autoFill)
{
    hero = chosen;
    heroExecute->ShowHero(hero);
    int tactic = troopData->ChienPhapId();
    int type = troopData->SoldierId();
    const IntArray& allowed = terrainInfo->CanDeploySoldiers;
    const int firstAllowed = allowed.empty() ? 0 : allowed.front();

    if (hero && autoFill)
        tactic = AutoTactic();
    if (hero && !autoFill) {
        if (std::ranges::find(allowed, type) == allowed.end())
            type = firstAllowed;
    } else if (type <= 0) {
        // An unset type becomes the one the terrain strengthens, or else the first allowed one; if
        // the pool has none of it, type 1 is taken.
        const int candidate =
            terrainInfo->BonusSoldier >= 1 && terrainInfo->BonusValue >= 1 ? terrainInfo->BonusSoldier : firstAllowed;
        type = DataHelper::CountOf(pool, candidate) > 0 ? candidate : 1;
    }

    const std::int64_t capacity = Capacity(hero, type);
    const std::int64_t available = DataHelper::CountOf(pool, type);
    // For a hero who leads 500, with 400 set and 250 left in the pool, the kept number is 250.
    // With autofill and 450 left it is 450, whatever was set before.
    const std::int64_t number = hero && !autoFill
                                    ? std::min({capacity, std::int64_t{troopData->DeployedNumber()}, available})
                                    : std::min(capacity, available);

    // The drawing calls below take the number and the tactic back from the troop, so these writes
    // come first.
    troopData->SetHeroId(hero ? hero->Id() : 0);
    troopData->SetChienPhapId(tactic);
    troopData->SetSoldierId(type);
    troopData->SetDeployedNumber(static_cast<int>(std::max<std::int64_t>(number, 0)));
    ShowSoldierLabels(type, capacity, available);
    ShowNumber(capacity, available, troopData->DeployedNumber());
    ShowTactic();
}

// A change of type refills the base to the smaller of capacity and stock and drops the number set
// before: a capacity of 500 with 320 in the pool gives 320. Without a hero the result is 0.
void FightingBasePageUI::SelectSoldier(int soldierId)
{
    const std::int64_t capacity = Capacity(hero, soldierId);
    const std::int64_t available = DataHelper::CountOf(pool, soldierId);
    troopData->SetSoldierId(soldierId);
    troopData->SetDeployedNumber(static_cast<int>(std::max<std::int64_t>(std::min(capacity, available), 0)));
    ShowSoldierLabels(soldierId, capacity, available);
    ShowNumber(capacity, available, troopData->DeployedNumber());
}

void FightingBasePageUI::SelectTactic(int tacticId)
{
    troopData->SetChienPhapId(tacticId);
    ShowTactic();
}

void FightingBasePageUI::ShowSoldierLabels(int type, std::int64_t capacity, std::int64_t available) const
{
    const ClientModel& client = GameFlow::Instance().Client();
    const SoldierInfo* info = SoldierInfo::Find(type);
    soldierName.SetText(
        Format(TextFormat::NameAndLevel, info ? info->Name : std::string(), client.BattleData().SoldierLevel()[type]));
    // This maximum is what the pool holds for the base, while the suffix of the picker is what the
    // hero can lead, so the two may differ.
    soldierNumMax.SetText(Format("/{0}", StringHelper::FormatNumber(std::max<std::int64_t>(available, 0))));
    soldierType.SetSprite(UIHelper::GetSoldierIcon(type));
    inputSoldiers->SetSuffix(Format("/{0}", StringHelper::FormatNumber(capacity)));
}

void FightingBasePageUI::ShowNumber(std::int64_t capacity, std::int64_t available, std::int64_t number)
{
    // Over a capacity of 0 the slider and the box read 0; what is typed stays within what this base may use.
    const std::int64_t usable = std::max<std::int64_t>(std::min(capacity, available), 0);
    // With a capacity of 500 and 320 available, the first range ends at 320 and the second at 500.
    inputSoldiers->SetRange({0, usable}, {0, std::max<std::int64_t>(capacity, 0)});
    inputSoldiers->SetAmount(number);
    inputSoldiers->SetSliderInteractable(hero != nullptr);
}

void FightingBasePageUI::ShowTactic() const
{
    const int tactic = troopData->ChienPhapId();
    // A tactic is not shown without a hero, and an id missing from the table counts as none; both
    // cases clear what was drawn before.
    const ChienPhapInfo* info = hero && tactic >= 1 ? ChienPhapInfo::Find(tactic) : nullptr;
    chienphapIcon.SetActive(info != nullptr);
    if (!info) {
        chienphap.SetText("");
        return;
    }
    chienphap.SetText(
        Format("{0}: {1}", info->Name, UIHelper::Colored(Format("<i>{0}</i>", info->Description), TextColor::Tactic)));
    chienphapIcon.SetSprite(UIHelper::GetChienPhapIcon(tactic));
}

void FightingBasePageUI::ShowSelectTatics()
{
    if (!hero)
        return;
    OpenDialog<FightingSelectHeroTacticsUI>("UI/FightingSelectHeroTacticsUI",
                                            Owned([this](FightingSelectHeroTacticsUI& picker) {
                                                picker.ShowSelectTactics(hero, Owned([this, &picker](int tactic) {
                                                                             SelectTactic(tactic);
                                                                             picker.Close();
                                                                         }));
                                            }));
}

void FightingBasePageUI::ShowSelectSoldier()
{
    // No hero is needed here: a type can be chosen first, with 0 soldiers until a hero comes.
    OpenDialog<FightingSelectSoldierUI>("UI/FightingSelectSoldierUI", Owned([this](FightingSelectSoldierUI& picker) {
                                            picker.Show(terrainInfo->CanDeploySoldiers, pool,
                                                        Owned([this, &picker](int type) {
                                                            SelectSoldier(type);
                                                            picker.Close();
                                                        }));
                                        }));
}

} // namespace velmor
