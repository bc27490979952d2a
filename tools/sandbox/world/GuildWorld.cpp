/*
 * Builds the sandbox's guild data: a fixed board of guilds, and one player's view of the guild he
 * is in. `StartingGuild` fills a view from the board's record of the sandbox guild, and
 * `EnterBoardGuild` later swaps in the record and members of another. Research is kept as
 * experience only; levels are worked out from it when asked for, and the guild's own level caps
 * the other types. Times are Unix seconds counted back from the caller's `now`.
 */
#include "sandbox/world/GuildWorld.h"

#include "base/Format.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/SocialWorld.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/rules/guild/GuildResearch.h"

#include <algorithm>

namespace velmor::sandbox {

using namespace Calendar;

namespace {

constexpr int Vice = 2;
constexpr int President = 3;

/// A member of the sample cast, under the name and the hours that the chat and the friends give the same id.
GuildPerson Cast(const char* userId, int warlord, int64_t glory, int64_t now, int power, int func)
{
    // An id outside the cast shows its own id as the name and counts as online, as does a
    // bystander who is not away.
    const Bystander* one = FindBystander(userId);
    const int64_t offlineSince = one && one->AwayFor > 0 ? now - one->AwayFor : 0;
    return {userId, one ? one->Name : userId, warlord, glory, offlineSince, power, func};
}

std::string LogLine(int64_t at, const std::string& text)
{
    return Format("{0};{1}", at, text);
}

} // namespace

const std::vector<GuildRecord>& GuildBoard()
{
    // Rows follow the field order of `GuildRecord`, and ranks 1 to 14 go with falling glory, so a
    // new row needs both kept in step. The list is static, so the pointers that `FindBoardGuild`
    // returns stay valid.
    static const std::vector<GuildRecord> board = {
        {11, "Ember Crown", 4, 1, 9'850'000, 30, 30, 4'100'000, 6},
        {12, "Jade Tide", 7, 2, 7'420'500, 28, 30, 3'650'000, 5},
        {SandboxGuildId, SandboxGuildName, 1, 3, 1'234'567, 7, 30, 987'654, 3},
        {13, "Iron Lotus", 12, 4, 1'105'000, 25, 30, 900'000, 3},
        {14, "Salt Road", 2, 5, 980'250, 22, 25, 750'000, 3},
        {15, "Nine Banners", 15, 6, 870'000, 20, 25, 700'000, 2},
        {16, "Quiet River", 9, 7, 640'100, 18, 25, 540'000, 2},
        {17, "Red Kiln", 20, 8, 512'000, 15, 20, 430'000, 2},
        {18, "Hollow Pine", 5, 9, 401'900, 14, 20, 300'000, 2},
        {19, "Grey Heron", 24, 10, 300'000, 11, 20, 250'000, 1},
        {20, "Moth Lantern", 3, 11, 220'450, 9, 20, 180'000, 1},
        {21, "Brass Gate", 18, 12, 150'000, 7, 20, 120'000, 1},
        {22, "Dune Wardens", 10, 13, 80'000, 4, 20, 60'000, 1},
        {23, "Last Ferry", 0, 14, 0, 1, 20, 10'000, 1},
    };
    return board;
}

const GuildRecord* FindBoardGuild(int guildId)
{
    const auto& board = GuildBoard();
    const auto found = std::ranges::find(board, guildId, &GuildRecord::Id);
    return found == board.end() ? nullptr : &*found;
}

GuildView StartingGuild(int64_t now)
{
    GuildView view;
    // The board must keep a row for `SandboxGuildId`, as the result is read unchecked. The record
    // is copied, so changes to the view do not reach the board.
    view.Own = *FindBoardGuild(SandboxGuildId);
    // Six members and the player make the 7 of the board's row. Their order matters: points are
    // handed out by index below, and the sixth keeps 0.
    view.Others = {
        Cast("900", 5, 520'000, now, 88'000, President), Cast("901", 8, 50, now, 61'000, Vice),
        Cast("902", 11, 10, now, 57'500, Vice),          Cast("903", 14, 30'400, now, 40'200, 1),
        Cast("904", 17, 12'000, now, 22'000, 1),         Cast("905", 20, 8'800, now, 19'000, 1),
    };
    view.Applicants = {
        {"910", "Fenn", 23, 4'200, 0, 9'000, 1},
        {"911", "Lio", 26, 1'500, now - Hour, 6'100, 1},
    };
    // Ties in points show the ranking's order by role, then glory.
    for (const auto& [index, points] : {std::pair{0, 4'200}, {1, 1'500}, {2, 1'500}, {3, 900}, {4, 900}})
        view.Others[static_cast<size_t>(index)].GuildPoints = points;
    view.Points = 800;
    view.Donated = 600;
    // Type 1 starts at the table's experience for the record's level, which is 3. Type 3 starts
    // exactly on the figure for level 1, and `ResearchLevelOf` counts a figure that is just met as
    // reached.
    view.ResearchExp = {{1, DataHelper::FindLMRExp(1, view.Own.Level)}, {2, 150}, {3, DataHelper::FindLMRExp(3, 1)}};
    view.Announcement = "Keep the beacons lit.";
    view.Logs = {
        LogLine(now - 3 * Day, "Maren founded the guild."), LogLine(now - 2 * Day, "Osric became vice president."),
        LogLine(now - Day, "Brannoc joined the guild."),    LogLine(now - 5 * Hour, "Ysolde gave 20,000 gold."),
        LogLine(now - Hour, "Dunya joined the guild."),
    };
    return view;
}

// Experience is compared as a running total and is not spent per level. If the table asked 100 and
// 300 for levels 1 and 2, 150 would give 1 and 300 would give 2. The climb also ends at the cap or
// at a level whose figure is 0 or less.
int ResearchLevelOf(int type, int exp, int cap)
{
    int level = 0;
    while (level < cap && DataHelper::FindLMRExp(type, level + 1) > 0 && DataHelper::FindLMRExp(type, level + 1) <= exp)
        ++level;
    return level;
}

std::vector<std::pair<int, int>> ResearchLevels(const GuildView& view)
{
    const auto expOf = [&view](int type) {
        const auto found = view.ResearchExp.find(type);
        return found == view.ResearchExp.end() ? 0 : found->second;
    };
    // The higher of the record's level and the level earned counts, so a guild without type 1
    // experience keeps its record's level. At guild level 3, no other type shows more than 3,
    // whatever its experience.
    const int guildLevel = std::max(view.Own.Level, ResearchLevelOf(1, expOf(1), DataHelper::MaxGuildResearchLevel));
    std::vector<std::pair<int, int>> levels{{1, guildLevel}};
    for (const auto& [type, exp] : view.ResearchExp)
        if (type != 1)
            levels.emplace_back(type, ResearchLevelOf(type, exp, guildLevel));
    return levels;
}

// The player enters as a plain member, and his own points and donations are left as they are.
void EnterBoardGuild(GuildView& view, const GuildRecord& guild, int64_t now)
{
    view.Own = guild;
    view.Func = 1;
    // The elder's user id is the guild's id followed by 00, so guild 12 gets "1200" and a quarter
    // of its glory.
    view.Others = {
        {Format("{0}00", guild.Id), Format("{0} Elder", guild.Name), 6, guild.Glory / 4, 0, 50'000, President}};
    view.Applicants.clear();
    view.Announcement = "Welcome, newcomer.";
    view.Logs = {LogLine(now, "A new member joined the guild.")};
    ++view.DataVersion;
}

std::vector<GuildPerson> NewApplicants(int64_t now)
{
    // These ids differ from the 910 and 911 of `StartingGuild`, so both pairs can stand in one
    // list.
    return {{"920", "Wren", 9, 2'100, 0, 7'000, 1}, {"921", "Pell", 13, 900, now - 2 * Hour, 4'400, 1}};
}

} // namespace velmor::sandbox
