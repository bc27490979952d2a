/*
 * Feeds the arena screens seasons, replies and a force that break the expected types, ranges and
 * references, and checks that the screens stay tidy, usable and closable. Each entry of Seasons
 * builds one such season from the player's id; PushSeason sends it to the open arena, and Tour
 * opens a tab, checks and pictures it, then taps its controls. The second fixture covers messages
 * that come before the arena was ever opened, and a stored force of nonsense. The arena has to be
 * open before a season is pushed, as a push before the first fetch creates no session.
 */
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncMapModel.h"
#include "journey/arena/ArenaJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

// The largest values of their types: adding even 1 to one of them in the same type would overflow.
constexpr int Huge = INT_MAX;
constexpr int64_t HugeLong = LLONG_MAX;
// Past the signed 32-bit limit of 2,147,483,647, so a time cut to that width would change its
// value. It is sent negated, for times far before zero.
constexpr int64_t FarFuture = 4'000'000'000LL;

// Four hundred wide letters without a space, so there is no word break at which a line could wrap.
const std::string LongText(400, 'W');
// Mixes an image tag with size and colour tags, so that drawing any of them as markup would change
// the picture or ask for the image.
const std::string Markup = "<img src=\"http://127.0.0.1:1/x.png\"><size=200>Grand</size> <color=#ff0000>champ</color>";

// The dialogs that taps may bring up. Tour closes them between taps and at its end, so that one
// left open does not cover the next control.
constexpr const char* Dialogs[] = {"MessageUI",         "MessageActionUI",   "ConfirmCashUI", "BuyShopItemUI",
                                   "GiftCodeRewardsUI", "ArenaDuelReportUI", "BattleReportUI"};

// The id is both the key of the map element and its field 0, so a repeated id makes two elements
// with one key.
FBEncode Warrior(int id, const std::string& userId, const std::string& name, int power = 5000, int morale = 0)
{
    return MapElement(id).addInt(0, id).addString(1, userId).addString(2, name).addInt(3, power).addInt(8, 3).addInt(
        13, morale);
}

// An empty winner leaves the duel undecided. One number fills four fields, the last negated: wins
// of 4 give 4, 4, 4 and -4, and wins of -3 give -3, -3, -3 and 3.
FBEncode Duel(int id, const std::string& a, const std::string& b, const std::string& winner = {}, int wins = 0)
{
    return MapElement(id)
        .addInt(0, id)
        .addString(1, a)
        .addString(2, b)
        .addString(3, winner)
        .addInt(4, wins)
        .addInt(8, wins)
        .addInt(10, wins)
        .addInt(11, -wins);
}

FBEncode Top(int id, const std::string& name, int count)
{
    return MapElement(id).addInt(0, id).addString(1, std::to_string(id)).addString(2, name).addInt(5, count);
}

// Makes rows with ids from 1 to count, both included. The count must not be negative, as the cast
// for reserve would turn it into an enormous size.
template <class Make>
std::vector<FBEncode> Many(int count, Make make)
{
    std::vector<FBEncode> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int id = 1; id <= count; ++id)
        rows.push_back(make(id));
    return rows;
}

/// A season as a server that keeps no rules could send it.
struct HostileSeason {
    const char* Name;
    // A function, because the player's id is known only once he has entered; it runs when the
    // season is pushed.
    std::function<FBEncode(const std::string& me)> Season;
};

// GoogleTest finds this by its name and prints the season's name in failures instead of the bytes
// of the struct.
void PrintTo(const HostileSeason& season, std::ostream* out)
{
    *out << season.Name;
}

