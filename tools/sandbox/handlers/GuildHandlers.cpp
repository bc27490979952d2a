/*
 * Runs the player's guild: joining, founding, members, donations, research, the shop and the guild
 * board. The state lies in role.Guild, with role.GuildId telling whether the player is in a guild;
 * other accounts with the same id are added when the member list is built. Handlers that change
 * the guild for its members call GuildChanged, which logs and marks a push. TakeGuildPush later
 * carries out whatever is due, including acceptances and applicants that were only scheduled by a
 * request.
 */
#include "base/Format.h"
#include "base/Strings.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/guild/LMDonationInfo.h"
#include "data/tables/guild/LMShopInfo.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncMapModel.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/GuildWorld.h"
#include "sandbox/world/StartingKingdom.h"
#include "sandbox/world/Treasury.h"
#include "state/models/guild/GuildModel.h"
#include "state/rules/guild/GuildResearch.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

// Ids from here up belong to guilds founded by players; BoardOf skips founders with a lower id.
constexpr int FoundedGuildId = 50;
// Used for a guild's acceptance, for its restart after a cancelled request and for the first
// applicants of a new guild.
constexpr int AcceptDelaySeconds = 5;
constexpr int NameMin = 3;
constexpr int NameMax = 15;
constexpr int AnnouncementMax = 250;
constexpr int MaxPageSize = 50;

FBEncode MemberOf(const GuildPerson& person)
{
    // The member's key in the map is a number, so the user id must begin with digits; stoi throws
    // otherwise.
    const int id = std::stoi(person.UserId);
    return MapElement(id)
        .addInt(0, id)
        .addString(1, person.UserId)
        .addString(2, person.Name)
        .addInt(3, person.Warlord)
        .addLong(4, person.Glory)
        .addLong(5, person.OfflineSince)
        .addInt(7, person.Power)
        .addBoolean(13, person.SelectedForWar)
        .addInt(14, person.GuildPoints);
}

} // namespace

// Puts the list together from three sources: the player himself, the people stored in his guild
// view, and the roles of other accounts with the same guild id. The player is skipped in the last
// source, or he would appear twice.
std::vector<GuildPerson> MembersOf(const World& world, const Role& role)
{
    std::vector<GuildPerson> members{{role.UserId, role.Name, role.Warlord, role.Amount(ResourceType::Glory), 0,
                                      role.Power(), role.Guild.Func, role.Guild.Donated}};
    members.insert(members.end(), role.Guild.Others.begin(), role.Guild.Others.end());
    for (const Account& account : world.Accounts) {
        if (const auto& other = account.Role; other && other->UserId != role.UserId && other->GuildId == role.GuildId)
            members.push_back({other->UserId, other->Name, other->Warlord, other->Amount(ResourceType::Glory), 0,
                               other->Power(), other->Guild.Func});
    }
    // Done in a final pass, so that people from all three sources are matched against the same war
    // list.
    for (GuildPerson& member : members)
        member.SelectedForWar = std::ranges::find(role.Guild.WarMembers, member.UserId) != role.Guild.WarMembers.end();
    return members;
}

