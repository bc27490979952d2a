/*
 * Edits a force base by base on a working copy, with one page that is refilled for each tab and
 * one hero list shared by the tabs. ShowSetup stores the inputs, locks the tabs that cannot be
 * used and opens the first base. A tab turning on leads to SwitchTo, and a pick in the list leads
 * to AssignHero, which then redraws the tab icons and the list from the working copy.
 */
#include "features/battle/forces/SetupFightingBaseUI.h"

#include "features/battle/forces/FightingBasePageUI.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(SetupFightingBaseUI);

SetupFightingBaseUI::SetupFightingBaseUI() : fightingPage(this, "fightingPage"), heroSelectList(this, "heroSelectList")
{
}

void SetupFightingBaseUI::OnCreate()
{
    heroSelectList->OnSelect.Add(Owned(&SetupFightingBaseUI::AssignHero));
    for (int baseId = 0; baseId < toggles.Count(); ++baseId) {
        // Only the tab that turns on switches the page; the one that turns off reports a change
        // too and is ignored.
        toggles[baseId].OnChanged().Add(Owned([this, baseId](bool on) {
            if (on)
                SwitchTo(baseId);
        }));
    }
}

void SetupFightingBaseUI::ShowSetup(int shownMapId, int baseId, const SoldierPool& totalSoldiers, int bases,
                                    const ArmyForceParams& forces, std::vector<Ref<HeroModel>> heroes,
                                    Callback<const ArmyForceParams&> confirm)
{
    onConfirm = std::move(confirm);
    working = forces.Clone<ArmyForceParams>();
    mapId = shownMapId;
    numBases = bases;
    pool = totalSoldiers;
    heroList = std::move(heroes);
    // IsHeroBusy reads the working copy, so that copy has to exist before this object becomes the
    // list's delegate.
    heroSelectList->SetDelegate(*this);
    heroSelectList->Show(heroList, FILTER_POWER, true, true);

    for (int tab = 0; tab < toggles.Count(); ++tab) {
        // With 3 bases, tabs 3 and 4 are locked even if the force holds troops for them.
        const bool open = tab < numBases && working->Contains(tab);
        toggles[tab].SetActive(tab < ArmyForceParams::MAX_TROOPS_SIZE);
        toggles[tab].SetInteractable(open);
        toggles[tab].FindNode("objLock").SetActive(!open);
    }
    // A tab that is already on has no change to report, so the page is filled directly; otherwise
    // turning it on does so through the handler.
    if (toggles[baseId].IsOn())
        SwitchTo(baseId);
    else
        toggles[baseId].SetOn(true);
    RefreshTabIcons();
}

void SetupFightingBaseUI::SwitchTo(int baseId)
{
    currentBaseId = baseId;
    fightingPage->ShowSetup(mapId, baseId, heroList, pool, *working);
    heroSelectList->MarkSelected(fightingPage->Hero());
}

void SetupFightingBaseUI::AssignHero(const Ref<HeroModel>& hero)
{
    if (hero) {
        // A hero leads one troop only: taking it here empties the base that it came from.
        for (const auto& [base, troop] : *working) {
            // If hero 7 leads base 0 and is picked for base 2, base 0 loses its hero, formation
            // and soldiers together, so PoolForBase no longer counts that troop.
            if (base != currentBaseId && troop->HeroId() == hero->Id()) {
                troop->SetHeroId(0);
                troop->SetChienPhapId(0);
                troop->SetSoldierId(0);
                troop->SetDeployedNumber(0);
            }
        }
    }
    fightingPage->ShowAssignHero(hero, true);
    RefreshTabIcons();
    heroSelectList->RefreshVisible();
}

bool SetupFightingBaseUI::IsHeroBusy(const HeroModel& hero)
{
    // The open base is searched as well, so its own hero also counts as busy.
    for (const auto& [base, troop] : *working)
        if (troop->HeroId() == hero.Id())
            return true;
    return false;
}

void SetupFightingBaseUI::RefreshTabIcons() const
{
    for (int tab = 0; tab < toggles.Count(); ++tab) {
        const Node holder = toggles[tab].FindNode("deployedGroup");
        // A locked tab reads as hero 0, which hides its icon.
        const int heroId = tab < numBases && working->Contains(tab) ? working->GetTroop(tab)->HeroId() : 0;
        holder.SetActive(heroId > 0);
        if (heroId > 0)
            Image(holder.FindNode("deployedHero")).SetSprite(UIHelper::GetHeroIcon(heroId));
    }
}

} // namespace velmor
