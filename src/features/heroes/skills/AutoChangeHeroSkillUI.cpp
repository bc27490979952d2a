/*
 * Changes a hero's skill again and again until the chosen one comes up, the player stops it, a
 * request fails, the cash runs out or the request limit is reached. DoIt starts and stops the
 * AutoSpin routine through isRunning. AutoSpin sends one request at a time, and OnResponse records
 * the result and lets the next one go through refreshSkill and shouldRefresh. Whether the target
 * is reached is read from the hero model, so a reply counts once the model holds the new skill.
 */
#include "features/heroes/skills/AutoChangeHeroSkillUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/heroes/ChangeSkillGroupInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/heroes/skills/SkillGroups.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/requests/heroes/HeroResponses.h"
#include "state/rules/heroes/HeroSkills.h"
#include "ui_common/GameUI.h"
#include "ui_common/heroes/HeroDisplay.h"
#include "ui_common/icons/Icons.h"

#include <algorithm>

namespace velmor {
namespace {

using TextData::getClientText;

// Counts requests, not replies. With a pause of over 2 seconds between them, a full run of 30 has
// 29 pauses and takes at least 58 seconds.
constexpr int RequestsPerRun = 30;
constexpr double SecondsBetweenRequests = 2.0;
/// A skill that exists twice is offered under its first id only.
bool IsSecondTwin(int skillId)
{
    // Looks through the lower ids from 1 up: if 7 is the same skill as 3, then 7 is left out and 3
    // stays.
    for (int earlier = 1; earlier < skillId; ++earlier) {
        if (DataHelper::IsSameSkill(earlier, skillId))
            return true;
    }
    return false;
}

std::string SkillName(int skillId)
{
    const SkillOfHeroInfo* info = SkillOfHeroInfo::Find(skillId);
    return info ? info->Name : getClientText(Text::None);
}

} // namespace

VELMOR_CONTROLLER(AutoChangeHeroSkillUI);

void AutoChangeHeroSkillUI::OnCreate()
{
    // Rows are numbered from 1 and show the skill gained with the cash paid for it.
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(results.size()); },
                            .fillRow =
                                [this](int row) {
                                    const Label line = table.Dequeue<Label>();
                                    const Result& result = results.at(static_cast<std::size_t>(row));
                                    line.SetText(Format("{0}. {1}", row + 1,
                                                        getClientText(Text::AutoChangeResult, SkillName(result.SkillId),
                                                                      StringHelper::FormatNumberDecimal(result.Cash))));
                                }});
}

void AutoChangeHeroSkillUI::Show(Ref<HeroModel> shown, int groupId)
{
    hero = std::move(shown);
    // Only the address is kept, so the table entry must stay in place while the dialog uses it.
    skillGroupInfo = &ChangeSkillGroupInfo::Get(groupId);
    allSkillIds.clear();
    std::vector<std::string> names;
    for (const int skillId : SkillsOfGroup(*skillGroupInfo)) {
        if (IsSecondTwin(skillId))
            continue;
        // The ids and the names grow together, since the filter's index is used to look up the id
        // in Target.
        allSkillIds.push_back(skillId);
        names.push_back(SkillName(skillId));
    }
    selectedSkillFilter.SetOptions(names);
    // Set silently, so the refresh for the first option is the explicit one below.
    selectedSkillFilter.SetIndexSilently(0);
    RefreshSelected();
    RefreshCurrent();
    RefreshPrice();
    table.ReloadData();
}

// Gives 0 when no option is chosen or the list is empty.
int AutoChangeHeroSkillUI::Target() const
{
    const int index = selectedSkillFilter.Index();
    return index >= 0 && index < static_cast<int>(allSkillIds.size()) ? allSkillIds[static_cast<std::size_t>(index)]
                                                                      : 0;
}

bool AutoChangeHeroSkillUI::IsTargetReached() const
{
    // Compared by IsSameSkill and not by id, so the twin that the filter leaves out also counts as
    // a hit.
    return DataHelper::IsSameSkill(hero->KyNang().Id(), Target());
}

void AutoChangeHeroSkillUI::RefreshSelected()
{
    selectedSkillIcon.SetSprite(UIHelper::GetSkillIcon(Target()));
    RefreshAction(false);
}

void AutoChangeHeroSkillUI::RefreshCurrent()
{
    const int skillId = hero->KyNang().Id();
    currentSkillIcon.SetSprite(skillId > 0 ? UIHelper::GetSkillIcon(skillId) : Sprite{});
    UIHelper::SetHeroSkill(currentSkillName, *hero);
}

