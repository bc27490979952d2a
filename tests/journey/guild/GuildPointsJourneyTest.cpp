/*
 * Plays guild points through the game's windows against a sandbox server: donations and their
 * ranking, research by holding a button, the shop, and the loss of the guild while a window is
 * open. The fixture prepares the role before entering the game and leaves each test on the guild
 * tab. Tests then act through ui and compare what the screen reads with the requests that the
 * server received and, in places, with the client's models. Changes on the server's side go in
 * through Edit or as a raw Push. Replies arrive later than taps, so a wait on a result comes
 * before the checks that depend on it.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "engine/widgets/Button.h"
#include "framework/net/NetMessage.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/social/CommunicationModel.h"
#include "support/ui/Journey.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include "sandbox/world/StartingKingdom.h"
#include "state/rules/guild/GuildResearch.h"

namespace velmor {
namespace {

constexpr const char* Tab = "GuildSceneUI/tabGuild";
// Shown in place of Tab once the player belongs to no guild, so waiting for it proves that the
// scene has switched.
constexpr const char* Board = "GuildSceneUI/tabGuildList";
constexpr const char* Research = "LMResearchUI";
constexpr const char* Shop = "LMShopUI";

/// A member of Lantern Watch (level 3) with 800 guild points, 50 diamonds and 500 guild coins.
class GuildPointsJourney : public Journey {
protected:
    // The edit applies to new roles, so it is registered before EnterHome brings the player in.
    // The final wait for Tab lets a test tap that tab's buttons at once.
    void SetUp() override
    {
        Journey::SetUp();
        server.EditNewRoles([](sandbox::Role& role) {
            // Fifty diamonds fall short of the donation of 100, yet cover two of the smaller ones
            // at 20 each with 10 left over.
            role.Stock[ResourceType::Cash] = 50;
            role.Stock[ResourceType::GuildCoin] = 500;
            // Ten points short of the guild's level for infantry drills.
            role.Guild.ResearchExp[2] = DataHelper::FindLMRExp(2, 3) - 10;
        });
        EnterHome();
        ui.Tap("HomeMenu/buttonGuild");
        WaitForState(GameState::Guild);
        ui.WaitFor(Tab);
    }

    // Builds the path of a field in a list row. Indices start at 0 while the ids in requests start
    // at 1: Row(Shop, "ArenaShopCell", 5, "buttonBuy") gives LMShopUI/ArenaShopCell[5]/buttonBuy,
    // and buying there sends item 6.
    std::string Row(const char* dialog, const char* cell, int index, const char* field)
    {
        return Format("{0}/{1}[{2}]/{3}", dialog, cell, index, field);
    }

    /// A push of the guild with what the sandbox now holds.
    void PushGuild()
    {
        // Needed after changes to the guild's own record, such as research experience. The
        // player's guild points reach the client after a plain Edit.
        const int64_t now = services.Clock().UtcSeconds();
        Edit([now](sandbox::Role& role) { role.Guild.PushAt = now; });
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("guild/{0}", name)); }
};

// The totals build on one another, so the steps cannot be reordered freely: 800 points, 810 after
// gold, then 860 and 910 after two diamond donations of 50.
TEST_F(GuildPointsJourney, DonatingGoldAndDiamondsAsksOnceForDiamondsAndRanksTheMembers)
{
    TapToOpen(Format("{0}/buttonContribute", Tab), "GuildDonateUI");
    Shot("donate");
    EXPECT_EQ(ui.Read("GuildDonateUI/guildPoints"), "Guild points: 800");
    EXPECT_EQ(ui.Read("GuildDonateUI/todayPoints"), "Earned today: 0");
    EXPECT_EQ(ui.Read("GuildDonateUI/gold/bonus"), "+10");
    EXPECT_EQ(ui.Read("GuildDonateUI/bigCash/amount"), "100");

    // Short of diamonds: the message, and nothing sent.
    ui.Tap("GuildDonateUI/bigCash/buttonDonate");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "Not enough Diamonds.");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(server.Received(Command::GuildDonate).empty());

    ui.Tap("GuildDonateUI/gold/buttonDonate");
    ui.WaitUntil([&] { return ui.Read("GuildDonateUI/guildPoints") == "Guild points: 810"; }, "the gold donation");
    // The first integer of the request tells the kind of donation: 1 for gold, and 2 for the
    // smaller diamond donation further down.
    EXPECT_EQ(server.Received(Command::GuildDonate).back().getInt(0), 1);
    EXPECT_EQ(ui.Read("GuildDonateUI/todayPoints"), "Earned today: 10");

    // Diamonds ask first; a cancel sends nothing, a yes with "do not ask again" stops the question.
    ui.Tap("GuildDonateUI/cash/buttonDonate");
    TapToLeave("ConfirmCash2UI", "buttonCancel");
    // Still just the gold request, so the cancelled question added none.
    EXPECT_EQ(server.Received(Command::GuildDonate).size(), 1u);
    ui.Tap("GuildDonateUI/cash/buttonDonate");
    ui.Tap("ConfirmCash2UI/toggleNoAskAgain");
    TapToLeave("ConfirmCash2UI", "buttonConfirm");
    ui.WaitUntil([&] { return ui.Read("GuildDonateUI/guildPoints") == "Guild points: 860"; }, "a diamond donation");
    ui.Tap("GuildDonateUI/cash/buttonDonate");
    ui.WaitUntil([&] { return ui.Read("GuildDonateUI/guildPoints") == "Guild points: 910"; }, "asked no more");
    EXPECT_FALSE(ui.Shows("ConfirmCash2UI"));
    EXPECT_EQ(server.Received(Command::GuildDonate).back().getInt(0), 2);
    // Two donations at 20 each take 50 down to 10; the cancelled one and the one that was too dear
    // cost nothing.
    EXPECT_EQ(Client().GameModel().Cash(), 10);

    ui.Tap("GuildDonateUI/buttonHelp");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("guild points"));
    TapToLeave("MessageUI", "buttonConfirm");

    // Points, then role, then glory: Osric and Tamsin tie, as do Brannoc and Ysolde.
    TapToOpen("GuildDonateUI/buttonRank", "GuildMembersDonateUI");
    // The sixth row is the player's, and its 710 includes the 110 donated above (10 + 50 + 50).
    // Waiting for it keeps the checks below from reading an older ranking.
    ui.WaitUntil([&] { return ui.Read(Row("GuildMembersDonateUI", "GuildMemberDonateCell", 5, "points")) == "710"; },
                 "the ranking with the player's donations");
    Shot("donate-ranking");
    const std::vector<std::string> expected{"Maren\n(900)", "Osric\n(901)", "Tamsin\n(902)", "Brannoc\n(903)",
                                            "Ysolde\n(904)"};
    for (size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(ui.Read(Row("GuildMembersDonateUI", "GuildMemberDonateCell", static_cast<int>(index), "memberName")),
                  expected[index]);
    EXPECT_EQ(ui.Read(Row("GuildMembersDonateUI", "GuildMemberDonateCell", 0, "points")), "4,200");
    // Rank is the row's position plus one, so a tie higher up does not shift it: row 3 reads 4
    // although rows 1 and 2 tie.
    EXPECT_EQ(ui.Read(Row("GuildMembersDonateUI", "GuildMemberDonateCell", 3, "rank")), "4");
    EXPECT_TRUE(ui.Shows(Row("GuildMembersDonateUI", "GuildMemberDonateCell", 0, "objPresident")));

    // A name of any length leaves the role and points columns where the others have them.
    Edit([](sandbox::Role& role) {
        role.Guild.Others.at(1).Name = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
        role.Guild.PushAt = 1;
    });
    ui.WaitUntil(
        [&] {
            // All five rows are searched, so the wait does not depend on where the ranking places
            // the new name.
            for (int row = 0; row < 5; ++row)
                if (ui.Read(Row("GuildMembersDonateUI", "GuildMemberDonateCell", row, "memberName")).starts_with("WWW"))
                    return true;
            return false;
        },
        "the long name");
    for (const char* column : {"func", "points"}) {
        // The first row sets the reference edge of the column and rows 1 to 4 are held against it,
        // whichever of them has the long name.
        const float left =
            ui.Find(Row("GuildMembersDonateUI", "GuildMemberDonateCell", 0, column)).ScreenRect().origin.x;
        for (int row = 1; row < 5; ++row)
            EXPECT_FLOAT_EQ(
                ui.Find(Row("GuildMembersDonateUI", "GuildMemberDonateCell", row, column)).ScreenRect().origin.x, left)
                << column << " of row " << row;
    }
    ui.ExpectTidy("a long name in the ranking");
}

TEST_F(GuildPointsJourney, HoldingResearchPoursPointsCappedAtTheGuildsLevelAndAFailureRestoresThem)
{
    TapToOpen(Format("{0}/buttonResearch", Tab), Research);
    Shot("research");
    EXPECT_EQ(ui.Read("LMResearchUI/pointsValue/label"), "800");
    EXPECT_EQ(ui.Read("LMResearchUI/coinsValue/label"), "500");
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 0, "researchName")), "Great Hall");
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 0, "level")), "3");
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 1, "level")), "2");
    // SetUp left the experience ten below the 1,140 that level 3 needs, hence 1,130. That gap is
    // all the hold below can pour.
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 1, "progressText")), "1,130/1,140");
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 1, "effect")), "Infantry attack: +4%");
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 1, "nextEffect")), "Next level: +6%");

    // A long hold against the cap pours only the ten that the guild's level allows, in one request.
    ui.Hold(Row(Research, "LMResearchCell", 1, "buttonAction"), 2.5);
    ui.WaitUntil([&] { return server.Received(Command::GuildResearch).size() == 1; }, "the research request");
    EXPECT_EQ(server.Received(Command::GuildResearch).back().getInt(0), 2);
    // The amount is limited by the room up to the cap and not by the points in hand: 1,140 - 1,130
    // = 10, although 800 were there to spend.
    EXPECT_EQ(server.Received(Command::GuildResearch).back().getInt(1), 10);
    ui.WaitUntil([&] { return ui.Read(Row(Research, "LMResearchCell", 1, "level")) == "3"; }, "the pushed level");
    EXPECT_EQ(ui.Read("LMResearchUI/pointsValue/label"), "790");
    EXPECT_EQ(ui.Read("LMResearchUI/coinsValue/label"), "510") << "every point is a coin";
    // Level 3 is as far as this guild may go, so the button goes dead and no next effect is shown,
    // while the current effect becomes the +6% that was announced before.
    EXPECT_FALSE(Button(ui.Find(Row(Research, "LMResearchCell", 1, "buttonAction"))).IsInteractable());
    EXPECT_FALSE(ui.Shows(Row(Research, "LMResearchCell", 1, "nextEffect")));
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 1, "effect")), "Infantry attack: +6%");

    // A refused hold puts back the levels and points that it previewed.
    server.RefuseNext(1, "Not now.");
    ui.Hold(Row(Research, "LMResearchCell", 3, "buttonAction"), 1.5);
    ui.WaitFor("MessageUI");
    EXPECT_GT(server.Received(Command::GuildResearch).back().getInt(1), 1) << "a hold pours more than a tap";
    TapToLeave("MessageUI", "buttonConfirm");
    // These are the values from just before the refused hold, not the 800 and 500 of the start:
    // the preview is undone, but the ten points of the first hold stay spent.
    EXPECT_EQ(ui.Read("LMResearchUI/pointsValue/label"), "790");
    EXPECT_EQ(ui.Read("LMResearchUI/coinsValue/label"), "510");
    EXPECT_EQ(ui.Read(Row(Research, "LMResearchCell", 3, "level")), "0");

    // Without points a hold sends nothing, and the window still follows the guild afterwards.
    Edit([](sandbox::Role& role) { role.Guild.Points = 0; });
    // The wait is on the model; the window is then closed and opened anew, so that it starts out
    // with no points.
    ui.WaitUntil([&] { return Client().CommunicationData().GuildPoints().Points() == 0; }, "no points left");
    ui.Tap(Format("{0}/buttonClose", Research));
    ui.WaitUntilGone(Research);
    TapToOpen(Format("{0}/buttonResearch", Tab), Research);
    // Earlier holds have already sent requests, so the later count is compared with this one and
    // not with zero.
    const size_t sent = server.Received(Command::GuildResearch).size();
    ui.Hold(Row(Research, "LMResearchCell", 3, "buttonAction"), 0.5);
    // Nothing on screen marks a request that was not sent, so a fixed pause gives a stray one time
    // to arrive.
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::GuildResearch).size(), sent);
    // Setting the experience is enough: FindLMRExp(4, 2) is what research 4 needs for level 2, and
    // after the push cell 3 shows that level.
    Edit([](sandbox::Role& role) { role.Guild.ResearchExp[4] = DataHelper::FindLMRExp(4, 2); });
    PushGuild();
    ui.WaitUntil([&] { return ui.Read(Row(Research, "LMResearchCell", 3, "level")) == "2"; }, "a pushed change");
}

TEST_F(GuildPointsJourney, TheShopSellsWithinTodaysLimitsAndCountsDownToMidnight)
{
    TapToOpen(Format("{0}/buttonShop", Tab), Shop);
    Shot("shop");
    EXPECT_EQ(ui.Read("LMShopUI/coins/label"), "500");
    EXPECT_EQ(ui.Read(Row(Shop, "ArenaShopCell", 0, "itemName")), "Crate of Guild Granite");
    EXPECT_EQ(ui.Read(Row(Shop, "ArenaShopCell", 0, "numPurchaseAvailable")), "Left today: 5");
    // Computed from the client's own next midnight and server time, so the test needs no fixed
    // hour of the day.
    const int64_t left = Client().GameModel().NextMidnightAt() - Client().ServerNow();
    EXPECT_EQ(ui.Read("LMShopUI/timer"), UIHelper::RunningTimer(left));

    // The Jeweller's Drill: one a day for 120 coins.
    TapToOpen(Row(Shop, "ArenaShopCell", 5, "buttonBuy"), "BuyShopItemUI");
    EXPECT_EQ(ui.Read("BuyShopItemUI/itemName"), "Guild Jeweller's Drill");
    EXPECT_EQ(ui.Read("BuyShopItemUI/itemCash"), "120");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitUntilGone("BuyShopItemUI");
    // Item 6 is the one in cell 5, and 1 is the count bought.
    EXPECT_EQ(LastSent(Command::GuildShopping, 2), (std::vector<int>{6, 1}));
    ui.WaitUntil([&] { return ui.Read("LMShopUI/coins/label") == "380"; }, "the coins paid");
    EXPECT_EQ(ui.Read(Row(Shop, "ArenaShopCell", 5, "numPurchaseAvailable")), "Left today: 0");
    // Reward windows raised by the purchase have to go first, or they would be in the way of the
    // next tap on the shop.
    ui.CloseWithBack(std::vector<const char*>{"GiftCodeRewardsUI", "GiftRewardsUI"}, Shop);
    ui.Tap(Row(Shop, "ArenaShopCell", 5, "buttonBuy"));
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("BuyShopItemUI")) << "today's one has been bought";

    // At the server's midnight the counts and the countdown start again.
    Edit([](sandbox::Role& role) { role.Guild.BoughtToday[6] = 0; });
    // The sandbox has just forgotten the purchase of item 6, yet the shop has to keep its 0 until
    // a new midnight is announced. The pause gives a premature reset time to show.
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read(Row(Shop, "ArenaShopCell", 5, "numPurchaseAvailable")), "Left today: 0") << "not before midnight";
    // The day is turned without running the clock: the next midnight moves on by 24 * 3600 =
    // 86,400 seconds and is pushed under key 44 of the game data, which makes the client start its
    // counts again.
    const int64_t nextMidnight = Client().GameModel().NextMidnightAt() + 24 * 3600;
    server.Push(Command::RoleLoad,
                FBEncode().addArrayObject(NetMessage::PROP_HEADER_SYNC_DATA,
                                          {SyncElement(ClientModel::PROP_GAME).addLong(44, nextMidnight)}));
    ui.WaitUntil([&] { return ui.Read(Row(Shop, "ArenaShopCell", 5, "numPurchaseAvailable")) == "Left today: 1"; },
                 "the daily reset");
    // The clock was not moved, so the countdown is a whole day longer than the plain time to the
    // old midnight.
    EXPECT_EQ(ui.Read("LMShopUI/timer"), UIHelper::RunningTimer(nextMidnight - Client().ServerNow()));
}

TEST_F(GuildPointsJourney, TheShopsQuantityFieldReadsTheCountThatItBuys)
{
    TapToOpen(Format("{0}/buttonShop", Tab), Shop);
    // Five crates are left today.
    TapToOpen(Row(Shop, "ArenaShopCell", 0, "buttonBuy"), "BuyShopItemUI");
    // Counts are held between 1 and what is left today: 0 becomes 1, and 99999 becomes 5. The
    // first element spells out std::pair because the list's type is deduced from it; the bare
    // braces after it convert to that type.
    for (const auto& [typed, shown] : {std::pair{"3", "3"}, {"0", "1"}, {"", "1"}, {"99999", "5"}, {"2", "2"}}) {
        ui.Type("BuyShopItemUI/inputCount/input", typed);
        EXPECT_EQ(ui.Read("BuyShopItemUI/inputCount/input"), shown) << "typed \"" << typed << '"';
    }
    // Typing 0 right before buying shows that the request carries the corrected count and not the
    // typed one.
    ui.Type("BuyShopItemUI/inputCount/input", "0");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitUntilGone("BuyShopItemUI");
    EXPECT_EQ(LastSent(Command::GuildShopping, 2), (std::vector<int>{1, 1})) << "the one that the field shows";
}

// Each pass opens one dialog, takes the guild away under it and then gives the guild back, so the
// three dialogs are tried within a single login.
TEST_F(GuildPointsJourney, APushedRemovalClosesDonationsResearchAndTheShop)
{
    for (const auto& [button, dialog] : {std::pair{"buttonContribute", "GuildDonateUI"},
                                         {"buttonResearch", "LMResearchUI"},
                                         {"buttonShop", "LMShopUI"}}) {
        TapToOpen(Format("{0}/{1}", Tab, button), dialog);
        Edit([](sandbox::Role& role) { role.GuildId = 0; });
        ui.WaitUntilGone(dialog);
        ui.WaitFor(Board);
        const int64_t now = services.Clock().UtcSeconds();
        Edit([now](sandbox::Role& role) {
            role.GuildId = sandbox::SandboxGuildId;
            role.Guild.PushAt = now;
        });
        // The next pass taps a button on this tab, so the tab has to be back before the loop goes
        // on.
        ui.WaitFor(Tab);
    }
}

} // namespace
} // namespace velmor
