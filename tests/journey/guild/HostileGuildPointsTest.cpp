/*
 * Pushes malformed, extreme and unrequested guild data at the client and checks that its windows
 * stay usable. A table of records supplies the bad data in two halves, the player's social data
 * and the guild record, and the parameterised fixture sends both together while a window is open,
 * then taps its controls and closes everything. The second fixture covers sequences that need no
 * table: replies without a request, and research experience that does not match its level. Both
 * begin on the guild tab, since the windows are opened from there.
 */
#include "base/Format.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "state/rules/guild/GuildResearch.h"
#include "support/ui/Journey.h"

#include <climits>
#include <functional>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
const std::string Markup = "<color=#ff0000>red</color><size=200>big</size>";

// Windows that a tap may leave open, handed to the closing helpers so that a tour can end from
// whichever of them are showing.
constexpr const char* Dialogs[] = {"MessageUI",        "ConfirmCash2UI", "GuildDonateUI", "GuildMembersDonateUI",
                                   "LMResearchUI",     "LMShopUI",       "BuyShopItemUI", "GiftRewardsUI",
                                   "GiftCodeRewardsUI"};

/// What a server that keeps no rules could send for guild points, research and the shop.
struct HostilePoints {
    const char* Name;
    /// The player's guild points (social key 15) and today's purchases (16).
    std::function<void(FBEncode&)> Social;
    /// Research levels (19) and experience (20) of the guild record, with its members.
    std::function<FBEncode()> Guild;
};

// GoogleTest finds this overload through the argument's namespace and prints the record's name;
// without it a failure would show the struct as raw bytes.
void PrintTo(const HostilePoints& points, std::ostream* out)
{
    *out << points.Name;
}

FBEncode Member(int id, const std::string& name, int points)
{
    return MapElement(id).addString(1, Format("{0}", id)).addString(2, name).addInt(14, points);
}

const HostilePoints Cases[] = {
    {"absent", [](FBEncode&) {}, [] { return FBEncode().addString(2, "1"); }},
    {"widths", [](FBEncode& social) { social.addArrayInt(15, {7}).addString(16, "bought"); },
     [] {
         // Each key holds the wrong kind of value: text for the levels, a plain array for the
         // experience, which is otherwise a map, and text for the member list.
         return FBEncode().addString(19, "levels").addArrayInt(20, {1, 2, 3}).addString(5, "members");
     }},
    {"huge",
     [](FBEncode& social) {
         std::vector<std::pair<int, int>> bought;
         // With INT_MAX bought of each item, adding even one more in int arithmetic would
         // overflow.
         for (int id = 0; id < 5'000; ++id)
             bought.emplace_back(id, Huge);
         social.addArrayInt(15, {Huge, Huge, Huge, Huge, Huge}).addMapInt(16, bought);
     },
     [] {
         std::vector<FBEncode> members;
         // Ids that divide by 7 get INT_MAX points and the others get their own id, so the ranking
         // has to sort 714 equal giants among small distinct values.
         for (int id = 1; id <= 5'000; ++id)
             members.push_back(Member(id, Format("Donor{0}", id), id % 7 ? id : Huge));
         std::vector<std::pair<int, int>> levels;
         // Research types from -5 to 39 include negative ones, zero and numbers far apart from the
         // few that the guild has.
         for (int type = -5; type < 40; ++type)
             levels.emplace_back(type, Huge);
         return FBEncode().addArrayObject(5, members).addMapInt(19, levels).addMapInt(20, levels);
     }},
    {"negative",
     [](FBEncode& social) {
         // Items 1 and 6 are those in shop cells 0 and 5, which the tour taps. -Huge is one above
         // INT_MIN, so it can still be negated without overflow.
         social.addArrayInt(15, {-50, -1, -1, -Huge, -Huge}).addMapInt(16, {{1, -9}, {6, 99}});
     },
     [] {
         // Research 3 has a level but no experience entry, so the two maps disagree on their keys
         // as well as holding negative values.
         return FBEncode()
             .addArrayObject(5, {Member(1, "Below", -Huge)})
             .addMapInt(19, {{1, -3}, {2, -1}, {3, 20}})
             .addMapInt(20, {{1, -5000}, {2, -1}});
     }},
    {"markup",
     [](FBEncode& social) {
         social.addArrayInt(15, {1, 1, 0, 0, 0});
     },
     [] {
         return FBEncode().addArrayObject(5, {Member(1, Markup, 5), Member(2, "</b><i>", 5)}).addString(2, "1");
     }},
};

class HostileGuildPointsServer : public Journey, public testing::WithParamInterface<HostilePoints> {
protected:
    void SetUp() override
    {
        EnterHome();
        ui.Tap("HomeMenu/buttonGuild");
        WaitForState(GameState::Guild);
        ui.WaitFor("GuildSceneUI/tabGuild");
    }

    /// The nonsense as a guild push, twice: the second one nobody asked for.
    void PushNonsense()
    {
        // The social part is built once and sent with both pushes, while the guild record is built
        // anew for each.
        FBEncode social = SyncElement(ClientModel::PROP_COMMUNICATION).addInt(1, 1);
        GetParam().Social(social);
        for (int push = 0; push < 2; ++push)
            server.Push(Command::GuildData, FBEncode()
                                                .addObject(0, GetParam().Guild().addInt(0, 1))
                                                .addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA, {social}));
        // A fixed pause, because nonsense gives no dependable text on screen to wait for.
        ui.Wait(0.5);
    }

    // The window opens first and is then hit by the pushes, so it has to redraw in place. Layout
    // and picture come before the taps, which may raise other windows over it. From the second
    // tour on, the window also opens after nonsense has already been sent.
    void Tour(const char* button, const char* dialog, const std::vector<std::string>& controls)
    {
        TapToOpen(Format("GuildSceneUI/{0}", button), dialog);
        PushNonsense();
        ui.ExpectTidy(dialog);
        ui.Shot(Format("guild/hostile/{0}-{1}", GetParam().Name, dialog));
        ui.TapEachAndClose(controls, Dialogs, dialog);
        ui.CloseWithBack(Dialogs);
    }
};

// No record of points, research or purchases may throw, hang, draw markup or run out of its box.
TEST_P(HostileGuildPointsServer, DonationsResearchAndTheShopShowNonsenseHarmlessly)
{
    Tour("buttonContribute", "GuildDonateUI", {"GuildDonateUI/buttonRank", "GuildDonateUI/gold/buttonDonate"});
    Tour("buttonResearch", "LMResearchUI",
         {"LMResearchUI/LMResearchCell[0]/buttonAction", "LMResearchUI/LMResearchCell[1]/buttonAction"});
    Tour("buttonShop", "LMShopUI", {"LMShopUI/ArenaShopCell[0]/buttonBuy", "LMShopUI/ArenaShopCell[5]/buttonBuy"});
    // Name is a plain character pointer, so one side is made a std::string to compare the text and
    // not the addresses.
    if (GetParam().Name == std::string("markup")) {
        TapToOpen("GuildSceneUI/buttonContribute", "GuildDonateUI");
        TapToOpen("GuildDonateUI/buttonRank", "GuildMembersDonateUI");
        EXPECT_FALSE(ui.ShowsText("red</color>")) << "names are shown as typed, never drawn";
        ui.CloseWithBack(Dialogs);
    }
}

// Test names end in the record's name, such as "huge", so these names must stay unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Records, HostileGuildPointsServer, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<HostilePoints>& info) {
                             return std::string(info.param.Name);
                         });