namespace {

/// The whole map again, after a clear, so that members who left are gone.
std::vector<FBEncode> MapOf(const std::vector<GuildPerson>& people)
{
    std::vector<FBEncode> elements{MapElement(0, SyncMapHeader::CLEAR)};
    for (const GuildPerson& person : people)
        elements.push_back(MemberOf(person));
    return elements;
}

/// The board's guilds and those that players have founded, by glory and ranked again.
std::vector<GuildRecord> BoardOf(const World& world, const Role& role)
{
    std::vector<GuildRecord> board = GuildBoard();
    // Only a guild's president adds it, so a guild with several players gets one row, and the id
    // search keeps out one that is already on the board.
    const auto addFounded = [&](const Role& founder) {
        if (founder.GuildId < FoundedGuildId || founder.Guild.Func != GuildModel::FuncPresident ||
            std::ranges::find(board, founder.GuildId, &GuildRecord::Id) != board.end())
            return;
        // Works on a copy: the member count is taken afresh from MembersOf, and the founder's
        // stored record stays as it was.
        GuildRecord own = founder.Guild.Own;
        own.Id = founder.GuildId;
        own.Members = static_cast<int>(MembersOf(world, founder).size());
        board.push_back(own);
    };
    addFounded(role);
    for (const Account& account : world.Accounts)
        if (account.Role && account.Role->UserId != role.UserId)
            addFounded(*account.Role);
    // Guilds of equal glory keep their earlier order. Places are numbered without ties, so two
    // guilds with 500 glory at the top get ranks 1 and 2.
    std::ranges::stable_sort(board, std::greater{}, &GuildRecord::Glory);
    for (std::size_t place = 0; place < board.size(); ++place)
        board[place].Rank = static_cast<int>(place) + 1;
    return board;
}

FBEncode BoardGuildOf(const GuildRecord& guild)
{
    return FBEncode()
        .addInt(0, guild.Id)
        .addString(1, guild.Name)
        .addInt(4, guild.Icon)
        .addLong(9, guild.Glory)
        .addInt(10, guild.Members)
        .addInt(11, guild.Rank)
        .addInt(14, guild.Power)
        .addInt(21, guild.MaxMembers);
}

} // namespace

// Starts from the same fields as a board row and adds what only the guild's own members see. The
// id and member count are set on a copy of the stored record, so building the reply changes
// nothing in the role.
FBEncode OwnGuildOf(const World& world, const Role& role)
{
    const GuildView& view = role.Guild;
    const std::vector<GuildPerson> members = MembersOf(world, role);
    std::string president;
    std::vector<std::string> vices;
    for (const GuildPerson& member : members) {
        // The first president in the member order is the one named; since the player comes first,
        // he wins if he holds that role.
        if (member.Func == GuildModel::FuncPresident && president.empty())
            president = member.UserId;
        else if (member.Func == GuildModel::FuncVicePresident)
            vices.push_back(member.UserId);
    }
    GuildRecord own = view.Own;
    own.Id = role.GuildId;
    own.Members = static_cast<int>(members.size());
    return BoardGuildOf(own)
        .addString(2, president)
        .addArrayString(3, vices)
        .addArrayObject(5, MapOf(members))
        .addArrayString(6, view.Logs)
        .addArrayObject(7, MapOf(view.Applicants))
        .addString(8, view.Announcement)
        .addInt(12, view.DataVersion)
        .addInt(15, view.DailyWars)
        .addArrayString(17, view.WarTitles)
        .addMapInt(19, ResearchLevels(view))
        .addMapInt(20, {view.ResearchExp.begin(), view.ResearchExp.end()});
}

void ReplyGuild(Call& call)
{
    call.Reply.addObject(0, OwnGuildOf(call.World, call.Role));
}

void GuildChanged(Call& call, const std::string& log)
{
    GuildView& view = call.Role.Guild;
    // A log line is the time and the text, joined by a semicolon.
    view.Logs.push_back(Format("{0};{1}", call.Now, log));
    ++view.DataVersion;
    // Due at once, so the next TakeGuildPush can send it. Several changes before then share one
    // push, because only the time is kept.
    view.PushAt = call.Now;
}

namespace {

// Returns a reference into the list, which holds only until that list is changed; callers that
// erase copy what they need first.
GuildPerson& FindOther(std::vector<GuildPerson>& people, const std::string& userId)
{
    const auto found = std::ranges::find(people, userId, &GuildPerson::UserId);
    Require(found != people.end(), "That player is not here.");
    return *found;
}

} // namespace

void RequireRole(const Call& call, int leastFunc)
{
    // Membership is tested by the id first, because QuitGuild leaves Func as it was and a former
    // president would still pass the second test.
    Require(call.Role.GuildId > 0, "You are not in a guild.");
    Require(call.Role.Guild.Func >= leastFunc, "Your role does not allow it.");
}

