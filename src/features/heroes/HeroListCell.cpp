/*
 * Draws one entry of the hero roster, with a common part and one of four views: post and job,
 * equipment, stats, or skill and tactics. Show stores the hero, fills the common part and switches
 * the view's group; RefreshView then fills the chosen view. Slots and the stats panel are created
 * the first time their view is drawn and reused afterwards. Only the post view has a running
 * clock, kept by OnUpdate and caught up by OnEnable after the row was hidden.
 */
#include "features/heroes/HeroListCell.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/EquipmentType.h"
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/JobInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/core/Time.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroCosts.h"
#include "state/rules/heroes/HeroStats.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/CastleName.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

/// Older heroes are marked to be sent home.
constexpr int LastAgeOfService = 69;
constexpr int TacticSlots = 3;

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

/// Post names carry a word that the roster has no room for.
std::string ShortFuncName(std::string name)
{
    constexpr std::string_view Dropped = "Quan";
    // The search goes on from the place of the cut, since the rest of the name has moved there;
    // "QuanQuan" thus loses both parts.
    for (size_t at = name.find(Dropped); at != std::string::npos; at = name.find(Dropped, at))
        name.erase(at, Dropped.size());
    return name;
}

void ShowTactics(const PackChienPhap& ids, const Template<HeroListTacticSlot>& slots)
{
    for (int slot = 0; slot < TacticSlots; ++slot)
        slots[slot].Show(ids.At(slot));
}

} // namespace

VELMOR_CONTROLLER(HeroListTacticSlot);
VELMOR_CONTROLLER(HeroListStats);
VELMOR_CONTROLLER(HeroListCell);

void HeroListStats::Show(const HeroModel& hero) const
{
    // One reading of the server's time serves all figures, so the age and its effect on the stats
    // belong to the same moment.
    const int64_t now = Client().ServerNow();
    const int ageEffect = DataHelper::HeroAgeEffect(hero, now);
    statIntel.SetText(
        UIHelper::HeroStats(DataHelper::HeroLevelIntelligence(hero, now), hero.Intelligence(), ageEffect));
    statStrength.SetText(UIHelper::HeroStats(DataHelper::HeroLevelStrength(hero, now), hero.Strength(), ageEffect));
    statAgility.SetText(UIHelper::HeroStats(DataHelper::HeroLevelAgility(hero, now), hero.Agility(), ageEffect));
    statSoldier.SetText(UIHelper::HeroStats(DataHelper::HeroLevelSoldiers(hero, now), hero.SoldiersBase(), ageEffect));
    const int age = hero.AgeByYear(DataHelper::findCurYear(now));
    statAge.SetText(UIHelper::HeroAge(age));
    // The mark appears from 70 on; a hero of 69 still serves.
    objRetire.SetActive(age > LastAgeOfService);
    statLoyal.SetText(ToString(hero.Loyal()));
    statLoyal.SetColor(UIHelper::LoyalColor(hero.Loyal()));
    objLoyalInc.SetActive(hero.Loyal() < DataHelper::MaxLoyalty);
}

void HeroListTacticSlot::Show(int tacticId) const
{
    // An id below 1 means an empty slot, which shows the add sign in place of an icon.
    add.SetActive(tacticId < 1);
    icon.SetActive(tacticId >= 1);
    if (tacticId >= 1)
        icon.SetSprite(UIHelper::GetChienPhapIcon(tacticId));
}

void HeroListCell::Show(int entry, Ref<HeroModel> heroModel, HeroSortCode sType, int mode)
{
    index = entry;
    hero = std::move(heroModel);
    // The content node is optional, and the text for an empty entry is touched only where that
    // node exists.
    if (objContent) {
        objContent->SetActive(hero != nullptr);
        if (textEmpty)
            textEmpty->SetActive(hero == nullptr);
    }
    if (!hero)
        return;
    UIHelper::SetHeroStat(sType, *hero, statValue);
    statType.SetSprite(VelmorAssets::GetFilterSprite(sType));
    heroDetail->ShowHero(*hero);
    const bool known = hero->IsReadable();
    kingdom.SetActive(known);
    if (known) {
        UIHelper::SetHeroName(nameLeft, *hero, false);
        kingdom.SetSprite(VelmorAssets::GetKingdomIcon(hero->HeroInfo().Kingdom));
    } else {
        nameLeft.SetText(UIHelper::UnknownMark);
    }
    // The old group must be switched off before viewMode is overwritten, or two views would lie on
    // top of each other.
    if (mode != viewMode) {
        groupViews[viewMode].SetActive(false);
        viewMode = mode;
    }
    // Nothing of a hero whom the tables do not know can be read or changed.
    groupViews[viewMode].SetActive(known);
    // The cell may have shown another hero's countdown; only ShowFunction starts the clock again.
    leftTimerRunning = false;
    if (known)
        RefreshView();
}

// Redraws the current view alone, without the common part. A cell without a hero is left as it is.
void HeroListCell::RefreshView()
{
    if (!hero)
        return;
    switch (viewMode) {
    case ViewFunction:
        return ShowFunction();
    case ViewEquipment:
        return ShowEquipment();
    case ViewStats:
        return ShowStats();
    case ViewSkill:
        return ShowSkill();
    }
}