// Free changes come before cash, as they do in AutoSpin, so the label shows what the next request
// will cost.
int AutoChangeHeroSkillUI::RefreshPrice()
{
    const int free = FreeSkillChanges(GameFlow::Instance().Client(), skillGroupInfo->id);
    costFree.SetActive(free > 0);
    costCashHolder.SetActive(free <= 0);
    if (free > 0)
        costFreeText.SetText(getClientText(Text::FreeUsesLeft, StringHelper::FormatNumberDecimal(free)));
    else
        costCash.SetText(StringHelper::FormatNumberDecimal(skillGroupInfo->Price));
    return free;
}

void AutoChangeHeroSkillUI::RefreshResults()
{
    table.ReloadData();
    // Scrolls to the newest result, which is the last row.
    if (!results.empty())
        table.RevealRow(static_cast<int>(results.size()) - 1);
}

// The filter is locked during a run, so the target cannot change under the loop. The hero is
// tested first because IsTargetReached reads through it.
void AutoChangeHeroSkillUI::RefreshAction(bool shortOfCash)
{
    btnAction.SetCaption(getClientText(isRunning ? Text::AutoChangeStop : Text::AutoChangeStart));
    selectedSkillFilter.SetInteractable(!isRunning);
    if (!isRunning && hero && (shortOfCash || IsTargetReached()))
        btnAction.SetCaption(getClientText(Text::SkillReachedClose));
}

void AutoChangeHeroSkillUI::DoIt()
{
    bool started = false;
    if (!isRunning) {
        // With the target already reached the same button closes the dialog.
        if (IsTargetReached())
            return Close();
        isRunning = started = true;
    } else {
        // Stopping only clears the flag: the loop ends when it next checks, and a request already
        // sent still gets its reply.
        isRunning = false;
    }
    RefreshAction(false);
    if (started)
        StartRoutine(AutoSpin());
}

Routine AutoChangeHeroSkillUI::AutoSpin()
{
    refreshSkill = true;
    // Zero lets the first request go at once.
    shouldRefresh = 0;
    refreshCount = 0;
    notEnoughCash = false;
    while (isRunning && !IsTargetReached() && refreshCount < RequestsPerRun) {
        // Two conditions guard a request: the previous reply has arrived, and the pause after it
        // is over. A reply at second 100 allows the next request just after second 102.
        if (refreshSkill && shouldRefresh < Time::Now()) {
            refreshSkill = false;
            RefreshPrice();
            const ClientModel& client = GameFlow::Instance().Client();
            int cash = skillGroupInfo->Price;
            // A free change sends 0, and the cash check is skipped for it as well as for a price
            // of 0.
            if (FreeSkillChanges(client, skillGroupInfo->id) > 0)
                cash = 0;
            else if (cash > 0 && client.GameModel().Cash() < cash) {
                notEnoughCash = true;
                isRunning = false;
                RefreshAction(false);
                co_await NextFrame();
                continue;
            }
            ++refreshCount;
            GameFlow::Instance().NET_ChangeHeroSkill(
                hero->Id(), cash, skillGroupInfo->id,
                Owned([this, cash](const ChangeHeroSkillResponse& response) { OnResponse(cash, response); }), false);
        }
        co_await NextFrame();
    }
    // Also reached after the last request of a run while its reply is still on the way; OnResponse
    // then corrects the button.
    isRunning = false;
    RefreshAction(notEnoughCash);
    if (notEnoughCash)
        GameUI::Instance().ShowMessage(getClientText(Text::AutoChangeStoppedTitle),
                                       getClientText(Text::AutoChangeNoCash));
}

void AutoChangeHeroSkillUI::OnResponse(int cash, const ChangeHeroSkillResponse& response)
{
    // A failure ends the run, and refreshSkill stays false until the next start sets it again.
    if (!response.Success()) {
        // Its cash goes with it: no row pairs a skill with what another request paid.
        isRunning = false;
        RefreshAction(false);
        return;
    }
    // The cash comes from the request's own callback, so each row shows what that change cost even
    // if the price shown has moved on.
    results.push_back({response.NewSkillId, cash});
    RefreshCurrent();
    RefreshResults();
    // A reply that comes after a stop may still have reached the target.
    if (!isRunning)
        RefreshAction(false);
    refreshSkill = true;
    // The pause is counted from the reply, so a slow server lowers the pace.
    shouldRefresh = Time::Now() + SecondsBetweenRequests;
}

} // namespace velmor
