/*
 * Pays out quests, daily chests and chapters, and runs the timed quests that occupy a hero. The
 * active quest of each group is kept in the role's Quests by line and group, with 0 for none.
 * Claiming moves a group on to its next quest; daily claims are also recorded, and their number
 * opens the chests. A timed line additionally has a busy-until time, which starting sets, skipping
 * cuts short and a new start checks.
 */
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/quests/ChapterQuestLineInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/Treasury.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/rules/castles/Construction.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

/// The day's chests: the id that the request names, the turns inside and the daily quests that open it.
struct DailyChest {
    int id;
    int turns;
    int needClaimed;
};

// Five claimed daily quests open chest 1 for 30 turns and ten open chest 2 for 50. The chests are
// claimed separately, so a full day brings 80.
constexpr DailyChest DailyChests[] = {{1, 30, 5}, {2, 50, 10}};
// Stored as the hero's job id; being other than 0, it marks the hero busy.
constexpr int QuestJob = 5;

bool IsTimedLine(int line)
{
    return line == QuestLineId::TimeLimited || line == QuestLineId::GuildTimeLimited;
}

// A line that has never run has no entry and gives 0, which the callers read as free. The lookup
// adds no entry.
int64_t BusyUntil(const Role& role, int line)
{
    const auto found = role.QuestLineBusyUntil.find(line);
    return found == role.QuestLineBusyUntil.end() ? 0 : found->second;
}

void ClaimQuest(Call& call)
{
    // Seal quests get the first look, and a true result ends the request here.
    if (ClaimSealQuest(call))
        return;
    const int line = call.Int(0), group = call.Int(1), questId = call.Int(2);
    // The lookup creates a missing line or group with quest 0. The test for a positive id below
    // keeps a request for quest 0 from matching such an entry.
    int& active = call.Role.Quests[line][group];
    Require(questId > 0 && active == questId, "This quest is not active.");
    Require(IsQuestDone(call.Role, questId), "This quest is not done yet.");
    const QuestInfo& quest = QuestInfo::Get(questId);
    // Moves the group on through the reference into the role. A group that reaches 0 is finished,
    // which is what ClaimChapter looks for.
    active = quest.Next;
    if (line == QuestLineId::Daily) {
        // ClaimDailyChest counts these entries, so only daily quests may be added.
        call.Role.ClaimedToday.push_back(questId);
        call.Reply.addObject(0, GiftPackOf(quest.Reward));
    }
    Grant(call.Role, quest.Reward);
}

void ClaimDailyChest(Call& call)
{
    Role& role = call.Role;
    const int id = call.Int(0);
    const auto chest = std::ranges::find(DailyChests, id, &DailyChest::id);
    Require(chest != std::end(DailyChests), "There is no such chest.");
    Require(std::ranges::find(role.ChestsToday, id) == role.ChestsToday.end(), "This chest is open already.");
    Require(static_cast<int>(role.ClaimedToday.size()) >= chest->needClaimed, "Claim more daily quests first.");
    const Rewards turns{{RewardKind::Resource, ResourceType::Turn, chest->turns}};
    Grant(role, turns);
    role.ChestsToday.push_back(id);
    call.Reply.addObject(0, GiftPackOf(turns));
}

void ClaimChapter(Call& call)
{
    Role& role = call.Role;
    Require(role.Chapter > 0 && call.Int(0) == role.Chapter, "This is not the current chapter.");
    // Every group of the chapter must have run down to 0. A chapter without groups passes too, as
    // there is nothing left to claim.
    Require(std::ranges::all_of(role.Quests[role.Chapter], [](const auto& group) { return group.second == 0; }),
            "Claim the chapter's quests first.");
    const ChapterQuestLineInfo& chapter = ChapterQuestLineInfo::Get(role.Chapter);
    Grant(role, chapter.Rewards);
    call.Reply.addObject(0, GiftPackOf(chapter.Rewards));
    // A next line of 0 ends the chapters: no quests are begun, and the first check refuses later
    // claims.
    role.Chapter = chapter.NextLine;
    if (role.Chapter > 0)
        BeginQuestLine(role, role.Chapter);
}

void StartTimedQuest(Call& call)
{
    const int heroId = call.Int(0), group = call.Int(1), line = call.Int(2);
    Role& role = call.Role;
    Require(IsTimedLine(line), "This line has no timed quests.");
    Require(line != QuestLineId::GuildTimeLimited || role.GuildId > 0, "Join a guild first.");
    // One quest per line runs at a time. The moment of ending already counts as free, so a line
    // that SkipTimedQuest sets to the present time can start again at once.
    Require(BusyUntil(role, line) <= call.Now, "A quest of this line is under way.");
    int& active = role.Quests[line][group];
    Require(active > 0, "This quest is not on offer.");
    Hero& hero = role.GetHero(heroId);
    Require(hero.Does.Id == 0, "This hero is busy.");

    const QuestInfo& quest = QuestInfo::Get(active);
    const int64_t endsAt = call.Now + DelaySecondsOf(quest);
    hero.Does = {QuestJob, endsAt, 0};
    role.QuestLineBusyUntil[line] = endsAt;
    // The reward is paid at the start; the end time only holds the hero and the line.
    Grant(role, quest.Reward);
    call.Reply.addObject(0, GiftPackOf(quest.Reward));
    // Clears the offer, so the same quest cannot be started again until its group is filled anew.
    active = 0;
}

void RenewTimedQuests(Call& call)
{
    const int cash = call.Int(0), line = call.Int(1);
    Role& role = call.Role;
    Require(IsTimedLine(line), "This line has no timed quests.");
    // A held reset item is used first, and the cash named in the request is then ignored.
    if (role.Items[ItemId::QuestReset] > 0) {
        PayItem(role, ItemId::QuestReset, 1);
    } else {
        const int price =
            Prices().at(line == QuestLineId::TimeLimited ? PriceId::RefreshLimitedQuests : PriceId::RefreshGuildQuests);
        Require(cash == price, "The price has changed.");
        Pay(role, ResourceType::Cash, price);
    }
    BeginQuestLine(role, line);
}

void SkipTimedQuest(Call& call)
{
    const int cash = call.Int(0), line = call.Int(1);
    Role& role = call.Role;
    Require(IsTimedLine(line), "This line has no timed quests.");
    // Zero or less for a finished line or one never started, which leaves nothing to skip.
    const int64_t left = BusyUntil(role, line) - call.Now;
    Require(left > 0, "Nothing is under way.");
    // The time left is capped before it is narrowed to int, so a huge value cannot wrap round.
    const int price = DataHelper::CashToSkipDelayQuest(static_cast<int>(std::min<int64_t>(left, INT32_MAX)));
    // The offer is a ceiling, not the charge: 12 offered against a price of 10 pays 10. The price
    // follows the time left now, which may differ from what the player saw.
    Require(cash >= price, "The price has changed.");
    Pay(role, ResourceType::Cash, price);
    role.QuestLineBusyUntil[line] = call.Now;
}

} // namespace

HandlerTable QuestHandlers()
{
    return {{Command::QuestReward, ClaimQuest},
            {Command::DailyQuestBonus, ClaimDailyChest},
            {Command::ChapterQuestReward, ClaimChapter},
            {Command::DoDelayQuest, StartTimedQuest},
            {Command::RefreshDelayQuest, RenewTimedQuests},
            {Command::SkipDelayQuest, SkipTimedQuest}};
}

} // namespace velmor::sandbox