const HostileSeason Seasons[] = {
    {"absent", [](const std::string&) { return FBEncode(); }},
    {"widths",
     [](const std::string&) {
         // Fields hold another type than in the seasons below: text for the numbers 0 and 24, a
         // number for the text 6, text or a number for the lists 1, 9 and 14, strings for the
         // times 16, and a number for the object 35.
         return FBEncode()
             .addString(0, "one")
             .addInt(6, 5)
             .addString(1, "duels")
             .addInt(9, 3)
             .addString(14, "times")
             .addArrayString(16, {"a", "b"})
             .addInt(35, 7)
             .addString(24, "many")
             .addLong(23, HugeLong);
     }},
    {"huge",
     [](const std::string& me) {
         // Thousands of rows show whether the screens cope with sheer size. Duel 1 has the player
         // in it, duel 2 sets "2" against itself, and the counts of one leaderboard fall from near
         // the limit while the other's rise.
         return FBEncode()
             .addInt(0, 1)
             .addInt(24, Huge)
             .addInt(25, Huge)
             .addArrayObject(4, Many(5'000, [&](int id) { return Duel(id, id == 1 ? me : std::to_string(id), "2"); }))
             .addArrayObject(9, Many(10'000, [](int id) { return Warrior(id, std::to_string(id), LongText, Huge); }))
             .addArrayObject(28, Many(10'000, [](int id) { return Top(id, LongText, Huge - id); }))
             .addArrayObject(29, Many(10'000, [](int id) { return Top(id, "Middle", id); }))
             .addArrayLong(14, std::vector<int64_t>(1'000, HugeLong))
             .addArrayLong(16, std::vector<int64_t>(1'000, HugeLong))
             .addLong(12, HugeLong);
     }},
    {"negative",
     [](const std::string& me) {
         // Ids, counts, powers and times below zero. The player is both a side and the winner of
         // the duel, so his own row has to be drawn from them.
         return FBEncode()
             .addInt(0, -1)
             .addInt(24, -5)
             .addInt(25, -100)
             .addArrayObject(1, {Duel(-1, me, "-2", me, -3)})
             .addArrayObject(9, {Warrior(-1, me, "Me", -5, -2), Warrior(-2, "-2", "Minus", -1, 9)})
             .addArrayLong(14, {-FarFuture, -1, -FarFuture})
             .addArrayLong(16, {-1, -1, -1, -1})
             .addLong(12, -FarFuture);
     }},
    {"markup",
     [](const std::string& me) {
         // Markup stands in for names and for user ids alike, and the second duel has an empty
         // side. The name in field 35 begins with a closing tag, which could end a tag that the
         // screen itself had opened.
         return FBEncode()
             .addInt(0, 1)
             .addString(6, Markup)
             .addString(7, me)
             .addString(8, Markup)
             .addArrayObject(3, {Duel(1, me, Markup, Markup, 4), Duel(2, Markup, "", Markup, 4)})
             .addArrayObject(9, {Warrior(1, me, Markup), Warrior(2, Markup, Markup)})
             .addArrayObject(28, {Top(1, Markup, 3)})
             .addObject(35, Warrior(0, Markup, "</font><u>x"));
     }},
    {"unknown",
     [](const std::string&) {
         // The duels name users who are not among the warriors, the winner is neither side,
         // element 4 is removed without having been added here, and two warriors share the id 1.
         return FBEncode()
             .addInt(0, 99)
             .addString(6, "nobody")
             .addArrayObject(36, {Duel(1, "ghost", "spirit")})
             .addArrayObject(5, {Duel(1, "ghost", "spirit", "elsewhere", 2), MapElement(4, SyncMapHeader::REMOVE)})
             .addArrayObject(9, {Warrior(1, "a", "Twice"), Warrior(1, "a", "Again")})
             .addArrayLong(14, {1, 2});
     }},
};

class HostileArenaServer : public ArenaJourney, public testing::WithParamInterface<HostileSeason> {
protected:
    void SetUp() override
    {
        // The player is registered so that the bracket is his as well, and has coins so that the
        // shop has something to spend.
        EnterHomeAtLevel(8, [](sandbox::Role& role) {
            role.Arena.ArenaId = role.Arena.Season.Id;
            role.Stock[ResourceType::ArenaCoin] = 500;
        });
        OpenFromHome();
    }

    void PushSeason()
    {
        server.Push(Command::ArenaData, FBEncode().addObject(0, GetParam().Season(Client().IndexModel().UserId())));
        ui.Wait(0.5);
    }

    // The tidy check and the picture come before the taps, which may change the tab or open
    // dialogs over it. ArenaUI stays open at the end for the next tour.
    void Tour(const char* toggle, const char* tab, const std::vector<std::string>& controls)
    {
        OpenTab(toggle, tab);
        ui.Wait(0.5);
        ui.ExpectTidy(tab);
        ui.Shot(Format("arena/hostile/{0}-{1}", GetParam().Name, tab));
        ui.TapEachAndClose(controls, Dialogs, "ArenaUI");
        ui.CloseWithBack(Dialogs, "ArenaUI");
    }
};

// No season may throw, log an error, hang, draw markup that it was sent, or run out of its box.
TEST_P(HostileArenaServer, TheArenaShowsNonsenseHarmlessly)
{
    PushSeason();
    // The trailing underscore is needed because register is a C++ keyword. In the list,
    // toggleRegister precedes btnRegister, since the other sub-tabs hide the registration
    // controls.
    std::vector<std::string> register_;
    for (const char* sub : {"toggleInstruction", "toggleReward", "toggleLeaderboard", "toggleRegister", "btnRegister"})
        register_.push_back(Format("{0}/{1}", Register, sub));
    Tour("toggleRegister", Register, register_);
    std::vector<std::string> bracket;
    // Goes through the rounds once without touching a duel, so that each tab is opened even if a
    // later tap fails.
    for (int round = 7; round >= 1; --round)
        bracket.push_back(Format("{0}/round{1}/tab", Bracket, round));
    // Returns to each round before each set of taps on its first duel. Round 1 is left out, as it
    // shows the season's result instead of duels.
    for (int round = 7; round >= 2; --round) {
        bracket.push_back(Format("{0}/round{1}/tab", Bracket, round));
        for (const char* control : {"warriorA/btnVote", "warriorB/btnVote", "btnActivateMyMorale", "btnReports"})
            bracket.push_back(Format("{0}/ArenaDuelRow[0]/{1}", Bracket, control));
    }
    Tour("toggleBattle", Bracket, bracket);
    // Compared as a string: two const char pointers would be compared by address, not by their
    // text.
    if (GetParam().Name == std::string("markup")) {
        OpenTab("toggleBattle", Bracket);
        ui.Tap(Format("{0}/round1/tab", Bracket));
        ui.Wait(0.5);
        EXPECT_EQ(ui.Read(Format("{0}/luckyVoter/leaderName", Bracket)), Format("</font><u>x\n({0})", Markup))
            << "shown as sent, never drawn";
    }

    // The same season again, never asked for, then replies of nonsense to what the tabs send.
    PushSeason();
    // Both replies are queued before the tour, so that they are ready when the shop sends its
    // commands.
    server.ReplyNextWith(Command::ArenaLoadScript, FBEncode().addString(0, "script").addInt(1, Huge));
    server.ReplyNextWith(Command::ArenaBuyItem, FBEncode().addInt(0, 5).addString(1, Markup));
    Tour("toggleShop", Shop, {Format("{0}/ArenaShopCell[0]/buttonBuy", Shop), "BuyShopItemUI/buttonBuy"});
    TapToLeave("ArenaUI");
    WaitForState(GameState::Home);
}

INSTANTIATE_TEST_SUITE_P(Seasons, HostileArenaServer, testing::ValuesIn(Seasons),
                         [](const testing::TestParamInfo<HostileSeason>& info) {
                             // The names become part of the test names, so they have to be unique
                             // and made of letters, digits and underscores.
                             return std::string(info.param.Name);
                         });

class HostileArenaPushes : public ArenaJourney {};

// A season pushed before any fetch makes none; the repeated and unasked replies of the arena move nothing.
TEST_F(HostileArenaPushes, ASeasonBeforeTheFetchAndUnaskedRepliesChangeNothing)
{
    EnterHomeAtLevel(8);
    server.Push(Command::ArenaData, FBEncode().addObject(0, FBEncode().addInt(0, 5).addString(6, "ghost")));
    ui.Wait(0.5);
    EXPECT_FALSE(PlayerSession::Current().Wars().ArenaSession) << "nothing to fill yet";
    for (const Command command : {Command::ArenaRegister, Command::ArenaVote, Command::ArenaBuyItem,
                                  Command::ArenaLoadScript, Command::ArenaActiveMorale, Command::ArenaSetupForce}) {
        // Each reply carries a season id of 3. The id of 1 read after opening shows that neither
        // this nor the 5 pushed earlier was kept.
        server.Push(command, FBEncode().addObject(0, FBEncode().addInt(0, 3)).addInt(1, 99));
        ui.Wait(0.3);
    }
    OpenFromHome();
    EXPECT_EQ(Session().Id(), 1);
    EXPECT_EQ(ui.Read(Format("{0}/numOfRegister", Register)), "15");
}

// An arena force of nonsense, as the server keeps it: the badge and the editor show it, and nothing is sent unasked.
TEST_F(HostileArenaPushes, AnArenaForceOfNonsenseOpensAndClosesHarmlessly)
{
    EnterHomeAtLevel(8);
    OpenFromHome();
    Edit([](sandbox::Role& role) {
        // Base 0 has extreme and negative values, base 1 none at all, base 2 only two, and base
        // 500 is far past the real bases and has ten values. Reading a troop must therefore not
        // rely on its length or on its index.
        role.Arena.Force = {
            {0, {Huge, -1, 77, Huge, -5, 3, -9}}, {1, {}}, {2, {1, 2}}, {500, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}};
    });
    ui.Wait(0.5);
    ui.ExpectTidy(Register);
    // The badge for a missing force stays on, so the nonsense does not pass for a force that is
    // set.
    EXPECT_TRUE(ui.Shows(Format("{0}/objNotifyForce", Register)));
    TapToOpen(Format("{0}/btnForces", Register), "SetupGuildWarUI");
    ui.Wait(0.5);
    ui.ExpectTidy("the force editor");
    TapToLeave("SetupGuildWarUI");
    EXPECT_TRUE(server.Received(Command::ArenaSetupForce).empty());
}

} // namespace
} // namespace velmor
