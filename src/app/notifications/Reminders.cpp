/*
 * Works out from the game state what a leaving player should be reminded of. RemindersFor lets
 * each enabled category append to one list and then hands the items over. Event times arrive in
 * server seconds and are carried over to the device's wall clock, while the ticket reminders are
 * set on the wall clock directly. One-off events are dropped once their time has come, except for
 * the sale refresh.
 */
#include "app/notifications/Reminders.h"

#include "app/notifications/NotiSettings.h"
#include "data/ids/SoldierType.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/text/TextData.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/events/ActivityModel.h"

#include <algorithm>

namespace velmor {

namespace {

using TextData::getExtraText;

constexpr int MaxResearchReminders = 2;
// Inclusive: a daily count of 9 still gets the reminder, a count of 10 does not.
constexpr int LastRemindedPatrol = 9;
constexpr std::array NormalTicketHours{8, 12, 20};
constexpr int LuxuryTicketHour = 12;
// Days are numbered from Sunday as 0, which the day offsets in AddTickets rely on.
constexpr int Sunday = 0;
constexpr int Saturday = 6;

// Takes both clocks once, at construction, so that all reminders in a list are measured from the
// same moment.
class ReminderList {
public:
    ReminderList(const ClientModel& client, DateTime now) : client(client), now(now), serverNow(client.ServerNow()) {}

    void AddUpgrades()
    {
        // A castle without a table entry is passed over, since the text needs its name.
        for (const auto& [id, castle] : client.UserCastles().OccupiedCastles())
            if (const CastleInfo* info = CastleInfo::Find(castle->Id()))
                AddIfAhead(castle->FinishedUpgradeAt(), getExtraText("noti_castle_upgrade", info->Name));
    }

    void AddResearches()
    {
        const GameModel& game = client.GameModel();
        // With one slot this is 1, with three it is capped at 2. Each id uses up one of these
        // places before its table entry is looked up, so an unknown id counts too.
        int left = std::min(MaxResearchReminders, game.NumOfResearchSlots());
        for (const int id : client.ResearchingIds()) {
            if (left-- <= 0)
                break;
            if (const ResearchInfo* info = ResearchInfo::Find(id))
                AddIfAhead(game.Reseaching()[id],
                           getExtraText("noti_research_finished", Format("{0} ({1})", info->Name, info->Level)));
        }
    }

    void AddSoldiers()
    {
        // Counts on the soldier types from Infantry to Navy being consecutive numbers, with Navy
        // included. Types still at level 0 give no reminder.
        for (int type = SoldierType::Infantry; type <= SoldierType::Navy; ++type)
            if (client.BattleData().SoldierLevel()[type] > 0)
                AddIfAhead(client.GameModel().MoBinhPack()[type],
                           getExtraText("noti_soldier_finished", SoldierInfo::Get(type).Name));
    }

    void AddTickets()
    {
        // The hours are those of today and may be over already; LocalNotifications moves such a
        // reminder on by its interval.
        for (const int hour : NormalTicketHours)
            Items.push_back({getExtraText("noti_recruit_ticket_normal"), now.At(hour), Reminder::Repeat::Daily});
        for (const int day : {Sunday, Saturday}) {
            // On a Wednesday, day 3, the offsets are 0 - 3 = -3 and 6 - 3 = 3, giving the Sunday
            // gone by and the Saturday ahead. The past Sunday becomes the next one when the
            // scheduler adds seven days.
            const DateTime noon = now.AddDays(day - now.DayOfWeek()).At(LuxuryTicketHour);
            Items.push_back({getExtraText("noti_recruit_ticket_luxury"), noon, Reminder::Repeat::Weekly});
        }
    }

    void AddPatrol()
    {
        const SummonPack& summon = client.Activity().SummonData();
        if (summon.PatrolDailyCount() <= LastRemindedPatrol)
            AddIfAhead(summon.PatrolFreeAt(), getExtraText("noti_patrol"));
    }

    void AddDelayQuests()
    {
        const QuestLineMap& lines = client.Activity().QuestLines();
        AddIfAhead(lines.Line(QuestLineId::TimeLimited).FinishedDelayQuestAt(), getExtraText("noti_delay_quests"));
        AddIfAhead(lines.Line(QuestLineId::GuildTimeLimited).FinishedDelayQuestAt(), getExtraText("noti_guild_quests"));
    }

    /// Also when the refresh is past: the new offers are there already. Without a role there is no refresh.
    void AddSaleOff()
    {
        if (const int64_t refreshAt = client.Activity().HourlySaleOff().NextRefreshAt(); refreshAt > 0)
            Add(refreshAt, getExtraText("noti_time_limit_saleoff"));
    }

    void AddIfAhead(int64_t serverTime, std::string text)
    {
        // Strictly later: an event due at this very second counts as over.
        if (serverTime > serverNow)
            Add(serverTime, std::move(text));
    }

    std::vector<Reminder> Items;

private:
    void Add(int64_t serverTime, std::string text)
    {
        // Only the distance between the two server times is used, so the device clock may differ
        // from the server's. With a server time of 1000 now and an event at 1600, the reminder
        // comes 600 seconds after the device's now.
        Items.push_back({std::move(text), now.AddSeconds(serverTime - serverNow)});
    }

    const ClientModel& client;
    DateTime now;
    int64_t serverNow;
};

} // namespace

std::vector<Reminder> RemindersFor(const ClientModel& client, const NotiSettings& settings, DateTime now)
{
    ReminderList list(client, now);
    const BattleModel& battle = client.BattleData();
    if (settings.Upgrade)
        list.AddUpgrades();
    if (settings.Research)
        list.AddResearches();
    if (settings.RecruitSoldier)
        list.AddSoldiers();
    if (settings.RecruitTicket)
        list.AddTickets();
    if (settings.Patrol)
        list.AddPatrol();
    if (settings.DelayQuest)
        list.AddDelayQuests();
    if (settings.SaleOff)
        list.AddSaleOff();
    // Only entry 0 of the times is looked at, here and in the next two cases.
    if (settings.Arena)
        list.AddIfAhead(battle.ArenaData().StartTime()[0], getExtraText("noti_arena"));
    if (settings.TDC)
        list.AddIfAhead(battle.TDCData().WarTime()[0], getExtraText("noti_tdc"));
    if (settings.Coloa)
        list.AddIfAhead(battle.CoLoaData().WarTime()[0], getExtraText("noti_coloa"));
    // Items is a member, so a plain return would copy it; the list is not used again.
    return std::move(list.Items);
}

} // namespace velmor