namespace {

void FetchGuildList(Call& call)
{
    const int page = call.Int(4), size = call.Int(5);
    // Pages count from 0. The upper bound limits how many rows one request can ask for.
    Require(page >= 0 && size > 0 && size <= MaxPageSize, "No such page.");
    const std::vector<GuildRecord> board = BoardOf(call.World, call.Role);
    std::vector<FBEncode> rows;
    // The index is worked out in size_t, so a large page number does not overflow int. Page 2 of
    // size 20 starts at index 40; a page past the end gives no rows but still the total.
    for (size_t index = static_cast<size_t>(page) * size; index < board.size() && rows.size() < size_t(size); ++index)
        rows.push_back(BoardGuildOf(board[index]));
    call.Reply.addArrayObject(0, rows).addInt(1, static_cast<int>(board.size()));
}

void FetchGuild(Call& call)
{
    RequireRole(call, GuildModel::FuncMember);
    ReplyGuild(call);
}

void JoinGuild(Call& call)
{
    const int guildId = call.Int(0);
    GuildView& view = call.Role.Guild;
    Require(call.Role.GuildId == 0, "Leave your guild first.");
    const GuildRecord* guild = FindBoardGuild(guildId);
    Require(guild != nullptr, "No such guild.");
    Require(guild->Members < guild->MaxMembers, "That guild is full.");
    Require(std::ranges::find(view.Asked, guildId) == view.Asked.end(), "You have asked already.");
    view.Asked.push_back(guildId);
    // Only one acceptance is timed at once, for the first guild asked; later requests just wait in
    // Asked.
    if (view.AcceptAt == 0) {
        view.AcceptAt = call.Now + AcceptDelaySeconds;
        view.AcceptingGuild = guildId;
    }
}

void CancelJoinGuild(Call& call)
{
    const int guildId = call.Int(0);
    GuildView& view = call.Role.Guild;
    const auto found = std::ranges::find(view.Asked, guildId);
    Require(found != view.Asked.end(), "You have not asked that guild.");
    view.Asked.erase(found);
    // Cancelling another guild leaves the timer alone. Cancelling the accepting one passes the
    // turn to the oldest request left, with a fresh delay: with 7 and 9 asked, dropping 7 at time
    // 103 makes 9 due at 108. With none left, both fields go to 0, which means no acceptance is
    // pending.
    if (view.AcceptingGuild == guildId) {
        view.AcceptAt = view.Asked.empty() ? 0 : call.Now + AcceptDelaySeconds;
        view.AcceptingGuild = view.Asked.empty() ? 0 : view.Asked.front();
    }
}

void CreateGuild(Call& call)
{
    const std::string name = call.String(0);
    const int icon = call.Int(1), price = call.Int(2);
    Require(call.Role.GuildId == 0, "Leave your guild first.");
    const int length = Utf16Length(name);
    Require(length >= NameMin && length <= NameMax, "A guild's name has 3 to 15 letters.");
    Require(icon >= 0 && icon < 25, "No such banner.");
    // The client sends the price it showed, and a mismatch is refused before anything is paid.
    Require(price == Prices().at(PriceId::CreateGuild), "The price has changed.");
    Pay(call.Role, ResourceType::Cash, price);
    // Each founded guild has an id of its own, after the board's and the others founded.
    int guildId = FoundedGuildId;
    for (const Account& account : call.World.Accounts)
        if (account.Role && account.Role->UserId != call.Role.UserId)
            guildId = std::max(guildId, account.Role->GuildId + 1);
    GuildView& view = call.Role.Guild;
    // Clears the whole view, including a pending acceptance, which could otherwise move the
    // founder into another guild a few seconds later.
    view = {};
    view.Own = {guildId, name, icon, 0, 0, 1, 20, 0, 1};
    view.Func = GuildModel::FuncPresident;
    view.Logs = {Format("{0};{1} founded the guild.", call.Now, call.Role.Name)};
    view.ApplicantsAt = call.Now + AcceptDelaySeconds;
    call.Role.GuildId = guildId;
    ReplyGuild(call);
}

void QuitGuild(Call& call)
{
    RequireRole(call, GuildModel::FuncMember);
    // The rest of the view stays until founding or entering a guild replaces it, so code must look
    // at GuildId before trusting it.
    call.Role.GuildId = 0;
    call.Role.Guild.Asked.clear();
}

void ApproveJoinGuild(Call& call)
{
    const std::string userId = call.String(0);
    const bool approved = call.Request.getBoolean(1);
    RequireRole(call, GuildModel::FuncVicePresident);
    GuildView& view = call.Role.Guild;
    // A copy, because the next line erases the entry that FindOther refers to, while its name and
    // record are still needed.
    const GuildPerson applicant = FindOther(view.Applicants, userId);
    std::erase_if(view.Applicants, [&](const GuildPerson& person) { return person.UserId == userId; });
    if (approved)
        view.Others.push_back(applicant);
    GuildChanged(call, Format(approved ? "{0} joined the guild." : "{0} was turned away.", applicant.Name));
}

void EditGuildRole(Call& call)
{
    const std::string userId = call.String(0);
    const int func = call.Int(1);
    RequireRole(call, GuildModel::FuncPresident);
    Require(func >= 0 && func <= GuildModel::FuncPresident, "No such role.");
    GuildView& view = call.Role.Guild;
    // Searches Others only, so the president cannot name himself here.
    GuildPerson& member = FindOther(view.Others, userId);
    // Copied so that the log can still name the member after the erase below.
    const std::string name = member.Name;
    // Role 0 removes the member from the guild instead of giving him a role.
    if (func == 0) {
        std::erase_if(view.Others, [&](const GuildPerson& person) { return person.UserId == userId; });
        return GuildChanged(call, Format("{0} left the guild.", name));
    }
    member.Func = func;
    // Handing over the presidency makes the player vice president, so the two do not both hold it.
    if (func == GuildModel::FuncPresident)
        view.Func = GuildModel::FuncVicePresident;
    GuildChanged(call, Format("{0} has a new role.", name));
}

void EditAnnouncement(Call& call)
{
    const std::string text = call.String(0);
    RequireRole(call, GuildModel::FuncPresident);
    Require(!text.empty() && Utf16Length(text) <= AnnouncementMax, "An announcement has 1 to 250 letters.");
    call.Role.Guild.Announcement = text;
    GuildChanged(call, "The announcement changed.");
}

void Donate(Call& call)
{
    RequireRole(call, GuildModel::FuncMember);
    const LMDonationInfo* donation = LMDonationInfo::Find(call.Int(0));
    Require(donation != nullptr, "No such donation.");
    if (donation->NeedCash > 0)
        Pay(call.Role, ResourceType::Cash, donation->NeedCash);
    else
        Pay(call.Role, ResourceType::Gold, donation->NeedGold);
    GuildView& view = call.Role.Guild;
    // Points is the balance that Research spends, while Donated is the running sum shown in the
    // member list. Giving 10 and then spending 4 leaves 6 in Points and 10 in Donated.
    view.Points += donation->DiemLM;
    view.DonatedToday += donation->DiemLM;
    view.Donated += donation->DiemLM;
    GuildChanged(call, Format("{0} donated.", call.Role.Name));
}

/// Every point poured in is also a coin for the guild shop; a research stops at the guild's level.
void Research(Call& call)
{
    const int type = call.Int(0), exp = call.Int(1);
    RequireRole(call, GuildModel::FuncMember);
    Require(type >= 1 && type <= DataHelper::GuildResearchTypes, "No such research.");
    GuildView& view = call.Role.Guild;
    Require(exp >= 1 && exp <= view.Points, "Not enough guild points.");
    // The guild's own level research has a fixed cap; every other type is capped at the guild's
    // present level, the first entry of ResearchLevels.
    const int cap = type == GuildModel::GuildLevelResearch ? DataHelper::MaxGuildResearchLevel
                                                           : ResearchLevels(view).front().second;
    int& held = view.ResearchExp[type];
    const int room = DataHelper::FindLMRExp(type, cap) - held;
    Require(room > 0, "That research is at the guild's level.");
    // Points beyond the cap are not taken: offering 100 with room for 30 spends 30, adds 30
    // experience and gives 30 coins.
    const int taken = std::min(exp, room);
    held += taken;
    view.Points -= taken;
    // The stored level is worked out again from the new experience, which is why this follows the
    // addition to `held`.
    if (type == GuildModel::GuildLevelResearch)
        view.Own.Level = ResearchLevels(view).front().second;
    Grant(call.Role, {{RewardKind::Resource, ResourceType::GuildCoin, taken}});
    GuildChanged(call, Format("{0} advanced a research.", call.Role.Name));
}

void BuyGuildShop(Call& call)
{
    const int shopId = call.Int(0), amount = call.Int(1);
    RequireRole(call, GuildModel::FuncMember);
    const LMShopInfo* good = LMShopInfo::Find(shopId);
    // The three parts of the reward, kind, id and amount, are read below, so a shorter row counts
    // as not sold.
    Require(good != nullptr && good->Reward.size() >= 3, "That is not sold here.");
    int& bought = call.Role.Guild.BoughtToday[shopId];
    // With a limit of 5 and 3 bought today, an amount of 2 passes and 3 is refused. `bought`
    // refers to the stored count, so it is raised only after the payment.
    Require(amount >= 1 && bought + amount <= good->DailyLimit, "That is more than today's limit.");
    // Widened before multiplying, so the price does not overflow int.
    Pay(call.Role, ResourceType::GuildCoin, static_cast<int64_t>(good->NeedXu) * amount);
    bought += amount;
    const Rewards rewards{{good->Reward[0], good->Reward[1], good->Reward[2] * amount}};
    Grant(call.Role, rewards);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

void ListenGuild(Call& call)
{
    StopWatchingWar(call.Role, call.Int(0), call.Request.getBoolean(1));
}

/// The change that is due, if any; it may move the player into a guild.
bool TakeDueChange(Role& role, int64_t now)
{
    GuildView& view = role.Guild;
    const auto isDue = [now](int64_t at) { return at > 0 && at <= now; };
    // Handles one change per call, acceptance first, then applicants, then a plain push; anything
    // else that is due waits for the next call.
    if (isDue(view.AcceptAt)) {
        // Read before the view is filled, since the assignment below replaces every field of it,
        // this one included.
        const int guildId = view.AcceptingGuild;
        if (guildId == SandboxGuildId)
            view = StartingGuild(now);
        else
            EnterBoardGuild(view, *FindBoardGuild(guildId), now);
        view.Asked.clear();
        // Without this the same acceptance could come due again on the next call.
        view.AcceptAt = 0;
        role.GuildId = guildId;
        return true;
    }
    if (isDue(view.ApplicantsAt)) {
        view.ApplicantsAt = 0;
        view.Applicants = NewApplicants(now);
        ++view.DataVersion;
        // The timer is used up even when the player has left the guild meanwhile; only the push is
        // dropped.
        return role.GuildId > 0;
    }
    if (isDue(view.PushAt)) {
        view.PushAt = 0;
        return role.GuildId > 0;
    }
    return false;
}

} // namespace

std::optional<FBEncode> TakeGuildPush(const World& world, Role& role, int64_t now)
{
    // TakeDueChange has to run first, because it may change the guild that OwnGuildOf then
    // describes.
    if (!TakeDueChange(role, now))
        return std::nullopt;
    return FBEncode().addObject(0, OwnGuildOf(world, role));
}

HandlerTable GuildHandlers()
{
    return {{Command::FetchGuildList, FetchGuildList},
            {Command::GuildData, FetchGuild},
            {Command::JoinGuild, JoinGuild},
            {Command::CancelJoinGuild, CancelJoinGuild},
            {Command::CreateGuild, CreateGuild},
            {Command::QuitGuild, QuitGuild},
            {Command::ApproveJoinGuild, ApproveJoinGuild},
            {Command::EditGuildRole, EditGuildRole},
            {Command::EditGuildAnnouncement, EditAnnouncement},
            {Command::ListenGuild, ListenGuild},
            {Command::GuildDonate, Donate},
            {Command::GuildResearch, Research},
            {Command::GuildShopping, BuyGuildShop}};
}

} // namespace velmor::sandbox