void HeroListCell::ShowFunction()
{
    const PackFunc& post = hero->Func();
    // A post the tables do not know reads as none rather than crashing the row.
    const velmor::FuncInfo* func = hero->FuncInfo();
    const bool hasPost = func != nullptr;
    funcLeft.SetActive(hasPost);
    objfuncEmptyLeft.SetActive(!hasPost);
    if (hasPost) {
        funcLeft.SetText(ShortFuncName(func->Name));
        cityLeft.SetText(UIHelper::CastleName(post.CastleId()));
    } else if (const Ref<const KingdomInfo>& realm = Client().KingdomInfo()) {
        // A hero without a post is listed at the capital of the player's realm.
        cityLeft.SetText(CastleInfo::Get(realm->Capital).Name);
    }
    // Set before the call because RefreshTimers returns early while it is false; that call then
    // clears it again if no job is running.
    leftTimerRunning = true;
    RefreshTimers();
}

void HeroListCell::RefreshTimers()
{
    // Noted before the early return, so that OnUpdate asks at most once a second even when there
    // is nothing to count.
    preSec = ToInt(Time::Now());
    if (!leftTimerRunning || !hero)
        return;
    const PackJob& job = hero->Job();
    const int left = job.FinishedTimer(Client().ServerNow());
    const velmor::JobInfo* info = hero->JobInfo();
    // A job with 0 seconds left is still shown; below 0, or with a job that the tables lack, the
    // empty label takes its place and the clock stops until ShowFunction runs again.
    leftTimerRunning = left >= 0 && info != nullptr;
    jobLeft.SetActive(leftTimerRunning);
    objJobEmptyLeft.SetActive(!leftTimerRunning);
    if (leftTimerRunning)
        jobLeft.SetText(Format("{0}: {1}", info->Name,
                               UIHelper::Colored(Format("<i>{0}</i>", UIHelper::RunningTimer(left)), TextColor::Gain)));
}

void HeroListCell::ShowEquipment()
{
    if (equipSlots.Count() == 0) {
        // The count is the number of Seal itself, so the slots cover the types from 0 up to the
        // one before it, and a slot's index is its equipment type.
        equipSlots.Resize(EquipmentType::Seal);
        for (int type = 0; type < equipSlots.Count(); ++type)
            equipSlots[type].OnClick().Set(Owned([this, type] { ShowEquip(type); }));
    }
    for (int type = 0; type < equipSlots.Count(); ++type)
        equipSlots[type].ShowEquip(hero->GetEquipment(type), hero->Id(), false);
}

void HeroListCell::ShowEquip(int index)
{
    if (hero && OnSelectEquip)
        OnSelectEquip(index);
}

void HeroListCell::ShowStats()
{
    // The handler is added together with the panel, once; adding it at each redraw would raise
    // OnLoyalInc several times for one click.
    if (statsView.Count() == 0)
        statsView.Add().OnLoyalInc().Add(Owned([this] { OnLoyalInc(); }));
    statsView[0].Show(*hero);
}

// Takes a pointer to the callback member rather than the callback, so a click uses whatever is
// assigned at that time, even if it was set after the slots were made. Slots that exist already
// are left alone, which keeps their handlers from piling up.
void HeroListCell::MakeTacticSlots(Template<HeroListTacticSlot>& slots, Callback<int> HeroListCell::*onSelect)
{
    if (slots.Count() > 0)
        return;
    slots.Resize(TacticSlots);
    for (int slot = 0; slot < TacticSlots; ++slot)
        slots[slot].OnClick().Add(Owned([this, onSelect, slot] { (this->*onSelect)(slot); }));
}

void HeroListCell::ShowSkill()
{
    MakeTacticSlots(chienphapSlots, &HeroListCell::OnSelectCP);
    MakeTacticSlots(muuluocSlots, &HeroListCell::OnSelectML);
    const PackKyNang& skill = hero->KyNang();
    // A hero without a skill, or with one that the tables lack, has no row to read.
    const SkillOfHeroInfo* info = skill.Id() != 0 ? SkillOfHeroInfo::Find(skill.Id()) : nullptr;
    const bool hasSkill = info != nullptr;
    skillIcon.SetActive(hasSkill);
    skillLevel.SetActive(hasSkill);
    if (hasSkill) {
        skillName.SetText(info->Name);
        // The total includes levels gained from elsewhere, shown apart from the hero's own: level
        // 5 with a total of 7 reads "(5+2)", and without a bonus "(5)".
        const int bonus = skill.TotalLevel() - skill.Level();
        skillLevel.SetText(
            bonus < 1 ? Format("({0})", skill.Level())
                      : Format("({0}{1})", skill.Level(), UIHelper::Colored(Format("+{0}", bonus), TextColor::Gain)));
        skillIcon.SetSprite(UIHelper::GetSkillIcon(skill.Id()));
    } else {
        UIHelper::SetHeroSkill(skillName, *hero);
    }
    ShowTactics(hero->ChienPhap(), chienphapSlots);
    ShowTactics(hero->MuuLuoc(), muuluocSlots);
}

void HeroListCell::OnUpdate()
{
    // Whole seconds are compared, so the text is rebuilt once a second and not at each frame.
    if (viewMode == ViewFunction && ToInt(Time::Now()) != preSec)
        RefreshTimers();
}

void HeroListCell::OnDisable()
{
    // Remembers that a countdown may have been on screen; it would be out of date when the row
    // comes back.
    needRefreshTimer = viewMode == ViewFunction;
}

void HeroListCell::OnEnable()
{
    // Clears the note while reading it, so one return brings one refresh.
    if (std::exchange(needRefreshTimer, false))
        RefreshTimers();
}

} // namespace velmor