class HostileGuildPointsReplies : public Journey {};

// Replies never asked for, and a purchase reply with a huge reward, move nothing and break nothing.
TEST_F(HostileGuildPointsReplies, UnaskedAndRepeatedRepliesChangeNothing)
{
    EnterHome();
    ui.Tap("HomeMenu/buttonGuild");
    WaitForState(GameState::Guild);
    ui.WaitFor("GuildSceneUI/tabGuild");
    TapToOpen("GuildSceneUI/buttonShop", "LMShopUI");
    // Read before the pushes, so the check does not rely on a fixed starting sum.
    const std::string coins = ui.Read("LMShopUI/coins/label");
    for (const Command command : {Command::GuildDonate, Command::GuildResearch, Command::GuildShopping}) {
        server.Push(command, FBEncode().addObject(0, FBEncode().addInt(0, Huge)).addInt(1, Huge));
        ui.Wait(0.3);
    }
    EXPECT_EQ(ui.Read("LMShopUI/coins/label"), coins);
    EXPECT_FALSE(ui.Shows("BuyShopItemUI"));
    ui.ExpectTidy("the shop");
}

// Experience past its cap's threshold under a lower level: a hold pours nothing, gives no points back, sends nothing,
// and the window still follows the guild.
TEST_F(HostileGuildPointsReplies, ResearchPastItsThresholdPoursNothing)
{
    EnterHome();
    ui.Tap("HomeMenu/buttonGuild");
    WaitForState(GameState::Guild);
    ui.WaitFor("GuildSceneUI/tabGuild");
    // Sends level and experience separately for research 3, so a test can make them contradict
    // each other. Research 3 is cell 2 in the window.
    const auto pushResearch = [this](int level, int exp) {
        server.Push(
            Command::GuildData,
            FBEncode().addObject(0, FBEncode().addInt(0, 1).addMapInt(19, {{3, level}}).addMapInt(20, {{3, exp}})));
        ui.Wait(0.5);
    };
    // Ten million experience at level 0 goes in before the window opens, so the hold starts from a
    // state with no room left to pour into.
    pushResearch(0, 10'000'000);
    TapToOpen("GuildSceneUI/buttonResearch", "LMResearchUI");
    const std::string points = ui.Read("LMResearchUI/pointsValue/label");
    const std::string coins = ui.Read("LMResearchUI/coinsValue/label");
    ui.Hold("LMResearchUI/LMResearchCell[2]/buttonAction", 1.5);
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("LMResearchUI/pointsValue/label"), points);
    EXPECT_EQ(ui.Read("LMResearchUI/coinsValue/label"), coins);
    // An empty list is the right check here, as nothing earlier in this test pours research.
    EXPECT_TRUE(server.Received(Command::GuildResearch).empty());

    // Level 1 with exactly the experience it needs is a consistent record again, and the window
    // left open after the fruitless hold has to take it up.
    pushResearch(1, DataHelper::FindLMRExp(3, 1));
    EXPECT_EQ(ui.Read("LMResearchUI/LMResearchCell[2]/level"), "1") << "the window follows the guild again";
    ui.ExpectTidy("the research");
}

} // namespace
} // namespace velmor
